#pragma once

// Composition of a tally sheet into the page file, the paper sizes of the
// printer, the preview's view window and gestures, and the drawing of the
// page items on a canvas (screen or printer).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics.h"
#include "platform/progress.h"
#include "tally/tally_layout.h"
#include "tally/tally_page_file.h"
#include "tally/tally_records.h"

class TCanvas;
class TPrinter;

// --- Composition ---

struct TTextAnchor {
    double X = 0, Y = 0;  // relative to the row, Y downward
    Byte HAlign = 0, VAlign = 0;
};
TTextAnchor TextAnchor(const TallyText& Text);

// The records of the current report kind whose member type is in its set,
// in list order.
std::vector<const TPreData*> SelectTallyRecords();

// The composer of one layout; the texts' printed values come from the
// tally item texts of a record.
class TTallyComposer {
public:
    explicit TTallyComposer(const TallyLayout& Layout) : fLayout(Layout) {}
    // Composes every page of Records into the page file (Syukei.Dat).
    void BuildPages(const std::vector<const TPreData*>& Records);
    // Emits the header and footer texts and the frames; sets the row
    // position and the lower limit.
    void DrawPageFrame(const TPreData& Rec);
    // True when something was emitted.
    bool EmitText(const TallyText& Text, double X0, double Y0, int SubRow, const TPreData& Rec);
    bool EmitArea(const TallyArea& Area, double X0, double Y0, int SubRow, const TPreData& Rec);
    bool KeyChanged(const TallyArea& Area, const TPreData& A, const TPreData& B) const;
    std::string PrintedValue(const TallyText& Text, int SubRow, const TPreData& Rec) const;
    double RowY() const { return fY; }
    double LowerLimit() const { return fL; }

private:
    const TallyLayout& fLayout;
    double fY = 0, fL = 0;
};

// The sheet of the current report kind from its layout and the records.
void BuildTallyPages(const TallyLayout& Layout);

// "?0" page count, "?1" the project folder's name, "?2" date (time); any
// other "?x" is removed.
std::string ExpandPagePlaceholders(std::string_view Text, int PageCount);

// --- Paper ---

struct TTallyPaper {
    int Length = 0, Width = 0;  // tenths of a millimetre, long and short side
    int Code = 0;               // printer paper code; 256 user-defined
};
// "A0".."A5", "B0".."B5"; anything else gives A4.
TTallyPaper PaperSizeFromName(std::string_view Name);
// The standard paper whose long side is nearest the device's (mm); the
// first result is the width of the paper as oriented.
void NearestPaperSize(int HorzMm, int VertMm, bool Landscape, int& WidthMm, int& HeightMm);
// Paper and orientation of the printer from a layout's paper name.
void SetPrinterPaper(TPrinter& Printer, std::string_view PaperName);
bool PaperIsPortrait(std::string_view PaperName);

// --- View window (page coordinates, Y upward) and pixel maps ---

struct TTallyView {
    double X1 = 0, Y1 = 0, X2 = 29700, Y2 = 21000;
    double Prev[4] = {0, 0, 29700, 21000};
    double Fixed[4] = {0, 0, 0, 0};
    bool FixedOn = false;
    int Width = 1, Height = 1;

    int PixelX(double X) const;
    int PixelY(double Y) const;
    int PixelLen(double L) const;
    double WorldX(int PX) const;
    double WorldY(int PY) const;
    // The paper (or the fixed range) fitted with a margin of pixels.
    void Fit(const TallyPageSettings& Page, int Margin);
    // Keeps the scale and the lower left corner for a new pixel size.
    void Resize(int NewWidth, int NewHeight);
};

// The two-button gestures of the sheet views.
enum TTallyGesture : int {
    kGestureNone = 0,
    kGestureCentre = 1,
    kGestureZoomBox = 2,
    kGestureWholeSheet = 3,
    kGestureFixRange = 4,
    kGesturePrevious = 5,
};

int GestureKindOf(int DX, int DY, int DragDistance);
std::string GestureHint(int Kind, bool FixedOn);
// Applies a finished gesture; false when a zoom box was too small (the
// caller beeps).
bool ApplyGesture(TTallyView& View, int Kind, int PressX, int PressY, int ReleaseX, int ReleaseY,
                  const TallyPageSettings& Page, int Margin);

// --- Drawing ---

void DrawTallyItem(TCanvas& Canvas, const TTallyView& View, const TallyPageItem& Item, int PageCount);
// Background, the dotted paper outline, then every item of the loaded page.
void PaintTallyPage(TCanvas& Canvas, const TTallyView& View, const TallyPageSettings& Page, TColor Background,
                    TColor PaperColour);

// Pages From..To of the page file on the printer at true size; the page
// shown before (Reload) is loaded again afterwards.
void PrintTallyPages(TPrinter& Printer, const TallyPageSettings& Page, const std::string& Title, int From, int To,
                     int Reload, TProgressWindow& Progress = NullProgressWindow());
