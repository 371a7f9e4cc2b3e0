/*
 * Pins down two small helpers by hand-worked cases: the growth of a list's capacity, and the
 * fitting of text into a field measured in bytes.
 */
#include "machining/field_helpers.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/exceptions.h"

namespace {

// Up to 8 items the step is 4, up to 64 it is 16, above that a quarter rounded down: 65 / 4 gives
// 16, so 81. Near the int32 limit the sum raises instead of wrapping.
TEST(NextCapacity, GrowsByFourSixteenOrAQuarter) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 4}, {8, 12}, {9, 25}, {64, 80}, {65, 81}, {100, 125}};
    for (auto [count, capacity] : cases) EXPECT_EQ(NextCapacity(count), capacity) << count;
    EXPECT_THROW(NextCapacity(std::numeric_limits<int32_t>::max() - 1), EIntOverflow);
}

// The result starts as "untouched", so the empty string expected at width 0 proves the output was
// overwritten.
std::string Padded(uint8_t Left, uint8_t Width, std::string_view Filler, std::string_view Text) {
    std::string r = "untouched";
    ConcatPadded(Left, Width, Filler, Text, r);
    return r;
}

TEST(ConcatPadded, FitsTextIntoTheField) {
    struct Case {
        uint8_t left, width;
        const char* filler;
        const char* text;
        std::string expected;
    };
    const Case cases[] = {
        {1, 5, "0", "12", "12000"},  {0, 5, "0", "12", "00012"},  {1, 3, " ", "ABCDE", "ABC"},
        {0, 3, " ", "ABCDE", "CDE"}, {1, 5, "", "12", "12"},      {0, 5, "", "12", "12"},
        {1, 0, "0", "12", ""},       {0, 0, "0", "12", ""},       {2, 4, "*", "ab", "**ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Padded(c.left, c.width, c.filler, c.text), c.expected) << int(c.left) << " " << c.text;
}

TEST(ConcatPadded, NeverSplitsADoubleByteCharacter) {
    // あ = 82 A0, い = 82 A2: the character the edge would cut is left out
    // and a blank keeps the width.
    EXPECT_EQ(Padded(1, 3, " ", "あい"), "\x82\xA0\x20");
    EXPECT_EQ(Padded(0, 3, " ", "あい"), "\x20\x82\xA2");
    EXPECT_EQ(Padded(1, 4, " ", "あい"), "\x82\xA0\x82\xA2");
    // The literal is split because a hex escape would otherwise swallow the following 0.
    EXPECT_EQ(Padded(1, 5, "0", "あい"), "\x82\xA0\x82\xA2" "0");
    // A double-byte filler cut at the far edge.
    EXPECT_EQ(Padded(0, 4, "　", "A"), "\x20\x81\x40" "A");
}

}  // namespace
