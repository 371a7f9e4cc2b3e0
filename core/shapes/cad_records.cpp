/*
 * Keeps lists of fixed-size CAD records, together with the texts and layer names they refer to,
 * and places, draws and measures them. Each list owns its records and a text pool; a text record
 * holds only integer keys into that pool, so records, pool and layer names are saved, loaded and
 * copied together. Drawing and measuring run each coordinate through one frame that mirrors,
 * scales, rotates and shifts, while arc angles and text alignment have their own placement rules.
 * Two parallel drawing paths serve a device canvas and a TExCanvas. Path points and rectangles
 * draw from the current position left by the previous call, so record order matters.
 */
#include "core/shapes/cad_records.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/text/drawing_values.h"
#include "geometry/canvas_world_draw.h"
#include "geometry/ex_canvas.h"
#include "geometry/number_lists.h"
#include "geometry/paint_box.h"
#include "geometry/point_lists.h"
#include "geometry/text_draw.h"
#include "geometry/text_stream_helpers.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"
#include "platform/canvas.h"
#include "platform/exceptions.h"
#include "platform/mbcs.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

// Read at every draw by text records whose cCadUseDefaultFont byte is nonzero, so a change here
// also alters records already stored.
TIni_MojiSyu gDefaultMojiSyu;

namespace {

// LineStyle codes to pen styles; false leaves the pen as it was.
bool PenStyleOf(uint8_t Code, TPenStyle& Style) {
    switch (Code) {
        case 0: Style = psClear; return true;
        case 1: Style = psSolid; return true;
        case 2: Style = psDash; return true;
        case 3: Style = psDot; return true;
        case 4: Style = psDashDot; return true;
        case 5: Style = psDashDotDot; return true;
        case 99: Style = psInsideFrame; return true;
        default: return false;
    }
}

// Rotation and mirror only (the measuring frame), or with scale and
// translation (the drawing frame).
struct TCadFrame {
    // Mirror and scale act first, then the rotation, then the shift. With Scale 2, MirrorX and an
    // Angle of pi/2, the point (4, 0) becomes (-2, 0), turns to (0, -2), and then PosX and PosY
    // are added.
    double SX, SY, C, S, TX, TY;
    explicit TCadFrame(const TFigPlacement& P) {
        // Scale is a divisor and must not be zero. Radii and text sizes bypass the frame, so the
        // drawing code divides them by Scale itself.
        double inv = 1.0 / P.Scale;
        SX = P.MirrorX ? -inv : inv;
        SY = P.MirrorY ? -inv : inv;
        C = std::cos(P.Angle);
        S = std::sin(P.Angle);
        TX = P.PosX;
        TY = P.PosY;
    }
    void Point(double X, double Y, double& OX, double& OY) const {
        Vector(X, Y, OX, OY);
        OX += TX;
        OY += TY;
    }
    // Leaves out the shift, which makes it the right transform for differences between points,
    // such as the edges of a rectangle.
    void Vector(double X, double Y, double& OX, double& OY) const {
        double x = X * SX, y = Y * SY;
        OX = x * C - y * S;
        OY = x * S + y * C;
    }
};

// Position and Scale keep their defaults of 0 and 1, so measured results are relative to the
// figure's own origin and in its unscaled units.
TFigPlacement MeasureFrame(double Angle, bool MirrorX, bool MirrorY) {
    TFigPlacement p;
    p.Angle = Angle;
    p.MirrorX = MirrorX;
    p.MirrorY = MirrorY;
    return p;
}

struct TTextSizes {
    double Height, Width, Spacing;
};

TTextSizes TextSizesOf(const TCadRec& Rec) {
    // A nonzero flag replaces all three sizes at once; the record's own height, width and spacing
    // are then ignored.
    if (Rec.GetByte(cCadUseDefaultFont) != 0)
        return {gDefaultMojiSyu.Height, gDefaultMojiSyu.Width, gDefaultMojiSyu.Spacing};
    return {Rec.GetSingle(cCadHeight), Rec.GetSingle(cCadCharWidth), Rec.GetSingle(cCadSpacing)};
}

void SetCanvasPenStyle(TPen* Pen, uint8_t Code) {
    TPenStyle style;
    // An unlisted code leaves the pen alone, so such a record is drawn with whatever style the pen
    // already had, for instance that of the record before it.
    if (Pen && PenStyleOf(Code, style)) Pen->SetStyle(style);
}

// The four corners of a text box in the measuring frame.
void TextCorners(const TCadRec& Rec, const std::string& Text, const TCadFrame& F, double Angle, bool MirrorX,
                 bool MirrorY, TPoint2D Corners[4]) {
    double h = Rec.GetSingle(cCadHeight), cw = Rec.GetSingle(cCadCharWidth), sp = Rec.GetSingle(cCadSpacing);
    // A width of 0 stands for half the height. Width is charged per byte and spacing per
    // MbcsLength unit: 6 bytes at height 4 and width 0 give w = 2 and W = 12 plus the spacing.
    double w = cw != 0 ? cw : h * 0.5;
    double W = static_cast<double>(Text.size()) * std::fabs(w) + static_cast<double>(MbcsLength(Text)) * sp;
    double H = std::fabs(h);
    double ta;
    uint8_t code;
    PlaceTextAngle(Rec.GetSingle(cCadTextAngle), Rec.GetByte(cCadAlign), Angle, MirrorX, MirrorY, ta, code);
    double dx = 0, dy = 0;
    // Codes 1 to 9 form a 3 by 3 grid: each group of three picks the horizontal anchor (left,
    // centre, right), and the place within the group picks the vertical one. Code 5 with W = 12
    // and H = 4 puts the box from (-6, -2) to (6, 2) around the anchor; code 1 puts it entirely on
    // the negative y side.
    if (code >= 4 && code <= 6) dx = -W / 2;
    else if (code >= 7 && code <= 9) dx = -W;
    if (code > 9 || code == 1 || code == 4 || code == 7) dy = -H;
    else if (code == 2 || code == 5 || code == 8) dy = -H / 2;
    double rx, ry;
    F.Point(Rec.GetDouble(cCadX1), Rec.GetDouble(cCadY1), rx, ry);
    const double local[4][2] = {{dx, dy}, {dx + W, dy}, {dx + W, dy + H}, {dx, dy + H}};
    // Only the anchor went through the frame. The corners turn about it by ta, which already
    // includes the figure's angle, so rotating them through the frame as well would count that
    // angle twice.
    for (int i = 0; i < 4; ++i) {
        double ox, oy;
        RotateVector2D(local[i][0], local[i][1], ta, ox, oy);
        Corners[i] = {rx + ox, ry + oy};
    }
}

// Depends on the inverted limits of a fresh TCadBox: the first point merged replaces all four of
// them.
void Merge(TCadBox& B, double X, double Y) {
    B.MinX = std::min(B.MinX, X);
    B.MinY = std::min(B.MinY, Y);
    B.MaxX = std::max(B.MaxX, X);
    B.MaxY = std::max(B.MaxY, Y);
}

bool IsVariableOrEmpty(const std::string& Text) { return Text.empty() || Text[0] == '?'; }

// One record on a device canvas; Text and FontName are the text's own.
void DrawOne(TCanvas& Canvas, TQPaintBox& Box, const TCadRec& Rec, const TFigPlacement& P, bool PixelText,
             const std::string& Text, const std::string& FontName, bool Single) {
    TCadFrame f(P);
    double x1, y1, x2, y2;
    switch (Rec.Kind) {
        case cCadPoint:
            f.Point(Rec.GetDouble(cCadX1), Rec.GetDouble(cCadY1), x1, y1);
            SetPixelWorld(Canvas, Box, x1, y1);
            break;
        case cCadLine:
            f.Point(Rec.GetDouble(cCadX1), Rec.GetDouble(cCadY1), x1, y1);
            f.Point(Rec.GetDouble(cCadX2), Rec.GetDouble(cCadY2), x2, y2);
            DrawLineWorldClipped(Canvas, Box, x1, y1, x2, y2);
            break;
        case cCadCircle:
        case cCadArc: {
            double s, e;
            // A circle takes the same route as an arc, so its stored start and end angles count
            // too.
            PlaceArcAngles(Rec.GetDouble(cCadStartAngle), Rec.GetDouble(cCadEndAngle), P.Angle, P.MirrorX,
                           P.MirrorY, s, e);
            f.Point(Rec.GetDouble(cCadX1), Rec.GetDouble(cCadY1), x1, y1);
            DrawArcWorld(Canvas, Box, x1, y1, Rec.GetDouble(cCadRadius) / P.Scale, s, e);
            break;
        }
        case cCadText: {
            TTextSizes sz = TextSizesOf(Rec);
            // Drawing one record passes a character width of 0 in place of the stored or default
            // one; height and spacing are kept.
            if (Single) sz.Width = 0;
            double ta;
            uint8_t code;
            PlaceTextAngle(Rec.GetSingle(cCadTextAngle), Rec.GetByte(cCadAlign), P.Angle, P.MirrorX, P.MirrorY, ta,
                           code);
            f.Point(Rec.GetDouble(cCadX1), Rec.GetDouble(cCadY1), x1, y1);
            // The text colour comes from the canvas font, not from the record's Color byte, so the
            // caller has to set that font colour before drawing.
            TColor color = Canvas.Font()->Color();
            if (!PixelText) {
                TextOutWorld(Canvas, Box, FontName, sz.Height / P.Scale, sz.Width / P.Scale, ta, color, Text, code,
                             x1, y1, sz.Spacing / P.Scale, 0);
            } else {
                int32_t ph = Box.WorldToPixelLen(sz.Height / P.Scale);
                // In pixel mode only unrotated text less than 400 pixels high is drawn; any other
                // text is left out.
                if (IsZeroEps(ta) && ph < 400)
                    DrawXorTextBlock(Canvas, FontName, Text, color, Box.Color(), ph, Box.WorldToPixelX(x1),
                                     Box.WorldToPixelY(y1), 1, code);
            }
            break;
        }
        case cCadPathPoint:
            f.Point(Rec.GetDouble(cCadPathX), Rec.GetDouble(cCadPathY), x1, y1);
            // A pen-up point only moves the current position; any other one draws a line from
            // where the previous call left it. Reordering path records, or drawing something else
            // between them, changes the figure.
            if (Rec.GetByte(cCadPenUp) == 1) MoveToWorld(x1, y1);
            else LineToWorld(Canvas, Box, x1, y1);
            break;
        case cCadRect: {
            // One corner plus two edge vectors keeps the rectangle's shape under rotation. For
            // corners (0, 0) and (4, 2) at pi/2 and scale 1, u is (0, 4) and v is (-2, 0), which
            // gives the corners (0, 0), (0, 4), (-2, 4) and (-2, 0).
            double px, py, ux, uy, vx, vy;
            f.Point(Rec.GetDouble(cCadX1), Rec.GetDouble(cCadY1), px, py);
            f.Vector(Rec.GetDouble(cCadX2) - Rec.GetDouble(cCadX1), 0, ux, uy);
            f.Vector(0, Rec.GetDouble(cCadY2) - Rec.GetDouble(cCadY1), vx, vy);
            DrawLineWorldClipped(Canvas, Box, px, py, px + ux, py + uy);
            LineToWorld(Canvas, Box, px + ux + vx, py + uy + vy);
            LineToWorld(Canvas, Box, px + vx, py + vy);
            LineToWorld(Canvas, Box, px, py);
            break;
        }
        case cCadEllipse:
            f.Point(Rec.GetDouble(cCadX1), Rec.GetDouble(cCadY1), x1, y1);
            f.Point(Rec.GetDouble(cCadX2), Rec.GetDouble(cCadY2), x2, y2);
            DrawEllipseWorld(Canvas, Box, x1, y1, x2, y2);
            break;
        default: break;
    }
}

// Mirrors DrawOne case by case for a TExCanvas, so a new kind or a changed placement rule belongs
// in both. There is no pixel mode here, and the current position is kept through the canvas's own
// MoveTo and LineTo.
void DrawOneOn(TExCanvas& Canvas, const TCadRec& Rec, const TFigPlacement& P, const std::string& Text) {
    TCadFrame f(P);
    double x1, y1, x2, y2;
    switch (Rec.Kind) {
        case cCadPoint:
            f.Point(Rec.GetDouble(cCadX1), Rec.GetDouble(cCadY1), x1, y1);
            Canvas.ReservedD(x1, y1);
            break;
        case cCadLine:
            f.Point(Rec.GetDouble(cCadX1), Rec.GetDouble(cCadY1), x1, y1);
            f.Point(Rec.GetDouble(cCadX2), Rec.GetDouble(cCadY2), x2, y2);
            Canvas.Line(x1, y1, x2, y2);
            break;
        case cCadCircle:
        case cCadArc: {
            double s, e;
            PlaceArcAngles(Rec.GetDouble(cCadStartAngle), Rec.GetDouble(cCadEndAngle), P.Angle, P.MirrorX,
                           P.MirrorY, s, e);
            f.Point(Rec.GetDouble(cCadX1), Rec.GetDouble(cCadY1), x1, y1);
            Canvas.Arc(x1, y1, Rec.GetDouble(cCadRadius) / P.Scale, s, e);
            break;
        }
        case cCadText: {
            double ta;
            uint8_t code;
            PlaceTextAngle(Rec.GetSingle(cCadTextAngle), Rec.GetByte(cCadAlign), P.Angle, P.MirrorX, P.MirrorY, ta,
                           code);
            f.Point(Rec.GetDouble(cCadX1), Rec.GetDouble(cCadY1), x1, y1);
            // Of the text sizes only the height is handed over; character width, spacing and font
            // name play no part on this canvas.
            Canvas.TextOut(Text, code, x1, y1, ta, TextSizesOf(Rec).Height / P.Scale, 0);
            break;
        }
        case cCadPathPoint:
            f.Point(Rec.GetDouble(cCadPathX), Rec.GetDouble(cCadPathY), x1, y1);
            if (Rec.GetByte(cCadPenUp) == 1) Canvas.MoveTo(x1, y1);
            else Canvas.LineTo(x1, y1);
            break;
        case cCadRect: {
            double px, py, ux, uy, vx, vy;
            f.Point(Rec.GetDouble(cCadX1), Rec.GetDouble(cCadY1), px, py);
            f.Vector(Rec.GetDouble(cCadX2) - Rec.GetDouble(cCadX1), 0, ux, uy);
            f.Vector(0, Rec.GetDouble(cCadY2) - Rec.GetDouble(cCadY1), vx, vy);
            Canvas.Line(px, py, px + ux, py + uy);
            Canvas.LineTo(px + ux + vx, py + uy + vy);
            Canvas.LineTo(px + vx, py + vy);
            Canvas.LineTo(px, py);
            break;
        }
        case cCadEllipse:
            f.Point(Rec.GetDouble(cCadX1), Rec.GetDouble(cCadY1), x1, y1);
            f.Point(Rec.GetDouble(cCadX2), Rec.GetDouble(cCadY2), x2, y2);
            Canvas.Ellipse(x1, y1, x2, y2);
            break;
        default: break;
    }
}

}  // namespace

void CadRecordValues(const TCadRec& Rec, TDrawingValues& V) {
    auto lengths = [&](std::initializer_list<int> At) {
        for (int at : At) V.Length(Rec.GetDouble(at));
    };
    // The fields of different kinds share bytes, so each kind may report only its own. Offset 66
    // is X2 for a line but the radius for a circle, and offset 82 is an end angle for an arc but
    // the default-font flag for a text. Unknown kinds report nothing.
    switch (Rec.Kind) {
        case cCadPoint: lengths({cCadX1, cCadY1}); break;
        case cCadLine:
        case cCadRect:
        case cCadEllipse: lengths({cCadX1, cCadY1, cCadX2, cCadY2}); break;
        case cCadCircle:
        case cCadArc:
            lengths({cCadX1, cCadY1, cCadRadius});
            V.Angle(Rec.GetDouble(cCadStartAngle));
            V.Angle(Rec.GetDouble(cCadEndAngle));
            break;
        case cCadText:
            lengths({cCadX1, cCadY1, cCadX2, cCadY2});
            for (int at : {cCadHeight, cCadCharWidth, cCadSpacing}) V.Length(Rec.GetSingle(at));
            V.Angle(Rec.GetSingle(cCadTextAngle));
            break;
        case cCadPathPoint: lengths({cCadPathX, cCadPathY}); break;
        default: break;
    }
}

void ApplyCadTemplate(TCadRec& Rec, const TCadAttrTemplate& Template) {
    // Replaces everything from Attr up to the byte before Kind, so line style, colour and layer
    // are overwritten while kind and geometry survive. Template byte 27 lands in LineStyle (5 + 27
    // = 32), byte 28 in Color and byte 31 in Layer.
    std::memcpy(reinterpret_cast<uint8_t*>(&Rec) + 5, Template.Bytes, sizeof(Template.Bytes));
}

// ---------------------------------------------------------------- the list

void TList_CadRec::Clear() {
    fCount = 0;
    // Swapping with an empty vector gives the memory back, where clear() could hold on to it.
    // Capacity() reads the vector's size, so it drops to 0 too.
    std::vector<TCadRec>().swap(fRecords);
    TextPool.Clear();
    Layers.Clear();
}

void TList_CadRec::Assign(const TList_CadRec& Source) {
    // Without this test a self-assignment would empty its own source in the Clear below.
    if (&Source == this) return;
    Clear();
    SetCapacity(Source.fCount);
    std::copy(Source.fRecords.begin(), Source.fRecords.begin() + Source.fCount, fRecords.begin());
    fCount = Source.fCount;
    // The copied records carry their keys unchanged, so the pool must come along for those keys to
    // find their texts.
    TextPool.Assign(Source.TextPool);
    Layers.Assign(Source.Layers);
}

void TList_CadRec::LoadFromStream(TStream& Stream) {
    Clear();
    try {
        // The reading order has to match SaveToStream: count, raw records, text pool, layer names.
        int32_t n = ReadListCount(Stream, sizeof(TCadRec));
        SetCapacity(n);
        ReadListBytes(Stream, fRecords.data(), static_cast<int64_t>(n) * static_cast<int64_t>(sizeof(TCadRec)));
        // The count is set only once all record bytes have arrived.
        fCount = n;
        ReadStringsWithObjects(TextPool, Stream);
        ReadStringsWithObjects(Layers, Stream);
    } catch (const EStreamError&) {
        Clear();
        throw EInOutError("図形データが壊れています");
    } catch (const EConvertError&) {
        Clear();
        throw EInOutError("図形データが壊れています");
    } catch (...) {
        // Other failures, such as running out of memory, keep their own exception type, but the
        // list is emptied first all the same.
        Clear();
        throw;
    }
}

void TList_CadRec::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(fCount);
    // Writes the used records only, not the spare slots up to Capacity(). The bytes go out exactly
    // as they lie in memory, so any change to the layout of TCadRec changes the stored format.
    if (fCount > 0) Stream.WriteBuffer(fRecords.data(), static_cast<int64_t>(fCount) * sizeof(TCadRec));
    WriteStringsWithObjects(TextPool, Stream);
    WriteStringsWithObjects(Layers, Stream);
}

int32_t TList_CadRec::Add() {
    // The old count is the index of the new record. That record is all zero bytes, which makes it
    // a cCadPoint at (0, 0) until the caller fills it in.
    int32_t at = fCount;
    InsertBlank(fCount, 1);
    return at;
}

void TList_CadRec::InsertBlank(int32_t Index, int32_t N) {
    // Bad arguments are ignored without an error. Index equal to fCount is allowed and appends.
    if (N <= 0 || Index < 0 || Index > fCount) return;
    int32_t need = 0;
    if (__builtin_add_overflow(fCount, N, &need)) throw EIntOverflow("Integer overflow");
    if (Capacity() < need) SetCapacity(need);
    // Source and target overlap and the records move up, so they must be copied from the back.
    // Inserting 2 at index 1 of 5 records moves records 1 to 4 into slots 3 to 6.
    std::move_backward(fRecords.begin() + Index, fRecords.begin() + fCount, fRecords.begin() + need);
    std::fill(fRecords.begin() + Index, fRecords.begin() + Index + N, TCadRec{});
    fCount = need;
}

void TList_CadRec::Delete(int32_t Index) {
    if (Index < 0 || Index >= fCount) return;
    // The pool lines must go before the shift below overwrites the record, since its keys are the
    // only way to find them. Each text record therefore needs keys of its own: if two shared one,
    // deleting either would take the text from both.
    if (fRecords[Index].IsText()) ReleaseKeys(fRecords[Index]);
    std::move(fRecords.begin() + Index + 1, fRecords.begin() + fCount, fRecords.begin() + Index);
    fRecords[fCount - 1] = TCadRec{};
    --fCount;
}

void TList_CadRec::Exchange(int32_t I, int32_t J) {
    // Both indexes are checked by RecordAt before anything moves. Keys travel inside the records,
    // so the pool needs no change.
    std::swap(RecordAt(I), RecordAt(J));
}

void TList_CadRec::SetCapacity(int32_t N) {
    // -1 asks for the capacity that fits the current count. ListCapacityFor may settle on a size
    // other than N.
    if (N == -1) N = fCount;
    int32_t c = ListCapacityFor(N);
    if (c == Capacity()) return;
    if (c < fCount) {
        // Shrinking below the count drops records from the end, and their texts must leave the
        // pool with them.
        for (int32_t i = c; i < fCount; ++i)
            if (fRecords[i].IsText()) ReleaseKeys(fRecords[i]);
        fCount = c;
    }
    // The resize can move the storage, so references from Records or RecordAt and pointers from
    // LastRecord must not be kept across it. Slots from fCount up are blank spares.
    fRecords.resize(static_cast<size_t>(c), TCadRec{});
}

const TCadRec& TList_CadRec::Records(int32_t Index) const {
    if (Index < 0 || Index >= fCount) throw ERangeError("Range check error");
    return fRecords[Index];
}

TCadRec& TList_CadRec::RecordAt(int32_t Index) {
    if (Index < 0 || Index >= fCount) throw ERangeError("Range check error");
    return fRecords[Index];
}

TCadRec* TList_CadRec::LastRecord() { return fCount < 1 ? nullptr : &fRecords[fCount - 1]; }

std::string TList_CadRec::GetFontName(int32_t Index) const {
    if (Index < 0 || Index >= fCount || !fRecords[Index].IsText()) return "";
    int32_t key = fRecords[Index].GetInt(cCadFontKey);
    // PoolGet may set the key to 0 when no line matches, but that reaches only this local copy;
    // the record stays unchanged.
    return PoolGet(key);
}

std::string TList_CadRec::GetText(int32_t Index) const {
    if (Index < 0 || Index >= fCount || !fRecords[Index].IsText()) return "";
    int32_t key = fRecords[Index].GetInt(cCadTextKey);
    return PoolGet(key);
}

void TList_CadRec::SetText(int32_t Index, const std::string& Text) {
    if (Index < 0 || Index >= fCount || !fRecords[Index].IsText()) return;
    int32_t key = fRecords[Index].GetInt(cCadTextKey);
    PoolSet(key, Text);
    // The key is written back because PoolSet assigns a new one when the record had no pool line.
    // An empty text on a record without a line gets key 0 and adds nothing; on a record with a
    // line, it empties the line and keeps the key.
    fRecords[Index].SetInt(cCadTextKey, key);
}

void TList_CadRec::SetFontName(int32_t Index, const std::string& Name) {
    if (Index < 0 || Index >= fCount || !fRecords[Index].IsText()) return;
    int32_t key = fRecords[Index].GetInt(cCadFontKey);
    PoolSet(key, Name);
    fRecords[Index].SetInt(cCadFontKey, key);
}

uint8_t TList_CadRec::LayerIndex(const std::string& Name) {
    std::string n = Trim(Name);
    int i = Layers.IndexOf(n);
    if (i < 0) i = Layers.Add(n);
    // The record's Layer field is one byte, so every position above 255 is reported as 255. The
    // 301st name is still added, at position 300, but returns 255.
    return i > 255 ? 255 : static_cast<uint8_t>(i);
}

int TList_CadRec::PoolLine(int32_t Key) const {
    // Key 0 means no text, so it never matches a pool line.
    if (Key <= 0) return -1;
    return TextPool.IndexOfObject(Key);
}

int32_t TList_CadRec::PoolNewKey(const std::string& Text) {
    if (Text.empty()) return 0;
    // Finds the smallest free key from 1 up. With n lines at most n keys are taken, so one of 1 to
    // n + 1 is free and larger keys can be ignored. Keys 1, 2 and 4 give 3; keys 1, 2 and 3 fill
    // all the flags, and the search stops just past them at 4.
    std::vector<bool> used(static_cast<size_t>(TextPool.Count()) + 1, false);
    used[0] = true;
    for (int i = 0; i < TextPool.Count(); ++i) {
        TStringObject k = TextPool.Objects(i);
        if (k >= 0 && static_cast<size_t>(k) < used.size()) used[static_cast<size_t>(k)] = true;
    }
    int32_t key = 0;
    while (static_cast<size_t>(key) < used.size() && used[static_cast<size_t>(key)]) ++key;
    TextPool.AddObject(Text, key);
    return key;
}

std::string TList_CadRec::PoolGet(int32_t& Key) const {
    int i = PoolLine(Key);
    if (i < 0) {
        Key = 0;
        return "";
    }
    return TextPool[i];
}

void TList_CadRec::PoolSet(int32_t& Key, const std::string& Text) {
    int i = PoolLine(Key);
    if (i >= 0) TextPool.Put(i, Text);
    else Key = PoolNewKey(Text);
}

void TList_CadRec::PoolFree(int32_t& Key) {
    int i = PoolLine(Key);
    if (i >= 0) TextPool.Delete(i);
    // Freed numbers are handed out again by PoolNewKey, so a key kept after this could later lead
    // to another record's text.
    Key = 0;
}

void TList_CadRec::ReleaseKeys(TCadRec& Rec) {
    // The keys pass through a local variable because they sit at unaligned offsets in the packed
    // record, where an int32_t reference must not be bound.
    int32_t k = Rec.GetInt(cCadFontKey);
    PoolFree(k);
    Rec.SetInt(cCadFontKey, k);
    k = Rec.GetInt(cCadTextKey);
    PoolFree(k);
    Rec.SetInt(cCadTextKey, k);
}

// --------------------------------------------------------------- placement

void PlaceArcAngles(double Start, double End, double Angle, bool MirrorX, bool MirrorY, double& OStart,
                    double& OEnd) {
    // A single mirror reverses the direction of the sweep, so start and end change places: with
    // MirrorX and no rotation, an arc from 0 to pi/2 becomes pi/2 to pi. Both mirrors together
    // equal a half turn, which keeps the order.
    Extended s, e;
    if (MirrorX && MirrorY) s = Start - cPi + Angle, e = End - cPi + Angle;
    else if (MirrorX) s = cPi - End + Angle, e = cPi - Start + Angle;
    else if (MirrorY) s = Angle - End, e = Angle - Start;
    else s = Start + Angle, e = End + Angle;
    OStart = static_cast<double>(NormalizeAngle(s));
    OEnd = static_cast<double>(NormalizeAngle(e));
}

void PlaceTextAngle(double TextAngle, uint8_t Align, double Angle, bool MirrorX, bool MirrorY, double& OAngle,
                    uint8_t& OAlign) {
    OAlign = Align;
    // Mirrored text stays readable: instead of flipping the glyphs, one mirror negates the text
    // angle and moves the anchor to the opposite side. MirrorX swaps codes 1 to 3 with 7 to 9,
    // while MirrorY swaps the outer rows, as 4 with 6. Codes outside 1 to 9 stay as they are.
    if (MirrorX != MirrorY) {
        OAngle = static_cast<double>(NormalizeAngle(static_cast<Extended>(Angle) - TextAngle));
        if (MirrorX) {
            if (Align >= 1 && Align <= 3) OAlign = Align + 6;
            else if (Align >= 7 && Align <= 9) OAlign = Align - 6;
        } else {
            int row = (Align - 1) % 3;
            if (Align >= 1 && Align <= 9 && row != 1) OAlign = row == 0 ? Align + 2 : Align - 2;
        }
    } else {
        OAngle = static_cast<double>(NormalizeAngle(static_cast<Extended>(TextAngle) + Angle));
        // Both mirrors amount to a half turn, so the text keeps its reading direction and the
        // anchor goes to the opposite point: 1 becomes 9, 4 becomes 6 and 5 stays.
        if (MirrorX && Align >= 1 && Align <= 9) OAlign = 10 - Align;
    }
}

void PlaceCadPoint(const TFigPlacement& P, double X, double Y, double& WX, double& WY) {
    TCadFrame(P).Point(X, Y, WX, WY);
}

// ----------------------------------------------------------------- drawing

void DrawCadRecords(TCanvas& Canvas, TQPaintBox& PaintBox, const TList_CadRec& List, const TFigPlacement& P,
                    bool PixelText) {
    for (int32_t i = 0; i < List.Count(); ++i) {
        const TCadRec rec = List.Records(i);
        Canvas.Brush()->SetStyle(bsClear);
        // Set before the checks below, so even a skipped record leaves its line style on the pen
        // for a later record with an unlisted code.
        SetCanvasPenStyle(Canvas.Pen(), rec.LineStyle);
        if (rec.Kind > cCadEllipse) continue;
        std::string text, font;
        if (rec.IsText()) {
            text = List.GetText(i);
            if (IsVariableOrEmpty(text)) continue;
            font = List.GetFontName(i);
        }
        DrawOne(Canvas, PaintBox, rec, P, PixelText, text, font, false);
    }
}

void DrawCadRecord(TCanvas& Canvas, TQPaintBox& PaintBox, const TCadRec& Rec, const TFigPlacement& P,
                   bool PixelText, const std::string& Text, const std::string& FontName) {
    const TCadRec rec = Rec;
    Canvas.Brush()->SetStyle(bsClear);
    SetCanvasPenStyle(Canvas.Pen(), rec.LineStyle);
    // The caller supplies text and font name, and the test for empty or '?' texts made by
    // DrawCadRecords is not applied here.
    DrawOne(Canvas, PaintBox, rec, P, PixelText, Text, FontName, true);
}

void DrawCadRecordsOn(TExCanvas& Canvas, const TList_CadRec& List, const TFigPlacement& P) {
    for (int32_t i = 0; i < List.Count(); ++i) {
        const TCadRec rec = List.Records(i);
        // Brush and pen may be null on this kind of canvas, and the style change is then skipped.
        if (TBrush* b = Canvas.GetBrush()) b->SetStyle(bsClear);
        SetCanvasPenStyle(Canvas.GetPen(), rec.LineStyle);
        std::string text;
        if (rec.IsText()) {
            text = List.GetText(i);
            if (IsVariableOrEmpty(text)) continue;
        }
        DrawOneOn(Canvas, rec, P, text);
    }
}

void DrawCadRecordOn(TExCanvas& Canvas, const TCadRec& Rec, const TFigPlacement& P, const std::string& Text) {
    const TCadRec rec = Rec;
    if (TBrush* b = Canvas.GetBrush()) b->SetStyle(bsClear);
    SetCanvasPenStyle(Canvas.GetPen(), rec.LineStyle);
    DrawOneOn(Canvas, rec, P, Text);
}

// --------------------------------------------------------------- measuring

void CadRecordsBox(const TList_CadRec& List, double Angle, bool MirrorX, bool MirrorY, TCadBox& Box) {
    // Box is reset first, so a list that contributes nothing leaves it at its inverted empty
    // limits.
    Box = TCadBox{};
    const TFigPlacement p = MeasureFrame(Angle, MirrorX, MirrorY);
    const TCadFrame f(p);
    for (int32_t i = 0; i < List.Count(); ++i) {
        const TCadRec rec = List.Records(i);
        TCadBox b;
        double x, y;
        switch (rec.Kind) {
            case cCadPoint:
                f.Point(rec.GetDouble(cCadX1), rec.GetDouble(cCadY1), x, y);
                Merge(b, x, y);
                break;
            case cCadPathPoint:
                f.Point(rec.GetDouble(cCadPathX), rec.GetDouble(cCadPathY), x, y);
                Merge(b, x, y);
                break;
            case cCadLine:
                f.Point(rec.GetDouble(cCadX1), rec.GetDouble(cCadY1), x, y);
                Merge(b, x, y);
                f.Point(rec.GetDouble(cCadX2), rec.GetDouble(cCadY2), x, y);
                Merge(b, x, y);
                break;
            case cCadCircle:
            case cCadArc: {
                double s, e, cx, cy, r = rec.GetDouble(cCadRadius);
                PlaceArcAngles(rec.GetDouble(cCadStartAngle), rec.GetDouble(cCadEndAngle), Angle, MirrorX, MirrorY, s,
                               e);
                f.Point(rec.GetDouble(cCadX1), rec.GetDouble(cCadY1), cx, cy);
                PolarPoint(cx, cy, s, r, x, y);
                Merge(b, x, y);
                PolarPoint(cx, cy, e, r, x, y);
                Merge(b, x, y);
                // The two end points alone miss the bulge, so each axis direction that lies inside
                // the sweep pushes its side out to the full radius. An arc from 0 to pi with
                // radius 5 has both ends at the height of the centre; pi/2 lies inside, so MaxY
                // becomes cy + 5. The placed angles are tested because the box follows the output
                // axes.
                if (AngleInArc(static_cast<double>(cPi), s, e)) b.MinX = cx - r;
                if (AngleInArc(static_cast<double>(cPi * 1.5L), s, e)) b.MinY = cy - r;
                if (AngleInArc(0, s, e)) b.MaxX = cx + r;
                if (AngleInArc(static_cast<double>(cPi / 2), s, e)) b.MaxY = cy + r;
                break;
            }
            case cCadText: {
                TPoint2D c[4];
                // Texts that list drawing skips are measured all the same; an empty one still adds
                // a segment as long as the text height.
                TextCorners(rec, List.GetText(i), f, Angle, MirrorX, MirrorY, c);
                for (const TPoint2D& q : c) Merge(b, q.X, q.Y);
                break;
            }
            case cCadRect:
            case cCadEllipse: {
                double px, py, ux, uy, vx, vy;
                f.Point(rec.GetDouble(cCadX1), rec.GetDouble(cCadY1), px, py);
                f.Vector(rec.GetDouble(cCadX2) - rec.GetDouble(cCadX1), 0, ux, uy);
                f.Vector(0, rec.GetDouble(cCadY2) - rec.GetDouble(cCadY1), vx, vy);
                // All four corners are needed once the figure is turned. A 2 by 2 square at 45
                // degrees has its diagonal corners at (0, 0) and about (0, 2.83), which alone
                // would give no width.
                Merge(b, px, py);
                Merge(b, px + ux, py + uy);
                Merge(b, px + ux + vx, py + uy + vy);
                Merge(b, px + vx, py + vy);
                break;
            }
            default: continue;
        }
        // Coordinates that are NaN lose every comparison in Merge and leave b empty. Merging its
        // inverted limits would stretch Box to +/-2147483647.
        if (b.MinX > b.MaxX) continue;
        Merge(Box, b.MinX, b.MinY);
        Merge(Box, b.MaxX, b.MaxY);
    }
}

void CadRecordOutline(const TCadRec& Rec, const std::string& Text, double Angle, bool MirrorX, bool MirrorY,
                      TList_Point2D& Outline) {
    Outline.Clear();
    const TCadRec rec = Rec;
    const TCadFrame f(MeasureFrame(Angle, MirrorX, MirrorY));
    TPoint2D c[4];
    // Kind is not checked, and the text fields are read regardless, so Rec must be a text record.
    TextCorners(rec, Text, f, Angle, MirrorX, MirrorY, c);
    for (const TPoint2D& q : c) Outline.AddPoint(q.X, q.Y, 0);
    // Repeats the first corner, so the outline has five points and closes on itself.
    Outline.AddPoint(c[0].X, c[0].Y, 0);
}
