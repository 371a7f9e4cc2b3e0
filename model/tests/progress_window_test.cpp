/*
 * Checks the progress window's placement, its progress calls and its painted frame. The tests read
 * the public Label and ProgressBar directly, and also drive the window through its TProgressWindow
 * interface. Qt needs a QApplication before any of these widgets is built.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QProgressBar>

#include "model/ui/progress_window.h"
#include "platform/ui/qt_text.h"

TEST(ProgressWin, BuiltCentredOnItsOwner) {
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    TProgressWin w(&owner);
    EXPECT_FALSE(w.isVisible()) << "the caller shows it";
    EXPECT_EQ(w.width(), 340);
    EXPECT_EQ(w.height(), 70);
    // Centred on the owner's geometry: 100 + 230 = 330 across and 100 + 265 = 365 down.
    EXPECT_EQ(w.x(), 100 + (800 - 340) / 2);
    EXPECT_EQ(w.y(), 100 + (600 - 70) / 2);
    EXPECT_EQ(w.Label->text(), QStringLiteral("ProgressWin"));
    EXPECT_EQ(w.ProgressBar->geometry(), QRect(10, 30, 320, 20));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);

    TProgressWin free;
    EXPECT_EQ(free.pos(), QWidget().pos()) << "no owner: the platform's default position";
}

TEST(ProgressWin, MessagesStepsAndInterface) {
    TProgressWin w;
    w.show();
    w.SetMessage("計算中...");
    EXPECT_EQ(FromQString(w.Label->text()), "計算中...");
    w.ProgressBar->setRange(0, 3);
    // Steps count from this value, so two of them give 2.
    w.ProgressBar->setValue(0);
    w.StepIt();
    w.StepIt();
    EXPECT_EQ(w.ProgressBar->value(), 2);

    TProgressWindow& p = w;
    p.BeginPhase("保存", 10);
    // A new phase replaces the range of 3 and drops the position of 2 back to 0.
    EXPECT_EQ(w.ProgressBar->maximum(), 10);
    EXPECT_EQ(w.ProgressBar->value(), 0);
    p.SetPosition(4);
    EXPECT_EQ(w.ProgressBar->value(), 4);
    EXPECT_FALSE(p.CancelRequested()) << "the window has no cancel";
    p.Finish();
    EXPECT_FALSE(w.isVisible());
}

TEST(ProgressWin, FrameOnlyWithoutBorder) {
    TProgressWin w;
    QImage img(340, 70, QImage::Format_RGB32);
    w.render(&img);
    const QColor frame = w.palette().color(QPalette::Shadow);
    EXPECT_EQ(img.pixel(0, 69), frame.rgb()) << "dark outer frame, lower-left corner";
    EXPECT_EQ(img.pixel(339, 69), frame.rgb());

    w.SetBorderNone(false);
    // Clears the frame left by the first render, which could otherwise still be read at the
    // corner.
    img.fill(Qt::white);
    w.render(&img);
    EXPECT_NE(img.pixel(0, 69), frame.rgb()) << "a bordered window draws no frame";
}
