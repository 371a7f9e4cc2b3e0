/*
 * Fills the summary report's tables from hand-built or calculated results and compares the row
 * texts and cell flags. Most tests put a few members into a TKeisanMain of their own, call Fill
 * with a table kind and read back the rows that FillReportTable left in the work object. The
 * model, build info, masters and joint names are still process-wide, so tests that change them do
 * it through scoped objects that restore them. The last test runs the whole shipped template set
 * over a calculated house and searches the finished pages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calc/driver/keisan_driver.h"
#include "calc/results/main/keisan_main.h"
#include "calc/performance/keisan_perf_route.h"
#include "core/masters/joint_code_names.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "model/tables/building_model.h"
#include "model/access/member_type_codes.h"
#include "model/tables/element_records.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/scripted_dialogs_testing.h"
#include "report/composition/report_tags.h"
#include "report/filler/kinds/table_filler.h"
#include "report/pages/report_format.h"
#include "report/pages/page_standard.h"
#include "report/pages/report_page.h"
#include "report/composition/report_window_state.h"
#include "report/tags/summary_tags.h"
#include "report/template/template_run.h"
#include "report/tables/report_work.h"
#include "report/tests/tag_expansion_support.h"
#include "report/tests/wall_route_house_fixture.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"

namespace summary_tables_test {

namespace {

using TRows = std::vector<std::vector<std::string>>;

// The texts (first Columns) of the summary rows a mode-3 table fills.
TRows Fill(TStatement_Work& Work, const TKeisanMain& Root, int32_t Kind, int Columns = 3,
           const TDataWorkFile* Project = nullptr) {
    // Env stays unset here, so the concrete table test, which supplies one, builds its own
    // context. A work object can be filled again: the tests that reuse one get the rows of the
    // latest table alone.
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &Root;
    c.DataWork = Project;
    c.ReportMode = 3;
    c.TableKind = Kind;
    FillReportTable(Work, c);
    TRows rows;
    for (int i = 0; i < Work.Gaiyou.Count(); ++i) {
        std::vector<std::string> r;
        // Text columns count from 1, while the vectors returned here count from 0: column 7 is
        // r[6].
        for (int k = 1; k <= Columns; ++k) r.push_back(Work.Gaiyou.GetItem(i)->Text(k));
        rows.push_back(r);
    }
    return rows;
}

// One flag per row for the given column, read from the last table filled. In the expectations
// below, 1 stands on the row that opens a group and 2 on the rows that continue it.
std::vector<int> Flags(const TStatement_Work& Work, int Col) {
    std::vector<int> f;
    for (int i = 0; i < Work.Gaiyou.Count(); ++i) f.push_back(Work.Gaiyou.GetItem(i)->Flag(Col));
    return f;
}

// A wall with its two facings; the other fields keep their defaults until a test sets them.
std::unique_ptr<TKeisanWall> Wall(const std::string& Face1, double Mult1, const std::string& Face2, double Mult2) {
    auto w = std::make_unique<TKeisanWall>();
    w->PanelName1 = Face1, w->PanelMult1 = Mult1;
    w->PanelName2 = Face2, w->PanelMult2 = Mult2;
    return w;
}

}  // namespace

// The cells round by the results the table is filled from, not by the
// program's own: 2.556 rounded down is 2.55, half up 2.56.
TEST(SummaryTables, CellsRoundByTheResultsTheyAreFilledFrom) {
    // The global mode is 0, so a cell that rounded by it would print 2.56 in the mode 2 case as
    // well and fail there.
    TScopedGlobal<int32_t> global(TestResults().RoundingMode, 0);
    TKeisanMain root;
    root.Walls.Add(Wall("構造用合板", 2.556, "", 0));
    for (const auto& [mode, want] : {std::pair{2, "2.55"}, std::pair{0, "2.56"}, std::pair{1, "2.56"}}) {
        root.RoundingMode = mode;
        TStatement_Work w;
        EXPECT_EQ(Fill(w, root, 178), (TRows{{"構造用合板", want, ""}})) << mode;
    }
}

TEST(SummaryTables, FacingsOnePerDistinctFacingWithItsMultiplier) {
    TKeisanMain root;
    root.RoundingMode = 0;
    // Six equal walls with two facings each must come down to two rows, one per facing.
    for (int i = 0; i < 6; ++i) root.Walls.Add(Wall("構造用合板", 2.5, "せっこうボード", 0.9));
    // A facing named "-" gives no row, and neither does the empty name on the next wall.
    root.Walls.Add(Wall("せっこうボード", 0.9, "-", 1));
    root.Walls.Add(Wall("", 0, "構造用合板", 2.5));
    // Wall class 3 (tested) shows its converted multiplier, class 1 its own.
    auto tested = Wall("構造用合板", 2.5, "", 0);
    // The same name with another printed multiplier is a facing of its own: this adds the third
    // row, 2.94.
    tested->PanelClass1 = 3, tested->PanelConvMult1 = 2.94;
    root.Walls.Add(std::move(tested));
    auto listed = Wall("構造用合板", 2.5, "", 0);
    // For class 1 the converted 2.94 is ignored, the wall counts as 2.50 and merges into the first
    // row.
    listed->PanelClass1 = 1, listed->PanelConvMult1 = 2.94;
    root.Walls.Add(std::move(listed));
    TStatement_Work w;
    EXPECT_EQ(Fill(w, root, 178),
              (TRows{{"構造用合板", "2.50", ""}, {"せっこうボード", "0.90", ""}, {"構造用合板", "2.94", ""}}));
    // Each row opens its own group in all nine columns, so no cells are joined.
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(Flags(w, k), (std::vector<int>{1, 1, 1})) << k;

    // The summary column tag prints them one per line.
    TTagFixture f;
    // The rows go into the state's own work object, because the tag expander is handed that state
    // and takes them from there.
    Fill(f.State.Work, root, 178);
    std::string text = "・$概要書_名称2$倍";
    TStringList out;
    // The text around the tag is repeated for every row: "・", the multiplier, "倍".
    ExpandSummaryTags(Model(), TestResults(), f.State, text, out, 3, -1);
    ASSERT_EQ(out.Count(), 3);
    EXPECT_EQ(out[0], "・2.50倍");
    EXPECT_EQ(out[2], "・2.94倍");
}

TEST(SummaryTables, DiaphragmsPrintTheAllowableShearPerMetre) {
    TKeisanMain root;
    for (const auto& [name, mult] : std::vector<std::pair<std::string, double>>{
             {"構造用合板24mm", 1.5}, {"-", 3}, {"構造用合板24mm", 1.5}, {"火打ち", 0.3}}) {
        auto r = std::make_unique<TKeisanRoom>();
        r->DiaphragmName = name, r->DiaphragmMultiplier = mult;
        root.Rooms.Add(std::move(r));
        // The roof faces double the multiplier, so 1.5 becomes 3 and prints 3 × 1960 = 5880. With
        // the suffix added, "-" turns into the ordinary name "-屋根" and gets a row in table 181,
        // while the plain "-" is dropped from table 180.
        auto f = std::make_unique<TKeisanRosu>();
        f->DiaphragmName = name + "屋根", f->DiaphragmMultiplier = mult * 2;
        root.RoofFaces.Add(std::move(f));
    }
    TStatement_Work w;
    // 1.5 × 1960 = 2940, 0.3 × 1960 = 588.
    EXPECT_EQ(Fill(w, root, 180, 2), (TRows{{"構造用合板24mm", "2940"}, {"火打ち", "588"}}));
    EXPECT_EQ(Fill(w, root, 181, 2),
              (TRows{{"構造用合板24mm屋根", "5880"}, {"-屋根", "11760"}, {"火打ち屋根", "1176"}}));
}

TEST(SummaryTables, JointsColumnEndsFirstThenHorizontalMembersEachInNaturalOrder) {
    TScopedGlobal<std::array<std::string, cJointCodeCount>> names(JointCodeNames);
    // Joint kind 2 takes its name from this table; it appears in brackets after 横架材 in the last
    // expected row.
    JointCodeNames[2] = "蟻";
    TKeisanMain root;
    // Adds one column with hardware at both ends, always with Ta 10000 at the head and 15000 at
    // the foot.
    auto column = [&](const char* Head, const char* Foot) {
        auto j = std::make_unique<TColmJoint>();
        j->Top->JointKind = 1, j->Top->MetalName = Head, j->Top->Ta = 10000;
        j->Bottom->JointKind = 1, j->Bottom->MetalName = Foot, j->Bottom->Ta = 15000;
        root.ColmJoints.Add(std::move(j));
    };
    // Natural order compares the digits as a number, so HD-2 comes before HD-10; plain text order
    // would put HD-10 first.
    column("ホールダウンHD-10", "ホールダウンHD-2");
    // The unnamed head gives no row, and the foot repeats the one above and merges with it.
    column("", "ホールダウンHD-2");
    auto beam = std::make_unique<TBeamJoint>();
    TBeamJointData& a = *beam->GetEndData(0);
    a.JointKind = 2, a.Ta = 5500;
    // Two bolts under one name print as ×２, the single strap below prints without a count, and ＋
    // joins the two.
    a.StrapBolts.Add(11), a.StrapBolts.Add(12);
    a.StrapBoltNames.Add("羽子板ボルト");
    a.TanzakuMetals.Add(13);
    a.TanzakuMetalNames.Add("短冊金物");
    beam->GetEndData(1)->JointKind = -1;  // through: no row
    root.BeamJoints.Add(std::move(beam));
    auto hardware = std::make_unique<TBeamJoint>();
    hardware->GetEndData(0)->JointKind = 1, hardware->GetEndData(0)->MetalName = "梁受け金物", hardware->GetEndData(0)->Ta = 7000;
    hardware->GetEndData(1)->JointKind = 1;  // hardware without a name: no row
    root.BeamJoints.Add(std::move(hardware));
    TStatement_Work w;
    EXPECT_EQ(Fill(w, root, 182), (TRows{{"柱頭柱脚", "ホールダウンHD-2", "15000"},
                                         {"柱頭柱脚", "ホールダウンHD-10", "10000"},
                                         {"横架材", "梁受け金物", "7000"},
                                         {"横架材（蟻）", "羽子板ボルト×２＋短冊金物", "5500"}}));
}

TEST(SummaryTables, StoreyRowsCarryTheirDirectionAndSenseFlags) {
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    OpenBuildInfo().FloorCount = 2;
    // The height of storey n is at index n + 1 and prints divided by 100: BL[3] = 275000 gives
    // 2750 for storey 2, BL[2] gives 2900 for storey 1.
    OpenBuildInfo().BL[2] = 290000, OpenBuildInfo().BL[3] = 275000;
    TKeisanMain root;
    TStatement_Work w;
    const TRows drift = Fill(w, root, 188, 4);
    // Two directions, two storeys and two senses make eight rows: X before Y, the upper storey
    // first, ＋ before －.
    ASSERT_EQ(drift.size(), 8u);
    EXPECT_EQ(drift[0], (std::vector<std::string>{"X", "2", "＋", "2750"}));
    EXPECT_EQ(drift[3], (std::vector<std::string>{"X", "1", "－", "2900"}));
    EXPECT_EQ(drift[4][0], "Y");
    // The direction cell is joined over four rows and the storey cell over two.
    EXPECT_EQ(Flags(w, 1), (std::vector<int>{1, 2, 2, 2, 1, 2, 2, 2}));
    EXPECT_EQ(Flags(w, 2), (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2}));
    // Both senses share one storey height, so its cells join like the storey's.
    EXPECT_EQ(Flags(w, 4), Flags(w, 2));

    // Balance: －側 rows leave the wall-rate ratio empty.
    root.Balance.GetBalanceX(2)->WallRateRatio46 = 0.75;
    const TRows balance = Fill(w, root, 186, 7);
    ASSERT_EQ(balance.size(), 8u);
    EXPECT_EQ(balance[0][2], "＋側");
    EXPECT_EQ(balance[0][6], "0.750");
    EXPECT_EQ(balance[1][6], "");
    EXPECT_EQ(Flags(w, 7), Flags(w, 2));

    // Eccentricity: the centre of the seismic weight on the sense-0 row only.
    root.Eccent.GetDataY(1)->SeismicWeightCentroid = 3.64;
    const TRows ecc = Fill(w, root, 189, 9);
    ASSERT_EQ(ecc.size(), 8u);
    // Row 6 is Y, storey 1, first sense: four X rows and the two of storey 2 come before it.
    EXPECT_EQ(ecc[6][3], "3.640");
    EXPECT_EQ(ecc[7][3], "");
    EXPECT_EQ(ecc[6][8], "0.000");
}

TEST(SummaryTables, SeismicForcesAddTheConcreteStoreyWhenMixed) {
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    OpenBuildInfo().FloorCount = 2;
    TKeisanMain root;
    // Weights are in N and print in kN: 40000 becomes 40.000. The cumulative weight is set here as
    // well, not summed by the table.
    root.Eccent.GetDataX(2)->SeismicWeight = 40000, root.Eccent.GetDataX(2)->CumSeismicWeight = 40000;
    root.Eccent.GetDataX(1)->SeismicWeight = 60000, root.Eccent.GetDataX(1)->CumSeismicWeight = 100000;
    root.Ai.SetQi(1, 20000);
    TDataWorkFile project;
    project.Read("");
    TStatement_Work w;
    EXPECT_EQ(Fill(w, root, 183, 3, &project), (TRows{{"2", "40.000", "40.000"}, {"1", "60.000", "100.000"}}));
    // With a concrete first storey the timber storeys get the prefix 木造 and a row RC1 follows
    // them.
    project.Kouzou.FirstStoreyRC = true;
    const TRows mixed = Fill(w, root, 183, 7, &project);
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[0][0], "木造2");
    // The storey shear set for storey 1, 20000 N, is in the seventh column as 20.000 kN.
    EXPECT_EQ(mixed[1][6], "20.000");
    // 200,000 N by default: 100 + 200 kN.
    EXPECT_EQ(mixed[2], (std::vector<std::string>{"RC1", "200.000", "300.000", "0.000", "0.000", "0.000", "0.000"}));
}

// The two-storey box after a wall-quantity run (figures of the wall-quantity
// house test): 26.4992 m² a storey, seismic required 5.565 m (2F) and
// 8.745 m (1F), existing 36.40 m (X) and 18.20 m (Y).
using SummaryWallQuantityHouse = WallRouteHouse;

TEST_F(SummaryWallQuantityHouse, OneRowPerStoreyAndDirectionAsFormattedTexts) {
    TTwoStoreyBoxHouse h;
    // The other columns need a finished run, so a failed calculation stops the test here and
    // prints the last dialog text as the reason.
    ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    const TKeisanWallComp& wc = h.Root.WallComp;
    TStatement_Work w;
    const TRows rows = Fill(w, h.Root, 185, 9);
    ASSERT_EQ(rows.size(), 4u);
    const char* storeys[4] = {"2", "1", "2", "1"};
    const char* required[4] = {"5.565", "8.745", "5.565", "8.745"};
    const char* existing[4] = {"36.400", "36.400", "18.200", "18.200"};
    for (size_t i = 0; i < 4; ++i) {
        // The rows run X 2, X 1, Y 2, Y 1: i = 2 is Y on storey 2.
        const bool x = i < 2;
        const int s = i % 2 == 0 ? 2 : 1;
        EXPECT_EQ(rows[i][0], x ? "X" : "Y") << i;
        EXPECT_EQ(rows[i][1], storeys[i]) << i;
        EXPECT_EQ(rows[i][2], "26.4992") << i;
        EXPECT_EQ(rows[i][4], required[i]) << i;
        EXPECT_EQ(rows[i][6], existing[i]) << i;
        EXPECT_EQ(rows[i][8], "") << i;
        // The governing ratio is the larger of the seismic and wind ones.
        const double seismic = x ? wc.GetSeismicRatioX(s) : wc.GetSeismicRatioY(s);
        const double wind = x ? wc.GetWindRatioX(s) : wc.GetWindRatioY(s);
        // The ratio is formatted from the run's own values with three decimals instead of being
        // compared with a fixed text.
        EXPECT_EQ(rows[i][7], FormatValue(h.Root, 0, std::max(seismic, wind), TStaUnit{0, 0, 3}, false)) << i;
    }
    EXPECT_EQ(Flags(w, 1), (std::vector<int>{1, 2, 1, 2}));
    // The storey column is not joined, as each storey has one row per direction here.
    EXPECT_EQ(Flags(w, 2), (std::vector<int>{1, 1, 1, 1}));
}

TEST(SummaryTables, WallRatioShowsWindOnlyWhenClearlyAboveSeismic) {
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    OpenBuildInfo().FloorCount = 1;
    TKeisanMain root;
    const struct {
        double Seismic, Wind;
        // With 1.2 against 1.5 the wind ratio is shown, with 1.6 against 1.5 the seismic one
        // stays, and a seismic ratio of 0 gives way to wind.
        const char* Want;
    } cases[] = {{1.2, 1.5, "1.500"}, {1.6, 1.5, "1.600"}, {0, 0.25, "0.250"}};
    for (const auto& c : cases) {
        root.WallComp.SetSeismicRatioX(1, c.Seismic);
        root.WallComp.SetWindRatioX(1, c.Wind);
        TStatement_Work w;
        // One storey means row 0 is X on storey 1, the values just set; index 7 is the eighth
        // column.
        EXPECT_EQ(Fill(w, root, 185, 8)[0][7], c.Want) << c.Seismic;
    }
}

namespace {

// Adds one bar with fixed strengths. Of the values at index 1 only the compression is set, which
// is why the bar table shows 0 for the other two. Fa is the bond stress the concrete table lists.
void AddBond(TSyukinTopBtmData& Group, const std::string& Bar, double Fa) {
    auto b = std::make_unique<TSyukinEdgeCent>();
    b->Rebar->Name = Bar;
    b->Rebar->AllowableCompression.Set(0, 195), b->Rebar->AllowableTension.Set(0, 195);
    b->Rebar->AllowableShear.Set(0, 195), b->Rebar->AllowableCompression.Set(1, 295);
    b->Rebar->BaseStrength = 295;
    b->BondFa.Set(0, Fa);
    Group.Bars.Add(std::move(b));
}

// A foundation beam with one D13 bar in top group 1 for each bond stress given. An empty concrete
// name is allowed and serves to test that such a beam gives no row.
std::unique_ptr<TKisoInfo> Beam(const std::string& Concrete, std::initializer_list<double> TopBonds) {
    auto f = std::make_unique<TKisoInfo>();
    f->ConcreteName = Concrete;
    f->AllowableCompressionFc.Set(0, 7), f->AllowableShearFs.Set(0, 0.7);
    for (const double fa : TopBonds) AddBond(*f->MainBars->GetTopBar(1), "D13", fa);
    return f;
}

}  // namespace

TEST(SummaryTables, ConcreteRowsListTheDistinctBondStressesSorted) {
    TKeisanMain root;
    // The repeated 1.5 counts once and the values are sorted, so this beam gives the rows 1.2 and
    // 1.5. The third beam adds 1.2, 1.5 and 1.8, which makes five rows in all.
    root.KisoInfos.Add(Beam("Fc21", {1.5, 1.2, 1.5}));
    root.KisoInfos.Add(Beam("Fc21", {1.5, 1.2}));       // the same group again: dropped
    root.KisoInfos.Add(Beam("Fc21", {1.5, 1.2, 1.8}));  // one row more: stays
    root.KisoInfos.Add(Beam("", {2.0}));                 // no concrete: no row
    TStatement_Work w;
    TKeisanEnv env;
    env.LoadFromIni("", "", "");
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &root, c.Env = &env, c.ReportMode = 3, c.TableKind = 175;
    FillReportTable(w, c);
    TRows rows;
    for (int i = 0; i < w.Gaiyou.Count(); ++i) {
        std::vector<std::string> r;
        for (int k = 1; k <= 9; ++k) r.push_back(w.Gaiyou.GetItem(i)->Text(k));
        rows.push_back(r);
    }
    const std::vector<std::string> s = {"長期の2倍", "長期の1.5倍", "長期の2倍"};
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Fc21", "7.00", "0.70", "1.2", "", s[0], s[1], s[2], ""}));
    EXPECT_EQ(rows[1][3], "1.5");
    EXPECT_EQ(rows[4][3], "1.8");
    // The first 1 opens the group of two rows and the second the group of three.
    EXPECT_EQ(Flags(w, 1), (std::vector<int>{1, 2, 1, 2, 2}));
    // The fifth column has 0, not 1, on the rows that open a group.
    EXPECT_EQ(Flags(w, 5), (std::vector<int>{0, 2, 0, 2, 2}));
    // Only the very first row of the table carries the fixed texts.
    EXPECT_EQ(Flags(w, 6), (std::vector<int>{1, 2, 2, 2, 2}));
}

TEST(SummaryTables, BarsAndBoltsOnceEachWithTheirAllowableStresses) {
    TKeisanMain root;
    root.KisoInfos.Add(Beam("Fc21", {1.5}));
    root.KisoInfos.Add(Beam("Fc24", {1.2}));  // the same bar: one row
    auto sill = std::make_unique<TBaseInfo>();
    auto bolt = std::make_unique<TAnkBoltInfo>();
    bolt->Name = "M12";
    bolt->BaseStrength = 235;
    sill->AnchorBolts.Add(std::move(bolt));
    auto unnamed = std::make_unique<TAnkBoltInfo>();
    // A bolt without a name gives no row.
    sill->AnchorBolts.Add(std::move(unnamed));
    root.BaseInfos.Add(std::move(sill));
    TStatement_Work w;
    // Columns 2 to 4 are compression, tension and shear at index 0, columns 5 to 7 the same at
    // index 1, and column 8 the base strength. The bolt sets no allowable stresses, so its six
    // cells print 0.
    EXPECT_EQ(Fill(w, root, 176, 9), (TRows{{"D13", "195", "195", "195", "295", "0", "0", "295", ""},
                                            {"M12", "0", "0", "0", "0", "0", "0", "235", ""}}));
}

TEST(SummaryTables, TimberUsesMergeTheMemberKindsOfOneGrade) {
    auto set = std::make_unique<TMastSet>();
    // This name is split in two: table 174 prints E70 and 杉 in separate columns, table 177 joins
    // them as E70杉. ヒノキ has no grade part and leaves that column empty.
    AddMasterRow(set->GetSheet(0), 10, "杉?E70", {0});
    AddMasterRow(set->GetSheet(0), 20, "ヒノキ", {0});
    TScopedGlobal<std::unique_ptr<TMastSet>> masters(gMastSet, std::move(set));
    TScopedModel model;
    // Two beams of the same material but of types 1 and 4, so that one grade collects two
    // different beam uses.
    for (const Byte type : {1, 4}) {
        TBeamRec b{};
        b.ID = type, b.MatCode1 = 10, b.BeamType = type;
        model->Beams.Append(b);
    }
    TSillRec s{};
    s.ID = 1, s.MatCode1 = 10;
    model->Sills.Append(s);
    s.ID = 2, s.MatCode1 = 20;
    model->Sills.Append(s);
    TKeisanMain root;
    const struct {
        int32_t Address;
        // The part below a million is the member's position from 1, not its ID: 2000002 is the
        // second beam, whose ID is 4. The plain 1 and 2 are the sills. 4000001 must leave no row
        // in either table.
        double Fc;
    } members[] = {{2000001, 17.7}, {2000002, 17.7}, {1, 17.7}, {2, 20.7}, {4000001, 1}};
    for (const auto& m : members) {
        auto d = std::make_unique<TDSantei>();
        d->SetOfsIndex(m.Address);
        d->SetMaterial("製材"), d->SetGrade("JAS");
        d->SetBaseFc(m.Fc), d->SetBaseFby(22.2), d->SetBaseFs(1.8), d->SetBaseFcv(6);
        root.SectionChecks.Add(std::move(d));
    }
    TStatement_Work w;
    // Both beams and the first sill share one material, so their uses are listed together in a
    // single row.
    EXPECT_EQ(Fill(w, root, 174, 5), (TRows{{"製材", "JAS", "E70", "杉", "梁（胴差）、梁（軒桁）、土台"},
                                            {"製材", "JAS", "", "ヒノキ", "土台"}}));
    EXPECT_EQ(Fill(w, root, 177, 7), (TRows{{"製材", "E70杉", "17.7", "22.2", "1.8", "6.0", ""},
                                            {"製材", "ヒノキ", "20.7", "22.2", "1.8", "6.0", ""}}));
}

TEST(SummaryTables, BracesCountTheBraceMembersOfTheirWall) {
    TScopedModel model;
    // Walls 5, 6, 7 carry one, three and no brace members.
    for (const Integer id : {5, 6, 7}) {
        TWallRec wall{};
        wall.ID = id;
        model->Walls.Append(wall);
    }
    for (const Integer wallId : {5, 6, 6, 6}) {
        THagaraRec h{};
        h.WallID = wallId, h.FrameKind = kFrameSujikai;
        model->Hagara.Append(h);
    }
    THagaraRec stud{};
    // Frame kind 1 is not a brace, so wall 7 has a member but none that counts.
    stud.WallID = 7, stud.FrameKind = 1;
    model->Hagara.Append(stud);
    TKeisanMain root;
    // WallIndex is the position from 1, so 1 is the wall with ID 5. The second 1 repeats a brace
    // already listed and adds no row.
    for (const int index : {1, 2, 3, 1}) {
        auto w = std::make_unique<TKeisanWall>();
        w->WallIndex = index;
        // Index 3 gets a brace name and multiplier too; its row is still missing below, because
        // its wall has no brace members.
        w->BraceMultName = index == 1 ? "筋かい30×90" : "筋かい45×90";
        w->BraceMult = index == 1 ? 1.5 : 2, w->BraceMultComp = 1.5, w->BraceMultTens = 1.5;
        root.Walls.Add(std::move(w));
    }
    TStatement_Work w;
    // One brace member prints as 片筋かい and three print as 両筋かい.
    EXPECT_EQ(Fill(w, root, 179, 5), (TRows{{"筋かい30×90", "片筋かい", "1.50", "1.50", "1.50"},
                                            {"筋かい45×90", "両筋かい", "2.00", "1.50", "1.50"}}));
}

// The shipped summary set composed for the calculated box house: its tags,
// free text and tables land on the pages.
TEST_F(SummaryWallQuantityHouse, ShippedSummaryPrintsTheOutlineFreeTextAndStoreyTables) {
    TTwoStoreyBoxHouse h;
    // The run writes into the global results, which the report is composed from below, and not
    // into the house's own Root.
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << ScriptedDialogs().LastText();
    TScopedGlobal<std::string> set(gGaiyouStatementDir, NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Gaiyou_Statement");
    // Must come before the template run, which needs it to replace the summary's tags; the empty
    // expander set after the run takes it off again.
    InstallSummaryExpander();
    TReportWindowState w;
    w.Settings = std::make_unique<TKeisanEnv>();
    w.Settings->LoadFromIni("", "", "");
    w.ProjectSettings = std::make_unique<TDataWorkFile>();
    w.ProjectSettings->Read(fFolder.Path());
    // Selects the shipped text file whose sentence about the timber house is searched for below.
    w.ProjectSettings->Kouzou.StructuralFeatures = "標準.txt";
    const std::string report = fFolder.Path() + "/構造計算概要書";
    ASSERT_EQ(LoadPageStandard(w.Kijun, report, gGaiyouStatementDir, cSummaryReport, "構造計算概要書（基準）.ini"), 2);
    const int32_t pages = RunReportTemplate(Model(), TestResults(), w, 0);
    SetReportTextExpander(cSummaryReport, {});
    ASSERT_GT(pages, 0);
    // As the report window finishes them: the pages waiting for the total
    // reach their files then.
    w.Kijun.Paper.PageCount = pages;
    FinishPages(w);
    std::string all;
    for (int32_t p = 1; p <= pages; ++p) {
        TStatement_Page page;
        const TStatement_Page* shown = &w.Page;
        // The last page is still held in the window state; the pages before it are read back from
        // their files.
        if (p < pages) {
            ASSERT_TRUE(LoadPageFile(page, report, p)) << p;
            shown = &page;
        }
        for (int i = 0; i < shown->Texts.Count(); ++i) all += shown->Texts.GetItem(i)->Text + "\n";
    }
    // The page texts are collected by now, so the global results can be emptied for the tests that
    // follow.
    TestResults().Clear();
    for (const char* want : {"階数：地上２階", "木造軸組工法による2階建ての住宅である。", "国土交通大臣", "26.4992",
                             "5.565", "8.745", "36.400", "18.200"})
        EXPECT_NE(all.find(want), std::string::npos) << want;
    // Finished, no tag is left (not even the page total of the footer).
    for (size_t p; (p = all.find("$総ページ数$")) != std::string::npos;) all.erase(p, std::string("$総ページ数$").size());
    EXPECT_EQ(all.find("$"), std::string::npos) << all;
}

}  // namespace summary_tables_test
