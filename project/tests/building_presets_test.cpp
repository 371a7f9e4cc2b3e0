/*
 * Plays the preset part of the building dialog against a real _BuildInstitute.ini and checks three
 * things after a step: the dialog model, the file and the text of the prompts. A preset travels
 * from a model into its own file section when registered, and back into another model when it is
 * chosen from the list. The name list lives in the [設定] section, which the dialog reads in Begin.
 * Prompts are answered by the shared ScriptedDialogs, so a test that looks at earlier or later
 * messages depends on what was asked before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "project/building_info_dialog_model.h"
#include "project/building_presets.h"
#include "project/tests/dialog_test_folders.h"

void FillCalcMasters();  // building_info_dialog_test.cpp

namespace {

// The master lists are global and must be loaded before a model's Begin, hence the loading in
// SetUp and the freeing in TearDown. The folder for 邸 is made first because the tests open the
// dialog on that project.
class BuildingPresets : public ::testing::Test {
protected:
    void SetUp() override {
        LoadMasterLists();
        FillCalcMasters();
        TDialogTestFolders::MakeDir(fFolders.Project("邸"));
    }
    void TearDown() override { FreeMasterLists(); }
    std::string File() const { return BuildPresetFileName(); }
    // Takes the texts in list order and drops the objects, so comparisons also check the order of
    // the names.
    std::vector<std::string> Listed(const TBuildingInfoDialogModel& m) const {
        std::vector<std::string> names;
        for (const auto& [text, obj] : m.cmbEnvMstr.Items) names.push_back(text);
        return names;
    }
    // Opens the file anew on each call, so the lines show what was written and not what the dialog
    // holds.
    std::vector<std::string> SettingsLines() const {
        TMemIniFile ini(File());
        TStringList lines;
        ini.ReadSectionValues("設定", lines);
        std::vector<std::string> out;
        for (int i = 0; i < lines.Count(); ++i) out.push_back(lines[i]);
        return out;
    }
    TDialogTestFolders fFolders;
};

// The characters refused are the single-byte "[", "]" and "_". A check made byte by byte would
// also refuse ロール, whose "ー" ends in the byte of "[".
TEST(BuildingPresetNames, ValidNames) {
    struct Case {
        std::string name;
        bool valid;
    } cases[] = {
        {"標準 2階建て", true},
        {"A-1 (910)", true},
        {"在来_910", false},
        {"[古い]", false},
        {"a]b", false},
        // "ー" is 0x81 0x5B and "＿" 0x81 0x51: double-byte characters count as one,
        // whatever their trail byte looks like.
        {"ロール", true},
        {"ソ＿", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPresetNameValid(c.name), c.valid) << c.name;
}

TEST_F(BuildingPresets, RegisterSaveLoadAndDelete) {
    // Values are set away from their defaults, so that a key left out of saving or loading shows
    // up in the checks further down.
    TBuildingInfoDialogModel m;
    m.Begin(true, 0, "邸");
    m.SetFloorText("3");
    m.edtBL[4].Text = "2750";
    m.edtFL[3].Text = "5900";
    m.cmbModule.EditText = "955";
    m.LayoutRadio = 3;
    m.chkAllDannetsu.Checked = true;
    m.Calc.Code("cmbKeisan_Youto").ItemIndex = 0;
    m.Calc.SekiSetu.Text = "80";
    m.Calc.Loss[2].Cells[3] = "33";
    m.Calc.Loss[2].Uniform = true;

    EXPECT_FALSE(PresetRegisterClick(m, ""));  // empty: a beep only
    // The result is true although the name is refused, so it does not tell whether anything was
    // saved; the message and the absent file do.
    EXPECT_TRUE(PresetRegisterClick(m, "在来_標準"));
    EXPECT_EQ(ScriptedDialogs().LastText(), "[]_ は使用できません");
    EXPECT_FALSE(TDialogTestFolders::Exists(File()));
    EXPECT_TRUE(PresetRegisterClick(m, "三階"));
    EXPECT_TRUE(PresetRegisterClick(m, "二階"));
    EXPECT_EQ(Listed(m), (std::vector<std::string>{"三階", "二階"}));
    // Names are numbered from 1 in the order of registering, and 数 holds their count.
    EXPECT_EQ(SettingsLines(), (std::vector<std::string>{"数=2", "名称1=三階", "名称2=二階"}));

    TMemIniFile ini(File());
    EXPECT_EQ(ini.ReadString("三階", "モジュール", ""), "955");
    EXPECT_EQ(ini.ReadString("三階", "建物階数", ""), "3");
    // The beam-top keys run one behind the edits: edtBL4 is "3階梁端".
    EXPECT_EQ(ini.ReadString("三階", "3階梁端", ""), "2750");
    // Floor-level keys carry the same number as their edit: edtFL[3] is 3階FL.
    EXPECT_EQ(ini.ReadString("三階", "3階FL", ""), "5900");
    EXPECT_EQ(ini.ReadString("三階", "割付基準", ""), "3");
    EXPECT_EQ(ini.ReadString("三階", "断熱仕様", ""), "1");
    EXPECT_EQ(ini.ReadString("三階", "構造計算_用途", ""), "0");
    // What the designer left unchosen, a master as the hardware, is
    // stored as -1.
    EXPECT_EQ(ini.ReadString("三階", "構造計算_屋根もや", ""), "-1");
    EXPECT_EQ(ini.ReadString("三階", "構造計算_外周横架材接合部その他", ""), "-1");
    // Cells[3], the last cell of a loss row, is stored as Max, and the row's Uniform tick as chk.
    EXPECT_EQ(ini.ReadString("三階", "構造計算_たわみ_Max", ""), "33");
    EXPECT_EQ(ini.ReadString("三階", "構造計算_たわみ_chk", ""), "1");
    EXPECT_EQ(ini.ReadString("三階", "仕口", ""), "汎用金物");
    // Keys in the order of the preset table.
    TStringList keys;
    ini.ReadSection("三階", keys);
    ASSERT_GT(keys.Count(), 20);
    EXPECT_EQ(keys[0], "モジュール");
    EXPECT_EQ(keys[2], "GL");
    EXPECT_EQ(keys[keys.Count() - 1], "構造計算_特定行政庁で定める規則");
    // The fallback "x" differs from -1, so the -1 must have been stored in the file.
    EXPECT_EQ(ini.ReadString("三階", "構造計算_外周横架材接合部その他", "x"), "-1");

    // A dialog showing two storeys takes the preset's three.
    TBuildingInfoDialogModel other;
    other.Begin(false, 0, "邸");
    EXPECT_EQ(Listed(other), (std::vector<std::string>{"三階", "二階"}));
    // Setting the index only selects the name; PresetChosen then loads the preset selected in the
    // list.
    other.cmbEnvMstr.ItemIndex = 0;
    PresetChosen(other);
    EXPECT_EQ(other.spnFloor, 3);
    EXPECT_TRUE(other.edtFL[3].Visible);
    // With three storeys the fourth beam edit is labelled as the roof, while its key in the file
    // stays 3階梁端.
    EXPECT_EQ(other.lblBL[4], "R階梁天");
    EXPECT_EQ(other.edtBL[4].Text, "2750");
    EXPECT_EQ(other.cmbModule.EditText, "955");
    EXPECT_EQ(other.LayoutRadio, 3);
    EXPECT_TRUE(other.chkAllDannetsu.Checked);
    EXPECT_EQ(other.Calc.Code("cmbKeisan_Youto").ItemIndex, 0);
    EXPECT_EQ(other.Calc.SekiSetu.Text, "80");
    EXPECT_TRUE(other.Calc.Loss[2].Uniform);
    // The storey count changed while showing: the route list was refreshed.
    std::vector<Integer> routes;
    for (const auto& [text, obj] : other.Calc.KeisanRute.Items) routes.push_back(obj);
    EXPECT_EQ(routes, (std::vector<Integer>{1, 4}));

    // Registering an existing name overwrites it and keeps its place.
    other.Calc.SekiSetu.Text = "120";
    PresetRegisterClick(other, "三階");
    EXPECT_EQ(Listed(other), (std::vector<std::string>{"三階", "二階"}));
    // A new reader is needed here, since ini was opened before this second registration.
    EXPECT_EQ(TMemIniFile(File()).ReadString("三階", "構造計算_積雪量", ""), "120");

    // Deleting asks first; OK removes the name and its section.
    ScriptedDialogs().Reset();
    // No answer is queued after the Reset, so the first delete is taken as cancelled and the name
    // stays selected. The second click therefore acts on the same entry.
    other.cmbEnvMstr.ItemIndex = 0;
    PresetDeleteClick(other);  // answered Cancel
    EXPECT_EQ(ScriptedDialogs().LastText(), "環境 三階 を削除しますか");
    EXPECT_EQ(Listed(other).size(), 2u);
    ScriptedDialogs().QueueAnswer(mrOk);
    PresetDeleteClick(other);
    EXPECT_EQ(Listed(other), (std::vector<std::string>{"二階"}));
    EXPECT_FALSE(other.cmbEnvMstr.Selected());
    // The remaining name moves up: 名称2 becomes 名称1 and 数 drops to 1, leaving no gap in the
    // numbering.
    EXPECT_EQ(SettingsLines(), (std::vector<std::string>{"数=1", "名称1=二階"}));
    EXPECT_FALSE(TMemIniFile(File()).SectionExists("三階"));
    // Deleting cleared the selection, so a further click has nothing to delete and asks for a
    // choice instead.
    PresetDeleteClick(other);
    EXPECT_EQ(ScriptedDialogs().LastText(), "削除する環境を選んでください");
}

TEST_F(BuildingPresets, MissingKeysTakeTheirDefaultsAndUnknownMakersSelectNothing) {
    // 数 promises two names but one is held, so the second is listed as 名称なし. The section holds two
    // keys, one of them a maker that no entry of the list matches.
    TDialogTestFolders::Write(File(), "[設定]\r\n数=2\r\n名称1=古い\r\n[古い]\r\n仕口=無い会社\r\n建物階数=1\r\n");
    TBuildingInfoDialogModel m;
    m.Begin(false, 0, "邸");
    EXPECT_EQ(Listed(m), (std::vector<std::string>{"古い", "名称なし"}));
    // Chosen beforehand to show that loading leaves the roof type alone when its key is absent,
    // unlike the maker, whose unknown name clears the selection.
    m.cmbRoofType.ItemIndex = 0;
    m.cmbEnvMstr.ItemIndex = 0;
    PresetChosen(m);
    EXPECT_FALSE(m.cmbShikuchi.Selected());
    EXPECT_EQ(m.cmbRoofType.ItemIndex, 0);  // key absent: unchanged
    EXPECT_EQ(m.spnFloor, 1);
    EXPECT_EQ(m.cmbModule.EditText, "910");
    EXPECT_EQ(m.edtBL[2].Text, "0");
    // An absent loss row gives 10 for the first three cells and 20 for the last, the Max cell.
    EXPECT_EQ(m.Calc.Loss[0].Cells, (std::array<std::string, 4>{"10", "10", "10", "20"}));
    EXPECT_EQ(m.Calc.HeiZizyu.Text, "2000");
    EXPECT_EQ(m.Calc.TihyoSodo.Object(), 2);
}

TEST_F(BuildingPresets, AHundredNamesAreTheMost) {
    std::string text = "[設定]\r\n数=100\r\n";
    for (int i = 1; i <= 100; ++i) text += "名称" + std::to_string(i) + "=P" + std::to_string(i) + "\r\n";
    // The file holds the hundred names but no preset sections, which is enough to fill the list.
    TDialogTestFolders::Write(File(), text);
    TBuildingInfoDialogModel m;
    m.Begin(false, 0, "邸");
    ASSERT_EQ(m.cmbEnvMstr.Items.size(), 100u);
    PresetRegisterClick(m, "新しい");
    EXPECT_EQ(m.cmbEnvMstr.Items.size(), 100u);
    TMemIniFile ini(File());
    // The count stays at 100, so the extra preset's section has no 名称 entry pointing to it.
    EXPECT_EQ(ini.ReadInteger("設定", "数", 0), 100);
    EXPECT_TRUE(ini.SectionExists("新しい"));  // saved, but not listed
}

TEST_F(BuildingPresets, AFailedWriteIsReported) {
    TDialogTestFolders::MakeDir(File());  // a folder where the file should be
    TBuildingInfoDialogModel m;
    m.Begin(false, 0, "邸");
    PresetRegisterClick(m, "新しい");
    // A write that fails gives exactly one message, and it names the file concerned.
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_NE(ScriptedDialogs().LastText().find("_BuildInstitute.ini"), std::string::npos);
}

}  // namespace
