/*
 * Runs the environment dialog's model without a window, against settings files in a scratch
 * folder. A test writes an ini file, builds the model on it, changes settings through the model
 * and calls Confirm, then opens the file again to see what was stored. Confirm also reloads
 * program-wide globals, and some pages work directly on globals, so the fixture and the tests put
 * such state aside or reset it. Messages to the user go through the scripted dialogs, where an
 * answer has to be queued before the call that asks.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/settings/environment_globals.h"
#include "core/masters/material_masters.h"
#include "core/paths/program_paths.h"
#include "core/masters/roof_sheathing_patterns.h"
#include "dialogs/environment_dialog_model.h"
#include "errorcheck/error_kinds.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace {

// A project folder and a user environment folder for one test.
struct TEnvFolders {
    TScratchFolder folder;
    std::string root = folder.Dir();
    // Taken while the members are initialised, before the constructor body points gEnviDir
    // elsewhere; the destructor puts it back. Environment masters registered by a test therefore
    // stay in its own folder.
    std::string saved = gEnviDir;
    TEnvFolders() {
        gEnviDir = root + "/UserEnv";
        ForceDirectories(gEnviDir);
        // Clears what an earlier test left, so LastText and the queued answers belong to this
        // test.
        ScriptedDialogs().Reset();
    }
    ~TEnvFolders() {
        gEnviDir = saved;
    }
    std::string Project() const { return root + "/環境.ini"; }
};

using D = TEnvironmentDialogModel;

}  // namespace

TEST(EnvironmentDialogModel, ConfirmOnANewProjectWritesTheDefaultsAndReloads) {
    TEnvFolders f;
    // Set to a value other than the default, so the 20 at the end can only have come from the
    // reload in Confirm.
    gEnvSettings.DragPx = 0;
    D dlg(f.Project(), "", false, true);
    EXPECT_FALSE(dlg.CancelEnabled());
    dlg.Confirm();
    TMemIniFile ini(f.Project());
    EXPECT_EQ(ini.ReadString("共通", "ﾄﾞﾗｯｸﾞ距離", ""), "20");
    EXPECT_EQ(ini.ReadString("平面環境", "間柱_ピッチ", ""), "455");
    // The fallback "x" tells a key written with an empty value from a key that was not written at
    // all.
    EXPECT_EQ(ini.ReadString("集計", "記録様式番号20", "x"), "");
    EXPECT_EQ(ini.ReadString("入力初期ｻｲｽﾞ", "大引き", ""), "-1,-1,-1,-1");
    EXPECT_EQ(ini.ReadInteger("色種", "配色番号", 0), -1);
    TStringList keys;
    ini.ReadSection("色種", keys);
    EXPECT_EQ(keys.Count(), 1 + 191 + 3);
    EXPECT_EQ(gEnvSettings.DragPx, 20);  // the globals come from the new file
}

TEST(EnvironmentDialogModel, SchemeButtonsFollowTheirUseBoxes) {
    TEnvFolders f;
    {
        TMemIniFile ini(f.Project());
        // The file stores a button's own number, not its position: 102 is the button at index 7,
        // while 7 belongs to no button and is written back as -1. The 表示 keys count from 1, so
        // Y表示_2 is the use box of button 1 in direction 1.
        ini.WriteString("共通", "X方向ボタン", "102");
        ini.WriteString("共通", "Y表示_2", "0");
        ini.WriteString("共通", "Y方向ボタン", "11");  // pressed but not offered
        ini.UpdateFile();
    }
    {
        TMemIniFile other(f.root + "/other.ini");
        other.WriteString("共通", "X方向ボタン", "7");  // names no button
        other.UpdateFile();
        D none(f.root + "/other.ini", "", true, false);
        none.Confirm();
        EXPECT_EQ(TMemIniFile(f.root + "/other.ini").ReadString("共通", "X方向ボタン", ""), "-1");
    }
    D dlg(f.Project(), "", true, false);
    EXPECT_EQ(dlg.PressedScheme(0), 7);  // "～A"
    EXPECT_EQ(dlg.PressedScheme(1), -1);
    dlg.PressScheme(1, 1, true);  // disabled: stays up
    EXPECT_EQ(dlg.PressedScheme(1), -1);
    dlg.PressScheme(0, 0, true);
    EXPECT_EQ(dlg.PressedScheme(0), 0);
    // Taking away the use box of the pressed button also releases it, so Confirm writes -1 for the
    // button and 0 for X表示_1.
    dlg.SetSchemeEnabled(0, 0, false);
    EXPECT_EQ(dlg.PressedScheme(0), -1);
    dlg.Confirm();
    TMemIniFile ini(f.Project());
    EXPECT_EQ(ini.ReadString("共通", "X方向ボタン", ""), "-1");
    EXPECT_EQ(ini.ReadString("共通", "X表示_1", ""), "0");
}

TEST(EnvironmentDialogModel, ColourSetsAndHandChangedColours) {
    TEnvFolders f;
    D dlg(f.Project(), "", true, false);
    EXPECT_EQ(D::GridRows(0).size() + D::GridRows(1).size() + D::GridRows(2).size() + D::GridRows(3).size(), 72u);
    // A newly registered set becomes the selected one, at index 0.
    ASSERT_TRUE(dlg.RegisterColourSet("夜"));
    EXPECT_EQ(dlg.SelectedColourSet(), 0);
    // Copies colour 0 onto colour 1, which the file calls 色2 because its keys count from 1.
    dlg.DragColour(0, 1);  // dragging keeps the set
    dlg.Confirm();
    // The fallback -2 keeps a missing key apart from -1, which means that no set is selected.
    EXPECT_EQ(TMemIniFile(f.Project()).ReadInteger("色種", "配色番号", -2), 0);
    // Unlike dragging, a colour set by hand drops the link to the registered set, so 配色番号 becomes
    // -1.
    dlg.SetColourByHand(2, 0x0000FF);
    dlg.Confirm();
    TMemIniFile ini(f.Project());
    EXPECT_EQ(ini.ReadInteger("色種", "配色番号", -2), -1);
    EXPECT_EQ(ini.ReadInteger("色種", "色3", 0), 0x0000FF);
    EXPECT_EQ(ini.ReadInteger("色種", "色2", 0), 0xFFFFFF);  // dragged background colour
}

TEST(EnvironmentDialogModel, EnvironmentMastersKeepTheColours) {
    TEnvFolders f;
    D dlg(f.Project(), "", true, false);
    dlg.Settings.SetText("色種", "印刷時線太さ", "2.5");
    dlg.Settings.SetText("共通", "やり直し回数", "9");
    dlg.Settings.Colours[0] = 0x112233;
    ASSERT_TRUE(dlg.RegisterEnvMaster("現場"));
    // The master does take other keys of 色種, such as 印刷時線太さ; only the colours are left out. That
    // is why choosing it later leaves 0x445566 in place.
    EXPECT_FALSE(TMemIniFile(EnvMasterFileName("現場")).ValueExists("色種", "色1"));

    // A second model on another project file sees the master because both use the same gEnviDir.
    D other(f.root + "/other.ini", "", true, false);
    other.Settings.Colours[0] = 0x445566;
    ASSERT_EQ(other.EnvMasters().IndexOf("現場"), 0);
    other.SelectEnvMaster(0);
    EXPECT_EQ(other.Settings.Text("共通", "やり直し回数"), "9");
    EXPECT_EQ(other.Settings.Text("色種", "印刷時線太さ"), "2.5");
    EXPECT_EQ(other.Settings.Colours[0], 0x445566);
    EXPECT_EQ(other.SelectedEnvMaster(), 0);

    EXPECT_FALSE(other.RegisterEnvMaster("a_b"));
    EXPECT_EQ(ScriptedDialogs().LastText(), "[]_ は使用できません");
    // Queued before the call, since DeleteEnvMaster asks for confirmation while it runs. The
    // second delete needs no answer: with nothing selected any more it only shows its message and
    // returns false.
    ScriptedDialogs().QueueAnswer(mrOk);
    EXPECT_TRUE(other.DeleteEnvMaster());
    EXPECT_EQ(ScriptedDialogs().LastText(), "環境 現場 を削除しますか");
    EXPECT_FALSE(FileExists(EnvMasterFileName("現場")));
    EXPECT_FALSE(other.DeleteEnvMaster());
    EXPECT_EQ(ScriptedDialogs().LastText(), "削除する環境を選んでください");
}

TEST(EnvironmentDialogModel, MaterialBoxesAndInputSizes) {
    TEnvFolders f;
    TMastSet set;
    // Adds a row to a sheet, marks the usage positions it is offered for and returns its code. A
    // "?" in a name parts species from grade, so "桧" alone has an empty grade.
    auto add = [&](int sheet, const char* name, std::initializer_list<int> positions) {
        TMastSheet& s = set.GetSheet(sheet);
        int i = s.AddRow(name);
        for (int p : positions) s.Rows.Get(i)->Usage[p] = 1;
        return s.Rows.Get(i)->Code;
    };
    add(0, "杉?E70", {0});
    Integer hinoki = add(0, "桧?E90", {0, 21});
    add(0, "桧", {0});
    add(1, "105", {0, 21});
    Integer w120 = add(1, "120", {0});
    add(2, "105", {0, 21});
    {
        TMemIniFile ini(f.Project());
        // In sheet 0 only 桧?E90 is marked for position 21, so it is the only line of the brace's
        // box and takes the place of the unknown 77.
        ini.WriteString("平面環境", "筋違_材種", "77");  // no longer offered
        // The codes are material, width and height: 1 is 桧?E90, 1 is 120, and 99 matches no row.
        ini.WriteString("入力初期ｻｲｽﾞ", "管柱", "1,1,99");
        ini.UpdateFile();
    }
    D dlg(f.Project(), "", true, false, 91000, 2, &set);
    EXPECT_EQ(dlg.Settings.Int("平面環境", "筋違_材種"), hinoki);  // the first line of its box
    // The brace sizes the file leaves open stay open, so the wall page keeps
    // the designer's last choice instead of the first line ("15").
    EXPECT_EQ(dlg.Settings.Int("平面環境", "筋違_横幅"), -1);
    EXPECT_EQ(dlg.Settings.Int("平面環境", "筋違_高幅"), -1);

    D::TInputSizeCells c = dlg.InputSizeCells(1);  // 管柱
    EXPECT_EQ(c.Species, "桧");
    EXPECT_EQ(c.Grade, "E90");
    EXPECT_EQ(c.Width, "120");
    EXPECT_EQ(c.Height, "105");  // code 99 is gone: the first usable row
    EXPECT_FALSE(c.ThicknessEditable);
    EXPECT_EQ(dlg.SpeciesList(1), (std::vector<std::string>{"杉", "桧"}));
    EXPECT_EQ(dlg.GradeList(1, "桧"), (std::vector<std::string>{"", "E90"}));

    D::TInputSizeCells empty = dlg.InputSizeCells(0);  // no code: the first species
    EXPECT_EQ(empty.Species, "杉");
    EXPECT_EQ(empty.Grade, "E70");

    c.Grade = "";
    c.Width = "999";
    // Each cell is turned back into a code: 桧 without a grade is 2, the unknown width "999"
    // becomes -1, height 105 is 0, and the thickness stays open at -1.
    dlg.SetInputSizeCells(1, c);
    EXPECT_EQ(dlg.Settings.InputSizes[1].Codes, (std::array<Integer, 4>{2, -1, 0, -1}));
    (void)w120;
}

TEST(EnvironmentDialogModel, Examples) {
    TEnvFolders f;
    D dlg(f.Project(), "", true, false);
    EXPECT_EQ(dlg.SectionNameExample(), "軸組立面図い通り");
    EXPECT_EQ(dlg.NumberDigitsExample(), "1001");
    EXPECT_FALSE(dlg.RafterValueEnabled());
    // The box follows the setting at once, without a Confirm.
    dlg.Settings.SetInt("屋根環境", "垂木架け位置", 3);
    EXPECT_TRUE(dlg.RafterValueEnabled());
}

// The 面材 machine box lists the makers of the NC settings in file order.
TEST(EnvironmentDialogModel, PanelMachinesFromTheMakerList) {
    TEnvFolders f;
    ForceDirectories(f.root + "/Master");
    {
        TMemIniFile ini(f.root + "/Master/NCMaker.ini");
        ini.WriteInteger("機械メーカー", "リスト数", 3);
        ini.WriteString("機械メーカー", "リスト1", "フンデガー,7");
        // An entry without a code after the comma is skipped, so three entries give two machines.
        ini.WriteString("機械メーカー", "リスト2", "名前だけ");
        ini.WriteString("機械メーカー", "リスト3", "平安,18");
        ini.UpdateFile();
    }
    TScopedGlobal<std::string> mast(gMastDir, f.root + "/Master");
    D dlg(f.Project(), "", true, false);
    ASSERT_EQ(dlg.PanelMachines.size(), 2u);
    EXPECT_EQ(dlg.PanelMachines[0].Name, "フンデガー");
    EXPECT_EQ(dlg.PanelMachines[0].Code, 7);
    EXPECT_EQ(dlg.PanelMachines[1].Name, "平安");
    EXPECT_EQ(dlg.PanelMachines[1].Code, 18);
    // The list is read when the model is built, so a new model is needed to see the effect of the
    // empty folder name.
    gMastDir.clear();
    D none(f.Project(), "", true, false);
    EXPECT_TRUE(none.PanelMachines.empty());
}

// The error settings page: the offered kinds per category, written into
// ErrorList on 確定 (unoffered kinds' entries left as they were), then the
// error list window's settings are reloaded from the file.
TEST(EnvironmentDialogModel, ErrorSettingsPage) {
    TEnvFolders f;
    {
        TMemIniFile ini(f.Project());
        ini.WriteString("ErrorList", "1", "1,0,255,16777215,0,0,0,0");    // kind 0
        ini.WriteString("ErrorList", "151", "1,1,0,16777215,0,0,0,0");    // kind 6, never offered
        ini.UpdateFile();
    }
    const std::string metal = f.root + "/maker";
    ForceDirectories(metal);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the model reads the placement type from it.
    std::ofstream(metal + "/MetalMaker.ini") << "[会社]\r\n配置=6\r\n";
    D dlg(f.Project(), metal, false, false);
    EXPECT_FALSE(dlg.ErrorEnv.GetEnv(0).Enabled);
    EXPECT_EQ(dlg.ErrorKindsOfCategory(0), (std::vector<int>{1, 2, 4, 5, 19, 20, 26, 27, 28}));
    for (int k : dlg.ErrorKindsOfCategory(1)) EXPECT_NE(k, 68) << "not offered with placement type 6";
    dlg.ErrorEnv.GetEnv(0).SetEnabled(true);
    dlg.ErrorEnv.GetEnv(0).SetBackColor(0x00FFFF);

    // Static for the plain-function hook; counted afresh on every run.
    static int reloads;
    reloads = 0;
    // The lambda may capture nothing, because the hook is a plain function. It checks the colour
    // inside the reload, which shows that the file was already written when the hook was called.
    SetEnvErrorReload([](const TMemIniFile& Ini, const std::string&) {
        ++reloads;
        TErrorEnvSet set;
        set.LoadFromIni(&Ini);
        EXPECT_EQ(set.GetEnv(0).BackColor, 0x00FFFF);
    });
    dlg.Confirm();
    // The hook is global, so it is removed here or it would also run on the Confirm calls of later
    // tests.
    SetEnvErrorReload(nullptr);
    EXPECT_EQ(reloads, 1);
    TMemIniFile ini(f.Project());
    // The second field is the enabled flag and the fourth the background colour: 0x00FFFF is
    // 65535. The keys are numbers of their own, as kind 0 is stored under 1 and kind 17 under 14.
    EXPECT_EQ(ini.ReadString("ErrorList", "1", ""), "1,1,255,65535,0,0,0,0");
    EXPECT_EQ(ini.ReadString("ErrorList", "151", ""), "1,1,0,16777215,0,0,0,0");
    EXPECT_EQ(ini.ReadString("ErrorList", "14", ""), "1,1,0,16777215,0,0,0,0");  // kind 17, offered with type 6
}

TEST(EnvironmentDialogModel, RoofPatternSetsFollowTheEditedFile) {
    TEnvFolders f;
    // Building the model overwrites the global pattern set, so a copy is kept and put back at the
    // end.
    const TRoplPatternSet saved = gRoplPatterns;
    {
        TMemIniFile ini(f.Project());
        ini.WriteString("屋根環境", "野地合板ﾊﾟﾀｰﾝ設定数", "2");
        ini.WriteString("屋根環境", "野地合板ﾊﾟﾀｰﾝ2 ｸﾘｱﾗﾝｽ3", "-15.5");
        ini.WriteString("屋根環境", "ｹﾗﾊﾞｶｯﾄﾊﾟﾀｰﾝ0001", "4");
        ini.UpdateFile();
    }
    D dlg(f.Project(), "", true, false);
    EXPECT_EQ(gRoplPatterns.Count, 2);
    // File keys count from 1 and lengths are held in hundredths: clearance 3 of pattern 2 is
    // Patterns[1].Clearances[2], and -15.5 becomes -1550. Confirm divides again, so the file gets
    // "-15.5" back.
    EXPECT_DOUBLE_EQ(gRoplPatterns.Patterns[1].Clearances[2], -1550);
    EXPECT_DOUBLE_EQ(gKerabaCutPatterns[0][0][0][2], 400);
    // The name is changed in the global itself, which is where Confirm takes the patterns from.
    gRoplPatterns.Patterns[0].Name.set("軒先用");
    dlg.Confirm();
    TMemIniFile ini(f.Project());
    EXPECT_EQ(ini.ReadString("屋根環境", "野地合板ﾊﾟﾀｰﾝ1 名称", ""), "軒先用");
    EXPECT_EQ(ini.ReadString("屋根環境", "野地合板ﾊﾟﾀｰﾝ2 ｸﾘｱﾗﾝｽ3", ""), "-15.5");
    gRoplPatterns = saved;
}
