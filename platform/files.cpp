/*
 * Serves file and folder operations on CP932 paths, which are turned into UTF-8 for the system
 * call and back for names found on disk. Copying is layered: CopyRegularFile fills a temporary
 * file and renames it into place, CopyTree walks folders with it, and ReplaceTreeByVerifiedCopy
 * copies to a sibling name, compares both trees and then swaps. Lookups such as FileExists follow
 * links, while moves and deletions act on the link itself. Failures are mostly false returns; a
 * copy's reason waits in tCopyFailure, one text per thread, until TakeCopyFailure empties it, and
 * some refusals throw EInOutError.
 */
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include "platform/cp932.h"
#include "platform/mbcs.h"
#include "platform/streams.h"

namespace fs = std::filesystem;

std::string PathToUtf8(std::string_view cp932Path) { return Cp932ToUtf8(cp932Path); }
std::string PathFromUtf8(std::string_view utf8Path) { return Utf8ToCp932(utf8Path); }

namespace {

fs::path U(std::string_view cp932Path) { return fs::path(PathToUtf8(cp932Path)); }

// Follows links, so a link is judged by what it leads to and one whose target is gone counts as
// missing.
bool StatPath(const std::string& utf8, struct stat& st) { return ::stat(utf8.c_str(), &st) == 0; }

// Packs local time into the DOS form: years since 1980 from bit 25, month from 21, day from 16,
// hour from 11, minute from 5, and seconds halved. 14:30:10 gives 14<<11 | 30<<5 | 5 = 0x73C5. Odd
// seconds are lost, and a time before 1980 gives 0.
Integer DosTime(time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    if (tm.tm_year < 80) return 0;
    uint32_t v = static_cast<uint32_t>(tm.tm_year - 80) << 25 | static_cast<uint32_t>(tm.tm_mon + 1) << 21 |
                 static_cast<uint32_t>(tm.tm_mday) << 16 | static_cast<uint32_t>(tm.tm_hour) << 11 |
                 static_cast<uint32_t>(tm.tm_min) << 5 | static_cast<uint32_t>(tm.tm_sec / 2);
    return static_cast<Integer>(v);
}

// rename() that never replaces an existing target.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    // The kernel tests for the target and renames in one step, so a target made in between is not
    // overwritten. errno stays set for the caller: MoveFile looks for EXDEV in it.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

// Copies one regular file through a temporary file beside the target, with
// the source's permissions and modification time.
// Why the last failed copy of this thread failed (TakeCopyFailure).
thread_local std::string tCopyFailure;

void NoteCopyWriteFailure(const std::string& Utf8Target, int Err) {
    tCopyFailure = FileWriteFailureText(Utf8ToCp932(Utf8Target), Err);
}

// The target name is touched only by the last rename, so a failed copy leaves an older target as
// it was. The temporary file lies in the target's own folder, which keeps that rename inside one
// file system.
bool CopyRegularFile(const std::string& src, const std::string& dst, bool failIfExists) {
    int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        tCopyFailure = "ファイル " + Utf8ToCp932(src) + " を読み込めません（" + std::strerror(errno) + "）";
        return false;
    }
    struct stat st {};
    // Asked of the open descriptor, not the path, so kind, mode and times belong to the very file
    // being read.
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return false;
    }
    struct stat tst {};
    if (::stat(dst.c_str(), &tst) == 0) {
        // Equal device and inode numbers mean that both names lead to one file, through a link or
        // a second name; copying a file onto itself is refused.
        if (failIfExists || S_ISDIR(tst.st_mode) || (tst.st_dev == st.st_dev && tst.st_ino == st.st_ino)) {
            NoteCopyWriteFailure(dst, S_ISDIR(tst.st_mode) ? EISDIR : EEXIST);
            ::close(in);
            return false;
        }
    }
    fs::path target(dst);
    std::string dir = target.parent_path().string();
    // "dir/plan.txt" gives "dir/.plan.txt.copy-XXXXXX", and mkostemp puts unique characters in
    // place of the X's. The name is 13 bytes longer than the target's, which counts against the
    // file system's name limit.
    std::string tmpl = (dir.empty() ? std::string(".") : dir) + "/." + target.filename().string() + ".copy-XXXXXX";
    int out = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (out < 0) {
        NoteCopyWriteFailure(dst, errno);
        ::close(in);
        return false;
    }
    bool ok = true;
    int err = 0;
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(in, buf, sizeof buf);
        // A signal can interrupt a read before any byte arrives; that is no failure, so the read
        // is repeated. The write below does the same.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        // write may take fewer bytes than it is given, so the loop goes on from done until the
        // whole block is out.
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                err = w < 0 ? errno : 0;
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok) break;
    }
    ::close(in);
    ::fchmod(out, st.st_mode & 07777);
    // Set after the last write, because each write moves the modification time.
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    // Keeps the outcome of the data loop while ok goes on to cover the closing steps. A failed
    // read leaves written false and err 0, which picks the source's message below.
    const bool written = ok;
    if (ok && ::futimens(out, times) != 0) err = errno, ok = false;
    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file.
    if (ok && ::fsync(out) != 0) err = errno, ok = false;
    // The descriptor is closed on failure too. close can report a late write error, which counts
    // only when nothing failed before it.
    if (::close(out) != 0 && ok) err = errno, ok = false;
    // With failIfExists the target is tested again inside the rename, since it may have appeared
    // after the stat above.
    if (ok && !(failIfExists ? RenameNoReplace(tmpl, dst) : ::rename(tmpl.c_str(), dst.c_str()) == 0))
        err = errno, ok = false;
    if (!ok) {
        // A read that failed says so; anything else is the target's write.
        if (written || err != 0) NoteCopyWriteFailure(dst, err);
        else tCopyFailure = "ファイル " + Utf8ToCp932(src) + " を読み込めません";
        ::unlink(tmpl.c_str());
    }
    return ok;
}

// A whole folder tree copied to a target that does not exist yet; used by
// moves across file systems. Links are copied as links.
bool CopyTreeExact(const fs::path& src, const fs::path& dst) {
    std::error_code ec;
    // create_directory gives false for a folder that is already there, so two trees are never
    // merged. A failure further on leaves a partial tree behind, which MoveFile removes.
    if (!fs::create_directory(dst, ec) || ec) return false;
    for (const fs::directory_entry& e : fs::directory_iterator(src, ec)) {
        fs::path to = dst / e.path().filename();
        // Looks at the entry itself, so a link to a folder is not walked as a folder.
        fs::file_status s = e.symlink_status(ec);
        if (ec) return false;
        if (fs::is_symlink(s)) {
            fs::copy_symlink(e.path(), to, ec);
            if (ec) return false;
        } else if (fs::is_directory(s)) {
            if (!CopyTreeExact(e.path(), to)) return false;
        } else if (fs::is_regular_file(s)) {
            if (!CopyRegularFile(e.path().string(), to.string(), true)) return false;
        } else {
            return false;  // devices, sockets: not ours to move
        }
    }
    // A source folder that cannot be opened gives a loop without entries; without this test it
    // would pass for an empty one.
    if (ec) return false;
    struct stat st {};
    // Done after the entries are in, since adding them changes the folder's time and a read-only
    // mode would refuse them. The results are not checked: the contents count, not the folder's
    // times.
    if (::stat(src.c_str(), &st) == 0) {
        struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, dst.c_str(), times, 0);
        ::chmod(dst.c_str(), st.st_mode & 07777);
    }
    return true;
}

// Same names, kinds and file sizes on both sides.
bool SameTree(const fs::path& a, const fs::path& b) {
    // Looks up each entry of a in b, then counts b's entries, because extra ones there would go
    // unseen: five entries in a, all found in b, still differ from six in b. File contents are not
    // read.
    std::error_code ec;
    size_t count = 0;
    for (auto it = fs::recursive_directory_iterator(a, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        ++count;
        fs::path rel = fs::relative(it->path(), a, ec);
        fs::path other = b / rel;
        fs::file_status sa = it->symlink_status(ec), sb = fs::symlink_status(other, ec);
        if (ec || sa.type() != sb.type()) return false;
        if (fs::is_regular_file(sa) && fs::file_size(it->path(), ec) != fs::file_size(other, ec)) return false;
    }
    if (ec) return false;
    size_t countB = 0;
    for (auto it = fs::recursive_directory_iterator(b, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        ++countB;
    return !ec && count == countB;
}

bool CharEqualNoCase(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) == 0; }

// Compares from ni and mi on by whole CP932 characters, so a trail byte is never taken for '*' or
// '?', and '?' stands for one character of either width. Letters compare through AnsiCompareText.
bool Match(std::string_view name, size_t ni, std::string_view mask, size_t mi) {
    while (mi < mask.size()) {
        char m = mask[mi];
        size_t mw = Cp932CharSize(mask, mi);
        if (mw == 1 && m == '*') {
            ++mi;
            if (mi == mask.size()) return true;
            // Tries the rest of the mask at each character from here on: "*.txt" on "plan.txt"
            // succeeds at k = 4. The end of the name is tried too, so "a**" still matches "a".
            for (size_t k = ni; k <= name.size(); k += (k < name.size() ? Cp932CharSize(name, k) : 1))
                if (Match(name, k, mask, mi)) return true;
            return false;
        }
        if (ni >= name.size()) return false;
        size_t nw = Cp932CharSize(name, ni);
        if (!(mw == 1 && m == '?') && !CharEqualNoCase(name.substr(ni, nw), mask.substr(mi, mw))) return false;
        ni += nw;
        mi += mw;
    }
    return ni == name.size();
}

std::vector<TSearchRec> List(std::string_view folder, std::string_view mask, Integer attr) {
    std::vector<TSearchRec> out;
    fs::path dir = folder.empty() ? fs::path(".") : U(folder);
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return out;
    // These four kinds are left out unless attr asks for them. Other attributes, such as
    // read-only, never keep an entry out. With attr 0 ordinary files are listed, without folders
    // and dot-names.
    const Integer exclude = ~attr & (faHidden | faSysFile | faVolumeID | faDirectory);
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string utf8 = it->path().filename().string();
        std::string name = PathFromUtf8(utf8);
        if (!MatchesMask(name, mask)) continue;
        struct stat st {};
        // lstat steps in for a link whose target is gone. Such a link is still listed, and being
        // neither folder nor regular file it gets faSysFile.
        if (::stat(it->path().c_str(), &st) != 0 && ::lstat(it->path().c_str(), &st) != 0) continue;
        Integer a = 0;
        if (S_ISDIR(st.st_mode))
            a |= faDirectory;
        else if (S_ISREG(st.st_mode))
            a |= faArchive;
        else
            a |= faSysFile;
        if (!name.empty() && name[0] == '.') a |= faHidden;
        // Goes by the owner's write bit, not by whether this process may write.
        if (!(st.st_mode & S_IWUSR)) a |= faReadOnly;
        struct stat lst {};
        // Added to the kind of the link's target, so a link to a folder carries both faDirectory
        // and faSymLink.
        if (::lstat(it->path().c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) a |= faSymLink;
        if (a & exclude) continue;
        TSearchRec r;
        r.Name = name;
        r.Size = S_ISREG(st.st_mode) ? static_cast<Int64>(st.st_size) : 0;
        r.Attr = a;
        r.Time = DosTime(st.st_mtime);
        r.TimeStamp = UnixToDateTime(static_cast<Int64>(st.st_mtime));
        out.push_back(std::move(r));
    }
    // The system gives entries in no fixed order; sorting by name bytes makes listings repeatable,
    // and TreesEqual needs the same order on both sides.
    std::sort(out.begin(), out.end(), [](const TSearchRec& a, const TSearchRec& b) { return a.Name < b.Name; });
    return out;
}

// Copies field by field so that rec keeps its own fPending and fNext, which hold the running
// search.
void FillFrom(TSearchRec& rec, const TSearchRec& e) {
    rec.Name = e.Name;
    rec.Size = e.Size;
    rec.Attr = e.Attr;
    rec.Time = e.Time;
    rec.TimeStamp = e.TimeStamp;
}

// Whole turns false when a file of any level was not copied.
bool CopyTree(const fs::path& src, const fs::path& dst, std::set<std::pair<dev_t, ino_t>>& ancestors,
              const std::pair<dev_t, ino_t>& destId, std::string_view srcCp932, std::string_view dstCp932,
              bool& whole) {
    // An existing folder is filled, not refused: same-named files in it are replaced and others
    // stay.
    if (!DirectoryExists(dstCp932) && !CreateDir(dstCp932))
        throw EInOutError("フォルダ " + std::string(dstCp932) + " を作成できません");
    std::vector<TSearchRec> entries = ListFolder(srcCp932, "*.*", faAnyFile);
    bool allFiles = true;
    for (const TSearchRec& e : entries) {
        std::string from = IncludeTrailingPathDelimiter(srcCp932) + e.Name;
        std::string to = IncludeTrailingPathDelimiter(dstCp932) + e.Name;
        if (e.Attr & faDirectory) {
            // Folders whose names start with a dot are not copied, while files with such names
            // are. TreeEntries must skip the same folders, or a copy would never compare equal.
            if (e.Name[0] == '.') continue;
            struct stat st {};
            if (::stat(PathToUtf8(from).c_str(), &st) != 0) continue;
            std::pair<dev_t, ino_t> id{st.st_dev, st.st_ino};
            // A link back into the tree, or the target inside the source.
            if (ancestors.count(id) || id == destId) continue;
            // Holds just the folders on the way down; the erase below takes this one out again. A
            // link back up is therefore cut, while two links side by side to one folder are both
            // copied.
            ancestors.insert(id);
            CopyTree(src / e.Name, dst / e.Name, ancestors, destId, from, to, whole);
            ancestors.erase(id);
        } else if (allFiles) {
            // After the first file that fails, the folder's other files are not tried, but its
            // subfolders still are.
            allFiles = CopyFile(from, to, false);
        }
    }
    if (!allFiles) whole = false;
    // The result speaks for this folder's own files; failures further down reach the caller
    // through whole alone.
    return allFiles;
}

}  // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
    // As on Windows, "*.*" also takes names without a dot, for which Match would demand one.
    if (mask == "*.*" || mask == "*") return true;
    return Match(name, 0, mask, 0);
}

bool FileExists(std::string_view fileName) {
    struct stat st {};
    // True for whatever is not a folder, devices included.
    return !fileName.empty() && StatPath(PathToUtf8(fileName), st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(std::string_view dir) {
    struct stat st {};
    return !dir.empty() && StatPath(PathToUtf8(dir), st) && S_ISDIR(st.st_mode);
}

bool CreateDir(std::string_view dir) {
    // Makes the last level only, so the parent must exist. An existing folder gives false, and
    // errno tells why for callers that build a message.
    return !dir.empty() && ::mkdir(PathToUtf8(ExcludeTrailingPathDelimiter(dir)).c_str(), 0777) == 0;
}

bool ForceDirectories(std::string_view dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    fs::create_directories(U(ExcludeTrailingPathDelimiter(dir)), ec);
    // create_directories reports false for a folder that was already there, so the outcome is
    // judged by looking.
    const bool made = DirectoryExists(dir);
    // Why it failed, for the caller's message.
    if (!made && ec) errno = ec.value();
    return made;
}

bool RemoveDir(std::string_view dir) {
    // rmdir takes an empty folder only. ReplaceTreeByVerifiedCopy leans on this: a holder that
    // still contains the old tree stays.
    return !dir.empty() && ::rmdir(PathToUtf8(ExcludeTrailingPathDelimiter(dir)).c_str()) == 0;
}

bool DeleteFile(std::string_view fileName) {
    struct stat st {};
    std::string p = PathToUtf8(fileName);
    // lstat sees the link itself, so a link is removed even when it leads to a folder or to
    // nothing.
    if (fileName.empty() || ::lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(p.c_str()) == 0;
}

bool RenameFile(std::string_view oldName, std::string_view newName) {
    if (oldName.empty() || newName.empty()) return false;
    // Neither replaces a target nor crosses file systems; MoveFile does the latter.
    return RenameNoReplace(PathToUtf8(oldName), PathToUtf8(newName));
}

std::string GetCurrentDir() {
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    return ec ? std::string() : PathFromUtf8(p.string());
}

bool SetCurrentDir(std::string_view dir) { return !dir.empty() && ::chdir(PathToUtf8(dir).c_str()) == 0; }

// Reading empties the text, so a later failure is not explained by an old reason. It has to be
// read on the thread that made the copy.
std::string TakeCopyFailure() { return std::exchange(tCopyFailure, std::string()); }

bool CopyFile(std::string_view source, std::string_view target, bool failIfExists) {
    if (source.empty() || target.empty()) return false;
    return CopyRegularFile(PathToUtf8(source), PathToUtf8(target), failIfExists);
}

bool MoveFile(std::string_view source, std::string_view target) {
    if (source.empty() || target.empty()) return false;
    std::string src = PathToUtf8(ExcludeTrailingPathDelimiter(source));
    std::string dst = PathToUtf8(ExcludeTrailingPathDelimiter(target));
    struct stat st {}, tst {};
    if (::lstat(src.c_str(), &st) != 0) return false;
    // Any holder of the target name stops the move, a link that leads nowhere included.
    if (::lstat(dst.c_str(), &tst) == 0) return false;
    if (S_ISDIR(st.st_mode)) {
        // Leave the folder first when we stand in it.
        std::error_code ec;
        // Otherwise the copying branch below could delete the folder the process stands in.
        if (fs::equivalent(fs::current_path(ec), fs::path(src), ec)) ::chdir(PathToUtf8(ProgramFolder()).c_str());
    }
    if (RenameNoReplace(src, dst)) return true;
    // Only a target on another file system is worth copying to; every other error is final. errno
    // must be read before another call changes it.
    if (errno != EXDEV) return false;
    // Another file system: copy, check, and only then remove the source.
    if (S_ISREG(st.st_mode)) {
        if (!CopyRegularFile(src, dst, true)) return false;
        if (FileSizeOf(target) != static_cast<Int64>(st.st_size)) {
            ::unlink(dst.c_str());
            return false;
        }
        // When the source cannot be removed the answer is false, yet the finished copy stays, so
        // both files exist.
        return ::unlink(src.c_str()) == 0;
    }
    if (!S_ISDIR(st.st_mode)) return false;
    std::error_code ec;
    // Either check failing takes the copy away again and leaves the source untouched.
    if (!CopyTreeExact(src, dst) || !SameTree(src, dst)) {
        fs::remove_all(dst, ec);
        return false;
    }
    fs::remove_all(src, ec);
    // False here means that the copy is complete but the source was not fully removed.
    return !ec;
}

Integer FileAge(std::string_view fileName) {
    struct stat st {};
    // -1 means no such file, which differs from the 0 that DosTime gives for a time before 1980.
    if (fileName.empty() || !StatPath(PathToUtf8(fileName), st) || S_ISDIR(st.st_mode)) return -1;
    return DosTime(st.st_mtime);
}

bool FileAge(std::string_view fileName, TDateTime& age) {
    struct stat st {};
    if (fileName.empty() || !StatPath(PathToUtf8(fileName), st) || S_ISDIR(st.st_mode)) return false;
    // Adds whole milliseconds as a part of a day of 86,400,000: 1,999,999 ns count as 1 ms, and
    // 500 ms add 500 / 86,400,000.
    age = UnixToDateTime(static_cast<Int64>(st.st_mtime)) +
          static_cast<double>(st.st_mtim.tv_nsec / 1000000) / 86400000.0;
    return true;
}

bool FileSetDate(std::string_view fileName, TDateTime age) {
    Int64 secs = DateTimeToUnix(age);
    struct timespec times[2];
    times[0].tv_sec = 0;
    // Leaves the access time as it is; only the modification time is set, in whole seconds.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(secs);
    times[1].tv_nsec = 0;
    return !fileName.empty() && ::utimensat(AT_FDCWD, PathToUtf8(fileName).c_str(), times, 0) == 0;
}

Int64 FileSizeOf(std::string_view fileName) {
    struct stat st {};
    if (fileName.empty() || !StatPath(PathToUtf8(fileName), st) || S_ISDIR(st.st_mode)) return -1;
    return static_cast<Int64>(st.st_size);
}

int FindFirst(std::string_view pattern, Integer attr, TSearchRec& rec) {
    // Frees the list of an earlier search in the same rec, which must therefore be a fresh record
    // or one used before.
    FindClose(rec);
    std::string folder = ExtractFilePath(pattern);
    std::string mask = ExtractFileName(pattern);
    if (mask.empty()) mask = "*";
    // The folder is read in full now, so files made or deleted during the search do not change
    // what FindNext gives. The list stays allocated until FindClose.
    rec.fPending = new std::vector<TSearchRec>(List(folder, mask, attr));
    rec.fNext = 0;
    return FindNext(rec);
}

int FindNext(TSearchRec& rec) {
    // At the end rec keeps the last entry's values, so callers must go by the result.
    if (!rec.fPending || rec.fNext >= rec.fPending->size()) return ENOENT;
    FillFrom(rec, (*rec.fPending)[rec.fNext++]);
    return 0;
}

void FindClose(TSearchRec& rec) {
    delete rec.fPending;
    // The cleared pointer lets FindClose run twice and makes a later FindNext answer ENOENT.
    rec.fPending = nullptr;
    rec.fNext = 0;
}

std::vector<TSearchRec> ListFolder(std::string_view folder, std::string_view namePattern, Integer attr) {
    return List(folder, namePattern, attr);
}

namespace {

bool CopyFolderTreeTracked(std::string_view source, std::string_view dest, bool& whole) {
    std::set<std::pair<dev_t, ino_t>> ancestors;
    struct stat st {};
    // The source itself counts as an ancestor, so a link inside it that leads back to it is not
    // followed.
    if (::stat(PathToUtf8(source).c_str(), &st) == 0) ancestors.insert({st.st_dev, st.st_ino});
    if (!DirectoryExists(dest) && !CreateDir(dest))
        throw EInOutError("フォルダ " + std::string(dest) + " を作成できません（" + WriteFailureReason(errno) + "）");
    std::pair<dev_t, ino_t> destId{0, 0};
    // Taken after dest is made, since a folder has no inode before that. CopyTree uses it to avoid
    // copying the target into itself.
    if (::stat(PathToUtf8(dest).c_str(), &st) == 0) destId = {st.st_dev, st.st_ino};
    return CopyTree(U(source), U(dest), ancestors, destId, ExcludeTrailingPathDelimiter(source),
                    ExcludeTrailingPathDelimiter(dest), whole);
}

}  // namespace

bool CopyFolderTree(std::string_view source, std::string_view dest) {
    bool whole = true;
    // Answers for the files directly in source; failures in subfolders do not show.
    // CopyWholeFolderTree answers for every level.
    return CopyFolderTreeTracked(source, dest, whole);
}

bool CopyWholeFolderTree(std::string_view source, std::string_view dest) {
    bool whole = true;
    CopyFolderTreeTracked(source, dest, whole);
    return whole;
}

namespace {

// Compares block by block. Bytes that b holds past a's end go unseen, so TreesEqual compares the
// sizes first.
bool SameFileBytes(const std::string& a8, const std::string& b8) {
    int fa = ::open(a8.c_str(), O_RDONLY | O_CLOEXEC);
    if (fa < 0) return false;
    int fb = ::open(b8.c_str(), O_RDONLY | O_CLOEXEC);
    if (fb < 0) {
        ::close(fa);
        return false;
    }
    bool same = true;
    std::vector<char> ba(1 << 16), bb(1 << 16);
    for (;;) {
        ssize_t na = ::read(fa, ba.data(), ba.size());
        if (na < 0) {
            same = false;
            break;
        }
        // Read the same count from b; a short read there means b differs.
        ssize_t nb = 0;
        while (nb < na) {
            ssize_t r = ::read(fb, bb.data() + nb, static_cast<size_t>(na - nb));
            if (r <= 0) break;
            nb += r;
        }
        if (nb != na || std::memcmp(ba.data(), bb.data(), static_cast<size_t>(na)) != 0) {
            same = false;
            break;
        }
        if (na == 0) break;
    }
    ::close(fa);
    ::close(fb);
    return same;
}

using TFolderIds = std::set<std::pair<dev_t, ino_t>>;

// Device and inode name the folder whatever path leads to it, so a link and its target get the
// same identity.
bool FolderId(const std::string& cp932, std::pair<dev_t, ino_t>& id) {
    struct stat st {};
    if (::stat(PathToUtf8(cp932).c_str(), &st) != 0) return false;
    id = {st.st_dev, st.st_ino};
    return true;
}

// The entries a copy carries: every file, and folders other than dot-folders
// and links back into the tree.
std::vector<TSearchRec> TreeEntries(const std::string& folder, const TFolderIds& ancestors) {
    std::vector<TSearchRec> out;
    for (TSearchRec& r : ListFolder(folder, "*", faAnyFile | faDirectory | faHidden)) {
        if (r.Attr & faDirectory) {
            if (r.Name[0] == '.') continue;
            std::pair<dev_t, ino_t> id;
            if (!FolderId(folder + "/" + r.Name, id) || ancestors.count(id)) continue;
        }
        out.push_back(std::move(r));
    }
    std::sort(out.begin(), out.end(), [](const TSearchRec& x, const TSearchRec& y) { return x.Name < y.Name; });
    return out;
}

// Walks both sorted lists in step: {x, y} against {x, z} has equal counts and fails at the second
// name. Each side has its own set of folders on the way down, which cuts link loops as in
// CopyTree. Times and permissions are not compared.
bool TreesEqual(const std::string& a, const std::string& b, TFolderIds& upA, TFolderIds& upB) {
    std::pair<dev_t, ino_t> ia, ib;
    if (!FolderId(a, ia) || !FolderId(b, ib)) return false;
    upA.insert(ia);
    upB.insert(ib);
    std::vector<TSearchRec> ea = TreeEntries(a, upA), eb = TreeEntries(b, upB);
    bool same = ea.size() == eb.size();
    for (size_t i = 0; same && i < ea.size(); ++i) {
        const bool dir = (ea[i].Attr & faDirectory) != 0;
        if (ea[i].Name != eb[i].Name || dir != ((eb[i].Attr & faDirectory) != 0)) {
            same = false;
            break;
        }
        std::string pa = a + "/" + ea[i].Name, pb = b + "/" + eb[i].Name;
        if (dir)
            same = TreesEqual(pa, pb, upA, upB);
        else
            same = ea[i].Size == eb[i].Size && SameFileBytes(PathToUtf8(pa), PathToUtf8(pb));
    }
    upA.erase(ia);
    upB.erase(ib);
    return same;
}

bool Exists(const std::string& cp932) {
    struct stat st {};
    // Looks at the name itself, so a link that leads nowhere still counts as holding it.
    return ::lstat(PathToUtf8(cp932).c_str(), &st) == 0;
}

// A sibling name nothing holds yet: the path, a four-byte tag and a number
// below 1000.
static_assert(std::string_view("~new999").size() == cVerifiedCopyNameExtraBytes);
constexpr const char* kCopyTag = "~new";
constexpr const char* kOldTag = "~old";
std::string FreeSibling(const std::string& path, const char* tag) {
    // For "plan" and "~new" it tries "plan~new0" up to "plan~new999" and gives an empty string
    // when all are taken. The name is found free, not reserved.
    for (int n = 0; n < 1000; ++n) {
        std::string p = path + tag + std::to_string(n);
        if (!Exists(p)) return p;
    }
    return {};
}

// Absolute, normalised, links in the folders above resolved.
fs::path Resolved(const std::string& cp932) {
    std::error_code ec;
    // The last name stays as it is, so a target that is itself a link is judged as the link: with
    // /a/link leading to /c, "/a/link/b" gives "/c/b". An empty path means failure.
    fs::path p = fs::absolute(U(cp932), ec).lexically_normal();
    if (ec) return {};
    fs::path parent = fs::weakly_canonical(p.parent_path(), ec);
    if (ec) return {};
    return parent / p.filename();
}

// The two names swapped in one rename; false (nothing moved) where the
// file system cannot.
bool ExchangePaths(const std::string& a, const std::string& b) {
    // The old tree goes aside: leave it first when we stand in it.
    std::error_code ec;
    if (fs::equivalent(fs::current_path(ec), U(b), ec)) ::chdir(PathToUtf8(ProgramFolder()).c_str());
    return ::renameat2(AT_FDCWD, PathToUtf8(a).c_str(), AT_FDCWD, PathToUtf8(b).c_str(), RENAME_EXCHANGE) == 0;
}

bool Within(const fs::path& inner, const fs::path& outer) {
    // Compares whole components, so "/data/ab" is not within "/data/a". Equal paths count as
    // within.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i)
        if (i == inner.end() || *i != *o) return false;
    return true;
}

void RemoveOurs(const std::string& path, const std::string& parent) {
    // A refused deletion is swallowed, so that clean-up cannot replace the result, or the failure,
    // already reached.
    try {
        DeletePermanently(path, parent);
    } catch (const EInOutError&) {
    }
}

}  // namespace

bool FolderTreesEqual(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty() || !DirectoryExists(a) || !DirectoryExists(b)) return false;
    TFolderIds upA, upB;
    return TreesEqual(ExcludeTrailingPathDelimiter(a), ExcludeTrailingPathDelimiter(b), upA, upB);
}

bool IsVerifiedCopyAsideName(std::string_view Name) {
    // The tag and 1 to 3 digits at the end.
    size_t digits = 0;
    // Counts from the end of the name: 0 is the last character.
    auto digitAt = [&Name](size_t FromEnd) {
        return std::isdigit(static_cast<unsigned char>(Name[Name.size() - 1 - FromEnd])) != 0;
    };
    while (digits < Name.size() && digits < 4 && digitAt(digits)) ++digits;
    // "plan~new12" has two digits and "~new" before them, so it passes. "plan~new1234" stops at
    // four digits and fails, since FreeSibling never goes past 999.
    if (digits == 0 || digits > 3 || Name.size() < digits + 4) return false;
    const std::string_view tag = Name.substr(Name.size() - digits - 4, 4);
    return tag == kCopyTag || tag == kOldTag;
}

// Set by tests only (files_testing.h).
extern void (*gTreeSwapStepHook)(int Step);
// Step 1 comes once the copy is verified, 2 once the old tree has left the target name, and 3, on
// the exchange path only, once it lies in its holder.
void (*gTreeSwapStepHook)(int Step) = nullptr;

// Leaves the target alone until a full copy beside it has been compared with the source. True
// means the new tree is in place, even when the old one could not be cleared away.
bool ReplaceTreeByVerifiedCopy(std::string_view source, std::string_view target, TOldCopy old) {
    const std::string src = ExcludeTrailingPathDelimiter(source), dst = ExcludeTrailingPathDelimiter(target);
    if (src.empty() || dst.empty() || !DirectoryExists(src)) return false;
    const fs::path rs = Resolved(src), rt = Resolved(dst);
    if (rs.empty() || rt.empty() || !rt.has_filename() || rt == rt.root_path() || rt.filename() == "..") return false;
    // Neither folder may hold the other, nor may they be the same: the copy would land in its own
    // source, or the swap would carry the source away.
    if (Within(rt, rs) || Within(rs, rt)) return false;
    const std::string parent = ExtractFileDir(dst);
    // Why a step failed, for the caller's message (TakeCopyFailure).
    auto fail = [](const std::string& What, int Err) {
        tCopyFailure = What + (Err ? "（" + WriteFailureReason(Err) + "）" : std::string());
        return false;
    };
    if (parent.empty()) return false;
    if (!ForceDirectories(parent)) return fail("フォルダ " + parent + " を作成できません", errno);

    const std::string fresh = FreeSibling(dst, kCopyTag);
    if (fresh.empty()) return fail("フォルダ " + dst + " の写しを置く名前がありません", 0);
    bool ok = false;
    try {
        // CopyFolderTree speaks for the top level's files only; the comparison finds what is
        // missing or different further down.
        ok = CopyFolderTree(src, fresh) && FolderTreesEqual(src, fresh);
    } catch (const EInOutError& E) {
        tCopyFailure = E.Message();
        ok = false;
    }
    if (!ok) {
        if (tCopyFailure.empty()) tCopyFailure = "フォルダ " + fresh + " の写しが " + src + " と一致しません";
        RemoveOurs(fresh, parent);
        return false;
    }
    if (gTreeSwapStepHook) gTreeSwapStepHook(1);
    // A tree we may not write into is one we could not clear away once
    // swapped out: it stays where it is, as the move aside below refuses it.
    if (DirectoryExists(dst) && ::faccessat(AT_FDCWD, PathToUtf8(dst).c_str(), W_OK, AT_EACCESS) != 0) {
        // Kept before RemoveOurs, whose own system calls would overwrite errno. The failures below
        // do the same.
        const int err = errno;
        RemoveOurs(fresh, parent);
        return fail("フォルダ " + dst + " を脇へ移せません", err);
    }
    // One rename swaps the copy in and the old tree out: a stop on either
    // side of it leaves the target whole, old or new.
    if (Exists(dst) && ExchangePaths(fresh, dst)) {
        // From here on fresh names the old tree, because the two names were exchanged; removing
        // fresh no longer touches the new copy.
        if (gTreeSwapStepHook) gTreeSwapStepHook(2);
        if (old == TOldCopy::Delete) {
            RemoveOurs(fresh, parent);
            return true;
        }
        // The old one goes to the trash under its own name, from a holder
        // folder; a trash that refuses leaves it there, never lost.
        const std::string holder = FreeSibling(dst, kOldTag);
        // "plan" waits as "plan~old0/plan", so the trash shows it under its own name.
        const std::string aside = holder + "/" + ExtractFileName(dst);
        // The new tree is already in place, so this still succeeds; the old one stays beside it
        // under its "~new" name.
        if (holder.empty() || !CreateDir(holder)) return true;
        if (!MoveFile(fresh, aside)) {
            RemoveDir(holder);
            return true;
        }
        if (gTreeSwapStepHook) gTreeSwapStepHook(3);
        if (MoveToTrash(aside)) RemoveOurs(holder, parent);
        return true;
    }
    // A file system that cannot swap two names in one step: the old one
    // waits under its own name in a holder folder while the copy moves in.
    std::string holder, aside;
    // Also reached when the target does not exist yet: holder then stays empty and the copy simply
    // moves in.
    if (Exists(dst)) {
        holder = FreeSibling(dst, kOldTag);
        aside = holder + "/" + ExtractFileName(dst);
        if (holder.empty() || !CreateDir(holder) || !MoveFile(dst, aside)) {
            const int err = errno;
            if (!holder.empty()) RemoveDir(holder);
            RemoveOurs(fresh, parent);
            return fail("フォルダ " + dst + " を脇へ移せません", err);
        }
        if (gTreeSwapStepHook) gTreeSwapStepHook(2);
    }
    if (!MoveFile(fresh, dst)) {
        const int err = errno;
        // The holder is removed only after the old tree is back. If that move fails too, the tree
        // stays in the holder.
        if (!holder.empty() && MoveFile(aside, dst)) RemoveDir(holder);  // the old one back in its place
        RemoveOurs(fresh, parent);
        return fail("フォルダ " + fresh + " を " + dst + " に移せません", err);
    }
    if (!holder.empty()) {
        // A trash that refuses leaves the old copy in its holder, never lost.
        if (old == TOldCopy::Delete || MoveToTrash(aside)) RemoveOurs(holder, parent);
    }
    return true;
}

bool MoveToTrash(std::string_view path) {
    if (path.empty()) return false;
    QString p = QString::fromStdString(PathToUtf8(ExcludeTrailingPathDelimiter(path)));
    // exists follows links and says no for one that leads nowhere; the second test lets such a
    // link be trashed as well.
    if (!QFile::exists(p) && !QFileInfo(p).isSymLink()) return false;
    return QFile::moveToTrash(p);
}

// Removes path only when it lies strictly below within, and throws for every other place. True
// means that nothing is left there, also when nothing was there to begin with; false means that
// the removal was incomplete.
bool DeletePermanently(std::string_view path, std::string_view within) {
    auto refuse = [&]() -> bool { throw EInOutError("削除できない場所です: " + std::string(path)); };
    std::string p8 = PathToUtf8(path), w8 = PathToUtf8(within);
    while (p8.size() > 1 && p8.back() == '/') p8.pop_back();
    while (w8.size() > 1 && w8.back() == '/') w8.pop_back();
    if (p8.empty() || w8.empty()) return refuse();
    std::error_code ec;
    // Folds "." and ".." away first, so that "root/../other" cannot pass as lying below root.
    fs::path target = fs::absolute(fs::path(p8), ec).lexically_normal();
    if (ec || !target.has_filename() || target == target.root_path()) return refuse();
    // Resolve links in the folders above, never in the last name itself.
    fs::path parent = fs::weakly_canonical(target.parent_path(), ec);
    if (ec) return refuse();
    target = parent / target.filename();
    if (target.filename() == "." || target.filename() == "..") return refuse();
    // The root is resolved in full, as the folders above the target were, so both paths compare by
    // their real places.
    fs::path root = fs::weakly_canonical(fs::absolute(fs::path(w8), ec), ec);
    if (ec || root == root.root_path()) return refuse();
    auto t = target.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++t) {
        if (r->empty()) continue;  // a trailing separator
        // Compared component by component: with "/tmp/a" as root, "/tmp/ab" is refused although
        // the text begins the same.
        if (t == target.end() || *t != *r) return refuse();
    }
    if (t == target.end()) return refuse();  // the root itself
    fs::file_status s = fs::symlink_status(target, ec);
    if (!fs::exists(s) && !fs::is_symlink(s)) return true;
    fs::remove_all(target, ec);
    // Judged by looking again, not by ec; a link left behind counts as not removed.
    return !fs::exists(fs::symlink_status(target, ec)) && !fs::is_symlink(fs::symlink_status(target, ec));
}

bool FileResolvesWithin(std::string_view fileName, std::string_view folder) {
    if (fileName.empty() || folder.empty()) return false;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::absolute(U(folder), ec), ec);
    if (ec || !fs::is_directory(root, ec)) return false;
    // Unlike in DeletePermanently the last name is resolved too, so a link inside the folder that
    // leads out of it does not count as within. The file need not exist.
    const fs::path target = fs::weakly_canonical(fs::absolute(U(fileName), ec), ec);
    if (ec) return false;
    auto t = target.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++t) {
        if (r->empty()) continue;
        if (t == target.end() || *t != *r) return false;
    }
    // The folder itself is not within itself; at least one more component is needed.
    return t != target.end();
}

std::string ProgramFileName() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : PathFromUtf8(p.string());
}

std::string ProgramFolder() { return ExtractFilePath(ProgramFileName()); }

std::string SystemTempFolder() {
    const char* env = std::getenv("TMPDIR");
    std::string dir = env && *env ? env : "/tmp";
    struct stat st {};
    // A TMPDIR that is missing or names no folder falls back to /tmp, so the caller gets a usable
    // place.
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) dir = "/tmp";
    return IncludeTrailingPathDelimiter(PathFromUtf8(dir));
}

std::string CreatePrivateTempFolder(std::string_view prefix) {
    std::string tmpl = PathToUtf8(SystemTempFolder()) + PathToUtf8(prefix) + "XXXXXX";
    // mkdtemp writes a unique ending over the X's in tmpl and makes the folder with access for its
    // owner only.
    if (!::mkdtemp(tmpl.data())) throw EInOutError("一時フォルダを作成できません");
    return IncludeTrailingPathDelimiter(PathFromUtf8(tmpl));
}

namespace {

// Makes one temporary folder on first use and removes it with all its contents when the program's
// statics are destroyed. A run that never asks creates none.
class TProgramTempRoot {
public:
    const std::string& Get() {
        // Two threads asking first at the same time get the same folder. The path does not change
        // once set, so the returned reference can be read after the lock is gone.
        std::lock_guard lock(fMutex);
        if (fPath.empty()) {
            fPath = CreatePrivateTempFolder("nuperaku-");
            fUtf8 = PathToUtf8(ExcludeTrailingPathDelimiter(fPath));
        }
        return fPath;
    }
    ~TProgramTempRoot() {
        // The converters may be gone by now: use the UTF-8 form kept at creation.
        if (fUtf8.empty()) return;
        std::error_code ec;
        fs::remove_all(fs::path(fUtf8), ec);
    }

private:
    std::mutex fMutex;
    std::string fPath;
    std::string fUtf8;
};

TProgramTempRoot gProgramTempRoot;

}  // namespace

std::string ProgramTempRoot() { return gProgramTempRoot.Get(); }

// Owns its folder for the object's life. When the folder cannot be made the constructor throws,
// and no destructor runs.
TPrivateFolder::TPrivateFolder(std::string_view Prefix)
    : fPath(IncludeTrailingPathDelimiter(CreatePrivateTempFolder(Prefix))) {}

TPrivateFolder::~TPrivateFolder() {
    try {
        // The temporary folder is looked up again as the boundary, so TMPDIR must not change while
        // the object lives, or the deletion can be refused and the folder stays.
        DeletePermanently(ExcludeTrailingPathDelimiter(fPath), SystemTempFolder());
    } catch (const Exception&) {
        // Nothing to tell at teardown: the folder is private and temporary.
    }
}
