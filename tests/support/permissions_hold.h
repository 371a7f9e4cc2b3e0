#pragma once

// A folder's permissions hold for this thread even when the tests run as the
// superuser, who may write anywhere otherwise: while it lives, the thread
// has no override of file permissions.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class TPermissionsHold {
public:
    TPermissionsHold() {
        if (geteuid() != 0) return;
        fHeader = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &fHeader, fSaved) != 0) return;
        __user_cap_data_struct less[2] = {fSaved[0], fSaved[1]};
        less[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        fDropped = syscall(SYS_capset, &fHeader, less) == 0;
    }
    ~TPermissionsHold() {
        if (fDropped) syscall(SYS_capset, &fHeader, fSaved);
    }
    TPermissionsHold(const TPermissionsHold&) = delete;
    TPermissionsHold& operator=(const TPermissionsHold&) = delete;

private:
    __user_cap_header_struct fHeader{};
    __user_cap_data_struct fSaved[2]{};
    bool fDropped = false;
};
