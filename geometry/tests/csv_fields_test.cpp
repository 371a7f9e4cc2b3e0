/*
 * Checks picking a run of fields out of a CSV line by zero-based index and count, and replacing
 * text by paired lists whose entries apply one after another.
 */
#include <gtest/gtest.h>

#include "geometry/csv_fields.h"
#include "platform/string_list.h"

TEST(CsvFieldRangeTest, Table) {
    struct {
        const char* Text;
        int First, Count;
        const char* Want;
    } cases[] = {
        {"a,b,c", 1, 2, "b,c"},
        {"a,b,c", 0, 1, "a"},
        {"a,b,c", 0, 3, "a,b,c"},
        {"a,b,c", 2, 5, "c"},
        {"a,b,c", 5, 1, ""},
        {"a,\"x,y\"\"z\",c", 1, 1, "x,y\"z"},
        {"a,\"x,y\",c", 1, 2, "x,y"},  // a quoted field stands alone
        {"\t\ta,b", 1, 1, "b"},
        {"a,b\r\n", 1, 1, "b"},
        {"a,b\tc,d", 1, 2, "b"},  // a control character ends the range
        {"表,ソ,c", 1, 1, "ソ"},
    };
    for (const auto& c : cases) {
        // Filled beforehand to prove that the result is overwritten, even when First lies past the
        // last field and the answer is empty.
        std::string r = "junk";
        CsvFieldRange(c.Text, c.First, c.Count, r);
        EXPECT_EQ(r, c.Want) << c.Text << " " << c.First << " " << c.Count;
    }
}

TEST(ReplaceAllPairsTest, ReplacesInListOrderIgnoringCase) {
    TStringList from, to;
    from.Add("ab");
    from.Add("X");
    to.Add("x");
    to.Add("yy");
    std::string r;
    ReplaceAllPairs("AB-ab-x", from, to, r);
    EXPECT_EQ(r, "yy-yy-yy");  // ab -> x first, then every x -> yy
}
