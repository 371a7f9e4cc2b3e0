#include "report/tables/line_rows.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "report/tests/report_axes_fixture.h"

// Wall-quantity rows: the line by the other axis, the stretch along it
// only with HasSpan.
TEST(LineRows, WallQuantityLabels) {
    TReportAxes axes;
    const struct {
        const char* dir;
        double line, start, end;
        uint8_t hasSpan;
        const char *axis, *from, *to;
    } cases[] = {
        {"X", 0.91, 1500, 2730, 0, "Y1", "", ""},
        {"X", 0.91, 1500, 2730, 1, "Y1", "X1+135", "X2"},
        {"Y", 1.5, 0, 1000, 1, "X1+135", "Y0", "Y1+90"},
        {"", 0.91, 1500, 2730, 1, "", "", ""},
    };
    TList_Statement_Work_Hekiryou l;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        const int i = l.AddRow(Model(), 2, {"A", "B", "C", "D"}, c.dir, "矩形", c.line, c.start, c.end, {1, 2},
                               c.hasSpan, {3, 4, 5, 6, 7}, {1.5, 2.5});
        const TStatement_Work_Hekiryou& r = *l.GetItem(i);
        EXPECT_EQ(r.AxisText, c.axis);
        EXPECT_EQ(r.FromText, c.from);
        EXPECT_EQ(r.ToText, c.to);
        EXPECT_EQ(r.Direction, c.dir);
    }
    // HasSpan is not kept: Flag(3) is the first of the later block.
    const TStatement_Work_Hekiryou& r = *l.GetItem(0);
    EXPECT_EQ(r.Floor, 2);
    EXPECT_EQ(r.Text(4), "D");
    EXPECT_EQ(r.Text(5), "矩形");
    EXPECT_EQ(r.Flag(2), 2);
    EXPECT_EQ(r.Flag(3), 3);
    EXPECT_EQ(r.Flag(7), 7);
    EXPECT_EQ(r.Value(2), 2.5);
    EXPECT_EQ(r.Value(30), 0);
}

TEST(LineRows, PerformanceBearingAndFloorRowLabels) {
    TReportAxes axes;
    TList_Statement_Work_Seinou s;
    s.AddRow(Model(), 1, "式", "Y", {"S1", "S2", "S3"}, {1, 0, 0, 0, 0, 0, 0, 8}, 2.73, 0, 910, {4});
    s.AddRow(Model(), 1, "式", "", {}, {}, 2.73, 0, 910, {});
    EXPECT_EQ(s.GetItem(0)->AxisText, "X2");
    EXPECT_EQ(s.GetItem(0)->FromText, "Y0");
    EXPECT_EQ(s.GetItem(0)->ToText, "Y1");
    EXPECT_EQ(s.GetItem(0)->Text(1), "式");
    EXPECT_EQ(s.GetItem(0)->Text(4), "S3");
    EXPECT_EQ(s.GetItem(0)->Flag(8), 8);
    EXPECT_EQ(s.GetItem(1)->AxisText + s.GetItem(1)->FromText + s.GetItem(1)->ToText, "");

    TList_Statement_Work_Tairyoku t;
    t.AddRow(Model(), 1, "X", "a", "b", 2, 0.0004, {1, 2, 3, 4});
    EXPECT_EQ(t.GetItem(0)->AxisText, "Y0+0.4");
    EXPECT_EQ(t.GetItem(0)->Flag1, 2);
    EXPECT_EQ(t.GetItem(0)->Value(4), 4);

    TList_Statement_Work_Yuka y;
    y.AddRow(Model(), 1, "Y", "a", "b", 3, {1, 2, 3, 4, 5}, 1, 6, 1.365, {});
    y.AddRow(Model(), 1, "Y", "a", "b", 3, {}, 0, 6, 1.365, {});
    EXPECT_EQ(y.GetItem(0)->AxisText, "X1");
    EXPECT_EQ(y.GetItem(1)->AxisText, "");
    EXPECT_EQ(y.GetItem(0)->Int1, 3);
    EXPECT_EQ(y.GetItem(0)->Flag(5), 5);
    EXPECT_EQ(y.GetItem(0)->Flag(6), 6);  // after HasAxis in the call
}

TEST(LineRows, JointRowLabels) {
    TReportAxes axes;
    TList_Statement_Work_Chutou c;
    const TPoint2D a{136500, 0}, b{273000, 91000};
    c.AddRow(Model(), 1, {"t1", "t2", "t3"}, {1, 2, 3, 4, 5, 6}, a, b, {1, 2}, "", {"t4", "t5", "t6"},
             {7, 8, 9, 10, 11, 12}, 0.91, 0, 1365, {16, 17});
    c.AddRow(Model(), 1, {}, {}, a, b, {}, "Y", {}, {}, 2.73, 0, 910, {});
    const TStatement_Work_Chutou& byPoints = *c.GetItem(0);
    EXPECT_EQ(byPoints.AxisText, "");
    EXPECT_EQ(byPoints.FromText, "X1/Y0");
    EXPECT_EQ(byPoints.ToText, "X2/Y1");
    EXPECT_EQ(byPoints.Text(4), "t4");
    EXPECT_EQ(byPoints.Flag(7), 7);
    EXPECT_EQ(byPoints.Flag(12), 12);
    EXPECT_EQ(byPoints.Value(2), 2);
    EXPECT_EQ(byPoints.Value(16), 16);
    EXPECT_EQ(byPoints.Value(17), 17);
    const TStatement_Work_Chutou& byLine = *c.GetItem(1);
    EXPECT_EQ(byLine.AxisText, "X2");
    EXPECT_EQ(byLine.FromText, "Y0");
    EXPECT_EQ(byLine.ToText, "Y1");

    TList_Statement_Work_Dousashi d;
    d.AddRow(Model(), 2, {"柱", "胴差", "A"}, 1, 1, a, TPoint2D{150000, 100000}, {0.5});
    EXPECT_EQ(d.GetItem(0)->FromText, "X1/Y0");
    EXPECT_EQ(d.GetItem(0)->ToText, "～X1+135/Y1+90");

    TList_Statement_Work_Gaisyuu g;
    g.AddRow(Model(), 2, {"桁"}, "X", {1, 1, 0}, b, 0, 0.91, {3.64});
    g.AddRow(Model(), 2, {"桁"}, "", {}, b, 0, 0.91, {});
    EXPECT_EQ(g.GetItem(0)->PointText, "X2/Y1");
    EXPECT_EQ(g.GetItem(0)->AxisText1, "Y0");
    EXPECT_EQ(g.GetItem(0)->AxisText2, "Y1");
    EXPECT_EQ(g.GetItem(1)->PointText, "X2/Y1");
    EXPECT_EQ(g.GetItem(1)->AxisText1 + g.GetItem(1)->AxisText2, "");
}

namespace {

// Calculation walls 7 to 10 of storey 1: 7 and 8 lie on the X wall line at
// 0.91 m; 9 only on the axis-check line at 0 m (among the walls below);
// 10 on no line. Wall 8 has only a performance-method quantity.
struct TBalanceRoot {
    TKeisanMain Root;
    TBalanceRoot() {
        auto wall = [&](int32_t Id, double Qty46, double QtyPerf) {
            auto w = std::make_unique<TKeisanWall>();
            w->SetWallIndex(Id);
            w->SetWallQty46(0, Qty46);
            w->SetWallQtyPerf(0, QtyPerf);
            Root.Walls.Add(std::move(w));
        };
        wall(7, 1820, 2000);
        wall(8, 0, 910);
        wall(9, 455, 0);
        wall(10, 910, 0);
        auto line = std::make_unique<TKeisanWallLineData>();
        line->Pos = 0.91;
        line->WallIndexes.Add(7);
        line->WallIndexes.Add(8);
        Root.WallLine.GetListX(1)->Add(std::move(line));
        auto other = std::make_unique<TKeisanWallLineData>();  // the Y direction is not searched for "X"
        other->Pos = 1.365;
        other->WallIndexes.Add(10);
        Root.WallLine.GetListY(1)->Add(std::move(other));
        auto street = std::make_unique<TKeisanStreetData>();
        street->Position = 0;
        street->WallsBelow.Add(9);
        Root.StreetCalc.GetLinesX(1)->Add(std::move(street));
    }
};

}  // namespace

TEST(LineRows, BalanceRowsTakeTheWallsQuantityAndLine) {
    TReportAxes axes;
    TBalanceRoot calc;
    const struct {
        int32_t wall;
        bool usePerf;
        int want;  // -1 refused, else added
        double qty, qtyPerf;
        const char* lineText;
        double linePos;
    } cases[] = {
        {-1, false, 0, 0, 0, "", 0},
        {7, false, 0, 1820, 0, "Y1", 0.91},
        {7, true, 0, 1820, 2000, "Y1", 0.91},
        {8, false, -1, 0, 0, "", 0},
        {8, true, 0, 0, 910, "Y1", 0.91},
        {9, false, 0, 455, 0, "Y0", 0},
        {10, false, 0, 910, 0, "", 0},
        {42, true, -1, 0, 0, "", 0},  // no such wall
    };
    // The same with the lines read once while held.
    for (const bool held : {false, true}) {
        std::optional<TWallLinesHeld> hold;
        if (held) hold.emplace();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(held ? "held, " : "") + std::to_string(c.wall));
            TList_Statement_Work_Balance l;
            const int i = l.AddRow(Model(), calc.Root, 1, "X", c.wall, true, false, true, c.usePerf, 0.5, {1, 2, 3});
            ASSERT_EQ(i, c.want == -1 ? -1 : 0);
            if (i < 0) {
                EXPECT_EQ(l.Count(), 0);
                continue;
            }
            const TStatement_Work_Balance& r = *l.GetItem(0);
            EXPECT_EQ(r.AxisText, "Y1-410");  // the line position passed, 0.5 m
            EXPECT_EQ(r.LineText, c.lineText);
            EXPECT_DOUBLE_EQ(r.LinePos, c.linePos);
            EXPECT_DOUBLE_EQ(r.WallQty, c.qty);
            EXPECT_DOUBLE_EQ(r.WallQtyPerf, c.qtyPerf);
            EXPECT_EQ(r.Flag1, 1);
            EXPECT_EQ(r.Flag2, 2);
            EXPECT_EQ(r.Flag3, 1);
            EXPECT_EQ(r.Value(3), 3);
        }
    }
}

// Walls of one line end up with the same line text and position, which is
// what the later merge of balance rows compares.
TEST(LineRows, BalanceRowsOfOneLineShareItsLabel) {
    TReportAxes axes;
    TBalanceRoot calc;
    TList_Statement_Work_Balance l;
    l.AddRow(Model(), calc.Root, 1, "X", 7, true, true, true, true, 0.91, {});
    l.AddRow(Model(), calc.Root, 1, "X", 8, true, true, true, true, 0.91, {});
    l.AddRow(Model(), calc.Root, 1, "Y", 10, true, true, true, false, 1.365, {});
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.GetItem(0)->LineText, l.GetItem(1)->LineText);
    EXPECT_EQ(l.GetItem(0)->LinePos, l.GetItem(1)->LinePos);
    EXPECT_EQ(l.GetItem(0)->AxisText, "Y1");
    EXPECT_EQ(l.GetItem(2)->AxisText, "X1");
    EXPECT_EQ(l.GetItem(2)->LineText, "X1");  // Y lines are labelled by X
    EXPECT_DOUBLE_EQ(l.GetItem(2)->LinePos, 1.365);
}

namespace {

// Calculation walls 1 to 8 on lines that share some of them: X wall lines
// at 0.91 m {1, 2} and 1.82 m {2, 3}; X axis-check lines at 0 m (above
// {3, 4}, below {5}) and 2.73 m (above {5}, below {4, 6}); a Y wall line
// at 3.64 m {1, 7}; storey 2's X wall line at 0.455 m {8}.
struct TSharedLinesRoot {
    TKeisanMain Root;
    TSharedLinesRoot() {
        for (int32_t id = 1; id <= 8; ++id) {
            auto w = std::make_unique<TKeisanWall>();
            w->SetWallIndex(id);
            w->SetWallQty46(0, 910);
            Root.Walls.Add(std::move(w));
        }
        const auto line = [&](TList_KeisanWallLineData& List, double Pos, std::initializer_list<int32_t> Ids) {
            auto l = std::make_unique<TKeisanWallLineData>();
            l->Pos = Pos;
            for (const int32_t id : Ids) l->WallIndexes.Add(id);
            List.Add(std::move(l));
        };
        line(*Root.WallLine.GetListX(1), 0.91, {1, 2});
        line(*Root.WallLine.GetListX(1), 1.82, {2, 3});
        line(*Root.WallLine.GetListY(1), 3.64, {1, 7});
        line(*Root.WallLine.GetListX(2), 0.455, {8});
        const auto street = [&](double Pos, std::initializer_list<int32_t> Above,
                                std::initializer_list<int32_t> Below) {
            auto s = std::make_unique<TKeisanStreetData>();
            s->Position = Pos;
            for (const int32_t id : Above) s->WallsAbove.Add(id);
            for (const int32_t id : Below) s->WallsBelow.Add(id);
            Root.StreetCalc.GetLinesX(1)->Add(std::move(s));
        };
        street(0, {3, 4}, {5});
        street(2.73, {5}, {4, 6});
    }
};

}  // namespace

// A wall on several lines takes the first: the wall lines before the
// axis-check lines, each kind in its order, the walls above a check line
// and those below it alike; only the storey's lines of the row's direction
// count. The same with the lines read once while held, twice over.
TEST(LineRows, ABalanceRowTakesTheFirstLineHoldingItsWall) {
    TReportAxes axes;
    TSharedLinesRoot calc;
    const struct {
        const char* direction;
        int32_t wall;
        const char* lineText;  // "" when no line holds it
        double linePos;
    } cases[] = {
        {"X", 1, "Y1", 0.91},       // and on the Y line
        {"X", 2, "Y1", 0.91},       // the first of two wall lines
        {"X", 3, "Y1+910", 1.82},   // a wall line before a check line's walls above
        {"X", 4, "Y0", 0},          // above the first check line, below the second
        {"X", 5, "Y0", 0},          // below the first, above the second
        {"X", 6, "Y1+1820", 2.73},  // below the second only
        {"X", 7, "", 0},            // on the Y line only
        {"X", 8, "", 0},            // on storey 2's line only
        {"Y", 1, "X2+910", 3.64},
        {"Y", 7, "X2+910", 3.64},
        {"Y", 2, "", 0},
    };
    for (const bool held : {false, true}) {
        std::optional<TWallLinesHeld> hold;
        if (held) hold.emplace();
        for (int round = 0; round < 2; ++round)
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(held ? "held, " : "") + c.direction + std::to_string(c.wall));
                TList_Statement_Work_Balance l;
                ASSERT_EQ(l.AddRow(Model(), calc.Root, 1, c.direction, c.wall, true, true, true, false, 0, {}), 0);
                EXPECT_EQ(l.GetItem(0)->LineText, c.lineText);
                EXPECT_DOUBLE_EQ(l.GetItem(0)->LinePos, c.linePos);
            }
    }
}

// The lines are read again at the next hold: a wall moved to another line
// since is found on it.
TEST(LineRows, ANewHoldReadsTheLinesOfTheWallsAgain) {
    TReportAxes axes;
    TSharedLinesRoot calc;
    const auto lineOf = [&](int32_t Wall) {
        TList_Statement_Work_Balance l;
        l.AddRow(Model(), calc.Root, 1, "X", Wall, true, true, true, false, 0, {});
        return l.GetItem(0)->LinePos;
    };
    {
        const TWallLinesHeld hold;
        EXPECT_DOUBLE_EQ(lineOf(6), 2.73);
    }
    calc.Root.WallLine.GetListX(1)->GetItem(0)->WallIndexes.Add(6);
    const TWallLinesHeld hold;
    EXPECT_DOUBLE_EQ(lineOf(6), 0.91);
}
