/*
 * Works the layout editor and its dialogs as a user would, through their widgets. The item and
 * detail dialogs are filled, edited and read back, which shows that values reach the caller only
 * when taken or saved. The editor test then runs in one fixed order: show the sample, add texts,
 * delete an area, print, and finally change the paper and save. Each step builds on the layout
 * left by the one before, and the saved file is read to confirm the result. Hooks and queued
 * answers stand in for the dialogs that would wait for input.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include <cstdio>
#include <cstdlib>

#include "geometry/ui/paint_box_widget.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/printer.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tally/tally_page_file.h"
#include "tally/tally_print_answer_testing.h"
#include "tally/tests/tally_fixture.h"
#include "tally/ui/tally_layout_forms.h"
#include "tally/ui/tally_print_dialog.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/screenshots.h"

namespace {

// Brings a temporary folder and a working copy of the shipped layout file, which the editor may
// save over.
class LayoutFormsTest : public TallyTest {
protected:
    LayoutFormsTest() : fTmp(gTmpPath, fRoot.Path() + "tmp/") {
        ForceDirectories(gTmpPath);
        CopyFile(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/SyukeiPre.ini", TallyLayoutPath(), false);
    }
    TScopedGlobal<std::string> fTmp;
};

TEST_F(LayoutFormsTest, ItemDialogPanels) {
    TSF004 d;
    // 4 is no panel of this dialog; it throws and the same dialog stays usable for the steps
    // below.
    EXPECT_THROW(d.ShowPanel(4), Exception);
    TallyArea a;
    d.SetArea(a);
    d.AreaKind->setCurrentIndex(3);
    // Edits 1 and 3 are the upper and lower edge in millimetres: (150 - 100) * 100 = 5000.
    d.AreaEdits[1]->setText("150");
    d.AreaEdits[3]->setText("100");
    d.TakeArea(a);
    EXPECT_EQ(a.Height, 5000);
    EXPECT_EQ(a.Kind, 3);

    std::vector<double> cols{1, 2};
    d.SetColumns(cols);
    d.ColumnCount->setValue(3);
    ASSERT_EQ(d.ColumnGrid->rowCount(), 3);
    // The table takes ownership of items passed to setItem, so they are not deleted here.
    d.ColumnGrid->setItem(0, 0, new QTableWidgetItem("40"));
    d.ColumnGrid->setItem(1, 0, new QTableWidgetItem("85.5"));
    d.ColumnGrid->setItem(2, 0, new QTableWidgetItem(""));
    d.TakeColumns(cols);
    EXPECT_EQ(cols, (std::vector<double>{40, 85.5, 0}));

    TallyFrame f;
    f.LineCount = 2;
    f.LinePositions[0] = 1000;
    f.LinePositions[1] = 2000;
    d.SetFrame(f);
    // Positions are stored in hundredths and shown in millimetres, so 2000 appears as 20.
    EXPECT_EQ(d.FrameGrid->item(1, 0)->text(), "20");
    d.FrameEdits[6]->setText("4");
    d.TakeFrame(f);
    EXPECT_EQ(f.LineCount, 4);
    EXPECT_EQ(f.LinePositions[1], 2000);
    EXPECT_EQ(f.LinePositions[3], 0);
}

// Edits in the grid reach the layout only through 保存終了.
TEST_F(LayoutFormsTest, DetailGridCancelKeepsTheLayout) {
    gTallyReportKind = 0;
    TallyLayout l = LoadTallyLayout(0);
    RefreshDetailUse(l);
    // A copy to compare with, since the check is that rejecting the dialog leaves the caller's
    // details alone.
    const auto before = l.Details;
    TSF006 d(l.Details, {false, false, false});
    // Rows 0 and 1 are edited below, and item() returns null for a cell that does not exist.
    ASSERT_GT(d.Grid()->rowCount(), 5);
    d.Grid()->item(0, 2)->setText(ToQString("変更した名称"));
    d.Grid()->item(0, 4)->setCheckState(Qt::Checked);
    d.FlagBoxes[1]->setChecked(true);
    d.reject();
    EXPECT_EQ(l.Details[0].Name, before[0].Name);
    EXPECT_FALSE(l.PageLineNo);

    // The same dialog object goes on after reject() with its edits still in the grid, so the new
    // name and the flag are saved further down.
    d.Grid()->item(1, 3)->setText("x");
    d.SaveAndClose();  // a bad sort number keeps the dialog open
    EXPECT_EQ(d.result(), QDialog::Rejected);
    d.Grid()->item(1, 3)->setText("7");
    d.SaveAndClose();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Column 0 holds the detail's number, counted from 1. The row order need not match Details, so
    // the entry is found by number - 1, not by row.
    const int id = d.Grid()->item(0, 0)->text().toInt();
    EXPECT_EQ(d.Details()[static_cast<size_t>(id - 1)].Name, "変更した名称");
    EXPECT_TRUE(d.PageFlags()[1]);
}

// The default 集計リスト layout in the editor: areas outlined, fields as
// placeholders; a text added by a click; the sample printed to PDF.
TEST_F(LayoutFormsTest, EditorShowsTheSampleAndAddsTexts) {
    gTallyReportKind = 0;
    TSF003 e;
    e.resize(1000, 700);
    e.show();
    // The sample is counted once the window has been shown and its events have run.
    QCoreApplication::processEvents();
    ASSERT_GT(TallyPageItemCount(), 50);
    bool placeholder = false;
    for (int i = 0; i < TallyPageItemCount(); ++i) placeholder |= TallyPageItemAt(i).Text.str() == "$材種$";
    EXPECT_TRUE(placeholder);
    SaveShot(e, QStringLiteral("tsf003.png"));

    const size_t texts = e.Layout().Texts.size();
    // Replaces the text dialog: it fills in the new text and returns true, as pressing OK would.
    e.OnEditText = [](TallyText& t) {
        t.Kind = 1;
        t.Text = "追加";
        t.Size = 300;
        return true;
    };
    e.SetMode(lemAddText);
    // In the data row (y 179 .. 185 mm): the point is relative to its upper
    // left corner.
    e.ClickAt(10000, 18200);
    ASSERT_EQ(e.Layout().Texts.size(), texts + 1);
    EXPECT_EQ(e.Layout().Texts.back().StartX, 10000 - 500);
    EXPECT_EQ(e.Layout().Texts.back().StartY, 18500 - 18200);

    // A right click runs nothing.
    const int x = e.View().PixelX(10000), y = e.View().PixelY(18200);
    e.HandleMouse(1, ssRight, x, y);
    e.HandleMouse(3, 0, x, y);
    EXPECT_EQ(e.Layout().Texts.size(), texts + 1);
    e.HandleMouse(1, ssLeft, x, y);
    e.HandleMouse(3, 0, x, y);
    EXPECT_EQ(e.Layout().Texts.size(), texts + 2);

    // Queued before the click, because the question about deleting is asked while ClickAt runs.
    ScriptedDialogs().QueueAnswer(mrOk);
    e.SetMode(lemDeleteArea);
    e.ClickAt(10000, 18200);
    EXPECT_EQ(e.Layout().Areas.size(), 2u);

    // The printed file can be examined only where pdftotext is installed; elsewhere this part is
    // skipped and the rest still runs.
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        const TScratchFolder scratch;
        const std::string pdf = scratch.File("tally_layout_sample.pdf");
        Printer().SetFileName(pdf);
        // Answers for the print dialog with the page range 1 to 1.
        SetTallyPrintAnswer([](int Count, int, int& From, int& To) {
            EXPECT_EQ(Count, 1);  // the sample is one page
            From = To = 1;
            return true;
        });
        e.PrintSample();
        // The answer hook and the printer's file name outlive this test, so both are put back
        // before anything else prints.
        SetTallyPrintAnswer(nullptr);
        Printer().SetFileName("");
        std::string text;
        if (FILE* f = popen(("pdftotext '" + pdf + "' -").c_str(), "r")) {
            char buf[4096];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
            pclose(f);
        }
        EXPECT_NE(text.find(Cp932ToUtf8("$帳票タイトル$")), std::string::npos) << text;
        EXPECT_NE(text.find(Cp932ToUtf8("名称")), std::string::npos) << text;
    }

    e.ChoosePaperName("B4縦");
    e.SaveAndClose();
    TMemIniFile ini(TallyLayoutPath());
    EXPECT_EQ(ini.ReadString("集計リスト", "用紙サイズ", ""), "B4縦");
    // B4縦 is 364 mm high; less the 5 mm margin the range ends at 359, which the file holds in
    // millimetres.
    EXPECT_EQ(ini.ReadString("集計リスト", "範囲終点Ｙ", ""), "359");
    EXPECT_EQ(ini.ReadString("集計リスト", "エリア数", ""), "2");
}

}  // namespace
