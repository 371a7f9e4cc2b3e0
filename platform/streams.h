#pragma once

// Byte streams. Read and Write move at most `count` bytes and return how many
// they moved; ReadBuffer/WriteBuffer raise EReadError/EWriteError when fewer
// bytes move. The Read*/Write* primitives are little-endian, as the files are.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "platform/exceptions.h"
#include "platform/types.h"

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
public:
    virtual ~TStream() = default;

    virtual Int64 Read(void* buffer, Int64 count) = 0;
    virtual Int64 Write(const void* buffer, Int64 count) = 0;
    // The new position; a position before 0 raises EStreamError.
    virtual Int64 Seek(Int64 offset, TSeekOrigin origin) = 0;
    virtual void SetSize(Int64 size) = 0;
    // What WriteBuffer says when a write falls short: a file stream names
    // its file and the reason.
    virtual std::string WriteFailureText() const;

    Int64 Position() { return Seek(0, soCurrent); }
    void SetPosition(Int64 pos) { Seek(pos, soBeginning); }
    Int64 Size();

    void ReadBuffer(void* buffer, Int64 count);
    void WriteBuffer(const void* buffer, Int64 count);
    // Copies count bytes from source at its position (count 0: all of the
    // source from its start). Raises EReadError when the source ends early.
    Int64 CopyFrom(TStream& source, Int64 count);

    // Raise EReadError at the end of the stream.
    uint8_t ReadUInt8();
    int8_t ReadInt8();
    uint16_t ReadUInt16();
    int16_t ReadInt16();
    uint32_t ReadUInt32();
    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    Extended ReadExtended();  // the 10 bytes of the 80-bit form
    std::string ReadBytes(size_t count);

    void WriteUInt8(uint8_t v);
    void WriteInt8(int8_t v);
    void WriteUInt16(uint16_t v);
    void WriteInt16(int16_t v);
    void WriteUInt32(uint32_t v);
    void WriteInt32(int32_t v);
    void WriteInt64(int64_t v);
    void WriteSingle(float v);
    void WriteDouble(double v);
    void WriteExtended(Extended v);
    void WriteBytes(std::string_view bytes);
};

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string bytes) : fData(std::move(bytes)) {}

    Int64 Read(void* buffer, Int64 count) override;
    Int64 Write(const void* buffer, Int64 count) override;
    Int64 Seek(Int64 offset, TSeekOrigin origin) override;
    void SetSize(Int64 size) override;

    const char* Memory() const { return fData.data(); }
    char* Memory() { return fData.data(); }
    const std::string& Bytes() const { return fData; }
    void Clear();
    void LoadFromStream(TStream& stream);  // the whole stream
    void SaveToStream(TStream& stream) const;
    void LoadFromFile(std::string_view fileName);
    void SaveToFile(std::string_view fileName) const;  // safe replace

private:
    std::string fData;
    Int64 fPosition = 0;
};

// Open modes with the flag values callers combine; the share flags are
// accepted and have no effect (files are not locked on this platform).
constexpr unsigned fmOpenRead = 0x0000;
constexpr unsigned fmOpenWrite = 0x0001;
constexpr unsigned fmOpenReadWrite = 0x0002;
constexpr unsigned fmShareCompat = 0x0000;
constexpr unsigned fmShareExclusive = 0x0010;
constexpr unsigned fmShareDenyWrite = 0x0020;
constexpr unsigned fmShareDenyRead = 0x0030;
constexpr unsigned fmShareDenyNone = 0x0040;
constexpr unsigned fmCreate = 0xFFFF;

// "ファイル <name> に書き込めません（<reason>）" for the errno of a failed
// write: a full disk, the file-size limit, no permission, a read-only file
// system, or the system's own words.
std::string FileWriteFailureText(std::string_view FileName, int Errno);
// The reason alone ("ディスクの空き容量が足りません" ...).
std::string WriteFailureReason(int Errno);

// A file on a CP932 path. fmCreate creates or empties the file in place; for
// files that must never be left half-written use TSafeFileStream. A failed
// write raises EWriteError naming the file and the reason
// (FileWriteFailureText).
// Raises EFOpenError "ファイル %s を開けません" or EFCreateError
// "ファイル %s を作成できません".
class TFileStream : public TStream {
public:
    TFileStream(std::string_view fileName, unsigned mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    Int64 Read(void* buffer, Int64 count) override;
    Int64 Write(const void* buffer, Int64 count) override;
    Int64 Seek(Int64 offset, TSeekOrigin origin) override;
    void SetSize(Int64 size) override;

    const std::string& FileName() const { return fFileName; }
    // Flushes the written bytes to the disk; raises EWriteError.
    void Flush();
    std::string WriteFailureText() const override;

private:
    std::string fFileName;
    int fHandle = -1;
    int fWriteErrno = 0;  // of the last write that fell short
};

// Writes a new file beside the target (same folder, private name); Commit
// flushes it and renames it over the target, so the old file stays whole
// until the new one is complete. Without Commit the temporary file is
// removed. Raises EFCreateError, EWriteError.
class TSafeFileStream : public TStream {
public:
    explicit TSafeFileStream(std::string_view fileName);
    ~TSafeFileStream() override;
    TSafeFileStream(const TSafeFileStream&) = delete;
    TSafeFileStream& operator=(const TSafeFileStream&) = delete;

    Int64 Read(void* buffer, Int64 count) override;
    Int64 Write(const void* buffer, Int64 count) override;
    Int64 Seek(Int64 offset, TSeekOrigin origin) override;
    void SetSize(Int64 size) override;

    void Commit();
    std::string WriteFailureText() const override;

private:
    std::string fFileName;
    std::string fTempName;  // UTF-8
    int fHandle = -1;
    bool fFailed = false;
    int fWriteErrno = 0;  // of the first write that fell short
};

// What the open of a folder found of a save stopped half way (a kill, a
// crash, a power cut during a set's Commit).
enum class TInterruptedSave { None, Finished, Undone };
// Finishes the set whose commit had begun (its journal in place: every new
// file is put in place), or, where none had, removes the temporaries and
// second names a stopped save left (the old files stand). A journal that is
// not whole or names anything but what the set makes (its temporaries and
// the old files' second names, in its folder) raises EInOutError naming it,
// and so does a folder the renames cannot be made in: nothing is renamed or
// deleted. EWriteError names a file that cannot be put in place.
TInterruptedSave FinishInterruptedSave(std::string_view Folder);

// Files written as one set, all or none. While a set is open on this thread
// every TSafeFileStream's Commit keeps its finished temporary beside its
// target; the set's Commit renames them all over their targets. When one
// cannot be (a folder of that name), those renamed before it are put back,
// every temporary is removed and EWriteError names the file. The renames
// begin once a journal of them is on disk: a set stopped after that is
// finished by FinishInterruptedSave, one stopped before is undone. A set
// left without Commit removes its temporaries: the folders stay as they
// were. A set opened inside another joins it.
class TSafeWriteSet {
public:
    TSafeWriteSet();
    ~TSafeWriteSet();
    TSafeWriteSet(const TSafeWriteSet&) = delete;
    TSafeWriteSet& operator=(const TSafeWriteSet&) = delete;

    void Commit();
    // The set that takes this thread's finished files, null when none is open.
    static TSafeWriteSet* Current();
    // A finished temporary (UTF-8) for the target (CP932).
    void Add(std::string Temp, std::string_view Target);

private:
    struct TEntry {
        std::string Temp, Target, Name;  // UTF-8, UTF-8, CP932
    };
    void RemoveTemporaries();
    std::vector<TEntry> fEntries;
    TSafeWriteSet* fOuter = nullptr;
    bool fJoined = false;
};

// A stream read front to back, over a file or over bytes held in memory,
// that also hands out the next bytes where they lie (Peek) and reads long
// runs straight to where they go. A file is read through a buffer and its
// size is taken when it is opened: a file that shrinks meanwhile reads
// short, one that grows is read to that size. Read-only.
class TReadAheadStream : public TStream {
public:
    explicit TReadAheadStream(std::string bytes);
    // Raises EFOpenError "ファイル %s を開けません".
    TReadAheadStream(std::string_view fileName, size_t bufferSize);
    ~TReadAheadStream() override;
    TReadAheadStream(const TReadAheadStream&) = delete;
    TReadAheadStream& operator=(const TReadAheadStream&) = delete;

    Int64 Read(void* buffer, Int64 count) override;
    Int64 Write(const void* buffer, Int64 count) override;
    Int64 Seek(Int64 offset, TSeekOrigin origin) override;
    void SetSize(Int64 size) override;  // raises EWriteError

    size_t Pos() const { return fPos; }
    size_t Length() const { return fSize; }
    size_t Left() const { return fPos < fSize ? fSize - fPos : 0; }
    // The next count bytes in place, without moving; valid until the next
    // read, peek or seek. nullptr when fewer are left or the file reads short.
    const uint8_t* Peek(size_t count);
    // Moves on by count bytes, at most Left().
    void Skip(size_t count);

private:
    bool Fill(size_t count);
    Int64 FileRead(Int64 at, void* buffer, Int64 count);

    std::string fBytes;  // the bytes of a memory stream
    std::string fFileName;
    int fHandle = -1;
    Int64 fHandleAt = 0;  // the file position of the handle
    std::unique_ptr<uint8_t[]> fOwn;
    size_t fCapacity = 0;
    const uint8_t* fBuf = nullptr;
    size_t fBufStart = 0;  // stream position of fBuf[0]
    size_t fBufLen = 0;
    size_t fPos = 0;
    size_t fSize = 0;
};

// The whole file as bytes; raises EFOpenError / EReadError.
std::string LoadFileBytes(std::string_view fileName);
// Replaces (or creates) the file with bytes through TSafeFileStream.
void SaveFileBytes(std::string_view fileName, std::string_view bytes);
