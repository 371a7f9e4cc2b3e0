// What a template gives beyond what a page can hold is cut to it, with a
// message naming the template line: the contents leader "$・N$" of a
// damaged chapter file asks for a line of two billion characters.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/results/keisan_main.h"
#include "core/keisan_env.h"
#include "core/project_settings.h"
#include "model/tables/building_model.h"
#include "platform/files.h"
#include "platform/scripted_dialogs.h"
#include "report/report_page.h"
#include "report/report_tags.h"
#include "report/template/template_run.h"
#include "report/tests/report_test_folder.h"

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

    EXPECT_EQ(RunReportTemplate(Model(), KeisanMain(), window, 1), 1);
    ASSERT_EQ(window.Page.Texts.Count(), 1);
    EXPECT_EQ(window.Page.Texts.GetItem(0)->Text.size(), 2 * cLeaderColumnsCap + 1);
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    const std::string text = ScriptedDialogs().LastText();
    EXPECT_NE(text.find("c.txt の 1 行目「T,左,1,目次$・999999999$1」"), std::string::npos) << text;
    EXPECT_EQ(ScriptedDialogs().Records()[0].request.type, mtWarning);
}

}  // namespace
