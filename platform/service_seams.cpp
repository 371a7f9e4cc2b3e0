/*
 * Keeps one process-wide table of seam states, keyed by name, which setters and the start-up fill
 * and the check reads back as copies. Each public function holds the table's lock for its whole
 * run, and either kind of note may come first for a name.
 */
#include "platform/service_seams.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace {

struct TSeamTable {
    std::mutex Lock;
    std::map<std::string, TSeamState, std::less<>> States;
};

// Setters run from static destructors too: the table outlives them.
TSeamTable& Table() {
    static TSeamTable* table = new TSeamTable;
    return *table;
}

// The caller must hold T.Lock. std::less<> lets find take the string_view as it is, so a key
// string is built only for a new name.
TSeamState& Entry(TSeamTable& T, std::string_view Name) {
    auto it = T.States.find(Name);
    if (it == T.States.end()) {
        it = T.States.emplace(std::string(Name), TSeamState{}).first;
        it->second.Name = std::string(Name);
    }
    return it->second;
}

}  // namespace

void NoteSeam(std::string_view Name, bool Installed) {
    TSeamTable& t = Table();
    std::lock_guard<std::mutex> guard(t.Lock);
    Entry(t, Name).Installed = Installed;
}

void NoteSeamLeftEmpty(std::string_view Name, std::string_view Reason) {
    TSeamTable& t = Table();
    std::lock_guard<std::mutex> guard(t.Lock);
    Entry(t, Name).EmptyReason = std::string(Reason);
}

std::vector<TSeamState> SeamStates() {
    TSeamTable& t = Table();
    std::lock_guard<std::mutex> guard(t.Lock);
    std::vector<TSeamState> out;
    out.reserve(t.States.size());
    for (const auto& [name, state] : t.States) out.push_back(state);
    return out;
}

bool SeamInstalled(std::string_view Name) {
    TSeamTable& t = Table();
    std::lock_guard<std::mutex> guard(t.Lock);
    auto it = t.States.find(Name);
    return it != t.States.end() && it->second.Installed;
}
