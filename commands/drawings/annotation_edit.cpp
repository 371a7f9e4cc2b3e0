/*
 * Handles interactive edits of the drawing's annotation items: stretching, chamfering and
 * offsetting lines, and changing, copying or moving lines, rectangles, circles and polylines.
 * Events enter through Cmd_AnnotationEdit, which sends the three line operations to Click and
 * Confirm and the rest to ShapeEdit. Between events the state lives in TInpVar, where Step tells
 * how far the user has got and the pick indices point into the HojoData list, while an item's Mark
 * shows it as selected. Clicks collect the input, and a posted ceConfirm then triggers the edit.
 * Guide graphics are erased by drawing them a second time, so they must be erased before the state
 * they are drawn from changes.
 */
#include "commands/drawings/annotation_edit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/point_lists.h"
#include "geometry/vector_math.h"
#include "model/edits/annotation_edits.h"
#include "model/edits/object_list_deletion.h"
#include "model/picking/annotation_item_pick.h"
#include "model/picking/input_snap.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"

namespace {

constexpr Byte kLineKind = 0;

// The step state's fields under this command's names.
int32_t& PickIdx(TInpVar& V) { return V.Pick1; }
// Second line of a chamfer. It holds -1 when nothing is picked, which Valid rejects.
int32_t& PickIdx2(TInpVar& V) { return V.Pick2; }
TPoint2D& CurPt(TInpVar& V) { return V.Pt1; }
// Filled by LinesMeetForChamfer during a chamfer. It shares Pt2 with Destination, which belongs to
// copy and move, so one operation must not use both names.
TPoint2D& BasePt(TInpVar& V) { return V.Pt2; }
TPoint2D& RefStart(TInpVar& V) { return V.Pt3; }
TPoint2D& RefEnd(TInpVar& V) { return V.Pt4; }
// The signed side is kept in an unsigned byte: -1 is stored as 255 and the cast back gives -1
// again. DrawBand treats 0 like the positive side.
int8_t Side(const TInpVar& V) { return static_cast<int8_t>(V.Flag4); }
void SetSide(TInpVar& V, int8_t S) { V.Flag4 = static_cast<uint8_t>(S); }

TList_HojoData& Items(BuildingModel& Building) { return Building.Lists.HojoData; }
bool Valid(BuildingModel& Building, int32_t I) { return I >= 0 && I < Items(Building).Count(); }

bool IsLineOperation(TOpeType Op) {
    return Op == cOpHojoLine_Edge || Op == cOpHojoLine_Men || Op == cOpHojoData_OfsL;
}

// Flips the mark, so picking an already marked item deselects it. An index out of range is
// ignored.
void ToggleMark(BuildingModel& Building, int32_t I) {
    if (!Valid(Building, I)) return;
    THojoData& h = Items(Building).GetItem(I);
    h.Mark = h.Mark == 0 ? 1 : 0;
}

// Clears the mark whatever it was and also resets the caller's index to -1, so the stored pick
// cannot be used again by accident.
void Unmark(BuildingModel& Building, int32_t& I) {
    if (Valid(Building, I)) Items(Building).GetItem(I).Mark = 0;
    I = -1;
}

// The result may be no valid index when nothing is near enough, so callers test it with Valid
// before using it.
int32_t PickLine(TEditorServices& Form, const TPoint2D& P, uint8_t Floor) {
    return FindNearestHojoData(Items(Form.Building()), P, Floor, Form.GetCurrentPattern(), kLineKind,
                               Form.PickDistance());
}

// Draws the guide for the current step: a cross on the end being stretched, or the offset arrow. A
// chamfer has no guide. The same call serves for drawing and erasing, so it must see the same
// Step, points and side both times.
void DrawBand(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V) {
    auto guide = CommandGuide(Form, Box);
    if (!guide) return;
    if (Op == cOpHojoLine_Edge) {
        if (V.Step == 2) guide->Cross(CurPt(V));
        return;
    }
    if (Op != cOpHojoData_OfsL || V.Step != 1) return;
    // An arrow from the middle of the line towards the chosen side.
    const TPoint2D a = RefStart(V), b = RefEnd(V);
    // acos(0) is a quarter turn, added to or taken from the line's direction. For a line from
    // (0,0) to (100,0) with side 1 and a grid module of 1000, the arrow runs from (50,0) to
    // (50,500).
    const double t = std::atan2(b.Y - a.Y, b.X - a.X) + (Side(V) < 0 ? -1 : 1) * std::acos(0.0);
    const double len = Form.GridModule() / 2;
    const TPoint2D m{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    const TPoint2D tip{m.X + len * std::cos(t), m.Y + len * std::sin(t)};
    guide->Line(m, tip);
    // The two barbs run back from the tip, each 0.5 radian off the shaft. An arrow 500 long gets
    // barbs of 100.
    const double head = len / 5, spread = 0.5;
    for (double s : {spread, -spread})
        guide->Line(tip, {tip.X - head * std::cos(t + s), tip.Y - head * std::sin(t + s)});
}

// Draws the guide again only if it is on screen; without the Shown test, a call with nothing drawn
// would leave a guide behind instead of removing one.
void EraseBand(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawBand(Form, Box, Op, V);
    Shown = 0;
}

// Abandons the current picks and waits for a first click again. The erase has to come before Step
// is reset, because DrawBand draws nothing at step 0 and the old guide would stay on screen.
uint8_t BackToStart(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V, uint8_t& Shown) {
    EraseBand(Form, Box, Op, V, Shown);
    V.Step = 0;
    Unmark(Form.Building(), PickIdx(V));
    Unmark(Form.Building(), PickIdx2(V));
    return crRedraw;
}

// The first click picks and marks a line; what follows depends on the operation. A stretch needs
// no more input and posts ceConfirm at once, an offset waits for a second click that accepts the
// side, and a chamfer waits for a second line. The dialogs are opened by Confirm when the posted
// event arrives, not here.
uint8_t Click(TEditorServices& Form, TOpeType Op, uint8_t Floor, TInpVar& V, const TPoint2D& P) {
    if (V.Step == 0) {
        PickIdx(V) = PickLine(Form, P, Floor);
        if (!Valid(Form.Building(), PickIdx(V))) return crNothing;
        ToggleMark(Form.Building(), PickIdx(V));
        V.Step = 1;
        if (Op == cOpHojoLine_Edge) {
            CurPt(V) = P;  // the end nearer the click is stretched
            Form.PostCommandEvent(ceConfirm);
        } else if (Op == cOpHojoData_OfsL) {
            const THojoData& h = Items(Form.Building()).GetItem(PickIdx(V));
            h.GetPoint(0, RefStart(V));
            h.GetPoint(1, RefEnd(V));
            // No side is chosen yet. A computed side of 1 or -1 differs from 0, so the next mouse
            // move draws the first arrow.
            SetSide(V, 0);
        }
        return crRedraw;
    }
    if (V.Step != 1) return crNothing;
    if (Op == cOpHojoData_OfsL) {
        Form.PostCommandEvent(ceConfirm);
        return crNothing;
    }
    if (Op != cOpHojoLine_Men) return crNothing;
    // The second line is marked only once the pair is accepted. On refusal the first line is
    // unmarked and the user starts over.
    PickIdx2(V) = PickLine(Form, P, Floor);
    if (Valid(Form.Building(), PickIdx(V)) &&
        LinesMeetForChamfer(Items(Form.Building()), PickIdx(V), PickIdx2(V), BasePt(V))) {
        ToggleMark(Form.Building(), PickIdx2(V));
        Form.PostCommandEvent(ceConfirm);
        return crRedraw;
    }
    V.Step = 0;
    Unmark(Form.Building(), PickIdx(V));
    // This line was never marked on this path, so dropping its index is enough.
    PickIdx2(V) = -1;
    return crRedraw;
}

// Asks for the sizes and carries out the line edit. The Step tests ignore a confirm that arrives
// before the needed picks are made.
uint8_t Confirm(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V, uint8_t& Shown) {
    if (!Valid(Form.Building(), PickIdx(V))) return crNothing;
    TPF301Reader& panel = CommandPanel(Form);
    switch (Op) {
        case cOpHojoLine_Edge: {
            if (V.Step != 1) return crNothing;
            THojoData& line = Items(Form.Building()).GetItem(PickIdx(V));
            const int32_t end = AnnotationNearEnd(line, CurPt(V));
            // CurPt changes meaning here: until now it was the click position, from now on it is
            // the exact end of the line, where the cross is drawn.
            line.GetPoint(end, CurPt(V));
            // DrawBand shows the cross only at step 2, so Step must be set before the call.
            V.Step = 2;
            DrawBand(Form, Box, Op, V);
            Shown = 255;
            TMoveAmountValues amount;
            if (!panel.ReadGneMov(PanelCallAtCursor(Form, "記入線の伸縮", false), amount))
                return BackToStart(Form, Box, Op, V, Shown);
            ClearSelect_HojoData(Form.Building());
            // Too short a result is refused quietly; the cross stays.
            return AnnotationLineStretch(Items(Form.Building()).GetItem(PickIdx(V)), end, amount.Amount)
                       ? crModelChanged
                       : crRedraw;
        }
        case cOpHojoLine_Men: {
            if (V.Step != 1 || !Valid(Form.Building(), PickIdx2(V))) return crNothing;
            TChamferValues size;
            // The chamfer is attempted only if the dialog was accepted. A cancelled dialog and a
            // chamfer that cannot be made both end in the same way, with both picks released.
            if (!panel.ReadPage113(PanelCallAtCursor(Form, "記入線の面取"), size) ||
                !AnnotationLinesChamfer(Items(Form.Building()), PickIdx(V), PickIdx2(V), size.Pattern, size.SizeX,
                                        size.SizeY))
                return BackToStart(Form, Box, Op, V, Shown);
            Form.SetContinuousEnabled(true);
            ClearSelect_HojoData(Form.Building());
            return crModelChanged;
        }
        case cOpHojoData_OfsL: {
            if (V.Step != 1) return crNothing;
            TMoveAmountValues amount;
            // Cancelling leaves step 1, the pick and the arrow as they were, so the user can still
            // choose the other side and click again.
            if (!panel.ReadGneMov(PanelCallAtCursor(Form, "線オフセット", false), amount)) return crNothing;
            EraseBand(Form, Box, Op, V, Shown);
            AnnotationLineOffset(Items(Form.Building()), PickIdx(V), Side(V), amount.Amount);
            Items(Form.Building()).GetItem(PickIdx(V)).Mark = 0;
            return crModelChanged;
        }
        default: return crNothing;
    }
}


// The change, copy and move of lines, rectangles, circles and polylines.
enum TAnnotationShape : Byte { kShapeLine = 0, kShapeRect = 1, kShapeCircle = 2, kShapePolyline = 3 };
enum class TEditAction { Change, Copy, Move };
// What one operation code means to ShapeEdit: the shape it accepts, the action and the dialog
// title. Copy and move open no dialog, so their caption stays empty.
struct TEditKind {
    Byte Kind = 0;
    TEditAction Action = TEditAction::Change;
    const char* Caption = "";
};

// Fills K and returns true for the change, copy and move codes. For other codes K is left
// untouched and the command does nothing.
bool EditKindOf(TOpeType Op, TEditKind& K) {
    switch (Op) {
        case cOpHojoLine_Chg: K = {kShapeLine, TEditAction::Change, "記入線変更"}; return true;
        case cOpHojoRect_Chg: K = {kShapeRect, TEditAction::Change, "記入矩形変更"}; return true;
        case cOpHojoCircle_Chg: K = {kShapeCircle, TEditAction::Change, "記入円変更"}; return true;
        case cOpHojoPoly_Chg: K = {kShapePolyline, TEditAction::Change, "記入連続線変更"}; return true;
        case cOpHojoLine_Ofs: K = {kShapeLine, TEditAction::Copy, ""}; return true;
        case cOpHojoRect_Ofs: K = {kShapeRect, TEditAction::Copy, ""}; return true;
        case cOpHojoCircle_Ofs: K = {kShapeCircle, TEditAction::Copy, ""}; return true;
        case cOpHojoPoly_Ofs: K = {kShapePolyline, TEditAction::Copy, ""}; return true;
        case cOpHojoLine_Mov: K = {kShapeLine, TEditAction::Move, ""}; return true;
        case cOpHojoRect_Mov: K = {kShapeRect, TEditAction::Move, ""}; return true;
        case cOpHojoCircle_Mov: K = {kShapeCircle, TEditAction::Move, ""}; return true;
        case cOpHojoPoly_Mov: K = {kShapePolyline, TEditAction::Move, ""}; return true;
        default: return false;
    }
}

constexpr double kNearDistance = 100;  // 1 mm
// One segment for each 5 degrees of the circle.
constexpr int kCircleSegments = 72;
// Box selection passes over items that lack this flag.
constexpr Integer kDrawnFlag = 0x400;

// The point where the item's first point will land, not an offset from the click.
TPoint2D& Destination(TInpVar& V) { return V.Pt2; }

double Dist(const TPoint2D& A, const TPoint2D& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

// The shift that brings the item's point 0 onto To. With point 0 at (100,200) and To at (400,250)
// it is (300,50), which is then added to the other points too.
TPoint2D Displacement(const THojoData& H, const TPoint2D& To) { return {To.X - H.GetX(0), To.Y - H.GetY(0)}; }

// The picked item outlined where it would land.
void DrawPlacedBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    auto guide = CommandGuide(Form, Box);
    if (!guide || V.Step != 1 || !Valid(Form.Building(), PickIdx(V))) return;
    const THojoData& h = Items(Form.Building()).GetItem(PickIdx(V));
    const TPoint2D d = Displacement(h, Destination(V));
    auto at = [&](size_t i) { return TPoint2D{h.Points[i].X + d.X, h.Points[i].Y + d.Y}; };
    if (h.Points.size() < 2) return;
    switch (h.FigType) {
        case 0: guide->Line(at(0), at(1)); break;
        case 1: guide->Rect(at(0), at(1)); break;
        // Point 0 is the centre and the distance to point 1 is the radius. The chain of segments
        // starts at angle 0 and its last step is a full turn, so the outline closes.
        case 2: {
            const TPoint2D c = at(0);
            const double r = Dist(at(0), at(1));
            TPoint2D prev{c.X + r, c.Y};
            for (int i = 1; i <= kCircleSegments; ++i) {
                const double t = 2 * std::numbers::pi * i / kCircleSegments;
                const TPoint2D next{c.X + r * std::cos(t), c.Y + r * std::sin(t)};
                guide->Line(prev, next);
                prev = next;
            }
            break;
        }
        // Consecutive points are joined; no segment is drawn from the last point back to the
        // first.
        default:
            for (size_t i = 1; i < h.Points.size(); ++i) guide->Line(at(i - 1), at(i));
            break;
    }
}

// Call this before changing Step, the pick or Destination, since the outline is worked out from
// them anew and must match the one on screen.
void ErasePlacedBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawPlacedBand(Form, Box, V);
    Shown = 0;
}

// PatternSet holds one bit per pattern: a value of 5 shows the item in patterns 0 and 2 but not in
// 1. The limit of 32 comes first because shifting a 32-bit value by 32 or more is undefined.
bool ShownInPattern(const THojoData& H, Byte Pattern) {
    return Pattern < 32 && ((static_cast<uint32_t>(H.PatternSet) >> Pattern) & 1u) != 0;
}

// Decides whether a dragged box selects the item. Lo must hold the smaller coordinates and Hi the
// larger. A polyline counts when at least one of its vertices lies in the box, while a line also
// counts when it merely crosses it.
bool MeetsBox(const THojoData& H, const TPoint2D& Lo, const TPoint2D& Hi) {
    auto inside = [&](double X, double Y) {
        return X >= Lo.X - 1e-4 && X <= Hi.X + 1e-4 && Y >= Lo.Y - 1e-4 && Y <= Hi.Y + 1e-4;
    };
    if (H.Points.empty()) return false;
    if (H.FigType == 3) {
        for (const TPoint3D& q : H.Points)
            if (inside(q.X, q.Y)) return true;
        return false;
    }
    if (H.Points.size() < 2) return false;
    const TPoint2D a{H.GetX(0), H.GetY(0)}, b{H.GetX(1), H.GetY(1)};
    switch (H.FigType) {
        case 0: return inside(a.X, a.Y) || inside(b.X, b.Y) || Seg_CrossRect(a, b, Lo, Hi);
        case 1:
            // The two stored corners may be any opposite pair, so they are sorted into minimum and
            // maximum first.
            return RectsOverlap(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y), Lo.X,
                                Lo.Y, Hi.X, Hi.Y);
        case 2: return ArcMeetsRect(a.X, a.Y, Dist(a, b), 0, 2 * std::numbers::pi, Lo.X, Lo.Y, Hi.X, Hi.Y);
        default: return false;
    }
}

// Adds to the selection: matching items are marked and none is unmarked, so several boxes can be
// dragged in turn. Items must have the operation's shape, be visible in the current pattern, have
// Window 0 and lie on the given floor.
void MarkInBox(TEditorServices& Form, TQPaintBox& Box, uint8_t Floor, Byte Kind) {
    const TDragBox r = RoundedDragBox(Box);
    const TPoint2D lo{r.X1, r.Y1}, hi{r.X2, r.Y2};
    const Byte pattern = Form.GetCurrentPattern();
    for (int32_t i = 0; i < Items(Form.Building()).Count(); ++i) {
        THojoData& h = Items(Form.Building()).GetItem(i);
        if ((h.Flags & kDrawnFlag) == 0 || !ShownInPattern(h, pattern) || h.FigType != Kind || h.Window != 0 ||
            h.Storey != Floor)
            continue;
        if (MeetsBox(h, lo, hi)) h.Mark = 1;
    }
}

// The first marked item supplies the dialog's starting values. On acceptance every marked item
// receives the resulting style along with that first item's pattern set. On cancel the marks stay,
// so the selection is not lost.
uint8_t ChangeMarked(TEditorServices& Form, const TEditKind& K) {
    int32_t first = -1;
    for (int32_t i = 0; i < Items(Form.Building()).Count() && first < 0; ++i)
        if (Items(Form.Building()).GetItem(i).Mark != 0) first = i;
    if (first < 0) return crNothing;
    // A copy, not a reference, because the loop below overwrites this very item first.
    const THojoData model = Items(Form.Building()).GetItem(first);
    TAnnotationStyleValues v;
    v.LineTypeEnabled = true;
    v.WithHatching = K.Kind == kShapePolyline;
    v.Colour = model.Colour;
    v.LineType = model.LineType;
    v.LineWidth = model.LineWidth;
    v.HatchType = model.HatchType;
    v.HatchLineType = model.HatchLineType;
    v.HatchPitch = model.HatchPitch;
    if (!CommandPanel(Form).SetupHojoDataInp(PanelCallAtCursor(Form, K.Caption, false), v)) return crNothing;
    if (K.Kind != kShapePolyline) {
        // Only the polyline page shows the hatching; the others keep theirs.
        v.HatchType = model.HatchType;
        v.HatchLineType = model.HatchLineType;
        v.HatchPitch = model.HatchPitch;
    }
    // Starting at first is enough, as no earlier item is marked.
    for (int32_t i = first; i < Items(Form.Building()).Count(); ++i) {
        THojoData& h = Items(Form.Building()).GetItem(i);
        if (h.Mark == 0) continue;
        h.PatternSet = model.PatternSet;
        h.Colour = v.Colour;
        h.LineType = v.LineType;
        h.LineWidth = v.LineWidth;
        h.HatchType = v.HatchType;
        h.HatchLineType = v.HatchLineType;
        h.HatchPitch = v.HatchPitch;
    }
    ClearSelect_HojoData(Form.Building());
    return crModelChanged;
}

// Carries out a move by shifting the picked item's points in place, or a copy by adding a new item
// and leaving the original alone. Heights are kept in both cases.
uint8_t PlacePicked(BuildingModel& Building, TInpVar& V, const TEditKind& K) {
    if (!Valid(Building, PickIdx(V))) return crNothing;
    // Taken by value so that the source data does not depend on the list's storage while a new
    // item is being added to it.
    const THojoData h = Items(Building).GetItem(PickIdx(V));
    const TPoint2D d = Displacement(h, Destination(V));
    if (K.Action == TEditAction::Move) {
        THojoData& m = Items(Building).GetItem(PickIdx(V));
        // A polyline moves all its points; the other shapes are defined by their first two.
        const int32_t n = m.FigType == 3 ? static_cast<int32_t>(m.Points.size()) : 2;
        for (int32_t i = 0; i < n; ++i) {
            m.SetX(i, m.GetX(i) + d.X);
            m.SetY(i, m.GetY(i) + d.Y);
        }
    } else if (h.FigType == 3) {
        std::vector<TPoint3D> moved;
        for (const TPoint3D& q : h.Points) moved.push_back({q.X + d.X, q.Y + d.Y, q.Z});
        const TList_Point3D pts(moved.data(), static_cast<int32_t>(moved.size()));
        Items(Building).AddPolyline(h.PatternSet, h.Window, h.Storey, h.SectionDir, h.Section, h.Colour, h.LineType,
                            h.LineWidth, h.HatchType, h.HatchLineType, h.HatchPitch, pts);
    } else {
        // A copied rectangle or circle is drawn without hatching.
        Items(Building).Add(h.PatternSet, h.FigType, h.Window, h.Storey, h.SectionDir, h.Section, h.Colour, h.LineType,
                    h.LineWidth, {h.GetX(0) + d.X, h.GetY(0) + d.Y}, {h.GetX(1) + d.X, h.GetY(1) + d.Y}, h.GetZ(0),
                    h.GetZ(1), 0, 0, 0);
    }
    ClearSelect_HojoData(Building);
    return crModelChanged;
}

// Runs change, copy and move. A change stays at step 0, where clicks and boxes build up a
// selection until ceConfirm applies the style. Copy and move pick one item, go to step 1 and show
// its outline following the cursor until a click places it.
uint8_t ShapeEdit(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, uint8_t Floor, TInpVar& V,
                  uint8_t& Shown, const TEditKind& K) {
    const bool placing = K.Action != TEditAction::Change;
    switch (Event) {
        case ceStart: PickIdx(V) = -1; return crNothing;
        case ceRestart:
            if (placing && V.Step == 1) {
                // Drawn without erasing first, so this counts on the previous outline being gone
                // from the screen already.
                DrawPlacedBand(Form, Box, V);
                Shown = 255;
            }
            return crNothing;
        case ceEnd:
            ErasePlacedBand(Form, Box, V, Shown);
            ClearSelect_HojoData(Form.Building());
            return crNothing;
        case ceConfirm:
            if (!placing) return ChangeMarked(Form, K);
            if (V.Step != 1) return crNothing;
            ErasePlacedBand(Form, Box, V, Shown);
            return PlacePicked(Form.Building(), V, K);
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D raw;
    // The codes handled below are 0 for tracking the cursor, 1 for a click, 3 for going back and 5
    // for a finished selection box, which applies to a change only.
    const int32_t code = Form.PaintBoxBandRect(Box, Event, placing ? 0 : 1, raw);
    TPoint2D snapped;
    SnapInputPoint(Form.Building(), raw, true, snapped);
    switch (code) {
        case 0:
            if (V.Step == 0) {
                CurPt(V) = raw;
                const TPoint2D q = SnapBySwitches(Form.Building(), raw, snapped);
                // CurPt keeps the raw position unless snapping shifts it by more than 1 mm. A pick
                // then uses it as the reference for telling whether the cursor has moved.
                if (Dist(q, CurPt(V)) > kNearDistance) CurPt(V) = q;
                return crNothing;
            }
            if (placing && V.Step == 1) {
                const TPoint2D q = SnapBySwitches(Form.Building(), raw, snapped);
                // Moves under 1 mm from the last drawn place are skipped to avoid needless
                // redrawing. The first move after a pick always draws, because Shown is still 0.
                if (Shown && Dist(q, Destination(V)) < kNearDistance) return crNothing;
                ErasePlacedBand(Form, Box, V, Shown);
                Destination(V) = q;
                DrawPlacedBand(Form, Box, V);
                Shown = 255;
            }
            return crNothing;
        case 1:
            if (V.Step == 0) {
                PickIdx(V) = FindNearestHojoData(Items(Form.Building()), raw, Floor, Form.GetCurrentPattern(), K.Kind,
                                                 Form.PickDistance());
                if (!Valid(Form.Building(), PickIdx(V))) return crNothing;
                ToggleMark(Form.Building(), PickIdx(V));
                if (placing) {
                    // No outline exists yet, and Destination starts equal to CurPt, so a second
                    // click without movement places nothing.
                    Shown = 0;
                    V.Step = 1;
                    Destination(V) = CurPt(V);
                }
                return crRedraw;
            }
            // The item is placed only if the destination is at least 1 mm from where it was
            // picked. From (0,0), a destination of (60,70) is about 92 away and is ignored, while
            // (60,80) is exactly 100 and is accepted.
            if (placing && V.Step == 1 && Dist(CurPt(V), Destination(V)) >= kNearDistance)
                Form.PostCommandEvent(ceConfirm);
            return crNothing;
        case 3:
            if (!placing || V.Step != 1) return crNothing;
            // Must precede the reset of Step and the pick, as the outline is drawn only at step 1
            // with a valid index.
            ErasePlacedBand(Form, Box, V, Shown);
            V.Step = 0;
            Unmark(Form.Building(), PickIdx(V));
            return crRedraw;
        case 5:
            if (placing || !Box) return crNothing;
            MarkInBox(Form, *Box, Floor, K.Kind);
            return crRedraw;
        default: return crNothing;
    }
}

}  // namespace

// Entry point for all operations here. Results follow one pattern: crModelChanged after an edit to
// the items, crRedraw when marks or guides changed, and crNothing otherwise.
uint8_t Cmd_AnnotationEdit(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                           uint8_t Floor, TInpVar& V, uint8_t& RubberShown) {
    if (!IsLineOperation(Op)) {
        TEditKind kind;
        if (!EditKindOf(Op, kind)) return crNothing;
        return ShapeEdit(Form, Box, Event, Floor, V, RubberShown, kind);
    }
    if (Event == ceStart) {
        PickIdx(V) = PickIdx2(V) = -1;
        return crNothing;
    }
    if (Event == ceConfirm) return Confirm(Form, Box, Op, V, RubberShown);
    if (Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    switch (p.Code) {
        case 0:
            if (Op == cOpHojoData_OfsL && V.Step == 1) {
                TSegment2D ref;
                ref.P1 = RefStart(V);
                ref.P2 = RefEnd(V);
                // The side follows the raw cursor position, without snapping.
                const int8_t side = AnnotationOffsetSide(ref, p.Raw);
                if (side != Side(V)) {
                    // The old arrow is erased while Side still holds its old value; setting the
                    // new side first would draw the new arrow twice and leave the old one
                    // standing.
                    if (RubberShown) DrawBand(Form, Box, Op, V);
                    RubberShown = 255;
                    SetSide(V, side);
                    DrawBand(Form, Box, Op, V);
                }
            }
            return crNothing;
        case 1: return Click(Form, Op, Floor, V, p.Raw);
        case 3:
            if (V.Step == 0) return crNothing;
            return BackToStart(Form, Box, Op, V, RubberShown);
        default: return crNothing;
    }
}

// A single handler is enough for all the operations, since it tells them apart by Op.
void InstallAnnotationEditCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_AnnotationEdit", Cmd_AnnotationEdit);
}
