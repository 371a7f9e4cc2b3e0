// Machining data of hips, valleys and rafters: the side profile with its end
// cuts, scarfs and splices, the turn into member coordinates, the face and
// section outlines and the lengths.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/nc_joint_env.h"
#include "core/nc_settings.h"
#include "core/numeric_helpers.h"
#include "core/point_helpers.h"
#include "core/polygon_boolean.h"
#include "core/roof_settings.h"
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

namespace {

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

bool ReadMember(const BuildingModel& Building, Byte Kind, Integer Record, bool Mode5, TMember& M) {
    const BuildingModel& m = Building;
    M.Kind = Kind;
    const TRosuExtRec* ext = nullptr;
    if (Kind == kKindTaru) {
        const TTaruRec r = m.Taru[Record];
        M.Id = r.ID, M.Floor = r.Floor, M.FaceNo = r.FaceNo, M.Type = r.Method;
        M.S = r.P1, M.E = r.P2, M.RefS = r.P1, M.RefE = r.P2;
        M.Zs = r.Z1, M.Ze = r.Z2, M.W = r.Width, M.H = r.Depth;
        if (const int32_t i = FindTaru(r.ID); i > 0) ext = &m.Taru.Par(i);
    } else {
        const TRosuRec r = m.Rosu[Record];
        M.Id = r.ID, M.Floor = r.Floor;
        M.S = r.P1, M.E = r.P2, M.RefS = r.Q1, M.RefE = r.Q2;
        M.Zs = r.Z1, M.Ze = r.Z2, M.W = r.Width, M.H = r.Depth;
        if (const int32_t i = FindRosu(r.ID); i > 0) ext = &m.Rosu.Par(i);
    }
    if (ext) {
        const int32_t n = ext->PointCount;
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
            for (size_t k = 0; k < ring; ++k) M.Outline[k] = o[(k + ring / 2) % ring];
            if (M.Outline.size() > ring) M.Outline[ring] = M.Outline[0];
        }
    }
    return true;
}

int32_t FindFaceOfHip(const BuildingModel& Building, const TMember& M, Byte Datum) {
    const auto& faces = Building.RoofFaces;
    for (int pass = 0; pass < 2; ++pass) {
        for (int32_t i = 1; i <= faces.Count(); ++i) {
            const TRoofFaceRec& f = faces[i];
            const int32_t n = f.PointCount;
            if (f.Layer != Datum || f.Floor != M.Floor) continue;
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

}  // namespace

void MakeRafterKakoData(TKakoBuild& b, Byte Kind, Integer Record) {
    TKakoData& k = b.Kako;
    TSlopedBlock& s = k.SlopedBlock;
    const BuildingModel& building = b.Building;
    const TNCEnvIni* env = b.Set.EnvIni.get();
    const bool mode5 = SteppedForm();
    TMember m;
    ReadMember(building, Kind, Record, mode5, m);
    const bool hip = m.Hip();
    const bool rafter = Kind == kKindTaru;

    // Roof face, body and eave line.
    const Byte datum = RoofMemberCategory(Kind);
    const int32_t face = rafter ? FindRoofFace(datum, m.FaceNo) : FindFaceOfHip(building, m, datum);
    if (face == 0) return;
    const TRoofFaceRec& rf = building.RoofFaces[face];
    // The face rises from its eave line, which holds its pitch; the roof
    // body of that line gives the default side mode.
    const int32_t keta = FindKeta(rf.KetaID);
    if (keta == 0) return;
    const TKetaRec kr = building.Keta[keta];
    const int32_t body = FindRoofBody(kr.RoofBodyID);
    const Byte eaveShape = body > 0 ? Byte(building.RoofBodies[body].EaveEndShape) : Byte(0);

    // Pitch.
    const double P = Div100(kr.SlopeNum), Q = Div100(kr.SlopeDen);
    if (!(std::fabs(Q) >= 1e-11))
        throw EZeroDivide(MemberLabel(m) + ": 屋根の勾配の水平長さが0のため加工データを作れません。");
    const double L0 = Dist(m.S, m.E);
    if (L0 < 1e-11) throw EZeroDivide(MemberLabel(m) + ": 部材の平面長さが0のため加工データを作れません。");
    k.PitchRatio = Mul100(10 * P / Q);
    const double W = m.W, H = m.H;
    const double kk = (P * Q / std::sqrt(2.0)) / std::sqrt(Q * Q + P * P / 2);
    double D = 0, A = 0, B = 0, hipDrop = 0, valleyDrop = 0;
    const double tilt = std::atan(std::sqrt(2.0) * P / Q) - std::atan(P / (std::sqrt(2.0) * Q));
    if (rafter) {
        D = H / Q * std::sqrt(Q * Q + P * P);
        A = H * P / Q;
    } else {
        const double drop = (W / 2) * kk / Q;
        (Kind == kKindSumigi ? hipDrop : valleyDrop) = drop;
        D = H / Q * std::sqrt(Q * Q + P * P / 2);
        B = H / Q * (P / std::sqrt(2.0));
        A = std::tan(tilt) * H + B;
        if (Kind == kKindTanigi) {
            const double rise = valleyDrop / Q * std::sqrt(Q * Q + P * P / 2);
            m.Zs += rise, m.Ze += rise;
        }
    }
    s.SectionHeight = H;
    const double J = (env ? env->TaruJointAngle : 45) * cPi / 180;

    // Rafters meeting this one end to end on its face.
    bool jointLow = false, jointHigh = false;
    if (rafter) {
        const auto& taru = building.Taru;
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
    const double theta = Pt_Angle(m.S.X, m.S.Y, m.E.X, m.E.Y);
    auto along = [&](const TPoint2D& p) {
        return (p.X - m.S.X) * std::cos(theta) + (p.Y - m.S.Y) * std::sin(theta);
    };
    auto at = [&](double t) { return Along(m.S, theta, t); };
    double tMin = 0, tMax = L0;
    for (const TPoint2D& p : m.Outline) tMin = std::min(tMin, along(p)), tMax = std::max(tMax, along(p));
    const TPoint2D extS = at(tMin), extE = at(tMax);
    TPoint2D finS = extS, finE = extE;
    for (size_t i = 0; i + 1 < m.Outline.size(); ++i) {
        TPoint2D c{};
        if (Seg_Cross(m.Outline[i], m.Outline[i + 1], extS, extE, c) != 3) continue;
        (Dist(c, finS) <= Dist(c, finE) ? finS : finE) = c;
    }
    const Byte sideMode = GetKetaSideMode(eaveShape, keta);
    bool eaveFlag = sideMode == 0;
    if (eaveFlag) {
        // Only a start on an eave edge of the face takes the eave cut.
        bool onEave = false;
        for (int32_t i = 0; i < rf.PointCount && !onEave; ++i) {
            const TPoint2D a = rf.Outline.get(size_t(i)), c = rf.Outline.get(size_t((i + 1) % rf.PointCount));
            if (Pt_SegDist(a.X, a.Y, c.X, c.Y, finS.X, finS.Y) < 100)
                onEave = RoofLineKindAt(a, c, keta, -1, 100) == 0;
        }
        eaveFlag = onEave;
    }
    const bool noEaveCut = rafter && m.Type == 5;
    if (noEaveCut) eaveFlag = false;

    // End cut types and the skew-end values.
    std::array<double, 2> edgeA{}, edgeB{}, signA{}, signB{};
    auto endType = [&](int End) {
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
            if (!(Pt_Near(t, m.Outline[size_t(ep.NextA)]) && Pt_Near(t, m.Outline[size_t(ep.NextB)]))) type = 5;
        }
        if (type >= 3) {
            const TPoint2D t = m.Outline[size_t(tip)], a = m.Outline[size_t(ca)], c = m.Outline[size_t(cb)];
            const auto square = [](const TPoint2D& p, const TPoint2D& q) {
                return RadToDeg10(Pt_Angle(p.X, p.Y, q.X, q.Y)) % 900 == 0;
            };
            const auto onLine = [&](const TPoint2D& p) {
                return Pt_OnSegment(Pt_ProjectOnLine(m.S, m.E, p), m.S, m.E);
            };
            const size_t e = size_t(End);
            if (square(t, a)) edgeA[e] = Dist(t, a), signA[e] = onLine(c) ? 1 : -1;
            if (square(t, c)) edgeB[e] = Dist(t, c), signB[e] = onLine(a) ? 1 : -1;
            if (!square(t, a) && !square(t, c) && !Seg_IsParallel(t, a, t, c, 0) &&
                !EqualEps(std::fabs(t.Y - c.Y), std::fabs(t.Y - a.Y), cEps)) {
                const bool alongX = RadToDeg10(theta) % 1800 == 0;
                signA[e] = 1;
                edgeA[e] = alongX ? std::fabs(t.Y - a.Y) : std::fabs(t.X - a.X);
                edgeB[e] = alongX ? std::fabs(t.Y - c.Y) : std::fabs(t.X - c.X);
            }
        }
        return type;
    };
    const int typeS = endType(0), typeE = endType(1);
    s.EndCodes = {typeS, typeE};

    // A rafter cut at the eave runs on beyond its plumb line by the eave
    // allowance, measured along its slope.
    bool eaveCut = false;
    double eaveRun = 0;
    const double eaveCutLength = env ? env->TaruEaveCut : 0;
    if (rafter && !noEaveCut && eaveCutLength != 0 && typeS == 0 && !jointLow) {
        double best = -1;
        TPoint2D ea{}, eb{};
        for (int32_t i = 0; i < rf.PointCount; ++i) {
            const TPoint2D a = rf.Outline.get(size_t(i)), c = rf.Outline.get(size_t((i + 1) % rf.PointCount));
            const double d = Pt_SegDist(a.X, a.Y, c.X, c.Y, finS.X, finS.Y);
            if (best < 0 || d < best) best = d, ea = a, eb = c;
        }
        if (best >= 0 && RoofLineKindAt(ea, eb, keta, -1, 99999) == 0) {
            eaveRun = eaveCutLength * Q / std::sqrt(P * P + Q * Q);
            finS = Along(finS, theta + cPi, eaveRun);
            eaveCut = true;
        }
    }

    // Side profile in (plan distance from the final start, level).
    const double L = Dist(finS, finE);
    const double zs = m.Zs + (m.Ze - m.Zs) * along(finS) / L0;
    const double ze = m.Zs + (m.Ze - m.Zs) * along(finE) / L0;
    const TPoint2D st{0, zs}, en{L, ze};
    const double alpha = Pt_Angle(st.X, st.Y, en.X, en.Y);
    auto& pr = s.Profile;
    pr[0] = {0, zs - D}, pr[1] = {L, ze - D}, pr[2] = en, pr[3] = st, pr[4] = pr[0];
    s.ProfileHigh = 4;
    const TPoint2D origin = pr[0];
    if (eaveCut) {
        // The plumb line stands where the start was: eaveRun in from the
        // new start, at the old start's level.
        const double v = eaveCutLength * P / std::sqrt(P * P + Q * Q);
        const TPoint2D upper{eaveRun, zs + v};
        TPoint2D lower{eaveRun, zs + v - D};
        if (eaveFlag && A != 0) lower = Along(lower, std::atan(P / Q), A);
        AddSlopedCutItem(b, 3, 1, 99, lower, upper);
        eaveFlag = true;
    }
    auto junction = [&](const TPoint2D& p) {
        const Integer c = RoofLineJunctionClass(m.Floor, p, 0);
        return c == 0 || c == 6 || c == 7;
    };
    bool moved = false;
    if (eaveFlag && A != 0) {
        if ((hip && typeS != 0) || (rafter && typeS == 0)) pr[0] = Along(pr[0], alpha, A), moved = true;
    } else if (rafter && jointLow) {
        pr[0] = Along(pr[0], alpha, A), moved = true;
    }
    if (!moved && hip && typeS == 0 && junction(finS)) pr[0] = Along(pr[0], alpha, B);
    if (hip && typeE == 0 && junction(finE)) pr[1] = Along(pr[1], alpha, B);
    pr[4] = pr[0];

    double Es = 0, Ee = 0;
    if (rafter || !hip) {
        Es = Ee = (W / 2) * std::sqrt(P * P + Q * Q) / Q;
    } else {
        Ee = (W / 2) * std::sqrt(P * P + 2 * Q * Q) / (std::sqrt(2.0) * Q);
        Es = eaveFlag ? (W / 2) * (Q / std::sqrt(2 * P * P + Q * Q)) / std::cos(tilt) : Ee;
    }
    if (typeS == 3 || typeS == 4) Es *= 2;
    if (typeE == 3 || typeE == 4) Ee *= 2;
    if (typeS >= 1 && typeS <= 5)
        AddSlopedCutItem(b, 3, typeS == 2 || typeS == 4 ? 2 : 1, 1, Along(pr[0], alpha, Es), Along(pr[3], alpha, Es));
    // A stepped far point is cut back to the face of the strut under it.
    double stepU = 0, stepF = 0;
    if (mode5 && typeE == 5) {
        double c = H;
        if (const Integer t = FindTukaNear(finE, m.Floor, 1, Mul100(9999)); t > 0) c = building.Tuka[t].Width;
        const double r2 = 2 * std::sqrt(2.0);
        stepU = W / 2 - c / r2;
        const double G = kk * (c / r2) / Q;
        stepF = P * G / (std::sqrt(2.0) * Q);
        const double t = P * hipDrop / (std::sqrt(2.0) * Q) + std::sqrt(Q * Q + P * P / 2) * stepU / Q;
        AddSlopedCutItem(b, 3, 1, 2, Along(pr[1], alpha + cPi, t), Along(pr[2], alpha + cPi, t));
    } else if (typeE >= 1 && typeE <= 5) {
        AddSlopedCutItem(b, 3, typeE == 2 || typeE == 4 ? 2 : 1, 2, Along(pr[1], alpha + cPi, Ee),
                         Along(pr[2], alpha + cPi, Ee));
    }

    auto addTri = [&](const TPoint2D& p1, const TPoint2D& p2, const TPoint2D& p3) {
        if (s.TriCutCount >= 50) {
            b.AddResult(BuildFailed);
            return;
        }
        s.TriCuts[++s.TriCutCount] = {3, p1, p2, p3};
    };
    const Byte codeS = k.StartJoint.Code, codeE = k.EndJoint.Code;
    if (typeS == 0 && (codeS == 29 || codeS == 30)) {
        const double sx = k.StartJoint.Real145, t = k.StartJoint.Real161;
        const double dir = codeS == 29 ? alpha + cPi : alpha;
        pr[0] = Along(pr[0], dir, sx);
        pr[4] = Along(pr[3], alpha - cPi / 2, H - t);
        pr[5] = Along(pr[4], dir, sx);
        s.ProfileHigh = 6;
        pr[6] = pr[0];
    } else if (typeS == 0 && codeS == 0 && jointLow) {
        TPoint2D c{};
        if (Seg_Cross(pr[3], Along(pr[3], alpha - J, 10000), pr[0], pr[1], c) >= 0) pr[0] = c;
        pr[s.ProfileHigh] = pr[0];
        s.StartSpliceCode = J >= cPi / 2 - 1e-9 ? 1 : 2;
    }
    if (typeE == 0 && codeE != 0) {
        if (hip && !junction(finE)) pr[1] = Along(pr[1], alpha, B);
        if (codeE == 29 || codeE == 30) {
            const double sx = k.EndJoint.Real145, t = k.EndJoint.Real161;
            for (int i = s.ProfileHigh; i >= 1; --i) pr[i + 2] = pr[i];
            pr[1] = Along(pr[1], codeE == 29 ? alpha : alpha + cPi, sx);
            pr[2] = Along(pr[1], alpha + cPi / 2, t);
            pr[3] = Along(pr[2], codeE == 29 ? alpha + cPi : alpha, sx);
            pr[4] = Along(pr[3], alpha + cPi / 2, H - t);
            s.ProfileHigh += 2;
            pr[s.ProfileHigh] = pr[0];
        }
    } else if (typeE == 0 && codeE == 0 && jointHigh) {
        TPoint2D c{};
        if (Seg_Cross(pr[2], Along(pr[2], alpha - J, 10000), pr[0], pr[1], c) >= 0) pr[1] = c;
        s.EndSpliceCode = J >= cPi / 2 - 1e-9 ? 2 : 1;
        addTri(pr[3], pr[2], pr[1]);
    }
    addTri(pr[1], pr[0], pr[s.ProfileHigh - 1]);

    // Supports, the marking line and the turn into member coordinates.
    const bool apply = env ? (hip ? env->HipValleyUnderNotch : env->TaruUnderNotch) != 0 : hip;
    BuildRoofMemberSupportCuts(b, apply, Kind, extS, extE, m.RefS, m.RefE, origin, pr[0], pr[1], D, H, W, zs, ze,
                               m.Floor);

    // Face and section outlines.
    const double half = DivTol(W, 2, 1e-11);
    double xmin = pr[0].X, xmax = pr[0].X;
    for (int i = 1; i <= s.ProfileHigh; ++i) xmin = std::min(xmin, pr[i].X), xmax = std::max(xmax, pr[i].X);
    const TSlopedCut* sItem = nullptr;
    const TSlopedCut* eItem = nullptr;
    for (int i = 1; i <= s.CutCount; ++i) {
        const TSlopedCut& c = s.Cuts[i];
        if (c.Kind == kOutlineProfile && c.Flag2 == kCutStartEnd) sItem = &c;
        if (c.Kind == kOutlineProfile && c.Flag2 == kCutFarEnd) eItem = &c;
    }
    const TSlopedCut sCut = sItem ? *sItem : TSlopedCut{}, eCut = eItem ? *eItem : TSlopedCut{};
    // Start values; a skewed rafter start moves its middle point to the
    // edge step of its outline.
    double sx1 = 0, sx2 = 0, corner = 0, mid = 0, midY = half;
    if (sItem) {
        const double x = hip && eaveFlag ? sCut.P2.X : sCut.P1.X;
        if (typeS == 1) sx1 = x;
        if (typeS == 2) sx2 = x;
        mid = CrossAtY({xmin, W}, {x, 0}, half);
        corner = x;
    }
    auto skewValues = [&](size_t End, double& Sign, double& Y) {
        if (edgeA[End] == 0) Sign = signB[End], Y = W - edgeB[End];
        else Sign = signA[End], Y = edgeA[End];
    };
    auto moveBy = [&](TPoint2D& P1, TPoint2D& P2, double Dx, double ToY, double FromY) {
        const double dy = (LessEps(FromY, ToY, cEps) ? 1 : -1) * std::fabs(ToY - FromY);
        P1.X += Dx, P2.X += Dx, P1.Y += dy, P2.Y += dy;
    };
    const bool skewS = rafter && (typeS == 3 || typeS == 4) && (edgeA[0] != 0 || edgeB[0] != 0);
    const bool skewE = rafter && (typeE == 3 || typeE == 4) && (edgeA[1] != 0 || edgeB[1] != 0);
    if (skewS) {
        double sign = 0;
        skewValues(0, sign, midY);
        TPoint2D d1 = typeS == 3 ? TPoint2D{xmin, W} : TPoint2D{corner, W};
        TPoint2D d2 = typeS == 3 ? TPoint2D{corner, 0} : TPoint2D{xmin, 0};
        if (sign != 1) {
            mid = corner = CrossAtY(d1, d2, midY);
        } else {
            moveBy(d1, d2, -std::fabs(mid - xmin), midY, half);
            mid = xmin;
            corner = CrossAtY(d1, d2, typeS == 3 ? 0 : W);
        }
    }
    double ex1 = xmax, ex2 = xmax, emid = xmax, emidY = half, itemXE = 0;
    if (eItem) {
        const double x = eCut.P2.X;
        itemXE = x;
        if (rafter || typeE != 2) ex1 = x;
        else ex2 = x;
        emid = CrossAtY({xmax, W}, {x, 0}, half);
    }
    if (skewE) {
        double sign = 0;
        skewValues(1, sign, emidY);
        TPoint2D d1 = typeE == 3 ? TPoint2D{ex1, 0} : TPoint2D{ex2, 0};
        TPoint2D d2 = typeE == 3 ? TPoint2D{ex2, W} : TPoint2D{ex1, W};
        if (sign != 1) {
            emid = ex1 = CrossAtY(d1, d2, emidY);
        } else {
            moveBy(d1, d2, std::fabs(emid - ex2), emidY, half);
            emid = xmax;
            ex1 = CrossAtY(d1, d2, typeE == 3 ? 0 : W);
        }
        if (edgeA[1] != 0 && edgeB[1] != 0) {
            const double mx = CrossAtY({xmax, W}, {itemXE, 0}, half);
            TPoint2D g1 = typeE == 3 ? TPoint2D{ex2, W} : TPoint2D{itemXE, W};
            TPoint2D g2 = typeE == 3 ? TPoint2D{itemXE, 0} : TPoint2D{ex2, 0};
            moveBy(g1, g2, std::fabs(mx - ex2), edgeB[1], half);
            ex2 = CrossAtY(g1, g2, typeE == 3 ? 0 : W);
        }
    }

    // Face outlines: each end as its W-side corner, middle and 0-side
    // corner; the bottom face shows skewed ends mirrored across the middle.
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
    auto& so = s.SideOutline;
    auto& so2 = s.SideOutline2;
    // Outline indices of the corners and middle points of both ends.
    const int iSW = mode5 ? 8 : 5, iS0 = mode5 ? 2 : 1, iE0 = mode5 ? 3 : 2, iEMid = mode5 ? 5 : 3,
              iEW = mode5 ? 7 : 4, high = mode5 ? 10 : 6;
    auto fill = [&](auto& Out, const TEnds& Ends) {
        Out[iSW] = Ends.SW, Out[0] = Ends.SMid, Out[iS0] = Ends.S0;
        Out[iE0] = Ends.E0, Out[iEMid] = Ends.EMid, Out[iEW] = Ends.EW;
        if (mode5) {
            Out[9] = Out[1] = Ends.SMid, Out[4] = Out[6] = Ends.EMid;
            if (typeE == 5) {
                Out[3] = {ex1, 0}, Out[4] = {ex2 - stepF, stepU}, Out[5] = {ex2, half};
                Out[6] = {ex2 - stepF, W - stepU}, Out[7] = {ex1, W};
            }
        }
        Out[high] = Out[0];
    };
    fill(so, top);
    fill(so2, bottom);
    s.SideOutlineHigh = s.SideOutline2High = high;
    if (hip) AddSlopedCutItem(b, 1, 1, 0, so[0], so[iEMid]);

    // Extremes of the top and bottom edges.
    double topMin = 0, topMax = 0, botMin = 0, botMax = 0;
    bool anyTop = false, anyBot = false;
    for (int i = 1; i <= s.ProfileHigh; ++i) {
        const TPoint2D p = pr[i];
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
    if (!sItem) {
        AddSlopedCutItem(b, 1, 1, 0, {topMin, W}, {topMin, 0});
    } else {
        const Byte K = hip && eaveFlag ? 4 : 1;
        double x1 = K == 4 ? botMin : topMin, x2 = K == 4 ? sCut.P1.X : sCut.P2.X;
        if (typeS == 2) std::swap(x1, x2);
        if (skewS) {
            // The skewed start follows the top outline, moved on to the cut.
            const double dx = std::fabs(x1 - x2);
            const TPoint2D a = Along(so[iSW], 0, dx), c = Along(so[0], 0, dx), d = Along(so[iS0], 0, dx);
            AddSlopedCutItem(b, 1, 1, 0, a, c);
            AddSlopedCutItem(b, 1, 1, 0, c, d);
        } else {
            endLine(K, x1, x2, typeS);
        }
    }
    if (!eItem) {
        AddSlopedCutItem(b, 4, 1, 0, {botMax, W}, {botMax, 0});
    } else {
        double x1 = botMax, x2 = eCut.P1.X;
        if (typeE == 2) std::swap(x1, x2);
        if (skewE) {
            const double dx = -std::fabs(x1 - x2);
            const TPoint2D a = Along(so2[iE0], 0, dx), c = Along(so2[iEMid], 0, dx), d = Along(so2[iEW], 0, dx);
            AddSlopedCutItem(b, 4, 1, 0, a, c);
            AddSlopedCutItem(b, 4, 1, 0, c, d);
        } else {
            endLine(4, x1, x2, typeE);
        }
    }
    s.PlanOutlineHigh = s.PlanOutline2High = 5;
    const std::array<TPoint2D, 6> section{
        TPoint2D{0, 0}, TPoint2D{W, 0}, TPoint2D{W, H - hipDrop}, TPoint2D{half, H - valleyDrop},
        TPoint2D{0, H - hipDrop}, TPoint2D{0, 0}};
    for (int i = 0; i <= 5; ++i) s.PlanOutline[i] = s.PlanOutline2[i] = section[size_t(i)];
    if (hip) {
        AddSlopedCutItem(b, 2, 1, 0, section[3], {half, 0});
        AddSlopedCutItem(b, 5, 1, 0, section[3], {half, 0});
    }

    // Lengths and the end allowances.
    k.Length = xmax - xmin;
    k.StockLength = k.Length;
    TPoint2D e0{};
    const bool lifted = !IsZeroEps(pr[0].Y);
    if (lifted) Seg_Cross(pr[s.ProfileHigh - 1], pr[0], {0, 0}, {1, 0}, e0);
    auto allowance = [&](bool start, const TPoint2D& prev, const TPoint2D& kp, const TPoint2D& next,
                         const TPoint2D& ref) {
        TPoint2D c{};
        if (Seg_Cross(prev, kp, kp, next, c) == -1) {
            if (start && lifted) k.StockLength += std::fabs(e0.X);
            return;
        }
        const size_t e = start ? 0 : 1;
        if (signA[e] == -1 || signB[e] == -1) return;
        TPoint2D kq = kp;
        double extra = 0;
        if (start && lifted) extra = std::fabs(e0.X), kq.X = e0.X;
        auto square = [](const TPoint2D& p, const TPoint2D& q) {
            return RadToDeg10(Pt_Angle(p.X, p.Y, q.X, q.Y)) % 900 == 0;
        };
        auto crossH = [](const TPoint2D& a, const TPoint2D& bb, const TPoint2D& through) {
            TPoint2D x{};
            Seg_Cross(a, bb, through, {through.X + 1, through.Y}, x);
            return x;
        };
        if (square(prev, kp)) c = crossH(kq, next, prev);
        else if (square(next, kp)) c = crossH(kq, prev, next);
        else {
            const TPoint2D c1 = crossH(kq, next, prev), c2 = crossH(kp, prev, next);
            c = LessEps(std::fabs(kq.X - c1.X), std::fabs(kq.X - c2.X), cEps) ? c2 : c1;
        }
        if (start) {
            if (typeS == 2) return;
            const double add = b.Set.NcKind == 17 ? extra : std::fabs(kq.X - c.X) + extra;
            k.StockLength += add;
            s.StartAllowance = add;
        } else if (typeE != 2 && b.Set.NcKind != 17) {
            k.StockLength += std::fabs(ref.X - c.X);
        }
    };
    if (!mode5) {
        allowance(true, so[5], so[0], so[1], so[0]);
        allowance(false, so[4], so[3], so[2], so[3]);
    } else {
        if (typeS == 5) allowance(true, so[9], so[8], so[2], so[8]);
        else allowance(true, so[8], so[0], so[2], so[0]);
        if (typeE == 5) allowance(false, so[6], so[7], so[3], so[5]);
        else allowance(false, so[7], so[5], so[3], so[5]);
    }
}
