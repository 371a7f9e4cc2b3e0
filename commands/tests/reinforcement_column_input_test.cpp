// The reinforcement column placed against a face of a column and bolted to it.

#include <gtest/gtest.h>

#include "commands/columns/column_edit_commands.h"
#include "model/generation/column_placement.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/record_types.h"
#include "tests/support/harness/command_harness.h"

namespace {

// Angles are in tenths of a degree, so 450 is 45.0 degrees. Each face covers a quarter turn
// centred on its own axis, and the pairs 449/450, 1349/1350 and 3149/3150 pin the change to the
// exact tenth. Face 0 wraps past zero: it holds both 3150 to 3599 and 0 to 449.
TEST(ReinforcementFaces, TheDirectionPicksTheFaceAndFortyFiveDegreesBelongToTheNext) {
    const struct {
        double Angle;
        int Face;
    } cases[] = {{0, 0}, {449, 0}, {450, 1}, {1349, 1}, {1350, 2}, {2250, 3}, {3149, 3}, {3150, 0}, {3599, 0}};
    for (const auto& c : cases) EXPECT_EQ(ReinforcementFace(c.Angle), c.Face) << c.Angle;
}

// A 105 mm column at the origin on storey 1.
class ReinforcementColumnTest : public ::testing::Test {
protected:
    // Grid snapping is switched off so that the pointer positions count as given. Lengths are in
    // hundredths of a millimetre, which makes 10500 the 105 mm column. The displayed flag is put
    // on by hand, through a copy of record 1 that is written back, because no plan drawing runs
    // here.
    ReinforcementColumnTest() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 0, 273000, 546000, 546000, 546000, 546000};
        PlaceColumnOrStrut(*H.Model, 0, {0, 0}, {0, 0}, -1, 1, 2, 10500, 10500, 0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                           0, false);
        TColmRec r = H.Model->Columns[1];
        r.Flags = r.Flags | kFlagDisplayed;
        H.Model->Columns[1] = r;
    }
    // The section is 105 by 120 mm. A test that needs a square one overrides Height before queuing
    // the page.
    static TReinforcementColumnValues Page() {
        TReinforcementColumnValues v;
        v.Member = {3, 4, 5, 10500, 12000};
        v.HeadLevel = 2;
        v.HeadWins = 255;
        v.BoltStart = 45500;
        v.BoltPitch = 45500;
        v.BoltCount = 5;
        v.BoltCode = 1;
        return v;
    }
    // The first click lies 1 mm from the column centre and picks it; the second gives the
    // direction and brings up the page, so a page or a cancel must be queued before the call. The
    // call count is taken after the move, which leaves just the results of the second click. The
    // last one that is not zero is returned, or 0 when there is none.
    uint8_t PlaceTowards(const TPoint2D& Pointer) {
        H.Click({100, 100});
        H.Move(Pointer);
        const size_t from = H.Calls.size();
        H.Click(Pointer);
        uint8_t last = 0;
        for (uint8_t r : H.ResultsSince(from))
            if (r != 0) last = r;
        return last;
    }

    TCommandHarness H;
};

// The two bolt faces lie opposite each other, two steps apart modulo four: towards plus X the new
// column uses face 1 and the picked one face 3. Opposite directions share an angle, 0 along X and
// 900 along Y.
TEST_F(ReinforcementColumnTest, EachFaceGetsItsColumnAndTwoBoltsWithOneNumber) {
    struct TCase {
        TPoint2D Pointer, Centre;
        double Angle;
        Byte NewFace, PickedFace;
    };
    // Half the column (52.5 mm) plus half the new width (52.5 mm) out from the centre.
    const TCase cases[] = {
        {{30000, 0}, {10500, 0}, 0, 1, 3},
        {{0, 30000}, {0, 10500}, 900, 2, 0},
        {{-30000, 0}, {-10500, 0}, 0, 3, 1},
        {{0, -30000}, {0, -10500}, 900, 0, 2},
    };
    H.Start(cOpHokyoColm_Inp);
    H.SetContinuous(false);
    int32_t columns = 1, bolts = 0;
    for (const TCase& c : cases) {
        // Square sections, so that neighbours only touch at their corners.
        TReinforcementColumnValues v = Page();
        v.Member.Height = 10500;
        H.Panel.Queue(v);
        EXPECT_EQ(PlaceTowards(c.Pointer), 2) << c.Pointer.X << "," << c.Pointer.Y;
        // The raised count serves as the expected total and then as the index of the new record,
        // since the tables count from 1.
        ASSERT_EQ(H.Model->Columns.Count(), ++columns);
        const TColmRec n = H.Model->Columns[columns];
        EXPECT_NEAR(n.Pos.X, c.Centre.X, 1e-6);
        EXPECT_NEAR(n.Pos.Y, c.Centre.Y, 1e-6);
        EXPECT_DOUBLE_EQ(+n.Angle, c.Angle);
        EXPECT_EQ(+n.ColmType, 12);
        EXPECT_DOUBLE_EQ(+n.Width, 10500);
        ASSERT_EQ(H.Model->Bolts.Count(), bolts + 2);
        const TBoltRec a = H.Model->Bolts[bolts + 1], b = H.Model->Bolts[bolts + 2];
        bolts += 2;
        EXPECT_EQ(+a.BoltNo, +b.BoltNo);
        // The first bolt record belongs to the new column and the second to the picked one. The
        // shared BoltNo ties the pair together.
        EXPECT_EQ(+a.Host, n.ID + 6000000);
        EXPECT_EQ(+b.Host, H.Model->Columns[1].ID + 6000000);
        EXPECT_EQ(+a.Side, c.NewFace);
        EXPECT_EQ(+b.Side, c.PickedFace);
        EXPECT_EQ(+a.Code, 63);
        EXPECT_DOUBLE_EQ(a.Params.get(0), 45500);
        EXPECT_DOUBLE_EQ(a.Params.get(2), 5);
        // The pick mark must be gone after each placement, because the next round picks the same
        // column again.
        EXPECT_EQ(+H.Model->Columns[1].Mark, 0);
    }
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "補強柱の入力");
}

// The second attempt aims at the place the first one has filled, so it must report 0 and leave one
// added column and its two bolts.
TEST_F(ReinforcementColumnTest, AnOverlapPlacesNothingAndCancelKeepsTheStep) {
    H.Start(cOpHokyoColm_Inp);
    H.SetContinuous(false);
    H.Panel.Queue(Page());
    ASSERT_EQ(PlaceTowards({30000, 0}), 2);
    H.Panel.Queue(Page());
    EXPECT_EQ(PlaceTowards({30000, 0}), 0);
    EXPECT_EQ(H.Model->Columns.Count(), 2);
    EXPECT_EQ(H.Model->Bolts.Count(), 2);
    EXPECT_EQ(+H.Model->Columns[1].Mark, 0);
    H.RightClick({30000, 0});
    ASSERT_EQ(H.Step().Step, 0);

    // A cancelled page leaves the command in step 1 with the column still picked, so another face
    // can be pointed at. It takes the right click to return to step 0 and clear the mark.
    H.Panel.QueueCancel();
    EXPECT_EQ(PlaceTowards({0, 30000}), 0);
    EXPECT_EQ(H.Step().Step, 1);
    EXPECT_EQ(H.Model->Columns.Count(), 2);
    H.RightClick({0, 30000});
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_EQ(+H.Model->Columns[1].Mark, 0);
}

}  // namespace
