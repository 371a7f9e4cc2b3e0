// The roof panel join and divide commands played through the command harness.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/panels/panel_member_values.h"
#include "core/shapes/point_helpers.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/roof_sheathing.h"
#include "roof/tests/roof_fixture.h"
#include "roof/geometry/roof_panel_edits.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scripted_roof_panel.h"

namespace {

class RoofPanelCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // 10 mm a pixel.
        const double pw = 1600 * 100.0 / h.Scale(), ph = 1200 * 100.0 / h.Scale();
        h.Box.ZoomToWorldRect(false, -100000, -100000, -100000 + pw * 1000, -100000 + ph * 1000);
        h.Core.SetBasicModule(100000);
        h.Core.SetGridDivision(2);
        keta = r.Eave({0, 0}, {364000, 0}, 0, 400, 1000);
        r.RoofBody(0, 0);
        r.Faces(keta, {{0, 0}, {364000, 0}, {364000, 300000}, {0, 300000}}, 0, 0);
        face = r.Face(keta, 1);
        BuildingModel& m = Model();
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            m.RoofFaces[i].Flags = m.RoofFaces[i].Flags | kFlagDisplayed;
            m.RoofFaces.Par(i) = 255;
        }
        h.Core.SetRoofPanel(&roof);
    }
    void TearDown() override { h.Core.SetRoofPanel(nullptr); }
    int32_t Panel(double x1, double y1, double x2, double y2, std::vector<Byte> kinds, Byte kind = cKindSheathing,
                  Word frame = 0) {
        TRoplRec p{};
        p.Kind = kind;
        p.Floor = 1;
        p.Flags = kFlagDisplayed;
        p.FaceNo = Model().RoofFaces[face].FaceNo;
        p.PanelNo = NewPanelFrameId(Model());
        p.Orientation = 1;
        p.PanelNo = frame ? frame : p.PanelNo;
        const std::vector<TPoint2D> pts = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
        const int32_t i = AddRopl(Model(), p, pts, kinds);
        Model().Ropl[i].Flags = Model().Ropl[i].Flags | kFlagDisplayed;  // as the plan drawing flags it
        return i;
    }
    TCommandHarness h;
    TRoofFixture r;
    TScriptedRoofPanel roof;
    int32_t keta = 0, face = 0;
};

TEST_F(RoofPanelCommands, TheSecondPanelPickedIsJoinedIntoTheFirst) {
    Panel(0, 0, 91000, 182000, {0, 99, 5, 1});
    Panel(91000, 0, 182000, 182000, {0, 5, 5, 99});
    h.Start(cOpRopl_Plus, cKindSheathing);
    h.Click({45500, 91000});
    EXPECT_EQ(Model().Ropl[1].Mark, 1);
    h.Click({45500, 91000});  // the same panel again does nothing
    EXPECT_EQ(Model().Ropl.Count(), 2);
    h.Click({136500, 91000});
    ASSERT_EQ(Model().Ropl.Count(), 1);
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
    const TRoplRec p = Model().Ropl[1];
    EXPECT_EQ(p.PointCount, 4);
    EXPECT_EQ(p.Mark, 0);
}

TEST_F(RoofPanelCommands, ARightClickFreesTheFirstPick) {
    Panel(0, 0, 91000, 182000, {0, 99, 5, 1});
    Panel(91000, 0, 182000, 182000, {0, 5, 5, 99});
    h.Start(cOpRoplA_Plus, 61);  // no sheathing area under the click
    h.Click({45500, 91000});
    EXPECT_EQ(h.Step().Step, 0);
    h.Start(cOpRopl_Plus, cKindSheathing);
    h.Click({45500, 91000});
    h.RightClick({45500, 91000});
    EXPECT_EQ(Model().Ropl[1].Mark, 0);
    EXPECT_EQ(h.Step().Step, 0);
}

TEST_F(RoofPanelCommands, PanelsPickedAfterTheBasePointAreDividedOnConfirm) {
    Panel(0, 0, 91000, 182000, {0, 99, 5, 1});
    const int32_t right = Panel(91000, 0, 182000, 182000, {0, 5, 5, 99});
    h.Start(cOpRopl_Divi, cKindSheathing);
    h.Move({50000, 100000});
    h.Click({50000, 100000});
    EXPECT_EQ(h.Step().Step, 1);
    h.Click({20000, 20000});
    h.Click({120000, 20000});
    h.Click({120000, 20000});  // picked twice: free again
    EXPECT_EQ(Model().Ropl[right].Mark, 0);
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    // The left panel in four, the right one untouched by the divide.
    EXPECT_EQ(Model().Ropl.Count(), 5);
    for (int32_t i = 1; i <= Model().Ropl.Count(); ++i) EXPECT_EQ(Model().Ropl[i].Mark, 0) << i;
}

TEST_F(RoofPanelCommands, ADragSelectsOnlyWholePanelsOfTheKindAndStorey) {
    const int32_t inside = Panel(0, 0, 91000, 91000, {0, 99, 99, 1});
    const int32_t partly = Panel(91000, 0, 182000, 182000, {0, 99, 99, 99});
    const int32_t area = Panel(0, 91000, 91000, 182000, {99, 99, 99, 1}, 61);
    const int32_t upstairs = Panel(0, 91000, 91000, 182000, {99, 99, 99, 1});
    Model().Ropl[upstairs].Floor = 2;
    h.Start(cOpRopl_Divi, cKindSheathing);
    h.Move({50000, 50000});
    h.Click({50000, 50000});
    h.Drag({-5000, -5000}, {120000, 190000});
    EXPECT_EQ(Model().Ropl[inside].Mark, 1);
    EXPECT_EQ(Model().Ropl[partly].Mark, 0);
    EXPECT_EQ(Model().Ropl[area].Mark, 0);
    EXPECT_EQ(Model().Ropl[upstairs].Mark, 0);
    h.RightClick({50000, 50000});  // the whole selection goes, a new base point is asked for
    EXPECT_EQ(Model().Ropl[inside].Mark, 0);
    EXPECT_EQ(h.Step().Step, 0);
}

TEST_F(RoofPanelCommands, ConfirmWithoutASelectionChangesNothing) {
    Panel(0, 0, 91000, 182000, {0, 99, 5, 1});
    h.Start(cOpRopl_Divi, cKindSheathing);
    h.Move({50000, 100000});
    h.Click({50000, 100000});
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
    EXPECT_EQ(Model().Ropl.Count(), 1);
}

double MaxX(int32_t I) {
    const TRoplRec p = Model().Ropl[I];
    double x = p.Outline.get(0).X;
    for (size_t k = 0; k < p.PointCount; ++k) x = std::max(x, p.Outline.get(k).X);
    return x;
}

TEST_F(RoofPanelCommands, APickedJointMovesByTheTypedDistance) {
    const int32_t a = Panel(0, 0, 91000, 182000, {0, 99, 5, 1});
    const int32_t b = Panel(91000, 0, 182000, 182000, {0, 5, 5, 99});
    h.Start(cOpRopl_Line, cKindSheathing);  // the editor builds the edit lines
    EXPECT_GT(Model().RoofRec40.Count(), 0);
    h.Click({91000, 91000});
    EXPECT_EQ(h.Step().Flag9, 1);  // a vertical line is picked
    h.Click({45500, 182000});      // a horizontal panel edge is not a joint: nothing
    TMoveLineValues page;
    page.Distance = 20000;
    page.Direction = 0;  // 右方向
    roof.Queue(page);
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_NEAR(MaxX(a), 111000, 1e-3);
    EXPECT_NEAR(MaxX(b), 182000, 1e-3);
    for (int32_t i = 1; i <= Model().RoofRec40.Count(); ++i) EXPECT_EQ(Model().RoofRec40[i].Flags, 0u) << i;
    EXPECT_GT(Model().RoofRec40.Count(), 0);  // rebuilt for the next pick
    h.Start(cOpRopl_Plus, cKindSheathing);   // another command: the edit lines go
    EXPECT_EQ(Model().RoofRec40.Count(), 0);
}

TEST_F(RoofPanelCommands, JointLinesOfOneDirectionArePickedTogether) {
    // Two boards side by side under one across the top: a T of joints.
    Panel(0, 0, 91000, 182000, {0, 99, 99, 1});
    Panel(91000, 0, 182000, 182000, {0, 5, 99, 99});
    Panel(0, 182000, 182000, 300000, {99, 5, 2, 1});
    h.Start(cOpRopl_Line, cKindSheathing);
    auto picked = [] {
        int n = 0;
        for (int32_t i = 1; i <= Model().RoofRec40.Count(); ++i) n += Model().RoofRec40[i].Flags == 1;
        return n;
    };
    h.Click({91000, 91000});
    EXPECT_EQ(picked(), 1);
    h.Click({45500, 182000});  // horizontal while a vertical one is picked: refused
    EXPECT_EQ(picked(), 1);
    h.Click({91000, 91000});  // the only one again: none left, either direction may follow
    EXPECT_EQ(picked(), 0);
    EXPECT_EQ(h.Step().Flag9, 0);
    h.Click({45500, 182000});
    EXPECT_EQ(picked(), 1);
    EXPECT_EQ(h.Step().Flag10, 1);
    h.Click({45500, 400000});  // beside every line
    EXPECT_EQ(picked(), 1);
}

TEST_F(RoofPanelCommands, ALayerEdgeMovedTowardThePointedSide) {
    const int32_t p = Panel(0, 0, 91000, 182000, {0, 99, 5, 1}, 55);
    h.Start(cOpRoplA_Line, 55);
    h.Click({45500, 91000});
    EXPECT_EQ(h.Step().Step, 1);
    h.Click({90000, 91000});
    EXPECT_EQ(h.Step().Step, 2);
    EXPECT_EQ(h.Step().IntA, 1);  // left of the edge running up: into the board
    TRpnlMov1Values page;
    page.Side = 0;
    page.Distance = 10000;
    roof.Queue(page);
    h.Click({90000, 91000});
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
    EXPECT_NEAR(MaxX(p), 81000, 1e-3);
}

TEST_F(RoofPanelCommands, MovingARoofPanelEdgeDropsItsLayers) {
    const int32_t p = Panel(0, 0, 91000, 182000, {0, 99, 5, 1}, 50);
    const Word frame = Model().Ropl[p].PanelNo;
    Panel(0, 0, 91000, 182000, {0, 99, 5, 1}, 55, frame);
    Panel(0, 0, 91000, 182000, {0, 99, 5, 1}, 58, frame);
    h.Start(cOpRoplA_Line, 50);
    h.Click({45500, 91000});
    h.Click({92000, 91000});  // the right edge, pointer outside: it grows
    TRpnlMov1Values page;
    page.Distance = 10000;
    roof.Queue(page);
    h.Click({92000, 91000});
    ASSERT_EQ(Model().Ropl.Count(), 1);
    EXPECT_NEAR(MaxX(1), 101000, 1e-3);
}

TEST_F(RoofPanelCommands, TwoFasciasPickedMakeTheirCornerAgain) {
    const Integer f = FindRoofFace(Model(), RoofMemberCategory(35), Model().RoofFaces[face].FaceNo);
    auto board = [&](TPoint2D a, TPoint2D b) {
        TRoofBoardRec rb{};
        rb.Kind = 35;
        rb.Floor = 1;
        rb.FaceNo = Model().RoofFaces[face].FaceNo;
        rb.Width = 2400;
        rb.Depth = 20000;
        rb.P1 = a;
        rb.P2 = b;
        rb.Z1 = r.HeightAt(f, a.X / 100, a.Y / 100);
        rb.Z2 = r.HeightAt(f, b.X / 100, b.Y / 100);
        const int32_t i = AddRoofBoard(Model(), rb, false);
        Model().RoofBoards[i].Flags = Model().RoofBoards[i].Flags | kFlagDisplayed;
        return i;
    };
    const int32_t a = board({0, 0}, {100000, 0}), b = board({100000, 0}, {100000, 100000});
    h.Start(cOpNose_Swap, 35);
    h.Click({50000, 500});
    EXPECT_EQ(h.Step().Step, 1);
    h.Click({100500, 50000});
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
    const TPoint2D a2 = Model().RoofBoards[a].P2, b1 = Model().RoofBoards[b].P1;
    EXPECT_TRUE(Pt_IsNear(a2, {101200, 0}));
    EXPECT_TRUE(Pt_IsNear(b1, {100000, -1200}));
    EXPECT_EQ(Model().RoofBoards[a].Mark, 0);
    EXPECT_EQ(Model().RoofBoards[b].Mark, 0);
}

// A column of two 910 x 1820 boards at the left verge of the 4/10 face
// beside one board over the whole face.
class RoofPanelMove : public RoofPanelCommands {
protected:
    void SetUp() override {
        RoofPanelCommands::SetUp();
        saved.swap(gMastSet);
        gMastSet = std::make_unique<TMastSet>();
        const Integer w = gMastSet->GetSheet(1).AddRow("910"), l = gMastSet->GetSheet(2).AddRow("1820");
        low = Panel(0, 0, 91000, L, {0, 99, 99, 1});
        Panel(0, L, 91000, 300000, {99, 99, 2, 1});
        Panel(91000, 0, 182000, 300000, {0, 99, 2, 99});
        for (int32_t i = 1; i <= 3; ++i) {
            Model().Ropl[i].Orientation = 0;
            Model().Ropl[i].WidthCode = w;
            Model().Ropl[i].DepthCode = l;
        }
    }
    void TearDown() override {
        saved.swap(gMastSet);
        RoofPanelCommands::TearDown();
    }
    double MinY(int32_t I) {
        const TRoplRec p = Model().Ropl[I];
        double y = p.Outline.get(0).Y;
        for (size_t k = 0; k < p.PointCount; ++k) y = std::min(y, p.Outline.get(k).Y);
        return y;
    }
    const double L = 182000 * 10 / std::sqrt(116.0);
    std::unique_ptr<TMastSet> saved;
    int32_t low = 0;
};

TEST_F(RoofPanelMove, AColumnMovesUpTheSlopeTowardThePointer) {
    h.Start(cOpRopl_Move, cKindSheathing);
    h.Click({45500, 120000});
    ASSERT_EQ(h.Step().Step, 1);
    EXPECT_EQ(h.Step().IntA, 1);  // the pointer above the centre: +y
    h.Move({45500, 20000});
    EXPECT_EQ(h.Step().IntA, 3);  // below it: -y
    h.Move({200000, 90000});
    EXPECT_EQ(h.Step().IntA, 1);  // the column moves in y only
    TMoveAmountValues page;
    page.Amount = 50000;
    h.Panel.Queue(page);
    h.Click({45500, 150000});
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
    EXPECT_EQ(Model().Ropl.Count(), 4);  // a new board fills the strip at the eave
    EXPECT_NEAR(MinY(low), 50000 * 10 / std::sqrt(116.0), 1e-3);
    for (int32_t i = 1; i <= Model().Ropl.Count(); ++i) EXPECT_EQ(Model().Ropl[i].Mark, 0) << i;
}

TEST_F(RoofPanelMove, ARefusedMoveAnswersNothingAndClearsThePick) {
    gMastSet->GetSheet(2).Clear();  // no board length
    h.Start(cOpRopl_Move, cKindSheathing);
    h.Click({45500, 40000});
    TMoveAmountValues page;
    page.Amount = 50000;
    h.Panel.Queue(page);
    h.Click({45500, 150000});
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crNothing);
    EXPECT_EQ(h.Step().Step, 0);
    EXPECT_EQ(Model().Ropl.Count(), 3);
    EXPECT_NEAR(MinY(low), 0, 1e-6);
    for (int32_t i = 1; i <= Model().Ropl.Count(); ++i) EXPECT_EQ(Model().Ropl[i].Mark, 0) << i;
}

// The board's length row a hand edit left no size (the lenient reader took
// 1.82 or 1820 mm from these): the move is refused when its page is
// confirmed, naming the master, the row and the name, and nothing moves.
TEST_F(RoofPanelMove, ABoardSizeRowNameThatIsNoSizeRefusesTheMove) {
    for (const char* name : {"1.82e3", "1820mm", "1820.0", ""}) {
        SCOPED_TRACE(std::string("[") + name + "]");
        const Integer l = gMastSet->GetSheet(2).AddRow(name);
        for (int32_t i = 1; i <= Model().Ropl.Count(); ++i) Model().Ropl[i].DepthCode = l;
        h.ClearRecords();
        h.Start(cOpRopl_Move, cKindSheathing);
        h.Click({45500, 40000});
        TMoveAmountValues page;
        page.Amount = 50000;
        h.Panel.Queue(page);
        h.Click({45500, 150000});
        EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crNothing);
        const std::vector<std::string> said = h.Messages();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said.front().find("せいマスター（MastSet2.CSV）の番号" + std::to_string(l) + "の行の名前「" + name +
                                    "」はmmの寸法の数値ではないため野地合板の移動を実行できません"),
                  std::string::npos)
            << said.front();
        EXPECT_EQ(h.Step().Step, 0);
        EXPECT_EQ(Model().Ropl.Count(), 3);
        EXPECT_NEAR(MinY(low), 0, 1e-6);
        for (int32_t i = 1; i <= Model().Ropl.Count(); ++i) EXPECT_EQ(Model().Ropl[i].Mark, 0) << i;
    }
}

// The move steps every board of the picked one's strip by its own size
// rows, not the picked board's alone: a row of another board that a hand
// edit left no size had that board left behind without a word. The move is
// refused when its page is confirmed, naming that board, the master, the
// row and the name, with every board as it was; the plain size moves both.
TEST_F(RoofPanelMove, AnotherBoardOfTheStripWhoseSizeRowIsNoSizeRefusesTheMove) {
    const auto boards = [&] {
        std::vector<std::string> t;
        for (int32_t i = 1; i <= Model().Ropl.Count(); ++i) {
            const TRoplRec r = Model().Ropl[i];
            t.push_back(std::string(reinterpret_cast<const char*>(&r), sizeof r));
        }
        return t;
    };
    const auto move = [&] {
        h.ClearRecords();
        h.Start(cOpRopl_Move, cKindSheathing);
        h.Click({45500, 40000});
        TMoveAmountValues page;
        page.Amount = 50000;
        h.Panel.Queue(page);
        h.Click({45500, 150000});
        return h.CallsOf(ceRelease).back().Result;
    };
    const Integer upper = 2;  // above the picked board, in its column
    const Integer width = Model().Ropl[upper].WidthCode, depth = Model().Ropl[upper].DepthCode;
    struct TCase {
        int Sheet;
        const char* Name;
    };
    const TCase cases[] = {{2, "1.82e3"}, {2, "1820mm"}, {2, "1820.0"}, {2, ""},   {2, "0"},
                           {2, "-1820"},  {2, "abc"},    {1, "9.1e2"},  {1, "910cm"}};
    for (const TCase& k : cases) {
        SCOPED_TRACE(std::string("sheet ") + std::to_string(k.Sheet) + " [" + k.Name + "]");
        const Integer bad = gMastSet->GetSheet(k.Sheet).AddRow(k.Name);
        Model().Ropl[upper].WidthCode = k.Sheet == 1 ? bad : width;
        Model().Ropl[upper].DepthCode = k.Sheet == 2 ? bad : depth;
        const std::vector<std::string> before = boards();
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(move(), crNothing);
            const std::vector<std::string> said = h.Messages();
            ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
            const std::string master = k.Sheet == 1 ? "幅マスター（MastSet1.CSV）" : "せいマスター（MastSet2.CSV）";
            EXPECT_NE(said.front().find(master + "の番号" + std::to_string(bad) + "の行の名前「" + k.Name +
                                        "」はmmの寸法の数値ではないため野地合板の移動を実行できません"),
                      std::string::npos)
                << said.front();
            EXPECT_NE(said.front().find(k.Sheet == 1 ? "野地合板[2]の幅" : "野地合板[2]のせい"), std::string::npos)
                << said.front();
            EXPECT_EQ(h.Step().Step, 0);
            EXPECT_EQ(boards(), before);
        }
    }
    const Integer plain = gMastSet->GetSheet(2).AddRow("1820");
    Model().Ropl[upper].WidthCode = width;
    Model().Ropl[upper].DepthCode = plain;
    EXPECT_EQ(move(), crModelChanged);
    EXPECT_TRUE(h.Messages().empty()) << ::testing::PrintToString(h.Messages());
    // As with every row plain: a new board fills the strip at the eave.
    EXPECT_EQ(Model().Ropl.Count(), 4);
    EXPECT_NEAR(MinY(low), 50000 * 10 / std::sqrt(116.0), 1e-3);
}

}  // namespace
