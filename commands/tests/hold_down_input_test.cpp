// Hold-down hardware entered at a column through the command harness.

#include "commands/columns/hold_down_input.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/panels/panel_hardware_values.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace hold_down_input_test {

namespace {

// Lengths in the model are hundredths of a millimetre, so this is 2730 mm.
constexpr double kLevel2 = 273000;
// Added to a column's ID to form the number that hosts and records refer to: ID 1 becomes 6000001.
constexpr Integer kColumnOfs = 6000000;

// Sets up one 105 mm square column at the origin, a sill running through it along X, and a master
// list with a single row. Only the column's +x and -x faces therefore have a host at the foot.
class HoldDownInput : public ::testing::Test {
protected:
    HoldDownInput() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 0, kLevel2, 546000, 546000, 546000, 546000};
        TColmRec c{};
        c.ColmType = 1;
        c.Width = c.Depth = 10500;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.Pos = {0, 0};
        // The append returns the index of the stored record. The displayed flag and the ID are
        // then taken on that record, not on the local copy.
        const int32_t i = AddColm(*H.Model, c, false);
        H.Model->Columns[i].Flags = kFlagDisplayed;
        Column = kColumnOfs + H.Model->Columns[i].ID;
        TSillRec s{};
        s.Width = s.Depth = 10500;
        s.Flags = kFlagDisplayed;
        // Runs from -1000 mm to 3000 mm, so the sill extends past the column on both sides.
        s.Line = {{-100000, 0}, {300000, 0}};
        s.Line2 = s.Line;
        AddSill(*H.Model, s);
        // Code 3: 45 mm from the face (tenths of a millimetre).
        auto list = std::make_unique<TList_MastGeneral>();
        TMastGeneral row;
        row.SetCode(3);
        row.SetName("HD-25");
        // 450 tenths of a millimetre are 4500 model units. With half the column width, 5250, the
        // hardware lands 9750 from the column centre.
        row.SetInt(0, 450);
        list->NextCode = 3;
        list->InsertAt(0, row);
        Masters.Set(std::move(list));
    }
    THdwnInpNewValues Values(bool Foot, bool Head) {
        THdwnInpNewValues v;
        v.FootOn = Foot;
        v.HeadOn = Head;
        v.FootCode = v.HeadCode = 3;
        v.FootP = 1000;
        return v;
    }

    // Moves the global list out on construction and puts it back on destruction, so the global is
    // empty until Set is called. The member is initialised before the fixture's constructor body
    // runs, which lets that body call Set. It is declared ahead of the harness, so the harness is
    // destroyed while the test list is still in place.
    struct TMasters {
        explicit TMasters(std::unique_ptr<TList_MastGeneral>& G) : Ref(G), Saved(std::move(G)) {}
        ~TMasters() { Ref = std::move(Saved); }
        void Set(std::unique_ptr<TList_MastGeneral> L) { Ref = std::move(L); }
        std::unique_ptr<TList_MastGeneral>& Ref;
        std::unique_ptr<TList_MastGeneral> Saved;
    } Masters{gMastHoleDown};
    TCommandHarness H;
    Integer Column = 0;
};

// Directions count 0 to 3 for +x, +y, -x and -y. The diagonals tested belong to the next sector
// counterclockwise: (1000, 1000) gives 1, and (1000, -1000) gives 0.
TEST(HoldDownDirection, QuadrantsOfThePointer) {
    const struct {
        TPoint2D P;
        int Dir;
    } cases[] = {{{1000, 0}, 0}, {{1000, 1000}, 1}, {{0, 1000}, 1}, {{-1000, 1000}, 2},
                 {{-1000, 0}, 2}, {{0, -1000}, 3}, {{1000, -1000}, 0}};
    for (const auto& c : cases) EXPECT_EQ(HoldDownDirection({0, 0}, c.P), c.Dir) << c.P.X << "," << c.P.Y;
}

TEST_F(HoldDownInput, OnTheSillAlongTheArrowAtTheMasterDistance) {
    // Only the foot has a host: the head box comes disabled and unticked.
    const THoldDownHost foot = FindHoldDownHost(Model(), 0, 1, Column);
    const THoldDownHost head = FindHoldDownHost(Model(), 1, 1, Column);
    ASSERT_TRUE(foot.Found);
    EXPECT_FALSE(head.Found);
    // The column stands above the foot joint, so it is the upper column and there is no lower one.
    EXPECT_EQ(foot.UpperColumnID, Column);
    EXPECT_EQ(foot.LowerColumnID, 0);

    H.Start(cOpHdwn_Inp);
    H.Click({0, 0});
    // Slightly off the axis on purpose: the direction is still +x, and the record must end up at Y
    // 0, not at the pointer.
    H.Move({50000, 1000});
    // Queued before the second click, because that click opens the panel.
    H.Panel.QueueEdit<THdwnInpNewValues>([this](THdwnInpNewValues& v) {
        EXPECT_TRUE(v.FootAllowed);
        EXPECT_FALSE(v.HeadAllowed);
        EXPECT_EQ(v.CalcAllowed, 1);
        v = Values(true, true);  // a head ticked anyway is not placed
    });
    H.Click({50000, 1000});
    ASSERT_EQ(H.Panel.Calls.back().Call.Caption, "ﾎｰﾙﾀﾞｳﾝの入力");
    ASSERT_EQ(H.Model->HoldDowns.Count(), 1);
    const THoldDownRec r = H.Model->HoldDowns[1];
    // The unary plus turns the field into a temporary value, so the matcher does not bind a
    // reference to the record's field.
    EXPECT_DOUBLE_EQ(+r.Position.X, 9750);  // 52.5 + 45 mm
    EXPECT_DOUBLE_EQ(+r.Position.Y, 0);
    EXPECT_EQ(+r.HostID, 0 + H.Model->Sills[1].ID);  // sills have base 0
    EXPECT_EQ(+r.UpperColumnID, Column);
    EXPECT_EQ(+r.HardwareCode, 3);
    EXPECT_EQ(H.CallsOf(ceRelease).back().Result, crModelChanged);
}

// The second click finds no host, so no panel opens, nothing is stored and the command stays in
// its arrow step until a right click returns it to the start.
TEST_F(HoldDownInput, AFaceWithoutHostIgnoresTheClick) {
    H.Start(cOpHdwn_Inp);
    H.Click({0, 0});
    H.Move({0, 50000});  // +y: across the sill
    H.Click({0, 50000});
    EXPECT_TRUE(H.Panel.Calls.empty());
    EXPECT_EQ(H.Model->HoldDowns.Count(), 0);
    EXPECT_EQ(H.Step().Step, 1);  // the arrow stays for another face
    H.RightClick({0, 50000});
    EXPECT_EQ(H.Step().Step, 0);
}

// Places a record on the -x side, then edits it there. The count must stay at 1, which shows that
// the old record was replaced and not joined by a second one.
TEST_F(HoldDownInput, ChangeReplacesTheRecordOnTheSameSide) {
    H.Start(cOpHdwn_Inp);
    H.Click({0, 0});
    H.Move({-50000, 1000});
    H.Panel.Queue(Values(true, false));
    H.Click({-50000, 1000});
    ASSERT_EQ(H.Model->HoldDowns.Count(), 1);
    // The mirror of the +x case: -(5250 + 4500).
    EXPECT_DOUBLE_EQ(+H.Model->HoldDowns[1].Position.X, -9750);
    H.Model->HoldDowns[1].Flags = kFlagDisplayed | 1;  // shown, one counterbore

    H.Start(cOpHdwn_Chg);
    // Picks the existing record by clicking on its own position.
    H.Click({-9750, 0});
    H.Move({-50000, 1000});
    H.Panel.QueueEdit<THdwnChgNewValues>([](THdwnChgNewValues& v) {
        EXPECT_EQ(v.Side, 0);
        EXPECT_EQ(v.Code, 3);
        EXPECT_EQ(v.Counterbore, 1);
        v.Code = 99;  // not in the master: against the face
        v.Offset = 2000;
    });
    H.Click({-50000, 1000});
    ASSERT_EQ(H.Model->HoldDowns.Count(), 1);
    const THoldDownRec r = H.Model->HoldDowns[1];
    EXPECT_EQ(+r.HardwareCode, 99);
    EXPECT_EQ(+r.Flags, kFlagDisplayed | 1);
    // Without a master row there is no distance to add, so only half the column width remains:
    // 10500 / 2 = 5250.
    EXPECT_DOUBLE_EQ(+r.Position.X, -5250);
    EXPECT_DOUBLE_EQ(+r.Position.Y, 2000);  // along +y for the ±x arrows
}

// Each recorded event must return 0, so a change reported at any step fails the test, and the
// event number is printed.
TEST_F(HoldDownInput, ColumnBoltInputChangesNothing) {
    H.Start(cOpCBolt_Inp);
    H.Click({0, 0});
    for (const THarnessCall& c : H.Calls) EXPECT_EQ(c.Result, 0) << int(c.Event);
    EXPECT_EQ(H.Model->HoldDowns.Count(), 0);
}

}  // namespace

}  // namespace hold_down_input_test
