/*
 * Checks the marking file's names and lines as exact text. Marks are added to a TMarkMemberFile
 * and read back through FinishLines, which lists them by position after any header that Begin
 * wrote. Positions go in as hundredths of a millimetre and come out in millimetres with one
 * decimal, so 15000 reads 0150.0.
 */
#include "nc/OU006/mark_member_file.h"

#include <gtest/gtest.h>

#include <string>

#include "machining/kako_record.h"
#include "machining/nc_field_values.h"

TEST(MarkMemberFile, RangeFoldersAndFileNames) {
    // A folder carries the lowest number of its range and the upper bound is inclusive: 1500 stays
    // in /0001, 1501 opens /1501. The last folder has no upper bound here, and names keep the last
    // four digits, so 12345 becomes 2345.
    struct {
        int number;
        const char* folder;
        const char* name;
    } cases[] = {{0, "/0001", "0000"},    {1500, "/0001", "1500"}, {1501, "/1501", "1501"}, {2000, "/1501", "2000"},
                 {2001, "/2001", "2001"}, {3000, "/2001", "3000"}, {3001, "/3001", "3001"}, {5500, "/3001", "5500"},
                 {5501, "/5501", "5501"}, {12345, "/5501", "2345"}, {123, "/0001", "0123"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MarkRangeFolder(c.number), c.folder) << c.number;
        EXPECT_EQ(MarkFourDigits(c.number), c.name) << c.number;
    }
}

TEST(MarkMemberFile, HeaderAndPositions) {
    TStringList codes;
    TMarkMemberFile f(codes, false, 0, false, false);
    TKakoData k;
    k.Width = 10500, k.Height = 24000, k.Length = 364000;
    f.Begin(0, k, "土台", "ヒノキ", "未指定");
    for (double p : {15000.0, 2000.0, 999990.0}) f.AddMarkRecord(0, "", false, p);
    // 12345.6 mm has seven characters: refused, never marked at 2345.6 mm.
    EXPECT_THROW(f.AddMarkRecord(0, "", false, 1234560.0), ENcFieldValue);
    f.AddMarkRecord(1, "98BB", true, 20000);
    f.AddMarkRecord(0, "98BB", true, 25000);  // kind A: no text part
    f.AddMarkRecord(7, "", true, 30000);      // no such kind
    const TStringList l = f.FinishLines();
    // Six header lines plus five marks: the refused position and the unknown kind leave no line.
    // The mark at 2000 (20 mm) is raised to 45.0 and sorts first.
    ASSERT_EQ(l.Count(), 11);
    EXPECT_EQ(l[0], "H0000,105,240,3640.0");
    EXPECT_EQ(l[1], "B土台,ヒノキ,未指定");
    EXPECT_EQ(l[3], "M\x02WMG001:001:\x03");
    EXPECT_EQ(l[6], "D0045.0,A");
    EXPECT_EQ(l[7], "D0150.0,A");
    EXPECT_EQ(l[8], "D0200.0,B,\x02WWD001:01200:98BB\x03");
    EXPECT_EQ(l[9], "D0250.0,A");
    EXPECT_EQ(l[10], "D9999.9,A");
}

TEST(MarkMemberFile, AllowanceMinimumAndFreePositions) {
    TStringList codes;
    TMarkMemberFile z(codes, true, 3000, false, false);
    z.AddMarkRecord(0, "", false, 1000);
    z.AddMarkRecord(0, "", true, 1000);
    TKakoData k;
    z.Begin(1, k, "", "", "");  // Begin clears the marks
    // Even with the constructor's 3000 added, 1000 reaches only 40 mm, so both marks land on the
    // 45 mm minimum.
    z.AddMarkRecord(0, "", false, 1000);
    z.AddMarkRecord(0, "", true, 1000);
    const TStringList l = z.FinishLines();
    EXPECT_EQ(l[6], "D0045.0,A");
    EXPECT_EQ(l[7], "D0045.0,A");

    TMarkMemberFile f(codes, false, 0, false, false);
    for (double p : {10000.0, 12000.0, 16000.0}) f.AddMarkRecord(0, "", true, p);
    // 110 mm is too close to the marks at 100 and 120. The answer is 210, although 195 would
    // already be free, so the search does not return the nearest free spot.
    EXPECT_DOUBLE_EQ(f.FindFreeMarkPosition(11000), 21000);
    EXPECT_DOUBLE_EQ(f.FindFreeMarkPosition(19500), 19500);  // exactly 35 mm away is free
}

TEST(MarkMemberFile, CentredCodesByColumn) {
    TStringList codes;
    // Each row is a full-width character and its two codes; half-width text finds the same rows.
    // The beam takes the second code for kind 0, the post the first for kind 0 and the second for
    // kind 2.
    codes.Add("　,0001,0002");
    codes.Add("Ａ,00A1,00A2");
    codes.Add("一,1111,2222");
    TMarkMemberFile beam(codes, false, 0, false, false);
    // Five characters in width 6: one blank before, none after.
    EXPECT_EQ(beam.TextToMarkCodes(0, " AAAAA"), "000200A200A200A200A200A2");
    beam.AddCenteredMark(true, 1, 0, 6, 5000, "AAAAA");
    beam.AddCenteredMark(true, 1, 0, 6, 6000, "AAAA");  // one each side
    beam.AddCenteredMark(true, 1, 0, 6, 7000, "");      // nothing
    const TStringList l = beam.FinishLines();
    // Begin was not called, so no header precedes the marks, and the empty text added none.
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l[0], "D0050.0,B,\x02WWD001:01200:000200A200A200A200A200A2\x03");
    EXPECT_EQ(l[1], "D0060.0,B,\x02WWD001:01200:000200A200A200A200A20002\x03");
    TMarkMemberFile post(codes, false, 0, true, false);
    EXPECT_EQ(post.TextToMarkCodes(0, "一x"), "1111");  // unknown characters drop
    EXPECT_EQ(post.TextToMarkCodes(2, "一"), "2222");
}

TEST(MarkMemberFile, JobFileNameAndLine) {
    // The limit of 20 counts characters, not bytes: 24 kana and 25 letters are both cut to 20.
    EXPECT_EQ(MarkJobLine("あいうえおかきくけこさしすせそたちつてとなにぬね"), "あいうえおかきくけこさしすせそたちつてと");
    EXPECT_EQ(MarkJobLine("ABCDEFGHIJKLMNOPQRSTUVWXY"), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(MarkJobLine("短い"), "短い");
    EXPECT_EQ(MarkJobFileName("12345678"), "12345678.DT");
    // An empty result means the name was refused.
    for (const char* bad : {"", "../x", "a/b", ".."}) EXPECT_EQ(MarkJobFileName(bad), "") << bad;
}
