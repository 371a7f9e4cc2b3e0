#include "model/numbering/member_numbers.h"

#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"

namespace {

template <class Table>
bool AnyNamed(const Table& T) {
    for (int32_t i = 1; i <= T.Count(); ++i) {
        const auto& r = T[i];
        if constexpr (requires { r.Name.str(); }) {
            if (!r.Name.str().empty()) return true;
        }
    }
    return false;
}

}  // namespace

bool AnyMemberNumbered() {
    const BuildingModel& m = Model();
    return AnyNamed(m.Columns) || AnyNamed(m.Beams) || AnyNamed(m.Sills) || AnyNamed(m.Sleepers) ||
           AnyNamed(m.Joists) || AnyNamed(m.JoistLedgers) || AnyNamed(m.Floors) || AnyNamed(m.Tuka) ||
           AnyNamed(m.Rosu) || AnyNamed(m.Taru) || AnyNamed(m.RoofBoards) || AnyNamed(m.Ropl);
}
