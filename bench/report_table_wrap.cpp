// Wrapping table cells of a report: a 750-character text with no break in
// one cell of a 7-column table, measured by a stand-in for the font that,
// like shaping, reads the whole text it is given. Each wrapped row once
// measured every shorter head in turn.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "report/template/template_run.h"
#include "tests/support/test_results.h"

namespace {

void Table(TReportWindowState& Window, const std::string& Text) {
    TStatement_Work& w = Window.Work;
    w.TableKind = 5;
    TStatement_Work_Diagram& d = w.Diagram;
    for (TStringGrid* g : {&d.TextGrid, &d.FormatGrid}) {
        g->SetColCount(7);
        g->SetRowCount(4);
        g->FixedRows = 1;
        g->FixedCols = 0;
        g->ClearCells();
    }
    d.RowCount = 2;
    d.ColWidths.Clear();
    d.RowHeights.Clear();
    for (int c = 0; c < 7; ++c) d.ColWidths.Add("25");
    for (int r = 0; r < 4; ++r) d.RowHeights.Add("5");
    d.TextMargin = 1;
    d.TextGrid.SetCell(3, 1, Text);
}

void WrapALongCell(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(0); ++i) text += "壁";
    auto model = std::make_unique<BuildingModel>();
    size_t measures = 0;
    for (auto _ : state) {
        TReportWindowState window;
        window.ProjectSettings = std::make_unique<TDataWorkFile>();
        window.Settings = std::make_unique<TKeisanEnv>();
        window.Kijun.Fonts.Add("ＭＳ 明朝", 0, 5, 1, 0, 0, 0, 0);
        Table(window, text);
        TemplateRunState run(window, *model, TestResults());
        WrapTableCells(run, 'D', [&](const std::string& T, int) {
            ++measures;
            double w = 0;
            for (unsigned char c : T) w += c >= 0x80 ? 0.9 : 1.0;
            return w;
        });
        benchmark::DoNotOptimize(window.Work.Diagram.TextGrid.RowCount());
    }
    state.counters["measures"] = benchmark::Counter(static_cast<double>(measures), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WrapALongCell)->Arg(750)->Arg(12000)->Arg(48000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
