// Temporary axis lines, through-braces, board receivers, furring strips,
// foundations and load-adjustment lines entered by two points through the
// command harness. Expected figures are worked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commands/lines/horizontal_member_input.h"
#include "core/masters/master_catalogue.h"
#include "core/panels/panel_readers.h"
#include "core/operations/step_fields.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

bool Has(const std::vector<std::string>& Texts, const std::string& Text) {
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}
bool Answered(const std::vector<uint8_t>& Results, uint8_t Result) {
    return std::find(Results.begin(), Results.end(), Result) != Results.end();
}

class LineStripInputTest : public ::testing::Test {
protected:
    LineStripInputTest() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 50000, 340000, 630000, 630000, 630000, 630000};
        OpenBuildInfo().FloorCount = 2;
        gMastSet = std::make_unique<TMastSet>();
        W30 = Row(1, "30");
        D105 = Row(2, "105");
        H.Core.PlanRepainted();  // the pick distance
    }
    Integer Row(int Sheet, const char* Name) {
        TMastSheet& s = gMastSet->GetSheet(Sheet);
        return s.Rows.Get(s.AddRow(Name))->Code;
    }
    void Begin(TOpeType Op) {
        H.Start(Op);
        H.SetContinuous(false);
    }
    void TwoPoints(TOpeType Op, const TPoint2D& A, const TPoint2D& B) {
        Begin(Op);
        H.Click(A);
        H.Click(B);
    }
    void AddColumn(const TPoint2D& Pos) {
        TColmRec c{};
        c.Pos = c.RefPoint = Pos;
        c.Width = c.Depth = 10500;
        c.ColmType = 1;
        c.FloorLo = 1;
        c.FloorHi = 2;
        const int32_t k = AddColm(Model(), c, false);
        Model().Columns[k].Flags = Model().Columns[k].Flags | kFlagDisplayed;
    }
    void AddWall(const TPoint2D& A, const TPoint2D& B, double Thickness, uint8_t Storey) {
        TWallRec w{};
        w.FloorLo = w.FloorHi = Storey;
        w.Thickness = Thickness;
        w.P1 = A;
        w.P2 = B;
        const int32_t k = Model().Walls.Append();
        Model().Walls[k] = w;
        Model().Walls[k].Flags = kFlagDisplayed;
    }
    // A beam of storey 2, 105 wide; its OfsID.
    Integer AddBeamOn(const TPoint2D& A, const TPoint2D& B) {
        TBeamRec b{};
        b.Floor = 2;
        b.Width = 10500;
        b.Depth = 24000;
        b.Line = b.Line2 = {A, B};
        const int32_t k = AddBeam(Model(), b, 0, 0);
        Model().Beams[k].Flags = Model().Beams[k].Flags | kFlagDisplayed;
        return OfsBaseValue(kBaseBeam) + Model().Beams[k].ID;
    }
    TMemberSetValues Strips(double Step = 0) const {
        TMemberSetValues v;
        v.Level = 2;
        v.BaseHeight = 10000;
        v.StartExtension = 1000;
        v.EndExtension = 2000;
        v.Name = "N1";
        v.Rows = {std::to_string(static_cast<int>(Step)) + ",1," + std::to_string(W30) + "," + std::to_string(D105)};
        return v;
    }
    // The ends of the through-brace lines in table order, smaller X first.
    std::vector<TSegment2D> NukiLines() const {
        std::vector<TSegment2D> r;
        for (int32_t i = 1; i <= Model().NukiInfo.Count(); ++i) {
            const TNukiInfoRec n = Model().NukiInfo[i];
            TSegment2D s{n.P1, n.P2};
            if (s.P2.X < s.P1.X) std::swap(s.P1, s.P2);
            r.push_back(s);
        }
        return r;
    }

    TScopedGlobal<TBuildInfoRec> fInfo{OpenBuildInfo(), OpenBuildInfo()};
    TScopedGlobal<std::unique_ptr<TMastSet>> fMasters{gMastSet, nullptr};
    TCommandHarness H;
    TStepFields S{H.Step()};
    Integer W30 = 0, D105 = 0;
};

// The direction and ends follow the line's angle: multiples of 90 degrees
// are lines at a coordinate with ordered ends, others free lines whose ends
// swap beyond 180 degrees.
TEST_F(LineStripInputTest, TemporaryAxisLineByItsAngle) {
    struct TCase {
        TPoint2D From, To;
        Byte Direction;
        double Coord;
        TPoint2D P1, P2;
    } cases[] = {
        {{91000, 273000}, {91000, 0}, 0, 91000, {91000, 0}, {91000, 273000}},  // 270 deg: reordered
        {{364000, 91000}, {0, 91000}, 1, 91000, {0, 91000}, {364000, 91000}},  // 180 deg
        {{0, 0}, {91000, 91000}, 2, 0, {0, 0}, {91000, 91000}},                // 45 deg
        {{91000, 0}, {0, 91000}, 2, 0, {91000, 0}, {0, 91000}},                // 135 deg
        {{91000, 91000}, {0, 0}, 2, 0, {0, 0}, {91000, 91000}},                // 225 deg: swapped
        {{0, 91000}, {91000, 0}, 2, 0, {91000, 0}, {0, 91000}},                // 315 deg: swapped
    };
    H.ChangeFloor(2);
    for (const TCase& c : cases) {
        TScopedModel fresh;
        fresh->LevelHeights = H.Model->LevelHeights;
        std::vector<bool> offered;
        H.Panel.QueueEdit<TTempAngleValues>([&](TTempAngleValues& v) { offered = v.Storeys; });
        TwoPoints(cOpTmpl_GtoG, c.From, c.To);
        ASSERT_EQ(fresh->AxisLines.Count(), 1) << c.To.X;
        const TAxisLineRec l = fresh->AxisLines[1];
        EXPECT_EQ(+l.Kind, 2) << "the storey";
        EXPECT_EQ(+l.Direction, c.Direction) << c.To.X;
        EXPECT_NEAR(+l.Coord, c.Coord, 1e-6);
        EXPECT_NEAR(+l.P1.X, c.P1.X, 1e-6);
        EXPECT_NEAR(+l.P1.Y, c.P1.Y, 1e-6);
        EXPECT_NEAR(+l.P2.X, c.P2.X, 1e-6);
        EXPECT_NEAR(+l.P2.Y, c.P2.Y, 1e-6);
        // Storeys 1, 2 and the roof storey, the current one ticked.
        EXPECT_EQ(offered, (std::vector<bool>{false, true, false}));
        EXPECT_EQ(H.Panel.Titles.back(), "仮芯の入力");
        EXPECT_TRUE(H.Core.ContinuousEnabled());
    }
}

TEST_F(LineStripInputTest, TemporaryAxisLineOnTheTickedStoreysUnlessAnAxisStandsThere) {
    TAxisPosRec axis{};
    axis.Coord = 0;
    H.Model->AxisPosY.Append(axis);  // the Y axis at 0
    axis.Coord = 182000;
    H.Model->AxisPosX.Append(axis);  // the X axis at 1820
    H.ChangeFloor(2);
    H.Panel.QueueEdit<TTempAngleValues>([](TTempAngleValues& v) { v.Storeys = {true, true, false}; });
    TwoPoints(cOpTmpl_GtoG, {0, 0}, {91000, 91000});
    // A free line at coordinate 0 never meets the Y axis at 0.
    ASSERT_EQ(H.Model->AxisLines.Count(), 2);
    EXPECT_EQ(+H.Model->AxisLines[1].Kind, 1);
    EXPECT_EQ(+H.Model->AxisLines[2].Kind, 2);
    // A line on the X axis is that axis already: nothing is added.
    H.ClearRecords();
    H.Panel.QueueEdit<TTempAngleValues>([](TTempAngleValues&) {});
    TwoPoints(cOpTmpl_GtoG, {182000, 0}, {182000, 273000});
    EXPECT_EQ(H.Model->AxisLines.Count(), 2);
    EXPECT_FALSE(Answered(H.ResultsSince(0), crModelChanged));
    EXPECT_FALSE(H.Core.ContinuousEnabled());
}

// A through-brace line lies the page's offset to the side of the cursor.
TEST_F(LineStripInputTest, ThroughBraceOffsetTowardsTheChosenSide) {
    struct TCase {
        double CursorY, LineY;
    } cases[] = {{50000, 3000}, {-50000, -3000}};
    for (const TCase& c : cases) {
        TScopedModel fresh;
        fresh->LevelHeights = H.Model->LevelHeights;
        H.ChangeFloor(2);
        TMemberSetValues v = Strips(300);
        v.Shift = 3000;
        H.Panel.Queue(v);
        TwoPoints(cOpNuki_Inp, {0, 0}, {364000, 0});
        EXPECT_EQ(S.PointCount, 2);
        H.Click({182000, c.CursorY});
        ASSERT_EQ(fresh->NukiInfo.Count(), 1) << c.CursorY;
        const TNukiInfoRec n = fresh->NukiInfo[1];
        EXPECT_NEAR(+n.P1.X, 0, 1e-6);
        EXPECT_NEAR(+n.P2.X, 364000, 1e-6);
        EXPECT_NEAR(+n.P1.Y, c.LineY, 1e-6);
        EXPECT_NEAR(+n.P2.Y, c.LineY, 1e-6);
        EXPECT_EQ(+n.Kind, 0);
        EXPECT_EQ(+n.Level, 2);
        EXPECT_NEAR(+n.BaseZ, 10000, 1e-6);
        EXPECT_NEAR(+n.StartExt, 1000, 1e-6);
        EXPECT_NEAR(+n.EndExt, 2000, 1e-6);
        // One member 300 mm above the base height, 30 x 105.
        ASSERT_EQ(fresh->Nuki.Count(), 1);
        EXPECT_NEAR(+fresh->Nuki[1].Z, 40000, 1e-6);
        EXPECT_NEAR(+fresh->Nuki[1].Width, 3000, 1e-6);
        EXPECT_NEAR(+fresh->Nuki[1].Depth, 10500, 1e-6);
        EXPECT_EQ(H.Panel.Titles.back(), "貫の入力");
        EXPECT_FALSE(H.Core.ContinuousEnabled());
        EXPECT_EQ(S.PointCount, 0);
    }
}

// Furring strips and board receivers: on a face their outer side lies on the
// face line (the line half the strip's 30 mm inside); on side 0 the centre.
// Board receivers and 胴縁(柱) stop at the columns, plain 胴縁 run through.
TEST_F(LineStripInputTest, StripsLieInsideTheFaceAndStopAtColumnsWhenAsked) {
    struct TCase {
        const char* Name;
        TOpeType Op;
        double CursorY;
        double LineY;
        Byte Kind;
        size_t Pieces;
        const char* Title;
    } cases[] = {
        // 105 mm face lines without end members: 52.5 - 15.
        {"furring +1", cOpDouB_Inp, 50000, 3750, 2, 1, "胴縁の入力"},
        {"furring on columns -1", cOpDouB_InpC, -50000, -3750, 2, 2, "胴縁の入力"},
        {"furring centre", cOpDouB_Inp, 500, 0, 2, 1, "胴縁の入力"},
        // The 120 mm wall gives the receiver's face lines: 60 - 15.
        {"receiver -1", cOpBord_Inp, -50000, -4500, 1, 2, "ボード受材の入力"},
    };
    for (const TCase& c : cases) {
        TScopedModel fresh;
        fresh->LevelHeights = H.Model->LevelHeights;
        // Storey 1's wall and the column through it, strips from level 1.
        AddColumn({182000, 0});
        AddWall({0, 0}, {364000, 0}, 12000, 1);
        H.ChangeFloor(1);
        TMemberSetValues v = Strips();
        v.Level = 1;
        H.Panel.Queue(v);
        TwoPoints(c.Op, {0, 0}, {364000, 0});
        H.Move({100000, c.CursorY});
        H.Click({100000, c.CursorY});
        const std::vector<TSegment2D> lines = NukiLines();
        ASSERT_EQ(lines.size(), c.Pieces) << c.Name;
        for (const TSegment2D& l : lines) {
            EXPECT_NEAR(+l.P1.Y, c.LineY, 1e-6) << c.Name;
            EXPECT_NEAR(+l.P2.Y, c.LineY, 1e-6) << c.Name;
        }
        EXPECT_NEAR(+lines.front().P1.X, 0, 1e-6) << c.Name;
        EXPECT_NEAR(+lines.back().P2.X, 364000, 1e-6) << c.Name;
        if (c.Pieces == 2) {
            // The 105 mm column at 1820 cuts the line.
            EXPECT_NEAR(+lines[0].P2.X, 176750, 1e-6) << c.Name;
            EXPECT_NEAR(+lines[1].P1.X, 187250, 1e-6) << c.Name;
        }
        EXPECT_EQ(+fresh->NukiInfo[1].Kind, c.Kind) << c.Name;
        EXPECT_EQ(H.Panel.Titles.back(), c.Title) << c.Name;
        EXPECT_FALSE(H.Core.ContinuousEnabled()) << c.Name;
    }
}

TEST_F(LineStripInputTest, FoundationEnteredOnTheFirstStoreyOnly) {
    TStripSpecValues v;
    v.Fugo = "F1";
    v.WidthB = 15000;
    v.FootingWidth = 60000;
    v.Df = -30000;
    v.EdgeTop = {1, 2};
    v.CentreBottom = {3};
    H.ChangeFloor(2);
    H.Panel.Queue(v);
    H.ClearRecords();
    TwoPoints(cOpKiso_Inp, {0, 0}, {364000, 0});
    EXPECT_TRUE(Has(H.Messages(), "この階には入力できません"));
    EXPECT_EQ(H.Model->Lists.Kiso.Count(), 0);
    H.ChangeFloor(1);
    TwoPoints(cOpKiso_Inp, {0, 0}, {364000, 0});
    ASSERT_EQ(H.Model->Lists.Kiso.Count(), 1);
    const TKiso& k = H.Model->Lists.Kiso.GetItem(0);
    EXPECT_EQ(k.Symbol, "F1");
    EXPECT_NEAR(k.StemWidth, 15000, 1e-6);
    EXPECT_NEAR(k.FootingWidth, 60000, 1e-6);
    EXPECT_NEAR(k.Df, -30000, 1e-6);
    EXPECT_NEAR(k.StartX, 0, 1e-6);
    EXPECT_NEAR(k.EndX, 364000, 1e-6);
    EXPECT_EQ(k.Bars[0], (std::vector<Integer>{1, 2}));
    EXPECT_EQ(k.Bars[3], (std::vector<Integer>{3}));
    EXPECT_EQ(H.Panel.Titles.back(), "基礎の入力");
    EXPECT_TRUE(H.Core.ContinuousEnabled());
    EXPECT_TRUE(H.Core.Modified());
}

TEST_F(LineStripInputTest, PieceOfALineOnAMember) {
    const Integer beam = AddBeamOn({0, 0}, {182000, 0});
    struct TCase {
        TPoint2D A, B;
        bool On;
        double From, To;
    } cases[] = {
        {{91000, 0}, {273000, 0}, true, 91000, 182000},  // partly on it
        {{273000, 0}, {91000, 0}, true, 91000, 182000},  // the member's direction
        {{-50000, 5000}, {50000, 5000}, true, 0, 50000}, // inside half its width
        {{0, 5250}, {182000, 5250}, false, 0, 0},        // on its side: off it
        {{200000, 0}, {300000, 0}, false, 0, 0},         // beyond its end
    };
    for (const TCase& c : cases) {
        TSegment2D s{};
        ASSERT_EQ(ClipLineToMember(Model(), beam, c.A, c.B, s), c.On) << c.A.X << "," << c.A.Y;
        if (!c.On) continue;
        EXPECT_NEAR(+s.P1.X, c.From, 1e-6);
        EXPECT_NEAR(+s.P2.X, c.To, 1e-6);
        EXPECT_NEAR(+s.P1.Y, 0, 1e-6);
    }
}

// The line is laid on the members chosen after its two points: each gets the
// piece of the line that lies on it, with the page's value.
TEST_F(LineStripInputTest, LoadAdjustmentLineOnTheChosenMembers) {
    const Integer a = AddBeamOn({0, 0}, {182000, 0});
    const Integer b = AddBeamOn({182000, 0}, {364000, 0});
    const Integer far = AddBeamOn({0, 273000}, {364000, 273000});
    H.ChangeFloor(2);
    TwoPoints(cOpAdjstLine_Inp, {91000, 0}, {273000, 0});
    EXPECT_EQ(S.PointCount, 2);
    // Nothing chosen: the confirm does nothing.
    const size_t reads = H.Panel.Calls.size();
    H.Confirm();
    EXPECT_EQ(H.Panel.Calls.size(), reads);
    EXPECT_EQ(S.PointCount, 2);
    H.Click({120000, 0});
    H.Click({300000, 0});
    H.Click({200000, 273000});
    H.Click({200000, 273000});  // chosen again: off
    EXPECT_EQ(+H.Model->Beams[1].Mark, 1);
    EXPECT_EQ(+H.Model->Beams[2].Mark, 1);
    EXPECT_EQ(+H.Model->Beams[3].Mark, 0);
    TLoadAdjustValues v;
    v.Value = 1500;
    H.Panel.Queue(v);
    H.Confirm();
    const TList_AdjstLine& list = H.Model->Lists.AdjstLine;
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0).Element, a);
    EXPECT_NEAR(+list.GetItem(0).Seg.P1.X, 91000, 1e-6);
    EXPECT_NEAR(+list.GetItem(0).Seg.P2.X, 182000, 1e-6);
    EXPECT_EQ(list.GetItem(1).Element, b);
    EXPECT_NEAR(+list.GetItem(1).Seg.P1.X, 182000, 1e-6);
    EXPECT_NEAR(+list.GetItem(1).Seg.P2.X, 273000, 1e-6);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(list.GetItem(i).Value, 1500, 1e-9);
    EXPECT_NE(list.IndexOf(a, {{182000, 0}, {91000, 0}}), -1);
    EXPECT_EQ(list.IndexOf(far, {{91000, 273000}, {273000, 273000}}), -1);
    EXPECT_EQ(H.Panel.Titles.back(), "荷重加減(線)");
    for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(+H.Model->Beams[i].Mark, 0) << i;
    EXPECT_TRUE(H.Core.Modified());
    EXPECT_TRUE(H.Core.ContinuousEnabled());

    // The same line again with another value changes the value, adds nothing.
    TwoPoints(cOpAdjstLine_Inp, {91000, 0}, {273000, 0});
    H.Click({120000, 0});
    v.Value = 2000;
    H.Panel.Queue(v);
    H.Confirm();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_NEAR(list.GetItem(0).Value, 2000, 1e-9);
    EXPECT_NEAR(list.GetItem(1).Value, 1500, 1e-9);
}

// Two members under the click: the candidate menu chooses one of them.
TEST_F(LineStripInputTest, MembersOnOneLineAreOfferedAsCandidates) {
    const Integer lower = AddBeamOn({0, 0}, {364000, 0});
    const Integer upper = AddBeamOn({0, 0}, {364000, 0});
    H.ChangeFloor(2);
    TwoPoints(cOpAdjstLine_Inp, {91000, 0}, {273000, 0});
    H.Click({120000, 0});
    ASSERT_EQ(H.Popped.size(), 2u);
    EXPECT_EQ(+H.Model->Beams[1].Mark, 0);
    H.PickCandidate(upper);
    EXPECT_EQ(+H.Model->Beams[1].Mark, 0);
    EXPECT_EQ(+H.Model->Beams[2].Mark, 1);
    TLoadAdjustValues v;
    v.Value = 800;
    H.Panel.Queue(v);
    H.Confirm();
    ASSERT_EQ(H.Model->Lists.AdjstLine.Count(), 1);
    EXPECT_EQ(H.Model->Lists.AdjstLine.GetItem(0).Element, upper);
    EXPECT_NE(H.Model->Lists.AdjstLine.GetItem(0).Element, lower);
}

TEST_F(LineStripInputTest, RightClickAfterChoosingMembersLetsThemGo) {
    AddBeamOn({0, 0}, {364000, 0});
    H.ChangeFloor(2);
    TwoPoints(cOpAdjstLine_Inp, {91000, 0}, {273000, 0});
    H.Click({120000, 0});
    EXPECT_EQ(+H.Model->Beams[1].Mark, 1);
    H.RightClick({120000, 50000});
    EXPECT_EQ(+H.Model->Beams[1].Mark, 0);
    EXPECT_EQ(S.PointCount, 1);
    EXPECT_EQ(H.Model->Lists.AdjstLine.Count(), 0);
}

}  // namespace
