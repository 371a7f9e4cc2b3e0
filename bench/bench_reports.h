#pragma once

// The reports as the benchmarks open them: the report kinds, chapters and
// figures installed as the program installs them, a grid house calculated
// through a route, and the report window opened on its results.

#include <benchmark/benchmark.h>

#include <QTreeWidget>
#include <memory>

#include "bench/bench_settings.h"
#include "calc/driver/keisan_driver.h"
#include "calc/results/main/keisan_main.h"
#include "report/output/report_figures.h"
#include "report/tags/report_chapters.h"
#include "report/template/report_build.h"
#include "report/ui/report_window.h"
#include "tests/support/houses/grid_house_runs.h"
#include "tests/support/test_results.h"

// The report kinds, chapters and figures as the program installs them.
inline void InstallReports() {
    InstallReportChapters();
    InstallReportFigures();
    gKyoyouStatementDir = NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Kyoyou_Statement";
    gGaiyouStatementDir = NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Gaiyou_Statement";
    gHekryoStatementDir = NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Hekryo_Statement";
    gEstablishmentDir = NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Establishment";
}

// One grid house calculated through a route, its project folder holding the settings files of the
// shipped sample project.
struct TReportHouse : TGridHouseProject {
    TReportHouse(int BaysX, int BaysY, uint8_t Kind) : TGridHouseProject(BaysX, BaysY) {
        CopySampleProjectSettings(Folder.Path());
        WriteRouteSettings(Folder.Path(), Kind);
        TestResults().Clear();
        Calculated = RunStructuralCalculation(Model(), &TestResults(), &House.Warnings);
    }
    ~TReportHouse() { TestResults().Clear(); }
    TReportHouse(const TReportHouse&) = delete;
    TReportHouse& operator=(const TReportHouse&) = delete;
    bool Calculated = false;
};

// The report window (mode 1 the allowable-stress report, 2 the wall
// report) opened right after a calculation: every page composed.
inline std::unique_ptr<TFKOZ10> OpenComposed(uint8_t Mode = 1) {
    TestResults().ReportCurrent = 0;
    auto w = std::make_unique<TFKOZ10>(nullptr, Model(), TestResults(), Mode);
    w->Open();
    return w;
}

// The chapters of the composed report: the top entries of its tree.
inline int Chapters(TFKOZ10& W) {
    const QTreeWidget* tree = W.findChild<QTreeWidget*>(QStringLiteral("treView"));
    return tree ? tree->topLevelItemCount() : 0;
}

// The report window of Mode opened after the route of Kind on the grid house
// of the bays, timed; the counters of its last opening.
inline void TimeReportOpen(benchmark::State& State, int BaysX, int BaysY, uint8_t Kind, uint8_t Mode) {
    TReportHouse h(BaysX, BaysY, Kind);
    if (!h.Calculated) return State.SkipWithError("the calculation stopped");
    int pages = 0, chapters = 0;
    for (auto _ : State) {
        auto w = OpenComposed(Mode);
        State.PauseTiming();
        pages = w->State().Kijun.Paper.PageCount;
        chapters = Chapters(*w);
        w.reset();
        State.ResumeTiming();
    }
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["pages"] = pages;
    State.counters["chapters"] = chapters;
}
