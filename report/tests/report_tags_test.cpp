/*
 * Checks how report pages are composed, numbered and saved, and how the tags in their texts are
 * replaced. One TReportWindowState carries the standard, the page being composed, the page marks
 * and the values the tags read. A run sets the standard, calls NewPage for each page, passes body
 * text through ReplaceChapterTags, stores the page count and then calls FinishPages; the results
 * are read back from disk with LoadPageFile. The tag tests skip the pages and call the replace
 * functions on plain strings, which are edited in place.
 */
#include "core/paths/open_project_testing.h"
#include "report/composition/report_tags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/paths/program_paths.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "report/tests/report_test_folder.h"
#include "tests/support/scoped_global.h"

namespace {

// An A4 portrait standard with margins 10, the header 8 below the top edge
// and the footer 6 above the bottom.
void A4Standard(TReportWindowState& s, const std::string& Folder) {
    TStatement_Kijun_Paper& p = s.Kijun.Paper;
    p.PaperSize = 10;
    p.MarginTop = p.MarginBottom = p.MarginLeft = p.MarginRight = 10;
    // Y grows upwards from the bottom edge of the sheet, so right and top are sheet size less
    // margin: 210 - 10 = 200 and 297 - 10 = 287.
    p.PrintLeft = 10;
    p.PrintBottom = 10;
    p.PrintRight = 200;
    p.PrintTop = 287;
    p.HeaderPos = 8;
    p.FooterPos = 6;
    p.ReportFolder = Folder;
    // Index 0 advances a column by 3 + 1 = 4 per line, index 1 by 5 + 2 = 7. The expected header
    // and footer positions below rest on these sums.
    s.Kijun.Fonts.Add("ＭＳ 明朝", 0, 3, 1, 0, 0, 0, 0);
    s.Kijun.Fonts.Add("ＭＳ 明朝", 0, 5, 2, 0, 0, 0, 0);
}

TPoint2D PosOf(const TStatement_Page& p, int i) { return p.Texts.GetItem(i)->Pos; }

}  // namespace

// Points worked by hand: Y = 297 - 8 = 289, the next line of that column
// 289 - (3 + 1) = 285; the centre column at (10 + 200) / 2 = 105.
TEST(ReportPages, HeaderAndFooterLinesStackPerColumn) {
    TReportTestFolder dir;
    TReportWindowState s;
    A4Standard(s, dir.File("rep"));
    // The first argument picks the column: 1 and 3 share the left one, 4, 5 and 6 the centre, 9
    // the right. Lines of one column stack in the order they are added, so L2 lands under L1
    // although C1 comes between them.
    s.Kijun.Headers.Add(1, 0, "L1");
    s.Kijun.Headers.Add(5, 1, "C1");
    s.Kijun.Headers.Add(3, 0, "L2");
    s.Kijun.Headers.Add(9, 0, "R1");
    s.Kijun.Footers.Add(4, 1, "F1");
    s.Kijun.Footers.Add(6, 1, "F2");
    int32_t page = 0;
    // The header and footer texts are put on the page here, headers first, which fixes the indices
    // 0 to 5 read below. The page number is raised from 0 to 1 through the reference.
    NewPage(s, page);
    EXPECT_EQ(page, 1);
    ASSERT_EQ(s.Page.Texts.Count(), 6);
    const struct {
        // The footers use font 1, so F2 stands at 6 - (5 + 2) = -1. Stacking runs downwards for
        // footers too and is not held at the sheet's edge.
        double x, y;
    } want[] = {{10, 289}, {105, 289}, {10, 285}, {200, 289}, {105, 6}, {105, -1}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(PosOf(s.Page, i).X, want[i].x) << i;
        EXPECT_DOUBLE_EQ(PosOf(s.Page, i).Y, want[i].y) << i;
    }
    EXPECT_EQ(s.Page.Texts.GetItem(1)->Anchor, 5);
    EXPECT_EQ(s.Page.Texts.GetItem(1)->FontIndex, 1);
}

// Fifteen pages; the heading of group 3 item 2 stands on page 7, so its
// reference reads " 7" (blanks up to the two digits of 15).
TEST(ReportPages, FinishPagesNumbersEveryPageAndResolvesMarks) {
    TReportTestFolder dir;
    TReportWindowState s;
    A4Standard(s, dir.File("rep"));
    s.Kijun.Headers.Add(7, 0, "$ページ番号$／$総ページ数$");
    int32_t page = 0;
    int32_t counters[5] = {};
    for (int n = 1; n <= 15; ++n) {
        NewPage(s, page);
        // Pages 1 to 6 refer forward to a heading not yet met, pages 8 to 15 back to a known one.
        // Both kinds have to end up with the same text.
        std::string text = n == 7 ? "３．結果%PAGE3-2%" : "参照$PAGE3-2$頁";
        // On page 7 this takes the %PAGE3-2% mark out of the text and records the current page
        // under group 3, item 2, together with a guide entry. It must run before the text is
        // added, or the mark would be stored with the page.
        ReplaceChapterTags(s, text, page, 4, counters);
        s.Page.Texts.Add(1, 0, text, 0, {20, 100});
    }
    // The mark is known as soon as the heading has been composed, before FinishPages runs.
    EXPECT_EQ(s.Values.PageMark(3, 2), 7);
    ASSERT_EQ(s.Kijun.Guides.Count(), 1);
    EXPECT_EQ(s.Kijun.Guides.GetItem(0)->Heading, "３．結果");
    EXPECT_EQ(s.Kijun.Guides.GetItem(0)->Group, 3);
    EXPECT_EQ(s.Kijun.Guides.GetItem(0)->Item, 2);
    EXPECT_EQ(s.Kijun.Guides.GetItem(0)->Page, 7);
    // FinishPages takes the total from here; both the header's total and the blank padding of
    // references depend on it, so it is set first.
    s.Kijun.Paper.PageCount = page;
    FinishPages(s);

    TStatement_Page p;
    // Read from disk, not from s.Page, which holds just one page at a time. Item 0 is the header
    // line placed by NewPage, item 1 the body text added after it.
    ASSERT_TRUE(LoadPageFile(p, dir.File("rep"), 7));
    EXPECT_EQ(p.Texts.GetItem(0)->Text, "7／15");
    EXPECT_EQ(p.Texts.GetItem(1)->Text, "３．結果");
    // Page 12 comes after the heading, yet its reference is padded to two places as well, since
    // the width follows the total and not the direction of the reference.
    ASSERT_TRUE(LoadPageFile(p, dir.File("rep"), 12));
    EXPECT_EQ(p.Texts.GetItem(0)->Text, "12／15");
    EXPECT_EQ(p.Texts.GetItem(1)->Text, "参照 7頁");
}

// Only a contents page refers forward; the headers hold no total. Composed
// twice into one folder, the second time with the reference on another
// page: each finish resolves the pages of its own run.
TEST(ReportPages, FinishPagesResolvesForwardReferencesOfEachRun) {
    TReportTestFolder dir;
    TReportWindowState s;
    A4Standard(s, dir.File("rep"));
    s.Kijun.Headers.Add(7, 0, "$ページ番号$");
    const struct {
        // The contents page precedes the heading in both runs (2 before 5, 4 before 6), so its
        // reference cannot be known when that page is composed.
        int pages, contents, heading;
    } runs[] = {{6, 2, 5}, {7, 4, 6}};
    for (const auto& run : runs) {
        int32_t page = 0;
        int32_t counters[5] = {};
        // Forgets the marks of the run before. Otherwise page 4 of the second run would find group
        // 2 item 1 already set to 5, while its own heading stands on page 6.
        s.Values.Clear();
        for (int n = 1; n <= run.pages; ++n) {
            NewPage(s, page);
            std::string text = n == run.heading ? "結果%PAGE2-1%" : n == run.contents ? "目次$PAGE2-1$／$総ページ数$" : "本文";
            ReplaceChapterTags(s, text, page, 4, counters);
            s.Page.Texts.Add(1, 0, text, 0, {20, 100});
        }
        s.Kijun.Paper.PageCount = page;
        FinishPages(s);
        TStatement_Page p;
        // Every page is read again, not just the contents page, because the second run overwrites
        // files of the first. The contents line becomes 目次5／6 in the first run and 目次6／7 in the
        // second; with totals of one digit there is no padding.
        for (int n = 1; n <= run.pages; ++n) {
            ASSERT_TRUE(LoadPageFile(p, dir.File("rep"), n));
            ASSERT_EQ(p.Texts.Count(), 2);
            EXPECT_EQ(p.Texts.GetItem(0)->Text, std::to_string(n));
            const std::string want =
                n == run.heading    ? "結果"
                : n == run.contents ? "目次" + std::to_string(run.heading) + "／" + std::to_string(run.pages)
                                    : "本文";
            EXPECT_EQ(p.Texts.GetItem(1)->Text, want) << n;
        }
    }
}

TEST(ReportTags, TotalPageMarkForms) {
    TReportWindowState s;
    // Three digits, so page numbers are filled with blanks to three places: 4 becomes two blanks
    // and 4, 99 one blank and 99.
    s.Kijun.Paper.PageCount = 120;
    // Groups are counted from 1 in the tag and from 0 in the table, items from 0 in both: [0][0]
    // answers PAGE1-0 and [19][40] answers PAGE20-40. These are the two ends of the accepted
    // range, and the cases with 21, 41 and group 0 step just past it.
    s.Values.PageMarks[0][0] = 4;
    s.Values.PageMarks[19][40] = 99;
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"p$PAGE1-0$.", "p  4."},
        {"$PAGE20-40$", " 99"},
        {"a$PAGE1-0$b$PAGE1-0$", "a  4b$PAGE1-0$"},  // first occurrence only
        {"x$PAGEnothing", "xnothing"},                // no "-": only the name goes
        {"x$PAGE1-0 open", "x0 open"},                // no closing "$": up to the "-"
        {"$PAGE21-0$", "$PAGE21-0$"},                  // outside the table: unchanged
        {"$PAGE1-41$", "$PAGE1-41$"},
        {"$PAGE0-0$", "$PAGE0-0$"},
        {"$PAGEa-1$", "$PAGEa-1$"},
        {"$PAGE-1-2$", "$PAGE-1-2$"},
        {"全$総ページ数$頁", "全120頁"},
    };
    for (const auto& c : cases) {
        std::string t = c.in;
        ReplaceTotalPageTags(s, t);
        EXPECT_EQ(t, c.out) << c.in;
    }
}

TEST(ReportTags, ChapterCountersLeadersAndMarks) {
    TReportWindowState s;
    // The counters belong to the caller and live on between calls, so the order of the following
    // expectations matters.
    int32_t n[5] = {};
    auto run = [&](std::string t) {
        ReplaceChapterTags(s, t, 4, 4, n);
        return t;
    };
    // A plus raises the counter before it is printed; without it the value is just read. Raising
    // counter 1 sets counter 2 back: after "2.2" the next $No1+$ gives 3, and $No2$ then reads 0.
    EXPECT_EQ(run("$No1+$"), "1");
    EXPECT_EQ(run("$No1+$"), "2");
    EXPECT_EQ(run("$No2+$"), "1");
    EXPECT_EQ(run("$No1$.$No2+$"), "2.2");
    EXPECT_EQ(run("$No1+$-$No2$"), "3-0");
    // One call replaces a given counter tag once; the second copy stays in the text.
    EXPECT_EQ(run("$No1+$$No1+$"), "4$No1+$");

    const struct {
        std::string in;
        std::string out;
    } leaders[] = {
        {"abcdef$・10$1", "abcdef" + std::string(14, '-') + "1"},
        {"abcdefg$・10$1", "abcdefg" + std::string(13, '-') + "1"},
        {"abcd$・20$", "abcd" + std::string(36, '-')},
        {"abcde$・20$", "abcde" + std::string(35, '-')},
        {"概要$・1$", "概要"},          // already wide enough
        {"abc$・10", "abc$・10"},       // no closing "$"
        {"abc$・x$", "abc$・x$"},
    };
    for (const auto& c : leaders) EXPECT_EQ(run(c.in), c.out) << c.in;

    // The page passed by the lambda is 4, and that is what the mark stores. The mark itself
    // vanishes from the visible text.
    EXPECT_EQ(run("１．概要%PAGE1-0%"), "１．概要");
    EXPECT_EQ(s.Values.PageMark(1, 0), 4);
    // Unclosed, without "-", outside the table or not a number: the text comes back as it was and
    // no guide is added, so the count below still shows just the one good heading.
    for (const char* bad : {"h%PAGE1-0", "h%PAGE10%", "h%PAGE21-0%", "h%PAGE1-41%", "h%PAGEx-1%"})
        EXPECT_EQ(run(bad), bad);
    EXPECT_EQ(s.Kijun.Guides.Count(), 1);
}

// The storey tags count the storeys of the building the window reports on,
// whatever the open document holds.
TEST(ReportTags, StoreyTagsCountTheBuildingHandedIn) {
    // The loop overwrites this global, which other tests read too, hence the scoped holder.
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    const struct {
        Byte Building, Open;
        const char* Text;
    } cases[] = {{1, 3, "１/1"}, {2, 1, "２/2"}, {5, 2, "５/5"}};
    for (const auto& c : cases) {
        // The two counts differ in each case, so a tag that read the open document would show
        // another digit: with 5 and 2 the text would be ２/2.
        OpenBuildInfo().FloorCount = c.Open;
        BuildingModel building;
        building.Info.FloorCount = c.Building;
        TReportWindowState s;
        s.Building = &building;
        std::string t = "$階（大）$/$階（小）$";
        ReplaceCommonTags(s, t);
        EXPECT_EQ(t, c.Text) << int(c.Building);
        TStringList lines;
        t = "$階（大）$/$階（小）$";
        // The wrapping variant has its own path to the same values and is held to the same result.
        ReplaceCommonTagsWrapped(s, t, lines);
        EXPECT_EQ(t, c.Text) << int(c.Building);
    }
}

TEST(ReportTags, CommonTagsAndTheirWrappedLines) {
    BuildingModel building;
    building.Info.FloorCount = 2;
    TReportWindowState s;
    s.Building = &building;
    s.ProjectSettings->Kouzou.FirstStoreyRC = true;
    s.Values.Site = "東京都";
    s.Values.Owner = "山田";
    s.Values.Designer = "設計室";
    s.Values.ProjectName = "山田邸";
    s.Values.YearMonth = "2026年12月";
    s.Values.Date = "2026年12月19日";
    s.Values.CommonWidth = 6;
    // The first two tags give the storey count as a full-width and as a half-width digit, which is
    // why the result starts with ２2 before the year 2026. The two RC tags together give 木造RC with
    // FirstStoreyRC set.
    std::string t = "$階（大）$$階（小）$$年月日$$年月$$1階RC混構造$$1階RC混構造_基礎$[$工事名$]";
    ReplaceCommonTags(s, t);
    EXPECT_EQ(t, "２22026年12月19日2026年12月木造RC[山田邸]");

    TStringList lines;
    // A leftover entry shows that the list is emptied even when nothing has to be wrapped.
    lines.Add("old");
    std::string w = "建築主:$建築主$.";
    ReplaceCommonTagsWrapped(s, w, lines);
    // CommonWidth is counted in bytes: 山田 takes 4, so two blanks fill it to 6 and the text after
    // the tag keeps its place.
    EXPECT_EQ(w, "建築主:山田  .");
    EXPECT_EQ(lines.Count(), 0);

    // 31 double-byte characters (62 bytes) cut after 30 characters.
    std::string longName;
    for (int i = 0; i < 31; ++i) longName += "木";
    s.Values.ProjectName = longName;
    s.Values.CommonWidth = 60;
    std::string x = "工事:$工事名$|";
    ReplaceCommonTagsWrapped(s, x, lines);
    // The string itself receives the whole name, uncut; the cut version goes to the list alone.
    EXPECT_EQ(x, "工事:" + longName + "|");
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[0], "工事:" + longName.substr(0, 60) + "|");
    // The continuation line replaces the surrounding text by blanks of equal width: 5 for 工事: in
    // front and 1 for the closing bar. The remaining character takes 2 bytes, so 58 blanks
    // complete the 60.
    EXPECT_EQ(lines[1], std::string(5, ' ') + "木" + std::string(58, ' ') + " ");
}

TEST(ReportValues, NumberAndDatesFromTheResultsOrByHand) {
    TScopedOpenProjectDir data("");
    TReportWindowState s;
    TKeisanMain results;
    // Results that were never calculated carry no usable date, so number and date stay empty.
    InitReportValues(s, results);
    EXPECT_EQ(s.Values.ReportNo, "");
    EXPECT_EQ(s.Values.Date, "");
    results.Calculated = 1;
    // A date is a count of whole days and a time a fraction of one, so their sum is one moment.
    // The report number is built from it down to the second.
    results.CalcDate = EncodeDate(2026, 3, 4) + EncodeTime(5, 6, 7, 0);
    // A mark left from an earlier composition; initialising the values has to clear it, as the
    // check for 0 below shows.
    s.Values.PageMarks[0][0] = 9;
    InitReportValues(s, results);
    EXPECT_EQ(s.Values.ReportNo, "20260304-050607");
    EXPECT_EQ(s.Values.YearMonth, "2026年03月");
    EXPECT_EQ(s.Values.Date, "2026年03月04日");
    EXPECT_EQ(s.Values.PageMark(1, 0), 0);
    // A number entered by hand takes precedence over the one derived from the calculation date.
    s.ProjectSettings->Kouzou.ReportNoByHand = true;
    s.ProjectSettings->Kouzou.ReportNo = "K-12";
    InitReportValues(s, results);
    EXPECT_EQ(s.Values.ReportNo, "K-12");
    std::string h = "No.$計算書No$ p$ページ番号$";
    ReplacePageTags(s, h, 3);
    EXPECT_EQ(h, "No.K-12 p3");
}

TEST(ReportWindowState, ProgressStepsAndCanvases) {
    TReportWindowState s;
    ShowProgressStep("nothing shown", s.Progress);  // no window: no step
    TRecordingProgressWindow w;
    w.BeginPhase("build", 10);
    s.Progress.Window = &w;
    ShowProgressStep("one", s.Progress);
    ShowProgressStep("two", s.Progress);
    ASSERT_EQ(w.Phases().size(), 1u);
    // Two steps moved the position by one each. The call made before a window was attached left no
    // trace.
    EXPECT_EQ(w.Phases()[0].lastPosition, 2);
    ASSERT_FALSE(w.Captions().empty());
    EXPECT_EQ(w.Captions().back(), "two");
    // Defaults of a fresh state: no canvas until a window supplies one, and page 1 as the current
    // page.
    EXPECT_EQ(s.GetPageCanvas(), nullptr);
    EXPECT_EQ(s.CurrentPage[0], 1);
    EXPECT_EQ(s.Mode, 1);
}

namespace {

// The iterator returns names in no fixed order, so they are sorted to be comparable. Sorting is by
// text, which would put 10.dat before 2.dat; the runs here stay below ten pages. A missing folder
// makes the iterator throw, so callers must know that it exists.
std::vector<std::string> FilesIn(const std::string& Folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(Folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// The pages waiting for the total leave nothing else in the folder: a whole
// run leaves its page files, a run stopped half way none of its waiting
// pages, and a run that moves to another folder keeps the pages of the
// first one.
TEST(ReportPages, PagesWaitingForTheTotalLeaveOnlyPageFiles) {
    TReportTestFolder dir;
    TReportWindowState s;
    A4Standard(s, dir.File("rep"));
    s.Kijun.Headers.Add(7, 0, "$ページ番号$／$総ページ数$");
    int32_t page = 0;
    // NewPage saves the page before it, so after three calls page 3 is still in memory;
    // FinishPages writes it.
    for (int n = 1; n <= 3; ++n) NewPage(s, page);
    s.Kijun.Paper.PageCount = page;
    FinishPages(s);
    EXPECT_EQ(FilesIn(dir.File("rep")), (std::vector<std::string>{"1.dat", "2.dat", "3.dat"}));
    TStatement_Page p;
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(LoadPageFile(p, dir.File("rep"), n));
        EXPECT_EQ(p.Texts.GetItem(0)->Text, std::to_string(n) + "／3");
    }

    A4Standard(s, dir.File("stopped"));
    page = 0;
    for (int n = 1; n <= 3; ++n) NewPage(s, page);
    // Stands for a run given up before FinishPages. Pages 1 and 2 were already waiting for their
    // total and have to go as well.
    DropPendingPages(s);
    // Either outcome is accepted, no folder or an empty one. The existence check comes first
    // because FilesIn throws on a missing folder.
    EXPECT_TRUE(!std::filesystem::exists(dir.File("stopped")) || FilesIn(dir.File("stopped")).empty());

    A4Standard(s, dir.File("a"));
    page = 0;
    for (int n = 1; n <= 3; ++n) NewPage(s, page);  // pages 1 and 2 saved to a
    // Page 3 is still being composed at this moment, so it goes to the new folder with the later
    // ones. Pages 1 and 2 must be finished where they were put.
    s.Kijun.Paper.ReportFolder = dir.File("b");
    for (int n = 1; n <= 2; ++n) NewPage(s, page);  // pages 3 and 4 to b
    s.Kijun.Paper.PageCount = page;
    FinishPages(s);
    EXPECT_EQ(FilesIn(dir.File("a")), (std::vector<std::string>{"1.dat", "2.dat"}));
    EXPECT_EQ(FilesIn(dir.File("b")), (std::vector<std::string>{"3.dat", "4.dat", "5.dat"}));
    // The last page is written by FinishPages itself, and its total counts the pages of both
    // folders.
    ASSERT_TRUE(LoadPageFile(p, dir.File("b"), 5));
    EXPECT_EQ(p.Texts.GetItem(0)->Text, "5／5");
}
