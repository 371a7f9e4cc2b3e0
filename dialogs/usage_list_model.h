#pragma once

// The usage lists of the member master (TMF001 and the member-master
// panel): which rows of a sheet one member type may use.

#include <string>
#include <vector>

#include "core/material_masters.h"

struct TUsageLine {
    Integer Code = 0;
    std::string Name;
    bool Checked = false;   // check mode only
    bool Selected = false;  // selected in its list
};

// The four speed buttons on the chosen list: 1 deletes its selected lines,
// 2 empties it, 3 appends the selected candidates it does not hold yet,
// 4 replaces it by every candidate. Lines added in check mode are checked.
void ApplyUsageButton(int Tag, const std::vector<TUsageLine>& Candidates, std::vector<TUsageLine>& Chosen);
// The chosen list at the start: one line per entry, checked when usage 1.
std::vector<TUsageLine> UsageLinesOf(const TList_UseData& List);
// The user's choice: check mode gives usage 1 checked, 2 unchecked; plain
// mode usage 1 for every line.
void StoreUsageLines(const std::vector<TUsageLine>& Chosen, bool CheckMode, TList_UseData& List);
