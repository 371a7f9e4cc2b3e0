/*
 * Exercises reading and writing roof sheathing patterns and verge cut values as cp932 INI files.
 * The file tests build small inputs in a scratch folder, load them into a set or table, and check
 * values, defaults and limits. Lengths are held in memory at a hundred times the number in the
 * file. Several tests reuse or prefill their target, so a passing check also shows that loading
 * replaced what was there.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/masters/roof_sheathing_patterns.h"
#include "tests/support/scratch_folder.h"

namespace {

// Keys as python3 encodes them in cp932 (half-width katakana single bytes).
const std::string kSection = "[\x89\xAE\x8D\xAA\x8A\xC2\x8B\xAB]\r\n";  // 屋根環境
const std::string kCountKey = "\x96\xEC\x92\x6E\x8D\x87\x94\xC2\xCA\xDF\xC0\xB0\xDD\x90\xDD\x92\xE8\x90\x94";
// The literal is split because a hex escape takes in every hex digit after it: "\xDD1" would be
// one escape, not a byte followed by the digit 1.
const std::string kClear12 =
    "\x96\xEC\x92\x6E\x8D\x87\x94\xC2\xCA\xDF\xC0\xB0\xDD" "1 " "\xB8\xD8\xB1\xD7\xDD\xBD" "2";
const std::string kName1 = "\x96\xEC\x92\x6E\x8D\x87\x94\xC2\xCA\xDF\xC0\xB0\xDD" "1 " "\x96\xBC\x8F\xCC";
const std::string kSw1 = "\x96\xEC\x92\x6E\x8D\x87\x94\xC2\xCA\xDF\xC0\xB0\xDD" "1 SW1";
const std::string kEaveOld = "\x96\xEC\x92\x6E\x8D\x87\x94\xC2\x8C\xAC\x82\xCC\x8F\x6F";  // 野地合板軒の出
const std::string kKeraba = "\xB9\xD7\xCA\xDE\xB6\xAF\xC4\xCA\xDF\xC0\xB0\xDD";            // ｹﾗﾊﾞｶｯﾄﾊﾟﾀｰﾝ

}  // namespace

TEST(RoofSheathingPatterns, KeysMatchCp932Bytes) {
    // Holds only if the compiler stores narrow literals as cp932; later tests mix such literals
    // with the byte constants.
    EXPECT_EQ(std::string("野地合板ﾊﾟﾀｰﾝ設定数"), kCountKey);
    EXPECT_EQ(std::string("野地合板ﾊﾟﾀｰﾝ1 ｸﾘｱﾗﾝｽ2"), kClear12);
    EXPECT_EQ(std::string("ｹﾗﾊﾞｶｯﾄﾊﾟﾀｰﾝ"), kKeraba);
}

TEST(RoofSheathingPatterns, ClearanceReadsInHundredthsAndWritesBack) {
    TScratchFolder dir;
    dir.Write("in.ini", kSection + kCountKey + "=3\r\n" + kClear12 + "=3.75\r\n" + kName1 + "=ABC\r\n" + kSw1 +
                            "=1\r\n");
    TRoplPatternSet set;
    ReadRoplPatterns(dir.Path() + "in.ini", set);
    EXPECT_EQ(set.Count, 3);
    // Key numbers start at 1 and indexes at 0, so clearance 2 lands in [1], and 3.75 becomes 375.
    EXPECT_DOUBLE_EQ(set.Patterns[0].Clearances[1], 375);
    EXPECT_EQ(set.Patterns[0].Name.str(), "ABC");
    EXPECT_EQ(set.Patterns[0].Switches[0], 1);
    EXPECT_EQ(set.Patterns[9].Name.str(), "名称10");
    EXPECT_EQ(set.Patterns[9].Switches[1], 1);  // defaults SW2 1, SW7 1, SW8 1
    EXPECT_EQ(set.Patterns[9].Switches[6], 1);
    EXPECT_EQ(set.Patterns[9].Switches[2], 0);

    set.Patterns[4].Clearances[7] = 1250;
    WriteRoplPatterns(dir.Path() + "out.ini", set);
    const std::string out = dir.Read("out.ini");
    EXPECT_NE(out.find(kClear12 + "=3.75"), std::string::npos) << out;
    EXPECT_NE(out.find(kCountKey + "=3"), std::string::npos);
    // The count of 3 does not limit writing: slot ten goes out with its default name.
    EXPECT_NE(out.find(std::string("野地合板ﾊﾟﾀｰﾝ10 名称=名称10")), std::string::npos);  // all ten
    EXPECT_NE(out.find(std::string("野地合板ﾊﾟﾀｰﾝ5 ｸﾘｱﾗﾝｽ8=12.5")), std::string::npos);
    TRoplPatternSet again;
    ReadRoplPatterns(dir.Path() + "out.ini", again);
    EXPECT_DOUBLE_EQ(again.Patterns[4].Clearances[7], 1250);
    EXPECT_DOUBLE_EQ(again.Patterns[0].Clearances[1], 375);
}

TEST(RoofSheathingPatterns, OldFileMigratesToOnePattern) {
    TScratchFolder dir;
    dir.Write("old.ini", kSection + kEaveOld + "=30\r\n");
    TRoplPatternSet set;
    // Preset to 7 so that the 1 below must come from the reader.
    set.Count = 7;
    ReadRoplPatterns(dir.Path() + "old.ini", set);
    EXPECT_EQ(set.Count, 1);
    EXPECT_DOUBLE_EQ(set.Patterns[0].Clearances[0], 3000);
    EXPECT_DOUBLE_EQ(set.Patterns[0].Clearances[1], 0);
    EXPECT_EQ(set.Patterns[0].Switches[0], 0);  // 野地合板条件 true by default
    EXPECT_EQ(set.Patterns[0].Switches[1], 1);

    // An empty path is "no project": the defaults, never a file at "/".
    TRoplPatternSet none;
    ReadRoplPatterns("", none);
    EXPECT_EQ(none.Count, 1);
    EXPECT_EQ(none.Patterns[0].Name.str(), "名称1");
    WriteRoplPatterns("", none);  // writes nothing, raises nothing

    // A count of 0 in the file stays 0 and nothing migrates.
    dir.Write("zero.ini", kSection + kCountKey + "=0\r\n" + kEaveOld + "=30\r\n");
    // The set still holds 3000 from the old file, so the 0 below shows the slot was reset. The
    // count key's presence, even at 0, rules out migration.
    ReadRoplPatterns(dir.Path() + "zero.ini", set);
    EXPECT_EQ(set.Count, 0);
    EXPECT_DOUBLE_EQ(set.Patterns[0].Clearances[0], 0);
}

TEST(RoofSheathingPatterns, CountAboveTenUsesTenSlots) {
    TScratchFolder dir;
    dir.Write("many.ini", kSection + kCountKey + "=40\r\n");
    TRoplPatternSet set;
    ReadRoplPatterns(dir.Path() + "many.ini", set);
    // The count is kept as read, and only RoplPatternsInUse caps it to the ten slots.
    EXPECT_EQ(set.Count, 40);
    EXPECT_EQ(RoplPatternsInUse(set), 10);
    dir.Write("bad.ini", kSection + kCountKey + "=300\r\n");
    ReadRoplPatterns(dir.Path() + "bad.ini", set);
    EXPECT_EQ(set.Count, 0);  // out of byte range: the default
}

TEST(RoofSheathingPatterns, VergeCutTable) {
    TScratchFolder dir;
    dir.Write("k.ini", kSection + kKeraba + "0123=7.5\r\n" + kKeraba + "1135=-2\r\n");
    TKerabaCutPatterns t;
    t[1][0][3][4] = 99;
    ReadKerabaCutPatterns(dir.Path() + "k.ini", t);
    // The first three digits of the key are the first three indexes, but the last is stored one
    // higher: 0123 fills [0][1][2][4], and 7.5 becomes 750.
    EXPECT_DOUBLE_EQ(t[0][1][2][4], 750);
    EXPECT_DOUBLE_EQ(t[1][1][3][6], 0);  // [1][x][3] is never filled
    // The 99 set before loading is gone although the file has no key for it.
    EXPECT_DOUBLE_EQ(t[1][0][3][4], 0);
    EXPECT_DOUBLE_EQ(t[0][0][0][0], 600);
    EXPECT_DOUBLE_EQ(t[0][0][3][0], 350);
    EXPECT_DOUBLE_EQ(t[1][0][2][0], 450);
    EXPECT_DOUBLE_EQ(t[1][0][2][1], 10);
}
