/*
 * Runs one roof panel in a real Qt window and checks the traffic both ways: page contents reach
 * the widgets, and a finished edit comes back normalised. The single test is one sequence, so the
 * later checks rely on the window state left by the earlier ones.
 */
#include "core/paths/open_project_testing.h"
#include "core/ui/panel_window.h"
#include "roof/panel/roof_option_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include "core/paths/program_paths.h"
#include "tests/support/scoped_global.h"

namespace {

// Qt allows one QApplication per process, so an instance that already exists is reused. argc and
// argv are static because QApplication keeps references to them.
QApplication& App() {
    static int argc = 1;
    static char name[] = "roof_panel_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    return app ? *app : *static_cast<QApplication*>(QApplication::instance());
}

TEST(RoofPanelWindow, ShowsThePageOnItsNotebookAndHidesWhenClosed) {
    App();
    TScopedOpenProjectDir data{std::string()};
    TTF301 panel;
    TPanelWindow window(panel, nullptr);
    panel.SetView(&window);
    const std::vector<std::string> lines = {"部材,屋根本体1", "勾配,4/10"};
    panel.ShowPage(4, &lines, 1);
    panel.PlacePanel(600, 400, 0);
    window.ShowNonModal();
    QApplication::processEvents();
    EXPECT_EQ(window.Notebook()->currentIndex(), 4);
    auto* ut = window.findChild<QLineEdit*>(QStringLiteral("edtRosuInp1Ut"));
    ASSERT_NE(ut, nullptr);
    EXPECT_EQ(ut->text(), QStringLiteral("89"));
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("btnOk"))->isVisible());
    auto* grid = window.findChild<QTableWidget*>(QStringLiteral("PrpGrid"));
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("pnlPrp"))->height(), 2 * TTF301::cPropertyRowHeight + 6);
    // Hidden-for-good controls get no widget.
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("cmbRosuInp1_RosuSiage")), nullptr);
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("cmbRosuInp1_RosuKouM")), nullptr);
    // Leaving an edit normalises it in the model.
    ut->setText(QStringLiteral("1O5"));
    // setText emits neither textEdited nor editingFinished, so the test writes the model text and
    // raises the signal itself. The letter O is dropped, not read as zero: "1O5" becomes "15".
    panel.Page(4)["edtRosuInp1Ut"].Text = "1O5";
    emit ut->editingFinished();
    EXPECT_EQ(panel.Page(4)["edtRosuInp1Ut"].Text, "15");
    EXPECT_EQ(ut->text(), QStringLiteral("15"));
    if (const char* out = std::getenv("NUPERAKU_ROOF_PANEL_SHOT")) window.grab().save(QString::fromLocal8Bit(out));
    window.close();
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    // Mode 2: no OK row.
    panel.ShowPage(3, nullptr, 2);
    // The window is closed by now, so isVisible would be false for any child; isVisibleTo ignores
    // the hidden window itself.
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("Panel1"))->isVisibleTo(&window));
    EXPECT_EQ(window.Notebook()->currentIndex(), 3);
}

}  // namespace
