/*
 * Operates Qt widgets from code and reads back what they show: a message dialog with foldable
 * details, a row of buttons built from a menu, and a popup that reports its closing. The dialog
 * and the popup block while they are open, so the action that closes them is queued with a zero
 * timer before the call.
 */
#include "geometry/ui/small_controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "platform/string_list.h"

namespace {

TEST(MessageInfo, OpensCollapsedAndTogglesItsDetails) {
    TFMessageInfo f;
    TStringList details;
    details.Add("行 1");
    details.Add("行 2");
    f.Prepare("確認", "再計算が必要です。", details);
    EXPECT_FALSE(f.Expanded());
    EXPECT_EQ(f.btnInfo->text(), QStringLiteral(u"詳細 >>"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral(u"確認"));
    EXPECT_EQ(f.lblMessage->text(), QStringLiteral(u"再計算が必要です。"));
    EXPECT_TRUE(f.MemInfo->toPlainText().startsWith(QStringLiteral(u"行 1\n行 2")));
    // Kept for comparison, so the test does not depend on the height the current font gives.
    int collapsed = f.height();
    f.btnInfo->click();
    EXPECT_TRUE(f.Expanded());
    EXPECT_EQ(f.btnInfo->text(), QStringLiteral(u"詳細 <<"));
    EXPECT_GT(f.height(), collapsed);
    f.Prepare("確認", "もう一度", details);  // each showing starts collapsed
    EXPECT_FALSE(f.Expanded());
    EXPECT_EQ(f.height(), collapsed);

    QTimer::singleShot(0, &f, [&]() { f.btnOk->click(); });
    EXPECT_EQ(f.ShowInfo("確認", "x", details), QDialog::Accepted);
}

TEST(MenuBar, ButtonsFollowTheMenu) {
    TMenu menu;
    TMenuItem* file = menu.Items.Add("ファイル");
    int opened = 0;
    file->Add("開く")->OnClick = [&](TMenuItem&) { ++opened; };
    TMenuItem* calc = menu.Items.Add("計算");
    TMenuItem* hidden = menu.Items.Add("隠し");
    TMenuBar bar;
    bar.SetMenu(&menu);
    bar.SetMenu(&menu);  // the same menu: built once
    // The hidden item gets its button too; a second build would have made six.
    ASSERT_EQ(bar.ButtonCount(), 3);
    EXPECT_EQ(bar.Button(0)->text(), QStringLiteral(u"ファイル"));
    ASSERT_NE(bar.Button(0)->menu(), nullptr);
    bar.Button(0)->menu()->actions()[0]->trigger();
    EXPECT_EQ(opened, 1);

    calc->Enabled = false;
    hidden->Visible = false;
    bar.UpdateButton();
    EXPECT_FALSE(bar.Button(1)->isEnabled());
    EXPECT_TRUE(bar.Button(0)->isEnabled());
    // isHidden is asked because the bar itself is not shown, which would make isVisible false for
    // the other buttons as well.
    EXPECT_TRUE(bar.Button(2)->isHidden());
    bar.setEnabled(false);
    bar.UpdateButton();
    // The first item is still enabled, so this state comes from the bar.
    EXPECT_FALSE(bar.Button(0)->isEnabled());

    bar.SetMenu(nullptr);
    EXPECT_EQ(bar.ButtonCount(), 0);
    EXPECT_TRUE(bar.actions().isEmpty());
}

TEST(PopupMenuEx, TellsItsOwnerWhenItHasClosed) {
    TPopupMenuEx m;
    m.addAction(QStringLiteral(u"項目"));
    int done = 0;
    m.OnDonePopup = [&](TPopupMenuEx* s) {
        EXPECT_EQ(s, &m);
        ++done;
    };
    QTimer::singleShot(0, &m, [&]() { m.close(); });  // dismissed without a choice
    m.Popup(10, 10);
    EXPECT_EQ(done, 1);
}

}  // namespace
