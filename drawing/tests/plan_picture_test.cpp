// The fixture house drawn offscreen, storey by storey, as a person sees it.
// With NUPERAKU_UPDATE_PICTURES set the pictures are also written to the
// fixture folder, where they are kept for review.
#include <gtest/gtest.h>
#include <filesystem>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/shapes/drawing_styles.h"
#include "core/settings/environment_globals.h"
#include "drawing/elements/grid_drawing.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/plan/plan_drawing_service.h"
#include "drawing/tests/plan_fixture.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/joint_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr int32_t kW = 1400, kH = 900;

struct TPlanPicture : ::testing::Test {
    TScratchFolder Scratch;
    TScopedModel M;
    TDrawPtnData Pattern;
    std::string Dir;

    void SetUp() override {
        plan_fixture::Build(*M);
        gGridDiv = 2;
        TDrawPtnList list;
        list.Load(1, NUPERAKU_SOURCE_DIR "/data/program/Master/作図環境.ini");
        list.GetPattern(1, Pattern);  // "全表示"
        InstallPlanDrawing();
        ASSERT_FALSE(Scratch.Dir().empty());
        const std::string tmpl = Scratch.Dir();
        Dir = tmpl;
    }
    void TearDown() override {
        UninstallPlanDrawing();
        gGridDiv = 1;
    }

    // Draws storey Floor as the main window paints it: module grid, then the pass.
    void Render(TQPaintBox& Box, Byte Floor) {
        TDrawParam p = plan_fixture::Params(Pattern, Floor, kW, kH);
        Box.ZoomToWorldRect(false, p.WorldRect.X1, p.WorldRect.Y1, p.WorldRect.X2, p.WorldRect.Y2);
        p.WorldRect = {Box.GetWorldRect(0), Box.GetWorldRect(1), Box.GetWorldRect(2), Box.GetWorldRect(3)};
        p.PaintBox = &Box;
        TVCLCanvas canvas(Box.Canvas(), &Box);
        DrawGridAxes(canvas, 0, p);
        DrawPlanAll(canvas, p);
    }

    void Save(TQPaintBox& Box, const std::string& Name) {
        Box.Buffer()->SaveToFile(Dir + "/" + Name);
        if (std::getenv("NUPERAKU_UPDATE_PICTURES"))
            Box.Buffer()->SaveToFile(std::string(NUPERAKU_FIXTURES) + "/plan_" + Name);
    }

    // Pixels of colour C in the square of Radius pixels about world point P.
    static int CountColour(TQPaintBox& Box, const TPoint2D& P, int Radius, TColor C) {
        const int px = Box.WorldToPixelX(P.X), py = Box.WorldToPixelY(P.Y);
        int n = 0;
        for (int x = px - Radius; x <= px + Radius; ++x)
            for (int y = py - Radius; y <= py + Radius; ++y)
                if (Box.Canvas()->GetPixel(x, y) == C) ++n;
        return n;
    }
};

TEST_F(TPlanPicture, EachStoreyShowsItsOwnElementsInTheirColours) {
    using namespace plan_fixture;
    TQPaintBox one(kW, kH), two(kW, kH);
    Render(one, 1);
    Save(one, "storey1.png");
    Render(two, 2);
    Save(two, "storey2.png");

    // Ground floor: the sill colour on the middle sill, the strip foundation
    // under the south wall, the opening and the mat foundation; no joist.
    const TPoint2D midSill{kXs[1] / 2, kYs[1] + 5250};  // the sill's north face
    EXPECT_GT(CountColour(one, midSill, 3, gEnvColors[63]), 0);
    EXPECT_EQ(CountColour(two, midSill, 3, gEnvColors[63]), 0);
    EXPECT_GT(CountColour(one, {kXs[1] + kBay / 2, 0}, 6, gEnvColors[83]), 0);
    EXPECT_GT(CountColour(one, {kXs[2] + kBay / 2, kYs[1]}, 2, gEnvColors[186]), 0);
    EXPECT_GT(CountColour(one, {kXs[0] + 60000, -7500}, 2, gEnvColors[37]), 0);
    // Upper floor: joists, beams and the lower walls of the ground floor.
    EXPECT_GT(CountColour(two, {30300 + 2250, kYs[1] / 2}, 2, gEnvColors[87]), 0);
    EXPECT_EQ(CountColour(one, {30300 + 2250, kYs[1] / 2}, 2, gEnvColors[87]), 0);
    EXPECT_GT(CountColour(two, {kXs[1] + 5250, kYs[1] / 2}, 2, gEnvColors[56]), 0);
    // The module grid halves every bay: a dot in the middle of the south-west bay.
    EXPECT_GT(CountColour(one, {kBay / 2, kBay / 2}, 1, gEnvColors[3]), 0);
    // Through columns on both floors, posts only where they stand.
    EXPECT_GT(CountColour(one, {0, 0}, 8, gEnvColors[41]), 0);
    EXPECT_GT(CountColour(two, {0, 0}, 8, gEnvColors[41]), 0);
    EXPECT_GT(CountColour(one, {kXs[1], kYs[1]}, 8, gEnvColors[42]), 0);
    EXPECT_EQ(CountColour(two, {kXs[1], kYs[1]}, 8, gEnvColors[42]), 0);

    // Drawn flags follow what the last redraw showed.
    EXPECT_TRUE(M->Joists[1].Flags & cFlagDrawn);
    EXPECT_FALSE(M->Sills[1].Flags & cFlagDrawn);
    EXPECT_TRUE(M->Walls[1].Flags & cFlagDrawnBelow);
    EXPECT_TRUE(M->Floors[1].Flags & cFlagDrawn);
    EXPECT_TRUE(M->KerabaAreas[1].Flags & cFlagDrawn);
    EXPECT_FALSE(M->AnkBolts[1].Flags & cFlagDrawn);  // ground-floor items, not on the upper plan
}

// With the shipped patterns the pitch dimensions stand inside the overall
// one, a text height and more apart, so their texts never meet.
TEST_F(TPlanPicture, PitchDimensionsStandClearOfTheOverallOne) {
    const TDrawParam p = plan_fixture::Params(Pattern, 1, kW, kH);
    TRecordingCanvas total, pitch;
    DrawAxisTotalDimensions(total, p, TAxisNotation{});
    DrawAxisPitchDimensions(pitch, p, TAxisNotation{});
    ASSERT_FALSE(total.CallsOf("TextOut").empty());
    ASSERT_FALSE(pitch.CallsOf("TextOut").empty());
    const double textHeight = 3 * p.Scale;
    // Upright texts belong to the X dimensions along the bottom, turned ones
    // to the Y dimensions along the left; the pitches lie towards the plan.
    int pairs = 0;
    for (const TRecordedCall& t : total.CallsOf("TextOut"))
        for (const TRecordedCall& q : pitch.CallsOf("TextOut")) {
            const bool upright = std::fabs(t.Args[2]) < 1e-9;
            if (upright != (std::fabs(q.Args[2]) < 1e-9)) continue;
            ++pairs;
            EXPECT_GE(upright ? q.Args[1] - t.Args[1] : q.Args[0] - t.Args[0], textHeight) << t.Text << " / " << q.Text;
        }
    EXPECT_GT(pairs, 0);
}

// The joints at the columns follow the plan from one frame to the next: a
// changed joint, joint record or label setting shows in the window's next
// frame, and a window opened afterwards draws the very same picture.
TEST_F(TPlanPicture, ColumnJointLabelsFollowEveryChangeFromTheNextFrame) {
    auto& labels = Pattern.Params[178];
    labels.Visible = true;
    for (int32_t i = 1; i <= M->Columns.Count(); ++i) M->Columns[i].ID = i;
    TKanaRec k{};
    k.JointNo = 1;
    k.Code = 2;       // a dovetail: labelled by its size letter
    k.SizeIndex = 1;  // "B"
    k.Index2 = -1;
    M->Kana.Append(k);
    const auto frame = [&](TQPaintBox& Box) {
        Box.Canvas()->Brush()->SetStyle(bsSolid);
        Box.Canvas()->Brush()->SetColor(clWhite);
        Box.Canvas()->FillRect(TRect{0, 0, kW, kH});
        Render(Box, 1);
        std::vector<TColor> pixels;
        pixels.reserve(size_t(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) pixels.push_back(Box.Canvas()->GetPixel(x, y));
        return pixels;
    };
    struct TChange {
        const char* What;
        std::function<void()> Apply;
    };
    const TChange changes[] = {
        {"the head joint of a column", [&] { M->Columns[1].JointNo2 = 1; }},
        {"the foot joint of another", [&] { M->Columns[2].JointNo1 = 1; }},
        {"the joint record's size", [&] { M->Kana[1].SizeIndex = 2; }},
        {"the label height", [&] { labels.Values[0] += 1; }},
        {"the labels hidden", [&] { labels.Visible = false; }},
        {"the labels shown again", [&] { labels.Visible = true; }},
    };
    TQPaintBox window(kW, kH);
    std::vector<TColor> shown = frame(window);
    for (const TChange& c : changes) {
        c.Apply();
        const std::vector<TColor> next = frame(window);
        EXPECT_NE(next, shown) << c.What;
        TQPaintBox opened(kW, kH);
        EXPECT_EQ(frame(opened), next) << c.What;
        shown = next;
    }
}

}  // namespace
