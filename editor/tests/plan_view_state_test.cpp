#include "editor/view/plan_view_state.h"

#include <gtest/gtest.h>

#include <string>

#include "core/shapes/drawing_styles.h"
#include "core/settings/environment_globals.h"
#include "drawing/params/draw_params.h"
#include "drawing/elements/grid_drawing.h"
#include "drawing/plan/plan_drawing_service.h"
#include "drawing/tests/plan_fixture.h"
#include "editor/view/plan_redraw.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/canvas.h"
#include "platform/exceptions.h"

namespace {

// Puts the view globals back after each case.
class PlanViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        fSaved = {gScale, gPaperNo, gOffsetX, gOffsetY};
        fExtent = gGridExtent;
        fEnv = gEnvSettings;
        gScale = 5000;
        gPaperNo = 7;
        gOffsetX = gOffsetY = 10;
        gGridExtent = {};
        gEnvSettings = TEnvSettings{};
    }
    void TearDown() override {
        gScale = fSaved[0], gPaperNo = fSaved[1], gOffsetX = fSaved[2], gOffsetY = fSaved[3];
        gGridExtent = fExtent;
        gEnvSettings = fEnv;
    }
    TScopedModel fModel;
    TPlanViewWindow fView;

private:
    std::array<int32_t, 4> fSaved{};
    TGridExtent fExtent;
    TEnvSettings fEnv;
};

TEST_F(PlanViewTest, PaperTableHasTheTwentyFourSheets) {
    ASSERT_EQ(cPaperTable.size(), 24u);
    EXPECT_STREQ(cPaperTable[6].Name, "A3横");
    EXPECT_EQ(cPaperTable[6].W, 420);
    EXPECT_EQ(cPaperTable[6].H, 297);
    EXPECT_STREQ(cPaperTable[23].Name, "B5縦");
    EXPECT_EQ(cPaperTable[23].W, 182);
    EXPECT_EQ(cPaperTable[23].H, 257);
    // Every portrait row is its landscape row turned.
    for (size_t i = 0; i < 24; i += 2) {
        EXPECT_EQ(cPaperTable[i].W, cPaperTable[i + 1].H);
        EXPECT_EQ(cPaperTable[i].H, cPaperTable[i + 1].W);
    }
}

// Empty model, A3横 at 1/50, offsets 10/10, margin 10 px on a 1000 × 700
// box: the sheet alone, from (-2000 - 500 mm) to 21000 × 14850 mm beyond.
// Hand figures: centre (800000, 492500), half sizes 1050000 and 742500,
// usable 980 × 680 px; the height governs: half width round(742500/680*980)
// = 1070074; margin round(2140148 / 980 * 10) = 21838.
TEST_F(PlanViewTest, EmptyPlanShowsTheSheetWithMargin) {
    TQPaintBox box(1000, 700);
    EXPECT_FALSE(fView.FitViewWindow(box, *fModel, false));
    EXPECT_DOUBLE_EQ(fView.FWindow[0], 800000 - 1070074 - 21838);
    EXPECT_DOUBLE_EQ(fView.FWindow[2], 800000 + 1070074 + 21838);
    EXPECT_DOUBLE_EQ(fView.FWindow[1], -250000 - 21838);
    EXPECT_DOUBLE_EQ(fView.FWindow[3], 1235000 + 21838);
    EXPECT_EQ(fView.FPixelSize[0], 1000);
    EXPECT_EQ(fView.FPixelSize[1], 700);
    // The paint box shows at least that window.
    EXPECT_LE(box.GetWorldRect(0), fView.FWindow[0] + 1);
    EXPECT_GE(box.GetWorldRect(2), fView.FWindow[2] - 1);
    EXPECT_DOUBLE_EQ(fView.FFitScale, box.Scale());
}

// A5横 at 1/1: a sheet 210 mm wide. A column lifts the box to exactly
// 4000 mm wide (kept) or 3999 mm (widened to 8000 mm). The box is tall
// (700 × 1000) so the width governs once it is widened.
TEST_F(PlanViewTest, NarrowPlansWidenToEightMetres) {
    gPaperNo = 11;
    gScale = 100;
    const double left = -200000 - 10 * 100;  // sheet origin x
    struct Case {
        double ColumnX;
        double X1, X2;
    } cases[] = {
        // Kept: height (800000 after widening) governs; half width
        // round(400000/980*680) = 277551 around cx = -1000, margin 8163.
        {left + 400000, -1000 - 277551 - 8163, -1000 + 277551 + 8163},
        // Widened around cx = -1050; margin round(800000/680*10) = 11765.
        {left + 399900, -1050 - 400000 - 11765, -1050 + 400000 + 11765},
    };
    for (const Case& c : cases) {
        fModel->Columns.SetCount(0);
        TColmRec col{};
        col.Pos = {c.ColumnX, -190000};
        fModel->Columns.Append(col);
        TQPaintBox box(700, 1000);
        fView.FitViewWindow(box, *fModel, false);
        EXPECT_DOUBLE_EQ(fView.FWindow[0], c.X1) << c.ColumnX;
        EXPECT_DOUBLE_EQ(fView.FWindow[2], c.X2) << c.ColumnX;
    }
}

TEST_F(PlanViewTest, RecentreCentresThePlanOnTheSheet) {
    TQPaintBox box(1000, 700);
    // Empty plan: half the sheet, 148.5 rounding up.
    EXPECT_TRUE(fView.FitViewWindow(box, *fModel, true));
    EXPECT_EQ(gOffsetX, 210);
    EXPECT_EQ(gOffsetY, 149);
    // The fixture house (axes 0..5460 × 0..3640 mm, legs 2000 mm): the box
    // is 9460 × 7640 mm, 189.2 × 152.8 sheet mm at 1/50.
    plan_fixture::Build(*fModel);
    gGridExtent = {0, 0, plan_fixture::kXs[3], plan_fixture::kYs[2]};
    EXPECT_TRUE(fView.FitViewWindow(box, *fModel, true));
    EXPECT_EQ(gOffsetX, 115);  // round((420 - 189.2) / 2) = round(115.4)
    EXPECT_EQ(gOffsetY, 72);   // round((297 - 152.8) / 2) = round(72.1)
    // With a frame range the plan is centred in the range instead.
    EXPECT_TRUE(fView.FitViewWindow(box, *fModel, true, TSheetRange{20, 10, 320, 287}));
    EXPECT_EQ(gOffsetX, 75);  // 20 + (300 - 189.2) / 2 = 75.4
    EXPECT_EQ(gOffsetY, 72);  // 10 + (277 - 152.8) / 2 = 72.1
}

TEST_F(PlanViewTest, PaperScaleAndOffsetsMoveTheWindow) {
    TQPaintBox box(1000, 700);
    fView.FitViewWindow(box, *fModel, false);
    const auto a3 = fView.FWindow;
    gScale = 10000;  // 1/100: the sheet doubles in model units
    fView.FitViewWindow(box, *fModel, false);
    EXPECT_NEAR((fView.FWindow[2] - fView.FWindow[0]) / (a3[2] - a3[0]), 2.0, 0.01);
    gScale = 5000;
    gPaperNo = 9;  // A4横: 297 × 210
    fView.FitViewWindow(box, *fModel, false);
    EXPECT_LT(fView.FWindow[2] - fView.FWindow[0], a3[2] - a3[0]);
    gPaperNo = 7;
    gOffsetX = 30;  // the sheet moves 20 mm (100000) left of the grid
    fView.FitViewWindow(box, *fModel, false);
    EXPECT_DOUBLE_EQ(fView.FWindow[0], a3[0] - 100000);
    EXPECT_DOUBLE_EQ(SheetOrigin().X, -200000 - 30 * 5000.0);
}

TEST_F(PlanViewTest, FixedWindowKeepsTheUsersView) {
    TQPaintBox box(1000, 700);
    box.ZoomToWorldRect(false, 0, 0, 980000, 700000);
    box.SetFixedRange(true);
    fView.FitViewWindow(box, *fModel, true);
    EXPECT_EQ(gOffsetX, 10);  // no recentring in the fixed mode
    EXPECT_NEAR(fView.FWindow[0], box.GetWorldRect(0), 1);
    EXPECT_NEAR(fView.FWindow[2], box.GetWorldRect(2), 1);
}

TEST(PlanViewText, ScaleBoxIsReadLeniently) {
    struct {
        const char* Text;
        int32_t Scale;
    } cases[] = {{"50", 5000}, {"1", 100}, {"0", 100}, {"", 100}, {"abc", 100}, {"-5", 100},
                 {"1/50", 15000}, {"12.5", 1250}, {"1a0b0", 10000}};
    for (const auto& c : cases) EXPECT_EQ(ScaleFromText(c.Text), c.Scale) << c.Text;
}

TEST(PlanViewText, ComboKeysLetOnlyDigitsThrough) {
    EXPECT_TRUE(ViewComboKeyPasses(U'5', false));
    EXPECT_TRUE(ViewComboKeyPasses(U'\b', false));
    EXPECT_TRUE(ViewComboKeyPasses(U'\t', false));
    EXPECT_FALSE(ViewComboKeyPasses(U'a', false));
    EXPECT_FALSE(ViewComboKeyPasses(U'.', false));
    EXPECT_TRUE(ViewComboKeyPasses(U'v', true));   // Ctrl+V paste passes
    EXPECT_FALSE(ViewComboKeyPasses(U'\r', false));  // Enter is dropped
    EXPECT_FALSE(ViewComboKeyPasses(U'\r', true));
}

TEST(PlanViewText, OffsetTextThatIsNoIntegerRaises) {
    EXPECT_EQ(ViewIntFromText("25"), 25);
    EXPECT_THROW(ViewIntFromText("2.5"), EConvertError);
    EXPECT_THROW(ViewIntFromText("x"), EConvertError);
}

TEST(PlanViewText, FloorTextNamesStoreyAndHeight) {
    struct {
        Byte Floor;
        double Z;
        const char* Text;
    } cases[] = {{2, 0, " 2階 ±0"},        {2, 30000, " 2階 +300"}, {2, -15000, " 2階 -150"},
                 {0, 0, " GL ±0"},         {3, 12345, " R階 +123.45"}, {1, 5000, " 1階 +50"}};
    for (const auto& c : cases) {
        TGridRec g{};
        g.Floor = c.Floor;
        g.Z = c.Z;
        EXPECT_EQ(LevelStatusText(g, 2), c.Text);
    }
}

TEST(PlanViewText, CaptionCarriesProjectAndLevel) {
    TGridRec g{};
    g.Name.set("2階床");
    EXPECT_EQ(PlanCaption("ぬぺらく壁量", "1.0", false, "p", "c", &g), "ぬぺらく壁量 [1.0]");
    EXPECT_EQ(PlanCaption("ぬぺらく壁量", "1.0", true, "山田邸", "H001", nullptr), "ぬぺらく壁量 [1.0] - 山田邸(H001)");
    EXPECT_EQ(PlanCaption("ぬぺらく壁量", "1.0", true, "山田邸", "H001", &g),
              "ぬぺらく壁量 [1.0] - 山田邸(H001) <2階床>");
    // A level record without a name leaves no empty brackets behind.
    TGridRec unnamed{};
    EXPECT_EQ(PlanCaption("ぬぺらく壁量", "1.0", true, "山田邸", "H001", &unnamed), "ぬぺらく壁量 [1.0] - 山田邸(H001)");
}

// The view boxes set the view state: the paper by its row, the scale
// leniently, the grid division never 0, the offsets only when both boxes
// hold text; a bad offset stops there with the conversion message and keeps
// what was read before it.
TEST_F(PlanViewTest, TheViewBoxesSetTheViewState) {
    const int32_t keptDiv = gGridDiv, keptDraw = gDrawScale;
    struct Case {
        int32_t Paper;
        const char *Cut, *Grid, *X, *Y;
        int32_t PaperNo, Scale, Div, OffX, OffY;
        bool Problem;
    };
    const Case cases[] = {
        {6, "50", "2", "10", "10", 7, 5000, 2, 10, 10, false},
        {8, "10a0", "0", "-5", "25", 9, 10000, 1, -5, 25, false},
        {-1, "", "x", "", "99", 1, 100, 1, 10, 10, false},  // an empty box keeps the offsets
        {0, "150", "6", "12", "y", 1, 15000, 6, 12, 10, true},
        {0, "150", "6", "x", "30", 1, 15000, 6, 10, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.X);
        gOffsetX = gOffsetY = 10;
        const std::string problem = TakeViewFromControls(c.Paper, c.Cut, c.Grid, c.X, c.Y);
        EXPECT_EQ(gPaperNo, c.PaperNo);
        EXPECT_EQ(gScale, c.Scale);
        EXPECT_EQ(gDrawScale, c.Scale);
        EXPECT_EQ(gGridDiv, c.Div);
        EXPECT_EQ(gOffsetX, c.OffX);
        EXPECT_EQ(gOffsetY, c.OffY);
        EXPECT_EQ(!problem.empty(), c.Problem) << problem;
    }
    gGridDiv = keptDiv;
    gDrawScale = keptDraw;
}

// A notch widens or narrows by 1.1; a partial notch counts as one.
TEST(PlanViewText, WheelZoomsByNotches) {
    EXPECT_DOUBLE_EQ(WheelZoomScale(10, -120), 11);
    EXPECT_DOUBLE_EQ(WheelZoomScale(11, 120), 10);
    EXPECT_NEAR(WheelZoomScale(10, -240), 12.1, 1e-12);
    EXPECT_DOUBLE_EQ(WheelZoomScale(10, 30), 10 / 1.1);
    EXPECT_DOUBLE_EQ(WheelZoomScale(10, 0), 10);
}

// The fixture house drawn offscreen at 1/50 and 1/100: the sheet outline
// lies where the view state puts it and the house shrinks to half its
// pixel size at the smaller scale.
TEST_F(PlanViewTest, FixturePlanDrawsAtTwoScales) {
    plan_fixture::Build(*fModel);
    gGridExtent = {0, 0, plan_fixture::kXs[3], plan_fixture::kYs[2]};
    TDrawPtnList list;
    list.Load(1, NUPERAKU_SOURCE_DIR "/data/program/Master/作図環境.ini");
    TDrawPtnData pattern;
    list.GetPattern(1, pattern);
    InstallPlanDrawing();
    double houseWidth[2] = {};
    int i = 0;
    for (int32_t scale : {5000, 10000}) {
        gScale = scale;
        TQPaintBox box(800, 600);
        fView.FitViewWindow(box, *fModel, true);
        TDrawParam p = plan_fixture::Params(pattern, 1, 800, 600);
        p.PaintBox = &box;
        p.Scale = scale;
        p.WorldRect = {box.GetWorldRect(0), box.GetWorldRect(1), box.GetWorldRect(2), box.GetWorldRect(3)};
        TVCLCanvas canvas(box.Canvas(), &box);
        DrawPlanView(canvas, box, *fModel, p);
        TCanvas* c = box.Canvas();
        const TColor back = c->GetPixel(2, 2);
        // Sheet outline: its left edge, halfway up.
        const TPoint2D o = SheetOrigin();
        const int32_t sx = box.WorldToPixelX(o.X);
        const int32_t sy = box.WorldToPixelY(o.Y + cPaperTable[6].H * double(scale) / 2);
        bool outline = false;
        for (int dy = -3; dy <= 3 && !outline; ++dy) outline |= c->GetPixel(sx, sy + dy) == clBlue;
        EXPECT_TRUE(outline) << scale;
        // A column of the house is drawn.
        const int32_t cx = box.WorldToPixelX(plan_fixture::kXs[1]), cy = box.WorldToPixelY(plan_fixture::kYs[1]);
        bool drawn = false;
        for (int d = -2; d <= 2 && !drawn; ++d) drawn |= c->GetPixel(cx + d, cy) != back;
        EXPECT_TRUE(drawn) << scale;
        houseWidth[i++] = box.WorldToPixelX(plan_fixture::kXs[3]) - box.WorldToPixelX(0);
    }
    UninstallPlanDrawing();
    EXPECT_NEAR(houseWidth[0] / houseWidth[1], 2.0, 0.05);
}

}  // namespace
