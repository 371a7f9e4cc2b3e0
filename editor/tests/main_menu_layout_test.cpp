// The shipped menu file is what the operation table describes, byte for byte.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "editor/operations/main_menu_layout.h"

namespace {

std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(Text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(MainMenuLayout, TheShippedFileIsTheTableOfOperations) {
    std::ifstream in(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/MainMenu.dat", std::ios::binary);
    ASSERT_TRUE(in) << "MainMenu.dat missing";
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string made = MainMenuText();
    // Line by line first, so that a difference names its entry.
    EXPECT_EQ(Lines(made), Lines(shipped));
    EXPECT_TRUE(made == shipped) << "line ends or the last line differ";
}
