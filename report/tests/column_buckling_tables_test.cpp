#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_walls.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tests/chapter_quantities_fixture.h"
#include "report/tests/shipped_table_layout.h"
#include "report/tables/report_work.h"
#include "report/tests/report_axes_fixture.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"

namespace {

// Columns of both storeys at X1/Y1 and one of storey 1 at X0/Y0, each with
// one buckling entry; only the X0/Y0 column has wind pressure in X.
class ColumnBucklingTables : public ::testing::Test {
protected:
    void SetUp() override {
        OpenBuildInfo().FloorCount = 2;
        OpenBuildInfo().FL[2] = 290000;
        AddColumn({136500, 91000}, 1, false);
        AddColumn({136500, 91000}, 2, false);
        AddColumn({0, 0}, 1, true);
        auto wall = std::make_unique<TKeisanWall>();
        wall->WallIndex = 7;
        wall->Length = 910;
        fMain.Walls.Add(std::move(wall));
    }

    void AddColumn(TPoint2D At, uint8_t Storey, bool Wind) {
        TColmRec col{};
        col.FloorLo = col.FloorHi = Storey;
        col.Pos = col.RefPoint = At;
        auto d = std::make_unique<TDSantei>();
        d->OfsIndex = OfsAddress(kBaseColumn, fAxes.Model->Columns.Append(col));
        d->RadiusIx = 34.6, d->RadiusIy = 30.3, d->BaseFbx = 28.2, d->BaseFby = 26.4;
        auto s = std::make_unique<TDSanteiSection>();
        auto z = std::make_unique<TDSanteiZakutu>();
        z->BucklingLength = 2640, z->LambdaX = 76.3, z->LambdaY = 87.1, z->BaseFkx = 9.1, z->BaseFky = 8.2;
        z->DeadLoadG = 8000.0 * Storey, z->BeamLiveLoadP = 3000, z->SnowLoadS = 1200;
        for (TDSanteiZakutuData* data : {z->DataX.get(), z->DataY.get()}) {
            data->WallMinus = 7, data->WallPlus = 8;  // only the − side wall exists
            data->WallMinusQaPlus = 5100, data->WallMinusQaMinus = 5200;
            data->WallPlusQaPlus = 6100, data->WallPlusQaMinus = 6200;
            for (int c = 0; c <= 6; ++c) data->SetAxialForce(c, 1000 + c), data->SetBucklingStress(c, 0.1 * c);
            data->SetStoreyN6(0, 3.5), data->SetStoreyN6(1, 3.6);
            for (TDSanteiZakutuWindData* w : {data->WindX.get(), data->WindY.get()})
                for (int c = 0; c <= 6; ++c) w->SetJudgeOk(c, 255), w->SetJudgeValue(c, 0.01 * c);
            data->WindX->SetBendStress(1.9), data->WindX->SetBendingStressRatio(5, 0.22);
        }
        z->DataX->HasWindPressure = Wind ? 1 : 0;
        z->DataX->HeightZ = 3.2, z->DataX->WindMomentWindward = 420000;
        s->Bucklings.Add(std::move(z));
        d->Sections.Add(std::move(s));
        fMain.SectionChecks.Add(std::move(d));
    }

    const TList_Statement_Work_Kajyuu& Fill(int32_t Kind, int32_t Direction) {
        TReportFillContext c;
        c.Building = &Model();
        c.KeisanMain = &fMain;
        c.Env = &fEnv;
        c.DataWork = &fProject;
        c.ReportMode = 2;
        c.TableKind = Kind;
        c.TableParam2 = Direction;
        FillReportTable(fWork, c);
        return fWork.Kajyuu;
    }

    TScopedGlobal<TBuildInfoRec> fInfo{OpenBuildInfo()};
    TReportAxes fAxes;
    TKeisanMain fMain;
    TKeisanEnv fEnv;
    TDataWorkFile fProject;
    TStatement_Work fWork;
};

TEST_F(ColumnBucklingTables, PlanPositionsGroupTheStoreys) {
    const auto& rows = Fill(141, 0);
    ASSERT_EQ(rows.Count(), 3);
    // X0/Y0 first in point order; at X1/Y1 the upper storey first.
    EXPECT_EQ(rows.GetItem(0)->Text(1), "1");
    EXPECT_EQ(rows.GetItem(0)->Flag(11), 1);
    EXPECT_EQ(rows.GetItem(1)->Text(1), "2");
    EXPECT_EQ(rows.GetItem(1)->Flag(11), 1);
    EXPECT_DOUBLE_EQ(rows.GetItem(1)->Value(1), 16000);
    EXPECT_EQ(rows.GetItem(2)->Flag(11), 0);
    EXPECT_DOUBLE_EQ(rows.GetItem(2)->Value(2), 3000);
}

TEST_F(ColumnBucklingTables, WallsBesideTheColumnByDirection) {
    const TStatement_Work_Kajyuu& x = *Fill(142, 0).GetItem(0);
    EXPECT_DOUBLE_EQ(x.Value(1), 2900);  // storey height of the 1st storey column
    EXPECT_EQ(x.Flag(12), 1);
    EXPECT_EQ(x.Flag(13), 0);
    EXPECT_DOUBLE_EQ(x.Value(2), 910);
    EXPECT_DOUBLE_EQ(x.Value(4), 5100);
    EXPECT_EQ(x.Value(6), 0);
    EXPECT_DOUBLE_EQ(x.Value(8), 3.5);
    EXPECT_DOUBLE_EQ(x.Value(9), 3.6);
    const TStatement_Work_Kajyuu& y = *Fill(142, 1).GetItem(0);
    EXPECT_EQ(y.Flag(13), 1);
    EXPECT_DOUBLE_EQ(y.Value(6), 6100);  // the Y record keeps its capacities
    EXPECT_EQ(y.Value(3), 0);
}

TEST_F(ColumnBucklingTables, WindRowsOnlyWhereTheDirectionHasWindPressure) {
    const auto& x = Fill(143, 0);
    ASSERT_EQ(x.Count(), 1);
    EXPECT_DOUBLE_EQ(x.GetItem(0)->Value(1), 3.2);
    EXPECT_DOUBLE_EQ(x.GetItem(0)->Value(6), 420);  // N･m
    EXPECT_EQ(Fill(143, 1).Count(), 0);
}

TEST_F(ColumnBucklingTables, BucklingCheckCasesFollowTheirSwitches) {
    const TStatement_Work_Kajyuu& r = *Fill(144, 1).GetItem(1);  // storey 2, no wind in Y
    EXPECT_DOUBLE_EQ(r.Value(1), 2640);
    EXPECT_DOUBLE_EQ(r.Value(2), 34.6);
    EXPECT_DOUBLE_EQ(r.Value(3), 76.3);
    EXPECT_DOUBLE_EQ(r.Value(5), 28.2);
    EXPECT_DOUBLE_EQ(r.Value(6), 1000);
    EXPECT_DOUBLE_EQ(r.Value(7), 1003);
    for (int k : {8, 9, 10, 13, 14, 15, 25, 30, 33, 34, 35}) EXPECT_EQ(r.Value(k), 0) << k;
    for (int k : {3, 4, 5, 12, 13, 14}) EXPECT_EQ(r.Flag(k), 0) << k;
    EXPECT_EQ(r.Flag(1), 1);

    fProject.Kouzou.HeavySnow = true;
    fEnv.ForceKyoZakutu = true;
    const TStatement_Work_Kajyuu& s = *Fill(144, 0).GetItem(0);  // X0/Y0 with wind in X
    EXPECT_DOUBLE_EQ(s.Value(2), 30.3);
    EXPECT_DOUBLE_EQ(s.Value(8), 1002);
    EXPECT_DOUBLE_EQ(s.Value(9), 1004);
    EXPECT_DOUBLE_EQ(s.Value(10), 1005);
    EXPECT_DOUBLE_EQ(s.Value(25), 1.9);
    EXPECT_DOUBLE_EQ(s.Value(30), 0.22);
    EXPECT_DOUBLE_EQ(s.Value(35), 0.05);
    EXPECT_EQ(s.Flag(12), 1);
    EXPECT_EQ(s.Flag(13), 1);
    EXPECT_EQ(s.Flag(14), 1);
    EXPECT_EQ(s.Flag(5), 1);
}

TEST_F(ColumnBucklingTables, ColumnLoadsBesideTheReactionsAtTheFoot) {
    TDSantei& upper = *fMain.SectionChecks.GetItem(1);
    const int32_t below = fMain.SectionChecks.GetItem(0)->OfsIndex;
    TDSanteiSection& s = *upper.Sections.GetItem(0);
    for (const double g : {500.0, 250.0}) {
        auto e = std::make_unique<TDSanteiLoadInfo>();
        e->SourceId = below, e->Number = 3, e->DeadLoadG = g, e->SnowLoadS = 40;
        s.Loads.Add(std::move(e));
    }
    auto connect = std::make_unique<TDSanteiConnect>();
    connect->TargetOfsIndex = below;
    auto support = std::make_unique<TDSanteiSPos>();
    support->ConnectIndexes.Add(upper.Connects.Add(std::move(connect)));
    upper.Supports.Add(std::move(support));
    s.SupportMinus = 0, s.SupportPlus = -1;
    s.SetDeadLoadAtSupport(0, 800), s.SetSnowLoadAtSupport(0, 90);
    const auto& rows = Fill(132, 0);
    ASSERT_EQ(rows.Count(), 1);  // the columns without loads add none
    const TStatement_Work_Kajyuu& r = *rows.GetItem(0);
    EXPECT_EQ(r.Text(1), "2");
    EXPECT_FALSE(r.Text(2).empty());
    EXPECT_FALSE(r.Text(3).empty());
    EXPECT_EQ(r.Text(3), r.Text(4));  // both name the column below
    EXPECT_DOUBLE_EQ(r.Value(1), 750);  // one link: summed
    EXPECT_DOUBLE_EQ(r.Value(3), 80);
    EXPECT_DOUBLE_EQ(r.Value(4), 800);
    EXPECT_DOUBLE_EQ(r.Value(6), 90);
    EXPECT_EQ(r.Int(1), 3);
    EXPECT_EQ(r.Int(2), 2);
    EXPECT_EQ(r.Int(4), 2);
    EXPECT_EQ(r.Flag(11), 1);
    EXPECT_EQ(r.PosText1, "X1");
    EXPECT_EQ(r.PosText2, "Y1");
}

// A rafter check on a roof face of level 2 and the roofing of two faces.
TEST(RafterTables, RafterCheckUpliftAndRoofing) {
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    OpenBuildInfo().FloorCount = 2;
    TReportAxes axes;
    TKeisanMain main;
    for (const uint8_t level : {2, 3}) {
        TRoofFaceRec r{};
        r.Floor = level;
        r.RafterWidth = 4500, r.RafterDepth = 6000, r.PurlinPitch = 91000;
        auto f = std::make_unique<TKeisanRosu>();
        f->FaceIndex = axes.Model->RoofFaces.Append(r);
        f->RafterCheck = 1;
        f->DiaphragmSymbol = "R" + std::to_string(level);
        f->EaveJointSymbol = "SF";
        f->RafterPitch = 455, f->SystemFactor = 1.25;
        f->Rafter.Fb = 28.2, f->Rafter.E = 9000, f->Rafter.Span = 910;
        f->Rafter.Moment[0] = 96000, f->Rafter.BendStress[0] = -3.55, f->Rafter.BendVerdict[0] = 255;
        f->Rafter.DeflVerdict[3] = 0, f->Rafter.AllowBendStress[1] = 18.8;
        f->EaveOverhang = 600, f->UpperEndOverhang = 0;
        f->OmegaD = 0.12, f->Omega[TKeisanRosu::wpEaves] = -0.85;
        f->EaveJointPullOut = 410, f->RidgeJointPullOut = 460, f->EaveJointTa = 1100;
        f->RoofingSymbol = "瓦" + std::to_string(level), f->RoofingUpliftAllow = 1500;
        f->RoofingRatio = 0.64, f->RoofingVerdict = 255;
        main.RoofFaces.Add(std::move(f));
    }
    main.Wind.SetPeakCpe(-2.5), main.Wind.SetPeakCf(-3.0);
    TKeisanEnv env;
    TDataWorkFile project;
    TStatement_Work work;
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &main;
    c.Env = &env;
    c.DataWork = &project;
    c.ReportMode = 1;
    c.TableKind = 135;
    c.TableParam1 = 2;
    c.TableParam4 = 13;
    FillReportTable(work, c);
    EXPECT_EQ(work.Kajyuu.Count(), 0);  // 垂木 off in the report
    env.HekSta_Ouryoku[8] = true;
    FillReportTable(work, c);
    ASSERT_EQ(work.Kajyuu.Count(), 1);
    const TStatement_Work_Kajyuu& r = *work.Kajyuu.GetItem(0);
    EXPECT_EQ(r.Text(2), "R2");
    EXPECT_DOUBLE_EQ(r.Value(1), 45);
    EXPECT_DOUBLE_EQ(r.Value(2), 60);
    EXPECT_DOUBLE_EQ(r.Value(10), 96);     // N･m
    EXPECT_DOUBLE_EQ(r.Value(11), 3.55);
    EXPECT_EQ(r.Flag(1), 1);
    EXPECT_EQ(r.Flag(4), 2);
    EXPECT_EQ(r.Int(1), 2);
    c.TableParam4 = 12;
    FillReportTable(work, c);
    EXPECT_EQ(work.Kajyuu.Count(), 0);

    c.TableKind = 145;
    FillReportTable(work, c);
    ASSERT_EQ(work.Kajyuu.Count(), 1);
    const TStatement_Work_Kajyuu& u = *work.Kajyuu.GetItem(0);
    EXPECT_EQ(u.Text(4), "");  // no assumed-load composition saved
    EXPECT_EQ(u.Flag(12), 0);  // no mono-pitch top
    EXPECT_DOUBLE_EQ(u.Value(4), 0.455);
    EXPECT_DOUBLE_EQ(u.Value(8), 0.6);
    EXPECT_DOUBLE_EQ(u.Value(9), 910);
    EXPECT_DOUBLE_EQ(u.Value(14), 120);
    EXPECT_DOUBLE_EQ(u.Value(18), -850);
    EXPECT_DOUBLE_EQ(u.Value(25), 18.8);
    EXPECT_EQ(u.Value(26), 0);
    EXPECT_DOUBLE_EQ(u.Value(27), 460);  // the larger pull-out
    EXPECT_DOUBLE_EQ(u.Value(29), 1100);

    c.ReportMode = 2;
    c.TableKind = 171;
    FillReportTable(work, c);
    ASSERT_EQ(work.Fuki.Count(), 2);
    EXPECT_EQ(work.Fuki.GetItem(0)->Text1, "瓦3");  // the roof over the 2nd storey first
    EXPECT_EQ(work.Fuki.GetItem(0)->Floor, 3);
    EXPECT_DOUBLE_EQ(work.Fuki.GetItem(1)->Value(1), -2.5);
    EXPECT_DOUBLE_EQ(work.Fuki.GetItem(1)->Value(3), -3.0);
    EXPECT_DOUBLE_EQ(work.Fuki.GetItem(1)->Value(6), 0.64);
    EXPECT_EQ(work.Fuki.GetItem(1)->Flag1, 1);
}

}  // namespace

namespace {

// The checked face of the roof over the 2nd storey: rafters 45 × 60 at a
// purlin pitch of 910, joints SF at the eave beam and PK at the purlin.
std::unique_ptr<TKeisanRosu> CheckedRoofFace(TReportAxes& Axes) {
    TRoofFaceRec rec{};
    rec.Floor = 3;
    rec.RafterWidth = 4500, rec.RafterDepth = 6000, rec.PurlinPitch = 91000;
    auto f = std::make_unique<TKeisanRosu>();
    f->FaceIndex = Axes.Model->RoofFaces.Append(rec);
    f->RafterCheck = 1;
    f->DiaphragmSymbol = "R3", f->EaveJointSymbol = "SF", f->PurlinJointSymbol = "PK";
    return f;
}

// A page of the shipped allowable-stress set over a two-storey house.
class RafterPage : public ::testing::Test {
protected:
    void SetUp() override {
        OpenBuildInfo().FloorCount = 2;
        InstallAllChapterQuantities();
        TestResults().Clear();
    }
    void TearDown() override {
        TestResults().Clear();
        RemoveAllChapterQuantities();
    }
    TScopedGlobal<TBuildInfoRec> fInfo{OpenBuildInfo()};
    TReportAxes fAxes;
};

}  // namespace

// The shipped allowable-stress set lays out a roof face's rafter check
// (values entered on the face) and its local-wind uplift check; the page
// holds the values worked by hand from the face's results.
TEST_F(RafterPage, ShippedSetLaysOutTheRafterChecksOfARoofFace) {
    TKeisanMain& main = TestResults();
    auto f = CheckedRoofFace(fAxes);
    f->RafterPitch = 455, f->SystemFactor = 1.25, f->FinishLoad = 900, f->SlopeRise = 4, f->SlopeRun = 10;
    TKeisanBendCheck& b = f->Rafter;
    b.Fb = 28.2, b.E = 9000, b.Span = 910, b.AllowBendStress[1] = 18.8;
    // Long term: passes; short term with snow: the deflection fails.
    b.BendLoadW[0] = 420, b.DeflLoadW[0] = 300, b.Moment[0] = 96000, b.BendStress[0] = -3.55;
    b.Deflection[0] = 1.23, b.DeflLimit[0] = 4.55, b.BendVerdict[0] = 255, b.DeflVerdict[0] = 255;
    b.BendLoadW[3] = 650, b.DeflLoadW[3] = 500, b.Moment[3] = 150000, b.BendStress[3] = 5.5;
    b.Deflection[3] = 2.5, b.DeflLimit[3] = 2.0, b.BendVerdict[3] = 255, b.DeflVerdict[3] = 0;
    f->ForceCoefficient[TKeisanRosu::wpEaves] = -2.2, f->ForceCoefficient[TKeisanRosu::wpRoof] = -1.1;
    f->EaveOverhang = 600, f->OmegaD = 0.12, f->Omega[TKeisanRosu::wpEaves] = -0.85;
    f->EaveMoment = 51000, f->EaveBendStress = 2.27;
    f->EaveJointPullOut = 410, f->RidgeJointPullOut = 460, f->EaveJointTa = 1100;
    f->PurlinJointPullOut = 300, f->PurlinJointTa = 800;
    main.RoofFaces.Add(std::move(f));

    TShippedTableLayout layout;
    layout.Window.Settings->KyoSta_Ouryoku[8] = true;  // 垂木
    const std::vector<std::string> texts = layout.Texts(
        {"D,垂木根太_曲げたわみ.ini,0,0,-1,-1,13", "D,垂木_局部荷重部材.ini,0,0", "D,垂木_局部荷重.ini,0,0"});
    const auto has = [&](const std::string& T) { return std::find(texts.begin(), texts.end(), T) != texts.end(); };
    // The rafter: its section, strength, span, pitch and Fsys; per case the
    // loads, M (96000 N･㎜ = 96 N･m) with δ, σb with the limit, and the
    // deflection verdict.
    for (const char* t : {"R階垂木", "R3", "45.0×60.0", "28.200", "9000.000", "910.0", "455.0", "1.25", "420.00",
                          "300.00", "96", "1.23", "3.550", "4.55", "OK", "650.00", "500.00", "150", "2.50", "5.500",
                          "2.00", "NG"})
        EXPECT_TRUE(has(t)) << t;
    // The uplift: Cf at the eaves and over the roof, nothing at a top the
    // face does not have; ωD 0.12 N/㎜ = 120 N/m, ω -850 N/m; M 51 N･m; σb
    // against fb; the pull-out R (the larger of 410 and 460 N) against Ta at
    // the eave beam, 300 N against 800 N at the purlin.
    for (const char* t : {"-2.20000", "-1.10000", "(900N/m$^2$)", "(45×60㎜)", "0.455", "4.0／10.0", "0.600",
                          "0.910", "120.00", "-850.00", "51.00", "2.270／18.800", "-／-", "SF", "PK", "1100.00",
                          "460.00", "800.00", "300.00"})
        EXPECT_TRUE(has(t)) << t << "\n" << TShippedTableLayout::Joined(texts);
    for (const std::string& t : texts) EXPECT_EQ(t.find('%'), std::string::npos) << t;
}

// Each verdict the rafter and uplift checks keep prints in its own 判定
// cell: the bending and the deflection of every case, the two joints and
// the bending at the eaves; a passing deflection of the snow case hides
// none of them.
TEST_F(RafterPage, ShippedSetPrintsEveryVerdictOfTheRafterChecks) {
    TKeisanMain& main = TestResults();
    auto f = CheckedRoofFace(fAxes);
    TKeisanBendCheck& b = f->Rafter;
    b.BendVerdict[0] = 0, b.DeflVerdict[0] = 255;  // long term: bending fails
    b.BendVerdict[3] = 255, b.DeflVerdict[3] = 255;
    f->EaveBendVerdict = 255, f->EaveJointVerdict = 0, f->PurlinJointVerdict = 255;
    f->EaveJointTa = 1100, f->EaveJointPullOut = 1300, f->PurlinJointTa = 800, f->PurlinJointPullOut = 300;
    main.RoofFaces.Add(std::move(f));

    TShippedTableLayout layout;
    layout.Window.Settings->KyoSta_Ouryoku[8] = true;  // 垂木
    std::vector<std::string> texts = layout.Texts(
        {"D,垂木根太_曲げたわみ.ini,0,0,-1,-1,13", "D,垂木_局部荷重部材.ini,0,0", "D,垂木_局部荷重.ini,0,0"});
    std::erase(texts, std::string());
    // The Count texts after the last After.
    const auto after = [&](const std::string& After, size_t Count) {
        const auto last = std::find(texts.rbegin(), texts.rend(), After);
        if (last == texts.rend()) return std::vector<std::string>{};
        const auto at = last.base();  // just past it
        if (texts.end() - at < static_cast<std::ptrdiff_t>(Count)) return std::vector<std::string>{};
        return std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(Count));
    };
    const std::string all = TShippedTableLayout::Joined(texts);
    EXPECT_EQ(after("長期", 2), (std::vector<std::string>{"NG", "OK"})) << all;
    EXPECT_EQ(after("積雪時短期", 2), (std::vector<std::string>{"OK", "OK"})) << all;
    // The eave beam's joint: Ta 1100 N against R 1300 N fails; the purlin's holds.
    EXPECT_EQ(after("SF", 3), (std::vector<std::string>{"1100.00", "1300.00", "NG"})) << all;
    EXPECT_EQ(after("PK", 3), (std::vector<std::string>{"800.00", "300.00", "OK"})) << all;
    EXPECT_EQ(after("判定", 1), (std::vector<std::string>{"OK"})) << all;
}
