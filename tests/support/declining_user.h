#pragma once

// What a user who changes his mind presses: the cancel of a window, and
// Escape and a right click over the plan to leave an interactive command.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

// A message box's reject or No button (a plain message: its one button), or
// a window's visible cancel-like push button; nullptr when it has none.
inline QAbstractButton* CancelButtonOf(QWidget* W) {
    if (auto* box = qobject_cast<QMessageBox*>(W)) {
        for (QAbstractButton* b : box->buttons()) {
            const auto role = box->buttonRole(b);
            if (role == QMessageBox::RejectRole || role == QMessageBox::NoRole) return b;
        }
        if (box->escapeButton()) return box->escapeButton();
        return box->buttons().size() == 1 ? box->buttons().front() : nullptr;
    }
    for (const QString& caption : {QStringLiteral("キャンセル"), QStringLiteral("中止"), QStringLiteral("いいえ"),
                                   QStringLiteral("Cancel"), QStringLiteral("閉じる"), QStringLiteral("戻る")})
        for (QPushButton* b : W->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')).startsWith(caption)) return b;
    return nullptr;
}

// Escape pressed and let go over the plan.
inline void PressEscapeOver(QWidget* Plan) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Plan, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Plan, &up);
}

// A right click in the middle of the plan.
inline void RightClickOver(QWidget* Plan) {
    const QPointF at(Plan->width() / 2.0, Plan->height() / 2.0);
    const QPointF global = Plan->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(Plan, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Plan, &release);
}
