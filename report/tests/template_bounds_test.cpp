// What a template gives beyond what a page can hold is cut to it, with a
// message naming the template line: the contents leader "$・N$" of a
// damaged chapter file asks for a line of two billion characters.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "platform/scripted_dialogs_testing.h"
#include "report/pages/report_page.h"
#include "report/composition/report_tags.h"
#include "report/template/template_run.h"
#include "report/tests/report_test_folder.h"
#include "tests/support/test_results.h"

namespace {

TEST(TemplateBounds, ALeaderIsCutToAPageLine) {
    TReportWindowState s;
    int32_t n[5] = {};
    std::string text = "目次$・999999999$1", capped;
    ReplaceChapterTags(s, text, 1, 4, n, &capped);
    EXPECT_EQ(text, "目次" + std::string(2 * cLeaderColumnsCap - 4, '-') + "1");
    EXPECT_NE(capped.find("999999999"), std::string::npos) << capped;
    text = "目次$・10$1";
    capped.clear();
    ReplaceChapterTags(s, text, 1, 4, n, &capped);
    EXPECT_EQ(text, "目次----------------1");
    EXPECT_EQ(capped, "") << "a leader that fits says nothing";
}

// The damaged chapter file of one line, run as a report: one page, and one
// message that names the file and the line.
TEST(TemplateBounds, ARunNamesTheTemplateLineItCut) {
    TReportTestFolder folder;
    TReportWindowState window;
    window.ProjectSettings = std::make_unique<TDataWorkFile>();
    window.Settings = std::make_unique<TKeisanEnv>();
    TStatement_Kijun_Paper& p = window.Kijun.Paper;
    p.PaperSize = 10;
    p.PrintLeft = 15, p.PrintBottom = 15, p.PrintRight = 195, p.PrintTop = 282;
    p.ReportKind = 1;
    p.ReportFolder = folder.File("report");
    p.TemplateFolder = folder.File("tpl");
    ForceDirectories(p.ReportFolder);
    window.Kijun.Fonts.Add("ＭＳ 明朝", 0, 5, 1, 0, 0, 0, 0);
    for (const char* sub : {"/template", "/picture", "/diagram"}) ForceDirectories(p.TemplateFolder + sub);
    ASSERT_TRUE(CopyFile(NUPERAKU_FIXTURES "/damaged/wide_leader.txt", p.TemplateFolder + "/template/c.txt", false));
    window.Kijun.Contents.Add(3, "c.txt");
    ScriptedDialogs().Reset();

    EXPECT_EQ(RunReportTemplate(Model(), TestResults(), window, 1), 1);
    ASSERT_EQ(window.Page.Texts.Count(), 1);
    EXPECT_EQ(window.Page.Texts.GetItem(0)->Text.size(), 2 * cLeaderColumnsCap + 1);
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    const std::string text = ScriptedDialogs().LastText();
    EXPECT_NE(text.find("c.txt の 1 行目「T,左,1,目次$・999999999$1」"), std::string::npos) << text;
    EXPECT_EQ(ScriptedDialogs().Records()[0].request.type, mtWarning);
}

// A one-line chapter file (and a table definition for its D record) run as
// a report. Every length or count these damaged files give lies far beyond
// the sheet: each run ends at once with one message naming the template
// line and what was cut. The rafter drawn right to left in a box smaller
// than its first step ran without end before.
struct TDamagedRun {
    TDamagedRun() {
        window.ProjectSettings = std::make_unique<TDataWorkFile>();
        window.Settings = std::make_unique<TKeisanEnv>();
        TStatement_Kijun_Paper& p = window.Kijun.Paper;
        p.PaperSize = 10;  // A4 portrait: 297 mm the longer side
        p.PrintLeft = 15, p.PrintBottom = 15, p.PrintRight = 195, p.PrintTop = 282;
        p.ReportKind = 1;
        p.ReportFolder = folder.File("report");
        p.TemplateFolder = folder.File("tpl");
        ForceDirectories(p.ReportFolder);
        window.Kijun.Fonts.Add("ＭＳ 明朝", 0, 5, 1, 0, 0, 0, 0);
        for (const char* sub : {"/template", "/picture", "/diagram"}) ForceDirectories(p.TemplateFolder + sub);
        window.Kijun.Contents.Add(3, "c.txt");
        ScriptedDialogs().Reset();
    }
    TReportTestFolder folder;
    TReportWindowState window;
};

TEST(TemplateBounds, DamagedLengthsAndColumnsAreCutToThePage) {
    struct Case {
        const char* chapter;
        const char* table;                // copied to diagram/ when given
        std::vector<std::string> notes;   // each in the one message, in order
        int maxArcs;                      // roofing arcs on the last page
    } cases[] = {
        {"far_rafter.txt", nullptr,
         {"c.txt の 1 行目「V,垂木＿軒、けらばの局部荷重,0,0,999999999,60」: 説明図の寸法 999999999 はページに入らないため 297 にしました"},
         160},
        {"backward_rafter.txt", nullptr, {}, 2},
        {"far_table.txt", "far_column.ini",
         {"c.txt の 1 行目「D,far_column.ini,0」: 表定義 far_column.ini の列幅 99999999 はページに入らないため 297 にしました",
          "表定義 far_column.ini の追加線の太さ 999999999 はページに入らないため 297 にしました",
          "表定義 far_column.ini の追加線の列 999999999 は表の列数を超えるため 2 にしました"},
         0},
        {"wide_pen.txt", nullptr,
         {"c.txt の 1 行目「R,左,1,x,1,1,1,1,実線,999999999,0」: 線の太さ 999999999 はページに入らないため 297 にしました"}, 0},
    };
    for (const Case& c : cases) {
        TDamagedRun run;
        TReportWindowState& window = run.window;
        const std::string tpl = window.Kijun.Paper.TemplateFolder;
        ASSERT_TRUE(CopyFile(std::string(NUPERAKU_FIXTURES "/damaged/") + c.chapter, tpl + "/template/c.txt", false));
        if (c.table) {
            ASSERT_TRUE(CopyFile(std::string(NUPERAKU_FIXTURES "/damaged/") + c.table,
                                 tpl + "/diagram/" + c.table, false));
        }
        EXPECT_EQ(RunReportTemplate(Model(), TestResults(), window, 1), 1) << c.chapter;
        int arcs = 0;
        for (int i = 0; i < window.Page.Circles.Count(); ++i) arcs += window.Page.Circles.GetItem(i)->Radius == 1;
        EXPECT_LE(arcs, c.maxArcs) << c.chapter;
        for (int i = 0; i < window.Page.Lines.Count(); ++i)
            EXPECT_LE(window.Page.Lines.GetItem(i)->PenWidth, 297) << c.chapter;
        if (c.notes.empty()) {
            EXPECT_EQ(ScriptedDialogs().Count(), 0) << c.chapter << ": " << ScriptedDialogs().LastText();
            continue;
        }
        ASSERT_EQ(ScriptedDialogs().Count(), 1) << c.chapter;
        const std::string text = ScriptedDialogs().LastText();
        size_t at = 0;
        for (const std::string& note : c.notes) {
            at = text.find(note, at);
            EXPECT_NE(at, std::string::npos) << c.chapter << ": " << note << "\n" << text;
        }
    }
}

// Loops inside loops: each copy of an inner loop expands again. A loop
// whose body is a copy of itself ran without end; nested loops grew a few
// hundred bytes of template into billions of lines. What is left out is
// said with the records it held.
TEST(TemplateBounds, LoopsInsideLoopsAreBounded) {
    TStringList repeated;
    repeated.LoadFromFile(NUPERAKU_FIXTURES "/damaged/repeated_loop.txt");
    const auto nest = [](int Depth) {
        std::vector<std::string> lines;
        for (int i = 1; i <= Depth; ++i) lines.push_back("FOR," + std::to_string(i) + ",$X立面図数$,1");
        lines.push_back("T,左,1,$X立面図$");
        for (int i = Depth; i >= 1; --i) lines.push_back("ENDFOR," + std::to_string(i));
        return lines;
    };
    const std::vector<std::string> wide = {"FOR,1,$X立面図数$,1", "FOR,2,$X立面図数$,1", "T,左,1,$X立面図$",
                                           "T,右,1,$X立面図$", "ENDFOR,2", "ENDFOR,1"};
    const std::vector<std::string> open = {"FOR,1,$X立面図数$,1", "FOR,2,$X立面図数$,1", "T,左,1,$X立面図$",
                                           "ENDFOR,1", "T,左,1,後"};
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int marks;
        const char* note;  // what was left out
        size_t kept;       // lines left
    } cases[] = {
        // The outer loop itself: its 2 marks.
        {"a loop over itself", {repeated[0], repeated[1]}, 2,
         "c.txt「FOR,1,$X立面図数$」: 繰り返しの中に同じ番号の繰り返しがあるため、X 方向の断面マーク 2 件分を省きました", 0},
        // The second loop in each of 2 copies of the first: 2 x 2 marks.
        {"twenty nested loops", nest(20), 2,
         "c.txt「FOR,2,$X立面図数$,1」: 繰り返しの入れ子は 2 段までのため、X 方向の断面マーク 4 件分を省きました", 0},
        // Three loops over 40 marks would be 64,000 lines; two are 1,600.
        {"three nested loops", nest(3), 40,
         "c.txt「FOR,2,$X立面図数$,1」: 繰り返しの入れ子は 2 段までのため、X 方向の断面マーク 1600 件分を省きました", 0},
        {"two nested loops", nest(2), 40, nullptr, 1600},
        // 300 x 300 marks of 3 lines would be 270,000 lines.
        {"a loop of 300 over one of 300", wide, 300,
         "c.txt「FOR,2,$X立面図数$,1」: 繰り返しの中の繰り返しが 50000 行を超えるため、X 方向の断面マーク 90000 件分を省きました", 0},
        // The inner loop would take the next copies as its body.
        {"an inner loop without its end", open, 3,
         "c.txt「FOR,2,$X立面図数$,1」: 繰り返しの中の繰り返しに ENDFOR がないため、X 方向の断面マーク 9 件分を省きました", 4},
    };
    TList_TDanmen& marks = *PlanCoreLists().Danmen;
    for (const Case& c : cases) {
        marks.Clear();
        for (int i = 0; i < c.marks; ++i) {
            std::unique_ptr<TDanmen> d =
                TDanmen::CreateWith(0, 0, "X" + std::to_string(i + 1), i * 91000.0, 0, i * 91000.0, 1000, 0, 0);
            marks.Add(d);
        }
        TReportWindowState window;
        window.ProjectSettings = std::make_unique<TDataWorkFile>();
        window.Settings = std::make_unique<TKeisanEnv>();
        TemplateRunState run(window, Model(), TestResults());
        run.TemplateFile = "c.txt";
        std::vector<std::string> lines = c.lines;
        ResolveTemplateBlocks(run, lines);
        if (c.note) {
            ASSERT_EQ(run.LoopNotes.size(), 1u) << c.name;
            EXPECT_EQ(run.LoopNotes[0], c.note) << c.name;
        } else {
            EXPECT_EQ(run.LoopNotes.size(), 0u) << c.name << ": " << run.LoopNotes[0];
        }
        EXPECT_EQ(lines.size(), c.kept) << c.name;
        EXPECT_EQ(run.TemplateNotes.size(), 0u) << c.name;
    }
    marks.Clear();
}

// A loop over the building's own records is kept whole however many there
// are: 3,000 marks of 20 lines, and the member-check chapter's loop over
// 8,000 members' diagrams, 2 load cases of 5 lines each.
TEST(TemplateBounds, ALoopOverTheBuildingsRecordsIsKeptWhole) {
    TList_TDanmen& marks = *PlanCoreLists().Danmen;
    marks.Clear();
    for (int i = 0; i < 3000; ++i) {
        std::unique_ptr<TDanmen> d =
            TDanmen::CreateWith(0, 0, "X" + std::to_string(i + 1), i * 91000.0, 0, i * 91000.0, 1000, 0, 0);
        d->ID = i + 1;  // as read from a file: no search for a free number
        marks.Add(d);
    }
    TReportWindowState window;
    window.ProjectSettings = std::make_unique<TDataWorkFile>();
    window.Settings = std::make_unique<TKeisanEnv>();
    TemplateRunState run(window, Model(), TestResults());
    run.TemplateFile = "c.txt";
    std::vector<std::string> lines = {"FOR,1,$X立面図数$,1", "T,左,1,$X立面図$"};
    lines.insert(lines.end(), 19, "S,1");
    lines.push_back("ENDFOR,1");
    ResolveTemplateBlocks(run, lines);
    ASSERT_EQ(lines.size(), 60000u);
    EXPECT_EQ(lines[59980], "T,左,1,X3000");
    marks.Clear();

    constexpr int cMembers = 8000;
    run.SelectedCount = cMembers;
    run.SelectedIndex.assign(cMembers, 0);
    run.SelectedClass.assign(cMembers, 1);
    run.SelectedLoads.assign(cMembers, 1);
    lines = {"FOR,5,$応力図数$", "T,左,10,\"　荷重に対する曲げとたわみ（積載荷重＝\"", "S,1",
             "Z,\"応力図\",\"\",\"図面\",0,0,180,55", "S,57", "D,応力図及び断面検定比図（応力）.ini,0,-1", "ENDFOR,5"};
    ResolveTemplateBlocks(run, lines);
    size_t figures = 0;
    for (const std::string& l : lines) figures += l.rfind("Z,", 0) == 0;
    EXPECT_EQ(figures, 2u * cMembers);
    EXPECT_GT(lines.size(), 2u * cMembers * 5);
    EXPECT_TRUE(run.LoopNotes.empty()) << run.LoopNotes[0];
    EXPECT_TRUE(run.TemplateNotes.empty()) << run.TemplateNotes[0];
}

// The damaged chapter run as a report: at once, and the one message names
// the chapter and what it left out.
TEST(TemplateBounds, ARunSaysWhichChapterLostItsRecords) {
    TList_TDanmen& marks = *PlanCoreLists().Danmen;
    marks.Clear();
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<TDanmen> d =
            TDanmen::CreateWith(0, 0, "X" + std::to_string(i + 1), i * 91000.0, 0, i * 91000.0, 1000, 0, 0);
        marks.Add(d);
    }
    TDamagedRun run;
    ASSERT_TRUE(CopyFile(NUPERAKU_FIXTURES "/damaged/repeated_loop.txt",
                         run.window.Kijun.Paper.TemplateFolder + "/template/c.txt", false));
    RunReportTemplate(Model(), TestResults(), run.window, 1);
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    const std::string text = ScriptedDialogs().LastText();
    EXPECT_EQ(text.rfind("テンプレートの繰り返しが壊れているため、次の章から記録を省きました。", 0), 0u) << text;
    EXPECT_NE(text.find("章「一般事項」の c.txt「FOR,1,$X立面図数$」: 繰り返しの中に同じ番号の繰り返しがあるため、"
                        "X 方向の断面マーク 3 件分を省きました"),
              std::string::npos)
        << text;
    marks.Clear();
}

// A figure whose chosen pattern the drawing environment no longer has, a
// picture the template folder lacks and a picture name that would leave the
// picture folder are left out as before, but said once after the run, each
// with the line of the file as it stands (its empty lines counted); a figure
// left 未設定 says nothing.
TEST(TemplateBounds, FiguresAndPicturesNotFoundAreSaidNamingTheirFileLine) {
    TDamagedRun run;
    TReportWindowState& window = run.window;
    window.Settings->HekSta_Zumen[0] = "消えた伏図";  // 柱壁伏図
    window.Settings->HekSta_Zumen[3] = "梁伏図A";      // 梁伏図
    window.Settings->HekSta_Zumen[1] = "未設定";       // 基礎伏図
    window.Settings->HekSta_Zumen[15] = "梁伏図A";     // 見付図: a plan pattern for an elevation
    window.PatternNames.AddObject("梁伏図A", 0);
    const std::string file = window.Kijun.Paper.TemplateFolder + "/template/c.txt";
    TStringList lines;
    for (const char* l : {"T,左,1,見出し", "", "B,柱壁伏図,1,,100,80,柱壁,0,0", "Z,柱壁伏図,1,図面,0,0,100,80",
                          "Z,梁伏図,1,図面,0,0,100,80", "", "Z,基礎伏図,1,図面,0,0,100,80",
                          "Z,見付図,X,図面,0,0,100,80", "P,無い画像,0,0,10,10", "P,../外,0,0,10,10",
                          "T,左,1,目次$・999999999$1"})
        lines.Add(l);
    lines.SaveToFile(file);

    RunReportTemplate(Model(), TestResults(), window, 1);
    int figures = 0;
    for (int i = 0; i < window.Page.Zumens.Count(); ++i) figures += window.Page.Zumens.GetItem(i)->Name == "梁伏図A";
    EXPECT_EQ(figures, 1) << "the figure whose pattern is there is placed";
    EXPECT_EQ(window.Page.Bmps.Count(), 0);
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    const std::string text = ScriptedDialogs().LastText();
    const std::string gone = "構造計算用設定（構造計算用設定.ini）の [壁量計算書の図面選択] 柱壁伏図 に選ばれた図面パターン"
                             "「消えた伏図」は 作図環境_壁量.ini の平面の図面パターンにないため、この図を省きました。"
                             "設定 → 計算環境の「図面選択」で選び直してください。";
    const std::string said[] = {
        "テンプレートの次の図と画像は、描くものが見つからないため省きました。この報告書にはその分がありません。",
        file + " の 3 行目「B,柱壁伏図,1,,100,80,柱壁,0,0」: " + gone,
        file + " の 4 行目「Z,柱壁伏図,1,図面,0,0,100,80」: " + gone,
        file + " の 8 行目「Z,見付図,X,図面,0,0,100,80」: 構造計算用設定（構造計算用設定.ini）の [壁量計算書の図面選択] "
               "見付図 に選ばれた図面パターン「梁伏図A」は 作図環境_壁量.ini の断面の図面パターンにないため",
        file + " の 9 行目「P,無い画像,0,0,10,10」: 画像 " + window.Kijun.Paper.TemplateFolder +
            "/picture/無い画像.bmp がないため、省きました",
        file + " の 10 行目「P,../外,0,0,10,10」: 画像のファイル名「../外.bmp」はフォルダーの区切りや使えない文字を含むため",
        file + " の 11 行目「T,左,1,目次$・999999999$1」: ",
    };
    for (const std::string& s : said) EXPECT_NE(text.find(s), std::string::npos) << s << "\n---\n" << text;
    for (const char* quiet : {"「Z,梁伏図,", "「Z,基礎伏図,"}) EXPECT_EQ(text.find(quiet), std::string::npos) << quiet;
}

}  // namespace
