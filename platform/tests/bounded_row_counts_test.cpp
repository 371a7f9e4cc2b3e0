// Counts read from ini files bounded by the rows a section holds: a damaged
// count or one far-off key reads what the file holds, at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"

namespace {

TEST(HeldRowCount, BoundedByTheRowsHeldNotByTheHighestKey) {
    // Far beyond any real row number yet still within Integer, so it tests the bound and not an
    // overflow.
    const Integer far = 999999999;
    struct {
        const char* what;
        std::vector<Integer> held;
        // defaulted is the number of leading rows that have defaults of their own: they are kept
        // even when the section holds none of them, but never beyond count. With nothing held,
        // count 3 and defaulted 15 give 3.
        Integer count, defaulted, rows;
    } cases[] = {
        {"whole file", {1, 2, 3}, 3, 0, 3},
        {"count below the rows", {1, 2, 3}, 2, 0, 2},
        {"count of billions", {1, 2}, 2147483647, 0, 2},
        {"a gap reads defaults", {1, 2, 5}, 5, 0, 5},
        {"one far-off key", {1, 2, far}, far, 0, 2},
        {"only a far-off key", {far}, far, 0, 0},
        {"defaulted rows stay", {far}, far, 15, 15},
        {"defaulted rows within the count", {}, 3, 15, 3},
        {"a gap within the allowance", {1, 258}, 1000, 0, 258},
        {"past the allowance", {1, 259}, 1000, 0, 1},
        {"no count", {1, 2}, 0, 0, 0},
        {"negative count", {1, 2}, -5, 10, 0},
    };
    // The allowance cases fix the limit: from 1 to 258 there are 256 numbers missing and 258 rows
    // are read; 259 leaves 257 missing and the result drops back to 1.
    for (const auto& c : cases) EXPECT_EQ(HeldRowCount(c.held, c.count, c.defaulted), c.rows) << c.what;
}

// A list of numbers needs no gap allowance, because its length follows the keys held and not their
// values; the far-off number stays if the count reaches it.
TEST(HeldRowCount, ListsTakeTheNumbersHeldUpToTheCount) {
    EXPECT_EQ(HeldNumbersUpTo({1, 3, 999999999}, 999999999), (std::vector<Integer>{1, 3, 999999999}));
    EXPECT_EQ(HeldNumbersUpTo({1, 3, 999999999}, 2), std::vector<Integer>{1});
    EXPECT_TRUE(HeldNumbersUpTo({1, 3}, -1).empty());
}

TEST(HeldRowCount, NumberedNamesArePlainAndEachOnce) {
    TStringList names;
    for (const char* n : {"名称3", "名称1", "名称01", "名称", "名称-2", "名称3", "名称1234567890", "名称x", "名称999999999"})
        names.Add(n);
    // Sorted, whatever the order of the names. A leading zero, a sign and ten digits are all
    // refused, the last although 1234567890 would fit an Integer.
    EXPECT_EQ(NumberedNames(names, "名称"), (std::vector<Integer>{1, 3, 999999999}));
}

// The damaged file: "999999999=1" beside one real row (a hang before).
TEST(HeldRowCount, AFarOffKeyOfAFileReadsAtOnce) {
    TMemIniFile ini(NUPERAKU_FIXTURES "/damaged/far_numbered_key.ini");
    // A missing Count would read as 0 and give no rows, so the expected "a" also shows that the
    // count was read.
    const Integer n = HeldRowCount(NumberedKeys(ini, "S"), ini.ReadInteger("S", "Count", 0));
    std::vector<std::string> rows;
    for (Integer i = 1; i <= n; ++i) rows.push_back(ini.ReadString("S", std::to_string(i), ""));
    EXPECT_EQ(rows, std::vector<std::string>{"a"});
}

}  // namespace
