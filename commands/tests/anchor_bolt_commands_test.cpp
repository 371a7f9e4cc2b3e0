// Anchor bolts entered, moved, changed and deleted through the command
// harness as a user would. Positions are worked by hand from the sill ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "commands/hardware/hardware_requests.h"
#include "commands/joints/anchor_bolt_commands.h"
#include "core/operations/step_fields.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/harness/declined_hardware_requests.h"

namespace {

// Answers the bolt dialogs from a script and records how they were asked.
class TScriptedBoltRequests : public TDeclinedHardwareRequests {
public:
    struct TAnswer {
        bool Ok = true;
        double Start = 0;
        int32_t Type = 3;
        double Washer = 4000, Embed = 25000;
        bool Hook = true;
    };
    std::deque<TAnswer> Answers;
    std::deque<double> Moves;
    std::vector<std::string> Captions;
    std::vector<bool> Skips;
    // The in-values of the last detail change.
    int32_t SeenType = -1;

    bool AnchorBoltParams(const BuildingModel&, std::string_view Caption, bool Skip, bool, bool UseKept, double& Start,
                          int32_t& BoltType, double& Washer, double& Embed, bool& Hook) override {
        Captions.emplace_back(Caption);
        Skips.push_back(Skip);
        if (!UseKept) SeenType = BoltType;
        if (Answers.empty()) return false;
        const TAnswer a = Answers.front();
        Answers.pop_front();
        if (!a.Ok) return false;
        Start = a.Start;
        BoltType = a.Type;
        Washer = a.Washer;
        Embed = a.Embed;
        Hook = a.Hook;
        return true;
    }
    bool BoltMoveAmount(std::string_view Caption, bool Skip, double& Amount) override {
        Captions.emplace_back(Caption);
        Skips.push_back(Skip);
        if (Moves.empty()) return false;
        Amount = Moves.front();
        Moves.pop_front();
        return true;
    }
};

TScriptedBoltRequests::TAnswer Start(double Mm) {
    TScriptedBoltRequests::TAnswer a;
    a.Start = Mm;
    return a;
}

size_t UndoSteps(const TCommandHarness& H) {
    return static_cast<size_t>(
        std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo));
}

// One 3640 mm sill of 120 mm along X from the origin, shown on storey 1.
class AnchorBoltTest : public ::testing::Test {
protected:
    AnchorBoltTest() {
        InstallHardwareRequests(&Requests);
        H.Core.SetGridDivision(0);
        Sill = AddShownSill({0, 0}, {364000, 0});
    }
    ~AnchorBoltTest() override { InstallHardwareRequests(nullptr); }

    int32_t AddShownSill(const TPoint2D& A, const TPoint2D& B) {
        TSillRec s{};
        s.Width = s.Depth = 12000;
        s.Line = {A, B};
        const int32_t k = AddSill(Model(), s);
        H.Model->Sills[k].Flags = H.Model->Sills[k].Flags | kFlagDisplayed;
        return k;
    }
    int32_t AddShownColumn(const TPoint2D& Pos, double Angle = 0) {
        TColmRec c{};
        c.Pos = c.RefPoint = Pos;
        c.Width = c.Depth = 10500;
        c.Angle = Angle;
        c.ColmType = 1;
        c.FloorLo = 1;
        c.FloorHi = 2;
        const int32_t k = AddColm(*H.Model, c, false);
        H.Model->Columns[k].Flags = H.Model->Columns[k].Flags | kFlagDisplayed;
        return k;
    }
    // The plan drawing sets the shown flag; the tests set it themselves.
    void ShowBolts() {
        for (int32_t i = 1; i <= H.Model->AnkBolts.Count(); ++i)
            H.Model->AnkBolts[i].Flags = H.Model->AnkBolts[i].Flags | kFlagDisplayed;
    }
    TPoint2D BoltAt(int32_t I) { return {H.Model->AnkBolts[I].X, H.Model->AnkBolts[I].Y}; }

    TScriptedBoltRequests Requests;
    TCommandHarness H;
    int32_t Sill = 0;
};

TEST_F(AnchorBoltTest, BoltsOnASillLieTheStartDistanceFromTheNearerEnd) {
    H.Start(cOpBolt_Inp);
    Requests.Answers = {Start(910), Start(910), Start(910), Start(-100), Start(0)};
    H.Click({50000, 1000});  // nearer P1
    ASSERT_EQ(H.Model->AnkBolts.Count(), 1);
    const TAnkBoltRec b = H.Model->AnkBolts[1];
    EXPECT_DOUBLE_EQ(b.X, 91000);
    EXPECT_DOUBLE_EQ(b.Y, 0);
    EXPECT_EQ(+b.Owner, H.Model->Sills[Sill].ID);
    EXPECT_EQ(+b.TypeCode, 3);
    EXPECT_DOUBLE_EQ(b.Washer, 4000);
    EXPECT_DOUBLE_EQ(b.Embedment, 25000);
    EXPECT_EQ(b.Hook, 0xFF);
    EXPECT_EQ(b.Mark, 0);
    EXPECT_EQ(H.Model->Sills[Sill].Mark, 0);  // highlighted only while asked
    EXPECT_EQ(Requests.Captions.front(), "アンカー[配置]");
    EXPECT_FALSE(Requests.Skips.front());

    H.Click({330000, -1000});  // nearer P2: 910 back from the end
    ASSERT_EQ(H.Model->AnkBolts.Count(), 2);
    EXPECT_DOUBLE_EQ(BoltAt(2).X, 273000);
    // With 連続 ticked after a placement the kept values are used at once.
    EXPECT_TRUE(Requests.Skips.back());

    // Exactly midway the distance runs from P2: the bolt of the last click again.
    const size_t before = H.Calls.size();
    H.Click({182000, 0});
    EXPECT_EQ(H.Model->AnkBolts.Count(), 2);
    const std::vector<uint8_t> results = H.ResultsSince(before);
    EXPECT_EQ(std::count(results.begin(), results.end(), crModelChanged), 0);

    H.Click({50000, 0});  // a negative distance lies beyond the end
    ASSERT_EQ(H.Model->AnkBolts.Count(), 3);
    EXPECT_DOUBLE_EQ(BoltAt(3).X, -10000);

    const size_t undo = UndoSteps(H);
    const int said = ScriptedDialogs().Count();
    H.Click({50000, 0});  // zero: nothing, and the designer is told why
    EXPECT_EQ(H.Model->AnkBolts.Count(), 3);
    EXPECT_EQ(UndoSteps(H), undo);
    ASSERT_EQ(ScriptedDialogs().Count(), said + 1);
    EXPECT_EQ(ScriptedDialogs().LastText(), cAnchorStartZeroMessage);
}

TEST_F(AnchorBoltTest, CancelOrNoSillAddsNothing) {
    H.Start(cOpBolt_Inp);
    TScriptedBoltRequests::TAnswer cancel;
    cancel.Ok = false;
    Requests.Answers = {cancel};
    H.Click({50000, 0});
    H.Click({50000, 90000});  // far from the sill: no dialog at all
    EXPECT_EQ(H.Model->AnkBolts.Count(), 0);
    EXPECT_EQ(Requests.Captions.size(), 1u);
    EXPECT_EQ(UndoSteps(H), 0u);
    EXPECT_EQ(H.Model->Sills[Sill].Mark, 0);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);  // a cancel needs no word
}

TEST_F(AnchorBoltTest, FromAColumnTheBoltGoesTheQuarterTowardsTheMouse) {
    AddShownColumn({0, 0});
    H.Start(cOpBolt_InpC);
    Requests.Answers = {Start(-910), Start(910)};
    H.Click({0, 0});
    EXPECT_EQ(H.Step().Step, 1);
    H.Move({50000, 2000});  // east
    H.Click({50000, 2000});
    ASSERT_EQ(H.Model->AnkBolts.Count(), 1);
    EXPECT_NEAR(BoltAt(1).X, 91000, 1e-6);  // only the distance's size counts
    EXPECT_NEAR(BoltAt(1).Y, 0, 1e-6);
    EXPECT_EQ(H.Model->Columns[1].Mark, 0);

    // North there is no sill within 105 mm: nothing added, no undo step, and
    // the step starts again.
    const size_t undo = UndoSteps(H);
    const size_t before = H.Calls.size();
    H.Click({0, 0});
    H.Move({1000, 50000});
    H.Click({1000, 50000});
    EXPECT_EQ(H.Model->AnkBolts.Count(), 1);
    EXPECT_EQ(UndoSteps(H), undo);
    const std::vector<uint8_t> results = H.ResultsSince(before);
    EXPECT_EQ(std::count(results.begin(), results.end(), crModelChanged), 0);
    EXPECT_EQ(H.Step().Step, 0);
}

// From a grid crossing nothing is highlighted: with no sill in the chosen
// direction the step starts again and there is nothing to redraw.
TEST_F(AnchorBoltTest, FromAGridCrossingWithNoSillNothingIsRedrawn) {
    for (double c : {0.0, 182000.0}) {
        TAxisPosRec a{};
        a.Flags = kFlagDisplayed;
        a.Coord = c;
        H.Model->AxisPosX.Append(a);
        H.Model->AxisPosY.Append(a);
    }
    H.Start(cOpBolt_InpT);
    Requests.Answers = {Start(910)};
    H.Click({1000, 1000});  // the crossing at the origin
    ASSERT_EQ(H.Step().Step, 1);
    const size_t before = H.Calls.size();
    const int said = ScriptedDialogs().Count();
    H.Click({1000, 50000});  // north: the sill lies along the south line
    EXPECT_EQ(H.Model->AnkBolts.Count(), 0);
    EXPECT_EQ(H.Step().Step, 0);
    for (uint8_t r : H.ResultsSince(before)) EXPECT_EQ(r, crNothing);
    // The designer is told why no bolt was placed.
    ASSERT_EQ(ScriptedDialogs().Count(), said + 1);
    EXPECT_EQ(ScriptedDialogs().LastText(), cAnchorNoSillMessage);
}

TEST_F(AnchorBoltTest, RightClickAtTheDirectionStepReturnsToTheBase) {
    AddShownColumn({0, 0});
    H.Start(cOpBolt_InpC);
    H.Click({0, 0});
    EXPECT_EQ(H.Model->Columns[1].Mark, 1);
    H.RightClick({5000, 5000});
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_EQ(H.Model->Columns[1].Mark, 0);
    EXPECT_TRUE(Requests.Captions.empty());
}

TEST(AnchorQuarter, QuartersFromTheBaseAngleHalfRoundingUp) {
    struct TCase {
        double BaseAngle;  // tenths of a degree
        double MouseDeg;
        uint8_t Quarter;
    };
    const TCase cases[] = {
        {0, 0, 0},   {0, 44, 0},   {0, 45, 1},   {0, 90, 1},  {0, 135, 2}, {0, 225, 3},
        {0, 315, 0}, {0, 359, 0},  {300, 30, 0}, {300, 120, 1}, {300, 210, 2}, {300, 300, 3},
        {300, 75, 1},  // 45 degrees from both 30 and 120: the larger quarter
        {300, 10, 0},  // below the base angle wraps round
    };
    constexpr double kPi = 3.14159265358979323846;
    for (const TCase& c : cases) {
        const double r = c.MouseDeg * kPi / 180;
        EXPECT_EQ(AnchorQuarterOfMouse({0, 0}, c.BaseAngle, TPoint2D{1000 * std::cos(r), 1000 * std::sin(r)}), c.Quarter)
            << c.BaseAngle << " " << c.MouseDeg;
    }
}

TEST(AnchorBoltGeometry, SillShiftRunsTowardsTheLargerCoordinates) {
    struct TCase {
        TPoint2D P1, P2, Dir;
    };
    const double d = 1 / std::sqrt(2.0);
    const TCase cases[] = {
        {{0, 0}, {1000, 0}, {1, 0}},
        {{1000, 0}, {0, 0}, {1, 0}},
        {{0, 500}, {0, 0}, {0, 1}},
        {{0, 1000}, {1000, 0}, {d, d}},  // the diagonal of the ends' box
    };
    for (const TCase& c : cases) {
        const TPoint2D r = SillShiftDirection(c.P1, c.P2);
        EXPECT_NEAR(r.X, c.Dir.X, 1e-12);
        EXPECT_NEAR(r.Y, c.Dir.Y, 1e-12);
    }
}

TEST_F(AnchorBoltTest, MoveShiftsAlongTheSillAndDetailChangesTheData) {
    AddAnkBolt(Model(), H.Model->Sills[Sill].ID, {91000, 0}, 3, 4000, 25000, 0);
    ShowBolts();
    H.Start(cOpBolt_Chg);
    Requests.Moves = {100, 0};
    H.Click({91000, 500});
    EXPECT_DOUBLE_EQ(BoltAt(1).X, 101000);
    EXPECT_EQ(Requests.Captions.back(), "アンカー[移動]");
    const size_t undo = UndoSteps(H);
    H.Click({101000, 0});  // zero: nothing
    EXPECT_DOUBLE_EQ(BoltAt(1).X, 101000);
    EXPECT_EQ(UndoSteps(H), undo);

    H.Start(cOpBolt_Dtl);
    TScriptedBoltRequests::TAnswer a = Start(-50);
    a.Type = 7;
    a.Hook = false;
    Requests.Answers = {a};
    H.Click({101000, 0});
    EXPECT_EQ(Requests.Captions.back(), "アンカー[詳細変更]");
    EXPECT_EQ(Requests.SeenType, 3);  // the bolt's own values go in
    EXPECT_DOUBLE_EQ(BoltAt(1).X, 96000);
    EXPECT_EQ(+H.Model->AnkBolts[1].TypeCode, 7);
    EXPECT_EQ(H.Model->AnkBolts[1].Hook, 0);
    EXPECT_EQ(H.Model->AnkBolts[1].Mark, 0);
}

TEST_F(AnchorBoltTest, ABoltWhoseSillIsGoneKeepsItsPlace) {
    AddAnkBolt(Model(), 999, {91000, 0}, 3, 4000, 25000, 0);
    ShowBolts();
    H.Start(cOpBolt_Chg);
    Requests.Moves = {100};
    H.Click({91000, 0});
    EXPECT_DOUBLE_EQ(BoltAt(1).X, 91000);
    H.Start(cOpBolt_Dtl);
    TScriptedBoltRequests::TAnswer a = Start(100);
    a.Type = 9;
    Requests.Answers = {a};
    H.Click({91000, 0});
    EXPECT_DOUBLE_EQ(BoltAt(1).X, 91000);
    EXPECT_EQ(+H.Model->AnkBolts[1].TypeCode, 9);
}

TEST_F(AnchorBoltTest, DeleteRemovesOnlyMarkedBoltsOnConfirm) {
    const Integer id = H.Model->Sills[Sill].ID;
    AddAnkBolt(*H.Model, id, {91000, 0}, 3, 0, 0, 0);
    AddAnkBolt(*H.Model, id, {182000, 0}, 3, 0, 0, 0);
    AddAnkBolt(*H.Model, id, {273000, 0}, 3, 0, 0, 0);
    ShowBolts();
    H.Start(cOpBolt_Del);
    H.Click({91000, 0});
    EXPECT_EQ(H.Model->AnkBolts[1].Mark, 1);
    H.Drag({170000, -5000}, {190000, 5000});
    EXPECT_EQ(H.Model->AnkBolts[2].Mark, 1);
    EXPECT_EQ(H.Model->AnkBolts[3].Mark, 0);
    H.Confirm();
    ASSERT_EQ(H.Model->AnkBolts.Count(), 1);
    EXPECT_DOUBLE_EQ(BoltAt(1).X, 273000);

    // Nothing marked: the confirm changes nothing.
    const size_t undo = UndoSteps(H);
    H.Confirm();
    EXPECT_EQ(H.Model->AnkBolts.Count(), 1);
    EXPECT_EQ(UndoSteps(H), undo);

    // A second click unmarks.
    H.Click({273000, 0});
    H.Click({273000, 0});
    H.Confirm();
    EXPECT_EQ(H.Model->AnkBolts.Count(), 1);
}

TEST_F(AnchorBoltTest, ABoxOnTheSecondStoreyStillMarksTheSillBolts) {
    AddAnkBolt(Model(), H.Model->Sills[Sill].ID, {91000, 0}, 3, 0, 0, 0);
    ShowBolts();
    H.ChangeFloor(2);
    H.Start(cOpBolt_Del);
    H.Drag({80000, -5000}, {100000, 5000});
    H.Confirm();
    EXPECT_EQ(H.Model->AnkBolts.Count(), 0);
}

}  // namespace
