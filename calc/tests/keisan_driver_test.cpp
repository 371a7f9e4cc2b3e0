#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "calc/common/keisan_calc_regions.h"
#include "calc/driver/calc_phases_testing.h"
#include "calc/driver/keisan_driver.h"
#include "calc/common/keisan_quadrature.h"
#include "calc/wall_quantity/keisan_quarter_balance.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/entries/keisan_services.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/wall_quantity/keisan_wall_quantity.h"
#include "calc/extraction/keisan_wind_pressure.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/calc_page_codes.h"
#include "tests/support/houses/extract_house.h"
#include "tests/support/houses/one_storey_house.h"
#include "core/settings/environment_globals.h"
#include "core/keisan/keisan_env_globals.h"
#include "core/keisan/keisan_labels.h"
#include "core/paths/program_paths.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/projected_faces.h"
#include "calc/results/records/keisan_member_joints.h"
#include "calc/common/search_wall_lines.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/joint_records.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/string_list.h"
#include "project/building_info_file.h"
#include "project/project_load_save.h"
#include "tests/support/recording_canvas.h"
#include "platform/busy_cursor.h"
#include "platform/progress.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/test_results.h"

namespace keisan_driver_test {

namespace {

// Hands the run a window that reports into one the test keeps.
class TForwardingWindow : public TProgressWindow {
public:
    explicit TForwardingWindow(TRecordingProgressWindow& Target) : fTarget(Target) {}
    void BeginPhase(std::string_view Caption, int Max) override { fTarget.BeginPhase(Caption, Max); }
    void SetPosition(int Position) override { fTarget.SetPosition(Position); }
    void SetCaption(std::string_view Caption) override { fTarget.SetCaption(Caption); }
    bool CancelRequested() override { return fTarget.CancelRequested(); }
    void Finish() override { fTarget.Finish(); }

private:
    TRecordingProgressWindow& fTarget;
};

class CalcDriver : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TExtractHouse::LoadShippedMasters(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override {
        ClearCalcPhases();
        // Later phases of the performance route and the member checks,
        // faked: they have nothing to add to this house.
        SetCalcPhase(TCalcPhaseId::SectionMembers, [](TCalcPhaseContext&) { return true; });
        SetCalcPhase(TCalcPhaseId::PerformanceRoute, [](TCalcPhaseContext&) { return true; });
        SetCalcProgressFactory([this] {
            fWindow = std::make_unique<TRecordingProgressWindow>();
            fProgress = fWindow.get();
            return std::unique_ptr<TProgressWindow>(std::make_unique<TForwardingWindow>(*fWindow));
        });
    }
    void TearDown() override {
        ClearCalcPhases();
        SetCalcProgressFactory(nullptr);
    }
    void WriteSettings(Integer Kind, Integer Roof, double Z = -1, Integer SnowDepth = 0, double Vo = -1) {
        TDataWorkFile w;
        w.Read("");
        w.Kouzou.KeisanRoute = Kind;
        w.Kouzou.RoofSpec = Roof;
        w.Kouzou.ZoneFactorZ = Z;
        if (Vo > 0) w.Kouzou.WindSpeedVo = Vo;
        w.Kouzou.HeavySnow = SnowDepth > 0;
        w.Kouzou.SnowDepth = SnowDepth;
        w.Write(fFolder.Path());
    }
    bool Captioned(const std::string& Text) const {
        for (const std::string& c : fCaptions)
            if (c == Text) return true;
        return false;
    }
    bool Run(TOneStoreyHouse& H) {
        const bool ok = RunStructuralCalculation(Model(), &H.Root, &H.Warnings);
        if (fProgress) fCaptions = fProgress->Captions();
        return ok;
    }

    TProjectFolder fFolder;
    std::unique_ptr<TRecordingProgressWindow> fWindow;
    TRecordingProgressWindow* fProgress = nullptr;
    std::vector<std::string> fCaptions;
};

// By hand: floor 8.19 × 5.46 = 44.7174 m²; required 0.15 × 44.7174 =
// 6.7076 m (heavy roof), 0.11 × 44.7174 = 4.9189 m (light); existing X
// 2 × 8.19 × 2.5 = 40.95 m, Y 2 × 5.46 × 2.5 = 27.30 m; ratios 40.95 /
// 6.7076 = 6.1050 and 27.30 / 6.7076 = 4.0700. Y quarter zones 44.7174 / 4
// = 11.179 m², required 0.15 × 11.179 = 1.6769 m, existing 5.46 × 2.5 =
// 13.65 m, ratio 8.1400.
TEST_F(CalcDriver, OneStoreyHouseWallQuantityAndBalance) {
    struct TCase {
        Integer Roof;
        double Required;
    };
    for (const TCase c : {TCase{1, 6.7076}, TCase{0, 4.9189}}) {
        TOneStoreyHouse h;
        WriteSettings(cCalcKindWall, c.Roof);
        ASSERT_TRUE(Run(h)) << ScriptedDialogs().LastText();
        EXPECT_EQ(h.Root.Calculated, 255);
        EXPECT_EQ(h.Root.NeedsRecalc, 0);
        EXPECT_NEAR(h.Root.Build.GetFloorArea(1), 44.7174, 1e-7);
        // Grade 1 factors of the shipped settings; the use loads stay out of K2.
        EXPECT_DOUBLE_EQ(h.Root.Build.SeismicGradeFactor, 1.0);
        EXPECT_DOUBLE_EQ(h.Root.Build.WindGradeFactor, 1.0);
        EXPECT_DOUBLE_EQ(h.Root.Build.SnowGradeFactor, 1.0);
        EXPECT_DOUBLE_EQ(h.Root.Build.LiveLoadFloor, 0.0);
        const TKeisanWallComp& w = h.Root.WallComp;
        // Stored to three decimals (the field's rounding): within 5e-4 of
        // the hand figure.
        EXPECT_NEAR(w.GetSeismicReqWall(1), c.Required, 5e-4);
        EXPECT_NEAR(w.GetExistWallX(1), 40.95, 1e-9);
        EXPECT_NEAR(w.GetExistWallY(1), 27.30, 1e-9);
        if (c.Roof == 1) {
            EXPECT_DOUBLE_EQ(w.GetSeismicReqWall(1), 6.708);
            EXPECT_NEAR(w.GetSeismicRatioX(1), 6.1050, 1e-9);
            EXPECT_NEAR(w.GetSeismicRatioY(1), 4.0700, 1e-9);
            EXPECT_EQ(w.GetSeismicOkX(1), 255);
            const TKeisanBalanceXY& y = *h.Root.Balance.GetBalanceY(1);
            for (const TKeisanBalancePlusMnus* z : {y.MinusSide.get(), y.PlusSide.get()}) {
                EXPECT_NEAR(z->Area, 11.17935, 1e-9);
                EXPECT_NEAR(z->ReqWall, 1.6769, 5e-4);
                EXPECT_DOUBLE_EQ(z->ReqWall, 1.677);
                EXPECT_NEAR(z->ExistWall46, 13.65, 1e-9);
                EXPECT_NEAR(z->SufficiencyRatio46, 8.1400, 1e-9);
            }
            EXPECT_EQ(y.Verdict, 255);
            EXPECT_TRUE(Captioned("1階床面積取得中..")) << fCaptions.size();
            EXPECT_TRUE(Captioned("R階水平構面(壁量)取得中.."));
            EXPECT_TRUE(Captioned("46条壁量計算中.."));
            EXPECT_TRUE(Captioned("1階バランス計算中.."));
            EXPECT_EQ(h.Warnings.IndexOfCode(36), -1);
            EXPECT_EQ(h.Warnings.IndexOfCode(229), -1);
        }
        // The derived regions are stored with the generated flag; a second
        // run replaces them instead of adding more.
        int generated = 0;
        for (int32_t i = 1; i <= h.M->Perimeters.Count(); ++i) generated += h.M->Perimeters[i].Generated == 1;
        ASSERT_TRUE(Run(h));
        int again = 0;
        for (int32_t i = 1; i <= h.M->Perimeters.Count(); ++i) again += h.M->Perimeters[i].Generated == 1;
        EXPECT_GE(generated, 2);
        EXPECT_EQ(again, generated);
    }
}

// The run calculates the building it is handed even when another document
// is open: the same hand figures as above, the derived regions stored into
// that building and nothing into the open one.
TEST_F(CalcDriver, CalculatesTheBuildingHandedInNotTheOpenOne) {
    TOneStoreyHouse h;
    WriteSettings(cCalcKindWall, 1);
    TScopedModel open;
    ASSERT_NE(&Model(), &*h.M);
    ASSERT_TRUE(RunStructuralCalculation(*h.M, &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    EXPECT_NEAR(h.Root.Build.GetFloorArea(1), 44.7174, 1e-7);
    EXPECT_NEAR(h.Root.WallComp.GetExistWallX(1), 40.95, 1e-9);
    EXPECT_NEAR(h.Root.WallComp.GetExistWallY(1), 27.30, 1e-9);
    EXPECT_NEAR(h.Root.WallComp.GetSeismicRatioY(1), 4.0700, 1e-9);
    bool floor = false, diaphragm = false;
    for (int32_t i = 1; i <= h.M->Perimeters.Count(); ++i) {
        const TPerimeterRec r = h.M->Perimeters[i];
        floor = floor || (r.Generated == 1 && r.RegionKind == 3 && r.Floor == 1);
        diaphragm = diaphragm || (r.Generated == 1 && r.RegionKind == 4 && r.Floor == 2);
    }
    EXPECT_TRUE(floor);
    EXPECT_TRUE(diaphragm);
    EXPECT_EQ(open->Perimeters.Count(), 0);
    EXPECT_EQ(open->Lists.FlplBeamLoad.Count(), 0);
}

// The run reads the storey table of the building it is handed: the open
// document is a three-storey one with other rises, ceilings and module, and
// the one-storey house still gives the hand figures above, while the open
// document's table is left as it was.
TEST_F(CalcDriver, ReadsTheStoreyTableOfTheBuildingHandedIn) {
    TOneStoreyHouse h;
    WriteSettings(cCalcKindWall, 1);
    TScopedModel open;
    TBuildInfoRec& other = open->Info;
    other = TBuildInfoRec{};
    other.Module = mm(1000);
    other.FloorCount = 3;
    other.FL = {0, mm(600), mm(2900), mm(2900), 0, 0};
    other.BL = {0, mm(500), mm(2950), mm(2900), mm(2800), 0, 0};
    other.CL = {0, mm(2500), mm(2400), mm(2300), 0, 0};
    DeriveBuildingLevels(*open);
    const TBuildInfoRec before = other;
    const std::array<Double, 7> levels = open->FloorLevels;
    ASSERT_NE(h.M->Info.FloorCount, other.FloorCount);
    ASSERT_TRUE(RunStructuralCalculation(*h.M, &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    EXPECT_NEAR(h.Root.Build.GetFloorArea(1), 44.7174, 1e-7);
    EXPECT_NEAR(h.Root.WallComp.GetExistWallX(1), 40.95, 1e-9);
    EXPECT_NEAR(h.Root.WallComp.GetExistWallY(1), 27.30, 1e-9);
    EXPECT_NEAR(h.Root.WallComp.GetSeismicRatioY(1), 4.0700, 1e-9);
    EXPECT_EQ(h.Root.Build.GetFloorArea(2), 0.0) << "one storey only";
    EXPECT_TRUE(open->Info == before);
    EXPECT_EQ(open->FloorLevels, levels);
}

// Heavy snow, 170 cm, on the one-storey house faced with 木ずり（両面）
// (1.0). By hand: d = 1.70 m, one-storey column c1 = 0.25, c2 = 0.39, so
// 0.25 + (0.39 − 0.25) × 0.70 = 0.348 m/m² (the roof class is not used);
// required 0.348 × 44.7174 = 15.5617 m; existing X 2 × 8.19 × 1.0 = 16.38
// m (ratio 1.0526, enough), Y 2 × 5.46 × 1.0 = 10.92 m (ratio 0.7017,
// short). Without snow the heavy roof needs only 6.7076 m and both pass.
// Y quarter zones 11.17935 m² need 0.348 × 11.17935 = 3.8904 m against
// 5.46 m.
TEST_F(CalcDriver, HeavySnowRaisesTheRequiredWallsAndReportsTheShortSide) {
    TOneStoreyHouse h;
    for (int32_t i = 1; i <= h.M->Walls.Count(); ++i) {
        TWallRec r = h.M->Walls[i];
        r.FaceSpec1 = 2;  // 木ずり（両面）
        h.M->Walls[i] = r;
    }
    WriteSettings(cCalcKindWall, 1, -1, 170);
    ASSERT_TRUE(Run(h)) << ScriptedDialogs().LastText();
    const TKeisanWallComp& w = h.Root.WallComp;
    EXPECT_NEAR(w.GetSeismicUnitReqWall(1), 0.348, 1e-9);
    EXPECT_NEAR(w.GetSeismicReqWall(1), 15.5617, 5e-4);
    EXPECT_NEAR(w.GetExistWallX(1), 16.38, 1e-9);
    EXPECT_NEAR(w.GetExistWallY(1), 10.92, 1e-9);
    EXPECT_NEAR(w.GetSeismicRatioX(1), 1.0526, 1e-3);
    EXPECT_NEAR(w.GetSeismicRatioY(1), 0.7017, 1e-3);
    EXPECT_EQ(w.GetSeismicOkX(1), 255);
    EXPECT_EQ(w.GetSeismicOkY(1), 0);
    EXPECT_EQ(h.Warnings.IndexOfCode(36), -1);
    EXPECT_NE(h.Warnings.IndexOfCode(37), -1);
    const TKeisanBalanceXY& y = *h.Root.Balance.GetBalanceY(1);
    for (const TKeisanBalancePlusMnus* z : {y.MinusSide.get(), y.PlusSide.get()}) {
        EXPECT_NEAR(z->ReqWall, 3.8904, 5e-4);
        EXPECT_NEAR(z->ExistWall46, 5.46, 1e-9);
    }

    TOneStoreyHouse plain;
    for (int32_t i = 1; i <= plain.M->Walls.Count(); ++i) {
        TWallRec r = plain.M->Walls[i];
        r.FaceSpec1 = 2;
        plain.M->Walls[i] = r;
    }
    WriteSettings(cCalcKindWall, 1);
    ASSERT_TRUE(Run(plain));
    EXPECT_NEAR(plain.Root.WallComp.GetSeismicReqWall(1), 6.7076, 5e-4);
    EXPECT_EQ(plain.Root.WallComp.GetSeismicOkY(1), 255);
}

// The building record keeps how its areas were measured: the floor of the
// one-storey house is one 8.19 × 5.46 cell of 44.7174 m²; above the 1,800
// mm line (450 + 1,350) up to the beam tops at 3,350 the south side is
// 8.295 (the outer column faces) × 1.55 = 12.85725 m², the east side 5.565
// × 1.55 = 8.62575 m², each one rectangle. The progress bar is sized
// beforehand for K2 on one storey (N = 1) with 4 walls and 12 other
// members (16 in the member list): floor area, diaphragm and hiuchi
// regions 3, elevations 2, facades 2, building information 1, walls 4,
// wall ratios 1, members 12, brace regions 1, 46条 1, balance 1,
// performance wall quantity 1, wall-line search and lines 2, floor
// diaphragms 1, N values and girth joints 4 + 4 columns, perimeter
// joints 8 beams: 48.
TEST_F(CalcDriver, QuadratureAndProgressMaximum) {
    TOneStoreyHouse h;
    WriteSettings(cCalcKindWall, 1);
    ASSERT_TRUE(Run(h)) << ScriptedDialogs().LastText();
    TKeisanBuild& b = h.Root.Build;
    const TList_FlplWHData& floor = *b.GetFloorAreaRegions(1);
    ASSERT_EQ(floor.Count(), 1);
    EXPECT_EQ(floor.GetItem(0)->Shape, 0);
    EXPECT_DOUBLE_EQ(floor.GetItem(0)->X, 0);
    EXPECT_DOUBLE_EQ(floor.GetItem(0)->Y, 0);
    EXPECT_DOUBLE_EQ(floor.GetItem(0)->WidthW, 8.19);
    EXPECT_DOUBLE_EQ(floor.GetItem(0)->HeightH, 5.46);
    EXPECT_DOUBLE_EQ(floor.GetItem(0)->Area, 44.7174);
    for (int d = 0; d < 2; ++d) {
        const TList_FlplWHData& cells = d == 0 ? *b.GetElevRegionsX(1) : *b.GetElevRegionsY(1);
        ASSERT_EQ(cells.Count(), 1) << d;
        const TFlplWHData& c = *cells.GetItem(0);
        EXPECT_EQ(c.Shape, 0);
        EXPECT_DOUBLE_EQ(c.WidthW, d == 0 ? 8.295 : 5.565);
        EXPECT_DOUBLE_EQ(c.HeightH, 1.55);
        EXPECT_DOUBLE_EQ(c.Z, 1800);
        const double expected = d == 0 ? 12.85725 : 8.62575;
        EXPECT_DOUBLE_EQ(c.Area, expected) << d;
        EXPECT_DOUBLE_EQ(d == 0 ? b.GetStoreyElevAreaX(1) : b.GetStoreyElevAreaY(1), expected) << d;
        // One storey: its band is the whole facade above the line.
        EXPECT_NEAR(d == 0 ? b.GetElevAreaX(1) : b.GetElevAreaY(1), expected, 1e-9) << d;
    }
    EXPECT_EQ(gCalcMemberList.size(), 16u);
    ASSERT_NE(fWindow, nullptr);
    ASSERT_FALSE(fWindow->Phases().empty());
    EXPECT_EQ(fWindow->Phases()[0].max, 48);
    TKeisanEnv env;
    EXPECT_EQ(CalcStepCount(Model(), cCalcKindWall, 1, env, TDataWorkFile()), 48);
}

// A balcony of 8,190 × 910 on level 2 in front of the south side counts
// with the performance-indication floor area: in the Y minus zone 2.0475
// × 0.91 = 1.863225 m², floor area for the walls 11.17935 + 0.4 ×
// 1.863225 = 11.92464 m².
TEST_F(CalcDriver, BalconiesCountInTheQuarterZones) {
    TOneStoreyHouse h;
    WriteSettings(cCalcKindWall, 1);
    TKeisanEnv env;
    env.LoadFromIni("", fFolder.Path(), gMastDir);
    env.BalanceFlpl = true;
    env.SaveToIni(fFolder.Path());
    TRoomRec r{};
    r.ID = 1, r.Floor = 2, r.RoomKind = 1;
    const std::vector<TPoint2D> balcony = {{0, mm(-910)}, {mm(8190), mm(-910)}, {mm(8190), 0}, {0, 0}};
    AddRoom(Model(), r, balcony, "");
    ASSERT_TRUE(Run(h)) << ScriptedDialogs().LastText();
    const TKeisanBalanceXY& y = *h.Root.Balance.GetBalanceY(1);
    EXPECT_NEAR(y.MinusSide->BalconyArea, 1.863225, 1e-9);
    EXPECT_NEAR(y.MinusSide->FloorAreaForWalls, 11.92464, 1e-9);
    // The X zones cut by lines of constant Y: the south zone holds it all.
    const TKeisanBalanceXY& x = *h.Root.Balance.GetBalanceX(1);
    EXPECT_NEAR(x.MinusSide->BalconyArea, 7.4529, 1e-9);
    EXPECT_NEAR(x.PlusSide->BalconyArea, 0, 1e-12);
}


// Without grid axes the facades are those of the house with them: from the
// south (8190 + 105) x (3350 - 1800) = 12.85725 m2, from the east
// (5460 + 105) x 1.55 = 8.62575 m2 (the column faces alone were 0.3255).
TEST_F(CalcDriver, AHouseWithoutAxesKeepsItsFacades) {
    TOneStoreyHouse h;
    Model().AxisPosX.Clear();
    Model().AxisPosY.Clear();
    WriteSettings(cCalcKindWall, 1);
    ASSERT_TRUE(Run(h)) << ScriptedDialogs().LastText();
    const TKeisanBuild& b = h.Root.Build;
    EXPECT_NEAR(b.GetStoreyElevAreaX(1), 12.85725, 1e-9);
    EXPECT_NEAR(b.GetStoreyElevAreaY(1), 8.62575, 1e-9);
    EXPECT_NEAR(b.GetElevAreaX(1), 12.85725, 1e-9);
    EXPECT_NEAR(b.GetElevAreaY(1), 8.62575, 1e-9);
}

// The wind rows of a side are its projected area above the 1,350 mm line,
// cut at the wall lines of its own set: the south side (Ｙ(+)) at the line
// of constant X, the east side (Ｘ(-)) at the line of constant Y.
TEST_F(CalcDriver, WindRowsOfASideAreCutAtItsWallLines) {
    TOneStoreyHouse h;
    WriteSettings(cCalcKindWall, 1);
    ASSERT_TRUE(Run(h));
    TCalcWallLineSets first, second;
    first[1].AddLine(-1, -1, mm(4095), 0, mm(4095), mm(5460));
    second[1].AddLine(-1, -1, 0, mm(2730), mm(8190), mm(2730));
    for (uint8_t d : {uint8_t(0), uint8_t(1)}) {
        TList_Face3D elevation;
        ElevationFaces(Model(), CalcKeisanEnv().Mitsu, 0, d, CalcKeisanEnv().MitsuDist * 100, &elevation,
                       cNoLowerLimit, cNoUpperLimit);
        TList_WindMitsu rows;
        BuildDirectionWindRows(Model(), d, elevation, first, second, rows);
        ASSERT_GE(rows.Count(), 2) << int(d);
        TList_Face3D pieces;
        for (int32_t i = 0; i < rows.Count(); ++i) {
            EXPECT_EQ(rows.GetItem(i)->Storey, 1);
            pieces.AddPoints(rows.GetItem(i)->Outline, 0);
        }
        const double expected = d == 0 ? h.Root.Build.GetElevAreaX(1) : h.Root.Build.GetElevAreaY(1);
        EXPECT_NEAR(FaceListArea(pieces) * 1e-10, expected, 1e-6) << int(d);
        // Without wall lines the side stays whole.
        TList_WindMitsu whole;
        BuildDirectionWindRows(Model(), d, elevation, {}, {}, whole);
        EXPECT_LT(whole.Count(), rows.Count()) << int(d);
    }
}

// Settings that give negative forces are refused before anything is
// cleared: the last results stay as they were.
TEST_F(CalcDriver, RefusedSettingsKeepTheLastResults) {
    TOneStoreyHouse h;
    WriteSettings(cCalcKindWall, 1);
    ASSERT_TRUE(Run(h));
    const double before = h.Root.WallComp.GetExistWallX(1);
    WriteSettings(cCalcKindNone, 1, 0);
    ScriptedDialogs().Reset();
    EXPECT_FALSE(Run(h));
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_NE(ScriptedDialogs().LastText().find("地震地域係数Z"), std::string::npos);
    EXPECT_EQ(h.Root.Calculated, 255);
    EXPECT_DOUBLE_EQ(h.Root.WallComp.GetExistWallX(1), before);
}

// Values no building has, from files another program wrote: a BUILD.DAT
// typed in a text editor (the sample's lines: module, storeys, the rises of
// the floors from GL, then of the beam tops, in hundredths of a mm) and a DataWork.ini whose
// [構造計算] load keys a text editor set to -1, the rooms left to the
// project's settings as the room page leaves them. Each is refused on the
// routes that read it, naming the value and the page that sets it: the
// heights on every route, a room's load on the routes that load the floors
// (not on 壁量計算, the shipped sample's route, whose file holds -1 in
// every load key).
TEST(CalcSettings, ValuesNoBuildingHasAreRefusedWhereTheRouteReadsThem) {
    TExtractHouse::LoadShippedMasters();
    struct TCase {
        const char* Name;
        uint8_t Kind;
        const char* FloorRises;  // BUILD.DAT's floor line
        const char* LoadKey;     // the [構造計算] key set to -1, nullptr: none
        Byte RoomKind;
        const char* Expected;    // nullptr: accepted
    };
    const char* const fine = "45000,290000,290000,0,0";
    const TCase cases[] = {
        {"WallRouteAllHeightsFine", cCalcKindWall, fine, nullptr, kRoomRoom, nullptr},
        {"WallRouteLeavesTheUseOpen", cCalcKindWall, fine, "用途", kRoomRoom, nullptr},
        {"WallRouteSecondFloorOnTheFirst", cCalcKindWall, "45000,0,290000,0,0", nullptr, kRoomRoom, "2FL が 1FL と同じ高さ"},
        {"AllowableSecondFloorBelowTheFirst", cCalcKindAllowable, "45000,-1000,290000,0,0", nullptr, kRoomRoom,
         "2FL が 1FL と同じ高さか、それより低く"},
        {"AllowableFloorBelowItsSill", cCalcKindAllowable, "30000,305000,290000,0,0", nullptr, kRoomRoom,
         "1FL（GL+300）が 土台天（GL+450）より低く"},
        {"AllowableAllFine", cCalcKindAllowable, fine, nullptr, kRoomRoom, nullptr},
        {"AllowableNoUse", cCalcKindAllowable, fine, "用途", kRoomRoom, "部屋「居間」の用途"},
        {"NoneKindNoFloorFinish", cCalcKindNone, fine, "床_床", kRoomRoom, "床の仕上荷重"},
        {"WallSectionNoCeiling", cCalcKindWallSection, fine, "天井_天井", kRoomRoom, "天井の仕上荷重"},
        {"SectionNoUse", cCalcKindSection, fine, "用途", kRoomRoom, "用途"},
        // A void has no floor or use; a veranda no ceiling.
        {"VoidNeedsNoUse", cCalcKindAllowable, fine, "用途", kRoomVoid, nullptr},
        {"VoidNeedsNoFloorFinish", cCalcKindAllowable, fine, "床_床", kRoomVoid, nullptr},
        {"VoidNeedsItsCeiling", cCalcKindAllowable, fine, "天井_天井", kRoomVoid, "天井の仕上荷重"},
        {"VerandaNeedsNoCeiling", cCalcKindAllowable, fine, "天井_天井", kRoomVeranda, nullptr},
    };
    for (const TCase& c : cases) {
        TProjectFolder folder;
        TStringList build;
        for (const char* line : {"QMT Kolvanta 建物情報ver010001", "91000", "2", c.FloorRises,
                                 "45000,290000,290000,0,0,0", "0,0,0,0,0", "0"})
            build.Add(line);
        build.SaveToFile(folder.Path() + "/BUILD.DAT");
        // The 構造計算 page's codes: each list's first entry of the masters.
        TDataWorkFile w;
        w.Read(folder.Path());
        w.Kouzou.KeisanRoute = c.Kind;
        ChooseFirstLoadCodes(w.Kouzou);
        w.Write(folder.Path());
        if (c.LoadKey) {
            TStringList ini;
            ini.LoadFromFile(TDataWorkFile::FileNameIn(folder.Path()));
            for (int i = 0; i < ini.Count(); ++i)
                if (ini[i].rfind(std::string(c.LoadKey) + "=", 0) == 0) ini.Put(i, std::string(c.LoadKey) + "=-1");
            ini.SaveToFile(TDataWorkFile::FileNameIn(folder.Path()));
        }
        TExtractHouse h;
        ASSERT_EQ(ReadBuildingInfoFile(folder.Path(), h.M->Info, "開けません"), TBuildInfoRead::Read) << c.Name;
        DeriveBuildingLevels(*h.M);
        TRoomRec r{};
        r.Floor = 2, r.RoomKind = c.RoomKind;
        r.Attr679 = r.Attr692 = r.Attr700 = -1;
        r.AttrText.set("居間");
        h.M->Rooms.Append(r);
        TDataWorkFile read;
        read.Read(folder.Path());
        const std::string p = CalcModelProblem(*h.M, c.Kind, read);
        if (!c.Expected) {
            EXPECT_EQ(p, "") << c.Name;
            continue;
        }
        EXPECT_NE(p.find(c.Expected), std::string::npos) << c.Name << ": " << p;
        // The page that sets it.
        EXPECT_NE(p.find(c.LoadKey ? "建物情報の構造計算ページ" : "建物情報で高さを"), std::string::npos) << c.Name << ": " << p;
    }
    FreeMasterLists();
}

// A room whose use the file leaves open, on a route that loads the floors:
// the run is refused before anything is cleared, with one message that
// names the value and the page.
TEST_F(CalcDriver, ARoomWithoutItsUseIsRefusedAndTheLastResultsStay) {
    TOneStoreyHouse h;
    TRoomRec r{};
    r.Floor = 1, r.RoomKind = kRoomRoom;
    r.Attr679 = r.Attr692 = r.Attr700 = -1;
    h.M->Rooms.Append(r);
    WriteSettings(cCalcKindWall, 1);
    ASSERT_TRUE(Run(h)) << ScriptedDialogs().LastText();
    const double before = h.Root.WallComp.GetExistWallX(1);
    WriteSettings(cCalcKindSection, 1, 1, 0, 34);
    ScriptedDialogs().Reset();
    EXPECT_FALSE(Run(h));
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_EQ(ScriptedDialogs().LastText(),
              "1階の部屋の用途が決まっていないため計算できません（荷重が0になります）。\n建物情報の構造計算ページで用途を選んでください。");
    EXPECT_EQ(h.Root.Calculated, 255);
    EXPECT_DOUBLE_EQ(h.Root.WallComp.GetExistWallX(1), before);
}

TEST(CalcSettings, ProblemsNameTheSetting) {
    TKeisanEnv env;
    env.LoadFromIni("", "", NUPERAKU_SOURCE_DIR "/data/program/Master");
    TDataWorkFile w;
    w.Read("");
    struct TCase {
        const char* Name;
        uint8_t Kind;
        int32_t Storeys;
        double Z;
        Integer V0, SeismicGrade, WindGrade, SnowGrade;
        const char* Expected;  // nullptr: accepted
    };
    const TCase cases[] = {
        {"WallKindNeedsNoZ", cCalcKindWall, 1, -1, -1, 0, 0, 0, nullptr},
        {"AllowableNeedsZ", cCalcKindAllowable, 1, -1, 30, 0, 0, 0, "地震地域係数Z"},
        {"SeismicGradeNeedsZ", cCalcKindWall, 1, 0, -1, 1, 0, 0, "地震地域係数Z"},
        {"WindIsComputed", cCalcKindWallSection, 1, 1, -1, 0, 0, 0, "基準風速Vo[m/s]"},
        {"WindGradeNeedsV0", cCalcKindWall, 1, 1, 0, 0, 1, 0, "基準風速Vo[m/s]"},
        {"ThirdWindGradeHasNoFactor", cCalcKindAllowable, 1, 1, 30, 0, 2, 0, "耐風等級"},
        {"ThirdSnowGradeHasNoFactor", cCalcKindAllowable, 1, 1, 30, 0, 0, 2, "積雪等級"},
        {"GradeOutsideTheTable", cCalcKindAllowable, 1, 1, 30, 3, 0, 0, "耐震等級"},
        {"FiveStoreys", cCalcKindWall, 5, 1, 30, 0, 0, 0, "5階"},
        {"AllowableAccepted", cCalcKindAllowable, 2, 0.9, 30, 2, 1, 1, nullptr},
    };
    for (const TCase& c : cases) {
        w.Kouzou.ZoneFactorZ = c.Z;
        w.Kouzou.WindSpeedVo = c.V0;
        w.Kouzou.SeismicGrade = c.SeismicGrade, w.Kouzou.WindGrade = c.WindGrade, w.Kouzou.SnowGrade = c.SnowGrade;
        const std::string p = CalcSettingsProblem(c.Kind, c.Storeys, w, env);
        if (!c.Expected)
            EXPECT_TRUE(p.empty()) << c.Name << ": " << p;
        else
            EXPECT_NE(p.find(c.Expected), std::string::npos) << c.Name << ": " << p;
    }
}

// The busy cursor's changes with the number of messages shown by then.
std::vector<std::pair<bool, int>> gCursorEvents;

// A phase that raises: the default cursor back, then one message naming
// the step, the progress window closed, false.
TEST_F(CalcDriver, ExceptionInAPhaseIsReportedWithItsStep) {
    TOneStoreyHouse h;
    WriteSettings(cCalcKindWall, 1);
    SetCalcPhase(TCalcPhaseId::PerformanceRoute, [](TCalcPhaseContext&) -> bool { throw ERangeError("範囲外"); });
    gCursorEvents.clear();
    SetBusyCursorHook([](bool Busy) { gCursorEvents.emplace_back(Busy, ScriptedDialogs().Count()); });
    EXPECT_FALSE(Run(h));
    SetBusyCursorHook(nullptr);
    EXPECT_EQ(gCursorEvents, (std::vector<std::pair<bool, int>>{{true, 0}, {false, 0}}));
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    const std::string text = ScriptedDialogs().LastText();
    EXPECT_EQ(text, std::string("【例外】\r\n内容:範囲外\r\nClassName:ERangeError\r\n関数:性能表示壁量計算中..\r\n 関数内情報:"));
    ASSERT_NE(fProgress, nullptr);
    EXPECT_TRUE(fProgress->Finished());
    EXPECT_EQ(h.Root.Calculated, 0);
}

// The N-value and girth-joint records leave the performance route in
// column order whatever order the phase added them in.
TEST_F(CalcDriver, PerformanceRouteRecordsEndInColumnOrder) {
    TOneStoreyHouse h;
    WriteSettings(cCalcKindWall, 1);
    SetCalcPhase(TCalcPhaseId::PerformanceRoute, [](TCalcPhaseContext& C) {
        for (int32_t column : {4, 1, 3}) {
            auto n = std::make_unique<TKeisanNValue>();
            n->SetColumnIndex(column);
            C.Run.Root.NValues.Add(std::move(n));
        }
        return true;
    });
    ASSERT_TRUE(Run(h));
    std::vector<int32_t> order;
    for (const auto& n : h.Root.NValues) order.push_back(n->ColumnIndex);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 3, 4}));
}

// A phase nobody filled stops the run and names its step.
TEST_F(CalcDriver, MissingPhaseNamesTheStep) {
    TOneStoreyHouse h;
    WriteSettings(cCalcKindWall, 1);
    SetCalcPhase(TCalcPhaseId::PerformanceRoute, nullptr);
    EXPECT_FALSE(Run(h));
    const std::string text = ScriptedDialogs().LastText();
    EXPECT_NE(text.find("ClassName:EServiceNotAvailable"), std::string::npos) << text;
    EXPECT_NE(text.find("関数:性能表示壁量計算中.."), std::string::npos) << text;
}

// A project whose machine environment is not registered asks for it before
// the run's progress window exists, so the window never covers the prompt;
// a cancelled prompt leaves without one, and with the last results and
// warnings as they were (the run is refused, nothing cleared).
TEST_F(CalcDriver, MachineSettingsAreAskedBeforeTheProgressWindow) {
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        TOneStoreyHouse h;
        WriteSettings(cCalcKindAllowable, 1, 1.0, 0, 34);
        TDataWorkFile w;
        w.Read(fFolder.Path());
        ChooseFirstLoadCodes(w.Kouzou);
        w.Write(fFolder.Path());
        TKanaRec joint{};
        joint.Code = 0;  // an end joint: it needs the machine settings
        Model().Kana.Append(joint);
        fWindow.reset();
        fProgress = nullptr;
        int asked = 0;
        bool windowWhenAsked = true;
        SetMachineSettingsPrompt([&] {
            ++asked;
            windowWhenAsked = fWindow != nullptr;
            return answer;
        });
        h.Root.SetCalculated(255);
        h.Warnings.AddWarning(TCalcWarning::NoFloorArea, 7, 1, "", "", 0, -1);
        bool refused = false;
        RunStructuralCalculation(Model(), &h.Root, &h.Warnings, &refused);
        SetMachineSettingsPrompt(nullptr);
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(windowWhenAsked);
        EXPECT_EQ(fWindow != nullptr, answer);
        EXPECT_EQ(refused, !answer);
        if (!answer) {
            EXPECT_EQ(h.Root.Calculated, 255);
            ASSERT_EQ(h.Warnings.Count(), 1);
            EXPECT_EQ(h.Warnings.GetItem(0)->ElementId, 7);
        }
    }
}

// Calculate, save, reopen: the results come back through the project's
// result seam and the wall-quantity overlay draws them.
TEST_F(CalcDriver, ResultsSurviveSaveAndReopenAndShowOnThePlan) {
    TOneStoreyHouse h;
    WriteSettings(cCalcKindWall, 1);
    // The plan is on the route of its settings, as the open sets it.
    TScopedGlobal<uint8_t> kind(Model().CalcKind, cCalcKindWall);
    InstallCalcServices(Model(), TestResults());
    ASSERT_NE(ProjectCalcResults(), nullptr);
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &TestWarnings()));
    ProjectCalcResults()->SaveToProject(fFolder.Path());
    TestResults().Clear();
    ASSERT_EQ(CalculatedOverlayResults(), nullptr);
    ASSERT_TRUE(ProjectCalcResults()->LoadFromProject(fFolder.Path(), Model()));
    EXPECT_EQ(TestResults().Calculated, 255);
    EXPECT_NEAR(TestResults().WallComp.GetExistWallX(1), 40.95, 1e-9);
    ASSERT_NE(CalculatedOverlayResults(), nullptr);

    TScopedGlobal<TGridExtent> extent(gGridExtent);
    TScopedGlobal<TGridLegs> legs(gGridLegs);
    gGridExtent = {0, 0, mm(8190), mm(5460)};
    gGridLegs = {100000, 100000, 100000, 100000};
    TRecordingCanvas canvas;
    TDrawParam p;
    p.Building = &Model();
    p.Floor = 1;
    p.Scale = 10000;
    for (auto& item : p.PtnData.Params) {
        item.Visible = true;
        item.Values = {3, 1, 0, 0, 1, 0};
    }
    DrawCalc_LineWallQuantity46(canvas, p);
    std::vector<std::string> texts;
    for (const auto& t : canvas.CallsOf("TextOut")) texts.push_back(t.Text);
    // Two Y lines of 5.46 × 2.5 and two X lines of 8.19 × 2.5.
    EXPECT_EQ(texts, (std::vector<std::string>{"13.65ｍ", "13.65ｍ", "20.475ｍ", "20.475ｍ"}));
    RemoveCalcServices(Model());
    TestResults().Clear();
    EXPECT_EQ(ProjectCalcResults(), nullptr);
}

}  // namespace

}  // namespace keisan_driver_test
