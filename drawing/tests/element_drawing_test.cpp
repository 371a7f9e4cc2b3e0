// Geometry and colours of the per-kind plan routines, on the recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/shapes/drawing_styles.h"
#include "core/shapes/dxf_reader.h"
#include "core/settings/environment_globals.h"
#include "drawing/elements/column_drawing.h"
#include "drawing/plan/floor_drawing.h"
#include "drawing/elements/foundation_drawing.h"
#include "drawing/elements/frame_member_drawing.h"
#include "drawing/elements/grid_drawing.h"
#include "drawing/elements/opening_drawing.h"
#include "drawing/elements/other_element_drawing.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/plan/plan_drawing_service.h"
#include "drawing/plan/plan_sub_passes.h"
#include "drawing/elements/wall_drawing.h"
#include "drawing/tests/overlay_results_fake.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"
#include "tests/support/recording_canvas.h"

namespace {

struct TElementFixture : ::testing::Test {
    TScopedModel M;
    TRecordingCanvas C;
    TDrawParam P;
    TEnvSettings SavedEnv = gEnvSettings;

    void SetUp() override {
        P.Building = &*M;
        P.WorldRect = {-100000, -100000, 100000, 100000};
        P.PixelSize = {200, 200};
        P.Scale = 10000;
        for (auto& item : P.PtnData.Params) {
            item.Visible = true;
            item.Values = {0, 1, 0, 0, 1, 0};
        }
    }
    void TearDown() override { gEnvSettings = SavedEnv; }

    std::vector<TRecordedCall> Lines() const { return C.CallsOf("Line"); }
    // Whether a Line joins A and B (either way round).
    bool HasLine(const TPoint2D& A, const TPoint2D& B, double Tol = 1e-6) const {
        return C.FindLine(A, B, Tol) != nullptr;
    }
};

TColmRec Post(const TPoint2D& At, Byte Kind, double W = 10000) {
    TColmRec c{};
    c.ColmType = Kind;
    c.Width = c.Depth = W;
    c.Pos = At;
    return c;
}

TEST_F(TElementFixture, ColumnIsItsSectionWithTheXInItsKindsColour) {
    M->Columns.Append(Post({0, 0}, 1));
    DrawPlan_Column(C, 1, P);
    ASSERT_EQ(C.Count("Line"), 6);  // two diagonals, four sides
    EXPECT_TRUE(HasLine({-5000, -5000}, {5000, 5000}));
    EXPECT_TRUE(HasLine({5000, -5000}, {-5000, 5000}));
    EXPECT_TRUE(HasLine({-5000, 5000}, {-5000, -5000}));
    for (const auto& l : Lines()) EXPECT_EQ(l.PenColor, gEnvColors[42]);
    EXPECT_EQ(C.Count("Arc"), 0);

    // "×印" 1 leaves the X out; a selected column is drawn in entry 7;
    // monochrome output in black.
    C.Clear();
    P.PtnData.Params[14].Values[2] = 1;
    M->Columns[1].Mark = 1;
    DrawPlan_Column(C, 1, P);
    EXPECT_EQ(C.Count("Line"), 4);
    EXPECT_EQ(Lines()[0].PenColor, gEnvColors[7]);
    C.Clear();
    P.Monochrome = 1;
    DrawPlan_Column(C, 1, P);
    EXPECT_EQ(Lines()[0].PenColor, clBlack);
}

TEST_F(TElementFixture, ThroughColumnMarkIsACircleOrAHexagonWithAVertexOnTop) {
    gEnvSettings.ThroughColmRadius = 12000;
    gEnvSettings.ThroughColmCircle = true;
    M->Columns.Append(Post({0, 0}, 0));
    DrawPlan_Column(C, 1, P);
    ASSERT_EQ(C.Count("Arc"), 1);
    EXPECT_DOUBLE_EQ(C.CallsOf("Arc")[0].Args[2], 12000);
    EXPECT_EQ(C.CallsOf("Arc")[0].PenColor, gEnvColors[41]);

    C.Clear();
    gEnvSettings.ThroughColmCircle = false;
    DrawPlan_Column(C, 1, P);
    EXPECT_EQ(C.Count("Arc"), 0);
    EXPECT_EQ(C.Count("Line"), 6 + 6);
    // First side from the top vertex to the one turned by 60°.
    EXPECT_TRUE(HasLine({0, 12000}, {-12000 * std::sin(M_PI / 3), 12000 * std::cos(M_PI / 3)}, 1e-6));
}

TEST_F(TElementFixture, ColumnReachDecidesWhetherItIsDrawnAtTheViewEdge) {
    // Half the diagonal of a 100 mm post is 70.7 mm (rounded: 7,071 / 2).
    M->Columns.Append(Post({100000 + 3000, 0}, 1));
    M->Columns.Append(Post({100000 + 8000, 0}, 1));
    DrawPlan_Column(C, 1, P);
    EXPECT_GT(C.Count("Line"), 0);
    C.Clear();
    DrawPlan_Column(C, 2, P);
    EXPECT_EQ(C.Count("Line"), 0);
}

TEST_F(TElementFixture, LowerColumnShowsOnlyItsXInTheLowerColumnColour) {
    M->Columns.Append(Post({0, 0}, 1));
    DrawPlan_LowerColumn(C, 1, P);
    ASSERT_EQ(C.Count("Line"), 2);
    EXPECT_EQ(Lines()[0].PenColor, gEnvColors[45]);
    EXPECT_EQ(Lines()[0].PenWidth, 0);  // "負×印線太" of item 27 (value 3 here: 0)
}

TEST_F(TElementFixture, BeamIsACentreLineOrAnOutlineWithItsHeightHatch) {
    TGridRec g{};
    g.Kind = 1;
    g.Floor = 2;
    M->Grids.Append(g);
    P.Layer = 1;
    TBeamRec b{};
    b.Floor = 2;
    b.BeamType = 1;  // 胴差
    b.Width = 12000;
    b.EndCode1 = b.EndCode2 = -1;  // no counterbores
    b.Line = {{-50000, 0}, {50000, 0}};
    M->Beams.Append(b);
    DrawPlan_Beam(C, 1, P);
    ASSERT_EQ(C.Count("Line"), 1);
    EXPECT_TRUE(HasLine({-50000, 0}, {50000, 0}));
    EXPECT_EQ(Lines()[0].PenColor, gEnvColors[58]);

    // Outline form: the four sides 60 mm either side, no hatch on the level.
    C.Clear();
    P.PtnData.Params[31].Values[2] = 1;
    DrawPlan_Beam(C, 1, P);
    EXPECT_EQ(C.Count("Line"), 4);
    EXPECT_TRUE(HasLine({-50000, -6000}, {50000, -6000}));
    EXPECT_TRUE(HasLine({50000, 6000}, {-50000, 6000}));

    // Above the level: 45° hatch lines in "上がり", below in "下がり".
    for (auto [z, entry] : {std::pair{3000.0, 65}, std::pair{-3000.0, 66}}) {
        C.Clear();
        M->Beams[1].Z = z;
        DrawPlan_Beam(C, 1, P);
        const auto lines = Lines();
        ASSERT_GT(lines.size(), 4u) << z;
        for (size_t i = 4; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].PenColor, gEnvColors[entry]);
            EXPECT_NEAR(std::fabs(lines[i].Args[2] - lines[i].Args[0]), std::fabs(lines[i].Args[3] - lines[i].Args[1]),
                        1e-6);
        }
    }

    // Wholly outside the widened view: nothing.
    C.Clear();
    M->Beams[1].Line = {{-50000, 106500}, {50000, 106500}};
    DrawPlan_Beam(C, 1, P);
    EXPECT_EQ(C.Calls.size(), 0u);
}

TEST_F(TElementFixture, WallSidesFollowItsThicknessAndSetTheBearingFaceBit) {
    TWallRec w{};
    w.ID = 4;
    w.WallType = 1;
    w.Thickness = 12000;
    w.P1 = {0, 0};
    w.P2 = {0, 80000};
    M->Walls.Append(w);
    DrawPlan_Wall(C, 1, P);
    EXPECT_EQ(C.Count("Line"), 4);
    EXPECT_TRUE(HasLine({6000, 0}, {6000, 80000}));
    EXPECT_TRUE(HasLine({-6000, 80000}, {-6000, 0}));
    EXPECT_EQ(Lines()[0].PenColor, gEnvColors[68]);
    EXPECT_TRUE(M->Walls[1].Flags & cWallBearingFace);

    // Lower walls take the colour of their kind; kinds 8 and above take 67.
    for (auto [kind, entry] : {std::pair{Byte(1), 68}, std::pair{Byte(5), 72}, std::pair{Byte(8), 67}}) {
        C.Clear();
        M->Walls[1].WallType = kind;
        DrawPlan_LowerWall(C, 1, P);
        EXPECT_EQ(C.Count("Line"), 4);
        EXPECT_EQ(Lines()[0].PenColor, gEnvColors[entry]) << int(kind);
    }
}

TEST_F(TElementFixture, BraceMarkStandsOnTheSideOfItsDirectionBits) {
    TWallRec w{};
    w.ID = 9;
    w.Thickness = 12000;
    w.P1 = {0, 0};
    w.P2 = {90000, 0};
    w.Flags = 0x0800;  // right-hand side, direction 1
    M->Walls.Append(w);
    THagaraRec brace{};
    brace.FrameKind = 7;
    brace.WallID = 9;
    brace.P1 = {0, -3000};
    brace.P2 = {90000, -3000};
    M->Hagara.Append(brace);
    gEnvSettings.BraceDrawStyle = 0;
    DrawPlan_WallBrace(C, 1, P);
    ASSERT_EQ(C.Count("Line"), 3);
    // Base 50 mm beyond the wall face, 150 mm back from the middle; far
    // point 300 mm on; apex 100 mm further out over the far point.
    EXPECT_TRUE(HasLine({30000, -11000}, {60000, -11000}, 1e-6));
    EXPECT_TRUE(HasLine({60000, -11000}, {60000, -21000}, 1e-6));
    EXPECT_EQ(Lines()[0].PenColor, gEnvColors[112]);
    EXPECT_TRUE(M->Hagara[1].Flags & cFlagDrawn);

    // Item 67 hidden: no mark, but the brace still counts as drawn.
    C.Clear();
    M->Hagara[1].Flags = 0;
    P.PtnData.Params[67].Visible = false;
    DrawPlan_WallBrace(C, 1, P);
    EXPECT_EQ(C.Calls.size(), 0u);
    EXPECT_TRUE(M->Hagara[1].Flags & cFlagDrawn);
}

// Showing bearing walls ("耐力壁線" 1 on the wall kind's item), a wall the
// calculation gives a zero brace multiplier shows no brace mark; every other
// wall shows its braces. Kinds beyond 妻壁 take 外壁's item.
TEST_F(TElementFixture, BracesPassHidesTheBracesOfAWallWithoutBraceValue) {
    TGridRec g{};
    g.Kind = 1;
    g.Floor = 1;
    M->Grids.Append(g);
    M->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
    P.Floor = P.Layer = 1;
    gEnvSettings.BraceDrawStyle = 0;
    TLabelResults R;
    SetCalcOverlayResults(&R);
    struct TCase {
        Byte Kind;
        int32_t OnItem;     // the item whose "耐力壁線" is 1 (0: none)
        bool Calculated;
        int Entry;          // 0 no calculation wall, 1 value 0, 2 value 2.0
        bool Drawn;
    };
    const TCase cases[] = {
        {0, 39, true, 1, false}, {0, 39, true, 2, true},  {0, 39, true, 0, true},  {0, 39, false, 1, true},
        {0, 0, true, 1, true},   {1, 40, true, 1, false}, {1, 39, true, 1, true},  {5, 45, true, 1, false},
        {6, 39, true, 1, false}, {6, 46, true, 1, true},
    };
    for (const TCase& c : cases) {
        M->Walls.Clear();
        M->Hagara.Clear();
        TWallRec w{};
        w.ID = 9;
        w.WallType = c.Kind;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.Thickness = 12000;
        w.P1 = {0, 0};
        w.P2 = {90000, 0};
        w.Flags = 0x0800;
        M->Walls.Append(w);
        THagaraRec brace{};
        brace.FrameKind = 7;
        brace.WallID = 9;
        brace.P1 = {0, -3000};
        brace.P2 = {90000, -3000};
        M->Hagara.Append(brace);
        for (int32_t item : {39, 40, 45, 46}) P.PtnData.Params[item].Values[2] = item == c.OnItem ? 1 : 0;
        R.IsCalculated = c.Calculated;
        R.WallBraces.clear();
        if (c.Entry) R.WallBraces[1] = c.Entry == 1 ? 0.0 : 2.0;
        C.Clear();
        DrawBracesPass(C, P);
        // The mark is three lines (see the brace mark above).
        EXPECT_EQ(C.Count("Line"), c.Drawn ? 3 : 0)
            << "kind " << int(c.Kind) << " item " << c.OnItem << " calculated " << c.Calculated << " entry " << c.Entry;
    }
    SetCalcOverlayResults(nullptr);
}

TEST_F(TElementFixture, OpeningIsACrossedRectangleAsThickAsItsWall) {
    TWallRec w{};
    w.ID = 3;
    w.Thickness = 12000;
    M->Walls.Append(w);
    TOpeningRec o{};
    o.WallID = 3;
    o.P1 = {0, 0};
    o.P2 = {40000, 0};
    M->Openings.Append(o);
    DrawPlan_Opening(C, 1, P);
    EXPECT_EQ(C.Count("Line"), 6);
    EXPECT_TRUE(HasLine({0, -6000}, {40000, 6000}));
    EXPECT_TRUE(HasLine({40000, -6000}, {0, 6000}));
    EXPECT_EQ(Lines()[0].PenColor, gEnvColors[83]);
    // Without its wall the opening is 50 mm wide.
    C.Clear();
    M->Openings[1].WallID = 77;
    DrawPlan_Opening(C, 1, P);
    EXPECT_TRUE(HasLine({0, -2500}, {40000, 2500}));
}

// The blocks of a foundation-block line, as (start, end) distances along it.
std::vector<std::pair<double, double>> Blocks(const TRecordingCanvas& C) {
    std::vector<std::pair<double, double>> out;
    const auto lines = C.CallsOf("Line");
    for (size_t i = 0; i + 3 < lines.size(); i += 4) {
        double lo = 1e300, hi = -1e300;
        for (size_t k = i; k < i + 4; ++k)
            for (int e : {0, 2}) lo = std::fmin(lo, lines[k].Args[e]), hi = std::fmax(hi, lines[k].Args[e]);
        out.push_back({lo, hi});
    }
    return out;
}

TEST_F(TElementFixture, FoundationBlocksAndTheirBadLengths) {
    TKisoBlockRec b{};
    b.Width = 10000;
    b.Line = {{-60000, 0}, {190000 - 60000, 0}};
    b.Line.P2.X = -60000 + 250000;  // 2,500 mm
    b.Attr17 = 100000;              // 1,000 mm blocks
    M->KisoBlocks.Append(b);
    P.WorldRect = {-100000, -100000, 300000, 100000};
    DrawPlan_FoundationBlock(C, 1, P);
    using V = std::vector<std::pair<double, double>>;
    EXPECT_EQ(Blocks(C), (V{{-60000, 40000}, {40000, 140000}, {140000, 190000}}));
    C.Clear();
    M->KisoBlocks[1].Attr33 = 1;  // fit: the first block takes the remainder
    DrawPlan_FoundationBlock(C, 1, P);
    EXPECT_EQ(Blocks(C), (V{{-60000, -10000}, {-10000, 90000}, {90000, 190000}}));

    // A block length of 0, below 0, a denormal, NaN or beyond the line: one block.
    for (double len : {0.0, -5.0, 1e-300, std::numeric_limits<double>::quiet_NaN(), 1e9}) {
        C.Clear();
        M->KisoBlocks[1].Attr17 = len;
        M->KisoBlocks[1].Attr33 = 0;
        DrawPlan_FoundationBlock(C, 1, P);
        EXPECT_EQ(Blocks(C), (V{{-60000, 190000}})) << len;
    }
    // Huge or non-finite coordinates from a file draw nothing.
    for (double x : {1e300, std::numeric_limits<double>::infinity()}) {
        C.Clear();
        M->KisoBlocks[1].Attr17 = 100000;
        M->KisoBlocks[1].Line.P2.X = x;
        DrawPlan_FoundationBlock(C, 1, P);
        EXPECT_EQ(C.Calls.size(), 0u) << x;
    }
}

TEST_F(TElementFixture, StripFoundationsMeetingInATeeDrawOnlyTheOutlineOfTheirUnion) {
    TNunoKisoRec through{};
    through.Width = 15000;
    through.Line = {{0, 0}, {100000, 0}};
    M->NunoKiso.Append(through);
    TNunoKisoRec abutting{};
    abutting.Width = 15000;
    abutting.Line = {{50000, 7500}, {50000, 60000}};
    M->NunoKiso.Append(abutting);
    DrawPlan_StripFoundation(C, 1, P);
    EXPECT_EQ(C.Count("Line"), 5);
    EXPECT_TRUE(HasLine({100000, 7500}, {57500, 7500}));
    EXPECT_TRUE(HasLine({42500, 7500}, {0, 7500}));
    EXPECT_TRUE(HasLine({0, -7500}, {100000, -7500}));
    C.Clear();
    DrawPlan_StripFoundation(C, 2, P);
    EXPECT_EQ(C.Count("Line"), 3);  // its end on the through strip is not drawn
    EXPECT_FALSE(HasLine({42500, 7500}, {57500, 7500}));
}

// The neighbours found through the order by left edge are exactly those a
// walk over every pair finds: a long strip starting far to the left, strips
// touching at a corner, a strip apart and one with a damaged width.
TEST_F(TElementFixture, StripNeighboursAreThoseWhoseBoxesMeet) {
    const struct {
        TPoint2D A, B;
        double Width;
    } strips[] = {
        {{-500000, 0}, {100000, 0}, 15000},     {{50000, 7500}, {50000, 60000}, 15000},
        {{100000, 0}, {100000, 90000}, 15000},  {{200000, 200000}, {300000, 200000}, 15000},
        {{107500, 97500}, {150000, 97500}, 15000}, {{0, 50000}, {0, 90000}, std::nan("")},
        {{-400000, 30000}, {-400000, -30000}, 12000},
    };
    for (const auto& s : strips) {
        TNunoKisoRec r{};
        r.Width = s.Width;
        r.Line = {s.A, s.B};
        M->NunoKiso.Append(r);
    }
    const TStripBoxes boxes = StripFoundationBoxes(*M);
    std::vector<int32_t> found;
    for (int32_t i = 1; i <= M->NunoKiso.Count(); ++i) {
        std::vector<int32_t> expected;
        const TStripBox& own = boxes.Boxes[size_t(i - 1)];
        for (int32_t j = 1; j <= M->NunoKiso.Count(); ++j) {
            const TStripBox& b = boxes.Boxes[size_t(j - 1)];
            if (j != i && b.X1 <= own.X2 && b.X2 >= own.X1 && b.Y1 <= own.Y2 && b.Y2 >= own.Y1) expected.push_back(j);
        }
        boxes.Meeting(i, found);
        EXPECT_EQ(found, expected) << i;
    }
    boxes.Meeting(1, found);
    EXPECT_EQ(found, (std::vector<int32_t>{2, 3, 7}));
}

TEST_F(TElementFixture, FoundationsInTheirColours) {
    TNunoKisoRec strip{};
    strip.Width = 15000;
    strip.Line = {{0, 0}, {50000, 0}};
    M->NunoKiso.Append(strip);
    DrawPlan_StripFoundation(C, 1, P);
    EXPECT_EQ(C.Count("Line"), 4);
    EXPECT_TRUE(HasLine({0, -7500}, {50000, -7500}));
    EXPECT_EQ(Lines()[0].PenColor, gEnvColors[37]);

    C.Clear();
    TAnkBoltRec bolt{};
    bolt.X = 2000;
    bolt.Y = 3000;
    M->AnkBolts.Append(bolt);
    gAnchorBoltSize = 1600;
    DrawPlan_AnchorBolt(C, 1, P);
    ASSERT_EQ(C.Count("Arc"), 1);
    EXPECT_EQ(C.CallsOf("Arc")[0].Args, (std::vector<double>{2000, 3000, 1600, 0, 2 * M_PI}));
    EXPECT_EQ(C.CallsOf("Arc")[0].PenColor, gEnvColors[174]);

    C.Clear();
    TKisoTukaRec post{};
    post.Width = post.Depth = 9000;
    post.Pos = {1000, 1000};
    M->KisoTuka.Append(post);
    P.PtnData.Params[104].Values[2] = 1;  // "×印" 1: the outline
    DrawPlan_FoundationPost(C, 1, P);
    EXPECT_EQ(C.Count("Line"), 4);
    EXPECT_EQ(Lines()[0].PenColor, gEnvColors[38]);
}

TEST_F(TElementFixture, ModuleGridDividesEveryAxisIntervalAndRefusesBadModules) {
    P.WorldRect = {-1000, -1000, 200000, 1000};
    P.PixelSize = {2000, 20};
    M->ModuleLength = 91000;
    for (double v : {0.0, 182000.0}) {
        TAxisPosRec a{};
        a.Coord = v;
        M->AxisPosX.Append(a);
        M->AxisPosY.Append(a);
    }
    gGridDiv = 4;
    DrawGridAxes(C, 0, P);
    std::vector<double> xs;
    for (const auto& d : C.CallsOf("SetPixel"))
        if (d.Args[1] == 0) xs.push_back(d.Args[0]);
    EXPECT_EQ(xs, (std::vector<double>{0, 45500, 91000, 136500, 182000}));
    EXPECT_EQ(C.CallsOf("SetPixel")[0].PenColor, gEnvColors[3]);

    // A module of 0, NaN or a pitch of three pixels or less draws nothing, at once.
    for (double module : {0.0, -91000.0, std::numeric_limits<double>::quiet_NaN(), 1200.0}) {
        C.Clear();
        M->ModuleLength = module;
        DrawGridAxes(C, 0, P);
        EXPECT_EQ(C.Count("SetPixel"), 0) << module;
    }
    C.Clear();
    M->ModuleLength = 91000;
    gGridDiv = 0;
    DrawGridAxes(C, 0, P);
    EXPECT_EQ(C.Count("SetPixel"), 0);
    gGridDiv = 1;
}

// Axes given out of order, twice at one place, or closer than the tolerance:
// a dot row takes the last interval that holds each step (worked by hand).
TEST_F(TElementFixture, ModuleGridTakesTheLastIntervalHoldingAStep) {
    struct TCase {
        std::vector<double> Axes, Dots;
        bool LastAtEdge = false;  // the last dot lands a hair either side of the view's edge
    };
    const TCase cases[] = {
        {{3000, 0, 1000}, {0, 500, 1000, 2000, 3000}},
        {{0, 1000, 1000, 3000}, {0, 500, 1000, 2000, 3000}},  // the empty interval holds nothing
        {{0, 1000, 1000}, {0, 500, 1000, 2000, 3000}},        // none holds 1000: module steps on
        {{0, 1000, 1000.00005, 3000}, {0, 500, 1000.00005, 2000.000025}, true},
    };
    P.WorldRect = {0, -1000, 3000, 1000};
    P.PixelSize = {300, 20};
    M->ModuleLength = 2000;
    gGridDiv = 2;
    for (const TCase& c : cases) {
        M->AxisPosX.Clear();
        M->AxisPosY.Clear();
        for (double v : c.Axes) {
            TAxisPosRec a{};
            a.Coord = v;
            M->AxisPosX.Append(a);
        }
        for (double v : {0.0, 1000.0}) {
            TAxisPosRec a{};
            a.Coord = v;
            M->AxisPosY.Append(a);
        }
        C.Clear();
        DrawGridAxes(C, 0, P);
        std::vector<double> xs;
        for (const auto& d : C.CallsOf("SetPixel"))
            if (d.Args[1] == 0) xs.push_back(d.Args[0]);
        ASSERT_GE(xs.size(), c.Dots.size()) << c.Axes.size();
        for (size_t i = 0; i < c.Dots.size(); ++i) EXPECT_NEAR(xs[i], c.Dots[i], 1e-6) << c.Axes.size() << " " << i;
        if (!c.LastAtEdge) {
            EXPECT_EQ(xs.size(), c.Dots.size());
        }
    }
    gGridDiv = 1;
}

TEST_F(TElementFixture, GridAxisLinesRunBetweenTheGuidesInTheirColours) {
    gGridExtent = {0, 0, 182000, 91000};
    gGridLegs = {};
    TAxisPosRec a{};
    a.Coord = 0;
    M->AxisPosX.Append(a);
    a.Coord = 150000;  // outside the view: not drawn
    M->AxisPosX.Append(a);
    a.Coord = 50000;
    a.NoNaming = 1;  // temporary
    M->AxisPosX.Append(a);
    for (int32_t i = 1; i <= 3; ++i) DrawPlan_GridLineX(C, i, P);
    ASSERT_EQ(C.Count("Line"), 2);
    EXPECT_TRUE(HasLine({0, -200000}, {0, 291000}));
    EXPECT_EQ(Lines()[0].PenColor, gEnvColors[11]);
    EXPECT_EQ(Lines()[1].PenColor, gEnvColors[12]);
}

// A temporary axis line keeps its storey in the byte after the status and its
// direction after the pattern set, as AddAxisLine writes them.
TEST_F(TElementFixture, TemporaryAxisLinesAreDrawnOnTheirOwnStorey) {
    gGridExtent = {0, 0, 182000, 91000};
    gGridLegs = {};
    P.PtnData.ID = 0;
    ASSERT_GT(AddAxisLine(Model(), "", 2, 2, 1u, 0, {-50000, -50000}, {50000, 50000}), 0);
    ASSERT_GT(AddAxisLine(Model(), "", 1, 0, 1u, 20000, {20000, 0}, {20000, 0}), 0);
    M->AxisLines[2].Length = 0;  // measured by the drawing along the X guide
    P.Floor = 2;
    DrawAxisLinesPass(C, P);
    EXPECT_TRUE(HasLine({-50000, -50000}, {50000, 50000}));
    EXPECT_EQ(C.Count("Line"), 1);
    C.Clear();
    P.Floor = 1;
    DrawAxisLinesPass(C, P);
    ASSERT_EQ(C.Count("Line"), 1);
    EXPECT_TRUE(HasLine({20000, -200000}, {20000, 291000}));
}

TEST_F(TElementFixture, FloorPanelArrowStandsBesideItsLeftmostPoint) {
    TFlplRec f{};
    f.Direction = 0;
    f.Attr135 = 1;
    const int32_t i = M->Floors.Append(f);
    const TPoint2D ring[] = {{0, 0}, {40000, 0}, {40000, 30000}, {0, 30000}, {0, 0}};
    M->Floors.Par(i).PointCount = 5;
    for (int k = 0; k < 5; ++k) M->Floors.Par(i).Outline.set(static_cast<size_t>(k), ring[k]);
    DrawPlan_Floor(C, 1, P);
    EXPECT_EQ(C.Count("Line"), 4);
    EXPECT_EQ(Lines()[0].PenColor, gEnvColors[92]);
    const auto texts = C.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "→");
    EXPECT_DOUBLE_EQ(texts[0].Args[0], -20000);
    EXPECT_DOUBLE_EQ(texts[0].Args[1], 15000);
}

TEST_F(TElementFixture, JoistsTakeTheirKindsColourAndItem) {
    TJoistRec j{};
    j.JoistType = 3;  // 天井根太: entry 90, item 76
    j.Width = 4500;
    j.Line = {{0, 0}, {0, 50000}};
    M->Joists.Append(j);
    P.PtnData.Params[76].Values[1] = 2;
    DrawPlan_Joist(C, 1, P);
    ASSERT_EQ(C.Count("Line"), 1);
    EXPECT_EQ(Lines()[0].PenColor, gEnvColors[90]);
    EXPECT_EQ(Lines()[0].PenWidth, 2);
}

TEST_F(TElementFixture, ServiceRedrawsByAddressAndAnswersMemberColours) {
    InstallPlanDrawing();
    M->Columns.Append(Post({0, 0}, 1));
    ModelPlanDrawing()->DrawPlanRecord(6, 1, C, P);
    EXPECT_EQ(C.Count("Line"), 6);
    ModelPlanDrawing()->DrawPlanRecord(6, 2, C, P);  // no such record: nothing
    EXPECT_EQ(C.Count("Line"), 6);
    EXPECT_EQ(MemberColor(42, 0, 0, 0, false, false), gEnvColors[42]);
    EXPECT_EQ(MemberColor(42, 0, 1, 0, false, false), gEnvColors[7]);
    EXPECT_EQ(MemberColor(42, 1, 1, 0, false, false), 0);
    EXPECT_THROW(ModelPlanDrawing()->DrawColor(191), ERangeError);
    UninstallPlanDrawing();
    EXPECT_EQ(ModelPlanDrawing(), nullptr);
}

TEST_F(TElementFixture, SubPassesPickTheStoreyAndFlagWhatTheyDraw) {
    TGridRec g{};
    g.Kind = 1;
    g.Floor = 1;
    M->Grids.Append(g);
    g.Floor = 2;
    M->Grids.Append(g);
    M->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
    TColmRec c = Post({0, 0}, 1);
    c.FloorLo = 1;
    c.FloorHi = 2;
    M->Columns.Append(c);
    TJoistRec j{};
    j.Floor = 2;
    j.Line = {{0, 0}, {0, 50000}};
    M->Joists.Append(j);
    P.Floor = 2;
    P.Layer = 2;
    DrawColumnsPass(C, P);
    DrawFloorFramingPass(C, P);
    DrawSillsPass(C, P);
    EXPECT_EQ(static_cast<uint32_t>(M->Columns[1].Flags) & (cFlagDrawn | cFlagDrawnBelow), cFlagDrawnBelow);
    EXPECT_TRUE(M->Joists[1].Flags & cFlagDrawn);
    P.Floor = 1;
    P.Layer = 1;
    M->Joists[1].Flags = 0;
    DrawFloorFramingPass(C, P);
    EXPECT_FALSE(M->Joists[1].Flags & cFlagDrawn);
}

}  // namespace

namespace {

// Values a damaged or foreign file can hold: the whole paint still ends, and
// draws what is sound.
TEST_F(TElementFixture, ValuesFromABadFileNeverHangOrCrashThePaint) {
    InstallPlanDrawing();
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    TGridRec g{};
    g.Kind = 1;
    g.Floor = 1;
    M->Grids.Append(g);
    M->ModuleLength = 1e-9;  // a module next to nothing
    for (double x : {0.0, 1e-7, 2e-7, 1e300, nan}) {
        TAxisPosRec a{};
        a.Coord = x;
        M->AxisPosX.Append(a);
        M->AxisPosY.Append(a);
    }
    TColmRec c = Post({inf, 0}, 0);
    c.FloorLo = 1;
    c.FloorHi = 2;
    M->Columns.Append(c);
    c = Post({0, 0}, 1, nan);
    c.FloorLo = 1;
    c.FloorHi = 2;
    M->Columns.Append(c);
    TWallRec w{};
    w.FloorLo = 1;
    w.FloorHi = 2;
    w.Thickness = nan;
    w.P1 = {0, 0};
    w.P2 = {1e308, 1e308};
    M->Walls.Append(w);
    TRoomRec room{};
    room.Floor = 1;
    room.PointCount = 255;  // more than the record holds
    M->Rooms.Append(room);
    TFlplRec f{};
    f.Floor = 1;
    const int32_t fi = M->Floors.Append(f);
    M->Floors.Par(fi).PointCount = -7;
    TKisoBlockRec b{};
    b.Width = 10000;
    b.Attr17 = 1e-300;
    b.Line = {{0, 0}, {1e11, 0}};
    M->KisoBlocks.Append(b);
    TAnnotationRec t{};
    t.Attr10 = 1;
    t.Attr20 = 2000000000;
    t.Attr12 = nan;
    t.Text.set("a,b");
    M->Annotations.Append(t);
    TJoistRec j{};
    j.Floor = 9;  // no such level
    M->Joists.Append(j);

    TQPaintBox box(200, 200);
    box.ZoomToWorldRect(false, -100000, -100000, 100000, 100000);
    TVCLCanvas canvas(box.Canvas(), &box);
    P.PaintBox = &box;
    P.Floor = 1;
    P.Layer = 1;
    P.PtnData.ID = 400;  // beyond every pattern set
    for (int32_t div : {1, 1000000}) {
        gGridDiv = div;
        DrawGridAxes(canvas, 0, P);
        DrawPlanAll(canvas, P);
    }
    gGridDiv = 1;
    // The pass still flags what belongs to the storey; an element on a level
    // that does not exist is not.
    EXPECT_TRUE(M->Columns[2].Flags & cFlagDrawn);
    EXPECT_TRUE(M->Rooms[1].Flags & cFlagDrawn);
    EXPECT_FALSE(M->Joists[1].Flags & cFlagDrawn);
    UninstallPlanDrawing();
}

}  // namespace

namespace {

// A LINE of 1820 DXF units placed at (X, 0), shown on the given storeys.
void AddUnderlayLine(double X, Integer Storeys, bool FollowScale) {
    auto d = std::make_unique<TDXFData>();
    ReadDxfText("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1820\n21\n0\n0\nENDSEC\n0\nEOF\n",
                TCadAttrTemplate{}, *d->Entities);
    d->ShownStoreys = Storeys;
    d->Scale = 0.01;
    d->FollowScale = FollowScale;
    d->SetX(X);
    Model().Lists.DXFData.Add(std::move(d));
}

TEST_F(TElementFixture, UnderlaysOfTheStoreyAreDrawnInTheirColourAtTheirScale) {
    EXPECT_STREQ(DrawItems[144].Name, "図形データ");
    AddUnderlayLine(-91000, 1 << 1, false);  // own scale 1/1: 1820 mm
    AddUnderlayLine(0, 1 << 2, false);       // storey 2 only
    AddUnderlayLine(-50000, 1 << 1, true);   // at the drawing scale 1/100
    P.Floor = 1;
    P.Scale = 100;  // 1/1: one DXF unit is 100 model units either way
    DrawDXFUnderlaysPass(C, P);
    ASSERT_EQ(C.Count("Line"), 2);
    EXPECT_TRUE(HasLine({-91000, 0}, {91000, 0}));
    EXPECT_TRUE(HasLine({-50000, 0}, {132000, 0}));
    for (const auto& l : Lines()) EXPECT_EQ(l.PenColor, gEnvColors[184]);
    const TList_DXFData& list = Model().Lists.DXFData;
    EXPECT_TRUE(list.GetItem(0).Flags & cFlagDrawn);
    EXPECT_FALSE(list.GetItem(1).Flags & cFlagDrawn);

    // A selected underlay in the selection colour; at 1/50 the following one
    // is half as long as at 1/100.
    C.Clear();
    Model().Lists.DXFData.GetItem(0).Flags |= 2;
    P.Scale = 5000;
    DrawDXFUnderlaysPass(C, P);
    ASSERT_EQ(C.Count("Line"), 2);
    EXPECT_EQ(Lines()[0].PenColor, gEnvColors[7]);
    EXPECT_TRUE(HasLine({-50000, 0}, {-50000 + 1820 * 5000.0, 0}));
}

}  // namespace
