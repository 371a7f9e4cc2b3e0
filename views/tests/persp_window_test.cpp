// The perspective window: its state on a two-storey frame (first build,
// storeys, keys, drags, a build that fails) and the Qt form opened through
// its entry point and grabbed off-screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/settings/environment_globals.h"
#include "core/paths/program_paths.h"
#include "geometry/paint_box.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/canvas.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"
#include "views/pers/persp_window.h"
#include "views/ui/persp_form.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/screenshots.h"

namespace {

// A 3640 x 2730 mm frame of two storeys: posts through both, sills, beams
// at both levels and walls on the first storey.
void TwoStoreyFrame(BuildingModel& M) {
    OpenBuildInfo() = {};
    OpenBuildInfo().FloorCount = 2;
    OpenBuildInfo().BL = {0, 50000, 290000, 280000, 0, 0, 0};
    OpenBuildInfo().FL = {0, 55000, 290000, 0, 0, 0};
    DeriveBuildingLevels(M);
    const TPoint2D c[4] = {{0, 0}, {364000, 0}, {364000, 273000}, {0, 273000}};
    for (const TPoint2D& p : c)
        for (Byte f : {1, 2}) {
            TColmRec col{};
            col.ColmType = 1, col.FloorLo = f, col.FloorHi = Byte(f + 1), col.Width = col.Depth = 10500;
            col.Pos = p;
            M.Columns.Append(col);
        }
    for (int k = 0; k < 4; ++k) {
        const TSegment2D side{c[k], c[(k + 1) % 4]};
        TSillRec s{};
        s.Line = side, s.Width = s.Depth = 10500;
        M.Sills.Append(s);
        for (Byte f : {2, 3}) {
            TBeamRec b{};
            b.Floor = f, b.Line = side, b.Width = 10500, b.Depth = 24000;
            M.Beams.Append(b);
        }
        TWallRec w{};
        w.ID = k + 1, w.FloorLo = 1, w.FloorHi = 2, w.Thickness = 12000, w.P1 = side.P1, w.P2 = side.P2;
        M.Walls.Append(w);
    }
}

class PerspWindowTest : public ::testing::Test {
protected:
    PerspWindowTest() {
        gMastDir = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/";
        SetOpenProjectIniFileForTest("");
        TwoStoreyFrame(*M);
    }
    ~PerspWindowTest() override {
        ReleasePerspectiveWindow();
        QApplication::processEvents();
    }
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    TScopedGlobal<std::string> mast{gMastDir};
    TScopedOpenProjectIniFile ini;
    TScopedModel M;
};

int DarkPixels(TBitmap& B) {
    int n = 0;
    for (int y = 0; y < B.Height(); y += 2)
        for (int x = 0; x < B.Width(); x += 2) {
            const TColor c = B.Canvas()->GetPixel(x, y);
            n += ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) < 3 * 160;
        }
    return n;
}

TEST_F(PerspWindowTest, FirstBuildPlacesTheCameraAndStoreysHideTheirMembers) {
    TQPaintBox box(600, 500);
    TPF30P w(Model(), box);
    w.FormWidth = 761;
    w.Open(2);
    ASSERT_TRUE(w.Created);
    // Shipped pattern: posts, sills, beams and walls all shown.
    const size_t all = w.R.Scene.Elems.size();
    EXPECT_EQ(all, 8u + 4u + 8u + 4u);
    EXPECT_FLOAT_EQ(w.R.Cam.Scale, 761);
    EXPECT_FLOAT_EQ(w.R.Cam.Near, 100);
    EXPECT_GT(DarkPixels(w.Bitmap()), 300);
    // The target is the middle of the scene, the eye in front of it (-z).
    EXPECT_NEAR(w.R.Cam.Target.X, 1820, 1);
    EXPECT_LT(w.R.Cam.Eye.Z, w.R.Cam.Target.Z);

    // The first storey's button up: sills, first-storey posts and walls go.
    w.ToggleFloor(1);
    EXPECT_EQ(w.R.Scene.Elems.size(), 4u + 8u);
    w.ToggleFloor(2);
    EXPECT_EQ(w.R.Scene.Elems.size(), 4u);  // the roof-level beams
    w.ToggleFloor(1);
    w.ToggleFloor(2);
    EXPECT_EQ(w.R.Scene.Elems.size(), all);
    // A rebuild keeps the camera.
    const TPoint3S eye = w.R.Cam.Eye;
    w.KeyDown(TPerspKey::Up);
    EXPECT_FLOAT_EQ(w.R.Cam.Eye.Y, eye.Y + 300);
    w.RebuildScene();
    EXPECT_FLOAT_EQ(w.R.Cam.Eye.Y, eye.Y + 300);
    const TScratchFolder scratch;
    box.Buffer()->SaveToFile(scratch.File("perspective_state.png"));

    // 面消 fills the faces: far more of the picture is painted.
    const int lines = DarkPixels(w.Bitmap());
    w.SetMode(TPerspMode::DepthSorted);
    int painted = 0;
    for (int y = 0; y < w.Bitmap().Height(); y += 2)
        for (int x = 0; x < w.Bitmap().Width(); x += 2) painted += w.Bitmap().Canvas()->GetPixel(x, y) != clWhite;
    EXPECT_GT(painted, 2 * lines);
    if (const std::string shot = ShotFile("perspective_faces.png"); !shot.empty()) w.Bitmap().SaveToFile(shot);
    // 線消 leaves out the edges behind the walls.
    w.SetMode(TPerspMode::HiddenLines);
    const int hidden = DarkPixels(w.Bitmap());
    EXPECT_GT(hidden, 100);
    EXPECT_LT(hidden, lines);
    if (const std::string shot = ShotFile("perspective_lines.png"); !shot.empty()) w.Bitmap().SaveToFile(shot);
    // 面切 paints as much as 面消 (walls and posts meet but do not cut through).
    w.SetMode(TPerspMode::SplitFaces);
    int split = 0;
    for (int y = 0; y < w.Bitmap().Height(); y += 2)
        for (int x = 0; x < w.Bitmap().Width(); x += 2) split += w.Bitmap().Canvas()->GetPixel(x, y) != clWhite;
    EXPECT_NEAR(split, painted, painted / 20);
}

TEST_F(PerspWindowTest, TheEnvironmentsXAxisAngleRaisesTheDefaultEye) {
    const TScratchFolder scratch;
    const std::string path = scratch.File("persp_env.ini");
    {
        std::ofstream f(path, std::ios::binary);
        f << "[パース]\r\nX軸=30\r\nZ軸=0\r\n";
    }
    SetOpenProjectIniFileForTest(path);
    TQPaintBox box(600, 500);
    TPF30P w(Model(), box);
    w.Open(2);
    const TPoint3S e = w.R.Cam.Eye, t = w.R.Cam.Target;
    // Twice the scene's size away, 30 degrees up: the rise is half the distance.
    const double d = std::hypot(e.Y - t.Y, e.Z - t.Z);
    EXPECT_NEAR((e.Y - t.Y) / d, 0.5, 1e-4);
    EXPECT_NEAR(e.X, t.X, 1e-3);
}

TEST_F(PerspWindowTest, DragsMoveByTheCursorOffsetPerPass) {
    TQPaintBox box(600, 500);
    TPF30P w(Model(), box);
    w.Open(2);
    const TPoint3S eye = w.R.Cam.Eye;
    // Both buttons start nothing; the left alone walks.
    w.MouseDown(true, true, 300, 250);
    EXPECT_EQ(w.Nav.Drag(), TPerspDrag::None);
    w.MouseDown(true, false, 300, 250);
    ASSERT_EQ(w.Nav.Drag(), TPerspDrag::Walk);
    // 100 pixels above the press point: 50 forward along +z (looking at +z).
    w.MouseMove(300, 150, false);
    EXPECT_NEAR(w.R.Cam.Eye.Z, eye.Z + 50, 0.01);
    EXPECT_EQ(w.Busy, 2);
    w.MouseMove(300, 150, true);
    EXPECT_NEAR(w.R.Cam.Eye.Z, eye.Z + 100, 0.01);
    w.MouseUp();
    EXPECT_EQ(w.Busy, 0);
    EXPECT_EQ(w.Nav.Drag(), TPerspDrag::None);
    // The right button lifts by an eighth of the offset.
    w.MouseDown(false, true, 300, 250);
    w.MouseMove(300, 170, false);
    EXPECT_NEAR(w.R.Cam.Eye.Y, eye.Y + 10, 0.01);
    w.MouseUp();
    // Select mode: a press starts no drag.
    w.ChooseMouseMode(false);
    w.MouseDown(true, false, 300, 250);
    EXPECT_EQ(w.Nav.Drag(), TPerspDrag::None);
    // Shift held swaps to walking, released back; the chosen mode stays.
    w.ShiftChanged(true);
    EXPECT_TRUE(w.WalkDown);
    w.ShiftChanged(false);
    EXPECT_FALSE(w.WalkDown);
    EXPECT_TRUE(w.SelectMode);
}

TEST_F(PerspWindowTest, ABuildRangeErrorIsShownOnceAndLeavesThePictureEmpty) {
    TQPaintBox box(400, 300);
    TPF30P w(Model(), box);
    int shown = 0;
    std::string text;
    w.ShowMessage = [&](const std::string& T) { ++shown, text = T; };
    M->Columns[1].FloorHi = 7;  // no such level
    w.Open(2);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(text.starts_with("投影図を作成できません")) << text;
    EXPECT_TRUE(w.R.Scene.Faces.empty());
    EXPECT_EQ(DarkPixels(w.Bitmap()), 0);
    // Every activation rebuilds: the same failure is not shown again.
    w.RebuildScene();
    EXPECT_EQ(shown, 1);
    // Mended, the window goes on; a later failure shows again.
    M->Columns[1].FloorHi = 2;
    w.RebuildScene();
    EXPECT_FALSE(w.R.Scene.Faces.empty());
    M->Columns[1].FloorHi = 7;
    w.RebuildScene();
    EXPECT_EQ(shown, 2);
}

TEST_F(PerspWindowTest, FormOpensOnceAndItsButtonsMoveTheCamera) {
    ShowPerspectiveWindow(nullptr, Model(), 2);
    TPerspectiveForm* f = PerspectiveWindow();
    ASSERT_NE(f, nullptr);
    f->resize(900, 650);
    QApplication::processEvents();
    EXPECT_TRUE(FromQString(f->windowTitle()).ends_with("<投影図>"));
    TPF30P& s = f->State();
    ASSERT_TRUE(s.Created);
    EXPECT_EQ(s.Bitmap().Width(), f->pntBrd->Width());
    const TPoint3S eye = s.R.Cam.Eye;
    f->findChild<QToolButton*>(QStringLiteral("SpeedButton8"))->click();  // 前に移動
    EXPECT_NEAR(s.R.Cam.Eye.Z, eye.Z + 1000, 0.01);
    EXPECT_FLOAT_EQ(s.R.Cam.Eye.Y, eye.Y);
    // Four quarter turns walk once around the building.
    for (int i = 0; i < 4; ++i) f->findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->click();
    EXPECT_NEAR(s.R.Cam.Eye.X, eye.X, 0.5);
    EXPECT_NEAR(s.R.Cam.Eye.Z, eye.Z + 1000, 0.5);
    // The second storey's button hides its posts and beams.
    const size_t all = s.R.Scene.Elems.size();
    f->btnFlr[1]->click();
    EXPECT_FALSE(f->btnFlr[1]->isChecked());
    EXPECT_EQ(s.R.Scene.Elems.size(), all - 4 - 4);
    f->btnFlr[1]->click();
    // The kind list shows the listed kinds of the shipped pattern.
    EXPECT_GT(f->grdList->rowCount(), 20);
    const QImage shot = f->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) dark += qGray(shot.pixel(x, y)) < 128;
    EXPECT_GT(dark, 200);
    SaveShot(shot, QStringLiteral("perspective_window.png"));
    // A second call keeps the one window; the release frees it.
    ShowPerspectiveWindow(nullptr, Model(), 2);
    EXPECT_EQ(PerspectiveWindow(), f);
    ReleasePerspectiveWindow();
    EXPECT_EQ(PerspectiveWindow(), nullptr);
}

}  // namespace
