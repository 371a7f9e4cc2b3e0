// Corner braces placed and changed through the command harness between two
// 120 mm beams meeting at a right angle. End points worked by hand: a brace
// end lies the distance plus half the other beam's width from the corner
// along its beam and half its beam's width off that beam's centre line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "commands/beams/brace_input.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "machining/model_machining.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

constexpr double kLevel2 = 290000;
constexpr int32_t kSteel = 4, kWooden = 6;

THiuchiValues Brace(int32_t Code, double DistanceMm, double HeightMm = 120) {
    THiuchiValues v;
    v.MetalCode = Code;
    v.W = 9000;
    v.H = 9000;
    v.Distance = DistanceMm * 100;
    v.Height = HeightMm * 100;
    return v;
}

class BraceInputTest : public ::testing::Test {
protected:
    BraceInputTest() {
        H.Core.SetGridDivision(0);
        H.Model->CalcKind = 1;
        H.Model->LevelHeights = {0, 0, kLevel2, 580000, 580000, 580000, 580000};
        auto add = [&](Integer Code, Integer Kind) {
            auto* row = gMastHiuchi->Get(gMastHiuchi->Add(std::make_unique<TMastGeneral>()));
            row->Code = Code;
            row->SetInt(3, Kind);
            row->SetInt(5, 1);
        };
        add(kSteel, 1);
        add(kWooden, 0);
        A = AddShownBeam({0, 0}, {364000, 0});
        B = AddShownBeam({0, 0}, {0, 273000});
        H.ChangeFloor(2);
    }

    int32_t AddShownBeam(const TPoint2D& From, const TPoint2D& To) {
        TBeamRec b{};
        b.Width = 12000;
        b.Depth = 24000;
        b.Floor = 2;
        b.Line = {From, To};
        return AddBeam(*H.Model, b, 0, 0);
    }
    // The harness draws no members: the tests flag them as shown.
    void Show() {
        for (int32_t i = 1; i <= H.Model->Beams.Count(); ++i) {
            TBeamRec r = H.Model->Beams[i];
            r.Flags = r.Flags | kFlagDisplayed;
            H.Model->Beams[i] = r;
        }
        for (int32_t i = 1; i <= H.Model->Hiuchi.Count(); ++i) {
            THiuchiRec r = H.Model->Hiuchi[i];
            r.Flags = r.Flags | kFlagDisplayed;
            H.Model->Hiuchi[i] = r;
        }
    }
    // The mouse moves into the corner's quarter and clicks there.
    void PlaceAt(const TPoint2D& Mouse) {
        Show();
        H.Move({Mouse.X - 1000, Mouse.Y - 1000});
        H.Move(Mouse);
        H.Click(Mouse);
    }
    static void ExpectNear(const TPoint2D& P, double X, double Y) {
        EXPECT_NEAR(P.X, X, 1e-6);
        EXPECT_NEAR(P.Y, Y, 1e-6);
    }

    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> Masters{gMastHiuchi, std::make_unique<TList_MastGeneral>()};
    // The detail change lists the brace's lengths from the machining data.
    TModelMachiningScope Machining{Model()};
    TCommandHarness H;
    int32_t A = 0, B = 0;
};

TEST(BraceGeometry, WoodenDistanceLosesTheNotchAndHalfTheWidth) {
    // notch 15 mm, W 90 mm: 1000 mm -> 628.47 mm, 400 mm -> 204.20 mm.
    EXPECT_DOUBLE_EQ(WoodenBraceDistance(100000, 1500, 9000), 62847);
    EXPECT_DOUBLE_EQ(WoodenBraceDistance(40000, 1500, 9000), 20420);
}

TEST_F(BraceInputTest, SteelBraceEndsLieOnTheInnerFaces) {
    H.Start(cOpHiuchi_Inp, kKindHiuchi);
    H.Panel.Queue(Brace(kSteel, 400));
    PlaceAt({20000, 20000});
    ASSERT_EQ(H.Model->Hiuchi.Count(), 1);
    const THiuchiRec r = H.Model->Hiuchi[1];
    ExpectNear(r.Line.P1, 46000, 6000);
    ExpectNear(r.Line.P2, 6000, 46000);
    EXPECT_EQ(+r.MasterCode, kSteel);
    EXPECT_EQ(r.Floor, 2);
    EXPECT_DOUBLE_EQ(r.Drop, 12000);
    EXPECT_EQ(r.Counterbore1, 0xFF);
    EXPECT_EQ(r.Counterbore2, 0xFF);
    EXPECT_EQ(+r.JointNo1, -1);
    // Each face line runs along its beam's face on the brace's side.
    EXPECT_NEAR(r.Outline[0].Y, 6000, 1e-6);
    EXPECT_NEAR(r.Outline[1].Y, 6000, 1e-6);
    EXPECT_NEAR(r.Outline[2].X, 6000, 1e-6);
    EXPECT_NEAR(r.Outline[3].X, 6000, 1e-6);
    EXPECT_EQ(H.Panel.Calls.back().Reader, "ReadHiuchiInp");
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "火打ち[配置]");
}

TEST_F(BraceInputTest, WoodenBraceUsesTheConvertedDistance) {
    H.Start(cOpHiuchi_Inp, kKindHiuchi);
    H.Panel.Queue(Brace(kWooden, 1000));
    PlaceAt({20000, 20000});
    ASSERT_EQ(H.Model->Hiuchi.Count(), 1);
    ExpectNear(H.Model->Hiuchi[1].Line.P1, 62847 + 6000, 6000);
}

TEST_F(BraceInputTest, TheSameBraceTwiceIsRefused) {
    H.Start(cOpHiuchi_Inp, kKindHiuchi);
    H.SetContinuous(false);
    H.Panel.Queue(Brace(kSteel, 400));
    H.Panel.Queue(Brace(kSteel, 400));
    PlaceAt({20000, 20000});
    const size_t calls = H.Calls.size();
    PlaceAt({21000, 21000});
    EXPECT_EQ(H.Model->Hiuchi.Count(), 1);
    EXPECT_EQ(H.Messages().back(), "すでに火打ち配置がされています。");
    const std::vector<uint8_t> results = H.ResultsSince(calls);
    EXPECT_NE(std::find(results.begin(), results.end(), crStepReset), results.end());
}

TEST_F(BraceInputTest, BracesThatDoNotFitArePlacedSilentlyNever) {
    struct TCase {
        const char* What;
        THiuchiValues Values;
    };
    const TCase cases[] = {
        {"deeper than the beams", Brace(kSteel, 400, 230)},
        {"beyond the short beam", Brace(kSteel, 2800)},
    };
    for (const TCase& c : cases) {
        H.Start(cOpHiuchi_Inp, kKindHiuchi);
        H.SetContinuous(false);
        H.Panel.Queue(c.Values);
        PlaceAt({20000, 20000});
        EXPECT_EQ(H.Model->Hiuchi.Count(), 0) << c.What;
    }
    // Beyond a beam's end is refused with a message; too deep without one.
    EXPECT_EQ(H.Messages().size(), 1u);
    EXPECT_EQ(H.Messages().back(), "その条件では配置できません。");
}

TEST_F(BraceInputTest, ForTheWallQuantityAGridLineStandsInForAMissingBeam) {
    H.Model->Beams.DeleteAt(B);
    TAxisPosRec x{};
    x.Coord = 0;
    x.Flags = kFlagDisplayed;
    H.Model->AxisPosX.Append(x);
    for (const uint8_t kind : {uint8_t{1}, uint8_t{2}}) {
        H.Model->CalcKind = kind;
        H.Start(cOpHiuchi_Inp, kKindHiuchi);
        H.SetContinuous(false);
        H.Panel.Queue(Brace(kSteel, 400));
        PlaceAt({20000, 20000});
    }
    // Only the wall-quantity run places it; the grid line has no width.
    ASSERT_EQ(H.Model->Hiuchi.Count(), 1);
    ExpectNear(H.Model->Hiuchi[1].Line.P1, 40000, 6000);
    ExpectNear(H.Model->Hiuchi[1].Line.P2, 0, 46000);
}

TEST_F(BraceInputTest, CancelPlacesNothing) {
    H.Start(cOpHiuchi_Inp, kKindHiuchi);
    H.Panel.QueueCancel();
    PlaceAt({20000, 20000});
    EXPECT_EQ(H.Model->Hiuchi.Count(), 0);
}

TEST_F(BraceInputTest, DetailChangeKeepingEveryValueKeepsTheEnds) {
    H.Start(cOpHiuchi_Inp, kKindHiuchi);
    H.Panel.Queue(Brace(kSteel, 400));
    PlaceAt({20000, 20000});
    ASSERT_EQ(H.Model->Hiuchi.Count(), 1);
    THiuchiRec r = H.Model->Hiuchi[1];
    r.Counterbore2 = 1;
    H.Model->Hiuchi[1] = r;

    H.Start(cOpHiuchi_Dtl, kKindHiuchi);
    THiuchiValues seen;
    H.Panel.QueueEdit<THiuchiValues>([&](THiuchiValues& V) {
        seen = V;
        V.Distance = 40000;
        V.W = V.H = 9000;
    });
    Show();
    H.Click({26000, 26000});
    EXPECT_EQ(seen.MetalCode, kSteel);
    EXPECT_DOUBLE_EQ(seen.Height, 12000);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "火打ち[詳細変更]");
    ASSERT_EQ(H.Model->Hiuchi.Count(), 1);
    const THiuchiRec after = H.Model->Hiuchi[1];
    ExpectNear(after.Line.P1, 46000, 6000);
    ExpectNear(after.Line.P2, 6000, 46000);
    EXPECT_EQ(after.Counterbore2, 1);
    EXPECT_TRUE(H.Messages().empty());

    // Moved out to 600 mm, the counterbores and face lines stay.
    H.Panel.QueueEdit<THiuchiValues>([](THiuchiValues& V) { V.Distance = 60000; });
    Show();
    H.Click({26000, 26000});
    const THiuchiRec moved = H.Model->Hiuchi[1];
    ExpectNear(moved.Line.P1, 66000, 6000);
    EXPECT_EQ(moved.Counterbore2, 1);
    EXPECT_NEAR(moved.Outline[0].X, after.Outline[0].X, 1e-9);
}

// 火打ち[詳細変更]'s page reads as a designer's: the lengths to a tenth of a
// millimetre at most, the brace named (never 「()」), and each end's
// distance from the corner along its beam. Hand figures: the steel brace at
// 400 mm between the 120 mm beams ends at (460, 60) and (60, 460) mm, so
// both ends lie 460 mm from the corner along their beams.
TEST_F(BraceInputTest, DetailChangePageShowsTheBracesLengthsReadably) {
    H.Start(cOpHiuchi_Inp, kKindHiuchi);
    H.Panel.Queue(Brace(kSteel, 400));
    PlaceAt({20000, 20000});
    ASSERT_EQ(H.Model->Hiuchi.Count(), 1);
    H.Start(cOpHiuchi_Dtl, kKindHiuchi);
    H.Panel.QueueCancel();
    Show();
    H.Click({26000, 26000});
    ASSERT_FALSE(H.Panel.Calls.empty());
    const std::vector<std::string> lines = H.Panel.Calls.back().Call.PropertyLines;
    ASSERT_GE(lines.size(), 5u) << ::testing::PrintToString(lines);
    auto value = [&](const std::string& Head) {
        for (const std::string& l : lines)
            if (l.rfind(Head, 0) == 0) return l.substr(l.find(',') + 1);
        ADD_FAILURE() << "no line " << Head;
        return std::string();
    };
    const std::string number = value("材番");
    EXPECT_TRUE(number.find("()") == std::string::npos) << number;
    for (const char* head : {"全長", "胴付長"}) {
        const std::string v = value(head);
        const size_t dot = v.find('.');
        EXPECT_TRUE(dot == std::string::npos || v.size() - dot - 1 <= 1) << head << " " << v;
    }
    EXPECT_EQ(value("始点距離"), "460");
    EXPECT_EQ(value("終点距離"), "460");
}

// An undo step only where a brace or a counterbore changed: a placement is
// one step, a click that places nothing (the same corner again, the page
// cancelled, a brace refused) none; a counterbore set or taken off is one
// step each, a click where no brace lies none.
TEST_F(BraceInputTest, UndoStepsOnlyWhereSomethingChanged) {
    const auto steps = [&] {
        return std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo);
    };
    H.Start(cOpHiuchi_Inp, kKindHiuchi);
    H.Panel.Queue(Brace(kSteel, 400));
    PlaceAt({20000, 20000});
    ASSERT_EQ(H.Model->Hiuchi.Count(), 1);
    EXPECT_EQ(steps(), 1);
    H.Click({20000, 20000});  // the band is gone until the mouse finds a corner
    H.Panel.QueueCancel();
    PlaceAt({21000, 21000});
    H.Panel.Queue(Brace(kSteel, 400));
    PlaceAt({21000, 21000});
    EXPECT_EQ(H.Model->Hiuchi.Count(), 1);
    H.Escape();
    EXPECT_EQ(steps(), 1);

    H.Start(cOpHiuchi_Zh, kKindHiuchi);
    Show();
    H.Click({44000, 8000});
    EXPECT_EQ(H.Model->Hiuchi[1].Counterbore1, 1);
    EXPECT_EQ(steps(), 2);
    H.Click({44000, 8000});
    EXPECT_EQ(H.Model->Hiuchi[1].Counterbore1, 0xFF);
    EXPECT_EQ(steps(), 3);
    H.Click({150000, 150000});  // nothing there
    H.Escape();
    EXPECT_EQ(steps(), 3);
}

// The same through 入力(パネル表示), whose page stays open and is read at
// each click, and with the 連続 box ticked, which reads the page without
// showing it: a step per brace placed, none for the same brace again or
// for a click that finds no corner.
TEST_F(BraceInputTest, UndoStepsOfThePanelShownAndTheContinuousInput) {
    const auto steps = [&] {
        return std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo);
    };
    for (const bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "連続" : "入力(パネル表示)");
        const auto before = steps();
        const int32_t braces = H.Model->Hiuchi.Count();
        H.SetContinuous(continuous);
        H.Start(continuous ? cOpHiuchi_Inp : cOpHiuchi_Inp2, kKindHiuchi);
        const double distance = continuous ? 600 : 400;
        H.Panel.Queue(Brace(kSteel, distance));
        PlaceAt({20000, 20000});
        EXPECT_EQ(H.Model->Hiuchi.Count(), braces + 1);
        EXPECT_EQ(steps(), before + 1);
        H.Panel.Queue(Brace(kSteel, distance));
        PlaceAt({21000, 21000});
        EXPECT_EQ(H.Model->Hiuchi.Count(), braces + 1);
        H.Click({150000, 150000});
        H.Escape();
        EXPECT_EQ(steps(), before + 1);
    }
}

}  // namespace
