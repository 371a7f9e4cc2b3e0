#include "calc/driver/calc_phases_testing.h"
#include "calc/horizontal/keisan_as_joints.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "calc/driver/keisan_driver.h"
#include "calc/entries/keisan_joint_recalc.h"
#include "calc/common/keisan_storey_regions.h"
#include "tests/support/houses/one_storey_house.h"
#include "core/masters/general_masters.h"
#include "core/settings/nc_settings.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "platform/streams.h"

namespace keisan_as_joints_test {

namespace {

constexpr int32_t kColmMetalCode = 9001;
constexpr int32_t kBeamMetalCode = 9002;

int Count(const TList_KeisanWarning& W, int16_t Code) {
    int n = 0;
    for (int32_t i = 0; i < W.Count(); ++i) n += W.GetItem(i)->Code == Code;
    return n;
}

class AllowableJoints : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TExtractHouse::LoadShippedMasters(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override {
        ClearCalcPhases();
        InstallJointPhases();
    }
    void TearDown() override { ClearCalcPhases(); }

    // A joint record of a hardware joint (code 1) with the master code.
    static Integer HardwareJoint(TOneStoreyHouse& H, Integer Code) {
        TKanaRec k{};
        k.JointNo = H.M->Kana.Count() + 100;
        k.Code = 1;
        k.Values.set(0, Code);
        H.M->Kana.Append(k);
        return k.JointNo;
    }

    // A beam hardware row of the tension Ta (codes per Ta), n 2.
    static Integer BeamMetal(double Ta, double QaShort) {
        const Integer code = kBeamMetalCode + (Ta > 0 ? 0 : 1);
        TMetalData row;
        row.SetCode(code);
        row.SetName("試験金物");
        row.SetText(0, "T");
        row.SetInt2(1, static_cast<Integer>(QaShort));
        row.SetInt2(5, static_cast<Integer>(Ta));
        row.SetInt2(6, 2);
        if (gMastBeamMetal->IndexOfCode(code) < 0) gMastBeamMetal->AddCopy(row);
        return code;
    }

    // The checked members and calculation walls of the house: the four
    // columns with tenons of 1,000 N shear and the four walls of 2.5 times.
    static void SectionModel(TOneStoreyHouse& H) {
        for (int32_t c = 1; c <= H.M->Columns.Count(); ++c) {
            // Outer corners by the column's own setting, whatever outline a
            // run derives.
            TColmRec r = H.M->Columns[c];
            r.Attr152[0] = 1;
            H.M->Columns[c] = r;
            auto m = std::make_unique<TDSantei>(H.Root.RoundingMode);
            m->SetOfsIndex(OfsAddress(kBaseColumn, c));
            m->SetArea(105 * 105);
            m->SetAllowableTensionFt(1, 10);
            m->SetAllowableShearFs(1, 1);
            m->EdgeMinus->SetJointAllowableShearQa(1, 1000);
            m->EdgePlus->SetJointAllowableShearQa(1, 1000);
            H.Root.SectionChecks.Add(std::move(m));
        }
        for (int32_t w = 1; w <= H.M->Walls.Count(); ++w) {
            const TWallRec r = H.M->Walls[w];
            auto k = std::make_unique<TKeisanWall>(H.Root.RoundingMode);
            k->SetWallIndex(w);
            k->SetStartX(r.P1.X / 100), k->SetStartY(r.P1.Y / 100), k->SetEndX(r.P2.X / 100), k->SetEndY(r.P2.Y / 100);
            k->SetLength(std::hypot(r.P2.X - r.P1.X, r.P2.Y - r.P1.Y) / 100);
            k->SetTopToTopHeight(2730);
            const int dir = r.P1.Y == r.P2.Y ? 2 : 1;
            k->SetApportionRatio(dir, 1);
            k->SetWallMultPlus(dir, 2.5), k->SetWallMultMinus(dir, 2.5);
            k->SetAllowCapPlus(dir, 5000), k->SetAllowCapMinus(dir, 5000);
            H.Root.Walls.Add(std::move(k));
        }
    }

    // Braces Wall from its first end, rising to the south beam's level-2
    // end at 3,350 from the sill at 450.
    static void BraceToTheBeamEnd(TOneStoreyHouse& H, int32_t Wall) {
        H.Brace(Wall, false);
        const int32_t last = H.M->Hagara.Count();
        THagaraRec brace = H.M->Hagara[last];
        brace.P1 = H.M->Walls[Wall].P1;
        brace.Z1 = mm(2900), brace.Z2 = -mm(2900);
        H.M->Hagara[last] = brace;
    }
    // The joint phase's record of the west end of the south beam of level
    // 2, the beam butting the corner post and resting on Walls; null when
    // the phase makes no single record.
    static const TBeamJointData* SouthBeamEnd(TOneStoreyHouse& H, const std::vector<int32_t>& Walls,
                                              double Pa = 0) {
        SectionModel(H);
        for (int32_t i = 0; i < H.Root.Walls.Count(); ++i) {
            TKeisanWall& k = *H.Root.Walls.GetItem(i);
            if (Pa > 0) k.SetAllowCapPlus(0, Pa), k.SetAllowCapMinus(0, Pa);
        }
        TDSantei m(H.Root.RoundingMode);
        m.SetOfsIndex(OfsAddress(kBaseBeam, 5));
        std::vector<std::pair<int32_t, uint8_t>> partners{{OfsAddress(kBaseColumn, 1), uint8_t(5)}};
        for (const int32_t wall : Walls) partners.push_back({OfsAddress(kBaseWall, wall), uint8_t(2)});
        for (const auto& [target, face] : partners) {
            auto con = std::make_unique<TDSanteiConnect>(H.Root.RoundingMode);
            con->SetTargetOfsIndex(target);
            con->SetOwnFace(face);
            con->SetSupportIndex(0);
            m.Connects.Add(std::move(con));
        }
        m.Supports.Add(std::make_unique<TDSanteiSPos>(H.Root.RoundingMode));
        TCalcStoreyRegions regions;
        CalcBeamEndJoints(H.Run, regions, m);
        return H.Root.BeamJoints.Count() == 1 ? H.Root.BeamJoints.GetItem(0)->EndMinus.get() : nullptr;
    }

    static std::string Snapshot(const TKeisanMain& Root) {
        TMemoryStream s;
        Root.ColmJoints.SaveToStream(s);
        Root.BeamJoints.SaveToStream(s);
        return s.Bytes();
    }

    static void RunJointPhase(TOneStoreyHouse& H, TCalcPhaseId Id) {
        TCalcStoreyRegions regions;
        const TNCSet ncSet(gMastDir, gIniSFile, gIniMFile);
        TCalcPhaseContext context{H.Run, regions, nullptr, ncSet};
        ASSERT_TRUE(RunCalcPhase(Id, context));
    }
};

// 告示1460: N = 1 is 1.96 kN/m × H. One storey, H 2.73 m, A 2.5:
// corner B 0.8, L 0.4, N 1.6, TN 1.6 × 2.73 × 1960 = 8,561.28 N;
// else B 0.5, L 0.6, N 0.65, TN 3,478.02 N.
TEST_F(AllowableJoints, NValueMethodGivesTheHandWorkedTension) {
    struct {
        bool Corner;
        double B, L, N, TN;
    } cases[] = {{true, 0.8, 0.4, 1.6, 8561.28}, {false, 0.5, 0.6, 0.65, 3478.02}};
    for (const auto& c : cases) {
        TOneStoreyHouse h;
        h.Root.Build.SetColmJointMethod(1);
        SectionModel(h);
        auto j = std::make_unique<TColmJoint>(h.Root.RoundingMode);
        TColmJoint& joint = *j;
        j->SetOfsIndex(OfsAddress(kBaseColumn, 1));
        j->SetStorey(1);
        j->SetOutCorner(c.Corner ? 255 : 0);
        auto wall = std::make_unique<TColmJointWall>(h.Root.RoundingMode);
        wall->SetWallOfsIndex(19000001);
        j->DataX->WallsPlus.Add(std::move(wall));
        j->DataX->Plus->SetNWallRatioPlus(2.5);
        j->Bottom->SetTa(10000);
        h.Root.ColmJoints.Add(std::move(j));
        CalcColumnJoints2(h.Run, 1, TList_Point3D(), *h.Root.SectionChecks.GetItem(0));
        const TColmJointNeedTNValWay& way = *joint.NeedTNVal;
        EXPECT_DOUBLE_EQ(way.PressEffectB, c.B);
        EXPECT_DOUBLE_EQ(way.PressForceL, c.L);
        EXPECT_DOUBLE_EQ(way.DirX->BeamTopGap, 2.73);
        EXPECT_DOUBLE_EQ(way.DirX->Plus->WallRatioDiffA, 2.5);
        EXPECT_NEAR(way.DirX->Plus->NValue, c.N, 1e-9);
        EXPECT_NEAR(way.DirX->Plus->RequiredTN, c.TN, 1e-6);
        const TColmJointDataPM& pm = *joint.DataX->Plus;
        EXPECT_NEAR(pm.GetRequiredT(0), c.TN, 1e-6);
        EXPECT_NEAR(pm.GetTensionValue(0), std::round(c.TN) / 10000, 1e-9);
        EXPECT_TRUE(pm.GetTensionOk(0));
        // The head has no capacity and carries the column on: it fails.
        EXPECT_DOUBLE_EQ(pm.GetTensionValue(1), 9999);
        EXPECT_GE(Count(h.Warnings, 131), 1);
    }
}

TEST_F(AllowableJoints, CombinedTermsOfTheExponent) {
    EXPECT_DOUBLE_EQ(JointPowerTerm(0.3, 2), 0.09);
    EXPECT_DOUBLE_EQ(JointPowerTerm(-1, 2), 1);
    EXPECT_DOUBLE_EQ(JointPowerTerm(0.5, 0), 1);
    // An unloaded head with no capacity (-1) has no real power of 1.5.
    EXPECT_DOUBLE_EQ(JointPowerTerm(-1, 1.5), 0);
}

// Method 3 computes nothing: no joint may show a pass, one notice a run.
TEST_F(AllowableJoints, ShearPanelMethodIsNotComputed) {
    TOneStoreyHouse h;
    h.Root.Build.SetColmJointMethod(3);
    SectionModel(h);
    RunJointPhase(h, TCalcPhaseId::ColumnBeamJoints);
    ASSERT_EQ(h.Root.ColmJoints.Count(), 4);
    for (int32_t i = 0; i < h.Root.ColmJoints.Count(); ++i) {
        TColmJoint& j = *h.Root.ColmJoints.GetItem(i);
        for (TColmJointData* d : {j.DataX.get(), j.DataY.get()})
            for (TColmJointDataPM* pm : {d->Plus.get(), d->Minus.get()})
                for (int k = 0; k < 2; ++k) {
                    EXPECT_FALSE(pm->GetTensionOk(k));
                    EXPECT_FALSE(pm->GetShearOk(k));
                    EXPECT_FALSE(pm->GetTensionShearOk(k));
                    EXPECT_EQ(pm->GetTensionValue(k), 0);
                }
    }
    EXPECT_EQ(Count(h.Warnings, WarningCode(TCalcWarning::ShearPanelNotComputed)), 1);
    EXPECT_EQ(Count(h.Warnings, 131), 0);
    EXPECT_EQ(KeisanWarningEntry(WarningCode(TCalcWarning::ShearPanelNotComputed)).Kind, 1);
}

// The recalculation after a hardware change gives what a fresh run gives,
// and its warnings replace the earlier ones.
TEST_F(AllowableJoints, RecalcGivesTheFreshRunsLists) {
    for (int32_t method : {1, 3}) {
        TOneStoreyHouse h;
        TProjectFolder folder;
        h.Root.Build.SetColmJointMethod(method);
        SectionModel(h);
        RunJointPhase(h, TCalcPhaseId::ColumnBeamJoints);
        h.Root.SetCalculated(255);
        TMetalData row;
        row.SetCode(kColmMetalCode);
        row.SetName("試験柱金物");
        row.SetInt2(0, 3000);
        row.SetInt2(2, 25000);
        row.SetInt2(6, 1);
        if (gMastColmMetal->IndexOfCode(kColmMetalCode) < 0) gMastColmMetal->AddCopy(row);
        TColmRec c = h.M->Columns[1];
        c.JointNo1 = HardwareJoint(h, kColmMetalCode);
        h.M->Columns[1] = c;
        SetCalcPhase(TCalcPhaseId::Sills, [](TCalcPhaseContext&) { return true; });
        RecalcColumnJoints(Model(), h.Root, &h.Warnings);
        const std::string recalculated = Snapshot(h.Root);
        const int warnings = h.Warnings.Count(), w131 = Count(h.Warnings, 131);
        EXPECT_EQ(h.Root.ColmJoints.GetItem(0)->Bottom->Ta, 25000) << method;

        TList_KeisanWarning fresh;
        TCalcRun run{Model(), h.Root, fresh, h.Work, h.Env, h.Members};
        TCalcStoreyRegions regions;
        const TNCSet ncSet(gMastDir, gIniSFile, gIniMFile);
        TCalcPhaseContext context{run, regions, nullptr, ncSet};
        RunColumnBeamJointPhase(context);
        EXPECT_TRUE(Snapshot(h.Root) == recalculated) << method;
        EXPECT_EQ(fresh.Count(), warnings) << method;
        EXPECT_EQ(Count(fresh, 131), w131) << method;
        EXPECT_LE(Count(h.Warnings, WarningCode(TCalcWarning::ShearPanelNotComputed)), 1) << method;
    }
}

// The south beam of level 2 (105 wide) on the diaphragm outline of the
// house: its west end drawn a little past the corner, short of it or off
// the outline's line is still a perimeter beam end; 60 mm inside both
// edges (beyond half its width) it is not.
TEST_F(AllowableJoints, BeamEndALittleOffTheOutlineIsStillOnIt) {
    struct TCase {
        double Dx, Dy;
        bool On;
    } cases[] = {{0, 0, true},   {-0.1, 0, true}, {-1, 0, true}, {1, 0, true}, {-5, 0, true},
                 {0, 0.1, true}, {0, 1, true},    {0, -1, true}, {0, 5, true}, {60, 60, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Dx << ", " << c.Dy);
        TOneStoreyHouse h;
        TBeamRec b = h.M->Beams[5];
        b.Line.P1 = b.Line2.P1 = TPoint2D{mm(c.Dx), mm(c.Dy)};
        h.M->Beams[5] = b;
        TDSantei m(h.Root.RoundingMode);
        m.SetOfsIndex(OfsAddress(kBaseBeam, 5));
        auto con = std::make_unique<TDSanteiConnect>(h.Root.RoundingMode);
        con->SetTargetOfsIndex(OfsAddress(kBaseColumn, 1));
        con->SetOwnFace(5);
        con->SetSupportIndex(0);
        m.Connects.Add(std::move(con));
        m.Supports.Add(std::make_unique<TDSanteiSPos>(h.Root.RoundingMode));
        TCalcStoreyRegions regions;
        for (TList_Point3D& o : regions.SectionDiaphragms)
            for (auto [x, y] : {std::pair{0.0, 0.0}, {8190.0, 0.0}, {8190.0, 5460.0}, {0.0, 5460.0}, {0.0, 0.0}})
                o.AddPoint(mm(x), mm(y), 0, 0);
        CalcBeamEndJoints(h.Run, regions, m);
        ASSERT_EQ(h.Root.BeamJoints.Count(), 1);
        EXPECT_EQ(h.Root.BeamJoints.GetItem(0)->EndMinus->PerimeterBeam, c.On ? 255 : 0);
    }
}

// The brace wall under a beam's end: the south wall drawn from the corner
// post's east face (52.5 mm from its centre), its brace rising to the beam's
// end. An end off the face, outside or inside it, still ends at the post
// where the wall quantity ends it: within half the wall's thickness of the
// post's footprint (105 / 2 = 52.5 mm), as 令46条 counts the wall whole;
// farther out it ends short of the beam's end and holds none. With
// 「筋かい端部の金物が横架材に緊結」 off the end's required tension is the
// largest of the fixed 3,000 N and the brace wall's Pa × Cμ: the wall's
// 9,000 N × 1 (the end has no reverse shear, so Cμ is 1) while the wall is
// the end's, 3,000 N once it is not; with the switch on, 3,000 N.
TEST_F(AllowableJoints, ABraceWallEndingAHairOffThePostsFaceIsTheBeamEndsBraceWall) {
    struct TCase {
        double Off;  // mm beyond the face
        bool Found;
    } const cases[] = {{0, true},  {0.05, true}, {0.5, true}, {-0.5, true}, {2, true},   {10, true},
                       {26, true}, {26.25, true}, {27, true}, {40, true},   {52, true},  {53, false},
                       {60, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Off << " mm off the face");
        TOneStoreyHouse h;
        TWallRec w = h.M->Walls[1];
        w.P1 = {mm(52.5 + c.Off), 0};
        h.M->Walls[1] = w;
        BraceToTheBeamEnd(h, 1);
        for (const bool fixed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "brace hardware fixed to the beam " << fixed);
            h.Env.SujiMetalBeam = fixed;
            h.Root.BeamJoints.Clear();
            h.Root.SectionChecks.Clear();
            h.Root.Walls.Clear();
            const TBeamJointData* end = SouthBeamEnd(h, {1}, 9000);
            ASSERT_NE(end, nullptr);
            EXPECT_EQ(end->BraceWall, c.Found ? OfsAddress(kBaseWall, 1) : -1);
            for (int k = 0; k < 2; ++k) EXPECT_NEAR(end->GetRequiredTN(k), c.Found && !fixed ? 9000 : 3000, 1e-9) << k;
        }
    }
}

// A braced wall across the beam's line at its end is not the beam end's
// brace wall: the west wall (along Y) drawn from 0.05 mm inside the corner
// post's north face, at it or 0.05 mm off it, its brace rising to the
// post's head, holds none of the south beam's end, alone or beside the
// south wall braced under the end (which stays the end's).
TEST_F(AllowableJoints, ABracedWallAcrossTheBeamsLineIsNotItsBraceWall) {
    for (const bool along : {false, true})
        for (const double off : {-0.05, 0.0, 0.05}) {
            SCOPED_TRACE(testing::Message() << off << " mm off the face, the south wall braced " << along);
            TOneStoreyHouse h;
            std::vector<int32_t> braced{3};
            if (along) braced.push_back(1);
            for (const int32_t wall : braced) {
                TWallRec w = h.M->Walls[wall];
                w.P1 = wall == 3 ? TPoint2D{0, mm(52.5 + off)} : TPoint2D{mm(52.5), 0};
                h.M->Walls[wall] = w;
                BraceToTheBeamEnd(h, wall);
            }
            const TBeamJointData* end = SouthBeamEnd(h, braced);
            ASSERT_NE(end, nullptr);
            EXPECT_EQ(end->BraceWall, along ? OfsAddress(kBaseWall, 1) : -1);
        }
}

// A beam end on a hardware joint: Ta 10,000, Qa 8,000, n 2, TN 3,000
// (TN1 alone), QN1 4,000: 0.3² + 0.5² = 0.34, a pass; Ta 0 gives 9999.
TEST_F(AllowableJoints, BeamEndCombinedCheck) {
    for (double ta : {10000.0, 0.0}) {
        TOneStoreyHouse h;
        const Integer code = BeamMetal(ta, 8000);
        TBeamRec b = h.M->Beams[1];
        b.JointNo1 = HardwareJoint(h, code);
        h.M->Beams[1] = b;
        TDSantei m(h.Root.RoundingMode);
        m.SetOfsIndex(OfsAddress(kBaseBeam, 1));
        auto con = std::make_unique<TDSanteiConnect>(h.Root.RoundingMode);
        con->SetTargetOfsIndex(OfsAddress(kBaseColumn, 1));
        con->SetOwnFace(5);
        con->SetSupportIndex(0);
        m.Connects.Add(std::move(con));
        auto sp = std::make_unique<TDSanteiSPos>(h.Root.RoundingMode);
        sp->SetDeadLoad(3000);
        sp->SetSeismicLiveLoad(1000);
        m.Supports.Add(std::move(sp));
        TCalcStoreyRegions regions;
        CalcBeamEndJoints(h.Run, regions, m);
        ASSERT_EQ(h.Root.BeamJoints.Count(), 1);
        const TBeamJointData& e = *h.Root.BeamJoints.GetItem(0)->EndMinus;
        EXPECT_TRUE(e.EndConnect);
        EXPECT_DOUBLE_EQ(e.GetRequiredTN(0), 3000);
        EXPECT_DOUBLE_EQ(e.GetRequiredQN(1), 4000);
        EXPECT_DOUBLE_EQ(e.ExponentN, 2);
        if (ta > 0) {
            EXPECT_DOUBLE_EQ(e.GetTensionValue(0), 0.3);
            EXPECT_DOUBLE_EQ(e.GetShearValue(1), 0.5);
            EXPECT_NEAR(e.GetTensionShearValue(0), 0.34, 1e-9);
            EXPECT_TRUE(e.GetTensionShearOk(0));
            EXPECT_EQ(Count(h.Warnings, 142), 0);
        } else {
            EXPECT_DOUBLE_EQ(e.GetTensionValue(0), 9999);
            EXPECT_FALSE(e.GetTensionOk(0));
            EXPECT_EQ(Count(h.Warnings, 142), 1);
            EXPECT_EQ(Count(h.Warnings, 143), 1);
            // A failed tension check is not repeated as a combined failure.
            EXPECT_EQ(Count(h.Warnings, 147), 0);
        }
        // The end without an end-grain connection keeps its reset values.
        const TBeamJointData& other = *h.Root.BeamJoints.GetItem(0)->EndPlus;
        EXPECT_FALSE(other.EndConnect);
        EXPECT_TRUE(other.GetTensionOk(0));
    }
}

// Rafter uplift on a face without its own rafter checks: G 200, W -900
// against Ta 500 gives -700 and fails; Ta 800 passes; a support on a wall
// (connection kind 0) always passes.
TEST_F(AllowableJoints, RafterUplift) {
    struct {
        double Ta;
        bool OnBeam, Ok;
    } cases[] = {{500, true, false}, {800, true, true}, {500, false, true}};
    for (const auto& c : cases) {
        TOneStoreyHouse h;
        TRoofFaceRec f{};
        f.Layer = 1;
        f.FaceNo = 7;
        const int32_t face = h.M->RoofFaces.Append(f);
        TTaruRec t{};
        t.ID = 1;
        t.FaceNo = 7;
        const int32_t taru = h.M->Taru.Append(t);
        auto rosu = std::make_unique<TKeisanRosu>(h.Root.RoundingMode);
        rosu->SetFaceIndex(face);
        rosu->EaveJointTa = c.Ta;
        rosu->EaveJointSymbol = "垂木金物";
        h.Root.RoofFaces.Add(std::move(rosu));
        TDSantei m(h.Root.RoundingMode);
        m.SetOfsIndex(OfsAddress(kBaseTaru, taru));
        auto con = std::make_unique<TDSanteiConnect>(h.Root.RoundingMode);
        con->SetTargetOfsIndex(c.OnBeam ? OfsAddress(kBaseBeam, 2) : OfsAddress(kBaseWall, 1));
        con->SetOwnFace(2);
        m.Connects.Add(std::move(con));
        auto sp = std::make_unique<TDSanteiSPos>(h.Root.RoundingMode);
        sp->SetDeadLoad(200);
        sp->SetLocalWindLoad(-900);
        sp->ConnectIndexes.Add(0);
        m.Supports.Add(std::move(sp));
        CalcRafterJoints(h.Run, m);
        ASSERT_EQ(h.Root.TaruJoints.Count(), 1);
        const TTaruJoint& j = *h.Root.TaruJoints.GetItem(0);
        const TTaruJointData& d = *j.Supports.GetItem(0);
        EXPECT_EQ(d.ConnectionKind, c.OnBeam ? 1 : 0);
        EXPECT_DOUBLE_EQ(d.PullOut, -700);
        EXPECT_EQ(d.JudgeOk != 0, c.Ok) << c.Ta;
        EXPECT_EQ(j.JudgeOk != 0, c.Ok);
        EXPECT_EQ(Count(h.Warnings, 139), c.Ok ? 0 : 1);
    }
}

// A beam along X on its two columns (G + P 1,000 N at x 0 and 3,000 N at
// x 8.19 m): W 4,000 N, centre 3,000 × 8.19 ÷ 4,000 = 6.1425 m; for ＋ the
// arms from x 0: α = β = 8.19 m, γ = 0, LwL 6.1425, LwR 2.0475; the wall
// line 100 mm off the beam is taken, one 160 mm off is not. The beam's end
// drawn 0.1, 1 or 5 mm off square (within half its width) gives the same.
TEST_F(AllowableJoints, CounterweightOfABeamOnTwoColumns) {
    for (const double off : {0.0, 0.1, 1.0, -1.0, 5.0}) {
        for (double line : {0.1, 0.16}) {
            SCOPED_TRACE(testing::Message() << off << " mm off square, line at " << line);
            TOneStoreyHouse h;
            SectionModel(h);
            TBeamRec beam = h.M->Beams[5];
            const double y1 = beam.Line.P1.Y, y2 = beam.Line.P2.Y;
            ASSERT_EQ(y1, 0);
            ASSERT_EQ(y2, 0);
            beam.Line.P2.Y = beam.Line2.P2.Y = mm(off);
            h.M->Beams[5] = beam;
            const double loads[2] = {1000, 3000};
            for (int32_t c = 0; c < 2; ++c) {
                TDSantei& col = *h.Root.SectionChecks.GetItem(c == 0 ? 0 : 2);
                auto sec = std::make_unique<TDSanteiSection>(h.Root.RoundingMode);
                auto z = std::make_unique<TDSanteiZakutu>(h.Root.RoundingMode);
                z->SetDeadLoad(loads[c] * 0.8);
                z->SetSeismicLiveLoad(loads[c] * 0.2);
                sec->Bucklings.Add(std::move(z));
                col.Sections.Add(std::move(sec));
            }
            // Columns 1 (0, 0) and 3 (8190, 0) under beam 5 (level 2, y 0).
            const TColmRec third = h.M->Columns[3];
            const double thirdX = third.Pos.X;
            ASSERT_EQ(thirdX, mm(8190));
            TDSantei b(h.Root.RoundingMode);
            b.SetOfsIndex(OfsAddress(kBaseBeam, 5));
            b.SetLength(8190);
            for (auto [col, pos] : {std::pair{1, 0.0}, std::pair{3, 8190.0}}) {
                auto c = std::make_unique<TDSanteiConnect>(h.Root.RoundingMode);
                c->SetTargetOfsIndex(OfsAddress(kBaseColumn, col));
                c->SetOwnFace(2);
                c->SetConnectPosMinus(pos);
                c->SetConnectPosPlus(pos);
                b.Connects.Add(std::move(c));
            }
            // Wall 1 stands under the beam: its Pa of its own direction by sense.
            auto under = std::make_unique<TDSanteiConnect>(h.Root.RoundingMode);
            under->SetTargetOfsIndex(OfsAddress(kBaseWall, 1));
            under->SetOwnFace(2);
            b.Connects.Add(std::move(under));
            h.Root.Walls.GetItem(0)->SetAllowCapPlus(0, 4000);
            h.Root.Walls.GetItem(0)->SetAllowCapMinus(0, 3000);
            auto l = std::make_unique<TKeisanStreetData>(h.Root.RoundingMode);
            l->SetPosition(line);
            h.Root.StreetCalc.GetLinesX(1)->Add(std::move(l));
            CalcCounterWeight(h.Run, b);
            ASSERT_EQ(h.Root.CounterWeights.Count(), 1);
            const TCounterWeight& cw = *h.Root.CounterWeights.GetItem(0);
            ASSERT_EQ(cw.LowerColumns.Count(), 2);
            EXPECT_EQ(cw.LowerColumns.GetItem(0), OfsAddress(kBaseColumn, 1));
            EXPECT_EQ(cw.BeamZones.Count(), 2);
            EXPECT_DOUBLE_EQ(cw.BeamZones.GetItem(0)->Distribution, 1);
            EXPECT_DOUBLE_EQ(cw.CounterWeightW, 4000);
            EXPECT_DOUBLE_EQ(cw.CounterWeightCentre, 6.1425);
            const TCounterWeightData& d = *cw.Plus;
            EXPECT_DOUBLE_EQ(d.Alpha, 8.19);
            EXPECT_DOUBLE_EQ(d.Beta, 8.19);
            EXPECT_DOUBLE_EQ(d.Gamma, 0);
            EXPECT_DOUBLE_EQ(d.LwL, 6.1425);
            EXPECT_DOUBLE_EQ(d.LwR, 2.0475);
            EXPECT_DOUBLE_EQ(cw.Minus->LwL, 2.0475);
            EXPECT_EQ(d.StreetIndex, line < 0.15 ? 0 : -1);
            ASSERT_EQ(cw.LowerWalls.Count(), 1);
            EXPECT_DOUBLE_EQ(d.SumQa, 4000);
            EXPECT_DOUBLE_EQ(cw.Minus->SumQa, 3000);
        }
    }
}

// A beam framing into a girder's side a designer's millimetre off the post
// under the girder still finds that post as its end column, as it does
// exactly over it: beam 5 (105 wide) starts on the north side of girder 1
// at 2,000 along it, and column 2 stands under the girder at 2,000 + Off,
// well within half the beam's width (52.5).
TEST_F(AllowableJoints, BeamIntoAGirderAMillimetreOffThePostKeepsItsEndColumn) {
    std::vector<double> exactZones;
    for (const double off : {0.0, 0.1, 1.0, -1.0, 5.0}) {
        SCOPED_TRACE(testing::Message() << off << " mm off the post");
        TOneStoreyHouse h;
        SectionModel(h);
        const int32_t girderOfs = OfsAddress(kBaseBeam, 1), beamOfs = OfsAddress(kBaseBeam, 5);
        auto girder = std::make_unique<TDSantei>(h.Root.RoundingMode);
        girder->SetOfsIndex(girderOfs);
        girder->SetLength(3640);
        girder->SetWidth(105);
        TDSantei& g = *girder;
        h.Root.SectionChecks.Add(std::move(girder));
        auto connect = [&](TDSantei& M, int32_t Target, uint8_t Own, uint8_t Face, double Pos) {
            auto c = std::make_unique<TDSanteiConnect>(h.Root.RoundingMode);
            c->SetTargetOfsIndex(Target);
            c->SetOwnFace(Own);
            c->SetTargetFace(Face);
            c->SetConnectPosMinus(Pos);
            c->SetConnectPosPlus(Pos);
            M.Connects.Add(std::move(c));
        };
        connect(g, OfsAddress(kBaseColumn, 2), 2, 1, 2000 + off);
        connect(g, beamOfs, 4, 5, 2000);
        TDSantei b(h.Root.RoundingMode);
        b.SetOfsIndex(beamOfs);
        b.SetLength(8190);
        b.SetWidth(105);
        connect(b, girderOfs, 5, 4, 0);
        connect(b, OfsAddress(kBaseColumn, 3), 2, 1, 8190);
        CalcCounterWeight(h.Run, b);
        ASSERT_EQ(h.Root.CounterWeights.Count(), 1);
        const TCounterWeight& cw = *h.Root.CounterWeights.GetItem(0);
        std::vector<int32_t> columns;
        for (int32_t i = 0; i < cw.LowerColumns.Count(); ++i) columns.push_back(cw.LowerColumns.GetItem(i));
        std::sort(columns.begin(), columns.end());
        EXPECT_EQ(columns, (std::vector<int32_t>{OfsAddress(kBaseColumn, 2), OfsAddress(kBaseColumn, 3)}));
        // The zones as the exact frame gives them.
        std::vector<double> zones;
        for (int32_t i = 0; i < cw.BeamZones.Count(); ++i) zones.push_back(cw.BeamZones.GetItem(i)->Distribution);
        if (off == 0) exactZones = zones;
        else EXPECT_EQ(zones, exactZones);
    }
}

// Posts restrained at head and foot on the outline: two axes each way. A
// wall without 上側Ｈ and 下側Ｈ takes half its storey height above and
// below: ΣMG = 8.19 m × 1,000 N/m × H × 0.5 on both sides, and the top
// storey's QG = ΣMG[上] ÷ ΣＬ (8.19 m).
TEST_F(AllowableJoints, BoundaryBeamShearOfTheOutline) {
    // The post at (8190, 0) and the south wall's east end set 0.1 to 5 mm
    // off the frame's line: the same frames and figures.
    for (const double off : {0.0, 0.1, 1.0, -1.0, 5.0}) {
        SCOPED_TRACE(off);
        TOneStoreyHouse h;
        TColmRec post = h.M->Columns[3];
        const double px = post.Pos.X, py = post.Pos.Y;
        ASSERT_EQ(px, mm(8190));
        ASSERT_EQ(py, 0);
        post.Pos.Y = mm(off);
        h.M->Columns[3] = post;
        TWallRec south = h.M->Walls[1];
        south.P2.Y = mm(off);
        h.M->Walls[1] = south;
        SectionModel(h);
        for (int32_t i = 0; i < h.Root.SectionChecks.Count(); ++i) {
            TDSantei& c = *h.Root.SectionChecks.GetItem(i);
            for (auto [face, beam] : {std::pair{uint8_t(1), 5}, std::pair{uint8_t(2), 1}}) {
                auto k = std::make_unique<TDSanteiConnect>(h.Root.RoundingMode);
                k->SetTargetOfsIndex(OfsAddress(kBaseBeam, beam));
                k->SetOwnFace(face);
                c.Connects.Add(std::move(k));
            }
        }
        for (int32_t w = 0; w < h.Root.Walls.Count(); ++w) {
            h.Root.Walls.GetItem(w)->SetAllowShearDQaPlus(2, 1000);
            h.Root.Walls.GetItem(w)->SetAllowShearDQaPlus(1, 1000);
        }
        CalcBorderBeamShear(h.Run);
        ASSERT_EQ(h.Root.BorderBeamQ.DirX.Frames.Count(), 2);
        ASSERT_EQ(h.Root.BorderBeamQ.DirY.Frames.Count(), 2);
        const TBorderBeamQJiku& axis = *h.Root.BorderBeamQ.DirX.Frames.GetItem(0);
        EXPECT_DOUBLE_EQ(axis.Position, 0);
        const TBorderBeamQJikuData& d = *axis.GetStoreyData(1);
        EXPECT_EQ(d.Columns.Count(), 2);
        EXPECT_DOUBLE_EQ(d.SumL, 8.19);
        ASSERT_EQ(d.Walls.Count(), 1);
        const double h1 = CalcStoreyHeight(Model(), 1) / 100 * 0.001;
        EXPECT_DOUBLE_EQ(d.Walls.GetItem(0)->GetHeightH(0), h1);
        const double mg = 8.19 * 1000 * h1 * 0.5;
        EXPECT_NEAR(d.Plus->GetSumMG(0), mg, 1e-3);
        EXPECT_NEAR(d.Plus->GetSumMG(1), mg, 1e-3);
        EXPECT_NEAR(d.Plus->QG, mg / 8.19, 1e-3);
        EXPECT_DOUBLE_EQ(d.Minus->QG, 0);
    }
}

// 旧詳細計算法 on a counterweight whose terms overflow: the tension is
// stored as 9,999,999, never as an infinity.
TEST_F(AllowableJoints, CounterweightMethodMarksAnOverflow) {
    // The beam drawn a little off square is still the counterweight along X.
    for (const double off : {0.0, 0.1, 1.0, -1.0, 5.0}) {
        SCOPED_TRACE(off);
        TOneStoreyHouse h;
        h.Root.Build.SetColmJointMethod(4);
        SectionModel(h);
        TBeamRec beam = h.M->Beams[5];
        beam.Line.P2.Y = beam.Line2.P2.Y = mm(off);
        h.M->Beams[5] = beam;
        auto cw = std::make_unique<TCounterWeight>(h.Root.RoundingMode);
        cw->SetOfsIndex(OfsAddress(kBaseBeam, 5));
        cw->LowerColumns.Add(OfsAddress(kBaseColumn, 1));
        cw->SetCounterWeightW(1e300);
        cw->Plus->SetAlpha(1);
        cw->Plus->SetBeta(1e10);
        cw->Plus->SetLwL(1e10);
        cw->Plus->AddLiR(0);
        cw->Plus->SetStreetIndex(-1);
        h.Root.CounterWeights.Add(std::move(cw));
        auto j = std::make_unique<TColmJoint>(h.Root.RoundingMode);
        TColmJoint& joint = *j;
        j->SetOfsIndex(OfsAddress(kBaseColumn, 1));
        j->SetStorey(1);
        h.Root.ColmJoints.Add(std::move(j));
        CalcColumnJoints2(h.Run, 1, TList_Point3D(), *h.Root.SectionChecks.GetItem(0));
        const TColmJointNeedTSyouWayXY& xy = *joint.NeedTSyou->DirX;
        ASSERT_EQ(xy.CounterWeights.Count(), 1);
        ASSERT_EQ(xy.Plus->TdList.Count(), 1);
        EXPECT_DOUBLE_EQ(xy.Plus->TdList.GetItem(0), 9999999);
        EXPECT_DOUBLE_EQ(xy.Plus->RequiredTD, 9999999);
        EXPECT_DOUBLE_EQ(joint.DataX->Plus->GetRequiredT(0), 9999999);
        EXPECT_FALSE(joint.DataX->Plus->GetTensionOk(0));
        // The Y direction has no counterweight: nothing to carry.
        EXPECT_EQ(joint.NeedTSyou->DirY->CounterWeights.Count(), 0);
        EXPECT_DOUBLE_EQ(joint.DataY->Plus->GetRequiredT(0), 0);
    }
}

// Method 0: a storey-2 column with T 5,000 N passing all of it to the
// column below gives that column 上階からの引張力Ｔ 5,000 in the same
// direction and sense.
TEST_F(AllowableJoints, NValueBasedMethodCarriesTheUpperTension) {
    TOneStoreyHouse h;
    h.Root.Build.SetColmJointMethod(0);
    SectionModel(h);
    auto upper = std::make_unique<TColmJoint>(h.Root.RoundingMode);
    upper->SetOfsIndex(OfsAddress(kBaseColumn, 2));
    upper->SetStorey(2);
    upper->NeedTNomal->AddShare(1, 1.0);
    upper->NeedTNomal->DirX->Plus->SetTensionT(5000);
    h.Root.ColmJoints.Add(std::move(upper));
    auto j = std::make_unique<TColmJoint>(h.Root.RoundingMode);
    TColmJoint& joint = *j;
    j->SetOfsIndex(OfsAddress(kBaseColumn, 1));
    j->SetStorey(1);
    h.Root.ColmJoints.Add(std::move(j));
    CalcColumnJoints2(h.Run, 1, TList_Point3D(), *h.Root.SectionChecks.GetItem(0));
    const TColmJointNeedTNomalWay& way = *joint.NeedTNomal;
    ASSERT_EQ(way.UpperColumns.Count(), 1);
    EXPECT_EQ(way.UpperColumns.GetItem(0), 2);
    EXPECT_DOUBLE_EQ(way.DirX->Plus->UpperT, 5000);
    EXPECT_DOUBLE_EQ(way.DirX->Plus->TensionT, 5000);
    EXPECT_DOUBLE_EQ(way.DirX->Plus->RequiredTN, 5000);
    EXPECT_DOUBLE_EQ(way.DirX->Minus->UpperT, 0);
    EXPECT_DOUBLE_EQ(way.DirY->Plus->UpperT, 0);
}

// The first pass on the house: the walls beside each face with their sums,
// the foot of column 1 on two hold-downs of 10,000 and 15,000 N (Ta the
// sum, Qa the tenon's 1,000 N), and a through head taking ft × A.
TEST_F(AllowableJoints, FirstPassFillsEndsAndWalls) {
    TOneStoreyHouse h;
    h.Root.Build.SetColmJointMethod(1);
    SectionModel(h);
    for (Integer ta : {10000, 15000}) {
        TMastGeneral row;
        row.SetName("試験HD");
        row.SetInt(11, ta);
        // The list hands out the code.
        const Integer code = gMastHoleDown->Get(gMastHoleDown->Append(row))->Code;
        THoldDownRec hd{};
        hd.ID = h.M->HoldDowns.Count() + 1;
        hd.HardwareCode = code;
        hd.UpperColumnID = OfsAddress(kBaseColumn, h.M->Columns[1].ID);
        h.M->HoldDowns.Append(hd);
    }
    // Column 4 runs on through level 2.
    TColmRec c4 = h.M->Columns[4];
    c4.FloorHi = 3;
    h.M->Columns[4] = c4;
    RunJointPhase(h, TCalcPhaseId::ColumnBeamJoints);
    ASSERT_EQ(h.Root.ColmJoints.Count(), 4);
    const TColmJoint& j1 = *h.Root.ColmJoints.GetItem(0);
    EXPECT_EQ(j1.OfsIndex, OfsAddress(kBaseColumn, 1));
    EXPECT_EQ(j1.Bottom->HoldDownIds.Count(), 2);
    EXPECT_DOUBLE_EQ(j1.Bottom->Ta, 25000);
    EXPECT_DOUBLE_EQ(j1.Bottom->Qa, 1000);
    EXPECT_TRUE(j1.Bottom->IndependentFlag);
    // Wall 1 starts at the column and runs to ＋X; wall 3 to ＋Y.
    ASSERT_EQ(j1.DataX->WallsPlus.Count(), 1);
    EXPECT_EQ(j1.DataX->WallsPlus.GetItem(0)->WallOfsIndex, 19000001);
    EXPECT_EQ(j1.DataX->WallsMinus.Count(), 0);
    ASSERT_EQ(j1.DataY->WallsPlus.Count(), 1);
    EXPECT_EQ(j1.DataY->WallsPlus.GetItem(0)->WallOfsIndex, 19000003);
    const TColmJointDataPM& pm = *j1.DataX->Plus;
    EXPECT_DOUBLE_EQ(pm.NWallRatioPlus, 2.5);
    EXPECT_DOUBLE_EQ(pm.LoadSideWallQa, 0);
    EXPECT_DOUBLE_EQ(pm.OppositeWallQa, 5000);
    EXPECT_DOUBLE_EQ(pm.OppositeWallLength, 8.19);
    // "筋かい金物緊結" on: no brace reduction and no required shear.
    EXPECT_DOUBLE_EQ(pm.GetRequiredQN(0), 0);
    const TColmJoint& j4 = *h.Root.ColmJoints.GetItem(3);
    EXPECT_EQ(j4.Top->JointKind, -1);
    EXPECT_DOUBLE_EQ(j4.Top->Ta, 10 * 105 * 105);
    EXPECT_DOUBLE_EQ(j4.Top->Qa, 105 * 105);
    EXPECT_FALSE(j4.Top->IndependentFlag);
}

// The walls index only spares walls that cannot reach a column face: the
// first pass gives the same records with it as reading every wall. Walls
// that cross a face line far out, start in a column, end in one on the
// slant, run past or stay far away.
TEST_F(AllowableJoints, ColumnWallIndexGivesTheRecordsOfReadingEveryWall) {
    TOneStoreyHouse h;
    h.Root.Build.SetColmJointMethod(1);
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{-3000, 20, 3000, 20}, {20, -4000, 20, 2000},
                                  {4000, 2000, 8200, 5450}, {8150, 5400, 6000, 3000}, {30000, 30000, 31000, 30000},
                                  {-26000, 5460, 0, 5460}, {8190, 5480, 8190, 9000}, {100, 100, 300, 300}})
        h.Wall(x1, y1, x2, y2, 1);
    SectionModel(h);
    for (const bool slant : {false, true}) {
        h.Env.WallSlant = slant;
        std::string bytes[2];
        int32_t walls = 0;
        for (int useIndex = 0; useIndex < 2; ++useIndex) {
            h.Root.ColmJoints.Clear();
            const TColumnWallIndex index(h.Run);
            for (int32_t i = 0; i < h.Root.SectionChecks.Count(); ++i)
                CalcColumnJoints(h.Run, 1, TList_Point3D{}, *h.Root.SectionChecks.GetItem(i),
                                 useIndex ? &index : nullptr);
            bytes[useIndex] = Snapshot(h.Root);
            walls = 0;
            for (const auto& j : h.Root.ColmJoints)
                for (const TColmJointData* d : {j->DataX.get(), j->DataY.get()})
                    walls += d->WallsPlus.Count() + d->WallsMinus.Count();
        }
        EXPECT_TRUE(bytes[0] == bytes[1]) << "slant " << slant;
        EXPECT_GT(walls, 8) << "slant " << slant;
    }
}

// The shear of a 茶臼 end (joint code 3) holds only against a force the
// other way: QN +2,000 N gives 9999, passed because its seat bears a
// downward shear; −2,000 N gives 2,000 ÷ 5,000 = 0.4. Kind 3 computes no
// tension but the shears. Any other end of no capacity under a shear fails
// with warning 144 (a 蟻, code 2, of capacity 0 under ±2,000 N), while one
// of capacity 0 and no shear checks nothing; a 逆蟻 (code 33) is seated as
// a 茶臼 is.
TEST_F(AllowableJoints, BeamEndShearOfNoCapacityFailsButOnTheSeatOfAChausu) {
    struct {
        double G;
        uint8_t Kind;
        uint8_t Code;
        double Capacity;
        double Value;
        bool Ok;
    } cases[] = {{2000, 1, 3, 5000, 9999, true}, {-2000, 1, 3, 5000, 0.4, true}, {2000, 3, 3, 5000, 9999, true},
                 {2000, 1, 33, 5000, 9999, true}, {2000, 1, 2, 0, 9999, false},      {-2000, 1, 2, 0, 9999, false},
                 {0, 1, 2, 0, 0, true},           {2000, 1, 2, 5000, 0.4, true},      {2000, 1, 2, 1999, 1.0005, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "G " << c.G << " code " << int(c.Code) << " capacity " << c.Capacity);
        TOneStoreyHouse h;
        TProjectFolder folder;
        h.Work.Kouzou.KeisanRoute = c.Kind;
        TKanaRec k{};
        k.JointNo = 200;
        k.Code = c.Code;
        h.M->Kana.Append(k);
        TBeamRec b = h.M->Beams[1];
        b.JointNo1 = 200;
        h.M->Beams[1] = b;
        TDSantei m(h.Root.RoundingMode);
        m.SetOfsIndex(OfsAddress(kBaseBeam, 1));
        for (int q = 0; q < 7; ++q) m.EdgeMinus->SetJointAllowableShearQa(q, c.Capacity);
        auto con = std::make_unique<TDSanteiConnect>(h.Root.RoundingMode);
        con->SetTargetOfsIndex(OfsAddress(kBaseColumn, 1));
        con->SetOwnFace(5);
        con->SetSupportIndex(0);
        m.Connects.Add(std::move(con));
        auto sp = std::make_unique<TDSanteiSPos>(h.Root.RoundingMode);
        sp->SetDeadLoad(c.G);
        m.Supports.Add(std::move(sp));
        TCalcStoreyRegions regions;
        CalcBeamEndJoints(h.Run, regions, m);
        const TBeamJointData& e = *h.Root.BeamJoints.GetItem(0)->EndMinus;
        EXPECT_NEAR(e.GetShearValue(0), c.Value, 1e-4);
        EXPECT_EQ(e.GetShearOk(0) != 0, c.Ok);
        EXPECT_EQ(Count(h.Warnings, 144), c.Ok ? 0 : 1);
        if (c.Kind == 3) {
            EXPECT_DOUBLE_EQ(e.GetRequiredTN(0), 0);
            EXPECT_DOUBLE_EQ(e.GetTensionValue(0), 0);
            EXPECT_EQ(Count(h.Warnings, 142), 0);
        } else {
            EXPECT_DOUBLE_EQ(e.GetRequiredTN(0), 3000);
        }
    }
}

}  // namespace

}  // namespace keisan_as_joints_test
