/*
 * Starts a report state with its own settings objects and steps the progress display.
 */
#include "report/composition/report_window_state.h"

#include "core/settings/section_view_settings.h"

TReportWindowState::TReportWindowState()
    : Settings(std::make_unique<TKeisanEnv>()), ProjectSettings(std::make_unique<TDataWorkFile>()) {}

TReportWindowState::~TReportWindowState() = default;

void ShowProgressStep(std::string_view Message, TReportProgress& Progress) {
    // Without a window, Position stays where it is.
    if (!Progress.Window) return;
    Progress.Window->SetCaption(Message);
    Progress.Window->SetPosition(++Progress.Position);
}

