#pragma once

// A house calculated on the wall-quantity route (計算ルート 2) with the
// shipped masters and the project's other settings at their defaults, and
// the lines the wall-quantity report's chapter 6 prints over a table.

#include <gtest/gtest.h>

#include <string>

#include "calc/driver/calc_phases_testing.h"
#include "calc/driver/keisan_driver.h"
#include "calc/performance/keisan_perf_route.h"
#include "calc/results/main/keisan_main.h"
#include "core/settings/project_settings.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"
#include "report/tags/wall_check_quantities.h"
#include "report/tags/wall_quantity_tags.h"
#include "report/tests/tag_expansion_support.h"
#include "tests/support/houses/one_storey_house.h"
#include "tests/support/test_results.h"

class WallRouteHouse : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TExtractHouse::LoadShippedMasters(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override {
        ClearCalcPhases();
        SetCalcPhase(TCalcPhaseId::SectionMembers, [](TCalcPhaseContext&) { return true; });
        InstallPerformanceRoute();
        TDataWorkFile w;
        w.Read("");
        w.Kouzou.KeisanRoute = cCalcKindWall;
        w.Write(fFolder.Path());
    }
    void TearDown() override { ClearCalcPhases(); }

    TProjectFolder fFolder;
};

// With the chapter quantities of the wall check installed.
class WallCheckChapterHouse : public WallRouteHouse {
protected:
    void SetUp() override {
        InstallWallCheckChapterQuantities();
        WallRouteHouse::SetUp();
    }
    void TearDown() override {
        WallRouteHouse::TearDown();
        for (uint8_t c = 6; c <= 13; ++c) SetChapterQuantityTable(cWallQuantityReport, c, nullptr);
        SetChapterQuantityTable(cAllowableStressReport, 8, nullptr);
    }
    // The lines of one chapter quantity over the rows of a table kind.
    TLines Column(TTagFixture& F, const TKeisanMain& Root, int32_t Kind, uint8_t Chapter, const std::string& Name) {
        F.State.Work.Clear();
        TReportFillContext c;
        c.Building = &Model();
        c.KeisanMain = &Root;
        c.Env = &F.Env();
        c.ReportMode = 1;
        c.TableKind = Kind;
        FillReportTable(F.State.Work, c);
        std::string text = Name.front() == '$' ? Name : "%" + Name + "%";
        TStringList out;
        ExpandWallQuantityTags(Model(), TestResults(), F.State, text, out, Chapter, -1);
        TLines lines;
        for (int i = 0; i < out.Count(); ++i) lines.push_back(out[i]);
        return lines;
    }
};
