/*
 * Turns the strength kinds, panel figures and brace multipliers held by the calculation walls into
 * wall multipliers, wall quantities, allowable capacities and shear stiffnesses.
 * SetWallMultipliers first settles the kind of each face from the walls that meet its ends, then
 * works out the figures of each wall from the settled kinds. SetWallEffCapacities comes after it,
 * wall by wall, and reduces the stored capacities by the beam reduction. Results are written back
 * to Run.Root.Walls, so later steps read what earlier ones left there. Route 2 stops at the plain
 * multipliers and quantities.
 */
#include "calc/extraction/keisan_wall_multipliers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/shapes/point_helpers.h"
#include "geometry/box_grid.h"
#include "core/settings/project_settings.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_record_fields.h"
#include "model/access/member_type_codes.h"

namespace {

constexpr double cTol = 1e-4;

// The record itself: the pair tests below ask it for every pair of walls.
const TWallRec& ModelWall(const BuildingModel& Building, const TKeisanWall& W) { return Building.Walls[W.WallIndex]; }

// True when the drawn record runs against the calculation wall's direction. Faces 1 and 2, the
// brace direction and the plus and minus reductions of the record then have to be swapped before
// they are used with the calculation wall.
bool RunsBackward(const TWallRec& W) { return IsBackwardDirection(W.P1.X, W.P1.Y, W.P2.X, W.P2.Y); }

TPoint2D StartOf(const TKeisanWall& W) { return {W.StartX, W.StartY}; }
TPoint2D EndOf(const TKeisanWall& W) { return {W.EndX, W.EndY}; }

bool Same(const TPoint2D& A, const TPoint2D& B) { return EqualEps(A.X, B.X, cTol) && EqualEps(A.Y, B.Y, cTol); }

double Direction(const TKeisanWall& W) { return Pt_Angle(W.StartX, W.StartY, W.EndX, W.EndY); }

// The plan axis a wall drawn square or a hair off runs along (its ends
// within half its thickness across): 1 X, 2 Y, 0 neither.
int AxisOf(const TKeisanWall& W, const TCalcRun& Run) {
    // The record's thickness is in hundredths of a millimetre and the calculation wall's ends in
    // millimetres, hence the division.
    const double reach = AlongAxisReach(ModelWall(Run.Building, W).Thickness / 100);
    if (RunsAlongAxis(StartOf(W), EndOf(W), true, reach)) return 1;
    if (RunsAlongAxis(StartOf(W), EndOf(W), false, reach)) return 2;
    return 0;
}

// Walls along one axis lie on one line however little off square either
// was drawn; others by their directions. AxisA: AxisOf(A), asked once for
// all the walls near A.
bool Parallel(const TKeisanWall& A, int AxisA, const TKeisanWall& B, const TCalcRun& Run) {
    // Two square walls are settled here, so a hair's difference in angle cannot part them; a pair
    // without a common axis still gets the angle test.
    if (AxisA != 0 && AxisA == AxisOf(B, Run)) return true;
    const double a = Direction(A), b = Direction(B);
    // The half turn added lets walls drawn in opposite senses count as parallel.
    return AngleEqualEps(a, b, cTol) || AngleEqualEps(a, b + M_PI, cTol);
}

// An end of wall O at P of wall W: the same point, or, both along one axis,
// within half the thinner's thickness, as an end a hair across lies where a
// post's centre projects onto its line.
bool EndsMeet(const TPoint2D& P, const TPoint2D& Q, const TKeisanWall& W, const TKeisanWall& O, const TCalcRun& Run) {
    if (Same(P, Q)) return true;
    const double thinner =
        std::min(std::fabs(ModelWall(Run.Building, W).Thickness), std::fabs(ModelWall(Run.Building, O).Thickness)) / 100;
    // The larger of the X and Y gaps never exceeds the straight distance, so the quick test below
    // drops no pair the last test would accept.
    const double reach = HalfWidthReach(thinner);
    // Most ends asked lie farther apart along one axis than the distance
    // may: no distance nor axis is worked out for them.
    if (!LessEqEps(std::max(std::fabs(P.X - Q.X), std::fabs(P.Y - Q.Y)), reach, cTol)) return false;
    // Without a common axis only coinciding points meet, so oblique walls get no allowance for
    // thickness.
    const int axis = AxisOf(W, Run);
    if (axis == 0 || axis != AxisOf(O, Run)) return false;
    // Stricter than the quick test: with a reach of 4, gaps of 3 and 4 pass that one, but their
    // distance of 5 fails here.
    return LessEqEps(Pt_Dist(P.X, P.Y, Q.X, Q.Y), reach, cTol);
}

uint8_t KindOf(const TKeisanWall& W, int Face) { return Face == 1 ? W.StrengthKind1 : W.StrengthKind2; }
uint8_t JoinOf(const TKeisanWall& W, int Face) { return Face == 1 ? W.JoinCandidate1 : W.JoinCandidate2; }

bool EndsFinite(const TKeisanWall& W) {
    return std::isfinite(W.StartX) && std::isfinite(W.StartY) && std::isfinite(W.EndX) && std::isfinite(W.EndY);
}

// A run of spandrel faces bounds a face only within this length (mm) of
// the face's far end.
constexpr double cSpandrelRun = 2000;

// The neighbours of a wall: the other walls of its storey along its line.
// With the walls' end boxes (WallEndBoxes), only those that can meet the
// walks from the wall's ends, which go no farther than the spandrel run
// from one of them.
std::vector<int32_t> Neighbours(int32_t Position, const TCalcRun& Run, const TBoxGrid* Ends) {
    // Picks by storey and direction alone. A parallel wall on another line can be in the list too,
    // so callers must still test the ends with EndsMeet.
    const TKeisanWall& w = *Run.Root.Walls.GetItem(Position);
    const Byte storey = ModelWall(Run.Building, w).FloorLo;
    const int axis = AxisOf(w, Run);
    std::vector<int32_t> out;
    auto take = [&](int32_t k) {
        if (k == Position) return;
        const TKeisanWall& o = *Run.Root.Walls.GetItem(k);
        if (ModelWall(Run.Building, o).FloorLo == storey && Parallel(w, axis, o, Run)) out.push_back(k);
    };
    // The boxes are matched to walls by position, so a grid with another count is not used. It is
    // also skipped when the wall has no finite ends to build a query from; all walls are then
    // tried.
    if (!Ends || Ends->Count() != Run.Root.Walls.Count() || !EndsFinite(w)) {
        for (int32_t k = 0; k < Run.Root.Walls.Count(); ++k) take(k);
        return out;
    }
    // Past the tolerance of the end tests, and the reach of an end a hair across.
    const double cReach = cSpandrelRun + HalfWidthReach(ModelWall(Run.Building, w).Thickness / 100) + 1;
    std::vector<int32_t> near;
    // A walk stops once it is more than 2000 from the wall's far end, so a wall it can still meet
    // has an end within that distance plus the meeting reach.
    Ends->Query({std::min(w.StartX, w.EndX) - cReach, std::min(w.StartY, w.EndY) - cReach},
                {std::max(w.StartX, w.EndX) + cReach, std::max(w.StartY, w.EndY) + cReach}, near);
    for (int32_t k : near) take(k);
    return out;
}

}  // namespace

// Box k belongs to the wall at position k, which is why a wall without finite ends still adds a
// box. The grid must be built anew when walls are added, reordered or moved; Neighbours notices
// only a changed count.
TBoxGrid WallEndBoxes(const TCalcRun& Run) {
    TBoxGrid g;
    const auto& walls = Run.Root.Walls;
    g.Reserve(walls.Count());
    for (int32_t k = 0; k < walls.Count(); ++k) {
        const TKeisanWall& w = *walls.GetItem(k);
        if (!EndsFinite(w)) {
            g.Add({NAN, NAN}, {NAN, NAN});  // met by every query
            continue;
        }
        g.Add({std::min(w.StartX, w.EndX), std::min(w.StartY, w.EndY)},
              {std::max(w.StartX, w.EndX), std::max(w.StartY, w.EndY)});
    }
    g.Build();
    return g;
}

double FaceEffMultiplier(int32_t PanelClass, uint8_t StrengthKind, double ClearHeight, double EffHeight,
                         double NailFactor, double ConvMult, double Mult) {
    if (PanelClass == 2 || PanelClass == 3) return ConvMult;
    switch (StrengthKind) {
        case kStrengthBearing:
            return Mult;
        case kStrengthQuasiBearing:
        case kStrengthSpandrel:
            return SafeDivide(Mult * NailFactor * EffHeight, ClearHeight);
        default: return 0;
    }
}

// Face2 comes before Face1 in the parameters, while Kind1 comes before Kind2; both faces are
// doubles, so swapped arguments would still compile.
double CombinedMultiplier(bool Direct, uint8_t Kind1, uint8_t Kind2, double BraceEq, double Face2, double Face1,
                          double DirectMult, int32_t AddMethod) {
    if (Direct) return std::min(DirectMult, 7.0);
    double m = 0;
    // Here the brace and the bearing faces are capped at 5 before the lesser faces are added:
    // brace 4, bearing 2.5 and quasi-bearing 1 give 5 + 1 = 6. The plain sum of the other method
    // gives 7.5, cut to 7. A non-bearing face with a converted multiplier counts only in the plain
    // sum.
    if (AddMethod != 0) {
        m = BraceEq;
        if (Kind1 == kStrengthBearing) m += Face1;
        if (Kind2 == kStrengthBearing) m += Face2;
        m = std::min(m, 5.0);
        if (Kind1 == kStrengthQuasiBearing || Kind1 == kStrengthSpandrel) m += Face1;
        if (Kind2 == kStrengthQuasiBearing || Kind2 == kStrengthSpandrel) m += Face2;
    } else {
        m = BraceEq + Face1 + Face2;
    }
    return std::min(m, 7.0);
}

Integer FacePanelCode(int Face, const TKeisanWall& Wall, const TCalcRun& Run) {
    const TWallRec w = ModelWall(Run.Building, Wall);
    // Face is numbered for the calculation wall, but the record and the project defaults are
    // numbered as drawn.
    const int f = RunsBackward(w) ? 3 - Face : Face;
    const Integer own = WallPanelCode(w, f);
    // -1 means the wall has no code of its own, and the default for its wall type applies.
    if (own != -1) return own;
    const auto& k = Run.Work.Kouzou;
    switch (w.WallType) {
        case kWallOuter: return f == 1 ? k.OuterSheathing1 : k.OuterSheathing2;
        case kWallInner: return f == 1 ? k.InnerSheathing1 : k.InnerSheathing2;
        case kWallHanging: case kWallWaist: case kWallBalcony: case kWallParapet: case kWallPartition: return f == 1 ? k.MinorSheathing1 : k.MinorSheathing2;
        default: return -1;
    }
}

int WallBraceDirection(const BuildingModel& Building, int32_t WallIndex) {
    const TWallRec w = Building.Walls[WallIndex];
    int dir = 0;
    // The first flag found wins, so 2048 and 8192 go before 4096 and 16384. The sign is then
    // turned for a wall drawn backward: 4096 alone gives 1, or -1 on such a wall.
    if (w.Flags & 2048u) dir = -1;
    else if (w.Flags & 8192u) dir = -1;
    else if (w.Flags & 4096u) dir = 1;
    else if (w.Flags & 16384u) dir = 1;
    return RunsBackward(w) ? -dir : dir;
}

// Walks outward from both ends over faces with the same panel code, passing through spandrel
// faces, until each side reaches a bearing or quasi-bearing face. Both sides must close; a side
// that runs out of neighbours stays open and the answer is false.
bool SpandrelFaceBounded(int Face, int32_t Position, const TCalcRun& Run, const TBoxGrid* WallEnds) {
    const TKeisanWall& w = *Run.Root.Walls.GetItem(Position);
    const Integer code = FacePanelCode(Face, w, Run);
    const std::vector<int32_t> others = Neighbours(Position, Run, WallEnds);
    std::vector<bool> visited(others.size(), false);
    // Side 0 walks from the start, side 1 from the end; 1 open, 2 closed, 3 failed.
    TPoint2D at[2] = {StartOf(w), EndOf(w)};
    const TPoint2D far[2] = {EndOf(w), StartOf(w)};
    int state[2] = {1, 1};
    bool moved = true;
    // The neighbours come in no walking order, so the list is gone through again while a pass gets
    // further. Each such pass marks at least one wall visited, which ends the loop.
    while (moved && (state[0] == 1 || state[1] == 1)) {
        moved = false;
        for (size_t n = 0; n < others.size(); ++n) {
            if (visited[n]) continue;
            const TKeisanWall& o = *Run.Root.Walls.GetItem(others[n]);
            for (int s = 0; s < 2; ++s) {
                // Side 0 may have used this wall a moment ago, so visited is asked again; one wall
                // cannot serve both sides.
                if (state[s] != 1 || visited[n]) continue;
                const bool byStart = EndsMeet(at[s], StartOf(o), w, o, Run);
                if (!byStart && !EndsMeet(at[s], EndOf(o), w, o, Run)) continue;
                // A neighbour meeting by its start on the start side runs the other way.
                const bool opposite = s == 0 ? byStart : !byStart;
                // A wall running the other way has its faces swapped, so the same side of the line
                // is its other face.
                const int face = opposite ? 3 - Face : Face;
                // Another code does not fail the side; a different neighbour at the same point may
                // still carry it on.
                if (FacePanelCode(face, o, Run) != code) continue;
                visited[n] = true;
                moved = true;
                const uint8_t kind = KindOf(o, face);
                if (kind == kStrengthBearing || kind == kStrengthQuasiBearing) {
                    state[s] = 2;
                } else if (kind == kStrengthSpandrel) {
                    at[s] = byStart ? EndOf(o) : StartOf(o);
                    // Measured from the far end, so the wall's own length counts: a 900 wall with
                    // one 900 spandrel spans 1800 and goes on, with a second 2700 and fails.
                    if (GreaterEps(Pt_Dist(at[s].X, at[s].Y, far[s].X, far[s].Y), cSpandrelRun, cTol)) state[s] = 3;
                } else {
                    state[s] = 3;
                }
            }
        }
    }
    return state[0] == 2 && state[1] == 2;
}

// Tests the face as if it were one panel with its neighbours of the same code. Two 455 pieces
// under a storey height of 2800 make 910, a ratio of about 3.1 that meets a limit of 5, where one
// piece alone has about 6.2.
bool JoinedFaceQualifies(int Face, int32_t Position, const TCalcRun& Run, const TBoxGrid* WallEnds) {
    const TKeisanWall& w = *Run.Root.Walls.GetItem(Position);
    const Integer code = FacePanelCode(Face, w, Run);
    TPoint2D ends[2] = {StartOf(w), EndOf(w)};
    bool settled[2] = {false, false};
    for (int32_t n : Neighbours(Position, Run, WallEnds)) {
        const TKeisanWall& o = *Run.Root.Walls.GetItem(n);
        for (int s = 0; s < 2; ++s) {
            if (settled[s]) continue;
            // Taken from the wall's own ends, not the lengthened ones, so at most one neighbour is
            // joined on each side.
            const TPoint2D mine = s == 0 ? StartOf(w) : EndOf(w);
            const bool byStart = EndsMeet(mine, StartOf(o), w, o, Run);
            if (!byStart && !EndsMeet(mine, EndOf(o), w, o, Run)) continue;
            const bool opposite = s == 0 ? byStart : !byStart;
            const int face = opposite ? 3 - Face : Face;
            if (FacePanelCode(face, o, Run) != code) continue;
            if (KindOf(o, face) == kStrengthBearing || JoinOf(o, face)) ends[s] = byStart ? EndOf(o) : StartOf(o);
            // The first meeting neighbour with the same code settles the side, even if it is
            // neither bearing nor a join candidate and so adds no length.
            settled[s] = true;
        }
    }
    const double L = Pt_Dist(ends[0].X, ends[0].Y, ends[1].X, ends[1].Y);
    const double minWidth = Face == 1 ? w.PanelMinWidth1 : w.PanelMinWidth2;
    const double limit = Face == 1 ? w.PanelMaxHWRatio1 : w.PanelMaxHWRatio2;
    const double ratio = SafeDivide(CalcStoreyHeight(Run.Building, ModelWall(Run.Building, w).FloorLo) / 100, L);
    // A limit of 0 sets none, as in the wall's own face test.
    return GreaterEqEps(L, minWidth, cTol) && (EqualEps(limit, 0, cTol) || GreaterEqEps(limit, ratio, cTol));
}

void SetWallMultipliers(TCalcRun& Run) {
    auto& walls = Run.Root.Walls;
    const auto& env = Run.Env;
    // The ends stay where they are while the kinds change.
    const TBoxGrid ends = WallEndBoxes(Run);
    // Kinds are settled for all walls before the figures are worked out. They are rewritten in
    // place, so a wall sees the new kinds of those before it and the old kinds of those after it;
    // reordering the walls can change the result.
    for (int32_t p = 0; p < walls.Count(); ++p) {
        TKeisanWall& w = *walls.GetItem(p);
        for (int f = 1; f <= 2; ++f) {
            const uint8_t kind = KindOf(w, f);
            uint8_t next = kind;
            if (kind == kStrengthSpandrel) {
                if (!SpandrelFaceBounded(f, p, Run, &ends)) next = kStrengthNonBearing;
            } else if (JoinOf(w, f) && env.TWallJoken && JoinedFaceQualifies(f, p, Run, &ends)) {
                next = kStrengthBearing;
            }
            if (f == 1) w.SetStrengthKind1(next);
            else w.SetStrengthKind2(next);
        }
    }
    const bool quantityOnly = Run.Route() == 2;
    for (int32_t p = 0; p < walls.Count(); ++p) {
        TKeisanWall& w = *walls.GetItem(p);
        const TWallRec rec = ModelWall(Run.Building, w);
        TPoint2D a = rec.P1, b = rec.P2;
        if (RunsBackward(rec)) std::swap(a, b);
        const double th = Pt_Angle(a.X, a.Y, b.X, b.Y);
        const int braceDir = WallBraceDirection(Run.Building, w.WallIndex);
        w.SetPanelEffMult1(FaceEffMultiplier(w.PanelClass1, w.StrengthKind1, w.ClearHeight, w.PanelEffHeight1,
                                             w.PanelNailFactor1, w.PanelConvMult1, w.PanelMult1));
        w.SetPanelEffMult2(FaceEffMultiplier(w.PanelClass2, w.StrengthKind2, w.ClearHeight, w.PanelEffHeight2,
                                             w.PanelNailFactor2, w.PanelConvMult2, w.PanelMult2));
        const bool direct = WallDirectMultOn(rec);
        const double directMult = WallDirectMult(rec);
        const double e1 = w.PanelEffMult1, e2 = w.PanelEffMult2, B = w.BraceMult;
        // With a panel wall type on either face the two faces add up, otherwise only the larger
        // counts. Bearing faces of 2.5 and 1.5 with a brace of 2 give 6, capped to 5, when typed
        // and 4.5 when not.
        const bool typed = w.PanelWallType1 != 0 || w.PanelWallType2 != 0;
        if (direct) {
            w.SetWallMult46(std::min(directMult, 5.0));
            w.SetWallMultPerf(std::min(directMult, 5.0));
            w.SetWallMultN(directMult);
        } else {
            // Quasi-bearing and spandrel faces stay out of WallMult46; they count in WallMultPerf,
            // and in WallMultN when NValueZatuWall is set. WallMultN has no cap.
            const double f1 = w.StrengthKind1 == kStrengthBearing ? e1 : 0,
                         f2 = w.StrengthKind2 == kStrengthBearing ? e2 : 0;
            const double bearing = typed ? f1 + f2 + B : std::max(f1, f2) + B;
            w.SetWallMult46(std::min(bearing, 5.0));
            w.SetWallMultN(env.NValueZatuWall ? e1 + e2 + B : bearing);
            w.SetWallMultPerf(std::min(typed ? e1 + e2 + B : std::max(e1, e2) + B, 5.0));
        }
        // Walls with a direct multiplier or no brace direction keep the brace values they already
        // hold, which combined reads below.
        if (!direct && !quantityOnly && braceDir != 0) {
            const double plus = braceDir < 0 ? w.BraceMultTens : w.BraceMultComp;
            const double minus = braceDir < 0 ? w.BraceMultComp : w.BraceMultTens;
            // Points and thickness both come from the record here, in the same unit, so there is
            // no division by 100 as in AxisOf.
            const bool alongX = RunsAlongAxis(a, b, true, AlongAxisReach(rec.Thickness));
            const bool alongY = RunsAlongAxis(a, b, false, AlongAxisReach(rec.Thickness));
            for (int d = 1; d <= 2; ++d) {
                // Index 1 serves walls along Y and index 2 walls along X; an oblique wall gets its
                // brace in both.
                const bool on = alongX ? d == 2 : alongY ? d == 1 : true;
                w.SetBraceEqMultPlus(d, on ? plus : 0);
                w.SetBraceEqMultMinus(d, on ? minus : 0);
            }
        }
        const double L = w.Length;
        // Index 0 holds the whole quantity, 1 and 2 the parts apportioned to the two directions.
        w.SetWallQty46(0, w.WallMult46 * L);
        w.SetWallQtyPerf(0, w.WallMultPerf * L);
        for (int d = 1; d <= 2; ++d) {
            w.SetWallQty46(d, w.GetApportionRatio(d) * w.WallMult46 * L);
            w.SetWallQtyPerf(d, w.GetApportionRatio(d) * w.WallMultPerf * L);
        }
        if (quantityOnly) continue;
        // Follows the same numbering: 90 degrees gives 1, 0 degrees gives 2, and exactly 45
        // degrees also gives 2.
        const int own = GreaterEps(th, M_PI / 4, cTol) && LessEps(th, 3 * M_PI / 4, cTol) ? 1 : 2;
        auto combined = [&](bool plusSense, int d) {
            const double eq = plusSense ? w.GetBraceEqMultPlus(d) : w.GetBraceEqMultMinus(d);
            return CombinedMultiplier(direct, w.StrengthKind1, w.StrengthKind2, eq, e2, e1, directMult, env.WallPreWay);
        };
        w.SetWallMultPlus(0, combined(true, own));
        w.SetWallMultMinus(0, combined(false, own));
        for (int d = 1; d <= 2; ++d) {
            w.SetWallMultPlus(d, w.GetApportionRatio(d) * combined(true, d));
            w.SetWallMultMinus(d, w.GetApportionRatio(d) * combined(false, d));
        }
        for (int d = 0; d <= 2; ++d) {
            w.SetWallQtyPlus(d, w.GetWallMultPlus(d) * L);
            w.SetWallQtyMinus(d, w.GetWallMultMinus(d) * L);
            w.SetAllowShearDQaPlus(d, w.GetWallMultPlus(d) * 1960);
            w.SetAllowShearDQaMinus(d, w.GetWallMultMinus(d) * 1960);
            // The factor is 1960 / 1000 because the quantity is in millimetres: 2.5 over 1820
            // gives 4550 * 1.96 = 8918, the same as 4900 * 1.82. The two factors must change
            // together.
            w.SetAllowCapPlus(d, w.GetWallQtyPlus(d) * 1.96);
            w.SetAllowCapMinus(d, w.GetWallQtyMinus(d) * 1.96);
        }
        const double bp = braceDir == -1 ? w.BraceMultTens : w.BraceMultComp;
        const double bm = braceDir == -1 ? w.BraceMultComp : w.BraceMultTens;
        // Mean of the shear angles weighted by multiplier, the brace counting with 150: a face of
        // 2.5 at 120 and a brace of 2 give 600 / 4.5, about 133. A wall without a brace direction
        // is treated here like direction 1.
        w.SetShearAnglePlus(
            SafeDivide(e1 * w.PanelShearAngle1 + e2 * w.PanelShearAngle2 + bp * 150, e1 + e2 + bp));
        w.SetShearAngleMinus(
            SafeDivide(e1 * w.PanelShearAngle1 + e2 * w.PanelShearAngle2 + bm * 150, e1 + e2 + bm));
    }
}

void SetWallEffCapacities(int32_t I, TCalcRun& Run) {
    const int32_t at = Run.Root.Walls.IndexOfId(I);
    if (at < 0 || Run.Route() == 2) return;
    TKeisanWall& w = *Run.Root.Walls.GetItem(at);
    const TWallRec rec = Run.Building.Walls[I];
    double plus = 1, minus = 1;
    // A reduction set on the wall itself replaces those of the beams. Its two values follow the
    // drawn direction, so they change places on a wall drawn backward.
    if (WallBeamReductionOn(rec)) {
        plus = WallBeamReduction(rec, 1);
        minus = WallBeamReduction(rec, 2);
        if (RunsBackward(rec)) std::swap(plus, minus);
    } else {
        // The number under which beam sections list this wall. A wall found in no section keeps a
        // reduction of 1.
        const int32_t address = 19000000 + I;
        bool any = false;
        double lp = 0, lm = 0;
        for (int32_t b = 0; b < Run.Root.BeamDecs.Count(); ++b) {
            const TBeamDec& dec = *Run.Root.BeamDecs.GetItem(b);
            for (int32_t s = 0; s < dec.Sections.Count(); ++s) {
                const TBeamDecSection& sec = *dec.Sections.GetItem(s);
                int which = -1;
                for (int k = 0; k < 3 && which < 0; ++k)
                    if (sec.Walls[static_cast<size_t>(k)] == address) which = k;
                if (which < 0) continue;
                // The section's three wall slots have their values one after another from vCa.
                const int value = TBeamDecSectionData::vCa + which;
                const double p = sec.PlusData.GetValue(value), m = sec.MinusData.GetValue(value);
                // Plus and minus each keep their own smallest value, perhaps from different
                // sections: 0.8 / 0.9 and 0.7 / 1.0 give 0.7 / 0.9. The first hit replaces the
                // starting 0, which would otherwise always win.
                lp = any ? std::min(lp, p) : p;
                lm = any ? std::min(lm, m) : m;
                any = true;
            }
        }
        if (any) plus = lp, minus = lm;
    }
    w.SetBeamStiffRedPlus(plus);
    w.SetBeamStiffRedMinus(minus);
    const double h = w.TopToTopHeight * 0.001;
    for (int d = 0; d <= 2; ++d) {
        w.SetEffAllowCapPlus(d, w.GetAllowCapPlus(d) * plus);
        w.SetEffAllowCapMinus(d, w.GetAllowCapMinus(d) * minus);
        // Uses the capacity already reduced just above, so the beam reduction lowers the stiffness
        // too: 9000 with an angle of 150 and a height of 2.7 gives 500000.
        w.SetEffShearStiffPlus(d, SafeDivide(w.GetEffAllowCapPlus(d) * w.ShearAnglePlus, h));
        w.SetEffShearStiffMinus(d, SafeDivide(w.GetEffAllowCapMinus(d) * w.ShearAngleMinus, h));
    }
}
