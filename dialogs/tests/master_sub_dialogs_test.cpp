// The master editor's small dialogs: price-user names, the hardware maker
// choice with its one-folder-name rule, and the anchor placement.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "core/masters/general_masters.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "dialogs/master_sub_dialogs_model.h"
#include "dialogs/ui/master_sub_dialogs.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"

namespace fs = std::filesystem;

namespace {

// Each row pins one rule for a maker name that will be joined to a path. Separators of both kinds,
// a drive colon, control characters and the two dot entries are refused. "..x" passes, so only the
// exact name ".." is barred and not the prefix, and a space or non-ASCII text is allowed.
TEST(MasterSubDialogs, SingleFolderNames) {
    struct Case { const char* name; bool ok; };
    const Case cases[] = {{"Kanamono", true}, {"金物 A社", true}, {"", false},    {".", false},
                          {"..", false},      {"a/b", false},     {"a\\b", false}, {"C:", false},
                          {"x\n", false},     {"..x", true},      {"\x81/\x81.", false}, {"a\x82", false}};
    for (const Case& c : cases) EXPECT_EQ(IsSingleFolderName(c.name), c.ok) << c.name;
}

// The anchors number a 3 × 3 grid row by row, so the column is anchor % 3 and the row is anchor /
// 3. Each column moves the form left by half its width (125) and each row moves it up by half its
// height (62). Anchor 5 is column 2, row 1: left 500 - 250 = 250, top 300 - 62 = 238.
TEST(MasterSubDialogs, AnchorPlacesTheForm) {
    struct Case { int anchor, left, top; };
    // A 250 × 124 form at (500, 300).
    const Case cases[] = {{0, 500, 300}, {1, 375, 300}, {2, 250, 300}, {4, 375, 238}, {5, 250, 238}, {8, 250, 176}};
    for (const Case& c : cases)
        EXPECT_EQ(AnchoredTopLeft(c.anchor, 500, 300, 250, 124), std::make_pair(c.left, c.top)) << c.anchor;
}

TEST(MasterSubDialogs, MakerChoiceOffersOnlyFoldersWithTheirIni) {
    TScratchFolder scratch;
    // Both overrides are declared after the scratch folder, so they are destroyed before it.
    TScopedGlobal<std::string> dir(gMetalDir, scratch.Path());
    TScopedGlobal<std::string> path(gMetalPath, "/current/");
    EXPECT_TRUE(MetalMakerChoices().empty());
    // With no choices the call returns the current path at once. No timer is queued here to answer
    // a dialog, so a modal window would block the test.
    EXPECT_EQ(SelectMetalFolder(), "/current/");  // nothing to choose: nothing shown

    // Of the three folders only MakerA may be offered: NoIni lacks the ini file, and .hidden gets
    // one below but is still left out because of its name.
    for (const char* folder : {"MakerA", "NoIni", ".hidden"}) fs::create_directories(fs::path(scratch.Dir()) / folder);
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the folders are scanned.
    std::ofstream(fs::path(scratch.Dir()) / "MakerA" / "MetalMaker.ini") << "[会社]\n";
    std::ofstream(fs::path(scratch.Dir()) / ".hidden" / "MetalMaker.ini") << "[会社]\n";
    const auto choices = MetalMakerChoices();
    ASSERT_EQ(choices, std::vector<std::string>{"MakerA"});
    EXPECT_EQ(MetalFolderOf(choices, "MakerA"), scratch.Path() + "MakerA");
    // A name is accepted only if it is in the list of choices. Path forms that would lead to a
    // real folder, such as "../MakerA", therefore fall back to the current path just as an empty
    // name does.
    for (const char* bad : {"NoIni", "../MakerA", "MakerA/..", ""}) EXPECT_EQ(MetalFolderOf(choices, bad), "/current/") << bad;

    // One maker is still shown: 確定 takes it; Escape and 中止 give up.
    for (const char* answer : {"確定", "Escape", "中止"}) {
        SCOPED_TRACE(answer);
        bool shown = false;
        // The timer has to be queued before SelectMetalFolder, which does not return until its
        // modal dialog closes. The zero timer then fires inside the dialog's own event loop and
        // answers it.
        QTimer::singleShot(0, [&] {
            auto* dlg = dynamic_cast<TMFSelect*>(QApplication::activeModalWidget());
            if (!dlg) return;
            // Set only once the dialog is found, so the check after the call proves that a single
            // choice did not skip the dialog.
            shown = true;
            EXPECT_EQ(dlg->windowTitle(), ToQString("仕口選択"));
            EXPECT_EQ(dlg->cmbList->count(), 1);
            if (std::string(answer) == "Escape") {
                // Sending the key straight to the dialog makes the result independent of which
                // child widget has the focus.
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(dlg, &esc);
                return;
            }
            auto* b = dlg->findChild<QPushButton*>(std::string(answer) == "確定" ? "btnOk" : "btnCancel");
            // A failed ASSERT leaves only this lambda, not the whole test.
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), ToQString(answer));
            b->click();
        });
        const std::optional<std::string> chosen = SelectMetalFolder();
        EXPECT_TRUE(shown);
        if (std::string(answer) == "確定") {
            EXPECT_EQ(chosen, scratch.Path() + "MakerA");
        } else {
            // Giving up yields an empty optional, which callers must tell apart from the current
            // path returned when there was nothing to choose.
            EXPECT_FALSE(chosen.has_value());
        }
    }
}

TEST(MasterSubDialogs, PriceUserNames) {
    TScratchFolder scratch;
    TScopedGlobal<std::string> folder(gMastZaiDir, scratch.Dir());
    // The scratch folder is still empty, so all ten names are defaults. The names use 1-based
    // numbers: index 0 gives 1 and index 9 gives 10.
    auto names = LoadPriceUserNames();
    EXPECT_EQ(names[0], "ﾕｰｻﾞｰ1");
    EXPECT_EQ(names[9], "ﾕｰｻﾞｰ10");
    EXPECT_EQ(PriceUserLabel(0), "ユーザ１");
    EXPECT_EQ(PriceUserLabel(9), "ユーザ１０");

    // A file with three rows keeps them and gets defaults for the rest.
    TList_MastGeneral three("\\MastTankaUser.CSV");
    for (const char* n : {"本社", "工場", "代理店"}) {
        TMastGeneral rec;
        rec.Name = n;
        // A non-zero price makes it visible later that confirming the dialog drops everything but
        // the name.
        rec.Price = 99;
        three.Append(rec);
    }
    three.SaveToFolder(gMastZaiDir);
    names = LoadPriceUserNames();
    EXPECT_EQ(names[2], "代理店");
    EXPECT_EQ(names[3], "ﾕｰｻﾞｰ4");

    // 確定 without a change writes ten rows that hold only the names.
    TMF004 dlg(nullptr);
    // Column 0 holds the fixed label and column 1 the editable name. The dialog is built after the
    // file was saved, so its first row already shows 本社.
    EXPECT_EQ(dlg.grdTankaUser->item(9, 0)->text(), ToQString("ユーザ１０"));
    EXPECT_EQ(dlg.grdTankaUser->item(0, 1)->text(), ToQString("本社"));
    dlg.grdTankaUser->item(4, 1)->setText(ToQString("設計事務所"));
    dlg.Confirm();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // A fresh list is read back so that the checks see the file and not the state of the dialog.
    TList_MastGeneral back("\\MastTankaUser.CSV");
    back.LoadFromFolder(gMastZaiDir);
    ASSERT_EQ(back.Count(), 10);
    EXPECT_EQ(back.Get(0)->Name, "本社");
    EXPECT_EQ(back.Get(0)->Price, 0);
    EXPECT_EQ(back.Get(4)->Name, "設計事務所");
    EXPECT_EQ(back.Get(9)->Name, "ﾕｰｻﾞｰ10");
    // The code written is the 0-based row index, so the tenth row has code 9 although its name
    // ends in 10.
    EXPECT_EQ(back.Get(9)->Code, 9);
}

}  // namespace
