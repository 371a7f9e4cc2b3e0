/*
 * Moves bytes between memory, files and callers through one stream interface, and replaces a file
 * by renaming a finished copy over it. The typed readers and writers end in ReadBuffer and
 * WriteBuffer, which throw unless the full count went through Read or Write. TSafeFileStream fills
 * a temporary beside its target; its Commit renames it, or hands it to the TSafeWriteSet open on
 * the same thread. The set renames its files together under a journal, and FinishInterruptedSave
 * later completes or undoes a save that was cut off. TReadAheadStream only reads, from a buffer it
 * refills with pread.
 */
#include "platform/streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "platform/write_guard.h"

namespace {

[[noreturn]] void ReadError() { throw EReadError("ストリーム読み込みエラー"); }
[[noreturn]] void WriteError(std::string_view name, int err) { throw EWriteError(FileWriteFailureText(name, err)); }
[[noreturn]] void OpenError(std::string_view name, int err) {
    // A name the file system cannot take is said; the rest stay as they were.
    throw EFOpenError("ファイル " + std::string(name) + " を開けません" +
                      (err == ENAMETOOLONG ? "（" + WriteFailureReason(err) + "）" : std::string()));
}
// The reason is added where it tells the user what to do about it.
[[noreturn]] void CreateError(std::string_view name, int err) {
    std::string why;
    if (err == ENOSPC || err == EDQUOT || err == EACCES || err == EPERM || err == EROFS || err == ENAMETOOLONG)
        why = "（" + WriteFailureReason(err) + "）";
    throw EFCreateError("ファイル " + std::string(name) + " を作成できません" + why);
}

// Builds the value from its bytes, lowest first, so the stored form does not depend on the
// machine's byte order: the bytes 34 12 (hex) give 0x1234. The callers pass unsigned types and
// cast to signed afterwards.
template <typename T>
T ReadLE(TStream& s) {
    unsigned char b[sizeof(T)];
    s.ReadBuffer(b, sizeof b);
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<uint64_t>(b[i]) << (8 * i);
    return static_cast<T>(v);
}

template <typename T>
void WriteLE(TStream& s, T value) {
    unsigned char b[sizeof(T)];
    uint64_t v = static_cast<uint64_t>(value);
    for (size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    s.WriteBuffer(b, sizeof b);
}

// One read may deliver less than asked, so this loops until count bytes are in or nothing more
// comes. A result below count means end of input or an error; the caller cannot tell which.
Int64 PosixRead(int fd, void* buffer, Int64 count) {
    Int64 done = 0;
    char* p = static_cast<char*>(buffer);
    while (done < count) {
        ssize_t r = ::read(fd, p + done, static_cast<size_t>(count - done));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        done += r;
    }
    return done;
}

// Err receives the reason when fewer than count bytes went out.
Int64 PosixWrite(int fd, const void* buffer, Int64 count, int& err) {
    // err is left untouched when everything goes out, so a stream keeps the reason of an earlier
    // failure.
    Int64 done = 0;
    const char* p = static_cast<const char*>(buffer);
    while (done < count) {
        errno = 0;
        ssize_t r = ::write(fd, p + done, static_cast<size_t>(count - done));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            // A write of nothing on a full disk sets no errno.
            err = r < 0 && errno != 0 ? errno : ENOSPC;
            break;
        }
        done += r;
    }
    return done;
}

Int64 PosixSeek(int fd, Int64 offset, TSeekOrigin origin) {
    int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
    off_t r = ::lseek(fd, static_cast<off_t>(offset), whence);
    // A pipe cannot seek and ends up here too; LoadFileBytes catches this exception to fall back
    // to reading in chunks.
    if (r < 0) throw EStreamError("ストリームの位置が正しくありません");
    return static_cast<Int64>(r);
}

}  // namespace

std::string WriteFailureReason(int Errno) {
    switch (Errno) {
        case ENOSPC:
        case EDQUOT: return "ディスクの空き容量が足りません";
        case EFBIG: return "ファイルの大きさが上限を超えます";
        case EACCES:
        case EPERM: return "書き込む権限がありません";
        case EROFS: return "読み取り専用の場所です";
        case EIO: return "ディスクの入出力エラーです";
        case EISDIR: return "同じ名前のフォルダがあります";
        case EEXIST: return "同じ名前のファイルがあります";
        case ENAMETOOLONG: return "ファイル名が長すぎます";
        // Stands for a write that stopped short with no system error recorded.
        case 0: return "書き込みが途中で終わりました";
        default: return "書き込みエラー " + std::to_string(Errno) + ": " + std::strerror(Errno);
    }
}

std::string FileWriteFailureText(std::string_view FileName, int Errno) {
    return "ファイル " + std::string(FileName) + " に書き込めません（" + WriteFailureReason(Errno) + "）";
}

// ------------------------------------------------------------------ TStream

std::string TStream::WriteFailureText() const { return "ストリーム書き込みエラー"; }

// Finds the size by seeking to the end and back, so it needs a seekable stream. The position is
// the same afterwards.
Int64 TStream::Size() {
    Int64 pos = Seek(0, soCurrent);
    Int64 size = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return size;
}

// All or nothing for the caller: a short read throws, though the bytes that did arrive are in
// buffer and the position has moved past them. A count of zero or less does nothing.
void TStream::ReadBuffer(void* buffer, Int64 count) {
    if (count > 0 && Read(buffer, count) != count) ReadError();
}

void TStream::WriteBuffer(const void* buffer, Int64 count) {
    if (count > 0 && Write(buffer, count) != count) throw EWriteError(WriteFailureText());
}

// A count of 0 means the whole source from its start, not an empty copy; any other count starts at
// the source's current position. 150000 bytes go in pieces of 65536, 65536 and 18928. If the
// source runs out, ReadBuffer throws, and the pieces before it are already written here.
Int64 TStream::CopyFrom(TStream& source, Int64 count) {
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    char buf[65536];
    Int64 left = count;
    while (left > 0) {
        Int64 n = left < static_cast<Int64>(sizeof buf) ? left : static_cast<Int64>(sizeof buf);
        source.ReadBuffer(buf, n);
        WriteBuffer(buf, n);
        left -= n;
    }
    return count;
}

uint8_t TStream::ReadUInt8() { return ReadLE<uint8_t>(*this); }
// The cast turns the raw byte into its two's complement value: FF (hex) gives -1. The wider signed
// readers work the same way.
int8_t TStream::ReadInt8() { return static_cast<int8_t>(ReadLE<uint8_t>(*this)); }
uint16_t TStream::ReadUInt16() { return ReadLE<uint16_t>(*this); }
int16_t TStream::ReadInt16() { return static_cast<int16_t>(ReadLE<uint16_t>(*this)); }
uint32_t TStream::ReadUInt32() { return ReadLE<uint32_t>(*this); }
int32_t TStream::ReadInt32() { return static_cast<int32_t>(ReadLE<uint32_t>(*this)); }
int64_t TStream::ReadInt64() { return static_cast<int64_t>(ReadLE<uint64_t>(*this)); }

float TStream::ReadSingle() {
    uint32_t bits = ReadUInt32();
    float v;
    // Copies the bit pattern; a cast from bits would convert the integer's numeric value instead.
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

double TStream::ReadDouble() {
    uint64_t bits = static_cast<uint64_t>(ReadInt64());
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

Extended TStream::ReadExtended() {
    unsigned char b[10];
    ReadBuffer(b, 10);
    // Zeroed first because only ten bytes are copied in, and the type is larger than that on
    // x86-64.
    Extended v = 0;
    static_assert(sizeof(Extended) >= 10);
    std::memcpy(&v, b, 10);  // x86-64 holds the 80-bit form in its first 10 bytes
    return v;
}

std::string TStream::ReadBytes(size_t count) {
    // The string gets its full size before the read, so ReadBuffer can write straight into it. A
    // short source throws, and no partial string is returned.
    std::string s(count, '\0');
    ReadBuffer(s.data(), static_cast<Int64>(count));
    return s;
}

void TStream::WriteUInt8(uint8_t v) { WriteLE(*this, v); }
void TStream::WriteInt8(int8_t v) { WriteLE(*this, static_cast<uint8_t>(v)); }
void TStream::WriteUInt16(uint16_t v) { WriteLE(*this, v); }
void TStream::WriteInt16(int16_t v) { WriteLE(*this, static_cast<uint16_t>(v)); }
void TStream::WriteUInt32(uint32_t v) { WriteLE(*this, v); }
void TStream::WriteInt32(int32_t v) { WriteLE(*this, static_cast<uint32_t>(v)); }
void TStream::WriteInt64(int64_t v) { WriteLE(*this, static_cast<uint64_t>(v)); }

void TStream::WriteSingle(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof v);
    WriteUInt32(bits);
}

void TStream::WriteDouble(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof v);
    WriteInt64(static_cast<int64_t>(bits));
}

void TStream::WriteExtended(Extended v) {
    // On x86-64 the type takes 16 bytes, of which the last six are padding. Only the first ten are
    // written, matching ReadExtended.
    unsigned char b[sizeof(Extended)] = {};
    std::memcpy(b, &v, sizeof v);
    WriteBuffer(b, 10);
}

void TStream::WriteBytes(std::string_view bytes) { WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size())); }

// ------------------------------------------------------------ TMemoryStream

Int64 TMemoryStream::Read(void* buffer, Int64 count) {
    Int64 size = static_cast<Int64>(fData.size());
    // Seek may put the position past the end; reading there gives 0 bytes like any end of stream.
    if (count <= 0 || fPosition >= size) return 0;
    Int64 n = std::min(count, size - fPosition);
    std::memcpy(buffer, fData.data() + fPosition, static_cast<size_t>(n));
    fPosition += n;
    return n;
}

Int64 TMemoryStream::Write(const void* buffer, Int64 count) {
    if (count <= 0) return 0;
    size_t end = static_cast<size_t>(fPosition + count);
    // Grown before the copy, because resize can move the storage. A gap left by seeking past the
    // end is filled with zeros: with 4 bytes of data, writing 2 at position 10 gives 12 bytes, of
    // which 4 to 9 are zero.
    if (end > fData.size()) fData.resize(end, '\0');
    std::memcpy(fData.data() + fPosition, buffer, static_cast<size_t>(count));
    fPosition += count;
    return count;
}

Int64 TMemoryStream::Seek(Int64 offset, TSeekOrigin origin) {
    Int64 base = origin == soBeginning ? 0 : origin == soCurrent ? fPosition : static_cast<Int64>(fData.size());
    Int64 p = base + offset;
    // Only a negative position is refused. One past the end is kept, and the data does not grow
    // until something is written there.
    if (p < 0) throw EStreamError("ストリームの位置が正しくありません");
    fPosition = p;
    return p;
}

void TMemoryStream::SetSize(Int64 size) {
    if (size < 0) size = 0;
    fData.resize(static_cast<size_t>(size), '\0');
    // Without this a shrunk stream would keep a position past its end, and the next write would
    // leave a gap of zeros.
    if (fPosition > size) fPosition = size;
}

void TMemoryStream::Clear() {
    fData.clear();
    fPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& stream) {
    // Takes the whole source whatever its position was, and leaves it at its end. The own data is
    // replaced only after ReadBytes has succeeded, so a failed read keeps the old content.
    stream.SetPosition(0);
    Int64 n = stream.Size();
    fData = stream.ReadBytes(static_cast<size_t>(n));
    fPosition = 0;
}

void TMemoryStream::SaveToStream(TStream& stream) const { stream.WriteBytes(fData); }

void TMemoryStream::LoadFromFile(std::string_view fileName) {
    fData = LoadFileBytes(fileName);
    fPosition = 0;
}

void TMemoryStream::SaveToFile(std::string_view fileName) const { SaveFileBytes(fileName, fData); }

// -------------------------------------------------------------- TFileStream

TFileStream::TFileStream(std::string_view fileName, unsigned mode) : fFileName(fileName) {
    std::string path = PathToUtf8(fileName);
    // Asked before the open, because O_TRUNC empties an existing file at once. Opening for reading
    // needs no permission to write.
    if (mode == fmCreate || (mode & 3) != fmOpenRead) CheckWriteAllowed(fileName);
    if (mode == fmCreate) {
        fHandle = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fHandle < 0) CreateError(fileName, errno);
        return;
    }
    // Only the low two bits choose the access; the other bits of mode have no effect on this open.
    int flags = (mode & 3) == fmOpenWrite ? O_WRONLY : (mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
    fHandle = ::open(path.c_str(), flags | O_CLOEXEC);
    int err = fHandle < 0 ? errno : 0;
    if (fHandle >= 0) {
        // The system lets a folder be opened for reading, and only the first read would fail. It
        // is refused here so that the constructor reports it.
        struct stat st {};
        if (::fstat(fHandle, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fHandle);
            fHandle = -1;
            err = EISDIR;
        }
    }
    if (fHandle < 0) OpenError(fileName, err);
}

TFileStream::~TFileStream() {
    if (fHandle >= 0) ::close(fHandle);
}

Int64 TFileStream::Read(void* buffer, Int64 count) { return count > 0 ? PosixRead(fHandle, buffer, count) : 0; }
Int64 TFileStream::Write(const void* buffer, Int64 count) {
    // The reason of a failed write goes to fWriteErrno, where WriteFailureText finds it when
    // WriteBuffer throws.
    return count > 0 ? PosixWrite(fHandle, buffer, count, fWriteErrno) : 0;
}
std::string TFileStream::WriteFailureText() const { return FileWriteFailureText(fFileName, fWriteErrno); }
Int64 TFileStream::Seek(Int64 offset, TSeekOrigin origin) { return PosixSeek(fHandle, offset, origin); }

void TFileStream::SetSize(Int64 size) {
    if (::ftruncate(fHandle, static_cast<off_t>(size)) != 0) WriteError(fFileName, errno);
    // ftruncate does not move the file position, so it is pulled back here; otherwise the next
    // write would leave a gap of zeros after the new end.
    if (Position() > size) SetPosition(size);
}

void TFileStream::Flush() {
    // Waits until the system has put the data on the disk; Write alone only hands it to the
    // system's cache.
    if (::fsync(fHandle) != 0) WriteError(fFileName, errno);
}

// ---------------------------------------------------------- TSafeFileStream

TSafeFileStream::TSafeFileStream(std::string_view fileName) : fFileName(fileName) {
    CheckWriteAllowed(fileName);
    std::string target = PathToUtf8(fileName);
    std::filesystem::path p(target);
    std::string dir = p.parent_path().string();
    // The temporary lies in the target's own folder, since rename cannot cross file systems. For
    // a.dat the template is .a.dat.tmp-XXXXXX. TemporaryNameOf, OwnWorkName and the clean-up in
    // FinishInterruptedSave recognise this form, so they must change together with it.
    std::string tmpl = (dir.empty() ? std::string(".") : dir) + "/." + p.filename().string() + ".tmp-XXXXXX";
    fHandle = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fHandle < 0) CreateError(fileName, errno);
    // mkostemp has put the real letters in place of the X's, so the name is taken only after the
    // call.
    fTempName = tmpl;
    // Keep the old file's permissions; a new file gets the usual ones.
    struct stat st {};
    mode_t mode;
    if (::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is set to 0 and put back at once. With a
        // mask of 022 a new file gets 0644; without the fchmod it would keep the 0600 of mkostemp.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fHandle, mode);
}

TSafeFileStream::~TSafeFileStream() {
    // An open handle here means that Commit was not reached, for instance because a write threw.
    // The temporary is dropped and the target keeps its old content.
    if (fHandle >= 0) {
        ::close(fHandle);
        ::unlink(fTempName.c_str());
    }
}

Int64 TSafeFileStream::Read(void* buffer, Int64 count) { return count > 0 ? PosixRead(fHandle, buffer, count) : 0; }

Int64 TSafeFileStream::Write(const void* buffer, Int64 count) {
    if (fHandle < 0 || count <= 0) return 0;
    int err = 0;
    Int64 n = PosixWrite(fHandle, buffer, count, err);
    if (n != count) {
        // The first failure is remembered with its reason, and fFailed stays set. Commit then
        // refuses the file even if the caller ignored the short count or a later write worked.
        if (!fFailed) fWriteErrno = err;
        fFailed = true;
    }
    return n;
}

std::string TSafeFileStream::WriteFailureText() const { return FileWriteFailureText(fFileName, fWriteErrno); }

Int64 TSafeFileStream::Seek(Int64 offset, TSeekOrigin origin) { return PosixSeek(fHandle, offset, origin); }

void TSafeFileStream::SetSize(Int64 size) {
    if (::ftruncate(fHandle, static_cast<off_t>(size)) != 0) WriteError(fFileName, errno);
}

// Puts the written bytes in the target's place. The data is synced before the rename, so that
// after a power cut the target's name does not lead to content that was not yet on the disk. The
// handle is closed whatever happens, so a second call throws.
void TSafeFileStream::Commit() {
    if (fHandle < 0) WriteError(fFileName, fWriteErrno);
    int err = fWriteErrno;
    bool ok = !fFailed;
    if (ok && ::fsync(fHandle) != 0) ok = false, err = errno;
    // Closed even after a failure, but its error counts only when nothing failed before, so the
    // first reason is the one reported.
    if (::close(fHandle) != 0 && ok) ok = false, err = errno;
    fHandle = -1;
    if (ok) {
        // Inside a set the rename waits: the temporary now belongs to the set, and the target
        // still has its old content when this returns.
        if (TSafeWriteSet* set = TSafeWriteSet::Current()) return set->Add(fTempName, fFileName);
        if (::rename(fTempName.c_str(), PathToUtf8(fFileName).c_str()) != 0) ok = false, err = errno;
    }
    if (!ok) {
        ::unlink(fTempName.c_str());
        WriteError(fFileName, err);
    }
    // Make the rename itself durable.
    std::string dir = std::filesystem::path(PathToUtf8(fFileName)).parent_path().string();
    // The new file is already in place here, so a folder that cannot be opened for the sync is not
    // an error.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// ------------------------------------------------------------ TSafeWriteSet

namespace {

// One per thread: a set gathers only the files committed on the thread that opened it.
thread_local TSafeWriteSet* tCurrentSet = nullptr;

void SyncFolderOf(const std::string& Path) {
    std::string dir = std::filesystem::path(Path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// The list of a set's renames, in the folder of its first file: once it is
// in place the set is committed, and an open that finds it finishes the
// renames. Written whole under a temporary name first.
constexpr const char* kJournalName = ".nuperaku-save-set";
// ReadJournal compares the first and last rows with these two texts in full, so changing either
// makes it refuse journals already on disk. The end row also shows a list that was cut at a line
// break.
constexpr const char* kJournalHead = "nuperaku save set 1";
constexpr const char* kJournalEnd = "end";

std::string JournalIn(const std::string& FolderUtf8) {
    return (FolderUtf8.empty() ? std::string(".") : FolderUtf8) + "/" + kJournalName;
}

// The bytes on disk and synced, or false with errno set.
bool WriteWholeFile(const std::string& Path, const std::string& Bytes) {
    // O_TRUNC overwrites what an earlier, interrupted attempt may have left under this name.
    const int fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < Bytes.size()) {
        const ssize_t n = ::write(fd, Bytes.data() + done, Bytes.size() - done);
        if (n <= 0) {
            // close may change errno, so the reason is saved and set again for the caller, which
            // reads errno after a false result.
            const int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            errno = err;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    const bool ok = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

// One rename of the set. Full paths here, though the journal stores bare names. Kept is empty when
// the old file has no second name, either because there was none or because the link failed.
struct TJournalLine {
    std::string Temp, Target, Kept;
};

// A journal names its files by their names in its own folder: a project
// folder moved or copied still finishes its save, and a journal brought in
// from elsewhere can rename nothing outside the folder it lies in.
bool PlainNameIn(const std::string& Name) {
    return !Name.empty() && Name != "." && Name != ".." && Name.find('/') == std::string::npos;
}

std::string NameInJournal(const std::string& Path) { return std::filesystem::path(Path).filename().string(); }

// The temporary TSafeFileStream makes for Target: "." + Target + ".tmp-"
// and the six letters or digits of mkostemp.
bool TemporaryNameOf(const std::string& Temp, const std::string& Target) {
    const std::string head = "." + Target + ".tmp-";
    // The length is compared first, so exactly six characters are left for the check below. For
    // the target a.dat the head has 11 characters, and .a.dat.tmp-Ab12Cd with its 17 passes.
    if (Temp.size() != head.size() + 6 || Temp.compare(0, head.size(), head) != 0) return false;
    return std::all_of(Temp.begin() + static_cast<std::ptrdiff_t>(head.size()), Temp.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// A name the set makes for itself, never a file it replaces.
bool OwnWorkName(const std::string& Name) {
    // Used to refuse such a name as a target, so that finishing a save cannot rename a file over
    // the journal or over another temporary.
    return Name.rfind(kJournalName, 0) == 0 || Name.find(".tmp-") != std::string::npos;
}

[[noreturn]] void RefuseJournal(const std::string& Journal, const std::string& Why) {
    throw EInOutError("保存の記録ファイル " + PathFromUtf8(Journal) + " は、この物件の保存が書いたものではありません（" +
                      Why + "）。");
}

std::string LineName(size_t Row, const char* What, const std::string& Name) {
    // Row counts from 0 and the message from 1. The journal holds UTF-8, while the messages are
    // CP932.
    return std::to_string(Row + 1) + "行目の" + What + " " + Utf8ToCp932(Name);
}

// The lines of the journal, as paths in Folder. A journal is put in place
// whole (written under another name, then renamed), and names only what
// the set itself makes: a temporary beside its target and the old file's
// second name, the temporary's name + "-old". Any other journal is not the
// save's, and EInOutError names it and its first wrong line: nothing it
// names is renamed or deleted.
std::vector<TJournalLine> ReadJournal(const std::string& Folder, const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    if (!in) RefuseJournal(Path, "ファイルが読めません");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> rows;
    size_t from = 0;
    // Each row is the text before a line break, and from ends up just after the last one. If it is
    // not the end of the file, text without a line break follows, and the check below takes the
    // journal as cut off.
    for (size_t nl; (nl = bytes.find('\n', from)) != std::string::npos; from = nl + 1)
        rows.push_back(bytes.substr(from, nl - from));
    if (from != bytes.size() || rows.size() < 2 || rows.front() != kJournalHead || rows.back() != kJournalEnd)
        RefuseJournal(Path, "ファイルが途中で切れているか、保存の記録の形ではありません");
    const std::string at = (Folder.empty() ? std::string(".") : Folder) + "/";
    std::vector<TJournalLine> lines;
    for (size_t i = 1; i + 1 < rows.size(); ++i) {
        // A row needs exactly two tabs, and b stays npos when there is no first one. The third
        // name may be empty: the row "temp, tab, target, tab" is valid.
        const size_t a = rows[i].find('\t'), b = a == std::string::npos ? a : rows[i].find('\t', a + 1);
        if (b == std::string::npos || rows[i].find('\t', b + 1) != std::string::npos)
            RefuseJournal(Path, std::to_string(i + 1) + "行目が三つの名前の形ではありません");
        const std::string temp = rows[i].substr(0, a), target = rows[i].substr(a + 1, b - a - 1),
                          kept = rows[i].substr(b + 1);
        if (!PlainNameIn(target) || OwnWorkName(target))
            RefuseJournal(Path, LineName(i, "置き換えるファイルの名前", target) + " は、フォルダの中のファイルの名前ではありません");
        if (!TemporaryNameOf(temp, target))
            RefuseJournal(Path, LineName(i, "新しいファイルの名前", temp) + " は、保存が付ける名前ではありません");
        if (!kept.empty() && kept != temp + "-old")
            RefuseJournal(Path, LineName(i, "古いファイルの名前", kept) + " は、保存が付ける名前ではありません");
        // Add holds one entry per target, so a journal the set wrote cannot name a target twice.
        for (const TJournalLine& l : lines)
            if (l.Target == at + target) RefuseJournal(Path, LineName(i, "ファイル", target) + " は二度目です");
        struct stat st {};
        // lstat looks at a link itself and does not follow it. A missing temporary is accepted,
        // since its rename may have been made before the stop.
        if (::lstat((at + temp).c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            RefuseJournal(Path, LineName(i, "新しいファイル", temp) + " はファイルではありません");
        lines.push_back({at + temp, at + target, kept.empty() ? kept : at + kept});
    }
    return lines;
}

}  // namespace

// Set by tests only (streams_testing.h).
extern void (*gWriteSetRenameHook)(size_t Renamed);
void (*gWriteSetRenameHook)(size_t Renamed) = nullptr;

// A set opened inside another one joins it: tCurrentSet still points to the outer set, so the
// files go there, and the inner Commit and destructor do nothing.
TSafeWriteSet::TSafeWriteSet() : fOuter(tCurrentSet) {
    fJoined = fOuter != nullptr;
    if (!fJoined) tCurrentSet = this;
}

TSafeWriteSet::~TSafeWriteSet() {
    if (fJoined) return;
    // After a successful Commit the list is empty. Otherwise this gives the save up: the
    // temporaries go and the targets stay as they were.
    RemoveTemporaries();
    tCurrentSet = fOuter;
}

TSafeWriteSet* TSafeWriteSet::Current() { return tCurrentSet; }

// Takes over the temporary: from now on the set renames or deletes it. The entry keeps the target
// twice, in UTF-8 for the system calls and as the caller wrote it for the messages.
void TSafeWriteSet::Add(std::string Temp, std::string_view Target) {
    std::string target = PathToUtf8(Target);
    // Written twice: the later bytes stand.
    for (TEntry& e : fEntries)
        if (e.Target == target) {
            ::unlink(e.Temp.c_str());
            e.Temp = std::move(Temp);
            return;
        }
    fEntries.push_back({std::move(Temp), std::move(target), std::string(Target)});
}

void TSafeWriteSet::RemoveTemporaries() {
    for (const TEntry& e : fEntries) ::unlink(e.Temp.c_str());
    fEntries.clear();
}

// Replaces the targets in stages: check them, give the old files a second name, put the journal in
// place, rename, then clean up. A failure before the journal changes no target; one during the
// renames puts back what it can and throws.
void TSafeWriteSet::Commit() {
    if (fJoined) return;
    // The set stops gathering before it works on its list; a file committed later on this thread
    // is renamed by itself.
    tCurrentSet = fOuter;
    if (fEntries.empty()) return;
    // A target that cannot be replaced is found before anything is.
    for (const TEntry& e : fEntries) {
        struct stat st {};
        if (::lstat(e.Target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            // A copy, because RemoveTemporaries empties fEntries and e would then refer to a
            // destroyed entry.
            const std::string name = e.Name;
            RemoveTemporaries();
            WriteError(name, EISDIR);
        }
    }
    // The old files stay reachable under a second name until every new one
    // is in place. (Without hard links an old file cannot be put back.)
    std::vector<std::string> kept(fEntries.size());
    std::vector<bool> existed(fEntries.size(), false);
    for (size_t i = 0; i < fEntries.size(); ++i) {
        struct stat st {};
        // existed is kept apart from kept: a target that was there but could not be linked must
        // not be mistaken for a new file, which the way back deletes.
        existed[i] = ::lstat(fEntries[i].Target.c_str(), &st) == 0;
        if (existed[i] && ::link(fEntries[i].Target.c_str(), (fEntries[i].Temp + "-old").c_str()) == 0)
            kept[i] = fEntries[i].Temp + "-old";
    }
    auto dropKept = [&kept] {
        for (const std::string& k : kept)
            if (!k.empty()) ::unlink(k.c_str());
    };
    // The commit point: the journal of the renames in place. A stop before
    // it leaves the old files; one after it is finished at the next open.
    const std::string folder = std::filesystem::path(fEntries.front().Target).parent_path().string();
    const std::string journal = JournalIn(folder);
    // A set over several folders has no one place for its journal: it is
    // renamed file by file, as before the journal.
    bool oneFolder = true;
    for (const TEntry& e : fEntries) oneFolder = oneFolder && std::filesystem::path(e.Target).parent_path() == folder;
    std::string lines = std::string(kJournalHead) + "\n";
    // For a.dat a row holds .a.dat.tmp-Ab12Cd, a.dat and .a.dat.tmp-Ab12Cd-old, separated by tabs.
    // ReadJournal checks the names against each other, so writer and reader must agree on this
    // form.
    for (size_t i = 0; i < fEntries.size(); ++i)
        lines += NameInJournal(fEntries[i].Temp) + "\t" + NameInJournal(fEntries[i].Target) + "\t" +
                 (kept[i].empty() ? kept[i] : NameInJournal(kept[i])) + "\n";
    lines += std::string(kJournalEnd) + "\n";
    const std::string journalTemp = journal + ".tmp";
    // The journal gets its real name only when it is complete and synced, so a stop while writing
    // it leaves no journal that counts. On failure no target has been touched, and removing the
    // second names and temporaries is enough.
    if (oneFolder && (!WriteWholeFile(journalTemp, lines) || ::rename(journalTemp.c_str(), journal.c_str()) != 0)) {
        const int err = errno;
        ::unlink(journalTemp.c_str());
        dropKept();
        const std::string name = fEntries.front().Name;
        RemoveTemporaries();
        WriteError(name, err);
    }
    // The journal's name must be on the disk before the first rename. Otherwise a power cut could
    // keep some of the renames and lose the list needed to finish them.
    SyncFolderOf(journal);
    for (size_t i = 0; i < fEntries.size(); ++i) {
        if (::rename(fEntries[i].Temp.c_str(), fEntries[i].Target.c_str()) == 0) {
            if (gWriteSetRenameHook) gWriteSetRenameHook(i + 1);
            continue;
        }
        const int err = errno;
        // Undoes the renames made so far: an old file returns from its second name, and a file
        // that was new is deleted. If the third of three fails, i is 2, and entries 0 and 1 are
        // undone here.
        for (size_t j = 0; j < i; ++j) {
            if (!kept[j].empty()) ::rename(kept[j].c_str(), fEntries[j].Target.c_str());
            else if (!existed[j]) ::unlink(fEntries[j].Target.c_str());
        }
        // From i on the targets still hold their old files, so only the second names go. The
        // journal is deleted after the way back; with it gone first, a stop in between would leave
        // a mixture that nothing records.
        for (size_t j = i; j < fEntries.size(); ++j)
            if (!kept[j].empty()) ::unlink(kept[j].c_str());
        ::unlink(journal.c_str());
        SyncFolderOf(journal);
        const std::string name = fEntries[i].Name;
        // The first i temporaries have already been renamed away, so RemoveTemporaries is left
        // with those that still exist.
        fEntries.erase(fEntries.begin(), fEntries.begin() + static_cast<std::ptrdiff_t>(i));
        RemoveTemporaries();
        WriteError(name, err);
    }
    // The renames are synced before the journal goes, and the journal goes last. A stop anywhere
    // in between is picked up by FinishInterruptedSave, for which repeating these steps does no
    // harm.
    for (const TEntry& e : fEntries) SyncFolderOf(e.Target);
    dropKept();
    ::unlink(journal.c_str());
    SyncFolderOf(journal);
    fEntries.clear();
}

// The journal decides the direction. With one, the save had been committed, and its remaining
// renames are made; without one, the leftovers are deleted. Finished and Undone tell the caller
// which it was, and None that nothing was done. A folder that does not exist gives None, while a
// journal that fails the checks throws.
TInterruptedSave FinishInterruptedSave(std::string_view Folder) {
    const std::string folder = PathToUtf8(Folder);
    if (folder.empty() || !std::filesystem::is_directory(folder)) return TInterruptedSave::None;
    const std::string journal = JournalIn(folder);
    struct stat js {};
    if (::lstat(journal.c_str(), &js) == 0) {
        // Committed: the renames not yet made are made; a temporary gone
        // was renamed before the stop.
        const std::vector<TJournalLine> lines = ReadJournal(folder, journal);
        // What stops the renames is found before the first: a stop half
        // way would leave a set that is neither save.
        if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
            throw EInOutError("前回の保存を最後まで行えません。保存の記録 " + PathFromUtf8(journal) + " の残りの名前を置き換えられません（" +
                              WriteFailureReason(errno) + "）。");
        for (const TJournalLine& l : lines) {
            struct stat st {};
            // Only a row whose temporary still exists has a rename to come, so only its target can
            // stand in the way.
            if (::lstat(l.Temp.c_str(), &st) == 0 && ::lstat(l.Target.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                WriteError(Utf8ToCp932(l.Target), EISDIR);
        }
        // Rows whose temporary is gone are skipped, so this can run again from the top. If a
        // rename fails, the journal stays and the next call carries on from there.
        for (const TJournalLine& l : lines) {
            struct stat st {};
            if (::lstat(l.Temp.c_str(), &st) == 0 && ::rename(l.Temp.c_str(), l.Target.c_str()) != 0)
                WriteError(Utf8ToCp932(l.Target), errno);
        }
        // As in Commit, the renames reach the disk before the second names and the journal are
        // removed.
        for (const TJournalLine& l : lines) SyncFolderOf(l.Target);
        for (const TJournalLine& l : lines)
            if (!l.Kept.empty()) ::unlink(l.Kept.c_str());
        ::unlink(journal.c_str());
        ::unlink((journal + ".tmp").c_str());
        SyncFolderOf(journal);
        return TInterruptedSave::Finished;
    }
    // Not committed: no file was replaced. Its temporaries, the second
    // names of the old files and a journal cut short go; while a set is
    // open here the temporaries are its own (a load inside a change).
    if (tCurrentSet) return TInterruptedSave::None;
    bool any = false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The first test takes the journal's own .tmp file; the second takes names such as
        // .a.dat.tmp-Ab12Cd and the same with -old. The leading dot is required, so an ordinary
        // file with .tmp- in its name stays.
        const bool ours = name.rfind(std::string(kJournalName), 0) == 0 ||
                          (name.size() > 1 && name[0] == '.' && name.find(".tmp-") != std::string::npos);
        // Only a deletion that worked counts, so Undone means that at least one leftover is really
        // gone.
        if (ours && !entry.is_directory(ec) && ::unlink(entry.path().c_str()) == 0) any = true;
    }
    if (any) SyncFolderOf(journal);
    return any ? TInterruptedSave::Undone : TInterruptedSave::None;
}

// --------------------------------------------------------- TReadAheadStream

TReadAheadStream::TReadAheadStream(std::string bytes) : fBytes(std::move(bytes)) {
    // fBuf points into fBytes, which must not change from here on. The whole text counts as
    // buffered from position 0, so nothing has to be read from a file.
    fBuf = reinterpret_cast<const uint8_t*>(fBytes.data());
    fBufLen = fSize = fBytes.size();
}

TReadAheadStream::TReadAheadStream(std::string_view fileName, size_t bufferSize) : fFileName(fileName) {
    fHandle = ::open(PathToUtf8(fileName).c_str(), O_RDONLY | O_CLOEXEC);
    int err = fHandle < 0 ? errno : 0;
    struct stat st {};
    if (fHandle >= 0 && (::fstat(fHandle, &st) != 0 || S_ISDIR(st.st_mode))) {
        ::close(fHandle);
        fHandle = -1;
        err = EISDIR;
    }
    if (fHandle < 0) OpenError(fileName, err);
    if (!S_ISREG(st.st_mode)) {
        // No size to go by (a pipe, a device): read it whole.
        char buf[65536];
        // PosixRead returns only when buf is full or the input ends, so for a pipe this waits
        // until the writing side closes. After that the stream works as one made from a string.
        for (Int64 n; (n = PosixRead(fHandle, buf, sizeof buf)) > 0;) fBytes.append(buf, static_cast<size_t>(n));
        ::close(fHandle);
        fHandle = -1;
        fBuf = reinterpret_cast<const uint8_t*>(fBytes.data());
        fBufLen = fSize = fBytes.size();
        return;
    }
    // The size is taken once, at the open; the end of the stream stays there even if the file
    // grows later.
    fSize = static_cast<size_t>(st.st_size);
    // At least 4096 bytes, so a bufferSize of 100 gives 4096. The memory is not cleared, as it is
    // read only after Fill has put data there.
    fCapacity = std::max<size_t>(bufferSize, 4096);
    fOwn = std::make_unique_for_overwrite<uint8_t[]>(fCapacity);
    fBuf = fOwn.get();
}

TReadAheadStream::~TReadAheadStream() {
    if (fHandle >= 0) ::close(fHandle);
}

// pread takes the place as an argument and leaves the handle's own offset alone, so fPos is the
// only position to keep right.
Int64 TReadAheadStream::FileRead(Int64 at, void* buffer, Int64 count) {
    Int64 done = 0;
    char* p = static_cast<char*>(buffer);
    while (done < count) {
        ssize_t r = ::pread(fHandle, p + done, static_cast<size_t>(count - done), static_cast<off_t>(at + done));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        done += r;
    }
    return done;
}

// Buffers the count bytes at the position (count <= Left()), keeping those
// already there and reading ahead as far as the buffer holds.
bool TReadAheadStream::Fill(size_t count) {
    if (fHandle < 0) return false;  // in memory everything is there
    // The buffer covers the file from fBufStart for fBufLen bytes. Starting at 1000 with 4096
    // bytes and position 5000, the last 96 bytes are kept and moved to the front, and reading goes
    // on at 5096. A position outside keeps nothing.
    const bool inside = fPos >= fBufStart && fPos <= fBufStart + fBufLen;
    const size_t keep = inside ? fBufStart + fBufLen - fPos : 0;
    const uint8_t* kept = fBuf + (fPos - (inside ? fBufStart : fPos));
    if (count > fCapacity) {
        // At least doubled, so a run of slowly growing requests does not copy the buffer each
        // time.
        const size_t cap = std::max(count, 2 * fCapacity);
        auto grown = std::make_unique_for_overwrite<uint8_t[]>(cap);
        if (keep) std::memcpy(grown.get(), kept, keep);
        fOwn = std::move(grown);
        fCapacity = cap;
    } else if (keep) {
        // memmove, because the kept bytes and the front of the same buffer may overlap.
        std::memmove(fOwn.get(), kept, keep);
    }
    fBuf = fOwn.get();
    fBufStart = fPos;
    fBufLen = keep;
    const size_t want = std::min(fCapacity, Left());
    if (want > keep)
        fBufLen += static_cast<size_t>(FileRead(static_cast<Int64>(fPos + keep), fOwn.get() + keep,
                                                static_cast<Int64>(want - keep)));
    // False when the file delivered less than its size promised, because of an error or because it
    // has shrunk.
    return fBufLen >= count;
}

const uint8_t* TReadAheadStream::Peek(size_t count) {
    // Gives a pointer to the next count bytes without moving the position; Skip does that
    // afterwards. The pointer holds only until the buffer is next filled, which moves or replaces
    // the bytes. nullptr means that fewer than count bytes are left or could be read.
    if (count > Left()) return nullptr;
    if (fPos >= fBufStart && fPos - fBufStart + count <= fBufLen) return fBuf + (fPos - fBufStart);
    return Fill(count) ? fBuf : nullptr;
}

void TReadAheadStream::Skip(size_t count) { fPos += std::min(count, Left()); }

Int64 TReadAheadStream::Read(void* buffer, Int64 count) {
    if (count <= 0) return 0;
    const size_t n = std::min(static_cast<size_t>(count), Left());
    auto* out = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    // What is already buffered is handed out first; only the rest needs the file.
    if (fPos >= fBufStart && fPos < fBufStart + fBufLen) {
        done = std::min(n, fBufStart + fBufLen - fPos);
        std::memcpy(out, fBuf + (fPos - fBufStart), done);
        fPos += done;
    }
    const size_t rest = n - done;
    if (rest == 0 || fHandle < 0) return static_cast<Int64>(done);
    // With a buffer of 4096 bytes, 2048 or more are read straight into the caller's memory, which
    // saves a copy. The buffer keeps its old range, and fPos moves on past it.
    if (rest >= fCapacity / 2) {
        // A long run goes straight to where it belongs.
        const Int64 got = FileRead(static_cast<Int64>(fPos), out + done, static_cast<Int64>(rest));
        fPos += static_cast<size_t>(got);
        return static_cast<Int64>(done) + got;
    }
    // The result is not needed, since take is limited to what arrived. After Fill the buffer
    // begins at fPos, so the copy starts at its front.
    Fill(rest);
    const size_t take = std::min(rest, fBufLen);
    std::memcpy(out + done, fBuf, take);
    fPos += take;
    return static_cast<Int64>(done + take);
}

// Takes nothing, so WriteBuffer throws for any count above 0.
Int64 TReadAheadStream::Write(const void*, Int64) { return 0; }

Int64 TReadAheadStream::Seek(Int64 offset, TSeekOrigin origin) {
    const Int64 base = origin == soBeginning ? 0 : origin == soCurrent ? static_cast<Int64>(fPos) : static_cast<Int64>(fSize);
    const Int64 p = base + offset;
    if (p < 0) throw EStreamError("ストリームの位置が正しくありません");
    fPos = static_cast<size_t>(p);
    return p;
}

void TReadAheadStream::SetSize(Int64) { throw EWriteError("ストリーム書き込みエラー"); }

std::string LoadFileBytes(std::string_view fileName) {
    TFileStream f(fileName, fmOpenRead | fmShareDenyWrite);
    // Read into a string of the file's size, not through a string grown
    // chunk by chunk (a plan file can be megabytes); a file that grows
    // meanwhile, or one that cannot tell its size, is read on to its end.
    Int64 size = 0;
    try {
        // Size puts the position back to the start, so the read below begins with the first byte.
        size = f.Size();
    } catch (const EStreamError&) {
        size = 0;  // not seekable: read in chunks below
    }
    std::string out(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    const Int64 got = size > 0 ? f.Read(out.data(), size) : 0;
    // Cuts off the zeros at the end if the file delivered less than its size.
    out.resize(static_cast<size_t>(got));
    char buf[65536];
    for (;;) {
        // For an ordinary file the first pass finds the end at once; for one without a size this
        // loop reads all of it.
        Int64 n = f.Read(buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

void SaveFileBytes(std::string_view fileName, std::string_view bytes) {
    // If WriteBytes or Commit throws, the destructor of f removes a temporary that is still open,
    // and the old file stays. Inside an open TSafeWriteSet the new content appears only with the
    // commit of the set.
    TSafeFileStream f(fileName);
    f.WriteBytes(bytes);
    f.Commit();
}
