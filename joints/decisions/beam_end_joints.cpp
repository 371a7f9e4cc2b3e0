/*
 * Chooses the timber joint for one end of a horizontal member and writes the outcome into the
 * caller's work record. DecideBeamEndJoints sets up a TBeamEndDecision, which gathers the members
 * near the end, looks for a post there, then for a member in line, and turns to members at right
 * angles when no splice was found. The steps share the work record: later ones add candidates and
 * may overwrite the partner and joint code of earlier ones, so their order matters. The closing
 * step sizes the joints from the dimensions gathered before it, drops those without a size and
 * lists hardware. Lengths are in hundredths of a millimetre and member angles in tenths of a
 * degree.
 */
#include "joints/decisions/beam_end_joints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "joints/decisions/joint_environment.h"
#include "joints/decisions/post_plan_section.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/tables/member_plan_index.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "platform/ini_file.h"

namespace {

// Slack for comparing lengths that should be equal; in these units it is a millionth of a
// millimetre, so it absorbs rounding but no real gap.
constexpr double kEps = 1e-4;
// Internal units per millimetre: 90 * kMm is 9000. Used bare in a comparison, it is a tolerance of
// 1 mm.
constexpr double kMm = 100.0;

// Indexes of the maker's joint flags (section [在来]).
enum TMakerFlag {
    // The values index maker->Joints directly, so they cannot be renumbered freely. fDousashi and
    // fYokosashi each open a run of five flags (5 to 9 and 10 to 14) that ColumnEnd reaches by
    // adding 0 to 4.
    fAri = 0, fChausu = 1, fKabuto = 2, fKama = 3, fAriTsugi = 4, fDousashi = 5, fYokosashi = 10, fOire = 15,
    fAikaki = 17, fGyakuAri = 19, fGyakuAriTsugi = 20, fGyakuKama = 21, fOikake = 22, fOtoshiAri = 24,
    fKeshouAri = 25, fKetasashiMochi = 27, fTeKakou = 28, fNedaBori = 29, fOobikiBori = 30, fHiuchiBori = 31,
    fDai2Ari = 32, fDoushinOtoshi = 33, fEriwa1 = 34, fEriwa2 = 35, fEriwa3 = 36, fEriwa4 = 37, fDaimochi = 38,
    fTanHozo1 = 39, fTanHozo2 = 40, fYatoi = 41
};

// A member near the end, kept with its category because ReadJointRule is keyed by category and not
// by kind.
struct TPartner {
    TBuzaiInfoRec Info{};
    Integer Category = -1;
};

// Keeps the codes in the order they were offered and ignores repeats, so several steps may offer
// the same code, as happens with 19, 47 and 64. Once 65 codes are held, a further one is dropped
// silently.
void AddCandidate(TShikuWorkRec& W, Byte Code) {
    if (W.HasCandidate(Code) || W.CandidateCount >= 65) return;
    W.CandidateCodes[W.CandidateCount++] = Code;
}

// Closes the gap so the order of the rest survives, and zeroes the freed slot. Stopping at the
// first match is enough because AddCandidate lets no duplicate in.
void RemoveCandidate(TShikuWorkRec& W, Byte Code) {
    for (int i = 0; i < W.CandidateCount; ++i) {
        if (W.CandidateCodes[static_cast<size_t>(i)] != Code) continue;
        for (int k = i; k + 1 < W.CandidateCount; ++k)
            W.CandidateCodes[static_cast<size_t>(k)] = W.CandidateCodes[static_cast<size_t>(k) + 1];
        W.CandidateCodes[static_cast<size_t>(--W.CandidateCount)] = 0;
        return;
    }
}

// With angles in tenths of a degree, a step of 1800 tests for parallel members whichever way they
// run; a step of 900 that fails 1800 means a right angle.
bool IsMultiple(double Delta, double Step) { return EqualEps(FloatModTol(Delta, Step, 1e-7), 0, 1e-7); }

// Signed distance of P from the directed line A->B, left positive; false
// for a degenerate line.
bool SignedDistance(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, double& D) {
    // Cross product divided by the line's length. For A (0,0), B (10,0) and P (3,2) it gives (10 *
    // 2 - 0 * 3) / 10 = 2, to the left. On false D is left untouched, so callers may use it only
    // after true.
    const double dx = B.X - A.X, dy = B.Y - A.Y, l = std::hypot(dx, dy);
    if (l < 1e-9) return false;
    D = (dx * (P.Y - A.Y) - dy * (P.X - A.X)) / l;
    return true;
}

// The foot is measured from the level of the lower floor and the head from that of the upper
// floor, so the two offsets are not relative to the same height.
double ColumnFoot(const BuildingModel& m, const TColmRec& C) { return m.LevelHeight(C.FloorLo) + C.Z1; }
double ColumnHead(const BuildingModel& m, const TColmRec& C) { return m.LevelHeight(C.FloorHi) + C.Z2; }
double StrutFoot(const BuildingModel& m, const TTukaRec& T) { return m.LevelHeight(T.Floor1) + T.Z1; }
double StrutHead(const BuildingModel& m, const TTukaRec& T) { return m.LevelHeight(T.Floor2) + T.Z2; }

// Whether P lies so far from a footprint at Pos that the point test answers
// 0: its ring stays within half the sizes of Pos, and the test answers 0
// for a point more than 1,000 beyond the ring's box.
bool FarFromFootprint(const TPoint2D& P, const TPoint2D& Pos, double W, double D) {
    // The full sizes added together exceed the footprint's reach at any rotation, and 2000 exceeds
    // the point test's own margin of 1000. A 105 x 105 mm post gives 10500 + 10500 + 2000 = 23000,
    // or 230 mm.
    const double reach = std::fabs(W) + std::fabs(D) + 2000;
    return std::fabs(P.X - Pos.X) > reach || std::fabs(P.Y - Pos.Y) > reach;
}

std::array<TPoint2D, 5> Footprint(const TPoint2D& Pos, double W, double D, double Angle) {
    std::array<TPoint2D, 5> o{};
    PointMemberOutline(Pos, o, W, D, Angle);
    return o;
}

// A post's footprint with edge k looking to TPostFace k, the face rules read
// by number being the plan's; the post as turned, or else as it stood
// unturned when only that one has End on its outline.
std::array<TPoint2D, 5> PostFootprintAt(const TPoint2D& Pos, double W, double D, double Angle, const TPoint2D& End) {
    std::array<TPoint2D, 5> o{};
    PostPlanFootprint(Pos, W, D, Angle, o);
    // The point test answers 2 for a point on the outline. With no turn to undo, the unturned
    // square could add nothing, so it is not built.
    if (Poly_PointInside(End, o.data(), 4) == 2 || PostFootAngle(Angle) == 0) return o;
    std::array<TPoint2D, 5> square{};
    PostSquareFootprint(Pos, W, D, Angle, square);
    return Poly_PointInside(End, square.data(), 4) == 2 ? square : o;
}

// Corner order matters to the callers: 0 and 3 lie at the P1 end, 1 and 2 at the P2 end, and the
// long sides run 0-1 and 3-2.
std::array<TPoint2D, 5> SquareOutline(const TBuzaiInfoRec& M) {
    std::array<TPoint2D, 5> o{};
    MemberOutline(M.P1, M.P2, M.W, o, 0, 0);
    return o;
}

// Interpolates between the end heights, so a sloping member is compared at the point in question
// and not at one of its ends.
double TopAt(const TBuzaiInfoRec& M, const TPoint2D& P) {
    return InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZTopS, M.P2.X, M.P2.Y, M.ZTopE, P.X, P.Y);
}
double BottomAt(const TBuzaiInfoRec& M, const TPoint2D& P) {
    return InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZBotS, M.P2.X, M.P2.Y, M.ZBotE, P.X, P.Y);
}

// Whether the lying member with this address surely plays no part at P:
// every test below wants P within half the member's width and 1 mm of its
// centre line, and this one lies its whole width and 10 mm beyond that
// line's box. Read from the record, which costs far less than its info.
bool SurelyClearOf(const BuildingModel& m, Integer OfsId, const TPoint2D& P) {
    // The resolved value holds the table in its base and the record's position in the rest, which
    // then indexes the table directly. An address that does not resolve answers false, so it is
    // never skipped here.
    const Integer pos = ResolveMemberId(m, OfsId);
    if (pos < 1) return false;
    const int base = OfsBaseOf(pos);
    const Integer i = pos - base * kOfsBaseStep;
    TPoint2D a, b;
    double width;
    if (base == kBaseSill || base == kBaseSleeper) {
        const TSillRec& r = base == kBaseSill ? m.Sills[i] : m.Sleepers[i];
        a = r.Line.P1, b = r.Line.P2, width = r.Width;
    } else if (base == kBaseBeam) {
        const TBeamRec& r = m.Beams[i];
        a = r.Line.P1, b = r.Line.P2, width = r.Width;
    } else if (base == kBaseRosu) {
        const TRosuRec& r = m.Rosu[i];
        a = r.P1, b = r.P2, width = r.Width;
    } else {
        // Other kinds cannot be ruled out from their record here, so they are always read in full.
        return false;
    }
    // A member with a coordinate that is not finite is always read.
    if (!std::isfinite(a.X + a.Y + b.X + b.Y + width)) return false;
    // For a 105 mm wide member this is 10500 + 1000, or 115 mm. The box is not turned with the
    // member, so a diagonal one merely gets skipped less often; it is never skipped wrongly.
    const double reach = std::fabs(width) + 10 * kMm;
    return P.X < std::min(a.X, b.X) - reach || P.X > std::max(a.X, b.X) + reach ||
           P.Y < std::min(a.Y, b.Y) - reach || P.Y > std::max(a.Y, b.Y) + reach;
}

// Beams, ridges and purlins: the members a dovetail may run into, leaving
// out those surely clear of Near (all those the plan index leaves out are).
template <class F>
void ForEachBeamLike(const BuildingModel& m, const TPoint2D& Near, F&& Visit) {
    std::vector<int32_t> near;
    m.PlanIndex().NearById(TPlanTable::Beams, Near, near);
    for (int32_t i : near) {
        const Integer ofs = OfsBaseValue(kBaseBeam) + m.Beams[i].ID;
        // Done before GetMemberInfo because this walk runs again for many level tests and
        // candidate codes.
        if (SurelyClearOf(m, ofs, Near)) continue;
        TBuzaiInfoRec r;
        GetMemberInfo(m, ofs, r);
        Visit(r);
    }
    m.PlanIndex().NearById(TPlanTable::Rosu, Near, near);
    for (int32_t i : near) {
        const TRosuRec q = m.Rosu[i];
        // Narrower than the search list, which also admits kKindNoboriBari for one maker kind.
        if (q.Kind != kKindMunagi && q.Kind != kKindMoya) continue;
        const Integer ofs = OfsBaseValue(kBaseRosu) + q.ID;
        if (SurelyClearOf(m, ofs, Near)) continue;
        TBuzaiInfoRec r;
        GetMemberInfo(m, ofs, r);
        Visit(r);
    }
}

// Top and Bottom are meant for BeamClearAt, Head and Foot for ColumnClearAt. Each function tests
// for its first value and treats anything else as its second, so a value from the wrong pair is
// taken as bottom or foot without complaint.
enum class TLevelAt { Top, Bottom, Head, Foot };

// Answers whether the level H is free at G: no beam, ridge or purlin over that point may have its
// chosen face within 1 mm of H. TeeAndCorner uses it to see that nothing lies directly under or on
// the partner.
bool BeamClearAt(const BuildingModel& m, const TPoint2D& G, TLevelAt Which, double H) {
    bool clear = true;
    ForEachBeamLike(m, G, [&](const TBuzaiInfoRec& r) {
        // The walk cannot be stopped from inside, so after the first hit the remaining members are
        // passed over here.
        if (!clear) return;
        double d, before, after;
        if (!Pt_LineRelPos(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y, G.X, G.Y, d, before, after)) return;
        // Negative values on both sides mean that G falls strictly between the member's ends; a
        // member that only ends at G does not count.
        if (!(std::fabs(d) < r.W / 2 && before < 0 && after < 0)) return;
        const double z = Which == TLevelAt::Top ? TopAt(r, G) : BottomAt(r, G);
        if (std::fabs(z - H) < kMm) clear = false;
    });
    return clear;
}

// A post counts when G is inside its footprint or on the outline. It blocks if it passes through H
// or if the chosen end lies within 0.1 mm of H.
bool ColumnClearAt(const BuildingModel& m, const TPoint2D& G, TLevelAt Which, double H) {
    auto blocks = [&](double foot, double head) {
        // Passing through blocks whichever end was asked for. With a foot at 0 and a head at
        // 300000, H = 280000 is blocked for both; H = 300005 is blocked for Head, being 5 units
        // off, but free for Foot.
        if (foot < H && head > H) return true;
        const double z = Which == TLevelAt::Head ? head : foot;
        return std::fabs(z - H) < 10;
    };
    std::vector<int32_t> near;
    m.PlanIndex().Near(TPlanTable::Columns, G, near);
    for (int32_t i : near) {
        const TColmRec c = m.Columns[i];
        if (FarFromFootprint(G, c.Pos, c.Width, c.Depth)) continue;
        const auto o = Footprint(c.Pos, c.Width, c.Depth, c.Angle);
        if (Poly_PointInside(G, o.data(), 4) != 0 && blocks(ColumnFoot(m, c), ColumnHead(m, c))) return false;
    }
    m.PlanIndex().Near(TPlanTable::Tuka, G, near);
    for (int32_t i : near) {
        const TTukaRec t = m.Tuka[i];
        if (FarFromFootprint(G, t.Pos, t.Width, t.Depth)) continue;
        const auto o = Footprint(t.Pos, t.Width, t.Depth, t.Angle);
        if (Poly_PointInside(G, o.data(), 4) != 0 && blocks(StrutFoot(m, t), StrutHead(m, t))) return false;
    }
    return true;
}

// Serves one member end and is meant to be run once, since Run adds to the work record. It holds
// the building and the record by reference, so both must outlive it.
class TBeamEndDecision {
public:
    TBeamEndDecision(const BuildingModel& Building, Byte Kind, Integer MemberId, Byte Floor, Double Angle, Double Width,
                     Double Depth, Double Level, const TPoint2D& EndPoint, TShikuWorkRec& Work, Byte Mode)
        : building(Building), kind(Kind), id(MemberId), floor(Floor), angle(Angle), width(Width), depth(Depth),
          ep(EndPoint), w(Work), mode(Mode), maker(CachedMetalMaker()) {
        // The own record and category come from the building, while angle, width, depth, level and
        // end point come from the caller. Later tests mix the two, so they must describe the same
        // member.
        GetMemberInfo(building, id, own);
        ownCategory = GetMemberCategory(building, id);
        // Level is relative to the floor; adding the floor's height puts top and bottom on the
        // same scale as the post heights.
        top = Level + building.LevelHeight(floor);
        bottom = top - depth;
    }

    // The list must exist before Splice and TeeAndCorner read it, and Closing needs the partner
    // and dimensions they leave behind. A splice rules out the right-angle search.
    void Run(TStringList& HardwareList) {
        BuildSearchList();
        ColumnEnd();
        if (!Splice()) TeeAndCorner();
        HardwareList.Clear();
        // Mode 1 asks only which members meet here, so no sizes or hardware are worked out, but
        // the hardware list is still emptied.
        if (mode != 1) Closing(HardwareList);
    }

private:
    const BuildingModel& building;
    Byte kind;
    Integer id;
    Byte floor;
    double angle, width, depth;
    TPoint2D ep;
    // The caller's record, written in place. Candidates are appended and DimP only ever grows, so
    // what it holds on entry carries through.
    TShikuWorkRec& w;
    // 1 finds the partner members only, 2 sizes just the chosen joint, and other values size every
    // candidate and prune the list.
    Byte mode;
    // Shared ownership keeps the settings alive for as long as the decision runs.
    std::shared_ptr<const TMetalMaker> maker;
    TBuzaiInfoRec own{};
    Integer ownCategory = -1;
    // Heights of the member's faces, taken as level over its length; the crossing tests use the
    // sloping heights in own instead.
    double top = 0, bottom = 0;
    // May contain the member itself, which is why Splice and TeeAndCorner skip their own id.
    std::vector<TPartner> list;
    // Set by Splice and read by Closing to pick between splice hardware and the other kind.
    bool splice = false;

    // The index is not range-checked; pass a TMakerFlag value or an offset inside one of its two
    // runs.
    bool Flag(int f) const { return maker->Joints[static_cast<size_t>(f)]; }
    // Without it ColumnEnd and Splice still read a joint code from the rules, while TeeAndCorner
    // reads none.
    bool Zairai() const { return maker->Zairai; }

    // The order of the tables has an effect: Splice takes the first match, whereas in TeeAndCorner
    // a later match overwrites an earlier one. Sills come first, then sleepers, beams and roof
    // members.
    void BuildSearchList() {
        const BuildingModel& m = building;
        // Every use of the list wants the end within reach of the partner.
        auto add = [&](Integer ofs) {
            if (SurelyClearOf(m, ofs, ep)) return;
            TPartner p;
            GetMemberInfo(m, ofs, p.Info);
            p.Category = GetMemberCategory(m, ofs);
            list.push_back(p);
        };
        std::vector<int32_t> near;
        m.PlanIndex().NearById(TPlanTable::Sills, ep, near);
        for (int32_t i : near) add(OfsBaseValue(kBaseSill) + m.Sills[i].ID);
        m.PlanIndex().NearById(TPlanTable::Sleepers, ep, near);
        for (int32_t i : near) add(OfsBaseValue(kBaseSleeper) + m.Sleepers[i].ID);
        m.PlanIndex().NearById(TPlanTable::Beams, ep, near);
        for (int32_t i : near) add(OfsBaseValue(kBaseBeam) + m.Beams[i].ID);
        m.PlanIndex().NearById(TPlanTable::Rosu, ep, near);
        for (int32_t i : near) {
            const Byte k = m.Rosu[i].Kind;
            // bare: a hardware maker type; the maker settings number their makers without names
            if (k == kKindMunagi || k == kKindMoya || (k == kKindNoboriBari && maker->Kind == 6))
                add(OfsBaseValue(kBaseRosu) + m.Rosu[i].ID);
        }
    }

    // --- column or strut at the end ---------------------------------------

    void ColumnEnd() {
        // Looks for the post that carries the end, columns before struts, and stops at the first.
        // Its ID goes into MemberID, and its section then drives the housing sizes, the candidates
        // and the joint code. With no post the record is left as it was.
        const BuildingModel& m = building;
        bool found = false;
        double cw = 0, cb = 0;
        std::array<TPoint2D, 5> fp{};
        std::vector<int32_t> near;
        m.PlanIndex().Near(TPlanTable::Columns, ep, near);
        for (size_t n = 0; n < near.size() && !found; ++n) {
            const int32_t i = near[n];
            const TColmRec c = m.Columns[i];
            if (c.Flags & (2048u | 4096u)) continue;
            if (FarFromFootprint(ep, c.Pos, c.Width, c.Depth)) continue;
            if (!(c.FloorLo <= floor && floor <= c.FloorHi)) continue;
            const double foot = ColumnFoot(m, c), head = ColumnHead(m, c);
            // Each range is given as its top and its extent downwards, hence head minus foot for
            // the post.
            if (!Range_Relation(8, head, head - foot, top, depth, 0)) continue;
            const auto o = PostFootprintAt(c.Pos, c.Width, c.Depth, c.Angle, ep);
            // A column needs the end exactly on its outline. A strut, further down, also accepts
            // an end inside its footprint.
            if (Poly_PointInside(ep, o.data(), 4) != 2) continue;
            found = true;
            cw = PostPlanSection(c.Width, c.Depth, c.Angle).Width;
            // Kept because code 33 is offered only for a post that stands level with the member's
            // underside.
            cb = foot;
            fp = o;
            w.MemberID = OfsBaseValue(kBaseColumn) + c.ID;
        }
        // The first key for the joint rule: 0 for a column, 7 for a strut, the same numbers
        // Closing uses for these kinds.
        Integer category = 0;
        m.PlanIndex().Near(TPlanTable::Tuka, ep, near);
        for (size_t n = 0; n < near.size() && !found; ++n) {
            const int32_t i = near[n];
            const TTukaRec t = m.Tuka[i];
            if (!(t.Floor1 <= floor && floor <= t.Floor2)) continue;
            if (FarFromFootprint(ep, t.Pos, t.Width, t.Depth)) continue;
            const double foot = StrutFoot(m, t), head = StrutHead(m, t);
            if (!Range_Relation(8, head, head - foot, top, depth, 0)) continue;
            const auto o = PostFootprintAt(t.Pos, t.Width, t.Depth, t.Angle, ep);
            if (Poly_PointInside(ep, o.data(), 4) == 0) continue;
            found = true;
            category = 7;
            cw = PostPlanSection(t.Width, t.Depth, t.Angle).Width;
            cb = foot;
            fp = o;
            w.MemberID = OfsBaseValue(kBaseTuka) + t.ID;
        }
        if (!found || mode == 1) return;

        if (Zairai()) {
            const std::pair<int, Byte> adds[] = {{fEriwa1, 53}, {fEriwa2, 54}, {fEriwa3, 55}, {fEriwa4, 56},
                                                 {fTanHozo1, 59}, {fTanHozo2, 60}, {fYatoi, 64}};
            for (const auto& [f, c] : adds)
                if (Flag(f)) AddCandidate(w, c);
            // Five neighbouring flags map to five neighbouring codes, 9 to 13: flag fDousashi + 2
            // offers code 11.
            for (int i = 0; i < 5; ++i)
                if (Flag(fDousashi + i)) AddCandidate(w, static_cast<Byte>(9 + i));
            // The same scheme for codes 14 to 18: flag fYokosashi + 3 offers code 17.
            for (int i = 0; i < 5; ++i)
                if (Flag(fYokosashi + i)) AddCandidate(w, static_cast<Byte>(14 + i));
            if (Flag(fOire)) AddCandidate(w, 19);
            if (Flag(fTeKakou)) AddCandidate(w, 47);
        }

        // The housing class: the first listed size that the depth fits.
        static constexpr int kSizes[] = {90, 105, 120, 150, 180, 210, 240, 270, 300, 330, 360, 390, 420, 450};
        // A 100 mm depth falls into the 105 class, so hs becomes 10500. A depth above 450 mm fits
        // no class and keeps its own value.
        double hs = depth;
        for (int s : kSizes)
            if (GreaterEqEps(s * kMm, depth, kEps)) {
                hs = s * kMm;
                break;
            }
        const double half = DivTol(depth, 2, 1e-11), third = DivTol(depth, 3, 1e-11);
        // Used where the settings hold no entry. For a 240 mm depth they are 240, 240, 120, 120,
        // 240, 160, 80, 240, 80 and 80 mm. They follow the real depth, while the key follows the
        // size class.
        const double defaults[10] = {depth, depth, half, half, depth, third * 2, third, depth, third, third};
        double v[10];
        const auto ini = CachedIniFile(gIniSFile);
        for (int n = 0; n < 10; ++n) {
            // The key joins the size class and a number from 1 to 10 and has to match the text in
            // the settings file exactly; a mismatch simply yields the default.
            const std::string key = "同横差し" + Inner100ToStr(hs) + "_" + std::to_string(n + 1);
            v[n] = static_cast<double>(StrToInner100(ini->ReadString("仕口環境", key, Inner100ToStr(defaults[n]))));
        }
        // The ten values are dealt out in sequence: one for code 9, two each for 10, 11 and 12,
        // and three for 13.
        w.CodeDim1[9] = v[0];
        w.CodeDim1[10] = v[1];
        w.CodeDim2[10] = v[2];
        w.CodeDim1[11] = v[3];
        w.CodeDim2[11] = v[4];
        w.CodeDim1[12] = v[5];
        w.CodeDim2[12] = v[6];
        w.CodeDim1[13] = v[7];
        w.CodeDim2[13] = v[8];
        w.CodeDim3[13] = v[9];
        // Codes 14 to 18 take the sizes of 9 to 13. The second size starts at 15 because code 9,
        // the model for 14, has none, and only 18 has a third.
        for (int c = 14; c <= 18; ++c) w.CodeDim1[static_cast<size_t>(c)] = w.CodeDim1[static_cast<size_t>(c - 5)];
        for (int c = 15; c <= 18; ++c) w.CodeDim2[static_cast<size_t>(c)] = w.CodeDim2[static_cast<size_t>(c - 5)];
        w.CodeDim3[18] = w.CodeDim3[13];

        TJointDimRec dims;
        // The same record is filled again from set 10 below, so these four values must be copied
        // out first.
        CachedArikamaSet(9)->GetJointDims(dims, 0, 0, 0, 0, 0);
        w.DimH = dims[5];
        w.DimI = dims[4];
        w.DimK = dims[19];
        w.DimL = dims[20];
        if (EqualEps(cw, 90 * kMm, kEps)) {
            w.DimH = 13 * kMm;
            w.DimI = 15 * kMm;
        }
        CachedArikamaSet(10)->GetJointDims(dims, 0, 0, 0, 0, 0);
        w.DimJ = dims[5];
        w.DimM = dims[19];
        w.DimC = GetHousingDepth(cw);
        // bare: a hardware maker type; the maker settings number their makers without names
        const bool type10 = maker->Kind == 10;
        // Zero is a working value here: outside the type 10 branch DimO is subtracted further down
        // and must then take nothing away.
        w.DimO = 0;
        w.DimN = 0;
        // Comes after the 90 mm rule and so overrides it: a 90 mm post with this maker ends with
        // DimH at 9 mm and DimI at 0.
        if (type10) {
            w.DimN = 3 * kMm;
            w.DimH = 9 * kMm;
            w.DimI = 0;
        }
        ReadHousingMakuri(w.DimF, w.DimG);
        // Keeps the widest partner met so far; Lengths does the same for members at right angles.
        if (w.DimP < cw) w.DimP = cw;
        // The first flag takes precedence: while it is set, code 33 is not offered here, even for
        // a member that is not a sill.
        if (Flag(fDoushinOtoshi)) {
            if (kind == kKindSill) AddCandidate(w, 52);
        } else if (Flag(fGyakuAri)) {
            if (EqualEps(cb, bottom, kEps)) AddCandidate(w, 33);
        }

        // A corner lies on both its faces; the later face wins.
        auto onFace = [&](const TPoint2D& a, const TPoint2D& b) {
            const TPoint2D m = Pt_Mid(a, b);
            // Nearness to the face is not enough, since a point just past its end is near as well;
            // the distance from the midpoint cuts those off.
            return DistancePointSegment(a.X, a.Y, b.X, b.Y, ep.X, ep.Y) < kMm &&
                   LessEqEps(Pt_Dist(ep.X, ep.Y, m.X, m.Y), Pt_Dist(a.X, a.Y, b.X, b.Y) / 2, kEps);
        };
        // Even faces give 3 and odd faces 4, with 3 if none matches. An end on the corner of faces
        // 0 and 1 gets 3, then 4; on the corner of 1 and 2 it ends at 3.
        int side = 3;
        for (size_t i = 0; i < 4; ++i)
            if (onFace(fp[i], fp[i + 1])) side = (i % 2 == 1) ? 4 : 3;
        if (ownCategory == 12) side = 0;
        w.JointCode = ReadJointRule(*maker, category, ownCategory, side);

        // The エリワ family goes by whole steps of 30 mm of depth.
        const int n = DivTol(depth, 30 * kMm, 1e-11);
        // n was cut to a whole number, so a 250 mm depth gives 8 steps and hr = 240 mm.
        double hr = n * 30 * kMm;
        const bool isEriwa = w.JointCode >= 53 && w.JointCode <= 56;
        if (type10) {
            // This maker works from the full depth, not the rounded one. Below seven steps (210
            // mm) codes 55 and 56 are withdrawn and a rule code of this family becomes 53; from
            // there on it becomes 56.
            hr = depth;
            if (n < 7) RemoveCandidate(w, 55), RemoveCandidate(w, 56);
            if (isEriwa) w.JointCode = n < 7 ? 53 : 56;
        } else {
            // A post under 120 mm wide needs 11 steps (330 mm) for codes 55 and 56, a wider one 10
            // (300 mm). A 300 mm beam on a 105 mm post therefore falls back to 53.
            const bool narrow = LessEps(cw, 120 * kMm, kEps);
            if (n < 10 + (narrow ? 1 : 0)) RemoveCandidate(w, 55), RemoveCandidate(w, 56);
            if (isEriwa) w.JointCode = n < (narrow ? 11 : 10) ? 53 : 55;
            // Where the maker has no code 55, its twin 56 with the same sizes takes its place.
            if (isEriwa && !Flag(fEriwa3) && w.JointCode == 55) w.JointCode = 56;
        }
        auto depthIs = [&](std::initializer_list<int> mm) {
            for (int d : mm)
                if (EqualEps(depth, d * kMm, kEps)) return true;
            return false;
        };
        if (type10) {
            // Chosen so that code 53 gets 50 mm: for a 180 mm depth DimO is 180 - 50 - 3 = 127 and
            // the next line gives 180 - (3 + 127) = 50.
            w.DimO = depth - 50 * kMm - w.DimN;
            w.CodeDim1[53] = depth - (w.DimN + w.DimO);
            w.CodeDim1[54] = depth;
            w.CodeDim1[55] = 50 * kMm;
            w.CodeDim3[55] = depthIs({210, 270, 330, 420}) ? 34 * kMm : 50 * kMm;
            if (depthIs({210, 240, 330})) w.CodeDim2[55] = 106 * kMm;
            else if (depthIs({270, 300})) w.CodeDim2[55] = 176 * kMm;
            else if (depthIs({360, 390})) w.CodeDim2[55] = 246 * kMm;
            else if (depthIs({420, 450})) w.CodeDim2[55] = 316 * kMm;
            // Recomputed as what the three parts of code 55 leave over: for 210 mm it is 210 - (3
            // + 50 + 106 + 34) = 17 mm. It must follow the line for code 53, which relies on the
            // earlier DimO.
            if (GreaterEqEps(depth, 210 * kMm, kEps))
                w.DimO = depth - (w.DimN + w.CodeDim1[55] + w.CodeDim2[55] + w.CodeDim3[55]);
        } else {
            w.CodeDim1[53] = hr - w.DimO;
            w.CodeDim1[54] = depth;
            // Two equal outer parts in whole millimetres, with the middle taking the remainder.
            // For hr = 300 mm, 295 / 3 is cut to 98, and the middle is 300 - 2 * 98 = 104 mm.
            w.CodeDim1[55] = std::trunc((hr / kMm - 5) / 3) * kMm;
            w.CodeDim2[55] = hr - 2 * w.CodeDim1[55] - w.DimO;
            w.CodeDim3[55] = w.CodeDim1[55];
        }
        // These codes share the sizes of 55, 53 and 54, so the copies have to come after both
        // branches.
        w.CodeDim1[56] = w.CodeDim1[55];
        w.CodeDim2[56] = w.CodeDim2[55];
        w.CodeDim3[56] = w.CodeDim3[55];
        w.CodeDim1[59] = w.CodeDim1[53];
        w.CodeDim1[60] = w.CodeDim1[54];
    }

    // --- member in line ----------------------------------------------------

    bool Splice() {
        // Takes the first parallel member on whose end edge the end point lies and whose height
        // range meets this one. The true result stops the right-angle search in mode 1 too.
        for (const TPartner& p : list) {
            const TBuzaiInfoRec& pi = p.Info;
            if (pi.OfsID == id) continue;
            if (!IsMultiple(angle - pi.Angle, 1800)) continue;
            const auto o = SquareOutline(pi);
            bool atStart;
            double pt;
            // The edge that is touched also tells which end of the partner is meant, and so which
            // top height to compare and which stored joint to consult.
            if (Pt_OnSegment(ep, o[0], o[3])) atStart = true, pt = pi.ZTopS;
            else if (Pt_OnSegment(ep, o[1], o[2])) atStart = false, pt = pi.ZTopE;
            else continue;
            if (!Range_Relation(8, top, depth, pt, pi.H, 0)) continue;
            w.PartnerID = pi.OfsID;
            splice = true;
            if (mode != 1) DecideSplice(p, atStart);
            return true;
        }
        return false;
    }

    // Reads a joint code from the rules, then settles which half of a paired joint this end gets:
    // by depth, then by what the partner's end already stores, then by width and direction.
    void DecideSplice(const TPartner& p, bool atStart) {
        const TBuzaiInfoRec& pi = p.Info;
        if (Zairai()) {
            struct TAdd {
                int flag;
                Byte male, female;  // female 0: a single code
            };
            static constexpr TAdd adds[] = {{fKama, 5, 6},       {fAriTsugi, 7, 8}, {fAikaki, 29, 30},
                                            {fGyakuAriTsugi, 34, 35}, {fGyakuKama, 36, 37}, {fOikake, 38, 39},
                                            {fDaimochi, 57, 58}, {fYatoi, 64, 0}};
            for (const TAdd& a : adds) {
                if (!Flag(a.flag)) continue;
                AddCandidate(w, a.male);
                if (a.female != 0) AddCandidate(w, a.female);
            }
        }
        w.DimS = pi.H;
        ReadHalfLapDims(kind, w.DimA, w.DimB);
        // A setting of -1 stands for a size taken from the member: the whole depth for DimA, half
        // of it for DimB.
        if (w.DimA == -1.0) w.DimA = depth;
        if (w.DimB == -1.0) w.DimB = DivTol(depth, 2, 1e-11);
        // 1 when the partner's P2 is its nearer end; a tie gives 0.
        w.WorkFlag = Pt_Dist(ep.X, ep.Y, pi.P1.X, pi.P1.Y) > Pt_Dist(ep.X, ep.Y, pi.P2.X, pi.P2.Y) ? 1 : 0;
        const TPoint2D m1 = Pt_Mid(own.P1, own.P2);
        // Projecting the partner's middle onto this member's axis removes any sideways offset, so
        // theta and thetaBack run along the axis in opposite directions.
        const TPoint2D m2 = Pt_ProjectOnLine(own.P1, own.P2, Pt_Mid(pi.P1, pi.P2));
        const double theta = Pt_Angle(m1.X, m1.Y, m2.X, m2.Y), thetaBack = Pt_Angle(m2.X, m2.Y, m1.X, m1.Y);
        w.SpliceFlag = 1;
        auto mm = [](const TPoint2D& q) { return TPoint2D{q.X / kMm, q.Y / kMm}; };
        double d;
        // The offset is measured from the axis of the wider member: the partner's near end against
        // this axis, or this end against the partner's. Only one of the two fields is written,
        // positive to the left.
        if (GreaterEps(width, pi.W, kEps)) {
            const TPoint2D nearEnd = w.WorkFlag ? pi.P2 : pi.P1;
            // The 200 mm only give the line a direction; the measured distance does not depend on
            // that length.
            const TPoint2D ahead = Pt_Polar(ep, Deg10ToRad(angle), 200 * kMm);
            if (SignedDistance(mm(ep), mm(ahead), mm(nearEnd), d)) w.EndOffset = d * kMm;
        } else if (SignedDistance(mm(pi.P1), mm(pi.P2), mm(ep), d)) {
            w.EndOffset2 = d * kMm;
        }
        // The last argument names the situation: 2 for members in line, 0 or 1 at right angles,
        // and 0, 3 or 4 at a post. If the rule has nothing for this order of categories, the
        // swapped order is tried.
        Byte code = ReadJointRule(*maker, p.Category, ownCategory, 2);
        if (code == 0) code = ReadJointRule(*maker, ownCategory, p.Category, 2);

        auto male = [](Byte c) -> int {  // the male code of a sexed pair, 0 for others
            switch (c) {
                case 5: case 6: return 5;
                case 7: case 8: return 7;
                case 29: case 30: return 29;
                case 38: case 39: return 38;
                case 57: case 58: return 57;
                default: return 0;
            }
        };
        const int pair = male(code);
        // The shallower member gets the male code and the deeper one the female, whichever the
        // rule named: from code 6, a 180 mm member against 240 mm gets 5, and the 240 mm one gets
        // 6.
        if (pair != 0 && LessEps(depth, pi.H, kEps)) {
            code = static_cast<Byte>(pair);
        } else if (pair != 0 && GreaterEps(depth, pi.H, kEps)) {
            code = static_cast<Byte>(pair + 1);
        } else if (EqualEps(depth, pi.H, kEps)) {
            TKanaRec stored;
            CopyKanaRec(building, atStart ? pi.JointNoS : pi.JointNoE, stored);
            const int storedPair = male(stored.Code);
            if (storedPair != 0) {
                // Complements the half already stored at the partner's end: 5 there gives 6 here,
                // and 6 gives 5. The stored pair wins even if the rule named another joint.
                code = static_cast<Byte>(stored.Code == storedPair ? storedPair + 1 : storedPair);
            } else if (stored.Code == 0 && pair != 0) {
                const bool byDirection = SpliceMaleByDirection(theta, thetaBack, ReadJointReference());
                // Stays true for codes 5 and 7 when this member is the narrower one; the wider is
                // female, and equal widths go by direction.
                bool isMale = true;
                if (pair == 5 || pair == 7) {
                    if (EqualEps(width, pi.W, kEps)) isMale = byDirection;
                    else if (GreaterEps(width, pi.W, kEps)) isMale = false;
                } else {
                    isMale = byDirection;
                }
                code = static_cast<Byte>(isMale ? pair : pair + 1);
            }
        }
        w.JointCode = code;
    }

    // --- T and corner joints -----------------------------------------------

    void Lengths(const TBuzaiInfoRec& pi, double pt, double pb) {
        // Both are positive where this member projects past the partner. With the top level and
        // bottoms at 2760 mm here and 2820 mm on the partner, DimT is 0 and DimU is 60 mm;
        // negative values mean the partner projects.
        w.DimT = top - pt;
        w.DimU = pb - bottom;
        w.DimC = GetHousingDepth(pi.W);
        w.DimD = ReadSleeperHousingDepth();
        w.DimQ = GetYoseAriOffset(pi.P1, pi.P2, pi.W, ep, w.SubType);
        w.DimR = pi.W / 2;
        if (w.DimP < pi.W) w.DimP = pi.W;
        ReadHousingMakuri(w.DimF, w.DimG);
    }

    // Examines every member at right angles whose near face the end reaches. There is no stop at
    // the first: candidates add up, while partner, sizes and joint code are those of the last one
    // that qualifies.
    void TeeAndCorner() {
        const TKabutoChausuConditions cond = ReadKabutoChausuConditions();
        for (const TPartner& p : list) {
            const TBuzaiInfoRec& pi = p.Info;
            if (pi.OfsID == id) continue;
            const double delta = angle - pi.Angle;
            if (IsMultiple(delta, 1800) || !IsMultiple(delta, 900)) continue;
            const auto o = SquareOutline(pi);
            double d, before, after;
            if (!Pt_LineRelPos(pi.P1.X, pi.P1.Y, pi.P2.X, pi.P2.Y, ep.X, ep.Y, d, before, after)) continue;
            // t is the distance from the partner's P1 to the foot of the end point, len the
            // partner's length. For a foot 1000 mm along a 4000 mm member, before is -100000 and
            // after -300000, giving 1000 and 4000.
            const double t = -before / kMm, len = (-before - after) / kMm;
            // The end may lie up to 1 mm beyond the partner's face: for a 105 mm width, less than
            // 53.5 mm from the axis.
            if (!(std::fabs(d / kMm) - DivTol(pi.W, 2, 1e-11) / kMm < 1)) continue;
            if (!(GreaterEps(t, 0, kEps) && LessEps(t, len, kEps))) continue;
            // The long side of the partner that lies on the same side of its axis as the end
            // point.
            const TPoint2D f1 = d < 0 ? o[0] : o[3], f2 = d < 0 ? o[1] : o[2];
            TPoint2D x;
            double pt, pb;
            if (!Seg_CrossInHeightPoint(f1, f2, pi.H, pi.ZTopS, pi.ZTopE, own.P1, own.P2, depth, own.ZTopS, own.ZTopE,
                                        x, pt, pb))
                continue;
            // The end and the middle of this member must lie on the same side of the partner's
            // axis; otherwise the member has run past the axis and does not stop at its near face.
            const TPoint2D mid = Pt_Mid(own.P1, own.P2);
            if (Pt_Side(pi.P1.X, pi.P1.Y, pi.P2.X, pi.P2.Y, ep.X, ep.Y) !=
                Pt_Side(pi.P1.X, pi.P1.Y, pi.P2.X, pi.P2.Y, mid.X, mid.Y))
                continue;
            bool butt = false;
            TPoint2D c;
            if (Seg_Cross(own.P1, own.P2, pi.P1, pi.P2, c) != 3) {
                TPoint2D g;
                if (Seg_Cross(own.P1, own.P2, f1, f2, g) != -1) {
                    // Butting means that the crossing with the face is one of this member's own
                    // ends, to within 0.1 mm in X and in Y.
                    auto same = [&](const TPoint2D& q) {
                        return std::fabs(q.X - g.X) < 10 && std::fabs(q.Y - g.Y) < 10;
                    };
                    butt = same(own.P1) || same(own.P2);
                }
            }
            // e says that a joint exists; a raised or lowered joint can also make one where the
            // end does not butt.
            bool e = butt;
            if (butt) {
                w.MemberID = pi.OfsID;
                if (mode != 1) {
                    ButtCandidates(pt, pb);
                    Lengths(pi, pt, pb);
                }
            }
            if (mode != 1) {
                int k = 0;
                double eave = 0;
                const TPoint2D g = Pt_ProjectOnLine(pi.P1, pi.P2, ep);
                // With a sill or sleeper on either side, codes 3 and 4 may still be offered but
                // are not chosen automatically.
                const bool sillLike = kind == kKindSill || kind == kKindSleeper || pi.Kind == kKindSill ||
                                      pi.Kind == kKindSleeper;
                if (Zairai()) {
                    // Code 3 needs this member to hang below the partner by the set amount, with
                    // no beam right under the partner. A post there leaves it a candidate but
                    // keeps it from being chosen.
                    if (GreaterEqEps(pb - bottom, cond.ChausuAmount, kEps) &&
                        BeamClearAt(building, g, TLevelAt::Top, pb) && Flag(fChausu)) {
                        AddCandidate(w, 3);
                        if (ColumnClearAt(building, g, TLevelAt::Head, pb) && !sillLike)
                            e = true, eave = cond.ChausuEave, k = 3;
                    }
                    // The mirror case, projecting above the partner. Tested second, so where both
                    // hold, code 4 and its eave amount win.
                    if (GreaterEqEps(top - pt, cond.KabutoAmount, kEps) &&
                        BeamClearAt(building, g, TLevelAt::Bottom, pt) && Flag(fKabuto)) {
                        AddCandidate(w, 4);
                        if (ColumnClearAt(building, g, TLevelAt::Foot, pt) && !sillLike)
                            e = true, eave = cond.KabutoEave, k = 4;
                    }
                    // For a butting end Lengths has already run and this replaces its half width.
                    // For any other end Lengths runs below and resets DimR, hence the second
                    // assignment there.
                    if (k != 0) w.DimR = eave;
                    if (e) {
                        // A joint that only the raised or lowered dovetail made
                        // still belongs to the member it is read for.
                        if (!butt) {
                            w.MemberID = pi.OfsID;
                            Lengths(pi, pt, pb);
                            if (k != 0) w.DimR = eave;
                        }
                        const double hw = DivTol(width, 2, 1e-11);
                        // 1 marks a corner: the foot of the end lies within half this member's
                        // width of either partner end, 52.5 mm for a 105 mm beam. 0 is a T joint.
                        const int s = LessEqEps(Pt_Dist(g.X, g.Y, pi.P1.X, pi.P1.Y), hw, kEps) ||
                                              LessEqEps(Pt_Dist(g.X, g.Y, pi.P2.X, pi.P2.Y), hw, kEps)
                                          ? 1
                                          : 0;
                        w.JointCode = ReadJointRule(*maker, p.Category, ownCategory, s);
                        // Only a rule answer of 2 gives way to the raised or lowered form; other
                        // codes stand.
                        if (w.JointCode == 2 && k != 0) w.JointCode = static_cast<Byte>(k);
                    }
                }
            }
            // MemberID may also stem from ColumnEnd or an earlier partner, and this block runs
            // then as well. DimS must be set before Stacked, which adds to it.
            if (w.MemberID > 0) {
                w.AltPartnerID = w.MemberID;
                w.DimS = pi.H;
                Stacked(p, x);
            }
        }
    }

    void ButtCandidates(double pt, double pb) {
        if (!Zairai()) return;
        if (Flag(fAri)) AddCandidate(w, 2);
        if (Flag(fDai2Ari)) AddCandidate(w, 51);
        if (Flag(fOire) || Flag(fNedaBori) || Flag(fOobikiBori) || Flag(fHiuchiBori)) {
            if (Flag(fOire)) AddCandidate(w, 19);
            if (kind == kKindSleeper && Flag(fOobikiBori)) AddCandidate(w, 49);
            if (kind == kKindJoist && Flag(fNedaBori)) AddCandidate(w, 48);
            if (kind == kKindHiuchi && Flag(fHiuchiBori)) AddCandidate(w, 50);
            // 0 when this top is not above the partner's, 2 when it is above but the bottom does
            // not reach below the partner's, and 1 when the member projects both ways.
            w.DimE = LessEqEps(top - pt, 0, kEps) ? 0 : LessEqEps(pb - bottom, 0, kEps) ? 2 : 1;
        }
        if (Flag(fGyakuAri)) AddCandidate(w, 33);
        if (Flag(fOtoshiAri)) AddCandidate(w, 41);
        if (Flag(fKeshouAri)) AddCandidate(w, 42);
        if (Flag(fKetasashiMochi)) AddCandidate(w, 46);
        if (Flag(fTeKakou)) AddCandidate(w, 47);
    }

    // Looks for a second member lying directly on or under the partner. One on top becomes
    // MemberID, with DimT measured to its top; one below becomes AltPartnerID, with DimU measured
    // to its bottom. DimS becomes the joint depth of the pair, and the first hit ends the search.
    void Stacked(const TPartner& p, const TPoint2D& x) {
        const TBuzaiInfoRec& pi = p.Info;
        const auto po = SquareOutline(pi);
        const TPoint2D f4 = Pt_ProjectOnLine(pi.P1, pi.P2, ep);
        for (const TPartner& q : list) {
            const TBuzaiInfoRec& qi = q.Info;
            if (qi.OfsID == pi.OfsID) continue;
            // Also keeps out the member being decided, which stands at right angles to the
            // partner.
            if (!IsMultiple(qi.Angle - pi.Angle, 1800)) continue;
            const auto qo = SquareOutline(qi);
            if (!Poly_OverlapSingle(qo.data(), 5, po.data(), 5)) continue;
            if (Poly_PointInside(f4, qo.data(), 4) == 0) continue;
            // One long face of the second member must be within 1 mm of the end point, so the
            // stacked pair is flush where this member meets it.
            if (!(DistancePointSegment(qo[0].X, qo[0].Y, qo[1].X, qo[1].Y, ep.X, ep.Y) <= kMm ||
                  DistancePointSegment(qo[3].X, qo[3].Y, qo[2].X, qo[2].Y, ep.X, ep.Y) <= kMm))
                continue;
            int32_t kindOfCross;
            if (!Seg_CrossInHeightKind(qi.P1, qi.P2, qi.H, qi.ZTopS, qi.ZTopE, own.P1, own.P2, depth, own.ZTopS,
                                       own.ZTopE, kindOfCross))
                continue;
            // The partner's heights are taken at the other member's ends, so that members of
            // different length and slope compare at the same spots.
            const double t1 = TopAt(pi, qi.P1), t2 = TopAt(pi, qi.P2);
            const double b1 = BottomAt(pi, qi.P1), b2 = BottomAt(pi, qi.P2);
            if (std::fabs(qi.ZBotS - t1) < kMm && std::fabs(qi.ZBotE - t2) < kMm) {
                w.MemberID = qi.OfsID;
                if (mode != 1) {
                    w.DimS += qi.H;
                    w.DimT = top - TopAt(qi, x);
                }
                return;
            }
            if (std::fabs(qi.ZTopS - b1) < kMm && std::fabs(qi.ZTopE - b2) < kMm) {
                w.AltPartnerID = qi.OfsID;
                if (mode != 1) {
                    w.DimS += qi.H;
                    w.DimU = BottomAt(qi, x) - bottom;
                }
                return;
            }
        }
    }

    // --- size classes, hardware and なぶり ---------------------------------

    double ReceivingDepthAt(bool Lowest, double Default) const {
        // Finds the depth of the member on whose long face the end lies and whose height range
        // meets this one. Of several, the one with the lowest or highest top counts; with none,
        // the default is returned.
        bool any = false;
        double bestTop = 0, result = Default;
        ForEachBeamLike(building, ep, [&](const TBuzaiInfoRec& r) {
            double d, before, after;
            if (!Pt_LineRelPos(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y, ep.X, ep.Y, d, before, after)) return;
            if (!EqualEps(std::fabs(d), r.W / 2, kEps) || !(before < 0 && after < 0)) return;
            const double rt = TopAt(r, ep);
            if (!Range_Relation(8, rt, r.H, top, depth, 0)) return;
            if (!any || (Lowest ? rt < bestTop : rt > bestTop)) {
                any = true;
                bestTop = rt;
                result = r.H;
            }
        });
        return result;
    }

    // Returns the size class of a code, negative when the tables have no size for it and 0 for
    // codes that need none. It reads MemberID, DimS, DimT and DimU, so the partner search must be
    // finished.
    int SizeClassOfCode(Byte k) const {
        const double h = depth;
        TBuzaiInfoRec r;
        GetMemberInfo(building, w.MemberID, r);
        // Negative DimT or DimU means the partner projects past this member, and subtracting it
        // widens the depth: 180 mm with DimT at -20 mm gives 200 mm. The lower part counts only if
        // no post's head is at the partner's underside.
        auto adjusted = [&](double startBottom) {
            double second = h;
            if (w.DimT < 0) second -= w.DimT;
            if (w.DimU < 0 && ColumnClearAt(building, ep, TLevelAt::Head, startBottom)) second -= w.DimU;
            return second;
        };
        // The second table is consulted only when the first has no size.
        auto retry = [](int cls, int set, double a, double b) { return cls < 0 ? GetSizeRank(set, a, b) : cls; };
        switch (k) {
            case 2: case 33: case 41: case 51: case 52: {
                const int set = k == 52 ? 7 : k == 51 ? 13 : k == 33 ? 14 : 0;
                double first, tested;
                if (r.Kind == kKindColumn || r.Kind == kKindTuka) {
                    first = h - (w.DimU < 0 ? w.DimU : 0);
                    tested = width;
                } else {
                    first = ReceivingDepthAt(false, w.DimS);
                    tested = r.W;
                }
                double second;
                // If either width is 90 mm, both look-up sizes become 90 mm whatever the depths
                // are.
                if (EqualEps(tested, 90 * kMm, kEps) || EqualEps(width, 90 * kMm, kEps)) first = second = 90 * kMm;
                else second = adjusted(r.ZBotS);
                int cls = GetSizeRank(set, first, second);
                if (k == 2 || k == 51) cls = retry(cls, 8, first, second);
                return cls;
            }
            case 3: case 4: {
                const double first = ReceivingDepthAt(k == 3, w.DimS);
                double second = h;
                if (k == 4 && w.DimT < 0) second -= w.DimT;
                if (k == 3 && w.DimU < 0) second -= w.DimU;
                return retry(GetSizeRank(k == 4 ? 4 : 5, first, second), 8, first, second);
            }
            case 5: case 6: case 7: case 8: case 34: case 35: case 36: case 37: {
                const int set = (k == 5 || k == 6 || k == 36 || k == 37) ? 2 : 1;
                // Sorted into larger and smaller depth, so both members of a splice look up the
                // same entry: 240 against 180 mm reads (240, 180) from either side.
                return GetSizeRank(set, std::max(w.DimS, h), std::min(w.DimS, h));
            }
            case 42:
                return GetSizeRank(11, w.DimS, adjusted(r.ZBotS));
            default:
                return 0;
        }
    }

    void Closing(TStringList& HardwareList) {
        if (mode == 2) {
            w.SizeRank = SizeClassOfCode(w.JointCode);
            // A chosen joint without a size is given up; the candidates stay unsized in this mode.
            if (w.SizeRank < 0) w.JointCode = 0;
        } else {
            for (int i = 0; i < w.CandidateCount; ++i) {
                const Byte k = w.CandidateCodes[static_cast<size_t>(i)];
                w.CodeSizeRank[k] = SizeClassOfCode(k);
            }
            w.SizeRank = w.CodeSizeRank[w.JointCode];
            // Runs backwards because RemoveCandidate shifts the later codes down; going forwards
            // would skip the one after each removal.
            for (int i = w.CandidateCount - 1; i >= 0; --i) {
                const Byte k = w.CandidateCodes[static_cast<size_t>(i)];
                if (w.CodeSizeRank[k] < 0) RemoveCandidate(w, k);
            }
        }
        if (gMastBeamMetal) {
            const Integer wanted = splice ? 1 : 0;
            for (int i = 0; i < gMastBeamMetal->Count(); ++i) {
                const TMetalData* m = gMastBeamMetal->Get(i);
                if (m && m->GetInt(TBeamHardwareColumns::Splice) == wanted) HardwareList.AddObject(m->Name, m->Code);
            }
        }
        // Code 1 stands for having hardware to offer. Added after the pruning, it is never tested
        // for a size.
        if (HardwareList.Count() > 0) AddCandidate(w, 1);
        TBuzaiInfoRec r;
        GetMemberInfo(building, w.MemberID, r);
        // bare: a hardware maker type; the maker settings number their makers without names
        if (maker->Kind == 6 && w.HasCandidate(19)) w.DimG = depth - (r.H / 2 + w.DimT);
        w.DimX = r.W / 2;
        int category = -1;
        switch (r.Kind) {
            case kKindMunagi: category = 8; break;
            case kKindColumn: category = 0; break;
            case kKindBeam: category = 1; break;
            case kKindTuka: category = 7; break;
            case kKindMoya: category = 9; break;
            case kKindSill: category = 2; break;
            case kKindSleeper: category = 3; break;
            default: break;
        }
        // Kinds without a category, including a MemberID that matched nothing listed, leave the
        // three extension values as they were.
        if (category < 0) return;
        const std::string value = CachedIniFile(gIniMFile)->ReadString(
            "なぶり", MemberCategoryNames[static_cast<size_t>(category)], "0,0.0,0.0");
        TStringList fields;
        SplitText(value, ",", fields);
        // A value cut short reads as the default rather than past its end.
        if (fields.Count() < 3) SplitText("0,0.0,0.0", ",", fields);
        // Only the exact text "1" switches the flag on. A value of "1,3.0,5.0" gives flag 1 and
        // lengths of 300 and 500 units.
        w.ExtFlag = fields[0] == "1" ? 1 : 0;
        w.SetExtDouble(0, static_cast<double>(StrToInner100(fields[1])));
        w.SetExtDouble(1, static_cast<double>(StrToInner100(fields[2])));
    }
};

}  // namespace

bool SpliceMaleByDirection(double Theta, double ThetaBack, int JointReference) {
    // The bands run from 45 to 135 and from 225 to 315 degrees. Opposite directions fall into the
    // same class, so both members of a splice take the same branch below.
    const double d = RadToDeg10(Theta);
    const bool northSouth = (GreaterEqEps(d, 450, kEps) && LessEps(d, 1350, kEps)) ||
                            (GreaterEqEps(d, 2250, kEps) && LessEps(d, 3150, kEps));
    bool r;
    switch (JointReference) {
        case 1: r = northSouth; break;
        case 2: r = !northSouth; break;
        case 3: r = false; break;
        default: r = true; break;
    }
    // The partner calls with the angles swapped and so gets the opposite answer, leaving one male
    // and one female. With reference 1, Theta at 90 and ThetaBack at 270 degrees, r is true and 90
    // > 270 fails: this end is female.
    return r ? GreaterEps(Theta, ThetaBack, kEps) : LessEps(Theta, ThetaBack, kEps);
}

int GetSizeRank(int Set, double FirstSize, double SecondSize) {
    const std::string code = CachedArikamaSet(Set)->GetTableCode(FirstSize, SecondSize);
    // Only the first letter of the table's code counts. An empty code means no size fits and
    // becomes -1, which SizeClassOfCode takes as the signal to try another table.
    return code.empty() ? -1 : LetterIndex(code[0]);
}

// Looked up by the receiving member's width alone; ColumnEnd passes the post's width and Lengths
// the partner's.
double GetHousingDepth(double Width) {
    TJointDimRec dims;
    CachedArikamaSet(3)->GetJointDims(dims, 0, Width, 0, 0, 0);
    return dims[4];
}

// Pass a cleared Work record: results are added to it, not reset first. HardwareList is emptied in
// every case, including the early return.
void DecideBeamEndJoints(const BuildingModel& Building, Byte Kind, Integer MemberId, Byte Floor, Double Angle,
                         Double Width, Double Depth, Double Level, const TPoint2D& EndPoint, TShikuWorkRec& Work,
                         TStringList& HardwareList, Byte Mode) {
    // Joists and horizontal braces have their own notch decisions, which
    // are not part of this one; their ends keep the cleared record.
    const auto inRange = [&](int base) {
        // Accepts a million addresses starting one above the base: base + 1 gives offset 0, while
        // the base itself gives -1 and is out. The 64-bit type keeps the subtraction from
        // overflowing.
        const Int64 off = static_cast<Int64>(MemberId) - (OfsBaseValue(base) + 1);
        return off >= 0 && off < 1000000;
    };
    if (inRange(kBaseJoist) || inRange(kBaseHiuchi)) {
        HardwareList.Clear();
        return;
    }
    TBeamEndDecision d(Building, Kind, MemberId, Floor, Angle, Width, Depth, Level, EndPoint, Work, Mode);
    d.Run(HardwareList);
}
