#pragma once

// Files and folders on CP932 paths (converted to UTF-8 only here). Paths use
// '/'. Boolean routines report failure through their result, as their
// callers test it, rather than raising.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sysutils.h"
#include "platform/types.h"

bool FileExists(std::string_view fileName);  // a file (not a folder)
// True when the file, every link in its path resolved, lies inside the
// folder (the folder's own links resolved too); false for a missing folder.
bool FileResolvesWithin(std::string_view fileName, std::string_view folder);
bool DirectoryExists(std::string_view dir);
// Creates one folder; its parent must exist.
bool CreateDir(std::string_view dir);
// Creates the folder and every missing parent; true when it exists after.
// When not, errno says why.
bool ForceDirectories(std::string_view dir);
// Removes an empty folder.
bool RemoveDir(std::string_view dir);
bool DeleteFile(std::string_view fileName);
// Renames a file or folder; refuses when newName exists.
bool RenameFile(std::string_view oldName, std::string_view newName);
std::string GetCurrentDir();
bool SetCurrentDir(std::string_view dir);

// Copies a file's bytes and its modification time; with failIfExists an
// existing target is left alone and the copy fails. The target is written
// beside itself first and renamed, so a failed copy leaves the old target.
bool CopyFile(std::string_view source, std::string_view target, bool failIfExists);
// Moves a file or folder; never replaces an existing target (file or
// folder). Across file systems it copies, verifies, and only then removes
// the source.
bool MoveFile(std::string_view source, std::string_view target);

// Modification time in the packed DOS date-time form that stored files and
// age comparisons use (-1 when missing) and
// as a TDateTime (false when missing).
Integer FileAge(std::string_view fileName);
bool FileAge(std::string_view fileName, TDateTime& age);
// Sets the modification time; false on failure.
bool FileSetDate(std::string_view fileName, TDateTime age);
// Size in bytes, -1 when missing.
Int64 FileSizeOf(std::string_view fileName);

// ----------------------------------------------------------------- listing

constexpr Integer faReadOnly = 0x01;
constexpr Integer faHidden = 0x02;   // names that begin with '.'
constexpr Integer faSysFile = 0x04;
constexpr Integer faVolumeID = 0x08;
constexpr Integer faDirectory = 0x10;
constexpr Integer faArchive = 0x20;
constexpr Integer faSymLink = 0x40;
constexpr Integer faAnyFile = 0x3F;

struct TSearchRec {
    std::string Name;  // CP932, without the folder
    Int64 Size = 0;
    Integer Attr = 0;
    Integer Time = 0;  // DOS form as FileAge
    TDateTime TimeStamp = 0;
    // Internal state of a running search.
    std::vector<TSearchRec>* fPending = nullptr;
    size_t fNext = 0;
};

// pattern is a folder followed by a name pattern with '*' and '?' ("*.*"
// matches every name, ASCII letters match either case). Plain files always
// match; folders only with faDirectory in attr, hidden names only with
// faHidden. "." and ".." are never listed. Entries come in name order.
// Returns 0 when an entry was found, else an error number; FindClose frees
// the search state (also after a failed FindFirst).
int FindFirst(std::string_view pattern, Integer attr, TSearchRec& rec);
int FindNext(TSearchRec& rec);
void FindClose(TSearchRec& rec);
// The same listing as one call.
std::vector<TSearchRec> ListFolder(std::string_view folder, std::string_view namePattern, Integer attr);
bool MatchesMask(std::string_view name, std::string_view mask);

// Why the last copy of a file by this thread that failed did: the file and
// the reason (a full disk, no permission, ...); "" when none failed since the
// last call. The call clears it.
std::string TakeCopyFailure();

// Copies the tree: Dest is created when missing (failure raises EInOutError);
// sub-folders whose names begin with '.' are left out; files overwrite their
// targets and keep their modification times; after the first failed file of
// a folder its other files are skipped. True when every file of the top
// folder was copied. Linked folders are followed only when they do not lead
// back into the tree being copied.
bool CopyFolderTree(std::string_view source, std::string_view dest);
// The same copy, true only when every file of every level was copied.
bool CopyWholeFolderTree(std::string_view source, std::string_view dest);

// True when both folders exist and hold the same names, kinds and bytes at
// every level. Sub-folders whose names begin with '.' are left out on both
// sides (CopyFolderTree leaves them out), names are compared in byte order,
// and a linked folder that leads back into its own tree is not followed.
bool FolderTreesEqual(std::string_view a, std::string_view b);

// What becomes of the tree a replacement puts aside.
enum class TOldCopy { Delete, Trash };

// Puts a copy of the source tree at target (a folder, a file or nothing
// yet). The copy is made in a fresh sibling of target and compared with the
// source (FolderTreesEqual); only then is it swapped with the old target in
// one rename (two where the file system cannot swap: the old one moved
// aside, then the copy moved in) and the old one deleted for good or sent
// to the trash. A stop at any point leaves target whole, old or new. On
// any failure target is as it was and the partial copy is gone. Refuses
// (false) empty paths, the file-system root, a missing source and a target
// that is the source or lies inside it or around it.
bool ReplaceTreeByVerifiedCopy(std::string_view source, std::string_view target, TOldCopy old);
// The copy and the old target stand aside under target's name and up to
// this many bytes more ("~new999"): a target name must leave them room.
constexpr size_t cVerifiedCopyNameExtraBytes = 7;
// A name of that kind (the copy or the old target's holder, as a stop in
// the middle of the replacement leaves it): no project of its own.
bool IsVerifiedCopyAsideName(std::string_view Name);

// Moves a file or folder to the desktop's trash (the freedesktop trash).
bool MoveToTrash(std::string_view path);

// Deletes a file or a whole folder tree for good, refusing (EInOutError) an
// empty path, the file-system root, `within` itself and any path that is not
// inside `within` (an empty `within` refuses everything). Links are removed,
// never followed. True when nothing is left at path.
bool DeletePermanently(std::string_view path, std::string_view within);

// ------------------------------------------------------------ known places

// The program file and its folder (with a trailing '/').
std::string ProgramFileName();
std::string ProgramFolder();
// The system temporary folder with a trailing '/' ($TMPDIR or /tmp).
std::string SystemTempFolder();
// Creates a new private folder (mode 0700, unique name from prefix) in the
// system temporary folder; raises EInOutError.
std::string CreatePrivateTempFolder(std::string_view prefix);

// A private temporary folder (as above) for one piece of work, removed with
// everything in it when the object goes; Path() ends with "/".
class TPrivateFolder {
public:
    explicit TPrivateFolder(std::string_view Prefix);
    ~TPrivateFolder();
    TPrivateFolder(const TPrivateFolder&) = delete;
    TPrivateFolder& operator=(const TPrivateFolder&) = delete;
    const std::string& Path() const { return fPath; }

private:
    std::string fPath;
};
// This running program's own temporary root, created on first use and
// removed when the program ends.
std::string ProgramTempRoot();

// Path conversion at the file-system edge.
std::string PathToUtf8(std::string_view cp932Path);
std::string PathFromUtf8(std::string_view utf8Path);
