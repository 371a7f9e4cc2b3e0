// A column's joint label moved with 記入文字[移動] in the window: the
// shipped sample opened from the project list in its "全表示" pattern, the
// label taken by a click on the line under its text as the plan draws it,
// laid at a clicked place, seen there in the window's picture, and put
// back by 元に戻す.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "core/settings/environment_globals.h"
#include "drawing/pass/label_positions.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "platform/ui/qt_canvas.h"
#include "tests/support/accepting_user.h"
#include "tests/support/chain_answers.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/plan_click.h"
#include "tests/support/project_menu.h"
#include "tests/support/settled.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/started_window.h"
#include "tests/support/window_menu.h"

namespace joint_label_move_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
constexpr int kJointNames = 177;  // colour entry "仕口名称"

QImage Shot(TQPaintBoxWidget& Plan) {
    Plan.Repaint();
    QApplication::processEvents();
    return Plan.grab().toImage();
}

// Of the columns from A to B along a pixel row (±1 for the pen), the share
// that shows Colour.
double ShareOnRow(const QImage& Picture, int Y, int A, int B, const QColor& Colour) {
    int on = 0, n = 0;
    for (int x = std::min(A, B); x <= std::max(A, B); ++x, ++n)
        for (int y = Y - 1; y <= Y + 1; ++y)
            if (y >= 0 && y < Picture.height() && x >= 0 && x < Picture.width() && Picture.pixelColor(x, y) == Colour) {
                ++on;
                break;
            }
    return n ? static_cast<double>(on) / n : 0;
}

}  // namespace

class JointLabelMove : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
};

TEST_F(JointLabelMove, ByTheLineUnderItsTextToAClickedPlaceAndBack) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kSample);
    ASSERT_TRUE(OpenFromMenu(window, answers, kSample));
    ASSERT_TRUE(Settled());
    window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("１階")));
    window.cmbName->setCurrentIndex(window.cmbName->findText(QStringLiteral("全表示")));
    ASSERT_TRUE(Settled());

    // The 1F column farthest south-west: its label stands clear of the others.
    const BuildingModel& m = Model();
    Integer pick = 0;
    for (Integer i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        if (c.FloorLo != 1) continue;
        if (!pick || c.Pos.Y < m.Columns[pick].Pos.Y ||
            (c.Pos.Y == m.Columns[pick].Pos.Y && c.Pos.X < m.Columns[pick].Pos.X))
            pick = i;
    }
    ASSERT_GT(pick, 0);
    const TColmRec column = m.Columns[pick];
    const TPoint2D at{column.Pos.X, column.Pos.Y};
    const Integer id = column.ID;

    TQPaintBoxWidget& plan = *window.pntBrd;
    plan.ZoomToWorldRect(false, at.X - 100000, at.Y - 300000, at.X + 300000, at.Y + 100000);
    QImage before = Shot(plan);
    TDrawParam p{};
    window.Core().GetDrawParams(p);
    const TDrawPtnParam& item = p.PtnData.Params[178];  // 仕口(柱系)
    ASSERT_TRUE(item.Visible);
    // The plan's text height: the item's size in paper mm at the plan's scale.
    const double H = item.Values[0] * p.Scale;
    ASSERT_GT(H, 0);
    // Two lines centred 500 mm right of the column, the first hanging from
    // 50 mm plus one height below it: the second line's underline lies
    // three heights and 50 mm below the column. A label is at least one
    // full-width character (a height wide): the middle of that is looked at.
    const TPoint2D under{at.X + 50000, at.Y - 5000 - 3 * H};
    const QColor names = ToQColor(gEnvColors[kJointNames]);
    auto row = [&](const QImage& Picture, double Y, double X1, double X2) {
        return ShareOnRow(Picture, plan.WorldToPixelY(Y), plan.WorldToPixelX(X1), plan.WorldToPixelX(X2), names);
    };
    auto centred = [&](const QImage& Picture) { return row(Picture, under.Y, under.X - 0.4 * H, under.X + 0.4 * H); };
    ASSERT_GT(centred(before), 0.9) << "the label's underline where the plan draws it";

    // The same label laid out in pixels (the picking's own layout) stands
    // its lines on their bases: its underline lies one text height above
    // the drawn one. The shipped 1.5 mm text is 150 mm on the plan, the
    // least pick distance, so a click on the drawn line still reaches it;
    // a larger text on a plan zoomed in would not. The pick lays the
    // labels out as they are drawn.
    {
        TCanvas* canvas = window.Core().GetCanvas();
        ASSERT_NE(canvas, nullptr);
        TPoint2D leader, e1, e2;
        ASSERT_TRUE(LocateColumnJointLabels(*canvas, OfsBaseValue(kBaseColumn) + id, at, column.JointNo2,
                                            column.JointNo1, false, false, item.Values[0], p, leader, e1, e2, false));
        const double pixel = plan.PixelToWorldX(1) - plan.PixelToWorldX(0);
        EXPECT_NEAR(e1.Y - under.Y, H, std::fabs(pixel) + 1e-6);
    }

    QAction* move = EntryOf(window.menuBar()->actions(), QStringLiteral("記入文字"), QStringLiteral("移動"));
    ASSERT_TRUE(move && move->isEnabled());
    move->trigger();
    ASSERT_TRUE(Settled());
    ClickPlanAt(window, under.X, under.Y);
    ASSERT_TRUE(Settled());
    const TPoint2D to{at.X + 150000, at.Y - 200000};
    ClickPlanAt(window, to.X, to.Y);
    ASSERT_TRUE(Settled());
    PressEscape(window);

    // Stored as the text's own place, the leader still from the column.
    const int32_t k = m.Lists.DrawPosi.IndexOf(OfsBaseValue(kBaseColumn) + id, p.Floor,
                                               static_cast<Byte>(p.PtnData.ID), 1, 0);
    ASSERT_GE(k, 0);
    EXPECT_EQ(+m.Lists.DrawPosi.GetItem(k).Pos2Set, 1);
    EXPECT_EQ(+m.Lists.DrawPosi.GetItem(k).PosSet, 0);
    // The second line starts at the click and hangs from it, its underline
    // one height below; the first line stands on it.
    const QImage after = Shot(plan);
    EXPECT_GT(row(after, to.Y - H, to.X + 0.1 * H, to.X + 0.9 * H), 0.9) << "the moved label's underline";
    // The first line's text above the click.
    double first = 0;
    for (double y = to.Y + 0.2 * H; y < to.Y + 0.8 * H; y += 0.1 * H)
        first = std::max(first, row(after, y, to.X + 0.1 * H, to.X + 0.9 * H));
    EXPECT_GT(first, 0.5) << "the first line's text";

    ASSERT_TRUE(window.btnUndo->isEnabled());
    window.btnUndo->click();
    ASSERT_TRUE(Settled());
    EXPECT_LT(Model().Lists.DrawPosi.IndexOf(OfsBaseValue(kBaseColumn) + id, p.Floor,
                                             static_cast<Byte>(p.PtnData.ID), 1, 0),
              0);
    const QImage undone = Shot(plan);
    EXPECT_GT(centred(undone), 0.9) << "back where it stood";
    EXPECT_LT(row(undone, to.Y - H, to.X + 0.1 * H, to.X + 0.9 * H), 0.2);
}

}  // namespace joint_label_move_test
