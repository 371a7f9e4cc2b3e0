#pragma once

#include <array>
#include <cstddef>

#include "platform/exceptions.h"

// A fixed table of the machining record, indexed Lo..Hi as the record
// numbers it. An index outside raises ERangeError, so a builder that runs
// past a table ends its build instead of writing into the next group.
template <class T, int Lo, int Hi>
class TFixedTable {
public:
    static_assert(Hi >= Lo);
    static constexpr int Low = Lo;
    static constexpr int High = Hi;
    static constexpr int Size = Hi - Lo + 1;

    T& operator[](int i) { return fItems[Slot(i)]; }
    const T& operator[](int i) const { return fItems[Slot(i)]; }
    void Zero() { fItems.fill(T{}); }
    void Fill(const T& v) { fItems.fill(v); }
    T* begin() { return fItems.data(); }
    T* end() { return fItems.data() + Size; }
    const T* begin() const { return fItems.data(); }
    const T* end() const { return fItems.data() + Size; }

private:
    static size_t Slot(int i) {
        if (i < Lo || i > Hi) throw ERangeError("Range check error");
        return static_cast<size_t>(i - Lo);
    }
    std::array<T, Size> fItems{};
};
