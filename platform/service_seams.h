#pragma once

// The program's service seams by name: each setter of a seam says here
// whether it now holds an implementation, and the start-up names the seams
// it leaves empty on purpose, with the reason. The whole-program check reads
// this to find a seam that nothing installed.

#include <string>
#include <string_view>
#include <vector>

// Called by a seam's setter: Installed is false when it was emptied again.
void NoteSeam(std::string_view Name, bool Installed);
// A seam the program deliberately leaves empty.
void NoteSeamLeftEmpty(std::string_view Name, std::string_view Reason);

struct TSeamState {
    std::string Name;
    bool Installed = false;
    std::string EmptyReason;  // set for a seam left empty on purpose
};
// Every seam noted so far, sorted by name.
std::vector<TSeamState> SeamStates();
bool SeamInstalled(std::string_view Name);
