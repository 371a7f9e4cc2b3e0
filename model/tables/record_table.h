#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "geometry/number_lists.h"
#include "model/tables/table_growth.h"
#include "platform/exceptions.h"

// How a table sets its capacity when a record is appended.
enum class TTableGrowth {
    ByCount,    // element tables: capacity := GrowCapacity(count) after every append
    WhenFull,   // roof tables: when count = capacity, capacity := GrowCapacity(capacity)
    Exact,      // joint store: capacity := count
    ListSteps,  // anchor bolts: ListCapacityFor(count)
};

struct TNoParallel {};

// The tables' allocator: a record made without a value is left as the
// memory holds it, so a block is zeroed, or written whole by a loader, in
// one pass instead of record by record.
template <class T>
struct TBareAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = TBareAllocator<U>;
    };
    TBareAllocator() = default;
    template <class U>
    TBareAllocator(const TBareAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        // Records are plain bytes, some with members that start zeroed; the
        // storage holds such a record as it is, without running the zeroing.
        if constexpr (!(std::is_trivially_copyable_v<U> && std::is_trivially_destructible_v<U>))
            ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};

// A number no other layout of any table has had. A copy or a move takes a
// new one, so a table put back from a snapshot never looks unchanged.
class TLayoutStamp {
public:
    TLayoutStamp() : fValue(Next()) {}
    TLayoutStamp(const TLayoutStamp&) : fValue(Next()) {}
    TLayoutStamp& operator=(const TLayoutStamp&) {
        fValue = Next();
        return *this;
    }
    void Renew() { fValue = Next(); }
    uint64_t Value() const { return fValue; }

private:
    static uint64_t Next() {
        static std::atomic<uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    uint64_t fValue;
};

// A 1-based table of packed records with an optional parallel array that
// shares its count and capacity. Records beyond the count are zero; a new
// record is zero before its append fills it, so files are repeatable.
template <class T, class P = TNoParallel>
class TRecordTable {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) == 1, "records are packed");
    static_assert(std::is_trivially_copyable_v<P>, "parallel entries are plain");
    static constexpr bool kHasParallel = !std::is_same_v<P, TNoParallel>;
    template <class U>
    using TBlock = std::vector<U, TBareAllocator<U>>;

public:
    explicit TRecordTable(TTableGrowth growth = TTableGrowth::ByCount) : fGrowth(growth) {}

    int32_t Count() const { return fCount; }
    int32_t Capacity() const { return static_cast<int32_t>(fRecs.size()); }
    TTableGrowth Growth() const { return fGrowth; }

    // Record i, 1 <= i <= Count; anything else raises ERangeError. Reaching
    // a record for writing marks it as touched.
    T& operator[](int32_t i) { return fRecs[Touch(Check(i))]; }
    const T& operator[](int32_t i) const { return fRecs[Check(i)]; }
    T& Rec(int32_t i) { return fRecs[Touch(Check(i))]; }
    const T& Rec(int32_t i) const { return fRecs[Check(i)]; }
    P& Par(int32_t i) requires kHasParallel { return fPar[Check(i)]; }
    const P& Par(int32_t i) const requires kHasParallel { return fPar[Check(i)]; }

    // Reallocate to exactly n records (keeping those that fit, 0 frees the
    // block). The count is not touched, but it never stays above the capacity.
    void SetCapacity(int32_t n) {
        if (n < 0) throw ERangeError("Range check error");
        if (n == Capacity()) return;
        fLayout.Renew();
        if (n < fCount) fBody.Renew();
        if (n == 0) {
            TBlock<T>().swap(fRecs);
            if constexpr (kHasParallel) TBlock<P>().swap(fPar);
            std::vector<uint8_t>().swap(fTouchMarks);
        } else {
            // The marks first: there is always one for every record.
            if (fTouchMarks.size() < static_cast<size_t>(n)) fTouchMarks.resize(static_cast<size_t>(n), 0);
            // Grow the parallel array first: a failure leaves both as they were.
            if constexpr (kHasParallel) Resize(fPar, n);
            try {
                Resize(fRecs, n);
            } catch (...) {
                if constexpr (kHasParallel) fPar.resize(fRecs.size());
                throw;
            }
            fTouchMarks.resize(static_cast<size_t>(n));
        }
        if (fCount > n) fCount = n;
    }

    // Set the count directly (loaders, purges). 0 <= n <= Capacity.
    void SetCount(int32_t n) {
        if (n < 0 || n > Capacity()) throw ERangeError("Range check error");
        for (int32_t i = n; i < fCount; ++i) ZeroSlot(i);
        if (n != fCount) fLayout.Renew(), fBody.Renew();
        fCount = n;
    }

    // Grow the block as the table's rule says for one more record and return
    // the index the new record will get; the count is not raised yet, so a
    // failure (overflow, no memory) leaves the table as it was.
    int32_t ReserveNext() {
        int32_t next = CheckedInc(fCount);
        int32_t cap = Capacity();
        switch (fGrowth) {
            case TTableGrowth::ByCount: cap = GrowCapacity(next); break;
            case TTableGrowth::WhenFull:
                if (fCount == cap) cap = GrowCapacity(cap);
                break;
            case TTableGrowth::Exact: cap = next; break;
            case TTableGrowth::ListSteps: cap = ListCapacityFor(next); break;
        }
        SetCapacity(std::max(cap, next));
        return next;
    }

    // Append one zeroed record; returns its index. Use ReserveNext first when
    // the filling can fail before the record is complete.
    int32_t Append() {
        int32_t next = ReserveNext();
        ZeroSlot(next - 1);
        fLayout.Renew();
        fCount = next;
        return next;
    }

    // Append a copy of a whole record.
    int32_t Append(const T& rec) {
        int32_t i = Append();
        fRecs[i - 1] = rec;
        return i;
    }

    // Remove record i; later records move down, the parallel entry with them.
    void DeleteAt(int32_t i) {
        size_t k = Check(i);
        fLayout.Renew();
        fBody.Renew();
        fRecs.erase(fRecs.begin() + k);
        fRecs.push_back(T{});
        if constexpr (kHasParallel) {
            fPar.erase(fPar.begin() + k);
            fPar.push_back(P{});
        }
        --fCount;
    }

    // Keep the records for which keep(i) is true, in order; returns the number
    // removed. The capacity stays.
    template <class Keep>
    int32_t Pack(Keep keep) {
        fLayout.Renew();
        fBody.Renew();
        int32_t out = 0;
        for (int32_t i = 0; i < fCount; ++i) {
            if (!keep(i + 1)) continue;
            if (out != i) {
                fRecs[out] = fRecs[i];
                if constexpr (kHasParallel) fPar[out] = fPar[i];
            }
            ++out;
        }
        int32_t removed = fCount - out;
        SetCount(out);
        return removed;
    }

    // Count 0 and block freed.
    void Clear() {
        if (fCount != 0) fBody.Renew();
        fCount = 0;
        SetCapacity(0);
    }

    // Replace every record by n records that fill(block) writes whole, each
    // byte of each (file loaders): the block is not zeroed first, the
    // parallel entries are. Capacity and count become n; if fill fails, the
    // table is left empty.
    template <class Fill>
    void Refill(int32_t n, Fill fill) {
        RefillBlocks(n, fill, true);
    }

    // Refill for a loader that goes on to write every parallel entry whole
    // (the next section of the same file) and drops the whole read when any
    // of it fails: the parallel entries are not zeroed first.
    template <class Fill>
    void RefillParallelToCome(int32_t n, Fill fill) requires kHasParallel {
        RefillBlocks(n, fill, false);
    }

    // Raw block of Capacity records (snapshots write count × size bytes).
    // Writable, it may change any record: the layout counts as new.
    T* Data() {
        fLayout.Renew();
        fBody.Renew();
        return fRecs.data();
    }
    const T* Data() const { return fRecs.data(); }
    P* ParData() requires kHasParallel { return fPar.data(); }

    // What lets an index over the records stay current, as nothing reports
    // an edit. The layout stamp changes with any change of the count, the
    // block or a whole-table write; between two equal stamps, a record can
    // only have changed if it was reached for writing, and those records are
    // handed out once each by TakeTouched (one reader per table).
    uint64_t LayoutStamp() const { return fLayout.Value(); }
    // As the layout stamp, but an append (and a larger block) leaves it: the
    // records below the count as it was then are still those records, or
    // were reached for writing.
    uint64_t BodyStamp() const { return fBody.Value(); }
    // How often a record was reached for writing: with the layout stamp, a
    // number that stays while the table stays as it is, for any number of
    // readers (a reading through a writable table counts too).
    uint64_t Reaches() const { return fReaches; }
    void TakeTouched(std::vector<int32_t>& Out) const {
        Out.clear();
        Out.swap(fTouched);
        for (int32_t i : Out)
            if (static_cast<size_t>(i - 1) < fTouchMarks.size()) fTouchMarks[static_cast<size_t>(i - 1)] = 0;
    }

private:
    template <class Fill>
    void RefillBlocks(int32_t n, Fill& fill, bool zeroParallel) {
        if (n < 0) throw ERangeError("Range check error");
        Clear();
        if (n == 0) return;
        try {
            fTouchMarks.assign(static_cast<size_t>(n), 0);
            if constexpr (kHasParallel) {
                if (zeroParallel) Resize(fPar, n);
                else fPar.resize(static_cast<size_t>(n));
            }
            fRecs.resize(static_cast<size_t>(n));
            fLayout.Renew();
            fBody.Renew();
            fill(fRecs.data());
        } catch (...) {
            Clear();
            throw;
        }
        fCount = n;
    }
    size_t Check(int32_t i) const {
        if (i < 1 || i > fCount) throw ERangeError("Range check error");
        return static_cast<size_t>(i - 1);
    }
    size_t Touch(size_t k) {
        ++fReaches;
        if (!fTouchMarks[k]) {
            fTouchMarks[k] = 1;
            fTouched.push_back(static_cast<int32_t>(k + 1));
        }
        return k;
    }
    // Resize a block to n entries; entries it gains are zero (also those
    // dropped earlier and regrown).
    template <class U>
    static void Resize(TBlock<U>& Block, int32_t n) {
        const size_t old = Block.size();
        Block.resize(static_cast<size_t>(n));
        if (Block.size() > old) std::memset(static_cast<void*>(Block.data() + old), 0, (Block.size() - old) * sizeof(U));
    }
    void ZeroSlot(int32_t k) {
        fRecs[k] = T{};
        if constexpr (kHasParallel) fPar[k] = P{};
    }

    TTableGrowth fGrowth;
    int32_t fCount = 0;
    TBlock<T> fRecs;  // size() is the capacity
    TBlock<P> fPar;
    TLayoutStamp fLayout;
    TLayoutStamp fBody;
    uint64_t fReaches = 0;
    // Records reached for writing since the last TakeTouched, each once.
    mutable std::vector<uint8_t> fTouchMarks;  // per slot of the block
    mutable std::vector<int32_t> fTouched;
};
