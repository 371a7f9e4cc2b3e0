#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A list of entries 0..n-1, each at most once, an entry put in at any place,
// each entry with its key (Keys, held by reference). A tree over the places
// keeps each part's least and greatest key, so that an entry's place and the
// place InsertionPlace answers cost log n rather than a walk along the list.
class TKeyedPlaces {
public:
    explicit TKeyedPlaces(const std::vector<double>& Keys);

    size_t Size() const { return SizeOf(fRoot); }
    // Before the entry at place At; At = Size() puts it last. Entry is not
    // in the list.
    void Insert(size_t At, int32_t Entry);
    // The place of an entry in the list.
    size_t PlaceOf(int32_t Entry) const;
    // The first place j, j + 1 < Size(), whose key lies at or below Key and
    // the next place's at or above it (LessEqEps with Eps): what a walk from
    // the front finds; Size() when none.
    size_t InsertionPlace(double Key, double Eps) const;
    // The entries in their order.
    std::vector<int32_t> Entries() const;

private:
    struct TNode {
        int32_t Left = -1, Right = -1, Parent = -1;
        uint64_t Priority = 0;
        size_t Size = 0, NaNs = 0;
        double Lo = 0, Hi = 0;  // the least and greatest key below, NaNs left out
    };
    size_t SizeOf(int32_t T) const { return T < 0 ? 0 : fNodes[static_cast<size_t>(T)].Size; }
    void Pull(int32_t T);
    void Split(int32_t T, size_t K, int32_t& A, int32_t& B);
    int32_t Merge(int32_t A, int32_t B);
    template <class TPart, class TEach>
    size_t FirstIn(int32_t T, size_t Offset, size_t From, const TPart& Part, const TEach& Each) const;

    const std::vector<double>& fKeys;
    std::vector<TNode> fNodes;
    int32_t fRoot = -1;
};
