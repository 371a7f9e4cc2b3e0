#include "calc/members/keyed_places.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/tolerance.h"

namespace {

constexpr size_t cNoPlace = static_cast<size_t>(-1);
constexpr double cKeyInfinity = std::numeric_limits<double>::infinity();

}  // namespace

TKeyedPlaces::TKeyedPlaces(const std::vector<double>& Keys) : fKeys(Keys), fNodes(Keys.size()) {
    // Fixed priorities keep the tree shallow; no answer depends on them.
    uint64_t x = 0x9e3779b97f4a7c15ULL;
    for (TNode& n : fNodes) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        n.Priority = x;
    }
}

void TKeyedPlaces::Pull(int32_t T) {
    TNode& n = fNodes[static_cast<size_t>(T)];
    const double k = fKeys[static_cast<size_t>(T)];
    const bool nan = std::isnan(k);
    n.Size = 1, n.NaNs = nan ? 1 : 0;
    n.Lo = nan ? cKeyInfinity : k, n.Hi = nan ? -cKeyInfinity : k;
    for (const int32_t c : {n.Left, n.Right}) {
        if (c < 0) continue;
        TNode& d = fNodes[static_cast<size_t>(c)];
        d.Parent = T;
        n.Size += d.Size, n.NaNs += d.NaNs;
        n.Lo = std::min(n.Lo, d.Lo), n.Hi = std::max(n.Hi, d.Hi);
    }
}

// The first K places of T into A, the rest into B.
void TKeyedPlaces::Split(int32_t T, size_t K, int32_t& A, int32_t& B) {
    if (T < 0) {
        A = B = -1;
        return;
    }
    TNode& n = fNodes[static_cast<size_t>(T)];
    if (SizeOf(n.Left) >= K) {
        int32_t left = -1;
        Split(n.Left, K, A, left);
        n.Left = left, B = T;
    } else {
        int32_t right = -1;
        Split(n.Right, K - SizeOf(n.Left) - 1, right, B);
        n.Right = right, A = T;
    }
    Pull(T);
}

int32_t TKeyedPlaces::Merge(int32_t A, int32_t B) {
    if (A < 0) return B;
    if (B < 0) return A;
    TNode& a = fNodes[static_cast<size_t>(A)];
    TNode& b = fNodes[static_cast<size_t>(B)];
    if (a.Priority > b.Priority) {
        a.Right = Merge(a.Right, B);
        Pull(A);
        return A;
    }
    b.Left = Merge(A, b.Left);
    Pull(B);
    return B;
}

void TKeyedPlaces::Insert(size_t At, int32_t Entry) {
    TNode& n = fNodes[static_cast<size_t>(Entry)];
    n.Left = n.Right = n.Parent = -1;
    Pull(Entry);
    int32_t a = -1, b = -1;
    Split(fRoot, At, a, b);
    fRoot = Merge(Merge(a, Entry), b);
    fNodes[static_cast<size_t>(fRoot)].Parent = -1;
}

size_t TKeyedPlaces::PlaceOf(int32_t Entry) const {
    size_t at = SizeOf(fNodes[static_cast<size_t>(Entry)].Left);
    for (int32_t x = Entry, p = fNodes[static_cast<size_t>(x)].Parent; p >= 0;
         x = p, p = fNodes[static_cast<size_t>(p)].Parent)
        if (fNodes[static_cast<size_t>(p)].Right == x) at += SizeOf(fNodes[static_cast<size_t>(p)].Left) + 1;
    return at;
}

// The first place from From on in T (its first place Offset) whose entry
// passes Each; Part tells whether a part may hold one. cNoPlace when none.
template <class TPart, class TEach>
size_t TKeyedPlaces::FirstIn(int32_t T, size_t Offset, size_t From, const TPart& Part, const TEach& Each) const {
    if (T < 0) return cNoPlace;
    const TNode& n = fNodes[static_cast<size_t>(T)];
    if (Offset + n.Size <= From || !Part(n)) return cNoPlace;
    const size_t left = FirstIn(n.Left, Offset, From, Part, Each);
    if (left != cNoPlace) return left;
    const size_t at = Offset + SizeOf(n.Left);
    if (at >= From && Each(fKeys[static_cast<size_t>(T)])) return at;
    return FirstIn(n.Right, at + 1, From, Part, Each);
}

// At or below Key holds for every key up to some bound and at or above it
// from some bound on, so a part holds one exactly when its least (greatest)
// key is one. Every key is one or the other but a NaN, which is neither:
// the first place with the next key above therefore lies just before the
// first key above Key after the first key below it, unless a NaN stands
// between the two; then it lies beyond the NaN.
size_t TKeyedPlaces::InsertionPlace(double Key, double Eps) const {
    const auto below = [&](double K) { return LessEqEps(K, Key, Eps); };
    const auto above = [&](double K) { return LessEqEps(Key, K, Eps); };
    const auto nan = [](double K) { return std::isnan(K); };
    const auto partBelow = [&](const TNode& N) { return below(N.Lo); };
    const auto partAbove = [&](const TNode& N) { return above(N.Hi); };
    const auto partNaN = [](const TNode& N) { return N.NaNs > 0; };
    for (size_t from = 0;;) {
        const size_t i = FirstIn(fRoot, 0, from, partBelow, below);
        if (i == cNoPlace) return Size();
        const size_t k = FirstIn(fRoot, 0, i + 1, partAbove, above);
        if (k == cNoPlace) return Size();
        const size_t z = FirstIn(fRoot, 0, i + 1, partNaN, nan);
        if (z == cNoPlace || z > k) return k - 1;
        from = z + 1;
    }
}

std::vector<int32_t> TKeyedPlaces::Entries() const {
    std::vector<int32_t> out;
    out.reserve(Size());
    // In order without recursion: down the left, then the right of each.
    std::vector<int32_t> stack;
    for (int32_t t = fRoot; t >= 0 || !stack.empty();) {
        while (t >= 0) stack.push_back(t), t = fNodes[static_cast<size_t>(t)].Left;
        t = stack.back();
        stack.pop_back();
        out.push_back(t);
        t = fNodes[static_cast<size_t>(t)].Right;
    }
    return out;
}
