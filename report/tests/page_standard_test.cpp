/*
 * Checks the page standard of a report: its binary file StaKjn.dat, the template set's ini that
 * stands in when that file cannot be used, and the fonts and headings it holds. The binary tests
 * build the expected or damaged bytes by hand and compare them with what the reader and writer
 * make of them. The ini tests write a small file into a temporary folder and load it;
 * LoadPageStandard answers 1 when it read the binary file, 2 when it read the ini and 0 when it
 * read neither. Values that cannot be used must raise an error that names the file and the entry.
 */
#include "report/pages/page_standard.h"

#include <gtest/gtest.h>

#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/font_names.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "report/tests/report_test_folder.h"
#include "tests/support/byte_builder.h"

namespace page_standard_test {

namespace {

// Returns the raw bytes without any conversion, so that files can be compared byte for byte.
std::string ReadAll(const std::string& Path) {
    TMemoryStream m;
    m.LoadFromFile(Path);
    return m.Bytes();
}

void WriteAll(const std::string& Path, const std::string& Bytes) { TMemoryStream(Bytes).SaveToFile(Path); }

// The ini of a template set, written as CP932 bytes.
void WriteIni(const TReportTestFolder& Dir, const std::string& Name, const std::string& Text) {
    WriteAll(Dir.File(Name), Text);
}

// The header is 64 bytes: 20 of magic, 6 version digits and 38 zeros. Tests below change or read
// it by offset, so the digits must begin at 20.
TByteBuilder Header(const char* Version) {
    TByteBuilder b;
    b.raw("QMT Kolvanta StaKver").raw(Version).zeros(38);
    return b;
}

// The paper block of an ini-made A4 portrait standard, margins 10.
TByteBuilder Paper(bool WithScale) {
    // The second four numbers are the printable area that the margins leave on 210 x 297: from 10,
    // 10 to 200, 287. The scale comes last, and files of version 010001 end the block without it.
    TByteBuilder b;
    b.u8(10).f64s({10, 10, 10, 10}).f64s({10, 10, 200, 287}).f64(5).f64(5).u8(2).i32(0);
    if (WithScale) b.f64(1.0);
    return b;
}

TByteBuilder FontItem(const std::string& Name) {
    // These are the values a font gets when its section gives only a name: colour 0, size 10, gap
    // 1 and the four style flags off. The item's own length is not part of it; sized() puts that
    // in front.
    TByteBuilder f;
    f.str(Name).i32(0).f64(10).f64(1).u8(0).u8(0).u8(0).u8(0);
    return f;
}

}  // namespace

TEST(PageStandardFile, TwoFontsAndOneHeaderAreTheBytesOfTheTable) {
    TReportTestFolder dir;
    WriteIni(dir, "kijun.ini",
             "[フォント1]\nフォント名=ＭＳ 明朝\n[フォント2]\nフォント名=ＭＳ ゴシック\n"
             "[ヘッダー1]\n出力文字=$ページ番号$\n");
    TStatement_Kijun k;
    // The report folder has no StaKjn.dat yet, so the ini is read. Loading does not write the
    // binary file; SavePageStandard does.
    ASSERT_EQ(LoadPageStandard(k, dir.File("rep"), dir.Path(), 2, "kijun.ini"), 2);
    SavePageStandard(k, dir.File("rep"));
    const std::string bytes = ReadAll(dir.File("rep/StaKjn.dat"));

    TByteBuilder hd;
    // The ini gives only the text, so the anchor is its default 1 and the font the first one,
    // index 0.
    hd.u8(1).u8(0).str("$ページ番号$");
    TByteBuilder want = Header("010002");
    want.raw(Paper(true).b)
        .i32(2).sized(FontItem("ＭＳ 明朝")).sized(FontItem("ＭＳ ゴシック"))
        .i32(1).sized(hd)
        .i32(0)   // footers
        .i32(0)   // chapters
        .i32(0);  // headings
    // The sizes are counted by hand in CP932, where ＭＳ 明朝 takes 9 bytes: 158 for header and paper,
    // 4 + 41 + 45 for the fonts, 4 + 22 for the page header and 12 for three empty lists make 286.
    EXPECT_EQ(want.size(), 286u);
    EXPECT_EQ(Header("010002").size() + Paper(true).size(), 158u);
    EXPECT_EQ(FontItem("ＭＳ 明朝").size() + 4, 41u);
    EXPECT_EQ(FontItem("ＭＳ ゴシック").size() + 4, 45u);
    EXPECT_EQ(hd.size() + 4, 22u);
    EXPECT_EQ(bytes, want.b);

    TStatement_Kijun back;
    // The binary file now exists and goes before the ini, so the answer changes from 2 to 1.
    ASSERT_EQ(LoadPageStandard(back, dir.File("rep"), dir.Path(), 2, "kijun.ini"), 1);
    EXPECT_EQ(back.SaveToBytes(), bytes);
    ASSERT_EQ(back.Fonts.Count(), 2);
    EXPECT_EQ(back.Fonts.GetItem(1)->Name, "ＭＳ ゴシック");
    EXPECT_EQ(back.Headers.GetItem(0)->Text, "$ページ番号$");
    EXPECT_EQ(back.Paper.ReportFolder, dir.File("rep"));
    // The template folder is named after the ini, without its extension.
    EXPECT_EQ(back.Paper.TemplateFolder, dir.File("kijun"));
}

TEST(PageStandardFile, OlderVersionReadsWithScaleOneAndIsWrittenWithIt) {
    TByteBuilder paper;
    paper.u8(8).f64s({11, 12, 13, 14}).f64s({13, 12, 283, 409}).f64(6).f64(7).u8(1).i32(15);
    TByteBuilder guide;
    guide.str("目次").i32(0).i32(0).i32(2);
    TByteBuilder file = Header("010001");
    file.raw(paper.b).i32(1).sized(FontItem("ＭＳ 明朝")).i32(0).i32(0).i32(0).i32(1).sized(guide);

    TStatement_Kijun k;
    // A scale other than 1 is set first, to show that reading an older file puts 1 there and does
    // not just leave the old value.
    k.Paper.Scale = 3;
    ASSERT_TRUE(k.LoadFromBytes(file.b));
    EXPECT_EQ(k.Paper.Scale, 1.0);
    EXPECT_EQ(k.Paper.PaperSize, 8);
    EXPECT_EQ(k.Paper.PageCount, 15);
    EXPECT_EQ(k.Paper.FooterPos, 7);
    ASSERT_EQ(k.Guides.Count(), 1);
    EXPECT_EQ(k.Guides.GetItem(0)->Page, 2);

    const std::string again = k.SaveToBytes();
    EXPECT_EQ(again.substr(20, 6), "010002");
    // The scale added on writing is one Double, hence 8 bytes more.
    EXPECT_EQ(again.size(), file.size() + 8);
}

TEST(PageStandardFile, LongerItemsOfALaterVersionAreSkippedToTheirEnd) {
    TByteBuilder hd1, hd2;
    // The reader must go on from the end given by the item's length, not from where its last known
    // field ended; otherwise the second header would be read out of these five bytes.
    hd1.u8(7).u8(0).str("A").raw("extra");  // five bytes a later version added
    hd2.u8(4).u8(0).str("B");
    TByteBuilder file = Header("010002");
    file.raw(Paper(true).b).i32(1).sized(FontItem("F")).i32(2).sized(hd1).sized(hd2).i32(0).i32(0).i32(0);
    TStatement_Kijun k;
    ASSERT_TRUE(k.LoadFromBytes(file.b));
    ASSERT_EQ(k.Headers.Count(), 2);
    EXPECT_EQ(k.Headers.GetItem(0)->Anchor, 7);
    EXPECT_EQ(k.Headers.GetItem(1)->Text, "B");
}

// A damaged or foreign StaKjn.dat is no file: the ini stands in, and the
// folders are this report's whatever was read.
TEST(PageStandardFile, ForeignShortOrDamagedFilesCountAsMissing) {
    TByteBuilder good = Header("010002");
    good.raw(Paper(true).b).i32(1).sized(FontItem("F")).i32(0).i32(0).i32(0).i32(0);
    std::string foreign = good.b;
    // Offset 19 is the last byte of the magic, and 22 below is the third version digit.
    foreign[19] = 'X';
    std::string badVersion = good.b;
    badVersion[22] = 'a';
    TByteBuilder hugeCount = Header("010002");
    // The count, the item length and the text length are each made larger than the bytes that
    // follow, so a reader has to hold them against what is left before it uses them.
    hugeCount.raw(Paper(true).b).i32(0x7FFFFFF0);
    TByteBuilder hugeLength = Header("010002");
    hugeLength.raw(Paper(true).b).i32(1).i32(100000).raw("x");
    TByteBuilder hugeText = Header("010002");
    TByteBuilder badFont;
    badFont.i32(0x7FFFFFFF);
    hugeText.raw(Paper(true).b).i32(1).sized(badFont);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"foreign magic", foreign},
        {"version not decimal", badVersion},
        {"cut in the paper", good.b.substr(0, 100)},
        {"cut in the lists", good.b.substr(0, good.size() - 3)},
        {"count beyond the data", hugeCount.b},
        {"item length beyond the data", hugeLength.b},
        {"text length beyond the item", hugeText.b},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TReportTestFolder dir;
        WriteIni(dir, "k.ini", "[用紙]\nサイズ=A3横\n");
        ASSERT_TRUE(ForceDirectories(dir.File("rep")));
        WriteAll(dir.File("rep/StaKjn.dat"), c.bytes);
        TStatement_Kijun k;
        // The header added beforehand shows that a refused file leaves the object as it was:
        // LoadFromBytes must not clear the lists before it knows that the bytes are good.
        k.Headers.Add(1, 0, "kept");
        EXPECT_FALSE(k.LoadFromBytes(c.bytes));
        EXPECT_EQ(k.Headers.Count(), 1);
        EXPECT_EQ(LoadPageStandard(k, dir.File("rep"), dir.Path(), 1, "k.ini"), 2);
        // 7 is the row of A3横, which proves that the ini was read.
        EXPECT_EQ(k.Paper.PaperSize, 7);
        EXPECT_EQ(k.Paper.ReportFolder, dir.File("rep"));
        TStatement_Kijun none;
        // With no ini name there is nothing to fall back on, so the answer is 0, but the folders
        // are still set.
        EXPECT_EQ(LoadPageStandard(none, dir.File("rep"), dir.Path(), 1, ""), 0);
        EXPECT_EQ(none.Paper.ReportFolder, dir.File("rep"));
        EXPECT_EQ(none.Paper.TemplateFolder, dir.Path());
    }
}

TEST(PageStandardIni, DefaultsAndTheScanRules) {
    TReportTestFolder dir;
    WriteIni(dir, "a.ini",
             "[用紙]\nサイズ=A4\n余白左=15\n縮尺=80\n"
             "[フォント1]\nサイズ=3.5\n太字=1\n斜線=2\n[フォント2]\nフォント名=ＭＳ ゴシック\n[フォント4]\n"
             "[ヘッダー1]\n出力文字=one\nフォント=0\n文字基点=右下\n"
             "[ヘッダー2]\n出力文字=\n"
             "[ヘッダー3]\n出力文字=three\nフォント=3\n文字基点=真中\n"
             "[ヘッダー5]\n出力文字=five\n"
             "[フッター1]\n出力文字=f\nフォント=2\n"
             "[内容]\n1=1,chap one.txt\n2=2,\"chap two.txt\"\n3=3,last\n5=5,x\n");
    TStatement_Kijun k;
    // A heading left over from before must be gone after loading from an ini.
    k.Guides.Add("old", 1, 1, 1);
    ASSERT_EQ(LoadPageStandard(k, dir.File("r"), dir.Path(), 1, "a.ini"), 2);
    EXPECT_EQ(k.Paper.PaperSize, cDefaultPaperRow);
    EXPECT_EQ(k.Paper.PrintLeft, 15);
    // The right margin is not given and stays 10, so the area ends at 210 - 10 = 200; the top is
    // 297 - 10 = 287 in the same way. The scale is a percentage: 80 becomes 0.8.
    EXPECT_EQ(k.Paper.PrintRight, 200);
    EXPECT_EQ(k.Paper.PrintTop, 287);
    EXPECT_DOUBLE_EQ(k.Paper.Scale, 0.8);
    EXPECT_EQ(k.Paper.ReportKind, 1);
    ASSERT_EQ(k.Fonts.Count(), 2);  // section 3 missing ends the scan
    EXPECT_EQ(k.Fonts.GetItem(0)->Name, "ＭＳ 明朝");
    EXPECT_EQ(k.Fonts.GetItem(0)->Bold, 1);
    // The ini says 2 here, and the flag stays off.
    EXPECT_EQ(k.Fonts.GetItem(0)->Italic, 0);
    ASSERT_EQ(k.Headers.Count(), 2);  // an empty text is skipped, a gap ends the scan
    // 右下 is anchor 9; the unknown word 真中 further down falls back to 1.
    EXPECT_EQ(k.Headers.GetItem(0)->Anchor, 9);
    EXPECT_EQ(k.Headers.GetItem(0)->FontIndex, 0);
    EXPECT_EQ(k.Headers.GetItem(1)->Text, "three");
    EXPECT_EQ(k.Headers.GetItem(1)->Anchor, 1);
    // The ini counts fonts from 1. Font 3 is beyond the two that were read, so the first is used,
    // index 0, while the footer's font 2 becomes index 1.
    EXPECT_EQ(k.Headers.GetItem(1)->FontIndex, 0);
    ASSERT_EQ(k.Footers.Count(), 1);
    EXPECT_EQ(k.Footers.GetItem(0)->FontIndex, 1);
    // A blank splits an unquoted name into three items and ends the list.
    EXPECT_EQ(k.Contents.Count(), 0);
    EXPECT_EQ(k.Guides.Count(), 0);

    WriteIni(dir, "b.ini", "[内容]\n1=2,\"chap two.txt\"\n2=3,last\n3=bad\n");
    // The same object is loaded again, and its lists are replaced, not added to. The quoted name
    // keeps its blank, and "3=bad", which has no second item, ends the list after two chapters.
    ASSERT_EQ(LoadPageStandard(k, dir.File("r"), dir.Path(), 3, "b.ini"), 2);
    ASSERT_EQ(k.Contents.Count(), 2);
    EXPECT_EQ(k.Contents.GetItem(0)->FileName, "chap two.txt");
    ASSERT_EQ(k.Fonts.Count(), 1);  // no font section: one default font
    EXPECT_EQ(k.Fonts.GetItem(0)->Size, 10);
    EXPECT_EQ(k.Fonts.GetItem(0)->Gap, 1);

    WriteIni(dir, "c.ini", "[内容]\n1=x,chap\n");
    // A chapter kind that is no number at all is not passed over like a short line: it raises a
    // conversion error.
    EXPECT_THROW(LoadPageStandard(k, dir.File("r"), dir.Path(), 3, "c.ini"), EConvertError);
}

// A template set's file edited by hand with a value no field of the page
// standard holds: its reader would keep the default in its place with the
// report, so it refuses, naming the file and the value, and leaves the
// report folder without a standard.
TEST(PageStandardIni, ValuesNoFieldHoldsRefuseTheStandard) {
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"[用紙]\n余白上=1e400\n", "[用紙] 余白上=1e400"},        // past a Double
        {"[用紙]\n縮尺=NAN\n", "[用紙] 縮尺=NAN"},
        {"[フォント1]\nサイズ=1e300\n", "[フォント1] サイズ=1e300"},  // a height past an Integer
        {"[フォント1]\n色=2147483648\n", "[フォント1] 色=2147483648"},
        {"[フォント1]\n太字=1e400\n", "[フォント1] 太字=1e400"},
        {"[ヘッダー1]\n出力文字=a\nフォント=4.9e-324\n", "[ヘッダー1] フォント=4.9e-324"},
        {"[内容]\n1=1,表紙.txt\n2=256,目次.txt\n", "[内容] 2=256,目次.txt"},  // a kind past a byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        TReportTestFolder dir;
        WriteIni(dir, "k.ini", c.text);
        const std::string before = ReadAll(dir.File("k.ini"));
        // Loading and the separate check must refuse the same values, so both run on the same
        // file.
        for (int pass = 0; pass < 2; ++pass) {
            TStatement_Kijun k;
            try {
                if (pass == 0) LoadPageStandard(k, dir.File("rep"), dir.Path(), 1, "k.ini");
                else CheckPageStandardIni(dir.Path(), 1, "k.ini");
                // Reached only when nothing was thrown; ADD_FAILURE notes it and lets the other
                // cases run.
                ADD_FAILURE() << "read without a word";
            } catch (const EInOutError& e) {
                EXPECT_NE(e.Message().find(c.named), std::string::npos) << e.Message();
                EXPECT_NE(e.Message().find(dir.File("k.ini")), std::string::npos) << e.Message();
            }
        }
        // A refusal leaves no trace: no binary file was begun, and the ini has the same bytes as
        // before.
        EXPECT_FALSE(FileExists(dir.File("rep/StaKjn.dat")));
        EXPECT_EQ(ReadAll(dir.File("k.ini")), before);
    }
    // The shipped form of each value reads.
    TReportTestFolder dir;
    // The control: the same keys with ordinary values must pass, or the refusals above would prove
    // nothing.
    WriteIni(dir, "k.ini", "[用紙]\n余白上=15\n縮尺=100\n[フォント1]\nサイズ=3.5\n色=0\n太字=1\n[内容]\n1=1,表紙.txt\n");
    TStatement_Kijun k;
    EXPECT_EQ(LoadPageStandard(k, dir.File("rep"), dir.Path(), 1, "k.ini"), 2);
    EXPECT_NO_THROW(CheckPageStandardIni(dir.Path(), 1, "k.ini"));
}

// Numbers every reader takes but no page of the A4縦 sheet (210 x 297 mm)
// holds: a margin below 0, margins that leave no printable width or height
// (their sum reaching the sheet's side), a header or footer off the sheet,
// a scale outside 1 % to 1000 %. One a millimetre inside each bound reads.
TEST(PageStandardIni, PaperNumbersNoPageHoldsRefuseTheStandard) {
    // One line changes per case and the other margins stay at their default 10, so a top margin of
    // 286 leaves 297 - 286 - 10 = 1 mm of height and passes.
    const struct {
        const char* line;
        bool fits;
    } cases[] = {
        {"余白上=-1", false},      {"余白上=0", true},         {"余白上=1e300", false},
        {"余白上=286", true},      {"余白上=287", false},      // 287 + 10 below = 297
        {"余白左=199", true},      {"余白右=200", false},      // 200 + 10 left = 210
        {"ヘッダー位置=297", true}, {"ヘッダー位置=298", false}, {"フッター位置=-1", false},
        {"縮尺=0", false},         {"縮尺=0.5", false},        {"縮尺=1", true},
        {"縮尺=1000", true},       {"縮尺=1001", false},       {"縮尺=1e300", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TReportTestFolder dir;
        // The size is written out because the bounds are those of this sheet.
        WriteIni(dir, "k.ini", std::string("[用紙]\nサイズ=A4縦\n") + c.line + "\n[内容]\n1=1,表紙.txt\n");
        if (c.fits) {
            EXPECT_NO_THROW(CheckPageStandardIni(dir.Path(), 1, "k.ini"));
            continue;
        }
        try {
            CheckPageStandardIni(dir.Path(), 1, "k.ini");
            ADD_FAILURE() << "read without a word";
        } catch (const EInOutError& e) {
            EXPECT_NE(e.Message().find(std::string("[用紙] ") + c.line), std::string::npos) << e.Message();
        }
    }
}

// A page standard cut at a line's end reads as whole with fewer chapters:
// the table of contents of a chapter it keeps lists the pages of one it
// lost, and the file is refused; so is one cut inside its last line.
TEST(PageStandardIni, AFileCutAfterAChapterIsRefused) {
    TReportTestFolder dir;
    ForceDirectories(dir.File("k/template"));
    // The contents page refers to chapters 3 and 4 by their page tags. That is how the loss shows:
    // a cut ini alone still looks complete.
    SaveFileBytes(dir.File("k/template/目次.txt"), "T,左,10,一般事項$PAGE3-0$\r\nT,左,10,構造図$PAGE4-0$\r\n");
    const std::string whole = "[用紙]\r\n余白上=15\r\n[内容]\r\n1=1,表紙.txt\r\n2=2,目次.txt\r\n3=3,一般事項.txt\r\n4=4,構造図.txt\r\n";
    SaveFileBytes(dir.File("k.ini"), whole);
    EXPECT_NO_THROW(CheckPageStandardIni(dir.Path(), 1, "k.ini"));
    // The first two cuts end exactly at a line's end and lose chapter 4, then 3 and 4, which the
    // message must list. The third takes off "xt" and the line end, so the last line stops in the
    // middle of the file name.
    for (const auto& [cut, named] : std::vector<std::pair<std::string, std::string>>{
             {whole.substr(0, whole.find("4=4")), "第4章"},
             {whole.substr(0, whole.find("3=3")), "第3章、第4章"},
             {whole.substr(0, whole.size() - 4), "最後の行が途中で切れています"}}) {
        SCOPED_TRACE(named);
        SaveFileBytes(dir.File("k.ini"), cut);
        for (int pass = 0; pass < 2; ++pass) {
            TStatement_Kijun k;
            try {
                if (pass == 0) LoadPageStandard(k, dir.File("rep"), dir.Path(), 1, "k.ini");
                else CheckPageStandardIni(dir.Path(), 1, "k.ini");
                ADD_FAILURE() << "read without a word";
            } catch (const EInOutError& e) {
                EXPECT_NE(e.Message().find(named), std::string::npos) << e.Message();
                EXPECT_NE(e.Message().find(dir.File("k.ini")), std::string::npos) << e.Message();
            }
        }
        EXPECT_FALSE(FileExists(dir.File("rep/StaKjn.dat")));
        EXPECT_EQ(ReadAll(dir.File("k.ini")), cut);
    }
}

TEST(PageStandardFont, HeightRoundsHalvesToEvenAndTheStylesFollowTheFlags) {
    const struct {
        double size;
        int32_t height;
    } cases[] = {{3.5, 4}, {2.5, 2}, {2.4, 2}, {2.6, 3}, {10, 10}};
    for (const auto& c : cases) {
        TList_Statement_Kijun_Font fonts;
        // After the size come the gap and the flags for bold, italic, underline and strikeout;
        // bold and underline are on, which is the style expected below.
        fonts.Add("ＭＳ ゴシック", 255, c.size, 1, 1, 0, 1, 0);
        const TFont& f = fonts.GetItem(0)->Font;
        EXPECT_EQ(f.Height(), c.height) << c.size;
        EXPECT_EQ(f.Style(), fsBold | fsUnderline);
        EXPECT_EQ(f.Charset(), SHIFTJIS_CHARSET);
        EXPECT_EQ(f.Color(), 255);
        EXPECT_EQ(f.Name(), "ＭＳ ゴシック");
        // The font keeps the Windows name it was given; only the lookup of a family turns it into
        // IPAGothic.
        EXPECT_EQ(FontFamilyFor(f.Name()), "IPAGothic");
    }
}

TEST(PageStandardGuide, SortsByGroupThenItem) {
    TList_Statement_Kijun_Guide g;
    // After the heading come the group and the item. The group is compared first and as a signed
    // number, so -1 stands before 0; within group 3 item 0 goes before item 1, which puts b before
    // a.
    g.Add("a", 3, 1, 9);
    g.Add("b", 3, 0, 8);
    g.Add("c", -1, 0, 1);
    g.Add("d", 0, 0, 2);
    g.Sort();
    std::string order;
    for (int i = 0; i < g.Count(); ++i) order += g.GetItem(i)->Heading;
    EXPECT_EQ(order, "cdba");
}

}  // namespace page_standard_test
