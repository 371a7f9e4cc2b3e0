/*
 * Follows material sheets from CSV text into memory and back: loading, filling choice lists by
 * usage, looking up codes and names, sorting and saving. LoadedSet gives each test that calls it a
 * fresh set read from the fixture folder, so a sort or an edit in one test can't reach another.
 * The tests of saving and of a bad field use a scratch folder instead. The last test checks
 * separately which row names count as sizes.
 */
#include "core/masters/material_masters.h"
#include "core/masters/sheet_sizes.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace material_masters_test {

namespace {

const std::string kMasters = TScratchFolder::FixtureDir("masters");

std::unique_ptr<TMastSet> LoadedSet() {
    auto set = std::make_unique<TMastSet>("\\MastSet0.CSV", "\\MastSet1.CSV", "\\MastSet2.CSV", "\\MastSet3.CSV");
    set->LoadFromFolder(kMasters);
    return set;
}

TEST(MaterialSheet, ShortBlankAndLongRowsLoad) {
    auto holder = LoadedSet();
    TMastSet& set = *holder;
    const TMastSheet& s0 = set.GetSheet(0);
    ASSERT_EQ(s0.Rows.Count(), 4);
    EXPECT_EQ(s0.NextCode, 9);

    const TMastRec& full = *s0.Rows.Get(0);
    EXPECT_EQ(full.Name, "杉?E70");
    EXPECT_EQ(full.GetUsage(0), 1);
    EXPECT_EQ(full.GetUsage(20), 2);
    EXPECT_DOUBLE_EQ(full.Strength.E, 7000);
    EXPECT_DOUBLE_EQ(full.Strength.FbW, 0);
    EXPECT_DOUBLE_EQ(full.Strength.K, 0.11111);
    EXPECT_EQ(full.Strength.Material, "製材");

    // A row edited by hand down to code and name: zeros, H0 and K too.
    const TMastRec& shortRow = *s0.Rows.Get(1);
    EXPECT_EQ(shortRow.Code, 2);
    EXPECT_EQ(shortRow.Name, "桧");
    EXPECT_DOUBLE_EQ(shortRow.Strength.H0, 0);
    EXPECT_DOUBLE_EQ(shortRow.Strength.K, 0);
    EXPECT_EQ(shortRow.GetUsage(0), 0);

    // A blank line is a row of code 0 and no name.
    EXPECT_EQ(s0.Rows.Get(2)->Code, 0);
    EXPECT_EQ(s0.Rows.Get(2)->Name, "");

    // Extra fields after the kind are ignored; a loose number reads its digits.
    const TMastRec& extra = *s0.Rows.Get(3);
    EXPECT_EQ(extra.Strength.Kind, 2);
    EXPECT_DOUBLE_EQ(extra.Strength.E, 11000.5);
    EXPECT_DOUBLE_EQ(extra.Strength.FbW, 9);

    EXPECT_EQ(MaterialDisplayName(set, 1), "杉 E70");
    EXPECT_EQ(MaterialDisplayName(set, 2), "桧");
    // The result is the row's code 4, although the row sits at index 3.
    EXPECT_EQ(FindMaterialCode(set, "米松", "E110"), 4);
}

TEST(MaterialSheet, ChoiceListsByMode) {
    auto holder = LoadedSet();
    TMastSet& set = *holder;
    const TMastSheet& s0 = set.GetSheet(0);
    TStringList lines;
    s0.FillStrings(20, lines, 1);  // usage 2 is left out
    EXPECT_EQ(lines.Count(), 0);
    s0.FillStrings(20, lines, 0);
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Objects(1), 4);
    s0.FillStrings(0, lines, 2);
    // Mode 2 puts an empty line first and then lists the rows, even those whose usage is 0: 1 + 4
    // = 5 lines.
    ASSERT_EQ(lines.Count(), 5);
    EXPECT_EQ(lines[0], "");
    // Use indexes run from 0 to 99, so 100 is the first one out of range.
    EXPECT_THROW(s0.FillStrings(100, lines, 0), ERangeError);
    TMastSheet empty;
    empty.FillStrings(0, lines, 2);
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.Objects(0), 0);
}

TEST(MaterialSheet, CodesNamesAndNumberSort) {
    auto holder = LoadedSet();
    TMastSet& set = *holder;
    TMastSheet& s1 = set.GetSheet(1);
    EXPECT_EQ(s1.GetNameOfCode(2.5), "90");   // halves to even: 2
    EXPECT_EQ(s1.GetNameOfCode(3.5), "");     // 4: none
    EXPECT_EQ(s1.IndexOfName(" 105 "), 3);     // the code, not the index
    // The names are compared as numbers; as text, "105" would come before "90". The sign of the
    // argument gives the direction.
    s1.SortByNumber(1);
    EXPECT_EQ(s1.Rows.Get(0)->Name, "90");
    EXPECT_EQ(s1.Rows.Get(1)->Name, "105");
    EXPECT_EQ(s1.Rows.Get(2)->Name, "120");
    s1.SortByNumber(-1);
    EXPECT_EQ(s1.Rows.Get(0)->Name, "120");
    int added = s1.AddRow("150");
    // AddRow returns the position of the new row, not its code. The code is taken from NextCode,
    // which then moves on from 4 to 5.
    EXPECT_EQ(s1.Rows.Get(added)->Code, 4);
    EXPECT_EQ(s1.NextCode, 5);
}

TEST(MaterialSheet, SavedRowHasTheLayoutAndReadsBack) {
    TMastSheet sheet("\\MastSet2.CSV");
    TMastRec r(3, "150");
    r.Usage[0] = 1;
    r.Usage[99] = 3;
    r.Strength.Kind = 1;
    sheet.InsertRow(0, r);
    TScratchFolder dir;
    sheet.SaveToFolder(dir.Path(), 10007);

    // The usages are split around the strength fields: code, name, usages 0 to 49, ten numbers,
    // two texts, usages 50 to 99, and the kind last. A new record already carries K as 0.11111,
    // unlike a short row read from a file, where K is 0.
    std::string row = "3,150,1";
    for (int i = 1; i < 50; ++i) row += ",0";
    row += ",0.00,0.00,0.00,0.00,0.00,0.00,0.00,300.00,0.11111,0.00,,";
    for (int i = 50; i < 99; ++i) row += ",0";
    row += ",3,1";
    EXPECT_EQ(dir.Read("MastSet2.CSV"), "10007\r\n1\r\n" + row + "\r\n");

    TMastSheet back("\\MastSet2.CSV");
    back.LoadFromFolder(dir.Path());
    ASSERT_EQ(back.Rows.Count(), 1);
    EXPECT_EQ(back.Rows.Get(0)->Usage, r.Usage);
    EXPECT_DOUBLE_EQ(back.Rows.Get(0)->Strength.K, 0.11111);
    // NextCode comes from the second line of the file, not from the rows: 1 was saved there
    // although the row has code 3.
    EXPECT_EQ(back.NextCode, 1);
}

TEST(MaterialSheet, BadUsageNamesTheLine) {
    TScratchFolder dir;
    dir.Write("MastSet3.CSV", "10007\r\n5\r\n1,3000\r\n2,4000,x\r\n");
    TMastSheet sheet("\\MastSet3.CSV");
    try {
        sheet.LoadFromFolder(dir.Path());
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_NE(e.Message().find("4 行目"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(sheet.Rows.Count(), 1);
}

TEST(MaterialSheet, UseListsAndUsedTypes) {
    auto holder = LoadedSet();
    TMastSet& set = *holder;
    TMastSheet& s0 = set.GetSheet(0);
    TList_UseData uses;
    s0.MakeUseList(20, uses);
    ASSERT_EQ(uses.Count(), 2);
    uses.Get(0)->Usage = 3;
    // The edited usage goes back to its row, taking row 0 from 2 to 3; row 1 keeps its 0.
    s0.ApplyUseList(20, uses);
    EXPECT_EQ(s0.Rows.Get(0)->GetUsage(20), 3);
    EXPECT_EQ(s0.Rows.Get(1)->GetUsage(20), 0);

    TList_BuzaiType types;
    types.Add(std::make_unique<TBuzaiType>(0, "柱"));
    types.Add(std::make_unique<TBuzaiType>(20, "火打ち"));
    TStringList lines;
    s0.Rows.Get(0)->FillUsedTypes(types, lines);
    ASSERT_EQ(lines.Count(), 2);
    // The object beside each type name is the row's usage for that type, here the 3 applied above,
    // not the type id 20.
    EXPECT_EQ(lines.Objects(1), 3);
    EXPECT_EQ(types.IdOfName(" 火打ち"), 20);
}

// A size row's name as a hand edit leaves it: only a number above 0 in
// its shortest decimal form is a size; the lenient reader would take
// "10.5cm" as 10.5, "1e3" as 13, "abc" and "" as 0.
TEST(MaterialSheet, OnlyAPlainSizeNameIsASize) {
    // The upper limit fits a length held in hundredths in a signed 32-bit integer: 21474836 gives
    // 2147483600, below 2147483647, while 21474837 would give 2147483700.
    struct Case {
        const char* Name;
        bool Size;
        double Mm;
    } const cases[] = {
        {"105", true, 105},   {"10.5", true, 10.5},  {"0.01", true, 0.01}, {"21474836", true, 21474836},
        {"10.5cm", false, 0}, {"1e3", false, 0},     {"1E3", false, 0},    {"abc", false, 0},
        {"", false, 0},       {"-105", false, 0},    {"0", false, 0},      {"0.0", false, 0},
        {"105.0", false, 0},  {"0105", false, 0},    {" 105", false, 0},   {"105 ", false, 0},
        {".5", false, 0},     {"5.", false, 0},      {"1,050", false, 0},  {"１０５", false, 0},
        {"21474837", false, 0}, {"105?", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The -1 shows whether the output was touched: a refused name must leave mm as it was.
        double mm = -1;
        EXPECT_EQ(SheetSizeOfName(c.Name, mm), c.Size);
        EXPECT_DOUBLE_EQ(mm, c.Size ? c.Mm : -1);
    }
}

}  // namespace

}  // namespace material_masters_test
