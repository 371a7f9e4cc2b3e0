/*
 * Turns stored colours into RGB values and keeps the state of pens, brushes and fonts. Setters
 * return early when nothing would change, so OnChange does not run for a repeated value, while an
 * Assign copies the fields first and then notifies once. Font changes other than colour go through
 * DescriptionChanged, which takes a new handle before it notifies, so a listener already sees the
 * new one. Point sizes and pixel heights are converted into each other through MulDiv.
 */
#include "platform/graphics.h"

#include <cstdlib>


namespace {

// The classic Windows system colours, by system index: stored colours with
// the high bit set name one of them.
constexpr TColor cSysColors[] = {
    RGB(200, 200, 200),  // scroll bar
    RGB(0, 0, 0),        // desktop
    RGB(153, 180, 209),  // active caption
    RGB(191, 205, 219),  // inactive caption
    RGB(240, 240, 240),  // menu
    RGB(255, 255, 255),  // window
    RGB(100, 100, 100),  // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(0, 0, 0),        // caption text
    RGB(180, 180, 180),  // active border
    RGB(244, 247, 252),  // inactive border
    RGB(171, 171, 171),  // application work space
    RGB(0, 120, 215),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(240, 240, 240),  // button face
    RGB(160, 160, 160),  // button shadow
    RGB(109, 109, 109),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(0, 0, 0),        // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(105, 105, 105),  // 3-D dark shadow
    RGB(227, 227, 227),  // 3-D light
    RGB(0, 0, 0),        // info text
    RGB(255, 255, 225),  // info background
    RGB(0, 0, 0),        // (unused)
    RGB(0, 102, 204),    // hot light
    RGB(185, 209, 234),  // gradient active caption
    RGB(215, 228, 242),  // gradient inactive caption
    RGB(51, 153, 255),   // menu highlight
    RGB(240, 240, 240),  // menu bar
};

// One counter serves all fonts, so two fonts with equal descriptions still have different handles.
// The first handle is 1, which leaves 0 free.
uint64_t NextFontHandle() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

TColor GetSysColor(int Index) {
    if (Index < 0 || Index >= static_cast<int>(std::size(cSysColors))) return 0;
    return cSysColors[Index];
}

TColor ColorToRGB(TColor Color) {
    // The top bit makes a system colour negative. This must come before the mask below: 0x8000000F
    // gives index 15, RGB(240, 240, 240), where the mask would leave 0x00000F.
    if (Color < 0) return GetSysColor(Color & 0xFF);
    // Tested before the mask, which would turn clNone (0x1FFFFFFF) into white.
    if (Color == clNone || Color == clDefault) return clBlack;
    return Color & 0x00FFFFFF;
}

int32_t MulDiv(int32_t A, int32_t B, int32_t C) {
    if (C == 0) return -1;
    int64_t p = static_cast<int64_t>(A) * B;
    // Half the divisor is added to the magnitude and the sign put back at the end, so ties go away
    // from zero: -5 * 1 / 2 gives (5 + 1) / 2 = 3, then -3.
    int64_t q = std::llabs(p) + std::llabs(static_cast<int64_t>(C)) / 2;
    q /= std::llabs(static_cast<int64_t>(C));
    return static_cast<int32_t>(((p < 0) != (C < 0)) ? -q : q);
}

// --- TPen ---

void TPen::SetColor(TColor Value) {
    if (fColor == Value) return;
    fColor = Value;
    Changed();
}

void TPen::SetWidth(int32_t Value) {
    if (fWidth == Value) return;
    fWidth = Value;
    Changed();
}

void TPen::SetStyle(TPenStyle Value) {
    if (fStyle == Value) return;
    fStyle = Value;
    Changed();
}

void TPen::SetMode(TPenMode Value) {
    if (fMode == Value) return;
    fMode = Value;
    Changed();
}

void TPen::Assign(const TPen& Source) {
    fColor = Source.fColor;
    fWidth = Source.fWidth;
    fStyle = Source.fStyle;
    fMode = Source.fMode;
    Changed();
}

// --- TBrush ---

void TBrush::SetColor(TColor Value) {
    // A clear brush goes on even when the colour is the same, since it still has to become solid.
    if (fColor == Value && fStyle != bsClear) return;
    fColor = Value;
    if (fStyle == bsClear) fStyle = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle Value) {
    if (fStyle == Value) return;
    fStyle = Value;
    Changed();
}

void TBrush::Assign(const TBrush& Source) {
    fColor = Source.fColor;
    fStyle = Source.fStyle;
    Changed();
}

// --- TFont ---

TFont::TFont() : fName("ＭＳ Ｐゴシック"), fHandle(NextFontHandle()) {}

// The sign flips because em heights are negative: -12 at 96 pixels per inch gives 9 points. A
// positive cell height gives a negative size.
int32_t TFont::Size() const { return -MulDiv(fHeight, 72, fPixelsPerInch); }

void TFont::DescriptionChanged() {
    fHandle = NextFontHandle();
    Changed();
}

void TFont::SetName(const std::string& Value) {
    if (fName == Value) return;
    fName = Value;
    DescriptionChanged();
}

void TFont::SetHeight(int32_t Value) {
    if (fHeight == Value) return;
    fHeight = Value;
    DescriptionChanged();
}

// Stores an em height, rounded to whole pixels: 10 points at 96 pixels per inch become -13, which
// Size reads back as 10.
void TFont::SetSize(int32_t Value) { SetHeight(-MulDiv(Value, fPixelsPerInch, 72)); }

void TFont::SetColor(TColor Value) {
    if (fColor == Value) return;
    fColor = Value;
    Changed();
}

void TFont::SetStyle(TFontStyles Value) {
    // Unknown bits go before the comparison, so a value that differs only in them neither notifies
    // nor takes a new handle.
    Value &= fsBold | fsItalic | fsUnderline | fsStrikeOut;
    if (fStyle == Value) return;
    fStyle = Value;
    DescriptionChanged();
}

void TFont::SetCharset(TFontCharset Value) {
    if (fCharset == Value) return;
    fCharset = Value;
    DescriptionChanged();
}

void TFont::SetPitch(TFontPitch Value) {
    if (fPitch == Value) return;
    fPitch = Value;
    DescriptionChanged();
}

void TFont::SetOrientation(int32_t Value) {
    if (fOrientation == Value) return;
    fOrientation = Value;
    DescriptionChanged();
}

void TFont::SetWidth(int32_t Value) {
    if (fWidth == Value) return;
    fWidth = Value;
    DescriptionChanged();
}

void TFont::SetPixelsPerInch(int32_t Value) {
    // A resolution of zero or less is ignored, as Size divides by it.
    if (Value <= 0 || fPixelsPerInch == Value) return;
    fPixelsPerInch = Value;
    DescriptionChanged();
}

void TFont::Assign(const TFont& Source) {
    // Assigning a font to itself would otherwise take a new handle and have it rebuilt for
    // nothing.
    if (this == &Source) return;
    fName = Source.fName;
    // Equal resolutions copy the height without rounding. Otherwise it goes through points: -13 at
    // 96 is 10 points, which is -83 at 600. This font keeps its own resolution.
    fHeight = Source.fPixelsPerInch == fPixelsPerInch ? Source.fHeight
                                                        : -MulDiv(Source.Size(), fPixelsPerInch, 72);
    fColor = Source.fColor;
    fStyle = Source.fStyle;
    fCharset = Source.fCharset;
    fPitch = Source.fPitch;
    fOrientation = Source.fOrientation;
    fWidth = Source.fWidth;
    DescriptionChanged();
}
