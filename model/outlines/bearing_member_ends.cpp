/*
 * Finds which columns, beams and other roof members carry the two ends of a sloping member, and
 * moves the ends to them. FindEndBearings reduces candidates to faces, intersects each face with
 * the member's plane, and keeps for each end the bearing that leaves the shortest length to the
 * opposite end. ChooseEndBearingFaces runs it for the member's upper line and its underside and
 * compares the heights to tell a top bearing from a side bearing. FitMemberEndsToBearings then
 * extends or cuts the member's line to the chosen faces. Rings have five points, and loops over
 * their four edges rely on the last repeating the first.
 */
#include "model/outlines/bearing_member_ends.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"

namespace {

constexpr Double kEps = 1e-4;
constexpr Double kReach = 30000;  // 300 mm from an end
// Serves both as a starting maximum for distances and as the half length of segments that stand
// for endless lines.
constexpr Double kFar = 2147483647.0;

bool IsPointMember(Byte kind) { return kind == kKindColumn || kind == kKindTuka; }

std::array<TPoint2D, 5> PointOutline(const TBuzaiInfoRec& d) {
    std::array<TPoint2D, 5> r{};
    PointMemberOutline(d.P1, r, d.W, d.H, d.Angle);
    return r;
}
std::array<TPoint2D, 5> Band(const TPoint2D& a, const TPoint2D& b, Double w) {
    std::array<TPoint2D, 5> r{};
    MemberOutline(a, b, w, r, 0, 0);
    return r;
}
std::array<TPoint2D, 5> OutlineOf(const TBuzaiInfoRec& d) {
    return IsPointMember(d.Kind) ? PointOutline(d) : Band(d.P1, d.P2, d.W);
}

TList_Point3D Face3D(const std::array<TPoint2D, 5>& r, Double z) {
    TList_Point3D f;
    for (const TPoint2D& p : r) f.AddPoint(p.X, p.Y, z, 0);
    return f;
}

// A band from P1 to P2 whose P2-end corners (1, 2) lie at Z2, the others at Z1.
TList_Point3D SlopedBand(const TPoint2D& p1, const TPoint2D& p2, Double w, Double z1, Double z2) {
    const auto r = Band(p1, p2, w);
    TList_Point3D f;
    for (int i = 0; i < 5; ++i) f.AddPoint(r[i].X, r[i].Y, (i == 1 || i == 2) ? z2 : z1, 0);
    return f;
}

TPlane3D PlaneOf(const TList_Point3D& f) {
    TPlane3D p;
    PolygonPlaneNormal(f.Items(), f.Count(), p);
    return p;
}

Double Dist(const TPoint2D& a, const TPoint2D& b) { return Distance2D(a.X, a.Y, b.X, b.Y); }

// The bearing point of a face: the line where the face's plane meets the
// member's plane, cut to the face, met with the member's line in plan.
bool BearingPoint(const TList_Point3D& face, const TPlane3D& member, const TPoint2D& p1, const TPoint2D& p2,
                  TPoint2D& x) {
    // A face without area has a zero normal and is refused here. For a member rising from 0 to
    // 1000 over a run of 4000, a level face at height 250 is met at 1000 from the start, provided
    // the face reaches that far. x is written only when the result is true.
    const TPlane3D fp = PlaneOf(face);
    if (fp.X == 0 && fp.Y == 0 && fp.Z == 0) return false;
    TPoint3D o, dir;
    if (!PlanesIntersection(fp, member, o, dir)) return false;
    TList_Line3D line;
    line.AddSegment(o.X - kFar * dir.X, o.Y - kFar * dir.Y, o.Z - kFar * dir.Z, o.X + kFar * dir.X,
                    o.Y + kFar * dir.Y, o.Z + kFar * dir.Z, 0);
    TList_Face3D faces;
    faces.AddPoints(face, 0);
    line.ClipByFaces3D(TPoint3D{fp.X, fp.Y, fp.Z}, faces, false, true, true);
    if (line.Count() == 0) return false;
    // Only the first piece is used, even if the clipping leaves several.
    const TLine3D piece = line.Item(0);
    double cx = 0, cy = 0;
    if (IntersectLines2D(cx, cy, piece.P1.X, piece.P1.Y, piece.P2.X, piece.P2.Y, p1.X, p1.Y, p2.X, p2.Y) == 255) {
        // A piece running along the member's line: its nearer end bears.
        const TPoint2D a{piece.P1.X, piece.P1.Y}, b{piece.P2.X, piece.P2.Y};
        x = Dist(a, p1) < Dist(b, p1) ? a : b;
        return true;
    }
    x = {cx, cy};
    return true;
}

std::vector<TBuzaiInfoRec> Describe(const BuildingModel& Building, const TStringList& list) {
    std::vector<TBuzaiInfoRec> out;
    for (int i = 0; i < list.Count(); ++i) {
        TBuzaiInfoRec d{};
        FillMemberInfo(Building, static_cast<Integer>(list.Objects(i)), d);
        out.push_back(d);
    }
    return out;
}

}  // namespace

// The first storey whose range contains Z wins, so a height on a boundary belongs to the storey
// below. With two floors and level heights 500, 3400 and 6300, Z = 3400 gives 500, Z = 7000 gives
// the top level 6300, and Z = 300, under them all, gives 0.
Double StoreyBaseHeightAt(const BuildingModel& Building, Double Z) {
    const int n = std::clamp<int>(Building.Info.FloorCount, 0, cMaxFloorCount);
    Double answer = 0;
    bool found = false;
    for (int i = 1; i <= n; ++i) {
        if (LessEqEps(Building.LevelHeight(i), Z, kEps) && LessEqEps(Z, Building.LevelHeight(i + 1), kEps)) {
            answer = Building.LevelHeight(i);
            found = true;
            break;
        }
    }
    if (!found || EqualEps(answer, 0, kEps)) {
        if (LessEps(Building.LevelHeight(n + 1), Z, kEps)) answer = Building.LevelHeight(n + 1);
    }
    return answer;
}

void ListBearingCandidates(const BuildingModel& Building, TStringList& List) {
    ListElementsOfKindsByMark(Building, TElementKindSet{kKindColumn, kKindBeam, kKindTuka, kKindMunagi, kKindMoya},
                              &List, 0);
}

// Measures the length from each end to the opposite one, after pushing the end out to the far side
// of a member it stands in. The two directions are independent: each measures to the original
// opposite end, not to a moved one. FindEndBearings uses the results as upper limits.
void ClearLengthsThroughMembers(const BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2,
                                const TStringList& Members, Double Drop, Double Z1, Double Z2, Double& Len1,
                                Double& Len2) {
    const std::vector<TBuzaiInfoRec> members = Describe(Building, Members);
    for (int dir = 0; dir < 2; ++dir) {
        TPoint2D s = dir == 0 ? P1 : P2;
        const TPoint2D t = dir == 0 ? P2 : P1;
        const Double r = dir == 0 ? Z1 : Z2;
        const Double b = StoreyBaseHeightAt(Building, r) - Drop;
        for (const TBuzaiInfoRec& d : members) {
            std::array<TPoint2D, 5> ring{};
            Double lower = 0, upper = 0;
            TPoint2D x;
            if (IsPointMember(d.Kind)) {
                ring = PointOutline(d);
                // For point members these two fields serve as foot and head height; for line
                // members the start end's bottom and top are used.
                lower = d.ZTopS;
                upper = d.ZTopE;
            } else {
                if (Seg_Cross(d.P1, d.P2, s, t, x) == -1) continue;
                ring = Band(d.P1, d.P2, d.W);
                lower = d.ZBotS;
                upper = d.ZTopS;
            }
            // The member must overlap the height range from the storey base less Drop up to the
            // end's own height.
            if (!LessEqEps(b, upper, kEps) || !LessEqEps(lower, r, kEps)) continue;
            if (Poly_PointInside(s, ring.data(), 4) == 0) continue;
            Double far = Dist(s, t);
            TPoint2D moved = s;
            for (int e = 0; e < 4; ++e) {
                if (Seg_Cross(ring[e], ring[e + 1], s, t, x) == -1) continue;
                const Double dx = Dist(x, t);
                // Only a crossing farther from t than the end itself counts. With the end 10000
                // away and ring crossings at 9500 and 10500, the second is taken and the length
                // becomes 10500.
                if (LessEps(far, dx, kEps)) {
                    far = dx;
                    moved = x;
                }
            }
            if (moved.X != s.X || moved.Y != s.Y) {
                s = moved;
                // The first member that moves the end settles it; later ones are not tried.
                break;
            }
        }
        (dir == 0 ? Len1 : Len2) = Dist(s, t);
    }
}

void FindEndBearings(const BuildingModel& Building, Byte Mode, const TPoint2D& P1, const TPoint2D& P2,
                     const TStringList* Members, Double Z1, Double Z2, Double Width, Double Depth, TEndBearing& End0,
                     TEndBearing& End1) {
    std::array<TEndBearing*, 2> ends{&End0, &End1};
    // Resetting comes before the length check, so the caller gets empty bearings even for a
    // zero-length member.
    for (TEndBearing* e : ends) *e = TEndBearing{};
    const Double len = Dist(P1, P2);
    if (IsZeroEps(len)) return;  // no line to bear
    const Double dz = std::fabs(Z1 - Z2);
    Double t = 0;
    // Turns the depth, measured square to the slope, into a vertical drop. A run of 4000 with a
    // rise of 3000 has a slope length of 5000, so a depth of 1000 drops 1250 in mode 2, the
    // underside, and 625 in mode 1, the middle. Mode 0 leaves the line at Z1 and Z2. The division
    // needs the length check above.
    if (Mode == 1) t = Depth * std::sqrt(len * len + dz * dz) / len / 2;
    if (Mode == 2) t = Depth * std::sqrt(len * len + dz * dz) / len;
    const Double z1 = Z1 - t, z2 = Z2 - t;
    TStringList defaults;
    if (Members == nullptr) {
        ListBearingCandidates(Building, defaults);
        Members = &defaults;
    }
    std::array<Double, 2> best{};
    // A bearing must not leave a greater length than these, so faces beyond the far side of the
    // supporting member are refused.
    ClearLengthsThroughMembers(Building, P1, P2, *Members, Depth, z1, z2, best[0], best[1]);
    const TPlane3D member = PlaneOf(SlopedBand(P1, P2, Width, z1, z2));
    const std::array<TPoint2D, 2> pt{P1, P2};

    const std::vector<TBuzaiInfoRec> all = Describe(Building, *Members);
    std::vector<TBuzaiInfoRec> qualified;
    // Walking backwards, with equal lengths accepted below, lets the earlier list entry win a tie.
    // The countdown in the condition also copes with an empty list.
    for (size_t k = all.size(); k-- > 0;) {
        const TBuzaiInfoRec& d = all[k];
        TList_Point3D face;
        if (IsPointMember(d.Kind)) {
            double side = 0, before = 0, after = 0;
            if (!Pt_LineRelPos(P1.X, P1.Y, P2.X, P2.Y, d.P1.X, d.P1.Y, side, before, after)) continue;
            const Double along = -before;
            if (!LessEps(std::fabs(side), d.W / 2, kEps)) continue;
            // The column must be within reach of one end, measured along the line: near 0 for the
            // start or near len for the far end.
            if (!LessEps(std::fabs(along), kReach, kEps) && !LessEps(std::fabs(along - len), kReach, kEps)) continue;
            face = Face3D(PointOutline(d), d.ZTopE);
        } else if (d.Kind == kKindBeam || d.Kind == kKindMunagi || d.Kind == kKindMoya) {
            TPoint2D x;
            const int32_t c = Seg_Cross(P1, P2, d.P1, d.P2, x);
            const bool crosses = (c == 2 || c == 3) && (LessEps(Dist(x, P1), kReach, kEps) || LessEps(Dist(x, P2), kReach, kEps));
            const bool along = c == -1 && Seg_Relation(d.P1, d.P2, P1, P2, d.W / 2, 0, 0);
            if (!crosses && !along) continue;
            face = Face3D(Band(d.P1, d.P2, d.W), d.ZTopE);
        } else {
            continue;
        }
        // Kept before the top face is tried, because a member whose top gives no point, such as a
        // level one parallel to the member's plane, can still bear on its side.
        qualified.push_back(d);
        TPoint2D x;
        if (!BearingPoint(face, member, P1, P2, x)) continue;
        // The bearing goes to the nearer end, and its length is taken from the opposite one: with
        // ends at 0 and 10000, a point at 200 belongs to the start with length 9800.
        const int e = LessEps(Dist(x, P1), Dist(x, P2), kEps) ? 0 : 1;
        const Double newLen = Dist(x, pt[1 - e]);
        if (!LessEqEps(newLen, best[e], kEps)) continue;
        ends[e]->Kind = cBearsOnTop;
        ends[e]->Face.Assign(face);
        best[e] = newLen;
        ends[e]->Height = InterpolateAlongSegment(P1.X, P1.Y, z1, P2.X, P2.Y, z2, x.X, x.Y);
    }
    // Tries the side faces after the tops. Since an equal length is accepted, a side replaces a
    // top that gives the same length.
    for (int e = 0; e < 2; ++e) {
        const TPoint2D here = pt[e], other = pt[1 - e];
        for (const TBuzaiInfoRec& d : qualified) {
            const auto ring = OutlineOf(d);
            int edge = -1;
            Double nearest = kFar;
            for (int k = 0; k < 4; ++k) {
                TPoint2D x;
                if (Seg_Cross(ring[k], ring[k + 1], P1, P2, x) == -1) continue;
                // A crossing nearer the opposite end stops the walk round this ring; that end has
                // its own turn.
                if (LessEps(Dist(x, other), Dist(x, here), kEps)) break;
                if (LessEps(Dist(x, other), nearest, kEps)) {
                    // Of the edges crossed, the one closest to the opposite end is kept, which is
                    // the side facing along the member.
                    nearest = Dist(x, other);
                    edge = k;
                }
            }
            if (edge < 0) continue;
            const Double top = d.ZTopE;
            const Double span = IsPointMember(d.Kind) ? d.ZTopE - d.ZTopS : d.H;
            TList_Point3D side;
            side.AddPoint(ring[edge].X, ring[edge].Y, top, 0);
            side.AddPoint(ring[edge + 1].X, ring[edge + 1].Y, top, 0);
            side.AddPoint(ring[edge + 1].X, ring[edge + 1].Y, top - span, 0);
            side.AddPoint(ring[edge].X, ring[edge].Y, top - span, 0);
            side.AddPoint(ring[edge].X, ring[edge].Y, top, 0);
            TPoint2D x;
            if (!BearingPoint(side, member, P1, P2, x)) continue;
            // Stored ahead of the length test, so SideFace may be filled while Kind still says
            // top. ChooseEndBearingFaces falls back on it.
            ends[e]->SideFace.Assign(side);
            const Double newLen = Dist(x, other);
            if (!LessEqEps(newLen, best[e], kEps)) continue;
            ends[e]->Kind = cBearsOnSide;
            ends[e]->Face.Assign(side);
            best[e] = newLen;
            ends[e]->Height = InterpolateAlongSegment(P1.X, P1.Y, z1, P2.X, P2.Y, z2, x.X, x.Y);
        }
    }
}

// Modes 0 and 2 give a bearing for the upper line and one for the underside. If both meet at the
// same height the face is taken as level, hence a top bearing; at 3000 and 2880 they meet an
// upright face, hence a side bearing. If only one line finds a bearing, that one is used.
// StartFace and EndFace may be null.
void ChooseEndBearingFaces(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, const TStringList* Members,
                           TList_Point3D* StartFace, TList_Point3D* EndFace, Double Z1, Double Z2, Double Width,
                           Double Depth, Integer& StartKind, Integer& EndKind) {
    TEndBearing top0, top1, low0, low1;
    FindEndBearings(Building, 0, P1, P2, Members, Z1, Z2, Width, Depth, top0, top1);
    FindEndBearings(Building, 2, P1, P2, Members, Z1, Z2, Width, Depth, low0, low1);
    auto choose = [](const TEndBearing& a, const TEndBearing& b, Integer& kind, TList_Point3D* face) {
        const TList_Point3D* chosen = nullptr;
        if (a.Kind == cNoBearing) {
            kind = b.Kind;
            chosen = &b.Face;
        } else if (b.Kind == cNoBearing) {
            kind = a.Kind;
            chosen = &a.Face;
        } else if (EqualEps(a.Height, b.Height, kEps)) {
            kind = cBearsOnTop;
            chosen = a.Kind == cBearsOnTop ? &a.Face : &b.Face;
        } else {
            kind = cBearsOnSide;
            if (a.Kind == cBearsOnSide)
                chosen = &a.Face;
            else if (b.Kind == cBearsOnSide)
                chosen = &b.Face;
            else if (a.SideFace.Count() > 0)
                chosen = &a.SideFace;
            else
                chosen = &b.SideFace;
        }
        if (face != nullptr) face->Assign(*chosen);
    };
    choose(top0, low0, StartKind, StartFace);
    choose(top1, low1, EndKind, EndFace);
}

// Depth precedes Width here, the reverse of ChooseEndBearingFaces; both are Double, so a mix-up
// would compile.
void FitMemberEndsToBearings(BuildingModel& Building, TPoint2D& P1, TPoint2D& P2, Double& Z1, Double& Z2, Double Depth,
                             Double Width) {
    TList_Point3D faces[2];
    Integer kinds[2] = {cNoBearing, cNoBearing};
    ChooseEndBearingFaces(Building, P1, P2, nullptr, &faces[0], &faces[1], Z1, Z2, Width, Depth, kinds[0], kinds[1]);
    // Both ends are worked out from the original line. Without these copies, moving the first end
    // would alter the slope used for the second.
    const TPoint2D p1 = P1, p2 = P2;
    const Double z1 = Z1, z2 = Z2;
    const TPlane3D top = PlaneOf(SlopedBand(p1, p2, Width, z1, z2));
    for (int e = 0; e < 2; ++e) {
        // An end without a bearing, or with a face too small to define a plane, stays where it is.
        if (kinds[e] == cNoBearing || faces[e].Count() < 3) continue;
        const TPlane3D fp = PlaneOf(faces[e]);
        TPoint3D o, dir;
        if (!PlanesIntersection(top, fp, o, dir)) continue;
        double x = 0, y = 0;
        if (IntersectLines2D(x, y, o.X - kFar * dir.X, o.Y - kFar * dir.Y, o.X + kFar * dir.X, o.Y + kFar * dir.Y,
                             p1.X, p1.Y, p2.X, p2.Y) == 255)
            continue;
        (e == 0 ? P1 : P2) = {x, y};
        (e == 0 ? Z1 : Z2) = InterpolateAlongSegment(p1.X, p1.Y, z1, p2.X, p2.Y, z2, x, y);
    }
}
