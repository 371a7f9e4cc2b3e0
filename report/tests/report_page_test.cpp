/*
 * Pins the byte layout of a saved report page and the folder rules around it. Expected files are
 * built by hand with TByteBuilder on top of Header() and compared with what SaveToBytes writes or
 * handed to LoadFromBytes. Other tests check how a drawing list merges repeated entries, how
 * numbered page files drive the page buttons, and that an empty project folder causes no file
 * access.
 */
#include "core/paths/open_project_testing.h"
#include "report/pages/report_page.h"

#include <gtest/gtest.h>

#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"
#include "report/pages/page_standard.h"
#include "report/pages/report_stream.h"
#include "report/tests/report_test_folder.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_global.h"

namespace report_page_test {

namespace {

// The fixed start of a page file: 26 bytes of text and 38 zeros, 64 bytes together. With six
// four-byte counts after it, an empty page comes to 88 bytes.
TByteBuilder Header() {
    TByteBuilder b;
    b.raw("QMT Kolvanta StaPver010001").zeros(38);
    return b;
}

}  // namespace

TEST(ReportPageFile, EmptyPageIsHeaderAndSixCounts) {
    TStatement_Page p;
    TByteBuilder want = Header();
    for (int i = 0; i < 6; ++i) want.i32(0);
    EXPECT_EQ(p.SaveToBytes(), want.b);
    EXPECT_EQ(want.size(), 88u);
}

// Each element as the table lays it out, one of each kind.
TEST(ReportPageFile, ElementsAreTheBytesOfTheTableAndReadBack) {
    TStatement_Page p;
    p.Texts.Add(104, 2, "計算", 0.5, {1, 2});
    p.Lines.Add(1, 2, 3, 4, 1, 2, 0xFF);
    TList_Point2D pts{{0, 0}, {5, 0}, {5, 5}};
    p.Polygons.Add(2, 1, 3, 4, 1, &pts);
    p.Circles.Add({7, 8}, 0, 1, 2, 3, 1, 9, 0, 6.5);
    p.Bmps.Add("a.bmp", {1, 1}, {2, 2});
    p.Zumens.Add("平面", "3", 0, 1, 0, {{1, 2}, {3, 4}}, {});

    TByteBuilder text, line, poly, circ, bmp, zum;
    // The string takes eight bytes here, a four-byte length and two bytes for each kanji, so 1 + 1
    // + 8 + 8 + 16 gives the 34 checked below.
    text.u8(104).u8(2).str("計算").f64(0.5).f64s({1, 2});
    line.f64s({1, 2, 3, 4}).u8(1).i32(2).i32(0xFF);
    poly.u8(2).i32(1).i32(3).i32(4).u8(1).i32(3).f64s({0, 0, 5, 0, 5, 5});
    circ.f64s({7, 8}).u8(0).i32(1).i32(2).i32(3).u8(1).f64s({9, 0, 6.5});
    bmp.str("a.bmp").f64s({1, 1, 2, 2});
    // The empty second frame is still written, as four zero doubles, so a drawing's size varies
    // only with its two strings.
    zum.str("平面").str("3").u8(0).u8(1).u8(0).f64s({1, 2, 3, 4}).f64s({0, 0, 0, 0});
    EXPECT_EQ(text.size() + 4, 34u + 4);
    EXPECT_EQ(line.size() + 4, 45u);
    EXPECT_EQ(poly.size() + 4, 22u + 16 * 3);
    EXPECT_EQ(circ.size() + 4, 58u);
    EXPECT_EQ(bmp.size() + 4, 40u + 5);
    EXPECT_EQ(zum.size() + 4, 79u + 4 + 1);
    TByteBuilder want = Header();
    // List order is part of the format: texts, lines, polygons, circles, bitmaps, drawings. Each
    // list is its count followed by length-prefixed elements; the prefix is the extra 4 in the
    // sizes above.
    for (const TByteBuilder* e : {&text, &line, &poly, &circ, &bmp, &zum}) want.i32(1).sized(*e);
    const std::string bytes = p.SaveToBytes();
    EXPECT_EQ(bytes, want.b);

    TStatement_Page back;
    ASSERT_TRUE(back.LoadFromBytes(bytes));
    EXPECT_EQ(back.SaveToBytes(), bytes);
    EXPECT_EQ(back.Polygons.GetItem(0)->Points.Count(), 3);
    EXPECT_EQ(back.Texts.GetItem(0)->Text, "計算");
}

TEST(ReportPageFile, LongerElementIsSkippedAndTheNextReadCorrectly) {
    TByteBuilder l1, l2;
    // Five bytes follow the known fields. The reader must move on by the stored length; going by
    // the fields it knows, it would start the second line five bytes early.
    l1.f64s({1, 2, 3, 4}).u8(0).i32(1).i32(2).raw("later");
    l2.f64s({5, 6, 7, 8}).u8(3).i32(4).i32(5);
    TByteBuilder f = Header();
    f.i32(0).i32(2).sized(l1).sized(l2).i32(0).i32(0).i32(0).i32(0);
    TStatement_Page p;
    ASSERT_TRUE(p.LoadFromBytes(f.b));
    ASSERT_EQ(p.Lines.Count(), 2);
    EXPECT_EQ(p.Lines.GetItem(0)->Color, 2);
    EXPECT_EQ(+p.Lines.GetItem(1)->Start.X, 5);
    EXPECT_EQ(p.Lines.GetItem(1)->PenStyle, 3);
}

// A damaged page file leaves the page in memory as it was.
TEST(ReportPageFile, DamagedFilesLeaveThePage) {
    TByteBuilder poly;
    // One million points would need 16,000,000 bytes, but the element holds only 16, so the count
    // has to be checked against the element's length.
    poly.u8(0).i32(1).i32(0).i32(0).u8(0).i32(1000000).f64s({1, 2});
    TByteBuilder bigPoints = Header();
    bigPoints.i32(0).i32(0).i32(1).sized(poly).i32(0).i32(0).i32(0);
    TByteBuilder bigCount = Header();
    bigCount.i32(0x10000000);
    TByteBuilder shortLen = Header();
    // The stored length of 2 is smaller than the four bytes of the length field itself.
    shortLen.i32(1).i32(2).zeros(40);
    // Apart from the one changed letter this is a valid empty page, so only the magic can make the
    // load fail.
    std::string foreign = Header().b + std::string(24, '\0');
    foreign[15] = 'K';
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"point count beyond its element", bigPoints.b},
        {"list count beyond the data", bigCount.b},
        {"length below its own field", shortLen.b},
        {"foreign magic", foreign},
        {"header only half", Header().b.substr(0, 40)},
        {"cut in a list", Header().b + std::string(10, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TStatement_Page p;
        p.Texts.Add(1, 0, "kept", 0, {});
        EXPECT_FALSE(p.LoadFromBytes(c.bytes));
        ASSERT_EQ(p.Texts.Count(), 1);
        EXPECT_EQ(p.Texts.GetItem(0)->Text, "kept");
    }
}

TEST(ReportPageDrawings, SameDrawingCollectsBothFramesButStressDiagramsStayApart) {
    TList_Statement_Page_Zumen z;
    const TPageFrame a{{0, 0}, {1, 1}}, b{{2, 2}, {3, 3}}, c{{4, 4}, {5, 5}};
    EXPECT_EQ(z.Add("1階平面", "p", 0, 1, 0, a, {}), 0);
    EXPECT_EQ(z.Add("1階平面", "p", 0, 0, 1, {}, b), 0);
    // The first frame is replaced and the second kept: Frame1 goes from a to c (X = 4), while
    // Frame2 stays b (X = 2) with Flag2 still 1.
    EXPECT_EQ(z.Add("1階平面", "p", 0, 1, 0, c, {}), 0);
    EXPECT_EQ(z.Add("1階平面", "p", 1, 1, 0, a, {}), 1);  // other kind
    EXPECT_EQ(z.Add("1階平面", "q", 0, 1, 0, a, {}), 2);  // other parameter
    ASSERT_EQ(z.Count(), 3);
    EXPECT_EQ(+z.GetItem(0)->Frame1.P1.X, 4);  // packed points: compare by value
    EXPECT_EQ(+z.GetItem(0)->Frame2.P1.X, 2);
    EXPECT_EQ(z.GetItem(0)->Flag2, 1);
    TList_Statement_Page_Zumen s;
    s.Add("M", "3", 2, 1, 0, a, {});
    // Kind 2 is appended even when name, parameter and kind all match, unlike kinds 0 and 1 above.
    s.Add("M", "3", 2, 1, 0, b, {});
    EXPECT_EQ(s.Count(), 2);
}

TEST(ReportPageFile, FilesByNumberAndTheButtons) {
    TReportTestFolder dir;
    const std::string folder = dir.File("rep");
    TStatement_Page p;
    for (int n = 1; n <= 3; ++n) {
        // Without clearing, texts would pile up and every saved page would begin with "page 1".
        p.Clear();
        p.Texts.Add(1, 0, "page " + std::to_string(n), 0, {});
        SavePageFile(p, folder, n);
    }
    EXPECT_TRUE(FileExists(dir.File("rep/3.dat")));
    TPageButtons buttons;
    // The caller sets the total before loading; the next button depends on it, going off at page 3
    // of 3.
    buttons.PageTotal = 3;
    ASSERT_TRUE(LoadPageFile(p, folder, 1, &buttons));
    EXPECT_EQ(p.Texts.GetItem(0)->Text, "page 1");
    EXPECT_FALSE(buttons.PrevEnabled);
    EXPECT_TRUE(buttons.NextEnabled);
    ASSERT_TRUE(LoadPageFile(p, folder, 3, &buttons));
    EXPECT_TRUE(buttons.PrevEnabled);
    EXPECT_FALSE(buttons.NextEnabled);
    // A missing page keeps the page but still moves the buttons.
    EXPECT_FALSE(LoadPageFile(p, folder, 4, &buttons));
    EXPECT_EQ(p.Texts.GetItem(0)->Text, "page 3");
    EXPECT_TRUE(buttons.PrevEnabled);
}

// No open project (an empty gDataDir) is no report folder: nothing is read
// or written anywhere.
TEST(ReportFolders, EmptyDataFolderIsNoReport) {
    TScopedOpenProjectDir data("");
    EXPECT_EQ(ReportFolderOf(cKyoyouReportFolder), "");
    const std::string cwd = GetCurrentDir();
    TStatement_Page p;
    p.Texts.Add(1, 0, "kept", 0, {});
    SavePageFile(p, "", 1);
    EXPECT_FALSE(FileExists("1.dat"));
    // Joining an empty folder and a file name with a slash would point at the root directory, so
    // that path is checked as well as the working directory.
    EXPECT_FALSE(FileExists("/1.dat"));
    EXPECT_FALSE(LoadPageFile(p, "", 1));
    EXPECT_EQ(p.Texts.Count(), 1);
    TStatement_Kijun k;
    EXPECT_EQ(LoadPageStandard(k, "", "", 2, "x.ini"), 0);
    SavePageStandard(k, "");
    EXPECT_FALSE(FileExists("StaKjn.dat"));
    EXPECT_EQ(GetCurrentDir(), cwd);

    TReportTestFolder dir;
    // With a real folder open the same function returns a path, so the empty result above came
    // from the empty project folder. Being declared after dir, this override ends before dir is
    // destroyed.
    TScopedOpenProjectDir open(dir.Path());
    EXPECT_EQ(ReportFolderOf(cHekryoReportFolder), dir.Path() + "/" + cHekryoReportFolder);
}

}  // namespace report_page_test
