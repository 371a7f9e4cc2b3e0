/*
 * Holds the step state of a running command and the cross mark at its input point. The mark is
 * drawn with an inverting pen, so it is erased by drawing it again at the same place; Shown tells
 * whether it is on the canvas, and MoveTo and Reset depend on that flag. TInpVar joins the point
 * with owned lists, a figure and plain fields. Clear and Assign name these fields one by one, so a
 * new field has to be added to both.
 */
#include "core/operations/input_state.h"

#include "core/operations/input_mark_drawer_test_slot.h"

#include "core/shapes/figures.h"
#include "core/shapes/point_helpers.h"
#include "geometry/canvas_world_draw.h"
#include "geometry/paint_box.h"
#include "geometry/point_lists.h"
#include "geometry/segment_list.h"
#include "platform/canvas.h"
#include "platform/string_list.h"

namespace {

void DrawDiagonalCross(TCanvas* Canvas, TQPaintBox* PaintBox, double X, double Y) {
    if (!Canvas || !PaintBox) return;
    // Converting from pixels keeps the cross the same size on screen at different zooms: each arm
    // reaches 10 pixels from the centre along both axes.
    double d = PaintBox->PixelToWorldLen(10);
    TPenMode mode = Canvas->Pen()->Mode();
    Canvas->Pen()->SetMode(pmNotXor);
    DrawLineWorldClipped(*Canvas, *PaintBox, X - d, Y - d, X + d, Y + d);
    DrawLineWorldClipped(*Canvas, *PaintBox, X - d, Y + d, X + d, Y - d);
    // The pen belongs to the canvas and is shared, so its former mode is put back for whoever
    // draws next.
    Canvas->Pen()->SetMode(mode);
}

}  // namespace

namespace input_mark_drawer {
TInputMarkDrawer sDrawer = nullptr;
}  // namespace input_mark_drawer

// --------------------------------------------------------------- TInputData

void TInputData::Assign(const TInputData& Other) {
    Shown = Other.Shown;
    Flag = Other.Flag;
}

void TInputData::Reset() {
    Shown = false;
    Flag = false;
}

// -------------------------------------------------------------- TInputPoint

void TInputPoint::Assign(const TInputData& Other) {
    TInputData::Assign(Other);
    // A source that is not a TInputPoint carries no point; the cast then gives null and the
    // present Point stays.
    if (const auto* p = dynamic_cast<const TInputPoint*>(&Other)) Point = p->Point;
}

void TInputPoint::DrawCursorMark() {
    // Looked up at each draw, and a mark cancels only when the same drawer draws it twice, so
    // change the drawer while no mark is shown.
    const TInputMarkDrawer drawer = input_mark_drawer::sDrawer ? input_mark_drawer::sDrawer : DrawDiagonalCross;
    drawer(Canvas, PaintBox, Point.X, Point.Y);
}

void TInputPoint::Reset() {
    // Erase while Shown and Point still describe the mark on the canvas; the lines below wipe
    // both.
    if (Shown) DrawCursorMark();
    TInputData::Reset();
    Point = {};
}

bool TInputPoint::MoveTo(const TPoint2D& P) {
    // Nearness counts only while the mark is shown: a hidden mark has to be drawn even if the
    // point has not moved.
    if (Shown && Pt_Near(P, Point)) return false;
    // The second drawing at the old point inverts the pixels back, so it has to come before Point
    // changes.
    if (Shown) DrawCursorMark();
    Point = P;
    DrawCursorMark();
    Shown = true;
    return true;
}

// ------------------------------------------------------------------ TInpVar

TInpVar::TInpVar(TCanvas* Canvas, TQPaintBox* PaintBox)
    : InputPoint(std::make_unique<TInputPoint>(Canvas, PaintBox)),
      Names(std::make_unique<TStringList>()),
      Lines(std::make_unique<TList_Line3D>()),
      Points(std::make_unique<TList_Point3D>()) {
    RegisterFigureClasses();
    Figure = new TFigCadrec;
}

// Defined here because the header only forward-declares the owned types, and deleting them needs
// their full definitions.
TInpVar::~TInpVar() { delete Figure; }

// Some values differ from the member initializers: Limit becomes 40 instead of 0, PickedRecord and
// IntE become -1, and FlagOn becomes true. Until Clear or another assignment raises Limit,
// AddVertex refuses every vertex.
void TInpVar::Clear() {
    InputPoint->Reset();
    Names->Clear();
    Figure->Unload();
    Lines->Clear();
    Points->Clear();
    Flag0 = 0;
    ContinuousSaved = false;
    ContinuousEnabledSaved = false;
    Flag3 = 0;
    Step = 0;
    Count1 = 0;
    Count2 = 0;
    Limit = cPointArraySize;
    PointArrays = {};
    Pt1 = Pt2 = Pt3 = {};
    Flag4 = 0;
    Work1 = {};
    Work2 = {};
    Flag5 = 0;
    Mode = 0;
    IntA = 0;
    PickTag = 0;
    Pick1 = Pick2 = Pick3 = Pick4 = Pick5 = Pick6 = 0;
    IntB = 0;
    Len1 = Len2 = 0;
    Pt4 = {};
    Flag6 = 0;
    Len3 = Len4 = 0;
    Flag7 = Flag8 = 0;
    IntC = 0;
    Len5 = Len6 = 0;
    IntD = 0;
    PickedRecord = -1;
    Flag9 = Flag10 = 0;
    Work3 = {};
    Work4 = {};
    IntE = -1;
    Text1.clear();
    Text2.clear();
    FlagOn = true;
    Flag11 = false;
}

void TInpVar::Assign(const TInpVar& Other) {
    if (&Other == this) return;
    InputPoint->Assign(*Other.InputPoint);
    Names->Assign(*Other.Names);
    Figure->Assign(*Other.Figure);
    Figure->FixUp();
    Lines->Assign(*Other.Lines);
    Points->Assign(*Other.Points);
    Flag0 = Other.Flag0;
    ContinuousSaved = Other.ContinuousSaved;
    ContinuousEnabledSaved = Other.ContinuousEnabledSaved;
    Flag3 = Other.Flag3;
    Step = Other.Step;
    Count1 = Other.Count1;
    Count2 = Other.Count2;
    Limit = Other.Limit;
    PointArrays = Other.PointArrays;
    Pt1 = Other.Pt1;
    Pt2 = Other.Pt2;
    Pt3 = Other.Pt3;
    Flag4 = Other.Flag4;
    Work1 = Other.Work1;
    Work2 = Other.Work2;
    Flag5 = Other.Flag5;
    Mode = Other.Mode;
    IntA = Other.IntA;
    PickTag = Other.PickTag;
    Pick1 = Other.Pick1;
    Pick2 = Other.Pick2;
    Pick3 = Other.Pick3;
    Pick4 = Other.Pick4;
    Pick5 = Other.Pick5;
    Pick6 = Other.Pick6;
    IntB = Other.IntB;
    Len1 = Other.Len1;
    Len2 = Other.Len2;
    Pt4 = Other.Pt4;
    Flag6 = Other.Flag6;
    Len3 = Other.Len3;
    Len4 = Other.Len4;
    Flag7 = Other.Flag7;
    Flag8 = Other.Flag8;
    IntC = Other.IntC;
    Len5 = Other.Len5;
    Len6 = Other.Len6;
    IntD = Other.IntD;
    PickedRecord = Other.PickedRecord;
    Flag9 = Other.Flag9;
    Flag10 = Other.Flag10;
    Work3 = Other.Work3;
    Work4 = Other.Work4;
    IntE = Other.IntE;
    Text1 = Other.Text1;
    Text2 = Other.Text2;
    FlagOn = Other.FlagOn;
    Flag11 = Other.Flag11;
}

bool TInpVar::AddVertex(const TPoint2D& P) {
    // Count2 is both the number of vertices stored and the next free index. Limit can be set from
    // outside, so the array size is tested as well. With Limit 4, indices 0 to 3 are filled and
    // the fifth call returns false.
    if (Count2 < 0 || Count2 >= Limit || Count2 >= cPointArraySize) return false;
    PointArrays[0][static_cast<size_t>(Count2)] = P;
    ++Count2;
    return true;
}

// A work area of 0, 0, 1920, 1080 gives 10, 10, 1910, 1070.
TRect FitRectToWorkArea(const TRect& WorkArea) {
    return {WorkArea.Left + 10, WorkArea.Top + 10, WorkArea.Right - 10, WorkArea.Bottom - 10};
}
