#include <gtest/gtest.h>

#include <memory>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/masters/timber_stock.h"
#include "geometry/geometry_routines.h"
#include "model/edits/wall_board_joining.h"
#include "model/outlines/section_frame.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/scripted_dialogs_testing.h"

namespace {

// Board masters of kind 37, material 5: widths 910 and 1820 mm (sheet 1),
// lengths 2730 and 3030 mm (sheet 2).
class WallBoardJoining : public ::testing::Test {
protected:
    void SetUp() override {
        fSet.swap(gMastSet);
        fData.swap(gMastData);
        gMastSet = std::make_unique<TMastSet>();
        for (const char* n : {"910", "1820"}) gMastSet->GetSheet(1).AddRow(n);
        for (const char* n : {"2730", "3030"}) gMastSet->GetSheet(2).AddRow(n);
        gMastData = std::make_unique<TList_MastData>();
        SetDialogService(&dialogs);
    }
    void TearDown() override {
        fSet.swap(gMastSet);
        fData.swap(gMastData);
        SetDialogService(nullptr);
    }
    void AddRow(Integer code, Integer width, Integer length, Integer standard = 1) {
        TMastData r;
        r.Code = code;
        r.Position = cBoardMasterKind;
        r.Standard = standard;
        r.Material = 5;
        r.Width = width;
        r.Height = length;
        gMastData->Append(r);
    }
    // A wall board on y = 0 over x0..x1 and z0..z1, base line = the wall line.
    int32_t AddBoard(Byte kind, Double x0, Double x1, Double z0, Double z1) {
        TGohan g;
        g.PieceKind = kind;
        g.Outline = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}, {x0, 0, z0}};
        g.Outline2 = g.Outline;
        g.BaseLine = {{0, 0, 0}, {364000, 0, 0}};
        g.MatValues = {5, 0, 0, 0};
        return M->Lists.Gohan.Add(g);
    }
    static TBox3D Box(const std::vector<TPoint3D>& pts) {
        TBox3D b;
        Box3DInit(b);
        Box3DExtend(b, pts.data(), static_cast<int>(pts.size()));
        return b;
    }
    TScopedModel M;
    TScriptedDialogs dialogs;
    std::unique_ptr<TMastSet> fSet;
    std::unique_ptr<TList_MastData> fData;
    const TPoint2D A{0, -10000}, B{364000, -10000};  // section along +X, in front of the wall
};

TEST(BoardRemainder, StepsAndZeroStep) {
    struct Case {
        Double v, m, want;
    } cases[] = {{910, 910, 0}, {455, 910, 455}, {2000, 910, 180}, {1820, 910, 910}, {100, 0, 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Remainder(c.v, c.m), c.want) << c.v << " / " << c.m;
}

// A 910 mm and a 905 mm board with a 5 mm gap: one board of 0 .. 1820 mm, as tall as
// both (2550 mm), whose master becomes the 1820 x 2730 row. The partner
// goes, its stud lines stay on the board.
TEST_F(WallBoardJoining, TwoBoardsAcrossTheGap) {
    AddRow(100, 0, 0);
    AddRow(101, 1, 0);
    AddBoard(3, 0, 91000, 45000, 300000);
    const int32_t right = AddBoard(5, 91500, 182000, 45000, 300000);
    M->Lists.Gohan.GetItem(right).JointLines.push_back({{150000, 0, 45000}, {150000, 0, 300000}});
    const int32_t at = ComposeWallBoards(Model(), right, true, A, B, {91600, 0, 150000});
    EXPECT_EQ(at, 0);  // the left board went
    ASSERT_EQ(M->Lists.Gohan.Count(), 1);
    const TGohan& g = M->Lists.Gohan.GetItem(0);
    const TBox3D b = Box(g.Outline);
    EXPECT_NEAR(b.Min.X, 0, 1e-6);
    EXPECT_NEAR(b.Max.X, 182000, 1e-6);
    EXPECT_NEAR(b.Min.Z, 45000, 1e-6);
    EXPECT_NEAR(b.Max.Z, 300000, 1e-6);
    EXPECT_NEAR(b.Min.Y, 0, 1e-6);
    EXPECT_NEAR(b.Max.Y, 0, 1e-6);
    EXPECT_EQ(g.JointLines.size(), 1u);
    EXPECT_EQ(g.MatValues[1], 1);  // width code of 1820 mm
    EXPECT_EQ(g.MatValues[2], 0);
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.LastText(), "ﾊﾞﾙｺﾆｰ外壁面材属性になりました");
}

TEST_F(WallBoardJoining, StepBetweenBoardsOfDifferentHeights) {
    AddBoard(3, 0, 91000, 45000, 300000);
    AddBoard(3, 91000, 182000, 45000, 200000);
    EXPECT_EQ(ComposeWallBoards(Model(), 0, false, A, B, {90900, 0, 100000}), 0);
    ASSERT_EQ(M->Lists.Gohan.Count(), 1);
    const TGohan& g = M->Lists.Gohan.GetItem(0);
    // The outline follows each board: the corner at (1820, 2000) is kept.
    bool step = false, noBridge = true;
    for (const TPoint3D& p : g.Outline) {
        if (std::abs(p.X - 182000) < 1e-6 && std::abs(p.Z - 200000) < 1e-6) step = true;
        if (std::abs(p.X - 182000) < 1e-6 && std::abs(p.Z - 300000) < 1e-6) noBridge = false;
    }
    EXPECT_TRUE(step);
    EXPECT_TRUE(noBridge);
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST_F(WallBoardJoining, RefusalsLeaveTheBoards) {
    AddBoard(3, 0, 91000, 45000, 300000);
    AddBoard(3, 112000, 182000, 45000, 300000);  // 210 mm away
    AddBoard(0, 91000, 100000, 45000, 300000);    // not a wall board
    EXPECT_EQ(ComposeWallBoards(Model(), 0, true, A, B, {90900, 0, 150000}), -1);
    EXPECT_EQ(M->Lists.Gohan.Count(), 3);
    // A notched board: its facing edge has a collinear twin.
    M->Lists.Gohan.Clear();
    TGohan l;
    l.PieceKind = 3;
    l.Outline = {{0, 0, 45000},      {91000, 0, 45000},  {91000, 0, 150000}, {80000, 0, 150000},
                 {80000, 0, 200000}, {91000, 0, 200000}, {91000, 0, 300000}, {0, 0, 300000},
                 {0, 0, 45000}};
    l.BaseLine = {{0, 0, 0}, {364000, 0, 0}};
    M->Lists.Gohan.Add(l);
    AddBoard(3, 91000, 182000, 45000, 300000);
    EXPECT_EQ(ComposeWallBoards(Model(), 1, false, A, B, {91100, 0, 100000}), -1);
    EXPECT_EQ(M->Lists.Gohan.Count(), 2);
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST_F(WallBoardJoining, MasterFitUprightTurnedOrNone) {
    AddRow(100, 0, 0);  // 910 x 2730
    AddRow(101, 1, 1);  // 1820 x 3030
    Integer w = -5, l = -5;
    EXPECT_EQ(MatchBoardMaster(37, 0, 5, 0, 91000, 200000, w, l), 0);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(l, 0);
    // 800 x 1500 mm with width code 1: upright only the 910 row fits, turned
    // the 1820 row does and keeps the board's width code, so it wins.
    EXPECT_EQ(MatchBoardMaster(37, 1, 5, 0, 80000, 150000, w, l), 1);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(l, 1);
    // 2000 x 910 mm: turned, the 910 row divides the height exactly (r1 = 0).
    EXPECT_EQ(MatchBoardMaster(37, 1, 5, 0, 200000, 91000, w, l), 1);
    EXPECT_EQ(w, 0);
    w = l = -5;
    EXPECT_EQ(MatchBoardMaster(37, 0, 5, 0, 400000, 400000, w, l), -1);
    EXPECT_EQ(w, -5);  // codes unchanged without a fit
    EXPECT_EQ(MatchBoardMaster(37, 0, 6, 0, 91000, 200000, w, l), -1);  // other material
}

// Stud lines of columns standing more than 82.5 mm inside the board, cut
// to the board: a column taller than the board ends at the board's top.
TEST_F(WallBoardJoining, StudLinesOfColumnsInsideTheBoard) {
    M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    const int32_t b = AddBoard(3, 0, 182000, 45000, 300000);
    TStringList members;
    auto column = [&](Double x, Byte top) {
        TColmRec c{};
        c.Pos = {x, 0};
        c.Width = c.Depth = 10500;
        c.FloorLo = 1;
        c.FloorHi = top;
        const int32_t k = AddColm(Model(), c, false);
        members.AddObject("", OfsBaseValue(kBaseColumn) + M->Columns[k].ID);
    };
    column(91000, 2);
    column(8000, 2);   // within 82.5 mm of the board's side
    column(150000, 3); // up to 5800 mm
    column(182000, 2); // on the side
    const TGohan& g = M->Lists.Gohan.GetItem(b);
    TList_Point3D frame;
    BoardFrameOutline(g.Outline, g.BaseLine, frame);
    TList_Line3D out;
    EXPECT_TRUE(BoardStudLines(Model(), g.BaseLine.P1, g.BaseLine.P2, b, out, members, frame));
    ASSERT_EQ(out.Count(), 2);
    const double x0 = out.Item(0).P1.X, x1 = out.Item(1).P1.X;
    EXPECT_NEAR(x0, 91000, 1e-6);
    EXPECT_NEAR(x1, 150000, 1e-6);
    for (int32_t i = 0; i < 2; ++i) {
        const TLine3D l = out.Item(i);
        EXPECT_NEAR(std::min(l.P1.Y, l.P2.Y), 45000, 1e-6);
        EXPECT_NEAR(std::max(l.P1.Y, l.P2.Y), 300000, 1e-6);
        EXPECT_EQ(out.Tag(i), b);
    }
    // Back in plan on the board, replacing its old lines.
    M->Lists.Gohan.GetItem(b).JointLines.push_back({{1, 1, 1}, {2, 2, 2}});
    EXPECT_TRUE(RebuildBoardStudLines(Model(), b, members));
    const TGohan& after = M->Lists.Gohan.GetItem(b);
    ASSERT_EQ(after.JointLines.size(), 2u);
    const double px = after.JointLines[0].P1.X, py = after.JointLines[0].P1.Y;
    EXPECT_NEAR(px, 91000, 1e-6);
    EXPECT_NEAR(py, 0, 1e-6);
}

}  // namespace
