#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "model/tables/building_model.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"
#include "report/tests/report_axes_fixture.h"

namespace {

// Storey 1, X line at 0 m with walls 1 (0..1365 mm, faced with 構造用合板
// of grade 0 and a brace on both sides) and 2 (1365..2730 mm, a facing of
// grade 3 and a fixed multiplier); wall 3 runs at 45° and stands on this
// line and a second one; number 9 has no wall. One opening of 1,690 ×
// 1,100 mm in wall 1.
struct TLineWalls {
    TReportAxes Axes;
    TKeisanMain Root;
    TKeisanEnv Env;
    TLineWalls() {
        for (int i = 1; i <= 3; ++i) {
            TWallRec r{};
            r.ID = 100 + i;
            r.Attr11 = i == 2 ? 1 : 0;  // the fixed multiplier
            Axes.Model->Walls.Append(r);
        }
        for (int i = 0; i < 2; ++i) {
            THagaraRec h{};
            h.ID = i + 1;
            h.WallID = 101;
            h.FrameKind = 7;
            h.Width = 4500, h.Depth = 9000;
            Axes.Model->Hagara.Append(h);
        }
        TOpeningRec o{};
        o.ID = 1;
        o.WallID = 101;
        o.Width = 169000, o.Height = 110000, o.Height1 = 90000;
        Axes.Model->Openings.Append(o);
        auto wall = [&](int32_t Id, double X1, double Y1, double X2, double Y2) -> TKeisanWall& {
            auto w = std::make_unique<TKeisanWall>();
            w->SetWallIndex(Id);
            w->StartX = X1, w->StartY = Y1, w->EndX = X2, w->EndY = Y2;
            w->Length = 1.365;
            w->WallMult46 = 2.5;
            w->WallMultPerf = 2.5;
            w->SetWallQty46(2, 3.41);
            w->SetWallQtyPerf(2, 3.41);
            w->SetApportionRatio(2, 1);
            TKeisanWall& r = *w;
            Root.Walls.Add(std::move(w));
            return r;
        };
        TKeisanWall& w1 = wall(1, 0, 0, 1365, 0);
        w1.PanelSymbol1 = "K1", w1.StrengthKind1 = 0, w1.PanelMult1 = 2.5, w1.PanelEffMult1 = 2.5;
        w1.BraceMultName = "筋かい45×90", w1.BraceMult = 2, w1.BraceHWRatio = 2.9;
        TKeisanWall& w2 = wall(2, 1365, 0, 2730, 0);
        w2.PanelSymbol1 = "N", w2.StrengthKind1 = 3, w2.PanelMult1 = 1;
        wall(3, 0, 0, 910, 910);
        for (TList_KeisanWallCompTori* lines :
             {Root.WallComp.GetWallLinesX(1), &Root.WallCompEffic.GetStoreyData(1)->DirX.Lines}) {
            auto l = std::make_unique<TKeisanWallCompTori>();
            l->Position = 0;
            l->ExistWall = 10.2375;
            for (int32_t id : {2, 9, 3, 1}) l->WallIndices.Add(id);
            lines->Add(std::move(l));
            auto other = std::make_unique<TKeisanWallCompTori>();
            other->Position = 0.91;
            other->WallIndices.Add(3);
            lines->Add(std::move(other));
        }
        Root.WallComp.SetExistWallX(1, 10.24);
        Root.WallCompEffic.GetStoreyData(1)->DirX.SetExisting(10.25);
    }
    TReportFillContext Context(uint8_t Mode, int32_t Kind, int32_t P1 = -1, int32_t P2 = -1) const {
        TReportFillContext c;
        c.Building = &Model();
        c.KeisanMain = &Root;
        c.Env = &Env;
        c.ReportMode = Mode;
        c.TableKind = Kind;
        c.TableParam1 = P1;
        c.TableParam2 = P2;
        return c;
    }
};

TEST(LineWallTables, PerformanceRowsDescribeTheWalls) {
    TLineWalls t;
    TStatement_Work w;
    FillReportTable(w, t.Context(1, 30));
    // The line at 0.91 m first (X lines from the last), its oblique wall
    // left out; then walls 1 and 2 by their start X; the total row.
    ASSERT_EQ(w.Seinou.Count(), 3);
    const TStatement_Work_Seinou& a = *w.Seinou.GetItem(0);
    EXPECT_EQ(a.Text(2), "K1(耐)");
    EXPECT_EQ(a.Text(4), "45x90(両)");
    EXPECT_EQ(a.FromText, "X0");
    EXPECT_EQ(a.ToText, "X1");
    EXPECT_EQ(a.Flag(3), 1);
    EXPECT_EQ(a.Flag(4), 1);
    EXPECT_EQ(a.Flag(6), 1);
    // 開口h: the larger height of the 1,690 x 1,100 window, not its width.
    EXPECT_DOUBLE_EQ(a.Value(10), 1100);
    EXPECT_DOUBLE_EQ(a.Value(13), 2.9);
    EXPECT_DOUBLE_EQ(a.Value(20), 2);
    EXPECT_DOUBLE_EQ(a.Value(22), 3.41);
    EXPECT_DOUBLE_EQ(a.Value(23), 10.2375);
    const TStatement_Work_Seinou& b = *w.Seinou.GetItem(1);
    EXPECT_EQ(b.Text(2), "N(非)");
    EXPECT_EQ(b.Flag(4), 0);  // cleared by the fixed multiplier
    EXPECT_EQ(b.Flag(8), 1);
    EXPECT_DOUBLE_EQ(b.Value(14), 1);  // still shown
    EXPECT_EQ(b.Flag(3), 0);
    EXPECT_DOUBLE_EQ(w.Seinou.GetItem(2)->Value(23), 10.25);

    // With oblique walls counted: wall 3 under both lines at half quantity.
    t.Env.WallSlant = true;
    FillReportTable(w, t.Context(1, 30));
    ASSERT_EQ(w.Seinou.Count(), 5);
    EXPECT_EQ(w.Seinou.GetItem(0)->Flag(7), 1);
    EXPECT_DOUBLE_EQ(w.Seinou.GetItem(0)->Value(22), 3.41 / 2);
    EXPECT_DOUBLE_EQ(w.Seinou.GetItem(1)->Value(22), 3.41 / 2);
}

TEST(LineWallTables, Article46RowsAndTheAllowableStressTwin) {
    TLineWalls t;
    TStatement_Work w;
    FillReportTable(w, t.Context(1, 52));
    ASSERT_EQ(w.Hekiryou.Count(), 3);
    const TStatement_Work_Hekiryou& a = *w.Hekiryou.GetItem(0);
    EXPECT_EQ(a.Text(2), "K1");
    EXPECT_EQ(a.Text(4), "45x90(両)");
    EXPECT_EQ(a.Flag(3), 1);
    EXPECT_EQ(a.Flag(4), 0);  // no second facing: its grade byte 0 does not make one
    EXPECT_DOUBLE_EQ(a.Value(20), 2.5);
    EXPECT_DOUBLE_EQ(a.Value(22), 2);
    EXPECT_DOUBLE_EQ(a.Value(24), 3.41);
    const TStatement_Work_Hekiryou& b = *w.Hekiryou.GetItem(1);
    EXPECT_EQ(b.Text(2), "");  // a facing of grade 3 does not count
    EXPECT_EQ(b.Flag(3), 0);
    EXPECT_EQ(b.Flag(7), 1);
    EXPECT_DOUBLE_EQ(b.Value(20), 0);
    EXPECT_DOUBLE_EQ(w.Hekiryou.GetItem(2)->Value(25), 10.24);

    TStatement_Work twin;
    FillReportTable(twin, t.Context(2, 86, 1, 0));
    ASSERT_EQ(twin.Hekiryou.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TStatement_Work_Hekiryou &p = *twin.Hekiryou.GetItem(i), &q = *w.Hekiryou.GetItem(i);
        EXPECT_EQ(p.Text, q.Text) << i;
        EXPECT_EQ(p.FromText, q.FromText) << i;
        EXPECT_EQ(p.Flag, q.Flag) << i;
        EXPECT_EQ(p.Value, q.Value) << i;
    }
}

TEST(LineWallTables, NValueRowsAndYLineEnds) {
    TLineWalls t;
    TStatement_Work w;
    FillReportTable(w, t.Context(1, 55));
    ASSERT_EQ(w.Chutou.Count(), 2);  // no total row
    EXPECT_EQ(w.Chutou.GetItem(0)->Text(4), "K1(耐)");
    EXPECT_EQ(w.Chutou.GetItem(0)->Flag(7), 1);
    EXPECT_DOUBLE_EQ(w.Chutou.GetItem(0)->Value(18), 1100);  // 開口h: the height, not the width

    // A Y line passes the wall's end Y as its start.
    auto y = std::make_unique<TKeisanWall>();
    y->SetWallIndex(4);
    y->StartX = y->EndX = 1365;
    y->StartY = 0, y->EndY = 910;
    y->WallMult46 = 2;
    t.Root.Walls.Add(std::move(y));
    auto line = std::make_unique<TKeisanWallCompTori>();
    line->Position = 1.365;
    line->ExistWall = 1.82;
    line->WallIndices.Add(4);
    t.Root.WallComp.GetWallLinesY(1)->Add(std::move(line));
    FillReportTable(w, t.Context(1, 19));
    ASSERT_EQ(w.Hekiryou.Count(), 2);
    EXPECT_EQ(w.Hekiryou.GetItem(0)->AxisText, "X1");
    EXPECT_EQ(w.Hekiryou.GetItem(0)->FromText, "Y1");
    EXPECT_EQ(w.Hekiryou.GetItem(0)->ToText, "Y0");
}

}  // namespace
