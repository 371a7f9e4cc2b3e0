#pragma once

// Painting the current report page in page millimetres through a world
// canvas: the sheet, bitmaps, figures, polygons, lines, circles and texts,
// in that order, so texts lie on top and the grey table bands under their
// lines. The same painters serve the screen and the printer.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "report/composition/report_window_state.h"

class TExCanvas;
class TCanvas;
class TQPaintBox;

// The pictures a run of pages has read, by path (nullptr: unreadable): a
// print job reads each file once, and a PDF embeds each picture once however
// many pages show it.
struct TPagePictures {
    std::map<std::string, std::unique_ptr<TBitmap>> Read;
};

// Where a page is painted: the world canvas, the box that maps page mm to
// pixels of Device, whether this is a printer (no sheet outline, no screen
// background), and the pictures read for the pages before (none: the page
// reads its own).
struct TPagePaintTarget {
    TExCanvas& World;
    TCanvas& Device;
    TQPaintBox& Box;
    bool Printing = false;
    TPagePictures* Pictures = nullptr;
};

// The drawer of one drawing element (plan figure, elevation figure or stress
// diagram) with the position of its pattern in the window's name list (-1
// for stress diagrams). Until the program installs one, figures are skipped
// as a pattern missing from the list is.
using TPageFigureDrawer = std::function<void(TReportWindowState&, const TPagePaintTarget&,
                                             const TStatement_Page_Zumen&, int PatternIndex)>;
void SetPageFigureDrawer(TPageFigureDrawer Drawer);

// The text height of a page-standard font size: rounded, halves to even.
double PageTextHeight(double FontSize);

void PaintPaperSheet(TReportWindowState& Window, const TPagePaintTarget& Target);
void PaintPageBitmaps(TReportWindowState& Window, const TPagePaintTarget& Target);
void PaintPageDrawings(TReportWindowState& Window, const TPagePaintTarget& Target);
void PaintPagePolygons(TReportWindowState& Window, const TPagePaintTarget& Target);
void PaintPageLines(TReportWindowState& Window, const TPagePaintTarget& Target);
void PaintPageCircles(TReportWindowState& Window, const TPagePaintTarget& Target);
void PaintPageTexts(TReportWindowState& Window, const TPagePaintTarget& Target);
// All of them in order, with the box's largest width raised while painting.
void PaintReportPage(TReportWindowState& Window, const TPagePaintTarget& Target);
