/*
 * Checks how environment settings are read from ini files, written back and kept as named masters
 * and colour sets. The settings object holds each key as text and replaces unusable text by the
 * key's default, while the loader turns the same file into scaled numbers and a colour array. One
 * key can therefore be tested twice with different expected values. The master and colour set
 * tests reach their files through a global folder name, which has to point into a scratch folder
 * before any list is built.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/environment_globals.h"
#include "core/settings/environment_masters.h"
#include "core/settings/environment_settings.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "tests/support/scoped_global.h"

namespace {

const char* kC = "共通";
const char* kP = "平面環境";

// The loading tests read this file in place; the round trip works on a copy, because saving
// rewrites the file.
std::string FixturePath() { return TScratchFolder::Fixture("environment/hand_edited.ini"); }

// The key lines of a written file, as "section|key=value".
std::vector<std::string> FileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string section, line;
    // The added newline flushes a last line that lacks one. Where the text already ends in a
    // newline it only makes an empty line, which is dropped.
    for (char ch : bytes + "\n") {
        if (ch == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Cuts the brackets off, so "[共通]" followed by "a=1" comes out as "共通|a=1". It relies
            // on the CR being gone already, or the closing bracket would stay.
            if (!line.empty() && line[0] == '[') section = line.substr(1, line.size() - 2);
            else if (!line.empty()) lines.push_back(section + "|" + line);
            line.clear();
        } else {
            line += ch;
        }
    }
    return lines;
}

// Compares whole lines, so a longer value that merely starts with the expected text does not
// match.
bool HasLine(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

}  // namespace

TEST(EnvironmentSettingsFile, MissingFileGivesTheDefaultOfEveryKey) {
    TScratchFolder dir;
    TEnvironmentSettings s(91000, 2);
    // A value other than the default shows that loading resets the object even when there is no
    // file to read.
    s.SetText(kC, "やり直し回数", "99");
    s.LoadFromFile(dir.Path() + "none.ini", false);
    for (const TEnvKeyDef& d : s.Keys()) EXPECT_EQ(s.Text(d.Section, d.Key), d.Default) << d.Key;

    // Defaults from the key tables, checked independently of our table.
    struct Case {
        const char *section, *key, *value;
    } cases[] = {
        {kC, "やり直し回数", "5"},      {kC, "ﾄﾞﾗｯｸﾞ距離", "20"},      {kC, "ﾃﾞｰﾀｻｰﾁ距離mm", "150"},
        {kC, "通り脚下", "2000"},       {kC, "X方向本数", "2"},         {kC, "Y方向ボタン", "-1"},
        {kC, "X表示_10", "1"},          {kC, "図面枠", "(\\SYSTEM)\\図面枠"}, {kP, "下柱記入倍率", "1.8"},
        {kP, "間柱_ピッチ", "455"},     {kP, "間柱_基準", "1"},         {kP, "地中梁位置", "-110"},
        {kP, "大引きクリア２", "124.5"}, {"屋根環境", "屋根厚 上端", "89"}, {"屋根環境", "勾配 １ ： 分母", "10"},
        {"断面", "前文字", "軸組立面図"}, {"割付番号", "外周検索の向き", "1"}, {"割付番号", "番号桁数", "3"},
        {"加工", "鋸アサリ巾", "15"},    {"入力初期ｻｲｽﾞ", "表示初期値", "1"}, {"色種", "PDF時線太さ", "6"},
        {"集計", "記録様式番号20", ""},   {"集計", "1_筋違い", "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(s.Text(c.section, c.key), c.value) << c.key;
    // This default is the running program's folder, so it cannot stand among the literals above.
    EXPECT_EQ(s.Text("集計", "CSV出力先パス"), gAppPath);
    EXPECT_EQ(s.MarkCircle, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(s.Colours[0], 0xFFFFFF);
    EXPECT_EQ(s.Colours[6], 0xFF0000);
    EXPECT_EQ(s.Colours[13], 0x00FFFF);
    EXPECT_EQ(s.Colours[83], 0xFFFF00);
    EXPECT_EQ(s.Colours[5], 0);
    // -1 means that no colour set is selected; valid indexes start at 0.
    EXPECT_EQ(s.ColourSetIndex, -1);
    // The first constructor argument drives this default: 91000 gives 455 and 182000 gives 910.
    EXPECT_EQ(TEnvironmentSettings(182000, 2).Text(kP, "間柱_ピッチ"), "910");
}

TEST(EnvironmentSettingsFile, HandEditedBadValuesLoadWithTheirDefaults) {
    TEnvironmentSettings s(91000, 2);
    s.LoadFromFile(FixturePath(), false);
    EXPECT_EQ(s.Text(kC, "環境名称"), "現場A");
    EXPECT_EQ(s.Text(kC, "やり直し回数"), "5");     // "abc"
    EXPECT_EQ(s.Text(kC, "ﾄﾞﾗｯｸﾞ距離"), "30");
    // The loader turns this same text into 150000, so the comma must survive here for the number
    // to be worked out there.
    EXPECT_EQ(s.Text(kC, "通り脚左"), "1,500");     // lengths stay as typed
    EXPECT_EQ(s.Text(kC, "X方向本数"), "3");
    EXPECT_EQ(s.Text(kC, "X方向ボタン"), "102");
    EXPECT_EQ(s.Text(kC, "X方向開始英字"), "0");    // 99 names no letter
    EXPECT_EQ(s.Text(kC, "X方向端部名称"), "ろ通り");
    EXPECT_EQ(s.Text(kP, "間柱_基準"), "1");        // there is no layout 4
    EXPECT_EQ(s.Text(kP, "横架材端部処理"), "9");
    EXPECT_EQ(s.Text("屋根環境", "軒裏形状"), "1");  // anything but "0" is 水平
    EXPECT_FALSE(s.Bool("集計", "1_柱"));
    EXPECT_FALSE(s.MarkCircle[TEnvironmentSettings::mkThrough]);  // 通柱種類1 = 2 decides
    EXPECT_EQ(s.InputSizes[0].Name, "通し柱");
    EXPECT_EQ(s.InputSizes[0].Codes, (std::array<Integer, 4>{3, 5, -1, -1}));
    EXPECT_EQ(s.InputSizes[1].Codes, (std::array<Integer, 4>{-1, 2, 3, 4}));
    EXPECT_EQ(s.ColourSetIndex, 0);
    EXPECT_EQ(s.Colours[0], 0);  // -1 reads as black
    // Colours are indexed by table row, not by key number. Row 5 has the key 151, so row 0 is
    // saved as 色1 but row 6 as 色6.
    EXPECT_EQ(s.Colours[6], 255);
}

TEST(EnvironmentSettingsFile, RoundTripKeepsEveryKeyItDoesNotOwn) {
    TScratchFolder dir;
    std::filesystem::copy_file(FixturePath(), dir.Dir() + "/kankyo.ini");
    std::string path = dir.Path() + "kankyo.ini";
    TEnvironmentSettings first(91000, 2);
    first.LoadFromFile(path, false);
    // Saving over the file just read is what lets the keys of other readers stay: they are never
    // held in the object's own key list, only in the file.
    first.SaveToFile(path, false);

    std::vector<std::string> lines = FileLines(dir.Read("kankyo.ini"));
    // Keys of other readers and hand-added ones survive, byte for byte.
    for (const char* l : {"共通|独自キー=保持する値", "共通|エラー登録=1", "平面環境|雨戸補強ﾊﾟﾀｰﾝ設定数=2",
                          "平面環境|横架材端部処理=9", "屋根環境|野地合板ﾊﾟﾀｰﾝ設定数=1",
                          "ErrorList|1=1,0,255,16777215,1,2", "開口ﾌﾚｰﾑ初期値|上枠=30"})
        EXPECT_TRUE(HasLine(lines, l)) << l;
    // Owned keys are written in their file form; a bad value was replaced by its default.
    for (const char* l : {"共通|やり直し回数=5", "共通|通柱種類=0", "共通|通柱種類1=2", "共通|ﾍﾞﾗﾝﾀﾞ柱種類1=1",
                          "平面環境|間柱_基準=1", "集計|0_柱=0", "集計|1_柱=0", "集計|2_柱=0", "集計|2_筋違い=1",
                          "集計|記録様式番号7=様式七", "集計|記録様式番号20=", "入力初期ｻｲｽﾞ|通し柱=3,5,-1,-1",
                          "入力初期ｻｲｽﾞ|2F梁=-1,-1,-1,-1", "色種|配色番号=0", "色種|色1=0", "色種|色6=255"})
        EXPECT_TRUE(HasLine(lines, l)) << l;
    // The object was built with 2 as its second argument, and the size rows for two storeys have
    // no 3F梁.
    EXPECT_FALSE(HasLine(lines, "入力初期ｻｲｽﾞ|3F梁=-1,-1,-1,-1"));

    // A fresh object, so that equal values can only have come through the file.
    TEnvironmentSettings second(91000, 2);
    second.LoadFromFile(path, false);
    for (const TEnvKeyDef& d : first.Keys()) EXPECT_EQ(second.Text(d.Section, d.Key), first.Text(d.Section, d.Key)) << d.Key;
    EXPECT_EQ(second.MarkCircle, first.MarkCircle);
    EXPECT_EQ(second.Colours, first.Colours);
    EXPECT_EQ(second.InputSizes[1].Codes, first.InputSizes[1].Codes);

    // A third save changes nothing.
    std::string before = dir.Read("kankyo.ini");
    // The earlier save already replaced the bad values, so loading and saving again must reproduce
    // the same bytes.
    second.SaveToFile(path, false);
    EXPECT_EQ(dir.Read("kankyo.ini"), before);
}

// An option outside the accepted ones is not moved to the nearest: 有効桁数 accepts 6, but 7 reads as
// the default 0. The fallback differs by key, so 軒裏形状=7 gives 1 while 筋違い描画=3 gives 0.
TEST(EnvironmentSettingsFile, EachKindReadsItsOptionsOrItsDefault) {
    struct Case {
        const char *section, *key, *text, *read;
    } cases[] = {
        {"屋根環境", "軒裏形状", "0", "0"},         {"屋根環境", "軒裏形状", "7", "1"},
        {"屋根環境", "転止縦配置条件", "1", "1"},   {"屋根環境", "転止縦配置条件", "x", "2"},
        {"屋根環境", "軒出寸法の押え方", "2", "2"}, {"屋根環境", "軒出寸法の押え方", "", "3"},
        {"屋根環境", "垂木スパン設定", "1", "1"},   {"屋根環境", "垂木スパン設定", "abc", "0"},
        {"平面環境", "筋違い描画", "3", "0"},       {"平面環境", "間柱_基準", "5", "5"},
        {"割付番号", "番号桁数", "0", "3"},         {"集計", "有効桁数", "6", "6"},
        {"集計", "有効桁数", "7", "0"},             {"共通", "X方向名称", "2", "2"},
        {"共通", "やり直し回数", "127", "5"},       {"共通", "X表示_4", "2", "1"},
        {"共通", "横架材優先", "はい", "1"},        {"平面環境", "貫_材種", "x", "-1"},
        {"共通", "X方向本数", "40000", "2"},
    };
    for (const Case& c : cases) {
        // With no file name the ini lives in memory only. A new one for each case means that
        // exactly one key is present and no earlier case can influence the result.
        TMemIniFile ini("");
        ini.WriteString(c.section, c.key, c.text);
        TEnvironmentSettings s;
        s.LoadFromIni(ini, false);
        EXPECT_EQ(s.Text(c.section, c.key), c.read) << c.key << "=" << c.text;
    }
}

TEST(EnvironmentSettingsFile, MasterFilesLeaveOutTheColourKeys) {
    TScratchFolder dir;
    TEnvironmentSettings s;
    // The second argument true selects the master form of the file; the round trip passes false
    // and gets the colours written too.
    s.SaveToFile(dir.Path() + "m.ini", true);
    std::vector<std::string> lines = FileLines(dir.Read("m.ini"));
    EXPECT_TRUE(HasLine(lines, "色種|印刷時線太さ=1"));
    EXPECT_TRUE(HasLine(lines, "色種|PDF時線太さ=6"));
    EXPECT_TRUE(HasLine(lines, "色種|カラー印刷=0"));
    // The prefix 色 catches 色1, 色2 and so on, while the line width and colour printing keys start
    // differently and may stay.
    for (const std::string& l : lines) {
        EXPECT_FALSE(l.starts_with("色種|配色番号")) << l;
        EXPECT_FALSE(l.starts_with("色種|色")) << l;
    }
}

TEST(EnvironmentSettingsFile, InputSizeRowsFollowTheStoreys) {
    auto names = [](int storeys) {
        std::vector<std::string> v;
        for (const TEnvInputSizeRow& r : EnvInputSizeRows(storeys)) v.push_back(r.Name);
        // Drops the twelve rows that come before the beams; 階段柱, checked below, is the last of
        // them at index 11.
        return std::vector<std::string>(v.begin() + 12, v.end());
    };
    EXPECT_EQ(names(2), (std::vector<std::string>{"RF梁", "2F梁", "土台", "大引き"}));
    // 3F梁 is inserted in front of 2F梁, so later rows shift with the storeys: 土台 is row 14 for two
    // storeys and row 15 for three. A row index means nothing without its storey count.
    EXPECT_EQ(names(3), (std::vector<std::string>{"RF梁", "3F梁", "2F梁", "土台", "大引き"}));
    EXPECT_EQ(EnvInputSizeRows(2)[11].Name, "階段柱");
    // Index 26 is the 27th label, and the blank after the letter belongs to it.
    EXPECT_EQ(EnvLatinStartLabels()[26], "a ");
    // ん sits at 47 and "A" at 48, which leaves 74 - 48 = 26 entries from "A" to the end.
    EXPECT_EQ(EnvKanaStartLabels().size(), 74u);
    EXPECT_EQ(EnvKanaStartLabels()[47], "ん");
    EXPECT_EQ(EnvKanaStartLabels()[48], "A");
}

TEST(EnvironmentColourKinds, TableRowsAndKeys) {
    // Row and key number are separate numberings, so a colour is found in a file through KeyNo and
    // not through its position.
    EXPECT_EQ(cColTypes[5].KeyNo, 151);
    EXPECT_EQ(cColTypes[37].KeyNo, 16);
    EXPECT_EQ(cColTypes[83].KeyNo, 76);
    EXPECT_EQ(cColTypes[189].KeyNo, 127);
    EXPECT_EQ(cColTypes[188].Grid, 3);
    int offered = 0, perGrid[4] = {};
    for (const TColTypeRec& r : cColTypes) {
        ++perGrid[r.Grid];
        if (IsOfferedColourKey(r.KeyNo)) ++offered;
        // The pointer difference is the row's own index. If two rows shared a key, the look-up
        // could return only one of them and the other would fail here.
        EXPECT_EQ(ColourRowOfKey(r.KeyNo), &r - cColTypes.data()) << "duplicate key " << r.KeyNo;
    }
    EXPECT_EQ(offered, 72);
    // The four grids add up to 42 + 101 + 39 + 9 = 191 rows, the number of keys a stored colour
    // set has in the first start test.
    EXPECT_EQ(perGrid[0], 34 + 6 + 2);
    EXPECT_EQ(perGrid[1], 101);
    EXPECT_EQ(perGrid[2], 39);
    EXPECT_EQ(perGrid[3], 9);
}

// ------------------------------------------------------------ loader

TEST(EnvironmentGlobals, FileWithoutCommonSectionGivesLoaderDefaults) {
    TMemIniFile ini("");
    TEnvSettings s;
    // Both fields start at 0 to show that the loader writes its default when a key is absent,
    // instead of leaving the field alone.
    s.UndoDepth1 = 0;
    s.DragPx = 0;
    std::array<TColor, cColTypeCount> c{};
    ReadEnvGlobals(ini, s, c);
    EXPECT_EQ(s.UndoDepth(), 5);
    EXPECT_EQ(s.PickDistPx, 15);
    // Lengths are held in hundredths of a millimetre: 150 mm becomes 15000, and the 124.5 checked
    // below becomes 12450.
    EXPECT_EQ(s.PickDistMm, 15000);
    EXPECT_EQ(s.DragPx, 25);  // the dialog's default is 20
    EXPECT_EQ(s.ViewMarginPx, 10);
    EXPECT_EQ(s.AxisLegLeft, 200000);
    EXPECT_FALSE(s.VerandaColmCircle);
    // Scales are stored divided by 100, so the loader's default of 1.0 arrives as 0.01.
    EXPECT_DOUBLE_EQ(s.LowerColmScale, 0.01);
    EXPECT_EQ(s.SleeperClear2, 12450);
    // With no value of its own the lower radius takes the other one, so that one has to be settled
    // first.
    EXPECT_EQ(s.LowerThroughColmRadius, s.ThroughColmRadius);
    EXPECT_EQ(s.PdfLineScale, 6);
    // Background white; 選択矩形枠 (row 8) blue drawn by XOR on white.
    EXPECT_EQ(c[0], 0xFFFFFF);
    EXPECT_EQ(c[8], 0xFFFFFF ^ cColTypes[8].Default);
    // 0xFFFFFF ^ 0xFF0000 is 0x00FFFF; drawing that by XOR on white gives 0xFF0000 again. The
    // stored colour therefore depends on the background, which must be known first.
    EXPECT_EQ(c[6], 0xFFFFFF ^ 0xFF0000);
    // Row 187 takes the colour of row 37 when the file names none.
    EXPECT_EQ(c[187], cColTypes[37].Default);
}

TEST(EnvironmentGlobals, HandEditedFileLoadsAndBadValuesFallBack) {
    TMemIniFile ini(FixturePath());
    TEnvSettings s;
    std::array<TColor, cColTypeCount> c{};
    ReadEnvGlobals(ini, s, c);
    EXPECT_EQ(s.UndoDepth(), 5);       // "abc"
    EXPECT_EQ(s.DragPx, 30);
    EXPECT_EQ(s.AxisLegLeft, 150000);  // "1,500": the comma is skipped
    // Rounded to the nearest whole pixel, not cut to 12.
    EXPECT_EQ(s.ViewMarginPx, 13);     // 12.6
    EXPECT_EQ(s.ThroughColmKind, 2);
    EXPECT_TRUE(s.ErrorRegister);
    EXPECT_DOUBLE_EQ(s.LowerColmScale, 0.01);  // "abc" takes the default 1.0
    EXPECT_DOUBLE_EQ(s.PairedBeamScale, 1.5);
    EXPECT_EQ(c[0], 0);                         // 色1 = -1: black
    EXPECT_EQ(c[6], 255);                       // XOR on black is the colour itself
    // 50 % of 基礎 and the (black) background.
    TColor f = cColTypes[37].Default;
    // Each channel is halved on its own, since black adds nothing to the mix: 255 becomes 127.
    // Halving the whole number would carry a bit from one channel into the next.
    EXPECT_EQ(c[186], ((f & 0xFF) / 2) | (((f >> 8) & 0xFF) / 2) << 8 | (((f >> 16) & 0xFF) / 2) << 16);
}

TEST(EnvironmentGlobals, OutOfRangeValuesTakeTheirDefaults) {
    TMemIniFile ini("");
    // 300 must end as the default 5, neither limited to some maximum nor cut to a byte, which
    // would give 44.
    ini.WriteString("共通", "やり直し回数", "300");
    ini.WriteString("平面環境", "筋違い描画", "256");
    ini.WriteString("平面環境", "下柱記入倍率", "1.8");
    ini.WriteString("平面環境", "床ｽﾍﾟｰｻｰ集計定尺", "四千");
    ini.WriteString("共通", "通柱ﾊﾞﾙｰﾝ", "90");
    TEnvSettings s;
    std::array<TColor, cColTypeCount> c{};
    ReadEnvGlobals(ini, s, c);
    EXPECT_EQ(s.UndoDepth(), 5);
    EXPECT_EQ(s.BraceDrawStyle, 0);
    // 1.8 divided by 100.
    EXPECT_DOUBLE_EQ(s.LowerColmScale, 0.018);
    EXPECT_EQ(s.FloorSpacerStockLength, 3000);
    EXPECT_EQ(s.LowerThroughColmRadius, 9000);  // follows 通柱ﾊﾞﾙｰﾝ
}

TEST(EnvironmentGlobals, LoadEnvGlobalsReadsTheInsulationMaster) {
    TScratchFolder dir;
    // The loader looks for the insulation file in this global folder, so it has to be redirected
    // before the call; the old value returns when the test ends.
    TScopedGlobal<std::string> mast(gMastDir, dir.Dir());
    dir.Write("ZiveVize.ini", "[\x92\x66\x94\x4d\x8d\xde]\r\n\x8c\xfa\x82\xdd\x31=50\r\n");  // [断熱材] 厚み1=50
    // The environment file does not exist, so only the insulation file can supply the 50 below.
    LoadEnvGlobals(dir.Path() + "none.ini");
    // Taken over as 50, without the factor of 100 that other lengths get. The name and clearance
    // are not in the file and show their defaults.
    EXPECT_EQ(gEnvSettings.InsulationThick1, 50);
    EXPECT_EQ(gEnvSettings.InsulationName, "ｼﾞｭﾋﾟ");
    EXPECT_EQ(gEnvSettings.InsulationClear, 5);
}

// ------------------------------------------------------------ masters

namespace {
// Redirects the global folder of masters and colour sets for one test and puts it back afterwards.
// UserEnv is only named here, not created, so a test must call EnsureUserEnvFiles or
// ForceDirectories before it registers anything.
struct TEnviFolder {
    TScratchFolder dir;
    // Initialised before the constructor body runs, so it holds the folder from before the change.
    std::string saved = gEnviDir;
    TEnviFolder() { gEnviDir = dir.Path() + "UserEnv"; }
    // The destructor body runs before the members are destroyed, so the global stops naming the
    // scratch folder while that folder still exists.
    ~TEnviFolder() { gEnviDir = saved; }
};
}  // namespace

TEST(EnvironmentMasters, FirstStartCreatesTheReferenceFiles) {
    TEnviFolder f;
    EnsureUserEnvFiles();
    TMemIniFile list(gEnviDir + "/_環境設定.ini");
    EXPECT_EQ(list.ReadInteger("環境マスタ", "設定数", 0), 1);
    // Names are numbered from 0, so a count of 1 goes with 名称0.
    EXPECT_EQ(list.ReadString("環境マスタ", "名称0", ""), "参考値");
    TMemIniFile master(gEnviDir + "/参考値.ini");
    EXPECT_EQ(master.ReadString("共通", "やり直し回数", ""), "5");
    // The reference master is written in the master form, without colours; these are kept in the
    // colour set file.
    EXPECT_FALSE(master.ValueExists("色種", "色1"));
    TMemIniFile colours(gEnviDir + "/_色設定.ini");
    EXPECT_EQ(colours.ReadInteger("_全般設定_", "配色数", 0), 1);
    TStringList keys;
    colours.ReadSection("参考値", keys);
    EXPECT_EQ(keys.Count(), 191);
    TMemIniFile unselected(gEnviDir + "/_未選択環境.ini");
    EXPECT_EQ(unselected.ReadInteger("色種", "色1", 0), 0xFFFFFF);

    // A later start changes nothing; without _未選択環境.ini only it comes back.
    std::string listPath = f.dir.Dir() + "/UserEnv/" + PathToUtf8("_環境設定.ini");
    // The write time shows whether the list was rewritten even if its content came out the same.
    auto age = std::filesystem::last_write_time(listPath);
    EnsureUserEnvFiles();
    // Only this file is removed, so the next call has to restore one file and leave the list as it
    // is.
    std::filesystem::remove(f.dir.Dir() + "/UserEnv/" + PathToUtf8("_未選択環境.ini"));
    EnsureUserEnvFiles();
    EXPECT_TRUE(FileExists(gEnviDir + "/_未選択環境.ini"));
    EXPECT_EQ(std::filesystem::last_write_time(listPath), age);
    EXPECT_EQ(TEnvNameList::EnvMasters().Names().size(), 1u);
}

TEST(EnvironmentMasters, RegisterUpToTheLimitAndDeleteRenumbers) {
    TEnviFolder f;
    ForceDirectories(gEnviDir);
    TEnvNameList list = TEnvNameList::EnvMasters();
    TEnvironmentSettings s;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(list.Register("m" + IntToStr(i)), i);
    // The list is full at 100, so the entry is refused with -1, yet the settings file is still
    // written. A caller has to look at the result to know whether the name was listed.
    EXPECT_EQ(RegisterEnvMaster(list, s, "over"), -1);
    EXPECT_TRUE(FileExists(EnvMasterFileName("over")));
    // A new list object reads the count from the file, so this checks what was stored.
    EXPECT_EQ(TEnvNameList::EnvMasters().StoredCount(), 100);
    // A name already listed gives its existing index, even when the list is full.
    EXPECT_EQ(list.Register("m5"), 5);

    TScratchFolder other;
    // Declared after the fixture and so undone before it: the global returns first to the
    // fixture's folder, then to the original one.
    TScopedGlobal<std::string> envi(gEnviDir, other.Dir());
    // Built after the redirection, so that it belongs to the new folder.
    TEnvNameList three = TEnvNameList::EnvMasters();
    for (const char* n : {"一", "二", "三"}) RegisterEnvMaster(three, s, n);
    // Removing index 1 of three moves 三 from 2 to 1, lowers the count to 2 and drops the key 名称2,
    // which would otherwise be left behind.
    DeleteEnvMaster(three, 1);
    TMemIniFile ini(gEnviDir + "/_環境設定.ini");
    EXPECT_EQ(ini.ReadInteger("環境マスタ", "設定数", 0), 2);
    EXPECT_EQ(ini.ReadString("環境マスタ", "名称1", ""), "三");
    EXPECT_FALSE(ini.ValueExists("環境マスタ", "名称2"));
    EXPECT_FALSE(FileExists(EnvMasterFileName("二")));
    EXPECT_TRUE(FileExists(EnvMasterFileName("三")));
}

TEST(EnvironmentMasters, ColourSetsApplyWithDefaultsForMissingKinds) {
    TEnviFolder f;
    ForceDirectories(gEnviDir);
    TEnvNameList sets = TEnvNameList::ColourSets();
    TEnvironmentSettings s;
    s.Colours[0] = 0x123456;
    s.ColoursChangedByHand = true;
    EXPECT_EQ(RegisterColorSet(sets, s, "暗い"), 0);
    // Registering stores the current colours as a set, so they no longer count as changed by hand.
    EXPECT_FALSE(s.ColoursChangedByHand);
    sets.Ini().DeleteKey("暗い", "色2");
    sets.Ini().WriteInteger("暗い", "色3", -1);
    TEnvironmentSettings t;
    // 7 is neither the stored value nor the default, so the check below proves that a missing kind
    // is reset and not skipped.
    t.Colours[1] = 7;
    ApplyColorSet(sets, t, 0);
    EXPECT_EQ(t.Colours[0], 0x123456);
    EXPECT_EQ(t.Colours[1], cColTypes[1].Default);
    // Loading an environment file behaves differently and turns -1 into black.
    EXPECT_EQ(t.Colours[2], -1);  // a stored -1 is taken as it is
    EXPECT_EQ(t.ColourSetIndex, 0);
    DeleteColorSet(sets, 0);
    // Deleting a set removes its section of colours as well as its name; the new list object reads
    // this from the file.
    EXPECT_FALSE(TEnvNameList::ColourSets().Ini().SectionExists("暗い"));
}

// CheckEnvMasterName returns an empty text for a usable name and otherwise the message to show.
// The text has to be walked by character, since the second byte of a double-byte character may
// equal a forbidden one.
TEST(EnvironmentMasters, NamesThatCannotBeRegistered) {
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {
        {"参考値", true}, {"", false},        {"a_b", false},  {"[x]", false}, {"../etc", false},
        {"a/b", false},   {".hidden", false}, {"ソ", true},    {"表", true},   {"\x81\x5f", true},
        // Lone lead bytes (no trail byte after them) in front of '/', "." and '\'.
        {"\x81/..", false}, {"a\x82.\x82/x", false}, {"\xE0.", false}, {"x\x82", false},
    };
    // ソ and 表 carry the trail byte 0x5C ('\'); 0x81 0x5F is "＼" whose trail byte is '_'.
    for (const Case& c : cases) EXPECT_EQ(CheckEnvMasterName(c.name).empty(), c.ok) << c.name;
    EXPECT_EQ(CheckEnvMasterName("a]"), "[]_ は使用できません");

    TEnviFolder f;
    ForceDirectories(gEnviDir);
    TEnvNameList list = TEnvNameList::EnvMasters();
    // The name is checked before anything is written, so neither the list nor the folder changes.
    EXPECT_THROW(RegisterEnvMaster(list, TEnvironmentSettings(), "../outside"), EInOutError);
    EXPECT_EQ(list.StoredCount(), 0);
    // "../outside" seen from UserEnv would land in the scratch folder itself, so that is where a
    // stray file is looked for.
    EXPECT_FALSE(std::filesystem::exists(f.dir.Path() + "outside.ini"));
}
