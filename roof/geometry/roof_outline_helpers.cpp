/*
 * Provides plan geometry for roof members and outlines. One function prepares a member's line, one
 * tests a member's band against ridge and hip members, one cuts loops out of an outline, and one
 * finds the range of eave records of a roof body. They are independent of each other and keep no
 * state. The building is only read; results go back through the return value or the reference
 * parameters. Outlines are handled as n corners plus a repeated first corner at index n.
 */
#include "roof/geometry/roof_outline_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/post_snapshot.h"
#include "roof/geometry/roof_lines.h"

namespace {

constexpr double cEps = 1e-4;
constexpr Byte cKindMunagi = 17, cKindSumigi = 19;
constexpr Byte cLineRidge = 2, cLineHip = 3;

double Dist(const TPoint2D& a, const TPoint2D& b) { return Pt_Dist(a.X, a.Y, b.X, b.Y); }

bool InsideOrOn(const TPoint2D& p, const TRoofBodyRec& body) {
    // The clamp keeps k = n within the 51 entries that are read, and a body with fewer than three
    // corners contains no point.
    const int32_t n = std::clamp<int32_t>(+body.PointCount, 0, 50);
    if (n < 3) return false;
    std::vector<TPoint2D> ring(size_t(n) + 1);
    for (int32_t k = 0; k <= n; ++k) ring[size_t(k)] = body.Outline[size_t(k)];
    return Poly_PointInside(p, ring.data(), n) >= 2;
}

}  // namespace

void RoofMemberLine(const BuildingModel& building, Byte Mode, Byte Storey, const TPoint2D& Start, const TPoint2D& End,
                    int32_t& Count, std::vector<TPoint2D>& Starts, std::vector<TPoint2D>& Ends, Double& Offset) {
    Offset = 0;
    Count = 1;
    TPoint2D s = Start, e = End;
    // The fitting works on the copies s and e. The end is passed before the start, so the two must
    // not be swapped.
    if (Mode == 0) TrimMemberEndsAtPosts(building, Storey, 1, e, s);
    Starts.assign(1, s);
    Ends.assign(1, e);
}

Byte MemberHitsRidgeOrHip(const BuildingModel& building, const TPoint2D& Start, const TPoint2D& End, Byte Storey,
                          Double Width) {
    const BuildingModel& m = building;
    const TPoint2D mid = Pt_Mid(Start, End);
    Integer face = 0;
    std::vector<TPoint2D> ring;
    int32_t n = 0;
    // The search ends with the first face that holds the middle of the member. After it, ring and
    // n still describe that face and the code below depends on both.
    for (int32_t i = 1; i <= m.RoofFaces.Count() && face == 0; ++i) {
        const TRoofFaceRec& f = m.RoofFaces[i];
        if (f.Floor != Storey || f.Layer != 0) continue;
        n = std::clamp<int32_t>(+f.PointCount, 0, 50);
        if (n < 3) continue;
        ring.assign(size_t(n) + 1, TPoint2D{});
        for (int32_t k = 0; k <= n; ++k) ring[size_t(k)] = f.Outline[size_t(k)];
        if (Poly_PointInside(mid, ring.data(), n) == 3) face = i;
    }
    if (face == 0) return 0;
    const Integer keta = FindKeta(building, m.RoofFaces[face].KetaID);
    auto kindOf = [&](int32_t j) {
        // Wraps round the ring, so the edge before edge 0 is edge n - 1 and the edge after the
        // last is edge 0.
        const int32_t a = (j + n) % n;
        return RoofLineKindAt(building, ring[size_t(a)], ring[size_t(a + 1)], keta, -1, 99999);
    };
    std::array<TPoint2D, 5> band{};
    MemberOutline(Start, End, Width, band, 0, 0);
    for (int32_t j = 0; j < n; ++j) {
        const TPoint2D a = ring[size_t(j)], b = ring[size_t(j + 1)];
        if (kindOf(j) != cLineRidge) continue;
        TPoint2D x;
        if (Seg_Cross(Start, End, a, b, x) == -1) continue;
        bool hip = false;
        // The hip edge must join the ridge edge at the corner near the crossing. With Width 120
        // and a crossing 100 from a, the edge before must be a hip; near b it is the edge after.
        // If both corners are near, only the one at a is tried.
        if (LessEps(Dist(x, a), Width, cEps)) hip = kindOf(j - 1) == cLineHip;
        else if (LessEps(Dist(x, b), Width, cEps)) hip = kindOf(j + 1) == cLineHip;
        if (!hip) continue;
        for (int32_t r = 1; r <= m.Rosu.Count(); ++r) {
            const TRosuRec o = m.Rosu[r];
            if (o.Floor != Storey || (o.Kind != cKindMunagi && o.Kind != cKindSumigi)) continue;
            std::array<TPoint2D, 5> other{};
            MemberOutline(o.P1, o.P2, o.Width, other, 0, 0);
            // Both bands are four-cornered outlines with a fifth closing point, hence the count of
            // 4.
            if (Poly_Overlap(band.data(), 4, other.data(), 4) != 0) return 255;
        }
    }
    return 0;
}

void CutOutlineLoops(bool Collapse, int32_t& Count, std::vector<TPoint2D>& Points) {
    if (Count < 3) return;
    // Room for the closing corner is made here, so callers may pass exactly Count points.
    if (Points.size() < size_t(Count) + 1) Points.resize(size_t(Count) + 1);
    Points[size_t(Count)] = Points[0];
    // A cut never lengthens the outline; the cap ends a collapse that keeps crossing.
    const int32_t maxCuts = Count;
    for (int32_t cuts = 0; cuts < maxCuts; ++cuts) {
        const int32_t n = Count;
        bool cut = false;
        for (int32_t r = 0; r < n && !cut; ++r) {
            const TPoint2D r1 = Points[size_t(r)], r2 = Points[size_t(r + 1)];
            // Collapsed corners lie on top of each other and leave edges without length, which
            // must not count as crossing.
            if (Pt_IsNear(r1, r2)) continue;
            for (int32_t g = r + 1; g < n && !cut; ++g) {
                const TPoint2D g1 = Points[size_t(g)], g2 = Points[size_t(g + 1)];
                if (Pt_IsNear(g1, g2)) continue;
                TPoint2D x;
                if (Seg_Cross(r1, r2, g1, g2, x) != 3) continue;
                // Neighbouring edges meet in a corner, and so do edges at an earlier cut. Neither
                // is a loop.
                if (Pt_IsNear(x, r1) || Pt_IsNear(x, r2)) continue;
                cut = true;
                // The crossing splits the outline into the loop r + 1..g and the remainder. Where
                // it lies on edge r decides which survives: on an edge from 0 to 100, a crossing
                // at 30 keeps the loop and one at 70 drops it.
                const bool keepLoop = LessEps(Dist(x, r1), Dist(x, r2), cEps);
                std::vector<TPoint2D> out;
                if (keepLoop) {
                    if (Collapse) {
                        for (int32_t k = 0; k <= r; ++k) Points[size_t(k)] = x;
                        for (int32_t k = g + 1; k < n; ++k) Points[size_t(k)] = x;
                    } else {
                        out.push_back(x);
                        for (int32_t k = r + 1; k <= g; ++k) out.push_back(Points[size_t(k)]);
                    }
                } else {
                    if (Collapse) {
                        for (int32_t k = r + 1; k <= g; ++k) Points[size_t(k)] = x;
                    } else {
                        // With 6 corners, r = 1 and g = 3, the result is 0, 1, x, 4, 5, so Count
                        // falls to 5.
                        for (int32_t k = 0; k <= r; ++k) out.push_back(Points[size_t(k)]);
                        out.push_back(x);
                        for (int32_t k = g + 1; k < n; ++k) out.push_back(Points[size_t(k)]);
                    }
                }
                if (!Collapse) {
                    Count = static_cast<int32_t>(out.size());
                    out.push_back(out[0]);
                    // The vector itself is not shortened; after a cut only the first Count + 1
                    // entries belong to the outline.
                    for (size_t k = 0; k < out.size(); ++k) Points[k] = out[k];
                }
                Points[size_t(Count)] = Points[0];
            }
        }
        // One cut is made for each pass and the search then restarts, because the corner indexes
        // have changed.
        if (!cut) return;
    }
}

// Looks first for a run of simple-input eave lines on the given storey that lie in the body's
// outline, and falls back to the records with the same body ID. An index outside the table gives 0
// and 0.
void EaveLineRunOfRoofBody(const BuildingModel& building, Integer EaveIndex, Integer& First, Integer& Last) {
    const BuildingModel& m = building;
    const auto& t = m.Keta;
    First = Last = 0;
    if (EaveIndex < 1 || EaveIndex > t.Count()) return;
    const TKetaRec given = t[EaveIndex];
    const Integer bodyIndex = FindRoofBody(building, given.RoofBodyID);
    if (bodyIndex > 0) {
        const TRoofBodyRec body = m.RoofBodies[bodyIndex];
        int32_t i = 1;
        while (i <= t.Count()) {
            const TKetaRec k = t[i];
            if (k.SimpleInput != 1 || k.Floor != given.Floor || !InsideOrOn(k.P1, body) || !InsideOrOn(k.P2, body)) {
                ++i;
                continue;
            }
            // A run of one roof-body ID starting here.
            const Byte id = k.RoofBodyID;
            int32_t j = i;
            bool abandoned = false;
            while (j + 1 <= t.Count() && t[j + 1].RoofBodyID == id) {
                ++j;
                const TKetaRec o = t[j];
                // Such records do not end the run and are not tested against the outline, but they
                // remain inside First..Last.
                if (o.SimpleInput != 1 || o.Floor != given.Floor) continue;
                if (!InsideOrOn(o.P1, body) || !InsideOrOn(o.P2, body)) {
                    // One qualifying eave line outside the outline rejects the whole run, even if
                    // earlier ones fitted.
                    abandoned = true;
                    break;
                }
            }
            if (!abandoned) {
                First = i;
                Last = j;
                return;
            }
            // Go on with the next roof-body ID.
            while (j <= t.Count() && t[j].RoofBodyID == id) ++j;
            // Here j is one past the run, so the scan always moves on.
            i = j;
        }
    }
    // With body IDs 4, 4, 7, 7, 7 and EaveIndex 5, this gives First 3 and Last 5. The given record
    // itself guarantees a hit.
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].RoofBodyID == given.RoofBodyID) {
            First = i;
            break;
        }
    Last = First;
    while (Last < t.Count() && t[Last + 1].RoofBodyID == given.RoofBodyID) ++Last;
}
