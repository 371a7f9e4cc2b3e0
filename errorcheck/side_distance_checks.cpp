/*
 * Four checks walk the side list and report contacts that lie too close together along a
 * horizontal member or, for column hardware, a beam too shallow for the fittings above and below
 * it. ForEachEntry parses each entry and hands the member, the level of its start floor and its
 * contacts to the check's lambda, which pairs the contacts and calls ReportError. Thresholds come
 * in millimetres and are turned into the model's unit, 100 to the millimetre, before they are
 * compared. The side list has to be filled before a check runs.
 */
#include <cmath>
#include <string>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/member_checks.h"
#include "errorcheck/side_data.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/tables/joint_records.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

// The joint code under which the first value of the joint record is a hardware code for the column
// metal master.
constexpr Byte cHardwareJoint = 1;

// An id of 0 means that nothing touches that side, so only a positive id counts as a contact.
bool Has(const TSideDataE& C, int Side) { return C.GetSideId(Side) > 0; }
bool HasColumn(const TSideDataE& C) { return Has(C, cSideBelow) || Has(C, cSideAbove); }
bool HasSideMember(const TSideDataE& C) { return Has(C, 0) || Has(C, 1); }

// "①" and "②" of a progress text replaced by the thresholds in millimetres.
std::string WithThresholds(std::string Text, double T1, double T2) {
    Text = StringReplace(Text, "①", Inner100ToStr(T1), rfReplaceAll);
    return StringReplace(Text, "②", Inner100ToStr(T2), rfReplaceAll);
}

// Pos is along the member in the model's unit; the record keeps its length
// in millimetres.
double LinearTop(const TBuzaiInfoRec& M, double Pos) {
    // The factor 100 brings Length to the unit of Pos. With tops 300000 and 310000, Length 4000
    // and Pos 100000 the result is 300000 + 10000 / 400000 * 100000 = 302500. A zero Length would
    // divide by zero, so the start top is returned.
    return M.Length > 0 ? M.ZTopS + (M.ZTopE - M.ZTopS) / (M.Length * 100) * Pos : M.ZTopS;
}
// Works from the plan point and the stored ends, so unlike LinearTop it does not depend on Length.
double InterpolatedTop(const TBuzaiInfoRec& M, const TPoint2D& P) {
    return InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZTopS, M.P2.X, M.P2.Y, M.ZTopE, P.X, P.Y);
}

// Each side-list entry with its member and its contacts, in list order.
template <class F>
void ForEachEntry(const TErrorCheckArgs& A, F&& Visit) {
    // The list and the record are reused for every entry, so Visit must not keep pointers to
    // contacts after it returns.
    TSideDataList items;
    TBuzaiInfoRec M{};
    for (int i = 0; i < A.SideList.Count(); ++i) {
        if (!ReadMember(A.Building, static_cast<Integer>(A.SideList.Objects(i)), M)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, M.FloorS, level)) continue;
        SideDataListFromCommaText(A.SideList[i], items);
        Visit(M, level, items);
    }
}

// The type number of the hardware of a column end's joint; -1 when the end
// has no hardware joint or the master lacks its code.
Integer HardwareType(const BuildingModel& Building, Integer MemberId, bool Head) {
    TBuzaiInfoRec C{};
    if (!ReadMember(Building, MemberId, C)) return -1;
    TKanaRec k{};
    CopyKanaRec(Building, Head ? C.JointNoE : C.JointNoS, k);
    if (k.Code != cHardwareJoint || !gMastColmMetal) return -1;
    TMetalData d;
    if (!gMastColmMetal->CopyOfCode(d, k.Values.get(0))) return -1;
    return IntModTol(d.GetKind(TColumnHardwareColumns::Kind), 100);
}

}  // namespace

// Pairs every contact that has a column with every contact on a long face of the same member. With
// both thresholds zero it returns before the progress text is announced.
void CheckCrossingNearColumnEnd(const TErrorCheckArgs& A) {
    const TErrorEnv& env = A.Env.GetEnv(cErrorKindCrossingNearColumnEnd);
    const double T1 = Mul100(env.Value1), T2 = Mul100(env.Value2);
    if (IsZeroEps(T1) && IsZeroEps(T2)) return;
    BeginErrorCheck(A, WithThresholds("柱脚柱頭の①～②mm内に横材交点あり、仕口干渉の恐れ", T1, T2));
    ForEachEntry(A, [&](const TBuzaiInfoRec& M, double Level, const TSideDataList& items) {
        for (const auto& p : items) {
            if (!HasColumn(*p)) continue;
            for (const auto& q : items) {
                if (!HasSideMember(*q)) continue;
                const double c = std::fabs(p->Pos - q->Pos);
                // Both limits are inclusive, and contacts at the same position are not a pair.
                // With 50 and 150 mm the range is 5000 to 15000, so a column at 100000 and a
                // crossing at 112000 differ by 12000 and are reported.
                if (IsZeroEps(c) || !LessEqEps(T1, c, cCheckEps) || !LessEqEps(c, T2, cCheckEps)) continue;
                // The entry names the column, not the horizontal member; where columns stand on
                // both sides, the one below is taken.
                const Integer column = Has(*p, cSideBelow) ? p->GetSideId(cSideBelow) : p->GetSideId(cSideAbove);
                ReportError(A.Errors, cErrorKindCrossingNearColumnEnd, M.FloorS, column, LinearTop(M, p->Pos) - Level,
                            p->Point());
            }
        }
    });
}

// Looks from each contact without a column for a column nearer than the threshold. A zero
// threshold needs no early return, because no distance is less than zero.
void CheckColumnCrossMemberGap(const TErrorCheckArgs& A) {
    const double T = Mul100(A.Env.GetEnv(cErrorKindColumnCrossMemberGap).Value1);
    BeginErrorCheck(A, WithThresholds("柱と直交横材の干渉(①㎜未満)", T, 0));
    ForEachEntry(A, [&](const TBuzaiInfoRec& M, double Level, const TSideDataList& items) {
        for (const auto& p : items) {
            if (HasColumn(*p)) continue;
            for (const auto& q : items) {
                if (q == p || !HasColumn(*q)) continue;
                // Whole millimetres, cut toward zero.
                const double d = std::trunc(Div100(std::fabs(p->Pos - q->Pos))) * 100;
                // The limit itself is not reported. With 50 mm, a gap of 4999 is cut to 4900 and
                // reported, 5000 is not, and a gap of 60 is cut to 0 and counts as the same
                // position.
                if (EqualEps(d, 0, cCheckEps) || !LessEps(d, T, cCheckEps)) continue;
                ReportError(A.Errors, cErrorKindColumnCrossMemberGap, M.FloorS, M.OfsID,
                            InterpolatedTop(M, p->Point()) - Level, p->Point());
                // One column is enough: a contact is entered once however many columns are near
                // it.
                break;
            }
        }
    });
}

// Needs a column below and a column above at the same contact, both with hardware whose type can
// be read.
void CheckColumnHardwareAtBeam(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "梁上下の柱脚・柱頭金物干渉");
    ForEachEntry(A, [&](const TBuzaiInfoRec& M, double Level, const TSideDataList& items) {
        for (const auto& c : items) {
            if (!Has(*c, cSideBelow) || !Has(*c, cSideAbove)) continue;
            // End 1 is the column's head, so the joint is read from the end that actually touches
            // the beam. tU belongs to the column below, tD to the one above.
            const Integer tU = HardwareType(A.Building, c->GetSideId(cSideBelow), c->GetSideEnd(cSideBelow) == 1);
            const Integer tD = HardwareType(A.Building, c->GetSideId(cSideAbove), c->GetSideEnd(cSideAbove) == 1);
            if (tU < 0 || tD < 0) continue;
            double R = 0;
            // R is the beam depth below which the two types collide, 21000 being 210 mm. A pair
            // not listed leaves R at 0, which the next test rejects. For types 2 and 1 a depth of
            // 17000 is reported and 18000 is not.
            if (tU == 1 && tD == 2) R = 21000;
            else if (tU == 2 && tD == 1) R = 18000;
            else if (tU == 2 && tD == 2) R = 21000;
            if (!LessEps(0, R, cCheckEps) || !LessEps(M.H, R, cCheckEps)) continue;
            ReportError(A.Errors, cErrorKindColumnHardwareAtBeam, M.FloorS, M.OfsID,
                        InterpolatedTop(M, c->Point()) - Level, c->Point());
        }
    });
}

// Compares each contact with its successor only, so it depends on the contacts being sorted by
// position.
void CheckSideCentresClose(const TErrorCheckArgs& A) {
    const double T = Mul100(A.Env.GetEnv(cErrorKindSideCentresClose).Value1);
    if (IsZeroEps(T)) return;
    BeginErrorCheck(A, WithThresholds("側面の材芯が①mm以内にあり、仕口干渉の恐れ", T, 0));
    try {
        ForEachEntry(A, [&](const TBuzaiInfoRec& M, double Level, const TSideDataList& items) {
            for (size_t i = 0; i + 1 < items.size(); ++i) {
                const TSideDataE& a = *items[i];
                const TSideDataE& b = *items[i + 1];
                // The throw leaves ForEachEntry as well, so the members after this one are not
                // examined either.
                if (!LessEqEps(a.Pos, b.Pos, cCheckEps)) throw EAssertionFailed("側面部材が距離(Dst)ソートされていない");
                // The two contacts must lie on opposite long faces; neighbours on the same face
                // are no pair.
                if (!((Has(a, 0) && Has(b, 1)) || (Has(a, 1) && Has(b, 0)))) continue;
                const double d = std::fabs(a.Pos - b.Pos);
                if (IsZeroEps(d) || !LessEqEps(d, T, cCheckEps)) continue;
                ReportError(A.Errors, cErrorKindSideCentresClose, M.FloorS, M.OfsID, LinearTop(M, a.Pos) - Level,
                            a.Point());
            }
        });
    } catch (const EAssertionFailed&) {
        // Contacts out of order end the check quietly; what was entered stays.
    }
}

// Ties each check to its step name and to the error kind it reports; a new check needs an entry
// here.
void DeclareSideDistanceSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(
        ErrorCheckStep("CheckCrossingNearColumnEnd", CheckCrossingNearColumnEnd, {cErrorKindCrossingNearColumnEnd}));
    Steps.push_back(
        ErrorCheckStep("CheckColumnCrossMemberGap", CheckColumnCrossMemberGap, {cErrorKindColumnCrossMemberGap}));
    Steps.push_back(
        ErrorCheckStep("CheckColumnHardwareAtBeam", CheckColumnHardwareAtBeam, {cErrorKindColumnHardwareAtBeam}));
    Steps.push_back(ErrorCheckStep("CheckSideCentresClose", CheckSideCentresClose, {cErrorKindSideCentresClose}));
}
