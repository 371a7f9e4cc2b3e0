// Every picture the program's pages, dialogs and buttons load from Image/
// ships in the program folder: the names are read from the sources
// themselves, so a picture named later is checked too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource(NUPERAKU_SOURCE_DIR);

// Picture names written whole in the sources ("Image/屋根１.bmp", "蟻.bmp"),
// as UTF-8 like the file names of Image/ on disk; a literal that follows a
// "+" is the tail of a built name and is skipped.
std::set<std::string> LiteralPictures() {
    std::set<std::string> names;
    for (const char* folder : {"app", "calc", "commands", "core", "dialogs", "drawing", "editor", "errorcheck",
                               "joints", "machining", "model", "nc", "project", "roof", "tally", "views"}) {
        for (const auto& e : fs::recursive_directory_iterator(kSource / folder)) {
            const std::string path = e.path().generic_string();
            if (!e.is_regular_file() || path.find("/tests/") != std::string::npos) continue;
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            std::ifstream in(e.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (size_t end = text.find(".bmp\""); end != std::string::npos; end = text.find(".bmp\"", end + 1)) {
                const size_t open = text.rfind('"', end);
                if (open == std::string::npos) continue;
                std::string name = text.substr(open + 1, end + 4 - open - 1);
                size_t before = open;
                while (before > 0 && text[before - 1] == ' ') --before;
                if (before > 0 && text[before - 1] == '+') continue;
                if (name.rfind("Image/", 0) == 0) name.erase(0, 6);
                if (name.size() > 4 && name.find_first_of("/\\") == std::string::npos) names.insert(name);
            }
        }
    }
    return names;
}

TEST(ShippedPictures, EveryPictureTheCodeLoadsIsInImage) {
    std::set<std::string> names = LiteralPictures();
    // Sanity: the scan finds the pages' pictures at all.
    ASSERT_GT(names.size(), 40u);
    for (const char* known : {"屋根１.bmp", "羽子板.bmp", "ﾎｰﾙﾀﾞｳﾝ.bmp", "火打ち高さ.bmp", "蟻.bmp"})
        EXPECT_EQ(names.count(PathToUtf8(known)), 1u) << PathToUtf8(known);
    // The names built from parts: the column-face buttons and the storeys
    // of the building information dialog.
    for (const char* face : {"左下", "中下", "右下", "右中", "右上", "中上", "左上", "左中"})
        names.insert(PathToUtf8(std::string("柱化粧") + face + ".bmp"));
    for (const char* storey : {"１", "２", "３", "４", "５"}) names.insert(PathToUtf8(std::string("建物") + storey + "階.bmp"));
    for (const std::string& name : names)
        EXPECT_TRUE(fs::is_regular_file(kSource / "data/program/Image" / name)) << name;
}

}  // namespace
