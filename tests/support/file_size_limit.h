#pragma once

// While alive, the process may write no file past Bytes: writes beyond it fail
// with EFBIG, as on a full disk (SIGXFSZ ignored so the failure comes back as
// an error, not a signal). Needs no mount or privilege.

#include <signal.h>
#include <sys/resource.h>

class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t Bytes) {
        getrlimit(RLIMIT_FSIZE, &fOld);
        fOldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = fOld;
        limit.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &fOld);
        signal(SIGXFSZ, fOldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit fOld{};
    sighandler_t fOldHandler = SIG_DFL;
};
