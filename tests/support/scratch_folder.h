/*
 * Makes a uniquely named folder under the system's temporary directory, builds paths and reads and
 * writes files byte for byte inside it, and deletes it when the object goes.
 */
#pragma once

// A private temporary folder for one test, removed with everything in it.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TScratchFolder {
public:
    TScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nuperaku-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in pattern, hence the writable buffer; on
        // failure fPath stays empty.
        if (mkdtemp(pattern.data())) fPath = pattern;
    }
    ~TScratchFolder() {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        if (!fPath.empty()) std::filesystem::remove_all(fPath, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    // The folder with a trailing '/', as gAppPath is held.
    std::string Path() const { return fPath + "/"; }
    std::string Dir() const { return fPath; }
    std::string File(const std::string& name) const { return fPath + "/" + name; }

#ifdef NUPERAKU_FIXTURES
    // Copies a fixture file (ASCII names) into the folder.
    void CopyFixture(const std::string& relative, const std::string& as = "") const {
        std::filesystem::path from = std::filesystem::path(NUPERAKU_FIXTURES) / relative;
        // Throws when the target name already exists; with no name given, the fixture's subfolders
        // are dropped.
        std::filesystem::copy_file(from, std::filesystem::path(fPath) / (as.empty() ? from.filename().string() : as));
    }
#endif
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(std::filesystem::path(fPath) / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const { return ReadBytes((std::filesystem::path(fPath) / name).string()); }

    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
#ifdef NUPERAKU_FIXTURES
    static std::string Fixture(const std::string& relative) {
        return (std::filesystem::path(NUPERAKU_FIXTURES) / relative).string();
    }
    static std::string FixtureDir(const std::string& relative) { return Fixture(relative) + "/"; }
#endif

private:
    std::string fPath;
};
