#pragma once

#include <stdexcept>
#include <string>

// Run-time errors. Message() is CP932 text like every string in memory;
// what() gives the same bytes for std::exception handlers.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : fMessage(std::move(message)) {}
    const std::string& Message() const noexcept { return fMessage; }
    void SetMessage(std::string message) { fMessage = std::move(message); }
    const char* what() const noexcept override { return fMessage.c_str(); }

private:
    std::string fMessage;
};

#define NUPERAKU_EXCEPTION(Name, Base)         \
    class Name : public Base {                 \
    public:                                    \
        using Base::Base;                      \
    }

NUPERAKU_EXCEPTION(ERangeError, Exception);
NUPERAKU_EXCEPTION(EIntOverflow, Exception);
NUPERAKU_EXCEPTION(EConvertError, Exception);
NUPERAKU_EXCEPTION(EZeroDivide, Exception);
NUPERAKU_EXCEPTION(EInOutError, Exception);
NUPERAKU_EXCEPTION(EListError, Exception);
NUPERAKU_EXCEPTION(EAssertionFailed, Exception);
NUPERAKU_EXCEPTION(EInvalidOp, Exception);
NUPERAKU_EXCEPTION(EStringListError, EListError);

// Stream and file errors: EFOpenError/EFCreateError when a file cannot be
// opened or created, EReadError/EWriteError when a stream gives or takes
// fewer bytes than asked.
NUPERAKU_EXCEPTION(EStreamError, Exception);
NUPERAKU_EXCEPTION(EFOpenError, EStreamError);
NUPERAKU_EXCEPTION(EFCreateError, EStreamError);
NUPERAKU_EXCEPTION(EReadError, EStreamError);
NUPERAKU_EXCEPTION(EWriteError, EStreamError);

// A silent cancel: handlers unwind without showing anything.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    using Exception::Exception;
};

#undef NUPERAKU_EXCEPTION

// The reason an exception gives, as the user reads it. The program's own
// messages are Japanese already; the range and list checks of the lower
// layers and the standard library raise English words, said in Japanese.
std::string UserReasonOf(const std::exception& E);
