/*
 * Checks the byte layout of strings and of string lists with numbers in a stream, then the text,
 * path and shell helpers. A block starts with a byte count, and a list line holds the number, a BS
 * byte, the escaped text and a line break. Many inputs are put together by hand, so the reader is
 * tested on bytes the writer would not produce. String literals count as double-byte Japanese
 * text, which several expected lengths and positions depend on.
 */
#include "geometry/text_stream_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/tests/layout_bytes.h"
#include "platform/exceptions.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(StreamForms, StringListWithObjectsMatchesTheLayout) {
    TStringList l;
    l.AddObject("A?B", 5);
    l.AddObject("", -1);
    TMemoryStream m;
    WriteStringsWithObjects(l, m);
    // The first line takes 8 bytes (number and BS 2, text with ? written as ?0 4, CR LF 2) and the
    // second 5, together 13. The literals are split because \x08 followed directly by A would be
    // read as one longer hex escape.
    const std::string want = I32(13) + "5\x08" "A?0B\r\n" "-1\x08\r\n";
    EXPECT_EQ(m.Bytes(), want);
    TMemoryStream in(want + "after");
    TStringList r;
    // Must be gone afterwards, as reading replaces the contents of the list.
    r.Add("old");
    ReadStringsWithObjects(r, in);
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r[0], "A?B");
    EXPECT_EQ(r.Objects(0), 5);
    EXPECT_EQ(r[1], "");
    EXPECT_EQ(r.Objects(1), -1);
    // 4 bytes of count and 13 of block; the text behind them stays unread for the next reader.
    EXPECT_EQ(in.Position(), 17);

    TMemoryStream empty;
    WriteStringsWithObjects(TStringList(), empty);
    EXPECT_EQ(empty.Bytes(), I32(0));
}

TEST(StreamForms, ControlBytesSurviveUntilTheFirstNul) {
    TStringList l;
    l.AddObject(std::string("a\r\nb\x08?c"), 7);
    // The length is given because a plain literal would end at the NUL before the string is even
    // made.
    l.AddObject(std::string("x\0y", 3), 8);
    TMemoryStream m;
    WriteStringsWithObjects(l, m);
    m.SetPosition(0);
    TStringList r;
    ReadStringsWithObjects(r, m);
    ASSERT_EQ(r.Count(), 2);
    // CR, LF and BS mark lines and numbers in the block, so inside a text they come back intact
    // only through escapes.
    EXPECT_EQ(r[0], std::string("a\r\nb\x08?c"));
    EXPECT_EQ(r[1], "x");  // text after a NUL is lost
}

TEST(StreamForms, ReadingOddBlocks) {
    struct {
        const char* name;
        std::string block;
        std::vector<std::string> texts;
    } cases[] = {
        {"lone CR and LF, last line without a break", "1\x08" "a\r2\x08" "b\n3\x08" "c", {"a", "b", "c"}},
        {"lines without BS are skipped", "junk\r\n4\x08" "d\r\n", {"d"}},
        {"unknown escape drops both bytes, trailing ? dropped", "1\x08" "a?9b?", {"ab"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is worked out from the block, so a row needs to give the body alone.
        TMemoryStream in(I32(static_cast<int32_t>(c.block.size())) + c.block);
        TStringList r;
        ReadStringsWithObjects(r, in);
        ASSERT_EQ(r.Count(), static_cast<int>(c.texts.size()));
        for (size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(r[static_cast<int>(i)], c.texts[i]);
    }
    // A negative count reads as an empty block: only the 4 count bytes are consumed and zz is
    // left.
    TMemoryStream neg(I32(-3) + "zz");
    TStringList r;
    ReadStringsWithObjects(r, neg);
    EXPECT_EQ(r.Count(), 0);
    EXPECT_EQ(neg.Position(), 4);
    // The part before BS has to be a number, and x is not one.
    TMemoryStream bad(I32(4) + "x\x08" "a\n");
    try {
        ReadStringsWithObjects(r, bad);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'x' は整数ではありません");
    }
    // The count promises 100 bytes but 3 follow, which raises an error instead of giving a
    // shortened list.
    TMemoryStream shortBlock(I32(100) + "1\x08" "a");
    EXPECT_THROW(ReadStringsWithObjects(r, shortBlock), EReadError);
}

TEST(StreamForms, StreamString) {
    TMemoryStream m;
    WriteStreamString(m, "あa");
    // The count is in bytes, not characters: 2 for あ and 1 for a.
    EXPECT_EQ(m.Bytes(), I32(3) + "あa");
    m.SetPosition(0);
    EXPECT_EQ(ReadStreamString(m), "あa");
    TMemoryStream neg(I32(-5) + "abcde");
    EXPECT_EQ(ReadStreamString(neg), "");
    EXPECT_EQ(neg.Position(), 4);
    TMemoryStream cut(I32(10) + "abc");
    EXPECT_THROW(ReadStreamString(cut), EReadError);
}

TEST(TextHelpers, CharacterAwareRoutines) {
    TStringList l;
    // Empty fields at the front and in the middle are kept, a delimiter at the end adds no field,
    // and empty text gives no field. The list is refilled on each call, as the counts do not add
    // up.
    SplitByChars("a,,b", ",", l);
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[1], "");
    SplitByChars(",a", ",", l);
    EXPECT_EQ(l.Count(), 2);
    SplitByChars("a,b,", ",", l);
    EXPECT_EQ(l.Count(), 2);
    SplitByChars("", ",", l);
    EXPECT_EQ(l.Count(), 0);
    SplitByChars("表、裏、", "、", l);  // a double-byte delimiter
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l[1], "裏");
    SplitByChars("表\\", "\\", l);  // 表's trail byte is 0x5C: not a delimiter
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(MbcsLength("aあb"), 3);
    // A lead byte without its trail byte does not count as a character.
    EXPECT_EQ(MbcsLength(std::string("a\x82")), 1);
    // The position counts characters from 1; in bytes it would be 4. A result of 0 means not
    // found, as for the backslash that is merely the second byte of 表.
    EXPECT_EQ(MbcsPos("b", "aあb"), 3);
    EXPECT_EQ(MbcsPos("\\", "表"), 0);
    EXPECT_EQ(LeftStr("abc", 5), "abc");
    EXPECT_EQ(RightStr("abc", 2), "bc");
    EXPECT_EQ(RepeatString("ab", 3), "ababab");
    EXPECT_EQ(RepeatString("ab", -1), "");
}

TEST(TextHelpers, ToFullWidth) {
    // A half-width kana and the voice mark after it merge into one character where such a
    // character exists, as in ガ and パ; after ア the mark stays separate. The backquote and text
    // that is already full width pass through unchanged.
    struct {
        const char* in;
        const char* out;
    } cases[] = {{"ｶﾞ1", "ガ１"},  {"ﾊﾟ", "パ"},    {"ｱﾟ", "ア゜"},  {"`", "`"},    {"AZaz", "ＡＺａｚ"},
                 {" !\"'\\~", "　！”’￥～"}, {"漢字", "漢字"}, {"ｰｳﾞ", "ーヴ"}, {"-", "－"}};
    for (const auto& c : cases) EXPECT_EQ(ToFullWidth(c.in), c.out) << c.out;
    EXPECT_EQ(ToFullWidth(std::string("a\x88")), "ａ");  // a lead byte at the end is dropped
}

TEST(TextHelpers, TrailingSeparator) {
    EXPECT_EQ(AddTrailingBackslash("/data/proj"), "/data/proj/");
    EXPECT_EQ(AddTrailingBackslash("/data/proj/"), "/data/proj/");
    // The last byte of 表 is 0x5C, yet it is no separator, so one is still added.
    EXPECT_EQ(AddTrailingBackslash("/data/表"), "/data/表/");
    EXPECT_EQ(AddTrailingBackslash(""), "");  // never a root made from nothing
    EXPECT_FALSE(DeleteToRecycleBin("/nonexistent/geo1/xyz", 2, nullptr));
    EXPECT_EQ(GetTempDir().back(), '/');
}

}  // namespace

#include <cstdlib>
#include <filesystem>

namespace {

// The parameter string yields three arguments, a b, x;touch and y, and touch makes a file for
// each. A shell would have ended the command at the semicolon and made a file x, which is why its
// absence is checked.
TEST(ShellHelpers, ParametersBecomeArgumentsNeverAShellLine) {
    TScratchFolder scratch;
    const std::string dir = scratch.Dir();
    // quotes group; a ";" is just a character of an argument
    EXPECT_EQ(ShellRun(nullptr, "touch", "\"a b\" x;touch y", dir, true), 0);
    // Looked for straight after the call, so the program must have finished by the time ShellRun
    // returns.
    EXPECT_TRUE(std::filesystem::exists(dir + "/a b"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/x;touch"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/y"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/x"));
    // The file y goes on to the next helpers: moved to z, then deleted.
    EXPECT_TRUE(MoveFileOrFolder(dir + "/y", dir + "/z"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/z"));
    EXPECT_TRUE(DeleteToRecycleBin(dir + "/z", 2, nullptr));
    EXPECT_FALSE(std::filesystem::exists(dir + "/z"));
}

}  // namespace
