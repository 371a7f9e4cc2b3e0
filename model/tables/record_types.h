#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "geometry/vector_math.h"
#include "platform/exceptions.h"
#include "platform/text_field.h"
#include "platform/types.h"

// Field types of the packed element records. Every type here has alignment 1,
// so a record can sit anywhere in its table block and be copied as bytes.
// Values are read and written by copy: a packed field is never bound to a
// reference or a pointer.

#pragma pack(push, 1)

// A fixed array inside a record. Elements are copied in and out; an index
// outside 0..N-1 raises ERangeError, so a long outline never runs into the
// next field.
template <class T, size_t N>
struct TRecArray {
    unsigned char raw[N * sizeof(T)];

    static constexpr size_t size() { return N; }
    T get(size_t i) const {
        check(i);
        T v;
        std::memcpy(&v, raw + i * sizeof(T), sizeof(T));
        return v;
    }
    void set(size_t i, const T& v) {
        check(i);
        std::memcpy(raw + i * sizeof(T), &v, sizeof(T));
    }
    T operator[](size_t i) const { return get(i); }

private:
    static void check(size_t i) {
        if (i >= N) throw ERangeError("Range check error");
    }
};

#pragma pack(pop)

static_assert(alignof(TPoint2D) == 1 && alignof(TSegment2D) == 1 && alignof(TPoint3D) == 1);
static_assert(sizeof(TRecArray<Double, 7>) == 56 && alignof(TRecArray<Double, 7>) == 1);

// Bit helpers for flag words (bit value v, as the records use them).
constexpr uint32_t kFlagMarked = 2;
constexpr uint32_t kFlagDisplayed = 1024;
constexpr uint32_t kFlagLowerColumn = 512;
