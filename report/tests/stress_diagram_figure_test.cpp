// The stress diagrams of a report page, printed to PDF through the printer.

#include <gtest/gtest.h>

#include <cstdio>

#include "calc/results/main/keisan_main.h"
#include "calc/tests/diagram_fixture.h"
#include "core/keisan/keisan_env_globals.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/building_model.h"
#include "platform/cp932.h"
#include "platform/printer.h"
#include "report/output/page_painting.h"
#include "report/output/report_figures.h"
#include "report/tests/report_test_folder.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"

namespace stress_diagram_figure_test {

namespace {

// Runs pdftotext with "-" as its output, so the text arrives through the pipe. Error output is
// dropped; if the tool is not installed the result is empty and the caller's text searches fail.
std::string PdfText(const std::string& Pdf) {
    std::string out;
    if (FILE* p = popen(("pdftotext -layout '" + Pdf + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// Holds one calculated beam and a page with one figure element. The two scoped globals fix the
// text size and decimals that the expected texts depend on, and restore the old values afterwards.
struct TStressFigureFixture : ::testing::Test {
    TScopedGlobal<double> TextSize{gDrawTextSize, 4.5};
    TScopedGlobal<std::array<int32_t, 3>> Decimals{gOuryokuDecimals, {0, 0, 2}};
    TReportTestFolder Folder;
    TReportWindowState Window;
    TDiagramBeam Beam;
    double Ratio = 0;

    void SetUp() override {
        // Read first, because the next lines hand the beam over to the global results.
        Ratio = Beam.S->GetStressInfoM(0)->StressRatio;
        TestResults().SectionChecks.Clear();
        TestResults().SectionChecks.Add(std::move(Beam.Owned));
        // Registers the global figure drawer; TearDown takes it off again so that later tests do
        // not paint through it.
        InstallReportFigures();
        Window.Building = &Model();
        Window.Results = &TestResults();
        // "0" is the Param that names the member, here the only one in the results. The area spans
        // x 20 to 190 and y 40 to 270 on the 210 by 297 page.
        Window.Page.Zumens.Add("長期", "0", 2, 1, 0, {{20, 40}, {190, 270}}, {});
    }
    void TearDown() override {
        TestResults().SectionChecks.Clear();
        SetPageFigureDrawer(nullptr);
    }
};

}  // namespace

TEST_F(TStressFigureFixture, FourDiagramsOfTheSimpleBeamPrintToPdf) {
    const std::string pdf = Folder.File("diagrams.pdf");
    TPrinter printer;
    printer.SetFileName(pdf);
    printer.SetPaperName("A4");
    printer.SetResolution(300);
    printer.BeginDoc();
    TQPaintBox box(1, 1);
    box.SetMinW(1e-9);
    box.SetMaxW(1e11);
    box.SetPixelRect(0, 0, printer.PageWidth(), printer.PageHeight());
    box.ZoomToWorldRect(false, 0, 0, 210, 297);
    // Moves the view by its own corner so that world 0,0 lies at the page corner whatever position
    // the zoom chose.
    box.ShiftWorld(-box.GetWorldRect(0), -box.GetWorldRect(1));
    TVCLCanvas world(printer.Canvas(), &box);
    Window.Printing = 1;
    PaintReportPage(Window, TPagePaintTarget{world, *printer.Canvas(), box, true});
    printer.EndDoc();
    // pdftotext writes UTF-8; the program's texts are CP932.
    const std::string text = Utf8ToCp932(PdfText(pdf));
    for (const char* s : {"荷重", "Ｑ図", "Ｍ図", "σ図", "Max", "1820", "R=500"})
        EXPECT_NE(text.find(s), std::string::npos) << std::string(s).size();
    // 910,000 N·mm as N·m with the ratio the member check stored.
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%g", Ratio);
    EXPECT_NE(text.find(std::string("910(") + ratio + ")"), std::string::npos) << text;
    // The page view is given back.
    EXPECT_NEAR(box.GetWorldRect(0), 0, 1e-6);
    // Together with the left edge above, this shows that painting the figure left the view where
    // it was, still 210 wide.
    EXPECT_NEAR(box.GetWorldRect(2) - box.GetWorldRect(0), 210, 1e-3);
}

TEST_F(TStressFigureFixture, DiagramsStackInsideTheirFigureArea) {
    TRecordingCanvas world;
    // 2100 by 2970 pixels for 210 by 297 world units is 10 pixels per unit, with the page's own
    // proportions.
    TQPaintBox box(2100, 2970);
    box.SetMinW(1e-9);
    box.SetMaxW(1e11);
    box.SetPixelRect(0, 0, 2100, 2970);
    box.ZoomToWorldRect(false, 0, 0, 210, 297);
    box.ShiftWorld(-box.GetWorldRect(0), -box.GetWorldRect(1));
    // The recording canvas draws in world units itself: map through the box.
    PaintPageDrawings(Window, TPagePaintTarget{world, *box.Canvas(), box, false});
    int captions = 0;
    for (const TRecordedCall& c : world.CallsOf("TextOut"))
        if (c.Text == "Ｑ図" || c.Text == "Ｍ図" || c.Text == "σ図" || c.Text == "荷重") ++captions;
    EXPECT_EQ(captions, 4);
    // An element naming a member the results do not have draws nothing.
    world.Clear();
    // The results hold a single member, number 0, so 5 matches none. The recording was cleared
    // just before, so the count covers this second painting alone.
    Window.Page.Zumens.GetItem(0)->Param = "5";
    PaintPageDrawings(Window, TPagePaintTarget{world, *box.Canvas(), box, false});
    EXPECT_EQ(world.Calls.size(), 0u);
}

}  // namespace stress_diagram_figure_test
