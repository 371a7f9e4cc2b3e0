#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

// A private folder for one test, removed afterwards. Its path is ASCII, so
// the CP932 path the report code takes is the same bytes.
class TReportTestFolder {
public:
    TReportTestFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "nuperaku_report_XXXXXX").string();
        if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
        fPath = tmpl;
    }
    ~TReportTestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(fPath, ec);
    }
    const std::string& Path() const { return fPath; }
    std::string File(const std::string& Name) const { return fPath + "/" + Name; }

private:
    std::string fPath;
};
