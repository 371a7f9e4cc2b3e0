/*
 * Lists, extracts and packs LZH archives. TArchiveReader walks the headers in file order, and each
 * TRawEntry it fills carries the offsets that ReadData and ReadRaw later need. Extraction vets
 * each name with SafeParts, decodes into a staging folder inside the target, and moves files into
 * place only once every entry has passed its CRC, undoing the moves on failure. Packing gathers
 * its sources first, copies the old entries it keeps byte for byte, adds new ones behind level-2
 * headers in a temporary file, and renames that over the archive. Failures detected here are
 * thrown as ELzhError through Fail.
 */
#include "platform/lzh_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "platform/cp932.h"
#include "platform/lzh_codec.h"
#include "platform/streams.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t cMaxEntrySize = 0xFFFFFFFFull;  // level-2 size fields

[[noreturn]] void Fail(int code, const std::string& message) { throw ELzhError(code, message); }
// A failed write names the file and why (a full disk, a file-size limit, no
// permission), from the errno of the call that failed.
[[noreturn]] void WriteFailed(const std::string& Target) {
    // Saved before the message is built, since later library calls may overwrite errno.
    const int err = errno;
    Fail(cLzhErrWrite, Target + "に書き込めません（" + WriteFailureReason(err) + "）。");
}

[[noreturn]] void Broken(const std::string& archive) {
    Fail(cLzhErrBroken, "書庫ファイル[ " + archive + " ]が壊れているか途中で切れています。");
}

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p) {
    // Each byte is widened before its shift; an int shifted by 24 could run into the sign bit.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint64_t Le64(const uint8_t* p) { return uint64_t(Le32(p)) | uint64_t(Le32(p + 4)) << 32; }
void Put16(std::vector<uint8_t>& v, unsigned x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
// Low half first, so 0x11223344 is appended as 44 33 22 11, the order Le32 reads.
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, x & 0xFFFFu);
    Put16(v, x >> 16);
}

// Names are CP932 in archives and in this interface but UTF-8 on disk, so a path must pass through
// here before it reaches the file system.
fs::path FsPath(const std::string& cp932) { return fs::path(Cp932ToUtf8(cp932)); }

struct TFileCloser {
    // The result of fclose is dropped here, which suits reading. Code that writes releases the
    // handle and closes it itself, because a full disk may only show up at that point.
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

// ---- reading ----------------------------------------------------------------

struct TRawEntry {
    TLzhEntry info;
    std::string rawName;  // bytes as stored, separators already '/'
    // Taken from the stored bytes before the separators are unified; SafeParts refuses such an
    // entry, while listing shows it with a leading '/'.
    bool absolute = false;
    // Both offsets count from the start of the archive. The bytes from headerOffset up to
    // dataOffset plus PackedSize are the complete entry, which is what packing copies when it
    // keeps one.
    uint64_t headerOffset = 0;
    uint64_t dataOffset = 0;
};

// Unpacks the bit fields of a DOS time stamp, which holds local time in steps of two seconds with
// years counted from 1980. A low half of 0x6000 gives hour 12, minute 0, second 0. A stamp that
// mktime cannot convert becomes 0.
int64_t DosTimeToUnix(uint32_t dos) {
    std::tm t{};
    t.tm_sec = static_cast<int>((dos & 0x1F) * 2);
    t.tm_min = static_cast<int>((dos >> 5) & 0x3F);
    t.tm_hour = static_cast<int>((dos >> 11) & 0x1F);
    t.tm_mday = static_cast<int>((dos >> 16) & 0x1F);
    t.tm_mon = static_cast<int>(((dos >> 21) & 0x0F)) - 1;
    t.tm_year = static_cast<int>(((dos >> 25) & 0x7F)) + 80;
    // -1 lets mktime work out whether daylight saving time applied at that moment.
    t.tm_isdst = -1;
    std::time_t r = std::mktime(&t);
    return r == static_cast<std::time_t>(-1) ? 0 : static_cast<int64_t>(r);
}

// Names in archives separate folders with '/', '\' (Windows) or 0xFF (the
// level-2 folder field). A '\' can also be the second byte of a CP932
// character, so the bytes are walked character by character.
std::string NormaliseSeparators(const std::string& raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(raw[i]);
        if (IsCp932LeadByte(b) && i + 1 < raw.size()) {
            unsigned char t = static_cast<unsigned char>(raw[i + 1]);
            // Only a valid second byte is taken along with its lead byte. The pair 0x83 0x5C stays
            // whole although 0x5C is '\', while a lead byte followed by '/' falls through, so that
            // the '/' still separates.
            if ((t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC)) {
                out += raw[i];
                out += raw[++i];
                continue;
            }
        }
        out += (b == '\\' || b == 0xFF) ? '/' : raw[i];
    }
    return out;
}

// Walks an archive entry by entry. fPos is where the next header starts, and fCount tells a file
// that was no archive to begin with from one that breaks off after good entries.
class TArchiveReader {
public:
    explicit TArchiveReader(const std::string& archive) : fName(archive) {
        std::error_code ec;
        fs::path p = FsPath(archive);
        if (!fs::is_regular_file(p, ec))
            Fail(cLzhErrArchiveOpen, "書庫ファイル[ " + archive + " ]が見つかりません。");
        fFile.reset(std::fopen(p.c_str(), "rb"));
        if (!fFile) Fail(cLzhErrArchiveOpen, "書庫ファイル[ " + archive + " ]を開けません。");
        std::setvbuf(fFile.get(), nullptr, _IOFBF, 1 << 16);
        // The size is taken once, at opening; later reads are checked against it, so a length
        // found in a header cannot lead past the end of the file.
        fSize = fs::file_size(p, ec);
        if (ec) Fail(cLzhErrArchiveOpen, "書庫ファイル[ " + archive + " ]を開けません。");
    }

    // Reads the next header; false at the end of the archive.
    bool Next(TRawEntry& e) {
        // An archive may simply stop without an end marker, as long as at least one entry came
        // before; an empty file is reported as no archive.
        if (fPos >= fSize) {
            if (fCount == 0) NotArchive();
            return false;
        }
        uint8_t first = 0;
        ReadAt(fPos, &first, 1);
        if (first == 0) {
            if (fCount == 0) NotArchive();
            return false;
        }
        // 22 bytes reach past the level byte at offset 20, which has the same place in each
        // supported level and must be known before the rest can be read.
        if (fSize - fPos < 22) BrokenOrNot();
        uint8_t base[22];
        ReadAt(fPos, base, 22);
        // The method, such as "-lh5-", fills bytes 2 to 6, so both dashes must be there; this is
        // the main test that a header really starts here.
        if (base[2] != '-' || base[6] != '-') BrokenOrNot();
        e = TRawEntry{};
        e.headerOffset = fPos;
        e.info.Method.assign(reinterpret_cast<char*>(base + 2), 5);
        e.info.HeaderLevel = base[20];
        switch (base[20]) {
            case 0:
            case 1: ReadLevel01(e, base[20]); break;
            case 2: ReadLevel2(e); break;
            default:
                Fail(cLzhErrMethod, "書庫ファイル[ " + fName + " ]は対応していないヘッダ形式です。");
        }
        // Compared by subtraction, because dataOffset plus a 64-bit packed size from the archive
        // could wrap round and pass.
        if (e.dataOffset > fSize || e.info.PackedSize > fSize - e.dataOffset) Broken(fName);
        Finish(e);
        // Steps over the packed data without reading it, so listing touches only the headers. fPos
        // moves only after the whole header was accepted.
        fPos = e.dataOffset + e.info.PackedSize;
        ++fCount;
        return true;
    }

    void ReadData(const TRawEntry& e, std::vector<uint8_t>& out) {
        out.resize(static_cast<size_t>(e.info.PackedSize));
        if (!out.empty()) ReadAt(e.dataOffset, out.data(), out.size());
    }
    void ReadRaw(uint64_t from, uint64_t size, std::vector<uint8_t>& out) {
        out.resize(static_cast<size_t>(size));
        if (size) ReadAt(from, out.data(), out.size());
    }
    uint64_t Position() const { return fPos; }
    const std::string& Name() const { return fName; }

private:
    [[noreturn]] void NotArchive() {
        Fail(cLzhErrNotArchive, "[ " + fName + " ]はLZH書庫ではありません。");
    }
    // Before the first entry a bad header means the file is something else; after it, the archive
    // is damaged.
    [[noreturn]] void BrokenOrNot() {
        if (fCount == 0) NotArchive();
        Broken(fName);
    }

    void ReadAt(uint64_t at, void* dst, size_t n) {
        if (at > fSize || n > fSize - at) Broken(fName);
        // Seeks only when the position changes, since a seek may throw away the buffered data;
        // neighbouring reads, such as consecutive header parts, then come from the buffer.
        if (at != fFilePos) {
            if (fseeko(fFile.get(), static_cast<off_t>(at), SEEK_SET) != 0) Broken(fName);
        }
        if (std::fread(dst, 1, n, fFile.get()) != n) Broken(fName);
        fFilePos = at + n;
    }

    // Collects what the extended headers say until all are read, because their order is free. The
    // flags tell a missing value from one that is zero or empty.
    struct TExt {
        std::string fileName, dirName;
        bool hasFile = false, hasDir = false;
        bool hasUnixTime = false, hasWinTime = false, hasMode = false, hasSizes = false;
        int64_t unixTime = 0, winTime = 0;
        uint16_t mode = 0;
        uint64_t packed64 = 0, orig64 = 0;
    };

    // Takes one extended header as a type byte plus data, with n counting both but not the size
    // field that follows. Unknown types and ones too short for their value are skipped, and a
    // repeated type overwrites the earlier value.
    void ParseExt(const uint8_t* h, size_t n, TExt& x) {
        if (n < 1) return;
        const uint8_t* d = h + 1;
        size_t len = n - 1;
        switch (h[0]) {
            case 0x01: x.fileName.assign(reinterpret_cast<const char*>(d), len); x.hasFile = true; break;
            case 0x02: x.dirName.assign(reinterpret_cast<const char*>(d), len); x.hasDir = true; break;
            case 0x41:
                if (len >= 16) {
                    uint64_t ft = Le64(d + 8);  // last write, 100 ns since 1601
                    // Turns 100 ns ticks into seconds and moves the start from 1601 to 1970:
                    // 116444736000000000 ticks give 0.
                    x.winTime = static_cast<int64_t>(ft / 10000000ull) - 11644473600ll;
                    x.hasWinTime = true;
                }
                break;
            case 0x42:
                if (len >= 16) {
                    x.packed64 = Le64(d);
                    x.orig64 = Le64(d + 8);
                    x.hasSizes = true;
                }
                break;
            case 0x50:
                if (len >= 2) {
                    x.mode = Le16(d);
                    x.hasMode = true;
                }
                break;
            case 0x54:
                if (len >= 4) {
                    x.unixTime = static_cast<int32_t>(Le32(d));
                    x.hasUnixTime = true;
                }
                break;
            default: break;
        }
    }

    // Merges the extended headers into the entry. They win over the base header, so a file name
    // found there replaces baseName.
    void ApplyExt(TRawEntry& e, const TExt& x, const std::string& baseName) {
        std::string name = x.hasFile ? x.fileName : baseName;
        std::string dir = x.hasDir ? x.dirName : std::string();
        // Folder and file name are stored apart, and the folder may lack its closing separator:
        // "docs" and "a.txt" must become "docs/a.txt", not "docsa.txt".
        if (!dir.empty() && dir.back() != '\xFF' && dir.back() != '/' && !name.empty()) dir += '\xFF';
        std::string raw = dir + name;
        e.absolute = !raw.empty() && (raw[0] == '/' || raw[0] == '\\' || raw[0] == '\xFF');
        e.rawName = NormaliseSeparators(raw);
        // The 64-bit sizes replace the 32-bit ones of the base header, which cannot express an
        // entry of 4 GiB or more.
        if (x.hasSizes) {
            e.info.PackedSize = x.packed64;
            e.info.OriginalSize = x.orig64;
        }
        // A Unix time is preferred. The Windows time is used only below level 2, where the base
        // header holds a local DOS time; a level-2 header already carries Unix seconds.
        if (x.hasUnixTime)
            e.info.MTime = x.unixTime;
        else if (x.hasWinTime && e.info.HeaderLevel < 2)
            e.info.MTime = x.winTime;
        if (x.hasMode) {
            // The top four bits of a Unix mode give the file type. Folders and regular files pass,
            // 0 means that no type was stored, and links, devices, pipes and sockets are marked as
            // links so that extraction refuses them.
            unsigned type = x.mode & 0xF000u;
            if (type == 0xA000u) e.info.IsLink = true;
            if (type == 0x4000u) e.info.IsDirectory = true;
            if (type != 0 && type != 0x8000u && type != 0x4000u) e.info.IsLink = true;  // special file
        }
    }

    void ReadLevel01(TRawEntry& e, int level) {
        // The size byte counts neither itself nor the checksum byte after it, hence the 2.
        size_t hsize = size_t(fBuf0()) + 2;
        std::vector<uint8_t> h(hsize);
        ReadAt(fPos, h.data(), hsize);
        unsigned sum = 0;
        // The checksum is the low byte of the sum of all header bytes from offset 2 on.
        for (size_t i = 2; i < hsize; ++i) sum += h[i];
        if ((sum & 0xFFu) != h[1]) Broken(fName);
        size_t nameLen = h[21];
        if (22 + nameLen + 2 > hsize) Broken(fName);
        std::string baseName(reinterpret_cast<char*>(h.data() + 22), nameLen);
        uint64_t packed = Le32(h.data() + 7);
        e.info.OriginalSize = Le32(h.data() + 11);
        e.info.MTime = DosTimeToUnix(Le32(h.data() + 15));
        e.info.Crc = Le16(h.data() + 22 + nameLen);
        if (h[19] & 0x10) e.info.IsDirectory = true;
        TExt x;
        uint64_t extTotal = 0;
        if (level == 1) {
            // Level 1 needs five bytes after the name: two of CRC, one system byte and the
            // two-byte size of the first extended header.
            if (hsize < 22 + nameLen + 5) Broken(fName);
            uint64_t at = fPos + hsize;
            size_t next = Le16(h.data() + hsize - 2);
            std::vector<uint8_t> ext;
            while (next != 0) {
                // An extended header has at least a type byte and the next size, so 3 is the
                // least; smaller values would also break the subtraction below. The second test
                // keeps extTotal within packed, so that PackedSize cannot wrap below zero.
                if (next < 3 || extTotal + next > packed) Broken(fName);
                ext.resize(next);
                ReadAt(at, ext.data(), next);
                ParseExt(ext.data(), next - 2, x);
                at += next;
                extTotal += next;
                // Each extended header ends with the size of the one after it; 0 ends the chain.
                next = Le16(ext.data() + next - 2);
            }
        }
        // At level 1 the size field covers the extended headers as well as the data: a field of
        // 120 with headers of 8 and 12 bytes leaves 100 bytes of data, starting 20 bytes after the
        // base header.
        e.info.PackedSize = packed - extTotal;
        e.dataOffset = fPos + hsize + extTotal;
        ApplyExt(e, x, baseName);
    }

    void ReadLevel2(TRawEntry& e) {
        uint8_t sz[2];
        ReadAt(fPos, sz, 2);
        size_t hsize = Le16(sz);
        // 24 fixed bytes plus the two-byte size of the first extended header are the least a
        // level-2 header can have.
        if (hsize < 26) Broken(fName);
        std::vector<uint8_t> h(hsize);
        ReadAt(fPos, h.data(), hsize);
        e.info.PackedSize = Le32(h.data() + 7);
        e.info.OriginalSize = Le32(h.data() + 11);
        e.info.MTime = static_cast<int32_t>(Le32(h.data() + 15));
        e.info.Crc = Le16(h.data() + 21);
        TExt x;
        size_t at = 24;
        size_t next = Le16(h.data() + at);
        at += 2;
        bool hasHeaderCrc = false;
        uint16_t headerCrc = 0;
        size_t headerCrcAt = 0;
        while (next != 0) {
            // Here the extended headers lie inside the total header size, so hsize is the limit
            // and not the packed size as at level 1.
            if (next < 3 || at + next > hsize) Broken(fName);
            // Five bytes are the type, the two CRC bytes and the next size. The position is kept
            // because the check further down has to blank the CRC in place.
            if (h[at] == 0x00 && next >= 5) {
                hasHeaderCrc = true;
                headerCrc = Le16(h.data() + at + 1);
                headerCrcAt = at + 1;
            }
            ParseExt(h.data() + at, next - 2, x);
            at += next;
            next = Le16(h.data() + at - 2);
        }
        if (hasHeaderCrc) {
            // The stored CRC was computed with its own two bytes set to zero, so they must be
            // cleared before the header is summed again. Level2Header does the same when writing.
            h[headerCrcAt] = h[headerCrcAt + 1] = 0;
            if (LzhCrc16(0, h.data(), hsize) != headerCrc) Broken(fName);
        }
        e.dataOffset = fPos + hsize;
        ApplyExt(e, x, std::string());
    }

    uint8_t fBuf0() {
        uint8_t b;
        ReadAt(fPos, &b, 1);
        return b;
    }

    // Settles what kind of entry this is and builds the name to show. It runs after all headers
    // are merged, since the folder mark may come from the method, the attribute or the Unix mode.
    void Finish(TRawEntry& e) {
        const std::string& m = e.info.Method;
        if (m == "-lhd-") e.info.IsDirectory = true;
        // An entry with content cannot be a folder unless its method says so; without this its
        // data would be dropped on extraction.
        if (e.info.IsDirectory && m != "-lhd-" && (e.info.OriginalSize != 0 || e.info.PackedSize != 0))
            e.info.IsDirectory = false;  // a file with a stray folder bit
        if (e.info.IsDirectory) {
            // Unix archivers store a link as a folder entry "name|target".
            const std::string& n = e.rawName;
            for (size_t i = 0; i < n.size(); ++i) {
                unsigned char b = static_cast<unsigned char>(n[i]);
                // The second byte of a CP932 character can be 0x7C, the code of '|', so the byte
                // after a lead byte is skipped rather than taken for a link mark.
                if (IsCp932LeadByte(b)) {
                    ++i;
                    continue;
                }
                if (b == '|') e.info.IsLink = true;
            }
        }
        // Name as listed: separators '/', no empty or "." parts.
        std::string listed, part;
        // Closes the part gathered so far: "a//./b" is listed as "a/b". A ".." stays visible here
        // and is refused only when extracting.
        auto take = [&]() {
            if (!part.empty() && part != ".") {
                if (!listed.empty()) listed += '/';
                listed += part;
            }
            part.clear();
        };
        // Splitting byte by byte works because '/' (0x2F) lies below the range of CP932 second
        // bytes, which starts at 0x40.
        for (char ch : e.rawName) {
            if (ch == '/')
                take();
            else
                part += ch;
        }
        take();
        e.info.Name = e.absolute ? "/" + listed : listed;
    }

    std::string fName;
    TFile fFile;
    uint64_t fSize = 0;
    uint64_t fPos = 0;
    uint64_t fFilePos = 0;
    int fCount = 0;
};

// The parts of an entry name below the target, or an error for a name that
// would leave it.
std::vector<std::string> SafeParts(const TRawEntry& e, const std::string& archive) {
    const std::string& name = e.rawName;
    auto refuse = [&](const std::string& why) {
        // Throws through Fail, so the checks below need no return after it.
        Fail(cLzhErrUnsafeName, "書庫ファイル[ " + archive + " ]の[ " + e.info.Name + " ]は" + why);
    };
    if (e.absolute) refuse("絶対パスなので展開できません。");
    if (name.find('\0') != std::string::npos) refuse("名前が正しくないので展開できません。");
    if (e.info.IsLink) refuse("リンクか特殊ファイルなので展開できません。");
    std::vector<std::string> parts;
    std::string part;
    auto take = [&]() {
        // Any ".." is refused, even one that would stay inside such as "a/../b", so no path has to
        // be resolved.
        if (part == "..") refuse("展開先の外を指すので展開できません。");
        if (!part.empty() && part != ".") parts.push_back(part);
        part.clear();
    };
    for (char ch : name) {
        if (ch == '/')
            take();
        else
            part += ch;
    }
    take();
    // A first part of one letter and a colon, as in "C:/x", is a Windows drive and counts as
    // absolute.
    if (!parts.empty() && parts[0].size() == 2 && parts[0][1] == ':' &&
        std::isalpha(static_cast<unsigned char>(parts[0][0])))
        refuse("絶対パスなので展開できません。");
    // The result may be empty, for a name such as "./"; the caller takes that as the target itself
    // for a folder and as damage for a file.
    return parts;
}

// Sets access and modification time to the same whole second. The result of the call is not looked
// at, so a time that cannot be set does not fail the extraction.
void SetMTime(const fs::path& p, int64_t mtime) {
    struct timespec ts[2];
    ts[0].tv_sec = static_cast<time_t>(mtime);
    ts[0].tv_nsec = 0;
    ts[1] = ts[0];
    ::utimensat(AT_FDCWD, p.c_str(), ts, 0);
}

// Gives the window size for the decoder as a power of two, 0 for stored data that needs no
// decoding, and -1 for an unsupported method.
int DictBits(const std::string& method) {
    if (method == "-lh5-") return cLzhDictBitsLh5;
    if (method == "-lh6-") return cLzhDictBitsLh6;
    if (method == "-lh7-") return cLzhDictBitsLh7;
    if (method == "-lh0-") return 0;
    return -1;
}

// Decodes one entry into `out` and checks its CRC.
void DecodeEntry(TArchiveReader& reader, const TRawEntry& e, std::vector<uint8_t>& packed,
                 std::FILE* out, const std::string& outName) {
    int bits = DictBits(e.info.Method);
    if (bits < 0)
        Fail(cLzhErrMethod, "書庫ファイル[ " + reader.Name() + " ]の[ " + e.info.Name + " ]は対応していない圧縮形式 " +
                                e.info.Method + " です。");
    // Receives decoded data piece by piece, so the unpacked entry need not be held in memory. A
    // short write throws out through the decoder.
    auto sink = [&](const uint8_t* d, size_t n) {
        if (std::fwrite(d, 1, n, out) != n)
            WriteFailed("[ " + outName + " ]");
    };
    uint16_t crc = 0;
    if (bits == 0) {
        // Stored: copied in pieces, so a big entry needs no big buffer.
        if (e.info.PackedSize != e.info.OriginalSize) Broken(reader.Name());
        constexpr uint64_t cPiece = 1 << 20;
        // An entry of 2.5 MiB is copied as 1, 1 and 0.5 MiB, with the CRC carried from one piece
        // to the next.
        for (uint64_t done = 0; done < e.info.PackedSize; done += cPiece) {
            uint64_t n = std::min(cPiece, e.info.PackedSize - done);
            reader.ReadRaw(e.dataOffset + done, n, packed);
            crc = LzhCrc16(crc, packed.data(), packed.size());
            sink(packed.data(), packed.size());
        }
    } else {
        reader.ReadData(e, packed);
        try {
            crc = LzhDecode(bits, packed.data(), packed.size(), e.info.OriginalSize, sink);
        } catch (const ELzhError& err) {
            // The decoder knows no file name, so its report of damage is raised again with the
            // archive named. Other errors, including a failed write in the sink, pass on
            // unchanged.
            if (err.Code() == cLzhErrBroken) Broken(reader.Name());
            throw;
        }
    }
    // The stored CRC covers the unpacked bytes, so this checks the decoding as well as the data.
    // By now the output is already written, which is why callers must decode to a place they can
    // discard.
    if (crc != e.info.Crc)
        Fail(cLzhErrCrc, "書庫ファイル[ " + reader.Name() + " ]の[ " + e.info.Name + " ]のCRCが一致しません。");
}

// A new file that no one else can have opened; mode follows the umask.
std::pair<int, fs::path> CreateUnique(const fs::path& dir, const std::string& stem) {
    std::random_device rd;
    std::mt19937_64 rng((uint64_t(rd()) << 32) ^ rd() ^ uint64_t(::getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%012llx", static_cast<unsigned long long>(rng() & 0xFFFFFFFFFFFFull));
        fs::path p = dir / (stem + suffix);
        // O_EXCL makes the call fail if the name exists, even as a link, so creating the file and
        // testing the name are one step.
        int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return {fd, p};
        // Only a name already in use is worth another try; a missing folder or a lack of
        // permission would fail the same way each time.
        if (errno != EEXIST) break;
    }
    // On success the caller owns the descriptor and must close it; -1 with an empty path means
    // that no file was made.
    return {-1, fs::path()};
}

// ---- writing -----------------------------------------------------------------

struct TSource {
    std::string name;  // CP932, '/' separated
    fs::path path;
    bool isDir = false;
    int64_t mtime = 0;
};

// Adds the item and, for a folder, everything below it, each folder ahead of its contents. The
// name is carried along in CP932 for the archive, the path in the form the file system uses.
void CollectTree(const fs::path& path, const std::string& name, std::vector<TSource>& out) {
    struct stat st{};
    // lstat looks at a link itself rather than at what it points to, so a link is refused here and
    // cannot pull in files from outside the tree or lead round in a circle.
    if (::lstat(path.c_str(), &st) != 0)
        Fail(cLzhErrNoFile, "[ " + name + " ]が見つかりません。");
    if (S_ISLNK(st.st_mode)) Fail(cLzhErrRead, "[ " + name + " ]はリンクなので書庫に入れられません。");
    TSource s{name, path, S_ISDIR(st.st_mode), static_cast<int64_t>(st.st_mtime)};
    if (!s.isDir && !S_ISREG(st.st_mode)) Fail(cLzhErrRead, "[ " + name + " ]は通常のファイルではありません。");
    out.push_back(s);
    if (!s.isDir) return;
    std::vector<std::string> children;
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        children.push_back(it->path().filename().string());
    if (ec) Fail(cLzhErrRead, "フォルダ[ " + name + " ]を読めません。");
    // The order in which a directory is read is not defined; sorting gives the same entry order
    // for the same tree.
    std::sort(children.begin(), children.end());
    for (const std::string& c : children) CollectTree(path / c, name + "/" + Utf8ToCp932(c), out);
}

// The item as an archive name: separators '/', no "." parts; refused when
// it would leave the base folder.
std::string ItemName(const std::string& item) {
    std::string norm = NormaliseSeparators(item);
    if (norm.empty() || norm[0] == '/' || (norm.size() >= 2 && norm[1] == ':'))
        Fail(cLzhErrCommand, "[ " + item + " ]は基準フォルダからの相対パスで指定してください。");
    std::string out, part;
    auto take = [&]() {
        // Checked on each finished part, so a name like "a..b" remains allowed.
        if (part == "..") Fail(cLzhErrCommand, "[ " + item + " ]は基準フォルダの外を指しています。");
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        part.clear();
    };
    for (char ch : norm) {
        if (ch == '/')
            take();
        else
            part += ch;
    }
    take();
    // An item such as "." leaves nothing after cleaning and would give an entry without a name.
    if (out.empty()) Fail(cLzhErrCommand, "[ " + item + " ]は基準フォルダからの相対パスで指定してください。");
    return out;
}

// Builds a complete level-2 header for one entry. The method must be exactly five characters,
// since the fields after it are read at fixed offsets. The file "a.txt" without a folder gives 44
// bytes: 24 fixed, extended headers of 5, 8 and 5, and the closing size.
std::vector<uint8_t> Level2Header(const std::string& name, bool isDir, const std::string& method,
                                  uint32_t packed, uint32_t original, int64_t mtime, uint16_t crc) {
    std::string dir, file;
    if (isDir) {
        // A folder entry carries its whole name in the folder field and has no file name.
        dir = name + "/";
    } else {
        size_t slash = name.rfind('/');
        // The folder part keeps its last slash: "docs/a.txt" splits into "docs/" and "a.txt".
        if (slash != std::string::npos) dir = name.substr(0, slash + 1);
        file = name.substr(slash == std::string::npos ? 0 : slash + 1);
    }
    std::replace(dir.begin(), dir.end(), '/', '\xFF');

    std::vector<uint8_t> h;
    Put16(h, 0);  // total size, set below
    h.insert(h.end(), method.begin(), method.end());
    Put32(h, packed);
    Put32(h, original);
    // Cut to 32 bits; ReadLevel2 takes the field as signed, so a time shortly before 1970 also
    // survives the round trip.
    Put32(h, static_cast<uint32_t>(mtime));
    h.push_back(0x20);
    h.push_back(2);
    Put16(h, crc);
    h.push_back('M');
    auto ext = [&](uint8_t type, const std::string& data) {
        // The size counts itself and the type byte, so five bytes of data are announced as 8. It
        // stands before the header it describes, the layout ReadLevel2 follows.
        Put16(h, static_cast<unsigned>(data.size() + 3));
        h.push_back(type);
        h.insert(h.end(), data.begin(), data.end());
    };
    ext(0x00, std::string(2, '\0'));  // header CRC, set below
    // The two zero bytes just added are the last in h, so this is where the CRC goes later.
    const size_t crcAt = h.size() - 2;
    if (!file.empty()) ext(0x01, file);
    if (!dir.empty()) ext(0x02, dir);
    // The length is given explicitly because the data contains a zero byte, at which a plain C
    // string would end.
    ext(0x40, std::string(isDir ? "\x10\x00" : "\x20\x00", 2));
    Put16(h, 0);
    // A first byte of 0 would read as the end of the archive.
    if ((h.size() & 0xFFu) == 0) h.push_back(0);
    if (h.size() > 0xFFFF) Fail(cLzhErrCommand, "[ " + name + " ]は名前が長すぎます。");
    h[0] = static_cast<uint8_t>(h.size());
    h[1] = static_cast<uint8_t>(h.size() >> 8);
    // Must come after the size is filled in, because the size bytes are part of the sum, and while
    // the CRC bytes are still zero.
    uint16_t hc = LzhCrc16(0, h.data(), h.size());
    h[crcAt] = static_cast<uint8_t>(hc);
    h[crcAt + 1] = static_cast<uint8_t>(hc >> 8);
    return h;
}

std::vector<uint8_t> ReadWholeFile(const TSource& s) {
    TFile f(std::fopen(s.path.c_str(), "rb"));
    if (!f) Fail(cLzhErrRead, "[ " + s.name + " ]を読めません。");
    std::vector<uint8_t> data;
    std::error_code ec;
    uint64_t size = fs::file_size(s.path, ec);
    if (ec) Fail(cLzhErrRead, "[ " + s.name + " ]を読めません。");
    // Checked before the buffer is made; this limit also lets the packer cast the sizes to 32 bits
    // without loss.
    if (size > cMaxEntrySize) Fail(cLzhErrRead, "[ " + s.name + " ]は大きすぎて書庫に入れられません。");
    data.resize(static_cast<size_t>(size));
    if (size && std::fread(data.data(), 1, data.size(), f.get()) != data.size())
        Fail(cLzhErrRead, "[ " + s.name + " ]を読めません。");
    // One more byte means that the file grew after its size was taken; a file that shrank is
    // caught by the short read above.
    if (std::fgetc(f.get()) != EOF) Fail(cLzhErrRead, "[ " + s.name + " ]は読み取り中に変更されました。");
    return data;
}

}  // namespace

// Returns every entry as stored, including links and absolute names that extraction would refuse.
// A damaged entry throws, so no partial list is returned.
std::vector<TLzhEntry> LzhListArchive(const std::string& archivePath) {
    TArchiveReader reader(archivePath);
    std::vector<TLzhEntry> out;
    TRawEntry e;
    while (reader.Next(e)) out.push_back(e.info);
    return out;
}

void LzhExtractArchive(const std::string& archivePath, const std::string& targetDir) {
    TArchiveReader reader(archivePath);
    const fs::path target = FsPath(targetDir.empty() ? std::string(".") : targetDir);
    std::error_code ec;

    // Folders of the target that we make, removed again on failure.
    std::vector<fs::path> made;
    // Walks up to the first folder that exists, so the list runs from the deepest missing folder
    // upwards, the order in which they can be removed again. With only /a present, a target of
    // /a/b/c gives /a/b/c and then /a/b.
    for (fs::path p = target; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
        made.push_back(p);
        if (p == p.parent_path()) break;
    }
    if (!fs::create_directories(target, ec) && ec)
        Fail(cLzhErrWrite, "展開先フォルダ[ " + targetDir + " ]を作成できません。");
    if (!fs::is_directory(target, ec)) Fail(cLzhErrWrite, "展開先[ " + targetDir + " ]はフォルダではありません。");

    // The stage lies inside the target so that moving a file in is normally a rename within one
    // file system, with no copying.
    std::string stageTemplate = (target / ".lzh-extract-XXXXXX").string();
    if (::mkdtemp(stageTemplate.data()) == nullptr)
        WriteFailed("展開先フォルダ[ " + targetDir + " ]");
    const fs::path stage = stageTemplate;

    // What the move-in below did, so a failure half way can undo it: files
    // placed, target files set aside in the stage, folders made.
    std::vector<fs::path> placed, setAside, madeDirs;
    // A sibling of the stage, created only when the first existing file has to make way.
    const fs::path aside = stageTemplate + "-replaced";
    auto undoMoveIn = [&] {
        // Placed files go first, then the originals return to their names, then the new folders
        // are removed from the last made to the first, children before parents. Errors are ignored
        // so that one failed step does not stop the rest.
        for (auto it = placed.rbegin(); it != placed.rend(); ++it) fs::remove(target / *it, ec);
        for (const fs::path& rel : setAside) fs::rename(aside / rel, target / rel, ec);
        for (auto it = madeDirs.rbegin(); it != madeDirs.rend(); ++it) fs::remove(*it, ec);  // only empty ones go
    };
    // Makes the missing folders between the target and dir, top one first, and notes each as soon
    // as it exists. If a lower one fails, the upper ones are already on the undo list.
    auto makeDirs = [&](const fs::path& dir) {
        std::vector<fs::path> missing;
        for (fs::path p = dir; p != target && !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path())
            missing.push_back(p);
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            // create_directory also returns false for a folder that already exists; only a set ec
            // is a failure.
            if (!fs::create_directory(*it, ec) && ec) return false;
            madeDirs.push_back(*it);
        }
        return true;
    };

    try {
        std::map<fs::path, int64_t> dirTimes;  // folders stored in the archive
        std::set<fs::path> files;
        std::vector<uint8_t> packed;
        TRawEntry e;
        while (reader.Next(e)) {
            std::vector<std::string> parts = SafeParts(e, archivePath);
            fs::path rel;
            for (const std::string& p : parts) rel /= Cp932ToUtf8(p);
            if (e.info.IsDirectory) {
                if (rel.empty()) continue;  // the target itself
                if (!fs::create_directories(stage / rel, ec) && ec)
                    Fail(cLzhErrWrite, "フォルダ[ " + e.info.Name + " ]を作成できません。");
                // If a folder is stored more than once, the time of the last entry counts.
                dirTimes[rel] = e.info.MTime;
                continue;
            }
            // A file must have a name; only a folder entry may stand for the target itself.
            if (rel.empty()) Broken(archivePath);
            fs::path out = stage / rel;
            if (rel.has_parent_path() && !fs::create_directories(out.parent_path(), ec) && ec)
                Fail(cLzhErrWrite, "[ " + e.info.Name + " ]のフォルダを作成できません。");
            if (fs::is_directory(fs::symlink_status(out, ec)))
                Fail(cLzhErrWrite, "[ " + e.info.Name + " ]は同じ名前のフォルダがあるので展開できません。");
            {
                // "wb" empties an existing file, so of two entries with the same name the later
                // one wins, and the set below holds the name once.
                TFile f(std::fopen(out.c_str(), "wb"));
                if (!f) Fail(cLzhErrWrite, "[ " + e.info.Name + " ]を作成できません。");
                std::setvbuf(f.get(), nullptr, _IOFBF, 1 << 16);
                DecodeEntry(reader, e, packed, f.get(), e.info.Name);
                // Taken from the smart pointer so that it is closed just once and the result can
                // be seen; buffered data may fail to reach the disk only here.
                std::FILE* raw = f.release();
                if (std::fclose(raw) != 0) WriteFailed("[ " + e.info.Name + " ]");
            }
            // Set after closing, since flushing the buffer would change the time again. The later
            // rename keeps it.
            SetMTime(out, e.info.MTime);
            files.insert(rel);
        }

        // Everything decoded: check that nothing in the way, then move in.
        auto checkPath = [&](const fs::path& rel, bool isDir) {
            fs::path cur = target;
            for (auto it = rel.begin(); it != rel.end(); ++it) {
                cur /= *it;
                fs::file_status st = fs::symlink_status(cur, ec);
                bool last = std::next(it) == rel.end();
                if (fs::is_symlink(st))
                    Fail(cLzhErrUnsafeName, "展開先の[ " + Utf8ToCp932(cur.string()) + " ]はリンクなので展開できません。");
                if (!fs::exists(st)) return;
                // Every part but the last must be a folder, and the last too when a folder is to
                // go there: "a/b.txt" fails if "a" is an ordinary file.
                if ((!last || isDir) && !fs::is_directory(st))
                    Fail(cLzhErrWrite, "展開先の[ " + Utf8ToCp932(cur.string()) + " ]はフォルダではありません。");
                if (last && !isDir && fs::is_directory(st))
                    Fail(cLzhErrWrite, "展開先の[ " + Utf8ToCp932(cur.string()) + " ]はフォルダです。");
            }
        };
        // All paths are checked before the first move, so a conflict found here leaves the
        // existing files where they were.
        for (const auto& [rel, t] : dirTimes) checkPath(rel, true);
        for (const fs::path& rel : files) checkPath(rel, false);
        for (const auto& [rel, t] : dirTimes)
            if (!makeDirs(target / rel)) Fail(cLzhErrWrite, "フォルダ[ " + Utf8ToCp932(rel.string()) + " ]を作成できません。");
        for (const fs::path& rel : files) {
            if (rel.has_parent_path() && !makeDirs(target / rel.parent_path()))
                Fail(cLzhErrWrite, "[ " + Utf8ToCp932(rel.string()) + " ]のフォルダを作成できません。");
            if (fs::exists(fs::symlink_status(target / rel, ec))) {
                fs::create_directories((aside / rel).parent_path(), ec);
                fs::rename(target / rel, aside / rel, ec);
                if (ec) Fail(cLzhErrWrite, "[ " + Utf8ToCp932(rel.string()) + " ]を置き換えられません。");
                // Noted as soon as the rename succeeds; if placing the new file then fails, the
                // undo still brings the original back.
                setAside.push_back(rel);
            }
            fs::rename(stage / rel, target / rel, ec);
            if (ec) Fail(cLzhErrWrite, "[ " + Utf8ToCp932(rel.string()) + " ]を展開先に置けません。");
            placed.push_back(rel);
        }
        // Folder times last: placing files changes them. Deepest first.
        std::vector<std::pair<fs::path, int64_t>> dirs(dirTimes.begin(), dirTimes.end());
        // The number of path parts is the depth, so "a/b/c" with 3 comes before "a" with 1.
        std::sort(dirs.begin(), dirs.end(), [](const auto& a, const auto& b) {
            return std::distance(a.first.begin(), a.first.end()) > std::distance(b.first.begin(), b.first.end());
        });
        for (const auto& [rel, t] : dirs) SetMTime(target / rel, t);
        // From here on the new files stay: the removals report through ec instead of throwing, so
        // a leftover folder does not set off the undo.
        fs::remove_all(stage, ec);
        fs::remove_all(aside, ec);
    } catch (...) {
        // Must run before the aside folder is deleted, because that folder holds the only copies
        // of the replaced files.
        undoMoveIn();
        fs::remove_all(stage, ec);
        fs::remove_all(aside, ec);
        for (const fs::path& p : made) fs::remove(p, ec);  // only empty ones go
        throw;
    }
}

void LzhPackArchive(const std::string& archivePath, const std::string& baseDir,
                    const std::vector<std::string>& items, TLzhPackMode mode) {
    const bool onlyNewer = mode == TLzhPackMode::Update;
    std::error_code ec;
    const fs::path base = baseDir.empty() ? fs::current_path(ec) : FsPath(baseDir);
    std::vector<TSource> sources;
    // Every source is found and checked before any output is created, so a missing item or a link
    // ends the call without touching the archive.
    for (const std::string& item : items) {
        std::string name = ItemName(item);
        CollectTree(base / Cp932ToUtf8(name), name, sources);
    }
    if (sources.empty()) Fail(cLzhErrNoFile, "書庫に入れるファイルがありません。");

    const fs::path archive = FsPath(archivePath);
    std::unique_ptr<TArchiveReader> old;
    std::vector<TRawEntry> oldEntries;
    // Modes other than Replace merge with an existing archive. All its headers are read now, so a
    // damaged one is reported before a temporary file exists.
    if (mode != TLzhPackMode::Replace && fs::exists(archive, ec)) {
        old = std::make_unique<TArchiveReader>(archivePath);
        TRawEntry e;
        while (old->Next(e)) oldEntries.push_back(e);
    }

    fs::path dir = archive.parent_path();
    if (dir.empty()) dir = ".";
    // Created in the archive's own folder, because the final rename works only within one file
    // system.
    auto [fd, tmp] = CreateUnique(dir, "." + archive.filename().string() + ".tmp");
    if (fd < 0) Fail(cLzhErrWrite, "書庫ファイル[ " + archivePath + " ]を作成できません。");
    // From here the stream owns the descriptor. If fdopen fails the descriptor is still ours, so
    // it is closed by hand below.
    TFile out(::fdopen(fd, "wb"));
    if (!out) {
        ::close(fd);
        fs::remove(tmp, ec);
        Fail(cLzhErrWrite, "書庫ファイル[ " + archivePath + " ]を作成できません。");
    }
    try {
        auto write = [&](const void* d, size_t n) {
            if (n && std::fwrite(d, 1, n, out.get()) != n)
                WriteFailed("書庫ファイル[ " + archivePath + " ]");
        };
        // Old entries that stay, copied as they are.
        std::set<std::string> packedNames;
        for (const TSource& s : sources) packedNames.insert(s.name);
        std::set<std::string> keptNewer;
        std::vector<uint8_t> raw;
        for (const TRawEntry& e : oldEntries) {
            bool replaced = packedNames.count(e.info.Name) != 0;
            if (replaced && onlyNewer && !e.info.IsDirectory) {
                // Finds a match each time, because replaced is true only if a source has this
                // name; the result can be used without a test for end.
                auto it = std::find_if(sources.begin(), sources.end(), [&](const TSource& s) { return s.name == e.info.Name; });
                // A source counts as newer only if its time is strictly later: with 1000 on both
                // sides the old entry stays, and 1001 against 1000 replaces it.
                if (it->mtime <= e.info.MTime) {
                    keptNewer.insert(e.info.Name);
                    replaced = false;
                }
            }
            if (replaced) continue;
            // Header and packed data are taken together: a header at 100 with data at 144 and 50
            // packed bytes is a copy of 94 bytes. Nothing is unpacked, so entries in methods this
            // code cannot decode are kept as well.
            old->ReadRaw(e.headerOffset, e.dataOffset + e.info.PackedSize - e.headerOffset, raw);
            write(raw.data(), raw.size());
        }
        for (const TSource& s : sources) {
            // The old entry was already copied above, so writing the source too would store the
            // name twice.
            if (keptNewer.count(s.name)) continue;
            if (s.isDir) {
                std::vector<uint8_t> h = Level2Header(s.name, true, "-lhd-", 0, 0, s.mtime, 0);
                write(h.data(), h.size());
                continue;
            }
            std::vector<uint8_t> data = ReadWholeFile(s);
            // Taken over the original bytes, not the packed ones, to match what DecodeEntry
            // compares.
            uint16_t crc = LzhCrc16(0, data.data(), data.size());
            std::vector<uint8_t> packed;
            if (!data.empty()) packed = LzhEncodeLh5(data.data(), data.size());
            // Packing must save at least one byte to be used: 10 bytes that pack to 12 are stored
            // as they are under "-lh0-". Empty files are not given to the encoder.
            bool store = data.empty() || packed.size() >= data.size();
            const std::vector<uint8_t>& body = store ? data : packed;
            std::vector<uint8_t> h = Level2Header(s.name, false, store ? "-lh0-" : "-lh5-",
                                                  static_cast<uint32_t>(body.size()),
                                                  static_cast<uint32_t>(data.size()), s.mtime, crc);
            write(h.data(), h.size());
            write(body.data(), body.size());
        }
        write("", 1);  // end of archive
        // Flushes the stream and then asks the system to put the data on disk before the rename,
        // so that after a crash the archive name should not lead to a half-written file.
        if (std::fflush(out.get()) != 0 || ::fsync(::fileno(out.get())) != 0)
            WriteFailed("書庫ファイル[ " + archivePath + " ]");
        std::FILE* f = out.release();
        if (std::fclose(f) != 0) WriteFailed("書庫ファイル[ " + archivePath + " ]");
        // The old archive has been fully copied from by now; its handle is closed before its name
        // is taken over.
        old.reset();
        // Replaces the old archive in one step, so other programs see either the old file or the
        // finished new one.
        fs::rename(tmp, archive, ec);
        if (ec) Fail(cLzhErrWrite, "書庫ファイル[ " + archivePath + " ]を置き換えられません。");
    } catch (...) {
        // Closes the temporary file if it is still open, then removes it; the existing archive has
        // not been changed at this point.
        out.reset();
        fs::remove(tmp, ec);
        throw;
    }
}
