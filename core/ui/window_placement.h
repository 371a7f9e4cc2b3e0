#pragma once

#include "platform/graphics.h"

#include <array>
#include <initializer_list>

class QDialog;
class QEvent;
class QObject;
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

// A frameless tool window moved and sized by hand: a left press on its
// Frame-pixel border starts a system resize, on one of the handles a system
// move. True when the press was taken.
bool DragFramelessWindow(QWidget* Window, QObject* Watched, QEvent* Event, int Frame,
                         std::initializer_list<const QObject*> Handles);

// Puts a window at its stored top, left, width and height (a negative top or
// left, a width or height of 0 or less keeps the current one), moved back
// inside the desktop's work area.
void RestoreFormBounds(QWidget* Form, const std::array<int, 4>& TopLeftWidthHeight);
