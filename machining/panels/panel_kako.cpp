// Machining data of floor and roof panels: the outline and the rectangular
// cut-outs of the posts and openings that pass through a floor panel, and
// the panel outlines in member coordinates.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/settings/nc_joint_env.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/face_list.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "machining/roof_members.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"

namespace {

constexpr double cEps = 1e-4;
constexpr int cMaxCutouts = 20;

struct TBox {
    double X1, Y1, X2, Y2;
};

TBox BoxOf(const TPanelCutout& C) {
    return {C.Centre.X - C.SizeX / 2, C.Centre.Y - C.SizeY / 2, C.Centre.X + C.SizeX / 2, C.Centre.Y + C.SizeY / 2};
}

TPanelCutout CutoutOf(const TBox& B) {
    return {B.X2 - B.X1, B.Y2 - B.Y1, {(B.X1 + B.X2) / 2, (B.Y1 + B.Y2) / 2}};
}

// Both ends count, so boxes that merely touch are joined by MergeAlignedCutouts.
bool Within(double V, double Lo, double Hi) { return LessEqEps(Lo, V, cEps) && LessEqEps(V, Hi, cEps); }

// Joins cut-outs that line up: the same y-extent with x-ranges that meet,
// or the same x-extent with y-ranges that meet.
void MergeAlignedCutouts(TKakoData& K) {
    // Entry i absorbs the entries that line up with it and is then scanned again from the first
    // one, because a grown box can meet one that missed it before. Each join lowers the count, so
    // the loops end.
    int i = 1;
    while (i <= K.PanelCutoutCount) {
        bool merged = false;
        int j = 1;
        while (j <= K.PanelCutoutCount) {
            if (j == i) {
                ++j;
                continue;
            }
            const TBox a = BoxOf(K.PanelCutouts[i]), c = BoxOf(K.PanelCutouts[j]);
            bool join = false;
            TBox u = a;
            // The third test catches c covering a whole, where neither end of c lies in a. With
            // equal Y, X ranges 0..100 and 100..250 join to 0..250.
            if (EqualEps(a.Y1, c.Y1, cEps) && EqualEps(a.Y2, c.Y2, cEps) &&
                (Within(c.X1, a.X1, a.X2) || Within(c.X2, a.X1, a.X2) || Within(a.X1, c.X1, c.X2))) {
                join = true;
                u.X1 = std::min(a.X1, c.X1), u.X2 = std::max(a.X2, c.X2);
            } else if (EqualEps(a.X1, c.X1, cEps) && EqualEps(a.X2, c.X2, cEps) &&
                       (Within(c.Y1, a.Y1, a.Y2) || Within(c.Y2, a.Y1, a.Y2) || Within(a.Y1, c.Y1, c.Y2))) {
                join = true;
                u.Y1 = std::min(a.Y1, c.Y1), u.Y2 = std::max(a.Y2, c.Y2);
            }
            if (!join) {
                ++j;
                continue;
            }
            K.PanelCutouts[i] = CutoutOf(u);
            // Closing the gap moves the next entry into slot j, so j is not advanced. When j lay
            // before i, entry i itself has moved down one, hence the step back of i.
            for (int n = j; n < K.PanelCutoutCount; ++n) K.PanelCutouts[n] = K.PanelCutouts[n + 1];
            K.PanelCutouts[K.PanelCutoutCount] = TPanelCutout{};
            if (j < i) --i;
            --K.PanelCutoutCount;
            merged = true;
        }
        if (!merged) ++i;
    }
}

bool AddCutout(TKakoData& K, double SizeX, double SizeY, const TPoint2D& Centre) {
    if (K.PanelCutoutCount >= cMaxCutouts) return false;
    K.PanelCutouts[++K.PanelCutoutCount] = TPanelCutout{SizeX, SizeY, Centre};
    return true;
}

}  // namespace

// Moves the outline to the origin and gives it a fixed start point. Index High holds the closing
// point, so High is also the number of corners. A roof panel's points are read from its record; a
// floor panel's must already be in Points and High, as MakeFloorPanelKakoData passes them. Other
// ids, and roof panels without a face or eave line, come back emptied.
void NormalizePanelOutline(const BuildingModel& Building, Integer PanelId, Integer& High,
                           TFixedTable<TPoint2D, 0, 100>& Points) {
    const BuildingModel& m = Building;
    const int base = OfsBaseOf(PanelId);
    auto clear = [&]() {
        High = 0;
        for (int i = 0; i <= 100; ++i) Points[i] = {0, 0};
    };
    if (base == kBaseRopl) {
        const Integer at = ResolveMemberId(Building, PanelId) - OfsAddress(base, 0);
        if (at < 1 || at > m.Ropl.Count()) return clear();
        const TRoplRec r = m.Ropl[at];
        const int32_t face =
            r.Kind == kKindNojiGohan ? FindRoofFace(Building, RoofMemberCategory(kKindNojiGohan), r.FaceNo) : 0;
        // The face's eave line carries its pitch and the eave it develops from.
        const int32_t keta = face > 0 ? FindKeta(Building, m.RoofFaces[face].KetaID) : 0;
        if (face == 0 || keta == 0) return clear();
        High = r.PointCount;
        if (High < 0 || High > 100) return clear();
        // Developed onto the slope, then turned so that the eave runs along X.
        const TKetaRec e = m.Keta[keta];
        const double turn = -Pt_Angle(e.P1.X, e.P1.Y, e.P2.X, e.P2.Y);
        for (int i = 0; i <= High; ++i) {
            TPoint2D q{};
            RoofFaceEaveOffset(Building, face, keta, r.Outline.get(size_t(i)), 0, q);
            Points[i] = Pt_RotateAbout(q, {0, 0}, turn);
        }
    } else if (base != kBaseFloor) {
        return clear();
    }
    double minX = 0, minY = 0;
    for (int i = 0; i <= High; ++i) {
        const TPoint2D p = Points[i];
        // The first point seeds the minimum; starting from 0 would leave an outline lying wholly
        // in positive coordinates unmoved.
        if (i == 0 || p.X < minX) minX = p.X;
        if (i == 0 || p.Y < minY) minY = p.Y;
    }
    for (int i = 0; i <= High; ++i) Points[i] = {Points[i].X - minX, Points[i].Y - minY};
    // Start at the point nearest the origin, the lower one of two as near.
    int best = 0;
    double bestD = Pt_Dist(0, 0, Points[0].X, Points[0].Y);
    // Stops before High, since the closing point repeats the start. Between (0, 50) and (50, 0),
    // both 50 away, the second wins on its lower Y.
    for (int i = 1; i < High; ++i) {
        const TPoint2D p = Points[i];
        const double d = Pt_Dist(0, 0, p.X, p.Y);
        if (GreaterEps(bestD, d, cEps) || (EqualEps(bestD, d, cEps) && LessEps(p.Y, Points[best].Y, cEps)))
            best = i, bestD = d;
    }
    if (best == 0 || High < 2) return;
    std::vector<TPoint2D> ring;
    // With High 4 and best 2 the corners come out as 2, 3, 0, 1; the closing point is then copied
    // anew because the old one belonged to the former start.
    for (int i = 0; i < High; ++i) ring.push_back(Points[(best + i) % High]);
    for (int i = 0; i < High; ++i) Points[i] = ring[size_t(i)];
    Points[High] = Points[0];
}

// Build.Member must already describe the floor panel at Record. Posts and square openings become
// boxes, which are clipped and merged; openings with skewed edges are instead traced as regions
// together with the panel rectangle, and a single resulting region is stored as outline points.
void MakeFloorPanelKakoData(TKakoBuild& Build, Integer Record) {
    TKakoData& k = Build.Kako;
    const BuildingModel& m = Build.Building;
    const TMemberView& r = Build.Member;
    // The outline is the record's own side table.
    const TFlplShapeRec shape = m.Floors.Par(Record);
    TSlopedBlock& s = k.SlopedBlock;
    // At most 51 points are taken; the high index is one less than the count, so four points give
    // 3.
    const int n = std::min<int>(shape.PointCount, 51);
    for (int i = 0; i < n; ++i) s.SideOutline[i] = shape.Outline.get(size_t(i));
    s.SideOutlineHigh = n - 1;
    k.PanelCutoutCount = 0;

    std::array<TPoint2D, 5> rect{};
    RectOutline(r.Layout1, r.Layout2, rect, false);
    rect[4] = rect[0];
    std::vector<TPoint2D> outline;
    for (int i = 0; i < n; ++i) outline.push_back(shape.Outline.get(size_t(i)));
    if (!outline.empty() && !Pt_Near(outline.front(), outline.back())) outline.push_back(outline.front());
    // One clearance on each side: a post 105 wide with the default 500 needs a cut-out of 1105.
    const double C = 2 * (Build.Set.EnvIni ? Build.Set.EnvIni->FloorColmNotchClear : 500);
    const double bottom = m.LevelHeight(r.FloorS) + r.ZOffS, top = bottom + r.T;

    // Posts through the panel's thickness.
    for (int basePost : {kBaseColumn, kBaseTuka}) {
        const int32_t count = basePost == kBaseColumn ? m.Columns.Count() : m.Tuka.Count();
        for (int32_t i = 1; i <= count; ++i) {
            TBuzaiInfoRec info;
            FillMemberInfo(m, OfsAddress(basePost, i), info);
            const double zs = info.ZTopS, ze = info.ZTopE, w = info.W + C, d = info.H + C, turn = info.Angle;
            const double low = std::min(zs, ze), high = std::max(zs, ze);
            // Strict at both faces: a post whose head ends exactly at the panel's underside makes
            // no cut-out.
            if (!(LessEps(low, top, cEps) && LessEps(bottom, high, cEps))) continue;
            const TPoint2D centre = info.P1;
            std::array<TPoint2D, 5> foot{};
            // The footprint includes the clearance, so a post standing just outside the outline
            // still counts when its clearance reaches in.
            PointMemberOutline(centre, foot, w, d, turn);
            foot[4] = foot[0];
            if (outline.size() < 4 || Poly_Overlap(foot.data(), 5, outline.data(), int32_t(outline.size())) == 0)
                continue;
            // Only a half turn keeps the sizes; any other turn counts as a quarter turn.
            const bool straight = IsZeroEps(static_cast<double>(FloatModTol(turn, 1800, 1e-7)));
            // Angles are in tenths of a degree: 900 leaves a remainder and swaps the sizes, 1800
            // does not.
            AddCutout(k, straight ? w : d, straight ? d : w, centre);
        }
    }

    // The panel rectangle goes in first, so a count above one later means that a skewed opening
    // was added.
    TList_Face3D faces;
    {
        TList_Point3D f;
        for (int i = 0; i < 4; ++i) f.AddPoint(rect[size_t(i)].X, rect[size_t(i)].Y, 0, 0);
        faces.AddPoints(f, 0);
    }
    for (int32_t i = 1; i <= m.FloorOpenings.Count(); ++i) {
        const TFloorOpeningRec o = m.FloorOpenings[i];
        const double level = m.LevelHeight(o.Floor) + o.Z;
        if (!(LessEqEps(bottom, level, cEps) && LessEqEps(level, top, cEps))) continue;
        // Indexes 0 to PointCount are read, so a count of 4 yields five points, the fifth ending
        // the last edge.
        const int32_t stored = o.PointCount, high = std::clamp<int32_t>(stored, 0, 10);
        std::vector<TPoint2D> ring;
        for (int32_t j = 0; j <= high; ++j) ring.push_back(o.Outline.get(size_t(j)));
        // Skewed edges inside the panel make it an outline cut, not a box.
        bool rectangular = true;
        for (int32_t j = 0; j < high && rectangular; ++j) {
            const TPoint2D a = ring[size_t(j)], c = ring[size_t(j + 1)];
            // 900 tenths are a quarter turn: an edge at 1800 passes, one at 1350 leaves 450 and is
            // tested against the panel.
            if (RadToDeg10(Pt_Angle(a.X, a.Y, c.X, c.Y)) % 900 == 0) continue;
            TPoint2D q1{}, q2{};
            if (Seg_Clip(r.Layout1, r.Layout2, a, c, q1, q2)) rectangular = false;
        }
        if (ring.size() < 4 || Poly_Overlap(ring.data(), int32_t(ring.size()), rect.data(), 5) == 0) continue;
        if (rectangular) {
            AddCutout(k, o.SizeX, o.SizeY, {o.Corner.X + o.SizeX / 2, o.Corner.Y + o.SizeY / 2});
        } else {
            TList_Point3D f;
            for (int32_t j = high; j >= 0; --j) f.AddPoint(ring[size_t(j)].X, ring[size_t(j)].Y, 0, 0);
            faces.AddPoints(f, 0);
        }
    }

    // Cut-outs end at the panel's edges.
    const TPoint2D l1 = r.Layout1, l2 = r.Layout2;
    const double x1 = std::min({l1.X, l2.X}), x2 = std::max({l1.X, l2.X});
    const double y1 = std::min({l1.Y, l2.Y}), y2 = std::max({l1.Y, l2.Y});
    // Clipped before merging, because MergeAlignedCutouts compares extents: boxes that overhang
    // one edge by different amounts end on the same line afterwards. A box from -50 to 1055
    // becomes 0 to 1055 with its centre at 527.5.
    for (int i = 1; i <= k.PanelCutoutCount; ++i) {
        TBox b = BoxOf(k.PanelCutouts[i]);
        if (LessEps(b.X1, x1, cEps)) b.X1 = x1;
        if (LessEps(x2, b.X2, cEps)) b.X2 = x2;
        if (LessEps(b.Y1, y1, cEps)) b.Y1 = y1;
        if (LessEps(y2, b.Y2, cEps)) b.Y2 = y2;
        k.PanelCutouts[i] = CutoutOf(b);
    }
    MergeAlignedCutouts(k);

    if (faces.Count() > 1) {
        faces.TraceRegions(0, 0, -1);
        // One outline can hold one region; with several, OutlinePts is left as it was.
        if (faces.Count() == 1) {
            const TList_Point3D& f = faces.Face(0);
            int32_t count = f.Count();
            const TPoint3D first = f.Item(0), last = f.Item(count - 1);
            const bool closed = count > 1 && Pt_Dist(first.X, first.Y, last.X, last.Y) < 1e-6;
            // A closed face of five points and an open one of four both give 4; the open one gets
            // its first point copied to index 4.
            const int32_t high = closed ? count - 1 : count;
            if (high <= 100) {
                for (int32_t i = 0; i < count; ++i)
                    k.OutlinePts[i] = {double(RoundHalfUpInt(f.Item(i).X)), double(RoundHalfUpInt(f.Item(i).Y))};
                if (!closed) k.OutlinePts[high] = k.OutlinePts[0];
                k.OutlineHigh = high;
                // A floor address makes NormalizePanelOutline work on these points in place
                // instead of loading a roof record.
                NormalizePanelOutline(m, OfsAddress(kBaseFloor, r.RecordID), k.OutlineHigh, k.OutlinePts);
            }
        }
    }
}
