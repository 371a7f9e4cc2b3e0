#include "core/ui/window_placement.h"

#include <algorithm>

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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
    // A page placed under the click before it grew to its final size would
    // hang its bottom buttons off the screen: moved back inside the work area.
    if (Window->isWindow()) {
        const TRect work = WindowWorkArea(Window);
        const QRect f = Window->frameGeometry();
        const int dx = std::max(work.Left - f.left(), std::min(0, work.Right - (f.left() + f.width())));
        const int dy = std::max(work.Top - f.top(), std::min(0, work.Bottom - (f.top() + f.height())));
        if (dx != 0 || dy != 0) Window->move(Window->pos() + QPoint(dx, dy));
    }
}

bool RunPanelModal(QDialog* Window) {
    Window->setModal(true);
    const bool ok = Window->exec() == QDialog::Accepted;
    Window->setModal(false);
    return ok;
}

bool DragFramelessWindow(QWidget* Window, QObject* Watched, QEvent* Event, int Frame,
                         std::initializer_list<const QObject*> Handles) {
    if (Event->type() != QEvent::MouseButtonPress) return false;
    auto* m = static_cast<QMouseEvent*>(Event);
    if (m->button() != Qt::LeftButton) return false;
    const bool onWindow = Watched == Window;
    if (!onWindow && std::find(Handles.begin(), Handles.end(), Watched) == Handles.end()) return false;
    QWindow* w = Window->windowHandle();
    if (!w) return true;
    Qt::Edges edges;
    if (onWindow) {
        const QPoint p = m->position().toPoint();
        if (p.x() < Frame) edges |= Qt::LeftEdge;
        if (p.x() >= Window->width() - Frame) edges |= Qt::RightEdge;
        if (p.y() < Frame) edges |= Qt::TopEdge;
        if (p.y() >= Window->height() - Frame) edges |= Qt::BottomEdge;
    }
    if (edges) w->startSystemResize(edges);
    else w->startSystemMove();
    return true;
}

void RestoreFormBounds(QWidget* Form, const std::array<int, 4>& B) {
    QRect g = Form->geometry();
    if (B[0] >= 0) g.moveTop(B[0]);
    if (B[1] >= 0) g.moveLeft(B[1]);
    if (B[2] > 0) g.setWidth(B[2]);
    if (B[3] > 0) g.setHeight(B[3]);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        if (g.right() > area.right()) g.moveRight(area.right());
        if (g.bottom() > area.bottom()) g.moveBottom(area.bottom());
        if (g.left() < area.left()) g.moveLeft(area.left());
        if (g.top() < area.top()) g.moveTop(area.top());
    }
    Form->setGeometry(g);
}
