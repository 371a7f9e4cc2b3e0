// The report window's progress cancelled while its pages are composed, alone
// and with the window closed straight after: the program must come back to
// the main window, and the report must open again.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/paths/program_paths.h"
#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "startup/ui/program_services.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/started_window.h"
#include "tests/support/settled.h"
#include "tests/support/window_menu.h"
#include "tests/support/test_results.h"
#include "tests/support/progress_answer.h"
#include "tests/support/work_clock.h"

namespace report_cancel_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
// A command that has worked this long (processor time) has hung: far past
// what the report takes, however loaded the machine.
constexpr qint64 kHungMs = 120000;

QDialog* Report() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FKOZ10") && w->isVisible()) return qobject_cast<QDialog*>(w);
    return nullptr;
}

// The progress window the report composes its pages under. A small house
// composes faster than the window waits before it shows itself; its cancel
// button is pressed all the same.
QProgressDialog* ComposingProgress(QDialog* Report) {
    for (QProgressDialog* p : Report->findChildren<QProgressDialog*>())
        if (!p->wasCanceled()) return p;
    return nullptr;
}

// True while a progress window of the program is alive: the composition
// made each one and frees them all when it has ended, whichever way.
bool ProgressAlive() {
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<QProgressDialog*>(w)) return true;
    return false;
}

// Runs a menu command; Tick is called from the event loop (also from the
// loops of the windows the command opens and from the passes the program's
// own work makes): every `IntervalMs`, or at every pass when it is 0, so
// what the tick sees follows the program's steps and not the clock. Returns
// the time the command took, or -1 when it had to be broken off.
struct TRun {
    qint64 Ms = -1;
    std::vector<std::string> Unexpected;
};

TRun RunCommand(TPF900& Window, const std::vector<QString>& Path, const std::function<void(qint64)>& Tick,
               int IntervalMs = 20) {
    TRun run;
    QAction* a = MenuAction(Window, Path);
    if (!a || !a->isEnabled()) {
        ADD_FAILURE() << "menu entry missing or greyed";
        return run;
    }
    QElapsedTimer clock;
    clock.start();
    TWorkLimit hung(double(kHungMs) / 1000);
    bool broken = false;
    QTimer poll;
    poll.setInterval(IntervalMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (!broken && hung.Spent()) {
            broken = true;
            // Ends whatever holds the command, shown or not.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* p = qobject_cast<QProgressDialog*>(w)) p->cancel();
                else if (auto* d = qobject_cast<QDialog*>(w)) {
                    // A dialog hidden under its own exec() loop ends that
                    // loop only by being hidden again.
                    if (!d->isVisible() && d->testAttribute(Qt::WA_ShowModal)) d->show();
                    d->reject();
                }
            }
            return;
        }
        if (!broken) Tick(now);
    });
    poll.start();
    a->trigger();
    // The command's end by its own steps (a loaded machine is slower, not
    // done sooner); the clock only breaks off one that hangs.
    const bool settled = Settled(kHungMs + 5000, [] { return Report() != nullptr; });
    poll.stop();
    if (!broken && settled) run.Ms = clock.elapsed();
    return run;
}

// Answers a message box holding Part with the button starting with Button.
bool AnswerBox(const QString& Part, const QString& Button) {
    auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!b || !b->text().contains(Part)) return false;
    for (QAbstractButton* button : b->buttons())
        if (button->text().startsWith(Button)) {
            QTimer::singleShot(0, button, &QAbstractButton::click);
            return true;
        }
    return false;
}

// Any other message box is acknowledged with its first button.
void AcknowledgeBox() {
    auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (b && !b->buttons().isEmpty()) QTimer::singleShot(0, b->buttons().front(), &QAbstractButton::click);
}

class ReportCancel : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
};

// How the user leaves the report while it is being composed.
enum class TLeave { Cancel, CancelThenClose };

TEST_F(ReportCancel, CancellingTheComposingProgressGivesTheProgramBack) {
    TStartedWindow started;
    TPF900& window = started.Window;

    bool opened = false;
    RunCommand(window, {QStringLiteral("ファイル"), QStringLiteral("開く")}, [&](qint64) {
        auto* list = dynamic_cast<TPF100*>(QApplication::activeModalWidget());
        if (!list || opened) return;
        opened = true;
        const int row = list->Model.FindRow(kSample);
        ASSERT_GE(row, 0);
        list->grdData2->setCurrentCell(row, 0);
        auto* ok = list->findChild<QAbstractButton*>(QStringLiteral("btnOk"));
        QTimer::singleShot(0, ok, &QAbstractButton::click);
    });
    ASSERT_EQ(gDataDir, gDataPath + kSample);

    bool asked = false;
    RunCommand(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")}, [&](qint64) {
        if (!asked && AnswerBox(QStringLiteral("柱頭柱脚金物を自動配置しますか"), QStringLiteral("いいえ"))) asked = true;
        else if (!LetProgressRun(QApplication::activeModalWidget())) AcknowledgeBox();
    });
    ASSERT_TRUE(asked);
    ASSERT_NE(window.Core().Results().Calculated, 0);

    const std::vector<QString> report = {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")};
    for (TLeave leave : {TLeave::Cancel, TLeave::CancelThenClose}) {
        SCOPED_TRACE(leave == TLeave::Cancel ? "cancel" : "cancel then close");
        qint64 cancelledAt = -1, closedAt = -1;
        QPointer<QDialog> seen;
        const TRun run = RunCommand(window, report, [&](qint64 now) {
            if (Report()) seen = Report();
            if (cancelledAt < 0) {
                QDialog* r = Report();
                QProgressDialog* p = r ? ComposingProgress(r) : nullptr;
                if (!p) return;
                auto* cancel = p->findChild<QPushButton*>();
                ASSERT_NE(cancel, nullptr);
                cancelledAt = now;
                // Pressed from within the composition's own event passes.
                cancel->click();
                if (leave == TLeave::CancelThenClose) r->close();
                return;
            }
            // A report left open after 中止 is closed by the user, once
            // its composition has ended.
            QDialog* r = Report();
            if (r && closedAt < 0 && QApplication::activeModalWidget() == r && !ProgressAlive()) {
                closedAt = now;
                QTimer::singleShot(0, r, &QDialog::reject);
            }
        }, 0);
        ASSERT_GE(cancelledAt, 0) << "no progress window came while the report was composed";
        ASSERT_GE(run.Ms, 0) << "the report command hung after the cancel";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(Report(), nullptr);
        EXPECT_TRUE(seen.isNull()) << "the report window was left behind";
        // 中止 stops the composition: with no report to show the window
        // closes by itself, before the user closes it.
        if (leave == TLeave::Cancel) {
            EXPECT_LT(closedAt, 0) << "the composition went on after 中止";
        }
    }

    // The report opens again and shows its pages.
    int32_t pages = 0;
    bool closed = false;
    const TRun again = RunCommand(window, report, [&](qint64) {
        QDialog* r = Report();
        if (!r || closed || QApplication::activeModalWidget() != r || ProgressAlive()) return;
        if (auto* max = r->findChild<QLabel*>(QStringLiteral("lblPageMax"))) pages = max->text().toInt();
        closed = true;
        QTimer::singleShot(0, r, &QDialog::reject);
    }, 0);
    EXPECT_GE(again.Ms, 0);
    EXPECT_TRUE(closed);
    EXPECT_GT(pages, 0);
}

}  // namespace

}  // namespace report_cancel_test
