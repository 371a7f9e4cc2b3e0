#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "calc/driver/keisan_driver.h"
#include "calc/performance/keisan_perf_route.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "report/tags/assumed_load_quantities.h"
#include "report/tags/material_quantities.h"
#include "report/tags/member_check_quantities.h"
#include "report/tags/outline_quantities.h"
#include "report/tests/checked_beam_fixture.h"
#include "report/tests/report_pdf_text.h"
#include "report/tests/report_window_pdf.h"
#include "report/tests/wall_route_house_fixture.h"
#include "report/composition/tag_expansion.h"
#include "report/ui/report_window.h"
#include "report/tags/wall_check_quantities.h"
#include "report/tags/wall_quantity_tags.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"
#include "tests/support/when_shown.h"

namespace {

// The two-storey box calculated (K2, heavy roof) into the results root,
// its wall-quantity report composed from the shipped template set and
// written through the report window's PDF path.
class WallQuantityReportPdf : public WallRouteHouse {
protected:
    void SetUp() override {
        InstallOutlineChapterQuantities();
        InstallMaterialChapterQuantities();
        InstallWallCheckChapterQuantities();
        InstallAssumedLoadChapterQuantities();
        InstallWallQuantityExpander();
        WallRouteHouse::SetUp();
        TestResults().Clear();
        TestResults().SetAuxFlag(0);
    }
    void TearDown() override {
        WallRouteHouse::TearDown();
        for (uint8_t c = 3; c <= 15; ++c) SetChapterQuantityTable(cWallQuantityReport, c, nullptr);
        for (const uint8_t c : {3, 5, 6, 8, 11}) SetChapterQuantityTable(cAllowableStressReport, c, nullptr);
        TestResults().Clear();
        TestResults().SetAuxFlag(0);
    }
    // The page of the heading guide whose heading holds Text, 0 if none.
    static int GuidePage(const TStatement_Kijun& K, const std::string& Text) {
        for (int i = 0; i < K.Guides.Count(); ++i)
            if (K.Guides.GetItem(i)->Heading.find(Text) != std::string::npos) return K.Guides.GetItem(i)->Page;
        return 0;
    }
    // The text of pages From to To.
    static std::string Pages(const std::string& Pdf, int From, int To) {
        std::string all;
        for (int p = From; p <= To; ++p) all += PdfText(Pdf, p);
        return all;
    }

    // The text of chapter 7 alone, from its heading to the heading of
    // chapter 8 (which may share its first and last pages).
    static std::string BalanceChapter(const std::string& Pdf, const TStatement_Kijun& K) {
        const std::string all =
            Pages(Pdf, GuidePage(K, "バランスよい壁配置のチェック"), GuidePage(K, "柱頭柱脚の接合部のチェック"));
        const std::string head = PathToUtf8("バランスよい壁配置のチェック");
        const size_t from = all.find(head);
        if (from == std::string::npos) return "";
        return all.substr(from, all.find(PathToUtf8("柱頭柱脚の接合部のチェック"), from) - from);
    }

    TScopedGlobal<std::string> fSet{gHekryoStatementDir, NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Hekryo_Statement"};
    TScopedGlobal<std::string> fApp{gAppPath, ""};
};

TEST_F(WallQuantityReportPdf, BoxHouseReportPrintsItsChecks) {
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << ScriptedDialogs().LastText();

    auto w = std::make_unique<TFKOZ10>(nullptr, Model(), TestResults(), 2);
    w->resize(980, 590);
    w->show();
    QApplication::processEvents();
    const TStatement_Kijun& k = w->State().Kijun;
    ASSERT_GT(k.Paper.PageCount, 1);
    // "PDF出力" asks for the file: the save dialog is answered as a user
    // would, with the file name typed in.
    const std::string pdf = fFolder.Path() + "/report.pdf";
    // Typed in when the dialog opens (its show event), not looked for by a
    // timer: a loaded machine opens it whenever it gets there.
    const TWhenShown answer([&](QWidget* W) {
        auto* d = qobject_cast<QFileDialog*>(W);
        if (!d) return false;
        d->selectFile(ToQString(pdf));
        static_cast<QDialog*>(d)->accept();
        return true;
    });
    ASSERT_EQ(w->btnPDF->text(), QStringLiteral("PDF出力"));
    w->btnPDF->click();
    EXPECT_EQ(answer.Answered(), 1);
    ASSERT_TRUE(FileExists(pdf)) << ScriptedDialogs().LastText();

    EXPECT_EQ(PdfPages(pdf), k.Paper.PageCount);

    EXPECT_NE(PdfText(pdf, 1).find(PathToUtf8("壁量計算書")), std::string::npos) << PdfText(pdf, 1);
    const int check = GuidePage(k, "壁量のチェック");
    const int balance = GuidePage(k, "バランスよい壁配置のチェック");
    ASSERT_GT(check, 0);
    ASSERT_GE(balance, check);
    const std::string c6 = PdfText(pdf, check);
    EXPECT_NE(c6.find(PathToUtf8("壁量のチェック")), std::string::npos) << c6;
    // As the shipped unit settings print them: 26.4992 m², 8.745 and 5.565 m,
    // 36.400 and 18.200 m.
    for (const char* v : {"26.4992", "8.745", "5.565", "36.400", "18.200"}) {
        std::string all;
        for (int p = check; p < balance || p == check; ++p) all += PdfText(pdf, p);
        EXPECT_NE(all.find(v), std::string::npos) << v << "\n" << all;
    }
    const int joints = GuidePage(k, "柱頭柱脚の接合部のチェック");
    ASSERT_GE(joints, balance);
    const std::string c7 = Pages(pdf, balance, joints);
    EXPECT_NE(c7.find(PathToUtf8("バランスよい壁配置のチェック")), std::string::npos) << c7;
    for (const char* v : {"6.6248", "2.186", "1.391", "9.100", "13.084", "4.163"})
        EXPECT_NE(c7.find(v), std::string::npos) << v << "\n" << c7;
    // Every direction of both storeys passes its balance check.
    const std::string balanceOnly = BalanceChapter(pdf, k);
    EXPECT_NE(balanceOnly.find("OK"), std::string::npos) << balanceOnly;
    EXPECT_EQ(balanceOnly.find("NG"), std::string::npos) << balanceOnly;
}

// The chapters around the checks: the outline gives the storeys' floor
// areas (26.4992 m² printed with the shipped two decimals), the materials
// the plywood of the walls, chapter 6 the walls line by line (each
// 1.820 m wall at 2.5 gives 4.550 m, a 7.28 m line 18.200 m); the
// performance-indication chapters stay out of a grade-1 house and the
// loads out of a wall-only calculation.
TEST_F(WallQuantityReportPdf, BoxHouseReportPrintsTheChaptersAroundTheChecks) {
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << ScriptedDialogs().LastText();
    auto w = ShowReportWindow(2);
    const TStatement_Kijun& k = w->State().Kijun;
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(WritesEveryPage(*w, pdf));

    const int outline = GuidePage(k, "一般事項");
    const int materials = GuidePage(k, "使用材料");
    const int check = GuidePage(k, "壁量のチェック");
    const int existing = GuidePage(k, "存在壁量の算定");
    const int verdicts = GuidePage(k, "地震力・風圧力に対する検定");
    ASSERT_GT(outline, 1);
    ASSERT_GE(materials, outline);
    ASSERT_GE(check, materials);
    ASSERT_GE(existing, check);
    ASSERT_GE(verdicts, existing);

    // The contents page after the cover lists the six chapters of a
    // grade-1 wall-only report, numbered 1 to 6 as their headings are,
    // and none of those the report leaves out.
    EXPECT_EQ(GuidePage(k, "目次"), 2);
    EXPECT_EQ(outline, 3);
    const std::string contents = PdfText(pdf, 2);
    EXPECT_NE(contents.find(PathToUtf8("目次")), std::string::npos) << contents;
    int number = 0;
    for (const char* title : {"一般事項", "構造図", "使用材料", "壁量のチェック", "バランスよい壁配置のチェック",
                              "柱頭柱脚の接合部のチェック"})
        EXPECT_EQ(ContentsNumber(contents, PathToUtf8(title)), ++number) << title << "\n" << contents;
    for (const char* absent : {"性能表示の壁量のチェック", "耐力壁線のチェック", "仮定荷重"})
        EXPECT_EQ(contents.find(PathToUtf8(absent)), std::string::npos) << absent << "\n" << contents;
    // Each entry names the page its chapter's heading stands on.
    const std::vector<TContentsEntry> entries = ContentsEntries(contents);
    EXPECT_EQ(entries.size(), 6u) << contents;
    for (const TContentsEntry& e : entries)
        EXPECT_EQ(HeadingPage(pdf, 3, k.Paper.PageCount, e), e.Page) << e.Title << "\n" << contents;
    for (int i = 0; i < k.Guides.Count(); ++i) {
        const TStatement_Kijun_Guide& g = *k.Guides.GetItem(i);
        if (g.Page == outline && g.Heading.find("一般事項") != std::string::npos) {
            EXPECT_EQ(g.Heading, "1　一般事項");
        }
    }

    const std::string c3 = Pages(pdf, outline, materials);
    for (const char* v : {"一般事項", "建物概要", "規格・各部寸法", "計算設定"})
        EXPECT_NE(c3.find(PathToUtf8(v)), std::string::npos) << v << "\n" << c3;
    EXPECT_NE(c3.find("26.50"), std::string::npos) << c3;

    const std::string c5 = Pages(pdf, materials, check);
    EXPECT_NE(c5.find(PathToUtf8("壁面材")), std::string::npos) << c5;
    EXPECT_NE(c5.find(PathToUtf8("構造用合板")), std::string::npos) << c5;

    const std::string lines = Pages(pdf, existing, verdicts);
    EXPECT_NE(lines.find(PathToUtf8("存在壁量の算定")), std::string::npos) << lines;
    for (const char* v : {"1.820", "2.500", "4.550", "18.200"})
        EXPECT_NE(lines.find(v), std::string::npos) << v << "\n" << lines;
    // One facing each: no multiplier of a second one.
    const size_t from = lines.find(PathToUtf8("存在壁量の算定"));
    const std::string section = lines.substr(from, lines.find(PathToUtf8("地震力・風圧力に対する検定")) - from);
    EXPECT_EQ(section.find("0.000"), std::string::npos) << section;

    EXPECT_GT(GuidePage(k, "柱頭柱脚の接合部のチェック"), 0);
    for (const char* absent : {"性能表示の壁量のチェック", "耐力壁線のチェック", "床倍率のチェック", "胴差と通し柱", "外周の横架材",
                               "仮定荷重"})
        EXPECT_EQ(GuidePage(k, absent), 0) << absent;
}

// A one-storey house prints the tables of storey 1 only: its two 8.19 m
// lines at 2.5 give 20.475 m each, 40.950 m in all.
TEST_F(WallQuantityReportPdf, OneStoreyHouseReportLeavesOutTheUpperStorey) {
    TOneStoreyHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << ScriptedDialogs().LastText();
    auto w = ShowReportWindow(2);
    const TStatement_Kijun& k = w->State().Kijun;
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(WritesEveryPage(*w, pdf));
    const int existing = GuidePage(k, "存在壁量の算定");
    const int verdicts = GuidePage(k, "地震力・風圧力に対する検定");
    ASSERT_GT(existing, 0);
    const std::string lines = Pages(pdf, existing, verdicts);
    for (const char* v : {"20.475", "40.950"}) EXPECT_NE(lines.find(v), std::string::npos) << v << "\n" << lines;
    const int joints = GuidePage(k, "柱頭柱脚の接合部のチェック");
    ASSERT_GT(joints, 0);
    const std::string c8 = Pages(pdf, joints, k.Paper.PageCount);
    // The captions of the wall tables ("1階　X方向" ...), none of storey 2.
    EXPECT_NE(c8.find(PathToUtf8("1階")), std::string::npos) << c8;
    EXPECT_NE(c8.find(PathToUtf8("X方向")), std::string::npos) << c8;
    EXPECT_EQ(c8.find(PathToUtf8("2階")), std::string::npos) << c8;
}

// Aiming at seismic grade 2 brings in the performance-indication chapters
// (the grade set after the calculation: the report reads it as it builds);
// with equal storeys Rf = 1, so K1 = 0.4 + 0.6 = 1.0000 and K2 = 1.3 + 0.07
// = 1.3700.
TEST_F(WallQuantityReportPdf, GradeTwoHouseReportPrintsThePerformanceChapters) {
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << ScriptedDialogs().LastText();
    TDataWorkFile d;
    d.Read(fFolder.Path());
    d.Kouzou.SeismicGrade = 1;
    d.Write(fFolder.Path());
    auto w = ShowReportWindow(2);
    const TStatement_Kijun& k = w->State().Kijun;
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(WritesEveryPage(*w, pdf));
    const int performance = GuidePage(k, "性能表示の壁量のチェック");
    ASSERT_GT(performance, GuidePage(k, "柱頭柱脚の接合部のチェック"));
    for (const char* heading : {"耐力壁線のチェック", "床倍率のチェック", "胴差と通し柱の接合部のチェック",
                                "床・屋根の外周の横架材の接合部倍率のチェック"})
        EXPECT_GE(GuidePage(k, heading), performance) << heading;
    // The contents list them after the six chapters of every report.
    const std::string contents = PdfText(pdf, GuidePage(k, "目次"));
    int number = 6;
    for (const char* title : {"性能表示の壁量のチェック", "耐力壁線のチェック", "床倍率のチェック",
                              "胴差と通し柱の接合部のチェック", "床・屋根の外周の横架材の接合部倍率のチェック"})
        EXPECT_EQ(ContentsNumber(contents, PathToUtf8(title)), ++number) << title << "\n" << contents;
    EXPECT_EQ(contents.find(PathToUtf8("仮定荷重")), std::string::npos) << contents;
    const std::string c9 = Pages(pdf, performance, GuidePage(k, "耐力壁線のチェック"));
    for (const char* v : {"1.0000", "1.3700"}) EXPECT_NE(c9.find(v), std::string::npos) << v << "\n" << c9;
    // The fixed lists print whatever the results: the girth conditions with
    // their required ratios and the perimeter locations A to D.
    const std::string rest = Pages(pdf, GuidePage(k, "胴差と通し柱の接合部のチェック"), k.Paper.PageCount);
    for (const char* v : {"T1", "T3", "1.9", "3", "A", "D"}) EXPECT_NE(rest.find(v), std::string::npos) << v;
    EXPECT_NE(rest.find(PathToUtf8("下屋の付け根の接合部")), std::string::npos) << rest;
}

// The east ground-floor wall without a face: chapter 6 still passes in Y
// of storey 1 (9.10 / 8.745), chapter 7 marks its balance failed.
TEST_F(WallQuantityReportPdf, UnfacedEastWallFailsTheBalanceChapter) {
    TTwoStoreyBoxHouse h(1);
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << ScriptedDialogs().LastText();
    auto w = ShowReportWindow(2);
    const TStatement_Kijun& k = w->State().Kijun;
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(w->WritePdf(pdf)) << ScriptedDialogs().LastText();
    EXPECT_EQ(PdfPages(pdf), k.Paper.PageCount);
    const int check = GuidePage(k, "壁量のチェック");
    const int balance = GuidePage(k, "バランスよい壁配置のチェック");
    ASSERT_GT(check, 0);
    ASSERT_GE(balance, check);
    const int joints = GuidePage(k, "柱頭柱脚の接合部のチェック");
    ASSERT_GE(joints, balance);
    std::string c6;
    for (int p = check; p < balance; ++p) c6 += PdfText(pdf, p);
    const std::string c7 = Pages(pdf, balance, joints);
    if (balance == check) c6 = PdfText(pdf, check).substr(0, PdfText(pdf, check).find(PathToUtf8("バランスよい")));
    // Seismic 1.041 passes; wind 9.10 / 16.432 = 0.554 fails.
    const size_t seismic = c6.find("1.041");
    ASSERT_NE(seismic, std::string::npos) << c6;
    EXPECT_EQ(c6.find("OK", seismic), c6.find_first_not_of(' ', seismic + 5)) << c6;
    EXPECT_NE(c6.find("0.554"), std::string::npos) << c6;
    // The balance judgements print ○ and ×, and the check of storey 1 in
    // Y "NG": the only failed one.
    EXPECT_NE(c7.find(PathToUtf8("×")), std::string::npos) << c7;
    EXPECT_NE(c7.find("0.000"), std::string::npos) << c7;
    const std::string balanceOnly = BalanceChapter(pdf, k);
    const size_t ng = balanceOnly.find("NG");
    ASSERT_NE(ng, std::string::npos) << balanceOnly;
    EXPECT_EQ(balanceOnly.find("NG", ng + 2), std::string::npos) << balanceOnly;
    const size_t lineStart = balanceOnly.rfind('\n', ng);
    const std::string row = balanceOnly.substr(lineStart + 1, balanceOnly.find('\n', ng) - lineStart - 1);
    // The rows stand from the top storey down, X before Y: after the three
    // passed checks of 2F X, 2F Y and 1F X, the row of 1F Y with its
    // wall-rate ratio 0 judged ×.
    int passed = 0;
    for (size_t p = balanceOnly.find("OK"); p < ng; p = balanceOnly.find("OK", p + 2)) ++passed;
    EXPECT_EQ(passed, 3) << balanceOnly;
    EXPECT_EQ(balanceOnly.find("OK", ng), std::string::npos) << balanceOnly;
    for (const char* v : {"Y", "0.000", "×"}) EXPECT_NE(row.find(PathToUtf8(v)), std::string::npos) << v << "\n" << row;
}

// On the wall-quantity route with member checks the report adds the
// assumed loads and the member-check chapter. The box is calculated on the
// wall route (its floor-beam load areas, which the section route asks for,
// are not drawn) and the project then set to the section route, and a beam
// of the second floor is given its results: the chapter prints its
// governing span 1820 mm, H／L 240 / 1820 = 1／7.6 and the stresses of each
// load case as they are worked by hand for the allowable route.
TEST_F(WallQuantityReportPdf, SectionRoutePrintsTheMemberCheckChapter) {
    InstallMemberCheckChapterQuantities();
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << ScriptedDialogs().LastText();
    TDataWorkFile project;
    project.Read(fFolder.Path());
    project.Kouzou.KeisanRoute = cCalcKindWallSection;
    project.Write(fFolder.Path());
    const int32_t beam = FirstBeam(h.Members);  // the south beam of level 2
    ASSERT_NE(beam, 0);
    TestResults().SectionChecks.Add(MakeCheckedBeam(beam));
    AddBeamJointsAndBearings(*TestResults().SectionChecks.GetItem(0), TestResults().BeamJoints);
    TestResults().SectionChecks.Add(MakeCheckedColumn(FirstOfBase(h.Members, kBaseColumn)));
    auto w = ShowReportWindow(2);
    const TStatement_Kijun& k = w->State().Kijun;
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(WritesEveryPage(*w, pdf));
    const std::string contents = PdfText(pdf, 2);
    const std::vector<TContentsEntry> entries = ContentsEntries(contents);
    ASSERT_EQ(entries.size(), 8u) << contents;
    EXPECT_EQ(entries[6].Title, PathToUtf8("仮定荷重"));
    EXPECT_EQ(entries[7].Title, PathToUtf8("鉛直荷重と局部荷重に対する検定"));
    for (const TContentsEntry& e : entries)
        EXPECT_EQ(HeadingPage(pdf, 3, k.Paper.PageCount, e), e.Page) << e.Title << "\n" << contents;
    const std::string chapter = Pages(pdf, entries[7].Page, k.Paper.PageCount);
    for (const char* s : {"2階梁", "105.0×240.0", "1820.0", "(1／7.6)", "0.240", "6.580", "4.30", "(0.310)OK",
                          "(0.620)OK", "0.310", "7.710", "(0.390)OK", "(0.740)OK", "応力図及び断面検定比図",
                          "長期荷重に対する曲げとたわみ（積載荷重＝なし）", "4100.00", "2900", "4.55", "23152500",
                          // the joints, the column and the bearings as in the allowable-stress report
                          "横架材端部接合部の検定", "1.785", "-3000.00", "柱の座屈と面外風圧に対する検定", "8000.00", "2640.00",
                          "0.826", "めり込みに対する検定", "11025", "0.193"})
        EXPECT_NE(chapter.find(PathToUtf8(s)), std::string::npos) << s << "\n" << chapter;
    EXPECT_EQ(chapter.find("_"), std::string::npos) << chapter;
}

}  // namespace
