// The reports of the grid house at 7 x 5, 14 x 10, 28 x 20, 39 x 28 and
// 56 x 40 bays (376, 1,381, 5,281, 10,164 and 20,641 members), the
// allowable-stress report at 80 x 55 bays (40,276 members) as well: opening
// the report window, which composes every page after a calculation, for the
// allowable-stress report (some 3,000 pages at 5,281 members) and the wall
// report, and writing the allowable-stress report's PDF. Targets: at 5,281
// members each under 5 s; the wall report's composition growing with an
// exponent k of at most 1.1 between its two largest sizes (time ratio over
// member ratio, in logarithms), the allowable-stress report's with k at most
// 1.05 from 10,164 to 20,641 members and from 20,641 to 40,276 (reported at
// the end of the run, CPU time, on stderr); the two larger houses' reports
// with every chapter of the 5,281-member one.
//
// With --texts=FOLDER it writes instead, for the two smaller houses and both
// reports, the text of every page of the PDF (as pdftotext reads it) and the
// page work files, so that two builds can be compared: the page files name the
// project folder, a new temporary one at every run, and the time of the
// composition. With --keep-pdf the PDF stays beside them, to compare the
// pages' look (pdftoppm); --texts-size=0 to 5 writes one house instead.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>

#include "bench/bench_app.h"
#include "bench/bench_reports.h"
#include "bench/bench_settings.h"
#include "bench/bench_times.h"
#include "calc/driver/keisan_driver.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "platform/files.h"
#include "tests/support/houses/grid_house_runs.h"

namespace {

struct TBays {
    int X, Y;
};
constexpr TBays cSizes[] = {{7, 5}, {14, 10}, {28, 20}, {39, 28}, {56, 40}, {80, 55}};
// The structural members of each size, as the runs count them.
constexpr double cMembers[] = {376, 1381, 5281, 10164, 20641, 40276};

void ReportOpen(benchmark::State& State, uint8_t Kind, uint8_t Mode) {
    const TBays b = cSizes[State.range(0)];
    TimeReportOpen(State, b.X, b.Y, Kind, Mode);
}

void BM_AllowableReportOpen(benchmark::State& State) { ReportOpen(State, cCalcKindAllowable, 1); }
BENCHMARK(BM_AllowableReportOpen)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WallReportOpen(benchmark::State& State) { ReportOpen(State, cCalcKindWall, 2); }
BENCHMARK(BM_WallReportOpen)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AllowableReportPdf(benchmark::State& State) {
    const TBays b = cSizes[State.range(0)];
    TReportHouse h(b.X, b.Y, cCalcKindAllowable);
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
    TReportHouse h(Size.X, Size.Y, Kind);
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

// The growth exponents of the compositions between neighbouring sizes,
// from 10,164 members on, against their targets.
void ReportGrowth(const TCpuTimesReporter& R) {
    std::fflush(stdout);
    std::fprintf(stderr, "\nComposition growth (CPU time; k = growth exponent between the sizes):\n");
    for (const auto& [name, caption, limit] : {std::tuple{"BM_AllowableReportOpen", "allowable stress", 1.05},
                                               std::tuple{"BM_WallReportOpen", "wall", 1.1}})
        for (int s = 3; s + 1 < static_cast<int>(std::size(cSizes)); ++s) {
            double a = 0, b = 0;
            const std::string from = std::string(name) + "/" + std::to_string(s);
            if (!R.Ms(from, a) || !R.Ms(std::string(name) + "/" + std::to_string(s + 1), b) || a <= 0 || b <= 0)
                continue;
            const double k = std::log(b / a) / std::log(cMembers[s + 1] / cMembers[s]);
            std::fprintf(stderr, "  %-17s %6.0f to %6.0f members: %8.0f ms -> %8.0f ms, k %.2f, at most %.2f %s\n",
                         caption, cMembers[s], cMembers[s + 1], a, b, k, limit, k <= limit ? "met" : "MISSED");
        }
}

}  // namespace

int main(int argc, char** argv) {
    DrawOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    TGridHouseProgram program;
    InstallReports();
    std::string out;
    bool keepPdf = false;
    int first = 0, last = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--texts=", 8) == 0) out = argv[i] + 8;
        if (std::strcmp(argv[i], "--keep-pdf") == 0) keepPdf = true;
        if (std::strncmp(argv[i], "--texts-size=", 13) == 0)
            first = last = std::clamp(std::atoi(argv[i] + 13), 0, static_cast<int>(std::size(cSizes)) - 1);
    }
    if (!out.empty()) {
        bool ok = true;
        for (int s = first; s <= last && ok; ++s)
            for (const auto& [name, kind, mode] : {std::tuple{"allowable", cCalcKindAllowable, uint8_t{1}},
                                                   std::tuple{"wall", cCalcKindWall, uint8_t{2}}}) {
                const std::string folder = out + "/house" + std::to_string(s) + "/" + name;
                std::filesystem::create_directories(folder);
                ok = ok && WriteTexts(folder, cSizes[s], keepPdf, kind, mode);
            }
        return ok ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    TCpuTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    ReportGrowth(reporter);
    benchmark::Shutdown();
    return 0;
}
