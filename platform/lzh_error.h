#pragma once

#include <string>

#include "platform/exceptions.h"

// Result codes of the LZH archiver calls (0 = success). Failures carry a
// Japanese message as well; callers that only test for non-zero need no more.
constexpr int cLzhOk = 0;
constexpr int cLzhErrCommand = 0x8001;      // unknown command or switch
constexpr int cLzhErrArchiveOpen = 0x8002;  // archive missing or unreadable
constexpr int cLzhErrNotArchive = 0x8003;   // not an LZH archive
constexpr int cLzhErrBroken = 0x8004;       // damaged or truncated archive
constexpr int cLzhErrCrc = 0x8005;          // data does not match its CRC
constexpr int cLzhErrMethod = 0x8006;       // compression method not supported
constexpr int cLzhErrUnsafeName = 0x8007;   // entry would land outside the target
constexpr int cLzhErrRead = 0x8008;         // a file to pack cannot be read
constexpr int cLzhErrWrite = 0x8009;        // a file or folder cannot be written
constexpr int cLzhErrNoFile = 0x800A;       // a file to pack does not exist

class ELzhError : public EInOutError {
public:
    ELzhError(int code, std::string message) : EInOutError(std::move(message)), fCode(code) {}
    int Code() const noexcept { return fCode; }

private:
    int fCode;
};
