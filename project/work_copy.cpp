#include "project/work_copy.h"

#include <algorithm>
#include <vector>

#include "core/paths/program_paths.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"
#include "project/owner_dialog_model.h"

namespace {

bool Inside(const std::string& path, const std::string& root) {
    if (root.empty()) return false;
    std::string r = IncludeTrailingPathDelimiter(root);
    return path.size() > r.size() && path.compare(0, r.size(), r) == 0;
}

// The root a folder may be deleted within: the temporary root or the data root.
std::string DeleteRootOf(const std::string& folder) {
    if (Inside(folder, gTmpPath)) return gTmpPath;
    if (Inside(folder, gDataPath)) return gDataPath;
    return {};
}

bool Delete(const std::string& folder) {
    std::string root = DeleteRootOf(folder);
    if (root.empty()) return !DirectoryExists(folder) && !FileExists(folder);
    try {
        return DeletePermanently(folder, root);
    } catch (const EInOutError&) {
        return false;
    }
}

// Retires a folder (moved aside, then deleted). False when it is still there.
bool Retire(const std::string& folder) {
    if (!DirectoryExists(folder)) return true;
    std::string aside;
    if (RenameFolderAside(folder, aside, 1000)) {
        Delete(aside);
        return true;
    }
    return Delete(folder);
}

}  // namespace

void MakeTempRoot(std::string& Path) {
    try {
        Path = ProgramTempRoot();
        return;
    } catch (const EInOutError&) {
    }
    // A folder of this run's own beside the program; CreateDir claims a
    // name only when nobody holds it yet.
    std::string base = gAppPath + "Tmp/";
    Path.clear();
    if (!ForceDirectories(base)) return;
    std::string stamp = FormatDateTime("hhnnss", Now());
    for (int n = 0; n < 1000; ++n) {
        std::string p = base + "~nuperaku_" + stamp + "_" + std::to_string(n);
        if (CreateDir(p)) {
            Path = p + "/";
            return;
        }
    }
}

bool RenameFolderAside(const std::string& Folder, std::string& NewPath, int Limit) {
    std::string f = ExcludeTrailingPathDelimiter(Folder);
    for (int n = 0; n < Limit; ++n) {
        std::string p = f + std::to_string(n);
        if (DirectoryExists(p) || FileExists(p)) continue;
        if (GetCurrentDir() == f) SetCurrentDir(gAppPath);
        if (MoveFile(f, p)) {
            NewPath = p;
            return true;
        }
    }
    return false;
}

void WaitForCopyThreads(const std::string&) {}
void WaitAllCopyThreads() {}

TFileControl::TFileControl(std::string DataDir, std::string DataTmp)
    : FDataDir(ExcludeTrailingPathDelimiter(DataDir)), FDataTmp(ExcludeTrailingPathDelimiter(DataTmp)) {}

// The verified copy: Target is untouched unless the copy is complete.
bool TFileControl::ReplaceByCopy(const std::string& Source, const std::string& Target) {
    if (Source.empty() || Target.empty()) return false;
    return ReplaceTreeByVerifiedCopy(Source, Target, TOldCopy::Delete);
}

bool TFileControl::OpenWorkCopy(const std::string& Root, const std::string& Name) {
    std::string target = IncludeTrailingPathDelimiter(Root) + Name;
    if (Root.empty() || Name.empty() || FDataDir.empty()) return false;
    if (!ForceDirectories(ExcludeTrailingPathDelimiter(Root))) return false;
    if (!ReplaceByCopy(FDataDir, target)) return false;
    if (!FDataTmp.empty() && FDataTmp != target) Retire(FDataTmp);
    FDataTmp = target;
    return true;
}

bool TFileControl::RefreshWorkCopy() { return CopyToWorkCopy(); }

bool TFileControl::CopyToWorkCopy() {
    if (FDataDir.empty() || FDataTmp.empty()) return false;
    return ReplaceByCopy(FDataDir, FDataTmp);
}

bool TFileControl::RestoreFromWorkCopy() { return DiscardChanges(); }

bool TFileControl::DiscardChanges() {
    if (FDataDir.empty() || FDataTmp.empty()) return false;
    return ReplaceByCopy(FDataTmp, FDataDir);
}

bool TFileControl::DeleteFolder(const std::string& Folder) {
    return Folder.empty() ? false : Delete(ExcludeTrailingPathDelimiter(Folder));
}

bool TFileControl::DeleteWorkCopy() { return DeleteFolder(FDataTmp); }

bool TFileControl::RenameProject(const std::string& NewName) {
    // The new name is one folder beside the project, never a path.
    if (FDataDir.empty() || !ProjectNameProblem(NewName).empty()) return false;
    std::string parent = IncludeTrailingPathDelimiter(ExtractFileDir(FDataDir));
    std::string target = parent + NewName;
    if (DirectoryExists(target) || FileExists(target)) return false;
    // The project is copied, never moved: its old folder stays where it is
    // until the new one is complete and checked.
    if (!ReplaceByCopy(FDataDir, target)) return false;
    // The old name keeps the last saved state, which the work copy holds.
    if (FDataTmp.empty() || !DirectoryExists(FDataTmp) || FolderTreesEqual(FDataTmp, FDataDir)) return true;
    if (ReplaceByCopy(FDataTmp, FDataDir)) return true;
    try {
        DeletePermanently(target, parent);  // the old folder is as it was: take the new one back
    } catch (const EInOutError&) {
    }
    return false;
}

bool KeepOutputInWorkCopy(const std::string& Path) {
    if (gDataTmp.empty() || gDataDir.empty() || !DirectoryExists(gDataTmp)) return true;
    const std::string live = IncludeTrailingPathDelimiter(gDataDir);
    const std::string path = ExcludeTrailingPathDelimiter(Path);
    if (path.size() <= live.size() || path.compare(0, live.size(), live) != 0) return true;
    const std::string copy = IncludeTrailingPathDelimiter(gDataTmp) + path.substr(live.size());
    try {
        if (DirectoryExists(path)) return ReplaceTreeByVerifiedCopy(path, copy, TOldCopy::Delete);
        if (!FileExists(path)) return true;
        return ForceDirectories(ExtractFilePath(copy)) && CopyFile(path, copy, false);
    } catch (const Exception&) {
        return false;
    }
}
