// The three face modes painted on a bitmap and checked by pixels: 面消
// covers the far box with the near one, 線消 draws a half-covered edge on
// its open half only, 面切 shows both faces that pierce each other; and the
// window's four modes grabbed off-screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QToolButton>

#include <cstdlib>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/settings/environment_globals.h"
#include "core/paths/program_paths.h"
#include "geometry/paint_box.h"
#include "geometry/ui/paint_box_widget.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/canvas.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"
#include "views/pers/persp_render.h"
#include "views/pers/persp_window.h"
#include "views/ui/persp_form.h"
#include "tests/support/screenshots.h"

namespace {

constexpr uint8_t cRed = 20, cBlue = 21, cBlack = 22;

class PerspPixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        gEnvColors[cRed] = clRed;
        gEnvColors[cBlue] = clBlue;
        gEnvColors[cBlack] = clBlack;
        // Eye at the origin along +z; 1000 view units per unit of x / z, one
        // pixel per view unit.
        r.Cam.Scale = 1000;
        r.Cam.ClipLeft = r.Cam.ClipBottom = -400;
        r.Cam.ClipRight = r.Cam.ClipTop = 400;
        r.Cam.Eye = {0, 0, 0};
        r.Cam.Target = {0, 0, 1};
        r.Cam.ViewWidth = r.Cam.ViewHeight = 800;
        box.ZoomToWorldRect(true, -400, -400, 400, 400);
    }
    // A box of six faces, each counter-clockwise as seen from outside.
    void Box(uint8_t Colour, float X0, float X1, float Y0, float Y1, float Z0, float Z1) {
        r.Scene.AddElem(Colour, 432, int16_t(r.Scene.Elems.size() + 1), 0);
        r.Scene.AddFace({{X0, Y0, Z0}, {X1, Y0, Z0}, {X1, Y1, Z0}, {X0, Y1, Z0}});
        r.Scene.AddFace({{X0, Y0, Z1}, {X0, Y1, Z1}, {X1, Y1, Z1}, {X1, Y0, Z1}});
        r.Scene.AddFace({{X0, Y0, Z0}, {X0, Y1, Z0}, {X0, Y1, Z1}, {X0, Y0, Z1}});
        r.Scene.AddFace({{X1, Y0, Z0}, {X1, Y0, Z1}, {X1, Y1, Z1}, {X1, Y1, Z0}});
        r.Scene.AddFace({{X0, Y0, Z0}, {X0, Y0, Z1}, {X1, Y0, Z1}, {X1, Y0, Z0}});
        r.Scene.AddFace({{X0, Y1, Z0}, {X1, Y1, Z0}, {X1, Y1, Z1}, {X0, Y1, Z1}});
    }
    void Paint(TPerspMode Mode) {
        r.UpdateView();
        TVCLCanvas canvas(box.Canvas(), &box);
        box.Canvas()->Brush()->SetColor(clWhite);
        box.Canvas()->FillRect({0, 0, 800, 800});
        ASSERT_TRUE(r.Render(canvas, Mode, clWhite));
    }
    TColor At(double X, double Y) { return box.Canvas()->GetPixel(box.WorldToPixelX(X), box.WorldToPixelY(Y)); }
    static bool Reddish(TColor C) { return (C & 0xFF) > 40 && ((C >> 16) & 0xFF) < 10; }
    static bool Bluish(TColor C) { return ((C >> 16) & 0xFF) > 40 && (C & 0xFF) < 10; }
    // A dark pixel within one pixel of the point.
    bool LineNear(double X, double Y) {
        const int px = box.WorldToPixelX(X), py = box.WorldToPixelY(Y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (box.Canvas()->GetPixel(px + dx, py + dy) == clBlack) return true;
        return false;
    }
    void SaveShot(const char* Name) {
        if (const std::string file = ShotFile(Name); !file.empty()) box.Buffer()->SaveToFile(file);
    }
    TScopedGlobal<decltype(gEnvColors)> colours{gEnvColors};
    TPerspRenderer r;
    TQPaintBox box{800, 800};
};

// A red box 200 mm square at 1000 mm (±100 pixels) in front of a blue one
// 800 x 400 mm at 2000 mm (0 .. 400 by ±100 pixels): where they overlap the
// red covers the blue, whichever comes first in the scene.
TEST_F(PerspPixelTest, DepthSortedNearBoxCoversTheFarBox) {
    for (bool nearFirst : {true, false}) {
        r.Scene.Clear();
        if (nearFirst) Box(cRed, -100, 100, -100, 100, 1000, 1200);
        Box(cBlue, 0, 800, -200, 200, 2000, 2200);
        if (!nearFirst) Box(cRed, -100, 100, -100, 100, 1000, 1200);
        Paint(TPerspMode::DepthSorted);
        SaveShot(nearFirst ? "depth_sorted_a.png" : "depth_sorted_b.png");
        EXPECT_TRUE(Reddish(At(50, 0))) << nearFirst;   // overlap
        EXPECT_TRUE(Reddish(At(-50, 50))) << nearFirst;  // the red alone
        EXPECT_TRUE(Bluish(At(200, 0))) << nearFirst;    // the blue alone
        EXPECT_TRUE(Bluish(At(50, 95)) || Reddish(At(50, 95)));
        EXPECT_EQ(At(-300, 0), clWhite);
        EXPECT_EQ(At(200, 150), clWhite);
    }
}

// A far face 1200 x 400 mm at 2000 mm (±300 by ±100 pixels) half behind a
// near square at 1000 mm covering 0 .. 400 by 0 .. 200 pixels.
TEST_F(PerspPixelTest, HiddenLinesDrawACoveredEdgeOnItsOpenHalfOnly) {
    r.Scene.AddElem(cBlack, 432, 1, 0);
    r.Scene.AddFace({{-600, -200, 2000}, {600, -200, 2000}, {600, 200, 2000}, {-600, 200, 2000}});
    r.Scene.AddElem(cBlack, 432, 2, 0);
    r.Scene.AddFace({{0, 0, 1000}, {400, 0, 1000}, {400, 200, 1000}, {0, 200, 1000}});
    Paint(TPerspMode::HiddenLines);
    SaveShot("hidden_lines.png");
    // The top edge (y = 100): drawn left of the square, hidden behind it.
    for (double x : {-250.0, -150.0, -50.0}) EXPECT_TRUE(LineNear(x, 100)) << x;
    for (double x : {50.0, 150.0, 250.0}) EXPECT_FALSE(LineNear(x, 100)) << x;
    // The right edge (x = 300): below the square drawn, inside it hidden.
    EXPECT_TRUE(LineNear(300, -50));
    EXPECT_FALSE(LineNear(300, 50));
    // The near square's own edges are whole, also in front of the far face.
    EXPECT_TRUE(LineNear(150, 0));
    EXPECT_TRUE(LineNear(0, 150));
    // The wireframe draws the covered half as well.
    Paint(TPerspMode::Wireframe);
    EXPECT_TRUE(LineNear(150, 100));
}

// An upright red square at 1500 mm and a blue face tilted from 1000 mm at
// its foot to 2000 mm at its head, passing through it at the height 0.
TEST_F(PerspPixelTest, SplitFacesShowBothFacesThatPierceEachOther) {
    r.Scene.AddElem(cRed, 432, 1, 0);
    r.Scene.AddFace({{-100, -100, 1500}, {100, -100, 1500}, {100, 100, 1500}, {-100, 100, 1500}});
    r.Scene.AddElem(cBlue, 432, 2, 0);
    r.Scene.AddFace({{-50, -100, 1000}, {50, -100, 1000}, {50, 100, 2000}, {-50, 100, 2000}});
    for (int pass = 0; pass < 2; ++pass) {
        Paint(TPerspMode::SplitFaces);
        if (pass == 0) SaveShot("split_faces.png");
        // y = -30 pixels meets the tilted face at 1304 mm: in front; y = 30
        // at 1765 mm: behind the upright one.
        EXPECT_TRUE(Bluish(At(0, -30))) << pass;
        EXPECT_TRUE(Reddish(At(0, 30))) << pass;
        EXPECT_TRUE(Bluish(At(0, -85)));  // below the upright square
        EXPECT_TRUE(Reddish(At(55, 0)));  // beside the tilted face
    }
    // Whole faces cannot be right at both heights.
    Paint(TPerspMode::DepthSorted);
    EXPECT_NE(Bluish(At(0, -30)), Reddish(At(0, 30)));
}

TEST_F(PerspPixelTest, FaceOverlapOrderOfFacePairs) {
    // Screen rings with a reciprocal depth as third coordinate (larger is
    // nearer), worked by hand.
    auto ring = [](float X, float Y, float W, float Z0, float Z1) {
        // Z0 on the left edge, Z1 on the right: a face turned about y.
        return std::vector<TPoint3S>{{X, Y, Z0}, {X + W, Y, Z1}, {X + W, Y + 10, Z1}, {X, Y + 10, Z0}, {X, Y, Z0}};
    };
    struct {
        const char* What;
        std::vector<TPoint3S> A, B;
        uint8_t Order;
    } cases[] = {
        // Edges cross at (5, 0) and (10, 5): a at 10, b at 20.
        {"crossing, a farther", ring(0, 0, 10, 10, 10), ring(5, 5, 10, 20, 20), 1},
        {"crossing, a nearer", ring(0, 0, 10, 30, 30), ring(5, 5, 10, 20, 20), 2},
        // b inside a, no edges cross: a's depth under b's midpoints decides.
        {"contained, a farther", ring(0, 0, 20, 10, 10), {{5, 2, 15}, {10, 2, 15}, {10, 6, 15}, {5, 6, 15}, {5, 2, 15}}, 1},
        // a turned: at x = 5 its depth is 15, b at 12 is behind it there.
        {"turned a in front", ring(0, 0, 10, 10, 20), ring(5, 5, 10, 12, 12), 2},
        {"apart", ring(0, 0, 10, 10, 10), ring(50, 0, 10, 20, 20), 0},
        {"same depth", ring(0, 0, 10, 10, 10), ring(5, 5, 10, 10, 10), 0},
    };
    for (const auto& c : cases) {
        TPlane3D pa, pb;
        PlaneOf3Points(c.A[0], c.A[1], c.A[2], pa);
        PlaneOf3Points(c.B[0], c.B[1], c.B[2], pb);
        EXPECT_EQ(FaceOverlapOrder(c.A, c.B, pa, pb), c.Order) << c.What;
        // Seen from the other face the answer turns round.
        const uint8_t back = c.Order == 0 ? 0 : uint8_t(3 - c.Order);
        EXPECT_EQ(FaceOverlapOrder(c.B, c.A, pb, pa), back) << c.What;
    }
}

// The window on a frame of four posts and four beams in each mode.
TEST(PerspModeShots, TheFourModesOfTheWindow) {
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    TScopedGlobal<std::string> mast{gMastDir};
    TScopedOpenProjectIniFile ini;
    TScopedModel scoped;
    gMastDir = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/";
    SetOpenProjectIniFileForTest("");
    OpenBuildInfo() = {};
    OpenBuildInfo().FloorCount = 1;
    OpenBuildInfo().BL = {0, 50000, 290000, 0, 0, 0, 0};
    OpenBuildInfo().FL = {0, 55000, 0, 0, 0, 0};
    DeriveBuildingLevels(Model());
    const TPoint2D c[4] = {{0, 0}, {364000, 0}, {364000, 273000}, {0, 273000}};
    for (int k = 0; k < 4; ++k) {
        TColmRec col{};
        col.ID = k + 1, col.ColmType = 1, col.FloorLo = 1, col.FloorHi = 2, col.Width = col.Depth = 10500;
        col.Pos = c[k];
        Model().Columns.Append(col);
        TBeamRec b{};
        b.ID = k + 1, b.Floor = 2, b.Line = {c[k], c[(k + 1) % 4]}, b.Width = 10500, b.Depth = 24000;
        Model().Beams.Append(b);
        TWallRec w{};
        w.ID = k + 1, w.FloorLo = 1, w.FloorHi = 2, w.Thickness = 12000, w.P1 = c[k], w.P2 = c[(k + 1) % 4];
        if (k == 2) Model().Walls.Append(w);  // the back wall
    }
    ShowPerspectiveWindow(nullptr, Model(), 0);
    TPerspectiveForm* f = PerspectiveWindow();
    ASSERT_NE(f, nullptr);
    f->resize(900, 650);
    QApplication::processEvents();
    // Seen from a corner and from above.
    f->findChild<QToolButton*>(QStringLiteral("SpeedButton4"))->click();
    for (int i = 0; i < 8; ++i) f->findChild<QToolButton*>(QStringLiteral("SpeedButton16"))->click();
    const char* names[4] = {"mode_wireframe.png", "mode_hidden_lines.png", "mode_depth_sorted.png", "mode_split.png"};
    QImage shots[4];
    for (int m = 0; m < 4; ++m) {
        f->btnL[size_t(m)]->click();
        QApplication::processEvents();
        shots[m] = f->pntBrd->grab().toImage();
        int ink = 0;
        for (int y = 0; y < shots[m].height(); y += 2)
            for (int x = 0; x < shots[m].width(); x += 2) ink += shots[m].pixel(x, y) != shots[m].pixel(1, 1);
        EXPECT_GT(ink, 100) << names[m];
        ::SaveShot(shots[m], QString::fromLatin1(names[m]));
    }
    // Faces fill what lines only outline.
    EXPECT_NE(shots[0], shots[2]);
    EXPECT_NE(shots[1], shots[2]);
    ReleasePerspectiveWindow();
    QApplication::processEvents();
}

}  // namespace
