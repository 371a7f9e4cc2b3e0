// Start-up work of the plan editor that needs no window.

#include "editor/commands/startup_folders.h"

#include "core/paths/program_paths.h"
#include "platform/exceptions.h"
#include "platform/files.h"

namespace {

// An existing folder is left as it is; a failure throws, so the caller's later steps do not run.
void MakeFolder(const std::string& Path) {
    if (DirectoryExists(Path)) return;
    if (!ForceDirectories(Path) || !DirectoryExists(Path))
        throw EInOutError("計算用フォルダーを作成できません。\n" + Path +
                          "\nフォルダーの書き込み権限と空き容量を確認してください。");
}

}  // namespace

void PrepareCalculationFolders(std::string_view KouzouDir, std::string_view MastDir) {
    // Trailing slashes go before the subfolder names are appended: "/a/b//" becomes "/a/b", while
    // a lone "/" stays.
    std::string root(KouzouDir);
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    MakeFolder(root);
    MakeFolder(root + "/Establishment");
    // Unlike its sibling folders, this one is removed with its contents and not made again.
    std::string old = root + "/Statement";
    if (DirectoryExists(old)) DeletePermanently(old, root);
    MakeFolder(root + "/Kyoyou_Statement");
    MakeFolder(root + "/Gaiyou_Statement");
    MakeFolder(root + "/Hekryo_Statement");
    std::string mast(MastDir);
    // An empty MastDir stays empty, so the test below skips the copy instead of looking in "/".
    if (!mast.empty() && mast.back() != '/') mast += '/';
    std::string ini = mast + "構造計算用設定.ini";
    if (!mast.empty() && FileExists(ini)) {
        std::string target = root + "/Establishment/構造計算用設定.ini";
        // The master copy goes only once the copy is in place.
        if (CopyFile(ini, target, false)) DeleteFile(ini);
    }
}

void PrepareCalculationFolders() { PrepareCalculationFolders(gKouzouDir, gMastDir); }
