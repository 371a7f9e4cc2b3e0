#pragma once

// The rules of the master editor (TMF000) without its widgets: the page
// table, the working copies of every shared master list, the row
// operations of the list pages, the drag move and the save.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/material_masters.h"
#include "core/masters/timber_stock.h"
#include "dialogs/master_page_formats.h"
#include "dialogs/member_list_model.h"
#include "platform/dialogs.h"

// One page of the editor; No. is also the Tag of its menu entry.
struct TMasterPage {
    int No;
    const char* Name;     // page name of the notebooks
    const char* Caption;  // menu caption; empty: no menu entry
    int Offered;          // bit 0 mode 0, bit 1 mode 1; 0 hidden
    bool Written;         // written by the save
};

constexpr int cMasterPageCount = 45;
const std::array<TMasterPage, cMasterPageCount>& MasterPages();
bool MasterPageOffered(int Page, int Mode);
// "マスター[" + the page's caption + "]"; pages without an entry use 部材マスタ.
std::string MasterEditorCaption(int Page);

// Row actions, also the Tags of the row buttons.
enum TMasterAction { maChange = 0, maAdd = 1, maDelete = 2, maInsert = 3, maShow = 99 };

// What a row operation leaves for the window to do.
struct TMasterActionResult {
    bool Changed = false;   // the working list changed
    bool Refill = false;    // the whole list view is to be refilled
    int SelectRow = -1;     // list-view row to select afterwards (-1 none)
    bool Show = false;      // the record below goes into the edit panel
    TMastGeneral ShownGeneral;
    TMastRec ShownSheet;
    TMastData ShownMember;
    TMetalData ShownMetal;
    Integer SelectCode = -1;  // member list: code of the row to select
    bool ResetFilters = false;  // member list: the four filters back to すべて表示
    std::string Message;    // empty when nothing is to be said
    std::string MessageCaption;
    TMsgDlgType MessageType = mtInformation;
    int FocusField = -1;    // limit check: the first bad field (page-specific)
};

// The record move of a drag: the record at From ends immediately before the
// one at To (Exchange steps, so a drop on itself or the next row does
// nothing). Returns the index the record ends at.
int MoveBeforeIndex(int Count, int From, int To, const std::function<void(int, int)>& Exchange);

class TMasterEditorModel {
public:
    // Copies every shared list (they must exist: LoadMasterLists).
    explicit TMasterEditorModel(int Mode);

    int Mode() const { return fMode; }

    // The working list of a general page (nullptr for pages with other rows).
    TList_MastGeneral* GeneralList(int Page);
    TMastSet& Sheets() { return fSet; }
    TList_MastData& MemberList() { return fMemberList; }

    // List-view row → list position (the colour master hides position 0).
    static int RowToPosition(int Page, int Row) { return Page == 7 ? Row + 1 : Row; }
    static int PositionToRow(int Page, int Position) { return Page == 7 ? Position - 1 : Position; }
    int RowCount(int Page);

    // Rows of a general page, one per list-view row: the code, then the
    // page's columns (pages without a format: name, price and the raw fields).
    std::vector<std::vector<std::string>> GeneralRows(int Page);
    // The working lists the page formats look names up in.
    TMasterLookups Lookups();

    // Row operation on a general page. Row: selected list-view row or -1.
    // Panel: the edit panel's record, nullptr when an input is missing.
    TMasterActionResult RunGeneralAction(int Page, int Action, int Row, const TMastGeneral* Panel);
    // Row operation on a sheet of the member master (page 0).
    TMasterActionResult RunSheetAction(int Sheet, int Action, int Row, const TMastRec* Panel);

    // Row operation on the member list (page 1) for the rows of Kind.
    // SelectedCode: code of the selected row or -1; Panel: nullptr when an
    // input is missing.
    TMasterActionResult RunMemberAction(Integer Kind, int Action, Integer SelectedCode, const TMastData* Panel);

    // The metal maker's hardware names and its beam and column hardware
    // (pages 27, 28): copied in mode 1 only, written by a mode-1 save.
    TList_MastGeneral& MetalNames() { return fMetalNames; }
    TList_MetalData* MetalList(int Page);
    std::vector<std::vector<std::string>> MetalRows(int Page);
    // Row operation on page 27 or 28. Row: selected row or -1; Panel: the
    // panel's values (ReadMetalRecord). Placement: 配置 of the metal maker;
    // anything but 8 allows only changes.
    TMasterActionResult RunMetalAction(int Page, int Action, int Row, const std::vector<TFieldValue>& Panel,
                                       int Placement);

    // Opening makers (page 8) and text classes (page 10): one list per file
    // of gMastDir + "/Open" and "/Moji", read when the editor starts.
    bool OpeningFolderExists() const { return fHasOpenFolder; }
    bool TextFolderExists() const { return fHasTextFolder; }
    const std::vector<std::string>& OpeningMakers() const { return fMakerNames; }
    const std::vector<std::string>& TextClasses() const { return fClassNames; }
    // Makes a maker's (or class's) list the one page 8 (10) shows; -1 none.
    void ChooseOpeningMaker(int Index);
    void ChooseTextClass(int Index);
    int OpeningMaker() const { return fMaker; }
    int TextClass() const { return fClass; }
    TList_MastGroup& OpeningGroups() { return fGroups; }
    // New makers, groups and classes. Empty name: false with no message.
    // A taken or unusable name: false with the message to show (error box).
    // A new maker or class becomes the current one; its file is written by
    // the next save.
    bool AddOpeningMaker(const std::string& Name, std::string& Message);
    bool AddOpeningGroup(const std::string& Name, std::string& Message);
    bool AddTextClass(const std::string& Name, std::string& Message);
    // Drops the current class (its file goes at the next save) and makes the
    // last one current.
    void DeleteTextClass();

    // Deflection-limit sets (the working MastTawami.CSV).
    TList_MastTawami& TawamiSets() { return fTawami; }
    // "追加": a new name creates a set from Panel and makes it current; a
    // taken name stores Panel into that set only when Overwrite answers yes.
    // False with Message when the name is empty.
    bool AddTawamiSet(const std::string& Name, const TMastTawami& Panel,
                      const std::function<bool()>& Overwrite, std::string& Message);
    // "変更": the current set takes the name.
    bool RenameTawamiSet(const std::string& Name);

    // Drag drop on a page: the row with DraggedCode goes before the row with
    // TargetCode; false when either is missing or the page has no list.
    bool MoveRow(int Page, int Sheet, Integer DraggedCode, Integer TargetCode);

    // Copies back and writes every master file. Every file is written into a
    // staging folder first and renamed over the old ones only when all were
    // written; on failure nothing is replaced, the shared lists keep their
    // old rows and Error names the file. True on success (Error then says
    // whether the project's opening list could not be read back).
    bool Save(std::string& Error);

private:
    std::string LimitCheck(int Page, const TMastGeneral& Rec, int& Focus) const;
    bool IsDuplicate(int Page, const TList_MastGeneral& List, const TMastGeneral& Rec) const;
    std::string DeleteRefusal(int Page, const TMastGeneral& Rec);

    int fMode;
    TMastSet fSet;
    TList_MastData fMemberList;
    TList_MastTawami fTawami;
    std::array<std::unique_ptr<TList_MastGeneral>, cMasterPageCount> fGeneral;
    TList_MastGeneral fNoMaker;  // pages 8 and 10 while no maker or class is chosen
    bool fHasOpenFolder = false, fHasTextFolder = false;
    std::vector<std::string> fMakerNames, fClassNames;
    std::vector<std::unique_ptr<TList_MastGeneral>> fMakers, fClasses;
    int fMaker = -1, fClass = -1;
    TList_MastGroup fGroups, fLoadedGroups;
    TList_MastGeneral fMetalNames;
    TList_MetalData fBeamMetal, fColmMetal;
};
