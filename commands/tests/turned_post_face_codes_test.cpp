#include <gtest/gtest.h>

#include "commands/edits/member_face_codes.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "tests/support/harness/command_harness.h"

namespace turned_post_face_codes_test {

namespace {

// A 105 mm post at (5,000, 0) on the 1F, turned Angle, its face chosen with
// 段差 (insulation, kind 2) by a click 90 mm east and 10 mm south of its
// centre, beside its east face at any turn. The east face is pair 1 (east /
// west), side 1 of the pair: 10 x 1 + 2 = 12 in the 1F's pair-1 byte,
// whatever the turn; every other byte stays 0.
TEST(TurnedPostFaceCodes, TheEastFaceIsMarkedEastAtEveryTurn) {
    for (const double angle : {0.0, 20.0, 300.0, 450.0, 900.0, 1350.0, 1800.0, 2700.0}) {
        SCOPED_TRACE(angle);
        TCommandHarness H;
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
        TColmRec c{};
        c.Pos = c.RefPoint = {500000, 0};
        c.Width = c.Depth = 10500;
        c.Angle = angle;
        c.ColmType = 1;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.JointNo1 = c.JointNo2 = -1;
        const int32_t column = AddColm(*H.Model, c, false);
        TColmRec shown = H.Model->Columns[column];
        shown.Flags = shown.Flags | kFlagDisplayed;
        H.Model->Columns[column] = shown;

        H.Start(cOpDanS_Dan);
        H.Click({500000, 0});
        ASSERT_EQ(H.Step().Step, 1);
        H.Move({509000, -1000});
        H.Click({509000, -1000});
        const TColmRec after = H.Model->Columns[column];
        const uint8_t expected[12] = {0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 12; ++i) EXPECT_EQ(after.SideData[i], expected[i]) << "byte " << i;
    }
}

}  // namespace

}  // namespace turned_post_face_codes_test
