// Repeated rows and row order of the work tables, where the values lie
// exactly apart and where some lie within the 1e-4 tolerance: the same rows
// go either way, each joining the first earlier row still standing, and the
// member order is the one the exchange walk leaves (not a stable one).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/tables/building_model.h"
#include "report/filler/kinds/work_rows_sort.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace work_rows_repeats_test {

namespace {

constexpr uint8_t cWallReportMode = 1;
constexpr uint8_t cAllowableReportMode = 2;
constexpr int32_t cBeam = 2000000;  // beam addresses: one category

struct TMember {
    const char* Name;
    const char* Grade;
    double Width;
};

// The exchange walk compares each place with every later one and swaps
// when the later row sorts first:
// - three beams of one grade, the third narrower: place 0 swaps with place
//   2 only, so the two wider ones end the other way round (3 2 1), whether
//   their widths are equal or 5e-5 apart (a tie within the tolerance);
// - grades X10, X2, X2: place 0 swaps with 1 (X2 before X10), then place 1
//   (now X10) with 2: 2 3 1;
// - one beam three times at 120, 120.00008 and 120.00016: the second is
//   within 1e-4 of the first and goes, the third is 1.6e-4 from the first
//   (though 8e-5 from the second) and stays, after the first.
TEST(WorkRowRepeats, MemberRowsInTheExchangeWalksOrder) {
    struct TCase {
        const char* Name;
        std::vector<TMember> Rows;
        const char* Expected;
    };
    const TCase cases[] = {
        {"equal widths", {{"梁1", "E95", 120}, {"梁2", "E95", 120}, {"梁3", "E95", 105}}, "梁3 梁2 梁1"},
        {"tied widths", {{"梁1", "E95", 120}, {"梁2", "E95", 120.00005}, {"梁3", "E95", 105}}, "梁3 梁2 梁1"},
        {"grades", {{"梁1", "X10", 120}, {"梁2", "X2", 120}, {"梁3", "X2", 120}}, "梁2 梁3 梁1"},
        {"repeats", {{"梁", "E95", 120}, {"梁", "E95", 120.00008}, {"梁", "E95", 120.00016}}, "梁 梁"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TStatement_Work w;
        int32_t address = cBeam;
        for (const TMember& m : c.Rows) w.Buzai.AddRow(++address, m.Name, m.Grade, {m.Width, 240});
        MergeAndSortWorkRows(Model(), w, cAllowableReportMode, kTableMembers);
        std::string s;
        for (int i = 0; i < w.Buzai.Count(); ++i) s += (i ? " " : "") + w.Buzai.GetItem(i)->Text1;
        EXPECT_EQ(s, c.Expected);
        if (std::string(c.Name) == "repeats") {
            ASSERT_EQ(w.Buzai.Count(), 2);
            EXPECT_EQ(w.Buzai.GetItem(0)->Number, cBeam + 1);
            EXPECT_EQ(w.Buzai.GetItem(1)->Number, cBeam + 3);
        }
    }
}

// Live-load groups of two rows (head, then a second row) by the head's
// value: 1.0; 1.00005 (goes: within 1e-4 of the first); 1.00015 (stays:
// 1.5e-4 from the first); 1.00008 (goes into the first, though also within
// 1e-4 of the third); another text at 1.0 (stays). A row outside any group
// stays unnumbered. The groups left are numbered 1, 2, 3.
TEST(WorkRowRepeats, LoadGroupsJoinTheFirstStandingGroup) {
    TStatement_Work w;
    w.Katei.AddRow(1, {9, 0, 0, 0}, {"注", "", ""}, {0, 0, 0}, 1, {0});
    const std::pair<const char*, double> heads[] = {
        {"屋根", 1.0}, {"屋根", 1.00005}, {"屋根", 1.00015}, {"屋根", 1.00008}, {"壁", 1.0}};
    for (const auto& [text, value] : heads) {
        w.Katei.AddRow(1, {0, 0, 0, 0}, {text, "", ""}, {0, 1, 0}, 2, {value});
        w.Katei.AddRow(1, {0, 0, 0, 0}, {text, "", ""}, {0, 0, 0}, 2, {2.0});
    }
    MergeAndSortWorkRows(Model(), w, cAllowableReportMode, kTableLiveLoads);
    ASSERT_EQ(w.Katei.Count(), 7);
    struct TRow {
        const char* Text;
        int32_t Number;
        double Value;
    };
    const TRow expected[] = {{"注", 9, 0},      {"屋根", 1, 1.0}, {"屋根", 1, 2.0}, {"屋根", 2, 1.00015},
                             {"屋根", 2, 2.0}, {"壁", 3, 1.0},   {"壁", 3, 2.0}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const auto& r = *w.Katei.GetItem(i);
        EXPECT_EQ(r.Text(1), expected[i].Text);
        EXPECT_EQ(r.Int(1), expected[i].Number);
        EXPECT_DOUBLE_EQ(r.Value(1), expected[i].Value);
    }
}

// Hardware rows by value: 1.0 (1 item); 1.00008 (2, joins the first);
// 1.00016 (4, stays: 1.6e-4 from the first); 1.00009 (8, joins the first,
// though 7e-5 from the third); another name (16). Counts 1 + 2 + 8 = 11
// and 4, in the order first come.
TEST(WorkRowRepeats, MaterialRowsJoinTheFirstStandingRow) {
    TStatement_Work w;
    const std::tuple<const char*, int32_t, double> rows[] = {
        {"A", 1, 1.0}, {"A", 2, 1.00008}, {"A", 4, 1.00016}, {"A", 8, 1.00009}, {"B", 16, 1.0}};
    for (const auto& [text, count, value] : rows) {
        TRowValues<24> v{};
        v[0] = value;
        w.Zairyou.AddRow({text, "", "", ""}, 0, count, v);
    }
    MergeAndSortWorkRows(Model(), w, cWallReportMode, kTableNValueJointHardware);
    ASSERT_EQ(w.Zairyou.Count(), 3);
    EXPECT_EQ(w.Zairyou.GetItem(0)->Number, 11);
    EXPECT_EQ(w.Zairyou.GetItem(1)->Number, 4);
    EXPECT_DOUBLE_EQ(w.Zairyou.GetItem(1)->Value(1), 1.00016);
    EXPECT_EQ(w.Zairyou.GetItem(2)->Text(1), "B");
}

// Roofing rows: 1.0; 1.00005 (goes: within 1e-4 of the first); 1.0002
// (stays); the first again on storey 2, and with a missing master row
// said (both stay).
TEST(WorkRowRepeats, RoofingRowsDropRepeats) {
    TStatement_Work w;
    const std::tuple<uint8_t, double, const char*> rows[] = {
        {1, 1.0, ""}, {1, 1.00005, ""}, {1, 1.0002, ""}, {2, 1.0, ""}, {1, 1.0, "なし"}};
    for (const auto& [storey, value, missing] : rows)
        w.Fuki.GetItem(w.Fuki.AddRow(storey, "瓦", 0, {value}))->MissingRow = missing;
    MergeAndSortWorkRows(Model(), w, cAllowableReportMode, kTableRoofing);
    ASSERT_EQ(w.Fuki.Count(), 4);
    EXPECT_DOUBLE_EQ(w.Fuki.GetItem(0)->Value(1), 1.0);
    EXPECT_DOUBLE_EQ(w.Fuki.GetItem(1)->Value(1), 1.0002);
    EXPECT_EQ(w.Fuki.GetItem(2)->Floor, 2);
    EXPECT_EQ(w.Fuki.GetItem(3)->MissingRow, "なし");
}

}  // namespace

}  // namespace work_rows_repeats_test
