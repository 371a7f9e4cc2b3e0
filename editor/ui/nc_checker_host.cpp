/*
 * Supplies two callbacks to whatever runs a checker: one disables or restores the top-level
 * windows, the other lets Qt handle pending events.
 */
#include "editor/ui/nc_checker_host.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

#include "machining/nc_dispatch.h"

namespace {

// A window may be destroyed while events are handled; its pointer then reads null and the restore
// passes over it.
std::vector<QPointer<QWidget>> gDisabled;

void EnableProgram(bool Enabled) {
    if (!Enabled) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isEnabled()) {
                gDisabled.emplace_back(w);
                w->setEnabled(false);
            }
        return;
    }
    for (auto& w : gDisabled)
        if (w) w->setEnabled(true);
    gDisabled.clear();
}

}  // namespace

const TNcCheckerHost* QtNcCheckerHost() {
    static const TNcCheckerHost host{EnableProgram, [] { QApplication::processEvents(); }};
    return &host;
}
