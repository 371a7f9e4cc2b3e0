/*
 * Works out storey weights, eccentricity, seismic and wind shear ratios, stiffness ratios and
 * torsional corrections, and stores them per direction and push sense in the records under Root.
 * Each CalcEccentricity phase handles one storey K and builds on what earlier phases stored.
 * Phases 1 and 3 also read the storeys above K, so they must run from the top storey down. The Ai
 * distribution needs phase 1 finished for the whole building and feeds its shears to phase 3,
 * while the stiffness ratio needs phase 3 finished for each storey. Line and span values are read
 * here, never written, so they must be filled beforehand.
 */
#include "calc/horizontal/keisan_as_forces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"

namespace {

// One tolerance shared by the zero tests and the limit checks, whatever the unit, so changing it
// shifts both kinds of decision.
constexpr double kEps = 1e-4;

// The driver refuses five storeys, so the level-6 figures never arise.
int32_t Storeys(const BuildingModel& Building) { return std::min<int32_t>(Building.Info.FloorCount, 5); }

// Direction 0 picks X and any other value picks Y. The reference is writable although Root is
// const, and callers store results through it. The pointer is dereferenced unchecked, so the
// storey must have a record.
TKeisanEccentData& Data(const TKeisanMain& Root, uint8_t Direction, int32_t Storey) {
    return Direction == 0 ? *Root.Eccent.GetDataX(Storey) : *Root.Eccent.GetDataY(Storey);
}
TList_KeisanStreetData& Lines(const TKeisanMain& Root, uint8_t Direction, int32_t Storey) {
    return Direction == 0 ? *Root.StreetCalc.GetLinesX(Storey) : *Root.StreetCalc.GetLinesY(Storey);
}
TList_KeisanSectionData& Spans(const TKeisanMain& Root, uint8_t Direction, int32_t Storey) {
    return Direction == 0 ? *Root.SectionCalc.GetSpansX(Storey) : *Root.SectionCalc.GetSpansY(Storey);
}

// "Ｘ(+)方向" and its kin.
std::string SenseText(uint8_t Direction, int Sense) {
    std::string text;
    DirectionLabel(Direction == 0 ? 0 : 1, static_cast<uint8_t>(Sense), text);
    return text + "方向";
}

// Callers pass Highlight 1 together with a failed result, and 0 for advisory messages that leave
// the result alone.
void Warn(TList_KeisanWarning& List, TCalcWarning W, int32_t Storey, const std::string& Prefix, uint8_t Highlight) {
    List.AddWarning(W, -1, static_cast<uint8_t>(Storey), Prefix, {}, Highlight, -1);
}

}  // namespace

// Shape factor from the eccentricity ratio: flat at 1.0 up to 0.15, flat at 1.5 from 0.3, and
// linear between, so the pieces meet without a jump. A ratio of 0.24 gives 1 + 0.09 / 0.3 = 1.3.
double EccentFactorFe(double Re) {
    if (LessEqEps(Re, 0.15, kEps)) return 1.0;
    if (GreaterEqEps(Re, 0.3, kEps)) return 1.5;
    return 1 + (Re - 0.15) / 0.3;
}

// Dividing by 100 turns the model's length unit into millimetres, so 280000 becomes 2800. Phase 3
// scales by a further 0.001 to work in metres.
double CalcStoreyHeightMm(const BuildingModel& Building, int32_t Storey) {
    return CalcStoreyHeight(Building, Storey) / 100.0;
}

// Adds one quantity over the wall lines and then over the spans of a storey. Some kinds exist on
// one side alone: allowable shear and stiffness come from lines, span elevation area from spans,
// and the other loop then adds nothing. Sense is ignored for the two weight kinds, and an unknown
// Kind yields 0.
double SumLineSpanValues(int Kind, uint8_t Direction, int32_t Storey, int Sense, const TKeisanMain& Root) {
    const TList_KeisanStreetData& lines = Lines(Root, Direction, Storey);
    const TList_KeisanSectionData& spans = Spans(Root, Direction, Storey);
    double sum = 0;
    for (int32_t i = 0; i < lines.Count(); ++i) {
        const TKeisanStreetData& l = *lines.GetItem(i);
        switch (Kind) {
            case kSumWeight:
                sum += l.LineWeight;
                break;
            case kSumWeightMoment:
                sum += l.LineWeightMoment;
                break;
            case kSumWindForce:
                sum += l.GetLineWindForce(Sense);
                break;
            case kSumWindMoment:
                sum += l.GetLineWind1stMoment(Sense);
                break;
            case kSumAllowShear:
                sum += l.GetLineAllowShearPa(Sense);
                break;
            case kSumStiffness:
                sum += l.GetLineStiffDi(Sense);
                break;
            case kSumStiffMoment:
                sum += l.GetStiff1stMoment(Sense);
                break;
            case kSumVertElevArea:
                sum += l.GetVertElevArea(Sense);
                break;
            case kSumSlopeElevArea:
                sum += l.GetSlopeElevArea(Sense);
                break;
            default: break;
        }
    }
    for (int32_t i = 0; i < spans.Count(); ++i) {
        const TKeisanSectionData& s = *spans.GetItem(i);
        switch (Kind) {
            case kSumWeight:
                sum += s.Weight;
                break;
            case kSumWeightMoment:
                sum += s.WeightMoment;
                break;
            case kSumWindForce:
                sum += s.GetSpanWindForce(Sense);
                break;
            case kSumWindMoment:
                sum += s.GetSpanWind1stMoment(Sense);
                break;
            case kSumVertElevArea:
                sum += s.GetVertElevArea(Sense);
                break;
            case kSumSlopeElevArea:
                sum += s.GetSlopeElevArea(Sense);
                break;
            case kSumSpanElevArea:
                sum += s.GetSpanElevArea(Sense);
                break;
            default: break;
        }
    }
    return sum;
}

// Group 0 totals the P term of the lines; any other group totals their shear Q. Phase 3 uses the
// two totals as p and v when solving for the correction share.
double SumLineForce(int Group, bool Wind, int Sense, const TList_KeisanStreetData& Lines) {
    double sum = 0;
    for (int32_t i = 0; i < Lines.Count(); ++i) {
        const TKeisanStreetData& l = *Lines.GetItem(i);
        if (Group == 0) sum += Wind ? l.GetWindLineP(Sense) : l.GetLineP(Sense);
        else sum += Wind ? l.GetWindShearQ(Sense) : l.GetLineShearQ(Sense);
    }
    return sum;
}

double SumSpanCorrBase(bool Wind, int Sense, int End, const TList_KeisanSectionData& Spans,
                       const TList_KeisanStreetData& Lines) {
    // A span lies between two neighbouring lines, so four lines use at most three spans. With no
    // lines the bound is -1, the loop is skipped and the sum is 0.
    const int32_t n = std::min(Spans.Count(), Lines.Count() - 1);
    double sum = 0;
    for (int32_t i = 0; i < n; ++i) {
        const TKeisanSectionData& s = *Spans.GetItem(i);
        if (End > 0) sum += Wind ? s.GetWindPlusCorrBase(Sense) : s.GetSeismicPlusCorrBase(Sense);
        else sum += Wind ? s.GetWindMinusCorrBase(Sense) : s.GetSeismicMinusCorrBase(Sense);
    }
    return sum;
}

// Solves C * a1 + (1 - C) * a2 = v - p for C, the share given to the plus-end corrections. With v
// = 32, p = 20, a1 = 14 and a2 = 6, C = (32 - 20 - 6) / 8 = 0.75. The four inputs are read from
// the record, so they must be stored before the call. The result is not clamped to 0..1.
double CalcCAlpha(bool Wind, int Sense, const TKeisanEccentData& R) {
    const double v = Wind ? R.GetWindLineV(Sense) : R.GetLineV(Sense);
    const double p = Wind ? R.GetWindLineP(Sense) : R.GetLineP(Sense);
    const double a1 = Wind ? R.GetWindAlpha1(Sense) : R.GetAlpha1(Sense);
    const double a2 = Wind ? R.GetWindAlpha2(Sense) : R.GetAlpha2(Sense);
    // With equal ends any C satisfies the equation or none does, and the division would be by
    // zero, so an even split is returned.
    if (EqualEps(a1, a2, kEps)) return 0.5;
    return (v - p - a2) / (a1 - a2);
}

// Builds the seismic shear of each storey from period, soil factor and weight ratio. A zero weight
// ratio makes the result false, but the remaining storeys are still filled in. A low base shear
// coefficient merely warns.
bool CalcAiDistribution(const BuildingModel& Building, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                        const TDataWorkFile& Work, const TKeisanEnv& Env) {
    TKeisanAi& ai = Root.Ai;
    const TKeisanBuild& b = Root.Build;
    const auto& k = Work.Kouzou;
    const int32_t n = Storeys(Building);
    const bool rc = k.FirstStoreyRC;
    const double R = static_cast<double>(k.RCWeight);
    bool result = true;

    ai.SetCo(k.StandardShear * b.SeismicGradeFactor);
    if (LessEps(ai.Co, 0.2, kEps)) Warn(Warnings, TCalcWarning::BaseShearUnder02, 0, {}, 0);
    if (rc) {
        // Over an RC first storey, alpha is the share of the mean height lying above level 1.
        // Eaves 9, top 11 and level 1 at 3 give (9 - 3) / 10 = 0.6, and the period below becomes
        // (0.02 + 0.006) * 10 = 0.26.
        const double h1 = CalcLevelHeight(Building, 1) / 100.0 * 0.001;
        ai.SetPeriodAlpha(SafeDivide(b.EaveHeight - h1, (b.EaveHeight + b.MaxHeight) / 2));
    } else {
        ai.SetPeriodAlpha(Env.Syuki);
    }
    ai.SetPeriodT((0.02 + 0.01 * ai.PeriodAlpha) * (b.MaxHeight + b.EaveHeight) / 2);
    const double T = ai.PeriodT, Tc = b.GroundTc;
    // The three branches join up: at T = 2 * Tc the curve and the hyperbola both give 0.8. With Tc
    // = 0.6, T = 0.9 gives 1 - 0.2 * 0.25 = 0.95 and T = 1.5 gives 0.96 / 1.5 = 0.64.
    if (LessEps(T, Tc, kEps)) ai.SetRt(1);
    else if (LessEps(T, 2 * Tc, kEps)) ai.SetRt(1 - 0.2 * std::pow(T / Tc - 1, 2));
    else ai.SetRt(SafeDivide(1.6 * Tc, T));

    // Weights come from the Y-direction records alone, for both this storey and the running total
    // from above, so phase 1 must already have filled them.
    const auto weight = [&](int32_t s) { return Root.Eccent.GetDataY(s)->SeismicWeight; };
    const auto cumWeight = [&](int32_t s) { return Root.Eccent.GetDataY(s)->CumSeismicWeight; };
    const double w1 = n >= 1 ? weight(1) : 0, sw1 = n >= 1 ? cumWeight(1) : 0;
    // The RC weight counts towards the total up to twice the first-storey weight. With w1 = 100
    // and sw1 = 180, R = 150 gives 330, while R = 300 is capped and gives 380.
    if (rc) ai.SetRcCumWeight(LessEqEps(R, 2 * w1, kEps) ? sw1 + R : sw1 + 2 * w1);
    else ai.SetRcCumWeight(0);

    // Runs from the top down because each storey force is the difference from the shear just
    // stored above it. Index 0 holds the RC storey and is visited when there is one; its alpha is
    // fixed at 1, which makes its Ai exactly 1.
    for (int32_t i = n; i >= (rc ? 0 : 1); --i) {
        if (i >= 1) ai.SetAlphaI(i, SafeDivide(cumWeight(i), rc ? ai.RcCumWeight : sw1));
        else ai.SetAlphaI(0, 1);
        const double a = ai.GetAlphaI(i);
        if (LessEqEps(a, 0, kEps)) {
            Warn(Warnings, TCalcWarning::AiAlphaZero, i, {}, 1);
            result = false;
        }
        // Guards the square root against a negative ratio. For a = 0.5 and T = 0.3, Ai = 1 +
        // (1.414 - 0.5) * 0.6 / 1.9, about 1.289.
        const double root = a > 0 ? std::sqrt(a) : 0;
        ai.SetAi(i, 1 + (SafeDivide(1, root) - a) * 2 * T / (1 + 3 * T));
        ai.SetCi(i, k.ZoneFactorZ * ai.Rt * ai.GetAi(i) * ai.Co);
        ai.SetQi(i, i >= 1 ? ai.GetCi(i) * cumWeight(i) : ai.GetCi(0) * (sw1 + R));
        // The top storey's force equals its shear; lower down, shears of 80 here and 50 above
        // leave a force of 30.
        ai.SetPi(i, i == n ? ai.GetQi(i) : ai.GetQi(i) - ai.GetQi(i + 1));
        ai.SetCiDash(i, i >= 1 ? SafeDivide(ai.GetPi(i), weight(i)) : SafeDivide(ai.GetPi(0), w1 + R));
    }
    return result;
}

// Phase 1 gathers weight, wind force, stiffness and their first moments, then divides moment by
// total to place each centroid. Zero weight, wind force or stiffness makes the result false, yet
// the work continues so that the other problems are reported too.
bool CalcEccentricity1(const BuildingModel& Building, int32_t K, TKeisanMain& Root, TList_KeisanWarning& Warnings) {
    bool result = true;
    const int32_t n = Storeys(Building);
    for (uint8_t d = 0; d < 2; ++d) {
        TKeisanEccentData& e = Data(Root, d, K);
        // Set before any figure is stored, so the mode is in place when the setters below run.
        e.SetRoundingMode(Root.RoundingMode);
        e.SetSeismicWeight(SumLineSpanValues(kSumWeight, d, K, 0, Root));
        if (EqualEps(e.SeismicWeight, 0, kEps)) {
            Warn(Warnings, TCalcWarning::SeismicWeightZero, K, d == 0 ? "Ｘ方向" : "Ｙ方向", 1);
            result = false;
        }
        e.SetSeismicWeightMoment(SumLineSpanValues(kSumWeightMoment, d, K, 0, Root));
        double cw = 0, cm = 0;
        // The running total includes storey K itself, so its weight and moment must be stored
        // above first. For K = 2 of three storeys it adds storeys 2 and 3, which is why storey 3
        // has to be done earlier.
        for (int32_t s = K; s <= n; ++s) {
            cw += Data(Root, d, s).SeismicWeight;
            cm += Data(Root, d, s).SeismicWeightMoment;
        }
        e.SetCumSeismicWeight(cw);
        e.SetCumSeismicWeightMoment(cm);
        e.SetSeismicWeightCentroid(SafeDivide(e.CumSeismicWeightMoment, e.CumSeismicWeight));
        for (int s = 0; s < 2; ++s) {
            const std::string text = SenseText(d, s);
            e.SetVertElevArea(s, SumLineSpanValues(kSumVertElevArea, d, K, s, Root));
            e.SetSlopeElevArea(s, SumLineSpanValues(kSumSlopeElevArea, d, K, s, Root));
            e.SetProjectedArea(s, SumLineSpanValues(kSumSpanElevArea, d, K, s, Root));
            e.SetWindForce(s, SumLineSpanValues(kSumWindForce, d, K, s, Root));
            if (EqualEps(e.GetWindForce(s), 0, kEps)) {
                Warn(Warnings, TCalcWarning::WindForceZero, K, text, 1);
                result = false;
            }
            e.SetWind1stMoment(s, SumLineSpanValues(kSumWindMoment, d, K, s, Root));
            double cf = 0, cfm = 0;
            // Same accumulation for wind, kept apart by sense because the force can differ between
            // the + and - directions.
            for (int32_t u = K; u <= n; ++u) {
                cf += Data(Root, d, u).GetWindForce(s);
                cfm += Data(Root, d, u).GetWind1stMoment(s);
            }
            e.SetCumWindForce(s, cf);
            e.SetCumWind1stMoment(s, cfm);
            e.SetWindCentroid(s, SafeDivide(e.GetCumWind1stMoment(s), e.GetCumWindForce(s)));
            // Stored here for phase 3, which divides the line shears by it.
            e.SetAllowShearCap(s, SumLineSpanValues(kSumAllowShear, d, K, s, Root));
            e.SetStiffness(s, SumLineSpanValues(kSumStiffness, d, K, s, Root));
            if (EqualEps(e.GetStiffness(s), 0, kEps)) {
                Warn(Warnings, TCalcWarning::StiffnessZero, K, text, 1);
                result = false;
            }
            e.SetStiff1stMoment(s, SumLineSpanValues(kSumStiffMoment, d, K, s, Root));
            e.SetRigidityCentre(s, SafeDivide(e.GetStiff1stMoment(s), e.GetStiffness(s)));
        }
    }
    return result;
}

// Phase 2 turns the centroids into eccentricity ratios and shape factors. Zero torsional stiffness
// or elastic radius makes the result false; exceeding the eccentricity limit merely warns.
bool CalcEccentricity2(int32_t K, TKeisanMain& Root, TList_KeisanWarning& Warnings, const TKeisanEnv& Env) {
    bool result = true;
    const TKeisanBuild& b = Root.Build;
    // A building over 13 at the top or over 9 at the eaves gets the stricter warning limit of 0.15
    // instead of 0.3.
    const double limit = GreaterEps(b.MaxHeight, 13, kEps) || GreaterEps(b.EaveHeight, 9, kEps) ? 0.15 : 0.3;
    for (uint8_t d = 0; d < 2; ++d) {
        TKeisanEccentData& e = Data(Root, d, K);
        const TList_KeisanStreetData& own = Lines(Root, d, K);
        const TList_KeisanStreetData& other = Lines(Root, d == 0 ? 1 : 0, K);
        for (int s = 0; s < 2; ++s) {
            const std::string text = SenseText(d, s);
            double second = 0;
            for (int32_t i = 0; i < own.Count(); ++i) second += own.GetItem(i)->GetStiff2ndMoment(s);
            e.SetStiff2ndMoment(s, second);
            // Torsional resistance takes this direction's lines in the current sense plus the
            // crossing lines. A crossing line has no sense matching this push, so the one with the
            // smaller magnitude counts: 40 and 25 add 25.
            double kt = second;
            for (int32_t i = 0; i < other.Count(); ++i) {
                const double p = other.GetItem(i)->GetStiff2ndMoment(0), m = other.GetItem(i)->GetStiff2ndMoment(1);
                kt += LessEps(std::fabs(p), std::fabs(m), kEps) ? p : m;
            }
            e.SetTorsionalStiffnessKt(s, kt);
            if (EqualEps(e.GetTorsionalStiffness(s), 0, kEps)) {
                Warn(Warnings, TCalcWarning::TorsionalStiffnessZero, K, text, 1);
                result = false;
            }
            // Elastic radius is the root of torsional over lateral stiffness. Values of 3600 and
            // 100 give 6, so an eccentricity of 1.2 has ratio 0.2 and Fe = 1 + 0.05 / 0.3, about
            // 1.17.
            e.SetElasticRadius(s, SqrtRatio(e.GetTorsionalStiffness(s), e.GetStiffness(s)));
            if (EqualEps(e.GetElasticRadius(s), 0, kEps)) {
                Warn(Warnings, TCalcWarning::ElasticRadiusZero, K, text, 1);
                result = false;
            }
            e.SetSeismicEccentDistance(s, std::fabs(e.GetStiffnessCentre(s) - e.SeismicWeightCentroid));
            e.SetSeismicEccentRatio(s, SafeDivide(e.GetSeismicEccentDistance(s), e.GetElasticRadius(s)));
            if (GreaterEps(e.GetSeismicEccentRatio(s), limit, kEps) && Env.WallPostWay != 0)
                Warn(Warnings, TCalcWarning::SeismicEccentricityOver03, K, text, 0);
            e.SetWindEccentDistance(s, std::fabs(e.GetStiffnessCentre(s) - e.GetWindCentroid(s)));
            e.SetWindEccentRatio(s, SafeDivide(e.GetWindEccentDistance(s), e.GetElasticRadius(s)));
            if (GreaterEps(e.GetWindEccentRatio(s), limit, kEps) && Env.WallPostWay != 0)
                Warn(Warnings, TCalcWarning::WindEccentricityOver03, K, text, 0);
            // Fe depends on Re alone, and the wall-line shear phase (which
            // runs before phase ③) needs it when Ce is taken from Fe.
            e.SetSeismicFe(s, EccentFactorFe(e.GetSeismicEccentRatio(s)));
            e.SetWindFe(s, EccentFactorFe(e.GetWindEccentRatio(s)));
        }
    }
    return result;
}

// Phase 3 compares the line shears with the allowable shear, for seismic and then wind load, and
// derives drift figures. It needs the check ratios of the storeys above and the storey shears of
// the Ai distribution.
void CalcEccentricity3(const BuildingModel& Building, int32_t K, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                       const TKeisanEnv& Env) {
    const int32_t n = Storeys(Building);
    const double h = CalcStoreyHeightMm(Building, K) * 0.001;
    for (uint8_t d = 0; d < 2; ++d) {
        TKeisanEccentData& e = Data(Root, d, K);
        const TList_KeisanStreetData& lines = Lines(Root, d, K);
        const TList_KeisanSectionData& spans = Spans(Root, d, K);
        for (int s = 0; s < 2; ++s) {
            for (bool wind : {false, true}) {
                const double p = SumLineForce(0, wind, s, lines);
                const double a1 = SumSpanCorrBase(wind, s, +1, spans, lines);
                const double a2 = SumSpanCorrBase(wind, s, -1, spans, lines);
                const double v = SumLineForce(1, wind, s, lines);
                if (!wind) {
                    // These four go in before CalcCAlpha, which reads them back from the record.
                    e.SetLineP(s, p), e.SetAlpha1(s, a1), e.SetAlpha2(s, a2), e.SetLineV(s, v);
                    e.SetCAlpha(s, CalcCAlpha(false, s, e));
                    e.SetSeismicCheckRatio(s, SafeDivide(e.GetLineV(s), e.GetAllowShearCap(s)));
                    e.SetSeismicSufficiency(s, SafeDivide(1, e.GetSeismicCheckRatio(s)));
                } else {
                    e.SetWindLineP(s, p), e.SetWindAlpha1(s, a1), e.SetWindAlpha2(s, a2), e.SetWindLineV(s, v);
                    e.SetWindCAlpha(s, CalcCAlpha(true, s, e));
                    e.SetWindCheckRatio(s, SafeDivide(e.GetWindLineV(s), e.GetAllowShearCap(s)));
                    e.SetWindSufficiency(s, SafeDivide(1, e.GetWindCheckRatio(s)));
                }
                const double own = wind ? e.GetWindCheckRatio(s) : e.GetSeismicCheckRatio(s);
                TKeisanEccentBearQDec& dec = wind ? *e.GetWindBearQDec(s) : *e.GetSeismicBearQDec(s);
                for (int32_t w = K + 1; w <= n; ++w) {
                    const TKeisanEccentData& up = Data(Root, d, w);
                    // Reduction for the storey above: its check ratio over this storey's, capped
                    // at 1. With 0.8 here, 0.6 above gives 0.75, while 0.9 above gives 1. The
                    // upper ratio must already be stored.
                    const double c = SafeDivide(wind ? up.GetWindCheckRatio(s) : up.GetSeismicCheckRatio(s), own);
                    dec.SetValue(w, LessEps(c, 1, kEps) ? c : 1);
                }
                if (!wind) e.SetSeismicJudgeOk(s, LessEqEps(own, 1, kEps) ? 255 : 0);
                else e.SetWindJudgeOk(s, LessEqEps(own, 1, kEps) ? 255 : 0);
            }
            // Placed after both load passes because it takes the larger, less favourable factor of
            // the two.
            for (int32_t w = K + 1; w <= n; ++w)
                e.GetFinalBearQDec(s)->SetValue(
                    w, std::max(e.GetSeismicBearQDec(s)->GetValue(w), e.GetWindBearQDec(s)->GetValue(w)));
            e.SetSeismicFe(s, EccentFactorFe(e.GetSeismicEccentRatio(s)));
            e.SetWindFe(s, EccentFactorFe(e.GetWindEccentRatio(s)));
            // Largest drift angle among the lines. The first line seeds the value, and a storey
            // without lines keeps 0.
            double drift = 0;
            for (int32_t i = 0; i < lines.Count(); ++i)
                drift = i == 0 ? lines.GetItem(i)->GetStoreyDriftAngle(s)
                               : std::max(drift, lines.GetItem(i)->GetStoreyDriftAngle(s));
            e.SetDriftAngle(s, drift);
            e.SetInverseDrift(s, SafeDivide(1, e.GetDriftAngle(s)));
            // The message names 1/120 whatever limit is set.
            if (Env.DriftRRig && Env.DriftRLim > 0 && GreaterEps(e.GetDriftAngle(s), 1.0 / Env.DriftRLim, kEps))
                Warn(Warnings, TCalcWarning::DriftOver1In120, K, SenseText(d, s), 0);
            // Storey shear over stiffness times height, with h in metres. Its reciprocal Rs is
            // what the stiffness ratio later averages over the building.
            e.SetDriftForStiffness(s, SafeDivide(Root.Ai.GetQi(K), e.GetStiffness(s) * h));
            e.SetRs(s, SafeDivide(1, e.GetDriftForStiffness(s)));
        }
    }
}

void CalcStiffnessRatio(const BuildingModel& Building, int32_t K, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                        const TKeisanEnv& Env) {
    const int32_t n = Storeys(Building);
    for (uint8_t d = 0; d < 2; ++d) {
        TKeisanEccentData& e = Data(Root, d, K);
        for (int s = 0; s < 2; ++s) {
            double sum = 0;
            // The mean covers the whole building, so phase 3 must have stored Rs for each storey,
            // not just K. The same mean is worked out again on every call.
            for (int32_t u = 1; u <= n; ++u) sum += Data(Root, d, u).GetRs(s);
            e.SetMeanRs(s, SafeDivide(sum, n));
            e.SetStiffRatioRs(s, SafeDivide(e.GetRs(s), e.GetMeanRs(s)));
            const double rs = e.GetStiffRatioRs(s);
            if (Env.DriftRRig && LessEps(rs, 0.6, kEps))
                Warn(Warnings, TCalcWarning::StiffnessRatioUnder06, K, SenseText(d, s), 0);
            // Fs rises from 1 as the ratio drops below 0.6, with no jump at the limit: 0.3 gives 2
            // - 0.5 = 1.5. It is stored even when the warning is switched off.
            e.SetFs(s, GreaterEqEps(rs, 0.6, kEps) ? 1.0 : 2 - rs / 0.6);
        }
    }
}

// Phase 4 adds up the shear distribution values of the spans and divides by their total length to
// get a correction shear. A sum of 12 over a length of 8 gives 1.5. The spans' distribution values
// must be in place before this runs.
void CalcEccentricity4(int32_t K, TKeisanMain& Root) {
    for (uint8_t d = 0; d < 2; ++d) {
        TKeisanEccentData& e = Data(Root, d, K);
        const TList_KeisanSectionData& spans = Spans(Root, d, K);
        for (int s = 0; s < 2; ++s) {
            double me = 0, mw = 0, span = 0;
            for (int32_t i = 0; i < spans.Count(); ++i) {
                const TKeisanSectionData& p = *spans.GetItem(i);
                me += p.GetShearDistrib(s);
                mw += p.GetWindShearDistrib(s);
                span += p.Span;
            }
            e.SetSeismicTorsionMe(s, me);
            e.SetWindTorsionMe(s, mw);
            e.SetSpan(s, span);
            e.SetSeismicCorrectionDQ(s, SafeDivide(e.GetSeismicTorsionMe(s), e.GetSpan(s)));
            e.SetWindCorrectionDQ(s, SafeDivide(e.GetWindTorsionMe(s), e.GetSpan(s)));
        }
    }
}
