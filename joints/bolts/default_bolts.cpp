/*
 * Chooses default bolts for one end of a horizontal member, or for both ends of many members in
 * one run. The end's stored record, or a fresh one, is copied. One pass then fills faces 0 and 1
 * with bolts through a post, and a second fills faces 2 to 5 with hanger bolts through crossing
 * members. Both skip a face of that copy already in use. A bolt shared with a member on the far
 * side is also written into that member's stored record on request, so in a run each result must
 * be stored before the next end is worked.
 */
#include "joints/bolts/default_bolts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "joints/decisions/joint_environment.h"
#include "joints/decisions/perimeter_sides.h"
#include "joints/decisions/post_plan_section.h"
#include "model/access/element_lists.h"
#include "model/tables/element_bases.h"
#include "model/tables/member_plan_index.h"
#include "model/tables/roof_records.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/post_faces.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "platform/ini_cache.h"
#include "platform/string_list.h"

namespace {

constexpr double kEps = 1e-4;
// Written to the in-use and counterbore flags. Readers here test only for zero or not zero.
constexpr Byte kUsed = 0xFF;
constexpr size_t kMaxHangerPartners = 5;

// All fields not set here are zero, so no face is in use. FacePartner goes into the bolt code of
// all eight faces: -1 for the end being worked on, 0 for a record made for the far member of a
// shared bolt.
TShikuEndRec FreshEnd(Integer Member, Byte End, Integer FacePartner) {
    TShikuEndRec r{};
    r.Member = Member;
    r.End = End;
    for (size_t i = 0; i < 8; ++i) r.BoltCode.set(i, FacePartner);
    return r;
}

// Perpendicular offset d (left positive) and distance t along A->B.
bool Relate(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, double& D, double& T, double& Len) {
    // Both distances come back negative for a point between A and B. With P 30 along a line of
    // 100, before is -30 and after is -70, so T is 30 and Len is 30 + 70 = 100. On false, T and
    // Len are left unset and must not be read.
    double before, after;
    if (!Pt_LineRelPos(A.X, A.Y, B.X, B.Y, P.X, P.Y, D, before, after)) return false;
    T = -before;
    Len = T - after;
    return true;
}

// Strictly between the edge's ends: a point on a corner belongs to neither of the edges that meet
// there.
bool OnEdge(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    double d, t, len;
    if (!Relate(A, B, P, d, t, len)) return false;
    return IsZeroEps(d) && GreaterEps(t, 0, kEps) && LessEps(t, len, kEps);
}

// The stored end records as FindShikuEnd finds them (the first of a member
// end), read once for a run over many ends: only these routines add to the
// table while it lives.
class TStoredEnds {
public:
    explicit TStoredEnds(BuildingModel& M) : fModel(M) {
        const auto& t = M.ShikuEnds;
        // The table counts from 1, which leaves 0 free to mean "no record". try_emplace keeps the
        // index already held, so the first of several records for the same end wins.
        for (int32_t i = 1; i <= t.Count(); ++i) fFirst.try_emplace(Key(t[i].Member, t[i].End), i);
    }
    Integer Find(Integer Member, Byte End) const {
        const auto it = fFirst.find(Key(Member, End));
        return it == fFirst.end() ? 0 : it->second;
    }
    // Takes the new count as the record's index, so it relies on AddShikuEnd appending at the end.
    // Records must be added through here during a run, or later lookups miss them and a second
    // record for the same end is appended.
    void Add(const TShikuEndRec& R) {
        AddShikuEnd(fModel, R);
        fFirst.try_emplace(Key(R.Member, R.End), fModel.ShikuEnds.Count());
    }

private:
    // End is below 256, so no two ends share a key: member 12, end 1 gives 12 * 256 + 1 = 3073.
    // Widening comes before the multiplication so that large member numbers don't overflow.
    static int64_t Key(Integer Member, Byte End) { return static_cast<int64_t>(Member) * 256 + End; }
    BuildingModel& fModel;
    std::unordered_map<int64_t, Integer> fFirst;
};

// Through the run's records when there is one, else by reading the table.
Integer FindEnd(BuildingModel& m, TStoredEnds* Ends, Integer Member, Byte End) {
    return Ends ? Ends->Find(Member, End) : FindShikuEnd(m, Member, End);
}

// At is the index from FindEnd for the same end. A positive one is overwritten in place, which
// keeps every index held in Ends valid; 0 appends.
void StoreEnd(BuildingModel& m, TStoredEnds* Ends, Integer At, const TShikuEndRec& R) {
    if (At > 0) m.ShikuEnds[At] = R;
    else if (Ends) Ends->Add(R);
    else AddShikuEnd(m, R);
}

// Writes face Face of the stored end record of (Member, End), appending a
// record of zeros when there is none.
template <class F>
void UpdateStoredEnd(BuildingModel& m, TStoredEnds* Ends, Integer Member, Byte End, F&& Write) {
    // Works on a copy of the whole record, so faces that Write doesn't touch keep their stored
    // values.
    const Integer k = FindEnd(m, Ends, Member, End);
    TShikuEndRec r = k > 0 ? TShikuEndRec(m.ShikuEnds[k]) : FreshEnd(Member, End, 0);
    Write(r);
    StoreEnd(m, Ends, k, r);
}

// The members a bolt may go through or be shared with: the columns and
// struts, or the horizontal members (sills, sleepers, beams, ridges and
// purlins). Visit(OfsID) is called, in the order the member lists give
// them, for each member that may reach the box (every one the plan index
// does not leave out); it returns true to stop.
enum class TBoltMembers { Posts, Horizontals };

// The index yields candidates by box only, so each visitor has to make its own exact test of
// position and height.
template <class F>
void ForEachNear(const BuildingModel& M, TBoltMembers Which, const TPoint2D& Lo, const TPoint2D& Hi, F&& Visit) {
    std::vector<int32_t> near;
    // Returns true once Visit has asked to stop, which also keeps the tables after this one from
    // being searched.
    const auto table = [&](TPlanTable Table, int Base, const auto& Records) {
        M.PlanIndex().NearById(Table, Lo, Hi, near);
        for (int32_t i : near)
            if (Visit(OfsBaseValue(Base) + Records[i].ID)) return true;
        return false;
    };
    if (Which == TBoltMembers::Posts) {
        if (!table(TPlanTable::Columns, kBaseColumn, M.Columns)) table(TPlanTable::Tuka, kBaseTuka, M.Tuka);
        return;
    }
    if (table(TPlanTable::Sills, kBaseSill, M.Sills) || table(TPlanTable::Sleepers, kBaseSleeper, M.Sleepers) ||
        table(TPlanTable::Beams, kBaseBeam, M.Beams))
        return;
    // One table holds both kinds. It is queried once and walked twice, so that all kKindMunagi
    // members are visited before the first kKindMoya one; records of other kinds are passed over.
    M.PlanIndex().NearById(TPlanTable::Rosu, Lo, Hi, near);
    for (Byte kind : {kKindMunagi, kKindMoya})
        for (int32_t i : near)
            if (M.Rosu[i].Kind == kind && Visit(OfsBaseValue(kBaseRosu) + M.Rosu[i].ID)) return;
}

template <class F>
void ForEachNear(const BuildingModel& M, TBoltMembers Which, const TPoint2D& P, double Reach, F&& Visit) {
    ForEachNear(M, Which, {P.X - Reach, P.Y - Reach}, {P.X + Reach, P.Y + Reach}, std::forward<F>(Visit));
}

// Offset of the wider member's end from the narrower one's line, signed by
// the side seen from the foot of that end toward the narrower member's end.
double SignedCoreOffset(const TPoint2D& WideEnd, const TPoint2D& NarrowA, const TPoint2D& NarrowB,
                        const TPoint2D& NarrowEnd) {
    // The distance is taken at right angles to the narrower line, extended if need be. A wide end
    // lying on that line gives 0, whatever side is reported.
    const TPoint2D f = Pt_ProjectOnLine(NarrowA, NarrowB, WideEnd);
    const double dist = Pt_Dist(f.X, f.Y, WideEnd.X, WideEnd.Y);
    return Pt_Side(f.X, f.Y, NarrowEnd.X, NarrowEnd.Y, WideEnd.X, WideEnd.Y) < 0 ? -dist : dist;
}

// A member running within 45 degrees of the plan's X axis.
bool EastWestMember(const TBuzaiInfoRec& M) {
    // The angle is turned into tenths of a degree and counted in quarter turns; an even count lies
    // along X. A member at 170 degrees counts 2 and passes, one at 100 degrees counts 1 and does
    // not.
    return PostQuarterTurns(RadToDeg10(Pt_Angle(M.P1.X, M.P1.Y, M.P2.X, M.P2.Y))) % 2 == 0;
}

// The end being worked on, shared read-only by both passes. The pointers are borrowed. The
// member's bottom at this end is taken as L - Info.H.
struct TEnd {
    BuildingModel* Building = nullptr;
    // Null when a single end is placed; lookups then read the table itself.
    TStoredEnds* Stored = nullptr;
    Integer Id = 0;
    Byte End = 0;
    TBuzaiInfoRec Info{};
    TPoint2D Point, Other;
    double L = 0;  // top at this end
};

// Looks at the posts standing at the end point, finds the face the end butts against, then picks
// the top (0) or bottom (1) bolt face and searches the opposite post face for a member to share
// the bolt with.
void ColumnPass(bool PartnerUpdate, const TEnd& E, const TShikuEndRec& Tmpl, TShikuEndRec& R) {
    const double L = E.L, H = E.Info.H;
    const BuildingModel& m = *E.Building;
    ForEachNear(m, TBoltMembers::Posts, E.Point, 0, [&](Integer cid) {
        TBuzaiInfoRec c;
        GetMemberInfo(*E.Building, cid, c);
        const double foot = c.ZTopS, head = c.ZTopE;
        // Each range is given as its top and its height: the post from head down to foot, the
        // member from L down to L - H.
        if (!Range_Relation(8, head, head - foot, L, H, 0)) return false;
        // Face k of the footprint is TPostFace k: the faces, the owner of a
        // two-sided bolt and the sides of the outline are the plan's. An end
        // on none of the turned post's faces may lie on a face of the post
        // unturned.
        std::array<TPoint2D, 5> o{};
        const TPostPlanSection plan = PostPlanSection(c);
        int k = -1;
        // The outline that matched stays in o, and the opposite edge is later taken from it, so k
        // and o must come from the same pass. The second pass is worth making only when the post
        // is turned. The fifth point closes the outline for face 3.
        for (int pass = 0; pass < 2 && k < 0; ++pass) {
            if (pass == 0) PostPlanFootprint(c.P1, c.W, c.H, c.Angle, o);
            else if (PostFootAngle(c.Angle) != 0) PostSquareFootprint(c.P1, c.W, c.H, c.Angle, o);
            else break;
            for (int f = 0; f < 4 && k < 0; ++f)
                if (OnEdge(o[static_cast<size_t>(f)], o[static_cast<size_t>(f + 1)], E.Point)) k = f;
        }
        if (k >= 0) {
            // 1 when the post's head ends more than half the member's depth below its top, 0 when
            // the foot starts more than half the depth above its bottom, 99 otherwise. With L 3000
            // and H 240, a head at 2850 is 150 short, over 120, and gives 1; a head at 2900 gives
            // 99.
            int sideKind = 99;
            if (LessEps(head, L, kEps)) {
                if (L - head > H / 2) sideKind = 1;
            } else if (LessEps(L - H, foot, kEps)) {
                if (foot - (L - H) > H / 2) sideKind = 0;
            }
            bool carried = false;
            if (sideKind == 0 || sideKind == 1) {
                // Half the post's size, by the face met. It lets a horizontal member that stops at
                // the post's near or far side still count as holding it.
                const double e = (k == 1 || k == 3) ? plan.Width / 2 : plan.Depth / 2;
                // A member holding the post's position within e of its ends.
                ForEachNear(m, TBoltMembers::Horizontals, c.P1, e, [&](Integer hid) {
                    if (hid == E.Id) return false;
                    TBuzaiInfoRec h;
                    GetMemberInfo(m, hid, h);
                    double d, t, len;
                    if (!Relate(h.P1, h.P2, c.P1, d, t, len)) return false;
                    if (!LessEps(std::fabs(d), h.W / 2, kEps) || !LessEps(-e, t, kEps) || !LessEps(t, len + e, kEps))
                        return false;
                    // For a short head the other member must sit on top of the post, for a high
                    // foot it must lie under it. Once one is found, this post gives the end no
                    // bolt.
                    carried = sideKind == 1 ? EqualEps(h.ZBotS, head, kEps) : EqualEps(h.ZTopS, foot, kEps);
                    return carried;
                });
            }
            if (!carried) {
                // A member resting on this end puts the bolt on the bottom face.
                const TPoint2D inner = Pt_Polar(E.Point, Pt_Angle(E.Point.X, E.Point.Y, E.Other.X, E.Other.Y), 10000);
                int face = 0;
                ForEachNear(m, TBoltMembers::Horizontals, inner, 0, [&](Integer hid) {
                    if (hid == E.Id) return false;
                    TBuzaiInfoRec h;
                    GetMemberInfo(m, hid, h);
                    if (!EqualEps(h.ZBotS, L, kEps)) return false;
                    double d, t, len;
                    if (!Relate(h.P1, h.P2, inner, d, t, len)) return false;
                    // Only the middle half of the resting member's width counts, a quarter to each
                    // side of its line, and its two ends are excluded.
                    if (LessEqEps(std::fabs(d), h.W / 4, kEps) && GreaterEps(t, 0, kEps) && LessEps(t, len, kEps))
                        face = 1;
                    return face == 1;
                });
                const size_t F = static_cast<size_t>(face);
                if (R.InUse.get(F) == 0) {
                    // Faces run round the outline, so two steps on is the opposite one: 0 pairs
                    // with 2, and 1 with 3.
                    const int kk = (k + 2) % 4;
                    Integer partner = 0;
                    Byte partnerEnd = 0;
                    TBuzaiInfoRec pinfo{};
                    const TPoint2D a = o[static_cast<size_t>(kk)], b = o[static_cast<size_t>(kk + 1)];
                    // An end on the opposite face: within a hair of that edge's box.
                    const TPoint2D lo{std::min(a.X, b.X) - 1, std::min(a.Y, b.Y) - 1};
                    const TPoint2D hi{std::max(a.X, b.X) + 1, std::max(a.Y, b.Y) + 1};
                    ForEachNear(m, TBoltMembers::Horizontals, lo, hi, [&](Integer hid) {
                        if (hid == E.Id) return false;
                        TBuzaiInfoRec h;
                        GetMemberInfo(m, hid, h);
                        // A top bolt needs the two members' tops level, a bottom bolt their
                        // undersides.
                        auto levelAt = [&](Byte end) {
                            const double top = end == 0 ? h.ZTopS : h.ZTopE, bot = end == 0 ? h.ZBotS : h.ZBotE;
                            return face == 0 ? EqualEps(top, L, kEps) : EqualEps(bot, L - H, kEps);
                        };
                        if (!levelAt(0)) return false;
                        if (OnEdge(a, b, h.P1)) partnerEnd = 0;
                        else if (OnEdge(a, b, h.P2)) partnerEnd = 1;
                        else return false;
                        partner = hid;
                        pinfo = h;
                        return true;
                    });
                    // The template's depths are by the member's own direction.
                    const size_t s = EastWestMember(E.Info) ? 1 : 0;
                    const double tdepth = Tmpl.Height.get(s);
                    // Depth is measured down from the member's top. A template depth of 90 on a
                    // member 240 deep stays 90 on the top face and becomes 240 - 90 = 150 on the
                    // bottom face.
                    const double depth = face == 0 ? tdepth : H - tdepth;
                    R.InUse.set(F, kUsed);
                    R.Partner.set(F, cid);
                    R.OwnCounterbore.set(F, 0);
                    R.Height.set(F, depth);
                    // Tested on the far face of the post at the bolt's own level, L - depth. It
                    // holds for a one-sided bolt only and is cleared below when a member shares
                    // the bolt.
                    const bool cb = Tmpl.PartnerCounterbore.get(0) != 0 &&
                                    PerimeterSideTest(*E.Building, c.P1, static_cast<Byte>(kk), L - depth, plan.Width);
                    R.PartnerCounterbore.set(F, cb ? kUsed : 0);
                    if (partner != 0) {
                        // As k and kk are two apart, exactly one of them is 0 or 1. The two ends
                        // of a shared bolt therefore get different kinds, here and in pkind below.
                        R.BoltKind.set(F, k <= 1 ? kEndBoltRyobiki : kEndBoltRyobikiOther);
                        R.PartnerCounterbore.set(F, 0);
                        R.NameCode.set(F, Tmpl.NameCode.get(1));
                        if (PartnerUpdate) {
                            const TPoint2D pend = partnerEnd == 0 ? pinfo.P1 : pinfo.P2;
                            // Only the wider member's end carries the offset, the other gets 0. At
                            // equal widths it goes to the end being worked on.
                            double own = 0, theirs = 0;
                            if (LessEps(E.Info.W, pinfo.W, kEps))
                                theirs = SignedCoreOffset(pend, E.Info.P1, E.Info.P2, E.Point);
                            else
                                own = SignedCoreOffset(E.Point, pinfo.P1, pinfo.P2, pend);
                            R.CoreOffset = own;
                            // A bottom bolt is measured from the partner's own top, so the
                            // partner's depth is used here instead of this member's.
                            const double pdepth = face == 0 ? tdepth : pinfo.H - tdepth;
                            const Byte pkind = kk <= 1 ? kEndBoltRyobiki : kEndBoltRyobikiOther;
                            const Integer code = Tmpl.NameCode.get(1);
                            UpdateStoredEnd(*E.Building, E.Stored, partner, partnerEnd, [&](TShikuEndRec& p) {
                                p.InUse.set(F, kUsed);
                                p.Partner.set(F, cid);
                                p.OwnCounterbore.set(F, 0);
                                p.PartnerCounterbore.set(F, 0);
                                p.Height.set(F, pdepth);
                                p.BoltKind.set(F, pkind);
                                p.NameCode.set(F, code);
                                p.CoreOffset = theirs;
                            });
                        }
                    } else {
                        // The template's name codes go by slot: 0 for a one-sided pull bolt, 1 for
                        // a shared one, 2 for hanger bolts.
                        R.BoltKind.set(F, kEndBoltKatabiki);
                        R.NameCode.set(F, Tmpl.NameCode.get(0));
                    }
                }
            }
        }
        // Stops at the first post in height range after which either pull face is in use,
        // including a face that was filled before this pass began.
        return R.InUse.get(0) != 0 || R.InUse.get(1) != 0;
    });
}

// A crossing member at the end. Top and Bottom are its heights there, cut to the depth of the
// member being bolted; Start and End are in the order left by any reversal.
struct THangerPartner {
    Integer Id = 0;
    double Top = 0, Bottom = 0;
    TPoint2D Start, End;
    double Width = 0;
};

// Gathers the members crossing at the end, derives one or two bolt depths from the height they
// cover together, then gives each bolt to the partners whose own height contains it.
void BeamPass(bool PartnerUpdate, const TEnd& E, const TBoltAutoSettings& Settings, const TShikuEndRec& Tmpl,
              Byte DefaultSide, TShikuEndRec& R) {
    const TBuzaiInfoRec& m = E.Info;
    const double L = E.L, H = m.H, W = m.W;
    if (!Settings.AutoHanger) return;
    if (Settings.HangerDepthCondition && LessEps(H, Settings.HangerMinDepth, kEps)) return;
    if (Settings.HangerLengthCondition) {
        // Rounded to a whole unit before comparing, so a length of 3639.6 counts as 3640. The
        // minimum is given in modules, hence the product with ModuleLength.
        const double len = std::floor(Pt_Dist(m.P1.X, m.P1.Y, m.P2.X, m.P2.Y) + 0.5);
        if (LessEps(len, Settings.HangerMinLength * E.Building->ModuleLength, kEps)) return;
    }
    std::vector<THangerPartner> list;
    ForEachNear(*E.Building, TBoltMembers::Horizontals, E.Point, 0, [&](Integer id) {
        if (id == E.Id) return false;
        TBuzaiInfoRec p;
        GetMemberInfo(*E.Building, id, p);
        // Brings partners drawn the opposite way into the same half turn, so that start, end and
        // side mean the same for both. The face choice below depends on this.
        if (GreaterEqEps(p.Angle, 1800, kEps)) ReverseMemberInfo(p);
        // Angles are in tenths of a degree, and half turns are dropped before comparing: 2700
        // against 0 leaves 900 and counts as perpendicular.
        if (!EqualEps(FloatModTol(std::fabs(m.Angle - p.Angle), 1800, 1e-7), 900, kEps)) return false;
        double d, t, len;
        if (!Relate(p.P1, p.P2, E.Point, d, t, len)) return false;
        // Here the partner's ends are included, so an end meeting it at a corner still gets a
        // hanger bolt.
        if (!LessEqEps(std::fabs(d), DivTol(p.W, 2, 1e-11), kEps) || !LessEqEps(0, t, kEps) ||
            !LessEqEps(t, len, kEps))
            return false;
        // The partner may slope, so its heights are worked out at the point where the end meets
        // it.
        const double top = InterpolateAlongSegment(p.P1.X, p.P1.Y, p.ZTopS, p.P2.X, p.P2.Y, p.ZTopE, E.Point.X, E.Point.Y);
        const double bot = InterpolateAlongSegment(p.P1.X, p.P1.Y, p.ZBotS, p.P2.X, p.P2.Y, p.ZBotE, E.Point.X, E.Point.Y);
        if (!Range_Relation(8, top, top - bot, L, H, 0)) return false;
        // The list holds five partners; any further one is left out.
        if (list.size() >= kMaxHangerPartners) return true;
        // With the member from 3000 down to 2760, a partner from 3050 down to 2800 is kept as 3000
        // to 2800.
        list.push_back({id, std::min(top, L), std::max(bot, L - H), p.P1, p.P2, p.W});
        return false;
    });
    // Highest top first. The code below takes the first entry's top as the top of the span and the
    // last entry's bottom as its bottom.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[i].Top < list[j].Top) std::swap(list[i], list[j]);
    if (list.empty()) return;
    const double span = list.front().Top - list.back().Bottom;
    // Bolt depths count from the top of the span; this brings them to the member's own top. With L
    // 3000 and the highest partner top at 2950, a depth of 60 is stored as 60 + 50 = 110.
    const double topOffset = L - list.front().Top;
    if (!(span > 0)) return;
    double upper = 0, lower = 0;
    HagoitaBoltDepths(span, upper, lower);
    std::array<double, 6> dims{};
    {
        std::array<Double, 6> d{};
        GetBoltMasterDims(0, EndBoltMasterCode(Tmpl, 2), d);
        std::copy(d.begin(), d.end(), dims.begin());
    }
    // The midpoint tells which side of the partner the member lies on. The end itself may lie
    // right on the partner's line, where the cross product would be 0.
    const TPoint2D mid = Pt_Mid(m.P1, m.P2);
    for (int k = 0; k < 2; ++k) {
        const double p = k == 0 ? upper : lower;
        // Also drops the second round when there is no lower bolt, since its depth is then 0.
        if (!GreaterEps(p, 0, kEps) || !LessEps(p, span, kEps)) continue;
        const double level = list.front().Top - p;
        for (const THangerPartner& e : list) {
            if (!LessEps(e.Bottom, level, kEps) || !LessEps(level, e.Top, kEps)) continue;
            double d, along, len;
            if (!Relate(e.Start, e.End, E.Point, d, along, len)) continue;
            // Zero at the partner's end and negative before it. On a partner 1000 long met at 950
            // by a member 105 wide, rest is -50, so position is 2. The start is tested first and
            // wins on a partner short enough for both.
            const double rest = along - len;
            const double cross = (e.End.X - e.Start.X) * (mid.Y - e.Start.Y) - (e.End.Y - e.Start.Y) * (mid.X - e.Start.X);
            const int side = cross > 0 ? 1 : 0;
            const int position = LessEps(std::fabs(along), W, kEps) ? 1 : LessEps(std::fabs(rest), W, kEps) ? 2 : 0;
            // Even faces take the upper bolt, odd ones the lower. Near the partner's start it is 2
            // or 3, near its end 4 or 5; in between the side decides, and the default side setting
            // can swap it.
            Byte face = 0;
            if (position == 2) face = k == 0 ? 4 : 5;
            else if (position == 1) face = k == 0 ? 2 : 3;
            else {
                face = side == 1 ? (k == 0 ? 2 : 3) : (k == 0 ? 4 : 5);
                if (DefaultSide == 1) face = MirrorBoltFace(face);
            }
            Double pa = 0;
            GetMemberAngle(*E.Building, e.Id, pa);
            // This angle is read afresh, without the reversal made above, which is why both
            // directions are tested. An upper bolt near the end of such a partner moves from face
            // 4 to face 2.
            if (EqualEps(pa, 900, kEps) || EqualEps(pa, 2700, kEps)) face = MirrorBoltFace(face);
            const size_t F = face;
            if (R.InUse.get(F) != 0) continue;

            Integer opposite = 0;
            Byte oppositeEnd = 0;
            // A bolt away from the partner's ends stays one-sided; no member is sought across from
            // it.
            if (position == 1 || position == 2) {
                const double halfW = DivTol(e.Width, 2, 1e-11);
                // The end sought lies on the partner's line level with this
                // one, both within half the partner's width of that line.
                ForEachNear(*E.Building, TBoltMembers::Horizontals, E.Point, std::fabs(e.Width) + 1, [&](Integer hid) {
                    // The bolt runs through the partner: neither it nor a
                    // member in its line (its midpoint on the line) stands on
                    // the far side. At a corner the partner's own end meets
                    // the line there and would take the bolt through itself.
                    if (hid == E.Id || hid == e.Id) return false;
                    TBuzaiInfoRec h;
                    GetMemberInfo(*E.Building, hid, h);
                    const TPoint2D hm = Pt_Mid(h.P1, h.P2);
                    const double hc = (e.End.X - e.Start.X) * (hm.Y - e.Start.Y) - (e.End.Y - e.Start.Y) * (hm.X - e.Start.X);
                    // The length of the partner, not the contact span above. Dividing the cross
                    // product by it gives the midpoint's distance from the partner's line, and
                    // less than 1 counts as lying in it.
                    const double span = Pt_Dist(e.Start.X, e.Start.Y, e.End.X, e.End.Y);
                    if (!(span > 0) || std::fabs(hc) / span < 1) return false;
                    if ((hc > 0 ? 1 : 0) == side) return false;
                    auto meets = [&](const TPoint2D& q) {
                        double qd, qt, ql;
                        return Relate(e.Start, e.End, q, qd, qt, ql) && LessEqEps(std::fabs(qd), halfW, kEps) &&
                               EqualEps(qt, along, kEps);
                    };
                    auto levelOk = [&](Byte end) {
                        const double top = end == 0 ? h.ZTopS : h.ZTopE, bot = end == 0 ? h.ZBotS : h.ZBotE;
                        // The upper bolt needs tops level, the lower one undersides, at the end
                        // that meets the partner.
                        return k == 0 ? EqualEps(top, L, kEps) : EqualEps(bot, L - H, kEps);
                    };
                    Byte end = 0;
                    if (meets(h.P1)) end = 0;
                    else if (meets(h.P2)) end = 1;
                    else return false;
                    if (!levelOk(end)) return false;
                    opposite = hid;
                    oppositeEnd = end;
                    return true;
                });
            }
            R.InUse.set(F, kUsed);
            R.Partner.set(F, e.Id);
            const bool leftFaces = face == 2 || face == 3;
            const double towards = Pt_Angle(E.Point.X, E.Point.Y, E.Other.X, E.Other.Y);
            const TPoint2D inner = Pt_Polar(E.Point, towards, dims[0]);
            const bool own = Tmpl.OwnCounterbore.get(2) != 0 &&
                             PerimeterSideTest(*E.Building, inner, leftFaces ? 11 : 10, e.Width / 2, L);
            R.OwnCounterbore.set(F, own ? kUsed : 0);
            double base = Deg10ToRad(m.Angle);
            // Taking off the half turn makes the sideways direction the same for a member drawn
            // either way.
            if (m.Angle >= 1800) base -= Deg10ToRad(1800);
            const double sideways = base + (leftFaces ? -1 : 1) * Deg10ToRad(900);
            // From the member's line past its side face: half its width, then dims[2], then half
            // of dims[5]. The point is then dropped onto the partner's line to test the partner's
            // side there.
            const double reach = DivTol(W, 2, 1e-11) + dims[2] + DivTol(dims[5], 2, 1e-11);
            const TPoint2D plate = Pt_ProjectOnLine(e.Start, e.End, Pt_Polar(E.Point, sideways, reach));
            const bool theirs = Tmpl.PartnerCounterbore.get(2) != 0 &&
                                PerimeterSideTest(*E.Building, plate, side == 0 ? 11 : 10, e.Width / 2, L);
            R.PartnerCounterbore.set(F, theirs ? kUsed : 0);
            R.Height.set(F, p + topOffset);
            R.NameCode.set(F, Tmpl.NameCode.get(2));
            if (opposite != 0) {
                // The two ends of a through bolt share the face number, depth and name code but
                // take opposite kinds, chosen by side.
                R.BoltKind.set(F, side == 0 ? kEndBoltHagoitaThrough : kEndBoltHagoitaThroughOther);
                R.OwnCounterbore.set(F, 0);
                if (PartnerUpdate) {
                    const Byte pcb = R.PartnerCounterbore.get(F);
                    const double depth = R.Height.get(F);
                    const Integer code = Tmpl.NameCode.get(2);
                    const Integer through = e.Id;
                    UpdateStoredEnd(*E.Building, E.Stored, opposite, oppositeEnd, [&](TShikuEndRec& q) {
                        q.InUse.set(F, kUsed);
                        q.Partner.set(F, through);
                        q.OwnCounterbore.set(F, 0);
                        q.PartnerCounterbore.set(F, pcb);
                        q.BoltKind.set(F, side == 0 ? kEndBoltHagoitaThroughOther : kEndBoltHagoitaThrough);
                        q.Height.set(F, depth);
                        q.NameCode.set(F, code);
                    });
                }
            } else {
                R.BoltKind.set(F, kEndBoltHagoita);
            }
        }
    }
}

}  // namespace

// Upper stays upper and lower stays lower, and two swaps cancel out, as happens when both the
// default side and the partner's angle ask for one. Other faces pass through unchanged.
Byte MirrorBoltFace(Byte Face) {
    switch (Face) {
        case 2: return 4;
        case 4: return 2;
        case 3: return 5;
        case 5: return 3;
        default: return Face;
    }
}

void HagoitaBoltDepths(double Span, double& Upper, double& Lower) {
    static const char* const kStandard[] = {" 90", "105", "120", "150", "180", "210", "240",
                                            "270", "300", "330", "360", "390", "420", "450"};
    double d = Span;
    // Rounds the span up to the first listed size, which then forms the settings key. A span
    // beyond the last size keeps its own value as the key.
    for (const char* t : kStandard) {
        const double v = static_cast<double>(StrToInner100(t));
        if (LessEqEps(Span, v, kEps)) {
            d = v;
            break;
        }
    }
    const std::string mm = Inner100ToStr(d);
    const double u = ReadJointLength("羽子板上側" + mm, "0");
    const double v = ReadJointLength("羽子板下側" + mm, "0");
    const bool deep = GreaterEqEps(Span, 33000, kEps);
    // A setting of zero counts as not given. Without settings, a span of 30000 gets one bolt at
    // 15000, and a span of 36000 gets bolts at 6000 and 30000.
    Upper = !IsZeroEps(u) ? u : deep ? 6000.0 : std::trunc(Span / 2);
    // The lower setting is measured up from the bottom of the span, so it is subtracted to give a
    // depth from the top.
    Lower = !IsZeroEps(v) ? Span - v : deep ? Span - 6000.0 : 0.0;
}

namespace {

void PlaceDefaults(BuildingModel& Building, TStoredEnds* Stored, bool PartnerUpdate, Integer Member, Byte End,
                   const TShikuEndRec& Template, const TBoltAutoSettings& Settings, TShikuEndRec& Result) {
    // Only the low byte is kept, and only the value 1 has an effect later.
    const Byte defaultSide = static_cast<Byte>(ReadJointInteger("羽子板自動ﾃﾞﾌｫﾙﾄ", 0) & 0xFF);
    TEnd e;
    e.Building = &Building;
    e.Stored = Stored;
    e.Id = Member;
    e.End = End;
    GetMemberInfo(Building, Member, e.Info);
    e.Point = End == 0 ? e.Info.P1 : e.Info.P2;
    e.Other = End == 0 ? e.Info.P2 : e.Info.P1;
    e.L = End == 0 ? e.Info.ZTopS : e.Info.ZTopE;
    const Integer k = FindEnd(Building, Stored, Member, End);
    // Result is a copy. Writing to partners may append to the table while the passes run, and that
    // doesn't disturb it.
    Result = k > 0 ? TShikuEndRec(Building.ShikuEnds[k]) : FreshEnd(Member, End, -1);
    if (Settings.AutoPull) ColumnPass(PartnerUpdate, e, Template, Result);
    BeamPass(PartnerUpdate, e, Settings, Template, defaultSide, Result);
}

}  // namespace

void PlaceHagoitaDefaults(BuildingModel& Building, bool PartnerUpdate, Integer Member, Byte End,
                          const TShikuEndRec& Template, const TBoltAutoSettings& Settings, TShikuEndRec& Result) {
    // With no index passed, each lookup reads the table as it is at that moment.
    PlaceDefaults(Building, nullptr, PartnerUpdate, Member, End, Template, Settings, Result);
}

void ReplaceHagoitaForKinds(BuildingModel& Building, const TBoltAutoSettings& Settings, const TShikuEndRec& Template) {
    std::initializer_list<int> base = {kKindBeam, kKindMunagi, kKindMoya, kKindPairedBeam};
    TElementKindSet kinds(base);
    if (Settings.HangerOnSills) kinds.Include(kKindSill);
    if (Settings.HangerOnSleepers) kinds.Include(kKindSleeper);
    TStringList list;
    ListElementsOfKinds(Building, kinds, &list, 0);
    BuildingModel& m = Building;
    // Every end reads the joint settings: once for the run.
    const TSettingsFilesHeld held;
    // Built once from the table as it stands; from here to the end of the loop records may be
    // added only through it.
    TStoredEnds stored(m);
    for (int i = 0; i < list.Count(); ++i) {
        const Integer id = static_cast<Integer>(list.Objects(i));
        for (Byte end = 0; end <= 1; ++end) {
            Integer number = -1;
            GetMemberEndJointNo(m, id, end, number);
            const Integer kr = FindKanaRec(m, number);
            // An end whose joint record has code 1 is passed over before anything is worked out or
            // stored for it.
            if (kr > 0 && TKanaRec(m.Kana[kr]).Code == 1) continue;
            TShikuEndRec r;
            PlaceDefaults(m, &stored, true, id, end, Template, Settings, r);
            // Stored before the next end is taken up. The index is looked up again here, after the
            // passes may have added records for other ends; 0 appends a new one.
            StoreEnd(m, &stored, stored.Find(id, end), r);
        }
    }
}
