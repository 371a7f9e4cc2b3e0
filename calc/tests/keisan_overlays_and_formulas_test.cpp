/*
 * Fills result records by hand and checks what the plan overlays read from them, then checks when
 * stored results count as the plan's, when balance warnings are dropped, which regions a
 * calculation takes or generates, the roof level's label and the wind pressure figures. The
 * overlay tests share one store, TestResults(), tied to the model by InstallCalcServices; they
 * clear it before filling it and again before RemoveCalcServices, so no record is carried into the
 * next test. The wind tests build a new TExtractHouse for each calculation and read the figures
 * back from its Root.Wind.
 */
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
#include "model/access/record_order_key.h"
#include "project/project_load_save.h"
#include "tests/support/recording_canvas.h"
#include "platform/busy_cursor.h"
#include "platform/progress.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/test_results.h"

namespace {

// The overlays hand on what the routes stored, by storey and direction:
// pair [0] is the Y direction (lines at an X position), [1] the X one.
TEST(CalcOverlays, EveryMethodReadsItsRecords) {
    TExtractHouse h;
    InstallCalcServices(Model(), TestResults());
    TKeisanMain& k = TestResults();
    k.Clear();
    k.SetCalculated(255);
    // The calculated mark and the key of the model as it stands must both be set before the reader
    // is asked for. With either missing, CalculatedOverlayResults returns null, as the table of
    // the next test shows.
    k.SetPlanKey(RecordOrderKey(Model()));
    const TCalcOverlayResults* drawn = CalculatedOverlayResults();
    ASSERT_NE(drawn, nullptr);
    // Taken once, before any record exists. The checks below see records added later through this
    // same reference, so the reader looks into the store and holds no snapshot of it.
    const TCalcOverlayResults& r = *drawn;

    TKeisanWallCompEfficData& eff = *k.WallCompEffic.GetStoreyData(2);
    eff.SetSeismicRequired(9.5);
    eff.DirX.SetExisting(12.25);
    eff.DirX.SetSeismicOk(0);
    TOverlayWallQty q;
    ASSERT_TRUE(r.WallCompEffic(2, q));
    EXPECT_DOUBLE_EQ(q.SeismicReqWall, 9.5);
    EXPECT_DOUBLE_EQ(q.XY[1].ExistWall, 12.25);
    EXPECT_EQ(q.XY[1].SeismicOk, 0);
    // A storey without a record is told by the return value alone, so a caller must test it before
    // using q.
    EXPECT_FALSE(r.WallCompEffic(6, q));

    // Adds one line to the Y list of storey 1. The target is the position in that list of the line
    // this one is merged into, -1 for none: the line at 0.91 has target 0 and so points at the
    // line at 0.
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
    // Only the Y list was filled, so direction 1 must come back empty; a reader that mixed up the
    // two directions would fail here.
    EXPECT_TRUE(r.WallLines(1, 1).empty());
    {
        // Drawn on the plan: "◎" and, for the line added to the one before, "↑".
        TScopedGlobal<TGridExtent> extent(gGridExtent);
        TScopedGlobal<uint8_t> kind(Model().CalcKind, cCalcKindWall);
        gGridExtent = {0, 0, mm(8190), mm(5460)};
        TRecordingCanvas canvas;
        TDrawParam p;
        p.Building = &Model();
        p.Floor = 1;
        p.Scale = 10000;
        // Every item is switched on with the same values, so the test does not depend on which of
        // them governs the wall-line marks.
        for (auto& item : p.PtnData.Params) item.Visible = true, item.Values = {3, 1, 0, 0, 1, 0};
        DrawCalc_WallLines(canvas, p, false);
        std::vector<std::string> texts;
        for (const auto& t : canvas.CallsOf("TextOut")) texts.push_back(t.Text);
        // Comparing the whole list checks the order and that no other text is drawn. The first
        // line, class 2 and merged into none, gives the circle; the second, with target 0, gives
        // the arrow.
        EXPECT_EQ(texts, (std::vector<std::string>{"◎", "↑"}));
    }

    auto street = std::make_unique<TKeisanStreetData>();
    street->SetPosition(3.64);
    // The shear goes into slot 1 and the allowable shear into slot 0, each with its own figure, so
    // a reader that swaps slots or fields is caught.
    street->SetLineShearQ(1, 1234.5);
    street->SetLineAllowShearPa(0, 12345.67);
    street->SetLineVerdict(1, 0);
    k.StreetCalc.GetLinesX(2)->Add(std::move(street));
    // The size is asserted first because the next line takes element 0, which an empty list does
    // not have.
    ASSERT_EQ(r.StreetLines(2, 1).size(), 1u);
    const TOverlayStreetLine sl = r.StreetLines(2, 1)[0];
    EXPECT_DOUBLE_EQ(sl.Position, 3.64);
    EXPECT_DOUBLE_EQ(sl.ShearQ[1], 1234.5);
    EXPECT_DOUBLE_EQ(sl.AllowPa[0], 12345.67);
    EXPECT_EQ(sl.Verdict[1], 0);
    EXPECT_TRUE(r.StreetLines(2, 0).empty());

    auto span = std::make_unique<TKeisanSectionData>();
    // The centre is half the span, 2.73 / 2 = 1.365, so this section runs from 0 to 2.73.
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

    // The eccentricity record of a storey is already in the store and is changed in place, unlike
    // the lists above, to which a new object is added.
    k.Eccent.GetDataX(1)->SetSeismicWeightCentroid(2.5);
    k.Eccent.GetDataX(1)->SetRigidityCentre(1, 3.25);
    TOverlayEccent e;
    ASSERT_TRUE(r.Eccent(1, 1, e));
    EXPECT_DOUBLE_EQ(e.Gravity, 2.5);
    EXPECT_DOUBLE_EQ(e.StiffCentre[1], 3.25);

    TKeisanFlplPowerXY& fp = k.FlplPower.GetStoreyData(1)->DirX;
    // The diaphragm result is a tree: an area holds wall lines and intervals, and an interval
    // holds divisions. Here two wall lines, at 0 and 5.46, go with one interval of one division.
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
    // Each object is filled before it is moved into its parent, since the local pointer is null
    // after the move. The tree is therefore closed from the inside out: division, interval, area.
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
    // Shiku slot 1 is the column's head and slot 0 its foot. Kind 1 and the hardware name must
    // come back in head, and kind 5 in foot.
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
    // The column has a row for storey 2 only, so storey 1 gives an empty list here and false from
    // NValueEnds below.
    EXPECT_TRUE(r.NValues(1).empty());
    TOverlayJointResult head, foot;
    ASSERT_TRUE(r.NValueEnds(3, 2, head, foot));
    EXPECT_EQ(head.Kind, 1);
    EXPECT_EQ(head.Name, "ホールダウン金物");
    EXPECT_EQ(foot.Kind, 5);
    EXPECT_FALSE(r.NValueEnds(3, 1, head, foot));

    auto cj = std::make_unique<TColmJoint>();
    cj->SetOfsIndex(6000001), cj->SetStorey(1);
    // Top is read back as AllowT[0] and Bottom as AllowT[1], the reverse of the N-value slots
    // above, where 0 is the foot.
    cj->Top->SetTa(5000), cj->Bottom->SetTa(15000);
    cj->Bottom->SetMetalName("HD-15");
    // DataX and Minus are both index 1 in the reader's Data, and the 1 passed here is the
    // RequiredT slot.
    cj->DataX->Minus->SetRequiredT(1, 7000);
    k.ColmJoints.Add(std::move(cj));
    TOverlayColmJoint j;
    ASSERT_TRUE(r.ColumnJoint(6000001, 1, j));
    EXPECT_DOUBLE_EQ(j.AllowT[0], 5000);
    EXPECT_DOUBLE_EQ(j.AllowT[1], 15000);
    EXPECT_DOUBLE_EQ(j.Data[1][1].RequiredT[1], 7000);
    // The lookup needs both the member index and the storey: the same column on storey 2 is not
    // found.
    EXPECT_FALSE(r.ColumnJoint(6000001, 2, j));
    ASSERT_TRUE(r.ColumnJointEnds(6000001, 1, head, foot));
    EXPECT_EQ(foot.Name, "HD-15");

    auto bj = std::make_unique<TBeamJoint>();
    bj->SetOfsIndex(7000002);
    bj->EndPlus->SetJointKind(1);
    bj->EndPlus->SetMetalName("羽子板ボルト");
    bj->EndPlus->StrapBolts.Add(4);
    // AuxCount is the number of strap bolts in the list, not their value: one entry of 4 gives a
    // count of 1.
    bj->EndPlus->SetRequiredTN(1, 3200);
    k.BeamJoints.Add(std::move(bj));
    TOverlayBeamJointEnd be;
    // End 1 of the beam is EndPlus, the only end filled here.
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
    // Loads keep their slot on the way through: what is set at 3 must be read at 3, and the
    // section's plus position comes back as End.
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
    // The parts refer to one another by position. Index 0 is the connection just added, whose
    // target is cVirtualConnection, and the section below names support 0 at its minus side and
    // -1, none, at its plus side.
    sp->ConnectIndexes.Add(0);
    member->Supports.Add(std::move(sp));
    auto ds = std::make_unique<TDSanteiSection>();
    ds->SetSupportMinus(0), ds->SetSupportPlus(-1);
    // The three loads differ, so dead, live and snow cannot be exchanged unnoticed. All are stored
    // at support position 0, the one the section's minus side names.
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
    // The same reader must now answer false, so the setting is read from the global at each call
    // and is not kept from when the reader was obtained.
    gEccentWallCompEffic = 0;
    EXPECT_FALSE(r.EccentWallCompEffic());

    k.Clear();
    RemoveCalcServices(Model());
}

// One rule for whether results are the plan's, asked by the overlays and
// the labels alike: each case a state of the results in hand against a
// one-storey house on the wall route.
TEST(CalcOverlays, DrawOnlyResultsOfThisPlanAndRoute) {
    TOneStoreyHouse h;
    InstallCalcServices(Model(), TestResults());
    TScopedGlobal<uint8_t> kind(Model().CalcKind, cCalcKindWall);
    // The loop below changes only the stored results and never the plan, so one key serves all the
    // cases; key + 1 stands for a different plan.
    const uint64_t key = RecordOrderKey(Model());
    ASSERT_GT(Model().Columns.Count(), 0);
    struct TCase {
        const char* Name;
        uint8_t Calculated, NeedsRecalc;
        uint64_t Key;
        uint8_t Route;
        TResultsStanding Standing;
        bool OfAnotherPlan;  // said and cleared by a reader
    };
    const uint8_t unknown = TKeisanMain::cRouteUnknown;
    // Uncalculated results are None whatever the key: the first row has key 0 and is still not
    // OtherPlan. Once calculated, key 0 counts as another plan's, while an unknown route with the
    // right key is accepted. OfAnotherPlan is true only for results of another plan or route that
    // are not already marked for recalculation.
    const TCase cases[] = {
        {"not calculated", 0, 0, 0, unknown, TResultsStanding::None, false},
        {"current", 255, 0, key, cCalcKindWall, TResultsStanding::Current, false},
        {"stale", 255, 1, key, cCalcKindWall, TResultsStanding::Stale, false},
        {"written before the route was kept", 255, 0, key, unknown, TResultsStanding::Current, false},
        {"stale, of the allowable route", 255, 1, key, cCalcKindAllowable, TResultsStanding::OtherRoute, false},
        {"current, of the allowable route", 255, 0, key, cCalcKindAllowable, TResultsStanding::OtherRoute, true},
        {"of the wall route with sections", 255, 1, key, cCalcKindWallSection, TResultsStanding::OtherRoute, false},
        {"another plan's key", 255, 0, key + 1, cCalcKindWall, TResultsStanding::OtherPlan, true},
        {"another plan's key, stale", 255, 1, key + 1, cCalcKindWall, TResultsStanding::OtherPlan, false},
        {"no key", 255, 0, 0, unknown, TResultsStanding::OtherPlan, true},
        {"no key, stale", 255, 1, 0, unknown, TResultsStanding::OtherPlan, false},
    };
    TKeisanMain& k = TestResults();
    for (const TCase& c : cases) {
        // Puts the row's name into each failure message, since the checks below are the same lines
        // for all rows.
        SCOPED_TRACE(c.Name);
        k.Clear();
        k.SetCalculated(c.Calculated);
        k.SetNeedsRecalc(c.NeedsRecalc);
        k.SetPlanKey(c.Key);
        k.SetRoute(c.Route);
        EXPECT_EQ(ResultsStanding(k, Model()), c.Standing);
        // Stale results may still be read and drawn; None, OtherRoute and OtherPlan may not. The
        // overlays must give the same answer as ResultsReadable.
        const bool readable = c.Standing == TResultsStanding::Current || c.Standing == TResultsStanding::Stale;
        EXPECT_EQ(ResultsReadable(k, Model()), readable);
        EXPECT_EQ(CalculatedOverlayResults() != nullptr, readable);
        EXPECT_EQ(ResultsOfAnotherPlan(k, Model()), c.OfAnotherPlan);
    }
    k.Clear();
    RemoveCalcServices(Model());
}

// Codes 229 and 230 are the balance warnings, 260 and 262 the eccentricity ones. The first two go
// only if the setting is on, the route can raise the eccentricity warning for the kind of walls
// set, and none is in the list. With 260 present both stay; with none on the wall route both go.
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
        // Code 37 has nothing to do with the balance check and sits between the two that may be
        // removed, so a removal that skips or takes a neighbour shows up.
        w.AddWarning(37, -1, 1, {}, {}, 0, -1);
        w.AddWarning(230, -1, 2, {}, {}, 0, -1);
        if (c.Present) w.AddWarning(c.Present, -1, 2, {}, {}, 0, -1);
        RemoveBalanceWarnings(c.Kind, env, w);
        EXPECT_EQ(w.IndexOfCode(229) < 0 && w.IndexOfCode(230) < 0, c.Removed) << c.Name;
        EXPECT_GE(w.IndexOfCode(37), 0) << c.Name;
    }
}

// A floor area the designer drew is used unchanged and nothing is
// generated for its level; the generated diaphragm of level 2 goes with
// the next clean-up while the drawn region stays.
TEST(CalcRegions, DrawnRegionsAreUsedAndKept) {
    TOneStoreyHouse h;
    // The braces leave Generated at 0, which marks the region as drawn; RemoveGeneratedRegions
    // below must therefore leave it alone.
    TPerimeterRec drawn{};
    drawn.ID = 1;
    drawn.RegionKind = 3;
    drawn.Floor = 1;
    const std::vector<TPoint2D> pts = {{0, 0}, {mm(4000), 0}, {mm(4000), mm(3000)}, {0, mm(3000)}};
    AddPerimeter(Model(), drawn, pts, {});
    TList_Point3D floor, diaphragm;
    // The second argument selects the region: 0 is met by the drawn record of RegionKind 3, while
    // 1 finds nothing for level 2 and generates a record of RegionKind 4.
    ASSERT_TRUE(AcquireCalcRegion(Model(), 0, 1, &floor));
    EXPECT_EQ(floor.Count(), 5);  // the closed ring
    // The sign of the area depends on the direction of the ring, hence the absolute value. The
    // ring comes back in millimetres, although the drawn points were stored through mm().
    EXPECT_NEAR(std::fabs(OutlineArea(floor)), 4000.0 * 3000.0, 1e-6);
    ASSERT_TRUE(AcquireCalcRegion(Model(), 1, 2, &diaphragm));
    // Two records in all: the drawn one and the generated diaphragm. A third would mean that the
    // floor area had been generated as well.
    ASSERT_EQ(h.M->Perimeters.Count(), 2);
    EXPECT_EQ(h.M->Perimeters[1].Generated, 0);
    EXPECT_EQ(h.M->Perimeters[2].Generated, 1);
    EXPECT_EQ(h.M->Perimeters[2].RegionKind, 4);
    // An unknown selector and a missing output list are both answered with false.
    EXPECT_FALSE(AcquireCalcRegion(Model(), 3, 1, &floor));
    EXPECT_FALSE(AcquireCalcRegion(Model(), 0, 1, nullptr));
    RemoveGeneratedRegions(Model(), true);
    ASSERT_EQ(h.M->Perimeters.Count(), 1);
    EXPECT_EQ(h.M->Perimeters[1].RegionKind, 3);
}

TEST(CalcLevelLabel, RoofLevelIsR) {
    // The roof label comes where the second argument is one less than the first, as in (2, 1) and
    // (3, 2); with (2, 2) the number itself is printed.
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
    // The mean height is the average of the two heights: (6 + 4) / 2 = 5.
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
    // Follows from the stored E, not from the unrounded one: 0.6 × 1.77725 × 900 = 959.715.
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
    // With equal heights H is that height, so 10 and 40 test the two ends of the sloping part. The
    // third case has H = (30 + 20) / 2 = 25, halfway between them, and Gf = 2.2 − 0.2 × 15 / 30 =
    // 2.1.
    for (const TCase c : {TCase{10, 10, 2.2}, TCase{40, 40, 2.0}, TCase{30, 20, 2.1}}) {
        // A new house for each case, as the roof face added below would otherwise pile up from one
        // case to the next.
        TExtractHouse h;
        h.Work.Kouzou.WindSpeedVo = 30;
        h.Work.Kouzou.Roughness = 1;
        h.Root.Build.SetMaxHeight(c.Max);
        h.Root.Build.SetEaveHeight(c.Eave);
        auto face = std::make_unique<TKeisanRosu>();
        // The slope is held in radians, so the 20° is converted here.
        face->SetSlopeAngle(20 * 3.14159265358979323846 / 180);
        h.Root.RoofFaces.Add(std::move(face));
        CalcWindPressure(Model(), h.Root, h.Warnings, h.Work, h.Env);
        EXPECT_NEAR(h.Root.Wind.GustFactorGf, c.Gf, 1e-12) << c.Max;
        // 20°: between the 10° and 30° rows.
        EXPECT_NEAR(h.Root.Wind.RoofCpeWindwardPos, 0.1, 1e-9);
        // As 20° is halfway between the two rows, each coefficient is the mean of theirs. The
        // tolerance allows for the rounding of the angle in radians.
        EXPECT_NEAR(h.Root.Wind.RoofCpeWindwardNeg, -0.65, 1e-9);
    }
}

}  // namespace
