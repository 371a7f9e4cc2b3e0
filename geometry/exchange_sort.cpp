/*
 * Finds the final order of two exchange sorts without running their pairwise loops. One function
 * sorts int64 keys through the header's tree and rewrites them in order. The other takes class
 * numbers and works upward from class 0: a Fenwick tree counts the entries of lower classes, and
 * those counts tell how far a treap-backed queue turns after a push. Classes must be finished in
 * ascending order, since a class reads the marks left by those below it.
 */
#include "geometry/exchange_sort.h"

#include <functional>
#include <numeric>

// Passing greater as the "less" test turns the descending sort into an ascending one. Equal keys
// may change order: {2, 2, 1} becomes {1, 2, 2} with places {2, 1, 0}.
std::vector<uint32_t> ExchangeSortOrder(std::vector<int64_t>& Keys) {
    std::vector<int32_t> order(Keys.size());
    std::iota(order.begin(), order.end(), 0);
    ExchangeSortDescending(order, Keys, std::greater<int64_t>(), [](size_t) {});
    // The sort moved only the order, so Keys is still as given; the copy keeps unread keys from
    // being overwritten below.
    const std::vector<int64_t> first = Keys;
    std::vector<uint32_t> places(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        places[i] = static_cast<uint32_t>(order[i]);
        Keys[i] = first[places[i]];
    }
    return places;
}

namespace {

// A sequence of entries that turns (its first R moved behind the rest) and
// grows at its end in log n: a treap by place.
class TTurningQueue {
public:
    void Clear() { fNodes.clear(), fRoot = -1; }
    void PushBack(int32_t Value) {
        fNodes.push_back({Value, NextPriority(), -1, -1, 1});
        fRoot = Merge(fRoot, static_cast<int32_t>(fNodes.size()) - 1);
    }
    int32_t Size() const { return SizeOf(fRoot); }
    // Turning 7 8 9 by 1 gives 8 9 7; 0 or the full size would change nothing.
    void Turn(int32_t R) {
        if (R <= 0 || R >= Size()) return;
        int32_t a = -1, b = -1;
        Split(fRoot, R, a, b);
        fRoot = Merge(b, a);
    }
    void AppendTo(std::vector<int32_t>& Out) const {
        // In order, without recursion: the depth of a treap is only likely small.
        std::vector<int32_t> stack;
        for (int32_t n = fRoot; n >= 0 || !stack.empty();) {
            for (; n >= 0; n = fNodes[static_cast<size_t>(n)].Left) stack.push_back(n);
            n = stack.back();
            stack.pop_back();
            Out.push_back(fNodes[static_cast<size_t>(n)].Value);
            n = fNodes[static_cast<size_t>(n)].Right;
        }
    }

private:
    struct TNode {
        int32_t Value;
        uint32_t Priority;
        int32_t Left, Right, Size;
    };
    uint32_t NextPriority() {
        fSeed ^= fSeed << 13, fSeed ^= fSeed >> 17, fSeed ^= fSeed << 5;
        return fSeed;
    }
    int32_t SizeOf(int32_t N) const { return N < 0 ? 0 : fNodes[static_cast<size_t>(N)].Size; }
    void Update(int32_t N) {
        TNode& t = fNodes[static_cast<size_t>(N)];
        t.Size = 1 + SizeOf(t.Left) + SizeOf(t.Right);
    }
    // All of A's entries come before B's. The higher priority becomes the root, and sizes are
    // renewed on the way back up because Split steers by them.
    int32_t Merge(int32_t A, int32_t B) {
        if (A < 0) return B;
        if (B < 0) return A;
        if (fNodes[static_cast<size_t>(A)].Priority > fNodes[static_cast<size_t>(B)].Priority) {
            fNodes[static_cast<size_t>(A)].Right = Merge(fNodes[static_cast<size_t>(A)].Right, B);
            Update(A);
            return A;
        }
        fNodes[static_cast<size_t>(B)].Left = Merge(A, fNodes[static_cast<size_t>(B)].Left);
        Update(B);
        return B;
    }
    // The first K entries of N into A, the rest into B.
    void Split(int32_t N, int32_t K, int32_t& A, int32_t& B) {
        if (N < 0) {
            A = B = -1;
            return;
        }
        TNode& t = fNodes[static_cast<size_t>(N)];
        if (SizeOf(t.Left) >= K) {
            int32_t l = -1;
            Split(t.Left, K, A, l);
            fNodes[static_cast<size_t>(N)].Left = l;
            Update(N);
            B = N;
        } else {
            int32_t r = -1;
            // The left subtree and this node already belong to the first part: with 2 entries on
            // the left and K = 5, 2 more come from the right.
            Split(t.Right, K - SizeOf(t.Left) - 1, r, B);
            fNodes[static_cast<size_t>(N)].Right = r;
            Update(N);
            A = N;
        }
    }

    std::vector<TNode> fNodes;
    int32_t fRoot = -1;
    // Must not be zero: the xorshift would then stay at zero, and equal priorities would make the
    // treap a chain.
    uint32_t fSeed = 2463534242u;
};

}  // namespace

std::vector<int32_t> ExchangeSortByClass(const std::vector<int32_t>& Class) {
    const size_t n = Class.size();
    std::vector<int32_t> out;
    out.reserve(n);
    if (n == 0) return out;
    const int32_t classes = *std::max_element(Class.begin(), Class.end()) + 1;
    // The places of each class, in order.
    std::vector<int32_t> first(static_cast<size_t>(classes) + 1, 0), places(n);
    // Counting one slot higher makes the sums below the start of each class: {1, 1, 0} gives 0, 1,
    // 3. Class numbers must not be negative.
    for (const int32_t c : Class) ++first[static_cast<size_t>(c) + 1];
    for (size_t c = 1; c < first.size(); ++c) first[c] += first[c - 1];
    {
        std::vector<int32_t> at(first.begin(), first.end() - 1);
        for (size_t i = 0; i < n; ++i) places[static_cast<size_t>(at[static_cast<size_t>(Class[i])]++)] = static_cast<int32_t>(i);
    }
    // The places of the classes below the one at hand, counted by a Fenwick tree.
    std::vector<int32_t> below(n + 1, 0);
    const auto mark = [&](size_t Place) {
        for (size_t i = Place + 1; i <= n; i += i & (~i + 1)) ++below[i];
    };
    const auto countTo = [&](size_t Places) {  // among places 0..Places-1
        int32_t k = 0;
        for (size_t i = Places; i > 0; i -= i & (~i + 1)) k += below[i];
        return k;
    };
    TTurningQueue queue;
    for (int32_t c = 0; c < classes; ++c) {
        const size_t from = static_cast<size_t>(first[static_cast<size_t>(c)]);
        const size_t to = static_cast<size_t>(first[static_cast<size_t>(c) + 1]);
        queue.Clear();
        for (size_t j = from; j < to; ++j) {
            const size_t p = static_cast<size_t>(places[j]);
            const size_t next = j + 1 < to ? static_cast<size_t>(places[j + 1]) : n;
            queue.PushBack(static_cast<int32_t>(p));
            const int32_t size = queue.Size();
            // Lower-class entries strictly between this place and the class's next one, or the
            // end. For {1, 1, 0}, place 1 has one after it, so the queue 0 1 turns to 1 0 and the
            // result is 2, 1, 0.
            const int32_t between = countTo(next) - countTo(p + 1);
            queue.Turn(between % size);
        }
        queue.AppendTo(out);
        // Marked only once the class is done, so its own entries don't count as lower ones.
        for (size_t j = from; j < to; ++j) mark(static_cast<size_t>(places[j]));
    }
    return out;
}
