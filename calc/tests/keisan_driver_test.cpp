#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "calc/common/keisan_calc_regions.h"
#include "calc/driver/keisan_driver.h"
#include "calc/common/keisan_quadrature.h"
#include "calc/wall_quantity/keisan_quarter_balance.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/entries/keisan_services.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/wall_quantity/keisan_wall_quantity.h"
#include "calc/extraction/keisan_wind_pressure.h"
#include "tests/support/houses/extract_house.h"
#include "tests/support/houses/one_storey_house.h"
#include "core/environment_globals.h"
#include "core/keisan_env_globals.h"
#include "core/keisan_labels.h"
#include "core/program_paths.h"
#include "drawing/calc_overlay_results.h"
#include "drawing/plan_draw_pass.h"
#include "drawing/wall_quantity_overlays.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/projected_faces.h"
#include "calc/results/keisan_member_joints.h"
#include "calc/common/search_wall_lines.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/joint_records.h"
#include "model/tables/building_model.h"
#include "project/project_load_save.h"
#include "tests/support/recording_canvas.h"
#include "platform/busy_cursor.h"
#include "platform/progress.h"
#include "platform/scripted_dialogs.h"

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
    AddRoom(r, balcony, "");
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
// a cancelled prompt leaves without one.
TEST_F(CalcDriver, MachineSettingsAreAskedBeforeTheProgressWindow) {
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        TOneStoreyHouse h;
        WriteSettings(cCalcKindAllowable, 1, 1.0, 0, 34);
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
        Run(h);
        SetMachineSettingsPrompt(nullptr);
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(windowWhenAsked);
        EXPECT_EQ(fWindow != nullptr, answer);
    }
}

// Calculate, save, reopen: the results come back through the project's
// result seam and the wall-quantity overlay draws them.
TEST_F(CalcDriver, ResultsSurviveSaveAndReopenAndShowOnThePlan) {
    TOneStoreyHouse h;
    WriteSettings(cCalcKindWall, 1);
    InstallCalcServices();
    ASSERT_NE(ProjectCalcResults(), nullptr);
    ASSERT_TRUE(RunStructuralCalculation(Model(), &KeisanMain(), &KeisanWarnings()));
    ProjectCalcResults()->SaveToProject(fFolder.Path());
    KeisanMain().Clear();
    ASSERT_EQ(CalculatedOverlayResults(), nullptr);
    ASSERT_TRUE(ProjectCalcResults()->LoadFromProject(fFolder.Path()));
    EXPECT_EQ(KeisanMain().Calculated, 255);
    EXPECT_NEAR(KeisanMain().WallComp.GetExistWallX(1), 40.95, 1e-9);
    ASSERT_NE(CalculatedOverlayResults(), nullptr);

    TScopedGlobal<TGridExtent> extent(gGridExtent);
    TScopedGlobal<TGridLegs> legs(gGridLegs);
    TScopedGlobal<uint8_t> kind(gKeisanKind);
    gGridExtent = {0, 0, mm(8190), mm(5460)};
    gGridLegs = {100000, 100000, 100000, 100000};
    gKeisanKind = cCalcKindWall;
    TRecordingCanvas canvas;
    TDrawParam p;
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
    RemoveCalcServices();
    KeisanMain().Clear();
    EXPECT_EQ(ProjectCalcResults(), nullptr);
}

// The overlays hand on what the routes stored, by storey and direction:
// pair [0] is the Y direction (lines at an X position), [1] the X one.
TEST(CalcOverlays, EveryMethodReadsItsRecords) {
    TExtractHouse h;
    InstallCalcServices();
    TKeisanMain& k = KeisanMain();
    k.Clear();
    k.SetCalculated(255);
    const TCalcOverlayResults& r = *CalculatedOverlayResults();

    TKeisanWallCompEfficData& eff = *k.WallCompEffic.GetStoreyData(2);
    eff.SetSeismicRequired(9.5);
    eff.DirX.SetExisting(12.25);
    eff.DirX.SetSeismicOk(0);
    TOverlayWallQty q;
    ASSERT_TRUE(r.WallCompEffic(2, q));
    EXPECT_DOUBLE_EQ(q.SeismicReqWall, 9.5);
    EXPECT_DOUBLE_EQ(q.XY[1].ExistWall, 12.25);
    EXPECT_EQ(q.XY[1].SeismicOk, 0);
    EXPECT_FALSE(r.WallCompEffic(6, q));

    auto line = [&](double pos, int32_t target, uint8_t kind) {
        auto l = std::make_unique<TKeisanWallLineData>();
        l->SetPos(pos), l->SetMergedInto(target), l->SetCorrectedClass(kind), l->SetLineClass(0);
        k.WallLine.GetListY(1)->Add(std::move(l));
    };
    line(0, -1, 2);
    line(0.91, 0, 0);
    const std::vector<TOverlayWallLine> lines = r.WallLines(1, 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[1].Position, 0.91);
    EXPECT_EQ(lines[1].Target, 0);
    EXPECT_EQ(lines[0].Kind, 2);
    EXPECT_TRUE(r.WallLines(1, 1).empty());
    {
        // Drawn on the plan: "◎" and, for the line added to the one before, "↑".
        TScopedGlobal<TGridExtent> extent(gGridExtent);
        TScopedGlobal<uint8_t> kind(gKeisanKind);
        gGridExtent = {0, 0, mm(8190), mm(5460)};
        gKeisanKind = cCalcKindWall;
        TRecordingCanvas canvas;
        TDrawParam p;
        p.Floor = 1;
        p.Scale = 10000;
        for (auto& item : p.PtnData.Params) item.Visible = true, item.Values = {3, 1, 0, 0, 1, 0};
        DrawCalc_WallLines(canvas, p, false);
        std::vector<std::string> texts;
        for (const auto& t : canvas.CallsOf("TextOut")) texts.push_back(t.Text);
        EXPECT_EQ(texts, (std::vector<std::string>{"◎", "↑"}));
    }

    auto street = std::make_unique<TKeisanStreetData>();
    street->SetPosition(3.64);
    street->SetLineShearQ(1, 1234.5);
    street->SetLineAllowShearPa(0, 12345.67);
    street->SetLineVerdict(1, 0);
    k.StreetCalc.GetLinesX(2)->Add(std::move(street));
    ASSERT_EQ(r.StreetLines(2, 1).size(), 1u);
    const TOverlayStreetLine sl = r.StreetLines(2, 1)[0];
    EXPECT_DOUBLE_EQ(sl.Position, 3.64);
    EXPECT_DOUBLE_EQ(sl.ShearQ[1], 1234.5);
    EXPECT_DOUBLE_EQ(sl.AllowPa[0], 12345.67);
    EXPECT_EQ(sl.Verdict[1], 0);
    EXPECT_TRUE(r.StreetLines(2, 0).empty());

    auto span = std::make_unique<TKeisanSectionData>();
    span->SetSpan(2.73), span->SetCentrePosition(1.365), span->SetPlusAllowPa(800);
    span->SetWindMinusEndShearQ(1, 650);
    span->SetWindMinusEndVerdict(1, 0);
    k.SectionCalc.GetSpansY(1)->Add(std::move(span));
    ASSERT_EQ(r.Sections(1, 0).size(), 1u);
    const TOverlaySection z = r.Sections(1, 0)[0];
    EXPECT_DOUBLE_EQ(z.Length, 2.73);
    EXPECT_DOUBLE_EQ(z.Centre, 1.365);
    EXPECT_DOUBLE_EQ(z.PlusPa, 800);
    EXPECT_DOUBLE_EQ(z.WindMinusQ[1], 650);
    EXPECT_EQ(z.WindMinusOk[1], 0);

    k.Eccent.GetDataX(1)->SetSeismicWeightCentroid(2.5);
    k.Eccent.GetDataX(1)->SetRigidityCentre(1, 3.25);
    TOverlayEccent e;
    ASSERT_TRUE(r.Eccent(1, 1, e));
    EXPECT_DOUBLE_EQ(e.Gravity, 2.5);
    EXPECT_DOUBLE_EQ(e.StiffCentre[1], 3.25);

    TKeisanFlplPowerXY& fp = k.FlplPower.GetStoreyData(1)->DirX;
    auto area = std::make_unique<TKeisanFlplPowerXYArea>();
    for (double pos : {0.0, 5.46}) {
        auto wl = std::make_unique<TKeisanFlplPowerWallLine>();
        wl->SetPos(pos);
        area->WallLines.Add(std::move(wl));
    }
    auto iv = std::make_unique<TKeisanFlplPowerWallInter>();
    iv->SetWindRequiredRatio(0.45);
    auto div = std::make_unique<TKeisanFlplPowerDivi>();
    div->SetMeanExistingRatio(1.2), div->SetWindRatio(0.375), div->SetWindOk(255);
    iv->Divisions.Add(std::move(div));
    area->Intervals.Add(std::move(iv));
    fp.Areas.Add(std::move(area));
    const std::vector<TOverlayFlplArea> fd = r.FloorDiaphragms(1, 1);
    ASSERT_EQ(fd.size(), 1u);
    EXPECT_EQ(fd[0].WallLines, (std::vector<double>{0.0, 5.46}));
    ASSERT_EQ(fd[0].Intervals.size(), 1u);
    EXPECT_DOUBLE_EQ(fd[0].Intervals[0].ReqWind, 0.45);
    ASSERT_EQ(fd[0].Intervals[0].Divisions.size(), 1u);
    EXPECT_DOUBLE_EQ(fd[0].Intervals[0].Divisions[0].AverageExist, 1.2);
    EXPECT_EQ(fd[0].Intervals[0].Divisions[0].WindOk, 255);
    EXPECT_TRUE(r.FloorDiaphragms(1, 0).empty());

    auto nv = std::make_unique<TKeisanNValue>();
    nv->SetColumnIndex(3);
    auto row = std::make_unique<TKeisanNValueData>();
    row->SetStorey(2);
    row->DirX->SetNValue(1.25);
    row->DirX->SetJudgeOk(1, 0);
    row->GetShiku(1)->SetJointRatio(1.8);
    row->GetShiku(1)->SetJointKind(1);
    row->GetShiku(1)->SetHardwareName("ホールダウン金物");
    row->GetShiku(0)->SetJointKind(5);
    nv->Storeys.Add(std::move(row));
    k.NValues.Add(std::move(nv));
    ASSERT_EQ(r.NValues(2).size(), 1u);
    const TOverlayNValue n = r.NValues(2)[0];
    EXPECT_EQ(n.Column, 3);
    EXPECT_DOUBLE_EQ(n.XY[1].N, 1.25);
    EXPECT_EQ(n.XY[1].JudgeOk[1], 0);
    EXPECT_DOUBLE_EQ(n.ShikuN[1], 1.8);
    EXPECT_TRUE(r.NValues(1).empty());
    TOverlayJointResult head, foot;
    ASSERT_TRUE(r.NValueEnds(3, 2, head, foot));
    EXPECT_EQ(head.Kind, 1);
    EXPECT_EQ(head.Name, "ホールダウン金物");
    EXPECT_EQ(foot.Kind, 5);
    EXPECT_FALSE(r.NValueEnds(3, 1, head, foot));

    auto cj = std::make_unique<TColmJoint>();
    cj->SetOfsIndex(6000001), cj->SetStorey(1);
    cj->Top->SetTa(5000), cj->Bottom->SetTa(15000);
    cj->Bottom->SetMetalName("HD-15");
    cj->DataX->Minus->SetRequiredT(1, 7000);
    k.ColmJoints.Add(std::move(cj));
    TOverlayColmJoint j;
    ASSERT_TRUE(r.ColumnJoint(6000001, 1, j));
    EXPECT_DOUBLE_EQ(j.AllowT[0], 5000);
    EXPECT_DOUBLE_EQ(j.AllowT[1], 15000);
    EXPECT_DOUBLE_EQ(j.Data[1][1].RequiredT[1], 7000);
    EXPECT_FALSE(r.ColumnJoint(6000001, 2, j));
    ASSERT_TRUE(r.ColumnJointEnds(6000001, 1, head, foot));
    EXPECT_EQ(foot.Name, "HD-15");

    auto bj = std::make_unique<TBeamJoint>();
    bj->SetOfsIndex(7000002);
    bj->EndPlus->SetJointKind(1);
    bj->EndPlus->SetMetalName("羽子板ボルト");
    bj->EndPlus->StrapBolts.Add(4);
    bj->EndPlus->SetRequiredTN(1, 3200);
    k.BeamJoints.Add(std::move(bj));
    TOverlayBeamJointEnd be;
    ASSERT_TRUE(r.BeamJointEnd(7000002, 1, be));
    EXPECT_TRUE(be.Set);
    EXPECT_EQ(be.Name, "羽子板ボルト");
    EXPECT_EQ(be.AuxCount, 1);
    EXPECT_DOUBLE_EQ(be.RequiredTN[1], 3200);
    EXPECT_FALSE(r.BeamJointEnd(7000003, 0, be));

    auto kiso = std::make_unique<TKisoInfo>();
    kiso->SetFoundationOfsIndex(42);
    auto sec = std::make_unique<TKisoSectionData>();
    sec->SetMinusPos(0), sec->SetPlusPos(1820);
    sec->Load.Set(3, 4567.0);
    kiso->Sections.Add(std::move(sec));
    k.KisoInfos.Add(std::move(kiso));
    const std::vector<TOverlayFoundation> fo = r.Foundations();
    ASSERT_EQ(fo.size(), 1u);
    EXPECT_EQ(fo[0].OfsID, 42);
    ASSERT_EQ(fo[0].Sections.size(), 1u);
    EXPECT_DOUBLE_EQ(fo[0].Sections[0].End, 1820);
    EXPECT_DOUBLE_EQ(fo[0].Sections[0].Load[3], 4567.0);

    // Loads at the column's support where the foundation meets it (storey 1).
    auto member = std::make_unique<TDSantei>();
    member->SetOfsIndex(6000001);
    auto con = std::make_unique<TDSanteiConnect>();
    con->SetTargetOfsIndex(cVirtualConnection);
    member->Connects.Add(std::move(con));
    auto sp = std::make_unique<TDSanteiSPos>();
    sp->ConnectIndexes.Add(0);
    member->Supports.Add(std::move(sp));
    auto ds = std::make_unique<TDSanteiSection>();
    ds->SetSupportMinus(0), ds->SetSupportPlus(-1);
    ds->SetDeadLoadAtSupport(0, 1500), ds->SetLiveLoadAtSupport(0, 800), ds->SetSnowLoadAtSupport(0, 300);
    member->Sections.Add(std::move(ds));
    k.SectionChecks.Add(std::move(member));
    TOverlayColumnLoads loads;
    ASSERT_TRUE(r.ColumnLoads(Model(), 6000001, 1, loads));
    EXPECT_DOUBLE_EQ(loads.Dead, 1500);
    EXPECT_DOUBLE_EQ(loads.Live, 800);
    EXPECT_DOUBLE_EQ(loads.Snow, 300);
    EXPECT_FALSE(r.ColumnLoads(Model(), 6000001, 2, loads));

    TScopedGlobal<uint8_t> effic(gEccentWallCompEffic);
    gEccentWallCompEffic = 1;
    EXPECT_TRUE(r.EccentWallCompEffic());
    gEccentWallCompEffic = 0;
    EXPECT_FALSE(r.EccentWallCompEffic());

    k.Clear();
    RemoveCalcServices();
}

TEST(CalcEnding, BalanceWarningsGoOnlyWhenTheEccentricityCheckCouldSpeak) {
    struct TCase {
        const char* Name;
        bool ByEccentricity, PerfWalls;
        uint8_t Kind;
        int16_t Present;  // an eccentricity warning in the list, 0 none
        bool Removed;
    };
    const TCase cases[] = {
        {"SettingOff", false, false, cCalcKindWall, 0, false},
        {"NoEccentricityWarning", true, false, cCalcKindWall, 0, true},
        {"OneEccentricityWarningKeepsAll", true, false, cCalcKindWall, 260, false},
        {"PerformanceWallsOnK2", true, true, cCalcKindWall, 0, true},
        {"PerformanceWallsWarningOnK3", true, true, cCalcKindWallSection, 262, false},
        // K1 never raises 261/262: its failed balance check stays.
        {"PerformanceWallsOnK1", true, true, cCalcKindAllowable, 0, false},
        {"StandardWallsOnK1", true, false, cCalcKindAllowable, 0, true},
    };
    for (const TCase& c : cases) {
        TKeisanEnv env;
        env.BalanceNGEccent = c.ByEccentricity;
        env.EccentWallCompEffic = c.PerfWalls;
        TList_KeisanWarning w;
        w.AddWarning(229, -1, 1, {}, {}, 0, -1);
        w.AddWarning(37, -1, 1, {}, {}, 0, -1);
        w.AddWarning(230, -1, 2, {}, {}, 0, -1);
        if (c.Present) w.AddWarning(c.Present, -1, 2, {}, {}, 0, -1);
        RemoveBalanceWarnings(c.Kind, env, w);
        EXPECT_EQ(w.IndexOfCode(229) < 0 && w.IndexOfCode(230) < 0, c.Removed) << c.Name;
        EXPECT_GE(w.IndexOfCode(37), 0) << c.Name;
    }
}

// Walls 150 mm apart share a line whose position is the first wall's; 151
// mm apart they make two. An oblique wall with both ends on two lines counts
// half in each.
TEST(WallQuantity, LinesBySpacing) {
    for (double gap : {150.0, 151.0}) {
        TExtractHouse h;
        auto add = [&](double x1, double y1, double x2, double y2, double qty) {
            const int32_t i = h.Wall(x1, y1, x2, y2, 1);
            auto k = std::make_unique<TKeisanWall>();
            k->WallIndex = i;
            k->StartX = x1, k->StartY = y1, k->EndX = x2, k->EndY = y2;
            k->SetWallQty46(1, qty);
            h.Root.Walls.Add(std::move(k));
        };
        add(1000, 0, 1000, 2000, 2000);
        add(1000 + gap, 0, 1000 + gap, 2000, 1000);
        add(1000, 3000, 4000, 5000, 600);  // oblique, ends on x 1000 and 4000
        add(4000, 0, 4000, 2000, 2000);
        TList_KeisanWallCompTori lines;
        const double total = CollectWallLines(Model(), 0, 0, 1, lines, h.Root, h.Env);
        if (gap == 150.0) {
            ASSERT_EQ(lines.Count(), 2);
            EXPECT_DOUBLE_EQ(lines.GetItem(0)->Position, 1.0);
            EXPECT_DOUBLE_EQ(lines.GetItem(0)->ExistWall, 3.3);
            EXPECT_DOUBLE_EQ(lines.GetItem(1)->ExistWall, 2.3);
        } else {
            ASSERT_EQ(lines.Count(), 3);
            EXPECT_DOUBLE_EQ(lines.GetItem(1)->Position, 1.151);
            // The oblique wall's end at 1,000 is 151 mm from the second line.
            EXPECT_DOUBLE_EQ(lines.GetItem(1)->ExistWall, 1.0);
        }
        EXPECT_NEAR(total, 5.6, 1e-9) << gap;
    }
}

// A floor area the designer drew is used unchanged and nothing is
// generated for its level; the generated diaphragm of level 2 goes with
// the next clean-up while the drawn region stays.
TEST(CalcRegions, DrawnRegionsAreUsedAndKept) {
    TOneStoreyHouse h;
    TPerimeterRec drawn{};
    drawn.ID = 1;
    drawn.RegionKind = 3;
    drawn.Floor = 1;
    const std::vector<TPoint2D> pts = {{0, 0}, {mm(4000), 0}, {mm(4000), mm(3000)}, {0, mm(3000)}};
    AddPerimeter(Model(), drawn, pts, {});
    TList_Point3D floor, diaphragm;
    ASSERT_TRUE(AcquireCalcRegion(Model(), 0, 1, &floor));
    EXPECT_EQ(floor.Count(), 5);  // the closed ring
    EXPECT_NEAR(std::fabs(OutlineArea(floor)), 4000.0 * 3000.0, 1e-6);
    ASSERT_TRUE(AcquireCalcRegion(Model(), 1, 2, &diaphragm));
    ASSERT_EQ(h.M->Perimeters.Count(), 2);
    EXPECT_EQ(h.M->Perimeters[1].Generated, 0);
    EXPECT_EQ(h.M->Perimeters[2].Generated, 1);
    EXPECT_EQ(h.M->Perimeters[2].RegionKind, 4);
    EXPECT_FALSE(AcquireCalcRegion(Model(), 3, 1, &floor));
    EXPECT_FALSE(AcquireCalcRegion(Model(), 0, 1, nullptr));
    RemoveGeneratedRegions(Model(), true);
    ASSERT_EQ(h.M->Perimeters.Count(), 1);
    EXPECT_EQ(h.M->Perimeters[1].RegionKind, 3);
}

TEST(CalcLevelLabel, RoofLevelIsR) {
    EXPECT_EQ(CalcLevelLabel(2, 1), "R");
    EXPECT_EQ(CalcLevelLabel(2, 2), "2");
    EXPECT_EQ(CalcLevelLabel(3, 2), "R");
}

// V0 30, terrain Ⅱ, maximum height 6 m, eaves 4 m, by hand: H = 5.0 ≤ Zb,
// Gf 2.2, Er = 1.7 × (5 / 350)^0.15 = 0.89884, E = 0.89884² × 2.2 =
// 1.777409, q = 0.6 × 1.777409 × 30² = 959.80 N/m².
TEST(WindPressure, VelocityPressureByHand) {
    TExtractHouse h;
    h.Work.Kouzou.WindSpeedVo = 30;
    h.Work.Kouzou.Roughness = 1;
    h.Root.Build.SetMaxHeight(6);
    h.Root.Build.SetEaveHeight(4);
    CalcWindPressure(Model(), h.Root, h.Warnings, h.Work, h.Env);
    const TKeisanWindCa& w = h.Root.Wind;
    EXPECT_DOUBLE_EQ(w.MeanHeightH, 5.0);
    EXPECT_DOUBLE_EQ(w.GustFactorGf, 2.2);
    // Each figure is stored at its field's digit and the next step reads
    // the stored one: Er 0.8988, E 0.8988² × 2.2 = 1.77725, q 959.715; the
    // unrounded hand figures lie within that rounding.
    EXPECT_NEAR(w.FactorEr, 0.89884, 5e-5);
    EXPECT_DOUBLE_EQ(w.FactorEr, 0.8988);
    EXPECT_NEAR(w.FactorE, 1.777409, 2e-4);
    EXPECT_DOUBLE_EQ(w.FactorE, 1.77725);
    EXPECT_NEAR(w.VelocityPressure, 959.80, 0.1);
    EXPECT_DOUBLE_EQ(w.VelocityPressure, 959.715);
    // H below Zb: Kz 1 for every storey and face.
    for (int f = 0; f < 4; ++f) EXPECT_DOUBLE_EQ(w.GetFaceData(f)->GetKz(1), 1.0);
    // No roof faces: row 0 of the roof table, peak coefficients of row 2.
    EXPECT_DOUBLE_EQ(w.RoofCpeWindwardPos, 0);
    EXPECT_DOUBLE_EQ(w.RoofCpeLeeward, -0.5);
    EXPECT_DOUBLE_EQ(w.PeakCpe, -3.2);
}

TEST(WindPressure, GustFactorAndRoofPitch) {
    struct TCase {
        double Max, Eave, Gf;
    };
    for (const TCase c : {TCase{10, 10, 2.2}, TCase{40, 40, 2.0}, TCase{30, 20, 2.1}}) {
        TExtractHouse h;
        h.Work.Kouzou.WindSpeedVo = 30;
        h.Work.Kouzou.Roughness = 1;
        h.Root.Build.SetMaxHeight(c.Max);
        h.Root.Build.SetEaveHeight(c.Eave);
        auto face = std::make_unique<TKeisanRosu>();
        face->SetSlopeAngle(20 * 3.14159265358979323846 / 180);
        h.Root.RoofFaces.Add(std::move(face));
        CalcWindPressure(Model(), h.Root, h.Warnings, h.Work, h.Env);
        EXPECT_NEAR(h.Root.Wind.GustFactorGf, c.Gf, 1e-12) << c.Max;
        // 20°: between the 10° and 30° rows.
        EXPECT_NEAR(h.Root.Wind.RoofCpeWindwardPos, 0.1, 1e-9);
        EXPECT_NEAR(h.Root.Wind.RoofCpeWindwardNeg, -0.65, 1e-9);
    }
}

// Zone ratios decide the verdict through the wall-rate ratio; the
// coefficient of a zone counts the storeys standing over it.
TEST(QuarterBalance, ZoneCoefficientCountsTheStoreysAbove) {
    TExtractHouse h;
    gBuildInfo.FloorCount = 3;
    TCalcStoreyRegions regions;
    h.Env.BalanceFlpl = false;
    auto rect = [](double x1, double y1, double x2, double y2) {
        return TList_Point3D{{mm(x1), mm(y1), 0}, {mm(x2), mm(y1), 0}, {mm(x2), mm(y2), 0}, {mm(x1), mm(y2), 0},
                             {mm(x1), mm(y1), 0}};
    };
    regions.FloorOutlines[1] = rect(0, 0, 8000, 4000);
    regions.FloorOutlines[2] = rect(0, 0, 4000, 4000);
    regions.FloorOutlines[3] = rect(0, 0, 4000, 4000);
    TList_Face3D under, beside;
    under.AddPoints(rect(0, 0, 2000, 4000), 0);
    beside.AddPoints(rect(6000, 0, 8000, 4000), 0);
    h.Work.Kouzou.RoofSpec = 1;
    // Under two storeys: three-storey column 4 (0.50); beside: one storey (0.15).
    EXPECT_DOUBLE_EQ(ZoneUnitReqWall(1, under, h.Work, h.Env, regions), 0.50);
    EXPECT_DOUBLE_EQ(ZoneUnitReqWall(1, beside, h.Work, h.Env, regions), 0.15);
    // Storey 2 under storey 3: column 5 (0.39).
    EXPECT_DOUBLE_EQ(ZoneUnitReqWall(2, under, h.Work, h.Env, regions), 0.39);
}

TEST(WallQuantity, SnowCoefficient) {
    TExtractHouse h;
    h.Work.Kouzou.HeavySnow = true;
    // The older section-check keys of the same names are not the current ones.
    h.Work.Danmen.HeavySnow = false;
    struct TCase {
        Integer Depth;
        double Expected;
    };
    for (const TCase c : {TCase{80, 0.25}, TCase{150, 0.32}, TCase{300, 0.53}}) {
        h.Work.Kouzou.SnowDepth = c.Depth;
        EXPECT_NEAR(FloorAreaCoefficient(h.Env, h.Work, 1, 1), c.Expected, 1e-12) << c.Depth;
    }
}

}  // namespace
