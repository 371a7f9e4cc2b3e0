// The elevation's own annotations (dimensions, texts, figures), the
// elevation outline and the report figures' position bookkeeping.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/shapes/dimension_lines.h"
#include "core/settings/environment_globals.h"
#include "core/settings/project_settings.h"
#include "core/settings/section_view_settings.h"
#include "geometry/paint_box.h"
#include "geometry/segment_list.h"
#include "geometry/vcl_canvas.h"
#include "model/access/canvas_font_height.h"
#include "model/picking/element_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"
#include "views/elevation/elevation_annotations.h"
#include "views/elevation/elevation_outline.h"
#include "views/elevation/elevation_report_figures.h"

namespace elevation_annotations_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Every item shown; dimension lines without extension or gap.
void Shown(Word, TDrawPtnParam& P) {
    P.Visible = true;
    P.Enabled = true;
    // All values are cleared before two of them are set, so nothing the caller left in P reaches
    // the drawing code.
    P.Values = {};
    P.Values[1] = 1;
    P.Values[2] = 3;
}

// The canvas starts with a height of -13, unlike either requested size, so a measurement that left
// its own font selected would show in the last check. The limits are loose because the cell comes
// from a real font.
TEST(ElevationCanvasFont, CellOfTheLetterAInTheDrawingFontLeavesTheCanvasFont) {
    TBitmap bmp(10, 10);
    TCanvas& c = *bmp.Canvas();
    c.Font()->SetName("ＭＳ ゴシック");
    c.Font()->SetHeight(-13);
    TSize small, large;
    GetCanvasFontHeight(c, 20, small);
    GetCanvasFontHeight(c, 40, large);
    // A half-width letter: about half as wide as high; twice the height, twice the cell.
    EXPECT_GE(small.cy, 18);
    EXPECT_LE(small.cy, 24);
    EXPECT_GT(small.cx, 0);
    EXPECT_LT(small.cx, small.cy);
    EXPECT_NEAR(large.cy, 2 * small.cy, 2);
    EXPECT_EQ(c.Font()->Name(), "ＭＳ ゴシック");
    EXPECT_EQ(c.Font()->Height(), -13);
}

// The code follows the direction from the first end to the second: 0 for rising X, 2 for falling
// X, 1 for rising Y and 3 for falling Y. The last two cases are diagonals with equal X and Y
// extent, and there X decides: (1000,0) to (0,1000) gives 2.
TEST(ElevationViewDirection, SideByTheMarkEnds) {
    struct Case {
        double X1, Y1, X2, Y2;
        Byte Code;
    };
    for (const Case& c : {Case{0, 0, 1000, 0, 0}, Case{1000, 0, 0, 0, 2}, Case{0, 0, 0, 1000, 1},
                          Case{0, 1000, 0, 0, 3}, Case{0, 0, 1000, 1000, 0}, Case{1000, 0, 0, 1000, 2}}) {
        TDanmen m;
        m.X1 = c.X1, m.Y1 = c.Y1, m.X2 = c.X2, m.Y2 = c.Y2;
        EXPECT_EQ(ElevViewDirection(m), c.Code) << c.X1 << "," << c.Y1 << " " << c.X2 << "," << c.Y2;
    }
}

// One storey (土台天 500 mm); the mark (id 7) runs along X at Y = 1365 mm
// with a depth band of 10 mm either side.
class ElevationAnnotationsTest : public ::testing::Test {
protected:
    // Model lengths count 100 units to the millimetre, so Y is 1365 mm and L1 is 500 mm. Scale
    // turns paper millimetres into model units: a text of size 3 is 3 x 5000 = 15000 units high.
    static constexpr double Y = 136500, L1 = 50000, Scale = 5000;

    // Members are constructed before this body runs, so Info has been built from OpenBuildInfo()
    // before the record is overwritten here.
    ElevationAnnotationsTest() {
        OpenBuildInfo() = {};
        OpenBuildInfo().FloorCount = 1;
        OpenBuildInfo().BL = {0, 50000, 290000, 0, 0, 0, 0};
        OpenBuildInfo().FL = {0, 55000, 0, 0, 0, 0};
        // Has to follow the BL and FL assignments, since the levels are derived from the build
        // info.
        DeriveBuildingLevels(Model());
        PlanCoreLists().Dimensions->Clear();
        Mark.ID = 7;
        Mark.Kind = 1;
        Mark.X1 = 0, Mark.Y1 = Y, Mark.X2 = 364000, Mark.Y2 = Y;
        // The band is 1000 units either side of Y; tests put points at Y + 500 to be inside it and
        // at Y + 1100 or Y + 2000 to be outside.
        Mark.Lower = -1000, Mark.Upper = 1000;
        Box.ZoomToWorldRect(false, -50000, -50000, 450000, 400000);
    }
    ~ElevationAnnotationsTest() override { PlanCoreLists().Dimensions->Clear(); }

    // Adds a dimension that passes the flag, kind and mark checks by default, so that a test
    // changes just the one property it is about. A MarkId of -1 stands for every mark, and
    // ViewKind then narrows it by direction. The list owns the record; the returned reference is
    // good until the list is cleared.
    TDimensions& Dimension(TPoint2D P1, TPoint2D P2, double Z1, double Z2, Integer MarkId = 7, Byte ViewKind = 0) {
        auto d = std::make_unique<TDimensions>();
        d->Kind = cElevDimensionKind;
        d->Flags = cElevShownFlag;
        d->Floor = 1;
        d->P1 = P1, d->P2 = P2, d->Z1 = Z1, d->Z2 = Z2;
        d->P3 = {P1.X, Y};
        d->Z3 = std::max(Z1, Z2) + 100000;  // side point above: the dimension goes up
        d->LegLength = 10;
        d->CmdInt = MarkId;
        d->CmdByte = ViewKind;
        TDimensions& r = *d;
        // The qualified name calls the base list's Add directly, whatever the derived list
        // declares under that name.
        PlanCoreLists().Dimensions->TObjectList<TDimensions>::Add(std::move(d));
        return r;
    }
    // Adds a section text with text point T at height ZT and direction point D at height ZD, both
    // heights counted from the storey level L1. The leader starts 50000 units left of and below
    // the text point. Unlike the other helpers this returns an index, with which tests read the
    // record, change it and store it back.
    Integer Text(const std::string& S, TPoint2D T, double ZT, TPoint2D D, double ZD, Byte Decoration = 0,
                 Integer MarkId = 7, Byte Layout = 0) {
        TAnnotationRec r{};
        r.Flags = cElevShownFlag;
        r.Attr9 = 1;
        r.Attr10 = 1;
        r.Attr11 = Decoration;
        r.Attr20 = 3;
        r.Attr24 = Layout;
        r.Attr282 = ZT - 50000;
        r.Attr290 = ZT;
        r.Attr298 = ZD;
        r.Attr307 = MarkId;
        r.Text.set(S);
        r.P1 = {T.X - 50000, Y};
        r.P2 = T;
        r.P3 = D;
        auto& t = Model().Annotations;
        const Integer i = t.Append();
        t[i] = r;
        return i;
    }
    // Adds a figure in red, so that the highlight and report colours can be told from its own.
    // Storey is 0 and the heights in Points are drawn as given, without L1 added, unlike those of
    // Text and Dimension. The model's list owns the figure.
    THojoData& Figure(Byte Type, std::initializer_list<TPoint3D> Points, Integer MarkId = 7) {
        auto h = std::make_unique<THojoData>();
        h->Flags = cElevShownFlag;
        h->FigType = Type;
        h->Window = 1;
        h->Storey = 0;
        h->Section = MarkId;
        h->Colour = clRed;
        h->LineWidth = 1;
        h->Points = Points;
        THojoData& r = *h;
        Model().Lists.HojoData.Add(std::move(h));
        return r;
    }
    // Keeps the order of the calls, so a test can also check the order in which texts are written.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const TRecordedCall& c : Canvas.CallsOf("TextOut")) out.push_back(c.Text);
        return out;
    }
    // Accepts the segment in either direction, but both ends must match within Tol; a piece of a
    // longer line does not count.
    bool HasSegment(TPoint2D A, TPoint2D B, double Tol = 0.5) const {
        for (int32_t k = 0; k < Segs.Count(); ++k) {
            const TLine3D l = Segs.Items()[k];
            auto at = [&](const TPoint3D& P, TPoint2D Q) { return std::hypot(P.X - Q.X, P.Y - Q.Y) < Tol; };
            if ((at(l.P1, A) && at(l.P2, B)) || (at(l.P1, B) && at(l.P2, A))) return true;
        }
        return false;
    }

    TScopedModel M;
    TScopedGlobal<TBuildInfoRec> Info{OpenBuildInfo()};
    TDanmen Mark;
    TQPaintBox Box{1000, 800};
    // Records calls with their arguments instead of painting, so tests compare positions in model
    // units and not pixels.
    TRecordingCanvas Canvas;
    TList_Line3D Segs;
};

// Nine dimensions go in and three come out. Each of the others breaks one rule: coinciding ends,
// an end outside the band, another mark, the wrong view direction, a cleared flag or the wrong
// kind. Lengths are written in millimetres, so 182000 units read 1820.
TEST_F(ElevationAnnotationsTest, DimensionsOfThisMarkInTheBandWithTheirLength) {
    Dimension({0, Y}, {182000, Y}, 0, 0);                      // drawn: 1820
    Dimension({91000, Y + 500}, {91000, Y - 500}, 0, 0);       // differs only in depth: "0"
    Dimension({91000, Y}, {91000, Y}, 0, 0);                   // coincides: not drawn
    Dimension({0, Y}, {273000, Y + 2000}, 0, 0);               // one end outside the band
    Dimension({0, Y}, {91000, Y}, 0, 0, 8);                    // another mark's
    Dimension({0, Y}, {45500, Y}, 0, 0, -1, 0);                // every mark: 455
    Dimension({0, Y}, {36400, Y}, 0, 0, -1, 1);                // marks along Y only
    // The flag is cleared through the returned reference after the dimension is in the list; its
    // ends differ in height, so only the flag keeps it out.
    Dimension({0, Y}, {0, Y}, 0, 100000, 7).Flags = 0;         // not shown in this pattern
    TDimensions& other = Dimension({0, Y}, {27300, Y}, 0, 0);  // a plan dimension
    other.Kind = 0;

    DrawElevDimensions(Model(), Canvas, &Box, Mark, &Segs, 0, Shown, Scale);
    const std::vector<std::string> t = Texts();
    // A multiset compares the texts without fixing the order in which they are drawn.
    EXPECT_EQ(std::multiset<std::string>(t.begin(), t.end()), (std::multiset<std::string>{"1820", "0", "455"}));
    // Three bracket segments each; the 1820 one lifted by 10 paper mm towards
    // its side point: 50 mm x 1000 above 土台天.
    EXPECT_EQ(Segs.Count(), 9);
    // 10 x 5000 = 50000 above L1 puts the line at height 100000, over the full width from 0 to
    // 182000.
    EXPECT_TRUE(HasSegment({0, L1 + 10 * Scale}, {182000, L1 + 10 * Scale}));
    for (int32_t k = 0; k < Segs.Count(); ++k) EXPECT_EQ(Segs.Tag(k), 0);
}

TEST_F(ElevationAnnotationsTest, TextBlockCornerFollowsTheDirectionPoint) {
    double cw = 0, lh = 0;
    // The expected positions are built from the cell measured on the same canvas, so the test does
    // not depend on the metrics of an installed font.
    ElevTextCell(Canvas, &Box, 3 * Scale, cw, lh);
    ASSERT_GT(cw, 0);
    ASSERT_GT(lh, cw);
    // Direction point right of and above the text point: top-left corner there.
    Text("AB,CD", {100000, Y}, 100000, {150000, Y}, 150000);
    DrawElevTexts(Model(), Canvas, &Box, Mark, &Segs, 0, Shown, Scale);
    std::vector<TRecordedCall> calls = Canvas.CallsOf("TextOut");
    ASSERT_EQ(calls.size(), 2u);
    // The text point lies at 50000 + 100000 = 150000 in the drawing. W is two cells because each
    // of the two lines holds two half-width letters.
    const double H = L1 + 100000, W = 2 * cw;
    // The comma splits the text into lines, each written by its own TextOut, the second one line
    // height lower.
    EXPECT_EQ(calls[0].Text, "AB");
    EXPECT_EQ(calls[0].Align, 7);  // right-top: layout 0 writes from the block's right edge
    EXPECT_NEAR(calls[0].Args[0], 100000 + W, 1e-6);
    EXPECT_NEAR(calls[0].Args[1], H, 1e-6);
    EXPECT_EQ(calls[1].Text, "CD");
    EXPECT_NEAR(calls[1].Args[1], H - lh, 1e-6);

    // Left of and below: the bottom-right corner on the text point.
    Model().Annotations.SetCount(0);
    Canvas.Clear();
    Text("AB,CD", {100000, Y}, 100000, {50000, Y}, 50000, 0, 7, 2);
    DrawElevTexts(Model(), Canvas, &Box, Mark, &Segs, 0, Shown, Scale);
    calls = Canvas.CallsOf("TextOut");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Align, 1);  // layout 2: left-top from the left edge
    EXPECT_NEAR(calls[0].Args[0], 100000 - W, 1e-6);
    // The block now stands on the text point, so its top lies two line heights above. The expected
    // value rounds that height down to a whole unit, as floor does, before the second line steps
    // down by lh.
    EXPECT_NEAR(calls[0].Args[1], H + std::floor(2 * lh), 1e-6);
    EXPECT_NEAR(calls[1].Args[1], H + std::floor(2 * lh) - lh, 1e-6);
}

// Two double-byte characters and four half-width letters both take four cells, so their frames
// must have the same left and right edges.
TEST_F(ElevationAnnotationsTest, FramesMeasureDoubleByteCharactersAsTwoCells) {
    double cw = 0, lh = 0;
    ElevTextCell(Canvas, &Box, 3 * Scale, cw, lh);
    Text("日本", {100000, Y}, 100000, {150000, Y}, 150000, cTextFrame);
    DrawElevTexts(Model(), Canvas, &Box, Mark, &Segs, 0, Shown, Scale);
    ASSERT_EQ(Segs.Count(), 4);
    // A copy, because Segs is cleared and filled again for the second text.
    TList_Line3D wide = Segs;
    Segs.Clear();
    Model().Annotations.SetCount(0);
    Text("abcd", {100000, Y}, 100000, {150000, Y}, 150000, cTextFrame);
    DrawElevTexts(Model(), Canvas, &Box, Mark, &Segs, 0, Shown, Scale);
    ASSERT_EQ(Segs.Count(), 4);
    // Segments are compared by index, so both frames have to be drawn with their sides in the same
    // order.
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(Segs.Items()[k].P1.X, wide.Items()[k].P1.X, 1e-6);
        EXPECT_NEAR(Segs.Items()[k].P2.X, wide.Items()[k].P2.X, 1e-6);
    }
    // Four cells wide, from the text point.
    EXPECT_TRUE(HasSegment({100000, L1 + 100000}, {100000 + 4 * cw, L1 + 100000}, 1e-3));
}

TEST_F(ElevationAnnotationsTest, LeaderWithArrowAndWithout) {
    double cw = 0, lh = 0;
    ElevTextCell(Canvas, &Box, 3 * Scale, cw, lh);
    // Leader from 500 mm left of and 500 mm below the text point.
    Text("A", {100000, Y}, 100000, {150000, Y}, 150000, cTextLeader | cTextArrow);
    DrawElevTexts(Model(), Canvas, &Box, Mark, &Segs, 0, Shown, Scale);
    // One leader, one underline and two arrow strokes make four segments.
    ASSERT_EQ(Segs.Count(), 4);
    const TPoint2D L{50000, L1 + 50000}, T{100000, L1 + 100000};
    EXPECT_TRUE(HasSegment(L, T, 1e-3));
    EXPECT_TRUE(HasSegment({100000, T.Y - lh}, {100000 + cw, T.Y - lh}, 1e-3));  // underline below the line
    // The leader rises 50000 over a run of 50000, hence 45 degrees. The arrow strokes lie 15
    // degrees either side, at 30 and 60, and are 15000 long: the first ends about 12990 to the
    // right of L and 7500 above it.
    const double u = kPi / 4, a = 15 * kPi / 180, len = 3 * Scale;
    EXPECT_TRUE(HasSegment(L, {L.X + len * std::cos(u - a), L.Y + len * std::sin(u - a)}, 1e-3));
    EXPECT_TRUE(HasSegment(L, {L.X + len * std::cos(u + a), L.Y + len * std::sin(u + a)}, 1e-3));
    // The plain-text colour differs from the leader text's.
    EXPECT_EQ(Canvas.CallsOf("TextOut").at(0).FontColor, MemberColorDefault(25, 0, 0, cElevShownFlag));

    // An arrow without a leader draws no strokes.
    Segs.Clear();
    Model().Annotations.SetCount(0);
    Text("A", {100000, Y}, 100000, {150000, Y}, 150000, cTextArrow);
    DrawElevTexts(Model(), Canvas, &Box, Mark, &Segs, 0, Shown, Scale);
    EXPECT_EQ(Segs.Count(), 0);
}

// Each text differs from "mine" in one property, so a failure points to one rule. "far" has its
// text point 1100 from the mark, just past the band of 1000, while its direction point stays
// inside.
TEST_F(ElevationAnnotationsTest, TextsOfAnotherMarkHiddenOrOutsideTheBandAreNotDrawn) {
    Text("mine", {100000, Y}, 100000, {150000, Y}, 150000);
    Text("other", {100000, Y}, 100000, {150000, Y}, 150000, 0, 8);
    Text("every", {100000, Y}, 100000, {150000, Y}, 150000, 0, -1);
    const Integer hidden = Text("hidden", {100000, Y}, 100000, {150000, Y}, 150000);
    TAnnotationRec r = Model().Annotations[hidden];
    // Clearing the flags hides the text although its mark, band and view all fit.
    r.Flags = 0;
    Model().Annotations[hidden] = r;
    Text("far", {100000, Y + 1100}, 100000, {150000, Y}, 150000);
    const Integer plan = Text("plan", {100000, Y}, 100000, {150000, Y}, 150000);
    r = Model().Annotations[plan];
    // A 0 here makes it a plan text, which the elevation leaves out.
    r.Attr9 = 0;
    Model().Annotations[plan] = r;
    DrawElevTexts(Model(), Canvas, &Box, Mark, &Segs, 0, Shown, Scale);
    // A vector this time: texts must come out in the order of their records.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"mine", "every"}));
    // The text kind hidden in the pattern: nothing at all.
    Canvas.Clear();
    // Shown runs first and only the visibility of the plain kind is overridden. The texts here
    // carry no decoration and count as plain, so hiding that one kind leaves nothing.
    DrawElevTexts(Model(), Canvas, &Box, Mark, &Segs, 0, [](Word K, TDrawPtnParam& P) {
        Shown(K, P);
        P.Visible = K != cElevPlainText;
    }, Scale);
    EXPECT_TRUE(Texts().empty());
}

// The corners are given in mixed order on purpose: X falls from 100 to 50 while the height rises
// from 200 to 300, so the drawing has to sort each axis by itself.
TEST_F(ElevationAnnotationsTest, FiguresByTypeWithTheirColours) {
    // A rectangle given by (100, 200) and (50, 300) is drawn from (50, 200) to (100, 300).
    Figure(1, {{100, Y, 200}, {50, Y, 300}});
    DrawElevFigures(Model(), Canvas, &Box, Mark, &Segs, 0, Shown, Scale);
    EXPECT_EQ(Segs.Count(), 4);
    EXPECT_TRUE(HasSegment({50, 200}, {100, 200}, 1e-6));
    EXPECT_TRUE(HasSegment({100, 200}, {100, 300}, 1e-6));
    EXPECT_TRUE(HasSegment({100, 300}, {50, 300}, 1e-6));
    EXPECT_TRUE(HasSegment({50, 300}, {50, 200}, 1e-6));
    EXPECT_EQ(Canvas.CallsOf("Line").at(0).PenColor, clRed);

    // Marked: the highlight colour, but black in the report.
    Model().Lists.HojoData.GetItem(0).Mark = 1;
    Canvas.Clear();
    // A null segment list is allowed: the lines still go to the canvas and are just not collected.
    DrawElevFigures(Model(), Canvas, &Box, Mark, nullptr, 0, Shown, Scale);
    EXPECT_EQ(Canvas.CallsOf("Line").at(0).PenColor, gEnvColors[7]);
    Canvas.Clear();
    // The argument 1 selects the report, where the mark does not bring in the highlight colour.
    DrawElevFigures(Model(), Canvas, &Box, Mark, nullptr, 1, Shown, Scale);
    EXPECT_EQ(Canvas.CallsOf("Line").at(0).PenColor, clBlack);
}

TEST_F(ElevationAnnotationsTest, PolylineDrawsItsFirstFivePointsAndCirclesNoSegments) {
    // Seven points are stored, but only the first five are used, which makes four segments. The
    // last of them ends at (0, 2000), and the one towards (5000, 5000) must be missing.
    Figure(3, {{0, Y, 0}, {1000, Y, 0}, {1000, Y, 1000}, {0, Y, 1000}, {0, Y, 2000}, {5000, Y, 5000},
               {9000, Y, 9000}});
    // A circle through its centre and a point on it: legs of 3000 and 4000 give the radius 5000.
    // It reaches the canvas as an arc and adds nothing to Segs.
    Figure(2, {{0, Y, 0}, {3000, Y, 4000}});
    Figure(0, {{0, Y, 0}, {9000, Y, 0}}, 8);  // another mark's line
    // One end 2000 off the mark drops the whole line; it is not cut at the band.
    Figure(0, {{0, Y + 2000, 0}, {9000, Y, 0}});  // one end outside the band
    DrawElevFigures(Model(), Canvas, &Box, Mark, &Segs, 0, Shown, Scale);
    EXPECT_EQ(Segs.Count(), 4);
    EXPECT_TRUE(HasSegment({0, 1000}, {0, 2000}, 1e-6));
    EXPECT_FALSE(HasSegment({0, 2000}, {5000, 5000}, 1e-6));
    const std::vector<TRecordedCall> arcs = Canvas.CallsOf("Arc");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].Args[2], 5000, 1e-6);  // radius |AB| = 5000
    EXPECT_EQ(Canvas.Count("Line"), 4);
}

// A group is one axis together with one storey, and it collects the positions nearest to that
// axis. Positions on an axis, and repeated ones, add nothing.
TEST_F(ElevationAnnotationsTest, AxisOffsetsGroupPositionsUnderTheNearestAxis) {
    for (double x : {0.0, 182000.0, 364000.0}) {
        TAxisPosRec a{};
        a.Coord = x;
        Model().AxisPosX[Model().AxisPosX.Append()] = a;
    }
    TElevAxisOffsets o;
    AddAxisOffsetPosition(Model(), o, Mark, 0, 182000);  // on an axis: nothing
    EXPECT_TRUE(o.Groups.empty());
    // 91000 is equally far from 0 and 182000, and the tie goes to the axis that comes first.
    AddAxisOffsetPosition(Model(), o, Mark, 0, 91000);   // halfway: the first axis keeps it
    // 32000 from the axis at 182000 but 150000 from the one at 0, so it opens a group for axis
    // index 1.
    AddAxisOffsetPosition(Model(), o, Mark, 0, 150000);
    AddAxisOffsetPosition(Model(), o, Mark, 0, 150000);  // again: once
    AddAxisOffsetPosition(Model(), o, Mark, 1, 150000);  // another storey
    ASSERT_EQ(o.Groups.size(), 3u);
    EXPECT_EQ(o.Groups[0].AxisIndex, 0);
    EXPECT_EQ(o.Groups[0].Positions, std::vector<double>{91000});
    EXPECT_EQ(o.Groups[1].AxisIndex, 1);
    EXPECT_DOUBLE_EQ(o.Groups[1].AxisPosition, 182000);
    EXPECT_EQ(o.Groups[1].Positions, std::vector<double>{150000});
    EXPECT_EQ(o.Groups[2].Group, 1);
    // Offers 59 more positions to a group that already holds one. It stops at 50, so the last one
    // kept is k = 49, at 186900; the rest are dropped without disturbing the stored ones.
    for (int k = 1; k < 60; ++k) AddAxisOffsetPosition(Model(), o, Mark, 0, 182000 + k * 100);
    EXPECT_EQ(o.Groups[1].Positions.size(), 50u);
    EXPECT_DOUBLE_EQ(o.Groups[1].Positions.back(), 182000 + 49 * 100);

    // No axes across the mark: nothing.
    TElevAxisOffsets none;
    TDanmen alongY = Mark;
    // Only X axes were added, and a mark of kind 0 looks for the others, so no group may appear.
    alongY.Kind = 0;
    AddAxisOffsetPosition(Model(), none, alongY, 0, 1000);
    EXPECT_TRUE(none.Groups.empty());
}

// The outlines are closed, with the first point repeated at the end. In the square the middle is
// about 7071 from each corner, well over the clearance of 2000, so the label stays at the centre.
TEST(ElevationRegionLabels, LabelPointLeavesEveryCornerByTheClearance) {
    const std::vector<TPoint2D> square{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}};
    TPoint2D p = MoveLabelPoint(square, 2000);
    EXPECT_DOUBLE_EQ(p.X, 5000);
    EXPECT_DOUBLE_EQ(p.Y, 5000);
    // A thin strip: the middle lies 500 from the corners and must move out.
    const std::vector<TPoint2D> strip{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
    p = MoveLabelPoint(strip, 2000);
    // Stops one short of the end because the last point repeats the first.
    for (size_t k = 0; k + 1 < strip.size(); ++k)
        EXPECT_GE(std::hypot(p.X - strip[k].X, p.Y - strip[k].Y), 2000 - 1e-3) << k;
    // A second call with the same outline must give the same X, so labels do not jump between
    // redraws.
    EXPECT_EQ(MoveLabelPoint(strip, 2000).X, p.X);  // the same every time
}

}  // namespace

namespace {

// Measures the same text size on a canvas that paints and on the recording one. Equal cells mean
// that the positions checked in the other tests also hold for the window.
TEST_F(ElevationAnnotationsTest, TextCellOnTheWindowCanvasMatchesTheScratchMeasure) {
    TBitmap bmp(1000, 800);
    // The pixel rectangle and world window are set before anything is measured or drawn through
    // this box.
    Box.SetPixelRect(0, 0, 1000, 800);
    Box.ZoomToWorldRect(false, -50000, -50000, 450000, 400000);
    TVCLCanvas vcl(bmp.Canvas(), &Box);
    if (TFont* f = vcl.GetFont()) f->SetName("ＭＳ ゴシック");
    double cw = 0, lh = 0, rw = 0, rh = 0;
    ElevTextCell(vcl, &Box, 3 * Scale, cw, lh);
    ElevTextCell(Canvas, &Box, 3 * Scale, rw, rh);
    EXPECT_DOUBLE_EQ(cw, rw);
    EXPECT_DOUBLE_EQ(lh, rh);
    EXPECT_EQ(bmp.Canvas()->Font()->Name(), "ＭＳ ゴシック");
    // Drawn on the picture: some ink where the text stands.
    Text("耐力壁", {100000, Y}, 100000, {150000, Y}, 150000, cTextFrame);
    // Drawn with the report argument, so the ink to look for is black.
    DrawElevTexts(Model(), vcl, &Box, Mark, &Segs, 1, Shown, Scale);
    EXPECT_EQ(Segs.Count(), 4);
    int dark = 0;
    // Every second pixel in both directions is enough; the low limit of 20 proves that something
    // was painted without depending on glyph shapes.
    for (int y = 0; y < 800; y += 2)
        for (int x = 0; x < 1000; x += 2) dark += bmp.Canvas()->GetPixel(x, y) == clBlack;
    EXPECT_GT(dark, 20);
}

}  // namespace

namespace {

// Each record passes the flag, mark and band checks, so only the test of its numbers can keep it
// out. NaN makes every ordered comparison false, and 1e300 is finite but far beyond a drawable
// coordinate, so both kinds are tried.
TEST_F(ElevationAnnotationsTest, DamagedRecordsDrawNothing) {
    const double nan = std::nan("");
    Dimension({0, Y}, {182000, Y}, nan, 0);
    // The measured points are good here; the leg length alone spoils the dimension.
    Dimension({0, Y}, {182000, Y}, 0, 0).LegLength = 1e300;
    Text("nan", {100000, Y}, nan, {150000, Y}, 150000);
    const Integer big = Text("big", {100000, Y}, 100000, {150000, Y}, 150000);
    TAnnotationRec r = Model().Annotations[big];
    // A text size of 100000 paper millimetres would be 500 million units high at this scale.
    r.Attr20 = 100000;
    Model().Annotations[big] = r;
    Figure(1, {{0, Y, 0}, {1e300, Y, 0}});
    Figure(0, {{0, Y, nan}, {1000, Y, 0}});
    DrawElevDimensions(Model(), Canvas, &Box, Mark, &Segs, 0, Shown, Scale);
    DrawElevTexts(Model(), Canvas, &Box, Mark, &Segs, 0, Shown, Scale);
    DrawElevFigures(Model(), Canvas, &Box, Mark, &Segs, 0, Shown, Scale);
    // One damaged record must not leave part of itself behind either, such as three sides of the
    // rectangle.
    EXPECT_EQ(Segs.Count(), 0);
    EXPECT_EQ(Canvas.Count("TextOut"), 0);
    EXPECT_EQ(Canvas.Count("Line"), 0);
}

}  // namespace

namespace {

// Two leader texts stored by hand (fixtures/records/annotation_texts.bin, 735
// bytes each): a plan one (byte 9 = 0) and a section one (byte 9 = 1), both
// with alignment 2 (left) in byte 24 and base code 8 in byte 25, as the plan
// text commands keep them.
TEST(ElevationTextRecords, BytesTwentyFourAndFiveReadAsThePlanKeepsThem) {
    std::ifstream in(NUPERAKU_FIXTURES "/records/annotation_texts.bin", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Also catches a file that could not be opened, which reads as zero bytes, before the copies
    // below rely on the length.
    ASSERT_EQ(bytes.size(), 2 * sizeof(TAnnotationRec));
    for (int view = 0; view < 2; ++view) {
        TAnnotationRec r{};
        // Copied bytewise because a char buffer promises no alignment for the record; the second
        // one starts at byte 735.
        std::memcpy(&r, bytes.data() + view * sizeof(TAnnotationRec), sizeof r);
        const TElevTextFields f = ElevTextFields(r);
        // The loop index doubles as the expected view: record 0 is the plan text and record 1 the
        // section text, and the other fields must read the same in both.
        EXPECT_EQ(f.View, view);
        EXPECT_EQ(f.Decoration, 1) << view;
        EXPECT_EQ(f.Layout, 2) << view;
        EXPECT_EQ(f.BaseCode, 8) << view;
        EXPECT_EQ(r.Text.str(), "A");
    }
}

}  // namespace

}  // namespace elevation_annotations_test
