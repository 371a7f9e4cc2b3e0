// Machining data of hips, valleys and rafters: the side profile with its end
// cuts, scarfs and splices, the turn into member coordinates, the face and
// section outlines and the lengths.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/settings/nc_joint_env.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/settings/roof_settings.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "machining/roof_members.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/exceptions.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_line_junctions.h"
#include "roof/geometry/roof_lines.h"
#include "core/settings/nc_kinds.h"

namespace {

// Turns one hip, valley or rafter into machining data. MakeRafterKakoData passes a single
// TRafterWork through the steps, and each step reads what earlier ones left there, so their order
// is fixed. Plan geometry and end cut types come first, then the side profile in plan distance and
// level, with its cuts and splices. BuildRoofMemberSupportCuts then turns the profile into member
// coordinates, from which the face outlines, face lines, section and lengths are taken. Results go
// straight into Kako and its SlopedBlock; a member without a roof face or eave line gets none.
constexpr double cEps = 1e-4;

TPoint2D Along(const TPoint2D& P, double Angle, double Len) { return Pt_Polar(P, Angle, Len); }

double Dist(const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y); }

// X where the line A-B meets the horizontal line Y = Y0; A.X when parallel.
double CrossAtY(const TPoint2D& A, const TPoint2D& B, double Y0) {
    TPoint2D c{};
    if (Seg_Cross(A, B, {0, Y0}, {1, Y0}, c) < 0) return 0;
    return c.X;
}

// The stepped roof form: hip and rafter outlines carry a step beside each
// tip, and a far end may end in a stepped point (cut type 5).
bool SteppedForm() { return gRoofClearance.GetExtFlag(2) == 5; }

// Outline indices of one end: its tip, the tip's two neighbours and its
// two corners (A on the 0 side of the start, B on the W side).
struct TEndPoints {
    int Tip, NextA, NextB, CornerA, CornerB;
};
// The plain ring has six points, with tips at 0 and 3 and the corners as the tips' direct
// neighbours. The stepped ring has ten, with tips at 0 and 5 and one step point between each tip
// and corner.
TEndPoints EndPoints(int End, bool Mode5) {
    if (Mode5) return End == 0 ? TEndPoints{0, 1, 9, 2, 8} : TEndPoints{5, 4, 6, 3, 7};
    return End == 0 ? TEndPoints{0, 1, 5, 1, 5} : TEndPoints{3, 2, 4, 2, 4};
}

struct TMember {
    Byte Kind = 0;  // 19, 20, 33
    Byte Type = 0;  // a rafter's record type: 5 takes no eave cut
    Integer Id = 0;
    Byte Floor = 0;
    Word FaceNo = 0;
    TPoint2D S{}, E{};          // plan centre line, low end first
    TPoint2D RefS{}, RefE{};    // reference line
    double Zs = 0, Ze = 0;      // top levels over the floor
    double W = 0, H = 0;
    std::vector<TPoint2D> Outline;
    bool Hip() const { return Kind == kKindSumigi || Kind == kKindTanigi; }
};

std::string MemberLabel(const TMember& M) {
    return (M.Kind == kKindSumigi ? "隅木" : M.Kind == kKindTanigi ? "谷木" : "垂木") + std::string(" ID ") +
           std::to_string(M.Id);
}

// Copies the record and then turns it so that S is the low end, which the later steps rely on. A
// record without a side table leaves Outline empty, and both ends then count as square.
bool ReadMember(const BuildingModel& Building, const TMemberView& V, Byte Kind, bool Mode5, TMember& M) {
    const BuildingModel& m = Building;
    M.Kind = Kind;
    M.Id = V.RecordID, M.Floor = V.FloorS;
    M.S = V.P1, M.E = V.P2, M.RefS = V.Line2.P1, M.RefE = V.Line2.P2;
    M.Zs = V.ZOffS, M.Ze = V.ZOffE, M.W = V.W, M.H = V.H;
    // The outline is the record's own side table.
    const TRosuExtRec* ext = nullptr;
    if (Kind == kKindTaru) {
        M.FaceNo = static_cast<Word>(V.FaceNo), M.Type = V.Method;
        if (const int32_t i = FindTaru(m, V.RecordID); i > 0) ext = &m.Taru.Par(i);
    } else {
        if (const int32_t i = FindRosu(m, V.RecordID); i > 0) ext = &m.Rosu.Par(i);
    }
    if (ext) {
        const int32_t n = ext->PointCount;
        // Eleven points hold the largest ring, the ten stepped points and the closing one.
        if (n > 11) throw ERangeError("Range check error");
        for (int32_t k = 0; k < n; ++k) M.Outline.push_back(ext->Outline.get(size_t(k)));
    }
    if (M.Zs > M.Ze) {
        std::swap(M.S, M.E);
        std::swap(M.Zs, M.Ze);
        std::swap(M.RefS, M.RefE);
        // The outline keeps its tips at their ends: the start tip at 0, the
        // far tip half way round the ring (3, or 5 in the stepped form).
        const size_t ring = Mode5 && M.Outline.size() >= 10 ? 10 : M.Outline.size() >= 6 ? 6 : 0;
        if (ring != 0) {
            const std::vector<TPoint2D> o = M.Outline;
            // Shifting by half the ring moves each tip to the other end and keeps the winding: of
            // six points, 0 takes old 3, 1 takes old 4 and 5 takes old 2. The closing point is
            // then set again from the new first one.
            for (size_t k = 0; k < ring; ++k) M.Outline[k] = o[(k + ring / 2) % ring];
            if (M.Outline.size() > ring) M.Outline[ring] = M.Outline[0];
        }
    }
    return true;
}

// A hip or valley is given no face number here, so its face is searched by geometry: first an edge
// lying along the centre line, then a face that holds the member's middle. Returns 0 when neither
// is found.
int32_t FindFaceOfHip(const BuildingModel& Building, const TMember& M, Byte Datum) {
    const auto& faces = Building.RoofFaces;
    for (int pass = 0; pass < 2; ++pass) {
        for (int32_t i = 1; i <= faces.Count(); ++i) {
            const TRoofFaceRec& f = faces[i];
            const int32_t n = f.PointCount;
            if (f.Layer != Datum || f.Floor != M.Floor) continue;
            // Faces of more than three points are tried first, and triangles only when none of
            // those fits.
            if (pass == 0 ? n <= 3 : n != 3) continue;
            for (int32_t k = 0; k < n; ++k) {
                const TPoint2D a = f.Outline.get(size_t(k)), b = f.Outline.get(size_t((k + 1) % n));
                if (Seg_Relation(a, b, M.S, M.E, 100, 100, 4)) return i;
            }
        }
    }
    const TPoint2D mid = Pt_Mid(M.S, M.E);
    for (int32_t i = 1; i <= faces.Count(); ++i) {
        const TRoofFaceRec& f = faces[i];
        if (f.Layer != Datum || f.Floor != M.Floor || f.PointCount < 3) continue;
        std::vector<TPoint2D> ring;
        for (int32_t k = 0; k < f.PointCount; ++k) ring.push_back(f.Outline.get(size_t(k)));
        ring.push_back(ring.front());
        if (Poly_PointInside(mid, ring.data(), f.PointCount) == 3) return i;
    }
    return 0;
}

// The values one member's build shares between its steps, in the order the
// steps find them.
struct TRafterWork {
    // k and s refer to the build's own record, so a step that writes through them changes the
    // result at once. env is null when no settings are loaded, and its readers supply their own
    // default.
    explicit TRafterWork(TKakoBuild& Build)
        : b(Build), k(Build.Kako), s(Build.Kako.SlopedBlock), building(Build.Building), env(Build.Set.EnvIni.get()) {}
    TKakoBuild& b;
    TKakoData& k;
    TSlopedBlock& s;
    const BuildingModel& building;
    const TNCEnvIni* env;
    bool mode5 = false;
    TMember m;
    bool hip = false, rafter = false;
    // Roof face, eave line and its roof body's eave end shape.
    const TRoofFaceRec* rf = nullptr;
    int32_t keta = 0;
    Byte eaveShape = 0;
    // Pitch and the depths it gives.
    double P = 0, Q = 0, L0 = 0, W = 0, H = 0, kk = 0, tilt = 0, J = 0;
    double D = 0, A = 0, B = 0, hipDrop = 0, valleyDrop = 0;
    bool jointLow = false, jointHigh = false;
    // Plan: the direction, the outline's reach and the final ends.
    double theta = 0;
    TPoint2D extS{}, extE{}, finS{}, finE{};
    bool eaveFlag = false, noEaveCut = false;
    // End cut types and the skew-end values.
    std::array<double, 2> edgeA{}, edgeB{}, signA{}, signB{};
    int typeS = 0, typeE = 0;
    bool eaveCut = false;
    double eaveRun = 0, eaveCutLength = 0;
    // Side profile.
    double zs = 0, ze = 0, alpha = 0;
    TPoint2D origin{};
    double stepU = 0, stepF = 0;
};

// Signed distance from the low end, negative beyond it. It needs theta, so it has no meaning
// before PlanEnds has set that.
double AlongLine(const TRafterWork& w, const TPoint2D& p) {
    return (p.X - w.m.S.X) * std::cos(w.theta) + (p.Y - w.m.S.Y) * std::sin(w.theta);
}

// A point where no other roof line goes on.
bool OpenJunction(const TRafterWork& w, const TPoint2D& p) {
    const Integer c = RoofLineJunctionClass(w.building, w.m.Floor, p, 0);
    return c == 0 || c == 6 || c == 7;
}

// True when the edge from p to q runs along a plan axis, judged to a tenth of a degree.
bool SquareAngle(const TPoint2D& p, const TPoint2D& q) { return RadToDeg10(Pt_Angle(p.X, p.Y, q.X, q.Y)) % 900 == 0; }

// Roof face, body and eave line; false when the member stands on none.
bool FindRoof(TRafterWork& w, Byte Kind) {
    const BuildingModel& building = w.building;
    const Byte datum = RoofMemberCategory(Kind);
    // Rafters carry their face number; hips and valleys have to look for theirs.
    const int32_t face = w.rafter ? FindRoofFace(building, datum, w.m.FaceNo) : FindFaceOfHip(building, w.m, datum);
    if (face == 0) return false;
    w.rf = &building.RoofFaces[face];
    // The face rises from its eave line, which holds its pitch; the roof
    // body of that line gives the default side mode.
    w.keta = FindKeta(building, w.rf->KetaID);
    if (w.keta == 0) return false;
    const int32_t body = FindRoofBody(building, building.Keta[w.keta].RoofBodyID);
    w.eaveShape = body > 0 ? Byte(building.RoofBodies[body].EaveEndShape) : Byte(0);
    return true;
}

// Works out the vertical depth D and the shifts A and B from the pitch P over Q. A hip or valley
// crosses the plan at 45 degrees, so its run is longer by the square root of 2, which is where
// those factors come from. Q and the plan length both divide later, so a zero in either stops the
// build here with the member's name.
void Pitch(TRafterWork& w, Byte Kind) {
    const TKetaRec kr = w.building.Keta[w.keta];
    TMember& m = w.m;
    const double P = Div100(kr.SlopeNum), Q = Div100(kr.SlopeDen);
    if (!(std::fabs(Q) >= 1e-11))
        throw EZeroDivide(MemberLabel(m) + ": 屋根の勾配の水平長さが0のため加工データを作れません。");
    const double L0 = Dist(m.S, m.E);
    if (L0 < 1e-11) throw EZeroDivide(MemberLabel(m) + ": 部材の平面長さが0のため加工データを作れません。");
    w.k.PitchRatio = Mul100(10 * P / Q);
    const double W = m.W, H = m.H;
    const double kk = (P * Q / std::sqrt(2.0)) / std::sqrt(Q * Q + P * P / 2);
    double D = 0, A = 0, B = 0, hipDrop = 0, valleyDrop = 0;
    const double tilt = std::atan(std::sqrt(2.0) * P / Q) - std::atan(P / (std::sqrt(2.0) * Q));
    if (w.rafter) {
        // D is the depth H measured plumb. A is how far along the slope the bottom corner moves to
        // turn a plumb end into a square one. With pitch 4 in 10 and H 9000, D is about 9693 and A
        // is 3600.
        D = H / Q * std::sqrt(Q * Q + P * P);
        A = H * P / Q;
    } else {
        const double drop = (W / 2) * kk / Q;
        (Kind == kKindSumigi ? hipDrop : valleyDrop) = drop;
        D = H / Q * std::sqrt(Q * Q + P * P / 2);
        // B squares a hip's end as A does a rafter's. With pitch 4 in 10 and H 9000, B is about
        // 2546 and A about 4740, the rest coming from the tilt.
        B = H / Q * (P / std::sqrt(2.0));
        A = std::tan(tilt) * H + B;
        if (Kind == kKindTanigi) {
            // The valley's groove is measured square to the member; this turns it into a plumb
            // height and lifts both ends by it. With W 9000 and pitch 4 in 10, a drop of about
            // 1225 lifts the levels by about 1273.
            const double rise = valleyDrop / Q * std::sqrt(Q * Q + P * P / 2);
            m.Zs += rise, m.Ze += rise;
        }
    }
    w.s.SectionHeight = H;
    w.P = P, w.Q = Q, w.L0 = L0, w.W = W, w.H = H, w.kk = kk, w.tilt = tilt;
    w.D = D, w.A = A, w.B = B, w.hipDrop = hipDrop, w.valleyDrop = valleyDrop;
    w.J = (w.env ? w.env->TaruJointAngle : 45) * cPi / 180;
}

// Rafters meeting this one end to end on its face.
void FindSplices(TRafterWork& w, Integer Record) {
    if (!w.rafter) return;
    const TMember& m = w.m;
    bool& jointLow = w.jointLow;
    bool& jointHigh = w.jointHigh;
    const auto& taru = w.building.Taru;
    for (int32_t i = 1; i <= taru.Count() && !(jointLow && jointHigh); ++i) {
        if (i == Record) continue;
        const TTaruRec o = taru[i];
        if (o.FaceNo != m.FaceNo || o.Kind != kKindTaru) continue;
        TPoint2D os = o.P1, oe = o.P2;
        double zs = o.Z1, ze = o.Z2;
        if (zs > ze) std::swap(os, oe), std::swap(zs, ze);
        if (Pt_Near(oe, m.S) && std::fabs(ze - m.Zs) < 10) jointLow = true;
        if (Pt_Near(m.E, os) && std::fabs(m.Ze - zs) < 10) jointHigh = true;
    }
}

// Plan geometry: the ends reach the outline's farthest points; the final
// ends are where the outline's edges cross the centre line.
void PlanEnds(TRafterWork& w) {
    const TMember& m = w.m;
    w.theta = Pt_Angle(m.S.X, m.S.Y, m.E.X, m.E.Y);
    // Starting from 0 and L0 keeps the reach from ever falling short of the member's own ends,
    // even with an empty outline.
    double tMin = 0, tMax = w.L0;
    for (const TPoint2D& p : m.Outline) tMin = std::min(tMin, AlongLine(w, p)), tMax = std::max(tMax, AlongLine(w, p));
    w.extS = Along(m.S, w.theta, tMin), w.extE = Along(m.S, w.theta, tMax);
    const TPoint2D extS = w.extS, extE = w.extE;
    TPoint2D& finS = w.finS;
    TPoint2D& finE = w.finE;
    finS = extS, finE = extE;
    for (size_t i = 0; i + 1 < m.Outline.size(); ++i) {
        TPoint2D c{};
        // A crossing replaces whichever final end is nearer to it at that moment; a tie goes to
        // the start.
        if (Seg_Cross(m.Outline[i], m.Outline[i + 1], extS, extE, c) != 3) continue;
        (Dist(c, finS) <= Dist(c, finE) ? finS : finE) = c;
    }
}

// Whether the start takes the eave's sloped cut.
void EaveMode(TRafterWork& w) {
    const TRoofFaceRec& rf = *w.rf;
    const TPoint2D finS = w.finS;
    const Byte sideMode = GetKetaSideMode(w.building, w.eaveShape, w.keta);
    bool eaveFlag = sideMode == 0;
    if (eaveFlag) {
        // Only a start on an eave edge of the face takes the eave cut.
        bool onEave = false;
        for (int32_t i = 0; i < rf.PointCount && !onEave; ++i) {
            const TPoint2D a = rf.Outline.get(size_t(i)), c = rf.Outline.get(size_t((i + 1) % rf.PointCount));
            if (DistancePointSegment(a.X, a.Y, c.X, c.Y, finS.X, finS.Y) < 100)
                onEave = RoofLineKindAt(w.building, a, c, w.keta, -1, 100) == 0;
        }
        eaveFlag = onEave;
    }
    // A rafter of type 5 takes no eave cut, whatever the eave line says, and EaveAllowance tests
    // the same flag.
    w.noEaveCut = w.rafter && w.m.Type == 5;
    if (w.noEaveCut) eaveFlag = false;
    w.eaveFlag = eaveFlag;
}

// The cut type of one end (0 square, 1..4 plumb or skewed, 5 stepped
// point) and its skew-end values.
int EndCutType(TRafterWork& w, int End) {
    const TMember& m = w.m;
    const bool mode5 = w.mode5;
    const TPoint2D finS = w.finS, finE = w.finE;
    if (m.Outline.size() < (mode5 ? 10u : 6u)) return 0;
    const TEndPoints ep = EndPoints(End, mode5);
    const int tip = ep.Tip, ca = ep.CornerA, cb = ep.CornerB;
    const TPoint2D self = End == 0 ? finS : finE, other = End == 0 ? finE : finS;
    const TPoint2D ra = Pt_ProjectOnLine(m.S, m.E, m.Outline[size_t(ca)]);
    const TPoint2D rb2 = Pt_ProjectOnLine(m.S, m.E, m.Outline[size_t(cb)]);
    if (Pt_Near(self, ra) && Pt_Near(self, rb2)) return 0;
    const bool inside = LessEps(Dist(other, ra), Dist(finS, finE), cEps);
    int type = Pt_Near(ra, rb2) ? (inside ? 1 : 2) : (inside ? 3 : 4);
    if (mode5 && type <= 2) {
        const TPoint2D t = m.Outline[size_t(tip)];
        // In the stepped form a point is stepped unless both neighbours of the tip coincide with
        // it.
        if (!(Pt_Near(t, m.Outline[size_t(ep.NextA)]) && Pt_Near(t, m.Outline[size_t(ep.NextB)]))) type = 5;
    }
    if (type >= 3) {
        const TPoint2D t = m.Outline[size_t(tip)], a = m.Outline[size_t(ca)], c = m.Outline[size_t(cb)];
        const auto onLine = [&](const TPoint2D& p) { return Pt_OnSegment(Pt_ProjectOnLine(m.S, m.E, p), m.S, m.E); };
        const size_t e = size_t(End);
        // An edge along a plan axis gives its length as the skew step. Its sign is 1 when the
        // opposite corner projects onto the member itself and -1 when it falls beyond an end.
        if (SquareAngle(t, a)) w.edgeA[e] = Dist(t, a), w.signA[e] = onLine(c) ? 1 : -1;
        if (SquareAngle(t, c)) w.edgeB[e] = Dist(t, c), w.signB[e] = onLine(a) ? 1 : -1;
        if (!SquareAngle(t, a) && !SquareAngle(t, c) && !Seg_IsParallel(t, a, t, c, 0) &&
            !EqualEps(std::fabs(t.Y - c.Y), std::fabs(t.Y - a.Y), cEps)) {
            // With neither edge on an axis, the steps are the corners' offsets across the member:
            // Y differences for a member along X, X differences for any other direction.
            const bool alongX = RadToDeg10(w.theta) % 1800 == 0;
            w.signA[e] = 1;
            w.edgeA[e] = alongX ? std::fabs(t.Y - a.Y) : std::fabs(t.X - a.X);
            w.edgeB[e] = alongX ? std::fabs(t.Y - c.Y) : std::fabs(t.X - c.X);
        }
    }
    return type;
}

// A rafter cut at the eave runs on beyond its plumb line by the eave
// allowance, measured along its slope.
void EaveAllowance(TRafterWork& w) {
    const TRoofFaceRec& rf = *w.rf;
    const double P = w.P, Q = w.Q;
    TPoint2D& finS = w.finS;
    w.eaveCutLength = w.env ? w.env->TaruEaveCut : 0;
    // A spliced or non-square start gets no allowance, and neither does a rafter whose nearest
    // face edge is not an eave.
    if (w.rafter && !w.noEaveCut && w.eaveCutLength != 0 && w.typeS == 0 && !w.jointLow) {
        double best = -1;
        TPoint2D ea{}, eb{};
        for (int32_t i = 0; i < rf.PointCount; ++i) {
            const TPoint2D a = rf.Outline.get(size_t(i)), c = rf.Outline.get(size_t((i + 1) % rf.PointCount));
            const double d = DistancePointSegment(a.X, a.Y, c.X, c.Y, finS.X, finS.Y);
            if (best < 0 || d < best) best = d, ea = a, eb = c;
        }
        if (best >= 0 && RoofLineKindAt(w.building, ea, eb, w.keta, -1, 99999) == 0) {
            // The allowance runs along the slope, so its plan part is shorter: 3000 at 4 in 10
            // moves the start out by about 2785.
            w.eaveRun = w.eaveCutLength * Q / std::sqrt(P * P + Q * Q);
            finS = Along(finS, w.theta + cPi, w.eaveRun);
            w.eaveCut = true;
        }
    }
}

// Side profile in (plan distance from the final start, level), with the
// eave's plumb cut and the ends moved onto their seats.
void SideProfile(TRafterWork& w) {
    const TMember& m = w.m;
    TSlopedBlock& s = w.s;
    const double P = w.P, Q = w.Q, D = w.D, A = w.A, B = w.B;
    const bool hip = w.hip, rafter = w.rafter;
    const int typeS = w.typeS, typeE = w.typeE;
    const double L = Dist(w.finS, w.finE);
    // Levels are carried along the member's slope to the final ends. A start moved out beyond S
    // gets a level below Zs: 2785 out at 4 in 10 is about 1114 lower.
    const double zs = m.Zs + (m.Ze - m.Zs) * AlongLine(w, w.finS) / w.L0;
    const double ze = m.Zs + (m.Ze - m.Zs) * AlongLine(w, w.finE) / w.L0;
    const TPoint2D st{0, zs}, en{L, ze};
    const double alpha = Pt_Angle(st.X, st.Y, en.X, en.Y);
    auto& pr = s.Profile;
    // The ring runs bottom start, bottom far end, top far end, top start and back. Later steps
    // address these corners by index.
    pr[0] = {0, zs - D}, pr[1] = {L, ze - D}, pr[2] = en, pr[3] = st, pr[4] = pr[0];
    s.ProfileHigh = 4;
    // The origin is taken before the bottom corner moves, because the support step needs both the
    // unmoved and the moved corner.
    w.origin = pr[0];
    w.zs = zs, w.ze = ze, w.alpha = alpha;
    if (w.eaveCut) {
        // The plumb line stands where the start was: eaveRun in from the
        // new start, at the old start's level.
        const double v = w.eaveCutLength * P / std::sqrt(P * P + Q * Q);
        const TPoint2D upper{w.eaveRun, zs + v};
        TPoint2D lower{w.eaveRun, zs + v - D};
        if (w.eaveFlag && A != 0) lower = Along(lower, std::atan(P / Q), A);
        AddSlopedCutItem(w.b, 3, 1, 99, lower, upper);
        // The start beyond the plumb cut is to be square, so the flag is forced on and the block
        // below moves the bottom corner by A.
        w.eaveFlag = true;
    }
    bool moved = false;
    if (w.eaveFlag && A != 0) {
        if ((hip && typeS != 0) || (rafter && typeS == 0)) pr[0] = Along(pr[0], alpha, A), moved = true;
    } else if (rafter && w.jointLow) {
        pr[0] = Along(pr[0], alpha, A), moved = true;
    }
    // A hip with a square start is squared by B only if A has not moved the corner already and no
    // other roof line goes on from there.
    if (!moved && hip && typeS == 0 && OpenJunction(w, w.finS)) pr[0] = Along(pr[0], alpha, B);
    if (hip && typeE == 0 && OpenJunction(w, w.finE)) pr[1] = Along(pr[1], alpha, B);
    // The first corner may have moved, so the closing point has to follow it.
    pr[4] = pr[0];
}

// The plumb or skewed cuts of both ends; a stepped far point is cut back
// to the face of the strut under it.
void EndCuts(TRafterWork& w) {
    TKakoBuild& b = w.b;
    const auto& pr = w.s.Profile;
    const double P = w.P, Q = w.Q, W = w.W, H = w.H, alpha = w.alpha;
    const int typeS = w.typeS, typeE = w.typeE;
    double Es = 0, Ee = 0;
    if (w.rafter || !w.hip) {
        // The end cut lies back from the tip by half the width, stretched from plan to slope: for
        // W 4500 at 4 in 10, 2250 becomes about 2423. A hip or valley uses its own flatter slope.
        Es = Ee = (W / 2) * std::sqrt(P * P + Q * Q) / Q;
    } else {
        Ee = (W / 2) * std::sqrt(P * P + 2 * Q * Q) / (std::sqrt(2.0) * Q);
        Es = w.eaveFlag ? (W / 2) * (Q / std::sqrt(2 * P * P + Q * Q)) / std::cos(w.tilt) : Ee;
    }
    // A skewed end runs across the full width and not half of it, so its cut lies back twice as
    // far.
    if (typeS == 3 || typeS == 4) Es *= 2;
    if (typeE == 3 || typeE == 4) Ee *= 2;
    if (typeS >= 1 && typeS <= 5)
        AddSlopedCutItem(b, 3, typeS == 2 || typeS == 4 ? 2 : 1, 1, Along(pr[0], alpha, Es), Along(pr[3], alpha, Es));
    if (w.mode5 && typeE == 5) {
        // Without a strut at the far end the member's own depth stands in for the strut's width.
        double c = H;
        if (const Integer t = FindTukaNear(w.building, w.finE, w.m.Floor, 1, Mul100(9999)); t > 0)
            c = w.building.Tuka[t].Width;
        const double r2 = 2 * std::sqrt(2.0);
        // stepU is how far the step lies in from each side. With W and c both 9000 it is 4500 -
        // 3182 = 1318. FaceOutlines draws the stepped point from stepU and stepF.
        w.stepU = W / 2 - c / r2;
        const double G = w.kk * (c / r2) / Q;
        w.stepF = P * G / (std::sqrt(2.0) * Q);
        const double t = P * w.hipDrop / (std::sqrt(2.0) * Q) + std::sqrt(Q * Q + P * P / 2) * w.stepU / Q;
        AddSlopedCutItem(b, 3, 1, 2, Along(pr[1], alpha + cPi, t), Along(pr[2], alpha + cPi, t));
    } else if (typeE >= 1 && typeE <= 5) {
        AddSlopedCutItem(b, 3, typeE == 2 || typeE == 4 ? 2 : 1, 2, Along(pr[1], alpha + cPi, Ee),
                         Along(pr[2], alpha + cPi, Ee));
    }
}

void AddTriCut(TRafterWork& w, const TPoint2D& p1, const TPoint2D& p2, const TPoint2D& p3) {
    TSlopedBlock& s = w.s;
    // The list is filled from index 1 and holds 50. A further cut is not stored, and the build is
    // marked as failed.
    if (s.TriCutCount >= 50) {
        w.b.AddResult(BuildFailed);
        return;
    }
    s.TriCuts[++s.TriCutCount] = {3, p1, p2, p3};
}

// Scarfs of the joints at square ends and the splices where rafters meet.
void Splices(TRafterWork& w) {
    TKakoData& k = w.k;
    TSlopedBlock& s = w.s;
    auto& pr = s.Profile;
    const double alpha = w.alpha, H = w.H, J = w.J;
    const int typeS = w.typeS, typeE = w.typeE;
    const Byte codeS = k.StartJoint.Code, codeE = k.EndJoint.Code;
    if (typeS == 0 && (codeS == 29 || codeS == 30)) {
        const double sx = k.StartJoint.Real145, t = k.StartJoint.Real161;
        // Code 29 runs the lower part of the end out by Real145 and code 30 cuts it back by as
        // much. Real161 is that part's depth, so the step lies H - t below the top edge, and the
        // profile grows to six corners and a closing point.
        const double dir = codeS == 29 ? alpha + cPi : alpha;
        pr[0] = Along(pr[0], dir, sx);
        pr[4] = Along(pr[3], alpha - cPi / 2, H - t);
        pr[5] = Along(pr[4], dir, sx);
        s.ProfileHigh = 6;
        pr[6] = pr[0];
    } else if (typeS == 0 && codeS == 0 && w.jointLow) {
        TPoint2D c{};
        // The splice face runs from the top corner at the joint angle J down to the bottom edge.
        // If the two lines do not meet, the corner stays where it was.
        if (Seg_Cross(pr[3], Along(pr[3], alpha - J, 10000), pr[0], pr[1], c) >= 0) pr[0] = c;
        pr[s.ProfileHigh] = pr[0];
        s.StartSpliceCode = J >= cPi / 2 - 1e-9 ? 1 : 2;
    }
    if (typeE == 0 && codeE != 0) {
        // At an open junction SideProfile has already squared this corner by B, so the shift is
        // made here only at the other junctions and is not applied twice.
        if (w.hip && !OpenJunction(w, w.finE)) pr[1] = Along(pr[1], alpha, w.B);
        if (codeE == 29 || codeE == 30) {
            const double sx = k.EndJoint.Real145, t = k.EndJoint.Real161;
            // Makes room for the scarf's two extra corners. Copying from the last point down keeps
            // points from being overwritten before they have moved.
            for (int i = s.ProfileHigh; i >= 1; --i) pr[i + 2] = pr[i];
            pr[1] = Along(pr[1], codeE == 29 ? alpha : alpha + cPi, sx);
            pr[2] = Along(pr[1], alpha + cPi / 2, t);
            pr[3] = Along(pr[2], codeE == 29 ? alpha + cPi : alpha, sx);
            pr[4] = Along(pr[3], alpha + cPi / 2, H - t);
            s.ProfileHigh += 2;
            pr[s.ProfileHigh] = pr[0];
        }
    } else if (typeE == 0 && codeE == 0 && w.jointHigh) {
        TPoint2D c{};
        if (Seg_Cross(pr[2], Along(pr[2], alpha - J, 10000), pr[0], pr[1], c) >= 0) pr[1] = c;
        s.EndSpliceCode = J >= cPi / 2 - 1e-9 ? 2 : 1;
        AddTriCut(w, pr[3], pr[2], pr[1]);
    }
    // The corner before the closing point is the upper end of the start face, whether or not a
    // scarf has added corners.
    AddTriCut(w, pr[1], pr[0], pr[s.ProfileHigh - 1]);
}

// Outline indices of the corners and middle points of both ends.
struct TFaceIndex {
    int SW, S0, E0, EMid, EW, High;
};
TFaceIndex FaceIndex(bool Mode5) { return Mode5 ? TFaceIndex{8, 2, 3, 5, 7, 10} : TFaceIndex{5, 1, 2, 3, 4, 6}; }

// The face outlines' ends as the profile's end cuts give them.
struct TFaceEnds {
    double half = 0, xmin = 0, xmax = 0;
    const TSlopedCut* sItem = nullptr;
    const TSlopedCut* eItem = nullptr;
    TSlopedCut sCut{}, eCut{};
    bool skewS = false, skewE = false;
    double sx1 = 0, sx2 = 0, corner = 0, mid = 0, midY = 0;
    double ex1 = 0, ex2 = 0, emid = 0, emidY = 0;
};

void SkewValues(const TRafterWork& w, size_t End, double& Sign, double& Y) {
    // The skew step is measured from the 0 side. If only edge B is known it is turned round: W
    // 4500 with a B step of 1500 gives Y 3000.
    if (w.edgeA[End] == 0) Sign = w.signB[End], Y = w.W - w.edgeB[End];
    else Sign = w.signA[End], Y = w.edgeA[End];
}

// Both points move alike, so the line keeps its slope while its point at FromY comes to ToY.
void MoveBy(TPoint2D& P1, TPoint2D& P2, double Dx, double ToY, double FromY) {
    const double dy = (LessEps(FromY, ToY, cEps) ? 1 : -1) * std::fabs(ToY - FromY);
    P1.X += Dx, P2.X += Dx, P1.Y += dy, P2.Y += dy;
}

// Start values; a skewed rafter start moves its middle point to the edge
// step of its outline.
void StartEnds(const TRafterWork& w, TFaceEnds& f) {
    const double W = w.W, half = f.half, xmin = f.xmin;
    const int typeS = w.typeS;
    double& mid = f.mid;
    double& corner = f.corner;
    f.midY = half;
    if (f.sItem) {
        const double x = w.hip && w.eaveFlag ? f.sCut.P2.X : f.sCut.P1.X;
        if (typeS == 1) f.sx1 = x;
        if (typeS == 2) f.sx2 = x;
        // Halfway across the width this is the mean of the two ends: 0 and 2400 give 1200.
        mid = CrossAtY({xmin, W}, {x, 0}, half);
        corner = x;
    }
    f.skewS = w.rafter && (typeS == 3 || typeS == 4) && (w.edgeA[0] != 0 || w.edgeB[0] != 0);
    if (f.skewS) {
        double sign = 0;
        SkewValues(w, 0, sign, f.midY);
        TPoint2D d1 = typeS == 3 ? TPoint2D{xmin, W} : TPoint2D{corner, W};
        TPoint2D d2 = typeS == 3 ? TPoint2D{corner, 0} : TPoint2D{xmin, 0};
        // Without sign 1 the cut line stays put, and the middle point and corner both slide to
        // where it crosses the step. With sign 1 the line itself moves to pass through xmin at the
        // step's height. For type 3, W 4500, corner 4500 and midY 3000, the new corner comes out
        // at 3000.
        if (sign != 1) {
            mid = corner = CrossAtY(d1, d2, f.midY);
        } else {
            MoveBy(d1, d2, -std::fabs(mid - xmin), f.midY, half);
            mid = xmin;
            corner = CrossAtY(d1, d2, typeS == 3 ? 0 : W);
        }
    }
}

void FarEnds(const TRafterWork& w, TFaceEnds& f) {
    const double W = w.W, half = f.half, xmax = f.xmax;
    const int typeE = w.typeE;
    double& ex1 = f.ex1;
    double& ex2 = f.ex2;
    double& emid = f.emid;
    ex1 = xmax, ex2 = xmax, emid = xmax, f.emidY = half;
    double itemXE = 0;
    if (f.eItem) {
        const double x = f.eCut.P2.X;
        itemXE = x;
        // A hollow hip or valley end has its cut at the middle point and the corners at xmax; the
        // other ends have it at the corners.
        if (w.rafter || typeE != 2) ex1 = x;
        else ex2 = x;
        emid = CrossAtY({xmax, W}, {x, 0}, half);
    }
    f.skewE = w.rafter && (typeE == 3 || typeE == 4) && (w.edgeA[1] != 0 || w.edgeB[1] != 0);
    if (f.skewE) {
        double sign = 0;
        SkewValues(w, 1, sign, f.emidY);
        TPoint2D d1 = typeE == 3 ? TPoint2D{ex1, 0} : TPoint2D{ex2, 0};
        TPoint2D d2 = typeE == 3 ? TPoint2D{ex2, W} : TPoint2D{ex1, W};
        if (sign != 1) {
            emid = ex1 = CrossAtY(d1, d2, f.emidY);
        } else {
            MoveBy(d1, d2, std::fabs(emid - ex2), f.emidY, half);
            emid = xmax;
            ex1 = CrossAtY(d1, d2, typeE == 3 ? 0 : W);
        }
        // With a step on both sides of the tip each edge needs its own line: the one above gave
        // ex1, and this one, through xmax at edge B's step, gives ex2.
        if (w.edgeA[1] != 0 && w.edgeB[1] != 0) {
            const double mx = CrossAtY({xmax, W}, {itemXE, 0}, half);
            TPoint2D g1 = typeE == 3 ? TPoint2D{ex2, W} : TPoint2D{itemXE, W};
            TPoint2D g2 = typeE == 3 ? TPoint2D{itemXE, 0} : TPoint2D{ex2, 0};
            MoveBy(g1, g2, std::fabs(mx - ex2), w.edgeB[1], half);
            ex2 = CrossAtY(g1, g2, typeE == 3 ? 0 : W);
        }
    }
}

// Reads the profile and cuts after the turn into member coordinates, so X runs along the member.
// It must be taken before the outlines and lines are built, since both work from its values.
TFaceEnds FaceEnds(const TRafterWork& w) {
    const TSlopedBlock& s = w.s;
    const auto& pr = s.Profile;
    TFaceEnds f;
    f.half = DivTol(w.W, 2, 1e-11);
    f.xmin = pr[0].X, f.xmax = pr[0].X;
    for (int i = 1; i <= s.ProfileHigh; ++i) f.xmin = std::min({f.xmin, pr[i].X}), f.xmax = std::max({f.xmax, pr[i].X});
    for (int i = 1; i <= s.CutCount; ++i) {
        const TSlopedCut& c = s.Cuts[i];
        if (c.Kind == kOutlineProfile && c.Flag2 == kCutStartEnd) f.sItem = &c;
        if (c.Kind == kOutlineProfile && c.Flag2 == kCutFarEnd) f.eItem = &c;
    }
    f.sCut = f.sItem ? *f.sItem : TSlopedCut{}, f.eCut = f.eItem ? *f.eItem : TSlopedCut{};
    StartEnds(w, f);
    FarEnds(w, f);
    return f;
}

// Face outlines: each end as its W-side corner, middle and 0-side corner;
// the bottom face shows skewed ends mirrored across the middle.
void FaceOutlines(TRafterWork& w, const TFaceEnds& f) {
    TSlopedBlock& s = w.s;
    const double W = w.W, half = f.half, xmin = f.xmin;
    const double mid = f.mid, midY = f.midY, corner = f.corner, sx1 = f.sx1, sx2 = f.sx2;
    const double ex1 = f.ex1, ex2 = f.ex2, emid = f.emid, emidY = f.emidY;
    const int typeS = w.typeS, typeE = w.typeE;
    const bool mode5 = w.mode5;
    struct TEnds {
        TPoint2D SW, SMid, S0, E0, EMid, EW;
    } top{}, bottom{};
    if (typeS == 3) {
        top.SW = {xmin, W}, top.SMid = {mid, midY}, top.S0 = {corner, 0};
        bottom.SW = {corner, W}, bottom.SMid = {mid, W - midY}, bottom.S0 = {xmin, 0};
    } else if (typeS == 4) {
        top.SW = {corner, W}, top.SMid = {mid, midY}, top.S0 = {xmin, 0};
        bottom.SW = {xmin, W}, bottom.SMid = {mid, W - midY}, bottom.S0 = {corner, 0};
    } else {
        top.SW = bottom.SW = {sx1, W}, top.SMid = bottom.SMid = {sx2, half}, top.S0 = bottom.S0 = {sx1, 0};
    }
    if (typeE == 3) {
        top.E0 = {ex1, 0}, top.EMid = {emid, emidY}, top.EW = {ex2, W};
        bottom.E0 = {ex2, 0}, bottom.EMid = {emid, W - emidY}, bottom.EW = {ex1, W};
    } else if (typeE == 4) {
        top.E0 = {ex2, 0}, top.EMid = {emid, emidY}, top.EW = {ex1, W};
        bottom.E0 = {ex1, 0}, bottom.EMid = {emid, W - emidY}, bottom.EW = {ex2, W};
    } else {
        top.E0 = bottom.E0 = {ex1, 0}, top.EMid = bottom.EMid = {ex2, half}, top.EW = bottom.EW = {ex1, W};
    }
    const TFaceIndex ix = FaceIndex(mode5);
    auto fill = [&](auto& Out, const TEnds& Ends) {
        Out[ix.SW] = Ends.SW, Out[0] = Ends.SMid, Out[ix.S0] = Ends.S0;
        Out[ix.E0] = Ends.E0, Out[ix.EMid] = Ends.EMid, Out[ix.EW] = Ends.EW;
        if (mode5) {
            // The stepped ring's extra points fall on the middle points, which leaves a plain end.
            // Only a far end of type 5 spreads them out.
            Out[9] = Out[1] = Ends.SMid, Out[4] = Out[6] = Ends.EMid;
            if (typeE == 5) {
                // The steps lie stepF back from the tip and stepU in from each side: with W 9000
                // and stepU 1318 they stand at Y 1318 and 7682.
                Out[3] = {ex1, 0}, Out[4] = {ex2 - w.stepF, w.stepU}, Out[5] = {ex2, half};
                Out[6] = {ex2 - w.stepF, W - w.stepU}, Out[7] = {ex1, W};
            }
        }
        Out[ix.High] = Out[0];
    };
    fill(s.SideOutline, top);
    fill(s.SideOutline2, bottom);
    s.SideOutlineHigh = s.SideOutline2High = ix.High;
    if (w.hip) AddSlopedCutItem(w.b, 1, 1, 0, s.SideOutline[0], s.SideOutline[ix.EMid]);
}

// The lines across the top face at the start and the bottom face at the
// far end, from the extremes of the profile's top and bottom edges.
void FaceLines(TRafterWork& w, const TFaceEnds& f) {
    TKakoBuild& b = w.b;
    const TSlopedBlock& s = w.s;
    const auto& pr = s.Profile;
    const auto& so = s.SideOutline;
    const auto& so2 = s.SideOutline2;
    const double W = w.W, H = w.H, half = f.half;
    const int typeS = w.typeS, typeE = w.typeE;
    const TFaceIndex ix = FaceIndex(w.mode5);
    double topMin = 0, topMax = 0, botMin = 0, botMax = 0;
    bool anyTop = false, anyBot = false;
    for (int i = 1; i <= s.ProfileHigh; ++i) {
        const TPoint2D p = pr[i];
        // After the turn the top edge lies at Y = H and the bottom edge at 0; points within 100 of
        // either are counted to it.
        if (LessEps(std::fabs(p.Y - H), 100, cEps)) {
            if (!anyTop) topMin = topMax = p.X, anyTop = true;
            if (LessEps(p.X, topMin, cEps) || IsZeroEps(topMin)) topMin = p.X;
            if (GreaterEps(p.X, topMax, cEps) || IsZeroEps(topMax)) topMax = p.X;
        }
        if (LessEps(std::fabs(p.Y), 100, cEps)) {
            if (!anyBot) botMin = botMax = p.X, anyBot = true;
            if (LessEps(p.X, botMin, cEps) || IsZeroEps(botMin)) botMin = p.X;
            if (GreaterEps(p.X, botMax, cEps) || IsZeroEps(botMax)) botMax = p.X;
        }
    }
    // A skewed end is one line across the face, slanting the opposite way on the bottom face (K 4)
    // because that face is seen mirrored. The other types draw two lines from the middle to both
    // edges, so x1 belongs to the middle and x2 to the sides.
    auto endLine = [&](Byte K, double x1, double x2, int type) {
        if (type == 3) {
            if (K == 4) AddSlopedCutItem(b, K, 1, 0, {x1, 0}, {x2, W});
            else AddSlopedCutItem(b, K, 1, 0, {x1, W}, {x2, 0});
        } else if (type == 4) {
            if (K == 4) AddSlopedCutItem(b, K, 1, 0, {x1, W}, {x2, 0});
            else AddSlopedCutItem(b, K, 1, 0, {x1, 0}, {x2, W});
        } else {
            AddSlopedCutItem(b, K, 1, 0, {x1, half}, {x2, 0});
            AddSlopedCutItem(b, K, 1, 0, {x1, half}, {x2, W});
        }
    };
    // A skewed end follows its face outline, moved on to the cut.
    auto stepLines = [&](Byte K, double Dx, const TPoint2D& P1, const TPoint2D& P2, const TPoint2D& P3) {
        const TPoint2D a = Along(P1, 0, Dx), c = Along(P2, 0, Dx), d = Along(P3, 0, Dx);
        AddSlopedCutItem(b, K, 1, 0, a, c);
        AddSlopedCutItem(b, K, 1, 0, c, d);
    };
    if (!f.sItem) {
        AddSlopedCutItem(b, 1, 1, 0, {topMin, W}, {topMin, 0});
    } else {
        const Byte K = w.hip && w.eaveFlag ? 4 : 1;
        double x1 = K == 4 ? botMin : topMin, x2 = K == 4 ? f.sCut.P1.X : f.sCut.P2.X;
        // In a hollow end the middle lies further in than the sides, so the two values change
        // places.
        if (typeS == 2) std::swap(x1, x2);
        if (f.skewS) stepLines(1, std::fabs(x1 - x2), so[ix.SW], so[0], so[ix.S0]);
        else endLine(K, x1, x2, typeS);
    }
    if (!f.eItem) {
        AddSlopedCutItem(b, 4, 1, 0, {botMax, W}, {botMax, 0});
    } else {
        double x1 = botMax, x2 = f.eCut.P1.X;
        if (typeE == 2) std::swap(x1, x2);
        // The far end's outline moves back towards the start, hence the minus sign.
        if (f.skewE) stepLines(4, -std::fabs(x1 - x2), so2[ix.E0], so2[ix.EMid], so2[ix.EW]);
        else endLine(4, x1, x2, typeE);
    }
}

// The section outline; a hip or valley drops its sides below its ridge.
void SectionOutline(TRafterWork& w, double Half) {
    TSlopedBlock& s = w.s;
    const double W = w.W, H = w.H;
    s.PlanOutlineHigh = s.PlanOutline2High = 5;
    // With H 9000 and a drop of 1225 a hip has its sides at 7775 and its middle at 9000, and a
    // valley the reverse. A rafter has no drop, so its top is flat.
    const std::array<TPoint2D, 6> section{
        TPoint2D{0, 0}, TPoint2D{W, 0}, TPoint2D{W, H - w.hipDrop}, TPoint2D{Half, H - w.valleyDrop},
        TPoint2D{0, H - w.hipDrop}, TPoint2D{0, 0}};
    for (int i = 0; i <= 5; ++i) s.PlanOutline[i] = s.PlanOutline2[i] = section[size_t(i)];
    if (w.hip) {
        AddSlopedCutItem(w.b, 2, 1, 0, section[3], {Half, 0});
        AddSlopedCutItem(w.b, 5, 1, 0, section[3], {Half, 0});
    }
}

// The length and the stock length with the allowances of both ends.
void Lengths(TRafterWork& w, const TFaceEnds& f) {
    TKakoData& k = w.k;
    TSlopedBlock& s = w.s;
    const auto& pr = s.Profile;
    const auto& so = s.SideOutline;
    const int typeS = w.typeS, typeE = w.typeE;
    k.Length = f.xmax - f.xmin;
    k.StockLength = k.Length;
    TPoint2D e0{};
    const bool lifted = !IsZeroEps(pr[0].Y);
    // When the first corner does not lie on the bottom line, the start face is extended to it, and
    // the distance of that point from 0 is added to the stock.
    if (lifted) Seg_Cross(pr[s.ProfileHigh - 1], pr[0], {0, 0}, {1, 0}, e0);
    auto allowance = [&](bool start, const TPoint2D& prev, const TPoint2D& kp, const TPoint2D& next,
                         const TPoint2D& ref) {
        TPoint2D c{};
        // A result of -1 means the end has no point, so only the lifted start adds anything.
        if (Seg_Cross(prev, kp, kp, next, c) == -1) {
            if (start && lifted) k.StockLength += std::fabs(e0.X);
            return;
        }
        const size_t e = start ? 0 : 1;
        if (w.signA[e] == -1 || w.signB[e] == -1) return;
        TPoint2D kq = kp;
        double extra = 0;
        if (start && lifted) extra = std::fabs(e0.X), kq.X = e0.X;
        auto crossH = [](const TPoint2D& a, const TPoint2D& bb, const TPoint2D& through) {
            TPoint2D x{};
            Seg_Cross(a, bb, through, {through.X + 1, through.Y}, x);
            return x;
        };
        if (SquareAngle(prev, kp)) c = crossH(kq, next, prev);
        else if (SquareAngle(next, kp)) c = crossH(kq, prev, next);
        else {
            const TPoint2D c1 = crossH(kq, next, prev), c2 = crossH(kp, prev, next);
            // The crossing farther from the tip is taken, so the stock covers the longer of the
            // two slanting cuts. A start with its tip at 0,2250 and corners at 2400,4500 and
            // 2400,0 crosses at X -2400 and adds 2400.
            c = LessEps(std::fabs(kq.X - c1.X), std::fabs(kq.X - c2.X), cEps) ? c2 : c1;
        }
        if (start) {
            if (typeS == 2) return;
            const double add = w.b.Set.NcKind == kNcMiyakawaTW ? extra : std::fabs(kq.X - c.X) + extra;
            k.StockLength += add;
            s.StartAllowance = add;
        } else if (typeE != 2 && w.b.Set.NcKind != kNcMiyakawaTW) {
            k.StockLength += std::fabs(ref.X - c.X);
        }
    };
    if (!w.mode5) {
        allowance(true, so[5], so[0], so[1], so[0]);
        allowance(false, so[4], so[3], so[2], so[3]);
    } else {
        if (typeS == 5) allowance(true, so[9], so[8], so[2], so[8]);
        else allowance(true, so[8], so[0], so[2], so[0]);
        if (typeE == 5) allowance(false, so[6], so[7], so[3], so[5]);
        else allowance(false, so[7], so[5], so[3], so[5]);
    }
}

}  // namespace

void MakeRafterKakoData(TKakoBuild& b, Byte Kind, Integer Record) {
    TRafterWork w(b);
    w.mode5 = SteppedForm();
    ReadMember(w.building, b.Member, Kind, w.mode5, w.m);
    w.hip = w.m.Hip();
    w.rafter = Kind == kKindTaru;
    if (!FindRoof(w, Kind)) return;
    Pitch(w, Kind);
    FindSplices(w, Record);
    PlanEnds(w);
    EaveMode(w);
    // Both types are found before EaveAllowance moves finS; afterwards a square start would no
    // longer match its corners and would be taken for a pointed one.
    w.typeS = EndCutType(w, 0), w.typeE = EndCutType(w, 1);
    w.s.EndCodes = {w.typeS, w.typeE};
    EaveAllowance(w);
    SideProfile(w);
    EndCuts(w);
    Splices(w);

    // Supports, the marking line and the turn into member coordinates.
    const TNCEnvIni* env = w.env;
    // Without settings, hips and valleys get the support notches and rafters do not.
    const bool apply = env ? (w.hip ? env->HipValleyUnderNotch : env->TaruUnderNotch) != 0 : w.hip;
    const auto& pr = w.s.Profile;
    BuildRoofMemberSupportCuts(b, apply, Kind, w.extS, w.extE, w.m.RefS, w.m.RefE, w.origin, pr[0], pr[1], w.D, w.H,
                               w.W, w.zs, w.ze, w.m.Floor);

    const TFaceEnds ends = FaceEnds(w);
    // The outlines come before the lines and the lengths, because skewed end lines and the stock
    // allowances are read from them.
    FaceOutlines(w, ends);
    FaceLines(w, ends);
    SectionOutline(w, ends.half);
    Lengths(w, ends);
}
