/*
 * Holds the owner dialog's fields and rules apart from its window, and creates the project folder
 * when a new project is confirmed. LoadOwnerInfo fills the fields, Begin sets the mode, edits to
 * the name pass through DataDirChange and DataDirExit, and Ok checks and saves. Mode 0 means a new
 * project, whose name becomes a folder below gDataPath; in other modes Ok saves into the folder of
 * the ProjectName already loaded.
 */
#include "project/owner_dialog_model.h"

#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/mbcs.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

const char* const cProjectMarkerFileName = "Kolvanta";

namespace {

const char* const cHouseCodeMissing = "邸コードが設定されておりませんので、設定して下さい";

}  // namespace

// The length is measured on the UTF-8 form: ten full-width characters of three bytes each count as
// 30, though CP932 holds them in 20. Dividing the limit by 3 gives the figure in the message. An
// empty result means that no problem was found.
std::string ProjectNameProblem(std::string_view Name) {
    const char* const bad = "工事名にはフォルダの区切り（/ \\）、「.」「..」、先頭の「.」、制御文字は使えません";
    if (Trim(Name).empty()) return "工事名が入力されていません";
    switch (FileNameFault(Name)) {
        case TFileNameFault::None: break;
        case TFileNameFault::Broken: return "工事名に正しくない文字が含まれています";
        default: return bad;
    }
    // The folder name as the file system stores it.
    if (PathToUtf8(Name).size() > cMaxProjectFolderBytes)
        return "工事名が長すぎます（フォルダ名にできるのは全角で約" + std::to_string(cMaxProjectFolderBytes / 3) +
               "文字までです）";
    return {};
}

std::string CleanProjectName(std::string_view Name) {
    std::string out;
    // Stepping by whole characters keeps the second byte of one and the first byte of the next
    // from being taken together for a full-width separator.
    for (size_t i = 0; i < Name.size();) {
        const size_t n = Cp932CharSize(Name, i);
        const std::string_view ch = Name.substr(i, n);
        i += n;
        if (ch == ";" || ch == "," || ch == ":") continue;
        if (ch == "；" || ch == "、" || ch == "：" || ch == "，") continue;
        out += ch;
    }
    // Runs after the separators are gone, so "; A" becomes "A". Just one leading blank is dropped,
    // half or full width.
    if (!out.empty() && out[0] == ' ')
        out.erase(0, 1);
    else if (out.rfind("　", 0) == 0)
        out.erase(0, std::string_view("　").size());
    return out;
}

std::string OwnerDateText() {
    int y, m, d;
    DecodeDate(Date(), y, m, d);
    return IntToStr(y) + "/" + IntToStr(m) + "/" + IntToStr(d);
}

TOwnerDialogModel::TOwnerDialogModel() {
    const char* captions[] = {"",        "施主名", "施主住所",   "建築地", "電話番号", "FAX番号",
                              "担当者", "日付",   "納入先ｺｰﾄﾞ", "納入先", "コード"};
    for (size_t i = 0; i < lblBld.size(); ++i) lblBld[i] = captions[i];
    const std::string names = IncludeTrailingPathDelimiter(gMastDir) + "YaneName.Wrk";
    if (!gMastDir.empty() && FileExists(names)) {
        TStringList lines;
        try {
            lines.LoadFromFile(names);
        } catch (const Exception& e) {
            MessageDlg(e.Message(), mtError, {mbOK});
        }
        for (int i = 0; i < lines.Count(); ++i)
            if (!lines[i].empty()) cmbName.Add(lines[i], i);
        RoofPanelVisible = true;
        if (!cmbName.Items.empty()) cmbName.ItemIndex = 0;
    }
}

void TOwnerDialogModel::LoadOwnerInfo(std::optional<std::string_view> Name) {
    // These defaults stay only for a call without a name; with one, the loop below overwrites all
    // ten.
    for (size_t i = 1; i <= 10; ++i)
        edtBld[i].Text = i == 4 || i == 5 ? "00-0000-0000" : i == 7 ? OwnerDateText() : std::string();
    if (!Name) return;
    ProjectName = *Name;
    edtDataDir.Text = ProjectName;
    TBuilder builder;
    if (!gDataPath.empty()) builder.Load(IncludeTrailingPathDelimiter(gDataPath) + ProjectName);
    for (size_t i = 1; i <= 10; ++i) edtBld[i].Text = builder.GetItem(static_cast<int>(i) - 1);
    const std::string roof = builder.GetItem(18);
    // Item 18 holds the roof choice counted from 1, so "3" selects index 2. Text that is no
    // number, or a number beyond the list, falls back to the first entry.
    Integer v = 0;
    if (!roof.empty() && roof != "0" && TryStrToInt(roof, v) && v >= 1 &&
        v <= static_cast<Integer>(cmbName.Items.size()))
        cmbName.ItemIndex = v - 1;
    else
        cmbName.ItemIndex = cmbName.Items.empty() ? -1 : 0;
}

void TOwnerDialogModel::Begin(int AMode) {
    Mode = AMode;
    DataDirReadOnly = Mode != 0;
    // LoadOwnerInfo sets the name without refreshing OkEnabled, so Begin belongs after it.
    DataDirChange();
}

void TOwnerDialogModel::DataDirChange() { OkEnabled = Mode < 2 && !edtDataDir.Text.empty(); }

void TOwnerDialogModel::DataDirExit() {
    std::string cleaned = CleanProjectName(edtDataDir.Text);
    if (cleaned != edtDataDir.Text) {
        edtDataDir.Text = cleaned;
        // A name of separators alone, such as ":;", is now empty, so OK must be disabled again.
        DataDirChange();
    }
}

int TOwnerDialogModel::ImeModeOf(int Item) {
    switch (Item) {
        case 0: case 1: case 2: case 3: case 6: return 1;  // 0 is the project name
        case 9: return 2;
        default: return 0;
    }
}

void TOwnerDialogModel::WriteBuilder(const std::string& Folder) const {
    TBuilder builder;
    // Starts from blank items, so those without a field here are saved empty.
    for (int i = 0; i <= TBuilder::LastIndex; ++i) builder.SetItem(i, "");
    for (size_t i = 1; i <= 10; ++i) builder.SetItem(static_cast<int>(i) - 1, edtBld[i].Text);
    builder.SetItem(18, cmbName.Selected() ? IntToStr(cmbName.ItemIndex + 1) : "0");
    builder.Save(Folder);
}

bool TOwnerDialogModel::Ok() {
    // Asked in every mode, and before anything is created on disk.
    if (edtBld[10].Text.empty()) {
        MessageDlg(cHouseCodeMissing, mtError, {mbOK});
        return false;
    }
    if (gDataPath.empty()) {
        MessageDlg("データフォルダが設定されていないため物件を保存できません", mtError, {mbOK});
        return false;
    }
    if (Mode == 0) edtDataDir.Text = Trim(edtDataDir.Text);
    const std::string name = Mode == 0 ? edtDataDir.Text : ProjectName;
    if (Mode == 0) {
        const std::string problem = ProjectNameProblem(name);
        if (!problem.empty()) {
            MessageDlg(problem, mtError, {mbOK});
            return false;
        }
    }
    const std::string folder = IncludeTrailingPathDelimiter(gDataPath) + name;
    bool made = false;
    if (Mode == 0) {
        if (DirectoryExists(folder) || FileExists(folder)) {
            MessageDlg("工事名が重複しています", mtError, {mbOK});
            return false;
        }
        if (!CreateDir(folder)) {
            MessageDlg("物件フォルダを作成できませんでした。\n" + folder, mtError, {mbOK});
            return false;
        }
        made = true;
        try {
            // The empty marker file is closed at the end of this block, before the later cleanup
            // may delete it.
            TFileStream marker(IncludeTrailingPathDelimiter(folder) + cProjectMarkerFileName, fmCreate);
        } catch (const Exception& e) {
            RemoveDir(folder);
            MessageDlg("物件フォルダを作成できませんでした。\n" + e.Message(), mtError, {mbOK});
            return false;
        }
    }
    try {
        WriteBuilder(folder);
    } catch (const Exception& e) {
        if (made) {
            // RemoveDir takes only an empty folder, so the marker goes first. With made false, the
            // folder of an existing project is not removed.
            DeleteFile(IncludeTrailingPathDelimiter(folder) + cProjectMarkerFileName);
            RemoveDir(folder);
        }
        MessageDlg("施主情報ファイル BUILDER.DAT を保存できませんでした。\n" + e.Message(), mtError, {mbOK});
        return false;
    }
    ProjectName = name;
    return true;
}
