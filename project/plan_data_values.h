#pragma once

#include <cstdint>
#include <string>

#include "model/tables/element_bases.h"

class BuildingModel;
struct TPlanCoreLists;

// Every position, length, height and angle the plan data file gives, against
// what a drawing can hold (core/text/drawing_values.h), on the model the
// file was read into: the reader's words for the first element that holds
// another value ("柱の3件目の角度 1e+20 は図面にない値です"), empty when every
// value fits.
std::string PlanDataValueRefusal(const BuildingModel& M, const TPlanCoreLists& Lists);

// Of a record with an identifier: the words for one beyond the local part
// of an element's address (base × 1,000,000 plus it, which would then name
// another base's element or no number), empty when it fits. What and
// Number name the record as above.
template <class T>
std::string ElementIdentifierRefusal(const std::string& What, int32_t Number, const T& R) {
    if constexpr (requires { R.ID; }) {
        const int64_t id = R.ID;
        if (id >= kOfsBaseStep || id <= -kOfsBaseStep)
            return What + "の" + std::to_string(Number) + "件目の識別番号 " + std::to_string(id) + " は図面にない値です";
    }
    return {};
}
