/*
 * Chooses through-bolt hardware by comparing bit masks of bolt heights. BoltCandidates turns a
 * beam's depth class and level into keyed masks, and the host and column placers pair the
 * candidates of opposite beams so that their masks share as many bits as possible. At a column the
 * two crossing directions must also have no bit in common. The chosen key is looked up in the beam
 * catalogue and its code goes into the joint record at the beam's end. TScheme3Family connects
 * these steps to the placement driver.
 */
#include "joints/schemes/scheme3.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "joints/decisions/perimeter_sides.h"
#include "joints/decisions/post_plan_section.h"
#include "joints/hardware/junction_list.h"
#include "joints/schemes/scheme_common.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"

namespace {

constexpr double kEps = 1e-4;

// Shifting a 32-bit value by 32 or more is undefined in C++, so such steps give an empty mask.
// Bits pushed past either end are lost.
uint32_t Shifted(uint32_t V, int32_t S) {
    if (S >= 32 || S <= -32) return 0;
    return S >= 0 ? V << S : V >> -S;
}

struct TSlot {
    double Width = 0, Depth = 0;
    std::vector<TBoltCandidate> Candidates;
};

// An empty slot, or a beam whose depth class has no pattern, comes back with no candidates;
// callers test that list rather than the depth.
TSlot SlotOf(const BuildingModel& Building, const TJunctionItem& It, size_t K) {
    TSlot s;
    if (It.MemberId[K] == 0) return s;
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, It.MemberId[K], w, d, a);
    s.Width = w;
    s.Depth = d;
    s.Candidates = BoltCandidates(GetDepthClass(d), It.Level[K]);
    return s;
}

// The candidate key doubles as the catalogue kind, so "31" looks up kind 31. Without such a row
// the record keeps its old contents, partner included.
void AssignByKey(BuildingModel& Building, Integer Rec, const std::string& Key, Integer Owner) {
    const TMetalData* row = FirstMetalOfKind(gMastBeamMetal.get(), TBeamHardwareColumns::Kind, std::stoi(Key));
    if (!row) return;
    TKanaRec k = Building.Kana[Rec];
    k.Partner = Owner;
    k.Values.set(0, static_cast<Double>(row->Code));
    k.Values.set(1, 0);
    k.Real161 = row->GetInt(TBeamHardwareColumns::ReferenceDepth);
    Building.Kana[Rec] = k;
}

// Nuts land on the face whose bolts the opposite side does not share.
bool HasUnshared(int32_t M, int32_t O) { return (static_cast<uint32_t>(M) & ~static_cast<uint32_t>(O)) != 0; }

// First and Second index the candidate lists of the two slots given to PairOptions; -1 marks a
// side without candidates.
struct TOption {
    int First = -1, Second = -1;
    int32_t Mask = 0;
    int32_t Weight = 0;
};

std::vector<TOption> PairOptions(const TSlot& A, const TSlot& B) {
    std::vector<TOption> out;
    const bool a = !A.Candidates.empty(), b = !B.Candidates.empty();
    if (a && b) {
        const bool bLeads = LessEps(A.Depth, B.Depth, kEps);
        const TSlot& lead = bLeads ? B : A;
        const TSlot& other = bLeads ? A : B;
        for (size_t i = 0; i < lead.Candidates.size(); ++i)
            for (size_t j = 0; j < other.Candidates.size(); ++j) {
                TOption o;
                o.Mask = lead.Candidates[i].Mask & other.Candidates[j].Mask;
                o.Weight = CountPatternBits(o.Mask);
                o.First = static_cast<int>(bLeads ? j : i);
                o.Second = static_cast<int>(bLeads ? i : j);
                out.push_back(o);
            }
    } else if (b) {
        for (size_t i = 0; i < B.Candidates.size(); ++i) out.push_back({-1, static_cast<int>(i), B.Candidates[i].Mask, 0});
    } else if (a) {
        for (size_t i = 0; i < A.Candidates.size(); ++i) out.push_back({static_cast<int>(i), -1, A.Candidates[i].Mask, 0});
    }
    // Puts the options with most shared bits first. Swaps can reorder equal weights: 1a, 1b, 2
    // becomes 2, 1b, 1a. The column search takes the first fit, so another sorting method could
    // change which hardware is placed.
    for (size_t i = 0; i + 1 < out.size(); ++i)
        for (size_t j = i + 1; j < out.size(); ++j)
            if (out[i].Weight < out[j].Weight) std::swap(out[i], out[j]);
    return out;
}

}  // namespace

bool BoltPatternMask(uint8_t R, uint8_t V, int32_t StepShift, int32_t LevelShift, int32_t& Mask) {
    static constexpr std::array<std::array<uint32_t, 7>, 3> kBase{{
        {5, 2, 6, 5, 5, 5, 5},
        {9, 18, 17, 10, 19, 25, 9},
        {65, 130, 66, 67, 131, 193, 194},
    }};
    Mask = 0;
    if (R < 1 || R > 3) return false;
    // Index 0 is "any other variant", 1..6 the variants 2..7.
    const size_t v = V >= 2 && V <= 7 ? static_cast<size_t>(V - 1) : 0;
    const uint32_t base = kBase[R - 1][v];
    if (base == 0) return false;
    // The step shift has to come first. Base 5 moved up 3 and down 2 gives 40, then 10; moved down
    // first it would lose its lowest bit and end as 8.
    Mask = static_cast<int32_t>(Shifted(Shifted(base, StepShift), LevelShift));
    return true;
}

int32_t CountPatternBits(int32_t X) { return std::popcount(static_cast<uint32_t>(X) & 0x1FFFFFFFu); }

// Classes 6 and 9 belong to two families and get four candidates. Class 9 at level 0 gives masks
// 65 and 130 for 31 and 32, then 9 and 18 moved up 3 steps, 72 and 144, for 21 and 22. The larger
// family comes first, which matters because a beam alone at a junction takes entry 0.
std::vector<TBoltCandidate> BoltCandidates(Integer C, double Level) {
    std::vector<TBoltCandidate> out;
    const int32_t s = DivTol(Level, 3000, 1e-11);
    auto add = [&](uint8_t r, Integer from, const char* k1, const char* k2) {
        int32_t m = 0;
        BoltPatternMask(r, 1, C - from, s, m);
        out.push_back({k1, m});
        BoltPatternMask(r, 2, C - from, s, m);
        out.push_back({k2, m});
    };
    if (C >= 9 && C <= 15) add(3, 9, "31", "32");
    if (C >= 6 && C <= 9) add(2, 6, "21", "22");
    if (C >= 4 && C <= 6) add(1, 4, "11", "12");
    return out;
}

// Slots 0 and 1 hold the beams on the two sides of the host, slots 2 and 3 the members that take
// kind 3 column hardware. Both beams are chosen before either is written, because the nut test
// needs the opposite mask.
void PlaceHostMetals3(BuildingModel& Building, const TMetalPlaceSettings&, Integer Host, const TJunctionList& List,
                      double Angle) {
    const TMetalData* k3row = FirstMetalOfKind(gMastColmMetal.get(), TColumnHardwareColumns::Kind, 3);
    TBuzaiInfoRec h;
    GetMemberInfo(Building, Host, h);
    const int32_t deg10 = RadToDeg10(Angle);
    const Double s3 = (deg10 == 900 || deg10 == 2700) ? 1.0 : 0.0;
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        const std::array<TSlot, 2> slot{SlotOf(Building, it, 0), SlotOf(Building, it, 1)};
        std::array<int, 2> choice{-1, -1};
        if (!slot[0].Candidates.empty() && !slot[1].Candidates.empty()) {
            // The deeper beam runs the outer loop, and a later pair must share strictly more bits
            // to replace the best, so the earliest of equal pairs wins. Starting best at -1 lets a
            // pair without shared bits be accepted too.
            const size_t p = LessEps(slot[0].Depth, slot[1].Depth, kEps) ? 1 : 0;
            const size_t o = 1 - p;
            int best = -1;
            for (size_t i = 0; i < slot[p].Candidates.size(); ++i)
                for (size_t j = 0; j < slot[o].Candidates.size(); ++j) {
                    const int c = CountPatternBits(slot[p].Candidates[i].Mask & slot[o].Candidates[j].Mask);
                    if (best < 0 || c > best) {
                        best = c;
                        choice[p] = static_cast<int>(i);
                        choice[o] = static_cast<int>(j);
                    }
                }
        } else {
            for (size_t k = 0; k < 2; ++k)
                if (!slot[k].Candidates.empty()) choice[k] = 0;
        }
        const TPoint2D at = Pt_Polar(h.P1, Angle, it.Pos);
        for (size_t k = 0; k < 2; ++k) {
            // A locked end is not rewritten, but it took part in the choice above and so
            // influences the beam opposite.
            if (choice[k] < 0 || it.EndLocked[k] != 0) continue;
            const Integer rec = HardwareJointOf(Building, it.MemberId[k], it.MemberEnd[k]);
            if (rec == 0) continue;
            const TBoltCandidate& c = slot[k].Candidates[static_cast<size_t>(choice[k])];
            AssignByKey(Building, rec, c.Key, Host);
            const size_t o = 1 - k;
            // With nothing chosen opposite the mask is 0, so the bolts here count as unshared and
            // the perimeter test decides.
            const int32_t other = choice[o] >= 0 ? slot[o].Candidates[static_cast<size_t>(choice[o])].Mask : 0;
            if (HasUnshared(c.Mask, other) &&
                PerimeterSideTest(Building, at, k == 1 ? Byte(10) : Byte(11), h.ZTopS + it.Level[k], h.W / 2))
                SetMemberEndCode(Building, it.MemberId[k], static_cast<Byte>(it.MemberEnd[k]), 1);
        }
        if (!k3row) continue;
        for (size_t k = 2; k < 4; ++k) {
            if (it.MemberId[k] == 0 || it.EndLocked[k] != 0) continue;
            const Integer rec = HardwareJointOf(Building, it.MemberId[k], it.MemberEnd[k]);
            if (rec == 0) continue;
            TKanaRec r = Building.Kana[rec];
            r.Partner = Host;
            r.Values.set(0, static_cast<Double>(k3row->Code));
            r.Values.set(1, 0);
            r.Values.set(2, s3);
            r.Real161 = 0;
            Building.Kana[rec] = r;
        }
    }
}

void PlaceColumnMetals3(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column,
                        const TJunctionList& List) {
    TBuzaiInfoRec c;
    GetMemberInfo(Building, Column, c);
    Double cw = 0, cd = 0, ca = 0;
    GetMemberSectionAngle(Building, Column, cw, cd, ca);
    double top = 0, foot = 0;
    GetMemberHeights(Building, Column, 0, top, foot);
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        const std::array<TSlot, 4> face{SlotOf(Building, it, 0), SlotOf(Building, it, 1), SlotOf(Building, it, 2),
                                        SlotOf(Building, it, 3)};
        const std::array<std::vector<TOption>, 2> options{PairOptions(face[0], face[2]), PairOptions(face[1], face[3])};
        std::array<int, 2> pick{-1, -1};
        if (!options[0].empty() && !options[1].empty()) {
            // ColumnWinLose names the direction that gets first call. Its options run in the outer
            // loop, so it keeps its best sharing while the other direction moves down its list
            // until the masks have no common bit. If no combination fits, both picks stay -1 and
            // the junction gets no beam hardware.
            const size_t a = Settings.ColumnWinLose == 1 ? 1 : 0, b = 1 - a;
            bool found = false;
            for (size_t i = 0; i < options[a].size() && !found; ++i)
                for (size_t j = 0; j < options[b].size() && !found; ++j)
                    if ((options[a][i].Mask & options[b][j].Mask) == 0) {
                        pick[a] = static_cast<int>(i);
                        pick[b] = static_cast<int>(j);
                        found = true;
                    }
        } else {
            for (size_t p = 0; p < 2; ++p)
                if (!options[p].empty()) pick[p] = 0;
        }
        // The chosen entry of face k, or -1.
        auto entry = [&](size_t k) {
            // Face k uses the list of its direction, k % 2. Faces 0 and 1 were passed as A and
            // read First; faces 2 and 3 were passed as B and read Second.
            if (it.MemberId[k] == 0 || pick[k % 2] < 0) return -1;
            const TOption& o = options[k % 2][static_cast<size_t>(pick[k % 2])];
            return k < 2 ? o.First : o.Second;
        };
        for (size_t k = 0; k < 4; ++k) {
            const int e = entry(k);
            if (e < 0 || face[k].Candidates.empty() || it.EndLocked[k] != 0) continue;
            const Integer rec = HardwareJointOf(Building, it.MemberId[k], it.MemberEnd[k]);
            if (rec == 0) continue;
            const TBoltCandidate& cand = face[k].Candidates[static_cast<size_t>(e)];
            AssignByKey(Building, rec, cand.Key, Column);
            const size_t opp = (k + 2) % 4;
            const int oe = entry(opp);
            const int32_t other = oe >= 0 && !face[opp].Candidates.empty()
                                      ? face[opp].Candidates[static_cast<size_t>(oe)].Mask
                                      : 0;
            if (HasUnshared(cand.Mask, other) &&
                PerimeterSideTest(Building, c.P1, static_cast<Byte>(opp),
                                  foot + it.Pos + it.Level[k],
                                  std::max(cw, cd) / 2))
                SetMemberEndCode(Building, it.MemberId[k], static_cast<Byte>(it.MemberEnd[k]), 1);
        }
    }
}

void PlaceColumnFinishMetals3(BuildingModel& Building, Integer Column) {
    Double w0 = 0, d0 = 0, a = 0;
    GetMemberSectionAngle(Building, Column, w0, d0, a);
    // The fitting turns with the post's long side in the plan.
    const TPostPlanSection plan = PostPlanSection(w0, d0, a);
    const double w = plan.Width, d = plan.Depth;
    Integer kind = 1;
    // 240 mm on either plan side is tested before 120 mm, so a post 120 wide and 240 deep takes
    // kind 4 with turned 1, not kind 2. One 240 wide and 120 deep takes kind 4 with turned 0.
    if (EqualEps(w, 24000, kEps) || EqualEps(d, 24000, kEps)) kind = 4;
    else if (EqualEps(w, 12000, kEps)) kind = 2;
    const double turned = kind == 4 && EqualEps(d, 24000, kEps) ? 1.0 : 0.0;
    const TMetalData* row = FirstMetalOfKind(gMastColmMetal.get(), TColumnHardwareColumns::Kind, kind);
    const Integer rec = HardwareJointOf(Building, Column, 0);
    if (!row || rec == 0) return;
    TKanaRec k = Building.Kana[rec];
    k.Values.set(0, static_cast<Double>(row->Code));
    k.Values.set(1, 1);
    k.Values.set(2, turned);
    k.Real161 = 0;
    Building.Kana[rec] = k;
}

void TScheme3Family::PlaceHost(THardwareRun& Run, int, Integer Host, double Angle, double, double) {
    PlaceHostMetals3(Run.Building, Run.Settings, Host, Run.Junctions, Angle);
}
void TScheme3Family::PlaceColumn(THardwareRun& Run, Integer Column) {
    PlaceColumnMetals3(Run.Building, Run.Settings, Column, Run.Junctions);
}
// One marked junction is enough: the fitting belongs to the column, and going on would write the
// same record again.
void TScheme3Family::PlaceColumnFinish(THardwareRun& Run, Integer Column) {
    for (int n = 1; n <= Run.Junctions.Count(); ++n)
        if (Run.Junctions.Item(n).Marked != 0) {
            PlaceColumnFinishMetals3(Run.Building, Column);
            return;
        }
}

void InstallScheme3Family() {
    // Static, because the pointer handed over has to outlive this call.
    static TScheme3Family family;
    SetHardwareSchemeFamily(3, &family);
}
