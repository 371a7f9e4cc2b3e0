// Walls, braces, openings, columns and horizontal members of the elevation,
// and the report example figures they leave.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cmath>
#include <set>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/paths/open_project_testing.h"
#include "core/shapes/dimension_lines.h"
#include "core/keisan/keisan_example.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/settings/section_view_settings.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/printer.h"
#include "geometry/segment_list.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"
#include "views/elevation/elevation_drawing.h"
#include "views/elevation/elevation_member_labels.h"
#include "views/elevation/elevation_members.h"
#include "views/elevation/elevation_outline.h"
#include "views/elevation/elevation_report_figures.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_results.h"

namespace {

// Scans the global figure list by name and returns the last match, or null when there is none.
// Count, if given, receives the number of matches, zero included, so a test can tell a replaced
// figure from one added twice. The pointer refers to an object held by the list, so fetch it again
// after gKeisanExample.Clear().
const TKeisanExample* Figure(const std::string& Name, int* Count = nullptr) {
    const TKeisanExample* found = nullptr;
    int n = 0;
    for (int32_t i = 0; i < gKeisanExample.Count(); ++i)
        if (gKeisanExample.GetItem(i)->Name == Name) {
            found = gKeisanExample.GetItem(i);
            ++n;
        }
    if (Count) *Count = n;
    return found;
}

// Compares lines without regard to direction, so a test does not depend on which end a drawing
// routine starts from. All four coordinates must agree to within 0.001.
bool HasItemLine(const TKeisanExample& F, double X1, double Y1, double X2, double Y2) {
    for (int32_t i = 0; i < F.Items.Count(); ++i) {
        const TKeisanExampleZumen& z = *F.Items.GetItem(i);
        auto near = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
        if ((near(z.X1, X1) && near(z.Y1, Y1) && near(z.X2, X2) && near(z.Y2, Y2)) ||
            (near(z.X1, X2) && near(z.Y1, Y2) && near(z.X2, X1) && near(z.Y2, Y1)))
            return true;
    }
    return false;
}

// Takes both ends of every item into account, as X1 need not be smaller than X2. A figure without
// items leaves the start values, with the minimum above the maximum, so check the item count
// first.
void Bounds(const TKeisanExample& F, double& MinX, double& MinY, double& MaxX, double& MaxY) {
    MinX = MinY = 1e300;
    MaxX = MaxY = -1e300;
    for (int32_t i = 0; i < F.Items.Count(); ++i) {
        const TKeisanExampleZumen& z = *F.Items.GetItem(i);
        MinX = std::min({MinX, z.X1, z.X2});
        MinY = std::min({MinY, z.Y1, z.Y2});
        MaxX = std::max({MaxX, z.X1, z.X2});
        MaxY = std::max({MaxY, z.Y1, z.Y2});
    }
}

// The figure list is global and outlives a test. Clearing it on both sides keeps figures of
// earlier tests out of the counts here and leaves none for later ones.
class ElevationFiguresTest : public ::testing::Test {
protected:
    ElevationFiguresTest() { gKeisanExample.Clear(); }
    ~ElevationFiguresTest() override { gKeisanExample.Clear(); }
};

TEST_F(ElevationFiguresTest, BraceAndOpeningFiguresMovedToTheOriginOnce) {
    // X-braced only: the square with both diagonals, moved from (15000, 0).
    AddBraceExampleFigure(cElevBracedX, 0, 1);
    const TKeisanExample* f = Figure("筋かい");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Kind, 24);
    // Four sides of the square and its two diagonals.
    EXPECT_EQ(f->Items.Count(), 6);
    double x0, y0, x1, y1;
    Bounds(*f, x0, y0, x1, y1);
    // The smallest X is 0 only if the square was moved by its own 15000; the upper bound of 10000
    // then shows that its size was kept.
    EXPECT_DOUBLE_EQ(x0, 0);
    EXPECT_DOUBLE_EQ(y0, 0);
    EXPECT_DOUBLE_EQ(x1, 10000);
    EXPECT_DOUBLE_EQ(y1, 10000);
    EXPECT_TRUE(HasItemLine(*f, 0, 0, 10000, 10000));
    EXPECT_TRUE(HasItemLine(*f, 0, 10000, 10000, 0));

    // Drawn again: still one figure.
    AddBraceExampleFigure(cElevBracedX, 0, 1);
    // Figure writes n even when nothing matches, so the value can be compared without looking at
    // the returned pointer.
    int n = 0;
    Figure("筋かい", &n);
    EXPECT_EQ(n, 1);

    // Both patterns: eleven lines, the single-braced square at the origin.
    gKeisanExample.Clear();
    // The two flags are combined as bits of one argument. Clearing first matters, since a figure
    // with this name is already in the list from the steps above.
    AddBraceExampleFigure(cElevBracedX | cElevBracedSingle, 0, 1);
    f = Figure("筋かい");
    ASSERT_NE(f, nullptr);
    // Six lines of the X-braced square plus five of the single-braced one, which has four sides
    // and one diagonal.
    EXPECT_EQ(f->Items.Count(), 11);
    Bounds(*f, x0, y0, x1, y1);
    EXPECT_DOUBLE_EQ(x0, 0);
    EXPECT_DOUBLE_EQ(y0, 0);
    // The single-braced square now fixes the left edge at 0, so the X-braced one stays at 15000
    // and ends at 15000 + 10000 = 25000. The shift is that of the whole figure, not of each
    // square.
    EXPECT_DOUBLE_EQ(x1, 25000);
    EXPECT_TRUE(HasItemLine(*f, 15000, 0, 25000, 10000));

    // With no bit set the call must leave the existing figure alone as well: the count stays 1.
    AddBraceExampleFigure(0, 0, 1);  // no braces drawn: nothing added
    Figure("筋かい", &n);
    EXPECT_EQ(n, 1);

    AddOpeningExampleFigure(0, 1);
    // The second call stands for a redraw and must not add a second figure with the same name.
    AddOpeningExampleFigure(0, 1);
    f = Figure("開口", &n);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(f->Kind, 25);
    // A rectangle of 10000 x 15000 with both diagonals: 4 + 2 lines.
    EXPECT_EQ(f->Items.Count(), 6);
    EXPECT_TRUE(HasItemLine(*f, 0, 0, 10000, 15000));
    EXPECT_TRUE(HasItemLine(*f, 0, 15000, 10000, 0));
}

TEST(ElevationWallAttributes, XBracedTakesElevenWithFourteenOrTwelveWithThirteen) {
    struct Case {
        std::set<int> Members;
        bool X;
    };
    // {11, 12} holds one half of both pairs and does not count. {11, 12, 13} does count, because
    // 12 with 13 is complete and the extra 11 does no harm.
    for (const Case& c : {Case{{11, 14}, true}, Case{{12, 13}, true}, Case{{11, 12}, false},
                          Case{{13}, false}, Case{{}, false}, Case{{11, 12, 13}, true}}) {
        // The numbers are bit positions in the flag word: {12, 13} becomes 0x1000 | 0x2000 =
        // 0x3000.
        Cardinal s = 0;
        for (int m : c.Members) s |= 1u << m;
        EXPECT_EQ(WallIsXBraced(s), c.X) << s;
    }
}

// Every item shown; braces drawn as outlines of their width.
void AllShown(Word Kind, TDrawPtnParam& P) {
    P.Visible = true;
    P.Enabled = true;
    // Clearing first keeps values that the caller left in P from reaching the drawing; the three
    // entries set below are then the only ones that differ from zero.
    P.Values = {};
    P.Values[1] = 1;
    P.Values[2] = Kind == cElevBrace ? 1 : 3;
    P.Values[3] = 3;
}

// One storey 3640 x 2730 mm; the mark runs along X through its middle line
// Y = 1365 mm, where an inner wall stands with two braces and one opening.
class ElevationMembersTest : public ::testing::Test {
protected:
    // Plan coordinates and heights are in hundredths of a millimetre, so 136500 is 1365 mm. The
    // fixture's members are placed relative to this line.
    static constexpr double Y = 136500;

    // Builds a small house in which nearly each kind of member has one that must be drawn and one
    // that must not. The tests address members by tag base plus number, so adding or reordering
    // records here changes what those tags mean.
    ElevationMembersTest() {
        gKeisanExample.Clear();
        OpenBuildInfo() = {};
        OpenBuildInfo().FloorCount = 1;
        // The second and third entries lead to the two levels the tests expect: 50000, and 50000 +
        // 290000 = 340000.
        OpenBuildInfo().BL = {0, 50000, 290000, 0, 0, 0, 0};
        OpenBuildInfo().FL = {0, 55000, 0, 0, 0, 0};
        OpenBuildInfo().CL = {0, 240000, 0, 0, 0, 0};
        // Comes after the heights above have been filled in, since the levels the members stand on
        // are derived at this point; a height changed later would not be reflected.
        DeriveBuildingLevels(Model());
        BuildingModel& m = Model();
        for (Byte level : {1, 2}) {
            TGridRec g{};
            g.Floor = level;
            m.Grids[m.Grids.Append()] = g;
        }
        // Two axes 3640 mm apart. Their labels and their distance are looked for in the printed
        // report, and region edges between them are dimensioned from the nearer axis.
        for (double x : {0.0, 364000.0}) {
            TAxisPosRec a{};
            a.Coord = x;
            a.Label.set(x == 0 ? "X0" : "X4");
            m.AxisPosX[m.AxisPosX.Append()] = a;
        }
        TWallRec w{};
        w.ID = 1;
        w.WallType = 1;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.Thickness = 10500;
        // Bits 12 and 13 are one of the two pairs that WallIsXBraced accepts, which is why drawing
        // this wall leaves the X-braced figure of six lines.
        w.Flags = (1u << 12) | (1u << 13);  // braced both ways
        w.Attr65 = 3;                        // a wall master code
        w.P1 = {0, Y};
        w.P2 = {364000, Y};
        m.Walls[m.Walls.Append()] = w;
        // Wall off the line by 0.6 x its thickness: not on the mark.
        TWallRec off = w;
        // A wall 105 mm thick reaches 52.5 mm to either side of its axis, so an axis 63 mm away no
        // longer touches the mark line. Apart from number and position it equals wall 1, flags
        // included, so only its place can keep it out of the drawing.
        off.ID = 2;
        off.P1 = {0, Y + 6300};
        off.P2 = {364000, Y + 6300};
        m.Walls[m.Walls.Append()] = off;

        // The number is taken from the count before the record is appended, so braces are numbered
        // 1 to 5 in the order of the calls below. The tests rely on that order.
        auto brace = [&](Integer Wall, TPoint2D P1, TPoint2D P2) {
            THagaraRec h{};
            h.ID = m.Hagara.Count() + 1;
            h.WallID = Wall;
            h.FrameKind = 7;
            h.FloorLo = 1;
            h.FloorHi = 2;
            h.Width = 4500;
            h.P1 = P1;
            h.P2 = P2;
            m.Hagara[m.Hagara.Append()] = h;
        };
        brace(1, {0, Y + 1000}, {91000, Y + 1000});      // 1: first side
        brace(1, {91000, Y - 1000}, {0, Y - 1000});      // 2: second side
        brace(1, {182000, Y}, {273000, Y});              // 3: on the line: neither side
        brace(1, {273000, Y + 1000}, {273000, Y + 1000});  // 4: upright: no slope
        brace(2, {0, Y + 7300}, {91000, Y + 7300});      // 5: wall off the mark

        TOpeningRec o{};
        o.ID = 1;
        o.WallID = 1;
        o.Level = 1;
        o.HeightRef = 1;  // Z is the bottom
        // Measured from the level at 50000: the opening runs from 50000 + 90000 = 140000 up to
        // 140000 + 200000 = 340000.
        o.Z = 90000;
        o.Height = 200000;
        o.P1 = {182000, Y};
        o.P2 = {273000, Y};
        m.Openings[m.Openings.Append()] = o;

        // Angle is in tenths of a degree: 900 is a quarter turn and 450 is 45 degrees. Numbers
        // follow the call order, as with the braces.
        auto column = [&](TPoint2D P, double Angle) {
            TColmRec c{};
            c.ID = m.Columns.Count() + 1;
            c.ColmType = 1;
            c.Width = 10500;
            c.Depth = 12000;
            c.Angle = Angle;
            c.FloorLo = 1;
            c.FloorHi = 2;
            c.Pos = P;
            c.Name.set("C");
            m.Columns[m.Columns.Append()] = c;
        };
        column({0, Y}, 0);
        column({364000, Y}, 900);   // turned a quarter: depth 120 mm along the mark
        column({91000, Y}, 450);    // turned 45 degrees: not drawn

        TBeamRec b{};
        b.ID = 1;
        b.Floor = 2;
        b.Width = 10500;
        b.Depth = 24000;
        // With Floor 2 the top lies at 340000 and the underside at 340000 - 24000 = 316000.
        b.Line = {{0, Y}, {364000, Y}};
        m.Beams[m.Beams.Append()] = b;
        TBeamRec skew = b;  // crossing the mark at 45 degrees
        skew.ID = 2;
        // The line Y = X meets the mark at X = 136500, which is the middle of the cut the test
        // expects.
        skew.Line = {{0, 0}, {273000, 273000}};
        m.Beams[m.Beams.Append()] = skew;
        TBeamRec aside = b;  // along the mark but 60 mm off: neither drawn
        aside.ID = 3;
        // Half the beam's width is 52.5 mm, so at 60 mm its near face misses the mark line by 7.5
        // mm.
        aside.Line = {{0, Y + 6000}, {364000, Y + 6000}};
        m.Beams[m.Beams.Append()] = aside;

        TSillRec s{};
        s.ID = 1;
        s.Width = 10500;
        s.Depth = 10500;
        // Runs square to the mark and crosses it at X = 182000, so the cut is as wide as the sill:
        // 176750 to 187250.
        s.Line = {{182000, 0}, {182000, 273000}};
        m.Sills[m.Sills.Append()] = s;
    }
    ~ElevationMembersTest() override { gKeisanExample.Clear(); }

    // Draws the whole elevation along the fixture's mark with the current Pattern. The canvas is
    // cleared here but Lines is not: tests that draw twice count on DrawElevation emptying it. The
    // figure list is left as it is too, so that a second call shows whether figures pile up.
    void Draw() {
        Canvas.Clear();
        TElevDrawParam p;
        p.Building = &Model();
        p.Results = &TestResults();
        p.PaintBox = &Box;
        p.Scale = 5000;
        p.Mark.Kind = 1;
        p.Mark.X1 = 0;
        p.Mark.Y1 = Y;
        p.Mark.X2 = 364000;
        p.Mark.Y2 = Y;
        p.Mark.Lower = -1000;
        p.Mark.Upper = 1000;
        // Read at the time of the call, so a test sets Pattern before it calls Draw.
        p.PatternOf = Pattern;
        DrawElevation(Canvas, p, &Lines, nullptr);
    }
    int TagCount(int32_t Tag) const {
        int n = 0;
        for (int32_t k = 0; k < Lines.Count(); ++k) n += Lines.Tag(k) == Tag;
        return n;
    }
    // Accepts either direction, like HasItemLine, but looks only at segments with the given tag.
    // The reach of 0.5 is 0.005 mm, enough for expected values rounded to one decimal.
    bool HasSegment(int32_t Tag, TPoint2D A, TPoint2D B) const {
        for (int32_t k = 0; k < Lines.Count(); ++k) {
            if (Lines.Tag(k) != Tag) continue;
            const TLine3D l = Lines.Items()[k];
            auto at = [](const TPoint3D& P, TPoint2D Q) { return std::hypot(P.X - Q.X, P.Y - Q.Y) < 0.5; };
            if ((at(l.P1, A) && at(l.P2, B)) || (at(l.P1, B) && at(l.P2, A))) return true;
        }
        return false;
    }

    // Members are constructed in this order before the constructor's body runs, so the scoped
    // model and the build info holder already exist when the body fills in the house.
    TScopedModel M;
    TScopedGlobal<TBuildInfoRec> Info{OpenBuildInfo()};
    TScopedOpenProjectIniFile IniFile;
    TQPaintBox Box{800, 600};
    TRecordingCanvas Canvas;
    TList_Line3D Lines;
    TElevPatternOf Pattern = AllShown;
};

TEST_F(ElevationMembersTest, WallWithBracesOpeningColumnsBeamAndCutSill) {
    Draw();
    // Levels: 土台天 500 mm, 2階梁天 3400 mm.
    const double L1 = 50000, L2 = 340000;

    // Brace 1, outline of 45 mm: slope 2900 over 910, length 3039.43 mm;
    // a = 22.5 / sin = 23.58 mm along E, b = 22.5 / cos = 75.15 mm along H.
    EXPECT_EQ(TagCount(cElevBraceBase + 1), 6);
    // The six sides come from a 45 mm strip along the diagonal of the field, cut off by the
    // field's edges: at each of the two corners it loses a along the level and b along the
    // upright. This is the side on the lower level, from the corner to a.
    EXPECT_TRUE(HasSegment(cElevBraceBase + 1, {0, L1}, {2358.2, L1}));
    EXPECT_TRUE(HasSegment(cElevBraceBase + 1, {2358.2, L1}, {91000, L2 - 7515.1}));
    // The closing side, b high, on the upright at the start of the brace.
    EXPECT_TRUE(HasSegment(cElevBraceBase + 1, {0, L1 + 7515.1}, {0, L1}));
    // Brace 2 runs the other way: a and b turn round.
    EXPECT_EQ(TagCount(cElevBraceBase + 2), 6);
    EXPECT_TRUE(HasSegment(cElevBraceBase + 2, {91000, L1}, {91000 - 2358.2, L1}));
    // On the line, upright, or on a wall off the mark: not drawn.
    EXPECT_EQ(TagCount(cElevBraceBase + 3), 0);
    // A brace whose ends coincide in plan has no run to derive a slope from.
    EXPECT_EQ(TagCount(cElevBraceBase + 4), 0);
    EXPECT_EQ(TagCount(cElevBraceBase + 5), 0);

    // Opening 910 wide, 900 above 土台天, 2000 high, with both diagonals.
    EXPECT_EQ(TagCount(cElevOpeningBase + 1), 4);
    EXPECT_TRUE(HasSegment(cElevOpeningBase + 1, {182000, 140000}, {273000, 140000}));
    EXPECT_TRUE(HasSegment(cElevOpeningBase + 1, {273000, 340000}, {182000, 340000}));
    // The diagonals are looked up on the canvas because they are not among the four tagged
    // segments, which are the outline alone.
    EXPECT_NE(Canvas.FindLine({182000, 140000}, {273000, 340000}), nullptr);
    EXPECT_NE(Canvas.FindLine({182000, 340000}, {273000, 140000}), nullptr);

    // Columns: 105 mm wide, the turned one 120 mm; the 45-degree one not at all.
    EXPECT_EQ(TagCount(cElevColumnBase + 1), 5);
    // Half of 105 mm to either side of the centre at 0. The fifth tagged segment, beyond the four
    // sides, is the centre line checked next.
    EXPECT_TRUE(HasSegment(cElevColumnBase + 1, {-5250, L1}, {5250, L1}));
    EXPECT_TRUE(HasSegment(cElevColumnBase + 1, {0, L2}, {0, L1}));
    // Its centre is at 364000 and half of the 120 mm depth lies on either side: 358000 to 370000.
    EXPECT_TRUE(HasSegment(cElevColumnBase + 2, {358000, L2}, {370000, L2}));
    EXPECT_EQ(TagCount(cElevColumnBase + 3), 0);
    // Labels are collected apart from the drawn lines, so a member that is left out must be
    // missing here as well.
    std::set<Integer> labelled;
    for (const TElevLabelSegment& s : ElevLabelSegments()) labelled.insert(s.Member);
    EXPECT_TRUE(labelled.count(cElevColumnBase + 1));
    EXPECT_TRUE(labelled.count(cElevColumnBase + 2));
    EXPECT_FALSE(labelled.count(cElevColumnBase + 3));
    EXPECT_TRUE(labelled.count(cElevWallLabelBase + 1));
    EXPECT_FALSE(labelled.count(cElevWallLabelBase + 2));

    // The beam in side view: 240 mm deep under 2階梁天.
    EXPECT_EQ(TagCount(cElevBeamBase + 1), 4);
    EXPECT_TRUE(HasSegment(cElevBeamBase + 1, {0, L2 - 24000}, {364000, L2 - 24000}));
    // The skew beam cut at 45 degrees: sqrt 2 x 105 mm along the mark.
    EXPECT_EQ(TagCount(cElevBeamBase + 2), 4);
    // Half of the oblique cut: 10500 x 1.41421 = 14849, halved 7425, so the cut runs from about
    // 129075 to 143925.
    const double h = 10500 * std::sqrt(2.0) / 2;
    EXPECT_TRUE(HasSegment(cElevBeamBase + 2, {136500 - h, L2 - 24000}, {136500 + h, L2 - 24000}));
    EXPECT_EQ(TagCount(cElevBeamBase + 3), 0);

    // The sill crossing the mark: a 105 mm square under 土台天, crossed.
    EXPECT_EQ(TagCount(cElevSillBase + 1), 4);
    // The sill hangs below the level, from 50000 down to 39500.
    EXPECT_TRUE(HasSegment(cElevSillBase + 1, {176750, L1 - 10500}, {187250, L1 - 10500}));
    EXPECT_NE(Canvas.FindLine({176750, L1 - 10500}, {187250, L1}), nullptr);
    EXPECT_NE(Canvas.FindLine({176750, L1}, {187250, L1 - 10500}), nullptr);

    // The X-braced wall and the opening leave their figures, once per redraw.
    Draw();
    int n = 0;
    const TKeisanExample* f = Figure("筋かい", &n);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(n, 1);
    // Six lines mean the X-braced figure alone, without the five of the single-braced one.
    EXPECT_EQ(f->Items.Count(), 6);
    Figure("開口", &n);
    EXPECT_EQ(n, 1);
}

TEST_F(ElevationMembersTest, HiddenItemsDrawNothingOfTheirKind) {
    Pattern = [](Word Kind, TDrawPtnParam& P) {
        // Starts from the usual settings and then hides three kinds, so the rest is drawn just as
        // in the other tests.
        AllShown(Kind, P);
        if (Kind == cElevOpening || Kind == cElevBrace || Kind == cElevSill) P.Visible = false;
    };
    Draw();
    EXPECT_EQ(TagCount(cElevOpeningBase + 1), 0);
    EXPECT_EQ(TagCount(cElevBraceBase + 1), 0);
    EXPECT_EQ(TagCount(cElevSillBase + 1), 0);
    // The report figures depend on what is drawn: hiding the openings or braces also keeps their
    // example figures out of the list, though the records are still in the model.
    EXPECT_EQ(Figure("開口"), nullptr);
    EXPECT_EQ(Figure("筋かい"), nullptr);
    // The beam shows that the drawing went on past the hidden kinds and did not stop early.
    EXPECT_EQ(TagCount(cElevBeamBase + 1), 4);
}

TEST_F(ElevationMembersTest, ReportModeDrawsMembersBlack) {
    Canvas.Clear();
    TElevDrawParam p;
    p.Building = &Model();
    p.Results = &TestResults();
    p.PaintBox = &Box;
    p.Scale = 5000;
    // The parameters are written out here because Draw leaves ReportMode at its default.
    p.ReportMode = 1;
    p.Mark.Kind = 1;
    p.Mark.X1 = 0;
    p.Mark.Y1 = Y;
    p.Mark.X2 = 364000;
    p.Mark.Y2 = Y;
    p.Mark.Lower = -1000;
    p.Mark.Upper = 1000;
    p.PatternOf = Pattern;
    DrawElevation(Canvas, p, &Lines, nullptr);
    // Without this the colour loop would also pass on an empty canvas.
    ASSERT_GT(Canvas.Count("Rectangle"), 0);
    for (const TRecordedCall& c : Canvas.Calls)
        if (c.Op == "Rectangle" || c.Op == "LineTo") {
            EXPECT_EQ(c.PenColor, clBlack) << c.Op;
        }
}

TEST(ElevationReportPositions, SortUniqueKeepsOnePerHundredthOfAMillimetre) {
    std::vector<double> v{30000, 10000.4, 10000, 20000, 10000.2};
    // -1 sorts upward and 1 downward. 10000, 10000.2 and 10000.4 lie within one unit and fall
    // together to 10000.
    SortUniquePositions(-1, v);
    EXPECT_EQ(v, (std::vector<double>{10000, 20000, 30000}));
    std::vector<double> w{10000, 30000, 10002};
    SortUniquePositions(1, w);
    // 10002 and 10000 are two units, or 0.02 mm, apart and both stay.
    EXPECT_EQ(w, (std::vector<double>{30000, 10002, 10000}));
}

TEST_F(ElevationMembersTest, ReportFiguresNumberTheRegionsAndDrawTheLineAtOneThreeFiveMetres) {
    TKeisanMain& k = TestResults();
    // The region figure needs results marked as calculated. TestResults is shared between tests,
    // so the state is put back below.
    k.SetCalculated(1);
    k.Build.Clear();
    // Regions mix units: X and Z are in millimetres, W and H in metres. For a rectangle Z is the
    // lower edge, so 1350 with 2.05 reaches 1350 + 2050 = 3400 mm, or 340000 in the drawing.
    auto region = [&](double X, double Z, double W, double H) {
        auto r = std::make_unique<TFlplWHData>();
        r->X = X;
        r->Z = Z;
        r->WidthW = W;
        r->HeightH = H;
        k.Build.GetElevRegionsX(1)->Add(std::move(r));
    };
    region(0, 1350, 3.64, 2.05);    // 1350 mm up to the wall top 3400 mm
    region(0, 3400, 3.64, 1.0);
    Draw();
    // Put back before the first ASSERT, which returns from the test when it fails and would
    // otherwise leave the regions and the calculated state to the next one.
    k.Build.Clear();
    k.SetCalculated(0);

    // 1FL 550 mm: the line at 1900 mm across the mark with its 1350 dimension.
    const double H = 55000 + 135000;
    // H is 55000 + 135000 = 190000, measured from the floor level and not from the level at 50000.
    const TRecordedCall* line = Canvas.FindLine({0, H}, {364000, H});
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(HasSegment(cElevFrameTag, {0, H}, {364000, H}));
    std::set<std::string> texts;
    for (const TRecordedCall& c : Canvas.CallsOf("TextOut")) texts.insert(c.Text);
    EXPECT_TRUE(texts.count("1350"));
    EXPECT_TRUE(texts.count("1"));
    EXPECT_TRUE(texts.count("2"));
    // The regions: (0, 1350)-(3640, 3400) mm and the one above it, outlined
    // with frame tags.
    EXPECT_NE(Canvas.FindLine({0, 135000}, {364000, 135000}), nullptr);
    EXPECT_NE(Canvas.FindLine({364000, 135000}, {364000, 340000}), nullptr);
    // The upper edge of the second region: 3400 mm + 1.0 m = 4400 mm.
    EXPECT_NE(Canvas.FindLine({364000, 440000}, {0, 440000}), nullptr);
    EXPECT_TRUE(HasSegment(cElevFrameTag, {0, 340000}, {0, 440000}));
}

TEST_F(ElevationMembersTest, TriangularRegionsKeepTheirRightAngle) {
    TKeisanMain& k = TestResults();
    k.SetCalculated(1);
    k.Build.Clear();
    // A gable half: its sloped edge starts at the top right corner (shape 4)
    // at 3640 mm, 4400 mm; 1820 mm wide, 910 mm high.
    auto r = std::make_unique<TFlplWHData>();
    // With this shape X and Z name the top right corner, so the extent is taken off to the left
    // and downward: 3640 - 1820 = 1820 mm and 4400 - 910 = 3490 mm.
    r->Shape = 4;
    r->X = 3640;
    r->Z = 4400;
    r->WidthW = 1.82;
    r->HeightH = 0.91;
    k.Build.GetElevRegionsX(1)->Add(std::move(r));
    Draw();
    k.Build.Clear();
    k.SetCalculated(0);
    EXPECT_NE(Canvas.FindLine({364000, 440000}, {182000, 349000}), nullptr);  // the slope
    EXPECT_NE(Canvas.FindLine({182000, 349000}, {364000, 349000}), nullptr);  // the foot
    EXPECT_NE(Canvas.FindLine({364000, 349000}, {364000, 440000}), nullptr);  // the upright side
    // A rectangle would have this upper edge; a triangle must not.
    EXPECT_EQ(Canvas.FindLine({182000, 440000}, {364000, 440000}), nullptr);
}

TEST_F(ElevationMembersTest, AnnotationsOfAnotherMarkAreNotDrawn) {
    // This drawing's mark has identifier 0; one dimension and one text each
    // of it and of mark 5.
    for (Integer id : {0, 5}) {
        auto d = std::make_unique<TDimensions>();
        d->Kind = 2;
        d->Flags = 1024;
        d->Floor = 1;
        d->P1 = {0, Y};
        // The two lengths differ so that the text tells whose dimension was drawn: 910 for this
        // mark, 1820 for the other.
        d->P2 = {id == 0 ? 91000.0 : 182000.0, Y};
        d->P3 = {0, Y};
        d->Z3 = 100000;
        d->CmdInt = id;
        // Names the base class's Add, so an Add declared in the list's own class is not picked.
        // The list takes over the object.
        PlanCoreLists().Dimensions->TObjectList<TDimensions>::Add(std::move(d));
        TAnnotationRec t{};
        t.Flags = 1024;
        t.Attr9 = 1;
        t.Attr10 = 1;
        t.Attr20 = 3;
        t.Attr290 = 200000;
        t.Attr298 = 250000;
        t.Attr307 = id;
        t.Text.set(id == 0 ? "自" : "他");
        t.P1 = t.P2 = {100000, Y};
        t.P3 = {150000, Y};
        Model().Annotations[Model().Annotations.Append()] = t;
    }
    Draw();
    // Emptied before the expectations, so the dimensions do not stay behind for later tests.
    PlanCoreLists().Dimensions->Clear();
    std::set<std::string> texts;
    for (const TRecordedCall& c : Canvas.CallsOf("TextOut")) texts.insert(c.Text);
    EXPECT_TRUE(texts.count("910"));
    EXPECT_TRUE(texts.count("自"));
    // The other mark's records differ from the drawn ones only in identifier, length and text, so
    // the identifier is what keeps them out.
    EXPECT_FALSE(texts.count("1820"));
    EXPECT_FALSE(texts.count("他"));
}

TEST(ElevationRoofPitch, RiseFourPerTenWritesTenAndFour) {
    TRecordingCanvas c;
    TDrawPtnParam it;
    it.Visible = true;
    it.Values[1] = 1;
    it.Values[2] = 3;
    // Rise 40000 over run 100000, written as 4 to a base of 10.
    DrawRoofPitchMark(c, it, 5000, 0, 0, 100000, 40000);
    EXPECT_EQ(c.Count("Line"), 3);
    std::set<std::string> t;
    for (const TRecordedCall& r : c.CallsOf("TextOut")) t.insert(r.Text);
    EXPECT_EQ(t, (std::set<std::string>{"10", "4"}));
    // The triangle sits 200 mm above the middle (50000, 20000) of the line.
    const double k = 20000 / std::sqrt(1.16);  // 200 mm along the slope
    // The slope's centre is at 20000 + 20000 = 40000. With sqrt(1 + 0.4 x 0.4) = sqrt(1.16), k is
    // about 18570, so the side runs from (31430, 32572) to (68570, 47428).
    EXPECT_NE(c.FindLine({50000 - k, 40000 - 0.4 * k}, {50000 + k, 40000 + 0.4 * k}, 1), nullptr);
    // Cleared so that the count below belongs to the two calls that follow.
    c.Clear();
    DrawRoofPitchMark(c, it, 5000, 0, 0, 100000, 0);
    // A level line has no pitch to write, and an upright one has no run to divide the rise by.
    // Neither may leave a single call.
    DrawRoofPitchMark(c, it, 5000, 0, 0, 0, 100000);
    EXPECT_EQ(c.Calls.size(), 0u);
}

TEST_F(ElevationMembersTest, RoofFaceCutByTheMarkLineAtItsPlaneHeight) {
    TRoofFaceRec f{};
    f.Layer = 1;
    f.Floor = 2;
    // Together with PlaneC = -1 this is 0.4 y - z = 0. The height counts from the level of floor
    // 2, at 3400 mm.
    f.PlaneB = 0.4;  // z = 0.4 y (mm)
    f.PlaneC = -1;
    f.PointCount = 4;
    f.Outline.set(0, {0, 0});
    f.Outline.set(1, {364000, 0});
    f.Outline.set(2, {364000, 273000});
    f.Outline.set(3, {0, 273000});
    Model().RoofFaces[Model().RoofFaces.Append()] = f;
    TRoofFaceRec lower = f;  // lower surfaces are not drawn
    lower.Layer = 2;
    Model().RoofFaces[Model().RoofFaces.Append()] = lower;
    TRoofFaceRec aside = f;  // outline the mark's line misses
    // Moves the near edge to Y = 200000; the outline then spans 200000 to 273000 and the mark at
    // 136500 passes outside it.
    aside.Outline.set(0, {0, 200000});
    aside.Outline.set(1, {364000, 200000});
    Model().RoofFaces[Model().RoofFaces.Append()] = aside;
    Draw();
    // 3400 mm + 0.4 x 1365 mm = 3946 mm over the whole mark.
    EXPECT_EQ(TagCount(cElevRoofFaceBase + 1), 1);
    EXPECT_TRUE(HasSegment(cElevRoofFaceBase + 1, {0, 394600}, {364000, 394600}));
    EXPECT_EQ(TagCount(cElevRoofFaceBase + 2), 0);
    EXPECT_EQ(TagCount(cElevRoofFaceBase + 3), 0);
}

TEST_F(ElevationMembersTest, ColumnTensionTextsOnlyWhileCalculated) {
    Draw();
    // Finds a text by content and by position to within one unit, since the same figures could
    // stand elsewhere. The pointer leads into Canvas.Calls and does not survive the next Draw.
    auto textAt = [&](const std::string& T, double E, double H) -> const TRecordedCall* {
        for (const TRecordedCall& c : Canvas.Calls)
            if (c.Op == "TextOut" && c.Text == T && std::fabs(c.Args[0] - E) < 1 && std::fabs(c.Args[1] - H) < 1) return &c;
        return nullptr;
    };
    EXPECT_EQ(textAt("12.3450", 0, 195000), nullptr);

    TKeisanMain& k = TestResults();
    k.SetCalculated(1);
    auto j = std::make_unique<TColmJoint>();
    // Ties the joint to column 1, whose centre is at 0 along the mark; the texts are expected
    // there.
    j->OfsIndex = cElevColumnBase + 1;
    j->Storey = 1;
    j->HoldDownN = 12345;  // N
    // Index 1 is written at the head of the storey and index 0 at its foot, with the Plus value
    // above the Minus value.
    j->DataX->Plus->SetRequiredT(1, 4567);
    j->DataX->Minus->SetRequiredT(1, 1234);
    // No Minus value is set for the foot, so its second line must read 0.000 and not be dropped.
    j->DataX->Plus->SetRequiredT(0, 2000);
    k.ColmJoints.Add(std::move(j));
    Draw();
    k.ColmJoints.Clear();
    k.SetCalculated(0);

    // Storey 1 of the column: 土台天 500 mm to 2階梁天 3400 mm.
    const TRecordedCall* hold = textAt("12.3450", 0, 195000);
    // Newtons are written as kilonewtons: 12345 becomes 12.3450 with four decimals, while the head
    // and foot values take three. The height is the middle of the storey, (50000 + 340000) / 2 =
    // 195000.
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(hold->Align, 5);
    const TRecordedCall* head = textAt("4.567\r\n1.234", 0, 340000);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Align, 4);
    const TRecordedCall* foot = textAt("2.000\r\n0.000", 0, 50000);
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->Align, 6);
}

// The report figure through the printer to PDF: poppler reads its texts.
TEST_F(ElevationMembersTest, ReportFigurePrintsToPdfWithItsTexts) {
    // The test needs an outside program to read the PDF back, so it is skipped, not failed, where
    // that is not installed.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext missing";
    const TScratchFolder scratch;
    const std::string pdf = scratch.File("elevation_report.pdf");
    TPrinter printer;
    printer.SetFileName(pdf);
    ASSERT_TRUE(printer.SetPaperName("A4横"));
    printer.BeginDoc();
    TQPaintBox box{printer.PageWidth(), printer.PageHeight()};
    box.SetPixelRect(0, 0, printer.PageWidth(), printer.PageHeight());
    // A square of 10 m with the 3.64 m house inside, leaving room around it for the dimensions and
    // axis labels that are searched for.
    box.ZoomToWorldRect(false, -300000, -300000, 700000, 700000);
    {
        // The inner block ends the canvas's life before EndDoc, so it no longer refers to the
        // printer's canvas when the document is closed.
        TVCLCanvas canvas(printer.Canvas(), &box);
        TElevDrawParam p;
        p.Building = &Model();
        p.Results = &TestResults();
        p.PaintBox = &box;
        p.Scale = 5000;
        p.ReportMode = 1;
        p.Mark.Kind = 1;
        p.Mark.X1 = 0;
        p.Mark.Y1 = Y;
        p.Mark.X2 = 364000;
        p.Mark.Y2 = Y;
        p.PatternOf = Pattern;
        DrawElevation(canvas, p, &Lines, nullptr);
    }
    printer.EndDoc();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::string text;
    // The dash sends the text to standard output, and the quotes keep a path with spaces together.
    // If the pipe cannot be opened, text stays empty and the expectations below fail.
    if (FILE* f = popen(("pdftotext '" + pdf + "' -").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        pclose(f);
    }
    // The whole text is printed on failure, as it is not fixed in which order the pieces come out
    // of the PDF.
    for (const char* t : {"1350", "X0", "X4", "3640"}) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

}  // namespace

namespace {

// Only the kinds listed are shown.
TElevPatternOf OnlyKinds(std::set<Word> Kinds) {
    // Captures the set by value, because the returned function outlives the parameter. Kinds not
    // listed still get their values and are merely not visible.
    return [Kinds](Word Kind, TDrawPtnParam& P) {
        AllShown(Kind, P);
        P.Visible = Kinds.count(Kind) != 0;
    };
}

}  // namespace

TEST_F(ElevationMembersTest, BuildingOutlineSeenFromTheMarkSide) {
    Pattern = OnlyKinds({cElevOutline});
    Draw();
    // The extents below mean nothing for an empty list, where they would keep their start values.
    ASSERT_GT(Lines.Count(), 0);
    double e0 = 1e300, e1 = -1e300, h0 = 1e300, h1 = -1e300;
    for (int32_t k = 0; k < Lines.Count(); ++k) {
        EXPECT_EQ(Lines.Tag(k), cElevFrameTag);
        const TLine3D l = Lines.Items()[k];
        e0 = std::min({e0, l.P1.X, l.P2.X}), e1 = std::max({e1, l.P1.X, l.P2.X});
        h0 = std::min({h0, l.P1.Y, l.P2.Y}), h1 = std::max({h1, l.P1.Y, l.P2.Y});
    }
    // The members reach from the first column's outer face to the last one's,
    // from the sill's foot to the beam top at 2階梁天 3400 mm.
    EXPECT_LE(e0, 0);
    // The end columns reach past the axes, to -5250 and 370000, hence bounds and not exact values.
    EXPECT_GE(e1, 364000);
    EXPECT_LE(h0, 50000);
    EXPECT_NEAR(h1, 340000, 1);
    for (const TRecordedCall& c : Canvas.CallsOf("Line")) EXPECT_EQ(c.PenColor, clBlack);
    // Hidden: nothing.
    Pattern = OnlyKinds({});
    // The count of 0 also shows that the lines of the previous drawing are gone from the list.
    Draw();
    EXPECT_EQ(Lines.Count(), 0);
}

TEST_F(ElevationMembersTest, WindAreaFacesStartOneThreeFiveMetresAboveTheFloorWhileCalculated) {
    Pattern = OnlyKinds({cElevWindArea, cElevWindLabel});
    Draw();
    EXPECT_EQ(Lines.Count(), 0);  // no results: no figure
    TKeisanMain& k = TestResults();
    k.SetCalculated(1);
    Draw();
    // Taken back before the ASSERT, so that a failure cannot leave the shared results marked as
    // calculated.
    k.SetCalculated(0);
    ASSERT_GT(Lines.Count(), 0);
    double h0 = 1e300, h1 = -1e300;
    for (int32_t i = 0; i < Lines.Count(); ++i) {
        const TLine3D l = Lines.Items()[i];
        h0 = std::min({h0, l.P1.Y, l.P2.Y}), h1 = std::max({h1, l.P1.Y, l.P2.Y});
    }
    // The wind faces start 1350 mm above the storey's floor (FL 550 mm over
    // the 土台天 500 mm), where the calculation's 1.35 m line lies.
    EXPECT_NEAR(h0, 55000 + 135000, 1);
    // The faces end at the upper level, so they are 340000 - 190000 = 150000, or 1500 mm, high.
    EXPECT_NEAR(h1, 340000, 1);
    std::set<std::string> texts;
    for (const TRecordedCall& c : Canvas.CallsOf("TextOut")) texts.insert(c.Text);
    EXPECT_TRUE(texts.count("1"));
}

TEST_F(ElevationMembersTest, ShapeDimensionsBetweenTheRegionEdges) {
    TKeisanMain& k = TestResults();
    k.SetCalculated(1);
    k.Build.Clear();
    for (auto [z, h] : {std::pair{1350.0, 2.05}, std::pair{3400.0, 1.0}}) {
        auto r = std::make_unique<TFlplWHData>();
        r->Z = z;
        r->WidthW = 3.64;
        r->HeightH = h;
        k.Build.GetElevRegionsX(1)->Add(std::move(r));
    }
    // A region edge 455 mm off axis X0 under storey 1.
    auto r = std::make_unique<TFlplWHData>();
    // Spans 455 to 455 + 910 = 1365 mm across and 3400 to 3900 mm in height. It adds two width
    // edges and one height edge to those of the two full-width regions.
    r->X = 455;
    r->Z = 3400;
    r->WidthW = 0.91;
    r->HeightH = 0.5;
    k.Build.GetElevRegionsX(1)->Add(std::move(r));
    Pattern = OnlyKinds({cElevAreaFigure, cElevShapeDimension});
    Draw();
    k.Build.Clear();
    k.SetCalculated(0);
    // A multiset, because the test has to tell a dimension written once from one written twice.
    std::multiset<std::string> texts;
    for (const TRecordedCall& c : Canvas.CallsOf("TextOut")) texts.insert(c.Text);
    // Widths 0 | 455 | 1365 | 3640 with the whole 3640 below; heights
    // 1350 | 3400 | 3900 | 4400 mm with the whole 3050 beside.
    for (const char* t : {"455", "910", "2275", "2050", "500", "3050"}) EXPECT_TRUE(texts.count(t)) << t;
    // The overall width appears a single time although two regions have it.
    EXPECT_EQ(texts.count("3640"), 1u);
    // Both edges off the axes lie nearer X0 than X4: the offsets 455 and
    // 910 from X0 once more, at 1FL + 1550 mm.
    EXPECT_EQ(texts.count("455"), 2u);
    // Once in the chain of widths, from 455 to 1365, and once in the row of offsets.
    EXPECT_EQ(texts.count("910"), 2u);
    // The rest up to X4, 3640 - 1365 = 2275, belongs to the chain alone and is not repeated among
    // the offsets.
    EXPECT_EQ(texts.count("2275"), 1u);
    bool offsetLine = false;
    for (int32_t i = 0; i < Lines.Count(); ++i) {
        const TLine3D l = Lines.Items()[i];
        // Looks for a level line from X0 to 455 mm at 210000 or higher, which sets the row of
        // offsets apart from the chain of widths below the figure. One unit of slack covers
        // rounding.
        offsetLine |= std::fabs(l.P1.Y - l.P2.Y) < 1 && std::fabs(std::min(l.P1.X, l.P2.X)) < 1 &&
                      std::fabs(std::max(l.P1.X, l.P2.X) - 45500) < 1 && l.P1.Y > 55000 + 155000 - 1;
    }
    EXPECT_TRUE(offsetLine);
}
