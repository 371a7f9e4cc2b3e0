#pragma once

// The end of a command the main window runs, found from the program's own
// steps rather than from a quiet spell on the clock: a loaded machine takes
// longer between two steps, but never ends a command early.

#include <QApplication>
#include <QMetaObject>

#include <functional>
#include <memory>

#include "editor/ui/plan_editor_window.h"
#include "tests/support/work_clock.h"

// Runs the event loop until the program has settled: no modal window is up,
// the posted queue of every main window is empty, Busy (when given) is false, and a
// call posted behind every waiting event has come round three times in a
// row with all of that still so (a step a command posts from its own step
// runs first). A modal window a command opens runs its own loop inside,
// answered by whoever answers it. False when the wait has used WorkMs of the
// processor first (or none of it for a minute): only a command that never
// ends meets that limit, however busy the machine.
inline bool Settled(qint64 WorkMs = 120000, const std::function<bool()>& Busy = {}) {
    const auto posted = [] {
        size_t n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = dynamic_cast<TPF900*>(w)) n += main->Core().PostedCount();
        return n;
    };
    TWorkLimit limit(double(WorkMs) / 1000);
    for (int quiet = 0; quiet < 3;) {
        // Shared, not on this frame: when the clock runs out first, the posted
        // call still comes round later and must have something to set.
        const auto round = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(qApp, [round] { *round = true; }, Qt::QueuedConnection);
        while (!*round) {
            if (limit.Spent()) return false;
            QApplication::processEvents();
        }
        const bool still =
            !QApplication::activeModalWidget() && posted() == 0 && !(Busy && Busy());
        quiet = still ? quiet + 1 : 0;
        if (!still) {
            if (limit.Spent()) return false;
            // Something runs on: its events are taken before the next round.
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    return true;
}
