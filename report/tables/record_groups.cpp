/*
 * Divides the work lists into the records of grouped tables and counts the grid rows of each
 * record and its sub-records. A predicate tells the head rows of a list; HeadSpans then collects a
 * head with the rows after it, while HeadGroups reads the head alone and trusts the count stored
 * in it. The sub-record functions take a group made by a record function and go back to the list
 * through its First, so the list must not change between the two steps. Nothing is stored here,
 * and an empty list gives no groups.
 */
#include "report/tables/record_groups.h"

#include <algorithm>
#include <utility>

#include "report/tables/report_work.h"

namespace {

// A group runs from a head up to the next head; rows before the first head
// belong to none.
template <class TList, class THead>
std::vector<std::pair<int, int>> HeadSpans(const TList& L, THead IsHead) {
    // Each pair is the index of the head and the number of rows with it. Heads at rows 1 and 4 of
    // a list of six give {1, 3} and {4, 2}; row 0 is left out.
    std::vector<std::pair<int, int>> spans;
    for (int i = 0; i < L.Count(); ++i)
        if (IsHead(*L.GetItem(i))) spans.push_back({i, 1});
        else if (!spans.empty()) ++spans.back().second;
    return spans;
}

template <class TList, class THead, class TWeight>
std::vector<TRecordGroup> HeadGroups(const TList& L, THead IsHead, TWeight Weight) {
    // Rows that are not heads add nothing here, since the weight comes from the head's own fields.
    std::vector<TRecordGroup> g;
    for (int i = 0; i < L.Count(); ++i)
        if (IsHead(*L.GetItem(i))) g.push_back({i, Weight(*L.GetItem(i))});
    return g;
}

// Each work row of the head spans takes Per grid rows.
std::vector<TRecordGroup> PerRowGroups(const std::vector<std::pair<int, int>>& Spans, int Per) {
    std::vector<TRecordGroup> g;
    for (const auto& [first, count] : Spans) g.push_back({first, count * Per});
    return g;
}

// Work rows of the group that opens at First: up to the next head.
template <class TList, class THead>
int GroupWorkRows(const TList& L, int First, THead IsHead) {
    // First must be the index of a head, which is counted without a test. The work rows are
    // counted anew because TRecordGroup keeps only grid rows, which may have been multiplied or
    // raised to a minimum.
    int n = 1;
    while (First + n < L.Count() && !IsHead(*L.GetItem(First + n))) ++n;
    return n;
}

bool LineHead(const TStatement_Work_Suihei82& R) { return R.Int(6) == 1; }
bool JointHead(const TStatement_Work_Kajyuu& R) { return R.Flag(11) != 0; }
bool MemberHead(const TStatement_Work_Kajyuu& R) { return R.Int(6) == 1; }
bool FoundationHead(const TStatement_Work_Kiso& R) { return R.Int(3) == 1; }
// A stricter test than FoundationHead: a beam can hold several foundation heads, and only one that
// also has Int(4) = 1 opens a new beam.
bool FoundationBeamStart(const TStatement_Work_Kiso& R) { return R.Int(3) == 1 && R.Int(4) == 1; }

// A row takes one grid row, or W with Flag(8), and one more with Flag(7). With W 3 and Min 6, a
// plain row and a row with both flags give 1 + 4 = 5, raised to 6.
int RuleB(const TList_Statement_Work_Kiso& L, int First, int Count, int W, int Min) {
    int n = 0;
    for (int k = First; k < First + Count; ++k) {
        const auto& r = *L.GetItem(k);
        if (r.Flag(7) != 0) ++n;
        n += r.Flag(8) != 0 ? W : 1;
        // A foundation of a single row with neither flag gets a second grid row.
        // FoundationSpanSubRecords repeats this count row by row, so the two must be changed
        // together.
        if (r.Int(3) == 1 && r.Int(1) == 1 && r.Flag(7) == 0 && r.Flag(8) == 0) ++n;
    }
    return std::max(n, Min);
}

// Counts like RuleB with W 3, but also pads each foundation of the beam to four rows. The variable
// boundary is the count at which the current foundation began.
int RuleA(const TList_Statement_Work_Kiso& L, int First, int Count) {
    int n = 0, boundary = 0;
    for (int k = First; k < First + Count; ++k) {
        const auto& r = *L.GetItem(k);
        // The next head closes the foundation before it. If that one took 2 rows, n rises to 4 and
        // becomes the new boundary; a second one of 5 rows then ends at 9.
        if (k > First && r.Int(3) == 1) {
            if (n < boundary + 4) n = boundary + 4;
            boundary = n;
        }
        if (r.Flag(7) != 0) ++n;
        n += r.Flag(8) != 0 ? 3 : 1;
        if (r.Int(3) == 1 && r.Int(1) == 1 && r.Flag(7) == 0 && r.Flag(8) == 0) ++n;
    }
    // The last foundation has no head after it to close it, so it is padded here. Every row adds
    // at least one, so n equals boundary only when Count is zero.
    if (n != boundary && n < boundary + 4) n = boundary + 4;
    return std::max(n, 6);
}

// The n sub-records of Each rows a group lists (at least one).
std::vector<int> EqualSubRecords(int N, int Each) {
    // The lower bound also keeps a negative count from turning into a huge size in the cast.
    return std::vector<int>(static_cast<size_t>(std::max(N, 1)), Each);
}

}  // namespace

namespace record_groups_detail {

std::vector<TRecordGroup> LineRowRecords(const TStatement_Work& W, int Per) {
    return PerRowGroups(HeadSpans(W.Suihei82, LineHead), Per);
}

std::vector<TRecordGroup> JointRowRecords(const TStatement_Work& W, int Per) {
    return PerRowGroups(HeadSpans(W.Kajyuu, JointHead), Per);
}

std::vector<TRecordGroup> LineRecords(const TStatement_Work& W, int Min) {
    return HeadGroups(W.Suihei82, LineHead, [Min](const auto& r) { return std::max(r.Int(2), Min); });
}

std::vector<TRecordGroup> MemberRecords(const TStatement_Work& W, int Min) {
    return HeadGroups(W.Kajyuu, MemberHead, [Min](const auto& r) { return std::max(r.Int(3), Min); });
}

std::vector<TRecordGroup> FoundationRecords(const TStatement_Work& W, int Min) {
    return HeadGroups(W.Kiso, FoundationHead, [Min](const auto& r) { return std::max(r.Int(1), Min); });
}

std::vector<TRecordGroup> FoundationSpanRecords(const TStatement_Work& W, int Weight, int Min) {
    std::vector<TRecordGroup> g;
    for (const auto& [first, count] : HeadSpans(W.Kiso, FoundationBeamStart))
        g.push_back({first, RuleB(W.Kiso, first, count, Weight, Min)});
    return g;
}

// Each must not be zero. A remainder is dropped: 5 rows in steps of 2 give two sub-records and
// leave one row over.
std::vector<int> EvenSubRecords(const TRecordGroup& G, int Each) {
    return std::vector<int>(static_cast<size_t>(G.Rows / Each), Each);
}

std::vector<int> LineCountSubRecords(const TStatement_Work& W, const TRecordGroup& G, int Each) {
    return EqualSubRecords(W.Suihei82.GetItem(G.First)->Int(2), Each);
}

std::vector<int> FoundationCountSubRecords(const TStatement_Work& W, const TRecordGroup& G, int Each) {
    return EqualSubRecords(W.Kiso.GetItem(G.First)->Int(1), Each);
}

// Weight must be the one the record was counted with. The sub-records then add up to the record
// before its minimum is applied; rows added by the minimum belong to no sub-record.
std::vector<int> FoundationSpanSubRecords(const TStatement_Work& W, const TRecordGroup& G, int Weight) {
    std::vector<int> subs;
    const int n = GroupWorkRows(W.Kiso, G.First, FoundationBeamStart);
    for (int k = G.First; k < G.First + n; ++k) {
        const auto& r = *W.Kiso.GetItem(k);
        int rows = (r.Flag(7) != 0 ? 1 : 0) + (r.Flag(8) != 0 ? Weight : 1);
        if (r.Int(3) == 1 && r.Int(1) == 1 && r.Flag(7) == 0 && r.Flag(8) == 0) ++rows;
        subs.push_back(rows);
    }
    return subs;
}

}  // namespace record_groups_detail

// The unnamed bool is there to match TRecordGroupsRule, as in the other rules that do not depend
// on the snow region. Counts of 1, 2 and 3 give 3, 4 and 6 rows.
std::vector<TRecordGroup> SillBendingRecords(const TStatement_Work& W, bool) {
    return HeadGroups(W.Suihei82, LineHead, [](const auto& r) { return r.Int(2) >= 2 ? 2 * r.Int(2) : 3; });
}

std::vector<TRecordGroup> JointRecords(const TStatement_Work& W, bool) {
    std::vector<TRecordGroup> g;
    for (const auto& [first, count] : HeadSpans(W.Kajyuu, JointHead)) g.push_back({first, std::max(count, 2)});
    return g;
}

// A count of 3 takes 6 rows in heavy snow and 3 otherwise; a count of 1 takes 2 in both cases.
// BearingSubRecords must double under the same condition.
std::vector<TRecordGroup> BearingRecords(const TStatement_Work& W, bool HeavySnow) {
    if (HeavySnow)
        return HeadGroups(W.Kajyuu, MemberHead, [](const auto& r) { return r.Int(3) >= 2 ? 2 * r.Int(3) : 2; });
    return record_groups_detail::MemberRecords(W, 2);
}

std::vector<TRecordGroup> FoundationBarRecords(const TStatement_Work& W, bool) {
    return HeadGroups(W.Kiso, FoundationHead,
                      [](const auto& r) { return std::max(r.Int(1), 2) + std::max(r.Int(2), 2); });
}

// Counts of 1, 2 and 3 give 5, 6 and 9 rows.
std::vector<TRecordGroup> FootingPressureRecords(const TStatement_Work& W, bool) {
    return HeadGroups(W.Kiso, FoundationHead, [](const auto& r) { return r.Int(1) >= 2 ? 3 * r.Int(1) : 5; });
}

std::vector<TRecordGroup> SpanCheckRecords(const TStatement_Work& W, bool) {
    std::vector<TRecordGroup> g;
    for (const auto& [first, count] : HeadSpans(W.Kiso, FoundationBeamStart))
        g.push_back({first, RuleA(W.Kiso, first, count)});
    return g;
}

// Counts work rows as they are, without the extra rows that Flag(7) and Flag(8) bring in the span
// rules.
std::vector<TRecordGroup> FoundationBeamRecords(const TStatement_Work& W, bool) {
    std::vector<TRecordGroup> g;
    for (const auto& [first, count] : HeadSpans(W.Kiso, FoundationBeamStart)) g.push_back({first, std::max(count, 2)});
    return g;
}

// Uses the joint's own row count, not G.Rows: a joint of one row in a record raised to two still
// has one sub-record.
std::vector<int> JointRowSubRecords(const TStatement_Work& W, bool, const TRecordGroup& G) {
    return std::vector<int>(static_cast<size_t>(GroupWorkRows(W.Kajyuu, G.First, JointHead)), 1);
}

std::vector<int> BearingSubRecords(const TStatement_Work& W, bool HeavySnow, const TRecordGroup& G) {
    return EqualSubRecords(W.Kajyuu.GetItem(G.First)->Int(3), HeavySnow ? 2 : 1);
}

// Uses the same two minimums as FoundationBarRecords, so the parts fill the record exactly: bar
// counts 1 and 3 give 2 and 3 in a record of 5.
std::vector<int> FoundationBarSubRecords(const TStatement_Work& W, bool, const TRecordGroup& G) {
    const auto& r = *W.Kiso.GetItem(G.First);
    return {std::max(r.Int(1), 2), std::max(r.Int(2), 2)};
}

// Needs the head test that formed the group. With FoundationHead the count would stop at the
// second foundation of the beam.
std::vector<int> FoundationRowSubRecords(const TStatement_Work& W, bool, const TRecordGroup& G) {
    return std::vector<int>(static_cast<size_t>(GroupWorkRows(W.Kiso, G.First, FoundationBeamStart)), 1);
}
