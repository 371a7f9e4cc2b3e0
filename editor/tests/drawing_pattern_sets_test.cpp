/*
 * Tests the labels read from an ini list and the shown flags kept for each pattern set. The label
 * test fills an in-memory ini and reads it back, while the set tests share a fixture that loads
 * the master data with set 2 current and then toggles, switches and reloads. The current set and
 * pattern numbers are globals, so the fixture saves them before each test and puts them back
 * afterwards.
 */
#include "editor/view/drawing_pattern_sets.h"

#include <gtest/gtest.h>

#include "platform/exceptions.h"
#include "platform/ini_file.h"

namespace {

TEST(PatternLabels, FieldsACAndDWithDefaults) {
    TMemIniFile ini("/nonexistent/作図環境.ini");
    // An ini with no stored count still gives one label, not an empty list.
    EXPECT_EQ(ReadPatternLabels(ini).size(), 1u);
    EXPECT_EQ(ReadPatternLabels(ini)[0].Text, "0,,");
    const char* s = "ﾊﾟﾀｰﾝﾘｽﾄ";
    ini.WriteInteger(s, "Count", 3);
    ini.WriteInteger(s, "ID0", 7);
    ini.WriteString(s, "Val0", "1,柱の説明,[名称],2");
    ini.WriteString(s, "Val1", "3,説明,[符号]");  // three fields: D is 0
    ini.WriteString(s, "Val2", "5");             // too few: empty fields
    const auto l = ReadPatternLabels(ini);
    ASSERT_EQ(l.size(), 3u);
    // The second field, the description, is dropped; fields one, three and four are joined again.
    EXPECT_EQ(l[0].Text, "1,[名称],2");
    EXPECT_EQ(l[0].ID, 7);
    EXPECT_EQ(l[1].Text, "3,[符号],0");
    EXPECT_EQ(l[1].ID, 1);  // ID defaults to n
    EXPECT_EQ(l[2].Text, "5,,");
}

struct PatternSets : ::testing::Test {
    void SetUp() override {
        fSet = gPatternSetNo, fNo = gPatternNo;
        gPatternSetNo = 2;
        gPatternNo = 0;
        sets.Reload(NUPERAKU_SOURCE_DIR "/data/program/Master", 1);
    }
    void TearDown() override { gPatternSetNo = fSet, gPatternNo = fNo; }
    TDrawPatternSets sets;
    int32_t fSet = 0, fNo = 0;
};

TEST_F(PatternSets, WallQuantityPairsExcludeEachOther) {
    for (auto [a, b] : {std::pair{150, 151}, std::pair{152, 153}}) {
        sets.SetShown(a, true);
        sets.SetShown(b, false);
        sets.ToggleShown(b);  // showing b hides a
        EXPECT_TRUE(sets.Shown(b));
        EXPECT_FALSE(sets.Shown(a));
        sets.ToggleShown(b);  // hiding b never shows a
        EXPECT_FALSE(sets.Shown(b));
        EXPECT_FALSE(sets.Shown(a));
    }
}

TEST_F(PatternSets, SwitchingSetsKeepsTheEditsOfEach) {
    const bool was = sets.Shown(4);
    // Negating the loaded value makes this a real change whatever the master holds.
    sets.SetShown(4, !was);
    sets.SwitchPatternSet(0);
    EXPECT_EQ(gPatternSetNo, 0);
    sets.SwitchPatternSet(2);
    EXPECT_EQ(sets.Shown(4), !was);  // the edit survived the round trip
    // A refused switch throws and leaves set 2 current.
    EXPECT_THROW(sets.SwitchPatternSet(3), ERangeError);
    EXPECT_EQ(gPatternSetNo, 2);
    // Reloading with reset 1 brings the master values back.
    sets.Reload(NUPERAKU_SOURCE_DIR "/data/program/Master", 1);
    EXPECT_EQ(sets.Shown(4), was);
}

}  // namespace
