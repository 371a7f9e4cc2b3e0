#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "platform/exceptions.h"
#include "platform/types.h"

// The largest identifier an element takes: one less than the step between
// the address bases.
inline constexpr Integer cLastElementID = kOfsBaseStep - 1;

// A counter at its end refused an identifier: the command that asked has
// to leave the plan as it found it.
class EIdentifierCounterFull : public Exception {
public:
    using Exception::Exception;
};

// Identifier counters, one per element kind. A counter holds the last
// identifier handed out for its kind.
class TFixID {
public:
    TFixID() = default;

    // Counter slot that NewID uses for a kind (roof families share one).
    static int KindSlot(int kind);

    // Next identifier of a kind; a counter at cLastElementID refuses with a
    // message naming the kind, and stays as it was.
    Integer NewID(Byte kind);
    void ResetKinds(const TElementKindSet& kinds);
    Integer GetCounter(Byte kind) const;
    void SetCounter(Byte kind, Integer value);

    // Counter file. Path = folder + file name; an empty name means
    // "\FixID.ini" (written with '/'). LoadFromIni reads only when the file
    // exists and is not older than notOlderThan (a TDateTime, days since
    // 1899-12-30).
    bool LoadFromIni(const std::string& folder, const std::string& fileName, double notOlderThan);
    void SaveToIni(const std::string& folder, const std::string& fileName) const;

    // Raise every counter to at least the given counters (used after a load so
    // that a stale counter file never hands out an identifier twice).
    void RaiseTo(const TFixID& other);

private:
    std::array<Integer, kElementKindCount> fCounters{};
};

// The lowest number 1..max that inUse leaves unmarked, 0 when every one is
// marked: what a counter at its end hands out instead of refusing.
template <class InUse>
Integer LowestFreeNumber(Integer max, InUse inUse) {
    std::vector<bool> used(size_t(max) + 1, false);
    inUse(used);
    for (Integer v = 1; v <= max; ++v)
        if (!used[size_t(v)]) return v;
    return 0;
}

// Path of a counter file as LoadFromIni/SaveToIni build it.
std::string FixIDFilePath(const std::string& folder, const std::string& fileName);
