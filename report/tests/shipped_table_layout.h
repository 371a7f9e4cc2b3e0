#pragma once

// Lays out table records of the shipped allowable-stress set on a page of
// its member-check chapter, as the report run does, from the global
// calculation results; the texts placed on the page in order.

#include <memory>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "platform/files.h"
#include "report/composition/report_window_state.h"
#include "report/template/template_run.h"
#include "report/tests/report_test_folder.h"
#include "tests/support/test_results.h"

class TShippedTableLayout {
public:
    TShippedTableLayout() {
        Window.ProjectSettings = std::make_unique<TDataWorkFile>();
        Window.Settings = std::make_unique<TKeisanEnv>();
        Window.Settings->LoadFromIni("", "", "");  // the default unit settings
        TStatement_Kijun_Paper& p = Window.Kijun.Paper;
        p.PrintLeft = 15, p.PrintBottom = 15, p.PrintRight = 195, p.PrintTop = 282;
        p.ReportKind = 2;
        p.ReportFolder = fFolder.File("report");
        p.TemplateFolder = NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Kyoyou_Statement/構造計算書（基準）";
        ForceDirectories(p.ReportFolder);
        // The set's cell font is 2.8 mm.
        for (int i = 0; i < 10; ++i) Window.Kijun.Fonts.Add("ＭＳ 明朝", 0, 2.8, 1, 0, 0, 0, 0);
    }
    // The texts of the page after the records, one page of chapter 11.
    std::vector<std::string> Texts(const std::vector<std::string>& Records) {
        TemplateRunState run(Window, Model(), TestResults());
        BeginTemplatePage(run, 11);
        for (const std::string& r : Records) LayoutTemplateLine(run, r);
        std::vector<std::string> out;
        for (int i = 0; i < Window.Page.Texts.Count(); ++i) out.push_back(Window.Page.Texts.GetItem(i)->Text);
        return out;
    }
    static std::string Joined(const std::vector<std::string>& Texts) {
        std::string all;
        for (const std::string& t : Texts) all += t + " | ";
        return all;
    }

    TReportWindowState Window;

private:
    TReportTestFolder fFolder;
};
