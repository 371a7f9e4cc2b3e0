/*
 * Decides notches where a joist or a horizontal brace ends on a supporting member, and half-laps
 * where two hip or valley pieces meet end to end. The two notch functions scan the possible
 * supports, test the end point in plan and the overlap in height, and pass each hit to
 * AppendCandidate and FillNotch. Candidate codes accumulate in the working record, while its
 * dimensions, member and joint code are overwritten by each further hit, so the last one stands.
 * DecideHipValleySplice instead stops at its first matching partner. When nothing matches, the
 * working record is left as the caller prepared it.
 */
#include "joints/decisions/notch_decisions.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "joints/decisions/joint_environment.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"

namespace {

constexpr double kEps = 1e-4;
constexpr int kFlagAikaki = 17;   // 相欠き
constexpr int kFlagNedaBori = 29;  // 根太彫り
constexpr int kFlagHiuchiBori = 31;  // 火打ち彫り

void AppendCandidate(TShikuWorkRec& W, Byte Code) {
    // Once the list is full, further codes are dropped without notice.
    if (static_cast<size_t>(W.CandidateCount) >= W.CandidateCodes.size()) return;
    W.CandidateCodes[W.CandidateCount++] = Code;
}

// The remainder is compared with a tolerance, so an angle that misses a multiple by rounding alone
// still counts.
bool IsMultipleOf(double Delta, double Step) { return EqualEps(FloatModTol(Delta, Step, 1e-7), 0, 1e-7); }

struct TSpan {
    double Top = 0, Bottom = 0;
};

TSpan SpanAt(const TBuzaiInfoRec& M, const TPoint2D& X) {
    TSpan s;
    // X may lie beyond the ends, as CrossInSpace also accepts crossings on the extended lines.
    s.Top = InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZTopS, M.P2.X, M.P2.Y, M.ZTopE, X.X, X.Y);
    // The depth goes through SlopeLength with both end heights, so that the underside of a sloping
    // member is measured at the slope and not simply as top minus H.
    s.Bottom = s.Top - SlopeLength(M.P1, M.P2, M.H, M.ZTopS, M.ZTopE);
    return s;
}

// The two centre lines cross (anywhere) and the members overlap in height
// there; C's span at the crossing is returned.
bool CrossInSpace(const TBuzaiInfoRec& A, const TBuzaiInfoRec& C, TSpan& CSpan) {
    TPoint2D x;
    // -1 is the one result refused. After it CSpan is untouched, whereas a failed height test
    // leaves CSpan filled, so callers must go by the return value.
    if (Seg_Cross(A.P1, A.P2, C.P1, C.P2, x) == -1) return false;
    const TSpan a = SpanAt(A, x);
    CSpan = SpanAt(C, x);
    return Range_Relation(8, a.Top, a.Top - a.Bottom, CSpan.Top, CSpan.Top - CSpan.Bottom, 0);
}

double PositionClass(double DimT, double DimU) {
    // 0: the notched-in member's top is level with or above the support's; 2: its underside is
    // level with or below the support's; 1: it lies between. Member 250 to 190 against support 280
    // to 180 gives T = -30 and U = -10, so 1; with a support bottom of 200, U = 10 gives 2. If
    // both hold, the top decides.
    if (GreaterEqEps(DimT, 0, kEps)) return 0;
    if (GreaterEqEps(DimU, 0, kEps)) return 2;
    return 1;
}

void FillNotch(TShikuWorkRec& W, const TBuzaiInfoRec& C, double Top, double Bottom, const TSpan& CSpan, double DimC,
               double Upper, double Lower) {
    W.MemberID = C.OfsID;
    W.DimT = Top - CSpan.Top;
    W.DimU = CSpan.Bottom - Bottom;
    W.DimC = DimC;
    W.DimF = Upper;
    W.DimG = Lower;
    W.DimE = PositionClass(W.DimT, W.DimU);
}

std::array<TPoint2D, 5> SquareOutline(const TBuzaiInfoRec& M) {
    std::array<TPoint2D, 5> o{};
    MemberOutline(M.P1, M.P2, M.W, o, 0, 0);
    return o;
}

}  // namespace

void DecideJoistNotches(BuildingModel& Building, Integer JoistId, Byte Level, const TPoint2D& EndPoint, double Angle,
                        double, double Depth,
                        double Top, const TMetalMaker& Maker, TShikuWorkRec& Work) {
    BuildingModel& m = Building;
    TBuzaiInfoRec joist;
    GetMemberInfo(m, JoistId, joist);
    // Top is relative to the level, so the level height is added. These heights give the notch
    // dimensions, while the overlap test in CrossInSpace uses the joist as stored in the model.
    const double jTop = Top + m.LevelHeight(Level);
    const double jBottom = jTop - Depth;
    std::vector<Integer> candidates;
    for (int32_t i = 1; i <= m.Sills.Count(); ++i) candidates.push_back(OfsBaseValue(kBaseSill) + m.Sills[i].ID);
    for (int32_t i = 1; i <= m.Sleepers.Count(); ++i)
        candidates.push_back(OfsBaseValue(kBaseSleeper) + m.Sleepers[i].ID);
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) candidates.push_back(OfsBaseValue(kBaseBeam) + m.Beams[i].ID);
    const double notch = ReadJointLength("根太欠き", "15");
    double upper = 0, lower = 0;
    ReadHousingMakuri(upper, lower);
    const Integer joistCat = GetMemberCategory(m, JoistId);
    for (Integer id : candidates) {
        TBuzaiInfoRec c;
        GetMemberInfo(m, id, c);
        const double delta = Angle - c.Angle;
        // Leaves right angles only: differences of 900 and 2700 go on, 0 and 1800 are parallel,
        // and 450 is no multiple of 900.
        if (IsMultipleOf(std::fabs(delta), 1800) || !IsMultipleOf(delta, 900)) continue;
        const auto o = SquareOutline(c);
        // The joist's end must meet the support's plan outline, which is taken at full width
        // without lengthening its ends.
        if (Poly_PointInside(EndPoint, o.data(), 4) < 2) continue;
        TSpan cs;
        if (!CrossInSpace(joist, c, cs)) continue;
        AppendCandidate(Work, Maker.Joints[kFlagNedaBori] ? 48 : 19);
        FillNotch(Work, c, jTop, jBottom, cs, notch, upper, lower);
        // Also sets SubType, which the call receives by reference as the side of the support the
        // end lies on.
        Work.DimQ = GetYoseAriOffset(c.P1, c.P2, c.W, EndPoint, Work.SubType);
        Work.DimR = c.W;
        // The support's category comes first in the key and the situation is -1, so the key ends
        // in "_-1". Without such a rule the code is 0, although the candidate stays listed.
        Work.JointCode = ReadJointRule(Maker, GetMemberCategory(m, id), joistCat, -1);
    }
}

void DecideHiuchiNotches(BuildingModel& Building, Integer BraceId, Byte Level, const TPoint2D& EndPoint, double Drop,
                         const TMetalMaker& Maker,
                         TShikuWorkRec& Work) {
    TBuzaiInfoRec brace;
    GetMemberInfo(Building, BraceId, brace);
    // Drop is measured from the level down to the brace's mid-depth: level 3000, drop 100 and
    // depth 90 give a top of 2945 and an underside of 2855.
    const double bTop = Building.LevelHeight(Level) - Drop + brace.H / 2;
    const double bBottom = bTop - brace.H;
    TStringList list;
    ListElementsOfKinds(Building, TElementKindSet{kKindBeam, kKindSill}, &list, 0);
    const double notch = ReadJointLength("火打ち切欠深さ", "15");
    double upper = 0, lower = 0;
    ReadHousingMakuri(upper, lower);
    const Integer braceCat = GetMemberCategory(Building, BraceId);
    for (int k = 0; k < list.Count(); ++k) {
        const Integer id = static_cast<Integer>(list.Objects(k));
        TBuzaiInfoRec c;
        GetMemberInfo(Building, id, c);
        double d, before, after;
        if (!Pt_LineRelPos(c.P1.X / 100, c.P1.Y / 100, c.P2.X / 100, c.P2.Y / 100, EndPoint.X / 100,
                           EndPoint.Y / 100, d, before, after))
            continue;
        // The brace must end on the side face of the support: for a width of 10500 the distance
        // from the centre line has to be 5250. Coordinates went in divided by 100, so the distance
        // is scaled back first.
        if (!EqualEps(std::fabs(d) * 100, c.W / 2, kEps)) continue;
        // strictly between the ends: 0 < t < L
        if (!(LessEps(before * 100, 0, kEps) && LessEps(after * 100, 0, kEps))) continue;
        TSpan cs;
        if (!CrossInSpace(brace, c, cs)) continue;
        AppendCandidate(Work, Maker.Joints[kFlagHiuchiBori] ? 50 : 19);
        FillNotch(Work, c, bTop, bBottom, cs, notch, upper, lower);
        Work.JointCode = ReadJointRule(Maker, GetMemberCategory(Building, id), braceCat, -1);
    }
}

void DecideHipValleySplice(BuildingModel& Building, Byte Kind, Integer Index, Byte Level, double Angle, double,
                           double Depth, double EndHeight,
                           const TPoint2D& EndPoint, TShikuWorkRec& Work, const TStringList*) {
    BuildingModel& m = Building;
    const auto maker = CachedMetalMaker();
    const double here = EndHeight + m.LevelHeight(Level);
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        // Index is a table position, not an ID; it keeps the piece from being matched with itself
        // and is turned into a member id further down.
        if (i == Index) continue;
        const TRosuRec p = m.Rosu[i];
        if (p.Kind != Kind) continue;
        int which = 0;
        double h = 0;
        if (Pt_IsNear(p.P1, EndPoint)) {
            which = 1;
            h = p.Z1 + m.LevelHeight(p.Floor);
        } else if (Pt_IsNear(p.P2, EndPoint)) {
            which = 2;
            h = p.Z2 + m.LevelHeight(p.Floor);
        } else {
            continue;
        }
        // Directions are compared uphill, so it does not matter which way the partner was drawn:
        // one falling from P1 to P2 is measured from P2 to P1. A level one is measured from P1 to
        // P2.
        const bool fallsToEnd = GreaterEps(p.Z1, p.Z2, kEps);
        const double rising = fallsToEnd ? Pt_Angle(p.P2.X, p.P2.Y, p.P1.X, p.P1.Y) : Pt_Angle(p.P1.X, p.P1.Y, p.P2.X, p.P2.Y);
        // The angle is compared without tolerance, so Angle must be the uphill direction in whole
        // tenths of a degree.
        if (!Val_Differ10(h, here) || RadToDeg10(rising) != Angle) continue;
        if (maker->Joints[kFlagAikaki]) {
            AppendCandidate(Work, 29);
            AppendCandidate(Work, 30);
        }
        ReadHalfLapDims(Kind, Work.DimA, Work.DimB);
        // The exact comparison works because ReadHalfLapDims assigns this very value when the kind
        // has no keys.
        if (Work.DimA == -1.0) Work.DimA = Depth;
        if (Work.DimB == -1.0) Work.DimB = DivTol(Depth, 2, 1e-11);
        Work.PartnerID = OfsBaseValue(kBaseRosu) + p.ID;
        // 0 when the partner's P1 lies at the meeting point, 1 when its P2 does.
        Work.WorkFlag = static_cast<Byte>(which - 1);
        const Integer self = MemberIdFromIndex(m, OfsBaseValue(kBaseRosu) + Index);
        Work.JointCode = ReadJointRule(*maker, GetMemberCategory(m, Work.PartnerID), GetMemberCategory(m, self), 2);
        // The piece rising away from the meeting point takes the male half.
        const bool risesAway = which == 1 ? LessEps(p.Z1, p.Z2, kEps) : LessEps(p.Z2, p.Z1, kEps);
        if (risesAway) {
            if (Work.JointCode == 30) Work.JointCode = 29;
        } else if (Work.JointCode == 29) {
            Work.JointCode = 30;
        }
        return;
    }
}
