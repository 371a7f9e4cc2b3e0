#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "calc/keisan_driver.h"
#include "calc/keisan_perf_route.h"
#include "calc/tests/two_storey_house.h"
#include "core/program_paths.h"
#include "core/project_settings.h"
#include "platform/files.h"
#include "platform/scripted_dialogs.h"
#include "report/filler/table_handlers.h"
#include "report/tag_expansion.h"
#include "report/ui/report_window.h"
#include "report/wall_check_quantities.h"
#include "report/wall_quantity_tags.h"
#include "tests/support/scoped_global.h"

namespace {

std::string Shell(const std::string& Command) {
    std::string out;
    if (FILE* p = popen(Command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

std::string PdfText(const std::string& Pdf, int Page) {
    return Shell("pdftotext -layout -f " + std::to_string(Page) + " -l " + std::to_string(Page) + " '" + Pdf +
                 "' - 2>/dev/null");
}

int PdfPages(const std::string& Pdf) {
    const std::string info = Shell("pdfinfo '" + Pdf + "' 2>&1");
    const size_t p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::atoi(info.c_str() + p + 6);
}

// The two-storey box calculated (K2, heavy roof) into the results root,
// its wall-quantity report composed from the shipped template set and
// written through the report window's PDF path.
class WallQuantityReportPdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TExtractHouse::LoadShippedMasters(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override {
        InstallReportTableHandlers();
        InstallWallCheckChapterQuantities();
        InstallWallQuantityExpander();
        ClearCalcPhases();
        SetCalcPhase(TCalcPhaseId::SectionMembers, [](TCalcPhaseContext&) { return true; });
        InstallPerformanceRoute();
        TDataWorkFile w;
        w.Read("");
        w.Kouzou.KeisanRoute = cCalcKindWall;
        w.Write(fFolder.Path());
        KeisanMain().Clear();
        KeisanMain().SetAuxFlag(0);
    }
    void TearDown() override {
        ClearCalcPhases();
        for (uint8_t c = 6; c <= 13; ++c) SetChapterQuantityTable(cWallQuantityReport, c, nullptr);
        SetChapterQuantityTable(cAllowableStressReport, 8, nullptr);
        KeisanMain().Clear();
        KeisanMain().SetAuxFlag(0);
    }
    // The page of the heading guide whose heading holds Text, 0 if none.
    static int GuidePage(const TStatement_Kijun& K, const std::string& Text) {
        for (int i = 0; i < K.Guides.Count(); ++i)
            if (K.Guides.GetItem(i)->Heading.find(Text) != std::string::npos) return K.Guides.GetItem(i)->Page;
        return 0;
    }

    TProjectFolder fFolder;
    TScopedGlobal<std::string> fSet{gHekryoStatementDir, NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Hekryo_Statement"};
    TScopedGlobal<std::string> fApp{gAppPath, ""};
};

TEST_F(WallQuantityReportPdf, BoxHouseReportPrintsItsChecks) {
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(&KeisanMain(), &h.Warnings)) << ScriptedDialogs().LastText();

    auto w = std::make_unique<TFKOZ10>(nullptr, 2);
    w->resize(980, 590);
    w->show();
    QApplication::processEvents();
    const TStatement_Kijun& k = w->State().Kijun;
    ASSERT_GT(k.Paper.PageCount, 1);
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(w->WritePdf(pdf)) << ScriptedDialogs().LastText();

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
    std::string c7;
    for (int p = balance; p <= k.Paper.PageCount; ++p) c7 += PdfText(pdf, p);
    EXPECT_NE(c7.find(PathToUtf8("バランスよい壁配置のチェック")), std::string::npos) << c7;
    for (const char* v : {"6.6248", "2.186", "1.391", "9.100", "13.084", "4.163"})
        EXPECT_NE(c7.find(v), std::string::npos) << v << "\n" << c7;
}

// The east ground-floor wall without a face: chapter 6 still passes in Y
// of storey 1 (9.10 / 8.745), chapter 7 marks its balance failed.
TEST_F(WallQuantityReportPdf, UnfacedEastWallFailsTheBalanceChapter) {
    TTwoStoreyBoxHouse h(1);
    ASSERT_TRUE(RunStructuralCalculation(&KeisanMain(), &h.Warnings)) << ScriptedDialogs().LastText();
    auto w = std::make_unique<TFKOZ10>(nullptr, 2);
    w->show();
    QApplication::processEvents();
    const TStatement_Kijun& k = w->State().Kijun;
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(w->WritePdf(pdf)) << ScriptedDialogs().LastText();
    EXPECT_EQ(PdfPages(pdf), k.Paper.PageCount);
    const int check = GuidePage(k, "壁量のチェック");
    const int balance = GuidePage(k, "バランスよい壁配置のチェック");
    ASSERT_GT(check, 0);
    ASSERT_GE(balance, check);
    std::string c6, c7;
    for (int p = check; p < balance; ++p) c6 += PdfText(pdf, p);
    for (int p = balance; p <= k.Paper.PageCount; ++p) c7 += PdfText(pdf, p);
    if (balance == check) c6 = PdfText(pdf, check).substr(0, PdfText(pdf, check).find(PathToUtf8("バランスよい")));
    // Seismic 1.041 passes; wind 9.10 / 16.432 = 0.554 fails.
    const size_t seismic = c6.find("1.041");
    ASSERT_NE(seismic, std::string::npos) << c6;
    EXPECT_EQ(c6.find("OK", seismic), c6.find_first_not_of(' ', seismic + 5)) << c6;
    EXPECT_NE(c6.find("0.554"), std::string::npos) << c6;
    // The balance judgements print ○ and ×.
    EXPECT_NE(c7.find(PathToUtf8("×")), std::string::npos) << c7;
    EXPECT_NE(c7.find("0.000"), std::string::npos) << c7;
}

}  // namespace
