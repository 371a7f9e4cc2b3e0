/*
 * Copies projects between two roots as plain folders, LZH archives or numbered floppy volumes.
 * TransferItems takes the items one by one: it strips the extension, settles a free destination
 * name and hands over to ReadItem or WriteItem. Reading copies a folder directly, or joins volumes
 * where needed, unpacks and copies the result; writing packs the project and passes the archive to
 * SplitToMedia, which decides between one file and volumes. JoinFromMedia and SplitToMedia share
 * one header layout and volume size, so they must be changed together. A failed item does not stop
 * the ones after it.
 */
#include "project/project_transfer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/lzh_archive.h"
#include "platform/removable_media.h"
#include "platform/streams.h"
#include "platform/sysutils.h"
#include "project/owner_dialog_model.h"
#include "project/project_name_dialog_model.h"

const char* const cFloppyMarker = "QMT FDB001";

namespace {

const char* const cCopyDone = "コピー完了!";
const char* const cCopyFailed = "ファイルのコピーに失敗しました!";
const char* const cReadyLine = "準備ができましたら、「OK」ボタンを押してください。";
const char* const cNoDisk = "ＦＤが正しくセットされていないか";

// Folds only ASCII letters and returns a shorter text whole: "a.lzh" gives "LZH", "ab" gives "AB".
std::string Upper3(std::string_view s) {
    std::string t(s.substr(s.size() >= 3 ? s.size() - 3 : 0));
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return t;
}

std::string Three(int n) {
    char b[16];  // room for any int, so the format never truncates
    std::snprintf(b, sizeof b, "%03d", n);
    return b;
}

// Name with its last three characters replaced by the volume number.
std::string VolumeName(std::string_view name, int number) {
    // "House.LZH" with 2 gives "House.002"; the dot stays because exactly three characters are
    // replaced.
    return std::string(name.substr(0, name.size() >= 3 ? name.size() - 3 : 0)) + Three(number);
}

bool Removable(const TTransferOptions& o, std::string_view folder) {
    return o.IsRemovable ? o.IsRemovable(folder) : IsOnRemovableDevice(folder);
}

Int64 Free(const TTransferOptions& o, std::string_view folder) {
    return o.FreeSpace ? o.FreeSpace(folder) : FreeSpaceOf(folder);
}

bool Ask(const std::string& text) { return MessageDlg(text, mtConfirmation, {mbOK, mbCancel}, 0) == mrOk; }

void Inform(const std::string& text) { MessageDlg(text, mtInformation, {mbOK}, 0); }

void Fail(const std::string& text) { MessageDlg(text, mtError, {mbOK}, 0); }

bool IsProjectFolder(const std::string& folder) { return FileExists(folder + "/Kolvanta"); }

// A folder tree copied and checked; a partial copy is removed again.
bool CopyProjectTree(const std::string& from, const std::string& to) {
    return ReplaceTreeByVerifiedCopy(from, to, TOldCopy::Delete);
}

// A destination name no item of the list strips to and no folder uses;
// false when the user gave none.
bool FreeDestinationName(const std::string& source, const std::string& destRoot, const std::vector<std::string>& list,
                         const TTransferOptions& o, std::string& dest) {
    auto used = [&](const std::string& name) {
        for (const std::string& item : list)
            if (StripArchiveExt(item) == name) return true;
        return DirectoryExists(destRoot + name) || FileExists(destRoot + name + ".LZH");
    };
    dest = source;
    // The loop is entered only when source itself is taken, so putting dest back to source after a
    // refused name makes the next pass ask again. A name the user gives goes through the same test
    // before it is accepted.
    while (used(dest)) {
        if (!o.AskOtherName || !o.AskOtherName("[ " + source + " ]を複写", "違う工事名を入力してください", dest))
            return false;
        if (HasForbiddenChar(dest)) {
            Fail(std::string("工事名に[ \\/:,;*?\"<>| ]は使用できません"));
            dest = source;
        } else if (!ProjectNameProblem(dest).empty()) {
            // Also no "..", leading "." or control characters: one folder below the root.
            Fail(ProjectNameProblem(dest));
            dest = source;
        }
    }
    return true;
}

bool ReadItem(const std::string& item, const std::string& source, const std::string& dest, const std::string& srcRoot,
              const std::string& destRoot, const TTransferOptions& o) {
    if (DirectoryExists(srcRoot + source)) {
        if (!CopyProjectTree(srcRoot + source, destRoot + dest)) {
            Fail(cCopyFailed);
            return false;
        }
        Inform(cCopyDone);
        return true;
    }
    TPrivateFolder work("nuperaku-transfer-");
    // A plain archive is unpacked straight from the source root; only a volume set is first
    // joined, into the private folder.
    std::string archive = srcRoot + item;
    if (Upper3(item) == "000") {
        archive = work.Path() + source + ".LZH";
        if (!JoinFromMedia(srcRoot, source, archive, o)) return false;
    }
    std::string unpacked = work.Path() + "x";
    try {
        LzhExtractArchive(archive, unpacked);
    } catch (const Exception& e) {
        Fail(std::string(cCopyFailed) + "\n" + e.Message());
        return false;
    }
    // The archive must hold a top folder named like the stripped item: "House.LZH" has to unpack
    // to "House". The name in dest applies only to the copy.
    if (!DirectoryExists(unpacked + "/" + source) || !CopyProjectTree(unpacked + "/" + source, destRoot + dest)) {
        Fail(cCopyFailed);
        return false;
    }
    Inform(cCopyDone);
    return true;
}

bool WriteItem(const std::string& source, const std::string& dest, const std::string& srcRoot,
               const std::string& destRoot, const TTransferOptions& o) {
    TPrivateFolder work("nuperaku-transfer-");
    std::string name = source + ".LZH";
    try {
        LzhPackArchive(work.Path() + name, srcRoot, {source});
    } catch (const Exception& e) {
        Fail(std::string(cCopyFailed) + "\n" + e.Message());
        return false;
    }
    return SplitToMedia(work.Path(), name, destRoot, dest + ".LZH", o);
}

}  // namespace

std::string StripArchiveExt(std::string_view Item) {
    std::string u = Upper3(Item);
    // Four characters go, the dot included: "House.000" becomes "House". A text under four
    // characters stays as it is.
    if (Item.size() >= 4 && (u == "LZH" || u == "000")) return std::string(Item.substr(0, Item.size() - 4));
    return std::string(Item);
}

std::vector<std::string> ListDataRoot(const std::string& Root) {
    std::vector<std::string> out;
    // Root is joined to the name as it stands, so it must end with a path delimiter. The test of
    // the first character also drops "." and "..".
    for (const TSearchRec& r : ListFolder(Root, "*", faDirectory))
        if ((r.Attr & faDirectory) && !r.Name.empty() && r.Name[0] != '.' && IsProjectFolder(Root + r.Name))
            out.push_back(r.Name);
    return out;
}

std::vector<std::string> ListTransferFolder(const std::string& Root) {
    std::vector<std::string> out = ListDataRoot(Root);
    // Of a volume set only the first file ends in "000", so the set appears as one item.
    for (const TSearchRec& r : ListFolder(Root, "*", faAnyFile))
        if (!(r.Attr & faDirectory) && (Upper3(r.Name) == "LZH" || Upper3(r.Name) == "000")) out.push_back(r.Name);
    return out;
}

bool SplitToMedia(const std::string& SourceFolder, const std::string& ArchiveName, const std::string& TargetFolder,
                  const std::string& TargetName, const TTransferOptions& Options) {
    std::string archive = IncludeTrailingPathDelimiter(SourceFolder) + ArchiveName;
    std::string target = IncludeTrailingPathDelimiter(TargetFolder);
    if (!FileExists(archive)) return false;
    const Int64 V = Options.VolumeSize;
    Int64 size = FileSizeOf(archive);
    if (size < V || !Removable(Options, TargetFolder)) {
        bool ok = CopyFile(archive, target + TargetName, false);
        if (ok) Inform(cCopyDone);
        else Fail(cCopyFailed);
        DeleteFile(archive);
        return ok;
    }
    // Rounds up with the header counted in. With V = 1457664, an archive of 3000000 bytes gives 3
    // volumes: 1457649 bytes after the header, then 1457664, then the remaining 84687. An archive
    // of exactly V bytes needs 2, as the header takes 15 bytes of the first.
    Int64 count = (size + cFloppyHeaderSize + V - 1) / V;
    if (count > 1000) {  // three digits name the volumes
        Fail("ＦＤ分割形式にするにはファイルが大きすぎます");
        return false;
    }
    std::string bytes = LoadFileBytes(archive);
    std::vector<std::string> volumes;
    size_t at = 0;
    for (int n = 0; n < count; ++n) {
        std::string part;
        size_t room = static_cast<size_t>(V);
        if (n == 0) {
            // The header is one length byte (10), the ten marker characters and the count as four
            // bytes in the machine's byte order, 15 in all. JoinFromMedia reads the count at
            // offset 11.
            part.push_back(static_cast<char>(std::strlen(cFloppyMarker)));
            part += cFloppyMarker;
            int32_t c = static_cast<int32_t>(count);
            char raw[4];
            std::memcpy(raw, &c, 4);
            part.append(raw, 4);
            room -= cFloppyHeaderSize;
        }
        size_t take = std::min(room, bytes.size() - at);
        part.append(bytes, at, take);
        at += take;
        std::string path = IncludeTrailingPathDelimiter(SourceFolder) + VolumeName(ArchiveName, n);
        // All volumes are written beside the archive before the first disk is asked for.
        SaveFileBytes(path, part);
        volumes.push_back(path);
    }
    for (int n = 1; n <= count; ++n) {
        const std::string& vol = volumes[size_t(n - 1)];
        std::string counter = "[" + std::to_string(n) + "/" + std::to_string(count) + "]";
        std::string question =
            (n == 1 ? "FDを挿入してください。　" : "FDを入れ替えてください。　") + counter + "\n" + cReadyLine;
        // OK on the space message leads back to the first question, so another disk can be put in;
        // Cancel at either one ends the transfer. Volumes already copied stay on their disks.
        for (;;) {
            if (!Ask(question)) return false;
            if (Free(Options, TargetFolder) >= FileSizeOf(vol)) break;
            if (!Ask(std::string(cNoDisk) + "\n" + "空き容量が足りません")) return false;
        }
        if (!CopyFile(vol, target + VolumeName(TargetName, n - 1), false)) {
            Fail(cCopyFailed);
            return false;
        }
        DeleteFile(vol);
    }
    DeleteFile(archive);
    Inform("処理が完了しました。");
    return true;
}

bool JoinFromMedia(const std::string& SourceFolder, const std::string& BaseName, const std::string& OutArchive,
                   const TTransferOptions& Options) {
    const Int64 V = Options.VolumeSize;
    std::string folder = IncludeTrailingPathDelimiter(SourceFolder);
    bool removable = Removable(Options, SourceFolder);
    // Here n counts from 1, as the questions do, while the files count from 000: volume(3) of
    // "House" is "House.002".
    auto volume = [&](int n) { return folder + BaseName + "." + Three(n - 1); };
    // On a removable disk the user is asked until the volume is there.
    auto waitFor = [&](int n, const std::string& question) {
        if (!removable) return true;
        for (;;) {
            if (!Ask(question)) return false;
            if (FileExists(volume(n))) return true;
            if (!Ask(std::string(cNoDisk) + "\n" + "ＦＤ分割形式ファイルが見つかりません")) return false;
        }
    };
    if (!waitFor(1, std::string("FDを挿入してください。　[*.000]") + "\n" + cReadyLine)) return false;
    std::string out;
    int32_t count = 0;
    try {
        std::string first = LoadFileBytes(volume(1));
        // The size test comes first: it keeps the comparison at offset 1 and the four-byte copy at
        // offset 11 inside the data.
        if (first.size() < size_t(cFloppyHeaderSize) || first.compare(1, 10, cFloppyMarker) != 0)
            throw EInOutError("ＦＤ分割形式ファイルではありません: " + volume(1));
        std::memcpy(&count, first.data() + 11, 4);
        if (count < 1 || count > 1000) throw EInOutError("ＦＤ分割形式ファイルが壊れています: " + volume(1));
        out.append(first, size_t(cFloppyHeaderSize), std::string::npos);
        for (int n = 2; n <= count; ++n) {
            std::string question = "FDを入れ替えてください。　(" + std::to_string(n) + "/" + std::to_string(count) +
                                   ")   [*." + Three(n - 1) + "]" + "\n" + cReadyLine;
            if (!waitFor(n, question)) return false;
            std::string part = LoadFileBytes(volume(n));
            // From the second volume on, each one before the last must hold at least V bytes, or
            // data would be missing in the middle of the archive; what exceeds V is cut off. The
            // last volume is taken at its own length.
            if (n < count) {
                if (Int64(part.size()) < V) throw EInOutError("ＦＤ分割形式ファイルが途中で終わっています: " + volume(n));
                part.resize(size_t(V));
            }
            out += part;
        }
        SaveFileBytes(OutArchive, out);
    } catch (const Exception& e) {
        Fail(e.Message());
        return false;
    }
    return true;
}

bool TransferItems(bool Read, const std::vector<std::string>& Items, const std::string& DestRoot,
                   const std::string& SourceRoot, std::vector<std::string>& DestList, const TTransferOptions& Options) {
    bool any = false;
    std::string srcRoot = IncludeTrailingPathDelimiter(SourceRoot), destRoot = IncludeTrailingPathDelimiter(DestRoot);
    for (const std::string& item : Items) {
        std::string source = StripArchiveExt(item), dest;
        // An item such as ".LZH" strips to an empty name and is passed over without a message.
        if (source.empty() || !ProjectNameProblem(source).empty()) continue;  // never a path out of the roots
        if (!FreeDestinationName(source, destRoot, DestList, Options, dest)) continue;
        bool ok = false;
        try {
            ok = Read ? ReadItem(item, source, dest, srcRoot, destRoot, Options)
                      : WriteItem(source, dest, srcRoot, destRoot, Options);
        } catch (const Exception& e) {
            Fail(e.Message());
            ok = false;
        }
        if (!ok) continue;
        // Added at once, so a later item of the same call finds the name used: "House" followed by
        // "House.LZH" asks for another name the second time.
        DestList.push_back(dest);
        any = true;
    }
    return any;
}
