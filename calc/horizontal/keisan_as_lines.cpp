/*
 * Shares each storey's seismic and wind force out to the wall lines of both plan directions,
 * checks the lines and passes their forces and moments down the building. Results are stored on
 * the line records in Root, and the storey functions work together through them. Stiffness
 * distances must be stored before shear is shared out, and shears before moments. Shear and
 * moments read results from above, so those two run from the top storey down. The anchor check
 * needs the lines' allowable shears and the sills.
 */
#include "calc/horizontal/keisan_as_lines.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/horizontal/keisan_as_forces.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_env.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"

namespace {

// Line positions are in metres, so this is a tenth of a millimetre there; the same number serves
// for ratios and capacities.
constexpr double kEps = 1e-4;
constexpr double kFar = 2147483647.0;

// In a building taller than 5 storeys, storey 5 has nothing above it in these sums.
int32_t Storeys(const BuildingModel& Building) { return std::min<int32_t>(Building.Info.FloorCount, 5); }

// The list is writable although Root is const, so the phases store results in place. Callers test
// that a storey above or below exists before asking for it.
TList_KeisanStreetData& Lines(const TKeisanMain& Root, uint8_t Direction, int32_t Storey) {
    return Direction == 0 ? *Root.StreetCalc.GetLinesX(Storey) : *Root.StreetCalc.GetLinesY(Storey);
}
TKeisanEccentData& Eccent(const TKeisanMain& Root, uint8_t Direction, int32_t Storey) {
    return Direction == 0 ? *Root.Eccent.GetDataX(Storey) : *Root.Eccent.GetDataY(Storey);
}

// "通り算定[X1] " of a line: the grid axis across it at its position.
std::string LinePrefix(const BuildingModel& Building, uint8_t Direction, double Position) {
    std::string axis;
    // A line running along X is told apart by its Y position, hence the swapped direction. Metres
    // become millimetres: 3.64 is looked up as 3640.
    GridAxisName(Building, Direction == 0 ? 1 : 0, axis, Position * 1000);
    return "通り算定[" + axis + "] ";
}

// Codes by direction (0 X, 1 Y) and sense.
TCalcWarning SenseWarning(uint8_t Direction, int Sense, TCalcWarning YPlus) {
    // Y(+), X(+), Y(-), X(-) follow one another from YPlus.
    return WarningAfter(YPlus, (Direction == 0 ? 1 : 0) + 2 * Sense);
}

// Ce by the wall-layout check method.
double IncreaseFactor(const TKeisanEnv& Env, const TKeisanBalanceXY& Balance, double Fe, double Re, double Alpha) {
    // The wind factor comes through here too, so a change to a case moves both checks. In case 0 a
    // wall rate ratio of 0.4 with a side failing gives 2 - 0.4 = 1.6.
    switch (Env.WallPostWay) {
        case 0: return Balance.BothSidesOkPerf ? 1.0 : 2 - Balance.WallRateRatioPerf;
        case 1:
            if (Env.ZishinCeWay != 0) return Fe;
            // An eccentricity ratio up to 0.15 spares the line the torsion increase, so this has
            // to come before alpha is used.
            if (Env.UseCeOne && LessEqEps(Re, 0.15, kEps)) return 1.0;
            // Torsion can relieve a line, with alpha at say 0.85, but the factor is held at 1.0.
            return std::max(1.0, Alpha);
        default: return 1.0;
    }
}

}  // namespace

double CalcCheckRatio(double Demand, double Capacity) {
    // Testing the capacity first keeps a near-zero value out of the division. 9999 is finite yet
    // fails a check against 1.
    if (EqualEps(Capacity, 0, kEps)) return EqualEps(Demand, 0, kEps) ? 0 : 9999;
    return Demand / Capacity;
}

void CalcWallLineStiffMoments(int32_t Storey, TKeisanMain& Root) {
    for (uint8_t d = 0; d < 2; ++d) {
        const TKeisanEccentData& e = Eccent(Root, d, Storey);
        TList_KeisanStreetData& lines = Lines(Root, d, Storey);
        for (int32_t i = 0; i < lines.Count(); ++i) {
            TKeisanStreetData& l = *lines.GetItem(i);
            for (int k = 0; k < 2; ++k) {
                const double centre = e.GetStiffnessCentre(k);
                // Makes the distance positive on the side where the weight centroid lies. With the
                // centre at 3 and the centroid at 4, a line at 6 gets (3 - 6) * -1 = 3 and a line
                // at 1 gets -2.
                const double sign = LessEps(centre, e.SeismicWeightCentroid, kEps) ? -1 : 1;
                l.SetStiffCentreDist(k, (centre - l.Position) * sign);
                const double dist = l.GetStiffCentreDist(k);
                l.SetStiff2ndMoment(k, dist * dist * l.GetLineStiffDi(k));
            }
        }
    }
}

void CalcWallLineShear(const BuildingModel& Building, int32_t Storey, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                       const TKeisanEnv& Env) {
    const int32_t n = Storeys(Building);
    const double H = CalcStoreyHeightMm(Building, Storey);
    const double qi = Root.Ai.GetQi(Storey), ciDash = Root.Ai.GetCiDash(Storey);
    for (uint8_t d = 0; d < 2; ++d) {
        const TKeisanEccentData& e = Eccent(Root, d, Storey);
        const TKeisanBalanceXY& balance =
            d == 0 ? *Root.Balance.GetBalanceX(Storey) : *Root.Balance.GetBalanceY(Storey);
        TList_KeisanStreetData& lines = Lines(Root, d, Storey);
        const TList_KeisanStreetData* above = Storey < n ? &Lines(Root, d, Storey + 1) : nullptr;
        for (int32_t i = 0; i < lines.Count(); ++i) {
            TKeisanStreetData& l = *lines.GetItem(i);
            // The line above on the same place: its walls drawn a millimetre
            // off this line's, a lone line keeps their place, so the nearest
            // within the distance walls gather onto one line, m.
            const TKeisanStreetData* up = nullptr;
            // The limit is given in millimetres: 500 becomes 0.5001 m, the small addition keeping
            // a line right at the limit.
            double nearest = Env.WallLineDist * 0.001 + kEps;
            for (int32_t j = 0; above && j < above->Count(); ++j) {
                const double dist = std::fabs(above->GetItem(j)->Position - l.Position);
                // Once a line is found another must be strictly nearer, so the first of two
                // equally distant lines is kept. The second test admits a first candidate exactly
                // on the limit.
                if (dist < nearest || (!up && dist <= nearest)) up = above->GetItem(j), nearest = dist;
            }
            for (int k = 0; k < 2; ++k) {
                const double qUp = up ? up->GetLineShearQ(k) : 0, qwUp = up ? up->GetWindShearQ(k) : 0;
                const double K = e.GetStiffness(k), Kt = e.GetTorsionalStiffness(k);
                // With a positive eccentricity, lines on the weight side gain and those opposite
                // lose. Distance 3, eccentricity 0.5, K 20 and Kt 300 give 1 + 3 * 0.5 * 20 / 300
                // = 1.1.
                l.SetTorsionCorrAlpha(k, 1 + l.GetStiffCentreDist(k) * SafeDivide(e.GetSeismicEccentDistance(k) * K, Kt));
                l.SetIncreaseFactorCe(k, IncreaseFactor(Env, balance, e.GetSeismicFe(k), e.GetSeismicEccentRatio(k),
                                                        l.GetTorsionCorrAlpha(k)));
                // Shared by stiffness and raised by Ce, with no rescaling over the lines. Storey
                // shear 60, line stiffness 4, Ce 1.1 and K 20 give 60 * 4.4 / 20 = 13.2.
                l.SetLineShearQ(k, qi * SafeDivide(l.GetLineStiffDi(k) * l.GetIncreaseFactorCe(k), K));
                l.SetStoreyDriftAngle(k, SafeDivide(l.GetLineShearQ(k), l.GetLineStiffDi(k) * H * 0.001));
                l.SetLineCheckRatio(k, CalcCheckRatio(l.GetLineShearQ(k), l.GetLineAllowShearPa(k)));
                const bool ok = LessEqEps(l.GetLineCheckRatio(k), 1, kEps);
                // Verdicts are stored as 255 for passed and 0 for failed.
                l.SetLineVerdict(k, ok ? 255 : 0);
                if (!ok)
                    Warnings.AddWarning(SenseWarning(d, k, TCalcWarning::LineSeismicYPlus), -1,
                                        static_cast<uint8_t>(Storey), LinePrefix(Building, d, l.Position), {}, 0, -1);
                // Way 0 takes just the shear of the line above; otherwise the line's own weight
                // adds to it. Weight 10, Ce 1.1, ciDash 0.2 and 5 from above give 2.2 + 5 = 7.2.
                l.SetLineP(k, Env.LeveQWay == 0 ? qUp : l.LineWeight * (l.GetIncreaseFactorCe(k) * ciDash) + qUp);

                l.SetWindTorsionCorrAlpha(k, 1 + l.GetStiffCentreDist(k) *
                                                     SafeDivide(e.GetWindEccentDistance(k) * K, Kt));
                l.SetWindIncreaseFactorCe(k, Env.WindUseCe ? IncreaseFactor(Env, balance, e.GetWindFe(k),
                                                                            e.GetWindEccentRatio(k),
                                                                            l.GetWindTorsionCorrAlpha(k))
                                                           : 1.0);
                // The wind force is already cumulated for the storey, so nothing from the line
                // above is added to this share.
                l.SetWindShearQ(k, e.GetCumWindForce(k) * SafeDivide(l.GetLineStiffDi(k) * l.GetWindIncreaseFactorCe(k), K));
                l.SetWindCheckRatio(k, CalcCheckRatio(l.GetWindShearQ(k), l.GetLineAllowShearPa(k)));
                const bool windOk = LessEqEps(l.GetWindCheckRatio(k), 1, kEps);
                l.SetWindVerdict(k, windOk ? 255 : 0);
                if (!windOk)
                    Warnings.AddWarning(SenseWarning(d, k, TCalcWarning::LineWindYPlus), -1,
                                        static_cast<uint8_t>(Storey), LinePrefix(Building, d, l.Position), {}, 0, -1);
                l.SetWindLineP(k, Env.LeveQWay == 0 ? qwUp : l.GetWindIncreaseFactorCe(k) * l.GetLineWindForce(k) + qwUp);
            }
        }
    }
}

void DistributeWallLineMoments(const BuildingModel& Building, int32_t Storey, TKeisanMain& Root) {
    const int32_t n = Storeys(Building);
    const double H = CalcStoreyHeightMm(Building, Storey);
    for (uint8_t d = 0; d < 2; ++d) {
        TList_KeisanStreetData& lines = Lines(Root, d, Storey);
        // Storey 1 has nothing below, so its lines end with count 0 and targets of -1.
        const TList_KeisanStreetData* below = Storey > 1 ? &Lines(Root, d, Storey - 1) : nullptr;
        const TList_KeisanStreetData* above1 = Storey + 1 <= n ? &Lines(Root, d, Storey + 1) : nullptr;
        const TList_KeisanStreetData* above2 = Storey + 2 <= n ? &Lines(Root, d, Storey + 2) : nullptr;
        // The share of U's own moment that it hands to line Index below it.
        const auto shareTo = [](const TKeisanStreetData& U, int k, int32_t Index) {
            // Index is a list position and not negative, so an unused target of -1 adds nothing.
            double m = 0;
            if (U.GetDistribTarget1(k) == Index) m += U.GetDistribRatio1(k) * U.GetSeismicLineMoment(k);
            if (U.GetDistribTarget2(k) == Index) m += U.GetDistribRatio2(k) * U.GetSeismicLineMoment(k);
            return m;
        };
        for (int k = 0; k < 2; ++k)
            for (int32_t i = 0; i < lines.Count(); ++i) {
                TKeisanStreetData& L = *lines.GetItem(i);
                int32_t lower = -1, upper = -1, exact = -1;
                double lowerD = kFar, upperD = kFar;
                for (int32_t j = 0; below && j < below->Count(); ++j) {
                    const TKeisanStreetData& b = *below->GetItem(j);
                    // A line without allowable shear in this sense cannot receive a moment;
                    // passing over it lets the next one along take its place.
                    if (EqualEps(b.GetLineAllowShearPa(k), 0, kEps)) continue;
                    // A line straight below takes the whole moment, so neighbours found before it
                    // are ignored.
                    if (EqualEps(b.Position, L.Position, kEps)) {
                        exact = j;
                        break;
                    }
                    const double dist = std::fabs(b.Position - L.Position);
                    if (LessEps(b.Position, L.Position, kEps)) {
                        if (LessEps(dist, lowerD, kEps)) lower = j, lowerD = dist;
                    } else if (LessEps(dist, upperD, kEps)) {
                        upper = j, upperD = dist;
                    }
                }
                // Target 1 is the neighbour at the smaller position for sense 0 and at the larger
                // one for sense 1. The distances swap in step, or the ratios would go to the wrong
                // lines.
                int32_t t1 = k == 0 ? lower : upper, t2 = k == 0 ? upper : lower;
                const double d1 = k == 0 ? lowerD : upperD, d2 = k == 0 ? upperD : lowerD;
                if (exact >= 0) {
                    L.SetDistribCount(k, 1), L.SetDistribTarget1(k, exact), L.SetDistribTarget2(k, -1);
                    L.SetDistribRatio1(k, 1), L.SetDistribRatio2(k, 0);
                } else if (t1 >= 0 && t2 >= 0) {
                    L.SetDistribCount(k, 2), L.SetDistribTarget1(k, t1), L.SetDistribTarget2(k, t2);
                    // The nearer line gets the larger part: d1 = 1 and d2 = 3 give 3 / 4 = 0.75 to
                    // target 1 and 0.25 to target 2. Neither distance is kFar here, since both
                    // neighbours were found.
                    L.SetDistribRatio1(k, d2 / (d1 + d2)), L.SetDistribRatio2(k, d1 / (d1 + d2));
                } else if (t1 >= 0 || t2 >= 0) {
                    // A single neighbour takes all of the moment, however far away it is.
                    L.SetDistribCount(k, 1), L.SetDistribTarget1(k, t1 >= 0 ? t1 : t2), L.SetDistribTarget2(k, -1);
                    L.SetDistribRatio1(k, 1), L.SetDistribRatio2(k, 0);
                } else {
                    L.SetDistribCount(k, 0), L.SetDistribTarget1(k, -1), L.SetDistribTarget2(k, -1);
                    L.SetDistribRatio1(k, 0), L.SetDistribRatio2(k, 0);
                }
                L.SetSeismicLineMoment(k, L.GetLineShearQ(k) * H * 0.001);
                double moment = 0;
                for (int32_t u = 0; above1 && u < above1->Count(); ++u) {
                    const TKeisanStreetData& U = *above1->GetItem(u);
                    // Lines two storeys up count through a line U that hands its moment to this
                    // one. The line's own moment is not in the sum.
                    if (U.GetDistribTarget1(k) != i && U.GetDistribTarget2(k) != i) continue;
                    moment += shareTo(U, k, i);
                    for (int32_t v = 0; above2 && v < above2->Count(); ++v) moment += shareTo(*above2->GetItem(v), k, u);
                }
                L.SetPrimaryDesignMoment(k, moment);
                // The height at which the line's shear would produce the arriving moment: 26 over
                // a shear of 13 gives 2.
                L.SetStressCentreHeight(k, SafeDivide(L.GetPrimaryDesignMoment(k), L.GetLineShearQ(k)));
            }
    }
}

void CheckWallLineAnchorShear(const BuildingModel& Building, int32_t Storey, TKeisanMain& Root,
                              TList_KeisanWarning& Warnings) {
    if (Storey != 1) return;
    for (uint8_t d = 0; d < 2; ++d) {
        TList_KeisanStreetData& lines = Lines(Root, d, 1);
        for (int32_t i = 0; i < lines.Count(); ++i) {
            TKeisanStreetData& l = *lines.GetItem(i);
            // Emptied first, so a repeated run does not list the sills twice.
            l.SillInfos.Clear();
            double qa = 0;
            for (int32_t j = 0; j < Root.BaseInfos.Count(); ++j) {
                const TBaseInfo& sill = *Root.BaseInfos.GetItem(j);
                TBuzaiInfoRec info{};
                GetMemberInfo(Building, sill.SillIndex, info);
                const TPoint2D p1 = info.P1, p2 = info.P2;
                // A sill a millimetre off square or off the line, the line
                // within its width, lies under it.
                const double reach = AlongAxisReach(info.W);
                const bool along = d == 0 ? EqualEps(p1.Y, p2.Y, kEps) || RunsAlongAxis(p1, p2, true, reach)
                                          : EqualEps(p1.X, p2.X, kEps) || RunsAlongAxis(p1, p2, false, reach);
                // Line positions are in metres and member points in hundredths of a millimetre, so
                // 3.64 becomes 364000. The tolerance of 1 in the next test is thus one hundredth
                // of a millimetre.
                const double line = l.Position * 1000 * 100;
                const double c1 = d == 0 ? p1.Y : p1.X, c2 = d == 0 ? p2.Y : p2.X;
                if (!along || !LessEqEps(std::fabs(c1 - line), reach, 1) || !LessEqEps(std::fabs(c2 - line), reach, 1))
                    continue;
                l.SillInfos.Add(sill.SillIndex);
                qa += sill.ShearQa;
            }
            l.SetAnchorShearQa(qa);
            for (int k = 0; k < 2; ++k) {
                const double pa = l.GetLineAllowShearPa(k), q = l.AnchorShearQa;
                // The demand is the line's full allowable shear, not the shear worked out for it,
                // so the bolts must match the walls they hold. Walls without bolt capacity give
                // 9999 and a warning; a line with neither gives 0 and passes.
                l.SetAnchorShearRatio(k, CalcCheckRatio(pa, q));
                const bool ok = LessEqEps(l.GetAnchorShearRatio(k), 1, kEps);
                l.SetAnchorShearVerdict(k, ok ? 255 : 0);
                if (!ok)
                    Warnings.AddWarning(SenseWarning(d, k, TCalcWarning::AnchorShearYPlus), -1, 1,
                                        LinePrefix(Building, d, l.Position), {}, 0, -1);
            }
        }
    }
}
