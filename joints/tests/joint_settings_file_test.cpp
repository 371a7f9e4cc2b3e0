/*
 * Checks how TJointSettingsValues turns an ini file into text values and back, and how it manages
 * named environments kept as separate ini files beside _List.dat. The usual path is to build a
 * context, change values, Save, then read the file as raw bytes, through TMemIniFile, through a
 * second TJointSettingsValues, or through the machining reader TNCEnvIni. The context decides
 * which keys are written and which codes are checked. Load notes values it cannot represent, and
 * in the master code test the Save that follows is refused, so the order Load, LoadRefusal, Save
 * matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/masters/general_masters.h"
#include "core/settings/nc_settings.h"
#include "joints/settings/joint_settings_file.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/write_guard.h"
#include "tests/support/folder_tree.h"
#include "tests/support/scratch_folder.h"

namespace joint_settings_file_test {

namespace {

// Env() only builds a path. Tests that register environments create the folder themselves, and the
// test of a missing list relies on its absence.
struct TTempFolder {
    TScratchFolder folder;
    std::string root = folder.Dir();
    std::string Env() const { return root + "/Shikuchi"; }
    std::string Project() const { return root + "/仕口設定.ini"; }
};

// The defaults describe a maker for whom the ordinary groups are in use; the gating tests vary one
// argument at a time from there.
TJointSettingsContext Context(int NcKind, bool Zairai = true, int Placement = 1) {
    TJointSettingsContext c;
    c.NcKind = NcKind;
    c.Maker.Zairai = Zairai;
    c.Maker.Kind = Placement;
    c.Maker.Joints.fill(true);
    return c;
}

// Pins the byte form of a file written from nothing but defaults: CRLF line ends, the section
// order, and an empty line after each section, the last one included.
TEST(JointSettingsFile, DefaultFileBytesAndReadBack) {
    TTempFolder f;
    TJointSettingsValues v(Context(1));
    v.Save(f.Project());
    const std::string bytes = LoadFileBytes(f.Project());
    const std::string head =
        "[環境名称]\r\n名称=\r\n\r\n[仕口環境]\r\nｱﾝｶｰﾎﾞﾙﾄｻｲｽﾞ=25\r\nｱﾝｶｰ柱芯距離=120\r\n";
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // CP932 bytes of the first section name.
    EXPECT_EQ(std::string("\x8a\xc2\x8b\xab\x96\xbc\x8f\xcc"), bytes.substr(1, 8));
    // Sections in first-write order, each followed by an empty line; その他 only for kinds 7 and 16.
    const std::vector<std::string> order = {"[環境名称]", "[仕口環境]", "[金物配置]", "[ｸﾘｱﾗﾝｽ]", "[仕口名称]"};
    size_t at = 0;
    // Each search starts one byte past the previous match, so a section that stands too early is
    // not found and the order is proved. The first section has no empty line before it, so its
    // position is set to 0 by hand.
    for (const std::string& s : order) {
        size_t p = bytes.find("\r\n\r\n" + s + "\r\n", at);
        if (s == order.front()) p = 0;
        ASSERT_NE(p, std::string::npos) << s;
        at = p + 1;
    }
    EXPECT_EQ(bytes.find("[その他]"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");

    // One value is moved off its default before loading. If Load left existing values alone, 999
    // would survive and the comparison of all values would fail.
    TJointSettingsValues back(Context(1));
    back.SetValue("仕口環境", "ｱﾝｶｰスパン", "999");
    back.Load(f.Project());
    EXPECT_EQ(back.AllValues(), v.AllValues());
}

// Worked by hand: 105 / 2 = 52.5; 105 div 2 = 52, div 3 = 35, 2 × 35 = 70.
TEST(JointSettingsFile, AbsentAndZeroBoltTableCellsReadComputed) {
    TTempFolder f;
    {
        // A stored 0 stands for "not set" in these tables and gives way to the computed value,
        // while 41 is a real entry and has to come through unchanged.
        TMemIniFile ini(f.Project());
        ini.WriteString("仕口環境", "羽子板上側120", "0");
        ini.WriteString("仕口環境", "同横差し150_8", "0");
        ini.WriteString("仕口環境", "同横差し150_9", "41");
        ini.UpdateFile();
    }
    TJointSettingsValues v(Context(1));
    v.Load(f.Project());
    // The upper cell is half the size with its fraction: 105 gives 52.5. The 同横差し cells use whole
    // division: column 3 of 105 is 52, column 7 is 105 div 3 = 35, and column 8 of 150 is 2 × 50 =
    // 100, replacing the stored 0. Lower cells default to 0. Size 360 is the exception, with 60
    // both above and below instead of 180 and 0.
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {{"羽子板上側105", "52.5"}, {"羽子板下側105", "0"},   {"羽子板上側360", "60"},
                 {"羽子板下側360", "60"},   {"羽子板上側90", "45"},    {"羽子板上側120", "60"},
                 {"同横差し105_1", "105"},  {"同横差し105_3", "52"},   {"同横差し105_7", "35"},
                 {"同横差し105_8", "70"},   {"同横差し150_8", "100"},  {"同横差し150_9", "41"},
                 {"同横差し90_10", "30"},   {"同横差し450_4", "225"},
                 {"羽子板上側330", "165"},  {"羽子板下側330", "0"}};
    for (const Case& c : cases) EXPECT_EQ(v.Value("仕口環境", c.key), c.value) << c.key;
    // A cell typed as 0 is written as its computed default.
    v.SetValue("仕口環境", "羽子板上側105", "0");
    v.Save(f.Project());
    EXPECT_EQ(TMemIniFile(f.Project()).ReadString("仕口環境", "羽子板上側105", ""), "52.5");
}

// Save merges into an existing file instead of replacing it. Keys that the table does not know, or
// that the context switches off, must keep the text they had.
TEST(JointSettingsFile, SaveKeepsOutputSwitchesAndUnknownKeys) {
    TTempFolder f;
    {
        TMemIniFile ini(f.Project());
        ini.WriteString("出力設定", "梁", "0");
        ini.WriteString("仕口環境", "未来のキー", "abc");
        ini.WriteString("金物配置", "ボルト穴径", "16");  // gated off for NC kind 1
        ini.WriteString("仕口環境", "ｱﾝｶｰスパン", "910");
        // TMemIniFile holds its changes in memory, so without this call the file that v loads
        // would not contain them.
        ini.UpdateFile();
    }
    TJointSettingsValues v(Context(1));
    v.Load(f.Project());
    v.Save(f.Project());
    TMemIniFile ini(f.Project());
    EXPECT_EQ(ini.ReadString("出力設定", "梁", ""), "0");
    EXPECT_EQ(ini.ReadString("仕口環境", "未来のキー", ""), "abc");
    EXPECT_EQ(ini.ReadString("金物配置", "ボルト穴径", ""), "16");
    EXPECT_EQ(ini.ReadString("仕口環境", "ｱﾝｶｰスパン", ""), "910");
    // Reads the saved file the way machining does. The 0 stored for 梁 turns that output off, while
    // 柱, for which the test stores nothing, counts as on.
    TNCEnvIni env(f.Project(), 1);
    EXPECT_FALSE(env.Outputs[1]);  // 梁
    EXPECT_TRUE(env.Outputs[0]);   // 柱
}

// Values of the file as another program or an older version wrote them,
// ending in a lead byte and a control byte (or a blank): the first save keeps
// every byte, as later ones do.
TEST(JointSettingsFile, AValueEndingInALeadByteAndAControlByteKeepsItsBytes) {
    TTempFolder f;
    // Written as raw bytes to control them exactly. In CP932, 82 and 83 open a two-byte character,
    // but neither 01 nor a blank can complete one. Decoding and encoding the value again, or
    // trimming it, would change the line.
    SaveFileBytes(f.Project(), "[仕口環境]\r\n未来のキー=ab\x82\x01\r\n別のキー=c\x83 \r\n");
    TJointSettingsValues v(Context(1));
    v.Load(f.Project());
    v.Save(f.Project());
    const std::string saved = LoadFileBytes(f.Project());
    EXPECT_NE(saved.find("\r\n未来のキー=ab\x82\x01\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\n別のキー=c\x83 \r\n"), std::string::npos);
    TMemIniFile ini(f.Project());
    EXPECT_EQ(ini.ReadString("仕口環境", "未来のキー", ""), "ab\x82\x01");
    // A second load and save over the result must be stable, otherwise a file would drift a little
    // with each OK.
    TJointSettingsValues again(Context(1));
    again.Load(f.Project());
    again.Save(f.Project());
    EXPECT_EQ(LoadFileBytes(f.Project()), saved);
}

// A save without changes must leave the file identical to the byte, and the joint dimensions
// computed from it identical too. Kind 7 is used because the その他 section is in use there.
TEST(JointSettingsFile, UnchangedSaveKeepsTheFileAndTheJointDimensions) {
    TTempFolder f;
    TJointSettingsValues v(Context(7));
    v.SetValue("仕口環境", "仕口長さ蟻継", "42.5");
    v.SetValue("その他", "印字_材番柱材", "450");
    v.Save(f.Project());
    {
        TMemIniFile ini(f.Project());
        // A section foreign to the settings goes in before the reference bytes are taken, so the
        // comparison also proves that it is kept in place.
        ini.WriteString("別の節", "鍵", "値");
        ini.UpdateFile();
    }
    const std::string before = LoadFileBytes(f.Project());
    // The records are compared with memcmp, which also sees padding and fields the call leaves
    // untouched, so both start value-initialised.
    TJointDimRec a{}, b{};
    {
        TNCSet nc(f.root, f.Project(), "");
        nc.GetArikamaSet(1).GetJointDims(a, 0, 12000, 24000, 10500, 10500);
    }
    TJointSettingsValues again(Context(7));
    again.Load(f.Project());
    again.Save(f.Project());
    EXPECT_EQ(LoadFileBytes(f.Project()), before);
    EXPECT_EQ(again.Value("その他", "印字_材番柱材"), "450");
    TNCSet nc(f.root, f.Project(), "");
    nc.GetArikamaSet(1).GetJointDims(b, 0, 12000, 24000, 10500, 10500);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    // Lengths are typed in the file with a decimal point and held by the reader in hundredths:
    // 42.5 becomes 4250.
    EXPECT_DOUBLE_EQ(nc.EnvIni->AriTugiLength, 4250);
}

// Stud depth and stud clearance are two pairs of keys for the same notch, and Save copies one pair
// over the other. The NC kind sets the direction. For kind 3 the clearances win, so 4 and 6
// replace the depths 11 and 12. For kinds 1 and 7 the depths win and the clearances become 11 and
// 12.
TEST(JointSettingsFile, StudNotchMirror) {
    struct Case {
        int nc;
        const char *foot, *head, *clear2, *clear9;
    } cases[] = {{3, "4", "6", "4", "6"}, {1, "11", "12", "11", "12"}, {7, "11", "12", "11", "12"}};
    for (const Case& c : cases) {
        TTempFolder f;
        TJointSettingsValues v(Context(c.nc));
        v.SetValue("仕口環境", "間柱深さ柱脚", "11");
        v.SetValue("仕口環境", "間柱深さ柱頭", "12");
        v.SetValue("ｸﾘｱﾗﾝｽ", "間柱ｸﾘｱ2", "4");
        v.SetValue("ｸﾘｱﾗﾝｽ", "間柱ｸﾘｱ9", "6");
        v.Save(f.Project());
        TMemIniFile ini(f.Project());
        EXPECT_EQ(ini.ReadString("仕口環境", "間柱深さ柱脚", ""), c.foot) << c.nc;
        EXPECT_EQ(ini.ReadString("仕口環境", "間柱深さ柱頭", ""), c.head) << c.nc;
        EXPECT_EQ(ini.ReadString("ｸﾘｱﾗﾝｽ", "間柱ｸﾘｱ2", ""), c.clear2) << c.nc;
        EXPECT_EQ(ini.ReadString("ｸﾘｱﾗﾝｽ", "間柱ｸﾘｱ9", ""), c.clear9) << c.nc;
    }
}

// A group of keys is written only when NC kind, Zairai and placement type call for it. Several
// rows come in pairs that differ in one input, such as 座掘りつき加工 for kinds 16 and 7, so a failure
// points at the condition responsible.
TEST(JointSettingsFile, GatedGroupsFollowKindAndMaker) {
    struct Case {
        int nc;
        bool zairai;
        int placement;
        const char *section, *key;
        bool written;
    } cases[] = {
        {1, true, 1, "仕口環境", "大入れ下まくり", true},   {1, false, 1, "仕口環境", "大入れ下まくり", false},
        {1, true, 0, "金物配置", "柱金物初期1", true},      {1, true, 6, "金物配置", "柱金物初期1", false},
        {16, true, 1, "金物配置", "ボルト穴径", true},      {16, true, 1, "金物配置", "座掘りつき加工", false},
        {7, true, 1, "金物配置", "座掘りつき加工", true},   {11, true, 1, "金物配置", "THP-1_70側", true},
        {1, true, 10, "金物配置", "APS端部スリット長さ", true}, {1, true, 1, "金物配置", "APS端部スリット長さ", false},
        {16, true, 1, "その他", "印字_材番終了距離_未満", true}, {3, true, 1, "その他", "間柱クリア", false},
    };
    for (const Case& c : cases) {
        // A fresh folder per case is essential: Save keeps keys already in a file, so a key left
        // by an earlier case would look as if it had been written.
        TTempFolder f;
        TJointSettingsValues v(Context(c.nc, c.zairai, c.placement));
        v.Save(f.Project());
        EXPECT_EQ(TMemIniFile(f.Project()).ValueExists(c.section, c.key), c.written) << c.key << " " << c.nc;
    }
}

// Shows what each kind of key makes of text it does not expect. Flags collapse to 0 or 1, choices
// are brought back to something the dialog can show, lengths stay as typed, and a non-integer
// falls back to the default.
TEST(JointSettingsFile, ValueFormsOnReading) {
    TTempFolder f;
    {
        TMemIniFile ini(f.Project());
        ini.WriteString("仕口環境", "ｱﾝｶｰ管柱判断", "7");       // inverted: not 0 → 1
        ini.WriteString("仕口環境", "羽子板自動材成", "5");      // flag → 1
        ini.WriteString("仕口環境", "ホゾ芯位置", "4");          // beyond the last item
        ini.WriteString("仕口環境", "羽子板自動ﾃﾞﾌｫﾙﾄ", "-3");  // none
        ini.WriteString("仕口環境", "火打ちボルト位置", "2");    // only 1 selects 内
        ini.WriteString("仕口環境", "座掘り表示", "abc");        // lengths as typed
        ini.WriteString("仕口環境", "ｱﾝｶｰ基礎判断", "x");        // no integer: default
        // Five items for a list of eleven boxes: a short list fills from the front and must not
        // blank the rest.
        ini.WriteString("仕口環境", "仕口長さ蟻", "1,2,3,4,5");
        ini.UpdateFile();
    }
    TJointSettingsValues v(Context(1));
    v.Load(f.Project());
    EXPECT_EQ(v.Value("仕口環境", "ｱﾝｶｰ管柱判断"), "1");
    EXPECT_EQ(v.Value("仕口環境", "羽子板自動材成"), "1");
    EXPECT_EQ(v.Value("仕口環境", "ホゾ芯位置"), "1");
    EXPECT_EQ(v.Value("仕口環境", "羽子板自動ﾃﾞﾌｫﾙﾄ"), "-1");
    EXPECT_EQ(v.Value("仕口環境", "火打ちボルト位置"), "0");
    EXPECT_EQ(v.Value("仕口環境", "座掘り表示"), "abc");
    EXPECT_EQ(v.Value("仕口環境", "ｱﾝｶｰ基礎判断"), "0");
    // Five items fill W1, L1, W2, L2, W3; the other boxes keep their text.
    EXPECT_EQ(v.Value("仕口環境", "仕口長さ蟻"), "1,2,3,4,5,36,135,36,999,0,0");
    // What the dialog shows of a choice beyond its items is not the file's,
    // which the placement reads as it stands: said, and never stored over.
    EXPECT_NE(v.LoadRefusal().find("[仕口環境] ホゾ芯位置=4"), std::string::npos) << v.LoadRefusal();
    EXPECT_NE(v.LoadRefusal().find("[仕口環境] 羽子板自動ﾃﾞﾌｫﾙﾄ=-3"), std::string::npos) << v.LoadRefusal();
    // The file holds no 柱勝ち負け key, and a key that is absent must not be reported as a bad choice.
    EXPECT_EQ(v.LoadRefusal().find("柱勝ち負け"), std::string::npos) << v.LoadRefusal();
}

// Boxes holding a quote, a comma or a blank survive load, save, load: the
// list is split and joined by the same comma-text rules both ways.
TEST(JointSettingsFile, PairListsRoundTripBoxesWithQuotesAndBlanks) {
    // Without quoting, the blank in "2 5" or the comma in "3,5" would split one box into two on
    // loading, and the boxes behind it would move along by one.
    TTempFolder f;
    TJointSettingsValues v(Context(1));
    v.SetPairBox("仕口長さ蟻", 0, "1\"5");
    v.SetPairBox("仕口長さ蟻", 1, "2 5");
    v.SetPairBox("仕口長さ蟻", 2, "3,5");
    const std::string typed = v.Value("仕口環境", "仕口長さ蟻");
    const std::array<std::string, 11> boxes = v.PairBoxes("仕口長さ蟻");
    EXPECT_EQ(boxes[0], "1\"5");
    EXPECT_EQ(boxes[1], "2 5");
    EXPECT_EQ(boxes[2], "3,5");
    EXPECT_EQ(boxes[3], "36");
    // The first round creates the file and the later ones save over it, so merging into existing
    // lists is covered as well.
    for (int round = 0; round < 3; ++round) {
        v.Save(f.Project());
        TJointSettingsValues back(Context(1));
        back.Load(f.Project());
        EXPECT_EQ(back.Value("仕口環境", "仕口長さ蟻"), typed) << round;
        EXPECT_EQ(back.PairBoxes("仕口長さ蟻"), boxes) << round;
    }
    // Plain lists keep their plain form.
    TJointSettingsValues plain(Context(1));
    EXPECT_EQ(plain.Value("仕口環境", "仕口長さ蟻"), "0,39.5,115,36,120,36,135,36,999,0,0");
}

// Save reports failure by raising and does not create the missing folder. A caller that ignored
// this would take the settings for stored.
TEST(JointSettingsFile, FailedWriteRaisesAndNamesNoHalfFile) {
    TTempFolder f;
    TJointSettingsValues v(Context(1));
    EXPECT_THROW(v.Save(f.root + "/無い/仕口設定.ini"), Exception);
    EXPECT_FALSE(FileExists(f.root + "/無い/仕口設定.ini"));
}

TEST(JointEnvironments, NamesThatCanBeRegistered) {
    // RegisterEnv answers with an empty string on success and a reason otherwise. A null message
    // in the table means that some reason is expected but its wording is left open.
    struct Case {
        const char* name;
        bool ok;
        const char* message;
    } cases[] = {{"ダミー", true, ""},  // 83 5F: the trail byte equals "_"
                 {"A_B", false, "[]_ は使用できません"},
                 {"[a]", false, "[]_ は使用できません"},
                 {"../x", false, nullptr},
                 {"..", false, nullptr},
                 {".x", false, nullptr},
                 {"a\tb", false, nullptr},
                 {"標準2", true, ""}};
    // Proves that the literals in this source are compiled as CP932. In another encoding the name
    // would not contain the byte 5F, and the first case would pass without testing anything.
    EXPECT_EQ(std::string("ダミー").substr(0, 2), "\x83\x5f");
    for (const Case& c : cases) {
        TTempFolder f;
        // The folder must exist before registering. It is also the single entry that the tree
        // count expects after a refused name.
        ForceDirectories(f.Env());
        TJointSettingsValues v(Context(1));
        const std::string why = v.RegisterEnv(f.Env(), c.name);
        EXPECT_EQ(why.empty(), c.ok) << c.name;
        if (c.message) {
            EXPECT_EQ(why, c.message) << c.name;
        }
        const auto tree = FolderTree(f.root);
        if (c.ok) {
            EXPECT_TRUE(FileExists(f.Env() + "/" + c.name + ".ini")) << c.name;
            EXPECT_EQ(tree.size(), 3u) << c.name;  // the folder, the file, the list
        } else {
            EXPECT_EQ(tree.size(), 1u) << c.name;  // the folder alone
            EXPECT_TRUE(v.EnvNames.empty());
        }
    }
}

// Follows one environment list through its life: load, pick, register, delete. Each step depends
// on the selection left by the one before, so the calls cannot be reordered.
TEST(JointEnvironments, ListRegisterPickAndDelete) {
    TTempFolder f;
    ForceDirectories(f.Env());
    // Four lines give two names: the text after the comma is dropped, the entry that leads out of
    // the folder is rejected, and the empty line is skipped.
    SaveFileBytes(f.Env() + "/_List.dat", "標準,古い説明\r\n../外\r\n\r\n既存\r\n");
    {
        TMemIniFile ini(f.Env() + "/既存.ini");
        ini.WriteString("環境名称", "名称", "既存");
        ini.WriteString("仕口環境", "ｱﾝｶｰスパン", "455");
        ini.UpdateFile();
    }
    TJointSettingsValues v(Context(1));
    v.LoadEnvList(f.Env());
    ASSERT_EQ(v.EnvNames, (std::vector<std::string>{"標準", "既存"}));
    // The index counts in the cleaned EnvNames, not in lines of the list file, so 1 is 既存 although
    // it stands on the fourth line.
    v.PickEnv(f.Env(), 1);
    EXPECT_EQ(v.Value("仕口環境", "ｱﾝｶｰスパン"), "455");
    EXPECT_EQ(v.SelectedEnv(), "既存");

    v.SetValue("仕口環境", "ｱﾝｶｰスパン", "600");
    // Registering stores the current values under the new name, appends the name and selects it.
    // The list is rewritten from EnvNames, which is why the old description and the rejected entry
    // are gone from the file afterwards.
    EXPECT_EQ(v.RegisterEnv(f.Env(), "標準2"), "");
    EXPECT_EQ(LoadFileBytes(f.Env() + "/_List.dat"), "標準\r\n既存\r\n標準2\r\n");
    TMemIniFile saved(f.Env() + "/標準2.ini");
    EXPECT_EQ(saved.ReadString("環境名称", "名称", ""), "標準2");
    EXPECT_EQ(saved.ReadString("仕口環境", "ｱﾝｶｰスパン", ""), "600");

    // Deleting the selected entry removes its file only and loads the first.
    EXPECT_TRUE(v.DeleteSelectedEnv(f.Env()));
    EXPECT_FALSE(FileExists(f.Env() + "/標準2.ini"));
    EXPECT_TRUE(FileExists(f.Env() + "/既存.ini"));
    EXPECT_EQ(v.EnvNames, (std::vector<std::string>{"標準", "既存"}));
    EXPECT_EQ(LoadFileBytes(f.Env() + "/_List.dat"), "標準\r\n既存\r\n");
    // 標準 has no file: every default, and it stays selected.
    EXPECT_EQ(v.Value("仕口環境", "ｱﾝｶｰスパン"), "1820");
    // The selection falls to the first entry after a deletion, even when that entry has no ini
    // file of its own.
    EXPECT_EQ(v.SelectedEnv(), "標準");
}

TEST(JointEnvironments, RegisterIntoAListOfOne) {
    TTempFolder f;
    ForceDirectories(f.Env());
    SaveFileBytes(f.Env() + "/_List.dat", "標準\r\n");
    TJointSettingsValues v(Context(1));
    v.LoadEnvList(f.Env());
    // A refused name must leave the list file as it was; the accepted name after it shows that the
    // refusal does not block later registrations.
    EXPECT_EQ(v.RegisterEnv(f.Env(), "A_1"), "[]_ は使用できません");
    EXPECT_EQ(LoadFileBytes(f.Env() + "/_List.dat"), "標準\r\n");
    EXPECT_EQ(v.RegisterEnv(f.Env(), "標準2"), "");
    EXPECT_EQ(LoadFileBytes(f.Env() + "/_List.dat"), "標準\r\n標準2\r\n");
    EXPECT_EQ(v.SelectedEnv(), "標準2");
}

TEST(JointEnvironments, MissingListGivesEmptyList) {
    TTempFolder f;
    TJointSettingsValues v(Context(1));
    // The folder itself is absent here. Loading yields no names instead of raising, and deleting
    // with nothing selected reports false.
    v.LoadEnvList(f.Env());
    EXPECT_TRUE(v.EnvNames.empty());
    EXPECT_FALSE(v.DeleteSelectedEnv(f.Env()));
}

}  // namespace

namespace {

// The machining reader's defaults for absent keys agree with the dialog's
// table: a file of every default reads as a file that holds none of them.
// The [金物配置] codes that choose a master row, against a hand-made master
// of column hardware 0 to 2 and a bolt master of one row (code 0): -1 and a
// row's code pass, one past the last row, 999 and the largest integer are
// named with their key; a non-integer is left to the value check; the bare
// "ボルト変更" key and the switch are no codes. The initial column hardware
// is checked only where the maker's placement type uses it. The dialog's
// values say them and store nothing over the file.
TEST(JointSettingsFile, CodesNoMasterRowCarriesAreNamedWithTheirKey) {
    TTempFolder f;
    TList_MetalData colm;
    // The codes equal the row positions, so 3 is the first code without a row.
    for (Integer code = 0; code <= 2; ++code) {
        TMetalData r;
        r.SetCode(code);
        r.SetInt(10, 1);
        colm.AddCopy(r);
    }
    TList_MastGeneral bolts;
    // A default row is relied on to carry code 0, which makes 0 the one valid bolt code; the
    // assertion below guards that assumption.
    bolts.Append(TMastGeneral{});
    ASSERT_EQ(bolts.Get(0)->Code, 0);
    const std::string text =
        "[金物配置]\r\n柱金物初期1=-1\r\n柱金物初期2=2\r\n柱金物初期3=3\r\n柱金物初期4=999\r\n"
        "柱金物初期5=2147483647\r\n柱金物初期6=1e3\r\nボルト変更チェック=1\r\nボルト変更=5\r\n"
        "ボルト変更0=-1\r\nボルト変更1=0\r\nボルト変更2=1\r\n\r\n";
    SaveFileBytes(f.Project(), text);
    const std::string colmRow = "は柱金物マスター（MastColmMetal.CSV）のどの行にもないため確かめられません";
    const std::string boltRow = "はﾎﾞﾙﾄマスター（MastBoltMastFile.CSV）のどの行にもないため確かめられません";
    const std::string where = "仕口設定（" + f.Project() + "）の[金物配置] ";
    struct TCase {
        int Placement;
        std::vector<std::string> Named;
    };
    // With placement type 8, the column codes 3, 999 and 2147483647 have no row among 0 to 2 and
    // are named in key order, followed by bolt code 1. With type 6 the same file yields the bolt
    // message alone.
    const std::vector<TCase> cases = {
        {8, {where + "柱金物初期3（管柱の柱脚）の金物（番号3）" + colmRow,
             where + "柱金物初期4（管柱の柱頭）の金物（番号999）" + colmRow,
             where + "柱金物初期5（小屋束の柱脚）の金物（番号2147483647）" + colmRow,
             where + "ボルト変更2（ﾎﾞﾙﾄ2の替え）のﾎﾞﾙﾄ（番号1）" + boltRow}},
        // Placement type 6 places no initial column hardware.
        {6, {where + "ボルト変更2（ﾎﾞﾙﾄ2の替え）のﾎﾞﾙﾄ（番号1）" + boltRow}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Placement);
        TJointSettingsContext context = Context(1, true, c.Placement);
        // The context receives the addresses of the two local lists, so they have to outlive it
        // and the values built from it.
        context.ColmMetal = &colm;
        context.Bolts = &bolts;
        const std::vector<std::string> said = JointSettingsCodeProblems(TMemIniFile(f.Project()), context, "確かめられません");
        ASSERT_EQ(said.size(), c.Named.size());
        // Messages are matched by position, so their order is part of the expectation. Only the
        // beginning is compared, since each goes on to name the dialog page where the code can be
        // corrected.
        for (size_t i = 0; i < said.size(); ++i) {
            EXPECT_TRUE(said[i].starts_with(c.Named[i])) << said[i];
            EXPECT_NE(said[i].find("「金物設定①」ページ"), std::string::npos) << said[i];
        }
        TJointSettingsValues v(context);
        v.Load(f.Project());
        EXPECT_NE(v.LoadRefusal().find("ボルト変更2（ﾎﾞﾙﾄ2の替え）"), std::string::npos) << v.LoadRefusal();
        // Once Load has found such codes, Save raises instead of writing, and the bytes on disk
        // stay as they were.
        EXPECT_THROW(v.Save(f.Project()), EWriteRefused);
        EXPECT_EQ(LoadFileBytes(f.Project()), text);
    }
    // Every code with its row: nothing said.
    SaveFileBytes(f.Project(), "[金物配置]\r\n柱金物初期1=0\r\n柱金物初期6=2\r\nボルト変更4=0\r\nボルト変更5=-1\r\n\r\n");
    // Type 8 again, because it checks the column codes; with type 6 this clean result would say
    // nothing about them.
    TJointSettingsContext context = Context(1, true, 8);
    context.ColmMetal = &colm;
    context.Bolts = &bolts;
    EXPECT_TRUE(JointSettingsCodeProblems(TMemIniFile(f.Project()), context, "確かめられません").empty());
}

// Two sources of defaults must agree: the table that Save writes from, and the fallbacks inside
// TNCEnvIni. One reader gets a file with the defaults written out, the other a file with an
// unrelated section.
TEST(JointSettingsFile, MachiningDefaultsAgreeWithTheTable) {
    for (int nc : {1, 5, 7}) {
        TTempFolder f;
        TJointSettingsValues v(Context(nc));
        v.Save(f.Project());
        const std::string other = f.root + "/other.ini";
        SaveFileBytes(other, "[無関係]\r\nx=1\r\n");
        TNCEnvIni a(f.Project(), nc), b(other, nc);
        EXPECT_EQ(a.AriLengths.CommaText(), b.AriLengths.CommaText());
        EXPECT_EQ(a.KeshouAriLengths.CommaText(), b.KeshouAriLengths.CommaText());
        // This list and the next must keep the same order, since they are compared by index. StudA
        // and StudB sit at 11 and 12, which the exception for kind 5 below relies on.
        const double da[] = {a.AriTugiLength, a.KamaTugiLength1, a.HiuchiNotchDepth, a.HiuchiBoltDistance,
                             a.ZahoriHagoita, a.ZahoriDepth, a.TaruJointAngle, a.KerabaCut, a.NotchClearTop,
                             a.FloorColmNotchClear, a.NedaNotch, a.StudA, a.StudB, a.StudTenonHead,
                             a.WatariNotchDepth, a.ColmMotaseReturn, a.EndNumberingDistance, a.OikakeA,
                             a.OikakeLength, a.DaimochiLength, a.HozoShift, a.FoundationNotchDepth,
                             a.HoldDownCounterbores[0], a.BayWindowZahoriOuter, a.JointBolts[6]};
        const double db[] = {b.AriTugiLength, b.KamaTugiLength1, b.HiuchiNotchDepth, b.HiuchiBoltDistance,
                             b.ZahoriHagoita, b.ZahoriDepth, b.TaruJointAngle, b.KerabaCut, b.NotchClearTop,
                             b.FloorColmNotchClear, b.NedaNotch, b.StudA, b.StudB, b.StudTenonHead,
                             b.WatariNotchDepth, b.ColmMotaseReturn, b.EndNumberingDistance, b.OikakeA,
                             b.OikakeLength, b.DaimochiLength, b.HozoShift, b.FoundationNotchDepth,
                             b.HoldDownCounterbores[0], b.BayWindowZahoriOuter, b.JointBolts[6]};
        for (size_t i = 0; i < std::size(da); ++i) {
            // Kind 5 reads the stud depths from the clearances, which the
            // mirror fills from 間柱深さ (9) for every kind but 3.
            if (nc == 5 && (i == 11 || i == 12)) {
                // The default depth 9 reaches the saved clearances through the mirror and reads as
                // 9 × 100 = 900. The other file has no clearance keys, so its reader gives 0.
                EXPECT_DOUBLE_EQ(da[i], 900);
                EXPECT_DOUBLE_EQ(db[i], 0);
                continue;
            }
            EXPECT_DOUBLE_EQ(da[i], db[i]) << nc << " field " << i;
        }
        EXPECT_EQ(a.HipValleyUnderNotch, b.HipValleyUnderNotch);
        EXPECT_EQ(a.AnchorNcOutput, b.AnchorNcOutput);
        EXPECT_EQ(a.TaruMarking, b.TaruMarking);
        EXPECT_EQ(a.KoyaPanel, b.KoyaPanel);
    }
}

}  // namespace

}  // namespace joint_settings_file_test
