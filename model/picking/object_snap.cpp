/*
 * Moves a picked point onto nearby model geometry, finds the nearest edge or centre line, and
 * rounds a direction to an angle step. Each search fills one TSearch: the entry function sets the
 * raw point, radius and mode first, because the collectors use them to drop geometry while adding
 * segments and points. The snap then filters by tag, turns segment crossings into further points
 * and takes the nearest point, whereas the two Find functions pick the nearest segment. Tag 0
 * marks model elements and crossings, 1 axes and grid lines, 2 temporary grid points.
 */
#include "model/picking/object_snap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/point_lists.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"

namespace {

constexpr Double kEps = 1e-4;

// Snap gathers points and segments. The other two modes gather segments only, since AddPoint does
// nothing in them.
enum class TCollect { Snap, Edges, CentreLines };

// One search: the raw point, its radius, the two candidate lists and what
// the running search gathers.
struct TSearch {
    TPoint2D Raw;
    // Serves twice: as the distance for admitting geometry, and as the starting bound that the
    // final nearest pass has to beat.
    Double Radius = 0;
    // On only when the snap has no reference line; segment ends then count as snap points.
    bool AddEnds = false;
    // Lets crossings on the prolongation of a segment count, and adds the centre lines of line
    // members to their outlines.
    bool Extension = false;
    // An option of the snap, separate from the CentreLines mode: line members give no outline
    // edges, and CollectMembers keeps just sills, sleepers, beams and two roof kinds.
    bool CentreLinesOnly = false;
    TCollect Mode = TCollect::Snap;
    TList_Line3D Segs;
    TList_Point2D Pts;
    // Not owned. It must be set before the first call of Visible, which uses it without a null
    // test.
    IModelEditorServices* Ed = nullptr;

    bool Visible(int kind) const { return Ed->DrawKindVisible(kind); }

    // Measures against the line through a and b, not the stretch between them: before and after go
    // unread. A point past an end still passes, which crossings on prolonged edges need.
    // NearestSegment later measures to the segment itself.
    bool IsNearLine(Double extra, const TPoint2D& a, const TPoint2D& b) const {
        double side, before, after;
        if (!Pt_LineRelPos(a.X, a.Y, b.X, b.Y, Raw.X, Raw.Y, side, before, after)) return false;
        return std::fabs(side) <= Radius + extra;
    }
    // The first point at a position wins and keeps its tag. Axes and grid are collected before
    // members, so a member end that coincides with an axis end keeps tag 1 and outlives the
    // removal of tag 0 points.
    void AddPoint(const TPoint2D& p, int32_t tag) {
        if (Mode != TCollect::Snap) return;
        int32_t idx;
        if (!Pts.FindNear(idx, p.X, p.Y, 0)) Pts.AddPoint(p.X, p.Y, tag);
    }
    void AddSegment(bool addEnds, int32_t tag, const TPoint2D& a, const TPoint2D& b) {
        Segs.AddSegment(a.X, a.Y, 0, b.X, b.Y, 0, tag);
        if (addEnds) {
            AddPoint(a, tag);
            AddPoint(b, tag);
        }
    }
    void AddOutlineEdges(bool addEnds, const std::array<TPoint2D, 5>& o, int32_t tag) {
        for (int i = 0; i < 4; ++i) AddSegment(addEnds, tag, o[i], o[i + 1]);
    }
    // Admits a member by the distance to its centre line, widened by half the width: 120 wide with
    // a radius of 50 accepts up to 60 + 50 = 110. The outline then joins as a whole, including
    // edges further off than the radius, so that they can still form crossings.
    void AddLineMember(Cardinal flags, const TPoint2D& p1, const TPoint2D& p2, Double width, Double a1 = 0,
                       Double a2 = 0, int32_t tag = 0) {
        if (!(flags & kFlagDisplayed)) return;
        Double half = DivTol(width, 2, 1e-11);
        if (!IsNearLine(half, p1, p2)) return;
        if (Mode == TCollect::CentreLines) {
            Segs.AddSegment(p1.X, p1.Y, 0, p2.X, p2.Y, 0, tag);
            return;
        }
        std::array<TPoint2D, 5> o;
        // Equal ends give no direction to build an outline along, so all five corners collapse
        // onto p1.
        if (!(p1.X == p2.X && p1.Y == p2.Y)) MemberOutline(p1, p2, width, o, a1, a2);
        else o.fill(p1);
        if (AddEnds) {
            AddPoint(p1, tag);
            AddPoint(p2, tag);
        }
        if (!CentreLinesOnly) AddOutlineEdges(AddEnds, o, tag);
        if (Extension) Segs.AddSegment(p1.X, p1.Y, 0, p2.X, p2.Y, 0, tag);
    }
    // Admitted by distance from the centre: a 120 by 90 section with a radius of 50 reaches 60 +
    // 50 = 110. The centre becomes a snap point even with AddEnds off, so it also competes when a
    // reference line is given. The lower column flag admits a member that is not flagged as
    // displayed.
    void AddPointMember(Cardinal flags, const TPoint2D& c, Double w, Double d, Double angle, int32_t tag = 0) {
        if (!(flags & (kFlagDisplayed | kFlagLowerColumn))) return;
        Double reach = DivTol(std::max(w, d), 2, 1e-11) + Radius;
        if (!LessEqEps(Pt_Dist(Raw.X, Raw.Y, c.X, c.Y), reach, kEps)) return;
        std::array<TPoint2D, 5> o;
        PointMemberOutline(c, o, w, d, angle);
        AddOutlineEdges(AddEnds, o, tag);
        AddPoint(c, tag);
    }
    // n counts edges, not points: edge i reads points i and i + 1, so the ring must hold n + 1
    // points. Zero or a negative n adds nothing. Each edge is tested for distance by itself, so
    // the far sides of a large polygon stay out.
    template <class Ring>
    void AddPolygonEdges(Cardinal flags, int32_t n, const Ring& v, int32_t tag = 0) {
        if (!(flags & kFlagDisplayed)) return;
        // A stored count beyond the ring's capacity is cut to what it can hold.
        n = std::min<int32_t>(n, static_cast<int32_t>(Ring::size()) - 1);
        for (int32_t i = 0; i < n; ++i) {
            TPoint2D a = v.get(static_cast<size_t>(i)), b = v.get(static_cast<size_t>(i + 1));
            if (IsNearLine(0, a, b)) AddSegment(AddEnds, tag, a, b);
        }
    }
    void AddRectEdges(Cardinal flags, const TPoint2D& c1, const TPoint2D& c2, int32_t tag = 0) {
        if (!(flags & kFlagDisplayed)) return;
        std::array<TPoint2D, 5> o;
        RectOutline(c1, c2, o, false);
        for (int i = 0; i < 4; ++i)
            if (IsNearLine(0, o[i], o[i + 1])) AddSegment(AddEnds, tag, o[i], o[i + 1]);
    }
    // Works in plan, so Z is dropped. The vertices are not offered as snap points, but the edges
    // still yield crossings. The bound is written i + 1 < size because size() - 1 would wrap
    // around on an empty list.
    void AddPolylineEdges(Cardinal flags, const std::vector<TPoint3D>& pts, int32_t tag = 0) {
        if (!(flags & kFlagDisplayed)) return;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            TPoint2D a{pts[i].X, pts[i].Y}, b{pts[i + 1].X, pts[i + 1].Y};
            if (IsNearLine(0, a, b)) AddSegment(false, tag, a, b);
        }
    }
};

// Grid axes and temporary axis lines.
void CollectAxes(const BuildingModel& m, TSearch& s) {
    if (s.Visible(4)) {
        for (Integer i = 1; i <= m.AxisPosX.Count(); ++i) {
            TSegment2D g;
            GridLineX(g, m.AxisPosX[i].Coord);
            if (s.IsNearLine(0, g.P1, g.P2)) s.AddSegment(s.AddEnds, 1, g.P1, g.P2);
        }
        for (Integer i = 1; i <= m.AxisPosY.Count(); ++i) {
            TSegment2D g;
            GridLineY(g, m.AxisPosY[i].Coord);
            if (s.IsNearLine(0, g.P1, g.P2)) s.AddSegment(s.AddEnds, 1, g.P1, g.P2);
        }
    }
    if (s.Visible(5))
        for (Integer i = 1; i <= m.AxisLines.Count(); ++i) {
            const TAxisLineRec& a = m.AxisLines[i];
            TPoint2D p1 = a.P1, p2 = a.P2;
            if (s.IsNearLine(0, p1, p2)) s.AddSegment(s.AddEnds, 1, p1, p2);
        }
}

// The grid through the raw point and the temporary grid points.
void CollectGrid(const BuildingModel& m, TSearch& s) {
    Double gx = s.Ed->GridSnapX(s.Raw.X), gy = s.Ed->GridSnapY(s.Raw.Y);
    TSegment2D v, h;
    GridLineX(v, gx);
    GridLineY(h, gy);
    s.AddSegment(s.AddEnds, 1, v.P1, v.P2);
    s.AddSegment(s.AddEnds, 1, h.P1, h.P2);
    if (s.Visible(6))
        for (Integer i = 1; i <= m.TempGrids.Count(); ++i) {
            const TTempGridRec& t = m.TempGrids[i];
            if (t.Flags & kFlagDisplayed) s.AddPoint(t.Pos, 2);
        }
}

// The outline record of a roof member, rafter or roof board.
template <class Table>
const TRosuExtRec* OutlineOf(const Table& t, Integer id) {
    for (Integer i = 1; i <= t.Count(); ++i)
        if (t.Par(i).OwnerID == id) return &t.Par(i);
    return nullptr;
}

// The segments of each displayed dimension line's figure, as the plan
// drawing draws it (read with the current drawing parameters).
void CollectDimensions(const BuildingModel& Building, TSearch& s) {
    IModelPlanDrawing* drawing = ModelPlanDrawing();
    const TDrawParam* params = s.Ed->GetDrawParams();
    if (!drawing || !params || !s.Visible(167)) return;
    const TList_Dimensions& dims = *Building.CoreLists.Dimensions;
    for (int i = 0; i < dims.Count(); ++i) {
        if (!(static_cast<Cardinal>(dims[i]->Flags) & kFlagDisplayed)) continue;
        TList_Line3D fig;
        drawing->DimensionSegments(*params, i, fig);
        for (int32_t k = 0; k < fig.Count(); ++k) {
            TLine3D l = fig.Item(k);
            s.AddSegment(s.AddEnds, 0, {l.P1.X, l.P1.Y}, {l.P2.X, l.P2.Y});
        }
    }
}

// The model's elements, in the order the snap gathers them; the dimension
// lines come last.
void CollectMembers(const BuildingModel& m, TSearch& s) {
    const bool edges = s.Mode == TCollect::Edges;
    const bool centre = s.CentreLinesOnly;
    auto lineOf = [](const TSegment2D& l) { return l; };
    if (!centre && s.Visible(7))
        for (Integer i = 1; i <= m.Rooms.Count(); ++i) {
            const TRoomRec& r = m.Rooms[i];
            // Passing the count less one gives edges between stored points only, with no extra
            // closing edge. A room without points passes -1 and adds nothing.
            s.AddPolygonEdges(r.Flags, static_cast<int32_t>(r.PointCount) - 1, r.Outline);
        }
    // Any one of the four draw kinds opens the whole table. A column is not matched to its own
    // kind here; its flags decide.
    if (!centre && (s.Visible(13) || s.Visible(14) || s.Visible(15) || s.Visible(16)))
        for (Integer i = 1; i <= m.Columns.Count(); ++i) {
            const TColmRec& r = m.Columns[i];
            s.AddPointMember(r.Flags, r.Pos, r.Width, r.Depth, r.Angle);
        }
    if (s.Visible(36))
        for (Integer i = 1; i <= m.Sills.Count(); ++i) {
            const TSillRec& r = m.Sills[i];
            TSegment2D l = lineOf(r.Line);
            s.AddLineMember(r.Flags, l.P1, l.P2, r.Width, r.CutAngle1, r.CutAngle2);
        }
    if (s.Visible(37))
        for (Integer i = 1; i <= m.Sleepers.Count(); ++i) {
            const TSillRec& r = m.Sleepers[i];
            TSegment2D l = r.Line;
            s.AddLineMember(r.Flags, l.P1, l.P2, r.Width);
        }
    if (s.Visible(29) || s.Visible(34) || s.Visible(35))
        for (Integer i = 1; i <= m.Beams.Count(); ++i) {
            const TBeamRec& r = m.Beams[i];
            TSegment2D l = r.Line;
            s.AddLineMember(r.Flags, l.P1, l.P2, r.Width);
        }
    if (!centre && s.Visible(110))
        for (Integer i = 1; i <= m.Tuka.Count(); ++i) {
            const TTukaRec& r = m.Tuka[i];
            s.AddPointMember(r.Flags, r.Pos, r.Width, r.Depth, r.Angle);
        }
    for (Integer i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec& r = m.Rosu[i];
        TPoint2D p1 = r.P1, p2 = r.P2;
        int k = r.Kind;
        // The two kinds of this table that survive CentreLinesOnly; the next branch skips the
        // rest.
        if ((k == kKindMunagi && s.Visible(112)) || (k == kKindMoya && s.Visible(113))) {
            s.AddLineMember(r.Flags, p1, p2, r.Width);
        } else if (centre) {
            continue;
        } else if (k == kKindKorobidome && s.Visible(120)) {
            s.AddLineMember(r.Flags, p1, p2, r.Width);
        } else if ((k == kKindSumigi && s.Visible(114)) || (k == kKindTanigi && s.Visible(115)) ||
                   (k == kKindNoboriBari && s.Visible(116))) {
            // These kinds take their shape from a stored outline, not from line and width. Without
            // such a record the element is left out altogether, its own line included.
            const TRosuExtRec* o = OutlineOf(m.Rosu, r.ID);
            if (!o) continue;
            s.AddPolygonEdges(r.Flags, o->PointCount, o->Outline);
            // No distance test here: the line can produce a crossing near the point even when the
            // outline edges are too far away to be collected.
            if (s.Extension && !edges && (r.Flags & kFlagDisplayed)) s.AddSegment(s.AddEnds, 0, p1, p2);
        }
    }
    // Everything below, dimension lines included, is absent from a snap limited to centre lines.
    if (centre) return;
    if (s.Visible(117))
        for (Integer i = 1; i <= m.Taru.Count(); ++i) {
            const TTaruRec& r = m.Taru[i];
            if (r.Kind != kKindTaru) continue;
            const TRosuExtRec* o = OutlineOf(m.Taru, r.ID);
            if (!o) continue;
            s.AddPolygonEdges(r.Flags, o->PointCount, o->Outline);
            if (r.Flags & kFlagDisplayed) {
                // Stored straight into Segs, so the line joins with or without Extension and at
                // any distance, but its ends do not become snap points. FindNearestModelEdge can
                // return it as well.
                TPoint2D p1 = r.P1, p2 = r.P2;
                s.Segs.AddSegment(p1.X, p1.Y, 0, p2.X, p2.Y, 0, 0);
            }
        }
    if (s.Visible(118) || s.Visible(119))
        for (Integer i = 1; i <= m.RoofBoards.Count(); ++i) {
            const TRoofBoardRec& r = m.RoofBoards[i];
            // Each kind answers to its own draw kind, 118 or 119, so showing one does not bring in
            // the other. Boards of further kinds are skipped.
            if ((r.Kind != kKindHanakakushi || !s.Visible(118)) && (r.Kind != kKindHafuShita ||
                !s.Visible(119))) continue;
            const TRosuExtRec* o = OutlineOf(m.RoofBoards, r.ID);
            if (o) s.AddPolygonEdges(r.Flags, o->PointCount, o->Outline);
        }
    if (s.Visible(106))
        for (Integer i = 1; i <= m.Keta.Count(); ++i) {
            const TKetaRec& r = m.Keta[i];
            if (!(r.Flags & kFlagDisplayed)) continue;
            const TPoint2D p1 = r.P1, p2 = r.P2;
            if (s.IsNearLine(0, p1, p2)) s.AddSegment(s.AddEnds, 0, p1, p2);
            // The extension switch reaches the girder line's crossings however
            // far the cursor is from it.
            if (s.Extension && !edges) s.AddSegment(s.AddEnds, 0, p1, p2);
        }
    if (s.Visible(107))
        for (Integer i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec& r = m.RoofFaces[i];
            if (r.Layer == 1) s.AddPolygonEdges(r.Flags, r.PointCount, r.Outline);
        }
    for (Integer i = 1; i <= m.Ropl.Count(); ++i) {
        // The count is read as a signed 8-bit number below: a byte of 255 becomes -1, and
        // AddPolygonEdges then adds no edges.
        const TRoplRec& r = m.Ropl[i];
        if ((r.Kind == kKindNojiGohan && s.Visible(122)) || (r.Kind == kKindNojiArea && s.Visible(121)))
            s.AddPolygonEdges(r.Flags, static_cast<int8_t>(r.PointCount), r.Outline);
    }
    if (s.Visible(100))
        for (Integer i = 1; i <= m.NunoKiso.Count(); ++i) {
            const TNunoKisoRec& r = m.NunoKiso[i];
            TSegment2D l = r.Line;
            s.AddLineMember(r.Flags, l.P1, l.P2, r.Width);
        }
    if (s.Visible(101))
        for (Integer i = 1; i <= m.BetaKiso.Count(); ++i) {
            const TBetaKisoRec& r = m.BetaKiso[i];
            s.AddRectEdges(r.Flags, r.P1, r.P2);
        }
    if (s.Visible(102))
        for (Integer i = 1; i <= m.KisoBlocks.Count(); ++i) {
            const TKisoBlockRec& r = m.KisoBlocks[i];
            TSegment2D l = r.Line;
            s.AddLineMember(r.Flags, l.P1, l.P2, r.Width);
        }
    if (s.Visible(103))
        for (Integer i = 1; i <= m.Dampers.Count(); ++i) {
            const TDamperRec& r = m.Dampers[i];
            TSegment2D l = r.Line;
            s.AddLineMember(r.Flags, l.P1, l.P2, r.Width);
        }
    if (s.Visible(105))
        for (Integer i = 1; i <= m.GroundBeams.Count(); ++i) {
            const TGroundBeamRec& r = m.GroundBeams[i];
            TSegment2D l = r.Line;
            s.AddLineMember(r.Flags, l.P1, l.P2, r.Width);
        }
    if (s.Visible(97))
        for (int32_t p = 0; p < m.Lists.Kiso.Count(); ++p) {
            const TKiso& k = m.Lists.Kiso.GetItem(p);
            s.AddLineMember(static_cast<Cardinal>(k.Flags), {k.StartX, k.StartY}, {k.EndX, k.EndY}, k.StemWidth);
        }
    for (Integer i = 1; i <= m.Joists.Count(); ++i) {
        const TJoistRec& r = m.Joists[i];
        // The draw kind depends on the joist's type, with 74 for types other than the two named,
        // so the test sits inside the loop.
        int gate = r.JoistType == kJoistTypeCeiling ? 76 : r.JoistType == kJoistTypeGohanUke ? 96 : 74;
        if (!s.Visible(gate)) continue;
        TSegment2D l = r.Line;
        s.AddLineMember(r.Flags, l.P1, l.P2, r.Width);
    }
    if (s.Visible(75))
        for (Integer i = 1; i <= m.JoistLedgers.Count(); ++i) {
            const TJoistLedgerRec& r = m.JoistLedgers[i];
            TSegment2D l = r.Line;
            s.AddLineMember(r.Flags, l.P1, l.P2, r.Width);
        }
    if (s.Visible(86))
        for (Integer i = 1; i <= m.Floors.Count(); ++i) {
            // Shape and element share an index: Par(i) supplies the outline, the element itself
            // the flags.
            const TFlplShapeRec& sh = m.Floors.Par(i);
            s.AddPolygonEdges(m.Floors[i].Flags, static_cast<int32_t>(sh.PointCount) - 1, sh.Outline);
        }
    if (s.Visible(87))
        for (Integer i = 1; i <= m.FloorOpenings.Count(); ++i) {
            const TFloorOpeningRec& r = m.FloorOpenings[i];
            TPoint2D c = r.Corner;
            // The opposite corner comes from the sizes: corner (1000, 2000) with sizes 910 and
            // 1820 gives (1910, 3820).
            s.AddRectEdges(r.Flags, c, {c.X + r.SizeX, c.Y + r.SizeY});
        }
    if (s.Visible(88))
        for (Integer i = 1; i <= m.FloorSpacers.Count(); ++i) {
            const TFloorSpacerRec& r = m.FloorSpacers[i];
            TSegment2D l = r.Line;
            s.AddLineMember(r.Flags, l.P1, l.P2, r.Width);
        }
    if (s.Visible(39) || s.Visible(40) || s.Visible(41) || s.Visible(42) || s.Visible(43) || s.Visible(45))
        for (Integer i = 1; i <= m.Walls.Count(); ++i) {
            const TWallRec& r = m.Walls[i];
            s.AddLineMember(r.Flags, r.P1, r.P2, r.Thickness);
        }
    for (Integer i = 1; i <= m.Hagara.Count(); ++i) {
        const THagaraRec& r = m.Hagara[i];
        // gate stays -1 for a frame kind not listed here, and the member is skipped. A new kind
        // needs a draw kind here and, if it stands upright, a place in the test below.
        int k = r.FrameKind, gate = -1;
        if (k == kFrameMabashira || k == kFrameKirizumaMabashira) gate = 55;
        else if (k == kFrameAtamaTsunagi) gate = 69;
        else if (k == kFrameMabashiraUke || k == kFrameMabashiraUke2) gate = 68;
        else if (k == kFrameHodate) gate = 64;
        else if (k == kFrameKasagi) gate = 70;
        else if (k == kFrameIrisumiChosei) gate = 71;
        if (gate < 0 || !s.Visible(gate)) continue;
        // These kinds are taken as a section standing at P1 and turned by Angle; P2 is not read.
        // The others run from P1 to P2.
        if (k == kFrameMabashira || k == kFrameHodate || k == kFrameKirizumaMabashira || k == kFrameIrisumiChosei)
            s.AddPointMember(r.Flags, r.P1, r.Width, r.Depth, r.Angle);
        else
            s.AddLineMember(r.Flags, r.P1, r.P2, r.Width);
    }
    // No draw kind guards the openings; the displayed flag and the distance in AddLineMember
    // decide.
    for (Integer i = 1; i <= m.Openings.Count(); ++i) {
        const TOpeningRec& r = m.Openings[i];
        s.AddLineMember(r.Flags, r.P1, r.P2, r.Width);
    }
    if (s.Visible(126))
        for (Integer i = 1; i <= m.Hiuchi.Count(); ++i) {
            const THiuchiRec& r = m.Hiuchi[i];
            TSegment2D l = r.Line;
            s.AddLineMember(r.Flags, l.P1, l.P2, r.Width, r.Angle1, r.Angle2);
        }
    // The edges test is needed because the bolts go straight into Pts, past AddPoint's mode and
    // duplicate checks. With tag 0 they are still removed when switch 33 is off.
    if (!edges && s.Visible(125))
        for (Integer i = 1; i <= m.AnkBolts.Count(); ++i) {
            const TAnkBoltRec& r = m.AnkBolts[i];
            if (r.Flags & kFlagDisplayed) s.Pts.AddPoint(r.X, r.Y, 0);
        }
    if (!edges && s.Visible(183))
        for (Integer i = 1; i <= m.Bolts.Count(); ++i) {
            const TBoltRec& r = m.Bolts[i];
            // Chosen by the code alone; the displayed flag is not read.
            if (r.Code == 31) s.Pts.AddPoint(r.X, r.Y, 0);
        }
    if (s.Visible(95))
        for (int32_t p = 0; p < m.Lists.Gohan.Count(); ++p) {
            const TGohan& g = m.Lists.Gohan.GetItem(p);
            s.AddPolylineEdges(static_cast<Cardinal>(g.Flags), g.Outline);
        }
    if (s.Visible(94))
        for (int32_t p = 0; p < m.Lists.DanNet.Count(); ++p) {
            const TDanNet& d = m.Lists.DanNet.GetItem(p);
            s.AddPolylineEdges(static_cast<Cardinal>(d.Flags), d.Outline);
        }
    CollectDimensions(m, s);
}

// The segment clearly nearest (1e-4) the point within the search distance.
bool NearestSegment(const TSearch& s, const TPoint2D& p, TSegment2D& out) {
    Double best = s.Radius;
    bool found = false;
    for (int32_t i = 0; i < s.Segs.Count(); ++i) {
        TLine3D l = s.Segs.Item(i);
        Double d = DistancePointSegment(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y, p.X, p.Y);
        if (LessEps(d, best, kEps)) {
            best = d;
            out = {{l.P1.X, l.P1.Y}, {l.P2.X, l.P2.Y}};
            found = true;
        }
    }
    return found;
}

}  // namespace

// Result gets a fallback first and is replaced only by a clearly nearer candidate, so it is
// written in every case. Geometry is collected, filtered by tag and crossed, in that order, before
// the nearest point is chosen.
void SnapToModelGeometry(const BuildingModel& Building, bool SkipMembers, const TSnapSwitches& Switches,
                         bool CentreLinesOnly, TPoint2D& Result, const TSegment2D& Reference, const TPoint2D& Snapped,
                         const TPoint2D& Raw) {
    TSearch s;
    s.Ed = &ModelEditorServices();
    s.Raw = Raw;
    if (SnapSwitchOn(Switches, 7)) {
        Result = Snapped;
        // The grid point sets the bar for the model: with Raw (103, 204) and Snapped (100, 200)
        // the radius is 5, so a candidate 4 away wins and one 5 away does not. If both points
        // coincide, nothing can win and Snapped stays.
        s.Radius = Pt_Dist(Raw.X, Raw.Y, Snapped.X, Snapped.Y);
    } else {
        Result = Raw;
        s.Radius = s.Ed->SearchDistance();
    }
    // Equal reference ends mean no reference line. Segments are then crossed with each other;
    // otherwise they are crossed only with the reference.
    const bool freeMode = Pt_Near(Reference.P1, Reference.P2);
    s.AddEnds = freeMode;
    s.Extension = Switches.On[7];
    s.CentreLinesOnly = CentreLinesOnly;
    if (SnapSwitchOn(Switches, 9)) CollectAxes(Building, s);
    if (SnapSwitchOn(Switches, 7)) CollectGrid(Building, s);
    if (SnapSwitchOn(Switches, 241) && !SkipMembers) CollectMembers(Building, s);
    // Must run before the crossings are added, since those carry tag 0 too and would be removed
    // with the member points. The loop runs backwards so that a deletion does not shift the
    // indexes still to be visited.
    if (!SnapSwitchOn(Switches, 33))
        for (int32_t i = s.Pts.Count() - 1; i >= 0; --i)
            if (s.Pts.Tag(i) == 0) s.Pts.Delete(i);
    s.Segs.MergeParallel(true);
    if (freeMode) {
        // With switch 145 off, member segments leave before the pairing, so only axis and grid
        // lines, tagged 1, can cross.
        if (!SnapSwitchOn(Switches, 145))
            for (int32_t i = s.Segs.Count() - 1; i >= 0; --i)
                if (s.Segs.Tag(i) == 0) s.Segs.Delete(i);
        // Code 3 means that both segments hold the crossing. Extension also accepts codes 1 and 2,
        // where it lies on the prolongation of one of them.
        const int minCode = s.Extension ? 1 : 3;
        for (int32_t i = 0; i < s.Segs.Count(); ++i)
            for (int32_t j = i + 1; j < s.Segs.Count(); ++j) {
                TLine3D a = s.Segs.Item(i), b = s.Segs.Item(j);
                double x, y;
                uint8_t code = IntersectLines2D(x, y, a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, b.P1.X, b.P1.Y, b.P2.X, b.P2.Y);
                // 255 needs its own test because it would pass the comparison with minCode.
                if (code != 255 && code >= minCode) s.AddPoint({x, y}, 0);
            }
    } else if (SnapSwitchOn(Switches, 193)) {
        // Codes from 1 up are accepted here whatever Extension says. Member centres, bolts and
        // temporary grid points gathered earlier stay in the list, so the chosen point need not
        // lie on the reference line.
        for (int32_t i = 0; i < s.Segs.Count(); ++i) {
            TLine3D a = s.Segs.Item(i);
            double x, y;
            uint8_t code = IntersectLines2D(x, y, a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, Reference.P1.X, Reference.P1.Y,
                                            Reference.P2.X, Reference.P2.Y);
            if (code != 255 && code >= 1) s.AddPoint({x, y}, 0);
        }
    }
    // Measured from Raw, not from Snapped. A candidate at the edge of the radius loses to the
    // fallback already in Result.
    Double best = s.Radius;
    for (int32_t i = 0; i < s.Pts.Count(); ++i) {
        TPoint2D p = s.Pts.Item(i);
        Double d = Pt_Dist(Raw.X, Raw.Y, p.X, p.Y);
        if (LessEps(d, best, kEps)) {
            best = d;
            Result = p;
        }
    }
}

// The empty segment has equal ends and so selects the snap without a reference line. Raw, Result
// and Snapped share one type and their order differs between these wrappers, so a swapped argument
// would still compile.
void SnapToModel(const BuildingModel& Building, bool SkipMembers, const TSnapSwitches& Switches, const TPoint2D& Raw,
                 TPoint2D& Result, const TPoint2D& Snapped) {
    SnapToModelGeometry(Building, SkipMembers, Switches, false, Result, TSegment2D{}, Snapped, Raw);
}

void SnapToModelAlongLine(const BuildingModel& Building, bool SkipMembers, const TSnapSwitches& Switches,
                          const TPoint2D& Raw, TPoint2D& Result, const TSegment2D& Reference, const TPoint2D& Snapped) {
    SnapToModelGeometry(Building, SkipMembers, Switches, false, Result, Reference, Snapped, Raw);
}

void SnapToModelEx(const BuildingModel& Building, bool SkipMembers, const TSnapSwitches& Switches, bool CentreLinesOnly,
                   TPoint2D& Result, const TPoint2D& Snapped, const TPoint2D& Raw) {
    SnapToModelGeometry(Building, SkipMembers, Switches, CentreLinesOnly, Result, TSegment2D{}, Snapped, Raw);
}

// Reads no snap switches; draw kinds, display flags and the search distance decide. Axes are
// collected first, so they win near ties against member edges. Segment receives the whole edge,
// not the nearest spot on it, and stays unchanged when false is returned.
bool FindNearestModelEdge(const BuildingModel& Building, const TPoint2D& Point, TSegment2D& Segment) {
    TSearch s;
    s.Ed = &ModelEditorServices();
    s.Raw = Point;
    s.Radius = s.Ed->SearchDistance();
    s.Mode = TCollect::Edges;
    CollectAxes(Building, s);
    CollectMembers(Building, s);
    return NearestSegment(s, Point, Segment);
}

// Builds its own list without CollectMembers, so just the tables named here take part. Room
// outlines count as lines too. Member widths play no role: the point must be within the search
// distance of the centre line itself, not of the member's side.
bool FindNearestCentreLine(const BuildingModel& m, const TPoint2D& Point, TSegment2D& Segment) {
    TSearch s;
    s.Ed = &ModelEditorServices();
    s.Raw = Point;
    s.Radius = s.Ed->SearchDistance();
    s.Mode = TCollect::CentreLines;
    // Grid axes and temporary lines, as in the snap, but only when drawn.
    auto axis = [&](const TSegment2D& g, Cardinal flags) {
        if ((flags & kFlagDisplayed) && s.IsNearLine(0, g.P1, g.P2))
            s.Segs.AddSegment(g.P1.X, g.P1.Y, 0, g.P2.X, g.P2.Y, 0, 1);
    };
    if (s.Visible(4)) {
        for (Integer i = 1; i <= m.AxisPosX.Count(); ++i) {
            TSegment2D g;
            GridLineX(g, m.AxisPosX[i].Coord);
            axis(g, m.AxisPosX[i].Flags);
        }
        for (Integer i = 1; i <= m.AxisPosY.Count(); ++i) {
            TSegment2D g;
            GridLineY(g, m.AxisPosY[i].Coord);
            axis(g, m.AxisPosY[i].Flags);
        }
    }
    if (s.Visible(5))
        for (Integer i = 1; i <= m.AxisLines.Count(); ++i) axis({m.AxisLines[i].P1, m.AxisLines[i].P2}, m.AxisLines[i].Flags);
    if (s.Visible(7))
        for (Integer i = 1; i <= m.Rooms.Count(); ++i) {
            const TRoomRec& r = m.Rooms[i];
            s.AddPolygonEdges(r.Flags, static_cast<int32_t>(r.PointCount) - 1, r.Outline);
        }
    auto centreLine = [&](Cardinal flags, const TSegment2D& l) {
        if ((flags & kFlagDisplayed) && s.IsNearLine(0, l.P1, l.P2))
            s.Segs.AddSegment(l.P1.X, l.P1.Y, 0, l.P2.X, l.P2.Y, 0, 0);
    };
    if (s.Visible(36))
        for (Integer i = 1; i <= m.Sills.Count(); ++i) centreLine(m.Sills[i].Flags, m.Sills[i].Line);
    if (s.Visible(37))
        for (Integer i = 1; i <= m.Sleepers.Count(); ++i) centreLine(m.Sleepers[i].Flags, m.Sleepers[i].Line);
    if (s.Visible(29) || s.Visible(34) || s.Visible(35))
        for (Integer i = 1; i <= m.Beams.Count(); ++i) centreLine(m.Beams[i].Flags, m.Beams[i].Line);
    for (Integer i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec& r = m.Rosu[i];
        if ((r.Kind == kKindMunagi && s.Visible(112)) || (r.Kind == kKindMoya &&
            s.Visible(113))) centreLine(r.Flags, {r.P1, r.P2});
    }
    if (s.Visible(126))
        for (Integer i = 1; i <= m.Hiuchi.Count(); ++i) centreLine(m.Hiuchi[i].Flags, m.Hiuchi[i].Line);
    return NearestSegment(s, Point, Segment);
}

// Turns the line from Base to Free to the nearest multiple of Step and keeps its length. With Step
// 15 and a direction of 113 degrees, a is 1130 and step 150; seven whole steps leave 80, which is
// at least 75, so the eighth gives 120 degrees. Result is written last, so an exception leaves it
// as it was.
void SnapDirectionToStep(int32_t Step, const TPoint2D& Base, const TPoint2D& Free, TPoint2D& Result) {
    double a = RadToDeg10(Pt_Angle(Base.X, Base.Y, Free.X, Free.Y));
    // Widened to 64 bits so the product can be checked before use: 214748364 still fits after
    // multiplying by 10, 214748365 throws.
    int64_t s64 = static_cast<int64_t>(Step) * 10;
    if (s64 > INT32_MAX || s64 < INT32_MIN) throw EIntOverflow("Integer overflow");
    Extended step = static_cast<Extended>(s64);
    // A zero step has to stop here, ahead of the division and the remainder below.
    if (s64 == 0) throw EZeroDivide("Division by zero");
    int32_t q = DivTol(a, step, 1e-11);
    Extended rem = FloatModTol(a, step, 1e-7);
    // Step * 5 is half a step in tenths of a degree. Exact halves go up, and the tolerance lets a
    // remainder just short of half through rounding go up as well: 112.5 degrees with Step 15
    // becomes 120.
    if (GreaterEqEps(rem, static_cast<Extended>(Step) * 5, 0.0001)) ++q;
    double dist = Pt_Dist(Base.X, Base.Y, Free.X, Free.Y);
    Result = Pt_Polar(Base, Deg10ToRad(static_cast<double>(q) * static_cast<double>(step)),
                      dist);
}
