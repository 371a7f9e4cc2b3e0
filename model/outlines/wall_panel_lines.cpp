/*
 * Turns wall boards and framing members into 3D lines in two passes, one for columns and struts
 * and one for sills. Bounding boxes of the boards pair the member faces with the boards they meet,
 * and a matching face yields candidate lines clipped to the board's outline. Column and strut
 * candidates are merged and cut down to the parts outside the boards before they are output, while
 * sill candidates are merged and lowered. A candidate's tag names its member, but a box's tag is
 * the index of its board, which is how later steps get back from a box to the outline.
 */
#include "model/outlines/wall_panel_lines.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/paths/open_project.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_sets.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/polygon_cutting.h"
#include "geometry/tolerance.h"
#include "model/access/board_labels.h"
#include "model/access/element_lists.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/section_frame.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "platform/sysutils.h"

namespace {

constexpr Double kEps = 1e-4;
// Lengths are in hundredths of a millimetre. The inset moves vertical lines in from the ends of an
// edge, and also lifts sill lines off the board's bottom edge while they are clipped.
constexpr Double kInset = 2250;       // 22.5 mm
// Stands in for the height of a face whose limits coincide, in the blocking test only.
constexpr Double kFlatExtent = 4500;  // 45 mm
// Column and strut pieces must be longer than this after cutting to reach the output.
constexpr Double kShortPiece = 1000;  // 10 mm

// A level outside 0 to 6 gives height 0 and does not reach LevelHeight.
Double Level(const BuildingModel& Building, int i) { return i >= 0 && i <= 6 ? Building.LevelHeight(i) : 0; }

TBox3D BoxOf(const std::vector<TPoint3D>& pts) {
    TBox3D b;
    Box3DInit(b);
    if (!pts.empty()) Box3DExtend(b, pts.data(), static_cast<int>(pts.size()));
    return b;
}

// The pieces of a line inside (or outside) the faces, in the plane of the
// first face.
void ClipToFaces(TList_Line3D& lines, const TList_Face3D& faces, bool outside) {
    // Without a face there is no plane to clip in, so the lines stay whole.
    if (faces.Count() == 0) return;
    TPlane3D plane;
    PolygonPlaneNormal(faces.Face(0).Items(), faces.Face(0).Count(), plane);
    lines.ClipByFaces3D(TPoint3D{plane.X, plane.Y, plane.Z}, faces, outside, false, false);
}

// Range_Relation takes a top and a height, so the arguments here must come top first: a range from
// 1000 up to 3000 goes in as 3000 and 2000.
bool HeightsOverlap(Double top1, Double bottom1, Double top2, Double bottom2) {
    return Range_Relation(8, top1, top1 - bottom1, top2, top2 - bottom2, 0);
}

// Callers pass a member's face edge first and the plan diagonal of a board's box second.
bool PlanOverlap(const TPoint2D& a1, const TPoint2D& a2, const TPoint2D& b1, const TPoint2D& b2) {
    return ParallelSegmentsMeet2D(a1, a2, b1, b2, kEps, kEps, 4);
}

// Compares face edges with member outlines, and sill lines with wall lines; board boxes go through
// PlanOverlap instead.
bool LineOverlap(const TPoint2D& a1, const TPoint2D& a2, const TPoint2D& b1, const TPoint2D& b2) {
    return Seg_Relation(a1, a2, b1, b2, kEps, kEps, 4);
}

// The record starts zeroed, so a field that FillMemberInfo leaves alone reads as zero.
TBuzaiInfoRec Info(const BuildingModel& Building, Integer ofsIndex) {
    TBuzaiInfoRec d{};
    FillMemberInfo(Building, ofsIndex, d);
    return d;
}

// A perimeter outline as a closed ring at height 0, with the floor it belongs to for matching
// against a member's floor.
struct TPerimeterFace {
    Byte Floor;
    TList_Point3D Points;
};

std::vector<TPerimeterFace> PerimeterFaces(const BuildingModel& Building) {
    std::vector<TPerimeterFace> out;
    const auto& t = Building.Perimeters;
    for (Integer i = 1; i <= t.Count(); ++i) {
        const TPerimeterRec r = t[i];
        const Integer count = r.PointCount;
        // PointCount serves as the last index here: a value of 3 reads points 0 to 3, which is
        // four points. The clamp stops at index 41, and -1 reads nothing.
        const int high = std::clamp<Integer>(count, -1, 41);
        TPerimeterFace f{r.Floor, {}};
        for (int k = 0; k <= high; ++k) {
            const TPoint2D p = r.Outline.get(static_cast<size_t>(k));
            f.Points.AddPoint(p.X, p.Y, 0, r.PointAttrs.get(static_cast<size_t>(k)));
        }
        // Closes the ring when its ends differ, because the polygon tests later expect the first
        // point repeated. The count is checked first since Item(0) needs a point.
        if (f.Points.Count() > 0 && !Point3DEqualEps(f.Points.Item(0), f.Points.Item(f.Points.Count() - 1), GeomEps)) {
            const TPoint3D p = f.Points.Item(0);
            f.Points.AddPoint(p.X, p.Y, 0, f.Points.Tag(0));
        }
        // The smallest ring with an area is a triangle, three corners plus the repeated first
        // point.
        if (f.Points.Count() >= 4) out.push_back(std::move(f));
    }
    return out;
}

}  // namespace

// The two points move towards each other along the edge, so on a 105 mm face they lie 22.5 and
// 82.5 mm from P1. With an outline each line is clipped on its own, and the two results are then
// compared to decide what an end without pieces receives.
void VerticalEndLines(const TPoint2D& P1, const TPoint2D& P2, Integer Tag, Double Z1, Double Z2, TList_Line3D& Out,
                      const TList_Point3D* Outline) {
    const Double a = Pt_Angle(P1.X, P1.Y, P2.X, P2.Y);
    // The half turn makes the offset from P2 run back towards P1.
    const std::array<TPoint2D, 2> q{Pt_Polar(P1, a, kInset), Pt_Polar(P2, a + static_cast<Double>(cPi), kInset)};
    auto full = [&](const TPoint2D& p) { return TLine3D{{p.X, p.Y, Z1}, {p.X, p.Y, Z2}}; };
    if (Outline == nullptr) {
        for (const TPoint2D& p : q) Out.AddSegment(full(p).P1, full(p).P2, Tag);
        return;
    }
    TList_Face3D faces;
    faces.AddPoints(*Outline, 0);
    std::array<TList_Line3D, 2> pieces;
    std::array<bool, 2> covered{};
    for (int e = 0; e < 2; ++e) {
        const TLine3D l = full(q[static_cast<size_t>(e)]);
        pieces[static_cast<size_t>(e)].AddSegment(l.P1, l.P2, Tag);
        ClipToFaces(pieces[static_cast<size_t>(e)], faces, false);
        covered[static_cast<size_t>(e)] = pieces[static_cast<size_t>(e)].Count() > 0;
    }
    // Neither line meets the outline, so both go out uncut instead of leaving the face without
    // lines.
    if (!covered[0] && !covered[1]) {
        for (const TPoint2D& p : q) Out.AddSegment(full(p).P1, full(p).P2, Tag);
        return;
    }
    for (int e = 0; e < 2; ++e)
        for (int32_t k = 0; k < pieces[static_cast<size_t>(e)].Count(); ++k) {
            const TLine3D l = pieces[static_cast<size_t>(e)].Item(k);
            Out.AddSegment(l.P1, l.P2, Tag);
            // An end with pieces of its own adds them in its own turn of the loop, so copying to
            // it here would duplicate lines. Otherwise only the heights carry over, and X and Y
            // remain those of the uncovered end.
            if (covered[static_cast<size_t>(1 - e)]) continue;
            // The uncovered end takes the covered end's pieces.
            const TPoint2D o = q[static_cast<size_t>(1 - e)];
            Out.AddSegment({o.X, o.Y, l.P1.Z}, {o.X, o.Y, l.P2.Z}, Tag);
        }
}

// Unlike VerticalEndLines this has no fallback: a line wholly outside the outline adds nothing.
// One that crosses a notch may come out as several pieces.
void EdgeLineAtHeight(const TPoint2D& P1, const TPoint2D& P2, Integer Tag, Double H1, Double H2, TList_Line3D& Out,
                      const TList_Point3D* Outline) {
    TList_Line3D l;
    l.AddSegment({P1.X, P1.Y, H1}, {P2.X, P2.Y, H2}, Tag);
    if (Outline != nullptr) {
        TList_Face3D faces;
        faces.AddPoints(*Outline, 0);
        ClipToFaces(l, faces, false);
    }
    for (int32_t k = 0; k < l.Count(); ++k) Out.AddSegment(l.Item(k).P1, l.Item(k).P2, Tag);
}

// The first blocking edge ends the call before anything is added, so a face gets its lines in full
// or not at all. The list's objects must be member OfsIndex values. In the horizontal mode Lower
// is the height at P1 and Upper the height at P2, so the line slopes when they differ.
void AddFaceLinesUnlessBlocked(BuildingModel& Building, Byte Mode, Integer Skip, const TStringList& Members,
                               const TPoint2D& P1, const TPoint2D& P2, Double Lower, Double Upper, Integer Tag,
                               TList_Line3D& Out, const TList_Point3D* Outline) {
    // A face without height would have no range to compare, so it is given 45 mm below its top: an
    // Upper of 50000 is tested from 45500. The lines added at the end still use the caller's
    // Lower.
    const Double lower = IsZeroEps(Upper - Lower) ? Upper - kFlatExtent : Lower;
    for (int i = 0; i < Members.Count(); ++i) {
        const Integer m = static_cast<Integer>(Members.Objects(i));
        if (m == Skip) continue;
        const TBuzaiInfoRec d = Info(Building, m);
        if (d.Kind != kKindBeam && d.Kind != kKindWall && d.Kind != kKindSill) continue;
        const Double top = d.ZTopE;
        // A wall has its bottom in ZTopS, whereas a beam or sill gets it from the top less the
        // depth H.
        const Double bottom = d.Kind == kKindWall ? d.ZTopS : d.ZTopE - d.H;
        if (!HeightsOverlap(Upper, lower, top, bottom)) continue;
        std::array<TPoint2D, 5> r{};
        MemberOutline(d.P1, d.P2, d.W, r, 0, 0);
        for (int e = 0; e < 4; ++e)
            if (LineOverlap(r[e], r[e + 1], P1, P2)) return;  // blocked
    }
    if (Mode == 0)
        VerticalEndLines(P1, P2, Tag, Lower, Upper, Out, Outline);
    else
        EdgeLineAtHeight(P1, P2, Tag, Lower, Upper, Out, Outline);
}

// The scan stops once both records are found; until then a later record of the same kind replaces
// an earlier one. The head is measured from its lower floor with Z1 and the sill from its upper
// floor with Z2. Index 0 can mean "not found" because records count from 1.
void OpeningFramingHeights(const BuildingModel& Building, Integer OpeningID, Double& Bottom, Double& Top) {
    const auto& t = Building.Hagara;
    Integer head = 0, sill = 0;
    for (Integer i = 1; i <= t.Count() && (head == 0 || sill == 0); ++i) {
        const THagaraRec h = t[i];
        if (h.OpeningID != OpeningID) continue;
        if (h.FrameKind == kFrameMadoMagusa) head = i;
        if (h.FrameKind == kFrameMadodai) sill = i;
    }
    if (head != 0) Top = Level(Building, t[head].FloorLo) + t[head].Z1;
    if (sill != 0) Bottom = Level(Building, t[sill].FloorHi) + t[sill].Z2;
}

// Only the start point is tested in plan, which suits vertical lines because both ends share X and
// Y. The tags of BoardBoxes must be indexes into the current board list. Out is replaced, not
// appended to, and holds the whole line when no board covers it.
void CutLineOutsideBoards(const BuildingModel& Building, const TLine3D& Line, const TList_Line3D& BoardBoxes,
                          Double Clearance21, Double Clearance22, TList_Line3D& Out) {
    Out.Clear();
    Out.AddSegment(Line.P1, Line.P2, 0);
    const auto& boards = Building.Lists.Gohan;
    const Double z1 = Line.P1.Z, z2 = Line.P2.Z;
    const Double top = std::max(z1, z2), bottom = std::min(z1, z2);
    TList_Face3D faces;
    for (int32_t b = 0; b < BoardBoxes.Count(); ++b) {
        const TLine3D box = BoardBoxes.Item(b);
        if (!PointInBoxInclusive(Line.P1.X, Line.P1.Y, box.P1.X, box.P1.Y, box.P2.X, box.P2.Y)) continue;
        if (!HeightsOverlap(top, bottom, box.P2.Z, box.P1.Z)) continue;
        const Integer index = BoardBoxes.Tag(b);
        if (index < 0 || index >= boards.Count()) continue;
        // The ring is a working copy, so stretching it below leaves the board's own outline
        // unchanged.
        TList_Point3D copy = ClosedOutlineRing(boards.GetItem(index).Outline);
        std::string label;
        BoardPositionLabel(Building, index, 0, label);
        if (label.find("左") != std::string::npos || label.find("右") != std::string::npos ||
            label.find("中") != std::string::npos) {
            TBox3D ob;
            copy.Extent(ob);
            for (int32_t k = 0; k < copy.Count(); ++k) {
                TPoint3D p = copy.Item(k);
                // Only points at the very top or bottom move, and those between them, such as the
                // corners of a notch, stay. With clearances of 500 and 300 a board from 0 to
                // 240000 becomes one from -300 to 240500. The extent is taken before the loop, so
                // moved points do not shift the limits.
                if (EqualEps(p.Z, ob.Max.Z, kEps))
                    p.Z += Clearance21;
                else if (EqualEps(p.Z, ob.Min.Z, kEps))
                    p.Z -= Clearance22;
                copy.SetItem(k, p);
            }
        }
        faces.AddPoints(copy, 0);
    }
    if (faces.Count() == 0) return;
    ClipToFaces(Out, faces, true);
    Out.MergeParallel(true);
}

// Out is cleared first and stays empty when no wall board has an outline, so free columns and
// sills also depend on at least one board being present. The order matters: boxes and clearances
// must exist before the column pass, and that pass must reach Out before the sill pass reuses the
// candidate list.
void GeneratePanelLines(BuildingModel& Building, TList_Line3D& Out) {
    Out.Clear();
    const auto& boards = Building.Lists.Gohan;
    TList_Line3D boxes;
    for (int32_t i = 0; i < boards.Count(); ++i) {
        const TGohan& g = boards.GetItem(i);
        if (!IsWallBoardKind(g.PieceKind) || g.Outline.empty()) continue;
        const TBox3D b = BoxOf(g.Outline);
        // P1 and P2 of the box are its lowest and highest corners, so P1.Z and P2.Z serve as the
        // board's bottom and top from here on.
        boxes.AddSegment(b.Min, b.Max, i);
    }
    if (boxes.Count() == 0) return;

    TDeriziPanelSet panel;
    // Without a data folder the panel set keeps the values it was constructed with.
    if (!gDataDir.empty()) {
        TDataWorkFile settings;
        settings.Read(gDataDir);
        panel.SetMethodAndLoad(ProjectPanelSettingsFile(), settings.PanelMethod,
                               Building.Info.Module / 100);
    }
    auto clearance = [&](int n) { return Mul100(panel.Clearances[static_cast<size_t>(n)]); };
    const std::vector<TPerimeterFace> perimeters = PerimeterFaces(Building);

    TList_Line3D candidates;
    TStringList members;
    ListElementsOfKindsByMark(Building, TElementKindSet{kKindColumn, kKindWall, kKindTuka}, &members, 0);
    for (int i = 0; i < members.Count(); ++i) {
        const Integer tag = static_cast<Integer>(members.Objects(i));
        const TBuzaiInfoRec d = Info(Building, tag);
        // Walls are in the list only as possible blockers for the free-column test further down;
        // they produce no lines themselves.
        if (d.Kind != kKindColumn && d.Kind != kKindTuka) continue;
        std::array<TPoint2D, 5> ring{};
        PointMemberOutline(d.P1, ring, d.W, d.H, d.Angle);
        const Double bottom = d.ZTopS, top = d.ZTopE;
        std::array<bool, 4> touched{};
        for (int e = 0; e < 4; ++e) {
            for (int32_t b = 0; b < boxes.Count(); ++b) {
                const TLine3D box = boxes.Item(b);
                if (!PlanOverlap(ring[e], ring[e + 1], {box.P1.X, box.P1.Y}, {box.P2.X, box.P2.Y})) continue;
                if (!HeightsOverlap(top, bottom, box.P2.Z, box.P1.Z)) continue;
                const TGohan& g = boards.GetItem(boxes.Tag(b));
                const TList_Point3D outline = ClosedOutlineRing(g.Outline);
                // The height range is the board's, not the member's, and the outline then trims
                // it.
                VerticalEndLines(ring[e], ring[e + 1], tag, box.P1.Z, box.P2.Z, candidates, &outline);
                touched[static_cast<size_t>(e)] = true;
                const Integer opening = g.SecondNo > 0 ? FindOpeningByID(Building, g.SecondNo) : 0;
                if (opening <= 0) continue;
                Double ob = 0, ot = 0;
                OpeningHeightRange(Building, Building.Openings[opening], ob, ot);
                // The test uses the opening's own heights; the framing records and clearances
                // change them only once it has passed.
                if (!HeightsOverlap(top, bottom, ot, ob)) continue;
                OpeningFramingHeights(Building, g.SecondNo, ob, ot);
                ob -= clearance(6);
                ot += clearance(5);
                // A lower limit below level 1 is replaced by one taken from the sill under the
                // opening's wall. With level 1 at 60000, a sill Z of 0 and a depth of 10500, the
                // underside is 49500, and the clearances chosen by SillAdjuster are added to that.
                if (LessEps(ob, Level(Building, 1), kEps)) {
                    const Integer wall = FindWallIndexByID(Building, Building.Openings[opening].WallID);
                    if (wall > 0) {
                        const TWallRec w = Building.Walls[wall];
                        for (Integer s = 1; s <= Building.Sills.Count(); ++s) {
                            const TSillRec sill = Building.Sills[s];
                            if (!LineOverlap(sill.Line.P1, sill.Line.P2, w.P1, w.P2)) continue;
                            const Double under = Level(Building, 1) + sill.Z - sill.Depth;
                            if (under != 0)
                                ob = under + (panel.SillAdjuster ? clearance(18) + clearance(19) + clearance(20)
                                                                 : clearance(17));
                            // The first sill along the wall decides, even when an underside of
                            // exactly 0 has left ob as it was.
                            break;
                        }
                    }
                }
                // No outline is passed, so these lines keep the full range from ob to ot.
                VerticalEndLines(ring[e], ring[e + 1], tag, ob, ot, candidates, nullptr);
            }
        }
        // A board on one face rules out the free-column lines for all four, and struts do not get
        // them at all.
        if (touched[0] || touched[1] || touched[2] || touched[3] || d.Kind != kKindColumn) continue;
        bool enclosed = false;
        for (const TPerimeterFace& f : perimeters) {
            // A column with SubType 0 is tested against the outlines of every floor, others only
            // against those of their own floor.
            if (d.SubType != 0 && f.Floor != d.FloorS) continue;
            std::vector<TPoint2D> pts;
            for (int32_t k = 0; k < f.Points.Count(); ++k) pts.push_back({f.Points.Item(k).X, f.Points.Item(k).Y});
            // The ring repeats its first point, so the number of corners is one less than the
            // list's size.
            if (Poly_PointInside(d.RefPoint, pts.data(), static_cast<int32_t>(pts.size()) - 1) != 0) {
                enclosed = true;
                break;
            }
        }
        if (enclosed) continue;
        // Of this list only walls pass the kind test in AddFaceLinesUnlessBlocked, so only a wall
        // can suppress a free column's face.
        for (int e = 0; e < 4; ++e)
            AddFaceLinesUnlessBlocked(Building, 0, -1, members, ring[e], ring[e + 1], bottom, top, tag, candidates,
                                      nullptr);
    }

    // A face that meets several boxes adds lines for each of them, so they are merged before the
    // cut.
    candidates.MergeParallel(false);
    TStringList lineMembers;
    ListElementsOfKindsByMark(Building, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper},
                              &lineMembers, 0);
    for (int32_t c = 0; c < candidates.Count(); ++c) {
        TList_Line3D pieces;
        CutLineOutsideBoards(Building, candidates.Item(c), boxes, clearance(21), clearance(22), pieces);
        for (int32_t k = 0; k < pieces.Count(); ++k) {
            const TLine3D p = pieces.Item(k);
            // Drops slivers of 10 mm or less. The pieces were cut under tag 0, so the member's tag
            // is put back from the candidate here.
            if (GreaterEps(std::fabs(p.P2.Z - p.P1.Z), kShortPiece, kEps)) Out.AddSegment(p.P1, p.P2, candidates.Tag(c));
        }
    }

    if (panel.SillAdjuster) {
        candidates.Clear();
        for (int i = 0; i < lineMembers.Count(); ++i) {
            const Integer tag = static_cast<Integer>(lineMembers.Objects(i));
            const TBuzaiInfoRec d = Info(Building, tag);
            if (d.Kind != kKindSill) continue;
            std::array<TPoint2D, 5> ring{};
            MemberOutline(d.P1, d.P2, d.W, ring, 0, 0);
            const Double top = d.ZTopE, bottom = d.ZTopE - d.H;
            bool marked = false;
            for (int e = 0; e < 4; ++e)
                for (int32_t b = 0; b < boxes.Count(); ++b) {
                    const TLine3D box = boxes.Item(b);
                    if (!PlanOverlap(ring[e], ring[e + 1], {box.P1.X, box.P1.Y}, {box.P2.X, box.P2.Y})) continue;
                    if (!HeightsOverlap(top, bottom, box.P2.Z, box.P1.Z)) continue;
                    const TList_Point3D outline = ClosedOutlineRing(boards.GetItem(boxes.Tag(b)).Outline);
                    // Clipping 22.5 mm above the board's bottom keeps the line inside the outline
                    // instead of along its lower edge. For a bottom at 40000 the line is clipped
                    // at 42250 and brought back to 40000 after merging.
                    EdgeLineAtHeight(ring[e], ring[e + 1], tag, box.P1.Z + kInset, box.P1.Z + kInset, candidates,
                                     &outline);
                    marked = true;
                }
            if (marked) continue;
            bool enclosed = false;
            for (const TPerimeterFace& f : perimeters) {
                // Sills are matched by floor without the SubType exception that columns have.
                if (f.Floor != d.FloorS) continue;
                if (SegmentCrossesPolygon({d.P1.X, d.P1.Y, 0}, {d.P2.X, d.P2.Y, 0}, f.Points)) {
                    enclosed = true;
                    break;
                }
            }
            if (enclosed) continue;
            // The sill passes its own tag as Skip, since its own outline would otherwise block
            // each of its faces. Beams and other sills in the list can still block.
            for (int e = 0; e < 4; ++e)
                AddFaceLinesUnlessBlocked(Building, 1, tag, lineMembers, ring[e], ring[e + 1], d.ZTopS, d.ZTopE, tag,
                                          candidates, nullptr);
        }
        candidates.MergeParallel(false);
        for (int32_t c = 0; c < candidates.Count(); ++c) {
            TLine3D l = candidates.Item(c);
            l.P1.Z -= kInset;
            l.P2.Z -= kInset;
            Out.AddSegment(l.P1, l.P2, candidates.Tag(c));
        }
    }
    Out.MergeParallel(false);
}
