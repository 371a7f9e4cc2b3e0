#include "joints/hardware/placement_lists.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/point_helpers.h"
#include "core/polygon_boolean.h"
#include "model/access/element_bases.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"

namespace {

using TRing = std::array<TPoint2D, 5>;

TRing LineOutline(const TBuzaiInfoRec& m) {
    TRing q{};
    MemberOutline(m.P1, m.P2, m.W, q, 0, 0);
    q[4] = q[0];
    return q;
}

TRing ColumnFootprint(Integer Id, const TPoint2D& At) {
    TRing q{};
    double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Id, w, d, a);
    PointMemberOutline(At, q, w, d, a);
    q[4] = q[0];
    return q;
}

bool Overlap(double top1, double depth1, double top2, double depth2) {
    return top1 - depth1 <= top2 && top2 - depth2 <= top1;
}

TPoint2D Project(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    const double dx = B.X - A.X, dy = B.Y - A.Y, l2 = dx * dx + dy * dy;
    if (l2 <= 0) return A;
    const double t = ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / l2;
    return {A.X + t * dx, A.Y + t * dy};
}

// C's end lying in B's outline, overlapping B in height, with no column
// under it.
bool CarriesEnd(const TBuzaiInfoRec& B, const TRing& Ring, const TBuzaiInfoRec& C) {
    const TPoint2D* p = nullptr;
    double top = 0;
    if (Poly_PointInside(C.P1, Ring.data(), 4) >= 2) {
        p = &C.P1;
        top = C.ZTopS;
    } else if (Poly_PointInside(C.P2, Ring.data(), 4) >= 2) {
        p = &C.P2;
        top = C.ZTopE;
    } else {
        return false;
    }
    if (!Overlap(top, C.H, B.ZTopS, B.H)) return false;
    return NoColumnCarriesAt(Project(*p, B.P1, B.P2), top - C.H);
}

bool IsCarrying(const TBuzaiInfoRec& B) {
    BuildingModel& md = Model();
    const TRing ring = LineOutline(B);
    for (int32_t i = 1; i <= md.Columns.Count(); ++i) {
        const TColmRec c = md.Columns[i];
        if (Poly_PointInside(c.Pos, ring.data(), 4) != 3) continue;
        double top = 0, bottom = 0;
        GetMemberHeightsOfIndex(OfsAddress(kBaseColumn, i), 0, top, bottom);
        if (std::fabs(bottom - B.ZTopS) < 10) return true;
    }
    for (int32_t i = 1; i <= md.Beams.Count(); ++i) {
        const Integer id = OfsAddress(kBaseBeam, md.Beams[i].ID);
        if (id == B.OfsID) continue;
        TBuzaiInfoRec c;
        GetMemberInfo(id, c);
        if (CarriesEnd(B, ring, c)) return true;
    }
    for (int32_t i = 1; i <= md.Rosu.Count(); ++i) {
        const TRosuRec r = md.Rosu[i];
        if (r.Kind != 17 && r.Kind != 18) continue;
        TBuzaiInfoRec c;
        GetMemberInfo(OfsAddress(kBaseRosu, r.ID), c);
        if (CarriesEnd(B, ring, c)) return true;
    }
    return false;
}

}  // namespace

bool NoColumnCarriesAt(const TPoint2D& Point, double Level) {
    BuildingModel& md = Model();
    for (int32_t i = 1; i <= md.Columns.Count(); ++i) {
        const TColmRec c = md.Columns[i];
        const TRing foot = ColumnFootprint(OfsAddress(kBaseColumn, c.ID), c.Pos);
        if (Poly_PointInside(Point, foot.data(), 4) != 3) continue;
        double top = 0, bottom = 0;
        GetMemberHeightsOfIndex(OfsAddress(kBaseColumn, i), 0, top, bottom);
        if (std::fabs(top - Level) < 10) return false;
    }
    return true;
}

std::vector<Integer> BuildCarryingBeamList() {
    std::vector<Integer> out;
    BuildingModel& md = Model();
    for (int32_t i = 1; i <= md.Beams.Count(); ++i) {
        TBuzaiInfoRec b;
        GetMemberInfo(OfsAddress(kBaseBeam, md.Beams[i].ID), b);
        b.OfsID = OfsAddress(kBaseBeam, md.Beams[i].ID);
        if (IsCarrying(b)) out.push_back(b.OfsID);
    }
    return out;
}

bool ListHolds(const std::vector<Integer>* List, Integer Id) {
    return List && std::find(List->begin(), List->end(), Id) != List->end();
}

std::vector<Integer> BuildWallChangeColumnList() {
    std::vector<Integer> out;
    BuildingModel& md = Model();
    for (int32_t i = 1; i <= md.Columns.Count(); ++i) {
        const TColmRec c = md.Columns[i];
        const Integer id = OfsAddress(kBaseColumn, c.ID);
        const TRing foot = ColumnFootprint(id, c.Pos);
        double top = 0, bottom = 0;
        GetMemberHeightsOfIndex(OfsAddress(kBaseColumn, i), 0, top, bottom);
        std::array<bool, 4> has{};
        std::array<double, 4> size{};
        for (int32_t k = 1; k <= md.Walls.Count(); ++k) {
            const TWallRec w = md.Walls[k];
            if (w.WallType > 1) continue;
            const double wTop = md.LevelHeight(w.FloorHi) + w.Z2, wBottom = md.LevelHeight(w.FloorLo) + w.Z1;
            if (wTop < bottom || top < wBottom) continue;
            for (size_t f = 0; f < 4; ++f) {
                TPoint2D x;
                if (Seg_Cross(w.P1, w.P2, foot[f], foot[f + 1], x) != 3) continue;
                has[f] = true;
                size[f] = w.Multiplier;
                break;
            }
        }
        auto differs = [&](size_t a, size_t b) { return has[a] && has[b] && std::fabs(size[a] - size[b]) >= 5; };
        if (differs(0, 2) || differs(1, 3)) out.push_back(id);
    }
    return out;
}

bool IsColumnTopUnderBeam(const TPoint2D& Position, double Top) {
    BuildingModel& md = Model();
    auto under = [&](Integer id) {
        TBuzaiInfoRec m;
        GetMemberInfo(id, m);
        const TRing ring = LineOutline(m);
        if (Poly_PointInside(Position, ring.data(), 4) < 2) return false;
        double top = 0, bottom = 0;
        GetMemberHeightsAtPoint(id, Position, top, bottom);
        return std::fabs(bottom - Top) < 100;
    };
    for (int32_t i = 1; i <= md.Beams.Count(); ++i)
        if (under(OfsAddress(kBaseBeam, md.Beams[i].ID))) return true;
    for (int32_t i = 1; i <= md.Rosu.Count(); ++i) {
        const TRosuRec r = md.Rosu[i];
        if ((r.Kind == 17 || r.Kind == 18) && under(OfsAddress(kBaseRosu, r.ID))) return true;
    }
    return false;
}
