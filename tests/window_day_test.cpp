// The window's designer's day: the program's start-up and its main window,
// the shipped sample opened from the project list, and the commands a job is
// finished with run through their menu actions. Every modal window is
// answered once it is open and the active one, with any progress window
// waiting to show itself brought on first, so a progress window over a
// prompt or a dialog nobody can reach fails the step it belongs to.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calc/driver/keisan_driver.h"
#include "calc/common/calc_inputs_edition.h"
#include "calc/entries/keisan_services.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_nvalues.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/records/keisan_section_checks.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/operations/operation_codes.h"
#include "core/paths/program_paths.h"
#include "dialogs/ui/master_editor_dialog.h"
#include "editor/commands/editor_project.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/panel/parameter_panel.h"
#include "editor/plan/undo_snapshots.h"
#include "editor/ui/plan_editor_window.h"
#include "errorcheck/error_data.h"
#include "errorcheck/ui/error_list_window.h"
#include "joints/ui/joint_settings_dialog.h"
#include "geometry/ui/paint_box_widget.h"
#include "machining/building_nc_output.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/plan_core_lists.h"
#include "core/settings/section_view_settings.h"
#include "core/settings/project_settings.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "platform/ui/qt_text.h"
#include "project/building_info_file.h"
#include "project/ui/building_info_dialog.h"
#include "project/ui/owner_dialog.h"
#include "project/ui/project_list_window.h"
#include "views/ui/section_window.h"
#include "project/ui/project_name_dialog.h"
#include "roof/panel/roof_option_panel.h"
#include "startup/ui/program_services.h"
#include "report/tests/report_pdf_text.h"
#include "report/output/report_archives.h"
#include "report/template/report_build.h"
#include "report/ui/report_window.h"
#include "tally/ui/tally_forms.h"
#include "tests/support/allowable_route.h"
#include "tests/support/calculation_kind_choice.h"
#include "tests/support/house_figures.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/plan_click.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/started_window.h"
#include "tests/support/settled.h"
#include "tests/support/window_changes.h"
#include "tests/support/window_menu.h"
#include "tests/support/test_results.h"
#include "tests/support/progress_answer.h"
#include "tests/support/work_clock.h"

namespace window_day_test {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSample = "サンプル住宅";
// A command that has worked this long (processor time) has stopped making progress.
constexpr qint64 kStepMs = 100000;

QString Describe(QWidget* W) { return DescribeWindow(W); }

std::string Utf8(const QString& S) { return S.toStdString(); }

// One modal window a step expects, and what the user does in it.
struct TAnswer {
    QString Name;
    std::function<bool(QWidget*)> Is;
    std::function<void(QWidget*)> Act;
};

// A message box whose text holds Part, answered with the button whose
// caption starts with Button.
TAnswer Box(const QString& Part, const QString& Button, QString* Text = nullptr) {
    return {QStringLiteral("message \"") + Part + QStringLiteral("\""),
            [Part](QWidget* w) {
                auto* b = qobject_cast<QMessageBox*>(w);
                return b && b->text().contains(Part);
            },
            [Button, Text](QWidget* w) {
                auto* b = qobject_cast<QMessageBox*>(w);
                if (Text) *Text = b->text();
                for (QAbstractButton* button : b->buttons())
                    if (button->text().startsWith(Button)) return button->click();
                ADD_FAILURE() << "no button " << Utf8(Button) << " on " << Utf8(Describe(w));
                b->reject();
            }};
}

// A dialog by its form name, with the action of the user in it.
TAnswer Form(const char* ObjectName, std::function<void(QWidget*)> Act) {
    return {QString::fromLatin1(ObjectName), [ObjectName](QWidget* w) { return w->objectName() == QLatin1String(ObjectName); },
            std::move(Act)};
}

// A dialog by its class, with the action of the user in it.
template <class W>
TAnswer Of(const char* Name, std::function<void(QWidget*)> Act) {
    return {QString::fromLatin1(Name), [](QWidget* w) { return dynamic_cast<W*>(w) != nullptr; }, std::move(Act)};
}

// Clicks the push button with that caption in W.
void PressCaption(QWidget* W, const QString& Caption) {
    for (QPushButton* b : W->findChildren<QPushButton*>())
        if (b->text() == Caption && b->isVisible()) return b->click();
    ADD_FAILURE() << "no button " << Utf8(Caption) << " on " << Utf8(Describe(W));
    if (auto* d = qobject_cast<QDialog*>(W)) d->reject();
}

// Clicks the push button of that object name in W.
void Press(QWidget* W, const char* Button) {
    auto* b = W->findChild<QAbstractButton*>(QString::fromLatin1(Button));
    if (!b) {
        ADD_FAILURE() << "no button " << Button << " on " << Utf8(Describe(W));
        if (auto* d = qobject_cast<QDialog*>(W)) d->reject();
        return;
    }
    EXPECT_TRUE(b->isEnabled()) << Button << " on " << Utf8(Describe(W));
    b->click();
}

// The save dialog of a file, answered with Path (a new file).
TAnswer SaveAs(const QString& Caption, const std::string& Path) {
    return {QStringLiteral("file dialog ") + Caption,
            [Caption](QWidget* w) {
                auto* d = qobject_cast<QFileDialog*>(w);
                return d && d->windowTitle() == Caption;
            },
            [Path](QWidget* w) {
                auto* d = qobject_cast<QFileDialog*>(w);
                // Typed into the name field, as the user does.
                auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->setText(QString::fromStdString(PathToUtf8(Path)));
                // The dialog's own accept: as the save button does.
                static_cast<QDialog*>(d)->accept();
            }};
}

// Plays one command: the menu action is found by its captions and must be
// enabled; while it runs, every modal window must be the next one expected
// and must become the active window. Windows are looked at when one is
// shown or hidden and when an answer has run, never on a timer's beat.
class TDay {
public:
    explicit TDay(TPF900& Window) : fWindow(Window), fChanges([this] { Look(); }) {
        fHang.OnHang([this](const std::string& Why) {
            Fail(QStringLiteral("the step %1; on top: %2").arg(QString::fromStdString(Why)).arg(Describe(QApplication::activeModalWidget())));
            Unblock();
        });
    }

    QAction* Action(const std::vector<QString>& Path) { return MenuAction(fWindow, Path); }

    // False when the command could not be started from its menu entry.
    bool Run(const std::string& Step, const std::vector<QString>& Path, std::vector<TAnswer> Answers) {
        fStep = Step;
        QAction* a = Action(Path);
        if (!a) {
            ADD_FAILURE() << PathToUtf8(Step) << ": no menu entry";
            return false;
        }
        if (!a->isEnabled()) {
            ADD_FAILURE() << PathToUtf8(Step) << ": the menu entry is greyed";
            return false;
        }
        return Play(Step, [a] { a->trigger(); }, std::move(Answers));
    }

    // Plays what the user does in a window that stays open (a button of a
    // list window), with the windows it opens answered as above.
    bool Play(const std::string& Step, const std::function<void()>& Do, std::vector<TAnswer> Answers) {
        fStep = Step;
        fQueue.assign(Answers.begin(), Answers.end());
        fAnswering.Clear();
        fStopped = false;
        fChanges.Start();
        // Only a command that never ends meets this limit.
        fHang.Start();
        Do();
        // Commands the menu posts run from the editor's queue; once the
        // program has settled, what is still expected never comes.
        Settled(fHang.LeftMs() + 5000);
        fHang.Stop();
        fChanges.Stop();
        for (const TAnswer& left : fQueue) {
            QWidget* open = OpenWindow(left);
            ADD_FAILURE() << PathToUtf8(Step) << (open ? ": open but never the active window: " : ": never shown: ")
                          << Utf8(left.Name);
            if (open) open->close();
        }
        const bool ok = fQueue.empty() && !fStopped;
        fQueue.clear();
        return ok;
    }

private:
    void Fail(const QString& Why) {
        ADD_FAILURE() << PathToUtf8(fStep) << ": " << Utf8(Why);
    }

    static QWidget* OpenWindow(const TAnswer& A) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && A.Is(w)) return w;
        return nullptr;
    }

    static QWidget* Top() {
        QWidget* top = QApplication::activeModalWidget();
        return top && top->isVisible() ? top : nullptr;
    }

    void Answer(QWidget* W) {
        const TAnswer next = fQueue.front();
        fQueue.pop_front();
        fAnswering.Begin(W);
        QPointer<QWidget> w(W);
        // From the event loop, so that a window the answer opens runs its own loop.
        QMetaObject::invokeMethod(
            W,
            [this, w, next] {
                if (w) next.Act(w);
                // Closed, or still up (an OK refused): looked at anew.
                fAnswering.End(w);
                fChanges.Post();
            },
            Qt::QueuedConnection);
    }

    // Ends whatever holds the step: the windows are closed, the progress
    // windows cancelled.
    void Unblock() {
        fStopped = true;
        fQueue.clear();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (auto* p = qobject_cast<QProgressDialog*>(w)) p->cancel();
            else if (auto* d = qobject_cast<QDialog*>(w); d && d->isModal()) d->reject();
        }
    }

    void Refuse(QWidget* Top) {
        if (auto* d = qobject_cast<QDialog*>(Top)) QMetaObject::invokeMethod(d, &QDialog::reject, Qt::QueuedConnection);
    }

    void Look() {
        QWidget* top = Top();
        // A window whose answer still runs: the window it opened has closed.
        if (fAnswering.Has(top)) return;
        const bool progressOnTop = top && LetProgressRun(top);
        if (fQueue.empty()) {
            if (top && !progressOnTop) {
                Fail(QStringLiteral("unexpected window ") + Describe(top));
                Refuse(top);
            }
            return;
        }
        const TAnswer& next = fQueue.front();
        if (top && next.Is(top)) {
            // Read for as long as any progress window waits to show itself.
            BringOnWaitingProgress();
            if (Top() != top) {
                Fail(next.Name + QStringLiteral(" is open but not the active window; on top: ") + Describe(Top()));
                // The hold that should have kept it away is missing: the
                // day goes on with it cancelled.
                if (auto* p = qobject_cast<QProgressDialog*>(Top())) p->cancel();
            }
            Answer(top);
            return;
        }
        if (top && !progressOnTop) {
            Fail(QStringLiteral("expected ") + next.Name + QStringLiteral(", came ") + Describe(top));
            Refuse(top);
            return;
        }
        // Open but not yet the active window (still being shown, or under a
        // progress window): the user waits; it becoming modal, or the
        // progress closing, brings the next look. One that never becomes
        // the active window fails at the step's end.
    }

    TPF900& fWindow;
    TWindowChanges fChanges;
    TStepHang fHang{double(kStepMs) / 1000};
    std::deque<TAnswer> fQueue;
    std::string fStep;
    TAnswering fAnswering;
    bool fStopped = false;
};

std::vector<std::string> FilesUnder(const std::string& Folder) {
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path root = PathToUtf8(Folder);
    if (!fs::exists(root, ec)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root, ec))
        if (e.is_regular_file() && e.file_size() > 0) out.push_back(e.path().string());
    return out;
}

bool FileHasBytes(const std::string& Path) {
    std::error_code ec;
    const fs::path p = PathToUtf8(Path);
    return fs::exists(p, ec) && fs::file_size(p, ec) > 0;
}

// The machine maker this installation serves, as its master file names it.
void ServeMaker(const std::string& Maker) {
    TStringList ini;
    ini.LoadFromFile(gMastDir + "/NCMaker.ini");
    for (int i = 0; i < ini.Count(); ++i)
        if (ini[i].rfind("会社名=", 0) == 0) ini.Put(i, "会社名=" + Maker);
    ini.SaveToFile(gMastDir + "/NCMaker.ini");
}

// 壁量計算書出力: the report window of the route calculated, its PDF
// button and the save dialog, then the window closed.
void ReportToPdf(TDay& Day, const std::string& Step, const std::string& Pdf) {
    Day.Run(Step, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")},
            {Form("FKOZ10", [](QWidget* w) { Press(w, "btnPDF"); }), SaveAs(QStringLiteral("PDF出力"), Pdf),
             Form("FKOZ10", [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); })});
}

// ファイル → 開く: the sample, chosen in the project list; Then are the
// windows the open shows after the list.
// 開く, the sample chosen in the project list; First answers what comes
// before the list (the question to save the changes).
bool OpenSample(TDay& Day, std::vector<TAnswer> Then = {}, std::vector<TAnswer> First = {}) {
    std::vector<TAnswer> answers = std::move(First);
    answers.push_back(Form("PF100", [](QWidget* w) {
        auto* list = dynamic_cast<TPF100*>(w);
        const int row = list->Model.FindRow(kSample);
        ASSERT_GE(row, 0);
        list->grdData2->setCurrentCell(row, 0);
        Press(list, "btnOk");
    }));
    answers.insert(answers.end(), Then.begin(), Then.end());
    return Day.Run("開く", {QStringLiteral("ファイル"), QStringLiteral("開く")}, std::move(answers)) &&
           gDataDir == gDataPath + kSample;
}

// エラーチェック from the menu, then 全検索 from the error list's own
// button: the list window, still open; nullptr when it did not open.
TEF000* FullErrorSearch(TDay& Day) {
    if (!Day.Run("エラーチェック", {QStringLiteral("図面・計算"), QStringLiteral("エラーチェック")}, {})) return nullptr;
    TEF000* errors = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = dynamic_cast<TEF000*>(w); e && e->isVisible()) errors = e;
    if (errors) Day.Play("エラーチェック 全検索", [errors] { Press(errors, "btnReAutoJiku1"); }, {});
    return errors;
}

// Escape as the user presses it over the plan.
void EscapeOverPlan(TPF900& Window) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Window.pntBrd, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Window.pntBrd, &up);
    QApplication::processEvents();
}

// 建物情報 from the menu: the allowable-stress route chosen on the
// calculation page, the specifications the wall route left open taken as
// the first of each list, as offered, then OK. Changed: the model holds
// changes, which the dialog asks to save first.
void ChooseTheAllowableRoute(TDay& Day, bool Changed) {
    std::vector<TAnswer> answers;
    if (Changed) answers.push_back(Box(QStringLiteral("保存しますか"), QStringLiteral("はい")));
    answers.push_back(Form("PF105", [](QWidget* w) {
                auto* d = dynamic_cast<TPF105*>(w);
                QComboBox* route = d->cmbKeisan_KeisanRute;
                const int at = route->findText(QStringLiteral("許容応力度計算"), Qt::MatchContains);
                ASSERT_GE(at, 0);
                route->setCurrentIndex(at);
                emit route->activated(at);
                for (QComboBox* c : d->findChildren<QComboBox*>())
                    if (c->objectName().startsWith(QStringLiteral("cmbKeisan_")) && c->isEnabled() &&
                        c->currentIndex() < 0 && c->count() > 0) {
                        c->setCurrentIndex(0);
                        emit c->activated(0);
                    }
                d->btnOk->click();
            }));
    Day.Run("建物情報 許容応力度計算", {QStringLiteral("設定"), QStringLiteral("建物情報")}, answers);
}

// 建物情報 set to the allowable-stress route as above, then 構造計算[計算]
// from the menu: the machine settings asked for first (no environment
// registered) and confirmed, and no hardware placed after the run.
void CalculateOnTheAllowableRoute(TDay& Day) {
    ChooseTheAllowableRoute(Day, false);
    Day.Run("構造計算[計算] 許容応力度計算", {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")},
            {Form("KF003", [](QWidget* w) { Press(w, "Btnok"); }),
             Box(QStringLiteral("柱頭柱脚金物を自動配置しますか"), QStringLiteral("いいえ"))});
}

class WindowDay : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    // Message boxes are windows, as on the desktop.
    TShippedProgramCopy fProgram;
    void SetUp() override {
        ASSERT_TRUE(fProgram.Make());
        // A fresh installation: no machine environment registered yet, and
        // one roofing product in the calculation master.
        ASSERT_TRUE(DeleteFile(gMastDir + "/Zairai/_List.dat"));
        EnterTestRoofingProduct();
    }
};

// The same day's new projects, building information and settings files: a
// suite of its own, so that ctest runs the two halves side by side.
class WindowDayProject : public WindowDay {};

TEST_F(WindowDay, EveryCommandThatFinishesAJobRunsFromItsMenu) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    const QString ok = QStringLiteral("OK"), yes = QStringLiteral("はい");

    ASSERT_TRUE(OpenSample(day));
    ASSERT_GT(Model().Columns.Count(), 0);
    // The project's hardware maker's masters come with it.
    ASSERT_TRUE(gMastColmMetal);
    EXPECT_GT(gMastColmMetal->Count(), 0);
    const std::string folder = IncludeTrailingPathDelimiter(gDataDir);

    // 構造計算[計算] on the wall-quantity route, then the N-value hardware.
    // The placement ends by saying what it placed.
    const QString placed = QStringLiteral("仕口・金物を配置しました");
    QString said;
    day.Run("構造計算[計算] 壁量計算", {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")},
            {Box(QStringLiteral("柱頭柱脚金物を自動配置しますか"), yes), Box(placed, ok, &said)});
    EXPECT_TRUE(said.contains(QStringLiteral("仕口:"))) << Utf8(said);
    // Column-end hardware goes by its column master's name.
    EXPECT_TRUE(said.contains(QStringLiteral("柱頭柱脚（と）引き寄せ金物 15kN"))) << Utf8(said);
    EXPECT_FALSE(said.contains(QStringLiteral("横架材端部"))) << Utf8(said);
    // The shipped sample's hardware carries every column.
    EXPECT_FALSE(said.contains(QStringLiteral("ＮＧのまま"))) << Utf8(said);
    EXPECT_NE(window.Core().Results().Calculated, 0);

    // Its report to PDF.
    const std::string wallPdf = folder + "壁量計算書.pdf";
    ReportToPdf(day, "壁量計算書出力 (壁量計算)", wallPdf);
    EXPECT_TRUE(FileHasBytes(wallPdf));
    EXPECT_NE(PdfText(PathToUtf8(wallPdf), 1).find(PathToUtf8("壁量")), std::string::npos);

    // 建物情報: the allowable-stress route chosen on the calculation page.
    ChooseTheAllowableRoute(day, true);

    // 構造計算[計算] on the allowable-stress route: the machine settings are
    // asked for first (no environment registered), then the run.
    day.Run("構造計算[計算] 許容応力度計算", {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")},
            {Form("KF003", [](QWidget* w) { Press(w, "Btnok"); }),
             Box(QStringLiteral("柱頭柱脚金物を自動配置しますか"), yes), Box(placed, ok)});
    EXPECT_NE(window.Core().Results().Calculated, 0);

    const std::string allowablePdf = folder + "構造計算書.pdf";
    ReportToPdf(day, "壁量計算書出力 (許容応力度計算)", allowablePdf);
    EXPECT_TRUE(FileHasBytes(allowablePdf));

    // 仕口[全自動]: the joints and hardware of the whole house.
    day.Run("仕口[全自動]", {QStringLiteral("自動配置"), QStringLiteral("仕口[全自動]")}, {Box(placed, ok)});

    // エラーチェック: the error list, searched from its own button.
    TEF000* errors = FullErrorSearch(day);
    ASSERT_NE(errors, nullptr) << "the error list did not open";
    errors->close();

    // NC出力 for the maker the installation serves, then for another: an
    // output leaves nothing to undo.
    const int32_t undoAt = window.Project().Undo().Position();
    for (const char* maker : {"城南製作所", "トステム"}) {
        ServeMaker(maker);
        window.Project().RefreshCommandStates();
        said.clear();
        day.Run(std::string("NC出力 ") + maker, {QStringLiteral("出力"), QStringLiteral("NC出力")},
                {Box(QStringLiteral("部材のNCデータを出力しました"), ok, &said)});
        EXPECT_FALSE(FilesUnder(folder + cNcOutputFolderName).empty()) << maker << " " << Utf8(said);
        EXPECT_EQ(window.Project().Undo().Position(), undoAt) << "NC出力 " << maker << " pushed an undo step";
    }

    // 集計: the stock lengths, the tally, its list and its CSV.
    day.Run("集計", {QStringLiteral("出力"), QStringLiteral("集計")},
            {Of<TSF000>("TSF000", [](QWidget* w) { PressCaption(w, QStringLiteral("集計処理")); }),
             Of<TSF005>("TSF005", [](QWidget* w) {
                 QString enabled;
                 for (QPushButton* b : w->findChildren<QPushButton*>())
                     if (b->isEnabled() && b->isVisible()) enabled += b->objectName() + QLatin1Char(' ');
                 SCOPED_TRACE(Utf8(enabled));
                 Press(w, "btnSyu0");
             }),
             Of<TSF001>("TSF001", [](QWidget* w) {
                 for (QAction* a : w->findChildren<QAction*>())
                     if (a->text() == QStringLiteral("CSV出力")) a->trigger();
             }),
             Box(QStringLiteral(".csv"), ok),
             Of<TSF001>("TSF001", [](QWidget* w) { qobject_cast<QDialog*>(w)->close(); }),
             Of<TSF005>("TSF005", [](QWidget* w) { Press(w, "btnCan"); })});

    EXPECT_TRUE(FileHasBytes(folder + "PreD.Dat"));
    // PDF出力: the plan of the storey shown.
    const std::string planPdf = folder + "平面図.pdf";
    day.Run("PDF出力", {QStringLiteral("出力"), QStringLiteral("PDF出力")},
            {SaveAs(QStringLiteral("PDF出力"), planPdf), Box(QStringLiteral("平面図をPDFに出力しました"), ok)});
    EXPECT_TRUE(FileHasBytes(planPdf));

    // 保存しないで閉じる: the model's changes go, every output stays.
    const std::vector<std::string> ncFiles = FilesUnder(folder + cNcOutputFolderName);
    std::vector<std::string> outputs = {wallPdf, allowablePdf, planPdf, folder + "PreD.Dat"};
    for (const TSearchRec& f : ListFolder(gDataDir, std::string(kSample) + "_*.csv", faAnyFile))
        outputs.push_back(folder + f.Name);
    EXPECT_GT(outputs.size(), 4u) << "集計 wrote no CSV";
    ASSERT_TRUE(day.Run("保存しないで閉じる", {QStringLiteral("ファイル"), QStringLiteral("保存しないで閉じる")},
                        {Box(QStringLiteral("変更を破棄しますか"), yes)}));
    EXPECT_TRUE(gDataDir.empty());
    for (const std::string& f : outputs) EXPECT_TRUE(FileHasBytes(f)) << PathToUtf8(f) << " lost at the close";
    EXPECT_EQ(FilesUnder(folder + cNcOutputFolderName), ncFiles);
}

// 仕口[全自動] on the shipped sample as it ships, then 全検索 from the error
// list: nothing is listed. The sample's 1F columns stand on no sill; their
// feet keep the hardware the N values ask for (the foundation takes it),
// and every other end that took hardware meets its member.
TEST_F(WindowDay, AutomaticJointsOnTheSamplePassTheFullSearch) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    day.Run("仕口[全自動]", {QStringLiteral("自動配置"), QStringLiteral("仕口[全自動]")},
            {Box(QStringLiteral("仕口・金物を配置しました"), QStringLiteral("OK"))});
    const BuildingModel& m = Model();
    int feet = 0;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        const Integer at = c.FloorLo == 1 && c.JointNo1 >= 0 ? FindKanaRec(m, c.JointNo1) : 0;
        feet += at > 0 && m.Kana[at].Code == 1 && m.Kana[at].Partner == 0;
    }
    EXPECT_EQ(feet, 10) << "1F feet with hardware on the foundation";
    TEF000* errors = FullErrorSearch(day);
    ASSERT_NE(errors, nullptr) << "the error list did not open";
    // Every list the search fills, and the rows shown of the page it shows.
    ASSERT_NE(errors->Lists, nullptr);
    for (int l = 0; l < cErrorListCount; ++l) EXPECT_EQ(errors->Lists->GetList(l).Count(), 0) << "list " << l;
    QString listed;
    QTreeWidget* view = errors->CurrentListView();
    for (int i = 0; view && i < view->topLevelItemCount(); ++i)
        for (int c = 1; c < view->columnCount(); ++c) listed += view->topLevelItem(i)->text(c) + QLatin1Char(' ');
    EXPECT_TRUE(listed.isEmpty()) << Utf8(listed);
    errors->close();
}

// The shipped sample opened from the project list, 建物情報 set to the
// allowable-stress route with the first entry of every list (住宅の居室:
// live load 1,800 N/m² for floors, 1,300 for beams; 板張床 150 N/m²), then
// 構造計算[計算] from the menu. Its 2F floor, 5,460 × 5,460 mm over the
// west part of the 1F, has 45 × 45 joists along Y at 455 from x = 455 to
// 5,005 (the one on x = 3,640 in two, either side of the 1F column head at
// y = 2,730) and an edge joist on x = 75, all flush with the 105 × 240
// floor beams on y = 0 and 5,460, and ending on the joist ledgers (27 ×
// 90) fixed along those beams' faces (52.5 from the beams' centre lines):
// their ends at y = 52.5 + 27 = 79.5 and 5,407.5 − 27 = 5,380.5, the
// ledgers' outer faces. By hand:
// - every joist rests on the beams its ledgers are fixed to, at its own
//   position: beam 1 runs from x = 52.5, so a joist on x takes its place
//   at x − 52.5 along it; none rests on nothing;
// - the boards span across the joists (along X): a joist between two
//   others takes a strip 455 wide over the room's 5.46 m depth, less at
//   each end what lies nearer the beam than the joist: the half of the
//   beam under the room (52.5 × 455 mm) and, from the beam's face (y'),
//   the points nearer the face than the joist, whose end is e = 27 mm off
//   it: y' < |dx| for |dx| ≥ e and y' < (dx² + e²) / 2e below that, per
//   side e² / 6 + e² / 2 + (227.5² − e²) / 2 = 227.5² / 2 + e² / 6, both
//   sides 51,756.25 + 243 = 51,999.25 mm²; 23,887.5 + 51,999.25 =
//   75,886.75 mm² at each end; the joist 0.455 × 5.46 − 2 × 0.07588675 =
//   2.3325265 m², 1.1662633 m² to each end: G 150 × 1.1662633 = 174.94 N
//   and P 1,300 × 1.1662633 = 1,516.14 N, 1,691.08 N in all (the
//   calculation cuts the floor in cells: within 0.5 %);
// - the whole floor, (2.73 × 5.46) × 2 = 29.8116 m², reaches the 1F
//   columns under it, by whichever beams and joists (a beam ending at a
//   beam over a column hands part of its end to each): at their feet
//   1,300 × 29.8116 = 38,755.08 N of beam live load, 1,800 × 29.8116 =
//   53,660.88 N of floor live load (no other floor lies over them);
// - beams 1 and 3 span 1,820 mm between the 1F columns; over x = 3,640 ..
//   5,460 the joists on x = 4,095 and 4,550 alone (a = 455 and 910) give,
//   with R = 1,691.08 N each, a support reaction of 1,691.08 × (1,365 +
//   910) / 1,820 = 2,113.85 N and at a = 910 M = 2,113.85 × 910 − 1,691.08
//   × 455 = 1,154,162 N·mm; every other load on the span is downward, so
//   the span's moment is at least that.
TEST_F(WindowDay, JoistsOnTheSampleLedgersLoadTheBeamsTheLedgersAreFixedTo) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    CalculateOnTheAllowableRoute(day);
    const TKeisanMain& r = window.Core().Results();
    ASSERT_NE(r.Calculated, 0);
    const BuildingModel& m = Model();
    ASSERT_EQ(m.Joists.Count(), 13);
    ASSERT_EQ(m.JoistLedgers.Count(), 2);
    for (int32_t i = 0; i < window.Core().Warnings().Count(); ++i) {
        const TKeisanWarning& w = *window.Core().Warnings().GetItem(i);
        EXPECT_FALSE(w.Is(TCalcWarning::MemberRestsOnNothing) && OfsBaseOf(w.ElementId) == kBaseJoist)
            << "joist " << w.ElementId - OfsBaseValue(kBaseJoist) << " rests on nothing";
    }
    auto checked = [&](int32_t OfsIndex) -> const TDSantei* {
        const int32_t at = r.SectionChecks.IndexOfId(OfsIndex);
        return at < 0 ? nullptr : r.SectionChecks.GetItem(at);
    };
    const int32_t beam1 = OfsAddress(kBaseBeam, 1), beam3 = OfsAddress(kBaseBeam, 3);
    const TDSantei* south = checked(beam1);
    ASSERT_NE(south, nullptr);
    constexpr uint8_t cIn = 1, cOut = 2;
    for (int32_t j = 1; j <= m.Joists.Count(); ++j) {
        const TJoistRec rec = m.Joists[j];
        const int32_t id = OfsAddress(kBaseJoist, j);
        const TDSantei* joist = checked(id);
        ASSERT_NE(joist, nullptr) << "joist " << j;
        const TPoint2D a = rec.Line.P1, b = rec.Line.P2;  // copies: the record is packed
        const double x = a.X / 100, y0 = std::min(a.Y, b.Y) / 100, y1 = std::max(a.Y, b.Y) / 100;
        for (const auto& [beam, end] : {std::pair{beam1, y0}, std::pair{beam3, y1}}) {
            if (std::fabs(end - 79.5) > 0.01 && std::fabs(end - 5380.5) > 0.01) continue;
            const int32_t on = joist->Connects.IndexOfId(beam);
            ASSERT_GE(on, 0) << "joist " << j << " on beam " << beam;
            EXPECT_EQ(joist->Connects.GetItem(on)->LoadDirection, cOut) << "joist " << j;
        }
        if (std::fabs(y0 - 79.5) < 0.01) {
            const int32_t back = south->Connects.IndexOfId(id);
            ASSERT_GE(back, 0) << "joist " << j;
            EXPECT_EQ(south->Connects.GetItem(back)->LoadDirection, cIn) << "joist " << j;
            EXPECT_NEAR(south->Connects.GetItem(back)->PosMinus, x - 52.5, 1e-3) << "joist " << j;
        }
        // The joists with a neighbour 455 away on either side, over their
        // whole length, inside one room.
        const bool inner = rec.JoistType == 0 && y1 - y0 > 5000 && x > 800 && x < 4600 && std::fabs(x - 2730) > 1;
        if (!inner) continue;
        ASSERT_EQ(joist->Supports.Count(), 2) << "joist " << j;
        for (int32_t s = 0; s < 2; ++s) {
            const TDSanteiSPos& sp = *joist->Supports.GetItem(s);
            EXPECT_NEAR(sp.BeamLiveLoadP, 1516.14, 1516.14 * 0.005) << "joist " << j;
            EXPECT_NEAR(sp.DeadLoadG + sp.BeamLiveLoadP, 1691.08, 1691.08 * 0.005) << "joist " << j;
        }
    }
    // What the 1F columns carry down to their feet.
    double beamLive = 0, floorLive = 0;
    for (int32_t c = 1; c <= m.Columns.Count(); ++c) {
        if (m.Columns[c].FloorLo != 1) continue;
        const TDSantei* d = checked(OfsAddress(kBaseColumn, c));
        ASSERT_NE(d, nullptr) << "column " << c;
        for (int32_t s = 0; s < d->Supports.Count(); ++s)
            beamLive += d->Supports.GetItem(s)->BeamLiveLoadP, floorLive += d->Supports.GetItem(s)->FloorLiveLoadP;
    }
    EXPECT_NEAR(beamLive, 38755.08, 38755.08 * 0.0005);
    EXPECT_NEAR(floorLive, 53660.88, 53660.88 * 0.0005);
    for (const int32_t beam : {beam1, beam3}) {
        const TDSantei* d = checked(beam);
        ASSERT_NE(d, nullptr);
        double most = 0;
        for (int32_t s = 0; s < d->Sections.Count(); ++s)
            most = std::max(most, d->Sections.GetItem(s)->GetStressInfoM(0)->MaxValue);
        EXPECT_GE(most, 1153741 * 0.995) << "beam " << beam;
    }
}

// A factory's processing list for a maker, as written into NCMaker.ini:
// the records of these codes are written.
void ServeProcessingList(const std::string& Maker, const std::string& Codes) {
    TStringList ini;
    ini.LoadFromFile(gMastDir + "/NCMaker.ini");
    for (const std::string& line : {std::string(), "[" + Maker + "_加工]", std::string("数=1"), "1=" + Codes}) ini.Add(line);
    ini.SaveToFile(gMastDir + "/NCMaker.ini");
}

// The processing records of the files with that extension in the NC
// folder, counted by their member letter and code (field 7).
std::map<std::string, int> ProcessingCodes(const std::string& Folder, const std::string& Extension) {
    std::map<std::string, int> codes;
    for (const std::string& f : FilesUnder(Folder))
        if (f.size() > Extension.size() && f.compare(f.size() - Extension.size(), Extension.size(), Extension) == 0) {
            TStringList lines;
            lines.LoadFromFile(PathFromUtf8(f));
            for (int i = 0; i < lines.Count(); ++i) {
                TStringList fields;
                fields.SetCommaText(lines[i]);
                if (fields.Count() > 6 && fields[4] == "1") ++codes[fields[6]];
            }
        }
    return codes;
}

// The shipped sample as it ships, its masters read from the shipped files:
// NC出力 for トステム (kind 4) and トステムＴＳ (kind 5), each with a
// processing list written for the factory, holds one end record for each
// of the 28 column ends that carry a fitting (those whose N values ask for
// one; the 13 that no force pulls keep their tenons). A fitting's kind is its row's
// code (the load marks the kind field with code + 1000); the codes by kind,
// as each maker's record layout lists them: kind 4 1, 2 → 120, 3, 7 → 130, 4 → 140, 5 → 080,
// 6 → 070, 8 → 122; kind 5 (no placement value) 1 to 3 → 310, 4 to 6 →
// 312, 7 → 320, 8 → 322.
TEST_F(WindowDay, TheSamplesKind4And5FilesHoldTheRecordsOfItsFittings) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    const BuildingModel& m = Model();
    const std::map<Integer, const char*> kind4 = {{1, "P120"}, {2, "P120"}, {3, "P130"}, {4, "P140"}, {5, "P080"},
                                                  {6, "P070"}, {7, "P130"}, {8, "P122"}};
    const std::map<Integer, const char*> kind5 = {{1, "P310"}, {2, "P310"}, {3, "P310"}, {4, "P312"}, {5, "P312"},
                                                  {6, "P312"}, {7, "P320"}, {8, "P322"}};
    std::map<std::string, int> want4, want5;
    int fitted = 0;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        for (const Integer no : {c.JointNo1, c.JointNo2}) {
            const Integer at = no < 0 ? 0 : FindKanaRec(m, no);
            if (at == 0 || m.Kana[at].Code != 1) continue;
            const Integer code = static_cast<Integer>(m.Kana[at].Values.get(0));
            ASSERT_TRUE(kind4.count(code)) << "column " << i << " fitting " << code;
            ++want4[kind4.at(code)];
            ++want5[kind5.at(code)];
            ++fitted;
        }
    }
    EXPECT_EQ(fitted, 28);
    const std::string folder = IncludeTrailingPathDelimiter(gDataDir) + cNcOutputFolderName;
    const struct {
        const char* Maker;
        const char* Extension;
        const std::map<std::string, int>& Want;
    } makers[] = {{"トステム", ".KZA", want4}, {"トステムＴＳ", ".KZD", want5}};
    for (const auto& maker : makers) {
        SCOPED_TRACE(maker.Maker);
        ServeMaker(maker.Maker);
        ServeProcessingList(maker.Maker, "P120,P122,P130,P140,P070,P080,P310,P312,P320,P322");
        window.Project().RefreshCommandStates();
        std::vector<TAnswer> answers = {Box(QStringLiteral("部材のNCデータを出力しました"), QStringLiteral("OK"))};
        // Kind 5 lists the stock lengths of its tally first.
        if (std::string(maker.Extension) == ".KZD")
            answers.insert(answers.begin(), Of<TSF000>("TSF000", [](QWidget* w) {
                               PressCaption(w, QStringLiteral("確定"));
                           }));
        day.Run(std::string("NC出力 ") + maker.Maker, {QStringLiteral("出力"), QStringLiteral("NC出力")}, answers);
        EXPECT_EQ(ProcessingCodes(folder, maker.Extension), maker.Want);
    }
}

// The shipped sample as it ships: NC出力 for トステムＴＳ (kind 5) lists in
// its hardware list (".HGD") the fitting of every column end whose joint
// record carries one, once per joint: a head meeting the post above (its
// placement 1) and the foot of one standing on a beam or on the foundation
// count, the foot of an upper post over a lower one (placement 2) does not,
// its partner's head holds it. A fitting counts on the post's floor at its
// head, on the floor of the member it meets at its foot. The names are the
// hardware master's rows 1 to 9 (the column master's fitting field names the
// row of its own code), cut at 20 bytes as the list's name field holds; the
// floor above the top storey is labelled "R". Two walls braced through the
// menu first give "MS" two brace fittings a brace, 2 x 2 + 1 x 2 = 6 on 1F;
// the sample holds no hold-down, crossing fitting or maker's bolt set, so no
// "HD" or "DP" line.
TEST_F(WindowDay, TheSamplesKind5HardwareListHoldsItsColumnFittings) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    const BuildingModel& m = Model();
    // Two 1F walls braced with 筋交い[入替]: the first clicked once (its
    // first pattern, two braces), the second three times (one brace).
    window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("１階")));
    QApplication::processEvents();
    QAction* swap = EntryOf(window.menuBar()->actions(), QStringLiteral("筋交い"), QStringLiteral("入替"));
    ASSERT_TRUE(swap && swap->isEnabled());
    day.Play("筋交い[入替]", [swap] { swap->trigger(); }, {});
    std::vector<int32_t> walls;
    for (int32_t i = 1; i <= m.Walls.Count() && walls.size() < 2; ++i)
        if (m.Walls[i].FloorLo == 1) walls.push_back(i);
    ASSERT_EQ(walls.size(), 2u);
    for (const auto& [wall, clicks] : {std::pair{walls[0], 1}, std::pair{walls[1], 3}}) {
        const TWallRec w = m.Walls[wall];
        const TPoint2D mid{(w.P1.X + w.P2.X) / 2, (w.P1.Y + w.P2.Y) / 2};
        for (int k = 0; k < clicks; ++k) {
            ClickPlan(window, QPoint(window.pntBrd->WorldToPixelX(mid.X), window.pntBrd->WorldToPixelY(mid.Y)));
            QApplication::processEvents();
        }
    }
    EscapeOverPlan(window);
    EscapeOverPlan(window);
    EXPECT_EQ(m.Walls[walls[0]].Flags & 0x7800u, 0x800u | 0x4000u);
    EXPECT_EQ(m.Walls[walls[1]].Flags & 0x7800u, 0x800u);
    const std::map<Integer, std::string> names = {
        {1, "（ろ）長ほぞ差し込み"}, {2, "（は）かど金物（T形"}, {3, "（に）羽子板ボルト・"},
        {4, "（ほ）羽子板ボルト・"}, {5, "（へ）引き寄せ金物 1"}, {6, "（と）引き寄せ金物 1"},
        {7, "（ち）引き寄せ金物 2"}, {8, "（り）引き寄せ金物 2"}, {9, "（ぬ）引き寄せ金物 1"}};
    // (floor label, name) -> count, from the columns' joint records.
    std::map<std::pair<std::string, std::string>, int> want;
    int fitted = 0;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        for (int end = 0; end < 2; ++end) {
            const Integer no = end == 0 ? c.JointNo1 : c.JointNo2;
            const Integer at = no < 0 ? 0 : FindKanaRec(m, no);
            if (at == 0 || m.Kana[at].Code != 1) continue;
            ++fitted;
            const TKanaRec j = m.Kana[at];
            if (j.Values.get(1) == 2) continue;
            const Integer code = static_cast<Integer>(j.Values.get(0));
            ASSERT_TRUE(names.count(code)) << "column " << i << " fitting " << code;
            Byte floor = c.FloorLo;
            if (j.Values.get(1) != 1 && j.Partner > 0) GetMemberFloor(m, j.Partner, 0, floor);
            // The level above the top storey is the roof's, "R".
            ++want[{floor == m.Info.FloorCount + 1 ? std::string("R") : std::to_string(floor), names.at(code)}];
        }
    }
    EXPECT_EQ(fitted, 28);
    ASSERT_FALSE(want.empty());
    auto label = [&](int Floor) {
        return Floor == m.Info.FloorCount + 1 ? std::string("R") : std::to_string(Floor);
    };
    // A crossing's column fitting counts once, on the member it names.
    for (int32_t i = 1; i <= m.Bolts.Count(); ++i) {
        const TBoltRec b = m.Bolts[i];
        if (b.Code != 1 || b.Params.get(1) != 0 || b.Params.get(4) != b.Side) continue;
        const Integer code = static_cast<Integer>(b.Params.get(0));
        ASSERT_TRUE(names.count(code)) << "crossing fitting " << code;
        Byte floor = 0;
        GetMemberFloor(m, b.Host, 0, floor);
        ++want[{label(floor), names.at(code)}];
    }
    // A hold-down counts on the floor of the post it holds: the one standing
    // on its host, or the one under it a floor down.
    std::map<std::pair<std::string, std::string>, int> holdDowns;
    for (int32_t i = 1; i <= m.HoldDowns.Count(); ++i) {
        const THoldDownRec h = m.HoldDowns[i];
        const std::string name = gMastHoleDown->GetNameOfCode(h.HardwareCode);
        ASSERT_FALSE(name.empty()) << "hold-down " << i;
        Byte host = 0;
        GetMemberFloor(m, h.HostID, 0, host);
        if (h.UpperColumnID > 0) ++holdDowns[{label(host), name}];
        if (h.LowerColumnID > 0) ++holdDowns[{label(host - 1), name}];
    }
    // Two fittings, one at each end, for each brace a wall's flags hold.
    std::map<std::pair<std::string, std::string>, int> braces;
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        const TWallRec w = m.Walls[i];
        for (const Cardinal bit : {0x800u, 0x1000u, 0x2000u, 0x4000u})
            if ((w.Flags & bit) != 0) braces[{label(w.FloorLo), "ｽｼﾞｶｲｶﾅﾓﾉ"}] += 2;
    }
    EXPECT_EQ(braces, (std::map<std::pair<std::string, std::string>, int>{{{"1", "ｽｼﾞｶｲｶﾅﾓﾉ"}, 6}}));
    ServeMaker("トステムＴＳ");
    window.Project().RefreshCommandStates();
    day.Run("NC出力 トステムＴＳ", {QStringLiteral("出力"), QStringLiteral("NC出力")},
            {Of<TSF000>("TSF000", [](QWidget* w) { PressCaption(w, QStringLiteral("確定")); }),
             Box(QStringLiteral("部材のNCデータを出力しました"), QStringLiteral("OK"))});
    // The list's "TS" lines: code, species, grade, three sizes, floor, name, quantity.
    std::map<std::pair<std::string, std::string>, int> listed, holdDownsListed, bracesListed;
    std::map<std::string, std::map<std::pair<std::string, std::string>, int>> others;
    int files = 0;
    for (const std::string& f : FilesUnder(IncludeTrailingPathDelimiter(gDataDir) + cNcOutputFolderName)) {
        if (f.size() < 4 || f.compare(f.size() - 4, 4, ".HGD") != 0) continue;
        ++files;
        TStringList lines;
        lines.LoadFromFile(PathFromUtf8(f));
        for (int i = 0; i < lines.Count(); ++i) {
            TStringList fields;
            fields.SetCommaText(lines[i]);
            if (fields.Count() < 10) continue;
            auto& of = fields[1] == "TS" ? listed : fields[1] == "HD" ? holdDownsListed
                                                 : fields[1] == "MS" ? bracesListed : others[fields[1]];
            of[{fields[7], fields[8]}] += StrToIntDef(fields[9], -1);
        }
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(listed, want);
    EXPECT_EQ(holdDownsListed, holdDowns);
    EXPECT_EQ(bracesListed, braces);
    // The shipped hardware maker has no bolt or pin sets: no "DP" line.
    EXPECT_EQ(others.count("DP"), 0u);
}

// The shipped sample with its 羽子板ボルト placed, NC出力 for フンデガー(ダイテック)
// once, then 仕口設定.ini edited by hand to a bolt hole 1e20 mm wide (an
// exponent form, which the open would have refused): the next NC出力 reads
// the file again, refuses at its start naming the file and the value, and
// the files of the first run stay as they were, byte for byte.
TEST_F(WindowDay, ABoltHoleNoFieldHoldsStopsNcOutputAndKeepsThePreviousFiles) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    day.Run("羽子板ﾎﾞﾙﾄ[自動]", {QStringLiteral("自動配置"), QStringLiteral("羽子板ﾎﾞﾙﾄ[自動]")},
            {Box(QStringLiteral("仕口ﾎﾞﾙﾄの自動配置を行いますか"), QStringLiteral("OK")),
             Form("PF399", [](QWidget* w) { Press(w, "btnOk"); })});
    ServeMaker("フンデガー(ダイテック)");
    window.Project().RefreshCommandStates();
    const QStringList nc = {QStringLiteral("出力"), QStringLiteral("NC出力")};
    const std::vector<QString> ncPath(nc.begin(), nc.end());
    ASSERT_TRUE(day.Run("NC出力 フンデガー(ダイテック)", ncPath,
                        {Box(QStringLiteral("部材のNCデータを出力しました"), QStringLiteral("OK"))}));
    const std::string folder = IncludeTrailingPathDelimiter(gDataDir) + cNcOutputFolderName;
    std::map<std::string, std::string> before;
    for (const std::string& f : FilesUnder(folder)) before[f] = LoadFileBytes(PathFromUtf8(f));
    ASSERT_FALSE(before.empty());
    {
        TMemIniFile ini(gIniSFile);
        ini.WriteString("金物配置", "ボルト穴径", "1e20");
        ini.UpdateFile();
    }
    QString said;
    // Typed since the open, the value is read again at the command: its
    // exponent form is no length the joint settings hold, and NC出力
    // refuses before it writes, naming the file and the value.
    day.Run("NC出力 ボルト穴径=1e20", ncPath,
            {Box(QStringLiteral("NCデータを出力できません"), QStringLiteral("OK"), &said)});
    EXPECT_TRUE(said.contains(ToQString(gIniSFile))) << Utf8(said);
    EXPECT_TRUE(said.contains(QStringLiteral("[金物配置] ボルト穴径=1e20"))) << Utf8(said);
    EXPECT_FALSE(said.contains(QStringLiteral("部材のNCデータを出力しました"))) << Utf8(said);
    std::map<std::string, std::string> after;
    for (const std::string& f : FilesUnder(folder)) after[f] = LoadFileBytes(PathFromUtf8(f));
    EXPECT_EQ(after, before);
}

// The input commands: greyed with no project open; with the sample open
// each starts from its menu entry, and Escape with no point given ends it,
// as the status line says.
TEST_F(WindowDay, EscapeEndsAnInputCommandWithNoStepUnderWay) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    struct TInput {
        QString Object, Caption;
        TOpeType Op;
    };
    const TInput inputs[] = {{QStringLiteral("柱"), QStringLiteral("入力"), cOpColm_Inp},
                             {QStringLiteral("桁"), QStringLiteral("入力"), cOpKeta_Inp},
                             {QStringLiteral("梁"), QStringLiteral("入力"), cOpBeam_Inp},
                             {QStringLiteral("壁"), QStringLiteral("入力"), cOpWall_Inp}};
    for (const TInput& in : inputs) {
        QAction* a = EntryOf(window.menuBar()->actions(), in.Object, in.Caption);
        ASSERT_NE(a, nullptr) << Utf8(in.Object);
        EXPECT_FALSE(a->isEnabled()) << Utf8(in.Object) << "[入力] with no project open";
    }
    // The automatic layouts edit members too.
    QAction* joints = day.Action({QStringLiteral("自動配置"), QStringLiteral("仕口[全自動]")});
    ASSERT_NE(joints, nullptr);
    EXPECT_FALSE(joints->isEnabled()) << "仕口[全自動] with no project open";
    ASSERT_TRUE(OpenSample(day));
    for (const TInput& in : inputs) {
        SCOPED_TRACE(Utf8(in.Object));
        QAction* a = EntryOf(window.menuBar()->actions(), in.Object, in.Caption);
        ASSERT_TRUE(a && a->isEnabled());
        day.Play(Utf8(in.Object) + "[入力]", [a] { a->trigger(); }, {});
        EXPECT_EQ(window.Core().CurrentOperation(), in.Op);
        EscapeOverPlan(window);
        EXPECT_EQ(window.Core().CurrentOperation(), cOpNone);
        EXPECT_TRUE(window.sbrMsg[1]->text().contains(QStringLiteral("終了しました"))) << Utf8(window.sbrMsg[1]->text());
    }

    // 設定 → 計算環境 opens on a page with settings on it.
    day.Run("計算環境", {QStringLiteral("設定"), QStringLiteral("計算環境")}, {Form("KF006", [](QWidget* w) {
                auto* groups = w->findChild<QTabWidget*>(QStringLiteral("pgcMain"));
                ASSERT_NE(groups, nullptr);
                auto* pages = qobject_cast<QTabWidget*>(groups->currentWidget());
                ASSERT_NE(pages, nullptr);
                QWidget* page = pages->currentWidget();
                int shown = 0;
                for (QWidget* c : page->findChildren<QWidget*>())
                    if ((qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QLineEdit*>(c)) &&
                        c->isVisible())
                        ++shown;
                EXPECT_GT(shown, 0) << "an empty page: " << Utf8(pages->tabText(pages->currentIndex()));
                Press(w, "Btncan");
            })});
}

// The elevation window opened from its button on the sample, its paper,
// scale and offsets changed there (A2横, 1/100, 120 and 80 mm), then
// ファイル → 名前を付けて保存 under a new name. The project is the same one
// in its new folder: the window stays open on it with the designer's
// settings, and they are in the new folder's settings file, where the
// window reads them when it opens again.
TEST_F(WindowDayProject, SaveAsKeepsTheElevationWindowAndItsSettings) {
    TStartedWindow program;
    TPF900& window = program.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    auto* button = window.findChild<QToolButton*>(QStringLiteral("btnSectionWindow"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(day.Play("立面図", [button] { button->click(); }, {}));
    QPointer<TPF30D> section = SectionWindow();
    ASSERT_TRUE(section && section->isVisible());
    section->activateWindow();
    QApplication::processEvents();
    const int paper = section->cmbPaper->findText(QStringLiteral("A2横"));
    ASSERT_GE(paper, 0);
    section->cmbPaper->setCurrentIndex(paper);
    section->cmbCutSize->setCurrentText(QStringLiteral("100"));
    section->edtOffX->setText(QStringLiteral("120"));
    emit section->edtOffX->editingFinished();
    section->edtOffY->setText(QStringLiteral("80"));
    emit section->edtOffY->editingFinished();
    // The designer goes back to the plan window for its menu.
    window.activateWindow();
    QApplication::processEvents();

    const std::string renamed = "サンプル住宅別名";
    ASSERT_TRUE(day.Run("名前を付けて保存", {QStringLiteral("ファイル"), QStringLiteral("名前を付けて保存")},
                        {Form("PF107", [&](QWidget* w) {
                            auto* d = dynamic_cast<TPF107*>(w);
                            d->edtDataDir->setText(ToQString(renamed));
                            d->btnOk->click();
                        }),
                         Box(QStringLiteral("邸コードが変更されておりませんが宜しいですか"), QStringLiteral("OK"))}));
    EXPECT_EQ(gDataDir, gDataPath + renamed);
    ASSERT_TRUE(section) << "the elevation window was closed";
    EXPECT_TRUE(section->isVisible());
    EXPECT_EQ(section->cmbPaper->currentIndex(), paper);
    EXPECT_EQ(Utf8(section->edtOffX->text()), "120");
    TDataWorkFile settings;
    settings.Read(gDataDir);
    EXPECT_EQ(settings.PaperSizeDan, paper);
    EXPECT_EQ(settings.ScaleSizeDan, 100);
    EXPECT_EQ(settings.OffsetXDan, 120);
    EXPECT_EQ(settings.OffsetYDan, 80);
}

// The shipped maker's folder copied under a name with ":" (汎用金物:2), and
// the sample's settings naming it. Opened from the project list, the sample
// takes that maker's folder; 建物情報 confirmed unchanged keeps it, without
// a word about the name, and the maker's hardware masters with it.
TEST_F(WindowDayProject, AMakerFolderNamedWithAColonKeepsItsPathsAfterBuildingInfo) {
    TStartedWindow program;
    TPF900& window = program.Window;
    const std::string maker = "汎用金物:2";
    ASSERT_TRUE(CopyFolderTree(gMetalDir + "汎用金物", gMetalDir + maker));
    {
        TDataWorkFile w;
        w.Read(gDataPath + kSample);
        w.MetalMakerName = maker;
        w.Write(gDataPath + kSample);
    }
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    EXPECT_EQ(gMetalPath, gMetalDir + maker);
    EXPECT_EQ(gIniSDir, gMetalDir + maker + "/Shikuchi");
    ASSERT_TRUE(day.Run("建物情報", {QStringLiteral("設定"), QStringLiteral("建物情報")},
                        {Form("PF105", [](QWidget* w) { dynamic_cast<TPF105*>(w)->btnOk->click(); })}));
    EXPECT_EQ(gMetalPath, gMetalDir + maker);
    EXPECT_EQ(gIniSDir, gMetalDir + maker + "/Shikuchi");
    ASSERT_TRUE(gMastColmMetal);
    EXPECT_GT(gMastColmMetal->Count(), 0);
}

// 建物情報 on the sample: on either route the dialog asks for no more than
// the width of a 1366-pixel screen (the narrowest desktop in common use,
// less the margin the dialog keeps), and lies on this one. Its 確定 writes
// the building information, the settings and the plan at the new height
// after the project was saved: it is the project's last save, so closing
// without saving after a later change returns the folder to it, the height
// and the settings together.
TEST_F(WindowDayProject, BuildingInfoFitsTheScreenAndItsOkIsTheLastSave) {
    TStartedWindow program;
    TPF900& window = program.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    const std::string folder = gDataDir;
    TBuildInfoRec before;
    ASSERT_EQ(ReadBuildingInfoFile(folder, before, ""), TBuildInfoRead::Read);
    const Double raised = before.BL[2] + 10000;  // 2階梁天 100 mm higher

    std::vector<std::pair<QString, QSize>> wanted;
    day.Run("建物情報", {QStringLiteral("設定"), QStringLiteral("建物情報")}, {Form("PF105", [&](QWidget* w) {
                auto* d = dynamic_cast<TPF105*>(w);
                for (const QString& route : {QStringLiteral("許容応力度計算"), QStringLiteral("壁量計算")}) {
                    ChooseRoute(*d, route);
                    wanted.push_back({route, d->sizeHint()});
                    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
                    EXPECT_TRUE(room.contains(d->frameGeometry())) << Utf8(route);
                }
                QComboBox* roof = d->cmbKeisan_RoofType;
                roof->setCurrentIndex(roof->findText(QStringLiteral("軽い屋根")));
                emit roof->activated(roof->currentIndex());
                d->edtBL[2]->setText(QString::number(raised / 100));
                d->btnOk->click();
            })});
    ASSERT_EQ(wanted.size(), 2u);
    for (const auto& [route, size] : wanted)
        EXPECT_LE(size.width(), 1366 - 40) << Utf8(route) << " " << size.width() << " x " << size.height();

    // A later change, then 保存しないで閉じる.
    window.cmbPaper->setCurrentIndex(window.cmbPaper->currentIndex() == 0 ? 1 : 0);
    QApplication::processEvents();
    ASSERT_TRUE(window.Core().Modified());
    day.Run("保存しないで閉じる", {QStringLiteral("ファイル"), QStringLiteral("保存しないで閉じる")},
            {Box(QStringLiteral("変更を破棄しますか"), QStringLiteral("はい"))});
    EXPECT_TRUE(gDataDir.empty());
    TBuildInfoRec after;
    ASSERT_EQ(ReadBuildingInfoFile(folder, after, ""), TBuildInfoRead::Read);
    EXPECT_EQ(after.BL[2], raised);
    TDataWorkFile settings;
    settings.Read(folder);
    EXPECT_EQ(settings.Kouzou.RoofSpec, 0) << "軽い屋根";
    EXPECT_EQ(settings.Kouzou.KeisanRoute, 2) << "壁量計算";
}

// A change left unsaved, then 設定 → 建物情報: いいえ to the save question
// and はい to 「現在編集中のデータが破棄されます。」 throw the change away and
// open 建物情報 on the project as it was last saved (the same folder, the
// saved paper); the project stays open and unchanged after its 中止. The
// same for 施主情報. Twice each: the second time nothing is left to ask.
TEST_F(WindowDayProject, BuildingInfoAfterDiscardingOpensOnTheSavedProject) {
    TStartedWindow program;
    TPF900& window = program.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    const std::string folder = gDataDir;
    const int saved = window.cmbPaper->currentIndex();
    const int32_t columns = window.Core().Building().Columns.Count();
    const struct {
        const char* Step;
        const char* Menu;
        const char* Form;
    } commands[] = {{"建物情報", "建物情報", "PF105"}, {"施主情報", "施主情報", "PF102"}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.Step);
        window.cmbPaper->setCurrentIndex(saved == 0 ? 1 : 0);
        QApplication::processEvents();
        ASSERT_TRUE(window.Core().Modified());
        std::string openOn;
        int shownPaper = -1;
        day.Run(c.Step, {QStringLiteral("設定"), QString::fromStdString(PathToUtf8(c.Menu))},
                {Box(QStringLiteral("保存しますか"), QStringLiteral("いいえ")),
                 Box(QStringLiteral("現在編集中のデータが破棄されます"), QStringLiteral("はい")),
                 Form(c.Form, [&](QWidget* w) {
                     openOn = gDataDir;
                     shownPaper = window.cmbPaper->currentIndex();
                     qobject_cast<QDialog*>(w)->reject();
                 })});
        EXPECT_EQ(openOn, folder);
        EXPECT_EQ(shownPaper, saved);
        EXPECT_EQ(gDataDir, folder);
        EXPECT_EQ(window.cmbPaper->currentIndex(), saved);
        EXPECT_EQ(window.Core().Building().Columns.Count(), columns);
        EXPECT_FALSE(window.Core().Modified());
        // Unchanged: the dialog opens at once.
        day.Run(c.Step, {QStringLiteral("設定"), QString::fromStdString(PathToUtf8(c.Menu))},
                {Form(c.Form, [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); })});
        EXPECT_EQ(gDataDir, folder);
    }
}

// A project made just after the sample was open: its building information
// starts at a new project's heavy roof (重い屋根), and it takes over none of the
// sample's section marks, so 通り芯 → 確定 asks about no elevation data.
TEST_F(WindowDayProject, ANewProjectHasNoSectionsOfTheProjectOpenBefore) {
    TStartedWindow program;
    TPF900& window = program.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    ASSERT_GT(PlanCoreLists().Danmen->Count(), 0) << "the sample's elevations";

    QString roof;
    const TAnswer owner = Form("PF102", [](QWidget* w) {
        auto* d = dynamic_cast<TPF102*>(w);
        d->edtDataDir->setText(QStringLiteral("新しい邸"));
        d->edtBld[1]->setText(QStringLiteral("山田太郎"));
        d->edtBld[10]->setText(QStringLiteral("N-01"));
        d->btnOk->click();
    });
    const TAnswer building = Form("PF105", [&roof](QWidget* w) {
        auto* d = dynamic_cast<TPF105*>(w);
        roof = d->cmbKeisan_RoofType->currentText();
        d->edtBL[2]->setText(QStringLiteral("2900"));
        d->edtBL[3]->setText(QStringLiteral("2800"));
        ChooseRoute(*d, QStringLiteral("壁量計算"));
        d->btnOk->click();
    });
    day.Run("新規作成", {QStringLiteral("ファイル"), QStringLiteral("新規作成")},
            {owner, building, Form("KF002", [](QWidget* w) { Press(w, "Btnok"); }),
             Form("PF106", [](QWidget* w) { Press(w, "BitBtn1"); }), Form("KF001", [](QWidget* w) { Press(w, "btnOk"); }),
             Form("PF306", [](QWidget* w) { Press(w, "btnOk"); })});
    ASSERT_EQ(gDataDir, gDataPath + "新しい邸");
    EXPECT_EQ(roof, QStringLiteral("重い屋根"));
    EXPECT_EQ(PlanCoreLists().Danmen->Count(), 0);
    EXPECT_EQ(PlanCoreLists().Dimensions->Count(), 0);

    // 確定 with the axes as they stand: no question about elevations.
    day.Run("通り芯", {QStringLiteral("設定"), QStringLiteral("通り芯")},
            {Form("PF306", [](QWidget* w) { Press(w, "btnOk"); })});
}

// 新規作成: 建物情報 starts on the heights of a two-storey house and names
// beside each height the level it counts from. The heights a designer may
// type thinking every one of them is above GL (土台天 400, 1FL 100, 2FL 100)
// are refused one by one, naming the field, until the floors stand on their
// sill and beams: 1FL at GL + 100 lies below the sill top at GL + 400; 2FL
// 100 above a 1FL of 600 puts the 2F floor at GL + 700, 2600 below the 2F
// beam tops at GL + 400 + 2900, deeper than any beam it could hang from.
TEST_F(WindowDayProject, ANewHouseStartsOnHeightsItCanHaveAndRefusesOnesItCannot) {
    TStartedWindow program;
    TPF900& window = program.Window;
    TDay day(window);
    const QString ok = QStringLiteral("OK");
    const TAnswer owner = Form("PF102", [](QWidget* w) {
        auto* d = dynamic_cast<TPF102*>(w);
        d->edtDataDir->setText(QStringLiteral("高さの邸"));
        d->edtBld[1]->setText(QStringLiteral("鈴木一郎"));
        d->edtBld[10]->setText(QStringLiteral("N-02"));
        d->btnOk->click();
    });
    std::map<QString, QString> shown, bases;
    QWidget* focusAfterRefusal = nullptr;
    QWidget* firstFloorEdit = nullptr;
    const TAnswer typedAsHeightsAboveGL = Form("PF105", [&](QWidget* w) {
        auto* d = dynamic_cast<TPF105*>(w);
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            if (e->isVisible() && e->objectName().startsWith(QStringLiteral("edt")) && e->objectName().size() == 6)
                shown[e->objectName()] = e->text();
        for (QLabel* l : d->findChildren<QLabel*>())
            if (l->isVisible() && l->objectName().contains(QStringLiteral("Base"))) bases[l->objectName()] = l->text();
        d->edtBL[1]->setText(QStringLiteral("400"));
        d->edtFL[1]->setText(QStringLiteral("100"));
        d->edtFL[2]->setText(QStringLiteral("100"));
        firstFloorEdit = d->edtFL[1];
        ChooseRoute(*d, QStringLiteral("壁量計算"));
        d->btnOk->click();
    });
    const TAnswer firstFloorMended = Form("PF105", [&](QWidget* w) {
        auto* d = dynamic_cast<TPF105*>(w);
        focusAfterRefusal = d->focusWidget();
        d->edtFL[1]->setText(QStringLiteral("600"));
        d->btnOk->click();
    });
    const TAnswer secondFloorMended = Form("PF105", [](QWidget* w) {
        auto* d = dynamic_cast<TPF105*>(w);
        d->edtFL[2]->setText(QStringLiteral("3000"));
        d->btnOk->click();
    });
    day.Run("新規作成", {QStringLiteral("ファイル"), QStringLiteral("新規作成")},
            {owner, typedAsHeightsAboveGL,
             Box(QStringLiteral("1FL（GL+100）が 土台天（GL+400）より低くなっています"), ok), firstFloorMended,
             Box(QStringLiteral("2FL（GL+700）が 2階梁天（GL+3300）より 2600 低くなっています"), ok), secondFloorMended,
             Form("KF002", [](QWidget* w) { Press(w, "Btnok"); }), Form("PF106", [](QWidget* w) { Press(w, "BitBtn1"); }),
             Form("KF001", [](QWidget* w) { Press(w, "btnOk"); }), Form("PF306", [](QWidget* w) { Press(w, "btnOk"); })});
    ASSERT_EQ(gDataDir, gDataPath + "高さの邸");

    // The example of the building information file's text form: 土台天
    // 400, 2階梁天 2900, R階梁天 2800, 1FL 600, 2FL 3000, ceilings 2400.
    const std::map<QString, QString> starting = {
        {QStringLiteral("edtBL1"), QStringLiteral("400")},  {QStringLiteral("edtBL2"), QStringLiteral("2900")},
        {QStringLiteral("edtBL3"), QStringLiteral("2800")}, {QStringLiteral("edtFL1"), QStringLiteral("600")},
        {QStringLiteral("edtFL2"), QStringLiteral("3000")}, {QStringLiteral("edtCL1"), QStringLiteral("2400")},
        {QStringLiteral("edtCL2"), QStringLiteral("2400")}};
    EXPECT_EQ(shown, starting);
    const std::map<QString, QString> counted = {
        {QStringLiteral("lblBLBase1"), QStringLiteral("GLから")},     {QStringLiteral("lblBLBase2"), QStringLiteral("土台天から")},
        {QStringLiteral("lblBLBase3"), QStringLiteral("2階梁天から")}, {QStringLiteral("lblFLBase1"), QStringLiteral("GLから")},
        {QStringLiteral("lblFLBase2"), QStringLiteral("1FLから")},     {QStringLiteral("lblCLBase1"), QStringLiteral("1FLから")},
        {QStringLiteral("lblCLBase2"), QStringLiteral("2FLから")}};
    EXPECT_EQ(bases, counted);
    EXPECT_EQ(focusAfterRefusal, firstFloorEdit) << "the refused field takes the focus";
    TBuildInfoRec info;
    ASSERT_EQ(ReadBuildingInfoFile(gDataDir, info, ""), TBuildInfoRead::Read);
    EXPECT_EQ(info.BL, (std::array<Double, 7>{0, 40000, 290000, 280000, 0, 0, 0}));
    EXPECT_EQ(info.FL, (std::array<Double, 6>{0, 60000, 300000, 0, 0, 0}));
    EXPECT_EQ(info.CL, (std::array<Double, 6>{0, 240000, 240000, 0, 0, 0}));
}

// 新規作成 with 建物階数 changed before 構造計算 is chosen: the change
// chooses no kind for the designer, and 確定 without one says a kind is
// needed and keeps the dialog open; the kind then chosen stays through a
// change of the storeys and is the project's.
TEST_F(WindowDayProject, ANewHouseKeepsItsCalculationKindAndIsToldWhenNoneIsChosen) {
    TStartedWindow program;
    TPF900& window = program.Window;
    TDay day(window);
    const TAnswer owner = Form("PF102", [](QWidget* w) {
        auto* d = dynamic_cast<TPF102*>(w);
        d->edtDataDir->setText(QStringLiteral("種類の邸"));
        d->edtBld[1]->setText(QStringLiteral("鈴木一郎"));
        d->edtBld[10]->setText(QStringLiteral("N-03"));
        d->btnOk->click();
    });
    QString before, after, chosen;
    const TAnswer storeysChanged = Form("PF105", [&](QWidget* w) {
        auto* d = dynamic_cast<TPF105*>(w);
        before = d->cmbKeisan_KeisanRute->currentText();
        d->spnFloor->setValue(3);
        d->spnFloor->setValue(2);
        QApplication::processEvents();
        after = d->cmbKeisan_KeisanRute->currentText();
        d->btnOk->click();
    });
    const TAnswer kindChosen = Form("PF105", [&](QWidget* w) {
        auto* d = dynamic_cast<TPF105*>(w);
        ChooseRoute(*d, QStringLiteral("壁量計算"));
        d->spnFloor->setValue(1);
        d->spnFloor->setValue(2);
        QApplication::processEvents();
        chosen = d->cmbKeisan_KeisanRute->currentText();
        d->btnOk->click();
    });
    day.Run("新規作成", {QStringLiteral("ファイル"), QStringLiteral("新規作成")},
            {owner, storeysChanged, Box(QStringLiteral("構造計算の種類が選ばれていません"), QStringLiteral("OK")),
             kindChosen, Form("KF002", [](QWidget* w) { Press(w, "Btnok"); }),
             Form("PF106", [](QWidget* w) { Press(w, "BitBtn1"); }), Form("KF001", [](QWidget* w) { Press(w, "btnOk"); }),
             Form("PF306", [](QWidget* w) { Press(w, "btnOk"); })});
    ASSERT_EQ(gDataDir, gDataPath + "種類の邸");
    EXPECT_TRUE(before.isEmpty()) << Utf8(before);
    EXPECT_TRUE(after.isEmpty()) << Utf8(after);
    EXPECT_TRUE(chosen == QStringLiteral("壁量計算")) << Utf8(chosen);
    TDataWorkFile work;
    work.Read(gDataDir);
    EXPECT_EQ(work.Kouzou.KeisanRoute, 2);
}

// The one place a designer sets a project's storey count and module is the
// building information of 新規作成: the editor shows no project without a
// plan, so 設定 → 建物情報 greys both after it. 新規作成 with モジュール 1000 and
// 建物階数 3 (the R階梁天 and 3FL the dialog offers none for typed as the
// storey below has them) and 許容応力度計算: the plan file is on disk, the storey box lists the four
// levels from the roof down, and the parameter panels' start values derive
// from 1,000 — by hand a full module, 1000, for the offsets of 仮芯, 柱 and
// 梁 and the roof's 仮芯 and 母屋 pitch, half of it, 500, for the joists'
// span, 移動量 and the rafters' span. 建物情報 then shows 建物階数, モジュール
// and the environment master greyed, at 3 and 1000.
TEST_F(WindowDayProject, ANewProjectTakesItsStoreysAndModuleFromItsBuildingInformationAndThenGreysThem) {
    TStartedWindow program;
    TPF900& window = program.Window;
    TDay day(window);
    const TAnswer owner = Form("PF102", [](QWidget* w) {
        auto* d = dynamic_cast<TPF102*>(w);
        d->edtDataDir->setText(QStringLiteral("千の邸"));
        d->edtBld[1]->setText(QStringLiteral("佐藤花子"));
        d->edtBld[10]->setText(QStringLiteral("N-04"));
        d->btnOk->click();
    });
    const TAnswer building = Form("PF105", [](QWidget* w) {
        auto* d = dynamic_cast<TPF105*>(w);
        for (QWidget* box : {static_cast<QWidget*>(d->spnFloor), static_cast<QWidget*>(d->cmbModule)}) {
            ASSERT_TRUE(box->isVisible() && box->isEnabled()) << Utf8(box->objectName());
        }
        d->cmbModule->setEditText(QStringLiteral("1000"));
        d->spnFloor->setValue(3);
        QApplication::processEvents();
        if (d->edtBL[4]->text().toDouble() <= 0) d->edtBL[4]->setText(d->edtBL[3]->text());
        // 3FL as high above 2FL as the 3F beams above the 2F's: the 3F floor
        // then stands as far above its beams as the 2F floor above its own.
        if (d->edtFL[3]->text().toDouble() <= 0) d->edtFL[3]->setText(d->edtBL[3]->text());
        // Three storeys are calculated by the allowable stresses.
        ChooseRoute(*d, QStringLiteral("許容応力度計算"));
        d->btnOk->click();
    });
    day.Run("新規作成", {QStringLiteral("ファイル"), QStringLiteral("新規作成")},
            {owner, building, Form("KF002", [](QWidget* w) { Press(w, "Btnok"); }),
             Form("PF106", [](QWidget* w) { Press(w, "BitBtn1"); }), Form("KF001", [](QWidget* w) { Press(w, "btnOk"); }),
             Form("PF306", [](QWidget* w) { Press(w, "btnOk"); })});
    ASSERT_EQ(gDataDir, gDataPath + "千の邸");
    EXPECT_TRUE(FileExists(gDataDir + "/PlanData.prs"));
    EXPECT_EQ(OpenBuildInfo().FloorCount, 3);
    EXPECT_EQ(OpenBuildInfo().Module, 100000);  // 1,000 mm, in hundredths
    QStringList levels;
    for (int i = 0; i < window.cmbLayer->count(); ++i) levels << window.cmbLayer->itemText(i);
    EXPECT_EQ(levels.join(QLatin1Char('|')), QStringLiteral("Ｒ階|３階|２階|１階"));
    const std::pair<std::pair<int, const char*>, const char*> plan[] = {
        {{2, "edtTmpOfsD"}, "1000"}, {{6, "edtClmOfsD"}, "1000"},  {{9, "edtBemOfsD"}, "1000"},
        {{27, "edtJstAutSpn"}, "500"}, {{18, "edtGneMov"}, "500"}};
    for (const auto& [edit, text] : plan) EXPECT_EQ(window.Panel()->Page(edit.first)[edit.second].Text, text) << edit.second;
    const std::pair<std::pair<int, const char*>, const char*> roof[] = {
        {{1, "edtTmpOfsD"}, "1000"}, {{4, "edtRosuInp1_MoyaPichi"}, "1000"}, {{24, "edtTaruAutSpn"}, "500"}};
    for (const auto& [edit, text] : roof)
        EXPECT_EQ(window.RoofPanel()->Page(edit.first)[edit.second].Text, text) << edit.second;

    QString storeys, module;
    day.Run("建物情報", {QStringLiteral("設定"), QStringLiteral("建物情報")},
            {Form("PF105", [&](QWidget* w) {
                auto* d = dynamic_cast<TPF105*>(w);
                for (QWidget* box : {static_cast<QWidget*>(d->spnFloor), static_cast<QWidget*>(d->cmbModule),
                                     static_cast<QWidget*>(d->cmbEnvMstr)}) {
                    EXPECT_TRUE(box->isVisible()) << Utf8(box->objectName());
                    EXPECT_FALSE(box->isEnabled()) << Utf8(box->objectName());
                }
                storeys = d->edtFloor->text();
                module = d->cmbModule->currentText();
                qobject_cast<QDialog*>(w)->reject();
            })});
    EXPECT_EQ(storeys, QStringLiteral("3"));
    EXPECT_EQ(module, QStringLiteral("1000"));
}

// 梁[自動] on each plan of the sample: the page names the level of the plan
// shown (the plan's own level record, "２階" on the 2F plan), and the command
// says what it placed or why it placed nothing. The sample's columns all
// stop at a storey under the beams there (no 通し柱, no 柱勝ち), so there
// is nothing to hang a beam between on any plan, and the roof level's
// perimeter is left to the designer's own input.
TEST_F(WindowDay, AutomaticBeamsNameTheirLevelAndSayWhatTheyDid) {
    TStartedWindow program;
    TPF900& window = program.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    const struct {
        QString Plan;
        QString Said, Hint;  // parts of the closing message
    } plans[] = {
        {QStringLiteral("１階"), QStringLiteral("１階には梁を配置しませんでした。"), QStringLiteral("土台[入力]")},
        {QStringLiteral("２階"), QStringLiteral("２階には梁を配置しませんでした。"), QStringLiteral("梁[入力]")},
        {QStringLiteral("Ｒ階"), QStringLiteral("Ｒ階には梁を配置しませんでした。"), QStringLiteral("軒桁")},
    };
    for (const auto& plan : plans) {
        SCOPED_TRACE(Utf8(plan.Plan));
        const int at = window.cmbLayer->findText(plan.Plan);
        ASSERT_GE(at, 0);
        window.cmbLayer->setCurrentIndex(at);
        QApplication::processEvents();
        QString level, said;
        day.Run("梁[自動]", {QStringLiteral("自動配置"), QStringLiteral("梁[自動]")},
                {Form("PF301",
                      [&level](QWidget* w) {
                          if (auto* l = w->findChild<QLabel*>(QStringLiteral("lblBemInpZ"))) level = l->text();
                          Press(w, "btnOk");
                      }),
                 Box(plan.Said, QStringLiteral("OK"), &said)});
        EXPECT_EQ(level, plan.Plan + QStringLiteral("(上端)"));
        EXPECT_TRUE(said.contains(QStringLiteral("その柱が 0 本です"))) << Utf8(said);
        EXPECT_TRUE(said.contains(plan.Hint)) << Utf8(said);
        EscapeOverPlan(window);
    }
}

// A new project has no joint master: its first 仕口[全自動] opens 仕口設定
// on the shipped standard master with a line saying why, 確定 settles it
// for the project, and the next run asks no more.
TEST_F(WindowDayProject, TheFirstAutomaticJointsOfANewProjectAskForTheJointMaster) {
    TStartedWindow program;
    TPF900& window = program.Window;
    TDay day(window);
    day.Run("新規作成", {QStringLiteral("ファイル"), QStringLiteral("新規作成")},
            {Form("PF102",
                  [](QWidget* w) {
                      auto* d = dynamic_cast<TPF102*>(w);
                      d->edtDataDir->setText(QStringLiteral("仕口の邸"));
                      d->edtBld[1]->setText(QStringLiteral("田中花子"));
                      d->edtBld[10]->setText(QStringLiteral("N-03"));
                      d->btnOk->click();
                  }),
             Form("PF105",
                  [](QWidget* w) {
                      auto* d = dynamic_cast<TPF105*>(w);
                      ChooseRoute(*d, QStringLiteral("壁量計算"));
                      d->btnOk->click();
                  }),
             Form("KF002", [](QWidget* w) { Press(w, "Btnok"); }), Form("PF106", [](QWidget* w) { Press(w, "BitBtn1"); }),
             Form("KF001", [](QWidget* w) { Press(w, "btnOk"); }), Form("PF306", [](QWidget* w) { Press(w, "btnOk"); })});
    ASSERT_EQ(gDataDir, gDataPath + "仕口の邸");
    const std::string joints = gDataDir + "/仕口設定.ini";
    ASSERT_EQ(TMemIniFile(joints).ReadString("環境名称", "名称", ""), "") << "a new project starts without a master";

    QString offered, hint;
    day.Run("仕口[全自動]", {QStringLiteral("自動配置"), QStringLiteral("仕口[全自動]")},
            {Form("KF002", [&](QWidget* w) {
                auto* d = dynamic_cast<TKF002*>(w);
                offered = d->cmbEnvMstr->currentText();
                if (auto* l = d->findChild<QLabel*>(QStringLiteral("lblEnvHint")); l && l->isVisible()) hint = l->text();
                Press(w, "Btnok");
            }),
             Box(QStringLiteral("配置された仕口・金物はありません"), QStringLiteral("OK"))});
    EXPECT_EQ(offered, QStringLiteral("標準"));
    EXPECT_TRUE(hint.contains(QStringLiteral("仕口マスタが選ばれていない"))) << Utf8(hint);
    EXPECT_EQ(TMemIniFile(joints).ReadString("環境名称", "名称", ""), "標準");
    // Settled: the next run goes straight to the placement, and its closing
    // message has no more to say about a missing master.
    QString said;
    day.Run("仕口[全自動] again", {QStringLiteral("自動配置"), QStringLiteral("仕口[全自動]")},
            {Box(QStringLiteral("配置された仕口・金物はありません"), QStringLiteral("OK"), &said)});
    EXPECT_FALSE(said.contains(QStringLiteral("仕口マスタ"))) << Utf8(said);
}

// An input page opened by a click near the plan's bottom edge lies on the
// screen with its 確定, the title bar a window manager adds included where
// the page has no frame yet (offscreen it never has one): 柱の入力 at the
// first click on the 1F plan, 梁の入力 at the second on the 2F plan.
TEST_F(WindowDay, InputPagesOpenedNearTheBottomKeepTheirConfirmOnTheScreen) {
    TStartedWindow program;
    TPF900& window = program.Window;
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(room);
    QApplication::processEvents();
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    const struct {
        QString Object, Plan, Page;
        int Clicks;
    } inputs[] = {{QStringLiteral("柱"), QStringLiteral("１階"), QStringLiteral("柱の入力"), 1},
                  {QStringLiteral("梁"), QStringLiteral("２階"), QStringLiteral("梁の入力"), 2}};
    for (const auto& in : inputs) {
        SCOPED_TRACE(Utf8(in.Page));
        window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(in.Plan));
        QAction* a = EntryOf(window.menuBar()->actions(), in.Object, QStringLiteral("入力"));
        ASSERT_TRUE(a && a->isEnabled());
        day.Play(Utf8(in.Object) + "[入力]", [a] { a->trigger(); }, {});
        QWidget* plan = window.pntBrd;
        const int y = std::min(plan->height() - 10, plan->mapFromGlobal(QPoint(0, room.bottom() - 20)).y());
        for (int k = 1; k < in.Clicks; ++k) {
            ClickPlan(window, QPoint(plan->width() / 2 - 100, y));
            QApplication::processEvents();
        }
        QRect frame, confirm;
        int titleBar = 0;
        day.Play(Utf8(in.Page), [&] { ClickPlan(window, QPoint(plan->width() / 2, y)); },
                 {Form("PF301", [&](QWidget* w) {
                     EXPECT_EQ(w->windowTitle(), in.Page);
                     frame = w->frameGeometry();
                     // The part of a title bar the page's frame does not hold yet.
                     titleBar = std::max(0, w->style()->pixelMetric(QStyle::PM_TitleBarHeight) -
                                                (w->geometry().top() - frame.top()));
                     if (auto* ok = w->findChild<QPushButton*>(QStringLiteral("btnOk")))
                         confirm = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
                     Press(w, "btnCan");
                 })});
        ASSERT_FALSE(confirm.isEmpty());
        // A window manager keeps the frame where the page was put and adds
        // the title bar above the page: everything below moves down by it.
        EXPECT_TRUE(room.contains(confirm.translated(0, titleBar)))
            << confirm.top() << ".." << confirm.bottom() << " with a title bar of " << titleBar << " in " << room.bottom();
        EXPECT_TRUE(room.contains(frame.adjusted(0, 0, 0, titleBar)))
            << frame.top() << ".." << frame.bottom() << " with a title bar of " << titleBar << " in " << room.bottom();
        EscapeOverPlan(window);
        EscapeOverPlan(window);
    }
}

// 桁[入力] on the sample's 2F plan: an outline of four clicks, closed on
// its first corner, opens 桁の入力 at the eave line's own overhang, 500 mm
// (the eave line record's entry default), not at 0.
TEST_F(WindowDay, EaveLineInputOpensAtTheEaveLinesOverhang) {
    TStartedWindow program;
    TPF900& window = program.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("２階")));
    QApplication::processEvents();
    QAction* a = EntryOf(window.menuBar()->actions(), QStringLiteral("桁"), QStringLiteral("入力"));
    ASSERT_TRUE(a && a->isEnabled());
    day.Play("桁[入力]", [a] { a->trigger(); }, {});
    QWidget* plan = window.pntBrd;
    const int x0 = plan->width() / 3, y0 = plan->height() / 3, x1 = 2 * plan->width() / 3, y1 = 2 * plan->height() / 3;
    for (const QPoint& p : {QPoint(x0, y0), QPoint(x1, y0), QPoint(x1, y1), QPoint(x0, y1)}) {
        ClickPlan(window, p);
        QApplication::processEvents();
    }
    QString overhang;
    day.Play("桁の入力", [&] { ClickPlan(window, QPoint(x0, y0)); },
             {Form("TF301", [&overhang](QWidget* w) {
                 EXPECT_EQ(w->windowTitle(), QStringLiteral("桁の入力"));
                 if (auto* e = w->findChild<QLineEdit*>(QStringLiteral("edtKetaInp1Haba"))) overhang = e->text();
                 Press(w, "btnCan");
             })});
    EXPECT_EQ(overhang, QStringLiteral("500"));
    EscapeOverPlan(window);
}

}  // namespace

// A damaged 構造計算用設定.ini, 環境.ini or 仕口設定.ini of the sample (cut in
// the middle of a line) opened from the project list: the open names the way
// out, its settings command from the menu offers it, and once taken the
// damaged file lies beside under another name with its bytes, 構造計算 from
// the menu calculates (the N-value question comes only after a run), and the
// project opens again without a word.
TEST_F(WindowDayProject, TheWayOutOfADamagedSettingsFileCalculates) {
    TStartedWindow program;
    TPF900& window = program.Window;
    TDay day(window);
    const QString ok = QStringLiteral("OK"), no = QStringLiteral("いいえ");
    const std::string shipped = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Data/" + kSample + "/";
    struct Case {
        const char* file;
        QString command;  // its settings command under 設定
        TAnswer dialog;   // the command's dialog on the shipped settings
    } const cases[] = {
        {"構造計算用設定.ini", QStringLiteral("計算環境"), Form("KF006", [](QWidget* w) { Press(w, "Btncan"); })},
        {"環境.ini", QStringLiteral("環境設定"), Form("KF001", [](QWidget* w) { Press(w, "btnOk"); })},
        {"仕口設定.ini", QStringLiteral("仕口設定"), Form("KF002", [](QWidget* w) { Press(w, "Btnok"); })},
    };
    const TAnswer calculated = Box(QStringLiteral("柱頭柱脚金物を自動配置しますか"), no);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = gDataPath + kSample + "/" + c.file;
        const std::string whole = LoadFileBytes(shipped + c.file);
        const std::string damaged = whole.substr(0, whole.find("\r\n", whole.size() / 2) - 1);
        SaveFileBytes(path, damaged);

        QString said;
        ASSERT_TRUE(OpenSample(day, {Box(QStringLiteral("のファイルが読み込めません"), ok, &said)}));
        EXPECT_TRUE(said.contains(QStringLiteral("設定 → ") + c.command + QStringLiteral(" で、このファイルを別の名前で残し")))
            << Utf8(said);
        if (std::string(c.file) == "構造計算用設定.ini")
            day.Run("構造計算[計算] refused", {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")},
                    {Box(QStringLiteral("設定 → 計算環境 で、このファイルを別の名前で残し"), ok)});

        said.clear();
        day.Run("the way out", {QStringLiteral("設定"), c.command},
                {Box(QStringLiteral("として同じフォルダに残し、標準の設定で作り直しますか"), ok, &said), c.dialog});
        EXPECT_TRUE(said.contains(QString::fromStdString(PathToUtf8(path + ".damaged")))) << Utf8(said);
        EXPECT_TRUE(said.contains(QStringLiteral("標準の値"))) << Utf8(said);
        ASSERT_TRUE(FileExists(path + ".damaged"));
        EXPECT_EQ(LoadFileBytes(path + ".damaged"), damaged) << "set aside as it was";
        EXPECT_TRUE(FileExists(path)) << "the shipped settings in its place";

        EXPECT_TRUE(day.Run("構造計算[計算]", {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")}, {calculated}));
        EXPECT_NE(window.Core().Results().Calculated, 0);
        // The settings it now has are whole: opened again, nothing is said.
        window.Core().SetModified(false);
        EXPECT_TRUE(OpenSample(day));

        // The next case opens the sample as shipped but for its own file.
        window.Project().CloseProjectWithoutSaving();
        ASSERT_TRUE(DeleteFile(path + ".damaged"));
        SaveFileBytes(path, whole);
    }
}

// 設定 → 仕口設定 on the sample, confirmed without a change, keeps the file
// as it was: the initial column hardware the file leaves to the placement
// (-1) is not replaced by the first hardware the maker lists.
TEST_F(WindowDayProject, JointSettingsConfirmedUnchangedKeepTheFile) {
    TStartedWindow program;
    TPF900& window = program.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    const std::string path = gDataDir + "/仕口設定.ini";
    const std::string before = LoadFileBytes(path);
    ASSERT_EQ(TMemIniFile(path).ReadInteger("金物配置", "柱金物初期5", 0), -1);
    day.Run("仕口設定", {QStringLiteral("設定"), QStringLiteral("仕口設定")},
            {Form("KF002", [](QWidget* w) { Press(w, "Btnok"); })});
    const TMemIniFile after(path);
    EXPECT_EQ(after.ReadInteger("金物配置", "柱金物初期5", 0), -1);
    EXPECT_EQ(after.ReadInteger("金物配置", "柱金物初期6", 0), -1);
    EXPECT_EQ(LoadFileBytes(path), before);
}

// The calculation as the designer meets it at the window: the sample's
// members where they meet, and the calculation's settings where a designer
// keeps them (the master copy edited in 計算環境 with no project open, a
// project without a copy of its own, one calculated, then reopened in a
// program just started).
class WindowDayCalculation : public WindowDay {};

// Brings the control's page of a tabbed dialog to the front.
void ShowItsPage(QWidget* Control) {
    for (QWidget* w = Control; w && w->parentWidget(); w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        auto* tabs = stack->parentWidget() ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
    }
    QApplication::processEvents();
}

// Types Digits over the text of the edit of that name, on its page.
void TypeDigits(QWidget* W, const char* Edit, const std::string& Digits) {
    auto* e = W->findChild<QLineEdit*>(QString::fromLatin1(Edit));
    ASSERT_NE(e, nullptr) << Edit;
    ShowItsPage(e);
    e->setFocus();
    e->selectAll();
    for (const char d : Digits) {
        const QString t = QString(QLatin1Char(d));
        QKeyEvent down(QEvent::KeyPress, Qt::Key_0 + (d - '0'), Qt::NoModifier, t);
        QApplication::sendEvent(e, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_0 + (d - '0'), Qt::NoModifier, t);
        QApplication::sendEvent(e, &up);
    }
    EXPECT_EQ(e->text(), QString::fromStdString(Digits)) << Edit;
}

// Ticks the check box of that name, on its page.
void Tick(QWidget* W, const char* Box) {
    auto* b = W->findChild<QCheckBox*>(QString::fromLatin1(Box));
    ASSERT_NE(b, nullptr) << Box;
    ShowItsPage(b);
    ASSERT_TRUE(b->isEnabled()) << Box;
    if (!b->isChecked()) b->click();
}

// 計算環境 with no project open edits the master copy of the calculation
// settings: unlocked, N値計算の最寄距離 typed as 1,500 mm (the shipped copy
// holds 1,000), マスター保存. The sample, copied in without its own
// 構造計算用設定.ini (as a copy by hand or an older version leaves it), then
// shows 1,500 in 計算環境 and is calculated on it: the run writes the
// project's copy with 1,500, as 計算環境 showed.
TEST_F(WindowDayCalculation, AProjectWithoutItsOwnCopyIsCalculatedOnTheMasterCopyStartUpKeeps) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    ASSERT_FALSE(gDataPath.empty());
    const std::string own = gDataPath + kSample + "/構造計算用設定.ini";
    ASSERT_TRUE(DeleteFile(own));
    const std::string master = gEstablishmentDir + "/構造計算用設定.ini";
    ASSERT_TRUE(gDataDir.empty());
    ASSERT_EQ(TMemIniFile(master).ReadFloat("Ｎ値計算の最寄距離[㎜]", "最寄距離", 0), 1000);
    day.Run("計算環境 マスター保存", {QStringLiteral("設定"), QStringLiteral("計算環境")},
            {Form("KF006", [](QWidget* w) {
                Tick(w, "chkKeisan_Enable");
                TypeDigits(w, "edtNValueDist", "1500");
                Press(w, "btnMast");
            })});
    EXPECT_EQ(TMemIniFile(master).ReadFloat("Ｎ値計算の最寄距離[㎜]", "最寄距離", 0), 1500);

    // The sample's results were calculated on the master copy as it was
    // before: the open says they are another plan's.
    ASSERT_TRUE(OpenSample(day, {Box(QStringLiteral("いまの図面で計算されたものではありません"), QStringLiteral("OK"))}));
    EXPECT_EQ(window.Core().Results().Calculated, 0);
    EXPECT_FALSE(FileExists(own));
    QString shown;
    day.Run("計算環境", {QStringLiteral("設定"), QStringLiteral("計算環境")}, {Form("KF006", [&shown](QWidget* w) {
                auto* e = w->findChild<QLineEdit*>(QStringLiteral("edtNValueDist"));
                if (e) shown = e->text();
                Press(w, "Btncan");
            })});
    EXPECT_EQ(shown.toDouble(), 1500) << Utf8(shown);

    CalculateOnTheAllowableRoute(day);
    ASSERT_NE(window.Core().Results().Calculated, 0);
    ASSERT_TRUE(FileExists(own));
    EXPECT_EQ(TMemIniFile(own).ReadFloat("Ｎ値計算の最寄距離[㎜]", "最寄距離", 0), 1500);
}

// The N-value figures of every column end, as the checks computed them.
std::vector<std::string> NValueFigures(const TKeisanMain& R) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < R.NValues.Count(); ++i) {
        const TKeisanNValue& n = *R.NValues.GetItem(i);
        for (int32_t k = 0; k < n.Storeys.Count(); ++k) {
            const TKeisanNValueData& d = *n.Storeys.GetItem(k);
            std::string line = "column " + std::to_string(n.ColumnIndex) + " storey " + std::to_string(+d.Storey) +
                               ": X " + (d.DirX ? std::to_string(d.DirX->NValue) : "-") + " Y " +
                               (d.DirY ? std::to_string(d.DirY->NValue) : "-") + " B " + std::to_string(d.HoldEffectB) +
                               " L " + std::to_string(d.HoldDownForceL) + " below";
            for (int32_t t = 0; t < d.LowerTargets.Count(); ++t)
                line += " " + std::to_string(d.LowerTargets.Items()[t]) + "×" + std::to_string(d.LowerRatios.Items()[t]);
            out.push_back(line);
        }
    }
    return out;
}

// The sample on its route (壁量計算), its 計算環境 set to count the 準耐力壁
// and 腰壁 in the N values, calculated and saved. Reopened in a program just
// started, 仕口[全自動] places the hardware and re-checks the N values: with
// the project's settings, so every figure is the calculation's.
TEST_F(WindowDayCalculation, AutomaticJointsReCheckWithTheReopenedProjectsSettings) {
    std::vector<std::string> calculated;
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TDay day(window);
        ASSERT_TRUE(OpenSample(day));
        day.Run("計算環境", {QStringLiteral("設定"), QStringLiteral("計算環境")}, {Form("KF006", [](QWidget* w) {
                    Tick(w, "chkKeisan_Enable");
                    Tick(w, "chkNValueZatuWall");
                    TypeDigits(w, "edtNValueDist", "3000");
                    Press(w, "Btnok");
                })});
        day.Run("構造計算[計算] 壁量計算", {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")},
                {Box(QStringLiteral("柱頭柱脚金物を自動配置しますか"), QStringLiteral("いいえ"))});
        ASSERT_NE(window.Core().Results().Calculated, 0);
        calculated = NValueFigures(window.Core().Results());
        ASSERT_FALSE(calculated.empty());
        day.Run("上書保存", {QStringLiteral("ファイル"), QStringLiteral("上書保存")},
                {Box(QStringLiteral("データを保存しますか"), QStringLiteral("はい"))});
    }
    // A program just started: no results and its calculation settings as
    // they start.
    TestResults().Clear();
    CalcKeisanEnv().Assign(TKeisanEnv());
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    ASSERT_NE(window.Core().Results().Calculated, 0);
    day.Run("仕口[全自動]", {QStringLiteral("自動配置"), QStringLiteral("仕口[全自動]")},
            {Box(QStringLiteral("仕口・金物を配置しました"), QStringLiteral("OK"))});
    EXPECT_EQ(NValueFigures(window.Core().Results()), calculated);
}

// The shipped sample, 建物情報 set to the allowable-stress route (住宅の
// 居室: floor live load 1,800 N/m², beam live load 1,300), 構造計算[計算].
// Its 45 × 45 joist on x = 3,640 is drawn in two, either side of the 1F
// column at (3,640, 2,730) whose head is flush with the joists' tops: from
// the 27 ledger's face (y = 79.5) to the column's face (2,677.5), and from
// 2,782.5 to 5,380.5. Each half butts the column's side, so it rests on
// the column. By hand, for one half (its neighbours 455 away, as for the
// joists on the ledgers): a span of 2,598 mm; over it the strip 455 wide,
// 455 × 2,598 = 1,182,090 mm², half to each end, 591,045 mm²; past its end
// to the column's centre 455 × 52.5 = 23,887.5 mm², at its end; of its span
// the part nearer the beam's face than the joist (y' from 27 to |dx|, |dx|
// 27 .. 227.5), 200.5² = 40,200.25 mm² with the moment 200.5³ / 3 =
// 2,686,716.7 mm³ about the ledger end, takes 2,686,716.7 / 2,598 =
// 1,034.14 mm² off the column end: 590,010.86 mm². The column takes that
// from each half, and at most the part past the joist's end as well (what
// of it lies nearer the column than the joist's end, or under the column,
// stays off the joist): 590,010.86 .. 613,898.36 mm², 1,062.0 .. 1,105.0 N
// of floor live load and 767.0 .. 798.1 N of beam live load from each (the
// calculation cuts the floor in cells: within 0.5 %).
TEST_F(WindowDayCalculation, TheSamplesSplitJoistRestsOnTheColumnItButts) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    CalculateOnTheAllowableRoute(day);
    const TKeisanMain& r = window.Core().Results();
    ASSERT_NE(r.Calculated, 0);
    const BuildingModel& m = Model();
    int32_t column = 0;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        if (c.FloorLo == 1 && std::fabs(c.Pos.X - 364000) < 1 && std::fabs(c.Pos.Y - 273000) < 1)
            column = OfsAddress(kBaseColumn, i);
    }
    ASSERT_NE(column, 0);
    constexpr uint8_t cIn = 1, cOut = 2;
    const int32_t at = r.SectionChecks.IndexOfId(column);
    ASSERT_GE(at, 0);
    const TDSantei& post = *r.SectionChecks.GetItem(at);
    int halves = 0;
    for (int32_t j = 1; j <= m.Joists.Count(); ++j) {
        const TJoistRec rec = m.Joists[j];
        const TPoint2D a = rec.Line.P1, b = rec.Line.P2;  // copies: the record is packed
        if (std::fabs(a.X - 364000) > 1 || std::fabs(b.X - 364000) > 1) continue;
        const double y0 = std::min(a.Y, b.Y) / 100, y1 = std::max(a.Y, b.Y) / 100;
        const bool south = std::fabs(y0 - 79.5) < 0.01 && std::fabs(y1 - 2677.5) < 0.01;
        const bool north = std::fabs(y0 - 2782.5) < 0.01 && std::fabs(y1 - 5380.5) < 0.01;
        ASSERT_TRUE(south || north) << "joist " << j << " from " << y0 << " to " << y1;
        ++halves;
        const int32_t id = OfsAddress(kBaseJoist, j);
        const TDSantei& joist = *r.SectionChecks.GetItem(r.SectionChecks.IndexOfId(id));
        const int32_t on = joist.Connects.IndexOfId(column);
        ASSERT_GE(on, 0) << "joist " << j;
        const TDSanteiConnect& c = *joist.Connects.GetItem(on);
        EXPECT_EQ(c.LoadDirection, cOut) << "joist " << j;
        const int32_t back = post.Connects.IndexOfId(id);
        ASSERT_GE(back, 0) << "joist " << j;
        EXPECT_EQ(post.Connects.GetItem(back)->LoadDirection, cIn) << "joist " << j;
        ASSERT_GE(c.SupportIndex, 0) << "joist " << j;
        const TDSanteiSPos& s = *joist.Supports.GetItem(c.SupportIndex);
        EXPECT_GE(s.FloorLiveLoadP, 1062.0 * 0.995) << "joist " << j;
        EXPECT_LE(s.FloorLiveLoadP, 1105.0 * 1.005) << "joist " << j;
        EXPECT_GE(s.BeamLiveLoadP, 767.0 * 0.995) << "joist " << j;
        EXPECT_LE(s.BeamLiveLoadP, 798.1 * 1.005) << "joist " << j;
    }
    EXPECT_EQ(halves, 2);
    // The column hands it on at its foot, with what else it carries.
    double floorLive = 0;
    for (int32_t s = 0; s < post.Supports.Count(); ++s) floorLive += post.Supports.GetItem(s)->FloorLiveLoadP;
    EXPECT_GE(floorLive, 2 * 1062.0 * 0.995);
}

// The calculation's settings and masters beside the results: neither goes
// back with an undo step, so results made with others than those now read
// are stale whatever flags a step gives back, and current again once the
// same inputs are back.
class WindowDayResultsEdition : public WindowDay {
protected:
    // 元に戻す or やり直し as the designer clicks it.
    static void Click(TDay& Day, QAbstractButton* B, const char* Step) {
        ASSERT_TRUE(B && B->isEnabled()) << Step;
        Day.Play(Step, [B] { B->click(); }, {});
    }
    // Whether the results are current: 壁量計算書出力 offered, the check list
    // not asking for the calculation.
    static bool Current(TDay& Day, TPF900& Window) {
        Window.Project().RefreshCommandStates();
        QAction* report = Day.Action({QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
        const TKeisanMain& r = Window.Core().Results();
        const bool current = ResultsStanding(r, Window.Core().Building()) == TResultsStanding::Current;
        EXPECT_EQ(report && report->isEnabled(), current);
        EXPECT_EQ(ResultsStale(r), !current);
        EXPECT_NE(r.Calculated, 0);
        return current;
    }
    static void Calculate(TDay& Day) {
        ASSERT_TRUE(Day.Run("構造計算[計算]", {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")},
                            {Box(QStringLiteral("柱頭柱脚金物を自動配置しますか"), QStringLiteral("いいえ"))}));
    }
    static void Save(TDay& Day) {
        ASSERT_TRUE(Day.Run("上書保存", {QStringLiteral("ファイル"), QStringLiteral("上書保存")},
                            {Box(QStringLiteral("データを保存しますか"), QStringLiteral("はい"))}));
    }
    // Back past the run and forward again, twice: the shipped results'
    // flags, then the run's own, which say current.
    static void UndoPastTheRunAndRedo(TDay& Day, TPF900& Window) {
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NO_FATAL_FAILURE(Click(Day, Window.btnUndo, "元に戻す"));
            EXPECT_FALSE(Current(Day, Window));
            ASSERT_NO_FATAL_FAILURE(Click(Day, Window.btnRedo, "やり直し"));
            EXPECT_FALSE(Current(Day, Window));
            EXPECT_EQ(Window.Core().Results().NeedsRecalc, 0);
        }
    }
    // After a run: an input changed makes the results stale, not marked, and
    // so through 元に戻す and やり直し past the run; put back, current, and
    // so through an undo and redo; changed again, 上書保存 and 開く, stale;
    // put back after the open, current.
    static void ChangedAndPutBack(TDay& Day, TPF900& Window, const std::function<bool()>& Change,
                                  const std::function<bool()>& Back) {
        ASSERT_TRUE(Change());
        EXPECT_FALSE(Current(Day, Window));
        EXPECT_EQ(Window.Core().Results().NeedsRecalc, 0);
        ASSERT_NO_FATAL_FAILURE(UndoPastTheRunAndRedo(Day, Window));
        ASSERT_TRUE(Back());
        EXPECT_TRUE(Current(Day, Window));
        ASSERT_NO_FATAL_FAILURE(Click(Day, Window.btnUndo, "元に戻す"));
        ASSERT_NO_FATAL_FAILURE(Click(Day, Window.btnRedo, "やり直し"));
        EXPECT_TRUE(Current(Day, Window));

        ASSERT_TRUE(Change());
        EXPECT_FALSE(Current(Day, Window));
        ASSERT_NO_FATAL_FAILURE(Save(Day));
        ASSERT_TRUE(OpenSample(Day));
        EXPECT_FALSE(Current(Day, Window));
        ASSERT_TRUE(Back());
        EXPECT_TRUE(Current(Day, Window));
    }

    // Page 24's row of the 1F Y existing wall quantity (table 4.5) with the
    // shipped 3 decimals and with 1: six walls of 2.730 m at 0.900 + 2.500 =
    // 3.400 (page 23): 6 x 2.730 x 3.400 = 55.692 m, 55.7 to 1 decimal.
    static constexpr const char* kShipped = "Y 55.692 4.246 OK 15.853 3.513 OK";
    static constexpr const char* kOneDecimal = "Y 55.7 4.246 OK 15.853 3.513 OK";
    // 計算環境's 単位設定　壁量のチェック row 存在壁量 typed as Digits
    // decimals and OK.
    static bool ExistingWallDecimals(TDay& Day, const std::string& Digits) {
        return Day.Run("計算環境 存在壁量 " + Digits, {QStringLiteral("設定"), QStringLiteral("計算環境")},
                       {Form("KF006", [Digits](QWidget* w) {
                           // 内容を理解した上で変更する: the page's OK waits for it.
                           Tick(w, "chkKeisan_Enable");
                           auto* grid = w->findChild<QTableWidget*>(QStringLiteral("AdvHekSta_Hekiryou"));
                           ASSERT_NE(grid, nullptr);
                           ShowItsPage(grid);
                           int row = -1;
                           for (int r = 0; r < grid->rowCount(); ++r)
                               if (grid->item(r, 1) && grid->item(r, 1)->text() == QStringLiteral("存在壁量")) row = r;
                           ASSERT_GT(row, 0);
                           grid->setFocus();
                           grid->setCurrentCell(row, 3);
                           grid->editItem(grid->item(row, 3));
                           auto* edit = grid->viewport()->findChild<QLineEdit*>();
                           ASSERT_NE(edit, nullptr);
                           edit->selectAll();
                           for (const char d : Digits) {
                               const QString t(QLatin1Char{d});
                               QKeyEvent down(QEvent::KeyPress, Qt::Key_0 + (d - '0'), Qt::NoModifier, t);
                               QApplication::sendEvent(edit, &down);
                           }
                           QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                           QApplication::sendEvent(edit, &enter);
                           QApplication::processEvents();
                           EXPECT_EQ(grid->item(row, 3)->text(), QString::fromStdString(Digits));
                           Press(w, "Btnok");
                       })});
    }
    // 壁量計算書出力: whether the window made the pages, and their text when
    // asked for (through its PDF button).
    struct TReport {
        bool Made = false;
        std::string Text;
    };
    static TReport MakeReport(TDay& Day, bool WithText) {
        static int pdfs = 0;
        TReport r;
        std::vector<TAnswer> answers;
        const std::string pdf = gTmpPath + "report-edition-" + std::to_string(++pdfs) + ".pdf";
        if (WithText)
            answers = {Form("FKOZ10", [](QWidget* w) { Press(w, "btnPDF"); }), SaveAs(QStringLiteral("PDF出力"), pdf)};
        answers.push_back(Form("FKOZ10", [&r](QWidget* w) {
            r.Made = dynamic_cast<TFKOZ10*>(w)->Regenerated() != 0;
            qobject_cast<QDialog*>(w)->reject();
        }));
        EXPECT_TRUE(Day.Run("壁量計算書出力", {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")},
                            std::move(answers)));
        if (WithText) r.Text = house_figures::ReportText(PathToUtf8(pdf));
        return r;
    }
    static bool Has(const TReport& R, const std::string& Line) {
        return R.Text.find(PathToUtf8(Line) + "\n") != std::string::npos;
    }
    // The report in the folders is that of the results and of the settings
    // as 計算環境 holds them now. A folder packed when the report window
    // closed is unpacked first, as the window does.
    static bool ReportOfTheseSettingsNow(TPF900& Window) {
        TKeisanEnv env;
        env.LoadFromIni(gMastDir, gDataDir, gEstablishmentDir);
        if (!DirectoryExists(ReportFolderOf(2, 0)) && FileExists(ReportArchiveOf(gDataDir, ReportNameOf(2, 0)))) {
            EXPECT_TRUE(ArchiveReportFolder(true, gDataDir, ReportNameOf(2, 0)));
        }
        return ReportOfTheseSettings(Window.Core().Results(), env, ReportPagesStamp(2));
    }
};

// 構造計算[計算] on the sample, then 計算環境 unlocked and its
// N値計算の最寄距離 typed as 2,500 mm and OK: the results were made with the
// sample's distance, so 壁量計算書出力 is greyed and the check list asks for
// the calculation again, after 元に戻す past the run and after やり直し to
// the run's own flags too. The sample's distance typed back: the run's
// inputs again, current without a run. 2,500 typed again, 上書保存 and 開く:
// stale, with no word of another plan; the sample's back: current.
TEST_F(WindowDayResultsEdition, ResultsMadeWithOtherCalcSettingsStayStaleThroughUndoAndRedo) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    std::string was;
    const auto type = [&day, &was](const std::string& Mm) {
        return day.Run("計算環境 " + Mm, {QStringLiteral("設定"), QStringLiteral("計算環境")},
                       {Form("KF006", [Mm, &was](QWidget* w) {
                           Tick(w, "chkKeisan_Enable");
                           if (auto* e = w->findChild<QLineEdit*>(QStringLiteral("edtNValueDist")); e && was.empty())
                               was = e->text().toStdString();
                           TypeDigits(w, "edtNValueDist", Mm.empty() ? was : Mm);
                           Press(w, "Btnok");
                       })});
    };
    ASSERT_NO_FATAL_FAILURE(Calculate(day));
    EXPECT_TRUE(Current(day, window));
    ASSERT_NO_FATAL_FAILURE(ChangedAndPutBack(
        day, window,
        [&] {
            const bool typed = type("2500");
            EXPECT_NE(was, "2500");
            EXPECT_TRUE(!was.empty() && std::all_of(was.begin(), was.end(), [](char c) { return c >= '0' && c <= '9'; }))
                << was;
            return typed;
        },
        [&] { return type(""); }));
}

// The same for a master value the calculation reads: the masters saved
// once as they are, 構造計算[計算] (saved again as they are: still current),
// then マスター → 計算マスター, 壁面材倍率, the first row's 釘配列の低減係数
// changed and 保存, and put back and saved, as above.
TEST_F(WindowDayResultsEdition, ResultsMadeWithAnotherMasterValueStayStaleThroughUndoAndRedo) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    QString was;
    enum TEdit { Unchanged, Changed, Back };
    const auto edit = [&day, &was](TEdit How) {
        return day.Run(How == Unchanged ? "計算マスター 保存" : How == Back ? "計算マスター 戻す" : "計算マスター 変更",
                       {QStringLiteral("マスター"), QStringLiteral("計算マスター")},
                       {Of<TMF000>("TMF000", [How, &was](QWidget* w) {
                           auto* dlg = dynamic_cast<TMF000*>(w);
                           if (How == Unchanged) return dlg->btnOK->click();
                           QAction* page = nullptr;
                           for (QAction* a : dlg->mnuMain->actions()) {
                               if (a->text() == QStringLiteral("壁面材倍率")) page = a;
                               if (a->menu())
                                   for (QAction* b : a->menu()->actions())
                                       if (b->text() == QStringLiteral("壁面材倍率")) page = b;
                           }
                           ASSERT_NE(page, nullptr);
                           page->trigger();
                           QApplication::processEvents();
                           ASSERT_GT(dlg->lstGeneral->topLevelItemCount(), 0);
                           dlg->lstGeneral->setCurrentItem(dlg->lstGeneral->topLevelItem(0));
                           dlg->lstGeneral->topLevelItem(0)->setSelected(true);
                           dlg->ShowSelected();
                           auto* kei = dlg->findChild<QLineEdit*>(QStringLiteral("edtBaiWall_Kei"));
                           ASSERT_NE(kei, nullptr);
                           if (How == Changed) was = kei->text();
                           kei->setText(How == Back ? was
                                                    : (was == QStringLiteral("0.4") ? QStringLiteral("0.3") : QStringLiteral("0.4")));
                           dlg->btnChg->click();
                           QApplication::processEvents();
                           dlg->btnOK->click();
                       })});
    };
    // The masters as the editor saves them (its save fills what the shipped
    // files leave out): what the run reads.
    ASSERT_TRUE(edit(Unchanged));
    ASSERT_NO_FATAL_FAILURE(Calculate(day));
    EXPECT_TRUE(Current(day, window));
    ASSERT_TRUE(edit(Unchanged));
    EXPECT_TRUE(Current(day, window));
    ASSERT_NO_FATAL_FAILURE(ChangedAndPutBack(
        day, window,
        [&] {
            const bool changed = edit(Changed);
            EXPECT_FALSE(was.isEmpty());
            return changed;
        },
        [&] { return edit(Back); }));
}

// 建物情報 after 構造計算[計算]: another 基準風速Vo chosen on its calculation
// page and OK. 確定 writes the building information and the settings the
// calculation reads and takes the results away with the old ones; the
// project is saved so, so there is nothing to undo, and 開く finds no
// results. A run makes them current; its 元に戻す gives back none, its
// やり直し the run's.
TEST_F(WindowDayResultsEdition, NoResultsOfTheBuildingInformationBeforeComeBack) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    ASSERT_NO_FATAL_FAILURE(Calculate(day));
    EXPECT_TRUE(Current(day, window));
    const uint64_t edition = NotedCalcInputs();
    ASSERT_TRUE(day.Run("建物情報", {QStringLiteral("設定"), QStringLiteral("建物情報")},
                        {Box(QStringLiteral("保存しますか"), QStringLiteral("はい")),
                         Form("PF105", [](QWidget* w) {
                             auto* d = dynamic_cast<TPF105*>(w);
                             QComboBox* wind = d->cmbKeisan_FuuVo;
                             ASSERT_GT(wind->count(), 1);
                             const int other = (wind->currentIndex() + 1) % wind->count();
                             wind->setCurrentIndex(other);
                             emit wind->activated(other);
                             d->btnOk->click();
                         })}));
    // The settings the calculation reads are another edition.
    EXPECT_NE(NotedCalcInputs(), edition);
    const auto none = [&day, &window] {
        window.Project().RefreshCommandStates();
        QAction* report = day.Action({QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
        EXPECT_FALSE(report && report->isEnabled());
        return ResultsStanding(window.Core().Results(), window.Core().Building()) == TResultsStanding::None;
    };
    EXPECT_TRUE(none());
    EXPECT_FALSE(window.btnUndo->isEnabled());
    ASSERT_TRUE(OpenSample(day));
    EXPECT_TRUE(none());
    ASSERT_NO_FATAL_FAILURE(Calculate(day));
    EXPECT_TRUE(Current(day, window));
    ASSERT_NO_FATAL_FAILURE(Click(day, window.btnUndo, "元に戻す"));
    EXPECT_TRUE(none());
    ASSERT_NO_FATAL_FAILURE(Click(day, window.btnRedo, "やり直し"));
    EXPECT_TRUE(Current(day, window));
}

// The report's pages live in the project's report folders and are made with
// the report settings of 計算環境; neither goes back with an undo step. The
// sample calculated and its 壁量計算書 made: page 24's table 4.5 prints the
// 1F Y existing wall quantity with the shipped 3 decimals, six walls of
// 2.730 m at 0.900 + 2.500 = 3.400 (page 23): 6 x 2.730 x 3.400 = 55.692 m.
// 計算環境's 単位設定　壁量のチェック row 存在壁量 (of 地震力・風圧力に対する
// 検定) typed as 1 decimal and OK: a report setting alone, so the results
// stay current, and the report's pages are no longer the report of these
// settings, through 元に戻す and やり直し past the report, twice. 3 typed
// back: the pages made before are the report again, opened without being
// made. 1 again: made again, printing 55.692 to 1 decimal, 55.7; opened
// again, kept; 上書保存 and 開く, kept (the file holds the settings the
// report was made with). There, a report with 3 and one with 1: 元に戻す
// gives back the mark of the 3 decimals' pages, which the folders no longer
// hold: gone, so 3 typed back makes the report again (55.692), never the
// pages of 1 decimal; やり直し and 1: the pages made last, kept.
TEST_F(WindowDayResultsEdition, AReportMadeWithOtherReportSettingsIsMadeAgain) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    const std::string shipped = kShipped, oneDecimal = kOneDecimal;
    const auto decimals = [&day](const std::string& Digits) { return ExistingWallDecimals(day, Digits); };
    const auto report = [&day](bool WithText) { return MakeReport(day, WithText); };
    const auto has = &Has;
    const auto ofTheseSettings = [&window] { return ReportOfTheseSettingsNow(window); };

    ASSERT_NO_FATAL_FAILURE(Calculate(day));
    TReport r = report(true);
    EXPECT_TRUE(r.Made);
    EXPECT_TRUE(has(r, shipped)) << r.Text;
    EXPECT_FALSE(report(false).Made);
    EXPECT_TRUE(ofTheseSettings());

    ASSERT_TRUE(decimals("1"));
    EXPECT_TRUE(Current(day, window)) << "a report setting leaves the results current";
    EXPECT_FALSE(ofTheseSettings());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(Click(day, window.btnUndo, "元に戻す"));
        EXPECT_FALSE(ofTheseSettings());
        ASSERT_NO_FATAL_FAILURE(Click(day, window.btnRedo, "やり直し"));
        EXPECT_EQ(window.Core().Results().ReportCurrent, 1);
        EXPECT_FALSE(ofTheseSettings()) << "the mark came back with the pages of 3 decimals";
        EXPECT_TRUE(Current(day, window));
    }
    ASSERT_TRUE(decimals("3"));
    EXPECT_TRUE(ofTheseSettings());
    EXPECT_FALSE(report(false).Made) << "the pages of these settings are kept";

    ASSERT_TRUE(decimals("1"));
    r = report(true);
    EXPECT_TRUE(r.Made);
    EXPECT_TRUE(has(r, oneDecimal)) << r.Text;
    EXPECT_FALSE(has(r, shipped));
    EXPECT_FALSE(report(false).Made);
    ASSERT_NO_FATAL_FAILURE(Save(day));
    ASSERT_TRUE(OpenSample(day));
    EXPECT_TRUE(ofTheseSettings());
    EXPECT_FALSE(report(false).Made) << "the saved mark keeps the settings it was set with";
    // The pages made again with 3 and then with 1 decimal: 元に戻す gives
    // back the mark of the pages of 3 decimals, which the folders no longer
    // hold, so with 3 typed back the report is made again, not the pages of
    // 1 decimal shown; やり直し, the mark of those, and 1 again: kept.
    ASSERT_TRUE(decimals("3"));
    EXPECT_TRUE(report(false).Made);
    ASSERT_TRUE(decimals("1"));
    EXPECT_TRUE(report(false).Made);
    ASSERT_NO_FATAL_FAILURE(Click(day, window.btnUndo, "元に戻す"));
    EXPECT_EQ(window.Core().Results().ReportCurrent, 0);
    ASSERT_TRUE(decimals("3"));
    EXPECT_FALSE(ofTheseSettings());
    ASSERT_NO_FATAL_FAILURE(Click(day, window.btnRedo, "やり直し"));
    ASSERT_TRUE(decimals("1"));
    EXPECT_TRUE(ofTheseSettings()) << "the mark of the pages made last";
    EXPECT_FALSE(report(false).Made);
    ASSERT_NO_FATAL_FAILURE(Click(day, window.btnUndo, "元に戻す"));
    ASSERT_TRUE(decimals("3"));
    r = report(true);
    EXPECT_TRUE(r.Made);
    EXPECT_TRUE(has(r, shipped)) << r.Text;
    EXPECT_FALSE(has(r, oneDecimal));
    window.Core().SetModified(false);
}

// The report's pages are packed into the project folder when the report
// window closes, while the results reach Keisan.dat only with 上書保存. The
// sample calculated, its 壁量計算書 made (55.692) and 上書保存; 存在壁量 at 1
// decimal and the report made again (55.7); 3 put back and the project left
// unsaved (いいえ): opened again, the report prints 55.692. The same with the
// program stopped instead, the pages of 1 decimal left in the folder: the
// saved results are those of the 3 decimals' pages, so the report is made
// again and prints 55.692. Then 1 again, the report made (55.7) and 上書保存:
// opened again, the 55.7 pages are the report while the settings say 1
// decimal, and made again (55.692) once they say 3.
TEST_F(WindowDayResultsEdition, PagesMadeAfterTheSaveAreNotTheReportOfTheResultsOpenedAgain) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TDay day(window);
    ASSERT_TRUE(OpenSample(day));
    ASSERT_NO_FATAL_FAILURE(Calculate(day));
    TReport r = MakeReport(day, true);
    EXPECT_TRUE(r.Made);
    EXPECT_TRUE(Has(r, kShipped)) << r.Text;
    ASSERT_NO_FATAL_FAILURE(Save(day));

    ASSERT_TRUE(ExistingWallDecimals(day, "1"));
    r = MakeReport(day, true);
    EXPECT_TRUE(r.Made);
    EXPECT_TRUE(Has(r, kOneDecimal)) << r.Text;
    ASSERT_TRUE(ExistingWallDecimals(day, "3"));
    EXPECT_FALSE(ReportOfTheseSettingsNow(window)) << "the mark is of the pages of 1 decimal";
    ASSERT_TRUE(window.Core().Modified());
    // Left unsaved: the discard gives back the project folder as saved, the
    // archive of the saved report's pages with it.
    ASSERT_TRUE(OpenSample(day, {}, {Box(QStringLiteral("保存しますか"), QStringLiteral("いいえ")),
                                     Box(QStringLiteral("現在編集中のデータが破棄されます"), QStringLiteral("はい"))}));
    EXPECT_TRUE(Current(day, window));
    r = MakeReport(day, true);
    EXPECT_TRUE(Has(r, kShipped)) << r.Text;
    EXPECT_FALSE(Has(r, kOneDecimal));

    // The program stopped after a report made since the save: nothing asks
    // and nothing is discarded, so the folder keeps the pages of 1 decimal
    // beside the saved results (the modified mark dropped stands in for the
    // stop). Opened again, the report is made again.
    ASSERT_TRUE(ExistingWallDecimals(day, "1"));
    r = MakeReport(day, true);
    EXPECT_TRUE(r.Made);
    EXPECT_TRUE(Has(r, kOneDecimal)) << r.Text;
    ASSERT_TRUE(ExistingWallDecimals(day, "3"));
    window.Core().SetModified(false);
    ASSERT_TRUE(OpenSample(day));
    EXPECT_TRUE(Current(day, window));
    EXPECT_FALSE(ReportOfTheseSettingsNow(window)) << "the folders hold the pages made after the save";
    r = MakeReport(day, true);
    EXPECT_TRUE(r.Made);
    EXPECT_TRUE(Has(r, kShipped)) << r.Text;
    EXPECT_FALSE(Has(r, kOneDecimal));
    EXPECT_TRUE(ReportOfTheseSettingsNow(window));
    EXPECT_FALSE(MakeReport(day, false).Made) << "the pages just made are kept";

    ASSERT_TRUE(ExistingWallDecimals(day, "1"));
    r = MakeReport(day, true);
    EXPECT_TRUE(r.Made);
    EXPECT_TRUE(Has(r, kOneDecimal)) << r.Text;
    ASSERT_NO_FATAL_FAILURE(Save(day));
    ASSERT_TRUE(OpenSample(day));
    EXPECT_TRUE(ReportOfTheseSettingsNow(window));
    r = MakeReport(day, true);
    EXPECT_FALSE(r.Made) << "the saved results' pages";
    EXPECT_TRUE(Has(r, kOneDecimal)) << r.Text;
    ASSERT_TRUE(ExistingWallDecimals(day, "3"));
    EXPECT_FALSE(ReportOfTheseSettingsNow(window));
    r = MakeReport(day, true);
    EXPECT_TRUE(r.Made);
    EXPECT_TRUE(Has(r, kShipped)) << r.Text;
    window.Core().SetModified(false);
}

}  // namespace window_day_test
