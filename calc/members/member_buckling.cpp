/*
 * Checks posts and struts for buckling under vertical load, wall action and wind. A post is cut
 * into lengths between the members that brace it, and each length gets its slenderness, allowable
 * stresses, axial forces in both plan directions, wind bending and a combined judgement. Wall
 * forces are carried down from the post above through its stored results, so upper storeys must be
 * calculated before lower ones. A place index, built once per run and kept in the run context,
 * finds nearby posts and walls. Plan coordinates are in hundredths of a millimetre, lengths along
 * the post in millimetres.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/common/keisan_run_helpers.h"
#include "calc/common/post_side_walls.h"
#include "calc/common/section_geometry.h"
#include "calc/members/member_checks.h"
#include "calc/members/section_members.h"
#include "calc/results/records/keisan_build.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_walls.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/results/parts/keisan_wind.h"
#include "core/keisan/keisan_env.h"
#include "core/shapes/polygon_boolean.h"
#include "core/settings/project_settings.h"
#include "geometry/segment_cells.h"
#include "geometry/tolerance.h"
#include "model/outlines/post_faces.h"
#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"

namespace {

constexpr double kEps = 1e-4;

// Level heights are stored in plan units: 290000 gives 2900 mm. A level outside 0 to 6 gives 0
// instead of reading past the table, which lets callers ask for the level below the lowest.
double LevelMm(const BuildingModel& Building, int Level) {
    if (Level < 0 || Level > 6) return 0;
    return Building.LevelHeight(Level) / 100;
}

// True when P lies within a floor area outline of the storey; Run uses it to keep inner posts free
// of wind.
bool IsInsideOuterPerimeter(const BuildingModel& Building, int32_t Storey, const TPoint2D& P) {
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Perimeters.Count(); ++i) {
        const TPerimeterRec r = m.Perimeters[i];
        if (r.RegionKind != kRegionFloorArea || r.Floor != Storey) continue;
        const int32_t count = r.PointCount;  // packed record: copy out before binding
        // The stored count is clamped to 42 before the outline is read, so a damaged count can't
        // ask for more points than that.
        const int32_t n = std::clamp<int32_t>(count, 0, 42);
        std::vector<TPoint2D> pts = RecordPoints(r.Outline, n);
        if (pts.size() < 3) continue;
        // The test wants a closed ring, so the first point is repeated at the end while the count
        // passed leaves the repeat out.
        pts.push_back(pts.front());
        if (Poly_PointInside(P, pts.data(), static_cast<int32_t>(pts.size()) - 1) == 3) return true;
    }
    return false;
}

struct TSegLoads {
    double G = 0, PFloor = 0, PBeam = 0, PSeismic = 0, S = 0;
};

// Sums the loads acting above Lower and up to and including Upper. The half-open range keeps a
// load at a brace from counting twice: with lengths 0 to 1200 and 1200 to 2700, one at 1200
// belongs to the first.
TSegLoads SumSegmentLoads(const TDSanteiSection& S, double Lower, double Upper) {
    TSegLoads t;
    for (int32_t i = 0; i < S.Loads.Count(); ++i) {
        const TDSanteiLoadInfo& e = *S.Loads.GetItem(i);
        if (!GreaterEps(e.PosMinus, Lower, kEps) || !LessEqEps(e.PosMinus, Upper, kEps)) continue;
        t.G += e.DeadLoadG, t.PFloor += e.FloorLiveLoadP, t.PBeam += e.BeamLiveLoadP;
        t.PSeismic += e.SeismicLiveLoadP, t.S += e.SnowLoadS;
    }
    return t;
}

// The connections through which the member passes its load on.
int32_t SupportCount(const TDSantei& M) {
    // The comparison adds 1 for each connection in direction 2.
    int32_t n = 0;
    for (int32_t i = 0; i < M.Connects.Count(); ++i) n += M.Connects.GetItem(i)->LoadDirection == 2;
    return n;
}

// Finds the calculation wall for a member number. A negative number, used for a side without a
// wall, gives null, as does a wall with no record; the list is keyed without the wall base, hence
// the subtraction.
const TKeisanWall* WallRecord(const TKeisanMain& Root, int32_t OfsIndex) {
    if (OfsIndex < 0) return nullptr;
    const int32_t k = Root.Walls.IndexOfId(OfsIndex - OfsBaseValue(kBaseWall));
    return k < 0 ? nullptr : Root.Walls.GetItem(k);
}

// Carries one post through its check. It holds references to the run, the section check and the
// member's data, so it must not outlive them; CalcBuckling uses it as a temporary.
class TBucklingRun {
public:
    TBucklingRun(TSectionRunContext& Run, int32_t Storey, TDSantei& M, const TBuzaiInfoRec& Info)
        : fRun(Run), fStorey(Storey), fM(M), fInfo(Info) {}
    void Run();

private:
    TSectionRunContext& fRun;
    int32_t fStorey;
    TDSantei& fM;
    const TBuzaiInfoRec& fInfo;
    // Set at the start of Run and read by FillWind.
    bool fInside = false;

    void FillDirection(int Dir, TDSanteiZakutuData& D, const TSegLoads& L, double Area);
    void FillWind(TDSanteiZakutuData& D, const TDSanteiZakutuData& O, double Height, double Length);
    void CheckCase(int Dir, const TDSanteiZakutu& Z, TDSanteiZakutuData& D, bool WindY);
    double UpperN6(int Dir, int Sense) const;
};

}  // namespace

// Each post and strut of the run under its place rounded to a unit, and
// each wall under the metre cells it crosses, in the run's order, so a post
// finds those standing on it and the walls at its sides without reading
// every member. A wall crossing more cells than any plan holds (a damaged
// record) is kept apart and read by every post, so memory stays in
// proportion to the walls' lengths.
struct TMembersByPlace {
    // The values are positions in the run's member list, not member numbers, so sorting them gives
    // back the run's order.
    std::map<std::pair<int64_t, int64_t>, std::vector<size_t>> Posts, Walls;
    std::vector<size_t> WallsEverywhere;
};

namespace {

constexpr double kWallCell = 100000;  // 1 m in plan units
// 100 km of cells: past any house, short of a burden on memory.
constexpr int64_t kWallCellsMax = 100000;

int64_t WallCell(double V) { return GridCellOf(V, kWallCell); }

// Builds the index at the first call and returns the same one afterwards. The member list and the
// wall records must therefore be complete before the first post is checked, as later additions
// would not be found.
const TMembersByPlace& ByPlace(TSectionRunContext& Run) {
    if (!Run.ByPlace) {
        auto made = std::make_shared<TMembersByPlace>();
        for (size_t i = 0; i < Run.Members.size(); ++i) {
            const int32_t ofs = Run.Members[i];
            if (OfsBaseOf(ofs) == kBaseColumn || OfsBaseOf(ofs) == kBaseTuka) {
                TBuzaiInfoRec o{};
                FillMemberInfo(Run.Building, ofs, o);
                // Coordinates rounded to whole units make the key; PostsNear allows for a
                // neighbour that rounds the other way.
                made->Posts[{std::llround(o.P1.X), std::llround(o.P1.Y)}].push_back(i);
            } else if (OfsBaseOf(ofs) == kBaseWall) {
                const TKeisanWall* w = WallRecord(Run.Root, ofs);
                if (!w) continue;
                // A wall a little off its axis meets a post's side within
                // half its thickness of where its line crosses the side.
                const int32_t rec = w->WallIndex;
                const double half =
                    rec >= 1 && rec <= Run.Building.Walls.Count() ? std::fabs(Run.Building.Walls[rec].Thickness) / 2 : 0;
                // Wall records hold millimetres, so they are brought to plan units before the
                // cells are taken.
                const TPoint2D s{w->StartX * 100, w->StartY * 100}, e{w->EndX * 100, w->EndY * 100};
                // The margin is at least a tenth of a cell, 100 mm: a wall 150 mm thick has a half
                // of 7500 units and gets 10000, one 300 mm thick gets 15000.
                if (!ForEachCellCrossed(s, e, kWallCell, std::max(kWallCell / 10, half), kWallCellsMax,
                                        [&](int64_t cx, int64_t cy) { made->Walls[{cx, cy}].push_back(i); }))
                    made->WallsEverywhere.push_back(i);
            }
        }
        Run.ByPlace = std::move(made);
    }
    return *Run.ByPlace;
}

// A wall crossing several cells is collected several times, so positions are sorted and repeats
// dropped: 7, 3, 7 becomes 3, 7. The fixed order matters because FillDirection keeps the first
// wall that fits.
std::vector<int32_t> InRunOrder(const TSectionRunContext& Run, std::vector<size_t> At) {
    std::sort(At.begin(), At.end());
    At.erase(std::unique(At.begin(), At.end()), At.end());
    std::vector<int32_t> members;
    for (const size_t i : At) members.push_back(Run.Members[i]);
    return members;
}

// The run's posts and struts within a unit of P, in the run's order.
std::vector<int32_t> PostsNear(TSectionRunContext& Run, const TPoint2D& P) {
    const TMembersByPlace& by = ByPlace(Run);
    std::vector<size_t> at;
    const int64_t x = std::llround(P.X), y = std::llround(P.Y);
    // Two points closer than the tolerance can round to different units, as 1000.49999 and
    // 1000.50001 do, so the eight neighbouring places are searched too. The caller still compares
    // exact positions.
    for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy) {
            const auto it = by.Posts.find({x + dx, y + dy});
            if (it != by.Posts.end()) at.insert(at.end(), it->second.begin(), it->second.end());
        }
    return InRunOrder(Run, std::move(at));
}

// The run's walls in the cells the box Lo-Hi touches, in the run's order.
std::vector<int32_t> WallsNear(TSectionRunContext& Run, const TPoint2D& Lo, const TPoint2D& Hi) {
    const TMembersByPlace& by = ByPlace(Run);
    std::vector<size_t> at;
    // Cells only narrow the choice: a wall found here may still be clear of the box, which the
    // caller must test.
    for (int64_t cx = WallCell(Lo.X); cx <= WallCell(Hi.X); ++cx)
        for (int64_t cy = WallCell(Lo.Y); cy <= WallCell(Hi.Y); ++cy) {
            const auto it = by.Walls.find({cx, cy});
            if (it != by.Walls.end()) at.insert(at.end(), it->second.begin(), it->second.end());
        }
    // Walls kept apart from the cells join every search, or they would be missed.
    at.insert(at.end(), by.WallsEverywhere.begin(), by.WallsEverywhere.end());
    return InRunOrder(Run, std::move(at));
}

// Wall force handed down by the post standing on this one, for one direction and one sense. The
// stored N6 of that post already includes what came from above it, so no further climb is needed.
// The first post at the same place starting on the storey where this one ends decides the result;
// with none, it is 0.
double TBucklingRun::UpperN6(int Dir, int Sense) const {
    for (int32_t ofs : PostsNear(fRun, {fInfo.P1.X, fInfo.P1.Y})) {
        TBuzaiInfoRec o{};
        FillMemberInfo(fRun.Building, ofs, o);
        if ((o.Kind != kKindColumn && o.Kind != kKindTuka) || o.FloorS != fInfo.FloorE) continue;
        if (!EqualEps(o.P1.X, fInfo.P1.X, kEps) || !EqualEps(o.P1.Y, fInfo.P1.Y, kEps)) continue;
        const int32_t k = fRun.Root.SectionChecks.IndexOfId(ofs);
        // A post above without a section check ends the search with 0.
        if (k < 0) return 0;
        const TDSantei& up = *fRun.Root.SectionChecks.GetItem(k);
        double sum = 0;
        // The buckling records must already be filled: a post not yet checked has none and would
        // add 0.
        for (int32_t s = 0; s < up.Sections.Count(); ++s) {
            const TDSanteiSection& sec = *up.Sections.GetItem(s);
            for (int32_t b = 0; b < sec.Bucklings.Count(); ++b) {
                const TDSanteiZakutu& z = *sec.Bucklings.GetItem(b);
                const TDSanteiZakutuData* d = Dir == 0 ? z.DataY.get() : z.DataX.get();
                if (d) sum += d->GetN6(Sense);
            }
        }
        return sum;
    }
    return 0;
}

// Finds the walls at the post's two opposite sides in direction Dir (0 is Ｙ, 1 is Ｘ), turns their
// capacities into axial force and fills the axial force and stress for the seven load cases.
void TBucklingRun::FillDirection(int Dir, TDSanteiZakutuData& D, const TSegLoads& L, double Area) {
    // Ｙ: (－) the south face, (＋) the north one; Ｘ: (－) west, (＋) east, by
    // the plan's compass at any angle. The walls at the post by the rule the
    // N-value check and the required tension use.
    std::array<TPoint2D, 5> square{};
    PostCompassOutline(fInfo.P1, fInfo.W, fInfo.H, fInfo.Angle, square);
    // The fifth point closes the outline.
    square[4] = square[0];
    TPoint2D lo = square[0], hi = square[0];
    for (const TPoint2D& p : square) {
        lo.X = std::min(lo.X, p.X), lo.Y = std::min(lo.Y, p.Y);
        hi.X = std::max(hi.X, p.X), hi.Y = std::max(hi.Y, p.Y);
    }
    // A millimetre's margin against the edge tests' own tolerance.
    lo.X -= 100, lo.Y -= 100, hi.X += 100, hi.Y += 100;
    const TPostFace minus = Dir == 0 ? TPostFace::South : TPostFace::West;
    const TPostFace plus = Dir == 0 ? TPostFace::North : TPostFace::East;
    // -1 marks a side without a wall. FillWind and WallRecord depend on that mark.
    D.SetWallMinus(-1), D.SetWallPlus(-1);
    D.SetWallMinusQaPlus(0), D.SetWallMinusQaMinus(0), D.SetWallPlusQaPlus(0), D.SetWallPlusQaMinus(0);
    const double foot = std::min(fInfo.ZTopS, fInfo.ZTopE), head = std::max(fInfo.ZTopS, fInfo.ZTopE);
    for (int32_t ofs : WallsNear(fRun, lo, hi)) {
        // The first wall found for a side stays, so once both are set the rest can't change
        // anything.
        if (D.WallMinus != -1 && D.WallPlus != -1) break;
        const TKeisanWall* w = WallRecord(fRun.Root, ofs);
        if (!w) continue;
        // The calculation wall's ends run in the wall's positive sense, as
        // its capacities (+) and (－) do.
        const TPoint2D s{w->StartX * 100, w->StartY * 100}, e{w->EndX * 100, w->EndY * 100};
        // A wall at a post's side crosses its square: one apart from it is
        // passed over before the member is read.
        if (std::max(s.X, e.X) < lo.X || std::min(s.X, e.X) > hi.X || std::max(s.Y, e.Y) < lo.Y ||
            std::min(s.Y, e.Y) > hi.Y)
            continue;
        const TOrientedMember wm = OrientMember(fRun.Building, ofs);
        // These are heights and hide the plan box of the same names for the rest of the loop body.
        const double lo = std::min(wm.Info.ZTopS, wm.Info.ZTopE), hi = std::max(wm.Info.ZTopS, wm.Info.ZTopE);
        // The wall must share some height with the post. One whose top is at 3000 beside a post
        // starting at 3000 overlaps by 0 and is passed over.
        if (!(std::min(hi, head) - std::max(lo, foot) > 0)) continue;
        const double paP = w->GetAllowCapPlus(0), paM = w->GetAllowCapMinus(0);
        const int32_t rec = w->WallIndex;
        const double reach =
            rec >= 1 && rec <= fRun.Building.Walls.Count() ? std::fabs(fRun.Building.Walls[rec].Thickness) / 2 : 0;
        if (D.WallMinus == -1) {
            const TWallAtPost at = WallAtPostSide(square, fInfo.P1, minus, s, e, fRun.Env.WallSlant, reach);
            // A wall on the minus side that starts at the post runs away from it, against the
            // axis, so its capacities change places.
            if (at == TWallAtPost::Start) D.SetWallMinus(ofs), D.SetWallMinusQaPlus(paM), D.SetWallMinusQaMinus(paP);
            // One that ends at the post runs along the axis and keeps them.
            if (at == TWallAtPost::End) D.SetWallMinus(ofs), D.SetWallMinusQaPlus(paP), D.SetWallMinusQaMinus(paM);
        }
        if (D.WallPlus == -1) {
            const TWallAtPost at = WallAtPostSide(square, fInfo.P1, plus, s, e, fRun.Env.WallSlant, reach);
            // On the plus side it is the other way round: a wall starting at the post runs along
            // the axis, one ending there runs against it.
            if (at == TWallAtPost::Start) D.SetWallPlus(ofs), D.SetWallPlusQaPlus(paP), D.SetWallPlusQaMinus(paM);
            if (at == TWallAtPost::End) D.SetWallPlus(ofs), D.SetWallPlusQaPlus(paM), D.SetWallPlusQaMinus(paP);
        }
    }
    // Height of the storey just below the post's upper end.
    const double H = LevelMm(fRun.Building, fInfo.FloorE) - LevelMm(fRun.Building, fInfo.FloorE - 1);
    const TKeisanWall* wmn = WallRecord(fRun.Root, D.WallMinus);
    const TKeisanWall* wpl = WallRecord(fRun.Root, D.WallPlus);
    // A side without a wall has length 0, and the guarded division then drops its term.
    const double Lm = wmn ? wmn->Length : 0, Lp = wpl ? wpl->Length : 0;
    // Each wall turns its capacity into a vertical force by height over length, and the two sides
    // pull against each other. With H 2800, a plus wall of 4 over 1400 and a minus wall of 6 over
    // 2800, alike in both senses, this gives 4 * 2 - 6 * 1 = 2 and the next line gives -2.
    D.SetStoreyN6Plus(D.WallPlusQaPlus * SafeDivide(H, Lp) - D.WallMinusQaPlus * SafeDivide(H, Lm));
    D.SetStoreyN6Minus(D.WallMinusQaMinus * SafeDivide(H, Lm) - D.WallPlusQaMinus * SafeDivide(H, Lp));
    for (int k = 0; k < 2; ++k) {
        // A negative sum is the one that counts, kept as a magnitude: 2 and -2 above become 0 and
        // 2.
        D.SetStoreyN6(k, std::fabs(std::min(0.0, k == 0 ? D.StoreyN6Plus : D.StoreyN6Minus)));
        D.SetUpperStoreyN6(k, UpperN6(Dir, k));
        // The total includes the storey above and is what the post below will read through
        // UpperN6.
        D.SetN6(k, D.GetStoreyN6(k) + D.GetUpperStoreyN6(k));
    }
    const bool snow = fRun.Work.Kouzou.HeavySnow;
    const double extra = snow ? 0.35 * L.S : 0;
    const double gp = L.G + L.PBeam;
    // With dead load 10, beam live load 5, snow 4 and a larger N6 of 8 under heavy snow, cases 0,
    // 2, 3, 4 and 5 give 15, 17.8, 19, 24.4 and 16.4. Cases 1 and 6 carry nothing. The snow share
    // in cases 4 and 5 is 0 outside heavy snow regions.
    const std::array<double, 7> axial{gp, 0, gp + 0.7 * L.S, gp + L.S, std::max(D.GetN6(0), D.GetN6(1)) + gp + extra,
                                      gp + extra, 0};
    for (int c = 0; c < 7; ++c) {
        D.SetAxialForce(c, axial[static_cast<size_t>(c)]);
        D.SetBucklingStress(c, SafeDivide(D.GetAxialForce(c), Area));
    }
}

// Wind on the post in D's direction, with the width it gathers taken from the walls of the other
// direction, O. The walls of both directions must be found first.
void TBucklingRun::FillWind(TDSanteiZakutuData& D, const TDSanteiZakutuData& O, double Height, double Length) {
    // Wind bends the post only when it is outside the floor outline and has no wall on either side
    // in this direction.
    D.SetHasWindPressure(!fInside && D.WallMinus == -1 && D.WallPlus == -1 ? 255 : 0);
    if (!D.HasWindPressure) return;
    const TKeisanWindCa& w = fRun.Root.Wind;
    D.SetHeightZ(Height * 0.001);
    double kz = 1;
    if (!LessEqEps(w.MeanHeightH, w.TerrainZb, kEps)) {
        // Heights below the terrain limit count as that limit. With a limit of 5, a post at 3, a
        // mean height of 8 and an exponent of 0.2, kz is (5 / 8) to the power 0.4, about 0.829. A
        // building no higher than the limit keeps 1.
        const double z = LessEqEps(D.HeightZ, w.TerrainZb, kEps) ? w.TerrainZb : D.HeightZ;
        kz = std::pow(SafeDivide(z, w.MeanHeightH), 2 * w.TerrainAlpha);
    }
    D.SetKz(kz);
    const TKeisanWall* om = WallRecord(fRun.Root, O.WallMinus);
    const TKeisanWall* op = WallRecord(fRun.Root, O.WallPlus);
    // Half of each adjoining wall belongs to this post: walls of 1820 and 910 give 1365.
    D.SetTribWidth((om ? om->Length / 2 : 0) + (op ? op->Length / 2 : 0));
    const double q = w.VelocityPressure;
    D.SetWindLoadWindward((w.WallCpeWindward * D.Kz - w.Cpi) * q * D.TribWidth * 0.001);
    D.SetWindLoadLeeward(std::fabs(w.WallCpeLeeward) * q * D.TribWidth * 0.001);
    // Midspan moment of an evenly loaded span held at both ends, w L² / 8. The 0.001 turns a load
    // per metre into one per millimetre: a length of 2800 and a load of 1000 give 980000.
    D.SetWindMomentWindward(Length * Length * D.WindLoadWindward / 8 * 0.001);
    D.SetWindMomentLeeward(Length * Length * D.WindLoadLeeward / 8 * 0.001);
}

// Judges one direction for the load cases and stores the ratios in the Ｙ or Ｘ wind record. WindY
// chooses that record and the wording of the warning; the forces are the same for both.
void TBucklingRun::CheckCase(int Dir, const TDSanteiZakutu& Z, TDSanteiZakutuData& D, bool WindY) {
    TDSanteiZakutuWindData& W = WindY ? *D.WindY : *D.WindX;
    // Ｘ bends about the weak axis (Zy, fby), Ｙ about the strong one, for a
    // post laid as at 0 degrees: one its quarter turns lay across takes the
    // other axis, so that its section's width and depth follow the plan.
    const bool x = Dir == 1;
    // At one quarter turn Ｘ takes the strong axis and Ｙ the weak one; at two quarter turns they
    // are back as at 0 degrees.
    const bool weak = x != (PostQuarterTurns(fInfo.Angle) % 2 == 1);
    if (D.HasWindPressure)
        W.SetBendStress(SafeDivide(std::max(D.WindMomentWindward, D.WindMomentLeeward), weak ? fM.Zy : fM.Zx));
    const std::string detail = std::string(x ? "Ｘ方向" : "Ｙ方向") + (WindY ? " 座屈Ｙ方向" : " 座屈Ｘ方向");
    const bool snow = fRun.Work.Kouzou.HeavySnow;
    for (int c : {0, 2, 3, 4, 5, 6}) {
        // Cases 4 and 5 borrow the allowable stresses of case 1. Case 6 has none and carries no
        // axial force, so its ratio is 0.
        const int b = c == 4 || c == 5 ? 1 : c;
        const double fk = b > 3 ? 0 : weak ? Z.GetAllowableBucklingFky(b) : Z.GetAllowableBucklingFkx(b);
        const double fb = b > 3 ? 0 : weak ? fM.GetAllowableBendingFby(b) : fM.GetAllowableBendingFbx(b);
        W.SetBucklingStressRatio(c, SafeDivide(D.GetBucklingStress(c), fk));
        W.SetBendingStressRatio(c, c == 5 ? SafeDivide(W.BendStress, fb) : 0);
        // Axial and bending ratios add up, so 0.6 and 0.3 give 0.9 and pass. Bending enters in
        // case 5 alone.
        W.SetJudgeValue(c, W.GetBendingStressRatio(c) + W.GetBucklingStressRatio(c));
        const bool ok = LessEqEps(W.GetJudgeValue(c), 1, kEps);
        W.SetJudgeOk(c, ok ? 255 : 0);
        if (ok) continue;
        std::optional<TCalcWarning> warning;
        switch (c) {
            case 0: warning = TCalcWarning::MemberBucklingLong; break;
            // The judgement is stored in every case, but this warning and the one for case 4
            // depend on settings.
            case 2: if (snow) warning = TCalcWarning::MemberBucklingSnowLong; break;
            case 3: warning = TCalcWarning::MemberBucklingSnowShort; break;
            case 4: if (fRun.Env.ForceKyoZakutu) warning = TCalcWarning::MemberBucklingHorizontal; break;
            case 5: warning = TCalcWarning::MemberBucklingWind; break;
            default: break;
        }
        if (warning)
            fRun.Warnings.AddWarning(*warning, fM.OfsIndex, static_cast<uint8_t>(fStorey), {}, detail, 0, -1);
    }
}

// Splits each section at its braces and checks the lengths from the bottom up, adding one buckling
// record for each.
void TBucklingRun::Run() {
    fInside = IsInsideOuterPerimeter(fRun.Building, fStorey, fInfo.P1);
    const int32_t storeys = fRun.Building.Info.FloorCount;
    // Posts starting on the top storey have their own limit for length over smaller side.
    const double limit = fInfo.FloorS == storeys ? fRun.Root.Build.ColmRatioTop : fRun.Root.Build.ColmRatioOther;
    for (int32_t s = 0; s < fM.Sections.Count(); ++s) {
        TDSanteiSection& sec = *fM.Sections.GetItem(s);
        double bottom = 0, top = sec.SectionLength;
        // One place per middle storey, indexed by storey number, so index 0 stays empty.
        std::array<std::optional<double>, 6> slot{};
        std::array<double, 6> slotDist{};
        for (int32_t i = 0; i < fM.Connects.Count(); ++i) {
            const TDSanteiConnect& c = *fM.Connects.GetItem(i);
            // A member braces the post where it stands on more than one
            // support of its own, whichever way the load passes between the
            // two: a floor's beams framed into a through post hold it there.
            if (c.OwnFace < 7 || c.OwnFace > 10 || c.IsVirtual()) continue;
            const int32_t k = fRun.Root.SectionChecks.IndexOfId(c.TargetOfsIndex);
            if (k < 0 || SupportCount(*fRun.Root.SectionChecks.GetItem(k)) <= 1) continue;
            TBuzaiInfoRec p{};
            FillMemberInfo(fRun.Building, c.TargetOfsIndex, p);
            const int n = p.FloorS;
            // A brace of the storey where the post starts or ends moves that end of the checked
            // length; otherwise the ends are 0 and the section's length.
            if (n == fInfo.FloorS) bottom = c.PosMinus;
            else if (n == fInfo.FloorE) top = c.PosMinus;
            else if (n >= 1 && n <= 5) {
                const double d = std::fabs(LevelMm(fRun.Building, n) - p.ZTopS / 100);
                // Several members may frame in at one storey. The one whose top is nearest the
                // floor level is kept, and on a tie the earlier one stays.
                if (!slot[static_cast<size_t>(n)] || LessEps(d, slotDist[static_cast<size_t>(n)], kEps))
                    slot[static_cast<size_t>(n)] = c.PosMinus, slotDist[static_cast<size_t>(n)] = d;
            }
        }
        std::vector<double> pts{bottom};
        // Going by storey number puts the braces in order. A post from storey 1 to 3, 5600 long
        // and braced at 2800, gives points 0, 2800, 5600 and two lengths of 2800.
        for (int n = 1; n <= 5; ++n)
            if (slot[static_cast<size_t>(n)]) pts.push_back(*slot[static_cast<size_t>(n)]);
        pts.push_back(top);
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            TDSanteiZakutu& z = *sec.Bucklings.GetItem(sec.Bucklings.Add(std::make_unique<TDSanteiZakutu>(fRun.Root.RoundingMode)));
            const double L = pts[i + 1] - pts[i];
            z.SetBucklingLength(L);
            const double dmin = std::min(fM.Width, fM.Height);
            // A section without width or depth gets 0 here, which avoids dividing by zero.
            z.SetSlenderRatio(EqualEps(dmin, 0, kEps) ? 0 : L / dmin);
            z.SetSlenderRatioOk(LessEqEps(z.SlenderRatio, limit, kEps) ? 255 : 0);
            if (!z.SlenderRatioOk)
                fRun.Warnings.AddWarning(TCalcWarning::MemberSmallSideRatio, fM.OfsIndex, static_cast<uint8_t>(fStorey),
                                         {}, {}, 0, -1);
            // A zero radius (already reported with the member) gives 0, not infinity.
            z.SetLambdaX(SafeDivide(L, fM.RadiusIx));
            // Exceeding 150 raises a warning, but the strength is still worked out and judged.
            if (GreaterEps(z.LambdaX, 150, kEps))
                fRun.Warnings.AddWarning(TCalcWarning::MemberSlendernessXOver150, fM.OfsIndex,
                                         static_cast<uint8_t>(fStorey), {}, {}, 0, -1);
            z.SetLambdaY(SafeDivide(L, fM.RadiusIy));
            if (GreaterEps(z.LambdaY, 150, kEps))
                fRun.Warnings.AddWarning(TCalcWarning::MemberSlendernessYOver150, fM.OfsIndex,
                                         static_cast<uint8_t>(fStorey), {}, {}, 0, -1);
            // The strength falls with slenderness about each axis separately; CheckCase later
            // picks the axis that suits the post's turn.
            z.SetBaseFkx(BucklingStrengthFk(fM.BaseFc, z.LambdaX));
            z.SetBaseFky(BucklingStrengthFk(fM.BaseFc, z.LambdaY));
            for (int c = 0; c < 4; ++c) {
                z.SetAllowableBucklingFkx(c, AllowableBucklingStress(c, z.BaseFkx));
                z.SetAllowableBucklingFky(c, AllowableBucklingStress(c, z.BaseFky));
            }
            const TSegLoads l = SumSegmentLoads(sec, pts[i], pts[i + 1]);
            z.SetDeadLoad(l.G), z.SetFloorLiveLoad(l.PFloor), z.SetBeamLiveLoad(l.PBeam);
            z.SetSeismicLiveLoad(l.PSeismic), z.SetSnowLoad(l.S);
            // Height of the middle of this length: positions run from the post's foot, so the
            // foot's own height is added. From 0 to 2800 on a foot at 60000 units gives 1400 + 600
            // = 2000 mm.
            const double h = (pts[i] + pts[i + 1]) / 2 + fInfo.ZTopS / 100;
            FillDirection(0, *z.DataY, l, fM.Area);
            FillDirection(1, *z.DataX, l, fM.Area);
            // Each call reads the other direction's walls, so both FillDirection calls come first,
            // and the wind moments must be in place before CheckCase.
            FillWind(*z.DataY, *z.DataX, h, L);
            FillWind(*z.DataX, *z.DataY, h, L);
            CheckCase(0, z, *z.DataY, true);
            CheckCase(0, z, *z.DataY, false);
            CheckCase(1, z, *z.DataX, true);
            CheckCase(1, z, *z.DataX, false);
        }
    }
}

}  // namespace

// Compressive strength reduced for slenderness. The branches meet: at 30 the factor is 1, at 100
// both the line and the curve give 0.3. A slenderness of 92.4 gives 0.376 Fc, and one of 0 gives
// Fc, so the division is never reached with zero.
double BucklingStrengthFk(double Fc, double Lambda) {
    if (LessEqEps(Lambda, 30, kEps)) return Fc;
    if (LessEqEps(Lambda, 100, kEps)) return Fc * (1.3 - 0.01 * Lambda);
    return Fc * 3000 / (Lambda * Lambda);
}

// Allowable stress by load case. An Fk of 15 gives 5.5, 10, 7.15 and 8 for cases 0 to 3; other
// cases give 0.
double AllowableBucklingStress(int Case, double Fk) {
    switch (Case) {
        case 0: return 1.1 * Fk / 3;
        case 1: return 2 * Fk / 3;
        case 2: return 1.1 * Fk / 3 * 1.3;
        case 3: return 2 * Fk / 3 * 0.8;
        default: return 0;
    }
}

// Does nothing unless the member is a post or strut starting on this storey, so a through post is
// checked once, with the storey of its foot.
void CalcBuckling(TSectionRunContext& Run, int32_t Storey, TDSantei& Member) {
    TBuzaiInfoRec info{};
    FillMemberInfo(Run.Building, Member.OfsIndex, info);
    if ((info.Kind != kKindColumn && info.Kind != kKindTuka) || info.FloorS != Storey) return;
    TBucklingRun(Run, Storey, Member, info).Run();
}
