#include "geometry/paint_box.h"

#include <cmath>

#include "geometry/paint_box_device.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/exceptions.h"

namespace {

// Half away from zero, in extended precision. A pixel outside 32 bits is
// the run time's range error, never a wrapped coordinate. The range test on
// the unrounded value is the test on the rounded one; the cast truncates as
// trunc would, without the call.
inline int32_t RoundAway(Extended V) {
    const Extended t = V >= 0 ? V + 0.5L : V - 0.5L;
    if (!(t > -2147483649.0L && t < 2147483648.0L)) throw ERangeError("Range check error");
    return static_cast<int32_t>(static_cast<int64_t>(t));
}

// The pixel of (A - B) / Scale + Origin, exactly as RoundAway of the
// extended computation gives it. Runs twice for every point of every
// redraw, so it works in double, multiplying by the reciprocal of the
// scale, and goes the extended way only where the two can differ: four
// roundings of half a unit in the last place each keep the double result
// within 2^-51 (|q| + |t|) of the exact one, so a value farther than the
// slack (twice that) from a half pixel rounds the same way in both. Values
// near the 32-bit limits, values that are not finite and a reciprocal that
// is not a normal number (InvScale 0) go the extended way too, which raises
// the range error where it must.
inline int32_t ToPixel(double A, double B, double Scale, double InvScale, int32_t Origin) {
    const double q = (A - B) * InvScale;
    const double t = q + Origin;
    if (InvScale != 0 && t > -2.0e9 && t < 2.0e9) {
        const double slack = (std::fabs(q) + std::fabs(t)) * 0x1p-50;
        const int64_t k = static_cast<int64_t>(t);  // toward zero
        const double frac = t - static_cast<double>(k);  // exact: |t| < 2^31
        const double fromHalf = t >= 0 ? frac - 0.5 : frac + 0.5;
        if (std::fabs(fromHalf) > slack) {
            if (t >= 0) return static_cast<int32_t>(fromHalf > 0 ? k + 1 : k);
            return static_cast<int32_t>(fromHalf < 0 ? k - 1 : k);
        }
    }
    return RoundAway((Extended(A) - B) / Scale + Origin);
}

}  // namespace

TColor XorColor(TColor Background, TColor Wanted) {
    return (ColorToRGB(Background) ^ ColorToRGB(Wanted)) & 0x00FFFFFF;
}

TQPaintBox::TQPaintBox(int32_t Width, int32_t Height)
    : fBuffer(std::make_unique<TBitmap>()), fFont(std::make_unique<TFont>()) {
    fWidth = Width > 0 ? Width : 0;
    fHeight = Height > 0 ? Height : 0;
    fBuffer->SetSize(fWidth, fHeight);
    SetScale(1.0);
    fPixelRect[0] = 0;
    fPixelRect[1] = 0;
    fPixelRect[2] = fWidth;
    fPixelRect[3] = fHeight;
    fWorldRect[0] = 0;
    fWorldRect[1] = 0;
    fWorldRect[2] = fWidth;
    fWorldRect[3] = fHeight;
    SetColor(clWhite);
}

TQPaintBox::~TQPaintBox() = default;

TCanvas* TQPaintBox::Canvas() const { return fBuffer->Canvas(); }

// --- Conversions ---

int32_t TQPaintBox::WorldToPixelX(double X) const {
    return ReverseX ? ToPixel(fWorldRect[2], X, fScale, fInvScale, fPixelRect[0])
                    : ToPixel(X, fWorldRect[0], fScale, fInvScale, fPixelRect[0]);
}

int32_t TQPaintBox::WorldToPixelY(double Y) const {
    return ReverseY ? ToPixel(fWorldRect[3], Y, fScale, fInvScale, fPixelRect[1])
                    : ToPixel(Y, fWorldRect[1], fScale, fInvScale, fPixelRect[1]);
}

int32_t TQPaintBox::WorldToPixelLen(double L) const { return ToPixel(L, 0, fScale, fInvScale, 0); }

void TQPaintBox::SetScale(double S) {
    fScale = S;
    const double inv = 1 / S;
    fInvScale = std::isnormal(inv) ? inv : 0;
}

double TQPaintBox::PixelToWorldX(double PX) const {
    if (ReverseX) return static_cast<double>(Extended(fScale) * (fPixelRect[0] - Extended(PX)) + fWorldRect[2]);
    return static_cast<double>((Extended(PX) - fPixelRect[0]) * fScale + fWorldRect[0]);
}

double TQPaintBox::PixelToWorldY(double PY) const {
    if (ReverseY) return static_cast<double>(Extended(fScale) * (fPixelRect[1] - Extended(PY)) + fWorldRect[3]);
    return static_cast<double>((Extended(PY) - fPixelRect[1]) * fScale + fWorldRect[1]);
}

double TQPaintBox::PixelToWorldLen(double L) const { return static_cast<double>(Extended(L) * fScale); }

int32_t TQPaintBox::GetPixelRect(int Index) const { return (Index >= 0 && Index < 4) ? fPixelRect[Index] : 0; }
double TQPaintBox::GetWorldRect(int Index) const { return (Index >= 0 && Index < 4) ? fWorldRect[Index] : 0; }
double TQPaintBox::GetPrevView(int Index) const { return (Index >= 0 && Index < 4) ? fPrevView[Index] : 0; }
double TQPaintBox::GetFixedView(int Index) const { return (Index >= 0 && Index < 4) ? fFixedView[Index] : 0; }

// --- Views ---

void TQPaintBox::CenterOn(double CX, double CY) {
    double W = (fPixelRect[2] - fPixelRect[0]) * fScale;
    double H = fScale * (fPixelRect[3] - fPixelRect[1]);
    fWorldRect[0] = CX - W / 2;
    fWorldRect[1] = CY - H / 2;
    fWorldRect[2] = fWorldRect[0] + W;
    fWorldRect[3] = fWorldRect[1] + H;
}

double TQPaintBox::ClampScale(double S) const {
    double w = fPixelRect[2] - fPixelRect[0];
    if (w <= 0) return S;  // no pixel rectangle yet: nothing to fit
    if (fMinW / w > S) S = fMinW / w;
    if (fMaxW / w < S) S = fMaxW / w;
    return S;
}

void TQPaintBox::ZoomToWorldRect(bool Store, double X1, double Y1, double X2, double Y2) {
    double pw = fPixelRect[2] - fPixelRect[0];
    double ph = fPixelRect[3] - fPixelRect[1];
    double sx = (X1 != X2 && pw > 0) ? std::fabs(X2 - X1) / pw : -1;
    double sy = (Y1 != Y2 && ph > 0) ? std::fabs(Y2 - Y1) / ph : -1;
    if (sx > 0 || sy > 0) SetScale(ClampScale(sx > sy ? sx : sy));
    CenterOn((X1 + X2) / 2, (Y1 + Y2) / 2);
    if (Store)
        for (int i = 0; i < 4; ++i) fPrevView[i] = fWorldRect[i];
}

void TQPaintBox::ZoomAtScale(double X, double Y, double NewScale) {
    double S = ClampScale(NewScale);
    double e[4];
    e[0] = X + (fWorldRect[0] - X) / fScale * S;
    e[1] = Y + (fWorldRect[1] - Y) / fScale * S;
    e[2] = X + (fWorldRect[2] - X) / fScale * S;
    e[3] = Y + (fWorldRect[3] - Y) / fScale * S;
    ZoomToWorldRect(false, e[0], e[1], e[2], e[3]);
}

void TQPaintBox::ShiftWorld(double DX, double DY) {
    fWorldRect[0] += DX;
    fWorldRect[2] += DX;
    fWorldRect[1] += DY;
    fWorldRect[3] += DY;
}

void TQPaintBox::SetPixelRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    if (X1 == X2 || Y1 == Y2) return;
    if (X1 > X2) std::swap(X1, X2);
    if (Y1 > Y2) std::swap(Y1, Y2);
    double cx = (fWorldRect[0] + fWorldRect[2]) / 2;
    double cy = (fWorldRect[1] + fWorldRect[3]) / 2;
    fPixelRect[0] = X1;
    fPixelRect[1] = Y1;
    fPixelRect[2] = X2;
    fPixelRect[3] = Y2;
    CenterOn(cx, cy);
}

void TQPaintBox::SetFixedRange(bool On) {
    if (On)
        for (int i = 0; i < 4; ++i) fFixedView[i] = fWorldRect[i];
    fFixedOn = On;
    if (OnJWFixed) OnJWFixed();
}

void TQPaintBox::FocusInner() {}

void TQPaintBox::DoZoomAll() {
    if (OnZoomAll) OnZoomAll();
}

void TQPaintBox::ZoomFixedOrAll() {
    if (fFixedOn)
        ZoomToWorldRect(false, fFixedView[0], fFixedView[1], fFixedView[2], fFixedView[3]);
    else
        DoZoomAll();
}

void TQPaintBox::SetXorMode(TXorMode Mode) {
    if (Mode == cXmUpdate) Mode = fXorWanted;
    // A flag request never equals the state shown: the owner has just drawn
    // or erased the overlay itself, so it is only recorded.
    if (Mode == fXorShown) return;
    TXorMode s = (Mode == cXmHide || Mode == cXmFlagHide) ? cXmHide : cXmShow;
    fXorShown = s;
    fXorWanted = s;
    if ((Mode == cXmHide || Mode == cXmShow) && OnPaintXor) OnPaintXor(s);
}

// --- Properties ---

void TQPaintBox::RecomputeXorColors() {
    fJWXorColor = XorColor(fColor, fJWColor);
    fDragXorColor = XorColor(fColor, fQPDragColor);
    fCLineXorColor = XorColor(fColor, fCLineColor);
}

void TQPaintBox::SetColor(TColor Value) {
    fColor = Value;
    RecomputeXorColors();
}
void TQPaintBox::SetJWColor(TColor Value) {
    fJWColor = Value;
    RecomputeXorColors();
}
void TQPaintBox::SetQPDragColor(TColor Value) {
    fQPDragColor = Value;
    RecomputeXorColors();
}
void TQPaintBox::SetCLineColor(TColor Value) {
    fCLineColor = Value;
    RecomputeXorColors();
}

void TQPaintBox::SetMinW(double Value) {
    fMinW = Value;
    ZoomToWorldRect(false, fWorldRect[0], fWorldRect[1], fWorldRect[2], fWorldRect[3]);
}

void TQPaintBox::SetMaxW(double Value) {
    fMaxW = Value;
    ZoomToWorldRect(false, fWorldRect[0], fWorldRect[1], fWorldRect[2], fWorldRect[3]);
}

void TQPaintBox::SetAutoLocalSize(bool Value) {
    fAutoLocalSize = Value;
    if (Value && fWidth > 0 && fHeight > 0) SetPixelRect(0, 0, fWidth, fHeight);
}

void TQPaintBox::SetCursor(TCursor Value) {
    if (fCursor == Value) return;
    fCursor = Value;
    CursorChanged();
}

// --- Size and painting ---

void TQPaintBox::SetSize(int32_t Width, int32_t Height) {
    fWidth = Width > 0 ? Width : 0;
    fHeight = Height > 0 ? Height : 0;
    fBuffer->SetSize(fWidth, fHeight);
    // The old picture is gone with the old buffer size.
    fMarkDrawn = false;
    fCLineDrawn = false;
    fDragShown = false;
    fQPDrawn = false;
    if (fAutoLocalSize && fWidth > 0 && fHeight > 0) SetPixelRect(0, 0, fWidth, fHeight);
    if (OnResize) OnResize();
}

void TQPaintBox::Paint() {
    TCanvas& c = *Canvas();
    fMarkDrawn = false;
    fCLineDrawn = false;
    fDragShown = false;
    c.Font()->Assign(*fFont);
    c.Brush()->SetColor(fColor);
    if (!NoEraseOnPaint) {
        c.Brush()->SetStyle(bsSolid);
        c.FillRect(TRect{0, 0, fWidth, fHeight});
        fQPDrawn = false;
        if (fQPDragging == 1 && fQPButton != 0 && QPDragDraw) {
            DrawQuickDragRect();
            fQPDrawn = true;
        }
    }
    fXorShown = cXmHide;
    if (OnPaint) OnPaint();
    SetXorMode(cXmUpdate);
    if (CLineCursor) DrawCLine();
    if (fDragMode != cQzNone) DragMachine(kCrossRedraw, 0, 0, 0);
}

void TQPaintBox::Repaint() {
    Paint();
    BufferChanged();
}

void TQPaintBox::Invalidate() { Repaint(); }

// --- Cross-hair cursor ---

void TQPaintBox::DrawCLine() {
    TCanvas& c = *Canvas();
    TSavedDeviceTools saved(c);
    SetXorPen(c, fCLineXorColor, 1, psSolid);
    c.MoveTo(0, fCLineY);
    c.LineTo(fWidth, fCLineY);
    c.MoveTo(fCLineX, 0);
    c.LineTo(fCLineX, fHeight);
    fCLineDrawn = true;
}

void TQPaintBox::MoveCLine(int32_t X, int32_t Y) {
    if (!CLineCursor) return;
    if (fCLineDrawn) DrawCLine();  // erases
    fCLineX = X;
    fCLineY = Y;
    DrawCLine();
    BufferChanged();
}
