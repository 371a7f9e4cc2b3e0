// TMF100 offscreen: a pin fitting added on page 0 swaps the pin pages of a
// maker with placement 7, and a pin set is added and written on 確定.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "dialogs/ui/set_masters_dialog.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"
#include "tests/support/screenshots.h"

namespace fs = std::filesystem;

namespace {

// Prepares the fittings masters with a maker file in a scratch folder and catches message boxes.
// The metal path has to be set before the lists are loaded, and the dialog service is detached in
// teardown while the scripted object still exists.
class SetMastersWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Binary mode writes the bytes exactly as given, with no line-end translation.
        std::ofstream(fs::path(fScratch.Dir()) / "MetalMaker.ini", std::ios::binary)
            << "[\x89\xef\x8e\xd0]\r\n\x94\x7a\x92\x75=7\r\n";  // [会社] 配置=7
        fMetal.emplace(gMetalPath, fScratch.Dir());
        LoadMasterLists();
        // A placeholder row that page 0 does not show: after one fitting is added the page lists
        // one item, while the master list counts two at the end.
        TMastGeneral blank;
        blank.Name = "-";
        blank.Ints[1] = 99;
        gMastMetal->Append(blank);
        SetDialogService(&fDialogs);
    }
    void TearDown() override {
        SetDialogService(nullptr);
        FreeMasterLists();
    }
    // Finds a widget by its object name and type. EXPECT is used because ASSERT cannot be used in
    // a function that returns a value.
    template <class W>
    static W* Field(TMF100& Dlg, const char* Name) {
        W* w = Dlg.findChild<W*>(Name);
        EXPECT_NE(w, nullptr) << Name;
        return w;
    }

    TScratchFolder fScratch;
    TScriptedDialogs fDialogs;
    std::optional<TScopedGlobal<std::string>> fMetal;
};

}  // namespace

TEST_F(SetMastersWindow, PinFittingSwapsThePinPagesAndASetIsWritten) {
    TMF100 dlg(nullptr);
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), ToQString("マスター[金具]"));
    // Every page entry keeps its place; those the masters do not use are
    // greyed and say why.
    for (QAction* a : dlg.mnuPages) EXPECT_TRUE(a->isVisible()) << a->text().toStdString();
    // Before any pin fitting exists, page 1 is open and page 4 is closed; adding one below
    // reverses this.
    EXPECT_TRUE(dlg.mnuPages[1]->isEnabled());
    EXPECT_FALSE(dlg.mnuPages[4]->isEnabled());
    EXPECT_FALSE(dlg.mnuPages[4]->statusTip().isEmpty());
    Field<QLineEdit>(dlg, "edtName")->setText("DP12");
    Field<QComboBox>(dlg, "cmbTan")->setCurrentIndex(1);
    Field<QLineEdit>(dlg, "edtTanka")->setText("30");
    auto* kind = Field<QComboBox>(dlg, "cmbSyurui");
    // The kind is chosen by its stored value 4, not by its position, so the order of the list may
    // change.
    kind->setCurrentIndex(kind->findData(4));
    dlg.btnAdd->click();
    ASSERT_EQ(dlg.List(0)->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.List(0)->topLevelItem(0)->text(4), ToQString("ピン"));
    for (QAction* a : dlg.mnuPages) EXPECT_TRUE(a->isVisible()) << a->text().toStdString();
    // The menu has to react to the add itself; the dialog is neither confirmed nor reopened in
    // between.
    EXPECT_FALSE(dlg.mnuPages[1]->isEnabled());
    EXPECT_FALSE(dlg.mnuPages[1]->statusTip().isEmpty());
    EXPECT_TRUE(dlg.mnuPages[4]->isEnabled());
    EXPECT_TRUE(dlg.mnuPages[5]->isEnabled());

    dlg.mnuPages[4]->trigger();
    EXPECT_EQ(dlg.windowTitle(), ToQString("マスター[ピン設定(相手側)]"));
    for (const char* cnt : {"edtJSPin_Cnt1", "edtJSPin_Cnt2", "edtJSPin_Cnt3"}) Field<QLineEdit>(dlg, cnt)->setText("2");
    Field<QLineEdit>(dlg, "edtJSPin_Hmin")->setText("120");
    Field<QLineEdit>(dlg, "edtJSPin_Hmax")->setText("240");
    dlg.btnAdd->click();
    ASSERT_EQ(dlg.List(4)->topLevelItemCount(), 1);
    // The set's text combines the fitting name entered on page 0 with the count entered here, so a
    // page sees rows added on another page before anything is saved.
    EXPECT_EQ(dlg.List(4)->topLevelItem(0)->text(3), ToQString("DP12 x 2"));
    EXPECT_EQ(dlg.List(4)->topLevelItem(0)->text(6), ToQString("120～240"));
    SaveShot(dlg, QStringLiteral("tmf100.png"));
    dlg.btnAdd->click();  // the same set again
    // The input fields still hold the same values, so the second click builds an identical set. It
    // is refused with a message, which the scripted service records instead of opening a box.
    EXPECT_EQ(fDialogs.LastText(), "同じマスターが登録されています。");
    EXPECT_EQ(dlg.List(4)->topLevelItemCount(), 1);
    ASSERT_TRUE(dlg.Confirm());
    // Reading the file into a new list proves that confirming wrote the set to the metal path.
    TList_MastGeneral back("\\MastJSPinSet.CSV");
    back.LoadFromFolder(gMetalPath);
    ASSERT_EQ(back.Count(), 1);
    // The upper height limit is kept in slot 9 as a plain number, matching the 240 typed above.
    EXPECT_EQ(back.Get(0)->Ints[9], 240);
    EXPECT_EQ(gMastMetal->Count(), 2);
}
