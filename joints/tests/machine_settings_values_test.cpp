/*
 * Checks the data behind the machine settings without a dialog: the derived bearing value, the
 * list of registered masters, the letter constants and the settings file. Most tests put small
 * files in a scratch folder, run them through load, change and save, then compare bytes, a fresh
 * load or the folder tree. A choice in the master list stays in memory until ApplyMachineEnvChoice
 * carries it to the session and the open project. TMachineSettingsValues holds such a list beside
 * its page values and dimension sets, and RegisterEnv stores them under a new name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/paths/open_project_testing.h"
#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "joints/settings/machine_settings_values.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "tests/support/folder_tree.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace machine_settings_values_test {

namespace {

struct TTempFolder {
    TScratchFolder folder;
    std::string root = folder.Dir();
    // Only builds the path. A test that needs the folder must call ForceDirectories first, and the
    // missing-list test relies on its absence.
    std::string Zairai() const { return root + "/Master/Zairai"; }
};

// Worked by hand: W 105 → half 52.5; 52.5 − 20 = 32.5 and 52.5 − 30 = 22.5.
TEST(BearingRows, OtherValueIsHalfTheWidthLessTheOneLeft) {
    // Values go in and come out as text. The result is not clamped, as 90 / 2 − 50 gives -5, and
    // two empty texts count as 0 and do not fail.
    struct Case {
        const char *w, *value, *other;
    } cases[] = {{"105", "20", "32.5"}, {"105", "30", "22.5"}, {"120", "60", "0"}, {"90", "50", "-5"}, {"", "", "0"}};
    for (const Case& c : cases) EXPECT_EQ(DeriveBearingValue(c.w, c.value), c.other) << c.w << " " << c.value;
}

TEST(MachineEnvList, RegisterAppendsWithTheNextNumber) {
    TTempFolder f;
    ForceDirectories(f.Zairai());
    SaveFileBytes(f.Zairai() + "/_List.dat", "標準,0\r\n");
    TMachineEnvList list;
    list.Load(f.Zairai());
    ASSERT_EQ(list.Entries.size(), 1u);
    // Register returns the reason for a refusal, or an empty text when the name is accepted. A
    // refused name leaves the entries as they were.
    EXPECT_EQ(list.Register("A_1"), "[]_ は使用できません");
    EXPECT_NE(list.Register("../x"), "");
    EXPECT_EQ(list.Entries.size(), 1u);
    EXPECT_EQ(list.Register("標準2"), "");
    EXPECT_EQ(list.Selected(), "標準2");
    list.Save(f.Zairai());
    EXPECT_EQ(LoadFileBytes(f.Zairai() + "/_List.dat"), "標準,0\r\n標準2,1\r\n");
    // An existing name (letter case ignored) adds no entry.
    EXPECT_EQ(list.Register("標準"), "");
    EXPECT_EQ(list.Entries.size(), 2u);
    // Registering a known name still selects it, so the index goes back from 1 to 0.
    EXPECT_EQ(list.Index, 0);
}

TEST(MachineEnvList, MissingListAndLinesWithoutNumbers) {
    TTempFolder f;
    TMachineEnvList list;
    list.Load(f.Zairai());
    EXPECT_TRUE(list.Entries.empty());
    ForceDirectories(f.Zairai());
    // Four lines give three entries, because the name with a path in it is dropped. A number that
    // is absent or unreadable becomes the entry's place among those kept: B gets 1 and Std gets 2,
    // not its line position 3.
    SaveFileBytes(f.Zairai() + "/_List.dat", "A,5\r\nB\r\n../C,2\r\nStd,x\r\n");
    list.Load(f.Zairai());
    ASSERT_EQ(list.Entries.size(), 3u);
    EXPECT_EQ(list.Entries[1].Name, "B");
    EXPECT_EQ(list.Entries[1].Number, 1);
    EXPECT_EQ(list.Entries[2].Number, 2);
    // The file name is matched without regard to letter case, and the entry keeps the spelling of
    // the list.
    list.SelectFile(f.Zairai() + "/std.ini");
    EXPECT_EQ(list.Selected(), "Std");
}

TEST(MachineEnvList, DeleteRemovesOnlyTheSelectedEntrysFile) {
    TTempFolder f;
    ForceDirectories(f.Zairai());
    SaveFileBytes(f.Zairai() + "/_List.dat", "A,0\r\nB,1\r\n");
    SaveFileBytes(f.Zairai() + "/A.ini", "[x]\r\n");
    SaveFileBytes(f.Zairai() + "/B.ini", "[x]\r\n");
    TMachineEnvList list;
    list.Load(f.Zairai());
    // With the selection as Load leaves it, the call reports false and A.ini stays. Once B is
    // selected its file goes, and the selection falls back to A.
    EXPECT_FALSE(list.DeleteSelected(f.Zairai()));
    list.Index = 1;
    EXPECT_TRUE(list.DeleteSelected(f.Zairai()));
    EXPECT_TRUE(FileExists(f.Zairai() + "/A.ini"));
    EXPECT_FALSE(FileExists(f.Zairai() + "/B.ini"));
    EXPECT_EQ(list.Selected(), "A");
}

TEST(MachineEnvList, ChoiceReachesTheSessionOnlyOnConfirm) {
    TTempFolder f;
    ForceDirectories(f.Zairai());
    ForceDirectories(f.root + "/Data/P");
    SaveFileBytes(f.Zairai() + "/_List.dat", "A,0\r\nB,1\r\n");
    TScopedGlobal<std::string> mfile(gIniMFile, f.Zairai() + "/A.ini");
    TScopedOpenProjectDir data(f.root + "/Data/P");
    {
        // The project file has to exist before the tree is noted below, or writing it would look
        // like an effect of the choice.
        TDataWorkFile w;
        w.MachineEnvName = "A";
        w.Write(gDataDir);
    }
    const auto before = FolderTree(f.root);
    TMachineEnvList list;
    list.Load(f.Zairai());
    list.SelectFile(gIniMFile);
    list.Index = 1;  // chosen, then 中止
    EXPECT_EQ(gIniMFile, f.Zairai() + "/A.ini");
    EXPECT_EQ(FolderTree(f.root), before);

    ApplyMachineEnvChoice(list, f.Zairai());  // 確定
    EXPECT_EQ(gIniMFile, f.Zairai() + "/B.ini");
    TDataWorkFile r;
    r.Read(gDataDir);
    EXPECT_EQ(r.MachineEnvName, "B");

    // Without an open project nothing is written anywhere.
    SetOpenProjectDirForTest("");
    list.Index = 0;
    const auto now = FolderTree(f.root);
    ApplyMachineEnvChoice(list, f.Zairai());
    EXPECT_EQ(FolderTree(f.root), now);
    EXPECT_EQ(gIniMFile, f.Zairai() + "/A.ini");
}

TEST(AbcTable, FillReadInsertDelete) {
    TStringList three;
    three.Add("255,65280,1.5,2");
    three.Add("0,16777215,3,4");
    three.Add("1,2,5,6");
    TAbcTableValues t;
    // Fill takes three rows, yet Read gives back 26, one for each letter. The rows not supplied
    // come out as black on white with empty numbers.
    t.Fill(three);
    TStringList out;
    t.Read(out);
    ASSERT_EQ(out.Count(), 26);
    EXPECT_EQ(out[0], "255,65280,1.5,2");
    EXPECT_EQ(out[3], "0,16777215,,");
    EXPECT_EQ(out[25], "0,16777215,,");

    t.DeleteRow();  // nothing selected: nothing happens
    t.Read(out);
    EXPECT_EQ(out[0], "255,65280,1.5,2");

    // Selected counts from 0, so 2 is C. The blank row goes in at that place and C moves down to
    // 3.
    t.Selected = 2;  // C
    t.InsertRow();
    t.Read(out);
    EXPECT_EQ(out[2], "0,16777215,,");
    EXPECT_EQ(out[3], "1,2,5,6");
    // Deleting A moves the rows below up by one, so B's text is now first. The selection stays on
    // row 0, which is the row SetColor changes next.
    t.Selected = 0;
    t.DeleteRow();
    t.Read(out);
    EXPECT_EQ(out[0], "0,16777215,3,4");
    EXPECT_EQ(out[25], "0,16777215,,");
    // With false the second field, the background, changes and the text colour stays 0.
    t.SetColor(false, 255);
    t.Read(out);
    EXPECT_EQ(out[0], "0,255,3,4");

    // A colour that is not a number makes Fill throw; it is not replaced by a default.
    TStringList bad;
    bad.Add("red,0,1,2");
    EXPECT_THROW(t.Fill(bad), EConvertError);
}

}  // namespace

namespace {

// Writes a partial file: some keys the settings know, many left out, and one section they do not
// know. The tests use it to see defaults filled in and foreign content kept.
void WriteEnvFile(const std::string& Path) {
    TMemIniFile ini(Path);
    ini.WriteInteger("印字", "略称数", 2);
    ini.WriteString("印字", "略称1", "HQ-1,Q1");
    ini.WriteString("印字", "略称2", "HQ-2,Q2");
    ini.WriteString("工具径", "隅半径", "12");
    ini.WriteString("なぶり", "梁", "1,3,4");
    ini.WriteString("他の節", "鍵", "値");
    ini.UpdateFile();
}

TEST(MachineSettingsValues, UnchangedSaveKeepsValuesAbbreviationsAndJointDimensions) {
    TTempFolder f;
    ForceDirectories(f.Zairai());
    const std::string env = f.Zairai() + "/標準.ini";
    WriteEnvFile(env);
    TMachineSettingsValues first;
    first.Load(env);  // writes the sets of the old file in the current layout
    // Both records start zeroed, so any field GetJointDims leaves alone compares equal later.
    TJointDimRec a{}, b{};
    std::vector<std::string> abbrevs;
    {
        TNCSet nc(f.root + "/Master", "", env);
        nc.GetArikamaSet(0).GetJointDims(a, 0, 12000, 24000, 10500, 10500);
        for (int i = 0; i < nc.PrintAbbrevs.Count(); ++i) abbrevs.push_back(nc.PrintAbbrevs[i]);
    }
    ASSERT_EQ(abbrevs, (std::vector<std::string>{"HQ-1,Q1", "HQ-2,Q2"}));
    TMachineSettingsValues v;
    v.Load(env);
    EXPECT_EQ(v.Value("工具径", "隅半径"), "12");
    // WriteEnvFile gives no such key, so 250 is the default. The 12 above does come from the file.
    EXPECT_EQ(v.Value("印字墨付け", "梁階"), "250");
    // Index 1 is the 梁 row: "1,3,4" reads as switched on with width 3, kept as text.
    EXPECT_TRUE(v.Naburi[1].On);
    EXPECT_EQ(v.Naburi[1].Width, "3");
    v.Save(env);
    TMemIniFile ini(env);
    // Saving over a file must keep sections the settings do not know, and it adds rows the file
    // lacked, such as 柱 switched off with zero sizes.
    EXPECT_EQ(ini.ReadString("他の節", "鍵", ""), "値");
    EXPECT_EQ(ini.ReadString("なぶり", "梁", ""), "1,3,4");
    EXPECT_EQ(ini.ReadString("なぶり", "柱", ""), "0,0.0,0.0");
    TMachineSettingsValues again;
    again.Load(env);
    EXPECT_EQ(again.Abbrevs, v.Abbrevs);
    for (const auto& k : TMachineSettingsValues::EtcKeys())
        EXPECT_EQ(again.Value(k.Section, k.Key), v.Value(k.Section, k.Key)) << k.Key;
    // A new TNCSet reads the saved file, so equal dimensions show that the round trip did not
    // alter the joints for the calculation either.
    TNCSet nc(f.root + "/Master", "", env);
    nc.GetArikamaSet(0).GetJointDims(b, 0, 12000, 24000, 10500, 10500);
    EXPECT_EQ(a.Values, b.Values);
    ASSERT_EQ(nc.PrintAbbrevs.Count(), 2);
    EXPECT_EQ(nc.PrintAbbrevs[1], "HQ-2,Q2");
}

TEST(MachineSettingsValues, RegisterWritesTheCurrentPages) {
    TTempFolder f;
    ForceDirectories(f.Zairai());
    SaveFileBytes(f.Zairai() + "/_List.dat", "標準,0\r\n");
    TMachineSettingsValues v;
    v.List.Load(f.Zairai());
    // These edits are made without loading any settings file, so the values read back at the end
    // can only come from what RegisterEnv wrote.
    v.SetValue("間柱加工", "ﾙｰﾀｰ加工部材長", "6000");
    v.Sets[3]->SetOtherValue(4, 250);
    EXPECT_EQ(v.RegisterEnv(f.Zairai(), "A_1"), "[]_ は使用できません");
    EXPECT_NE(v.RegisterEnv(f.Zairai(), "../x"), "");
    EXPECT_EQ(FolderTree(f.root).size(), 3u);  // Master, Zairai, _List.dat
    // An accepted name writes two things: the list with its new line, and 標準2.ini holding the
    // current values.
    EXPECT_EQ(v.RegisterEnv(f.Zairai(), "標準2"), "");
    EXPECT_EQ(LoadFileBytes(f.Zairai() + "/_List.dat"), "標準,0\r\n標準2,1\r\n");
    TMachineSettingsValues back;
    back.Load(f.Zairai() + "/標準2.ini");
    EXPECT_EQ(back.Value("間柱加工", "ﾙｰﾀｰ加工部材長"), "6000");
    EXPECT_EQ(back.Sets[3]->GetOtherValue(4), 250);
}

}  // namespace

}  // namespace machine_settings_values_test
