/*
 * Drives the report window and the NG list window as a user would, on a small three-page report
 * that the fixture writes as a template into a scratch folder. Opening the window composes the
 * pages, or reads them from the archive of an earlier session; turning, zooming, printing and
 * closing then work on that state. Dialog answers are queued beforehand and their texts read
 * afterwards. The model, the results, the section marks and the path variables are shared by the
 * whole program, so tests that change them put them back.
 */
#include "core/paths/open_project_testing.h"
#include "report/ui/report_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/settings/section_view_settings.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/generation/section_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/ui/qt_text.h"
#include "platform/printer.h"
#include "platform/progress.h"
#include "report/output/report_archives.h"
#include "report/output/report_printing.h"
#include "report/tables/ng_list.h"
#include "report/tests/report_test_folder.h"
#include "report/ui/ng_list_window.h"
#include "tests/support/scoped_global.h"
#include "tests/support/shell_output.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_results.h"

namespace {

void WriteLines(const std::string& File, const std::vector<std::string>& Lines) {
    TStringList l;
    for (const std::string& s : Lines) l.Add(s);
    l.SaveToFile(File);
}

// Runs of blanks as one blank.
std::string Squeezed(const std::string& Text) {
    // Only blanks are merged; line breaks stay. It lets a test look for "Pages: 3" although
    // pdfinfo pads its columns with a varying number of blanks.
    std::string out;
    for (char c : Text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

// The whole content as bytes, so that two states of a file can be compared for equality.
std::string ReadBytes(const std::string& File) {
    TMemoryStream m;
    m.LoadFromFile(File);
    return m.Bytes();
}

// Heading i stands on page i + 1. The same strings feed the template and are then looked for in
// the tree and in the PDF.
const char* const cHeadings[3] = {"１．建物概要", "２．壁量の検定", "３．検定結果"};

// A wall-quantity report of three pages, one heading on each.
struct TReportWindowFixture : ::testing::Test {
    // The order of these members matters: the paths below are built from Folder, so it must come
    // first. Destruction runs the other way, which ends the path overrides before the folder is
    // removed.
    TReportTestFolder Folder;
    TScopedOpenProjectDir Data{Folder.File("sample")};
    TScopedGlobal<std::string> Set{gHekryoStatementDir, Folder.File("set")};
    TScopedGlobal<std::string> App{gAppPath, ""};

    void SetUp() override {
        ForceDirectories(gDataDir);
        const std::string tpl = gHekryoStatementDir + "/k";
        for (const char* sub : {"/template", "/picture", "/diagram"}) ForceDirectories(tpl + sub);
        // The k.ini file and the folder k beside it belong together: the last entry names c.txt,
        // which is written to k/template below.
        WriteLines(gHekryoStatementDir + "/k.ini",
                   {"[用紙]", "サイズ=A4縦", "余白上=15", "余白下=15", "余白左=15", "余白右=15", "[フォント1]",
                    "名前=ＭＳ 明朝", "サイズ=5", "隙間=1", "[内容]", "1=3,c.txt"});
        // A T line places text and an N line starts a new page, so two N lines make three pages.
        // The %PAGE1-0% style marks turn the first line of each page into a heading for the tree.
        WriteLines(tpl + "/template/c.txt",
                   {std::string("T,左,1,") + cHeadings[0] + "%PAGE1-0%", "T,左,1,本文", "N",
                    std::string("T,左,1,") + cHeadings[1] + "%PAGE2-0%", "T,左,1,本文", "N",
                    std::string("T,左,1,") + cHeadings[2] + "%PAGE3-0%", "T,左,1,本文"});
        // The results object is shared between tests, and closing a window can mark its report as
        // current. The flag is cleared here and again in TearDown so that no test starts from what
        // another one left.
        TestResults().SetAuxFlag(0);
    }
    void TearDown() override { TestResults().SetAuxFlag(0); }

    std::unique_ptr<TFKOZ10> OpenWindow() {
        auto w = std::make_unique<TFKOZ10>(nullptr, Model(), TestResults(), 2);
        // The standard is chosen after construction but before show, so the window must not
        // compose its pages in the constructor.
        w->State().Settings->HekSta_KijunFile = "k.ini";
        w->resize(980, 590);
        w->show();
        // Lets the events raised by showing the window run, so the tests find the report ready.
        QApplication::processEvents();
        return w;
    }
    // Imitates typing without needing real keyboard focus: the focus, key and leave events are
    // sent straight to the edit. With Enter false the text is changed and then abandoned, which is
    // a case of its own.
    static void Type(QLineEdit* Edit, const QString& Text, bool Enter) {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(Edit, &in);
        Edit->setText(Text);
        if (Enter) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(Edit, &key);
        }
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(Edit, &out);
    }
    // Path of a file in the report's work folder, where the composed pages lie until they are
    // packed.
    std::string Report(const std::string& Name) const { return gDataDir + "/壁量計算書/" + Name; }
};

}  // namespace

TEST_F(TReportWindowFixture, PagesAreTurnedByTheEditTheButtonsAndTheTree) {
    auto w = OpenWindow();
    ASSERT_EQ(w->State().Kijun.Paper.PageCount, 3);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("／"));
    EXPECT_EQ(w->lblPageMax->text(), QStringLiteral("3"));
    EXPECT_EQ(w->edtPageNow->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("壁量計算書 - sample(")));

    // Numbers outside the report are brought to the nearest page, 9 to 3 and 0 to 1, and the edit
    // shows the corrected number.
    Type(w->edtPageNow, QStringLiteral("9"), true);
    EXPECT_EQ(w->edtPageNow->text(), QStringLiteral("3"));
    EXPECT_EQ(w->State().CurrentPage[0], 3);
    // Two bytes are one double-byte character, the leading numeral, and that is enough to tell the
    // three headings apart.
    EXPECT_EQ(w->State().Page.Texts.GetItem(0)->Text.substr(0, 2), std::string(cHeadings[2]).substr(0, 2));
    Type(w->edtPageNow, QStringLiteral("0"), true);
    EXPECT_EQ(w->edtPageNow->text(), QStringLiteral("1"));
    EXPECT_EQ(w->State().CurrentPage[0], 1);
    // Left without Enter: the number shown before comes back.
    Type(w->edtPageNow, QStringLiteral("2"), false);
    EXPECT_EQ(w->edtPageNow->text(), QStringLiteral("1"));
    EXPECT_EQ(w->State().CurrentPage[0], 1);

    w->btnNext->click();
    EXPECT_EQ(w->State().CurrentPage[0], 2);
    w->btnPre->click();
    w->btnPre->click();  // page 1 stays
    EXPECT_EQ(w->State().CurrentPage[0], 1);

    // The heading tree: each heading turns to its page.
    ASSERT_EQ(w->treView->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FromQString(w->treView->topLevelItem(i)->text(0)), cHeadings[i]);
    // Changing the current item is what turns the page; no click is simulated. The edit has to
    // follow, as it does for the buttons.
    w->treView->setCurrentItem(w->treView->topLevelItem(2));
    EXPECT_EQ(w->edtPageNow->text(), QStringLiteral("3"));
    EXPECT_EQ(w->State().CurrentPage[0], 3);
    w->GoToPage("2");
    EXPECT_EQ(w->State().CurrentPage[0], 2);

    // No NG row: no NG button.
    EXPECT_EQ(w->State().NG.List.Count(), 0);
    EXPECT_FALSE(w->btnNGView->isEnabled());
    // The wall-quantity check list is off by default.
    EXPECT_FALSE(w->btnChkList_Set->isEnabled());
    EXPECT_FALSE(w->btnRemake->isVisible());

    // The page is fitted: the whole A4 sheet lies inside the paint box.
    EXPECT_LE(w->pntBrd->GetWorldRect(0), 0.0);
    EXPECT_GE(w->pntBrd->GetWorldRect(3), 297.0);
    EXPECT_EQ(w->State().Fitted, 1);
    const QImage shot = w->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // Kept for a look when asked for.
    SaveShot(shot, QStringLiteral("report_window.png"));
}

TEST_F(TReportWindowFixture, NGRowsOpenTheirListAndTurnToTheirPage) {
    auto w = OpenWindow();
    TStatement_NG ng;
    // The first argument is the page the row points to, the array its section number. Zeros at the
    // end are not shown, so the title becomes "3 検定結果".
    ng.List.Add(3, std::array<int32_t, 5>{3, 0, 0, 0, 0});
    ng.List.GetItem(0)->Text = "検定結果";
    // Saved into the work folder because ShowReportKind reads the rows from there; adding them to
    // the window's state would not test that path.
    ng.SaveToFile(gDataDir + "/壁量計算書");
    w->State().Settings->HekSta_ChkList = true;
    w->ShowReportKind(0);
    EXPECT_TRUE(w->btnNGView->isEnabled());
    EXPECT_TRUE(w->btnChkList_Set->isEnabled());
    // Loading the rows enables the button but does not build the list; that waits until the user
    // asks for it.
    EXPECT_FALSE(w->NGWindow->Filled());

    ScriptedDialogs().Reset();
    // Answers must be queued before the click, since the question is asked and answered inside
    // btn_Click. Answering no leaves the list closed, and the text begins with the number of rows,
    // here 1.
    ScriptedDialogs().QueueAnswer(mrNo);
    w->btn_Click(9);
    EXPECT_FALSE(w->NGWindow->isVisible());
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1u);
    EXPECT_EQ(ScriptedDialogs().Texts()[0].rfind("1のNG情報があります。", 0), 0u);

    ScriptedDialogs().QueueAnswer(mrYes);
    w->btn_Click(9);
    EXPECT_TRUE(w->NGWindow->isVisible());
    ASSERT_EQ(w->NGWindow->TreeNG->topLevelItemCount(), 1);
    EXPECT_EQ(FromQString(w->NGWindow->TreeNG->topLevelItem(0)->text(0)), "3 検定結果");
    // The child row carries the page; the window behind turns to it and its edit follows.
    w->NGWindow->TreeNG_DblClick(w->NGWindow->TreeNG->topLevelItem(0)->child(0));
    EXPECT_EQ(w->State().CurrentPage[0], 3);
    EXPECT_EQ(w->edtPageNow->text(), QStringLiteral("3"));
    // Showing the report kind again closes the list and marks it stale.
    w->ShowReportKind(0);
    EXPECT_FALSE(w->NGWindow->isVisible());
    EXPECT_FALSE(w->NGWindow->Filled());
}

TEST_F(TReportWindowFixture, WheelZoomsOnlyOverThePageAndWithinItsLimits) {
    auto w = OpenWindow();
    TQPaintBoxWidget& box = *w->pntBrd;
    // Width of the visible world, so a smaller value means a closer view.
    auto visible = [&box] { return box.GetWorldRect(2) - box.GetWorldRect(0); };
    // Calls the handler directly and returns whether it took the event, which is how the tests
    // tell an ignored turn from one that zoomed.
    auto wheel = [&box](int32_t Delta, int32_t X, int32_t Y) {
        bool handled = false;
        box.OnMouseWheel(TShiftState(), Delta, X, Y, handled);
        return handled;
    };
    const int32_t cx = box.Width() / 2, cy = box.Height() / 2;
    const double fitted = visible();
    // Column 0 already counts as outside, so the border itself does not zoom. The unchanged width
    // below confirms that neither call had an effect.
    EXPECT_FALSE(wheel(-120, 0, cy));  // on the edge: outside
    EXPECT_FALSE(wheel(-120, box.Width() + 5, cy));
    EXPECT_DOUBLE_EQ(visible(), fitted);
    // The point under the mouse stays where it was.
    const double wx = box.PixelToWorldX(cx + 40), wy = box.PixelToWorldY(cy + 30);
    EXPECT_TRUE(wheel(120, cx + 40, cy + 30));
    EXPECT_NEAR(visible(), fitted / 1.1, 1e-6);
    // Compared within one box.Scale(), because the pixel position is a whole number and the world
    // position is not.
    EXPECT_NEAR(box.PixelToWorldX(cx + 40), wx, box.Scale());
    EXPECT_NEAR(box.PixelToWorldY(cy + 30), wy, box.Scale());
    // Far more turns than needed, to run into the limit of 1000. At the limit a further turn is
    // reported as not handled.
    for (int i = 0; i < 60; ++i) wheel(-120, cx, cy);
    EXPECT_NEAR(visible(), 1000, 1e-6);
    EXPECT_FALSE(wheel(-120, cx, cy));
    // From 1000 down to 100 is a factor of 10, and 25 steps of 1.1 give about 10.8, so 60 turns
    // surely reach the lower limit.
    for (int i = 0; i < 60; ++i) wheel(240, cx, cy);
    EXPECT_NEAR(visible(), 100, 1e-6);
    EXPECT_FALSE(wheel(120, cx, cy));
}

TEST_F(TReportWindowFixture, PdfHoldsEveryPageAndAFailedWriteKeepsTheOldFile) {
    auto w = OpenWindow();
    const std::string pdf = Folder.File("report.pdf");
    ASSERT_TRUE(w->WritePdf(pdf));
    // Error output is merged in, so a failing pdfinfo shows its message in the test's report.
    const std::string info = ShellOutput("pdfinfo '" + pdf + "' 2>&1");
    EXPECT_NE(Squeezed(info).find("Pages: 3"), std::string::npos) << info;
    // A4 in points: 210 / 25.4 * 72 is about 595 and 297 / 25.4 * 72 about 842.
    EXPECT_NE(Squeezed(info).find("Page size: 595 x 842 pts"), std::string::npos) << info;
    for (int page = 1; page <= 3; ++page) {
        const std::string text = ShellOutput("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                     pdf + "' - 2>/dev/null");
        // The heading is converted because pdftotext writes UTF-8 while the strings of the program
        // do not use it.
        const std::string heading = PathToUtf8(cHeadings[page - 1]);
        EXPECT_NE(text.find(heading), std::string::npos) << page << ": " << text;
        for (int other = 1; other <= 3; ++other)
            if (other != page) {
                // Finding a heading on its own page is not enough: a page drawn over another, or
                // drawn twice, would show up here.
                EXPECT_EQ(text.find(PathToUtf8(cHeadings[other - 1])), std::string::npos) << page;
            }
    }
    // The page on the screen is the one shown before.
    EXPECT_EQ(w->State().CurrentPage[0], 1);

    const std::string before = ReadBytes(pdf);
    // Stopped after the first page: the document is dropped, the old file stays.
    {
        TPrinter printer;
        printer.SetFileName(pdf);
        TRecordingProgressWindow progress;
        // The cancel comes after one page of three, when output has already begun; the target must
        // still hold the earlier document byte for byte.
        progress.CancelAfter(1);
        TReportPrintJob job;
        job.Last = 3;
        EXPECT_FALSE(PrintReportPages(w->State(), printer, job, 1, progress));
        EXPECT_EQ(ReadBytes(pdf), before);
        // Printing goes through the same state as the screen, so the page shown before must be
        // loaded again after a cancelled job as well.
        EXPECT_EQ(w->State().Page.Texts.GetItem(0)->Text.substr(0, 2), std::string(cHeadings[0]).substr(0, 2));
    }
    // A path whose folder does not exist fails as well and names the file.
    ScriptedDialogs().Reset();
    EXPECT_FALSE(w->WritePdf(Folder.File("nowhere") + "/x/report.pdf"));
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1u);
    EXPECT_NE(ScriptedDialogs().Texts()[0].find("report.pdf"), std::string::npos);
    EXPECT_EQ(ReadBytes(pdf), before);
}

TEST_F(TReportWindowFixture, ClosingAfterARebuildPacksAndReopeningReadsTheArchive) {
    {
        // The inner scope destroys the window before the archive is examined. Regenerated returns
        // 1 because the pages were composed in this session.
        auto w = OpenWindow();
        EXPECT_EQ(w->Regenerated(), 1);
        w->close();
    }
    const std::string archive = gDataDir + "/壁量計算書.LZH";
    ASSERT_TRUE(FileExists(archive));
    const std::string listing = ShellOutput("lha l '" + PathToUtf8(archive) + "' 2>&1");
    // Besides the three pages the archive has to hold the standard, the NG rows and the check
    // list, since the next opening composes nothing and finds them nowhere else.
    for (const char* f : {"StaKjn.dat", "StaNG.dat", "StaChkList.dat", "1.dat", "2.dat", "3.dat"})
        EXPECT_NE(listing.find(f), std::string::npos) << f << "\n" << listing;
    // Set on closing; the next opening relies on it to take the archive in place of composing
    // again.
    EXPECT_EQ(TestResults().ReportCurrent, 1);

    // The project is left: only the archive stays; the next opening with the
    // results still current extracts it and composes nothing.
    DeleteReportWorkFolders();
    // Must hold before the second opening, or the pages could come from the old work folder and
    // the archive would go untested.
    ASSERT_FALSE(DirectoryExists(gDataDir + "/壁量計算書"));
    const std::string bytes = ReadBytes(archive);
    {
        auto w = OpenWindow();
        EXPECT_EQ(w->Regenerated(), 0);
        EXPECT_EQ(w->State().Kijun.Paper.PageCount, 3);
        EXPECT_TRUE(FileExists(Report("3.dat")));
        w->close();
    }
    // A session that rebuilt nothing leaves the archive as it was, byte for byte.
    EXPECT_EQ(ReadBytes(archive), bytes);
}

TEST(NGListWindow, TreeJumpAndTransparency) {
    TScopedGlobal<std::string> app{gAppPath, ""};
    TFKOZ16 w(nullptr);
    EXPECT_EQ(w.TrackBlend->value(), 100);
    EXPECT_DOUBLE_EQ(w.windowOpacity(), 1.0);
    w.TrackBlend->setValue(85);
    EXPECT_EQ(w.edtBlend->text(), QStringLiteral("85"));
    // Compared as a whole number of 255 steps: 0.85 * 255 = 216.75, rounded to 217. This allows
    // for an opacity that is stored in such steps.
    EXPECT_EQ(qRound(w.windowOpacity() * 255), 217);
    // 30 is raised to the lower limit 50 and 120 lowered to 100. Before "ab" the slider already
    // stands at 100 and stays there.
    for (auto [text, position] : std::vector<std::pair<const char*, int>>{{"30", 50}, {"120", 100}, {"ab", 100}}) {
        w.edtBlend->setText(QString::fromLatin1(text));
        w.edtBlendExit();
        EXPECT_EQ(w.TrackBlend->value(), position) << text;
    }

    TStatement_NG ng;
    // Rows with the same section number share one branch: pages 7 and 8 fall under 3.2, page 9
    // under 3.3. The rows have no text, so the title ends with the blank that would precede it.
    ng.List.Add(7, std::array<int32_t, 5>{3, 2, 0, 0, 0});
    ng.List.Add(8, std::array<int32_t, 5>{3, 2, 0, 0, 0});
    ng.List.Add(9, std::array<int32_t, 5>{3, 3, 0, 0, 0});
    w.ShowNGList(0, ng, 1);
    EXPECT_EQ(w.TreeNG->topLevelItemCount(), 0);  // stale until asked
    w.ShowNGList(1, ng, 1);
    ASSERT_EQ(w.TreeNG->topLevelItemCount(), 2);
    EXPECT_EQ(w.TreeNG->topLevelItem(0)->text(0), QStringLiteral("3.2 "));
    ASSERT_EQ(w.TreeNG->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(w.TreeNG->topLevelItem(0)->child(1)->text(1), QStringLiteral("8"));

    std::vector<std::string> jumps;
    w.OnJump = [&](const std::string& Page) { jumps.push_back(Page); };
    // A branch has no page of its own, so a double click on it must not call OnJump. The row below
    // it passes its page as text.
    w.TreeNG_DblClick(w.TreeNG->topLevelItem(0));  // a section: nothing
    w.TreeNG_DblClick(w.TreeNG->topLevelItem(1)->child(0));
    EXPECT_EQ(jumps, (std::vector<std::string>{"9"}));
}

TEST_F(TReportWindowFixture, OpeningSortsTheSectionMarksByTheProjectsLayout) {
    // Written to disk before the window is constructed, because the constructor reads the
    // project's settings and sorts the marks by them.
    TDataWorkFile settings;
    settings.Naming.XAllocation = 1;  // X axes numbered from the right
    settings.Write(gDataDir);
    TList_TDanmen& marks = *PlanCoreLists().Danmen;
    marks.Clear();
    // Neither rising nor falling, so a sort that did nothing or ran the wrong way would be
    // noticed. Numbering from the right expects 300000, 200000, 100000.
    for (double x : {100000.0, 300000.0, 200000.0}) {
        auto d = TDanmen::CreateWith(0, 0, "X", x, 0, x, 100000, 0, 0);
        marks.Add(d);
    }
    auto w = std::make_unique<TFKOZ10>(nullptr, Model(), TestResults(), 2);
    ASSERT_EQ(marks.Count(), 3);
    EXPECT_EQ(marks.GetItem(0)->X1, 300000);
    EXPECT_EQ(marks.GetItem(1)->X1, 200000);
    EXPECT_EQ(marks.GetItem(2)->X1, 100000);
    marks.Clear();
}

// The elevation pages need a framing mark in each plan direction: the
// command that opens the report adds one at the smallest position of a
// direction that has none, names it after its grid line, and leaves a
// direction that has one as it is; the window itself adds none.
TEST_F(TReportWindowFixture, TheMarksTheReportNeedsAreAddedOnlyWhereADirectionHasNone) {
    TList_TDanmen& marks = *PlanCoreLists().Danmen;
    marks.Clear();
    // Remembered so that the three walls can be cut off again at the end; the model is shared with
    // other tests.
    const int walls = Model().Walls.Count();
    // Two walls along X at Y 1,000 and 500 mm, one along Y at X 2,000 mm.
    for (const auto& [a, b] : std::vector<std::pair<TPoint2D, TPoint2D>>{
             {{0, 100000}, {364000, 100000}}, {{0, 50000}, {364000, 50000}}, {{200000, 0}, {200000, 273000}}}) {
        TWallRec w{};
        w.ID = Model().Walls.Count() + 1;
        w.P1 = a;
        w.P2 = b;
        w.Thickness = 12000;
        Model().Walls.Append(w);
    }
    // Constructing the window must leave the list empty; the marks come from the separate call
    // below.
    auto w = std::make_unique<TFKOZ10>(nullptr, Model(), TestResults(), 2);
    EXPECT_EQ(marks.Count(), 0);
    w.reset();
    EXPECT_TRUE(EnsureSectionMarks(Model(), cSectionFraming));
    ASSERT_EQ(marks.Count(), 2);
    std::array<const TDanmen*, 2> by{};
    // Indexed by direction, 0 for a position in X and 1 for one in Y. Two marks of the same
    // direction would leave the other slot null, and the next check stops the test before it is
    // used.
    for (int i = 0; i < 2; ++i) by[marks.GetItem(i)->Kind] = marks.GetItem(i);
    ASSERT_TRUE(by[0] && by[1]);
    EXPECT_DOUBLE_EQ(by[0]->X1, 200000);  // the one X position
    EXPECT_DOUBLE_EQ(by[0]->X2, 200000);
    EXPECT_DOUBLE_EQ(by[1]->Y1, 50000);  // the smaller of the two Y positions
    for (const TDanmen* d : by) {
        EXPECT_EQ(d->Side, 0) << "framing";
        EXPECT_EQ(d->Name.str().rfind("軸組断面図", 0), 0u) << d->Name.str();
    }
    w.reset();

    // Again: both directions have a mark, nothing is added.
    EXPECT_FALSE(EnsureSectionMarks(Model(), cSectionFraming));
    EXPECT_EQ(marks.Count(), 2);

    // The user's own X mark stays the only one of its direction.
    marks.Clear();
    auto own = TDanmen::CreateWith(0, 0, "東", 364000, 0, 364000, 273000, 0, 0);
    marks.Add(own);
    // Still true, because the Y direction has no mark and receives one. In X the user's mark at
    // 364000 suffices, although a wall stands at 200000.
    EXPECT_TRUE(EnsureSectionMarks(Model(), cSectionFraming));
    ASSERT_EQ(marks.Count(), 2);
    int xs = 0;
    for (int i = 0; i < marks.Count(); ++i) xs += marks.GetItem(i)->Kind == 0;
    EXPECT_EQ(xs, 1);
    w.reset();
    // Both shared lists go back to their former state: no marks, and the wall count from before
    // the test.
    marks.Clear();
    Model().Walls.SetCount(walls);
}
