// The wireframe render of a scene: front faces only, colours by the element
// rule, labels, the quick edges of a drag and a picture on a bitmap.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "core/settings/environment_globals.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"
#include "views/pers/persp_render.h"
#include "tests/support/scratch_folder.h"

namespace {

class PerspRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        gEnvColors[7] = clRed;
        gEnvColors[12] = clBlue;
        gEnvColors[189] = clGreen;
        gEnvColors[190] = clMaroon;
        r.Cam.ViewWidth = 800, r.Cam.ViewHeight = 600;
    }
    // A 105 mm post 2900 mm high seen from its front, a little from above.
    void PostScene(int32_t Flags = 0) {
        r.Scene.Levels.LevelZ[1] = 290000;
        r.Scene.AddPostBox({0, 0}, 0, 1, Flags, 0, 1, 432, 12, 0, 0, 0, 10500, 10500);
        TSceneBounds b = ComputeSceneBounds(r.Scene);
        InitialView(r.Cam, b, 20, 30, 800);
        ResizeCamera(r.Cam, 800, 600, 800);
        r.UpdateView();
    }
    TScopedGlobal<decltype(gEnvColors)> colours{gEnvColors};
    TPerspRenderer r;
};

TEST_F(PerspRenderTest, WireframeDrawsTheFrontFacesOfABox) {
    PostScene();
    TRecordingCanvas c;
    ASSERT_TRUE(r.Render(c, TPerspMode::Wireframe, clWhite));
    // Seen from above, in front and to one side: three faces of six.
    EXPECT_EQ(c.Count("MoveTo"), 3);
    EXPECT_EQ(c.Count("LineTo"), 12);
    for (const auto& call : c.CallsOf("LineTo")) EXPECT_EQ(call.PenColor, clBlue);
    EXPECT_EQ(PersRenderDepth, 0);
}

TEST_F(PerspRenderTest, ColourRuleGivesSelectionFirst) {
    const struct {
        int32_t Flags;
        TColor Want;
    } cases[] = {{2 | 2097152 | 128, clRed}, {2097152 | 128, clGreen}, {128, clMaroon}, {0, clBlue}};
    for (const auto& c : cases) EXPECT_EQ(ElementColor({12, 432, 1, c.Flags}), c.Want) << c.Flags;
}

TEST_F(PerspRenderTest, ANestedRenderDrawsNothing) {
    PostScene();
    TRecordingCanvas c;
    PersRenderDepth = 1;
    EXPECT_FALSE(r.Render(c, TPerspMode::Wireframe, clWhite));
    EXPECT_EQ(PersRenderDepth, 1);
    EXPECT_TRUE(c.Calls.empty());
    PersRenderDepth = 0;
    // No mode: cleared and nothing more.
    ASSERT_TRUE(r.Render(c, TPerspMode::None, clWhite));
    EXPECT_EQ(c.Count("Rectangle"), 1);
    EXPECT_EQ(c.Count("LineTo"), 0);
}

TEST_F(PerspRenderTest, QuickEdgesDrawOneEdgePerFace) {
    PostScene();
    TRecordingCanvas c;
    r.DrawQuickEdges(c);
    EXPECT_EQ(c.Count("LineTo"), 6);  // no back-face test
}

TEST_F(PerspRenderTest, LabelHeightIsTheLongerProjectedSide) {
    // A plate 30 x 12 pixels wide at z = 1000 with scale 1000.
    r.Cam.Scale = 1000;
    r.Cam.ClipLeft = r.Cam.ClipBottom = -400;
    r.Cam.ClipRight = r.Cam.ClipTop = 400;
    r.Scene.AddElem(12, 430, 1, 0);
    TPoint3S plate[] = {{0, 0, 1000}, {30, 0, 1000}, {30, 12, 1000}, {0, 12, 1000}};
    r.Scene.AddLine({15, 6, 1000}, plate, 0, 30, "X1");
    r.Cam.Eye = {0, 0, 0};
    r.Cam.Target = {0, 0, 1};
    r.UpdateView();
    TRecordingCanvas c;
    r.DrawLabels(c);
    auto texts = c.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 1u) << c.Dump();
    EXPECT_EQ(texts[0].Text, "X1");
    EXPECT_EQ(texts[0].FontColor, clBlue);
    ASSERT_GE(texts[0].Args.size(), 4u);
    EXPECT_DOUBLE_EQ(texts[0].Args[3], 30) << c.Dump();  // X, Y, angle, height
    // Behind the eye: not drawn.
    r.Cam.Target = {0, 0, -1};
    r.UpdateView();
    c.Clear();
    r.DrawLabels(c);
    EXPECT_EQ(c.Count("TextOut"), 0);
}

TEST_F(PerspRenderTest, PictureOnABitmap) {
    gEnvColors[12] = clBlack;
    // Four posts and four beams of a 3640 mm square frame.
    r.Scene.Levels.LevelZ[1] = 290000;
    const double xs[] = {0, 364000};
    for (double x : xs)
        for (double y : xs) r.Scene.AddPostBox({x, y}, 0, 1, 0, 0, 1, 432, 12, 0, 0, 0, 10500, 10500);
    r.Scene.AddBeamBox({0, 0}, {364000, 0}, 1, 0, 0, 1, 444, 12, 0, 0, 24000, 10500);
    r.Scene.AddBeamBox({0, 364000}, {364000, 364000}, 1, 0, 0, 2, 444, 12, 0, 0, 24000, 10500);
    TSceneBounds b = ComputeSceneBounds(r.Scene);
    TQPaintBox box(800, 600);
    r.Cam.ViewWidth = 800, r.Cam.ViewHeight = 600;
    InitialView(r.Cam, b, 20, 30, 800);
    ResizeCamera(r.Cam, 800, 600, 800);
    box.ZoomToWorldRect(true, r.Cam.ClipLeft, r.Cam.ClipBottom, r.Cam.ClipRight, r.Cam.ClipTop);
    r.UpdateView();
    TVCLCanvas canvas(box.Canvas(), &box);
    ASSERT_TRUE(r.Render(canvas, TPerspMode::Wireframe, clWhite));
    int dark = 0;
    for (int y = 0; y < 600; y += 2)
        for (int x = 0; x < 800; x += 2) dark += box.Canvas()->GetPixel(x, y) == clBlack;
    EXPECT_GT(dark, 200);
    EXPECT_EQ(box.Canvas()->GetPixel(2, 2), clWhite);
    // The centre of the scene sits in the middle of the picture.
    int cx = box.WorldToPixelX(0), cy = box.WorldToPixelY(0);
    EXPECT_NEAR(cx, 400, 2);
    EXPECT_NEAR(cy, 300, 2);
    const TScratchFolder scratch;
    const std::filesystem::path out = scratch.File("perspective_frame.png");
    box.Buffer()->SaveToFile(out.string());
    EXPECT_TRUE(std::filesystem::exists(out));
}

// 面消: two squares facing the eye, 200 mm wide at 1000 mm and 300 mm wide
// at 2000 mm; with scale 1000 they are 100 and 75 pixels from the centre.
TEST_F(PerspRenderTest, DepthSortedDrawsTheFartherOfOverlappingFacesFirst) {
    r.Cam.Scale = 1000;
    r.Cam.ClipLeft = r.Cam.ClipBottom = -400;
    r.Cam.ClipRight = r.Cam.ClipTop = 400;
    r.Cam.Eye = {0, 0, 0};
    r.Cam.Target = {0, 0, 1};
    auto square = [&](float Half, float Z, float Dx) {
        const TPoint3S p[] = {{Dx - Half, -Half, Z}, {Dx + Half, -Half, Z}, {Dx + Half, Half, Z}, {Dx - Half, Half, Z}};
        r.Scene.AddFace(p);
    };
    auto firstX = [](const TRecordingCanvas& C) { return std::fabs(C.CallsOf("Polygon").at(0).Args.at(0)); };
    struct {
        bool OneElement;
        float Dx;      // the far square's shift
        double First;  // |x| of the first corner drawn
    } cases[] = {
        {false, 0, 75},     // overlapping: the far one first, whatever the scene order
        {true, 0, 100},     // faces of one element never wait for each other
        {false, 600, 100},  // apart on the screen: the scene order
    };
    for (const auto& c : cases) {
        r.Scene.Clear();
        r.Scene.AddElem(12, 432, 1, 0);
        square(100, 1000, 0);
        if (!c.OneElement) r.Scene.AddElem(12, 432, 2, 0);
        square(150, 2000, c.Dx);
        r.UpdateView();
        TRecordingCanvas rec;
        ASSERT_TRUE(r.Render(rec, TPerspMode::DepthSorted, clWhite));
        ASSERT_EQ(rec.Count("Polygon"), 2) << rec.Dump();
        EXPECT_NEAR(firstX(rec), c.First, 0.5) << c.OneElement << " " << c.Dx;
    }
}

TEST(PerspDepthOrder, OverlapOrderByTheDepthWhereTheEdgesCross) {
    // Two screen squares crossing each other, one at depth 10, one at 20.
    auto ring = [](float X, float Z) {
        return std::vector<TPoint3S>{{X, 0, Z}, {X + 10, 0, Z}, {X + 10, 10, Z}, {X, 10, Z}, {X, 0, Z}};
    };
    const auto a = ring(0, 10), b = ring(5, 20);
    TPlane3D pa, pb;
    PlaneOf3Points(a[0], a[1], a[2], pa);
    PlaneOf3Points(b[0], b[1], b[2], pb);
    EXPECT_EQ(FaceOverlapOrder(a, b, pa, pb), 1);  // a lies behind b (smaller reciprocal depth)
    EXPECT_EQ(FaceOverlapOrder(b, a, pb, pa), 2);
    const auto far = ring(50, 20);
    TPlane3D pf;
    PlaneOf3Points(far[0], far[1], far[2], pf);
    EXPECT_EQ(FaceOverlapOrder(a, far, pa, pf), 0);
}

// 線消: a strip 600 x 20 mm at 2000 mm (150 x 5 pixels either side of the
// centre) behind a 40 mm square at 1000 mm (20 pixels either side).
TEST_F(PerspRenderTest, HiddenLinesLeaveOutWhatANearerFaceCovers) {
    PostScene();
    TRecordingCanvas alone;
    ASSERT_TRUE(r.Render(alone, TPerspMode::HiddenLines, clWhite));
    EXPECT_EQ(alone.Count("LineTo"), 12);  // a box by itself: its front edges whole

    r.Scene.Clear();
    r.Cam.Scale = 1000;
    r.Cam.ClipLeft = r.Cam.ClipBottom = -400;
    r.Cam.ClipRight = r.Cam.ClipTop = 400;
    r.Cam.Eye = {0, 0, 0};
    r.Cam.Target = {0, 0, 1};
    r.Scene.AddElem(12, 432, 1, 0);
    const TPoint3S strip[] = {{-300, -10, 2000}, {300, -10, 2000}, {300, 10, 2000}, {-300, 10, 2000}};
    r.Scene.AddFace(strip);
    r.Scene.AddElem(12, 432, 2, 0);
    const TPoint3S square[] = {{-20, -20, 1000}, {20, -20, 1000}, {20, 20, 1000}, {-20, 20, 1000}};
    r.Scene.AddFace(square);
    r.UpdateView();
    TRecordingCanvas c;
    ASSERT_TRUE(r.Render(c, TPerspMode::HiddenLines, clWhite));
    // The strip's long edges in two pieces each, its short ones and the square whole.
    EXPECT_EQ(c.Count("LineTo"), 6 + 4) << c.Dump();
    EXPECT_EQ(c.Count("MoveTo"), 6 + 4);
    // Each long edge stops at the square's outline and starts again beyond it.
    int atOutline = 0;
    for (const auto& l : c.CallsOf("LineTo"))
        atOutline += std::fabs(std::fabs(l.Args.at(0)) - 20) < 0.01 && std::fabs(std::fabs(l.Args.at(1)) - 5) < 0.01;
    int resumed = 0;
    for (const auto& m : c.CallsOf("MoveTo"))
        resumed += std::fabs(std::fabs(m.Args.at(0)) - 20) < 0.01 && std::fabs(std::fabs(m.Args.at(1)) - 5) < 0.01;
    EXPECT_EQ(atOutline, 2);
    EXPECT_EQ(resumed, 2);
}

// 面切: a square facing the eye at 1500 mm and a tilted one running from
// 1000 mm at its foot to 2000 mm at its head through it.
TEST_F(PerspRenderTest, SplitFacesCutAFaceThroughAnotherAndPaintThePiecesApart) {
    r.Cam.Scale = 1000;
    r.Cam.ClipLeft = r.Cam.ClipBottom = -400;
    r.Cam.ClipRight = r.Cam.ClipTop = 400;
    r.Cam.Eye = {0, 0, 0};
    r.Cam.Target = {0, 0, 1};
    r.Scene.AddElem(12, 432, 1, 0);
    const TPoint3S upright[] = {{-100, -100, 1500}, {100, -100, 1500}, {100, 100, 1500}, {-100, 100, 1500}};
    r.Scene.AddFace(upright);
    r.Scene.AddElem(12, 432, 2, 0);
    const TPoint3S tilted[] = {{-50, -100, 1000}, {50, -100, 1000}, {50, 100, 2000}, {-50, 100, 2000}};
    r.Scene.AddFace(tilted);
    r.UpdateView();
    TRecordingCanvas whole;
    ASSERT_TRUE(r.Render(whole, TPerspMode::DepthSorted, clWhite));
    EXPECT_EQ(whole.Count("Polygon"), 2);
    TRecordingCanvas split;
    ASSERT_TRUE(r.Render(split, TPerspMode::SplitFaces, clWhite));
    const auto polys = split.CallsOf("Polygon");
    ASSERT_EQ(polys.size(), 3u) << split.Dump();
    // The far half of the tilted face, then the upright one (66.7 pixels from
    // the centre), then the near half over it.
    EXPECT_NEAR(std::fabs(polys[1].Args.at(0)), 66.67, 0.01);
    EXPECT_EQ(r.ProjFaces.size(), 3u);
    // Faces of one element are never split against each other.
    r.Scene.Elems.pop_back();
    r.Scene.Faces[1].Elem = 1;
    r.UpdateView();
    split.Clear();
    ASSERT_TRUE(r.Render(split, TPerspMode::SplitFaces, clWhite));
    EXPECT_EQ(split.Count("Polygon"), 2);
}

TEST(PerspSplitFace, AFaceWhollyOnOneSideStaysWhole) {
    const std::vector<TPoint3S> cutter = {{0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}, {0, 0, 10}};
    const std::vector<TPoint3S> behind = {{2, 2, 5}, {8, 2, 5}, {8, 8, 6}, {2, 8, 6}, {2, 2, 5}};
    std::vector<TPoint3S> a, b;
    EXPECT_FALSE(SplitFace(cutter, behind, {0, 0, 1}, {0, -0.164, 0.986}, a, b));
    EXPECT_TRUE(a.empty());
    // Through the cutter's plane: two pieces of four corners each.
    const std::vector<TPoint3S> through = {{2, 2, 5}, {8, 2, 5}, {8, 8, 15}, {2, 8, 15}, {2, 2, 5}};
    ASSERT_TRUE(SplitFace(cutter, through, {0, 0, 1}, {0, -0.857, 0.514}, a, b));
    EXPECT_EQ(a.size(), 5u);
    EXPECT_EQ(b.size(), 5u);
    EXPECT_FLOAT_EQ(a.front().X, a.back().X);
}

}  // namespace
