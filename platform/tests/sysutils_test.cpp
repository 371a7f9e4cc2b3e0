/*
 * Checks number conversion, formatting, text, path and date routines, then the CP932 character
 * routines, against fixed expected results. Larger sets are tables run in a loop, with
 * SCOPED_TRACE naming the row that failed. Japanese literals are handled as CP932 bytes, so
 * positions and widths count two bytes for a full-width character unless a routine counts
 * characters. The clock source is the one piece of shared state that a case replaces, and that
 * case puts it back.
 */
#include "platform/sysutils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/mbcs.h"

namespace {

TEST(Sysutils, RoundHalvesToEvenAndTruncGoesTowardZero) {
    struct Case {
        Extended x;
        Int64 round, trunc;
    };
    // Ties go to the even neighbour: 1.5 and 2.5 both round to 2, while Trunc drops the fraction
    // and gives 1 and 2.
    const Case cases[] = {
        {0.5L, 0, 0},   {1.5L, 2, 1},   {2.5L, 2, 2},     {-0.5L, 0, 0},  {-1.5L, -2, -1},
        {-2.5L, -2, -2}, {2.4999L, 2, 2}, {-2.7L, -3, -2}, {1e12L + 0.5L, 1000000000000, 1000000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        EXPECT_EQ(Round(c.x), c.round);
        EXPECT_EQ(Trunc(c.x), c.trunc);
    }
    EXPECT_THROW(Round(std::numeric_limits<Extended>::quiet_NaN()), EInvalidOp);
    // 1e19 lies beyond the largest Int64, about 9.22e18, so the call has to throw instead of
    // returning a number.
    EXPECT_THROW(Trunc(1e19L), EInvalidOp);
}

TEST(Sysutils, FormatFormsTheProgramUses) {
    EXPECT_EQ(Format("%d本", 12), "12本");
    EXPECT_EQ(Format("%.5d", 42), "00042");
    // For integers the precision is the least number of digits and does not count the sign: six
    // digits follow the minus.
    EXPECT_EQ(Format("%.6d", -5), "-000005");
    // The star takes the precision from the argument list, ahead of the value itself.
    EXPECT_EQ(Format("%.*d", 3, 7), "007");
    EXPECT_EQ(Format("%4.4x", 255), "00FF");   // upper-case hex
    EXPECT_EQ(Format("%x", -1), "FFFFFFFF");  // a 32-bit integer
    EXPECT_EQ(Format("%5d|%-5d|", 42, 42), "   42|42   |");
    EXPECT_EQ(Format("%s=%s", "幅", std::string("910")), "幅=910");
    // Width counts bytes: one kanji takes two, so four blanks fill a field of six.
    EXPECT_EQ(Format("%-6s|%6s|", "壁", "量"), "壁    |    量|");
    EXPECT_EQ(Format("%.2s", "abc"), "ab");
    // The number before the colon picks the argument, counted from 0.
    EXPECT_EQ(Format("%1:s %0:s", "a", "b"), "b a");
    EXPECT_EQ(Format("100%%"), "100%");
    EXPECT_EQ(Format("%f", 1.0), "1.00");
    EXPECT_EQ(Format("%.0f", 2.5), "3");  // decimal rounding is half away from zero
    // Arguments are not converted to suit the format: a text for %d, a missing argument and a
    // float for %s all throw.
    EXPECT_THROW(Format("%d", "text"), EConvertError);
    EXPECT_THROW(Format("%d %d", 1), EConvertError);
    EXPECT_THROW(Format("%s", 1.5), EConvertError);
}

TEST(Sysutils, FixedDecimalsRoundOnTheDecimalForm) {
    // Exact binary halves round up, unlike printf; values just below a half
    // stay below (2.675 is 2.67499999... as a double).
    struct Case {
        double v;
        int decimals;
        const char* expected;
    };
    // A carry can add a digit in front of the point, as 999.995 becomes 1000.00. A negative value
    // that rounds to zero loses its sign, as -0.001 does.
    const Case cases[] = {
        {0.125, 2, "0.13"}, {0.25, 1, "0.3"},   {2.675, 2, "2.67"},   {-0.125, 2, "-0.13"},
        {0.05, 1, "0.1"},   {999.995, 2, "1000.00"}, {-0.001, 2, "0.00"}, {1234.5, 1, "1234.5"},
        {0.0, 3, "0.000"},  {1e-20, 2, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Format("%.*f", c.decimals, c.v), c.expected);
    }
    EXPECT_EQ(Format("%.1n", 1234567.25), "1,234,567.3");
}

TEST(Sysutils, FloatToStrGivesFifteenDigitsInGeneralForm) {
    struct Case {
        Extended v;
        const char* expected;
    };
    // Fifteen significant digits hide the binary error of 0.1 + 0.2. Plain notation reaches down
    // to 0.0001 and up to fifteen digits before the point. 0.00001 and 1e15 lie just past these
    // limits and switch to an exponent.
    const Case cases[] = {
        {0.1 + 0.2, "0.3"},
        {100, "100"},
        {-2.5, "-2.5"},
        {1.0L / 3, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {123456789012345.0L, "123456789012345"},
        {1e15L, "1E15"},
        {-1.25e-7L, "-1.25E-7"},
        {0, "0"},
        {std::numeric_limits<Extended>::infinity(), "INF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FloatToStr(c.v), c.expected);
    }
    EXPECT_EQ(FloatToStrF(1000, ffExponent, 15, 3), "1.00000000000000E+003");
}

TEST(Sysutils, StrictIntegerConversion) {
    struct Case {
        const char* s;
        bool ok;
        Integer value;
    };
    // Leading blanks are accepted but a trailing one is not. Hex digits fill the 32-bit pattern,
    // so $FFFFFFFF gives -1, while the decimal 2147483648 is refused. The lowest value is written
    // as a subtraction because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"12", true, 12},          {"  12", true, 12},       {"-7", true, -7},        {"+7", true, 7},
        {"$1F", true, 31},         {"0x1f", true, 31},       {"$FFFFFFFF", true, -1}, {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},               {"2147483648", false, 0}, {"12 ", false, 0},
        {"1.5", false, 0},         {"", false, 0},           {"-", false, 0},         {"１２", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        Integer v = 0;
        EXPECT_EQ(TryStrToInt(c.s, v), c.ok);
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
        // The fallback -99 is not the value of any row, so it cannot be mistaken for a converted
        // number.
        EXPECT_EQ(StrToIntDef(c.s, -99), c.ok ? c.value : -99);
    }
    try {
        StrToInt("abc");
        // Reached when nothing was thrown. The try block is used so that the message text can be
        // compared too.
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' は整数ではありません");
    }
    EXPECT_EQ(StrToInt64("9000000000"), 9000000000LL);
}

TEST(Sysutils, StrictFloatConversion) {
    struct Case {
        const char* s;
        bool ok;
        double value;
    };
    // Blanks are allowed on both sides here, unlike for integers. Digits on one side of the point
    // are enough, but a lone point is refused, and so is an exponent without digits.
    const Case cases[] = {
        {"1.5", true, 1.5}, {" 1.5 ", true, 1.5}, {"-0.25", true, -0.25}, {"1e3", true, 1000}, {"2.5E-1", true, 0.25},
        {".5", true, 0.5},  {"5.", true, 5},      {"1,5", false, 0},      {"e5", false, 0},   {"1e", false, 0},
        {"", false, 0},     {".", false, 0},      {"1.5x", false, 0},     {"1e9999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        Extended v = 0;
        EXPECT_EQ(TryStrToFloat(c.s, v), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(static_cast<double>(v), c.value);
        }
    }
    try {
        StrToFloat("1,5");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'1,5' は浮動小数点数ではありません");
    }
    EXPECT_EQ(StrToFloatDef("x", 2.5), 2.5);
}

// Every number read is kept in a Double (largest finite value about
// 1.7976931348623157e308, IEEE 754 binary64): a text beyond it, or a word
// for a value that is no number, is refused as not fitting, and never read
// as infinity. The rest of a long double's range (to about 1.19e4932) counts
// as beyond it too.
TEST(Sysutils, FloatTextThatNoDoubleHoldsIsRefusedAsOutOfRange) {
    struct Case {
        const char* s;
        bool ok;
        bool outOfRange;
        double value;
    };
    // A refusal has two kinds: a number too large or a word such as INF sets the flag, while
    // malformed text such as "nanx" does not. Too small is no refusal: 1e-400 is read as 0.
    const Case cases[] = {
        {"1e400", false, true, 0},   {"-1e400", false, true, 0},  {"1e5000", false, true, 0},
        {"1.8e308", false, true, 0}, {"NaN", false, true, 0},     {"NAN", false, true, 0},
        {"INF", false, true, 0},     {"-INF", false, true, 0},    {" inf ", false, true, 0},
        {"nanx", false, false, 0},   {"abc", false, false, 0},    {"1e308", true, false, 1e308},
        {"-1.7e308", true, false, -1.7e308}, {"1e-400", true, false, 0}, {"12", true, false, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        Extended v = -1;
        // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
        // fails the check.
        bool outOfRange = !c.outOfRange;
        EXPECT_EQ(TryStrToFloat(c.s, v, &outOfRange), c.ok);
        EXPECT_EQ(outOfRange, c.outOfRange);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(static_cast<double>(v), c.value);
        }
        EXPECT_DOUBLE_EQ(static_cast<double>(StrToFloatDef(c.s, 2.5)), c.ok ? c.value : 2.5);
        if (!c.ok) {
            EXPECT_THROW(StrToFloat(c.s), EConvertError);
        }
    }
    // 2^31 - 1 = 2147483647 is the largest Integer; 11 digits are beyond it.
    struct IntCase {
        const char* s;
        bool ok;
        bool outOfRange;
    };
    // The text must be a whole number before its size matters: 99999999999x has too many digits
    // but is reported as malformed, not as out of range.
    const IntCase ints[] = {{"2147483647", true, false}, {"-2147483648", true, false}, {"2147483648", false, true},
                            {"12345678901", false, true}, {"-99999999999", false, true}, {"1234x", false, false},
                            {"99999999999x", false, false}};
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.s);
        Integer v = 0;
        bool outOfRange = !c.outOfRange;
        EXPECT_EQ(TryStrToInt(c.s, v, &outOfRange), c.ok);
        EXPECT_EQ(outOfRange, c.outOfRange);
    }
}

TEST(Sysutils, TextRoutinesLeaveDoubleByteCharactersWhole) {
    // ソ and 表 end in the byte of '\', ヂ in the byte of 'a'.
    EXPECT_EQ(StringReplace("ソ\\表\\", "\\", "/", rfReplaceAll), "ソ/表/");
    // Without rfReplaceAll the first match alone is replaced.
    EXPECT_EQ(StringReplace("a-b-c", "-", "+", 0), "a+b-c");
    EXPECT_EQ(StringReplace("Abc abc", "ABC", "x", rfReplaceAll | rfIgnoreCase), "x x");
    // Ignoring case also covers the full-width Latin letters.
    EXPECT_EQ(StringReplace("ａＡ", "ａ", "b", rfReplaceAll | rfIgnoreCase), "bb");
    EXPECT_EQ(UpperCase("ヂab"), "ヂAB");
    EXPECT_EQ(LowerCase("ヂAB"), "ヂab");
    EXPECT_EQ(Trim("\t 壁 量\r\n"), "壁 量");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
    EXPECT_EQ(Pos("c", "abcabc"), 3);
    // Positions count from 1, so 0 means not found, and an empty search text gives 0 as well.
    EXPECT_EQ(Pos("", "abc"), 0);
    EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
    // A start of 0 is taken as 1 and still yields two characters. A count past the end is cut
    // short, and a start past the end or a negative count gives an empty text.
    EXPECT_EQ(Copy("abcdef", 0, 2), "ab");
    EXPECT_EQ(Copy("abcdef", 5, 100), "ef");
    EXPECT_EQ(Copy("abcdef", 7, 1), "");
    EXPECT_EQ(Copy("abcdef", 2, -1), "");
    std::string s = "abcdef";
    // Both calls change s in place, so the insert works on "adef" and puts XY in front of its
    // second character.
    Delete(s, 2, 2);
    EXPECT_EQ(s, "adef");
    Insert("XY", s, 2);
    EXPECT_EQ(s, "aXYdef");
    EXPECT_TRUE(SameText("Data", "DATA"));
}

TEST(Sysutils, PathHelpersUseSlash) {
    EXPECT_EQ(IncludeTrailingPathDelimiter("/data/物件"), "/data/物件/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/data/"), "/data/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("ソ"), "ソ/");  // trail byte '\' is no delimiter
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/data/"), "/data");
    EXPECT_EQ(ExtractFilePath("/data/物件/DataWork.ini"), "/data/物件/");
    EXPECT_EQ(ExtractFileDir("/data/物件/DataWork.ini"), "/data/物件");
    // The root keeps its slash, which ExtractFileDir otherwise drops.
    EXPECT_EQ(ExtractFileDir("/x"), "/");
    EXPECT_EQ(ExtractFileName("/data/物件/DataWork.ini"), "DataWork.ini");
    EXPECT_EQ(ExtractFileName("name"), "name");
    // A dot in a folder name starts no extension, which is why ChangeFileExt below appends to "c"
    // and leaves "a.b" alone.
    EXPECT_EQ(ExtractFileExt("/data/a.b/c"), "");
    EXPECT_EQ(ExtractFileExt("/data/図面.DXF"), ".DXF");
    EXPECT_EQ(ChangeFileExt("/data/a.b/c", ".bak"), "/data/a.b/c.bak");
    EXPECT_EQ(ChangeFileExt("表.csv", ".txt"), "表.txt");
    EXPECT_EQ(ChangeFileExt("表.csv", ""), "表");
}

TEST(Sysutils, DatesCountDaysFrom1899) {
    // Day numbers as the spreadsheet serial dates (same epoch for these years).
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    // 1900 had no leap day: January 1 is day 2, February 1 is day 33, and 28 days later comes 61.
    EXPECT_EQ(EncodeDate(1900, 3, 1), 61);
    EXPECT_EQ(EncodeDate(2024, 3, 5), 45356);
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    int y, m, d;
    // The fraction .75 is the time of day, 18:00, and must not affect the date.
    DecodeDate(45356.75, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20240305);
    EXPECT_EQ(DayOfWeek(45356), 3);  // a Tuesday
    EXPECT_EQ(DayOfWeek(0), 7);      // a Saturday
    int h, n, s, ms;
    // The last millisecond of a day has no exact binary fraction, so this fails if encoding and
    // decoding lose one.
    DecodeTime(EncodeTime(23, 59, 59, 999), h, n, s, ms);
    EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + ms, 235959999);
}

TEST(Sysutils, FormatDateTimePatterns) {
    // Month, day, hour, minute and second are all below ten, so the rows show which patterns pad
    // with a zero.
    TDateTime t = EncodeDate(2024, 3, 5) + EncodeTime(9, 7, 3, 45);
    struct Case {
        const char* format;
        const char* expected;
    };
    // A single letter prints without padding and a doubled one with two digits. Text in either
    // kind of quote is copied as it stands, and upper-case pattern letters work like lower-case
    // ones.
    const Case cases[] = {
        {"yyyy/mm/dd hh:nn:ss", "2024/03/05 09:07:03"},
        {"yyyy\"/\"m\"/\"d", "2024/3/5"},
        {"hh\":\"nn", "09:07"},
        {"yy/m/d h:m", "24/3/5 9:7"},  // m after h is the minute
        {"YYYY年M月D日", "2024年3月5日"},
        {"ddd dddd", "火 火曜日"},
        {"h:nn am/pm", "9:07 am"},
        {"zzz z", "045 45"},
        {"'yyyy' yyyy", "yyyy 2024"},
        {"c", "2024/03/05 9:07:03"},
        {"ddddd", "2024/03/05"},
        {"tt", "9:07:03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatDateTime(c.format, t), c.expected);
    }
    // Half past noon stays 12 on the twelve-hour clock, and the marker takes the case used in the
    // pattern.
    EXPECT_EQ(FormatDateTime("h:nn AM/PM", EncodeDate(2024, 3, 5) + EncodeTime(12, 30, 0, 0)), "12:30 PM");
    // At midnight exactly the time is left out.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), "2024/03/05");
}

TEST(Sysutils, NowCanBeFixedForTests) {
    SetNowSource([] { return 45356.5; });
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn", Now()), "2024/03/05 12:00");
    EXPECT_EQ(Date(), 45356);
    // An empty function brings back the real clock. Without this, later cases in the same process
    // would still read the fixed time.
    SetNowSource({});
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}

TEST(Mbcs, ByteTypesWalkFromTheStart) {
    const std::string s = "aソ\\b";  // a, 0x83 0x5C, '\', b
    // Confirms that the literal is CP932: in UTF-8 the katakana would take three bytes and the
    // size would be 6.
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(ByteType(s, 1), mbSingleByte);
    EXPECT_EQ(ByteType(s, 2), mbLeadByte);
    EXPECT_EQ(ByteType(s, 3), mbTrailByte);
    // The bytes at 3 and 4 are both 0x5C, and walking from the start is what tells the trail byte
    // from the real backslash.
    EXPECT_EQ(ByteType(s, 4), mbSingleByte);
    EXPECT_EQ(ByteType(s, 6), mbSingleByte);
    EXPECT_EQ(ByteType("a\x83", 2), mbSingleByte);  // a lead byte at the end has no trail
    // AnsiPos steps over the trail byte and finds 4, whereas Pos compares plain bytes and stops at
    // 3.
    EXPECT_EQ(AnsiPos("\\", s), 4);
    EXPECT_EQ(Pos("\\", s), 3);
    EXPECT_EQ(AnsiPos("b", "ヂb"), 3);
    EXPECT_EQ(LastDelimiter("\\", "表\\x"), 3);
    EXPECT_EQ(LastDelimiter("\\", "表x"), 0);
}

TEST(Mbcs, CaseCopyAndCutKeepCharactersWhole) {
    EXPECT_EQ(AnsiUpperCase("ａbヂｚ"), "ＡBヂＺ");
    EXPECT_EQ(AnsiLowerCase("ＡBヂ"), "ａbヂ");
    EXPECT_EQ(AnsiCompareText("ｴﾗｰﾘｽﾄ", "ｴﾗｰﾘｽﾄ"), 0);
    EXPECT_EQ(AnsiCompareText("Path", "PATH"), 0);
    EXPECT_TRUE(AnsiSameText("ａ", "Ａ"));
    EXPECT_LT(AnsiCompareText("a", "b"), 0);
    // ヂ and ア differ only in a trail byte that looks like 'a' / 'A'.
    EXPECT_NE(AnsiCompareText("ヂ", "ア"), 0);
    // Every word is compared with every other and with itself, so prefixes, the empty text and
    // mixed widths all meet.
    const char* words[] = {"", "a", "B", "ab", "ａ", "Ｂ", "ヂ", "ア", "表\\", "ｴﾗｰ", "\\x", "abc"};
    for (const char* x : words)
        for (const char* y : words) {
            SCOPED_TRACE(std::string(x) + " / " + y);
            // Compares the returned numbers themselves, not just their signs, so both routines
            // must agree exactly.
            EXPECT_EQ(AnsiCompareText(x, y), AnsiCompareStr(AnsiUpperCase(x), AnsiUpperCase(y)));
        }

    EXPECT_EQ(MbcsCopy("aあb", 2, 1), "あ");
    EXPECT_EQ(MbcsCopy("aあb", 2, 5), "あb");
    // A start of 0 gives nothing here, whereas Copy treats it as 1.
    EXPECT_EQ(MbcsCopy("aあb", 0, 1), "");
    EXPECT_EQ(MbcsCopy("", 1, 1), "");
    // The literal is split so that the hex escape does not swallow the digit 1.
    EXPECT_EQ(MbcsCopy("\x81" "1x", 1, 1), "\x81");  // a lead byte without a valid trail is one character

    // Five bytes would split the third character, so the cut stops at four. The fixed-width form
    // then fills the fifth with a blank.
    EXPECT_EQ(Cp932Cut("壁量計算", 5), "壁量");
    EXPECT_EQ(Cp932FixedWidth("壁量計算", 5), "壁量 ");
    EXPECT_EQ(Cp932FixedWidth("ab", 4), "ab  ");
    EXPECT_EQ(Cp932FixedWidthRight("12", 4), "  12");
    EXPECT_EQ(Cp932FixedWidthRight("壁量", 3), " 壁");
    EXPECT_EQ(Cp932ByteLength("ｱ壁"), 3u);
    // Columns add up to 1 for the half-width katakana, 2 for the kanji and 1 for the letter.
    EXPECT_EQ(Cp932ColumnWidth("ｱ壁a"), 4u);
}

}  // namespace
