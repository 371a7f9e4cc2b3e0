#include "core/ui/panel_page_widgets.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <memory>

#include "core/panels/panel_controls.h"

namespace {

// A combo of a page grows past its design width until its longest entry reads
// whole (at most twice as wide) and opens a list as wide as its entries;
// other controls keep their design width.
TEST(PanelPageWidgets, CombosFitTheirEntries) {
    TPanelPage page;
    page.Add(TPanelControlKind::Combo, "cmbFace").Width = 60;
    page.Add(TPanelControlKind::Edit, "edtHeight").Width = 60;
    TPanelControl& combo = page["cmbFace"];
    std::unique_ptr<QWidget> w(BuildPanelPageWidget(page, nullptr, [](TPanelControl& C) -> QWidget* {
        if (C.Kind == TPanelControlKind::Combo) return new QComboBox;
        return new QLineEdit;
    }));
    auto* cb = w->findChild<QComboBox*>(QStringLiteral("cmbFace"));
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(cb->width(), 60) << "empty: the design width";

    combo.Combo.Items.Add("構造用合板 9mm 以上 (N50 @150)");
    combo.Combo.ItemIndex = 0;
    SyncPanelPageWidgets(page, w.get());
    const int longest = cb->fontMetrics().horizontalAdvance(cb->itemText(0));
    EXPECT_GT(cb->width(), 60);
    EXPECT_LE(cb->width(), 120);
    EXPECT_GE(cb->view()->minimumWidth(), longest);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("edtHeight"))->width(), 60);

    combo.Combo.Items.Clear();
    combo.Combo.Items.Add("A");
    combo.Combo.ItemIndex = 0;
    SyncPanelPageWidgets(page, w.get());
    EXPECT_EQ(cb->width(), 60) << "a short entry keeps the design width";
}

}  // namespace
