#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include "tests/support/scratch_folder.h"

// A private folder for one test, removed afterwards. Its path is ASCII, so
// the CP932 path the report code takes is the same bytes.
class TReportTestFolder {
public:
    TReportTestFolder() {
        if (fPath.empty()) ADD_FAILURE() << "no scratch folder";
    }
    const std::string& Path() const { return fPath; }
    std::string File(const std::string& Name) const { return fPath + "/" + Name; }

private:
    TScratchFolder fFolder;
    std::string fPath = fFolder.Dir();
};
