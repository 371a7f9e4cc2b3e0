/*
 * Finds the pairs of horizontal members that cross or lie over each other at a clicked point, lets
 * the user set a joint for the pairs in one dialog, and stores the choice as two side records per
 * pair. A click runs the snap, the member pick, FindSideJointCrossings and the dialog in that
 * order, and WriteSideRecord is reached only after the dialog is confirmed. The work entries hold
 * untyped pointers to member copies owned by the pairs vector, so that vector must outlive the
 * list. Records are found again by host, side and nearness to the point, which lets a second click
 * edit a joint instead of adding another.
 */
#include "commands/joints/crossing_joint_command.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "commands/hardware/hardware_requests.h"
#include "commands/support/command_support.h"
#include "core/masters/general_masters.h"
#include "core/operations/input_state.h"
#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/picking/element_pick.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kNear = 100;            // the global near distance
constexpr double kCrossingReach = 20000;  // 200 mm around the input point
// Carries the dialog's lock choice in a record's Flags; the other bits survive a rewrite.
constexpr Cardinal kLockBit = 0x40;

// The angle is compared as it is stored, in tenths of a degree, so 900 and 2700 pass while 0 and
// 1800 do not.
bool IsUpright(double AngleTenths) { return EqualEps(AngleTenths, 900, kEps) || EqualEps(AngleTenths, 2700, kEps); }

// Foot of the perpendicular from P on a member's centre line: its distance
// from the line and the parameter along it (0 at the start, 1 at the end).
struct TFoot {
    double Dist = 0, T = 0, Length = 0;
};
// T is the dot product over the squared length and Dist the cross product over the length. For a
// line (0,0)-(1000,0) and P (250,30), T is 250000 / 1000000 = 0.25 and Dist is 30000 / 1000 = 30.
// T is not clamped, so a point before the start gives a negative value.
TFoot FootOn(const TBuzaiInfoRec& I, const TPoint2D& P) {
    TFoot f;
    const double dx = I.P2.X - I.P1.X, dy = I.P2.Y - I.P1.Y;
    f.Length = std::hypot(dx, dy);
    // A member without length has no direction to divide by; the zeros left here make its start
    // the foot.
    if (f.Length <= 0) return f;
    f.T = ((P.X - I.P1.X) * dx + (P.Y - I.P1.Y) * dy) / (f.Length * f.Length);
    f.Dist = std::fabs(dx * (P.Y - I.P1.Y) - dy * (P.X - I.P1.X)) / f.Length;
    return f;
}

// T may lie outside 0..1, so the levels of a sloping member are extended past its ends.
void LevelsAt(const TBuzaiInfoRec& I, const TPoint2D& P, double& Top, double& Bot) {
    const double t = FootOn(I, P).T;
    Top = I.ZTopS + (I.ZTopE - I.ZTopS) * t;
    Bot = I.ZBotS + (I.ZBotE - I.ZBotS) * t;
}

// The side-joint record of a member with a side type at the point.
Integer FindSideRecord(BuildingModel& Building, Integer Member, Byte Side, const TPoint2D& P) {
    auto& t = Building.Bolts;
    // The table counts from 1, which leaves 0 free to mean that no record matches.
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TBoltRec r = t[i];
        if (r.Host == Member && r.Side == Side && Pt_Dist(r.X, r.Y, P.X, P.Y) < kNear) return i;
    }
    return 0;
}

// The cast is unchecked: Ref1 and Ref2 must have been set to TBuzaiInfoRec pointers, as
// FindSideJointCrossings does.
const TBuzaiInfoRec& UpperOf(const TSokuWork& W) { return *static_cast<const TBuzaiInfoRec*>(W.Ref1); }
const TBuzaiInfoRec& LowerOf(const TSokuWork& W) { return *static_cast<const TBuzaiInfoRec*>(W.Ref2); }

}  // namespace

void ReadSideJointFromModel(BuildingModel& Building, const TPoint2D& P, TSokuWork& W) {
    BuildingModel& m = Building;
    const Integer up = FindSideRecord(m, UpperOf(W).OfsID, 1, P), lo = FindSideRecord(m, LowerOf(W).OfsID, 0, P);
    // Both halves must be stored; with one missing, W keeps the values its Setup gave it.
    if (up == 0 || lo == 0) return;
    const TBoltRec r = m.Bolts[up];
    W.Flag1 = r.Code;
    W.Flag2 = (r.Flags & kLockBit) ? 1 : 0;
    const int at = W.Entries.IndexOfCode(r.Code);
    // A stored code outside the kinds offered for this pair has no entry to fill, though Flag1
    // still carries it.
    if (at < 0) return;
    TSokuStyp& e = *W.Entries.GetItem(at);
    auto round = [](double v) { return static_cast<Integer>(std::lround(v)); };
    // Entry values 0, 1, 2, 3 live in Params 0, 4, 3, 5. Cmd_JointDirectionChange writes with the
    // same mapping, so the two must change together. Params 2 is derived there and not read back.
    if (r.Code == 1) {
        e.SetValue(0, round(r.Params[0]));
        e.SetValue(1, round(r.Params[4]));
        e.SetValue(2, round(r.Params[3]));
        e.SetValue(3, round(r.Params[5]));
    } else if (r.Code == 32) {
        e.SetValue(0, round(r.Params[0]));
    }
}

void FindSideJointCrossings(BuildingModel& Building, const TPoint2D& P, const std::vector<Integer>& Members,
                            TList_SokuWork& List, TSideJointMembers& Pairs) {
    TStringList names;
    if (gMastColmMetal) gMastColmMetal->FillStrings(names, true, 0);
    List.Clear();
    std::vector<TBuzaiInfoRec> info(Members.size());
    for (size_t i = 0; i < Members.size(); ++i) GetMemberInfo(Building, Members[i], info[i]);
    for (size_t i = 0; i < info.size(); ++i) {
        for (size_t j = i + 1; j < info.size(); ++j) {
            const TBuzaiInfoRec &a = info[i], &b = info[j];
            Byte relation = kCrossingAcross;
            TPoint2D x;
            const int32_t cross = Seg_Cross(a.P1, a.P2, b.P1, b.P2, x);
            // A crossing elsewhere on the two members does not count; it must lie within kNear of
            // the clicked point.
            if (cross == 3 && Pt_Dist(x.X, x.Y, P.X, P.Y) < kNear) {
                relation = kCrossingAcross;
            } else {
                auto onMember = [&](const TBuzaiInfoRec& m) {
                    const TFoot f = FootOn(m, P);
                    // Half the width is cut to a whole number and compared strictly: a width of
                    // 10501 gives 5250, and a point 5250 off the line is outside. The slack on T
                    // admits a point right at an end.
                    return f.Dist < std::trunc(m.W / 2) && f.T > -kEps && f.T < 1 + kEps;
                };
                if (!onMember(a) || !onMember(b)) continue;
                relation = kCrossingAlong;
            }
            double aTop = 0, aBot = 0, bTop = 0, bBot = 0;
            // Levels are compared at the clicked point, so sloping members are judged where they
            // meet.
            LevelsAt(a, P, aTop, aBot);
            LevelsAt(b, P, bTop, bBot);
            const TBuzaiInfoRec* upper = nullptr;
            const TBuzaiInfoRec* lower = nullptr;
            std::vector<Byte> kinds;
            bool withNames = false;
            if (a.Kind == kKindNoboriBari || b.Kind == kKindNoboriBari) {
                // When both members are of this kind, b is treated as the sloped one.
                const bool bSloped = b.Kind == kKindNoboriBari;
                const TBuzaiInfoRec& s = bSloped ? b : a;
                const TBuzaiInfoRec& o = bSloped ? a : b;
                const double plan = FootOn(s, s.P2).Length;
                const double slope = plan > 0 ? std::fabs(s.ZTopS - s.ZTopE) / plan : 0;
                // Across the other member's width the sloped one rises further, so its range grows
                // by half that width times the slope. A rise of 2000 over 4000 is a slope of 0.5,
                // and a width of 1000 widens the range by 250 both ways.
                const double widen = o.W / 2 * slope;
                (bSloped ? bTop : aTop) += widen;
                (bSloped ? bBot : aBot) -= widen;
                if (!(aBot < bTop - kEps && bBot < aTop - kEps)) continue;
                // A higher top is enough to make a the upper member, while b needs a higher top
                // and a higher bottom. Equal tops give no pair.
                if (aTop > bTop + kEps) upper = &a, lower = &b;
                else if (aBot < bBot - kEps && bBot < aTop - kEps && aTop < bTop - kEps) upper = &b, lower = &a;
                else continue;
                kinds = {0, 32};
            } else if (EqualEps(aTop, bBot, kEps)) {
                // The top of a meets the bottom of b, so b rests on a. Resting pairs are the ones
                // given the hardware names.
                upper = &b, lower = &a, kinds = {0, 1}, withNames = true;
            } else if (EqualEps(aBot, bTop, kEps)) {
                upper = &a, lower = &b, kinds = {0, 1}, withNames = true;
            } else if (bBot < aBot - kEps && aBot < bTop - kEps && bTop < aTop - kEps) {
                // The ranges overlap in part and a is higher at both top and bottom. The kind of
                // the upper member then decides whether 1 or 32 is offered beside 0.
                upper = &a, lower = &b;
                kinds = (a.Kind == kKindSumigi || a.Kind == kKindTanigi) ? std::vector<Byte>{0, 1} : std::vector<Byte>{0, 32};
            } else if (aBot < bBot - kEps && bBot < aTop - kEps && aTop < bTop - kEps) {
                upper = &b, lower = &a;
                kinds = (b.Kind == kKindSumigi || b.Kind == kKindTanigi) ? std::vector<Byte>{0, 1} : std::vector<Byte>{0, 32};
            } else {
                // Members apart in height, or with one inside the other's depth, give no pair.
                continue;
            }
            // Heap copies keep their addresses when the vector grows, so the pointers given to
            // Setup stay valid. Upper goes in before lower, as the indexing below expects.
            Pairs.push_back(std::make_unique<TBuzaiInfoRec>(*upper));
            Pairs.push_back(std::make_unique<TBuzaiInfoRec>(*lower));
            auto w = std::make_unique<TSokuWork>();
            w->Setup(relation, Pairs[Pairs.size() - 2].get(), Pairs.back().get(), 0, 0, withNames ? &names : nullptr,
                     kinds);
            // Needs the references and entries made by Setup, and lays a stored joint over its
            // defaults.
            ReadSideJointFromModel(Building, P, *w);
            List.Add(std::move(w));
        }
    }
    // Highest upper member first; equal ones keep their order.
    auto top = [](const TSokuWork& w) { return UpperOf(w).ZTopS; };
    // Sorting copies lets the list be emptied and refilled in the new order. The key is the upper
    // member's top at its start, not at the clicked point.
    std::vector<std::unique_ptr<TSokuWork>> sorted;
    for (int i = 0; i < List.Count(); ++i) {
        auto c = std::make_unique<TSokuWork>();
        c->Assign(*List.GetItem(i));
        sorted.push_back(std::move(c));
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& l, const auto& r) { return top(*l) > top(*r); });
    List.Clear();
    for (auto& c : sorted) List.Add(std::move(c));
}

namespace {

// An existing record is rewritten in place and keeps its number; Number is used when a record has
// to be added.
void WriteSideRecord(BuildingModel& Building, Integer Member, Byte Side, Integer Number, const TPoint2D& P, Byte Kind,
                     const std::array<double, 6>& Values, bool Lock) {
    Integer at = FindSideRecord(Building, Member, Side, P);
    if (at == 0) {
        AddBolt(Building, Number, Member, Side, Kind, Values, P);
        // The record just added is taken to be the last one in the table.
        at = Building.Bolts.Count();
    }
    TBoltRec r = Building.Bolts[at];
    r.Code = Kind;
    for (size_t k = 0; k < 6; ++k) r.Params.set(k, Values[k]);
    r.Flags = Lock ? (r.Flags | kLockBit) : (r.Flags & ~kLockBit);
    Building.Bolts[at] = r;
}

}  // namespace

uint8_t Cmd_JointDirectionChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                                 uint8_t, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    if (Event == ceRestart) {
        s.PointCount = 255;
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TCommandPoint cp = CommandPointOf(Form, Box, Event);
    // The crossing is found from the snapped point: the centre lines' crossing, not an outline corner.
    const TPoint2D p = SnapCentreLinesBySwitches(Form.Building(), cp.Raw, cp.Snapped);
    if (cp.Code == 0) {
        s.PointCount = 255;
        return crNothing;
    }
    if (cp.Code != 1) return crNothing;

    TStringList list;
    Byte side = 0;
    PickElementAt(
        Form.Building(), true, false, p, kCrossingReach,
        {kKindSill, kKindSleeper, kKindBeam, kKindMunagi, kKindMoya, kKindNoboriBari, kKindSumigi, kKindTanigi}, side,
        &list, nullptr, false);
    if (list.Count() < 2) return crNothing;
    std::vector<Integer> members;
    for (int i = 0; i < list.Count(); ++i) members.push_back(static_cast<Integer>(list.Objects(i)));
    TList_SokuWork crossings;
    // The crossings point into this vector, so it stays alive until the records are written.
    TSideJointMembers pairs;
    FindSideJointCrossings(Form.Building(), p, members, crossings, pairs);
    if (crossings.Count() == 0) return crNothing;
    const TPoint c = Form.CursorScreenPoint();
    const TSideMemberText text = [](const void* Ref) { return static_cast<const TBuzaiInfoRec*>(Ref)->Name.str(); };
    if (!HardwareRequests().SideJointParams("横材中間加工設定", c.X, c.Y, crossings, text)) return crNothing;

    for (int i = 0; i < crossings.Count(); ++i) {
        const TSokuWork& w = *crossings.GetItem(i);
        const TBuzaiInfoRec& up = UpperOf(w);
        const TBuzaiInfoRec& lo = LowerOf(w);
        // Taken anew for each pair, after the previous pair's records are in the table, and shared
        // by both halves.
        const Integer number = NextFreeBoltNo(Form.Building());
        const Byte kind = w.Flag1;
        const int at = w.Entries.IndexOfCode(kind);
        if (at < 0) continue;
        const TSokuStyp& e = *w.Entries.GetItem(at);
        // Kinds other than 1 and 32 store six zeros.
        std::array<double, 6> v{};
        if (kind == 1) {
            v[0] = e.GetValue(0);
            v[3] = e.GetValue(2);
            v[4] = e.GetValue(1);
            v[5] = e.GetValue(3);
            // Entry value 1 names the member whose angle is tested: 1 the upper, anything else the
            // lower. An angle of 900 stores 1, an angle of 0 stores 0.
            v[2] = IsUpright((e.GetValue(1) == 1 ? up : lo).Angle) ? 1.0 : 0.0;
        } else if (kind == 32) {
            v[0] = e.GetValue(0);
        }
        WriteSideRecord(Form.Building(), up.OfsID, 1, number, p, kind, v, w.Flag2 != 0);
        WriteSideRecord(Form.Building(), lo.OfsID, 0, number, p, kind, v, w.Flag2 != 0);
    }
    return crModelChanged;
}
