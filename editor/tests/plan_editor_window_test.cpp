// The main window offscreen: it starts on the empty plan with the shipped
// menu, the snap buttons in normal mode and the general status texts, and
// canvas input reaches the editor core.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QScreen>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <array>
#include <string>
#include <vector>


#include "calc/ui/keisan_env_dialog_window.h"
#include "core/paths/program_paths.h"
#include "editor/tests/test_program_folder.h"
#include "editor/view/member_locate.h"
#include "editor/commands/startup_folders.h"
#include "editor/commands/sub_menu_click.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/button_panel_widget.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/level_heights.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "editor/view/drawing_pattern_sets.h"
#include "roof/panel/roof_option_panel.h"
#include "platform/ui/qt_text.h"
#include "tests/support/screenshots.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/when_shown.h"
#include "tests/support/work_clock.h"

namespace {

class PlanEditorWindowTest : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    // A program folder of its own: the window writes the user environment.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(fProgram.Make({"Master/MainMenu.dat", "Image", "Help"})); }
    TTestProgramFolder fProgram;
};

// A pattern line with too few values in the plan's drawing environment: the
// window opens all the same and names the file, section and item.
TEST_F(PlanEditorWindowTest, ADamagedPatternFileIsReportedAndTheWindowOpens) {
    const std::string file = gMastDir + "/" + cPatternSetFiles[0];
    ASSERT_TRUE(CopyFile(std::string(NUPERAKU_SOURCE_DIR) + "/core/tests/fixtures/settings/drawing_env_short.ini",
                         file, false));
    ScriptedDialogs().Reset();
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    w.resize(1200, 800);
    w.show();
    QApplication::processEvents();
    bool named = false;
    for (const std::string& t : ScriptedDialogs().Texts())
        named |= t.find("項目が足りません") != std::string::npos && t.find("通り芯") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_GT(w.MainMenu.Items.Count(), 5);
}

TEST_F(PlanEditorWindowTest, StartsOnTheEmptyPlan) {
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    w.resize(1200, 800);
    w.show();
    QApplication::processEvents();

    EXPECT_GT(w.MainMenu.Items.Count(), 5);
    EXPECT_GT(w.menuBar()->actions().size(), 5);
    EXPECT_EQ(FromQString(w.sbrMsg[0]->text()), "処理未選択");
    // Showing the window never reports the offset boxes it has not filled yet.
    EXPECT_TRUE(w.sbrPos[0]->text().isEmpty()) << w.sbrPos[0]->text().toStdString();
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(w.btnSnap[i]->icon().isNull()) << i;
    EXPECT_TRUE(w.btnSnap[0]->isChecked());
    EXPECT_FALSE(w.btnSnap[3]->isEnabled());
    EXPECT_EQ(w.DirectCommandButtons.size(), 5u);

    w.Core().CanvasEvent(ceMove, 0, 10, 10);
    EXPECT_EQ(FromQString(w.sbrMsg[1]->text()), "処理を選択してください");

    // A command whose handler family has not landed says so and changes nothing.
    TMenuItem roof;
    roof.Tag = cOpMune_Inp;
    w.Core().PostMenuCommand(&roof);
    QApplication::processEvents();
    EXPECT_EQ(ScriptedDialogs().LastText(), TPlanEditorCore::cNotAvailableMessage);
    EXPECT_EQ(w.Core().CurrentOperation(), cOpNone);

    // The button panel: a group opens its level, a command posts its click.
    auto clickCaption = [&](const std::string& Caption) {
        TQBtnPanel& panel = w.btnPanel->Panel;
        for (int i = 0; i < panel.QBtnCount(); ++i) {
            TMenuItem* m = panel.GetButton(i).MenuItem;
            if (m && m->Caption == Caption) {
                panel.ClickButton(i);
                return true;
            }
        }
        return false;
    };
    // The help command opens the program's own help page with the desktop.
    std::vector<std::string> opened;
    SetDesktopOpenHandler([&](const std::string& Target, bool) {
        opened.push_back(Target);
        return true;
    });
    int before = ScriptedDialogs().Count();
    ASSERT_TRUE(clickCaption("ヘルプ"));
    ASSERT_TRUE(clickCaption("ヘルプ"));  // the help command itself, one level down
    QApplication::processEvents();
    SetDesktopOpenHandler({});
    EXPECT_EQ(ScriptedDialogs().Count(), before);
    EXPECT_EQ(opened, std::vector<std::string>{gHelpDir + "/KV_Help.html"});

    ScriptedDialogs().QueueAnswer(mrNo);  // the feedback question
    w.close();
    EXPECT_EQ(ScriptedDialogs().LastText(), "ご意見、ご要望をお寄せください");
}

// The calculation commands from the menu: the calculation is not there yet
// and says so; the calculation settings open TKF006. With NUPERAKU_SHOTS
// set the window and the dialog are saved there as pictures to look at.
TEST_F(PlanEditorWindowTest, TextAndFileQueriesReachTheDialogServiceWhileTheWindowLives) {
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    ScriptedDialogs().QueueText("南立面");
    ScriptedDialogs().QueueFileName("/data/plan.dxf");
    std::string name = "軸組立面図";
    EXPECT_TRUE(InputQuery("立面図入力", "立面図の名称を入力", name));
    EXPECT_EQ(name, "南立面");
    std::string file;
    EXPECT_TRUE(PromptForFileName(file, "DXFファイル|*.dxf", "開く", "/data"));
    EXPECT_EQ(file, "/data/plan.dxf");
}

TEST_F(PlanEditorWindowTest, CalculationCommandsFromTheMenu) {
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    w.resize(1400, 900);
    w.show();
    QApplication::processEvents();

    TMenuItem calc;
    calc.Tag = cOpKeisanGo;
    ScriptedDialogs().Reset();
    w.Core().PostMenuCommand(&calc);
    QApplication::processEvents();
    // No project settings: the run is refused (地震地域係数Z) and stops.
    EXPECT_EQ(ScriptedDialogs().LastText(), "計算を中止しました。");
    w.Core().SetModified(false);
    SaveShot(w, QStringLiteral("main_window.png"));

    std::string opened;
    bool ran = false;
    w.SubMenu().Dialogs.CalcSettings = [&](int32_t& Changes) {
        TKF006 dlg(&w, "ぬぺらく壁量");
        // Cancelled once it is open and the active window.
        const TWhenShown cancel([&](QWidget* W) {
            if (W != &dlg) return false;
            if (dynamic_cast<TKF006*>(QApplication::activeModalWidget())) opened = "TKF006";
            SaveShot(dlg, QStringLiteral("tkf006.png"));
            dlg.reject();
            return true;
        });
        TModalScope modal(w.Core());
        const bool ok = dlg.Execute(Changes) == mrOk;
        ran = true;
        return ok;
    };
    TMenuItem env;
    env.Tag = cOpKeisanEnv;
    w.Core().PostMenuCommand(&env);
    // The posted command runs from the event loop's next passes.
    for (int pass = 0; pass < 100 && !ran; ++pass) QApplication::processEvents();
    ASSERT_TRUE(ran) << "the calculation settings were not opened";
    EXPECT_EQ(opened, "TKF006");
    EXPECT_EQ(w.Core().CurrentOperation(), cOpNone);
    EXPECT_FALSE(w.Core().Modified());  // cancelled: nothing changed
    ScriptedDialogs().QueueAnswer(mrNo);  // the feedback question
    w.close();
}

// One refresh of the command states sets every entry and brings the menu
// bar up to date once; the greyed entries then say why on their status
// tips (no project: every project command). A state set by itself shows at
// once.
TEST_F(PlanEditorWindowTest, OneRefreshOfTheCommandStatesSyncsTheMenuBarOnce) {
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    QApplication::processEvents();
    auto greyedWithReason = [&] {
        int n = 0;
        for (QAction* a : w.menuBar()->findChildren<QAction*>())
            n += !a->isEnabled() && FromQString(a->statusTip()) == "物件が開かれていません。物件を開くと使えます。";
        return n;
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int before = w.MenuBarSyncs();
        w.Project().RefreshCommandStates();
        EXPECT_EQ(w.MenuBarSyncs() - before, 1);
        EXPECT_GT(greyedWithReason(), 10);
    }
    const int before = w.MenuBarSyncs();
    w.SetCommandState(1, cOpSaveAs, false);
    EXPECT_EQ(w.MenuBarSyncs() - before, 1);
}

TEST(StartupFolders, MakesMovesAndNamesTheFailingFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string root = FromQString(dir.path()) + "/";
    std::string kouzou = root + "KouzouKeisan", mast = root + "Master";
    ASSERT_TRUE(ForceDirectories(kouzou + "/Statement/old"));
    ASSERT_TRUE(ForceDirectories(mast));
    SaveFileBytes(mast + "/構造計算用設定.ini", "[A]\r\nB=1\r\n");

    PrepareCalculationFolders(kouzou, mast);
    for (const char* sub : {"Establishment", "Kyoyou_Statement", "Gaiyou_Statement", "Hekryo_Statement"})
        EXPECT_TRUE(DirectoryExists(kouzou + "/" + sub)) << sub;
    EXPECT_FALSE(DirectoryExists(kouzou + "/Statement"));
    EXPECT_TRUE(FileExists(kouzou + "/Establishment/構造計算用設定.ini"));
    EXPECT_FALSE(FileExists(mast + "/構造計算用設定.ini"));

    // A file where the folder should be: the message names the path.
    SaveFileBytes(root + "blocked", "x");
    try {
        PrepareCalculationFolders(root + "blocked/KouzouKeisan", mast);
        FAIL() << "no error";
    } catch (const EInOutError& E) {
        EXPECT_NE(E.Message().find(root + "blocked/KouzouKeisan"), std::string::npos);
    }
}

// Locating a point zooms the plan onto it and flashes a red cross on a
// timer: the window keeps running its event loop, and the third flash
// round leaves the plan as it was.
TEST_F(PlanEditorWindowTest, LocatedPointFlashesOnATimer) {
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    w.resize(1200, 800);
    w.show();
    QApplication::processEvents();
    const TPoint2D centre{300000, 200000};
    w.ShowLocation(PlanPointLocation(centre), false);
    auto redPixels = [&] {
        QImage img = w.pntBrd->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == QColor(255, 0, 0)) ++n;
        return n;
    };
    // The first round drew the cross and returned at once.
    EXPECT_GT(redPixels(), 100);
    // Each round shows the cross at least 400 ms and takes it off at least
    // 300 ms (a loaded machine makes them longer, never shorter): watched
    // at every pass of the loop, the cross goes three times. Only a run
    // that never ends is cut off, by the work the loop has done.
    int rounds = 0;
    bool shown = true;
    TWorkLimit limit(60);
    while (rounds < 3 && !limit.Spent()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        const bool now = redPixels() > 100;
        if (shown && !now) ++rounds;
        shown = now;
    }
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(redPixels(), 0);
}

// A two-storey project opened in the window: the floor list shows its own
// floors with １階 current, ▲ goes up to ２階 with the caption and the status
// bar following; 上書保存 reads the same in the menu bar, the button panel
// and its tool button before and after a paper change; closing the project
// without saving leaves the window open with no project.
TEST_F(PlanEditorWindowTest, ATwoStoreyProjectFloorsSaveStateAndClose) {
    TTestProjectFolder project;
    ASSERT_NO_FATAL_FAILURE(project.Make("二階建て"));
    {
        TCommandHandlerTable handlers;
        TPF900 w(handlers);
        w.resize(1400, 900);
        w.show();
        QApplication::processEvents();

        ASSERT_EQ(w.cmbLayer->count(), 3);
        const char* floors[] = {"Ｒ階", "２階", "１階"};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(FromQString(w.cmbLayer->itemText(i)), floors[i]) << i;
        EXPECT_EQ(w.cmbLayer->currentIndex(), 2);
        // The roof option panel exists from the first project load and takes
        // the roof defaults again whenever the project's defaults reload.
        ASSERT_NE(w.RoofPanel(), nullptr);
        EXPECT_EQ(w.RoofPanel()->Page(4)["edtRosuInp1Ut"].Text, "89");
        {
            TStringList ini;
            ini.Add("[屋根環境]");
            ini.Add("屋根厚 上端=95");
            ini.SaveToFile(gDataDir + "/環境.ini");
        }
        w.PanelProjectDefaults();
        EXPECT_EQ(w.RoofPanel()->Page(4)["edtRosuInp1Ut"].Text, "95");
        if (!ShotsFolder().isEmpty()) {
            TTF301& roof = *w.RoofPanel();
            roof.ShowPage(4, nullptr, 1);
            const QPoint at = w.mapToGlobal(QPoint(w.width() / 2, w.height() / 2));
            auto* win = w.findChild<QDialog*>(QStringLiteral("TF301"));
            win->show();
            roof.PlacePanel(at.x(), at.y(), 0);
            for (int i = 0; i < 20; ++i) QApplication::processEvents();
            SaveShot(QApplication::primaryScreen()->grabWindow(0), QStringLiteral("roof_panel_screen.png"));
            win->hide();
        }
        EXPECT_TRUE(w.cmbLayer->isEnabled());
        EXPECT_TRUE(w.btnFlrUp->isEnabled());
        EXPECT_FALSE(w.btnFlrDn->isEnabled());
        EXPECT_EQ(FromQString(w.sbrPos[0]->text()), " 1階 ±0");
        const std::string caption = FromQString(w.windowTitle());
        EXPECT_NE(caption.find(" - 二階建て("), std::string::npos) << caption;
        EXPECT_TRUE(caption.ends_with(" <１階>")) << caption;

        w.btnFlrUp->click();
        QApplication::processEvents();
        EXPECT_EQ(w.cmbLayer->currentIndex(), 1);
        EXPECT_EQ(w.Core().CurrentFloor(), 2);
        EXPECT_EQ(FromQString(w.sbrPos[0]->text()), " 2階 ±0");
        EXPECT_TRUE(FromQString(w.windowTitle()).ends_with(" <２階>"));
        EXPECT_TRUE(w.btnFlrDn->isEnabled());

        // The three faces of 上書保存.
        TMenuItem* file = w.MainMenu.Items.Items(0);
        ASSERT_EQ(file->Caption, "ファイル");
        w.btnPanel->Panel.ShowLevel(file);
        QApplication::processEvents();
        auto faces = [&] {
            std::array<int, 3> state{-1, -1, -1};
            for (QAction* a : w.menuBar()->findChildren<QAction*>())
                if (FromQString(a->text()) == "上書保存") state[0] = a->isEnabled();
            TQBtnPanel& panel = w.btnPanel->Panel;
            for (int i = 0; i < panel.QBtnCount(); ++i)
                if (panel.GetButton(i).MenuItem && panel.GetButton(i).MenuItem->Tag == cOpOverWrite)
                    state[1] = w.btnPanel->ButtonWidget(i)->isEnabled();
            for (QToolButton* b : w.DirectCommandButtons)
                if (FromQString(b->toolTip()) == "上書保存") state[2] = b->isEnabled();
            return state;
        };
        EXPECT_EQ(faces(), (std::array<int, 3>{0, 0, 0}));
        w.cmbPaper->setCurrentIndex(8);  // A4横: stored in the project
        QApplication::processEvents();
        EXPECT_TRUE(w.Core().Modified());
        EXPECT_EQ(faces(), (std::array<int, 3>{1, 1, 1}));
        // The scale box is what the command services answer as the scale.
        const int at20 = w.cmbCutSize->findText(QStringLiteral("20"));
        ASSERT_GE(at20, 0);
        w.cmbCutSize->setCurrentIndex(at20);
        QApplication::processEvents();
        EXPECT_EQ(w.Core().ScaleDenominator(), 2000);

        ScriptedDialogs().QueueAnswer(mrYes);  // 終了確認: discard the change
        TMenuItem close;
        close.Tag = cOpCancelEnd;
        w.Core().PostMenuCommand(&close);
        QApplication::processEvents();
        EXPECT_EQ(ScriptedDialogs().LastText(), "データが変更されていますが、変更を破棄しますか");
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(gDataDir.empty());
        EXPECT_FALSE(w.Core().Modified());
        EXPECT_FALSE(w.cmbLayer->isEnabled());
        EXPECT_FALSE(w.btnFlrUp->isEnabled());
        EXPECT_EQ(FromQString(w.windowTitle()).find(" - "), std::string::npos);
        // Closing went back to the menu's first level.
        w.btnPanel->Panel.ShowLevel(file);
        EXPECT_EQ(faces(), (std::array<int, 3>{0, 0, 0}));
        // The drawing-frame entries write into the open project's settings:
        // with none open they are greyed, whatever the last project had.
        for (const char* caption : {"平面DXF削除", "立面DXF読込", "立面DXF削除"})
            for (QAction* a : w.menuBar()->findChildren<QAction*>())
                if (FromQString(a->text()) == caption) {
                    EXPECT_FALSE(a->isEnabled()) << caption;
                }
        EXPECT_TRUE(DirectoryExists(gDataPath + "二階建て"));
    }
}

TEST(StartupFolders, VersionText) {
    EXPECT_EQ(VersionTextOf("1.2.3.4"), "1.2.3 XRB");
    EXPECT_EQ(VersionTextOf("2.0"), "2.0 XRB");
    EXPECT_EQ(VersionTextOf(""), "");
}

}  // namespace

namespace {

TEST_F(PlanEditorWindowTest, DebugPanelOnlyWithItsMarkerFile) {
    TCommandHandlerTable handlers;
    {
        TPF900 w(handlers);
        auto* panel = w.findChild<QWidget*>(QStringLiteral("pnlDebug"));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isHidden());
    }
    ASSERT_TRUE(ForceDirectories(gDebugDir));
    TStringList marker;
    marker.SaveToFile(gDebugDir + "DebugNC");
    TPF900 w(handlers);
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("pnlDebug"))->isHidden());
    auto* btn = w.findChild<QPushButton*>(QStringLiteral("btnCheckExeSet"));
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(FromQString(btn->text()), "CheckExe設定");
    auto* one = w.findChild<QPushButton*>(QStringLiteral("btnNCOne"));
    ASSERT_NE(one, nullptr);
    one->click();
    QApplication::processEvents();
    EXPECT_EQ(w.Core().CurrentOperation(), cOpNCCheckOne);
}

}  // namespace
