#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "platform/files.h"
#include "report/pages/report_page.h"
#include "report/template/template_run.h"
#include "report/tests/report_test_folder.h"
#include "tests/support/test_results.h"

namespace {

// A4 portrait with 15 mm margins; a table of kind 5 (floor labels grouped
// by their ditto marks) of two columns, a header row and seven rows of
// 10 mm, whose rows 1-2 fit on the first page and 3-7 on the second.
struct TExtraLines : ::testing::Test {
    TReportTestFolder Folder;
    TReportWindowState Window;

    void SetUp() override {
        Window.ProjectSettings = std::make_unique<TDataWorkFile>();
        Window.Settings = std::make_unique<TKeisanEnv>();
        TStatement_Kijun_Paper& p = Window.Kijun.Paper;
        p.PaperSize = 10;
        p.MarginTop = p.MarginBottom = p.MarginLeft = p.MarginRight = 15;
        p.PrintLeft = 15, p.PrintBottom = 15, p.PrintRight = 195, p.PrintTop = 282;
        p.ReportKind = 1;
        p.ReportFolder = Folder.File("report");
        p.TemplateFolder = Folder.File("tpl");
        ForceDirectories(p.ReportFolder);
        Window.Kijun.Fonts.Add("ＭＳ 明朝", 0, 5, 1, 0, 0, 0, 0);
        Window.Kijun.Contents.Add(3, "c.txt");
        Window.Work.TableKind = 5;
        TStatement_Work_Diagram& d = Window.Work.Diagram;
        for (TStringGrid* g : {&d.TextGrid, &d.FormatGrid}) {
            g->SetColCount(2);
            g->SetRowCount(8);
            g->FixedRows = 1;
            g->FixedCols = 0;
            g->ClearCells();
        }
        d.RowCount = 2;
        d.ColWidths.Clear(), d.RowHeights.Clear(), d.Additions.Clear();
        d.ColWidths.Add("20"), d.ColWidths.Add("30");
        for (int r = 0; r < 8; ++r) d.RowHeights.Add("10");
        const char* col0[] = {"階", "1階", "2階", "〃1〃", "〃1〃", "3階", "〃1〃", "〃1〃"};
        for (int r = 0; r < 8; ++r) d.TextGrid.SetCell(0, r, col0[r]);
    }

    // The widths of the page's lines drawn 6 or wider: the extra lines here.
    static std::vector<int32_t> ExtraWidths(const TStatement_Page& Page) {
        std::vector<int32_t> widths;
        for (int i = 0; i < Page.Lines.Count(); ++i)
            if (Page.Lines.GetItem(i)->PenWidth >= 6) widths.push_back(Page.Lines.GetItem(i)->PenWidth);
        return widths;
    }
};

// Extra lines (column, row, column, row, style, width, colour), told apart
// by their widths: 7 under the header, which every page draws; 8 under row
// 2 and 9 under row 6, each on the page of its rows; 10 from row 2 to row
// 6, whose rows no one page holds, on none. In their order in the
// definition, the one of the header first.
TEST_F(TExtraLines, EachPageDrawsTheHeadersLinesAndThoseOfItsRows) {
    TStatement_Work_Diagram& d = Window.Work.Diagram;
    for (const char* e : {"0,6,2,6,0,9,0", "0,2,2,2,0,8,0", "0,1,2,1,0,7,0", "0,2,2,6,0,10,0"}) d.Additions.Add(e);
    TemplateRunState run(Window, Model(), TestResults());
    BeginTemplatePage(run, 3);
    run.CurY = 15 + 45;  // the header, three rows and 5 mm
    const int next = LayoutReportTable(run, 1);
    ASSERT_EQ(next, 3);
    EXPECT_EQ(LayoutReportTable(run, next), 8);
    EXPECT_EQ(ExtraWidths(Window.Page), (std::vector<int32_t>{9, 7}));
    TStatement_Page first;
    ASSERT_TRUE(LoadPageFile(first, Window.Kijun.Paper.ReportFolder, 1));
    EXPECT_EQ(ExtraWidths(first), (std::vector<int32_t>{8, 7}));
}

}  // namespace
