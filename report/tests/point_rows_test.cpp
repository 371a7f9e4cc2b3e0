/*
 * Checks the position texts that AddRow derives from a row's points and the grid axes. A style
 * number selects which points are labelled and into which text each label goes. Coordinates are in
 * hundredths of a millimetre, while offsets in the labels are in millimetres. A point off the axes
 * is named from the nearest one, so P4 at Y 60000 becomes "Y1-310", being 310 mm from Y1 and 600
 * mm from Y0. The remaining tests cover the rows that AddRow merges or drops.
 */
#include "report/tables/point_rows.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "report/tests/report_axes_fixture.h"

namespace {

// Points of the style tables: a vertical span on X1 from Y0 up to Y1, a
// third and a fourth point off the axes, and an oblique pair.
const TPoint2D P1{136500, 0}, P2{136500, 91000}, P3{150000, 100000}, P4{273000, 60000};
// These two points share neither X nor Y, so no single axis can name their line and each end gets
// a full "X/Y" label.
const TPoint2D O1{0, 0}, O2{136500, 91000};

using TTexts4 = std::array<std::string, 4>;

TTexts4 SuiheiTexts(const TStatement_Work_Suihei82& R) { return {R.PosText1, R.PosText2, R.PosText3, R.PosText4}; }
TTexts4 KisoTexts(const TStatement_Work_Kiso& R) { return {R.PosText1, R.PosText2, R.PosText3, R.PosText4}; }

}  // namespace

TEST(PointRows, BeamRowsLabelTheirSpan) {
    // Must exist before the first AddRow, because the labels are made from the axes of the model
    // passed in.
    TReportAxes axes;
    // The first two cases are one span given in both directions and must read the same: the higher
    // Y comes first, and for a horizontal span the lower X. In the third, 91000 is 455 mm short of
    // X1 but 910 mm from X0, hence "X1-455".
    const struct {
        TPoint2D s, e;
        const char *t1, *t2, *t3;
    } cases[] = {
        {{0, 91000}, {0, 0}, "X0通り", "Y1～", "Y0"},
        {{0, 0}, {0, 91000}, "X0通り", "Y1～", "Y0"},
        {{91000, 0}, {0, 0}, "Y0通り", "X0～", "X1-455"},
        {{0, 0}, {136500, 91000}, "X0/Y0～", "X1/Y1", ""},
    };
    TList_Statement_Work_Hari l;
    for (const auto& c : cases) {
        const int i = l.AddRow(Model(), {"a", "b", "c"}, {1, 2, 3}, {1, 2, 1, 2}, 0, {5, 6}, {1, 1, 1}, {7, 8, 9, 10},
                               c.s, c.e, {}, {}, {}, {1, 2});
        const TStatement_Work_Hari& r = *l.GetItem(i);
        EXPECT_EQ(r.PosText1, c.t1);
        EXPECT_EQ(r.PosText2, c.t2);
        EXPECT_EQ(r.PosText3, c.t3);
        EXPECT_EQ(r.Span1Text + r.Span2Text + r.Span3Text, "");  // ShowSpans 0
    }
    const TStatement_Work_Hari& r = *l.GetItem(0);
    EXPECT_EQ(r.Text(3), "c");
    EXPECT_EQ(r.Int(3), 3);
    // Flag numbers run across several arguments: {1, 2, 1, 2} fills 1 to 4, {5, 6} fills 5 and 6,
    // and {7, 8, 9, 10} fills 7 to 10. The switch for the spans and the three span flags lie
    // between them and have names of their own.
    EXPECT_EQ(r.Flag(4), 2);
    EXPECT_EQ(r.Flag(6), 6);
    EXPECT_EQ(r.Span3Flag, 1);
    EXPECT_EQ(r.Flag(7), 7);  // read as Flag10 by the tag rules
    EXPECT_EQ(r.Flag(10), 10);
    EXPECT_EQ(r.Value(2), 2);
    const TPoint2D start = r.StartPoint, end = r.EndPoint;
    EXPECT_EQ(start.Y, 91000);
    EXPECT_EQ(end.Y, 0);
}

TEST(PointRows, BeamSubSpansNeedBothSwitches) {
    TReportAxes axes;
    TList_Statement_Work_Hari l;
    // 45500 is exactly 455 mm from both Y0 and Y1; the label takes Y0 and a positive offset.
    const TSegment2D s1{{0, 0}, {0, 45500}}, s2{{0, 45500}, {0, 91000}}, s3{{0, 0}, {0, 91000}};
    // The second span has a segment, but its own flag is 0, so its text must stay empty although
    // the row's general switch is 1.
    l.AddRow(Model(), {}, {}, {}, 1, {}, {1, 0, 1}, {}, {0, 0}, {0, 91000}, s1, s2, s3, {});
    EXPECT_EQ(l.GetItem(0)->Span1Text, "Y0～Y0+455");  // in the given order, not sorted
    EXPECT_EQ(l.GetItem(0)->Span2Text, "");
    EXPECT_EQ(l.GetItem(0)->Span3Text, "Y0～Y1");
    const TSegment2D h{{136500, 0}, {0, 0}};
    l.AddRow(Model(), {}, {}, {}, 1, {}, {1, 0, 0}, {}, {273000, 0}, {0, 0}, h, {}, {}, {});
    EXPECT_EQ(l.GetItem(1)->Span1Text, "X1～X0");
    const TSegment2D o{{0, 0}, {136500, 91000}};
    l.AddRow(Model(), {}, {}, {}, 1, {}, {1, 0, 0}, {}, {0, 0}, {273000, 91000}, o, {}, {}, {});
    EXPECT_EQ(l.GetItem(2)->Span1Text, "X0/Y0～X1/Y1");
}

// Every style of the horizontal-force rows on one set of points.
TEST(PointRows, HorizontalForceStyles) {
    TReportAxes axes;
    // Some styles share their texts: 3 with 8, 4 with 9, 10 with 19 and 11 with 20. Style 0 and
    // the unlisted style 23 leave all four empty. In style 16 the points share X1, their Y labels
    // run from high to low, and the fourth text is the Y of P3.
    const struct {
        uint8_t style;
        TTexts4 want;
    } cases[] = {
        {0, {"", "", "", ""}},
        {1, {"Y0通り", "X1", "X1+135", ""}},
        {2, {"X1通り", "Y1+90", "Y1", ""}},
        {3, {"Y0通り", "", "", ""}},
        {8, {"Y0通り", "", "", ""}},
        {4, {"X1通り", "", "", ""}},
        {9, {"X1通り", "", "", ""}},
        {5, {"X1通り", "Y1", "Y0", ""}},
        {6, {"Y1", "Y0", "Y1+90側", ""}},
        {7, {"X1", "X1", "X1+135側", ""}},
        {10, {"Y1", "Y0", "", ""}},
        {19, {"Y1", "Y0", "", ""}},
        {11, {"X1", "X1", "", ""}},
        {20, {"X1", "X1", "", ""}},
        {12, {"Y0", "", "", ""}},
        {13, {"X1", "", "", ""}},
        {14, {"合計", "", "", ""}},
        {15, {"Ca", "", "", ""}},
        {16, {"X1", "Y1", "Y0", "Y1+90"}},
        {17, {"X1/Y0", "", "", ""}},
        {18, {"X1/Y0", "X1/Y1", "", ""}},  // Flag8 set, Flag9 not
        {21, {"X1", "Y1", "Y0", ""}},
        {22, {"X1通り", "Y1～", "Y0", "Y1+90"}},
        {23, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        // The cast makes a failure print the style as a number; a uint8_t would be streamed as a
        // character.
        SCOPED_TRACE(static_cast<int>(c.style));
        // A new list for each case keeps the row at position 0 and leaves no earlier row to merge
        // with.
        TList_Statement_Work_Suihei82 l;
        l.AddRow(Model(), {"t1", "t2", "t3", "t4"}, P1, P2, P3, P4, c.style, 13, 14, {1, 2, 3, 4, 5, 1, 7, 8},
                 {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12}, {1, 2, 3});
        ASSERT_EQ(l.Count(), 1);
        EXPECT_EQ(SuiheiTexts(*l.GetItem(0)), c.want);
        // Style 16 has no position text left for P4, so its label replaces the second text passed
        // in. Every other style keeps that text.
        EXPECT_EQ(l.GetItem(0)->Text(2), c.style == 16 ? "X2/Y1-310" : "t2");
    }
    TList_Statement_Work_Suihei82 l;
    // Int6 is 2 here and was 1 in the table, where style 6 gave "Y1+90側". The value 2 replaces the
    // side label with a fixed word.
    l.AddRow(Model(), {}, P1, P2, P3, P4, 6, 0, 0, {0, 0, 0, 0, 0, 2}, {}, {});
    EXPECT_EQ(l.GetItem(0)->PosText3, "中央");
    // The points of style 22 in the other order: the "～" still follows the first end.
    l.AddRow(Model(), {}, P2, P1, P3, P4, 22, 0, 0, {}, {}, {});
    // The parentheses around the expected texts are needed, since the macro would otherwise split
    // its arguments at the commas inside the braces.
    EXPECT_EQ(SuiheiTexts(*l.GetItem(1)), (TTexts4{"X1通り", "Y1～", "Y0", "Y1+90"}));
    const TStatement_Work_Suihei82& r = *l.GetItem(0);
    EXPECT_EQ(r.Int(6), 2);
    // The flag list covers Flag1 to Flag12; Flag13 and Flag14 come from the two numbers after the
    // style.
    l.AddRow(Model(), {}, P1, P2, P3, P4, 1, 13, 14, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12}, {});
    EXPECT_EQ(l.GetItem(2)->Flag(12), 12);
    EXPECT_EQ(l.GetItem(2)->Flag(13), 13);
    EXPECT_EQ(l.GetItem(2)->Flag(14), 14);
}

TEST(PointRows, HorizontalForceObliqueSpans) {
    TReportAxes axes;
    // Without a common axis the first text stays empty and the ends move to the second and third.
    // In styles 16 and 22 the fourth text then names P3 by both axes, where the vertical span
    // needed only its Y.
    const struct {
        uint8_t style;
        TTexts4 want;
    } cases[] = {
        {5, {"", "X0/Y0", "X1/Y1", ""}},
        {21, {"", "X0/Y0", "X1/Y1", ""}},
        {16, {"", "X0/Y0", "X1/Y1", "X1+135/Y1+90"}},
        {22, {"", "X0/Y0～", "X1/Y1", "X1+135/Y1+90"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        TList_Statement_Work_Suihei82 l;
        l.AddRow(Model(), {}, O1, O2, P3, P4, c.style, 0, 0, {}, {}, {});
        EXPECT_EQ(SuiheiTexts(*l.GetItem(0)), c.want);
    }
}

TEST(PointRows, HorizontalForceRowsOfStyles8To11Merge) {
    TReportAxes axes;
    TList_Statement_Work_Suihei82 l;
    EXPECT_EQ(l.AddRow(Model(), {"a", "b"}, P1, P2, P3, P4, 9, 0, 0, {0, 0, 0, 0, 5}, {}, {1, 10, 100}), 0);
    EXPECT_EQ(l.AddRow(Model(), {"a", "b"}, P1, P2, P3, P4, 9, 0, 0, {0, 0, 0, 0, 5}, {}, {1, 20, 200}), -1);
    EXPECT_EQ(l.AddRow(Model(), {"a", "b"}, P1, P2, P3, P4, 9, 0, 0, {0, 0, 0, 0, 6}, {}, {1, 1, 1}), 1);  // other Int5
    // other Text2
    EXPECT_EQ(l.AddRow(Model(), {"a", "c"}, P1, P2, P3, P4, 9, 0, 0, {0, 0, 0, 0, 5}, {}, {1, 1, 1}), 2);
    ASSERT_EQ(l.Count(), 3);
    // Value1 was 1 in both rows and is kept, not summed, or it would read 2. Value2 and Value3 are
    // added up: 10 + 20 = 30 and 100 + 200 = 300.
    EXPECT_EQ(l.GetItem(0)->Value(1), 1);
    EXPECT_EQ(l.GetItem(0)->Value(2), 30);
    EXPECT_EQ(l.GetItem(0)->Value(3), 300);

    TList_Statement_Work_Suihei82 ones;
    ones.AddRow(Model(), {"a", "b"}, P1, P2, P3, P4, 1, 0, 0, {0, 0, 0, 0, 5}, {}, {1, 10, 100});
    // Style 1 lies outside the merging styles, so an identical row is still appended.
    EXPECT_EQ(ones.AddRow(Model(), {"a", "b"}, P1, P2, P3, P4, 1, 0, 0, {0, 0, 0, 0, 5}, {}, {1, 10, 100}), 1);
}

TEST(PointRows, LoadRowStyles) {
    TReportAxes axes;
    // Styles 3 and 4 each name one end: the upper and the lower for the vertical span, the first
    // and the second for the oblique one. Style 2 moves the fifth text to the end of a position
    // text and empties it, while style 6 empties it without showing it anywhere.
    const struct {
        uint8_t style;
        TPoint2D a, b;
        const char *t1, *t2, *text5;
    } cases[] = {
        {0, P1, P2, "", "", "(上)"},
        {1, P1, P2, "X1", "Y0", "(上)"},
        {2, P1, P2, "X1通り(上)", "Y1～Y0", ""},
        {3, P1, P2, "X1", "Y1", "(上)"},
        {4, P1, P2, "X1", "Y0", "(上)"},
        {5, P1, P2, "X1/Y0", "", "(上)"},
        {6, P1, P2, "X1通り　Y1～Y0", "", ""},
        {2, O1, O2, "X0/Y0", "X1/Y1(上)", ""},
        {3, O1, O2, "", "X0/Y0", "(上)"},
        {4, O1, O2, "", "X1/Y1", "(上)"},
        {6, O1, O2, "X0/Y0～X1/Y1", "", ""},
        {7, P1, P2, "", "", "(上)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        TList_Statement_Work_Kajyuu l;
        l.AddRow(Model(), {"t1", "", "", "", "(上)"}, c.a, c.b, c.style, {1, 2, 3, 4, 5, 6}, {1}, {1, 2});
        const TStatement_Work_Kajyuu& r = *l.GetItem(0);
        EXPECT_EQ(r.PosText1, c.t1);
        EXPECT_EQ(r.PosText2, c.t2);
        EXPECT_EQ(r.PosText3, "");
        EXPECT_EQ(r.Text(5), c.text5);
        EXPECT_EQ(r.Int(6), 6);
    }
}

TEST(PointRows, RepeatedLoadRowsOfStyle5AreDropped) {
    TReportAxes axes;
    TRowValues<35> v{};
    v[34] = 3.5;
    TRowFlags<14> f{};
    f[10] = 1;  // Flag11
    TList_Statement_Work_Kajyuu l;
    EXPECT_EQ(l.AddRow(Model(), {"柱"}, P1, P2, 5, {}, f, v), 0);
    EXPECT_EQ(l.AddRow(Model(), {"柱"}, P1, P2, 5, {9}, f, v), -1);  // Int fields are not compared
    TRowValues<35> w = v;
    w[34] += 0.00005;  // within 1e-4
    EXPECT_EQ(l.AddRow(Model(), {"柱"}, P1, P2, 5, {}, f, w), -1);
    // The difference from the first row is now 0.00105, beyond the tolerance, so the row is kept.
    w[34] += 0.001;
    EXPECT_EQ(l.AddRow(Model(), {"柱"}, P1, P2, 5, {}, f, w), 1);
    TRowFlags<14> g = f;
    g[12] = 1;  // Flag13 differs
    EXPECT_EQ(l.AddRow(Model(), {"柱"}, P1, P2, 5, {}, g, v), 2);
    // The style 5 rows with equal contents do not make this row a repeat.
    EXPECT_EQ(l.AddRow(Model(), {"柱"}, P1, P2, 1, {}, f, v), 3);
    EXPECT_EQ(l.AddRow(Model(), {"柱"}, P1, P2, 1, {}, f, v), 4);  // style 1 keeps both
}

TEST(PointRows, FoundationRowStyles) {
    TReportAxes axes;
    // Style 1 keeps the order in which the points are given, while styles 3 to 5 put the higher Y
    // first. Style 4 names P3 in its fourth text only when the seventh flag is set: "Y1+90" with
    // 1, empty with 0. Style 8 writes the span from P3 to P4 into the third text. For oblique
    // points, styles 1 and 5 start at the first text, while 3 and 4 leave it empty and start at
    // the second.
    const struct {
        uint8_t style;
        TPoint2D a, b;
        uint8_t flag7;
        TTexts4 want;
    } cases[] = {
        {0, P1, P2, 1, {"", "", "", ""}},
        {1, P1, P2, 1, {"X1通り", "Y0～", "Y1", ""}},  // the points' order kept
        {2, P1, P2, 1, {"X1/Y0", "X1/Y1", "", ""}},
        {3, P1, P2, 1, {"X1通り", "Y1～", "Y0", ""}},
        {4, P1, P2, 1, {"X1通り", "Y1～", "Y0", "Y1+90"}},
        {4, P1, P2, 0, {"X1通り", "Y1～", "Y0", ""}},
        {5, P1, P2, 1, {"X1通り", "Y1～", "Y0", ""}},
        {6, P1, P2, 1, {"X1", "Y0", "", ""}},
        {7, P1, P2, 1, {"X1通り", "Y1～Y0", "", ""}},
        {8, P1, P2, 1, {"X1通り", "Y1～Y0", "X1+135/Y1+90～X2/Y1-310", ""}},
        {9, P1, P2, 1, {"", "", "", ""}},
        {1, O1, O2, 1, {"X0/Y0～", "X1/Y1", "", ""}},
        {3, O1, O2, 1, {"", "X0/Y0～", "X1/Y1", ""}},
        {4, O1, O2, 1, {"", "X0/Y0～", "X1/Y1", "X1+135/Y1+90"}},
        {4, O1, O2, 0, {"", "X0/Y0～", "X1/Y1", ""}},
        {5, O1, O2, 1, {"X0/Y0～", "X1/Y1", "", ""}},
        {7, O1, O2, 1, {"", "X0/Y0～X1/Y1", "", ""}},
        {8, O1, O2, 1, {"", "X0/Y0～X1/Y1", "X1+135/Y1+90～X2/Y1-310", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        TList_Statement_Work_Kiso l;
        l.AddRow(Model(), {"t1", "t2", "t3", "t4", "t5", "t6", "t7"}, c.a, c.b, P3, P4, c.style, c.flag7, 8,
                 {1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}, {1.5});
        const TStatement_Work_Kiso& r = *l.GetItem(0);
        EXPECT_EQ(KisoTexts(r), c.want);
        EXPECT_EQ(r.Text(7), "t7");
        // Flag1 to Flag6 come from the list, while Flag7 and Flag8 are the two separate numbers
        // after the style.
        EXPECT_EQ(r.Flag(6), 6);
        EXPECT_EQ(r.Flag(7), c.flag7);
        EXPECT_EQ(r.Flag(8), 8);
        EXPECT_EQ(r.Int(4), 4);
        EXPECT_EQ(r.Value(1), 1.5);
    }
}
