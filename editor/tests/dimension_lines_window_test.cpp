// Stored dimension lines on the real main window offscreen: drawn by a
// redraw of the plan (flagged as drawn, pixels on the canvas) and then found
// by the pick.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <string>

#include "core/shapes/dimension_lines.h"
#include "core/paths/program_paths.h"
#include "drawing/params/draw_params.h"
#include "editor/tests/kept_open_document.h"
#include "editor/tests/test_program_folder.h"
#include "editor/view/plan_view_state.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/generation/derived_refresh.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/plan_core_lists.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "tests/support/kept_program_globals.h"

namespace {

class DimensionLinesWindowTest : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    // The project's calculation kind, building levels and house, put back too.
    TKeptOpenDocument fKeptDocument;
    void SetUp() override {
        fKeptInfo = OpenBuildInfo();
        ASSERT_NO_FATAL_FAILURE(fProgram.Make({"Master", "Image"}));
        OpenBuildInfo().FloorCount = 2;
    }
    void TearDown() override {
        PlanCoreLists().Dimensions->Clear();
        OpenBuildInfo() = fKeptInfo;
    }
    TTestProgramFolder fProgram;
    TBuildInfoRec fKeptInfo;
};

int Differing(const QImage& A, const QImage& B) {
    int n = 0;
    for (int y = 0; y < A.height() && y < B.height(); ++y)
        for (int x = 0; x < A.width() && x < B.width(); ++x)
            if (A.pixel(x, y) != B.pixel(x, y)) ++n;
    return n;
}

TEST_F(DimensionLinesWindowTest, AStoredDimensionIsDrawnAndPicked) {
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    w.resize(1200, 800);
    w.show();
    QApplication::processEvents();
    ASSERT_NE(DimensionServices(), nullptr);

    BuildingModel& m = Model();
    m.LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
    EnsureStoreyLevelRecords(m, 2);
    const int32_t keptLevel = gCurLevelIndex;
    gCurLevelIndex = 3;
    TQPaintBox& box = *w.pntBrd;
    box.ZoomToWorldRect(false, -50000, -50000, 414000, 323000);
    w.Core().PlanRepainted();
    QApplication::processEvents();
    const QImage before = w.pntBrd->grab().toImage();

    // One line on every floor, so whichever the window shows carries one.
    TList_Dimensions& dims = *PlanCoreLists().Dimensions;
    for (uint8_t floor = 0; floor <= 6; ++floor) {
        TDimensionInit d;
        d.Floor = floor;
        d.Layers = -1;
        d.Scale = gScale;
        d.P1 = {50000, 150000};
        d.P2 = {300000, 150000};
        d.P3 = {50000, 180000};
        d.Number = dims.NextNumber();
        const int at = dims.Add(d);
        dims.GetItem(at)->Flags |= cDimDrawnFlag;  // stale: the redraw clears it
    }
    box.Repaint();
    w.Core().PlanRepainted();
    QApplication::processEvents();
    const QImage after = w.pntBrd->grab().toImage();

    int drawn = 0;
    for (int i = 0; i < dims.Count(); ++i) drawn += (dims.GetItem(i)->Flags & cDimDrawnFlag) != 0;
    EXPECT_EQ(drawn, 1);
    EXPECT_GT(Differing(before, after), 100);

    // Picked near its middle at the window's scale; nothing far away.
    double dist = 0;
    const TPoint2D near{175000, 150000};
    const int32_t picked =
        dims.FindNearest(Model().LevelHeights, near, 0, 0, near, near, 0, dist, gDrawScale, 20000, 0);
    ASSERT_GE(picked, 0);
    EXPECT_NE(dims.GetItem(picked)->Flags & cDimDrawnFlag, 0);
    EXPECT_LT(dist, 20000);
    const TPoint2D far{175000, 300000};
    EXPECT_EQ(dims.FindNearest(Model().LevelHeights, far, 0, 0, far, far, 0, dist, gDrawScale, 20000, 0), -1);
    gCurLevelIndex = keptLevel;
}

}  // namespace
