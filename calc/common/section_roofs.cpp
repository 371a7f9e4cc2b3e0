/*
 * Reads roof face and soffit records into open plan rings, gives a ring the heights of a roof
 * plane, and finds which way a face's load spans. RoofFaceSurface takes the ring separately from
 * the face, so a ring from elsewhere can be lifted to that face's plane. ExtendStoreyOutlines
 * works apart from these, merging a strip beyond each gable girder into its storey's outline.
 */
#include "calc/common/section_roofs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/plan_ring_clip.h"
#include "geometry/tolerance.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kFar = 1000000;  // 10 m in internal units

TPlanRing CounterClockwise(TPlanRing Ring) {
    if (RingSignedArea(Ring) < 0) std::reverse(Ring.begin(), Ring.end());
    return Ring;
}

// The union of two rings; the first result ring (the one that starts along
// A), or A itself when the clipper cannot take them.
TPlanRing UnionOf(const TPlanRing& A, const TPlanRing& B) {
    // The clipper gets arrays with the first point repeated at the end, but a count that leaves
    // the repeat out. Both rings must have points, since front() is read.
    std::vector<TPoint2D> a(A), b(B);
    a.push_back(A.front()), b.push_back(B.front());
    std::vector<std::vector<TPoint2D>> rings;
    if (!ClipPlanRings(a.data(), static_cast<int32_t>(a.size()) - 1, b.data(), static_cast<int32_t>(b.size()) - 1, 3,
                       rings) ||
        rings.empty())
        return A;
    return OpenRing(rings.front().data(), static_cast<int>(rings.front().size()));
}

}  // namespace

TPlanRing RoofFaceRing(const TRoofFaceRec& Face) {
    const int count = Face.PointCount;  // a copy: the record is packed
    const int n = std::clamp(count, 0, 50);
    const std::vector<TPoint2D> pts = RecordPoints(Face.Outline, n);
    return OpenRing(pts.data(), static_cast<int>(pts.size()));
}

TSurface RoofFaceSurface(const BuildingModel& Building, const TRoofFaceRec& Face, const TPlanRing& Ring) {
    TSurface s;
    s.Ring = Ring;
    const double level = Building.LevelHeight(Face.Floor);
    const double a = Face.PlaneA, b = Face.PlaneB, c = Face.PlaneC, d = Face.PlaneD;
    // 100 internal units make 1 mm, so X = 455000 enters the plane equation as 4550.
    for (const TPoint2D& p : Ring) s.Heights.push_back(PlaneHeightAt(p.X / 100, p.Y / 100, a, b, c, d) + level);
    return s;
}

TPlanRing SoffitBoardRing(const TNktn& Soffit, int32_t Board) {
    if (Board < 0 || Board >= Soffit.Faces.Count()) return {};
    const TList_Point3D& f = Soffit.Faces.Face(Board);
    std::vector<TPoint2D> pts;
    for (int32_t q = 0; q < f.Count(); ++q) pts.push_back({f.Items()[q].X, f.Items()[q].Y});
    return OpenRing(pts.data(), static_cast<int>(pts.size()));
}

int32_t SoffitRoofFace(const BuildingModel& Building, const TNktn& Soffit) {
    // Tested before the cast: as a Word, 65536 would wrap to 0 and -1 to 65535, and another face
    // could be looked up.
    if (Soffit.RoofFaceNo < 0 || Soffit.RoofFaceNo > 65535) return 0;
    return FindRoofFace(Building, 2, static_cast<Word>(Soffit.RoofFaceNo));
}

bool RoofFaceCarriedDirectly(const TRoofFaceRec& Face) { return Face.UseRafterInfo != 0; }

// In both cases the load spans across the line found: a girder or rafter from (0, 0) to (4000, 0)
// runs along X and gives 1, and one at a slant gives 0. With no such line the answer is -1.
int RoofFaceSpanDirection(const BuildingModel& Building, const TRoofFaceRec& Face) {
    const BuildingModel& m = Building;
    if (RoofFaceCarriedDirectly(Face)) {
        const int32_t k = FindKeta(m, Face.KetaID);
        if (k <= 0) return -1;
        const TKetaRec g = m.Keta[k];
        return EqualEps(g.P1.Y, g.P2.Y, kEps) ? 1 : 0;
    }
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec r = m.Taru[i];
        if (r.FaceNo != Face.FaceNo) continue;
        return EqualEps(r.P1.Y, r.P2.Y, kEps) ? 1 : 0;
    }
    return -1;
}

std::vector<TPlanRing> ExtendStoreyOutlines(const BuildingModel& Building, const std::vector<TPlanRing>& Outlines) {
    std::vector<TPlanRing> out(Outlines);
    // Storeys without an outline get an empty ring, so the index below holds for all five.
    out.resize(5);
    const BuildingModel& m = Building;
    for (int s = 0; s < 5; ++s) {
        std::vector<TPlanRing> faces;
        for (int32_t k = 1; k <= m.Keta.Count(); ++k) {
            const TKetaRec g = m.Keta[k];
            if (g.Floor != s + 1 || g.KetaKind != kKetaGable) continue;
            const TPoint2D p1 = g.P1, p2 = g.P2;
            if (PlanDistance(p1, p2) <= 0) continue;
            // A quarter turn clockwise points to the right of P1->P2: a girder from (0, 0) to
            // (1000, 0) gets its strip down to Y = -1000000. That side is outside when the girder
            // runs counter-clockwise round the building.
            const double a = std::atan2(p2.Y - p1.Y, p2.X - p1.X) - std::numbers::pi / 2;
            const TPoint2D d{kFar * std::cos(a), kFar * std::sin(a)};
            faces.push_back(CounterClockwise({p1, p2, {p2.X + d.X, p2.Y + d.Y}, {p1.X + d.X, p1.Y + d.Y}}));
        }
        TPlanRing& ring = out[static_cast<size_t>(s)];
        if (faces.empty()) continue;
        // With no usable outline the strips alone make the ring, starting from the first.
        TPlanRing acc = ring.size() >= 3 ? CounterClockwise(ring) : faces.front();
        for (const TPlanRing& f : faces) acc = UnionOf(acc, f);
        ring = acc;
    }
    return out;
}
