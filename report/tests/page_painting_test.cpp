/*
 * Checks how a report page is painted, printed to PDF, and given its figure windows. The painting
 * tests fill the page held in the window state, paint it onto a canvas that records its calls, and
 * compare the operations, their order and their arguments. The PDF test goes through page files
 * and the real printer instead, then reads the result with an external tool. The last tests call
 * the figure helpers directly with plain numbers.
 */
#include "report/output/page_painting.h"

#include <gtest/gtest.h>

#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "geometry/paint_box.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "platform/progress.h"
#include "report/output/report_figures.h"
#include "report/output/report_printing.h"
#include "report/pages/report_page.h"
#include "report/tests/report_test_folder.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/shell_output.h"

namespace {

// World records the painting. Box is 210 by 297 and zoomed to a world of the same numbers, an A4
// sheet at one unit per millimetre.
struct TPaintFixture : ::testing::Test {
    TReportTestFolder Folder;
    TReportWindowState Window;
    TRecordingCanvas World;
    TQPaintBox Box{210, 297};
    void SetUp() override {
        Window.Kijun.Paper.ReportFolder = Folder.File("report");
        // The tests save their bitmaps straight into this folder, so it must exist first.
        ForceDirectories(Window.Kijun.Paper.ReportFolder + "/picture");
        // Page texts choose a font by index: 0 is the 3.5 mm font, 1 the 2.5 mm one.
        Window.Kijun.Fonts.Add("ＭＳ 明朝", 0, 3.5, 1, 0, 0, 0, 0);
        Window.Kijun.Fonts.Add("ＭＳ 明朝", 0, 2.5, 1, 0, 0, 0, 0);
        Box.ZoomToWorldRect(false, 0, 0, 210, 297);
    }
    TPagePaintTarget Target(bool Printing = false) { return TPagePaintTarget{World, *Box.Canvas(), Box, Printing}; }
    std::vector<std::string> Ops() const {
        std::vector<std::string> ops;
        for (const TRecordedCall& c : World.Calls) ops.push_back(c.Op);
        return ops;
    }
};

}  // namespace

TEST(PagePainting, FontSizesRoundHalvesToEven) {
    EXPECT_EQ(PageTextHeight(3.5), 4);
    EXPECT_EQ(PageTextHeight(2.5), 2);
    EXPECT_EQ(PageTextHeight(5.2), 5);
}

TEST_F(TPaintFixture, TextsChooseTheirOperationAndHeight) {
    // Markup in the text, such as $^2$, selects the markup operation. The first number 105 selects
    // the formula operation and reaches the canvas as alignment 5, that is, less 100.
    Window.Page.Texts.Add(1, 0, "壁量", 0, {20, 280});
    Window.Page.Texts.Add(4, 1, "m$^2$", 0, {30, 270});
    Window.Page.Texts.Add(105, 0, "a/b", 0, {40, 260});
    PaintPageTexts(Window, Target());
    ASSERT_EQ(World.Calls.size(), 3u);
    EXPECT_EQ(World.Calls[0].Op, "TextOut");
    EXPECT_EQ(World.Calls[0].Args.back() , 4);  // 3.5 → 4 mm
    EXPECT_EQ(World.Calls[1].Op, "MarkupTextOut");
    EXPECT_EQ(World.Calls[1].Args.back(), 2);  // 2.5 → 2 mm
    EXPECT_EQ(World.Calls[2].Op, "FormulaTextOut");
    EXPECT_EQ(World.Calls[2].Align, 5);
}

TEST_F(TPaintFixture, BandsLieUnderLinesAndTextsOnTop) {
    TList_Point2D ring;
    for (TPoint2D p : {TPoint2D{10, 10}, TPoint2D{50, 10}, TPoint2D{50, 20}, TPoint2D{10, 20}}) ring.AddPoint(p.X, p.Y, 0);
    Window.Page.Polygons.Add(0, 1, 0, 0xC0C0C0, 0, &ring);
    Window.Page.Lines.Add(10, 10, 50, 10, 0, 1, 0);
    Window.Page.Circles.Add({100, 100}, 0, 1, 0, 0xFF, 0, 5, 0, 2 * std::numbers::pi);
    Window.Page.Texts.Add(1, 0, "表", 0, {12, 18});
    PaintReportPage(Window, Target(true));
    const std::vector<std::string> ops = Ops();
    // The four items sit in separate lists of the page, so this order is the painter's own: a band
    // painted later would cover the lines and texts on it.
    ASSERT_EQ(ops, (std::vector<std::string>{"Polygon", "Line", "Arc", "TextOut"}));
    // The grey band is filled with the band colour, its edges in the pen.
    EXPECT_EQ(World.Calls[0].BrushColor, static_cast<TColor>(0xC0C0C0));
    EXPECT_EQ(World.Calls[0].BrushStyle, bsSolid);
    // Five points of two coordinates make the ten numbers.
    EXPECT_EQ(World.Calls[0].Args.size(), 10u);  // closed: four corners and the first again
    // A full circle, drawn as an outline.
    EXPECT_DOUBLE_EQ(World.Calls[2].Args[4] - World.Calls[2].Args[3], 2 * std::numbers::pi);
    EXPECT_EQ(Box.MaxW(), 1.0e9);  // the zoom limit is back
}

TEST_F(TPaintFixture, MissingPicturesAndPatternsSkipOnlyThemselves) {
    TBitmap b;
    b.SetSize(4, 4);
    // Only a.bmp is written to the picture folder; gone.bmp has no file behind it.
    b.SaveToFile(Window.Kijun.Paper.ReportFolder + "/picture/a.bmp");
    Window.Page.Bmps.Add("a.bmp", {10, 10}, {60, 40});
    Window.Page.Bmps.Add("gone.bmp", {10, 50}, {60, 80});
    // Only 伏図 is a known pattern name. Its position in this list, 0, is the index the drawer
    // receives.
    Window.PatternNames.AddObject("伏図", 0);
    Window.Page.Zumens.Add("伏図", "1", 0, 1, 0, {{10, 100}, {100, 200}}, {});
    Window.Page.Zumens.Add("無い図", "1", 0, 1, 0, {{10, 100}, {100, 200}}, {});
    Window.Page.Texts.Add(1, 0, "残り", 0, {20, 20});
    std::vector<std::pair<std::string, int>> drawn;
    // The drawer is shared by the program and holds a reference to the local list drawn, so it is
    // taken out again right after painting, before that list goes out of scope.
    SetPageFigureDrawer([&](TReportWindowState&, const TPagePaintTarget&, const TStatement_Page_Zumen& Z, int Index) {
        drawn.emplace_back(Z.Name, Index);
    });
    PaintReportPage(Window, Target(true));
    SetPageFigureDrawer(nullptr);
    EXPECT_EQ(World.CallsOf("StretchDraw").size(), 1u);
    EXPECT_EQ(World.CallsOf("TextOut").size(), 1u);
    EXPECT_EQ(drawn, (std::vector<std::pair<std::string, int>>{{"伏図", 0}}));
}

// A picture on every page of a printed report is read once and embedded in
// the PDF once: each page shows the same image object.
TEST_F(TPaintFixture, APictureOnEveryPageIsEmbeddedInThePdfOnce) {
    // The check needs the pdfimages tool; without it the test is skipped, not failed.
    if (ShellOutput("command -v pdfimages").empty()) GTEST_SKIP() << "pdfimages missing";
    TBitmap b;
    b.SetSize(40, 30);
    b.Canvas()->Brush()->SetColor(clRed);
    b.Canvas()->FillRect(TRect{0, 0, 20, 30});
    b.SaveToFile(Window.Kijun.Paper.ReportFolder + "/picture/logo.bmp");
    constexpr int cPages = 3;
    // Printing reads the pages back from their files, numbered from 1, and PageCount says how many
    // there are.
    for (int n = 1; n <= cPages; ++n) {
        TStatement_Page page;
        page.Bmps.Add("logo.bmp", {10, 10}, {50, 40});
        page.Texts.Add(0, 1, "頁" + std::to_string(n), 0, {20, 280});
        SavePageFile(page, Window.Kijun.Paper.ReportFolder, n);
    }
    Window.Kijun.Paper.PageCount = cPages;
    const std::string pdf = Folder.File("pictures.pdf");
    TPrinter printer;
    printer.SetFileName(pdf);
    TNullProgressWindow progress;
    ASSERT_TRUE(PrintReportPages(Window, printer, TReportPrintJob{}, 1, progress));

    // pdfimages -list: a row per image shown, "page num type ... object ID ...".
    std::vector<std::pair<int, int>> shown;  // page, object
    std::istringstream rows(ShellOutput("pdfimages -list '" + pdf + "'"));
    for (std::string row; std::getline(rows, row);) {
        std::istringstream fields(row);
        std::vector<std::string> f{std::istream_iterator<std::string>(fields), {}};
        // The heading and the rule under it do not begin with a number and are passed over. Twelve
        // fields at least are asked for, so the object number at index 10 exists.
        if (f.size() < 12 || f[0].find_first_not_of("0123456789") != std::string::npos) continue;
        shown.emplace_back(std::stoi(f[0]), std::stoi(f[10]));
    }
    // One row per page is needed before the loop: with fewer rows its indexes would run past the
    // end.
    ASSERT_EQ(shown.size(), size_t(cPages));
    for (int n = 0; n < cPages; ++n) {
        EXPECT_EQ(shown[size_t(n)].first, n + 1);
        // An equal object number means that the page refers to the image already embedded, not to
        // a second copy.
        EXPECT_EQ(shown[size_t(n)].second, shown[0].second) << "page " << n + 1;
    }
}

TEST(ReportFigures, StoreyTexts) {
    // R is the storey above the top one, so with two storeys it is 3. A number is taken up to 255,
    // even beyond the storeys there are; 256 and other words give -1.
    EXPECT_EQ(FigureStorey("R", 2), 3);
    EXPECT_EQ(FigureStorey("1", 2), 1);
    EXPECT_EQ(FigureStorey("255", 2), 255);
    EXPECT_EQ(FigureStorey("256", 2), -1);
    EXPECT_EQ(FigureStorey("屋根", 2), -1);
}

TEST(ReportFigures, SmallPlansAndLegendsGetTheirMinimumWindow) {
    // A plan 1000 mm wide (hundredths of mm): 500 mm around it is still
    // below 4000 mm, so the minimum is a half width: 8000 mm across.
    const std::array<double, 4> plan = FigureViewWindow(1, TRect2D{0, 0, 100000, 100000}, 400000, 400000, 100, 100, 0);
    EXPECT_DOUBLE_EQ(plan[2] - plan[0], 800000);
    EXPECT_DOUBLE_EQ(plan[3] - plan[1], 800000);
    // The window is centred on the plan: its middle is 50000, and half of 800000 to the left of it
    // is -350000.
    EXPECT_DOUBLE_EQ(plan[0], -350000);
    // 10000 × 2000 mm: 11000 × 3000 with the 500 mm around it; the height
    // takes its half-size minimum (8000), then the 2:1 box widens it to 16000.
    const std::array<double, 4> wide = FigureViewWindow(1, TRect2D{0, 0, 1000000, 200000}, 400000, 400000, 200, 100, 0);
    EXPECT_DOUBLE_EQ(wide[2] - wide[0], 1600000);
    EXPECT_DOUBLE_EQ(wide[3] - wide[1], 800000);
    // A legend takes the minimum itself, one pixel of margin, its top-left kept.
    const std::array<double, 4> legend = FigureViewWindow(2, TRect2D{10, 30, 30, 50}, 100, 100, 100, 100, 10);
    EXPECT_DOUBLE_EQ(legend[0], 10);
    EXPECT_DOUBLE_EQ(legend[3], 50);
    // 100 units over 100 pixels is one unit per pixel, so a pixel of margin on both sides makes
    // 102. The legend itself, 20 wide, is too small to matter.
    EXPECT_DOUBLE_EQ(legend[2] - legend[0], 102);
    EXPECT_GE(legend[3] - legend[1], 100);
}
