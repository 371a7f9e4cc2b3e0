#include "platform/removable_media.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <string>

#include "platform/files.h"

namespace {

// The sysfs flag file holds "1" for removable media.
bool FlagSet(const std::string& file) {
    std::ifstream in(file);
    char c = 0;
    return in.get(c) && c == '1';
}

}  // namespace

bool IsOnRemovableDevice(std::string_view path) {
    struct stat st {};
    if (stat(PathToUtf8(path).c_str(), &st) != 0) return false;
    std::string dev = "/sys/dev/block/" + std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
    // A partition's flag lives on its disk, one level up.
    return FlagSet(dev + "/removable") || FlagSet(dev + "/../removable");
}

Int64 FreeSpaceOf(std::string_view path) {
    struct statvfs fs {};
    if (statvfs(PathToUtf8(path).c_str(), &fs) != 0) return -1;
    return static_cast<Int64>(fs.f_bavail) * static_cast<Int64>(fs.f_frsize);
}
