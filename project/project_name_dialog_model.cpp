/*
 * Checks the name and house code entered for a project that is copied, renamed or saved under a
 * new name. Begin fills the fields and remembers the old values, the change and exit handlers keep
 * the OK state in step with the name, and Ok tests the entry against those old values and the data
 * folder. Nothing on disk is changed here.
 */
#include "project/project_name_dialog_model.h"

#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"
#include "project/owner_dialog_model.h"

const char* const cForbiddenCharMessage = "工事名に[ \\/:,;*?\"<>| ]は使用できません";

bool HasForbiddenChar(std::string_view Text) {
    // Steps by whole CP932 characters, because a trail byte can equal a backslash: 表 is 0x95 0x5C
    // and must pass.
    constexpr std::string_view forbidden = "\\/:,;*?\"<>|";
    for (size_t i = 0; i < Text.size();) {
        const size_t n = Cp932CharSize(Text, i);
        if (n == 1 && forbidden.find(Text[i]) != std::string_view::npos) return true;
        i += n;
    }
    return false;
}

void TProjectNameDialogModel::Begin(int Mode, std::string_view Name, std::string_view Code) {
    const std::string name(Name);
    if (Mode == 0)
        Caption = "[ " + name + " ]を複写";
    else if (Mode == 1)
        Caption = "[ " + name + " ]を名称変更";
    else
        Caption = "[ " + name + " ]に名前を付けて保存";
    edtDataDir = name;
    edtBld10 = Code;
    FMode = Mode;
    FOldName = name;
    FOldCode = Code;
    DataDirChange();
}

void TProjectNameDialogModel::DataDirExit() {
    if (edtDataDir.empty()) return;
    edtDataDir = CleanProjectName(edtDataDir);
    // Cleaning may leave nothing, so the OK state is worked out again.
    DataDirChange();
}

bool TProjectNameDialogModel::Ok() {
    auto fail = [](std::string_view Msg) {
        MessageDlg(Msg, mtError, {mbOK});
        return false;
    };
    // Blanks around the name are no part of the folder name.
    edtDataDir = Trim(edtDataDir);
    if (edtDataDir.empty()) return fail("工事名が設定されておりませんので、設定して下さい");
    if (edtDataDir == FOldName) return fail("工事名が変更されておりませんので、異なる工事名に設定して下さい");
    if (HasForbiddenChar(edtDataDir))
        return fail("工事名に[ \\/:,;*?\"<>| ]は使用できませんので、異なる工事名に設定して下さい");
    // The name becomes a folder: it must be exactly one path component.
    const std::string problem = ProjectNameProblem(edtDataDir);
    if (!problem.empty()) return fail(problem);
    const std::string folder = IncludeTrailingPathDelimiter(gDataPath) + edtDataDir;
    if (DirectoryExists(folder) || FileExists(folder))
        return fail("設定された工事名は既に存在しますので、異なる工事名に設定して下さい");
    if (edtBld10.empty()) return fail("邸コードが設定されておりませんので、設定して下さい");
    // An unchanged code is only questioned, and last, so the question appears once every other
    // check has passed.
    if (edtBld10 == FOldCode &&
        MessageDlg("邸コードが変更されておりませんが宜しいですか？", mtWarning, {mbOK, mbCancel}) != mrOk)
        return false;
    return true;
}
