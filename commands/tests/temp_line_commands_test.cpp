// Distance between two axis lines and the storeys of a temporary line,
// through the command harness.

#include "commands/drawings/temp_line_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/panels/panel_member_values.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace temp_line_commands_test {

namespace {

// Drives the axis line distance and storey change commands with scripted clicks and checks what
// they leave behind. The fixture tests fill the model with grid or axis lines, start a command and
// click model points. The distance arrives as a dialog text, while the storey choice goes through
// a panel edit queued before the click that opens the page. Marks, table rows and the release
// result are then read back. Model coordinates run at 100 units to the mm.
constexpr double kMm = 100;

// Info is declared ahead of H, so it exists before the constructor body sets FloorCount and is
// destroyed after the harness. The scripted dialogs outlive a single test, hence the reset at both
// ends.
class TempLineCommands : public ::testing::Test {
protected:
    TempLineCommands() {
        OpenBuildInfo().FloorCount = 2;
        H.Core.SetGridDivision(0);
        ScriptedDialogs().Reset();
    }
    ~TempLineCommands() override { ScriptedDialogs().Reset(); }

    void AddGridX(double Mm) {
        const int32_t k = H.Model->AxisPosX.Append();
        H.Model->AxisPosX[k].Coord = Mm * kMm;
    }
    // Takes model units, unlike AddGridX, which takes mm. The storey goes into Kind; the label and
    // Flags 7 are what the roof copy is later checked for.
    int32_t AddLine(uint8_t Storey, const TPoint2D& A, const TPoint2D& B) {
        const int32_t k = H.Model->AxisLines.Append();
        TAxisLineRec& l = H.Model->AxisLines[k];
        l.Kind = Storey;
        l.Direction = 2;
        l.LineFlags = 0xFFFFFFFFu;
        l.Flags = 7;
        l.Label.set("K1");
        l.P1 = A;
        l.P2 = B;
        return k;
    }
    // Table order, counted from 1: an appended copy shows up last, and a removal moves the later
    // lines down.
    std::vector<int> StoreysOfLines() {
        std::vector<int> out;
        for (int32_t i = 1; i <= H.Model->AxisLines.Count(); ++i) out.push_back(H.Model->AxisLines[i].Kind);
        return out;
    }

    TScopedGlobal<TBuildInfoRec> Info{OpenBuildInfo()};
    TCommandHarness H;
};

// Angles are in tenths of a degree: 900 and 2700 differ by 180 degrees and pair, 450 and 1350
// differ by 90 and do not.
TEST(AxisParallel, OnlyParallelDirectionsPair) {
    EXPECT_TRUE(AxisDirectionsParallel(900, 900));
    EXPECT_TRUE(AxisDirectionsParallel(900, 2700));
    EXPECT_TRUE(AxisDirectionsParallel(0, 1800));
    EXPECT_TRUE(AxisDirectionsParallel(450, 2250));
    EXPECT_TRUE(AxisDirectionsParallel(2250, 450));
    EXPECT_FALSE(AxisDirectionsParallel(450, 1350));  // perpendicular
    EXPECT_FALSE(AxisDirectionsParallel(0, 900));
}

TEST_F(TempLineCommands, TwoXGridLines) {
    AddGridX(1365);
    AddGridX(4095);
    H.Start(cOpTmpl_Dst);
    H.Click({136500, 50000});
    EXPECT_EQ(+H.Model->AxisPosX[1].Status, 1);
    // The second pick completes the pair: (409500 - 136500) / 100 = 2730 mm.
    H.Click({409500, 50000});
    EXPECT_EQ(ScriptedDialogs().LastText(), "２線の距離は 2730です。");
    EXPECT_EQ(H.CallsOf(ceRelease).back().Result, crStepReset);
    EXPECT_EQ(+H.Model->AxisPosX[1].Status, 0);
    EXPECT_EQ(+H.Model->AxisPosX[2].Status, 0);
}

TEST_F(TempLineCommands, ParallelDiagonalsMeasureAndPerpendicularOnesDoNot) {
    // A shift of (-d, d) has length d x sqrt(2) = 100000 units, which is the 1000 mm expected
    // below.
    const double d = 1000 * kMm / std::sqrt(2.0);
    // y = x and the line 1000 mm to its upper left.
    AddLine(1, {0, 0}, {200000, 200000});
    AddLine(1, {-d, d}, {200000 - d, 200000 + d});
    // A 135 degree line far away.
    AddLine(1, {600000, 0}, {400000, 200000});
    H.Start(cOpTmpl_Dst);
    H.Click({100000, 100000});
    H.Click({100000 - d, 100000 + d});
    EXPECT_EQ(ScriptedDialogs().LastText(), "２線の距離は 1000です。");

    ScriptedDialogs().Reset();
    H.Click({100000, 100000});
    H.Click({500000, 100000});  // perpendicular: not a pair
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    EXPECT_EQ(+H.Model->AxisLines[1].Status, 1);  // the first stays picked
    H.Click({100000, 100000});                    // the same line again
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    H.RightClick({0, 0});
    EXPECT_EQ(+H.Model->AxisLines[1].Status, 0);
}

TEST_F(TempLineCommands, TickingTheRoofAddsACopyUntickingRemovesOne) {
    AddLine(1, {0, 0}, {0, 500000});
    AddLine(2, {0, 100000}, {0, 300000});  // overlaps the picked line
    AddLine(2, {0, 900000}, {0, 950000});  // same line, no common part
    H.Start(cOpTmpl_FlrC);
    // Entry i stands for storey i + 1, so with two floors the roof is entry 2 and storey 3.
    H.Panel.QueueEdit<TTempAngleValues>([](TTempAngleValues& v) {
        EXPECT_FALSE(v.WithAngle);
        EXPECT_EQ(v.Storeys, (std::vector<bool>{true, true, false, false, false, false}));
        v.Storeys[2] = true;  // Ｒ階
    });
    H.Click({0, 200000});
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "仮芯の階数変更");
    ASSERT_EQ(StoreysOfLines(), (std::vector<int>{1, 2, 2, 3}));
    // The end at 500000 shows that the copy comes from the picked line, not from the shorter
    // storey-2 line under the same click.
    const TAxisLineRec roof = H.Model->AxisLines[4];
    EXPECT_EQ(roof.Label.str(), "K1");
    EXPECT_EQ(+roof.Flags, 7u);
    EXPECT_DOUBLE_EQ(+roof.P2.Y, 500000);

    H.Panel.QueueEdit<TTempAngleValues>([](TTempAngleValues& v) {
        EXPECT_EQ(v.Storeys, (std::vector<bool>{true, true, true, false, false, false}));
        v.Storeys[1] = false;  // 2階
    });
    H.Click({0, 200000});
    // This list would read the same whichever storey-2 line went; the P1.Y check tells them apart.
    EXPECT_EQ(StoreysOfLines(), (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(+H.Model->AxisLines[2].P1.Y, 900000);  // the other storey-2 line stays
    EXPECT_EQ(H.CallsOf(ceRelease).back().Result, crModelChanged);

    // Cancelled: nothing changes, the marks are cleared.
    H.Panel.QueueCancel();
    H.Click({0, 200000});
    EXPECT_EQ(StoreysOfLines(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(+H.Model->AxisLines[1].Status, 0);
    EXPECT_EQ(H.CallsOf(ceRelease).back().Result, crStepReset);
}

}  // namespace

}  // namespace temp_line_commands_test
