// Packing and unpacking 50 MB of mixed files with our LZH archiver, and
// Debian's lhasa extracting the same archive in the same run for comparison.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_smoke.h"
#include "platform/cp932.h"
#include "platform/lzh_archive.h"

namespace fs = std::filesystem;

namespace {

// Times packing and unpacking over one generated file tree, with all steps sharing the single
// TData behind Data(). main has MakeTree fill it before the benchmarks run, because they use its
// paths and byte count unchecked. BM_Extract and BM_LhasaExtract unpack the same prepared archive
// and leave their shortest times there, from which main prints the ratio before deleting the
// folder.
struct TData {
    fs::path root;  // temporary folder
    fs::path src;   // the tree to pack
    fs::path archive;
    uint64_t bytes = 0;
    // Shortest run in seconds; 0 means none has been timed yet, and main then prints no
    // comparison.
    double bestOurs = 0, bestLhasa = 0;
};

TData& Data() {
    static TData d;
    return d;
}

void Write(const fs::path& p, const std::string& s) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << s;
    // The unpacked total is the base of the throughput figures and of ratio_packed, so files of
    // the tree have to be written through here.
    Data().bytes += s.size();
}

// About 50 MB: CSV-like text (the bulk of a project), random binary,
// repetitive page files and many small files, under Japanese names. A smoke
// run packs the same files at a hundredth of their size.
void MakeTree() {
    TData& d = Data();
    const size_t part = BenchSmokeRun() ? 100 : 1;
    std::string t = (fs::temp_directory_path() / "bench_lzh.XXXXXX").string();
    if (::mkdtemp(t.data()) == nullptr) std::abort();
    d.root = t;
    d.src = d.root / "src";
    // The fixed seed gives one build the same contents on each run, which keeps times and ratios
    // comparable.
    std::mt19937_64 rng(42);
    const fs::path top = d.src / Cp932ToUtf8("工事データ");
    for (int f = 0; f < 30; ++f) {
        std::string s;
        char line[96];
        while (s.size() < 1000 * 1000 / part) {
            int n = std::snprintf(line, sizeof line, "%d,柱,%llu,%llu,120,120,杉,%llu\r\n", f,
                                  static_cast<unsigned long long>(rng() % 20000),
                                  static_cast<unsigned long long>(rng() % 6000),
                                  static_cast<unsigned long long>(rng() % 9));
            // snprintf returns the length before any truncation, so this append stays inside the
            // buffer only while a line fits; the longest here is far below 96 bytes.
            s.append(line, static_cast<size_t>(n));
        }
        Write(top / Cp932ToUtf8("計算") / ("data" + std::to_string(f) + ".csv"), s);
    }
    for (int f = 0; f < 10; ++f) {
        std::string s(1000 * 1000 / part, '\0');
        // Eight bytes are copied per step, so the size must be a multiple of 8: 1,000,000 normally
        // and 10,000 in a smoke run both are.
        for (size_t i = 0; i < s.size(); i += 8) {
            uint64_t v = rng();
            std::memcpy(&s[i], &v, 8);
        }
        Write(top / "picture" / ("img" + std::to_string(f) + ".bin"), s);
    }
    for (int f = 0; f < 5; ++f) {
        std::string page;
        while (page.size() < 2000 * 1000 / part) {
            page += "ページ 壁量計算書 ";
            page += std::to_string(page.size() % 977);
            page += "\r\n";
        }
        Write(top / Cp932ToUtf8("構造計算書") / ("Page" + std::to_string(f) + ".dat"), page);
    }
    for (int f = 0; f < 1000; ++f) {
        // Gives 0 to 5999 bytes, or 0 to 59 in a smoke run, so empty files can occur.
        std::string s(static_cast<size_t>(rng() % 6000) / part, 'a');
        for (auto& c : s) c = static_cast<char>('a' + rng() % 20);
        std::string name = "s";
        name += std::to_string(f);
        name += ".txt";
        Write(top / "small" / std::to_string(f / 100) / name, s);
    }
    // Packed here, untimed, so that the extraction benchmarks don't depend on BM_Pack having run.
    d.archive = d.root / "bench.LZH";
    LzhPackArchive(Utf8ToCp932(d.archive.string()), Utf8ToCp932(d.src.string()), {"工事データ"});
}

double Seconds(std::chrono::steady_clock::time_point a) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

void BM_Pack(benchmark::State& state) {
    TData& d = Data();
    const std::string out = Utf8ToCp932((d.root / "pack.LZH").string());
    for (auto _ : state) LzhPackArchive(out, Utf8ToCp932(d.src.string()), {"工事データ"});
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.bytes));
    std::error_code ec;
    state.counters["ratio_packed"] = double(fs::file_size(d.root / "pack.LZH", ec)) / double(d.bytes);
}

void BM_Extract(benchmark::State& state) {
    TData& d = Data();
    const fs::path dest = d.root / "ours";
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        LzhExtractArchive(Utf8ToCp932(d.archive.string()), Utf8ToCp932(dest.string()));
        double s = Seconds(t0);
        if (d.bestOurs == 0 || s < d.bestOurs) d.bestOurs = s;
        // Deleting the output is kept off the clock, and the next iteration again starts without a
        // destination folder.
        state.PauseTiming();
        fs::remove_all(dest);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.bytes));
}

void BM_LhasaExtract(benchmark::State& state) {
    TData& d = Data();
    // Returning here leaves bestLhasa at 0.
    if (::access("/usr/bin/lhasa", X_OK) != 0) {
        state.SkipWithError("lhasa is not installed");
        return;
    }
    const fs::path dest = d.root / "lhasa";
    for (auto _ : state) {
        state.PauseTiming();
        fs::create_directories(dest);
        // The destination must come last in this word, as lhasa takes everything after w= as the
        // folder.
        const std::string w = "xqf" + std::string("w=") + dest.string();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        pid_t pid = ::fork();
        // exec returns only on failure; _exit then ends the child without flushing stdio buffers
        // copied from the parent, and status 127 reaches the check below as an error.
        if (pid == 0) {
            ::execl("/usr/bin/lhasa", "lhasa", w.c_str(), d.archive.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        double s = Seconds(t0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("lhasa failed");
        if (d.bestLhasa == 0 || s < d.bestLhasa) d.bestLhasa = s;
        state.PauseTiming();
        fs::remove_all(dest);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.bytes));
}

// Wall time is needed for the comparison: lhasa works in a child process, whose CPU time the
// default measurement of this process would miss.
BENCHMARK(BM_Pack)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0))->UseRealTime();
BENCHMARK(BM_Extract)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0))->UseRealTime();
BENCHMARK(BM_LhasaExtract)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0))->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MakeTree();
    std::printf("data: %.1f MB in %s\n", double(Data().bytes) / 1e6, Data().src.c_str());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (Data().bestOurs > 0 && Data().bestLhasa > 0)
        std::printf("extraction, best of runs: ours %.3f s, lhasa %.3f s, ours/lhasa = %.2f (target <= 2)\n",
                    Data().bestOurs, Data().bestLhasa, Data().bestOurs / Data().bestLhasa);
    std::error_code ec;
    fs::remove_all(Data().root, ec);
    return 0;
}
