#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "model/tables/element_bases.h"

class BuildingModel;
struct TPlanCoreLists;

// Every position, length, height and angle the plan data file gives, against
// what a drawing can hold (core/text/drawing_values.h), on the model the
// file was read into: the reader's words for the first element that holds
// another value ("柱の3件目の角度 1e+20 は図面にない値です"), empty when every
// value fits.
std::string PlanDataValueRefusal(const BuildingModel& M, const TPlanCoreLists& Lists);

// What of the model the project's files would hold that their open then
// refuses: the plan's values (Plan) and the roof's (Roof), in the open's
// words; empty when all of it opens again. Asked before anything is written.
std::string SavedValueRefusal(const BuildingModel& M, bool Plan, bool Roof);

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

// Every record of a table by ElementIdentifierRefusal, and a record whose
// identifier an earlier one of the table holds: two elements of one address
// are one to every reader ("柱の5件目の識別番号 3 は2件目と同じです").
template <class Table>
std::string TableIdentifierRefusal(const std::string& What, const Table& T) {
    std::unordered_map<int64_t, int32_t> first;
    for (int32_t i = 1; i <= T.Count(); ++i) {
        if (std::string why = ElementIdentifierRefusal(What, i, T[i]); !why.empty()) return why;
        if constexpr (requires { T[i].ID; }) {
            const int64_t id = T[i].ID;
            if (id <= 0) continue;
            const auto [at, fresh] = first.emplace(id, i);
            if (!fresh)
                return What + "の" + std::to_string(i) + "件目の識別番号 " + std::to_string(id) + " は" +
                       std::to_string(at->second) + "件目と同じです";
        }
    }
    return {};
}

// Of a list whose items are addressed by their identifier (Item::cAddressedAs),
// as of a table: items numbered from 1.
template <class List>
std::string ListIdentifierRefusal(const std::string& What, const List& L) {
    struct TFromOne {
        const List& l;
        int32_t Count() const { return l.Count(); }
        const auto& operator[](int32_t i) const { return l.GetItem(i - 1); }
    };
    return TableIdentifierRefusal(What, TFromOne{L});
}
