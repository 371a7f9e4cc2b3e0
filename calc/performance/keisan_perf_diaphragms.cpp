/*
 * Checks the floor diaphragm of a storey in both directions against its seismic and wind
 * requirements, and its perimeter joints where the model has no beams. CalcFloorDiaphragm splits
 * the outline into zones, each zone into intervals between wall lines, and each interval into
 * divisions, storing the results in Root.FlplPower. For a division it combines the weakest section
 * through the floor and roof faces with the horizontal braces and compares this with the
 * interval's requirement. JointLocationClass then ranks where the joints lie, which selects the
 * hardware. Wall lines, unit requirements and face multipliers must already be in Root.
 */
#include "calc/performance/keisan_perf_diaphragms.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "calc/common/keisan_calc_regions.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/extraction/keisan_extract_braces.h"
#include "calc/results/parts/keisan_floor_diaphragms.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/masters/general_masters.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/settings/project_settings.h"
#include "geometry/face_list.h"
#include "geometry/polygon_cutting.h"
#include "geometry/segment_list.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "model/access/member_type_codes.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kToM = 1e-5;          // internal units to metres
constexpr double kChordInset = 10000;  // 100 mm
// Far smaller than kEps, so a section set off by this much still belongs to the strip it was taken
// from.
constexpr double kSectionOffset = 5e-7;
// A face's kind and table index are packed into one number: room 3 is 30000003, roof face 3 is
// 18000003 and brace region 3 is 45000003.
constexpr int32_t kRoomOwner = 30000000, kRoofOwner = 18000000, kBraceRegionOwner = 45000000;
constexpr uint8_t kSeparateDivision = 6, kBraceRegion = 5;

bool LessEq(double A, double B) { return LessEqEps(A, B, kEps); }

// Results are kept for at most four storeys, so in a taller model the fourth is treated as the top
// one.
int32_t StoreyCount(const BuildingModel& Building) { return std::min<int32_t>(Building.Info.FloorCount, 4); }

// Positive for a counter-clockwise ring. A repeated closing point adds nothing, so open and closed
// rings give the same area.
double SignedArea(const TList_Point3D& P) {
    double s = 0;
    const int32_t n = P.Count();
    for (int32_t i = 0; i < n; ++i) {
        const TPoint3D& a = P.Items()[i];
        const TPoint3D& b = P.Items()[(i + 1) % n];
        s += a.X * b.Y - b.X * a.Y;
    }
    return s / 2;
}

// A closed counter-clockwise copy; fewer than three points give nothing.
TList_Point3D CcwRing(const TList_Point3D& P) {
    TList_Point3D r;
    if (P.Count() < 3) return r;
    const bool ccw = SignedArea(P) >= 0;
    for (int32_t k = 0; k < P.Count(); ++k) {
        // A clockwise ring is read from its end, which turns it round.
        const TPoint3D& p = P.Items()[ccw ? k : P.Count() - 1 - k];
        r.AddPoint(p.X, p.Y, 0, 0);
    }
    const TPoint3D a = r.Items()[0], b = r.Items()[r.Count() - 1];
    // The first point is repeated unless the ring is closed already. A triangle thus has four
    // points, which is why callers take fewer than four as no ring.
    if (!EqualEps(a.X, b.X, kEps) || !EqualEps(a.Y, b.Y, kEps)) r.AddPoint(a.X, a.Y, 0, 0);
    return r;
}

// Turns a counter-clockwise ring into a clockwise one, the winding of a hole when faces are
// combined.
TList_Point3D ReversedRing(const TList_Point3D& P) {
    TList_Point3D r;
    for (int32_t i = P.Count() - 1; i >= 0; --i) r.AddPoint(P.Items()[i].X, P.Items()[i].Y, 0, 0);
    return r;
}

std::vector<TPoint2D> Corners(const TList_Point3D& Ring) { return OutlineCorners(Ring); }

// Extent of the points added. While Empty is true the zeros mean nothing, so readers have to test
// it first.
struct TBox {
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    bool Empty = true;
    bool Finite = true;  // every point added finite
    void Add(double X, double Y) {
        // A later point that is not a number loses every comparison and leaves the extents
        // unchanged; this flag is the only trace of it.
        Finite = Finite && std::isfinite(X) && std::isfinite(Y);
        if (Empty) MinX = MaxX = X, MinY = MaxY = Y, Empty = false;
        MinX = std::min(MinX, X), MaxX = std::max(MaxX, X);
        MinY = std::min(MinY, Y), MaxY = std::max(MaxY, Y);
    }
    void Add(const TList_Point3D& P) {
        for (int32_t i = 0; i < P.Count(); ++i) Add(P.Items()[i].X, P.Items()[i].Y);
    }
};

// The common part of two rings as CcwRing makes them, as counter-clockwise
// pieces.
std::vector<TList_Point3D> CcwIntersection(const TList_Point3D& a, const TList_Point3D& b) {
    std::vector<TList_Point3D> out;
    if (a.Count() < 4 || b.Count() < 4) return out;
    TList_Face3D f;
    f.AddPoints(a, 0);
    f.AddPoints(b, 0);
    // Combine(true) leaves the common part, whereas Combine(false) elsewhere unites the faces and
    // cuts the clockwise ones out. Slivers and clockwise results are dropped.
    f.Combine(true);
    for (int32_t i = 0; i < f.Count(); ++i)
        if (SignedArea(f.Face(i)) > kEps) out.push_back(CcwRing(f.Face(i)));
    return out;
}

// The common part of two outlines, as counter-clockwise pieces.
std::vector<TList_Point3D> Intersection(const TList_Point3D& A, const TList_Point3D& B) {
    return CcwIntersection(CcwRing(A), CcwRing(B));
}

// A zone: its outer rings and the holes separate divisions cut into it.
struct TZone {
    std::vector<TList_Point3D> Outer, Holes;
    TBox Box;
};

// Collects the regions on level Storey + 1 that are set apart for this direction. Attr9 0 applies
// to both directions, 1 only to direction 1 and 2 only to direction 0, so the two directions can
// have different zones.
std::vector<TList_Point3D> CollectSeparateDivisions(const BuildingModel& Building, uint8_t D, int32_t Storey) {
    std::vector<TList_Point3D> out;
    const auto& regions = Building.Perimeters;
    const uint8_t own = D == 1 ? 1 : 2;
    for (int32_t i = 1; i <= regions.Count(); ++i) {
        const TPerimeterRec r = regions[i];
        if (r.RegionKind != kSeparateDivision || r.Floor != Storey + 1) continue;
        if (r.Attr9 != 0 && r.Attr9 != own) continue;
        TList_Point3D ring;
        ReadRegion(r, ring);
        if (ring.Count() >= 3) out.push_back(CcwRing(ring));
    }
    return out;
}

// Cuts the separate divisions out of the outline, makes a zone of each remaining part, and then
// adds each separate division as a zone of its own. Its floor is thus counted in its own zone and
// not in the surrounding one.
std::vector<TZone> BuildCalcZones(const TList_Point3D& Outline, const std::vector<TList_Point3D>& Separate) {
    std::vector<TZone> zones;
    const TList_Point3D outline = CcwRing(Outline);
    if (outline.Count() >= 4) {
        TList_Face3D work;
        work.AddPoints(outline, 0);
        // Entered clockwise, the divisions act as holes in the union.
        for (const TList_Point3D& s : Separate) work.AddPoints(ReversedRing(s), 0);
        if (!Separate.empty()) work.Combine(false);
        std::vector<TList_Point3D> holes;
        for (int32_t i = 0; i < work.Count(); ++i) {
            // The sign tells a remaining part (positive) from a hole left in one (negative); faces
            // of practically no area are neither.
            const double a = SignedArea(work.Face(i));
            if (a > kEps) {
                TZone z;
                z.Outer.push_back(CcwRing(work.Face(i)));
                z.Box.Add(z.Outer.back());
                zones.push_back(std::move(z));
            } else if (a < -kEps) {
                holes.push_back(work.Face(i));
            }
        }
        for (const TList_Point3D& h : holes) {
            TPoint2D c{};
            // A hole belongs to the zone containing its label point. The hole is clockwise as it
            // comes from the union, so it is turned for this call but stored as it is, ready to be
            // cut out again later.
            PolygonLabelPoint(CcwRing(h), c);
            for (TZone& z : zones) {
                TList_Face3D one;
                one.AddPoints(z.Outer.front(), 0);
                if (PointInFaceList(one, c.X, c.Y) != 0) {
                    z.Holes.push_back(h);
                    break;
                }
            }
        }
    }
    for (const TList_Point3D& s : Separate) {
        TZone z;
        z.Outer.push_back(s);
        z.Box.Add(s);
        zones.push_back(std::move(z));
    }
    return zones;
}

// A wall line as one zone sees it: position in metres and a class that may differ from the line's
// own.
struct TZoneLine {
    double Pos = 0;
    uint8_t Class = 0;
};

// Reach (m): a zone's edge drawn a millimetre off a line, within it, lies
// on that line.
std::vector<TZoneLine> ZoneWallLines(uint8_t D, const TList_KeisanWallLineData& Lines, const TZone& Z, double Reach) {
    const double lo = (D == 0 ? Z.Box.MinX : Z.Box.MinY) * kToM, hi = (D == 0 ? Z.Box.MaxX : Z.Box.MaxY) * kToM;
    std::vector<TZoneLine> out;
    for (int32_t i = 0; i < Lines.Count(); ++i) {
        const TKeisanWallLineData& l = *Lines.GetItem(i);
        if (!LessEq(lo - Reach, l.Pos) || !LessEq(l.Pos, hi + Reach)) continue;
        TZoneLine z{l.Pos, l.CorrectedClass};
        // A weak line on the zone's edge bounds the zone and is raised to class 1 in this copy.
        // The same line in the middle of another zone stays 0 there and is dropped by the caller.
        if (z.Class == 0 && (LessEq(std::fabs(l.Pos - lo), Reach) || LessEq(std::fabs(l.Pos - hi), Reach))) z.Class = 1;
        out.push_back(z);
    }
    return out;
}

// The pieces of the zone between the positions A and B (m) across, and
// their extent along in m.
std::vector<TList_Point3D> ZoneStripBetweenLines(uint8_t D, const TZone& Z, double A, double B, double& Along) {
    const double a = std::min(A, B) / kToM, b = std::max(A, B) / kToM;
    // 10 mm beyond the zone at both ends, so the band's short sides never run along the zone's
    // edges.
    const double m = 1000;
    TList_Point3D band;
    const double lo = (D == 0 ? Z.Box.MinY : Z.Box.MinX) - m, hi = (D == 0 ? Z.Box.MaxY : Z.Box.MaxX) + m;
    const double corners[4][2] = {{a, lo}, {b, lo}, {b, hi}, {a, hi}};  // across, along
    for (const auto& c : corners) {
        // Swapping the axes for direction 1 also turns the winding; Intersection puts both rings
        // the same way round, so that does no harm.
        if (D == 0) band.AddPoint(c[0], c[1], 0, 0);
        else band.AddPoint(c[1], c[0], 0, 0);
    }
    band.AddPoint(band.Items()[0].X, band.Items()[0].Y, 0, 0);
    std::vector<TList_Point3D> pieces;
    for (const TList_Point3D& outer : Z.Outer)
        for (TList_Point3D& p : Intersection(outer, band)) pieces.push_back(std::move(p));
    // Holes are cut after the band, which may split a piece into several; each becomes a division
    // of its own.
    if (!Z.Holes.empty() && !pieces.empty()) {
        TList_Face3D work;
        for (const TList_Point3D& p : pieces) work.AddPoints(p, 0);
        for (const TList_Point3D& h : Z.Holes) work.AddPoints(h, 0);
        work.Combine(false);
        pieces.clear();
        for (int32_t i = 0; i < work.Count(); ++i)
            if (SignedArea(work.Face(i)) > kEps) pieces.push_back(CcwRing(work.Face(i)));
    }
    TBox box;
    for (const TList_Point3D& p : pieces) box.Add(p);
    // Extent from the first piece to the last, gaps included, and 0 when nothing of the zone lies
    // in the band.
    Along = box.Empty ? 0 : (D == 0 ? box.MaxY - box.MinY : box.MaxX - box.MinX) * kToM;
    return pieces;
}

// GridAxisName is given millimetres, so the position in metres is multiplied by 1000.
std::string AxisName(const BuildingModel& Building, uint8_t YAxis, double Metres) {
    std::string s;
    GridAxisName(Building, YAxis, s, Metres * 1000);
    return s;
}

bool Graded(Integer Grade) { return Grade != 0; }

// The braces of level s+1 whose midpoint lies inside the division.
void DivisionBraces(const BuildingModel& Building, int32_t Storey, const TList_Point3D& Division,
                    TKeisanFlplPowerDivi& Out, const TKeisanMain& Root, uint8_t Route, const TKeisanEnv& Env,
                    double& Sum, double& Least) {
    Sum = 0, Least = 0;
    // The ring is closed once more, as the inside test takes a closed array together with its
    // number of corners.
    const std::vector<TPoint2D> poly = [&] {
        std::vector<TPoint2D> p = Corners(Division);
        if (!p.empty()) p.push_back(p.front());
        return p;
    }();
    if (poly.size() < 4) return;
    std::vector<const TKeisanHiuc*> inside;
    const auto& hiuchi = Building.Hiuchi;
    for (int32_t b = 0; b < Root.Braces.Count(); ++b) {
        const TKeisanHiuc* kb = Root.Braces.GetItem(b);
        // Result records whose brace no longer matches a row of the table are skipped before the
        // index is used.
        if (kb->BraceIndex < 1 || kb->BraceIndex > hiuchi.Count()) continue;
        const THiuchiRec h = hiuchi[kb->BraceIndex];
        if (h.Floor != Storey + 1) continue;
        const TSegment2D l = h.Line;
        if (Poly_PointInside(Pt_Mid(l.P1, l.P2), poly.data(), static_cast<int32_t>(poly.size()) - 1) == 3)
            inside.push_back(kb);
    }
    if (inside.empty()) return;
    // The share of area per brace must be known before any multiplier is worked out, so the braces
    // are collected first and rated in a second pass. Four braces in 12 m² have 3 m² each.
    // Out.Area must already be set.
    Out.SetBraceTribArea(Out.Area / static_cast<double>(inside.size()));
    // Starts at a very large value so that the first brace replaces it; the early return above
    // keeps this value from reaching the caller.
    Least = 2147483647.0;
    for (const TKeisanHiuc* kb : inside) {
        const double mult = HorizontalBraceMultiplier(Building, *kb, Route, Env, Out.BraceTribArea);
        auto e = std::make_unique<TKeisanFlplPowerDiviHiuc>(Out.RoundingMode);
        e->SetBraceId(kb->BraceIndex);
        e->SetRatio(mult);
        Out.Braces.Add(std::move(e));
        Sum += mult;
        Least = std::min(Least, mult);
    }
}

// Length (internal units) of the ring's part on the line across at C:
// X = C for direction 0, Y = C for direction 1, by the crossings of its
// edges counted half-open.
double RingLengthOnLine(uint8_t D, const std::vector<TPoint2D>& Ring, double C) {
    std::vector<double> at;
    const size_t n = Ring.size();
    for (size_t i = 0; i < n; ++i) {
        const TPoint2D& p = Ring[i];
        const TPoint2D& q = Ring[(i + 1) % n];
        const double u1 = D == 0 ? p.X : p.Y, u2 = D == 0 ? q.X : q.Y;
        const double v1 = D == 0 ? p.Y : p.X, v2 = D == 0 ? q.Y : q.X;
        // The half-open test counts a corner lying on C once and not twice, and skips edges along
        // C, for which the division would be by zero. On a square from 0 to 4, C = 0 gives 4 but C
        // = 4 gives 0, so a section exactly on an edge depends on the side.
        if ((u1 <= C && C < u2) || (u2 <= C && C < u1)) at.push_back(v1 + (C - u1) * (v2 - v1) / (u2 - u1));
    }
    std::sort(at.begin(), at.end());
    double len = 0;
    // Sorted crossings alternate between entering and leaving, so each pair spans a part inside.
    // Crossings at 0, 1, 3 and 4 give a length of 2.
    for (size_t i = 0; i + 1 < at.size(); i += 2) len += at[i + 1] - at[i];
    return len;
}

// One piece of a face inside the division. A face cut into several pieces has several entries with
// the same Owner.
struct TFacePiece {
    std::vector<TPoint2D> Ring;
    int32_t Owner = 0;
    double Multiplier = 0;
};

// A face of the level that may lie in a division: a room, a roof face or a
// brace region, read once for all the storey's divisions, and its ring as
// CcwRing makes it for every division's common part.
struct TFaceSource {
    TList_Point3D Ring;
    TBox Box;
    int32_t Owner = 0;
    double Multiplier = 0;
    TList_Point3D Ccw;
};

// Box and Ccw are worked out here once, because each division in both directions uses them again.
// A ring of fewer than three points leaves Ccw empty and so never yields a piece.
void AddFaceSource(TList_Point3D Ring, int32_t Owner, double Multiplier, std::vector<TFaceSource>& Out) {
    TFaceSource f{std::move(Ring), {}, Owner, Multiplier, {}};
    f.Box.Add(f.Ring);
    f.Ccw = CcwRing(f.Ring);
    Out.push_back(std::move(f));
}

// The rooms, then the roof faces, then (without the brace count) the brace
// regions of the level above the storey, each in table order.
std::vector<TFaceSource> FloorFaceSources(const BuildingModel& Building, int32_t Storey, const TKeisanMain& Root,
                                          const TKeisanEnv& Env) {
    const BuildingModel& m = Building;
    const int32_t level = Storey + 1;
    std::vector<TFaceSource> out;
    for (int32_t i = 0; i < Root.Rooms.Count(); ++i) {
        const TKeisanRoom& r = *Root.Rooms.GetItem(i);
        // A result without a valid row in the room table is skipped.
        if (r.RoomIndex < 1 || r.RoomIndex > m.Rooms.Count()) continue;
        const TRoomRec rec = m.Rooms[r.RoomIndex];
        if (rec.Floor != level) continue;
        TList_Point3D ring;
        RoomRing(rec, ring);
        AddFaceSource(std::move(ring), kRoomOwner + r.RoomIndex, r.DiaphragmMultiplier, out);
    }
    for (int32_t i = 0; i < Root.RoofFaces.Count(); ++i) {
        const TKeisanRosu& r = *Root.RoofFaces.GetItem(i);
        if (r.FaceIndex < 1 || r.FaceIndex > m.RoofFaces.Count()) continue;
        const TRoofFaceRec f = m.RoofFaces[r.FaceIndex];
        if (f.Floor != level) continue;
        TList_Point3D ring;
        const int32_t count = f.PointCount;
        // The stored count is held to 0 to 50 before it is used as an index. Points 0 to n are
        // read, one more than the count, and a count of 0 leaves the ring empty.
        const int32_t n = std::clamp<int32_t>(count, 0, 50);
        for (int32_t k = 0; k <= n && n > 0; ++k) {
            const TPoint2D p = f.Outline[static_cast<size_t>(k)];
            ring.AddPoint(p.X, p.Y, 0, 0);
        }
        AddFaceSource(std::move(ring), kRoofOwner + r.FaceIndex, r.DiaphragmMultiplier, out);
    }
    // With a non-zero setting the braces enter through the division's own brace ratio, so the
    // regions are left out here and the braces are not counted twice.
    if (Env.HiuchiKuga == 0)
        for (int32_t i = 1; i <= m.Perimeters.Count(); ++i) {
            const TPerimeterRec r = m.Perimeters[i];
            if (r.RegionKind != kBraceRegion || r.Floor != level) continue;
            const int32_t at = Root.BraceRegions.IndexOfRegion(i, static_cast<uint8_t>(level));
            // A region without a result still becomes a face, with multiplier 0: it adds nothing
            // to the sum but can appear among the division's faces.
            const double mult = at >= 0 ? Root.BraceRegions.GetItem(at)->RegionMultiplier : 0;
            TList_Point3D ring;
            ReadRegion(r, ring);
            AddFaceSource(std::move(ring), kBraceRegionOwner + i, mult, out);
        }
    return out;
}

// Boxes more than 1 mm apart: the outlines have no common part. Anything
// not finite is never apart.
bool BoxesApart(const TBox& A, const TBox& B) {
    constexpr double cMargin = 100;
    // An empty box rules nothing out; the intersection then finds that there is no ring.
    if (A.Empty || B.Empty) return false;
    return A.MaxX < B.MinX - cMargin || B.MaxX < A.MinX - cMargin || A.MaxY < B.MinY - cMargin ||
           B.MaxY < A.MinY - cMargin;
}

// Boxes of finite outlines that at most touch, along an edge or at a
// corner: the outlines' common part has no area, and the intersection,
// which keeps only pieces of area, is not worth making. Neighbouring rooms
// and divisions meet so more often than they overlap.
bool BoxesOnlyTouch(const TBox& A, const TBox& B) {
    // The comparisons below are exact, so boxes with a value that is not finite are left to the
    // intersection.
    if (A.Empty || B.Empty || !A.Finite || !B.Finite) return false;
    return A.MaxX <= B.MinX || B.MaxX <= A.MinX || A.MaxY <= B.MinY || B.MaxY <= A.MinY;
}

// The smallest Σ(multiplier × length in m) over the sections along the
// lines through the division's faces; its faces go into the division.
double DivisionFloorFaces(uint8_t D, const std::vector<TFaceSource>& Sources, const TList_Point3D& Division,
                          TKeisanFlplPowerDivi& Out) {
    TBox box;
    box.Add(Division);
    const TList_Point3D division = CcwRing(Division);
    std::vector<TFacePiece> pieces;
    for (const TFaceSource& f : Sources) {
        // Both tests only save work: pairs dropped here would give no piece with area anyway.
        if (BoxesApart(f.Box, box) || BoxesOnlyTouch(f.Box, box)) continue;
        for (const TList_Point3D& p : CcwIntersection(f.Ccw, division))
            pieces.push_back({Corners(p), f.Owner, f.Multiplier});
    }

    // Breaks at the edges along the lines and at both ends of oblique ones.
    std::vector<double> breaks;
    for (const TFacePiece& f : pieces)
        for (size_t i = 0; i < f.Ring.size(); ++i) {
            const TPoint2D& p = f.Ring[i];
            const TPoint2D& q = f.Ring[(i + 1) % f.Ring.size()];
            const double u1 = D == 0 ? p.X : p.Y, u2 = D == 0 ? q.X : q.Y;
            const double v1 = D == 0 ? p.Y : p.X, v2 = D == 0 ? q.Y : q.X;
            // An edge along the lines gives one break, an oblique edge one at each end. Edges
            // running straight across are passed over, since the length along the lines does not
            // change on them.
            if (EqualEps(u1, u2, kEps)) breaks.push_back(u1);
            else if (!EqualEps(v1, v2, kEps)) breaks.push_back(u1), breaks.push_back(u2);
        }
    // Sorted first, since unique only compares neighbours; breaks closer than kEps become one.
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end(), [](double a, double b) { return EqualEps(a, b, kEps); }),
                 breaks.end());

    struct TEntry {
        int32_t Owner;
        double Multiplier, Length;
    };
    bool found = false;
    double best = 0;
    std::vector<TEntry> bestEntries;
    for (size_t k = 0; k + 1 < breaks.size(); ++k) {
        const double a = breaks[k], b = breaks[k + 1];
        if (!LessEps(a, b, kEps)) continue;
        // Between two breaks each length changes linearly, so the least sum lies at an end of the
        // strip. The sections are taken just inside the ends, because on an edge itself
        // RingLengthOnLine would count a face or not depending on its side.
        for (double c : {a + kSectionOffset, (a + b) / 2, b - kSectionOffset}) {
            double sum = 0;
            std::vector<TEntry> entries;
            for (const TFacePiece& f : pieces) {
                const double len = RingLengthOnLine(D, f.Ring, c) * kToM;
                if (!(len > 0)) continue;
                sum += f.Multiplier * len;
                // Pieces of one face are put together, so the face appears once with its total
                // length on this section.
                auto same = std::find_if(entries.begin(), entries.end(), [&](const TEntry& e) { return e.Owner == f.Owner; });
                if (same != entries.end()) same->Length += len;
                else entries.push_back({f.Owner, f.Multiplier, len});
            }
            // Only a clearly smaller sum replaces the best one, so of equal sections the first
            // stays. A face of multiplier 2 over 3 m beside one of multiplier 1 over 3 m gives
            // sums of 6 and 3, and 3 is kept.
            if (!found || LessEps(sum, best, kEps)) {
                found = true;
                best = sum;
                bestEntries = std::move(entries);
            }
        }
    }
    // Only the faces of the governing section are recorded, not all faces lying in the division.
    for (const TEntry& e : bestEntries) {
        auto face = std::make_unique<TKeisanFlplPowerDiviKouMen>(Out.RoundingMode);
        face->SetFaceOfsIndex(e.Owner);
        face->SetFaceRatio(e.Multiplier);
        face->SetFaceLength(e.Length);
        Out.Faces.Add(std::move(face));
    }
    return found ? best : 0;
}

// The parts inside the division of the edges of Outline that run across
// the lines (constant Y for direction 0); an edge a hair off square, its
// ends within Reach of one line across, still does.
void AddOutlineEdgesAcross(uint8_t D, const TList_Point3D& Outline, const TList_Point3D& Division, double Reach,
                           TList_Line3D& Out) {
    const std::vector<TPoint2D> pts = Corners(Outline);
    for (size_t i = 0; i < pts.size(); ++i) {
        const TPoint2D& p = pts[i];
        const TPoint2D& q = pts[(i + 1) % pts.size()];
        // The flag selects edges along X for direction 0 and along Y for direction 1.
        if (!RunsAlongAxis(p, q, D == 0, Reach)) continue;
        // Consecutive equal points make an edge without direction, which would otherwise pass as
        // running along either axis.
        if (EqualEps(p.X, q.X, kEps) && EqualEps(p.Y, q.Y, kEps)) continue;
        TList_Line3D pieces;
        // An edge that misses the division leaves no pieces; one crossing a recess can leave
        // several.
        if (!ClipLineToPolygon({p.X, p.Y, 0}, {q.X, q.Y, 0}, Division, true, true, pieces)) continue;
        for (int32_t k = 0; k < pieces.Count(); ++k) Out.AddSegment(pieces.Items()[k].P1, pieces.Items()[k].P2, 0);
    }
}

// Pieces a hair off square are laid square, on the line of a square piece
// within Reach or else on their own middle, so that they merge with their
// neighbours as square ones do.
TList_Line3D LaidSquare(uint8_t D, const TList_Line3D& Pieces, double Reach) {
    auto across = [D](const TPoint3D& P) { return D == 0 ? P.Y : P.X; };
    // The square positions are gathered in a first pass, so that a piece can be laid on one that
    // comes after it in the list.
    std::vector<double> square;
    for (int32_t k = 0; k < Pieces.Count(); ++k) {
        const TLine3D& l = Pieces.Items()[k];
        if (EqualEps(across(l.P1), across(l.P2), kEps)) square.push_back(across(l.P1));
    }
    TList_Line3D out;
    for (int32_t k = 0; k < Pieces.Count(); ++k) {
        TLine3D l = Pieces.Items()[k];
        if (!EqualEps(across(l.P1), across(l.P2), kEps)) {
            double at = (across(l.P1) + across(l.P2)) / 2;
            // The first position within Reach wins. With a reach of 500, a piece from 100000 to
            // 100040 goes to a square one at 100300 if there is one, otherwise to its own middle
            // at 100020.
            for (const double c : square)
                if (LessEqEps(std::fabs(c - at), Reach, kEps)) {
                    at = c;
                    break;
                }
            (D == 0 ? l.P1.Y : l.P1.X) = at;
            (D == 0 ? l.P2.Y : l.P2.X) = at;
        }
        out.AddSegment(l.P1, l.P2, 0);
    }
    return out;
}

// Gathers the lines across the wall lines on which joints are judged: a chord through the middle
// of the division, and the parts of both outlines' edges inside it. Outline2 may be null, as when
// there is no outline above.
TList_Line3D DivisionChordSegments(uint8_t D, const TList_Point3D& Outline1, const TList_Point3D* Outline2,
                                   const TList_Point3D& Division, double Reach) {
    TList_Line3D out;
    TBox b;
    b.Add(Division);
    if (!b.Empty) {
        TPoint3D s{}, e{};
        if (D == 0) {
            const double y = (b.MinY + b.MaxY) / 2;
            // The inset of 100 mm at both ends keeps the chord's ends off the wall lines that
            // bound the division. A division 200 mm wide or less therefore gets no chord.
            s = {b.MinX + kChordInset, y, 0}, e = {b.MaxX - kChordInset, y, 0};
        } else {
            const double x = (b.MinX + b.MaxX) / 2;
            s = {x, b.MinY + kChordInset, 0}, e = {x, b.MaxY - kChordInset, 0};
        }
        TList_Line3D pieces;
        if (LessEps(D == 0 ? s.X : s.Y, D == 0 ? e.X : e.Y, kEps) &&
            ClipLineToPolygon(s, e, Division, true, true, pieces))
            for (int32_t k = 0; k < pieces.Count(); ++k) out.AddSegment(pieces.Items()[k].P1, pieces.Items()[k].P2, 0);
    }
    AddOutlineEdgesAcross(D, CcwRing(Outline1), Division, Reach, out);
    if (Outline2) AddOutlineEdgesAcross(D, CcwRing(*Outline2), Division, Reach, out);
    // Laying square comes before merging, since pieces slightly askew would not be joined with
    // their neighbours. Pieces without length are removed last.
    out = LaidSquare(D, out, Reach);
    out.MergeParallel(true);
    out.RemoveZeroLength();
    return out;
}

// Reach (internal units): how far an edge may lie off square, or a
// segment's end off the corner or edge it stands on.
uint8_t DivisionJointLocation(const BuildingModel& Building, uint8_t D, const TList_Point3D& Division,
                              const TKeisanFlplPowerXYArea& Zone, int32_t Storey, const TList_Point3D& Outline1,
                              const TList_Point3D* Outline2, double Reach) {
    // Starts from the mildest class, 3, and keeps the smallest found, so one joint in a severe
    // place decides for the whole division.
    uint8_t c = 3;
    const TList_Line3D segs = DivisionChordSegments(D, Outline1, Outline2, Division, Reach);
    for (int32_t i = 0; i < segs.Count(); ++i) {
        const TLine3D& l = segs.Items()[i];
        const TPoint2D a{l.P1.X, l.P1.Y}, b{l.P2.X, l.P2.Y};
        const uint8_t o = RunsAlongAxis(a, b, false, Reach) ? 0 : 1;
        // Each segment is judged at both ends. The last of the two points is the joint and the
        // first is the end the member runs to, hence the swapped pair.
        c = std::min({c, JointLocationClass(Building, Outline1, Outline2, o, Zone, true, b, a, Storey, Reach),
                      JointLocationClass(Building, Outline1, Outline2, o, Zone, true, a, b, Storey, Reach)});
    }
    return c;
}

// The foot of P lies on A-B lengthened by Reach at both ends.
bool FootWithin(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, double& Side, double Reach = 0) {
    // The two values tell how far the foot lies beyond either end of A-B. Side receives the
    // distance from the line with its sign, which callers use only after a true result.
    double before = 0, after = 0;
    if (!Pt_LineRelPos(A.X, A.Y, B.X, B.Y, P.X, P.Y, Side, before, after)) return false;
    return LessEq(before, std::fabs(Reach)) && LessEq(after, std::fabs(Reach));
}

// A1-A2 runs along B1-B2: its ends part from the line's direction by no
// more than Reach (a member a hair off square still runs along the edge).
bool Parallel(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, double Reach) {
    const double ux = A2.X - A1.X, uy = A2.Y - A1.Y, vx = B2.X - B1.X, vy = B2.Y - B1.Y;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    // A segment without length has no direction and counts as parallel.
    if (!(lu > 0) || !(lv > 0)) return true;
    const double across = std::fabs(ux * vy - uy * vx) / lv;
    // Two ways to pass: practically the same direction, or ends parting by no more than Reach. The
    // second also wants the part along the line to be the greater one; without that, a member of
    // 400 units at right angles would pass with a reach of 500.
    return across / lu < 1e-9 || (LessEq(across, std::fabs(Reach)) && std::fabs(ux * vx + uy * vy) / lv > across);
}

// Brings an angle into the range above -π up to and including π, so that its sign tells a left
// turn from a right one: 3π/2 becomes -π/2.
double NormalizedAngle(double A) {
    A = static_cast<double>(ReduceTurns(A, 2 * std::numbers::pi));
    while (A <= -std::numbers::pi) A += 2 * std::numbers::pi;
    while (A > std::numbers::pi) A -= 2 * std::numbers::pi;
    return A;
}

// Stores both values and the judgement, and returns whether the joint suffices. The required value
// is read back from Div, so the ratio agrees with the one that was stored.
bool Judged(TKeisanFlplPowerDivi& Div, double Required, double Existing) {
    Div.SetPerimeterJointRequired(Required);
    Div.SetPerimeterJointExisting(Existing);
    Div.SetJudgeValue(JointJudgeValue(Div.PerimeterJointRequired, Existing));
    const bool ok = LessEq(Div.JudgeValue, 1.0);
    Div.SetJudgeOk(ok ? 255 : 0);
    return ok;
}

}  // namespace

// Drops the closing point if the ring repeats its first one, so that a loop taking the next corner
// modulo the count meets no edge of zero length there.
std::vector<TPoint2D> OutlineCorners(const TList_Point3D& Ring) {
    std::vector<TPoint2D> pts;
    int32_t n = Ring.Count();
    if (n > 1 && EqualEps(Ring.Items()[0].X, Ring.Items()[n - 1].X, kEps) &&
        EqualEps(Ring.Items()[0].Y, Ring.Items()[n - 1].Y, kEps))
        --n;
    for (int32_t i = 0; i < n; ++i) pts.push_back({Ring.Items()[i].X, Ring.Items()[i].Y});
    return pts;
}

double JointJudgeValue(double Required, double Existing) {
    if (EqualEps(Existing, 0, kEps) && EqualEps(Required, 0, kEps)) return 0;
    if (EqualEps(Existing, 0, kEps)) return 9999;
    return SafeDivide(Required, Existing);
}

// Factor for the storeys resting on the interval. An interval without class 2 lines on both sides
// gets 2.0; with them it is 1.0 on the top storey and, below that, 1.0 if a line of the storey
// above lands inside the interval and 0.5 if not. The wall lines of the storey above must
// therefore be built already.
double DiaphragmAlpha(const BuildingModel& Building, uint8_t Direction, int32_t Storey, uint8_t ClassA, uint8_t ClassB,
                      double PosA, double PosB, const TKeisanMain& Root, double Reach) {
    const bool both = ClassA == 2 && ClassB == 2;
    if (Storey >= StoreyCount(Building)) return both ? 1.0 : 2.0;
    if (!both) return 2.0;
    if (Storey + 1 > TKeisanWallLine::cStoreys) return 0.5;
    const TList_KeisanWallLineData& above =
        Direction == 0 ? *Root.WallLine.GetListY(Storey + 1) : *Root.WallLine.GetListX(Storey + 1);
    // An upper line within Reach of this interval's own lines stands on them.
    const double lo = std::min(PosA, PosB) + std::fabs(Reach), hi = std::max(PosA, PosB) - std::fabs(Reach);
    for (int32_t i = 0; i < above.Count(); ++i) {
        const TKeisanWallLineData& l = *above.GetItem(i);
        if ((l.CorrectedClass == 1 || l.CorrectedClass == 2) && LessEps(lo, l.Pos, kEps) && LessEps(l.Pos, hi, kEps))
            return 1.0;
    }
    return 0.5;
}

// Ranks the place of joint P2, whose member runs from there to P1: 0 root of a lower roof, 1
// re-entrant corner, 2 middle of a long interval, 3 elsewhere. The tests run from the most severe
// down and the first that holds decides. Zone must hold its wall lines in order of position.
uint8_t JointLocationClass(const BuildingModel& Building, const TList_Point3D& Outline1, const TList_Point3D* Outline2,
                           uint8_t Orientation, const TKeisanFlplPowerXYArea& Zone, bool EndJoint, const TPoint2D& P1,
                           const TPoint2D& P2, int32_t Level, double Reach) {
    const double reach = std::fabs(Reach);
    const TList_Point3D o1 = CcwRing(Outline1);
    // The root of a lower roof: P2 on an edge of the outline above, the
    // member running out to its right, and the edge's line inside the floor.
    if (Outline2 && Outline2->Count() >= 3 && Level <= StoreyCount(Building)) {
        const std::vector<TPoint2D> up = Corners(CcwRing(*Outline2));
        for (size_t i = 0; i < up.size(); ++i) {
            const TPoint2D& a = up[i];
            const TPoint2D& b = up[(i + 1) % up.size()];
            double side2 = 0, side1 = 0;
            // The joint itself has to lie on this upper edge, both along it and across it.
            if (!FootWithin(a, b, P2, side2, reach) || !LessEq(std::fabs(side2), reach)) continue;
            // On a counter-clockwise ring the right side is the outside, so the member runs out
            // over the lower roof.
            if (!FootWithin(a, b, P1, side1, reach) || !LessEps(side1, 0, kEps)) continue;
            const double len = std::hypot(b.X - a.X, b.Y - a.Y);
            TBox box;
            box.Add(o1);
            // The floor's diagonal plus the edge's own length, enough for the lengthened edge to
            // cross the whole floor. An empty floor gives 0 and is stopped by the point count
            // below.
            const double far = box.Empty ? 0 : std::hypot(box.MaxX - box.MinX, box.MaxY - box.MinY) + len;
            const double ux = (b.X - a.X) / len, uy = (b.Y - a.Y) / len;
            TList_Line3D pieces;
            if (o1.Count() >= 4 && ClipLineToPolygon({a.X - ux * far, a.Y - uy * far, 0},
                                                     {b.X + ux * far, b.Y + uy * far, 0}, o1, true, true, pieces))
                for (int32_t k = 0; k < pieces.Count(); ++k) {
                    const TLine3D& p = pieces.Items()[k];
                    double side = 0;
                    // The joint must also lie on a piece of that line inside the lower floor.
                    if (FootWithin({p.P1.X, p.P1.Y}, {p.P2.X, p.P2.Y}, P2, side, reach)) return 0;
                }
            // Only the first upper edge that passes both tests is examined; after it the other
            // classes are tried.
            break;
        }
    }
    // Position across the wall lines in metres, the same axis as their Pos: Y for a member of
    // constant X, X otherwise.
    const double c = (Orientation == 0 ? P2.Y : P2.X) * kToM;
    const int32_t lines = Zone.WallLines.Count();
    // A re-entrant corner more than 1.5 m inside the outermost lines.
    if (lines > 0) {
        // Distance to the nearer of the two outermost lines; a joint within 1.5 m of one skips the
        // search for corners.
        const double e = std::min(std::fabs(c - Zone.WallLines.GetItem(0)->Pos),
                                  std::fabs(c - Zone.WallLines.GetItem(lines - 1)->Pos));
        const std::vector<TPoint2D> v = Corners(o1);
        const size_t n = v.size();
        if (LessEps(1.5, e, kEps) && n >= 3) {
            const TPoint2D m = Pt_Mid(P1, P2);
            for (size_t k = 0; k < n; ++k) {
                const TPoint2D& prev = v[(k + n - 1) % n];
                const TPoint2D& at = v[k];
                const TPoint2D& next = v[(k + 1) % n];
                // Passes over corners that are not level with the joint in the direction of the
                // member.
                if (!LessEq(std::fabs((Orientation == 0 ? at.Y : at.X) - (Orientation == 0 ? P2.Y : P2.X)), reach))
                    continue;
                // Negative where the ring turns right, which on a counter-clockwise ring is a
                // re-entrant corner. From (0,0) over (2,0) to (2,-2) the direction to the next
                // point is -45° and to the corner 0°, giving -45°.
                const double w = NormalizedAngle(Pt_Angle(prev.X, prev.Y, next.X, next.Y) -
                                                 Pt_Angle(prev.X, prev.Y, at.X, at.Y));
                if (!LessEps(w, 0, kEps)) continue;
                double side = 0;
                if (Parallel(P1, P2, prev, at, reach)) {
                    // The member's middle must stand beside the edge itself, without reach, so a
                    // member merely in line with it further on is not taken.
                    if (FootWithin(prev, at, m, side)) return 1;
                } else if (Parallel(P1, P2, at, next, reach)) {
                    if (FootWithin(at, next, m, side)) return 1;
                }
            }
        }
    }
    // The middle of an interval over 4 m, for a joint at a member's end; a
    // joint within Reach of a wall line stands on it.
    if (EndJoint)
        for (int32_t k = 0; k + 1 < lines; ++k) {
            const double a = Zone.WallLines.GetItem(k)->Pos, b = Zone.WallLines.GetItem(k + 1)->Pos;
            const double r = reach * kToM;
            if (!LessEps(std::min(a, b) + r, c, kEps) || !LessEps(c, std::max(a, b) - r, kEps)) continue;
            // A joint lies inside one interval at most, so the search ends there. The count is
            // tested because the caller may still be adding intervals and those further on may not
            // exist yet.
            if (k < Zone.Intervals.Count() && LessEps(4.0, Zone.Intervals.GetItem(k)->Distance, kEps)) return 2;
            break;
        }
    return 3;
}

// Fills the results of one storey and adds its warnings. Storey 1 has to be calculated first, as
// it sets the brace flag for the others. Storeys out of range are ignored. A null Outline2 means
// that no outline above is considered.
void CalcFloorDiaphragm(const BuildingModel& Building, int32_t Storey, const TList_Point3D& Outline1,
                        const TList_Point3D* Outline2, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                        const TDataWorkFile& Work, const TKeisanEnv& Env) {
    if (Storey < 1 || Storey > TKeisanFlplPower::cStoreys) return;
    const BuildingModel& model = Building;
    TKeisanFlplPower& power = Root.FlplPower;
    if (Storey == 1) {
        bool braces = false;
        // Looks through the whole building, not just this storey, and stops at the first brace
        // found.
        for (int32_t i = 1; i <= model.Hagara.Count() && !braces; ++i) braces = model.Hagara[i].FrameKind == kFrameSujikai;
        power.SetHasBraces(braces ? 255 : 0);
    }
    const bool braceLimit = power.HasBraces != 0;
    const auto& k = Work.Kouzou;
    const bool seismic = Graded(k.SeismicGrade), wind = Graded(k.WindGrade);
    const int32_t n = StoreyCount(Building);
    TKeisanFlplPowerData& data = *power.GetStoreyData(Storey);
    data.Clear();
    if (seismic)
        data.SetSeismicUnitRequired(Root.WallCompEffic.GetStoreyData(Storey)->SeismicUnitRequired);
    if (wind && Env.FuuHekiRyo) {
        const int32_t row = Env.FuuHekiRyo->IndexOfValue(static_cast<double>(k.WindSpeedVo));
        if (row >= 0) {
            const TFuuHekiRyo& r = *Env.FuuHekiRyo->GetItem(row);
            // The top storey takes its own wind factor from the row, all lower ones the other.
            data.SetWindFactor(Storey == n ? r.FloorFactorTop : r.FloorFactorLower);
        }
    }
    const bool noBeams = model.Beams.Count() == 0;
    // Half the minimum spacing of wall lines (m): an edge or a line nearer
    // than that to a line is on it.
    const double lineReach = OnWallLineReach(Env.WallLineDist) * 0.001;
    // The order matches the classes of JointLocationClass, which index this array directly.
    const Integer codes[4] = {k.JointLeanTo, k.JointInnerCorner, k.JointMiddle, k.JointOther};
    // Read once for both directions and all divisions of the storey.
    const std::vector<TFaceSource> faces = FloorFaceSources(model, Storey, Root, Env);
    const uint8_t route = static_cast<uint8_t>(k.KeisanRoute);
    auto warn = [&](TCalcWarning W, const std::string& Text, const std::string& Detail) {
        Warnings.AddWarning(W, -1, static_cast<uint8_t>(Storey), Text, Detail, 0, -1);
    };

    for (uint8_t d = 0; d < 2; ++d) {
        const TList_KeisanWallLineData& lines = d == 0 ? *Root.WallLine.GetListY(Storey) : *Root.WallLine.GetListX(Storey);
        TKeisanFlplPowerXY& xy = d == 0 ? data.DirY : data.DirX;
        xy.Clear();
        const std::vector<TZone> zones = BuildCalcZones(Outline1, CollectSeparateDivisions(model, d, Storey));
        for (const TZone& z : zones) {
            auto madeArea = std::make_unique<TKeisanFlplPowerXYArea>();
            // The reference remains valid after the move below, since the list takes over the
            // pointer and the object itself stays where it is. Intervals and divisions are handled
            // in the same way.
            TKeisanFlplPowerXYArea& area = *madeArea;
            xy.Areas.Add(std::move(madeArea));
            for (const TZoneLine& l : ZoneWallLines(d, lines, z, lineReach)) {
                // Weak lines inside the zone do not divide it; the interval runs on to the next
                // line of class 1 or 2.
                if (l.Class != 1 && l.Class != 2) continue;
                auto line = std::make_unique<TKeisanFlplPowerWallLine>(Root.RoundingMode);
                line->SetPos(l.Pos);
                line->SetLineClass(l.Class);
                area.WallLines.Add(std::move(line));
            }
            for (int32_t p = 0; p + 1 < area.WallLines.Count(); ++p) {
                const TKeisanFlplPowerWallLine& la = *area.WallLines.GetItem(p);
                const TKeisanFlplPowerWallLine& lb = *area.WallLines.GetItem(p + 1);
                auto madeInter = std::make_unique<TKeisanFlplPowerWallInter>(Root.RoundingMode);
                TKeisanFlplPowerWallInter& inter = *madeInter;
                // Added before its divisions are treated, because JointLocationClass finds the
                // interval and its distance through the zone.
                area.Intervals.Add(std::move(madeInter));
                const uint8_t zoneAxis = d == 0 ? 0 : 1;
                const std::string text =
                    "[" + AxisName(model, zoneAxis, la.Pos) + "～" + AxisName(model, zoneAxis, lb.Pos) + "]";
                inter.SetDistance(std::fabs(lb.Pos - la.Pos));
                // The limit is 8 m where the building has braces, otherwise 12 m. The result is
                // always stored, but a warning needs a grade.
                const bool distanceOk = LessEq(inter.Distance, braceLimit ? 8.0 : 12.0);
                inter.SetDistanceOk(distanceOk ? 255 : 0);
                if (!distanceOk && (seismic || wind))
                    warn(d == 0 ? TCalcWarning::DiaphragmLineSpacingY : TCalcWarning::DiaphragmLineSpacingX, text, {});
                double along = 0;
                const std::vector<TList_Point3D> divisions = ZoneStripBetweenLines(d, z, la.Pos, lb.Pos, along);
                inter.SetDirDistance(along);
                inter.SetAlpha(
                    DiaphragmAlpha(Building, d, Storey, la.LineClass, lb.LineClass, la.Pos, lb.Pos, Root, lineReach));
                inter.SetSeismicRequiredRatio(inter.Alpha * inter.Distance * data.SeismicUnitRequired * 0.5);
                // Wind also depends on the depth along the lines: alpha 1 and 4 m over a depth of
                // 8 m give half the wind factor.
                inter.SetWindRequiredRatio(SafeDivide(inter.Alpha * inter.Distance, along) * data.WindFactor);

                for (const TList_Point3D& dj : divisions) {
                    TBox box;
                    box.Add(dj);
                    auto madeDiv = std::make_unique<TKeisanFlplPowerDivi>(Root.RoundingMode);
                    TKeisanFlplPowerDivi& div = *madeDiv;
                    inter.Divisions.Add(std::move(madeDiv));
                    const double minX = box.MinX * kToM, maxX = box.MaxX * kToM;
                    const double minY = box.MinY * kToM, maxY = box.MaxY * kToM;
                    // These ends run along the wall lines, so direction 1 uses X and direction 0
                    // uses Y; the distance across comes from the other axis.
                    div.SetPosMinus(d == 1 ? minX : minY);
                    div.SetPosPlus(d == 1 ? maxX : maxY);
                    div.SetWallLineDistance(d == 1 ? maxY - minY : maxX - minX);
                    div.SetWallLineDirDistance(d == 1 ? maxX - minX : maxY - minY);
                    // Product of the extents. It is set before DivisionBraces, which divides it
                    // among the braces.
                    div.SetArea(div.WallLineDistance * div.WallLineDirDistance);
                    double sum = 0, least = 0;
                    DivisionBraces(model, Storey, dj, div, Root, route, Env, sum, least);
                    const int32_t count = div.Braces.Count();
                    // Depending on the setting, the weakest brace or the mean counts; without
                    // braces the ratio is 0 and the mean is never divided by zero.
                    div.SetBraceRatio(count == 0 ? 0 : Env.HiucKMenMin ? least : sum / count);
                    // The governing section's sum is spread over the whole length along the lines:
                    // 3 on a length of 3 m gives a mean of 1.0.
                    div.SetFaceMeanRatio(SafeDivide(DivisionFloorFaces(d, faces, dj, div), div.WallLineDirDistance));
                    div.SetMeanExistingRatio(Env.HiuchiKuga != 0 ? div.FaceMeanRatio + div.BraceRatio
                                                                 : div.FaceMeanRatio);
                    // The other axis from the interval's text, so that both together locate the
                    // division on the plan.
                    const uint8_t divisionAxis = d == 0 ? 1 : 0;
                    const std::string detail = AxisName(model, divisionAxis, div.PosPlus) + "～" +
                                               AxisName(model, divisionAxis, div.PosMinus);
                    if (seismic) {
                        div.SetSeismicRatio(SafeDivide(div.MeanExistingRatio, inter.SeismicRequiredRatio));
                        const bool ok = LessEq(1.0, div.SeismicRatio);
                        div.SetSeismicOk(ok ? 255 : 0);
                        if (!ok)
                            warn(d == 0 ? TCalcWarning::DiaphragmSeismicY : TCalcWarning::DiaphragmSeismicX, text,
                                 detail);
                    }
                    if (wind) {
                        div.SetWindRatio(SafeDivide(div.MeanExistingRatio, inter.WindRequiredRatio));
                        const bool ok = LessEq(1.0, div.WindRatio);
                        div.SetWindOk(ok ? 255 : 0);
                        if (!ok)
                            warn(d == 0 ? TCalcWarning::DiaphragmWindY : TCalcWarning::DiaphragmWindX, text, detail);
                    }
                    // For 4 m between the lines and a mean ratio of 1.5 this is 4 × 1.5 × 0.185 =
                    // 1.11.
                    div.SetPerimeterRatio(div.WallLineDistance * div.MeanExistingRatio * 0.185);
                    // The rest judges the perimeter joint per division, which is done only in a
                    // model without beams.
                    if (!noBeams) continue;
                    // Kept below half the chord's inset, so that its ends stay
                    // in the middle of their interval.
                    const double jointReach = DivisionJointReach(lineReach / kToM, kChordInset);
                    const uint8_t c = DivisionJointLocation(Building, d, dj, area, Storey, Outline1, Outline2, jointReach);
                    div.SetPartName(Env.OutBeamEdge[c].Symbol);
                    // 0.7 is the least requirement, and class 3 stays at it however large the
                    // ratio is. With 1.11, classes 0 to 2 require 1.11 and class 3 requires 0.7.
                    const double required = c == 3 || LessEps(div.PerimeterRatio, 0.7, kEps) ? 0.7 : div.PerimeterRatio;
                    TMetalData metal;
                    double existing = 0;
                    // Without the master, or if the code is not in it, the existing value stays 0
                    // and the judgement becomes 9999, a failure.
                    if (gMastBeamMetal && gMastBeamMetal->CopyOfCode(metal, codes[c])) {
                        div.SetPerimeterJointName(metal.Name);
                        div.SetPerimeterJointMark(metal.GetText(TBeamHardwareColumns::Symbol));
                        existing = metal.GetFloat(TBeamHardwareColumns::Multiplier);
                    }
                    // Judged stands first so that the values are stored whatever the grades; only
                    // the warning depends on both grades being set.
                    if (!Judged(div, required, existing) && seismic && wind)
                        warn(d == 0 ? TCalcWarning::DiaphragmPerimeterJointY : TCalcWarning::DiaphragmPerimeterJointX,
                             text, detail);
                }
            }
        }
    }
}
