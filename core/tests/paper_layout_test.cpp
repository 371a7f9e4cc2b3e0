/*
 * Checks paper settings, member codes and member numbering. Paper records and numbering formats
 * are read from ini files, with defaults standing in for what is absent or unreadable, while the
 * code, name and number helpers are called directly with fixed arguments. The last test writes a
 * numbering file and reads it back through a second object and as raw keys.
 */
#include "core/shapes/paper_layout.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "platform/ini_file.h"

namespace {

TEST(PaperLayout, DefaultsFollowThePaperAndTheTallKinds) {
    TProcessEnv env;
    env.Load(TScratchFolder::FixtureDir("settings"));
    EXPECT_TRUE(env.DrawingsUsed);
    const TPaperRec& column = env.GetPaper(0);
    EXPECT_DOUBLE_EQ(column.PaperRight, 59400);
    EXPECT_DOUBLE_EQ(column.AreaRight, 57400);
    EXPECT_EQ(column.Rows, 8);
    EXPECT_DOUBLE_EQ(column.SplitLength2, 200000);
    const TPaperRec& beam = env.GetPaper(1);
    EXPECT_DOUBLE_EQ(beam.AreaLeft, 3000);
    EXPECT_EQ(beam.ScaleX, 30);  // unreadable: the default
    EXPECT_EQ(beam.Rows, 5);
    EXPECT_DOUBLE_EQ(beam.SplitLength2, 0);
    EXPECT_EQ(env.GetPaper(6).Rows, 8);  // 小屋束加工図
    EXPECT_EQ(env.GetPaper(2).Paper, "A3横");
    EXPECT_TRUE(env.GetPaper(2).Machined);
    EXPECT_EQ(env.GetPaper(2).DimDecimalText, 2);
    EXPECT_THROW(env.GetPaper(45), ERangeError);
    TPaperRec d;
    d.LoadDefaults();
    EXPECT_DOUBLE_EQ(d.MemberFrameHeight[2], 4000);
}

TEST(PaperLayout, MemberCodesKindsAndNumbers) {
    EXPECT_EQ(MemberCodeIndex(0, 1, 2), 4);
    EXPECT_STREQ(MemberCodes[4], "PA");
    EXPECT_EQ(MemberCodeIndex(20, 0, 0), 25);
    EXPECT_STREQ(MemberCodes[25], "MP");
    EXPECT_EQ(MemberCodeIndex(33, 1, 0), 0);
    EXPECT_EQ(MemberCodeIndex(34, 6, 0), 42);
    EXPECT_EQ(MemberCodeIndex(34, 7, 0), 0);
    EXPECT_EQ(MemberCodeIndex(8, 0, 0), 0);
    EXPECT_STREQ(MemberCodes[8], "PS");

    EXPECT_EQ(DrawingKindName(3), "大引き");
    EXPECT_EQ(DrawingKindName(4), "棟木");
    TMemIniFile ini("");
    ini.WriteString("機械", "筋交い", "1");
    // 筋違い is taken when the section has that key, and also without an ini. In the other cases the
    // key is 筋交い, even for a section that does not exist.
    EXPECT_EQ(DrawingKindKey(&ini, "機械", 15), "筋交い");
    EXPECT_EQ(DrawingKindKey(&ini, "空", 15), "筋交い");
    EXPECT_EQ(DrawingKindKey(nullptr, "機械", 15), "筋違い");
    ini.WriteString("機械", "筋違い", "1");
    EXPECT_EQ(DrawingKindKey(&ini, "機械", 15), "筋違い");
    EXPECT_EQ(DrawingKindKey(&ini, "機械", 16), "筋交い確認用");

    std::string t;
    EXPECT_TRUE(FormatMemberNumber(0, 3, "C", 1, 2, 5, t));
    EXPECT_EQ(t, "C2005");
    // Counting starts at 10, so number 5 becomes 10 + 5 - 1 = 14, padded to three digits; this
    // format shows neither the C nor the 2.
    EXPECT_TRUE(FormatMemberNumber(4, 3, "C", 10, 2, 5, t));
    EXPECT_EQ(t, "014");
    EXPECT_TRUE(FormatMemberNumber(2, 2, "H", 1, 1, 7, t));
    EXPECT_EQ(t, "1H07");
    // Format 5 is refused, and the 1H07 left in t by the call before is cleared.
    EXPECT_FALSE(FormatMemberNumber(5, 3, "C", 1, 2, 5, t));
    EXPECT_EQ(t, "");
}

TEST(PaperLayout, NumberingFormatsRoundTrip) {
    TScratchFolder dir;
    const std::string path = dir.Path() + "Nuperaku_Hekiryo.ini";
    TEnvironSet fresh(path);
    EXPECT_TRUE(fresh.Loaded);
    EXPECT_EQ(fresh.Digits, 3);
    EXPECT_EQ(fresh.Prefix[0], "C");
    EXPECT_EQ(fresh.Prefix[18], "");
    fresh.Prefix[11] = "梁";
    fresh.Start[11] = 5;
    fresh.Format = 2;
    // The fields were assigned directly, so the flag is set by hand; saving clears it.
    fresh.Modified = true;
    EXPECT_TRUE(fresh.SaveToFile(path));
    EXPECT_FALSE(fresh.Modified);
    TEnvironSet back(path);
    EXPECT_EQ(back.Prefix[11], "梁");
    EXPECT_EQ(back.Start[11], 5);
    EXPECT_EQ(back.Format, 2);
    TMemIniFile raw(path);
    EXPECT_EQ(raw.ReadString("割付番号", "文字_梁", ""), "梁");
}

}  // namespace
