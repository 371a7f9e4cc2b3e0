/*
 * Relates roof faces to members and to one another, working from the face outlines in plan and the
 * plane stored with each face. Level members are tested by cutting the face plane at the member's
 * height and clipping that line, first to the face and then to the member's outline. Shared edges
 * are compared in 3-D, and ConnectedFaces spreads from face to face over them. A member segment is
 * assigned to a face by its edges first and by the length inside the outline second. Table indexes
 * are 1-based with 0 for none, and bad indexes are turned away before a record is read.
 */
#include "roof/geometry/roof_face_relations.h"

#include <algorithm>
#include <array>
#include <string>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/tables/member_plan_index.h"
#include "model/tables/element_bases.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/element_records.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "platform/string_list.h"

namespace {

constexpr double cEps = 1e-4;
constexpr Byte cKindMunagi = 17, cKindMoya = 18;

double Level(const BuildingModel& building, int storey) {
    return storey >= 0 && storey <= 6 ? building.LevelHeights[size_t(storey)] : 0;
}

// The clamp bounds both the loops over corners and the closing entry read at index n, whatever
// count the record holds.
int32_t Corners(const TRoofFaceRec& f) { return std::clamp<int32_t>(+f.PointCount, 0, 50); }

// Returns n + 1 points, the last being the stored closing corner, so callers can use r[j] and r[j
// + 1] for edge j. A face without corners gives a single point, which is why the clipping
// functions test n and not the size.
std::vector<TPoint2D> Ring(const TRoofFaceRec& f) {
    const int32_t n = Corners(f);
    std::vector<TPoint2D> r(size_t(n) + 1);
    for (int32_t k = 0; k <= n; ++k) r[size_t(k)] = f.Outline[size_t(k)];
    return r;
}

double Len(const TPoint2D& a, const TPoint2D& b) { return Pt_Dist(a.X, a.Y, b.X, b.Y); }

// Plan length of the part of A-B inside the ring.
double LengthInside(const TPoint2D& A, const TPoint2D& B, const std::vector<TPoint2D>& ring, int32_t n) {
    const double L = Len(A, B);
    // A zero length would divide by zero in the parameter below.
    if (L <= 0 || n < 3) return 0;
    // The segment is cut at its ends and at its crossings with the ring, and the midpoint of each
    // piece decides for the whole piece. For a segment of length 10 crossing at 2 and 7 the cuts
    // are 0, 0.2, 0.7 and 1; if just the midpoint 0.45 is inside, the result is 5.
    std::vector<double> ts{0, 1};
    for (int32_t j = 0; j < n; ++j) {
        TPoint2D x;
        const int32_t k = Seg_Cross(A, B, ring[size_t(j)], ring[size_t(j + 1)], x);
        if (k != 3) continue;
        // Projecting the crossing onto A-B and dividing by the squared length gives its parameter;
        // the clamp stops rounding from putting a cut beyond an end.
        ts.push_back(std::clamp(((x.X - A.X) * (B.X - A.X) + (x.Y - A.Y) * (B.Y - A.Y)) / (L * L), 0.0, 1.0));
    }
    std::sort(ts.begin(), ts.end());
    double inside = 0;
    for (size_t i = 0; i + 1 < ts.size(); ++i) {
        const double t = (ts[i] + ts[i + 1]) / 2;
        const TPoint2D m{A.X + (B.X - A.X) * t, A.Y + (B.Y - A.Y) * t};
        // Stricter than PartsInside, which also accepts result 2: here a piece needs result 3 to
        // add length.
        if (Poly_PointInside(m, ring.data(), n) == 3) inside += (ts[i + 1] - ts[i]) * L;
    }
    return inside;
}

// Plan directions parallel either way.
bool Parallel(const TPoint2D& a1, const TPoint2D& a2, const TPoint2D& b1, const TPoint2D& b2) {
    const double ax = a2.X - a1.X, ay = a2.Y - a1.Y, bx = b2.X - b1.X, by = b2.Y - b1.Y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    // The cross product over both lengths is the sine of the angle between the directions, which
    // is near 0 for equal and for opposite ones. A segment without length is parallel to nothing.
    return la > 0 && lb > 0 && std::fabs(ax * by - ay * bx) / (la * lb) < 1e-6;
}

// The parts of A-B inside the ring (plan).
std::vector<TSegment2D> PartsInside(const TPoint2D& A, const TPoint2D& B, const std::vector<TPoint2D>& ring, int32_t n) {
    std::vector<TSegment2D> parts;
    const double L = Len(A, B);
    if (L <= 0 || n < 3) return parts;
    std::vector<double> ts{0, 1};
    for (int32_t j = 0; j < n; ++j) {
        TPoint2D x;
        if (Seg_Cross(A, B, ring[size_t(j)], ring[size_t(j + 1)], x) != 3) continue;
        ts.push_back(std::clamp(((x.X - A.X) * (B.X - A.X) + (x.Y - A.Y) * (B.Y - A.Y)) / (L * L), 0.0, 1.0));
    }
    std::sort(ts.begin(), ts.end());
    auto at = [&](double t) { return TPoint2D{A.X + (B.X - A.X) * t, A.Y + (B.Y - A.Y) * t}; };
    for (size_t i = 0; i + 1 < ts.size(); ++i) {
        // A line through a corner can be cut twice at the same place, once for each edge there;
        // the empty piece between such cuts is skipped.
        if (ts[i + 1] - ts[i] <= 1e-12) continue;
        if (Poly_PointInside(at((ts[i] + ts[i + 1]) / 2), ring.data(), n) >= 2) parts.push_back({at(ts[i]), at(ts[i + 1])});
    }
    return parts;
}

// A face-set polygon: the corners of the face with its plane and storey level.
struct TFaceSetPolygon {
    // Stays false until a face has been copied in; Ring, N and Face mean nothing before that.
    bool Present = false;
    std::vector<TPoint2D> Ring;
    int32_t N = 0;
    TRoofFaceRec Face{};
};

// The line where the level plane at absolute height H meets the face's plane,
// made long enough to cross any outline; false for a level face.
bool LevelCut(const BuildingModel& building, const TFaceSetPolygon& P, double H, TPoint2D& A, TPoint2D& B) {
    const TRoofFaceRec& f = P.Face;
    const double a = f.PlaneA, b = f.PlaneB, c = f.PlaneC, d = f.PlaneD;
    // Squared length of the horizontal part of the plane's normal. Near 0 the plane is level and
    // has no single line at height H, and the divisions below would fail.
    const double nn = a * a + b * b;
    if (nn < 1e-12) return false;
    // H is absolute in hundredths; the plane is expressed above its storey's level in whole units.
    const double z = (H - Level(building, f.Floor)) / 100;
    // Solves a*x + b*y + c*z + d = 0 for the point along (a, b). With a = 1, b = 0, c = -2, d = 4
    // and z = 5, k is 6, so the line passes x = 6, stored as 600.
    const double k = -(c * z + d) / nn;  // the foot of the line from the origin, mm
    const TPoint2D p0{a * k * 100, b * k * 100};
    const double l = std::sqrt(nn);
    // At a right angle to (a, b) the height of the plane does not change, so this is the direction
    // of the cut.
    const TPoint2D dir{-b / l, a / l};
    A = {p0.X - dir.X * 1e9, p0.Y - dir.Y * 1e9};
    B = {p0.X + dir.X * 1e9, p0.Y + dir.Y * 1e9};
    return true;
}

// A member at level H with plan outline Outline lies on the face set polygon;
// with Axis the cut must run along the member's axis.
bool LevelMemberOnFace(const BuildingModel& building, const TFaceSetPolygon& P, double H,
                       const std::vector<TPoint2D>& Outline, const TPoint2D* Axis) {
    TPoint2D a, b;
    if (!LevelCut(building, P, H, a, b)) return false;
    // A cut that merely crosses the member at an angle touches it at one place along its run,
    // which is not enough for a member with an axis.
    if (Axis && !Parallel(a, b, Axis[0], Axis[1])) return false;
    // The outline is closed, so its last point repeats the first and is not a corner of its own.
    const int32_t m = static_cast<int32_t>(Outline.size()) - 1;
    // Clipping to the face first and to the member second leaves something only where cut, face
    // and member overlap in plan.
    for (const TSegment2D& part : PartsInside(a, b, P.Ring, P.N))
        if (!PartsInside(part.P1, part.P2, Outline, m).empty()) return true;
    return false;
}

// Both ends of a 3-D axis on the polygon: inside, on an edge line or on a
// parallel edge that it meets.
bool AxisOnFace(const TFaceSetPolygon& P, const TPoint2D& S, const TPoint2D& E) {
    // A midpoint on the polygon settles it, even if both ends lie outside. The ends are tested
    // only when the middle is off the polygon, as over a notch. Heights play no part here.
    if (Poly_PointInside(Pt_Mid(S, E), P.Ring.data(), P.N) >= 2) return true;
    auto onPolygon = [&](const TPoint2D& p) {
        if (Poly_PointInside(p, P.Ring.data(), P.N) >= 2) return true;
        for (int32_t j = 0; j < P.N; ++j) {
            const TPoint2D a = P.Ring[size_t(j)], b = P.Ring[size_t(j + 1)];
            if (Pt_OnSegment(p, a, b)) return true;
            if (Parallel(S, E, a, b) && Seg_Relation(a, b, S, E, NearDist, 0, 0) &&
                DistancePointSegment(a.X, a.Y, b.X, b.Y, p.X, p.Y) < NearDist)
                return true;
        }
        return false;
    };
    return onPolygon(S) && onPolygon(E);
}

}  // namespace

void MembersOnFaceNumber(const BuildingModel& building, Integer FaceIndex, TStringList& List) {
    const BuildingModel& m = building;
    const auto& faces = m.RoofFaces;
    if (FaceIndex < 1 || FaceIndex > faces.Count()) return;
    const Word faceNo = faces[FaceIndex].FaceNo;
    // Indexed by the face's Layer, with one polygon for each of 0 to 2; the first face in table
    // order with the wanted number fills the place.
    std::array<TFaceSetPolygon, 3> sets;
    for (int32_t i = 1; i <= faces.Count(); ++i) {
        const TRoofFaceRec& f = faces[i];
        // The Layer test has to come before sets[f.Layer] is read, or a larger value would index
        // past the array.
        if (f.FaceNo != faceNo || f.Floor > 6 || f.Layer > 2 || sets[f.Layer].Present) continue;
        TFaceSetPolygon& p = sets[f.Layer];
        p.Present = true;
        p.Face = f;
        p.N = Corners(f);
        p.Ring = Ring(f);
        if (sets[0].Present && sets[1].Present && sets[2].Present) break;
    }
    const std::string text = std::to_string(FaceIndex);
    // The object is the key, so a member already in List from an earlier call is not entered again
    // and keeps its first text.
    auto add = [&](Integer ref) {
        if (List.IndexOfObject(ref) < 0) List.AddObject(text, ref);
    };
    // Picks the polygon by the member kind's category. Null means that no usable face of that set
    // carries the number, and members of the kind are then passed over.
    auto setOf = [&](Byte kind) -> const TFaceSetPolygon* {
        const Byte s = RoofMemberCategory(kind);
        return s <= 2 && sets[s].Present && sets[s].N >= 3 ? &sets[s] : nullptr;
    };
    auto footprint = [](const TPoint2D& c, double w, double d, double a) {
        std::vector<TPoint2D> r(5);
        PointMemberOutline(c, r, w, d, a);
        return r;
    };
    if (const TFaceSetPolygon* p = setOf(1))
        for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
            const TColmRec c = m.Columns[i];
            // Base times step plus ID keeps elements of different tables apart, although they
            // share one list and their IDs may coincide.
            const Integer ref = kBaseColumn * kOfsBaseStep + c.ID;
            if (List.IndexOfObject(ref) >= 0) continue;
            // A column is tested at its top: the level of its upper storey plus Z2.
            if (LevelMemberOnFace(building, *p, Level(building, c.FloorHi) + c.Z2,
                                  footprint(c.Pos, c.Width, c.Depth, c.Angle), nullptr))
                add(ref);
        }
    if (const TFaceSetPolygon* p = setOf(15))
        for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
            const TTukaRec t = m.Tuka[i];
            const Integer ref = kBaseTuka * kOfsBaseStep + t.ID;
            if (List.IndexOfObject(ref) >= 0) continue;
            if (LevelMemberOnFace(building, *p, Level(building, t.Floor2) + t.Z2,
                                  footprint(t.Pos, t.Width, t.Depth, t.Angle), nullptr))
                add(ref);
        }
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec r = m.Rosu[i];
        if (r.Kind < 17 || r.Kind > 21) continue;
        const TFaceSetPolygon* p = setOf(r.Kind);
        const Integer ref = kBaseRosu * kOfsBaseStep + r.ID;
        if (!p || List.IndexOfObject(ref) >= 0) continue;
        bool on = false;
        // Kinds 19 to 21 are judged by their plan axis alone. Kinds 17 and 18 are taken as level
        // at Z1, and the cut has to run along them.
        if (r.Kind >= 19) {
            on = AxisOnFace(*p, r.P1, r.P2);
        } else {
            std::vector<TPoint2D> band(5);
            MemberOutline(r.P1, r.P2, r.Width, band, 0, 0);
            const TPoint2D axis[2] = {r.P1, r.P2};
            on = LevelMemberOnFace(building, *p, Level(building, r.Floor) + r.Z1, band, axis);
        }
        if (on) add(ref);
    }
    // These two tables carry the face number themselves, so no geometry is needed and they are
    // listed even when no polygon was found.
    for (int32_t i = 1; i <= m.Taru.Count(); ++i)
        if (m.Taru[i].FaceNo == faceNo) add(kBaseTaru * kOfsBaseStep + m.Taru[i].ID);
    for (int32_t i = 1; i <= m.RoofBoards.Count(); ++i)
        if (m.RoofBoards[i].FaceNo == faceNo) add(kBaseRoofBoard * kOfsBaseStep + m.RoofBoards[i].ID);
}

void TrimRidgesAtCrossingMember(BuildingModel& building, const TPoint2D& Start, const TPoint2D& End, Double HalfWidth,
                                Double Bottom, Double Top) {
    auto& t = building.Rosu;
    // Directions are in tenths of a degree, so 900 is a right angle and 1800 a half turn.
    const double memberDir = RadToDeg10(Pt_Angle(Start.X, Start.Y, End.X, End.Y));
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRosuRec r = t[i];
        if ((r.Kind != cKindMunagi && r.Kind != cKindMoya) || r.Floor > 6) continue;
        const double lv = Level(building, r.Floor);
        // The band runs from the higher end down to the lower end less the depth, so a sloping
        // member is compared by its whole height range.
        const double rTop = lv + std::max<double>(+r.Z1, +r.Z2), rBottom = lv + std::min<double>(+r.Z1, +r.Z2) - r.Depth;
        if (!Val_Range(8, rTop, rBottom, Top, Bottom, cEps)) continue;
        const TPoint2D S = r.P1, RE = r.P2;
        const double ridgeAngle = Pt_Angle(S.X, S.Y, RE.X, RE.Y);
        const double ridgeDir = RadToDeg10(ridgeAngle);
        // Taking the difference modulo 1800 makes the sense of either axis irrelevant: 2700 leaves
        // 900 and passes.
        if (!EqualEps(FloatModTol(std::fabs(memberDir - ridgeDir), 1800, 1e-7), 900, 1e-7)) continue;
        // Turning everything about S by the negative ridge angle lays the ridge along X from S.
        // The crossing member then runs along Y, and one X value stands for its whole axis.
        const TPoint2D ms = Pt_RotateAbout(Start, S, -ridgeAngle), me = Pt_RotateAbout(End, S, -ridgeAngle);
        const TPoint2D re = Pt_RotateAbout(RE, S, -ridgeAngle);
        const double x0 = ms.X, lowY = std::min(ms.Y, me.Y), highY = std::max(ms.Y, me.Y);
        const double w = HalfWidth, rw = r.Width / 2;
        const bool crossing = LessEps(x0 - w, re.X, cEps) && LessEps(S.X, x0 + w, cEps) &&
                              LessEps(lowY, S.Y + rw, cEps) && LessEps(S.Y - rw, highY, cEps);
        if (!crossing) continue;
        TRosuRec& o = t[i];
        // The member's band covers the start, so the start moves to the band's far side. With S.X
        // = 0, x0 = 3 and w = 5 the band is -2 to 8 and the new start is at 8. A band strictly
        // between both ends changes nothing, as this function does not split members.
        if (x0 - w <= S.X) {
            const TPoint2D n = Pt_RotateAbout({x0 + w, S.Y}, S, ridgeAngle);
            // An end that is already in place keeps its joint data; a moved end has its joint
            // number, end byte and hardware bits reset.
            if (!Pt_Within1(n, r.P1)) {
                o.P1 = n;
                o.JointNo1 = -1;
                o.EndByte1 = -1;
                o.HardwareBits1 = 0;
            }
        } else if (re.X <= x0 + w) {
            const TPoint2D n = Pt_RotateAbout({x0 - w, S.Y}, S, ridgeAngle);
            if (!Pt_Within1(n, r.P2)) {
                o.P2 = n;
                o.JointNo2 = -1;
                o.EndByte2 = -1;
                o.HardwareBits2 = 0;
            }
        }
    }
}

// Line is left as it was for a bad face or corner index, so callers should give it a defined value
// first, as FacesShareEdge does.
void FaceEdge3D(const BuildingModel& building, Integer FaceIndex, int32_t K, TLine3D& Line) {
    const auto& faces = building.RoofFaces;
    if (FaceIndex < 1 || FaceIndex > faces.Count()) return;
    const TRoofFaceRec& f = faces[FaceIndex];
    const int32_t n = Corners(f);
    if (K < 0 || K >= n) return;
    const TPoint2D a = f.Outline[size_t(K)], b = f.Outline[size_t(K + 1)];
    const double lv = Level(building, f.Floor);
    auto z = [&](const TPoint2D& p) {
        // The plane answers in the unit of the divided coordinates; 100 brings the height back to
        // hundredths before the storey level is added.
        return PlaneHeightAtRaw(p.X / 100, p.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD) * 100 + lv;
    };
    Line.P1 = {a.X, a.Y, z(a)};
    Line.P2 = {b.X, b.Y, z(b)};
}

// Compares the edges pair by pair with their absolute heights, so outlines that touch in plan but
// lie at different heights are not joined by that alone. Stops at the first pair that meets.
bool FacesShareEdge(const BuildingModel& building, Integer FaceA, Integer FaceB) {
    const auto& faces = building.RoofFaces;
    if (FaceA < 1 || FaceB < 1 || FaceA > faces.Count() || FaceB > faces.Count()) return false;
    const int32_t na = Corners(faces[FaceA]), nb = Corners(faces[FaceB]);
    for (int32_t i = 0; i < na; ++i) {
        TLine3D a{};
        FaceEdge3D(building, FaceA, i, a);
        for (int32_t j = 0; j < nb; ++j) {
            TLine3D b{};
            FaceEdge3D(building, FaceB, j, b);
            if (ParallelSegmentsMeet(a.P1, a.P2, b.P1, b.P2, 4, true, cEps, cEps)) return true;
        }
    }
    return false;
}

bool ConnectedFaces(const BuildingModel& building, Integer FaceIndex, TStringList* List) {
    if (!List) return false;
    const auto& faces = building.RoofFaces;
    // With a bad index the answer depends on what the list already held.
    if (FaceIndex < 1 || FaceIndex > faces.Count()) return List->Count() > 0;
    List->AddObject(faces[FaceIndex].Name.str(), FaceIndex);
    const Byte set = faces[FaceIndex].Layer;
    bool added = true;
    while (added) {
        added = false;
        // Count is read anew on each turn, so faces added in this pass are searched from in the
        // same pass. Entries present before the call act as starting faces too. The search ends
        // after a pass that adds nothing, which must come because a listed face is not added
        // again.
        for (int k = 0; k < List->Count(); ++k) {
            const Integer listed = static_cast<Integer>(List->Objects(k));
            for (int32_t i = 1; i <= faces.Count(); ++i) {
                if (faces[i].Layer != set || List->IndexOfObject(i) >= 0) continue;
                if (!FacesShareEdge(building, listed, i)) continue;
                List->AddObject(faces[i].Name.str(), i);
                added = true;
            }
        }
    }
    return List->Count() > 0;
}

bool SegmentEdgeMismatch(const TPoint2D& S, const TPoint2D& E, const TPoint2D& EdgeStart, const TPoint2D& EdgeEnd,
                         Double& Mismatch) {
    const TPoint3D s{S.X, S.Y, 0}, e{E.X, E.Y, 0}, a{EdgeStart.X, EdgeStart.Y, 0}, b{EdgeEnd.X, EdgeEnd.Y, 0};
    if (!ParallelSegmentsMeet(s, e, a, b, 4, true, cEps, cEps)) return false;
    TPoint2D es = EdgeStart, ee = EdgeEnd;
    // The edge is turned to run the same way as the segment, so that ts belongs to its nearer end
    // and te to its farther one.
    if (!AngleEqualEps(Pt_Angle(S.X, S.Y, E.X, E.Y), Pt_Angle(es.X, es.Y, ee.X, ee.Y), 1e-7)) std::swap(es, ee);
    const double L = Len(S, E);
    const double ux = (E.X - S.X) / L, uy = (E.Y - S.Y) / L;
    const double ts = (es.X - S.X) * ux + (es.Y - S.Y) * uy, te = (ee.X - S.X) * ux + (ee.Y - S.Y) * uy;
    const double q1 = ts > cEps ? ts : 0;
    const double q2 = te < L - cEps ? te : L;
    // Both lengths less twice the shared part. A segment from 0 to 10 and an edge from 4 to 12
    // share 6, so the mismatch is 10 + 8 - 12 = 6: 4 on the segment and 2 on the edge.
    Mismatch = L + Len(es, ee) - 2 * std::fabs(q2 - q1);
    return true;
}

Integer FaceOfMemberSegment(const BuildingModel& building, Byte Storey, const TPoint2D& Start, const TPoint2D& End,
                            Byte Set, Double& StartHeight, Double& EndHeight) {
    const auto& faces = building.RoofFaces;
    std::vector<Integer> candidates;
    Integer best = 0;
    double bestMismatch = 2147483647.0;
    // A face takes the segment along an edge or inside its outline: the
    // faces whose outline meets the segment's box are all there is to read.
    const TPoint2D s = Start, e = End;  // copies: the ends may be fields of a packed record
    std::vector<int32_t> near;
    building.PlanIndex().Near(TPlanTable::RoofFaces, {std::min(s.X, e.X), std::min(s.Y, e.Y)},
                              {std::max(s.X, e.X), std::max(s.Y, e.Y)}, near);
    for (const int32_t i : near) {
        const TRoofFaceRec& f = faces[i];
        if (f.Layer != Set || f.Floor != Storey) continue;
        // Kept for the second search, which runs only if no edge fits and need not filter the
        // faces again.
        candidates.push_back(i);
        const std::vector<TPoint2D> ring = Ring(f);
        for (int32_t j = 0; j + 1 < static_cast<int32_t>(ring.size()); ++j) {
            Double mm = 0;
            if (!SegmentEdgeMismatch(Start, End, ring[size_t(j)], ring[size_t(j + 1)], mm)) continue;
            // Differences within cEps count as equal and leave the face found earlier in place.
            if (LessEps(mm, bestMismatch, cEps)) {
                bestMismatch = mm;
                best = i;
            }
        }
    }
    if (best == 0) {
        double bestLength = -2147483647.0;
        for (const Integer i : candidates) {
            const TRoofFaceRec& f = faces[i];
            const double inside = LengthInside(Start, End, Ring(f), Corners(f));
            // A face that the segment misses has length 0 and must not win merely because nothing
            // else was found.
            if (inside > 0 && GreaterEps(inside, bestLength, cEps)) {
                bestLength = inside;
                best = i;
            }
        }
    }
    // Both heights stay untouched when no face is found; otherwise they are relative to the storey
    // level, since no level is added.
    if (best != 0) {
        const TRoofFaceRec& f = faces[best];
        StartHeight = PlaneHeightAt(Start.X / 100, Start.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
        EndHeight = PlaneHeightAt(End.X / 100, End.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
    }
    return best;
}
