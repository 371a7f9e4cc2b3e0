// The perspective's kind list over the three drawing environments: rows,
// captions, colours, modifier clicks, the pop-up menu, reloads and the
// switch to a pattern of another environment.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include <unistd.h>

#include "core/paths/program_paths.h"
#include "platform/string_list.h"
#include "tests/support/scoped_global.h"
#include "views/pers/persp_patterns.h"

namespace {

// The listed kinds in row order, which is not numeric: 447 and 448 stand before 444. A new listed
// kind has to be added here too, or the files written below lack its line.
const int cKinds[29] = {430, 431, 432, 433, 434, 435, 436, 437, 438, 439, 440, 441, 442, 447, 448,
                        444, 445, 446, 449, 450, 451, 452, 453, 454, 471, 463, 492, 493, 504};

// Each test runs on three small environment files in a directory of its own, with gMastDir pointed
// there while the test lasts.
class PerspPatternsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes that run at the same time from overwriting each
        // other's files.
        dir = std::filesystem::temp_directory_path() / ("persp_patterns_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // This has to come before the first WriteEnv, because the environment files are looked up
        // under gMastDir.
        master.emplace(gMastDir, dir.string());
        // 地束 unusable in the general environment, 屋根面 hidden in 壁量計算.
        WriteEnv(0, "標準", {{441, "2"}});
        WriteEnv(1, "許容標準", {});
        WriteEnv(2, "壁量標準", {{493, "0"}});
        p.LoadPatternEnvironments(true);
    }
    void TearDown() override {
        // The old gMastDir is put back before the directory it pointed to disappears.
        master.reset();
        std::filesystem::remove_all(dir);
    }
    // Writes a file with a single pattern. Flags overrides the first field of a kind's line: 1 is
    // shown, 0 hidden but still a row, 2 unusable and without a row. Kinds not in Flags get 1.
    void WriteEnv(int Env, const char* Name, const std::map<int, const char*>& Flags) {
        TStringList s;
        s.Add("[投影ID]");
        s.Add("ID1=0");
        s.Add("[投影]");
        s.Add(std::string("名称1=") + Name);
        s.Add("[投影No.01]");
        for (int k : cKinds) {
            auto f = Flags.find(k);
            // The key is the name in DrawItems, not the caption on screen; for 431 the two differ.
            s.Add(std::string(DrawItems[size_t(k)].Name) + "=" + (f == Flags.end() ? "1" : f->second) + ",0,1,,,,,,,,,,,,,");
        }
        s.SaveToFile(PerspEnvironmentFile(Env));
    }
    // Rows move up when a kind is unusable, so tests look them up by kind. The answer is -1 for a
    // kind without a row, such as 441 in environment 0.
    int RowOf(int Kind) const {
        for (int r = 0; r < p.RowCount; ++r)
            if (p.KindOfRow(r) == Kind) return r;
        return -1;
    }
    std::filesystem::path dir;
    std::optional<TScopedGlobal<std::string>> master;
    TPerspPatterns p;
};

TEST_F(PerspPatternsTest, ListsUsableKindsInOrderWithTheirCaptions) {
    ASSERT_EQ(p.KindList.Count(), 29);
    EXPECT_EQ(p.RowCount, 28);  // 地束 is unusable here
    EXPECT_EQ(p.KindOfRow(0), 430);
    EXPECT_EQ(p.KindOfRow(10), 440);
    EXPECT_EQ(p.KindOfRow(11), 442);  // 441 skipped
    EXPECT_EQ(p.KindOfRow(12), 447);  // 土台 before 大引き and 梁(床)
    EXPECT_EQ(p.KindOfRow(27), 504);
    EXPECT_EQ(p.KindOfRow(28), -1);
    EXPECT_EQ(TPerspPatterns::KindCaption(431), "通し柱");
    EXPECT_EQ(std::string(DrawItems[431].Name), "通り柱");
    EXPECT_EQ(TPerspPatterns::KindCaption(493), "屋根面");
    EXPECT_EQ(p.PatternNames[0], "標準");
    EXPECT_FALSE(p.IsListedKind(443));
    EXPECT_TRUE(p.IsListedKind(504));
}

TEST_F(PerspPatternsTest, RowColoursByGroupFadedWhenHidden) {
    EXPECT_EQ(p.RowTextColor(RowOf(432)), clPurple);
    EXPECT_EQ(p.RowTextColor(RowOf(493)), clBlue);
    EXPECT_EQ(p.RowTextColor(RowOf(492)), clMaroon);
    EXPECT_EQ(p.RowTextColor(RowOf(504)), clGreen);
    // A click without modifiers toggles the kind; its row stays in the list, so the same row can
    // be clicked again below.
    p.ClickRow(RowOf(504), false, false);
    EXPECT_FALSE(p.IsShown(504));
    // 0x008000 two thirds to 0x808080: red and blue 0 + 128 * 0.67 = 85,
    // green 128 stays.
    EXPECT_EQ(p.RowTextColor(RowOf(504)), TColor(0x558055));
    p.ClickRow(RowOf(504), false, false);
    EXPECT_TRUE(p.IsShown(504));
}

TEST_F(PerspPatternsTest, ModifierClicksAndPopupChooseWhatIsShown) {
    // Both row numbers can be kept for the whole test, since hiding a kind does not remove its
    // row.
    const int roof = RowOf(493), post = RowOf(432);
    p.ClickRow(post, false, true);  // Ctrl: all but the clicked one
    for (int r = 0; r < p.RowCount; ++r) EXPECT_EQ(p.IsShown(p.KindOfRow(r)), r != post) << r;
    p.ClickRow(post, true, false);  // Shift: only the clicked one
    for (int r = 0; r < p.RowCount; ++r) EXPECT_EQ(p.IsShown(p.KindOfRow(r)), r == post) << r;
    // The roof kind is alone in its group, so the group choice leaves just its own row shown.
    p.ClickRow(roof, true, true);  // both: the clicked row's group
    for (int r = 0; r < p.RowCount; ++r) EXPECT_EQ(p.IsShown(p.KindOfRow(r)), r == roof) << r;
    p.PopupCommand(3, post);  // group 1: every kind but the three others
    EXPECT_TRUE(p.IsShown(430));
    EXPECT_FALSE(p.IsShown(493));
    EXPECT_FALSE(p.IsShown(504));
    // Command 2 shows all but the given row, as Ctrl does, and command 1 only that row, as Shift
    // does.
    p.PopupCommand(2, RowOf(430));
    EXPECT_FALSE(p.IsShown(430));
    EXPECT_TRUE(p.IsShown(493));
    p.PopupCommand(1, RowOf(430));
    EXPECT_TRUE(p.IsShown(430));
    EXPECT_FALSE(p.IsShown(431));
    p.ClickRow(99, false, false);  // outside any row: nothing
    p.PopupCommand(4, 0);  // back to the files
    for (int r = 0; r < p.RowCount; ++r) EXPECT_TRUE(p.IsShown(p.KindOfRow(r))) << r;
}

TEST_F(PerspPatternsTest, ReloadKeepsChoicesButDropsKindsMadeUnusable) {
    p.ClickRow(RowOf(432), false, false);
    WriteEnv(0, "標準", {{441, "2"}, {433, "2"}});
    p.ReloadPatterns();
    // The file still says 1 for 432, so only the kept click can hide it.
    EXPECT_FALSE(p.IsShown(432));
    EXPECT_EQ(RowOf(433), -1);
    // 441 and 433 are both unusable now: 29 - 2 = 27.
    EXPECT_EQ(p.RowCount, 27);
    p.PopupCommand(4, 0);
    EXPECT_TRUE(p.IsShown(432));
}

TEST_F(PerspPatternsTest, OtherEnvironmentKeepsItsChoicesWhenLeft) {
    EXPECT_EQ(PerspEnvironmentName(1), "許容応力度計算");
    EXPECT_EQ(PerspEnvironmentName(2), "壁量計算");
    // The first argument is the environment, which becomes StructMode; the second is the pattern
    // within it.
    p.ChooseOtherPattern(2, 0);
    EXPECT_EQ(p.StructMode, 2);
    EXPECT_EQ(p.PatternNames[0], "壁量標準");
    EXPECT_FALSE(p.IsShown(493));
    // The hidden 493 still counts as a row.
    EXPECT_EQ(p.RowCount, 29);  // 地束 usable here
    p.ClickRow(RowOf(430), false, false);
    p.ChooseOtherPattern(1, 0);
    // The click on 430 was made in environment 2 and does not reach environment 1.
    EXPECT_TRUE(p.IsShown(430));
    p.ChooseOtherPattern(2, 0);
    EXPECT_FALSE(p.IsShown(430));
    EXPECT_FALSE(p.IsShown(493));
}

// Without files the list has ten unnamed patterns and reading one must still work. A kind that is
// not listed has an empty caption.
TEST(PerspPatterns, MissingFilesGiveTheReadersDefaults) {
    TScopedGlobal<std::string> master(gMastDir, "/nonexistent-persp-master");
    TPerspPatterns p;
    p.LoadPatternEnvironments(true);
    EXPECT_EQ(p.PatternNames.Count(), 10);
    EXPECT_EQ(p.PatternNames[0], "未設定");
    TDrawPtnParam param;
    p.GetDrawPattern(493, param);  // no throw for any listed kind
    EXPECT_EQ(TPerspPatterns::KindCaption(600), "");
}

}  // namespace
