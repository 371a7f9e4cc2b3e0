/*
 * Converts element addresses between 1,000,000 per base in memory and 10,000 per base in the
 * stream: 6,000,012 packs to 60,012 and unpacks back.
 */
#include "model/tables/element_bases.h"

#include <string>

#include "platform/exceptions.h"

int OfsBaseOf(Integer v) {
    if (v < 1) return -1;
    return (v - 1) / kOfsBaseStep;
}

Integer PackOfsId(Integer v) {
    Integer k = v / kOfsBaseStep;  // truncates toward zero
    Integer local = v % kOfsBaseStep;
    // Negative values skip this check: -1 splits into 0 and -1 and packs to -1.
    if (v > 0 && local >= 10000)
        throw ERangeError("要素番号が10000以上のため保存できません。(aOfsID=" + std::to_string(v) + ")");
    return k * 10000 + local;
}

Integer UnpackOfsId(Integer v) {
    // Computed in 64 bits so that the overflow can be seen: 21,480,000 gives 2,148,000,000, which
    // throws.
    int64_t r = int64_t(v / 10000) * kOfsBaseStep + v % 10000;
    if (r > INT32_MAX || r < INT32_MIN) throw EIntOverflow("Integer overflow");
    return static_cast<Integer>(r);
}

Integer PackOfsIdForStream(Integer v) {
    if (v > 0 && v % kOfsBaseStep >= 10000) return -1;
    return PackOfsId(v);
}
