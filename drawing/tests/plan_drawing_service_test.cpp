// What the installed plan drawing answers the model: the figure of a
// dimension line, as the object snap reads it.
#include <gtest/gtest.h>

#include "core/shapes/dimension_lines.h"
#include "drawing/elements/dimension_services.h"
#include "drawing/params/draw_params.h"
#include "drawing/plan/plan_drawing_service.h"
#include "geometry/segment_list.h"
#include "model/picking/object_snap.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"

namespace {

// The editor as the snap sees it: the drawing parameters of the last plan
// drawing; everything else neutral.
class TEditor : public IModelEditorServices {
public:
    const TDrawParam* Params = nullptr;
    const TDrawParam* GetDrawParams() override { return Params; }
};

// One dimension line across the 1820 mm bay on floor 1, layer 2: measured
// from (0, 0) to (1820, 0) mm, its line drawn 500 mm to the north (leg 5 mm
// of paper at 1/100). The pattern's dimension item draws the bracket 10 mm
// of paper back towards the measured points with 20 mm ticks, the view at
// 1/100. By hand: ticks from (0, 490) and (1820, 490) mm up to 510 mm, and
// the line between their feet.
struct TDimensionFigure : ::testing::Test {
    TScopedModel M;
    TScopedGlobal<int32_t> Scale{gDrawScale, 100};
    TDrawParam P;
    TEditor Editor;

    void SetUp() override {
        P.Building = &*M;
        InstallPlanDrawing();
        SetModelEditorServices(&Editor);
        Editor.Params = &P;
        P.Floor = 1;
        P.Layer = 2;
        P.Scale = 100;
        for (auto& item : P.PtnData.Params) item.Visible = true;
        P.PtnData.Params[167].Values = {0, 1, 3, 20, 0, 10};
        TDimensionInit d;
        d.P1 = {0, 0};
        d.P2 = {182000, 0};
        d.P3 = {91000, 30000};
        d.LegModel = 50000;
        d.Scale = 100;
        d.Floor = 1;
        d.Layers = 1 << 2;
        M->CoreLists.Dimensions->Add(d);
    }
    void TearDown() override {
        SetModelEditorServices(nullptr);
        UninstallPlanDrawing();
    }
};

TSnapSwitches Switch(int n) {
    TSnapSwitches s;
    s.On[n] = true;
    return s;
}

TEST_F(TDimensionFigure, SegmentsAreTheBracketTheDrawingDraws) {
    TList_Line3D segs;
    ModelPlanDrawing()->DimensionSegments(P, 0, segs);
    const TSegment2D want[] = {
        {{0, 51000}, {0, 49000}}, {{0, 49000}, {182000, 49000}}, {{182000, 49000}, {182000, 51000}}};
    ASSERT_EQ(segs.Count(), 3);
    TRecordingCanvas c;
    DrawDimensionsPass(c, P);
    for (int32_t i = 0; i < 3; ++i) {
        const TLine3D l = segs.Item(i);
        EXPECT_NEAR(l.P1.X, want[i].P1.X, 1e-6) << i;
        EXPECT_NEAR(l.P1.Y, want[i].P1.Y, 1e-6) << i;
        EXPECT_NEAR(l.P2.X, want[i].P2.X, 1e-6) << i;
        EXPECT_NEAR(l.P2.Y, want[i].P2.Y, 1e-6) << i;
        EXPECT_NE(c.FindLine(want[i].P1, want[i].P2), nullptr) << "drawn as well: " << i;
    }

    segs.Clear();
    ModelPlanDrawing()->DimensionSegments(P, 1, segs);
    ModelPlanDrawing()->DimensionSegments(P, -1, segs);
    EXPECT_EQ(segs.Count(), 0) << "no such dimension line";
}

// After the plan drawing drew the dimension line, the snap finds the end of
// a tick (end-point switch) or the corner of the bracket (line
// intersections, where ends are no candidates).
TEST_F(TDimensionFigure, SnapFindsTheDrawnBracket) {
    const TPoint2D raw{181000, 50500};
    TPoint2D r;
    SnapToModel(Model(), false, Switch(5), raw, r, raw);
    EXPECT_EQ(r.X, raw.X) << "not drawn yet";
    EXPECT_EQ(r.Y, raw.Y);

    TRecordingCanvas c;
    DrawDimensionsPass(c, P);
    SnapToModel(Model(), false, Switch(5), raw, r, raw);
    EXPECT_NEAR(r.X, 182000, 1e-6);
    EXPECT_NEAR(r.Y, 51000, 1e-6);
    SnapToModel(Model(), false, Switch(4), raw, r, raw);
    EXPECT_NEAR(r.X, 182000, 1e-6);
    EXPECT_NEAR(r.Y, 49000, 1e-6);
}

}  // namespace
