#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

#include "geometry/paint_box.h"

// The paint box on the screen: a widget that feeds its mouse, key, wheel and
// focus input to the paint box and copies the box's back buffer in
// paintEvent. All drawing happens in the buffer when the owner draws, so
// exclusive-or rubber bands drawn twice erase exactly.
class TQPaintBoxWidget : public QWidget, public TQPaintBox {
    Q_OBJECT
public:
    explicit TQPaintBoxWidget(QWidget* Parent = nullptr);
    ~TQPaintBoxWidget() override;

    void FocusInner() override;
    void Invalidate() override;
    void BufferChanged() override;

    // Keys use the virtual-key codes of geometry/key_guard.h.
    std::function<void(uint16_t& Key, TShiftState Shift)> OnKeyDown;
    std::function<void(char& Key)> OnKeyPress;
    std::function<void(uint16_t& Key, TShiftState Shift)> OnKeyUp;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    // One notch is 120; Handled stops the notch events below.
    std::function<void(TShiftState Shift, int32_t WheelDelta, int32_t X, int32_t Y, bool& Handled)> OnMouseWheel;
    std::function<void(TShiftState Shift, int32_t X, int32_t Y, bool& Handled)> OnMouseWheelDown;
    std::function<void(TShiftState Shift, int32_t X, int32_t Y, bool& Handled)> OnMouseWheelUp;

    static TShiftState ShiftOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);

protected:
    void CursorChanged() override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void Guarded(const std::function<void()>& Action);
    bool fRepaintQueued = false;
};
