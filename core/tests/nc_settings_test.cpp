#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/settings/environment_globals.h"
#include "core/masters/joint_code_names.h"
#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "tests/support/scoped_global.h"

namespace {

std::string Crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// --- maker table and machine settings ---------------------------------

TEST(NcMakerTable, KindIsTheExactName) {
    struct Case {
        const char* name;
        int kind;
    } cases[] = {{"フンデガー", 7}, {"フンデガー ", 0}, {"ﾌﾝﾃﾞｶﾞｰ", 0}, {"城南製作所", 1}, {"宮川工機(新)", 20}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(NcKindOfMaker(c.name), c.kind) << c.name;
}

// The kind the NC出力 command is enabled on comes from the master folder's
// maker, as the machining settings of a run read it.
TEST(NcMakerTable, KindOfTheMasterFolderIsItsMakersKind) {
    struct Case {
        const char* file;  // nullptr: no NCMaker.ini
        int kind;
    } cases[] = {{"[機械メーカー]\r\n会社名=フンデガー\r\n", 7},
                 {"[機械メーカー]\r\n会社名=城南製作所\r\n", 1},
                 {"[機械メーカー]\r\n会社名=無名工機\r\n", 0},
                 {"[機械メーカー]\r\n", 0},
                 {nullptr, 0}};
    for (const Case& c : cases) {
        TScratchFolder dir;
        if (c.file) dir.Write("NCMaker.ini", c.file);
        EXPECT_EQ(NcKindOfMasterFolder(dir.Dir()), c.kind) << (c.file ? c.file : "(none)");
        if (c.file) {
            EXPECT_EQ(NcKindOfMasterFolder(dir.Dir()), TNCSet(dir.Dir(), "", "").NcKind);
        }
    }
    EXPECT_EQ(NcKindOfMasterFolder(""), 0);
}

TEST(MachineIni, JoiningLengthRuleAndLowByte) {
    struct Case {
        const char* join;
        double expected;
    } cases[] = {{"805", 91000}, {"810", 81000}};
    for (const Case& c : cases) {
        TScratchFolder dir;
        dir.Write("NCMaker.ini", Crlf({"[宮川工機_設定]", "横材最小長さ=800", "ノコ幅=10", std::string("横材結合長さ=") + c.join,
                                       "柱X=257", "端切り基準値=25.5"}));
        TMachineIni m(dir.Dir(), "宮川工機");
        EXPECT_DOUBLE_EQ(m.HorzJoinLength, c.expected) << c.join;
        EXPECT_EQ(m.ColmX, 1);
        EXPECT_DOUBLE_EQ(m.EndCutReference, 25.5);
    }
}

// The maker's rows whose fields the NC readers take as lengths by their
// digits, and its byte-sized settings, hand-edited: an exponent form
// ("1e3" would read as 13 mm), one past a length in hundredths, a setting
// past a byte (257 would read as 1). The commands that read the machine
// settings refuse, naming the file and each row; the same rows in plain
// numbers, and a row of another maker, pass.
TEST(MachineIni, RowsReadByTheirDigitsAndBytesPastTheirRangeRefuseTheCommands) {
    const std::vector<std::string> good = {"[機械メーカー]", "会社名=城南製作所", "",
                                           "[城南製作所_APS蟻高さ]", "数=2", "1=105,85", "2=120,90.5", "",
                                           "[城南製作所_加工]", "数=1", "1=ホゾ,A1,A2,3,P,12.5", "",
                                           "[城南製作所_持たせ]", "数=1", "1=柱,2,上,10,0,下,-5,1", "",
                                           "[城南製作所_設定]", "柱X=255", "",
                                           "[シンクス_加工]", "数=1", "1=x,y,z,0,p,1e3", ""};
    {
        TScratchFolder dir;
        dir.Write("NCMaker.ini", Crlf(good));
        EXPECT_EQ(TNCSet(dir.Dir(), "", "").MachineEnvRefusal("NC出力"), "");
    }
    struct Case {
        const char* Row;    // the line typed over
        const char* Typed;  // the line typed
    } cases[] = {{"1=105,85", "1=105,1e3"},
                 {"2=120,90.5", "2=1.2e2,90.5"},
                 {"1=ホゾ,A1,A2,3,P,12.5", "1=ホゾ,A1,A2,3,P,1.5e1"},
                 {"1=ホゾ,A1,A2,3,P,12.5", "1=ホゾ,A1,A2,3,P,21474837"},
                 {"1=柱,2,上,10,0,下,-5,1", "1=柱,2,上,10,0,下,1e400,1"},
                 {"柱X=255", "柱X=256"},
                 {"柱X=255", "柱X=-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        std::vector<std::string> lines = good;
        std::replace(lines.begin(), lines.end(), std::string(c.Row), std::string(c.Typed));
        ASSERT_NE(lines, good);
        TScratchFolder dir;
        dir.Write("NCMaker.ini", Crlf(lines));
        const std::string why = TNCSet(dir.Dir(), "", "").MachineEnvRefusal("NC出力");
        EXPECT_EQ(why.rfind("NC出力は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。", 0), 0u) << why;
        EXPECT_NE(why.find(dir.Dir()), std::string::npos) << why;
        EXPECT_NE(why.find(std::string("] ") + c.Typed), std::string::npos) << why;
    }
}

TEST(MachineIni, DefaultsOfAMissingFile) {
    TMachineIni m("", "宮川工機");
    EXPECT_EQ(m.ColmY, 1);
    EXPECT_EQ(m.ColmFR + m.BeamFR + m.FaceInfo + m.JDFile + m.ZaiLong, 0);
    EXPECT_DOUBLE_EQ(m.HorzJoinLength, 85000);
    EXPECT_DOUBLE_EQ(m.HDHoleEndTolerance, 10000);
    EXPECT_EQ(m.MarkFar, "M");
    EXPECT_EQ(m.BraceMetalName, "ｽｼﾞｶｲｶﾅﾓﾉ");
    for (bool on : m.Outputs) EXPECT_FALSE(on);
}

TEST(MachineIni, MethodsSkipBadEntriesAndKeepTheRest) {
    TScratchFolder dir;
    dir.Write("NCMaker.ini", Crlf({"[X_工法]", "数=5", "1=10", "2=", "3=11", "4=abc", "5=0", "[X_出力]", "梁=1", "筋交い=1"}));
    std::vector<std::string> problems;
    TMachineIni m(dir.Dir(), "X", &problems);
    ASSERT_EQ(m.KouhouList.Count(), 2);
    EXPECT_EQ(m.KouhouList[0], "APS工法");
    EXPECT_EQ(m.KouhouList.Objects(0), 10);
    EXPECT_EQ(m.KouhouList[1], "木建技研");
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_TRUE(m.Outputs[1]);
    EXPECT_TRUE(m.Outputs[15]);  // the older key stands in
    EXPECT_FALSE(m.Outputs[0]);
}

TEST(MachineIni, ColumnBearingMatch) {
    TScratchFolder dir;
    dir.Write("NCMaker.ini", Crlf({"[X_柱もたせ]", "数=2", "1=105,120", "2=120"}));
    TMachineIni m(dir.Dir(), "X");
    EXPECT_TRUE(m.MatchColumnBearing(105, 150));
    EXPECT_TRUE(m.MatchColumnBearing(120, 100));
    EXPECT_FALSE(m.MatchColumnBearing(121, 150));
}

// --- dimension sets ----------------------------------------------------

TEST(ArikamaSet, BuiltInCodesOfSetZero) {
    TScratchFolder dir;
    dir.Write("env.ini", "");
    TArikamaSet set(0);
    set.LoadFromFile(dir.Path() + "env.ini", 0);
    struct Case {
        double female, male;
        const char* code;
    } cases[] = {{12000, 15000, "A"}, {10000, 15000, "0"}, {12000, 46000, ""}, {46000, 12000, ""},
                 {9000, 9000, "I"},   {45000, 45000, "N"}, {10500, 10500, "A"}};
    for (const Case& c : cases) EXPECT_EQ(set.GetTableCode(c.female, c.male), c.code) << c.female << " " << c.male;
    double C = 1, D = 1;
    set.GetAbcValues("", C, D);
    EXPECT_EQ(C + D, 0);
}

TEST(ArikamaSet, OldLayoutIsConvertedAndWrittenBack) {
    TScratchFolder dir;
    dir.Write("env.ini", Crlf({"[工具径]", "隅半径=12", "[0_0テーブル]", "Count=2", "1=90,90,A", "2=105,105,B"}));
    const std::string path = dir.Path() + "env.ini";
    TArikamaSet set(0);
    set.LoadFromFile(path, 0);
    ASSERT_EQ(set.GetTable(0).Count(), 2);
    EXPECT_EQ(set.GetTable(0)[0], "A,B");
    EXPECT_EQ(set.GetTable(0)[1], "B,B");
    EXPECT_EQ(set.GirlSize.CommaText(), "90,105");
    EXPECT_EQ(set.ManSize.CommaText(), "90,105");
    TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("0_File", "Version", 0), 1);
    EXPECT_EQ(ini.ReadString("工具径", "隅半径", ""), "12");
    EXPECT_EQ(ini.ReadString("0_0テーブル", "1", ""), "A,B");
}

TEST(ArikamaSet, NoWriteBackWithoutAFile) {
    TScratchFolder dir;
    const std::string path = dir.Path() + "none.ini";
    TArikamaSet set(0);
    set.LoadFromFile(path, 0);
    set.LoadFromFile("", 0);
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(set.GetTableCode(12000, 15000), "");
}

TEST(ArikamaSet, SaveWritesTheSectionsByteForByte) {
    TScratchFolder dir;
    dir.Write("env.ini", Crlf({"[工具径]", "隅半径=14", ""}));
    TArikamaSet set(3);
    set.GetTable(3).Add("105,30");
    set.GetTable(3).Add("120,35");
    set.SetOtherValue(0, 1500);
    set.SetOtherValue(1, 1250);
    set.NobiGaeri = true;
    set.Koshikake = false;
    set.AbcTable.Add("0,16777215,10,20");
    set.SaveToFile(dir.Path() + "env.ini");
    std::vector<std::string> lines = {"[工具径]", "隅半径=14", "", "[3_File]", "Version=1", "",
                                      "[3_0テーブル]", "Count=0", "GirlSize=", "ManSize=", ""};
    for (int t = 1; t <= 4; ++t) {
        lines.push_back("[3_" + std::to_string(t) + "テーブル]");
        lines.push_back(t == 3 ? "Count=2" : "Count=0");
        if (t == 3) {
            lines.push_back("1=105,30");
            lines.push_back("2=120,35");
        }
        lines.push_back("");
    }
    lines.push_back("[3_その他テーブル]");
    lines.push_back("Count=25");
    lines.push_back("1=15");
    lines.push_back("2=12.5");
    for (int i = 3; i <= 25; ++i) lines.push_back(std::to_string(i) + "=0");
    for (const char* l : {"", "[3_柱もたせ]", "延び返り=1", "", "[3_蟻鎌継]", "腰掛=0", "", "[3_ABCテーブル]", "Count=1",
                          "1=0,16777215,10,20", ""})
        lines.push_back(l);
    EXPECT_EQ(dir.Read("env.ini"), Crlf(lines));
}

TEST(ArikamaSet, SaveAndReloadKeepEverything) {
    TScratchFolder dir;
    const std::string path = dir.Path() + "env.ini";
    dir.Write("env.ini", "");
    TArikamaSet a(8);
    a.LoadFromFile(path, 0);  // built-in table 0, written back
    a.GetTable(1).Add("120,10,20,30,40,50,60,70");
    a.GetTable(2).Add("150,11,22,33,44,55");
    a.GetTable(3).Add("120,15");
    a.GetTable(4).Add("999,1,2,3,4,5");
    for (int i = 0; i < 25; ++i) a.SetOtherValue(i, 100 * i + 25);
    a.NobiGaeri = true;
    a.Koshikake = false;
    a.AbcTable.Add("255,65280,12.5,30");
    a.SaveToFile(path);
    TArikamaSet b(8);
    b.LoadFromFile(path, 0);
    for (int t = 0; t < 5; ++t) EXPECT_TRUE(a.GetTable(t).Equals(b.GetTable(t))) << t;
    for (int i = 0; i < 25; ++i) EXPECT_EQ(b.GetOtherValue(i), 100 * i + 25) << i;
    EXPECT_TRUE(b.NobiGaeri);
    EXPECT_FALSE(b.Koshikake);
    EXPECT_TRUE(a.AbcTable.Equals(b.AbcTable));
    EXPECT_TRUE(a.GirlSize.Equals(b.GirlSize));
    EXPECT_TRUE(a.ManSize.Equals(b.ManSize));
    int32_t font = 0, back = 0;
    b.GetAbcColors("A", font, back);
    EXPECT_EQ(font, 255);
    EXPECT_EQ(back, 65280);
}

// Hand-worked record of set 8 (G from table 3) and set 3.
TEST(ArikamaSet, JointDimsFromTheTables) {
    TScratchFolder dir;
    dir.Write("env.ini", Crlf({"[0_File]", "Version=1", "[0_1テーブル]", "Count=2", "1=105,1,2,3,4,5", "2=120,6,7,8,9,10,11,12",
                               "[0_2テーブル]", "Count=1", "1=150,20,21,22", "[0_ABCテーブル]", "Count=1",
                               "1=0,16777215,39.5,15", "[0_その他テーブル]", "Count=5", "1=1", "2=2", "3=3", "4=4",
                               "5=5.004", "[8_File]", "Version=1", "[8_3テーブル]", "Count=1", "1=150,30", "[3_File]",
                               "Version=1", "[3_2テーブル]", "Count=1", "1=150,20,21,22", "[3_3テーブル]", "Count=1",
                               "1=120,44"}));
    const std::string path = dir.Path() + "env.ini";
    TArikamaSet s0(0), s8(8), s3(3);
    s0.LoadFromFile(path, 0);
    s8.LoadFromFile(path, 0);
    s3.LoadFromFile(path, 0);
    TJointDimRec r;
    s0.GetJointDims(r, 0, 12000, 12000, 12000, 15000);  // code A
    EXPECT_EQ(r[0], 3950);
    EXPECT_EQ(r[1], 1500);
    EXPECT_EQ(r[2], 600);
    EXPECT_EQ(r[10], 1000);
    EXPECT_EQ(r[42], 1100);
    EXPECT_EQ(r[43], 1200);
    EXPECT_EQ(r[5], 2000);
    EXPECT_EQ(r[4], 2100);
    EXPECT_EQ(r[7], 2200);
    EXPECT_EQ(r[19], 0);  // a short row gives 0, not a failure
    EXPECT_EQ(r[6], 100);
    EXPECT_EQ(r[13], 400);
    EXPECT_EQ(r[21], 500);  // 500.4 rounded
    s0.GetJointDims(r, 0, 12000, 12000, 10000, 15000);
    EXPECT_EQ(r[2], 100);
    EXPECT_EQ(r[42], 0);
    s8.GetJointDims(r, 0, 15000, 0, 0, 0);
    EXPECT_EQ(r[11], 15000 / 2 - 3000);
    s8.GetJointDims(r, 1, 15000, 0, 0, 0);
    EXPECT_EQ(r[11], 7500);
    s3.GetJointDims(r, 0, 12000, 0, 0, 0);
    EXPECT_EQ(r[4], 4400);
    EXPECT_EQ(r[5], 2000);
    s0.GetJointDimsChecked(r, 9000, 30000, 30000, 30000);  // all sizes cleared: first rows
    EXPECT_EQ(r[2], 100);
    EXPECT_EQ(r[0], 0);  // cell (90, 90) is "I": no ABC row
}

TEST(ArikamaSet, BadCountsTakeDefaultsAndAreReported) {
    TScratchFolder dir;
    std::vector<std::string> other = {"[1_File]", "Version=1", "[1_その他テーブル]", "Count=30"};
    for (int i = 1; i <= 30; ++i) other.push_back(std::to_string(i) + "=" + std::to_string(i));
    other.push_back("[1_1テーブル]");
    other.push_back("Count=x");
    dir.Write("env.ini", Crlf(other));
    std::vector<std::string> problems;
    TArikamaSet set(1);
    set.LoadFromFile(dir.Path() + "env.ini", 0, &problems);
    EXPECT_EQ(set.GetOtherValue(24), 2500);
    EXPECT_EQ(set.GetTable(1).Count(), 0);
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_THROW(set.GetOtherValue(25), ERangeError);
    EXPECT_THROW(set.GetTable(5), ERangeError);
}

// --- tenons --------------------------------------------------------------

TEST(HozoSet, BuiltInRowsBySize) {
    TScratchFolder dir;
    dir.Write("env.ini", Crlf({"[ホゾ設定]"}));
    THozoSet h;
    h.LoadFromFile(dir.Path() + "env.ini");
    ASSERT_EQ(h.Rows.Count(), 10);
    EXPECT_EQ(h.Rows[0], "90,79,29.8,55,30");
    TJointDimRec r;
    h.GetTenonDims(r, 10000);
    const double expected[6] = {7900, 2980, 5500, 3000, 3000, 3000};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(r[i], expected[i]) << i;
    h.GetTenonDims(r, 27000);
    EXPECT_DOUBLE_EQ(r[0], 7900);
    h.GetTenonDims(r, 27100);
    for (double v : r.Values) EXPECT_EQ(v, 0);
}

TEST(HozoSet, SavedRowsAndValuesReadBack) {
    TScratchFolder dir;
    const std::string path = dir.Path() + "env.ini";
    dir.Write("env.ini", Crlf({"[ホゾ設定]", "Count=7", "1=a", "2=b", "3=c", "4=d", "5=e", "6=f", "7=g"}));
    THozoSet h;
    for (const char* r : {"105,80,30,50,25", "120,81,31,51,26", "135,82,32,52,27", "150,83,33,53,28", "999,84,34,54,29"})
        h.Rows.Add(r);
    h.SetValue(4, 150);
    h.SetValue(7, 2500);
    h.SaveToFile(path);
    THozoSet back;
    back.LoadFromFile(path);
    EXPECT_TRUE(back.Rows.Equals(h.Rows));
    EXPECT_EQ(back.GetValue(4), 150);
    EXPECT_EQ(back.GetValue(7), 2500);
    EXPECT_EQ(TMemIniFile(path).ReadString("ホゾ設定", "7", ""), "g");
    TJointDimRec r;
    back.GetTenonDims(r, 10000);
    EXPECT_EQ(r[21], 150);
    EXPECT_EQ(r[4], 2500);
}

// --- joint environment -------------------------------------------------

TEST(NCEnvIni, JointBoltsWithOneKey) {
    TScratchFolder dir;
    dir.Write("s.ini", Crlf({"[仕口環境]", "仕口ボルトＣ=18"}));
    TNCEnvIni e(dir.Path() + "s.ini", 1);
    const double expected[7] = {5700, 5700, 1800, 1500, 2300, 4500, 2400};
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(e.GetJointBolt(i), expected[i]) << i;
    EXPECT_THROW(e.GetJointBolt(7), ERangeError);
    ASSERT_EQ(e.AriLengths.Count(), 5);
    EXPECT_EQ(e.AriLengths[0], "39.5");
    EXPECT_EQ(e.AriLengths.Objects(0), 11500);
    EXPECT_DOUBLE_EQ(e.HozoShift, 1250);
    EXPECT_TRUE(e.Outputs[44]);
}

TEST(NCEnvIni, StudValuesByKind) {
    TScratchFolder dir;
    dir.Write("s.ini", Crlf({"[仕口環境]", "間柱深さ柱頭=12", "間柱深さ柱脚=6", "[ｸﾘｱﾗﾝｽ]", "間柱ｸﾘｱ9=4", "間柱ｸﾘｱ2=3",
                             "窓台マグサｸﾘｱ2=7"}));
    TNCEnvIni k7(dir.Path() + "s.ini", 7);
    EXPECT_DOUBLE_EQ(k7.StudA, 1200);
    EXPECT_DOUBLE_EQ(k7.StudB, 1200);
    EXPECT_DOUBLE_EQ(k7.StudBCopy, 600);
    EXPECT_DOUBLE_EQ(k7.StudTenonHead, 3000);
    TNCEnvIni k5(dir.Path() + "s.ini", 5);
    EXPECT_DOUBLE_EQ(k5.StudA, 400);
    EXPECT_DOUBLE_EQ(k5.StudB, 300);
    EXPECT_DOUBLE_EQ(k5.StudTenonHead, 0);
    EXPECT_TRUE(k5.FrameNotch);
    EXPECT_DOUBLE_EQ(k5.FrameClear2, 700);
}

TEST(NCEnvIni, WindowFrameFromTheEnvironmentSettings) {
    TScratchFolder dir;
    dir.Write("s.ini", Crlf({"[仕口環境]"}));
    TScopedGlobal<TEnvSettings> env(gEnvSettings);
    gEnvSettings.ColmNotch = true;
    gEnvSettings.ColmNotchDepth = 1500;
    TNCEnvIni e(dir.Path() + "s.ini", 1);
    EXPECT_TRUE(e.FrameNotch && e.FrameStudNotch);
    EXPECT_DOUBLE_EQ(e.FrameClear2, 1500);
    gEnvSettings.ColmNotch = false;
    TNCEnvIni off(dir.Path() + "s.ini", 1);
    EXPECT_DOUBLE_EQ(off.FrameClear2, 0);
}

TEST(NCEnvIni, OutputSwitchesAndFallbackKeys) {
    struct Case {
        std::vector<std::string> lines;
        int kind;
        bool on;
    } cases[] = {{{"梁=0"}, 1, false}, {{"梁=2"}, 1, false}, {{}, 1, true}, {{"筋交い=0"}, 15, false},
                 {{"筋交い=0", "筋違い=1"}, 15, true}, {{"筋交い確認用=0"}, 16, false}};
    for (const Case& c : cases) {
        TScratchFolder dir;
        std::vector<std::string> lines = {"[出力設定]"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        dir.Write("s.ini", Crlf(lines));
        TNCEnvIni e(dir.Path() + "s.ini", 1);
        EXPECT_EQ(e.Outputs[static_cast<size_t>(c.kind)], c.on) << c.kind;
    }
}

TEST(NCEnvIni, MissingFileAndBrokenPairList) {
    TNCEnvIni none("", 1);
    EXPECT_EQ(none.GetJointBolt(0), 0);
    EXPECT_EQ(none.AriLengths.Count(), 0);
    EXPECT_FALSE(none.Outputs[0]);
    TScratchFolder dir;
    dir.Write("s.ini", Crlf({"[仕口環境]", "仕口長さ蟻=0,40,120,38"}));
    std::vector<std::string> problems;
    TNCEnvIni e(dir.Path() + "s.ini", 1, &problems);
    EXPECT_EQ(e.AriLengths.Count(), 5);
    EXPECT_EQ(problems.size(), 1u);
}

// --- the root ------------------------------------------------------------

TEST(NCSet, BuildsFromTheThreeFiles) {
    TScratchFolder dir;
    dir.Write("NCMaker.ini", Crlf({"[機械メーカー]", "会社名=フンデガー", "リスト数=4", "リスト1=フンデガー,7", "リスト2=宮川工機",
                                   "リスト3=宮川工機(新),x", "リスト4=\"平安 羽柄\",19", "[金物略称]", "数=3", "1=", "2=HD",
                                   "3=TS"}));
    dir.Write("env.ini", Crlf({"[0_File]", "Version=1", "[0_3テーブル]", "Count=1", "1=120,30", "[6_File]", "Version=1",
                               "[6_1テーブル]", "Count=1", "1=120,1,2,3,4,5", "[6_3テーブル]", "Count=1", "1=999,99",
                               "[印字]", "略称数=2", "略称1=K", "略称2="}));
    TNCSet nc(dir.Dir(), dir.Path() + "missing.ini", dir.Path() + "env.ini");
    EXPECT_EQ(nc.NcKind, 7);
    ASSERT_EQ(nc.MakerList.Count(), 2);
    EXPECT_EQ(nc.MakerList[1], "平安 羽柄");
    EXPECT_EQ(nc.MakerList.Objects(1), 19);
    EXPECT_EQ(nc.LoadProblems.size(), 1u);
    ASSERT_EQ(nc.MetalAbbrevs.Count(), 2);
    EXPECT_EQ(nc.MetalAbbrevs[0], "HD");
    EXPECT_EQ(nc.PrintAbbrevs.Count(), 1);
    EXPECT_DOUBLE_EQ(nc.GetCutterRadius(0), 1400);
    EXPECT_DOUBLE_EQ(nc.GetCutterRadius(1), 3850);
    EXPECT_THROW(nc.GetCutterRadius(2), ERangeError);
    EXPECT_DOUBLE_EQ(nc.DropHousingMinRest, 3000);
    EXPECT_TRUE(nc.GetArikamaSet(6).GetTable(3).Equals(nc.GetArikamaSet(0).GetTable(3)));
    EXPECT_EQ(nc.GetArikamaSet(6).GetTable(1).Count(), 1);
    EXPECT_THROW(nc.GetArikamaSet(16), ERangeError);
    // Missing sets were written back in the current layout.
    EXPECT_EQ(TMemIniFile(dir.Path() + "env.ini").ReadInteger("13_File", "Version", 0), 1);
    EXPECT_EQ(nc.EnvIni->GetJointBolt(0), 0);
}

TEST(NCSet, MissingFilesGiveDefaults) {
    TNCSet nc("", "", "");
    EXPECT_EQ(nc.NcKind, 0);
    EXPECT_EQ(nc.MakerList.Count(), 0);
    EXPECT_DOUBLE_EQ(nc.RouterMinLength, 700000);
    EXPECT_EQ(nc.GetArikamaSet(0).GetTableCode(12000, 15000), "");
    EXPECT_TRUE(nc.LoadProblems.empty());
}


// The shipped machine environment is in the current layout: building the
// settings from it changes nothing, and its tables are the built-in ones.
TEST(NCSet, ShippedEnvironmentIsReadAsItIs) {
    const std::string program = NUPERAKU_SOURCE_DIR "/data/program/";
    TScratchFolder dir;
    const std::string shipped = TScratchFolder::ReadBytes(program + "Master/Zairai/\xE6\xA8\x99\xE6\xBA\x96.ini");
    ASSERT_FALSE(shipped.empty());
    dir.Write("env.ini", shipped);
    TNCSet nc(program + "Master", "", dir.Path() + "env.ini");
    EXPECT_EQ(dir.Read("env.ini"), shipped);
    EXPECT_TRUE(nc.LoadProblems.empty());
    EXPECT_EQ(nc.NcKind, 1);  // 城南製作所: a maker whose NC writer exists
    ASSERT_EQ(nc.MakerList.Count(), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(nc.MakerList[i], cNcMakers[static_cast<size_t>(i + 1)].Name);
        EXPECT_EQ(nc.MakerList.Objects(i), i + 1);
    }
    EXPECT_EQ(nc.MachineIni->KakoList.Count(), 0);
    for (int n = 0; n < 16; ++n) {
        TStringList rows, female, male;
        ArikamaDefaultRows(n == 6 ? 0 : n == 15 ? 14 : n, rows);
        EXPECT_TRUE(nc.GetArikamaSet(n).GetTable(0).Equals(rows)) << n;
        ArikamaDefaultBounds(n, female, male);
        EXPECT_TRUE(nc.GetArikamaSet(n).GirlSize.Equals(female)) << n;
    }
    EXPECT_EQ(nc.GetArikamaSet(11).GetTable(0)[8], "0,0,0,0,0,0,0,D,E,F,G,G,G,G,G");
    EXPECT_EQ(nc.HozoSet->Rows.Count(), 10);
    EXPECT_EQ(TScratchFolder::ReadBytes(program + "Master/Zairai/_List.dat"), "\x95\x57\x8F\x80,0\r\n");
}

// --- joint code names --------------------------------------------------

TEST(JointCodeNames, ProjectNamesOverTheBuiltInOnes) {
    TScratchFolder dir;
    dir.Write("joints.ini", Crlf({"[仕口名称]", "鎌継手オス=カマ", "平ホゾ=ヒラ"}));
    TScopedOpenProjectIniSFile s(dir.Path() + "joints.ini");
    LoadJointCodeNames();
    EXPECT_EQ(JointCodeNames[5], "カマ");
    EXPECT_EQ(JointCodeNames[6], "鎌継手メス");
    EXPECT_EQ(JointCodeNames[20], "ヒラ");
    EXPECT_EQ(JointCodeNames[23], "ヒラ");
    EXPECT_EQ(JointCodeNames[64], "やとい継手");
    SetOpenProjectIniSFileForTest("");
    LoadJointCodeNames();
    EXPECT_EQ(JointCodeNames[5], "鎌継手オス");
}

// The rows the NC writers convert strictly, hand-edited: the column
// bearing rows "limit,minimum" (mm, the minimum 0 when missing) of every
// maker, and 丸仲Kuretec's hardware rows, whose fourth and fifth fields are
// record codes of a signed byte (-128 to 127). Text that is no number there
// refuses the commands naming the row; the numbers in range pass, and a
// hardware row of another maker is not read as codes.
TEST(MachineIni, RowsTheWritersConvertStrictlyRefuseTheCommandsNamingTheRow) {
    struct Case {
        const char* Maker;
        const char* Section;
        const char* Row;
        bool Refused;
    } const cases[] = {
        {"城南製作所", "城南製作所_柱もたせ", "105,120", false},
        {"城南製作所", "城南製作所_柱もたせ", "120", false},
        {"城南製作所", "城南製作所_柱もたせ", "1.2e2,10", false},
        {"城南製作所", "城南製作所_柱もたせ", "abc,120", true},
        {"城南製作所", "城南製作所_柱もたせ", ",120", true},
        {"城南製作所", "城南製作所_柱もたせ", "105,12O", true},
        {"城南製作所", "城南製作所_柱もたせ", "105,1e400", true},
        {"丸仲Kuretec", "丸仲Kuretec_金物", "ホールダウン,HD,HD,127,-128", false},
        {"丸仲Kuretec", "丸仲Kuretec_金物", "ホールダウン,HD,HD,,5", false},
        {"丸仲Kuretec", "丸仲Kuretec_金物", "羽子板ボルト,H", false},
        {"丸仲Kuretec", "丸仲Kuretec_金物", "ホールダウン,HD,HD,128,5", true},
        {"丸仲Kuretec", "丸仲Kuretec_金物", "ホールダウン,HD,HD,5,-129", true},
        {"丸仲Kuretec", "丸仲Kuretec_金物", "ホールダウン,HD,HD,1e0,5", true},
        {"丸仲Kuretec", "丸仲Kuretec_金物", "ホールダウン,HD,HD,5,x", true},
        // The writer cuts a row at its commas alone: a shipped master name
        // holds a blank, and a blank inside a code is no whole number.
        {"丸仲Kuretec", "丸仲Kuretec_金物", "アンカーボルト M12（SS400）,A12,A12,31", false},
        {"丸仲Kuretec", "丸仲Kuretec_金物", "アンカーボルト M16（SS400）,A16,A16,32,-1", false},
        {"丸仲Kuretec", "丸仲Kuretec_金物", "ホールダウン,HD,HD,3 1,5", true},
        {"丸仲Kuretec", "丸仲Kuretec_金物", "ホールダウン,HD,HD, ,5", true},
        // The APS heights are cut at their commas alone too: a blank inside
        // the size is text the size is never found as, not a third field.
        {"城南製作所", "城南製作所_APS蟻高さ", "105 1e3,85", false},
        {"城南製作所", "城南製作所_APS蟻高さ", "105,1e3", true},
        {"城南製作所", "城南製作所_金物", "ホールダウン,HD,HD,x,y", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Section) + " " + c.Row);
        TScratchFolder dir;
        dir.Write("NCMaker.ini", Crlf({"[機械メーカー]", std::string("会社名=") + c.Maker, "", std::string("[") + c.Section + "]",
                                       "数=1", std::string("1=") + c.Row, ""}));
        const TNCSet set(dir.Dir(), "", "");
        const std::string why = set.MachineEnvRefusal("NC出力");
        if (!c.Refused) {
            EXPECT_EQ(why, "");
            continue;
        }
        EXPECT_EQ(why.rfind("NC出力は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。", 0), 0u) << why;
        EXPECT_NE(why.find(dir.Dir()), std::string::npos) << why;
        EXPECT_NE(why.find(std::string("[") + c.Section + "] 1=" + c.Row), std::string::npos) << why;
        // Read all the same, the row is passed over rather than stopping the run.
        EXPECT_NO_THROW((void)set.MachineIni->MatchColumnBearing(100, 100));
    }
}

// The なぶり rows (flag, width, depth) are cut at their commas alone, as the
// joint decision reads them: a flag with a blank in it is no "1" there and
// is noted; a blank inside a length is no fourth field, but no number
// either, and is noted as every length that is not a number whole.
TEST(NaburiRows, CheckedAsTheJointDecisionCutsThem) {
    const struct {
        const char* Row;
        bool Noted;
    } cases[] = {{"1,10.5,20.0", false}, {"0,0.0,0.0", false},    {"1 ,10.5,20.0", true},
                 {"1,10.5,2 0", true},   {"0 1,10.5,20.0", true}, {"1,10.5", true},
                 {"1,10.5,20.0,5", true}, {"1, 15 ,0.0", false},  {"1,-15,0.0", false},
                 {"1,abc,0.0", true},     {"1,１５,0.0", true},
                 {"1,0x0F,0.0", true},    {"1,15abc,0.0", true},  {"1,15.0,abc", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        TScratchFolder dir;
        dir.Write("m.ini", Crlf({"[なぶり]", std::string("梁=") + c.Row, ""}));
        TMemIniFile ini(dir.Dir() + "/m.ini");
        NoteUnfitNaburi(ini);
        EXPECT_EQ(!ini.UnfitValues().empty(), c.Noted);
    }
}

// The ABC table's rows "font,back,C,D" of the machine settings: the
// colours whole numbers (the table's page showed none else), C and D
// lengths the joints read by their digits ("1e3" as 13 mm). A row that is
// neither refuses the commands that read the machine settings, naming it;
// plain rows, and a row of colours alone, pass.
TEST(ArikamaSet, AbcRowsNoFieldHoldsRefuseTheCommandsNamingTheRow) {
    struct Case {
        const char* Row;
        bool Refused;
    } const cases[] = {
        {"255,65280,1.5,2", false}, {"0,16777215", false},    {"0,16777215,,", false},
        {"red,0,1,2", true},        {"1e0,0,1,2", true},      {"0,16777215,1e3,2", true},
        {"0,16777215,1,NAN", true}, {"0,16777215,21474837,0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Row);
        TScratchFolder dir;
        dir.Write("env.ini", Crlf({"[0_File]", "Version=1", "", "[0_ABCテーブル]", "Count=1", std::string("1=") + c.Row, ""}));
        const TNCSet set("", "", dir.Path() + "env.ini");
        const std::string why = set.MachineEnvRefusal("NC出力");
        if (!c.Refused) {
            EXPECT_EQ(why, "");
            continue;
        }
        EXPECT_EQ(why.rfind("NC出力は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。", 0), 0u) << why;
        EXPECT_NE(why.find(std::string("[0_ABCテーブル] 1=") + c.Row), std::string::npos) << why;
    }
}

// The code table (table 0) of a dimension set: one cell per female bound,
// each one letter "A" to "Z" or "0" for no code. The joints rank a pair by
// the letter's place from "A" and look its ABC row up by it, so "a" ranked
// past "Z", "AB" read as "A" and "1" as no code, without a word. A row
// holding any other cell refuses the commands that read the machine
// settings, naming the row; the shipped letters, "Z" and "0" pass, in the
// present layout and in the old one of (female, male, code) rows.
TEST(ArikamaSet, ACodeTableCellThatIsNoLetterRefusesTheCommandsNamingTheRow) {
    struct Case {
        const char* Cell;
        bool Refused;
    } const cases[] = {
        {"A", false}, {"Z", false}, {"0", false}, {"I", false}, {"a", true}, {"AB", true}, {"1", true},
        {"", true},   {"@", true},  {"[", true},  {"Ａ", true}, {"0A", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.Cell + "]");
        for (const bool old : {false, true}) {
            SCOPED_TRACE(old ? "old layout" : "code rows");
            TScratchFolder dir;
            const std::string row = old ? std::string("2=105,105,") + c.Cell : std::string("2=A,") + c.Cell + ",B";
            dir.Write("env.ini", Crlf({"[13_File]", std::string("Version=") + (old ? "0" : "1"), "", "[13_0テーブル]",
                                       "Count=2", old ? "1=90,90,A" : "1=0,0,0", row, ""}));
            const TNCSet set("", "", dir.Path() + "env.ini");
            const std::string why = set.MachineEnvRefusal("仕口[全自動]");
            if (!c.Refused) {
                EXPECT_EQ(why, "");
                continue;
            }
            EXPECT_EQ(why.rfind("仕口[全自動]は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。", 0), 0u)
                << why;
            EXPECT_NE(why.find("[13_0テーブル] " + row), std::string::npos) << why;
            // The old layout is not written over with what it could not read.
            EXPECT_EQ(TMemIniFile(dir.Path() + "env.ini").ReadInteger("13_File", "Version", -1), old ? 0 : 1);
        }
    }
}

}  // namespace

// --- damaged counts --------------------------------------------------------

// A hand-edited or truncated file with a count of billions reads the rows it
// holds; the cut count is named in the problems.
TEST(DamagedCounts, EveryNumberedListReadsOnlyTheRowsItHolds) {
    TScratchFolder dir;
    const std::string huge = "2147483647";
    dir.Write("NCMaker.ini",
              Crlf({"[機械メーカー]", "会社名=宮川工機", "リスト数=" + huge, "リスト1=フンデガー,7", "リスト2=宮川工機,20",
                    "[金物略称]", "数=" + huge, "1=HD", "2=TS", "[宮川工機_加工]", "数=" + huge, "1=A", "3=C"}));
    dir.Write("env.ini", Crlf({"[6_File]", "Version=1", "[6_1テーブル]", "Count=" + huge, "1=120,1,2,3,4,5", "2=150,1,2,3,4,5",
                               "[1_File]", "Version=1", "[1_ABCテーブル]", "Count=" + huge, "1=5,255", "[ホゾ設定]", "Count=" + huge,
                               "1=105,80,30,50,25", "[印字]", "略称数=" + huge, "略称1=K"}));
    TNCSet nc(dir.Dir(), dir.Path() + "missing.ini", dir.Path() + "env.ini");
    EXPECT_EQ(nc.MakerList.Count(), 2);
    EXPECT_EQ(nc.MetalAbbrevs.Count(), 2);
    EXPECT_EQ(nc.PrintAbbrevs.Count(), 1);
    EXPECT_EQ(nc.MachineIni->KakoList.Count(), 2);  // rows 1 and 3; the missing 2 is skipped as before
    EXPECT_EQ(nc.GetArikamaSet(6).GetTable(1).Count(), 2);
    EXPECT_EQ(nc.GetArikamaSet(1).AbcTable.Count(), 1);
    EXPECT_EQ(nc.HozoSet->Rows.Count(), 1);
    int named = 0;
    for (const std::string& p : nc.LoadProblems) named += p.find(huge) != std::string::npos ? 1 : 0;
    EXPECT_GE(named, 3) << "the cut counts are reported";
}

// Rows with defaults of their own may be absent; a count within them keeps
// its defaults, as an undamaged file does.
TEST(DamagedCounts, DefaultedRowsStayWithinTheirSlots) {
    TScratchFolder dir;
    dir.Write("env.ini", Crlf({"[0_File]", "Version=1", "[0_0テーブル]", "Count=3", "[0_1テーブル]", "Count=3", "1=x"}));
    TArikamaSet set(0);
    std::vector<std::string> problems;
    set.LoadFromFile(dir.Path() + "env.ini", 0, &problems);
    EXPECT_EQ(set.GetTable(0).Count(), 3);
    EXPECT_EQ(set.GetTable(1).Count(), 1);
    EXPECT_EQ(problems.size(), 1u);
}
