/*
 * Translates element addresses, single integers that hold a kind's base and a local number as base
 * * kOfsBaseStep + local. The local number is either a record's identifier or its 1-based
 * position, and ResolveMemberId and MemberIdFromIndex convert between the two. Both pick the table
 * or object list through WithTable and WithList, so a new base has to be entered there. Lookups by
 * identifier in tables go through a map per base kept in the model.
 */
#include "model/element_address.h"

#include "model/id_counter_rebuild.h"

#include "model/building_model.h"
#include "platform/exceptions.h"

namespace {

// A function-local static is built on first use, so the hook can be set during start-up of other
// static objects.
TModelAssertionHook& AssertionHook() {
    static TModelAssertionHook hook;
    return hook;
}

// Identifier of a record as its address uses it.
template <class T>
Integer IdOf(const T& r) {
    return r.ID;
}
// These plain overloads win over the template for the two records whose address uses another
// number than ID.
Integer IdOf(const TRoofFaceRec& r) { return r.FaceNo; }
Integer IdOf(const TBoltRec& r) { return r.BoltNo; }

// Call f(table) for the table of a base; false when the base has no table.
template <class F>
bool WithTable(BuildingModel& m, int base, F&& f) {
    switch (base) {
        case 0: f(m.Sills); return true;
        case 1: f(m.Sleepers); return true;
        case 2:
        case 4: f(m.Beams); return true;
        case 3: f(m.Rosu); return true;
        case 5: f(m.Joists); return true;
        case 6: f(m.Columns); return true;
        case 7: f(m.Tuka); return true;
        case 8: f(m.Taru); return true;
        case 9: f(m.Floors); return true;
        case 10: f(m.Hiuchi); return true;
        case 11: f(m.JoistLedgers); return true;
        case 12: f(m.Hagara); return true;
        case 13: f(m.RoofBoards); return true;
        case 14: f(m.Ropl); return true;
        case 15: f(m.DummyMembers); return true;
        case 16: f(m.WallGrooves); return true;
        case 17: f(m.KerabaAreas); return true;
        case 18: f(m.RoofFaces); return true;
        case 19: f(m.Walls); return true;
        case 22: f(m.HoldDowns); return true;
        case 27: f(m.Openings); return true;
        case 28: f(m.KisoTuka); return true;
        case 29: f(m.RoofLines); return true;
        case 37: f(m.BetaKiso); return true;
        case 38: f(m.AnkBolts); return true;
        case 46: f(m.Canopies); return true;
        case 47: f(m.FloorSpacers); return true;
        case 50: f(m.Bolts); return true;
        default: return false;
    }
}

// Same for the object lists addressed by item identifier.
template <class F>
bool WithList(BuildingModel& m, int base, F&& f) {
    switch (base) {
        case 23: f(m.Lists.DanNet); return true;
        case 24: f(m.Lists.Gohan); return true;
        case 34: f(m.Lists.Nktn); return true;
        case 36: f(m.Lists.Kiso); return true;
        case 42: f(m.Lists.InclineCeilling); return true;
        case 43: f(m.Lists.DXFData); return true;
        case 44: f(m.Lists.FlplBeamLoad); return true;
        default: return false;
    }
}

// 1-based index of the first record with an identifier, 0 when none. The
// table's map is rebuilt when the table moved or changed its count, and a
// hit is checked against the record, so edits in place are always seen.
template <class Table>
int32_t FindById(const BuildingModel& m, int base, const Table& t, Integer id) {
    BuildingModel::TIdCache& c = m.IdCaches[static_cast<size_t>(base)];
    auto lookup = [&]() -> int32_t {
        auto it = c.index.find(id);
        if (it == c.index.end()) return 0;
        int32_t i = it->second;
        // Three answers: an index for a confirmed hit, 0 for an identifier not in the map, -1 for
        // an entry whose row has changed.
        return (i <= t.Count() && IdOf(t[i]) == id) ? i : -1;
    };
    // A miss also leads to a rebuild, because an identifier edited in place changes neither block
    // nor count. Looking up an absent identifier therefore costs a full pass each time.
    if (c.block == t.Data() && c.count == t.Count()) {
        int32_t i = lookup();
        if (i > 0) return i;
    }
    c.index.clear();
    c.index.reserve(static_cast<size_t>(t.Count()));
    // emplace keeps an existing entry, so among duplicate identifiers the first row wins.
    for (int32_t i = 1; i <= t.Count(); ++i) c.index.emplace(IdOf(t[i]), i);
    c.block = t.Data();
    c.count = t.Count();
    int32_t i = lookup();
    return i > 0 ? i : 0;
}

}  // namespace

void SetModelAssertionHook(TModelAssertionHook hook) { AssertionHook() = std::move(hook); }

// Execution goes on after the report, so the caller must still return a value of its own. Without
// a hook the message is dropped.
void ModelInternalAssertion(const std::string& message) {
    // Raised and caught at once, as the original did: it never reaches a user.
    try {
        throw EAssertionFailed(message + " (PU3Kf)");
    } catch (const EAssertionFailed& e) {
        if (AssertionHook()) AssertionHook()(message);
    }
}

// Local numbers run from 1 to kOfsBaseStep: v = kOfsBaseStep still belongs to base 0, and the next
// value is local 1 of base 1.
int OfsBaseOf(Integer v) {
    if (v < 1) return -1;
    return (v - 1) / kOfsBaseStep;
}

// Identifier to position. An identifier that is not found gives 0; bases 30 and 39 to 41 come back
// unchanged. A base with neither table nor list is reported and gives 0.
Integer ResolveMemberId(Integer v) {
    if (v < 1) return 0;
    BuildingModel& m = Model();
    int base = OfsBaseOf(v);
    Integer baseValue = base * kOfsBaseStep;
    Integer local = v - baseValue;
    if (base == 30 || base == 39 || base == 40 || base == 41) return v;
    Integer result = 0;
    if (WithTable(m, base, [&](auto& t) {
            int32_t i = FindById(m, base, t, local);
            if (i > 0) result = baseValue + i;
        }))
        return result;
    if (WithList(m, base, [&](auto& l) {
            // Base 42 addresses an item by its ID plus one: local 8 means ID 7, where base 23
            // would look for ID 8.
            Integer want = base == 42 ? local - 1 : local;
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

// Position to identifier. A position outside the table or list gives 0, as do bases 39 to 41 and
// 44.
Integer MemberIdFromIndex(Integer v) {
    if (v < 1) return 0;
    BuildingModel& m = Model();
    int base = OfsBaseOf(v);
    Integer baseValue = base * kOfsBaseStep;
    Integer local = v - baseValue;
    if (base == 30) return v;
    Integer result = 0;
    if (WithTable(m, base, [&](auto& t) {
            if (local >= 1 && local <= t.Count()) result = baseValue + IdOf(t[local]);
        }))
        return result;
    if (base == 44) return 0;
    if (WithList(m, base, [&](auto& l) {
            int32_t pos = local - 1;
            if (pos >= 0 && pos < l.Count()) result = baseValue + l.GetItem(pos).ID + (base == 42 ? 1 : 0);
        }))
        return result;
    return 0;
}

// Table kinds keep their 1-based number, while list kinds are turned into a 0-based one: local 5
// gives 5 for base 6 and 4 for base 23.
Integer GetMemberLocalId(Integer v) {
    if (v < 1) return 0;
    int base = OfsBaseOf(v);
    Integer local = v - base * kOfsBaseStep;
    switch (base) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
        case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 19:
        case 22: case 27: case 28: case 29: case 30: case 37: case 38: case 46: case 47: case 50:
            return local;
        case 23: case 24: case 34: case 36: case 39: case 40: case 41: case 42: case 43: case 44:
            return local - 1;
        default:
            return 0;
    }
}

// Repacks the address with a fixed step of 10000: base 3 with local 25 becomes 30025. A local
// number of 10000 or more would run into the next base, so it is refused.
Integer PackOfsId(Integer v) {
    Integer k = v / kOfsBaseStep;  // truncates toward zero
    Integer local = v % kOfsBaseStep;
    if (v > 0 && local >= 10000)
        throw ERangeError("要素番号が10000以上のため保存できません。(aOfsID=" + std::to_string(v) + ")");
    return k * 10000 + local;
}

Integer UnpackOfsId(Integer v) {
    // Widened to 64 bits before multiplying, so that a result outside Integer is caught and raised
    // instead of overflowing.
    int64_t r = int64_t(v / 10000) * kOfsBaseStep + v % 10000;
    if (r > INT32_MAX || r < INT32_MIN) throw EIntOverflow("Integer overflow");
    return static_cast<Integer>(r);
}

namespace {

}  // namespace

void RecountFixIDs(const TElementKindSet& kinds) { RebuildFixIdCounters(kinds); }
