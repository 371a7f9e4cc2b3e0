#include <array>
#include <mutex>
#include <unordered_map>

#include "calc/results/main/keisan_generation.h"
#include "calc/results/main/keisan_main.h"

namespace {

// Of each results root: the whole's number the sections were last seen at,
// and the whole's number at each section's last change. A change of the
// whole since then is a change of every section.
struct TSectionMarks {
    uint64_t Seen = 0;
    std::array<uint64_t, cKeisanMemberCount + 1> Changed{};
};
struct TSectionGenerations {
    std::mutex Lock;
    std::unordered_map<const TKeisanMain*, TSectionMarks> Of;
};
TSectionGenerations& SectionGenerations() {
    static TSectionGenerations g;
    return g;
}

TSectionMarks& Synced(TSectionGenerations& G, const TKeisanMain& Results) {
    TSectionMarks& m = G.Of[&Results];
    const uint64_t whole = ResultsGeneration(Results);
    if (m.Seen != whole) {
        m.Changed.fill(whole);
        m.Seen = whole;
    }
    return m;
}

bool IsSection(int Section) { return Section >= 1 && Section <= cKeisanMemberCount; }

}  // namespace

uint64_t ResultSectionGeneration(const TKeisanMain& Results, int Section) {
    TSectionGenerations& g = SectionGenerations();
    const std::lock_guard<std::mutex> hold(g.Lock);
    const TSectionMarks& m = Synced(g, Results);
    return IsSection(Section) ? m.Changed[static_cast<size_t>(Section)] : m.Seen;
}

void MarkResultSectionsChanged(const TKeisanMain& Results, std::initializer_list<int> Sections) {
    TSectionGenerations& g = SectionGenerations();
    const std::lock_guard<std::mutex> hold(g.Lock);
    // The sections before this change are as the whole was; the whole
    // changes with them, the others keep their numbers.
    TSectionMarks& m = Synced(g, Results);
    MarkResultsChanged(Results);
    m.Seen = ResultsGeneration(Results);
    for (int s : Sections)
        if (IsSection(s)) m.Changed[static_cast<size_t>(s)] = m.Seen;
}
