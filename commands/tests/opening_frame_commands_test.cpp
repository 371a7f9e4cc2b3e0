// Changing an opening frame through the harness: a change the placement
// refuses keeps the old frame with its members.

#include "commands/walls/opening_frame_commands.h"

#include <gtest/gtest.h>

#include "model/generation/opening_frames.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "tests/support/harness/command_harness.h"

namespace {

// Fixture with two columns 3 m apart on the line Y = 0 and one opening frame placed between them
// as record 1. Tests start the change or input command, queue what the page shall answer, click in
// the plan, and then read the confirm result and the tables.
class OpeningFrameChange : public ::testing::Test {
protected:
    OpeningFrameChange() {
        H.Core.SetGridDivision(0);
        // The view reaches past X = 300000 and Y = 300000, so the second column pair and the
        // diagonal column of the later tests can be clicked too.
        H.Box.ZoomToWorldRect(false, -50000, -50000, 550000, 450000);
        H.Core.PlanRepainted();
        H.Model->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
        for (double x : {0.0, 300000.0}) {
            TColmRec c{};
            c.Pos = c.RefPoint = {x, 0};
            c.Width = c.Depth = 10500;
            c.ColmType = 1;
            c.FloorLo = 1;
            c.FloorHi = 2;
            c.JointNo1 = c.JointNo2 = -1;
            const int32_t i = AddColm(*H.Model, c, false);
            // The record is copied, flagged as displayed and written back under the index AddColm
            // returned. The tests pick these columns and frames by clicking, so they are given the
            // displayed flag.
            TColmRec shown = H.Model->Columns[i];
            shown.Flags |= kFlagDisplayed;
            H.Model->Columns[i] = shown;
            // The frame refers to its columns by the column base value plus the record's ID, not
            // by the table index.
            Ids.push_back(OfsBaseValue(kBaseColumn) + shown.ID);
        }
        In.Z = 240000;
        // Sizes are in 1/100 mm: posts of 105 x 105 mm and a beam of 105 x 120 mm.
        In.Post = {1, 1, 1, 10500, 10500};
        In.Beam = {1, 1, 1, 10500, 12000};
        PlaceOpeningFrame(*H.Model, 1, Ids[0], Ids[1], {0, 0}, {300000, 0}, In);
        Show(1);
        // Counted after the frame is placed, so columns that came with the frame are included. A
        // replacement that left old posts behind would raise the count above this.
        ColumnsBefore = H.Model->Columns.Count();
    }
    void Show(int32_t Frame) {
        TOpeningFrameRec f = H.Model->OpeningFrames[Frame];
        f.Flags |= kFlagDisplayed;
        H.Model->OpeningFrames[Frame] = f;
    }
    // Gives the result of the latest confirm call, or 255 if there was none. The empty case is
    // handled first because back() on an empty vector is undefined.
    uint8_t LastConfirmResult() {
        const auto calls = H.CallsOf(ceConfirm);
        return calls.empty() ? 255 : calls.back().Result;
    }
    TCommandHarness H;
    std::vector<Integer> Ids;
    TOpeningFrameInput In;
    int32_t ColumnsBefore = 0;
};

// The second frame runs from X = 100000 to 400000 and shares the stretch from 100000 to 300000
// with the first. Changing the first therefore means placing it over a line that is partly taken.
TEST_F(OpeningFrameChange, ARefusedChangeKeepsTheOldFrameAndAnswersNothing) {
    ASSERT_EQ(H.Model->OpeningFrames.Count(), 1);
    // Another frame record overlapping the line, as an older file may hold.
    AddOpeningFrame(*H.Model, {100000, 0}, {400000, 0}, 1, In);
    Show(2);
    H.Start(cOpOpnFm_Chg);
    H.Panel.QueueEdit<TOpeningFrameValues>([](TOpeningFrameValues& v) { v.Top = 200000; });
    // X = 50000 lies on the first frame alone, so the click cannot pick the overlapping one.
    H.Click({50000, 0});
    EXPECT_EQ(LastConfirmResult(), crNothing);
    EXPECT_EQ(H.Messages(), std::vector<std::string>{"配置できません"});
    ASSERT_EQ(H.Model->OpeningFrames.Count(), 2);
    const TOpeningFrameRec f = H.Model->OpeningFrames[1];
    const double z = f.Z;
    const Cardinal flags = f.Flags;
    // The page asked for 200000. Finding 240000 again, with the mark gone and the column count as
    // before, shows that the refused change left nothing half done.
    EXPECT_DOUBLE_EQ(z, 240000);
    EXPECT_EQ(flags & kFlagMarked, 0u);
    EXPECT_EQ(H.Model->Columns.Count(), ColumnsBefore);
}

TEST_F(OpeningFrameChange, AnAcceptedChangeReplacesTheFrame) {
    H.Start(cOpOpnFm_Chg);
    TOpeningFrameValues shown;
    H.Panel.QueueEdit<TOpeningFrameValues>([&](TOpeningFrameValues& v) {
        // The values are saved before Top is altered, so the checks below see what the page was
        // opened with.
        shown = v;
        v.Top = 200000;
    });
    H.Click({150000, 0});
    EXPECT_EQ(LastConfirmResult(), crModelChanged);
    EXPECT_DOUBLE_EQ(shown.Top, 240000);  // the page opened with the frame's own values
    EXPECT_DOUBLE_EQ(shown.BeamH, 12000);
    // One record at the end means the new frame took the place of the old one and was not added
    // beside it.
    ASSERT_EQ(H.Model->OpeningFrames.Count(), 1);
    const TOpeningFrameRec f = H.Model->OpeningFrames[1];
    const double z = f.Z;
    EXPECT_DOUBLE_EQ(z, 200000);
    EXPECT_EQ(H.Model->Columns.Count(), ColumnsBefore);  // the old posts went with the old frame
}

// Picking the frame opens the page and cancelling it ends the change without a result. A mark left
// on the frame would show it as still selected.
TEST_F(OpeningFrameChange, ACancelledPageLeavesTheFrameUnmarked) {
    H.Start(cOpOpnFm_Chg);
    H.Panel.QueueCancel();
    H.Click({150000, 0});
    EXPECT_EQ(LastConfirmResult(), crNothing);
    const TOpeningFrameRec f = H.Model->OpeningFrames[1];
    const Cardinal flags = f.Flags;
    EXPECT_EQ(flags & kFlagMarked, 0u);
}

}  // namespace

namespace {

// Reuses the setup under a suite name of its own. The first frame is therefore already there, and
// the counts below start from one.
class OpeningFrameInput : public OpeningFrameChange {};

TEST_F(OpeningFrameInput, TwoColumnsOnALineOpenThePageAndPlaceAFrame) {
    // A second pair on another line.
    std::vector<Integer> ids;
    for (double x : {0.0, 300000.0}) {
        TColmRec c{};
        // The pair stands 3 m away from the first in Y, so the new frame cannot overlap the
        // existing one.
        c.Pos = c.RefPoint = {x, 300000};
        c.Width = c.Depth = 10500;
        c.ColmType = 1;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.JointNo1 = c.JointNo2 = -1;
        const int32_t i = AddColm(Model(), c, false);
        TColmRec shown = H.Model->Columns[i];
        shown.Flags |= kFlagDisplayed;
        H.Model->Columns[i] = shown;
    }
    H.Start(cOpOpnFm_Inp);
    // Starts at -1 so that a proposed height of 0 can be told from a page that was never opened.
    double proposed = -1;
    H.Panel.QueueEdit<TOpeningFrameValues>([&](TOpeningFrameValues& v) {
        proposed = v.Top;
        v.Top = 240000;
        // The edit fills in all the sizes itself, so the test does not depend on what the page
        // proposes for them.
        v.ColumnW = v.ColumnH = 10500;
        v.BeamW = 10500;
        v.BeamH = 12000;
    });
    H.Click({0, 300000});
    // The first column is held at step 1; the second click completes the pair and opens the page.
    EXPECT_EQ(H.Step().Step, 1);
    H.Click({300000, 300000});
    EXPECT_DOUBLE_EQ(proposed, 0);  // no beam along the pair
    ASSERT_EQ(H.Model->OpeningFrames.Count(), 2);
    // Record 1 is the fixture's frame, so the one just placed is record 2.
    const TOpeningFrameRec f = H.Model->OpeningFrames[2];
    const TPoint2D p1 = f.P1, p2 = f.P2;
    EXPECT_DOUBLE_EQ(p1.Y, 300000);
    EXPECT_DOUBLE_EQ(p2.X, 300000);
}

TEST_F(OpeningFrameInput, ADiagonalPairIsNotAccepted) {
    H.Start(cOpOpnFm_Inp);
    H.Click({0, 0});
    TColmRec c{};
    // This column is off both axes as seen from the one at the origin, so the two share neither X
    // nor Y.
    c.Pos = c.RefPoint = {200000, 200000};
    c.Width = c.Depth = 10500;
    c.ColmType = 1;
    c.FloorLo = 1;
    c.FloorHi = 2;
    c.JointNo1 = c.JointNo2 = -1;
    const int32_t i = AddColm(Model(), c, false);
    TColmRec shown = H.Model->Columns[i];
    shown.Flags |= kFlagDisplayed;
    H.Model->Columns[i] = shown;
    H.Click({200000, 200000});
    // The step stays at 1: the second column is turned down, but the first is still held and
    // another partner can be clicked.
    EXPECT_EQ(H.Step().Step, 1);
    EXPECT_EQ(H.Panel.Pending(), 0);
    EXPECT_EQ(H.Model->OpeningFrames.Count(), 1);
}

}  // namespace
