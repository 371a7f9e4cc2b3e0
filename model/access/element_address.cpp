#include "model/access/element_address.h"

#include "model/access/model_assertion_hook_test_slot.h"

#include "model/tables/element_bases.h"
#include "model/tables/id_counter_rebuild.h"

#include "model/access/element_table_visitor.h"
#include "model/tables/building_model.h"
#include "platform/exceptions.h"

namespace model_assertion_hook {
TModelAssertionHook sHook;
}  // namespace model_assertion_hook

namespace {

TModelAssertionHook& AssertionHook() { return model_assertion_hook::sHook; }

// Identifier of a record as its address uses it.
template <class T>
Integer IdOf(const T& r) {
    return r.ID;
}
Integer IdOf(const TRoofFaceRec& r) { return r.FaceNo; }
Integer IdOf(const TBoltRec& r) { return r.BoltNo; }

// 1-based index of the first record with an identifier, 0 when none. The
// table's map is rebuilt when the table moved or changed its count, and a
// hit is checked against the record, so edits in place are always seen. An
// identifier the current map lacks is looked for record by record, which
// costs far less than a new map; only finding it there (an identifier
// edited in place) takes the map again.
template <class Table>
int32_t FindById(const BuildingModel& m, int base, const Table& t, Integer id) {
    BuildingModel::TIdCache& c = m.IdCaches[static_cast<size_t>(base)];
    auto lookup = [&]() -> int32_t {
        int32_t i = 0;
        if (id >= 0 && static_cast<size_t>(id) < c.dense.size()) {
            i = c.dense[static_cast<size_t>(id)];
        } else {
            auto it = c.index.find(id);
            if (it != c.index.end()) i = it->second;
        }
        if (i == 0) return 0;
        return (i <= t.Count() && IdOf(t[i]) == id) ? i : -1;
    };
    if (c.block == t.Data() && c.count == t.Count()) {
        int32_t i = lookup();
        if (i > 0) return i;
        if (i == 0) {
            int32_t first = 1;
            while (first <= t.Count() && IdOf(t[first]) != id) ++first;
            if (first > t.Count()) return 0;
        }
    }
    // Identifiers mostly run 1, 2, 3 ...: those up to a few times the count
    // are found by position in a plain array, the rest through the hash map.
    const size_t denseSize = 4 * static_cast<size_t>(t.Count()) + 64;
    c.index.clear();
    c.dense.assign(denseSize, 0);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const Integer v = IdOf(t[i]);
        if (v >= 0 && static_cast<size_t>(v) < denseSize) {
            int32_t& slot = c.dense[static_cast<size_t>(v)];
            if (slot == 0) slot = i;
        } else {
            c.index.emplace(v, i);
        }
    }
    c.block = t.Data();
    c.count = t.Count();
    int32_t i = lookup();
    return i > 0 ? i : 0;
}

}  // namespace

void ModelInternalAssertion(const std::string& message) {
    // Raised and caught at once: it marks the fault for a debugger and never
    // reaches a user.
    try {
        throw EAssertionFailed(message + " (PU3Kf)");
    } catch (const EAssertionFailed& e) {
        if (AssertionHook()) AssertionHook()(message);
    }
}

Integer ResolveMemberId(const BuildingModel& m, Integer v) {
    if (v < 1) return 0;
    int base = OfsBaseOf(v);
    Integer baseValue = base * kOfsBaseStep;
    Integer local = v - baseValue;
    if (IsPositionAddressedBase(base)) return v;
    Integer result = 0;
    if (VisitElementTable(m, base, [&](auto& t) {
            int32_t i = FindById(m, base, t, local);
            if (i > 0) result = baseValue + i;
        }))
        return result;
    if (VisitElementList(m, base, [&](auto& l) {
            // Incline ceilings carry an extra 1 in their address.
            Integer want = base == kBaseInclineCeilling ? local - 1 : local;
            for (int32_t i = 0; i < l.Count(); ++i)
                if (l.GetItem(i).ID == want) {
                    result = baseValue + i + 1;
                    return;
                }
        }))
        return result;
    ModelInternalAssertion("caseがない aOfsID=" + std::to_string(v));
    return 0;
}

Integer MemberIdFromIndex(const BuildingModel& m, Integer v) {
    if (v < 1) return 0;
    int base = OfsBaseOf(v);
    Integer baseValue = base * kOfsBaseStep;
    Integer local = v - baseValue;
    if (base == kBaseRoom) return v;
    Integer result = 0;
    if (VisitElementTable(m, base, [&](auto& t) {
            if (local >= 1 && local <= t.Count()) result = baseValue + IdOf(t[local]);
        }))
        return result;
    if (base == kBaseFlplBeamLoad) return 0;
    if (VisitElementList(m, base, [&](auto& l) {
            int32_t pos = local - 1;
            if (pos >= 0 && pos < l.Count())
                result = baseValue + l.GetItem(pos).ID + (base == kBaseInclineCeilling ? 1 : 0);
        }))
        return result;
    return 0;
}

Integer GetMemberLocalId(Integer v) {
    if (v < 1) return 0;
    int base = OfsBaseOf(v);
    Integer local = v - base * kOfsBaseStep;
    if (base == kBaseRoom || IsIdTableBase(base)) return local;
    if (IsIdListBase(base) || base == kBaseAdjstPos || base == kBaseAdjstLine || base == kBaseAdjstFace)
        return local - 1;
    return 0;
}
