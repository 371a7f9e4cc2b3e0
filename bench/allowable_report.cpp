// The reports of the grid house at 7 x 5, 14 x 10, 28 x 20, 39 x 28 and
// 56 x 40 bays (376, 1,381, 5,281, 10,164 and 20,641 members): opening the
// report window, which composes every page after a calculation, for the
// allowable-stress report (some 3,000 pages at 5,281 members) and the wall
// report, and writing the allowable-stress report's PDF. Targets: at 5,281
// members each under 5 s; the wall report's composition growing with an
// exponent k of at most 1.1 between the two largest sizes (time ratio over
// member ratio, in logarithms); the two larger houses' reports with every
// chapter of the 5,281-member one.
//
// With --texts=FOLDER it writes instead, for the two smaller houses and both
// reports, the text of every page of the PDF (as pdftotext reads it) and the
// page work files, so that two builds can be compared: the page files name the
// project folder, a new temporary one at every run. With --keep-pdf the
// PDF stays beside them, to compare the pages' look (pdftoppm).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "bench/bench_app.h"
#include "bench/bench_settings.h"
#include "calc/driver/keisan_driver.h"
#include "calc/results/main/keisan_main.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "platform/files.h"
#include "report/tags/allowable_stress_quantities.h"
#include "report/tags/assumed_load_quantities.h"
#include "report/tags/foundation_quantities.h"
#include "report/tags/horizontal_force_quantities.h"
#include "report/tags/horizontal_force_tags.h"
#include "report/tags/material_quantities.h"
#include "report/tags/member_check_quantities.h"
#include "report/tags/outline_quantities.h"
#include "report/output/report_figures.h"
#include "report/tags/summary_tags.h"
#include "report/template/report_build.h"
#include "report/ui/report_window.h"
#include "report/tags/wall_check_quantities.h"
#include "tests/support/houses/grid_house_runs.h"
#include "tests/support/test_results.h"

namespace {

struct TBays {
    int X, Y;
};
constexpr TBays cSizes[] = {{7, 5}, {14, 10}, {28, 20}, {39, 28}, {56, 40}};

// The report kinds, chapters and figures as the program installs them.
void InstallReports() {
    InstallMaterialChapterQuantities();
    InstallOutlineChapterQuantities();
    InstallAssumedLoadChapterQuantities();
    InstallWallCheckChapterQuantities();
    InstallMemberCheckChapterQuantities();
    InstallFoundationChapterQuantities();
    InstallAllowableStressChapterQuantities();
    InstallHorizontalForceChapterQuantities();
    InstallAllowableStressTable2();
    InstallSummaryExpander();
    InstallReportFigures();
    gKyoyouStatementDir = NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Kyoyou_Statement";
    gGaiyouStatementDir = NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Gaiyou_Statement";
    gHekryoStatementDir = NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Hekryo_Statement";
    gEstablishmentDir = NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Establishment";
}

// One grid house calculated through a route (the allowable-stress one
// unless told), its project folder holding the settings files of the
// shipped sample project.
struct TReportHouse : TGridHouseProject {
    explicit TReportHouse(TBays B, uint8_t Kind = cCalcKindAllowable) : TGridHouseProject(B.X, B.Y) {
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
std::unique_ptr<TFKOZ10> OpenComposed(uint8_t Mode = 1) {
    TestResults().ReportCurrent = 0;
    auto w = std::make_unique<TFKOZ10>(nullptr, Model(), TestResults(), Mode);
    w->Open();
    return w;
}

// The chapters of the composed report: the top entries of its tree.
int Chapters(TFKOZ10& W) {
    const QTreeWidget* tree = W.findChild<QTreeWidget*>(QStringLiteral("treView"));
    return tree ? tree->topLevelItemCount() : 0;
}

void ReportOpen(benchmark::State& State, uint8_t Kind, uint8_t Mode) {
    TReportHouse h(cSizes[State.range(0)], Kind);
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

void BM_AllowableReportOpen(benchmark::State& State) { ReportOpen(State, cCalcKindAllowable, 1); }
BENCHMARK(BM_AllowableReportOpen)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WallReportOpen(benchmark::State& State) { ReportOpen(State, cCalcKindWall, 2); }
BENCHMARK(BM_WallReportOpen)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AllowableReportPdf(benchmark::State& State) {
    TReportHouse h(cSizes[State.range(0)]);
    if (!h.Calculated) return State.SkipWithError("the calculation stopped");
    auto w = OpenComposed();
    const std::string pdf = h.Folder.Path() + "/report.pdf";
    for (auto _ : State)
        if (!w->WritePdf(pdf)) State.SkipWithError("the PDF was not written");
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["pages"] = w->State().Kijun.Paper.PageCount;
    State.counters["MB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1e6;
}
BENCHMARK(BM_AllowableReportPdf)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

// The PDF's text page by page and the page work files of one house.
bool WriteTexts(const std::string& Out, TBays Size, bool KeepPdf, uint8_t Kind, uint8_t Mode) {
    namespace fs = std::filesystem;
    TReportHouse h(Size, Kind);
    if (!h.Calculated) return false;
    auto w = OpenComposed(Mode);
    const std::string pdf = Out + "/report.pdf";
    if (!w->WritePdf(pdf)) return false;
    const std::string text = Out + "/report.txt";
    if (std::system(("pdftotext -layout '" + pdf + "' '" + text + "'").c_str()) != 0) return false;
    if (!KeepPdf) fs::remove(pdf);
    // The work files of both reports of the mode.
    for (int tab = 0; tab < 2; ++tab) {
        const fs::path from = PathToUtf8(ReportFolderOf(Mode, tab));
        if (!fs::is_directory(from)) continue;
        const fs::path to = fs::path(Out) / ("pages" + std::to_string(tab));
        fs::create_directories(to);
        for (const auto& f : fs::directory_iterator(from))
            if (f.is_regular_file()) fs::copy_file(f.path(), to / f.path().filename());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    DrawOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    TGridHouseProgram program;
    InstallReports();
    std::string out;
    bool keepPdf = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--texts=", 8) == 0) out = argv[i] + 8;
        if (std::strcmp(argv[i], "--keep-pdf") == 0) keepPdf = true;
    }
    if (!out.empty()) {
        bool ok = true;
        for (int s = 0; s < 2 && ok; ++s)
            for (const auto& [name, kind, mode] : {std::tuple{"allowable", cCalcKindAllowable, uint8_t{1}},
                                                   std::tuple{"wall", cCalcKindWall, uint8_t{2}}}) {
                const std::string folder = out + "/house" + std::to_string(s) + "/" + name;
                std::filesystem::create_directories(folder);
                ok = ok && WriteTexts(folder, cSizes[s], keepPdf, kind, mode);
            }
        return ok ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
