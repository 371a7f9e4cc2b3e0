// The joint build of a line member: end normalisation, then the stages
// that fill the mid-member joint table, the holes, the brace cuts, the lap
// notches, the end hardware depths and the end grid names.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "core/settings/roof_settings.h"
#include "machining/kako_build.h"
#include "machining/linemembers/roof_plane_stages.h"
#include "model/access/crossing_records.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/grid_address_names.h"
#include "model/outlines/grid_crossings.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/member_plan_index.h"
#include "model/outlines/member_outlines.h"
#include "model/services/edit_services.h"
#include "model/services/shiku_work_record.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/access/joint_store.h"
#include "model/tables/roof_records.h"
#include "platform/string_list.h"
#include "model/access/member_type_codes.h"
#include "core/settings/nc_kinds.h"
#include "machining/kako_record.h"
#include "core/masters/master_columns.h"

namespace {

// A long side of the member in plan. Both sides have to start at the same end of the member,
// because brace positions are measured from A and those of the two sides are compared with each
// other.
struct TEdge {
    TPoint2D A, B;
};

// Along distance of the foot of P on A->B from A (negative before A).
bool Along(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, double& Perp, double& Dist, double& Rest) {
    double before = 0;
    // Pt_LineRelPos gives the offset from A with the opposite sign, so it is turned here. Rest is
    // the same measure taken from B: callers read a negative Rest as short of B and a positive one
    // as past it.
    if (!Pt_LineRelPos(A.X, A.Y, B.X, B.Y, P.X, P.Y, Perp, before, Rest)) return false;
    Dist = -before;
    return true;
}

Integer IdOf(const BuildingModel& m, int Base, int32_t Index) { return MemberIdFromIndex(m, OfsAddress(Base, Index)); }

// Works on one member for the length of a single Run. The ends are put in order first, then the
// working heights and outline are derived, and the stages read those fields and write into the
// record of the TKakoBuild it was given. Lengths are in hundredths of a millimetre, angles in
// tenths of a degree. Positions along the member count from p1 after any reversal, so no stage may
// run before Normalise.
class TMemberJointBuild {
public:
    TMemberJointBuild(TKakoBuild& B, Byte Floor, Integer MemberId, Integer AnchorNcOutput, const TPoint2D& S,
                      const TPoint2D& E, Double W, Double D, Double TopS, Double TopE)
        : b(B), k(B.Kako), m(B.Building), floor(Floor), id(MemberId), anchorNc(AnchorNcOutput), p1(S), p2(E), width(W),
          depth(D), topStart(TopS), topEnd(TopE) {}

    void Run() {
        Normalise();
        const Byte kind = k.KakoKind;
        // These kinds skip WorkingValues, so memberTop, memberBottom, outline and side stay zero
        // for them. Whatever is called for a sloped kind further down must manage with p1, p2, id
        // and dirAngle, as LapNotches and EndGridNames do.
        const bool sloped = kind == kKakoSumigi || kind == kKakoTanigi || kind == kKakoNoboriBari || kind == kKakoTaru;
        if (!sloped) {
            WorkingValues();
            if (b.HasMode(0)) PartnerStages();
            // Without environment settings the cuts are made; with them, only a TaruUnderNotch of
            // 0 lets them through.
            const bool taru = b.Set.EnvIni ? b.Set.EnvIni->TaruUnderNotch == 0 : true;
            if ((b.HasMode(0) || b.HasMode(2)) && taru) b.BuildBeamTaruCuts(p1, p2, outline);
            RoofStages();
        }
        // The rising beam is left out of the sloped branch above but still gets its lap notches;
        // only the other three sloped kinds go without.
        if (b.HasMode(0) && kind != kKakoSumigi && kind != kKakoTanigi && kind != kKakoTaru) LapNotches();
        if (kind == kKakoBeam || kind == kKakoSill || kind == kKakoSleeper) {
            // The joints were already exchanged by Normalise, so end 0 is the start in the
            // member's final direction.
            k.StartHardwareDepth = b.GetEndHardwareDepth(0, k.StartJoint);
            k.EndHardwareDepth = b.GetEndHardwareDepth(1, k.EndJoint);
        }
        // Has to come last: where no partner is decided for an end, its name is taken from the
        // mid-member joints found by the earlier stages.
        if (b.HasMode(0) || b.HasMode(3)) EndGridNames();
    }

private:
    TKakoBuild& b;
    // Refers to the record held by the build object, not a copy. The helpers called on b see at
    // once what is written here, and the other way round.
    TKakoData& k;
    const BuildingModel& m;
    Byte floor;
    Integer id;
    Integer anchorNc;
    // Own copies of the end points: Normalise may exchange them without touching the caller's
    // points.
    TPoint2D p1, p2;
    // topStart and topEnd are heights relative to the floor level, which WorkingValues adds.
    Double width, depth, topStart, topEnd;
    // Direction from p1 to p2 after normalisation, in tenths of a degree: 900 is a quarter turn.
    int32_t dirAngle = 0;
    double memberTop = 0, memberBottom = 0;
    // Corners of the member in plan. The point tests take the first four, the overlap test with a
    // stud takes all five.
    std::array<TPoint2D, 5> outline{};
    // Side 0 is the one for which Pt_Side gives -1 and side 1 the one for which it gives 1. The
    // face numbers 0 and 1 of the joint table follow this, while faces 2 and 3 are the top and the
    // underside.
    std::array<TEdge, 2> side{};
    // Working list of member addresses, used first for the side partners and then again for the
    // posts. Each stage clears it before filling it.
    std::vector<Integer> partners;
    // Where each side partner's record is (table, position), parallel to partners.
    std::vector<std::pair<TPlanTable, int32_t>> partnerAt;

    bool AlongYAxis() const { return dirAngle == 900 || dirAngle == 2700; }

    // Gives the member one standard direction. Members compared by height run from the low end to
    // the high end; the others turn by their angle in plan. The ends in the record and the local
    // copies must turn together, or positions measured from p1 would no longer match StartJoint
    // and EndJoint.
    void Normalise() {
        k.Reversed = 0;
        const Byte kind = k.KakoKind;
        bool reverse = false;
        if (kind == kKakoSumigi || kind == kKakoTanigi || kind == kKakoNoboriBari || kind == kKakoTaru ||
            kind == kKakoHafuShita) {
            // The start becomes the lower end. kKakoHafuShita is turned by height as well,
            // although Run then treats it as a level member and gives it the full set of stages.
            reverse = LessEps(topEnd, topStart, 1e-4);
        } else {
            // A member drawn from right to left has the angle 1800 and is turned to run at 0; one
            // at 2700 is turned to 900. One at 900 stays as drawn.
            const int32_t a = RadToDeg10(Pt_Angle(p1.X, p1.Y, p2.X, p2.Y));
            reverse = a >= 1350 && a <= 3150;
        }
        if (reverse) {
            k.Reversed = 255;
            std::swap(p1, p2);
            k.SwapEnds();
            // The member's top is read at its start: a varying top has to
            // turn with the ends.
            std::swap(topStart, topEnd);
        }
        // Read after the exchange, so that each flag belongs to the end that now bears the name.
        k.StartHasHardware = b.TestEndHardware(k.StartJoint, k.StartPt) ? 1 : 0;
        k.EndHasHardware = b.TestEndHardware(k.EndJoint, k.EndPt) ? 1 : 0;
        // Measured again from the final ends, as the angle found above may belong to the direction
        // before the turn.
        dirAngle = RadToDeg10(Pt_Angle(p1.X, p1.Y, p2.X, p2.Y));
        if (AlongYAxis()) k.AlongY = 1;
    }

    // Roof cuts of upper-storey members, hip and valley seats and the seats
    // under a roof plane.
    void RoofStages() {
        if (!b.HasMode(0)) return;
        TMemberFrame f;
        // The frame is a snapshot of the working values, so WorkingValues must have run; the roof
        // stages get the top and outline of the normalised member.
        f.P1 = p1, f.P2 = p2, f.Width = width, f.Depth = depth, f.MemberTop = memberTop, f.DirAngle = dirAngle;
        f.Outline = outline;
        f.Side = {{{side[0].A, side[0].B}, {side[1].A, side[1].B}}};
        BuildUpperRoofCuts(b, f, floor);
        // With no environment settings this counts as set, and the hip and valley crossings are
        // then not built. Classes 10 to 12 go without them in either case.
        const bool notch = b.Set.EnvIni ? b.Set.EnvIni->HipValleyUnderNotch != 0 : true;
        if (!notch && (k.MemberClass < 10 || k.MemberClass > 12) && m.Rosu.Count() > 0)
            BuildHipValleyCrossings(b, f);
        if (gRoofClearance.RoofSpec == 2) BuildRoofPlaneSeats(b, f);
    }

    void WorkingValues() {
        // One top for the whole member, read at its start. With a level of 300000, a start height
        // of -2000 and a depth of 24000, the top is 298000 and the bottom 274000.
        memberTop = m.LevelHeight(floor) + topStart;
        memberBottom = memberTop - depth;
        MemberOutline(p1, p2, width, std::span<TPoint2D>(outline), 0, 0);
        side[0] = {outline[0], outline[1]};
        // Taken from corner 3 to corner 2, against the order of the ring, so that it runs the same
        // way as side 0.
        side[1] = {outline[3], outline[2]};
    }

    // The order matters. Several stages share entries of the joint table, and the first to reach a
    // place fixes its position and grid name.
    void PartnerStages() {
        b.AddStripPlateHoles();
        b.AddEndPartnerHoles();
        b.ComputeEndHardwareMarks();
        if (anchorNc == 0 && id >= 1 && id <= 1000000) b.AddAnchorBoltHoles(id, p1);
        if (k.KakoKind == kKakoBeam || k.KakoKind == kKakoSill) b.AddHoldDownHoles(id, p1, p2);
        // Must come before the posts: PostFace shortens a post's tenon by the side joints it finds
        // at the same place, and sets limits on the sides already in use.
        SidePartners();
        VerticalMembers();
        if (b.Set.NcKind == kNcHeian) b.NormalizeMidJoints();
        Bolts();
        Studs();
        Braces();
    }

    // ------------------------------------------------------------ side partners

    // The plan box of the outline grown by R on every side.
    void OutlineBox(double R, TPoint2D& Lo, TPoint2D& Hi) const {
        // An infinite R gives an infinite box, which is how PostReach asks for every post on the
        // plan.
        Lo = Hi = outline[0];
        for (const TPoint2D& p : outline) {
            // Braced lists copy the packed fields rather than bind them.
            Lo = {std::min({Lo.X, p.X}), std::min({Lo.Y, p.Y})};
            Hi = {std::max({Hi.X, p.X}), std::max({Hi.Y, p.Y})};
        }
        Lo = {Lo.X - R, Lo.Y - R};
        Hi = {Hi.X + R, Hi.Y + R};
    }

    // Sills, sleepers, beams and joists at the member's height, and the
    // ridges, purlins and rising beams, each in table order; when Near is
    // given, only those the plan index finds in its box.
    void CollectSidePartners(const std::pair<TPoint2D, TPoint2D>* Near) {
        partners.clear();
        partnerAt.clear();
        // Real overlap in height is asked for: a member whose top just touches this one's bottom
        // does not count. Beams are tested below with touching allowed, because a beam lying
        // directly on or under the member is what the search for the passing members looks for.
        auto strict = [&](double Top, double Bottom) {
            return GreaterEps(memberTop, Bottom, 1e-4) && LessEps(memberBottom, Top, 1e-4);
        };
        // The address of the record at I, as IdOf makes it, without looking the table up again.
        auto add = [&](TPlanTable Table, int Base, int32_t I, Integer Id) {
            partners.push_back(OfsBaseValue(Base) + Id);
            partnerAt.push_back({Table, I});
        };
        std::vector<int32_t> near;
        auto each = [&](TPlanTable Table, int32_t Count, auto&& Visit) {
            if (!Near) {
                for (int32_t i = 1; i <= Count; ++i) Visit(i);
                return;
            }
            // Filled afresh for each table. The positions are table positions counted from 1, the
            // same ones the full loop above would visit.
            m.PlanIndex().NearById(Table, Near->first, Near->second, near);
            for (int32_t i : near) Visit(i);
        };
        each(TPlanTable::Sills, m.Sills.Count(), [&](int32_t i) {
            const TSillRec s = m.Sills[i];
            const double top = m.LevelHeight(1) + s.Z;
            if (strict(top, top - s.Depth)) add(TPlanTable::Sills, kBaseSill, i, s.ID);
        });
        each(TPlanTable::Sleepers, m.Sleepers.Count(), [&](int32_t i) {
            const TSillRec s = m.Sleepers[i];
            const double top = m.LevelHeight(1) + s.Z;
            if (strict(top, top - s.Depth)) add(TPlanTable::Sleepers, kBaseSleeper, i, s.ID);
        });
        each(TPlanTable::Beams, m.Beams.Count(), [&](int32_t i) {
            const TBeamRec s = m.Beams[i];
            if (s.Floor > 6) return;
            const double top = m.LevelHeight(s.Floor) + s.Z;
            if (GreaterEqEps(memberTop, top - s.Depth, 1e-4) && LessEqEps(memberBottom, top, 1e-4))
                add(TPlanTable::Beams, kBaseBeam, i, s.ID);
        });
        // No height test here, as these members may slope and have no single level. SidePartner
        // compares the heights at the end that meets the face.
        each(TPlanTable::Rosu, m.Rosu.Count(), [&](int32_t i) {
            const TRosuRec s = m.Rosu[i];
            if (s.Kind == kKindMunagi || s.Kind == kKindMoya || s.Kind == kKindNoboriBari)
                add(TPlanTable::Rosu, kBaseRosu, i, s.ID);
        });
        each(TPlanTable::Joists, m.Joists.Count(), [&](int32_t i) {
            const TJoistRec s = m.Joists[i];
            if (s.Floor > 6) return;
            const double top = m.LevelHeight(s.Floor) + s.Z;
            if (strict(top, top - s.Depth)) add(TPlanTable::Joists, kBaseJoist, i, s.ID);
        });
        // By address rather than record place.
        const std::vector<size_t> order = PartnerAddressOrder(partners);
        std::vector<Integer> byId;
        std::vector<std::pair<TPlanTable, int32_t>> byIdAt;
        // Both lists are rearranged by the same order, since SidePartners finds the record of
        // partners[n] at partnerAt[n].
        for (size_t n : order) {
            byId.push_back(partners[n]);
            byIdAt.push_back(partnerAt[n]);
        }
        partners.swap(byId);
        partnerAt.swap(byIdAt);
    }

    // A partner acts on a side only where its line crosses the side (within
    // 0.01) and then either meets it with an end within 1 mm, or reaches the
    // member through a joint-end record that names it. Those that do are the
    // ones the plan index finds near the side and the ones named so; the
    // others are passed over, in the same order.
    //
    // The partners also serve the search for the members passing over and
    // under a meeting place, which lies on the member's line: only those
    // whose outline holds it count, and their outlines keep within half
    // their width of their lines. So unless a joint-end record names the
    // member (then every one is taken, as such a partner may lie anywhere),
    // the partners are those the index finds near the outline.
    void SidePartners() {
        std::unordered_set<Integer> named;
        for (int32_t i = 1; i <= m.ShikuEnds.Count(); ++i) {
            // Partner slots 2 to 5 are the ones that can name this member. The set holds the owner
            // of the record, which is the member whose bolts may reach this one from a distance.
            const TShikuEndRec& r = m.ShikuEnds[i];
            for (size_t slot = 2; slot <= 5; ++slot)
                if (r.Partner.get(slot) == k.MemberId) named.insert(Integer{r.Member});
        }
        std::pair<TPoint2D, TPoint2D> box;
        OutlineBox(1000, box.first, box.second);
        // A named partner may lie outside the box, so a single name is enough to make the search
        // take in all tables without the index.
        CollectSidePartners(named.empty() ? &box : nullptr);
        constexpr std::array<TPlanTable, 5> tables = {TPlanTable::Sills, TPlanTable::Sleepers, TPlanTable::Beams,
                                                      TPlanTable::Rosu, TPlanTable::Joists};
        std::array<std::vector<int32_t>, kPlanTableCount> nearSide;
        for (Byte s = 0; s < 2 && !partners.empty(); ++s) {
            const TPoint2D a = side[s].A, b2 = side[s].B;
            constexpr double reach = 1000;
            const TPoint2D lo{std::min({a.X, b2.X}) - reach, std::min({a.Y, b2.Y}) - reach};
            const TPoint2D hi{std::max({a.X, b2.X}) + reach, std::max({a.Y, b2.Y}) + reach};
            for (TPlanTable t : tables) m.PlanIndex().NearById(t, lo, hi, nearSide[static_cast<size_t>(t)]);
            for (size_t n = 0; n < partners.size(); ++n) {
                const auto [t, i] = partnerAt[n];
                const std::vector<int32_t>& near = nearSide[static_cast<size_t>(t)];
                // The binary search needs the index to give its positions in ascending order. A
                // partner far from this side is still taken when it is named, as it may have bolts
                // to add without touching the face.
                if (!std::binary_search(near.begin(), near.end(), i) && !named.contains(partners[n])) continue;
                SidePartner(s, partners[n]);
            }
        }
        partners.clear();
        partnerAt.clear();
    }

    // Handles one partner against one side. If its end meets the face, a joint entry is made or
    // shared and filled in; otherwise the work passes to NoJointAtFace. It is called separately
    // for each side, so a member crossing both is tested twice.
    void SidePartner(Byte s, Integer c) {
        const size_t fs = s;
        TSegment2D line{};
        GetMemberLine(m, c, line);
        const TPoint2D a = line.P1, bb = line.P2;
        TPoint2D x{};
        const int32_t r = Seg_Cross(side[s].A, side[s].B, a, bb, x);
        if (r != 1 && r != 3) return;
        const double tA = Pt_Dist(a.X, a.Y, x.X, x.Y), tB = Pt_Dist(bb.X, bb.Y, x.X, x.Y);
        // The partner's end nearer to the face is the one that joins. When both are equally far,
        // end 1 is taken.
        const Byte nearEnd = LessEps(tA, tB, 1e-4) ? 0 : 1;
        Double top = 0, bottom = 0;
        GetMemberHeights(m, c, nearEnd, top, bottom);
        const TPoint2D q = nearEnd == 0 ? a : bb;
        // An end 40 units from the face joins, one 150 units away does not. The heights must
        // overlap as well: a partner passing wholly above or below has no joint on this face.
        const bool meets = LessEps(Pt_Dist(q.X, q.Y, x.X, x.Y), 100, 1e-4) && GreaterEps(memberTop, bottom, 1e-4) &&
                           LessEps(memberBottom, top, 1e-4);
        if (!meets) {
            NoJointAtFace(s, c);
            return;
        }
        // The crossing lies on the side face, so it is carried over to the centre line, where
        // positions along the member are measured.
        const TPoint2D f = Pt_ProjectOnLine(p1, p2, x);
        const double pos = Pt_Dist(p1.X, p1.Y, f.X, f.Y);
        const int n = b.FindOrAddMidJoint(pos, s, f);
        if (n == 0) return;
        TMidJointRec& mj = k.MidJoints[n];
        // The members passing over and under the place.
        for (Integer other : partners) {
            if (other == c || other == id) continue;
            // An id of -1 means none found yet. The search ends once both are known.
            if (mj.BelowId.get(fs) != -1 && mj.AboveId.get(fs) != -1) break;
            TBuzaiInfoRec info;
            GetMemberInfo(b.Building, other, info);
            std::array<TPoint2D, 5> ring{};
            MemberOutline(info.P1, info.P2, info.W, std::span<TPoint2D>(ring), 0, 0);
            if (Poly_PointInside(f, ring.data(), 4) == 0) continue;
            // Heights are taken at the meeting place itself, because the other member may slope:
            // its top and bottom there lie between the values at its two ends.
            const double vTop = InterpolateAlongSegment(info.P1.X, info.P1.Y, info.ZTopS, info.P2.X, info.P2.Y,
                                                        info.ZTopE, f.X, f.Y);
            const double vBot = InterpolateAlongSegment(info.P1.X, info.P1.Y, info.ZBotS, info.P2.X, info.P2.Y,
                                                        info.ZBotE, f.X, f.Y);
            if (!Range_Relation(8, vTop, vTop - vBot, memberTop, depth, 1e-4)) continue;
            // A member whose top meets this one's bottom lies below, one whose bottom meets this
            // one's top lies above.
            if (EqualEps(vTop, memberBottom, 1e-4)) mj.BelowId.set(fs, other);
            else if (EqualEps(vBot, memberTop, 1e-4)) mj.AboveId.set(fs, other);
        }
        // Marks the face as taken. FindOrAddMidJoint does not do so itself, and without the mark a
        // later joint on this face would overwrite this one.
        mj.FaceUsed.set(fs, 255);
        // The partner's section, end joint, end code, cut angle and kind.
        TMemberView info;
        GetMemberInfo(b.Building, c, info);
        const Double pw = info.W, pd = info.H;
        mj.PartnerWidth.set(fs, pw);
        mj.PartnerDepth.set(fs, pd);
        // Partner's top against this member's top: a partner set 30 mm lower gives -3000.
        const double level = top - memberTop;
        mj.PartnerLevel.set(fs, level);
        TKanaRec joint{};
        CopyKanaRec(m, nearEnd == 0 ? info.JointNoS : info.JointNoE, joint);
        // For this output a joist of type 0 or 2 gets the default joint instead of its own. If the
        // record cannot be found, type 255 keeps the joint as it was read.
        if (b.Set.NcKind == kNcTostemTS && info.Kind == kKindJoist) {
            // The joist type is the record's own: the view keeps only the kind it gives.
            const Integer at = ResolveMemberId(b.Building, c);
            const Byte type = at > 0 ? m.Joists[at - OfsBaseValue(kBaseJoist)].JoistType : 255;
            if (type == 0 || type == 2) MakeDefaultEndJoint(b.Set, joint);
        }
        mj.FaceJoint.set(fs, joint);
        mj.PartnerEnd.set(fs, static_cast<ShortInt>(nearEnd == 0 ? info.EndCodeS : info.EndCodeE));
        const double angle = nearEnd == 0 ? info.CutAngleA : info.CutAngleB;
        mj.PartnerAngle.set(fs, angle);
        // A partner meeting the face at a slant takes up more of its length. A width of 10500 with
        // a cut angle of 60 degrees becomes 10500 / 0.5 = 21000. Nearly square cuts keep their
        // width unrounded.
        if (std::fabs(angle) > 0.00001) mj.PartnerWidth.set(fs, std::nearbyint(pw / CosSnap(angle)));
        b.AddPartnerEndHoles(c, 0, nearEnd, s, level, pos, 0);
        if (joint.Code == 1) {
            const bool in = b.AddMetalHardwareHoles(0, s, joint, pos, mj.PartnerDepth.get(fs), level,
                                                    static_cast<Byte>(mj.PartnerEnd.get(fs)), k.Height);
            // The hole routine decides whether the face stays in use. When it returns false the
            // face is free again, both for a later joint at this place and for the checks made in
            // PostFace.
            k.MidJoints[n].FaceUsed.set(fs, in ? 255 : 0);
        }
        if (info.Kind == kKindNoboriBari) b.AddBoltHoleOfType(1, c, nearEnd, level, pos, 0);
        b.AddJointPinHoles(1, joint, s, k.Height, level, pos, 0);
    }

    // A partner whose bolts reach this member although its end does not
    // meet the face.
    void NoJointAtFace(Byte s, Integer c) {
        TSegment2D line{};
        GetMemberLine(m, c, line);
        for (int32_t i = 1; i <= m.ShikuEnds.Count(); ++i) {
            const TShikuEndRec r = m.ShikuEnds[i];
            if (r.Member != c) continue;
            bool names = false;
            for (size_t slot = 2; slot <= 5; ++slot) names = names || r.Partner.get(slot) == k.MemberId;
            if (!names) continue;
            TPoint2D x{};
            if (Seg_Cross(k.StartPt, k.EndPt, line.P1, line.P2, x) != 0) continue;
            const TPoint2D mid = Pt_Mid(line.P1, line.P2);
            const int8_t sd = Pt_Side(k.StartPt.X, k.StartPt.Y, k.EndPt.X, k.EndPt.Y, mid.X, mid.Y);
            // SidePartner can bring the same partner here once for each side. The side on which
            // the partner's middle lies is the only one that adds the holes.
            if (sd != (s == 0 ? -1 : 1)) continue;
            double pos = Pt_Dist(k.StartPt.X, k.StartPt.Y, x.X, x.Y);
            const int32_t a = RadToDeg10(Pt_Angle(k.StartPt.X, k.StartPt.Y, x.X, x.Y));
            // A crossing behind the start gets a negative position. If the member runs at 0 and
            // the crossing lies 5000 behind its start, the angle to it is 1800 and the position
            // becomes -5000. One degree of difference is allowed.
            if (!EqualEps(a, dirAngle, 10)) pos = -pos;
            const Byte nearEnd = LessEps(Pt_Dist(x.X, x.Y, line.P1.X, line.P1.Y),
                                         Pt_Dist(x.X, x.Y, line.P2.X, line.P2.Y), 1e-4)
                                     ? 0
                                     : 1;
            Double top = 0, bottom = 0;
            GetMemberHeights(m, c, nearEnd, top, bottom);
            b.AddPartnerEndHoles(c, 0, nearEnd, s, top - memberTop, pos, 0);
        }
    }

    // ------------------------------------------------------------ posts

    // The post's position class against the member (0 none, 1 inside its
    // outline, 2/3 beyond the start on the start partner, 4/5 at the end).
    int PlacementClass(Integer v, const TPoint2D& C, const TPoint2D& Cb, const TPoint2D& Ct, const TKanaRec& Jb,
                       const TKanaRec& Jt) const {
        // The test uses the post's own point without any joint offset; the offset points cb and ct
        // matter only for the classes at the ends.
        if (Poly_PointInside(C, outline.data(), 4) != 0) return 1;
        auto atEnd = [&](const TKanaRec& EndJoint, const TPoint2D& EndPt, int Dovetail, int Mortise) {
            const Byte code = EndJoint.Code;
            // Code 4 pairs the end with the post's foot joint, code 3 with its head joint. Other
            // end codes leave no way for a post on the partner to reach this member.
            if (code != 3 && code != 4) return 0;
            TSegment2D line{};
            GetMemberLine(m, EndJoint.Partner, line);
            double perp = 0, dist = 0, rest = 0;
            if (!Along(line.P1, line.P2, EndPt, perp, dist, rest) || !LessEps(std::fabs(perp), 100, 1e-4)) return 0;
            const TPoint2D& point = code == 4 ? Cb : Ct;
            const TKanaRec& joint = code == 4 ? Jb : Jt;
            Double pw = 0, pd = 0;
            GetMemberSection(m, EndJoint.Partner, pw, pd);
            double cp = 0, cd = 0, cr = 0;
            if (!Along(line.P1, line.P2, point, cp, cd, cr)) return 0;
            // The tenon must lie within the partner's width, strictly between the partner's ends,
            // and at the same place along it as this member's end. A post merely standing nearby
            // on the partner fails the last test.
            if (!LessEps(std::fabs(cp), pw / 2, 1e-4) || !(cd > 0 && cr < 0) || !EqualEps(cd, dist, 1e-4)) return 0;
            if (!b.PartnerTenonReaches(EndJoint.Partner, v, joint, EndJoint)) return 0;
            return code == 4 ? Dovetail : Mortise;
        };
        // The start is asked first, so a post that would fit both ends is treated as belonging to
        // the start.
        if (int c = atEnd(k.StartJoint, k.StartPt, 2, 3)) return c;
        if (int c = atEnd(k.EndJoint, k.EndPt, 4, 5)) return c;
        return 0;
    }

    // Tells which of the two sides value 2 of the joint points to. Its sense is reversed for a
    // member along the Y axis: 0 then gives true, where 1 does so otherwise.
    bool Side01(const TKanaRec& J) const {
        return AlongYAxis() ? J.Values.get(2) == 0 : J.Values.get(2) == 1;
    }

    // A post acts on the member only when its point lies in the outline
    // (the point test answers "outside" beyond 1,000 units of the outline's
    // box), or when its tenon, the point moved by a joint's offset, lies
    // within half the end partner's width and 1 mm of an end that partner
    // takes with code 3 or 4. The posts the index finds that far around are
    // all that can, and they are visited in table order.
    double PostReach() const {
        double reach = 1000;
        for (const auto& [joint, end] : {std::pair{k.StartJoint, k.StartPt}, std::pair{k.EndJoint, k.EndPt}}) {
            if (joint.Code != 3 && joint.Code != 4) continue;
            Double pw = 0, pd = 0;
            GetMemberSection(m, joint.Partner, pw, pd);
            const TPoint2D e = end;
            const double far = std::max(std::fabs(e.X - p1.X), std::fabs(e.Y - p1.Y));  // p1 is in the outline's box
            // Measured from p1, which the box already holds, so growing the box by r also covers
            // the far end. For an end 364000 away and a partner 12000 wide, r is 364000 + 6000 +
            // 101 plus the largest joint offset.
            const double r = far + std::fabs(pw) / 2 + 101 + KanaOffsetBound(m);
            // Needed before the comparison below: std::max would quietly keep the old reach if r
            // were NaN, and posts could be missed.
            if (!std::isfinite(r)) return std::numeric_limits<double>::infinity();
            reach = std::max(reach, r);
        }
        return reach;
    }

    // Columns come before the short posts, each in table order. That order decides which of two
    // posts at one place takes the shared entry and which has to open a new one.
    void VerticalMembers() {
        partners.clear();
        TPoint2D lo, hi;
        OutlineBox(PostReach(), lo, hi);
        std::vector<int32_t> near;
        m.PlanIndex().NearById(TPlanTable::Columns, lo, hi, near);
        for (int32_t i : near) partners.push_back(IdOf(m, kBaseColumn, i));
        m.PlanIndex().NearById(TPlanTable::Tuka, lo, hi, near);
        for (int32_t i : near) partners.push_back(IdOf(m, kBaseTuka, i));
        for (Integer v : partners) Post(v);
    }

    // Finds where a post touches the member and hands on the foot, the head or neither. A foot
    // works the top, face 2, and a head works the underside, face 3.
    void Post(Integer v) {
        TSegment2D line{};
        GetMemberLine(m, v, line);
        const TPoint2D c = line.P1;
        Integer nb = -1, nt = -1;
        GetMemberEndJointNo(m, v, 0, nb);
        GetMemberEndJointNo(m, v, 1, nt);
        TKanaRec jb{}, jt{};
        CopyKanaRec(m, nb, jb);
        CopyKanaRec(m, nt, jt);
        if (b.Set.NcKind == kNcTostem) {
            auto count = [](const TKanaRec& j) { return (j.Real145 != 0) + (j.Real153 != 0); };
            // The end with more offsets that are not zero lends both of them to the other; on a
            // tie the head takes those of the foot. With (0, 0) at the foot and (1500, 0) at the
            // head, both end up at (1500, 0).
            if (count(jb) < count(jt)) {
                jb.Real145 = jt.Real145, jb.Real153 = jt.Real153;
            } else {
                jt.Real145 = jb.Real145, jt.Real153 = jb.Real153;
            }
        }
        const TPoint2D cb{c.X + jb.Real145, c.Y + jb.Real153};
        const TPoint2D ct{c.X + jt.Real145, c.Y + jt.Real153};
        const int cls = PlacementClass(v, c, cb, ct, jb, jt);
        if (cls == 0) return;
        // The post's head and foot levels and its section.
        TMemberView post;
        GetMemberInfo(b.Building, v, post);
        const double top = post.ZTopE, bottom = post.ZTopS;
        if (cls == 1 || cls == 2 || cls == 4) {
            // At an end, the foot's level is compared with one lying Real161 below the top: with a
            // top of 300000 and a Real161 of 3000 that is 297000. For a post inside the outline it
            // is the top itself.
            const double want = memberTop - (cls == 2 ? k.StartJoint.Real161 : cls == 4 ? k.EndJoint.Real161 : 0);
            if (Val_Differ10(bottom, want)) PostFace(v, post, 2, cls, cb, jb);
        }
        if (cls == 1 || cls == 3 || cls == 5) {
            const double want =
                memberBottom + (cls == 3 ? k.StartJoint.Real161 : cls == 5 ? k.EndJoint.Real161 : 0);
            if (Val_Differ10(top, want)) PostFace(v, post, 3, cls, ct, jt);
        }
    }

    // Enters one end of a post on face f. At is the post's point with the joint offset added, so
    // the entry stands where the tenon is and not where the post's axis is.
    void PostFace(Integer v, const TMemberView& PostView, Byte f, int cls, const TPoint2D& At, const TKanaRec& Joint) {
        const size_t fs = f;
        const TPoint2D foot = Pt_ProjectOnLine(p1, p2, At);
        double perp = 0, pos = 0, rest = 0;
        Along(p1, p2, At, perp, pos, rest);
        const int n = b.FindOrAddMidJoint(pos, f, foot);
        if (n == 0) return;
        TMidJointRec& mj = k.MidJoints[n];
        mj.FaceUsed.set(fs, 255);
        const Double pw = PostView.W, pd = PostView.H;
        mj.PartnerWidth.set(fs, pw);
        mj.PartnerDepth.set(fs, pd);
        mj.PartnerLevel.set(fs, 0);
        mj.PartnerOffset.set(fs, std::nearbyint(Pt_SignedLineDist(p1.X, p1.Y, p2.X, p2.Y, At.X, At.Y)));
        TKanaRec joint = Joint;
        // NearEnd has two places, for faces 2 and 3, hence the shift by 2. On a member 364000
        // long, a post 12000 wide at 355000 has only 9000 left to the end and is marked.
        mj.NearEnd.set(fs - 2, LessEps(k.Length - pos, std::max(pw, pd), 1e-4) ? 1 : 0);
        if (AlongYAxis()) {
            const double x = joint.Real145, y = joint.Real153;
            // Turns the plan offset by a quarter into the member's own directions, so (300, 100)
            // becomes (100, -300). The offset from the line was already taken from At above and is
            // not affected.
            joint.Real145 = y;
            joint.Real153 = -x;
        }
        if (joint.Code >= 20 && joint.Code <= 26) {
            if (cls == 1) {
                // The side joint code that can meet the tenon: 4 from above, 3 from below.
                const Byte shared = f == 2 ? 4 : 3;
                for (size_t s = 0; s < 2; ++s) {
                    const TKanaRec sideJoint = mj.FaceJoint.get(s);
                    if (sideJoint.Code != shared || !b.PartnerTenonReaches(sideJoint.Partner, v, joint, sideJoint))
                        continue;
                    // The part of the tenon taken up by the side joint is removed: 9000 less 3000
                    // leaves 6000. If nothing is left the code becomes 0 and the post has no tenon
                    // here. Only the first matching side counts.
                    joint.Real161 -= sideJoint.Real161;
                    if (!GreaterEps(joint.Real161, 0, 1e-4)) joint.Code = 0;
                    break;
                }
            } else if (cls == 2 || cls == 3) {
                // At an end, the tenon can be no longer than the Real161 of the end joint: 9000
                // against 3000 gives 3000.
                joint.Real161 = std::min<double>(Double{joint.Real161}, Double{k.StartJoint.Real161});
            } else {
                joint.Real161 = std::min<double>(Double{joint.Real161}, Double{k.EndJoint.Real161});
            }
        }
        mj.FaceJoint.set(fs, joint);
        if (joint.Code == 1)
            b.AddMetalBoltHoles(0, f == 2 ? 1 : 0, Side01(joint) ? 1 : 0, pos, k.Height, joint, mj.NearEnd.get(fs - 2));
        TMidJointRec& again = k.MidJoints[n];
        for (size_t s = 0; s < 2; ++s) {
            if (again.FaceUsed.get(s) == 0) continue;
            // Only a side partner standing past the worked face can get in the post's way. At the
            // top its level must be above 0; at the underside, a partner 30000 deep at level 0
            // reaches beyond a member 24000 high.
            const bool reaches = f == 2 ? GreaterEps(again.PartnerLevel.get(s), 0, 1e-4)
                                        : GreaterEps(again.PartnerDepth.get(s) - again.PartnerLevel.get(s),
                                                     k.Height, 1e-4);
            if (reaches) again.Limit.set(s, b.LimitByPartnerOutline(static_cast<Byte>(s), v, again.Limit.get(s)));
        }
    }

    // ------------------------------------------------------------ bolts

    void Bolts() {
        for (int32_t i = 1; i <= m.Bolts.Count(); ++i) {
            const TBoltRec r = m.Bolts[i];
            if (r.Host != id) continue;
            const TPoint2D pt{r.X, r.Y};
            TCrossingFitting fitting;
            // Bolts that CrossingFittingOf recognises become a joint on the top or underside. Of
            // the rest, only code 31 on side 2 or 3 makes a hole, which goes straight into the
            // hole list.
            if (CrossingFittingOf(r, fitting)) {
                HardwareBolt(r, fitting, pt);
            } else if (r.Code == 31 && (r.Side == 2 || r.Side == 3)) {
                THoleRec h{};
                h.HoleClass = 2;
                h.HoleKind = 0;
                h.Face = r.Side == 2 ? 1 : 0;
                h.X = Pt_Dist(p1.X, p1.Y, pt.X, pt.Y);
                const bool counterbored = r.Params.get(2) == 1.0;
                h.Counterbore = counterbored ? 2000 : 0;
                h.Radius = 600;
                h.Dir = static_cast<ShortInt>(counterbored ? 1 : -1);
                h.OwnerCode = -1;
                h.Z = r.Params.get(0);
                double run = h.Z;
                // The parameters are spacings that are added up, and one that is not positive is
                // skipped with its field left at 0. With 3000, 6000, 0 and 4000 the result is Z
                // 3000, Z2 9000, Aux1 0 and Aux2 13000.
                if (r.Params.get(1) > 0) h.Z2 = run += r.Params.get(1);
                if (r.Params.get(4) > 0) h.Aux1 = run += r.Params.get(4);
                if (r.Params.get(5) > 0) h.Aux2 = run += r.Params.get(5);
                // The first hole must lie strictly inside the height of the member, or the whole
                // record is dropped.
                if (h.Z > 0 && h.Z < k.Height) b.AddHoleRec(1, h);
            }
        }
    }

    void HardwareBolt(const TBoltRec& r, const TCrossingFitting& fit, const TPoint2D& pt) {
        const Byte f = r.Side == 0 ? 2 : 3;
        const size_t fs = f;
        double perp = 0, pos = 0, rest = 0;
        // A bolt whose foot falls before the start or past the end makes no entry. One exactly at
        // an end is kept.
        if (!Along(p1, p2, pt, perp, pos, rest) || pos < 0 || rest > 0) return;
        const TPoint2D foot = Pt_ProjectOnLine(p1, p2, pt);
        const int n = b.FindOrAddMidJoint(pos, f, foot);
        if (n == 0) return;
        TMidJointRec& mj = k.MidJoints[n];
        mj.FaceUsed.set(fs, 255);
        // No partner member stands behind this entry, so the section and level are 0. Only the
        // offset from the line is kept.
        mj.PartnerWidth.set(fs, 0);
        mj.PartnerDepth.set(fs, 0);
        mj.PartnerLevel.set(fs, 0);
        mj.PartnerOffset.set(fs, perp);
        TKanaRec j{};
        j.Code = 1;
        j.Values.set(0, fit.Code);
        j.Values.set(2, fit.Upright);
        j.Real161 = fit.Extra;
        const double d46 = r.Params.get(4);
        if ((r.Side == 1 && d46 == 0) || (r.Side == 0 && d46 == 1.0)) {
            j.Values.set(3, 1.0);
            j.Values.set(4, fit.Through + 2.0);
        } else {
            j.Values.set(3, 0);
            j.Values.set(4, fit.Through);
        }
        j.Partner = id;
        Byte through = 0;
        // For a fourth parameter of 0 or 1 this agrees with the test above. With other values on
        // side 1 it holds alone: value 3 becomes 1 and the bolt counts as through, while value 4
        // stays at the plain Through.
        if (r.Side == (d46 != 1.0 ? 1 : 0)) {
            j.Values.set(3, 1.0);
            through = 1;
        }
        mj.FaceJoint.set(fs, j);
        b.AddMetalBoltHoles(through, static_cast<Byte>(1 - r.Side), Side01(j) ? 1 : 0, pos, k.Height, j, 0);
    }

    // ------------------------------------------------------------ studs

    void Studs() {
        const TNCEnvIni* env = b.Set.EnvIni.get();
        // Without environment settings both depths are 0, and the tests below then let no stud
        // through.
        const double footDepth = env ? env->StudB : 0, headDepth = env ? env->StudA : 0;
        for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
            const THagaraRec r = m.Hagara[i];
            if (r.FrameKind != kFrameMabashira && r.FrameKind != kFrameKirizumaMabashira) continue;
            // The stud must be parallel to the member, in either direction: for a member at 900,
            // studs at 900 and 2700 pass, while one at 450 does not.
            if (!EqualEps(FloatModTol(r.Angle - dirAngle, 1800, 1e-7), 0, 1e-7)) continue;
            std::array<TPoint2D, 5> foot{};
            PointMemberOutline(r.P1, std::span<TPoint2D>(foot), r.Width, r.Depth, r.Angle);
            if (Poly_OverlapSingle(foot.data(), 5, outline.data(), 5) == 0) continue;
            const double bottom = m.LevelHeight(r.FloorLo) + r.Z1, top = m.LevelHeight(r.FloorHi) + r.Z2;
            double perp = 0, before = 0, rest = 0;
            // The coordinates are divided by 100 for this call, and the result is multiplied back
            // when pos is formed.
            if (!Pt_LineRelPos(p1.X / 100, p1.Y / 100, p2.X / 100, p2.Y / 100, r.P1.X / 100, r.P1.Y / 100, perp,
                               before, rest))
                continue;
            const double pos = -before * 100;
            if (Val_Differ10(bottom, memberTop) && (r.Flags & 0x1000u) != 0 && footDepth != 0) Stud(r, 2, pos, foot);
            if (Val_Differ10(top, memberBottom) && (r.Flags & 0x800u) != 0 && headDepth != 0) Stud(r, 3, pos, foot);
        }
    }

    void Stud(const THagaraRec& r, Byte f, double pos, const std::array<TPoint2D, 5>& foot) {
        const size_t fs = f;
        const int n = b.FindOrAddMidJoint(pos, f, r.P1);
        if (n == 0) return;
        TMidJointRec& mj = k.MidJoints[n];
        mj.FaceUsed.set(fs, 255);
        const double clear = b.Set.EnvIni ? b.Set.EnvIni->StudClear3 : 0;
        // The clearance is added on both sides: a stud 4500 wide with a clearance of 100 gives
        // 4700.
        mj.PartnerWidth.set(fs, r.Width + 2 * clear);
        mj.PartnerDepth.set(fs, Double{r.Depth});
        mj.PartnerLevel.set(fs, 0);
        mj.PartnerOffset.set(fs, 0);
        mj.MarkOnly.set(fs, b.Set.NcKind == kNcShinx || b.Set.NcKind == kNcShinxSumitsuke ? 1 : 0);
        TKanaRec j{};
        b.MakeWallEndJoint(f == 2 ? 0 : 1, r, std::span<const TPoint2D>(foot), j);
        TMidJointRec& again = k.MidJoints[n];
        again.FaceJoint.set(fs, j);
        const TPoint2D at{r.P1.X + j.Real145, r.P1.Y + j.Real153};
        // Replaces the 0 written above, since the offset is known only once MakeWallEndJoint has
        // filled in the joint.
        again.PartnerOffset.set(fs, std::nearbyint(Pt_SignedLineDist(p1.X, p1.Y, p2.X, p2.Y, at.X, at.Y)));
    }

    // ------------------------------------------------------------ braces

    void Braces() {
        const TNCEnvIni* env = b.Set.EnvIni.get();
        for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i) {
            const THiuchiRec r = m.Hiuchi[i];
            const double level = m.LevelHeight(r.Floor) - r.Drop;
            // The brace must lie strictly between the bottom and the top of the member. This also
            // makes the bolt depth z below positive.
            if (GreaterEqEps(memberBottom, level, 1e-4) || LessEqEps(memberTop, level, 1e-4)) continue;
            const TPoint2D bs = r.Line.P1, be = r.Line.P2;
            const TPoint2D mid = Pt_Mid(bs, be);
            int d = Pt_Side(p1.X, p1.Y, p2.X, p2.Y, mid.X, mid.Y);
            // A brace whose middle lies exactly on the line is counted to side 0. From here on d
            // is -1 or 1 and serves as index into the two-sided fields, with -d as the opposite
            // side.
            if (d == 0) d = -1;
            const TEdge& edge = side[d < 0 ? 0 : 1];
            TPoint2D x{};
            const int32_t cr = Seg_Cross(edge.A, edge.B, bs, be, x);
            if (cr < 0 || (cr & 1) == 0) continue;
            // The crossing must be on the brace itself or within 1 mm of it, so a brace that would
            // only meet the face if made longer is left out.
            if (!LessEqEps(DistancePointSegment(bs.X, bs.Y, be.X, be.Y, x.X, x.Y), 100, 1e-4)) continue;
            // The crossing's last bits depend on where the house stands: a
            // bolt exactly on the half of a tenth of a millimetre would be
            // written a tenth apart there and here. Kept to a millionth of
            // the plan's unit.
            double t = static_cast<double>(RoundToPow10(Pt_Dist(edge.A.X, edge.A.Y, x.X, x.Y), -6));
            const double diff = level - memberTop;
            TBeamHiuchi* item = nullptr;
            for (int j = 0; j < k.HiuchiList.Count(); ++j) {
                TBeamHiuchi* h = k.HiuchiList.GetItem(j);
                // Two braces share an item when they meet opposite each other within 1 mm and this
                // side is still free. Their levels must agree to within 1 mm too, except for the
                // Shinx Sumitsuke output, which pairs them whatever their levels.
                if (!LessEps(std::fabs(h->Pos - t), 100, 1e-4) || h->SideUsed[d] != 0) continue;
                if (LessEps(std::fabs(h->LevelDiff[-d] - diff), 100, 1e-4) || b.Set.NcKind == kNcShinxSumitsuke) {
                    item = h;
                    break;
                }
            }
            const bool created = item == nullptr;
            if (created) {
                item = new TBeamHiuchi();
                item->Pos = t;
                item->NotchDepth = env ? env->HiuchiNotchDepth : 0;
            }
            item->SideUsed[d] = 255;
            Integer type = 0, boltFlag = 0;
            // Without the master table, or when the code is not in it, type and bolt flag are 0.
            // The brace is still entered, but without a bolt.
            if (!gMastHiuchi || !gMastHiuchi->GetValueOfCode(THiuchiColumns::Kind, type, r.MasterCode)) type = 0;
            if (!gMastHiuchi || !gMastHiuchi->GetValueOfCode(THiuchiColumns::Bolt, boltFlag, r.MasterCode)) boltFlag = 0;
            item->BraceType[d] = type;
            item->BraceWidth[d] = r.Width;
            item->BraceDepth[d] = r.Depth2;
            item->LevelDiff[d] = diff;
            const bool atStart = LessEps(Pt_Dist(x.X, x.Y, bs.X, bs.Y), Pt_Dist(x.X, x.Y, be.X, be.Y), 1e-4);
            TKanaRec bj{};
            CopyKanaRec(m, atStart ? r.JointNo1 : r.JointNo2, bj);
            item->BraceJoint[d] = bj;
            const double g = Pt_Angle(mid.X, mid.Y, x.X, x.Y) - dirAngle * std::numbers::pi / 1800;
            const double fromY = std::atan2(std::cos(g), std::sin(g));
            // The angle is turned to count from the member's crosswise direction and rounded to
            // whole degrees. The remainder is needed because 359.6 rounds to 360, which must read
            // as 0.
            const int32_t a = RoundHalfUpInt(NormAngle(fromY) * 180 / std::numbers::pi) % 360;
            int p = -1;
            double cls = 150;
            // The direction is sorted into one of four slanted positions, each 30 degrees wide. An
            // angle of 45 gives 210 and one of 135 gives 330; whatever fits none of the three
            // tests keeps 150. The sign p tells which way the bolt is shifted along the member.
            if (a >= 30 && a <= 60) p = -1, cls = 210;
            else if (a >= 120 && a <= 150) p = 1, cls = 330;
            else if (a >= 210 && a <= 240) p = 1, cls = 30;
            item->BraceAngle[d] = cls * std::numbers::pi / 180;
            if (boltFlag == 1) {
                const int8_t endBolt = static_cast<int8_t>(atStart ? r.Counterbore1 : r.Counterbore2);
                // Read as a signed byte, so a stored 255 counts as -1 and gives no counterbore.
                item->BoltSide[d] = endBolt >= 0 ? 255 : 0;
                if (type == 0) {
                    // Half the length a brace at 45 degrees takes up on the face: a width of 9000
                    // gives 6364. With a bolt distance of 15000 the bolt then moves 8636 along the
                    // member, in the sense of p or against it for position 1. item->Pos keeps the
                    // unshifted place.
                    const double kk = RoundHalfUpInt(r.Width * std::sqrt(2.0) / 2);
                    const double dist = env ? env->HiuchiBoltDistance : 0;
                    const int position = env ? env->HiuchiBoltPosition : 0;
                    t = position == 1 ? t - (dist - kk) * p : t + (dist - kk) * p;
                }
                const double z = memberTop - level;
                if (created) {
                    THoleRec h{};
                    h.Spare = 1;
                    h.Face = d < 0 ? 0 : 1;
                    h.X = t;
                    h.Counterbore = item->BoltSide[d] == 255 && env ? env->HiuchiZahoriDepth : 0;
                    h.Radius = 600;
                    h.Z = z;
                    h.Dir = static_cast<ShortInt>(item->BoltSide[d] == 255 ? 1 : -1);
                    h.Mark = 5;
                    b.AddHoleRec(1, h);
                } else {
                    // The two braces share the hole drilled through the member.
                    const Byte other = d < 0 ? 1 : 0;
                    for (int j = 1; j <= k.HoleCount; ++j) {
                        THoleRec& h = k.Holes[j];
                        // Looks for the first brace's hole by place, height and opposite face, and
                        // clears its mark instead of adding a second hole.
                        if (EqualEps(h.X, t, 1e-4) && EqualEps(h.Z, z, 1e-4) && h.Face == other) h.Mark = 0;
                    }
                }
                item->BoltPos[d] = t;
                item->BoltDepth[d] = std::fabs(level - memberTop);
            }
            // Added only when new and completely filled in; a shared item is already in the list.
            if (created) k.HiuchiList.Add(item);
        }
    }

    // ------------------------------------------------------------ lap notches

    void LapNotches() {
        for (int32_t i = 1; i <= m.Bolts.Count(); ++i) {
            const TBoltRec r = m.Bolts[i];
            if (r.Host != id || r.Code != 32) continue;
            int32_t other = 0;
            // A lap is stored as two bolt records with the same number, one for each member. The
            // other record gives the crossing member, whose width becomes the width of the notch.
            // A record without a counterpart makes no notch.
            for (int32_t j = 1; j <= m.Bolts.Count() && other == 0; ++j)
                if (j != i && m.Bolts[j].BoltNo == r.BoltNo) other = j;
            if (other == 0) continue;
            TBeamSoku* item = k.SokuList.Add();
            ClearBeamSoku(*item);
            item->NotchType = r.Side;
            item->Pos = Pt_Dist(p1.X, p1.Y, r.X, r.Y);
            Double w = 0, dd = 0;
            GetMemberSection(m, m.Bolts[other].Host, w, dd);
            item->PartnerWidth = w;
            item->NotchDepth = r.Params.get(0);
        }
        // Puts the notches in order from the start of the member, as the records may come in any
        // order. Places that are equal within the tolerance are not exchanged.
        for (int i = 0; i + 1 < k.SokuList.Count(); ++i)
            for (int j = i + 1; j < k.SokuList.Count(); ++j)
                if (GreaterEps(k.SokuList.GetItem(i)->Pos, k.SokuList.GetItem(j)->Pos, 1e-4)) k.SokuList.Exchange(i, j);
    }

    // ------------------------------------------------------------ end names

    // The female end moves to the axis at or beyond it (Forward) or at or
    // before it: the nearest axis or its neighbour by place on the plan.
    void SnapFemaleEnd(TPoint2D& G, bool Forward) {
        TNearestGridAxes near;
        NearestGridAxes(m, G, near);
        const int dir = k.AlongY == 1 ? 1 : 0;
        const auto& axes = dir == 0 ? m.AxisPosX : m.AxisPosY;
        // Record numbers sorted by where the axes lie, so that the next or previous entry is the
        // neighbouring axis on the plan even if the records are stored in another order.
        const std::vector<int32_t> byPlace = AxisRecordsByPlace(m, dir);
        const Integer nearest = dir == 0 ? near.XIndex : near.YIndex;
        const auto found = std::find(byPlace.begin(), byPlace.end(), nearest);
        if (found == byPlace.end()) return;
        const size_t i = static_cast<size_t>(found - byPlace.begin());
        Double& c = dir == 0 ? G.X : G.Y;
        const Double here = axes[byPlace[i]].Coord;
        if (Forward) {
            // With axes at 0, 91000 and 182000, an end at 95000 has 91000 nearest and moves on to
            // 182000, while one at 88000 moves to 91000. If the nearest axis is the last one, the
            // end stays where it is.
            if (i + 1 < byPlace.size()) c = LessEps(here, c, 1e-4) ? axes[byPlace[i + 1]].Coord : here;
        } else {
            // The same axes taken backwards: 88000 goes to 0 and 95000 to 91000. At the first axis
            // there is no neighbour before it, so that axis itself is used.
            c = i > 0 && LessEps(c, here, 1e-4) ? axes[byPlace[i - 1]].Coord : here;
        }
    }

    // The point named at one end: a mid joint or the partner that the joint
    // decision names, when near enough to the end.
    void DecidedEnd(bool End, TPoint2D& G) {
        const TPoint2D p = End ? p2 : p1;
        IModelJointRules& rules = ModelJointRules();
        TShikuWorkRec w;
        rules.ClearShikuWorkRec(w);
        TStringList candidates;
        rules.DecideBeamEndJoints(b.Building, GetMemberKind(b.Building, id), id, floor, dirAngle, width, depth,
                                  End ? topEnd : topStart, p, w, candidates, 0);
        const Integer partner = w.MemberID > 0 ? w.MemberID : w.PartnerID;
        const double reach = b.Set.EnvIni ? b.Set.EnvIni->EndNumberingDistance : 6000;
        const double dir = dirAngle * std::numbers::pi / 1800;
        if (partner <= 0) {
            for (int i = 1; i <= k.MidJointCount; ++i) {
                const double pos = k.MidJoints[i].Pos;
                // The loop runs through the whole table, so the last entry within reach decides,
                // not the nearest. At the far end the distance is measured back from p2: a joint
                // at 361000 on a length of 364000 lies 3000 before it.
                if (!End && LessEqEps(pos, reach, 1e-4)) G = Pt_Polar(p1, dir, pos);
                if (End && LessEqEps(std::fabs(k.Length - pos), reach, 1e-4))
                    G = Pt_Polar(p2, dir + std::numbers::pi, std::fabs(k.Length - pos));
            }
            return;
        }
        TPoint2D f{};
        const Byte kind = GetMemberKind(b.Building, partner);
        TSegment2D line{};
        GetMemberLine(m, partner, line);
        // A post is a point in plan and has no line to cross, so its foot on the member's line is
        // used. Other partners give the crossing of the two lines.
        if (kind == kKindColumn || kind == kKindTuka) {
            f = Pt_ProjectOnLine(p1, p2, line.P1);
        } else if (Seg_Cross(line.P1, line.P2, p1, p2, f) < 0) {
            return;
        }
        if (LessEqEps(Pt_Dist(p.X, p.Y, f.X, f.Y), reach, 1e-4)) G = f;
    }

    static bool FemaleSplice(Byte Code) { return Code == 6 || Code == 8 || Code == 30; }

    void EndGridNames() {
        // For the Shinx Sumitsuke output a female splice is named by the axis outward from the
        // member, so the start looks backwards and the end forwards. All other ends take the
        // decided point.
        TPoint2D gs = p1, ge = p2;
        if (b.Set.NcKind == kNcShinxSumitsuke && FemaleSplice(k.StartJoint.Code)) SnapFemaleEnd(gs, false);
        else DecidedEnd(false, gs);
        if (b.Set.NcKind == kNcShinxSumitsuke && FemaleSplice(k.EndJoint.Code)) SnapFemaleEnd(ge, true);
        else DecidedEnd(true, ge);
        MakeGridName(m, gs, k.StartGridName);
        MakeGridName(m, ge, k.EndGridName);
    }
};

}  // namespace

// Gives the number, counted from 1, of the entry for a joint on one face, or 0 when the table is
// full; callers must then leave the joint out. An entry within 1 mm is shared if that face is
// free: with face 0 taken at 91000, a call for face 1 at 91060 gets the same entry, but one for
// face 0 gets a new one.
int TKakoBuild::FindOrAddMidJoint(Double Pos, Byte Face, const TPoint2D& Point) {
    int n = Kako.MidJointCount + 1;
    for (int i = 1; i <= Kako.MidJointCount; ++i) {
        const TMidJointRec& r = Kako.MidJoints[i];
        if (LessEps(std::fabs(r.Pos - Pos), 100, 1e-4) && r.FaceUsed.get(Face) == 0) {
            n = i;
            break;
        }
    }
    // The table takes 99 entries. Sharing an existing one still works when it is full; only a new
    // one is refused, and the result is noted.
    if (n > 99) {
        AddResult(MidJointTableFull);
        return 0;
    }
    // Only a new entry gets a position and a grid name. A shared one keeps those of the first
    // joint found there, even if this one is slightly off.
    if (n > Kako.MidJointCount) {
        ++Kako.MidJointCount;
        TMidJointRec& r = Kako.MidJoints[n];
        MakeGridName(Building, Point, r.GridName);
        r.Pos = Pos;
    }
    return n;
}

void TKakoBuild::BuildMemberJoints(Byte Floor, Integer MemberId, Integer AnchorNcOutput, const TPoint2D& StartPoint,
                                   const TPoint2D& EndPoint, Double MemberWidth, Double Depth, Double TopStart,
                                   Double TopEnd) {
    // The worker lives only for this call and leaves its results in the record. Its ends and
    // heights are copies, so a reversal shows in the record but not in the arguments.
    TMemberJointBuild(*this, Floor, MemberId, AnchorNcOutput, StartPoint, EndPoint, MemberWidth, Depth, TopStart,
                      TopEnd)
        .Run();
}
