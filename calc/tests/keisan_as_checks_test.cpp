#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/common/keisan_plan_geometry.h"
#include "calc/horizontal/keisan_as_forces.h"
#include "calc/horizontal/keisan_as_lines.h"
#include "calc/horizontal/keisan_as_spans.h"
#include "tests/support/houses/extract_house.h"

namespace {

int CountCode(const TList_KeisanWarning& W, int16_t Code) {
    int n = 0;
    for (int32_t i = 0; i < W.Count(); ++i) n += W.GetItem(i)->Code == Code;
    return n;
}
int CountRange(const TList_KeisanWarning& W, int16_t From, int16_t To) {
    int n = 0;
    for (int16_t c = From; c <= To; ++c) n += CountCode(W, c);
    return n;
}

// The two-storey house of the input phases: storeys of 2,900 mm.
class AllowableChecks : public ::testing::Test, public TExtractHouse {
protected:
    AllowableChecks() {
        Env.WallPostWay = 1;
        Env.ZishinCeWay = 0;
        Env.UseCeOne = true;
        Env.WindUseCe = true;
        Env.LeveQWay = 0;
        Env.DriftRRig = true;
        Env.DriftRLim = 120;
        Work.Kouzou.StandardShear = 0.2;
        Work.Kouzou.ZoneFactorZ = 1.0;
        Work.Kouzou.FirstStoreyRC = false;
    }

    TKeisanStreetData& AddLine(uint8_t Dir, int32_t Storey, double Position, double Di, double Pa) {
        TList_KeisanStreetData& l = Dir == 0 ? *Root.StreetCalc.GetLinesX(Storey) : *Root.StreetCalc.GetLinesY(Storey);
        auto own = std::make_unique<TKeisanStreetData>();
        TKeisanStreetData& r = *own;
        l.Add(std::move(own));
        r.SetPosition(Position);
        for (int k = 0; k < 2; ++k) {
            r.SetLineStiffDi(k, Di);
            r.SetLineAllowShearPa(k, Pa);
            r.SetStiff1stMoment(k, Di * Position);
        }
        return r;
    }
    TKeisanSectionData& AddSpan(uint8_t Dir, int32_t Storey, double Minus, double Plus) {
        TList_KeisanSectionData& l =
            Dir == 0 ? *Root.SectionCalc.GetSpansX(Storey) : *Root.SectionCalc.GetSpansY(Storey);
        auto own = std::make_unique<TKeisanSectionData>();
        TKeisanSectionData& s = *own;
        l.Add(std::move(own));
        s.SetMinusPosition(Minus);
        s.SetPlusPosition(Plus);
        s.SetSpan(Plus - Minus);
        s.SetCentrePosition((Minus + Plus) / 2);
        return s;
    }
    // Two equal lines 8 m apart with one span between them, weights and
    // wind forces mirrored about the middle.
    void SymmetricBox(int32_t Storey) {
        for (uint8_t d = 0; d < 2; ++d) {
            for (double at : {0.0, 8.0}) {
                TKeisanStreetData& l = AddLine(d, Storey, at, 2e6, 50000);
                l.SetLineWeight(10000);
                l.SetLineWeightMoment(10000 * at);
                for (int k = 0; k < 2; ++k) {
                    l.SetLineWindForce(k, 1000);
                    l.SetLineWind1stMoment(k, 1000 * at);
                }
            }
            TKeisanSectionData& s = AddSpan(d, Storey, 0, 8);
            s.SetWeight(20000);
            s.SetWeightMoment(20000 * 4);
        }
    }
};

// By hand: T = (0.02 + 0.01 × 1.0) × (7.5 + 6.5) / 2 = 0.21 < Tc 0.4, Rt 1;
// α2 = 80 / 280 = 0.285714; A2 = 1 + (1/√α2 − α2) × 2T/(1 + 3T) = 1.40843;
// Q1 = 0.2 × 280 kN = 56 kN, Q2 = 1.40843 × 0.2 × 80 kN = 22.535 kN,
// P1 = 33.465 kN. Each value is stored rounded and the next one reads the
// stored value: α2 0.286 → A2 1.408 → Ci 0.2816 → Q2 22,528 N, 0.03 % off
// the unrounded figures.
TEST_F(AllowableChecks, AiDistributionOfTwoStoreysByHand) {
    Root.Build.SetMaxHeight(7.5);
    Root.Build.SetEaveHeight(6.5);
    Root.Build.SetGroundTc(0.4);
    Root.Build.SetSeismicGradeFactor(1.0);
    Env.Syuki = 1.0;
    Root.Eccent.GetDataY(1)->SetSeismicWeight(200000);
    Root.Eccent.GetDataY(1)->SetCumSeismicWeight(280000);
    Root.Eccent.GetDataY(2)->SetSeismicWeight(80000);
    Root.Eccent.GetDataY(2)->SetCumSeismicWeight(80000);
    EXPECT_TRUE(CalcAiDistribution(Model(), Root, Warnings, Work, Env));
    const TKeisanAi& ai = Root.Ai;
    EXPECT_NEAR(ai.PeriodT, 0.21, 1e-9);
    EXPECT_NEAR(ai.Rt, 1.0, 1e-9);
    // The unrounded figures, within what the stored digits carry.
    EXPECT_NEAR(ai.GetAlphaI(2), 0.285714, 5e-4);
    EXPECT_NEAR(ai.GetAi(2), 1.40843, 1e-3);
    EXPECT_NEAR(ai.GetQi(1), 56000, 0.5);
    EXPECT_NEAR(ai.GetQi(2), 22535, 22535 * 5e-4);
    EXPECT_NEAR(ai.GetPi(1), 33465, 33465 * 5e-4);
    // The stored chain.
    EXPECT_DOUBLE_EQ(ai.GetAlphaI(2), 0.286);
    EXPECT_DOUBLE_EQ(ai.GetAi(2), 1.408);
    EXPECT_NEAR(ai.GetCi(2), 0.2816, 1e-12);
    EXPECT_DOUBLE_EQ(ai.GetQi(2), 22528);
    EXPECT_DOUBLE_EQ(ai.GetAi(1), 1.0);
    EXPECT_DOUBLE_EQ(ai.GetPi(2), ai.GetQi(2));
    EXPECT_DOUBLE_EQ(ai.GetPi(1), 56000 - 22528);
    EXPECT_NEAR(ai.GetCiDash(1), 0.167, 1e-12);  // 33,472 / 200,000
    EXPECT_NEAR(ai.GetCiDash(2), 0.282, 1e-12);  // 22,528 / 80,000
    EXPECT_EQ(Warnings.Count(), 0);  // Co = 0.2 exactly: no warning 43
}

// Rt by the ground period: below Tc 1, at Tc and up to 2Tc the parabola,
// from 2Tc on 1.6 Tc / T. T is 0.21 throughout.
TEST_F(AllowableChecks, VibrationFactorBranches) {
    struct TCase {
        double Tc, Rt;
    } cases[] = {{0.4, 1.0}, {0.21, 1.0}, {0.14, 0.95}, {0.105, 0.8}, {0.07, 1.6 * 0.07 / 0.21}};
    for (const TCase& c : cases) {
        Root.Clear();
        Root.Build.SetMaxHeight(7.5), Root.Build.SetEaveHeight(6.5), Root.Build.SetSeismicGradeFactor(1.0);
        Root.Build.SetGroundTc(c.Tc);
        Env.Syuki = 1.0;
        Root.Eccent.GetDataY(1)->SetSeismicWeight(1000), Root.Eccent.GetDataY(1)->SetCumSeismicWeight(1000);
        CalcAiDistribution(Model(), Root, Warnings, Work, Env);
        EXPECT_NEAR(Root.Ai.Rt, c.Rt, 5e-4) << c.Tc;
    }
}

// A concrete first storey heavier than twice W1 counts as 2 × W1 in αi,
// but its own force takes the whole R; a low grade factor warns of Co.
TEST_F(AllowableChecks, ConcreteFirstStoreyAndLowShearCoefficient) {
    Work.Kouzou.FirstStoreyRC = true;
    Work.Kouzou.RCWeight = 500000;
    Root.Build.SetMaxHeight(7.5), Root.Build.SetEaveHeight(6.5), Root.Build.SetGroundTc(0.4);
    Root.Build.SetSeismicGradeFactor(0.9);
    Root.Eccent.GetDataY(1)->SetSeismicWeight(200000), Root.Eccent.GetDataY(1)->SetCumSeismicWeight(280000);
    Root.Eccent.GetDataY(2)->SetSeismicWeight(80000), Root.Eccent.GetDataY(2)->SetCumSeismicWeight(80000);
    CalcAiDistribution(Model(), Root, Warnings, Work, Env);
    const TKeisanAi& ai = Root.Ai;
    EXPECT_NEAR(ai.Co, 0.18, 1e-9);
    EXPECT_EQ(CountCode(Warnings, 43), 1);
    EXPECT_NEAR(ai.RcCumWeight, 280000 + 2 * 200000, 1e-6);
    EXPECT_DOUBLE_EQ(ai.GetAlphaI(1), 0.412);  // 280,000 / 680,000
    EXPECT_NEAR(ai.GetAlphaI(0), 1, 1e-9);
    EXPECT_NEAR(ai.GetAi(0), 1, 1e-9);
    // Period α from the concrete storey: (6.5 - 0.45) / 7, T = 0.2005 < Tc.
    EXPECT_NEAR(ai.PeriodAlpha, 6.05 / 7, 1e-5);
    EXPECT_NEAR(ai.GetQi(0), 0.18 * (280000 + 500000), 0.5);
    EXPECT_NEAR(ai.GetCiDash(0), (ai.GetQi(0) - ai.GetQi(1)) / (200000 + 500000), 1e-4);
}

TEST_F(AllowableChecks, EccentricityFactorFeAndStiffnessFactorFs) {
    EXPECT_DOUBLE_EQ(EccentFactorFe(0.1), 1.0);
    EXPECT_DOUBLE_EQ(EccentFactorFe(0.15), 1.0);
    EXPECT_NEAR(EccentFactorFe(0.2), 7.0 / 6, 1e-12);
    Root.Eccent.GetDataX(1)->SetSeismicFe(0, EccentFactorFe(0.2));
    EXPECT_DOUBLE_EQ(Root.Eccent.GetDataX(1)->GetSeismicFe(0), 1.167);  // stored at its digit
    EXPECT_NEAR(EccentFactorFe(0.21), 1.2, 1e-9);
    EXPECT_DOUBLE_EQ(EccentFactorFe(0.3), 1.5);
    EXPECT_DOUBLE_EQ(EccentFactorFe(0.5), 1.5);
    // Fs through the stiffness-ratio phase: one storey of Rs 0.5 against a
    // mean of 1.0 (the other storey 1.5); 0.6 exactly passes.
    for (auto [rs1, rs2, fs1, warned] : {std::tuple{0.5, 1.5, 1.167, 1}, std::tuple{0.6, 1.4, 1.0, 0}}) {
        Root.Clear();
        Warnings.Clear();
        for (int k = 0; k < 2; ++k)
            for (TKeisanEccentData* e : {Root.Eccent.GetDataX(1), Root.Eccent.GetDataY(1)}) e->SetRs(k, rs1);
        for (int k = 0; k < 2; ++k)
            for (TKeisanEccentData* e : {Root.Eccent.GetDataX(2), Root.Eccent.GetDataY(2)}) e->SetRs(k, rs2);
        CalcStiffnessRatio(Model(), 1, Root, Warnings, Env);
        EXPECT_NEAR(Root.Eccent.GetDataX(1)->GetFs(0), fs1, 1e-9) << rs1;
        EXPECT_EQ(CountCode(Warnings, 50), warned * 4) << rs1;
    }
}

// Ce from Fe: Re 0.21 gives Fe 1.2 already in the second eccentricity
// phase, so the line shear (which runs before the third) uses it: a line
// with 40 % of the stiffness takes 50,000 × 0.4 × 1.2 = 24,000 N.
TEST_F(AllowableChecks, LineShearUsesFeFromTheSecondEccentricityPhase) {
    OpenBuildInfo().FloorCount = 1;
    Env.ZishinCeWay = 1;
    TKeisanStreetData& a = AddLine(0, 1, 0.0, 400, 1e6);
    TKeisanStreetData& b = AddLine(0, 1, 5.0, 600, 1e6);
    TKeisanEccentData& e = *Root.Eccent.GetDataX(1);
    // K 1000, Kt 100,000 (elastic radius 10 m), e 2.1 m.
    for (int k = 0; k < 2; ++k) {
        e.SetStiffness(k, 1000);
        e.SetRigidityCentre(k, 5.0);
        a.SetStiff2ndMoment(k, 40000);
        b.SetStiff2ndMoment(k, 60000);
    }
    e.SetSeismicWeightCentroid(2.9);
    CalcEccentricity2(1, Root, Warnings, Env);
    EXPECT_NEAR(e.GetSeismicEccentRatio(0), 0.21, 1e-6);
    EXPECT_NEAR(e.GetSeismicFe(0), 1.2, 1e-9);
    Root.Ai.SetQi(1, 50000);
    CalcWallLineShear(Model(), 1, Root, Warnings, Env);
    EXPECT_NEAR(a.GetIncreaseFactorCe(0), 1.2, 1e-9);
    EXPECT_NEAR(a.GetLineShearQ(0), 24000, 1e-6);
    EXPECT_NEAR(b.GetLineShearQ(1), 36000, 1e-6);
}

// A box with equal lines: the centre of rigidity lies on the weight
// centroid, nothing is eccentric, and two equal storeys have Rs 1 each.
TEST_F(AllowableChecks, SymmetricBoxHasNoEccentricity) {
    SymmetricBox(1);
    SymmetricBox(2);
    for (int32_t s = 2; s >= 1; --s) ASSERT_TRUE(CalcEccentricity1(Model(), s, Root, Warnings));
    Root.Ai.SetQi(1, 50000), Root.Ai.SetQi(2, 50000);
    for (int32_t s = 1; s <= 2; ++s) CalcWallLineStiffMoments(s, Root);
    for (int32_t s = 1; s <= 2; ++s) EXPECT_TRUE(CalcEccentricity2(s, Root, Warnings, Env));
    for (int32_t s = 2; s >= 1; --s) CalcWallLineShear(Model(), s, Root, Warnings, Env);
    for (int32_t s = 1; s <= 2; ++s) CalcSpanCorrBases(s, Root);
    for (int32_t s = 2; s >= 1; --s) CalcEccentricity3(Model(), s, Root, Warnings, Env);
    for (int32_t s = 1; s <= 2; ++s) CalcStiffnessRatio(Model(), s, Root, Warnings, Env);
    for (int32_t s = 1; s <= 2; ++s)
        for (TKeisanEccentData* e : {Root.Eccent.GetDataX(s), Root.Eccent.GetDataY(s)})
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(e->GetStiffnessCentre(k), 4.0, 1e-9);
                EXPECT_NEAR(e->SeismicWeightCentroid, 4.0, 1e-9);
                EXPECT_NEAR(e->GetSeismicEccentRatio(k), 0, 1e-9);
                EXPECT_DOUBLE_EQ(e->GetSeismicFe(k), 1.0);
                EXPECT_NEAR(e->GetStiffRatioRs(k), 1.0, 1e-9);
                EXPECT_DOUBLE_EQ(e->GetFs(k), 1.0);
                EXPECT_NEAR(e->GetElasticRadius(k), std::sqrt((2 * 2e6 * 16 + 2 * 2e6 * 16) / 4e6), 1e-4);
            }
    const TKeisanStreetData& l = *Root.StreetCalc.GetLinesX(1)->GetItem(0);
    EXPECT_DOUBLE_EQ(l.GetTorsionCorrAlpha(0), 1.0);
    EXPECT_DOUBLE_EQ(l.GetIncreaseFactorCe(0), 1.0);
    EXPECT_NEAR(l.GetLineShearQ(0), 25000, 1e-6);
    EXPECT_EQ(CountRange(Warnings, 47, 50), 0);
    EXPECT_EQ(Warnings.Count(), 0);
}

// The first eccentricity phase stops the run on a storey without weight,
// wind force or stiffness.
TEST_F(AllowableChecks, EmptyStoreyStopsTheFirstEccentricityPhase) {
    EXPECT_FALSE(CalcEccentricity1(Model(), 2, Root, Warnings));
    EXPECT_EQ(CountCode(Warnings, 40), 2);
    EXPECT_EQ(CountCode(Warnings, 41), 4);
    EXPECT_EQ(CountCode(Warnings, 42), 4);
    EXPECT_EQ(Warnings.GetItem(0)->Prefix, "Ｘ方向");
    EXPECT_EQ(Warnings.GetItem(0)->Highlight, 1);
}

// Pa 0 under a shear: ratio 9999 and one warning per sense, prefixed with
// the grid axis of the line. Both 0: ratio 0, passes.
TEST_F(AllowableChecks, LineWithoutStrengthFailsWithItsAxis) {
    OpenBuildInfo().FloorCount = 1;
    TKeisanStreetData& weak = AddLine(0, 1, 2.73, 500, 0);
    TKeisanStreetData& idle = AddLine(0, 1, 5.46, 0, 0);
    AddLine(1, 1, 0.0, 500, 0);
    for (TKeisanEccentData* e : {Root.Eccent.GetDataX(1), Root.Eccent.GetDataY(1)})
        for (int k = 0; k < 2; ++k) e->SetStiffness(k, 500);
    Root.Ai.SetQi(1, 10000);
    CalcWallLineShear(Model(), 1, Root, Warnings, Env);
    EXPECT_DOUBLE_EQ(weak.GetLineCheckRatio(0), 9999);
    EXPECT_EQ(weak.GetLineVerdict(0), 0);
    EXPECT_DOUBLE_EQ(idle.GetLineCheckRatio(0), 0);
    EXPECT_EQ(idle.GetLineVerdict(0), 255);
    std::string axis;
    GridAxisName(Model(), 1, axis, 2730);
    ASSERT_EQ(CountCode(Warnings, 52), 1);
    ASSERT_EQ(CountCode(Warnings, 54), 1);
    ASSERT_EQ(CountCode(Warnings, 51), 1);  // the Y line
    const TKeisanWarning& w = *Warnings.GetItem(0);
    EXPECT_EQ(w.Code, 52);
    EXPECT_EQ(w.Prefix, "通り算定[" + axis + "] ");
    EXPECT_EQ(w.Storey, 1);
    EXPECT_EQ(w.ElementId, -1);
}

// The shear of a line of storey 2 comes down to the line of storey 1 on
// its place when its walls were drawn a little off the lower ones (a lone
// line keeps its walls' place); 200 mm off, beyond the 150 mm within which
// walls gather onto one line, it is no line of that place.
TEST_F(AllowableChecks, UpperLineALittleOffPassesItsShearDown) {
    ASSERT_DOUBLE_EQ(Env.WallLineDist, 150);
    for (const double off : {0.0, 0.1, 1.0, -1.0, 5.0, -5.0, 200.0}) {
        SCOPED_TRACE(off);
        Root.Clear();
        TKeisanStreetData* lower[3] = {&AddLine(0, 1, 0, 1000, 1e6), &AddLine(0, 1, 2.0, 1000, 1e6),
                                       &AddLine(0, 1, 4.0, 1000, 1e6)};
        TKeisanStreetData& upper = AddLine(0, 2, 2.0 + off * 0.001, 1000, 1e6);
        for (int k = 0; k < 2; ++k) upper.SetLineShearQ(k, 7000 + k), upper.SetWindShearQ(k, 3000 + k);
        CalcWallLineShear(Model(), 1, Root, Warnings, Env);
        const bool on = off < 150;
        for (int k = 0; k < 2; ++k) {
            EXPECT_DOUBLE_EQ(lower[1]->GetLineP(k), on ? 7000 + k : 0) << k;
            EXPECT_DOUBLE_EQ(lower[1]->GetWindLineP(k), on ? 3000 + k : 0) << k;
            EXPECT_DOUBLE_EQ(lower[0]->GetLineP(k), 0) << k;
            EXPECT_DOUBLE_EQ(lower[2]->GetLineP(k), 0) << k;
        }
    }
}

// Shears along the spans: the first span starts with the net shear of line
// 0, W of the span comes off at its (+) end; one warning per failing span.
TEST_F(AllowableChecks, SpanShearsChecksAndCorrectedMoments) {
    OpenBuildInfo().FloorCount = 1;
    Env.LeveQWay = 1;
    Root.Ai.SetCiDash(1, 0.2);
    TKeisanStreetData* lines[3] = {&AddLine(0, 1, 0, 1, 1), &AddLine(0, 1, 4, 1, 1), &AddLine(0, 1, 10, 1, 1)};
    const double q[3] = {3000, 5000, 2000};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 2; ++k) {
            lines[i]->SetLineShearQ(k, q[i]);
            lines[i]->SetIncreaseFactorCe(k, 1.0);
            lines[i]->SetWindIncreaseFactorCe(k, 1.0);
        }
    TKeisanSectionData& a = AddSpan(0, 1, 0, 4);
    TKeisanSectionData& b = AddSpan(0, 1, 4, 10);
    a.SetWeight(20000), b.SetWeight(30000);
    a.SetPlusAllowPa(1e6), a.SetMinusAllowPa(1e6), a.SetCentreAllowPa(1e6);
    b.SetPlusAllowPa(0), b.SetMinusAllowPa(0), b.SetCentreAllowPa(1e6);
    CalcSpanCorrBases(1, Root);
    CalcSpanShear(Model(), 1, Root, Warnings, Env);
    // W from the span's weight (method 1): Ce 1 × Ci' 0.2 × weight.
    EXPECT_NEAR(a.GetSpanForceW(0), 4000, 1e-9);
    EXPECT_NEAR(b.GetSpanForceW(0), 6000, 1e-9);
    EXPECT_NEAR(a.GetMinusEndShearQ(0), 3000, 1e-9);
    EXPECT_NEAR(a.GetPlusEndShearQ(0), -1000, 1e-9);
    EXPECT_NEAR(a.GetCentreShearQ(0), 1000, 1e-9);
    EXPECT_NEAR(b.GetMinusEndShearQ(0), 3000 + 5000 - 4000, 1e-9);
    EXPECT_NEAR(b.GetPlusEndShearQ(0), 3000 + 5000 - 4000 - 6000, 1e-9);
    // Span b fails at both ends: one warning per sense, seismic load only
    // (no wind shear reaches it).
    EXPECT_EQ(CountCode(Warnings, 65), 1);
    EXPECT_EQ(CountCode(Warnings, 66), 1);
    EXPECT_EQ(Warnings.Count(), 2);
    std::string range;
    GridRangeName(Model(), 1, 1, range, 7000, 6000);
    EXPECT_EQ(Warnings.GetItem(0)->Prefix, "区間算定[" + range + "] ");
    CalcSpanShearDistrib(1, Root);
    CalcEccentricity4(1, Root);
    CalcSpanCorrectedMoments(1, Root);
    const double dq = Root.Eccent.GetDataX(1)->GetSeismicCorrectionDQ(0);
    // Me = (3000 - 1000) × 4 / 2 + (4000 - 2000) × 6 / 2 = 10,000 over 10 m.
    EXPECT_NEAR(dq, 1000, 1e-6);
    EXPECT_DOUBLE_EQ(a.GetCorrMinusEndMoment(0), 0);
    const double integral = (3000 - dq + -1000 - dq) * 4 / 2 + (4000 - dq + -2000 - dq) * 6 / 2;
    EXPECT_NEAR(b.GetCorrPlusEndMoment(0), integral, 1e-6);
    EXPECT_NEAR(b.GetCorrMinusEndMoment(0), a.GetCorrPlusEndMoment(0), 1e-9);
}

// Moments of storey 2 go to the nearest supported lines of storey 1: half
// to each of two equally distant ones, none to a line without strength.
TEST_F(AllowableChecks, LineMomentsGoToTheSupportedLinesBelow) {
    const double H = 2900;  // mm
    TKeisanStreetData& l0 = AddLine(0, 1, 0, 1, 5000);
    TKeisanStreetData& l1 = AddLine(0, 1, 4, 1, 0);
    TKeisanStreetData& l2 = AddLine(0, 1, 8, 1, 5000);
    TKeisanStreetData& mid = AddLine(0, 2, 4, 1, 5000);
    TKeisanStreetData& over = AddLine(0, 2, 8, 1, 5000);
    for (int k = 0; k < 2; ++k) mid.SetLineShearQ(k, 10000), over.SetLineShearQ(k, 4000);
    DistributeWallLineMoments(Model(), 2, Root);
    DistributeWallLineMoments(Model(), 1, Root);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(mid.GetDistribCount(k), 2) << k;
        EXPECT_DOUBLE_EQ(mid.GetDistribRatio1(k), 0.5);
        EXPECT_NE(mid.GetDistribTarget1(k), 1);
        EXPECT_NE(mid.GetDistribTarget2(k), 1);
        EXPECT_EQ(over.GetDistribCount(k), 1);
        EXPECT_EQ(over.GetDistribTarget1(k), 2);
        EXPECT_DOUBLE_EQ(over.GetDistribRatio1(k), 1);
    }
    EXPECT_EQ(mid.GetDistribTarget1(0), 0);  // sense (+): the lower side first
    EXPECT_EQ(mid.GetDistribTarget1(1), 2);
    const double m = 10000 * H * 0.001;
    EXPECT_NEAR(mid.GetSeismicLineMoment(0), m, 1e-6);
    EXPECT_NEAR(l0.GetPrimaryDesignMoment(0), m / 2, 1e-6);
    EXPECT_NEAR(l2.GetPrimaryDesignMoment(0), m / 2 + 4000 * H * 0.001, 1e-6);
    EXPECT_DOUBLE_EQ(l1.GetPrimaryDesignMoment(0), 0);
    // A line of storey 1 has no storey below.
    EXPECT_EQ(l0.GetDistribCount(0), 0);
    EXPECT_EQ(l0.GetDistribTarget1(0), -1);
}

// Nearer lines take the larger share; anchor-bolt checks are of storey 1 only.
TEST_F(AllowableChecks, UnequalDistancesAndAnchorCheckOfUpperStorey) {
    AddLine(0, 1, 0, 1, 5000);
    AddLine(0, 1, 10, 1, 5000);
    TKeisanStreetData& u = AddLine(0, 2, 4, 1, 5000);
    DistributeWallLineMoments(Model(), 2, Root);
    EXPECT_NEAR(u.GetDistribRatio1(0), 0.6, 1e-9);
    EXPECT_NEAR(u.GetDistribRatio2(0), 0.4, 1e-9);
    CheckWallLineAnchorShear(Model(), 2, Root, Warnings);
    EXPECT_EQ(Warnings.Count(), 0);
    EXPECT_EQ(u.GetAnchorShearVerdict(0), 0);  // untouched
}

}  // namespace
