// The paint box on a real (offscreen) widget: Qt input reaches the box's
// machines and the screen shows the back buffer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "geometry/ui/key_state_filter.h"
#include "geometry/ui/paint_box_widget.h"
#include "geometry/vcl_canvas.h"
#include "platform/ui/qt_canvas.h"

namespace {

// Here button is the one that changed and buttons are those held after the event. The event may
// live on the stack because sendEvent delivers it before returning and does not take ownership.
void Send(QWidget& w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint p) {
    QMouseEvent e(type, QPointF(p), w.mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

}  // namespace

TEST(PaintBoxWidgetTest, MouseZoomAndTheScreenCopyOfTheBuffer) {
    TQPaintBoxWidget w;
    w.resize(400, 300);
    w.show();
    // Lets the pending show and resize events run, since the next check needs the box to have its
    // final size.
    QApplication::processEvents();
    ASSERT_EQ(w.Width(), 400);
    // Makes world units equal pixels, so the expected corners can be read straight from the
    // clicks.
    w.ZoomToWorldRect(false, 0, 0, 400, 300);
    int painted = 0;
    TVCLCanvas cv(w.Canvas(), &w);
    w.OnPaint = [&] {
        ++painted;
        cv.GetPen()->SetColor(clRed);
        cv.Line(0, 0, 400, 300);
    };
    w.Invalidate();
    w.Invalidate();  // coalesced
    QApplication::processEvents();
    EXPECT_EQ(painted, 1);

    w.SetDragMode(cQzZin1);
    auto click = [&](QPoint p) {
        Send(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p);
        Send(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
        // No button is left in the held set, as the released one is no longer down.
        Send(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
    };
    click(QPoint(100, 100));
    click(QPoint(300, 250));
    EXPECT_NEAR(w.GetWorldRect(0), 100, 1e-9);
    // Index 3 is the top edge: row 100 is world 300 - 100 = 200.
    EXPECT_NEAR(w.GetWorldRect(3), 200, 1e-9);
    EXPECT_EQ(w.cursor().shape(), Qt::SizeAllCursor);
    w.SetDragMode(cQzNone);

    // Equality of two QImages also depends on their format, so the grabbed picture is converted
    // before it is compared.
    QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EndCanvasPainting(*w.Canvas());
    QImage buffer = BitmapImage(*w.Buffer());
    ASSERT_EQ(shown.size(), buffer.size());
    EXPECT_EQ(shown, buffer);
}

TEST(PaintBoxWidgetTest, KeyFilterTracksHeldKeys) {
    TKeyStateFilter filter;
    filter.Install();
    QWidget target;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The event goes to an ordinary widget, so the key state can change only if the installed
    // filter sees events meant for others.
    QApplication::sendEvent(&target, &press);
    // A negative key state means the key is down.
    EXPECT_LT(GetKeyState(VK_ESCAPE), 0);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
    EXPECT_EQ(GetKeyState(VK_ESCAPE), 0);
    EXPECT_EQ(TKeyStateFilter::VirtualKeyOf(Qt::Key_A, false), 'A');
    EXPECT_EQ(TKeyStateFilter::VirtualKeyOf(Qt::Key_Delete, false), VK_DELETE);
}
