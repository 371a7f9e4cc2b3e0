#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/exceptions.h"
#include "platform/graphics.h"

class TGraphic;

// Raster operations of CopyRect, Draw and StretchDraw: the values of the
// Windows raster-operation codes (SRCCOPY and the others) callers pass.
using TCopyMode = int32_t;
constexpr TCopyMode cmBlackness = 0x00000042;
constexpr TCopyMode cmDstInvert = 0x00550009;
constexpr TCopyMode cmMergePaint = 0x00BB0226;
constexpr TCopyMode cmNotSrcCopy = 0x00330008;
constexpr TCopyMode cmNotSrcErase = 0x001100A6;
constexpr TCopyMode cmSrcAnd = 0x008800C6;
constexpr TCopyMode cmSrcCopy = 0x00CC0020;
constexpr TCopyMode cmSrcErase = 0x00440328;
constexpr TCopyMode cmSrcInvert = 0x00660046;
constexpr TCopyMode cmSrcPaint = 0x00EE0086;
constexpr TCopyMode cmWhiteness = 0x00FF0062;

// The colour GetPixel gives outside the surface or on a surface without
// pixels (a printer page).
constexpr TColor clInvalidPixel = -1;

// Drawing on a canvas that has no surface (a printer canvas outside
// BeginDoc ... EndDoc).
class EInvalidGraphicOperation : public Exception {
public:
    using Exception::Exception;
};

// Character widths of one glyph: A before the ink, B the ink, C after it
// (negative when the ink reaches past the advance, as in italics).
struct TABC {
    int32_t A = 0;
    int32_t B = 0;
    int32_t C = 0;
};

// A device canvas: an image (a bitmap or a window's back buffer) or a
// printer page, in device pixels with Y down. Drawing follows Windows GDI,
// which the drawing code's coordinates assume: rectangles and ellipses exclude their right and bottom edge, a
// line excludes its last pixel, the pen mode applies to lines and fills,
// texts are drawn in the font colour over the brush colour when the brush
// is solid (transparent otherwise) and move the pen position to their end.
// Made by MakeImageCanvas (platform/ui/qt_canvas.h), TBitmap and TPrinter.
class TCanvas {
public:
    struct Impl;
    explicit TCanvas(std::unique_ptr<Impl> impl);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen* Pen() { return &fPen; }
    TBrush* Brush() { return &fBrush; }
    TFont* Font() { return &fFont; }
    void SetPen(const TPen& Value) { fPen.Assign(Value); }
    void SetBrush(const TBrush& Value) { fBrush.Assign(Value); }
    void SetFont(const TFont& Value) { fFont.Assign(Value); }
    TCopyMode CopyMode() const { return fCopyMode; }
    void SetCopyMode(TCopyMode Value) { fCopyMode = Value; }
    TPoint PenPos() const { return fPenPos; }
    void SetPenPos(TPoint Value) { fPenPos = Value; }

    // Extra pixels after every character of a text (and in its extent).
    int32_t TextCharacterExtra() const { return fCharExtra; }
    void SetTextCharacterExtra(int32_t Value) { fCharExtra = Value; }

    void MoveTo(int32_t X, int32_t Y);
    void LineTo(int32_t X, int32_t Y);
    // Joins the points with the pen; the last point is not drawn and the
    // pen position does not move.
    void Polyline(std::span<const TPoint> Points);
    // Fills (alternate rule) with the brush and outlines the closed figure.
    void Polygon(std::span<const TPoint> Points);
    void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
    void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    void Ellipse(const TRect& R) { Ellipse(R.Left, R.Top, R.Right, R.Bottom); }
    // The ellipse in the box (X1, Y1)-(X2, Y2), counter-clockwise from where
    // the radial through (X3, Y3) meets it to where the radial through
    // (X4, Y4) does; equal radials give the whole ellipse. Pie closes the arc
    // through the centre, Chord with a straight line; both are filled.
    void Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4,
             int32_t Y4);
    void Pie(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4,
             int32_t Y4);
    void Chord(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4,
               int32_t Y4);
    // Fills with the brush, ignoring the pen and its mode.
    void FillRect(const TRect& R);
    // A one-pixel frame in the brush colour.
    void FrameRect(const TRect& R);

    // CP932 text with its cell's top-left corner at (X, Y), turned about that
    // point by the font's orientation.
    void TextOut(int32_t X, int32_t Y, std::string_view Text);
    // The same, clipped to R; a solid brush fills all of R first.
    void TextRect(const TRect& R, int32_t X, int32_t Y, std::string_view Text);
    TSize TextExtent(std::string_view Text);
    int32_t TextWidth(std::string_view Text) { return TextExtent(Text).cx; }
    int32_t TextHeight(std::string_view Text) { return TextExtent(Text).cy; }
    // Widths of the first character of Character in the current font.
    TABC CharABCWidths(std::string_view Character);

    TColor GetPixel(int32_t X, int32_t Y);
    void SetPixel(int32_t X, int32_t Y, TColor Color);

    // Copies Source's rectangle into Dest (stretched when sizes differ) with
    // CopyMode; cmSrcInvert twice restores the destination.
    void CopyRect(const TRect& Dest, TCanvas& Source, const TRect& SourceRect);
    void Draw(int32_t X, int32_t Y, const TGraphic& Graphic);
    void StretchDraw(const TRect& R, const TGraphic& Graphic);

    // The surface's identity: equal for two canvases on one surface.
    uintptr_t Handle() const;
    bool HasSurface() const;
    int32_t PixelsPerInchX() const;
    int32_t PixelsPerInchY() const;
    // The clipping rectangle while one is set, else the whole surface.
    TRect ClipRect() const;
    // Keeps every drawing inside R (pixels) until ResetClipRect.
    void SetClipRect(const TRect& R);
    void ResetClipRect();

    Impl& impl() { return *fImpl; }

private:
    std::unique_ptr<Impl> fImpl;
    TPen fPen;
    TBrush fBrush;
    TFont fFont;
    TCopyMode fCopyMode = cmSrcCopy;
    TPoint fPenPos;
    int32_t fCharExtra = 0;
};

// A canvas on the image behind an opaque handle (TBitmap::ImageHandle, or a
// QImage* handed down from ui/ code); see MakeImageCanvas.
std::unique_ptr<TCanvas> MakeCanvasOnImage(void* ImageHandle);

// Opens the face that stands in for a font name and takes its measures, once
// per process. Otherwise the first text in that face opens the font file, and
// a drawing waits for the disk when the file has left the system's cache.
void OpenFontFace(std::string_view Cp932Name);
