#pragma once

#include <type_traits>

#include "geometry/vector_math.h"
#include "model/tables/record_types.h"
#include "platform/types.h"

// Where a member record keeps its plan line, end joints, section, height
// offsets and storey. Records differ only in field names; the readers and
// writers that serve several tables go through these instead of one case
// per table. Packed fields are copied, never bound to references.

template <class T>
using TRecordOf = std::remove_cvref_t<decltype(std::declval<T&>()[1])>;

template <class R>
concept TLineFieldRecord = requires(R r) { r.Line; };  // the whole line in one field
template <class R>
concept TEndPointRecord = requires(R r) {
    r.P1;
    r.P2;
};
template <class R>
concept TPositionRecord = requires(R r) { r.Pos; };  // a point member
template <class R>
concept TEndJointRecord = requires(R r) {
    r.JointNo1;
    r.JointNo2;
};
template <class R>
concept TSectionRecord = requires(R r) {
    r.Width;
    r.Depth;
};
template <class R>
concept TOneOffsetRecord = requires(R r) { r.Z; };  // one height offset for both ends
template <class R>
concept TTwoOffsetRecord = requires(R r) {
    r.Z1;
    r.Z2;
};
template <class R>
concept TMarkByteRecord = requires(R r) { r.Mark; };
template <class R>
concept TOneStoreyRecord = requires(R r) { r.Floor; };
template <class R>
concept TLowHighStoreyRecord = requires(R r) {
    r.FloorLo;
    r.FloorHi;
};
template <class R>
concept TStoreyPairRecord = requires(R r) {
    r.Floor1;
    r.Floor2;
};

// Plan line: line members their line, point members their position twice.
template <class R>
TSegment2D RecordLine(const R& r) {
    if constexpr (TLineFieldRecord<R>) {
        return r.Line;
    } else if constexpr (TEndPointRecord<R>) {
        return TSegment2D{r.P1, r.P2};
    } else {
        static_assert(TPositionRecord<R>);
        TPoint2D q = r.Pos;
        return TSegment2D{q, q};
    }
}

// Stores a line; a point member takes its first point as its position.
template <class R>
void SetRecordLine(R& r, const TSegment2D& line) {
    if constexpr (TLineFieldRecord<R>) {
        r.Line = line;
    } else if constexpr (TEndPointRecord<R>) {
        r.P1 = line.P1;
        r.P2 = line.P2;
    } else {
        static_assert(TPositionRecord<R>);
        r.Pos = line.P1;
    }
}

template <class R>
Integer RecordEndJointNo(const R& r, Byte end) {
    return end == 0 ? r.JointNo1 : r.JointNo2;
}

template <class R>
void SetRecordEndJointNo(R& r, Byte end, Integer number) {
    if (end == 0)
        r.JointNo1 = number;
    else
        r.JointNo2 = number;
}

// Height offsets: a record with one offset takes the first value only.
template <class R>
void SetRecordHeightOffsets(R& r, Double first, Double second) {
    if constexpr (TOneOffsetRecord<R>) {
        r.Z = first;
    } else {
        r.Z1 = first;
        r.Z2 = second;
    }
}

// Selection mark: the mark byte where the record has one, else 1 when the
// marked bit of its flags word is set.
template <class R>
Byte RecordMark(const R& r) {
    if constexpr (TMarkByteRecord<R>)
        return r.Mark;
    else
        return (r.Flags & kFlagMarked) != 0 ? 1 : 0;
}

template <class R>
void SetRecordMark(R& r, Byte mark) {
    if constexpr (TMarkByteRecord<R>)
        r.Mark = mark;
    else
        r.Flags = mark == 1 ? (r.Flags | kFlagMarked) : (r.Flags & ~kFlagMarked);
}

// Storey at an end (0 start or foot, else end or head); a record without a
// storey field stands on the first storey (sills and sleepers).
template <class R>
Byte RecordStorey(const R& r, Byte end) {
    if constexpr (TOneStoreyRecord<R>) {
        return r.Floor;
    } else if constexpr (TLowHighStoreyRecord<R>) {
        return end == 0 ? r.FloorLo : r.FloorHi;
    } else if constexpr (TStoreyPairRecord<R>) {
        return end == 0 ? r.Floor1 : r.Floor2;
    } else {
        return 1;
    }
}
