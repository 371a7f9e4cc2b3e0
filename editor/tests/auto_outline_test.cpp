// The automatic outline from the marked rooms, through the menu frame.

#include "editor/commands/auto_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/commands/sub_menu_click.h"
#include "model/tables/element_records.h"
#include "model/tables/record_types.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"

namespace auto_outline_test {

namespace {

// Checks the automatic outline by filling the room table, queuing the answer to the confirmation
// and posting the command as a menu item. The outcome is read from the perimeter table and the
// scripted dialogs. Only rooms carrying the displayed flag take part, and the answer must be
// queued before the command is chosen.
struct TNoView : TSubMenuView {
    void ShowOnButtonPanel(TOpeType) override {}
    void ShowFollowUpOnButtonPanel(TOpeType, TOpeType) override {}
    void ReleaseZoomButtons() override {}
};

class AutoOutline : public ::testing::Test {
protected:
    AutoOutline() { ScriptedDialogs().Reset(); }
    ~AutoOutline() override { ScriptedDialogs().Reset(); }
    // Takes millimetres and stores hundredths, so 1820 becomes 182000. The ring has five points
    // because the first corner is repeated to close it.
    void AddRoomMm(double X1, double Y1, double X2, double Y2, Cardinal Flags) {
        TRoomRec r{};
        r.Flags = Flags;
        r.Floor = 1;
        const TPoint2D ring[5] = {{X1 * 100, Y1 * 100}, {X2 * 100, Y1 * 100}, {X2 * 100, Y2 * 100},
                                  {X1 * 100, Y2 * 100}, {X1 * 100, Y1 * 100}};
        r.PointCount = 5;
        for (size_t k = 0; k < 5; ++k) r.Outline.set(k, ring[k]);
        H.Model->Rooms.Append(r);
    }
    void Choose(TOpeType Op) {
        TMenuItem item;
        item.Tag = Op;
        H.Core.PostMenuCommand(&item);
        H.Drain();
    }
    // Shoelace formula: the cross products sum to twice the signed area, and fabs makes the
    // direction of the ring irrelevant. A metre is 100000 units, hence the division by 1e10 for
    // square metres.
    static double AreaM2(const TPerimeterRec& P) {
        double s = 0;
        for (int32_t i = 0; i < P.PointCount; ++i) {
            const TPoint2D a = P.Outline.get(static_cast<size_t>(i)), b = P.Outline.get(static_cast<size_t>(i + 1));
            s += a.X * b.Y - b.X * a.Y;
        }
        return std::fabs(s) / 2 / 1e10;
    }
    TCommandHarness H;
    TNoView View;
    TSubMenuClick Menu{H.Core, View};
};

TEST_F(AutoOutline, TwoMarkedRoomsGiveOneOutline) {
    AddRoomMm(0, 0, 1820, 2730, kFlagDisplayed);
    AddRoomMm(1820, 0, 3640, 2730, kFlagDisplayed);
    AddRoomMm(5000, 0, 6000, 1000, 0);  // not marked: nothing
    ScriptedDialogs().QueueAnswer(mrOk);
    Choose(cOpOutl_Auto);
    EXPECT_EQ(ScriptedDialogs().LastText(), "[入力確定]しますか？");
    ASSERT_EQ(H.Model->Perimeters.Count(), 1);
    const TPerimeterRec p = H.Model->Perimeters[1];
    EXPECT_EQ(+p.RegionKind, 0);
    EXPECT_EQ(+p.Floor, 1);
    // The rooms share the edge at X 1820, so together they cover 3.64 m by 2.73 m, which is 9.9372
    // square metres.
    EXPECT_NEAR(AreaM2(p), 9.9372, 1e-9);
    EXPECT_EQ(H.Core.CurrentOperation(), cOpOutl_Inp);
}

TEST_F(AutoOutline, NothingMarkedAsksNothingAndCancelChangesNothing) {
    AddRoomMm(0, 0, 1820, 2730, 0);
    Choose(cOpOutl_Auto);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    EXPECT_EQ(H.Model->Perimeters.Count(), 0);
    // The same rectangle again, now marked, so the command gets as far as its question and the
    // cancel is what keeps the table empty.
    AddRoomMm(0, 0, 1820, 2730, kFlagDisplayed);
    ScriptedDialogs().QueueAnswer(mrCancel);
    Choose(cOpOutl_Auto);
    EXPECT_EQ(H.Model->Perimeters.Count(), 0);
}

}  // namespace

}  // namespace auto_outline_test
