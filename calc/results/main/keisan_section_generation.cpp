#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include "calc/results/main/keisan_generation.h"
#include "calc/results/main/keisan_main.h"

namespace {

// Numbers are never given twice, to any results: a root made at the address
// of one gone, or a state given back, is never taken for another.
uint64_t NextGeneration() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool IsSection(int Section) { return Section >= 1 && Section <= cKeisanMemberCount; }

std::vector<TResultsChangeWatch*>& Watches() {
    static std::vector<TResultsChangeWatch*> watches;
    return watches;
}

}  // namespace

TResultsChangeWatch::TResultsChangeWatch(std::function<void(const TKeisanMain&, int)> Before)
    : fBefore(std::move(Before)) {
    Watches().push_back(this);
}

TResultsChangeWatch::~TResultsChangeWatch() { std::erase(Watches(), this); }

void TResultsChangeWatch::TellAll(const TKeisanMain& Results, int Section) {
    // A copy: a watch may end another.
    const std::vector<TResultsChangeWatch*> watches = Watches();
    for (TResultsChangeWatch* w : watches)
        if (std::find(Watches().begin(), Watches().end(), w) != Watches().end() && w->fBefore)
            w->fBefore(Results, Section);
}

uint64_t ResultsGeneration(const TKeisanMain& Results) { return Results.fGeneration; }

void StartResultsGeneration(TKeisanMain& Results) {
    // A root just made has nothing an undo step keeps: no watch is told.
    Results.fGeneration = NextGeneration();
    Results.fSectionChanged.fill(Results.fGeneration);
}

void MarkResultsChanged(TKeisanMain& Results) {
    TResultsChangeWatch::TellAll(Results, 0);
    Results.fGeneration = NextGeneration();
    Results.fSectionChanged.fill(Results.fGeneration);
}

uint64_t ResultSectionGeneration(const TKeisanMain& Results, int Section) {
    return IsSection(Section) ? Results.fSectionChanged[static_cast<size_t>(Section)] : Results.fGeneration;
}

void MarkResultSectionsChanged(TKeisanMain& Results, std::initializer_list<int> Sections) {
    for (int s : Sections)
        if (IsSection(s)) TResultsChangeWatch::TellAll(Results, s);
    // The whole changes with them; the other sections keep their numbers.
    Results.fGeneration = NextGeneration();
    for (int s : Sections)
        if (IsSection(s)) Results.fSectionChanged[static_cast<size_t>(s)] = Results.fGeneration;
}
