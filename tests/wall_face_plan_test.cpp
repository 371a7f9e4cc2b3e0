// The wall faces on the plan: the shipped sample opened from the project
// list in the window shows each long side of its walls in the line of the
// face material its project gives that side, in the wall-quantity pattern
// set it opens in.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>

#include <algorithm>
#include <string>

#include "core/masters/general_masters.h"
#include "core/masters/master_columns.h"
#include "core/paths/program_paths.h"
#include "core/settings/environment_globals.h"
#include "editor/ui/plan_editor_window.h"
#include "editor/view/drawing_pattern_sets.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "platform/ui/qt_canvas.h"
#include "tests/support/chain_answers.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/project_menu.h"
#include "tests/support/settled.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/started_window.h"

namespace wall_face_plan_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
constexpr Integer kPlywood = 3;  // 構造用合板（大壁 7.5mm以上 N50@150）: face 1 of every sample wall
constexpr Integer kDashed = 3;   // line kind 破線 of the face master

// Of the columns from A to B along a pixel row (±1 for the pen's width),
// the share that shows Colour.
double ShareOnRow(const QImage& Shot, int Y, int A, int B, const QColor& Colour) {
    int on = 0, n = 0;
    for (int x = std::min(A, B); x <= std::max(A, B); ++x, ++n)
        for (int y = Y - 1; y <= Y + 1; ++y)
            if (y >= 0 && y < Shot.height() && x >= 0 && x < Shot.width() && Shot.pixelColor(x, y) == Colour) {
                ++on;
                break;
            }
    return n ? static_cast<double>(on) / n : 0;
}

}  // namespace

class WallFacePlan : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
};

// The sample's walls take 構造用合板 on face 1 and せっこうボード on face 2
// from the project's settings. With 構造用合板 made 破線 in the face master
// (as the master editor saves it), an outer wall along X shows a broken
// line on its face 1 side (left of start to end) and a whole one on its
// face 2 side.
TEST_F(WallFacePlan, EachSideShowsItsFaceMaterial) {
    {
        TList_MastGeneral faces("\\MastBaiWallMen.CSV");
        faces.LoadFromFolder(gMastZaiDir);
        const int row = faces.IndexOfCode(kPlywood);
        ASSERT_GE(row, 0);
        faces.Get(row)->SetInt(TWallFacingColumns::LineType, kDashed);
        faces.SaveToFolder(gMastZaiDir);
    }
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kSample);
    ASSERT_TRUE(OpenFromMenu(window, answers, kSample));
    ASSERT_TRUE(Settled());
    ASSERT_EQ(gPatternSetNo, 2);  // the sample's route 2 works in the wall-quantity set
    window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("１階")));
    ASSERT_TRUE(Settled());

    // The longest outer wall of the 1F along X with no opening in it.
    const BuildingModel& m = Model();
    Integer best = 0;
    double length = 0;
    for (Integer i = 1; i <= m.Walls.Count(); ++i) {
        const TWallRec w = m.Walls[i];
        bool opening = false;
        for (Integer o = 1; o <= m.Openings.Count() && !opening; ++o) opening = m.Openings[o].WallID == w.ID;
        const double l = std::abs(w.P2.X - w.P1.X);
        const bool alongX = w.P1.Y == w.P2.Y;
        if (w.WallType == 0 && w.FloorLo == 1 && alongX && !opening && l > length) best = i, length = l;
    }
    ASSERT_GT(best, 0) << "the sample has an outer wall along X without openings on the 1F";
    const TWallRec w = m.Walls[best];
    // Packed fields, copied out.
    const double x1 = w.P1.X, x2 = w.P2.X, y = w.P1.Y, half = w.Thickness / 2;
    TQPaintBoxWidget& plan = *window.pntBrd;
    // The wall across the window's width.
    const double lo = std::min(x1, x2), hi = std::max(x1, x2);
    plan.ZoomToWorldRect(false, lo - 20000, y - 60000, hi + 20000, y + 60000);
    plan.Repaint();
    QApplication::processEvents();
    const QImage shot = plan.grab().toImage();

    // Left of start to end is +Y for a wall running +X.
    const double sign = x2 > x1 ? 1 : -1;
    const int face1 = plan.WorldToPixelY(y + sign * half), face2 = plan.WorldToPixelY(y - sign * half);
    ASSERT_GT(std::abs(face1 - face2), 4) << "the two sides apart on the picture";
    // The middle half of its length, clear of the posts at its ends.
    const int a = plan.WorldToPixelX(lo + length / 4), b = plan.WorldToPixelX(hi - length / 4);
    const QColor wall = ToQColor(gEnvColors[67]);
    const double broken = ShareOnRow(shot, face1, a, b, wall), whole = ShareOnRow(shot, face2, a, b, wall);
    EXPECT_GT(whole, 0.95) << "face 2, せっこうボード in 実線";
    EXPECT_LT(broken, 0.85) << "face 1, 構造用合板 in 破線";
    EXPECT_GT(broken, 0.3) << "face 1 still drawn";
}

}  // namespace wall_face_plan_test
