// Stress, deflection, buckling and bearing of the section-check members,
// against hand calculations.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "calc/common/section_loads.h"
#include "calc/members/member_checks.h"
#include "calc/results/parts/keisan_beam_reduction.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_warnings.h"

namespace {

// The 105 × 240 sawn beam: E 7000, Iy = 105·240³/12, Zy = 105·240²/6,
// fby(長期) = 1.1/3 · 22.2 · (150/240)^(1/9).
struct TSimpleBeam {
    TDSantei M;
    // S points at the section that M.Sections owns, so it is good only while M keeps that section.
    // The tests change the section and read its results through it.
    TDSanteiSection* S = nullptr;
    TList_KeisanWarning Warnings;

    // Builds a complete member with one section on two supports and one dead load, ready for
    // CheckMemberStresses. The defaults put 1,000 N at the middle of 3,640 mm. A test that alters
    // the section afterwards does so with the load already added.
    explicit TSimpleBeam(double LoadPos = 1820, double Load = 1000) {
        M.SetOfsIndex(7);
        M.SetWidth(105), M.SetHeight(240), M.SetArea(105 * 240);
        M.SetYoungE(7000), M.SetIy(120960000), M.SetZy(1008000), M.SetShapeFactorAlpha(1.5);
        // (150/240)^(1/9) is 0.9491, so fby for case 0 is 22.2 × 0.9491 × 1.1/3 = 7.7258 N/mm²,
        // the divisor behind the bending ratio 0.117 expected below.
        const double kzy = std::pow(150.0 / 240.0, 1.0 / 9.0);
        M.SetSizeFactorKzy(kzy);
        const double fb = 22.2 * kzy, fs = 1.8;
        const double k[4] = {1.1 / 3, 2.0 / 3, 1.1 / 3 * 1.3, 2.0 / 3 * 0.8};
        // Index c is the load case. Only cases 0 to 3 get an allowable here, and the factors are
        // the ones AllowableBucklingStress is held to further down.
        for (int c = 0; c < 4; ++c) M.SetAllowableBendingFby(c, fb * k[c]), M.SetAllowableShearFs(c, fs * k[c]);
        M.SetStressPartType(2);
        for (int i = 0; i < 2; ++i) M.Supports.Add(std::make_unique<TDSanteiSPos>());
        // Add returns the new index, and GetItem turns it into the pointer kept in S. The two
        // supports are added first because the section refers to them by index, 0 and 1.
        S = M.Sections.GetItem(M.Sections.Add(std::make_unique<TDSanteiSection>()));
        S->SetSupportMinus(0), S->SetSupportPlus(1), S->SetSupportForm(1);
        S->SetSectionLength(3640), S->SetSupportPosMinus(0), S->SetSupportPosPlus(3640);
        S->SetSystemFactorFsys(1);
        // Deflection is set up for cases 0, 2 and 3 only: a limit of 3640/300 = 12.1333 mm and a
        // creep factor of 2 that multiplies the elastic value before it is compared.
        for (int c : {0, 2, 3}) S->SetDeflectionLimit(c, 3640.0 / 300), S->SetCreepFactor(c, 2);
        TLoadComponents l;
        l.G = Load;
        // This runs last because it is handed both the supports and the section, whose length and
        // support positions must be in place by then.
        AddSectionLoad(2, M.Supports, 0, *S, l, LoadPos, LoadPos, {}, 1, -1, 0, 0);
    }
};

TEST(MemberStress, SimpleBeamUnderOneLoadAtMidSpan) {
    TSimpleBeam b;
    CheckMemberStresses(b.M, 1, TStressSettings{}, b.Warnings);
    const TDSanteiStress& q = *b.S->GetStressInfoQ(0);
    // The load point is evaluated twice, once from each side.
    int seen = 0;
    for (int32_t i = 0; i < q.Positions.Count(); ++i) {
        if (std::fabs(q.Positions.GetItem(i) - 1820) > 1e-6) continue;
        // The value from the left of the load has to be stored first, +500 and then -500. A
        // reversed pair fails here even though both values are present.
        EXPECT_DOUBLE_EQ(q.Values.GetItem(i), seen == 0 ? 500 : -500);
        ++seen;
    }
    EXPECT_EQ(seen, 2);
    EXPECT_DOUBLE_EQ(q.Values.GetItem(0), 500);
    EXPECT_DOUBLE_EQ(q.Values.GetItem(q.Values.Count() - 1), -500);
    const TDSanteiStress& m = *b.S->GetStressInfoM(0);
    EXPECT_DOUBLE_EQ(m.MaxValue, 910000);  // P·L/4
    EXPECT_DOUBLE_EQ(m.MaxPos, 1820);
    EXPECT_DOUBLE_EQ(m.ReactionRa, 500);
    EXPECT_DOUBLE_EQ(m.ReactionRb, 500);
    const TDSanteiStress& d = *b.S->GetDeflectionInfo(0);
    // The leading 1000.0 makes the whole product a double. 3640³ alone is 48,228,544,000 and would
    // overflow an int.
    const double pl3 = 1000.0 * 3640 * 3640 * 3640 / (48 * 7000 * 120960000.0);
    EXPECT_NEAR(pl3, 1.1867, 5e-5);
    EXPECT_NEAR(d.MaxValue, pl3, 1e-6);
    EXPECT_DOUBLE_EQ(d.MaxPos, 1820);
    // Ratios are kept to three places: 0.9028 / 7.7258 and 1.1867 × 2 / 12.1333.
    EXPECT_NEAR(m.Stress, 0.903, 1e-9);
    EXPECT_NEAR(m.StressRatio, 0.117, 1e-9);
    EXPECT_NEAR(d.StressRatio, 0.196, 1e-9);
    // A pass is stored as 255 and a failure as 0, so the flag is compared with 255 and not with 1.
    EXPECT_EQ(m.JudgeOk, 255);
    // Required depth from deflection: 240 × 0.1956^(1/3) = 139.32, rounded up.
    EXPECT_DOUBLE_EQ(d.RequiredDepth, 139.4);
    // The section's depth covers bending and shear as well as deflection, so it is bounded from
    // below here. The member has a single section, so its own depth must equal the section's.
    EXPECT_GE(b.S->RequiredDepth, 139.4);
    EXPECT_DOUBLE_EQ(b.M.RequiredDepth, b.S->RequiredDepth);
    EXPECT_EQ(b.Warnings.Count(), 0);
}

// A load right on a support passes straight into it. One side of the load point could still pick
// up the whole 1,000 N as shear, so all three records are checked at both ends, in each case that
// has a deflection limit.
TEST(MemberStress, LoadOnASupportGivesNothing) {
    for (double at : {0.0, 3640.0}) {
        TSimpleBeam b(at);
        CheckMemberStresses(b.M, 1, TStressSettings{}, b.Warnings);
        for (int c : {0, 2, 3}) {
            EXPECT_DOUBLE_EQ(b.S->GetStressInfoQ(c)->MaxValue, 0) << at;
            EXPECT_DOUBLE_EQ(b.S->GetStressInfoM(c)->MaxValue, 0) << at;
            EXPECT_DOUBLE_EQ(b.S->GetDeflectionInfo(c)->MaxValue, 0) << at;
        }
    }
}

TEST(MemberStress, FailuresWarnByCaseAndSnowArea) {
    // 20 kN at mid-span: σ = 18.06 N/mm² fails every case.
    for (bool snow : {false, true}) {
        // The moment is 20,000 × 3640 / 4 = 18,200,000 N·mm, and divided by Zy 1,008,000 it gives
        // 18.06. The largest allowable, that of case 1, is about 14.05.
        TSimpleBeam b(1820, 20000);
        TStressSettings s;
        s.HeavySnow = snow;
        CheckMemberStresses(b.M, 2, s, b.Warnings);
        // Case 2 fails in its record whether or not HeavySnow is set. The setting decides only
        // whether warnings 114 and 118 are raised.
        EXPECT_EQ(b.S->GetStressInfoM(2)->JudgeOk, 0);
        EXPECT_GE(b.Warnings.IndexOfCode(113), 0);
        EXPECT_GE(b.Warnings.IndexOfCode(115), 0);
        EXPECT_GE(b.Warnings.IndexOfCode(117), 0);
        EXPECT_EQ(b.Warnings.IndexOfCode(114) >= 0, snow);
        EXPECT_EQ(b.Warnings.IndexOfCode(118) >= 0, snow);
        // Case 6 has no allowable of its own for the depth and no deflection check.
        EXPECT_EQ(b.S->GetDeflectionInfo(6)->JudgeOk, 255);
        // With no allowable to divide by, the required depth stays 0, so case 6 cannot raise the
        // depth of the section or the member.
        EXPECT_DOUBLE_EQ(b.S->GetStressInfoQ(6)->RequiredDepth, 0);
        EXPECT_DOUBLE_EQ(b.S->GetDeflectionInfo(6)->RequiredDepth, 0);
    }
}

// A 910 mm overhang beyond each support of a 2,730 mm span: K = 6EI.
constexpr double kK = 6 * 7000 * 120960000.0;

TEST(MemberStress, OverhangDeflectionIsContinuousAtTheLoadAndZeroAtTheSupport) {
    // a and b are the support positions measured from the － end, not lengths. The span between
    // them is 3640 - 910 = 2730, and Ls takes in both overhangs.
    const double P = 1000, a = 910, b = 3640, Ls = 4550, span = b - a;
    auto v = [&](bool right, double x, double c) {
        // The ＋ support position b goes in before the － one a. The first argument picks the side
        // of the load from which x is looked at, which matters where x equals c.
        return BeamPointLoadValue(right, TStressMode::Delta, 1, x, Ls, 0, c, b, a, P, 0, kK);
    };
    // Load at the free end of the － overhang (c = 0) and of the ＋ one (c = Ls).
    for (double c : {0.0, Ls}) {
        const double support = c == 0 ? a : b;
        // Seen from the － tip the support lies to the right of the load, and from the ＋ tip to its
        // left, so the side flag follows c.
        EXPECT_NEAR(v(c == 0, support, c), 0, 1e-12) << c;
        // Tip: cantilever P·a³/3EI plus the support's rotation P·a·L/3EI times a.
        const double tip = P * 910 * 910 * 910 / (3 * 7000 * 120960000.0) +
                           P * 910 * span * 910 / (3 * 7000 * 120960000.0);
        EXPECT_NEAR(v(false, c, c), tip, 1e-9) << c;
        EXPECT_NEAR(v(true, c, c), tip, 1e-9) << c;
        // Between load and support it falls steadily to 0.
        const double mid = c == 0 ? 455 : Ls - 455;
        EXPECT_GT(v(false, mid, c), 0);
        EXPECT_LT(v(false, mid, c), tip);
    }
    // The load inside the overhang: both sides of the load point meet.
    const double c = 300;
    EXPECT_NEAR(v(false, c, c), v(true, c, c), 1e-12);
    // The slope here is about 0.0009, so moving 2e-7 mm across the load changes the value by
    // roughly 2e-10. Only a real jump between the two formulas exceeds 1e-9.
    EXPECT_NEAR(v(false, c - 1e-7, c), v(true, c + 1e-7, c), 1e-9);
}

TEST(MemberStress, SplitOverhangLeavesTheSpanAlone) {
    // The constructor still builds a 3,640 section, and the next lines stretch it to 4,550 with
    // the ＋ support left at 3,640. The load then stands 909 mm beyond that support.
    TSimpleBeam b(4550 - 1, 1000);  // at the tip of a ＋ overhang
    b.S->SetSectionLength(4550);
    b.S->SetSupportPosPlus(3640);
    TStressSettings s;
    s.SplitOverhang = true;
    CheckMemberStresses(b.M, 1, s, b.Warnings);
    const TDSanteiStress& m = *b.S->GetStressInfoM(0);
    for (int32_t i = 0; i < m.Positions.Count(); ++i) {
        const double x = m.Positions.GetItem(i);
        // Without the split, the support moment of the overhang would run back through the span
        // and fall to 0 only at the other support. The 1e-6 leaves the support point itself out of
        // the check.
        if (x < 3640 - 1e-6) {
            EXPECT_DOUBLE_EQ(m.Values.GetItem(i), 0) << x;
        }
    }
    // The largest value keeps its sign: 1,000 N on an arm of 909 mm is stored as -909,000 N·mm.
    EXPECT_NEAR(m.MaxValue, -1000.0 * (4549 - 3640), 1e-6);
}

TEST(MemberStress, InclinedMemberTakesTheLoadAcrossIt) {
    const double t = M_PI / 6, cs = std::cos(t);
    // Mid-span moment of a 3,640 plan span under F: (F·cosθ)·(L/cosθ)/4 = F·L/4.
    const double m = BeamPointLoadValue(false, TStressMode::M, 1, 1820, 3640, 0, 1820, 3640, 0, 1000, t, kK);
    // The cosines cancel, which leaves the 910,000 N·mm of the level beam. The shear below has no
    // such length factor and keeps its cosine, 433.01 N instead of 500.
    EXPECT_NEAR(m, 1000 * cs * (3640 / cs) / 4, 1e-6);
    const double q = BeamPointLoadValue(false, TStressMode::Q, 1, 100, 3640, 0, 1820, 3640, 0, 1000, t, kK);
    EXPECT_NEAR(q, 1000 * cs / 2, 1e-9);
}

// Every stored number of the member's stress records, bit for bit.
std::string StressBits(const TDSantei& M) {
    std::string out;
    // Every number goes in as the raw bytes of a double, so two members match only if they are
    // identical to the last bit. Even 0 and -0 would differ.
    auto put = [&](double V) { out.append(reinterpret_cast<const char*>(&V), sizeof V); };
    auto record = [&](const TDSanteiStress& R) {
        for (const TList_Double* l : {&R.Positions, &R.Values}) {
            // The count comes before the items, so a value that moved from one list to the next
            // cannot produce the same string.
            put(l->Count());
            for (int32_t i = 0; i < l->Count(); ++i) put(l->GetItem(i));
        }
        for (double v : {R.MaxPos, R.MaxValue, R.ReactionRa, R.ReactionRb, R.Stress, R.StressRatio,
                         R.RequiredDepth, static_cast<double>(R.JudgeOk)})
            put(v);
    };
    for (int32_t s = 0; s < M.Sections.Count(); ++s) {
        const TDSanteiSection& S = *M.Sections.GetItem(s);
        for (int c : {0, 2, 3, 6})
            record(*S.GetStressInfoQ(c)), record(*S.GetStressInfoM(c)), record(*S.GetDeflectionInfo(c));
        put(S.RequiredDepth);
    }
    put(M.RequiredDepth);
    return out;
}

TEST(MemberStress, MembersSharingSumsGetWhatEachGetsAlone) {
    // Members that repeat one another, and members that differ from the
    // first in one thing the sums read, in turn through one shared store.
    struct TCase {
        const char* Name;
        double LoadPos, Load;
        // Change is applied after construction and before the check, to the member and to the
        // settings, so a case can vary either of them.
        std::function<void(TSimpleBeam&, TStressSettings&)> Change;
    };
    const auto none = [](TSimpleBeam&, TStressSettings&) {};
    // The order matters, since each case meets whatever the earlier ones left in the store. The
    // first member comes back after changed ones, and once more at the end, to show that its sums
    // are still found unaltered.
    const TCase cases[] = {
        {"first", 1820, 1000, none},
        {"the same again", 1820, 1000, none},
        {"load moved", 910, 1000, none},
        {"load heavier", 1820, 2000, none},
        {"load at zero", 0, 1000, none},
        {"the same again", 1820, 1000, none},
        {"stiffer", 1820, 1000, [](TSimpleBeam& B, TStressSettings&) { B.M.SetYoungE(9000); }},
        {"sloping", 1820, 1000, [](TSimpleBeam& B, TStressSettings&) { B.M.SetSlopeAngle(M_PI / 6); }},
        {"longer section", 1820, 1000, [](TSimpleBeam& B, TStressSettings&) { B.S->SetSectionLength(4550); }},
        {"support moved", 1820, 1000,
         [](TSimpleBeam& B, TStressSettings&) { B.S->SetSectionLength(4550), B.S->SetSupportPosPlus(3640); }},
        {"support moved, split", 1820, 1000,
         [](TSimpleBeam& B, TStressSettings& S) {
             B.S->SetSectionLength(4550), B.S->SetSupportPosPlus(3640), S.SplitOverhang = true;
         }},
        {"load on the overhang", 4000, 1000,
         [](TSimpleBeam& B, TStressSettings&) { B.S->SetSectionLength(4550), B.S->SetSupportPosPlus(3640); }},
        {"load on the overhang, split", 4000, 1000,
         [](TSimpleBeam& B, TStressSettings& S) {
             B.S->SetSectionLength(4550), B.S->SetSupportPosPlus(3640), S.SplitOverhang = true;
         }},
        {"cantilever", 4000, 1000,
         [](TSimpleBeam& B, TStressSettings&) {
             B.S->SetSupportForm(2), B.S->SetSectionLength(4550), B.S->SetSupportPosPlus(0);
         }},
        {"rounded up", 1820, 1000,
         [](TSimpleBeam& B, TStressSettings&) {
             // The mode is set on all twelve records that StressBits reads, and only this case
             // changes it. Reusing results rounded for an earlier member would show up here.
             for (int c : {0, 2, 3, 6})
                 for (TDSanteiStress* r : {B.S->GetStressInfoQ(c), B.S->GetStressInfoM(c), B.S->GetDeflectionInfo(c)})
                     r->RoundingMode = 1;
         }},
        {"finer interval", 1820, 1000, [](TSimpleBeam&, TStressSettings& S) { S.Interval = 20; }},
        {"first once more", 1820, 1000, none},
    };
    const std::shared_ptr<TStressValueCache> shared = NewStressValueCache();
    for (const TCase& c : cases) {
        // The check writes its results into the member it is given, so each case needs two equal
        // members, one checked without the store and one with it.
        TSimpleBeam alone(c.LoadPos, c.Load), through(c.LoadPos, c.Load);
        TStressSettings setAlone, setThrough;
        c.Change(alone, setAlone);
        c.Change(through, setThrough);
        CheckMemberStresses(alone.M, 1, setAlone, alone.Warnings);
        CheckMemberStresses(through.M, 1, setThrough, through.Warnings, shared.get());
        // EXPECT_TRUE on the comparison keeps the raw bytes out of the failure message, where
        // EXPECT_EQ would print both strings.
        EXPECT_TRUE(StressBits(alone.M) == StressBits(through.M)) << c.Name;
        EXPECT_EQ(alone.Warnings.Count(), through.Warnings.Count()) << c.Name;
    }
    // The cases do differ where they should: the sums are not all one.
    TSimpleBeam first, moved(910, 1000);
    // The moments are 1000 × 3640 / 4 = 910,000 and 1000 × 910 × 2730 / 3640 = 682,500. A store
    // that handed out one sum to everybody would pass the loop above only if the plain check were
    // wrong too, and it fails here.
    CheckMemberStresses(first.M, 1, TStressSettings{}, first.Warnings, shared.get());
    CheckMemberStresses(moved.M, 1, TStressSettings{}, moved.Warnings, shared.get());
    EXPECT_NE(first.S->GetStressInfoM(0)->MaxValue, moved.S->GetStressInfoM(0)->MaxValue);
}

TEST(MemberBuckling, StrengthByTheSlenderness) {
    const double Fc = 17.7;
    struct {
        double Lambda, Factor;
    } cases[] = {{0, 1}, {30, 1}, {60, 0.7}, {100, 0.3}, {120, 3000.0 / 14400}, {150, 3000.0 / 22500}};
    // The factors follow 1.3 - 0.01·λ between 30 and 100, for example 0.7 at 60, and 3000/λ²
    // beyond. The entries 30 and 100 sit where two branches meet and must agree.
    for (const auto& c : cases) EXPECT_NEAR(BucklingStrengthFk(Fc, c.Lambda), Fc * c.Factor, 1e-9) << c.Lambda;
    // 105 × 105 column, Lk 2,730: i = 105/√12.
    const double lambda = 2730 / (105 / std::sqrt(12.0));
    EXPECT_NEAR(lambda, 90.067, 5e-4);
    const double fk = BucklingStrengthFk(Fc, lambda);
    EXPECT_NEAR(fk, 7.0682, 5e-5);
    EXPECT_NEAR(AllowableBucklingStress(0, fk), 2.5917, 5e-5);
    EXPECT_NEAR(AllowableBucklingStress(1, fk), 2 * fk / 3, 1e-12);
    EXPECT_NEAR(AllowableBucklingStress(2, fk), 1.1 * fk / 3 * 1.3, 1e-12);
    EXPECT_NEAR(AllowableBucklingStress(3, fk), 2 * fk / 3 * 0.8, 1e-12);
    // Cases past 3 have no allowable and give 0, so a caller that divides by the result has to
    // deal with that.
    EXPECT_DOUBLE_EQ(AllowableBucklingStress(4, fk), 0);
}

// On-beam factors of a cantilevered span of one wall over a simply
// supported secondary beam, worked by hand:
//   Ka  = P·γ/H = 5000 × 120 / 2730 = 219.78 (kept to two places)
//   CRa = Ka·Ha²·(L + La) / (3·EI·L), EI = 7000 × 120,960,000
//   CR① = ΣK·Ha²·a²·b² / (3·E·I①·(a + b)·L²), I① = 105 × 180³ / 12
//   Ca  = 1 / max(1, 1 + CRa + CR①)
TEST(OnBeamReduction, FactorsOfACantileverOverASecondaryBeam) {
    TBeamDecInfo primary;
    primary.SetE(7000), primary.SetI(120960000);
    TBeamDecSection s;
    s.SetSupportKind(2), s.SetSpanType(1);
    s.SetWallLength(0, 910), s.SetL(2730);
    // Secondary beam 1 gets an index and its properties, while beam 2 stays as constructed. That
    // is why CR2 is expected to be exactly 0.
    s.SecondaryBeam1.SetOfsIndex(5);
    s.SecondaryBeam1.SetSupportKind(1), s.SecondaryBeam1.SetA(910), s.SecondaryBeam1.SetB(1820);
    s.SecondaryBeam1.SetE(7000), s.SecondaryBeam1.SetI(51030000);
    std::array<TOnBeamWall, 3> walls{};
    walls[0] = {5000, 120, 2730, 910};
    // The missing walls have no strength but do get a height, so P·γ/H comes to 0 / 2730 and not 0
    // / 0.
    walls[1].H = walls[2].H = 2730;
    // The flag selects the side that is filled: true writes PlusData, and false, in the next test,
    // writes MinusData.
    OnBeamSectionFactors(primary, s, true, walls);
    const TBeamDecSectionData& d = s.PlusData;
    using D = TBeamDecSectionData;
    EXPECT_DOUBLE_EQ(d.GetValue(D::vKa), 219.78);
    EXPECT_DOUBLE_EQ(d.GetValue(D::vSumK), 219.78);
    EXPECT_DOUBLE_EQ(d.GetValue(D::vSumP), 5000);
    const double EI = 7000 * 120960000.0, L = 2730, H = 2730;
    const double cra = 219.78 * H * H * (L + 910) / (3 * EI * L);
    const double cr1 = 219.78 * H * H * 910.0 * 910 * 1820 * 1820 / (3 * 7000 * 51030000.0 * 2730 * L * L);
    EXPECT_NEAR(cra, 0.00086, 5e-6);
    EXPECT_NEAR(cr1, 0.2061, 5e-5);
    EXPECT_NEAR(d.GetValue(D::vCRa), cra, 1e-4);
    EXPECT_NEAR(d.GetValue(D::vCR1), cr1, 1e-4);
    EXPECT_DOUBLE_EQ(d.GetValue(D::vCR2), 0);  // no secondary beam ②
    EXPECT_NEAR(d.GetValue(D::vCa), 1 / (1 + cra + cr1), 2e-4);
    EXPECT_NEAR(d.GetValue(D::vCa), 0.8285, 2e-4);
    // Walls b and c are missing: their terms are 0 and their factors keep only the secondary beam.
    EXPECT_NEAR(d.GetValue(D::vCb), 1 / (1 + cr1), 2e-4);
}

TEST(OnBeamReduction, NegativeSumGivesExactlyOne) {
    // Two walls on a simple span, the stiffer one as a: CRb < 0.
    TBeamDecInfo primary;
    // The beam is far weaker than in the test above, which makes the terms large enough for their
    // signs and their effect on the factor to be clear.
    primary.SetE(7000), primary.SetI(1000000);
    TBeamDecSection s;
    s.SetSupportKind(1), s.SetSpanType(2);
    s.SetWallLength(0, 910), s.SetWallLength(1, 910), s.SetL(1820);
    std::array<TOnBeamWall, 3> walls{};
    walls[0] = {9000, 120, 2730, 910};
    walls[1] = {1000, 120, 2730, 910};
    walls[2].H = 2730;
    OnBeamSectionFactors(primary, s, false, walls);
    const TBeamDecSectionData& d = s.MinusData;
    using D = TBeamDecSectionData;
    EXPECT_GT(d.GetValue(D::vCRa), 0);
    EXPECT_LT(d.GetValue(D::vCRb), 0);
    // The factor is 1 / max(1, 1 + the terms), so a negative term must not lift it above 1. The
    // comparison is exact because the divisor is then 1 itself.
    EXPECT_DOUBLE_EQ(d.GetValue(D::vCb), 1);
    EXPECT_NEAR(d.GetValue(D::vCa), 1 / (1 + d.GetValue(D::vCRa)), 1e-4);
    // Equal stiffness per length on both walls cancels both terms.
    walls[1] = walls[0];
    // The second call overwrites the same MinusData, so the figures of the unequal walls must not
    // survive in it.
    OnBeamSectionFactors(primary, s, false, walls);
    EXPECT_DOUBLE_EQ(s.MinusData.GetValue(D::vCRa), 0);
    EXPECT_DOUBLE_EQ(s.MinusData.GetValue(D::vCa), 1);
}

}  // namespace
