// Annotation figures drawn on the chosen mark of the elevation window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "editor/plan/section_window_services.h"
#include "geometry/paint_box.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "platform/string_list.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/recording_canvas.h"
#include "views/elevation/elevation_dimension_input.h"
#include "views/elevation/section_window_model.h"
#include "views/tests/section_window_fixture.h"

namespace {

// Runs the elevation window's figure commands from end to end: a test adds a section mark, chooses
// it through MarkItemIndex, starts a command from the menu and sends it mouse events, then reads
// Model().Lists.HojoData back. Dialog answers have to be queued in H.Panel before the click that
// asks for them, and H.Tasks shows the undo steps. The mark list, the figure list and the level
// heights are global, so the constructor sets them up and the destructor puts them back. Elevation
// points are (E, H) with 100 units to the millimetre, E along the mark and H upwards.
class ElevationFigureTest : public TSectionWindowFixture {
protected:
    ElevationFigureTest() {
        PlanCoreLists().Danmen->Clear();
        Model().Lists.HojoData.Clear();
        Box.SetPixelRect(0, 0, 800, 600);
        // 160,000 by 120,000 units on 800 by 600 pixels is 200 units a pixel both ways. The
        // clicked points are multiples of 200 from the corner, so they fall on whole pixels and
        // come back exact.
        Box.ZoomToWorldRect(false, -20000, 0, 140000, 120000);
        InstallElevationInputCommands();
        SetSectionWindowHost(&Host);
        // A known level tells a height above the level from an absolute one: H 50,000 has to be
        // stored as 40,000. fLevel already holds the old value here.
        Model().LevelHeights[1] = 10000;
    }
    ~ElevationFigureTest() override {
        SetSectionWindowHost(nullptr);
        UninstallSectionCommand("SecCmd_AnnotationInput");
        UninstallSectionCommand("SecCmd_AnnotationEdit");
        UninstallSectionCommand("SecCmd_Delete");
        PlanCoreLists().Danmen->Clear();
        Model().Lists.HojoData.Clear();
        Model().LevelHeights[1] = fLevel;
    }
    // Makes a mark and lists it in the window under the ID of the stored item, which is also
    // returned. The mark is not chosen yet: the test sets MarkItemIndex itself.
    Integer AddMark(double X1, double Y1, double X2, double Y2) {
        auto d = TDanmen::CreateWith(0, 0, "A", X1, Y1, X2, Y2, 0, 0);
        PlanCoreLists().Danmen->Add(d);
        const Integer id = PlanCoreLists().Danmen->GetItem(PlanCoreLists().Danmen->Count() - 1)->ID;
        W.MarkItems.push_back({"A", id});
        return id;
    }
    // The leading tab makes Line a child of the 記入 heading, so Items(0)->Items(0) is the command
    // under test. The posted queue is drained so that the command has started when the test reads
    // CurrentOp().
    void Start(const char* Line) {
        W.BuildSectionMenu(MenuLines({"\"記入\",cOpNone,No,No,,", Line}));
        W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(0));
        W.DrainPosted();
    }
    void Click(const TPoint2D& P, TMouseButton B = mbLeft) { Press(P, B); }
    // A figure on the elevation of a mark along plan X: E is plan X, H the
    // height above floor 1's level.
    int32_t AddFigure(uint8_t Shape, const TPoint2D& E0, const TPoint2D& E1, Integer Colour = 0) {
        // Uses the first mark of the list, so AddMark has to come before. Both points get plan Y
        // 0, which fits marks along Y = 0, and H 30,000 is stored as 20,000 above the level of
        // 10,000. The trailing 2 and 4.5 come back as HatchType and HatchPitch.
        const Integer id = PlanCoreLists().Danmen->GetItem(0)->ID;
        const double lv = Model().LevelHeight(1);
        const int32_t i = Model().Lists.HojoData.Add(1 << W.GetPatternId(), Shape, 1, 1, 0, id, Colour, 0, 1,
                                                     {E0.X, 0}, {E1.X, 0}, E0.Y - lv, E1.Y - lv, 2, 3, 4.5);
        Model().Lists.HojoData.GetItem(i).Flags |= 1024;
        return i;
    }
    // Reverses the conversion of AddFigure: a stored 20,000 plus the level of 10,000 is H 30,000
    // again. E is read from plan X, so this suits marks along plan X; the line test, on a mark
    // along plan Y, reads GetY instead.
    TPoint2D ElevOf(int32_t I, int32_t K) {
        const THojoData& h = Model().Lists.HojoData.GetItem(I);
        return {h.GetX(K), h.GetZ(K) + Model().LevelHeight(1)};
    }
    // Runs what the click has posted before returning, so the test sees the figure list after the
    // confirm.
    void ClickAndConfirm(const TPoint2D& P) {
        Click(P);
        W.DrainPosted();
    }

    // Default member initialisers run before the constructor body, so this keeps the level from
    // before the 10,000 is written. The destructor puts it back for later tests.
    Double fLevel = Model().LevelHeights[1];
};

TEST_F(ElevationFigureTest, LineStoredWithTheMarkHeightsAboveTheLevelAndTheDialogStyle) {
    const Integer id = AddMark(0, 0, 0, 91000);  // along plan Y
    W.MarkItemIndex = 0;
    Start("\t\"線\",cOpHojoLine_Inp,No,Yes,MenuClick,");
    ASSERT_EQ(W.CurrentOp(), cOpHojoLine_Inp);
    // Drops the tasks recorded so far, so that Undos() counts from here.
    H.Tasks.clear();
    TList_HojoData& list = Model().Lists.HojoData;

    Click({0, 50000});
    ASSERT_EQ(W.Inp().Step, 1);
    // A second point within 1 mm of the first takes no dialog.
    Click({0, 50000});
    EXPECT_EQ(H.Panel.Calls.size(), 0u);
    // Cancel: nothing stored, the second point still wanted.
    H.Panel.QueueCancel();
    Click({91000, 30000});
    EXPECT_EQ(list.Count(), 0);
    // The first point survives the cancel too: the next accepted click still stores a line that
    // starts at H 50,000.
    EXPECT_EQ(W.Inp().Step, 1);

    TAnnotationStyleValues v;
    v.Colour = 255, v.LineType = 2, v.LineWidth = 3;
    H.Panel.Queue(v);
    Click({91000, 30000});
    ASSERT_EQ(list.Count(), 1);
    // The cancelled dialog is recorded as well, so index 1 is the accepted one.
    ASSERT_EQ(H.Panel.Calls.size(), 2u);
    EXPECT_EQ(H.Panel.Calls[1].Call.Caption, "記入線入力");
    EXPECT_FALSE(H.Panel.Calls[1].Call.Silent);
    const THojoData& h = list.GetItem(0);
    EXPECT_EQ(h.FigType, 0);
    EXPECT_EQ(h.Window, 1);
    EXPECT_EQ(h.Storey, 1);
    EXPECT_EQ(h.SectionDir, 1);
    EXPECT_EQ(h.Section, id);
    EXPECT_EQ(h.PatternSet, 1 << W.GetPatternId());
    EXPECT_EQ(h.Colour, 255);
    EXPECT_EQ(h.LineType, 2);
    EXPECT_EQ(h.LineWidth, 3);
    // On a mark along plan Y the E of a point becomes its plan Y.
    EXPECT_DOUBLE_EQ(h.GetY(0), 0);
    EXPECT_DOUBLE_EQ(h.GetY(1), 91000);
    // Heights are kept above the level height of floor 1 (10,000).
    EXPECT_DOUBLE_EQ(h.GetZ(0), 40000);
    EXPECT_DOUBLE_EQ(h.GetZ(1), 20000);
    // One step for the stored line: neither the refused second point nor the cancel pushed one.
    EXPECT_EQ(Undos(), 1);
    EXPECT_EQ(W.Inp().Step, 0);
    EXPECT_TRUE(W.ContinuousEnabled);

    // With 連続 ticked the next figure takes the dialog silently.
    W.ContinuousChecked = true;
    H.Panel.Queue(v);
    Click({10000, 60000});
    Click({20000, 60000});
    ASSERT_EQ(list.Count(), 2);
    EXPECT_TRUE(H.Panel.Calls.back().Call.Silent);
}

TEST_F(ElevationFigureTest, CircleKeepsItsCentreAndARightClickTakesTheGridPoint) {
    AddMark(0, 0, 91000, 0);  // along plan X
    W.MarkItemIndex = 0;
    Start("\t\"円\",cOpHojoCircle_Inp,No,Yes,MenuClick,");
    ASSERT_EQ(W.CurrentOp(), cOpHojoCircle_Inp);
    Click({20000, 40000});
    ASSERT_EQ(W.Inp().Step, 1);
    Move({50000, 40000});
    Click({50000, 40000}, mbRight);
    // In step 1 the right click gives up the first point instead of taking a second one.
    EXPECT_EQ(W.Inp().Step, 0);
    // The plan window's grid snap, not the drawn segments.
    const TPoint2D grid = Host.SnapPoint(-1, 50000, 40000);
    EXPECT_DOUBLE_EQ(W.Inp().Pt1.X, grid.X);
    EXPECT_DOUBLE_EQ(W.Inp().Pt1.Y, grid.Y);
    // This left click replaces the grid point as the centre. H 40,000 is stored as Z 30,000 above
    // the level.
    Click({30000, 40000});
    TAnnotationStyleValues v;
    H.Panel.Queue(v);
    Click({30000, 70000});
    ASSERT_EQ(Model().Lists.HojoData.Count(), 1);
    const THojoData& h = Model().Lists.HojoData.GetItem(0);
    EXPECT_EQ(h.FigType, 2);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "記入円入力");
    EXPECT_DOUBLE_EQ(h.GetX(0), 30000);
    EXPECT_DOUBLE_EQ(h.GetZ(0), 30000);
    // Radius 30,000: the elevation distance of the two points.
    EXPECT_DOUBLE_EQ(std::hypot(h.GetX(1) - h.GetX(0), h.GetZ(1) - h.GetZ(0)), 30000);
}

TEST_F(ElevationFigureTest, NothingBeforeAMarkIsChosen) {
    AddMark(0, 0, 91000, 0);
    W.MarkItemIndex = -1;
    Start("\t\"矩形\",cOpHojoRect_Inp,No,Yes,MenuClick,");
    TAnnotationStyleValues v;
    // With an answer waiting, a dialog would be accepted and a rectangle stored. Zero calls at the
    // end show that the clicks stop before asking.
    H.Panel.Queue(v);
    Click({20000, 40000});
    Click({30000, 60000});
    EXPECT_EQ(Model().Lists.HojoData.Count(), 0);
    EXPECT_EQ(H.Panel.Calls.size(), 0u);
}

TEST_F(ElevationFigureTest, CopyPutsTheFirstPointOnTheTargetAndDropsTheHatching) {
    AddMark(0, 0, 91000, 0);
    W.MarkItemIndex = 0;
    Start("\t\"複写\",cOpHojoLine_Ofs,No,Yes,MenuClick,");
    ASSERT_EQ(W.CurrentOp(), cOpHojoLine_Ofs);
    AddFigure(0, {10000, 30000}, {40000, 30000});
    H.Tasks.clear();
    // Picked near its second point.
    Click({39000, 30000});
    ASSERT_EQ(W.Inp().Step, 1);
    // A second click on the pick position does not confirm.
    ClickAndConfirm({39000, 30000});
    EXPECT_EQ(Model().Lists.HojoData.Count(), 1);
    // The shift is the target minus the first point, (60,000 - 10,000, 80,000 - 30,000) = (50,000,
    // 50,000), although the pick was near the other end. The second point therefore goes from E
    // 40,000 to 90,000.
    ClickAndConfirm({60000, 80000});
    ASSERT_EQ(Model().Lists.HojoData.Count(), 2);
    EXPECT_DOUBLE_EQ(ElevOf(1, 0).X, 60000);
    EXPECT_DOUBLE_EQ(ElevOf(1, 0).Y, 80000);
    EXPECT_DOUBLE_EQ(ElevOf(1, 1).X, 90000);
    EXPECT_DOUBLE_EQ(ElevOf(1, 1).Y, 80000);
    // The source holds 2 and 4.5 from AddFigure, so these zeros come from the copy command.
    EXPECT_EQ(Model().Lists.HojoData.GetItem(1).HatchType, 0);
    EXPECT_DOUBLE_EQ(Model().Lists.HojoData.GetItem(1).HatchPitch, 0);
    // The source is left unmarked once the copy is stored.
    EXPECT_EQ(Model().Lists.HojoData.GetItem(0).Mark, 0);
    EXPECT_EQ(Undos(), 1);
}

TEST_F(ElevationFigureTest, MoveShiftsBothCornersOfARectangle) {
    AddMark(0, 0, 91000, 0);
    W.MarkItemIndex = 0;
    Start("\t\"移動\",cOpHojoRect_Mov,No,Yes,MenuClick,");
    AddFigure(1, {20000, 20000}, {50000, 40000});
    Click({20000, 30000});  // on its left side
    ASSERT_EQ(W.Inp().Step, 1);
    // 200 mm along the mark and 300 mm higher than the first corner.
    ClickAndConfirm({40000, 50000});
    ASSERT_EQ(Model().Lists.HojoData.Count(), 1);
    // The shift runs from the first corner (20,000, 20,000), not from the pick at (20,000,
    // 30,000). Measured from the pick, the rise would be 20,000 and this corner would end at H
    // 40,000.
    EXPECT_DOUBLE_EQ(ElevOf(0, 0).X, 40000);
    EXPECT_DOUBLE_EQ(ElevOf(0, 0).Y, 50000);
    EXPECT_DOUBLE_EQ(ElevOf(0, 1).X, 70000);
    EXPECT_DOUBLE_EQ(ElevOf(0, 1).Y, 70000);
}

TEST_F(ElevationFigureTest, ChangeGivesEveryMarkedCircleTheDialogStyle) {
    AddMark(0, 0, 91000, 0);
    W.MarkItemIndex = 0;
    Start("\t\"変更\",cOpHojoCircle_Chg,No,Yes,MenuClick,");
    // Colour 7 here and the extra pattern bit on the second circle make the starting values
    // differ, so equal values at the end have to come from the command.
    const int32_t a = AddFigure(2, {20000, 40000}, {25000, 40000}, 7);
    const int32_t b = AddFigure(2, {60000, 40000}, {65000, 40000});
    const int32_t c = AddFigure(2, {100000, 40000}, {105000, 40000});
    AddFigure(2, {60000, 100000}, {62000, 100000});  // outside the box, not clicked
    Model().Lists.HojoData.GetItem(b).PatternSet |= 1 << 5;
    Click({25000, 40000});  // on the first circle
    EXPECT_EQ(Model().Lists.HojoData.GetItem(a).Mark, 1);
    // The box runs from E 50,000 to 110,000 and from H 20,000 to 60,000. The second and third
    // circles, of radius 5,000, lie wholly inside it.
    Move({50000, 20000});
    Box.MouseDown(mbLeft, ssLeft, Px(50000), Py(20000));
    W.CommandDispatch(cePress, 0);
    Box.MouseMove(ssLeft, Px(110000), Py(60000));
    W.CommandDispatch(ceMove, 0);
    Box.MouseUp(mbLeft, 0, Px(110000), Py(60000));
    W.CommandDispatch(ceRelease, 0);
    EXPECT_EQ(Model().Lists.HojoData.GetItem(b).Mark, 1);
    EXPECT_EQ(Model().Lists.HojoData.GetItem(c).Mark, 1);
    EXPECT_EQ(Model().Lists.HojoData.GetItem(3).Mark, 0);
    TAnnotationStyleValues v;
    v.Colour = 99, v.LineType = 3, v.LineWidth = 5;
    // One answer serves all three marked circles; a dialog for each would show up as three calls.
    H.Panel.Queue(v);
    W.CommandDispatch(ceConfirm, 0);
    ASSERT_EQ(H.Panel.Calls.size(), 1u);
    EXPECT_EQ(H.Panel.Calls[0].Call.Caption, "記入円変更");
    EXPECT_FALSE(H.Panel.Calls[0].Call.Silent);
    for (int32_t i : {a, b, c}) {
        const THojoData& h = Model().Lists.HojoData.GetItem(i);
        EXPECT_EQ(h.Colour, 99);
        EXPECT_EQ(h.LineType, 3);
        EXPECT_EQ(h.LineWidth, 5);
        EXPECT_EQ(h.PatternSet, 1 << W.GetPatternId());  // the first one's
        EXPECT_EQ(h.Mark, 0);
    }
    EXPECT_EQ(Model().Lists.HojoData.GetItem(3).Colour, 0);
}

TEST_F(ElevationFigureTest, LineOffsetByANegativeDistanceGoesToTheOtherSide) {
    AddMark(0, 0, 91000, 0);
    W.MarkItemIndex = 0;
    Start("\t\"線ｵﾌｾｯﾄ\",cOpHojoData_OfsL,No,Yes,MenuClick,");
    AddFigure(0, {10000, 50000}, {60000, 50000});
    Click({30000, 50000});
    ASSERT_EQ(W.Inp().Step, 1);
    Move({30000, 70000});  // above: the line's left side
    EXPECT_EQ(W.Inp().IntA, 1);
    TMoveAmountValues v;
    v.Amount = -20000;  // -200 mm
    H.Panel.Queue(v);
    ClickAndConfirm({30000, 70000});
    ASSERT_EQ(Model().Lists.HojoData.Count(), 2);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "線オフセット");
    // On the left side +20,000 would give H 70,000. The minus sign turns it to 50,000 - 20,000 =
    // 30,000, and E stays as it was.
    EXPECT_NEAR(ElevOf(1, 0).X, 10000, 1e-6);
    EXPECT_NEAR(ElevOf(1, 0).Y, 30000, 1e-6);
    EXPECT_NEAR(ElevOf(1, 1).X, 60000, 1e-6);
    EXPECT_NEAR(ElevOf(1, 1).Y, 30000, 1e-6);
    // The offset copy keeps the hatching values.
    EXPECT_EQ(Model().Lists.HojoData.GetItem(1).HatchType, 2);
    EXPECT_DOUBLE_EQ(Model().Lists.HojoData.GetItem(1).HatchPitch, 4.5);
}

TEST_F(ElevationFigureTest, LineDeleteMarksOnlyLinesAndConfirmRemovesThem) {
    AddMark(0, 0, 91000, 0);
    W.MarkItemIndex = 0;
    AddFigure(0, {10000, 80000}, {30000, 80000});
    Model().Lists.HojoData.GetItem(0).Mark = 1;  // left by another command
    Start("\t\"削除\",cOpHojoLine_Del,No,Yes,MenuClick,");
    ASSERT_EQ(W.CurrentOp(), cOpHojoLine_Del);
    // Without this clearing, the confirm below would also delete a line that was not picked in
    // this command.
    EXPECT_EQ(Model().Lists.HojoData.GetItem(0).Mark, 0);
    AddFigure(0, {20000, 30000}, {50000, 30000});
    AddFigure(1, {25000, 25000}, {35000, 35000});  // a rectangle inside the box
    AddFigure(0, {70000, 30000}, {90000, 30000});
    H.Tasks.clear();
    // Nothing marked: a confirm answers nothing and pushes no undo step.
    W.CommandDispatch(ceConfirm, 0);
    EXPECT_EQ(Model().Lists.HojoData.Count(), 4);
    EXPECT_EQ(Undos(), 0);
    // The box runs from E 15,000 to 40,000 and from H 20,000 to 40,000. The line at index 1 goes
    // on to E 50,000, so one end inside is enough to mark it; the rectangle at index 2 is wholly
    // inside but is no line.
    Move({15000, 20000});
    Box.MouseDown(mbLeft, ssLeft, Px(15000), Py(20000));
    W.CommandDispatch(cePress, 0);
    Box.MouseMove(ssLeft, Px(40000), Py(40000));
    W.CommandDispatch(ceMove, 0);
    Box.MouseUp(mbLeft, 0, Px(40000), Py(40000));
    W.CommandDispatch(ceRelease, 0);
    EXPECT_EQ(Model().Lists.HojoData.GetItem(1).Mark, 1);
    EXPECT_EQ(Model().Lists.HojoData.GetItem(2).Mark, 0);
    Click({80000, 30000});
    EXPECT_EQ(Model().Lists.HojoData.GetItem(3).Mark, 1);
    W.CommandDispatch(ceConfirm, 0);
    // Indices 1 and 3 are gone and the rest close up: the first line stays at 0 and the rectangle
    // moves from 2 to 1.
    ASSERT_EQ(Model().Lists.HojoData.Count(), 2);
    EXPECT_EQ(Model().Lists.HojoData.GetItem(0).FigType, 0);
    EXPECT_DOUBLE_EQ(Model().Lists.HojoData.GetItem(0).GetX(0), 10000);
    EXPECT_EQ(Model().Lists.HojoData.GetItem(1).FigType, 1);
    EXPECT_EQ(Undos(), 1);
}

}  // namespace
