/*
 * Works out the plan outline a floor panel keeps after other building elements are cut out of it.
 * FloorPanelShape starts from the panel's rectangle, adds a reversed ring for each element of the
 * chosen kinds that meets it in height and plan, and lets a single merge do the cutting. Heights
 * are absolute, the level height plus the record's own offset, so elements recorded on different
 * storeys can be compared. The building is only read and nothing is kept between calls.
 */
#include "model/outlines/floor_panel_shape.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"

namespace {

constexpr Double kEps = 1e-4;

using TRing = std::vector<TPoint2D>;

// Clearly overlapping height ranges: touching ones do not cut each other.
bool RangesOverlap(Double b1, Double t1, Double b2, Double t2) {
    // A panel from 3000 to 3024 and a column ending at 3000 compare 3000 with 3000, which is not
    // less, so the column is left out.
    return LessEps(b1, t2, kEps) && LessEps(b2, t1, kEps);
}

TRing Ring5(const std::array<TPoint2D, 5>& q) { return TRing(q.begin(), q.end()); }

TRing RectRing(TPoint2D a, TPoint2D b) {
    std::array<TPoint2D, 5> q{};
    RectOutline(a, b, q, false);
    return Ring5(q);
}

TRing FootprintRing(TPoint2D centre, Double w, Double d, Double angle) {
    std::array<TPoint2D, 5> q{};
    PointMemberOutline(centre, q, w, d, angle);
    return Ring5(q);
}

bool Overlap(const TRing& a, const TRing& b) {
    return Poly_Overlap(a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size())) != 0;
}

// Added point order reversed, so the merge cuts it out of the base face.
void AddCutFace(TList_Face3D& faces, const TRing& ring) {
    TList_Point3D f;
    for (auto it = ring.rbegin(); it != ring.rend(); ++it) f.AddPoint(it->X, it->Y, 0, 0);
    faces.AddPoints(f, 0);
}

// The stored polygon of a shaped opening (point count + 1 points, at most the
// record's 11), closed; else its corner-and-size rectangle.
TRing OpeningRing(const TFloorOpeningRec& o) {
    if (o.ShapeFlag == 0) return RectRing(o.Corner, {o.Corner.X + o.SizeX, o.Corner.Y + o.SizeY});
    // A count of 4 reads points 0 to 4. A negative count still reads point 0, and one above 10
    // stops at the last stored point.
    const int32_t last = std::clamp<int32_t>(o.PointCount, 0, static_cast<int32_t>(o.Outline.size()) - 1);
    TRing ring;
    for (int32_t k = 0; k <= last; ++k) ring.push_back(o.Outline[static_cast<size_t>(k)]);
    // The tolerance keeps a ring that is closed but for rounding from gaining a tiny extra edge.
    if (!ring.empty() && !Point2DSameEps(ring.front(), ring.back(), kEps)) ring.push_back(ring.front());
    return ring;
}

}  // namespace

Double FloorPanelBottom(const BuildingModel& Building, Integer Panel) {
    const TFlplRec p = Building.Floors[Panel];
    return Building.LevelHeight(p.Floor) + p.Z;
}

bool FloorPanelShape(const BuildingModel& Building, const TElementKindSet& Kinds, Integer Panel, Integer Preceding,
                     TList_Point3D* Out) {
    if (Out == nullptr) return false;
    const TFlplRec p = Building.Floors[Panel];
    const Double bottom = Building.LevelHeight(p.Floor) + p.Z, top = bottom + p.Thickness;
    const TRing base = RectRing(p.Layout1, p.Layout2);
    TList_Face3D faces;
    {
        TList_Point3D f;
        for (const TPoint2D& q : base) f.AddPoint(q.X, q.Y, 0, 0);
        faces.AddPoints(f, 0);
    }
    if (Kinds.Contains(kKindFloorOpening)) {
        for (int32_t i = 1; i <= Building.FloorOpenings.Count(); ++i) {
            const TFloorOpeningRec& o = Building.FloorOpenings[i];
            const Double h = Building.LevelHeight(o.Floor) + o.Z;
            // An opening has one height, not a range, and both limits are inclusive: for a panel
            // from 2976 to 3000 an opening at 3000 still cuts. RangesOverlap would reject that
            // case.
            if (!LessEqEps(bottom, h, kEps) || !LessEqEps(h, top, kEps) || o.FloorNo != p.FloorNo) continue;
            const TRing ring = OpeningRing(o);
            if (Overlap(ring, base)) AddCutFace(faces, ring);
        }
    }
    if (Kinds.Contains(kKindFloor)) {
        // A Preceding of 0 cuts no panels, and one beyond the table stops at its last record.
        const int32_t n = std::min<int32_t>(Preceding, Building.Floors.Count());
        for (int32_t j = 1; j <= n; ++j) {
            // The panel's own rectangle would otherwise cut the whole base away.
            if (j == Panel) continue;
            const TFlplRec q = Building.Floors[j];
            const Double qb = Building.LevelHeight(q.Floor) + q.Z, qt = qb + q.Thickness;
            if (!RangesOverlap(bottom, top, qb, qt) || q.FloorNo != p.FloorNo) continue;
            const TPoint2D q1 = q.Layout1, q2 = q.Layout2, p1 = p.Layout1, p2 = p.Layout2;
            if (!Seg_Overlap(q1, q2, p1, p2)) continue;
            AddCutFace(faces, RectRing(q.Layout1, q.Layout2));
        }
    }
    // Columns and struts carry no FloorNo test, unlike openings and panels; height and footprint
    // alone decide, so one column can cut panels on several storeys.
    if (Kinds.Contains(kKindColumn)) {
        for (int32_t i = 1; i <= Building.Columns.Count(); ++i) {
            const TColmRec& c = Building.Columns[i];
            const Double cb = Building.LevelHeight(c.FloorLo) + c.Z1, ct = Building.LevelHeight(c.FloorHi) + c.Z2;
            if (!RangesOverlap(bottom, top, cb, ct)) continue;
            const TRing ring = FootprintRing(c.Pos, c.Width, c.Depth, c.Angle);
            if (Overlap(ring, base)) AddCutFace(faces, ring);
        }
    }
    if (Kinds.Contains(kKindTuka)) {
        for (int32_t i = 1; i <= Building.Tuka.Count(); ++i) {
            const TTukaRec& s = Building.Tuka[i];
            const Double sb = Building.LevelHeight(s.Floor1) + s.Z1, st = Building.LevelHeight(s.Floor2) + s.Z2;
            if (!RangesOverlap(bottom, top, sb, st)) continue;
            const TRing ring = FootprintRing(s.Pos, s.Width, s.Depth, s.Angle);
            if (Overlap(ring, base)) AddCutFace(faces, ring);
        }
    }
    faces.Combine(false);
    // Clockwise rings go before the count below, so they neither become the answer nor make it
    // look like several pieces. Running backwards keeps the indexes still to come valid after a
    // deletion.
    for (int32_t i = faces.Count() - 1; i >= 0; --i)
        if (PolygonTurnSign(faces.Face(i).Items(), faces.Face(i).Count() - 1) == -1) faces.Delete(i);
    Out->Clear();
    // Two or more pieces, or none at all, cannot be given as one ring, so the uncut rectangle is
    // returned and the result is still true.
    if (faces.Count() == 1) {
        const TList_Point3D& f = faces.Face(0);
        for (int32_t k = 0; k < f.Count(); ++k) Out->AddPoint(f.Items()[k].X, f.Items()[k].Y, 0, 0);
    } else {
        for (const TPoint2D& q : base) Out->AddPoint(q.X, q.Y, 0, 0);
    }
    return true;
}
