/*
 * Checks the members' geometry against each other and against set limits: overlapping bodies,
 * stacked beams of unequal width, and lengths out of range. Members are collected by element kind
 * as ids and read into records one at a time; a member that cannot be read is skipped. The overlap
 * check compares outlines in plan first and heights second, with separate rules for two standing
 * members, a standing and a lying one, and two lying ones. Findings go through ReportAt, which
 * turns absolute heights into heights above the floor's level.
 */
#include "errorcheck/member_checks.h"

#include <array>
#include <cmath>
#include <span>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "platform/string_list.h"

namespace {

using TRing = std::array<TPoint2D, 5>;

Integer IdAt(const TStringList& L, int i) { return static_cast<Integer>(L.Objects(i)); }

// A standing member has its outline around P1 alone, from its section and rotation, unlike
// CutOutline, which follows the line from P1 to P2 and its end cuts.
TRing Footprint(const TBuzaiInfoRec& M) {
    TRing r{};
    PointMemberOutline(M.P1, std::span<TPoint2D>(r), M.W, M.H, M.Angle);
    return r;
}

TRing CutOutline(const TBuzaiInfoRec& M) {
    TRing r{};
    MemberOutline(M.P1, M.P2, M.W, std::span<TPoint2D>(r), M.CutAngleA, M.CutAngleB);
    return r;
}

// The overlap test receives all five ring points, the inside test just the first four.
bool Overlap(const TRing& A, const TRing& B) { return Poly_Overlap(A.data(), 5, B.data(), 5) != 0; }
bool StrictlyInside(const TPoint2D& P, const TRing& R) { return Poly_PointInside(P, R.data(), 4) == 3; }

// Ranges given by their top and bottom; the length passed is their distance.
bool RangesOverlap(double Top1, double Bottom1, double Top2, double Bottom2, double Eps = 0) {
    // Taking the absolute distance keeps the length from going negative, whatever the order of the
    // two heights.
    return Range_Relation(8, Top1, std::fabs(Top1 - Bottom1), Top2, std::fabs(Top2 - Bottom2), Eps);
}

double TopAt(const TBuzaiInfoRec& M, const TPoint2D& P) {
    // Interpolating between both ends gives sloping members their height at P: with tops of 300000
    // and 310000 the middle is at 305000.
    return InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZTopS, M.P2.X, M.P2.Y, M.ZTopE, P.X, P.Y);
}
double BottomAt(const TBuzaiInfoRec& M, const TPoint2D& P) {
    return InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZBotS, M.P2.X, M.P2.Y, M.ZBotE, P.X, P.Y);
}

// Enters a finding whose value is Height less the level of its floor; a
// floor without a level height enters nothing.
void ReportAt(const TErrorCheckArgs& Args, Integer Kind, Byte Floor, Integer Member, double Height, const TPoint2D& P) {
    double level = 0;
    if (!LevelHeightOf(Args.Building, Floor, level)) return;
    ReportError(Args.Errors, Kind, Floor, Member, Height - level, P);
}

bool Less(double A, double B) { return LessEps(A, B, cCheckEps); }
bool Equal(double A, double B) { return EqualEps(A, B, cCheckEps); }

// Expects the footprints to overlap already. For standing members ZTopS and ZTopE act as lower and
// upper limit, and the first end found within the other's range is the one reported. With A from 0
// to 300000 and B from 200000 to 500000, B's start is entered. The position is A.P1 in all cases.
void VerticalPair(const TErrorCheckArgs& Args, const TBuzaiInfoRec& A, const TBuzaiInfoRec& B) {
    const double aF = A.ZTopS, aH = A.ZTopE, bF = B.ZTopS, bH = B.ZTopE;
    if (Less(aF, bF) && Less(bF, aH))
        ReportAt(Args, 35, B.FloorS, B.OfsID, bF, A.P1);
    else if (Less(aF, bH) && Less(bH, aH))
        ReportAt(Args, 35, B.FloorE, B.OfsID, bH, A.P1);
    else if (Less(bF, aF) && Less(aF, bH))
        ReportAt(Args, 35, A.FloorS, A.OfsID, aF, A.P1);
    else if (Less(bF, aH) && Less(aH, bH))
        ReportAt(Args, 35, A.FloorE, A.OfsID, aH, A.P1);
    else if (Equal(aF, bF) && Equal(aH, bH))
        ReportAt(Args, 35, A.FloorS, A.OfsID, aF, A.P1);
}

void VerticalWithHorizontal(const TErrorCheckArgs& Args, const TBuzaiInfoRec& A, const TRing& Fa,
                            const TBuzaiInfoRec& H) {
    const double aF = A.ZTopS, aH = A.ZTopE;
    // An end of H within the footprint settles the pair: its height there decides, and the return
    // keeps the tests below from entering the same pair again.
    if (StrictlyInside(H.P1, Fa)) {
        if (RangesOverlap(aH, aF, H.ZTopS, H.ZBotS)) ReportAt(Args, 36, H.FloorS, H.OfsID, H.ZTopS, H.P1);
        return;
    }
    if (StrictlyInside(H.P2, Fa)) {
        if (RangesOverlap(aH, aF, H.ZTopE, H.ZBotE)) ReportAt(Args, 36, H.FloorE, H.OfsID, H.ZTopE, H.P2);
        return;
    }
    if (!Overlap(Fa, CutOutline(H))) return;
    // H passes through or touches the footprint without ending in it, so its heights are taken at
    // A's axis, where a sloping member may differ from its ends.
    const double T = TopAt(H, A.P1), B = BottomAt(H, A.P1);
    if (Less(B, aF) && Less(aF, T))
        ReportAt(Args, 36, A.FloorS, A.OfsID, aF, A.P1);
    else if (Less(B, aH) && Less(aH, T))
        ReportAt(Args, 36, A.FloorE, A.OfsID, aH, A.P1);
    else if (RangesOverlap(aH, aF, T, B, -cCheckEps))
        ReportAt(Args, 36, H.FloorS, A.OfsID, T, A.P1);
}

// Whether B's end points fall on A's ends along A's line (either way round).
bool SameStretch(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B, double& Side1, double& Side2) {
    double b1 = 0, a1 = 0, b2 = 0, a2 = 0;
    // The coordinates are divided by 100 before the zero tests, so the tolerance applies to the
    // smaller unit values. Side1 and Side2 come back in that scale and the caller has to multiply
    // them again.
    const double ax = Div100(A.P1.X), ay = Div100(A.P1.Y), bx = Div100(A.P2.X), by = Div100(A.P2.Y);
    if (!Pt_LineRelPos(ax, ay, bx, by, Div100(B.P1.X), Div100(B.P1.Y), Side1, b1, a1)) return false;
    if (!Pt_LineRelPos(ax, ay, bx, by, Div100(B.P2.X), Div100(B.P2.Y), Side2, b2, a2)) return false;
    // b1 and a2 at zero mean that B runs the same way as A; b2 and a1 at zero mean that it runs
    // the opposite way.
    return (IsZeroEps(b1) && IsZeroEps(a2)) || (IsZeroEps(b2) && IsZeroEps(a1));
}

// Tries three situations in turn: a point of one member within the other, crossing centre lines,
// and two members over the same stretch. The first that applies ends the comparison, so a pair
// gives at most one finding.
void HorizontalPair(const TErrorCheckArgs& Args, const TBuzaiInfoRec& A, const TRing& Oa, const TBuzaiInfoRec& B) {
    const TRing Ob = CutOutline(B);
    // The order carries meaning: three points per end, B's start and finish, then A's. Index below
    // 6 selects A's outline to test against, and index / 3 selects the case. Index 7 is Oa[0],
    // tested against Ob and handled as A's start.
    const std::array<TPoint2D, 12> points = {B.P1, Ob[0], Ob[3], B.P2, Ob[1], Ob[2],
                                             A.P1, Oa[0], Oa[3], A.P2, Oa[1], Oa[2]};
    for (int c = 0; c < 12; ++c) {
        const TPoint2D& p = points[size_t(c)];
        if (!StrictlyInside(p, c < 6 ? Oa : Ob)) continue;
        switch (c / 3) {
            case 0:  // B's start end in A
                if (RangesOverlap(TopAt(A, B.P1), BottomAt(A, B.P1), B.ZTopS, B.ZBotS))
                    ReportAt(Args, 37, B.FloorS, B.OfsID, B.ZTopS, p);
                break;
            case 1:  // B's finish end in A
                if (RangesOverlap(TopAt(A, B.P2), BottomAt(A, B.P2), B.ZTopE, B.ZBotE))
                    ReportAt(Args, 37, B.FloorS, B.OfsID, B.ZTopE, p);
                break;
            case 2:  // A's start end in B
                if (RangesOverlap(TopAt(B, A.P1), BottomAt(B, A.P1), A.ZTopS, A.ZBotS))
                    ReportAt(Args, 37, A.FloorS, A.OfsID, A.ZTopS, p);
                break;
            default:  // A's finish end in B
                if (RangesOverlap(TopAt(B, A.P2), BottomAt(B, A.P2), A.ZTopE, A.ZBotE))
                    ReportAt(Args, 37, A.FloorS, A.OfsID, A.ZTopE, p);
                break;
        }
        // The first point inside decides even when the heights do not overlap; later points and
        // the crossing test are not tried then.
        return;
    }
    TPoint2D cross{};
    // Covers two members crossing like an X, where no end or corner of one lies within the other.
    if (Seg_Cross(A.P1, A.P2, B.P1, B.P2, cross) == 3) {
        if (RangesOverlap(TopAt(A, cross), BottomAt(A, cross), TopAt(B, cross), BottomAt(B, cross)))
            ReportAt(Args, 37, A.FloorS, A.OfsID, TopAt(A, cross), cross);
        return;
    }
    // Members lying exactly on each other have no point strictly inside and no single crossing, so
    // they are recognised by their matching ends.
    double side1 = 0, side2 = 0;
    if (!SameStretch(A, B, side1, side2)) return;
    const double half = (A.W + B.W) / 2;
    // The pair is dropped only if both ends of B are at least half the summed widths from A's
    // line. Widths of 10500 and 12000 give a limit of 11250, so one end offset by 8000 is enough
    // to go on.
    if (!Less(std::fabs(Mul100(side1)), half) && !Less(std::fabs(Mul100(side2)), half)) return;
    const TPoint2D mid = Pt_Mid(Pt_Mid(A.P1, A.P2), Pt_Mid(B.P1, B.P2));
    if (RangesOverlap(TopAt(A, mid), BottomAt(A, mid), TopAt(B, mid), BottomAt(B, mid)))
        ReportAt(Args, 37, A.FloorS, A.OfsID, TopAt(A, mid), mid);
}

}  // namespace

void CheckMemberOverlap(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "部材の重なり");
    const bool on35 = A.Env.GetEnv(cErrorKindVerticalVerticalOverlap).Enabled,
               on36 = A.Env.GetEnv(cErrorKindVerticalHorizontalOverlap).Enabled,
               on37 = A.Env.GetEnv(cErrorKindHorizontalHorizontalOverlap).Enabled;
    TStringList verticals, horizontals;
    CollectMembersOfKinds(A.Building, TElementKindSet{kKindColumn, kKindTuka}, verticals);
    CollectMembersOfKinds(
        A.Building,
        TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindNoboriBari, kKindSill, kKindSleeper, kKindJoist},
        horizontals);
    TBuzaiInfoRec a{}, b{};
    if (on35 || on36) {
        for (int i = 0; i < verticals.Count(); ++i) {
            if (!ReadMember(A.Building, IdAt(verticals, i), a)) continue;
            const TRing fa = Footprint(a);
            if (on35)
                for (int j = i + 1; j < verticals.Count(); ++j)
                    if (ReadMember(A.Building, IdAt(verticals, j), b) && Overlap(fa, Footprint(b)))
                        VerticalPair(A, a, b);
            if (on36)
                for (int j = 0; j < horizontals.Count(); ++j)
                    if (ReadMember(A.Building, IdAt(horizontals, j), b)) VerticalWithHorizontal(A, a, fa, b);
        }
    }
    if (!on37) return;
    for (int i = 0; i < horizontals.Count(); ++i) {
        if (!ReadMember(A.Building, IdAt(horizontals, i), a)) continue;
        const TRing oa = CutOutline(a);
        for (int j = i + 1; j < horizontals.Count(); ++j)
            if (ReadMember(A.Building, IdAt(horizontals, j), b)) HorizontalPair(A, a, oa, b);
    }
}

void CheckCombinedBeamWidth(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "合わせ梁の幅");
    TStringList beams;
    CollectMembersOfKinds(A.Building, TElementKindSet{kKindBeam}, beams);
    TBuzaiInfoRec a{}, b{};
    for (int i = 0; i < beams.Count(); ++i) {
        if (!ReadMember(A.Building, IdAt(beams, i), a)) continue;
        for (int j = i + 1; j < beams.Count(); ++j) {
            // Beams of equal width cannot give this finding, so they are left out before the
            // height and plan tests.
            if (!ReadMember(A.Building, IdAt(beams, j), b) || Equal(a.W, b.W)) continue;
            const TBuzaiInfoRec* lower = nullptr;
            // Stacked means that the top of one meets the bottom of the other, both taken at the
            // start ends. The pointer refers to a or b, whose contents change with the next read,
            // so it serves this pair only.
            if (Equal(a.ZTopS, b.ZBotS)) lower = &a;
            else if (Equal(a.ZBotS, b.ZTopS)) lower = &b;
            else continue;
            if (!Seg_RelationNoGap(a.P1, a.P2, b.P1, b.P2, a.W / 2, 4)) continue;
            ReportAt(A, 39, lower->FloorS, lower->OfsID, lower->ZTopS, Pt_Mid(lower->P1, lower->P2));
        }
    }
}

// The limits are stored even for a disabled check; it is the kind set that decides which members
// are collected.
void TakeLengthLimits(const TErrorEnv& Env, int ElementKind, TLengthLimit& Entry, TElementKindSet& Kinds) {
    if (Env.Enabled) Kinds.Include(ElementKind);
    Entry.Lower = Env.Value1;
    Entry.Upper = Env.Value2;
}

void CheckMemberLength(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "部材長エラー");
    // Each pair joins an error kind, whose settings hold the limits, to the element kind used as
    // index into the limits array. A new element kind also needs a case in the switch below, or it
    // is reported as a column.
    static constexpr std::array<std::array<int, 2>, 7> cKinds = {{{43, kKindColumn},
                                                                   {44, kKindTuka},
                                                                   {45, kKindBeam},
                                                                   {46, kKindSill},
                                                                   {47, kKindSleeper},
                                                                   {48, kKindMunagi},
                                                                   {49, kKindMoya}}};
    std::array<TLengthLimit, 160> limits{};
    TElementKindSet kinds;
    for (const auto& k : cKinds) TakeLengthLimits(A.Env.GetEnv(k[0]), k[1], limits[size_t(k[1])], kinds);
    TStringList members;
    CollectMembersOfKinds(A.Building, kinds, members);
    TBuzaiInfoRec M{};
    for (int i = 0; i < members.Count(); ++i) {
        if (!ReadMember(A.Building, IdAt(members, i), M)) continue;
        const Byte kind = GetMemberKind(A.Building, M.OfsID);
        // This kind has no row in the table above, so it borrows the column's limits.
        const Byte entry = kind == kKindHokyoColumn ? kKindColumn : kind;
        // A Byte can reach 255 while the array has 160 entries, so the index is tested before use.
        if (entry >= limits.size()) continue;
        const TLengthLimit& l = limits[entry];
        const double n = M.Length;
        // The limits themselves count as errors, within the tolerance. With 100000 and 600000, a
        // length of 250000 passes, while 100000 or 600000 exactly is reported.
        if (!LessEqEps(n, l.Lower, cCheckEps) && !LessEqEps(l.Upper, n, cCheckEps)) continue;
        Integer errorKind = cErrorKindColumnLength;
        switch (kind) {
            case kKindBeam: errorKind = cErrorKindBeamLength; break;
            case kKindTuka: errorKind = cErrorKindRoofStrutLength; break;
            case kKindMunagi: errorKind = cErrorKindRidgeLength; break;
            case kKindMoya: errorKind = cErrorKindPurlinLength; break;
            case kKindSill: errorKind = cErrorKindSillLength; break;
            case kKindSleeper: errorKind = cErrorKindSleeperLength; break;
            default: break;
        }
        const bool standing = kind == kKindColumn || kind == kKindTuka;
        // Standing members are reported at P1 with their start height, lying ones at the middle of
        // their line with the top interpolated there.
        const TPoint2D p = standing ? M.P1 : Pt_Mid(M.P1, M.P2);
        ReportAt(A, errorKind, M.FloorS, M.OfsID, standing ? M.ZTopS : TopAt(M, p), p);
    }
}

void DeclareMemberSteps(TErrorSearchSteps& Steps) {
    // One step covers three kinds, which is why CheckMemberOverlap looks at each kind's switch
    // itself.
    Steps.push_back(ErrorCheckStep("CheckMemberOverlap", CheckMemberOverlap,
                                   {cErrorKindVerticalVerticalOverlap, cErrorKindVerticalHorizontalOverlap,
                                    cErrorKindHorizontalHorizontalOverlap}));
    Steps.push_back(ErrorCheckStep("CheckCombinedBeamWidth", CheckCombinedBeamWidth, {cErrorKindCombinedBeamWidth}));
    Steps.push_back(
        ErrorCheckStep("CheckMemberLength", CheckMemberLength,
                       {cErrorKindColumnLength, cErrorKindRoofStrutLength, cErrorKindBeamLength, cErrorKindSillLength,
                        cErrorKindSleeperLength, cErrorKindRidgeLength, cErrorKindPurlinLength}));
}
