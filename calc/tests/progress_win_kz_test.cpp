/*
 * Checks the progress window's placement, stepping and frame painting, and when the result writer
 * is given one. The last two tests work through shared state: InstallProgressWinKz makes
 * CreateKeisanProgressWin return a TProgressWinKz until SetKeisanProgressFactory(nullptr) ends
 * that. Each of them clears the factory before its mainForm goes out of scope, so nothing
 * installed for one test reaches the next.
 */
#include "calc/ui/progress_win_kz.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>

#include "calc/results/main/keisan_main.h"
#include "platform/ui/qt_text.h"

namespace {

TEST(ProgressWinKz, CentredOnItsOwnerAndStepped) {
    QWidget owner;
    owner.setGeometry(100, 200, 800, 600);
    TProgressWinKz win(&owner);
    EXPECT_EQ(win.width(), 340);
    EXPECT_EQ(win.height(), 70);
    // Half the spare room goes on each side: x = 100 + 230 = 330, y = 200 + 265 = 465.
    EXPECT_EQ(win.x(), 100 + (800 - 340) / 2);
    EXPECT_EQ(win.y(), 200 + (600 - 70) / 2);
    EXPECT_EQ(win.Label()->text(), QStringLiteral("ProgressWin"));
    EXPECT_EQ(win.Bar()->geometry(), QRect(10, 30, 320, 20));

    win.SetBar(0, 3, true);
    win.ShowNow();
    win.StepMessage("構造計算【建物情報】書込み中...");
    EXPECT_EQ(win.Bar()->value(), 1);
    EXPECT_EQ(win.Label()->text(), QStringLiteral(u"構造計算【建物情報】書込み中..."));
    // Read after showing, so the check below measures the move alone.
    const int top = win.y();
    win.MoveBelowOwnHeight();
    EXPECT_EQ(win.y(), top + 70);

    // Without an owner there is nothing to centre on, so only the size is checked.
    TProgressWinKz alone(nullptr);
    EXPECT_EQ(alone.width(), 340);
}

TEST(ProgressWinKz, RaisedFrameLines) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Four distinct colours, so a pixel tells which palette role painted it.
    QPalette pal;
    pal.setColor(QPalette::Light, QColor(255, 0, 0));
    pal.setColor(QPalette::Dark, QColor(0, 255, 0));
    pal.setColor(QPalette::Shadow, QColor(0, 0, 255));
    pal.setColor(QPalette::Midlight, QColor(255, 255, 0));
    {
        // The painter must end before the pixels are read, hence the inner scope.
        QPainter p(&image);
        DrawRaisedFrame(p, pal, 0, 0, 19, 9);
    }
    EXPECT_EQ(image.pixelColor(1, 4), QColor(255, 0, 0));    // inner left: highlight
    EXPECT_EQ(image.pixelColor(10, 8), QColor(0, 255, 0));   // inner bottom: shadow
    EXPECT_EQ(image.pixelColor(19, 5), QColor(0, 0, 255));   // outer right: dark shadow
    EXPECT_EQ(image.pixelColor(10, 9), QColor(0, 0, 255));   // outer bottom
    EXPECT_EQ(image.pixelColor(0, 4), QColor(255, 255, 0));  // outer left, drawn last: 3-D light
    EXPECT_EQ(image.pixelColor(10, 0), QColor(255, 255, 0));
}

TEST(ProgressWinKz, InstalledForTheResultFile) {
    QWidget mainForm;
    InstallProgressWinKz(&mainForm);
    auto win = CreateKeisanProgressWin();
    EXPECT_NE(dynamic_cast<TProgressWinKz*>(win.get()), nullptr);
    win.reset();
    SetKeisanProgressFactory(nullptr);
    // dynamic_cast gives null both for no window and for one of another type; either passes.
    EXPECT_EQ(dynamic_cast<TProgressWinKz*>(CreateKeisanProgressWin().get()), nullptr);
}

// The results kept for undo after every edit are written without a window.
TEST(ProgressWinKz, NoneWhileTheWriterIsQuiet) {
    QWidget mainForm;
    InstallProgressWinKz(&mainForm);
    {
        TQuietKeisanProgress quiet;
        EXPECT_EQ(dynamic_cast<TProgressWinKz*>(CreateKeisanProgressWin().get()), nullptr);
    }
    EXPECT_NE(dynamic_cast<TProgressWinKz*>(CreateKeisanProgressWin().get()), nullptr);
    SetKeisanProgressFactory(nullptr);
}

}  // namespace
