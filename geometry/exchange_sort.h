#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

// The order a descending exchange sort leaves,
//
//     for (pos = 0; pos + 1 < n; ++pos)
//         for (h = pos + 1; h < n; ++h)
//             if (Less(Keys[Order[pos]], Keys[Order[h]])) swap(Order[pos], Order[h]);
//
// with the very same exchanges, ties included, but found through a tree of
// the greatest key below each node instead of by comparing every pair. Each
// position costs log n for every exchange the loop above makes there, which
// is at most the number of distinct keys.
//
// The tree keeps the greatest key by TreeLess, a strict weak order with
// which the loop's test agrees: Less(T, K) and !TreeLess(J, K) give
// Less(T, J). So the test may be a tolerance one that is no strict weak
// order itself (two heights apart by less than the tolerance tie, two
// farther apart do not); without a TreeLess, Less must be one and serves
// as both.
template <class Key, class TreeLess, class Less, class EachPosition>
void ExchangeSortDescending(std::vector<int32_t>& Order, const std::vector<Key>& Keys, TreeLess KeyOrder, Less KeyLess,
                            EachPosition BeforePosition) {
    const size_t n = Order.size();
    if (n < 2) return;
    size_t leaves = 1;
    while (leaves < n) leaves *= 2;
    // Per node, the entry of the greatest key of its positions (-1 none).
    std::vector<int32_t> best(2 * leaves, -1);
    const auto above = [&](int32_t Entry, int32_t Than) {
        return Entry >= 0 && KeyLess(Keys[static_cast<size_t>(Than)], Keys[static_cast<size_t>(Entry)]);
    };
    const auto pull = [&](size_t Node) {
        const int32_t l = best[2 * Node], r = best[2 * Node + 1];
        best[Node] = l < 0 || (r >= 0 && KeyOrder(Keys[static_cast<size_t>(l)], Keys[static_cast<size_t>(r)])) ? r : l;
    };
    for (size_t p = 0; p < n; ++p) best[leaves + p] = Order[p];
    for (size_t node = leaves - 1; node >= 1; --node) pull(node);
    const auto set = [&](size_t Position, int32_t Entry) {
        size_t node = leaves + Position;
        best[node] = Entry;
        for (node /= 2; node >= 1; node /= 2) pull(node);
    };
    // The first position from From on whose entry's key is above Than's, n when none.
    const auto firstAbove = [&](size_t From, int32_t Than) {
        size_t node = leaves + From;
        if (above(best[node], Than)) return From;
        // Up while the part right of the path holds nothing above.
        for (;;) {
            while (node % 2 == 1) {
                node /= 2;
                if (node == 0) return n;
            }
            ++node;  // the right sibling: everything in it lies after From
            if (above(best[node], Than)) break;
        }
        while (node < leaves) node = above(best[2 * node], Than) ? 2 * node : 2 * node + 1;
        return node - leaves;
    };
    for (size_t pos = 0; pos + 1 < n; ++pos) {
        BeforePosition(pos);
        for (size_t h = firstAbove(pos + 1, Order[pos]); h < n; h = h + 1 < n ? firstAbove(h + 1, Order[pos]) : n) {
            const int32_t kept = Order[pos];
            Order[pos] = Order[h];
            Order[h] = kept;
            set(h, kept);
        }
    }
}

template <class Key, class Less, class EachPosition>
void ExchangeSortDescending(std::vector<int32_t>& Order, const std::vector<Key>& Keys, Less KeyLess,
                            EachPosition BeforePosition) {
    ExchangeSortDescending(Order, Keys, KeyLess, KeyLess, BeforePosition);
}

// The order an exchange sort leaves: pass i swaps place i with every later
// place whose key is below the one place i holds by then (the sort above by
// the greater key). Equal keys end where that procedure puts them, which is
// not always their first order. Keys end sorted; the answer holds, for each
// place, the first place of the key that ended there.
std::vector<uint32_t> ExchangeSortOrder(std::vector<int64_t>& Keys);

// The order an ascending exchange sort of n entries leaves,
//
//     for (p = 0; p + 1 < n; ++p)
//         for (q = p + 1; q < n; ++q)
//             if (Class[Order[q]] < Class[Order[p]]) swap(Order[p], Order[q]);
//
// from the identity, in n log n however many swaps the loop makes: the
// places of the entries as given, in their final order. Entries of one
// class end in the order the loop gives them among the entries of their
// class and below (the others never reach between them), and there the
// first entry of the class moves behind its class's run each time one
// below follows the run, so they are a queue turned once for each such
// entry.
std::vector<int32_t> ExchangeSortByClass(const std::vector<int32_t>& Class);

// The same loop with Before(Order[q], Order[p]), a strict weak order on the
// entries (0..n-1): the entries in their final order.
template <class TBefore>
std::vector<int32_t> ExchangeSortStrictWeak(int32_t N, TBefore Before) {
    std::vector<int32_t> sorted(static_cast<size_t>(std::max(N, 0)));
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(), Before);
    std::vector<int32_t> cls(sorted.size());
    int32_t c = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && Before(sorted[i - 1], sorted[i])) ++c;
        cls[static_cast<size_t>(sorted[i])] = c;
    }
    return ExchangeSortByClass(cls);
}
