/*
 * Draws beams, sills and sleepers on the plan. Each record is tested against the view, copied into
 * a common TFramingMember and passed to DrawFramingMember, which computes the end shapes and draws
 * either a centre line or the outline with its joint figures, marks and height hatch. Bolts, end
 * details and hardware marks follow. A beam with another lying on it is drawn at a scaled width;
 * that answer comes from a walk over all beams for a single draw, or from a table built beforehand
 * for a whole pass. The steps share the canvas pen, so their order matters.
 */
#include "drawing/elements/frame_member_drawing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/keisan/keisan_example.h"
#include "core/shapes/point_helpers.h"
#include "drawing/elements/bolt_drawing.h"
#include "drawing/params/draw_primitives.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/pass/joint_labels.h"
#include "drawing/params/styled_lines.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "geometry/ex_canvas.h"
#include "geometry/paint_box.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/outlines/member_end_shape.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/sample_shapes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"

// Entry goes to the colour lookup and Item to the line settings. In every pair Item is Entry less
// 27, and a BeamType outside 1 to 6 falls back to {56, 29}.
TBeamStyle BeamStyleOfKind(Byte BeamType) {
    switch (BeamType) {
        case 1: return {58, 31};
        case 2: return {61, 34};
        case 3: return {62, 35};
        case 4: return {57, 30};
        case 5: return {59, 32};
        case 6: return {60, 33};
        default: return {56, 29};
    }
}

// On the layer's own storey the two level heights cancel: Height 150 over a layer with Z 100 gives
// 50. A storey above 6 on either side gives 0, which the drawing code takes as no hatch.
double HeightAboveLayer(const BuildingModel& m, int32_t Layer, Byte Level, double Height) {
    if (Level > 6 || Layer < 1 || Layer > m.Grids.Count()) return 0;
    const TGridRec g = m.Grids[Layer];
    if (g.Floor > 6) return 0;
    return (m.LevelHeight(Level) + Height) - (m.LevelHeight(g.Floor) + g.Z);
}

// Sets no colour before the line or outline, so the caller must have set the pen. A zero, negative
// or unusable Width falls back to the centre line.
void DrawLineMemberForm(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& A, const TPoint2D& B,
                        double Width, int32_t Item, int32_t HatchItem, double HeightAbove) {
    const TDrawPtnParam& it = DrawItem(P, Item);
    if (it.Values[2] == 0 || !PlanValueSane(Width) || Width <= 0) {
        DrawStyledLine(Canvas, A, B, &it, it.Values[0], it.Values[1]);
        return;
    }
    TPoint2D q[5];
    MemberOutline(A, B, Width, q, 0, 0);
    DrawRing(Canvas, q, it.Values[0], it.Values[1]);
    if (!PlanValueSane(HeightAbove) || IsZeroEps(HeightAbove)) return;
    const TDrawPtnParam& h = DrawItem(P, HatchItem);
    // The colour changes after the outline is done, so that entry 65 or 66 applies to the hatch
    // alone.
    SetPenColour(Canvas, ElementColour(P, HeightAbove > 0 ? 65 : 66, 0, 0));
    // A spacing of 0 counts as 1, which keeps the pitch from collapsing to zero. A setting of 2 at
    // Scale 100 gives a pitch of 200.
    const double pitch = (h.Values[5] == 0 ? 1 : h.Values[5]) * P.Scale;
    DrawRingHatch45(Canvas, q, pitch, h.Values[3], h.Values[4]);
    if (TPen* pen = Canvas.GetPen()) pen->SetStyle(psClear);
    if (TBrush* brush = Canvas.GetBrush()) brush->SetStyle(bsClear);
}

namespace {

// Beam o, on the storey of b whose floor height is Level, lies on top of b:
// its bottom at or above b's top and its centre line holding b's within half
// its width. The plain rejects come before the line test.
bool LiesOnTop(const TBeamRec& b, double Level, const TBeamRec& o) {
    if (o.Floor != b.Floor) return false;
    // Z is the top of a beam, so its bottom is Z less Depth. With b.Z 0, an upper beam with Z 300
    // and Depth 300 just touches and passes; with Z 200 its bottom is 100 too low.
    const double top = Level + b.Z, bottom = Level + o.Z - o.Depth;
    // The plain comparison has the wider margin and acts as a cheap first reject.
    // BeamsWithBeamAbove starts its search with the same 1e-3, so the two margins have to change
    // together.
    if (bottom < top - 1e-3 || !GreaterEqEps(bottom, top, 1e-4)) return false;
    const TSegment2D own = b.Line, line = o.Line;
    const double tol = std::fabs(o.Width) / 2;
    // Containment within tol keeps our ends within 2 tol (+ the 10 of the
    // parallel test) of the other line's box.
    const double reach = 2 * tol + 20;
    // An upper beam 120 wide gives tol 60 and reach 140: a lower beam ending more than 140 outside
    // the upper line's box is dropped here.
    if (std::min(own.P1.X, own.P2.X) < std::min(line.P1.X, line.P2.X) - reach ||
        std::max(own.P1.X, own.P2.X) > std::max(line.P1.X, line.P2.X) + reach ||
        std::min(own.P1.Y, own.P2.Y) < std::min(line.P1.Y, line.P2.Y) - reach ||
        std::max(own.P1.Y, own.P2.Y) > std::max(line.P1.Y, line.P2.Y) + reach)
        return false;
    return Seg_Relation(line.P1, line.P2, own.P1, own.P2, tol, tol, 1);
}

// A storey above 6 counts as level 0. Compared beams share a storey, so the level shifts both
// sides alike.
double FloorLevel(const BuildingModel& m, Byte Floor) { return Floor <= 6 ? m.LevelHeight(Floor) : 0; }

// Index must be a valid 1-based record. The walk stops at the first hit but otherwise covers the
// table, so asking this for every beam grows with the square of their number.
bool BeamIndexHasBeamAbove(const BuildingModel& m, int32_t Index) {
    const TBeamRec& b = m.Beams[Index];
    const double level = FloorLevel(m, b.Floor);
    for (int32_t i = 1; i <= m.Beams.Count(); ++i)
        if (i != Index && LiesOnTop(b, level, m.Beams[i])) return true;
    return false;
}

// What the beam, sill and sleeper routines hand to the shared drawing.
struct TFramingMember {
    // The member address, which is the table's base plus the 1-based record number; for sills the
    // record number is passed as it is.
    Integer OfsIndex = 0;
    TPoint2D A, B;
    double Width = 0, Depth = 0, Z = 0;
    Integer Joint1 = -1, Joint2 = -1;
    Byte EndKind1 = 255, EndKind2 = 255;
    Cardinal EndFlags1 = 0, EndFlags2 = 0;
    double Cut1 = 0, Cut2 = 0;
    Byte Mark = 0;
    Cardinal Flags = 0;
    // FramingOf leaves Storey and Beam at these defaults. Sills and sleepers keep them, while
    // DrawPlan_BeamAs sets both.
    Byte Storey = 1;
    int32_t Item = 0;
    bool Beam = false;
};

void DrawJointFigures(TExCanvas& Canvas, const TDrawParam& P, const TMemberEndShapeRec& S,
                      const Cardinal (&EndFlags)[2], int32_t Style, int32_t Width) {
    TPen* pen = Canvas.GetPen();
    // Read before any figure changes the pen, and put back at the end because the caller goes on
    // to draw the marks in the member's colour.
    const TColor remembered = pen ? pen->Color() : clBlack;
    for (size_t e = 0; e < 2; ++e) {
        const int n = std::min<int>(S.FigureCount[e], 10);
        if (n == 0) continue;
        const std::span<const TPoint2D> fig(S.Figure[e].data(), static_cast<size_t>(n));
        const Byte type = S.EndStyle[e];
        if (type == 1) {
            // A type 1 figure is drawn in red, and needs both a colour plan and bit 2 in the flags
            // of its own end.
            if (P.Monochrome == 1 || !(EndFlags[e] & 2u)) continue;
            SetPenColour(Canvas, clRed);
        } else {
            // The first end may have left the pen red, so the second must not rely on the current
            // colour.
            SetPenColour(Canvas, remembered);
        }
        if (type == 2) {
            DrawStyledPolyline2(Canvas, fig, nullptr, Style, Width);
            DrawRingHatch45(Canvas, fig, P.Scale / 2, Style, Width);
        } else {
            FillPolygonSolid(Canvas, fig, nullptr);
        }
    }
    SetPenColour(Canvas, remembered);
}

void DrawOutlineForm(TExCanvas& Canvas, const TDrawParam& P, const TFramingMember& F, const TMemberEndShapeRec& S,
                     double Width) {
    const TDrawPtnParam& it = DrawItem(P, F.Item);
    const int32_t style = it.Values[0], width = it.Values[1];
    // Room for 10 points from each end plus the closing point.
    alignas(8) TPoint2D ring[21];
    size_t n = 0;
    // The points of both ends are joined into a single ring, end 0 first; drawing them per end
    // would leave the sides of the member open.
    for (size_t e = 0; e < 2; ++e)
        for (int i = 0; i < std::min<int>(S.OutlineCount[e], 10); ++i) ring[n++] = S.Outline[e][static_cast<size_t>(i)];
    if (n > 0) {
        ring[n] = ring[0];
        DrawStyledPolyline2(Canvas, std::span<const TPoint2D>(ring, n + 1), nullptr, style, width);
    }
    for (size_t e = 0; e < 2; ++e)
        for (int i = 0; i < std::min<int>(S.SegmentCount[e], 6); ++i)
            DrawStyledLine(Canvas, S.Segments[e][static_cast<size_t>(i)].P1, S.Segments[e][static_cast<size_t>(i)].P2,
                           nullptr, style, width);
    const Cardinal flags[2] = {F.EndFlags1, F.EndFlags2};
    DrawJointFigures(Canvas, P, S, flags, style, width);
    // Marks are taken in pairs. A count of 5 draws points 0 to 1 and 2 to 3 and leaves the last
    // one out.
    for (size_t e = 0; e < 2; ++e)
        for (int i = 0; i + 1 < std::min<int>(S.MarkCount[e], 16); i += 2)
            DrawStyledLine(Canvas, S.Marks[e][static_cast<size_t>(i)], S.Marks[e][static_cast<size_t>(i) + 1], nullptr,
                           0, 1);
    const double above = HeightAboveLayer(DrawnBuilding(P), P.Layer, F.Storey, F.Z);
    if (!PlanValueSane(above) || IsZeroEps(above)) return;
    const TDrawPtnParam& h = DrawItem(P, F.Item);
    SetPenColour(Canvas, ElementColour(P, above > 0 ? 65 : 66, 0, 0));
    alignas(8) TPoint2D q[5];
    // The hatch covers the plain outline about the shape's centre line at the drawn Width, without
    // the joint contours of the ring above.
    MemberOutline(S.CentreLine.P1, S.CentreLine.P2, Width, q, 0, 0);
    DrawRingHatch45(Canvas, q, (h.Values[5] == 0 ? 1 : h.Values[5]) * P.Scale, h.Values[3], h.Values[4]);
    if (TPen* pen = Canvas.GetPen()) pen->SetStyle(psClear);
    if (TBrush* brush = Canvas.GetBrush()) brush->SetStyle(bsClear);
}

void DrawFramingMember(TExCanvas& Canvas, const TDrawParam& P, const TFramingMember& F, double Width,
                       TColor Colour) {
    // One buffer for every member (the plan is drawn on the main thread
    // only): the builder zero-fills it, so nothing else need clear it.
    static TMemberEndShapeRec shape;
    // Built even when a centre line is drawn, because the end shapes and hardware marks further
    // down read it too.
    MemberEndShape(DrawnBuilding(P), F.OfsIndex, F.A, F.B, F.Cut2, F.Cut1, shape, 1.0, cMemberEndPullBack, F.Joint2,
                   F.Joint1, Width);
    SetPenColour(Canvas, Colour);
    const TDrawPtnParam& it = DrawItem(P, F.Item);
    if (it.Values[2] == 0) {
        DrawStyledLine(Canvas, F.A, F.B, &it, it.Values[0], it.Values[1]);
        if (F.Beam)
            AddCalcFigure(3, 0, "梁", [&](TList_KeisanExampleZumen& z) {
                TSegment2D s;
                InitDefaultMemberRec(s);
                z.AddLine(it.Values[0], it.Values[1], s.P1.X, s.P1.Y, s.P2.X, s.P2.Y);
            });
    } else {
        DrawOutlineForm(Canvas, P, F, shape, Width);
    }
    if (DrawItemShown(P, 127)) DrawPlan_Bolt(Canvas, F.OfsIndex, P);
    if (DrawItemShown(P, 129)) {
        const BuildingModel& m = DrawnBuilding(P);
        const double level = (F.Storey <= 6 ? m.LevelHeight(F.Storey) : 0) + F.Z;
        // Each call names its own end first, hence B before A in the second. Mark 1 sets the
        // condition for both ends; otherwise bit 4 sets it for end 1 and bit 8 for end 2.
        DrawPlan_LineMemberEnds(F.EndKind1, Canvas, F.Mark == 1 || (F.Flags & 4u), F.Storey, F.A, F.B, level, F.Depth,
                                P);
        DrawPlan_LineMemberEnds(F.EndKind2, Canvas, F.Mark == 1 || (F.Flags & 8u), F.Storey, F.B, F.A, level, F.Depth,
                                P);
    }
    // 12 is bits 4 and 8 together, so one flagged end is enough. These shapes go to the paint
    // box's own canvas, not to Canvas.
    if (P.PaintBox && (F.Flags & 12u))
        DrawMemberEndShapes(*P.PaintBox->Canvas(), *P.PaintBox, F.A, F.B, static_cast<int32_t>(F.Flags), shape,
                            it.Values[1]);
    if (F.Beam && DrawItemShown(P, 183))
        DrawEndHardwareMarks(Canvas, F.Joint1, F.Joint2, F.EndFlags1, F.EndFlags2, F.A, F.B, shape, P);
}

template <class R>
TFramingMember FramingOf(const R& r, Integer OfsIndex, int32_t Item) {
    TFramingMember f;
    f.OfsIndex = OfsIndex;
    f.A = r.Line.P1;
    f.B = r.Line.P2;
    f.Width = r.Width;
    f.Depth = r.Depth;
    f.Z = r.Z;
    f.Joint1 = r.JointNo1;
    f.Joint2 = r.JointNo2;
    f.EndKind1 = static_cast<Byte>(r.EndCode1);
    f.EndKind2 = static_cast<Byte>(r.EndCode2);
    f.EndFlags1 = r.EndFlags1;
    f.EndFlags2 = r.EndFlags2;
    f.Cut1 = r.CutAngle1;
    f.Cut2 = r.CutAngle2;
    f.Mark = r.Mark;
    f.Flags = r.Flags;
    f.Item = Item;
    return f;
}

void DrawSillLike(TExCanvas& Canvas, const TSillRec& r, Integer OfsIndex, const TDrawParam& P, int32_t Entry,
                  int32_t Item) {
    // Half the width is the margin, so a member whose centre line is just outside the view still
    // shows its edge.
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    const TFramingMember f = FramingOf(r, OfsIndex, Item);
    DrawFramingMember(Canvas, P, f, r.Width, ElementColourMaster(P, Entry, r.Mark, r.Flags));
}

}  // namespace

bool BeamHasBeamAbove(const BuildingModel& Building, Integer OfsID) {
    const Integer pos = ResolveMemberId(Building, OfsID);
    if (pos < 1 || OfsBaseOf(pos) != kBaseBeam) return false;
    // Takes the table base off again to get the 1-based record, the reverse of the sum in
    // DrawPlan_BeamAs.
    const Integer index = pos - OfsBaseValue(kBaseBeam);
    if (index < 1 || index > Building.Beams.Count()) return false;
    return BeamIndexHasBeamAbove(Building, index);
}

std::vector<uint8_t> BeamsWithBeamAbove(const BuildingModel& m) {
    const int32_t n = m.Beams.Count();
    // Slot 0 is a filler so that the result is indexed by the 1-based record number.
    std::vector<uint8_t> above(static_cast<size_t>(n) + 1, 0);
    // Per storey the beams by bottom height: only those from a beam's top
    // upwards can lie on it, and on most plans there are none.
    std::vector<std::vector<std::pair<double, int32_t>>> byBottom(256);
    for (int32_t i = 1; i <= n; ++i) {
        const TBeamRec& o = m.Beams[i];
        const double bottom = FloorLevel(m, o.Floor) + o.Z - o.Depth;
        // A NaN has no place in an ordering and would break the sort and the search below, so such
        // a beam is left out.
        if (!std::isnan(bottom)) byBottom[o.Floor].push_back({bottom, i});
    }
    for (auto& v : byBottom) std::sort(v.begin(), v.end());
    for (int32_t i = 1; i <= n; ++i) {
        const TBeamRec& b = m.Beams[i];
        const double level = FloorLevel(m, b.Floor), top = level + b.Z;
        if (std::isnan(top)) continue;
        const auto& v = byBottom[b.Floor];
        // With a top of 2800 and bottoms 2500, 2800 and 3000 the search starts at 2800. INT32_MIN
        // sorts before any record number, so equal bottoms are not skipped. The beam itself is
        // excluded because with Depth 0 its bottom equals its own top.
        for (auto it = std::lower_bound(v.begin(), v.end(), std::make_pair(top - 1e-3, INT32_MIN)); it != v.end(); ++it)
            if (it->second != i && LiesOnTop(b, level, m.Beams[it->second])) {
                above[static_cast<size_t>(i)] = 1;
                break;
            }
    }
    return above;
}

void DrawPlan_Beam(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TBeamRec r = DrawnBuilding(P).Beams[Index];
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;  // before the walk over every beam
    DrawPlan_BeamAs(Canvas, Index, P, BeamIndexHasBeamAbove(DrawnBuilding(P), Index));
}

void DrawPlan_BeamAs(TExCanvas& Canvas, Integer Index, const TDrawParam& P, bool BeamAbove) {
    const TBeamRec r = DrawnBuilding(P).Beams[Index];
    // Tested here as well, since a whole pass can call this directly. It uses the full width,
    // before any scaling.
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    double width = r.Width;
    if (BeamAbove) width *= gEnvSettings.PairedBeamScale;
    const TBeamStyle st = BeamStyleOfKind(r.BeamType);
    TFramingMember f = FramingOf(r, OfsBaseValue(kBaseBeam) + Index, st.Item);
    f.Storey = r.Floor;
    f.Beam = true;
    DrawFramingMember(Canvas, P, f, width, ElementColourMaster(P, st.Entry, r.Mark, r.Flags));
}

void DrawPlan_Sill(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    DrawSillLike(Canvas, DrawnBuilding(P).Sills[Index], Index, P, 63, 36);
}

void DrawPlan_Sleeper(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    // Sleepers share the sill record and drawing; the added base step keeps their addresses apart
    // from those of sills.
    DrawSillLike(Canvas, DrawnBuilding(P).Sleepers[Index], kOfsBaseStep + Index, P, 64, 37);
}
