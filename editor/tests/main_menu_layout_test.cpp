// The shipped menu file is what the operation table describes, byte for byte.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "editor/operations/main_menu_layout.h"
#include "editor/operations/operation_table.h"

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

// A top menu misspelt in a row would drop its immediate command from the menu.
TEST(MainMenuLayout, EveryImmediateCommandOfTheTableIsInItsTopMenu) {
    const std::vector<std::string> lines = MainMenuLines();
    int placed = 0;
    for (int i = 0; i < cOpeTypeCount; ++i) {
        const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(i));
        if (!d.Menu.Top) continue;
        ++placed;
        // The entry follows its top menu's line, before the next top menu.
        const std::string name = "," + std::string(GetOpeTypeName(d.Op)) + ",";
        std::string top;
        bool found = false;
        for (const std::string& l : lines) {
            if (l[0] != '\t') top = l;
            else if (l.find(name) != std::string::npos && top == "\"" + std::string(d.Menu.Top) + "\",cOpNone,No,No,,")
                found = true;
        }
        EXPECT_TRUE(found) << GetOpeTypeName(d.Op) << " in " << d.Menu.Top;
    }
    EXPECT_EQ(placed, 83);
}
