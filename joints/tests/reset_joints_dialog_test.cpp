/*
 * Checks where the dialog is placed and how its controls take their state from a request.
 * Placement is tested as plain arithmetic, with no window built. The second test builds two
 * dialogs from one request, changing only ShowOption in between.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "joints/ui/reset_joints_dialog.h"
#include "platform/ui/qt_text.h"

// Centred on the cursor, kept wholly on the screen on every side.
TEST(ResetJointsDialog, PlacementStaysOnTheScreen) {
    struct Case {
        int x, y, left, top;
    } cases[] = {
        {500, 400, 410, 360},   // centred
        {1900, 1070, 1740, 1000},  // right and bottom edges
        {10, 5, 0, 0},          // no negative position
    };
    for (const Case& c : cases) {
        int left = -1, top = -1;
        // For x = 1900, centring gives 1900 - 90 = 1810, but the largest left that fits is 1920 -
        // 180 = 1740.
        DialogPlacement(c.x, c.y, 180, 80, 1920, 1080, left, top);
        EXPECT_EQ(left, c.left) << c.x;
        EXPECT_EQ(top, c.top) << c.y;
    }
}

TEST(ResetJointsDialog, OptionPanelFollowsTheRequest) {
    TResetDialogRequest r;
    r.Caption = "仕口自動配置";
    r.ShowOption = true;
    r.OptionChecked = true;
    r.OptionCaption = "柱頭柱脚引張力を参照して配置";
    r.OptionWidth = 240;
    r.DialogWidth = 285;
    TPF3K1 dlg(nullptr, r);
    EXPECT_EQ(FromQString(dlg.windowTitle()), "仕口自動配置");
    EXPECT_TRUE(dlg.chkN->isChecked());
    EXPECT_EQ(FromQString(dlg.chkN->text()), "柱頭柱脚引張力を参照して配置");
    EXPECT_EQ(FromQString(dlg.btnOk->text()), "確定");
    EXPECT_EQ(FromQString(dlg.btnCan->text()), "中止");
    // isHidden reads the panel's own flag, so the dialog need not be shown.
    EXPECT_FALSE(dlg.pnlEtc1->isHidden());
    r.ShowOption = false;
    TPF3K1 plain(nullptr, r);
    EXPECT_TRUE(plain.pnlEtc1->isHidden());
}
