/*
 * Tests the on-screen input mark, the TInpVar state that owns one, and the fitting of windows to
 * the work area. The fixture swaps in a drawer that records positions, so a test can count how
 * often a mark was drawn or erased without a canvas; both actions go through the same drawer. The
 * cross test uses the real drawer on a bitmap and reads its pixels.
 */
#include "core/operations/input_mark_drawer_testing.h"
#include "core/operations/input_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/shapes/figures.h"
#include "geometry/paint_box.h"
#include "geometry/point_lists.h"
#include "geometry/segment_list.h"
#include "platform/canvas.h"
#include "platform/string_list.h"

namespace {

std::vector<TPoint2D> gMarks;
// Ignores the canvas and paint box, which is why the fixture tests can pass null for both.
void CountingDrawer(TCanvas*, TQPaintBox*, double X, double Y) { gMarks.push_back({X, Y}); }

class InputState : public ::testing::Test {
protected:
    void SetUp() override {
        gMarks.clear();
        SetInputMarkDrawer(CountingDrawer);
    }
    // The cross test sets no drawer itself, so it depends on this reset when it runs after the
    // fixture tests.
    void TearDown() override { SetInputMarkDrawer(nullptr); }
};

TEST_F(InputState, MoveToRedrawsOnlyAwayFromTheShownMark) {
    TInputPoint p(nullptr, nullptr);
    EXPECT_TRUE(p.MoveTo({1000, 1000}));
    EXPECT_EQ(gMarks.size(), 1u);
    EXPECT_FALSE(p.MoveTo({1050, 1000}));  // within the pick distance
    EXPECT_EQ(gMarks.size(), 1u);
    EXPECT_TRUE(p.MoveTo({3000, 1000}));
    ASSERT_EQ(gMarks.size(), 3u);  // erased at the old point, drawn at the new
    const TPoint2D m1 = gMarks[1], m2 = gMarks[2];
    EXPECT_EQ(m1.X, 1000);
    EXPECT_EQ(m2.X, 3000);
    p.Hide();
    // This is 10 units from the last point and would be ignored if the mark were shown. Only one
    // call is added, since a hidden mark has no old position to erase.
    EXPECT_TRUE(p.MoveTo({3010, 1000}));  // hidden: moves and draws
    EXPECT_EQ(gMarks.size(), 4u);
    p.Reset();  // shown: erased
    EXPECT_EQ(gMarks.size(), 5u);
    EXPECT_FALSE(p.Shown);
    EXPECT_EQ(p.GetX(), 0);
    p.Reset();  // hidden: nothing
    EXPECT_EQ(gMarks.size(), 5u);
}

TEST_F(InputState, ClearStoresTheResetValuesAndAssignCopiesEverything) {
    TInpVar a(nullptr, nullptr), b(nullptr, nullptr);
    // The reset state is not all zeros: the indexes go to -1, Limit to 40 and FlagOn to true, so
    // zero-filling the object would not do the same.
    a.Clear();
    EXPECT_EQ(a.PickedRecord, -1);
    EXPECT_EQ(a.IntE, -1);
    EXPECT_EQ(a.Limit, 40);
    EXPECT_TRUE(a.FlagOn);
    EXPECT_EQ(a.Step, 0);

    a.Step = 2;
    a.Names->Add("x");
    a.Points->AddPoint(1, 2, 3, 0);
    a.Lines->AddSegment(0, 0, 0, 1, 1, 0, 0);
    // High indexes are set here and below to show that Assign copies whole arrays, not just their
    // first elements.
    a.PointArrays[1][39] = {5, 6};
    a.Work3[83] = 9;
    a.Text2 = "金物";
    a.Len6 = 2.5;
    a.Figure->Records->Add();
    a.InputPoint->MoveTo({100, 200});
    b.Assign(a);
    EXPECT_EQ(b.Step, 2);
    EXPECT_EQ(b.Names->Count(), 1);
    EXPECT_EQ(b.Points->Count(), 1);
    EXPECT_EQ(b.Lines->Count(), 1);
    const TPoint2D q = b.PointArrays[1][39];
    EXPECT_EQ(q.Y, 6);
    EXPECT_EQ(b.Work3[83], 9);
    EXPECT_EQ(b.Text2, "金物");
    EXPECT_EQ(b.Len6, 2.5);
    EXPECT_EQ(b.Figure->Records->Count(), 1);
    // The records are copied into b's own figure. With a shared pointer, clearing a would empty b
    // as well.
    EXPECT_NE(b.Figure, a.Figure);
    EXPECT_TRUE(b.InputPoint->Shown);
    EXPECT_EQ(b.InputPoint->GetY(), 200);

    size_t drawn = gMarks.size();
    a.Clear();
    EXPECT_EQ(gMarks.size(), drawn + 1);  // the shown mark is removed
    EXPECT_EQ(a.Names->Count(), 0);
    EXPECT_EQ(a.Figure->Records->Count(), 0);
    const TPoint2D z = a.PointArrays[1][39];
    EXPECT_EQ(z.Y, 0);
    EXPECT_EQ(a.Text2, "");
}

TEST_F(InputState, VerticesStopAtTheLimit) {
    TInpVar v(nullptr, nullptr);
    v.Clear();
    v.Limit = 10;
    for (int i = 0; i < 12; ++i) v.AddVertex({double(i), 0});
    EXPECT_EQ(v.Count2, 10);
    // Starting from 10 vertices, 50 more are offered under a limit of 99, but the count stops at
    // 40.
    v.Limit = 99;  // never past the array
    for (int i = 0; i < 50; ++i) v.AddVertex({double(i), 0});
    EXPECT_EQ(v.Count2, 40);
}

TEST(InputMark, TheBuiltInCrossCancelsWhenDrawnTwice) {
    TQPaintBox box(100, 100);
    // Maps 1000 world units onto 100 pixels, so the mark at 500,500 falls well inside the bitmap.
    box.ZoomToWorldRect(false, 0, 0, 1000, 1000);
    TCanvas* c = box.Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect({0, 0, 100, 100});
    c->Pen()->SetColor(clBlack);
    TInputPoint p(c, &box);
    p.MoveTo({500, 500});
    int dark = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) dark += c->GetPixel(x, y) != clWhite;
    EXPECT_GT(dark, 20);
    // The drawer has to put the pen mode back, or later drawing on this canvas would use the
    // mark's mode.
    EXPECT_EQ(c->Pen()->Mode(), pmCopy);
    p.Reset();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(c->GetPixel(x, y), clWhite) << x << "," << y;
}

TEST(WindowPlacement, FormsFitTheWorkAreaWithAMargin) {
    // A margin of 10 on each side: the right edge goes from 1920 to 1910 and the bottom from 1040
    // to 1030.
    EXPECT_EQ(FitRectToWorkArea({0, 0, 1920, 1040}), (TRect{10, 10, 1910, 1030}));
}

}  // namespace

#include <QWidget>

#include "core/ui/window_placement.h"

namespace {

TEST(WindowPlacement, FitFormToWorkAreaUsesTheDesktopWorkArea) {
    QWidget w;
    FitFormToWorkArea(&w);
    TRect area = GetWorkArea();
    EXPECT_EQ(w.geometry().left(), area.Left + 10);
    // A margin on both sides takes 20 off the width. geometry() leaves out the window frame, so
    // these are client area numbers.
    EXPECT_EQ(w.geometry().width(), area.Width() - 20);
    FitFormToWorkArea(nullptr);  // nothing to fit
}

}  // namespace
