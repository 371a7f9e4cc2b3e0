/*
 * Works out the free parts of a floor rectangle by cutting polygons out of it. The rectangle is
 * held as one face, while existing panels, openings and column footprints are gathered in a second
 * face list. That list is merged, turned round and combined with the rectangle, and the rings left
 * over become panel records with their outlines. The obstacles are read before the first panel is
 * appended, so the new panels do not block each other.
 */
#include "model/generation/floor_panel_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/shapes/polygon_measures.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/outlines/member_line_helpers.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "platform/string_list.h"

namespace {

constexpr Extended kEps = 1e-4L;
constexpr int32_t kMaxPanelPoints = 60;

using TRing = std::array<TPoint2D, 5>;

TRing Rect(const TPoint2D& a, const TPoint2D& b) {
    TRing r{};
    RectOutline(a, b, r, true);
    return r;
}

bool MemberLineAlong(const TPoint2D& a, const TPoint2D& b) {
    bool isPoint = false;
    return FindMemberLineOnSegment(a, b, isPoint) > 0;
}

}  // namespace

void AddPolygonToFaces(TList_Face3D& Faces, const TPoint2D* Points, int32_t N) {
    const int32_t f = Faces.AddFace();
    Faces.Face(f).AddPoints2D(Points, N, 0);
}

void PlaceFloorPanels(BuildingModel& Building, Integer ExistingCount, const TPoint2D& C1, const TPoint2D& C2,
                      const TPoint2D& Ref1, const TPoint2D& Ref2, const std::string& Code, const TFloorPanelSpec& Spec,
                      Double Gap, Double Clearance) {
    (void)Code;  // the code text is not stored with the panel
    const TRing area = Rect(C1, C2);
    TList_Face3D faces, obstacles;
    AddPolygonToFaces(faces, area.data(), 5);

    const Double grow = std::nearbyint(2 * Gap);
    // A caller that has already appended panels can pass the older count, so that only those act
    // as obstacles; the minimum keeps the index inside the table.
    const Integer n = std::min<Integer>(ExistingCount, Building.Floors.Count());
    for (Integer i = 1; i <= n; ++i) {
        const TFlplRec p = Building.Floors[i];
        if (p.Floor != Spec.Floor || p.FloorNo != Spec.LevelKind || !EqualEps(p.Z, Spec.Z, kEps)) continue;
        TPoint2D lo = p.Layout1, hi = p.Layout2;
        // The moves add up from test to test: the two X sides are tested along the Y range as
        // already grown. With Gap 50, grow is 100, and a panel 0..1000 square with a member line
        // along its lower side only becomes X -100..1100, Y 0..1100.
        if (!MemberLineAlong({lo.X, lo.Y}, {hi.X, lo.Y})) lo.Y -= grow;
        if (!MemberLineAlong({lo.X, hi.Y}, {hi.X, hi.Y})) hi.Y += grow;
        if (!MemberLineAlong({lo.X, lo.Y}, {lo.X, hi.Y})) lo.X -= grow;
        if (!MemberLineAlong({hi.X, lo.Y}, {hi.X, hi.Y})) hi.X += grow;
        const TRing box = Rect(lo, hi);
        AddPolygonToFaces(obstacles, box.data(), 5);
    }
    for (int32_t i = 1; i <= Building.FloorOpenings.Count(); ++i) {
        const TFloorOpeningRec o = Building.FloorOpenings[i];
        if (o.Floor != Spec.Floor || o.FloorNo != Spec.LevelKind) continue;
        // An opening counts when its own Z lies within the panel's thickness, both faces included.
        if (!(LessEqEps(Spec.Z, o.Z, kEps) && LessEqEps(o.Z, Spec.Z + Spec.Thickness, kEps))) continue;
        if (o.ShapeFlag == 0) {
            const TPoint2D c = o.Corner;
            const TRing r = Rect(c, {c.X + o.SizeX, c.Y + o.SizeY});
            AddPolygonToFaces(obstacles, r.data(), 5);
        } else {
            // PointCount acts as the index of the last point, so a count of 10 reads eleven
            // points.
            const int32_t last = std::clamp<int32_t>(o.PointCount, 0, 10);
            std::vector<TPoint2D> pts;
            for (int32_t k = 0; k <= last; ++k) pts.push_back(o.Outline.get(static_cast<size_t>(k)));
            AddPolygonToFaces(obstacles, pts.data(), static_cast<int32_t>(pts.size()));
        }
    }
    // The sign is judged after rounding: -0.4 rounds to zero and still brings the columns in, -1
    // leaves them out.
    if (std::nearbyint(Clearance) >= 0) {
        const Double bandLo = Building.LevelHeight(Spec.Floor) + Spec.Z, bandHi = bandLo + Spec.Thickness;
        TStringList l;
        ListElementsOfKinds(Building, TElementKindSet{kKindColumn, kKindTuka}, &l, 0);
        for (int i = 0; i < l.Count(); ++i) {
            TBuzaiInfoRec c{};
            GetMemberInfo(Building, static_cast<Integer>(l.Objects(i)), c);
            // Touching the band is not enough: a member whose ZTopE equals bandLo is passed over.
            if (!(c.ZTopS < bandHi && c.ZTopE > bandLo)) continue;
            TRing foot{};
            PointMemberOutline(c.P1, foot, c.W + Clearance, c.H + Clearance, c.Angle);
            if (Poly_Overlap(foot.data(), 5, area.data(), 5) == 0) continue;
            AddPolygonToFaces(obstacles, foot.data(), 5);
        }
    }
    // Merging first makes overlapping obstacles act as one; reversing makes them run against the
    // rectangle and cut it. Without obstacles the rectangle stays whole.
    if (obstacles.Count() > 0) {
        obstacles.Combine(false, -1.0L);
        for (int32_t i = 0; i < obstacles.Count(); ++i) {
            TList_Point3D f = obstacles.Face(i);
            f.Reverse();
            faces.AddPoints(f, 0);
        }
        faces.Combine(false, -1.0L);
    }

    for (int32_t i = 0; i < faces.Count(); ++i) {
        const TList_Point3D& f = faces.Face(i);
        // A closed triangle already has four points, the first one repeated, and the turn test
        // leaves that repeat out. Rings turning the other way give no panel and use up no ID.
        if (f.Count() < 4 || PolygonTurnSign(f.Items(), f.Count() - 1) != 1) continue;
        TFlplRec p{};
        p.ID = Building.FixID.NewID(98);
        p.Attr4 = -1;
        p.Floor = Spec.Floor;
        p.MatCode4 = Spec.Codes[0];
        p.PanelCode = Spec.Codes[1];
        p.MatCode2 = Spec.Codes[2];
        p.MatCode3 = Spec.Codes[3];
        p.FloorNo = Spec.LevelKind;
        p.Direction = Spec.MaterialKind;
        p.Width = Spec.Width;
        p.Depth = Spec.Depth;
        p.Thickness = Spec.Thickness;
        p.Z = Spec.Z;
        p.TongueFlag = Spec.FlagByte;
        p.Attr222 = Ref1;
        p.Attr238 = Ref2;
        TFlplShapeRec s{};
        s.Attr0 = p.ID;
        // The outline takes at most 60 points, but the bounds below are taken over every point of
        // the ring.
        const int32_t k = std::min(f.Count(), kMaxPanelPoints);
        s.PointCount = static_cast<SmallInt>(k);
        TPoint2D mn{f.Items()[0].X, f.Items()[0].Y}, mx = mn;
        for (int32_t j = 0; j < f.Count(); ++j) {
            const TPoint2D q{f.Items()[j].X, f.Items()[j].Y};
            if (j < k) s.Outline.set(static_cast<size_t>(j), q);
            mn = {std::min(mn.X, q.X), std::min(mn.Y, q.Y)};
            mx = {std::max(mx.X, q.X), std::max(mx.Y, q.Y)};
        }
        p.Layout1 = mn;
        p.Layout2 = mx;
        Building.Floors.ReserveNext();
        // The outline record sits beside the panel under the same index, so it can be written only
        // once Append has returned that index.
        const int32_t at = Building.Floors.Append(p);
        Building.Floors.Par(at) = s;
    }
}
