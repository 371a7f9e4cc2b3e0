#pragma once

// Small helpers that several platform tests share.

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/string_list.h"

// A private temporary folder for one test (CP932 path with a trailing '/'),
// removed with everything in it.
class TempFolder {
public:
    TempFolder() : fPath(CreatePrivateTempFolder("platform-test-")) {}
    ~TempFolder() { DeletePermanently(fPath, SystemTempFolder()); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return fPath; }

private:
    std::string fPath;
};

inline std::vector<std::string> Items(const TStringList& l) {
    std::vector<std::string> v;
    for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
    return v;
}
