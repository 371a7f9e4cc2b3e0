/*
 * Works out, for one storey, how the strips between neighbouring wall lines carry load as a beam
 * along each plan direction, for seismic and wind load in both senses. The functions exchange
 * nothing directly; they read and write the line, span and eccentricity records held by the root
 * object. Line shears, increase factors and eccentricity data must already be there. CalcSpanShear
 * then has to run before CalcSpanShearDistrib and CalcSpanCorrectedMoments, which both start from
 * its end shears but do not depend on each other.
 */
#include "calc/horizontal/keisan_as_spans.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_env.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"

namespace {

// Tolerance handed to the three allowable-shear comparisons, so rounding at the limit does not
// turn a pass into a failure.
constexpr double kEps = 1e-4;

// Caps the count at five, so the test for a storey above never reaches past storey 5, however many
// floors the model reports.
int32_t Storeys(const BuildingModel& Building) { return std::min<int32_t>(Building.Info.FloorCount, 5); }

// Direction 0 is X and any other value is Y, here and in the two accessors below. The pointer is
// dereferenced unchecked, so the storey must be one that has data. A const root still yields a
// writable list, which is how the phases store their results.
TList_KeisanStreetData& Lines(const TKeisanMain& Root, uint8_t Direction, int32_t Storey) {
    return Direction == 0 ? *Root.StreetCalc.GetLinesX(Storey) : *Root.StreetCalc.GetLinesY(Storey);
}
TList_KeisanSectionData& Spans(const TKeisanMain& Root, uint8_t Direction, int32_t Storey) {
    return Direction == 0 ? *Root.SectionCalc.GetSpansX(Storey) : *Root.SectionCalc.GetSpansY(Storey);
}
TKeisanEccentData& Eccent(const TKeisanMain& Root, uint8_t Direction, int32_t Storey) {
    return Direction == 0 ? *Root.Eccent.GetDataX(Storey) : *Root.Eccent.GetDataY(Storey);
}

// "区間算定[X1～X2] ": Y spans from the lower end, X spans from the higher.
std::string SpanPrefix(const BuildingModel& Building, uint8_t Direction, const TKeisanSectionData& S) {
    std::string text;
    // The flag is the reverse of Direction: X spans pass 1 and Y spans pass 0. Centre and length
    // are both scaled by 1000, so they must stay in the same unit.
    const uint8_t y = Direction == 0 ? 1 : 0;
    GridRangeName(Building, y, y, text, S.CentrePosition * 1000, S.Span * 1000);
    return "区間算定[" + text + "] ";
}

// Y(+), Y(-), X(+), X(-) follow one another from YPlus.
TCalcWarning SpanWarning(uint8_t Direction, int Sense, TCalcWarning YPlus) {
    // Relies on the four warnings staying consecutive in the enum. For example, Direction 0 with
    // Sense 1 gives 2 + 1 = 3 places after YPlus, which is X(-).
    return WarningAfter(YPlus, (Direction == 0 ? 2 : 0) + Sense);
}

// The lines (-) and (+) of span i; nullptr where the list is short.
const TKeisanStreetData* LineAt(const TList_KeisanStreetData& L, int32_t I) {
    return I >= 0 && I < L.Count() ? L.GetItem(I) : nullptr;
}

}  // namespace

void CalcSpanCorrBases(int32_t Storey, TKeisanMain& Root) {
    const double ciDash = Root.Ai.GetCiDash(Storey);
    for (uint8_t d = 0; d < 2; ++d) {
        const TList_KeisanStreetData& lines = Lines(Root, d, Storey);
        TList_KeisanSectionData& spans = Spans(Root, d, Storey);
        for (int32_t i = 0; i < spans.Count(); ++i) {
            TKeisanSectionData& s = *spans.GetItem(i);
            // Span i lies between lines i and i + 1, so both lists must keep the same order. A
            // missing line counts as factor 0, which makes the base at that end 0.
            const TKeisanStreetData* minus = LineAt(lines, i);
            const TKeisanStreetData* plus = LineAt(lines, i + 1);
            for (int k = 0; k < 2; ++k) {
                const double cwPlus = plus ? plus->GetWindIncreaseFactorCe(k) : 0;
                const double cwMinus = minus ? minus->GetWindIncreaseFactorCe(k) : 0;
                const double cePlus = plus ? plus->GetIncreaseFactorCe(k) : 0;
                const double ceMinus = minus ? minus->GetIncreaseFactorCe(k) : 0;
                // Each base is the span's full load times the factor of one end line, with no
                // interpolation between them. CalcSpanShear does not read these bases; it
                // interpolates the same factors itself, so a change in how factors are chosen
                // belongs in both places.
                s.SetWindPlusCorrBase(k, s.GetSpanWindForce(k) * cwPlus);
                s.SetWindMinusCorrBase(k, s.GetSpanWindForce(k) * cwMinus);
                s.SetSeismicPlusCorrBase(k, cePlus * ciDash * s.Weight);
                s.SetSeismicMinusCorrBase(k, ceMinus * ciDash * s.Weight);
            }
        }
    }
}

void CalcSpanShear(const BuildingModel& Building, int32_t Storey, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                   const TKeisanEnv& Env) {
    const int32_t n = Storeys(Building);
    const double ciDash = Root.Ai.GetCiDash(Storey);
    // Level storey + 1 is held for levels 2 to 5 only; the driver refuses
    // five storeys, so a sixth level never comes up.
    const double regionArea = Storey + 1 <= 5 ? Root.Build.GetDiaphragmRegionArea(Storey + 1) : 0;
    for (uint8_t d = 0; d < 2; ++d) {
        const TKeisanEccentData& e = Eccent(Root, d, Storey);
        // The top storey has nothing above it, so its whole shear counts as force added at this
        // level.
        const TKeisanEccentData* up = Storey < n ? &Eccent(Root, d, Storey + 1) : nullptr;
        const TList_KeisanStreetData& lines = Lines(Root, d, Storey);
        TList_KeisanSectionData& spans = Spans(Root, d, Storey);
        for (bool wind : {false, true})
            for (int k = 0; k < 2; ++k) {
                // Restarted for each load and sense, then carried from span to span, so the spans
                // must be visited in order along the direction.
                double net = 0, forces = 0;  // Σ (Q - P) over lines 0..i, Σ W over spans 0..i-1
                for (int32_t i = 0; i < spans.Count(); ++i) {
                    TKeisanSectionData& s = *spans.GetItem(i);
                    const TKeisanStreetData* minus = LineAt(lines, i);
                    const TKeisanStreetData* plus = LineAt(lines, i + 1);
                    // Only the line at the lower-index end is added, since the other one enters as
                    // the next span's first line. The closing line of the list therefore never
                    // reaches the sum.
                    if (minus)
                        net += wind ? minus->GetWindShearQ(k) - minus->GetWindLineP(k)
                                    : minus->GetLineShearQ(k) - minus->GetLineP(k);
                    double w;
                    if (!wind) {
                        const double c0 = minus ? minus->GetIncreaseFactorCe(k) : 0;
                        const double c1 = plus ? plus->GetIncreaseFactorCe(k) : 0;
                        // Linear interpolation between the two end factors. With 1.0 and 1.2 and a
                        // ratio of 0.5 the result is 1.1. It is stored in either mode, though only
                        // LeveQWay 1 uses it for the force.
                        s.SetTorsionCorrAlpha(k, c0 + (c1 - c0) * e.GetCAlpha(k));
                        if (Env.LeveQWay == 1) {
                            s.SetSpanForceW(k, s.GetTorsionCorrAlpha(k) * ciDash * s.Weight);
                        } else {
                            // The storey's own part of the shear is its total less that of the
                            // storey above, and the span takes a share by floor area. With 100
                            // here, 60 above and a span holding a quarter of the region area, W is
                            // 10.
                            const double v = e.GetLineV(k) - (up ? up->GetLineV(k) : 0);
                            s.SetSpanForceW(k, SafeDivide(s.Area * v, regionArea));
                        }
                        w = s.GetSpanForceW(k);
                        // Shear falls evenly by W across the span, so the centre is the mean of
                        // the ends. If the first line adds 30 and W is 20, the shears are 30, 20
                        // and 10. If the next line adds 5, the next span starts at 35 - 20 = 15.
                        s.SetPlusEndShearQ(k, net - forces - w);
                        s.SetMinusEndShearQ(k, net - forces);
                        s.SetCentreShearQ(k, net - forces - 0.5 * w);
                    } else {
                        const double c0 = minus ? minus->GetWindIncreaseFactorCe(k) : 0;
                        const double c1 = plus ? plus->GetWindIncreaseFactorCe(k) : 0;
                        s.SetWindTorsionCorr(k, c0 + (c1 - c0) * e.GetWindCAlpha(k));
                        if (Env.LeveQWay == 1) {
                            s.SetWindSpanForceW(k, s.GetWindTorsionCorr(k) * s.GetSpanWindForce(k));
                        } else {
                            const double v = e.GetWindLineV(k) - (up ? up->GetWindLineV(k) : 0);
                            // Wind shares the storey's part by elevation area over the projected
                            // area, where the seismic branch uses floor area over the region area.
                            s.SetWindSpanForceW(k, SafeDivide(s.GetSpanElevArea(k) * v, e.GetProjectedArea(k)));
                        }
                        w = s.GetWindSpanForceW(k);
                        s.SetWindPlusEndShearQ(k, net - forces - w);
                        s.SetWindMinusEndShearQ(k, net - forces);
                        s.SetWindCentreShearQ(k, net - forces - 0.5 * w);
                    }
                    // Must follow the shear calculations above, which subtract only the forces of
                    // earlier spans and take this span's W separately.
                    forces += w;
                    // Reads back the values just stored, so both loads go through one set of
                    // checks. Magnitudes are compared because the shear may change sign along the
                    // direction.
                    const double qp = wind ? s.GetWindPlusEndShearQ(k) : s.GetPlusEndShearQ(k);
                    const double qm = wind ? s.GetWindMinusEndShearQ(k) : s.GetMinusEndShearQ(k);
                    const double qc = wind ? s.GetWindCentreShearQ(k) : s.GetCentreShearQ(k);
                    const bool okP = LessEqEps(std::fabs(qp), s.PlusAllowPa, kEps);
                    const bool okM = LessEqEps(std::fabs(qm), s.MinusAllowPa, kEps);
                    const bool okC = LessEqEps(std::fabs(qc), s.CentreAllowPa, kEps);
                    if (!wind) {
                        // A verdict of 255 means the check passed and 0 means it failed.
                        s.SetPlusEndVerdict(k, okP ? 255 : 0);
                        s.SetMinusEndVerdict(k, okM ? 255 : 0);
                        s.SetCentreVerdict(k, okC ? 255 : 0);
                    } else {
                        s.SetWindPlusEndVerdict(k, okP ? 255 : 0);
                        s.SetWindMinusEndVerdict(k, okM ? 255 : 0);
                        s.SetWindCentreVerdict(k, okC ? 255 : 0);
                    }
                    // One warning covers the span for this load and sense even if several of its
                    // three points fail; the verdicts tell which.
                    if (!okP || !okM || !okC)
                        Warnings.AddWarning(
                            SpanWarning(d, k, wind ? TCalcWarning::SpanWindYPlus : TCalcWarning::SpanSeismicYPlus), -1,
                            static_cast<uint8_t>(Storey), SpanPrefix(Building, d, s), {}, 0, -1);
                }
            }
    }
}

void CalcSpanShearDistrib(int32_t Storey, TKeisanMain& Root) {
    for (uint8_t d = 0; d < 2; ++d) {
        TList_KeisanSectionData& spans = Spans(Root, d, Storey);
        for (int32_t i = 0; i < spans.Count(); ++i) {
            TKeisanSectionData& s = *spans.GetItem(i);
            for (int k = 0; k < 2; ++k) {
                // Shear is linear over the span, so the mean of the ends times the length is the
                // exact integral. Ends of 10 and -2 over a length of 4 give 16.
                s.SetShearDistrib(k, (s.GetPlusEndShearQ(k) + s.GetMinusEndShearQ(k)) * s.Span * 0.5);
                s.SetWindShearDistrib(k, (s.GetWindPlusEndShearQ(k) + s.GetWindMinusEndShearQ(k)) * s.Span * 0.5);
            }
        }
    }
}

void CalcSpanCorrectedMoments(int32_t Storey, TKeisanMain& Root) {
    for (uint8_t d = 0; d < 2; ++d) {
        const TKeisanEccentData& e = Eccent(Root, d, Storey);
        TList_KeisanSectionData& spans = Spans(Root, d, Storey);
        for (int k = 0; k < 2; ++k) {
            // One correction per direction, sense and load applies to every span of the storey.
            const double dq = e.GetSeismicCorrectionDQ(k), dqw = e.GetWindCorrectionDQ(k);
            // Running moments start at zero at the first line and restart for each sense.
            double m = 0, mw = 0;
            for (int32_t i = 0; i < spans.Count(); ++i) {
                TKeisanSectionData& s = *spans.GetItem(i);
                // Both ends drop by the same amount, so the fall across the span stays W while its
                // integral shrinks by the correction times the length.
                s.SetCorrPlusEndShearQ(k, s.GetPlusEndShearQ(k) - dq);
                s.SetCorrMinusEndShearQ(k, s.GetMinusEndShearQ(k) - dq);
                s.SetCorrShearDistrib(k, (s.GetCorrPlusEndShearQ(k) + s.GetCorrMinusEndShearQ(k)) * s.Span * 0.5);
                // The moment at the lower-index end is the sum over earlier spans, so it has to be
                // stored before m is advanced. Each span's plus-end moment thus equals the next
                // span's minus-end moment: integrals of 16 and -6 give 0 to 16, then 16 to 10.
                s.SetCorrMinusEndMoment(k, m);
                s.SetCorrPlusEndMoment(k, m + s.GetCorrShearDistrib(k));
                m += s.GetCorrShearDistrib(k);
                s.SetWindCorrPlusEndShearQ(k, s.GetWindPlusEndShearQ(k) - dqw);
                s.SetWindCorrMinusEndShearQ(k, s.GetWindMinusEndShearQ(k) - dqw);
                s.SetWindCorrShearDistrib(k, (s.GetWindCorrPlusEndShearQ(k) + s.GetWindCorrMinusEndShearQ(k)) *
                                                 s.Span * 0.5);
                s.SetWindCorrMinusEndMoment(k, mw);
                s.SetWindCorrPlusEndMoment(k, mw + s.GetWindCorrShearDistrib(k));
                mw += s.GetWindCorrShearDistrib(k);
            }
        }
    }
}
