#pragma once

#include "platform/graphics.h"

class QDialog;
class QWidget;

// The desktop work area (the screen without task bars); the whole screen
// when the system cannot tell.
TRect GetWorkArea();
// Gives the form the work area shrunk by 10 pixels on every side.
void FitFormToWorkArea(QWidget* Form);

// The work area of the screen the window is on (the primary screen before it
// is shown; 1920 x 1080 when there is no screen at all).
TRect WindowWorkArea(const QWidget* Window);
// Fixes a panel window at its design client size, grown where the fonts here
// need more room.
void FitPanelWindow(QWidget* Window, int32_t Width, int32_t Height);
// Runs a modeless panel window modally once and leaves it modeless again.
bool RunPanelModal(QDialog* Window);
