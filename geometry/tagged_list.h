/*
 * Keeps records and their tags in two vectors whose size is the capacity, while fCount says how
 * many places are in use. Inserts go through InsertArrays, which copies the input, to PlaceArrays,
 * which makes room and moves the tail. Records are moved as raw bytes, so T must be trivially
 * copyable.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "geometry/number_lists.h"
#include "platform/exceptions.h"

// The storage shared by the point and segment lists: Capacity records and
// Capacity tags in two parallel blocks, grown by ListCapacityFor. Stream
// form: [Int32 n][n records][n Int32 tags].
template <class T>
class TTaggedList {
public:
    TTaggedList() = default;
    virtual ~TTaggedList() = default;
    TTaggedList(const TTaggedList&) = default;
    TTaggedList& operator=(const TTaggedList&) = default;

    int32_t Count() const { return fCount; }
    int32_t Capacity() const { return static_cast<int32_t>(fItems.size()); }
    // The pointer holds only until the storage is resized or cleared, which any insert may do.
    // Places from fCount up to the capacity hold no valid elements.
    T* Items() { return fItems.data(); }
    const T* Items() const { return fItems.data(); }
    int32_t* Tags() { return fTags.data(); }
    const int32_t* Tags() const { return fTags.data(); }

    T Item(int32_t I) const {
        Check(I);
        return fItems[I];
    }
    void SetItem(int32_t I, const T& V) {
        Check(I);
        fItems[I] = V;
    }
    int32_t Tag(int32_t I) const {
        Check(I);
        return fTags[I];
    }
    void SetTag(int32_t I, int32_t V) {
        Check(I);
        fTags[I] = V;
    }

    // Swapping with empty vectors gives the memory back, which setting the count to 0 alone would
    // not do.
    virtual void Clear() {
        fCount = 0;
        std::vector<T>().swap(fItems);
        std::vector<int32_t>().swap(fTags);
    }

    // -1 asks for the capacity that fits the present count, to trim after removals. A capacity
    // below the count cuts off the last elements.
    void SetCapacity(int32_t N) {
        if (N == -1) N = fCount;
        int32_t c = ListCapacityFor(N);
        if (c == Capacity()) return;
        fItems.resize(c);
        fTags.resize(c);
        if (fCount > c) fCount = c;
    }

    // Tags may be null (all 0). The caller's arrays are copied first, so a
    // list may insert its own contents; a short insert (a point added) copies
    // on the stack, because it runs for every point a face gains.
    virtual void InsertArrays(int32_t Index, const T* Points, const int32_t* Tags, int32_t N) {
        // A bad Index is passed over in silence here and in Delete, unlike Item and SetItem, which
        // throw.
        if (N <= 0 || Index < 0 || Index > fCount) return;
        constexpr int32_t cShort = 4;
        if (N <= cShort) {
            T items[cShort];
            int32_t tags[cShort] = {};
            std::memcpy(items, Points, sizeof(T) * N);
            if (Tags) std::memcpy(tags, Tags, sizeof(int32_t) * N);
            PlaceArrays(Index, items, tags, N);
            return;
        }
        std::vector<T> items(Points, Points + N);
        std::vector<int32_t> tags(N, 0);
        if (Tags) std::memcpy(tags.data(), Tags, sizeof(int32_t) * N);
        PlaceArrays(Index, items.data(), tags.data(), N);
    }

    // Closes the gap by moving the tail down, so order is kept; the capacity stays as it was.
    virtual void Delete(int32_t Index) {
        if (Index < 0 || Index >= fCount) return;
        std::memmove(fItems.data() + Index, fItems.data() + Index + 1, sizeof(T) * (fCount - Index - 1));
        std::memmove(fTags.data() + Index, fTags.data() + Index + 1, sizeof(int32_t) * (fCount - Index - 1));
        --fCount;
    }

    virtual void Reverse() {
        for (int32_t i = 0; i < fCount / 2; ++i) {
            std::swap(fItems[i], fItems[fCount - 1 - i]);
            std::swap(fTags[i], fTags[fCount - 1 - i]);
        }
    }

    // The count is set last: if a read throws, the list is left with a count of 0 rather than with
    // half-read elements. Each element takes sizeof(T) + 4 bytes, record and tag.
    virtual void LoadFromStream(TStream& Stream) {
        Clear();
        int32_t n = ReadListCount(Stream, sizeof(T) + 4);
        SetCapacity(n);
        ReadListBytes(Stream, fItems.data(), static_cast<int64_t>(n) * sizeof(T));
        ReadListBytes(Stream, fTags.data(), static_cast<int64_t>(n) * 4);
        fCount = n;
    }

    virtual void SaveToStream(TStream& Stream) const {
        int32_t n = fCount;
        WriteListBytes(Stream, &n, 4);
        WriteListBytes(Stream, fItems.data(), static_cast<int64_t>(n) * sizeof(T));
        WriteListBytes(Stream, fTags.data(), static_cast<int64_t>(n) * 4);
    }

protected:
    void Check(int32_t I) const {
        if (I < 0 || I >= fCount) throw ERangeError("Range check error");
    }
    // Copies before Clear, so assigning a list to itself keeps its contents.
    void AssignFrom(const TTaggedList& Other) {
        std::vector<T> items(Other.fItems.begin(), Other.fItems.begin() + Other.fCount);
        std::vector<int32_t> tags(Other.fTags.begin(), Other.fTags.begin() + Other.fCount);
        Clear();
        InsertArrays(0, items.data(), tags.data(), static_cast<int32_t>(items.size()));
    }
    // Opens N places at Index and fills them from arrays outside the list.
    void PlaceArrays(int32_t Index, const T* Items, const int32_t* Tags, int32_t N) {
        int32_t need = 0;
        // Tested before anything moves, so an overflowing count leaves the list unchanged.
        if (__builtin_add_overflow(fCount, N, &need)) throw EIntOverflow("Integer overflow");
        if (Capacity() < need) SetCapacity(need);
        // The ranges may overlap, hence memmove. Inserting 2 at place 3 of 5 moves elements 3 and
        // 4 to 5 and 6.
        std::memmove(fItems.data() + Index + N, fItems.data() + Index, sizeof(T) * (fCount - Index));
        std::memmove(fTags.data() + Index + N, fTags.data() + Index, sizeof(int32_t) * (fCount - Index));
        std::memcpy(fItems.data() + Index, Items, sizeof(T) * N);
        std::memcpy(fTags.data() + Index, Tags, sizeof(int32_t) * N);
        fCount = need;
    }
    // Copies element Src over element Dst (both in range).
    void CopyElement(int32_t Dst, int32_t Src) {
        fItems[Dst] = fItems[Src];
        fTags[Dst] = fTags[Src];
    }
    void SwapElements(int32_t I, int32_t J) {
        std::swap(fItems[I], fItems[J]);
        std::swap(fTags[I], fTags[J]);
    }

    int32_t fCount = 0;
    std::vector<T> fItems;
    std::vector<int32_t> fTags;
};
