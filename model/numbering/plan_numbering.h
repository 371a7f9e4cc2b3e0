#pragma once

// Plan member numbering: columns, floor panels, sills and sleepers (first
// storey), beams, joist ledgers and joists, storey by storey, from the
// counters and in numbering order. Also the two clearing operations the
// environment settings command calls.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/numbering/numbering_order.h"
#include "model/numbering/numbering_settings.h"
#include "platform/types.h"

class BuildingModel;

// One kind on one storey, the step the plan and roof runs share: records
// 1..Count; Emptied(i) records lose their name (the excluding flags);
// Eligible(i) records of the storey (and pass) that NeedsNumber are ordered
// and named Letter(i) + storey + the serial First + k.
struct TKindNumbering {
    int32_t Count = 0;
    std::function<bool(int32_t)> Emptied;
    std::function<bool(int32_t)> Eligible;
    std::function<std::string(int32_t)> Name;
    std::function<void(int32_t, const std::string&)> SetName;
    std::function<void(int32_t, TNumberingItem&)> Reference;  // direction class and reference point
    std::function<std::string(int32_t)> Letter;
};
// Returns the number of members named.
Integer NumberKindOnStorey(const TKindNumbering& Kind, Byte Mode, int Storey, Int64 First,
                           const TPerimeterLoops& Loops);

void NumberPlanMembers(BuildingModel& Building, const TNumberingKinds& Kinds, const TNumberingModes& Modes);

// Main-beam marks of the beams (index 1..count; 1 when both ends stand on a
// column). Kept in a work array so the beams' selection marks stay as the
// user left them.
void MarkMainBeams(BuildingModel& Building, std::vector<Byte>& Marks);

// Zeroes every counter and empties the names of columns, beams, sills,
// sleepers, roof struts and roof framing members of kinds 17..21.
void ClearMemberNumbers(BuildingModel& Building);
void ClearWallNames(BuildingModel& Building);
