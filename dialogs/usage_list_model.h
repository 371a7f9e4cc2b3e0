#pragma once

// The usage lists of the member master (TMF001 and the member-master
// panel): which rows of a sheet one member type may use.

#include <array>
#include <string>
#include <vector>

#include "core/masters/material_masters.h"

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

// The member-master panel: the member types a sheet row lists (usage 1, 2
// or 3, checked when 1) and the usage bytes its chosen list gives (all 0,
// then on sheet 0 byte 1 per line, on sheets 1..3 1 checked and 2 unchecked).
std::vector<TUsageLine> SheetUsageLines(const TMastRec& Rec, const TList_BuzaiType& Types);
std::array<Byte, TMastRec::cUsages> SheetUsageBytes(int Sheet, const std::vector<TUsageLine>& Chosen);
// The row name the panel gives: species + "?" + grade on sheet 0, the text on
// the others; empty when nothing but the "?" would be left.
std::string SheetRowName(int Sheet, const std::string& First, const std::string& Grade);
