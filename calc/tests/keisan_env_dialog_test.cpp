/*
 * Checks the calculation settings dialog, first through its window-free model and at the end
 * through the Qt window bound to that model. The fixture builds a scratch program tree and points
 * the global directories into it, so loads and saves stay inside that tree. A test usually
 * creates, shows and unlocks a model, changes control texts or grid cells, presses the confirm
 * button and then calls Finish, which turns the outcome into change bits. Messages land in the
 * scripted dialogs, where a test reads the last text or the count. Grid calls name a cell by tag,
 * column and row, in that order.
 */
#include "calc/ui/keisan_env_dialog_window.h"
#include "calc/views/keisan_env_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <stdlib.h>
#include <cstdio>

#include <filesystem>
#include <string>
#include <vector>

#include "core/keisan/keisan_env_globals.h"
#include "core/keisan/keisan_labels.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "tests/support/folder_tree.h"
#include "tests/support/scoped_global.h"
#include "tests/support/screenshots.h"
#include "tests/support/scratch_folder.h"

namespace {

// A program folder with the shipped settings and drawing environments, an
// empty project folder and the three template folders.
class KF006Test : public ::testing::Test {
protected:
    // Declared before the other members, so it is destroyed after them.
    TScratchFolder fScratch;
    // The order matters: the folders come first, then the shipped files, then the redirected
    // globals. The last part reads the settings through those globals, so it cannot move up.
    void SetUp() override {
        ASSERT_FALSE(fScratch.Dir().empty());
        const std::string pattern = fScratch.Dir();
        fRoot = pattern;
        const std::string shipped = std::string(NUPERAKU_SOURCE_DIR) + "/data/program";
        ASSERT_TRUE(ForceDirectories(fRoot + "/Master"));
        ASSERT_TRUE(ForceDirectories(fRoot + "/KouzouKeisan/Establishment"));
        // The project folder starts without a settings file of its own. That is why the tests can
        // take the existence of ProjectIni() as proof that a confirm wrote it, and its absence as
        // proof that a refused one did not.
        ASSERT_TRUE(ForceDirectories(fRoot + "/Data/P1"));
        for (const char* f : {"/Master/作図環境_許容.ini", "/Master/作図環境_壁量.ini", "/KouzouKeisan/Establishment/構造計算用設定.ini"})
            ASSERT_TRUE(CopyFile(shipped + f, fRoot + f, false));
        // The redirections are held in members because SetUp returns before the test body starts;
        // as locals they would end too early.
        fMast = std::make_unique<TScopedGlobal<std::string>>(gMastDir, fRoot + "/Master");
        fEst = std::make_unique<TScopedGlobal<std::string>>(gEstablishmentDir, fRoot + "/KouzouKeisan/Establishment");
        fData = std::make_unique<TScopedOpenProjectDir>(fRoot + "/Data/P1");
        fKyo = std::make_unique<TScopedGlobal<std::string>>(gKyoyouStatementDir, fRoot + "/KouzouKeisan/Kyoyou_Statement");
        fGai = std::make_unique<TScopedGlobal<std::string>>(gGaiyouStatementDir, fRoot + "/KouzouKeisan/Gaiyou_Statement");
        fHek = std::make_unique<TScopedGlobal<std::string>>(gHekryoStatementDir, fRoot + "/KouzouKeisan/Hekryo_Statement");
        // No report templates ship: give the stored template names theirs, so
        // that they are offered and a confirm without edits keeps them.
        TKeisanEnv env;
        env.LoadFromIni(gMastDir, "", gEstablishmentDir);
        for (const auto& [dir, name] : {std::pair{gKyoyouStatementDir, env.KyoSta_KijunFile},
                                        std::pair{gGaiyouStatementDir, env.GaiSta_KijunFile},
                                        std::pair{gHekryoStatementDir, env.HekSta_KijunFile}}) {
            // Dropping the last four characters removes the extension, so "X.ini" gives the folder
            // "X", the companion a template needs to be offered. Creating it also creates the
            // parent directory, which Touch needs in place for the file.
            ASSERT_TRUE(ForceDirectories(dir + "/" + name.substr(0, name.size() - 4)));
            Touch(dir + "/" + name);
        }
    }
    void TearDown() override {
        fMast.reset();
        fEst.reset();
        fData.reset();
        fKyo.reset();
        fGai.reset();
        fHek.reset();
    }
    std::string ProjectIni() const { return fRoot + "/Data/P1/構造計算用設定.ini"; }
    std::string MasterIni() const { return fRoot + "/KouzouKeisan/Establishment/構造計算用設定.ini"; }
    // Leaves an empty file: the stream is opened for creation and closed when it goes out of
    // scope. The folder has to exist already.
    void Touch(const std::string& Path) {
        TFileStream s(Path, fmCreate);
    }

    std::string fRoot;
    std::unique_ptr<TScopedGlobal<std::string>> fMast, fEst, fKyo, fGai, fHek;
    std::unique_ptr<TScopedOpenProjectDir> fData;
};

// Opened on a project and unlocked.
std::unique_ptr<TKF006Model> OpenUnlocked() {
    // The model opens locked, so without SetEnable(true) the confirm button and the pages would
    // stay disabled. A test that wants another project folder must set it before calling this, as
    // the failed-save test does.
    auto m = std::make_unique<TKF006Model>();
    m->FormCreate("ぬぺらく壁量");
    m->FormShow();
    m->SetEnable(true);
    return m;
}

// The chain under test is load, fill the controls, store them and write. A value that changed on
// the way, for example by rounding or by a lost list entry, would show as a change bit or as a
// difference between the master settings and the file just written.
TEST_F(KF006Test, ConfirmWithoutEditsWritesTheSameSettingsAndReportsNoChange) {
    auto m = OpenUnlocked();
    EXPECT_EQ(m->Caption, "ぬぺらく壁量 計算用環境設定");
    EXPECT_FALSE(m->NoProject);
    ASSERT_EQ(m->BtnokClick(), mrOk);
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << ScriptedDialogs().LastText();
    EXPECT_EQ(m->Finish(mrOk), 0);
    ASSERT_TRUE(FileExists(ProjectIni()));
    TKeisanEnv before, after;
    before.LoadFromIni(gMastDir, "", gEstablishmentDir);
    after.LoadFromIni(gMastDir, gDataDir, gEstablishmentDir);
    EXPECT_EQ(after.Compare(before), 0);
    EXPECT_TRUE(after.LoadProblems.empty());
}

TEST_F(KF006Test, EachKindOfEditGivesItsChangeBit) {
    struct Case {
        const char* what;
        std::function<void(TKF006Model&)> edit;
        int32_t changes;
    };
    // The expected bits are compared for equality, not masked, so an edit that raises a second bit
    // fails as well. The drawing text size has a bit of its own, separate from the report bit that
    // the decimals give.
    const std::vector<Case> cases = {
        {"report decimals", [](TKF006Model& m) { m.Grid("AdvKyoSta_Ippan").Cell(3, 1) = "3"; }, kdReport},
        {"a Z row", [](TKF006Model& m) { m.Grid("AdvZishinZ").Cell(0, 1) = "0.75"; }, kdKeisan},
        {"the drawing text size", [](TKF006Model& m) { m.Control("EdtKyoSta_Ouryoku_Siz").Text = "4.5"; }, kdTextSize},
        {"a check box", [](TKF006Model& m) { m.Control("chkHoleSpace").Checked = !m.Control("chkHoleSpace").Checked; }, kdKeisan},
        {"a summary text", [](TKF006Model& m) { m.Control("edtGaiSta_Sik_Tel").Text = "03-0000-0000"; }, kdReport},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case wrote this file. Left in place, it would satisfy the existence check
        // below even if this case wrote nothing, and the model would open on the earlier case's
        // edit.
        DeleteFile(ProjectIni());
        auto m = OpenUnlocked();
        c.edit(*m);
        ASSERT_EQ(m->BtnokClick(), mrOk);
        EXPECT_EQ(m->Finish(mrOk), c.changes);
        EXPECT_TRUE(FileExists(ProjectIni()));
    }
}

TEST_F(KF006Test, ConfirmedChangeReloadsTheCalculationGlobals) {
    // Both globals start at -1, a value the edits below do not produce, so the final checks can
    // pass only if the confirm really assigned them.
    TScopedGlobal<double> size(gDrawTextSize, -1);
    TScopedGlobal<int32_t> mitsu(gMitsu, -1);
    auto m = OpenUnlocked();
    m->Control("EdtKyoSta_Ouryoku_Siz").Text = "4.5";
    // The test sets both buttons itself, so that one choice of the group is on when the model
    // stores it.
    m->Control("rdoMitsu_0").Checked = false;
    m->Control("rdoMitsu_2").Checked = true;
    ASSERT_EQ(m->BtnokClick(), mrOk);
    // Two kinds of edit in one confirm give the two bits joined by OR.
    EXPECT_EQ(m->Finish(mrOk), kdTextSize | kdKeisan);
    EXPECT_EQ(gMitsu, 2);
    // The condition covers both comparisons: for CalcKind 2 or 3 the size comes from
    // HekSta_OuryokuSiz, which this test leaves alone, and for other kinds it is the 4.5 typed
    // above.
    EXPECT_EQ(gDrawTextSize, m->CalcKind == 2 || m->CalcKind == 3 ? m->WorkEnv.HekSta_OuryokuSiz : 4.5);
}

TEST_F(KF006Test, CancelAfterEditsLeavesTheFilesAndReportsNoChange) {
    // Taken before the model opens, so the comparison also covers opening and unlocking, not just
    // the cancel.
    const auto before = FolderTree(fRoot);
    auto m = OpenUnlocked();
    m->Grid("AdvZishinZ").Cell(0, 1) = "0.5";
    m->Control("chkHoleSpace").Checked = !m->Control("chkHoleSpace").Checked;
    EXPECT_EQ(m->Finish(mrCancel), 0);
    EXPECT_EQ(FolderTree(fRoot), before);
}

TEST_F(KF006Test, ZeroInAZCellIsRefusedOnLeavingAndAgainOnConfirm) {
    auto m = OpenUnlocked();
    TKF006Grid& z = m->Grid("AdvZishinZ");
    const std::string old = z.Cell(0, 1);
    // Typed and left: refused at once, the old value is back.
    m->SelectCell(2, 0, 1);
    z.Cell(0, 1) = "0";
    m->CellExit(2, 0, 1);
    EXPECT_EQ(ScriptedDialogs().LastText(), "0以下の数値は入力できません");
    EXPECT_EQ(z.Cell(0, 1), old);
    // A zero that got past the cell (no exit seen) still stops 確定.
    ScriptedDialogs().Reset();
    z.Cell(0, 2) = "0";
    // mrNone keeps the dialog open. The confirm looks at the cells again by itself, since a value
    // can be in the grid without a CellExit having run; the master update below refuses in the
    // same way.
    EXPECT_EQ(m->BtnokClick(), mrNone);
    EXPECT_EQ(ScriptedDialogs().LastText(), "0以下の数値は入力できません");
    EXPECT_FALSE(FileExists(ProjectIni()));
    EXPECT_EQ(m->btnMastClick(), mrNone);
    EXPECT_EQ(m->Finish(mrCancel), 0);
}

TEST_F(KF006Test, ZeroAsksAgainWhenTheCellIsNextEntered) {
    auto m = OpenUnlocked();
    TKF006Grid& z = m->Grid("AdvZishinZ");
    m->ClickCell(2, 0, 1);
    const std::string old = z.Cell(0, 1);
    // A negative number falls under the same rule as zero. CanEditCell puts the old value back and
    // still answers true, so the user can go on typing in the cell.
    z.Cell(0, 1) = "-1";
    EXPECT_TRUE(m->CanEditCell(2, 0, 1));
    EXPECT_EQ(ScriptedDialogs().LastText(), "0以下の数値は入力できません");
    EXPECT_EQ(z.Cell(0, 1), old);
}

// Two rules for a number that is not positive: an ordinary edit shows the message and returns to
// the text it had on entry, while a deflection edit turns into "1" without a message. The dialogs
// are reset between the halves so that the final count of 0 speaks for the deflection edits alone.
TEST_F(KF006Test, NumericEditsRefuseZeroAndDeflectionEditsBecomeOne) {
    auto m = OpenUnlocked();
    m->controlEnter("edtSyuki");
    const std::string old = m->Control("edtSyuki").Text;
    m->Control("edtSyuki").Text = "0";
    m->controlExit("edtSyuki");
    EXPECT_EQ(ScriptedDialogs().LastText(), "0以下の数値は入力できません");
    EXPECT_EQ(m->Control("edtSyuki").Text, old);
    ScriptedDialogs().Reset();
    for (const char* t : {"0", "-3", ""}) {
        m->Control("EdtTwmL_KoyaGP").Text = t;
        m->EdtTawamiExit("EdtTwmL_KoyaGP");
        EXPECT_EQ(m->Control("EdtTwmL_KoyaGP").Text, "1") << t;
    }
    m->Control("EdtTwmL_KoyaGP").Text = "250";
    m->EdtTawamiExit("EdtTwmL_KoyaGP");
    EXPECT_EQ(m->Control("EdtTwmL_KoyaGP").Text, "250");
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

TEST_F(KF006Test, NoProjectDisablesConfirmAndMasterUpdateWritesOnlyTheMaster) {
    TScopedOpenProjectDir none("");
    TKF006Model m;
    m.FormCreate("T");
    EXPECT_TRUE(m.NoProject);
    EXPECT_FALSE(m.Control("Btnok").Enabled);
    EXPECT_FALSE(m.Control("btnMast").Enabled);
    m.SetEnable(true);
    // Unlocking does not override the missing project: confirm has nowhere to write and stays
    // disabled, while the master update becomes available.
    EXPECT_FALSE(m.Control("Btnok").Enabled);
    EXPECT_TRUE(m.Control("btnMast").Enabled);
    const auto data = FolderTree(fRoot + "/Data");
    // Deleted only after the model has loaded from it. Its reappearance then shows that the update
    // wrote the file, which the copy made by SetUp could not show.
    DeleteFile(MasterIni());
    m.Grid("AdvZishinZ").Cell(0, 1) = "0.85";
    EXPECT_EQ(m.btnMastClick(), mrOk);
    EXPECT_TRUE(FileExists(MasterIni()));
    EXPECT_EQ(FolderTree(fRoot + "/Data"), data);
    // A successful master update locks the dialog again, so another update needs the check box
    // first.
    EXPECT_FALSE(m.Control("chkKeisan_Enable").Checked);
    EXPECT_FALSE(m.Control("btnMast").Enabled);
    EXPECT_EQ(m.Finish(mrOk), kdKeisan);
    TKeisanEnv reread;
    reread.LoadFromIni(gMastDir, "", gEstablishmentDir);
    // Row 0 of the grid is the header, so the text typed in row 1 comes back as item 0 of the
    // list.
    EXPECT_DOUBLE_EQ(reread.ZishinZ->GetItem(0)->Z, 0.85);
}

TEST_F(KF006Test, MasterUpdateWithAProjectWritesBoth) {
    auto m = OpenUnlocked();
    DeleteFile(MasterIni());
    EXPECT_EQ(m->btnMastClick(), mrOk);
    EXPECT_TRUE(FileExists(MasterIni()));
    EXPECT_TRUE(FileExists(ProjectIni()));
}

TEST_F(KF006Test, FailedSaveShowsTheErrorAndKeepsTheDialogOpen) {
    // A plain file stands where the project path needs a folder, so P1 cannot be created below it
    // and the save has to fail. The error must reach the user as one message, and the later cancel
    // must report no change.
    Touch(fRoot + "/Data/blocker");
    TScopedOpenProjectDir bad(fRoot + "/Data/blocker/P1");
    auto m = OpenUnlocked();
    m->Control("chkHoleSpace").Checked = !m->Control("chkHoleSpace").Checked;
    EXPECT_EQ(m->BtnokClick(), mrNone);
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_NE(ScriptedDialogs().LastText().find("構造計算用設定.ini を保存できませんでした。"), std::string::npos);
    EXPECT_EQ(m->Finish(mrCancel), 0);
}

TEST_F(KF006Test, StrictValueThatIsNotANumberNamesTheControlAndWritesNothing) {
    auto m = OpenUnlocked();
    m->Grid("AdvHekiRyo").Cell(1, 1) = "";
    EXPECT_EQ(m->BtnokClick(), mrNone);
    EXPECT_NE(ScriptedDialogs().LastText().find("壁量計算用　耐震必要壁量(性能表示)"), std::string::npos)
        << ScriptedDialogs().LastText();
    EXPECT_FALSE(FileExists(ProjectIni()));
    ScriptedDialogs().Reset();
    // The cell gets a number again, which leaves the deflection edit as the one text here that
    // does not convert; the label in the next message must therefore be that edit's.
    m->Grid("AdvHekiRyo").Cell(1, 1) = "0";
    m->Control("EdtTwmM_YukaGPS").Text = "abc";
    EXPECT_EQ(m->BtnokClick(), mrNone);
    EXPECT_NE(ScriptedDialogs().LastText().find("床梁 G+P+S mm"), std::string::npos) << ScriptedDialogs().LastText();
    EXPECT_FALSE(FileExists(ProjectIni()));
}

TEST_F(KF006Test, LockDisablesThePagesAndUnlockEnablesAllButTheWeightBoxes) {
    TKF006Model m;
    m.FormCreate("T");
    EXPECT_FALSE(m.Control("chkKeisan_Enable").Checked);
    EXPECT_FALSE(m.Control("edtSyuki").Enabled);
    EXPECT_FALSE(m.Grid("AdvKyoSta_Kiso").Enabled);
    EXPECT_FALSE(m.Control("Btnok").Enabled);
    EXPECT_TRUE(m.Control("Btncan").Enabled);
    m.SetEnable(true);
    EXPECT_TRUE(m.Control("edtSyuki").Enabled);
    EXPECT_TRUE(m.Grid("AdvKyoSta_Kiso").Enabled);
    EXPECT_TRUE(m.Control("Btnok").Enabled);
    for (const char* n : {"chkHizyuCabi", "chkHizyuBeam", "chkHizyuColm"}) EXPECT_FALSE(m.Control(n).Enabled) << n;
    // 見付幅 rule: the extra width only for the two choices with an allowance.
    for (int code = 0; code < 3; ++code) {
        // Exactly one button is on in each round. The one click handler serves the whole group:
        // choice 0 disables the width and its label, choices 1 and 2 enable them.
        for (int i = 0; i < 3; ++i) m.Control("rdoMitsu_" + std::to_string(i)).Checked = i == code;
        m.rdoMitsu_0Click();
        EXPECT_EQ(m.Control("edtMitsuDist").Enabled, code != 0) << code;
        EXPECT_EQ(m.Control("lblMitsuDist").Enabled, code != 0) << code;
    }
    // Hidden for good but still carried.
    EXPECT_FALSE(m.Control("RdoColmSetuWay3").Visible);
    EXPECT_FALSE(m.GroupNamed("pnlTawami").Visible);
    EXPECT_EQ(m.Grid("AdvZiban").ColWidths[1], 0);
    EXPECT_EQ(m.HiddenPages, std::vector<std::string>{"tabKeisan6"});
}

TEST_F(KF006Test, TemplateListsOfferOnlyIniFilesWithAFolder) {
    ForceDirectories(gKyoyouStatementDir + "/X");
    Touch(gKyoyouStatementDir + "/X.ini");
    Touch(gKyoyouStatementDir + "/Y.ini");
    const std::string kyo = fRoot + "/T";
    ForceDirectories(kyo + "/X");
    Touch(kyo + "/X.ini");
    Touch(kyo + "/Y.ini");
    EXPECT_EQ(TKF006Model::TemplateNames(kyo, false), std::vector<std::string>{"X.ini"});
    const std::string h = fRoot + "/H";
    // The folder is matched without regard to case but the extension is not: "b.ini" is offered
    // thanks to folder "B", whereas "C.INI" is left out although folder "C" exists.
    for (const char* d : {"/A", "/B", "/C"}) ForceDirectories(h + d);
    for (const char* f : {"/A.ini", "/b.ini", "/C.INI"}) Touch(h + f);
    EXPECT_EQ(TKF006Model::TemplateNames(h, false), (std::vector<std::string>{"A.ini", "b.ini"}));
    const std::string g = fRoot + "/G";
    ForceDirectories(g + "/構造計算方針");
    Touch(g + "/構造計算方針.ini");
    // With the second argument true this name is left out even though its folder is there. A
    // directory that does not exist gives an empty list instead of an exception.
    EXPECT_TRUE(TKF006Model::TemplateNames(g, true).empty());
    EXPECT_TRUE(TKF006Model::TemplateNames(fRoot + "/none", false).empty());

    // A stored name that is not offered selects nothing and stores empty.
    auto m = OpenUnlocked();
    // The two entries are the template SetUp made and "X.ini"; "Y.ini" has no folder and is
    // dropped.
    EXPECT_EQ(m->Control("cmbKyoSta_KijunFile").Items.size(), 2u);
    ASSERT_EQ(m->Control("cmbKyoSta_KijunFile").Items[0], "X.ini");
    m->Control("cmbKyoSta_KijunFile").ItemIndex = 0;
    m->StoreControls();
    EXPECT_EQ(m->WorkEnv.KyoSta_KijunFile, "X.ini");
    // A stored name finds its entry whatever its case, so "x.INI" selects "X.ini" at index 0.
    m->WorkEnv.KyoSta_KijunFile = "x.INI";
    m->LoadControls();
    EXPECT_EQ(m->Control("cmbKyoSta_KijunFile").ItemIndex, 0);
    m->WorkEnv.KyoSta_KijunFile = "Y.ini";
    m->LoadControls();
    EXPECT_EQ(m->Control("cmbKyoSta_KijunFile").ItemIndex, -1);
    m->StoreControls();
    EXPECT_EQ(m->WorkEnv.KyoSta_KijunFile, "");
}

TEST_F(KF006Test, SortOrdersAscendingThenDescending) {
    auto m = OpenUnlocked();
    TKF006Grid& g = m->Grid("AdvTaiFu");
    // Rows 0 and 1 are headers and data begins at row 2, so cutting to two rows empties the table.
    // The loop then grows it by one row at a time and fills the row just added.
    g.SetRowCount(2);
    for (const char* v : {"34", "30", "46", "38"}) {
        g.SetRowCount(g.RowCount + 1);
        g.Cells.back() = {v, "1", "2", "3"};
    }
    auto column = [&] {
        std::vector<std::string> out;
        for (int r = 2; r < g.RowCount; ++r) out.push_back(g.Cell(0, r));
        return out;
    };
    m->RowButtonClick("btnTaiFu_Sort");
    EXPECT_EQ(column(), (std::vector<std::string>{"30", "34", "38", "46"}));
    m->RowButtonClick("btnTaiFu_Sort");
    EXPECT_EQ(column(), (std::vector<std::string>{"46", "38", "34", "30"}));
    // Add copies the last row, Delete removes the current one.
    m->RowButtonClick("btnTaiFu_Add");
    // Two header rows and four data rows make 6; Add makes it 7 and moves the current row to the
    // copy, row 6. Deleting row 2 then takes out "46", leaving 38, 34, 30 and the copied 30.
    EXPECT_EQ(g.RowCount, 7);
    EXPECT_EQ(g.Row, 6);
    EXPECT_EQ(g.Cells[6], g.Cells[5]);
    g.Row = 2;
    m->RowButtonClick("btnTaiFu_Del");
    EXPECT_EQ(column(), (std::vector<std::string>{"38", "34", "30", "30"}));
    // The header rows are never deleted.
    g.SetRowCount(2);
    g.Row = 1;
    m->RowButtonClick("btnTaiFu_Del");
    EXPECT_EQ(g.RowCount, 2);
    EXPECT_EQ(g.Cell(0, 0), "基準風速Vo[m/s]");
}

TEST_F(KF006Test, UnitGridsShowSectionsOncePerRunAndStoreByAllowedNames) {
    auto m = OpenUnlocked();
    TKF006Grid& g = m->Grid("AdvKyoSta_Ippan");
    EXPECT_EQ(g.RowCount, 21);
    EXPECT_EQ(g.Cell(0, 1), "建物概要");
    EXPECT_EQ(g.Cell(1, 1), "モジュール");
    EXPECT_EQ(g.Cell(0, 2), "建設予定地概要");
    EXPECT_EQ(g.Cell(0, 3), "");
    // Entry 0 is kind 2 (㎜, ㎝, m): the pick list and the stored codes.
    EXPECT_EQ(m->CellEditor(16, 2, 1).Items, (std::vector<std::string>{"㎜", "㎝", "m"}));
    // Grid row 1 is entry 0 and row 2 is entry 1. "m" is the third unit of the pick list and is
    // stored as code 3; 0 means that no allowed unit was named.
    g.Cell(2, 1) = "m";
    g.Cell(2, 2) = "kN";  // not a length: code 0
    g.Cell(3, 1) = "12";
    m->StoreControls();
    EXPECT_EQ(m->WorkEnv.KyoSta_Ippan[0].UnitCode, 3);
    EXPECT_EQ(m->WorkEnv.KyoSta_Ippan[0].Decimals, 12);
    EXPECT_EQ(m->WorkEnv.KyoSta_Ippan[1].UnitCode, 0);
    // More than two digits is refused, not cut to its low byte.
    m->SelectCell(16, 3, 1);
    // The decimals are held to two digits. Cut to a byte, 300 would become 300 - 256 = 44 and look
    // like a valid entry, so the cell returns to "12" instead.
    g.Cell(3, 1) = "300";
    m->CellExit(16, 3, 1);
    EXPECT_EQ(g.Cell(3, 1), "12");
    EXPECT_FALSE(ScriptedDialogs().LastText().empty());
    g.Cell(3, 1) = "300";
    EXPECT_EQ(m->BtnokClick(), mrNone);
    EXPECT_FALSE(FileExists(ProjectIni()));
}

TEST_F(KF006Test, RadioCodesAndTheDriftLimit) {
    auto m = OpenUnlocked();
    for (int32_t code = 0; code < 3; ++code) {
        m->WorkEnv.Frac = code;
        m->LoadControls();
        EXPECT_TRUE(m->Control("rdoFrac" + std::to_string(code)).Checked);
        // Overwritten after the controls were loaded, so the code found after the store can only
        // have come from the checked button.
        m->WorkEnv.Frac = 9;
        m->StoreControls();
        EXPECT_EQ(m->WorkEnv.Frac, code);
    }
    // A code without a button leaves the form's initial choice.
    TKF006Model fresh;
    fresh.WorkEnv.Assign(m->WorkEnv);
    fresh.WorkEnv.HiuchiKuga = 2;
    fresh.LoadControls();
    EXPECT_TRUE(fresh.Control("RdoHiuchiKuga1").Checked);
    fresh.StoreControls();
    EXPECT_EQ(fresh.WorkEnv.HiuchiKuga, 1);
    // Empty and zero both become the smallest limit, 1. A half goes up: 12.5 gives 13, where
    // rounding halves to even would give 12.
    const std::vector<std::pair<const char*, int32_t>> drift = {{"", 1}, {"0", 1}, {"12.5", 13}, {"150", 150}};
    for (const auto& [text, want] : drift) {
        m->Control("edtDriftRLim").Text = text;
        m->StoreControls();
        EXPECT_EQ(m->WorkEnv.DriftRLim, want) << text;
    }
}

TEST_F(KF006Test, BraceGridStaysSymmetricAndUnshownElementsSurvive) {
    auto m = OpenUnlocked();
    m->WorkEnv.NValueSuji[4][0][3] = 7.25;
    m->WorkEnv.WallCpe[1] = -0.4;
    m->LoadControls();
    TKF006Grid& g = m->Grid("AdvNValueSuji");
    // Typing in column 2, row 5 also fills column 5, row 2. In the array a row is 3 × size +
    // position: row 5 is size 1, position 2 (3 + 2), and row 2 is size 0, position 2. Both
    // elements must end at 1.5.
    ASSERT_TRUE(m->EnterCell(9, 2, 5, "1.5"));
    EXPECT_EQ(g.Cell(5, 2), "1.5");
    // Stored twice on purpose: a second store must leave the same values as the first, including
    // the two set directly in WorkEnv above.
    m->StoreControls();
    m->StoreControls();
    EXPECT_DOUBLE_EQ(m->WorkEnv.NValueSuji[4][0][3], 7.25);
    EXPECT_DOUBLE_EQ(m->WorkEnv.WallCpe[1], -0.4);
    // Cell (column 2, row 5) is size 1, position 2, column 2; its mirror row 2 is size 0, position 2.
    EXPECT_DOUBLE_EQ(m->WorkEnv.NValueSuji[1][2][2], 1.5);
    EXPECT_DOUBLE_EQ(m->WorkEnv.NValueSuji[0][2][5], 1.5);
}

// What a cell keeps of a text its editor leaves. The brace table's mirror
// takes each value as it is typed, so the value typed last into either cell
// of a pair is the one both keep; asking to edit copies nothing.
TEST_F(KF006Test, ACellKeepsANumberAsTheFileWillOrStaysAsItWas) {
    auto m = OpenUnlocked();
    m->LoadControls();
    TKF006Grid& g = m->Grid("AdvNValueSuji");
    // Shipped: row 3 (30×90上) column 0 and row 0 column 3 are both 0.5.
    ASSERT_EQ(g.Cell(0, 3), "0.5");
    ASSERT_EQ(g.Cell(3, 0), "0.5");
    EXPECT_TRUE(m->EnterCell(9, 3, 0, "15"));
    EXPECT_EQ(g.Cell(0, 3), "15");
    EXPECT_TRUE(m->CanEditCell(9, 0, 3));  // the mirror's editor opens: nothing copied
    EXPECT_EQ(g.Cell(3, 0), "15");
    EXPECT_TRUE(m->EnterCell(9, 0, 3, "1.5"));
    EXPECT_EQ(g.Cell(3, 0), "1.5");
    EXPECT_EQ(g.Cell(0, 3), "1.5");
    // Row 12 (no first brace) has no mirror: column 3 of it stays.
    const std::string row12 = g.Cell(3, 12);
    EXPECT_TRUE(m->EnterCell(9, 11, 12, "2"));
    EXPECT_EQ(g.Cell(11, 12), "2");
    EXPECT_EQ(g.Cell(3, 12), row12);
    // An asymmetric pair from the file stays so until one of it is typed.
    g.Cell(4, 1) = "7";
    EXPECT_TRUE(m->CanEditCell(9, 4, 1));
    EXPECT_EQ(g.Cell(1, 4), "0");

    struct Case {
        const char* grid;
        int32_t c, r;
        const char* typed;
        bool taken;
        const char* kept;  // the cell's text afterwards
    };
    // AdvNValueSuji (1, 1) holds 0; AdvTaiFu (0, 2) Vo 30; the unit grid's
    // decimals (3, 1) of AdvKyoSta_Kiso 3; AdvHekiRyo (5, 1) a formula text.
    const Case cases[] = {
        {"AdvNValueSuji", 1, 1, "", false, "0"},        {"AdvNValueSuji", 1, 1, "-", false, "0"},
        {"AdvNValueSuji", 1, 1, ".", false, "0"},       {"AdvNValueSuji", 1, 1, "-0.5", true, "-0.5"},
        {"AdvNValueSuji", 1, 1, "1.50000", true, "1.5"}, {"AdvNValueSuji", 1, 1, "015", true, "15"},
        {"AdvNValueSuji", 1, 1, "1.", true, "1"},       {"AdvNValueSuji", 1, 1, "999999999.99999", true, "999999999.99999"},
        {"AdvTaiFu", 0, 2, "", false, "30"},            {"AdvTaiFu", 0, 2, "31", true, "31"},
        {"AdvKyoSta_Kiso", 3, 1, "", false, "3"},       {"AdvKyoSta_Kiso", 3, 1, "4", true, "4"},
        {"AdvHekiRyo", 5, 1, "", true, ""},             {"AdvHekiRyo", 5, 1, "15abc", true, "15abc"},
    };
    // The cases run in order on one model, so each starts from what the one before left. The three
    // refusals on the brace cell must precede "-0.5", while it still holds "0". Accepted numbers
    // are kept in their short form: "1.50000" becomes "1.5" and "015" becomes "15". The formula
    // column is free text, so it takes an empty string and "15abc" too.
    for (const Case& c : cases) {
        TKF006Grid& t = m->Grid(c.grid);
        SCOPED_TRACE(std::string(c.grid) + " \"" + c.typed + "\"");
        // For a refusal the cell must hold the expected text beforehand; otherwise the check after
        // it would not show that the cell stayed as it was.
        if (!c.taken) {
            ASSERT_EQ(t.Cell(c.c, c.r), c.kept);
        }
        EXPECT_EQ(m->EnterCell(t.Tag, c.c, c.r, c.typed), c.taken);
        EXPECT_EQ(t.Cell(c.c, c.r), c.kept);
    }
}

TEST_F(KF006Test, CellRulesByTag) {
    TKF006Model m;
    struct Case {
        int32_t tag, c, r;
        bool fixed;
        TKF006CellEditor::Kind editor;
    };
    const Case cases[] = {
        {0, 0, 3, true, TKF006CellEditor::edNone},    {0, 1, 1, true, TKF006CellEditor::edNone},
        {0, 1, 2, false, TKF006CellEditor::edNumeric}, {1, 0, 1, false, TKF006CellEditor::edPick},
        {1, 5, 1, false, TKF006CellEditor::edText},   {3, 0, 1, true, TKF006CellEditor::edNone},
        {6, 2, 3, false, TKF006CellEditor::edNone},   {6, 1, 3, false, TKF006CellEditor::edNumeric},
        {11, 1, 2, false, TKF006CellEditor::edText},  {11, 2, 2, false, TKF006CellEditor::edNumeric},
        {13, 1, 20, false, TKF006CellEditor::edPick}, {16, 3, 1, false, TKF006CellEditor::edNumeric},
    };
    for (const Case& c : cases) {
        // Being fixed and having no editor are separate answers. The fixed cells here have no
        // editor, but tag 6, column 2, row 3 has none either and is not fixed.
        EXPECT_EQ(m.CellIsFixed(c.tag, c.c, c.r), c.fixed) << c.tag << "," << c.c << "," << c.r;
        EXPECT_EQ(m.CellEditor(c.tag, c.c, c.r).kind, c.editor) << c.tag << "," << c.c << "," << c.r;
    }
    EXPECT_EQ(m.CellEditor(1, 4, 1).Shown, (std::vector<std::string>{"軽い屋根", "重い屋根"}));
    // The terrain rows: Zb and Zg in whole metres, as the help page says, α
    // and the gust factors with five places.
    for (const auto& [column, places] : {std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 5}, std::pair{5, 5}}) {
        EXPECT_EQ(m.CellEditor(4, column, 1).kind, TKF006CellEditor::edNumeric) << column;
        EXPECT_EQ(m.CellEditor(4, column, 1).Decimals, places) << column;
    }
    EXPECT_EQ(m.CellAlignment(1, 1, 1), alRight);
    EXPECT_EQ(m.CellAlignment(16, 3, 1), alRight);
    EXPECT_EQ(m.CellAlignment(16, 2, 1), alLeft);
    // Every tag 0..41 names one grid.
    for (int32_t t = 0; t <= 41; ++t) EXPECT_NO_THROW(m.GridByTag(t)) << t;
    // Tags 0 to 41 are 42 values, the same as the number of grids. A new grid has to continue the
    // numbering, and both figures here move with it.
    EXPECT_EQ(m.Grids.size(), 42u);
}

TEST_F(KF006Test, StrictFailureStopsTheStoreWhereItStands) {
    auto m = OpenUnlocked();
    // Deflection first: a bad text leaves that kind's row as it was, and the
    // lines stored before it hold their new values.
    const TTawamiRow yuka = m->WorkEnv.Tawami->ReadRow(3);
    // Row 1 is complete before the bad text is reached, so 321 stays stored. Row 3 is written only
    // once its texts have converted: the valid "999" is not kept because another text of the same
    // row is "x". Nothing is rolled back, so after an exception WorkEnv holds a mix of new and old
    // values.
    m->Control("EdtTwmL_KoyaGP").Text = "321";   // kind 1, stored first
    m->Control("EdtTwmL_YukaGP").Text = "999";   // kind 3, second
    m->Control("EdtTwm_YukaInKeiSu2").Text = "x";
    m->Control("edtHekiRyo_Mi").Text = "0.77";  // after the deflection lines
    const double mi = m->WorkEnv.HekiRyoMi;
    EXPECT_THROW(m->StoreControls(), EConvertError);
    EXPECT_EQ(m->WorkEnv.Tawami->ReadRow(1).SpanRatio[0], 321);
    EXPECT_TRUE(m->WorkEnv.Tawami->ReadRow(3) == yuka);
    EXPECT_EQ(m->WorkEnv.HekiRyoMi, mi);

    // The snow table: rows above the bad cell and the partly read row.
    m->Control("EdtTwm_YukaInKeiSu2").Text = "1.5";
    TKF006Grid& snow = m->Grid("AdvHekiRyo");
    ASSERT_GE(snow.RowCount, 4);
    // The grade in column 0 converts and the blank in column 2 does not, so the failure falls in
    // the middle of this row.
    snow.Cell(0, 3) = "3";
    snow.Cell(2, 3) = "";
    m->Control("edtSyuki").Text = "9.5";  // after the snow table
    const double syuki = m->WorkEnv.Syuki;
    EXPECT_THROW(m->StoreControls(), EConvertError);
    // Unlike a deflection row, a snow row joins the list before it is fully read. Grid rows 1 to 3
    // become items 0 to 2, and item 2 has its grade of 3 although the rest of the row failed.
    EXPECT_EQ(m->WorkEnv.SinHekiRyo->Count(), 3);
    EXPECT_EQ(m->WorkEnv.SinHekiRyo->GetItem(2)->Grade, 3);
    // The deflection texts are valid this time, so the store gets past them and takes 0.77, then
    // stops at the snow table before it reaches edtSyuki.
    EXPECT_DOUBLE_EQ(m->WorkEnv.HekiRyoMi, 0.77);
    EXPECT_EQ(m->WorkEnv.Syuki, syuki);
}

TEST_F(KF006Test, UnitGridsStoreUnchangedAndDropCodesOutsideTheSet) {
    auto m = OpenUnlocked();
    const auto before = m->WorkEnv.HekSta_Kiso;
    m->StoreControls();
    EXPECT_TRUE(m->WorkEnv.HekSta_Kiso == before);
    // A code the entry's kind does not allow comes back as 0.
    m->WorkEnv.KyoSta_Ippan[0].UnitCode = 29;  // kN for a length
    m->LoadControls();
    // Loading shows the unit of whatever code is held, even one the entry does not allow. The
    // check is made on storing, which turns 29 into 0.
    EXPECT_EQ(m->Grid("AdvKyoSta_Ippan").Cell(2, 1), "kN");
    m->StoreControls();
    EXPECT_EQ(m->WorkEnv.KyoSta_Ippan[0].UnitCode, 0);
}

// The window shows the model: locked at first, the check box unlocks it,
// edits reach the model, and 確定 writes and accepts. With NUPERAKU_SHOTS
// set, it saves a picture of each state there.
TEST_F(KF006Test, WindowBindsTheControlsByName) {
    TKF006 dlg(nullptr, "ぬぺらく壁量");
    dlg.show();
    auto shot = [&](const char* name) {
        // Pending layout and paint events run first, so the picture shows the page and state just
        // set.
        QCoreApplication::processEvents();
        SaveShot(dlg, QString::fromUtf8(name));
    };
    // findChild looks widgets up by object name, which must equal the control's name in the model.
    // A name that does not match gives a null pointer, hence the assertion before the first use.
    // The variable syuki holds the edtNValueDist edit.
    auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("Btnok"));
    auto* enable = dlg.findChild<QCheckBox*>(QStringLiteral("chkKeisan_Enable"));
    auto* z = dlg.findChild<QTableWidget*>(QStringLiteral("AdvZishinZ"));
    auto* syuki = dlg.findChild<QLineEdit*>(QStringLiteral("edtNValueDist"));
    ASSERT_TRUE(ok && enable && z && syuki);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(z->isEnabled());
    EXPECT_FALSE(syuki->isEnabled());
    EXPECT_EQ(z->item(0, 0)->text(), QStringLiteral("地震地域係数Z"));
    EXPECT_EQ(z->rowCount(), dlg.State().Grid("AdvZishinZ").RowCount);
    dlg.ShowPage(0, 2);
    shot("locked_keisan3.png");
    dlg.ShowPage(1, 4);
    shot("locked_kyosta5.png");
    dlg.ShowPage(2, 0);
    shot("locked_gaista1.png");
    dlg.ShowPage(3, 0);
    shot("locked_heksta1.png");
    dlg.ShowPage(0, 2);
    enable->setChecked(true);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(z->isEnabled());
    EXPECT_TRUE(syuki->isEnabled());
    shot("unlocked_keisan3.png");
    dlg.ShowPage(0, 3);
    shot("unlocked_keisan4.png");
    dlg.ShowPage(1, 0);
    shot("unlocked_kyosta1.png");
    dlg.ShowPage(1, 1);
    shot("unlocked_kyosta2.png");
    dlg.ShowPage(2, 0);
    shot("unlocked_gaista1.png");
    dlg.ShowPage(3, 0);
    shot("unlocked_heksta1.png");
    dlg.ShowPage(3, 2);
    shot("unlocked_heksta3.png");

    // 見付幅: the allowance edit follows the choice.
    auto* mitsu2 = dlg.findChild<QRadioButton*>(QStringLiteral("rdoMitsu_2"));
    auto* dist = dlg.findChild<QLineEdit*>(QStringLiteral("edtMitsuDist"));
    ASSERT_TRUE(mitsu2 && dist);
    // A real click, so the window has to pass the new choice to the model and also clear the
    // button that was on before; the model tests do both by hand.
    mitsu2->click();
    EXPECT_TRUE(dlg.State().Control("rdoMitsu_2").Checked);
    EXPECT_FALSE(dlg.State().Control("rdoMitsu_0").Checked);
    EXPECT_TRUE(dist->isEnabled());

    // A typed text reaches the model; 確定 writes the project file and accepts.
    syuki->setFocus();
    syuki->setText(QStringLiteral("150"));
    // In Qt, setText does not emit textEdited, which is reserved for the user's typing. The test
    // emits it to take the path by which typed text reaches the model.
    emit syuki->textEdited(QStringLiteral("150"));
    EXPECT_EQ(dlg.State().Control("edtNValueDist").Text, "150");
    ok->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(FileExists(ProjectIni()));
    // Masked, so the check asks for the calculation bit and would accept others beside it.
    EXPECT_EQ(dlg.State().Finish(mrOk) & kdKeisan, kdKeisan);
}

}  // namespace
