#include "geometry/exchange_sort.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

std::vector<uint32_t> ExchangeSortOrder(std::vector<int64_t>& Keys) {
    std::vector<int64_t>& key = Keys;
    const size_t n = key.size();
    std::vector<uint32_t> pos(n);
    for (size_t i = 0; i < n; ++i) pos[i] = static_cast<uint32_t>(i);
    // A tree of the smallest key of each span finds the next key below the
    // one a pass holds at once, instead of comparing every later one.
    size_t leaves = 1;
    while (leaves < n) leaves *= 2;
    std::vector<int64_t> least(2 * leaves, std::numeric_limits<int64_t>::max());
    const auto set = [&](size_t i) {
        size_t k = leaves + i;
        least[k] = key[i];
        for (k /= 2; k >= 1; k /= 2) least[k] = std::min(least[2 * k], least[2 * k + 1]);
    };
    for (size_t i = 0; i < n; ++i) least[leaves + i] = key[i];
    for (size_t k = leaves - 1; k >= 1; --k) least[k] = std::min(least[2 * k], least[2 * k + 1]);
    // The first place from From on holding a key below Below, or n.
    const auto firstBelow = [&](size_t From, int64_t Below) {
        if (From >= n) return n;
        size_t k = leaves + From;
        if (least[k] < Below) return From;
        // Up while the rest of this span holds nothing below, then down.
        while (true) {
            while (k % 2 == 1) {
                k /= 2;
                if (k == 0) return n;
            }
            ++k;
            if (least[k] < Below) break;
        }
        while (k < leaves) k = least[2 * k] < Below ? 2 * k : 2 * k + 1;
        return k - leaves;
    };
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = firstBelow(i + 1, key[i]); j < n; j = firstBelow(j + 1, key[i])) {
            std::swap(key[i], key[j]);
            std::swap(pos[i], pos[j]);
            set(i);
            set(j);
        }
    return pos;
}
