#pragma once

// The pop-up list of candidates a command offers: each candidate's text is
// a comma list "caption,checked,enabled,extra..." and picking it hands the
// command its number and a hint "KVpopHint,<number>,extra...".

#include <string>

#include "core/operations/editor_services.h"

struct TCandidateEntry {
    std::string Caption;
    bool Checked = false;
    bool Enabled = true;  // a candidate without the field is enabled
    std::string Hint;
};
TCandidateEntry CandidateEntryOf(const TCandidate& C);
