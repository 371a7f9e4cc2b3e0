/*
 * Tells whether any structural, floor or roof member already carries a name, going through the
 * building's tables in turn and stopping at the first non-empty one.
 */
#include "model/numbering/member_numbers.h"

#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"

namespace {

template <class Table>
bool AnyNamed(const Table& T) {
    for (int32_t i = 1; i <= T.Count(); ++i) {
        const auto& r = T[i];
        // A record type without a Name text still compiles, and its table then counts as unnamed.
        if constexpr (requires { r.Name.str(); }) {
            if (!r.Name.str().empty()) return true;
        }
    }
    return false;
}

}  // namespace

bool AnyMemberNumbered(const BuildingModel& Building) {
    return AnyNamed(Building.Columns) || AnyNamed(Building.Beams) || AnyNamed(Building.Sills) ||
           AnyNamed(Building.Sleepers) || AnyNamed(Building.Joists) || AnyNamed(Building.JoistLedgers) ||
           AnyNamed(Building.Floors) || AnyNamed(Building.Tuka) || AnyNamed(Building.Rosu) || AnyNamed(Building.Taru) ||
           AnyNamed(Building.RoofBoards) || AnyNamed(Building.Ropl);
}
