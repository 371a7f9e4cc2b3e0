#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>

#include "calc/keisan_as_route.h"
#include "calc/keisan_driver.h"
#include "core/program_paths.h"
#include "core/project_settings.h"
#include "model/access/element_bases.h"
#include "platform/files.h"
#include "platform/scripted_dialogs.h"
#include "platform/ui/qt_text.h"
#include "report/allowable_stress_quantities.h"
#include "report/tests/allowable_route_stand_ins.h"
#include "report/filler/table_handlers.h"
#include "report/horizontal_force_quantities.h"
#include "report/horizontal_force_tags.h"
#include "report/tag_expansion.h"
#include "report/ui/report_window.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/scoped_global.h"
#include "tests/support/shell_output.h"

namespace {

std::string PdfText(const std::string& Pdf) { return ShellOutput("pdftotext -layout '" + Pdf + "' - 2>/dev/null"); }

// The two-storey box through the allowable-stress route (the member, joint
// and foundation steps standing in for their subsystems), its report
// composed from the shipped allowable-stress set and written as PDF.
class AllowableStressReportPdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TExtractHouse::LoadShippedMasters(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override {
        InstallReportTableHandlers();
        InstallAllowableStressChapterQuantities();
        InstallHorizontalForceChapterQuantities();
        InstallAllowableStressTable2();
        InstallStandInAllowableRoute();
        WriteAllowableRouteSettings(fFolder.Path());
        KeisanMain().Clear();
        KeisanMain().SetAuxFlag(0);
    }
    void TearDown() override {
        RemoveStandInAllowableRoute();
        for (const uint8_t c : {7, 9, 10, 13}) SetChapterQuantityTable(cAllowableStressReport, c, nullptr);
        SetAllowableStressTable2({});
        KeisanMain().Clear();
        KeisanMain().SetAuxFlag(0);
    }
    TProjectFolder fFolder;
    TScopedGlobal<std::string> fSet{gKyoyouStatementDir, NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Kyoyou_Statement"};
    TScopedGlobal<std::string> fApp{gAppPath, ""};
};

TEST_F(AllowableStressReportPdf, HorizontalForceChapterPrintsTheResults) {
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(&KeisanMain(), &h.Warnings)) << ScriptedDialogs().LastText();
    auto w = std::make_unique<TFKOZ10>(nullptr, 1);
    w->show();
    QApplication::processEvents();
    const TStatement_Kijun& k = w->State().Kijun;
    ASSERT_GT(k.Paper.PageCount, 1);
    const std::string pdf = fFolder.Path() + "/report.pdf";
    ASSERT_TRUE(w->WritePdf(pdf)) << ScriptedDialogs().LastText();
    const std::string text = PdfText(pdf);
    for (const char* s : {"構造計算書", "水平力に対する検定(令第82条)", "Ai分布と各階地震力の算定", "屋根葺き材の検討"})
        EXPECT_NE(text.find(PathToUtf8(s)), std::string::npos) << s << "\n" << text;
    // The storeys' seismic forces as the results hold them, in N with 2 decimals.
    const TKeisanAi& ai = KeisanMain().Ai;
    for (int s = 1; s <= 2; ++s) {
        char q[32];
        std::snprintf(q, sizeof q, "%.2f", ai.GetQi(s));
        EXPECT_NE(text.find(q), std::string::npos) << q << "\n" << text;
    }
    // The box is within the eccentricity limit of a low building.
    EXPECT_NE(text.find(PathToUtf8("(≦0.3)")), std::string::npos) << text;
    EXPECT_EQ(text.find("NG"), std::string::npos) << text;
    // Every placeholder expanded (each holds "_"; the headings' "(%)" stay).
    EXPECT_EQ(text.find("_"), std::string::npos) << text;
    EXPECT_EQ(text.find("$"), std::string::npos) << text;
}

}  // namespace
