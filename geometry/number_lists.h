/*
 * Keeps growable arrays of int32_t and double in which the vector's size is the capacity and
 * fCount says how many leading elements are real. Insert, Add, AddArray, Assign and the filling
 * constructors end in InsertArray, which grows the storage and moves raw bytes, while
 * LoadFromStream fills the storage directly. An index outside the list makes Insert, Delete and
 * RotateStart do nothing, but makes GetItem, SetItem and Exchange throw ERangeError.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/exceptions.h"

class TStream;

// Capacity for N elements, shared by every geometry list: steps of 4, 8, 16
// and 32 as the list grows; always above N. EIntOverflow on overflow.
int32_t ListCapacityFor(int32_t N);

// Reads of a list's stream form: a negative count or a stream shorter than
// the count announces is damaged data (EInOutError), never a huge allocation.
int32_t ReadListCount(TStream& Stream, int64_t ElementBytes);
void ReadListBytes(TStream& Stream, void* Buffer, int64_t Bytes);
void WriteListBytes(TStream& Stream, const void* Buffer, int64_t Bytes);

// Growable array of plain numbers with the stream form
// [Int32 count][count raw elements].
template <class E>
class TNumberList {
public:
    TNumberList() = default;
    TNumberList(std::initializer_list<E> Items) { AddArray(Items.begin(), static_cast<int32_t>(Items.size())); }
    TNumberList(const E* Items, int32_t N) { AddArray(Items, N); }
    virtual ~TNumberList() = default;
    TNumberList(const TNumberList& Other) { Assign(Other); }
    TNumberList& operator=(const TNumberList& Other) {
        if (this != &Other) Assign(Other);
        return *this;
    }

    int32_t Count() const { return fCount; }
    int32_t Capacity() const { return static_cast<int32_t>(fItems.size()); }
    const E* Items() const { return fItems.data(); }

    virtual void Clear() {
        fCount = 0;
        std::vector<E>().swap(fItems);
    }
    // The elements are copied out before Clear, so a list assigned to itself keeps its contents.
    // Spare capacity is not carried over; the storage is sized afresh from the count.
    virtual void Assign(const TNumberList& Other) {
        std::vector<E> copy(Other.fItems.begin(), Other.fItems.begin() + Other.fCount);
        Clear();
        AddArray(copy.data(), static_cast<int32_t>(copy.size()));
    }
    virtual void LoadFromStream(TStream& Stream) {
        Clear();
        int32_t n = ReadListCount(Stream, sizeof(E));
        SetCapacity(n);
        ReadListBytes(Stream, fItems.data(), static_cast<int64_t>(n) * sizeof(E));
        // Set last, so an exception during the read leaves an empty list instead of a count over
        // unread elements.
        fCount = n;
    }
    virtual void SaveToStream(TStream& Stream) const {
        int32_t n = fCount;
        WriteListBytes(Stream, &n, 4);
        WriteListBytes(Stream, fItems.data(), static_cast<int64_t>(n) * sizeof(E));
    }
    virtual void Insert(int32_t Index, E Value) { InsertArray(Index, &Value, 1); }
    virtual void AddArray(const E* Items, int32_t N) { InsertArray(fCount, Items, N); }
    void AddArray(std::initializer_list<E> Items) { AddArray(Items.begin(), static_cast<int32_t>(Items.size())); }
    virtual void Add(E Value) { InsertArray(fCount, &Value, 1); }
    virtual void Exchange(int32_t I, int32_t J) {
        Check(I), Check(J);
        std::swap(fItems[I], fItems[J]);
    }
    virtual void Delete(int32_t Index) {
        if (Index < 0 || Index >= fCount) return;
        // Deleting index 1 of 5 moves three elements down one place; the capacity stays as it was.
        std::memmove(fItems.data() + (Index), fItems.data() + (Index + 1), sizeof(E) * (fCount - Index - 1));
        --fCount;
    }
    virtual void Reverse() {
        for (int32_t i = 0; i < fCount / 2; ++i) std::swap(fItems[i], fItems[fCount - 1 - i]);
    }
    // With Index 1, [a b c d] becomes [b c d a]. The head is saved first because the memmove
    // overwrites it.
    virtual void RotateStart(int32_t Index) {
        if (Index <= 0 || Index >= fCount) return;
        std::vector<E> head(fItems.begin(), fItems.begin() + Index);
        std::memmove(fItems.data() + (0), fItems.data() + (Index), sizeof(E) * (fCount - Index));
        std::memcpy(fItems.data() + (fCount - Index), head.data(), sizeof(E) * Index);
    }
    // Exact equality, no tolerance.
    virtual int32_t IndexOf(E Value) const {
        for (int32_t i = 0; i < fCount; ++i)
            if (fItems[i] == Value) return i;
        return -1;
    }
    E GetItem(int32_t Index) const {
        Check(Index);
        return fItems[Index];
    }
    void SetItem(int32_t Index, E Value) {
        Check(Index);
        fItems[Index] = Value;
    }
    E operator[](int32_t Index) const { return GetItem(Index); }

    // -1 fits the storage to the current count. Even a count of 0 gets 4 places.
    void SetCapacity(int32_t N) {
        if (N == -1) N = fCount;
        int32_t c = ListCapacityFor(N);
        if (c == Capacity()) return;
        fItems.resize(c);
    }

protected:
    void InsertArray(int32_t Index, const E* Items, int32_t N) {
        if (N <= 0 || Index < 0 || Index > fCount) return;
        std::vector<E> copy(Items, Items + N);  // the caller may pass our own storage
        int32_t need = 0;
        if (__builtin_add_overflow(fCount, N, &need)) throw EIntOverflow("Integer overflow");
        // A full list of 4 taking one more needs 5 and grows to 8.
        if (Capacity() < need) SetCapacity(need);
        // The tail moves before the new elements go in, and its old and new places can overlap,
        // hence memmove. Raw moves require an E that may be copied byte by byte.
        std::memmove(fItems.data() + (Index + N), fItems.data() + (Index), sizeof(E) * (fCount - Index));
        std::memcpy(fItems.data() + (Index), copy.data(), sizeof(E) * N);
        fCount = need;
    }
    void Check(int32_t Index) const {
        if (Index < 0 || Index >= fCount) throw ERangeError("Range check error");
    }

    int32_t fCount = 0;
    // Places from fCount up to the size are spare and hold no list elements.
    std::vector<E> fItems;
};

class TList_Longint : public TNumberList<int32_t> {
public:
    using TNumberList::TNumberList;
};

class TList_Double : public TNumberList<double> {
public:
    using TNumberList::TNumberList;
};
