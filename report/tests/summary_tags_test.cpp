/*
 * Checks how $...$ tags in the summary report's text are replaced by figures, settings, work rows
 * and whole text files. Most tests fill the shared TestResults(), the model or the fixture's
 * settings, then expand one template text and compare the resulting lines. The free-text tests
 * first write files under a temporary folder that gGaiyouStatementDir points to. The last test
 * reaches the same expansion through the template run, so it has to install the expander
 * beforehand and clear it afterwards.
 */
#include "core/paths/open_project_testing.h"
#include "model/tables/scoped_model_testing.h"
#include "report/tags/summary_tags.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "calc/results/main/keisan_main.h"
#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "report/tests/report_test_folder.h"
#include "report/template/template_run.h"
#include "report/tests/tag_expansion_support.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"

namespace {

// Text is taken by value because the expansion rewrites the string it is given; Rest hands that
// rewritten string back to the caller.
TLines Summary(TTagFixture& F, std::string Text, std::string* Rest = nullptr) {
    TStringList out;
    ExpandSummaryTags(Model(), TestResults(), F.State, Text, out, 3, -1);
    if (Rest) *Rest = Text;
    TLines lines;
    for (int i = 0; i < out.Count(); ++i) lines.push_back(out[i]);
    return lines;
}

// A result of no lines or several comes back as a count such as "<3 lines>", so a failed
// comparison shows what happened instead of indexing an empty list.
std::string One(TTagFixture& F, const std::string& Text) {
    const TLines l = Summary(F, Text);
    return l.size() == 1 ? l[0] : "<" + std::to_string(l.size()) + " lines>";
}

// Test paths are CP932 like the program's; the disk takes UTF-8.
std::filesystem::path Disk(const std::string& Path) { return PathToUtf8(Path); }

// The parent folders come first, since ofstream does not create them. Binary mode keeps the CR LF
// bytes as given, and the temporary stream closes at the end of the statement, so the file is
// complete before it is read.
void WriteFile(const std::string& Path, const std::string& Bytes) {
    std::filesystem::create_directories(Disk(Path).parent_path());
    std::ofstream(Disk(Path), std::ios::binary) << Bytes;
}

// A summary template folder of its own with the four free-text folders.
struct TTextFolders {
    TReportTestFolder Dir;
    // Has to stay below Dir: its initializer calls Dir.File, and members are destroyed in reverse
    // order, so this one goes before the folder does.
    TScopedGlobal<std::string> Gaiyou{gGaiyouStatementDir, Dir.File("Gaiyou_Statement")};
    std::string File(const char* Sub, const std::string& Name) const {
        return Dir.File("Gaiyou_Statement/") + Sub + "/" + Name;
    }
};

}  // namespace

TEST(SummaryTags, ReferenceTagsPrintThePagesOfTheirMarks) {
    TTagFixture f;
    auto& refs = f.State.Values.References;
    // A tag's number is one more than its index, so 参照05 reads refs[4]. The pair is first and last
    // page: {4, 6} prints a range, {9, 9} a single page, and the unset refs[11] two full-width
    // blanks.
    refs[4] = {4, 6};
    refs[6] = {9, 9};
    EXPECT_EQ(One(f, "P $参照05$ $参照07$ $参照12$"), "P P.4～6 P.9 　　");
    refs[4] = {12, 12};
    EXPECT_EQ(One(f, "$参照05$"), "P.12");
    refs[4] = {12, 14};
    EXPECT_EQ(One(f, "$参照05$"), "P.12～14");
    refs[39] = {30, 31};
    // Only the two-digit numbers 01..40 are reference tags; the first
    // occurrence of each is replaced.
    EXPECT_EQ(One(f, "$参照5$ $参照41$ $参照40$ $参照40$"), "$参照5$ $参照41$ P.30～31 $参照40$");
}

// Mode 0 rounds to nearest (0.1235 gives 0.124), mode 1 goes up (0.1231 gives 0.124) and mode 2
// cuts off (0.1235 gives 0.123). Trailing zeros are kept, as in 120.000.
TEST(SummaryTags, ThreeDecimalsFollowTheRoundingModeOfTheResults) {
    const struct {
        int32_t Mode;
        double Value;
        const char* Want;
    } cases[] = {
        {0, 0.1235, "0.124"}, {2, 0.1235, "0.123"}, {1, 0.1231, "0.124"},
        {0, 120.4567, "120.457"}, {0, 120, "120.000"},
    };
    for (const auto& c : cases) {
        TTagFixture f;
        TestResults().RoundingMode = c.Mode;
        TestResults().Build.TotalFloorArea = c.Value;
        TestResults().Build.MaxHeight = c.Value;
        EXPECT_EQ(One(f, "$延べ床面積$㎡"), std::string(c.Want) + "㎡") << c.Mode << " " << c.Value;
        EXPECT_EQ(One(f, "$高さ$"), c.Want) << c.Mode << " " << c.Value;
    }
}

TEST(SummaryTags, BuildingAndSiteFigures) {
    TTagFixture f(2);
    TestResults().Build.EaveHeight = 6.1;
    TestResults().Build.SetFloorRegionArea(1, 62.5);
    TestResults().Wind.FactorE = 0.9273;
    TestResults().Wind.VelocityPressure = 800.5;
    TestResults().Ai.PeriodT = 0.2085;
    TestResults().Ai.Rt = 1;
    TestResults().Ai.Co = 0.2;
    f.Kouzou().SnowDepth = 30;
    f.Kouzou().SnowWeight = 20;
    f.Kouzou().WindSpeedVo = 34;
    f.Kouzou().ZoneFactorZ = 0.9;
    f.Kouzou().FirstStoreyRC = true;
    EXPECT_EQ(One(f, "$階数$階"), "２階");
    EXPECT_EQ(One(f, "$軒の高さ$ $建築面積$"), "6.100 62.500");
    // Unlike the heights and areas, these figures are not padded to three decimals: 800.5 stays
    // 800.5, and below Rt prints as 1.
    EXPECT_EQ(One(f, "$Ｅの数値$/$速度圧$"), "0.9273/800.5");
    EXPECT_EQ(One(f, "$垂直積雪量$,$単位荷重$,$基準風速$,$地震地域係数$"), "30,20,34,0.9");
    EXPECT_EQ(One(f, "T=$設計用一次固有周期$ Rt=$振動特性係数$ Co=$標準せん断力係数$"), "T=0.2085 Rt=1 Co=0.2");
    EXPECT_EQ(One(f, "$1階RC混構造$"), "木造");
    // The qualification texts print what the settings hold, defaults here.
    EXPECT_EQ(One(f, "$資格省$大臣登録第$資格省号$号 $資格郵便$"), "国土交通大臣大臣登録第　　　　号 ");
    // The summary has no chapter quantities.
    EXPECT_EQ(One(f, "%建物概要_モジュール% 100%"), "%建物概要_モジュール% 100%");
}

TEST(SummaryTags, DeepestFoundationBottomInMetres) {
    TTagFixture f;
    TScopedModel model;
    EXPECT_EQ(One(f, "$基礎の底部の深さ$"), "0.000");
    // The lowest Df counts, and a positive one adds no depth. The deepest stands in the middle, so
    // taking just the first or last entry would fail. -45000 prints as 0.450, a division by
    // 100000.
    for (const double df : {-30000.0, -45000.0, 12000.0}) {
        TKiso k{};
        k.Df = df;
        model->Lists.Kiso.Add(k);
    }
    EXPECT_EQ(One(f, "$基礎の底部の深さ$m"), "0.450m");
}

TEST(SummaryTags, ProgramNameCarriesTheProjectsProductVersion) {
    TTagFixture f;
    TReportTestFolder dir;
    TScopedOpenProjectDir data(dir.Path());
    EXPECT_EQ(One(f, "$プログラムの名称$"), GetProductName());
    // Written between two expansions with the same fixture, so the version has to be looked up at
    // each expansion, not remembered from the first.
    WriteFile(dir.File("DataWork.ini"), "[Version]\r\nProduct=2.1\r\n");
    EXPECT_EQ(One(f, "$プログラムの名称$"), GetProductName() + "（バージョン2.1）");
}

TEST(SummaryTags, SummaryRowsPrintByTheirDisplayFlags) {
    TTagFixture f;
    auto& rows = f.State.Work.Gaiyou;
    // The last list holds one flag per column: 0 gives a line with the value left empty, 1 the
    // value, 2 the ditto mark and 3 no line at all. Column 1 has 1, 2, 3 here and so gives two
    // lines; column 2 has 0, 1, 2 and gives three.
    rows.AddRow({"A", "a", "", "", "", "", "", "", ""}, 0, {1, 0, 1, 1, 1, 1, 1, 1, 1});
    rows.AddRow({"B", "b", "", "", "", "", "", "", ""}, 0, {2, 1, 1, 1, 1, 1, 1, 1, 1});
    rows.AddRow({"C", "c", "", "", "", "", "", "", ""}, 0, {3, 2, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(Summary(f, "[$概要書_名称1$]"), (TLines{"[A]", "[〃1〃]"}));
    EXPECT_EQ(Summary(f, "[$概要書_名称2$]"), (TLines{"[]", "[b]", "[〃1〃]"}));
    rows.Clear();
    std::string rest;
    // With no rows the text still yields one line, with the tag removed.
    EXPECT_EQ(Summary(f, "[$概要書_名称9$]", &rest), (TLines{"[]"}));
    EXPECT_EQ(rest, "[]");
}

TEST(SummaryTags, FreeTextFileGivesOneLinePerLineAroundTheTag) {
    TTextFolders t;
    TTagFixture f;
    WriteFile(t.File("構造上の特徴", "特徴.txt"), "一行目\r\n二行目\r\n三行目\r\n");
    f.Kouzou().StructuralFeatures = "特徴.txt";
    // The text around the tag is repeated on each line, and the final CR LF adds no fourth line.
    EXPECT_EQ(Summary(f, "・$構造上の特徴$。"), (TLines{"・一行目。", "・二行目。", "・三行目。"}));

    // Each tag reads its own folder and key.
    WriteFile(t.File("特定行政庁で定める規則", "規則.txt"), "規則なし\r\n");
    f.Kouzou().AuthorityRules = "規則.txt";
    EXPECT_EQ(Summary(f, "$特定行政庁で定める規則$"), (TLines{"規則なし"}));

    // A missing or unnamed file gives the text with the tag gone.
    f.Kouzou().CalcPolicy = "ない.txt";
    EXPECT_EQ(Summary(f, "方針：$構造計算方針$"), (TLines{"方針："}));
    EXPECT_EQ(Summary(f, "説明：$基礎・地盤説明書$"), (TLines{"説明："}));
}

TEST(SummaryTags, FreeTextNamesThatLeaveTheirFolderReadNothing) {
    TTextFolders t;
    TTagFixture f;
    // Lies two levels above the free-text folder, so following "../../BUILDER.DAT" or the link
    // would print "owner" instead of an empty line.
    WriteFile(t.Dir.File("BUILDER.DAT"), "owner\r\n");
    WriteFile(t.File("構造上の特徴", "ok.txt"), "ok\r\n");
    std::filesystem::create_symlink(Disk(t.Dir.File("BUILDER.DAT")), Disk(t.File("構造上の特徴", "link.txt")));
    for (const char* name : {"../../BUILDER.DAT", "..", ".hidden", "sub/ok.txt", "a\\b", "ok\t.txt", "link.txt"}) {
        f.Kouzou().StructuralFeatures = name;
        EXPECT_EQ(Summary(f, "$構造上の特徴$"), (TLines{""})) << name;
    }
    // Index 0 is the 構造上の特徴 folder. A refused name gives an empty path, a plain one the full path.
    EXPECT_EQ(SummaryTextFile(0, "../../BUILDER.DAT"), "");
    EXPECT_EQ(SummaryTextFile(0, "ok.txt"), t.File("構造上の特徴", "ok.txt"));
}

// A socket is an entry that exists but no one, not even root, can open.
TEST(SummaryTags, UnreadableFreeTextFileIsNamedAndTheReportGoesOn) {
    TTextFolders t;
    TTagFixture f;
    const std::string file = t.File("構造計算方針", "s.txt");
    // Written only to create the folder, which bind needs in order to place s.txt there.
    WriteFile(t.File("構造計算方針", "other.txt"), "");
    const std::string disk = Disk(file).string();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // sun_path is a fixed array, so a long temporary path has to stop the test before the copy.
    // The strict comparison leaves room for the closing zero from addr{}.
    ASSERT_LT(disk.size(), sizeof addr.sun_path);
    std::copy(disk.begin(), disk.end(), addr.sun_path);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    TScriptedDialogs dialogs;
    SetDialogService(&dialogs);
    f.Kouzou().CalcPolicy = "s.txt";
    EXPECT_EQ(Summary(f, "$構造計算方針$ $階数$"), (TLines{" ２"}));
    // Detached before the ASSERT below, which can leave the test early while the service still
    // points at the local dialogs.
    SetDialogService(nullptr);
    close(sock);
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_NE(dialogs.LastText().find("s.txt"), std::string::npos);
}

TEST(SummaryTags, TheSummaryReportUsesItsExpanderOnceInstalled) {
    TTagFixture f;
    InstallSummaryExpander();
    f.State.Kijun.Paper.ReportKind = 3;
    TemplateRunState run(f.State, Model(), TestResults());
    run.PageKind = 1;  // the cover too: the summary has no common-tag chapters
    std::string text = "$階数$階建";
    TStringList out;
    ExpandRecordText(run, text, out, -1);
    // Clears the expander before the ASSERT, so a failure there cannot leave it installed for
    // later tests.
    SetReportTextExpander(cSummaryReport, {});
    ASSERT_EQ(out.Count(), 1);
    EXPECT_EQ(out[0], "２階建");
}
