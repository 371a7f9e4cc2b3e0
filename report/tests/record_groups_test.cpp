#include "report/tables/record_groups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "report/tables/report_work.h"

namespace {

std::string Groups(const std::vector<TRecordGroup>& G) {
    std::string s;
    for (const TRecordGroup& g : G)
        s += (s.empty() ? "" : " ") + std::to_string(g.First) + ":" + std::to_string(g.Rows);
    return s;
}

std::string Subs(const std::vector<int>& S) {
    std::string s;
    for (int n : S) s += (s.empty() ? "" : " ") + std::to_string(n);
    return s;
}

// Foundation rows: (Int1 count, Int3 head, Int4 beam start, Flag8 note).
struct TFoundation {
    int Count, Head, BeamStart, Note;
};

void AddFoundations(TStatement_Work& W, const std::vector<TFoundation>& Rows) {
    for (const TFoundation& f : Rows) {
        auto r = std::make_unique<TStatement_Work_Kiso>();
        r->Int(1) = f.Count;
        r->Int(3) = f.Head;
        r->Int(4) = f.BeamStart;
        r->Flag(8) = static_cast<uint8_t>(f.Note);
        W.Kiso.Add(std::move(r));
    }
}

// Two foundation beams, counted by hand. The first: a foundation of one (2
// rows: its own and the count's), a plain row (1), a second foundation with
// a note (3). The span check rounds each foundation up to four rows (3 and
// 3: 8) and a beam up to six; the reactions count a note two rows and a beam
// at least two, the shear a note three and a beam at least six.
TEST(RecordGroups, FoundationBeamsCountTheirSpansAsWorkedByHand) {
    TStatement_Work w;
    AddFoundations(w, {{1, 1, 1, 0}, {0, 0, 0, 0}, {2, 1, 0, 1}, {0, 1, 1, 0}});
    const auto spans = SpanCheckRecords(w, false);
    EXPECT_EQ(Groups(spans), "0:8 3:6");
    EXPECT_EQ(Subs(FoundationSpanSubRecords<3>(w, false, spans[0])), "2 1 3");
    EXPECT_EQ(Groups(FoundationSpanRecords<2, 2>(w, false)), "0:5 3:2");
    EXPECT_EQ(Groups(FoundationSpanRecords<3, 6>(w, false)), "0:6 3:6");
    EXPECT_EQ(Subs(FoundationRowSubRecords(w, false, spans[0])), "1 1 1");
}

// A wall line's head row opens its record; rows listed before the first
// head belong to none.
TEST(RecordGroups, WallLineRecordsOpenAtTheirHeads) {
    TStatement_Work w;
    for (const auto& [head, count] : std::vector<std::pair<int, int>>{{0, 5}, {1, 3}, {0, 0}, {0, 0}, {1, 1}}) {
        auto r = std::make_unique<TStatement_Work_Suihei82>();
        r->Int(6) = head;
        r->Int(2) = count;
        w.Suihei82.Add(std::move(r));
    }
    EXPECT_EQ(Groups(LineRowRecords<2>(w, false)), "1:6 4:2");
    EXPECT_EQ(Groups(LineRecords<2>(w, false)), "1:3 4:2");
    EXPECT_EQ(Groups(SillBendingRecords(w, false)), "1:6 4:3");
    EXPECT_EQ(Subs(LineCountSubRecords<2>(w, false, {1, 6})), "2 2 2");
    EXPECT_EQ(Subs(EvenSubRecords<2>(w, false, {1, 6})), "2 2 2");
}

// Bearings take two rows a load in heavy snow.
TEST(RecordGroups, BearingRecordsDoubleInHeavySnow) {
    TStatement_Work w;
    for (const auto& [head, count] : std::vector<std::pair<int, int>>{{1, 3}, {2, 0}, {1, 1}}) {
        auto r = std::make_unique<TStatement_Work_Kajyuu>();
        r->Int(6) = head;
        r->Int(3) = count;
        w.Kajyuu.Add(std::move(r));
    }
    EXPECT_EQ(Groups(BearingRecords(w, false)), "0:3 2:2");
    EXPECT_EQ(Groups(BearingRecords(w, true)), "0:6 2:2");
    EXPECT_EQ(Subs(BearingSubRecords(w, false, {0, 3})), "1 1 1");
    EXPECT_EQ(Subs(BearingSubRecords(w, true, {2, 2})), "2");
}

}  // namespace
