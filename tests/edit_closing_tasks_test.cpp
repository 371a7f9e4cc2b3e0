// What the editor does after a completed step, seen through the menu on the
// shipped sample: a strip plate whose two member ends an edit pulls apart
// is gone, with what the tally and the NC holes read of it, a splice holds
// one plate whichever of its members it is entered from, and 立面図[確認]
// opens the elevation window on the picked mark without marking the project
// changed.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_member_joints.h"
#include "core/paths/program_paths.h"
#include "core/settings/section_view_settings.h"
#include "editor/ui/plan_editor_window.h"
#include "core/settings/environment_globals.h"
#include "geometry/ui/paint_box_widget.h"
#include "platform/ui/qt_canvas.h"
#include "model/generation/section_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/strip_plates.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "tally/joint_hardware.h"
#include "tally/tally_records.h"
#include "tests/support/accepting_user.h"
#include "tests/support/allowable_route.h"
#include "tests/support/chain_answers.h"
#include "tests/support/hang_watchdog.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/plan_click.h"
#include "tests/support/project_menu.h"
#include "tests/support/scoped_global.h"
#include "tests/support/settled.h"
#include "tests/support/shipped_program_test.h"
#include "tests/support/splice_plate.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/started_window.h"
#include "tests/support/window_menu.h"
#include "views/elevation/section_window_model.h"
#include "views/ui/section_window.h"

namespace edit_closing_tasks_test {

namespace {

using namespace splice_plate;

constexpr const char* kSample = "サンプル住宅";

class EditClosingTasks : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
};

// ファイル → 開く with the sample, on the storey, the "全表示" pattern and
// the sample's plan filling the window.
void OpenTheSample(TPF900& Window, TChainAnswers& Answers, const QString& Storey) {
    ASSERT_TRUE(OpenFromMenu(Window, Answers, kSample));
    Window.cmbLayer->setCurrentIndex(Window.cmbLayer->findText(Storey));
    Window.cmbName->setCurrentIndex(Window.cmbName->findText(QStringLiteral("全表示")));
    ASSERT_TRUE(Settled());
    Window.pntBrd->ZoomToWorldRect(false, -100000, -100000, 840000, 660000);
    ASSERT_TRUE(Settled());
}

// The rows the tally's hardware take-off adds for a member's strip plates.
int StrapRows(const BuildingModel& M, Integer Member) {
    TScopedGlobal<std::unique_ptr<TList_PreData>> rows(gPreDataList, std::make_unique<TList_PreData>());
    TJointHardwareTakeOff t(M, 0);
    t.TakeOffStraps(0, Member);
    return gPreDataList->Count();
}

// The plates the tally's take-off counts for the members: the pieces of
// every row.
Integer StrapPieces(const BuildingModel& M, const std::vector<Integer>& Members) {
    TScopedGlobal<std::unique_ptr<TList_PreData>> rows(gPreDataList, std::make_unique<TList_PreData>());
    TJointHardwareTakeOff t(M, 0);
    for (const Integer id : Members) t.TakeOffStraps(0, id);
    Integer pieces = 0;
    for (int i = 0; i < gPreDataList->Count(); ++i) pieces += gPreDataList->GetItem(i)->Count;
    return pieces;
}

// A strip plate across the splice, then 梁 → 端部伸縮 pulls the second
// half's end at the splice 455 mm back along it: the ends no longer meet,
// and the plate goes with the step, with its tally row and the plate the
// NC holes of both members are made from. 元に戻す brings it back.
TEST_F(EditClosingTasks, APlateWhoseSpliceIsPulledApartIsGone) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kSample, {QStringLiteral("PF399"), QStringLiteral("PF301")});
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, answers, QStringLiteral("２階")));
    const BuildingModel& m = Model();
    TSplice splice;
    ASSERT_NO_FATAL_FAILURE(SplitTheLongestBeam(window, splice));
    const int32_t first = splice.First, second = splice.Second;
    const TPoint2D mid = splice.Mid, far1 = splice.Far1, far2 = splice.Far2;
    const TSegment2D half1 = m.Beams[first].Line;
    const bool alongX = std::fabs(splice.Whole1.Y - splice.Whole2.Y) < 1;
    const Integer id1 = splice.Id1, id2 = splice.Id2;

    // 短冊金物 → 入力 at the first half's end at the splice, its page as offered.
    ASSERT_EQ(m.Tanzaku.Count(), 0);
    PlateTheSplice(window, splice, far1);
    ASSERT_EQ(m.Tanzaku.Count(), 1) << ::testing::PrintToString(answers.Unexpected);
    const TTanzaku& plate = m.Tanzaku.GetItem(0);
    EXPECT_EQ(std::min(plate.Member1, plate.Member2), std::min(id1, id2));
    EXPECT_EQ(std::max(plate.Member1, plate.Member2), std::max(id1, id2));
    const Integer carrier = plate.Member1;
    EXPECT_GT(StrapRows(m, carrier), 0);
    {
        // Seen on the plan: the plate, 10 mm thick 5 mm off a face of the
        // beam and 360 mm long about the splice, in its colour entry 180
        // (the axes' colour too, so the axis across the splice is left out).
        TQPaintBoxWidget& plan = *window.pntBrd;
        plan.ZoomToWorldRect(false, mid.X - 50000, mid.Y - 50000, mid.X + 50000, mid.Y + 50000);
        plan.Repaint();
        QApplication::processEvents();
        const QImage shot = plan.grab().toImage();
        const double half = m.Beams[first].Width / 2;
        const QColor plateColour = ToQColor(gEnvColors[180]);
        int seen = 0;
        for (double side : {1.0, -1.0})
            for (double along = -17000; along <= 17000; along += 100) {
                if (std::fabs(along) < 1000) continue;
                for (double out = half + 600; out <= half + 1400; out += 100) {
                    const double x = alongX ? mid.X + along : mid.X + side * out;
                    const double y = alongX ? mid.Y + side * out : mid.Y + along;
                    const int px = plan.WorldToPixelX(x), py = plan.WorldToPixelY(y);
                    if (px >= 0 && py >= 0 && px < shot.width() && py < shot.height() &&
                        shot.pixelColor(px, py) == plateColour)
                        ++seen;
                }
            }
        EXPECT_GT(seen, 100) << "the strip plate drawn beside the splice";
        window.pntBrd->ZoomToWorldRect(false, -100000, -100000, 840000, 660000);
        ASSERT_TRUE(Settled());
    }

    // A step that leaves the ends meeting keeps it: 端部伸縮 of the first
    // half's far end.
    RunPlanEntry(window, QStringLiteral("梁"), QStringLiteral("端部伸縮"),
                 {Along(far1, mid, 100 * kMm), Along(far1, mid, 455 * kMm)});
    ASSERT_FALSE(Near(m.Beams[first].Line.P1, half1.P1) && Near(m.Beams[first].Line.P2, half1.P2));
    ASSERT_EQ(m.Tanzaku.Count(), 1);

    // The second half's end at the splice pulled 455 mm back along it.
    RunPlanEntry(window, QStringLiteral("梁"), QStringLiteral("端部伸縮"),
                 {Along(mid, far2, 100 * kMm), Along(mid, far2, 455 * kMm)});
    const TSegment2D pulled = m.Beams[second].Line;
    ASSERT_TRUE(Near(pulled.P1, Along(mid, far2, 455 * kMm)) || Near(pulled.P2, Along(mid, far2, 455 * kMm)))
        << ::testing::PrintToString(answers.Unexpected);
    EXPECT_EQ(m.Tanzaku.Count(), 0);
    EXPECT_EQ(StrapRows(m, carrier), 0);
    for (const Integer id : {id1, id2})
        for (Byte end : {Byte{0}, Byte{1}}) EXPECT_LT(m.Tanzaku.IndexOfMemberEnd(id, end), 0) << id << " " << int(end);
    EXPECT_TRUE(answers.Unexpected.empty()) << ::testing::PrintToString(answers.Unexpected);

    // 元に戻す: the splice meets again and its plate is back.
    ASSERT_TRUE(window.btnUndo->isEnabled());
    window.btnUndo->click();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(m.Tanzaku.Count(), 1);
    EXPECT_GT(StrapRows(m, carrier), 0);
    window.Core().SetModified(false);
}

// The messages answered by script, as the calculation's runs take them; a
// roofing product in the master for the allowable route's roofing check
// (the shipped master holds none).
class OnePlateAJoint : public TShippedProgramTest {
protected:
    void SetUp() override {
        TShippedProgramTest::SetUp();
        EnterTestRoofingProduct();
    }
};

// After 仕口[全自動] and 構造計算[計算], 短冊金物 → 入力 at the splice from
// the first half, then from the second, then from each again, the page as
// offered each time (one plate of the first master, on one face): the
// joint holds one plate, entered from either member, the tally takes off
// that one plate, one piece, and 計算ルート 1 counts it once at each
// half's end at the splice (one plate on one face) and none at the far
// ends.
TEST_F(OnePlateAJoint, ASpliceHoldsOnePlateFromEitherMember) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kSample, {QStringLiteral("PF399"), QStringLiteral("PF301")});
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, answers, QStringLiteral("２階")));
    const BuildingModel& m = Model();
    TSplice s;
    ASSERT_NO_FATAL_FAILURE(SplitTheLongestBeam(window, s));
    for (const char* entry : {"仕口[全自動]", "構造計算[計算]"}) {
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        ChooseMenuEntry(window, entry == std::string("仕口[全自動]") ? "自動配置" : "図面・計算", entry);
    }
    ASSERT_EQ(m.Tanzaku.Count(), 0);
    const struct {
        const char* from;
        TPoint2D far;
    } picks[] = {{"first", s.Far1}, {"second", s.Far2}, {"first again", s.Far1}, {"second again", s.Far2}};
    for (const auto& p : picks) {
        SCOPED_TRACE(p.from);
        PlateTheSplice(window, s, p.far);
        ASSERT_EQ(m.Tanzaku.Count(), 1) << ::testing::PrintToString(answers.Unexpected);
        const TTanzaku& plate = m.Tanzaku.GetItem(0);
        EXPECT_EQ(std::min(plate.Member1, plate.Member2), std::min(s.Id1, s.Id2));
        EXPECT_EQ(std::max(plate.Member1, plate.Member2), std::max(s.Id1, s.Id2));
        EXPECT_EQ(plate.PlateCount, 1);
        EXPECT_EQ(StrapPieces(m, {s.Id1, s.Id2}), 1);
    }

    FillCalculationPage(cCalcKindAllowable, [](TCalcPageModel& p) {
        for (const char* name : {"cmbKeisan_OutWall_M1", "cmbKeisan_InWall_M1", "cmbKeisan_ZatWall_M1"})
            ASSERT_TRUE(p.Code(name).SelectObject(3)) << name;  // 構造用合板
        for (const char* name : {"cmbKeisan_OutWall_M2", "cmbKeisan_InWall_M2", "cmbKeisan_ZatWall_M2"})
            ASSERT_TRUE(p.Code(name).SelectObject(10)) << name;  // せっこうボード
    });
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrNo);
    ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
    ScriptedDialogs().SetDefaultAnswer(mrNone);
    const TList_BeamJoint& joints = window.Core().Results().BeamJoints;
    ASSERT_NE(window.Core().Results().Calculated, 0) << PathToUtf8(ScriptedDialogs().LastText());
    for (const Integer id : {s.Id1, s.Id2}) {
        SCOPED_TRACE(id);
        int found = 0;
        for (int32_t i = 0; i < joints.Count(); ++i) {
            const TBeamJoint& j = *joints.GetItem(i);
            if (j.OfsIndex != id) continue;
            ++found;
            const int32_t ends[] = {j.GetEndData(0)->TanzakuMetals.Count(), j.GetEndData(1)->TanzakuMetals.Count()};
            EXPECT_EQ(std::max(ends[0], ends[1]), 1);
            EXPECT_EQ(std::min(ends[0], ends[1]), 0);
        }
        EXPECT_EQ(found, 1) << PathToUtf8(ScriptedDialogs().LastText());
    }
    EXPECT_TRUE(answers.Unexpected.empty()) << ::testing::PrintToString(answers.Unexpected);
    window.Core().SetModified(false);
}

// 図面・計算 → 立面図 → 確認 on the sample, which ships its section marks:
// a click on a mark opens the elevation window on it, a click on another
// shows that one; the project stays unchanged, with nothing to undo.
TEST_F(EditClosingTasks, SectionViewOpensTheElevationOnThePickedMark) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kSample);
    ASSERT_NO_FATAL_FAILURE(OpenTheSample(window, answers, QStringLiteral("１階")));
    ReleaseSectionWindow();
    const TList_TDanmen& marks = *Model().CoreLists.Danmen;
    ASSERT_FALSE(window.Core().Modified());
    ASSERT_FALSE(window.btnUndo->isEnabled());

    QAction* view = EntryOf(window.menuBar()->actions(), QStringLiteral("立面図"), QStringLiteral("確認"));
    ASSERT_TRUE(view && view->isEnabled());
    view->trigger();
    ASSERT_TRUE(Settled());
    // Two framing marks (the window's own kind), each clicked a quarter
    // along, off the crossings of the marks' middles, where no mark before
    // it in the list lies within 200 mm.
    auto quarter = [&](int32_t K) {
        const TDanmen* d = marks.GetItem(K);
        return TPoint2D{d->X1 + (d->X2 - d->X1) / 4, d->Y1 + (d->Y2 - d->Y1) / 4};
    };
    std::vector<int32_t> picks;
    for (int32_t k = 0; k < marks.Count() && picks.size() < 2; ++k) {
        if (marks.GetItem(k)->Kind != cSectionFraming) continue;
        const TPoint2D q = quarter(k);
        bool alone = true;
        for (int32_t j = 0; j < k; ++j) {
            const TDanmen* e = marks.GetItem(j);
            const double len = std::hypot(e->X2 - e->X1, e->Y2 - e->Y1);
            const double t = ((q.X - e->X1) * (e->X2 - e->X1) + (q.Y - e->Y1) * (e->Y2 - e->Y1)) / (len * len);
            const double c = std::clamp(t, 0.0, 1.0);
            alone = alone && std::hypot(e->X1 + c * (e->X2 - e->X1) - q.X, e->Y1 + c * (e->Y2 - e->Y1) - q.Y) > 200 * kMm;
        }
        if (alone) picks.push_back(k);
    }
    ASSERT_EQ(picks.size(), 2u);
    for (int32_t k : picks) {
        SCOPED_TRACE(k);
        const TPoint2D q = quarter(k);
        ClickPlanAt(window, q.X, q.Y);
        ASSERT_TRUE(Settled());
        QPointer<TPF30D> section = SectionWindow();
        ASSERT_TRUE(section && section->isVisible()) << ::testing::PrintToString(answers.Unexpected);
        EXPECT_EQ(section->State().GetMarkIndex(), k);
        EXPECT_FALSE(window.Core().Modified());
        EXPECT_FALSE(window.btnUndo->isEnabled());
    }
    EXPECT_TRUE(answers.Unexpected.empty()) << ::testing::PrintToString(answers.Unexpected);
    ReleaseSectionWindow();
}

}  // namespace

}  // namespace edit_closing_tasks_test
