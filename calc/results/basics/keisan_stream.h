#pragma once

// Stream helpers of the result file: fixed arrays, flags, and the result list
// stream form (a 32-bit count; per item a 32-bit length that counts itself,
// then the item's own form; the reader continues at the item's start plus its
// length, so fields a newer writer added are skipped).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/exceptions.h"
#include "platform/streams.h"

// Raised for a result file whose counts or lengths do not fit what it holds.
void RaiseKeisanFileDamaged();

// Bytes left after the position.
Int64 StreamRemaining(TStream& Stream);

template <size_t N>
void WriteDoubles(TStream& Stream, const std::array<double, N>& Values) {
    for (double v : Values) Stream.WriteDouble(v);
}
template <size_t N>
void ReadDoubles(TStream& Stream, std::array<double, N>& Values) {
    for (double& v : Values) v = Stream.ReadDouble();
}
template <size_t N>
void WriteBytesArray(TStream& Stream, const std::array<uint8_t, N>& Values) {
    for (uint8_t v : Values) Stream.WriteUInt8(v);
}
template <size_t N>
void ReadBytesArray(TStream& Stream, std::array<uint8_t, N>& Values) {
    for (uint8_t& v : Values) v = Stream.ReadUInt8();
}

// Index check of the 1-based (or other based) arrays of the records. The
// raise is out of line and never returns, so the optimiser sees that no
// access follows a failed check (and does not warn about one).
[[noreturn]] void RaiseIndexRangeError();
inline void CheckIndexRange(int64_t Index, int64_t Low, int64_t High) {
    if (Index < Low || Index > High) RaiseIndexRangeError();
}

// A kept key position that differs from a read from the front: a key was
// changed after its entry had been looked up. Prints both and aborts.
[[noreturn]] void AbortKeptPositionMismatch(int64_t Key, int32_t Kept, int32_t Read);

// An owning list of result records in the result list stream form. Items are
// made by the factory with rounding mode 0 and read their own form, which
// gives them their stored mode.
template <class T>
class TKeisanList {
public:
    TKeisanList() = default;
    TKeisanList(const TKeisanList&) = delete;
    TKeisanList& operator=(const TKeisanList&) = delete;
    virtual ~TKeisanList() = default;

    int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
    T* GetItem(int32_t Index) const {
        CheckIndexRange(Index, 0, Count() - 1);
        return fItems[static_cast<size_t>(Index)].get();
    }
    int32_t Add(std::unique_ptr<T> Item) {
        fItems.push_back(std::move(Item));
        return Count() - 1;
    }
    void Delete(int32_t Index) {
        CheckIndexRange(Index, 0, Count() - 1);
        fItems.erase(fItems.begin() + Index);
        PositionsMoved();
    }
    void Exchange(int32_t I, int32_t J) {
        CheckIndexRange(I, 0, Count() - 1);
        CheckIndexRange(J, 0, Count() - 1);
        std::swap(fItems[static_cast<size_t>(I)], fItems[static_cast<size_t>(J)]);
        PositionsMoved();
    }
    virtual void Clear() {
        fItems.clear();
        PositionsMoved();
    }

    void LoadFromStream(int32_t Version, TStream& Stream) {
        Clear();
        const int32_t n = Stream.ReadInt32();
        // Every item takes at least its 4-byte length.
        if (n < 0 || static_cast<Int64>(n) * 4 > StreamRemaining(Stream)) RaiseKeisanFileDamaged();
        std::vector<std::unique_ptr<T>> items;
        items.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            const Int64 start = Stream.Position();
            const int32_t length = Stream.ReadInt32();
            if (length < 4 || length > Stream.Size() - start) RaiseKeisanFileDamaged();
            std::unique_ptr<T> item = NewItem();
            item->LoadFromStream(Version, Stream);
            if (Stream.Position() > start + length) RaiseKeisanFileDamaged();
            items.push_back(std::move(item));
            Stream.SetPosition(start + length);
        }
        fItems = std::move(items);
        PositionsMoved();
    }

    // BeforeItem (optional) is told the 0-based index of each item.
    void SaveToStream(TStream& Stream, const std::function<void(int32_t)>& BeforeItem = {}) const {
        Stream.WriteInt32(Count());
        for (int32_t i = 0; i < Count(); ++i) {
            if (BeforeItem) BeforeItem(i);
            const Int64 start = Stream.Position();
            Stream.WriteInt32(0);
            fItems[static_cast<size_t>(i)]->SaveToStream(Stream);
            const Int64 end = Stream.Position();
            Stream.SetPosition(start);
            Stream.WriteInt32(static_cast<int32_t>(end - start));
            Stream.SetPosition(end);
        }
    }

    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

protected:
    virtual std::unique_ptr<T> NewItem() const { return std::make_unique<T>(0); }

    const std::vector<std::unique_ptr<T>>& Items() const { return fItems; }
    // The entries, for a list that orders them itself.
    std::vector<std::unique_ptr<T>>& ItemsToReorder() {
        PositionsMoved();
        return fItems;
    }

    // The position of the first entry whose key (KeyOfItem of the entry) is
    // Key, -1 when none. Long lists keep the first position of every key;
    // added entries are taken in at the next look-up, any other change of the
    // list has them all taken again. An entry's key must not change once the
    // list may have looked it up: builds with assertions read the list from
    // the front on every look-up and abort when the answers differ.
    template <class KeyOf>
    int32_t PositionOfKey(int64_t Key, KeyOf KeyOfItem) const {
        const auto keyAt = [&](size_t I) { return static_cast<int64_t>(KeyOfItem(*fItems[I])); };
        if (fItems.size() < cKeptPositionsFrom) {
            for (size_t i = 0; i < fItems.size(); ++i)
                if (keyAt(i) == Key) return static_cast<int32_t>(i);
            return -1;
        }
        int32_t kept = KeptPosition(Key, keyAt);
#ifdef NDEBUG
        // A found entry that lost its key shows the kept positions are stale.
        if (kept >= 0 && keyAt(static_cast<size_t>(kept)) != Key) {
            PositionsMoved();
            kept = KeptPosition(Key, keyAt);
        }
#else
        int32_t read = -1;
        for (size_t i = 0; i < fItems.size() && read < 0; ++i)
            if (keyAt(i) == Key) read = static_cast<int32_t>(i);
        if (kept != read) AbortKeptPositionMismatch(Key, kept, read);
#endif
        return kept;
    }

private:
    // Shorter lists are read through; below this it is no slower.
    static constexpr size_t cKeptPositionsFrom = 16;

    struct TKeptPositions {
        std::unordered_map<int64_t, int32_t> First;
        size_t Taken = 0;
        bool Stale = false;
    };
    void PositionsMoved() const {
        if (fKept) fKept->Stale = true;
    }
    template <class KeyAt>
    int32_t KeptPosition(int64_t Key, const KeyAt& KeyAtPosition) const {
        if (!fKept) fKept = std::make_unique<TKeptPositions>();
        TKeptPositions& k = *fKept;
        if (k.Stale) {
            k.First.clear();
            k.Taken = 0;
            k.Stale = false;
        }
        // emplace keeps the first position of a key seen again.
        for (; k.Taken < fItems.size(); ++k.Taken)
            k.First.emplace(KeyAtPosition(k.Taken), static_cast<int32_t>(k.Taken));
        const auto it = k.First.find(Key);
        return it == k.First.end() ? -1 : it->second;
    }

    std::vector<std::unique_ptr<T>> fItems;
    // Made by the first look-up of a long list; most lists stay short.
    mutable std::unique_ptr<TKeptPositions> fKept;
};

// A double per index Low..High, checked, written from the lowest index.
template <int Low, int High>
class TKeisanRangeArray {
public:
    double Get(int64_t Index) const {
        CheckIndexRange(Index, Low, High);
        return fValues[static_cast<size_t>(Index - Low)];
    }
    void Set(int64_t Index, double Value) {
        CheckIndexRange(Index, Low, High);
        fValues[static_cast<size_t>(Index - Low)] = Value;
    }
    void Clear() { fValues.fill(0.0); }
    void LoadFromStream(TStream& Stream) { ReadDoubles(Stream, fValues); }
    void SaveToStream(TStream& Stream) const { WriteDoubles(Stream, fValues); }
    bool operator==(const TKeisanRangeArray&) const = default;

private:
    std::array<double, High - Low + 1> fValues{};
};

// One list per storey (1..5) and direction, Y first: read and written as the
// five Y lists, then the five X lists.
template <class List>
class TKeisanStoreyLists {
public:
    static constexpr int cStoreys = 5;

    TKeisanStoreyLists() {
        for (TLists* l : {&fY, &fX})
            for (auto& list : *l) list = std::make_unique<List>();
    }
    TKeisanStoreyLists(const TKeisanStoreyLists&) = delete;
    TKeisanStoreyLists& operator=(const TKeisanStoreyLists&) = delete;

    List* ListY(int64_t Storey) const { return Of(fY, Storey); }
    List* ListX(int64_t Storey) const { return Of(fX, Storey); }
    void Clear() {
        for (TLists* l : {&fY, &fX})
            for (auto& list : *l) list->Clear();
    }
    void LoadFromStream(int32_t Version, TStream& Stream) {
        for (TLists* l : {&fY, &fX})
            for (auto& list : *l) list->LoadFromStream(Version, Stream);
    }
    void SaveToStream(TStream& Stream) const {
        for (const TLists* l : {&fY, &fX})
            for (const auto& list : *l) list->SaveToStream(Stream);
    }

private:
    using TLists = std::array<std::unique_ptr<List>, cStoreys>;
    static List* Of(const TLists& L, int64_t Storey) {
        CheckIndexRange(Storey, 1, cStoreys);
        return L[static_cast<size_t>(Storey - 1)].get();
    }
    TLists fY, fX;
};
