/*
 * Saves chosen groups of master and settings files into one LZH archive and puts them back from
 * it. A group is one bit of a mask, and cMasterKinds gives its caption and bit while ItemsOf gives
 * its paths. Export copies the items into a private work folder under caption and relative path,
 * then packs that folder; scanning recognises the groups by these same paths, and import unpacks
 * them and swaps each item in. The three therefore have to agree on the folder name, the captions
 * and the paths.
 */
#include "project/master_backup.h"

#include <algorithm>
#include <cstdlib>

#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/lzh_archive.h"
#include "platform/streams.h"

// Part of the archive layout: with another name here, ScanArchives and ImportMasters would find
// nothing in archives already written.
const char* const cExportWorkFolder = "_Export_Import_Work_";

// The captions are also folder names inside the archive, so changing one cuts off existing
// archives. The bits run in the order of the lists in ItemsOf and add up to 63.
const TMasterKind cMasterKinds[6] = {
    {"部材マスター", 1}, {"金物・仕口マスター", 2}, {"図面設定", 4},
    {"環境設定", 8},     {"機械設定", 16},          {"計算環境設定", 32},
};

namespace {

// What a kind holds, as paths below the program folder.
struct TItem {
    const char* Rel;
    // True for a single file, false for a folder taken with everything in it; this chooses the
    // existence test and the way of copying.
    bool File;
};
const std::vector<TItem>& ItemsOf(int bit) {
    static const std::vector<TItem> items[6] = {
        {{"Master/QMT", false}, {"Master/Open", false}, {"Master/Moji", false}},
        {{"MetalParts", false}},
        {{"Master/作図環境.ini", true}, {"Master/作図環境_許容.ini", true}, {"Master/作図環境_壁量.ini", true}},
        {{"UserEnv", false}},
        {{"Master/Zairai", false}},
        {{"KouzouKeisan/Establishment", false}},
    };
    // Turns the bit into an index: 4 gives 2, the drawing settings. The argument must be exactly
    // one of the six bits, not a combination, or the search runs past the lists.
    int i = 0;
    while ((1 << i) != bit) ++i;
    return items[i];
}

// The master folder is gMastDir wherever it lies; the rest hang on gAppPath.
std::string Local(const std::string& rel) {
    // Master/QMT becomes QMT below gMastDir; the 7 is the length of the prefix with its slash.
    if (rel.rfind("Master/", 0) == 0) return gMastDir + "/" + rel.substr(7);
    return IncludeTrailingPathDelimiter(gAppPath) + rel;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void Remove(const std::string& path) {
    // Used for clearing up, where a failure must not replace the result already reached, so
    // exceptions end here.
    try {
        DeletePermanently(path, ExtractFileDir(path));
    } catch (const Exception&) {
    }
}

// The new copy is made beside the target and checked; only then does the old
// one go to the recycle bin and the copy take its name.
bool Replace(const std::string& source, const std::string& target, bool file) {
    if (!file) return ReplaceTreeByVerifiedCopy(source, target, TOldCopy::Trash);
    std::string staged = target + "~new";
    // A copy left by an interrupted run would stand in the way of the new one.
    if (FileExists(staged) || DirectoryExists(staged)) Remove(staged);
    bool ok = false;
    try {
        ForceDirectories(ExtractFileDir(target));
        ok = CopyFile(source, staged, false) && LoadFileBytes(source) == LoadFileBytes(staged);
    } catch (const Exception&) {
        ok = false;
    }
    // If the old file cannot go to the recycle bin, ok turns false, the rename is skipped and the
    // old file stays in use.
    if (ok && (FileExists(target) || DirectoryExists(target))) ok = MoveToTrash(target);
    if (ok) ok = RenameFile(staged, target);
    if (!ok) Remove(staged);
    return ok;
}

}  // namespace

std::string ExportArchiveName(const std::string& Folder, TDateTime Now) {
    std::string stamp = FormatDateTime("yyyymmddhhnn", Now);
    // The number tells apart exports made within the same minute: the first is (1), the next (2).
    for (int n = 1;; ++n) {
        std::string name = stamp + "(" + std::to_string(n) + ").LZH";
        if (!FileExists(IncludeTrailingPathDelimiter(Folder) + name)) return name;
    }
}

bool IsExportArchiveName(std::string_view Name) {
    // The shortest valid name has 19 characters: 12 digits, a bracket, one digit, a bracket and
    // the extension. The extension must be in capitals.
    if (Name.size() <= 18 || Name.substr(Name.size() - 4) != ".LZH") return false;
    for (size_t i = 0; i < 12; ++i)
        if (!IsDigit(Name[i])) return false;
    if (Name[12] != '(') return false;
    size_t close = Name.size() - 5;
    if (Name[close] != ')' || close == 13) return false;
    for (size_t i = 13; i < close; ++i)
        if (!IsDigit(Name[i])) return false;
    return true;
}

std::vector<TMasterArchive> ScanArchives(const std::string& Folder) {
    std::vector<TMasterArchive> out;
    if (Folder.empty()) return out;
    std::string dir = IncludeTrailingPathDelimiter(Folder);
    for (const TSearchRec& r : ListFolder(dir, "*", faAnyFile)) {
        if ((r.Attr & faDirectory) || !IsExportArchiveName(r.Name)) continue;
        TMasterArchive a;
        a.Name = r.Name.substr(0, r.Name.size() - 4);
        try {
            for (const TLzhEntry& e : LzhListArchive(dir + r.Name)) {
                for (const TMasterKind& k : cMasterKinds)
                    if (e.Name.find(std::string(cExportWorkFolder) + "/" + k.Caption + "/") != std::string::npos)
                        a.Kinds |= k.Bit;
                // 63 is all six bits, so the remaining entries can add nothing.
                if (a.Kinds == 63) break;
            }
        } catch (const Exception&) {
            continue;  // not an archive of ours
        }
        // An archive with a fitting name but none of the known folders is left out of the list.
        if (a.Kinds) out.push_back(a);
    }
    // Skips the 12 digits and the opening bracket, and reading stops at the closing one. Compared
    // as numbers, (10) ranks above (9), which text order would reverse. This relies on the names
    // having passed IsExportArchiveName.
    auto number = [](const std::string& name) { return std::strtoll(name.c_str() + 13, nullptr, 10); };
    std::sort(out.begin(), out.end(), [&](const TMasterArchive& x, const TMasterArchive& y) {
        int c = x.Name.compare(0, 12, y.Name, 0, 12);
        if (c != 0) return c > 0;
        return number(x.Name) > number(y.Name);
    });
    return out;
}

std::vector<std::string> ArchiveColumns(const TMasterArchive& Archive) {
    std::vector<std::string> cols;
    // One mark per group in table order: Kinds of 5 gives ○×○×××.
    for (const TMasterKind& k : cMasterKinds) cols.push_back((Archive.Kinds & k.Bit) ? "○" : "×");
    return cols;
}

bool ExportMasters(int Kinds, const std::string& Folder, std::string& ArchiveName) {
    ArchiveName.clear();
    bool ok = false;
    std::string name, why;
    // Discards a message kept from an earlier copy, so that it is not reported as the reason for a
    // failure here.
    TakeCopyFailure();
    // A master left out of the archive would be missing from the backup
    // without a word: the export fails, naming the file and why.
    const auto copied = [](bool Ok, const std::string& From) {
        if (Ok) return;
        const std::string w = TakeCopyFailure();
        throw EInOutError(w.empty() ? "ファイル " + From + " をコピーできません" : w);
    };
    try {
        TPrivateFolder work("nuperaku-masters-");
        std::string root = work.Path() + cExportWorkFolder + "/";
        ForceDirectories(root);
        for (const TMasterKind& k : cMasterKinds) {
            if (!(Kinds & k.Bit)) continue;
            for (const TItem& it : ItemsOf(k.Bit)) {
                std::string from = Local(it.Rel), to = root + k.Caption + "/" + it.Rel;
                // An item that does not exist here is passed over without an error; only one that
                // exists and cannot be copied stops the export.
                if (it.File && FileExists(from)) {
                    ForceDirectories(ExtractFileDir(to));
                    copied(CopyFile(from, to, false), from);
                } else if (!it.File && DirectoryExists(from)) {
                    ForceDirectories(ExtractFileDir(to));
                    copied(CopyWholeFolderTree(from, to), from);
                }
            }
        }
        std::string archive = work.Path() + cExportWorkFolder + ".LZH";
        // The archive is written beside the packed folder, not inside it, so it does not take
        // itself in. Entry names begin with the work folder, as ScanArchives expects.
        LzhPackArchive(archive, work.Path(), {cExportWorkFolder});
        name = ExportArchiveName(Folder, Now());
        ok = ForceDirectories(ExcludeTrailingPathDelimiter(Folder)) &&
             CopyFile(archive, IncludeTrailingPathDelimiter(Folder) + name, true);
        if (!ok) why = TakeCopyFailure();
    } catch (const Exception& e) {
        ok = false;
        why = e.Message();
    }
    if (!ok) {
        MessageDlg("指定フォルダにエクスポートできませんでした" + (why.empty() ? why : "\n" + why), mtError, {mbAbort}, 0);
        return false;
    }
    // The caller's name is filled only on success; after a failure it is empty.
    ArchiveName = name;
    MessageDlg(name + "　を出力しました", mtInformation, {mbOK}, 0);
    return true;
}

int ImportMasters(const std::string& ArchivePath, int Kinds) {
    int result = 0;
    try {
        TPrivateFolder work("nuperaku-masters-");
        // Everything is unpacked into the private folder first, so an archive that fails to unpack
        // leaves the installed masters untouched.
        LzhExtractArchive(ArchivePath, work.Path());
        std::string root = work.Path() + cExportWorkFolder + "/";
        for (const TMasterKind& k : cMasterKinds) {
            if (!(Kinds & k.Bit) || !DirectoryExists(root + k.Caption)) continue;
            bool any = false, all = true;
            // Only what the archive holds is replaced; the rest stays.
            for (const TItem& it : ItemsOf(k.Bit)) {
                std::string from = root + k.Caption + "/" + it.Rel;
                if (it.File ? !FileExists(from) : !DirectoryExists(from)) continue;
                any = true;
                if (!Replace(from, Local(it.Rel), it.File)) all = false;
            }
            // A group is reported only when the archive held something of it and every such item
            // was replaced. If one of three files fails, the bit stays off, although the other two
            // are already in place.
            if (any && all) result |= k.Bit;
        }
    } catch (const Exception&) {
        // a damaged archive: nothing of it was put in place
    }
    if (!result) {
        MessageDlg("インポートできませんでした", mtError, {mbAbort}, 0);
        return 0;
    }
    std::string text;
    for (const TMasterKind& k : cMasterKinds)
        if (result & k.Bit) text += std::string("・") + k.Caption + "\n";
    MessageDlg(text + "をインポートしました", mtInformation, {mbOK}, 0);
    return result;
}
