#pragma once

// The member take-off (部材情報作成): every member of the model becomes a
// line of the member list with its stock master, cutting length and grid
// address.

#include "platform/progress.h"

struct TTallyKindMap {
    int TallyType = -1;  // -1: the kind is not tallied
    int MemberType = 0;
    int Category = 0;
};

// Element kind -> tally type, member type and category.
TTallyKindMap TallyKindOf(int ElementKind);

// Appends the member lines (report kind as given) and fills the type sets.
// The joint hardware take-off is not built yet: asking for it raises
// EServiceNotAvailable before anything changes.
void MakeMemberTally(int ReportKind, bool WithHardware, TProgressWindow& Progress = NullProgressWindow());
