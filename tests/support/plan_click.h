#pragma once

// A left click on the plan of the program's window, as the user gives it.

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>

#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"

// The pointer moved to a point of the plan widget, no button held.
inline void MovePlan(TPF900& Window, const QPointF& At) {
    QWidget* plan = Window.pntBrd;
    QMouseEvent move(QEvent::MouseMove, At, plan->mapToGlobal(At), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plan, &move);
}

// At a point of the plan widget.
inline void ClickPlan(TPF900& Window, const QPoint& At) {
    QWidget* plan = Window.pntBrd;
    const QPointF at(At), global = plan->mapToGlobal(at);
    MovePlan(Window, at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plan, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plan, &release);
}

// The pointer brought over the middle of the plan, as a designer's hand
// brings it before a click: the step's prompt shows on the status line.
inline void HoverPlan(TPF900& Window) {
    MovePlan(Window, QPointF(Window.pntBrd->width() / 2.0, Window.pntBrd->height() / 2.0));
}

// The pointer moved to a point of the plan in the model's units.
inline void HoverPlanAt(TPF900& Window, double X, double Y) {
    MovePlan(Window, QPointF(Window.pntBrd->WorldToPixelX(X), Window.pntBrd->WorldToPixelY(Y)));
}

// At a point of the plan in the model's units.
inline void ClickPlanAt(TPF900& Window, double X, double Y) {
    ClickPlan(Window, QPoint(Window.pntBrd->WorldToPixelX(X), Window.pntBrd->WorldToPixelY(Y)));
}
