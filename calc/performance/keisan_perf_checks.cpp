/*
 * Computes the existing and required wall quantity of up to four storeys with its seismic, wind
 * and eccentricity checks, and separately the wall lines of a storey with their class.
 * CalcPerformanceWallQuantity works in stages that feed each other through Root.WallCompEffic:
 * areas per level, floor areas per storey, storey factors, then requirements and ratios per
 * direction. BuildWallLines turns one storey's search lines into records, adding the shares of
 * slanting walls and the floor length under each line, and then has MergeWeakWallLines join weak
 * neighbours. Both read walls and areas from Root, which must be filled beforehand.
 */
#include "calc/performance/keisan_perf_checks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/common/keisan_calc_regions.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/search_wall_lines.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/wall_quantity/keisan_wall_quantity.h"
#include "core/text/formula_eval.h"
#include "core/keisan/keisan_code_tables.h"
#include "core/keisan/keisan_env.h"
#include "core/text/numeric_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/polygon_cutting.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/grid_address_names.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"

namespace {

// One tolerance for all comparisons here, whether the values are metres, millimetres, ratios or
// internal units.
constexpr double kEps = 1e-4;
// One internal unit is 0.01 mm: 100 units make a millimetre and 1e5 a metre, so a square metre is
// 1e10 square units.
constexpr double kAreaToM2 = 1e-10;  // internal units squared to m²

bool LessEq(double A, double B) { return LessEqEps(A, B, kEps); }

// The absolute value makes the result independent of the way round the outline is drawn.
double OutlineM2(const TList_Point3D& Outline) { return ScaleCalcUnit(1, 1, std::fabs(OutlineArea(Outline))); }

// Every occurrence, letters compared without case.
std::string ReplaceNoCase(std::string Text, const std::string& From, const std::string& To) {
    // Raises only a to z and so keeps the length; a position found in the raised copy is valid in
    // Text as well.
    auto upper = [](std::string s) {
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return s;
    };
    const std::string key = upper(From);
    size_t at = 0;
    while (true) {
        // Raised anew in each round because the replacement below has changed Text.
        const std::string u = upper(Text);
        at = u.find(key, at);
        if (at == std::string::npos) break;
        Text.replace(at, From.size(), To);
        // Continues behind the inserted text, so a replacement that itself held the key would not
        // be replaced again.
        at += To.size();
    }
    return Text;
}

// The attic area of level L added to the storey whose floor region area is
// Floor: only beyond one eighth of it unless the setting adds it always.
double AtticToAdd(const TKeisanBuild& B, int Level, double Floor, const TKeisanEnv& Env) {
    if (Level > 6) return 0;
    if (Env.KoyaUra1_8) return B.GetAtticAreaAdded(Level);
    // With 64 m² of floor the threshold is 8 m²: an attic of 8 adds nothing, one of 9 adds its
    // full added area and not just the part beyond 8. The test reads GetAtticArea, while the sum
    // takes GetAtticAreaAdded.
    if (LessEq(B.GetAtticArea(Level), 0.125 * Floor)) return 0;
    return B.GetAtticAreaAdded(Level);
}

// One end within Limit (mm) is enough. The wall's ends are in internal units and are divided by
// 100 to match CoordMm; D 0 compares X, D 1 compares Y.
bool WallNearLine(const TWallRec& W, uint8_t D, double CoordMm, double Limit) {
    const double e1 = (D == 0 ? W.P1.X : W.P1.Y) / 100, e2 = (D == 0 ? W.P2.X : W.P2.Y) / 100;
    return LessEq(std::fabs(CoordMm - e1), Limit) || LessEq(std::fabs(CoordMm - e2), Limit);
}

// The line's existing quantity in m; refills Walls.
// The walls of the storey that run along neither axis, in record order: the
// ones a wall line may share with its neighbours. Found once for all lines.
std::vector<int32_t> SlantingWalls(const BuildingModel& Building, int32_t Storey) {
    std::vector<int32_t> out;
    const auto& walls = Building.Walls;
    for (int32_t w = 1; w <= walls.Count(); ++w) {
        const TWallRec& r = walls[w];
        if (r.FloorLo != Storey) continue;
        // The reach depends on the wall's thickness, so a wall drawn slightly off an axis still
        // counts as running along it and is not shared out between lines.
        if (RunsAlongAxis(r.P1, r.P2, true, AlongAxisReach(r.Thickness)) || RunsAlongAxis(r.P1, r.P2, false, AlongAxisReach(r.Thickness)))
            continue;
        out.push_back(w);
    }
    return out;
}

// Adds the full quantity of the line's own walls and then its share of the slanting ones, and
// lists in Walls the record numbers of those that counted. Slanting must come from SlantingWalls
// for the same storey, and C must hold Line itself, so that a wall near Line has at least one line
// to be divided among.
double SumLineWallQuantity(const BuildingModel& Building, uint8_t D, const std::vector<int32_t>& Slanting,
                           const TSearchWallLine& Line, const TList_SearchWallLine& C, const TKeisanMain& Root,
                           double Limit, TList_Longint& Walls) {
    Walls.Clear();
    double sum = 0;
    for (int32_t k = 0; k < Line.Walls.Count(); ++k) {
        const int32_t w = Line.Walls.Items()[k];
        const int32_t at = Root.Walls.IndexOfId(w);
        // Walls without a calculated record in Root contribute nothing and are not listed.
        if (at < 0) continue;
        sum += Root.Walls.GetItem(at)->GetWallQtyPerf(D + 1) * 0.001;
        Walls.Add(w);
    }
    const auto& walls = Building.Walls;
    for (const int32_t w : Slanting) {
        const TWallRec& r = walls[w];
        const int32_t at = Root.Walls.IndexOfId(w);
        if (at < 0) continue;
        const TKeisanWall& cw = *Root.Walls.GetItem(at);
        // A slanting wall with no part in this direction is passed over, so it does not appear in
        // the line's wall list either.
        if (EqualEps(cw.GetApportionRatio(D + 1), 0, kEps)) continue;
        auto coord = [D](const TSearchWallLine& l) { return (D == 0 ? l.X1 : l.Y1) / 100; };
        if (!WallNearLine(r, D, coord(Line), Limit)) continue;
        int32_t n = 0;
        // Counts the lines near the wall, this one included. A wall of quantity 1820 near two
        // lines gives each 1820 / 2 × 0.001 = 0.91 m, so the sum over the lines still holds the
        // wall once.
        for (int32_t i = 0; i < C.Count(); ++i) n += WallNearLine(r, D, coord(*C.GetItem(i)), Limit);
        sum += SafeDivide(cw.GetWallQtyPerf(D + 1), n) * 0.001;
        Walls.Add(w);
    }
    return sum;
}

}  // namespace

// The numbered stages depend on their order, as each reads what an earlier one stored in e. Grades
// of zero switch off the seismic or wind part, but existing quantity, stiffness centre and
// eccentricity are calculated regardless.
void CalcPerformanceWallQuantity(const BuildingModel& Building, TKeisanMain& Root, const TCalcLevelOutlines& Outlines,
                                 const TDataWorkFile& Work, TList_KeisanWarning& Warnings, const TKeisanEnv& Env) {
    TKeisanWallCompEffic& e = Root.WallCompEffic;
    const TKeisanBuild& b = Root.Build;
    // The limit of four storeys keeps the highest level used, n + 1, at 5, the last entry of
    // Outlines.
    const int32_t n = std::min<int32_t>(Building.Info.FloorCount, 4);
    const auto& k = Work.Kouzou;
    auto warn = [&](TCalcWarning W, int32_t Storey) {
        Warnings.AddWarning(W, -1, static_cast<uint8_t>(Storey), {}, {}, 0, -1);
    };
    // 1. Diaphragm and balcony areas.
    for (int32_t l = 2; l <= n + 1; ++l) {
        // Storey s is covered by the diaphragm of level s + 1, so the levels run from 2 to n + 1.
        const TList_Point3D& outline = Outlines[static_cast<size_t>(l)];
        e.SetDiaphragmArea(l, OutlineM2(outline));
        TList_Face3D balconies;
        CollectVerandaFaces(Building, static_cast<uint8_t>(l), outline, balconies);
        e.SetBalconyArea(l, FaceListArea(balconies) * kAreaToM2);
    }
    // 2. Floor areas of the wall quantity.
    for (int32_t s = 1; s <= n; ++s) {
        const double floor = b.GetFloorRegionArea(s);
        double attic = AtticToAdd(b, s + 1, floor, Env);
        // With this setting a storey also bears the attics of the higher levels, each tested
        // against one eighth of this storey's own floor.
        if (Env.KoyaUraFlr)
            for (int32_t l = s + 2; l <= n + 1; ++l) attic += AtticToAdd(b, l, floor, Env);
        // Balconies count at 0.4: a diaphragm of 60 m², no attic and a balcony of 5 m² give 62 m².
        e.SetFloorAreaForWalls(s, e.GetDiaphragmArea(s + 1) + attic + 0.4 * e.GetBalconyArea(s + 1));
    }
    // 3. Storey factors.
    if (n > 1) {
        // Example: 48 m² above 60 m² gives Rf 0.8, K1 = 0.4 + 0.48 = 0.88 and K2 = 1.3 + 0.0875 =
        // 1.3875. A small upper storey with Rf 0.05 would reach 2.7 and is held at 2.0. Needs the
        // floor areas of both storeys from the stage before.
        e.SetRf(SafeDivide(e.GetFloorAreaForWalls(2), e.GetFloorAreaForWalls(1)));
        e.SetK1(0.4 + 0.6 * e.Rf);
        e.SetK2(std::min(2.0, 1.3 + SafeDivide(0.07, e.Rf)));
    }
    // 4. Wind factor by the exact base wind speed.
    if (k.WindGrade != 0) {
        // The wind speed must match a table row; without a row, or without the table, the unit
        // requirement is 0.
        const int32_t row = Env.FuuHekiRyo ? Env.FuuHekiRyo->IndexOfValue(static_cast<double>(k.WindSpeedVo)) : -1;
        e.SetWindUnitRequired(row >= 0 ? Env.FuuHekiRyo->GetItem(row)->WallFactor : 0);
    }
    // The snow depth takes part in choosing the formula only where heavy snow is set.
    const int32_t snow = k.HeavySnow ? k.SnowDepth : 0;
    const TPoint2D grid = GridOrigin(Building);
    // Internal units to millimetres, then to metres, the unit in which the centres are compared
    // below.
    const TPoint2D origin{grid.X / 100.0 * 0.001, grid.Y / 100.0 * 0.001};  // m
    for (int32_t s = 1; s <= n; ++s) {
        TKeisanWallCompEfficData& d = *e.GetStoreyData(s);
        // 5. Seismic requirement from the formula of the grade's row.
        if (k.SeismicGrade != 0) {
            std::string formula;
            if (Env.SinHekiRyo)
                Env.SinHekiRyo->LookupFactorText(k.SeismicGrade == 1 ? 2 : 3, snow, formula,
                                                 static_cast<uint8_t>(k.RoofSpec), s, n);
            // The formula is stored with its placeholders, before the values are put into the
            // working copy.
            d.SetFormula(formula);
            std::string text = formula;
            text = ReplaceNoCase(text, "%Z%", FloatToStrTrim(k.ZoneFactorZ));
            text = ReplaceNoCase(text, "%K1%", FloatToStrTrim(e.K1));
            text = ReplaceNoCase(text, "%K2%", FloatToStrTrim(e.K2));
            text = ReplaceNoCase(text, "%H%", FloatToStrTrim(static_cast<double>(k.SnowDepth)));
            const double value = text.empty() ? 0.0 : static_cast<double>(EvalFormula(text));
            // A formula giving 15 becomes 0.15, which on 62 m² requires 9.3. A result that is
            // infinite or not a number is stored as 0, so it cannot spread into the ratios.
            d.SetSeismicUnitRequired(std::isfinite(value) ? value * 0.01 : 0.0);
            d.SetSeismicRequired(e.GetFloorAreaForWalls(s) * d.SeismicUnitRequired);
        }
        // 6. Existing quantity and the checks per direction. The centres are
        // kept to the millimetre from the grid's origin (as the 令46条 ones).
        double centre[2] = {0, 0};
        for (uint8_t dir = 0; dir < 2; ++dir) {
            // Direction 0 fills DirY from lines of constant X, direction 1 fills DirX. The same
            // pairing holds in the warnings and in the eccentricity loop.
            TKeisanWallCompEfficXY& x = dir == 0 ? d.DirY : d.DirX;
            if (k.WindGrade != 0)
                x.SetWindRequired((dir == 0 ? b.GetElevAreaX(s) : b.GetElevAreaY(s)) * e.WindUnitRequired);
            // CollectWallLines also fills x.Lines, which the stiffness centre and the second
            // moment below need.
            x.SetExisting(CollectWallLines(Building, kWallQuantityPerf, dir, s, x.Lines, Root, Env));
            const double from = dir == 0 ? origin.X : origin.Y;
            // The centre is first stored as a distance from the grid's origin and read back as the
            // setter kept it. Only then is the origin added again, so the moment and the
            // eccentricity work with the same kept value in absolute position.
            x.SetStiffnessCentre(CalcStiffnessCentre(x.Lines, x.Existing) - from);
            centre[dir] = from + x.StiffnessCentre;
            x.SetStiffnessCentre(centre[dir]);
            if (k.SeismicGrade != 0) {
                x.SetSeismicRatio(SafeDivide(x.Existing, d.SeismicRequired));
                // Flags are 255 for passed and 0 for failed; a ratio of exactly 1 passes.
                x.SetSeismicOk(LessEq(1.0, x.SeismicRatio) ? 255 : 0);
                if (!x.SeismicOk) warn(dir == 0 ? TCalcWarning::PerfWallSeismicY : TCalcWarning::PerfWallSeismicX, s);
            }
            if (k.WindGrade != 0) {
                x.SetWindRatio(SafeDivide(x.Existing, x.WindRequired));
                x.SetWindOk(LessEq(1.0, x.WindRatio) ? 255 : 0);
                if (!x.WindOk) warn(dir == 0 ? TCalcWarning::PerfWallWindY : TCalcWarning::PerfWallWindX, s);
            }
            x.SetStiffnessMoment(CalcStiff2ndMoment(x.Lines, centre[dir]));
        }
        // 7. Eccentricity from both directions' moments.
        const double kt = d.DirY.StiffnessMoment + d.DirX.StiffnessMoment;
        for (uint8_t dir = 0; dir < 2; ++dir) {
            TKeisanWallCompEfficXY& x = dir == 0 ? d.DirY : d.DirX;
            x.SetTorsionKt(kt);
            // The maximum with 0 keeps a negative quotient out of the square root. With a moment
            // sum of 900 and an existing quantity of 25 the radius is 6; an eccentric distance of
            // 1.2 then gives a ratio of 0.2.
            x.SetElasticRadius(std::sqrt(std::max(0.0, SafeDivide(x.TorsionKt, x.Existing))));
            const double g = dir == 0 ? b.GetCumCentroidX(s) : b.GetCumCentroidY(s);
            const double from = dir == 0 ? origin.X : origin.Y;
            x.SetEccentricDistance(std::fabs((g - from) - (centre[dir] - from)));
            x.SetEccentricRatio(SafeDivide(x.EccentricDistance, x.ElasticRadius));
            // A ratio of exactly 0.3 still passes, and the warning needs both settings.
            if (Env.BalanceNGEccent && Env.EccentWallCompEffic && LessEps(0.3, x.EccentricRatio, kEps))
                warn(dir == 0 ? TCalcWarning::PerfEccentricityY : TCalcWarning::PerfEccentricityX, s);
        }
    }
}

// Clips a line far longer than the plan to the outline and takes the outermost ends of the pieces.
// On a U-shaped floor with pieces from 0 to 3 m and 5 to 8 m the result is 8 m, not 6.
double FloorLengthAlongLine(uint8_t Direction, const TList_Point3D& Outline, double C) {
    constexpr double kFar = 2147483647.0;
    const TPoint3D a = Direction == 0 ? TPoint3D{C, -kFar, 0} : TPoint3D{-kFar, C, 0};
    const TPoint3D b = Direction == 0 ? TPoint3D{C, kFar, 0} : TPoint3D{kFar, C, 0};
    TList_Line3D pieces;
    if (!ClipLineToPolygon(a, b, Outline, true, true, pieces) || pieces.Count() == 0) return 0;
    double lo = kFar, hi = -kFar;
    for (int32_t i = 0; i < pieces.Count(); ++i)
        for (const TPoint3D& p : {pieces.Items()[i].P1, pieces.Items()[i].P2}) {
            const double v = Direction == 0 ? p.Y : p.X;
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
    return hi - lo;
}

// Both limits must be met. On 8 m of floor the 60 % is 4.8 m, so 4.5 m falls short; on 5 m it is 3
// m, yet 4 m are still needed. Being an outer line matters only once the quantity falls short.
uint8_t ClassifyWallLine(bool Outer, double Quantity, double FloorLength60) {
    if (LessEq(FloorLength60, Quantity) && LessEq(4.0, Quantity)) return 2;
    return Outer ? 1 : 0;
}

// Tries to lift each inner weak line to class 2 with the quantity of other lines. SourceId and
// MergedInto are indexes into Lines, so the list must be complete and in its final order.
void MergeWeakWallLines(TList_KeisanWallLineData& Lines, bool PreviousValid) {
    const int32_t n = Lines.Count();
    for (int32_t i = 0; i < n; ++i) {
        TKeisanWallLineData& li = *Lines.GetItem(i);
        // Only class 0 lines gather others, and a line tied to another one does not gather for
        // itself.
        if (li.CorrectedClass != 0 || (li.SourceId != -1 && li.SourceId != i)) continue;
        std::vector<int32_t> candidates;
        // Ties carried over from the last results go first; the automatic choice below is made
        // only when no line is tied to this one.
        if (PreviousValid)
            for (int32_t j = 0; j < n; ++j)
                if (j != i && Lines.GetItem(j)->SourceId == i) candidates.push_back(j);
        if (candidates.empty())
            for (int32_t j = 0; j < n; ++j) {
                const TKeisanWallLineData& lj = *Lines.GetItem(j);
                // Automatic partners are weak, untied and not yet merged, lie within 1 m and are
                // no stronger than the gathering line, so the weaker line is given up to the
                // stronger.
                if (j != i && lj.CorrectedClass == 0 && lj.MergedInto == -1 && lj.SourceId == -1 &&
                    LessEq(std::fabs(li.Pos - lj.Pos), 1.0) && LessEq(lj.CorrectedWallQuantity, li.CorrectedWallQuantity))
                    candidates.push_back(j);
            }
        double sum = li.CorrectedWallQuantity;
        for (size_t c = 0; c < candidates.size(); ++c) {
            sum += Lines.GetItem(candidates[c])->CorrectedWallQuantity;
            // Adds partners one at a time and stops at the first sum that suffices. With 2.5 m, a
            // 60 % length of 4.2 m and partners of 1.0 and 1.2 m, 3.5 falls short and 4.7
            // succeeds. If the sum never suffices, no line is changed.
            if (ClassifyWallLine(false, sum, li.FloorLength60) != 2) continue;
            li.SetCorrectedWallQuantity(sum);
            li.SetMergedInto(-1);
            li.SetCorrectedClass(2);
            // Only the partners used so far are emptied; later candidates keep their quantity and
            // stay free for another line.
            for (size_t m = 0; m <= c; ++m) {
                TKeisanWallLineData& lm = *Lines.GetItem(candidates[m]);
                lm.SetCorrectedWallQuantity(0);
                lm.SetMergedInto(i);
                lm.SetCorrectedClass(0);
            }
            break;
        }
    }
}

// Rebuilds both direction lists of the storey in Root.WallLine. Search lines are copied before
// sorting, so the caller's lists keep their order. A direction without search lines ends with an
// empty list, even where there is a floor.
void BuildWallLines(const BuildingModel& Building, int32_t Storey, const TList_Point3D& Outline,
                    const TList_SearchWallLine& Lines0, const TList_SearchWallLine& Lines1, TKeisanMain& Root,
                    const TKeisanEnv& Env, bool PreviousValid) {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int32_t i = 0; i < Outline.Count(); ++i) {
        const TPoint3D& p = Outline.Items()[i];
        if (i == 0) minX = maxX = p.X, minY = maxY = p.Y;
        minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
    }
    const double limit = Env.WallLineDist;
    // Half the minimum spacing (internal units): the outline's outermost
    // edge drawn a millimetre off the outermost line, within it, is that
    // line, which measures its floor along the edge.
    const double reach = std::fabs(limit) / 2 * 100;
    const std::vector<int32_t> slanting = SlantingWalls(Building, Storey);
    for (uint8_t d = 0; d < 2; ++d) {
        const double lo = d == 0 ? minX : minY, hi = d == 0 ? maxX : maxY;
        TList_KeisanWallLineData& list = d == 0 ? *Root.WallLine.GetListY(Storey) : *Root.WallLine.GetListX(Storey);
        std::vector<int32_t> ties;
        // The ties must be read before the list is cleared. They are handed on by position, so the
        // i-th new line receives the i-th old tie.
        for (const auto& l : list) ties.push_back(l->SourceId);
        list.Clear();
        TList_SearchWallLine c;
        c.Assign(d == 0 ? &Lines0 : &Lines1);
        if (c.Count() > 0 && Outline.Count() > 0) {
            c.Sort(d);
            auto first = [&] { return d == 0 ? c.GetItem(0)->X1 : c.GetItem(0)->Y1; };
            auto last = [&] { return d == 0 ? c.GetItem(c.Count() - 1)->X2 : c.GetItem(c.Count() - 1)->Y2; };
            // Where the floor reaches beyond the outermost line by more than reach, its edge
            // becomes a line of its own, so that the strip outside has a boundary.
            if (LessEps(lo, first() - reach, kEps)) {
                if (d == 0) c.AddLine(-1, -1, lo, minY, lo, maxY);
                else c.AddLine(-1, -1, minX, lo, maxX, lo);
                c.Sort(d);
            }
            // Appended behind the last line with the greatest position, so the list stays sorted
            // without another sort.
            if (LessEps(last() + reach, hi, kEps)) {
                if (d == 0) c.AddLine(-1, -1, hi, minY, hi, maxY);
                else c.AddLine(-1, -1, minX, hi, maxX, hi);
            }
        }
        for (int32_t i = 0; i < c.Count(); ++i) {
            const TSearchWallLine& s = *c.GetItem(i);
            auto e = std::make_unique<TKeisanWallLineData>(Root.RoundingMode);
            const double coord = d == 0 ? s.X1 : s.Y1;
            e->SetPos(coord / 100 * 0.001);
            TList_Longint walls;
            e->SetWallQuantity(SumLineWallQuantity(Building, d, slanting, s, c, Root, limit, walls));
            e->WallIndexes = walls;
            // A line just outside the outline would miss the floor and measure 0; within reach it
            // is measured along the outline's edge instead, while its stored position stays as
            // drawn.
            double at = coord;
            if (Outline.Count() > 0 && coord < lo && LessEqEps(lo - coord, reach, kEps)) at = lo;
            else if (Outline.Count() > 0 && coord > hi && LessEqEps(coord - hi, reach, kEps)) at = hi;
            e->SetFloorLength(FloorLengthAlongLine(d, Outline, at) / 100 * 0.001);
            e->SetFloorLength60(0.6 * e->FloorLength);
            // The first and last lines are the outer ones, which relies on the sorted order.
            e->SetLineClass(ClassifyWallLine(i == 0 || i == c.Count() - 1, e->WallQuantity, e->FloorLength60));
            e->SetCorrectedWallQuantity(e->WallQuantity);
            e->SetMergedInto(-1);
            e->SetCorrectedClass(e->LineClass);
            e->SetSourceId(PreviousValid && i < static_cast<int32_t>(ties.size()) ? ties[static_cast<size_t>(i)] : -1);
            list.Add(std::move(e));
        }
        // Runs only when the list is complete, because merging looks at lines on both sides and
        // stores list indexes.
        MergeWeakWallLines(list, PreviousValid);
    }
}
