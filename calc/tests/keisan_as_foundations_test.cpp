#include "calc/driver/calc_phases_testing.h"
#include "calc/foundations/keisan_as_foundations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/results/records/keisan_colm_joints.h"
#include "calc/horizontal/keisan_as_joints.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "calc/driver/keisan_driver.h"
#include "calc/results/parts/keisan_fall_moment.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/records/keisan_sill_results.h"
#include "calc/common/keisan_storey_regions.h"
#include "tests/support/houses/extract_house.h"
#include "tests/support/scoped_global.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_columns.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"

namespace {

int Count(const TList_KeisanWarning& W, int16_t Code) {
    int n = 0;
    for (int32_t i = 0; i < W.Count(); ++i) n += W.GetItem(i)->Code == Code;
    return n;
}

class SillChecks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TExtractHouse::LoadShippedMasters(); }
    static void TearDownTestSuite() { FreeMasterLists(); }

    void SetUp() override {
        H = std::make_unique<TExtractHouse>();
        H->Env.ConkFLongBai = 2;
        // 丸鋼 A 113, φ 38, ft 235 short; concrete F 21.
        TMastGeneral bolt;
        bolt.Name = "試験ボルト";
        bolt.Ints[0] = 113, bolt.Ints[1] = 38, bolt.Ints[2] = 0;
        const double floats[7] = {156.7, 235, 235, 156.7, 90.5, 235, 135.7};
        for (int i = 0; i < 7; ++i) bolt.Floats[static_cast<size_t>(i)] = floats[i];
        BoltCode = gMastAnkBoltHiki->Get(gMastAnkBoltHiki->Append(bolt))->Code;
        TMastGeneral concrete;
        concrete.Name = "Fc21";
        concrete.Floats[0] = 21, concrete.Floats[1] = 2.3;
        ConcreteCode = gMastConku->Get(gMastConku->Append(concrete))->Code;
    }
    void TearDown() override {
        gMastAnkBoltHiki->Delete(gMastAnkBoltHiki->IndexOfCode(BoltCode));
        gMastConku->Delete(gMastConku->IndexOfCode(ConcreteCode));
        H.reset();
    }

    void Strip(double x1, double x2, double b = 150) {
        TKiso k;
        k.ID = H->M->Lists.Kiso.Count() + 1;
        k.Concrete = ConcreteCode;
        k.StemWidth = k.FootingWidth = mm(b);
        k.StartX = mm(x1), k.EndX = mm(x2);
        H->M->Lists.Kiso.Add(k);
    }
    // A sill along y = 0 and its checked member, fm short 4.0.
    TDSantei& Sill(double x1, double x2) {
        TSillRec s{};
        s.ID = H->M->Sills.Count() + 1;
        s.Width = mm(105), s.Depth = mm(105);
        s.MatCode1 = 7;
        s.JointNo1 = s.JointNo2 = -1;
        s.Line = {{mm(x1), 0}, {mm(x2), 0}};
        s.Line2 = s.Line;
        const int32_t i = H->M->Sills.Append(s);
        auto m = std::make_unique<TDSantei>(H->Root.RoundingMode);
        m->SetOfsIndex(OfsAddress(kBaseSill, i));
        m->SetArea(105 * 105);
        m->SetZy(105.0 * 105 * 105 / 6);
        m->SetAllowableBearingFm(1, 4.0);
        m->SetAllowableShearFs(1, 1.4);
        m->SetAllowableBendingFby(1, 19.8);
        TDSantei& r = *m;
        H->Root.SectionChecks.Add(std::move(m));
        return r;
    }
    int32_t Bolt(double x, double embed = 360, double washer = 45, Byte hook = 1) {
        TAnkBoltRec b{};
        b.ID = H->M->AnkBolts.Count() + 1;
        b.TypeCode = BoltCode;
        b.Washer = mm(washer), b.Embedment = mm(embed), b.Hook = hook;
        b.X = mm(x), b.Y = 0;
        return H->M->AnkBolts.Append(b);
    }
    // A column on the sill at x with its foot joint of tension Ta.
    void ColumnOn(TDSantei& S, double x, uint8_t Face, double Ta) {
        const int32_t c = H->Column(x, 0, 1, 2);
        auto con = std::make_unique<TDSanteiConnect>();
        con->SetTargetOfsIndex(OfsAddress(kBaseColumn, c));
        con->SetOwnFace(Face);
        con->SetConnectPosMinus(x);
        con->SetConnectPosPlus(x);
        S.Connects.Add(std::move(con));
        if (Ta < 0) return;
        auto j = std::make_unique<TColmJoint>();
        j->SetOfsIndex(OfsAddress(kBaseColumn, c));
        j->SetStorey(1);
        j->Bottom->SetTa(Ta);
        H->Root.ColmJoints.Add(std::move(j));
    }

    std::unique_ptr<TExtractHouse> H;
    Integer BoltCode = -1, ConcreteCode = -1;
};

// By hand: Ta = 235 × 113; bond 360 × 38 × 0.7 × 2; washer 45² × 4.0;
// Ac 720 × 150 (the whole cone in the strip), 560 × 150 at 200 mm from the
// strip's start; cone √(21 × 9.8 × 0.01) × 0.6 Ac.
TEST_F(SillChecks, AnchorBoltCapacitiesByHand) {
    Strip(0, 2000);
    TDSantei& sill = Sill(0, 2000);
    Bolt(1000);
    Bolt(200);
    CalcSills(H->Run, sill);
    ASSERT_EQ(H->Root.BaseInfos.Count(), 1);
    const TBaseInfo& base = *H->Root.BaseInfos.GetItem(0);
    ASSERT_EQ(base.AnchorBolts.Count(), 2);
    const TAnkBoltInfo& near = *base.AnchorBolts.GetItem(0);
    const TAnkBoltInfo& mid = *base.AnchorBolts.GetItem(1);
    EXPECT_DOUBLE_EQ(near.Pos, 200);
    EXPECT_EQ(mid.BoltIndex, 38000001);
    EXPECT_DOUBLE_EQ(mid.AllowableTensionTa, 26555);
    EXPECT_DOUBLE_EQ(mid.BondFa, 1.4);
    EXPECT_NEAR(mid.BondCapacity, 19152, 1e-6);
    EXPECT_DOUBLE_EQ(mid.WasherArea, 2025);
    EXPECT_DOUBLE_EQ(mid.BearingAllowableTa, 8100);
    EXPECT_EQ(mid.FoundationIndex, 0);
    EXPECT_DOUBLE_EQ(mid.ConcreteStrengthF, 21);
    EXPECT_NEAR(mid.ConeAreaAc, 108000, 1e-3);
    EXPECT_NEAR(mid.ConeBreakCapacity, 92960.34, 0.005);
    EXPECT_NEAR(near.ConeAreaAc, 84000, 1e-3);
    // Without a column nothing pulls: every check passes at 0.
    EXPECT_EQ(mid.ColumnLink1, -1);
    EXPECT_DOUBLE_EQ(mid.Check->GetTensionValue(0), 0);
    EXPECT_TRUE(mid.Check->GetConeBreakOk(0));
    // The shipped shear master is empty: both bolts say so.
    EXPECT_EQ(Count(H->Warnings, 166), 2);
    EXPECT_EQ(Count(H->Warnings, 163), 0);
}

// The empty shipped shear master is named once; a row typed into the
// master editor (capacity in its integer field 2) gives the bolt its Qa.
TEST_F(SillChecks, AnchorShearComesFromTheMasterRowOrTheEmptyMasterIsNamed) {
    Strip(0, 2000);
    TDSantei& sill = Sill(0, 2000);
    Bolt(1000);
    Bolt(200);
    ASSERT_EQ(gMastAnkBoltSen->Count(), 0);
    CalcSills(H->Run, sill);
    ASSERT_EQ(Count(H->Warnings, WarningCode(TCalcWarning::EmptyMaster)), 1);
    EXPECT_EQ(H->Warnings.GetItem(H->Warnings.IndexOfCode(TCalcWarning::EmptyMaster))->Detail,
              "アンカーボルト(せん断)(MastAnkBoltSen.CSV)");

    TMastGeneral row;
    row.SetName("");
    row.SetInt(0, 7);  // the sill's species
    row.SetInt(1, BoltCode);
    row.SetInt(2, 9600);
    gMastAnkBoltSen->Append(row);
    H->Warnings.Clear();
    H->Root.BaseInfos.Clear();
    CalcSills(H->Run, sill);
    gMastAnkBoltSen->Clear();
    ASSERT_EQ(H->Root.BaseInfos.Count(), 1);
    const TBaseInfo& base = *H->Root.BaseInfos.GetItem(0);
    ASSERT_EQ(base.AnchorBolts.Count(), 2);
    EXPECT_DOUBLE_EQ(base.AnchorBolts.GetItem(0)->AllowableShearQa, 9600);
    EXPECT_EQ(Count(H->Warnings, 166), 0);
    EXPECT_EQ(Count(H->Warnings, WarningCode(TCalcWarning::EmptyMaster)), 0);
}

TEST_F(SillChecks, BondStressAndRatioRules) {
    EXPECT_DOUBLE_EQ(AnchorBondStress(0, 30, 2), 1.4);
    EXPECT_DOUBLE_EQ(AnchorBondStress(1, 21, 2), 4.2);
    EXPECT_DOUBLE_EQ(AnchorBondStress(1, 22.5, 1), 2.25);
    EXPECT_DOUBLE_EQ(AnchorBondStress(1, 30, 1), 30.0 / 25 + 1.35);
    EXPECT_DOUBLE_EQ(CapacityRatio(0, 0), 0);
    EXPECT_DOUBLE_EQ(CapacityRatio(5, 0), 9999);
    EXPECT_DOUBLE_EQ(CapacityRatio(5, 10), 0.5);
}

// A middle column fixed by the two end columns: Q = T × max(d) / Σd,
// M = T × d0 × d1 / Σd; T the foot joint's allowable tension.
TEST_F(SillChecks, ColumnBetweenTwoColumns) {
    TDSantei& sill = Sill(0, 3640);
    ColumnOn(sill, 0, 5, -1);
    ColumnOn(sill, 1820, 0, 10000);
    ColumnOn(sill, 3640, 6, -1);
    CalcSills(H->Run, sill);
    const TBaseInfo& base = *H->Root.BaseInfos.GetItem(0);
    ASSERT_EQ(base.Columns.Count(), 3);
    const TBaseColmInfo& c = *base.Columns.GetItem(1);
    EXPECT_EQ(c.GetFixKind(0), 2);
    EXPECT_EQ(c.GetFixKind(1), 2);
    EXPECT_DOUBLE_EQ(c.GetDistance(0), 1820);
    EXPECT_DOUBLE_EQ(c.GetShareRatio(0), 0.5);
    EXPECT_DOUBLE_EQ(c.Data->GetTension(0), 10000);
    EXPECT_DOUBLE_EQ(c.Data->GetShearForce(0), 5000);
    EXPECT_DOUBLE_EQ(c.Data->GetMoment(1), 9100000);
    // σs = 5000 × 1.5 / 11025 = 0.6803, σb = 9.1e6 / 192937.5 = 47.1658,
    // stored with three decimals.
    EXPECT_DOUBLE_EQ(c.Data->GetShearStress(0), 0.680);
    EXPECT_DOUBLE_EQ(c.Data->GetBendStress(0), 47.165);
    EXPECT_FALSE(c.Data->GetBendOk(0));
    EXPECT_EQ(Count(H->Warnings, 152), 1);
    // The end columns have nothing beyond them on one side only.
    EXPECT_EQ(Count(H->Warnings, 149), 0);
}

// The column-hardware row's own flags: せん断と引張が独立 in its second
// short-term value, 基礎接続 in its fourth, each ticked alone on the foot
// of the middle column of the sill above (Ta 15,000 N, end columns 1,820
// mm either side). Tied to the foundation the foot passes nothing to the
// sill: T = 0. Independent only, the sill takes T = Ta = 15,000 N, so
// Q = T × 1820 / 3640 = 7,500 N and M = T × 1820 × 1820 / 3640 =
// 13,650,000 N·mm.
TEST_F(SillChecks, ColumnHardwareFlagsAsTheMasterDefinesThem) {
    constexpr Integer cCode = 9101;
    struct TCase {
        const char* Name;
        Integer Independent, Foundation;
        uint8_t IndependentFlag, FoundationLink;
        double T, Q, M;
    };
    const TCase cases[] = {
        {"せん断と引張が独立 alone", 1, 0, 255, 0, 15000, 7500, 13650000},
        {"基礎接続 alone", 0, 1, 0, 255, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        TMetalData row;
        row.SetCode(cCode);
        row.SetName("試験柱金物");
        row.SetInt2(TColumnHardwareColumns::ShortShear, 5000);
        row.SetInt2(TColumnHardwareColumns::Independent, c.Independent);
        row.SetInt2(TColumnHardwareColumns::ShortTension, 15000);
        row.SetInt2(TColumnHardwareColumns::FoundationJoint, c.Foundation);
        row.SetInt2(TColumnHardwareColumns::Exponent, 1);
        gMastColmMetal->AddCopy(row);
        TDSantei& sill = Sill(0, 3640);
        ColumnOn(sill, 0, 5, -1);
        ColumnOn(sill, 1820, 0, -1);
        ColumnOn(sill, 3640, 6, -1);
        TKanaRec k{};
        k.JointNo = 1;
        k.Code = 1;  // hardware
        k.Values.set(0, cCode);
        H->M->Kana.Append(k);
        TColmRec col = H->M->Columns[2];
        col.JointNo1 = 1;
        H->M->Columns[2] = col;
        TDSantei column(H->Root.RoundingMode);
        column.SetOfsIndex(OfsAddress(kBaseColumn, 2));
        column.SetArea(105 * 105);
        CalcColumnJoints(H->Run, 1, TList_Point3D{}, column, nullptr);
        gMastColmMetal->Delete(gMastColmMetal->IndexOfCode(cCode));
        ASSERT_EQ(H->Root.ColmJoints.Count(), 1);
        const TColmJoint& joint = *H->Root.ColmJoints.GetItem(0);
        EXPECT_DOUBLE_EQ(joint.Bottom->Ta, 15000);
        EXPECT_EQ(joint.Bottom->IndependentFlag, c.IndependentFlag);
        EXPECT_EQ(joint.FoundationLink, c.FoundationLink);
        CalcSills(H->Run, sill);
        const TBaseColmInfo& on = *H->Root.BaseInfos.GetItem(0)->Columns.GetItem(1);
        for (int i = 0; i < 2; ++i) {
            EXPECT_DOUBLE_EQ(on.Data->GetTension(i), c.T);
            EXPECT_DOUBLE_EQ(on.Data->GetShearForce(i), c.Q);
            EXPECT_DOUBLE_EQ(on.Data->GetMoment(i), c.M);
        }
    }
}

// Towards the start only the sill's end: a cantilever to the bolt, which
// then carries the whole tension.
TEST_F(SillChecks, CantileverToAnAnchorBolt) {
    Strip(0, 3640);
    TDSantei& sill = Sill(0, 3640);
    ColumnOn(sill, 3000, 0, 10000);
    Bolt(3500);
    CalcSills(H->Run, sill);
    const TBaseInfo& base = *H->Root.BaseInfos.GetItem(0);
    const TBaseColmInfo& c = *base.Columns.GetItem(0);
    EXPECT_EQ(c.GetFixKind(0), 0);
    EXPECT_EQ(c.GetFixKind(1), 1);
    EXPECT_EQ(c.GetInfo(1), 38000001);
    EXPECT_DOUBLE_EQ(c.GetShareRatio(0), 0);
    EXPECT_DOUBLE_EQ(c.GetShareRatio(1), 1);
    EXPECT_DOUBLE_EQ(c.Data->GetShearForce(0), 10000);
    EXPECT_DOUBLE_EQ(c.Data->GetMoment(0), 5000000);
    const TAnkBoltInfo& b = *base.AnchorBolts.GetItem(0);
    EXPECT_EQ(b.ColumnLink1, 0);
    EXPECT_DOUBLE_EQ(b.Check->GetRequiredT(0), 10000);
    EXPECT_DOUBLE_EQ(b.Check->GetTensionValue(0), 0.3766);  // 10,000 / 26,555
    // Washer 8,100 N against 10,000 N fails.
    EXPECT_FALSE(b.Check->GetWasherBearingOk(0));
    EXPECT_EQ(Count(H->Warnings, 169), 1);
}

// A bolt at the sill's very end or on its side face is not in the sill.
TEST_F(SillChecks, BoltsOnTheEdgesAreNotTaken) {
    TDSantei& sill = Sill(0, 2000);
    Bolt(2000);
    TAnkBoltRec side{};
    side.TypeCode = BoltCode;
    side.X = mm(1000), side.Y = mm(52.5);
    H->M->AnkBolts.Append(side);
    CalcSills(H->Run, sill);
    EXPECT_EQ(H->Root.BaseInfos.GetItem(0)->AnchorBolts.Count(), 0);
}

TEST_F(SillChecks, PhaseRunsUnderTheJointRecalculationEntry) {
    ClearCalcPhases();
    InstallFoundationPhases();
    Strip(0, 2000);
    Sill(0, 2000);
    Bolt(1000);
    H->Work.Kouzou.KeisanRoute = 1;
    TCalcStoreyRegions regions;
    const TNCSet ncSet(gMastDir, gIniSFile, gIniMFile);
    TCalcPhaseContext context{H->Run, regions, nullptr, ncSet};
    ASSERT_TRUE(RunCalcPhase(TCalcPhaseId::Sills, context));
    ASSERT_TRUE(RunCalcPhase(TCalcPhaseId::Sills, context));
    EXPECT_EQ(H->Root.BaseInfos.Count(), 1);
    ClearCalcPhases();
}

// ---- overturning ----

class Overturning : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadMasterLists(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override {
        H = std::make_unique<TExtractHouse>();
        OpenBuildInfo().FloorCount = 1;
        // Storey 1 of 4 m from ground to the beam top.
        H->M->LevelHeights = {0, mm(500), mm(4000), mm(4000), mm(4000), mm(4000), mm(4000)};
        OpenFloorLevels() = H->M->LevelHeights;
        H->Work.Kouzou.BearingFe = 25000;
        H->Work.Kouzou.KeisanRoute = 1;
        // W 800,000 N with its centre 0.1 m off the base's centroid along X.
        H->Root.Eccent.GetDataY(1)->SetCumSeismicWeight(800000);
        H->Root.Eccent.GetDataY(1)->SetCumSeismicWeightMoment(800000 * 5.1);
        H->Root.Eccent.GetDataX(1)->SetCumSeismicWeightMoment(800000 * 4.0);
        for (auto [x, y] : {std::pair{0, 0}, {10000, 0}, {10000, 8000}, {0, 8000}, {0, 0}})
            Base.AddPoint(mm(x), mm(y), 0, 0);
    }
    std::unique_ptr<TExtractHouse> H;
    TList_Point3D Base;
};

struct TOverturnCase {
    double Moment, E, AlphaE, Sigma, Ratio;
    bool Overturn, Judge;
};

TEST_F(Overturning, ChecksAlongXByHand) {
    // r = Lw / 6 = 1.6667; e ≤ r: 1 + 6e/Lw; beyond: 2 / (3 (0.5 − e/Lw)).
    const TOverturnCase cases[] = {
        {1000000, 1.35, 1.81, 18100, 0.362, true, true},
        {3000000, 3.85, 5.7971, 57971.01, 1.1594, true, false},
        {4000000, 5.1, 0, 0, 9999, false, false},
    };
    for (const TOverturnCase& c : cases) {
        SCOPED_TRACE(c.Moment);
        H->Warnings.Clear();
        H->Root.FallMoment.Clear();
        H->Root.Ai.SetQi(1, c.Moment / 4);
        CalcOverturningMoment(H->Run, Base);
        const TKeisanFallMoment& f = H->Root.FallMoment;
        EXPECT_DOUBLE_EQ(f.TotalWeightW, 800000);
        EXPECT_DOUBLE_EQ(f.BaseArea, 80);
        EXPECT_DOUBLE_EQ(f.GetStoreyHeight(1), 4);
        const TKeisanFallMomentXY& x = *f.DirX;
        EXPECT_TRUE(x.Calculated);
        EXPECT_DOUBLE_EQ(x.FrameWidthLw, 10);
        EXPECT_DOUBLE_EQ(x.FrameWidthLh, 8);
        EXPECT_DOUBLE_EQ(x.MomentM, c.Moment);
        EXPECT_NEAR(x.EccentL0, 0.1, 1e-9);
        EXPECT_NEAR(x.EccentE, c.E, 1e-9);
        // Stored with five decimals (lengths, αe), two (σe) and three
        // (the ratio).
        EXPECT_DOUBLE_EQ(x.CoreRadius, 1.66667);
        EXPECT_NEAR(x.AlphaE, c.AlphaE, 1e-5);
        EXPECT_NEAR(x.GroundPressure, c.Sigma, 1e-9);
        EXPECT_NEAR(x.CheckRatio, c.Ratio, 5e-4);
        EXPECT_EQ(x.OverturnOk != 0, c.Overturn);
        EXPECT_EQ(x.JudgeOk != 0, c.Judge);
        // Along Y (Lw 8) the case of 4,000,000 N·m overturns too.
        EXPECT_EQ(Count(H->Warnings, 252), c.Overturn ? 0 : 2);
        EXPECT_EQ(Count(H->Warnings, 253), c.Judge ? 0 : 2);
    }
}

// Firm ground and a squat building: only the widths and the ratio.
TEST_F(Overturning, SquatBuildingOnFirmGroundIsNotChecked) {
    H->Work.Kouzou.BearingFe = 50000;
    H->Root.Ai.SetQi(1, 1000000);
    CalcOverturningMoment(H->Run, Base);
    const TKeisanFallMomentXY& x = *H->Root.FallMoment.DirX;
    EXPECT_FALSE(x.Calculated);
    EXPECT_DOUBLE_EQ(x.FrameWidthLw, 10);
    EXPECT_DOUBLE_EQ(x.MomentM, 0);
    EXPECT_EQ(Count(H->Warnings, 252) + Count(H->Warnings, 253), 0);
}

}  // namespace

namespace {

// ---- column-leg axial forces ----

class ColumnLegs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadMasterLists(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    // A joint of the column for the storey with walls in X ＋方向: loaded
    // side Ll, Ql and opposite side Lo, Qo.
    void Joint(int32_t Column, uint8_t Storey, double Ll, double Ql, double Lo, double Qo) {
        auto j = std::make_unique<TColmJoint>();
        j->SetOfsIndex(OfsAddress(kBaseColumn, Column));
        j->SetStorey(Storey);
        TColmJointDataPM& pm = *j->DataX->Plus;
        pm.SetLoadSideWallLength(Ll), pm.SetLoadSideWallQa(Ql);
        pm.SetOppositeWallLength(Lo), pm.SetOppositeWallQa(Qo);
        H.Root.ColmJoints.Add(std::move(j));
    }
    void Run() {
        for (int32_t s = 2; s >= 1; --s)
            for (int32_t c = 1; c <= H.M->Columns.Count(); ++c) CalcFoundationColumnLoads(H.Run, s, c);
        H.Root.KisoColmLegs.Sort();
    }
    const TKisoColmLegPlusMnus& XPlus(int32_t Column, uint8_t Storey) {
        const TKisoColmLeg& leg = *H.Root.KisoColmLegs.GetItem(H.Root.KisoColmLegs.IndexOfId(Column));
        return *leg.StoreyData.GetItem(leg.StoreyData.IndexOfKind(Storey))->DirX->PlusSide;
    }
    TExtractHouse H;
};

// Storeys of 2.9 m. Own force (Qo/Lo − Ql/Ll) × H / 2: storey 2
// (0 − 4000 / 2) × 1.45 = −2,900; storey 1 (1000 / 0.91 − 5000 / 1.82) ×
// 1.45 = −2,390.110 plus the upper column's −2,900 at ratio 1.
TEST_F(ColumnLegs, AccumulateFromTheTop) {
    H.Column(0, 0, 1, 2);
    H.Column(0, 0, 2, 3);
    Joint(1, 1, 1.82, 5000, 0.91, 1000);
    Joint(2, 2, 2.0, 4000, 0, 0);
    Run();
    ASSERT_EQ(H.Root.KisoColmLegs.Count(), 2);
    EXPECT_DOUBLE_EQ(XPlus(2, 2).StoreyAxialN, -2900);
    EXPECT_DOUBLE_EQ(XPlus(2, 2).AxialN, -2900);
    const TKisoColmLeg& lower = *H.Root.KisoColmLegs.GetItem(0);
    EXPECT_EQ(lower.StoreyData.Count(), 1);
    ASSERT_EQ(lower.StoreyData.GetItem(0)->UpperColumns.Count(), 1);
    EXPECT_EQ(lower.StoreyData.GetItem(0)->UpperColumns[0], 2);
    EXPECT_NEAR(XPlus(1, 1).StoreyAxialN, -2390.110, 1e-9);
    EXPECT_DOUBLE_EQ(XPlus(1, 1).UpperAxialN, -2900);
    EXPECT_NEAR(XPlus(1, 1).AxialN, -5290.110, 1e-9);
    // The frame method keeps the storey's own force alone.
    H.Root.KisoColmLegs.Clear();
    H.Root.Build.ColmJointMethod = 2;
    Run();
    EXPECT_DOUBLE_EQ(XPlus(1, 1).UpperAxialN, -2900);
    EXPECT_NEAR(XPlus(1, 1).AxialN, -2390.110, 1e-9);
}

}  // namespace

namespace {

// ---- strip foundations ----

class StripFoundationsBase : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadMasterLists(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override {
        TMastGeneral concrete;
        concrete.Name = "Fc21";
        concrete.Floats[0] = 21, concrete.Floats[1] = 2.3;
        Concrete = gMastConku->Get(gMastConku->Append(concrete))->Code;
        TMastGeneral bar;
        bar.Name = "D13";
        bar.Ints[0] = 127, bar.Ints[1] = 1, bar.Ints[2] = 40;
        bar.Floats[0] = 195, bar.Floats[1] = 295;
        Bar = gMastTekin->Get(gMastTekin->Append(bar))->Code;
        H.Env.KisoQSpanRate1 = true;
        H.Env.ConkQLongBai = 1.5, H.Env.ConkFLongBai = 2;
        H.Env.KisoSection = 0;
        H.Work.Kouzou.BearingFe = 50000;
        H.Work.Kouzou.FoundationWeight = 20000;
    }
    void TearDown() override {
        gMastConku->Delete(gMastConku->IndexOfCode(Concrete));
        gMastTekin->Delete(gMastTekin->IndexOfCode(Bar));
    }
    // b 150, Dg 400, Df −300, covers 50, one D13 centre top bar.
    int32_t Strip(double x1, double y1, double x2, double y2) {
        TKiso k;
        k.ID = H.M->Lists.Kiso.Count() + 1;
        k.Concrete = Concrete;
        k.StemWidth = k.FootingWidth = mm(150);
        k.Dg = mm(400), k.Df = mm(-300), k.TopCover = k.BottomCover = mm(50);
        k.StartX = mm(x1), k.StartY = mm(y1), k.EndX = mm(x2), k.EndY = mm(y2);
        k.Bars[2] = {Bar};
        return H.M->Lists.Kiso.Add(k);
    }
    // The same with a footing B 450, d 150 off-centre.
    int32_t Eccentric(double x1, double y1, double x2, double y2) {
        const int32_t i = Strip(x1, y1, x2, y2);
        TKiso& k = H.M->Lists.Kiso.GetItem(i);
        k.FootingWidth = mm(450), k.FootingThickness = mm(150), k.CoreOffset = 1;
        return i;
    }
    TExtractHouse H;
    Integer Concrete = -1, Bar = -1;
};
class StripFoundations : public StripFoundationsBase {};

// fc F/3, 2F/3; fs F/30; fe fa + Df γ / 1000 and 2 fa + Df γ / 1000; j 7/8
// (Dg − Df − cover); Ma j Σ ft a / 1000; Qa fs α b j.
TEST_F(StripFoundations, MaterialAndCapacitiesByHand) {
    Strip(0, 0, 3640, 0);
    CalcFoundations1(H.Run, 0);
    CalcFoundations2(H.Run, 0);
    ASSERT_EQ(H.Root.KisoInfos.Count(), 1);
    const TKisoInfo& k = *H.Root.KisoInfos.GetItem(0);
    EXPECT_EQ(k.FoundationOfsIndex, 36000001);
    EXPECT_DOUBLE_EQ(k.AllowableCompressionFc.Get(0), 7);
    EXPECT_DOUBLE_EQ(k.AllowableCompressionFc.Get(1), 14);
    EXPECT_DOUBLE_EQ(k.AllowableShearFs.Get(0), 0.7);
    EXPECT_DOUBLE_EQ(k.EffectiveBearingFe.Get(0), 44000);
    EXPECT_DOUBLE_EQ(k.EffectiveBearingFe.Get(1), 94000);
    EXPECT_DOUBLE_EQ(k.GetBeamLeverJ(0), 568.75);
    EXPECT_DOUBLE_EQ(k.MainBars->GetTopBar(1)->AllowableMomentMa.Get(0), 14085.09);
    EXPECT_DOUBLE_EQ(k.MainBars->GetTopBar(1)->AllowableMomentMa.Get(1), 21308.22);
    // D13 as a top bar in F 21: F / 15, twice short-term.
    EXPECT_DOUBLE_EQ(k.MainBars->GetTopBar(1)->Bars.GetItem(0)->BondFa.Get(0), 1.4);
    ASSERT_EQ(k.Sections.Count(), 1);
    const TKisoSectionData& s = *k.Sections.GetItem(0);
    ASSERT_EQ(s.Spans.Count(), 1);
    EXPECT_EQ(s.Spans.GetItem(0)->SpanForm, 1);
    EXPECT_DOUBLE_EQ(s.Spans.GetItem(0)->PlusSide->AllowableShearQa.Get(0), 59718.75);
    // No footing: no ground pressure.
    EXPECT_EQ(s.GroundPressureOk.Get(0), 0);
}

TEST_F(StripFoundations, ColumnShareAtJunctions) {
    Strip(0, 0, 4000, 0);      // 0
    Strip(2000, 0, 2000, 3000);  // 1: a T on strip 0
    Strip(0, 0, 0, 3000);      // 2: an L at the origin
    EXPECT_DOUBLE_EQ(ColumnShareFactor(Model(), 0, {mm(2000), 0}), 1.0 / 3);
    EXPECT_DOUBLE_EQ(ColumnShareFactor(Model(), 1, {mm(2000), 0}), 1.0 / 3);
    EXPECT_DOUBLE_EQ(ColumnShareFactor(Model(), 2, {0, 0}), 0.5);
    EXPECT_DOUBLE_EQ(ColumnShareFactor(Model(), 0, {mm(1000), 0}), 1);
    EXPECT_DOUBLE_EQ(ColumnShareFactor(Model(), 1, {mm(2000), mm(3000)}), 1);
}

// A strip whose sizes give no section to check stops the foundation phase
// before any result, with a warning naming the master row it was made from
// (file line: two header lines, then the rows) or, typed by hand, the strip.
namespace strip_values {

struct TCase {
    const char* Name;
    double Dg, Df, d, B;
    bool FromMaster;
    const char* Expect;  // the warning's detail; empty when the strip is usable
};

}  // namespace strip_values

TEST_F(StripFoundations, SizesThatGiveNothingToCheckStopTheRun) {
    using strip_values::TCase;
    ClearCalcPhases();
    InstallFoundationPhases();
    using SF = TStripFoundationColumns;
    auto row = [](const char* name, double Dg, double Df, double d, double B) {
        TMastGeneral r;
        r.Name = name;
        r.Floats[SF::StemWidth] = 150, r.Floats[SF::FootingWidth] = B, r.Floats[SF::Dg] = Dg, r.Floats[SF::Df] = Df;
        r.Floats[SF::FootingThickness] = d, r.Floats[SF::TopCover] = 40, r.Floats[SF::BottomCover] = 60;
        return gMastKiso->Get(gMastKiso->Append(r))->Code;
    };
    // A sound row first, so that the faulty one is the file's fourth line.
    const Integer sound = row("布基礎 正", 400, -300, 150, 450);
    const Integer bad = row("布基礎 旧", 120, 150, 540, 450);
    // 120 above ground, bottom 150 above it: j = 7/8 (120 − 150 − 40) < 0.
    const TCase cases[] = {
        {"sound strip", 400, -300, 150, 450, true, ""},
        {"the old shipped row", 120, 150, 540, 450, true,
         "基礎マスター（MastKiso.CSV） 4行目（布基礎 旧）の値では検定できません："
         "GLからの深さDf（150mm）が正です（底が地盤面より上になります。地盤面より下は負で入れます）"},
        // Dg − Df − cover: 0 − (−50) − 60 = −10.
        {"no height over the bottom bars", 0, -50, 0, 150, false,
         "基礎 1（符号 F1）の値では検定できません：鉄筋の有効せい Dg − Df − かぶり厚（-10mm）が0以下で、応力中心間距離jが負になります"},
        // d − bottom cover: 50 − 60 = −10.
        {"footing thinner than its cover", 400, -300, 50, 450, false,
         "基礎 1（符号 F1）の値では検定できません：フーチング厚d − 下端筋かぶり厚（-10mm）が0以下です"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        H.M->Lists.Kiso.Clear();
        H.Warnings.Clear();
        H.Root.KisoInfos.Clear();
        const int32_t i = Strip(0, 0, 3640, 0);
        TKiso& k = H.M->Lists.Kiso.GetItem(i);
        k.Symbol = "F1";
        k.Dg = mm(c.Dg), k.Df = mm(c.Df), k.FootingThickness = mm(c.d), k.FootingWidth = mm(c.B);
        k.TopCover = mm(40), k.BottomCover = mm(60);
        if (!c.FromMaster) k.TopCover = k.BottomCover = mm(60);
        TCalcStoreyRegions regions;
        const TNCSet ncSet(gMastDir, gIniSFile, gIniMFile);
        TCalcPhaseContext context{H.Run, regions, nullptr, ncSet};
        const bool ran = RunCalcPhase(TCalcPhaseId::Foundations, context);
        const int at = H.Warnings.IndexOfCode(TCalcWarning::UncheckableValues);
        if (std::string(c.Expect).empty()) {
            EXPECT_TRUE(ran);
            EXPECT_EQ(at, -1);
            EXPECT_EQ(H.Root.KisoInfos.Count(), 1);
            continue;
        }
        EXPECT_FALSE(ran);
        ASSERT_GE(at, 0);
        EXPECT_EQ(H.Warnings.GetItem(at)->Detail, c.Expect);
        EXPECT_EQ(H.Warnings.GetItem(at)->ElementId, 36000001);
        EXPECT_EQ(H.Root.KisoInfos.Count(), 0);
    }
    gMastKiso->Delete(gMastKiso->IndexOfCode(bad));
    gMastKiso->Delete(gMastKiso->IndexOfCode(sound));
    ClearCalcPhases();
}

// The T divides strip 0 into two sections at the junction.
TEST_F(StripFoundations, CrossingStripsMakeSections) {
    Strip(0, 0, 4000, 0);
    Strip(2000, 0, 2000, 3000);
    CalcFoundations1(H.Run, 0);
    const TKisoInfo& k = *H.Root.KisoInfos.GetItem(0);
    ASSERT_EQ(k.Sections.Count(), 2);
    EXPECT_DOUBLE_EQ(k.Sections.GetItem(0)->PlusPos, 2000);
    EXPECT_DOUBLE_EQ(k.Sections.GetItem(1)->Length, 2);
    H.Root.KisoInfos.Clear();
    H.Env.KisoSection = 1;
    CalcFoundations1(H.Run, 0);
    EXPECT_EQ(H.Root.KisoInfos.GetItem(0)->Sections.Count(), 1);
}

}  // namespace

namespace {

// ---- mat foundations ----

class MatFoundations : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadMasterLists(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override {
        TMastGeneral use;
        use.Name = "試験用途";
        use.Ints[0] = 0, use.Ints[1] = 10000, use.Ints[2] = 0;
        Use = gMastYoutoKajyu->Get(gMastYoutoKajyu->Append(use))->Code;
        H.Work.Kouzou.BearingFe = 50000;
    }
    void TearDown() override { gMastYoutoKajyu->Delete(gMastYoutoKajyu->IndexOfCode(Use)); }
    // A slab 150 thick lying wholly below ground (its underside 150 below
    // GL, its top at GL), with a live load for beams of 10,000 N/m² as its
    // only load: σe' = 10,000.
    int32_t Slab(double x1, double y1, double x2, double y2) {
        TBetaKisoRec r{};
        r.ID = H.M->BetaKiso.Count() + 1;
        r.Attr30 = -1;
        r.ZTop = mm(-150), r.ZBottomAdd = mm(-150);
        r.Attr114 = 1, r.Attr115 = Use;
        r.P1 = {mm(x1), mm(y1)}, r.P2 = {mm(x2), mm(y2)};
        return H.M->BetaKiso.Append(r);
    }
    // A mat's stem: top 400 above ground, bottom at the slab's underside.
    void Strip(double x1, double y1, double x2, double y2) {
        TKiso k;
        k.ID = H.M->Lists.Kiso.Count() + 1;
        k.StemWidth = k.FootingWidth = mm(150);
        k.Dg = mm(400), k.Df = mm(-150);
        k.StartX = mm(x1), k.StartY = mm(y1), k.EndX = mm(x2), k.EndY = mm(y2);
        H.M->Lists.Kiso.Add(k);
    }
    void StripsRound() {
        Strip(0, 0, 3640, 0), Strip(3640, 0, 3640, 4550), Strip(0, 4550, 3640, 4550), Strip(0, 0, 0, 4550);
    }
    const TFunbInfo& Run() {
        for (int32_t p = 1; p <= H.M->BetaKiso.Count(); ++p) CalcMatFoundation1(H.Run, p);
        TList_KisoInfoFunbData pieces;
        CalcMatFoundationInfo(Model(), H.Root.KisoInfos, pieces);
        for (int32_t p = 1; p <= H.M->BetaKiso.Count(); ++p) CalcMatFoundation2(H.Run, p, pieces);
        return *H.Root.FunbInfos.GetItem(0);
    }
    TExtractHouse H;
    Integer Use = -1;
};

// σex = σe' Ll⁴ / (Ls⁴ + Ll⁴); four fixed edges: Ls² σex / 12 and / 18,
// Ls² σe' / 24 and / 36.
TEST_F(MatFoundations, FourFixedEdgesByHand) {
    Slab(0, 0, 3640, 4550);
    Slab(-3640, 0, 0, 4550), Slab(3640, 0, 7280, 4550), Slab(0, -4550, 3640, 0), Slab(0, 4550, 3640, 9100);
    StripsRound();
    const TFunbInfo& f = Run();
    EXPECT_EQ(f.MatOfsIndex, 37000001);
    EXPECT_DOUBLE_EQ(f.Area, 16.562);
    EXPECT_DOUBLE_EQ(f.LowerVolume, 0.15 * 16.562);
    EXPECT_DOUBLE_EQ(f.GetGroundPressureDash(0), 10000);
    EXPECT_DOUBLE_EQ(f.ShortSideL, 3.64);
    EXPECT_DOUBLE_EQ(f.LongSideL, 4.55);
    EXPECT_EQ(f.FixedEdgeCount, 4);
    EXPECT_DOUBLE_EQ(f.GetGroundPressureEx(0), 7094.21);
    EXPECT_DOUBLE_EQ(f.GetShortSideEndMoment(0), 7832.95);
    EXPECT_DOUBLE_EQ(f.GetShortSideCentreMoment(0), 5221.97);
    EXPECT_DOUBLE_EQ(f.GetLongSideEndMoment(0), 5520.67);
    EXPECT_DOUBLE_EQ(f.GetLongSideCentreMoment(0), 3680.44);
    // No bars: every moment check fails.
    EXPECT_FALSE(f.GetJudgeOk(0));
    EXPECT_EQ(Count(H.Warnings, 215), 0);
}

TEST_F(MatFoundations, SingleSlabAmongStripsHasNoFixedEdge) {
    Slab(0, 0, 3640, 4550);
    StripsRound();
    const TFunbInfo& f = Run();
    EXPECT_EQ(f.FixedEdgeCount, 0);
    EXPECT_DOUBLE_EQ(f.GetShortSideEndMoment(0), 0);
    EXPECT_DOUBLE_EQ(f.GetShortSideCentreMoment(0), 11749.43);
    EXPECT_DOUBLE_EQ(f.GetLongSideEndMoment(0), 0);
}

TEST_F(MatFoundations, SquareSlabSplitsEquallyAndAStripInsideIsReported) {
    Slab(0, 0, 3640, 3640);
    Strip(1820, 0, 1820, 3640);
    const TFunbInfo& f = Run();
    EXPECT_DOUBLE_EQ(f.GetGroundPressureEx(0), 5000);
    EXPECT_EQ(Count(H.Warnings, 215), 1);
}

// "GLからの深さD" is the underside's level as entered (the panel's default
// is −100, the shipped rows −120): minus below ground. A 3,640 × 4,550
// slab, A = 16.562 m², on fa = 50,000 N/m²; concrete γ 2.3:
//  - shipped row S1 (D −120, d 150, Fc18): 120 below ground, 30 above;
//    upper V = 30 × 16.562 × 0.001 = 0.49686 m³, G = V × 2.3 × 9806.7 =
//    11,206.88 N; lower V = 1.98744 m³, G = 44,827.52 N (weights and
//    fe kept to the hundredth); fe = 50,000 − 44,827.52 / 16.562 =
//    47,293.35, short 97,293.35.
//  - D +50 (underside 50 above ground), d 150: all 150 above, upper V =
//    2.4843 m³, G = 56,034.41 N; nothing below: fe = fa, short 2 fa.
TEST_F(MatFoundations, DepthIsTheUndersideLevelAsEntered) {
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> funb(gMastFunb, std::make_unique<TList_MastGeneral>("\\MastFunb.CSV"));
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> conku(gMastConku, std::make_unique<TList_MastGeneral>("\\MastConku.CSV"));
    const std::string folder = NUPERAKU_SOURCE_DIR "/data/program/Master/QMT";
    gMastFunb->LoadFromFolder(folder);
    gMastConku->LoadFromFolder(folder);
    const int row = gMastFunb->IndexOfCode(0);
    ASSERT_GE(row, 0);
    const TMastGeneral& s1 = *gMastFunb->Get(row);
    struct TCase {
        const char* What;
        double D, d;
        double UpperV, LowerV, UpperG, LowerG, FeLong, FeShort;
    };
    const TCase cases[] = {
        {"shipped S1", s1.Floats[0], s1.Floats[1], 0.49686, 1.98744, 11206.88, 44827.52, 47293.35, 97293.35},
        {"underside above GL", 50, 150, 2.4843, 0, 56034.41, 0, 50000, 100000},
    };
    ASSERT_DOUBLE_EQ(s1.Floats[0], -120);
    ASSERT_DOUBLE_EQ(s1.Floats[1], 150);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        H.M->BetaKiso.Clear();
        H.Root.FunbInfos.Clear();
        Slab(0, 0, 3640, 4550);
        TBetaKisoRec& r = H.M->BetaKiso[1];
        r.Attr30 = s1.Ints[0];
        r.ZTop = mm(c.D), r.ZBottomAdd = mm(-c.d);
        const TFunbInfo& f = Run();
        EXPECT_DOUBLE_EQ(f.Area, 16.562);
        EXPECT_NEAR(f.UpperVolume, c.UpperV, 1e-9);
        EXPECT_NEAR(f.LowerVolume, c.LowerV, 1e-9);
        EXPECT_NEAR(f.UpperWeight, c.UpperG, 1e-6);
        EXPECT_NEAR(f.LowerWeight, c.LowerG, 1e-6);
        EXPECT_NEAR(f.GetEffectiveBearingFe(0), c.FeLong, 1e-6);
        EXPECT_NEAR(f.GetEffectiveBearingFe(1), c.FeShort, 1e-6);
    }
}

TEST(MatSlabMomentTable, RowsByFixedEdges) {
    struct TRow {
        int32_t Fixed;
        double Expected[4];
    };
    // Ls² σex = 72, Ls² σe' = 216.
    const TRow rows[] = {{0, {0, 9, 0, 8}},         {1, {9, 9, 18, 8}},          {2, {9, 4, 18, 6}},
                         {3, {8, 4, 216.0 / 14, 6}}, {4, {6, 4, 9, 6}},          {7, {0, 9, 0, 8}}};
    for (const TRow& r : rows) {
        double out[4];
        MatSlabMoments(r.Fixed, 6, 2, 6, out);
        for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(out[i], r.Expected[i]) << r.Fixed << " " << i;
    }
}

}  // namespace

namespace {

class EccentricStrips : public StripFoundationsBase {};

// Ma = 23/60 × 150² × 700 × 0.7 / 1000 = 4,226.25 N·m, e = (450 − 150) / 2;
// Me = σe B L e / 2. At the L corner each end section takes the other
// strip's end piece.
TEST_F(EccentricStrips, TorsionAndTheCornerMoment) {
    Eccentric(0, 0, 3640, 0);
    Eccentric(0, 0, 0, 2730);
    for (int32_t k = 0; k < 2; ++k) CalcFoundations1(H.Run, k);
    for (int32_t k = 0; k < 2; ++k) CalcFoundations2(H.Run, k);
    for (int32_t k = 0; k < 2; ++k) CalcFoundations3(H.Run, k);
    for (int32_t k = 0; k < 2; ++k) CalcFoundations4(H.Run, k);
    const TKisoInfo& a = *H.Root.KisoInfos.GetItem(0);
    const TKisoInfo& b = *H.Root.KisoInfos.GetItem(1);
    EXPECT_DOUBLE_EQ(a.EccentE, 0.15);
    EXPECT_DOUBLE_EQ(a.AllowableTorsion, 4226.25);
    ASSERT_EQ(a.EccentSections.Count(), 1);
    const TKisoEccentSectionData& p = *a.EccentSections.GetItem(0);
    EXPECT_EQ(p.SectionIndex, 0);
    const double sigma = a.Sections.GetItem(0)->GroundPressure.Get(0);
    EXPECT_GT(sigma, 0);
    EXPECT_NEAR(p.TorsionMe.Get(0), sigma * 0.45 * 3.64 * 0.15 * 0.5, 0.005);
    EXPECT_NEAR(p.TorsionRatio.Get(0), p.TorsionMe.Get(0) / 4226.25, 1e-12);
    const TKisoSectionData& s = *a.Sections.GetItem(0);
    ASSERT_EQ(s.CrossEccentFoundations.Count(), 1);
    EXPECT_EQ(s.CrossEccentFoundations[0], 1);
    EXPECT_DOUBLE_EQ(s.CrossEccentBeamMe.Get(0), b.EccentSections.GetItem(0)->TorsionMe.Get(0));
}

}  // namespace

namespace {

// One column at mid-length with N = 10 kN (＋方向): R0 = −5 kN, ΣM = 0,
// No = −5 kN at both ends; the first span carries −5 kN and the last,
// which takes No[＋側] and the column, none.
TEST_F(StripFoundations, ShortTermShearUnderOneColumnLegForce) {
    Strip(0, 0, 3640, 0);
    const int32_t c = H.Column(1820, 0, 1, 2);
    auto col = std::make_unique<TDSantei>();
    col->SetOfsIndex(OfsAddress(kBaseColumn, c));
    auto con = std::make_unique<TDSanteiConnect>();
    con->SetTargetOfsIndex(36000001);
    con->SetSupportIndex(0);
    col->Connects.Add(std::move(con));
    col->Supports.Add(std::make_unique<TDSanteiSPos>());
    H.Root.SectionChecks.Add(std::move(col));
    auto leg = std::make_unique<TKisoColmLeg>();
    leg->SetColumnNo(c);
    auto data = std::make_unique<TKisoColmLegData>();
    data->SetStorey(1);
    data->DirX->PlusSide->SetAxialN(10000);
    leg->StoreyData.Add(std::move(data));
    H.Root.KisoColmLegs.Add(std::move(leg));
    CalcFoundations1(H.Run, 0);
    CalcFoundations2(H.Run, 0);
    const TKisoSectionData& s = *H.Root.KisoInfos.GetItem(0)->Sections.GetItem(0);
    ASSERT_EQ(s.Columns.Count(), 1);
    EXPECT_DOUBLE_EQ(s.Columns.GetItem(0)->Pos, 1.82);
    ASSERT_EQ(s.Spans.Count(), 2);
    EXPECT_EQ(s.Spans.GetItem(0)->SpanForm, 1);
    const TKisoSectionDataPlusMnus& pm = *s.PlusSide;
    EXPECT_DOUBLE_EQ(pm.FootAxialSum, 10000);
    EXPECT_DOUBLE_EQ(pm.AxialReaction, -5000);
    EXPECT_DOUBLE_EQ(pm.FootMomentSum, 0);
    EXPECT_DOUBLE_EQ(pm.GetSupportReactionNo(0), -5000);
    EXPECT_DOUBLE_EQ(pm.GetSupportReactionNo(1), -5000);
    EXPECT_DOUBLE_EQ(s.Spans.GetItem(0)->PlusSide->ShortShearQ, -5000);
    EXPECT_DOUBLE_EQ(s.Spans.GetItem(1)->PlusSide->ShortShearQ, 0);
    // －方向 has no force.
    EXPECT_DOUBLE_EQ(s.MinusSide->FootAxialSum, 0);
}

// A hold-down seated in the sill: tension and washer only. One through
// the sill: no tension into the sill, bond and cone instead of the washer.
TEST_F(SillChecks, HoldDownsSeatedAndThrough) {
    Strip(0, 3640);
    TDSantei& sill = Sill(0, 3640);
    ColumnOn(sill, 910, 0, 20000);
    ColumnOn(sill, 2730, 0, 20000);
    TMastGeneral hd;
    hd.Name = "試験ホールダウン";
    hd.Ints[12] = BoltCode;
    const Integer hdCode = gMastHoleDown->Get(gMastHoleDown->Append(hd))->Code;
    for (auto [x, seated] : {std::pair{910.0, true}, {2730.0, false}}) {
        THoldDownRec h{};
        h.ID = H->M->HoldDowns.Count() + 1;
        h.Flags = seated ? 0x1000 : 0;
        h.HardwareCode = hdCode;
        h.HostID = H->M->Sills[1].ID;  // sills' identifiers start at base 0
        h.UpperColumnID = OfsAddress(kBaseColumn, H->M->Columns[H->M->Columns.Count() - (seated ? 1 : 0)].ID);
        h.WasherSize = mm(45), h.EmbedLength = mm(360), h.Hook = 1;
        h.Position = {mm(x), 0};
        H->M->HoldDowns.Append(h);
    }
    CalcSills(H->Run, sill);
    gMastHoleDown->Delete(gMastHoleDown->IndexOfCode(hdCode));
    const TBaseInfo& base = *H->Root.BaseInfos.GetItem(0);
    ASSERT_EQ(base.HoldDowns.Count(), 2);
    const THdwnInfo& seated = *base.HoldDowns.GetItem(0);
    const THdwnInfo& through = *base.HoldDowns.GetItem(1);
    EXPECT_EQ(seated.HoldDownIndex, 22000001);
    EXPECT_DOUBLE_EQ(seated.BearingAllowableTa, 8100);
    EXPECT_DOUBLE_EQ(seated.BondCapacity, 0);
    EXPECT_DOUBLE_EQ(seated.Check->GetRequiredT(0), 20000);
    EXPECT_FALSE(seated.Check->GetWasherBearingOk(0));
    EXPECT_TRUE(seated.Check->GetBondOk(0));
    EXPECT_DOUBLE_EQ(through.BearingAllowableTa, 0);
    EXPECT_NEAR(through.BondCapacity, 19152, 1e-6);
    EXPECT_TRUE(through.Check->GetWasherBearingOk(0));
    EXPECT_NEAR(through.Check->GetBondValue(0), 20000.0 / 19152, 1e-4);
    // The column over the through hold-down puts no tension into the sill.
    EXPECT_DOUBLE_EQ(base.Columns.GetItem(1)->Data->GetTension(0), 0);
    EXPECT_DOUBLE_EQ(base.Columns.GetItem(0)->Data->GetTension(0), 20000);
}

}  // namespace

namespace {

// The strips' weight at their midpoints, a first-storey area load at its
// centroid, and h(1) reaching down to the deepest strip bottom.
TEST_F(Overturning, WeightsBelowTheFirstStorey) {
    TKiso k;
    k.ID = 1, k.StemWidth = mm(150), k.Df = mm(-300);
    k.StartX = 0, k.EndX = mm(10000);
    H->M->Lists.Kiso.Add(k);
    auto info = std::make_unique<TKisoInfo>();
    info->SetFoundationOfsIndex(36000001);
    info->SetUpperWeight(30000), info->SetLowerWeight(20000);
    H->Root.KisoInfos.Add(std::move(info));
    TAdjstFace face;
    face.Value = 1000, face.Storey = 1, face.VertexCount = 4;
    face.Vertices[0] = {0, 0}, face.Vertices[1] = {mm(2000), 0}, face.Vertices[2] = {mm(2000), mm(2000)};
    face.Vertices[3] = {0, mm(2000)};
    H->M->Lists.AdjstFace.Add(face);
    CalcOverturningMoment(H->Run, Base);
    const TKeisanFallMoment& f = H->Root.FallMoment;
    EXPECT_DOUBLE_EQ(f.FoundationW, 50000);
    EXPECT_DOUBLE_EQ(f.GetMomentFoundationW(0), 250000);
    EXPECT_DOUBLE_EQ(f.GetMomentFoundationW(1), 0);
    EXPECT_DOUBLE_EQ(f.Floor1W, 1000);
    EXPECT_DOUBLE_EQ(f.GetMomentFloor1W(0), 1000);
    EXPECT_DOUBLE_EQ(f.TotalWeightW, 851000);
    EXPECT_DOUBLE_EQ(f.GetStoreyHeight(1), 4.3);
    EXPECT_DOUBLE_EQ(f.GetGravityCentre(0), 5.08931);  // (4,080,000 + 1,000 + 250,000) / 851,000
}

}  // namespace

namespace {

// The whole block through the phase table: slabs, strips, legs and the
// slab's bordering strip pieces, the same on a second run.
TEST_F(MatFoundations, FoundationBlockThroughThePhaseTable) {
    ClearCalcPhases();
    InstallFoundationPhases();
    Slab(0, 0, 3640, 4550);
    StripsRound();
    H.Column(0, 0, 1, 2);
    TCalcStoreyRegions regions;
    const TNCSet ncSet(gMastDir, gIniSFile, gIniMFile);
    TCalcPhaseContext context{H.Run, regions, nullptr, ncSet};
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(RunCalcPhase(TCalcPhaseId::Foundations, context));
        EXPECT_EQ(H.Root.KisoInfos.Count(), 4);
        EXPECT_EQ(H.Root.KisoColmLegs.Count(), 1);
        ASSERT_EQ(H.Root.FunbInfos.Count(), 1);
        const TFunbInfo& f = *H.Root.FunbInfos.GetItem(0);
        // Each of the four edge strips borders the slab on one side only.
        ASSERT_EQ(f.Foundations.Count(), 4);
        for (int32_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(f.LoadShareRatios[i], 1);
        EXPECT_EQ(f.FoundationSections[0], 0);
    }
    ClearCalcPhases();
}

}  // namespace
