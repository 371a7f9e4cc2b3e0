#include "project/work_copy.h"

#include <algorithm>
#include <vector>

#include "core/program_paths.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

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

// A new, not yet existing sibling of a folder for a copy in the making.
std::string FreshSibling(const std::string& folder, const char* tag) {
    for (int n = 0; n < 1000; ++n) {
        std::string p = folder + tag + std::to_string(n);
        if (!DirectoryExists(p) && !FileExists(p)) return p;
    }
    return {};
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

struct TEntry {
    std::string Name;
    bool Folder;
};

std::vector<TEntry> Entries(const std::string& folder) {
    std::vector<TEntry> out;
    for (const TSearchRec& r : ListFolder(folder, "*", faAnyFile | faDirectory | faHidden)) {
        bool dir = (r.Attr & faDirectory) != 0;
        if (dir && !r.Name.empty() && r.Name[0] == '.') continue;  // never part of a copy
        out.push_back({r.Name, dir});
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.Name < b.Name; });
    return out;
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

bool FolderTreesEqual(const std::string& A, const std::string& B) {
    if (!DirectoryExists(A) || !DirectoryExists(B)) return false;
    auto ea = Entries(A), eb = Entries(B);
    if (ea.size() != eb.size()) return false;
    for (size_t i = 0; i < ea.size(); ++i) {
        if (ea[i].Name != eb[i].Name || ea[i].Folder != eb[i].Folder) return false;
        std::string pa = A + "/" + ea[i].Name, pb = B + "/" + eb[i].Name;
        if (ea[i].Folder) {
            if (!FolderTreesEqual(pa, pb)) return false;
            continue;
        }
        try {
            if (FileSizeOf(pa) != FileSizeOf(pb) || LoadFileBytes(pa) != LoadFileBytes(pb)) return false;
        } catch (const EStreamError&) {
            return false;
        }
    }
    return true;
}

void WaitForCopyThreads(const std::string&) {}
void WaitAllCopyThreads() {}

TFileControl::TFileControl(std::string DataDir, std::string DataTmp)
    : FDataDir(ExcludeTrailingPathDelimiter(DataDir)), FDataTmp(ExcludeTrailingPathDelimiter(DataTmp)) {}

// Copies Source into a fresh sibling of Target, checks the copy, and only
// then puts it in Target's place. Target is untouched on failure.
bool TFileControl::ReplaceByCopy(const std::string& Source, const std::string& Target) {
    if (Source.empty() || Target.empty() || !DirectoryExists(Source)) return false;
    std::string fresh = FreshSibling(Target, "~new");
    if (fresh.empty()) return false;
    bool ok = false;
    try {
        ok = ForceDirectories(fresh) && CopyFolderTree(Source, fresh) && FolderTreesEqual(Source, fresh);
    } catch (const EInOutError&) {
        ok = false;
    }
    if (!ok) {
        Delete(fresh);
        return false;
    }
    std::string aside;
    bool hadTarget = DirectoryExists(Target);
    if (hadTarget && !RenameFolderAside(Target, aside, 1000)) {
        Delete(fresh);
        return false;
    }
    if (!MoveFile(fresh, Target)) {
        if (hadTarget) MoveFile(aside, Target);  // put the old one back
        Delete(fresh);
        return false;
    }
    if (hadTarget) Delete(aside);
    return true;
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
    if (FDataDir.empty() || NewName.empty()) return false;
    std::string parent = IncludeTrailingPathDelimiter(ExtractFileDir(FDataDir));
    std::string target = parent + NewName;
    if (DirectoryExists(target) || FileExists(target)) return false;
    bool ok = MoveFile(FDataDir, target);
    if (!ok) {
        try {
            ok = CopyFolderTree(FDataDir, target) && FolderTreesEqual(FDataDir, target);
        } catch (const EInOutError&) {
            ok = false;
        }
    }
    if (!ok) {
        if (DirectoryExists(target)) Delete(target);
        return false;
    }
    if (!FDataTmp.empty()) {
        std::string old = parent + ExtractFileName(FDataTmp);
        if (DirectoryExists(old)) {
            ReplaceByCopy(FDataTmp, old);
        } else {
            try {
                if (ForceDirectories(old)) CopyFolderTree(FDataTmp, old);
            } catch (const EInOutError&) {
            }
        }
    }
    return true;
}
