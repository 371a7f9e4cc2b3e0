/*
 * Fills a set of callbacks with dialogs parented to the main window and hands the set to the
 * output commands. The three callbacks that open a dialog here hold a TModalScope on the window's
 * core until they return; the error search goes straight to the window's error check.
 */
#include "editor/ui/output_commands_window.h"

#include <QFileDialog>

#include "editor/commands/output_commands.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/ui/error_list_binding.h"
#include "editor/ui/plan_editor_window.h"
#include "platform/ui/qt_text.h"
#include "tally/ui/tally_forms.h"

void InstallOutputCommands(TPF900& Window) {
    TOutputCommandWindows w;
    w.AskPdfFile = [&Window](std::string& FileName) {
        TModalScope modal(Window.Core());
        const QString chosen = QFileDialog::getSaveFileName(&Window, QStringLiteral("PDF出力"), ToQString(FileName),
                                                            QStringLiteral("PDF (*.pdf)"));
        // An empty name means the user cancelled: FileName stays as it was and the caller gets
        // false.
        if (chosen.isEmpty()) return false;
        FileName = FromQString(chosen);
        return true;
    };
    w.TallyStockDialog = [&Window](bool& WithHardware) {
        TModalScope modal(Window.Core());
        TSF000 dialog(Window.Core().Building(), false, true, &Window);
        const bool ok = dialog.exec() == QDialog::Accepted;
        // Written on cancel too, so the return value decides whether the choice counts.
        WithHardware = dialog.WithHardware();
        return ok;
    };
    w.ShowTallyResults = [&Window] {
        TModalScope modal(Window.Core());
        TSF005 launcher(Window.Core().Building(), false, &Window);
        launcher.ViewerCsv = true;
        launcher.UpdateReportButtons();
        launcher.exec();
    };
    w.SearchErrorsAndShowList = [&Window] { Window.ErrorCheck().SearchAndShowList(); };
    SetOutputCommandWindows(std::move(w));
    // The hooks hold the window: they go with it.
    QObject::connect(&Window, &QObject::destroyed, [] { SetOutputCommandWindows({}); });
}
