// Wall-line merges and floor divisions on wall lines laid out by hand: the
// distances are worked from the line positions in metres.

#include "commands/calculation/calc_input_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "calc/common/search_wall_lines.h"
#include "calc/performance/keisan_perf_checks.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"

namespace {

void AddLine(TList_KeisanWallLineData& L, double Pos, uint8_t Class) {
    auto e = std::make_unique<TKeisanWallLineData>();
    e->SetPos(Pos);
    e->SetLineClass(Class);
    e->SetCorrectedClass(Class);
    e->SetSourceId(-1);
    e->SetMergedInto(-1);
    L.Add(std::move(e));
}

class CalcInputTest : public ::testing::Test {
protected:
    CalcInputTest() {
        H.Core.SetGridDivision(0);
        H.Box.ZoomToWorldRect(false, -50000, -50000, 550000, 450000);
        H.Core.PlanRepainted();
        TestResults().Clear();
        TestResults().SetCalculated(1);
    }
    ~CalcInputTest() override { TestResults().Clear(); }
    TList_KeisanWallLineData& Y(uint8_t S) { return *TestResults().WallLine.GetListY(S); }
    TList_KeisanWallLineData& X(uint8_t S) { return *TestResults().WallLine.GetListX(S); }
    std::vector<int32_t> Bases(TList_KeisanWallLineData& L) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < L.Count(); ++i) out.push_back(L.GetItem(i)->SourceId);
        return out;
    }
    TCommandHarness H;
};

// Storey 1, Y-direction lines at X = 0.50001, 1.5, 2.50001 and 3.0 m (the
// last one ◎), one X-direction line at Y = 1.0 m.
class WallLineMerge : public CalcInputTest {
protected:
    WallLineMerge() {
        AddLine(Y(1), 0.50001, 0);  // 999.99 mm from the base
        AddLine(Y(1), 1.5, 0);      // the base
        AddLine(Y(1), 2.50001, 0);  // 1,000.01 mm from the base
        AddLine(Y(1), 3.0, 2);
        AddLine(X(1), 1.0, 0);
    }
};

TEST_F(WallLineMerge, FurtherLinesWithinOneMetreAreTakenAndConfirmWritesTheBaseIndex) {
    H.Start(cOpWallLine_Set);
    H.Click({150000, 250000});
    EXPECT_EQ(H.Step().Step, 1);
    H.Click({250001, 250000});
    EXPECT_EQ(H.Messages(), std::vector<std::string>{cWallLineTooFar});
    H.ClearRecords();
    H.Click({50001, 250000});
    H.Click({420000, 100000});  // the X-direction line is not offered now
    EXPECT_TRUE(H.Messages().empty());
    H.Confirm();
    EXPECT_EQ(Bases(Y(1)), (std::vector<int32_t>{1, 1, -1, -1}));
    EXPECT_EQ(X(1).GetItem(0)->SourceId, -1);
    // The run's own result is left to the calculation.
    EXPECT_EQ(Y(1).GetItem(0)->MergedInto, -1);

    // The next run with valid previous results keeps the merge.
    const TPoint3D corners[] = {{50001, 0, 0}, {300000, 0, 0}, {300000, 300000, 0}, {50001, 300000, 0}};
    TList_Point3D outline(corners, 4);
    TList_SearchWallLine l0, l1;
    for (double x : {50001.0, 150000.0, 250001.0, 300000.0}) l0.AddLine(-1, -1, x, 0, x, 300000);
    l1.AddLine(-1, -1, 50001, 100000, 300000, 100000);
    TKeisanEnv env;
    BuildWallLines(Model(), 1, outline, l0, l1, TestResults(), env, true);
    ASSERT_EQ(Y(1).Count(), 4);
    EXPECT_EQ(Bases(Y(1)), (std::vector<int32_t>{1, 1, -1, -1}));
}

TEST_F(WallLineMerge, JudgedLinesAreRefusedWithTheirMark) {
    H.Start(cOpWallLine_Set);
    H.Click({300000, 250000});
    EXPECT_EQ(H.Messages(), std::vector<std::string>{std::string("◎") + cWallLineNotPickable});
    EXPECT_EQ(H.Step().Step, 0);
}

TEST_F(WallLineMerge, RightClicksTakePicksBackThenTheBase) {
    H.Start(cOpWallLine_Set);
    H.Click({150000, 250000});
    H.Click({50001, 250000});
    H.RightClick({0, 0});
    EXPECT_EQ(H.Step().Step, 1);
    H.RightClick({0, 0});
    EXPECT_EQ(H.Step().Step, 0);
    H.Confirm();
    EXPECT_EQ(Bases(Y(1)), (std::vector<int32_t>{-1, -1, -1, -1}));
}

TEST_F(WallLineMerge, DissolvingThroughAnyMemberResetsTheWholeGroup) {
    for (int32_t i : {0, 1, 2}) Y(1).GetItem(i)->SetSourceId(1);
    X(1).GetItem(0)->SetSourceId(0);
    H.Start(cOpWallLine_Del);
    H.Click({250001, 250000});  // a merged line, not the base
    EXPECT_EQ(Bases(Y(1)), (std::vector<int32_t>{-1, -1, -1, -1}));
    EXPECT_EQ(X(1).GetItem(0)->SourceId, 0);
}

// Storey 1's lines for a division on storey 2: X at 0, 2, 4 m and Y at 0,
// 1.5, 3 m.
class FloorDivision : public CalcInputTest {
protected:
    FloorDivision() {
        TBuildInfoRec b = OpenBuildInfo();
        b.FloorCount = 2;
        OpenBuildInfo() = b;
        for (double x : {0.0, 2.0, 4.0}) AddLine(Y(1), x, 2);
        for (double y : {0.0, 1.5, 3.0}) AddLine(X(1), y, 2);
    }
    std::vector<int32_t> Divisions() {
        std::vector<int32_t> out;
        for (int32_t i = 1; i <= H.Model->Perimeters.Count(); ++i)
            if (H.Model->Perimeters[i].RegionKind == 6) out.push_back(i);
        return out;
    }
    TScopedGlobal<TBuildInfoRec> Info{OpenBuildInfo()};
};

TEST_F(FloorDivision, TwoOuterSidesAreStoredWithTheDirectionOfThePointer) {
    H.Start(cOpFlplDivi_Set);
    H.ChangeFloor(2);
    H.Click({1000, 1000});      // snaps to (0, 0)
    H.Click({190000, 140000});  // snaps to (2 m, 1.5 m): left and bottom on the outer lines
    EXPECT_TRUE(H.Messages().empty());
    ASSERT_EQ(H.Step().Step, 1);
    H.Move({100000, 400000});  // above: Y direction
    H.Click({100000, 400000});
    ASSERT_EQ(Divisions().size(), 1u);
    const TPerimeterRec r = H.Model->Perimeters[Divisions()[0]];
    const int floor = r.Floor, direction = r.Attr9, points = r.PointCount;
    EXPECT_EQ(floor, 2);
    EXPECT_EQ(direction, 2);
    EXPECT_EQ(points, 4);
    const TPoint2D lo = r.Outline[0], hi = r.Outline[2];
    EXPECT_DOUBLE_EQ(lo.X, 0);
    EXPECT_DOUBLE_EQ(lo.Y, 0);
    EXPECT_DOUBLE_EQ(hi.X, 200000);
    EXPECT_DOUBLE_EQ(hi.Y, 150000);
}

TEST_F(FloorDivision, RefusedRectangles) {
    H.Start(cOpFlplDivi_Set);
    H.ChangeFloor(2);
    H.Click({0, 0});
    H.Click({400000, 300000});  // the whole storey: four sides
    EXPECT_EQ(H.Messages(), std::vector<std::string>{cFloorDivisionSides});
    EXPECT_EQ(H.Step().Step, 0);
    H.ClearRecords();

    // An existing division of storey 3 at the same place as the next one.
    TPerimeterRec r{};
    r.RegionKind = 6;
    r.Floor = 3;
    const std::vector<TPoint2D> ring = {{0, 0}, {200000, 0}, {200000, 300000}, {0, 300000}};
    AddPerimeter(Model(), r, ring, {});
    H.Click({200000, 300000});  // the first corner (0, 0) is still given
    EXPECT_EQ(H.Messages(), std::vector<std::string>{cFloorDivisionInside});
    EXPECT_EQ(Divisions().size(), 1u);
}

// The change picks the division drawn on the storey's plan under the click:
// one the last paint did not show is not picked, nor one beside the click.
TEST_F(FloorDivision, AChangePicksTheShownDivisionUnderTheClick) {
    TPerimeterRec r{};
    r.RegionKind = 6;
    r.Floor = 2;
    const std::vector<TPoint2D> ring = {{0, 0}, {200000, 0}, {200000, 150000}, {0, 150000}};
    const int32_t at = AddPerimeter(Model(), r, ring, {});
    H.Start(cOpFlplDivi_Chg);
    H.ChangeFloor(2);
    H.Click({100000, 75000});
    EXPECT_EQ(H.Step().Step, 0);
    TPerimeterRec shown = H.Model->Perimeters[at];
    shown.Flags |= kFlagDisplayed;
    H.Model->Perimeters[at] = shown;
    H.Click({300000, 75000});  // 1 m east of it
    EXPECT_EQ(H.Step().Step, 0);
    H.Click({100000, 75000});
    EXPECT_EQ(H.Step().Step, 1);
    EXPECT_NE(H.Model->Perimeters[at].Flags & kFlagMarked, 0u);
}

TEST_F(FloorDivision, StoreyOneTakesNone) {
    H.Start(cOpFlplDivi_Set);
    H.ChangeFloor(1);
    H.Click({0, 0});
    EXPECT_EQ(H.Messages(), std::vector<std::string>{cFloorDivisionStorey});
}

TEST(FloorDivisionDirection, InsideAboveAndBeside) {
    const TPoint2D lo{0, 0}, hi{200000, 100000};
    EXPECT_EQ(FloorDivisionDirectionAt(lo, hi, {100000, 50000}), 0);
    EXPECT_EQ(FloorDivisionDirectionAt(lo, hi, {100000, 400000}), 2);
    EXPECT_EQ(FloorDivisionDirectionAt(lo, hi, {100000, -400000}), 2);
    EXPECT_EQ(FloorDivisionDirectionAt(lo, hi, {500000, 50000}), 1);
    EXPECT_EQ(FloorDivisionDirectionAt(lo, hi, {400000, 350000}), 1);  // the diagonal counts as beside
}

}  // namespace
