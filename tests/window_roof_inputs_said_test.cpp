// Roof inputs through the menu on the shipped sample's roof level, whose
// hip roof has one face a side, eaves all round and no verge: 鼻隠し,
// 破風下地板 and 野地合板 that pick nothing or lay nothing say why, leave
// no record and keep no pick or base point for the next try; the same
// entries given what they ask lay as before.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/paths/program_paths.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "roof/commands/roof_board_commands.h"
#include "roof/geometry/roof_sheathing_rafters.h"
#include "tests/support/accepting_user.h"
#include "tests/support/plan_click.h"
#include "tests/support/project_list_choice.h"
#include "tests/support/project_menu.h"
#include "tests/support/settled.h"
#include "tests/support/shipped_copy_test.h"
#include "tests/support/started_window.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"

namespace window_roof_inputs_said_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
constexpr double kMm = 100;

std::string Utf8(const QString& S) { return S.toStdString(); }
std::string Said(const char* Message) { return Utf8(ToQString(Message)); }

// The project list answered with the sample, each page confirmed as
// offered, each message box noted and accepted.
struct TUser {
    std::vector<std::string> Said;
    int PagesShown = 0;
    TWhenShown Watch{[this](QWidget* W) { return Answer(W); }};
    bool Answer(QWidget* W) {
        if (auto* list = dynamic_cast<TPF100*>(W)) {
            ChooseOnceListed(list, kSample);
            return true;
        }
        if (W->objectName() == QLatin1String("PF301") || W->objectName() == QLatin1String("TF301")) {
            // A page beside the plan stays open: the command reads it.
            ++PagesShown;
            if (auto* d = qobject_cast<QDialog*>(W); d && d->isModal()) ClickNamed(W, "btnOk");
            return true;
        }
        return NoteAndAcceptBox(W, Said) || RejectUnexpected(W, Said);
    }
};

class RoofInputsSaid : public TShippedCopyTest {};

// One try of an entry: its clicks (mm), then 入力確定.
struct TTry {
    std::vector<TPoint2D> Clicks;
    const char* Says;  // the message, or nullptr where it lays
    // Records more than before the try: one board a picked edge; at least
    // one sheet on a face (how many the face takes is the layout's).
    int Laid;
};

struct TCase {
    const char* Name;
    const char* Object;
    const char* Entry;
    bool Sheathing;  // counts 野地合板 records, else roof boards
    const char* Asks;  // the prompt of the entry's first step
    std::vector<TTry> Tries;  // in one run of the entry
};

// The roof level's south eave runs along Y -455 (the eaves 455 out from
// the walls on Y 0); its south face holds (2,730, 300). The house centre
// (2,730, 2,730) lies on the ridge, far from every eave edge, and (2,730,
// -3,000) off the roof.
constexpr const char* kLinePrompt = "基準にする屋根線を指示して[入力確定]";
constexpr const char* kFacePrompt = "屋根面を指示して、[入力確定]";
const TCase kCases[] = {
    {"fascia: no edge picked, then the south eave", "鼻隠し", "入力", false, kLinePrompt,
     {{{{2730, 2730}}, cFasciaNoEdgeMessage, 0}, {{{2730, -455}}, nullptr, 1},
      // The eave picked before is not kept: 入力確定 again lays no second board.
      {{}, cFasciaNoEdgeMessage, 0}}},
    {"barge board: an eave is no verge", "破風下地板", "入力", false, kLinePrompt,
     {{{{2730, -455}}, cBargeBaseNoEdgeMessage, 0}, {{{2730, 2730}}, cBargeBaseNoEdgeMessage, 0}}},
    {"sheathing on picked faces: no face picked, then the south face", "野地合板", "選択基準入力", true, kFacePrompt,
     {{{{2730, -3000}}, cSheathingNoFaceMessage, 0}, {{{2730, 300}}, nullptr, 1},
      // The face laid goes out of the pick: 入力確定 again lays nothing.
      {{}, cSheathingNoFaceMessage, 0}}},
    {"sheathing from a base point: no face picked", "野地合板", "基準入力", true, "基準を指示",
     {{{{0, 0}}, cSheathingNoFaceMessage, 0}, {{{0, 0}, {2730, -3000}}, cSheathingNoFaceMessage, 0}}},
};

// The sample opened from the project list, its roof level shown.
void OpenOnTheRoofLevel(TPF900& Window) {
    ASSERT_NO_FATAL_FAILURE(OpenFromMenuSettled(Window, kSample));
    Window.cmbLayer->setCurrentIndex(Window.cmbLayer->findText(QStringLiteral("Ｒ階")));
    ASSERT_TRUE(Settled());
}

TEST_F(RoofInputsSaid, NothingPickedIsSaidAndLeavesNoRecordAndNoPick) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenOnTheRoofLevel(window));
    const BuildingModel& m = window.Core().Building();
    for (const TCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        QAction* entry = EntryOf(window.menuBar()->actions(), ToQString(c.Object), ToQString(c.Entry));
        ASSERT_TRUE(entry && entry->isEnabled());
        entry->trigger();
        ASSERT_TRUE(Settled());
        for (size_t t = 0; t < c.Tries.size(); ++t) {
            const TTry& k = c.Tries[t];
            SCOPED_TRACE(t);
            const int before = c.Sheathing ? m.Ropl.Count() : m.RoofBoards.Count();
            user.Said.clear();
            for (const TPoint2D& p : k.Clicks) {
                ClickPlanAt(window, p.X * kMm, p.Y * kMm);
                ASSERT_TRUE(Settled());
            }
            ASSERT_TRUE(window.btnEnter->isEnabled());
            window.btnEnter->click();
            ASSERT_TRUE(Settled());
            const int laid = (c.Sheathing ? m.Ropl.Count() : m.RoofBoards.Count()) - before;
            if (k.Says) {
                EXPECT_EQ(user.Said, std::vector<std::string>{Said(k.Says)});
                EXPECT_EQ(laid, 0);
                // The try keeps no base point: the entry asks again what its
                // first step asks.
                EXPECT_EQ(Utf8(window.sbrMsg[1]->text()), Said(c.Asks));
            } else {
                EXPECT_TRUE(user.Said.empty()) << ::testing::PrintToString(user.Said);
                if (c.Sheathing)
                    EXPECT_GE(laid, k.Laid);
                else
                    EXPECT_EQ(laid, k.Laid);
            }
        }
        PressEscape(window);
        PressEscape(window);
    }
}

// 野地合板[基準入力] run four times in one go on the south face, the page as
// offered (910 x 1,820 sheets): a run, a run with no face, a run with the
// face from another base point, one from the first again. From the second
// run on 連続 is on (the command turns it on after its first change), so
// the page is read as last confirmed without being shown. A face already
// carrying sheets has them taken away and gets its own: the table holds
// as many records as before, every one new, laid from the run's own base
// point, so a count of records alone would read "nothing laid".
//
// By hand: the south face is the triangle (-455, -455), (5,915, -455),
// (2,730, 2,730) under a 4/10 roof; a sheet 1,820 up the slope covers
// 1,820 x 10 / sqrt(116) = 1,689.83 mm of plan, so the eave row runs from
// Y -455 to 1,234.83 and the second row to 2,924.65, past the apex. The
// hips are X = Y and X = 5,460 - Y: at Y -455 the face spans X -455 to
// 5,915, at Y 1,234.83 it spans 1,234.83 to 4,225.17. Joints every 910 mm
// from the base point's X:
// - base X 0: eave row -455|0|910|1,820|2,730|3,640|4,550|5,460|5,915, 8
//   sheets; second row 1,234.83|1,820|2,730|3,640|4,225.17, 4 sheets: 12;
// - base at the eave corner (-455, -455), a roof point the pick snaps to
//   (a click between grid points snaps to the 910 grid, which lays as X 0):
//   eave row -455|455|1,365|2,275|3,185|4,095|5,005|5,915, 7 whole sheets;
//   second row 1,234.83|1,365|2,275|3,185|4,095|4,225.17, 5 sheets, the
//   end ones triangles 130.17 along and 130.17 / 0.928 = 140 mm up the
//   slope, over the 70 mm least piece: 12.
TEST_F(RoofInputsSaid, EachBasePointRunLaysItsOwnSheetsAfterARunThatPickedNoFace) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenOnTheRoofLevel(window));
    const BuildingModel& m = window.Core().Building();
    QAction* entry = EntryOf(window.menuBar()->actions(), ToQString("野地合板"), ToQString("基準入力"));
    ASSERT_TRUE(entry && entry->isEnabled());
    entry->trigger();
    ASSERT_TRUE(Settled());
    // The sheets' panel numbers, and the eave row's joints: the least X of
    // each sheet touching the eave (Y -455), in mm.
    const auto panels = [&] {
        std::set<int> out;
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) out.insert(int(m.Ropl[i].PanelNo));
        return out;
    };
    const auto rows = [&](std::vector<double>& Eave, int& Upper) {
        Eave.clear();
        Upper = 0;
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
            const TRoplRec r = m.Ropl[i];
            double least = 1e12, lowest = 1e12;
            for (int k = 0; k <= r.PointCount; ++k) {
                least = std::min(least, r.Outline[size_t(k)].X / kMm);
                lowest = std::min(lowest, r.Outline[size_t(k)].Y / kMm);
            }
            if (std::fabs(lowest + 455) < 0.01) Eave.push_back(std::round(least * 100) / 100);
            else ++Upper;
        }
        std::sort(Eave.begin(), Eave.end());
    };
    const std::vector<double> fromZero{-455, 0, 910, 1820, 2730, 3640, 4550, 5460};
    const std::vector<double> fromCorner{-455, 455, 1365, 2275, 3185, 4095, 5005};
    const struct {
        const char* Name;
        TPoint2D Base, Face;
        const char* Says;
        bool PageShown;
        const std::vector<double>* Eave;  // nullptr: the sheets before kept
        int Upper;                        // sheets of the second row
    } runs[] = {
        {"the south face from X 0", {0, 0}, {2730, 300}, nullptr, true, &fromZero, 4},
        {"no face picked", {0, 0}, {2730, -3000}, cSheathingNoFaceMessage, false, nullptr, 0},
        {"the south face again from the eave corner", {-455, -455}, {2730, 300}, nullptr, false, &fromCorner, 5},
        {"and again from X 0", {0, 0}, {2730, 300}, nullptr, false, &fromZero, 4},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.Name);
        const std::set<int> before = panels();
        user.Said.clear();
        user.PagesShown = 0;
        ClickPlanAt(window, run.Base.X * kMm, run.Base.Y * kMm);
        ASSERT_TRUE(Settled());
        HoverPlan(window);
        EXPECT_EQ(Utf8(window.sbrMsg[1]->text()), Said(kFacePrompt));
        ClickPlanAt(window, run.Face.X * kMm, run.Face.Y * kMm);
        ASSERT_TRUE(Settled());
        window.btnEnter->click();
        ASSERT_TRUE(Settled());
        EXPECT_EQ(user.PagesShown, run.PageShown ? 1 : 0);
        EXPECT_EQ(user.Said, run.Says ? std::vector<std::string>{Said(run.Says)} : std::vector<std::string>{});
        // Each run ends asking a new base point.
        EXPECT_EQ(Utf8(window.sbrMsg[1]->text()), Said("基準を指示"));
        EXPECT_TRUE(window.chkEnter->isEnabled() && window.chkEnter->isChecked());
        const std::set<int> after = panels();
        if (!run.Eave) {
            EXPECT_EQ(after, before);
            continue;
        }
        std::vector<int> kept;
        std::set_intersection(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(kept));
        EXPECT_TRUE(kept.empty()) << "sheets of the run before left on the face";
        std::vector<double> eave;
        int upper = 0;
        rows(eave, upper);
        EXPECT_EQ(eave, *run.Eave);
        EXPECT_EQ(upper, run.Upper);
        EXPECT_EQ(m.Ropl.Count(), 12);
    }
    PressEscape(window);
    PressEscape(window);
}

}  // namespace

}  // namespace window_roof_inputs_said_test
