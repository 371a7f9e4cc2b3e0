// An ini file of many sections, as a Projection.ini with thousands of
// presets: parsing it and reading three keys of every section. Each look-up
// once searched the sections one by one.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/ini_file.h"
#include "platform/string_list.h"

namespace {

void ReadEverySection(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TStringList lines;
    for (int i = 0; i < n; ++i) {
        lines.Add("[プリセット" + std::to_string(i) + "]");
        lines.Add("X=" + std::to_string(i));
        lines.Add("Y=2");
        lines.Add("名称=視点" + std::to_string(i));
    }
    for (auto _ : state) {
        TMemIniFile ini("");
        ini.SetStrings(lines);
        long long sum = 0;
        for (int i = 0; i < n; ++i) {
            const std::string s = "プリセット" + std::to_string(i);
            sum += ini.ReadInteger(s, "X", 0) + ini.ReadInteger(s, "Y", 0);
            sum += static_cast<long long>(ini.ReadString(s, "名称", "").size());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["sections"] = n;
}
BENCHMARK(ReadEverySection)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
