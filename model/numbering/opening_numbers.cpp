/*
 * Numbers openings floor by floor through a list of record indexes in which an opening's position
 * is its number.
 */
#include "model/numbering/opening_numbers.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "model/tables/building_model.h"

void RenumberOpenings(BuildingModel& Building) {
    const auto& openings = Building.Openings;
    std::vector<Integer> order(static_cast<size_t>(openings.Count()));
    std::iota(order.begin(), order.end(), 1);
    // Stable: within a floor the table order stays.
    std::stable_sort(order.begin(), order.end(),
                     [&openings](Integer a, Integer b) { return openings[a].Level < openings[b].Level; });
    Building.OpeningNumbers = std::move(order);
}

// For levels 2, 1, 1 the list is 2, 3, 1, so record 1 has number 3. It reflects the table as of
// the last RenumberOpenings.
Integer OpeningNumberOf(const BuildingModel& Building, Integer RecordIndex) {
    const std::vector<Integer>& list = Building.OpeningNumbers;
    const auto it = std::find(list.begin(), list.end(), RecordIndex);
    return it == list.end() ? 0 : static_cast<Integer>(it - list.begin()) + 1;
}
