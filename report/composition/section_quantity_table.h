#pragma once

// A chapter's quantity table from the rules of one unit-settings section:
// the rules take the section's names in order and the units its settings.

#include <string>
#include <utility>
#include <vector>

#include "core/keisan/keisan_report_units.h"
#include "platform/exceptions.h"
#include "report/composition/tag_expansion.h"

// Throws when the rules do not match the section's entries one for one.
inline TChapterQuantityTable SectionQuantityTable(int Section, std::vector<TChapterQuantity> Rules) {
    const TStaUnitSection& s = StaUnitSections[static_cast<size_t>(Section)];
    if (Rules.size() != s.Count) throw EAssertionFailed(std::string(s.Title) + " の項目数が合いません");
    for (size_t k = 0; k < s.Count; ++k) Rules[k].Name = s.Entries[k].Key;
    TChapterQuantityTable t;
    t.Quantities = std::move(Rules);
    t.Units = [Section](const TKeisanEnv& Env) { return ChapterUnits(Env, Section); };
    return t;
}
