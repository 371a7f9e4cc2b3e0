/*
 * Connects Qt's widget events to the paint box it also inherits from. Input handlers translate
 * buttons, modifiers and positions, then call the box's mouse methods or the owner's callbacks,
 * mostly inside Guarded. Drawing takes two steps: Invalidate queues a Repaint, and BufferChanged
 * asks Qt for a paintEvent, which copies the buffer to the screen.
 */
#include "geometry/ui/paint_box_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "geometry/key_guard.h"
#include "geometry/ui/key_state_filter.h"
#include "platform/exceptions.h"
#include "platform/ui/qt_canvas.h"

namespace {

// Returns false for buttons the paint box has no value for and leaves Out unset, so callers must
// return before using it.
bool ButtonOf(Qt::MouseButton B, TMouseButton& Out) {
    switch (B) {
        case Qt::LeftButton:
            Out = mbLeft;
            return true;
        case Qt::RightButton:
            Out = mbRight;
            return true;
        case Qt::MiddleButton:
            Out = mbMiddle;
            return true;
        default:
            return false;
    }
}

int32_t PixelX(const QMouseEvent* E) { return static_cast<int32_t>(E->position().x()); }
int32_t PixelY(const QMouseEvent* E) { return static_cast<int32_t>(E->position().y()); }

}  // namespace

// The box starts at size 0 by 0 and gets its real size in resizeEvent. Mouse tracking delivers
// moves with no button held. With WA_OpaquePaintEvent Qt does not clear the background, so
// paintEvent relies on the buffer covering the whole widget.
TQPaintBoxWidget::TQPaintBoxWidget(QWidget* Parent) : QWidget(Parent), TQPaintBox(0, 0) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TQPaintBoxWidget::~TQPaintBoxWidget() = default;

TShiftState TQPaintBoxWidget::ShiftOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
    TShiftState s = 0;
    if (Modifiers & Qt::ShiftModifier) s |= ssShift;
    if (Modifiers & Qt::ControlModifier) s |= ssCtrl;
    if (Modifiers & Qt::AltModifier) s |= ssAlt;
    if (Buttons & Qt::LeftButton) s |= ssLeft;
    if (Buttons & Qt::RightButton) s |= ssRight;
    if (Buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

// An exception never crosses the Qt event loop; the owners' handlers show
// their own messages, so anything left here is only noted.
void TQPaintBoxWidget::Guarded(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const Exception& e) {
        qWarning("paint box: %s", e.Message().c_str());
    } catch (const std::exception& e) {
        qWarning("paint box: %s", e.what());
    }
}

void TQPaintBoxWidget::FocusInner() {
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
}

void TQPaintBoxWidget::Invalidate() {
    // Merges requests: ten calls before the event loop runs again cause one Repaint.
    if (fRepaintQueued) return;
    fRepaintQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before Repaint, so an Invalidate made during the drawing queues another pass
            // instead of being lost.
            fRepaintQueued = false;
            Guarded([this] { Repaint(); });
        },
        Qt::QueuedConnection);
}

// Only schedules a copy of the buffer; nothing is redrawn into it.
void TQPaintBoxWidget::BufferChanged() { update(); }

void TQPaintBoxWidget::CursorChanged() {
    switch (Cursor()) {
        case crDefault:
            unsetCursor();
            break;
        case crHandPoint:
            setCursor(Qt::PointingHandCursor);
            break;
        case crSizeAll:
            setCursor(Qt::SizeAllCursor);
            break;
        default:
            setCursor(Qt::OpenHandCursor);
            break;
    }
}

void TQPaintBoxWidget::paintEvent(QPaintEvent*) {
    EndCanvasPainting(*Canvas());
    QPainter painter(this);
    painter.drawImage(0, 0, BitmapImage(*Buffer()));
}

void TQPaintBoxWidget::resizeEvent(QResizeEvent*) {
    Guarded([this] {
        // The order matters: painting on the old buffer ends first, then the box takes the new
        // size, and the redraw comes last so that it fills that size.
        EndCanvasPainting(*Canvas());
        SetSize(width(), height());
        Repaint();
    });
}

void TQPaintBoxWidget::mousePressEvent(QMouseEvent* E) {
    TMouseButton b;
    if (!ButtonOf(E->button(), b)) return;
    Guarded([&] { MouseDown(b, ShiftOf(E->modifiers(), E->buttons()), PixelX(E), PixelY(E)); });
}

void TQPaintBoxWidget::mouseDoubleClickEvent(QMouseEvent* E) {
    TMouseButton b;
    if (!ButtonOf(E->button(), b)) return;
    // Qt sends this event in place of the second press, so the box sees a normal press with
    // ssDouble added.
    Guarded([&] { MouseDown(b, ShiftOf(E->modifiers(), E->buttons()) | ssDouble, PixelX(E), PixelY(E)); });
}

void TQPaintBoxWidget::mouseMoveEvent(QMouseEvent* E) {
    Guarded([&] { MouseMove(ShiftOf(E->modifiers(), E->buttons()), PixelX(E), PixelY(E)); });
}

void TQPaintBoxWidget::mouseReleaseEvent(QMouseEvent* E) {
    TMouseButton b;
    if (!ButtonOf(E->button(), b)) return;
    // The released button is no longer in buttons(), so the shift state lacks it and only b tells
    // which one it was.
    Guarded([&] { MouseUp(b, ShiftOf(E->modifiers(), E->buttons()), PixelX(E), PixelY(E)); });
}

void TQPaintBoxWidget::leaveEvent(QEvent*) { MouseLeave(); }

void TQPaintBoxWidget::wheelEvent(QWheelEvent* E) {
    TShiftState s = ShiftOf(E->modifiers(), E->buttons());
    int32_t x = static_cast<int32_t>(E->position().x()), y = static_cast<int32_t>(E->position().y());
    int32_t delta = E->angleDelta().y();
    Guarded([&] {
        bool handled = false;
        if (OnMouseWheel) OnMouseWheel(s, delta, x, y, handled);
        // A purely horizontal scroll has delta 0: it reaches OnMouseWheel but neither notch event.
        // Otherwise the sign picks one, and it fires once per event whatever the size: -240 gives
        // a single OnMouseWheelDown.
        if (handled || delta == 0) return;
        if (delta < 0 && OnMouseWheelDown) OnMouseWheelDown(s, x, y, handled);
        if (delta > 0 && OnMouseWheelUp) OnMouseWheelUp(s, x, y, handled);
    });
    // Accepted even when no callback is set, so the wheel does not also scroll a parent widget.
    E->accept();
}

void TQPaintBoxWidget::keyPressEvent(QKeyEvent* E) {
    uint16_t vk = TKeyStateFilter::VirtualKeyOf(E->key(), E->modifiers() & Qt::KeypadModifier);
    TShiftState s = ShiftOf(E->modifiers(), Qt::NoButton);
    Guarded([&] {
        if (vk != 0 && OnKeyDown) OnKeyDown(vk, s);
        // The character comes from the event's text, so a change OnKeyDown makes to vk does not
        // affect it. Keys without text, such as the arrows, give an empty string and no
        // OnKeyPress.
        QByteArray text = E->text().toLatin1();
        if (OnKeyPress && text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80) {
            char ch = text[0];
            OnKeyPress(ch);
        }
    });
}

void TQPaintBoxWidget::keyReleaseEvent(QKeyEvent* E) {
    // Repeats are dropped here but not in keyPressEvent, so a held key gives many OnKeyDown calls
    // and one OnKeyUp.
    if (E->isAutoRepeat()) return;
    uint16_t vk = TKeyStateFilter::VirtualKeyOf(E->key(), E->modifiers() & Qt::KeypadModifier);
    TShiftState s = ShiftOf(E->modifiers(), Qt::NoButton);
    Guarded([&] {
        if (vk != 0 && OnKeyUp) OnKeyUp(vk, s);
    });
}

void TQPaintBoxWidget::focusInEvent(QFocusEvent*) {
    Guarded([this] {
        if (OnEnter) OnEnter();
    });
}

void TQPaintBoxWidget::focusOutEvent(QFocusEvent*) {
    Guarded([this] {
        if (OnExit) OnExit();
    });
}
