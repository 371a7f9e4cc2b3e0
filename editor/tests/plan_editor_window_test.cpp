// The main window offscreen: it starts on the empty plan with the shipped
// menu, the snap buttons in normal mode and the general status texts, and
// canvas input reaches the editor core.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>

#include "core/program_paths.h"
#include "editor/member_locate.h"
#include "editor/startup_folders.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/button_panel_widget.h"
#include "geometry/ui/paint_box_widget.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/scripted_dialogs.h"
#include "platform/streams.h"
#include "platform/ui/qt_text.h"

namespace {

class PlanEditorWindowTest : public ::testing::Test {
protected:
    // A program folder of its own: the window writes the user environment.
    void SetUp() override {
        fSavedApp = gAppPath;
        fSavedMast = gMastDir;
        ASSERT_TRUE(fDir.isValid());
        std::string src = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/";
        std::string app = FromQString(fDir.path()) + "/";
        ASSERT_TRUE(ForceDirectories(app + "Master"));
        ASSERT_TRUE(CopyFile(src + "Master/MainMenu.dat", app + "Master/MainMenu.dat", false));
        ASSERT_TRUE(CopyFolderTree(src + "Image", app + "Image"));
        InitProgramGlobals(app, {});
    }
    void TearDown() override {
        InitProgramGlobals(fSavedApp.empty() ? std::string("./") : fSavedApp, {});
        gMastDir = fSavedMast;
    }
    QTemporaryDir fDir;
    std::string fSavedApp, fSavedMast;
};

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
    int before = ScriptedDialogs().Count();
    ASSERT_TRUE(clickCaption("ヘルプ"));
    ASSERT_TRUE(clickCaption("ヘルプ"));  // the help command itself, one level down
    QApplication::processEvents();
    EXPECT_EQ(ScriptedDialogs().Count(), before + 1);
    EXPECT_NE(ScriptedDialogs().LastText().find("KV_Help.chm"), std::string::npos);

    ScriptedDialogs().QueueAnswer(mrNo);  // the feedback question
    w.close();
    EXPECT_EQ(ScriptedDialogs().LastText(), "ご意見、ご要望をお寄せください");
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
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 2300) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(redPixels(), 0);
}

TEST(StartupFolders, VersionText) {
    EXPECT_EQ(VersionTextOf("1.2.3.4"), "1.2.3 XRB");
    EXPECT_EQ(VersionTextOf("2.0"), "2.0 XRB");
    EXPECT_EQ(VersionTextOf(""), "");
}

}  // namespace
