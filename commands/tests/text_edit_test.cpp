// Texts moved and changed, and the value position and foot length of
// dimension lines, through the command harness.

#include "commands/drawings/text_edit.h"

#include <gtest/gtest.h>

#include <numbers>

#include "core/shapes/dimension_lines.h"
#include "editor/view/drawing_pattern_sets.h"
#include "core/keisan/keisan_labels.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/pass/foundation_load_overlays.h"
#include "drawing/texts/member_texts.h"
#include "drawing/tests/overlay_results_fake.h"
#include "drawing/pass/text_move_picks.h"
#include "editor/view/plan_view_state.h"
#include "model/tables/element_bases.h"
#include "geometry/point_lists.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/model_appends.h"
#include "model/tables/plan_core_lists.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"

namespace {

class TextEditTest : public ::testing::Test {
protected:
    TextEditTest() {
        H.Core.SetGridDivision(0);
        H.Box.ZoomToWorldRect(false, -200000, -200000, 600000, 400000);
        PlanCoreLists().Dimensions->Clear();
    }
    ~TextEditTest() override { PlanCoreLists().Dimensions->Clear(); }

    // A text on storey 1 in the current pattern; Direction the point the
    // base code is taken from.
    int32_t AddText(const TPoint2D& Start, const TPoint2D& At, const TPoint2D& Direction, bool Leader,
                    const char* Text = "居間") {
        TAnnotationRec r{};
        r.Attr5 = 1 << 2;
        r.Attr10 = 1;
        r.Attr11 = Leader ? 1 : 0;
        r.Attr20 = 3;
        r.Attr24 = 2;
        r.Attr25 = 2;
        r.Attr307 = -1;
        r.P1 = Start;
        r.P2 = At;
        r.P3 = Direction;
        const int32_t i = AddAnnotation(Model(), r, Text, "");
        H.Core.PlanRepainted();
        Show(i);
        return i;
    }
    // The plan drawing does not draw leader texts yet (it reads another
    // byte as their leader flag): they are shown by hand to be picked.
    void Show(int32_t I) {
        TAnnotationRec r = H.Model->Annotations[I];
        r.Flags |= 1024;
        H.Model->Annotations[I] = r;
    }
    TAnnotationRec Text(int32_t I) { return H.Model->Annotations[I]; }

    TDimensions& AddDimension(double Leg, uint8_t PosKind) {
        TDimensionInit i;
        i.P1 = {0, -100000};
        i.P2 = {100000, -100000};
        i.P3 = i.P1;
        i.Layers = -1;
        i.LegModel = Leg;
        i.Scale = 1;
        i.TextPosKind = PosKind;
        TList_Dimensions& l = *PlanCoreLists().Dimensions;
        TDimensions& d = *l.GetItem(l.Add(i));
        d.Flags |= cDimDrawnFlag;
        return d;
    }

    // A click on the dimension line where the plan draws it.
    void ClickOn(const TDimensions& D) {
        TPoint2D a, b;
        D.OffsetLine(H.Core.ScaleDenominator(), a, b);
        H.Click({(a.X + b.X) / 2, (a.Y + b.Y) / 2});
    }

    TScopedGlobal<int32_t> Pattern{gPatternNo, 2};
    TCommandHarness H;
};

void ExpectPoint(const TPoint2D& P, double X, double Y) {
    EXPECT_NEAR(P.X, X, 1e-6);
    EXPECT_NEAR(P.Y, Y, 1e-6);
}

TEST_F(TextEditTest, LeaderTextMovesWholeByItsStartAndAloneByItsText) {
    // A leader from (0, 0) to a text at (100000, 50000) written from its left ("左下").
    const int32_t i = AddText({0, 0}, {100000, 50000}, {110000, 40000}, true);
    H.Start(cOpMoji_Mov);
    H.Click({500, 500});
    EXPECT_EQ(H.Step().Step, 1) << "the leader start picked";
    EXPECT_EQ(+Text(i).Mark, 1);
    H.Move({20000, 10000});
    H.Click({20000, 10000});
    TAnnotationRec r = Text(i);
    ExpectPoint(r.P1, 20000, 10000);
    ExpectPoint(r.P2, 120000, 60000);
    ExpectPoint(r.P3, 130000, 50000);
    EXPECT_EQ(+r.Mark, 0);

    // The text alone, dragged to the left of its leader start: its base
    // becomes the right column of the same row ("右下"), the direction point
    // 100 mm left of it.
    Show(i);
    H.Start(cOpMoji_Mov);
    H.Click({120000, 60000});
    EXPECT_EQ(H.Step().Step, 2);
    H.Move({20050, 10000});
    H.Click({20050, 10000});  // within 1 mm of the leader start: kept in hand
    EXPECT_EQ(H.Step().Step, 2);
    ExpectPoint(Text(i).P2, 120000, 60000);
    H.Move({-80000, 40000});
    H.Click({-80000, 40000});
    r = Text(i);
    ExpectPoint(r.P1, 20000, 10000);
    ExpectPoint(r.P2, -80000, 40000);
    ExpectPoint(r.P3, -90000, 30000);
    EXPECT_EQ(+r.Attr25, 8);

    // Back to the right of it: "左下" again.
    Show(i);
    H.Start(cOpMoji_Mov);
    H.Click({-80000, 40000});
    H.Move({20000, 40000});  // the same x as the leader start counts as its right
    H.Click({20000, 40000});
    r = Text(i);
    EXPECT_EQ(+r.Attr25, 2);
    ExpectPoint(r.P3, 30000, 30000);
}

TEST_F(TextEditTest, PlainTextMovesWithItsPointAndARightClickLetsGo) {
    const int32_t i = AddText({50000, 50000}, {50000, 50000}, {60000, 60000}, false);  // base 0, 左上
    H.Start(cOpMoji_Mov);
    H.Click({50000, 50000});
    EXPECT_EQ(H.Step().Step, 2);
    H.Move({70000, 20000});
    H.RightClick({70000, 20000});
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_EQ(+Text(i).Mark, 0);
    ExpectPoint(Text(i).P2, 50000, 50000);

    H.Click({50000, 50000});
    H.Move({70000, 20000});
    H.Click({70000, 20000});
    const TAnnotationRec r = Text(i);
    ExpectPoint(r.P2, 70000, 20000);
    ExpectPoint(r.P1, 70000, 20000);  // a text without a leader keeps its start on it
    ExpectPoint(r.P3, 80000, 30000);
    EXPECT_EQ(+r.Attr25, 0) << "no leader: the base stays";

    // Ending the command with a text in hand leaves it unmarked where it was.
    H.Start(cOpMoji_Mov);
    H.Click({70000, 20000});
    EXPECT_EQ(+Text(i).Mark, 1);
    H.Start(cOpMoji_Chg);  // another command ends this one
    EXPECT_EQ(+Text(i).Mark, 0);
    ExpectPoint(Text(i).P2, 70000, 20000);

    // Nothing under the click: nothing held.
    H.Start(cOpMoji_Mov);
    H.Click({-250000, -150000});
    EXPECT_EQ(H.Step().Step, 0);
}

TEST_F(TextEditTest, TextChangeTakesThePageAndTurnsTheDirectionPoint) {
    // "左下": the direction point 100 mm right of (and below) the text.
    const int32_t i = AddText({100000, 100000}, {100000, 100000}, {110000, 90000}, false, "寝室");
    H.Start(cOpMoji_Chg);
    H.Panel.QueueEdit<TTextValues>([](TTextValues& t) {
        EXPECT_TRUE(t.Change);
        EXPECT_EQ(t.Text, "寝室");
        EXPECT_EQ(t.BasePoint, 2);
        EXPECT_EQ(t.Flags & 1, 0) << "the arrow box is disabled without a leader";
        t.Text = "主寝室";
        t.BasePoint = 8;
        t.Size = 5;
        t.Angle = 900;
        t.Flags = 2;
    });
    H.Click({101000, 101000});
    ASSERT_EQ(H.Panel.Calls.size(), 1u);
    EXPECT_EQ(H.Panel.Calls.back().Reader, "ReadMojiInp");
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "記入文字変更");
    TAnnotationRec r = Text(i);
    EXPECT_EQ(r.Text.str(), "主寝室");
    ExpectPoint(r.P2, 100000, 100000);
    ExpectPoint(r.P1, 100000, 100000);
    ExpectPoint(r.P3, 90000, 90000);
    EXPECT_EQ(+r.Attr25, 8);
    EXPECT_EQ(+r.Attr20, 5);
    EXPECT_DOUBLE_EQ(r.Attr12, 900);
    EXPECT_EQ(+r.Attr11, 2);
    EXPECT_EQ(r.Attrs567[17], 1 << 2);
    EXPECT_EQ(+r.Mark, 0);

    // A cancelled page leaves the text as it is.
    H.Start(cOpMoji_Chg);
    H.Panel.QueueCancel();
    H.Click({100000, 100000});
    EXPECT_EQ(Text(i).Text.str(), "主寝室");
    EXPECT_EQ(+Text(i).Mark, 0);

    const int32_t j = AddText({0, 300000}, {100000, 250000}, {110000, 240000}, true, "注記");
    H.Start(cOpMoji_Chg);
    H.Panel.QueueEdit<TTextValues>([](TTextValues& t) { EXPECT_EQ(t.Flags & 1, 1); });
    H.Click({100000, 250000});
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "記入引出線文字変更");
    EXPECT_EQ(+Text(j).Attr11, 1);
}

TEST_F(TextEditTest, DimensionValuePositionTakesThePageOfItsLayout) {
    struct TCase {
        double Leg;
        uint8_t Kind;
        const char* Reader;
        double Angle;
    } cases[] = {
        {5, 0, "ReadDtldInp", std::numbers::pi},  // feet on the positive side: turned half round
        {-5, 0, "ReadDtldInp", 0},
        {5, 1, "ReadDtldInp2", std::numbers::pi},
    };
    for (const TCase& c : cases) {
        PlanCoreLists().Dimensions->Clear();
        TDimensions& d = AddDimension(c.Leg, c.Kind);
        H.Start(cOpDtld_Chg);
        H.Panel.QueueEdit<TDimTextValues>([&](TDimTextValues& v) {
            EXPECT_NEAR(v.Angle, c.Angle, 1e-9);
            EXPECT_EQ(d.Mark, 1) << "highlighted while asked";
            v.X = 1;
            v.Y = 4;
        });
        ClickOn(d);
        ASSERT_EQ(H.Panel.Calls.size(), 1u);
        EXPECT_EQ(H.Panel.Calls.back().Reader, c.Reader);
        EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "寸法文字位置変更");
        EXPECT_EQ(d.TextPosH, 1);
        EXPECT_EQ(d.TextPosV, 4);
        EXPECT_EQ(d.Mark, 0);
        H.Panel.Calls.clear();
    }
}

TEST_F(TextEditTest, FootLengthIsShownAtTheDrawingScale) {
    struct TCase {
        int32_t Scale;  // gScale: the denominator × 100
        double Shown;
    } cases[] = {{10000, 30000}, {5000, 15000}};
    for (const TCase& c : cases) {
        TScopedGlobal<int32_t> scale{gScale, c.Scale};
        PlanCoreLists().Dimensions->Clear();
        TDimensions& d = AddDimension(300, 0);
        H.Start(cOpDtld_DistChg);
        H.Panel.QueueEdit<TMoveAmountValues>([&](TMoveAmountValues& v) {
            EXPECT_EQ(v.Kind, 5);
            EXPECT_DOUBLE_EQ(v.Amount, c.Shown);
            v.Amount = 2 * c.Shown;
        });
        ClickOn(d);
        ASSERT_FALSE(H.Panel.Calls.empty());
        EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "足長さ変更");
        EXPECT_DOUBLE_EQ(d.LegLength, 600);
        // Cancelled: unchanged.
        H.Start(cOpDtld_DistChg);
        H.Panel.QueueCancel();
        ClickOn(d);
        EXPECT_EQ(H.Panel.Pending(), 0);
        EXPECT_DOUBLE_EQ(d.LegLength, 600);
    }
}

}  // namespace

namespace {

// The member text of a sill (0, 0)-(100000, 0), drawing item 214 written as
// "土台" at the sill's midpoint, as the last plan drawing wrote it.
class MemberTextMoveTest : public TextEditTest {
protected:
    static constexpr Integer kSill = 1;  // OfsID: base 0, identifier 1
    MemberTextMoveTest() {
        TSillRec& s = H.Model->Sills[H.Model->Sills.Append()];
        s.ID = 1;
        s.Line = {{0, 0}, {100000, 0}};
        SetDrawingTypeLookup([](int32_t Id, std::string& T) {
            if (Id != 77) return false;
            T = "0,土台,0";
            return true;
        });
        TMemberTextSources src;
        src.PatternItem = [](int32_t Item, TDrawPtnParam& P) {
            if (Item != 214) return false;
            P.Visible = true;
            P.Values[2] = 3;
            P.Values[4] = 77;
            return true;
        };
        src.LabelText = [](const BuildingModel&, Integer, TDrawSize&) { return true; };
        SetMemberTextSources(src);
        Record();
    }
    ~MemberTextMoveTest() override {
        SetMemberTextSources({});
        SetDrawingTypeLookup({});
        DrawnLabels().clear();
        H.Model->Lists.DrawPosi.Clear();
    }
    static void Record() {
        DrawnLabels().clear();
        DrawnLabels().push_back(MemberTextLabel(kSill, 214));
    }
    // Where the text's base stands in the pattern of index Slot.
    TPoint2D BaseIn(int32_t Slot) {
        TRecordingCanvas c;
        TPoint2D base, e1, e2;
        bool leader = false;
        EXPECT_TRUE(DrawMemberTextByOfsID(Model(), c, nullptr, 0, 1, Slot, 214, kSill, base, e1, e2, leader, false));
        return base;
    }
};

TEST_F(MemberTextMoveTest, AMovedTextKeepsItsOldPlaceInAnotherPattern) {
    TScopedGlobal<int32_t> pattern(gPatternNo, 0);
    H.Start(cOpMoji_Mov);
    H.Click({50000, 0});
    ASSERT_EQ(H.Step().Step, 1);
    EXPECT_NE(H.Model->Sills[1].Flags & (1u << 16), 0u);  // held: drawn highlighted
    H.Move({60000, 20000});
    H.Click({60000, 20000});
    EXPECT_EQ(H.Model->Sills[1].Flags & (1u << 16), 0u);
    // Stored for the sill's storey 1 and pattern 0, as its drawing reads it.
    const int32_t k = H.Model->Lists.DrawPosi.IndexOf(kSill, 1, 0, 0, 0);
    ASSERT_GE(k, 0);
    const TDrawPosi& d = H.Model->Lists.DrawPosi.GetItem(k);
    EXPECT_EQ(+d.PosSet, 1);
    EXPECT_EQ(+d.Pos2Set, 0);
    ExpectPoint(BaseIn(0), 60000, 20000);
    ExpectPoint(BaseIn(1), 50000, 0);  // pattern 1 keeps it at the midpoint
}

TEST_F(MemberTextMoveTest, AFixedTextIsNotPickedAndARightClickLetsGo) {
    TScopedGlobal<int32_t> pattern(gPatternNo, 0);
    H.Start(cOpMoji_Mov);
    H.Click({50000, 0});
    ASSERT_EQ(H.Step().Step, 1);
    H.Click({50000, 0}, mbRight);
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_EQ(H.Model->Sills[1].Flags & (1u << 16), 0u);
    EXPECT_EQ(H.Model->Lists.DrawPosi.Count(), 0);

    TDrawPosi fixed;
    fixed.Element = kSill;
    fixed.Storey = 1;
    fixed.Shown = 0;
    H.Model->Lists.DrawPosi.Add(fixed);
    Record();
    H.Click({50000, 0});
    EXPECT_EQ(H.Step().Step, 0);
}

}  // namespace

namespace {

// A column at (100000, 100000) with its two joint lines ("無し" over
// "無し"), written 500 mm right of and 50 mm below the column, with a
// leader from the column.
class JointLabelMoveTest : public TextEditTest {
protected:
    Integer Column = 0;
    JointLabelMoveTest() {
        TColmRec& c = H.Model->Columns[H.Model->Columns.Append()];
        c.ID = 1;
        c.Pos = {100000, 100000};
        c.JointNo1 = c.JointNo2 = -1;
        Column = OfsBaseValue(kBaseColumn) + 1;
        DrawnLabels().clear();
        DrawnLabels().push_back(ColumnJointLabel(Column, {100000, 100000}, -1, -1, 3, 0));
    }
    ~JointLabelMoveTest() override {
        DrawnLabels().clear();
        H.Model->Lists.DrawPosi.Clear();
    }
};

TEST_F(JointLabelMoveTest, ByTheColumnTheWholeLabelByItsTextOnlyTheText) {
    H.Start(cOpMoji_Mov);
    H.Click({100000, 100000});  // the leader's start
    ASSERT_EQ(H.Step().Step, 1);
    EXPECT_NE(H.Model->Columns[1].Flags & (1u << 17), 0u);  // drawn held
    H.Move({120000, 130000});
    H.Click({120000, 130000});
    EXPECT_EQ(H.Model->Columns[1].Flags & (1u << 17), 0u);
    TDrawParam p{};
    H.Core.GetDrawParams(p);
    const int32_t k = H.Model->Lists.DrawPosi.IndexOf(Column, p.Floor, static_cast<Byte>(p.PtnData.ID), 1, 0);
    ASSERT_GE(k, 0);
    {
        const TDrawPosi& d = H.Model->Lists.DrawPosi.GetItem(k);
        EXPECT_EQ(+d.PosSet, 1);
        ExpectPoint({d.Pos.X, d.Pos.Y}, 120000, 130000);
        EXPECT_EQ(+d.Pos2Set, 0);
    }
    // The text stays beside the column, 500 mm right: picked by its line, only it moves.
    DrawnLabels().clear();
    DrawnLabels().push_back(ColumnJointLabel(Column, {100000, 100000}, -1, -1, 3, 0));
    TRecordingCanvas c;
    TPoint2D base, e1, e2;
    bool leader = false;
    ASSERT_TRUE(DrawnLabels()[0].Layout(c, p, 0, base, e1, e2, leader));
    ExpectPoint(base, 120000, 130000);
    const TPoint2D onText{(e1.X + e2.X) / 2, (e1.Y + e2.Y) / 2};
    H.Start(cOpMoji_Mov);
    H.Click(onText);
    ASSERT_EQ(H.Step().Step, 2);
    H.Move({300000, 50000});
    H.Click({300000, 50000});
    const TDrawPosi& d = H.Model->Lists.DrawPosi.GetItem(k);
    ExpectPoint({d.Pos.X, d.Pos.Y}, 120000, 130000);  // the leader's start stays
    EXPECT_EQ(+d.Pos2Set, 1);
    ExpectPoint({d.Pos2.X, d.Pos2.Y}, 300000, 50000);
}

}  // namespace

namespace {

// A foundation load label of the calculation results, shown by items 161
// and 162 of pattern ID 3, on the foundation (0, 0)-(400000, 0) of storey 1.
TEST_F(TextEditTest, AFoundationLoadLabelMovesInItsPatternOnly) {
    H.Model->CalcKind = 1;
    TLabelResults results;
    SetCalcOverlayResults(&results);
    H.Pattern.ID = 3;
    for (int item : {161, 162}) {
        H.Pattern.Params[static_cast<size_t>(item)].Visible = true;
        H.Pattern.Params[static_cast<size_t>(item)].Values = {3, 2, 2, 2, 0, 0};
    }
    TKiso k;
    k.ID = 1;
    k.StartX = 0, k.StartY = 0, k.EndX = 400000, k.EndY = 0;
    H.Model->Lists.Kiso.Add(k);
    TOverlayFoundation f;
    f.OfsID = OfsBaseValue(kBaseKiso) + 1;
    TOverlayFoundationSection s;
    s.Start = 0, s.End = 2000;
    f.Sections = {s};
    results.Found = {f};
    TDrawParam p{};
    H.Core.GetDrawParams(p);
    ASSERT_EQ(p.Floor, 1);
    TRecordingCanvas c;
    TList_Point3D points;
    DrawCalc_FoundationLoad(c, 0, 0, &points, false, p);
    ASSERT_EQ(points.Count(), 1);
    const TPoint2D at{points.Item(0).X, points.Item(0).Y};
    EXPECT_NEAR(at.X, 100000, 1e-6);  // over the section's middle

    H.Start(cOpMoji_Mov);
    H.Click(at);
    ASSERT_EQ(H.Step().Step, 1);
    H.Move({at.X + 50000, at.Y + 30000});
    H.Click({at.X + 50000, at.Y + 30000});
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_GE(H.Model->Lists.DrawPosi.IndexOf(60000000, 3, 0, 0, 1), 0);
    DrawCalc_FoundationLoad(c, 0, 0, &points, false, p);
    ExpectPoint({points.Item(0).X, points.Item(0).Y}, at.X + 50000, at.Y + 30000);
    p.PtnData.ID = 4;  // another pattern keeps it where it was
    DrawCalc_FoundationLoad(c, 0, 0, &points, false, p);
    ExpectPoint({points.Item(0).X, points.Item(0).Y}, at.X, at.Y);
    SetCalcOverlayResults(nullptr);
    H.Model->Lists.DrawPosi.Clear();
}

}  // namespace
