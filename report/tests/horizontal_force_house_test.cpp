#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "calc/horizontal/keisan_as_route.h"
#include "calc/driver/keisan_driver.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/project_settings.h"
#include "model/tables/element_bases.h"
#include "platform/scripted_dialogs_testing.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tests/allowable_route_stand_ins.h"
#include "report/tables/report_work.h"

namespace {

// The two-storey box through the allowable-stress route (the member, joint
// and foundation steps standing in for their subsystems), then the tables
// of the horizontal-force check read from its results.
class HorizontalForceHouse : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TExtractHouse::LoadShippedMasters(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override {
        InstallStandInAllowableRoute();
        WriteAllowableRouteSettings(fFolder.Path());
        // Axes X1..X5 and Y1..Y3 name the line positions.
        for (auto* axes : {&fHouse.M->AxisPosX, &fHouse.M->AxisPosY})
            for (int i = 1; i <= axes->Count(); ++i) {
                TAxisPosRec a = (*axes)[i];
                a.Label.set((axes == &fHouse.M->AxisPosX ? "X" : "Y") + std::to_string(i));
                (*axes)[i] = a;
            }
        ASSERT_TRUE(RunStructuralCalculation(Model(), &fHouse.Root, &fHouse.Warnings)) << ScriptedDialogs().LastText();
    }
    void TearDown() override {
        RemoveStandInAllowableRoute();
    }
    const TList_Statement_Work_Suihei82& Fill(int32_t Kind, int32_t P1 = -1, int32_t P2 = -1, int32_t P3 = -1) {
        TReportFillContext c;
        c.Building = &Model();
        c.KeisanMain = &fHouse.Root;
        c.Env = &fEnv;
        c.ReportMode = 2;
        c.TableKind = Kind;
        c.TableParam1 = P1, c.TableParam2 = P2, c.TableParam3 = P3;
        FillReportTable(fWork, c);
        return fWork.Suihei82;
    }

    TProjectFolder fFolder;
    TTwoStoreyBoxHouse fHouse;
    TKeisanEnv fEnv;
    TStatement_Work fWork;
};

// Kind 104, storey 1, X, (+): the two X lines from the top (Y 3640 first)
// with Ce, Di, Q, Pa and the check ratio as the results hold them, then the
// storey total; the line shears add up to the storey's ΣV.
TEST_F(HorizontalForceHouse, LineShearCheckShowsTheStoredFigures) {
    const TList_KeisanStreetData& lines = *fHouse.Root.StreetCalc.GetLinesX(1);
    ASSERT_EQ(lines.Count(), 2);
    const auto& rows = Fill(104, 1, 0, 0);
    ASSERT_EQ(rows.Count(), 3);
    const TKeisanStreetData* top = lines.GetItem(0)->Position > lines.GetItem(1)->Position ? lines.GetItem(0)
                                                                                             : lines.GetItem(1);
    const TKeisanStreetData* bottom = top == lines.GetItem(0) ? lines.GetItem(1) : lines.GetItem(0);
    EXPECT_NEAR(top->Position, 3.64, 1e-9);
    EXPECT_NEAR(bottom->Position, 0, 1e-9);
    double sumQ = 0;
    for (int i = 0; i < 2; ++i) {
        const TStatement_Work_Suihei82& r = *rows.GetItem(i);
        const TKeisanStreetData& l = i == 0 ? *top : *bottom;
        EXPECT_EQ(r.PosText1, i == 0 ? "Y3" : "Y1") << i;
        EXPECT_DOUBLE_EQ(r.Value(1), l.GetIncreaseFactorCe(0));
        EXPECT_DOUBLE_EQ(r.Value(2), l.GetLineStiffDi(0));
        EXPECT_DOUBLE_EQ(r.Value(3), l.GetLineShearQ(0));
        EXPECT_DOUBLE_EQ(r.Value(4), l.GetLineAllowShearPa(0));
        EXPECT_DOUBLE_EQ(r.Value(5), l.GetLineCheckRatio(0));
        EXPECT_GT(r.Value(3), 0);
        EXPECT_EQ(r.Flag(1), l.GetLineVerdict(0) ? 1 : 2);
        for (int f = 7; f <= 14; ++f) EXPECT_EQ(r.Flag(f), 1) << f;
        sumQ += r.Value(3);
    }
    const TKeisanEccentData& e = *fHouse.Root.Eccent.GetDataX(1);
    const TStatement_Work_Suihei82& total = *rows.GetItem(2);
    EXPECT_EQ(total.PosText1, "合計");
    EXPECT_DOUBLE_EQ(total.Value(3), e.GetLineV(0));
    EXPECT_DOUBLE_EQ(total.Value(4), e.GetAllowShearCap(0));
    EXPECT_DOUBLE_EQ(total.Value(5), e.GetSeismicCheckRatio(0));
    EXPECT_EQ(total.Flag(7), 0);
    EXPECT_EQ(total.Flag(9), 1);
    EXPECT_NEAR(sumQ, fHouse.Root.Ai.GetQi(1), 1.0);
}

// Kind 106: line, span, line, total and the Ca row, whose cell carries the
// formula with its subscript mark-up.
TEST_F(HorizontalForceHouse, StoreyShearDistributionEndsWithTheCaFormula) {
    const auto& rows = Fill(106, 1, 0, 0);
    ASSERT_EQ(rows.Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows.GetItem(i)->Int(1), 5) << i;
    EXPECT_EQ(rows.GetItem(0)->Flag(7), 1);
    EXPECT_EQ(rows.GetItem(1)->Flag(8), 1);
    EXPECT_DOUBLE_EQ(rows.GetItem(1)->Value(2), fHouse.Root.SectionCalc.GetSpansX(1)->GetItem(0)->Weight);
    EXPECT_EQ(rows.GetItem(2)->Flag(7), 1);
    EXPECT_EQ(rows.GetItem(3)->PosText1, "合計");
    const TStatement_Work_Suihei82& ca = *rows.GetItem(4);
    EXPECT_EQ(ca.Int(5), 5);
    EXPECT_EQ(ca.Text(1), "Ca＝(ΣV$_ij$－ΣP$_ij$－Ci’×Σ(α$_ij$×W$_ij-1,j$))／(Ci’×Σ(α$_ij-1$×W$_ij-1,j$)－Ci’×Σ(α$_ij$"
                          "×W$_ij-1,j$))");
    EXPECT_DOUBLE_EQ(ca.Value(6), fHouse.Root.Eccent.GetDataX(1)->GetCAlpha(0));
    EXPECT_EQ(Fill(107, 1, 0, 0).GetItem(4)->Text(1),
              "Ca＝(ΣV$_ij$－ΣP$_ij$－Σ(α$_ij$×W$_ij-1,j$))／(Σ(α$_ij-1$×W$_ij-1,j$)－Σ(α$_ij$×W$_ij-1,j$))");
}

// Kind 99: storey 2 then storey 1 with the weights and αi, Ai, Qi as stored.
TEST_F(HorizontalForceHouse, AiDistributionRunsFromTheTopStorey) {
    const auto& rows = Fill(99);
    ASSERT_EQ(rows.Count(), 2);
    const TKeisanAi& ai = fHouse.Root.Ai;
    for (int i = 0; i < 2; ++i) {
        const int s = 2 - i;
        const TStatement_Work_Suihei82& r = *rows.GetItem(i);
        EXPECT_EQ(r.Text(1), std::to_string(s));
        EXPECT_DOUBLE_EQ(r.Value(1), fHouse.Root.Eccent.GetDataY(s)->SeismicWeight);
        EXPECT_DOUBLE_EQ(r.Value(3), ai.GetAlphaI(s));
        EXPECT_DOUBLE_EQ(r.Value(4), ai.GetAi(s));
        EXPECT_DOUBLE_EQ(r.Value(6), ai.GetQi(s));
        EXPECT_GT(r.Value(6), 0);
    }
    // The top storey bears the larger share: Ai of storey 2 above 1, Ai of 1 is 1.
    EXPECT_NEAR(rows.GetItem(1)->Value(4), 1.0, 1e-9);
    EXPECT_GT(rows.GetItem(0)->Value(4), 1.0);
}

// Kind 130 runs X+, X-, Y+, Y- from storey 2 down whatever its parameters:
// two lines per storey and direction, 16 rows.
TEST_F(HorizontalForceHouse, StoreyDriftRunsFourBlocksFromTheTop) {
    for (const auto& [p1, p2, p3] : {std::tuple{-1, -1, -1}, {1, 0, 0}, {2, 1, 1}}) {
        const auto& rows = Fill(130, p1, p2, p3);
        ASSERT_EQ(rows.Count(), 16);
        const char* labels[4] = {"X(＋)", "X(－)", "Y(＋)", "Y(－)"};
        for (int i = 0; i < 16; ++i) {
            const TStatement_Work_Suihei82& r = *rows.GetItem(i);
            const int block = i / 4, storey = 2 - (i % 4) / 2, line = i % 2;
            EXPECT_EQ(r.Int(5), block + 1) << i;
            EXPECT_EQ(r.Int(6), 2 - storey + 1) << i;
            EXPECT_EQ(r.Int(7), line + 1) << i;
            EXPECT_EQ(r.Text(1), i % 4 == 0 ? labels[block] : "") << i;
            EXPECT_EQ(r.Text(2), line == 0 ? std::to_string(storey) : "") << i;
            const bool x = block < 2;
            const TKeisanEccentData& e = x ? *fHouse.Root.Eccent.GetDataX(storey) : *fHouse.Root.Eccent.GetDataY(storey);
            EXPECT_DOUBLE_EQ(r.Value(4), e.GetDriftAngle(block % 2)) << i;
            EXPECT_EQ(r.PosText1.substr(0, 1), x ? "Y" : "X") << i;
        }
    }
}

}  // namespace

namespace {

// Kind 95 reads the assumed loads that kinds 57 and 61 left in the run:
// before them it has no row (the builder leaves the table out); after them
// every line lists the walls that load it under their assumed-load number,
// and a line's contributions add up to its weight.
TEST_F(HorizontalForceHouse, LineWeightBreakdownNeedsTheAssumedLoadsOfTheRun) {
    EXPECT_EQ(Fill(95, 1, 0).Count(), 0);
    EXPECT_EQ(Fill(94, 1, 0).Count(), 0);
    for (const int k : {57, 58, 59, 61}) Fill(k);
    ASSERT_GT(fWork.Katei2.Count(), 0);
    ASSERT_GT(fWork.Katei5.Count(), 0);
    const auto& rows = Fill(95, 1, 0);
    ASSERT_GT(rows.Count(), 0);
    const TList_KeisanStreetData& lines = *fHouse.Root.StreetCalc.GetLinesX(1);
    std::vector<double> sums(2, 0);
    std::vector<int> counts(2, 0);
    for (int i = 0; i < rows.Count(); ++i) {
        const TStatement_Work_Suihei82& r = *rows.GetItem(i);
        ASSERT_GE(r.Int(5), 1);
        ASSERT_LE(r.Int(5), 2);
        const size_t n = static_cast<size_t>(r.Int(5) - 1);
        ++counts[n];
        EXPECT_EQ(r.Int(6), counts[n]) << i;
        EXPECT_EQ(r.Int(1), 2);
        EXPECT_EQ(r.Flag(7), counts[n] == 1 ? 1 : 0) << i;
        EXPECT_TRUE(r.Text(1) == "壁(上)" || r.Text(1) == "壁(下)") << r.Text(1);
        EXPECT_FALSE(r.Text(2).empty()) << i;
        EXPECT_EQ(r.Flag(10), 1) << i;
        EXPECT_GT(r.Value(1), 0) << i;
        sums[n] += r.Value(3);
    }
    // The line at Y 3640 first: its rows end in the same line weight.
    for (int i = 0; i < rows.Count(); ++i) {
        const TStatement_Work_Suihei82& r = *rows.GetItem(i);
        EXPECT_EQ(r.Int(2), counts[static_cast<size_t>(r.Int(5) - 1)]) << i;
        EXPECT_EQ(r.PosText1, r.Int(5) == 1 ? "Y3通り" : "Y1通り") << i;
    }
    for (int n = 0; n < 2; ++n) {
        const TKeisanStreetData& l = *lines.GetItem(lines.GetItem(0)->Position > lines.GetItem(1)->Position ? n : 1 - n);
        EXPECT_NEAR(sums[static_cast<size_t>(n)], l.LineWeight, 1e-2) << n;
        EXPECT_DOUBLE_EQ(rows.GetItem(0)->Value(4), lines.GetItem(0)->Position > lines.GetItem(1)->Position
                                                       ? lines.GetItem(0)->LineWeight
                                                       : lines.GetItem(1)->LineWeight);
    }
}

}  // namespace

namespace {

std::unique_ptr<TColmJoint> ColumnJoint(int32_t Column, uint8_t Storey) {
    auto j = std::make_unique<TColmJoint>();
    j->SetOfsIndex(6000000 + Column);
    j->SetStorey(Storey);
    return j;
}

// Kind 112 of the beam over storey 1 along Y 0 (class 1, beams along X):
// its beam zones reach kind 113 of the same parameters, which lists only
// the columns of the zones; with other parameters, or before 112, 113 has
// no row.
TEST_F(HorizontalForceHouse, CounterWeightZonesReachTheColumnTable) {
    TKeisanMain& root = fHouse.Root;
    auto w = std::make_unique<TCounterWeight>();
    w->SetOfsIndex(2000001);  // (0, 0)-(7280, 0) at level 2
    for (const int32_t c : {4, 7}) {
        auto z = std::make_unique<TBeamZone>();
        z->SetColumnOfsIndex(6000000 + c);
        z->SetWeight(c * 100);
        w->BeamZones.Add(std::move(z));
    }
    w->LowerColumns.Add(6000001);
    w->SetCounterWeightW(1100);
    w->SetCounterWeightCentre(2.73);
    w->Plus->SetAlpha(0.5), w->Plus->SetBeta(0.25), w->Plus->SetGamma(0.125), w->Plus->SetSumQa(3000);
    w->Plus->SetLwL(1.82), w->Plus->SetLwR(3.64), w->Plus->AddLiL(0.91);
    w->Plus->SetStreetIndex(-1);
    root.CounterWeights.Add(std::move(w));
    for (const int32_t c : {1, 4, 7}) root.ColmJoints.Add(ColumnJoint(c, 1));
    root.ColmJoints.GetItem(1)->DataY->Plus->SetLoadSideWallQa(0);
    root.ColmJoints.GetItem(1)->DataY->Plus->LoadSideWallQa = 1234;
    root.ColmJoints.GetItem(1)->DataY->WallsMinus.Add(std::make_unique<TColmJointWall>());

    EXPECT_EQ(Fill(113, 1, 1, 0).Count(), 0);
    const auto& rows = Fill(112, 1, 1, 0);
    ASSERT_EQ(rows.Count(), 4);
    const TStatement_Work_Suihei82& first = *rows.GetItem(0);
    EXPECT_EQ(first.Text(1), "1");
    EXPECT_EQ(first.Int(2), 4);
    EXPECT_DOUBLE_EQ(first.Value(1), 400);
    EXPECT_DOUBLE_EQ(first.Value(2), 0.91);
    EXPECT_DOUBLE_EQ(first.Value(4), 1100);
    EXPECT_DOUBLE_EQ(first.Value(8), 0.5);
    EXPECT_DOUBLE_EQ(first.Value(11), 3000);
    EXPECT_EQ(first.Flag(8), 1);
    EXPECT_EQ(first.Flag(10), 1);
    EXPECT_DOUBLE_EQ(rows.GetItem(1)->Value(5), 2.73);
    EXPECT_DOUBLE_EQ(rows.GetItem(1)->Value(9), 0.25);
    EXPECT_DOUBLE_EQ(rows.GetItem(1)->Value(12), 0);  // no wall line index
    EXPECT_EQ(rows.GetItem(1)->Flag(8), 0);
    EXPECT_EQ(rows.GetItem(1)->Flag(9), 1);
    EXPECT_DOUBLE_EQ(rows.GetItem(2)->Value(6), 1.82);
    EXPECT_DOUBLE_EQ(rows.GetItem(2)->Value(10), 0.125);
    EXPECT_EQ(rows.GetItem(2)->Flag(9), 0);
    EXPECT_DOUBLE_EQ(rows.GetItem(3)->Value(7), 3.64);
    EXPECT_EQ(first.PosText1, "Y1");

    EXPECT_EQ(Fill(113, 1, 1, 1).Count(), 0);
    const auto& columns = Fill(113, 1, 1, 0);
    ASSERT_EQ(columns.Count(), 2);
    EXPECT_EQ(columns.GetItem(0)->Text(1), "1");
    EXPECT_EQ(columns.GetItem(0)->PosText1, "X2/Y1");
    EXPECT_EQ(columns.GetItem(0)->Flag(7), 1);
    EXPECT_DOUBLE_EQ(columns.GetItem(0)->Value(1), 1234);
    EXPECT_EQ(columns.GetItem(1)->PosText1, "X3/Y1");
    EXPECT_EQ(columns.GetItem(1)->Flag(7), 0);
}

// Kind 120 and 121 of three columns: a through column ("通し" at both
// ends, no combined check), hardware at both ends with two auxiliary names
// and a head in compression, and hardware at the foot only.
TEST_F(HorizontalForceHouse, ColumnJointChecksByEnd) {
    TKeisanMain& root = fHouse.Root;
    for (const int32_t c : {1, 2, 3}) root.ColmJoints.Add(ColumnJoint(c, 1));
    TColmJoint& through = *root.ColmJoints.GetItem(0);
    through.Top->SetJointKind(-1), through.Bottom->SetJointKind(-1);
    TColmJoint& both = *root.ColmJoints.GetItem(1);
    both.Top->SetJointKind(1), both.Top->SetMetalSymbol("S");
    both.Top->HoldDownNames.Add("A"), both.Top->HoldDownNames.Add(""), both.Top->HoldDownNames.Add("B");
    both.Bottom->SetJointKind(1), both.Bottom->SetMetalSymbol("T");
    TColmJointDataPM& pm = *both.DataX->Plus;
    pm.SetTa(1, 5000);
    pm.SetRequiredT(1, -200);
    pm.SetTensionValue(1, 0.3);
    pm.SetTensionOk(1, 255);
    pm.SetRequiredT(0, 4000);
    pm.SetTensionValue(0, 0.8);
    pm.SetTensionOk(0, 0);
    TColmJoint& foot = *root.ColmJoints.GetItem(2);
    foot.Bottom->SetJointKind(1), foot.Bottom->SetQa(900), foot.Bottom->SetExponentN(2);
    foot.Top->HoldDownNames.Add("C");
    foot.DataX->Plus->SetTensionShearOk(0, 255);

    // Point order: the column at Y 3640 first.
    const auto& rows = Fill(120, 1, 0, 0);
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.GetItem(2)->Text(1), "通し");
    EXPECT_EQ(rows.GetItem(2)->Text(2), "通し");
    const TStatement_Work_Suihei82& b = *rows.GetItem(1);
    EXPECT_EQ(b.Text(1), "S　A　B");
    EXPECT_EQ(b.Text(2), "T");
    EXPECT_DOUBLE_EQ(b.Value(1), 5000);
    EXPECT_DOUBLE_EQ(b.Value(3), -200);
    EXPECT_DOUBLE_EQ(b.Value(5), 0);
    EXPECT_EQ(b.Flag(3), 0);
    EXPECT_EQ(b.Flag(1), 1);
    EXPECT_DOUBLE_EQ(b.Value(6), 0.8);
    EXPECT_EQ(b.Flag(4), 1);
    EXPECT_EQ(b.Flag(2), 2);
    EXPECT_EQ(rows.GetItem(0)->Text(1), "C");

    const auto& combined = Fill(121, 1, 0, 0);
    ASSERT_EQ(combined.Count(), 2);
    const TStatement_Work_Suihei82& f = *combined.GetItem(0);
    EXPECT_EQ(f.Flag(1), 3);
    EXPECT_EQ(f.Flag(2), 1);
    EXPECT_EQ(f.Flag(8), 0);
    EXPECT_EQ(f.Flag(9), 1);
    EXPECT_DOUBLE_EQ(f.Value(6), 0);
    EXPECT_DOUBLE_EQ(f.Value(7), 900);
    EXPECT_DOUBLE_EQ(f.Value(9), 2);
    EXPECT_EQ(f.Int(2), 1);
}

// Kind 117 on one X axis of the two-storey box: storey 2 has nothing above
// and one wall below; storey 1 sees that wall above and none below; each
// storey takes two rows.
TEST_F(HorizontalForceHouse, BorderBeamShearPerStorey) {
    TKeisanMain& root = fHouse.Root;
    root.BorderBeamQ.Clear();
    auto axis = std::make_unique<TBorderBeamQJiku>();
    axis->SetPosition(1.82);
    auto wall = std::make_unique<TBorderBeamQJikuWall>();
    wall->SetWallLength(0.91);
    wall->SetHeightH(0, 2.9);
    wall->Plus->SetAllowableShearDQa(0, 700);
    TBorderBeamQJikuData& lo = *axis->GetStoreyData(2);
    lo.Walls.Add(std::move(wall));
    lo.SetSumL(0.91);
    lo.Plus->SetQG(55);
    lo.Plus->SetSumMG(0, 66);
    root.BorderBeamQ.DirX.Frames.Add(std::move(axis));
    const auto& rows = Fill(117, 1, 0, 0);
    ASSERT_EQ(rows.Count(), 4);
    EXPECT_EQ(rows.GetItem(0)->Text(1), "2");
    EXPECT_EQ(rows.GetItem(0)->Flag(7), 1);
    EXPECT_EQ(rows.GetItem(0)->Flag(1), 0);
    const TStatement_Work_Suihei82& l = *rows.GetItem(1);
    EXPECT_EQ(l.Flag(1), 1);
    EXPECT_EQ(l.Flag(8), 1);
    EXPECT_DOUBLE_EQ(l.Value(1), 700);
    EXPECT_DOUBLE_EQ(l.Value(3), 2.9);
    EXPECT_DOUBLE_EQ(l.Value(5), 66);
    EXPECT_DOUBLE_EQ(l.Value(6), 0.91);
    EXPECT_DOUBLE_EQ(l.Value(7), 55);
    EXPECT_EQ(l.PosText1, "Y2");
    for (int i = 2; i < 4; ++i) {
        EXPECT_EQ(rows.GetItem(i)->Text(1), "1");
        EXPECT_EQ(rows.GetItem(i)->Int(2), 2);
        EXPECT_EQ(rows.GetItem(i)->Int(6), i - 1);
        EXPECT_EQ(rows.GetItem(i)->Flag(7), 0);
    }
}

}  // namespace

namespace {

// The beam-end joints of the four level-2 beams of the box: every beam its
// own run; a beam along Y starts at its upper end with end 1 as end A.
TEST_F(HorizontalForceHouse, BeamEndJointRowsByEnd) {
    TKeisanMain& root = fHouse.Root;
    for (int32_t b = 1; b <= 4; ++b) {
        auto j = std::make_unique<TBeamJoint>();
        j->OfsIndex = 2000000 + b;
        j->EndPlus->SetEndConnect(1);
        j->EndPlus->SetPerimeterBeam(1);
        j->EndPlus->SetSectionIndex(0);
        j->EndPlus->SetSeismicMomentAtPos(0, -500);
        j->EndPlus->SetWindMomentAtPos(0, 300);
        j->EndPlus->SetRequiredTN(0, 4200);
        j->EndPlus->SetJointKind(1);
        j->EndPlus->SetMetalSymbol("H");
        j->EndPlus->StrapBolts.AddArray({1, 2});
        j->EndPlus->StrapBoltNames.Add("羽子板");
        j->EndPlus->SetAllowableShearQa(1, -10);
        j->EndPlus->SetAllowableReverseShearQa(1, 800);
        j->EndMinus->SetIndependentFlag(1);
        j->EndMinus->SetBraceWall(-1);
        root.BeamJoints.Add(std::move(j));
    }
    const auto& tn = Fill(124, 2, 0, 0);
    ASSERT_EQ(tn.Count(), 4);
    int alongY = 0;
    for (int i = 0; i < 4; ++i) {
        const TStatement_Work_Suihei82& r = *tn.GetItem(i);
        EXPECT_EQ(r.Int(2), 1);
        EXPECT_EQ(r.Int(6), 1);
        const bool y = r.PosText2.empty() ? false : r.PosText1.rfind("X", 0) == 0;
        // End 1 (EndPlus) is end A of a Y beam, end B of an X beam.
        const int a = y ? 1 : 2;
        EXPECT_EQ(r.Flag(6 + a), 1) << i;
        EXPECT_DOUBLE_EQ(r.Value(a), -500) << i;
        EXPECT_DOUBLE_EQ(r.Value(8 + a), 4200) << i;
        EXPECT_EQ(r.Flag(6 + 3 - a), 0) << i;
        if (y) {
            ++alongY;
            EXPECT_GT(r.Value(2 + a), 0) << i;  // the depth of the storey-1 X span
        }
    }
    EXPECT_EQ(alongY, 2);
    const auto& ta = Fill(125, 2, 0, 0);
    ASSERT_EQ(ta.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const TStatement_Work_Suihei82& r = *ta.GetItem(i);
        const int connected = r.Text(1) == "H" ? 1 : 2;
        EXPECT_EQ(r.Text(connected), "H");
        EXPECT_EQ(r.Text(2 + connected), "羽子板×２");
        EXPECT_EQ(r.Flag(3 - connected), 3) << i;
    }
    const auto& ts = Fill(126, 2, 0, 0);
    ASSERT_EQ(ts.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const TStatement_Work_Suihei82& r = *ts.GetItem(i);
        const int connected = r.Text(1) == "H" ? 1 : 2;
        EXPECT_EQ(r.Flag(8 + connected), 1);
        EXPECT_DOUBLE_EQ(r.Value(4 + connected), 800) << i;
        EXPECT_EQ(r.Flag(8 + 3 - connected), 0) << i;
    }
}

}  // namespace

namespace {

// Kind 127 on a sill along Y carrying the columns at its two ends: the
// columns from the last in list order, the sides exchanged; kind 129 tallies
// the bolts of the sills of a wall line by name and wood species.
TEST_F(HorizontalForceHouse, SillBendingAndAnchorTally) {
    TSillRec s{};
    s.ID = fHouse.M->Sills.Count() + 1;
    s.Width = mm(105), s.Depth = mm(105);
    s.Line = {{0, 0}, {0, mm(3640)}};
    s.Line2 = s.Line;
    const int32_t sill = fHouse.M->Sills.Append(s);
    s.ID = fHouse.M->Sills.Count() + 1;
    s.Line = {{0, 0}, {mm(7280), 0}};
    s.Line2 = s.Line;
    const int32_t sill2 = fHouse.M->Sills.Append(s);
    TKeisanMain& root = fHouse.Root;
    auto base = std::make_unique<TBaseInfo>();
    base->SillIndex = OfsAddress(kBaseSill, sill);
    base->SectionModulus = 192937.5;
    base->AllowableBendFb = 19.8;
    base->Species = 7;
    for (const int32_t c : {1, 3}) {
        auto col = std::make_unique<TBaseColmInfo>();
        col->SetColumnIndex(OfsAddress(kBaseColumn, c));
        col->SetBendLossRatio(c == 1 ? 0.3 : 0.5);
        col->SetFixKind(0, c == 1 ? 1 : 0);
        col->SetDistance(0, 910);
        col->SetFixKind(1, 2);
        col->SetDistance(1, 455);
        col->Data->SetTension(0, c * 1000);
        base->Columns.Add(std::move(col));
    }
    for (int b = 0; b < 2; ++b) {
        auto bolt = std::make_unique<TAnkBoltInfo>();
        bolt->Name = "M12";
        base->AnchorBolts.Add(std::move(bolt));
    }
    root.BaseInfos.Add(std::move(base));
    auto other = std::make_unique<TBaseInfo>();
    other->SillIndex = OfsAddress(kBaseSill, sill2);
    other->Species = 8;
    auto bolt = std::make_unique<TAnkBoltInfo>();
    bolt->Name = "M12";
    other->AnchorBolts.Add(std::move(bolt));
    root.BaseInfos.Add(std::move(other));

    const auto& rows = Fill(127);
    ASSERT_EQ(rows.Count(), 2);
    const TStatement_Work_Suihei82& first = *rows.GetItem(0);
    EXPECT_DOUBLE_EQ(first.Value(1), 3000);  // column 3, the last in list order
    EXPECT_EQ(first.Text(2), "柱");
    EXPECT_DOUBLE_EQ(first.Value(2), 455);
    EXPECT_EQ(first.Text(3), "-");
    EXPECT_EQ(first.Flag(10), 0);
    EXPECT_DOUBLE_EQ(first.Value(4), 192937.5);
    EXPECT_DOUBLE_EQ(first.Value(5), 0.3);
    EXPECT_EQ(first.Int(2), 2);
    const TStatement_Work_Suihei82& second = *rows.GetItem(1);
    EXPECT_EQ(second.Text(3), "アンカーボルト");
    EXPECT_DOUBLE_EQ(second.Value(3), 910);
    EXPECT_DOUBLE_EQ(second.Value(4), 0);
    EXPECT_EQ(second.Int(6), 2);

    TKeisanStreetData& line = *root.StreetCalc.GetLinesY(1)->GetItem(0);
    line.SillInfos.AddArray({OfsAddress(kBaseSill, sill), OfsAddress(kBaseSill, sill2)});
    line.SetAnchorShearQa(4400);
    const auto& tally = Fill(129, 5, 1);
    ASSERT_EQ(tally.Count(), 2);
    EXPECT_EQ(tally.GetItem(0)->Text(1), "M12");
    EXPECT_EQ(tally.GetItem(0)->Text(3), "2");
    EXPECT_EQ(tally.GetItem(1)->Text(3), "1");
    EXPECT_NE(tally.GetItem(0)->Text(2), tally.GetItem(1)->Text(2));
    EXPECT_DOUBLE_EQ(tally.GetItem(0)->Value(3), 4400);
    EXPECT_DOUBLE_EQ(tally.GetItem(1)->Value(3), 0);
    EXPECT_EQ(tally.GetItem(0)->Int(2), 2);
}

}  // namespace

namespace {

// The required tension of the column at (1820, 0) on storey 1 with the
// column above it on storey 2: kind 114 reads the upper tension and the
// share the upper column hands down; kind 116 gives two blocks of rows
// (head, foot) as long as the longer wall list; kind 119 follows the shear
// QG up two storeys.
TEST_F(HorizontalForceHouse, ColumnTensionByWay) {
    TKeisanMain& root = fHouse.Root;
    root.ColmJoints.Add(ColumnJoint(4, 1));
    root.ColmJoints.Add(ColumnJoint(4, 2));
    TColmJoint& lower = *root.ColmJoints.GetItem(0);
    TColmJoint& upper = *root.ColmJoints.GetItem(1);
    lower.NeedTNomal->UpperColumns.AddArray({4, 9});  // 9 has no joint above
    upper.NeedTNomal->DirX->Plus->SetTensionT(2500);
    upper.NeedTNomal->AddShare(4, 0.75);
    lower.NeedTNomal->DirX->Plus->SetStoreyT(1800);
    const auto& rows = Fill(114, 1, 0, 0);
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.GetItem(0)->Int(2), 2);
    EXPECT_DOUBLE_EQ(rows.GetItem(0)->Value(8), 1800);
    EXPECT_DOUBLE_EQ(rows.GetItem(0)->Value(9), 2500);
    EXPECT_DOUBLE_EQ(rows.GetItem(0)->Value(10), 0.75);
    EXPECT_DOUBLE_EQ(rows.GetItem(1)->Value(8), 1800);
    EXPECT_DOUBLE_EQ(rows.GetItem(1)->Value(9), 0);
    EXPECT_EQ(rows.GetItem(1)->Flag(7), 0);

    TColmJointNeedTRMenWayPM& pm = *lower.NeedTRMen->DirX->Plus;
    for (int w = 0; w < 2; ++w) {
        auto wall = std::make_unique<TColmJointNeedTRMenWayWall>();
        wall->SetDQa(1, 100 + w), wall->SetDQa(0, 200 + w);
        pm.LoadSideWalls.Add(std::move(wall));
    }
    pm.SetNA(1, 11), pm.SetNA(0, 22);
    lower.NeedTRMen->SetVerticalLoadNw(3300);
    const auto& frame = Fill(116, 1, 0, 0);
    ASSERT_EQ(frame.Count(), 4);
    const double dqa[4] = {100, 101, 200, 201};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frame.GetItem(i)->Int(2), 4);
        EXPECT_EQ(frame.GetItem(i)->Int(6), i + 1);
        EXPECT_DOUBLE_EQ(frame.GetItem(i)->Value(1), dqa[i]) << i;
        EXPECT_EQ(frame.GetItem(i)->Flag(9), 1);
        EXPECT_EQ(frame.GetItem(i)->Flag(10), 0);
    }
    EXPECT_DOUBLE_EQ(frame.GetItem(0)->Value(7), 11);
    EXPECT_DOUBLE_EQ(frame.GetItem(0)->Value(8), 3300);
    EXPECT_DOUBLE_EQ(frame.GetItem(2)->Value(7), 22);
    EXPECT_DOUBLE_EQ(frame.GetItem(2)->Value(8), 0);
    EXPECT_EQ(frame.GetItem(2)->Flag(8), 1);

    lower.NeedTRMen->DirX->UpperColumns.Add(4);
    upper.NeedTRMen->DirX->Plus->SetStoreyQG(640);
    upper.NeedTRMen->DirX->AddShare(4, 0.5);
    pm.SetStoreyQG(900);
    const auto& qg = Fill(119, 1, 0, 0);
    ASSERT_EQ(qg.Count(), 1);
    EXPECT_DOUBLE_EQ(qg.GetItem(0)->Value(1), 900);
    EXPECT_DOUBLE_EQ(qg.GetItem(0)->Value(2), 640);
    EXPECT_DOUBLE_EQ(qg.GetItem(0)->Value(5), 0.5);
    EXPECT_EQ(qg.GetItem(0)->Flag(8), 1);
    EXPECT_EQ(qg.GetItem(0)->PosText2, "X2/Y1");
}

}  // namespace

namespace {

// Kind 94 on storey 1, X: the walls on Y 3640 then on Y 0, four each from
// the left, each group closing with its upper and lower load totals; the
// wall with two openings gives two rows, "-" for their loads while opening
// loads are not counted.
TEST_F(HorizontalForceHouse, WallLoadTableGroupsByGridLine) {
    for (const int k : {57, 58, 59, 61}) Fill(k);
    TKeisanMain& root = fHouse.Root;
    int32_t wallRecord = 0;
    for (int i = 0; i < root.Walls.Count(); ++i) {
        const TKeisanWall& w = *root.Walls.GetItem(i);
        if (w.StartY == 0 && w.EndY == 0 && std::min(w.StartX, w.EndX) == 0 &&
            fHouse.M->Walls[w.WallIndex].FloorLo == 1)
            wallRecord = w.WallIndex;
    }
    ASSERT_GT(wallRecord, 0);
    for (int o = 0; o < 2; ++o) {
        TOpeningRec rec{};
        rec.ID = fHouse.M->Openings.Count() + 1;
        rec.WallID = fHouse.M->Walls[wallRecord].ID;
        rec.LoadOn = 1;
        const int32_t r = fHouse.M->Openings.Append(rec);
        auto open = std::make_unique<TKeisanOpen>();
        open->SetOpeningIndex(r);
        open->SetUpperArea(0.5 + o);
        open->SetLoadName("サッシ");
        open->SetLoad(300);
        root.Openings.Add(std::move(open));
    }
    const auto& rows = Fill(94, 1, 0);
    ASSERT_EQ(rows.Count(), 9);
    double upper[2] = {0, 0};
    for (int i = 0; i < 9; ++i) {
        const TStatement_Work_Suihei82& r = *rows.GetItem(i);
        const int g = r.Int(5) - 1;
        EXPECT_EQ(r.Int(1), 2);
        EXPECT_EQ(r.Int(2), 4);
        EXPECT_EQ(r.PosText1, g == 0 ? "Y3通り" : "Y1通り") << i;
        EXPECT_FALSE(r.Text(1).empty()) << i;
        if (r.Flag(10) == 0 || r.Int(7) == 1) upper[g] += r.Value(7);
        const bool last = r.Flag(12) == 1;
        EXPECT_EQ(last, i == 3 || i == 8) << i;
    }
    // The first group's walls are plain rows; the second group starts with
    // the wall with its two openings.
    const TStatement_Work_Suihei82& o1 = *rows.GetItem(4);
    const TStatement_Work_Suihei82& o2 = *rows.GetItem(5);
    EXPECT_EQ(o1.PosText2, "X1");
    EXPECT_EQ(o1.Int(3), 2);
    EXPECT_EQ(o1.Int(7), 1);
    EXPECT_EQ(o2.Int(7), 2);
    EXPECT_EQ(o1.Flag(9), 1);
    EXPECT_EQ(o2.Flag(9), 0);
    EXPECT_EQ(o1.Text(2), "-");
    EXPECT_EQ(o1.Flag(11), 0);
    EXPECT_DOUBLE_EQ(o1.Value(5), 0.5);
    EXPECT_DOUBLE_EQ(o2.Value(5), 1.5);
    EXPECT_DOUBLE_EQ(o1.Value(7), o2.Value(7));
    EXPECT_DOUBLE_EQ(rows.GetItem(3)->Value(9), upper[0]);
    EXPECT_DOUBLE_EQ(rows.GetItem(8)->Value(9), upper[1]);
    EXPECT_DOUBLE_EQ(rows.GetItem(2)->Value(9), 0);
    EXPECT_GT(upper[0], 0);
}

}  // namespace

namespace {

// Storey 1 of the box in X: two lines with the one span between them.
// Kind 108: line, the span's (+) end, centre and (-) end, line; only the
// centre carries α, the span weight and W. Kind 122: the span and the
// total; in Y the (-) side stands first. Kind 131: four blocks of the two
// storeys with the storey shears Qi.
TEST_F(HorizontalForceHouse, SpanShearAndStiffnessRatioTables) {
    const TKeisanSectionData& span = *fHouse.Root.SectionCalc.GetSpansX(1)->GetItem(0);
    const auto& rows = Fill(108, 1, 0, 0);
    ASSERT_EQ(rows.Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows.GetItem(i)->Int(1), 5);
    EXPECT_EQ(rows.GetItem(0)->Flag(8), 1);
    const TStatement_Work_Suihei82& centre = *rows.GetItem(2);
    EXPECT_EQ(centre.Int(6), 2);
    EXPECT_EQ(centre.Flag(7), 1);
    EXPECT_DOUBLE_EQ(centre.Value(1), span.GetTorsionCorrAlpha(0));
    EXPECT_DOUBLE_EQ(centre.Value(2), span.Weight);
    EXPECT_DOUBLE_EQ(centre.Value(3), span.GetSpanForceW(0));
    EXPECT_DOUBLE_EQ(centre.Value(6), span.GetCentreShearQ(0));
    EXPECT_DOUBLE_EQ(centre.Value(7), span.CentreAllowPa);
    EXPECT_DOUBLE_EQ(rows.GetItem(1)->Value(1), 0);
    EXPECT_DOUBLE_EQ(rows.GetItem(1)->Value(7), span.PlusAllowPa);
    EXPECT_DOUBLE_EQ(rows.GetItem(3)->Value(7), span.MinusAllowPa);

    const auto& corrected = Fill(122, 1, 0, 0);
    ASSERT_EQ(corrected.Count(), 2);
    EXPECT_EQ(corrected.GetItem(0)->Int(1), 2);
    EXPECT_EQ(corrected.GetItem(1)->Int(5), 2);
    EXPECT_DOUBLE_EQ(corrected.GetItem(0)->Value(1), span.Span);
    EXPECT_EQ(corrected.GetItem(0)->PosText1, "Y3");
    EXPECT_EQ(corrected.GetItem(0)->PosText2, "Y1");
    const auto& inY = Fill(123, 1, 1, 0);
    ASSERT_EQ(inY.Count(), 2);
    EXPECT_EQ(inY.GetItem(0)->PosText1, "X1");
    EXPECT_EQ(inY.GetItem(0)->PosText2, "X5");

    const auto& stiff = Fill(131, 1, 0, 0);
    ASSERT_EQ(stiff.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        const TStatement_Work_Suihei82& r = *stiff.GetItem(i);
        const int storey = 2 - i % 2;
        EXPECT_EQ(r.Text(2), std::to_string(storey)) << i;
        EXPECT_EQ(r.Flag(7), storey == 2 ? 1 : 0) << i;
        EXPECT_EQ(r.Int(6), 3 - storey) << i;
        EXPECT_DOUBLE_EQ(r.Value(1), fHouse.Root.Ai.GetQi(storey)) << i;
    }
    EXPECT_EQ(stiff.GetItem(4)->Text(1), "Y(＋)");
    EXPECT_EQ(stiff.GetItem(5)->Text(1), "");
}

}  // namespace

namespace {

// Kind 96 after the assumed-load tables: the span of storey 1 in X lists
// the walls above and below it, and its rows add up to the span weight.
TEST_F(HorizontalForceHouse, SpanWeightBreakdownAddsUpToTheSpanWeight) {
    EXPECT_EQ(Fill(96, 1, 0).Count(), 0);
    for (const int k : {57, 58, 59, 61}) Fill(k);
    const TKeisanSectionData& span = *fHouse.Root.SectionCalc.GetSpansX(1)->GetItem(0);
    const auto& rows = Fill(96, 1, 0);
    ASSERT_GT(rows.Count(), 0);
    double sum = 0;
    for (int i = 0; i < rows.Count(); ++i) {
        const TStatement_Work_Suihei82& r = *rows.GetItem(i);
        EXPECT_EQ(r.Int(1), 1);
        EXPECT_EQ(r.Int(2), rows.Count());
        EXPECT_EQ(r.Int(6), i + 1);
        EXPECT_EQ(r.PosText1, "Y3");
        EXPECT_EQ(r.PosText2, "Y1");
        EXPECT_DOUBLE_EQ(r.Value(4), span.Weight);
        sum += r.Value(3);
    }
    EXPECT_GT(span.Weight, 0);
    EXPECT_NEAR(sum, span.Weight, 1e-2);
}

}  // namespace

namespace {

// Kinds 102 and 103 in Y for the (-) sense (any sense parameter but 0):
// the Y lines from the left, each with its distance from the centre
// of rigidity and the seismic or wind torsion correction.
TEST_F(HorizontalForceHouse, TorsionCorrectionPerLine) {
    const TList_KeisanStreetData& lines = *fHouse.Root.StreetCalc.GetLinesY(1);
    ASSERT_GT(lines.Count(), 0);
    for (const int kind : {102, 103}) {
        const auto& rows = Fill(kind, 1, 1, -1);
        ASSERT_EQ(rows.Count(), lines.Count());
        double last = -1;
        for (int i = 0; i < rows.Count(); ++i) {
            const TStatement_Work_Suihei82& r = *rows.GetItem(i);
            EXPECT_EQ(r.Text(1), "X");
            EXPECT_GT(r.Value(1), last);
            last = r.Value(1);
            const TKeisanStreetData* l = nullptr;
            for (int k = 0; k < lines.Count(); ++k)
                if (lines.GetItem(k)->Position == r.Value(1)) l = lines.GetItem(k);
            ASSERT_NE(l, nullptr);
            EXPECT_DOUBLE_EQ(r.Value(2), l->GetStiffCentreDist(1));
            EXPECT_DOUBLE_EQ(r.Value(3), kind == 102 ? l->GetTorsionCorrAlpha(1) : l->GetWindTorsionCorrAlpha(1));
        }
    }
}

}  // namespace
