#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "calc/horizontal/keisan_as_route.h"
#include "calc/driver/keisan_driver.h"
#include "calc/results/records/keisan_member_joints.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_walls.h"
#include "core/keisan/keisan_env.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/tables/element_bases.h"
#include "model/tables/plan_core_lists.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "report/output/page_painting.h"
#include "report/output/report_figures.h"
#include "report/pages/report_page.h"
#include "report/tests/allowable_route_stand_ins.h"
#include "report/tests/checked_beam_fixture.h"
#include "report/tests/chapter_quantities_fixture.h"
#include "report/tests/report_pdf_text.h"
#include "report/tests/report_window_pdf.h"
#include "report/tags/horizontal_force_tags.h"
#include "report/tags/summary_tags.h"
#include "report/composition/tag_expansion.h"
#include "report/ui/report_window.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/scoped_global.h"
#include "tests/support/shell_output.h"
#include "tests/support/test_results.h"

namespace {

std::string AllPdfText(const std::string& Pdf) { return ShellOutput("pdftotext -layout '" + Pdf + "' - 2>/dev/null"); }

std::vector<std::string> Utf8(std::initializer_list<const char*> Texts) {
    std::vector<std::string> out;
    for (const char* t : Texts) out.push_back(PathToUtf8(t));
    return out;
}

// The two-storey box through the allowable-stress route (the member, joint
// and foundation steps standing in for their subsystems), its report
// composed from the shipped allowable-stress set and written as PDF.
class AllowableStressReportPdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TExtractHouse::LoadShippedMasters(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override {
        InstallReportFigures();
        InstallAllChapterQuantities();
        InstallAllowableStressTable2();
        InstallStandInAllowableRoute();
        WriteAllowableRouteSettings(fFolder.Path());
        TestResults().Clear();
        TestResults().SetAuxFlag(0);
    }
    void TearDown() override {
        RemoveStandInAllowableRoute();
        SetPageFigureDrawer(nullptr);
        SetPlanBitmapDrawer(nullptr);
        RemoveAllChapterQuantities();
        SetAllowableStressTable2({});
        TestResults().Clear();
        TestResults().SetAuxFlag(0);
    }
    TProjectFolder fFolder;
    TScopedGlobal<std::string> fSet{gKyoyouStatementDir, NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Kyoyou_Statement"};
    TScopedGlobal<std::string> fApp{gAppPath, ""};
};

TEST_F(AllowableStressReportPdf, HorizontalForceChapterPrintsTheResults) {
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << ScriptedDialogs().LastText();
    auto w = ShowReportWindow(1);
    const TStatement_Kijun& k = w->State().Kijun;
    ASSERT_GT(k.Paper.PageCount, 1);
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(w->WritePdf(pdf)) << ScriptedDialogs().LastText();
    const std::string text = AllPdfText(pdf);
    for (const char* s : {"構造計算書", "水平力に対する検定(令第82条)", "Ai分布と各階地震力の算定", "屋根葺き材の検討"})
        EXPECT_NE(text.find(PathToUtf8(s)), std::string::npos) << s << "\n" << text;
    // The storeys' seismic forces as the results hold them, in N with 2 decimals.
    const TKeisanAi& ai = TestResults().Ai;
    for (int s = 1; s <= 2; ++s) {
        char q[32];
        std::snprintf(q, sizeof q, "%.2f", ai.GetQi(s));
        EXPECT_NE(text.find(q), std::string::npos) << q << "\n" << text;
    }
    // The box is within the eccentricity limit of a low building.
    EXPECT_NE(text.find(PathToUtf8("(≦0.3)")), std::string::npos) << text;
    // The project is named after its random scratch folder, which may hold "NG".
    std::string judged = text;
    const std::string name = std::filesystem::path(fFolder.Path()).filename().string();
    for (size_t p; (p = judged.find(name)) != std::string::npos;) judged.erase(p, name.size());
    EXPECT_EQ(judged.find("NG"), std::string::npos) << text;
    // Every placeholder expanded (each holds "_"; the headings' "(%)" stay).
    EXPECT_EQ(text.find("_"), std::string::npos) << text;
    EXPECT_EQ(text.find("$"), std::string::npos) << text;
}

// The contents page lists the chapters the box prints, in order, each with
// the page its heading stands on: the materials of the walls, the loads, the
// Article 46 and 82 checks, no foundation chapter (the stand-in route
// checked none).
TEST_F(AllowableStressReportPdf, ContentsNameThePageOfEveryChapter) {
    TTwoStoreyBoxHouse h;
    // Section marks through the middle of the box for the elevations.
    PlanCoreLists().Danmen->Clear();
    auto y = TDanmen::CreateWith(1, 0, "Y2", -50000, 182000, 778000, 182000, 0, 0);
    auto x = TDanmen::CreateWith(0, 0, "X3", 364000, 414000, 364000, -50000, 0, 0);
    PlanCoreLists().Danmen->Add(y);
    PlanCoreLists().Danmen->Add(x);
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << ScriptedDialogs().LastText();
    auto w = ShowReportWindow(1);
    const TStatement_Kijun& k = w->State().Kijun;
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(WritesEveryPage(*w, pdf));
    const std::string contents = PdfText(pdf, 2);
    ASSERT_NE(contents.find(PathToUtf8("目次")), std::string::npos) << contents;
    const std::vector<TContentsEntry> entries = ContentsEntries(contents);
    const std::vector<std::string> titles =
        Utf8({"一般事項", "構造図", "使用材料および許容応力度", "仮定荷重", "計算設定", "水平力に対する検定(令第46条)",
              "梁上に載る耐力壁の剛性低減係数と横架材の短期曲げに対する断面検定", "水平力に対する検定(令第82条)",
              "鉛直荷重と局部荷重に対する検定", "屋根葺き材の検討"});
    ASSERT_EQ(entries.size(), titles.size()) << contents;
    int last = 2;
    for (size_t i = 0; i < entries.size(); ++i) {
        const TContentsEntry& e = entries[i];
        EXPECT_EQ(e.Number, static_cast<int>(i) + 1) << contents;
        EXPECT_EQ(e.Title, titles[i]) << contents;
        // The heading stands first on the listed page, after the chapter before.
        EXPECT_EQ(HeadingPage(pdf, 3, k.Paper.PageCount, e), e.Page) << e.Title;
        EXPECT_GT(e.Page, last) << e.Title;
        last = e.Page;
    }
    // The summary's page references: the first and last page of each
    // chapter, none for the foundations the box does not print.
    const auto& refs = w->State().Values.References;
    EXPECT_EQ(refs[0][0], entries[0].Page);                 // 一般事項
    EXPECT_EQ(refs[0][1], entries[1].Page - 1);             // up to the page before 構造図
    EXPECT_EQ(refs[5][0], entries[5].Page);                 // 令第46条
    EXPECT_EQ(refs[9][0], entries[9].Page);                 // 屋根葺き材
    EXPECT_EQ(refs[9][1], k.Paper.PageCount);               // on the last page
    EXPECT_EQ(refs[8][0], 0);
    EXPECT_EQ(refs[10][0], entries[8].Page);                // 鉛直荷重と局部荷重
    const std::string text = AllPdfText(pdf);
    // Chapter 5 names the wall facing with its multiplier, chapter 8 the
    // storeys' wall quantities as the wall-quantity check gives them.
    for (const char* s : {"構造用合板", "2.50", "26.4992", "36.400", "18.200", "5.565", "8.745"})
        EXPECT_NE(text.find(PathToUtf8(s)), std::string::npos) << s << "\n" << text;
    // Chapter 3 lists the calculation settings, each on its own row.
    for (const char* s : {"床面積に吹抜け面積を加算", "壁配置の検定方法", "基礎検定での基礎区間"})
        EXPECT_NE(text.find(PathToUtf8(s)), std::string::npos) << s << "\n" << text;
    EXPECT_EQ(text.find(PathToUtf8("基礎の検定")), std::string::npos) << text;
    // The calculation keeps the figure choices of the settings, so the
    // structural drawings are placed: the elevations of both marks.
    TKeisanEnv saved;
    saved.LoadFromIni(gMastDir, fFolder.Path(), gMastDir);
    EXPECT_EQ(saved.KyoSta_Zumen[0], "柱壁伏図");
    EXPECT_EQ(saved.KyoSta_Zumen[19], "立面図");
    int elevations = 0;
    for (int32_t p = 1; p <= k.Paper.PageCount; ++p) {
        TStatement_Page page;
        LoadPageFile(page, k.Paper.ReportFolder, p);
        for (int i = 0; i < page.Zumens.Count(); ++i) elevations += page.Zumens.GetItem(i)->Kind == 1;
    }
    EXPECT_EQ(elevations, 3 * 2);  // 立面図, 軸組図, 見付図 of two faces, each with its legend
    if (const char* keep = std::getenv("NUPERAKU_REPORT_PDF")) CopyFile(pdf, keep, false);
    PlanCoreLists().Danmen->Clear();
}

// The lines of the report's text from the one starting with From up to the
// one starting with To, each trimmed and with its runs of spaces made one;
// the page footers (page number, date stamp) between are left out.
std::vector<std::string> SectionLines(const std::string& Text, const char* From, const char* To) {
    std::vector<std::string> out;
    bool in = false;
    size_t at = 0;
    const std::string from = PathToUtf8(From), to = PathToUtf8(To), slash = PathToUtf8("／");
    while (at < Text.size()) {
        size_t end = Text.find('\n', at);
        if (end == std::string::npos) end = Text.size();
        std::string l;
        for (size_t i = at; i < end; ++i) {
            const char c = Text[i] == '\f' ? ' ' : Text[i];
            if (c != ' ' || (!l.empty() && l.back() != ' ')) l += c;
        }
        while (!l.empty() && l.back() == ' ') l.pop_back();
        at = end + 1;
        const bool stamp = !l.empty() && l.find_first_not_of("0123456789-") == std::string::npos;
        const bool footer = !l.empty() && l[0] >= '0' && l[0] <= '9' && l.find(slash) != std::string::npos;
        if (l.rfind(from, 0) == 0) in = true;
        else if (in && l.rfind(to, 0) == 0) break;
        else if (in && !l.empty() && !stamp && !footer) out.push_back(l);
    }
    return out;
}

// The 令第46条 chapter counts one set of walls in every table: the east
// wall of the ground storey faced to the ceiling only (天井まで) bears
// nothing by 令46条; the performance-indication quantity counts it (as a
// face of that method would, 2 × 1.82 × 2.5 = 9.10 m), and the chapter
// still prints the 令46条 figures throughout. By hand, 1F Y: line X1
// 2 × 1.82 × 2.5 = 9.100 m, line X5 0; the existing quantity 9.100 m; the
// quarters 1.82 × 3.64 = 6.6248 m² need 0.33 × 6.6248 = 2.186 m; the X1
// quarter (line X2) holds 9.100 m (9.100 / 2.186 = 4.163, sufficient ○),
// the X5 quarter (line X4) 0 (0.000, ×); their ratio 0 / 4.163 = 0.000 (×)
// and the balance NG.
TEST_F(AllowableStressReportPdf, Article46ChapterCountsOneSetOfWallsInEveryTable) {
    TTwoStoreyBoxHouse h;
    for (int32_t i = 1; i <= h.M->Walls.Count(); ++i) {
        TWallRec r = h.M->Walls[i];
        if (r.FloorLo != 1 || r.P1.X != mm(7280) || r.P2.X != mm(7280)) continue;
        r.FaceValue1 = 1;  // 天井まで
        h.M->Walls[i] = r;
    }
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << ScriptedDialogs().LastText();
    TKeisanBalanceXY& y1 = *TestResults().Balance.GetBalanceY(1);
    TKeisanBalancePlusMnus& east = *y1.PlusSide;
    ASSERT_NEAR(east.ExistWall46, 0, 1e-9);
    ASSERT_GT(east.WallIndices.Count(), 0);
    for (int i = 0; i < east.WallIndices.Count(); ++i) {
        TKeisanWall& cw = *TestResults().Walls.GetItem(east.WallIndices.GetItem(i));
        cw.SetWallQtyPerf(1, 2.5 * 1820);
    }
    east.SetExistWallPerf(9.10);
    east.SetSufficiencyRatioPerf(9.10 / east.ReqWall);
    east.SetSufficiencyOkPerf(255);
    y1.SetWallRateRatioPerf(1.0);
    auto w = ShowReportWindow(1);
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(w->WritePdf(pdf)) << ScriptedDialogs().LastText();
    const std::string text = AllPdfText(pdf);
    const std::vector<std::string> check = SectionLines(text, "6.5 ", "6.6 ");
    EXPECT_NE(std::find_if(check.begin(), check.end(), [](const std::string& l) { return l.rfind("Y 9.100 ", 0) == 0; }),
              check.end())
        << text;
    const std::vector<std::string> quarters = SectionLines(text, "6.7 ", "6.8 ");
    const std::vector<std::string> marks = SectionLines(text, "6.8 ", "7 ");
    // The last rows of each table are those of 1F Y.
    ASSERT_GE(quarters.size(), 2u) << text;
    ASSERT_GE(marks.size(), 2u) << text;
    // The X5 line bears nothing by 令46条: no wall row of its own.
    EXPECT_EQ(quarters.back(), "Y X1 9.100 9.100") << text;
    EXPECT_EQ(marks[marks.size() - 2], PathToUtf8("Y X2 9.100 2.186 4.163 ○ 0.000 × NG")) << text;
    EXPECT_EQ(marks.back(), PathToUtf8("X4 0.000 2.186 0.000 ×")) << text;
}

// The page of the report whose text holds Text (0 when none does).
int PageHolding(const std::string& Pdf, int Pages, const char* Text) {
    for (int p = 1; p <= Pages; ++p)
        if (PdfText(Pdf, p).find(PathToUtf8(Text)) != std::string::npos) return p;
    return 0;
}

// A checked beam of the second floor (the member step stands in, so the
// test gives the beam its results): the member-check chapter prints its
// governing span and the stresses of each load case, and its stress
// diagram page the maxima, allowable values and section. The values are
// worked from the beam's results by hand: the governing span is the longest
// section between two supports (1820 mm), H／L = 240 / 1820 = 1／7.58; the
// deflection limit is the limit over the creep factor, 9.1 / 2 = 4.55 mm;
// the moment 2.9e6 N･mm is 2900 N･m.
TEST_F(AllowableStressReportPdf, MemberCheckChapterPrintsTheBeamAndItsStressDiagram) {
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << ScriptedDialogs().LastText();
    const int32_t beam = FirstBeam(h.Members);  // the south beam of level 2
    ASSERT_NE(beam, 0);
    auto checked = MakeCheckedBeam(beam);
    int32_t source = 0, columns[3] = {0, 0, 0};
    int found = 0;
    for (const int32_t a : h.Members) {
        if (OfsBaseOf(a) == kBaseBeam && a != beam && source == 0) source = a;
        if (OfsBaseOf(a) == kBaseColumn && found < 3) columns[found++] = a;
    }
    ASSERT_NE(source, 0);
    ASSERT_EQ(found, 3);
    AddCheckedBeamLoads(*checked, source, columns);
    TestResults().SectionChecks.Add(std::move(checked));
    TScopedGlobal<std::string> summarySet{gGaiyouStatementDir,
                                          NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Gaiyou_Statement"};
    struct TSummaryExpander {
        TSummaryExpander() { InstallSummaryExpander(); }
        ~TSummaryExpander() { SetReportTextExpander(cSummaryReport, nullptr); }
    } summaryExpander;
    auto w = ShowReportWindow(1);
    const int pages = w->State().Kijun.Paper.PageCount;
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(WritesEveryPage(*w, pdf));
    const int checks = PageHolding(pdf, pages, "横架材の曲げとたわみに対する検定");
    ASSERT_GT(checks, 0);
    const std::string table = PdfText(pdf, checks);
    EXPECT_NE(table.find(PathToUtf8("鉛直荷重と局部荷重に対する検定")), std::string::npos) << table;
    // Storey and member kind head the table; the row: section, span, H／L,
    // then per case the shear and bending stresses with their ratios and
    // the deflection. The short-term deflection of the cantilever end
    // governs and is not shown.
    for (const char* s : {"2階梁", "105.0×240.0", "1820.0", "(1／7.6)", "長期", "0.240", "6.580", "4.30",
                          "(0.310)OK", "(0.620)OK", "積雪時短期", "0.310", "7.710", "(0.390)OK", "(0.740)OK"})
        EXPECT_NE(table.find(PathToUtf8(s)), std::string::npos) << s << "\n" << table;
    EXPECT_EQ(table.find(PathToUtf8("積雪時長期")), std::string::npos) << table;
    // The loads of the beam, section by section: the linked pair summed
    // (1.25 + 0.25 m², 1000 + 250 N, 600 + 150 N) on one line; the point
    // load without an area; each reaction on the line of its column, the
    // end's 2400 N and 800 N shared by two.
    const int loads = PageHolding(pdf, pages, "部材の検定に用いる鉛直荷重の算定");
    ASSERT_GT(loads, 0);
    const std::string loadPage = PdfText(pdf, loads);
    const auto linesHolding = [&](const std::string& Page, const std::string& What) {
        std::vector<std::string> out;
        size_t from = 0;
        while (from < Page.size()) {
            size_t end = Page.find('\n', from);
            if (end == std::string::npos) end = Page.size();
            const std::string l = Page.substr(from, end - from);
            if (l.find(What) != std::string::npos) out.push_back(l);
            from = end + 1;
        }
        return out;
    };
    const auto area = linesHolding(loadPage, "1.500000");
    ASSERT_EQ(area.size(), 1u) << loadPage;
    EXPECT_NE(area[0].find("1250.00"), std::string::npos) << area[0];
    EXPECT_NE(area[0].find("750.00"), std::string::npos) << area[0];
    EXPECT_EQ(loadPage.find("0.000000"), std::string::npos) << loadPage;
    const auto start = linesHolding(loadPage, "1500.00");
    ASSERT_EQ(start.size(), 1u) << loadPage;
    EXPECT_NE(start[0].find(" 500.00"), std::string::npos) << start[0];
    const auto end = linesHolding(loadPage, "1200.00");
    ASSERT_EQ(end.size(), 2u) << loadPage;
    for (const std::string& l : end) EXPECT_NE(l.find("400.00"), std::string::npos) << l;
    const int diagram = PageHolding(pdf, pages, "長期荷重に対する曲げとたわみ（積載荷重＝なし）");
    ASSERT_GT(diagram, 0);
    EXPECT_GE(diagram, checks);
    const std::string page = PdfText(pdf, diagram);
    // The long-term case: Q 4100 N, M 2900 N･m, δ 4.30 mm; σs 0.240 and σb
    // 6.580 against fs 0.800 and fb 10.000; ratios 0.310, 0.620, 0.470.
    for (const char* s : {"4100.00", "2900", "4.30", "0.240", "6.580", "0.800", "10.000", "4.55", "0.310", "0.620",
                          "0.470", "OK"})
        EXPECT_NE(page.find(PathToUtf8(s)), std::string::npos) << s << "\n" << page;
    // The section beside them.
    for (const char* s : {"9800.000", "105.0×240.0", "2730.0", "25200.0", "441000", "23152500", "1820.0", "(1／7.58)"})
        EXPECT_NE(page.find(PathToUtf8(s)), std::string::npos) << s << "\n" << page;
    // The section losses in percent, as the calculation keeps them (12.34,
    // 17.34, 22.34 % in whole percent).
    EXPECT_NE(page.find("12,17,22"), std::string::npos) << page;
    EXPECT_NE(page.find("10,10,10"), std::string::npos) << page;
    // The loads beside them: the point load P1 at 910 + 455 mm, then the
    // pair as W1 with its area and its summed loads for the stresses and
    // the deflection.
    const auto p1 = linesHolding(page, "P1");
    ASSERT_FALSE(p1.empty()) << page;
    EXPECT_NE(p1[0].find("1365.0"), std::string::npos) << p1[0];
    EXPECT_NE(p1[0].find("400.00"), std::string::npos) << p1[0];
    const auto w1 = linesHolding(page, "W1");
    ASSERT_FALSE(w1.empty()) << page;
    for (const char* s : {"1.500000", "1600.00", "1300.00"})
        EXPECT_NE(w1[0].find(s), std::string::npos) << s << "\n" << w1[0];
    EXPECT_NE(PageHolding(pdf, pages, "積雪時短期荷重に対する曲げとたわみ"), 0);
    // The diagram is drawn into its frame on that page.
    TStatement_Page p;
    LoadPageFile(p, w->State().Kijun.Paper.ReportFolder, diagram);
    int diagrams = 0;
    for (int i = 0; i < p.Zumens.Count(); ++i) diagrams += p.Zumens.GetItem(i)->Kind == 2;
    EXPECT_EQ(diagrams, 2);  // both load cases on one page
    const std::string text = AllPdfText(pdf);
    EXPECT_EQ(text.find("_"), std::string::npos) << text;
    if (const char* keep = std::getenv("NUPERAKU_MEMBER_PDF")) CopyFile(pdf, keep, false);

    // The summary after it: every chapter in order, the stress and section
    // chapters citing the member-check pages as the report recorded them.
    const auto& refs = w->State().Values.References;
    ASSERT_GT(refs[10][1], 0);
    w->ShowReportKind(1);
    QApplication::processEvents();
    const std::string summaryPdf = fFolder.Path() + "/summary.pdf";
    ASSERT_TRUE(w->WritePdf(summaryPdf)) << ScriptedDialogs().LastText();
    if (const char* keep = std::getenv("NUPERAKU_SUMMARY_PDF")) CopyFile(summaryPdf, keep, false);
    const std::string summary = AllPdfText(summaryPdf);
    size_t at = 0;
    for (const char* h : {"建築物の概要", "荷重・外力等", "応力計算", "断面計算", "基礎ぐい等の検討", "使用上の支障に関する検討",
                          "層間変形角、剛性率、偏心率等", "保有水平耐力", "屋根ふき材等の検討"}) {
        const size_t next = summary.find(PathToUtf8(h), at);
        EXPECT_NE(next, std::string::npos) << h << "\n" << summary;
        if (next != std::string::npos) at = next;
    }
    // "P.<first>～<last>" (the dash as the PDF's font maps it).
    const size_t cited = summary.find("P." + std::to_string(refs[10][0]));
    ASSERT_NE(cited, std::string::npos) << summary;
    EXPECT_NE(summary.substr(cited, 16).find(std::to_string(refs[10][1])), std::string::npos) << summary;
}

size_t Count(const std::string& Text, const std::string& What) {
    size_t n = 0;
    for (size_t at = Text.find(What); at != std::string::npos; at = Text.find(What, at + 1)) ++n;
    return n;
}

TEST_F(AllowableStressReportPdf, MemberCheckChapterPrintsTheBeamJointsColumnsAndBearings) {
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << ScriptedDialogs().LastText();
    const int32_t beam = FirstBeam(h.Members);
    const int32_t column = FirstOfBase(h.Members, kBaseColumn);
    ASSERT_NE(beam, 0);
    ASSERT_NE(column, 0);
    TestResults().SectionChecks.Add(MakeCheckedBeam(beam));
    AddBeamJointsAndBearings(*TestResults().SectionChecks.GetItem(0), TestResults().BeamJoints);
    TestResults().SectionChecks.Add(MakeCheckedColumn(column));
    auto w = ShowReportWindow(1);
    const int pages = w->State().Kijun.Paper.PageCount;
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(WritesEveryPage(*w, pdf));
    if (const char* keep = std::getenv("NUPERAKU_MEMBER_PDF")) CopyFile(pdf, keep, false);

    // The joints: one record of two ends. Fs 1.785 once for both; the
    // shape's α, W×H, Ao and Ae; per case Qa, Q, Q／Qa and the verdict; the
    // hardware end carries its upward shear against the reverse capacity.
    const int joints = PageHolding(pdf, pages, "横架材端部接合部の検定");
    ASSERT_GT(joints, 0);
    std::string page = PdfText(pdf, joints);
    for (const char* s : {"2階梁", "仕口・金物", "BP-2", "0.60000", "105.0×120.0", "12600", "8820", "4000.00", "1500.00",
                          "0.375", "5200.00", "1900.00", "0.365", "-3000.00", "-1200.00", "0.400", "NG", "-1500.00", "0.500"})
        EXPECT_NE(page.find(PathToUtf8(s)), std::string::npos) << s << "\n" << page;
    EXPECT_EQ(Count(page, "1.785"), 1u) << page;
    EXPECT_LT(page.find("4000.00"), page.find("-3000.00")) << page;
    // Outside a heavy-snow region no third case.
    EXPECT_EQ(page.find(PathToUtf8("積雪時長期")), std::string::npos) << page;

    // The column: loads, the wind on it in X and its buckling check.
    const int columns = PageHolding(pdf, pages, "柱の座屈と面外風圧に対する検定");
    ASSERT_GT(columns, 0);
    page = PdfText(pdf, columns) + PdfText(pdf, columns + 1);
    for (const char* s : {"8000.00", "3000.00", "1200.00", "X方向", "3.2", "0.92", "520.50", "420.00", "2640.00",
                          "30.30", "87.10", "8.200", "26.400", "9000.00", "0.826", "0.305", "10500.00", "0.964",
                          "0.178", "7300.00", "1.900", "0.220", "0.402", "風圧力時"})
        EXPECT_NE(page.find(PathToUtf8(s)), std::string::npos) << s << "\n" << page;
    // The Y direction has no wind: its check shows the two standing cases.
    EXPECT_NE(page.find(PathToUtf8("Y方向")), std::string::npos) << page;

    // The bearings: the beam's fcv once, each support's N, Ae, σcv and ratio.
    const int bearings = PageHolding(pdf, pages, "めり込みに対する検定");
    ASSERT_GT(bearings, 0);
    page = PdfText(pdf, bearings) + PdfText(pdf, bearings + 1);
    for (const char* s : {"2階", "梁", "Y1通り", "11025", "5000.00", "0.450", "0.193", "9450", "4200.00", "0.440", "0.189"})
        EXPECT_NE(page.find(PathToUtf8(s)), std::string::npos) << s << "\n" << page;
    EXPECT_EQ(Count(page, "2.350"), 1u) << page;
    EXPECT_LT(page.find("5000.00"), page.find("4200.00")) << page;
    EXPECT_EQ(AllPdfText(pdf).find("_"), std::string::npos);
}

// In a heavy-snow region the joints and the bearings add the long-term
// snow case as a third row of each end and a second row of each bearing;
// with the wall buckling check asked for, the columns show the axial force
// of the walls beside them at their capacity and their seismic case.
TEST_F(AllowableStressReportPdf, MemberCheckChapterAddsTheSnowAndWallCasesWhereAskedFor) {
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << ScriptedDialogs().LastText();
    TestResults().SectionChecks.Add(MakeCheckedBeam(FirstBeam(h.Members)));
    TDSantei& beam = *TestResults().SectionChecks.GetItem(0);
    AddBeamJointsAndBearings(beam, TestResults().BeamJoints);
    TBeamJointData& shape = *TestResults().BeamJoints.GetItem(0)->EndMinus;
    shape.SetRequiredQN(2, 1700), shape.SetAllowableShearQa(2, 3600), shape.SetShearValue(2, 0.472);
    shape.SetShearOk(2, 255);
    beam.SetAllowableBearingFm(2, 2.86);
    for (int k = 0; k < 2; ++k) {
        TDSanteiInto& e = *beam.Bearings.GetItem(k);
        e.SetLoad(2, 7000 - 1000 * k), e.SetBearingStress(2, 0.63), e.SetJudgeValue(2, 0.22 + 0.01 * k);
        e.SetJudgeOk(2, k ? 0 : 255);
    }
    const int32_t column = FirstOfBase(h.Members, kBaseColumn);
    ASSERT_GT(TestResults().Walls.Count(), 0);
    const TKeisanWall& wall = *TestResults().Walls.GetItem(0);
    auto checkedColumn = MakeCheckedColumn(column);
    TDSanteiZakutuData& x = *checkedColumn->Sections.GetItem(0)->Bucklings.GetItem(0)->DataX;
    x.WallMinus = wall.WallIndex, x.WallPlus = -5;  // no wall on the + side
    x.WallMinusQaPlus = 5100, x.WallMinusQaMinus = 5200, x.WallPlusQaPlus = 6100;
    x.SetStoreyN6(0, 3500), x.SetStoreyN6(1, 3600), x.SetUpperStoreyN6(0, 1100), x.SetN6(0, 4600);
    x.SetAxialForce(2, 9800), x.SetAxialForce(4, 12500), x.SetBucklingStress(4, 1.136);
    x.WindX->SetJudgeValue(4, 0.611), x.WindX->SetJudgeOk(4, 255);
    TestResults().SectionChecks.Add(std::move(checkedColumn));
    TDataWorkFile project;
    project.Read(gDataDir);
    project.Kouzou.HeavySnow = true;
    project.Write(gDataDir);
    TKeisanEnv settings;
    settings.LoadFromIni(gMastDir, gDataDir, gEstablishmentDir);
    settings.ForceKyoZakutu = true;
    settings.SaveToIni(gDataDir);
    auto w = ShowReportWindow(1);
    const int pages = w->State().Kijun.Paper.PageCount;
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(WritesEveryPage(*w, pdf));

    const int joints = PageHolding(pdf, pages, "横架材端部接合部の検定");
    ASSERT_GT(joints, 0);
    std::string page = PdfText(pdf, joints);
    // The shape end's third case: Qa 3600 N, Q 1700 N and Q／Qa 0.472
    // (1700 / 3600 = 0.4722), after the short-term snow case.
    for (const char* s : {"積雪時長期", "3600.00", "1700.00", "0.472"})
        EXPECT_NE(page.find(PathToUtf8(s)), std::string::npos) << s << "\n" << page;
    EXPECT_LT(page.find("5200.00"), page.find("3600.00")) << page;
    EXPECT_LT(page.find("3600.00"), page.find("1700.00")) << page;
    EXPECT_EQ(Count(page, "1.785"), 1u) << page;

    // The − side wall found (its length and both capacities), none on the
    // + side; the storey's, the upper storey's and the summed N6; then the
    // long-term snow and the seismic case of the buckling check.
    const int walls = PageHolding(pdf, pages, "当該階N6(N)");
    ASSERT_GT(walls, 0);
    page = PdfText(pdf, walls) + PdfText(pdf, walls + 1);
    char length[32];
    std::snprintf(length, sizeof length, "%.1f", wall.Length);
    for (const char* s : {"5100.00", "5200.00", "3500.00", "3600.00", "1100.00", "4600.00", "9800.00", "12500.00",
                          "1.136", "0.611", "水平力時"})
        EXPECT_NE(page.find(PathToUtf8(s)), std::string::npos) << s << "\n" << page;
    EXPECT_NE(page.find(length), std::string::npos) << length << "\n" << page;
    EXPECT_EQ(page.find("6100.00"), std::string::npos) << page;

    const int bearings = PageHolding(pdf, pages, "めり込みに対する検定");
    ASSERT_GT(bearings, 0);
    page = PdfText(pdf, bearings) + PdfText(pdf, bearings + 1);
    // Each bearing's long-term row, then its snow row: N 7000 and 6000 N,
    // σcv 0.630, ratios 0.220 and 0.230 (the second one failing); fcv of
    // both cases once for the member.
    for (const char* s : {"積雪時長期", "7000.00", "6000.00", "0.630", "0.220", "0.230", "NG"})
        EXPECT_NE(page.find(PathToUtf8(s)), std::string::npos) << s << "\n" << page;
    EXPECT_EQ(Count(page, "2.350"), 1u) << page;
    EXPECT_EQ(Count(page, "2.860"), 1u) << page;
    EXPECT_LT(page.find("5000.00"), page.find("7000.00")) << page;
    EXPECT_LT(page.find("7000.00"), page.find("4200.00")) << page;
    EXPECT_LT(page.find("4200.00"), page.find("6000.00")) << page;
    if (const char* keep = std::getenv("NUPERAKU_SNOW_PDF")) CopyFile(pdf, keep, false);
}

}  // namespace
