#pragma once

// The order the tally's exchange sort left its lines in (for each i, for
// each j after it: swap the two when item j comes before item i), found in
// n log n. The printed tally follows that order, equal keys included, and
// the exchange sort does not keep equal keys in their order.
//
// Why it can be found: take one key K and call the items with a smaller key
// L. A pass of the exchange sort carries the least item so far along; an
// item with key K moves only when it is carried, that is when it is the
// first item of the rest with a key of K or less, and it is dropped where
// the first L after it stands. The items with a larger key never change
// which of the others moves or where. So each pass takes out the first L
// that is left and, when items with key K stand before it, moves the first
// of them behind the others before that L. The items with key K come out,
// once every L has, in the order these moves leave them, which depends only
// on where the L stood among them at the start: after the g-th item with
// key K (counted from 1) and before the next, n L turn the first g of them
// over by n.

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace exchange_sort_detail {

// Counts over positions 0..n-1: add one, count those below a position, and
// find the position with k counted below it among those still set.
class TCounts {
public:
    explicit TCounts(size_t N, bool AllSet = false) : fTree(N + 1, 0) {
        if (AllSet)
            for (size_t i = 0; i < N; ++i) Add(i, 1);
    }
    void Add(size_t At, long Delta) {
        for (size_t i = At + 1; i < fTree.size(); i += i & (~i + 1)) fTree[i] += Delta;
    }
    long Below(size_t At) const {
        long s = 0;
        for (size_t i = At; i > 0; i -= i & (~i + 1)) s += fTree[i];
        return s;
    }
    // The position of the (K+1)-th set one.
    size_t Nth(long K) const {
        size_t at = 0, step = 1;
        while (step * 2 < fTree.size()) step *= 2;
        for (; step > 0; step /= 2)
            if (at + step < fTree.size() && fTree[at + step] <= K) {
                at += step;
                K -= fTree[at];
            }
        return at;
    }

private:
    std::vector<long> fTree;
};

}  // namespace exchange_sort_detail

// The positions of Items in the order the exchange sort by Before (a strict
// weak order) leaves them.
template <class T, class Before>
std::vector<size_t> ExchangeSortOrder(const std::vector<T>& Items, Before before) {
    using exchange_sort_detail::TCounts;
    const size_t n = Items.size();
    std::vector<size_t> byKey(n);
    std::iota(byKey.begin(), byKey.end(), size_t{0});
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&](size_t a, size_t b) { return before(Items[a], Items[b]); });
    std::vector<size_t> order;
    order.reserve(n);
    TCounts smaller(n);  // the items of the keys already placed
    for (size_t s = 0; s < n;) {
        size_t e = s + 1;
        while (e < n && !before(Items[byKey[s]], Items[byKey[e]])) ++e;
        const size_t m = e - s;
        // The equal keys kept as a turned list: appending one inserts it at
        // the turn, and n L turn it further.
        std::vector<size_t> at(m);
        size_t turn = 0;
        for (size_t g = 1; g <= m; ++g) {
            at[g - 1] = turn;
            const size_t from = byKey[s + g - 1] + 1, to = g < m ? byKey[s + g] : n;
            const long l = smaller.Below(to) - smaller.Below(from);
            turn = (turn + 1 + static_cast<size_t>(l) % g) % g;
        }
        // Where each insertion ends: the later ones take their places first.
        std::vector<size_t> list(m);
        TCounts free(m, true);
        for (size_t g = m; g >= 1; --g) {
            const size_t slot = free.Nth(static_cast<long>(at[g - 1]));
            list[slot] = byKey[s + g - 1];
            free.Add(slot, -1);
        }
        for (size_t k = 0; k < m; ++k) order.push_back(list[(turn + k) % m]);
        for (size_t k = s; k < e; ++k) smaller.Add(byKey[k], 1);
        s = e;
    }
    return order;
}
