/*
 * Edits the panel records in Ropl: joining two panels, dividing marked ones at a point, moving a
 * strip of boards, offsetting one edge and moving joints. The common path copies a record, forms
 * the new ring with polygon operations, checks that it fits, writes outline, edge kinds and size,
 * and then drops dependent records. Mark is the shared working state: 1 is the selection or a
 * deletion for PurgeMarkedRopl, while 2 and 3 are intermediate values whose sense depends on the
 * function. FindRoplStrip and MoveRoofPanelJoints read the edit lines in RoofRec40, so
 * BuildRoplEditLines or AddRoplEditLine has to fill that table first. Purges delete records, so
 * indexes taken before one must not be used after it.
 */
#include "roof/geometry/roof_panel_edits.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/segment_overlap.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/roof_lines.h"
#include "roof/geometry/roof_panel_extent.h"
#include "roof/geometry/roof_sheathing.h"
#include "model/access/master_code_check.h"

namespace {

// The limit for corners without the closing one. A ring of 20 corners also fills entry 20 with its
// first corner again.
constexpr size_t kPanelCorners = 20;
constexpr Byte kSheathingArea = 61;

struct TSeg {
    TPoint2D A, B;
};

// Layers carry the PanelNo of the panel they belong to. The edits below find them by that number
// and drop them when the panel changes shape.
bool IsLayerKind(Byte Kind) {
    return Kind == kKindInteriorGohan || Kind == kKindGypsumBoard || Kind == kKindNokitenZai || Kind == kKindOsbFront ||
           Kind == kKindOsbBack;
}

// Returns a closed ring with PointCount + 1 points. Callers therefore pass size() - 1 as the
// corner count and treat fewer than 4 points as no area.
std::vector<TPoint2D> PanelRing(const TRoplRec& r) {
    std::vector<TPoint2D> p;
    for (size_t k = 0; k <= r.PointCount && k < r.Outline.size(); ++k) p.push_back(r.Outline.get(k));
    return p;
}

// Cuts S[i] at X unless X is at one of its ends; the far part is appended.
void CutAt(std::vector<TSeg>& S, size_t i, const TPoint2D& X) {
    if (Pt_IsNear(X, S[i].A) || Pt_IsNear(X, S[i].B)) return;
    // The far part is saved before B is overwritten. The near part stays at index i, so loops
    // holding that index go on with a valid segment.
    const TSeg rest{X, S[i].B};
    S[i].B = X;
    S.push_back(rest);
}

void PanelFaceAndEave(BuildingModel& building, const TRoplRec& r, Integer& Face, Integer& Eave) {
    // Both results are 0 when the face is not found, and Eave alone is 0 when only the eave line
    // is missing. Callers test both before they use them.
    Face = FindRoofFace(building, RoofMemberCategory(r.Kind), r.FaceNo);
    Eave = Face > 0 ? FindKeta(building, building.RoofFaces[Face].KetaID) : 0;
}

// Edges on the face's sheathing outline take the roof-line kind found there,
// the others are joints.
void ClassifyEdges(const BuildingModel& building, TRoplRec& r, Integer Face, Integer Eave) {
    const std::vector<TPoint2D> outline = RoplFaceOutline(building, r.Kind, Face);
    // Only real corners are classified; entries of EdgeKinds past the corner count keep their old
    // values.
    const size_t n = std::min<size_t>(r.PointCount, kPanelCorners);
    for (size_t j = 0; j < n; ++j) {
        const TPoint2D a = r.Outline.get(j), b = r.Outline.get(j + 1);
        Byte kind = cRoplJointEdge;
        for (size_t k = 0; k + 1 < outline.size(); ++k)
            if (Seg_Relation(outline[k], outline[k + 1], a, b, 10, 100, 4)) {
                // The first outline edge that matches ends the search, and the kind is looked up
                // for the panel's own edge, which may be shorter than the outline edge.
                kind = RoofLineKindAt(building, a, b, Eave, 0, 99999);
                break;
            }
        r.EdgeKinds.set(j, kind);
    }
}

}  // namespace

void AddRoplEditLine(BuildingModel& building, Word FaceNo, Byte LineKind, const TPoint2D& P1, const TPoint2D& P2,
                     Byte Tag) {
    // The zeroed record leaves Flags at 0, so a new line is not among those MoveRoofPanelJoints
    // works on, which need Flags 1.
    TRoofRec40 r{};
    r.Tag = Tag;
    r.FaceNo = FaceNo;
    r.LineKind = LineKind;
    r.P1 = P1;
    r.P2 = P2;
    building.RoofRec40.Append(r);
}

void ClearRoplEditLines(BuildingModel& building) { building.RoofRec40.Clear(); }

// Fills the table anew for one kind and storey. Tag 2 goes to the face outline and the whole
// joints, which FindRoplStrip uses as strip bounds; tag 0 goes to the panels' other edges and to
// the joints cut at their crossings.
void BuildRoplEditLines(BuildingModel& building, Byte Kind, Byte Floor) {
    ClearRoplEditLines(building);
    BuildingModel& m = building;
    const Byte layer = RoofMemberCategory(Kind);
    for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f) {
        const TRoofFaceRec face = m.RoofFaces[f];
        if (face.Layer != layer || face.Floor != Floor) continue;
        const Word faceNo = face.FaceNo;
        const Integer keta = FindKeta(building, face.KetaID);
        const std::vector<TPoint2D> ring = RoplFaceOutline(building, Kind, f);
        for (size_t k = 0; k + 1 < ring.size(); ++k)
            AddRoplEditLine(building, faceNo, ClassifyRoofLine(building, ring[k], ring[k + 1], keta), ring[k],
                            ring[k + 1], 2);

        std::vector<TSeg> S;
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
            const TRoplRec r = m.Ropl[i];
            if (r.Kind != Kind || r.Floor != Floor || r.FaceNo != faceNo) continue;
            const size_t n = std::min<size_t>(r.PointCount, kPanelCorners);
            for (size_t t = 0; t < n; ++t) {
                const TPoint2D a = r.Outline.get(t), b = r.Outline.get(t + 1);
                const Byte kind = r.EdgeKinds.get(t);
                // Joints are collected first, because they still have to be merged and cut. Other
                // edges are stored at once.
                if (kind == cRoplJointEdge)
                    S.push_back({a, b});
                else AddRoplEditLine(building, faceNo, kind, a, b, 0);
            }
        }
        // The joint between two panels is stored in both: one line remains.
        for (size_t i = S.size(); i-- > 1;)
            for (size_t j = i; j-- > 0;) {
                TPoint2D c1, c2;
                if (!Seg_OverlapPart(S[j].A, S[j].B, S[i].A, S[i].B, 100, c1, c2)) continue;
                // The pair is reduced to the part both panels share, kept at the lower index.
                S[j] = {c1, c2};
                // The order of S does not matter here, so the last segment fills the gap. It needs
                // no second look, since i runs downwards and has passed it already.
                S[i] = S.back();
                S.pop_back();
                break;
            }
        // The whole joints must be stored before the cutting below shortens the segments in S.
        for (const TSeg& s : S) AddRoplEditLine(building, faceNo, cRoplJointEdge, s.A, s.B, 2);
        // Pieces appended while cutting are visited too (the size is re-read).
        for (size_t i = 0; i + 1 < S.size(); ++i)
            for (size_t j = i + 1; j < S.size(); ++j) {
                TPoint2D x;
                if (Seg_Cross(S[i].A, S[i].B, S[j].A, S[j].B, x) != 3) continue;
                // Each segment keeps its near part and appends the far one. Two joints crossing in
                // the middle of both become four pieces, while a joint that merely ends on another
                // is itself left whole.
                CutAt(S, i, x);
                CutAt(S, j, x);
            }
        for (const TSeg& s : S) AddRoplEditLine(building, faceNo, cRoplJointEdge, s.A, s.B, 0);
    }
}

// Recomputes edge kinds and size of one panel after its outline changed. It works on a copy that
// is written back at the end, so the outline must already be in the table when it is called.
void RefreshRoplEdges(BuildingModel& building, Integer Panel, Integer FaceIndex, Integer EaveIndex) {
    BuildingModel& m = building;
    TRoplRec r = m.Ropl[Panel];
    ClassifyEdges(building, r, FaceIndex, EaveIndex);
    const size_t n = std::min<size_t>(r.PointCount, kPanelCorners);
    const std::vector<TPoint2D> pts = PanelRing(r);
    double sizeA = r.Width, sizeB = r.Depth;
    RoofPanelExtent(building, FaceIndex, r.Orientation, r.Direction, int32_t(n), pts, sizeA, sizeB);
    r.Width = sizeA;
    r.Depth = sizeB;
    // The record is not removed here. DivideMarkedRoofPanels turns mark 2 into a deletion at its
    // end; any other caller has to deal with the mark itself.
    if (!RoplPieceLargeEnough(r.Kind, sizeB, sizeA)) r.Mark = 2;
    m.Ropl[Panel] = r;
}

// Merges Second into First. All refusals come before the first write, so false means that both
// panels are unchanged. On success Second is purged, and indexes into Ropl may have shifted.
bool JoinRopl(BuildingModel& building, Integer First, Integer Second, Byte CommandKind) {
    BuildingModel& m = building;
    TRoplRec a = m.Ropl[First];
    const TRoplRec b = m.Ropl[Second];
    Integer face = 0, eave = 0;
    PanelFaceAndEave(building, a, face, eave);
    if (face == 0 || eave == 0) return false;

    const std::vector<TPoint2D> ra = PanelRing(a), rb = PanelRing(b);
    if (ra.size() < 4 || rb.size() < 4) return false;
    std::vector<TPoint2D> u;
    const int32_t rings =
        Poly_Boolean(ra.data(), int32_t(ra.size()) - 1, rb.data(), int32_t(rb.size()) - 1, 3);
    // Operation 3 is the union. Anything but a single ring cannot be stored as one panel outline
    // and leaves u empty, which is refused below.
    if (rings == 1) {
        int32_t high = 0;
        Poly_GetP(1, u, high);
    }
    // The result rings live in a shared work store, so they have to be fetched with Poly_GetP
    // before it is released.
    Poly_FreeWork();
    if (u.size() >= 2 && Pt_IsNear(u.front(), u.back())) u.pop_back();
    // A ring the record cannot hold is refused, never written in part.
    if (u.size() < 3 || u.size() > kPanelCorners) return false;
    // Panels meeting only at a corner give a ring pinched there: not one panel.
    for (size_t i = 0; i < u.size(); ++i)
        for (size_t j = i + 1; j < u.size(); ++j)
            if (Pt_IsNear(u[i], u[j])) return false;

    bool changed = u.size() != a.PointCount;
    // Corners are compared in order with those of First. If nothing differs, Second adds no area
    // and the join is refused.
    for (size_t k = 0; !changed && k < u.size(); ++k) changed = !Pt_IsNear(u[k], ra[k]);
    if (!changed) return false;

    if (a.Kind == kSheathingArea) {
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
            TRoplRec& s = m.Ropl[i];
            // Sheathing boards on the faces of either area are considered. Those lying wholly in
            // the joined area or in the absorbed one are marked for the purge at the end.
            if (s.Kind != cKindSheathing || (s.FaceNo != a.FaceNo && s.FaceNo != b.FaceNo)) continue;
            const std::vector<TPoint2D> sp = PanelRing(s);
            auto allInside = [&](const std::vector<TPoint2D>& area, int32_t edges) {
                // The last point repeats the first and is left out. One corner outside is enough
                // to keep the board.
                for (size_t k = 0; k + 1 < sp.size(); ++k)
                    if (Poly_PointInside(sp[k], area.data(), edges) == 0) return false;
                return true;
            };
            std::vector<TPoint2D> closed = u;
            closed.push_back(u.front());
            if (allInside(closed, int32_t(u.size())) || allInside(rb, int32_t(rb.size()) - 1)) s.Mark = 1;
        }
    }
    a.PointCount = static_cast<Byte>(u.size());
    for (size_t k = 0; k < u.size(); ++k) a.Outline.set(k, u[k]);
    // Entry u.size() is the closing corner; PanelRing reads it as the end of the last edge.
    a.Outline.set(u.size(), u.front());

    // Unlike the layout, the edge directions need not agree with the outline.
    const std::vector<TPoint2D> outline = RoplFaceOutline(building, a.Kind, face);
    for (size_t j = 0; j < u.size(); ++j) {
        const TPoint2D p = u[j], q = u[(j + 1) % u.size()];
        Byte kind = cRoplJointEdge;
        for (size_t k = 0; k + 1 < outline.size(); ++k)
            if (Seg_Relation(p, q, outline[k], outline[k + 1], 10, 100, 4)) {
                kind = RoofLineKindAt(building, p, q, eave, 0, 99999);
                break;
            }
        a.EdgeKinds.set(j, kind);
    }
    double sizeA = a.Width, sizeB = a.Depth;
    std::vector<TPoint2D> pts = u;
    pts.push_back(u.front());
    RoofPanelExtent(building, face, a.Orientation, a.Direction, int32_t(u.size()), pts, sizeA, sizeB);
    a.Width = sizeA;
    a.Depth = sizeB;
    m.Ropl[First] = a;
    // Only marked here, because Second's index has to stay valid until the purge at the end.
    m.Ropl[Second].Mark = 1;
    // The frame records of the panel that goes would be left pointing at nothing.
    if (b.PanelNo != a.PanelNo) {
        // The Mark functions return how many records they found, so a table without any is not
        // purged.
        if (MarkPanelFramesOfPanel(building, b.PanelNo) > 0) PurgeMarkedPanelFrames(m);
        if (MarkUrethanePortsOfPanel(building, b.PanelNo) > 0) PurgeMarkedUrethanePorts(m);
        if (MarkScrewNailHolesOfPanel(building, b.PanelNo) > 0) PurgeMarkedScrewNailHoles(m);
        if (MarkLiftingFixturesOfPanel(building, b.PanelNo) > 0) PurgeMarkedLiftingFixtures(m);
    }
    if (CommandKind == kKindRoofPanel)
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
            TRoplRec& s = m.Ropl[i];
            // The layers of both panels go, since their outlines no longer match the joined panel.
            if (IsLayerKind(s.Kind) && (s.PanelNo == a.PanelNo || s.PanelNo == b.PanelNo)) s.Mark = 1;
        }
    // This removes whatever carries mark 1 in the table, including records the caller marked
    // before the call.
    PurgeMarkedRopl(m);
    return true;
}

// Finds the straight strip of the face in which Panel lies, between two bounding lines or face
// corners, and tests whether the neighbours in it fit between these bounds. Axis 0 is a strip
// running along X, any other value one along Y. SideA and SideB may be set even when the result is
// false; Points is set only on success.
bool FindRoplStrip(BuildingModel& building, int Axis, Integer Panel, bool MarkOthers, std::vector<TPoint2D>& Points,
                   TSegment2D& SideA, TSegment2D& SideB) {
    BuildingModel& m = building;
    const TRoplRec p = m.Ropl[Panel];
    const Integer faceIndex = FindRoofFace(building, RoofMemberCategory(p.Kind), p.FaceNo);
    if (faceIndex == 0) return false;
    const TRoofFaceRec face = m.RoofFaces[faceIndex];
    const bool column = Axis != 0;
    // These three let one body of code serve both axes. The point (500, 2000) has across 500 and
    // along 2000 in a column, and across 2000 and along 500 in a row; point() turns the pair back
    // into X and Y.
    auto across = [column](const TPoint2D& q) { return column ? q.X : q.Y; };
    auto along = [column](const TPoint2D& q) { return column ? q.Y : q.X; };
    auto point = [column](double ac, double al) { return column ? TPoint2D{ac, al} : TPoint2D{al, ac}; };

    const std::vector<TPoint2D> panel = PanelRing(p);
    double lo = across(panel[0]), hi = lo;
    // lo and hi are the panel's extent across the strip, which the search for bounds starts from.
    for (const TPoint2D& q : panel) lo = std::min(lo, across(q)), hi = std::max(hi, across(q));
    std::vector<TPoint2D> ring;
    const int32_t n = std::clamp<Integer>(Integer(face.PointCount), 0, 50);
    for (int32_t k = 0; k <= n && n >= 3; ++k) ring.push_back(face.Outline.get(size_t(k)));
    if (ring.size() < 4) return false;
    double alongLo = along(ring[0]), alongHi = alongLo;
    for (const TPoint2D& q : ring) alongLo = std::min(alongLo, along(q)), alongHi = std::max(alongHi, along(q));

    bool cornerLo = false, cornerHi = false;
    double cLo = 0, cHi = 0, dLo = 0, dHi = 0;
    for (size_t k = 0; k + 1 < ring.size(); ++k) {
        const double c = across(ring[k]);
        // Corners up to 100 inside the panel, or anywhere beyond it, are candidates and the
        // nearest wins. For a panel from 1000 to 1910, a corner at 1080 serves the low side and
        // one at 1850 the high side.
        if (c <= lo + 100) {
            if (!cornerLo || std::fabs(c - lo) < dLo) cornerLo = true, cLo = c, dLo = std::fabs(c - lo);
        } else if (c >= hi - 100) {
            if (!cornerHi || std::fabs(c - hi) < dHi) cornerHi = true, cHi = c, dHi = std::fabs(c - hi);
        }
    }
    Integer lineLo = 0, lineHi = 0;
    double lLo = 0, lHi = 0;
    const auto& lines = m.RoofRec40;
    for (int32_t i = 1; i <= lines.Count(); ++i) {
        const TRoofRec40 l = lines[i];
        // Lines of tag 2 are the whole joints and outline edges. If the table holds none for this
        // face, only face corners can bound the strip.
        if (l.Tag != 2 || l.FaceNo != face.FaceNo) continue;
        const TPoint2D a = l.P1, b = l.P2;
        // A bounding line has to run along the strip; one whose ends differ by more than 10 across
        // it is passed over.
        if (std::fabs(across(a) - across(b)) > 10) continue;
        if (across(a) <= lo + 100) {
            if (lineLo == 0 || std::fabs(across(a) - lo) < lLo) lineLo = i, lLo = std::fabs(across(a) - lo);
        } else if (across(b) >= hi - 100) {
            if (lineHi == 0 || std::fabs(across(b) - hi) < lHi) lineHi = i, lHi = std::fabs(across(b) - hi);
        }
    }
    // Each side needs a line or a corner, otherwise the strip is open there.
    if ((lineLo == 0 && !cornerLo) || (lineHi == 0 && !cornerHi)) return false;
    // A bounding line must reach the face boundary at both its ends.
    auto crossesFace = [&](Integer li) {
        const TRoofRec40 l = lines[li];
        for (const TPoint2D end : {TPoint2D(l.P1), TPoint2D(l.P2)}) {
            bool reached = false;
            for (size_t k = 0; !reached && k + 1 < ring.size(); ++k) {
                TPoint2D x;
                // The crossing must lie at the line's own end. A line that stops short of the
                // outline, or runs on past it, does not divide the face.
                reached = Seg_Cross(l.P1, l.P2, ring[k], ring[k + 1], x) != -1 && Pt_IsNear(x, end);
            }
            if (!reached) return false;
        }
        return true;
    };
    if ((lineLo != 0 && !crossesFace(lineLo)) || (lineHi != 0 && !crossesFace(lineHi))) return false;
    // A line takes precedence over a corner, even when the corner is nearer to the panel.
    const double low = lineLo != 0 ? across(TPoint2D(lines[lineLo].P1)) : cLo;
    const double high = lineHi != 0 ? across(TPoint2D(lines[lineHi].P2)) : cHi;
    SideA = {point(low, alongLo), point(low, alongHi)};
    SideB = {point(high, alongLo), point(high, alongHi)};

    const std::vector<TPoint2D> strip = {point(low, alongLo), point(high, alongLo), point(high, alongHi),
                                         point(low, alongHi), point(low, alongLo)};
    std::vector<TPoint2D> part;
    const int32_t rings = Poly_Boolean(strip.data(), 4, ring.data(), int32_t(ring.size()) - 1, 1);
    // A face with a recess can cut the strip into several parts; the one that overlaps the panel
    // is taken.
    for (int32_t k = 1; k <= rings && part.empty(); ++k) {
        std::vector<TPoint2D> r;
        int32_t high2 = 0;
        Poly_GetP(k, r, high2);
        // The overlap test below gets the ring with its closing point, as PanelRing delivers the
        // other one.
        if (r.size() >= 2 && !Pt_IsNear(r.front(), r.back())) r.push_back(r.front());
        if (Poly_OverlapSingle(r.data(), int32_t(r.size()), panel.data(), int32_t(panel.size())) != 0) part = r;
    }
    Poly_FreeWork();
    if (part.empty()) return false;

    // Stays false when the strip holds no other panel of this storey, face and kind, so a panel
    // alone in its strip counts as no strip.
    bool result = false;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        if (i == Panel) continue;
        TRoplRec& q = m.Ropl[i];
        if (q.Floor != p.Floor || q.FaceNo != p.FaceNo || q.Kind != p.Kind) continue;
        const std::vector<TPoint2D> qr = PanelRing(q);
        if (qr.size() < 4 || Poly_OverlapSingle(part.data(), int32_t(part.size()), qr.data(), int32_t(qr.size())) == 0)
            continue;
        // Mark 3 is a temporary note for the loop at the end. Records already marked otherwise are
        // not touched and keep their mark.
        if (q.Mark == 0) q.Mark = 3;
        result = true;
        bool onA = false, onB = false, off = false;
        for (size_t k = 0; k + 1 < qr.size(); ++k) {
            // Only edges running along the strip are compared with its sides; the ends of a board
            // say nothing about its width.
            if (std::fabs(across(qr[k]) - across(qr[k + 1])) > 10) continue;
            const bool a = Seg_Relation(SideA.P1, SideA.P2, qr[k], qr[k + 1], 10, 100, 1);
            const bool b = Seg_Relation(SideB.P1, SideB.P2, qr[k], qr[k + 1], 10, 100, 1);
            onA = onA || a, onB = onB || b, off = off || (!a && !b);
        }
        // A neighbour wider than the strip on one side only still belongs to it.
        if (off && onA == onB) {
            // An edge off both sides is tolerated only if the board touches exactly one side.
            // Touching neither, or both, breaks the strip.
            result = false;
            break;
        }
    }
    if (result) Points = part;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        TRoplRec& q = m.Ropl[i];
        // Clears every temporary 3 on success and failure alike. Returning from the loop above
        // instead would leave them in the table.
        if (q.Mark == 3) q.Mark = result && MarkOthers ? 1 : 0;
    }
    return result;
}

bool RoplFitsFace(BuildingModel& building, int Mode, Integer Panel) {
    std::vector<TPoint2D> part;
    TSegment2D a{}, b{};
    // Called with MarkOthers false, so the marks FindRoplStrip borrows go back to 0 and the table
    // is as before.
    return FindRoplStrip(building, Mode, Panel, false, part, a, b);
}

// Leaves 0 on panels that fit in a column or a row and 2 on those that do not. Panels of other
// kinds or storeys with mark 0 also end with 2.
void MarkRoplFitAfterMove(BuildingModel& building, Byte Kind, Byte Floor) {
    BuildingModel& m = building;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec r = m.Ropl[i];
        if (r.Mark != 0 || r.Kind != Kind || r.Floor != Floor) continue;
        // Axis -1 tries the column and 0 the row; one of them is enough. The mark 1 set here
        // survives later calls, since FindRoplStrip borrows only records with mark 0.
        if (RoplFitsFace(building, -1, i) || RoplFitsFace(building, 0, i)) m.Ropl[i].Mark = 1;
    }
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        TRoplRec& r = m.Ropl[i];
        if (r.Mark == 0)
            r.Mark = 2;
        else if (r.Mark == 1)
            r.Mark = 0;
    }
}

namespace {

// Gives what is left of A outside B, using operation 2. Both inputs must be closed, while the
// rings returned are open.
std::vector<std::vector<TPoint2D>> Difference(const std::vector<TPoint2D>& A, const std::vector<TPoint2D>& B) {
    std::vector<std::vector<TPoint2D>> out;
    const int32_t rings = Poly_Boolean(A.data(), int32_t(A.size()) - 1, B.data(), int32_t(B.size()) - 1, 2);
    for (int32_t k = 1; k <= rings; ++k) {
        std::vector<TPoint2D> r;
        int32_t high = 0;
        Poly_GetP(k, r, high);
        if (r.size() >= 2 && Pt_IsNear(r.front(), r.back())) r.pop_back();
        if (r.size() >= 3) out.push_back(std::move(r));
    }
    Poly_FreeWork();
    return out;
}

// Takes an open ring of at least one and at most kPanelCorners corners, as its callers have
// checked; the closing corner is added here.
void SetOutline(TRoplRec& r, const std::vector<TPoint2D>& ring) {
    r.PointCount = static_cast<Byte>(ring.size());
    for (size_t k = 0; k < ring.size(); ++k) r.Outline.set(k, ring[k]);
    r.Outline.set(ring.size(), ring.front());
}

// A new piece of panel From: all its fields but the identifier, frame and outline.
void AddPiece(BuildingModel& building, const TRoplRec& From, const std::vector<TPoint2D>& Ring, Integer Face,
              Integer Eave) {
    TRoplRec r = From;
    // A layer piece stays with its panel's number. A piece of any other kind becomes a panel of
    // its own and needs a new one.
    if (!IsLayerKind(r.Kind)) r.PanelNo = NewPanelFrameId(building);
    const int32_t i = AddRopl(building, r, Ring, {});
    TRoplRec& n = building.Ropl[i];
    n.Name = From.Name;
    n.Flags = From.Flags;
    // Set before RefreshRoplEdges, which may replace it by 2 for a piece that is too small. Mark 1
    // also lets the second pass of DivideMarkedRoofPanels cut this piece again.
    n.Mark = 1;
    RefreshRoplEdges(building, i, Face, Eave);
}

}  // namespace

// Cuts every panel marked 1 along a vertical and a horizontal line through P. A rectangle with P
// inside ends as four panels. During the work 1 means selected or new and 2 means to be deleted.
Byte DivideMarkedRoofPanels(BuildingModel& building, const TPoint2D& P) {
    BuildingModel& m = building;
    if (m.Ropl.Count() == 0) return 0;
    // The box covers all panels, not only the marked ones. It is the frame for the two cutting
    // lines and the half areas.
    TPoint2D lo = m.Ropl[1].Outline.get(0), hi = lo;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec r = m.Ropl[i];
        for (size_t k = 0; k < std::min<size_t>(r.PointCount, kPanelCorners); ++k) {
            const TPoint2D q = r.Outline.get(k);
            if (q.X < lo.X - 1e-4) lo.X = q.X;
            else if (q.X > hi.X + 1e-4) hi.X = q.X;
            if (q.Y < lo.Y - 1e-4) lo.Y = q.Y;
            else if (q.Y > hi.Y + 1e-4) hi.Y = q.Y;
        }
    }
    auto rect = [](double x1, double y1, double x2, double y2) {
        return std::vector<TPoint2D>{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    };
    Byte result = 0;
    // The vertical cut comes first. Its new pieces carry mark 1, so the horizontal pass cuts them
    // too.
    for (int pass = 0; pass < 2; ++pass) {
        const bool vertical = pass == 0;
        const double c = vertical ? P.X : P.Y, a = vertical ? lo.X : lo.Y, b = vertical ? hi.X : hi.Y;
        // A line on or outside the border of the box cannot divide anything, and that pass is left
        // out.
        if (!(a < c - 1e-4 && c < b - 1e-4)) continue;
        const TPoint2D l1 = vertical ? TPoint2D{P.X, lo.Y} : TPoint2D{lo.X, P.Y};
        const TPoint2D l2 = vertical ? TPoint2D{P.X, hi.Y} : TPoint2D{hi.X, P.Y};
        const std::vector<TPoint2D> cutA = vertical ? rect(P.X, lo.Y, hi.X, hi.Y) : rect(lo.X, P.Y, hi.X, hi.Y);
        const std::vector<TPoint2D> cutB = vertical ? rect(lo.X, lo.Y, P.X, hi.Y) : rect(lo.X, lo.Y, hi.X, P.Y);
        // The count is taken before pieces are appended, so this pass does not cut its own results
        // with the same line.
        const int32_t present = m.Ropl.Count();
        for (int32_t i = 1; i <= present; ++i) {
            TRoplRec r = m.Ropl[i];
            if (r.Mark != 1) continue;
            Integer face = 0, eave = 0;
            PanelFaceAndEave(building, r, face, eave);
            if (face == 0 || eave == 0) continue;
            const std::vector<TPoint2D> outline = PanelRing(r);
            if (outline.size() < 4) continue;
            bool crossed = false;
            for (size_t t = 0; !crossed && t + 1 < outline.size(); ++t) {
                TPoint2D x;
                const int32_t k = Seg_Cross(l1, l2, outline[t], outline[t + 1], x);
                crossed = k == 2 || k == 3;
            }
            if (!crossed) continue;
            // Taking the right or upper half away leaves the left or lower part. For a panel from
            // X 0 to 1820 and P.X 910, keep is 0 to 910 and other is 910 to 1820.
            const auto keep = Difference(outline, cutA);
            if (keep.empty()) continue;
            const auto other = Difference(outline, cutB);
            // A piece the record cannot hold refuses the whole cut of this panel.
            bool fits = true;
            // Both sets are checked before anything is written, so a refused panel stays as it
            // was.
            for (const auto* set : {&keep, &other})
                for (const auto& ring : *set) fits = fits && ring.size() <= kPanelCorners;
            if (!fits) continue;

            if (r.Kind == kSheathingArea)
                for (int32_t j = 1; j <= m.Ropl.Count(); ++j) {
                    TRoplRec& s = m.Ropl[j];
                    // Boards lying wholly inside the divided area are marked for deletion. One
                    // with a mark of its own is left alone, since it may be due for a cut itself.
                    if (s.Mark != 0 || s.FaceNo != r.FaceNo || s.Kind != cKindSheathing) continue;
                    const std::vector<TPoint2D> sp = PanelRing(s);
                    bool inside = sp.size() >= 4;
                    for (size_t k = 0; inside && k + 1 < sp.size(); ++k)
                        inside = Poly_PointInside(sp[k], outline.data(), int32_t(outline.size()) - 1) != 0;
                    if (inside) s.Mark = 2;
                }
            // The first kept ring goes into the old record, whose index and PanelNo therefore
            // remain. The other rings become new records.
            SetOutline(r, keep[0]);
            m.Ropl[i] = r;
            RefreshRoplEdges(building, i, face, eave);
            // Read again, because the refresh has written new size, edge kinds and perhaps mark 2
            // to the table. The pieces below are copied from this state.
            r = m.Ropl[i];
            if (!IsLayerKind(r.Kind)) {
                for (int32_t j = 1; j <= m.Ropl.Count(); ++j) {
                    TRoplRec& s = m.Ropl[j];
                    // The unmarked layers of a divided panel no longer fit its shape and are
                    // marked for deletion.
                    if (j != i && s.Mark == 0 && s.PanelNo == r.PanelNo && IsLayerKind(s.Kind)) s.Mark = 2;
                }
                if (MarkPanelFramesOfPanel(building, r.PanelNo) > 0) PurgeMarkedPanelFrames(m);
                if (MarkUrethanePortsOfPanel(building, r.PanelNo) > 0) PurgeMarkedUrethanePorts(m);
                if (MarkScrewNailHolesOfPanel(building, r.PanelNo) > 0) PurgeMarkedScrewNailHoles(m);
                if (MarkLiftingFixturesOfPanel(building, r.PanelNo) > 0) PurgeMarkedLiftingFixtures(m);
            }
            for (size_t k = 1; k < keep.size(); ++k) AddPiece(building, r, keep[k], face, eave);
            for (const auto& ring : other) AddPiece(building, r, ring, face, eave);
            result = 255;
        }
    }
    if (result == 0) {
        // Nothing was cut, so the selection is dropped and no purge runs.
        ClearRoplMarks(m);
        return 0;
    }
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        TRoplRec& r = m.Ropl[i];
        // The purge acts on mark 1, so the deletions noted as 2 become 1 and the selection marks
        // are cleared. Purging before this step would remove the panels just cut.
        r.Mark = r.Mark == 2 ? 1 : 0;
    }
    PurgeMarkedRopl(m);
    return result;
}

namespace {

// Every ring of a boolean operation of two closed rings, open (last corner
// not repeated). The work store is read completely before anything changes.
std::vector<std::vector<TPoint2D>> BooleanRings(const std::vector<TPoint2D>& A, const std::vector<TPoint2D>& B,
                                                uint8_t Op) {
    std::vector<std::vector<TPoint2D>> out;
    // Both rings must come closed; three corners make four points. Op 1 gives the common part, 2
    // gives A without B and 3 the union.
    if (A.size() < 4 || B.size() < 4) return out;
    const int32_t rings = Poly_Boolean(A.data(), int32_t(A.size()) - 1, B.data(), int32_t(B.size()) - 1, Op);
    for (int32_t k = 1; k <= rings; ++k) {
        std::vector<TPoint2D> r;
        int32_t high = 0;
        Poly_GetP(k, r, high);
        if (r.size() >= 2 && Pt_IsNear(r.front(), r.back())) r.pop_back();
        if (r.size() >= 3) out.push_back(std::move(r));
    }
    Poly_FreeWork();
    return out;
}

// Counter-clockwise, near and straight-run corners dropped; open.
std::vector<TPoint2D> Normalized(std::vector<TPoint2D> Ring) {
    if (Ring.size() < 3) return Ring;
    int32_t n = int32_t(Ring.size());
    // Two spare points are added behind the corners for NormalizeRoofPolygon, which hands back the
    // new corner count in n.
    Ring.resize(Ring.size() + 2, Ring.front());
    NormalizeRoofPolygon(n, Ring);
    // The spare points go again. Fewer than three corners may be left, so callers test the size
    // before they store the ring.
    Ring.resize(size_t(std::max(n, 0)));
    return Ring;
}

std::vector<TPoint2D> Closed(std::vector<TPoint2D> Ring) {
    if (!Ring.empty()) Ring.push_back(Ring.front());
    return Ring;
}

std::vector<TPoint2D> Rect(double x1, double y1, double x2, double y2) {
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
}

void ClearEdgeKinds(TRoplRec& r) {
    // Covers all 20 edges and the entry of the closing corner.
    for (size_t k = 0; k < 21; ++k) r.EdgeKinds.set(k, 0);
}

// Updates the size only. Unlike RefreshRoplEdges it neither classifies edges nor marks small
// panels.
void UpdateExtent(const BuildingModel& building, TRoplRec& r, Integer Face) {
    const std::vector<TPoint2D> pts = PanelRing(r);
    double a = r.Width, b = r.Depth;
    RoofPanelExtent(building, Face, r.Orientation, r.Direction, int32_t(r.PointCount), pts, a, b);
    r.Width = a;
    r.Depth = b;
}

// Removes the frames, urethane ports, screw-nail holes and lifting fixtures stored for this panel
// number.
void PurgeFramesOf(BuildingModel& Building, Word Frame) {
    if (MarkPanelFramesOfPanel(Building, Frame) > 0) PurgeMarkedPanelFrames(Building);
    if (MarkUrethanePortsOfPanel(Building, Frame) > 0) PurgeMarkedUrethanePorts(Building);
    if (MarkScrewNailHolesOfPanel(Building, Frame) > 0) PurgeMarkedScrewNailHoles(Building);
    if (MarkLiftingFixturesOfPanel(Building, Frame) > 0) PurgeMarkedLiftingFixtures(Building);
}

double NameLength(int Sheet, Integer Code) { return SizeRowInner100(Sheet, Code); }

// The board length of a panel along a move, in plan.
double BoardLength(const TRoplRec& r, bool AlongEave, double SlopePlan) {
    // A sheathing board takes its full size from its size codes, because a clipped board's Width
    // and Depth describe only what is left of it.
    const double n = r.Kind == cKindSheathing ? NameLength(1, r.WidthCode) : r.Width;
    const double m = r.Kind == cKindSheathing ? NameLength(2, r.DepthCode) : r.Depth;
    // Orientation 1 swaps the two sizes. With 910 by 1820 and orientation 1, the length along the
    // eave is 1820 and the length up a 4 in 10 slope is 910 * 0.928 = 845 in plan.
    if (AlongEave) return r.Orientation == 1 ? m : n;
    return (r.Orientation == 1 ? n : m) * SlopePlan;
}

struct TBox {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The board's joint edges across a move along X (else Y): the nearest and
// the farthest one, where found.
struct TStripJointEdges {
    bool NearFound = false, FarFound = false;
    double Near = 0, Far = 0;
};
TStripJointEdges StripJointEdges(const TRoplRec& r, bool AlongX) {
    // Directions in tenths of a degree on a counter-clockwise outline: the left edge runs down
    // (2700) and the right one up (900), the lower edge runs right (0) and the upper one left
    // (1800).
    const int32_t across1 = AlongX ? 2700 : 0, across2 = AlongX ? 900 : 1800;
    TStripJointEdges j;
    const size_t cnt = std::min<size_t>(r.PointCount, kPanelCorners);
    for (size_t e = 0; e < cnt; ++e) {
        if (r.EdgeKinds.get(e) != cRoplJointEdge) continue;
        const TPoint2D a = r.Outline.get(e), b = r.Outline.get(e + 1);
        // The second modulo brings negative angles into 0..3599; -900 becomes 2700.
        const int32_t dir = ((RadToDeg10(Pt_Angle(a.X, a.Y, b.X, b.Y)) % 3600) + 3600) % 3600;
        const double c = AlongX ? a.X : a.Y;
        // Among several matching edges the outermost ones win, the smallest coordinate for near
        // and the largest for far.
        if (dir == across1 && (!j.NearFound || c < j.Near)) j.NearFound = true, j.Near = c;
        if (dir == across2 && (!j.FarFound || c > j.Far)) j.FarFound = true, j.Far = c;
    }
    return j;
}

}  // namespace

// Rehearses the strip selection of MoveRoofPanels to check the board sizes before the move. It
// borrows the marks for this and restores them, so the table is unchanged afterwards.
std::string MovedRoofBoardsSizeProblem(BuildingModel& building, int Direction, Integer Panel,
                                       const std::string& Cannot) {
    BuildingModel& m = building;
    if (Panel < 1 || Panel > m.Ropl.Count()) return {};
    const TRoplRec ref = m.Ropl[Panel];
    Integer face = 0, eave = 0;
    PanelFaceAndEave(building, ref, face, eave);
    if (face == 0 || eave == 0) return {};
    // The picked board's length steps the fill.
    if (ref.Kind == cKindSheathing)
        if (std::string p = SectionSizeProblem(ref.WidthCode, ref.DepthCode, "野地合板", Cannot); !p.empty()) return p;
    const bool alongX = Direction == -1 || Direction == 2;
    // The strip's boards as the move marks them; every mark back as it was.
    std::vector<Byte> marks;
    // Saved before FindRoplStrip writes to them; entry i - 1 belongs to record i.
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) marks.push_back(m.Ropl[i].Mark);
    // FindRoplStrip passes over Panel itself, so the picked board is marked by hand.
    m.Ropl[Panel].Mark = 1;
    std::vector<TPoint2D> part;
    TSegment2D sideA{}, sideB{};
    const bool strip = FindRoplStrip(building, alongX ? 0 : -1, Panel, true, part, sideA, sideB);
    std::vector<Integer> moved;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        if (m.Ropl[i].Mark == 1) moved.push_back(i);
        // Collecting and restoring share one loop, which runs before the result is looked at, so
        // the marks are back even when there is no strip.
        m.Ropl[i].Mark = marks[size_t(i - 1)];
    }
    if (!strip) return {};
    for (const Integer i : moved) {
        const TRoplRec r = m.Ropl[i];
        // A sheathing board steps by its size rows (BoardLength).
        if (i == Panel || r.Kind != cKindSheathing) continue;
        const TStripJointEdges j = StripJointEdges(r, alongX);
        // A board without a joint edge across the move is left out by the move as well, so its
        // size does not matter.
        if (!j.NearFound && !j.FarFound) continue;
        const std::string whose = "野地合板[" + std::to_string(i) + "]";
        if (std::string p = SectionSizeProblem(r.WidthCode, r.DepthCode, whose, Cannot); !p.empty()) return p;
    }
    return {};
}

// Shifts the strip of boards around Panel and refills the space behind it. Mark 1 means moved or
// new and still to be clipped, 2 means clipped and kept. The function does not purge: what carries
// mark 1 at the end is left for the caller.
Byte MoveRoofPanels(BuildingModel& building, int Direction, Integer Panel, double Distance) {
    BuildingModel& m = building;
    if (Panel < 1 || Panel > m.Ropl.Count()) return 0;
    const TRoplRec ref = m.Ropl[Panel];
    Integer face = 0, eave = 0;
    PanelFaceAndEave(building, ref, face, eave);
    if (face == 0 || eave == 0) return 0;
    const bool alongX = Direction == -1 || Direction == 2;
    // Direction -1 moves towards +X, 1 towards +Y, 2 towards -X, and any other value towards -Y.
    const double angle = Direction == -1  ? 0
                         : Direction == 1 ? std::numbers::pi / 2
                         : Direction == 2 ? std::numbers::pi
                                          : 3 * std::numbers::pi / 2;
    const TKetaRec k = m.Keta[eave];
    const double n = k.SlopeNum, d = k.SlopeDen;
    const double slopePlan = n * n + d * d > 0 ? d / std::sqrt(n * n + d * d) : 1;
    // An eave line whose ends have nearly the same X runs along Y. A move along the eave is then
    // one along Y, and a move along X climbs or descends the slope.
    const bool eaveAlongY = Val_Within10(TPoint2D(k.P1).X, TPoint2D(k.P2).X);
    const bool alongEave = eaveAlongY ? !alongX : alongX;
    // A length taken on the slope shrinks in plan.
    const double dist = alongEave ? Distance : Distance * slopePlan;
    const double refLength = BoardLength(ref, alongEave, slopePlan);
    // Without a board length the fill below would never end.
    if (!(refLength > 0)) return 0;

    // FindRoplStrip adds mark 1 to the unmarked boards of the strip. Boards marked 1 before the
    // call are moved with them.
    m.Ropl[Panel].Mark = 1;
    std::vector<TPoint2D> part;
    TSegment2D sideA{}, sideB{};
    if (!FindRoplStrip(building, alongX ? 0 : -1, Panel, true, part, sideA, sideB)) return 0;
    const double stripLo = alongX ? sideA.P1.Y : sideA.P1.X, stripHi = alongX ? sideB.P1.Y : sideB.P1.X;
    const std::vector<TPoint2D> faceRing = RoplFaceOutline(building, ref.Kind, face);
    if (faceRing.size() < 4) return 0;
    double lo = alongX ? faceRing[0].X : faceRing[0].Y, hi = lo;
    for (const TPoint2D& q : faceRing) {
        const double c = alongX ? q.X : q.Y;
        if (c < lo) lo = c;
        if (c > hi) hi = c;
    }

    // Phase 1: each picked board restored to a full board and moved.
    bool any = false;
    TBox group{};
    Integer holder[4] = {0, 0, 0, 0};  // x1, y1, x2, y2
    std::vector<std::pair<Integer, TBox>> before;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        TRoplRec r = m.Ropl[i];
        if (r.Mark != 1) continue;
        const TStripJointEdges joints = StripJointEdges(r, alongX);
        const bool nearFound = joints.NearFound, farFound = joints.FarFound;
        double nearC = joints.Near, farC = joints.Far;
        // A board without any joint edge across the move has no side to be rebuilt from, so it
        // stays in place.
        if (!nearFound && !farFound) {
            m.Ropl[i].Mark = 0;
            continue;
        }
        const double len = BoardLength(r, alongEave, slopePlan);
        if (!(len > 0)) {
            m.Ropl[i].Mark = 0;
            continue;
        }
        // A side lost to the face boundary is rebuilt from the other one. With the far joint at
        // 1820 and a board length of 910, the near side is put at 910.
        if (!nearFound) nearC = farC - len;
        if (!farFound) farC = nearC + len;
        TBox b = alongX ? TBox{nearC, stripLo, farC, stripHi} : TBox{stripLo, nearC, stripHi, farC};
        if (!any) {
            group = b;
            for (Integer& h : holder) h = i;
        } else {
            // holder remembers which record reaches furthest on each side; phase 2 picks the
            // leading board from it.
            if (b.X1 < group.X1) group.X1 = b.X1, holder[0] = i;
            if (b.Y1 < group.Y1) group.Y1 = b.Y1, holder[1] = i;
            if (b.X2 > group.X2) group.X2 = b.X2, holder[2] = i;
            if (b.Y2 > group.Y2) group.Y2 = b.Y2, holder[3] = i;
        }
        any = true;
        // The box before the shift is kept, since phase 2 starts from it and not from the moved
        // outline.
        before.push_back({i, b});
        std::vector<TPoint2D> ring = {{b.X1, b.Y1}, {b.X2, b.Y1}, {b.X2, b.Y2}, {b.X1, b.Y2}};
        // Each corner is shifted by the plan distance; the clipping to the face comes later, in
        // phase 4.
        for (TPoint2D& q : ring) q = Pt_Polar(q, angle, dist);
        SetOutline(r, ring);
        m.Ropl[i] = r;
    }
    if (!any) return 0;

    // Phase 2: a leading layer or other board shorter than a full one grows
    // to full length on its leading side, else it stays behind.
    const Integer lead = Direction == -1 ? holder[2] : Direction == 1 ? holder[3] : Direction == 2 ? holder[0] : holder[1];
    {
        TRoplRec r = m.Ropl[lead];
        if (r.Kind != cKindSheathing && r.Kind != kKindRoofPanel) {
            TBox b{};
            for (const auto& [i, box] : before)
                if (i == lead) b = box;
            const double len = BoardLength(r, alongEave, slopePlan);
            const double extent = alongX ? b.X2 - b.X1 : b.Y2 - b.Y1;
            if (len > extent + 1e-4) {
                // The side facing the move is pushed out and the group box grows with it, because
                // phase 3 measures the gap from that box. A board from 0 to 600 with length 910
                // then reaches 910.
                if (Direction == -1) b.X2 = b.X1 + len, group.X2 = std::max(group.X2, b.X2);
                else if (Direction == 1) b.Y2 = b.Y1 + len, group.Y2 = std::max(group.Y2, b.Y2);
                else if (Direction == 2) b.X1 = b.X2 - len, group.X1 = std::min(group.X1, b.X1);
                else b.Y1 = b.Y2 - len, group.Y1 = std::min(group.Y1, b.Y1);
                std::vector<TPoint2D> ring = {{b.X1, b.Y1}, {b.X2, b.Y1}, {b.X2, b.Y2}, {b.X1, b.Y2}};
                for (TPoint2D& q : ring) q = Pt_Polar(q, angle, dist);
                SetOutline(r, ring);
            } else {
                SetOutline(r, {{b.X1, b.Y1}, {b.X2, b.Y1}, {b.X2, b.Y2}, {b.X1, b.Y2}});
            }
            m.Ropl[lead] = r;
        }
    }

    // Phase 3: the strip the group leaves behind is filled with new boards.
    {
        // The group box at its new place. g1 and g2 are its ends along the move, c1 and c2 the
        // sides of the strip.
        const TPoint2D g1p = Pt_Polar({group.X1, group.Y1}, angle, dist);
        const TPoint2D g2p = Pt_Polar({group.X2, group.Y2}, angle, dist);
        const double g1 = alongX ? g1p.X : g1p.Y, g2 = alongX ? g2p.X : g2p.Y;
        const double c1 = alongX ? g1p.Y : g1p.X, c2 = alongX ? g2p.Y : g2p.X;
        bool fill = true;
        double gapLo = 0, gapHi = 0, s = 0;
        // Moving away from the low end opens a gap from lo to g1, moving away from the high end
        // one from g2 to hi. A group lying clear of both ends, or covering both, is not filled.
        if (g1 >= lo && g2 >= hi && !(g1 == lo && g2 == hi)) gapLo = lo, gapHi = g1, s = g1 - refLength;
        else if (g1 <= lo && g2 <= hi) gapLo = g2, gapHi = hi, s = g2;
        else fill = false;
        if (fill) {
            // Steps back from the group so that the new boards line up with it. With lo 0, g1 2000
            // and length 910, s goes 1090, 180, -730, and boards start at -730, 180 and 1090; the
            // first is clipped in phase 4.
            for (int guard = 0; s > gapLo + 1e-4 && guard < 10000; ++guard) s -= refLength;
            for (int guard = 0; s < gapHi - 1e-4 && guard < 10000; s += refLength, ++guard) {
                if (s + refLength <= gapLo + 1e-4) continue;
                TRoplRec r = ref;
                // A new number keeps the added board apart from the frame and layer records of the
                // picked one.
                r.PanelNo = NewPanelFrameId(building);
                r.Mark = 1;
                const std::vector<TPoint2D> ring =
                    alongX ? std::vector<TPoint2D>{{s, c1}, {s + refLength, c1}, {s + refLength, c2}, {s, c2}}
                           : std::vector<TPoint2D>{{c1, s}, {c2, s}, {c2, s + refLength}, {c1, s + refLength}};
                const int32_t at = AddRopl(building, r, ring, {});
                // Fetched after AddRopl, as the table has just grown. The mark makes phase 4 clip
                // the new board like the moved ones.
                TRoplRec& added = m.Ropl[at];
                added.Name = ref.Name;
                added.Flags = ref.Flags;
                added.Mark = 1;
            }
        }
    }

    // Phase 4: everything moved or made is clipped to the face.
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        TRoplRec r = m.Ropl[i];
        if (r.Mark != 1) continue;
        const auto rings = BooleanRings(PanelRing(r), faceRing, 1);
        // A board wholly off the face, or split by it, keeps mark 1 and is not among the kept
        // ones.
        if (rings.size() != 1) continue;
        const std::vector<TPoint2D> ring = Normalized(rings[0]);
        // A ring the record cannot hold is dropped with the panel, never written in part.
        if (ring.size() < 3 || ring.size() > kPanelCorners) continue;
        r.Mark = 2;
        SetOutline(r, ring);
        // The ring may have fewer corners than before, and phase 5 writes only the entries in use,
        // so old kinds would remain behind them.
        ClearEdgeKinds(r);
        UpdateExtent(building, r, face);
        m.Ropl[i] = r;
        // The frame records describe the former position, so they go with the first successful
        // clip of a board that has an area.
        if (r.Width > 0 && r.Depth > 0 && !IsLayerKind(r.Kind)) PurgeFramesOf(building, r.PanelNo);
    }

    // Phase 5: the layers of moved roof panels go; the kept panels take their edge kinds.
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec r = m.Ropl[i];
        if ((r.Mark != 1 && r.Mark != 2) || r.Kind != kKindRoofPanel) continue;
        for (int32_t j = 1; j <= m.Ropl.Count(); ++j) {
            TRoplRec& s = m.Ropl[j];
            // Done before the next loop turns 2 into 0, so a layer that was moved itself is marked
            // for removal too.
            if (IsLayerKind(s.Kind) && s.PanelNo == r.PanelNo) s.Mark = 1;
        }
    }
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        TRoplRec r = m.Ropl[i];
        if (r.Mark != 2) continue;
        r.Mark = 0;
        ClassifyEdges(building, r, face, eave);
        m.Ropl[i] = r;
    }
    return 255;
}

// Moves one edge of a panel and adds or removes the strip it sweeps. The table is written once, at
// the end, so a result of 0 leaves the panel as it was.
Byte OffsetRoofPanelEdge(BuildingModel& building, Integer Panel, int Turns, bool PlanDistance,
                         const TPoint2D& TestPoint, const TSegment2D& Edge, double Distance) {
    BuildingModel& m = building;
    if (Distance == 0 || Panel < 1 || Panel > m.Ropl.Count()) return 0;
    TRoplRec r = m.Ropl[Panel];
    Integer face = 0, eave = 0;
    PanelFaceAndEave(building, r, face, eave);
    if (face == 0 || eave == 0) return 0;
    const TPoint2D p1 = Edge.P1, p2 = Edge.P2;
    // The move is the edge direction turned by quarter circles: an edge running along 0 degrees
    // with Turns 1 moves towards 90 degrees.
    const double dir = NormAngle(Pt_Angle(p1.X, p1.Y, p2.X, p2.Y) + Turns * std::numbers::pi / 2);
    auto moved = [&](const TPoint2D& p) {
        if (PlanDistance) return Pt_Polar(p, dir, Distance);
        TPoint2D dev, back;
        // Without PlanDistance the distance is applied to the point as offset by
        // RoofFaceEaveOffset and the result is brought back to plan, so the plan shift can differ
        // from Distance.
        RoofFaceEaveOffset(m, face, eave, p, 0, dev);
        RoofFaceEaveOffsetBack(building, face, eave, Pt_Polar(dev, dir, Distance), back);
        return back;
    };
    TPoint2D q1 = moved(p1), q2 = moved(p2);
    const std::vector<TPoint2D> ring = PanelRing(r);
    const size_t n = std::min<size_t>(r.PointCount, kPanelCorners);
    if (n < 3 || ring.size() < n + 1) return 0;
    if (r.Kind == kSheathingArea)
        for (size_t i = 0; i < n; ++i) {
            if (!Pt_IsNear(ring[i], p1) || !Pt_IsNear(ring[(i + 1) % n], p2)) continue;
            // The area keeps the directions of the edges beside the moved one.
            TPoint2D x;
            // Both intersections need the line as first moved. Using q1 after it has been replaced
            // would tilt the line for q2.
            const TPoint2D q1Old = q1, q2Old = q2;
            // If the lines give no crossing, the corner stays where the plain shift put it.
            if (Seg_Cross(q2Old, q1Old, ring[(i + n - 1) % n], ring[i], x) != -1) q1 = x;
            if (Seg_Cross(q2Old, q1Old, ring[(i + 1) % n], ring[(i + 2) % n], x) != -1) q2 = x;
            break;
        }
    std::vector<TPoint2D> strip = {p1, p2, q2, q1, p1};
    // The strip can lie on either side of the edge, so its sense of rotation varies and is brought
    // into line here.
    if (Poly_Orientation(strip.data(), 4) == -1) std::reverse(strip.begin(), strip.end());
    const bool inside = Poly_PointInside(TestPoint, ring.data(), int32_t(n)) != 0;
    // With the test point inside the panel the strip is cut away, otherwise it is added.
    const auto rings = BooleanRings(ring, strip, inside ? 2 : 3);
    if (rings.empty()) return 0;
    // Only the first ring is stored; if the cut leaves several, the others are not kept.
    const std::vector<TPoint2D> out = Normalized(rings[0]);
    // A ring the record cannot hold is refused, never written in part.
    if (out.size() < 3 || out.size() > kPanelCorners) return 0;
    SetOutline(r, out);
    if (r.Kind == kSheathingArea) {
        for (size_t j = 0; j < out.size(); ++j) {
            std::vector<TPoint2D> wall;
            bool found = false;
            // wall and found are filled by the call but not needed here; only the returned kind is
            // used.
            r.EdgeKinds.set(j,
                            ClassifyRoofLineWithWalls(building, out[j], out[(j + 1) % out.size()], eave, wall, found));
        }
    }
    UpdateExtent(building, r, face);
    m.Ropl[Panel] = r;
    return 255;
}

// Moves each flagged edit line together with the two panels that share it: the panel behind grows
// over the swept strip and the one ahead loses it. Lines are handled one after another, each
// seeing the result of the one before. A line that cannot be moved is skipped, and the result is
// 255 as soon as one has worked.
Byte MoveRoofPanelJoints(BuildingModel& building, Byte Kind, bool AlongX, Byte Floor, double Distance, bool Backwards) {
    BuildingModel& m = building;
    const double angle = (AlongX ? 0 : std::numbers::pi / 2) + (Backwards ? std::numbers::pi : 0);
    Byte result = 0;
    for (int32_t li = 1; li <= m.RoofRec40.Count(); ++li) {
        const TRoofRec40 line = m.RoofRec40[li];
        // Only lines with Flags 1 are moved.
        if (line.Flags != 1) continue;
        const Integer face = FindRoofFace(building, RoofMemberCategory(Kind), line.FaceNo);
        const Integer eave = face > 0 ? FindKeta(building, m.RoofFaces[face].KetaID) : 0;
        if (face == 0 || eave == 0) continue;
        const TPoint2D l1 = line.P1, l2 = line.P2;

        Integer a = 0, b = 0;
        size_t ea = 0;
        for (int32_t i = 1; i <= m.Ropl.Count() && b == 0; ++i) {
            const TRoplRec r = m.Ropl[i];
            if (r.Floor != Floor || r.FaceNo != line.FaceNo || r.Kind != Kind) continue;
            const size_t cnt = std::min<size_t>(r.PointCount, kPanelCorners);
            for (size_t e = 0; e < cnt; ++e) {
                // Takes the first two panels with an edge on the line and notes which edge of the
                // first it is. One edge for each panel is enough, hence the break.
                if (!Seg_Relation(r.Outline.get(e), r.Outline.get(e + 1), l1, l2, 10, 1, 1)) continue;
                if (a == 0) a = i, ea = e;
                else b = i;
                break;
            }
        }
        // A line with a panel on one side only is not a joint, so there is nothing to exchange.
        if (b == 0) continue;
        // A probe 10 ahead of the middle of the line. If it falls in the first panel, that one
        // lies ahead and the two change roles.
        const TPoint2D mid = Pt_Polar({(l1.X + l2.X) / 2, (l1.Y + l2.Y) / 2}, angle, 10);
        {
            const std::vector<TPoint2D> ra = PanelRing(m.Ropl[a]);
            if (Poly_PointInside(mid, ra.data(), int32_t(ra.size()) - 1) != 0) {
                std::swap(a, b);
                const TRoplRec r = m.Ropl[a];
                const size_t cnt = std::min<size_t>(r.PointCount, kPanelCorners);
                for (size_t e = 0; e < cnt; ++e)
                    if (Seg_Relation(r.Outline.get(e), r.Outline.get(e + 1), l1, l2, 10, 1, 1)) {
                        // The edge number belonged to the other panel and has to be found again
                        // after the swap.
                        ea = e;
                        break;
                    }
            }
        }
        // From here A grows behind the joint and B ahead of it shrinks.
        TRoplRec A = m.Ropl[a], B = m.Ropl[b];
        const std::vector<TPoint2D> ra = PanelRing(A), rb = PanelRing(B);
        const auto u = BooleanRings(ra, rb, 3);
        // The two panels must form a single area, since the strip is clipped to it below.
        if (u.size() != 1) continue;
        TBox ub{u[0][0].X, u[0][0].Y, u[0][0].X, u[0][0].Y};
        for (const TPoint2D& q : u[0])
            ub = {std::min(ub.X1, q.X), std::min(ub.Y1, q.Y), std::max(ub.X2, q.X), std::max(ub.Y2, q.Y)};
        const TPoint2D n1 = Pt_Polar(l1, angle, Distance), n2 = Pt_Polar(l2, angle, Distance);

        // An end at a corner of A whose other edge is oblique reaches out to
        // the union's box, so the moved joint meets that edge.
        const size_t na = std::min<size_t>(A.PointCount, kPanelCorners);
        auto oblique = [&](size_t from, size_t to) {
            // Oblique means that neither X nor Y of the two corners agree within 10.
            const TPoint2D c1 = ra[from % na], c2 = ra[to % na];
            return !Val_Within10(c1.X, c2.X) && !Val_Within10(c1.Y, c2.Y);
        };
        const TPoint2D start = ra[ea], end = ra[(ea + 1) % na];
        // These are the edges of A just before and just after the joint edge.
        const bool startOblique = oblique(ea + na - 1, ea), endOblique = oblique(ea + 1, ea + 2);
        bool flag1 = false, flag2 = false;
        int matched = 0;
        // The line may run with or against the joint edge. matched prevents both its ends from
        // being assigned to the same corner.
        if (Pt_IsNear(l1, start)) matched = 1, flag1 = startOblique;
        else if (Pt_IsNear(l1, end)) matched = 2, flag1 = endOblique;
        if (matched != 1 && Pt_IsNear(l2, start)) flag2 = startOblique;
        else if (matched != 2 && Pt_IsNear(l2, end)) flag2 = endOblique;

        const double o = AlongX ? l1.X : l1.Y, nw = AlongX ? n1.X : n1.Y;
        double c1 = AlongX ? l1.Y : l1.X, c2 = AlongX ? l2.Y : l2.X;
        bool f1 = flag1, f2 = flag2;
        // The flags are swapped with the coordinates, so that f1 still belongs to the lower end.
        if (c1 > c2) std::swap(c1, c2), std::swap(f1, f2);
        if (f1) c1 = AlongX ? ub.Y1 : ub.X1;
        if (f2) c2 = AlongX ? ub.Y2 : ub.X2;
        // The swept rectangle, whichever way the joint goes. A joint at X 1000 with Y 0 to 910,
        // moved by 200, gives X 1000 to 1200; backwards it gives 800 to 1000.
        const double m1 = std::min(o, nw), m2 = std::max(o, nw);
        const std::vector<TPoint2D> cut = AlongX ? Rect(m1, c1, m2, c2) : Rect(c1, m1, c2, m2);
        // Clipped to the two panels, so the strip takes nothing from others. If it falls into
        // several parts, the line is skipped.
        const auto p = BooleanRings(cut, Closed(u[0]), 1);
        if (p.size() != 1) continue;
        const auto grown = BooleanRings(ra, Closed(p[0]), 3);
        if (grown.size() != 1) continue;
        const auto rest = BooleanRings(rb, Closed(p[0]), 2);
        if (rest.empty()) {
            // The strip swallowed the panel ahead, so the two are joined instead. The join purges
            // records, which is why a and b are not used any more after it.
            if (JoinRopl(building, a, b, Kind)) result = 255;
            continue;
        }
        // Every ring is checked before any panel changes.
        std::vector<std::vector<TPoint2D>> outs = {Normalized(grown[0])};
        // Entry 0 is the grown panel, entry 1 what is left of the one ahead, and further entries
        // are its separate remainders.
        for (const auto& r : rest) outs.push_back(Normalized(r));
        bool fits = true;
        for (const auto& r : outs) fits = fits && r.size() <= kPanelCorners;
        if (!fits) continue;

        std::vector<Word> frames;
        auto apply = [&](Integer index, TRoplRec& r, const std::vector<TPoint2D>& ring) {
            if (ring.size() >= 3) {
                SetOutline(r, ring);
                UpdateExtent(building, r, face);
                ClassifyEdges(building, r, face, eave);
            }
            // The number is noted for the layer removal below, and the records tied to the former
            // shape go at once.
            if (!IsLayerKind(r.Kind)) {
                frames.push_back(r.PanelNo);
                PurgeFramesOf(building, r.PanelNo);
            }
            // A panel without area or with a ring of fewer than three corners is marked for the
            // purge at the end of this round.
            if (!(r.Width > 0 && r.Depth > 0) || ring.size() < 3) r.Mark = 1;
            m.Ropl[index] = r;
        };
        apply(a, A, outs[0]);
        apply(b, B, outs[1]);
        for (size_t k = 2; k < outs.size(); ++k) {
            if (outs[k].size() < 3) continue;
            TRoplRec piece = A;
            piece.PointCount = static_cast<Byte>(outs[k].size());
            SetOutline(piece, outs[k]);
            UpdateExtent(building, piece, face);
            // A remainder without area is dropped before a record or a panel number is spent on
            // it.
            if (!(piece.Width > 0 && piece.Depth > 0)) continue;
            piece.PanelNo = NewPanelFrameId(building);
            piece.Mark = 0;
            const int32_t at = AddRopl(building, piece, outs[k], {});
            // Name, flags and size are put on the record after AddRopl has made it, and its edges
            // are classified last, on the stored outline.
            TRoplRec added = m.Ropl[at];
            added.Name = A.Name;
            added.Flags = A.Flags;
            added.Width = piece.Width;
            added.Depth = piece.Depth;
            ClassifyEdges(building, added, face, eave);
            m.Ropl[at] = added;
        }
        // The line follows its joint, so a further move starts from the new position.
        TRoofRec40 moved = m.RoofRec40[li];
        moved.P1 = n1;
        moved.P2 = n2;
        m.RoofRec40[li] = moved;
        result = 255;

        if (Kind == kKindRoofPanel)
            for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
                TRoplRec& s = m.Ropl[i];
                if (IsLayerKind(s.Kind) && std::find(frames.begin(), frames.end(), s.PanelNo) != frames.end())
                    s.Mark = 1;
            }
        // A panel the move left without area goes whatever its kind.
        PurgeMarkedRopl(m);
    }
    return result;
}
