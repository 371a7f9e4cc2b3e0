#pragma once

// The record groups of the grouped table kinds. A kind's row names how its
// records are found in the work list it reads (where one opens and the grid
// rows it takes), how the sub-records of a record are counted and the lines
// the layout draws between them; the table builder reads the row.

#include <cstdint>
#include <vector>

class TStatement_Work;

struct TRecordGroup {
    int First = 0;  // work row
    int Rows = 0;   // grid rows
};

// The records of the work list; HeavySnow: the project lies in a heavy-snow
// region.
using TRecordGroupsRule = std::vector<TRecordGroup> (*)(const TStatement_Work& Work, bool HeavySnow);
// The grid rows of each sub-record of the record (the builder cuts them at
// its end).
using TSubRecordsRule = std::vector<int> (*)(const TStatement_Work& Work, bool HeavySnow, const TRecordGroup& Group);

// The column spans of the lines between the sub-records of a record (To1
// -1: none). A second span inside the first marks the rows within one
// sub-record; beside it, it continues the first (To2 -1: none).
struct TSubRecordLines {
    int8_t From1 = 0, To1 = -1, From2 = 0, To2 = -1;
};

struct TRecordGrouping {
    TRecordGroupsRule Records = nullptr;  // nullptr: not grouped
    TSubRecordsRule Subs = nullptr;       // nullptr: no sub-records
    // The last column of the line above each record but the first (-1
    // none), and the first column of its first sub-record line: the key
    // columns, written on a record's first row only, lie left of it.
    int8_t FullLine = -1;
    int8_t FirstSub = 1;
    TSubRecordLines SubLines;
    // Rows listed before the first record keep the plain repetition.
    bool LeadingRows = false;
    // The template holds two blocks of one sub-record's rows: the first
    // sub-record takes the first, the later ones the second.
    bool TemplateBlocks = false;
    // Each grid row shows the sides (left, right) its work row has.
    bool Sided = false;
};

namespace record_groups_detail {
std::vector<TRecordGroup> LineRowRecords(const TStatement_Work& W, int Per);
std::vector<TRecordGroup> JointRowRecords(const TStatement_Work& W, int Per);
std::vector<TRecordGroup> LineRecords(const TStatement_Work& W, int Min);
std::vector<TRecordGroup> MemberRecords(const TStatement_Work& W, int Min);
std::vector<TRecordGroup> FoundationRecords(const TStatement_Work& W, int Min);
std::vector<TRecordGroup> FoundationSpanRecords(const TStatement_Work& W, int Weight, int Min);
std::vector<int> EvenSubRecords(const TRecordGroup& G, int Each);
std::vector<int> LineCountSubRecords(const TStatement_Work& W, const TRecordGroup& G, int Each);
std::vector<int> FoundationCountSubRecords(const TStatement_Work& W, const TRecordGroup& G, int Each);
std::vector<int> FoundationSpanSubRecords(const TStatement_Work& W, const TRecordGroup& G, int Weight);
}  // namespace record_groups_detail

// ---- records

// The wall-line list (Suihei82): a head row (Int6 = 1) opens a record up to
// the next head, each of its work rows Per grid rows.
template <int Per>
std::vector<TRecordGroup> LineRowRecords(const TStatement_Work& W, bool) {
    return record_groups_detail::LineRowRecords(W, Per);
}
// A head row alone, its count (Int2) of rows, at least Min.
template <int Min>
std::vector<TRecordGroup> LineRecords(const TStatement_Work& W, bool) {
    return record_groups_detail::LineRecords(W, Min);
}
// A head row alone, twice its count of rows (3 for fewer than two).
std::vector<TRecordGroup> SillBendingRecords(const TStatement_Work& W, bool);

// The member list (Kajyuu): the first row of a joint (Flag11) opens a record
// of its rows, both ends of a joint in one, each Per grid rows.
template <int Per>
std::vector<TRecordGroup> JointRowRecords(const TStatement_Work& W, bool) {
    return record_groups_detail::JointRowRecords(W, Per);
}
// A joint's work rows, at least two grid rows.
std::vector<TRecordGroup> JointRecords(const TStatement_Work& W, bool);
// A head row (Int6 = 1) alone, its count (Int3) of rows, at least Min.
template <int Min>
std::vector<TRecordGroup> MemberRecords(const TStatement_Work& W, bool) {
    return record_groups_detail::MemberRecords(W, Min);
}
// As MemberRecords<2>; in heavy snow twice the count (2 for fewer than two).
std::vector<TRecordGroup> BearingRecords(const TStatement_Work& W, bool HeavySnow);

// The foundation list (Kiso): a head row (Int3 = 1) alone, its count (Int1)
// of rows, at least Min.
template <int Min>
std::vector<TRecordGroup> FoundationRecords(const TStatement_Work& W, bool) {
    return record_groups_detail::FoundationRecords(W, Min);
}
// Both bar counts (Int1, Int2), each at least two.
std::vector<TRecordGroup> FoundationBarRecords(const TStatement_Work& W, bool);
// Three rows a count (5 for fewer than two).
std::vector<TRecordGroup> FootingPressureRecords(const TStatement_Work& W, bool);
// A foundation beam (head row with Int4 = 1) up to the next one: the rows
// its spans take, a span with a note (Flag8) Weight rows, at least Min.
template <int Weight, int Min>
std::vector<TRecordGroup> FoundationSpanRecords(const TStatement_Work& W, bool) {
    return record_groups_detail::FoundationSpanRecords(W, Weight, Min);
}
// As FoundationSpanRecords<3, 6>, each foundation of the beam at least four
// rows.
std::vector<TRecordGroup> SpanCheckRecords(const TStatement_Work& W, bool);
// A foundation beam's work rows, at least two.
std::vector<TRecordGroup> FoundationBeamRecords(const TStatement_Work& W, bool);

// ---- sub-records

// Sub-records of Each rows filling the record.
template <int Each>
std::vector<int> EvenSubRecords(const TStatement_Work&, bool, const TRecordGroup& G) {
    return record_groups_detail::EvenSubRecords(G, Each);
}
// The head's count (Int2 of the wall-line list) of sub-records of Each rows
// (at least one).
template <int Each>
std::vector<int> LineCountSubRecords(const TStatement_Work& W, bool, const TRecordGroup& G) {
    return record_groups_detail::LineCountSubRecords(W, G, Each);
}
// A row for each work row of the joint.
std::vector<int> JointRowSubRecords(const TStatement_Work& W, bool, const TRecordGroup& G);
// The head's count (Int3) of sub-records, of two rows in heavy snow.
std::vector<int> BearingSubRecords(const TStatement_Work& W, bool HeavySnow, const TRecordGroup& G);
// The two bar counts of the head, each at least two.
std::vector<int> FoundationBarSubRecords(const TStatement_Work& W, bool, const TRecordGroup& G);
// The head's count (Int1 of the foundation list) of sub-records of Each
// rows (at least one).
template <int Each>
std::vector<int> FoundationCountSubRecords(const TStatement_Work& W, bool, const TRecordGroup& G) {
    return record_groups_detail::FoundationCountSubRecords(W, G, Each);
}
// A foundation row takes the rows its rule counts for it, a note Weight.
template <int Weight>
std::vector<int> FoundationSpanSubRecords(const TStatement_Work& W, bool, const TRecordGroup& G) {
    return record_groups_detail::FoundationSpanSubRecords(W, G, Weight);
}
// A row for each work row of the foundation beam.
std::vector<int> FoundationRowSubRecords(const TStatement_Work& W, bool, const TRecordGroup& G);
