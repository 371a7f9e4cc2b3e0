/*
 * Decides which way load passes through the connections of the checked members and gathers the
 * outgoing ones into supports. UpdateSectionLoadDirections starts from members that stand by
 * themselves, works outward to those touching them, then settles end to end joints and last
 * applies the flows fixed in the model. A joint between two members is held as a connection in
 * both records, and the two directions are changed together. BuildSectionSupports has to follow,
 * as it reads the final directions. The remaining functions carry directions to and from the
 * model's load flows.
 */
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "calc/common/section_geometry.h"
#include "calc/members/keyed_places.h"
#include "calc/members/section_members.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "geometry/exchange_sort.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/outlines/load_flows.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"

namespace {

constexpr double kEps = 1e-4;
// Seen from the member that owns the connection: dOut means it rests on the partner, dIn that the
// partner rests on it.
enum : uint8_t { dNone = 0, dIn = 1, dOut = 2 };
constexpr uint32_t cFixedFlowFlag = 2048;  // flag 11

bool IsEndFace(uint8_t F) { return F == 5 || F == 6; }

// Info and Index follow the order of List, so a member index is good for all three as long as the
// list is not changed.
struct TDirectionRun {
    TList_DSantei& List;
    std::vector<TOrientedMember> Info;  // by member index
    std::unordered_map<int32_t, int32_t> Index;

    int32_t IndexOf(int32_t OfsIndex) const {
        const auto it = Index.find(OfsIndex);
        return it == Index.end() ? -1 : it->second;
    }

    TDSantei& M(int32_t I) const { return *List.GetItem(I); }
    // The partner's connection back to member I, -1 when none.
    int32_t BackConnection(int32_t I, const TDSanteiConnect& C, int32_t& Partner) const {
        // Partners outside the checked members, such as rooms or roof faces, have no record here
        // and give -1.
        Partner = IndexOf(C.TargetOfsIndex);
        if (Partner < 0) return -1;
        return M(Partner).Connects.IndexOfId(M(I).OfsIndex);
    }
    // This member passes its load through C; the partner receives it.
    void SetPair(int32_t I, TDSanteiConnect& C, uint8_t Own, uint8_t Back) const {
        // Writes both records of the joint so that they cannot disagree; without a connection
        // back, the member's own side is still set.
        C.SetLoadDirection(Own);
        int32_t p = -1;
        const int32_t b = BackConnection(I, C, p);
        if (b >= 0) M(p).Connects.GetItem(b)->SetLoadDirection(Back);
    }
    void FlipOut(int32_t I, TDSanteiConnect& C) const { SetPair(I, C, dOut, dIn); }
    int OutCount(int32_t I) const {
        int n = 0;
        for (int32_t c = 0; c < M(I).Connects.Count(); ++c) n += M(I).Connects.GetItem(c)->LoadDirection == dOut;
        return n;
    }
    double TopHeight(int32_t I) const {
        const TBuzaiInfoRec& d = Info[static_cast<size_t>(I)].Info;
        // These kinds may slope, so the higher of their two ends counts. The others give the
        // height at their start.
        if (d.Kind == kKindSumigi || d.Kind == kKindTanigi || d.Kind == kKindNoboriBari || d.Kind == kKindTaru)
            return LessEps(d.ZTopS, d.ZTopE, kEps) ? d.ZTopE : d.ZTopS;
        return d.ZTopS;
    }
    double FirstHeight(int32_t I) const { return Info[static_cast<size_t>(I)].Info.ZTopS; }
    // From the end at face F: the distance to the nearest outgoing connection.
    bool NearestSupport(int32_t I, uint8_t F, double& D) const {
        // Relies on the connections being sorted by position: the first outgoing one met from the
        // asked end is the nearest. A connection on that end face itself is left out, as it is the
        // joint being decided. D is not set when nothing is found.
        const TList_DSanteiConnect& cs = M(I).Connects;
        if (F == 5) {
            for (int32_t c = 0; c < cs.Count(); ++c) {
                const TDSanteiConnect& k = *cs.GetItem(c);
                if (k.OwnFace != 5 && k.LoadDirection == dOut) return D = k.PosMinus, true;
            }
        } else {
            for (int32_t c = cs.Count() - 1; c >= 0; --c) {
                const TDSanteiConnect& k = *cs.GetItem(c);
                // Measured back from the far end: a support at 2730 on a length of 3640 is 910
                // away.
                if (k.OwnFace != 6 && k.LoadDirection == dOut) return D = M(I).Length - k.PosMinus, true;
            }
        }
        return false;
    }
};

}  // namespace

// The passes depend on their order. Joints between ends compare supports that the spreading pass
// has set, and the fixed flows come last so that nothing overrides them.
void UpdateSectionLoadDirections(TSectionRunContext& Run) {
    TDirectionRun r{Run.Root.SectionChecks, {}, {}};
    const int32_t n = r.List.Count();
    for (int32_t i = 0; i < n; ++i) {
        r.Info.push_back(OrientMember(Run.Building, r.M(i).OfsIndex));
        r.Index.emplace(r.M(i).OfsIndex, i);
    }
    std::vector<int32_t> pending, settled;
    for (int32_t i = 0; i < n; ++i) pending.push_back(i);

    // Roots: sills, posts on the ground, members with one connection. The
    // list is walked from the back and each root taken out of it as it is
    // found; the others stay in their order.
    std::vector<int32_t> rest;
    for (size_t p = pending.size(); p-- > 0;) {
        const int32_t i = pending[p];
        const uint8_t kind = r.Info[static_cast<size_t>(i)].Info.Kind;
        TDSantei& m = r.M(i);
        bool root = kind == kKindSill;
        if (kind == kKindColumn || kind == kKindKisoTuka)
            for (int32_t c = 0; c < m.Connects.Count() && !root; ++c) {
                const TDSanteiConnect& k = *m.Connects.GetItem(c);
                // A post is a starting point when it has a virtual connection or stands on the
                // foundation slab.
                root = k.IsVirtual() || OfsBaseOf(k.TargetOfsIndex) == kBaseBetaKiso;
            }
        if (kind != kKindSill && kind != kKindColumn && kind != kKindKisoTuka && kind != kKindTuka && m.Connects.Count() == kKindColumn) {
            root = true;
            TDSanteiConnect& k = *m.Connects.GetItem(0);
            if (k.LoadDirection == dIn) r.FlipOut(i, k);
        }
        if (root) settled.push_back(i);
        else rest.push_back(i);
    }
    // Rest was filled from the back, so it is reversed here to bring the members into their former
    // order.
    pending.assign(rest.rbegin(), rest.rend());

    // The heights by member index, read once: the sorts and the insertions
    // below ask them over and over.
    std::vector<double> firstHeight(static_cast<size_t>(n)), topHeight(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        firstHeight[static_cast<size_t>(i)] = r.FirstHeight(i), topHeight[static_cast<size_t>(i)] = r.TopHeight(i);
    // Highest first in pending (walked from the back), lowest first in settled,
    // in the order exchange sorts leave among equal heights (heights within
    // the tolerance tie). The tree behind them keeps the plain greatest
    // height, a NaN below every other, which no height passes.
    const auto below = [](double A, double B) { return std::isnan(A) ? !std::isnan(B) : A < B; };
    // With the highest in front and the walk going from the back, the lowest members are settled
    // first and the load paths grow from the bottom up.
    ExchangeSortDescending(
        pending, firstHeight, below, [](double P, double H) { return LessEps(P, H, kEps); }, [](size_t) {});
    ExchangeSortDescending(
        settled, topHeight, [](double A, double B) { return !std::isnan(B) && (std::isnan(A) || B < A); },
        [](double P, double H) { return LessEps(H, P, kEps); }, [](size_t) {});

    // Tells at once whether a member is in the order tree; PlaceOf is asked only for those that
    // are.
    std::vector<bool> isSettled(static_cast<size_t>(n), false);
    // The settled list by place, found by the tree of places.
    TKeyedPlaces order(topHeight);
    for (int32_t i : settled) isSettled[static_cast<size_t>(i)] = true, order.Insert(order.Size(), i);
    bool changed = true;
    // Repeats until a pass settles nobody. Members with no link to a settled one then stay pending
    // and keep the directions they came with.
    while (changed) {
        changed = false;
        // Walked from the back, each member settled taken out as it goes.
        rest.clear();
        for (size_t p = pending.size(); p-- > 0;) {
            const int32_t m = pending[p];
            const bool vertical = IsVerticalKind(r.Info[static_cast<size_t>(m)].Info.Kind);
            // The settled members it touches, in the order of the settled list.
            std::vector<std::pair<size_t, int32_t>> touched;
            const TList_DSanteiConnect& own = r.M(m).Connects;
            for (int32_t c = 0; c < own.Count(); ++c) {
                const int32_t s = r.IndexOf(own.GetItem(c)->TargetOfsIndex);
                if (s < 0 || !isSettled[static_cast<size_t>(s)]) continue;
                const size_t at = order.PlaceOf(s);
                // A member touched through several connections is listed once.
                if (std::none_of(touched.begin(), touched.end(), [&](const auto& t) { return t.second == s; }))
                    touched.emplace_back(at, s);
            }
            std::sort(touched.begin(), touched.end());
            const bool connected = !touched.empty();
            for (const auto& [unused, s] : touched) {
                (void)unused;
                const int32_t c = own.IndexOfId(r.M(s).OfsIndex);
                TDSanteiConnect& k = *r.M(m).Connects.GetItem(c);
                // A post looks for one support and other members for two. A partner that itself
                // rests on more than two is taken first: a beam with one outgoing connection turns
                // the one to such a partner outward, reaches two and stops.
                int w = r.OutCount(m);
                if ((w == 0 && vertical) || (w <= 1 && !vertical)) {
                    if (r.OutCount(s) > 2 && k.LoadDirection == dIn) r.FlipOut(m, k), ++w;
                }
                // A post still without support takes the settled partner at hand, however few
                // supports that one has.
                if (w == 0 && vertical && k.LoadDirection == dIn) r.FlipOut(m, k), ++w;
                if ((vertical && w > 0) || (!vertical && w > 1)) break;
            }
            if (!connected) {
                rest.push_back(m);
                continue;
            }
            // Before the first settled member at or below its top whose next
            // lies at or above it; last when none.
            order.Insert(order.InsertionPlace(topHeight[static_cast<size_t>(m)], kEps), m);
            // Touching a settled member is enough, even if no direction was turned. Members later
            // in the same pass can already build on this one.
            isSettled[static_cast<size_t>(m)] = true;
            changed = true;
        }
        pending.assign(rest.rbegin(), rest.rend());
    }

    // Members joined end to end: the one nearer its support carries.
    std::vector<std::vector<bool>> recorded(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) recorded[static_cast<size_t>(i)].assign(static_cast<size_t>(r.M(i).Connects.Count()), false);
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t kind = r.Info[static_cast<size_t>(i)].Info.Kind;
        if (IsVerticalKind(kind) || kind == kKindSill) continue;
        for (int32_t c = 0; c < r.M(i).Connects.Count(); ++c) {
            if (recorded[static_cast<size_t>(i)][static_cast<size_t>(c)]) continue;
            TDSanteiConnect& k = *r.M(i).Connects.GetItem(c);
            if (!IsEndFace(k.OwnFace) || !IsEndFace(k.TargetFace)) continue;
            int32_t p = -1;
            const int32_t b = r.BackConnection(i, k, p);
            if (b < 0) continue;
            TDSanteiConnect& back = *r.M(p).Connects.GetItem(b);
            double dn = 0, dp = 0;
            const bool hn = r.NearestSupport(i, k.OwnFace, dn), hp = r.NearestSupport(p, k.TargetFace, dp);
            auto set = [&](uint8_t own, uint8_t other) { k.SetLoadDirection(own), back.SetLoadDirection(other); };
            // At a corner a member with one support besides the joint stands
            // only by resting there: it cannot carry one that stands on two.
            const TOrientedMember &mi = r.Info[static_cast<size_t>(i)], &mp = r.Info[static_cast<size_t>(p)];
            TPoint2D x;
            const bool corner =
                LinesCross(mi.S, mi.E, mp.S, mp.E, x) && !MembersLieAlong(mi.S, mi.E, mi.Info.W, mp.S, mp.E, mp.Info.W);
            // The joint itself is taken out of the count, so ni and np are the supports the
            // members have without each other.
            const int ni = r.OutCount(i) - (k.LoadDirection == dOut), np = r.OutCount(p) - (back.LoadDirection == dOut);
            if (corner && (ni < 2) != (np < 2)) {
                if (ni < 2) set(dOut, dIn);
                else set(dIn, dOut);
            } else if (hn && hp) {
                // The member whose support is nearer carries: with dn 500 and dp 900 the partner
                // rests on this one. At equal distances the greater Iy carries, and if these are
                // equal too no load passes. If neither member has a support, the directions stay
                // as they are.
                if (EqualEps(dn, dp, kEps)) {
                    const double a = r.M(i).Iy, bI = r.M(p).Iy;
                    if (EqualEps(a, bI, kEps)) set(dNone, dNone);
                    else if (a < bI) set(dOut, dIn);
                    else set(dIn, dOut);
                } else if (dn < dp) {
                    set(dIn, dOut);
                } else {
                    set(dOut, dIn);
                }
            } else if (hn) {
                set(dIn, dOut);
            } else if (hp) {
                set(dOut, dIn);
            }
            recorded[static_cast<size_t>(p)][static_cast<size_t>(b)] = true;
            // Ends meeting at a corner, once one carries the other: the one
            // resting frames in on the side it comes from, as an end drawn
            // to the other's side does.
            if (!corner || k.LoadDirection == dNone || k.LoadDirection == back.LoadDirection) continue;
            const bool iRests = k.LoadDirection == dOut;
            const TOrientedMember &carrier = iRests ? mp : mi, &resting = iRests ? mi : mp;
            TDSanteiConnect &restingSide = iRests ? k : back, &carrierSide = iRests ? back : k;
            // The resting member's other end shows the side it comes from: joined at its start
            // face 5, that is E, else S.
            const TPoint2D& farEnd = restingSide.OwnFace == 5 ? resting.E : resting.S;
            const uint8_t side = SideOfLine(carrier.S, carrier.E, farEnd) > 0 ? 4 : 3;
            // Both records get the new face of the carrier, while the resting member keeps its own
            // end face. From here on the joint reads as a beam framing into a side, which the wind
            // sections look for by faces 3 and 4.
            restingSide.SetTargetFace(side);
            carrierSide.SetOwnFace(side);
        }
    }

    // Load flows fixed in the model.
    const TList_LoadFlow& flows = Run.Building.Lists.LoadFlow;
    for (int32_t f = 0; f < flows.Count(); ++f) {
        const TLoadFlow& e = flows.GetItem(f);
        if ((static_cast<uint32_t>(e.Flags) & cFixedFlowFlag) == 0) continue;
        const int32_t i = r.IndexOf(ResolveMemberId(Run.Building, e.Member));
        if (i < 0) continue;
        // The virtual connection has no member behind it, so its code is compared as it is.
        const int32_t partner =
            e.Receiver == cVirtualConnection ? cVirtualConnection : ResolveMemberId(Run.Building, e.Receiver);
        const int32_t c = r.M(i).Connects.IndexOfId(partner);
        // A fixed flow whose member or partner is not found among the connections is passed over.
        if (c < 0) continue;
        TDSanteiConnect& k = *r.M(i).Connects.GetItem(c);
        // Dir1 has a coding of its own: 0 is out, 1 is in and 2 is none. Other values change
        // nothing.
        if (e.Dir1 == 0) r.SetPair(i, k, dOut, dIn);
        else if (e.Dir1 == 1) r.SetPair(i, k, dIn, dOut);
        else if (e.Dir1 == 2) r.SetPair(i, k, dNone, dNone);
    }
}

// Groups the outgoing connections by position into supports. Expects a member whose supports are
// still empty. As the connections are walked in order of position, the supports come out in that
// order, which the cutting of sections relies on.
void BuildSectionSupports(TSectionRunContext& Run, TDSantei& Member) {
    (void)Run;
    for (int32_t c = 0; c < Member.Connects.Count(); ++c) {
        TDSanteiConnect& k = *Member.Connects.GetItem(c);
        if (k.LoadDirection != dOut) continue;
        int32_t at = -1;
        for (int32_t s = 0; s < Member.Supports.Count() && at < 0; ++s) {
            const TList_Longint& held = Member.Supports.GetItem(s)->ConnectIndexes;
            for (int32_t h = 0; h < held.Count(); ++h) {
                const TDSanteiConnect& o = *Member.Connects.GetItem(held.Items()[h]);
                // Both ends must agree: two posts at the same place become one support, while a
                // post inside the range of a wall is a support of its own.
                if (EqualEps(o.PosMinus, k.PosMinus, kEps) && EqualEps(o.PosPlus, k.PosPlus, kEps)) {
                    at = s;
                    break;
                }
            }
        }
        if (at < 0) at = Member.Supports.Add(std::make_unique<TDSanteiSPos>(Member.RoundingMode));
        TDSanteiSPos& s = *Member.Supports.GetItem(at);
        // Linked both ways: the connection knows its support and the support lists its
        // connections.
        k.SetSupportIndex(at);
        s.ConnectIndexes.Add(c);
        // The sections are not cut yet, so the links stay at -1 until then. The loads start from
        // zero.
        s.SetSectionMinus(-1), s.SetSectionPlus(-1), s.SetSectionOn(-1);
        s.SetDeadLoad(0), s.SetFloorLiveLoad(0), s.SetBeamLiveLoad(0), s.SetSeismicLiveLoad(0);
        s.SetSnowLoad(0), s.SetLocalWindLoad(0);
    }
}

bool HasFixedLoadFlows(const BuildingModel& Building) {
    const TList_LoadFlow& flows = Building.Lists.LoadFlow;
    for (int32_t f = 0; f < flows.Count(); ++f)
        if ((static_cast<uint32_t>(flows.GetItem(f).Flags) & cFixedFlowFlag) != 0) return true;
    return false;
}

int32_t FreeFixedLoadFlows(BuildingModel& Building) {
    TList_LoadFlow& flows = Building.Lists.LoadFlow;
    int32_t freed = 0;
    for (int32_t f = 0; f < flows.Count(); ++f) {
        TLoadFlow& flow = flows.GetItem(f);
        if ((static_cast<uint32_t>(flow.Flags) & cFixedFlowFlag) == 0) continue;
        // Clears this one bit; the other flags and the stored direction stay.
        flow.Flags = static_cast<decltype(flow.Flags)>(static_cast<uint32_t>(flow.Flags) & ~cFixedFlowFlag);
        ++freed;
    }
    return freed;
}

// Copies the connections as they stand, so it gives the settled directions when called after the
// model phase.
std::vector<TLoadFlowMember> LoadFlowMembersOf(const TKeisanMain& Root) {
    std::vector<TLoadFlowMember> out;
    const TList_DSantei& list = Root.SectionChecks;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TDSantei& d = *list.GetItem(i);
        TLoadFlowMember m;
        m.Member = d.OfsIndex;
        for (int32_t c = 0; c < d.Connects.Count(); ++c) {
            const TDSanteiConnect& k = *d.Connects.GetItem(c);
            TLoadFlowConnect f;
            f.Member = k.IsVirtual() ? cLoadFlowSupport : k.TargetOfsIndex;
            f.SecondType = k.TargetFace;
            f.ConnectType = k.OwnFace;
            // Passes the run's own codes on, 0 none, 1 in and 2 out, which differ from those of
            // Dir1 in the fixed flows.
            f.Side = k.LoadDirection;
            f.PosMinus = k.PosMinus;
            f.PosPlus = k.PosPlus;
            m.Connects.push_back(f);
        }
        out.push_back(std::move(m));
    }
    return out;
}
