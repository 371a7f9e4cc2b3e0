/*
 * Checks that narrow string literals are CP932 bytes at run time, then uses such literals to test
 * the conversions to and from UTF-8, including input that cannot be converted.
 */
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Bytes(std::initializer_list<unsigned char> b) { return std::string(b.begin(), b.end()); }

TEST(Cp932Literal, JapaneseLiteralIsCp932AtRunTime) {
    // 計算を中止しました。 in CP932, from the JIS X 0208 code table.
    EXPECT_EQ(std::string("計算を中止しました。"),
              Bytes({0x8C, 0x76, 0x8E, 0x5A, 0x82, 0xF0, 0x92, 0x86, 0x8E, 0x7E, 0x82, 0xB5, 0x82, 0xDC,
                     0x82, 0xB5, 0x82, 0xBD, 0x81, 0x42}));
    // Half-width katakana is one byte; ASCII stays ASCII.
    EXPECT_EQ(std::string("ｱ\\~"), Bytes({0xB1, 0x5C, 0x7E}));
}

TEST(Cp932Convert, RoundTripsThroughUtf8) {
    const std::string text = "表示①㎜ﾃｽﾄ";
    const std::string utf8 = Cp932ToUtf8(text);
    // The 11 CP932 bytes (four characters of two bytes, three half-width kana of one) become 21 in
    // UTF-8, three for each of the seven characters.
    EXPECT_EQ(utf8, "\xE8\xA1\xA8\xE7\xA4\xBA\xE2\x91\xA0\xE3\x8E\x9C\xEF\xBE\x83\xEF\xBD\xBD\xEF\xBE\x84");
    EXPECT_EQ(Utf8ToCp932(utf8), text);
}

TEST(Cp932Convert, UnmappableAndBrokenInput) {
    struct Case {
        const char* name;
        std::string in;
        // Picks the direction, and with it the replacement: '?' going to CP932, U+FFFD (EF BF BD)
        // going to UTF-8.
        bool toUtf8;
        std::string expected;
    };
    const Case cases[] = {
        {"emoji has no CP932 form", "a\xF0\x9F\x98\x80" "b", false, "a?b"},
        {"lone lead byte at end", Bytes({'x', 0x82}), true, "x\xEF\xBF\xBD"},
        {"broken UTF-8", "a\xC3", false, "a?"},
        {"empty", "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.toUtf8 ? Cp932ToUtf8(c.in) : Utf8ToCp932(c.in), c.expected);
    }
}

}  // namespace
