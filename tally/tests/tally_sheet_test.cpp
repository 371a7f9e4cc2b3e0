/*
 * Covers the printed tally sheet from its stored layout to the finished PDF. A layout is read from
 * an ini section, BuildTallyPages lays the records of gPreDataList out with it into a page file,
 * and LoadTallyPage brings one page at a time back into memory, where the items are inspected or
 * printed. The settings record, the open page file and the loaded page are shared global state, so
 * the order open, make items, close, load matters. Lengths in memory are hundredths of a
 * millimetre, while most lengths in the ini are millimetres. The last tests cover paper sizes, the
 * zoomable view and the true size of the print.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/text/numeric_helpers.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/printer.h"
#include "platform/streams.h"
#include "tally/tests/tally_fixture.h"
#include "tally/tally_layout.h"
#include "tally/tally_page_file.h"
#include "tally/tally_pages.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scratch_folder.h"

namespace {

class TallySheetTest : public TallyTest {
protected:
    // gTmpPath is redirected before the body creates the folder. The page state is global and
    // would otherwise carry an open file or a loaded page from one test into the next.
    TallySheetTest() : fTmp(gTmpPath, fRoot.Path() + "tmp/") {
        ForceDirectories(gTmpPath);
        ResetTallyPageState();
    }
    // Adds keys to the layout file and leaves what is already there, so several calls build up
    // several sections. Values are given as the file stores them, mostly in millimetres: "5" for
    // an area height is 500 once loaded.
    void Ini(std::initializer_list<std::pair<const char*, const char*>> Keys, const char* Section = "集計リスト") {
        TMemIniFile ini(TallyLayoutPath());
        for (auto& [k, v] : Keys) ini.WriteString(Section, k, v);
        ini.UpdateFile();
    }
    static std::string FileBytes(const std::string& Path) {
        TMemoryStream m;
        m.LoadFromFile(Path);
        return m.Bytes();
    }
    // A record of report kind 0 named Name.
    void AddRecord(const std::string& Name, Byte Pieces = 0) {
        TPreData r;
        r.ReportKind = 0;
        r.MemberType = 0;
        r.Name.set(Name);
        // Sets the count only; the piece names stay empty until a test fills them through GetItem.
        r.PieceCount = Pieces;
        gPreDataList->AddCopy(r);
    }
    TScopedGlobal<std::string> fTmp;
};

TEST_F(TallySheetTest, MissingFileReadsTheDefaults) {
    // The number picks the report and with it the ini section: 0 is 集計リスト, 1 is 木取り表, 2 is 木拾い集計表.
    // With no file written yet, every value below is a default.
    TallyLayout l = LoadTallyLayout(1);
    EXPECT_EQ(l.Page.PaperName.str(), "A4横");
    // Unary plus yields a temporary of plain arithmetic type, so the macro, which takes its
    // arguments by reference, does not bind to the record's field itself.
    EXPECT_EQ(+l.Page.PaperEndX, 29700);
    EXPECT_EQ(+l.Page.PaperEndY, 21000);
    EXPECT_EQ(+l.Page.RangeStartX, 500);
    EXPECT_EQ(+l.Page.RangeEndY, 20500);
    EXPECT_EQ(+l.Page.ScaleX, 30);
    EXPECT_EQ(+l.Page.FrameWidth, 600);
    EXPECT_EQ(l.Page.Title.str(), "木取り表");
    EXPECT_TRUE(l.Areas.empty() && l.Texts.empty() && l.Frames.empty());
    EXPECT_EQ(l.Details[0].Name, "固定文字");
    EXPECT_EQ(l.Details[53].Sort, 54);
    EXPECT_EQ(l.Details[10].AreaKind, 3);
    // A layout without column keys still has one column, at position 0.
    ASSERT_EQ(l.Columns.size(), 1u);
    EXPECT_EQ(l.Columns[0], 0);
    EXPECT_EQ(ReadTallyTitle(3), "金物集計表");
    EXPECT_THROW(LoadTallyLayout(21), ERangeError);
}

TEST_F(TallySheetTest, StoredNumbersReadLoosely) {
    Ini({{"用紙始点Ｘ", "1.2.3"}, {"用紙始点Ｙ", "5-"}, {"範囲始点Ｘ", "-5"}, {"範囲始点Ｙ", "abc"},
         {"$帳票タイトル$", "あいうえおかきくけこさしすせそたちつてとなにぬ"}, {"枠数", "2"},
         {"枠行幅1", "500"}, {"枠行幅2", "512.5"}, {"枠線数1", "33"}, {"枠線位置1_1", "700"},
         {"枠線位置1_30", "9000"}, {"枠線位置1_31", "9500"}, {"枠線数2", "-4"}, {"列数", "0"}, {"詳細数", "3"},
         {"文字数", "1"}, {"文字基点1", "12"}, {"文字種1", "7"}});
    TallyLayout l = LoadTallyLayout(0);
    // Further decimal points are skipped, so "1.2.3" is 1.23 mm, or 123. A minus counts only in
    // front: "5-" gives 500 and "-5" gives -500.
    EXPECT_NEAR(+l.Page.PaperStartX, 123, 1e-9);
    EXPECT_NEAR(+l.Page.PaperStartY, 500, 1e-9);
    EXPECT_NEAR(+l.Page.RangeStartX, -500, 1e-9);
    // Text without digits reads as 0 and does not fall back to the default, which is 500 for this
    // field.
    EXPECT_EQ(+l.Page.RangeStartY, 0);
    // The title field holds 40 bytes: 23 characters of two bytes each would need 46, so the last
    // three are lost.
    EXPECT_EQ(l.Page.Title.str().size(), 40u);
    ASSERT_EQ(l.Frames.size(), 2u);
    EXPECT_EQ(l.Frames[0].RowHeight, 500);
    // Frame figures are whole numbers already in hundredths, hence 500 stays 500 and is not
    // scaled. "512.5" is no whole number and gives 0.
    EXPECT_EQ(l.Frames[1].RowHeight, 0);
    // Only the 30 positions the record holds.
    EXPECT_EQ(l.Frames[0].LineCount, 30);
    EXPECT_EQ(l.Frames[0].LinePositions[0], 700);
    EXPECT_EQ(l.Frames[0].LinePositions[29], 9000);
    // A negative count is taken as none.
    EXPECT_EQ(l.Frames[1].LineCount, 0);
    // A stored column count of 0 still leaves one column, and a detail count of 3 still leaves the
    // full table of 54.
    EXPECT_EQ(l.Columns.size(), 1u);
    EXPECT_EQ(l.Details.size(), 54u);
    EXPECT_EQ(l.Texts[0].BasePoint, 0);  // out of range: the default
    EXPECT_EQ(l.Texts[0].Kind, 7);
}

TEST_F(TallySheetTest, SaveWritesKeysInOrderAndMovesTheSectionToTheEnd) {
    Ini({{"用紙サイズ", "A3横"}}, "木取り表");
    // The section to be saved stands second of three, so that its move to the end can be seen and
    // its neighbours can be checked for loss.
    Ini({{"用紙サイズ", "B4縦"}}, "集計リスト");
    Ini({{"用紙サイズ", "A5横"}}, "金物集計表");
    TallyLayout l = LoadTallyLayout(0);
    // 123456.789 hundredths are 1234.56789 mm, which the file keeps with four decimals as
    // 1234.5679. The untouched 21000 comes out as "210", without trailing zeros.
    l.Page.PaperEndX = 123456.789;
    l.Areas.push_back({7, 3, 500, 500, 100, 29200, 600});
    TallyText kept;
    kept.AreaId = 7;
    kept.Kind = 7;
    TallyText orphan;
    // No area has the id 99. Saving drops such a text, and does so in the layout passed in, which
    // is why l.Texts itself has one entry afterwards.
    orphan.AreaId = 99;
    l.Texts = {orphan, kept};
    TallyFrame f;
    f.RowHeight = 500;
    f.LineCount = 1;
    f.LinePositions[0] = 1250;
    l.Frames.push_back(f);
    SaveTallyLayout(0, l);
    ASSERT_EQ(l.Texts.size(), 1u);

    TMemIniFile ini(TallyLayoutPath());
    TStringList secs;
    ini.ReadSections(secs);
    ASSERT_EQ(secs.Count(), 3);
    EXPECT_EQ(secs[2], "集計リスト");
    EXPECT_EQ(ini.ReadString("木取り表", "用紙サイズ", ""), "A3横");
    TStringList keys;
    ini.ReadSection("集計リスト", keys);
    std::vector<std::string> head;
    for (int i = 0; i < 20; ++i) head.push_back(keys[i]);
    EXPECT_EQ(head, (std::vector<std::string>{"用紙サイズ", "用紙始点Ｘ", "用紙始点Ｙ", "用紙終点Ｘ", "用紙終点Ｙ",
                                              "範囲始点Ｘ", "範囲始点Ｙ", "範囲終点Ｘ", "範囲終点Ｙ", "縮尺Ｘ", "縮尺Ｙ",
                                              "寸法線サイズ", "寸法文字サイズ", "枠幅", "枠文字サイズ", "$帳票タイトル$",
                                              "エリア数", "エリアＩＤ1", "エリア種類1", "エリア縦幅1"}));
    EXPECT_EQ(ini.ReadString("集計リスト", "用紙終点Ｘ", ""), "1234.5679");
    EXPECT_EQ(ini.ReadString("集計リスト", "用紙終点Ｙ", ""), "210");
    EXPECT_EQ(ini.ReadString("集計リスト", "エリア縦幅1", ""), "5");
    EXPECT_EQ(ini.ReadString("集計リスト", "文字数", ""), "1");
    EXPECT_EQ(ini.ReadString("集計リスト", "枠行幅1", ""), "500");
    EXPECT_EQ(ini.ReadString("集計リスト", "枠線位置1_1", ""), "1250");
    // The single column is the one the load supplied by default; it was never set here.
    EXPECT_EQ(ini.ReadString("集計リスト", "列数", ""), "1");
    EXPECT_EQ(ini.ReadString("集計リスト", "詳細数", ""), "54");
    EXPECT_EQ(ini.ReadString("集計リスト", "詳細名称3", ""), "工事名称");
    TallyLayout back = LoadTallyLayout(0);
    EXPECT_EQ(back.Areas[0].EndY, 600);
    // The paper name set before the load has survived load, save and reload, so saving rewrites
    // the section from the layout without losing it.
    EXPECT_EQ(back.Page.PaperName.str(), "B4縦");
}

// The whole file against bytes put together from the layout's figures.
TEST_F(TallySheetTest, PageFileBytesAsLaidOut) {
    TallyPageSettings& p = TallyPageSettingsRecord();
    // The header of the page file carries these settings, so the record is filled before the file
    // is opened.
    p = DefaultTallyPageSettings(0);
    OpenTallyPageFile();
    EXPECT_THROW(OpenTallyPageFile(), Exception);
    {
        std::string open = FileBytes(TallyPageFilePath());
        // A fresh file is a header of 214 bytes and a four-byte page count, still 0. The header
        // adds up as 64 for the signature, 5 for the paper name, 64 for eight coordinates, 8 for
        // two scales, 32 for four sizes and 41 for the title; each text field has a length byte in
        // front.
        ASSERT_EQ(open.size(), 218u);
        EXPECT_EQ(open.substr(214), std::string(4, '\0'));
    }
    EXPECT_EQ(CurrentPageNumber(), 1);
    MakeLineItem(1, 100, 200, 300, 400);
    MakeTextItem(1, 255, "柱?0", 1000, 2000, 350);
    FlushTallyPage();
    FlushTallyPage();  // empty: no page
    // Names the page being composed. The first page was flushed without a name and gets "1枚目" from
    // its number.
    SetCurrentPageName("表紙");
    // This item is not flushed by hand; closing the file writes the page still being composed.
    MakeRectItem(4, 1, 2, 3, 4);
    CloseTallyPageFile();
    EXPECT_FALSE(TallyPageFileOpen());
    EXPECT_THROW(FlushTallyPage(), Exception);

    TByteBuilder b;
    b.raw("QMTパネル住宅 集計ver01.00").zeros(38);
    b.text(4, "A4横").f64s({0, 0, 29700, 21000, 500, 500, 29200, 20500}).i32(30).i32(30);
    b.f64s({400, 400, 600, 600}).text(40, "集計リスト");
    // The page count is followed by one head of 35 bytes per page: the item count in 4 bytes and
    // the name in 31. Only after all heads come the items, page by page.
    b.i32(2).i32(2).text(30, "1枚目").i32(1).text(30, "表紙");
    // An item takes 135 bytes: five single bytes, the text size, four coordinates, 24 zero bytes
    // and a text of up to 65 bytes with its length byte. The second byte tells the line (0), the
    // text (7) and the rectangle (1) apart.
    b.u8(0).u8(0).u8(1).u8(0).u8(0).f64(0).f64s({100, 200, 300, 400}).zeros(24).text(65, "");
    b.u8(0).u8(7).u8(0).u8(1).u8(255).f64(350).f64s({1000, 2000, 0, 0}).zeros(24).text(65, "柱?0");
    b.u8(0).u8(1).u8(4).u8(0).u8(0).f64(0).f64s({1, 2, 3, 4}).zeros(24).text(65, "");
    EXPECT_EQ(FileBytes(TallyPageFilePath()), b.b);
    EXPECT_FALSE(FileExists(gTmpPath + "~加工印刷.tmp"));

    LoadTallyPage(2);
    EXPECT_EQ(TallyPageCount(), 2);
    EXPECT_EQ(TallyPageItemCount(), 1);
    EXPECT_EQ(TallyLoadedPageName(), "表紙");
    // A page number past the last one gives an empty page and does not throw.
    LoadTallyPage(3);
    EXPECT_EQ(TallyPageItemCount(), 0);
    EXPECT_EQ(ReadTallyPageNames(), (std::vector<std::string>{"1枚目", "表紙"}));
}

TEST_F(TallySheetTest, OverfullAndEmptyCompositions) {
    OpenTallyPageFile();
    CloseTallyPageFile();
    // Closing a composition without any item leaves no page file behind.
    EXPECT_FALSE(FileExists(TallyPageFilePath()));

    OpenTallyPageFile();
    // A page holds 2000 items. X runs from 0 to 2000, so finding 1999 in the last slot shows that
    // the surplus item was left out and did not overwrite an earlier one.
    for (int i = 0; i < 2001; ++i) MakeLineItem(0, i, 0, i, 1);
    CloseTallyPageFile();
    LoadTallyPage(1);
    EXPECT_EQ(TallyPageItemCount(), 2000);
    EXPECT_EQ(+TallyPageItemAt(1999).X1, 1999);
}

// Counts that do not fit the file read as damaged and load nothing.
TEST_F(TallySheetTest, DamagedPageFileLoadsNothing) {
    OpenTallyPageFile();
    MakeLineItem(0, 1, 2, 3, 4);
    CloseTallyPageFile();
    std::string good = FileBytes(TallyPageFilePath());
    struct Case {
        const char* What;
        size_t At;
        // Offset 214 is the page count and 218 the item count in the first head. The intact file
        // has 218 + 35 + 135 = 388 bytes, whereas nine heads alone would reach to 218 + 9 × 35 =
        // 533.
        int32_t Value;
    } cases[] = {{"item count above 2000", 218, 2001}, {"items past the end", 218, 2}, {"heads past the end", 214, 9}};
    for (const Case& c : cases) {
        std::string bad = good;
        // The offsets need not be aligned for a 32-bit integer, so the value is copied in as
        // bytes.
        std::memcpy(bad.data() + c.At, &c.Value, 4);
        TMemoryStream(bad).SaveToFile(TallyPageFilePath());
        LoadTallyPage(1);
        EXPECT_EQ(TallyPageItemCount(), 0) << c.What;
        EXPECT_TRUE(TallyPageDamaged()) << c.What;
    }
    // Loading the intact bytes again must also clear the damage flag left by the last case.
    TMemoryStream(good).SaveToFile(TallyPageFilePath());
    LoadTallyPage(1);
    EXPECT_FALSE(TallyPageDamaged());
    EXPECT_EQ(TallyPageItemCount(), 1);
}

TEST(TallyTextAnchor, BasePointsPutTheAnchorOnTheBox) {
    struct Case {
        Byte Base;
        double X, Y;
        // The start point is the middle of the box. Bases 1 to 3 put the anchor on the low X edge,
        // 4 to 6 on the centre, 7 to 9 on the high X edge, and within each three Y rises. Base 1
        // gives 1000 - 300 = 700 and 500 - 50 = 450; base 0 acts like 5. The alignment codes go 1,
        // 0, 255 from the low edge to the high one.
        Byte H, V;
    } cases[] = {{0, 1000, 500, 0, 0},   {1, 700, 450, 1, 1},   {2, 700, 500, 1, 0},   {3, 700, 550, 1, 255},
                 {4, 1000, 450, 0, 1},   {5, 1000, 500, 0, 0},  {6, 1000, 550, 0, 255}, {7, 1300, 450, 255, 1},
                 {8, 1300, 500, 255, 0}, {9, 1300, 550, 255, 255}};
    for (const Case& c : cases) {
        TallyText t;
        t.BasePoint = c.Base;
        t.StartX = 1000, t.StartY = 500, t.Width = 601, t.Height = 101;  // halves 300 and 50
        TTextAnchor a = TextAnchor(t);
        EXPECT_EQ(a.X, c.X) << int(c.Base);
        EXPECT_EQ(a.Y, c.Y) << int(c.Base);
        EXPECT_EQ(a.HAlign, c.H) << int(c.Base);
        EXPECT_EQ(a.VAlign, c.V) << int(c.Base);
    }
}

// A damaged layout file of a few dozen bytes whose counts run far past the
// entries it holds: each list takes the entries held (and no more than a
// short run of defaulted ones), never a list as long as the count. On the
// old reader each of these counts took seconds and a large share of memory.
TEST_F(TallySheetTest, CountsPastTheHeldEntriesNeverDriveTheLists) {
    const size_t bound = 1 + 100;  // the held entry and at most a hundred defaulted ones
    // The second count is the largest signed 32-bit value, where a loop bound or size computed as
    // count + 1 would overflow.
    for (const char* count : {"100000", "2147483647"}) {
        const std::string n(count);
        SaveFileBytes(TallyLayoutPath(), "[集計リスト]\r\nエリア数=" + n + "\r\nエリア種類1=3\r\n文字数=" + n +
                                             "\r\n文字種1=7\r\n枠数=" + n + "\r\n枠行数1=2\r\n列数=" + n +
                                             "\r\n列位置1=25\r\n");
        const TallyLayout l = LoadTallyLayout(0);
        EXPECT_LE(l.Areas.size(), bound) << count;
        EXPECT_LE(l.Texts.size(), bound) << count;
        EXPECT_LE(l.Frames.size(), bound) << count;
        EXPECT_LE(l.Columns.size(), bound) << count;
        // Stops the test before the element reads below, which would be undefined on an empty
        // list.
        ASSERT_FALSE(l.Areas.empty() || l.Texts.empty() || l.Frames.empty() || l.Columns.empty());
        EXPECT_EQ(l.Areas[0].Kind, 3);
        EXPECT_EQ(l.Texts[0].Kind, 7);
        EXPECT_EQ(l.Frames[0].RowCount, 2);
        EXPECT_EQ(l.Columns[0], 25);
    }
    // A count below the entries held still ends the list.
    SaveFileBytes(TallyLayoutPath(), "[集計リスト]\r\nエリア数=1\r\nエリア種類1=3\r\nエリア種類2=2\r\n");
    EXPECT_EQ(LoadTallyLayout(0).Areas.size(), 1u);
}

// Range height 200 mm over rows of 5 mm: 40 rows a page, 45 records on two.
TEST_F(TallySheetTest, FortyFiveRecordsFillTwoPages) {
    // No area id is stored, so an area's id defaults to its position: text 1 belongs to the row
    // area and text 2 to the footer.
    Ini({{"エリア数", "2"}, {"エリア種類1", "3"}, {"エリア縦幅1", "5"}, {"エリア始点Ｘ1", "5"},
         {"エリア終点Ｘ1", "292"}, {"エリア種類2", "1"}, {"エリア始点Ｙ2", "0"}, {"エリア終点Ｙ2", "5"},
         {"エリア始点Ｘ2", "5"}, {"文字数", "2"}, {"文字種1", "7"}, {"文字エリアＩＤ1", "1"}, {"文字サイズ1", "3"},
         {"文字始点Ｘ1", "10"}, {"文字始点Ｙ1", "2.5"}, {"文字種2", "1"}, {"文字エリアＩＤ2", "2"},
         {"文字列2", "?0"}, {"文字サイズ2", "3"}});
    for (int i = 1; i <= 45; ++i) AddRecord("柱" + std::to_string(i));
    TallyLayout l = LoadTallyLayout(0);
    BuildTallyPages(l);
    std::string bytes = FileBytes(TallyPageFilePath());
    int32_t pages, first, second;
    std::memcpy(&pages, bytes.data() + 214, 4);
    std::memcpy(&first, bytes.data() + 218, 4);
    // The second page's head starts 35 bytes after the first.
    std::memcpy(&second, bytes.data() + 218 + 35, 4);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(first, 41);  // the footer text and 40 rows
    // Five remaining rows and the footer, which is repeated on each page.
    EXPECT_EQ(second, 6);
    for (int page : {1, 2}) {
        LoadTallyPage(page);
        ASSERT_GT(TallyPageItemCount(), 0);
        // The footer is the first item of the page and is stored with its placeholder. "?0"
        // becomes the total page count only on expansion, as that count is not known while the
        // first page is being composed.
        EXPECT_EQ(ExpandPagePlaceholders(TallyPageItemAt(0).Text.str(), TallyPageCount()), "2");
    }
    LoadTallyPage(2);
    EXPECT_EQ(TallyPageItemAt(1).Text.str(), "柱41");
    // Record 41 is the first row of page 2. Its row has its top at 20500 and the text lies 2.5 mm
    // below that; X is the area's 5 mm plus the text's 10 mm.
    EXPECT_EQ(+TallyPageItemAt(1).Y1, 20500 - 250);
    EXPECT_EQ(+TallyPageItemAt(1).X1, 1500);
}

// A title prints for the first record, when its value changes, and at the
// top of every page; a multi-row area prints n - 1 rows.
TEST_F(TallySheetTest, TitlesAndMultiRowAreas) {
    Ini({{"範囲始点Ｙ", "190"}, {"エリア数", "2"}, {"エリア種類1", "2"}, {"エリア縦幅1", "5"},
         {"エリア種類2", "4"}, {"エリア縦幅2", "5"}, {"文字数", "2"}, {"文字種1", "7"}, {"文字エリアＩＤ1", "1"},
         {"文字サイズ1", "3"}, {"文字種2", "19"}, {"文字エリアＩＤ2", "2"}, {"文字サイズ2", "3"}});
    // Rows from 205 down to 190: three rows of 5 mm a page.
    AddRecord("A");
    // The title is still "A", so only the piece row p2 follows. The first record had no pieces and
    // gave just its title row.
    AddRecord("A", 2);
    // The title "B" takes the third and last row of page 1. Its piece rows go to page 2, where the
    // title is repeated first: "B", "q2", "q3".
    AddRecord("B", 3);
    // The rows of a multi-row area begin with the second piece, index 1; the first piece does not
    // appear in them.
    gPreDataList->GetItem(1)->PieceName[1].set("p2");
    gPreDataList->GetItem(2)->PieceName[1].set("q2");
    gPreDataList->GetItem(2)->PieceName[2].set("q3");
    BuildTallyPages(LoadTallyLayout(0));
    std::vector<std::vector<std::string>> pages;
    for (const std::string& n : ReadTallyPageNames()) {
        (void)n;
        // The names serve only to count the pages; the page number is one more than the pages
        // collected so far.
        LoadTallyPage(static_cast<int>(pages.size()) + 1);
        std::vector<std::string> texts;
        for (int i = 0; i < TallyPageItemCount(); ++i) texts.push_back(TallyPageItemAt(i).Text.str());
        pages.push_back(texts);
    }
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"A", "p2", "B"}));
    EXPECT_EQ(pages[1], (std::vector<std::string>{"B", "q2", "q3"}));
}

// A header text whose value changes starts a new page before the record.
TEST_F(TallySheetTest, HeaderChangeStartsANewPage) {
    Ini({{"エリア数", "2"}, {"エリア種類1", "0"}, {"エリア始点Ｙ1", "195"}, {"エリア終点Ｙ1", "205"},
         {"エリア種類2", "3"}, {"エリア縦幅2", "5"}, {"文字数", "2"}, {"文字種1", "7"}, {"文字エリアＩＤ1", "1"},
         {"文字サイズ1", "3"}, {"文字種2", "19"}, {"文字エリアＩＤ2", "2"}, {"文字サイズ2", "3"}});
    AddRecord("A");
    AddRecord("A");
    AddRecord("B");
    // A single-row area prints the first piece, so index 0 is what identifies each record's row.
    for (int i = 0; i < 3; ++i) gPreDataList->GetItem(i)->PieceName[0].set("r" + std::to_string(i + 1));
    BuildTallyPages(LoadTallyLayout(0));
    ASSERT_EQ(ReadTallyPageNames().size(), 2u);
    LoadTallyPage(1);
    // One header and two rows. There is room for many more rows on the page, so the break comes
    // from the header value changing to "B".
    ASSERT_EQ(TallyPageItemCount(), 3);
    EXPECT_EQ(TallyPageItemAt(0).Text.str(), "A");
    EXPECT_EQ(TallyPageItemAt(2).Text.str(), "r2");
    EXPECT_EQ(+TallyPageItemAt(1).Y1, 19500);  // rows start under the header
    LoadTallyPage(2);
    ASSERT_EQ(TallyPageItemCount(), 2);
    EXPECT_EQ(TallyPageItemAt(0).Text.str(), "B");
    EXPECT_EQ(TallyPageItemAt(1).Text.str(), "r3");
}

// Every key of a section in the order the file is written.
TEST_F(TallySheetTest, SectionKeysInWritingOrder) {
    TallyLayout l = LoadTallyLayout(2);
    l.Areas.push_back({4, 3, 500, 0, 0, 100, 500});
    TallyText t;
    // The text has to name an existing area, or saving would drop it and its twelve keys would be
    // missing from the list.
    t.AreaId = 4;
    l.Texts.push_back(t);
    TallyFrame f;
    // The two lines have no positions set, yet each gets a key, because the line count decides how
    // many are written.
    f.LineCount = 2;
    l.Frames.push_back(f);
    SaveTallyLayout(2, l);
    std::vector<std::string> want = {"用紙サイズ", "用紙始点Ｘ", "用紙始点Ｙ", "用紙終点Ｘ", "用紙終点Ｙ", "範囲始点Ｘ",
                                     "範囲始点Ｙ", "範囲終点Ｘ", "範囲終点Ｙ", "縮尺Ｘ", "縮尺Ｙ", "寸法線サイズ",
                                     "寸法文字サイズ", "枠幅", "枠文字サイズ", "$帳票タイトル$", "エリア数"};
    for (const char* k : {"エリアＩＤ", "エリア種類", "エリア縦幅", "エリア始点Ｘ", "エリア始点Ｙ", "エリア終点Ｘ",
                          "エリア終点Ｙ"})
        want.push_back(std::string(k) + "1");
    want.push_back("文字数");
    for (const char* k : {"文字種", "文字基点", "文字エリアＩＤ", "文字横幅", "文字縦幅", "文字サイズ", "文字列",
                          "文字線種", "文字始点Ｘ", "文字始点Ｙ", "文字終点Ｘ", "文字終点Ｙ"})
        want.push_back(std::string(k) + "1");
    want.push_back("枠数");
    for (const char* k : {"枠行幅", "枠行数", "枠線種１_", "枠線種２_", "枠始点Ｘ", "枠始点Ｙ", "枠終点Ｘ", "枠終点Ｙ",
                          "枠線数"})
        want.push_back(std::string(k) + "1");
    want.push_back("枠線位置1_1");
    want.push_back("枠線位置1_2");
    want.push_back("詳細数");
    // Thirteen keys for each of the 54 details, grouped by detail and not by key.
    for (int i = 1; i <= 54; ++i)
        for (const char* k : {"詳細ID", "詳細Visible", "詳細エリア", "詳細名称", "詳細Sort", "詳細UpDown", "詳細LineNo",
                              "詳細Page", "詳細NewTyp", "詳細Sub", "詳細Total", "詳細Omission", "詳細Blank"})
            want.push_back(std::string(k) + std::to_string(i));
    // The page-wide switches come after the last detail and carry no number; the columns close the
    // section.
    for (const char* k : {"詳細頁Sub", "詳細頁LineNo", "詳細頁Omission", "列数", "列位置1"}) want.push_back(k);
    TMemIniFile ini(TallyLayoutPath());
    TStringList keys;
    ini.ReadSection("木拾い集計表", keys);
    std::vector<std::string> got;
    for (int i = 0; i < keys.Count(); ++i) got.push_back(keys[i]);
    EXPECT_EQ(got, want);
    EXPECT_EQ(ini.ReadString("木拾い集計表", "詳細Visible3", ""), "0");
    EXPECT_EQ(ini.ReadString("木拾い集計表", "詳細エリア3", ""), "3");
}

// A layout whose every field differs from the defaults, written, read back
// and written again, gives the same file: no key is written that is not
// read, or read under another name.
TEST_F(TallySheetTest, EveryKeyRoundTrips) {
    const TallyLayout blank = LoadTallyLayout(1);
    TallyLayout l = blank;
    // A reference into l, so the settings below change the layout that is saved.
    TallyPageSettings& p = l.Page;
    p.PaperName.set("B4縦");
    p.PaperStartX = 110, p.PaperStartY = 120, p.PaperEndX = 36410, p.PaperEndY = 25730;
    p.RangeStartX = 710, p.RangeStartY = 720, p.RangeEndX = 35010, p.RangeEndY = 24020;
    p.ScaleX = 40, p.ScaleY = 50;
    p.DimLineSize = 350, p.DimTextSize = 250, p.FrameWidth = 450, p.FrameTextSize = 550;
    p.Title.set("木取り表（改）");
    l.Areas = {{5, 4, 650, 100, 200, 29000, 800}, {6, 9, 700, 110, 900, 29100, 1600}};
    TallyText t;
    t.Kind = 13, t.BasePoint = 7, t.AreaId = 6, t.Width = 1200, t.Height = 450, t.Size = 300, t.Text = "長さ";
    t.LineType = 2, t.StartX = 150, t.StartY = 250, t.EndX = 1350, t.EndY = 700;
    // Area 6 is the second one above, which keeps this text from being dropped on saving.
    l.Texts = {t};
    TallyFrame f;
    f.RowHeight = 500, f.RowCount = 12, f.OuterLine = 1, f.InnerLine = 3;
    f.StartX = 200, f.StartY = 300, f.EndX = 28000, f.EndY = 9000;
    f.LineCount = 3, f.LinePositions = {1500, 4200, 9900};
    l.Frames = {f};
    for (size_t i = 0; i < l.Details.size(); ++i) {
        TallyDetail& d = l.Details[i];
        const int n = static_cast<int>(i);
        d.Id = 200 + n, d.Used = true, d.AreaKind = 5, d.Name = "項目" + std::to_string(n), d.Sort = 100 - n;
        d.Descending = d.LineNo = d.TitleBreak = true;
        d.BreakKind = 2;
        d.SubTotal = d.Total = d.Omission = d.Blank = true;
    }
    l.PageSubTotal = l.PageLineNo = l.PageOmission = true;
    l.Columns = {12.5, 40, 87.25};

    // Opens the file anew on each call, so it returns what is on disk at that moment, in file
    // order.
    auto section = [&] {
        TMemIniFile ini(TallyLayoutPath());
        TStringList keys;
        ini.ReadSection("木取り表", keys);
        std::vector<std::pair<std::string, std::string>> v;
        for (int i = 0; i < keys.Count(); ++i) v.emplace_back(keys[i], ini.ReadString("木取り表", keys[i], ""));
        return v;
    };
    // The list lengths match those of l: two areas, one text, one frame with three lines, three
    // columns. Both saves therefore write the same keys in the same order and can be compared by
    // index.
    TallyLayout defaults = blank;
    defaults.Areas = {{}, {}};
    defaults.Texts = {TallyText{}};
    defaults.Frames = {TallyFrame{}};
    defaults.Frames[0].LineCount = 3;
    defaults.Columns = {0, 0, 0};
    SaveTallyLayout(1, defaults);
    const auto unset = section();
    SaveTallyLayout(1, l);
    const auto written = section();
    ASSERT_EQ(written.size(), unset.size());
    for (size_t i = 0; i < written.size(); ++i) {
        ASSERT_EQ(written[i].first, unset[i].first);
        // The counts are the same in both; every other key holds a figure of its own.
        if (written[i].first == "エリア数" || written[i].first == "文字数" || written[i].first == "枠数" ||
            written[i].first == "枠線数1" || written[i].first == "詳細数" || written[i].first == "列数")
            continue;
        // An equal value would mean that the writer did not take this key from the field changed
        // above.
        EXPECT_NE(written[i].second, unset[i].second) << written[i].first;
    }
    TallyLayout back = LoadTallyLayout(1);
    SaveTallyLayout(1, back);
    // A key the reader missed would come back as its default and differ from the first save here.
    EXPECT_EQ(section(), written);
    EXPECT_EQ(back.Page.Title.str(), "木取り表（改）");
    EXPECT_EQ(back.Areas[1].EndY, 1600);
    EXPECT_EQ(back.Texts[0].Text, "長さ");
    EXPECT_EQ(back.Frames[0].LinePositions[2], 9900);
    EXPECT_EQ(back.Details[53].Name, "項目53");
    EXPECT_EQ(back.Columns[3 - 1], 87.25);
}

// Pages 2 to 3 of 5: two printed pages holding records 41 to 120, and the
// page shown before is loaded again.
TEST_F(TallySheetTest, PrintingARangeRestoresTheShownPage) {
    // The shell returns 0 only if the tool is found; without it the printed text cannot be read,
    // and the test is skipped.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext missing";
    Ini({{"エリア数", "1"}, {"エリア種類1", "3"}, {"エリア縦幅1", "5"}, {"エリア始点Ｘ1", "5"}, {"文字数", "1"},
         {"文字種1", "7"}, {"文字エリアＩＤ1", "1"}, {"文字サイズ1", "3"}, {"文字始点Ｙ1", "2.5"},
         {"範囲始点Ｙ", "5"}, {"範囲終点Ｙ", "205"}});
    for (int i = 1; i <= 200; ++i) AddRecord("R" + std::to_string(i));
    TallyLayout l = LoadTallyLayout(0);
    BuildTallyPages(l);
    ASSERT_EQ(ReadTallyPageNames().size(), 5u);
    // Page 4 lies outside the printed range, so finding it loaded afterwards cannot be a leftover
    // of printing pages 2 and 3.
    LoadTallyPage(4);
    const TScratchFolder scratch;
    const std::string pdf = scratch.File("tally_range.pdf");
    TPrinter printer;
    printer.SetFileName(pdf);
    // The last three arguments are the first and last page to print and the page to load again
    // afterwards. At 40 rows a page, pages 2 and 3 hold records 41 to 120.
    PrintTallyPages(printer, l.Page, "集計リスト", 2, 3, 4);
    EXPECT_EQ(TallyLoadedPageName(), "4枚目");
    std::string text;
    if (FILE* f = popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        pclose(f);
    }
    // The line break belongs to the search text, so a longer number that merely starts with the
    // same digits does not match.
    EXPECT_NE(text.find("R41\n"), std::string::npos) << text;
    EXPECT_NE(text.find("R120\n"), std::string::npos);
    EXPECT_EQ(text.find("R40\n"), std::string::npos);
    EXPECT_EQ(text.find("R121\n"), std::string::npos);
    // pdftotext ends each page with a form feed, so the count is the number of printed pages.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
}

TEST(TallyPaper, JisSizesAndNearestPaper) {
    TTallyPaper b4 = PaperSizeFromName("B4");
    // Tenths of a millimetre: JIS B4 is 257 × 364 mm.
    EXPECT_EQ(b4.Length, 3640);
    EXPECT_EQ(b4.Width, 2570);
    EXPECT_EQ(b4.Code, 12);
    EXPECT_EQ(PaperSizeFromName("A3").Code, 8);
    EXPECT_EQ(PaperSizeFromName("A4").Code, 9);
    EXPECT_EQ(PaperSizeFromName("A5").Code, 11);
    EXPECT_EQ(PaperSizeFromName("B5").Code, 13);
    EXPECT_EQ(PaperSizeFromName("A0").Code, 256);
    // A name that is not known, the empty one included, falls back to A4.
    for (const char* odd : {"C4", "A6", "B9", ""}) {
        EXPECT_EQ(PaperSizeFromName(odd).Length, 2970) << odd;
        EXPECT_EQ(PaperSizeFromName(odd).Code, 9) << odd;
    }
    int w = 0, h = 0;
    // Whole millimetres here, not tenths. With the flag true the result is turned to landscape, as
    // the 297 × 210 case shows.
    NearestPaperSize(257, 364, false, w, h);
    EXPECT_EQ(w, 257);
    EXPECT_EQ(h, 364);
    NearestPaperSize(210, 297, false, w, h);
    EXPECT_EQ(w, 210);
    EXPECT_EQ(h, 297);
    NearestPaperSize(297, 210, true, w, h);
    EXPECT_EQ(w, 297);
    EXPECT_EQ(h, 210);
    EXPECT_TRUE(PaperIsPortrait("B4縦"));
    EXPECT_FALSE(PaperIsPortrait("A4横"));
}

TEST(TallyView, GesturesByDirection) {
    struct Case {
        int DX, DY, Kind;
    } cases[] = {{3, 3, 1}, {30, 30, 2}, {-30, 30, 4}, {-30, -30, 5}, {30, -30, 3}, {40, 0, 2}, {0, 40, 4}};
    // With a limit of 5, a drag of 3 by 3 counts as kind 1, no real movement. On the axes (40, 0)
    // falls in with (30, 30), and (0, 40) with (-30, 30).
    for (const Case& c : cases) EXPECT_EQ(GestureKindOf(c.DX, c.DY, 5), c.Kind) << c.DX << "," << c.DY;
    TallyPageSettings page = DefaultTallyPageSettings(0);
    TTallyView v;
    v.Width = 600, v.Height = 400;
    v.Fit(page, 0);
    // The paper is relatively taller than the box: X widens about its centre
    // 14850 by Round(10500 / 400 * 600) = 15750 each way.
    EXPECT_EQ(v.X1, -900);
    EXPECT_EQ(v.X2, 30600);
    EXPECT_EQ(v.Y1, 0);
    EXPECT_EQ(v.Y2, 21000);
    // Y grows upwards on the paper and downwards on the screen, so the upper paper edge is pixel
    // row 0.
    EXPECT_EQ(v.PixelY(21000), 0);
    EXPECT_EQ(v.PixelX(0), 17);  // 900 × 600 / 31500 = 17.1
    double before = v.X2 - v.X1;
    EXPECT_TRUE(ApplyGesture(v, 2, 100, 100, 300, 200, page, 0));
    // The dragged box is 200 of 600 pixels wide and 100 of 400 high. The larger share, a third,
    // sets the zoom so that the whole box stays in view; the tolerance covers rounding to whole
    // units.
    EXPECT_NEAR(v.X2 - v.X1, before / 3, 2);
    EXPECT_FALSE(ApplyGesture(v, 2, 100, 100, 101, 101, page, 0));  // closer than 0.02 mm a pixel
    // Kind 5 ignores the positions and fits the whole sheet again, giving exactly the width from
    // before.
    EXPECT_TRUE(ApplyGesture(v, 5, 0, 0, 0, 0, page, 0));
    EXPECT_EQ(v.X2 - v.X1, before);
}

// A sheet of kind 0 on A4横 to PDF: the page size and a text at
// (100 mm, 100 mm) with codes 1/1, left edge 283.5 pt, lower edge 311.8 pt
// from the top (72 / 25.4 pt a millimetre).
TEST_F(TallySheetTest, SheetPrintsAtTrueSize) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext missing";
    TallyPageSettings page = DefaultTallyPageSettings(0);
    TallyPageSettingsRecord() = page;
    OpenTallyPageFile();
    MakeTextItem(1, 1, "HOUSE", 10000, 10000, 500);
    CloseTallyPageFile();
    LoadTallyPage(1);
    const TScratchFolder scratch;
    const std::string pdf = scratch.File("tally_sheet.pdf");
    TPrinter printer;
    printer.SetFileName(pdf);
    PrintTallyPages(printer, page, "集計リスト", 1, 1, 1);
    auto run = [](const std::string& cmd) {
        std::string out;
        // If the command cannot be started the result stays empty, and the checks on it fail with
        // that output shown.
        if (FILE* f = popen(cmd.c_str(), "r")) {
            char buf[4096];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
            pclose(f);
        }
        return out;
    };
    std::string info = run("pdfinfo '" + pdf + "'");
    // Qt's PDF writer keeps page boxes in whole points: 297 × 210 mm
    // (841.89 × 595.28 pt) arrives as 842 × 595.
    size_t at = info.find("Page size:");
    ASSERT_NE(at, std::string::npos) << info;
    double w = 0, h = 0;
    ASSERT_EQ(std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &w, &h), 2) << info;
    EXPECT_NEAR(w, 841.89, 0.5);
    EXPECT_NEAR(h, 595.28, 0.5);
    std::string box = run("pdftotext -bbox '" + pdf + "' -");
    size_t word = box.find("<word ");
    ASSERT_NE(word, std::string::npos) << box;
    // Searches from the first word onwards, so attributes earlier in the output are not picked up;
    // stod stops at the closing quote.
    auto value = [&](const char* key) { return std::stod(box.substr(box.find(key, word) + std::strlen(key))); };
    const double mm = 72 / 25.4;
    EXPECT_NEAR(value("xMin=\""), 283.5, mm);
    // The box is measured from the top of the page: 210 - 100 = 110 mm, times 72 / 25.4, is 311.8
    // pt. The tolerance is one millimetre, about 2.83 pt.
    EXPECT_NEAR(value("yMax=\""), 311.8, mm);
}

}  // namespace
