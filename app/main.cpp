// The program's main block: the program folders, the start-up's installs,
// then the plan editor window until it closes.

#include <QApplication>
#include <QScreen>

#include "core/paths/program_paths.h"
#include "core/paths/version_info.h"
#include "editor/ui/plan_editor_window.h"
#include "platform/ui/qt_dialogs.h"
#include "startup/ui/program_services.h"

// Brings the process up step by step, runs the Qt event loop once and takes things down in reverse
// order; the loop's exit code becomes the process's.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nuperaku"));
    QApplication::setApplicationVersion(QStringLiteral(NUPERAKU_VERSION));
    RegisterProgramVersion(NUPERAKU_VERSION);
    InstallQtDialogs();

    InitProgramGlobals(argc, argv);
    int rc = 0;
    {
        TProgramServices services;
        // Built from the handlers of services and declared after it, so destroyed before it; the
        // inner block ends both before FreeProgramGlobals runs.
        TPF900 window(services.Handlers());
        services.InstallWindowServices(window);
        if (QScreen* screen = QGuiApplication::primaryScreen()) window.resize(screen->availableGeometry().size());
        window.showMaximized();
        rc = app.exec();
        services.RemoveWindowServices();
    }
    FreeProgramGlobals();
    return rc;
}
