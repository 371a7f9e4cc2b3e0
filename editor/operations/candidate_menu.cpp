/*
 * Splits a candidate's comma text into menu caption and flags, carrying any extra fields into the
 * hint after its number.
 */
#include "editor/operations/candidate_menu.h"

#include <vector>

TCandidateEntry CandidateEntryOf(const TCandidate& C) {
    // Commas never occur inside a CP932 character, so the text splits on them.
    std::vector<std::string> parts;
    size_t s = 0;
    for (;;) {
        const size_t comma = C.Text.find(',', s);
        parts.push_back(C.Text.substr(s, comma == std::string::npos ? std::string::npos : comma - s));
        // The last piece is already pushed here, so even empty text yields a parts[0].
        if (comma == std::string::npos) break;
        s = comma + 1;
    }
    TCandidateEntry e;
    e.Caption = parts[0];
    e.Checked = parts.size() > 1 && parts[1] == "1";
    // "A,1" is enabled, but "A,1," is not: its third field exists and is empty.
    e.Enabled = parts.size() < 3 || parts[2] == "1";
    e.Hint = "KVpopHint," + std::to_string(C.Number);
    for (size_t i = 3; i < parts.size(); ++i) e.Hint += "," + parts[i];
    return e;
}
