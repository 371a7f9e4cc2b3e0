/*
 * Runs the project list window's state and commands: it holds the grid texts, filter texts, labels
 * and selection, and applies each command to the folders of the data root. Create takes over the
 * list loaded in the background, and Show filters, sorts and picks a row when a reload is pending.
 * Commands that change a project act on its folder first and on its list record after, so a failed
 * file operation leaves the list as it was. Grid row r has to be list record r, which
 * FilterCommand secures by filtering and sorting before it fills the grid.
 */
#include "project/project_list_window_model.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "core/paths/maker_paths.h"
#include "core/paths/open_project.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "geometry/text_stream_helpers.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"
#include "project/building_info_dialog_model.h"
#include "project/building_info_file.h"
#include "project/new_project.h"
#include "project/owner_dialog_model.h"
#include "project/project_list_loader.h"
#include "project/project_load_save.h"
#include "project/project_name_dialog_model.h"
#include "project/work_copy.h"

namespace {

// Makes an empty list when there is none, since Close frees the shared one and the methods here
// rely on getting a reference.
TList_KoujiData& List() {
    if (!gProjectList) gProjectList = std::make_unique<TList_KoujiData>();
    return *gProjectList;
}

std::string Folder(std::string_view Root, std::string_view Name) {
    return IncludeTrailingPathDelimiter(Root) + std::string(Name);
}

// The folder as the file system resolves it, so that two spellings of one
// folder (a link, "..", a second separator) compare equal.
std::filesystem::path Canonical(std::string_view Path) {
    std::error_code ec;
    // The weak form accepts a path whose last parts do not exist yet, where the plain canonical
    // call would fail.
    std::filesystem::path p = std::filesystem::weakly_canonical(
        std::filesystem::absolute(PathToUtf8(ExcludeTrailingPathDelimiter(Path)), ec), ec);
    // When the file system cannot resolve the path, only its spelling is normalized and links are
    // not followed.
    return ec ? std::filesystem::path(PathToUtf8(Path)).lexically_normal() : p;
}

bool SameFolder(std::string_view A, std::string_view B) { return Canonical(A) == Canonical(B); }

// True when Inner is Outer or lies inside it.
bool InsideFolder(std::string_view Inner, std::string_view Outer) {
    // Compared part by part and not as text, so "/data/ab" does not count as inside "/data/a".
    const auto in = Canonical(Inner), out = Canonical(Outer);
    auto i = in.begin();
    for (auto o = out.begin(); o != out.end(); ++o, ++i)
        if (i == in.end() || *i != *o) return false;
    return true;
}

void Error(std::string_view Msg, TMsgDlgBtn Button = mbOK) { MessageDlg(Msg, mtError, {Button}); }

// Item 9 of the owner information of Folder := Code.
void SetHouseCode(const std::string& ProjectFolder, const std::string& Code) {
    // The whole owner information is loaded first so that saving it back keeps the other items.
    TBuilder owner;
    owner.Load(ProjectFolder);
    owner.SetItem(9, Code);
    owner.Save(ProjectFolder);
}

}  // namespace

std::string FreeSpaceText(Int64 Bytes, bool& Low) {
    // Decimal megabytes: 12,345,678,901 bytes give 12345, shown as "12,345". Low is set below 20.
    const Int64 v = Bytes / 1000000;
    Low = v < 20;
    // The digits are grouped without the sign, so that -1234 comes out as "-1,234" and the minus
    // does not count as a digit.
    std::string digits = IntToStr(v < 0 ? -v : v), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}

TProjectListModel::TProjectListModel(std::function<void()> OnProjectClosed)
    : FOnProjectClosed(std::move(OnProjectClosed)),
      Trash([](const std::string& Path) {
          // Success is judged by the path being gone afterwards, whatever the call itself
          // reported.
          DeleteToRecycleBin(Path, 0, nullptr);
          return !DirectoryExists(Path) && !FileExists(Path);
      }),
      IniFolder(gAppPath) {}

void TProjectListModel::Create() {
    // When a load is already under way the start does nothing and the wait collects it; otherwise
    // the two lines together are a complete load.
    StartProjectListThread();
    WaitProjectListThread();
    // Makes the next Show filter, sort and choose a row, and not merely refill the grid.
    FReload = true;
    fSayLeftovers = true;
    lblDataDir = gDataDir.empty() ? std::string("未選択")
                                  : Cp932Cut(ExtractFileName(ExcludeTrailingPathDelimiter(gDataDir)), 255);
    Ini.Read(IniFolder);
    MakerColumn = ProjectListMakerColumn();
}

void TProjectListModel::Close() { gProjectList.reset(); }

void TProjectListModel::WriteIni() {
    // A failure to store the window's settings is reported but does not undo or stop the command
    // that led to it.
    try {
        Ini.Write(IniFolder);
    } catch (const Exception& e) {
        Error(e.Message());
    }
}

void TProjectListModel::FillProjectGrid() {
    std::array<std::vector<std::string>, cKoujiTextCount> lists;
    const int n = List().FillColumns(lists);
    lblKensu = IntToStr(n) + "物件";
    // With no project to show, one blank row remains. Its empty name is what makes
    // SelectedProjectName return nothing and the commands do nothing.
    Grid.assign(static_cast<size_t>(n > 0 ? n : 1), TRow{});
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < cProjectGridColumns; ++c) {
            if (c == 7 && !MakerColumn) continue;
            Grid[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                lists[static_cast<size_t>(cProjectGridTexts[static_cast<size_t>(c)])][static_cast<size_t>(r)];
        }
    // The grid may have become shorter than the selected row, as after a stricter filter.
    if (Row >= static_cast<int>(Grid.size())) Row = static_cast<int>(Grid.size()) - 1;
}

void TProjectListModel::FillProjectRow(int ARow) {
    // The list check matters for an empty list, where the grid still has its one blank row but
    // there is no record behind it.
    if (ARow < 0 || ARow >= static_cast<int>(Grid.size()) || ARow >= List().Count()) return;
    const TKoujiData& rec = List().GetItem(ARow);
    for (int c = 0; c < cProjectGridColumns; ++c)
        if (c < 7 || MakerColumn)
            Grid[static_cast<size_t>(ARow)][static_cast<size_t>(c)] = rec.GetText(cProjectGridTexts[static_cast<size_t>(c)]);
}

std::string TProjectListModel::SelectedProjectName() const {
    if (Row < 0 || Row >= static_cast<int>(Grid.size())) return {};
    return Grid[static_cast<size_t>(Row)][0];
}

// Finds only projects the filter lets through, ignoring case; blank rows do not match, even for an
// empty name.
int TProjectListModel::FindRow(std::string_view Name) const {
    for (size_t r = 0; r < Grid.size(); ++r)
        if (!Grid[r][0].empty() && AnsiSameText(Grid[r][0], Name)) return static_cast<int>(r);
    return -1;
}

void TProjectListModel::SelectRow(int ARow) {
    if (ARow < 0 || ARow >= static_cast<int>(Grid.size())) return;
    Row = ARow;
    // Also collapses the range that EditCommand works on to this single row.
    SelTop = SelBottom = ARow;
}

void TProjectListModel::Show() {
    // A stopped save's folders are said when the list opens on a data folder.
    if (fSayLeftovers) {
        // Cleared before the message, so it appears once for each data folder. Create and
        // DataFolderChanged set it again.
        fSayLeftovers = false;
        if (const std::string left = LeftoverCopyFoldersText(LeftoverCopyFolders(gDataPath)); !left.empty())
            MessageDlg(left, mtWarning, {mbOK});
    }
    if (List().Count() > 0) {
        // The edits are refilled from the stored settings, so texts that have not gone through
        // FilterCommand are dropped here.
        for (int k = 0; k < cProjectFilterEdits; ++k) FilterEdits[static_cast<size_t>(k)] = Ini.GetFilter(k);
        if (FReload) {
            FilterCommand();
            // The open project is preferred, then the most recently modified one. Either may be
            // hidden by the filter, in which case FindRow gives -1 and the row stays as it is.
            int r = FindRow(lblDataDir);
            if (r < 0) r = FindRow(List().NewestProject());
            if (r >= 0) SelectRow(r);
        } else {
            FillProjectGrid();
        }
    } else {
        Grid.assign(1, TRow{});
        lblKensu = "0物件";
        Row = 0;
    }
    // DataFolderChanged sets Row to -1, and no project may have been found above.
    if (Row < 0 && !Grid.empty()) SelectRow(0);
    // Free space of the file system that holds the data root.
    lblDisk = "-";
    lblDiskRed = false;
    // Three characters is the length of a drive root such as "C:\".
    if (gDataPath.size() >= 3) {
        std::error_code ec;
        const auto space = std::filesystem::space(PathToUtf8(gDataPath), ec);
        if (!ec) lblDisk = FreeSpaceText(static_cast<Int64>(space.available), lblDiskRed);
    }
    FReload = false;
}

// Opens the selected project and returns false if that is abandoned. The refusals all come before
// OpenProjectFolder, so until then the project open so far stays open.
bool TProjectListModel::OpenCommand(const std::function<bool(const std::string&)>& AskOwner) {
    const std::string name = SelectedProjectName();
    if (name.empty()) return false;
    const std::string folder = Folder(gDataPath, name);
    // A save of it stopped half way is finished or undone before anything
    // reads or writes the folder; one that can be neither is not opened.
    if (!SettleStoppedSave(folder)) return false;
    if (TBuilder().ReadItem(folder, 9).empty()) {
        Error("邸コードが設定されておりませんので、設定して下さい");
        if (!AskOwner || !AskOwner(name)) return false;
    }
    OpenProjectFolder(folder);
    TFileControl fc(gDataDir, gDataTmp);
    // gDataTmp ends up naming the new work copy, or empty when none could be made; opening goes on
    // in both cases.
    if (fc.OpenWorkCopy(gTmpPath, name))
        gDataTmp = fc.FDataTmp;
    else
        gDataTmp.clear();
    TDataWorkFile settings;
    settings.Read(gDataDir);
    SetOpenProjectMakerPaths(settings.MetalMakerName, settings.MachineEnvName);
    if (gMetalMaker) {
        // Cleared even when there is no maker path to load from, so that the previous project's
        // maker data does not stay behind.
        gMetalMaker->Clear();
        if (!gMetalPath.empty()) gMetalMaker->Load(gMetalPath + "/MetalMaker.ini");
    }
    // The openings' names are rows of this project's maker's master: no
    // other project's stands in for it, and one that is gone is said.
    gOpenMaker = settings.OpenMaker;
    ReloadOpeningMaster();
    if (const std::string why = OpeningMakerMissingText(settings.OpenMaker); !why.empty())
        MessageDlg(why, mtWarning, {mbOK});
    // Show looks for this name to select the open project after a reload.
    lblDataDir = name;
    return true;
}

void TProjectListModel::FinishOpen() {
    LoadBuildingInfo();
    EnsureJointSettings();
    EnsureProjectIniFiles();
}

bool TProjectListModel::NewCommand() { return CreateNewProject(FOnProjectClosed); }

void TProjectListModel::OwnerCommand() {
    const std::string name = SelectedProjectName();
    if (name.empty() || !Dialogs) return;
    Dialogs->EditOwner(name);
    // Whatever the dialog answered, the row shows what the folder holds now.
    if (Row >= List().Count()) return;
    TBuilder owner;
    owner.Load(Folder(gDataPath, name));
    TKoujiData& rec = List().GetItem(Row);
    // The same item numbers as in ReadProjectRecord; the two places have to change together. The
    // row keeps its position, since nothing is filtered or sorted again here.
    rec.SetText(kjCode, owner.GetItem(9));
    rec.SetText(kjPerson, owner.GetItem(5));
    rec.SetText(kjDeliveryCode, owner.GetItem(7));
    rec.SetText(kjDelivery, owner.GetItem(8));
    FillProjectRow(Row);
}

void TProjectListModel::BuildingCommand() {
    const std::string name = SelectedProjectName();
    if (name.empty() || !Dialogs) return;
    Dialogs->EditBuildingInfo(BuildingInfoLockOf(Folder(gDataPath, name)), name);
    if (MakerColumn) RefreshMakerColumn();
}

void TProjectListModel::RefreshMakerColumn() {
    const std::string name = SelectedProjectName();
    if (name.empty()) return;
    TDataWorkFile settings;
    settings.Read(Folder(gDataPath, name));
    // A non-empty name means that Row is inside the grid, so the index needs no further check.
    Grid[static_cast<size_t>(Row)][cProjectGridColumns - 1] = settings.MetalMakerName;
}

void TProjectListModel::TransferCommand() {
    if (!Dialogs) return;
    std::string folder = Ini.DataCompDir;
    const bool read = Dialogs->TransferProjects(folder);
    // The dialog may change the folder through the reference, and the new one is remembered even
    // when no project was read.
    if (folder != Ini.DataCompDir) {
        Ini.SetDataCompDir(folder);
        WriteIni();
    }
    if (read) {
        // The fresh load has all records shown and in name order, so Show has to apply the filter
        // and the sort again.
        FReload = true;
        LoadProjectList(List(), gDataPath);
    }
    Show();
}

void TProjectListModel::FilterCommand() {
    TKoujiFilter filter;
    for (int k = 0; k < cProjectFilterEdits; ++k) filter[static_cast<size_t>(k)] = FilterEdits[static_cast<size_t>(k)];
    List().Filter(filter);
    // SortBy flips the variable it is given. Ini.SortMuki therefore keeps the direction in use,
    // while gSortAscending ends as the opposite, ready for the next click on a sort button.
    gSortAscending = Ini.SortMuki;
    // A stored index outside the eight texts falls back to the last-modified date.
    List().SortBy(Ini.SortIndex >= 0 && Ini.SortIndex < cKoujiTextCount ? Ini.SortIndex : kjModified, gSortAscending);
    FillProjectGrid();
    for (int k = 0; k < cProjectFilterEdits; ++k) Ini.SetFilter(k, FilterEdits[static_cast<size_t>(k)]);
    WriteIni();
}

void TProjectListModel::SortButton(int Tag) {
    if (Tag < 0 || Tag >= cKoujiTextCount) return;
    const std::string name = SelectedProjectName();
    // Saved before SortBy flips it, so the settings get the direction just used. Starting from
    // true, the rows are sorted ascending, true is stored and false is left for the next click.
    const bool ascending = gSortAscending;
    List().SortBy(Tag, gSortAscending);
    FillProjectGrid();
    // The sort moves records to other rows, so the selection follows the project by name.
    if (!name.empty()) SelectRow(FindRow(name));
    Ini.SetSortIndex(Tag);
    Ini.SetSortMuki(ascending);
    WriteIni();
}

// Shared by copying and renaming. It reports the first problem itself, so the caller only has to
// return on false.
bool TProjectListModel::CheckNewName(const std::string& OldName, const std::string& NewName) {
    if (NewName.empty() || NewName == OldName) {
        Error("工事名が正しく入力されていません");
        return false;
    }
    if (HasForbiddenChar(NewName)) {
        Error(cForbiddenCharMessage);
        return false;
    }
    // The name becomes a folder of the data root: exactly one path component.
    const std::string problem = ProjectNameProblem(NewName);
    if (!problem.empty()) {
        Error(problem);
        return false;
    }
    // A filter may hide the row of an existing project; its folder counts too.
    const std::string target = Folder(gDataPath, NewName);
    if (FindRow(NewName) >= 0 || DirectoryExists(target) || FileExists(target)) {
        Error("指定された工事名は既に存在します");
        return false;
    }
    return true;
}

void TProjectListModel::CopyCommand() {
    const std::string old = SelectedProjectName();
    if (old.empty() || !Dialogs || Row >= List().Count()) return;
    const std::string source = Folder(gDataPath, old);
    std::string name = old;
    std::string code = TBuilder().ReadItem(source, 9);
    if (!Dialogs->AskProjectName(0, name, code)) return;
    name = Trim(name);
    if (!CheckNewName(old, name)) return;
    const std::string target = Folder(gDataPath, name);
    bool copied = false;
    // Discards the reason left by an earlier copy, so that the one taken after a failure belongs
    // to this copy.
    TakeCopyFailure();
    try {
        copied = ReplaceTreeByVerifiedCopy(source, target, TOldCopy::Delete);
        // A house code that cannot be written counts as a failed copy, and the new folder is then
        // removed as well.
        if (copied) SetHouseCode(target, code);
    } catch (const Exception& e) {
        copied = false;
        Error(e.Message());
    }
    if (!copied) {
        // The half-made copy is ours: remove it, the source is untouched.
        try {
            // CheckNewName found nothing at this path before the copy began, which is why whatever
            // stands here now may be deleted. An error in doing so is swallowed because the
            // failure of the copy is reported just below.
            if (DirectoryExists(target)) DeletePermanently(target, gDataPath);
        } catch (const Exception&) {
        }
        // Which file could not be copied, and why (a full disk, ...).
        const std::string why = TakeCopyFailure();
        Error("[ " + old + " ]を複写できませんでした" + (why.empty() ? why : "\n" + why));
        return;
    }
    TKoujiData rec;
    // Texts other than the name and code are carried over from the source's row and not read from
    // the new folder.
    rec.Assign(List().GetItem(Row));
    rec.SetText(kjName, name);
    rec.SetText(kjCode, code);
    // Directly behind the last shown record and before the hidden ones, which keeps grid rows and
    // list indices equal. With 5 records of which 3 are shown, the copy goes in at index 3 and
    // becomes the fourth grid row.
    List().Insert(List().ShownCount(), std::move(rec));
    Show();
}

void TProjectListModel::RenameCommand() {
    const std::string old = SelectedProjectName();
    if (old.empty() || !Dialogs || Row >= List().Count()) return;
    const std::string source = Folder(gDataPath, old);
    std::string name = old;
    std::string code = TBuilder().ReadItem(source, 9);
    if (!Dialogs->AskProjectName(1, name, code)) return;
    name = Trim(name);
    if (!CheckNewName(old, name)) return;
    const std::string target = Folder(gDataPath, name);
    // Determined before the move, while the source folder still exists and its path can be
    // resolved.
    const bool open = !gDataDir.empty() && SameFolder(gDataDir, source);
    if (!MoveFile(source, target)) {
        Error("工事名の変更に失敗しました\nファイルが使用中の可能性があります");
        return;
    }
    TKoujiData& rec = List().GetItem(Row);
    rec.SetText(kjName, name);
    // The open project's settings files and refused files go with it.
    if (open) MoveOpenProject(target);
    // The rename has already taken place and stands even if this fails; the record then keeps its
    // former code.
    try {
        SetHouseCode(target, code);
        rec.SetText(kjCode, code);
    } catch (const Exception& e) {
        Error(e.Message());
    }
    FillProjectRow(Row);
}

void TProjectListModel::DeleteCommand() {
    const std::string name = SelectedProjectName();
    if (name.empty()) return;
    if (MessageDlg("[ " + name + " ]をごみ箱に移しますか？", mtConfirmation, mbYesNo) != mrYes) return;
    DeleteProject(name, Row);
    Show();
}

bool TProjectListModel::DeleteProject(const std::string& Name, int ARow) {
    const std::string folder = Folder(gDataPath, Name);
    // Compared while the folder still exists, since links in its path can no longer be resolved
    // once it is gone.
    const bool open = !gDataDir.empty() && SameFolder(folder, gDataDir);
    // The folder goes first: when it cannot be removed, the open project
    // and the row stay as they were.
    if (!Trash(folder)) {
        Error("[ " + Name + " ]をごみ箱に移せませんでした\nファイルが使用中の可能性があります");
        return false;
    }
    if (open) {
        ClearBuildingModel();
        ClearRoofData();
        OpenProjectFolder("");
        if (FOnProjectClosed) FOnProjectClosed();
        // Needs the work copy's path, so gDataTmp is cleared only afterwards.
        TFileControl(std::string(), gDataTmp).DeleteWorkCopy();
        gDataTmp.clear();
        lblDataDir = "未選択";
    }
    // Later records move up by one while the grid keeps its old rows until it is filled again. A
    // caller that deletes several rows therefore has to go from the bottom up.
    if (ARow >= 0 && ARow < List().Count()) List().Delete(ARow);
    return true;
}

// Moves (Tag 1), copies (Tag 2) or sends to the recycle bin (Tag 3) the projects in rows SelTop to
// SelBottom. DestText is used only for moving and copying.
void TProjectListModel::EditCommand(int Tag, std::string_view DestText) {
    if (Tag < 1 || Tag > 3) return;
    const bool del = Tag == 3, move = Tag == 1;
    std::string dest;
    if (!del) {
        const std::string t = Trim(DestText);
        // A missing destination is created, and its existence is tested once more before it is
        // accepted.
        if (t.empty() || (!DirectoryExists(t) && !ForceDirectories(t)) || !DirectoryExists(t)) {
            MessageDlg("コピー先フォルダを指定して下さい", mtError, {mbAbort});
            return;
        }
        dest = IncludeTrailingPathDelimiter(t);
        // In the data root itself, source and target of each project would be the same folder.
        if (SameFolder(gDataPath, dest)) {
            MessageDlg("コピー元フォルダ以外のフォルダを指定して下さい", mtError, {mbAbort});
            return;
        }
    }
    // Also turns away the blank row of an empty grid, where ShownCount is 0.
    if (SelTop < 0 || SelBottom < SelTop || SelBottom >= List().ShownCount()) return;

    const std::string verb = move ? "移動" : "コピー";
    TModalResult state = mrYes;
    if (del) {
        if (MessageDlg("工事データをごみ箱に移しますか？", mtConfirmation, mbYesNo) != mrYes) return;
    } else {
        std::vector<std::string> existing;
        for (int r = SelTop; r <= SelBottom; ++r)
            if (DirectoryExists(dest + Grid[static_cast<size_t>(r)][0])) existing.push_back(Grid[static_cast<size_t>(r)][0]);
        std::string ask;
        if (!existing.empty()) {
            ask = "コピー先フォルダには既に\r";
            for (const auto& n : existing) ask += "　" + n + "\r";
            ask += "が存在します。　";
            // A single existing project is already named in the question below, so a yes there
            // covers it. With two or more, the loop asks about each one until an answer is given
            // for all.
            if (existing.size() == 1) state = mrYesToAll;
        }
        ask += "工事データをコピー先フォルダに" + verb + "しますか？";
        if (MessageDlg(ask, mtConfirmation, mbYesNo) != mrYes) return;
    }

    std::vector<std::string> done;  // bottom to top
    std::vector<std::string> failed;
    // Bottom to top, because DeleteProject removes record r and moves the later ones up. For rows
    // 2 to 4, deleting 4, then 3, then 2 hits the right records; going down, the record of row 3
    // would be at index 2 after the first deletion.
    for (int r = SelBottom; r >= SelTop; --r) {
        const std::string name = Grid[static_cast<size_t>(r)][0];
        if (name.empty()) continue;
        if (del) {
            if (DeleteProject(name, r)) done.push_back(name);
            continue;
        }
        const std::string source = Folder(gDataPath, name);
        const std::string target = dest + name;
        if (InsideFolder(dest, source)) {
            failed.push_back(name);  // a copy into itself never ends
            continue;
        }
        if (DirectoryExists(target) || FileExists(target)) {
            // A plain yes or no holds for one project and the next conflict asks again; the two
            // answers for all stay in state and end the questions.
            if (state != mrYesToAll && state != mrNoToAll)
                state = MessageDlg("コピー先フォルダには既に [ " + name + " ] が存在します。\rコピー先フォルダの工事データを削除し、工事データを" +
                                       verb + "しますか？",
                                   mtConfirmation, {mbYes, mbNo, mbNoToAll, mbYesToAll});
            // A project skipped by a no appears in neither the success nor the failure message.
            if (state != mrYes && state != mrYesToAll) continue;
        }
        // The destination's old copy stays until the new one is complete;
        // on failure the source and the old copy are as they were.
        if (!ReplaceTreeByVerifiedCopy(source, target, TOldCopy::Delete)) {
            failed.push_back(name);
            continue;
        }
        // The source is removed only once the verified copy stands at the destination. If it
        // cannot be removed, DeleteProject has already said so, and the project is left out of
        // both messages.
        if (move && !DeleteProject(name, r)) continue;
        done.push_back(name);
    }

    if (!done.empty()) {
        std::string msg = done.size() > 1 ? "以下の工事データ\r" : "";
        // Read backwards, so that the names appear in the order of the grid.
        for (auto it = done.rbegin(); it != done.rend(); ++it) msg += "　" + *it + "\r";
        if (del)
            msg += "を、　" + Label1 + "　から　ごみ箱　に移しました。";
        else
            msg += "を、　" + Label1 + "　から　" + Label5 + "　に" + verb + "しました。";
        MessageDlg(msg, mtConfirmation, {mbOK});
    }
    if (!failed.empty()) {
        std::string msg = "以下の工事データを" + verb + "できませんでした\r";
        for (auto it = failed.rbegin(); it != failed.rend(); ++it) msg += "　" + *it + "\r";
        Error(msg);
    }
    Show();
}

void TProjectListModel::DataFolderChanged(int Tag, std::string_view Text) {
    if (Tag < 1 || Tag > 3) return;
    const std::string t = Trim(Text);
    TStringList& history = Tag == 1 ? Ini.DataPathList : Tag == 2 ? Ini.IDataPathList : Ini.ODataPathList;
    // An entry used before is taken out first, so it moves to the front of the history and does
    // not appear twice.
    if (const int at = history.IndexOf(t); at >= 0) history.Delete(at);
    history.Insert(0, t);
    if (Tag == 1)
        Ini.SetDataPath(t);
    else if (Tag == 2)
        Ini.SetIDataPath(t);
    else
        Ini.SetODataPath(t);
    WriteIni();
    // Tag 2 only remembers its folder; the other two also make theirs the data root and reload the
    // list from it.
    if (Tag == 2) return;
    // An empty text stays empty and does not become a bare separator, so the load gives an empty
    // list.
    gDataPath = t.empty() ? t : IncludeTrailingPathDelimiter(t);
    FReload = true;
    fSayLeftovers = true;
    LoadProjectList();
    // Row numbers of the former folder mean nothing here; -1 lets Show choose afresh.
    Row = -1;
    Show();
}
