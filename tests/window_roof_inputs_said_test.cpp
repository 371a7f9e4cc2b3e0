// Roof inputs through the menu on the shipped sample's roof level, whose
// hip roof has one face a side, eaves all round and no verge: 鼻隠し,
// 破風下地板 and 野地合板 that pick nothing or lay nothing say why, leave
// no record and keep no pick or base point for the next try; the same
// entries given what they ask lay as before.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>

#include <functional>
#include <string>
#include <vector>

#include "core/paths/program_paths.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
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
    TWhenShown Watch{[this](QWidget* W) { return Answer(W); }};
    bool Answer(QWidget* W) {
        if (auto* list = dynamic_cast<TPF100*>(W)) {
            ChooseOnceListed(list, kSample);
            return true;
        }
        if (W->objectName() == QLatin1String("PF301") || W->objectName() == QLatin1String("TF301")) {
            // A page beside the plan stays open: the command reads it.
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

TEST_F(RoofInputsSaid, NothingPickedIsSaidAndLeavesNoRecordAndNoPick) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenFromMenuSettled(window, kSample));
    window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("Ｒ階")));
    ASSERT_TRUE(Settled());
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

}  // namespace

}  // namespace window_roof_inputs_said_test
