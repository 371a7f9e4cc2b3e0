// Columns and roof struts on an oblique temporary line through the command
// harness: the member angle of the line's direction, the lines that cannot
// be picked, and the strut through the roof placement.

#include "commands/edits/member_edit_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/panels/panel_column_wall_values.h"
#include "core/panels/roof_panel_readers.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "roof/placement/roof_engine.h"
#include "roof/placement/roof_engine_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scripted_roof_panel.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Angles are in tenths of a degree. 1500 leaves 600 after division by 900; that is over 450, so
// another 900 comes off and -300 remains. 2100 leaves 300, which is kept. The last two cases fix
// the border: 450 stays as it is, while 451 becomes -449.
TEST(ObliqueMemberAngle, TheRemainderByNinetyDegreesTurnedIntoPlusMinusFortyFive) {
    struct TCase {
        int32_t Line, Member;
    };
    const std::vector<TCase> cases = {
        {1500, -300}, {3300, -300}, {2100, 300},  // 150°, 330°, 210°
        {300, 300},   {1200, 300},  {600, -300},  // 30°, 120°, 60°
        {450, 450},   {451, -449},
    };
    for (const TCase& c : cases) EXPECT_EQ(ObliqueMemberAngle(c.Line), c.Member) << c.Line;
}

// Fixture with a two-storey building, master rows named 105 and a scripted roof page. The tests
// draw a line through the origin, start a command with Begin, click the origin to pick the line,
// and click a second point to place the member.
class ObliqueColumns : public ::testing::Test {
protected:
    ObliqueColumns() : H(1600, 1200, -200000, -200000) {
        H.Model->LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
        OpenBuildInfo().FloorCount = 2;
        // The set has to exist before Row is called, because Row dereferences gMastSet. The two
        // row codes are kept for Column105.
        gMastSet = std::make_unique<TMastSet>();
        W105 = Row(1, "105");
        D105 = Row(2, "105");
        H.Core.SetRoofPanel(&Roof);
        H.Core.PlanRepainted();
    }
    // The core was given the address of Roof, and Roof is destroyed before the harness because it
    // is declared after it. Clearing the pointer first keeps the core from being left with the
    // address of a destroyed object.
    ~ObliqueColumns() override { H.Core.SetRoofPanel(nullptr); }

    Integer Row(int Sheet, const char* Name) {
        TMastSheet& s = gMastSet->GetSheet(Sheet);
        return s.Rows.Get(s.AddRow(Name))->Code;
    }
    // A temporary line through the origin in the direction, 2 m each way.
    int32_t Line(double Degrees, Byte Storey = 1) {
        // At 30 degrees the ends come out near (-173205, -100000) and (173205, 100000).
        const double a = Degrees * kPi / 180;
        const TPoint2D p1{-200000 * std::cos(a), -200000 * std::sin(a)};
        const TPoint2D p2{200000 * std::cos(a), 200000 * std::sin(a)};
        // The mask keeps the shift within the 32 bits of the value; pattern 33 would select bit 1.
        return AddAxisLine(*H.Model, "", Storey, 2, 1u << (H.Core.GetCurrentPattern() & 31u), 0, p1, p2);
    }
    TColumnInputValues Column105() const {
        TColumnInputValues v;
        v.Kind = 0;
        v.Member = {-1, W105, D105, 10500, 10500};
        v.HeadLevel = 2;
        return v;
    }
    void Begin(TOpeType Op, uint8_t Kind) {
        H.Start(Op, Kind);
        H.SetContinuous(false);
    }

    TCommandHarness H;
    TScriptedRoofPanel Roof;
    // Members are initialised before the constructor body runs, so both guards exist before
    // FloorCount and gMastSet are changed there.
    TScopedGlobal<TBuildInfoRec> fBuild{OpenBuildInfo()};
    TScopedGlobal<std::unique_ptr<TMastSet>> fMasters{gMastSet, nullptr};
    Integer W105 = 0, D105 = 0;
};

TEST_F(ObliqueColumns, AColumnIsTurnedToThePickedLine) {
    struct TCase {
        double Degrees, Angle;
    };
    for (const TCase& c : std::vector<TCase>{{150, -300}, {330, -300}, {210, 300}}) {
        // Emptying both tables lets every direction start afresh, so the new column is again
        // record 1 and the count is again one.
        H.Model->AxisLines.Clear();
        H.Model->Columns.Clear();
        const int32_t l = Line(c.Degrees);
        Begin(cOpColm_InpS, kKindColumn);
        H.Click({0, 0});  // picks the line
        EXPECT_EQ(H.Model->AxisLines[l].Status, 1);
        // The page's answer is queued before the click that opens the page, since that click
        // already creates the column.
        H.Panel.Queue(Column105());
        H.Click({100000, 50000});
        ASSERT_EQ(H.Model->Columns.Count(), 1) << c.Degrees;
        const TColmRec col = H.Model->Columns[1];
        EXPECT_NEAR(col.Angle, c.Angle, 1e-9) << c.Degrees;
        EXPECT_EQ(H.Step().Step, 0);  // the next member needs the line again
    }
}

TEST_F(ObliqueColumns, LinesAlongTheAxesCannotBePicked) {
    for (double d : {0.0, 90.0, 180.0, 270.0}) {
        H.Model->AxisLines.Clear();
        Line(d);
        Begin(cOpColm_InpS, kKindColumn);
        // The origin lies on the line whatever its direction, so a step still at 0 means the
        // direction was refused, not that the click missed.
        H.Click({0, 0});
        EXPECT_EQ(H.Step().Step, 0) << d;
        EXPECT_EQ(H.Model->AxisLines[1].Status, 0) << d;
    }
}

TEST_F(ObliqueColumns, ARightClickReleasesTheLineAndTheRoofLevelIsRefused) {
    const int32_t l = Line(30);
    Begin(cOpColm_InpS, kKindColumn);
    H.Click({0, 0});
    H.RightClick({50000, 50000});
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_EQ(H.Model->AxisLines[l].Status, 0);
    // Storey 3 lies above the building's two.
    Line(30, 3);
    H.ChangeFloor(3);
    Begin(cOpColm_InpS, kKindColumn);
    H.Click({0, 0});
    H.Click({100000, 50000});
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), cRoofLevelRefusedMessage);
    EXPECT_EQ(H.Model->Columns.Count(), 0);
}

TEST_F(ObliqueColumns, AStrutGoesThroughTheRoofPlacementTurnedToTheLine) {
    InstallRoofPlacementEngine();
    Line(210);
    Begin(cOpTuka_InpS, kKindTuka);
    H.Click({0, 0});
    // The start value -1 differs from the expected 0, so the check below also proves that the
    // page's edit ran.
    double offered = -1;
    Roof.QueueEdit<TStrutInputValues>([&](TStrutInputValues& v) {
        offered = v.Probe.Height[0];
        v.Section.Width = v.Section.Height = 9000;
        v.Top = 60000;
    });
    H.Click({100000, 50000});
    // Removed before the assertions: ASSERT_EQ returns from the test when it fails and would leave
    // the engine installed for later tests.
    RemoveRoofPlacementEngine();
    EXPECT_EQ(offered, 0);  // no roof face under the point
    for (const auto& m : H.Messages()) ADD_FAILURE() << m;
    ASSERT_EQ(H.Model->Tuka.Count(), 1);
    const TTukaRec t = H.Model->Tuka[1];
    // 210 degrees is 2100 tenths; less two right angles of 900 that leaves 300.
    EXPECT_NEAR(t.Angle, 300, 1e-9);
}

TEST_F(ObliqueColumns, WithoutTheRoofPlacementNoStrutIsOffered) {
    Line(210);
    Begin(cOpTuka_InpS, kKindTuka);
    H.Click({0, 0});
    Roof.QueueEdit<TStrutInputValues>([](TStrutInputValues&) {});
    H.Click({100000, 50000});
    // The queued edit is still waiting, which shows that the command ended with its one message
    // before opening the page.
    EXPECT_EQ(Roof.Pending(), 1);  // the page was not shown
    ASSERT_EQ(H.Messages().size(), 1u);
    EXPECT_EQ(H.Model->Tuka.Count(), 0);
}

}  // namespace
