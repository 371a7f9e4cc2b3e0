/*
 * Drives the machine settings dialog without running it modally, and checks both what its widgets
 * show and what reaches the disk. Each test writes a master list into a scratch folder, builds a
 * TKF003 on it, then calls its handlers or edits its widgets directly. Edits gather in the
 * dialog's Values(); BtnokClick carries them to the settings file and the session, while reject
 * leaves both alone. The letter constants have a dialog of their own, TKF004, which one test
 * reaches through a timer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "joints/ui/machine_settings_dialog.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/ui/qt_text.h"
#include "tests/support/folder_tree.h"
#include "tests/support/scoped_global.h"
#include "tests/support/screenshots.h"
#include "tests/support/scratch_folder.h"

namespace machine_settings_dialog_test {

namespace {

// The member order matters: root is initialised from folder, so folder has to stay declared first.
// Both are ready when the constructor body calls Zairai().
struct TTempFolder {
    TScratchFolder folder;
    std::string root = folder.Dir();
    TTempFolder() {
        ForceDirectories(Zairai());
    }
    std::string Zairai() const { return root + "/Zairai"; }
};

void Shot(QWidget& W, const char* Name) {
    SaveShot(W, QString::fromUtf8(Name));
}

// Turns every joint on. Each dialog below is built with this, and the tests then address its pages
// by fixed tab index, such as 4, 8 and 11.
TMetalMaker AllJoints() {
    TMetalMaker m;
    m.Zairai = true;
    m.Joints.fill(true);
    return m;
}

// A row is text colour, background colour, then two numbers. Colours are integers with red in the
// lowest byte: 65535 is 0x00FFFF, so red 255 and green 255 make yellow, and 16711680 is 0xFF0000,
// blue.
void WriteAbc(const std::string& File) {
    TMemIniFile ini(File);
    ini.WriteInteger("0_ABCテーブル", "Count", 3);
    ini.WriteString("0_ABCテーブル", "1", "0,65535,10,20");   // A on yellow
    ini.WriteString("0_ABCテーブル", "2", "255,16777215,11,21");  // B in red
    ini.WriteString("0_ABCテーブル", "3", "0,16711680,12,22");  // C on blue
    // The writes are held in memory until this call, so it must come before Load opens the file.
    ini.UpdateFile();
    // Reading writes an old-layout file back in the current layout once.
    TMachineSettingsValues first;
    first.Load(File);
}

TEST(MachineSettingsDialog, DovetailPageColouredAndCancelLeavesTheSession) {
    TTempFolder f;
    SaveFileBytes(f.Zairai() + "/_List.dat", "標準,0\r\n別,1\r\n");
    WriteAbc(f.Zairai() + "/標準.ini");
    TScopedGlobal<std::string> mfile(gIniMFile, f.Zairai() + "/標準.ini");
    TScopedOpenProjectDir data{std::string()};
    // Taken once the fixture files are complete; a file written after this point would count as a
    // change made by the dialog.
    const auto before = FolderTree(f.root);
    {
        TKF003 dlg(nullptr, f.Zairai(), gIniMFile, 1, AllJoints());
        EXPECT_EQ(dlg.PageControl1->currentIndex(), 0);
        EXPECT_EQ(dlg.PageControl1->tabText(0), QStringLiteral("蟻"));
        ASSERT_GT(dlg.Grid_1->rowCount(), 1);
        ASSERT_GT(dlg.Grid_1->columnCount(), 1);
        // Every code cell is drawn in its letter's colours.
        int coloured = 0;
        for (int r = 1; r < dlg.Grid_1->rowCount(); ++r)
            for (int c = 1; c < dlg.Grid_1->columnCount(); ++c) {
                QTableWidgetItem* it = dlg.Grid_1->item(r, c);
                // item() returns null for a cell that was never given an item, so that check must
                // come before text().
                if (!it || it->text() != QStringLiteral("A")) continue;
                EXPECT_EQ(it->background().color(), QColor(255, 255, 0));
                ++coloured;
            }
        // Without this count a grid showing no A at all would pass, since the colour check would
        // never run.
        EXPECT_GT(coloured, 0);
        Shot(dlg, "machine_settings_ari.png");
        // Picks the second entry, 別. The choice is held in the dialog's own list, so the session
        // and folder checks after reject expect no change.
        dlg.cmbEnvMstrClick(1);
        EXPECT_EQ(dlg.Values().List.Selected(), "別");
        dlg.reject();
    }
    EXPECT_EQ(gIniMFile, f.Zairai() + "/標準.ini");
    EXPECT_EQ(FolderTree(f.root), before);
}

// The calculation's prompt for a project whose machine master is not
// registered (a new project names "初期設定"): the combo offers the first
// registered one with a line saying why, 確定 is open, and once confirmed
// the session and the project name that master, so the next run asks no more.
TEST(MachineSettingsDialog, AnUnregisteredProjectMasterOffersTheFirstOneWithAHint) {
    TTempFolder f;
    SaveFileBytes(f.Zairai() + "/_List.dat", "標準,0\r\n別,1\r\n");
    WriteAbc(f.Zairai() + "/標準.ini");
    TScopedGlobal<std::string> mfile(gIniMFile, f.Zairai() + "/初期設定.ini");
    TScopedOpenProjectDir data{std::string()};
    {
        TKF003 dlg(nullptr, f.Zairai(), gIniMFile, 1, AllJoints());
        EXPECT_EQ(dlg.cmbEnvMstr->currentText(), QStringLiteral("標準"));
        EXPECT_TRUE(dlg.Btnok->isEnabled());
        auto* hint = dlg.findChild<QLabel*>(QStringLiteral("lblEnvHint"));
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->text().contains(QStringLiteral("初期設定"))) << FromQString(hint->text());
        // The handler is called directly and no modal loop runs, so result() is what shows that
        // the dialog accepted.
        dlg.BtnokClick();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(gIniMFile, f.Zairai() + "/標準.ini");
    // A registered master is shown as it is, with no hint.
    TKF003 again(nullptr, f.Zairai(), gIniMFile, 1, AllJoints());
    // The confirm above changed gIniMFile, so this second dialog opens on 標準 and not on the
    // unregistered name.
    EXPECT_EQ(again.cmbEnvMstr->currentText(), QStringLiteral("標準"));
    EXPECT_EQ(again.findChild<QLabel*>(QStringLiteral("lblEnvHint")), nullptr);
}

TEST(MachineSettingsDialog, ConstantsTableFromTheDovetailPage) {
    TTempFolder f;
    SaveFileBytes(f.Zairai() + "/_List.dat", "標準,0\r\n");
    WriteAbc(f.Zairai() + "/標準.ini");
    TKF003 dlg(nullptr, f.Zairai(), f.Zairai() + "/標準.ini", 1, AllJoints());
    bool seen = false;
    // btnSetClick returns only after the table has closed, so the work on the table must be queued
    // beforehand. The zero timer fires inside the table's own event loop, and accept() ends that
    // loop; without it the test would hang.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* abc = dynamic_cast<TKF004*>(w); abc && abc->isVisible()) {
                seen = true;
                // Grid rows count from 0, so row 1 is B, and column 0 shows the first of its two
                // numbers. GridRowSet below counts from 1, where the same B is row 2.
                EXPECT_EQ(abc->ASG_Grid1->item(1, 0)->text(), QStringLiteral("11"));
                abc->resize(420, 460);
                Shot(*abc, "constants_table.png");
                abc->GridRowSet(0, 2);  // B
                abc->btnClick(0);       // 挿入
                abc->accept();
            }
    });
    dlg.btnSetClick(0);
    EXPECT_TRUE(seen);
    TMemIniFile ini(f.Zairai() + "/標準.ini");
    // Three rows went in, but the whole alphabet is stored. The inserted blank row takes key 2 as
    // black on white without numbers, and B moves to key 3.
    EXPECT_EQ(ini.ReadInteger("0_ABCテーブル", "Count", 0), 26);
    EXPECT_EQ(ini.ReadString("0_ABCテーブル", "2", ""), "0,16777215,,");
    EXPECT_EQ(ini.ReadString("0_ABCテーブル", "3", ""), "255,16777215,11,21");
}

// Worked by hand: W 105 → half 52.5; 架かり G 20 → GG 32.5, 伸び返り GG 30 → G 22.5.
TEST(MachineSettingsDialog, BearingRowsDeriveTheOtherValue) {
    TTempFolder f;
    SaveFileBytes(f.Zairai() + "/_List.dat", "標準,0\r\n");
    const std::string env = f.Zairai() + "/標準.ini";
    TKF003 dlg(nullptr, f.Zairai(), env, 1, AllJoints());
    auto* grid = dlg.findChild<QTableWidget*>(QStringLiteral("grdBearing8"));
    ASSERT_NE(grid, nullptr);
    auto* kaka = dlg.findChild<QRadioButton*>();
    ASSERT_NE(kaka, nullptr);
    // The flag picks the typed column: false takes G in column 2 and derives GG in column 1, true
    // does the reverse. It is set behind the widgets' back, so Refresh must follow before a cell
    // is edited.
    dlg.Values().Sets[8]->NobiGaeri = false;
    dlg.Refresh();
    grid->item(0, 0)->setText(QStringLiteral("105"));
    grid->item(0, 2)->setText(QStringLiteral("20"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("32.5"));
    EXPECT_FALSE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
    dlg.Values().Sets[8]->NobiGaeri = true;
    dlg.Refresh();
    grid->item(0, 1)->setText(QStringLiteral("30"));
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("22.5"));
    // The stored row holds the width and G even when GG was the value typed: 52.5 − 30 = 22.5.
    EXPECT_EQ(dlg.Values().Sets[8]->GetTable(3)[0], "105,22.5");
    dlg.PageControl1->setCurrentIndex(4);
    Shot(dlg, "machine_settings_bearing.png");
    dlg.BtnokClick();
    // Reading into a separate set checks what the file holds, not what the dialog still has in
    // memory.
    TArikamaSet back(8);
    back.LoadFromFile(env, 0);
    ASSERT_EQ(back.GetTable(3).Count(), 1);
    EXPECT_EQ(back.GetTable(3)[0], "105,22.5");
    EXPECT_TRUE(back.NobiGaeri);
}

// Single-row tables carry the bound 999; 桁差 keeps 短ホゾ２ in table 4.
TEST(MachineSettingsDialog, SingleRowTablesAndTheSecondShortTenonGrid) {
    TTempFolder f;
    SaveFileBytes(f.Zairai() + "/_List.dat", "標準,0\r\n");
    const std::string env = f.Zairai() + "/標準.ini";
    TKF003 dlg(nullptr, f.Zairai(), env, 1, AllJoints());
    QWidget* tugi = dlg.PageControl1->widget(8);
    ASSERT_EQ(dlg.PageControl1->tabText(8), QStringLiteral("蟻継ぎ"));
    const auto edits = tugi->findChildren<QLineEdit*>();
    ASSERT_FALSE(edits.isEmpty());
    // The first single-row edit is Ｅ of table 1.
    QLineEdit* e = nullptr;
    // The last condition keeps the first match. The qobject_cast must stand before the
    // static_cast, as it turns away parents that are no group box.
    for (QLineEdit* x : edits)
        if (x->parentWidget() && x->parentWidget()->windowTitle().isEmpty() &&
            qobject_cast<QGroupBox*>(x->parentWidget()) &&
            static_cast<QGroupBox*>(x->parentWidget())->title() == QStringLiteral("♂") && !e)
            e = x;
    ASSERT_NE(e, nullptr);
    // setText does not emit textEdited, which Qt keeps for input by the user, so the next line
    // raises that signal by hand.
    e->setText(QStringLiteral("12.5"));
    e->textEdited(QStringLiteral("12.5"));
    // The bound 999 leads the row and Ｅ follows; the six fields nobody edited are stored as 0.
    EXPECT_EQ(dlg.Values().Sets[1]->GetTable(1)[0], "999,12.5,0,0,0,0,0,0");
    EXPECT_NE(dlg.findChild<QTableWidget*>(QStringLiteral("grdSize10_4")), nullptr);
    dlg.PageControl1->setCurrentIndex(11);
    Shot(dlg, "machine_settings_ketasa.png");
}

}  // namespace

}  // namespace machine_settings_dialog_test
