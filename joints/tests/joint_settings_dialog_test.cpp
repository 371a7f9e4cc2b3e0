/*
 * Drives the dialog TKF002 without a user. A test builds a context for one NC kind, points the
 * dialog at an ini path in its own temporary folder, changes or looks up child widgets, and checks
 * tab visibility, the values held, or the file that BtnokClick leaves behind. Widgets are found by
 * object name, which for edit boxes is the section and key joined by a bar. Pages are addressed by
 * fixed index, so inserting a tab shifts the numbers used here.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <cstdlib>
#include <filesystem>

#include "joints/ui/joint_settings_dialog.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/ui/qt_text.h"
#include "tests/support/screenshots.h"
#include "tests/support/scratch_folder.h"

namespace {

// folder has to stay declared above root: members are initialised in declaration order, and root
// takes its text from folder.
struct TTempFolder {
    TScratchFolder folder;
    std::string root = folder.Dir();
};

// The maker settings are the same for each caller, so a page that shows in one test and hides in
// another does so because of NcKind.
TJointSettingsContext Context(int NcKind) {
    TJointSettingsContext c;
    c.NcKind = NcKind;
    c.Maker.Zairai = true;
    c.Maker.Kind = 1;
    c.Maker.Joints.fill(true);
    return c;
}

// Screenshots for a person to look at, when asked for.
void Shot(QWidget& W, const char* Name) {
    SaveShot(W, QString::fromUtf8(Name));
}

TEST(JointSettingsDialog, WithoutCancelShowsJointPageAndOkWritesTheFile) {
    TTempFolder f;
    const std::string project = f.root + "/仕口設定.ini";
    TKF002 dlg(nullptr, Context(1), project, f.root + "/Shikuchi");
    // The application title, not the executable's name, heads the caption.
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ぬぺらく壁量 仕口設定"));
    dlg.SetCancelEnabled(false);
    EXPECT_FALSE(dlg.btnCancel->isEnabled());
    EXPECT_TRUE(dlg.btnOk->isEnabled());
    EXPECT_EQ(dlg.Pages->tabText(dlg.Pages->currentIndex()), QStringLiteral("仕口Ⅰ"));
    EXPECT_FALSE(dlg.Pages->isTabVisible(0));   // 名称
    EXPECT_TRUE(dlg.Pages->isTabVisible(6));    // 自動配置Ⅰ
    EXPECT_FALSE(dlg.Pages->isTabVisible(15));  // ｸﾘｱﾗﾝｽ for NC kind 3 only
    dlg.resize(885, 585);
    Shot(dlg, "joint_settings_page1.png");
    dlg.reject();  // Escape does nothing without 中止
    auto* south = dlg.findChild<QLineEdit*>(ToQString("仕口環境|片両ﾎﾞﾙﾄ南北"));
    ASSERT_NE(south, nullptr);
    EXPECT_EQ(south->text(), QStringLiteral("50"));
    south->setText(QStringLiteral("55"));
    // QLineEdit raises textEdited for typing but not for setText, so the test raises it by hand to
    // have 55 taken over as an edit.
    south->textEdited(QStringLiteral("55"));
    auto* grid = dlg.findChild<QTableWidget*>(QStringLiteral("grdHagoita"));
    ASSERT_NE(grid, nullptr);
    // The project file does not exist yet, so this is the computed default 105 / 2 = 52.5, which
    // OK later writes as 羽子板上側105.
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("52.5"));
    dlg.BtnokClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    TMemIniFile ini(project);
    EXPECT_EQ(ini.ReadString("仕口環境", "片両ﾎﾞﾙﾄ南北", ""), "55");
    EXPECT_EQ(ini.ReadString("仕口環境", "羽子板上側105", ""), "52.5");
}

TEST(JointSettingsDialog, RuleGridsOfferTheirChoices) {
    TTempFolder f;
    TKF002 dlg(nullptr, Context(1), f.root + "/仕口設定.ini", f.root + "/Shikuchi");
    QTableWidget* grid = dlg.RuleGrids[0];
    ASSERT_NE(grid, nullptr);
    auto* combo = qobject_cast<QComboBox*>(grid->cellWidget(0, 3));
    ASSERT_NE(combo, nullptr);
    ASSERT_GT(combo->count(), 1);
    EXPECT_EQ(combo->currentIndex(), 0);
    combo->setCurrentIndex(1);
    // Finds the rule behind the combo through Grid and Row: RuleGrids[0] corresponds to Grid 1, so
    // Grid counts from one while the array and Row count from zero.
    const TShikuRec* first = nullptr;
    for (int b = 0; b < dlg.Values().Rules().Count() && !first; ++b)
        for (int j = 0; j < dlg.Values().Rules().GetSet(b).Count(); ++j) {
            const TShikuRec& r = dlg.Values().Rules().GetSet(b).GetRule(j);
            if (r.Grid == 1 && r.Row == 0) first = &r;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ToQString(first->Text), combo->itemText(1));
    dlg.Pages->setCurrentIndex(6);
    Shot(dlg, "joint_settings_rules.png");
}

TEST(JointSettingsDialog, FailedWriteKeepsTheDialogOpen) {
    TTempFolder f;
    // The folder 無い is not created, which makes the write fail.
    const std::string project = f.root + "/無い/仕口設定.ini";
    TKF002 dlg(nullptr, Context(1), project, "");
    // Clears what was recorded before, so the count of 1 below belongs to this click.
    ScriptedDialogs().Reset();
    dlg.BtnokClick();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_NE(ScriptedDialogs().LastText().find(project), std::string::npos);
}

TEST(JointSettingsDialog, ClearancePageForKindThreeFeedsTheStudDepths) {
    TTempFolder f;
    const std::string project = f.root + "/仕口設定.ini";
    TKF002 dlg(nullptr, Context(3), project, "");
    EXPECT_TRUE(dlg.Pages->isTabVisible(15));
    auto* e = dlg.findChild<QLineEdit*>(ToQString("ｸﾘｱﾗﾝｽ|間柱ｸﾘｱ2"));
    ASSERT_NE(e, nullptr);
    e->setText(QStringLiteral("7"));
    e->textEdited(QStringLiteral("7"));
    dlg.Pages->setCurrentIndex(15);
    Shot(dlg, "joint_settings_clearance.png");
    dlg.BtnokClick();
    // The 7 was typed under ｸﾘｱﾗﾝｽ but is read from 仕口環境: for kind 3 saving carries the clearance
    // over to the stud depth.
    EXPECT_EQ(TMemIniFile(project).ReadString("仕口環境", "間柱深さ柱脚", ""), "7");
}

TEST(JointSettingsDialog, OtherPageForFundeger) {
    TTempFolder f;
    TKF002 dlg(nullptr, Context(7), f.root + "/仕口設定.ini", "");
    EXPECT_TRUE(dlg.Pages->isTabVisible(17));
    EXPECT_NE(dlg.findChild<QLineEdit*>(ToQString("その他|印字_材番終了距離_未満")), nullptr);
    dlg.Pages->setCurrentIndex(17);
    Shot(dlg, "joint_settings_other.png");
}

}  // namespace
