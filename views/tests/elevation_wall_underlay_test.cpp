// Wall underlays picked on the elevation, changed and deleted; the flag of
// an outside-corner trim switched.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/masters/timber_stock.h"

#include "editor/plan/section_window_services.h"
#include "geometry/paint_box.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "platform/string_list.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"
#include "views/elevation/elevation_dimension_input.h"
#include "views/elevation/elevation_wall_panels.h"
#include "views/elevation/elevation_wall_underlays.h"
#include "views/tests/section_window_fixture.h"
#include "views/elevation/section_window_model.h"

namespace {

// Sets up one wall on the line of one mark; each test adds the framing, boards or trims it needs
// and drives the commands by clicks at world positions. Lengths are in hundredths of a millimetre.
// The wall is 12000 thick about Y 0, so its +Y face, where the boards lie, is at Y 6000. Model,
// marks and installed commands are global, and the destructor has to undo all of them.
class ElevationWallUnderlayTest : public TSectionWindowFixture {
protected:
    ElevationWallUnderlayTest() {
        PlanCoreLists().Danmen->Clear();
        Box.SetPixelRect(0, 0, 800, 600);
        Box.ZoomToWorldRect(false, -20000, 0, 200000, 160000);
        InstallElevationInputCommands();
        SetSectionWindowHost(&Host);
        // Framing heights count from the floor level, so a member with Z 0 is drawn at 10000. The
        // clicks on underlays include this offset; the boards carry absolute heights and do not.
        Model().LevelHeights[1] = 10000;
        // A wall along plan X, 120 mm thick, on the mark's line.
        TWallRec w{};
        // AddFraming writes the same number into WallID; the two must agree for a member to find
        // its wall.
        w.ID = 5;
        w.FloorLo = w.FloorHi = 1;
        w.Thickness = 12000;
        w.P1 = {0, 0};
        w.P2 = {182000, 0};
        Model().Walls.Append(w);
        auto d = TDanmen::CreateWith(0, 0, "A", 0, 0, 182000, 0, 0, 0);
        d->Lower = -50000;  // 500 mm either side of the line
        d->Upper = 50000;
        PlanCoreLists().Danmen->Add(d);
        W.MarkItems.push_back({"A", PlanCoreLists().Danmen->GetItem(0)->ID});
        W.MarkItemIndex = 0;
    }
    ~ElevationWallUnderlayTest() override {
        SetSectionWindowHost(nullptr);
        UninstallSectionCommand("SecCmd_WallUnderlayEdit");
        UninstallSectionCommand("SecCmd_OutTyoChange");
        UninstallSectionCommand("SecCmd_WallPlywoodCompose");
        UninstallSectionCommand("SecCmd_WallPlywoodDivide");
        UninstallSectionCommand("SecCmd_WallPlywoodEdge");
        PlanCoreLists().Danmen->Clear();
        Model().Walls.Clear();
        Model().Hagara.Clear();
        Model().Lists.OutTyo.Clear();
        Model().Lists.Gohan.Clear();
        Model().Lists.DanNet.Clear();
        Model().LevelHeights[1] = fLevel;
    }
    // An underlay (or another framing member) on the wall's +Y face: 30 mm
    // wide, its centre (120 - 30) / 2 = 45 mm off the wall's centre line.
    Integer AddFraming(Byte Kind, double Z, double Y = 4500) {
        THagaraRec r{};
        // This list counts from 1, unlike the board and trim lists, which count from 0. The ID
        // therefore equals the position that Append returns, until a deletion moves later records
        // down.
        r.ID = Model().Hagara.Count() + 1;
        r.WallID = 5;
        r.FrameKind = Kind;
        r.FloorLo = r.FloorHi = 1;
        r.Width = 3000;
        r.Depth = 4500;
        r.Z1 = r.Z2 = Z;
        r.MatCode1 = 1;
        r.P1 = {0, Y};
        r.P2 = {182000, Y};
        return Model().Hagara.Append(r);
    }
    // Returns a copy, good for reading only: a test that wants to set a flag has to write to
    // Model().Hagara itself.
    THagaraRec Rec(Integer I) { return Model().Hagara[I]; }
    // A board on the wall's +Y face from X0 to X1, 2.7 m high, with upright
    // support lines at Studs.
    int32_t AddBoard(double X0, double X1, std::initializer_list<double> Studs = {}) {
        auto g = std::make_unique<TGohan>();
        g->ID = Model().Lists.Gohan.Count() + 1;
        g->PieceKind = 3;
        g->BaseLine = {{0, 6000, 0}, {182000, 6000, 0}};
        // The outline is closed: the first corner is repeated at the end, so a rectangle has five
        // points.
        g->Outline = {{X0, 6000, 0}, {X1, 6000, 0}, {X1, 6000, 270000}, {X0, 6000, 270000}, {X0, 6000, 0}};
        for (double x : Studs) g->JointLines.push_back({{x, 6000, 0}, {x, 6000, 270000}});
        return Model().Lists.Gohan.Add(std::move(g));
    }
    void Start(const char* Line) {
        // The menu is rebuilt with a heading and this one command, so the command is found at item
        // 0 whatever its family.
        W.BuildSectionMenu(MenuLines({"\"壁\",cOpNone,No,No,,", Line}));
        W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(0));
        W.DrainPosted();
    }
    void Click(const TPoint2D& P) {
        Press(P);
        W.DrainPosted();
    }

    // Initialised before the constructor body sets the level to 10000, so it keeps the former
    // height for the destructor to put back.
    Double fLevel = Model().LevelHeights[1];
};

// Two conditions are told apart: the stud lies in the same place as the underlay but has another
// kind, while the third member has the right kind but lies at Y 300000, beyond the band's limit of
// 50000.
TEST_F(ElevationWallUnderlayTest, TheDrawingShowsTheUnderlaysOfTheMarkOnly) {
    const Integer on = AddFraming(14, 0);
    const Integer stud = AddFraming(6, 0);
    const Integer away = AddFraming(14, 0, 300000);  // far outside the depth band
    W.DrawNow();
    EXPECT_NE(Rec(on).Flags & cElevWallItemShown, 0u);
    EXPECT_EQ(Rec(stud).Flags & cElevWallItemShown, 0u);
    EXPECT_EQ(Rec(away).Flags & cElevWallItemShown, 0u);
}

TEST_F(ElevationWallUnderlayTest, DeleteTakesOnlyMarkedUnderlays) {
    const Integer stud = AddFraming(6, 0);
    AddFraming(14, 0);       // 台輪下地 at the floor
    AddFraming(14, 200000);  // 巾木下地 2 m up
    // The stud carries the same bit the command uses for its own marks, so a confirm that went by
    // the bit alone would delete it.
    Model().Hagara[stud].Flags |= 2;  // marked by another command
    Start("\t\"削除\",cOpWallShitaji_Del,No,Yes,MenuClick,");
    ASSERT_EQ(W.CurrentOp(), cOpWallShitaji_Del);
    W.DrawNow();
    H.Tasks.clear();
    // Nothing marked: nothing deleted, no undo step.
    W.CommandDispatch(ceConfirm, 0);
    EXPECT_EQ(Model().Hagara.Count(), 3);
    EXPECT_EQ(Undos(), 0);
    // A click near the floor picks the lower underlay; again unmarks it.
    Click({91000, 11000});
    // The lower underlay is drawn at 10000 + 0 and the upper one at 10000 + 200000, so a click at
    // 11000 is 1000 from the first and far from the second.
    EXPECT_NE(Rec(2).Flags & 2, 0u);
    EXPECT_EQ(Rec(3).Flags & 2, 0u);
    Click({91000, 11000});
    EXPECT_EQ(Rec(2).Flags & 2, 0u);
    Click({91000, 11000});
    W.CommandDispatch(ceConfirm, 0);
    ASSERT_EQ(Model().Hagara.Count(), 2);
    EXPECT_EQ(+Rec(1).FrameKind, 6) << "the stud marked elsewhere survives";
    // With record 2 gone the upper underlay has moved from position 3 to 2.
    EXPECT_DOUBLE_EQ(Rec(2).Z1, 200000);
    EXPECT_EQ(Undos(), 1);
}

TEST_F(ElevationWallUnderlayTest, ChangeWritesThePageAndLaysTheUnderlayInTheWallFace) {
    const Integer u = AddFraming(14, 0);
    Start("\t\"変更\",cOpWallShitaji_Chg,No,Yes,MenuClick,");
    W.DrawNow();
    // The edit runs while the click is being handled, so it has to be queued before it. It first
    // checks what the page was filled with from the record, then types new values.
    H.Panel.QueueEdit<TPage99Values>([](TPage99Values& v) {
        EXPECT_EQ(v.Material, 1);
        ASSERT_EQ(v.Rows.size(), 1u);
        EXPECT_EQ(v.Rows[0].Name, "高さ(BL～)");
        EXPECT_EQ(v.Rows[0].Kind, 4);
        v.Rows[0].Value = 5000;
        v.Material = 7;
        v.W = 4500;  // 45 mm wide: the centre 37.5 mm off the wall's
        v.H = 9000;
    });
    Click({91000, 11000});
    ASSERT_EQ(H.Panel.Calls.size(), 1u);
    EXPECT_EQ(H.Panel.Calls[0].Call.Caption, "壁下地材の変更");
    const THagaraRec r = Rec(u);
    EXPECT_DOUBLE_EQ(r.Z1, 5000);
    EXPECT_DOUBLE_EQ(r.Z2, 5000);
    EXPECT_EQ(+r.MatCode1, 7);
    EXPECT_DOUBLE_EQ(r.Width, 4500);
    EXPECT_DOUBLE_EQ(r.Depth, 9000);
    // The outer side stays flush with the wall face, so a new width shifts the centre: (12000 -
    // 4500) / 2 = 3750, where the old width of 3000 gave 4500.
    EXPECT_NEAR(r.P1.Y, 3750, 1e-6);
    EXPECT_NEAR(r.P2.Y, 3750, 1e-6);
    EXPECT_NEAR(r.P2.X, 182000, 1e-6);
    EXPECT_EQ(+(r.Flags & 2), 0u);

    // The same width: the underlay stays where it is; a cancel changes nothing.
    H.Panel.QueueEdit<TPage99Values>([](TPage99Values& v) {
        v.W = 4500;
        v.H = 9000;
    });
    // The underlay now stands at 10000 + 5000 = 15000, so the click has moved up with it. The
    // command is still running and needs no new start.
    Click({91000, 16000});
    EXPECT_NEAR(Rec(u).P1.Y, 3750, 1e-6);
    H.Panel.QueueCancel();
    Click({91000, 16000});
    // The cancelled page must leave the record as the last accepted one wrote it, with no mark
    // left behind.
    EXPECT_DOUBLE_EQ(Rec(u).Depth, 9000);
    EXPECT_EQ(Rec(u).Flags & 2, 0u);
}

TEST_F(ElevationWallUnderlayTest, CornerTrimFlagSwitchesOnTheNearestPickableTrim) {
    TList_OutTyo& trims = Model().Lists.OutTyo;
    for (double x : {50000.0, 52000.0}) {
        TOutTyo t;
        // Bit 1024 makes a trim pickable here; bit 2048 is the one the command switches.
        t.Flags = 1024;
        t.Line = {{x, 0, 10000}, {x, 0, 300000}};
        trims.Add(t);
    }
    trims.GetItem(1).Flags = 0;  // not pickable
    Start("\t\"出隅\",cOpOutTyo_Chg,No,Yes,MenuClick,");
    // The click is exactly on the second trim, but that one is not pickable, so the choice falls
    // on the first, 2000 away. A pick by distance alone would fail here.
    Click({52000, 100000});
    EXPECT_EQ(trims.GetItem(0).Flags, 1024 | 2048);
    EXPECT_EQ(trims.GetItem(1).Flags, 0);
    // The second click on the same spot switches the bit off again and must leave 1024 alone.
    Click({52000, 100000});
    EXPECT_EQ(trims.GetItem(0).Flags, 1024);
}

TEST_F(ElevationWallUnderlayTest, WallPlywoodIsMarkedByClickOrBoxAndDeletedOnConfirm) {
    // Two boards on the wall's +Y face side by side, 2.7 m high.
    TList_Gohan& boards = Model().Lists.Gohan;
    // The boards meet at X 91000 and cover 0 to 91000 and 91000 to 182000.
    for (double x : {0.0, 91000.0}) {
        auto g = std::make_unique<TGohan>();
        g->PieceKind = 3;
        g->BaseLine = {{0, 6000, 0}, {182000, 6000, 0}};
        g->Outline = {{x, 6000, 0}, {x + 91000, 6000, 0}, {x + 91000, 6000, 270000}, {x, 6000, 270000}, {x, 6000, 0}};
        boards.Add(std::move(g));
    }
    boards.GetItem(1).Flags = 2;  // left marked by another run
    Start("\t\"面材削除\",cOpFlplGohan_Del,No,Yes,MenuClick,");
    EXPECT_EQ(boards.GetItem(1).Flags & 2, 0) << "marks of an earlier run are cleared";
    H.Tasks.clear();
    // Start has cleared the old mark, so this confirm has nothing to delete and must not leave an
    // undo step.
    W.CommandDispatch(ceConfirm, 0);
    EXPECT_EQ(boards.Count(), 2);
    EXPECT_EQ(Undos(), 0);
    Click({45000, 100000});
    EXPECT_EQ(boards.GetItem(0).Flags & 2, 2);
    Click({45000, 100000});
    EXPECT_EQ(boards.GetItem(0).Flags & 2, 0);
    // A box over the second board's right edge.
    Box.MouseMove(0, Px(170000), Py(90000));
    // Each mouse event goes to the paint box first and to the command after it, so that the
    // command finds the cursor already in its new place.
    W.CommandDispatch(ceMove, 0);
    Box.MouseDown(mbLeft, ssLeft, Px(170000), Py(90000));
    W.CommandDispatch(cePress, 0);
    // The box spans X 170000 to 190000 and crosses the second board's right edge at 182000 without
    // enclosing the board: touching is enough to mark it. The first board ends at 91000 and stays
    // out.
    Box.MouseMove(ssLeft, Px(190000), Py(110000));
    W.CommandDispatch(ceMove, 0);
    Box.MouseUp(mbLeft, 0, Px(190000), Py(110000));
    W.CommandDispatch(ceRelease, 0);
    EXPECT_EQ(boards.GetItem(0).Flags & 2, 0);
    EXPECT_EQ(boards.GetItem(1).Flags & 2, 2);
    W.CommandDispatch(ceConfirm, 0);
    ASSERT_EQ(boards.Count(), 1);
    // The board starting at X 0 is the one left, so the marked board was taken and not merely the
    // first in the list.
    EXPECT_DOUBLE_EQ(boards.GetItem(0).Outline[0].X, 0);
    EXPECT_EQ(Undos(), 1);
}

TEST_F(ElevationWallUnderlayTest, DivideCutsAPanelAtThePointAndKeepsTheSupportLinesInsideEachPiece) {
    struct TCase {
        const char* Name;
        TPoint2D At;
        // The point gives an upright cut at its X and a level cut at its height, but a cut is made
        // only where it runs inside the panel. At height 0 or 300000 the level cut misses the
        // interior of 0 to 270000, so just the upright one is left and two pieces result.
        int Pieces;
    } cases[] = {
        {"inside: four pieces", {30000, 100000}, 4},
        {"on the bottom edge: a vertical cut only", {30000, 0}, 2},
        {"above the panel, within its width", {30000, 300000}, 2},
    };
    Start("\t\"分割\",cOpWallGohan_Div,No,Yes,MenuClick,");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs an uncut board at position 0, so the pieces of the case before are
        // thrown away.
        Model().Lists.Gohan.Clear();
        AddBoard(0, 91000, {45500, 80000});
        W.DrawNow();
        EXPECT_NE(static_cast<uint32_t>(Model().Lists.Gohan.GetItem(0).Flags) & cElevWallItemShown, 0u);
        ASSERT_TRUE(DivideWallPanel(W.Building(), W.GetMarkIndex(), 0, c.At));
        TList_Gohan& boards = Model().Lists.Gohan;
        ASSERT_EQ(boards.Count(), c.Pieces);
        for (int32_t i = 0; i < boards.Count(); ++i) {
            const TGohan& g = boards.GetItem(i);
            double lo = 1e300, hi = -1e300;
            for (const TPoint3D& q : g.Outline) lo = std::min(lo, q.X), hi = std::max(hi, q.X);
            EXPECT_EQ(g.Flags, 0);
            EXPECT_EQ(g.PieceKind, 3);
            EXPECT_NEAR(g.Outline.front().Y, 6000, 1e-6) << "on the panel's plane";
            // Both support lines, at 45500 and 80000, are right of the cut at 30000. Pieces that
            // start at 0 therefore get none, and pieces that start at 30000 get both, whether or
            // not the level cut was made.
            EXPECT_EQ(g.JointLines.size(), lo < 1 ? 0u : 2u) << "piece from " << lo << " to " << hi;
        }
    }
    // A point beside the panel cuts nothing.
    Model().Lists.Gohan.Clear();
    AddBoard(0, 91000);
    // X 150000 is past the board's end at 91000 and height 300000 is over its top at 270000, so
    // neither cut meets the board; the call returns false and leaves it whole.
    EXPECT_FALSE(DivideWallPanel(W.Building(), W.GetMarkIndex(), 0, {150000, 300000}));
    EXPECT_EQ(Model().Lists.Gohan.Count(), 1);
}

TEST_F(ElevationWallUnderlayTest, DivideByAClickOnThePanelAndOneAtThePoint) {
    AddBoard(0, 91000);
    Start("\t\"分割\",cOpWallGohan_Div,No,Yes,MenuClick,");
    W.DrawNow();
    H.Tasks.clear();
    // The first click only chooses the panel and moves the command to step 1; the second one gives
    // the cutting point.
    Click({45000, 100000});
    ASSERT_EQ(W.Inp().Step, 1);
    Box.MouseMove(0, Px(30000), Py(150000));
    W.CommandDispatch(ceMove, 0);
    Click({30000, 150000});
    EXPECT_EQ(Model().Lists.Gohan.Count(), 4);
    // Replacing one board by four pieces counts as a single undo step.
    EXPECT_EQ(Undos(), 1);
}

TEST_F(ElevationWallUnderlayTest, ComposeWithoutANeighbourSaysSoAndChangesNothing) {
    AddBoard(0, 91000);
    Start("\t\"合成\",cOpWallGohan_Plus,No,Yes,MenuClick,");
    W.DrawNow();
    H.Tasks.clear();
    // The click is 1000 from the right edge, the side on which a neighbour would have to be; no
    // board follows there.
    Click({90000, 100000});
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), "合成できませんでした");
    EXPECT_EQ(Model().Lists.Gohan.Count(), 1);
    // The failed join must also take its mark off the board, or the next run would begin with it
    // marked.
    EXPECT_EQ(Model().Lists.Gohan.GetItem(0).Flags & 2, 0);
    EXPECT_EQ(Undos(), 0);
}

TEST_F(ElevationWallUnderlayTest, EdgeMovesToTheCursorsSidePlusTheTypedDistanceWithItsNeighbourOfTheGroup) {
    const int32_t a = AddBoard(0, 91000);
    const int32_t b = AddBoard(91000, 182000);
    // Boards with the same Wall value form a group, and edges that coincide within it move
    // together.
    Model().Lists.Gohan.GetItem(b).Wall = Model().Lists.Gohan.GetItem(a).Wall;
    // Board b's top edge is not the same edge as a's: only a's moves.
    Start("\t\"伸縮\",cOpWallGohan_Edge,No,Yes,MenuClick,");
    W.DrawNow();
    H.Tasks.clear();
    // The top edge is 10000 away from this point, the nearer of the two sides 45000.
    Click({45000, 260000});  // inside a, nearest its top edge
    ASSERT_EQ(W.Inp().Step, 1);
    EXPECT_EQ(Model().Lists.Gohan.GetItem(a).Flags & 2, 2);
    // The cursor is taken 30000 above the edge; that distance and its direction are part of the
    // move, and the typed amount is added to it.
    Box.MouseMove(0, Px(45000), Py(300000));
    W.CommandDispatch(ceMove, 0);
    TMoveAmountValues v;
    v.Amount = 5000;  // 50 mm beyond the cursor
    H.Panel.Queue(v);
    Box.MouseDown(mbLeft, ssLeft, Px(45000), Py(300000));
    W.CommandDispatch(cePress, 0);
    Box.MouseUp(mbLeft, 0, Px(45000), Py(300000));
    W.CommandDispatch(ceRelease, 0);
    W.DrainPosted();
    ASSERT_EQ(H.Panel.Calls.size(), 1u);
    EXPECT_EQ(H.Panel.Calls[0].Call.Caption, "移動距離");
    const TGohan& g = Model().Lists.Gohan.GetItem(a);
    double top = -1e300, bottom = 1e300, left = 1e300, right = -1e300;
    for (const TPoint3D& q : g.Outline) {
        top = std::max(top, q.Z), bottom = std::min(bottom, q.Z);
        left = std::min(left, q.X), right = std::max(right, q.X);
    }
    EXPECT_NEAR(top, 270000 + 30000 + 5000, 1e-6);
    EXPECT_NEAR(bottom, 0, 1e-6);
    EXPECT_NEAR(left, 0, 1e-6);
    EXPECT_NEAR(right, 91000, 1e-6);
    // Both ends of the edge were moved in place: the closed outline has gained no corner.
    EXPECT_EQ(g.Outline.size(), 5u);
    EXPECT_EQ(g.Flags & 2, 0);
    double otherTop = -1e300;
    for (const TPoint3D& q : Model().Lists.Gohan.GetItem(b).Outline) otherTop = std::max(otherTop, q.Z);
    EXPECT_NEAR(otherTop, 270000, 1e-6);
    EXPECT_EQ(Undos(), 1);
}

TEST_F(ElevationWallUnderlayTest, SharedEdgesOfAGroupMoveTogether) {
    const int32_t a = AddBoard(0, 91000);
    const int32_t b = AddBoard(91000, 182000);
    // The order of the two points matters, because it gives the edge its direction and so decides
    // which side counts as left.
    const TPoint2D e1{91000, 0}, e2{91000, 270000};  // the shared upright edge
    // The cursor is on the edge and adds nothing of its own, so the typed 10000 is the whole move:
    // 91000 - 10000 = 81000.
    ASSERT_TRUE(MoveWallPanelEdge(W.Building(), W.GetMarkIndex(), a, {91000, 100000}, {e1, e2}, 10000, 1));
    double aRight = -1e300, bLeft = 1e300;
    for (const TPoint3D& q : Model().Lists.Gohan.GetItem(a).Outline) aRight = std::max(aRight, q.X);
    for (const TPoint3D& q : Model().Lists.Gohan.GetItem(b).Outline) bLeft = std::min(bLeft, q.X);
    // On the edge itself: moved by the typed distance to the left of its
    // direction (upwards: towards -E).
    EXPECT_NEAR(aRight, 81000, 1e-6);
    // The neighbour's left edge has to follow to the same X, otherwise the two boards would
    // overlap or part.
    EXPECT_NEAR(bLeft, 81000, 1e-6);
}

// The joined board takes its sizes anew from the board master's rows (kind
// 37, its material): a row whose width or length row a hand edit left no
// size was passed over without a word, so the board got another row's
// sizes. 合成 now refuses at the click, naming the master, the row, the
// member-list row that reads it and the name, with both boards as they were;
// the plain size joins them onto that row.
TEST_F(ElevationWallUnderlayTest, ComposeRefusesABoardMasterRowWhoseSizeNameIsNoSize) {
    // The masters are globals too; this test works on empty ones of its own, so the rows added
    // below are the only rows a lookup can find.
    TScopedGlobal<std::unique_ptr<TMastSet>> set{gMastSet, std::make_unique<TMastSet>()};
    TScopedGlobal<std::unique_ptr<TList_MastData>> data{gMastData, std::make_unique<TList_MastData>()};
    // Adds a name to a sheet and returns the row's code. Boards and member-list rows refer to a
    // size by this code, not by the size itself.
    const auto row = [](int Sheet, const char* Name) {
        TMastSheet& s = gMastSet->GetSheet(Sheet);
        return s.Rows.Get(s.AddRow(Name))->Code;
    };
    // Sheet 1 holds the widths and sheet 2 the lengths; a length goes into the Height field of a
    // member-list row.
    const Integer w910 = row(1, "910"), l2730 = row(2, "2730");
    // The list numbers its rows itself: the row's code as the list gives it.
    const auto listRow = [](Integer Width, Integer Length) {
        TMastData r;
        r.Position = 37;  // wall boards
        r.Standard = 1;
        r.Material = 5;
        r.Width = Width;
        r.Height = Length;
        gMastData->Append(r);
        return gMastData->Get(gMastData->Count() - 1)->Code;
    };
    listRow(w910, l2730);
    // Writes each board out as text, with flags, material values, outline and number of support
    // lines, so that one comparison shows whether a refused join changed either board.
    const auto boards = [&] {
        std::vector<std::string> t;
        for (int32_t i = 0; i < Model().Lists.Gohan.Count(); ++i) {
            const TGohan& g = Model().Lists.Gohan.GetItem(i);
            std::string b = std::to_string(g.Flags) + " " + std::to_string(g.MatValues[0]) + " " +
                            std::to_string(g.MatValues[1]) + " " + std::to_string(g.MatValues[2]) + " " +
                            std::to_string(g.MatValues[3]) + ":";
            for (const TPoint3D& q : g.Outline)
                b += std::to_string(q.X) + "," + std::to_string(q.Y) + "," + std::to_string(q.Z) + ";";
            t.push_back(b + " studs " + std::to_string(g.JointLines.size()));
        }
        return t;
    };
    // The boards are 500 apart, a gap of 5 mm that the join has to bridge; together they reach
    // from 0 to 182000.
    const int32_t a = AddBoard(0, 91000), b = AddBoard(91500, 182000);
    // The values are the material, the width row, the length row and a last one of 0; the material
    // 5 matches the member-list rows.
    for (int32_t i : {a, b}) Model().Lists.Gohan.GetItem(i).MatValues = {5, w910, l2730, 0};
    // The command started and drawn (the drawing flags the boards shown).
    const auto start = [&] {
        Start("\t\"合成\",cOpWallGohan_Plus,No,Yes,MenuClick,");
        W.DrawNow();
        H.Tasks.clear();
        // Earlier messages are dropped as well, since each pass expects exactly one.
        H.ClearRecords();
    };
    const auto click = [&] { Click({90900, 100000}); };  // in the left board, by its edge facing the other
    struct TCase {
        int Sheet;
        const char* Name;
    };
    // Names such as 1e3 or 105.0 would pass a lenient number parser, yet they have to be refused
    // like plain text, and so do zero and a negative size.
    const TCase cases[] = {{1, "10.5cm"}, {1, "1e3"}, {1, "abc"}, {1, ""}, {1, "0"},
                           {1, "105.0"},  {1, "-1820"}, {2, "2.73e3"}, {2, "2730mm"}};
    for (const TCase& k : cases) {
        SCOPED_TRACE(std::string("sheet ") + std::to_string(k.Sheet) + " [" + k.Name + "]");
        const Integer bad = row(k.Sheet, k.Name);
        // Only the member list is emptied. Bad names of earlier passes stay in the sheets, but no
        // list row refers to them any more, so the message can name only the current one.
        gMastData->Clear();
        listRow(w910, l2730);
        // Just one of the two sizes is bad in each pass, which lets the message be checked for the
        // right sheet.
        const Integer code = listRow(k.Sheet == 1 ? bad : w910, k.Sheet == 2 ? bad : l2730);
        start();
        // Taken after the start, because drawing sets flags that are part of the text.
        const std::vector<std::string> before = boards();
        click();
        const std::vector<std::string> said = H.Messages();
        ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
        const std::string master = k.Sheet == 1 ? "幅マスター（MastSet1.CSV）" : "せいマスター（MastSet2.CSV）";
        EXPECT_NE(said.front().find(master + "の番号" + std::to_string(bad) + "の行の名前「" + k.Name +
                                    "」はmmの寸法の数値ではないため壁面材合成を実行できません"),
                  std::string::npos)
            << said.front();
        // The message has to give both codes: that of the size row with the bad name and that of
        // the member-list row that uses it.
        EXPECT_NE(said.front().find("部材マスター（MastData.CSV）の番号" + std::to_string(code) + "の行の" +
                                    (k.Sheet == 1 ? "幅" : "せい")),
                  std::string::npos)
            << said.front();
        EXPECT_EQ(boards(), before);
        EXPECT_EQ(Undos(), 0);
    }
    // The plain 1820 x 2730 row: one board of 0 .. 1820 mm on that row.
    const Integer w1820 = row(1, "1820");
    // Removes the last bad row, which would otherwise make this join fail as well.
    gMastData->Clear();
    listRow(w910, l2730);
    listRow(w1820, l2730);
    start();
    click();
    ASSERT_EQ(H.Messages().size(), 1u) << ::testing::PrintToString(H.Messages());
    EXPECT_EQ(H.Messages().front(), "外壁面材属性になりました");
    ASSERT_EQ(Model().Lists.Gohan.Count(), 1);
    // The joined width of 182000 is 1820 mm, so the board must now refer to the 1820 row and no
    // longer to the 910 row of its two parts.
    EXPECT_EQ(Model().Lists.Gohan.GetItem(0).MatValues[1], w1820);
    EXPECT_EQ(Undos(), 1);
}

}  // namespace
