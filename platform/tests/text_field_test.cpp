#include "platform/text_field.h"

#include <gtest/gtest.h>

namespace {

TEST(TextField, CutsOnCharacterBoundary) {
    struct Case {
        const char* in;
        size_t width;
        const char* expected;
    };
    const Case cases[] = {
        {"abc", 5, "abc"},
        {"abcdef", 3, "abc"},
        {"壁量計算", 5, "壁量"},   // the third character would straddle byte 5
        {"a壁量", 4, "a壁"},
        {"ｱｲｳ", 2, "ｱｲ"},          // half-width katakana is one byte each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(std::string(c.in).substr(0, Cp932FitLength(c.in, c.width)), c.expected);
    }
}

TEST(TextField, SetKeepsUnusedBytesZeroAndDamagedLengthIsClamped) {
    TText<5> t;
    t.set("abcde");
    t.set("壁");
    EXPECT_EQ(t.str(), "壁");
    EXPECT_EQ(t.len, 2);
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(t.data[i], 0);
    t.len = 200;  // as read from a damaged file
    EXPECT_EQ(t.str().size(), 5u);
}

}  // namespace
