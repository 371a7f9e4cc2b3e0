#pragma once

// The member take-off (部材情報作成): every member of the model becomes a
// line of the member list with its stock master, cutting length and grid
// address.

#include <string>
#include <vector>

#include "platform/progress.h"

class BuildingModel;

struct TTallyKindMap {
    int TallyType = -1;  // -1: the kind is not tallied
    int MemberType = 0;
    int Category = 0;
};

// Element kind -> tally type, member type and category.
TTallyKindMap TallyKindOf(int ElementKind);

// Appends the member lines of Building (report kind as given) and fills the type sets;
// with WithHardware also the joint hardware of every member. The hardware of
// bolt records and braces counted as hardware come whatever it says.
void MakeMemberTally(const BuildingModel& Building, int ReportKind, bool WithHardware,
                     TProgressWindow& Progress = NullProgressWindow());

// The members the last take-off found no stock row for, one line each
// (kind, storey, name, place and why): they are listed without a price.
const std::vector<std::string>& TallyUnpricedMembers();
// What to tell the designer of them ("" when every member was priced).
std::string TallyUnpricedMessage();
