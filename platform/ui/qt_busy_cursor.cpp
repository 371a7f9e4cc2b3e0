/*
 * Every busy call pushes a wait cursor onto Qt's override stack, and each one needs its own
 * restore.
 */
#include "platform/ui/qt_busy_cursor.h"

#include <QApplication>
#include <QCursor>

#include "platform/busy_cursor.h"

void InstallQtBusyCursor() {
    SetBusyCursorHook([](bool Busy) {
        if (Busy)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QApplication::restoreOverrideCursor();
    });
}
