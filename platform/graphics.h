#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Colours, points, pens, brushes and fonts of the drawing layer. Colours are
// 0x00BBGGRR as the program stores them in files and masters; values with the
// top bit set name a system colour (0x80000000 | index).

using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;

// The RGB value of a system colour index (0..30); 0 for unknown indexes.
TColor GetSysColor(int Index);
// Resolves system colours; clNone and clDefault give black, like a device
// that is handed them. The result is 0x00BBGGRR.
TColor ColorToRGB(TColor Color);

constexpr TColor RGB(uint8_t R, uint8_t G, uint8_t B) {
    return static_cast<TColor>(R | (G << 8) | (B << 16));
}
constexpr uint8_t GetRValue(TColor C) { return static_cast<uint8_t>(C & 0xFF); }
constexpr uint8_t GetGValue(TColor C) { return static_cast<uint8_t>((C >> 8) & 0xFF); }
constexpr uint8_t GetBValue(TColor C) { return static_cast<uint8_t>((C >> 16) & 0xFF); }

// Device pixel geometry. Rectangles exclude their right and bottom edges.
struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TSize {
    int32_t cx = 0;
    int32_t cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// Enumerations keep their stored ordinal values: records store them as bytes
// (a brush style of 1 is "clear" in the page files).
enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// Raster operations of pens and fills: pmXor and pmNotXor drawn twice give
// back the pixels that were there.
enum TPenMode : uint8_t {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};

enum TBrushStyle : uint8_t {
    bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};

// Font style flags, the bit layout the text routines use: bit 0 bold,
// bit 1 italic, bit 2 underline, bit 3 strike-out.
using TFontStyles = uint8_t;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

enum TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };

using TFontCharset = uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;

// Screen resolution that font sizes in points refer to.
constexpr int cScreenPixelsPerInch = 96;

// Base of the drawing tools: OnChange runs after every change.
class TGraphicsObject {
public:
    std::function<void()> OnChange;

protected:
    TGraphicsObject() = default;
    TGraphicsObject(const TGraphicsObject&) = delete;
    TGraphicsObject& operator=(const TGraphicsObject&) = delete;
    ~TGraphicsObject() = default;
    void Changed() {
        if (OnChange) OnChange();
    }
};

// A pen of width 0 (or less) draws nothing; width 1 is a one-pixel line.
// Dashed styles show only at width 1: wider pens draw solid, as Windows GDI
// geometric pens do (wide dashes come from the style lines).
class TPen : public TGraphicsObject {
public:
    TPen() = default;
    TColor Color() const { return fColor; }
    int32_t Width() const { return fWidth; }
    TPenStyle Style() const { return fStyle; }
    TPenMode Mode() const { return fMode; }
    void SetColor(TColor Value);
    void SetWidth(int32_t Value);
    void SetStyle(TPenStyle Value);
    void SetMode(TPenMode Value);
    void Assign(const TPen& Source);

private:
    TColor fColor = clBlack;
    int32_t fWidth = 1;
    TPenStyle fStyle = psSolid;
    TPenMode fMode = pmCopy;
};

// Setting a colour on a clear brush makes it solid, as a Windows VCL brush
// does, and the drawing code relies on it; callers that want clear set the style afterwards.
// Hatched brushes draw their lines in Color and leave the gaps untouched.
class TBrush : public TGraphicsObject {
public:
    TBrush() = default;
    TColor Color() const { return fColor; }
    TBrushStyle Style() const { return fStyle; }
    void SetColor(TColor Value);
    void SetStyle(TBrushStyle Value);
    void Assign(const TBrush& Source);

private:
    TColor fColor = clWhite;
    TBrushStyle fStyle = bsSolid;
};

// A font description. Height is in device pixels: negative selects the
// character (em) height, positive the cell height (ascent + descent).
// Size is in points at PixelsPerInch. Orientation is the escapement in
// tenths of a degree, counter-clockwise. Width is the average character
// width in pixels, 0 for the face's natural width. Name is CP932; the
// Windows faces the program names map to the IPA fonts.
class TFont : public TGraphicsObject {
public:
    TFont();
    const std::string& Name() const { return fName; }
    int32_t Height() const { return fHeight; }
    int32_t Size() const;
    TColor Color() const { return fColor; }
    TFontStyles Style() const { return fStyle; }
    TFontCharset Charset() const { return fCharset; }
    TFontPitch Pitch() const { return fPitch; }
    int32_t Orientation() const { return fOrientation; }
    int32_t Width() const { return fWidth; }
    int32_t PixelsPerInch() const { return fPixelsPerInch; }
    void SetName(const std::string& Value);
    void SetHeight(int32_t Value);
    void SetSize(int32_t Value);
    void SetColor(TColor Value);
    void SetStyle(TFontStyles Value);
    void SetCharset(TFontCharset Value);
    void SetPitch(TFontPitch Value);
    void SetOrientation(int32_t Value);
    void SetWidth(int32_t Value);
    // Changes the resolution that Size refers to; Height stays.
    void SetPixelsPerInch(int32_t Value);
    // Copies the description. When the two resolutions differ the point
    // size is carried over, so a 10-point font stays 10 points on a printer.
    void Assign(const TFont& Source);
    // Changes whenever the description (not only the colour) changes; the
    // text routines compare it to know when a font must be rebuilt.
    uint64_t Handle() const { return fHandle; }

private:
    void DescriptionChanged();
    std::string fName;
    int32_t fHeight = -12;
    TColor fColor = clWindowText;
    TFontStyles fStyle = 0;
    TFontCharset fCharset = DEFAULT_CHARSET;
    TFontPitch fPitch = fpDefault;
    int32_t fOrientation = 0;
    int32_t fWidth = 0;
    int32_t fPixelsPerInch = cScreenPixelsPerInch;
    uint64_t fHandle = 0;
};

// MulDiv as Windows defines it: a × b / c rounded half away from zero,
// -1 when c is 0.
int32_t MulDiv(int32_t A, int32_t B, int32_t C);
