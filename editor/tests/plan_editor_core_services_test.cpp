// The services the editor core offers the command handlers and the model:
// grid snapping reaches the model's input snap, the pick distance follows
// the zoom, the running operation's element kind and the cursor point.

#include <gtest/gtest.h>

#include "core/settings/environment_globals.h"
#include "core/operations/step_fields.h"
#include "editor/view/drawing_pattern_sets.h"
#include "editor/plan/plan_editor_core.h"
#include "geometry/paint_box.h"
#include "model/picking/input_snap.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scoped_global.h"

namespace {

struct TCoreFixture {
    TScopedModel M;
    TQPaintBox Box{400, 300};
    TCommandHandlerTable Table;
    TPlanEditorCore Core{Box.Canvas(), &Box, Table};
};

TEST(EditorCoreServicesTest, ModelSnapUsesTheEditorGrid) {
    TCoreFixture f;
    // 910 mm module, 2 divisions: the grid step is 455 mm, from 0 without axes.
    f.Core.SetBasicModule(91000);
    f.Core.SetGridDivision(2);
    struct TCase {
        TPoint2D In, Out;
    } cases[] = {
        {{45000, 1000}, {45500, 0}},
        {{-22000, 23000}, {0, 45500}},
        {{100000, 68000}, {91000, 45500}},
    };
    for (const TCase& c : cases) {
        TPoint2D r;
        SnapInputPoint(Model(), c.In, true, r);
        EXPECT_DOUBLE_EQ(r.X, c.Out.X) << c.In.X;
        EXPECT_DOUBLE_EQ(r.Y, c.Out.Y) << c.In.Y;
    }
}

TEST(EditorCoreServicesTest, ModelServicesLeaveWithTheCore) {
    {
        TCoreFixture f;
        f.Core.SetGridDivision(2);
        EXPECT_DOUBLE_EQ(ModelEditorServices().SnapPoint(-1, {45000, 0}).X, 45500);
    }
    // The neutral services answer the point itself again.
    EXPECT_DOUBLE_EQ(ModelEditorServices().SnapPoint(-1, {45000, 0}).X, 45000);
}

TEST(EditorCoreServicesTest, PickDistanceFollowsTheZoomAboveTheMinimum) {
    TScopedGlobal<TEnvSettings> env(gEnvSettings);
    gEnvSettings.PickDistMm = 15000;
    gEnvSettings.PickDistPx = 15;
    TCoreFixture f;
    // 400 pixels wide: 40 m shows 10000 units a pixel, 4 m 1000 a pixel.
    struct TCase {
        double WorldWidth, Expected;
    } cases[] = {{4000000, 150000}, {400000, 15000}, {40000, 15000}};
    for (const TCase& c : cases) {
        f.Box.ZoomToWorldRect(false, 0, 0, c.WorldWidth, c.WorldWidth * 0.75);
        f.Core.PlanRepainted();
        EXPECT_NEAR(f.Core.PickDistance(), std::max(15000.0, 15 * f.Box.Scale()), 1e-6) << c.WorldWidth;
        EXPECT_NEAR(f.Core.PickDistance(), c.Expected, c.Expected * 0.05) << c.WorldWidth;
    }
}

TEST(EditorCoreServicesTest, OperationKindPatternScaleAndCursor) {
    TCoreFixture f;
    f.Core.StartCommand(cOpWall_Inp, 3);
    TScopedGlobal<int32_t> pattern(gPatternNo, 4);
    f.Core.SetScaleDenominator(5000);
    TEditorServices& s = f.Core;
    EXPECT_EQ(s.OpElementKind(), 3);
    EXPECT_EQ(s.GetCurrentPattern(), 4);
    EXPECT_DOUBLE_EQ(s.ScaleDenominator(), 5000);
    EXPECT_DOUBLE_EQ(s.GridModule(), 91000);
    f.Core.CanvasEvent(ceMove, 0, 120, 80);
    EXPECT_EQ(s.CursorScreenPoint(), (TPoint{120, 80}));
    f.Core.SetScreenPointOf([](int32_t X, int32_t Y) { return TPoint{X + 1000, Y + 500}; });
    f.Core.CanvasEvent(ceConfirm, 0, 0, 0);  // not a mouse event: the point stays
    EXPECT_EQ(s.CursorScreenPoint(), (TPoint{1120, 580}));
}

TEST(StepFieldsTest, NamesReachOneFieldEach) {
    TInpVar v(nullptr, nullptr);
    v.Clear();
    TStepFields s(v);
    EXPECT_EQ(s.VertexMax, 40);
    EXPECT_EQ(s.HighlightIndex, -1);
    s.PointCount = 2;
    s.BandShown = 255;
    s.Side = -1;
    const TSegment2D lines[3] = {{{0, -1}, {9, -1}}, {{0, 0}, {9, 0}}, {{0, 1}, {9, 1}}};
    for (int i = -1; i <= 1; ++i) s.SetSideLine(i, lines[i + 1]);
    for (int i = 0; i < 5; ++i) s.SetGuidePoint(i, {double(i), -double(i)});
    EXPECT_EQ(v.Step, 2);
    EXPECT_EQ(StepGuideShown(v), 255);
    for (int i = -1; i <= 1; ++i) EXPECT_DOUBLE_EQ(s.SideLine(i).P1.Y, i);
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(s.GuidePoint(i).Y, -i);
    // The copy of a parked operation carries them.
    TInpVar w(nullptr, nullptr);
    w.Assign(v);
    TStepFields t(w);
    EXPECT_EQ(t.Side, -1);
    EXPECT_DOUBLE_EQ(t.SideLine(1).P2.X, 9);
    v.Clear();
    EXPECT_EQ(s.Side, 0);
    EXPECT_DOUBLE_EQ(s.SideLine(-1).P1.Y, 0);
}

}  // namespace
