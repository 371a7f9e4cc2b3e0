/*
 * Checks the fixed label tables: which units each unit kind offers, how units are written in
 * markup, and the face shape marks. Unit codes serve both as indexes into the name tables and as
 * bit positions in the kind sets.
 */
#include "core/keisan/keisan_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests the bit of each of the 53 unit codes in ascending order, so the names come out in code
// order.
std::vector<std::string> UnitsOfKind(int Kind) {
    std::vector<std::string> names;
    for (int u = 0; u < 53; ++u)
        if (UnitKindSets[Kind] & UnitBit(u)) names.push_back(UnitNames[u]);
    return names;
}

TEST(KeisanLabels, UnitKindsOfferTheirUnitsInCodeOrder) {
    EXPECT_EQ(UnitsOfKind(31), (std::vector<std::string>{"N/m", "kN/m", "N/㎜", "N/㎝"}));
    EXPECT_EQ(UnitsOfKind(2), (std::vector<std::string>{"㎜", "㎝", "m"}));
    EXPECT_EQ(UnitsOfKind(0), (std::vector<std::string>{"-"}));
    // Shifting out bits 0 to 52 leaves only codes without a name, which would index past
    // UnitNames.
    for (int k = 0; k < 34; ++k) EXPECT_EQ(UnitKindSets[k] >> 53, 0u) << k;  // no code past the names
}

TEST(KeisanLabels, MarkupUnitsWriteExponentsAndSquareMetres) {
    EXPECT_STREQ(UnitNames[0], "-");
    // Code 0 prints as "-" in the plain table but as nothing in markup.
    EXPECT_STREQ(UnitMarkupNames[0], "");
    EXPECT_STREQ(UnitMarkupNames[4], "㎜$^2$");
    EXPECT_STREQ(UnitMarkupNames[6], "m$^2$");
    EXPECT_STREQ(UnitMarkupNames[47], "N･m$^2$/m");
    EXPECT_STREQ(UnitMarkupNames[52], "m$^2$･m/m");
    EXPECT_STREQ(UnitMarkupNames[18], UnitNames[18]);
    EXPECT_STREQ(UnitMarkupNames[49], "秒");
}

TEST(KeisanLabels, FaceShapeMarksShareTheTriangle) {
    for (int i = 1; i < 5; ++i) EXPECT_STREQ(FaceShapeMarks[i], "⊿");
    EXPECT_STREQ(FaceShapeMarks[0], "□");
    EXPECT_EQ(std::string(SummaryTextFolders[0]).front(), '/');
}

}  // namespace
