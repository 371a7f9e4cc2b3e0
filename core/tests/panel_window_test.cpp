/*
 * Drives a real Qt window with a small fake panel and checks the traffic both ways. The window
 * registers itself as the panel's view, builds widgets named after the controls of the current
 * page and turns widget signals into calls on the panel, which the fake logs in Events in the
 * order they come. The panel in turn calls PageChanged on the view when its page changes. The
 * tests find widgets by object name, act on them, then compare the log, the model and the widgets.
 */
#include "core/ui/panel_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <array>
#include <string>
#include <vector>

#include "core/masters/material_combos.h"
#include "core/panels/panel_controls.h"

namespace {

// A two-page panel that writes down what the window reports.
class TRecordingPanel : public TPanelPageSet {
public:
    TRecordingPanel() {
        // Page 0 stays without controls, and ControlsOfPage returns null for it, which gives the
        // tests a page that shows nothing.
        for (int i = 0; i < 3; ++i) fPages[static_cast<size_t>(i)] = TPanelPage(i, "page" + std::to_string(i), "pnl");
        fPages[1].Add(TPanelControlKind::Edit, "edtLength");
        TPanelControl& c = fPages[1].Add(TPanelControlKind::Combo, "cmbFace");
        c.Combo.Items.Add("合板");
        c.Combo.Items.Add("石膏ボード");
        fPages[1].Add(TPanelControlKind::Radio, "rdoA").RadioGroup = "g";
        fPages[1].Add(TPanelControlKind::Radio, "rdoB").RadioGroup = "g";
        fPages[2].Add(TPanelControlKind::Edit, "edtOther");
    }

    bool Rebuilds = true;
    bool Refuse = false;
    std::vector<std::string> Events;
    TPanelView* View = nullptr;
    int Current = 1;

    TPanelWindowStyle WindowStyle() const override {
        TPanelWindowStyle s;
        s.ObjectName = "PTest";
        s.Caption = "試験";
        s.RebuildsPages = Rebuilds;
        return s;
    }
    void SetView(TPanelView* V) override { View = V; }
    int PageCount() const override { return 3; }
    int CurrentPage() const override { return Current; }
    TPanelPage& Page(int Index) override { return fPages[static_cast<size_t>(Index)]; }
    TPanelPage* ControlsOfPage(int Index) override { return Index == 0 ? nullptr : &Page(Index); }
    bool BarShown() const override { return true; }
    const std::vector<std::string>& PropertyRows() const override { return fRows; }
    bool btnOkClick() override {
        // Logged before the answer is given, so a refused press shows up in Events too.
        Events.push_back("ok");
        return !Refuse;
    }
    std::string FocusRequest() const override { return Refuse ? "edtLength" : ""; }
    void PanelMoved(int32_t, int32_t, int32_t) override {}
    bool EditTakesKey(uint8_t, std::string_view, char Key, bool) override { return Key >= '0' && Key <= '9'; }
    void EditExited(uint8_t Page, std::string_view Name) override {
        Events.push_back("exit " + std::to_string(Page) + " " + std::string(Name));
        // The parameter Page hides the method of that name, hence this->. The added 0 is a change
        // made only in the model, so the test can tell whether the window copies the text back.
        this->Page(Page)[Name].Text += "0";
    }
    void ComboChanged(uint8_t, std::string_view Name) override { Events.push_back("combo " + std::string(Name)); }
    void ComboDeleteKey(uint8_t, std::string_view) override {}
    void ControlChanged(uint8_t, std::string_view Name, bool) override { Events.push_back("changed " + std::string(Name)); }
    void RadioPressed(uint8_t, std::string_view Name) override { Events.push_back("pressed " + std::string(Name)); }
    void SpeedButtonClicked(uint8_t, std::string_view, bool) override {}

    void Show(int Index) {
        // Set before the view is told, so a view that asks for CurrentPage inside PageChanged gets
        // the new index.
        Current = Index;
        if (View) View->PageChanged();
    }

private:
    std::array<TPanelPage, 3> fPages;
    std::vector<std::string> fRows = {"部材,土台"};
};

void Type(QWidget* W, Qt::Key Key, const QString& Text) {
    // sendEvent delivers the key at once, so the caller can check the widget on the next line
    // without running an event loop.
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(W, &press);
}

// Every edit reaches the panel's handler once its value is in the model,
// and what the handler leaves in the model comes back to the widget.
TEST(PanelWindow, EditsReachThePanelThroughTheModel) {
    // Declared before the window and so destroyed after it; the window can call its panel for its
    // whole life.
    TRecordingPanel panel;
    TPanelWindow window(panel, nullptr);
    ASSERT_EQ(panel.View, &window) << "the window becomes the panel's view";
    panel.Show(1);
    QWidget* page = window.PageWidget();
    ASSERT_NE(page, nullptr);

    auto* edit = page->findChild<QLineEdit*>(QStringLiteral("edtLength"));
    ASSERT_NE(edit, nullptr);
    Type(edit, Qt::Key_5, QStringLiteral("5"));
    Type(edit, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(edit->text(), QStringLiteral("5")) << "the panel refused the letter";
    emit edit->textEdited(edit->text());
    EXPECT_EQ(panel.Page(1)["edtLength"].Text, "5");
    // EditExited turns the 5 in the model into 50, and the line edit has to follow.
    emit edit->editingFinished();
    EXPECT_EQ(edit->text(), QStringLiteral("50")) << "the handler's text shown";

    auto* combo = page->findChild<QComboBox*>(QStringLiteral("cmbFace"));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    EXPECT_EQ(panel.Page(1)["cmbFace"].Combo.ItemIndex, 1);

    auto* b = page->findChild<QRadioButton*>(QStringLiteral("rdoB"));
    ASSERT_NE(b, nullptr);
    b->click();
    EXPECT_TRUE(panel.Page(1)["rdoB"].Checked);
    // rdoA was never checked, so pressing rdoB switches nothing else off and only rdoB reports,
    // the press before the change.
    EXPECT_EQ(panel.Events, (std::vector<std::string>{"exit 1 edtLength", "combo cmbFace", "pressed rdoB",
                                                      "changed rdoB"}));
}

// A page without controls shows nothing; a plan-style panel makes a page's
// widgets anew at each showing, a roof-style one keeps them.
TEST(PanelWindow, PagesAreRebuiltOrKeptAsThePanelAsks) {
    for (bool rebuilds : {true, false}) {
        SCOPED_TRACE(rebuilds ? "rebuilds" : "keeps");
        TRecordingPanel panel;
        panel.Rebuilds = rebuilds;
        TPanelWindow window(panel, nullptr);
        panel.Show(0);
        EXPECT_EQ(window.PageWidget(), nullptr);
        panel.Show(1);
        QWidget* first = window.PageWidget();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(window.Notebook()->currentIndex(), 1);
        panel.Show(2);
        EXPECT_EQ(window.Notebook()->currentIndex(), 2);
        // Page 2 is showing now: a rebuilding window no longer holds widgets for page 1, a keeping
        // one still does.
        EXPECT_EQ(window.PageWidget(1) != nullptr, !rebuilds);
        panel.Show(1);
        EXPECT_EQ(window.PageWidget() == first, !rebuilds);
    }
}

// A refused 確定 keeps the window and puts the focus in the edit the panel
// names.
TEST(PanelWindow, RefusedConfirmFocusesTheNamedEdit) {
    TRecordingPanel panel;
    panel.Refuse = true;
    TPanelWindow window(panel, nullptr);
    panel.Show(1);
    window.ShowNonModal();
    QApplication::processEvents();
    window.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    EXPECT_EQ(panel.Events.back(), "ok");
    EXPECT_TRUE(window.isVisible());
    // focusWidget gives the child that would get the focus once the window is active, so the check
    // does not need the window to be activated.
    EXPECT_EQ(window.focusWidget(), window.PageWidget()->findChild<QLineEdit*>(QStringLiteral("edtLength")));
    window.Hide();
}

}  // namespace
