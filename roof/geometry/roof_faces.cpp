/*
 * Turns the eave lines of a roof body into plan outlines and stored roof faces. A body outline
 * comes from moving its lines outward by their overhang and intersecting neighbours. A face starts
 * from a given plan polygon, is brought back to set 0, then offset and lifted for each requested
 * set before its plane is fitted. Stored faces of layer 1 can in turn be united into the body's
 * outline. Plan coordinates and thicknesses are in hundredths and are divided by 100 for plane
 * maths; table indices start at 1, and rings repeat their first corner at the end.
 */
#include "roof/geometry/roof_faces.h"

#include <algorithm>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/settings/roof_settings.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_tables.h"
#include "model/tables/roof_records.h"
#include "roof/geometry/roof_outline_helpers.h"

namespace {

constexpr double cEps = 1e-4;
constexpr double cDirEps = 0.00001;
// Limit on distinct corners. Buffers need one more slot for the repeated first point, hence the
// sizes of cMaxCorners + 1 and the bound of 51 further down.
constexpr int32_t cMaxCorners = 50;
constexpr Byte cKetaEave = kKetaEave, cKetaGable = kKetaGable, cKetaFlat = kKetaFlat, cKetaHalfGable = kKetaHalfGable,
               cKetaWall = kKetaWallSide;

// Normalised absolute difference of two directions, in [0, pi].
double DirDiff(double a, double b) {
    // Directions just either side of zero must count as close: 0.1 and 2 * pi - 0.1 differ by 2 *
    // pi - 0.2 here, which the next step folds to 0.2.
    double d = std::fmod(std::fabs(a - b), 2 * M_PI);
    return d > M_PI ? 2 * M_PI - d : d;
}
bool SameDir(double a, double b) { return DirDiff(a, b) <= cDirEps; }
bool OppositeDir(double a, double b) { return std::fabs(DirDiff(a, b) - M_PI) <= cDirEps; }

double Angle(const TPoint2D& a, const TPoint2D& b) { return Pt_Angle(a.X, a.Y, b.X, b.Y); }
double KetaAngle(const TKetaRec& k) { return Angle(k.P1, k.P2); }

// The angle is in radians and len uses the units of p. A negative len moves backwards, which
// callers use to undo an outward shift.
TPoint2D Move(const TPoint2D& p, double angle, double len) {
    return {p.X + len * std::cos(angle), p.Y + len * std::sin(angle)};
}

// Slope triangle of an eave line: r is the rise, d the run and L the length along the slope.
// SlopeNum 300 and SlopeDen 400 give 3, 4 and 5.
struct TSlope {
    double r = 0, d = 0, L = 0;
};
TSlope SlopeOf(const TKetaRec& k) {
    TSlope s;
    s.r = k.SlopeNum / 100;
    s.d = k.SlopeDen / 100;
    s.L = std::sqrt(s.r * s.r + s.d * s.d);
    return s;
}

// The horizontal distance (hundredths) by which an eave line moves out for
// the roof-body outline.
double OutlineShift(const TKetaRec& k, Byte EaveEndShape, const TRoofBodyValues& V) {
    // With r = 3, d = 4, L = 5, an overhang of 500, both thicknesses 100 and end shape 0, e is 5
    // and thick is 1.2. EaveReference 0 then gives 400, 1 gives 520, 2 gives 500 and the default
    // 620. Flat lines take this path too, while gables use their overhang as it stands.
    const TSlope s = SlopeOf(k);
    const double e = k.Overhang / 100;
    switch (k.KetaKind) {
        case cKetaGable:
        case cKetaHalfGable:
            return k.Overhang;
        case cKetaWall:
            return 0;
        default:
            break;
    }
    // Eave lines measure their overhang by the project's method; T is the roof thickness.
    const double T = (V.TopThickness + V.BottomThickness) / 100;
    const double thick = EaveEndShape == 0 ? static_cast<double>(SafeDiv(s.r * T, s.L)) : 0;
    double h = e;
    switch (gRoofSettings.EaveReference) {
        case 0: h = static_cast<double>(SafeDiv(e * s.d, s.L)); break;
        case 1: h = static_cast<double>(SafeDiv(e * s.d, s.L)) + thick; break;
        case 2: h = e; break;
        default: h = e + thick; break;
    }
    // Going down the slope and back cancels out when rise and run are non-zero, so the result is h
    // * 100; a zero in either is left to SafeDiv.
    const double drop = static_cast<double>(SafeDiv(h * s.r, s.d));
    return static_cast<double>(SafeDiv(drop * s.d, s.r)) * 100;
}

// Intersection of the infinite lines a1-a2 and b1-b2; false when parallel.
bool LineCross(const TPoint2D& a1, const TPoint2D& a2, const TPoint2D& b1, const TPoint2D& b2, TPoint2D& x) {
    return Seg_Cross(a1, a2, b1, b2, x) != -1;
}

// Copies n points and appends the first again. The caller must supply at least n points.
std::vector<TPoint2D> ClosedCopy(std::span<const TPoint2D> pts, int32_t n) {
    std::vector<TPoint2D> r(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i < n; ++i) r[size_t(i)] = pts[size_t(i)];
    if (n > 0) r[size_t(n)] = r[0];
    return r;
}

// A straight continuation of eave line k by another line of its roof body.
bool ContinuedStraight(const BuildingModel& building, Integer KetaIndex) {
    // Scans the whole table rather than neighbouring rows. A match needs the same direction and an
    // end touching a start, so a collinear line across a gap doesn't count; other lines with
    // Generated set are ignored.
    const auto& t = building.Keta;
    const TKetaRec k = t[KetaIndex];
    const double a = KetaAngle(k);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        if (i == KetaIndex) continue;
        const TKetaRec o = t[i];
        if (o.RoofBodyID != k.RoofBodyID || o.Generated != 0) continue;
        if (!SameDir(KetaAngle(o), a)) continue;
        if (Pt_IsNear(o.P1, k.P2) || Pt_IsNear(o.P2, k.P1)) return true;
    }
    return false;
}

// Offset of a set from set 0, as thickness divided by slope length: positive for set 1, negative
// for set 2. FaceSetOutline multiplies it back up into a sideways shift and a lift. Flat lines get
// 0, so their sets share one outline and height.
double SetOffset(Byte Set, const TKetaRec& k, double top, double bottom) {
    if (k.KetaKind == cKetaFlat) return 0;
    const double L = SlopeOf(k).L;
    if (Set == 1) return static_cast<double>(SafeDiv(top / 100, L));
    if (Set == 2) return -static_cast<double>(SafeDiv(bottom / 100, L));
    return 0;
}

}  // namespace

// The outline code here reads just the two thicknesses from these values; overhang and slope are
// taken from each eave line's own record.
TRoofBodyValues RoofBodyValuesOf(const TRoofBodyRec& B) {
    TRoofBodyValues v;
    v.TopThickness = B.TopThickness;
    v.BottomThickness = B.BottomThickness;
    v.EaveOverhang = B.EaveOverhang;
    v.GableOverhang = B.GableOverhang;
    v.RidgeOverhang = B.RidgeOverhang;
    v.SlopeNum = B.SlopeNum;
    v.SlopeDen = B.SlopeDen;
    return v;
}

// Works on a copy of the record and writes it back at the end, so a result with fewer than three
// corners leaves the stored body untouched.
void RebuildBodyOutline(BuildingModel& building, Integer Keta, Integer Body) {
    BuildingModel& m = building;
    TRoofBodyRec b = m.RoofBodies[Body];
    std::vector<TPoint2D> out;
    const int32_t n = RoofBodyOutlineFromEaves(building, Keta, b.EaveEndShape, out, RoofBodyValuesOf(b));
    if (n < 3) return;
    b.PointCount = n;
    for (int32_t k = 0; k <= n && k < 51 && size_t(k) < out.size(); ++k) b.Outline.set(size_t(k), out[size_t(k)]);
    m.RoofBodies[Body] = b;
}

// Returns the corner count and leaves Out closed. Relies on the lines of a body occupying one
// unbroken run of rows in outline order, with the roof on their left; rows of the same body after
// a gap are not visited.
int32_t RoofBodyOutlineFromEaves(const BuildingModel& building, Integer KetaIndex, Byte EaveEndShape,
                                 std::vector<TPoint2D>& Out, const TRoofBodyValues& Values) {
    Out.assign(cMaxCorners + 1, TPoint2D{});
    const auto& t = building.Keta;
    if (KetaIndex < 1 || KetaIndex > t.Count()) return 0;
    const Byte body = t[KetaIndex].RoofBodyID;
    int32_t first = 0;
    for (int32_t i = 1; i <= t.Count() && first == 0; ++i)
        if (t[i].RoofBodyID == body) first = i;
    int32_t last = first;
    while (last < t.Count() && t[last + 1].RoofBodyID == body) ++last;

    int32_t n = 0;
    auto put = [&](const TPoint2D& p) {
        // Corners beyond the limit are dropped, which keeps the slot for the closing point
        // available.
        if (n < cMaxCorners) Out[size_t(n++)] = p;
    };
    // Each non-generated line C adds the corner it shares with P, the previous non-generated line,
    // wrapping from the first row to the last. If C is the sole such line, the search ends on C
    // itself and its own shifted start is used.
    for (int32_t c = first; c <= last; ++c) {
        const TKetaRec C = t[c];
        if (C.Generated != 0) continue;
        int32_t p = c;
        do {
            p = p == first ? last : p - 1;
        } while (p != c && t[p].Generated != 0);
        const TKetaRec P = t[p];
        const double ac = KetaAngle(C), ap = KetaAngle(P);
        const double hc = OutlineShift(C, EaveEndShape, Values), hp = OutlineShift(P, EaveEndShape, Values);
        const TPoint2D c1 = Move(C.P1, ac - M_PI / 2, hc), c2 = Move(C.P2, ac - M_PI / 2, hc);
        const TPoint2D p1 = Move(P.P1, ap - M_PI / 2, hp), p2 = Move(P.P2, ap - M_PI / 2, hp);
        // Collinear lines have no crossing, so where gable and eave meet the differing shifts are
        // joined by a step, placed on the eave's side of the joint by the eave's shift. For lines
        // along +X meeting at (1000, 0) with gable shift 30 and eave shift 50, the corners are
        // (1050, -30) and (1050, -50).
        if (SameDir(ac, ap)) {
            if (P.KetaKind == cKetaGable && C.KetaKind == cKetaEave) {
                put(Move(p2, ac, hc));
                put(Move(c1, ac, hc));
            } else if (P.KetaKind == cKetaEave && C.KetaKind == cKetaGable) {
                put(Move(p2, ap + M_PI, hp));
                put(Move(c1, ap + M_PI, hp));
            } else {
                put(c1);
            }
        } else if (OppositeDir(ac, ap)) {
            put(c1);
        } else {
            TPoint2D x;
            put(LineCross(c1, c2, p1, p2, x) ? x : c1);
        }
    }
    if (n > 0) Out[size_t(n)] = Out[0];
    Out.resize(size_t(n) + 1);
    return n;
}

// The body ID and base point come from the eave line, overriding those in Values. The index is
// checked before the table is touched, and the name is cut to 20 bytes.
int32_t AddRoofBody(BuildingModel& building, Integer KetaIndex, const TRoofBodyRec& Values, const std::string& Name) {
    BuildingModel& m = building;
    if (KetaIndex < 1 || KetaIndex > m.Keta.Count()) throw ERangeError("Range check error");
    const TKetaRec k = m.Keta[KetaIndex];
    m.RoofBodies.ReserveNext();
    std::vector<TPoint2D> pts;
    const int32_t n = RoofBodyOutlineFromEaves(building, KetaIndex, Values.EaveEndShape, pts, RoofBodyValuesOf(Values));
    TRoofBodyRec r = Values;
    r.Mark = 0;
    r.Flags = 0;
    r.Name.set(Name.substr(0, std::min<size_t>(Name.size(), 20)));
    r.ID = k.RoofBodyID;
    r.BasePt = k.P1;
    r.PointCount = n;
    for (int32_t i = 0; i <= n; ++i) r.Outline.set(size_t(i), pts[size_t(i)]);
    return m.RoofBodies.Append(r);
}

// Last is the index of the final point, so each span must hold at least Last + 1 values. Too few
// points, or points all on one line, return the default plane.
TRoofPlane PlaneFromOutline(int32_t Last, std::span<const Double> X, std::span<const Double> Y,
                            std::span<const Double> Z) {
    TRoofPlane pl;
    if (Last < 2 || X.size() <= size_t(Last) || Y.size() <= size_t(Last) || Z.size() <= size_t(Last)) return pl;
    auto dist = [&](int32_t a, int32_t b) {
        // Distances are rounded to whole units, so points less than half a unit apart count as
        // coincident.
        const double d = std::sqrt(std::pow(X[size_t(b)] - X[size_t(a)], 2) + std::pow(Y[size_t(b)] - Y[size_t(a)], 2) +
                                   std::pow(Z[size_t(b)] - Z[size_t(a)], 2));
        return std::floor(d + 0.5);
    };
    const int32_t s = dist(0, 1) == 0 ? 1 : 0;
    const int32_t q = s + 1;
    if (q > Last) return pl;
    // Directions from the start in one projection differ and are not opposite.
    auto apart = [&](const std::span<const Double>& U, const std::span<const Double>& V, int32_t k) {
        const double a = Pt_Angle(U[size_t(s)], V[size_t(s)], U[size_t(q)], V[size_t(q)]);
        const double b = Pt_Angle(U[size_t(s)], V[size_t(s)], U[size_t(k)], V[size_t(k)]);
        return !SameDir(a, b) && !OppositeDir(a, b);
    };
    int32_t third = -1;
    // Takes the first point not in line with the starting edge in at least one projection;
    // checking all three also covers vertical faces. The distance test skips the closing point,
    // which coincides with the start.
    for (int32_t k = q + 1; k <= Last && third < 0; ++k) {
        if (dist(s, k) < 1) continue;
        if (apart(X, Y, k) || apart(X, Z, k) || apart(Y, Z, k)) third = k;
    }
    if (third < 0) return pl;
    const double x1 = X[size_t(s)], y1 = Y[size_t(s)], z1 = Z[size_t(s)];
    const double x2 = X[size_t(q)], y2 = Y[size_t(q)], z2 = Z[size_t(q)];
    const double x3 = X[size_t(third)], y3 = Y[size_t(third)], z3 = Z[size_t(third)];
    // Normal from the three points, positive in C when they run counter-clockwise in plan.
    // (0,0,0), (4,0,0), (4,4,3) give (0, -12, 16), length 20, hence (0, -0.6, 0.8) and D = 0.
    double A = y1 * (z2 - z3) + y2 * (z3 - z1) + y3 * (z1 - z2);
    double B = z1 * (x2 - x3) + z2 * (x3 - x1) + z3 * (x1 - x2);
    double C = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
    // The lower bound prevents division by zero; a very small triangle therefore yields a normal
    // shorter than 1.
    const double len = std::max(std::sqrt(A * A + B * B + C * C), std::sqrt(0.00001));
    A /= len, B /= len, C /= len;
    pl.A = A, pl.B = B, pl.C = C;
    pl.D = -(A * x1 + B * y1 + C * z1);
    return pl;
}

// Changes Ring and Count in place and returns the plane of the result. Count can shrink when loops
// are cut, so callers test it again afterwards.
TRoofPlane FaceSetOutline(const BuildingModel& building, Byte Set, Integer KetaIndex, std::vector<TPoint2D>& Ring,
                          int32_t& Count, Double Offset, Double RefHeight) {
    (void)Set;
    const auto& t = building.Keta;
    if (KetaIndex < 1 || KetaIndex > t.Count() || Count < 1) return {};
    const TKetaRec k = t[KetaIndex];
    const TSlope sl = SlopeOf(k);
    const bool flat = k.KetaKind == cKetaFlat;
    const int32_t n = Count;
    Ring.resize(std::max(Ring.size(), size_t(n) + 1));
    Ring[size_t(n)] = Ring[0];
    double s = 0, v = 0;
    if (!flat) {
        const Integer body = FindRoofBody(building, k.RoofBodyID);
        const Byte shape = body > 0 ? building.RoofBodies[body].EaveEndShape : Byte(0);
        // A layer measured square to the slope moves outward by s and up by v. With slope 3, 4, 5
        // and thickness 10, Offset is 0.02, s is 0.06 and v is 0.125, which is 0.1 * 5 / 4. Side
        // mode 1 keeps the plan outline and applies the lift alone.
        s = GetKetaSideMode(building, shape, KetaIndex) == 1 ? 0 : sl.r * Offset;
        v = static_cast<double>(SafeDiv(Offset * sl.L * sl.L, sl.d));
    }
    const double eave = KetaAngle(k);
    if (s != 0) {
        // Neighbouring edges are read from this unshifted copy, so a corner already moved can't
        // distort the next crossing.
        const std::vector<TPoint2D> orig(Ring.begin(), Ring.begin() + n + 1);
        const int32_t ed = RadToDeg10(eave);
        const double off = s * 100;
        for (int32_t j = 0; j < n; ++j) {
            const TPoint2D a = orig[size_t(j)], b = orig[size_t(j + 1)];
            if (a.X == b.X && a.Y == b.Y) continue;
            if (std::abs(RadToDeg10(Angle(a, b)) - ed) >= 10) continue;
            const TPoint2D a2 = Move(a, eave - M_PI / 2, off), b2 = Move(b, eave - M_PI / 2, off);
            const TPoint2D prev = orig[size_t(j == 0 ? n - 1 : j - 1)];
            const TPoint2D next = orig[size_t(j + 1 == n ? 1 : j + 2)];
            TPoint2D x;
            // The shifted edge is cut against the lines of its neighbours, so those keep their
            // direction and merely get longer or shorter. Parallel neighbours fall back to the
            // plainly shifted corner.
            Ring[size_t(j)] = LineCross(a2, b2, prev, a, x) ? x : a2;
            Ring[size_t(j + 1 == n ? 0 : j + 1)] = LineCross(a2, b2, b, next, x) ? x : b2;
        }
        Ring[size_t(n)] = Ring[0];
    }
    CutOutlineLoops(false, Count, Ring);
    const int32_t m = Count;
    std::vector<Double> X(size_t(m) + 1), Y(size_t(m) + 1), Z(size_t(m) + 1);
    const double ex = std::cos(eave), ey = std::sin(eave);
    for (int32_t i = 0; i <= m; ++i) {
        const TPoint2D p = Ring[size_t(i)];
        // Positive into the roof (left of the eave's direction).
        const double dist = (ex * (p.Y - k.P1.Y) - ey * (p.X - k.P1.X)) / 100;
        const double rise = flat ? 0 : static_cast<double>(SafeDiv(dist * sl.r, sl.d));
        X[size_t(i)] = p.X / 100;
        Y[size_t(i)] = p.Y / 100;
        Z[size_t(i)] = RefHeight / 100 + rise + v;
    }
    return PlaneFromOutline(m, X, Y, Z);
}

// Outline belongs to OutlineSet, and Sets is a bit mask of the sets to create: 5 makes sets 0 and
// 2. The return value is the number of faces added.
int32_t MakeEaveLineFaces(BuildingModel& building, Integer KetaIndex, std::span<const TPoint2D> Outline, int32_t Count,
                          Byte OutlineSet, Byte Sets, Double TopThickness, Double BottomThickness, Double RefHeight,
                          Byte Storey, Byte RoofBodyId, const TRoofFaceRec* Attributes) {
    const auto& t = building.Keta;
    if (KetaIndex < 1 || KetaIndex > t.Count()) return 0;
    Count = std::min<int32_t>(Count, cMaxCorners);
    if (Count < 3 || Outline.size() < size_t(Count)) return 0;
    const TKetaRec k = t[KetaIndex];
    // A sloped line without a run has no plane: no face rather than a broken one.
    if (k.KetaKind != cKetaFlat && !(k.SlopeDen / 100 > 1e-11)) return 0;
    // Fetched once, before the loop, so that the faces of all sets made here carry the same
    // number.
    const Word faceNo = NewRoofFaceNo(building);
    std::vector<TPoint2D> ring = ClosedCopy(Outline, Count);
    int32_t n = Count;
    // The negated offset takes an outline of set 1 or 2 back to set 0, the base that the loop
    // below offsets from. Just the changed ring and count matter; the plane is discarded.
    if (OutlineSet == 1 || OutlineSet == 2)
        FaceSetOutline(building, OutlineSet, KetaIndex, ring, n,
                       -SetOffset(OutlineSet, k, TopThickness, BottomThickness), RefHeight);
    if (k.Generated != 1 && !ContinuedStraight(building, KetaIndex)) {
        ring.resize(std::max(ring.size(), size_t(n) + 2));
        NormalizeRoofPolygon(n, ring);
    }
    if (n < 3) return 0;
    int32_t made = 0;
    for (Byte set = 0; set <= 2; ++set) {
        if ((Sets & (1 << set)) == 0) continue;
        std::vector<TPoint2D> r(ring.begin(), ring.begin() + n + 1);
        int32_t c = n;
        const TRoofPlane pl =
            FaceSetOutline(building, set, KetaIndex, r, c, SetOffset(set, k, TopThickness, BottomThickness), RefHeight);
        if (c < 3) continue;
        TRoofFaceRec f{};
        // Attributes are copied first so that the identity and plane fields set below win over
        // theirs.
        if (Attributes) f = *Attributes;
        f.Floor = Storey;
        f.Layer = set;
        f.RoofBodyID = RoofBodyId;
        f.KetaID = k.ID;
        f.FaceNo = faceNo;
        f.PlaneA = pl.A;
        f.PlaneB = pl.B;
        f.PlaneC = pl.C;
        f.PlaneD = pl.D;
        AddRoofFace(building, f, std::span<const TPoint2D>(r.data(), size_t(c)));
        ++made;
    }
    return made;
}

// Drops consecutive near-duplicate points, then rotates the ring to begin with the edge that runs
// in the eave's direction and starts earliest along it. Corner order is kept.
void StartOutlineAtEaveEdge(const BuildingModel& building, Integer KetaIndex, int32_t& Count,
                            std::vector<TPoint2D>& Ring) {
    const auto& t = building.Keta;
    if (KetaIndex < 1 || KetaIndex > t.Count() || Count < 1) return;
    std::vector<TPoint2D> pts;
    for (int32_t i = 0; i < Count; ++i) {
        const TPoint2D p = Ring[size_t(i)];
        if (!pts.empty() && Pt_IsNear(pts.back(), p)) continue;
        pts.push_back(p);
    }
    const int32_t n = static_cast<int32_t>(pts.size());
    Count = n;
    Ring.assign(pts.begin(), pts.end());
    Ring.push_back(pts.empty() ? TPoint2D{} : pts[0]);
    if (n < 2) return;
    const TKetaRec k = t[KetaIndex];
    // Comparing along the eave's longer axis avoids a coordinate that barely changes. For an eave
    // from x = 0 to 1000, of matching edges starting at 600 and 200 the latter wins; for one
    // running the other way the larger value does.
    const bool alongX = std::fabs(k.P2.X - k.P1.X) >= std::fabs(k.P2.Y - k.P1.Y);
    const double k1 = alongX ? k.P1.X : k.P1.Y, k2 = alongX ? k.P2.X : k.P2.Y;
    const bool ascending = GreaterEps(k2, k1, cEps);
    const double eave = KetaAngle(k);
    int32_t best = -1;
    double key = 0;
    for (int32_t j = 0; j < n; ++j) {
        const TPoint2D a = Ring[size_t(j)], b = Ring[size_t(j + 1)];
        if (!SameDir(Angle(a, b), eave)) continue;
        const double v = alongX ? a.X : a.Y;
        if (best < 0 || (ascending ? v < key : v > key)) {
            best = j;
            key = v;
        }
    }
    // Covers both no matching edge and a ring that already starts correctly.
    if (best <= 0) return;
    std::rotate(Ring.begin(), Ring.begin() + best, Ring.begin() + n);
    Ring[size_t(n)] = Ring[0];
}

void UnionRoofBodyOutline(BuildingModel& building, Integer BodyIndex) {
    BuildingModel& m = building;
    if (BodyIndex < 1 || BodyIndex > m.RoofBodies.Count()) return;
    const TRoofBodyRec body = m.RoofBodies[BodyIndex];
    auto& faces = m.RoofFaces;
    // Mark serves as the work list: 1 means the face still has to be merged. ClearRoofFaceMarks
    // resets it before the function leaves.
    for (int32_t i = 1; i <= faces.Count(); ++i) {
        const TRoofFaceRec& f = faces[i];
        if (f.Layer == 1 && f.Floor == body.Floor && f.RoofBodyID == body.ID) faces[i].Mark = 1;
    }
    std::vector<TPoint2D> gathered;
    int32_t ng = 0;
    bool changed = true;
    // Table order need not follow adjacency. If A and C touch only through B and are stored as A,
    // C, B, the first pass seeds with A, skips C and joins B, and the second joins C. Every
    // further pass needs a mark cleared in the one before, so the loop ends.
    while (changed) {
        changed = false;
        for (int32_t i = 1; i <= faces.Count(); ++i) {
            if (faces[i].Mark != 1) continue;
            const TRoofFaceRec f = faces[i];
            int32_t n = std::clamp<int32_t>(+f.PointCount, 0, cMaxCorners);
            if (n < 3) {
                faces[i].Mark = 0;
                continue;
            }
            std::vector<TPoint2D> ring(size_t(n) + 1);
            for (int32_t k = 0; k <= n; ++k) ring[size_t(k)] = f.Outline[size_t(k)];
            ring[size_t(n)] = ring[0];
            CutOutlineLoops(false, n, ring);
            if (ng == 0) {
                gathered.assign(ring.begin(), ring.begin() + n + 1);
                ng = n;
                faces[i].Mark = 0;
                changed = true;
                continue;
            }
            if (n < 3) continue;
            const int32_t rings = Poly_Boolean(gathered.data(), ng, ring.data(), n, 3);
            std::vector<TPoint2D> u;
            int32_t high = 0;
            // Faces apart from the gathered outline give two rings: keep what was gathered.
            if (rings == 1) Poly_GetP(1, u, high);
            Poly_FreeWork();
            if (rings != 1 || u.size() < 3) continue;
            if (u.front().X != u.back().X || u.front().Y != u.back().Y) u.push_back(u.front());
            const int32_t nu = static_cast<int32_t>(u.size()) - 1;
            bool same = nu == ng;
            for (int32_t k = 0; same && k < nu; ++k) same = Pt_IsNear(u[size_t(k)], gathered[size_t(k)]);
            // A union that changes nothing or exceeds the corner limit is not adopted; the face
            // stays marked and is tried again if another one extends the outline.
            if (same || nu > cMaxCorners) continue;
            gathered = u;
            ng = nu;
            faces[i].Mark = 0;
            changed = true;
        }
    }
    ClearRoofFaceMarks(building);
    // Without a usable union the body keeps its present outline.
    if (ng < 3) return;
    TRoofBodyRec& b = m.RoofBodies[BodyIndex];
    b.PointCount = ng;
    for (int32_t k = 0; k < ng; ++k) b.Outline.set(size_t(k), gathered[size_t(k)]);
    b.Outline.set(size_t(ng), gathered[0]);
}
