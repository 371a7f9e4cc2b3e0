#include <gtest/gtest.h>

#include <cmath>

#include "geometry/segment_list.h"
#include "model/picking/input_snap.h"
#include "model/picking/object_snap.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tests/two_bay_fixture.h"

namespace {

TSnapSwitches Switches(std::initializer_list<int> on) {
    TSnapSwitches s;
    for (int n : on) s.On[n] = true;
    return s;
}

void ExpectPoint(const TPoint2D& got, double x, double y, const char* what) {
    EXPECT_NEAR(got.X, x, 1e-6) << what;
    EXPECT_NEAR(got.Y, y, 1e-6) << what;
}

}  // namespace

// The editor fake snaps to a 300 mm grid; the axes cross at multiples of
// 182000. Expected points worked out by hand.
TEST(InputSnap, GridPointOrAxisCrossingTable) {
    struct {
        const char* what;
        TPoint2D point;
        TSnapOptions options;
        bool markedOnly;
        double x, y;
    } cases[] = {
        {"crossing nearer than the grid point", {183000, 1000}, 0, false, 182000, 0},
        {"equal distances keep the grid point", {181000, 0}, 0, false, 180000, 0},
        {"grid point nearer", {176000, 3000}, 0, false, 180000, 0},
        {"temporary line crossing", {101000, 500}, 0, false, 100000, 0},
        {"option 1 keeps temporary lines", {101000, 500}, 1u << 1, false, 100000, 0},
        {"other options: axes only", {101000, 500}, 1u << 2, false, 90000, 0},
    };
    for (const auto& c : cases) {
        TTwoBayModel f;
        f.Editor.TempLines.push_back({{{100000, -10000}, {100000, 200000}}, kFlagDisplayed});
        TPoint2D r{-1, -1};
        SnapInputPointEx(Model(), c.point, c.options, -1, r, c.markedOnly);
        ExpectPoint(r, c.x, c.y, c.what);
    }
}

TEST(InputSnap, MarkedOnlyAndEmptyModel) {
    TTwoBayModel f;
    TPoint2D r;
    for (Integer i = 1; i <= f.M->AxisPosY.Count(); ++i) f.M->AxisPosY[i].Flags = 0;
    SnapInputPoint(Model(), {183000, 1000}, true, r);
    ExpectPoint(r, 180000, 0, "only flagged axes: the X axes alone never cross");
    SnapInputPoint(Model(), {183000, 1000}, false, r);
    ExpectPoint(r, 182000, 0, "all axes");

    TPoint2D c;
    f.M->AxisPosY.Clear();
    EXPECT_FALSE(NearestLineIntersection(Model(), {183000, 1000}, c, 0, false, -1, 2147483647.0)) << "parallel axes";
    f.M->AxisPosX.Clear();
    SnapInputPoint(Model(), {183000, 1000}, false, r);
    ExpectPoint(r, 180000, 0, "no axes: the grid point");
}

TEST(ObjectSnap, SwitchTable) {
    struct {
        const char* what;
        TSnapSwitches sw;
        TPoint2D raw, snapped;
        bool hideColumns;
        double x, y;
    } cases[] = {
        // Normal: the column centre and the axis crossing lie 0.7 mm away.
        {"normal", Switches({0}), {181500, 500}, {180000, 0}, false, 182000, 0},
        // Grid only: no model element and no axis is read; the grid crossing
        // lies exactly at the radius, so the snapped point stays.
        {"grid only", Switches({1}), {181500, 500}, {180000, 0}, false, 180000, 0},
        // Line intersection only: the raw point and the search distance; the
        // column's outline crosses the sill's upper edge at (187250, 5250).
        {"line intersection", Switches({4}), {184000, 6000}, {180000, 0}, false, 187250, 5250},
        // The same with the columns' drawing kinds hidden: nothing in reach.
        {"hidden kind", Switches({4}), {184000, 6000}, {180000, 0}, true, 184000, 6000},
        // No switch at all: the raw point.
        {"no switch", Switches({}), {184000, 6000}, {180000, 0}, false, 184000, 6000},
    };
    for (const auto& c : cases) {
        TTwoBayModel f;
        if (c.hideColumns) f.Editor.Hidden = {13, 14, 15, 16};
        TPoint2D r{-1, -1};
        SnapToModel(Model(), false, c.sw, c.raw, r, c.snapped);
        ExpectPoint(r, c.x, c.y, c.what);
    }
}

TEST(ObjectSnap, TemporaryGridPointAndSkipMembers) {
    TTwoBayModel f;
    TTempGridRec t{};
    t.Pos = {181000, 0};
    int32_t k = AddTempGrid(Model(), t);
    f.M->TempGrids[k].Flags = kFlagDisplayed;
    TPoint2D r;
    SnapToModel(Model(), false, Switches({1}), {181500, 500}, r, {180000, 0});
    ExpectPoint(r, 181000, 0, "a temporary grid point within the radius");
    f.M->TempGrids[k].Flags = 0;
    SnapToModel(Model(), false, Switches({1}), {181500, 500}, r, {180000, 0});
    ExpectPoint(r, 180000, 0, "one the plan did not draw is no candidate");

    SnapToModel(Model(), true, Switches({4}), {184000, 6000}, r, {180000, 0});
    ExpectPoint(r, 184000, 6000, "SkipMembers reads no model element");
}

TEST(ObjectSnap, ReferenceLine) {
    TTwoBayModel f;
    TPoint2D r;
    // On-line switch with a reference line across the joist: the nearer of
    // the joist's two side faces where they cross the reference.
    SnapToModelAlongLine(Model(), false, Switches({6}), {93000, 95000}, r, {{0, 91000}, {364000, 91000}},
                         {90000, 90000});
    ExpectPoint(r, 93250, 91000, "reference mode");
    // A reference under 1 mm is no reference: free mode drops untagged
    // segments without the intersection switches, and nothing is left.
    SnapToModelAlongLine(Model(), false, Switches({6}), {93000, 95000}, r, {{0, 91000}, {50, 91000}}, {90000, 90000});
    ExpectPoint(r, 93000, 95000, "short reference");
}

TEST(ObjectSnap, CentreLinesOnlyGivesMemberEnds) {
    TTwoBayModel f;
    TPoint2D r;
    // Near the sill's start with the end-point switch: the sill's end point
    // (0, 0); the column there is not read in centre-lines-only mode, but
    // its centre is the same point.
    SnapToModelEx(Model(), false, Switches({5}), true, r, {0, 0}, {3000, 4000});
    ExpectPoint(r, 0, 0, "centre lines only");
    f.Editor.Hidden = {36};  // the sill's kind
    SnapToModelEx(Model(), false, Switches({5}), true, r, {0, 0}, {3000, 4000});
    ExpectPoint(r, 3000, 4000, "columns are not read in centre-lines-only mode");
}

namespace {

// An eave girder line of the upper floor 130 mm north of axis ろ, from
// x = 2000 mm to beyond axis 3.
void AddGirderLine(TTwoBayModel& f, Cardinal flags) {
    TKetaRec k{};
    k.ID = 1;
    k.Floor = 2;
    k.KetaKind = kKetaEave;
    k.P1 = {200000, 195000};
    k.P2 = {409500, 195000};
    k.Flags = flags;
    f.M->Keta.Append(k);
}

}  // namespace

// Expected points worked out by hand: the axes' guide lines end 200 mm past
// the grid, and the beams' faces lie at y = 1872.5 mm.
TEST(ObjectSnap, GirderLineTable) {
    struct {
        const char* what;
        TSnapSwitches sw;
        TPoint2D raw;
        Cardinal flags;
        bool hidden;
        double x, y;
    } cases[] = {
        {"end point", Switches({5}), {200800, 195600}, kFlagDisplayed, false, 200000, 195000},
        {"not drawn", Switches({5}), {200800, 195600}, 0, false, 200800, 195600},
        {"kind hidden", Switches({5}), {200800, 195600}, kFlagDisplayed, true, 200800, 195600},
        // The temporary-line switch brings in the axes.
        {"crossing with axis 3", Switches({3, 4}), {363000, 194000}, kFlagDisplayed, false, 364000, 195000},
        // Axis 2 meets the girder line's extension only: the beam face's
        // crossing with the axis is the nearest intersection on both lines.
        {"axis 2 without extension", Switches({3, 4}), {183000, 194000}, kFlagDisplayed, false, 182000, 187250},
        {"axis 2 with extension", Switches({3, 7}), {183000, 194000}, kFlagDisplayed, false, 182000, 195000},
    };
    for (const auto& c : cases) {
        TTwoBayModel f;
        AddGirderLine(f, c.flags);
        if (c.hidden) f.Editor.Hidden = {106};
        TPoint2D r{-1, -1};
        SnapToModel(Model(), false, c.sw, c.raw, r, {180000, 180000});
        ExpectPoint(r, c.x, c.y, c.what);
    }

    TTwoBayModel f;
    AddGirderLine(f, kFlagDisplayed);
    TSegment2D s;
    ASSERT_TRUE(FindNearestModelEdge(Model(), {300000, 197000}, s));
    EXPECT_DOUBLE_EQ(s.P1.Y, 195000) << "the girder line, nearer than the beam's face";
    EXPECT_DOUBLE_EQ(s.P2.Y, 195000);
    f.Editor.Hidden = {106};
    ASSERT_TRUE(FindNearestModelEdge(Model(), {300000, 197000}, s));
    EXPECT_DOUBLE_EQ(s.P1.Y, 187250) << "kind hidden: the beam's face";
}

TEST(NearestLineSearch, EdgesAndCentreLines) {
    TTwoBayModel f;
    TSegment2D s;
    ASSERT_TRUE(FindNearestModelEdge(Model(), {100000, 7000}, s));
    EXPECT_DOUBLE_EQ(s.P1.Y, 5250) << "the sill's upper face";
    EXPECT_DOUBLE_EQ(s.P2.Y, 5250);
    EXPECT_DOUBLE_EQ(std::fabs(s.P2.X - s.P1.X), 364000);

    EXPECT_FALSE(FindNearestModelEdge(Model(), {300000, 20250}, s))
        << "the sill's face lies exactly at the search distance";

    ASSERT_TRUE(FindNearestCentreLine(Model(), {100000, 7000}, s));
    EXPECT_DOUBLE_EQ(s.P1.X, -20000) << "axis い and the sill's centre line tie: the axis came first";
    for (Integer i = 1; i <= f.M->AxisPosY.Count(); ++i) f.M->AxisPosY[i].Flags = 0;
    ASSERT_TRUE(FindNearestCentreLine(Model(), {100000, 7000}, s));
    EXPECT_DOUBLE_EQ(s.P1.X, 0) << "an axis the plan did not draw is skipped";
    EXPECT_FALSE(FindNearestCentreLine(Model(), {100000, 40000}, s));
}

TEST(SnapDirectionToStep, FifteenDegreeSteps) {
    const double r = 100000;
    struct {
        double deg, expectDeg;
    } cases[] = {{7.4, 0}, {7.5, 15}, {7.46, 15}, {22.4, 15}, {352.5, 360}, {352.4, 345}, {90, 90}, {181, 180}};
    for (const auto& c : cases) {
        const double a = c.deg * M_PI / 180;
        TPoint2D base{1000, 2000};
        TPoint2D free{base.X + r * std::cos(a), base.Y + r * std::sin(a)};
        TPoint2D out;
        SnapDirectionToStep(15, base, free, out);
        const double e = c.expectDeg * M_PI / 180;
        EXPECT_NEAR(out.X, base.X + r * std::cos(e), 1e-6) << c.deg;
        EXPECT_NEAR(out.Y, base.Y + r * std::sin(e), 1e-6) << c.deg;
        EXPECT_NEAR(std::hypot(out.X - base.X, out.Y - base.Y), r, 1e-6) << "distance kept";
    }
}

namespace {

// The plan drawing's figure of dimension line 0: its line and one leg.
class TDimDrawing : public IModelPlanDrawing {
public:
    void DrawPlanRecord(int, Integer, TExCanvas&, const TDrawParam&) override {}
    void DrawPlanWallBrace(Integer, TExCanvas&, const TDrawParam&) override {}
    void DimensionSegments(const TDrawParam&, int32_t index, TList_Line3D& out) override {
        if (index != 0) return;
        out.AddSegment(50000, 250000, 0, 150000, 250000, 0, 0);
        out.AddSegment(50000, 240000, 0, 50000, 260000, 0, 0);
    }
    TColor DrawColor(int) override { return 0; }
};

class TDimEditor : public TFakeEditor {
public:
    const TDrawParam* GetDrawParams() override { return reinterpret_cast<const TDrawParam*>(this); }
};

}  // namespace

TEST(ObjectSnap, DimensionLineFigure) {
    TScopedModel m;
    TDimEditor ed;
    TDimDrawing dr;
    SetModelEditorServices(&ed);
    SetModelPlanDrawing(&dr);
    TList_Dimensions& dims = *PlanCoreLists().Dimensions;
    dims.Add(TDimensionInit{});
    TPoint2D r;
    SnapToModel(Model(), false, Switches({5}), {51000, 249000}, r, {0, 0});
    ExpectPoint(r, 51000, 249000, "a dimension the plan did not draw");
    dims[0]->Flags = kFlagDisplayed;
    SnapToModel(Model(), false, Switches({5}), {51000, 249000}, r, {0, 0});
    ExpectPoint(r, 50000, 250000, "the end of the drawn dimension line");
    ed.Hidden = {167};
    SnapToModel(Model(), false, Switches({5}), {51000, 249000}, r, {0, 0});
    ExpectPoint(r, 51000, 249000, "dimension kind hidden");
    dims.Clear();
    SetModelPlanDrawing(nullptr);
    SetModelEditorServices(nullptr);
}
