#include "core/paths/open_project_testing.h"
#include "report/template/template_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "core/keisan/keisan_env.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/settings/section_view_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "platform/files.h"
#include "platform/progress.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "report/pages/report_page.h"
#include "report/template/report_build.h"
#include "report/tests/report_test_folder.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"

namespace template_run_test {

namespace {

void WriteLines(const std::string& File, const std::vector<std::string>& Lines) {
    TStringList l;
    for (const std::string& s : Lines) l.Add(s);
    l.SaveToFile(File);
}

// A4 portrait, 15 mm margins, one font of size 5 and gap 1, one chapter.
struct TRunFixture : ::testing::Test {
    TReportTestFolder Folder;
    TReportWindowState Window;
    std::string TemplateFolder = Folder.File("tpl");

    void SetUp() override {
        Window.ProjectSettings = std::make_unique<TDataWorkFile>();
        Window.Settings = std::make_unique<TKeisanEnv>();
        TStatement_Kijun_Paper& p = Window.Kijun.Paper;
        p.PaperSize = 10;
        p.MarginTop = p.MarginBottom = p.MarginLeft = p.MarginRight = 15;
        p.PrintLeft = 15, p.PrintBottom = 15, p.PrintRight = 195, p.PrintTop = 282;
        p.ReportKind = 1;
        p.ReportFolder = Folder.File("report");
        p.TemplateFolder = TemplateFolder;
        ForceDirectories(p.ReportFolder);
        Window.Kijun.Fonts.Add("ＭＳ 明朝", 0, 5, 1, 0, 0, 0, 0);
        for (const char* sub : {"/template", "/picture", "/diagram"}) ForceDirectories(TemplateFolder + sub);
        Window.Kijun.Contents.Add(3, "c.txt");
    }
    void Chapter(const std::vector<std::string>& Lines) { WriteLines(TemplateFolder + "/template/c.txt", Lines); }
};

TEST_F(TRunFixture, SeventyLinesFillTwoPagesOfFortyFourAndTwentySix) {
    Chapter(std::vector<std::string>(70, "T,左,1,行"));
    EXPECT_EQ(RunReportTemplate(Model(), TestResults(), Window, 1), 2);
    EXPECT_EQ(Window.Page.Texts.Count(), 26);
    EXPECT_DOUBLE_EQ(Window.Page.Texts.GetItem(0)->Pos.Y, 282);
    TStatement_Page first;
    ASSERT_TRUE(LoadPageFile(first, Window.Kijun.Paper.ReportFolder, 1));
    ASSERT_EQ(first.Texts.Count(), 44);
    EXPECT_DOUBLE_EQ(first.Texts.GetItem(43)->Pos.Y, 24);
    EXPECT_DOUBLE_EQ(first.Texts.GetItem(0)->Pos.X, 15);
}

// A place or a line feed typed in an exponent form is taken at its value:
// "1e2" places as 100 does, not as 12; "5e0" feeds as 5 does.
TEST_F(TRunFixture, NumbersInAnExponentFormAreTakenAtTheirValue) {
    const auto placed = [this](const std::vector<std::string>& Lines) {
        Window.Page.Texts.Clear();
        Chapter(Lines);
        RunReportTemplate(Model(), TestResults(), Window, 1);
        std::vector<double> at;
        for (int i = 0; i < Window.Page.Texts.Count(); ++i) at.push_back(Window.Page.Texts.GetItem(i)->Pos.Y);
        return at;
    };
    const std::vector<double> plain = placed({"M,100", "T,左,1,a", "S,5", "T,左,1,b"});
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(placed({"M,1e2", "T,左,1,a", "S,5e0", "T,左,1,b"}), plain);
    EXPECT_NE(placed({"M,12", "T,左,1,a", "S,5", "T,左,1,b"}), plain);
}

// The chapter window steps once per chapter, a line window per chapter
// once per line.
TEST_F(TRunFixture, ProgressStepsThroughChaptersAndLines) {
    struct TLogWindow : TProgressWindow {
        std::vector<std::string>* Log;
        std::string Level;
        TLogWindow(std::vector<std::string>* L, int N) : Log(L), Level(std::to_string(N) + ":") {}
        void BeginPhase(std::string_view, int Max) override { Log->push_back(Level + "max " + std::to_string(Max)); }
        void SetPosition(int) override {}
        void SetCaption(std::string_view C) override { Log->push_back(Level + std::string(C)); }
        bool CancelRequested() override { return false; }
        void Finish() override { Log->push_back(Level + "end"); }
    };
    std::vector<std::string> log;
    SetTemplateProgressFactory([&log](int Level) { return std::make_unique<TLogWindow>(&log, Level); });
    Window.Kijun.Contents.Add(3, "d.txt");
    Chapter({"T,左,1,a", "T,左,1,b"});
    WriteLines(TemplateFolder + "/template/d.txt", {"T,左,1,c"});
    RunReportTemplate(Model(), TestResults(), Window, 1);
    SetTemplateProgressFactory(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"1:max 2", "1:一般事項..", "2:max 2", "2:1/2..", "2:2/2..", "2:end",
                                             "1:一般事項..", "2:max 1", "2:1/1..", "2:end", "1:end"}));
}

TEST_F(TRunFixture, NumberedHeadingMovesWhenFewerThan25mmRemain) {
    // After n lines CurY = 282 - 6n; the heading needs its 6 mm plus 25.
    struct {
        int Lines;
        int Pages;
    } cases[] = {{39, 1}, {40, 2}};
    for (const auto& c : cases) {
        std::vector<std::string> lines(static_cast<size_t>(c.Lines), "T,左,1,行");
        lines.push_back("T,左,1,$No1+$見出し");
        Chapter(lines);
        EXPECT_EQ(RunReportTemplate(Model(), TestResults(), Window, 1), c.Pages) << c.Lines;
    }
}

TEST(TemplateFields, SplitsOnCommasBlanksAndQuotes) {
    struct {
        std::string Line;
        std::vector<std::string> Fields;
    } cases[] = {
        {"T,左,1,abc", {"T", "左", "1", "abc"}},
        {"T , 中 ,\t2 ,x", {"T", "中", "2", "x"}},
        {"T,,1,", {"T", "", "1", ""}},
        {"T,左,1,\"a, \"\"b\"\"\"", {"T", "左", "1", "a, \"b\""}},
        {"T,左,1,全角　空白", {"T", "左", "1", "全角　空白"}},
        {"T 左 1", {"T", "左", "1"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitTemplateFields(c.Line), c.Fields) << c.Line;
}

struct TBlockFixture : TRunFixture {
    std::vector<std::string> Resolve(std::vector<std::string> Lines) {
        TemplateRunState run(Window, Model(), TestResults());
        ResolveTemplateBlocks(run, Lines);
        return Lines;
    }
};

TEST_F(TBlockFixture, ConditionsAndLoops) {
    BuildingModel& m = Model();
    const int32_t savedBeams = m.Beams.Count();
    ASSERT_EQ(savedBeams, 0);
    const std::vector<std::string> ifBeams = {"IF,1,$梁登録数＝０$", "T,左,1,A", "ELSE,1", "T,左,1,B", "ENDIF,1"};
    EXPECT_EQ(Resolve(ifBeams), (std::vector<std::string>{"T,左,1,A"}));
    m.Beams.Append();
    EXPECT_EQ(Resolve(ifBeams), (std::vector<std::string>{"T,左,1,B"}));
    m.Beams.SetCapacity(0);
    EXPECT_EQ(m.Beams.Count(), 0);

    // The inner block lies in the dropped branch: it vanishes though its own condition holds.
    Window.ProjectSettings->Kouzou.HeavySnow = false;
    EXPECT_EQ(Resolve({"IF,1,$多雪地域$", "IF,2,$耐震等級＝１$", "T,左,1,in", "ENDIF,2", "ENDIF,1", "T,左,1,out"}),
              (std::vector<std::string>{"T,左,1,out"}));
    EXPECT_EQ(Resolve({"IF,1,$耐震等級＝１$", "IF,2,$多雪地域$", "T,左,1,in", "ELSE,2", "T,左,1,else", "ENDIF,2",
                       "ENDIF,1"}),
              (std::vector<std::string>{"T,左,1,else"}));
    EXPECT_EQ(Resolve({"IF,1,$未知の条件$", "T,左,1,x", "ENDIF,1"}), std::vector<std::string>{});

    TList_TDanmen& marks = *PlanCoreLists().Danmen;
    marks.Clear();
    for (const auto& [name, x] : {std::pair{"軸組断面図X1通り", 0.0}, std::pair{"軸組断面図X5通り", 364000.0}}) {
        std::unique_ptr<TDanmen> d = TDanmen::CreateWith(0, 0, name, x, 0, x, 1000, 0, 0);
        marks.Add(d);
    }
    EXPECT_EQ(Resolve({"FOR,1,$X立面図数$,0", "T,中,1,$X立面図$", "R,中,1,$X立面図$,1,1,1,1,実線,1,0", "ENDFOR,1"}),
              (std::vector<std::string>{"T,中,1,軸組断面図X1通り", "R,中,1,X1,1,1,1,1,実線,1,0", "N",
                                        "T,中,1,軸組断面図X5通り", "R,中,1,X5,1,1,1,1,実線,1,0"}));
    EXPECT_EQ(Resolve({"FOR,1,$X立面図数$,1", "T,中,1,$X立面図$", "ENDFOR,1"}),
              (std::vector<std::string>{"T,中,1,軸組断面図X1通り", "T,中,1,軸組断面図X5通り"}));
    // No Y mark: the body is dropped instead of naming a missing mark.
    EXPECT_EQ(Resolve({"FOR,1,$Y立面図数$,0", "T,中,1,$Y立面図$", "ENDFOR,1", "T,左,1,z"}),
              (std::vector<std::string>{"T,左,1,z"}));
    marks.Clear();
}

// Settings conditions: each name against the setting it reads, both ways.
TEST_F(TBlockFixture, SettingsConditionsFollowTheirSetting) {
    TemplateRunState run(Window, Model(), TestResults());
    TKeisanEnv& e = *Window.Settings;
    struct TCase {
        const char* Name;
        std::function<void(bool)> Set;
    };
    const std::vector<TCase> cases = {
        {"$火打ち構面の区画＝耐力壁線間床区画$", [&](bool v) { e.HiuchiKuga = v ? 1 : 0; }},
        {"$火打ち構面の区画＝横架材で囲まれた区画$", [&](bool v) { e.HiuchiKuga = v ? 0 : 1; }},
        {"$壁配置の検定方法＝偏心率$", [&](bool v) { e.WallPostWay = v ? 1 : 0; }},
        {"$風圧力の算定で割増係数Ce＝使用しない$", [&](bool v) { e.WindUseCe = !v; }},
        {"$柱の必要引張耐力の算定方法＝せん断パネル置換$", [&](bool v) { e.ColmSetuWay = v ? 3 : 2; }},
        {"$水平構面の負担せん断力の算定方法＝区間重量$", [&](bool v) { e.LeveQWay = v ? 1 : 0; }},
        {"$耐力壁の許容耐力時の軸力による座屈検定を行う$", [&](bool v) { e.ForceKyoZakutu = v; }},
        {"$構造＿部材の検定に用いる鉛直荷重の算定$", [&](bool v) { e.KyoSta_Enchoku = v; }},
    };
    for (const TCase& c : cases)
        for (bool v : {true, false}) {
            c.Set(v);
            EXPECT_EQ(EvaluateTemplateCondition(c.Name, run), v) << c.Name;
        }
    EXPECT_TRUE(EvaluateTemplateCondition("$基礎の検定$", run));

    // Quantity conditions: a roof face without a roofing symbol lists no roofing.
    TKeisanMain& k = TestResults();
    k.RoofFaces.Add(std::make_unique<TKeisanRosu>());
    EXPECT_TRUE(EvaluateTemplateCondition("$屋根情報＿数量確認$", run));
    EXPECT_FALSE(EvaluateTemplateCondition("$構造＿屋根ふき材＿数量確認$", run));
    k.RoofFaces.GetItem(0)->RoofingSymbol = "R1";
    EXPECT_TRUE(EvaluateTemplateCondition("$構造＿屋根ふき材＿数量確認$", run));
    EXPECT_FALSE(EvaluateTemplateCondition("$壁量＿屋根構面＿数量確認$", run));
    k.RoofFaces.Clear();
    EXPECT_FALSE(EvaluateTemplateCondition("$屋根情報＿数量確認$", run));
}

TEST_F(TBlockFixture, HeightAndRoofLevelConditions) {
    TemplateRunState run(Window, Model(), TestResults());
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    TKeisanBuild& b = TestResults().Build;
    const char* tall = "$許容応力度等計算$";
    const char* low = "$令第82条各号及び令第82条の4に定めるところによる構造計算$";
    for (const auto& [height, eaves, isTall] : {std::tuple{13.5, 9.0, true}, std::tuple{13.0, 9.0, false},
                                                std::tuple{12.0, 9.2, true}}) {
        b.MaxHeight = height, b.EaveHeight = eaves;
        EXPECT_EQ(EvaluateTemplateCondition(tall, run), isTall) << height << " " << eaves;
        EXPECT_EQ(EvaluateTemplateCondition(low, run), !isTall) << height << " " << eaves;
    }
    b.MaxHeight = b.EaveHeight = 0;

    BuildingModel& m = Model();
    ASSERT_EQ(m.RoofFaces.Count(), 0);
    m.RoofFaces[m.RoofFaces.Append()].Floor = 2;
    OpenBuildInfo().FloorCount = 1;
    EXPECT_FALSE(EvaluateTemplateCondition("$2階屋根$", run));  // above the building
    EXPECT_TRUE(EvaluateTemplateCondition("$R階屋根$", run));
    OpenBuildInfo().FloorCount = 2;
    EXPECT_TRUE(EvaluateTemplateCondition("$2階屋根$", run));
    EXPECT_FALSE(EvaluateTemplateCondition("$R階屋根$", run));
    EXPECT_FALSE(EvaluateTemplateCondition("$3階屋根$", run));
    m.RoofFaces.SetCapacity(0);
}

// Beams of floor 3 before floor 2; along Y by X, then along X by Y
// descending; every beam before any ridge beam; excluded members and
// switched-off classes never enter.
TEST_F(TBlockFixture, StoreyFamiliesStopAtTheTopStorey) {
    TemplateRunState run(Window, Model(), TestResults());
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    TestResults().StreetCalc.GetLinesX(2)->Add(std::make_unique<TKeisanStreetData>());
    OpenBuildInfo().FloorCount = 2;
    EXPECT_TRUE(EvaluateTemplateCondition("$2階＿通り算定X$", run));
    EXPECT_FALSE(EvaluateTemplateCondition("$2階＿通り算定Y$", run));
    EXPECT_FALSE(EvaluateTemplateCondition("$1階＿通り算定X$", run));
    EXPECT_FALSE(EvaluateTemplateCondition("$R階＿通り算定X$", run));  // no calculated wall
    auto joint = std::make_unique<TColmJoint>();
    joint->Storey = 2;
    TestResults().ColmJoints.Add(std::move(joint));
    EXPECT_TRUE(EvaluateTemplateCondition("$2階＿柱頭柱脚接合部$", run));
    EXPECT_FALSE(EvaluateTemplateCondition("$1階＿柱頭柱脚接合部$", run));
    OpenBuildInfo().FloorCount = 1;
    EXPECT_FALSE(EvaluateTemplateCondition("$2階＿通り算定X$", run));
    EXPECT_FALSE(EvaluateTemplateCondition("$2階＿柱頭柱脚接合部$", run));
    TestResults().ColmJoints.Clear();
    TestResults().StreetCalc.Clear();

    // One stiffness ratio of 0.59 on one storey fails the building.
    const char* stiff = "$各階の剛性率$";
    for (TKeisanEccentData* d : {TestResults().Eccent.GetDataX(1), TestResults().Eccent.GetDataY(1)})
        for (int sense : {0, 1}) d->SetRs(sense, 1);
    EXPECT_TRUE(EvaluateTemplateCondition(stiff, run));
    TestResults().Eccent.GetDataY(1)->SetRs(1, 0.59);
    EXPECT_FALSE(EvaluateTemplateCondition(stiff, run));
    TestResults().Eccent.GetDataY(1)->SetRs(1, 0.6);
    EXPECT_TRUE(EvaluateTemplateCondition(stiff, run));
    TestResults().Eccent.GetDataX(1)->SetSeismicEccentRatio(0, 0.16);
    EXPECT_FALSE(EvaluateTemplateCondition("$各階の偏心率$", run));
    TestResults().Eccent.Clear();
}

TEST_F(TBlockFixture, StressDiagramMembersAreClassifiedAndOrdered) {
    BuildingModel& m = Model();
    ASSERT_EQ(m.Beams.Count(), 0);
    ASSERT_EQ(m.Rosu.Count(), 0);
    auto beam = [&](int Floor, TPoint2D A, TPoint2D B, uint32_t Flags = 0) {
        TBeamRec b{};
        b.Line = TSegment2D{A, B};
        b.Floor = static_cast<Byte>(Floor);
        b.Flags = Flags;
        return OfsAddress(kBaseBeam, m.Beams.Append(b));
    };
    TRosuRec ridge{};
    ridge.Kind = 17;
    ridge.Floor = 3;
    ridge.P1 = {0, 0}, ridge.P2 = {0, 5000};
    const int32_t addresses[] = {
        OfsAddress(kBaseRosu, m.Rosu.Append(ridge)),  // 0: ridge beam
        beam(2, {3640, 0}, {3640, 2730}),              // 1: floor 2, along Y at X 3640
        beam(2, {910, 2730}, {910, 0}),                // 2: floor 2, along Y at X 910, drawn downwards
        beam(3, {0, 0}, {1820, 0}),                    // 3: floor 3, along X at Y 0
        beam(2, {0, 1820}, {1820, 1820}),              // 4: floor 2, along X at Y 1820
        beam(2, {0, 0}, {1820, 0}),                    // 5: floor 2, along X at Y 0
        beam(3, {0, 910}, {910, 0}, 8),                // 6: excluded
    };
    TList_DSantei members;
    for (int32_t a : addresses) {
        auto d = std::make_unique<TDSantei>();
        d->OfsIndex = a;
        members.Add(std::move(d));
    }
    TemplateRunState run(Window, Model(), TestResults());
    std::array<bool, 9> on{};
    on.fill(true);
    ASSERT_EQ(SelectStressDiagramMembers(members, run, on), 6);
    EXPECT_EQ(std::vector<int>(run.SelectedIndex.begin(), run.SelectedIndex.begin() + 6),
              (std::vector<int>{3, 2, 1, 4, 5, 0}));
    EXPECT_EQ(std::vector<int>(run.SelectedClass.begin(), run.SelectedClass.begin() + 6),
              (std::vector<int>{1, 1, 1, 1, 1, 2}));
    on[0] = false;  // beams off
    ASSERT_EQ(SelectStressDiagramMembers(members, run, on), 1);
    EXPECT_EQ(run.SelectedIndex[0], 0);
    on.fill(false);
    EXPECT_EQ(SelectStressDiagramMembers(members, run, on), 0);
    EXPECT_FALSE(EvaluateTemplateCondition("$応力図＿数量確認$", run));
    m.Beams.SetCapacity(0);
    m.Rosu.SetCapacity(0);
}

TEST_F(TBlockFixture, StressDiagramsTwoToAPage) {
    TemplateRunState run(Window, Model(), TestResults());
    run.SelectedIndex = {4, 7};
    run.SelectedClass = {1, 1};
    run.SelectedLoads = {3, 5};
    run.SelectedCount = 2;
    std::vector<std::string> l = {"FOR,1,$応力図数$", "T,左,1,x", "ENDFOR,1"};
    ResolveTemplateBlocks(run, l);
    // Middle of the printable area: (15 + 282) / 2.
    EXPECT_EQ(l, (std::vector<std::string>{"T,左,1,x", "M,148.5", "T,左,1,x", "N", "T,左,1,x", "M,148.5",
                                           "T,左,1,x"}));
    run.SelectedLoads = {49, 5};
    l = {"FOR,1,$応力図数$", "T,左,1,x", "ENDFOR,1"};
    ResolveTemplateBlocks(run, l);
    EXPECT_EQ(l, (std::vector<std::string>{"T,左,1,x", "N", "T,左,1,x", "N", "T,左,1,x", "M,148.5", "T,左,1,x"}));
    run.SelectedCount = 0;
    l = {"FOR,1,$応力図数$", "T,左,1,x", "ENDFOR,1", "T,左,1,y"};
    ResolveTemplateBlocks(run, l);
    EXPECT_EQ(l, (std::vector<std::string>{"T,左,1,y"}));
    EXPECT_FALSE(EvaluateTemplateCondition("$応力図＿数量確認$", run));
}

TEST(TemplateBreaks, RedundantBreaksCollapse) {
    std::vector<std::string> l = {"S,5", "N", "S,3", "N", "T,左,1,x"};
    RemoveRedundantBreaks(l);
    EXPECT_EQ(l, (std::vector<std::string>{"N", "T,左,1,x"}));
    std::vector<std::string> tail = {"T,左,1,x", "S,5", "N"};
    RemoveRedundantBreaks(tail);
    EXPECT_EQ(tail, (std::vector<std::string>{"T,左,1,x", "S,5", "N"}));
}

TEST_F(TRunFixture, MalformedRecordsAreSkipped) {
    Chapter({"T,左", "T,左,x,a", "E,1,2", "O,1", "T,左,1,ok"});
    EXPECT_EQ(RunReportTemplate(Model(), TestResults(), Window, 1), 1);
    ASSERT_EQ(Window.Page.Texts.Count(), 1);
    EXPECT_EQ(Window.Page.Texts.GetItem(0)->Text, "ok");
}

TEST(TemplateFileNames, OnlyOneComponentIsAccepted) {
    for (const char* bad : {"", "..", ".hidden", "a/b", "..\\x", "a\nb", "\x81/x.bmp", "\x82.\x82."})
        EXPECT_FALSE(IsSafeReportFileName(bad)) << bad;
    for (const char* good : {"図1.bmp", "a..b.bmp", "表"}) EXPECT_TRUE(IsSafeReportFileName(good)) << good;
}

// A table of kind 5 (groups of two rows) laid out by hand: header of 10 mm,
// seven data rows of 10 mm, room for the header and three rows.
struct TTableFixture : TRunFixture {
    void Table() {
        TStatement_Work& w = Window.Work;
        w.TableKind = 5;
        TStatement_Work_Diagram& d = w.Diagram;
        for (TStringGrid* g : {&d.TextGrid, &d.FormatGrid}) {
            g->SetColCount(2);
            g->SetRowCount(8);
            g->FixedRows = 1;
            g->FixedCols = 0;
            g->ClearCells();
        }
        d.RowCount = 2;
        d.ColWidths.Clear();
        d.RowHeights.Clear();
        d.ColWidths.Add("20");
        d.ColWidths.Add("30");
        for (int r = 0; r < 8; ++r) d.RowHeights.Add("10");
        d.TextGrid.SetCell(0, 0, "階");
        d.TextGrid.SetCell(1, 0, "判定");
        const char* col0[] = {"", "1階", "2階", "〃1〃", "〃1〃", "3階", "〃1〃", "〃1〃"};
        for (int r = 1; r < 8; ++r) d.TextGrid.SetCell(0, r, col0[r]);
        d.TextGrid.SetCell(1, 1, "NG");
        d.TextGrid.SetCell(1, 4, "OK");
    }
};

TEST_F(TTableFixture, HeaderRepeatsGroupsStayWholeLabelsRepeat) {
    Table();
    TemplateRunState run(Window, Model(), TestResults());
    BeginTemplatePage(run, 3);
    run.NumberCounters = {2, 1, 0, 0, 0};
    run.CurY = 15 + 45;  // header + 3 rows + 5 mm
    const int next = LayoutReportTable(run, 1);
    EXPECT_EQ(next, 3);  // rows 1-2 only: the group 3-4 does not fit whole
    ASSERT_EQ(Window.NG.List.Count(), 1);
    EXPECT_EQ(Window.NG.List.GetItem(0)->Page, 1);
    EXPECT_EQ(Window.NG.List.GetItem(0)->Heading1, 2);
    EXPECT_EQ(Window.NG.List.GetItem(0)->Heading2, 1);
    EXPECT_EQ(run.PageNo, 2);
    // The merged label of rows 2-4 stands in row 3 at the top of the new page.
    EXPECT_EQ(Window.Work.Diagram.TextGrid.Cells(0, 3), "2階");
    EXPECT_EQ(LayoutReportTable(run, next), 8);
    std::vector<std::string> texts;
    for (int i = 0; i < Window.Page.Texts.Count(); ++i) texts.push_back(Window.Page.Texts.GetItem(i)->Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"階", "判定", "2階", "OK", "3階"}));
    // The header text sits at the top of the page, the first row below it.
    EXPECT_DOUBLE_EQ(Window.Page.Texts.GetItem(0)->Pos.Y, 282);
    EXPECT_DOUBLE_EQ(Window.Page.Texts.GetItem(2)->Pos.Y, 272);
}

// Extra lines (column, row, column, row, style, width, colour), told apart
// by their widths: 7 under the header, which every page draws; 8 under row
// 2 and 9 under row 6, each on the page of its rows; 10 from row 2 to row
// 6, whose rows no one page holds, on none. In their order in the
// definition, the one of the header first.
TEST_F(TTableFixture, EachPageDrawsTheHeadersExtraLinesAndThoseOfItsRows) {
    Table();
    TStatement_Work_Diagram& d = Window.Work.Diagram;
    d.Additions.Clear();
    for (const char* e : {"0,6,2,6,0,9,0", "0,2,2,2,0,8,0", "0,1,2,1,0,7,0", "0,2,2,6,0,10,0"}) d.Additions.Add(e);
    const auto extraWidths = [](const TStatement_Page& Page) {
        std::vector<int32_t> widths;
        for (int i = 0; i < Page.Lines.Count(); ++i)
            if (Page.Lines.GetItem(i)->PenWidth >= 6) widths.push_back(Page.Lines.GetItem(i)->PenWidth);
        return widths;
    };
    TemplateRunState run(Window, Model(), TestResults());
    BeginTemplatePage(run, 3);
    run.CurY = 15 + 45;  // the header, three rows and 5 mm: rows 1-2, then 3-7
    const int next = LayoutReportTable(run, 1);
    ASSERT_EQ(next, 3);
    EXPECT_EQ(LayoutReportTable(run, next), 8);
    EXPECT_EQ(extraWidths(Window.Page), (std::vector<int32_t>{9, 7}));
    TStatement_Page first;
    ASSERT_TRUE(LoadPageFile(first, Window.Kijun.Paper.ReportFolder, 1));
    EXPECT_EQ(extraWidths(first), (std::vector<int32_t>{8, 7}));
}

TEST_F(TTableFixture, WideCellFlowsIntoAContinuationRow) {
    Table();
    TStatement_Work_Diagram& d = Window.Work.Diagram;
    d.TextGrid.SetCell(1, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn");  // 40 mm in a 30 mm column
    d.TextMargin = 1;
    TemplateRunState run(Window, Model(), TestResults());
    // One millimetre a byte; two margins leave 28 mm.
    WrapTableCells(run, 'D', [](const std::string& T, int) { return static_cast<double>(T.size()); });
    ASSERT_EQ(d.TextGrid.RowCount(), 9);
    EXPECT_EQ(d.TextGrid.Cells(1, 1), "ABCDEFGHIJKLMNOPQRSTUVWXYZab");
    EXPECT_EQ(d.TextGrid.Cells(1, 2), "cdefghijklmn");
    EXPECT_EQ(d.TextGrid.Cells(0, 2), "〃2〃");
    EXPECT_EQ(d.TextGrid.Cells(0, 3), "2階");
    EXPECT_EQ(d.RowHeights.Count(), 9);
    // The continuation row stays with its row: rows 1-3 form the first group.
    run.PageNo = 0;
    BeginTemplatePage(run, 3);
    run.CurY = 15 + 45;
    EXPECT_EQ(LayoutReportTable(run, 1), 4);
}

// A long text with no break wraps into rows of the longest heads that fit,
// each found from heads about its own length. At one millimetre a byte a
// 30 mm column with two 1 mm margins takes 28 bytes a row: 750 bytes of
// ASCII give 26 rows of 28 and one of 22; "A" and 374 "壁" (2 bytes each)
// give "A" and 13 壁 (27 mm, a fourteenth would make 29), then rows of 14
// 壁; 12,000 壁 give 857 rows of 14 and one of 2. The stand-in for the font
// reads every byte it is given, as shaping does: the cell's own text is
// read whole once, then each row at most ten times for at most 56 bytes.
// Measuring the whole rest at each row read some twenty million bytes for
// the 12,000; trying every shorter head took about ten thousand measures.
TEST_F(TTableFixture, ALongTextWithoutABreakWrapsReadingEachRowOnly) {
    std::string ascii;
    for (int i = 0; i < 750; ++i) ascii += static_cast<char>('A' + i % 26);
    std::vector<std::string> asciiRows;
    for (size_t at = 0; at < ascii.size(); at += 28) asciiRows.push_back(ascii.substr(at, 28));
    std::string kanji = "A";
    for (int i = 0; i < 374; ++i) kanji += "壁";
    std::vector<std::string> kanjiRows{kanji.substr(0, 27)};
    for (size_t at = 27; at < kanji.size(); at += 28) kanjiRows.push_back(kanji.substr(at, 28));
    std::string wall;
    for (int i = 0; i < 12000; ++i) wall += "壁";
    std::vector<std::string> wallRows(857, wall.substr(0, 28));
    wallRows.push_back("壁壁");
    for (const auto& [text, rows] : {std::pair{ascii, asciiRows}, std::pair{kanji, kanjiRows}, std::pair{wall, wallRows}}) {
        SCOPED_TRACE(text.size());
        Table();
        TStatement_Work_Diagram& d = Window.Work.Diagram;
        d.TextGrid.SetCell(1, 1, text);
        d.TextMargin = 1;
        TemplateRunState run(Window, Model(), TestResults());
        size_t measures = 0, bytes = 0;
        WrapTableCells(run, 'D', [&](const std::string& T, int) {
            ++measures;
            bytes += T.size();
            return static_cast<double>(T.size());
        });
        ASSERT_EQ(d.TextGrid.RowCount(), static_cast<int>(8 + rows.size() - 1));
        for (size_t i = 0; i < rows.size(); ++i)
            ASSERT_EQ(d.TextGrid.Cells(1, static_cast<int>(1 + i)), rows[i]) << i;
        EXPECT_EQ(d.TextGrid.Cells(1, static_cast<int>(4 + rows.size() - 1)), "OK");
        EXPECT_LE(measures, rows.size() * 11 + 4);  // and 1階, 2階, 3階 and OK once each
        EXPECT_LE(bytes, text.size() + rows.size() * 10 * 56 + 100);
    }
}

// Two long texts side by side in one row, in the modes that insert rows and
// the one that moves the column's texts down: each column's rows, read
// down, give its text back, every row but its last as full as the column
// takes (at one millimetre a byte, 18 bytes in the 20 mm column and 28 in
// the 30 mm one; mode A keeps three margins, 17 and 27), and the label below
// each text follows it. 200,000 bytes
// in one cell cost each row only its own length: the measures read at most
// a few times the text, not a rest per row.
TEST_F(TTableFixture, LongTextsSideBySideComeBackWholeInEveryMode) {
    std::string a, b;
    for (int i = 0; i < 200000; ++i) a += static_cast<char>('a' + i % 26);
    for (int i = 0; i < 90000; ++i) b += static_cast<char>('A' + i % 26);
    for (const char mode : {'A', 'B', 'D'}) {
        SCOPED_TRACE(mode);
        Table();
        TStatement_Work_Diagram& d = Window.Work.Diagram;
        d.TextGrid.SetCell(0, 1, a);
        d.TextGrid.SetCell(1, 1, b);
        d.TextMargin = 1;
        TemplateRunState run(Window, Model(), TestResults());
        size_t bytes = 0;
        WrapTableCells(run, mode, [&](const std::string& T, int) {
            bytes += T.size();
            return static_cast<double>(T.size());
        });
        EXPECT_LE(bytes, 20 * (a.size() + b.size()));
        const TStringGrid& t = d.TextGrid;
        const size_t margins = mode == 'A' ? 3 : 2;
        for (const auto& [col, text, width] : {std::tuple{0, a, 20 - margins}, std::tuple{1, b, 30 - margins}}) {
            SCOPED_TRACE(col);
            const int rows = static_cast<int>((text.size() + width - 1) / width);
            ASSERT_GE(t.RowCount(), 1 + rows);
            std::string joined;
            for (int r = 1; r < 1 + rows; ++r) {
                const std::string& cell = t.Cells(col, r);
                if (r < rows) {
                    ASSERT_EQ(cell.size(), width) << r;
                }
                joined += cell;
            }
            EXPECT_EQ(joined, text);
        }
        if (mode == 'A') {
            EXPECT_EQ(t.Cells(0, 1 + (200000 + 16) / 17), "2階");  // moved down below the text
        }
    }
}

// The extra lines of a table as rows go in while its cells wrap, at one
// millimetre a byte (18 bytes a row in the 20 mm column, 28 in the 30 mm
// one; mode A keeps three margins, 17 and 27). Lines are told apart by
// their widths; a line that cannot be read stays as it is.
std::vector<std::string> Additions(const TStatement_Work_Diagram& D) {
    std::vector<std::string> out;
    for (int i = 0; i < D.Additions.Count(); ++i) out.push_back(D.Additions[i]);
    return out;
}

// Modes B and C put a continuation row under the wrapped one and move the
// lines below the block it ends: in B the block ends at the first line below
// the row, in C at the first that spans the wrapped column (the one under
// row 1 spans column 0 only, so C leaves it above the new row).
TEST_F(TTableFixture, ContinuationRowsMoveTheExtraLinesBelowTheirBlock) {
    for (const auto& [mode, under1] : {std::pair{'B', "0,3,1,3,0,6,0"}, std::pair{'C', "0,2,1,2,0,6,0"}}) {
        SCOPED_TRACE(mode);
        Table();
        TStatement_Work_Diagram& d = Window.Work.Diagram;
        d.TextMargin = 1;
        d.TextGrid.SetCell(1, 1, std::string(40, 'a'));
        d.Additions.Clear();
        for (const char* e : {"0,1,2,1,0,7,0", "0,2,1,2,0,6,0", "0,4,2,4,0,8,0", "x"}) d.Additions.Add(e);
        TemplateRunState run(Window, Model(), TestResults());
        WrapTableCells(run, mode, [](const std::string& T, int) { return static_cast<double>(T.size()); });
        ASSERT_EQ(d.TextGrid.RowCount(), 9);
        EXPECT_EQ(d.TextGrid.Cells(1, 2), std::string(12, 'a'));
        EXPECT_EQ(Additions(d), (std::vector<std::string>{"0,1,2,1,0,7,0", under1, "0,5,2,5,0,8,0", "x"}));
    }
}

// Mode B with three rows put in, one under row 1 and two under the row that
// was 5 (60 bytes: 28, 28 and 4): the line under the header stays, the one
// under row 1 goes under its continuation, the one under row 5 under both
// of its continuations, the table's bottom line to the new bottom, and the
// upright line from row 2 to row 6 down by one and stretched by two. Laid
// out from 45 mm above the bottom margin, the first page takes row 1, its
// continuation and row 3 (the group the continuation joins) and draws the
// header's line and the one under that group; the last page draws the
// header's, the one under the long text's rows and the bottom line.
TEST_F(TTableFixture, WrappedRowsCarryTheirLinesToThePagesTheyFallOn) {
    Table();
    TStatement_Work_Diagram& d = Window.Work.Diagram;
    d.TextMargin = 1;
    d.TextGrid.SetCell(1, 1, std::string(40, 'a'));
    d.TextGrid.SetCell(1, 5, std::string(60, 'b'));
    d.Additions.Clear();
    for (const char* e : {"0,1,2,1,0,7,0", "0,2,2,2,0,8,0", "0,6,2,6,0,9,0", "1,2,1,6,0,10,0", "0,8,2,8,0,12,0"})
        d.Additions.Add(e);
    TemplateRunState run(Window, Model(), TestResults());
    WrapTableCells(run, 'B', [](const std::string& T, int) { return static_cast<double>(T.size()); });
    ASSERT_EQ(d.TextGrid.RowCount(), 11);
    EXPECT_EQ(d.TextGrid.Cells(0, 6), "3階");
    EXPECT_EQ(d.TextGrid.Cells(1, 8), "bbbb");
    EXPECT_EQ(Additions(d), (std::vector<std::string>{"0,1,2,1,0,7,0", "0,3,2,3,0,8,0", "0,9,2,9,0,9,0",
                                                      "1,3,1,9,0,10,0", "0,11,2,11,0,12,0"}));
    const auto extraWidths = [](const TStatement_Page& Page) {
        std::vector<int32_t> widths;
        for (int i = 0; i < Page.Lines.Count(); ++i)
            if (Page.Lines.GetItem(i)->PenWidth >= 6) widths.push_back(Page.Lines.GetItem(i)->PenWidth);
        return widths;
    };
    BeginTemplatePage(run, 3);
    run.CurY = 15 + 45;
    const int next = LayoutReportTable(run, 1);
    ASSERT_EQ(next, 4);
    EXPECT_EQ(LayoutReportTable(run, next), 11);
    EXPECT_EQ(extraWidths(Window.Page), (std::vector<int32_t>{7, 9, 12}));
    TStatement_Page first;
    ASSERT_TRUE(LoadPageFile(first, Window.Kijun.Paper.ReportFolder, 1));
    EXPECT_EQ(extraWidths(first), (std::vector<int32_t>{7, 8}));
}

// Mode A moves a wrapped text into the empty rows of its block and puts a
// row in only when the block has none, once a row: the first column's text
// (30 bytes: 17 and 13) finds its block under row 1 full and puts a row in
// under it, moving the lines below; the second column's (40 bytes: 27 and
// 13) then finds that row empty and puts in none.
TEST_F(TTableFixture, MovedDownTextsPutInOneRowForTheirRow) {
    Table();
    TStatement_Work_Diagram& d = Window.Work.Diagram;
    d.TextMargin = 1;
    d.TextGrid.SetCell(0, 1, std::string(30, 'a'));
    d.TextGrid.SetCell(1, 1, std::string(40, 'b'));
    d.Additions.Clear();
    for (const char* e : {"0,2,2,2,0,8,0", "0,5,2,5,0,9,0"}) d.Additions.Add(e);
    TemplateRunState run(Window, Model(), TestResults());
    WrapTableCells(run, 'A', [](const std::string& T, int) { return static_cast<double>(T.size()); });
    ASSERT_EQ(d.TextGrid.RowCount(), 9);
    EXPECT_EQ(d.TextGrid.Cells(0, 2), std::string(13, 'a'));
    EXPECT_EQ(d.TextGrid.Cells(1, 2), std::string(13, 'b'));
    EXPECT_EQ(d.TextGrid.Cells(0, 3), "2階");
    EXPECT_EQ(Additions(d), (std::vector<std::string>{"0,3,2,3,0,8,0", "0,6,2,6,0,9,0"}));
}

// One character wider than its column has nowhere to wrap: it stays, and the
// wrap reads nothing past the text (a one-character text once indexed past
// its character starts). A cell font number far out of range, INT_MIN
// included, falls back to the first font.
TEST_F(TTableFixture, NarrowColumnsAndOutOfRangeFonts) {
    Table();
    TStatement_Work_Diagram& d = Window.Work.Diagram;
    d.ColWidths.Put(1, "1");
    d.TextGrid.SetCell(1, 1, "壁");
    d.TextGrid.SetCell(1, 4, "W");
    d.FormatGrid.SetCell(1, 4, "左上-2147483648");
    d.TextGrid.SetCell(1, 2, "NG");
    d.NGFont = -2147483647 - 1;
    TemplateRunState run(Window, Model(), TestResults());
    std::vector<int> fonts;
    WrapTableCells(run, 'D', [&](const std::string& T, int Font) {
        fonts.push_back(Font);
        return T == "壁" || T == "W" ? 10.0 : 0.0;
    });
    EXPECT_EQ(fonts.size(), 6u);  // the six texts of the data rows, each measured once
    EXPECT_EQ(d.TextGrid.RowCount(), 8);
    EXPECT_EQ(d.TextGrid.Cells(1, 1), "壁");
    EXPECT_EQ(d.TextGrid.Cells(1, 4), "W");
    for (int f : fonts) EXPECT_EQ(f, 0);
}

// Three columns of 20, 30 and 40 mm, a header and five data rows of 10 mm
// laid out whole from y 282: the frame spans 222..282, x 15..105; inner
// lines by table kind.
TEST_F(TRunFixture, InnerLineVariantsByTableKind) {
    struct TLines {
        std::vector<std::pair<double, double>> Vertical;           // x, lower end
        std::vector<std::tuple<double, double, double>> Horizontal;  // y, x from, x to
    };
    const auto layout = [&](int32_t Kind, uint8_t ReportKind, int32_t TemplateRows,
                            const std::vector<std::string>& Column1) {
        Window.Page.Clear();
        Window.Kijun.Paper.ReportKind = ReportKind;
        TStatement_Work& w = Window.Work;
        w.TableKind = Kind;
        TStatement_Work_Diagram& d = w.Diagram;
        for (TStringGrid* g : {&d.TextGrid, &d.FormatGrid}) {
            g->SetColCount(3);
            g->SetRowCount(6);
            g->FixedRows = 1;
            g->FixedCols = 0;
            g->ClearCells();
        }
        d.RowCount = TemplateRows;
        d.ColWidths.Clear(), d.RowHeights.Clear(), d.Additions.Clear();
        for (const char* c : {"20", "30", "40"}) d.ColWidths.Add(c);
        for (int r = 0; r < 6; ++r) d.RowHeights.Add("10");
        for (int r = 1; r < 6; ++r) d.TextGrid.SetCell(0, r, "x");
        for (size_t r = 0; r < Column1.size(); ++r) d.TextGrid.SetCell(1, static_cast<int>(r) + 1, Column1[r]);
        TemplateRunState run(Window, Model(), TestResults());
        BeginTemplatePage(run, 3);
        EXPECT_EQ(LayoutReportTable(run, 1), 6);
        TLines out;
        for (int i = 0; i < Window.Page.Lines.Count(); ++i) {
            const TStatement_Page_Line& l = *Window.Page.Lines.GetItem(i);
            if (l.Start.X == l.End.X && l.Start.X > 15 && l.Start.X < 105)
                out.Vertical.emplace_back(l.Start.X, std::min(l.Start.Y, l.End.Y));
            if (l.Start.Y == l.End.Y && l.Start.Y > 222 && l.Start.Y < 272)
                out.Horizontal.emplace_back(l.Start.Y, l.Start.X, l.End.X);
        }
        return out;
    };
    using V = std::vector<std::pair<double, double>>;
    using H = std::vector<std::tuple<double, double, double>>;
    EXPECT_EQ(layout(5, 2, 2, {}).Vertical, (V{{35, 222}, {65, 222}}));
    // 97: the first data column's line stops above the closing two rows; 100: the first two.
    EXPECT_EQ(layout(97, 2, 2, {}).Vertical, (V{{35, 242}, {65, 222}}));
    EXPECT_EQ(layout(100, 2, 2, {}).Vertical, (V{{35, 242}, {65, 242}}));
    EXPECT_EQ(layout(106, 2, 2, {}).Vertical, (V{{35, 232}, {65, 232}}));
    // One template data row: a line below every row.
    EXPECT_EQ(layout(5, 2, 2, {}).Horizontal, (H{{262, 15, 105}, {252, 15, 105}, {242, 15, 105}, {232, 15, 105}}));
    // 124 with records of two rows: a band after every second row.
    EXPECT_EQ(layout(124, 2, 3, {}).Horizontal, (H{{252, 15, 105}, {232, 15, 105}}));
    // 42: only before a plain label of column 1 that is an odd one.
    EXPECT_EQ(layout(42, 2, 2, {"a", "〃1〃", "b", "c", "d"}).Horizontal, (H{{242, 15, 105}}));
    // 41 of the wall-quantity report: column 2 has its segment only below row 3.
    EXPECT_EQ(layout(41, 1, 2, {}).Horizontal, (H{{262, 15, 65}, {252, 15, 65}, {242, 15, 105}, {232, 15, 65}}));
}

// The summary's material table of fourteen 10 mm columns: its explanatory
// columns 6 to 13 are open inside, but for the line right of column 9.
TEST_F(TRunFixture, SummaryMaterialTableLeavesItsTextColumnsOpen) {
    Window.Kijun.Paper.ReportKind = 3;
    TStatement_Work& w = Window.Work;
    w.TableKind = 177;
    TStatement_Work_Diagram& d = w.Diagram;
    for (TStringGrid* g : {&d.TextGrid, &d.FormatGrid}) {
        g->SetColCount(14);
        g->SetRowCount(4);
        g->FixedRows = 1;
        g->FixedCols = 0;
        g->ClearCells();
    }
    d.RowCount = 2;
    d.ColWidths.Clear(), d.RowHeights.Clear(), d.Additions.Clear();
    for (int c = 0; c < 14; ++c) d.ColWidths.Add("10");
    for (int r = 0; r < 4; ++r) d.RowHeights.Add("10");
    TemplateRunState run(Window, Model(), TestResults());
    BeginTemplatePage(run, 3);
    EXPECT_EQ(LayoutReportTable(run, 1), 4);
    std::vector<double> vertical;
    std::vector<std::pair<double, double>> horizontal;
    for (int i = 0; i < Window.Page.Lines.Count(); ++i) {
        const TStatement_Page_Line& l = *Window.Page.Lines.GetItem(i);
        if (l.Start.X == l.End.X && l.Start.X > 15 && l.Start.X < 155) vertical.push_back(l.Start.X);
        if (l.Start.Y == l.End.Y && l.Start.Y > 242 && l.Start.Y < 272) horizontal.emplace_back(l.Start.X, l.End.X);
    }
    EXPECT_EQ(vertical, (std::vector<double>{25, 35, 45, 55, 65, 75, 115}));
    EXPECT_EQ(horizontal, (std::vector<std::pair<double, double>>{{15, 75}, {15, 75}}));
}

TEST(TableGroups, SizesByKind) {
    struct {
        int32_t Kind;
        bool Snow;
        int Size;
    } cases[] = {{4, false, 5}, {5, false, 2}, {26, false, 3}, {28, false, 4}, {87, false, 9}, {134, true, 6},
                 {134, false, 4}, {11, false, -1}, {93, false, -208}, {999, false, 0}};
    for (const auto& c : cases) EXPECT_EQ(TableGroupSize(c.Kind, c.Snow), c.Size) << c.Kind;
}

struct TReportBuildFixture : ::testing::Test {
    TReportTestFolder Folder;
    TScopedOpenProjectDir Data{Folder.File("project")};
    TScopedGlobal<std::string> Set{gHekryoStatementDir, Folder.File("set")};
    TReportWindowState Window;

    void SetUp() override {
        ForceDirectories(gDataDir);
        const std::string tpl = gHekryoStatementDir + "/k";
        for (const char* sub : {"/template", "/picture", "/diagram"}) ForceDirectories(tpl + sub);
        WriteLines(gHekryoStatementDir + "/k.ini",
                   {"[用紙]", "サイズ=A4縦", "余白上=15", "余白下=15", "余白左=15", "余白右=15", "[フォント1]",
                    "サイズ=5", "隙間=1", "[内容]", "1=3,c.txt"});
        WriteLines(tpl + "/template/c.txt", std::vector<std::string>(50, "T,左,1,行"));
        Window.Mode = 2;
        Window.Settings = std::make_unique<TKeisanEnv>();
        Window.Settings->HekSta_KijunFile = "k.ini";
        Window.ProjectSettings = std::make_unique<TDataWorkFile>();
    }
    std::string Report(const std::string& Name) { return gDataDir + "/壁量計算書/" + Name; }
};

TEST_F(TReportBuildFixture, CurrentReportWritesNothingChangedOneIsRebuiltKeepingTicks) {
    TestResults().SetAuxFlag(0);
    ASSERT_TRUE(BuildReport(Model(), TestResults(), Window, 0, 1));
    EXPECT_EQ(Window.Kijun.Paper.PageCount, 2);
    for (const char* f : {"StaKjn.dat", "StaNG.dat", "1.dat", "2.dat"}) EXPECT_TRUE(FileExists(Report(f))) << f;
    EXPECT_EQ(TestResults().ReportCurrent, 1);

    // The user's ticks live in the main report's folder.
    WriteLines(Report("StaChkList.dat"), {"ticks"});
    for (const char* f : {"StaKjn.dat", "1.dat", "2.dat", "StaChkList.dat"}) FileSetDate(Report(f), 40000.0);
    ASSERT_TRUE(BuildReport(Model(), TestResults(), Window, 1, 1));
    for (const char* f : {"StaKjn.dat", "1.dat", "2.dat"}) EXPECT_EQ(FileAge(Report(f)), FileAge(Report("StaChkList.dat"))) << f;

    // A changed calculation: composed anew, the ticks survive.
    ASSERT_TRUE(BuildReport(Model(), TestResults(), Window, 0, 1));
    EXPECT_TRUE(FileExists(Report("StaKjn.dat")));
    EXPECT_TRUE(FileExists(Report("2.dat")));
    TStringList ticks;
    ticks.LoadFromFile(Report("StaChkList.dat"));
    ASSERT_EQ(ticks.Count(), 1);
    EXPECT_EQ(ticks[0], "ticks");
    EXPECT_FALSE(FileExists(gDataDir + "/StaChkList.dat"));
    TestResults().SetAuxFlag(0);
}

// The stamp of a making, written into the report's folder after its pages:
// the results' stamp, kept while the pages are reused, a new one when they
// are made again; a folder whose stamp is missing or not 8 bytes long holds
// none.
TEST_F(TReportBuildFixture, ThePagesCarryTheStampOfTheirMaking) {
    TestResults().SetAuxFlag(0);
    ASSERT_TRUE(BuildReport(Model(), TestResults(), Window, 0, 1));
    const uint64_t first = TestResults().ReportStamp;
    EXPECT_NE(first, 0u);
    EXPECT_EQ(ReportPagesStamp(2), first);
    EXPECT_EQ(LoadFileBytes(Report("StaStamp.dat")).size(), 8u);
    ASSERT_TRUE(BuildReport(Model(), TestResults(), Window, 1, 1));
    EXPECT_EQ(TestResults().ReportStamp, first) << "reused pages keep their stamp";
    EXPECT_EQ(ReportPagesStamp(2), first);
    ASSERT_TRUE(BuildReport(Model(), TestResults(), Window, 0, 1));
    const uint64_t second = TestResults().ReportStamp;
    EXPECT_NE(second, first);
    EXPECT_EQ(ReportPagesStamp(2), second);
    const std::string whole = LoadFileBytes(Report("StaStamp.dat"));
    for (const std::string& damaged : {whole.substr(0, 7), whole + "x", std::string(8, '\0'), std::string()}) {
        SaveFileBytes(Report("StaStamp.dat"), damaged);
        EXPECT_EQ(ReportPagesStamp(2), 0u) << damaged.size();
    }
    DeleteFile(Report("StaStamp.dat"));
    EXPECT_EQ(ReportPagesStamp(2), 0u);
    // A lost page: made again, under a new stamp.
    SaveFileBytes(Report("StaStamp.dat"), whole);
    DeleteFile(Report("2.dat"));
    ASSERT_TRUE(BuildReport(Model(), TestResults(), Window, 1, 1));
    EXPECT_NE(TestResults().ReportStamp, second);
    EXPECT_EQ(ReportPagesStamp(2), TestResults().ReportStamp);
    TestResults().SetAuxFlag(0);
    TestResults().SetReportEdition(0);
    TestResults().SetReportStamp(0);
}

TEST(NGHeadings, MainReportTakesTheHeadingOfItsSectionNumber) {
    TReportWindowState w;
    w.Kijun.Guides.Add("2 壁量", 1, 0, 1);
    w.Kijun.Guides.Add("2.1 存在壁量", 1, 1, 2);
    const int32_t h[5] = {2, 1, 0, 0, 0};
    const int32_t none[5] = {0, 0, 0, 0, 0};
    w.NG.List.Add(3, h);
    w.NG.List.Add(3, none);
    LinkNGHeadings(w, false);
    EXPECT_EQ(w.NG.List.GetItem(0)->Text, "存在壁量");
    EXPECT_EQ(w.NG.List.GetItem(1)->Text, "");
}

}  // namespace

}  // namespace template_run_test
