#include "core/ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "core/input_state.h"

TRect GetWorkArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {0, 0, 0, 0};
    QRect r = screen->availableGeometry();
    if (r.isEmpty()) r = screen->geometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void FitFormToWorkArea(QWidget* Form) {
    if (!Form) return;
    TRect r = FitRectToWorkArea(GetWorkArea());
    Form->setGeometry(r.Left, r.Top, r.Width(), r.Height());
}
