/*
 * Classifies splice codes by fixed lists and swaps a code for its partner. Each male code in the
 * lists is one below its female partner, and the swap relies on that.
 */
#include "model/access/splice_codes.h"

bool IsMaleSpliceCodeOf(Byte c) {
    switch (c) {
        case 5: case 7: case 29: case 34: case 36: case 38: case 57: return true;
        default: return false;
    }
}

bool IsFemaleSpliceCodeOf(Byte c) {
    switch (c) {
        case 6: case 8: case 30: case 35: case 37: case 39: case 58: return true;
        default: return false;
    }
}

Byte SwapMaleFemaleCode(Byte code, Byte& sex) {
    Byte out = code;
    if (IsMaleSpliceCodeOf(code)) out = static_cast<Byte>(code + 1);
    else if (IsFemaleSpliceCodeOf(code)) out = static_cast<Byte>(code - 1);
    // Judged on the swapped code: 5 becomes 6 and gives 5, and unpaired 64 stays 64 and also gives
    // 5.
    sex = IsMaleSpliceCodeOf(out) ? 4 : 5;
    return out;
}

bool IsSpliceCode(Byte c) {
    switch (c) {
        case 5: case 6: case 7: case 8: case 29: case 30: case 34: case 35: case 36: case 37: case 38: case 39:
        case 57: case 58: case 64:
            return true;
        default:
            return false;
    }
}
