// Plan annotation texts on the recording canvas: the leader, its arrow and
// which byte says so.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/pass/plan_draw_pass.h"
#include "drawing/elements/region_drawing.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/recording_canvas.h"

namespace {

struct TAnnotationTexts : ::testing::Test {
    TScopedModel M;
    TRecordingCanvas C;
    TDrawParam P;

    void SetUp() override {
        P.Building = &*M;
        P.Floor = 1;
        P.Scale = 10000;
        // 800 pixels over 400 m: 3 printed millimetres are 60 pixels, 30000 world units.
        P.WorldRect = {0, 0, 400000, 300000};
        P.PixelSize = {800, 600};
        for (auto& item : P.PtnData.Params) {
            item.Visible = true;
            item.Values = {0, 1, 0, 0, 0, 0};
        }
    }
    int32_t Add(Byte View, Byte TextFlags) {
        TAnnotationRec r{};
        r.Attr5 = 1;
        r.Attr9 = View;
        r.Attr10 = 1;
        r.Attr11 = TextFlags;
        r.Attr20 = 3;
        r.Text.set("居間");
        r.P1 = {100000, 100000};
        r.P2 = {200000, 100000};
        return M->Annotations.Append(r);
    }
};

TEST_F(TAnnotationTexts, LeaderAndArrowComeFromTheTextFlags) {
    DrawPlan_Annotation(C, Add(0, 1 | 4), P);
    EXPECT_NE(C.FindLine({100000, 100000}, {200000, 100000}), nullptr) << C.Dump();
    const double c = 30000 * std::cos(M_PI / 12), s = 30000 * std::sin(M_PI / 12);
    EXPECT_NE(C.FindLine({100000, 100000}, {100000 + c, 100000 + s}, 1), nullptr) << C.Dump();
    EXPECT_NE(C.FindLine({100000, 100000}, {100000 + c, 100000 - s}, 1), nullptr) << C.Dump();

    // A leader without the arrow flag draws its line but no strokes.
    C.Clear();
    DrawPlan_Annotation(C, Add(0, 1), P);
    EXPECT_NE(C.FindLine({100000, 100000}, {200000, 100000}), nullptr);
    EXPECT_EQ(C.FindLine({100000, 100000}, {100000 + c, 100000 + s}, 1), nullptr);

    // Byte 9 is the view: an elevation text is no leader for that.
    C.Clear();
    DrawPlan_Annotation(C, Add(1, 0), P);
    EXPECT_EQ(C.FindLine({100000, 100000}, {200000, 100000}), nullptr) << C.Dump();
}

}  // namespace
