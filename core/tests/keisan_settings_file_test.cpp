#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_labels.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "tests/support/scratch_folder.h"

namespace {

const std::string kFixtures = std::string(NUPERAKU_FIXTURES) + "/keisan/";

// A private folder with a project, a master and a pattern folder, removed
// afterwards.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(fScratch.Dir().empty());
        root = fScratch.Dir();  // ASCII, so the same in CP932
        project = root + "/project";
        master = root + "/master";
        patterns = root + "/patterns";
        ASSERT_TRUE(ForceDirectories(project));
        ASSERT_TRUE(ForceDirectories(master));
        ASSERT_TRUE(ForceDirectories(patterns));
    }
    TScratchFolder fScratch;

    std::string ProjectFile() const { return project + "/構造計算用設定.ini"; }
    std::string MasterFile() const { return master + "/構造計算用設定.ini"; }

    void UseFixtures() {
        ASSERT_TRUE(CopyFile(kFixtures + "short_lists.ini", ProjectFile(), false));
        ASSERT_TRUE(CopyFile(kFixtures + "pattern_kyoyou.ini", patterns + "/作図環境_許容.ini", false));
        ASSERT_TRUE(CopyFile(kFixtures + "pattern_hekiryo.ini", patterns + "/作図環境_壁量.ini", false));
    }

    static void WriteIni(const std::string& Path, const std::vector<std::string>& Lines) {
        TStringList list;
        for (const auto& l : Lines) list.Add(l);
        list.SaveToFile(Path);
    }

    static std::vector<std::string> Lines(const std::string& Path) {
        TStringList list;
        list.LoadFromFile(Path);
        std::vector<std::string> lines;
        for (const auto& item : list) lines.push_back(item.text);
        return lines;
    }

    static bool Has(const std::vector<std::string>& Lines, const std::string& Line) {
        for (const auto& l : Lines)
            if (l == Line) return true;
        return false;
    }

    void Load(TKeisanEnv& Env) { Env.LoadFromIni(patterns, project, master); }

    // An edit of one text in the file, as a user makes it in an editor.
    static void Replace(const std::string& Path, const std::string& From, const std::string& To) {
        std::string bytes = LoadFileBytes(Path);
        const size_t at = bytes.find(From);
        ASSERT_NE(at, std::string::npos) << From;
        bytes.replace(at, From.size(), To);
        SaveFileBytes(Path, bytes);
    }

    std::string root, project, master, patterns;
};

template <size_t N>
void ExpectRow(const std::array<double, N>& Row, std::vector<double> Expected, const char* What) {
    ASSERT_EQ(Expected.size(), N) << What;
    for (size_t i = 0; i < N; ++i) EXPECT_DOUBLE_EQ(Row[i], Expected[i]) << What << " [" << i << "]";
}

TEST_F(SettingsFileTest, WithoutAnyFileEverySettingTakesItsDefault) {
    TKeisanEnv env;
    Load(env);
    EXPECT_TRUE(env.LoadProblems.empty());

    ExpectRow(env.HekiRyo46Yuka[0], {0.11, 0.29, 0.15, 0.46, 0.34, 0.18}, "46 light");
    ExpectRow(env.HekiRyo46Yuka[1], {0.15, 0.33, 0.21, 0.50, 0.39, 0.24}, "46 heavy");
    ExpectRow(env.HekiRyo46Tasetsu[0], {0.25, 0.43, 0.33, 0.60, 0.51, 0.35}, "snow 1 m");
    ExpectRow(env.HekiRyo46Tasetsu[1], {0.39, 0.57, 0.51, 0.74, 0.68, 0.55}, "snow 2 m");
    EXPECT_DOUBLE_EQ(env.HekiRyoMi, 0.5);
    ExpectRow(env.TouBai[0], {1.0, 1.0, 1.0}, "grade 1");
    ExpectRow(env.TouBai[1], {1.25, 1.2, 1.2}, "grade 2");
    ExpectRow(env.TouBai[2], {1.5, -1, -1}, "grade 3");
    EXPECT_DOUBLE_EQ(env.Cpi, -0.2);
    ExpectRow(env.WallCpe, {0.8, 0, -0.4}, "wall Cpe");
    ExpectRow(env.RoofCpe[0], {0, -1.0, -0.5}, "roof <10");
    ExpectRow(env.RoofCpe[2], {0.2, -0.3, -0.5}, "roof 30");
    ExpectRow(env.RoofCpe[4], {0.8, 0, -0.5}, "roof 90");
    ExpectRow(env.RoofPeak[0], {-4.3, 0}, "peak");
    ExpectRow(env.RoofPeak[2], {-3.2, 0}, "peak 30");
    EXPECT_DOUBLE_EQ(env.Syuki, 1.0);
    ExpectRow(env.NValueSuji[0][0], {0, 0, 0, 0.5, 0.5, 0, 0.5, 0.5, 0, 2.0, 2.0, 0}, "15x90 top");
    ExpectRow(env.NValueSuji[3][1], {2.0, 0, 0, 2.5, 0, 0, 2.5, 0, 0, 4.0, 0, 0}, "90x90 bottom");
    ExpectRow(env.NValueSuji[4][2], {0, 0, 0, 0.5, -0.5, 0, 0.5, -0.5, 0, 2.0, -2.0, 0}, "none cross");
    ExpectRow(env.NValueSuji[4][0], {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "none top");
    EXPECT_DOUBLE_EQ(env.FlplBeam, 12);
    ExpectRow(env.ColmSWari[0], {33, 30}, "light columns");
    ExpectRow(env.ColmSWari[1], {30, 28}, "heavy columns");
    EXPECT_DOUBLE_EQ(env.BeamEdgeForce, 3000);
    EXPECT_DOUBLE_EQ(env.NValueDist, 1000);
    EXPECT_DOUBLE_EQ(env.KazyuToutoSyu, 50);
    EXPECT_EQ(env.HiuchiKuga, 1);
    EXPECT_EQ(env.WallBunpPosi, 1);
    EXPECT_EQ(env.WallPostWay, 1);
    EXPECT_DOUBLE_EQ(env.TWallHeight, 1350);
    EXPECT_DOUBLE_EQ(env.ZyuTWallLongMin, 900);
    EXPECT_DOUBLE_EQ(env.ZyuTWallLongMax, 2000);
    EXPECT_DOUBLE_EQ(env.SujiWHRate, 3.5);
    EXPECT_DOUBLE_EQ(env.WallLineDist, 150);
    EXPECT_EQ(env.HKouMHeader, "H");
    EXPECT_TRUE(env.ColmJointCrossWall);
    EXPECT_TRUE(env.BalanceFlpl);
    EXPECT_FALSE(env.BalanceNGEccent);
    EXPECT_DOUBLE_EQ(env.ZyuTWallHeight, 360);
    EXPECT_EQ(env.ColmDusa[0], (TColmDusa{"T1", 1.9, "胴差を柱にかたぎ大入れ短ほぞ差しの上、羽子板ボルト、かね折り金物又は同等以上の仕口", 1.9}));
    EXPECT_EQ(env.ColmDusa[2], (TColmDusa{"T3", 3.0, "胴差を通し柱に15KN用引き寄せ金物を水平に用いて緊結", 3.0}));
    EXPECT_EQ(env.OutBeamEdge[3].Symbol, "D");
    EXPECT_TRUE(env.SujiMetalBeam && env.DriftRRig && env.KisoCrossDivi && env.LevePowerDec && env.WindUseCe &&
                env.KisoQSpanRate1 && env.UseCeOne);
    EXPECT_FALSE(env.WindUseCf || env.BeamIntoCheck || env.HaneBeamDivi || env.KosiWallNoForce || env.OpenKazyu);
    EXPECT_EQ(env.DriftRLim, 120);
    EXPECT_DOUBLE_EQ(env.ConkQLongBai, 1.5);
    EXPECT_DOUBLE_EQ(env.ConkFLongBai, 2.0);
    EXPECT_DOUBLE_EQ(env.MitsuDist, 100);

    EXPECT_EQ(env.KyoSta_KijunFile, "構造計算書（基準）.ini");
    EXPECT_TRUE(env.KyoSta_ChkList);
    EXPECT_FALSE(env.HekSta_ChkList);
    EXPECT_EQ(env.KyoSta_Ouryoku, (std::array<bool, 9>{true, true, true, false, false, false, false, false, false}));
    EXPECT_EQ(env.HekSta_Ouryoku, env.KyoSta_Ouryoku);
    EXPECT_DOUBLE_EQ(env.KyoSta_OuryokuSiz, 4);
    ASSERT_EQ(env.KyoSta_Sekkei.size(), 4u);
    EXPECT_EQ(env.KyoSta_Sekkei[0], "この構造計算書は主として次のものに基づき安全性を確認することとした");
    EXPECT_EQ(env.KyoSta_Sekkei[3], "　3. 木質構造設計規準・同解説");
    for (const auto& z : env.KyoSta_Zumen) EXPECT_EQ(z, "未設定");
    for (const auto& z : env.GaiSta_Zumen) EXPECT_EQ(z, "未設定");
    for (const auto& z : env.HekSta_Zumen) EXPECT_EQ(z, "未設定");
    EXPECT_EQ(env.GaiSta_SikKyu, "　級");
    EXPECT_EQ(env.GaiSta_SikSyouGo, "　　　　");
    EXPECT_EQ(env.GaiSta_SikSya, "　　　　　");
    EXPECT_EQ(env.GaiSta_SikKenGo, "　　　");
    EXPECT_EQ(env.GaiSta_SikTel, "");
    EXPECT_EQ(env.HekSta_KijunFile, "壁量計算書（基準）.ini");
    EXPECT_EQ(env.KyoSta_Ippan[0], (TStaUnit{2, 1, 0}));
    EXPECT_EQ(env.HekSta_Kiso[92], (TStaUnit{0, 0, 3}));

    EXPECT_EQ(env.SinHekiRyo->Count(), 48);
    EXPECT_EQ(env.ZishinZ->Count(), 6);
    EXPECT_EQ(env.FuuHekiRyo->Count(), 9);
    EXPECT_EQ(env.TihyoMenSodo->Count(), 4);
    EXPECT_EQ(env.ZibanSyu->Count(), 3);
    EXPECT_EQ(env.SunpKeiIkei->Count(), 16);
    EXPECT_EQ(env.SunpKeiDou->Count(), 6);
    EXPECT_EQ(env.ZibanSyu->GetItem(2)->Name, "第３種地盤");
    EXPECT_DOUBLE_EQ(env.TihyoMenSodo->GetItem(3)->GfLow, 3.1);
}

// The fixture is a CP932 project copy with short and long lists, one list
// item that is no number, a bad report unit, quoted names and keys holding
// ㎜ ㎡ ①, plus a section the settings do not own.
TEST_F(SettingsFileTest, FixtureLoadsShortListsQuotedNamesAndGoesOnPastABadItem) {
    UseFixtures();
    TKeisanEnv env;
    Load(env);

    // Short list: the missing elements take the default's; a seventh item is ignored.
    ExpectRow(env.HekiRyo46Yuka[0], {0.2, 0.3, 0.4, 0.46, 0.34, 0.18}, "short");
    ExpectRow(env.HekiRyo46Yuka[1], {0.15, 0.33, 0.21, 0.50, 0.39, 0.24}, "long");
    // The unreadable item gives that key its default ...
    ExpectRow(env.TouBai[1], {1.25, 1.2, 1.2}, "bad item");
    ExpectRow(env.TouBai[2], {1.6, -1, -1}, "one item");
    // ... and the load went on: keys after it come from the file.
    EXPECT_EQ(env.Frac, 1);
    EXPECT_DOUBLE_EQ(env.NValueDist, 1200);  // section title with ㎜
    ExpectRow(env.WallCpe, {0.7, 0, -0.5}, "wall Cpe");        // spare element untouched
    ExpectRow(env.RoofCpe[1], {0.1, -1.0, -0.6}, "roof 10");   // windward negative from the default
    ExpectRow(env.NValueSuji[0][0], {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "14 items");
    EXPECT_EQ(env.ColmDusa[0], (TColmDusa{"T9", 2.5, "胴差, 金物A", 1.5}));
    EXPECT_EQ(env.ColmDusa[1].Code, "T8");
    EXPECT_DOUBLE_EQ(env.ColmDusa[1].Rate, 1.9);
    EXPECT_EQ(env.OutBeamEdge[3].Symbol, "Z");
    EXPECT_EQ(env.KyoSta_Sekkei, (std::vector<std::string>{"方針①", "　2. ㎜と㎡"}));

    // Drawing choices against the pattern names.
    EXPECT_EQ(env.KyoSta_Zumen[0], "梁伏図①");   // plan pattern
    EXPECT_EQ(env.KyoSta_Zumen[3], "梁伏図 A");   // quoted because of its blank
    EXPECT_EQ(env.KyoSta_Zumen[1], "未設定");     // the key itself names no pattern
    EXPECT_EQ(env.KyoSta_Zumen[18], "基礎反力図");
    // A plan pattern where a section one is due: kept as the file holds it,
    // the report leaves the figure out and says so.
    EXPECT_EQ(env.KyoSta_Zumen[19], "梁伏図①");
    EXPECT_EQ(env.KyoSta_Zumen[20], "軸組図①");
    EXPECT_EQ(env.KyoSta_Zumen[21], "未設定");
    EXPECT_EQ(env.GaiSta_Zumen[2], "基礎反力図");
    EXPECT_EQ(env.GaiSta_Zumen[3], "未設定");
    EXPECT_EQ(env.HekSta_Zumen[0], "柱壁伏図");   // from the wall-quantity patterns
    EXPECT_EQ(env.HekSta_Zumen[14], "立面図");
    EXPECT_EQ(env.HekSta_Zumen[15], "未設定");

    EXPECT_EQ(env.KyoSta_Ippan[0], (TStaUnit{2, 3, 0}));
    EXPECT_EQ(env.KyoSta_Ippan[5], (TStaUnit{10, 16, 2}));  // "1,256": the entry's default

    // Each value replaced by a default is named, with its section and key.
    ASSERT_EQ(env.LoadProblems.size(), 2u);
    EXPECT_NE(env.LoadProblems[0].find("[等級倍率] ２等級=1.25,abc,1.2"), std::string::npos);
    EXPECT_NE(env.LoadProblems[1].find("建設予定地概要_Tc=1,256"), std::string::npos);
}

TEST_F(SettingsFileTest, RoundTripThroughTheProjectCopyKeepsForeignSections) {
    UseFixtures();
    TKeisanEnv first;
    Load(first);
    first.UseCeOne = false;                      // its section title holds "Ce=1"
    first.GaiSta_SikSyozai = "東京都 千代田区";  // a text keeps its blank
    first.KyoSta_Sekkei[0] = "方針, ①";
    first.SunpKeiDou->GetItem(5)->Factor = 0.123456789;  // more than 8 decimals
    first.SaveToIni(project);

    // The file's own text, line by line (CP932 bytes).
    auto lines = Lines(ProjectFile());
    const char* expected[] = {
        "[令46条 耐震必要壁量 床面積に乗ずる係数[m/㎡]]",
        "軽い屋根=0.2,0.3,0.4,0.46,0.34,0.18",
        "重い屋根=0.15,0.33,0.21,0.5,0.39,0.24",
        "耐風必要壁量=0.5",
        "２等級=1.25,1.2,1.2",
        "Cpi=-0.2",
        "Cpe=0.7,-0.5,0",
        "10度=0.1,-0.6,-1",
        "30度=0.2,-0.5,-0.3",
        "[建築物の設計用一次固有周期[s]]",
        "固有周期=1",
        "15×90上=1,2,3,4,5,6,7,8,9,10,11,12",
        "[Ｎ値計算の最寄距離[㎜]]",
        "最寄距離=1200",
        "必要引張耐力=3000",
        "梁せい条件のチェック=0",
        "引張耐力検定直交壁=1",
        "柱の片側に胴差がとりつく=T9,2.5,\"胴差, 金物A\",1.5",
        "その他=Z",
        "行数=2",
        "1行目=方針, ①",
        "資格所在=東京都 千代田区",
        "5=9999,0.12345679",
        "3行目=読まれない行",  // beyond 行数: kept, not read
        "梁伏図=\"梁伏図 A\"",
        "立面図=梁伏図①",  // a choice no section pattern carries: kept
        "建物概要_モジュール=3,0",
        "建設予定地概要_Tc=16,2",
        "[地震地域係数Z]",
        "Count=6",
        "3=1",
        "0=Ⅰ,5,250,0.1,2,1.8",
        "土台=1,1,1,300,225,300,16,16,16,2,1,2,1.36,1.25,1.05",
        "47=3,200,2,2,1,(31+0.19*%H%)*%K2%*%Z%",
        "[ユーザーメモ①]",
        "メモ㎡=残す値",
    };
    for (const char* line : expected) EXPECT_TRUE(Has(lines, line)) << line;
    // ㎡ is 87 75 in CP932, as an independent encoder writes it.
    EXPECT_TRUE(Has(lines, "\x83\x81\x83\x82\x87\x75=\x8E\x63\x82\xB7\x92\x6C"));

    TKeisanEnv second;
    Load(second);
    EXPECT_DOUBLE_EQ(second.SunpKeiDou->GetItem(5)->Factor, 0.12345679);
    second.SunpKeiDou->GetItem(5)->Factor = 0.123456789;
    EXPECT_EQ(second.Compare(first), 0);
    EXPECT_FALSE(second.UseCeOne);
    EXPECT_EQ(second.GaiSta_SikSyozai, "東京都 千代田区");
    EXPECT_TRUE(second.LoadProblems.empty());
    EXPECT_EQ(second.KyoSta_Zumen[3], "梁伏図 A");
}

TEST_F(SettingsFileTest, ProjectCopyHidesTheMasterCopy) {
    WriteIni(MasterFile(), {"[端数処理]", "端数処理=2", "[Cpi]", "Cpi=-0.5"});
    TKeisanEnv env;
    Load(env);
    EXPECT_EQ(env.Frac, 2);  // no project copy: the master's
    EXPECT_DOUBLE_EQ(env.Cpi, -0.5);

    WriteIni(ProjectFile(), {"[cpi]", "CPI=-0.3"});  // letter case does not matter
    Load(env);
    EXPECT_EQ(env.Frac, 0);  // the default, not the master's
    EXPECT_DOUBLE_EQ(env.Cpi, -0.3);

    // Without a project folder the master is read.
    env.LoadFromIni(patterns, "", master);
    EXPECT_EQ(env.Frac, 2);
}

TEST_F(SettingsFileTest, UnreadableSingleValuesTakeDefaultsAndAreNoted) {
    WriteIni(ProjectFile(), {"[端数処理]", "端数処理=abc", "[床面に用いる梁せい条件]", "梁せい条件=1.5.3",
                             "梁せい条件のチェック=2", "[構造計算書の設計方針]", "行数=x"});
    TKeisanEnv env;
    Load(env);
    EXPECT_EQ(env.Frac, 0);
    EXPECT_DOUBLE_EQ(env.FlplBeam, 12);
    EXPECT_TRUE(env.FlplBeamCheck);  // any non-zero integer is true
    EXPECT_EQ(env.KyoSta_Sekkei.size(), 4u);
    EXPECT_EQ(env.LoadProblems.size(), 3u);
}

TEST_F(SettingsFileTest, DesignPolicyLineCounts) {
    struct {
        const char* count;
        size_t lines;
    } cases[] = {{"0", 0}, {"-3", 0}, {"6", 6}, {"99999999", 1000}};
    for (const auto& c : cases) {
        WriteIni(ProjectFile(), {"[構造計算書の設計方針]", std::string("行数=") + c.count, "5行目=五"});
        TKeisanEnv env;
        Load(env);
        ASSERT_EQ(env.KyoSta_Sekkei.size(), c.lines) << c.count;
        if (c.lines >= 6) {
            EXPECT_EQ(env.KyoSta_Sekkei[4], "五");
            EXPECT_EQ(env.KyoSta_Sekkei[5], "");
            EXPECT_EQ(env.KyoSta_Sekkei[1], "　1. 建築基準法並び施行令及び告示");
        }
    }
}

TEST_F(SettingsFileTest, ReloadingReplacesEveryValue) {
    UseFixtures();
    TKeisanEnv env;
    Load(env);
    std::filesystem::remove(PathToUtf8(ProjectFile()));
    Load(env);  // now every default again
    TKeisanEnv fresh;
    Load(fresh);
    EXPECT_EQ(env.Compare(fresh), 0);
    EXPECT_TRUE(env.LoadProblems.empty());
}

// Every calculation loads the settings again: while the files are as they
// were the load gives the same settings and notes, and an edit between two
// loads is seen, even one of the same size within the same second, of the
// settings file or of a pattern file.
TEST_F(SettingsFileTest, LoadingAgainSeesEveryEditBetweenLoads) {
    UseFixtures();
    TKeisanEnv first, again;
    Load(first);
    Load(again);
    EXPECT_EQ(again.Compare(first), 0);
    EXPECT_EQ(again.LoadProblems, first.LoadProblems);
    EXPECT_EQ(again.LoadProblems.size(), 2u);

    Replace(ProjectFile(), "最寄距離=1200", "最寄距離=1300");
    Load(again);
    EXPECT_DOUBLE_EQ(again.NValueDist, 1300);
    EXPECT_EQ(again.KyoSta_Zumen[0], "梁伏図①");

    Replace(patterns + "/作図環境_許容.ini", "名称1=梁伏図①", "名称1=梁伏図②");
    Load(again);
    // The pattern it named is gone: the choice stays for the report to say
    // and for a save to keep.
    EXPECT_EQ(again.KyoSta_Zumen[0], "梁伏図①");

    // The master copy once the project copy goes.
    ASSERT_TRUE(CopyFile(kFixtures + "short_lists.ini", MasterFile(), false));
    Replace(MasterFile(), "最寄距離=1200", "最寄距離=1500");
    std::filesystem::remove(PathToUtf8(ProjectFile()));
    Load(again);
    EXPECT_DOUBLE_EQ(again.NValueDist, 1500);
}

// Saving settings the file already holds leaves the file alone, however
// often; a changed setting, or a file changed by someone else since, is
// written.
TEST_F(SettingsFileTest, SavingWritesOnlyWhatChanged) {
    UseFixtures();
    TKeisanEnv env;
    Load(env);
    env.SaveToIni(project);
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    const std::filesystem::path file = PathToUtf8(ProjectFile());
    std::filesystem::last_write_time(file, old);
    env.SaveToIni(project);
    env.SaveToIni(project);
    EXPECT_EQ(std::filesystem::last_write_time(file), old) << "nothing changed: not written";

    env.NValueDist = 1400;
    env.SaveToIni(project);
    EXPECT_TRUE(Has(Lines(ProjectFile()), "最寄距離=1400"));

    // Someone edits the value; the same settings saved again put it back.
    Replace(ProjectFile(), "最寄距離=1400", "最寄距離=1100");
    env.SaveToIni(project);
    EXPECT_TRUE(Has(Lines(ProjectFile()), "最寄距離=1400"));
    TKeisanEnv loaded;
    Load(loaded);
    EXPECT_EQ(loaded.Compare(env), 0);
}

TEST_F(SettingsFileTest, SavingNeedsAFolderThatCanBeWritten) {
    TKeisanEnv env;
    Load(env);
    EXPECT_THROW(env.SaveToIni(""), EInOutError);
    EXPECT_THROW(env.SaveToIni(root + "/missing/folder"), Exception);
    env.SaveToIni(master);
    EXPECT_TRUE(FileExists(MasterFile()));
}

}  // namespace
