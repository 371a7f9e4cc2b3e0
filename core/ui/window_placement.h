#pragma once

#include "platform/graphics.h"

#include <array>
#include <initializer_list>

#include <QScrollArea>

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

// A result list of the main window (warnings, check list, machining errors)
// that has no stored place opens in the top or bottom right corner of its
// owner's plan ("pntBrd"; the owner's client area without one), inside the
// work area, on its first showing. A stored place applied by RestoreFormBounds (or marked
// with MarkFormPlaced) is kept.
enum class TPlanCorner { TopRight, BottomRight };
void PlaceBesidePlanOnFirstShow(QWidget* Form, TPlanCorner Corner);
void MarkFormPlaced(QWidget* Form);
// True once the form has a place of its own: stored, or given on showing.
// A form never placed has no place worth storing.
bool FormPlaced(const QWidget* Form);
// Moves Form's frame inside the work area of its screen.
void ClampFormToWorkArea(QWidget* Form);

// A page's scroll area that asks for the whole page, so its window opens
// large enough to show the page without scrolling where the screen has the
// room; on a smaller screen the page scrolls and the buttons beside it stay
// in reach. BarRoom asks for the scroll bar's width too; without it the
// window adds that width itself when it cuts the page.
class TPageScroller : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    bool BarRoom = true;
    QSize sizeHint() const override;
};
