/*
 * Hands out running element IDs from one counter per slot, where some neighbouring kinds share the
 * counter of the kind just before their range. KindSlot does that mapping for NewID alone; the
 * other methods index the counters by the kind itself.
 */
#include "model/fix_id.h"

#include "model/table_growth.h"
#include "platform/exceptions.h"

// Kind 20 draws from slot 16, so its IDs stay distinct from those of every kind from 16 to 31.
int TFixID::KindSlot(int kind) {
    if (kind >= 17 && kind <= 31) return 16;
    if (kind == 33) return 32;
    if (kind >= 35 && kind <= 40) return 34;
    if (kind >= 42 && kind <= 45) return 41;
    if (kind >= 48 && kind <= 61) return 47;
    if (kind == 63) return 62;
    if (kind >= 73 && kind <= 76) return 72;
    return kind;
}

Integer TFixID::NewID(Byte kind) {
    if (kind >= kElementKindCount) throw ERangeError("Range check error");
    Integer& c = fCounters[static_cast<size_t>(KindSlot(kind))];
    c = CheckedInc(c);
    return c;
}

void TFixID::ResetKinds(const TElementKindSet& kinds) {
    for (int k = 0; k < kElementKindCount; ++k)
        if (kinds.Contains(k)) fCounters[static_cast<size_t>(k)] = 0;
}

Integer TFixID::GetCounter(Byte kind) const {
    if (kind >= kElementKindCount) throw ERangeError("Range check error");
    return fCounters[kind];
}

void TFixID::SetCounter(Byte kind, Integer value) {
    if (kind >= kElementKindCount) throw ERangeError("Range check error");
    fCounters[kind] = value;
}

// Takes the larger counter slot by slot, so the next IDs lie above both sets' counts.
void TFixID::RaiseTo(const TFixID& other) {
    for (size_t k = 0; k < fCounters.size(); ++k)
        if (other.fCounters[k] > fCounters[k]) fCounters[k] = other.fCounters[k];
}

std::string FixIDFilePath(const std::string& folder, const std::string& fileName) {
    if (fileName.empty()) return folder + "/FixID.ini";
    return folder + fileName;
}
