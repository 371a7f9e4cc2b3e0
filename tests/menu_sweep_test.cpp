// Every enabled entry of the main window's menus, tried by a user who
// changes his mind: each window the entry opens is answered with its cancel
// (a plain message with its OK), an interactive command is left with Escape
// and a right click. After each entry the window must still answer, nothing
// modal may be left open, no progress window may stand over a prompt, and
// with no project open nothing may be written into the program's folder or
// the current folder.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/paths/open_project_testing.h"
#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "startup/ui/program_services.h"
#include "tests/support/settled.h"
#include "tests/support/declining_user.h"
#include "tests/support/window_changes.h"
#include "tests/support/window_menu.h"
#include "tests/support/test_results.h"
#include "tests/support/progress_answer.h"
#include "tests/support/work_clock.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSample = "サンプル住宅";
// An entry that has worked this long (processor time) has hung the window.
constexpr qint64 kStepMs = 20000;
// More windows than this in one entry: they keep coming back.
constexpr int kMaxAnswers = 12;

std::string Utf8(const QString& S) { return S.toStdString(); }

QString Describe(QWidget* W) { return DescribeWindow(W, 120); }

// A menu entry a click runs, with its caption path.
struct TEntry {
    QString Path;
    QPointer<QAction> Action;
};

void Collect(const QList<QAction*>& Actions, const QString& Above, std::vector<TEntry>& Out) {
    for (QAction* a : Actions) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QString path = Above.isEmpty() ? a->text() : Above + QStringLiteral(" → ") + a->text();
        if (a->menu()) Collect(a->menu()->actions(), path, Out);
        else Out.push_back({path, a});
    }
}

std::vector<TEntry> Entries(TPF900& W) {
    std::vector<TEntry> out;
    Collect(W.menuBar()->actions(), {}, out);
    return out;
}

// Entries that end the program.
bool EndsProgram(const QString& Caption) { return Caption.contains(QStringLiteral("終了")); }

// What the program's folder and the current folder hold: name → size and time.
using TListing = std::map<std::string, std::pair<uintmax_t, fs::file_time_type>>;

void ListInto(const fs::path& Root, bool Deep, TListing& Out) {
    std::error_code ec;
    if (!fs::exists(Root, ec)) return;
    auto add = [&](const fs::directory_entry& e) {
        std::error_code ec2;
        const uintmax_t size = e.is_regular_file(ec2) ? e.file_size(ec2) : 0;
        Out[e.path().string()] = {size, e.last_write_time(ec2)};
    };
    if (Deep) {
        for (const auto& e : fs::recursive_directory_iterator(Root, fs::directory_options::skip_permission_denied, ec))
            add(e);
    } else {
        for (const auto& e : fs::directory_iterator(Root, ec)) add(e);
    }
}

std::string Changes(const TListing& Before, const TListing& After) {
    std::string out;
    for (const auto& [name, info] : After) {
        auto it = Before.find(name);
        if (it == Before.end()) out += " new " + name;
        else if (it->second != info) out += " changed " + name;
    }
    for (const auto& [name, info] : Before)
        if (!After.count(name)) out += " removed " + name;
    return out;
}

// Kills the run when the event loop itself stops (a command spinning without
// processing events): the test cannot recover from that in its own thread.
class THardWatchdog {
public:
    THardWatchdog() : fThread([this] { Watch(); }) {}
    ~THardWatchdog() {
        {
            std::lock_guard<std::mutex> lock(fMutex);
            fEnd = true;
        }
        fWake.notify_all();
        fThread.join();
    }
    void Arm(const std::string& Step) {
        std::lock_guard<std::mutex> lock(fMutex);
        fStep = Step;
        fLimit.Start();
        fArmed = true;
    }
    void Disarm() {
        std::lock_guard<std::mutex> lock(fMutex);
        fArmed = false;
    }

private:
    void Watch() {
        std::unique_lock<std::mutex> lock(fMutex);
        while (!fEnd) {
            fWake.wait_for(lock, std::chrono::seconds(1));
            if (fArmed && fLimit.Spent()) {
                std::fprintf(stderr, "menu sweep: %s stopped the event loop (%s)\n", fStep.c_str(), fLimit.Why().c_str());
                std::abort();
            }
        }
    }
    std::mutex fMutex;
    std::condition_variable fWake;
    std::string fStep;
    TWorkLimit fLimit{90};
    bool fArmed = false, fEnd = false;
    std::thread fThread;
};

// The user who changes his mind.
class TSweeper {
public:
    explicit TSweeper(TPF900& Window) : fWindow(Window), fChanges([this] { Look(); }) {
        fHang.OnHang([this](const std::string& Why) {
            if (!fFailedStep)
                Fail(QStringLiteral("the entry %1; on top: %2")
                         .arg(QString::fromStdString(Why))
                         .arg(Describe(QApplication::activeModalWidget())));
            Unblock();
        });
    }

    // Failures of the entries tried so far, one line each.
    std::vector<std::string> Failures;
    int Tried = 0;

    // Runs Do as the entry Step, answering every window it opens.
    void Play(const QString& Step, const std::function<void()>& Do) {
        fStep = Step;
        fAnswers = 0;
        fFailedStep = false;
        fShownAt.clear();
        fAnswering.Clear();
        std::set<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) before.insert(w);
        fHard.Arm(Utf8(Step));
        fClock.start();
        fChanges.Start();
        fHang.Start();
        Do();
        Settle();
        // Leaving an interactive command: Escape, then a right click.
        if (fWindow.pntBrd) {
            QWidget* plan = fWindow.pntBrd;
            PressEscapeOver(plan);
            Settle(3);
            RightClickOver(plan);
            Settle(3);
        }
        fHang.Stop();
        fChanges.Stop();
        // The window still answers.
        // Shared: a window that answers after the wait still sets it.
        const auto answered = std::make_shared<bool>(false);
        QTimer::singleShot(0, &fWindow, [answered] { *answered = true; });
        TWorkLimit wait(double(kStepMs) / 1000);
        while (!*answered && !wait.Spent()) QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!*answered) Fail(QStringLiteral("the window no longer answers"));
        if (QWidget* left = QApplication::activeModalWidget(); left && left->isVisible()) {
            Fail(QStringLiteral("left open: ") + Describe(left));
            Unblock();
        }
        // Windows of their own (lists, help pages) the user closes himself.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &fWindow && w->isVisible() && !before.count(w) && !qobject_cast<QMenu*>(w)) w->close();
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QApplication::processEvents();
        fHard.Disarm();
        ++Tried;
        if (fClock.elapsed() > 1500)
            std::fprintf(stderr, "SWEEP %s %lld ms\n", Utf8(Step).c_str(), static_cast<long long>(fClock.elapsed()));
    }

    void Fail(const QString& Why) {
        fFailedStep = true;
        Failures.push_back(Utf8(fStep) + ": " + Utf8(Why));
        ADD_FAILURE() << Failures.back();
    }

private:
    // Until nothing modal is open for a while, or the step's time is up.
    // Until the command has settled by its own steps (a popup open counts
    // as a step), or the step's time is up.
    void Settle(qint64 = 0) {
        Settled(fHang.LeftMs() + 2000,
                [] { return QApplication::activePopupWidget() != nullptr; });
    }

    void Unblock() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (auto* p = qobject_cast<QProgressDialog*>(w)) p->cancel();
            // done(): past a reject() that refuses.
            else if (auto* d = qobject_cast<QDialog*>(w); d && d->isModal()) d->done(QDialog::Rejected);
            else if (w->isModal()) w->close();
        }
    }

    void Answer(QWidget* W) {
        ++fAnswers;
        fAnswering.Begin(W);
        QPointer<QWidget> w(W);
        QMetaObject::invokeMethod(
            W,
            [this, w] {
                if (w) {
                    if (QAbstractButton* b = CancelButtonOf(w)) b->click();
                    else if (auto* d = qobject_cast<QDialog*>(w.data())) d->reject();
                    else w->close();
                }
                // Closed, or still up (a cancel refused): looked at anew.
                fAnswering.End(w);
                fChanges.Post();
            },
            Qt::QueuedConnection);
    }

    // From the event loop whenever a window is shown, hidden or made modal.
    void Look() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* top = QApplication::activeModalWidget();
        if (!top || !top->isVisible()) return;
        // In which order the modal windows came up.
        ++fLooks;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal() && !fShownAt.count(w)) fShownAt[w] = {QPointer<QWidget>(w), fLooks};
        for (auto it = fShownAt.begin(); it != fShownAt.end();)
            it = it->second.first && it->second.first->isVisible() ? std::next(it) : fShownAt.erase(it);
        if (LetProgressRun(top)) {
            // A progress window over a prompt that came up after it: the run
            // waits on a window nobody can reach.
            for (const auto& [w, shown] : fShownAt)
                if (w != top && shown.second > fShownAt[top].second && !qobject_cast<QProgressDialog*>(w)) {
                    Fail(QStringLiteral("progress window over ") + Describe(w));
                    Unblock();
                    return;
                }
            return;
        }
        // Its answer still runs: the window it opened has closed.
        if (fAnswering.Has(top)) return;
        // Read for as long as any progress window waits to show itself.
        BringOnWaitingProgress();
        if (QApplication::activeModalWidget() != top) return;  // its showing brings the next look
        if (fAnswers >= kMaxAnswers) {
            if (!fFailedStep) Fail(QStringLiteral("cannot be closed or keeps coming back: ") + Describe(top));
            Unblock();
            return;
        }
        Answer(top);
    }

    TPF900& fWindow;
    TAnswering fAnswering;
    TWindowChanges fChanges;
    TStepHang fHang{double(kStepMs) / 1000};
    QElapsedTimer fClock;  // for the slow entries' note only
    THardWatchdog fHard;
    QString fStep;
    qint64 fLooks = 0;
    std::map<QWidget*, std::pair<QPointer<QWidget>, qint64>> fShownAt;
    int fAnswers = 0;
    bool fFailedStep = false;
};

// The answers of a user who means it: the sample chosen in the project list,
// a close that does not save.
class TOpener {
public:
    static bool OpenSample(TPF900& Window) {
        QAction* open = Find(Window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
        if (!open || !open->isEnabled()) return false;
        bool chosen = false;
        TAnswering answering;
        TWindowChanges changes([&] { answering.OnTop([&chosen] {
            QWidget* top = QApplication::activeModalWidget();
            if (top && !dynamic_cast<TPF100*>(top) && !LetProgressRun(top)) {
                ADD_FAILURE() << "opening the sample: " << Utf8(Describe(top));
                if (auto* d = qobject_cast<QDialog*>(top)) d->reject();
                return;
            }
            if (auto* list = dynamic_cast<TPF100*>(top); list && !chosen) {
                chosen = true;
                const int row = list->Model.FindRow(kSample);
                if (row < 0) return list->reject();
                list->grdData2->setCurrentCell(row, 0);
                if (auto* ok = list->findChild<QAbstractButton*>(QStringLiteral("btnOk"))) ok->click();
            }
        }); });
        changes.Start();
        open->trigger();
        Drain();
        return gDataDir == gDataPath + kSample;
    }

    static bool CloseWithoutSaving(TPF900& Window) {
        QAction* close = Find(Window, {QStringLiteral("ファイル"), QStringLiteral("保存しないで閉じる")});
        if (!close || !close->isEnabled()) return false;
        TAnswering answering;
        TWindowChanges changes([&] { answering.OnTop([] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // Yes to closing without saving.
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::YesRole || box->buttonRole(b) == QMessageBox::AcceptRole)
                    return b->click();
        }); });
        changes.Start();
        close->trigger();
        Drain();
        return gDataDir.empty();
    }

    static QAction* Find(TPF900& W, const std::vector<QString>& Path) { return MenuAction(W, Path); }

private:
    static void Drain() { Settled(kStepMs); }
};

class MenuSweep : public ::testing::Test {
protected:
    void SetUp() override {
        fKeptApp = gAppPath;
        ASSERT_TRUE(fDir.isValid());
        // A working folder of its own: ctest runs other suites at the same
        // time in the shared one, and they write there.
        ASSERT_TRUE(fWork.isValid());
        fKeptCwd = fs::current_path();
        fs::current_path(fWork.path().toStdString());
        fApp = FromQString(fDir.path()) + "/";
        ASSERT_TRUE(CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", fApp));
        InitProgramGlobals(fApp, {});
        InstallQtDialogs();
        SetDesktopOpenHandler([this](const std::string& Target, bool) {
            fDesktopOpened.push_back(Target);
            return true;
        });
    }
    void TearDown() override {
        SetDesktopOpenHandler([](const std::string&, bool) { return false; });
        for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
        ClearOpenProjectNamesForTest();
        TestResults().Clear();
        InitProgramGlobals(fKeptApp.empty() ? std::string("./") : fKeptApp, {});
        std::error_code ec;
        fs::current_path(fKeptCwd, ec);
    }

    // The program's own settings file keeps window placements and the
    // project list's choices whatever is open; everything else stays.
    TListing Listing() const {
        TListing out;
        ListInto(PathToUtf8(fApp), true, out);
        ListInto(fs::current_path(), false, out);
        out.erase((fs::path(PathToUtf8(fApp)) / PathToUtf8(TKolvantaIni::GetIniName())).string());
        return out;
    }

    // Every enabled entry with no project open: nothing written anywhere.
    void SweepWithoutProject(TPF900& Window, TSweeper& Sweeper, const QString& When) {
        for (const TEntry& e : Entries(Window)) {
            if (!e.Action || !e.Action->isEnabled() || EndsProgram(e.Action->text())) continue;
            const TListing before = Listing();
            QPointer<QAction> a = e.Action;
            Sweeper.Play(When + e.Path, [a] {
                if (a) a->trigger();
            });
            // A command the user gave up must not leave a project open.
            if (!gDataDir.empty()) {
                Sweeper.Fail(QStringLiteral("a project is open afterwards: ") + ToQString(gDataDir));
                TOpener::CloseWithoutSaving(Window);
            }
            const std::string changed = Changes(before, Listing());
            if (!changed.empty()) Sweeper.Fail(QStringLiteral("wrote into no project:") + QString::fromStdString(changed));
        }
    }

    QTemporaryDir fDir, fWork;
    fs::path fKeptCwd;
    std::string fApp, fKeptApp;
    std::vector<std::string> fDesktopOpened;
};

TEST_F(MenuSweep, EveryEnabledEntryCanBeGivenUp) {
    TProgramServices services;
    TPF900 window(services.Handlers());
    services.InstallWindowServices(window);
    window.resize(1280, 900);
    window.show();
    QApplication::processEvents();
    TSweeper sweeper(window);
    QElapsedTimer clock;
    clock.start();

    ASSERT_TRUE(gDataDir.empty());
    SweepWithoutProject(window, sweeper, QStringLiteral("[起動直後] "));

    ASSERT_TRUE(TOpener::OpenSample(window));
    ASSERT_TRUE(TOpener::CloseWithoutSaving(window));
    SweepWithoutProject(window, sweeper, QStringLiteral("[閉じた後] "));

    // The sample open: the entries of the files, settings, drawings and
    // output menus, and one entry of each other submenu.
    ASSERT_TRUE(TOpener::OpenSample(window));
    const std::set<QString> whole = {QStringLiteral("ファイル"), QStringLiteral("設定"), QStringLiteral("図面・計算"),
                                     QStringLiteral("出力")};
    std::set<QString> submenusTried;
    for (const TEntry& e : Entries(window)) {
        if (!e.Action || !e.Action->isEnabled() || EndsProgram(e.Action->text())) continue;
        // Closing is what the states above are for.
        if (e.Action->text() == QStringLiteral("保存しないで閉じる")) continue;
        const QString top = e.Path.section(QStringLiteral(" → "), 0, 0);
        const QString submenu = e.Path.section(QStringLiteral(" → "), 0, -2);
        if (!whole.count(top) && !submenusTried.insert(submenu).second) continue;
        QPointer<QAction> a = e.Action;
        sweeper.Play(QStringLiteral("[物件] ") + e.Path, [a] {
            if (a) a->trigger();
        });
        if (gDataDir != gDataPath + kSample) {
            sweeper.Fail(QStringLiteral("the sample is no longer open"));
            if (!gDataDir.empty()) TOpener::CloseWithoutSaving(window);
            ASSERT_TRUE(TOpener::OpenSample(window));
        }
    }
    std::printf("menu sweep: %d entries in %.1f s\n", sweeper.Tried, clock.elapsed() / 1000.0);

    services.RemoveWindowServices();
}

}  // namespace
