// Every input page a command opens stays inside the screen with its 確定
// in reach, however small the screen. The tests run on the offscreen
// platform's screen of 800 x 600 pixels, smaller than any designer's, and
// some pages are taller than its work area: such a page is cut to the work
// area, its controls scroll, and the row of 確定 and 中止 below them stays
// on the screen. The shipped sample opened from the project list; each
// command started from the menu as a designer starts it, and its page,
// once shown, measured and closed. The run on a short screen is this
// program again on the offscreen platform given a screen of 1,024 x 480.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/paths/program_paths.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "project/ui/project_list_window.h"
#include "tests/support/accepting_user.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/plan_click.h"
#include "tests/support/project_list_choice.h"
#include "tests/support/project_menu.h"
#include "tests/support/settled.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/started_window.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"

namespace window_page_fit_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
// Set in the run on a short screen.
constexpr const char* kShortScreen = "NUPERAKU_SHORT_SCREEN";

std::string Utf8(const QString& S) { return S.toStdString(); }

// What a shown page was: its frame, its 確定's place, whether its controls
// scroll, and whether its last control can be scrolled into sight.
struct TShownPage {
    QString Title;
    QRect Frame, Ok;
    bool HasOk = false;
    bool Scrolls = false;
    bool LastReached = false;
    int Content = 0;  // the height the page's controls ask for
};

struct TUser {
    std::vector<TShownPage> Pages;
    std::vector<std::string> Said;
    TWhenShown Watch{[this](QWidget* W) { return Answer(W); }};
    bool Answer(QWidget* W) {
        if (auto* list = dynamic_cast<TPF100*>(W)) {
            ChooseOnceListed(list, kSample);
            return true;
        }
        if (W->objectName() == QLatin1String("PF301") || W->objectName() == QLatin1String("TF301")) {
            // Measured once the window system has framed and placed it.
            QApplication::processEvents();
            TShownPage p;
            p.Title = W->windowTitle();
            p.Frame = W->frameGeometry();
            if (auto* ok = W->findChild<QAbstractButton*>(QStringLiteral("btnOk")); ok && ok->isVisibleTo(W)) {
                p.HasOk = true;
                p.Ok = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            }
            if (auto* area = W->findChild<QScrollArea*>(QStringLiteral("scrPage"))) {
                p.Scrolls = area->verticalScrollBar()->isVisible();
                if (QWidget* inner = area->widget()) {
                    p.Content = inner->sizeHint().height();
                    // The page's lowest control, in sight once the designer
                    // has scrolled to the end.
                    QWidget* last = nullptr;
                    int lowest = 0;
                    for (QWidget* c : inner->findChildren<QWidget*>()) {
                        if (!c->isVisibleTo(inner) || !c->findChildren<QWidget*>().isEmpty()) continue;
                        const int foot = c->mapTo(inner, QPoint(0, c->height())).y();
                        if (!last || foot > lowest) last = c, lowest = foot;
                    }
                    if (last) {
                        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
                        const QPoint foot = last->mapTo(area->viewport(), QPoint(0, last->height()));
                        p.LastReached = foot.y() <= area->viewport()->height();
                    }
                }
            }
            Pages.push_back(p);
            if (auto* d = qobject_cast<QDialog*>(W); d && d->isModal()) d->reject();
            else W->hide();
            return true;
        }
        // 開口メーカー変更: the shipped maker.
        if (ChooseOpeningMaker(W, QStringLiteral("標準開口"))) return true;
        if (auto* box = qobject_cast<QMessageBox*>(W)) {
            Said.push_back(Utf8(box->text()));
            AcceptBox(box);
            return true;
        }
        return RejectUnexpected(W, Said);
    }
};

class PageFit : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
};

// The input entries of the 1F plan whose pages come up as the command
// starts (storey, submenu, entry).
struct TEntry {
    QString Storey, Object, Entry;
    std::vector<TPoint2D> Clicks = {};  // mm, before its page comes up
};

TEST_F(PageFit, EveryInputPageStaysInsideTheScreenWithItsOkInReach) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    ASSERT_NO_FATAL_FAILURE(OpenFromMenuSettled(window, kSample));
    // The sample names no opening maker: the shipped one is chosen, as
    // 開口 → 入力 asks.
    QAction* maker = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("開口メーカー変更")});
    ASSERT_TRUE(maker && maker->isEnabled());
    maker->trigger();
    ASSERT_TRUE(Settled());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QString f1 = QStringLiteral("１階"), f2 = QStringLiteral("２階"), fr = QStringLiteral("Ｒ階");
    auto entry = [](const QString& Storey, const char16_t* Object, const char16_t* Entry,
                    std::vector<TPoint2D> Clicks) {
        return TEntry{Storey, QString::fromUtf16(Object), QString::fromUtf16(Entry), std::move(Clicks)};
    };
    const TEntry entries[] = {
        entry(f1, u"開口", u"入力", {{4550, 5460}}),
        entry(f1, u"壁", u"入力", {{0, 2730}, {1820, 2730}}),
        entry(f1, u"雑壁", u"入力", {{0, 2730}, {1820, 2730}}),
        entry(f1, u"柱", u"入力", {{910, 910}}),
        entry(f2, u"梁", u"入力", {{0, 2730}, {1820, 2730}}),
        entry(f1, u"土台", u"入力", {{0, 2730}, {1820, 2730}}),
        entry(f2, u"部屋", u"凸形", {}),
        entry(f2, u"火打ち", u"入力", {{300, 300}}),
        entry(f1, u"ダミー材", u"入力", {{0, 0}, {1820, 0}, {910, 300}}),
        entry(fr, u"桁", u"入力", {{0, 0}}),
        entry(f1, u"間柱", u"単独入力", {{455, 0}}),
    };
    int tall = 0;
    for (const TEntry& e : entries) {
        const QString what = e.Object + QLatin1Char(' ') + e.Entry;
        SCOPED_TRACE(Utf8(what));
        window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(e.Storey));
        ASSERT_TRUE(Settled());
        QAction* a = EntryOf(window.menuBar()->actions(), e.Object, e.Entry);
        ASSERT_TRUE(a && a->isEnabled()) << ::testing::PrintToString(user.Said);
        const size_t before = user.Pages.size();
        a->trigger();
        ASSERT_TRUE(Settled());
        for (const TPoint2D& p : e.Clicks) {
            ClickPlanAt(window, p.X * 100, p.Y * 100);
            Settled();
        }
        PressEscape(window);
        PressEscape(window);
        for (size_t i = before; i < user.Pages.size(); ++i) {
            const TShownPage& p = user.Pages[i];
            EXPECT_TRUE(screen.contains(p.Frame)) << Utf8(p.Title) << " at " << p.Frame.top() << " to "
                                                  << p.Frame.bottom() << " in " << screen.top() << " to "
                                                  << screen.bottom();
            // A page beside the plan that takes its values as they are
            // typed shows no 確定 row.
            if (p.HasOk) {
                EXPECT_TRUE(screen.contains(p.Ok)) << Utf8(p.Title);
            }
            // A page whose controls ask for more than the screen holds
            // scrolls to its last control.
            if (p.Content > screen.height() - 60) {
                ++tall;
                EXPECT_TRUE(p.Scrolls) << Utf8(p.Title) << " asks " << p.Content;
                EXPECT_TRUE(p.LastReached) << Utf8(p.Title);
            }
        }
    }
    // Most pages came up; on the short screen at least one is taller than
    // it, and the cut is tried.
    EXPECT_GE(user.Pages.size(), 6u);
    if (std::getenv(kShortScreen)) {
        EXPECT_GT(tall, 0);
    }
    for (const TShownPage& p : user.Pages)
        std::printf("%s: %d x %d at %d, its controls %d high, on a screen %d high%s\n", Utf8(p.Title).c_str(),
                    p.Frame.width(), p.Frame.height(), p.Frame.top(), p.Content, screen.height(),
                    p.Scrolls ? ", scrolled" : "");
    for (const std::string& said : user.Said) EXPECT_EQ(said.rfind("unexpected", 0), std::string::npos) << said;
    window.Core().SetModified(false);
}

// The same pages on a screen of 1,024 x 480, shorter than the opening page:
// this program run again on the offscreen platform given that screen.
TEST_F(PageFit, OnAScreenShorterThanThePagesTheyScrollWithTheirOkInReach) {
    if (std::getenv(kShortScreen)) GTEST_SKIP() << "the run on the short screen itself";
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec) / ("nuperaku-short-screen-" + std::to_string(getpid()));
    fs::create_directories(folder, ec);
    const fs::path config = folder / "screen.json", out = folder / "out.txt";
    {
        std::ofstream f(config);
        f << R"({"screens": [{"name": "short", "x": 0, "y": 0, "width": 1024, "height": 480,)"
          << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    }
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    ASSERT_FALSE(ec) << ec.message();
    const std::string command = "env QT_QPA_PLATFORM='offscreen:configfile=" + config.string() + "' " + kShortScreen +
                                "=1 '" + self.string() +
                                "' --gtest_filter=PageFit.EveryInputPageStaysInsideTheScreenWithItsOkInReach > '" +
                                out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream f(out);
    const std::string said((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    // The run saw the short screen, and a page scrolled there.
    EXPECT_NE(said.find("on a screen 480 high, scrolled"), std::string::npos) << said;
    fs::remove_all(folder, ec);
}

}  // namespace

}  // namespace window_page_fit_test
