/*
 * Checks that a panel set reads its values from one ini section and gives them back after a save.
 * SetMethodAndLoad binds a set to a file, a method and a module, and the last two form the section
 * name. The first test only reads the fixture; the second changes a scratch copy, saves it and
 * loads a second set from the same path, so the comparison runs through the file and not through
 * memory.
 */
#include "core/panels/panel_sets.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "platform/ini_file.h"

namespace {

TEST(PanelSets, OlderKeysFitPinsAndDefaults) {
    TDeriziPanelSet set;
    set.SetMethodAndLoad(TScratchFolder::Fixture("settings/PanelSet.ini"), "A", 910);
    EXPECT_EQ(set.SectionName(), "A_910");
    EXPECT_EQ(set.ID, 4);
    EXPECT_TRUE(set.FloorPlywood);
    EXPECT_EQ(set.Groups[0], (std::array<Integer, 5>{3, 3, 3, 3, 3}));  // older 床合板
    EXPECT_EQ(set.Groups[4][1], 0);                                      // fit pin -1 reads 0
    EXPECT_EQ(set.Groups[2][0], -1);
    EXPECT_EQ(set.CeilingOpening[0], 8);  // position 1 of the ceiling plywood
    EXPECT_EQ(set.CeilingOpening[4], 0);
    EXPECT_EQ(set.WallPlywoodPositions, (std::array<Integer, 6>{5, 5, 9, 5, 5, 5}));
    EXPECT_DOUBLE_EQ(set.NoLayoutWidth[5], 60);   // 壁断熱材 takes the older size
    EXPECT_DOUBLE_EQ(set.NoLayoutWidth[1], 48);
    EXPECT_DOUBLE_EQ(set.NoLayoutWidth[14], -1);
    EXPECT_DOUBLE_EQ(set.Braces[4], 71.5);
    EXPECT_DOUBLE_EQ(set.Braces[0], 122);
    EXPECT_EQ(set.PackingCounts[3], 15);
}

TEST(PanelSets, SaveAndLoadKeepEveryWrittenValue) {
    TScratchFolder dir;
    dir.CopyFixture("settings/PanelSet.ini");
    const std::string path = dir.Path() + "PanelSet.ini";
    TDeriziPanelSet set;
    set.SetMethodAndLoad(path, "A", 910);
    set.Groups[12][4] = 7;
    set.Clearances[30] = 2.5;
    set.NoLayoutHeight[13] = 33;
    set.CornerAdjuster = 2;
    {
        // The writer lives in this block only and is gone before the same path is opened again.
        TMemIniFile ini(path);
        set.Save(ini);
    }
    TDeriziPanelSet back;
    back.SetMethodAndLoad(path, "A", 910);
    EXPECT_EQ(back.Groups, set.Groups);
    EXPECT_EQ(back.Clearances, set.Clearances);
    EXPECT_EQ(back.NoLayoutHeight, set.NoLayoutHeight);
    EXPECT_EQ(back.CornerAdjuster, 2);
    EXPECT_EQ(back.Braces, set.Braces);
    TMemIniFile raw(path);
    EXPECT_EQ(raw.ReadInteger("A_1000", "ID", 0), 9);  // the other set stays
    EXPECT_FALSE(raw.ValueExists("A_910", "木製火打ち外"));

    // A set whose section is missing keeps its method and module.
    TDeriziPanelSet other;
    // A fractional module keeps its fraction in the section name, so 455.5 gives B_455.5 while the
    // whole 910 gives A_910.
    other.SetMethodAndLoad(path, "B", 455.5);
    EXPECT_EQ(other.SectionName(), "B_455.5");
    TDeriziPanelSet copy;
    copy.Assign(back);
    EXPECT_EQ(copy.Groups, back.Groups);
}

}  // namespace
