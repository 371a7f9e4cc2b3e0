#include "core/ui/window_placement.h"

#include <algorithm>

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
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

TRect WindowWorkArea(const QWidget* Window) {
    QScreen* s = Window && Window->screen() ? Window->screen() : QGuiApplication::primaryScreen();
    if (!s) return {0, 0, 1920, 1080};
    const QRect r = s->availableGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void FitPanelWindow(QWidget* Window, int32_t Width, int32_t Height) {
    if (Window->layout()) Window->layout()->activate();
    const QSize hint = Window->sizeHint();
    Window->setFixedSize(std::max({Width, hint.width(), 120}), std::max({Height, hint.height(), 40}));
}

bool RunPanelModal(QDialog* Window) {
    Window->setModal(true);
    const bool ok = Window->exec() == QDialog::Accepted;
    Window->setModal(false);
    return ok;
}
