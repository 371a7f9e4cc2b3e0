/*
 * Pins down how stored error entries turn into what the user reads: a row's name, part, address,
 * colours and check mark, and the counts beside the list. Entries live in a TStringList as comma
 * text, so the list tests build a TErrorData, store it with ToCommaText and read results back with
 * FromCommaText. Names need the thresholds held in the TErrorEnvSet, while parts and addresses
 * need a building, which the tests fill through a TScopedModel and pass on as Model(). The last
 * test covers the window layout, stored as one line of numbers per page.
 */
#include <gtest/gtest.h>

#include "drawing/tests/plan_fixture.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_list.h"
#include "model/access/grid_address_names.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/string_list.h"

namespace {

// Items keep the order given, and names rely on it: kind 70 with X1 and B prints B, the second
// item, and with X1 alone prints no rank letter.
TErrorData Entry(Integer Kind, std::initializer_list<const char*> Items = {}, Integer Member = 0) {
    TErrorData e;
    e.SetKind(Kind);
    e.SetMemberId(Member);
    for (const char* i : Items) e.Items.Add(i);
    return e;
}

// Kinds with their thresholds set as the settings page would.
class ErrorRows : public ::testing::Test {
protected:
    void SetUp() override {
        // Loading comes first so that the thresholds set below are the ones the names show. Kind
        // 58 gets none here, and its name reads 0mm.
        env.LoadFromIni(nullptr);
        env.GetEnv(12).SetValue1(167.0);
        env.GetEnv(23).SetValue1(12);
        env.GetEnv(23).SetValue2(7.5);
    }
    TErrorEnvSet env;
};

}  // namespace

TEST_F(ErrorRows, NamesTakeThresholdsAndItems) {
    struct Case {
        TErrorData E;
        const char* Name;
    } cases[] = {
        {Entry(12), "スリット加工有の材端部から167mm以内にボルト・パイプ加工あり"},
        {Entry(23), "斜め材大入れ欠きこみ範囲内に梁受ﾎﾞﾙﾄ(ﾎﾞﾙﾄ12mm 座付き7.5mm)加工あり"},
        {Entry(58, {"(25mm)"}), "垂木彫り最大値オーバー(0mm以上)(25mm)"},
        {Entry(70, {"X1", "B"}), "横架材材成不足Bランク"},
        {Entry(70, {"X1"}), "横架材材成不足ランク"},
        {Entry(144, {"A-1"}), "APS工法配置収まり不可パータン(A-1)"},
        {Entry(144), "APS工法配置収まり不可パータン"},
    };
    // Numbers print without needless decimals: 167.0 becomes 167mm, while 7.5 stays 7.5mm.
    for (const Case& c : cases) EXPECT_EQ(ErrorRowName(c.E, env), c.Name);
}

// "①" is 87 40: a character whose trail byte is 87 followed by "@" holds
// those bytes too, and must stay as it is.
TEST(ReplaceCp932, WalksCharacters) {
    // The bytes are 81 87 40 87 40. A plain byte search would match 87 40 at offset 1, inside the
    // first character; stepping by characters takes 81 87, then 40, and matches at offset 3.
    EXPECT_EQ(ReplaceCp932("\x81\x87@①", "①", "5"), "\x81\x87@5");
    EXPECT_EQ(ReplaceCp932("①①", "①", ""), "");
    EXPECT_EQ(ReplaceCp932("abc", "", "x"), "abc");
}

TEST_F(ErrorRows, PartAndAddressByKind) {
    TScopedModel m;
    plan_fixture::Build(*m);
    TColmRec c = plan_fixture::Column({182000, 0}, 1, 1, 2);
    c.ID = 77;
    m->Columns.Append(c);
    // A member id holds the element class in the millions and the record's ID below them: 6 for
    // columns and ID 77 give 6 * 1000000 + 77.
    const Integer id = 6000077;
    TErrorData e = Entry(1, {}, id);
    e.SetPoint({182000, 0});
    EXPECT_EQ(ErrorRowPart(Model(), e), "1F柱");
    Byte xi = 0, yi = 0;
    std::string x, y;
    // The expected address is worked out from the same point, so the test doesn't depend on how
    // the fixture names its grid lines.
    GridAddressName(Model(), {182000, 0}, xi, yi, x, 255, y, 255);
    EXPECT_EQ(ErrorRowAddress(Model(), e), x + y);
    // Member and point stay as they were and the kind decides what is used: the part changes from
    // the column's 1F柱 to the entry's own floor, 2F.
    e.SetKind(90);
    e.SetFloor(2);
    EXPECT_EQ(ErrorRowPart(Model(), e), "2F");
    EXPECT_EQ(ErrorRowAddress(Model(), e), "");
    e.SetKind(95);
    EXPECT_EQ(ErrorRowPart(Model(), e), "");
    EXPECT_EQ(ErrorRowAddress(Model(), Entry(75, {"X3"})), "X3");
    EXPECT_EQ(ErrorRowAddress(Model(), Entry(71)), "");
    EXPECT_EQ(ErrorRowAddress(Model(), Entry(16, {"2000001"})), "");
}

// A column goes by the storey it stands on: an entry at its head lies on
// the floor above (2 for a 1F column, 3 for a 2F one) and still names it
// 1F柱 or 2F柱; a beam goes by the entry's floor.
TEST_F(ErrorRows, AColumnGoesByItsOwnStoreyAtEitherEnd) {
    TScopedModel m;
    plan_fixture::Build(*m);
    // Both columns stand at one position, so only the member id tells them apart. Floor 2 is the
    // head of column 77 and the foot of column 78.
    for (const auto& [id, lo] : {std::pair<Integer, Byte>{77, 1}, {78, 2}}) {
        TColmRec c = plan_fixture::Column({182000, 0}, 1, lo, Byte(lo + 1));
        c.ID = id;
        m->Columns.Append(c);
    }
    struct Case {
        Integer Kind, Member;
        Byte Floor;
        const char* Part;
    } cases[] = {
        {cErrorKindColumnHeadNoJoint, 6000077, 2, "1F柱"},
        {cErrorKindColumnFootNoJoint, 6000077, 1, "1F柱"},
        {cErrorKindColumnEndNoPartner, 6000078, 3, "2F柱"},
        {cErrorKindColumnEndNoPartner, 6000078, 2, "2F柱"},
    };
    for (const Case& c : cases) {
        TErrorData e = Entry(c.Kind, {}, c.Member);
        e.SetFloor(c.Floor);
        EXPECT_EQ(ErrorRowPart(Model(), e), c.Part) << c.Kind << " at floor " << int(c.Floor);
    }
}

TEST_F(ErrorRows, RowsSkipDoneEntriesAndCarryColours) {
    env.GetEnv(3).SetTextColor(0x0000FF);
    env.GetEnv(3).SetBackColor(0x00FFFF);
    TStringList list;
    TErrorData e = Entry(3);
    e.Ticked = true;
    list.Add(e.ToCommaText());
    // The entry is still ticked when it is marked done, so this also shows that a done entry is
    // left out whatever its tick.
    e.SetDone(1);
    list.Add(e.ToCommaText());
    list.Add(Entry(0).ToCommaText());
    const auto rows = ErrorListRows(Model(), list, env);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Index, 0);
    EXPECT_TRUE(rows[0].Checked);
    EXPECT_EQ(rows[0].TextColor, 0x0000FF);
    EXPECT_EQ(rows[0].BackColor, 0x00FFFF);
    // Index is the place in the stored list, not the row number: entry 1 is done and skipped, so
    // the second row points at entry 2.
    EXPECT_EQ(rows[1].Index, 2);
    EXPECT_FALSE(rows[1].Checked);
}

// The right-hand count is the total less the rows shown: 12 entries with 0 shown give 済 １２. Page 4
// has a single count with no 残 or 済, and its right-hand text is hidden.
TEST(ErrorCounts, FullWidthDigitsByPage) {
    struct Case {
        int Page, Shown, Total;
        const char* Left;
        const char* Right;
        bool Visible;
    } cases[] = {
        {1, 3, 3, "残: ３件", "済: ０件", true},
        {0, 0, 12, "残: ０件", "済: １２件", true},
        {4, 7, 7, "７件", "", false},
    };
    for (const Case& c : cases) {
        const TErrorCountTexts t = ErrorCountTexts(c.Page, c.Shown, c.Total);
        EXPECT_EQ(t.Left, c.Left);
        EXPECT_EQ(t.Right, c.Right);
        EXPECT_EQ(t.RightVisible, c.Visible);
    }
}

TEST(KeepCheckedErrors, DoneStayCheckedBecomeDoneOthersGo) {
    TStringList list;
    TErrorData done = Entry(1);
    done.SetDone(1);
    list.Add(done.ToCommaText());     // 0: done, not shown
    list.Add(Entry(2).ToCommaText()); // 1: shown, checked
    list.Add(Entry(3).ToCommaText()); // 2: shown, not checked
    list.Add(Entry(4).ToCommaText()); // 3: not shown
    // Each pair is an index into the list and whether that row is checked. Entry 3 appears in no
    // pair and is dropped just like the unchecked entry 2, which leaves entries 0 and 1.
    KeepCheckedErrors(list, {{1, true}, {2, false}});
    ASSERT_EQ(list.Count(), 2);
    TErrorData e;
    e.FromCommaText(list[0]);
    EXPECT_EQ(e.Kind, 1);
    e.FromCommaText(list[1]);
    EXPECT_EQ(e.Kind, 2);
    EXPECT_EQ(e.Done, 1);
}

TEST(ErrorListLayout, LinesPerPage) {
    TErrorListLayout l = ParseErrorListLayout("10,20,640");
    // A bound missing from the line reads as -1. The text has three numbers, so the fourth bound
    // is -1 and nothing is left over for the columns.
    EXPECT_EQ(l.Bounds, (std::array<Integer, 4>{10, 20, 640, -1}));
    EXPECT_TRUE(l.Columns.empty());
    TStringList lines;
    lines.Add("1,2,3,4");
    l.Bounds = {5, 6, 700, 300};
    l.Columns = {20, 80, 60, 200};
    StoreErrorListLayout(lines, 1, l);
    // Storing page 1 into a list of one line extends it to five lines and leaves the line of page
    // 0 alone.
    ASSERT_EQ(lines.Count(), 5);
    EXPECT_EQ(lines[0], "1,2,3,4");
    EXPECT_EQ(lines[1], "5,6,700,300,20,80,60,200");
    EXPECT_EQ(lines[4], "");
    // The first four numbers are the bounds and the rest are column widths, so eight numbers give
    // four columns.
    EXPECT_EQ(ParseErrorListLayout(lines[1]).Columns.size(), 4u);
}
