#pragma once

// The values and commands of the project list window (TPF100): the grid of
// shown projects, the filter and sort commands, and copy, rename and delete
// of one project or, in the edit mode, of several projects between folders.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/program_ini.h"
#include "platform/types.h"
#include "project/project_list.h"

// The dialogs the commands ask, installed by the window.
class TProjectListDialogs {
public:
    virtual ~TProjectListDialogs() = default;
    // The project name dialog (TPF107): true on OK, Name and Code then hold
    // the typed values.
    virtual bool AskProjectName(int Mode, std::string& Name, std::string& Code) = 0;
    // The owner information of the project (TPF102, name not editable):
    // true on OK.
    virtual bool EditOwner(const std::string& Name) = 0;
    // The building information of the project (TPF105) at the lock level.
    virtual void EditBuildingInfo(int Lock, const std::string& Name) = 0;
    // Project transfer (TPF104) with the transfer folder, which the dialog
    // may change: true when something was read into the data root.
    virtual bool TransferProjects(std::string& Folder) = 0;
};

constexpr int cProjectGridColumns = 8;
// Record text shown in each grid column.
inline constexpr std::array<int, cProjectGridColumns> cProjectGridTexts = {
    kjName, kjCode, kjPerson, kjDeliveryCode, kjDelivery, kjCreated, kjModified, kjMaker};
// Filter slots 0..6 as the window passes them: record text k of slot k.
constexpr int cProjectFilterEdits = 7;

// The free space shown under the list: megabytes (1,000,000 bytes) with
// digit groups, and whether it is low (under 20).
std::string FreeSpaceText(Int64 Bytes, bool& Low);

class TProjectListModel {
public:
    using TRow = std::array<std::string, cProjectGridColumns>;

    explicit TProjectListModel(std::function<void()> OnProjectClosed = {});

    std::function<void()> FOnProjectClosed;
    bool FReload = true;
    TProjectListDialogs* Dialogs = nullptr;  // not owned
    // Sends a project folder to the recycle bin; true when it is gone.
    std::function<bool(const std::string&)> Trash;
    // The program ini and the folder it is kept in (gAppPath by default).
    TKolvantaIni Ini;
    std::string IniFolder;

    std::array<std::string, cProjectFilterEdits> FilterEdits;  // slots 0..6
    std::string lblDataDir;
    std::string lblKensu;
    std::string lblDisk = "-";
    bool lblDiskRed = false;
    std::string Label1 = "データフォルダ";
    std::string Label5 = "コピー先フォルダ";
    bool MakerColumn = false;
    bool EditMode = false;
    std::vector<TRow> Grid;  // never empty once filled: no project gives one empty row
    int Row = -1;            // current row, -1 none
    int SelTop = -1, SelBottom = -1;  // selected range in the edit mode

    // Creating the window: waits for the loader, reads the ini.
    void Create();
    // The showing steps.
    void Show();
    // Closing: the list is freed.
    void Close();

    void FillProjectGrid();
    void FillProjectRow(int ARow);
    std::string SelectedProjectName() const;
    // Case-insensitive search of column 0; -1 when absent.
    int FindRow(std::string_view Name) const;
    void SelectRow(int ARow);
    bool OkEnabled() const { return !SelectedProjectName().empty(); }

    // btnOk and a double click: true when the selected project is now the
    // open one (gDataDir, its work copy, the maker paths). A project without
    // a house code first shows the owner dialog (AskOwner, lock level 1) and
    // is opened only when that dialog is confirmed.
    bool OpenCommand(const std::function<bool(const std::string&)>& AskOwner);
    // Closing with OK: the building information and the project's settings files.
    static void FinishOpen();
    // btnNew: true when a new project is now the open one.
    bool NewCommand();
    void OwnerCommand();     // btnBldr
    void BuildingCommand();  // btnBldng
    void TransferCommand();  // btnInOut
    // The metal maker of the current row's project into the grid's last column.
    void RefreshMakerColumn();
    void FilterCommand();   // btnAbstract
    void SortButton(int Tag);
    void CopyCommand();     // btnCopy
    void RenameCommand();   // BtnName
    void DeleteCommand();   // btnDel
    // Removes one project; false (the row kept, the open project untouched)
    // when its folder could not be sent to the recycle bin.
    bool DeleteProject(const std::string& Name, int ARow);
    // Edit mode: 1 move, 2 copy, 3 delete the selected rows; DestText is
    // the destination combo's text.
    void EditCommand(int Tag, std::string_view DestText);
    // A chosen or typed data folder: tag 1 (data root) or 3 (edit-mode
    // source) of cmbList, 2 of cmbList2 (destination). The text goes first
    // into the tag's history; tags 1 and 3 make it the data root and reload
    // the list on this thread.
    void DataFolderChanged(int Tag, std::string_view Text);

private:
    // The folders a stopped save left are yet to be said.
    bool fSayLeftovers = false;
    void WriteIni();
    bool CheckNewName(const std::string& OldName, const std::string& NewName);
};
