#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Element kinds 0..159 and their names (keys of FixID.ini, shown to users).
constexpr int kElementKindCount = 160;

// Name of kind k (CP932); empty for a kind outside 0..159.
const std::string& ElementKindName(int kind);

// A set of element kinds in 20 bytes: kind k is bit k mod 8 of byte k div 8.
struct TElementKindSet {
    uint8_t Bits[20] = {};

    TElementKindSet() = default;
    TElementKindSet(std::initializer_list<int> kinds) {
        for (int k : kinds) Include(k);
    }
    static TElementKindSet All() {
        TElementKindSet s;
        for (auto& b : s.Bits) b = 0xFF;
        return s;
    }
    void Include(int k) {
        if (k >= 0 && k < kElementKindCount) Bits[k / 8] |= uint8_t(1u << (k % 8));
    }
    bool Contains(int k) const {
        return k >= 0 && k < kElementKindCount && (Bits[k / 8] >> (k % 8) & 1) != 0;
    }
    bool Empty() const {
        for (auto b : Bits)
            if (b) return false;
        return true;
    }
};
static_assert(sizeof(TElementKindSet) == 20);
