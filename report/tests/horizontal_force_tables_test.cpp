#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "report/filler/loads/storey_force_tables.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"
#include "tests/support/scoped_global.h"

namespace {

// Results put together by hand for the edge cases of the horizontal-force
// tables.
class HorizontalForceTables : public ::testing::Test {
protected:
    void SetUp() override {
        OpenBuildInfo().FloorCount = 1;
    }

    const TList_Statement_Work_Suihei82& Fill(int32_t Kind, int32_t P1 = -1, int32_t P2 = -1, int32_t P3 = -1) {
        TReportFillContext c;
        c.Building = &Model();
        c.KeisanMain = &Root;
        c.Env = &Env;
        c.ReportMode = 2;
        c.TableKind = Kind;
        c.TableParam1 = P1, c.TableParam2 = P2, c.TableParam3 = P3;
        FillReportTable(Work, c);
        return Work.Suihei82;
    }
    TKeisanStreetData& Line(int Storey, double Position) {
        auto l = std::make_unique<TKeisanStreetData>();
        l->SetPosition(Position);
        TList_KeisanStreetData& lines = *Root.StreetCalc.GetLinesX(Storey);
        return *lines.GetItem(lines.Add(std::move(l)));
    }
    TKeisanSectionData& Span(int Storey, double Plus, double Minus) {
        auto s = std::make_unique<TKeisanSectionData>();
        s->SetPlusPosition(Plus);
        s->SetMinusPosition(Minus);
        TList_KeisanSectionData& spans = *Root.SectionCalc.GetSpansX(Storey);
        return *spans.GetItem(spans.Add(std::move(s)));
    }
    void Wall(int32_t Index, const std::string& Frame, double FrameLoad, double UpperArea, double UpperLoad) {
        auto w = std::make_unique<TKeisanWall>();
        w->WallIndex = Index;
        w->FrameName = Frame, w->FrameLoad = FrameLoad;
        w->UpperArea = UpperArea, w->UpperLoad = UpperLoad;
        Root.Walls.Add(std::move(w));
    }

    TScopedGlobal<TBuildInfoRec> fBuildInfo{OpenBuildInfo()};
    TKeisanMain Root;
    TKeisanEnv Env;
    TStatement_Work Work;
};

// 1 and 2 against the limit 0.3, 3 and 4 against 0.15, which holds above
// 13 m or with eaves above 9 m (each by more than 1e-4).
TEST_F(HorizontalForceTables, EccentricityJudgementByBuildingHeight) {
    struct TCase {
        double Ratio, Height, Eave;
        int Code;
    };
    for (const TCase& c : {TCase{0.2, 13.5, 8, 4}, {0.1, 13.5, 8, 3}, {0.15, 13.5, 8, 3}, {0.2, 10, 9.5, 4},
                           {0.30005, 13.00005, 8, 1}, {0.3002, 13, 8, 2}, {0.2, 13.1, 8, 4}, {0.3, 13, 9, 1}})
        EXPECT_EQ(EccentricityJudgement(c.Ratio, c.Height, c.Eave), c.Code) << c.Ratio << " " << c.Height;
}

// Kind 98 in a 13.5 m building: the ratio 0.2 of (+) is beyond 0.15 (4),
// 0.12 of (-) within it (3); direction 0 reads the X data.
TEST_F(HorizontalForceTables, SeismicEccentricityOfATallBuilding) {
    Root.Build.SetMaxHeight(13.5);
    Root.Build.SetEaveHeight(8);
    TKeisanEccentData& e = *Root.Eccent.GetDataX(1);
    e.SetSeismicWeightCentroid(3.5);
    e.SetRigidityCentre(0, 2.1), e.SetRigidityCentre(1, 2.2);
    e.SetSeismicEccentDistance(0, 1.4), e.SetSeismicEccentDistance(1, 0.9);
    e.SetElasticRadius(0, 7), e.SetElasticRadius(1, 7.5);
    e.SetSeismicEccentRatio(0, 0.2), e.SetSeismicEccentRatio(1, 0.12);
    Root.Eccent.GetDataY(1)->SetSeismicEccentRatio(0, 0.5);
    const auto& rows = Fill(98, 1, 0);
    ASSERT_EQ(rows.Count(), 1);
    const TStatement_Work_Suihei82& r = *rows.GetItem(0);
    EXPECT_EQ(r.Flag(1), 4);
    EXPECT_EQ(r.Flag(2), 3);
    EXPECT_DOUBLE_EQ(r.Value(1), 3.5);
    EXPECT_DOUBLE_EQ(r.Value(2), 2.1);
    EXPECT_DOUBLE_EQ(r.Value(3), 2.2);
    EXPECT_DOUBLE_EQ(r.Value(4), 1.4);
    EXPECT_DOUBLE_EQ(r.Value(7), 7.5);
    EXPECT_DOUBLE_EQ(r.Value(8), 0.2);
    EXPECT_DOUBLE_EQ(r.Value(9), 0.12);
    EXPECT_EQ(r.PosText1, "");
    for (int f = 7; f <= 14; ++f) EXPECT_EQ(r.Flag(f), 1);
    // The wind twin: any sense other than 0 is (-).
    Root.Eccent.GetDataX(1)->SetWindEccentRatio(1, 0.31);
    Root.Build.SetMaxHeight(8);
    const TStatement_Work_Suihei82& w = *Fill(101, 1, 0, 5).GetItem(0);
    EXPECT_EQ(w.Text(1), "－");
    EXPECT_EQ(w.Flag(1), 2);
    EXPECT_DOUBLE_EQ(w.Value(5), 0.31);
}

// A template with a storey the results cannot hold gets no table instead
// of an error that would end the report build.
TEST_F(HorizontalForceTables, StoreyOutsideTheResultsGivesNoTable) {
    Line(1, 0);
    for (int kind = 90; kind <= 126; ++kind) {
        if (kind == 99 || kind == 118) continue;  // 99 reads no storey; 118 has no table
        for (const int storey : {-1, 0, 6, 99}) {
            EXPECT_NO_THROW(Fill(kind, storey, 0, 0)) << kind << " " << storey;
            EXPECT_EQ(Work.Suihei82.Count(), 0) << kind << " " << storey;
        }
    }
}

// Kind 97 over three X lines and two spans: line, span, line, span, line
// and the two closing rows, the largest Y first; kind 100 names the
// numbers of each line and sums the areas of the storeys above.
TEST_F(HorizontalForceTables, LineWeightTableInterleavesSpans) {
    TKeisanStreetData& a = Line(1, 0);
    TKeisanStreetData& b = Line(1, 1.82);
    TKeisanStreetData& c = Line(1, 3.64);
    a.SetLineWeight(100), b.SetLineWeight(200), c.SetLineWeight(300);
    Span(1, 1.82, 0).SetWeight(10);
    Span(1, 3.64, 1.82).SetWeight(20);
    Root.Eccent.GetDataX(1)->SetSeismicWeight(630);
    Root.Eccent.GetDataX(1)->SetCumSeismicWeight(900);
    const auto& rows = Fill(97, 1, 0);
    ASSERT_EQ(rows.Count(), 7);
    const double weights[7] = {300, 20, 200, 10, 100, 630, 900};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(rows.GetItem(i)->Int(1), 7);
        EXPECT_EQ(rows.GetItem(i)->Int(5), i + 1);
        EXPECT_DOUBLE_EQ(rows.GetItem(i)->Value(2), weights[i]) << i;
    }
    EXPECT_DOUBLE_EQ(rows.GetItem(0)->Value(1), 3.64);

    OpenBuildInfo().FloorCount = 2;
    Root.Eccent.GetDataX(1)->SetVertElevArea(1, 12.5);
    Root.Eccent.GetDataX(2)->SetVertElevArea(1, 7.5);
    c.GetVertElevAreaNo(1)->Add(4);
    c.GetSlopeElevAreaNo(1)->Add(2);
    const auto& wind = Fill(100, 1, 0, 1);
    ASSERT_EQ(wind.Count(), 7);
    EXPECT_EQ(wind.GetItem(0)->Text(1), "2，4");
    EXPECT_EQ(wind.GetItem(5)->Text(1), "Σ");
    EXPECT_DOUBLE_EQ(wind.GetItem(5)->Value(2), 12.5);
    EXPECT_EQ(wind.GetItem(6)->Text(1), "階累積");
    EXPECT_DOUBLE_EQ(wind.GetItem(6)->Value(2), 20);
}

// Without lines kinds 106 and 107 still give the total and the Ca row.
TEST_F(HorizontalForceTables, StoreyShearWithoutLinesKeepsTotalAndCa) {
    const auto& rows = Fill(106, 1, 0, 0);
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.GetItem(0)->Int(1), 1);
    EXPECT_EQ(rows.GetItem(1)->Int(5), 2);
    EXPECT_EQ(rows.GetItem(1)->Flag(10), 1);
    EXPECT_EQ(Fill(102, 1, 0, 0).Count(), 0);
    EXPECT_EQ(Fill(104, 1, 0, 0).Count(), 1);
}

// Kind 95 on one line: two walls of one composition merge into one row of
// summed area and weight; a wall without an assumed load keeps a row of
// its own while it weighs something; the added load closes the line.
TEST_F(HorizontalForceTables, LineWeightBreakdownMergesOneComposition) {
    Work.Katei2.AddRow(0, {7, -1, -1, -1}, {"壁", "壁軸組", "木造"}, {12, 1, 0}, 1, {150, 0});
    Work.Katei5.AddRow(0, {3, 7, -1, -1}, {"壁", "", ""}, {12, 1, 0}, 1, {0, 0, 0, 0, 150});
    Wall(1, "木造", 150, 2, 300);
    Wall(2, "木造", 150, 3, 450);
    Wall(3, "", 0, 0, 5);
    Wall(4, "", 0, 0, 0);
    TKeisanStreetData& l = Line(1, 0);
    l.WallsBelow.AddArray({1, 2, 3, 4});
    l.SetWeightAdjust(40);
    l.SetLineWeight(795);
    const auto& rows = Fill(95, 1, 0);
    ASSERT_EQ(rows.Count(), 3);
    struct TRow {
        const char* Text1;
        const char* Text2;
        double Unit, Area, Weight;
        int Flag10, Flag11;
    };
    const TRow expected[3] = {{"壁(下)", "3", 150, 5, 750, 1, 1}, {"壁(下)", "", 0, 0, 5, 0, 1},
                              {"追加荷重", "", 0, 0, 40, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        const TStatement_Work_Suihei82& r = *rows.GetItem(i);
        EXPECT_EQ(r.Text(1), expected[i].Text1) << i;
        EXPECT_EQ(r.Text(2), expected[i].Text2) << i;
        EXPECT_DOUBLE_EQ(r.Value(1), expected[i].Unit) << i;
        EXPECT_DOUBLE_EQ(r.Value(2), expected[i].Area) << i;
        EXPECT_DOUBLE_EQ(r.Value(3), expected[i].Weight) << i;
        EXPECT_DOUBLE_EQ(r.Value(4), 795) << i;
        EXPECT_EQ(r.Flag(10), expected[i].Flag10) << i;
        EXPECT_EQ(r.Flag(11), expected[i].Flag11) << i;
        EXPECT_EQ(r.Int(2), 3) << i;
        EXPECT_EQ(r.Int(6), i + 1) << i;
        EXPECT_EQ(r.Flag(7), i == 0 ? 1 : 0) << i;
    }
}

// Kind 90: a line with two lower walls and an oblique one gives three rows
// of Int2 3; the oblique wall that a second line holds too shows half its
// wall quantity, Pa and K but its whole multiplier.
TEST_F(HorizontalForceTables, ObliqueWallSharedByTwoLinesCountsHalf) {
    auto wall = [&](int32_t Index, double X1, double Y1, double X2, double Y2) {
        auto w = std::make_unique<TKeisanWall>();
        w->WallIndex = Index;
        w->StartX = X1, w->StartY = Y1, w->EndX = X2, w->EndY = Y2;
        w->SetWallMultPlus(2, 2.5);
        w->SetWallQtyPlus(2, 1.0);
        w->SetEffAllowCapPlus(2, 1000);
        w->SetEffShearStiffPlus(2, 200);
        w->PanelSymbol1 = "A";
        Root.Walls.Add(std::move(w));
    };
    wall(1, 2000, 0, 3000, 0);
    wall(2, 0, 0, 1000, 0);
    wall(3, 1000, 0, 1900, 900);
    TKeisanStreetData& a = Line(1, 0);
    a.WallsBelow.AddArray({1, 2});
    a.ObliqueWalls.Add(3);
    Line(1, 0.9).ObliqueWalls.Add(3);
    const auto& rows = Fill(90, 1, 0, 0);
    ASSERT_EQ(rows.Count(), 4);
    // The line at Y 0 comes second; its walls by their smaller X.
    const double xs[3] = {0, 1000, 2000};
    for (int i = 0; i < 3; ++i) {
        const TStatement_Work_Suihei82& r = *rows.GetItem(i + 1);
        EXPECT_EQ(r.Int(1), 2);
        EXPECT_EQ(r.Int(2), 3);
        EXPECT_EQ(r.Int(5), 2);
        EXPECT_EQ(r.Int(6), i + 1);
        EXPECT_EQ(r.Text(1), "A(耐)");
        EXPECT_EQ(r.Flag(7), 1);
        const bool oblique = xs[i] == 1000;
        EXPECT_EQ(r.Flag(12), oblique ? 1 : 0) << i;
        EXPECT_DOUBLE_EQ(r.Value(16), 2.5) << i;
        EXPECT_DOUBLE_EQ(r.Value(17), oblique ? 0.5 : 1.0) << i;
        EXPECT_DOUBLE_EQ(r.Value(19), oblique ? 500 : 1000) << i;
        EXPECT_DOUBLE_EQ(r.Value(21), oblique ? 100 : 200) << i;
    }
    // Kind 91: two line rows of Int1 3 and the total as row 3.
    const auto& l = Fill(91, 1, 0, 0);
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.GetItem(0)->Int(1), 3);
    EXPECT_EQ(l.GetItem(2)->Int(5), 3);
    EXPECT_EQ(Fill(91, 2, 0, 0).Count(), 0);
}

// Kind 93, one span with a roof face and two rooms: three rows at each of
// the three positions, Flag9 on the last of each; in Y the first position
// is the (-) side with its Pa.
TEST_F(HorizontalForceTables, SpanDiaphragmRowsPerPosition) {
    auto roof = std::make_unique<TKeisanRosu>();
    roof->FaceIndex = 5, roof->DiaphragmSymbol = "R1", roof->DiaphragmMultiplier = 0.7;
    Root.RoofFaces.Add(std::move(roof));
    for (int32_t i : {1, 2}) {
        auto r = std::make_unique<TKeisanRoom>();
        r->RoomIndex = i, r->DiaphragmSymbol = "F" + std::to_string(i), r->DiaphragmMultiplier = i;
        Root.Rooms.Add(std::move(r));
    }
    for (const int dir : {0, 1}) {
        auto s = std::make_unique<TKeisanSectionData>();
        s->SetPlusPosition(3.64), s->SetMinusPosition(0), s->SetDepth(7.28);
        s->SetPlusAllowPa(100), s->SetCentreAllowPa(200), s->SetMinusAllowPa(300);
        s->Roofs.Add(5);
        s->RoomsAbove.AddArray({1, 2});
        s->AddRoofDepthPlus(1), s->AddRoofDepthCentre(2), s->AddRoofDepthMinus(3);
        for (double d : {10.0, 11.0}) s->AddRoomDepthPlus(d), s->AddRoomDepthCentre(d + 10), s->AddRoomDepthMinus(d + 20);
        (dir == 0 ? Root.SectionCalc.GetSpansX(1) : Root.SectionCalc.GetSpansY(1))->Add(std::move(s));
    }
    for (const int dir : {0, 1}) {
        const auto& rows = Fill(93, 1, dir, 0);
        ASSERT_EQ(rows.Count(), 9) << dir;
        for (int i = 0; i < 9; ++i) {
            const TStatement_Work_Suihei82& r = *rows.GetItem(i);
            EXPECT_EQ(r.Int(3), 3);
            EXPECT_EQ(r.Int(6), i / 3 + 1);
            EXPECT_EQ(r.Flag(9), i % 3 == 2 ? 1 : 0) << i;
            EXPECT_EQ(r.Flag(7), i == 0 ? 1 : 0) << i;
        }
        // Room 2 at the centre takes the rooms' centre depth.
        EXPECT_EQ(rows.GetItem(5)->Text(1), "F2");
        EXPECT_DOUBLE_EQ(rows.GetItem(5)->Value(3), 21);
        EXPECT_EQ(rows.GetItem(4)->PosText3, "中央");
        const TStatement_Work_Suihei82& first = *rows.GetItem(0);
        EXPECT_DOUBLE_EQ(first.Value(4), dir == 0 ? 100 : 300) << dir;
        EXPECT_DOUBLE_EQ(first.Value(3), dir == 0 ? 1 : 3) << dir;
        EXPECT_DOUBLE_EQ(first.Value(1), 7.28);
        EXPECT_DOUBLE_EQ(first.Value(2), 0.7);
    }
}

// Every horizontal-force kind of the allowable-stress report (90 to 131;
// 118 has no table) is filled once the handlers are installed.
TEST_F(HorizontalForceTables, EveryHorizontalForceKindHasItsHandler) {
    for (int kind = 90; kind <= 131; ++kind)
        EXPECT_EQ(FindReportTableHandler(2, kind) != nullptr, kind != 118) << kind;
}

}  // namespace
