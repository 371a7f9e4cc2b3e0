// The brace swap played through the command harness, kept through a save
// and reload of the project.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "commands/wall_frame_commands.h"
#include "core/master_catalogue.h"
#include "core/material_masters.h"
#include "core/program_paths.h"
#include "model/access/member_type_codes.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "project/project_load_save.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

TEST(BracePatterns, EachPatternStepsToTheNextAndIrregularPairsCountByTheirFirstBit) {
    struct TCase {
        Cardinal Bits;
        int Pattern;
        Cardinal Next;
    };
    const TCase cases[] = {
        {0x800 | 0x4000, 1, 0x2000 | 0x1000}, {0x2000 | 0x1000, 2, 0x800}, {0x800, 3, 0x1000},
        {0x1000, 4, 0x2000},                  {0x2000, 5, 0x4000},         {0x4000, 6, 0},
        {0, 7, 0x800 | 0x4000},               {0x800 | 0x1000, 3, 0x1000}, {0x2000 | 0x4000, 5, 0x4000},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(BracePattern(c.Bits | 0x400), c.Pattern) << c.Bits;
        EXPECT_EQ(NextBraceBits(c.Bits), c.Next) << c.Bits;
    }
}

// An outer wall 3640 mm long on storey 1 with 45 x 90 braces chosen.
class BraceSwapTest : public ::testing::Test {
protected:
    BraceSwapTest() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 0, 273000, 546000, 546000, 546000, 546000};
        auto row = [](int Sheet, const char* Name) {
            TMastSheet& s = gMastSet->GetSheet(Sheet);
            return s.Rows.Get(s.AddRow(Name))->Code;
        };
        const Integer w45 = row(1, "45"), d90 = row(2, "90");
        TWallRec w{};
        w.WallType = 0;
        w.Thickness = 12000;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.P1 = {0, 0};
        w.P2 = {364000, 0};
        w.MatCode1 = 0;
        w.MatCode2 = w45;
        w.MatCode3 = d90;
        std::array<TPoint2D, 0> none{};
        Wall = AddWall(w, 0, true, none);
    }
    void Show() {
        TWallRec w = H.Model->Walls[Wall];
        w.Flags = w.Flags | kFlagDisplayed;
        H.Model->Walls[Wall] = w;
    }
    std::vector<THagaraRec> Braces() {
        std::vector<THagaraRec> out;
        for (int32_t i = 1; i <= H.Model->Hagara.Count(); ++i)
            if (H.Model->Hagara[i].FrameKind == kFrameSujikai) out.push_back(H.Model->Hagara[i]);
        return out;
    }
    Cardinal BraceBits() { return H.Model->Walls[Wall].Flags & cBraceBits; }

    TScopedGlobal<std::unique_ptr<TMastSet>> Masters{gMastSet, std::make_unique<TMastSet>()};
    TCommandHarness H;
    int32_t Wall = 0;
};

TEST_F(BraceSwapTest, SevenClicksWalkThroughEveryPatternAndBack) {
    H.Start(cOpSuji_Chg);
    const Cardinal expected[] = {0x800 | 0x4000, 0x2000 | 0x1000, 0x800, 0x1000, 0x2000, 0x4000, 0};
    const size_t braces[] = {2, 2, 1, 1, 1, 1, 0};
    for (size_t k = 0; k < 7; ++k) {
        Show();
        H.Click({182000, 1000});
        EXPECT_EQ(BraceBits(), expected[k]) << k;
        EXPECT_EQ(Braces().size(), braces[k]) << k;
    }
    // Each swap is one undo step.
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 7);
    // A click on nothing changes nothing.
    Show();
    H.Click({182000, 90000});
    EXPECT_EQ(BraceBits(), 0u);
}

TEST_F(BraceSwapTest, TheSwappedPatternSurvivesASaveAndReload) {
    char tmpl[] = "/tmp/brace_swap_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string root = PathFromUtf8(tmpl);
    TScopedGlobal<std::string> dataPath{gDataPath, root + "/"};
    TScopedGlobal<std::string> dataDir{gDataDir, root + "/物件"};
    TScopedGlobal<std::string> dataTmp{gDataTmp, std::string()};
    TScopedGlobal<std::string> tmpPath{gTmpPath, root + "/tmp/"};
    ASSERT_TRUE(ForceDirectories(gDataDir));
    ASSERT_TRUE(ForceDirectories(gTmpPath));

    H.Start(cOpSuji_Chg);
    Show();
    H.Click({182000, 1000});
    Show();
    H.Click({182000, 1000});
    ASSERT_EQ(BraceBits(), 0x2000u | 0x1000u);
    const std::vector<THagaraRec> before = Braces();
    ASSERT_TRUE(SaveProjectData(true, true, true));
    {
        TScopedModel loaded;
        TStringList renumbered;
        LoadProjectData(renumbered);
        ASSERT_EQ(loaded->Walls.Count(), 1);
        EXPECT_EQ(loaded->Walls[1].Flags & cBraceBits, 0x2000u | 0x1000u);
        std::vector<THagaraRec> after;
        for (int32_t i = 1; i <= loaded->Hagara.Count(); ++i)
            if (loaded->Hagara[i].FrameKind == kFrameSujikai) after.push_back(loaded->Hagara[i]);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_DOUBLE_EQ(after[i].P1.Y, before[i].P1.Y);
            EXPECT_DOUBLE_EQ(after[i].P2.X, before[i].P2.X);
        }
    }
    std::filesystem::remove_all(PathToUtf8(root));
}

}  // namespace
