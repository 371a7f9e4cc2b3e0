#include "model/tables/scoped_model_testing.h"
#include "report/filler/rows/row_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_openings.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_walls.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "platform/string_list.h"
#include "report/tables/report_work.h"
#include "report/tests/report_axes_fixture.h"

namespace {

// A composition in Katei2: head row with its row count, then the others.
void AddComposition(TList_Statement_Work_Katei& L, uint8_t Code, int32_t No, const std::string& Label,
                    const std::vector<std::tuple<std::string, std::string, double, double>>& Rows) {
    bool head = true;
    for (const auto& [part, item, v1, v2] : Rows) {
        L.AddRow(0, {No}, {Label, part, item}, {Code, uint8_t(head ? 1 : 0), 0}, int32_t(Rows.size()), {v1, v2});
        head = false;
    }
}

TEST(FindAssumedLoad, RoofCompositionWithTotalAndSlopeFindsItsCombination) {
    TStatement_Work w;
    const double slope = 0.5;
    const double total = 600 + 150;
    AddComposition(w.Katei2, 1, 4, "屋根", {{"仕上", "瓦", 600, 0}, {"もや", "杉", 150, 0}});
    AddComposition(w.Katei2, 1, 7, "屋根",
                   {{"仕上", "瓦", 600, 0}, {"もや", "杉", 150, 0}, {"合計", "", 0, total},
                    {"1/Cosθ", "4/10勾配", 0, total / std::cos(slope)}});
    w.Katei5.AddRow(0, {31, 7}, {"屋根"}, {1, 1, 0}, 1, {0, 0, 0, 0, 987.5});

    const std::vector<std::string> parts = {"仕上", "もや", "1/Cosθ"};
    const std::vector<std::string> items = {"瓦", "杉", "4/10勾配"};
    std::string number;
    double unit = -1;
    EXPECT_EQ(FindAssumedLoad(w, 1, "屋根", parts, items, std::vector<double>{600, 150, slope},
                              std::vector<double>{0, 0, 0}, number, unit),
              2);
    EXPECT_EQ(number, "31");
    EXPECT_EQ(unit, 987.5);

    // Without a slope there is no fourth component: no composition of three.
    EXPECT_EQ(FindAssumedLoad(w, 1, "屋根", parts, items, std::vector<double>{600, 150, 0},
                              std::vector<double>{0, 0, 0}, number, unit),
              -1);
    EXPECT_EQ(number, "");
    EXPECT_EQ(unit, 0);

    // A right angle snaps its cosine to 0: the corrected load is 0, not inf.
    AddComposition(w.Katei2, 1, 8, "屋根",
                   {{"仕上", "瓦", 600, 0}, {"もや", "杉", 150, 0}, {"合計", "", 0, total}, {"1/Cosθ", "垂直", 0, 0}});
    const std::vector<std::string> items2 = {"瓦", "杉", "垂直"};
    EXPECT_EQ(FindAssumedLoad(w, 1, "屋根", parts, items2, std::vector<double>{600, 150, M_PI / 2},
                              std::vector<double>{0, 0, 0}, number, unit),
              6);
}

TEST(FindAssumedLoad, SinglePartsOpeningsAndUnknownCodes) {
    TStatement_Work w;
    AddComposition(w.Katei2, 12, 2, "壁", {{"壁軸組", "筋かい", 0, 150}});
    std::string number;
    double unit = 0;
    const std::vector<std::string> parts = {"壁軸組", "仕上1", "仕上2"};
    const std::vector<std::string> items = {"筋かい", "", ""};
    EXPECT_EQ(FindAssumedLoad(w, 12, "壁", parts, items, std::vector<double>{150, 40, 0},
                              std::vector<double>{0, 0, 0}, number, unit),
              0);
    EXPECT_EQ(number, "");  // no combination row

    const std::vector<std::string> one = {"仕上"};
    const std::vector<std::string> door = {"ドア"};
    EXPECT_EQ(FindAssumedLoad(w, 13, "開口", one, door, std::vector<double>{0}, std::vector<double>{20}, number,
                              unit),
              -1);
    EXPECT_EQ(number, "-");
    EXPECT_EQ(FindAssumedLoad(w, 0, "x", one, door, std::vector<double>{0}, std::vector<double>{20}, number, unit),
              -1);
    EXPECT_EQ(number, "");
}

// The lookups held over a composition answer as the plain reading of the
// lists does, also when the lists change between two calls.
TEST(FindAssumedLoad, HeldLookupsFollowTheListsAndKeepTheFirstMatch) {
    const std::vector<std::string> parts = {"壁軸組", "仕上1", "仕上2"};
    const std::vector<std::string> items = {"筋かい", "石膏ボード", ""};
    const std::vector<double> firsts = {150, 100, 0}, seconds = {0, 0, 0};
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "not held");
        std::optional<TAssumedLoadsHeld> hold;
        if (held) hold.emplace();
        TStatement_Work w;
        std::string number;
        double unit = 0;
        auto find = [&] { return FindAssumedLoad(w, 12, "壁", parts, items, firsts, seconds, number, unit); };
        auto wall = [](TList_Statement_Work_Katei& L, int32_t No, double Frame) {
            AddComposition(L, 12, No, "壁",
                           {{"壁軸組", "筋かい", Frame, 0}, {"仕上1", "石膏ボード", 100, 0}, {"合計", "", 0, Frame + 100}});
        };
        // Off by 1e-3: not this composition.
        wall(w.Katei2, 2, 150.001);
        EXPECT_EQ(find(), -1);
        EXPECT_EQ(number, "");

        // Appended after a call: found, then its combination once that is.
        wall(w.Katei2, 3, 150.00005);
        wall(w.Katei2, 5, 150);
        EXPECT_EQ(find(), 3);  // within 1e-4, and the first of the two
        EXPECT_EQ(number, "");
        w.Katei5.AddRow(0, {41, 5}, {"壁"}, {12, 1, 0}, 1, {0, 0, 0, 0, 1.5});
        EXPECT_EQ(find(), 3);
        EXPECT_EQ(number, "");  // combination 41 is of composition 5
        w.Katei5.AddRow(0, {42, 3}, {"壁"}, {12, 1, 0}, 1, {0, 0, 0, 0, 2.5});
        w.Katei5.AddRow(0, {43, 3}, {"壁"}, {12, 1, 0}, 1, {0, 0, 0, 0, 3.5});
        EXPECT_EQ(find(), 3);
        EXPECT_EQ(number, "42");
        EXPECT_EQ(unit, 2.5);

        // Replaced by a copy of another list, then emptied.
        TList_Statement_Work_Katei other;
        wall(other, 5, 150);
        w.Katei2.Assign(other);
        EXPECT_EQ(find(), 0);
        EXPECT_EQ(number, "41");
        EXPECT_EQ(unit, 1.5);
        w.Katei5.Clear();
        EXPECT_EQ(find(), 0);
        EXPECT_EQ(number, "");
        w.Katei2.Clear();
        EXPECT_EQ(find(), -1);

        // A composition of another row count with the same head is skipped.
        AddComposition(w.Katei2, 12, 6, "壁", {{"壁軸組", "筋かい", 150, 0}, {"仕上1", "石膏ボード", 100, 0}});
        wall(w.Katei2, 7, 150);
        EXPECT_EQ(find(), 2);
    }
}

TEST(LabelCategory, BracketsGiveTheCategory) {
    struct TCase {
        const char* Label;
        int32_t Category, Number;
    };
    const TCase cases[] = {{"壁[12]", 1, 12}, {"束(3)", 2, 7}, {"屋根", 99, 0}, {"壁[]", 1, 7}, {"ソ[", 99, 0}, {"ー(3)", 2, 7}};
    for (const TCase& c : cases) {
        int32_t cat = -1, num = -1;
        LabelCategory(c.Label, 7, cat, num);
        EXPECT_EQ(cat, c.Category) << c.Label;
        EXPECT_EQ(num, c.Number) << c.Label;
    }
    std::string t = "old";
    AssignText("new", t);
    EXPECT_EQ(t, "new");
}

// The plan of the label tests: columns and a roof strut as points, a
// sleeper as a line, on the grid X0 X1 X2 / Y0 Y1.
struct TLabelPlan {
    TReportAxes Axes;
    int32_t Column(double X, double Y) {
        TColmRec r{};
        r.Pos = {X, Y};
        r.FloorLo = r.FloorHi = 1;
        return OfsAddress(kBaseColumn, Axes.Model->Columns.Append(r));
    }
    int32_t Strut(double X, double Y) {
        TTukaRec r{};
        r.Pos = {X, Y};
        r.Floor1 = r.Floor2 = 2;
        return OfsAddress(kBaseTuka, Axes.Model->Tuka.Append(r));
    }
    int32_t Sleeper(double SX, double SY, double EX, double EY) {
        TSillRec r{};
        r.Line = TSegment2D{{SX, SY}, {EX, EY}};
        return OfsAddress(kBaseSleeper, Axes.Model->Sleepers.Append(r));
    }
};

TEST(ConnectionLabel, GridPositionWhereTheElementMeetsTheMember) {
    TLabelPlan plan;
    const TPoint2D o{0, 0}, x2{273000, 0}, y1{0, 91000}, far{273000, 91000};
    struct TCase {
        TPoint2D S, E;
        int32_t Address;
        uint8_t Face;
        const char* Label;
    };
    const TCase cases[] = {
        {o, x2, plan.Column(136500, 0), 0, "X1(柱)"},                // along X: the X axis alone
        {o, y1, plan.Strut(0, 91000), 2, "Y1(束)下"},                 // along Y, underside
        {o, far, plan.Column(273000, 91000), 0, "X2/Y1(柱)"},          // oblique: both axes
        {o, x2, plan.Sleeper(136500, -50000, 136500, 50000), 0, "X1(大引き)"},  // crossing line
        {o, x2, plan.Sleeper(0, 1000, 273000, 1000), 0, "(大引き)"},   // parallel: no position
        {o, x2, -1000000, 0, ""},
    };
    for (const TCase& c : cases) {
        std::string label = "old";
        ConnectionLabel(Model(), c.S, c.E, c.Address, 1, c.Face, label);
        EXPECT_EQ(label, c.Label) << c.Address;
    }
}

TEST(SortLabelLines, CategoriesThenNumbersThenNearnessAlongTheMember) {
    TStringList lines;
    lines.SetText("a,99,0\nb,1,5\nc,1,2\nd,2,0\n");
    SortLabelLines(Model(), lines, 1, {0, 0}, {1000, 0}, false);
    ASSERT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines[0], "c,1,2");
    EXPECT_EQ(lines[1], "b,1,5");
    EXPECT_EQ(lines[2], "d,2,0");
    EXPECT_EQ(lines[3], "a,99,0");

    // Category 2 by the foot of its element on the member, from the end
    // with the smaller X (the member is drawn toward -X); an element with
    // no foot (parallel) goes last.
    TLabelPlan plan;
    const int32_t at2000 = plan.Column(200000, 500), at500 = plan.Column(50000, -500);
    const int32_t parallel = plan.Sleeper(0, 1000, 273000, 1000);
    TStringList geometric;
    geometric.Add("r,2," + std::to_string(parallel));
    geometric.Add("p,2," + std::to_string(at2000));
    geometric.Add("q,2," + std::to_string(at500));
    SortLabelLines(Model(), geometric, 1, {273000, 0}, {0, 0}, true);
    EXPECT_EQ(geometric[0].substr(0, 1), "q");
    EXPECT_EQ(geometric[1].substr(0, 1), "p");
    EXPECT_EQ(geometric[2].substr(0, 1), "r");
    // Without Geometric the category-2 lines keep their places.
    SortLabelLines(Model(), geometric, 1, {273000, 0}, {0, 0}, false);
    EXPECT_EQ(geometric[0].substr(0, 1), "q");
}

TEST(MemberRows, SectionLookupAndMemberNamesFindTheirMemberRow) {
    TScopedModel model;
    TBeamRec beam{};
    beam.BeamType = 4;
    beam.Line = TSegment2D{{0, 0}, {1000, 0}};
    const int32_t beamAt = OfsAddress(kBaseBeam, model->Beams.Append(beam));
    TColmRec column{};
    column.FloorLo = column.FloorHi = 2;
    const int32_t columnAt = OfsAddress(kBaseColumn, model->Columns.Append(column));
    TKeisanMain main;
    const auto check = [&](int32_t Address, double B, double D) {
        auto d = std::make_unique<TDSantei>();
        d->OfsIndex = Address;
        d->Width = B;
        d->Height = D;
        d->Area = B * D;
        d->Zx = B * D * D / 6;
        d->Ix = B * D * D * D / 12;
        d->YoungE = 9800;
        main.SectionChecks.Add(std::move(d));
    };
    check(beamAt, 105, 240);
    check(columnAt, 120, 120);
    check(OfsAddress(4, 1), 105, 105);  // a range without a label

    TStatement_Work w;
    // No grade master here: grades are empty. Row 2 is the beam.
    w.Buzai.AddRow(columnAt, "２階柱", "", {120, 120, 14400, 288000, 17280000});
    w.Buzai.AddRow(beamAt, "梁（軒桁）", "", {105, 240, 25200, 1008000, 120960000});

    THari1Gen s;
    s.RowNo = 99;
    ASSERT_TRUE(FindMemberSection(Model(), w, main, beamAt, s));
    EXPECT_EQ(s.RowNo, 2);
    EXPECT_EQ(s.Width, 105);
    EXPECT_EQ(s.Depth, 240);
    EXPECT_EQ(s.SectionModulus, 1008000);
    EXPECT_EQ(s.SecondMoment, 120960000);
    EXPECT_EQ(s.E, 9800);
    EXPECT_FALSE(FindMemberSection(Model(), w, main, -1, s));
    EXPECT_EQ(s.RowNo, 0);
    EXPECT_FALSE(FindMemberSection(Model(), w, main, OfsAddress(4, 1), s));
    EXPECT_FALSE(FindMemberSection(Model(), w, main, OfsAddress(kBaseBeam, 77), s));  // no check member

    std::string kind, grade, label, number;
    MemberNameText(Model(), w, main, beamAt, -1, -1, kind, grade, label, number);
    EXPECT_EQ(label, "梁");
    EXPECT_EQ(kind, "軒桁");
    EXPECT_EQ(number, "2");
    MemberNameText(Model(), w, main, columnAt, -1, -1, kind, grade, label, number);
    EXPECT_EQ(label, "２階柱");
    EXPECT_EQ(kind, "");
    EXPECT_EQ(number, "1");
    // A section that differs by more than the tolerance has no row.
    main.SectionChecks.GetItem(1)->Width = 120.001;
    MemberNameText(Model(), w, main, columnAt, -1, -1, kind, grade, label, number);
    EXPECT_EQ(label, "");
    EXPECT_EQ(number, "");
}

TEST(LoadSourceLabel, CompositionAndCombinationNumbersOfTheLoadedElement) {
    TScopedModel model;
    TKeisanMain main;
    TStatement_Work w;
    const int32_t wall = OfsAddress(kBaseWall, model->Walls.Append(TWallRec{}));
    auto kw = std::make_unique<TKeisanWall>();
    kw->WallIndex = wall % 1000000;
    kw->FrameName = "軸組";
    kw->FrameLoad = 150;
    main.Walls.Add(std::move(kw));
    // One part only: no total; matched also as (0, load).
    AddComposition(w.Katei2, 12, 3, "壁", {{"壁軸組", "軸組", 0, 150}});
    w.Katei5.AddRow(0, {20, 3, 0, 0}, {"壁", "", ""}, {12, 0, 0}, 0, {});

    const int32_t opening = OfsAddress(kBaseOpening, model->Openings.Append(TOpeningRec{}));
    auto ko = std::make_unique<TKeisanOpen>();
    ko->OpeningIndex = opening % 1000000;
    ko->LoadName = "ガラス";
    ko->Load = 400;
    main.Openings.Add(std::move(ko));

    TRoomRec room{};
    room.Floor = 1;
    room.RoomKind = 0;  // floor code 5
    const int32_t roomAt = OfsAddress(kBaseRoom, model->Rooms.Append(room));
    auto kr = std::make_unique<TKeisanRoom>();
    kr->RoomIndex = roomAt % 1000000;
    kr->FloorLoadName = "畳";
    kr->FloorLoad = 200;
    kr->CeilingLoadName = "合板";
    kr->CeilingLoad = 100;
    kr->UseName = "居室";
    main.Rooms.Add(std::move(kr));
    AddComposition(w.Katei2, 5, 6, "(床)", {{"仕上", "畳", 0, 200}});
    AddComposition(w.Katei2, 4, 2, "(天井)", {{"仕上", "合板", 0, 100}});
    // Live loads: "居室" is composition 8; the combination of floor 6 with it
    // is number 11.
    w.Katei3.AddRow(0, {8}, {"居室", "", ""}, {0, 0, 0}, 0, {});
    w.Katei5.AddRow(0, {10, 6, 1, 0}, {"(床)", "", ""}, {5, 0, 0}, 0, {});
    w.Katei5.AddRow(0, {11, 6, 8, 0}, {"(床)", "", ""}, {5, 0, 0}, 0, {});
    w.Katei5.AddRow(0, {12, 2, 0, 0}, {"(天井)", "", ""}, {4, 0, 0}, 0, {});

    TColmRec column{};
    const int32_t columnAt = OfsAddress(kBaseColumn, model->Columns.Append(column));
    TTukaRec strut{};
    const int32_t strutAt = OfsAddress(kBaseTuka, model->Tuka.Append(strut));

    struct TCase {
        int32_t Address;
        uint8_t Storey;
        const char* Label;
    };
    const TCase cases[] = {
        {wall, 1, "壁[20]"},     // composition 3, combination 20
        {opening, 1, "開口[-]"},  // no composition: the opening's "-"
        {roomAt, 1, "床[11]"},   // floor on its storey: combination by the use's live load
        {roomAt, 2, "天井[12]"}, // the storey above sees the ceiling
        {columnAt, 1, "柱(1)"},
        {strutAt, 1, "束(1)"},
        {-1000000, 1, ""},
    };
    for (const TCase& c : cases) {
        std::string label = "old";
        LoadSourceLabel(Model(), w, main, c.Address, c.Storey, label);
        EXPECT_EQ(label, c.Label) << c.Address;
    }
    // Without the live-load list the floor gets no number.
    w.Katei3.Clear();
    std::string label;
    LoadSourceLabel(Model(), w, main, roomAt, 1, label);
    EXPECT_EQ(label, "床");
}

}  // namespace
