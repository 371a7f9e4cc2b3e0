// Element picking: 10,000 picks on a plan of 5,000 displayed members.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "model/picking/element_pick.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// Fills a plan with random members once, then times picks at random points, untimed setup first.
// Both generators have fixed seeds, so with one standard library each run sees the same plan and
// points, and both benchmarks answer the same questions. One asks for a single element and counts
// the hits; the other has each pick fill a list and adds up its lines.
constexpr int kMembers = 5000;
constexpr int kPicks = 10000;
constexpr double kArea = 3000000;  // 30 m square, internal units

// Columns, beams, sills and joists at random module positions, axis-parallel
// lines of one to four modules, all drawn.
void FillPlan(BuildingModel& m) {
    std::mt19937 rng(11);
    // Both ends of these ranges are included: cell gives 33 positions, from 0 to 32 * 91000 =
    // 2912000, just inside kArea. A line of four modules starting at the last one ends at 3276000,
    // beyond the picked square.
    std::uniform_int_distribution<int> cell(0, 32), len(1, 4), dir(0, 1);
    for (int i = 0; i < kMembers; ++i) {
        TPoint2D p{91000.0 * cell(rng), 91000.0 * cell(rng)};
        double l = 91000.0 * len(rng);
        // Length and direction are drawn for columns too, which ignore q, so each member takes its
        // draws in the same order whatever its kind.
        TPoint2D q = dir(rng) ? TPoint2D{p.X + l, p.Y} : TPoint2D{p.X, p.Y + l};
        switch (i % 4) {
            case 0: {
                TColmRec c{};
                c.Pos = p;
                c.Width = c.Depth = 10500;
                c.ColmType = 1;
                int32_t k = AddColm(m, c, false);
                // The append returns the new record's index; the flag is OR-ed in so that bits
                // already set there stay.
                m.Columns[k].Flags = m.Columns[k].Flags | kFlagDisplayed;
                break;
            }
            case 1: {
                TBeamRec b{};
                b.Line = {p, q};
                b.Width = 10500;
                b.Depth = 24000;
                int32_t k = AddBeam(m, b, 0, 0);
                m.Beams[k].Flags = m.Beams[k].Flags | kFlagDisplayed;
                break;
            }
            case 2: {
                TSillRec s{};
                s.Line = {p, q};
                s.Width = 10500;
                int32_t k = AddSill(m, s);
                m.Sills[k].Flags = m.Sills[k].Flags | kFlagDisplayed;
                break;
            }
            default: {
                TJoistRec j{};
                j.Line = {p, q};
                j.Width = 4500;
                int32_t k = AddJoist(m, j);
                m.Joists[k].Flags = m.Joists[k].Flags | kFlagDisplayed;
                break;
            }
        }
    }
}

std::vector<TPoint2D> PickPoints() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, kArea);
    std::vector<TPoint2D> pts(kPicks);
    for (auto& p : pts) p = {u(rng), u(rng)};
    return pts;
}

void BM_PickNearest(benchmark::State& state) {
    TScopedModel m;
    FillPlan(*m);
    const auto pts = PickPoints();
    const std::vector<Byte> kinds = {1, 2, 88, 96};
    for (auto _ : state) {
        Integer hits = 0;
        for (const auto& p : pts) {
            Byte side = 0;
            // The plan was filled through *m but is picked through Model(), so the scoped model
            // must be the current one. A result of 0 counts as no hit.
            hits += PickElementAt(Model(), true, true, p, 15000, kinds, side, nullptr, nullptr, false) != 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kPicks);
}
BENCHMARK(BM_PickNearest)->Unit(benchmark::kMillisecond);

void BM_PickCandidateList(benchmark::State& state) {
    TScopedModel m;
    FillPlan(*m);
    const auto pts = PickPoints();
    const std::vector<Byte> kinds = {1, 2, 88, 96};
    TStringList list;
    for (auto _ : state) {
        Integer lines = 0;
        for (const auto& p : pts) {
            Byte side = 0;
            PickElementAt(Model(), true, false, p, 15000, kinds, side, &list, nullptr, false);
            // The count is read after each pick, before the next one uses the same list.
            lines += list.Count();
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * kPicks);
}
BENCHMARK(BM_PickCandidateList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
