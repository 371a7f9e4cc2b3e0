/*
 * Drives a button panel bound to a small menu and checks what its buttons show and do. Binding
 * fills the buttons from the root level; clicking an item with children opens that level and
 * refills the same buttons, while clicking a leaf runs its handler, which the menu records by
 * caption. The tests share no state: each builds its own menu and panel, with the menu first so
 * that it outlives the pointer the panel is given. The last one repeats the path through real Qt
 * buttons.
 */
#include "geometry/button_panel.h"

#include <gtest/gtest.h>

#include <QPalette>

#include <string>
#include <vector>

#include "geometry/ui/button_panel_widget.h"
#include "platform/exceptions.h"

namespace {

// 壁 (opens: 入力, 削除 radio leaves and a separator), 柱, 梁 leaves.
struct Menu {
    TMenu M;
    TMenuItem *Wall, *WallInp, *WallDel, *Colm, *Beam;
    std::vector<std::string> Clicks;
    Menu() {
        Wall = M.Items.Add("壁");
        WallInp = Wall->Add("入力");
        Wall->Add("-");
        WallDel = Wall->Add("削除");
        WallInp->RadioItem = WallDel->RadioItem = true;
        Colm = M.Items.Add("柱");
        Beam = M.Items.Add("梁");
        M.Items.Add("隠し")->Visible = false;
        // The handlers capture this, so a Menu must not be copied or moved once built. 壁 gets no
        // handler, so Clicks records leaves only.
        for (TMenuItem* i : {WallInp, WallDel, Colm, Beam})
            i->OnClick = [this](TMenuItem& it) { Clicks.push_back(it.Caption); };
    }
};

TQBtnPanel& BindMenu(TQBtnPanel& P, Menu& m) {
    P.SetQBtnCount(16);
    P.SetQBtnMenu(&m.M);
    P.SetLoaded();
    return P;
}

TEST(ButtonPanel, RootLevelLeavesTheFirstButtonEmpty) {
    Menu m;
    TQBtnPanel p;
    EXPECT_EQ(p.QBtnCount(), 13);
    BindMenu(p, m);
    EXPECT_EQ(p.GetButton(0).Caption, "");
    EXPECT_FALSE(p.GetButton(0).Enabled);
    EXPECT_EQ(p.GetButton(1).Caption, "壁");
    EXPECT_EQ(p.GetButton(1).Handler, qhOpenItem);
    EXPECT_TRUE(p.GetButton(1).HasSubMark());
    EXPECT_EQ(p.GetButton(3).Caption, "梁");
    EXPECT_EQ(p.GetButton(3).Handler, qhClickItem);
    // The invisible fourth root item does not show up on button 4; the buttons past 梁 are blank
    // and disabled.
    for (int i = 4; i < 16; ++i) {
        EXPECT_EQ(p.GetButton(i).Caption, "") << i;
        EXPECT_FALSE(p.GetButton(i).Enabled) << i;
    }
    EXPECT_THROW(p.GetButton(16), ERangeError);
    p.UseRootTop = true;
    // The level is shown again after the flag changes; the items then start at button 0 instead of
    // 1.
    p.ShowLevel(p.CurrentLevel);
    EXPECT_EQ(p.GetButton(0).Caption, "壁");
}

TEST(ButtonPanel, OpeningALevelAndGoingBack) {
    Menu m;
    TQBtnPanel p;
    BindMenu(p, m);
    int changed = 0;
    TMenuItem* left = nullptr;
    // Hooked up after BindMenu, so the count covers only the level changes below: 1 after opening,
    // 2 after going back.
    p.OnMenuChanged = [&](TQBtnPanel*) { ++changed; };
    p.OnPrevClick = [&](TQBtnPanel*, TMenuItem* l) { left = l; };
    p.ClickButton(1);
    EXPECT_EQ(p.CurrentLevel, m.Wall);
    EXPECT_EQ(p.GetButton(0).Caption, "壁(戻る)");
    EXPECT_EQ(p.GetButton(0).Handler, qhGoPrev);
    EXPECT_EQ(p.GetButton(2).Caption, "");  // the separator
    EXPECT_FALSE(p.GetButton(2).Enabled);
    EXPECT_EQ(changed, 1);
    p.ClickButton(0);
    EXPECT_EQ(p.CurrentLevel, &m.M.Items);
    EXPECT_EQ(left, m.Wall);
    EXPECT_EQ(changed, 2);
    p.GoPrev();  // at the root: nothing
    EXPECT_EQ(changed, 2);
}

TEST(ButtonPanel, RadioLeavesStayPressed) {
    Menu m;
    TQBtnPanel p;
    BindMenu(p, m);
    p.ClickButton(1);
    // The first click refilled the buttons, so the same index now means the first child.
    p.ClickButton(1);  // 入力
    EXPECT_EQ(m.Clicks, (std::vector<std::string>{"入力"}));
    EXPECT_EQ(p.ActiveItem, m.WallInp);
    EXPECT_TRUE(p.GetButton(1).Down);
    EXPECT_EQ(p.GetButton(1).GroupIndex, 999);
    // The separator keeps its place on button 2, which puts the second radio leaf on button 3.
    p.ClickButton(3);  // 削除 releases 入力
    EXPECT_FALSE(p.GetButton(1).Down);
    EXPECT_TRUE(p.GetButton(3).Down);
    p.GoPrev();
    p.ClickButton(1);
    EXPECT_TRUE(p.GetButton(3).Down);  // still pressed when shown again
}

TEST(ButtonPanel, DisabledItemsAndPanel) {
    Menu m;
    // Set before binding, so the panel meets the disabled item when it first fills its buttons.
    m.Colm->Enabled = false;
    TQBtnPanel p;
    BindMenu(p, m);
    EXPECT_FALSE(p.GetButton(2).Enabled);
    p.ClickButton(2);
    EXPECT_TRUE(m.Clicks.empty());
    p.SetEnabled(false);
    EXPECT_FALSE(p.GetButton(3).Enabled);
    p.SetEnabled(true);
    EXPECT_TRUE(p.GetButton(3).Enabled);
}

TEST(ButtonPanel, ArrangeAddsTheExtraSpaces) {
    TQBtnPanel p;
    p.Resize(144, 400);
    p.SetQBtnHeight(20);
    EXPECT_EQ(p.QBtnWidth(), 144);  // vertical buttons fill the width
    // Buttons follow each other every 20 units, and an extra 4 is added at certain places. Button
    // 1 has one extra (20 + 4), button 4 still one (80 + 4), button 5 two (100 + 8) and button 9
    // three (180 + 12).
    EXPECT_EQ(p.GetButton(0).Bounds.Top, 0);
    EXPECT_EQ(p.GetButton(1).Bounds.Top, 24);
    EXPECT_EQ(p.GetButton(4).Bounds.Top, 84);
    EXPECT_EQ(p.GetButton(5).Bounds.Top, 108);
    EXPECT_EQ(p.GetButton(9).Bounds.Top, 192);
    TStringList one;
    // With this list only the space before button 1 remains, so button 5 moves up to 100 + 4.
    one.Add("1");
    p.SetQBtnSpaces(&one);
    EXPECT_EQ(p.GetButton(5).Bounds.Top, 104);
    p.SetOrientation(qoHorizontal);
    EXPECT_EQ(p.QBtnWidth(), 60);
    // The same extra space now counts across: 60 + 4.
    EXPECT_EQ(p.GetButton(1).Bounds.Left, 64);
}

TEST(ButtonPanel, TheWindowShowsThePanel) {
    Menu m;
    TQBtnPanelWidget w;
    w.resize(144, 400);
    w.show();
    BindMenu(w.Panel, m);
    EXPECT_EQ(w.ButtonWidget(1)->text(), QStringLiteral(u"壁"));
    EXPECT_FALSE(w.ButtonWidget(0)->isEnabled());
    // A click on the Qt button has to reach the panel, and the refilled captions have to come back
    // to the widgets.
    w.ButtonWidget(1)->click();
    EXPECT_EQ(w.ButtonWidget(0)->text(), QStringLiteral(u"壁(戻る)"));
    EXPECT_EQ(w.ButtonWidget(1)->width(), 144);
    // The panel's font colour is an enabled button's; a disabled one keeps
    // the style's own disabled text colour, so the two never look alike.
    const QPalette pal = w.ButtonWidget(1)->palette();
    EXPECT_NE(pal.color(QPalette::Disabled, QPalette::ButtonText), pal.color(QPalette::Active, QPalette::ButtonText));
}

}  // namespace
