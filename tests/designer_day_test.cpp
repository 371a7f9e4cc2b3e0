// A designer's day: a two-storey house entered only through the commands
// and the parameter panel's pages, as the plan window takes them (clicks,
// page values, 確定), then calculated, reported and sent to the NC check.
// Nothing below writes a model record by hand; the hand values of the wall
// quantities are worked out next to their checks.

#include <set>
#include <tuple>

#include "core/settings/nc_settings.h"
#include "tests/support/designer_day.h"
#include "tests/support/quiet_search_progress.h"

namespace designer_day {

namespace {

TEST_F(DesignersDay, AHouseEnteredThroughTheWindowCalculatesAsWorkedByHand) {
    EnterTheHouse();
    const BuildingModel& m = *H.Model;
    ASSERT_EQ(m.Columns.Count(), 23) << ::testing::PrintToString(H.Messages());
    // 1F: 8 outer pieces along X, 4 along Y, 2 inner; 2F: 6 and 4.
    ASSERT_EQ(m.Walls.Count(), 24) << ::testing::PrintToString(H.Messages());
    ASSERT_EQ(m.Openings.Count(), 2) << ::testing::PrintToString(H.Messages());
    for (Integer i = 1; i <= m.Openings.Count(); ++i) EXPECT_GT(+m.Openings[i].WallID, 0) << i;
    // The first wall runs from the 120 corner column's face to the 105
    // column's, and keeps the plywood chosen on its page.
    const TWallRec w1 = m.Walls[1];
    EXPECT_NEAR(w1.P1.X, 6000, 1e-6);
    EXPECT_NEAR(w1.P2.X, 176750, 1e-6);
    EXPECT_EQ(+w1.FaceSpec1, kPlywood);
    EXPECT_EQ(+w1.FaceSpec2, -1);
    EXPECT_EQ(m.Beams.Count(), 4) << ::testing::PrintToString(H.Messages());
    int faces = 0;
    for (Integer i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Layer == 1) ++faces;
    EXPECT_EQ(faces, 4);  // a hip roof

    CalculationPage();
    ASSERT_NO_FATAL_FAILURE(Calculate());
    const TKeisanMain& r = TestResults();

    // The eaves on the roof beams at 6.25 m; the hip ridge stands above
    // them by the rise over half the 6.37 m eave span, 0.4 x 3.185 = 1.274.
    EXPECT_NEAR(r.Build.EaveHeight, 6.25, 1e-6);
    EXPECT_NEAR(r.Build.MaxHeight, 6.25 + 1.274, 1e-6);
    // Floor areas on the column centres: 7.28 x 5.46 = 39.7488 m2 and
    // 5.46 x 5.46 = 29.8116 m2.
    EXPECT_NEAR(r.Build.GetFloorArea(1), 39.7488, 1e-6);
    EXPECT_NEAR(r.Build.GetFloorArea(2), 29.8116, 1e-6);
    // Required against earthquakes, heavy roof: 1F 0.33 x 39.7488 =
    // 13.1171 m, 2F 0.21 x 29.8116 = 6.2604 m.
    const TKeisanWallComp& w = r.WallComp;
    EXPECT_NEAR(w.GetSeismicReqWall(1), 13.1171, 1e-3);
    EXPECT_NEAR(w.GetSeismicReqWall(2), 6.2604, 1e-3);
    // Existing: every full-height wall 2.5 (plywood) + 0.9 (gypsum) = 3.4;
    // the window and door walls bear nothing. 1F X: six 1.82 m walls,
    // 6 x 1.82 x 3.4 = 37.128 m; 1F Y: six 2.73 m walls (west, east,
    // inner), 55.692 m; 2F X: 37.128 m; 2F Y: four 2.73 m walls, 37.128 m.
    EXPECT_NEAR(w.GetExistWallX(1), 37.128, 1e-6);
    EXPECT_NEAR(w.GetExistWallY(1), 55.692, 1e-6);
    EXPECT_NEAR(w.GetExistWallX(2), 37.128, 1e-6);
    EXPECT_NEAR(w.GetExistWallY(2), 37.128, 1e-6);
    // Quarters. 1F X walls by Y quarters of 7.28 x 1.365 = 9.9372 m2, both
    // under the 2F: 0.33 x 9.9372 = 3.2793 m; south holds three walls
    // (18.564 m), north three (18.564 m). 1F Y walls by X quarters of
    // 1.82 x 5.46 = 9.9372 m2: the west under the 2F needs 3.2793 m, the
    // east beside it only the one-storey 0.15 x 9.9372 = 1.4906 m; each
    // holds its two outer walls, 18.564 m.
    const TKeisanBalanceXY& bx1 = *r.Balance.GetBalanceX(1);
    const TKeisanBalanceXY& by1 = *r.Balance.GetBalanceY(1);
    for (const TKeisanBalancePlusMnus* side :
         {bx1.PlusSide.get(), bx1.MinusSide.get(), by1.PlusSide.get(), by1.MinusSide.get()}) {
        EXPECT_NEAR(side->Area, 9.9372, 1e-6);
        EXPECT_NEAR(side->ExistWall46, 18.564, 1e-6);
    }
    EXPECT_NEAR(bx1.PlusSide->ReqWall, 3.2793, 1e-3);
    EXPECT_NEAR(bx1.MinusSide->ReqWall, 3.2793, 1e-3);
    EXPECT_NEAR(std::min(by1.PlusSide->ReqWall, by1.MinusSide->ReqWall), 1.4906, 1e-3);
    EXPECT_NEAR(std::max(by1.PlusSide->ReqWall, by1.MinusSide->ReqWall), 3.2793, 1e-3);
    // 2F quarters of 5.46 x 1.365 = 7.4529 m2 need 0.21 x 7.4529 = 1.5651 m
    // and hold 18.564 m on every side.
    for (const TKeisanBalanceXY* b : {r.Balance.GetBalanceX(2), r.Balance.GetBalanceY(2)})
        for (const TKeisanBalancePlusMnus* side : {b->PlusSide.get(), b->MinusSide.get()}) {
            EXPECT_NEAR(side->Area, 7.4529, 1e-6);
            EXPECT_NEAR(side->ReqWall, 1.5651, 1e-3);
            EXPECT_NEAR(side->ExistWall46, 18.564, 1e-6);
        }
    ClearCalcPhases();

    // The wall-quantity report composed from the shipped templates and
    // printed to PDF: pdftotext finds the chapters and the lengths above as
    // the shipped unit settings print them (m to three decimals).
    InstallOutlineChapterQuantities();
    InstallMaterialChapterQuantities();
    InstallWallCheckChapterQuantities();
    InstallAssumedLoadChapterQuantities();
    InstallWallQuantityExpander();
    {
        const auto report = ShownReport(2);
        const std::string pdf = gTmpPath + "report.pdf";
        ASSERT_TRUE(report->WritePdf(pdf)) << ScriptedDialogs().LastText();
        const std::string text = ShellOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
        for (const char* heading : {"壁量計算書", "一般事項", "使用材料", "壁量のチェック", "バランスよい壁配置のチェック",
                                    "柱頭柱脚の接合部のチェック"})
            EXPECT_NE(text.find(PathToUtf8(heading)), std::string::npos) << heading;
        for (const char* v : {"39.7488", "29.8116", "13.117", "6.260", "37.128", "55.692", "3.279", "1.491", "1.565"})
            EXPECT_NE(text.find(v), std::string::npos) << v;
    }
    for (uint8_t c = 3; c <= 14; ++c) SetChapterQuantityTable(cWallQuantityReport, c, nullptr);
    for (const uint8_t c : {3, 5, 6, 8}) SetChapterQuantityTable(cAllowableStressReport, c, nullptr);

    // The one-member NC check of the inner 1F column (nothing else near it)
    // with the shipped maker: its
    // file is written for the owner and read back; the maker's checking
    // program is not on this machine, which the check says.
    Owner();
    RegisterNcWriters();
    ScriptedDialogs().Reset();
    Storey(1);
    Begin(cOpNCCheckOne);
    H.Click(At(3640, 2730));
    ASSERT_FALSE(LastNcCheckFolder().empty()) << ::testing::PrintToString(H.Messages());
    const std::string written = LastNcCheckFolder() + "/設計者.CSV";
    ASSERT_TRUE(FileExists(written)) << written;
    TStringList lines;
    lines.LoadFromFile(written);
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_NE(lines[0].find("NAM="), std::string::npos) << lines[0];
    EXPECT_NE(ScriptedDialogs().LastText().find("NCCheckJ.exe"), std::string::npos) << ScriptedDialogs().LastText();
    EXPECT_NE(ScriptedDialogs().LastText().find("が設定されていない。"), std::string::npos);
    RemoveLastNcCheckFolder();
    TestResults().Clear();
}

// A 1,820 x 1,820 void in the south-west corner of the 2F (X 0 to 1,820,
// Y 0 to 1,820), entered each of the three ways the menu offers, then the
// wall route from the menu's calculation. The floor area subtracts only a
// room of the kind 吹抜け (the help's «吹抜けの面積» says so): there the
// void's part inside the 2F floor region, 1.82 x 1.82 = 3.3124 m2, is the
// atrium area and the 2F floor 29.8116 - 3.3124 = 26.4992 m2. A 床開口
// (床・天井 → 床開口 → 矩形入力) cuts the floor boards and a 吹き抜け領域
// (部屋・領域・荷重 → 吹き抜け領域 → 入力) serves the joint placement: the
// 2F keeps its 29.8116 m2 with either. The 1F is 7.28 x 5.46 = 39.7488 m2
// each time.
TEST_F(DesignersDay, A2FVoidCountsInTheFloorAreaAsTheHelpSays) {
    const struct {
        const char* Way;
        TOpeType Op;
        uint8_t Kind;
        double Atrium, Floor2;
    } ways[] = {
        {"部屋 吹抜け", cOpRoom_Poly, kKindRoom, 3.3124, 26.4992},
        {"床開口 矩形入力", cOpFlop_Grid2, kKindFloorOpening, 0, 29.8116},
        {"吹き抜け領域 入力", cOpHolOutl_Inp, kKindOutline, 0, 29.8116},
    };
    EnterTheHouse();
    CalculationPage();
    for (const auto& w : ways) {
        SCOPED_TRACE(w.Way);
        // Each way on the house without the others.
        H.Model->Rooms.Clear();
        H.Model->FloorOpenings.Clear();
        for (Integer i = H.Model->Perimeters.Count(); i >= 1; --i)
            if (H.Model->Perimeters[i].RegionKind == kRegionVoid) H.Model->Perimeters.DeleteAt(i);
        Storey(2);
        Begin(w.Op, w.Kind);
        if (w.Op == cOpRoom_Poly) {
            TPanelPage& p = fReal->Panel->Page(1);
            p["cmbRomInp"].Combo.Select(0);
            PickCode(p["cmbRoomInp_dtype"].Combo, kRoomVoid);
            fReal->Panel->cmbRoomInp_dtypeChange();
            if (p["cmbRoomInp_Youto"].Enabled) p["cmbRoomInp_Youto"].Combo.Select(0);
        }
        // The 床開口 page shows the clicked size: confirmed as it stands.
        if (w.Op == cOpFlop_Grid2) fView->Then([](TPF301&) {});
        ScriptedDialogs().Reset();
        H.Click(At(0, 0));
        H.Click(At(1820, 1820));
        if (w.Op == cOpRoom_Poly) {
            ASSERT_EQ(H.Model->Rooms.Count(), 1) << PathToUtf8(ScriptedDialogs().LastText());
        }
        if (w.Op == cOpFlop_Grid2) {
            ASSERT_EQ(H.Model->FloorOpenings.Count(), 1) << PathToUtf8(ScriptedDialogs().LastText());
        }
        if (w.Op == cOpHolOutl_Inp) {
            int voids = 0;
            for (Integer i = 1; i <= H.Model->Perimeters.Count(); ++i)
                voids += H.Model->Perimeters[i].RegionKind == kRegionVoid && H.Model->Perimeters[i].Floor == 2;
            ASSERT_EQ(voids, 1);
        }
        H.Escape();
        ASSERT_NO_FATAL_FAILURE(Calculate());
        const TKeisanMain& r = TestResults();
        EXPECT_NEAR(r.Build.GetAtriumArea(2), w.Atrium, 1e-6);
        EXPECT_NEAR(r.Build.GetFloorArea(2), w.Floor2, 1e-6);
        EXPECT_NEAR(r.Build.GetFloorArea(1), 39.7488, 1e-6);
        ClearCalcPhases();
        TestResults().Clear();
    }
    // The help of the wall route names the input the floor area reads and
    // the two it does not.
    std::ifstream file(gAppPath + "Help/NUP_HelpH.html", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    for (const char* said : {"吹抜けの面積", "種類を「吹抜け」にした部屋", "「床・天井」→「床開口」",
                             "「部屋・領域・荷重」→「吹き抜け領域」→「入力」", "床面積から引きません"})
        EXPECT_NE(text.find(PathToUtf8(said)), std::string::npos) << PathToUtf8(said);
}

// The second house on the wall route: every 120 wall ends on the column at
// its corner or junction, counts with its boards, and the L-shaped 1F
// outline closes; the quantities against hand values.
TEST_F(DesignersDaySecondHouse, AnLShapedHouseWithThickWallsCalculatesAsWorkedByHand) {
    EnterTheSecondHouse();
    const BuildingModel& m = *H.Model;
    // 4 通し柱, 6 管柱 on the 1F, 4 on the 2F.
    ASSERT_EQ(m.Columns.Count(), 14) << ::testing::PrintToString(H.Messages());
    for (Integer i = 1; i <= 4; ++i) {
        EXPECT_EQ(+m.Columns[i].ColmType, 0) << i;
        EXPECT_EQ(+m.Columns[i].FloorHi, 3) << i;
    }
    // 1F: south 3 pieces, east 1, wing north 1, east of the square 1, north
    // 2, west 2, the two inner walls 1 each (12); 2F: 2 a side (8).
    ASSERT_EQ(m.Walls.Count(), 20) << ::testing::PrintToString(H.Messages());
    // Every wall end touches the footprint of a column: half the 105 管柱
    // (52.5 mm) or of the 120 通し柱 (60 mm) from the axis the wall ends at.
    for (Integer i = 1; i <= m.Walls.Count(); ++i) {
        const TWallRec w = m.Walls[i];
        for (const TPoint2D& end : {TPoint2D(w.P1), TPoint2D(w.P2)}) {
            bool on = false;
            for (Integer c = 1; c <= m.Columns.Count(); ++c) {
                const TColmRec col = m.Columns[c];
                if (col.FloorLo > w.FloorLo || w.FloorLo > col.FloorHi) continue;
                const double half = col.Width / 2;
                on = on || (std::fabs(end.X - col.Pos.X) <= half + 1e-6 && std::fabs(end.Y - col.Pos.Y) <= half + 1e-6);
            }
            EXPECT_TRUE(on) << "wall " << i << " end " << end.X / kMm << ", " << end.Y / kMm;
        }
    }

    CalculationPage();
    ASSERT_NO_FATAL_FAILURE(Calculate());
    const TKeisanMain& r = TestResults();
    // Floor areas on the column centres: 1F 5.46 x 5.46 + 3.64 x 3.64 =
    // 29.8116 + 13.2496 = 43.0612 m2; 2F 29.8116 m2.
    EXPECT_NEAR(r.Build.GetFloorArea(1), 43.0612, 1e-6);
    EXPECT_NEAR(r.Build.GetFloorArea(2), 29.8116, 1e-6);
    // Required against earthquakes, heavy roof: 1F 0.33 x 43.0612 =
    // 14.2102 m, 2F 0.21 x 29.8116 = 6.2604 m.
    const TKeisanWallComp& w = r.WallComp;
    EXPECT_NEAR(w.GetSeismicReqWall(1), 14.2102, 1e-3);
    EXPECT_NEAR(w.GetSeismicReqWall(2), 6.2604, 1e-3);
    // Existing, every wall 2.5 + 0.9 = 3.4 on its axis length. 1F X: south
    // 9.10, wing north 3.64, inner 5.46, north 5.46 = 23.66 m, x 3.4 =
    // 80.444 m; 1F Y: west 5.46, x = 5,460 (inner 3.64 and outer 1.82)
    // 5.46, east 3.64 = 14.56 m, 49.504 m; 2F: 2 x 5.46 x 3.4 = 37.128 m
    // each way.
    EXPECT_NEAR(w.GetExistWallX(1), 80.444, 1e-6);
    EXPECT_NEAR(w.GetExistWallY(1), 49.504, 1e-6);
    EXPECT_NEAR(w.GetExistWallX(2), 37.128, 1e-6);
    EXPECT_NEAR(w.GetExistWallY(2), 37.128, 1e-6);
    // Quarters of the 1F (the 2F floor beams cover the whole L). X walls by
    // Y quarters of 5.46 / 4 = 1.365: south 9.10 x 1.365 = 12.4215 m2 and
    // north 5.46 x 1.365 = 7.4529 m2, both under the 2F: 0.33 x 12.4215 =
    // 4.0991 m and 0.33 x 7.4529 = 2.4595 m; the south wall holds 9.10 x
    // 3.4 = 30.94 m, the north 18.564 m. Y walls by X quarters of 9.10 / 4
    // = 2.275: west 2.275 x 5.46 = 12.4215 m2 under the 2F, 4.0991 m,
    // holding the west wall's 18.564 m; east 2.275 x 3.64 = 8.281 m2 of
    // one storey, 0.15 x 8.281 = 1.2422 m, holding the east wall's 3.64 x
    // 3.4 = 12.376 m.
    struct TQuarter {
        const TKeisanBalancePlusMnus* Side;
        double Area, Required, Existing;
    };
    const TKeisanBalanceXY& bx1 = *r.Balance.GetBalanceX(1);
    const TKeisanBalanceXY& by1 = *r.Balance.GetBalanceY(1);
    for (const TQuarter& q : {TQuarter{bx1.MinusSide.get(), 12.4215, 4.0991, 30.94},
                              TQuarter{bx1.PlusSide.get(), 7.4529, 2.4595, 18.564},
                              TQuarter{by1.MinusSide.get(), 12.4215, 4.0991, 18.564},
                              TQuarter{by1.PlusSide.get(), 8.281, 1.2422, 12.376}}) {
        EXPECT_NEAR(q.Side->Area, q.Area, 1e-6);
        EXPECT_NEAR(q.Side->ReqWall, q.Required, 1e-3);
        EXPECT_NEAR(q.Side->ExistWall46, q.Existing, 1e-6);
    }
    // 2F quarters of 5.46 x 1.365 = 7.4529 m2: 0.21 x 7.4529 = 1.5651 m,
    // each side's outer wall 18.564 m.
    for (const TKeisanBalanceXY* b : {r.Balance.GetBalanceX(2), r.Balance.GetBalanceY(2)})
        for (const TKeisanBalancePlusMnus* side : {b->PlusSide.get(), b->MinusSide.get()}) {
            EXPECT_NEAR(side->Area, 7.4529, 1e-6);
            EXPECT_NEAR(side->ReqWall, 1.5651, 1e-3);
            EXPECT_NEAR(side->ExistWall46, 18.564, 1e-6);
        }
    ClearCalcPhases();

    InstallOutlineChapterQuantities();
    InstallMaterialChapterQuantities();
    InstallWallCheckChapterQuantities();
    InstallAssumedLoadChapterQuantities();
    InstallWallQuantityExpander();
    {
        const auto report = ShownReport(2);
        const std::string pdf = gTmpPath + "second.pdf";
        ASSERT_TRUE(report->WritePdf(pdf)) << ScriptedDialogs().LastText();
        const std::string text = ShellOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
        // 4.2 見付図 as pdftotext reads it: per table, per storey, the rows'
        // areas and the printed 合計 and 累積.
        const std::vector<TElevationTable> tables = ElevationTables(text);
        ASSERT_EQ(tables.size(), 2u) << text;
        // Both elevations of the 2F from 2FL + 1.35 = 4.70 m: the wall up to
        // the eaves at 6.25 m, 5.58 m wide on the wall faces, 5.58 x 1.55 =
        // 8.6490 m2, and the hip roof's two triangles of 3.185 m under its
        // rise of 0.4 x 3.185 = 1.274 m, 2 x 2.0288 m2: 12.7067 m2. The 1F
        // band from 1FL + 1.35 = 1.80 m up to 4.70 m: 5.58 x 2.90 = 16.1820
        // m2, and on the side that sees the wing its wall up to 3.35 m, 3.64
        // x 1.55 = 5.6420 m2, together 21.8240 m2.
        const double totals[2][2] = {{21.8240, 12.7067}, {16.1820, 12.7067}};
        for (size_t t = 0; t < tables.size(); ++t) {
            ASSERT_EQ(tables[t].size(), 2u) << t;
            for (const TElevationGroup& g : tables[t]) {
                double sum = 0;
                for (const double a : g.Areas) sum += a;
                // Each table's total is the sum of its own rows.
                EXPECT_NEAR(g.Total, sum, 1e-4 * g.Areas.size()) << "table " << t << " storey " << g.Storey;
                ASSERT_TRUE(g.Storey == 1 || g.Storey == 2) << g.Storey;
                EXPECT_NEAR(g.Total, totals[t][g.Storey - 1], 1e-4) << "table " << t << " storey " << g.Storey;
            }
            // 累積 of the 1F: its band and the 2F's.
            EXPECT_NEAR(tables[t][1].Cumulative, totals[t][0] + totals[t][1], 1e-4) << t;
        }
    }
    // Against wind, 0.5 m/m2 of the elevation above each FL + 1.35 m: the X
    // walls resist the 1F's 28.8887 m2, 14.444 m; the Y walls 34.5307 m2,
    // 17.265 m; the 2F 0.5 x 12.7067 = 6.353 m each way.
    EXPECT_NEAR(w.GetWindReqWallX(1), 14.444, 1e-3);
    EXPECT_NEAR(w.GetWindReqWallY(1), 17.265, 1e-3);
    EXPECT_NEAR(w.GetWindReqWallX(2), 6.353, 1e-3);
    EXPECT_NEAR(w.GetWindReqWallY(2), 6.353, 1e-3);
    for (uint8_t c = 3; c <= 14; ++c) SetChapterQuantityTable(cWallQuantityReport, c, nullptr);
    for (const uint8_t c : {3, 5, 6, 8}) SetChapterQuantityTable(cAllowableStressReport, c, nullptr);
    TestResults().Clear();
}

// The 1F quarters of the second house with and without the wing's floor
// beams, "1/4バランスで性能表示の壁量計算用床面積を使用する" on and off. With
// the setting on the quarters are cut from the horizontal diaphragm of the
// level above: without the wing's beams that is the 2F square alone, so
// the wing drops out of the quarters; with it off, from the 1F outline.
struct TQuarterCase {
    const char* Name;
    bool WingBeams, Performance;
    // Minus and plus sides, X then Y: area, required, existing.
    double Area[4], Required[4], Existing[4];
    // The wing roofed through the roof commands.
    bool WingRoof = false;
};

class SecondHouseQuarters : public DesignersDay, public ::testing::WithParamInterface<TQuarterCase> {};

TEST_P(SecondHouseQuarters, FollowTheOutlineTheSettingChooses) {
    const TQuarterCase& c = GetParam();
    EnterTheSecondHouse(c.WingBeams);
    if (c.WingRoof) RoofOverTheWing();
    CalculationPage();
    {
        TKeisanEnv env;
        env.LoadFromIni(gMastDir, gDataDir, gMastDir);
        env.BalanceFlpl = c.Performance;
        env.SaveToIni(gDataDir);
    }
    ASSERT_NO_FATAL_FAILURE(Calculate());
    const TKeisanMain& r = TestResults();
    const TKeisanBalanceXY& bx = *r.Balance.GetBalanceX(1);
    const TKeisanBalanceXY& by = *r.Balance.GetBalanceY(1);
    const TKeisanBalancePlusMnus* sides[4] = {bx.MinusSide.get(), bx.PlusSide.get(), by.MinusSide.get(),
                                              by.PlusSide.get()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(sides[i]->Area, c.Area[i], 1e-6) << i;
        EXPECT_NEAR(sides[i]->ReqWall, c.Required[i], 1e-3) << i;
        EXPECT_NEAR(sides[i]->ExistWall46, c.Existing[i], 1e-6) << i;
    }
    ClearCalcPhases();
    TestResults().Clear();
}

// The L (see the test above): X sides 12.4215 and 7.4529 m2, Y sides
// 12.4215 and 8.281 m2, the east Y side of one storey (0.15). The 2F
// square: every side 5.46 x 1.365 = 7.4529 m2 under the 2F, 0.33 x 7.4529
// = 2.4595 m; its Y quarter lines at x 1,365 and 4,095 take the west wall
// (18.564 m) and, east, both the walls on x 5,460 and 9,100: (5.46 + 3.64)
// x 3.4 = 30.94 m.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondHouseQuarters,
    ::testing::Values(TQuarterCase{"WingBeamsPerformanceOn", true, true, {12.4215, 7.4529, 12.4215, 8.281},
                                   {4.0991, 2.4595, 4.0991, 1.2422}, {30.94, 18.564, 18.564, 12.376}},
                      TQuarterCase{"WingBeamsPerformanceOff", true, false, {12.4215, 7.4529, 12.4215, 8.281},
                                   {4.0991, 2.4595, 4.0991, 1.2422}, {30.94, 18.564, 18.564, 12.376}},
                      TQuarterCase{"NoWingBeamsPerformanceOn", false, true, {7.4529, 7.4529, 7.4529, 7.4529},
                                   {2.4595, 2.4595, 2.4595, 2.4595}, {30.94, 18.564, 18.564, 30.94}},
                      TQuarterCase{"NoWingBeamsPerformanceOff", false, false, {12.4215, 7.4529, 12.4215, 8.281},
                                   {4.0991, 2.4595, 4.0991, 1.2422}, {30.94, 18.564, 18.564, 12.376}},
                      // A roof on the wing is no diaphragm: its beams are.
                      TQuarterCase{"RoofedWingWithoutBeamsPerformanceOn", false, true, {7.4529, 7.4529, 7.4529, 7.4529},
                                   {2.4595, 2.4595, 2.4595, 2.4595}, {30.94, 18.564, 18.564, 30.94}, true},
                      TQuarterCase{"RoofedWingPerformanceOn", true, true, {12.4215, 7.4529, 12.4215, 8.281},
                                   {4.0991, 2.4595, 4.0991, 1.2422}, {30.94, 18.564, 18.564, 12.376}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

// 立面図[全生成] on the 1F: a mark on every grid axis.
void DesignersDay::SectionMarksFromTheMenu() {
    TNoButtons buttons;
    TSubMenuClick menu{H.Core, buttons};
    Storey(1);
    TMenuItem item;
    item.Tag = cOpDan_Auto;
    H.Core.PostMenuCommand(&item);
    H.Drain();
    H.Escape();
    ASSERT_GT(PlanCoreLists().Danmen->Count(), 0) << ScriptedDialogs().LastText();
}

namespace {


// The elevation window's first pattern on the marks of the south axis and
// of the middle axis: the hip roof of 4/10 cut by each, and the building's
// outline up to the apex, worked by hand from the eaves at 6,250 mm.
// 出力 → 集計 from the menu over the program's start-up, the stock dialog
// as it opens (its 集計処理 pressed), the list's CSV written as its CSV出力
// writes it: the member records of report kind 0 and the CSV's rows
// (区分,種類,階,名称,割付名称,材種,等級,Ｗ,Ｈ,Ｌ,数量,...) by member type.
struct TTalliedRow {
    std::string Kind;
    Extended W = 0, H = 0, L = 0;
    int Count = 0;
};
struct TTally {
    std::vector<TPreData> Records;
    std::vector<TTalliedRow> Csv;
};
TTally TallyFromTheMenu(TCommandHarness& H) {
    TTally t;
    TOutputCommandWindows w;
    w.TallyStockDialog = PressTallyStockDialog;
    w.ShowTallyResults = [&t] {
        for (int i = 0; i < gPreDataList->Count(); ++i)
            if (gPreDataList->GetItem(i)->ReportKind == 0) t.Records.push_back(*gPreDataList->GetItem(i));
        ASSERT_EQ(ExportReportKindCsv(0, "集計リスト"), 0);
        for (const std::vector<std::string>& f : TallyListCsvRows())
            t.Csv.push_back({f[1], StrToFloat(f[7]), StrToFloat(f[8]), StrToFloat(f[9]), StrToInt(f[10])});
    };
    SetOutputCommandWindows(w);
    ChooseFromTheMenu(H, cOpSyukei);
    SetOutputCommandWindows({});
    return t;
}

// One 1,820 wide wall on the 1F between two 105 columns, entered through
// the wall page with a brace from its first end (筋かい 45 × 90) and studs
// of 30 × 105 at the project's pitch (ピッチ割, 455), then 集計 from the
// menu. The project leaves the studs' size open: the page's 間柱 row
// offers the master's first stud section (widths 27, 30, 36, 45; depths
// 105, 120: 27 × 105), and the designer picks 30 × 105 there. The wall runs between the columns' faces, 1,820 - 105 = 1,715 mm,
// from the 1F level at 450 to the 2F's at 3,350, 2,900 mm. The brace runs
// the wall's length and rises its height (the shipped machine settings
// clear nothing at its ends): sqrt(1,715² + 2,900²) = 3,369.16 mm. The
// three studs on the 455 grid (455, 910, 1,365) stand the wall's height
// let 9 mm into the members at head and foot (the machine settings'
// 間柱深さ柱頭 and 柱脚, 9 by default; the project's 上欠き and 下欠き
// ticked): 2,918 mm each.
TEST_F(DesignersDay, TheTallyListsABracedWallsBraceAndStudsAtTheirLengths) {
    Storey(1);
    Columns("105", {At(0, 0), At(1820, 0)});
    Begin(cOpWall_Inp);
    // The width of the shown 間柱 row cleared: 確定 says what to choose,
    // where the page shows it.
    std::string offered;
    bool shown = false;
    fView->Then([&offered, &shown](TPF301& P) {
        TPanelPage& p = P.Page(37);
        p["edtWallInp_Atu"].Text = "105";
        p.CheckRadio("rdoWallInp_S1");
        p.CheckRadio("rdoWallInp_FS");
        p.CheckRadio("rdoWallInp_M2");
        FirstMaterial(P, 37, "cmbWallInp_SZai", "cmbWallInp_STou");
        Pick(p["cmbWallInp_SW"].Combo, "45");
        Pick(p["cmbWallInp_SH"].Combo, "90");
        offered = p["cmbWallInp_MW"].Combo.Text + "×" + p["cmbWallInp_MH"].Combo.Text;
        shown = p["grpWallInp_M"].Visible && !p["grpWallInp_M"].HiddenForGood && p["cmbWallInp_MW"].Visible &&
                p["cmbWallInp_MW"].Enabled;
        p["cmbWallInp_MW"].Combo.Select(-1);
        p["cmbWallInp_MW"].Combo.Text.clear();
    });
    ScriptedDialogs().Reset();
    H.Click(At(0, 0));
    H.Click(At(1820, 0));
    H.Click(At(910, 0));
    EXPECT_EQ(offered, "27×105");
    EXPECT_TRUE(shown);
    EXPECT_EQ(H.Model->Walls.Count(), 0);
    EXPECT_NE(ScriptedDialogs().LastText().find("間柱の幅・高さが選ばれていません"), std::string::npos)
        << PathToUtf8(ScriptedDialogs().LastText());
    // The side clicked again shows the page anew, where the designer picks
    // the studs' size on the same row.
    fView->Then([](TPF301& P) {
        TPanelPage& p = P.Page(37);
        p.CheckRadio("rdoWallInp_FS");
        p.CheckRadio("rdoWallInp_M2");
        FirstMaterial(P, 37, "cmbWallInp_MZai", "cmbWallInp_MTou");
        Pick(p["cmbWallInp_MW"].Combo, "30");
        Pick(p["cmbWallInp_MH"].Combo, "105");
    });
    H.Click(At(910, 0));
    Drawn();
    ASSERT_EQ(H.Model->Walls.Count(), 1) << ::testing::PrintToString(H.Messages());

    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    const TTally t = TallyFromTheMenu(H);
    ASSERT_FALSE(HasFatalFailure());
    constexpr uint8_t kStud = 23, kBrace = 32;  // the member types of 間柱 and 筋違い
    const struct {
        uint8_t Type;
        const char* Kind;
        double W, H, L;
        int Count;
    } expected[] = {{kBrace, "筋違い", 45, 90, 3369.16, 1}, {kStud, "間柱", 30, 105, 2918, 3}};
    for (const auto& e : expected) {
        SCOPED_TRACE(PathToUtf8(e.Kind));
        int records = 0, rows = 0;
        for (const TPreData& r : t.Records) {
            if (r.MemberType != e.Type) continue;
            EXPECT_DOUBLE_EQ(r.Width, e.W);
            EXPECT_DOUBLE_EQ(r.Height, e.H);
            EXPECT_NEAR(r.Length, e.L, 0.005);
            records += r.Count;
        }
        EXPECT_EQ(records, e.Count);
        for (const TTalliedRow& r : t.Csv) {
            if (r.Kind != e.Kind) continue;
            EXPECT_NEAR(static_cast<double>(r.W), e.W, 1e-9);
            EXPECT_NEAR(static_cast<double>(r.H), e.H, 1e-9);
            EXPECT_NEAR(static_cast<double>(r.L), e.L, 0.005);
            rows += r.Count;
        }
        EXPECT_EQ(rows, e.Count);
    }
}

// The same wall as a designer on a new project enters it: 壁ﾏｽﾀ GW1 (an
// outer wall with studs, no braces) chosen in the code box and nothing else
// touched. The project leaves the studs' size open, so the page's shown
// 間柱 row holds the master's first stud section: スギ 無等級 27 × 105 (the
// stud widths 27, 30, 36, 45 and depths 105, 120 of the shipped master).
// The code asks for studs by pitch (ピッチ割 at the project's 455): three
// studs at 455, 910 and 1,365, each 2,900 + 2 × 9 = 2,918 mm long.
TEST_F(DesignersDay, AWallOfTheWallMasterEntersWithItsStudsAtTheShownSection) {
    // The wall master, as the program's start-up reads it before it makes
    // the panel.
    fReal.reset();
    gMastWall->LoadFromFolder(gMastDir + "/QMT");
    ASSERT_GT(gMastWall->Count(), 0);
    fReal = std::make_unique<TRealPanel>(H, 2);
    fView = &fReal->View;
    Storey(1);
    Columns("105", {At(0, 0), At(1820, 0)});
    Begin(cOpWall_Inp);
    std::string section;
    fView->Then([&section](TPF301& P) {
        TPanelPage& p = P.Page(37);
        ASSERT_TRUE(p["cmbWallInp_Code"].Visible && p["cmbWallInp_Code"].Enabled);
        Pick(p["cmbWallInp_Code"].Combo, "GW1");
        ASSERT_GT(p["cmbWallInp_Code"].Combo.ItemIndex, 0);
        P.ComboChanged(37, "cmbWallInp_Code");
        ASSERT_TRUE(p["cmbWallInp_MW"].Visible && p["cmbWallInp_MH"].Visible);
        section = p["cmbWallInp_MZai"].Combo.Text + " " + p["cmbWallInp_MW"].Combo.Text + "×" +
                  p["cmbWallInp_MH"].Combo.Text;
    });
    ScriptedDialogs().Reset();
    H.Click(At(0, 0));
    H.Click(At(1820, 0));
    H.Click(At(910, 0));
    Drawn();
    EXPECT_EQ(section, "スギ 27×105");
    ASSERT_EQ(H.Model->Walls.Count(), 1) << PathToUtf8(ScriptedDialogs().LastText());

    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    const TTally t = TallyFromTheMenu(H);
    ASSERT_FALSE(HasFatalFailure());
    constexpr uint8_t kStud = 23;
    int studs = 0;
    for (const TTalliedRow& r : t.Csv) {
        if (r.Kind != "間柱") continue;
        EXPECT_NEAR(static_cast<double>(r.W), 27, 1e-9);
        EXPECT_NEAR(static_cast<double>(r.H), 105, 1e-9);
        EXPECT_NEAR(static_cast<double>(r.L), 2918, 0.005);
        studs += r.Count;
    }
    EXPECT_EQ(studs, 3);
    int records = 0;
    for (const TPreData& r : t.Records)
        if (r.MemberType == kStud) records += r.Count;
    EXPECT_EQ(records, 3);
}

// The wall master's GW1 (an outer wall with studs by pitch) picked once and
// ten walls entered in the same 壁 → 入力 command, each through its own
// showing of the page with nothing else touched: eight 1,820 bays along the
// south and north rows (Y 0 and 3,640) and the two 3,640 end walls (X 0 and
// 7,280), between 105 columns. Every showing keeps GW1's ピッチ割, so every
// wall gets its studs at the project's 455: by hand 3 in a 1,820 bay (455,
// 910, 1,365) and 7 in a 3,640 wall (455 to 3,185), 8 × 3 + 2 × 7 = 38, each
// 2,900 + 2 × 9 = 2,918 mm long. 集計 lists all 38.
TEST_F(DesignersDay, TenWallsOfTheWallMasterInOneCommandEachKeepTheirStuds) {
    fReal.reset();
    gMastWall->LoadFromFolder(gMastDir + "/QMT");
    ASSERT_GT(gMastWall->Count(), 0);
    fReal = std::make_unique<TRealPanel>(H, 2);
    fView = &fReal->View;
    Storey(1);
    std::vector<TPoint2D> posts;
    for (double y : {0.0, 3640.0})
        for (double x = 0; x <= 7280; x += 1820) posts.push_back(At(x, y));
    for (const TPoint2D& p : posts) Columns("105", {p});
    ASSERT_EQ(H.Model->Columns.Count(), 10);
    std::vector<std::pair<TPoint2D, TPoint2D>> lines;
    for (double y : {0.0, 3640.0})
        for (double x = 0; x < 7280; x += 1820) lines.push_back({At(x, y), At(x + 1820, y)});
    lines.push_back({At(0, 0), At(0, 3640)});
    lines.push_back({At(7280, 0), At(7280, 3640)});
    Begin(cOpWall_Inp);
    std::vector<std::string> methods;
    for (size_t i = 0; i < lines.size(); ++i)
        fView->Then([i, &methods](TPF301& P) {
            TPanelPage& p = P.Page(37);
            if (i == 0) {
                Pick(p["cmbWallInp_Code"].Combo, "GW1");
                P.ComboChanged(37, "cmbWallInp_Code");
            }
            std::string m = p["cmbWallInp_Code"].Combo.Text + ":";
            for (const char* b : {"rdoWallInp_M1", "rdoWallInp_M2", "rdoWallInp_M3"})
                if (p[b].Checked) m += std::string(b) + (p[b].Enabled ? "" : " greyed");
            methods.push_back(m);
        });
    ScriptedDialogs().Reset();
    for (const auto& [a, b] : lines) {
        H.Click(a);
        H.Click(b);
        H.Click({(a.X + b.X) / 2, (a.Y + b.Y) / 2});
    }
    Drawn();
    ASSERT_EQ(H.Model->Walls.Count(), 10) << PathToUtf8(ScriptedDialogs().LastText());
    EXPECT_EQ(methods, std::vector<std::string>(10, "GW1:rdoWallInp_M2"));
    // Each wall's own studs, by hand 3 or 7.
    for (Integer w = 1; w <= H.Model->Walls.Count(); ++w) {
        const TWallRec wall = H.Model->Walls[w];
        int studs = 0;
        for (Integer i = 1; i <= H.Model->Hagara.Count(); ++i)
            studs += H.Model->Hagara[i].WallID == wall.ID && H.Model->Hagara[i].FrameKind == 0;
        const double length = std::hypot(wall.P2.X - wall.P1.X, wall.P2.Y - wall.P1.Y) / kMm;
        EXPECT_EQ(studs, length > 2000 ? 7 : 3) << "wall " << w << ", " << length << " mm";
    }

    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    const TTally t = TallyFromTheMenu(H);
    ASSERT_FALSE(HasFatalFailure());
    int rows = 0;
    for (const TTalliedRow& r : t.Csv) {
        if (r.Kind != "間柱") continue;
        EXPECT_NEAR(static_cast<double>(r.L), 2918, 0.005);
        rows += r.Count;
    }
    EXPECT_EQ(rows, 38);
}

// A GW1 wall with its studs in a 1,820 bay, then a window 1,690 wide and
// 1,170 high with its top 2,000 above the 1F put into it through
// 壁・開口 → 開口 → 入力, the frame clearances 0. The page's framing is the
// master's first section, 30 × 105. By hand, above the 1F's 450: the window
// runs 830 to 2,000, the lintel (wall long) 2,000 to 2,105 and the sill 725
// to 830; the wall 0 to 2,900. No stud stands in the window: at each of the
// three positions (455, 910, 1,365) a short stud stands under the sill, 725
// + 9 (let into the sill plate at its foot) = 734 mm, and one over the
// lintel, 2,900 - 2,105 + 9 (into the beam at its head) = 804 mm. The window
// starts 12.5 mm from the wall's ends (the columns' faces), inside the
// project's 150: no mullions. 集計 lists 3 of each and no full stud.
TEST_F(DesignersDay, AWindowPutIntoAStuddedWallLeavesShortStudsAboveAndBelowIt) {
    fReal.reset();
    gMastWall->LoadFromFolder(gMastDir + "/QMT");
    fReal = std::make_unique<TRealPanel>(H, 2);
    fView = &fReal->View;
    // The stud rebuild, as the program installs it.
    struct TGeneration {
        TGeneration() { InstallWallGeneration(); }
        ~TGeneration() { RemoveWallGeneration(); }
    } generation;
    Storey(1);
    Columns("105", {At(0, 0), At(1820, 0)});
    Begin(cOpWall_Inp);
    fView->Then([](TPF301& P) {
        Pick(P.Page(37)["cmbWallInp_Code"].Combo, "GW1");
        P.ComboChanged(37, "cmbWallInp_Code");
    });
    H.Click(At(0, 0));
    H.Click(At(1820, 0));
    H.Click(At(910, 0));
    Drawn();
    ASSERT_EQ(H.Model->Walls.Count(), 1);
    Begin(cOpOpen_Inp, 9);
    fView->Then([](TPF301& P) {
        TPanelPage& p = P.Page(40);
        p.CheckRadio("rdoOpenInp_Zroot3");
        p["edtOpenInp_W"].Text = "1690";
        p["edtOpenInp_H"].Text = "1170";
        p["edtOpenInp_Z"].Text = "2000";
        for (const char* e : {"edtOpenInp_MaguClr", "edtOpenInp_MDaiClr", "edtOpenInp_HTateClr"}) p[e].Text = "0";
    });
    ScriptedDialogs().Reset();
    H.Click(At(910, 0));
    ASSERT_EQ(H.Model->Openings.Count(), 1) << PathToUtf8(ScriptedDialogs().LastText());

    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    const TTally t = TallyFromTheMenu(H);
    ASSERT_FALSE(HasFatalFailure());
    std::map<long, int> studs;  // length in mm: count
    int mullions = 0;
    for (const TTalliedRow& r : t.Csv) {
        if (r.Kind == "間柱") studs[std::lround(static_cast<double>(r.L))] += r.Count;
        if (r.Kind == "方立て") mullions += r.Count;
    }
    EXPECT_EQ(studs, (std::map<long, int>{{734, 3}, {804, 3}}));
    EXPECT_EQ(mullions, 0);
}

// 壁・開口 → 雑壁 → 入力 on a new project: a 垂れ壁 with its foot 2,000 above
// the 1F in one 1,820 bay and a 腰壁 900 high in the next, nothing else
// touched but the kind, the height and the thickness. The page shows the
// lintel group for the 垂れ壁 and the sill group for the 腰壁, ticked, at
// the master's first section, 30 × 105. Each runs the wall between the
// columns' faces, 1,820 - 105 = 1,715: 集計 lists one 窓まぐさ and one 窓台
// of 30 × 105 × 1,715.
TEST_F(DesignersDay, AHangingWallGetsItsLintelAndAWaistWallItsSill) {
    Storey(1);
    Columns("105", {At(0, 0), At(1820, 0), At(3640, 0)});
    struct TPartial {
        const char* Kind;
        const char* Edit;
        const char* Height;
        const char* Group;
        const char* Row;
        TPoint2D A, B;
    };
    const TPartial walls[] = {
        {"RdoWallInp1_Tare", "edtWallInp1_Z2", "2000", "chkWallInp1_Magu", "cmbWallInp1_Magu", At(0, 0), At(1820, 0)},
        {"RdoWallInp1_Kosi", "edtWallInp1_Z1", "900", "chkWallInp1_MDai", "cmbWallInp1_MDai", At(1820, 0), At(3640, 0)},
    };
    std::vector<std::string> shown;
    for (const TPartial& w : walls) {
        Begin(cOpWall_Inp1);
        fView->Then([&w, &shown](TPF301& P) {
            TPanelPage& p = P.Page(38);
            p.CheckRadio(w.Kind);
            P.rdoWallInp1_syuClick();
            p["edtWallInp1_Atu"].Text = "105";
            p[w.Edit].Text = w.Height;
            const std::string r(w.Row);
            bool visible = p[w.Group].Visible && !p[w.Group].HiddenForGood && p[w.Group].Enabled && p[w.Group].Checked;
            for (const char* c : {"Zai", "W", "H"})
                visible = visible && p[r + c].Visible && !p[r + c].HiddenForGood && p[r + c].Enabled;
            shown.push_back((visible ? "" : "hidden ") + p[r + "Zai"].Combo.Text + " " + p[r + "W"].Combo.Text + "×" +
                            p[r + "H"].Combo.Text);
        });
        ScriptedDialogs().Reset();
        H.Click(w.A);
        H.Click(w.B);
        H.Click({(w.A.X + w.B.X) / 2, (w.A.Y + w.B.Y) / 2});
        Drawn();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"スギ 30×105", "スギ 30×105"}));
    ASSERT_EQ(H.Model->Walls.Count(), 2) << PathToUtf8(ScriptedDialogs().LastText());

    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    const TTally t = TallyFromTheMenu(H);
    ASSERT_FALSE(HasFatalFailure());
    for (const char* kind : {"窓まぐさ", "窓台"}) {
        SCOPED_TRACE(kind);
        int rows = 0;
        for (const TTalliedRow& r : t.Csv) {
            if (r.Kind != kind) continue;
            EXPECT_NEAR(static_cast<double>(r.W), 30, 1e-9);
            EXPECT_NEAR(static_cast<double>(r.H), 105, 1e-9);
            EXPECT_NEAR(static_cast<double>(r.L), 1715, 0.005);
            rows += r.Count;
        }
        EXPECT_EQ(rows, 1);
    }
}

// A 1F of 3,640 x 1,820 between 105 columns, entered through the window as
// a designer does on a new project, the stud rebuild installed as the
// program installs it:
// - south, X 0 to 1,820: a GW1 wall (studs by pitch, 455) holding a 掃出し窓
//   1,690 wide and 2,030 high with its top 2,030 above the 1F, frame
//   clearances 0; no beam over the wall (the 2F floor's beams lie on the
//   north and east rows only). By hand, above the 1F's 450: the window 0 to
//   2,030, its lintel 2,030 to 2,135, the wall 0 to 2,900. No stud stands
//   in the window, none under it (it starts on the floor); over the lintel
//   at 455, 910 and 1,365 one short stud each, 2,900 - 2,135 + 9 (let into
//   the member above) = 774 mm.
// - south, X 1,820 to 3,640: a 垂れ壁 through 雑壁 → 入力, foot 2,000, its
//   窓まぐさ ticked as the page shows it: one lintel 1,820 - 105 = 1,715.
// - 火打ち[入力] in the north-east corner of the 2F floor's beams, the
//   page's first brace (HW90, wooden): one 火打ち.
// 集計 from the menu: one 火打ち, two 窓まぐさ (the window's and the hanging
// wall's, 1,715 each), three 774 mm studs, and nothing unpriced said.
TEST_F(DesignersDay, TheTallyHoldsTheBracesLintelsAndStudsOverADoorWindowAsCountedByHand) {
    fReal.reset();
    gMastWall->LoadFromFolder(gMastDir + "/QMT");
    fReal = std::make_unique<TRealPanel>(H, 2);
    fView = &fReal->View;
    struct TGeneration {
        TGeneration() { InstallWallGeneration(); }
        ~TGeneration() { RemoveWallGeneration(); }
    } generation;
    Storey(1);
    Columns("105", {At(0, 0), At(1820, 0), At(3640, 0), At(0, 1820), At(3640, 1820)});
    Begin(cOpWall_Inp);
    fView->Then([](TPF301& P) {
        Pick(P.Page(37)["cmbWallInp_Code"].Combo, "GW1");
        P.ComboChanged(37, "cmbWallInp_Code");
    });
    H.Click(At(0, 0));
    H.Click(At(1820, 0));
    H.Click(At(910, 0));
    Drawn();
    ASSERT_EQ(H.Model->Walls.Count(), 1);
    Begin(cOpOpen_Inp, 9);
    fView->Then([](TPF301& P) {
        TPanelPage& p = P.Page(40);
        p.CheckRadio("rdoOpenInp_Zroot3");
        p["edtOpenInp_W"].Text = "1690";
        p["edtOpenInp_H"].Text = "2030";
        p["edtOpenInp_Z"].Text = "2030";
        for (const char* e : {"edtOpenInp_MaguClr", "edtOpenInp_MDaiClr", "edtOpenInp_HTateClr"}) p[e].Text = "0";
    });
    ScriptedDialogs().Reset();
    H.Click(At(910, 0));
    ASSERT_EQ(H.Model->Openings.Count(), 1) << PathToUtf8(ScriptedDialogs().LastText());

    Begin(cOpWall_Inp1);
    fView->Then([](TPF301& P) {
        TPanelPage& p = P.Page(38);
        p.CheckRadio("RdoWallInp1_Tare");
        P.rdoWallInp1_syuClick();
        p["edtWallInp1_Atu"].Text = "105";
        p["edtWallInp1_Z2"].Text = "2000";
    });
    ScriptedDialogs().Reset();
    H.Click(At(1820, 0));
    H.Click(At(3640, 0));
    H.Click(At(2730, 0));
    Drawn();
    ASSERT_EQ(H.Model->Walls.Count(), 2) << PathToUtf8(ScriptedDialogs().LastText());

    Storey(2);
    Beams({{At(0, 1820), At(3640, 1820)}, {At(3640, 0), At(3640, 1820)}});
    for (Integer i = 1; i <= H.Model->Beams.Count(); ++i)
        H.Model->Beams[i].Flags = H.Model->Beams[i].Flags | kFlagDisplayed;
    Begin(cOpHiuchi_Inp, kKindHiuchi);
    // The page's first brace, confirmed as the page shows it.
    fView->Then([](TPF301&) {});
    ScriptedDialogs().Reset();
    H.Move(At(3340, 1520));
    H.Move(At(3440, 1620));
    H.Click(At(3440, 1620));
    ASSERT_EQ(H.Model->Hiuchi.Count(), 1) << PathToUtf8(ScriptedDialogs().LastText());
    H.Escape();

    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    ScriptedDialogs().Reset();
    const TTally t = TallyFromTheMenu(H);
    ASSERT_FALSE(HasFatalFailure());
    for (const std::string& said : ScriptedDialogs().Texts())
        EXPECT_EQ(said.find("定尺・単価の行が見つからない"), std::string::npos) << PathToUtf8(said);
    std::map<std::string, int> counted;
    std::map<long, int> studs, lintels;
    for (const TTalliedRow& r : t.Csv) {
        counted[PathToUtf8(r.Kind)] += r.Count;
        if (r.Kind == "間柱") studs[std::lround(static_cast<double>(r.L))] += r.Count;
        if (r.Kind == "窓まぐさ") lintels[std::lround(static_cast<double>(r.L))] += r.Count;
    }
    EXPECT_EQ(counted[PathToUtf8("火打ち")], 1);
    EXPECT_EQ(lintels, (std::map<long, int>{{1715, 2}}));
    EXPECT_EQ(studs[774], 3);
    // The member list's brace line (category 2, timber); its two washers
    // are hardware lines of the same member type.
    constexpr uint8_t kBrace = 29;  // the member type of 火打ち
    int braces = 0;
    for (const TPreData& r : t.Records)
        if (r.MemberType == kBrace && r.Category == 2) braces += r.Count;
    EXPECT_EQ(braces, 1);
}

// 梁[入力] on the 2F, continuous, refusing a beam says why and what to do:
// the same 1,820 line a second time lies on the beam already there, and
// the beams stay as they were; a new line is placed without a word.
TEST_F(DesignersDay, ABeamTheInputCannotPlaceSaysWhy) {
    Storey(2);
    Beams({{At(0, 0), At(1820, 0)}});
    ASSERT_EQ(H.Model->Beams.Count(), 1);
    const struct {
        TPoint2D A, B;
        const char* Why;
        int Beams;
    } lines[] = {
        {At(0, 0), At(1820, 0), "同じ高さの横架材（梁・土台・大引き）が既にあります", 1},
        {At(0, 910), At(1820, 910), nullptr, 2},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.Why ? l.Why : "placed");
        ScriptedDialogs().Reset();
        H.Click(l.A);
        H.Click(l.B);
        EXPECT_EQ(H.Model->Beams.Count(), l.Beams);
        const std::string said = ScriptedDialogs().LastText();
        if (!l.Why) {
            EXPECT_EQ(said.find("配置できませんでした"), std::string::npos) << PathToUtf8(said);
            continue;
        }
        EXPECT_EQ(said.rfind("配置できませんでした。\n", 0), 0u) << PathToUtf8(said);
        EXPECT_NE(said.find(l.Why), std::string::npos) << PathToUtf8(said);
    }
}

// An opening the project's plan file holds before any wall (its wall
// "none", as another program writes it): a 1,690 window, 1,170 high with
// its top 2,000 above the 1F, across a 1,820 bay. The project's settings
// leave the framing sections open. A wall drawn over it through the wall
// page takes the opening in and frames it at what the opening page offers a
// new opening, the master's first section, 30 × 105: 集計 lists one 窓まぐさ
// and one 窓台 of 30 × 105 × 1,715 (the wall between the columns' faces)
// and no member without a section.
TEST_F(DesignersDay, AnOpeningWaitingForItsWallIsFramedAtTheOpeningPagesSections) {
    Storey(1);
    Columns("105", {At(0, 0), At(1820, 0)});
    TOpeningRec o{};
    o.ID = 900001;
    o.WallID = -1;
    o.NameCode = -1;
    o.Level = 1;
    o.Width = 169000;
    o.Height = 117000;
    o.Z = 200000;
    o.P1 = At(65, 0);
    o.P2 = At(1755, 0);
    o.BasePoint = At(910, 0);
    H.Model->Openings.Append(o);
    Walls(0, kPlywood, {{At(0, 0), At(1820, 0)}});
    ASSERT_EQ(H.Model->Walls.Count(), 1);
    ASSERT_EQ(+H.Model->Openings[1].WallID, +H.Model->Walls[1].ID);

    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    const TTally t = TallyFromTheMenu(H);
    ASSERT_FALSE(HasFatalFailure());
    std::map<std::string, int> framed;
    for (const TTalliedRow& r : t.Csv) {
        EXPECT_GT(static_cast<double>(r.W), 0) << r.Kind;
        EXPECT_GT(static_cast<double>(r.H), 0) << r.Kind;
        if (r.Kind != "窓まぐさ" && r.Kind != "窓台") continue;
        EXPECT_NEAR(static_cast<double>(r.W), 30, 1e-9) << r.Kind;
        EXPECT_NEAR(static_cast<double>(r.H), 105, 1e-9) << r.Kind;
        EXPECT_NEAR(static_cast<double>(r.L), 1715, 0.005) << r.Kind;
        framed[r.Kind] += r.Count;
    }
    EXPECT_EQ(framed, (std::map<std::string, int>{{"窓まぐさ", 1}, {"窓台", 1}}));
}

// A window as a designer on a new project enters it: one 3,640 wall on
// the 1F between two 105 columns, then 壁・開口 → 開口 → 入力 at its middle,
// 1,690 wide and 1,170 high with its top 2,000 above the 1F, the frame
// clearances set to 0 on the page, nothing else touched. The project
// leaves the lintel, sill and mullion sections open, so the page's shown
// 窓まぐさ, 窓台 and 方立て rows hold the shipped master's first section of
// each: スギ 無等級 30 × 105 (lintels and sills 30, 45 or 105 wide, mullions
// 30 or 45, all 105 deep). The wall reaches 2,900 above the 1F: 900 above
// the window for the lintel, 2,000 - 1,170 = 830 below it for the sill,
// and (3,640 - 1,690) / 2 = 975 on either side for a mullion, each beyond
// the project's 150 placement limit. The lintel and the sill run the wall
// between the columns' faces, 3,640 - 105 = 3,535; a mullion stands from
// the sill's top to the lintel's foot, the window's 1,170.
TEST_F(DesignersDay, AWindowEntersWithItsFramingAtTheShownSections) {
    Storey(1);
    Columns("105", {At(0, 0), At(3640, 0)});
    Walls(0, kPlywood, {{At(0, 0), At(3640, 0)}});
    Begin(cOpOpen_Inp, 9);
    std::vector<std::string> sections;
    fView->Then([&sections](TPF301& P) {
        TPanelPage& p = P.Page(40);
        for (const char* row : {"cmbOpenInp_Magu", "cmbOpenInp_MDai", "cmbOpenInp_HTate"}) {
            const std::string r(row);
            bool shown = true;
            for (const char* c : {"Zai", "W", "H"})
                shown = shown && p[r + c].Visible && !p[r + c].HiddenForGood && p[r + c].Enabled;
            sections.push_back((shown ? "" : "hidden ") + p[r + "Zai"].Combo.Text + " " + p[r + "W"].Combo.Text +
                               "×" + p[r + "H"].Combo.Text);
        }
        for (const char* box : {"chkOpenInp_Magu", "chkOpenInp_MDai", "chkOpenInp_HTate"})
            if (!p[box].Visible || p[box].HiddenForGood || !p[box].Checked) sections.push_back(box);
        p.CheckRadio("rdoOpenInp_Zroot3");
        p["edtOpenInp_W"].Text = "1690";
        p["edtOpenInp_H"].Text = "1170";
        p["edtOpenInp_Z"].Text = "2000";
        for (const char* e : {"edtOpenInp_MaguClr", "edtOpenInp_MDaiClr", "edtOpenInp_HTateClr"}) p[e].Text = "0";
    });
    ScriptedDialogs().Reset();
    H.Click(At(1820, 0));
    Drawn();
    EXPECT_EQ(sections, (std::vector<std::string>{"スギ 30×105", "スギ 30×105", "スギ 30×105"}));
    ASSERT_EQ(H.Model->Openings.Count(), 1) << PathToUtf8(ScriptedDialogs().LastText());

    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    const TTally t = TallyFromTheMenu(H);
    ASSERT_FALSE(HasFatalFailure());
    struct TFramed {
        const char* Kind;
        int Count;
        double L;
    };
    for (const TFramed& e : {TFramed{"窓まぐさ", 1, 3535}, TFramed{"窓台", 1, 3535}, TFramed{"方立て", 2, 1170}}) {
        SCOPED_TRACE(e.Kind);
        int rows = 0;
        for (const TTalliedRow& r : t.Csv) {
            if (r.Kind != e.Kind) continue;
            EXPECT_NEAR(static_cast<double>(r.W), 30, 1e-9);
            EXPECT_NEAR(static_cast<double>(r.H), 105, 1e-9);
            EXPECT_NEAR(static_cast<double>(r.L), e.L, 0.005);
            rows += r.Count;
        }
        EXPECT_EQ(rows, e.Count);
    }
}

TEST_F(DesignersDay, TheElevationDrawsTheHipRoofAtItsPitch) {
    EnterTheHouse();
    ASSERT_NO_FATAL_FAILURE(SectionMarksFromTheMenu());
    TDrawPtnListD patterns;
    patterns.Load(1, gMastDir + "/作図環境_壁量.ini");
    const TDanmen* south = nullptr;
    const TDanmen* middle = nullptr;
    const TList_TDanmen& marks = *PlanCoreLists().Danmen;
    for (int i = 0; i < marks.Count(); ++i) {
        const TDanmen* d = marks.GetItem(i);
        if (d->Y1 == d->Y2 && d->Y1 == 0) south = d;
        if (d->Y1 == d->Y2 && d->Y1 == At(0, 2730).Y) middle = d;
    }
    ASSERT_TRUE(south && middle);
    struct TDrawn {
        TRecordingCanvas Canvas;
        TList_Line3D Lines;
    };
    auto draw = [&patterns](const TDanmen& Mark, TDrawn& Out) {
        TQPaintBox box{800, 600};
        TElevDrawParam p;
        p.Building = &Model();
        p.Results = &TestResults();
        p.PaintBox = &box;
        p.Scale = 5000;
        p.Mark = Mark;
        p.PatternOf = [&patterns](Word Kind, TDrawPtnParam& P) { patterns.GetParam(0, Kind, P); };
        DrawElevation(Out.Canvas, p, &Out.Lines, nullptr);
    };
    // Segments of a tag (roof faces: any face) between two plan X values
    // at two heights (mm), along the mark.
    auto has = [](const TDrawn& D, const TDanmen& Mark, bool Roof, double X1, double H1, double X2, double H2) {
        const double e1 = X1 * kMm - Mark.X1, e2 = X2 * kMm - Mark.X1;
        for (int32_t k = 0; k < D.Lines.Count(); ++k) {
            const int32_t tag = D.Lines.Tag(k);
            if (Roof ? tag <= cElevRoofFaceBase || tag > cElevRoofFaceBase + 1000000 : tag != -1) continue;
            const TLine3D l = D.Lines.Items()[k];
            auto at = [](const TPoint3D& P, double E, double H) {
                return std::fabs(P.X - E) < 1 && std::fabs(P.Y - H * kMm) < 1;
            };
            if ((at(l.P1, e1, H1) && at(l.P2, e2, H2)) || (at(l.P1, e2, H2) && at(l.P2, e1, H1))) return true;
        }
        return false;
    };
    constexpr double eave = 6250, apex = 6250 + 0.4 * 3185;  // 7,524
    // The south axis lies 455 mm inside the eaves: the south face is cut
    // level at 6,250 + 0.4 x 455 = 6,432 over the 2F, the hips from the
    // eave corners up to it.
    TDrawn s;
    draw(*south, s);
    EXPECT_TRUE(has(s, *south, true, 0, eave + 182, 5460, eave + 182));
    EXPECT_TRUE(has(s, *south, true, -455, eave, 0, eave + 182));
    EXPECT_TRUE(has(s, *south, true, 5460, eave + 182, 5915, eave));
    // On the middle axis the east and west faces rise to the apex.
    TDrawn m;
    draw(*middle, m);
    EXPECT_TRUE(has(m, *middle, true, -455, eave, 2730, apex));
    EXPECT_TRUE(has(m, *middle, true, 2730, apex, 5915, eave));
    // Seen from the south, whichever axis: the outline climbs at 4/10 from
    // the eave ends to the apex, and the pitch marks say so.
    for (TDrawn* d : {&s, &m}) {
        const TDanmen& mark = d == &s ? *south : *middle;
        EXPECT_TRUE(has(*d, mark, false, -455, eave, 2730, apex));
        EXPECT_TRUE(has(*d, mark, false, 2730, apex, 5915, eave));
        std::vector<std::string> texts;
        for (const TRecordedCall& c : d->Canvas.CallsOf("TextOut")) texts.push_back(c.Text);
        EXPECT_GE(std::count(texts.begin(), texts.end(), std::string("4")), 2);
    }
    TestResults().Clear();
}

// Files of tree A that tree B lacks or holds with other bytes.
std::string DifferingFiles(const std::string& A, const std::string& B) {
    std::string out;
    const QString a = ToQString(A), b = ToQString(B);
    QDirIterator it(a, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString other = b + file.mid(a.size());
        QFile fa(file), fb(other);
        if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.readAll() != fb.readAll())
            out += FromQString(file.mid(a.size())) + " ";
    }
    return out;
}

// The shipped sample is this house as entered above with its roof-level
// beams, rooms and 2F joists, calculated and saved.
// data/tools/make_sample_project.py runs this test with
// NUPERAKU_SAMPLE_OUT set to keep the project it makes.
TEST_F(DesignersDaySample, TheShippedSampleIsThisHouseCalculated) {
    EnterTheHouse();
    RoofLevelBeams();
    RoomsAndJoists();
    ASSERT_NO_FATAL_FAILURE(GridAxes());
    // The section marks, so that the elevation window shows the house.
    ASSERT_NO_FATAL_FAILURE(SectionMarksFromTheMenu());
    CalculationPage();
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    ASSERT_NO_FATAL_FAILURE(JointsAndHardwareFromTheMenu());
    ClearCalcPhases();
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    TestResults().Clear();
    if (const char* out = std::getenv("NUPERAKU_SAMPLE_OUT")) {
        const std::string kept = FromQString(QString::fromLocal8Bit(out)) + "/" + kSampleName;
        ASSERT_TRUE(ForceDirectories(kept));
        ASSERT_TRUE(CopyFolderTree(gDataDir, kept));
        GTEST_SKIP() << "kept in " << PathToUtf8(kept);
    }
    const std::string shipped = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Data/" + kSampleName;
    ASSERT_TRUE(DirectoryExists(shipped)) << PathToUtf8(shipped);
    EXPECT_TRUE(FolderTreesEqual(gDataDir, shipped))
        << "made, not shipped alike: " << DifferingFiles(gDataDir, shipped)
        << "\nshipped, not made alike: " << DifferingFiles(shipped, gDataDir);
}

// The first house on 計算ルート 1, before its rooms: the wall quantities and
// stiffness centres by hand. Then the rooms of the sample: each room's
// loads as the page and the calculation page chose them (住宅の居室 1800 /
// 1300 / 600 N/m2 live, 板張床 150 and 竿縁天井 100 N/m2, the masters' first
// entries), and the storey weights grow by them worked by hand. The joists
// add nothing: the floor finish includes them.
TEST_F(DesignersDaySample, TheSampleRoomsAddTheirLoadsToTheStoreyWeightsAsWorkedByHand) {
    RoofingProduct();
    LoadMakerMasters();
    EnterTheHouse();
    RoofLevelBeams();
    ASSERT_NO_FATAL_FAILURE(CalculationPage(cCalcKindAllowable));
    auto weight = [](int64_t Storey) { return TestResults().Eccent.GetDataX(Storey)->SeismicWeight; };
    InstallCalcServices(Model(), TestResults());
    ASSERT_NO_FATAL_FAILURE(Calculate(true));
    const double bare[] = {weight(1), weight(2)};
    {
        // The wall quantities of 令第46条 are the wall route's hand values
        // (see the first test): floor areas 39.7488 and 29.8116 m2, required
        // 13.1171 and 6.2604 m, existing 37.128 / 55.692 m on the 1F and
        // 37.128 m each way on the 2F.
        const TKeisanMain& r = TestResults();
        EXPECT_NEAR(r.Build.GetFloorArea(1), 39.7488, 1e-6);
        EXPECT_NEAR(r.Build.GetFloorArea(2), 29.8116, 1e-6);
        EXPECT_NEAR(r.WallComp.GetSeismicReqWall(1), 13.1171, 1e-3);
        EXPECT_NEAR(r.WallComp.GetSeismicReqWall(2), 6.2604, 1e-3);
        EXPECT_NEAR(r.WallComp.GetExistWallX(1), 37.128, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallY(1), 55.692, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallX(2), 37.128, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallY(2), 37.128, 1e-6);
        // 令第82条, the stiffness centres of the walls without openings,
        // every one 2.5 + 0.9 on its length: the 1F Y walls of 5.46 m on x =
        // 0, 3.64 and 7.28, (3.64 + 7.28) x 5.46 / 16.38 = 3.640 m; the 2F
        // square's, its middle, 2.730 m. (The 1F X lines hold the window and
        // the door, whose walls this route counts by a rule of its own.)
        for (const int s : {0, 1}) {
            EXPECT_NEAR(r.Eccent.GetDataY(1)->GetStiffnessCentre(s), 3.640, 1e-3) << s;
            EXPECT_NEAR(r.Eccent.GetDataX(2)->GetStiffnessCentre(s), 2.730, 1e-3) << s;
            EXPECT_NEAR(r.Eccent.GetDataY(2)->GetStiffnessCentre(s), 2.730, 1e-3) << s;
        }
    }
    RoomsAndJoists();
    EXPECT_EQ(H.Model->Rooms.Count(), 4);
    // Joists at 455 along Y from x = 455 to 5005, eleven lines; the one on
    // x = 3640 stops either side of the 1F column head at (3640, 2730);
    // one edge joist along the west beam: 13.
    EXPECT_EQ(H.Model->Joists.Count(), 13);
    ASSERT_NO_FATAL_FAILURE(Calculate(true));
    const TList_KeisanRoom& rooms = TestResults().Rooms;
    ASSERT_EQ(rooms.Count(), 4);
    // 1F 3.64 x 5.46 = 19.8744 m2 twice, 2F 2.73 x 5.46 = 14.9058 m2 twice.
    const double areas[] = {19.8744, 19.8744, 14.9058, 14.9058};
    for (int32_t i = 0; i < 4; ++i) {
        const TKeisanRoom& r = *rooms.GetItem(i);
        EXPECT_NEAR(r.Area, areas[i], 1e-6) << i;
        EXPECT_DOUBLE_EQ(r.FloorLoad, 150) << i;
        EXPECT_DOUBLE_EQ(r.CeilingLoad, 100) << i;
        EXPECT_DOUBLE_EQ(r.LiveLoadFloor, 1800) << i;
        EXPECT_DOUBLE_EQ(r.LiveLoadBeam, 1300) << i;
        EXPECT_DOUBLE_EQ(r.LiveLoadSeismic, 600) << i;
    }
    // 2F: the 2F ceilings, 100 x 29.8116 = 2,981.16 N. 1F: the 2F floors
    // (150 + 600) x 29.8116 = 22,358.70 N and the 1F ceilings 100 x 39.7488
    // = 3,974.88 N, 26,333.58 N; the 1F floors stand on the ground.
    EXPECT_NEAR(weight(2) - bare[1], 2981.16, 0.01);
    EXPECT_NEAR(weight(1) - bare[0], 26333.58, 0.01);
    RemoveCalcServices(Model());
    ClearCalcPhases();
    TestResults().Clear();
}

// A new user's first project: the list finds the shipped sample, it loads
// whole, its results count as calculated and the calculation runs again to
// the same floor areas.
TEST_F(DesignersDaySample, TheShippedSampleOpensAndCalculates) {
    const std::string data = FromQString(fDir.path()) + "/Shipped/";
    ASSERT_TRUE(CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Data", data));
    TList_KoujiData list;
    LoadProjectList(list, data);
    int found = -1;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetItem(i).GetText(kjName) == kSampleName) found = i;
    ASSERT_GE(found, 0) << list.Count();
    // The list opens no project without its house code.
    EXPECT_FALSE(list.GetItem(found).GetText(kjCode).empty());

    gDataPath = data;
    SetOpenProjectDirForTest(data + kSampleName);
    InstallCalcServices(Model(), TestResults());
    ASSERT_TRUE(LoadBuildingInfo());
    EXPECT_EQ(OpenBuildInfo().FloorCount, 2);
    TestResults().Clear();
    TStringList renumbered;
    LoadProjectData(renumbered);
    RemoveCalcServices(Model());
    EXPECT_FALSE(ProjectLoadState().SaveBlocked) << ProjectLoadState().Problems;
    EXPECT_NE(TestResults().Calculated, 0);
    const BuildingModel& m = *H.Model;
    EXPECT_EQ(m.Columns.Count(), 23);
    EXPECT_EQ(m.Walls.Count(), 24);
    EXPECT_EQ(m.Openings.Count(), 2);
    EXPECT_EQ(m.Beams.Count(), 8);  // the 2F floor beams and the roof-level beams
    EXPECT_EQ(m.Rooms.Count(), 4);   // two a storey
    EXPECT_EQ(m.Joists.Count(), 13);  // the 2F floor's, counted where they are entered
    EXPECT_EQ(m.AxisPosX.Count(), 5);
    EXPECT_EQ(m.AxisPosY.Count(), 3);
    // 仕口[全自動] gave every column end a joint record, and the N values
    // some of them hardware (code 1).
    int hardware = 0;
    for (Integer c = 1; c <= m.Columns.Count(); ++c)
        for (const Integer no : {m.Columns[c].JointNo1, m.Columns[c].JointNo2}) {
            const Integer at = no < 0 ? 0 : FindKanaRec(Model(), no);
            ASSERT_GT(at, 0) << "column " << c;
            hardware += m.Kana[at].Code == 1;
        }
    EXPECT_GT(hardware, 0);
    // The first calculation of a newcomer finds no failed check.
    std::vector<int16_t> failed;
    ASSERT_NO_FATAL_FAILURE(Calculate(false, &failed));
    EXPECT_TRUE(failed.empty()) << ::testing::PrintToString(failed);
    ClearCalcPhases();
    EXPECT_NEAR(TestResults().Build.GetFloorArea(1), 39.7488, 1e-6);
    EXPECT_NEAR(TestResults().Build.GetFloorArea(2), 29.8116, 1e-6);
    EXPECT_NEAR(TestResults().WallComp.GetSeismicReqWall(1), 13.1171, 1e-3);
    TestResults().Clear();
}

// The shipped sample opened in the main window as a newcomer sees it: the
// plan of the shown storey draws its five X and three Y grid axes in the
// axis colour of the environment (a column or row of the plan on each axis
// carries that colour, one between the axes only at the crossings), every
// column end holds its joint and the N-value hardware, and 構造計算[計算]
// from the window's menu on the sample's wall route lists no failed check. With
// NUPERAKU_SHOTS set the window is kept as a picture.
TEST_F(DesignersDaySample, TheShippedSampleOpensInTheWindowWithItsAxesAndCalculatesClean) {
    TOpenSample open;
    ASSERT_NO_FATAL_FAILURE(OpenTheShippedSample(open));
    TQPaintBoxWidget& plan = *open.Window->pntBrd;
    plan.ZoomToWorldRect(false, -100000, -100000, 840000, 660000);
    plan.Repaint();
    QApplication::processEvents();
    const QImage shot = plan.grab().toImage();
    const QColor axis = ToQColor(gEnvColors[11]);
    // The axis-coloured pixels of a pixel column (Vertical) or row.
    auto coloured = [&](bool Vertical, int At) {
        int n = 0;
        const int length = Vertical ? shot.height() : shot.width();
        for (int k = 0; k < length; ++k)
            for (int d = -1; d <= 1; ++d) {
                const int x = Vertical ? At + d : k, y = Vertical ? k : At + d;
                if (x >= 0 && y >= 0 && x < shot.width() && y < shot.height() && shot.pixelColor(x, y) == axis) {
                    ++n;
                    break;
                }
            }
        return n;
    };
    const BuildingModel& m = *H.Model;
    ASSERT_EQ(m.AxisPosX.Count(), 5);
    ASSERT_EQ(m.AxisPosY.Count(), 3);
    for (Integer i = 1; i <= m.AxisPosX.Count(); ++i)
        EXPECT_GT(coloured(true, plan.WorldToPixelX(m.AxisPosX[i].Coord)), shot.height() / 4) << "X axis " << i;
    for (Integer i = 1; i <= m.AxisPosY.Count(); ++i)
        EXPECT_GT(coloured(false, plan.WorldToPixelY(m.AxisPosY[i].Coord)), shot.width() / 4) << "Y axis " << i;
    // Between two axes only where the other direction's axes cross.
    EXPECT_LE(coloured(true, plan.WorldToPixelX(At(910, 0).X)), 3 * m.AxisPosY.Count());
    EXPECT_LE(coloured(false, plan.WorldToPixelY(At(0, 1365).Y)), 3 * m.AxisPosX.Count());
    // The section marks span the grid: each runs past the outer axes of its
    // direction, so every elevation sees the whole house.
    {
        const TList_TDanmen& marks = *PlanCoreLists().Danmen;
        ASSERT_EQ(marks.Count(), m.AxisPosX.Count() + m.AxisPosY.Count());
        const double x0 = m.AxisPosX[1].Coord, x1 = m.AxisPosX[m.AxisPosX.Count()].Coord;
        const double y0 = m.AxisPosY[1].Coord, y1 = m.AxisPosY[m.AxisPosY.Count()].Coord;
        for (int i = 0; i < marks.Count(); ++i) {
            const TDanmen& d = *marks.GetItem(i);
            if (d.Y1 == d.Y2) {
                EXPECT_LT(std::min(d.X1, d.X2), x0) << "mark " << i;
                EXPECT_GT(std::max(d.X1, d.X2), x1) << "mark " << i;
            } else {
                EXPECT_LT(std::min(d.Y1, d.Y2), y0) << "mark " << i;
                EXPECT_GT(std::max(d.Y1, d.Y2), y1) << "mark " << i;
            }
        }
    }
    SaveShot(*open.Window, QStringLiteral("sample-window.png"));
    // The joints of 仕口[全自動] and the hardware the N values asked for.
    int hardware = 0;
    for (Integer c = 1; c <= m.Columns.Count(); ++c)
        for (const Integer no : {m.Columns[c].JointNo1, m.Columns[c].JointNo2}) {
            const Integer at = no < 0 ? 0 : FindKanaRec(Model(), no);
            ASSERT_GT(at, 0) << "column " << c;
            hardware += m.Kana[at].Code == 1;
        }
    EXPECT_GT(hardware, 0);
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrNo);  // the hardware stays as shipped
    open.Window->SubMenu().Click(cOpKeisanGo);
    ScriptedDialogs().SetDefaultAnswer(mrNone);
    ASSERT_NE(open.Window->Core().Results().Calculated, 0) << ScriptedDialogs().LastText();
    std::string failed;
    for (int32_t i = 0; i < open.Window->Core().Warnings().Count(); ++i)
        if (KeisanWarningEntry(open.Window->Core().Warnings().GetItem(i)->Code).Kind == kWarningFailed)
            failed += WarningListRow(m, open.Window->Core().Warnings(), i).Columns[3] + " | ";
    EXPECT_TRUE(failed.empty()) << PathToUtf8(failed);
    ClearCalcPhases();
    open.Window->Core().Results().Clear();
}

// The kinds of the error search about joints at member ends: a partner met
// and no joint (0 横材, 1 柱脚, 2 柱頭), a joint without its partner (67
// 縦材, 68 横材).
bool IsEndJointError(int Kind) { return Kind <= 2 || Kind == 67 || Kind == 68; }

// The end joint errors of a full error search: kind, member, as comma texts.
std::vector<std::string> EndJointErrors() {
    TStringList errors;
    TQuietSearchProgress progress;
    RunErrorSearch(Model(), 1, errors, progress);
    std::vector<std::string> found;
    for (int i = 0; i < errors.Count(); ++i) {
        TStringList f;
        f.SetCommaText(errors[i]);
        if (f.Count() >= 4 && IsEndJointError(StrToIntDef(f[2], -1))) found.push_back(f[2] + "/" + f[3]);
    }
    return found;
}

// 仕口[全自動] from the menu, over the program's own start-up, on each
// house, with the rules of the maker's standard joint environment; then the
// full error search finds no end joint error: every end that meets a
// member took the joint of the rules, and no joint waits for a partner.
// 柱段[自動] from the menu on the house: every post (23) and horizontal
// member still without a face side code gets one, which it says with the
// command it leaves the editor in (断熱・ＳＴＯＰ面[断熱], to change a side by
// hand). Run again, nothing is left to decide and it says so.
TEST_F(DesignersDay, TheInsulationSidesSayWhatTheyDecided) {
    EnterTheHouse();
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    ChooseFromTheMenu(H, cOpDanS_AutoDan);
    std::string said = ScriptedDialogs().LastText();
    EXPECT_NE(said.find("柱・小屋束 23 本"), std::string::npos) << PathToUtf8(said);
    EXPECT_NE(said.find("「断熱・ＳＴＯＰ面[断熱]」"), std::string::npos) << PathToUtf8(said);
    EXPECT_EQ(H.Core.CurrentOperation(), cOpDanS_Dan);
    ChooseFromTheMenu(H, cOpDanS_AutoDan);
    said = ScriptedDialogs().LastText();
    EXPECT_NE(said.find("ありませんでした"), std::string::npos) << PathToUtf8(said);
}

// 柱[移動] (任意点) of the 1F post at X 1,820 on the south row into the
// window's span (the window runs 1,690 between the posts' faces at 1,820
// and 3,640): the post is moved, the window split around it, and the
// command says that it stands in the opening and that the plywood wall
// west of it (X 0 to 1,820, a bearing wall) has lost the post at its end.
TEST_F(DesignersDay, APostMovedIntoAWindowSaysWhatItLeftAndEntered) {
    EnterTheHouse();
    Storey(1);
    Drawn();
    Begin(cOpColm_MoveM, kKindColumn);
    ScriptedDialogs().Reset();
    H.Click(At(1820, 0));
    H.Click(At(2275, 0));
    const BuildingModel& m = *H.Model;
    bool moved = false;
    for (Integer i = 1; i <= m.Columns.Count(); ++i)
        moved = moved || (m.Columns[i].FloorLo == 1 && std::fabs(m.Columns[i].Pos.X - 227500) < 1 &&
                          std::fabs(m.Columns[i].Pos.Y) < 1);
    EXPECT_TRUE(moved);
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_EQ(said.rfind("柱を移動しました。", 0), 0u) << PathToUtf8(said);
    EXPECT_NE(said.find("の幅の中に柱が入りました"), std::string::npos) << PathToUtf8(said);
    EXPECT_NE(said.find("の端に柱がなくなりました"), std::string::npos) << PathToUtf8(said);
}

TEST_F(DesignersDay, AutomaticJointsFromTheMenuSetTheHousesJoints) {
    EnterTheHouse();
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    TNoButtons buttons;
    TSubMenuClick menu{H.Core, buttons};
    const BuildingModel& m = *H.Model;
    for (Integer i = 1; i <= m.Columns.Count(); ++i) {
        const Integer no = m.Columns[i].JointNo1;
        ASSERT_LT(no, 0);
    }
    ScriptedDialogs().Reset();
    TMenuItem item;
    item.Tag = cOpKako_AutoAll;
    H.Core.PostMenuCommand(&item);
    H.Drain();
    EXPECT_EQ(ScriptedDialogs().LastText().find("まだ使用できません"), std::string::npos)
        << ScriptedDialogs().LastText();
    EXPECT_EQ(ScriptedDialogs().LastText().find("仕口マスタ"), std::string::npos) << ScriptedDialogs().LastText();
    // The joint code at a member end; -1 for none.
    auto code = [&m](Integer No) {
        const Integer at = No < 0 ? 0 : FindKanaRec(Model(), No);
        return at == 0 ? -1 : int(m.Kana[at].Code);
    };
    // The floor beams were cut at every corner to the side face of the beam
    // running through it: the butting end takes the dovetail (蟻, 2). The
    // through end lies inside the corner column's footprint, not on its
    // outline, and beyond the end of the beam butting into it, so nothing
    // meets it and it keeps no joint.
    const int beams[4][2] = {{2, 2}, {-1, 2}, {-1, 2}, {-1, -1}};
    for (Integer i = 1; i <= m.Beams.Count(); ++i) {
        EXPECT_EQ(code(m.Beams[i].JointNo1), beams[i - 1][0]) << "beam " << i;
        EXPECT_EQ(code(m.Beams[i].JointNo2), beams[i - 1][1]) << "beam " << i;
    }
    // The generic maker chooses column hardware from calculated forces
    // only: before a calculation a column end takes the rule's joint. Under
    // a floor beam and on it that is the flat tenon, shifted (21, 22, 24,
    // 25) within 120 mm of the beam's end: the heads of the twelve 1F
    // columns on the outline, the feet of the nine 2F columns on it; the
    // inner 1F column's head, the 1F feet (no sill), the 2F heads (no roof
    // beam) and the 2F column off the beams meet nothing and keep none.
    int tenons = 0;
    for (Integer i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        for (const Integer no : {c.JointNo1, c.JointNo2}) {
            const int k = code(no);
            const Integer at = no < 0 ? 0 : FindKanaRec(Model(), no);
            ASSERT_GT(at, 0) << "column " << i;
            if (m.Kana[at].Partner == 0) {
                EXPECT_EQ(k, 0) << "column " << i;
                continue;
            }
            EXPECT_EQ(m.Kana[at].Partner / kOfsBaseStep, kBaseBeam) << "column " << i;
            EXPECT_GE(k, 20) << "column " << i;
            EXPECT_LE(k, 25) << "column " << i;
            ++tenons;
        }
    }
    EXPECT_EQ(tenons, 12 + 9);
    EXPECT_EQ(EndJointErrors(), std::vector<std::string>{});
    TestResults().Clear();
}

// The two-storey rectangle of 6,370 x 8,190 mm (7 x 9 modules of 910) on
// four 105 通し柱 at its corners, walls on both storeys, the 2F floor beams
// and the roof-level beams drawn round the outline by 梁[入力] (105 x 240),
// then 柱段[自動], 羽子板ﾎﾞﾙﾄ[自動] and 仕口[全自動] from the menu: each beam's
// machining length, in the order the beams were drawn. By hand:
//   - The floor beams: the through posts pass them and cut each at both
//     post faces, 6,370 - 2 x 52.5 = 6,265 and 8,190 - 105 = 8,085 mm,
//     whatever the order.
//   - The roof-level beams rest on the post heads, which cut nothing. At a
//     corner the beam drawn later runs to the outer face of the one drawn
//     before (its end 52.5 mm past the corner) and pulls that one's end
//     back to its own near face (52.5 mm short). Round a loop the first
//     beam loses both corners (L - 105), the second and third win one and
//     lose one (L), the last wins both (L + 105). So a symmetric frame
//     drawn in a loop gets lengths that follow the drawing, not the plan;
//     梁[端部入替] is how the designer turns a corner the other way.
struct TRectangleOrder {
    const char* Name;
    bool Clockwise;
    double Floor[4], Roof[4];  // mm, in drawing order
};
class DesignersDayRectangle : public DesignersDay, public ::testing::WithParamInterface<TRectangleOrder> {};

TEST_P(DesignersDayRectangle, CornerBeamsRunThroughAsTheyWereDrawn) {
    const TRectangleOrder& c = GetParam();
    H.Box.ZoomToWorldRect(false, -100000, -100000, 1900000, 1500000);
    GridAxesFromTheMenu({"", "6370"}, {"X0", "X7"}, {"", "8190"}, {"Y0", "Y9"});
    const TPoint2D sw = At(0, 0), se = At(6370, 0), ne = At(6370, 8190), nw = At(0, 8190);
    std::vector<std::pair<TPoint2D, TPoint2D>> loop = {{sw, se}, {se, ne}, {ne, nw}, {nw, sw}};
    if (c.Clockwise) loop = {{sw, nw}, {nw, ne}, {ne, se}, {se, sw}};
    Storey(1);
    Columns("105", {sw, se, ne, nw}, 0);
    Walls(0, kPlywood, {{sw, se}, {se, ne}, {ne, nw}, {nw, sw}});
    Storey(2);
    Walls(0, kPlywood, {{sw, se}, {se, ne}, {ne, nw}, {nw, sw}});
    for (uint8_t storey : {uint8_t(2), uint8_t(3)}) {
        Storey(storey);
        Beams(loop);
    }
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    TChainAnswers answerer(kSampleName);
    for (const TOpeType op : {cOpDanS_AutoDan, cOpHago_Auto, cOpKako_AutoAll}) {
        TNoButtons buttons;
        TSubMenuClick menu{H.Core, buttons};
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(op == cOpHago_Auto ? mrOk : mrYes);
        TMenuItem item;
        item.Tag = op;
        H.Core.PostMenuCommand(&item);
        H.Drain();
        ScriptedDialogs().SetDefaultAnswer(mrNone);
    }
    EXPECT_EQ(answerer.Unexpected, std::vector<std::string>{});
    const BuildingModel& m = *H.Model;
    ASSERT_EQ(m.Beams.Count(), 8);
    const std::unique_ptr<TNCSet> set = NewCheckNCSet();
    auto kako = std::make_unique<TKakoData>();
    std::vector<double> floor, roof;
    for (Integer i = 1; i <= m.Beams.Count(); ++i) {
        const Integer id = MemberIdFromIndex(m, OfsAddress(kBaseBeam, i));
        ASSERT_TRUE(BuildCheckKakoData(m, KakoMode({0}), *set, id, *kako)) << "beam " << i;
        (m.Beams[i].Floor == 2 ? floor : roof).push_back(std::round(kako->Length) / 100);
    }
    EXPECT_EQ(floor, std::vector<double>(std::begin(c.Floor), std::end(c.Floor)));
    EXPECT_EQ(roof, std::vector<double>(std::begin(c.Roof), std::end(c.Roof)));
    TestResults().Clear();
}

INSTANTIATE_TEST_SUITE_P(Orders, DesignersDayRectangle,
                         // South, east, north, west from the south-west corner.
                         ::testing::Values(TRectangleOrder{"Anticlockwise", false, {6265, 8085, 6265, 8085},
                                                           {6265, 8190, 6370, 8295}},
                                           // West, north, east, south.
                                           TRectangleOrder{"Clockwise", true, {8085, 6265, 8085, 6265},
                                                           {8085, 6370, 8190, 6475}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// 仕口[全自動] from the window's menu on the shipped sample, its results
// calculated as shipped. Thirteen ends of its 2F posts on the floor beams
// have an N value of 0 or below: nothing pulls them, so the class their N
// value asks for is （い） 短ほぞ差し・かすがい打ち, no fitting, and they keep
// the flat tenon of their rules (平ホゾ and its shifted forms, 20 to 25)
// into the beam they meet. エラーチェック 全検索 then finds every end that
// meets a member with its joint: no end-joint error.
TEST_F(DesignersDaySample, AutomaticJointsLeaveThePostEndsNoForcePullsTheirTenons) {
    TOpenSample open;
    ASSERT_NO_FATAL_FAILURE(OpenTheShippedSample(open));
    const TKeisanMain& results = open.Window->Core().Results();
    ASSERT_NE(results.Calculated, 0);
    ScriptedDialogs().Reset();
    open.Window->SubMenu().Click(cOpKako_AutoAll);
    const BuildingModel& m = *H.Model;
    int unpulled = 0;
    for (Integer c = 1; c <= m.Columns.Count(); ++c) {
        const TColmRec col = m.Columns[c];
        const Integer id = MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, c));
        for (const bool head : {false, true}) {
            const Integer no = head ? col.JointNo2 : col.JointNo1;
            const Integer at = no < 0 ? 0 : FindKanaRec(Model(), no);
            ASSERT_GT(at, 0) << "column " << c;
            const TKanaRec k = m.Kana[at];
            if (k.Partner == 0 || ColumnEndNValue(m, results, id, head) > 1e-4) continue;
            ++unpulled;
            EXPECT_TRUE(k.Code >= 20 && k.Code <= 25) << "column " << c << (head ? " head " : " foot ") << +k.Code;
        }
    }
    EXPECT_EQ(unpulled, 13);
    EXPECT_EQ(EndJointErrors(), std::vector<std::string>{});
    TestResults().Clear();
}

// The second house: its through columns (通し柱) win over the floor beams,
// which take 胴差し there; the check after 仕口[全自動] finds no end joint
// error either.
TEST_F(DesignersDaySecondHouse, AutomaticJointsPassTheErrorSearch) {
    EnterTheSecondHouse();
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    ChooseFromTheMenu(H, cOpKako_AutoAll);
    const std::string said = PathToUtf8(ScriptedDialogs().LastText());
    EXPECT_NE(said.find(PathToUtf8("胴差し")), std::string::npos) << said;
    EXPECT_NE(said.find(PathToUtf8("平ホゾ")), std::string::npos) << said;
    EXPECT_EQ(EndJointErrors(), std::vector<std::string>{});
    TestResults().Clear();
}

// The lines of a closing message under its heading, up to a blank line.
std::vector<std::string> MessageSection(const std::string& Said, const char* Heading) {
    std::vector<std::string> lines;
    const size_t at = Said.find(Heading);
    if (at == std::string::npos) return lines;
    std::istringstream rest(Said.substr(Said.find('\n', at) + 1));
    std::string line;
    while (std::getline(rest, line) && line.rfind("　", 0) == 0) lines.push_back(line.substr(std::string("　").size()));
    return lines;
}

// The ends of the second house without the wing's floor beams, the lean-to's
// eave beam not entered, that meet no member: the heads of the four 通し柱 at
// the roof level (no roof-level beams) and of the wing's two east columns.
const std::vector<std::string> kEndsWithoutMembers = {"2階 柱[1] 柱頭", "2階 柱[2] 柱頭", "2階 柱[3] 柱頭",
                                                      "2階 柱[4] 柱頭", "1階 柱[6] 柱頭", "1階 柱[7] 柱頭"};
constexpr const char* kNoMemberHeading = "次の柱端には金物を留める部材（土台・梁など）がないため、金物を配置していません";

// The house with its lean-to and no sills, finished from the menu:
// 仕口[全自動], then 構造計算[計算] with the N-value hardware answered はい.
// No joint the automation made waits for a partner in the full error
// search: the ends that meet no member take no hardware and the closing
// message names them; the 1F feet keep theirs on the foundation.
TEST_F(DesignersDaySecondHouse, AutomaticJointsOnALeanToWithoutItsEaveBeamPassTheErrorSearch) {
    ASSERT_NO_FATAL_FAILURE(JointedSecondHouseWithoutWingBeams());
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_EQ(EndJointErrors(), std::vector<std::string>{});
    EXPECT_EQ(MessageSection(said, kNoMemberHeading), kEndsWithoutMembers) << PathToUtf8(said);
    const BuildingModel& m = *H.Model;
    for (const Integer i : {1, 2, 3, 4, 6, 7, 9}) {
        TKanaRec k{};
        CopyKanaRec(m, m.Columns[i].JointNo1, k);
        EXPECT_EQ(+k.Code, 1) << "column " << i << " foot";
    }
    TestResults().Clear();
}

// 計算ルート 1 on the same house, light roof, the roof-level beams entered,
// 構造計算[計算] with the hardware answered はい. The wing's south-east
// corner column 柱[6] carries nothing from above (N = 0): its required
// tension by the N-value-based method is the walls' alone, by hand
// ΔQa × H × B = (2.5 + 0.9) x 1,960 N/m x 2.9 m x 0.8 = 15,460.48 N, well
// under the master's strongest fitting (（ぬ） 30,000 N). Its head is NG only
// because no eave beam is there to fasten hardware to, and the message says
// that, not that the master lacks a fitting.
TEST_F(DesignersDaySecondHouse, Route1HardwareOnALeanToWithoutItsEaveBeamSaysWhatIsMissing) {
    const std::string said = SecondHouseOnRoute1WithHardware(false, kGypsum);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(TestResults().Calculated, 0) << PathToUtf8(said);
    for (const bool head : {false, true})
        EXPECT_NEAR(ColumnEndTension(Model(), TestResults(), OfsAddress(kBaseColumn, 6), head), 15460.48, 0.01);
    EXPECT_EQ(MessageSection(said, kNoMemberHeading), (std::vector<std::string>{"1階 柱[6] 柱頭", "1階 柱[7] 柱頭"}))
        << PathToUtf8(said);
    EXPECT_EQ(said.find("ＮＧのまま"), std::string::npos) << PathToUtf8(said);
    ClearCalcPhases();
    RemoveAllChapterQuantities();
    TestResults().Clear();
}

// A closing message on route 1 with plywood walls: 柱[4]'s foot asks
// 2 × 5.0 × 1960 × 2.9 × 0.8 N less its dead load, stays ＮＧ and is pointed
// to the master's strongest column fitting (with CheckRequired, to the
// master page where a stronger one is entered too).
void ExpectColumn4StaysNg(const std::string& Said, bool CheckRequired) {
    const TList_ColmJoint& joints = TestResults().ColmJoints;
    const int32_t at = joints.IndexOfIdAndFlag(OfsAddress(kBaseColumn, 4), 1);
    ASSERT_GE(at, 0) << PathToUtf8(Said);
    const double asked = 2 * 5.0 * 1960 * 2.9 * 0.8 - joints.GetItem(at)->DeadLoadG;
    if (CheckRequired) {
        EXPECT_NEAR(joints.GetItem(at)->GetMaxRequiredT(0), asked, 0.01);
    }
    char line[64];
    std::snprintf(line, sizeof line, "1階 柱[4] 柱脚　必要引張耐力 %.2fkN", asked / 1000);
    const std::vector<std::string> needs = MessageSection(Said, "必要な耐力:");
    EXPECT_NE(std::find(needs.begin(), needs.end(), line), needs.end()) << PathToUtf8(Said);
    EXPECT_NE(Said.find("ＮＧのまま"), std::string::npos) << PathToUtf8(Said);
    // The columns still failing: each end once, named as an end, and the
    // count the columns' ends, not their warnings.
    const std::vector<std::string> failing = MessageSection(Said, "ＮＧのままです（");
    EXPECT_FALSE(failing.empty()) << PathToUtf8(Said);
    for (const std::string& end : failing) {
        EXPECT_EQ(std::count(failing.begin(), failing.end(), end), 1) << PathToUtf8(end);
        EXPECT_TRUE(end.ends_with(" 柱頭") || end.ends_with(" 柱脚")) << PathToUtf8(end);
    }
    if (failing.size() <= 20) {
        EXPECT_NE(Said.find("ＮＧのままです（" + std::to_string(failing.size()) + "件）"), std::string::npos)
            << PathToUtf8(Said);
    }
    const std::string strongest = "金物マスターで最も耐力の大きい柱金物は「柱頭柱脚（ぬ）引き寄せ金物 15kN×2　短期許容引張 "
                                  "30.00kN」です。";
    const std::string more = CheckRequired ? "必要な耐力の金物を マスター → 計算マスター の「柱金物耐力」に加えてください。" : "";
    EXPECT_NE(Said.find(strongest + more), std::string::npos) << PathToUtf8(Said);
}

// 計算ルート 1 on the second house with its wing's beams, light roof, every
// wall faced with plywood on both sides (2.5 + 2.5 = 5.0), 構造計算[計算]
// with the hardware answered はい. The 1F north-west corner 通し柱 柱[4]
// under the 2F corner asks at its foot, by the N-value-based method (B =
// 0.8 at a corner, H = 2.9 m on both storeys), the 2F walls' tension and
// its own: 5.0 x 1,960 N/m x 2.9 m x 0.8 = 22,736 N each, less the dead
// load that holds it down at the 1F (the load take-down's G): 45,472 - G,
// above the 30,000 N of the strongest fitting of the shipped master
// (（ぬ）). The NG is right; the message names the tension asked and that
// fitting, and where a stronger one is entered.
TEST_F(DesignersDaySecondHouse, Route1HardwareTheMasterCannotCarryNamesTheTensionAndTheStrongestFitting) {
    const std::string said = SecondHouseOnRoute1WithHardware(true, kPlywood);
    ASSERT_FALSE(HasFatalFailure());
    ExpectColumn4StaysNg(said, true);
    ClearCalcPhases();
    RemoveAllChapterQuantities();
    TestResults().Clear();
}

// 仕口[全自動] from the menu, the program started: its closing message.
std::string AutomaticJointsFromTheMenu(TCommandHarness& H) {
    TNoButtons buttons;
    TSubMenuClick menu{H.Core, buttons};
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    TMenuItem item;
    item.Tag = cOpKako_AutoAll;
    H.Core.PostMenuCommand(&item);
    H.Drain();
    ScriptedDialogs().SetDefaultAnswer(mrNone);
    return ScriptedDialogs().LastText();
}

// 仕口[全自動] alone on the house with its lean-to and no eave beam, before
// any calculation: its own closing message names every end it could give
// no fitting for want of a member. Those are the six the calculation's
// message names (they ask for a fitting there) and the heads of the four
// 2F 管柱 柱[11] to 柱[14], at the roof level where no beam runs either.
const std::vector<std::string> kEveryEndWithoutAMember = {
    "2階 柱[1] 柱頭",  "2階 柱[2] 柱頭",  "2階 柱[3] 柱頭",  "2階 柱[4] 柱頭",  "1階 柱[6] 柱頭",
    "1階 柱[7] 柱頭",  "2階 柱[11] 柱頭", "2階 柱[12] 柱頭", "2階 柱[13] 柱頭", "2階 柱[14] 柱頭"};
TEST_F(DesignersDaySecondHouse, AutomaticJointsNameTheEndsThatMeetNoMember) {
    ASSERT_NO_FATAL_FAILURE(SecondHouseWithoutWingBeams());
    const auto services = StartTheProgram();
    ASSERT_EQ(TestResults().Calculated, 0);
    const std::string said = AutomaticJointsFromTheMenu(H);
    ASSERT_EQ(said.find("仕口・金物を配置しました"), 0u) << PathToUtf8(said);
    EXPECT_EQ(MessageSection(said, kNoMemberHeading), kEveryEndWithoutAMember) << PathToUtf8(said);
    TestResults().Clear();
}

// 仕口[全自動] after 計算ルート 1 on the second house with plywood walls (the
// case worked by hand above): the joints are placed again and their results
// recalculated, and its closing message, as the calculation's, says the
// columns stay NG, the tension 柱[4]'s foot asks and the strongest fitting.
TEST_F(DesignersDaySecondHouse, AutomaticJointsAfterACalculationNameTheColumnsStillFailing) {
    SecondHouseOnRoute1WithHardware(true, kPlywood);
    ASSERT_FALSE(HasFatalFailure());
    const auto services = StartTheProgram();
    ASSERT_NE(TestResults().Calculated, 0);
    const std::string said = AutomaticJointsFromTheMenu(H);
    ASSERT_EQ(said.find("仕口・金物を配置しました"), 0u) << PathToUtf8(said);
    ExpectColumn4StaysNg(said, false);
    ClearCalcPhases();
    RemoveAllChapterQuantities();
    TestResults().Clear();
}

std::string MenuCommand(std::initializer_list<const char*> Path);

// Joint settings confirmed without a joint environment hold no placement
// rule: 仕口[全自動] gives no end a joint, the error search finds the ends
// that meet a member, and the closing message says why and where the
// environment is chosen, a path the menu has.
TEST_F(DesignersDay, AutomaticJointsWithoutAJointMasterSayWhereItIsChosen) {
    EnterTheHouse();
    ASSERT_NO_FATAL_FAILURE(SaveTheProject(false));
    const auto services = StartTheProgram();
    ChooseFromTheMenu(H, cOpKako_AutoAll);
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_NE(said.find("仕口マスタが選ばれていないため、仕口の配置規則がありません。"), std::string::npos)
        << PathToUtf8(said);
    EXPECT_NE(said.find("設定 → 仕口設定 の「仕口マスタ」"), std::string::npos) << PathToUtf8(said);
    EXPECT_EQ(MenuCommand({"設定", "仕口設定"}), GetOpeTypeName(cOpShikuMast));
    // The twelve 1F heads under the floor beams (the beam ends and the 2F
    // feet carry no "meets a partner" flag; see the full search below).
    std::vector<std::string> heads;
    for (int i = 1; i <= 12; ++i) heads.push_back("2/" + IntToStr(OfsAddress(kBaseColumn, i)));
    EXPECT_EQ(EndJointErrors(), heads);
    TestResults().Clear();
}

// 構造計算[計算] from the menu over the program's start-up, the N-value
// question answered はい: every column end with an N value above 0 takes
// the generic hardware whose N value is the nearest above it where the end
// meets a member or stands on the foundation (a 1F foot); an end that meets
// nothing, a 2F head (no roof beam), the inner 1F column's head or the foot
// of the 2F column off the beams, takes none and the closing message names
// it. An end of N value 0 or below asks for （い） 短ほぞ差し・かすがい打ち
// and keeps its rules' tenon; the others take none, and the recalculated N-value check holds at
// every end with hardware.
TEST_F(DesignersDay, TheNValueAnswerYesPlacesColumnHardwareThatCarriesIt) {
    EnterTheHouse();
    CalculationPage();
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    const std::string closing = CalculateWithColumnHardware(cCalcKindWall);
    const TKeisanMain& r = TestResults();
    std::string listed;
    for (int32_t i = 0; i < TestWarnings().Count(); ++i)
        listed += std::to_string(TestWarnings().GetItem(i)->Code) + "/" +
                  std::to_string(+TestWarnings().GetItem(i)->Storey) + " ";
    std::string said;
    for (const auto& rec : ScriptedDialogs().Records()) said += rec.request.text + " | ";
    ASSERT_NE(r.Calculated, 0) << said << "\nwarnings: " << listed;
    const BuildingModel& m = *H.Model;
    auto meetsNothing = [](const TColmRec& Col, bool Head) {
        const bool inner = Col.Pos.X == At(3640, 0).X && Col.Pos.Y == At(0, 2730).Y;
        const bool offTheBeams = Col.Pos.X == At(5460, 0).X && Col.Pos.Y == At(0, 2730).Y;
        return Col.FloorLo == 2 ? Head || offTheBeams : Head && inner;
    };
    int placed = 0;
    std::vector<std::string> unfastened;
    for (Integer c = 1; c <= m.Columns.Count(); ++c) {
        const TColmRec col = m.Columns[c];
        for (const bool head : {false, true}) {
            const Integer no = head ? col.JointNo2 : col.JointNo1;
            const Integer at = no < 0 ? 0 : FindKanaRec(Model(), no);
            ASSERT_GT(at, 0) << "column " << c;
            const TKanaRec k = m.Kana[at];
            const double n = ColumnEndNValue(m, r, OfsAddress(kBaseColumn, col.ID), head);
            if (n <= 0 || meetsNothing(col, head)) {
                // No hardware: the joint of the rules, a flat tenon (平ホゾ
                // and its shifted forms, 20 to 25) into the member the end
                // meets, none where it meets nothing.
                if (k.Partner != 0) EXPECT_TRUE(k.Code >= 20 && k.Code <= 25) << "column " << c << " head " << head;
                else EXPECT_EQ(+k.Code, 0) << "column " << c << " head " << head;
                if (n > 0)
                    unfastened.push_back(std::to_string(head ? col.FloorHi - 1 : col.FloorLo) + "階 柱[" +
                                         std::to_string(c) + "] " + (head ? "柱頭" : "柱脚"));
                continue;
            }
            ASSERT_EQ(+k.Code, 1) << "column " << c << " head " << head << " N " << n;
            TMetalData metal;
            ASSERT_TRUE(gMastColmMetal->CopyOfCode(metal, k.Values.get(0))) << "column " << c;
            EXPECT_GE(metal.GetFloat(0), n - 1e-4) << "column " << c << " head " << head;
            ++placed;
        }
    }
    EXPECT_FALSE(unfastened.empty());
    EXPECT_EQ(MessageSection(closing, kNoMemberHeading), unfastened) << PathToUtf8(said);
    // The walls stop at the column faces and still count beside the
    // columns: the corner columns at the plywood walls' ends pull up.
    EXPECT_GT(placed, 0);
    EXPECT_EQ(r.NValues.Count(), 23);
    // Every checked end of the recalculated N values holds.
    for (int32_t i = 0; i < r.NValues.Count(); ++i)
        for (int32_t s = 0; s < r.NValues.GetItem(i)->Storeys.Count(); ++s) {
            const TKeisanNValueData& d = *r.NValues.GetItem(i)->Storeys.GetItem(s);
            for (const TKeisanNValueXY* xy : {d.DirX.get(), d.DirY.get()})
                for (int k = 0; k < 2; ++k) {
                    if (xy->NValue <= 0) continue;
                    const TColmRec col = m.Columns[r.NValues.GetItem(i)->ColumnIndex];
                    if (meetsNothing(col, k == 1)) continue;
                    EXPECT_NE(xy->GetJudgeOk(k), 0) << "column " << r.NValues.GetItem(i)->ColumnIndex << " end " << k
                                                    << " N " << xy->NValue << " judge " << xy->GetJudgeValue(k);
                }
        }
    TestResults().Clear();
}

// 全検索 of the error check over the program's start-up on the house as
// entered (no sills, no joints): of the checks a full search offers, only
// the missing joint at a member end meeting a partner finds something, at
// the heads of the twelve 1F columns that the floor beams rest on. Their
// head stands at the beam's bottom, 3,350 - 240 = 3,110 mm, 2,660 mm above
// the 1F level of 450 mm. The 2F feet and the beam ends carry no "meets a
// partner" flag, so they are not examined.
TEST_F(DesignersDay, TheFullErrorSearchFindsTheColumnHeadsWithoutJoints) {
    EnterTheHouse();
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    TStringList errors;
    TQuietSearchProgress progress;
    RunErrorSearch(Model(), 1, errors, progress);
    std::vector<int> heads;
    for (int i = 0; i < errors.Count(); ++i) {
        TStringList f;
        f.SetCommaText(errors[i]);
        ASSERT_GE(f.Count(), 5) << errors[i];
        EXPECT_EQ(f[2], "2") << errors[i];  // 柱材の柱頭に相手材ありで仕口なし
        EXPECT_EQ(f[4], "266000") << errors[i];
        heads.push_back(StrToIntDef(f[3], 0) - OfsAddress(kBaseColumn, 0));
    }
    EXPECT_EQ(heads, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// The chapter titles of a written report's contents page, each checked to
// head the page the contents name for it.
std::vector<std::string> ChaptersAsListed(TFKOZ10& W, const std::string& Pdf) {
    std::vector<std::string> titles;
    if (!W.WritePdf(Pdf)) {
        ADD_FAILURE() << ScriptedDialogs().LastText();
        return titles;
    }
    const int pages = W.State().Kijun.Paper.PageCount;
    EXPECT_EQ(PdfPages(Pdf), pages);
    int last = 0;
    for (const TContentsEntry& e : ContentsEntries(PdfText(Pdf, 2))) {
        EXPECT_EQ(HeadingPage(Pdf, 3, pages, e), e.Page) << e.Title;
        EXPECT_GE(e.Page, last) << e.Title << " stands before the chapter listed above it";
        last = e.Page;
        titles.push_back(e.Title);
    }
    return titles;
}

std::vector<std::string> Utf8Titles(std::initializer_list<const char*> Titles) {
    std::vector<std::string> out;
    for (const char* t : Titles) out.push_back(PathToUtf8(t));
    return out;
}

// The figures of a written report: page, kind (0 plan, 1 elevation, 2
// stress diagram) and frame, from the composed page files.
struct TPlacedFigure {
    int Page;
    uint8_t Kind;
    TPageFrame Frame;
};
std::vector<TPlacedFigure> PlacedFigures(const TStatement_Kijun& K) {
    std::vector<TPlacedFigure> out;
    for (int32_t p = 1; p <= K.Paper.PageCount; ++p) {
        TStatement_Page page;
        LoadPageFile(page, K.Paper.ReportFolder, p);
        for (int i = 0; i < page.Zumens.Count(); ++i)
            out.push_back({p, page.Zumens.GetItem(i)->Kind, page.Zumens.GetItem(i)->Frame1});
    }
    return out;
}

// The dark pixels that pdftoppm renders inside a frame of a page (page
// millimetres, y up from the foot of an A4 sheet); -1 when nothing rendered.
int PdfInkInFrame(const std::string& Pdf, int Page, const TPageFrame& F, const std::string& Png) {
    const std::string at = std::to_string(Page);
    ShellOutput("pdftoppm -gray -r 50 -png -singlefile -f " + at + " -l " + at + " '" + Pdf + "' '" + Png + "'");
    QImage image;
    if (!image.load(ToQString(Png + ".png"))) return -1;
    const double sx = image.width() / 210.0, sy = image.height() / 297.0;
    const double ax = F.P1.X, bx = F.P2.X, ay = F.P1.Y, by = F.P2.Y;  // packed points: copy out
    const int x1 = int(std::min(ax, bx) * sx) + 2, x2 = int(std::max(ax, bx) * sx) - 2;
    const int y1 = int((297 - std::max(ay, by)) * sy) + 2, y2 = int((297 - std::min(ay, by)) * sy) - 2;
    int ink = 0;
    for (int y = std::max(y1, 0); y < std::min(y2, image.height()); ++y)
        for (int x = std::max(x1, 0); x < std::min(x2, image.width()); ++x) ink += qGray(image.pixel(x, y)) < 160;
    return ink;
}

// A page of a written report as a picture to look at, only when
// NUPERAKU_SHOTS names a folder.
void PdfPageShot(const std::string& Pdf, int Page, const std::string& Name) {
    const QString dir = ShotsFolder();
    if (dir.isEmpty() || Page <= 0) return;
    const std::string at = std::to_string(Page);
    ShellOutput("pdftoppm -r 80 -png -singlefile -f " + at + " -l " + at + " '" + Pdf + "' '" +
                dir.toStdString() + "/" + Name + "'");
}

// The shipped sample (two storeys, a hip roof), opened in the main window
// and calculated on its wall route: its wall-quantity report lists every
// chapter the route calls for, each on the page the contents name, and the
// structural drawings place plans and elevations that carry ink (the plans
// drawn through the main window's patterns, as when a user prints).
TEST_F(DesignersDaySample, TheShippedSamplePrintsEveryChapterOfItsWallQuantityReport) {
    TOpenSample open;
    ASSERT_NO_FATAL_FAILURE(OpenTheShippedSample(open));
    ASSERT_NO_FATAL_FAILURE(Calculate());
    {
        const auto report = ShownReport(2, open.Window->Core().Results());
        const std::string pdf = gTmpPath + "wall.pdf";
        EXPECT_EQ(ChaptersAsListed(*report, pdf),
                  Utf8Titles({"一般事項", "構造図", "使用材料", "壁量のチェック", "バランスよい壁配置のチェック",
                              "柱頭柱脚の接合部のチェック"}));
        int placed[3] = {0, 0, 0};
        for (const TPlacedFigure& f : PlacedFigures(report->State().Kijun)) {
            ++placed[f.Kind];
            EXPECT_GT(PdfInkInFrame(pdf, f.Page, f.Frame, gTmpPath + "figure"), 200)
                << "page " << f.Page << " kind " << +f.Kind;
        }
        EXPECT_GT(placed[0], 0);
        EXPECT_GT(placed[1], 0);
        if (const char* keep = std::getenv("NUPERAKU_SAMPLE_PDF")) CopyFile(pdf, keep, false);
    }
    ClearCalcPhases();
    RemoveAllChapterQuantities();
    SetPageFigureDrawer(nullptr);
    SetPlanBitmapDrawer(nullptr);
    open.Window->Core().Results().Clear();
}

// The shipped sample on 計算ルート 1 through the program's start-up and its
// main window, as a designer prints it: a roofing product entered in the
// master, the route chosen on the calculation page, 構造計算[計算] from the
// menu, then 構造計算書（基準）. Every chapter the route calls for is listed
// on the contents page with the page its heading stands on, and the plan,
// elevation and stress-diagram figures carry ink on their pages.
TEST_F(DesignersDaySample, TheShippedSamplePrintsItsAllowableStressReportOnRoute1) {
    RoofingProduct();
    TOpenSample open;
    ASSERT_NO_FATAL_FAILURE(OpenTheShippedSample(open));
    ASSERT_NO_FATAL_FAILURE(CalculationPage(cCalcKindAllowable));
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrNo);  // no column hardware placed afterwards
    open.Window->SubMenu().Click(cOpKeisanGo);
    ScriptedDialogs().SetDefaultAnswer(mrNone);
    std::string listed;
    for (int32_t i = 0; i < open.Window->Core().Warnings().Count(); ++i)
        listed += std::to_string(open.Window->Core().Warnings().GetItem(i)->Code) + "/" +
                  std::to_string(+open.Window->Core().Warnings().GetItem(i)->Storey) + " ";
    ASSERT_NE(open.Window->Core().Results().Calculated, 0) << ScriptedDialogs().LastText() << "\nwarnings: " << listed;
    {
        const auto report = ShownReport(1, open.Window->Core().Results());
        const std::string pdf = gTmpPath + "kyoyou.pdf";
        // No foundation chapter: the sample has no foundations to check.
        EXPECT_EQ(ChaptersAsListed(*report, pdf),
                  Utf8Titles({"一般事項", "構造図", "使用材料および許容応力度", "仮定荷重", "計算設定",
                              "水平力に対する検定(令第46条)",
                              "梁上に載る耐力壁の剛性低減係数と横架材の短期曲げに対する断面検定",
                              "水平力に対する検定(令第82条)", "鉛直荷重と局部荷重に対する検定", "屋根葺き材の検討"}));
        // Every plan (through the main window), elevation and stress diagram
        // carries ink in its frame.
        int first[3] = {0, 0, 0};
        for (const TPlacedFigure& f : PlacedFigures(report->State().Kijun)) {
            if (first[f.Kind] == 0) first[f.Kind] = f.Page;
            EXPECT_GT(PdfInkInFrame(pdf, f.Page, f.Frame, gTmpPath + "figure"), 200)
                << "page " << f.Page << " kind " << +f.Kind;
        }
        for (int k = 0; k < 3; ++k) EXPECT_GT(first[k], 0) << "no figure of kind " << k;
        if (const char* keep = std::getenv("NUPERAKU_SAMPLE_PDF")) CopyFile(pdf, keep, false);
        const std::string contents = PdfText(pdf, 2);
        for (const TContentsEntry& e : ContentsEntries(contents))
            if (e.Title == PathToUtf8("水平力に対する検定(令第46条)")) PdfPageShot(pdf, e.Page, "sample-allowable-table");
        PdfPageShot(pdf, first[1], "sample-allowable-elevation");
        PdfPageShot(pdf, first[2], "sample-allowable-stress");
        PdfPageShot(pdf, first[0], "sample-allowable-plan");
    }
    ClearCalcPhases();
    RemoveAllChapterQuantities();
    SetPageFigureDrawer(nullptr);
    SetPlanBitmapDrawer(nullptr);
    open.Window->Core().Results().Clear();
}

// A written report's text without the line that stamps each page with the
// date and time of writing (yyyymmdd-hhmmss), which differs run to run.
std::string WithoutTimeStamps(const std::string& Text) {
    std::istringstream lines(Text);
    std::string line, out;
    while (std::getline(lines, line)) {
        size_t a = line.find_first_not_of(" \f");
        const std::string t = a == std::string::npos ? std::string() : line.substr(a);
        const bool stamp = t.size() == 15 && t[8] == '-' &&
                           std::all_of(t.begin(), t.end(), [](char C) { return C == '-' || (C >= '0' && C <= '9'); });
        if (!stamp) out += line + "\n";
    }
    return out;
}

std::string Fixed3(double V) {
    double r = std::round(V * 1000) / 1000;
    if (r == 0) r = 0;  // no "-0.000"
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(3);
    o << r;
    return o.str();
}

std::vector<std::string> NValueRows(const TKeisanMain& R) {
    std::vector<std::string> rows;
    for (const auto& n : R.NValues)
        for (const auto& d : n->Storeys) {
            std::string row = std::to_string(n->ColumnIndex) + "/" + std::to_string(+d->Storey) + " X " +
                              Fixed3(d->DirX->NValue) + " Y " + Fixed3(d->DirY->NValue);
            for (int end = 0; end < 2; ++end) {
                const TKeisanNValueShiku& j = *d->GetShiku(end);
                row += " | " + std::to_string(j.JointKind) + " " + PathToUtf8(j.HardwareName) + " " +
                       Fixed3(j.JointRatio);
                for (int i = 0; i < j.AuxHardwareNames.Count(); ++i) row += " +" + PathToUtf8(j.AuxHardwareNames[i]);
            }
            rows.push_back(row);
        }
    return rows;
}

std::vector<std::string> HardwareRows(const BuildingModel& m) {
    std::vector<std::string> rows;
    for (Integer c = 1; c <= m.Columns.Count(); ++c) {
        std::string row = std::to_string(c);
        for (const Integer no : {m.Columns[c].JointNo1, m.Columns[c].JointNo2}) {
            const Integer at = no < 0 ? 0 : FindKanaRec(m, no);
            row += at > 0 ? " " + std::to_string(m.Kana[at].Code) + ":" + Fixed3(m.Kana[at].Values.get(0)) : " -";
        }
        rows.push_back(row);
    }
    for (Integer h = 1; h <= m.HoldDowns.Count(); ++h) {
        const THoldDownRec r = m.HoldDowns[h];
        rows.push_back("HD " + std::to_string(r.LowerColumnID) + "/" + std::to_string(r.UpperColumnID) + " " +
                       std::to_string(r.HardwareCode));
    }
    return rows;
}

std::vector<std::string> TensionRows(const TKeisanMain& R) {
    std::vector<std::string> rows;
    for (const auto& j : R.ColmJoints) {
        std::string row = std::to_string(j->OfsIndex) + "/" + std::to_string(+j->Storey);
        for (const TColmJointData* d : {j->DataX.get(), j->DataY.get()})
            for (const TColmJointDataPM* pm : {d->Plus.get(), d->Minus.get()})
                row += " " + Fixed3(pm->GetRequiredT(0)) + "," + Fixed3(pm->GetRequiredT(1));
        rows.push_back(row);
    }
    return rows;
}

// The shipped sample with its posts turned as the column change leaves a
// post (the record's angle and section, everything else kept), then as the
// designer finishes it: 仕口[全自動] and 構造計算[計算] from the window's menu
// with the N-value hardware answered はい, 壁量計算書 printed, and the run on
// 計算ルート 1.
}  // namespace

TPostResults DesignersDaySample::TurnedSample(const TPostTurn& Turn, const std::string& Folder, const std::string& From) {
    TPostResults out;
    TOpenSample open;
    OpenTheShippedSample(open, Folder, From);
    if (::testing::Test::HasFatalFailure()) return out;
    BuildingModel& m = Model();
    Integer long1 = 0;
    for (Integer i = 1; i <= m.Columns.Count(); ++i) {
        TColmRec c = m.Columns[i];
        if (Turn.Alone == 0 || Turn.Alone == i) c.Angle = Turn.Angle;
        const bool corner = c.FloorLo == 1 && EqualEps(c.Pos.X, m.AxisPosX[1].Coord, 1) &&
                            EqualEps(c.Pos.Y, m.AxisPosY[1].Coord, 1);
        if (Turn.OneLongPost && corner) {
            c.Width = Turn.Width;
            c.Depth = Turn.Depth;
            long1 = i;
        }
        m.Columns[i] = c;
    }
    if (Turn.OneLongPost) {
        EXPECT_GT(long1, 0) << "no 1F post on X0/Y0";
    }
    for (const TOpeType op : {cOpKako_AutoAll, cOpKeisanGo}) {
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        open.Window->SubMenu().Click(op);
        ScriptedDialogs().SetDefaultAnswer(mrNone);
    }
    TKeisanMain& results = open.Window->Core().Results();
    EXPECT_NE(results.Calculated, 0) << ScriptedDialogs().LastText();
    out.NValues = NValueRows(results);
    out.Hardware = HardwareRows(m);
    {
        // The marks the pages need, as the menu command adds them before it opens the report.
        EnsureSectionMarks(Model(), cSectionFraming);
        auto report = std::make_unique<TFKOZ10>(nullptr, Model(), results, 2);
        report->show();
        QApplication::processEvents();
        const std::string pdf = gTmpPath + "turned.pdf";
        if (report->WritePdf(pdf)) {
            const int pages = PdfPages(pdf);
            int from = 0;
            for (const TContentsEntry& e : ContentsEntries(PdfText(pdf, 2)))
                if (e.Title == PathToUtf8("柱頭柱脚の接合部のチェック")) from = e.Page;
            EXPECT_GT(from, 0);
            for (int p = from; from > 0 && p <= pages; ++p) out.ReportTables += WithoutTimeStamps(PdfText(pdf, p));
        } else {
            ADD_FAILURE() << ScriptedDialogs().LastText();
        }
    }
    RemoveAllChapterQuantities();
    SetPageFigureDrawer(nullptr);
    SetPlanBitmapDrawer(nullptr);
    RouteOneFromTheMenu(open);
    EXPECT_NE(results.Calculated, 0) << ScriptedDialogs().LastText();
    out.Tensions = TensionRows(results);
    ClearCalcPhases();
    results.Clear();
    return out;
}

TPlanFigures DesignersDaySample::MovedFigures(const std::function<void(BuildingModel&)>& Change,
                                              const std::string& Folder, const std::string& From, bool MayStop) {
    TPlanFigures out;
    TOpenSample open;
    OpenTheShippedSample(open, Folder, From);
    if (::testing::Test::HasFatalFailure()) return out;
    Change(Model());
    for (const TOpeType op : {cOpKako_AutoAll, cOpKeisanGo}) {
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        open.Window->SubMenu().Click(op);
        ScriptedDialogs().SetDefaultAnswer(mrNone);
    }
    TKeisanMain& results = open.Window->Core().Results();
    const auto warnings = [&](int Route) {
        std::string all;
        out.Warned[Route].clear();
        for (const TWarningRow& r : WarningListRows(Model(), open.Window->Core().Warnings())) {
            all += "\n" + PathToUtf8(r.Columns[3]);
            out.Warned[Route].push_back(r.Columns[3]);
        }
        out.Calculated[Route] = results.Calculated != 0;
        for (int f = 0; f < 2; ++f) out.Floors[Route][f] = results.Build.GetFloorArea(f + 1);
        out.Said[Route] = ScriptedDialogs().LastText();
        return all;
    };
    {
        const std::string said = warnings(0);
        if (!MayStop) {
            EXPECT_NE(results.Calculated, 0) << ScriptedDialogs().LastText() << said;
        }
    }
    out.NValues = NValueRows(results);
    for (const auto& n : results.NValues)
        for (const auto& d : n->Storeys)
            out.NRows[n->ColumnIndex][+d->Storey] = {d->DirX->NValue, d->DirY->NValue,
                                                     d->HoldEffectB * d->DirX->WallRatioDiffA,
                                                     d->HoldEffectB * d->DirY->WallRatioDiffA};
    out.Floor1 = results.Build.GetFloorArea(1);
    out.Floor2 = results.Build.GetFloorArea(2);
    const TKeisanBalanceXY* bx = results.Balance.GetBalanceX(1);
    const TKeisanBalanceXY* by = results.Balance.GetBalanceY(1);
    if (bx && by) {
        out.Quarters[0] = bx->MinusSide->Area;
        out.Quarters[1] = bx->PlusSide->Area;
        out.Quarters[2] = by->MinusSide->Area;
        out.Quarters[3] = by->PlusSide->Area;
        out.QuarterWalls[0] = bx->MinusSide->ExistWall46;
        out.QuarterWalls[1] = bx->PlusSide->ExistWall46;
        out.QuarterWalls[2] = by->MinusSide->ExistWall46;
        out.QuarterWalls[3] = by->PlusSide->ExistWall46;
    }
    for (int f = 0; f < 2; ++f) {
        out.Existing[f][0] = results.WallComp.GetExistWallX(f + 1);
        out.Existing[f][1] = results.WallComp.GetExistWallY(f + 1);
    }
    RouteOneFromTheMenu(open);
    {
        const std::string said = warnings(1);
        if (!MayStop) {
            EXPECT_NE(results.Calculated, 0) << ScriptedDialogs().LastText() << said;
        }
    }
    out.Tensions = TensionRows(results);
    for (const auto& j : results.ColmJoints)
        for (const TColmJointData* d : {j->DataX.get(), j->DataY.get()})
            for (const TColmJointDataPM* pm : {d->Plus.get(), d->Minus.get()})
                for (int k = 0; k < 2; ++k) out.TensionValues.push_back(pm->GetRequiredT(k));
    ClearCalcPhases();
    results.Clear();
    return out;
}

namespace {


// The sample's longer cases, as suites of their own so that ctest runs them
// beside the rest: posts turned, and members a hair or a millimetre off.
class DesignersDaySampleTurnedPosts : public DesignersDaySample {};
class DesignersDaySampleOffSquare : public DesignersDaySample {};

// A post's walls do not turn with it: the shipped sample with every post
// turned 2, 30, 45, 90, 135, 180 and 270 degrees, or its post 4 alone off
// square, gives the N values, the column hardware, the 壁量計算書's joint
// tables and the route-1 tensions of its posts at 0 degrees; and its post
// K1001 as 105 x 210 turned a quarter is the post 210 x 105 at 0 degrees.
TEST_F(DesignersDaySampleTurnedPosts, TurnedPostsKeepTheirNValuesTensionsAndHardware) {
    RoofingProduct();
    EveryAngleAsUnturned({}, 10500);
}

// A post a little off its walls is the same house. Each house's posts on
// the 1F outline, a corner post and a post along a side (and on the L its
// inner corner), moved 0.1, 1, 5 and 20 mm inside their squares, as
// 柱[斜め仮芯入力] or typed coordinates leave them: the walls stay as drawn
// and their centre lines set the outline, so the floor areas and quarters
// are the unmoved house's by hand as in each house's first test. A post
// under the 2F's outline is pressed by it (L) wherever in its square the
// outline's corner lies, so the N values are the unmoved run's but for the
// lever of the beam the 2F post above stands on (below); the route-1
// tensions move only as the walls' lengths from post to post do. Moved
// beyond its square (1.5 times its half width off its walls), the outline
// still follows the walls and a warning names the post, or the run stops
// naming it.
struct TMovedPost {
    const char* Name;
    // Its place on the 1F from the first axes, mm; or its record.
    double X = 0, Y = 0;
    Integer Record = 0;
    // The steps it is moved by, mm, each in the eight directions or (false)
    // the four diagonals only, which move it off both axes at once.
    std::vector<std::pair<double, bool>> Steps;
    // Beyond its square: moved 1.5 half widths this way on each axis, off
    // the walls that meet at it.
    double OutX = -1, OutY = -1;
    // A fault outside these figures' code found there, left to be mended
    // where it lies: why its floor areas are not the walls'.
    const char* OutlineKnown = "";
    // Steps beyond its square, mm, each in the eight directions: the run
    // keeps the hand figures as within its square, or it stops naming the
    // post, or it goes on naming the post (its walls then stand without it:
    // the floor areas and quarters are still the hand figures); a route
    // that stops names it.
    std::vector<double> Beyond = {};
};

// A move route 1 does not run yet, for a fault outside these figures' code
// (Why says where): its wall route is still compared; route 1, when it
// stops, is not.
struct TKnownStop {
    size_t Post;      // in the house's posts
    double Wx, Wy;    // the direction of the move
    const char* Why;
};

enum class TMovedHouseKind { Sample, Box, LShaped, LeanToVoid, Bay, ThreeStorey };

struct TMovedHouse {
    const char* Name;
    TMovedHouseKind Kind;
    double Floor1, Floor2;
    double Quarters[4];  // 1F: X walls' south and north, Y walls' west and east, m2
    std::vector<TMovedPost> Posts;
    std::vector<TKnownStop> KnownStops = {};
};

// gtest names a case by its house, not its bytes.
void PrintTo(const TMovedHouse& House, std::ostream* Out) { *Out << House.Name; }

class PostsOffTheirWalls : public DesignersDaySample, public ::testing::WithParamInterface<TMovedHouse> {
protected:
    // The house as its designer enters it, saved on the wall route: the
    // data folder each run opens a copy of (empty: the shipped sample).
    std::string SavedHouse() {
        switch (GetParam().Kind) {
            case TMovedHouseKind::Sample:
                return {};
            case TMovedHouseKind::Box:
                LoadMakerMasters();
                EnterTheHouse();
                // Route 1 takes the roof level's diaphragm from its beams.
                RoofLevelBeams();
                GridAxes();
                break;
            case TMovedHouseKind::LShaped:
                LoadMakerMasters();
                EnterTheSecondHouse();
                RoofOverTheWing();
                RoofLevelBeams();
                SecondHouseGridAxes();
                break;
            case TMovedHouseKind::LeanToVoid:
                LoadMakerMasters();
                EnterTheHouse();
                LeanToOverTheEast();
                Storey(2);
                Void(At(910, 910), At(2730, 2730));
                RoofLevelBeams();
                GridAxes();
                break;
            case TMovedHouseKind::Bay:
                LoadMakerMasters();
                EnterTheBayHouse();
                RoofLevelBeams(At(5460, 3640));
                GridAxesFromTheMenu({"", "1820", "1820", "1820"}, {"X0", "X2", "X4", "X6"}, {"", "1820", "1820"},
                                    {"Y0", "Y2", "Y4"});
                break;
            case TMovedHouseKind::ThreeStorey:
                LoadMakerMasters();
                EnterTheThreeStoreyHouse();
                ThreeStoreyGridAxes();
                break;
        }
        // A wooden house of three storeys has no wall route: the page offers
        // it the calculated ones.
        CalculationPage(GetParam().Kind == TMovedHouseKind::ThreeStorey ? cCalcKindAllowable : cCalcKindWall);
        SaveTheProject();
        return gDataPath;
    }
};

TEST_P(PostsOffTheirWalls, APostALittleOffItsWallsKeepsTheHousesFigures) {
    const TMovedHouse& house = GetParam();
    RoofingProduct();
    const std::string from = SavedHouse();
    ASSERT_FALSE(HasFatalFailure());
    struct TFound {
        Integer Post = 0, Above = 0, Next = 0;
        double NextAt = 0;  // mm to the next post east
        double Half = 0;    // half the post's width, mm
    };
    std::vector<TFound> found(house.Posts.size());
    const auto find = [&](BuildingModel& m) {
        const double x0 = m.AxisPosX[1].Coord, y0 = m.AxisPosY[1].Coord;
        for (size_t k = 0; k < house.Posts.size(); ++k) {
            const TMovedPost& want = house.Posts[k];
            TFound& f = found[k];
            for (Integer i = 1; i <= m.Columns.Count() && f.Post == 0; ++i) {
                const TColmRec c = m.Columns[i];
                if (c.FloorLo != 1) continue;
                if (want.Record ? i == want.Record
                                : EqualEps(c.Pos.X, x0 + want.X * 100, 1) && EqualEps(c.Pos.Y, y0 + want.Y * 100, 1))
                    f.Post = i;
            }
            if (f.Post == 0) continue;
            const TColmRec p = m.Columns[f.Post];
            f.Half = p.Width / 200;
            for (Integer i = 1; i <= m.Columns.Count(); ++i) {
                const TColmRec c = m.Columns[i];
                if (c.FloorLo == 2 && EqualEps(c.Pos.X, p.Pos.X, 1) && EqualEps(c.Pos.Y, p.Pos.Y, 1)) f.Above = i;
                if (c.FloorLo == 1 && i != f.Post && EqualEps(c.Pos.Y, p.Pos.Y, 1) && c.Pos.X > p.Pos.X + 1 &&
                    (f.Next == 0 || c.Pos.X < m.Columns[f.Next].Pos.X))
                    f.Next = i;
            }
            if (f.Next > 0) f.NextAt = (m.Columns[f.Next].Pos.X - p.Pos.X) / 100;
        }
    };
    const TPlanFigures plain = MovedFigures([&](BuildingModel& m) { find(m); }, "Plain", from);
    ASSERT_FALSE(HasFatalFailure());
    for (size_t k = 0; k < found.size(); ++k) ASSERT_GT(found[k].Post, 0) << house.Posts[k].Name;
    ASSERT_FALSE(plain.NValues.empty());
    ASSERT_FALSE(plain.Tensions.empty());
    // The unmoved house by hand (see the house's first test).
    const auto handFigures = [&](const TPlanFigures& f) {
        EXPECT_NEAR(f.Floor1, house.Floor1, 1e-6);
        EXPECT_NEAR(f.Floor2, house.Floor2, 1e-6);
        // Quarters not worked by hand (NaN) are the unmoved run's.
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(f.Quarters[k], std::isnan(house.Quarters[k]) ? plain.Quarters[k] : house.Quarters[k], 1e-6) << k;
    };
    handFigures(plain);
    // A post at its place or within its square is met by its walls' ends:
    // no row says a wall end misses it.
    const std::string missed = KeisanWarningEntry(WarningCode(TCalcWarning::WallEndMissesPost)).Message;
    const auto noneMissed = [&](const TPlanFigures& f) {
        for (int route = 0; route < 2; ++route)
            for (const std::string& r : f.Warned[route])
                EXPECT_EQ(r.find(missed), std::string::npos) << route << ": " << PathToUtf8(r);
    };
    noneMissed(plain);

    const std::pair<double, double> ways[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    const auto moveBy = [](Integer Post, double Dx, double Dy) {
        return [=](BuildingModel& m) {
            TColmRec c = m.Columns[Post];
            c.Pos = {c.Pos.X + Dx * 100, c.Pos.Y + Dy * 100};
            m.Columns[Post] = c;
        };
    };
    int run = 0;
    for (size_t k = 0; k < house.Posts.size(); ++k) {
        struct TStep {
            double Step;
            bool EveryWay, Beyond;
        };
        std::vector<TStep> steps;
        for (const auto& [step, everyWay] : house.Posts[k].Steps) steps.push_back({step, everyWay, false});
        for (const double step : house.Posts[k].Beyond) steps.push_back({step, true, true});
        for (const auto& [step, everyWay, beyond] : steps)
            for (const auto& [wx, wy] : ways) {
                if (!everyWay && (wx == 0 || wy == 0)) continue;
                const TFound& f = found[k];
                const double dx = wx * step / std::hypot(wx, wy), dy = wy * step / std::hypot(wx, wy);
                SCOPED_TRACE(testing::Message() << house.Posts[k].Name << " (post " << f.Post << ") moved " << dx
                                                << "," << dy << " mm" << (beyond ? ", beyond its square" : ""));
                const TPlanFigures moved =
                    MovedFigures(moveBy(f.Post, dx, dy), "Moved" + std::to_string(++run), from, true);
                ASSERT_FALSE(HasFatalFailure());
                const std::string named = "柱[" + std::to_string(f.Post) + "]";
                const auto names = [&](int Route) {
                    for (const std::string& r : moved.Warned[Route])
                        if (r.find(named) != std::string::npos) return true;
                    return false;
                };
                const auto stoppedNaming = [&](int Route) {
                    std::string rows;
                    for (const std::string& r : moved.Warned[Route]) rows += "\n" + PathToUtf8(r);
                    EXPECT_TRUE(names(Route)) << (Route ? "route 1" : "the wall route") << " stopped without naming "
                                              << PathToUtf8(named) << ": " << PathToUtf8(moved.Said[Route]) << rows;
                };
                const TKnownStop* known = nullptr;
                for (const TKnownStop& s : house.KnownStops)
                    if (s.Post == k && s.Wx == wx && s.Wy == wy) known = &s;
                if (beyond && !moved.Calculated[0]) {
                    stoppedNaming(0);
                    if (!moved.Calculated[1] && !known) stoppedNaming(1);
                    continue;
                }
                EXPECT_TRUE(moved.Calculated[0]) << PathToUtf8(moved.Said[0]);
                if (!moved.Calculated[1] && beyond && !known) stoppedNaming(1);
                else if (!moved.Calculated[1]) {
                    std::string rows;
                    for (const std::string& r : moved.Warned[1]) rows += "\n" + PathToUtf8(r);
                    EXPECT_TRUE(known) << "route 1 stopped: " << PathToUtf8(moved.Said[1]) << rows;
                }
                if (!beyond) noneMissed(moved);
                // Gone on with the post named as missed by its walls' ends.
                const auto namesMissed = [&](int Route) {
                    for (const std::string& r : moved.Warned[Route])
                        if (r.find(named) != std::string::npos && r.find(missed) != std::string::npos) return true;
                    return false;
                };
                if (beyond && namesMissed(0)) {
                    EXPECT_TRUE(!moved.Calculated[1] || namesMissed(1));
                    handFigures(moved);
                    continue;
                }
                // The 2F post over the moved one stands on the beam along X
                // to the next post east: moved west, the post is its support
                // on that side, d away (d between the along-beam dx and the
                // straight step), and the next post, e east, the other; by
                // the lever rule that one takes d / (d + e) of the 2F post's
                // B x A in each direction, which the moved post gives up.
                // Moved east, the moved post is the nearer support on the
                // one side and takes it all. A post through both storeys
                // has no post over it.
                ASSERT_EQ(moved.NRows.size(), plain.NRows.size());
                for (const auto& [col, storeys] : plain.NRows)
                    for (const auto& [storey, v] : storeys) {
                        ASSERT_TRUE(moved.NRows.count(col) && moved.NRows.at(col).count(storey)) << col << "/" << storey;
                        const auto& w = moved.NRows.at(col).at(storey);
                        for (int d = 0; d < 2; ++d) {
                            double lo = v[d], hi = v[d];
                            if (f.Above > 0 && f.Next > 0 && (col == f.Next || col == f.Post) && storey == 1 && wx < 0) {
                                const auto& up = plain.NRows.at(f.Above).at(2);
                                const double along = std::fabs(dx), sense = col == f.Next ? 1 : -1;
                                lo += sense * along / (along + f.NextAt) * up[2 + d];
                                hi += sense * step / (step + f.NextAt) * up[2 + d];
                            }
                            // Each stored N value is rounded to 3 places.
                            EXPECT_GE(w[d], std::min(lo, hi) - 0.0011) << col << "/" << storey << (d ? " Y" : " X");
                            EXPECT_LE(w[d], std::max(lo, hi) + 0.0011) << col << "/" << storey << (d ? " Y" : " X");
                        }
                    }
                // A post's tensions are its walls' shear times the height over
                // the walls' lengths from post to post: moving the post by a
                // step lengthens or shortens a wall by at most the step, the
                // shortest wall the 910 module, so each of a post's tensions
                // moves by at most its largest |T| x step / 910.
                if (moved.Calculated[1]) {
                    ASSERT_EQ(moved.TensionValues.size(), plain.TensionValues.size());
                }
                for (size_t i = 0; moved.Calculated[1] && i < plain.TensionValues.size(); ++i) {
                    double largest = 0;
                    for (size_t t = i / 8 * 8; t < i / 8 * 8 + 8 && t < plain.TensionValues.size(); ++t)
                        largest = std::max(largest, std::fabs(plain.TensionValues[t]));
                    EXPECT_NEAR(moved.TensionValues[i], plain.TensionValues[i], largest * step / 910 + 0.01)
                        << plain.Tensions[i / 8];
                }
                handFigures(moved);
            }
    }

    for (size_t k = 0; k < house.Posts.size(); ++k) {
        const TFound& f = found[k];
        const double ox = house.Posts[k].OutX, oy = house.Posts[k].OutY;
        SCOPED_TRACE(testing::Message() << house.Posts[k].Name << " (post " << f.Post << ") moved " << ox * 1.5 * f.Half
                                        << "," << oy * 1.5 * f.Half << " mm, beyond its square");
        const TPlanFigures off = MovedFigures(moveBy(f.Post, ox * 1.5 * f.Half, oy * 1.5 * f.Half),
                                              "Beyond" + std::to_string(k), from, true);
        ASSERT_FALSE(HasFatalFailure());
        const std::string named = "柱[" + std::to_string(f.Post) + "]";
        for (int route = 0; route < 2; ++route) {
            std::string rows;
            bool names = false;
            for (const std::string& r : off.Warned[route]) {
                names = names || r.find(named) != std::string::npos;
                rows += "\n" + PathToUtf8(r);
            }
            SCOPED_TRACE(route == 0 ? "wall route" : "route 1");
            EXPECT_TRUE(names) << (off.Calculated[route] ? "ran" : "stopped") << " without naming "
                               << PathToUtf8(named) << ": " << PathToUtf8(off.Said[route]) << rows;
            if (off.Calculated[route] && !*house.Posts[k].OutlineKnown) {
                EXPECT_NEAR(off.Floors[route][0], house.Floor1, 1e-6);
                EXPECT_NEAR(off.Floors[route][1], house.Floor2, 1e-6);
            }
        }
    }
}

// The shipped sample (the first house as shipped): its 1F corner post on
// X0/Y0 (120 mm) at every step in eight directions, its post 4 at 1 and 20
// mm and beyond its square north-west and south-west. 1F 7.28 x 5.46 =
// 39.7488 m2, 2F 5.46 x 5.46 = 29.8116 m2; every 1F quarter 7.28 x 1.365 =
// 1.82 x 5.46 = 9.9372 m2.
INSTANTIATE_TEST_SUITE_P(
    DesignersDaySample, PostsOffTheirWalls,
    ::testing::Values(TMovedHouse{"Sample",
                                  TMovedHouseKind::Sample,
                                  39.7488,
                                  29.8116,
                                  {9.9372, 9.9372, 9.9372, 9.9372},
                                  {TMovedPost{"corner post", 0, 0, 0, {{0.1, true}, {1, true}, {5, true}, {20, true}}}}}),
    [](const auto& info) { return std::string(info.param.Name); });
// Its post 4, as a suite of its own.
INSTANTIATE_TEST_SUITE_P(
    DesignersDaySamplePost4, PostsOffTheirWalls,
    ::testing::Values(TMovedHouse{"Sample",
                                  TMovedHouseKind::Sample,
                                  39.7488,
                                  29.8116,
                                  {9.9372, 9.9372, 9.9372, 9.9372},
                                  {TMovedPost{"post 4 (north-west)", 0, 0, 4, {{1, true}, {20, true}}, -1, 1},
                                   // Beyond its square the other way: the walls
                                   // that met at it open, and it is the one named.
                                   TMovedPost{"post 4 south-west", 0, 0, 4, {}, -1, -1}}}),
    [](const auto& info) { return std::string(info.param.Name); });
// The first house entered through the window, the sample's shape: its 120
// corner post on X0/Y0 and the 105 post midway up its west side; the
// figures as the sample's. Eight directions at 0.1 and 20 mm, the four
// diagonals at 1 and 5 mm.
INSTANTIATE_TEST_SUITE_P(
    DesignersDayBox, PostsOffTheirWalls,
    ::testing::Values(TMovedHouse{"Box",
                                  TMovedHouseKind::Box,
                                  39.7488,
                                  29.8116,
                                  {9.9372, 9.9372, 9.9372, 9.9372},
                                  {TMovedPost{"corner post", 0, 0, 0, {{0.1, true}, {1, false}, {5, false}, {20, true}},
                                              -1, -1, "", {60, 80}}}}),
    [](const auto& info) { return std::string(info.param.Name); });
// The same house's side post, as a suite of its own so that the two run
// side by side.
INSTANTIATE_TEST_SUITE_P(
    DesignersDayBoxSidePost, PostsOffTheirWalls,
    ::testing::Values(TMovedHouse{"Box",
                                  TMovedHouseKind::Box,
                                  39.7488,
                                  29.8116,
                                  {9.9372, 9.9372, 9.9372, 9.9372},
                                  {TMovedPost{"west side post", 0, 2730, 0,
                                              {{0.1, true}, {1, false}, {5, false}, {20, true}}, -1, 0, "",
                                              {60, 80}}}}),
    [](const auto& info) { return std::string(info.param.Name); });
// The L-shaped second house: its 120 通し柱 on the south-west corner and
// the 105 post midway along its south side; and, as a suite of its own so
// that the two run side by side, the 105 post in the L's inner corner.
// 1F 5.46 x 5.46 + 3.64 x 3.64 = 43.0612 m2, 2F 29.8116 m2; the 1F
// quarters south 9.10 x 1.365 = 12.4215, north 5.46 x 1.365 = 7.4529,
// west 2.275 x 5.46 = 12.4215 and east 2.275 x 3.64 = 8.281 m2 (see its
// first test). Eight directions at 0.1 and 20 mm, the four diagonals at 1
// and 5 mm.
TMovedHouse LShapedHouse(std::vector<TMovedPost> Posts, std::vector<TKnownStop> Known = {}) {
    return {"LShaped", TMovedHouseKind::LShaped, 43.0612, 29.8116, {12.4215, 7.4529, 12.4215, 8.281},
            std::move(Posts), std::move(Known)};
}
// Its 通し柱 on the corner moved 80 mm diagonally off the house leaves the
// 2F floor beams cut at its faces 56.6 mm short of it: route 1's diaphragm
// stops naming the post.
INSTANTIATE_TEST_SUITE_P(
    DesignersDayLShaped, PostsOffTheirWalls,
    ::testing::Values(LShapedHouse(
        {TMovedPost{"corner post", 0, 0, 0, {{0.1, true}, {1, false}, {5, false}, {20, true}}, -1, -1, "",
                    {60, 80}}},
        {})),
    [](const auto& info) { return std::string(info.param.Name); });
// Its south side post, as a suite of its own.
INSTANTIATE_TEST_SUITE_P(
    DesignersDayLShapedSidePost, PostsOffTheirWalls,
    ::testing::Values(LShapedHouse({TMovedPost{"south side post", 2730, 0, 0,
                                               {{0.1, true}, {1, false}, {5, false}, {20, true}}, 0, -1, "",
                                               {60, 80}}})),
    [](const auto& info) { return std::string(info.param.Name); });
// Moved 78.75 mm north-east, out of the house beyond its square, the post
// stands off the walls' inner corner: the run stops naming it.
INSTANTIATE_TEST_SUITE_P(DesignersDayLShapedInnerCorner, PostsOffTheirWalls,
                         ::testing::Values(LShapedHouse({TMovedPost{
                             "inner corner post", 5460, 3640, 0, {{0.1, true}, {1, false}, {5, false}, {20, true}}, 1,
                             1}})),
                         [](const auto& info) { return std::string(info.param.Name); });

// The house with the lean-to over its 1F's east part and the void in its
// 2F floor (the first house's plan): its 120 corner post on X0/Y0 and the
// 105 post midway up its west side, each as a suite of its own, moved 60
// and 80 mm (beyond their squares) in the eight directions. 1F 39.7488 m2
// and its quarters 9.9372 m2 as the first house's; 2F without the void
// 29.8116 - 1.82 x 1.82 = 26.4992 m2.
TMovedHouse LeanToVoidHouse(TMovedPost Post) {
    return {"LeanToVoid", TMovedHouseKind::LeanToVoid, 39.7488, 26.4992, {9.9372, 9.9372, 9.9372, 9.9372},
            {std::move(Post)}};
}
INSTANTIATE_TEST_SUITE_P(DesignersDayLeanToVoid, PostsOffTheirWalls,
                         ::testing::Values(LeanToVoidHouse(
                             TMovedPost{"corner post", 0, 0, 0, {}, -1, -1, "", {60, 80}})),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(DesignersDayLeanToVoidSidePost, PostsOffTheirWalls,
                         ::testing::Values(LeanToVoidHouse(TMovedPost{
                             "west side post", 0, 2730, 0, {}, -1, 0, "", {60, 80}})),
                         [](const auto& info) { return std::string(info.param.Name); });
// The bay house: its 120 corner post on X0/Y0 and the 105 post midway up
// its west side, likewise; the floor areas kBayFloor1 and kBayFloor2. Its
// quarters are cut from the 2F floor's diaphragm (水平構面(壁量)), the 2F
// floor beams on the box joined with the 2F's floor area, the box again:
// the bay, under no 2F floor beam, is no part of it. South and north 5.46
// x 3.64 / 4 = 4.9686 m2, west and east 1.365 x 3.64 = 4.9686 m2. Moved 80
// mm north-east, 56.6 mm on each axis, the corner post's square still
// holds the box's beams' corner: the same diaphragm, not the 1F floor's
// with the bay (3.72645 and 5.589675 m2) without a word.
TMovedHouse BayHouse(TMovedPost Post) {
    return {"Bay", TMovedHouseKind::Bay, kBayFloor1, kBayFloor2, {4.9686, 4.9686, 4.9686, 4.9686}, {std::move(Post)}};
}
// The three-storey house (EnterTheThreeStoreyHouse), for the tables that
// move its members: every storey 5.46 x 9.10 = 49.686 m2, each 1F quarter
// 12.4215 m2.
TMovedHouse ThreeStoreyHouse() {
    return {"ThreeStorey", TMovedHouseKind::ThreeStorey, 49.686, 49.686, {12.4215, 12.4215, 12.4215, 12.4215}, {}};
}
// The shipped sample with no post moved, for the tables that move members
// of the pinned houses.
TMovedHouse SampleHouse() {
    return {"Sample", TMovedHouseKind::Sample, 39.7488, 29.8116, {9.9372, 9.9372, 9.9372, 9.9372}, {}};
}
INSTANTIATE_TEST_SUITE_P(DesignersDayBay, PostsOffTheirWalls,
                         ::testing::Values(BayHouse(TMovedPost{"corner post", 0, 0, 0, {}, -1, -1, "", {60, 80}})),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(DesignersDayBaySidePost, PostsOffTheirWalls,
                         ::testing::Values(BayHouse(TMovedPost{
                             "west side post", 0, 1820, 0, {}, -1, 0, "", {60, 80}})),
                         [](const auto& info) { return std::string(info.param.Name); });
// The bay's west root post on X 1,820, where its side wall leaves the box at
// 45°, moved 80 mm in the eight directions (56.6 mm on each axis on the
// diagonals, beyond its 105 square's 52.5): a run that stops names the root
// post itself, not the bay post its side wall runs to nor a post above it.
INSTANTIATE_TEST_SUITE_P(DesignersDayBayRootPost, PostsOffTheirWalls,
                         ::testing::Values(BayHouse(TMovedPost{
                             "west root post", 1820, 0, 0, {}, -1, 1, "", {80}})),
                         [](const auto& info) { return std::string(info.param.Name); });

// The houses' members a hair off, as the sample's are below: a 1F outer
// wall at the corner post on X0/Y0 with an end 0.5 mm across (its far end
// or its corner end, along X and along Y), and a perimeter beam of the 2F
// floor and of the roof level cut 1 and 20 mm short of a 120 post's face.
// The wall stays on its line (half its 105 mm thickness across is 52.5
// mm): the same house, so the walls' quantities and the N values are the
// unmoved run's, and the floor areas and quarters the house's by hand. A
// beam 1 or 20 mm short of the post whose centre its line still reaches
// still closes its diaphragm: route 1 runs, the floor areas and quarters as
// by hand; a route that stops names the beam. Within a millimetre the
// tensions move as the post's lever does (60 + 1 mm in 910 at most).
class MembersAHairOff : public PostsOffTheirWalls {};

TEST_P(MembersAHairOff, AWallEndAcrossOrABeamShortOfAPostKeepsTheHousesFigures) {
    const TMovedHouse& house = GetParam();
    RoofingProduct();
    const std::string from = SavedHouse();
    ASSERT_FALSE(HasFatalFailure());
    Integer walls[2] = {};  // along X, along Y
    struct TEnd {
        Integer Beam = 0;
        bool First = true;  // Line.P1
        TPoint2D Post{};
    };
    std::map<int, TEnd> ends;  // by the beam's floor
    const auto find = [&](BuildingModel& m) {
        const TPoint2D corner{m.AxisPosX[1].Coord, m.AxisPosY[1].Coord};
        for (Integer i = 1; i <= m.Walls.Count(); ++i) {
            const TWallRec w = m.Walls[i];
            if (w.FloorLo != 1 || w.WallType != 0) continue;
            const double near = std::min(std::hypot(w.P1.X - corner.X, w.P1.Y - corner.Y),
                                         std::hypot(w.P2.X - corner.X, w.P2.Y - corner.Y));
            if (near >= 6100) continue;
            if (!walls[0] && EqualEps(w.P1.Y, corner.Y, 1) && EqualEps(w.P2.Y, corner.Y, 1)) walls[0] = i;
            if (!walls[1] && EqualEps(w.P1.X, corner.X, 1) && EqualEps(w.P2.X, corner.X, 1)) walls[1] = i;
        }
        for (Integer i = 1; i <= m.Beams.Count(); ++i) {
            const TBeamRec b = m.Beams[i];
            const bool square = EqualEps(b.Line.P1.X, b.Line.P2.X, 1) || EqualEps(b.Line.P1.Y, b.Line.P2.Y, 1);
            if (ends.count(b.Floor) || !square) continue;
            for (Integer c = 1; c <= m.Columns.Count() && !ends.count(b.Floor); ++c) {
                const TColmRec col = m.Columns[c];
                if (!EqualEps(col.Width, 12000, 1)) continue;
                for (const bool first : {true, false}) {
                    const TPoint2D e = first ? b.Line.P1 : b.Line.P2;
                    if (std::fabs(e.X - col.Pos.X) <= 6000 && std::fabs(e.Y - col.Pos.Y) <= 6000 && !ends.count(b.Floor))
                        ends[b.Floor] = {i, first, col.Pos};
                }
            }
        }
    };
    const TPlanFigures plain = MovedFigures(find, "Plain", from);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(walls[0], 0);
    ASSERT_GT(walls[1], 0);
    ASSERT_EQ(ends.size(), 2u) << "no beam at a 120 post at the 2F floor and the roof level";
    ASSERT_TRUE(plain.Calculated[1]) << PathToUtf8(plain.Said[1]);
    const auto handFigures = [&](const TPlanFigures& f, int Route) {
        EXPECT_NEAR(f.Floors[Route][0], house.Floor1, 1e-6) << Route;
        EXPECT_NEAR(f.Floors[Route][1], house.Floor2, 1e-6) << Route;
        if (Route != 0) return;
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(f.Quarters[k], std::isnan(house.Quarters[k]) ? plain.Quarters[k] : house.Quarters[k], 1e-6) << k;
    };
    handFigures(plain, 0);
    handFigures(plain, 1);
    const auto namesOrRuns = [&](const TPlanFigures& f, int Route, const std::string& Named) {
        if (f.Calculated[Route]) return true;
        std::string rows;
        bool names = false;
        for (const std::string& r : f.Warned[Route]) {
            names = names || r.find(Named) != std::string::npos;
            rows += "\n" + PathToUtf8(r);
        }
        EXPECT_TRUE(names) << (Route ? "route 1" : "the wall route") << " stopped without naming "
                           << PathToUtf8(Named) << ": " << PathToUtf8(f.Said[Route]) << rows;
        return false;
    };

    struct TWallCase {
        bool AlongX, AtCorner;
        double Off;  // mm across
    };
    int run = 0;
    for (const TWallCase& c : {TWallCase{true, false, 0.5}, TWallCase{true, true, -0.5}, TWallCase{false, false, -0.5},
                               TWallCase{false, true, 0.5}}) {
        const Integer wall = walls[c.AlongX ? 0 : 1];
        SCOPED_TRACE(testing::Message() << "wall " << wall << (c.AtCorner ? " corner" : " far") << " end moved "
                                        << c.Off << " mm across");
        const TPlanFigures moved = MovedFigures(
            [&](BuildingModel& m) {
                const TPoint2D corner{m.AxisPosX[1].Coord, m.AxisPosY[1].Coord};
                TWallRec w = m.Walls[wall];
                const bool p1Near = std::hypot(w.P1.X - corner.X, w.P1.Y - corner.Y) <
                                    std::hypot(w.P2.X - corner.X, w.P2.Y - corner.Y);
                TPoint2D& end = p1Near == c.AtCorner ? w.P1 : w.P2;
                (c.AlongX ? end.Y : end.X) += c.Off * 100;
                m.Walls[wall] = w;
            },
            "Off" + std::to_string(++run), from, true);
        ASSERT_FALSE(HasFatalFailure());
        const std::string named = "壁[" + std::to_string(wall) + "]";
        if (!namesOrRuns(moved, 0, named)) continue;
        handFigures(moved, 0);
        for (int f = 0; f < 2; ++f)
            for (int d = 0; d < 2; ++d) EXPECT_NEAR(moved.Existing[f][d], plain.Existing[f][d], 1e-6) << f << d;
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(moved.QuarterWalls[k], plain.QuarterWalls[k], 1e-6) << k;
        ASSERT_EQ(moved.NRows.size(), plain.NRows.size());
        for (const auto& [col, storeys] : plain.NRows)
            for (const auto& [storey, v] : storeys) {
                ASSERT_TRUE(moved.NRows.count(col) && moved.NRows.at(col).count(storey)) << col << "/" << storey;
                for (int d = 0; d < 2; ++d)
                    EXPECT_NEAR(moved.NRows.at(col).at(storey)[d], v[d], 0.0011)
                        << "post " << col << " " << storey << "F" << (d ? " Y" : " X");
            }
        if (namesOrRuns(moved, 1, named)) handFigures(moved, 1);
    }

    for (const auto& [floor, end] : ends)
        for (const double cut : {1.0, 20.0}) {
            SCOPED_TRACE(testing::Message() << "beam " << end.Beam << " on floor " << floor << " cut " << cut
                                            << " mm short of the post's face");
            const TPlanFigures moved = MovedFigures(
                [&, e = end, cut = cut](BuildingModel& m) {
                    TBeamRec b = m.Beams[e.Beam];
                    TPoint2D& p = e.First ? b.Line.P1 : b.Line.P2;
                    const TPoint2D o = e.First ? b.Line.P2 : b.Line.P1;
                    // From the post's centre along the beam: its face 60 mm
                    // away, then the cut.
                    const double len = std::hypot(o.X - e.Post.X, o.Y - e.Post.Y);
                    const double at = 6000 + cut * 100;
                    p = {e.Post.X + (o.X - e.Post.X) / len * at, e.Post.Y + (o.Y - e.Post.Y) / len * at};
                    m.Beams[e.Beam] = b;
                },
                "Cut" + std::to_string(++run), from, true);
            ASSERT_FALSE(HasFatalFailure());
            const std::string named = "梁[" + std::to_string(end.Beam) + "]";
            for (int route = 0; route < 2; ++route)
                if (namesOrRuns(moved, route, named)) handFigures(moved, route);
            if (!moved.Calculated[1] || cut > 1) continue;
            ASSERT_EQ(moved.TensionValues.size(), plain.TensionValues.size());
            for (size_t i = 0; i < plain.TensionValues.size(); ++i) {
                double largest = 0;
                for (size_t t = i / 8 * 8; t < i / 8 * 8 + 8 && t < plain.TensionValues.size(); ++t)
                    largest = std::max(largest, std::fabs(plain.TensionValues[t]));
                EXPECT_NEAR(moved.TensionValues[i], plain.TensionValues[i], largest * (60 + cut) / 910 + 0.01)
                    << plain.Tensions[i / 8];
            }
        }
}

// The L, the lean-to-and-void and the bay houses, each as a suite of its
// own; their figures as in the moved-post table.
INSTANTIATE_TEST_SUITE_P(DesignersDayLShaped, MembersAHairOff, ::testing::Values(LShapedHouse({})),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(DesignersDayLeanToVoid, MembersAHairOff,
                         ::testing::Values(TMovedHouse{"LeanToVoid", TMovedHouseKind::LeanToVoid, 39.7488, 26.4992,
                                                       {9.9372, 9.9372, 9.9372, 9.9372}, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(DesignersDayBay, MembersAHairOff,
                         ::testing::Values(TMovedHouse{"Bay", TMovedHouseKind::Bay, kBayFloor1, kBayFloor2,
                                                       {4.9686, 4.9686, 4.9686, 4.9686}, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A post moved far off its walls, 60, 80, 100, 150 and 200 mm on the four
// diagonals (42.4 to 141.4 mm on each axis, from inside a 105 post's
// square to well beyond a 120's): wherever the run stops for a storey's
// outline, the row names the post the designer moved (or the open span of
// walls it left, by its two posts, one of them the moved one), never the
// post of the other storey standing in the same place or a post beside
// it. Each house's posts of every kind: its storey, 通し柱 or 管柱, its
// width and whether it stands turned off the axes, the first of each in
// record order; with NUPERAKU_EVERY_POST_MOVED set, every post.
class PostsMovedFar : public PostsOffTheirWalls {};

TEST_P(PostsMovedFar, EachStopNamesTheMovedPost) {
    RoofingProduct();
    const std::string from = SavedHouse();
    ASSERT_FALSE(HasFatalFailure());
    const bool every = std::getenv("NUPERAKU_EVERY_POST_MOVED") != nullptr;
    std::vector<Integer> posts;
    const auto find = [&](BuildingModel& m) {
        std::set<std::tuple<int, int, long, bool>> kinds;
        for (Integer i = 1; i <= m.Columns.Count(); ++i) {
            const TColmRec c = m.Columns[i];
            if (c.ColmType != 0 && c.ColmType != 1) continue;
            const bool turned = std::lround(c.Angle) % 900 != 0;
            if (every || kinds.insert({c.FloorLo, c.ColmType, std::lround(c.Width), turned}).second) posts.push_back(i);
        }
    };
    const TPlanFigures plain = MovedFigures(find, "Plain", from);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(plain.Calculated[0] && plain.Calculated[1]) << PathToUtf8(plain.Said[0] + plain.Said[1]);
    ASSERT_GE(posts.size(), 2u);
    std::vector<std::string> outlineRows;
    for (const TCalcWarning w : {TCalcWarning::NoFloorArea, TCalcWarning::NoWallQuantityDiaphragm, TCalcWarning::NoDiaphragm})
        outlineRows.push_back(KeisanWarningEntry(WarningCode(w)).Message);
    const std::pair<double, double> ways[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    int run = 0;
    for (const Integer post : posts)
        for (const double step : {60.0, 80.0, 100.0, 150.0, 200.0})
            for (const auto& [wx, wy] : ways) {
                const double d = step / std::sqrt(2.0);
                SCOPED_TRACE(testing::Message() << "post " << post << " moved " << wx * d << "," << wy * d << " mm");
                const TPlanFigures moved = MovedFigures(
                    [&](BuildingModel& m) {
                        TColmRec c = m.Columns[post];
                        c.Pos = {c.Pos.X + wx * d * 100, c.Pos.Y + wy * d * 100};
                        m.Columns[post] = c;
                    },
                    "Far" + std::to_string(++run), from, true);
                ASSERT_FALSE(HasFatalFailure());
                const std::string named = "柱[" + std::to_string(post) + "]";
                for (int route = 0; route < 2; ++route) {
                    SCOPED_TRACE(route == 0 ? "wall route" : "route 1");
                    for (const std::string& r : moved.Warned[route]) {
                        if (std::none_of(outlineRows.begin(), outlineRows.end(),
                                         [&](const std::string& m) { return r.find(m) != std::string::npos; }))
                            continue;
                        EXPECT_NE(r.find(named), std::string::npos) << PathToUtf8(r);
                    }
                    if (!moved.Calculated[route]) {
                        EXPECT_NE(moved.Said[route].find(named), std::string::npos) << PathToUtf8(moved.Said[route]);
                    }
                }
            }
}

INSTANTIATE_TEST_SUITE_P(PostsMovedFarSample, PostsMovedFar,
                         ::testing::Values(TMovedHouse{"Sample", TMovedHouseKind::Sample, 39.7488, 29.8116,
                                                       {9.9372, 9.9372, 9.9372, 9.9372}, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(PostsMovedFarLShaped, PostsMovedFar, ::testing::Values(LShapedHouse({})),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(PostsMovedFarLeanToVoid, PostsMovedFar,
                         ::testing::Values(TMovedHouse{"LeanToVoid", TMovedHouseKind::LeanToVoid, 39.7488, 26.4992,
                                                       {9.9372, 9.9372, 9.9372, 9.9372}, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(PostsMovedFarBay, PostsMovedFar,
                         ::testing::Values(TMovedHouse{"Bay", TMovedHouseKind::Bay, kBayFloor1, kBayFloor2,
                                                       {4.9686, 4.9686, 4.9686, 4.9686}, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(PostsMovedFarThreeStorey, PostsMovedFar, ::testing::Values(ThreeStoreyHouse()),
                         [](const auto& info) { return std::string(info.param.Name); });

// A wall drawn a millimetre off square stands on its wall line: the
// shipped sample's 1F wall on the east line X 7280, its north end moved
// across by 0.1, 1 and 5 mm either way. On route 1 through the menu the
// storeys' stiffnesses, centres of rigidity, elastic radii and seismic and
// wind eccentricities are the unmoved house's: the wall stays on its line
// and weighs there, not again in the span beside it, and its length, and
// with it its stiffness, grows by under 0.02 mm in 910 (sqrt(910^2 + 5^2)
// - 910 = 0.0137). By hand the 1F Y walls' centre is 3.640 m (see the
// rooms' test). Moved 0.1 mm in, the sliver its end cut on the post's edge
// stopped the floor area.
TEST_F(DesignersDaySampleOffSquare, AWallALittleOffSquareKeepsTheEccentricities) {
    RoofingProduct();
    Integer wall = 0;
    std::vector<double> figures[2];
    const auto runWith = [&](double off, std::vector<double>& out, const std::string& folder) {
        TOpenSample open;
        OpenTheShippedSample(open, folder);
        if (HasFatalFailure()) return;
        BuildingModel& m = Model();
        const double east = m.AxisPosX[m.AxisPosX.Count()].Coord;
        for (Integer i = 1; i <= m.Walls.Count() && wall == 0; ++i) {
            const TWallRec w = m.Walls[i];
            if (w.FloorLo == 1 && w.WallType == 0 && EqualEps(w.P1.X, east, 1) && EqualEps(w.P2.X, east, 1)) wall = i;
        }
        ASSERT_GT(wall, 0) << "no 1F wall on the east line";
        TWallRec w = m.Walls[wall];
        (w.P2.Y > w.P1.Y ? w.P2 : w.P1).X += off * 100;
        m.Walls[wall] = w;
        ASSERT_NO_FATAL_FAILURE(CalculationPage(cCalcKindAllowable));
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrNo);
        open.Window->SubMenu().Click(cOpKeisanGo);
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        TKeisanMain& r = open.Window->Core().Results();
        std::string warned;
        for (const TWarningRow& row : WarningListRows(m, open.Window->Core().Warnings()))
            warned += "\n" + PathToUtf8(row.Columns[3]);
        EXPECT_NE(r.Calculated, 0) << ScriptedDialogs().LastText() << warned;
        for (int storey = 1; storey <= 2; ++storey)
            for (const TKeisanEccentData* e : {r.Eccent.GetDataX(storey), r.Eccent.GetDataY(storey)})
                for (int k = 0; k < 2; ++k)
                    for (const double v : {e->GetStiffness(k), e->GetStiffnessCentre(k), e->GetElasticRadius(k),
                                           e->GetSeismicEccentRatio(k), e->GetWindEccentRatio(k)})
                        out.push_back(v);
        if (off == 0) {
            for (int k = 0; k < 2; ++k) EXPECT_NEAR(r.Eccent.GetDataY(1)->GetStiffnessCentre(k), 3.640, 1e-3) << k;
        }
        ClearCalcPhases();
        r.Clear();
    };
    ASSERT_NO_FATAL_FAILURE(runWith(0, figures[0], "Plain"));
    ASSERT_FALSE(figures[0].empty());
    int run = 0;
    for (const double off : {0.1, -0.1, 1.0, -1.0, 5.0, -5.0}) {
        SCOPED_TRACE(testing::Message() << "wall " << wall << " end moved " << off << " mm across");
        figures[1].clear();
        ASSERT_NO_FATAL_FAILURE(runWith(off, figures[1], "Off" + std::to_string(++run)));
        ASSERT_EQ(figures[1].size(), figures[0].size());
        // The wind's: moved out, the end widens the east face the wind
        // takes by off at most, of the 7,280 mm plan.
        for (size_t i = 0; i < figures[0].size(); ++i)
            EXPECT_NEAR(figures[1][i], figures[0][i],
                        std::fabs(figures[0][i]) * (2e-5 + (i % 5 == 4 ? std::fabs(off) / 7280 : 0)) + 1e-6)
                << "storey " << i / 20 + 1 << (i / 10 % 2 ? " Y" : " X") << " sense " << i / 5 % 2 << " figure "
                << i % 5;
    }
}

// A wall drawn a hair off square is the wall along its axis, counted whole
// with 「斜め壁の耐力を考慮する」 off (the default): the shipped sample's 1F
// walls that start at the corner post on X0/Y0, the one along X and the one
// along Y, their far end moved 0.5 mm (0.01 degree over 1.7 m) or 1 mm
// across either way, or the end at the corner post. By hand (see the first
// house's test) the 1F holds 37.128 m along X and 55.692 m along Y, 2F
// 37.128 m each way, every 1F quarter 18.564 m; a wall 1,707.5 mm long grows
// by sqrt(1707.5^2 + 1^2) - 1707.5 = 0.0003 mm, so the figures hold to
// 1e-6 m. The corner post's and every other post's N values are the square
// house's (to the 3 places they are stored with), and route 1 runs.
TEST_F(DesignersDaySampleOffSquare, AWallAHairOffSquareIsAlongItsAxisAndCountsWhole) {
    RoofingProduct();
    struct TCase {
        bool AlongX;
        bool AtCorner;  // the end at the corner post moved, not the far one
        double Off;     // mm across
    };
    const TCase cases[] = {{true, false, 0.5}, {true, false, -0.5}, {true, true, 1},
                           {false, false, 0.5}, {false, false, -1}, {false, true, -0.5}};
    const auto cornerWall = [](BuildingModel& m, bool AlongX) {
        const TPoint2D corner{m.AxisPosX[1].Coord, m.AxisPosY[1].Coord};
        for (Integer i = 1; i <= m.Walls.Count(); ++i) {
            const TWallRec w = m.Walls[i];
            if (w.FloorLo != 1 || w.WallType != 0) continue;
            const bool along = AlongX ? EqualEps(w.P1.Y, corner.Y, 1) && EqualEps(w.P2.Y, corner.Y, 1)
                                      : EqualEps(w.P1.X, corner.X, 1) && EqualEps(w.P2.X, corner.X, 1);
            const double near = std::min(std::hypot(w.P1.X - corner.X, w.P1.Y - corner.Y),
                                         std::hypot(w.P2.X - corner.X, w.P2.Y - corner.Y));
            if (along && near < 6100) return i;
        }
        return Integer(0);
    };
    const auto hand = [](const TPlanFigures& f) {
        EXPECT_NEAR(f.Existing[0][0], 37.128, 1e-6);
        EXPECT_NEAR(f.Existing[0][1], 55.692, 1e-6);
        EXPECT_NEAR(f.Existing[1][0], 37.128, 1e-6);
        EXPECT_NEAR(f.Existing[1][1], 37.128, 1e-6);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(f.QuarterWalls[k], 18.564, 1e-6) << "quarter " << k;
        EXPECT_NEAR(f.Floor1, 39.7488, 1e-6);
        EXPECT_NEAR(f.Floor2, 29.8116, 1e-6);
    };
    Integer walls[2] = {};
    const TPlanFigures plain = MovedFigures(
        [&](BuildingModel& m) {
            walls[0] = cornerWall(m, true);
            walls[1] = cornerWall(m, false);
        },
        "Plain");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(walls[0], 0);
    ASSERT_GT(walls[1], 0);
    ASSERT_FALSE(plain.NRows.empty());
    hand(plain);
    int run = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "wall " << walls[c.AlongX ? 0 : 1] << (c.AtCorner ? " corner" : " far")
                                        << " end moved " << c.Off << " mm across");
        const TPlanFigures moved = MovedFigures(
            [&](BuildingModel& m) {
                const TPoint2D corner{m.AxisPosX[1].Coord, m.AxisPosY[1].Coord};
                TWallRec w = m.Walls[walls[c.AlongX ? 0 : 1]];
                const bool p1Near = std::hypot(w.P1.X - corner.X, w.P1.Y - corner.Y) <
                                    std::hypot(w.P2.X - corner.X, w.P2.Y - corner.Y);
                TPoint2D& end = p1Near == c.AtCorner ? w.P1 : w.P2;
                (c.AlongX ? end.Y : end.X) += c.Off * 100;
                m.Walls[walls[c.AlongX ? 0 : 1]] = w;
            },
            "Off" + std::to_string(++run));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(moved.Calculated[1]) << PathToUtf8(moved.Said[1]);
        hand(moved);
        ASSERT_EQ(moved.NRows.size(), plain.NRows.size());
        for (const auto& [col, storeys] : plain.NRows)
            for (const auto& [storey, v] : storeys) {
                ASSERT_TRUE(moved.NRows.count(col) && moved.NRows.at(col).count(storey)) << col << "/" << storey;
                for (int d = 0; d < 2; ++d)
                    EXPECT_NEAR(moved.NRows.at(col).at(storey)[d], v[d], 0.0011)
                        << "post " << col << " " << storey << "F" << (d ? " Y" : " X");
            }
    }
}

// A perimeter beam cut a little short of a thicker post's face still closes
// its level's diaphragm and keeps its load on the post: the shipped sample's
// first beam of the roof level and of the 2F floor that ends at a 120 post,
// its end set 0, 1, 20 and 30 mm short of the post's face (within half the
// 105 beam's width, 52.5 mm, as a beam end meets, and short of the post's
// centre line by less than the 60 mm from it to the face, as an end cut at
// the face), or 1 mm into the post. Route 1 runs, the floor areas are the
// sample's by hand (39.7488 and 29.8116 m2, see the first house's test), and
// the route-1 tensions move at most as a wall's length from post to post
// would by the beam end's move from where the sample draws it, on the
// crossing beam's side 52.5 mm from the post's centre (largest |T| x |7.5 +
// cut| / 910): at 20 mm 27.5 / 910 of the row's largest tension, well short
// of the beam's load at its end (some 5.5 kN on the 2F post, 1.6 kN at the
// roof level) that would leave the post were the end cut loose. 65 mm
// short, past both reaches, the beam no longer closes the diaphragm and
// route 1 stops there.
TEST_F(DesignersDaySampleOffSquare, ABeamCutShortOfAThickerPostsFaceClosesItsDiaphragm) {
    RoofingProduct();
    struct TEnd {
        Integer Beam = 0;
        bool First = true;  // Line.P1
        TPoint2D Post{};
    };
    std::map<int, TEnd> ends;  // by the beam's floor
    const auto find = [&](BuildingModel& m) {
        for (Integer i = 1; i <= m.Beams.Count(); ++i) {
            const TBeamRec b = m.Beams[i];
            if (ends.count(b.Floor)) continue;
            for (Integer c = 1; c <= m.Columns.Count(); ++c) {
                const TColmRec col = m.Columns[c];
                if (!EqualEps(col.Width, 12000, 1)) continue;
                for (const bool first : {true, false}) {
                    const TPoint2D e = first ? b.Line.P1 : b.Line.P2;
                    const double dx = std::fabs(e.X - col.Pos.X), dy = std::fabs(e.Y - col.Pos.Y);
                    // On or in the post, the beam along an axis.
                    const bool square = EqualEps(b.Line.P1.X, b.Line.P2.X, 1) || EqualEps(b.Line.P1.Y, b.Line.P2.Y, 1);
                    if (dx <= 6000 && dy <= 6000 && square && !ends.count(b.Floor))
                        ends[b.Floor] = {i, first, {col.Pos.X, col.Pos.Y}};
                }
            }
        }
    };
    const TPlanFigures plain = MovedFigures(find, "Plain");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(ends.size(), 2u) << "no beam at a 120 post at the 2F floor and the roof level";
    ASSERT_TRUE(plain.Calculated[1]) << PathToUtf8(plain.Said[1]);
    int run = 0;
    for (const auto& [floor, end] : ends)
        for (const double cut : {0.0, 1.0, 20.0, 30.0, -1.0, 65.0}) {
            const bool meets = cut < 52.5;
            SCOPED_TRACE(testing::Message() << "beam " << end.Beam << " on floor " << floor << " cut " << cut
                                            << " mm short of the post's face");
            const TPlanFigures moved = MovedFigures(
                [&, e = end, cut = cut](BuildingModel& m) {
                    TBeamRec b = m.Beams[e.Beam];
                    TPoint2D& p = e.First ? b.Line.P1 : b.Line.P2;
                    const TPoint2D o = e.First ? b.Line.P2 : b.Line.P1;
                    // From the post's centre along the beam: its face 60 mm
                    // away, then the cut.
                    const double len = std::hypot(o.X - e.Post.X, o.Y - e.Post.Y);
                    const double at = 6000 + cut * 100;
                    p = {e.Post.X + (o.X - e.Post.X) / len * at, e.Post.Y + (o.Y - e.Post.Y) / len * at};
                    m.Beams[e.Beam] = b;
                },
                "Cut" + std::to_string(++run), {}, true);
            ASSERT_FALSE(HasFatalFailure());
            std::string rows;
            for (const std::string& r : moved.Warned[1]) rows += "\n" + PathToUtf8(r);
            EXPECT_TRUE(moved.Calculated[0]) << PathToUtf8(moved.Said[0]);
            if (!meets) {
                EXPECT_FALSE(moved.Calculated[1]);
                bool said = false;
                for (const std::string& r : moved.Warned[1]) said = said || r.find("水平構面が取得できない") != std::string::npos;
                EXPECT_TRUE(said) << rows;
                continue;
            }
            EXPECT_TRUE(moved.Calculated[1]) << PathToUtf8(moved.Said[1]) << rows;
            for (int route = 0; route < 2; ++route) {
                EXPECT_NEAR(moved.Floors[route][0], 39.7488, 1e-6) << route;
                EXPECT_NEAR(moved.Floors[route][1], 29.8116, 1e-6) << route;
            }
            if (!moved.Calculated[1]) continue;
            ASSERT_EQ(moved.TensionValues.size(), plain.TensionValues.size());
            for (size_t i = 0; i < plain.TensionValues.size(); ++i) {
                double largest = 0;
                for (size_t t = i / 8 * 8; t < i / 8 * 8 + 8 && t < plain.TensionValues.size(); ++t)
                    largest = std::max(largest, std::fabs(plain.TensionValues[t]));
                EXPECT_NEAR(moved.TensionValues[i], plain.TensionValues[i],
                            largest * std::fabs(7.5 + cut) / 910 + 0.01)
                    << plain.Tensions[i / 8];
            }
        }
}

// Outer walls drawn flush with the outer faces of their 120 corner posts
// (105 walls, their centre lines (120 - 105) / 2 = 7.5 mm outside the axes)
// were only aligned with the thicker posts: the floor area still runs
// between the posts' centres, as a hand works it. The shipped sample's 1F
// and 2F outer walls so moved out: 1F 7.28 x 5.46 = 39.7488 m2, 2F 5.46 x
// 5.46 = 29.8116 m2 on both routes (on the walls' centre lines it would be
// 7.295 x 5.475 = 39.9401 and 5.475^2 = 29.9756), every 1F quarter 7.28 x
// 1.365 = 1.82 x 5.46 = 9.9372 m2; the walls keep their lengths, so the
// existing walls are the sample's (see the first house's test).
TEST_F(DesignersDaySampleOffSquare, OuterWallsFlushWithThickerPostsKeepTheFloorAreaOnThePosts) {
    RoofingProduct();
    int shifted = 0;
    const TPlanFigures flush = MovedFigures(
        [&](BuildingModel& m) {
            const double x0 = m.AxisPosX[1].Coord, y0 = m.AxisPosY[1].Coord;
            for (Integer i = 1; i <= m.Walls.Count(); ++i) {
                TWallRec w = m.Walls[i];
                if (w.WallType != 0 || (w.FloorLo != 1 && w.FloorLo != 2)) continue;
                const double east = x0 + (w.FloorLo == 1 ? 728000 : 546000), north = y0 + 546000;
                const auto on = [&](double a, double b, double line) {
                    return EqualEps(a, line, 1) && EqualEps(b, line, 1);
                };
                double dx = 0, dy = 0;
                if (on(w.P1.Y, w.P2.Y, y0)) dy = -750;
                else if (on(w.P1.Y, w.P2.Y, north)) dy = 750;
                else if (on(w.P1.X, w.P2.X, x0)) dx = -750;
                else if (on(w.P1.X, w.P2.X, east)) dx = 750;
                else continue;
                w.P1 = {w.P1.X + dx, w.P1.Y + dy};
                w.P2 = {w.P2.X + dx, w.P2.Y + dy};
                m.Walls[i] = w;
                ++shifted;
            }
        },
        "Flush");
    ASSERT_FALSE(HasFatalFailure());
    // 1F: 8 outer pieces along X, 4 along Y; 2F: 6 and 4.
    EXPECT_EQ(shifted, 22);
    EXPECT_TRUE(flush.Calculated[1]) << PathToUtf8(flush.Said[1]);
    for (int route = 0; route < 2; ++route) {
        EXPECT_NEAR(flush.Floors[route][0], 39.7488, 1e-6) << route;
        EXPECT_NEAR(flush.Floors[route][1], 29.8116, 1e-6) << route;
    }
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(flush.Quarters[k], 9.9372, 1e-6) << k;
    EXPECT_NEAR(flush.Existing[0][0], 37.128, 1e-6);
    EXPECT_NEAR(flush.Existing[0][1], 55.692, 1e-6);
    EXPECT_NEAR(flush.Existing[1][0], 37.128, 1e-6);
    EXPECT_NEAR(flush.Existing[1][1], 37.128, 1e-6);
}

// The second house turned as the sample is, as a suite of its own.
class DesignersDayTurnedSecondHouse : public DesignersDaySample {};

// A plan whose floor area cannot be made: the sample's 1F corner post on
// X0/Y0 (120 mm, 60 from its centre to a face) moved 80 mm off both of its
// walls, as the column change leaves it: the walls meet outside it.
// 構造計算[計算] from the menu stops, and the warning list's row of the
// missing floor area names that post.
TEST_F(DesignersDaySample, AFloorAreaThatCannotBeMadeNamesThePostItBreaksAt) {
    RoofingProduct();
    TOpenSample open;
    OpenTheShippedSample(open, "Moved");
    ASSERT_FALSE(HasFatalFailure());
    BuildingModel& m = Model();
    Integer moved = 0;
    for (Integer i = 1; i <= m.Columns.Count() && moved == 0; ++i) {
        TColmRec c = m.Columns[i];
        if (c.FloorLo != 1 || !EqualEps(c.Pos.X, m.AxisPosX[1].Coord, 1) || !EqualEps(c.Pos.Y, m.AxisPosY[1].Coord, 1))
            continue;
        c.Pos = {c.Pos.X - 8000, c.Pos.Y - 8000};
        m.Columns[i] = c;
        moved = i;
    }
    ASSERT_GT(moved, 0) << "no 1F post on X0/Y0";
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    open.Window->SubMenu().Click(cOpKeisanGo);
    ScriptedDialogs().SetDefaultAnswer(mrNone);
    // The stop says why: the row that stopped it, with its storey, and
    // what to do.
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_EQ(said.rfind("計算を中止しました。", 0), 0u) << PathToUtf8(said);
    EXPECT_NE(said.find("1階  柱[" + std::to_string(moved) + "]  床面積が取得できない"), std::string::npos)
        << PathToUtf8(said);
    EXPECT_NE(said.find("入力を直してから計算し直してください"), std::string::npos) << PathToUtf8(said);
    // The row as the list shows it: the member, then the message.
    const std::string want = "柱[" + std::to_string(moved) + "]  床面積が取得できない";
    std::vector<std::string> rows;
    for (const TWarningRow& r : WarningListRows(m, open.Window->Core().Warnings())) rows.push_back(r.Columns[3]);
    EXPECT_NE(std::find(rows.begin(), rows.end(), want), rows.end()) << PathToUtf8(want);
}

// The second house as the designer enters it, its wing's roof and the
// roof-level beams, saved on the wall-quantity route as the sample is; then
// turned as the sample is.
TEST_F(DesignersDayTurnedSecondHouse, PostsAtAnyAngleKeepTheirNValuesTensionsAndHardware) {
    RoofingProduct();
    LoadMakerMasters();
    EnterTheSecondHouse();
    RoofOverTheWing();
    RoofLevelBeams();
    ASSERT_NO_FATAL_FAILURE(SecondHouseGridAxes());
    ASSERT_NO_FATAL_FAILURE(CalculationPage(cCalcKindWall));
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    // Its corner posts are 120 mm, as its outer walls. The folder as saved:
    // each case opens a copy of it elsewhere.
    const std::string saved = gDataPath;
    EveryAngleAsUnturned(saved, 12000);
}

// The L-shaped house on 計算ルート 1 with its roofing product chosen on the
// calculation page, then deleted from the roofing master before
// 構造計算[計算]: the face's row of 屋根葺き材の検討 has no allowance to
// check against, and says so in its row instead of an allowance of 0 and a
// ratio of 9999.
TEST_F(DesignersDaySecondHouse, ARoofingRowTheMasterLacksSaysSoInTheRoofingCheck) {
    ASSERT_NO_FATAL_FAILURE(SecondHouseSavedForRoute1());
    {
        // The product deleted in the master editor: the master's next code and no rows.
        TStringList rows;
        rows.Add("10003");
        rows.Add("0");
        rows.SaveToFile(gMastDir + "/QMT/MastRosuFuki.CSV");
    }
    const auto services = StartTheProgram();
    ASSERT_EQ(gMastRosuFuki->Count(), 0);
    CalculateFromTheMenu(cCalcKindAllowable, mrNo);
    ASSERT_NE(TestResults().Calculated, 0) << ScriptedDialogs().LastText();
    {
        const auto report = ShownReport(1);
        const std::string pdf = gTmpPath + "second-roofing.pdf";
        ASSERT_TRUE(report->WritePdf(pdf)) << ScriptedDialogs().LastText();
        const std::string text = ShellOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
        const size_t check = text.rfind(PathToUtf8("屋根葺き材の検討"));
        ASSERT_NE(check, std::string::npos) << text;
        const std::string rows = text.substr(check);
        EXPECT_NE(rows.find(PathToUtf8("ふき材未登録")), std::string::npos) << rows;
        EXPECT_EQ(rows.find("9999"), std::string::npos) << rows;
    }
    ClearCalcPhases();
    RemoveAllChapterQuantities();
    SetPageFigureDrawer(nullptr);
    SetPlanBitmapDrawer(nullptr);
    TestResults().Clear();
}

// The second house on 計算ルート 1 (許容応力度計算) over the program's
// start-up, as a designer runs it: both roofs, the 2F top beams at the roof
// level, a roofing product in the master, the route chosen on the
// calculation page, 構造計算[計算] from the menu (no hardware placed
// afterwards), then 構造計算書（基準）. The run reaches its report, and the
// wall quantities of 令第46条 are the hand values of the wall route.
TEST_F(DesignersDaySecondHouse, TheLShapedHouseReachesItsAllowableStressReport) {
    ASSERT_NO_FATAL_FAILURE(SecondHouseSavedForRoute1());
    const auto services = StartTheProgram();
    CalculateFromTheMenu(cCalcKindAllowable, mrNo);
    std::string listed;
    for (int32_t i = 0; i < TestWarnings().Count(); ++i)
        listed += std::to_string(TestWarnings().GetItem(i)->Code) + "/" +
                  std::to_string(+TestWarnings().GetItem(i)->Storey) + " ";
    const TKeisanMain& r = TestResults();
    ASSERT_NE(r.Calculated, 0) << ScriptedDialogs().LastText() << "\nwarnings: " << listed;
    EXPECT_NEAR(r.Build.GetFloorArea(1), 43.0612, 1e-6);
    EXPECT_NEAR(r.Build.GetFloorArea(2), 29.8116, 1e-6);
    // The wall route's hand values (see the L-shaped house above): required
    // 14.2102 and 6.2604 m, existing 80.444 / 49.504 m on the 1F and 37.128
    // m each way on the 2F; against wind the 1F X walls 0.5 x (16.2132 +
    // 12.71) and the Y walls 0.5 x (24.4607 + 12.71) with the wing's roof
    // (see the roofed wing below).
    const TKeisanWallComp& w = r.WallComp;
    EXPECT_NEAR(w.GetSeismicReqWall(1), 14.2102, 1e-3);
    EXPECT_NEAR(w.GetSeismicReqWall(2), 6.2604, 1e-3);
    EXPECT_NEAR(w.GetExistWallX(1), 80.444, 1e-6);
    EXPECT_NEAR(w.GetExistWallY(1), 49.504, 1e-6);
    EXPECT_NEAR(w.GetExistWallX(2), 37.128, 1e-6);
    EXPECT_NEAR(w.GetExistWallY(2), 37.128, 1e-6);
    EXPECT_NEAR(w.GetWindReqWallX(1), 14.460, 2e-3);
    EXPECT_NEAR(w.GetWindReqWallY(1), 18.584, 2e-3);
    {
        const auto report = ShownReport(1);
        const std::string pdf = gTmpPath + "second-kyoyou.pdf";
        // No foundation chapter: the house has no foundations to check.
        EXPECT_EQ(ChaptersAsListed(*report, pdf),
                  Utf8Titles({"一般事項", "構造図", "使用材料および許容応力度", "仮定荷重", "計算設定",
                              "水平力に対する検定(令第46条)",
                              "梁上に載る耐力壁の剛性低減係数と横架材の短期曲げに対する断面検定",
                              "水平力に対する検定(令第82条)", "鉛直荷重と局部荷重に対する検定", "屋根葺き材の検討"}));
        const std::string text = ShellOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
        // Its 令第46条 chapter prints the floor areas, the required and the
        // existing quantities and the 1F quarters of the L.
        for (const char* v : {"43.0612", "29.8116", "14.210", "6.260", "80.444", "49.504", "37.128", "12.4215",
                              "8.2810", "4.099", "1.242", "30.940", "12.376", "24.4607", "16.2132"})
            EXPECT_NE(text.find(v), std::string::npos) << v;
        // 令第82条: the 1F stiffness centres, every wall 2.5 + 0.9 on its
        // length. X walls on y = 0 (9.10 m), 3.64 (5.46 + 3.64) and 5.46
        // (5.46): (3.64 x 9.10 + 5.46 x 5.46) / 23.66 = 2.660 m; Y walls on
        // x = 0 (5.46), 5.46 (3.64 + 1.82) and 9.10 (3.64): (5.46 x 5.46 +
        // 9.10 x 3.64) / 14.56 = 4.323 m.
        const size_t eccentricity = text.find(PathToUtf8("地震時の偏心率"));
        ASSERT_NE(eccentricity, std::string::npos);
        for (const char* v : {"2.660", "4.323"}) EXPECT_NE(text.find(v, eccentricity), std::string::npos) << v;
        // Each 見付図 table totals its own rows.
        const std::vector<TElevationTable> tables = ElevationTables(text);
        ASSERT_EQ(tables.size(), 2u) << text;
        for (const TElevationTable& t : tables)
            for (const TElevationGroup& g : t) {
                double sum = 0;
                for (const double a : g.Areas) sum += a;
                EXPECT_NEAR(g.Total, sum, 1e-4 * g.Areas.size()) << "storey " << g.Storey;
            }
    }
    ClearCalcPhases();
    RemoveAllChapterQuantities();
    SetPageFigureDrawer(nullptr);
    SetPlanBitmapDrawer(nullptr);
    TestResults().Clear();
}

// The operation a path of menu captions leads to on the shipped menu, from
// the menu bar down; empty when the menu has no such entry.
std::string MenuCommand(std::initializer_list<const char*> Path) {
    size_t depth = 0;
    auto step = Path.begin();
    for (const std::string& line : MainMenuLines()) {
        size_t tabs = 0;
        while (tabs < line.size() && line[tabs] == '\t') ++tabs;
        if (tabs < depth) return {};  // past the entry's submenu
        if (tabs != depth || line.size() < tabs + 2) continue;
        const size_t close = line.find('"', tabs + 1);
        if (close == std::string::npos || line.compare(tabs + 1, close - tabs - 1, *step) != 0) continue;
        if (++step == Path.end()) return line.substr(close + 2, line.find(',', close + 2) - close - 2);
        ++depth;
    }
    return {};
}

// The item of the allowable-stress help's list of stopping warnings that
// quotes a message (UTF-8, tags dropped); empty when none does.
std::string HelpItemOfStop(const char* Message) {
    const std::string html = LoadFileBytes(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Help/NUP_HelpK.html");
    const size_t from = html.find(PathToUtf8("<h2>計算が止まる警告</h2>"));
    const size_t to = html.find("<h2>", from + 4);
    if (from == std::string::npos) return {};
    const std::string quoted = PathToUtf8((std::string("「") + Message + "」").c_str());
    for (size_t at = html.find("<li>", from); at < to; at = html.find("<li>", at + 4)) {
        const std::string item = html.substr(at, html.find("</li>", at) - at);
        if (item.find(quoted) != std::string::npos) return item;
    }
    return {};
}

// The second house on 計算ルート 1 as a designer first runs it: both roofs
// but no beams at the roof level. The run stops there with 水平構面が取得で
// きない; the warning list's 階 column reads 3, the roof level of a
// two-storey house, as the help reads it; the help's item names 軸組 → 梁 →
// 入力, on the menu as the beam command; the beams entered with it on the
// R階 plan, the run goes on to its report.
TEST_F(DesignersDaySecondHouse, AStoppedAllowableStressRunSaysWhereAndWhatToEnter) {
    RoofingProduct();
    LoadMakerMasters();
    EnterTheSecondHouse();
    RoofOverTheWing();
    ASSERT_NO_FATAL_FAILURE(SecondHouseGridAxes());
    ASSERT_NO_FATAL_FAILURE(CalculationPage(cCalcKindAllowable));
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    H.Core.Building().CalcKind = cCalcKindAllowable;
    TNoButtons buttons;
    TSubMenuClick menu{H.Core, buttons};
    auto calculate = [&] {
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrNo);
        TMenuItem item;
        item.Tag = cOpKeisanGo;
        H.Core.PostMenuCommand(&item);
        H.Drain();
        ScriptedDialogs().SetDefaultAnswer(mrNone);
    };
    calculate();
    EXPECT_EQ(TestResults().Calculated, 0);
    const TList_KeisanWarning& warnings = TestWarnings();
    const int32_t stop = warnings.IndexOfCode(WarningCode(TCalcWarning::NoDiaphragm));
    ASSERT_GE(stop, 0);
    EXPECT_EQ(+warnings.GetItem(stop)->Storey, 3);
    // The roof's level, named as the plan's level list names it.
    EXPECT_EQ(WarningListRow(*H.Model, warnings, stop).Columns[1], "Ｒ");
    // Only the roof level lacks its diaphragm: the 2F floor beams close the L.
    for (int32_t i = 0; i < warnings.Count(); ++i)
        if (warnings.GetItem(i)->Is(TCalcWarning::NoDiaphragm)) {
            EXPECT_EQ(+warnings.GetItem(i)->Storey, 3);
        }
    const std::string help = HelpItemOfStop(KeisanWarningEntry(WarningCode(TCalcWarning::NoDiaphragm)).Message);
    ASSERT_FALSE(help.empty());
    EXPECT_NE(help.find(PathToUtf8("階の欄：床の高さ")), std::string::npos) << help;
    EXPECT_NE(help.find(PathToUtf8("「軸組」→「梁」→「入力」")), std::string::npos) << help;
    EXPECT_EQ(MenuCommand({"軸組", "梁", "入力"}), GetOpeTypeName(cOpBeam_Inp));

    RoofLevelBeams();
    calculate();
    std::string listed;
    for (int32_t i = 0; i < warnings.Count(); ++i)
        listed += std::to_string(warnings.GetItem(i)->Code) + "/" + std::to_string(+warnings.GetItem(i)->Storey) + " ";
    ASSERT_NE(TestResults().Calculated, 0) << ScriptedDialogs().LastText() << "\nwarnings: " << listed;
    EXPECT_LT(warnings.IndexOfCode(WarningCode(TCalcWarning::NoDiaphragm)), 0);
    EXPECT_LT(warnings.IndexOfCode(WarningCode(TCalcWarning::NoFloorBeamLoad)), 0);
    ClearCalcPhases();
    TestResults().Clear();
}

// The plan area in m² of the floor-beam load items of a level (the ones the
// run generated and any drawn), by the shoelace sum of each outline.
double FloorBeamLoadAreaOf(const BuildingModel& Building, uint8_t Level) {
    double sum = 0;
    const auto& loads = Building.Lists.FlplBeamLoad;
    for (int32_t i = 0; i < loads.Count(); ++i) {
        const TFlplBeamLoad& f = loads.GetItem(i);
        if (f.Storey != Level) continue;
        const std::vector<TPoint2D> p = FloorBeamLoadCorners(f);
        double twice = 0;
        for (size_t k = 0; k < p.size(); ++k) {
            const TPoint2D& a = p[k];
            const TPoint2D& b = p[(k + 1) % p.size()];
            twice += a.X * b.Y - b.X * a.Y;
        }
        sum += std::fabs(twice) / 2;
    }
    return sum / kMm / kMm * 1e-6;
}

// The second house has no room on either storey. 構造計算[計算] from the
// menu on 計算ルート 1, 3 (壁量計算＋断面算定) and 4 (断面算定): the floor no
// room covers takes its load from the region under it, the 1F floor from
// the 1F floor area, the 2F floor from the diaphragm of its beams round the
// L, the roof level from the roof-level beams round the 2F. By hand: 1F and
// 2F floor 5.46 × 5.46 + 3.64 × 3.64 = 29.8116 + 13.2496 = 43.0612 m², the
// roof level 5.46 × 5.46 = 29.8116 m². Routes 3 and 4 check as many members
// as route 1 does. Without the roof-level beams each route stops naming the
// Ｒ階 and what to draw there: route 1 its diaphragm, routes 3 and 4 the
// floor-beam load that has neither a room nor that diaphragm to stand on.
TEST_F(DesignersDaySecondHouse, RoutesThreeAndFourRunAHouseWithoutRoomsAsRoute1Does) {
    RoofingProduct();
    LoadMakerMasters();
    EnterTheSecondHouse();
    RoofOverTheWing();
    ASSERT_NO_FATAL_FAILURE(SecondHouseGridAxes());
    ASSERT_NO_FATAL_FAILURE(CalculationPage(cCalcKindAllowable));
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    struct TStop {
        uint8_t Route;
        TCalcWarning Warning;
        const char* Remark;
    };
    for (const TStop& c : {TStop{cCalcKindAllowable, TCalcWarning::NoDiaphragm,
                                 "Ｒ階：外周の梁（軒桁・妻梁）、または水平構面領域がない"},
                           TStop{cCalcKindWallSection, TCalcWarning::NoFloorBeamLoad,
                                 "Ｒ階：水平構面（外周の梁）がなく、部屋も床ばり荷重もない"},
                           TStop{cCalcKindSection, TCalcWarning::NoFloorBeamLoad,
                                 "Ｒ階：水平構面（外周の梁）がなく、部屋も床ばり荷重もない"}}) {
        SCOPED_TRACE(+c.Route);
        ASSERT_NO_FATAL_FAILURE(CalculationPage(c.Route));
        CalculateFromTheMenu(c.Route, mrNo);
        EXPECT_EQ(TestResults().Calculated, 0);
        const TList_KeisanWarning& warnings = TestWarnings();
        const int32_t stop = warnings.IndexOfCode(WarningCode(c.Warning));
        ASSERT_GE(stop, 0);
        const TWarningRow row = WarningListRow(*H.Model, warnings, stop);
        EXPECT_EQ(row.Columns[1], "Ｒ");
        EXPECT_EQ(row.Columns[4], c.Remark);
        // The 1F and 2F floors have theirs.
        for (int32_t i = 0; i < warnings.Count(); ++i)
            if (warnings.GetItem(i)->Is(TCalcWarning::NoFloorBeamLoad)) {
                EXPECT_EQ(+warnings.GetItem(i)->Storey, 3);
            }
    }

    RoofLevelBeams();
    int32_t members[5] = {};
    for (const uint8_t route : {cCalcKindAllowable, cCalcKindWallSection, cCalcKindSection}) {
        SCOPED_TRACE(+route);
        ASSERT_NO_FATAL_FAILURE(CalculationPage(route));
        CalculateFromTheMenu(route, mrNo);
        const TList_KeisanWarning& warnings = TestWarnings();
        std::string listed;
        for (int32_t i = 0; i < warnings.Count(); ++i)
            listed += std::to_string(warnings.GetItem(i)->Code) + "/" + std::to_string(+warnings.GetItem(i)->Storey) + " ";
        ASSERT_NE(TestResults().Calculated, 0) << ScriptedDialogs().LastText() << "\nwarnings: " << listed;
        EXPECT_LT(warnings.IndexOfCode(WarningCode(TCalcWarning::NoFloorBeamLoad)), 0);
        EXPECT_NEAR(FloorBeamLoadAreaOf(*H.Model, 1), 43.0612, 1e-6);
        EXPECT_NEAR(FloorBeamLoadAreaOf(*H.Model, 2), 43.0612, 1e-6);
        EXPECT_NEAR(FloorBeamLoadAreaOf(*H.Model, 3), 29.8116, 1e-6);
        members[route] = TestResults().SectionChecks.Count();
    }
    EXPECT_GT(members[cCalcKindAllowable], 0);
    EXPECT_EQ(members[cCalcKindWallSection], members[cCalcKindAllowable]);
    EXPECT_EQ(members[cCalcKindSection], members[cCalcKindAllowable]);
    ClearCalcPhases();
    TestResults().Clear();
}

// Where a point lies inside a closed outline (crossing count).
bool InsideOutline(const TRoofFaceRec& F, const TPoint2D& P) {
    const int32_t count = F.PointCount;  // a copy: the record is packed
    const int32_t n = std::clamp<int32_t>(count, 0, 50);
    bool in = false;
    for (int32_t i = 0, j = n - 1; i < n; j = i++) {
        const TPoint2D a = F.Outline[size_t(i)], b = F.Outline[size_t(j)];
        if ((a.Y > P.Y) != (b.Y > P.Y) && P.X < (b.X - a.X) * (P.Y - a.Y) / (b.Y - a.Y) + a.X) in = !in;
    }
    return in;
}

// The wing of the second house roofed as a designer does it on the 2F plan:
// three faces at 4/10 from the eaves at the 2F level (3,350 mm) up to a
// ridge on the wing's middle, y = 1,820, 0.4 x 2,275 = 910 mm above them,
// the hips from the east eave corners meeting it at x = 9,555 - 2,275 =
// 7,280. On the wall route its faces show in the 見付図 of the 1F band from
// 1.80 to 4.70 m, and the 1F quarters stay those of the L.
TEST_F(DesignersDaySecondHouse, TheWingRoofedThroughTheRoofCommandsStandsAtItsPitch) {
    EnterTheSecondHouse();
    RoofOverTheWing();
    const BuildingModel& m = *H.Model;
    std::vector<Integer> wing;
    for (Integer i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Layer == 1 && m.RoofFaces[i].Floor == 2) wing.push_back(i);
    ASSERT_EQ(wing.size(), 3u) << ::testing::PrintToString(H.Messages());
    // Heights above the eaves (0.01 mm) by hand: the south face 0.4 x (y +
    // 455), the east 0.4 x (9,555 - x), the north 0.4 x (4,095 - y).
    struct THeight {
        TPoint2D At;
        double Height;
    };
    for (const THeight& h : {THeight{At(6000, 1000), 58200}, THeight{At(9000, 1820), 22200},
                             THeight{At(6000, 3000), 43800}, THeight{At(6000, 1820), 91000},
                             THeight{At(7000, 1820), 91000}}) {
        int found = 0;
        for (const Integer f : wing) {
            const TRoofFaceRec r = m.RoofFaces[f];
            if (!InsideOutline(r, h.At)) continue;
            ++found;
            EXPECT_NEAR(PlaneHeightAt(h.At.X / 100, h.At.Y / 100, r.PlaneA, r.PlaneB, r.PlaneC, r.PlaneD), h.Height,
                        0.5)
                << h.At.X / 100 << ", " << h.At.Y / 100;
        }
        EXPECT_GE(found, 1) << h.At.X / 100 << ", " << h.At.Y / 100;
    }

    CalculationPage();
    ASSERT_NO_FATAL_FAILURE(Calculate());
    const TKeisanMain& r = TestResults();
    // The 2F's roof keeps the eaves and the top.
    EXPECT_NEAR(r.Build.EaveHeight, 6.25, 1e-6);
    EXPECT_NEAR(r.Build.MaxHeight, 6.25 + 1.274, 1e-6);
    // The quarters of the L (the wing's floor beams are its diaphragm).
    const TKeisanBalanceXY& bx1 = *r.Balance.GetBalanceX(1);
    const TKeisanBalanceXY& by1 = *r.Balance.GetBalanceY(1);
    const double areas[4] = {12.4215, 7.4529, 12.4215, 8.281};
    const TKeisanBalancePlusMnus* sides[4] = {bx1.MinusSide.get(), bx1.PlusSide.get(), by1.MinusSide.get(),
                                              by1.PlusSide.get()};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(sides[i]->Area, areas[i], 1e-6) << i;
    // Against wind. Seen from the south the wing's roof stands beside the
    // 2F's 5.58 m band from x = 5,520 on: a trapezoid 0.91 m high, 9,555 -
    // 5,520 = 4.035 m at the eaves and 7,280 - 5,520 = 1.76 m at the ridge,
    // 2.6367 m2: 21.8240 + 2.6367 = 24.4607 m2. Seen from the east only its
    // corner south of the band, y -455 to -60, shows: 0.395 x 0.158 / 2 =
    // 0.0312 m2, 16.1820 + 0.0312 = 16.2132 m2. The 2F's band keeps 12.7067.
    const TKeisanWallComp& w = r.WallComp;
    EXPECT_NEAR(w.GetWindReqWallX(1), 0.5 * (16.2132 + 12.7067), 1e-3);
    EXPECT_NEAR(w.GetWindReqWallY(1), 0.5 * (24.4607 + 12.7067), 1e-3);
    ClearCalcPhases();
    InstallOutlineChapterQuantities();
    InstallMaterialChapterQuantities();
    InstallWallCheckChapterQuantities();
    InstallAssumedLoadChapterQuantities();
    InstallWallQuantityExpander();
    {
        const auto report = ShownReport(2);
        const std::string pdf = gTmpPath + "wing.pdf";
        ASSERT_TRUE(report->WritePdf(pdf)) << ScriptedDialogs().LastText();
        const std::vector<TElevationTable> tables =
            ElevationTables(ShellOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null"));
        ASSERT_EQ(tables.size(), 2u);
        const double totals[2][2] = {{24.4607, 12.7067}, {16.2132, 12.7067}};
        for (size_t t = 0; t < tables.size(); ++t) {
            ASSERT_EQ(tables[t].size(), 2u) << t;
            for (const TElevationGroup& g : tables[t]) {
                ASSERT_TRUE(g.Storey == 1 || g.Storey == 2) << g.Storey;
                EXPECT_NEAR(g.Total, totals[t][g.Storey - 1], 1e-4) << "table " << t << " storey " << g.Storey;
            }
        }
    }
    for (uint8_t c = 3; c <= 14; ++c) SetChapterQuantityTable(cWallQuantityReport, c, nullptr);
    for (const uint8_t c : {3, 5, 6, 8}) SetChapterQuantityTable(cAllowableStressReport, c, nullptr);
    TestResults().Clear();
}

// The south and east 1F walls set flush with the inner faces of their 105
// columns: a 120 wall's centre lies 60 - 52.5 = 7.5 mm outside the axis it
// was entered on. The report names their lines by the axes (Y0, X10), not
// by the offset; the quarter lines keep theirs.
TEST_F(DesignersDaySecondHouse, FlushWallLinesAreNamedByTheirAxes) {
    EnterTheSecondHouse(true, true);
    ASSERT_NO_FATAL_FAILURE(SecondHouseGridAxes());
    const BuildingModel& m = *H.Model;
    int south = 0, east = 0;
    for (Integer i = 1; i <= m.Walls.Count(); ++i) {
        const TWallRec w = m.Walls[i];
        if (w.FloorLo != 1) continue;
        south += std::fabs(w.P1.Y + 750) < 1e-6 && std::fabs(w.P2.Y + 750) < 1e-6;
        east += std::fabs(w.P1.X - 910750) < 1e-6 && std::fabs(w.P2.X - 910750) < 1e-6;
    }
    EXPECT_EQ(south, 3);
    EXPECT_EQ(east, 1);
    CalculationPage();
    ASSERT_NO_FATAL_FAILURE(Calculate());
    // The walls still count whole: 1F X 80.444 m, Y 49.504 m.
    EXPECT_NEAR(TestResults().WallComp.GetExistWallX(1), 80.444, 1e-6);
    EXPECT_NEAR(TestResults().WallComp.GetExistWallY(1), 49.504, 1e-6);
    ClearCalcPhases();
    InstallOutlineChapterQuantities();
    InstallMaterialChapterQuantities();
    InstallWallCheckChapterQuantities();
    InstallAssumedLoadChapterQuantities();
    InstallWallQuantityExpander();
    {
        const auto report = ShownReport(2);
        const std::string pdf = gTmpPath + "flush.pdf";
        ASSERT_TRUE(report->WritePdf(pdf)) << ScriptedDialogs().LastText();
        const std::string text = ShellOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
        for (const char* offset : {"Y0-7.5", "X10+7.5"}) EXPECT_EQ(text.find(offset), std::string::npos) << offset;
        // The 1/4 existing quantities: the south line Y0 holds 30.940 m, the
        // east line X10 12.376 m; the quarter line 1,365 mm north of Y0 is
        // still named by its offset.
        for (const char* row : {"Y0", "X10", "Y0+1365"}) EXPECT_NE(text.find(row), std::string::npos) << row;
        std::istringstream lines(text);
        std::string line;
        int named = 0;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
            if (w.size() >= 3 && w[w.size() - 3] == "Y0" && w[w.size() - 2] == "30.940") ++named;
            if (w.size() >= 3 && w[w.size() - 3] == "X10" && w[w.size() - 2] == "12.376") ++named;
        }
        EXPECT_EQ(named, 2) << text;
    }
    for (uint8_t c = 3; c <= 14; ++c) SetChapterQuantityTable(cWallQuantityReport, c, nullptr);
    for (const uint8_t c : {3, 5, 6, 8}) SetChapterQuantityTable(cAllowableStressReport, c, nullptr);
    TestResults().Clear();
}

// Walls a hair off the beam above them, on the houses above.
#include "tests/walls_off_their_beams_test.h"

// Beams a hair off square at their posts, on the same houses.
#include "tests/beams_off_square_test.h"

}  // namespace

// ---------------------------------------------------------------- floor loads

namespace designer_day_floor_loads {

// The floor live load a checked member hands its supports, N: all it carries.
double FloorLiveLoadCarried(const TDSantei& D) {
    double p = 0;
    for (int32_t s = 0; s < D.Supports.Count(); ++s) p += D.Supports.GetItem(s)->FloorLiveLoadP;
    return p;
}

// The lowest checked member of the kind from A to B (either way), or null:
// the 2F floor's, not the roof level's over it.
const TDSantei* CheckedMember(uint8_t Kind, TPoint2D A, TPoint2D B) {
    const TList_DSantei& list = TestResults().SectionChecks;
    auto near = [](TPoint2D P, TPoint2D Q) { return std::hypot(P.X - Q.X, P.Y - Q.Y) < 100; };
    const TDSantei* found = nullptr;
    double lowest = 0;
    for (int32_t i = 0; i < list.Count(); ++i) {
        TBuzaiInfoRec info;
        FillMemberInfo(Model(), list.GetItem(i)->OfsIndex, info);
        if (info.Kind != Kind) continue;
        if (!(near(info.P1, A) && near(info.P2, B)) && !(near(info.P1, B) && near(info.P2, A))) continue;
        if (found && info.ZTopS >= lowest) continue;
        found = list.GetItem(i), lowest = info.ZTopS;
    }
    return found;
}


// The house's wall-quantity report printed by the running program (Start
// starts it): the lines of its 柱頭柱脚接合部のチェック as pdftotext lays them
// out; the report's chapters and phases are put back afterwards.
template <class TStart>
std::vector<std::string> ColumnJointCheckLines(TStart Start) {
    InstallOutlineChapterQuantities();
    InstallMaterialChapterQuantities();
    InstallWallCheckChapterQuantities();
    InstallAssumedLoadChapterQuantities();
    InstallWallQuantityExpander();
    std::string text;
    {
        // Printed by the running program, its joint rules installed.
        const auto services = Start();
        const auto report = ShownReport(2);
        const std::string pdf = gTmpPath + "report.pdf";
        EXPECT_TRUE(report->WritePdf(pdf)) << ScriptedDialogs().LastText();
        text = ShellOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    }
    for (uint8_t c = 3; c <= 14; ++c) SetChapterQuantityTable(cWallQuantityReport, c, nullptr);
    for (const uint8_t c : {3, 5, 6, 8}) SetChapterQuantityTable(cAllowableStressReport, c, nullptr);
    ClearCalcPhases();
    TestResults().Clear();
    std::vector<std::string> lines;
    const size_t at = text.rfind(PathToUtf8("柱頭柱脚接合部のチェック"));
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return lines;
    std::istringstream rows(text.substr(at));
    for (std::string line; std::getline(rows, line);) lines.push_back(line);
    return lines;
}

// The same house finished from the menu on its wall route, then its
// wall-quantity report printed: in 柱頭柱脚接合部のチェック the NG rows are
// the six ends the closing message names, each saying in its 仕様 cell that
// it has nothing to fasten a fitting to (the cell wraps after 金物を留め);
// no other row says so.
TEST_F(DesignersDaySecondHouse, TheWallReportSaysWhichJointsHaveNothingToFastenTo) {
    ASSERT_NO_FATAL_FAILURE(JointedSecondHouseWithoutWingBeams());
    EXPECT_EQ(MessageSection(ScriptedDialogs().LastText(), kNoMemberHeading), kEndsWithoutMembers);
    int ng = 0, unfastened = 0;
    for (const std::string& line : ColumnJointCheckLines([this] { return StartTheProgram(); })) {
        const bool isNg = line.find("NG") != std::string::npos;
        const bool says = line.find(PathToUtf8("金物を留め")) != std::string::npos;
        ng += isNg;
        unfastened += says;
        EXPECT_EQ(isNg, says) << line;
    }
    EXPECT_EQ(ng, static_cast<int>(kEndsWithoutMembers.size()));
    EXPECT_EQ(unfastened, ng);
}

// The same house with a maker whose column hardware stops at (は), N 1.0
// (告示1460 表三: い 0.0, ろ 0.65, は 1.0): 仕口[全自動] leaves NG every end
// whose N value is above 1.0 and names it under 必要な耐力 with its N value,
// and the ends without a member as before. In 柱頭柱脚接合部のチェック every
// NG row says which of the two it is, as the closing message names it: as
// many rows say 耐力の足りる金物なし as the message lists needs, as many say
// 金物を留める部材なし as it lists ends without a member, and no NG row is
// left with an empty or a fitting's 仕様.
TEST_F(DesignersDaySecondHouse, TheWallReportSaysWhichJointsNoHardwareIsStrongEnoughFor) {
    {
        TStringList master;
        const std::string file = gMetalPath + "/MastColmMetal.CSV";
        master.LoadFromFile(file);
        ASSERT_GE(master.Count(), 5);
        TStringList light;
        light.Add(master[0]);
        light.Add("3");
        for (int i = 2; i < 5; ++i) light.Add(master[i]);
        light.SaveToFile(file);
    }
    ASSERT_NO_FATAL_FAILURE(JointedSecondHouseWithoutWingBeams());
    const std::string said = ScriptedDialogs().LastText();
    const std::vector<std::string> needs = MessageSection(said, "必要な耐力:");
    const std::vector<std::string> unfastened = MessageSection(said, kNoMemberHeading);
    EXPECT_FALSE(needs.empty()) << said;
    for (const std::string& n : needs) EXPECT_NE(n.find("Ｎ値 "), std::string::npos) << n;
    int weak = 0, bare = 0;
    for (const std::string& line : ColumnJointCheckLines([this] { return StartTheProgram(); })) {
        if (line.find("NG") == std::string::npos) continue;
        const bool short_ = line.find(PathToUtf8("耐力の足り")) != std::string::npos;
        const bool noMember = line.find(PathToUtf8("金物を留め")) != std::string::npos;
        EXPECT_TRUE(short_ != noMember) << line;
        weak += short_;
        bare += noMember;
    }
    EXPECT_EQ(weak, static_cast<int>(needs.size()));
    EXPECT_EQ(bare, static_cast<int>(unfastened.size()));
}

}  // namespace designer_day_floor_loads

// With the room page's joists (この情報を使用) or the model's (実データを使用).
class DesignersDayFloorLoads : public DesignersDay, public ::testing::WithParamInterface<bool> {};

// A 2F floor of two rooms of 1,800 x 1,800 side by side on 105 x 240 beams
// of one bay each (west room A, east room B), entered off the grid (its
// snap off), joists of 45 x 45 laid through 根太[範囲] in room A only, 900
// apart from x = 450 along Y, the room page's 12 mm plywood on joists @340
// (落込み). Room A's floor goes to its joists, which hand it to the beams
// at their ends; room B's goes to its own beams, whether the room's page
// joists are ticked (この情報を使用) or the model's (実データを使用). The
// hand values, with the floor live load of 住宅の居室, 1,800 N/m2, are
// worked next to their checks.
// The rooms' finishes are left alone on the page: they store none (-1) and
// the calculation takes the project's (板張床 150, 竿縁天井 100 N/m2).
TEST_P(DesignersDayFloorLoads, JoistsInOneRoomTakeItsFloorAndTheOtherRoomsBeamsKeepTheirs) {
    using namespace designer_day_floor_loads;
    const bool pageJoists = GetParam();
    RoofingProduct();
    LoadMakerMasters();
    H.Core.SetGridDivision(0);
    const auto frame = [&](uint8_t Floor) {
        Storey(Floor);
        Columns("105", {At(0, 0), At(1800, 0), At(3600, 0), At(0, 1800), At(1800, 1800), At(3600, 1800)});
        Walls(0, kPlywood,
              {{At(0, 0), At(3600, 0)}, {At(3600, 0), At(3600, 1800)}, {At(3600, 1800), At(0, 1800)},
               {At(0, 1800), At(0, 0)}});
        Walls(1, kPlywood, {{At(1800, 0), At(1800, 1800)}});
    };
    frame(1);
    frame(2);
    // One beam a bay under the 2F floor and at the roof level, each on its own.
    for (const uint8_t level : {2, 3}) {
        Storey(level);
        for (const auto& line : {std::pair{At(0, 0), At(1800, 0)}, {At(1800, 0), At(3600, 0)},
                                 {At(0, 1800), At(1800, 1800)}, {At(1800, 1800), At(3600, 1800)},
                                 {At(0, 0), At(0, 1800)}, {At(1800, 0), At(1800, 1800)}, {At(3600, 0), At(3600, 1800)}})
            Beams({line});
    }
    HipRoofOverThe2F(At(3600, 1800));
    ASSERT_NO_FATAL_FAILURE(CalculationPage(cCalcKindAllowable));

    Storey(2);
    Begin(cOpRoom_Poly, kKindRoom);
    for (const auto& [name, from, to] :
         {std::tuple{"主寝室", At(0, 0), At(1800, 1800)}, std::tuple{"子供室", At(1800, 0), At(3600, 1800)}}) {
        TPF301& panel = *fReal->Panel;
        TPanelPage& p = panel.Page(1);
        Pick(p["cmbRomInp"].Combo, name);
        PickCode(p["cmbRoomInp_dtype"].Combo, 0);
        panel.cmbRoomInp_dtypeChange();
        p["cmbRoomInp_Youto"].Combo.Select(0);  // 住宅の居室
        PickCode(p["cmbRoomInp_FlplKouM"].Combo, 2);  // 構造用合板12mm以上 根太@340以下 落とし込み
        panel.cmbRoomInp_FlplKouMChange();
        p.CheckRadio(pageJoists ? "rdoRoomInp_JTrue" : "rdoRoomInp_JFalse");
        panel.rdoRoomInp_JFalseClick(pageJoists ? 1 : 0, true);
        FirstMaterial(panel, 1, "cmbRoomInp_JZai", "cmbRoomInp_JTou");
        Pick(p["cmbRoomInp_JW"].Combo, "45");
        Pick(p["cmbRoomInp_JH"].Combo, "45");
        H.Click(from);
        H.Click(to);
    }
    ASSERT_EQ(H.Model->Rooms.Count(), 2);
    for (Integer i = 1; i <= 2; ++i) {
        const TRoomRec& r = H.Model->Rooms[i];
        EXPECT_EQ(RoomJoistCheckOn(r), pageJoists) << i;
        EXPECT_EQ(RoomCeilingFinishCode(r), -1) << i;
        EXPECT_EQ(RoomFloorFinishCode(r), -1) << i;
    }

    // 根太[範囲]: base x = 450, joists along Y, the rectangle of room A from
    // beam to beam.
    Begin(cOpJist_Rect, kKindJoist);
    H.Click(At(450, 0));
    H.Click(At(450, 1000));
    H.Click(At(0, 0));
    H.Click(At(1800, 1800));
    fView->Then([](TPF301& P) {
        TPanelPage& p = P.Page(27);
        FirstMaterial(P, 27, "cmbJstAutJZai", "cmbJstAutJTou");
        Pick(p["cmbJstAutJW"].Combo, "45");
        Pick(p["cmbJstAutJH"].Combo, "45");
        p["chkJstAutSid"].Checked = false;
        p["chkJstAutHng"].Checked = false;
        p.CheckRadio("rdoJstAutSpn");
        p["edtJstAutSpn"].Text = "900";
    });
    H.Confirm();
    ASSERT_EQ(H.Model->Joists.Count(), 2) << ::testing::PrintToString(H.Messages());

    InstallCalcServices(Model(), TestResults());
    ASSERT_NO_FATAL_FAILURE(Calculate(true));
    RemoveCalcServices(Model());
    const TList_KeisanRoom& rooms = TestResults().Rooms;
    ASSERT_EQ(rooms.Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(rooms.GetItem(i)->FloorLoad, 150) << i;
        EXPECT_DOUBLE_EQ(rooms.GetItem(i)->CeilingLoad, 100) << i;
        EXPECT_DOUBLE_EQ(rooms.GetItem(i)->LiveLoadFloor, 1800) << i;
    }
    auto carried = [](uint8_t Kind, TPoint2D A, TPoint2D B) {
        const TDSantei* d = CheckedMember(Kind, A, B);
        EXPECT_NE(d, nullptr) << "(" << A.X << "," << A.Y << ")";
        return d ? FloorLiveLoadCarried(*d) : -1.0;
    };
    // The beam command joins the beams at the corners: the outer Y beams run
    // through, the X beams stop at their faces and meet over the middle
    // column, and the middle Y beam stops at the X beams' faces there.
    const double j1 = carried(kKindJoist, At(450, 52.5), At(450, 1747.5));
    const double j2 = carried(kKindJoist, At(1350, 52.5), At(1350, 1747.5));
    const double southA = carried(kKindBeam, At(52.5, 0), At(1800, 0));
    const double northA = carried(kKindBeam, At(52.5, 1800), At(1800, 1800));
    const double northB = carried(kKindBeam, At(1800, 1800), At(3547.5, 1800));
    const double east = carried(kKindBeam, At(3600, -52.5), At(3600, 1852.5));
    const double middle = carried(kKindBeam, At(1800, 52.5), At(1800, 1747.5));
    // Each joist at least its 675 strip over its 1,695 between the beam
    // faces, 0.675 x 1.695 x 1800 = 2,059.4 N, at most that strip over the
    // whole room, 0.675 x 1.80 x 1800 = 2,187 N (the cells past its ends go
    // to the nearest member).
    for (const double j : {j1, j2}) {
        EXPECT_GE(j, 0.675 * 1.695 * 1800 - 0.5);
        EXPECT_LE(j, 0.675 * 1.80 * 1800 + 0.5);
    }
    // The middle beam rests on the X beams' ends over the middle column: at
    // each end it hands half its load, and half of that reaches each X
    // beam's support there. Room A's south and north beams carry the
    // joists' ends, half of each, and that quarter of the middle beam's.
    EXPECT_NEAR(southA, (j1 + j2) / 2 + middle / 4, 0.5);
    EXPECT_NEAR(northA, (j1 + j2) / 2 + middle / 4, 0.5);
    if (pageJoists) {
        // Room B spans along X onto its middle and east beams, half the
        // room each, 0.9 x 1.8 x 1800 = 2,916 N; the middle beam also the
        // strip of room A past its last joist, 0.225 x 1.8 x 1800 = 729 N.
        // Room B's north beam carries none of its floor, only the middle
        // beam's quarter. (Each load entry is kept to 0.01 N and a beam
        // sums dozens.)
        EXPECT_NEAR(middle, 0.9 * 1.8 * 1800 + 0.225 * 1.8 * 1800, 0.5);
        EXPECT_NEAR(east, 0.9 * 1.8 * 1800, 0.5);
        EXPECT_NEAR(northB, middle / 4, 0.5);
    } else {
        // Room B, no joist under it: its north beam the triangle on it,
        // 1.8 x 1.8 / 4 x 1800 = 1,458 N, and the middle beam's quarter;
        // the middle beam its triangle and room A's strip past the joist
        // (between 0.225 x 1.695 and 0.225 x 1.80 m). The east beam, which
        // runs on past the corners, its triangle, a few cells at them, and
        // the east ends of room B's south and north beams, which stop at its
        // faces: each of those spans 1,747.5 mm from x = 1,800 with its
        // triangle's centroid at x = 2,700, 1,458 x 900 / 1,747.5 = 750.9 N.
        const double triangle = 1.8 * 1.8 / 4 * 1800;
        EXPECT_GE(middle, triangle + 0.225 * 1.695 * 1800 - 0.5);
        EXPECT_LE(middle, triangle + 0.225 * 1.80 * 1800 + 0.5);
        EXPECT_NEAR(northB, triangle + middle / 4, 0.5);
        EXPECT_NEAR(east, triangle + 2 * triangle * 900 / 1747.5, 0.005 * 1800);
    }
    ClearCalcPhases();
    TestResults().Clear();
}

INSTANTIATE_TEST_SUITE_P(RoomJoists, DesignersDayFloorLoads, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& I) { return I.param ? "PageJoists" : "ModelJoists"; });

// ---- a waiting opening's framing row whose name is no size

// The opening the project's plan file holds before any wall, as in
// AnOpeningWaitingForItsWallIsFramedAtTheOpeningPagesSections: the wall
// over it frames it at the section the opening page offers, the shipped
// master's first (30 x 105). With that width row of MastSet1.CSV edited by
// hand to a name that is no size (the framing then stood at 0 mm or the
// name's digits), the wall page's confirmation is refused naming the
// master, the row, the name and the lintel, with no wall placed and the
// opening still waiting; the plain 30.5 frames it at 30.5 mm.
TEST_F(DesignersDay, AWaitingOpeningsFramingRowThatIsNoSizeRefusesTheWallOverIt) {
    Storey(1);
    Columns("105", {At(0, 0), At(1820, 0)});
    TOpeningRec o{};
    o.ID = 900001;
    o.WallID = -1;
    o.NameCode = -1;
    o.Level = 1;
    o.Width = 169000;
    o.Height = 117000;
    o.Z = 200000;
    o.P1 = At(65, 0);
    o.P2 = At(1755, 0);
    o.BasePoint = At(910, 0);
    H.Model->Openings.Append(o);
    const TOpeningRec waiting = H.Model->Openings[1];
    const auto lintel = [&]() -> std::optional<THagaraRec> {
        for (Integer i = 1; i <= H.Model->Hagara.Count(); ++i)
            if (H.Model->Hagara[i].FrameKind == 1) return H.Model->Hagara[i];
        return std::nullopt;
    };
    Walls(0, kPlywood, {{At(0, 0), At(1820, 0)}});
    ASSERT_EQ(H.Model->Walls.Count(), 1);
    ASSERT_TRUE(lintel());
    const Integer code = lintel()->MatCode2;
    ASSERT_DOUBLE_EQ(lintel()->Width, 3000);
    // Back to the wall-less plan file.
    const auto unframe = [&] {
        H.Model->Walls.Clear();
        H.Model->Hagara.Clear();
        H.Model->Openings[1] = waiting;
    };
    unframe();
    const std::string widths = gMastDir + "/QMT/MastSet1.CSV";
    const std::string shipped = LoadFileBytes(widths);
    const auto named = [&](const std::string& Name) {
        const std::string lead = "\n" + std::to_string(code) + ",";
        const size_t at = shipped.find(lead, shipped.find("\n", shipped.find("\n") + 1));
        EXPECT_NE(at, std::string::npos);
        const size_t from = shipped.find(',', at + 1) + 1, to = shipped.find_first_of(",\r\n", from);
        SaveFileBytes(widths, shipped.substr(0, from) + Name + shipped.substr(to));
        LoadMakerMasters();
    };
    for (const char* name : {"10.5cm", "1e3", "abc", "", "0", "105.0", "-30"}) {
        SCOPED_TRACE(std::string("[") + name + "]");
        named(name);
        ScriptedDialogs().Reset();
        Walls(0, kPlywood, {{At(0, 0), At(1820, 0)}});
        const std::string said = ScriptedDialogs().LastText();
        EXPECT_NE(said.find("幅マスター（MastSet1.CSV）の番号" + std::to_string(code) + "の行の名前「" + name +
                            "」はmmの寸法の数値ではないため壁を入力できません（まぐさの幅"),
                  std::string::npos)
            << PathToUtf8(said);
        EXPECT_EQ(H.Model->Walls.Count(), 0);
        EXPECT_EQ(H.Model->Hagara.Count(), 0);
        const TOpeningRec now = H.Model->Openings[1];
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&now), sizeof now),
                  std::string(reinterpret_cast<const char*>(&waiting), sizeof waiting));
        unframe();
    }
    named("30.5");
    ScriptedDialogs().Reset();
    Walls(0, kPlywood, {{At(0, 0), At(1820, 0)}});
    ASSERT_EQ(H.Model->Walls.Count(), 1) << PathToUtf8(ScriptedDialogs().LastText());
    ASSERT_TRUE(lintel());
    EXPECT_DOUBLE_EQ(lintel()->Width, 3050);
    EXPECT_EQ(+H.Model->Openings[1].WallID, +H.Model->Walls[1].ID);
    SaveFileBytes(widths, shipped);
    LoadMakerMasters();
}

class DesignersDayBayHouse : public DesignersDay {
protected:
    // A run of the wall route (or route 1 and 3 on Route) over the house as
    // it stands: calculated, the floor areas, the existing walls of the 1F
    // and the rows the warning list shows for 「床面積が取得できない」.
    struct TBayRun {
        bool Calculated = false;
        double Floor[2] = {};
        double ExistX1 = 0, ExistY1 = 0;
        std::vector<std::string> NoFloorArea;
        std::string Said;
    };
    TBayRun BayRun(uint8_t Route = cCalcKindWall) {
        TBayRun r;
        ClearCalcPhases();
        InstallSectionModelPhases();
        InstallPerformanceRoute();
        if (Route != cCalcKindWall) {
            InstallAllowableStressRoute();
            InstallJointPhases();
            InstallFoundationPhases();
        }
        H.Core.Building().CalcKind = Route;
        TList_KeisanWarning warnings;
        TestResults().Clear();
        ScriptedDialogs().Reset();
        r.Calculated = RunStructuralCalculation(Model(), &TestResults(), &warnings);
        r.Said = ScriptedDialogs().LastText();
        for (int s = 0; s < 2; ++s) r.Floor[s] = TestResults().Build.GetFloorArea(s + 1);
        r.ExistX1 = TestResults().WallComp.GetExistWallX(1);
        r.ExistY1 = TestResults().WallComp.GetExistWallY(1);
        for (const TWarningRow& row : WarningListRows(Model(), warnings))
            if (row.Columns[3].find("床面積が取得できない") != std::string::npos) r.NoFloorArea.push_back(row.Columns[3]);
        ClearCalcPhases();
        TestResults().Clear();
        return r;
    }
    // The record of the post standing at P (mm) on the 1F.
    Integer PostAt(TPoint2D P) {
        for (Integer i = 1; i <= H.Model->Columns.Count(); ++i) {
            const TColmRec c = H.Model->Columns[i];
            if (c.FloorLo == 1 && std::hypot(c.Pos.X - P.X, c.Pos.Y - P.Y) < 1) return i;
        }
        return 0;
    }
    void MovePost(Integer Post, double Dx, double Dy) {
        TColmRec c = H.Model->Columns[Post];
        c.Pos = {c.Pos.X + Dx * kMm, c.Pos.Y + Dy * kMm};
        H.Model->Columns[Post] = c;
    }
};


// A bay whose 45° side walls end at the faces of its turned posts, as
// 壁[入力] cuts them, closes the 1F floor outline round the bay: the wall
// route and routes 1 and 3 calculate it, with the floor areas and the walls
// worked by hand.
TEST_F(DesignersDayBayHouse, ABayAtTurnedPostsCalculatesAsWorkedByHand) {
    RoofingProduct();
    LoadMakerMasters();
    EnterTheBayHouse();
    const BuildingModel& m = *H.Model;
    // 1F: 9 upright posts and the two bay posts; 2F: 9.
    ASSERT_EQ(m.Columns.Count(), 20) << ::testing::PrintToString(H.Messages());
    const Integer bayWest = PostAt(At(2275, -455)), bayEast = PostAt(At(3185, -455));
    ASSERT_GT(bayWest, 0);
    ASSERT_GT(bayEast, 0);
    // Turned to their lines, at 315° and 225°: a quarter either way of 45°.
    for (const Integer post : {bayWest, bayEast})
        EXPECT_NEAR(std::fabs(std::remainder(m.Columns[post].Angle, 900.0)), 450, 1e-6) << post;
    // Each side wall ends on the bay post's face, 52.5 mm from its centre
    // along the wall.
    int sideWalls = 0;
    for (Integer i = 1; i <= m.Walls.Count(); ++i) {
        const TWallRec w = m.Walls[i];
        if (EqualEps(w.P1.X, w.P2.X, 1) || EqualEps(w.P1.Y, w.P2.Y, 1)) continue;
        ++sideWalls;
        const TPoint2D low = w.P1.Y < w.P2.Y ? w.P1 : w.P2;
        const TPoint2D post = low.X < At(2730, 0).X ? At(2275, -455) : At(3185, -455);
        EXPECT_NEAR(std::hypot(low.X - post.X, low.Y - post.Y), 52.5 * kMm, 1) << i;
    }
    EXPECT_EQ(sideWalls, 2);
    ASSERT_NO_FATAL_FAILURE(CalculationPage());
    const TBayRun wall = BayRun();
    ASSERT_TRUE(wall.Calculated) << wall.Said << ::testing::PrintToString(wall.NoFloorArea);
    EXPECT_NEAR(wall.Floor[0], kBayFloor1, 1e-6);
    EXPECT_NEAR(wall.Floor[1], kBayFloor2, 1e-6);
    // Every full-height faced wall 2.5 + 0.9 = 3.4 a metre on the post
    // centres; the side walls, slanted, count nothing (斜め壁の耐力 off).
    // 1F X: 1.82 + 1.82 (south), 0.91 (the bay's front), 2 x 2.73 (north),
    // 10.01 x 3.4 = 34.034 m; 1F Y: 4 x 1.82, 24.752 m.
    EXPECT_NEAR(wall.ExistX1, 34.034, 1e-6);
    EXPECT_NEAR(wall.ExistY1, 24.752, 1e-6);

    RoofLevelBeams(At(5460, 3640));
    for (const uint8_t route : {cCalcKindAllowable, cCalcKindWallSection}) {
        SCOPED_TRACE(+route);
        ASSERT_NO_FATAL_FAILURE(CalculationPage(route));
        const TBayRun run = BayRun(route);
        EXPECT_EQ(run.NoFloorArea, std::vector<std::string>{});
        EXPECT_NEAR(run.Floor[0], kBayFloor1, 1e-6) << run.Said;
        EXPECT_NEAR(run.Floor[1], kBayFloor2, 1e-6) << run.Said;
    }
}

// The bay posts and the bay's root posts each moved 5 and 20 mm in eight
// directions, within their squares (52.5 mm from a centre to a face), the
// walls left as drawn: the walls' lines still meet inside the moved post's
// square, so the house keeps its outline on the walls' centre lines (the
// floor areas as worked by hand above), even where the post's faces step
// off the walls' (a root post moved north leaves the south wall's outer
// corner below its square); its walls are measured between the posts'
// centres: a bay post moved 5 mm east makes the bay's front 5 mm shorter,
// 0.005 x 3.4 = 0.017 m less 1F X wall, a root post moved east the south
// wall west of it longer as much.
TEST_F(DesignersDayBayHouse, ABayPostOrRootPostALittleOffKeepsTheHouse) {
    EnterTheBayHouse();
    ASSERT_NO_FATAL_FAILURE(CalculationPage());
    struct TCase {
        std::string Name;
        TPoint2D Post;   // mm
        double Dx, Dy;   // mm
        double Front;    // the change of the 1F X walls' length, mm
    };
    std::vector<TCase> cases;
    // Each post, and the sense in which moving it east lengthens the X
    // walls it ends.
    const std::pair<TPoint2D, double> posts[] = {
        {At(2275, -455), -1}, {At(3185, -455), 1}, {At(1820, 0), 1}, {At(3640, 0), -1}};
    const std::pair<int, int> ways[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (const auto& [at, east] : posts)
        for (const double step : {5.0, 20.0})
            for (const auto& [wx, wy] : ways) {
                const double len = std::hypot(wx, wy), dx = wx * step / len, dy = wy * step / len;
                cases.push_back({"post (" + std::to_string(at.X / kMm) + ", " + std::to_string(at.Y / kMm) + ") " +
                                     std::to_string(step) + " mm " + std::to_string(wx) + "," + std::to_string(wy),
                                 at, dx, dy, east * dx});
            }
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Integer post = PostAt(c.Post);
        ASSERT_GT(post, 0);
        MovePost(post, c.Dx, c.Dy);
        const TBayRun run = BayRun();
        MovePost(post, -c.Dx, -c.Dy);
        ASSERT_TRUE(run.Calculated) << PathToUtf8(::testing::PrintToString(run.NoFloorArea)) << " (the moved post "
                                    << post << ")";
        EXPECT_NEAR(run.Floor[0], kBayFloor1, 1e-6);
        EXPECT_NEAR(run.Floor[1], kBayFloor2, 1e-6);
        // Kept to three decimals.
        EXPECT_NEAR(run.ExistX1, std::round((34.034 + 3.4 * c.Front / 1000) * 1000) / 1000, 1e-6);
        EXPECT_NEAR(run.ExistY1, 24.752, 1e-6);
    }
    // Put back, the house runs as before.
    const TBayRun again = BayRun();
    EXPECT_TRUE(again.Calculated);
    EXPECT_NEAR(again.Floor[0], kBayFloor1, 1e-6);
    EXPECT_NEAR(again.ExistX1, 34.034, 1e-6);
}
}  // namespace designer_day
