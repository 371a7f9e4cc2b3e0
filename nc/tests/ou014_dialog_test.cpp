/*
 * Drives the OU014 settings dialog through its own steps: Begin loads the options, tests change
 * child widgets by object name and call the click handlers directly, and the outcome is read from
 * the dialog result, OwnSettings, End or DialogToSettings. Message boxes go to the scripted
 * dialogs, which keep the texts and hand back queued answers. The master folder and the hardware
 * maker are globals replaced for the length of one test. Lengths are held in hundredths of a
 * millimetre and shown in millimetres.
 */
#include "nc/ui/ou014_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"

using nc_ou014::TKakoSet;

namespace {

class OU014Dialog : public ::testing::Test {
protected:
    // ScriptedDialogs() is shared by the tests, so an earlier test's count and last text must go
    // before this one reads them.
    void SetUp() override { ScriptedDialogs().Reset(); }
    template <class T>
    T* Child(const char* Name) {
        // Widgets are found by Qt object name and type at run time, so a rename in the dialog
        // shows up here with the name printed, not as a build error.
        T* w = dlg.findChild<T*>(Name);
        EXPECT_NE(w, nullptr) << Name;
        return w;
    }
    void SetText(const char* Name, const std::string& Text) { Child<QLineEdit>(Name)->setText(ToQString(Text)); }
    std::string Text(const char* Name) { return FromQString(Child<QLineEdit>(Name)->text()); }
    void Open(const std::string& HouseCode, const TKakoSet& S = TKakoSet()) { dlg.Begin(S, "見本邸", HouseCode); }

    // Member order matters: mastDir needs folder's path, and dlg comes last so that it is built
    // after the globals are replaced and destroyed before they are put back.
    TPrivateFolder folder{"nuperaku-of014-"};
    TScopedGlobal<std::string> mastDir{gMastDir, folder.Path()};
    TScopedGlobal<std::unique_ptr<TMetalMaker>> maker{gMetalMaker, nullptr};
    TOF014_Dlg dlg;
};

TEST_F(OU014Dialog, JobNumberBoxFromTheHouseCode) {
    Open("12345");
    EXPECT_EQ(Text("KojiBangoE"), "12345");
    EXPECT_EQ(Text("KojiMeiE"), "見本邸");
    Open("7");
    EXPECT_EQ(Text("KojiBangoE"), "00007");
    EXPECT_EQ(dlg.windowTitle(), ToQString("NC出力設定"));
}

// The number is rounded before its range is checked: 123.6 is stored as 124, while 99999.7 becomes
// 100000, a sixth digit, and is refused.
TEST_F(OU014Dialog, OkRoundsTheJobNumberAndRefusesWhatCannotNameTheFile) {
    struct Case {
        std::string Box;
        bool Accepted;
        int Stored;
    } cases[] = {{"123.6", true, 124}, {"99999", true, 99999}, {"0", false, 0}, {"abc", false, 0},
                 {"123456", false, 0}, {"99999.7", false, 0}};
    for (const auto& c : cases) {
        ScriptedDialogs().Reset();
        Open("7");
        // The dialog object is reused, so an Accepted left by the case before would make a refused
        // number look taken.
        dlg.setResult(0);
        SetText("KojiBangoE", c.Box);
        dlg.OkBBClick();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.Accepted) << c.Box;
        if (c.Accepted) {
            EXPECT_EQ(dlg.OwnSettings().KojiBango, c.Stored) << c.Box;
            EXPECT_EQ(ScriptedDialogs().Count(), 0);
        } else {
            EXPECT_EQ(ScriptedDialogs().LastText(), nc_ou014::cJobNumberMessage) << c.Box;
            // A refusal leaves the number that Open took from the house code.
            EXPECT_EQ(dlg.OwnSettings().KojiBango, 7);
        }
    }
}

TEST_F(OU014Dialog, RafterWidthIsAskedForOnlyWhileRafterNotchesAreOn) {
    Open("7");
    Child<QRadioButton>("Taruki2RB")->setChecked(true);
    SetText("TarukiWideE", "0");
    dlg.OkBBClick();
    EXPECT_EQ(ScriptedDialogs().LastText(), "垂木加工幅を入力してください。");
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    Child<QCheckBox>("TarukiCK")->setChecked(false);
    // setChecked does not emit clicked, so the handler that disables the width box is called by
    // hand.
    dlg.TarukiCKClick();
    EXPECT_FALSE(Child<QLineEdit>("TarukiWideE")->isEnabled());
    // Answering No keeps the dialog open. Yes accepts it although the width is still 0, since the
    // width is not asked for while the notches are off.
    ScriptedDialogs().QueueAnswer(mrNo);
    dlg.OkBBClick();
    EXPECT_EQ(ScriptedDialogs().LastText(), "垂木加工は出力しません。よろしいですか？");
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ScriptedDialogs().QueueAnswer(mrYes);
    dlg.OkBBClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.OwnSettings().TarukiOn);
    EXPECT_FALSE(dlg.OwnSettings().TarukiAdd);
    EXPECT_EQ(dlg.OwnSettings().TarukiWide, 0);
}

// The default button saves what the boxes show (1.5 mm as 150), while closing hands back the
// loaded options (0). The job number and project name are still filled in on closing: B705 gives
// 705.
TEST_F(OU014Dialog, DefaultsAreStoredButTheCloseBoxRunsWithTheOptionsAsLoaded) {
    TKakoSet loaded;
    loaded.LoadFromFile(folder.Path());
    Open("B705", loaded);
    SetText("HozoClrE", "1.5");
    Child<QRadioButton>("Neta4RB")->setChecked(true);
    dlg.btnSetDefultClick();
    dlg.reject();  // the close box

    TKakoSet run = loaded;
    dlg.End(run);
    EXPECT_EQ(run.HozoClr, 0);
    EXPECT_TRUE(run.NetaWidthAdd);
    EXPECT_EQ(run.KojiBango, 705);
    EXPECT_EQ(run.KojiMei, "見本邸");
    EXPECT_EQ(run.Kanagu, 0);

    TKakoSet stored;
    stored.LoadFromFile(folder.Path());
    EXPECT_EQ(stored.HozoClr, 150);
    EXPECT_FALSE(stored.NetaWidthAdd);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

TEST_F(OU014Dialog, DefaultsThatCannotBeSavedAreSaid) {
    TScopedGlobal<std::string> none{gMastDir, folder.Path() + "no/such/folder/"};
    Open("7");
    dlg.btnSetDefultClick();
    EXPECT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_FALSE(FileExists(folder.Path() + "no/such/folder/KakoSet.ini"));
}

TEST_F(OU014Dialog, HardwareListFollowsTheHardwareMaker) {
    struct Case {
        int Placement;
        int Entry;
    } cases[] = {{5, 1}, {-1, 0}, {0, 3}, {2, 2}, {7, 0}};
    // The maker is set before Open, which picks the entry from its Kind: 5, 2 and 0 have entries
    // of their own, and -1 and 7 fall to entry 0.
    for (const auto& c : cases) {
        gMetalMaker = std::make_unique<TMetalMaker>();
        gMetalMaker->Kind = c.Placement;
        Open("7");
        EXPECT_EQ(Child<QComboBox>("KanaguCB")->currentIndex(), c.Entry) << c.Placement;
    }
    EXPECT_EQ(FromQString(Child<QComboBox>("KanaguCB")->itemText(1)), "クレテック６０mm");
    Child<QComboBox>("KanaguCB")->setCurrentIndex(2);
    TKakoSet s;
    dlg.DialogToSettings(s);
    EXPECT_EQ(s.Kanagu, 2);
}

TEST_F(OU014Dialog, EnterMovesOnInsteadOfClosing) {
    Open("7");
    // Job number 7 would pass the OK check, so a result other than Accepted shows that Enter did
    // not press OK.
    dlg.setResult(0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Child<QLineEdit>("KojiBangoE"), &enter);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

TEST_F(OU014Dialog, LengthsShowAsMillimetres) {
    TKakoSet s;
    s.ZahoriFuka = 1250;
    s.MColmAdd = false;
    Open("7", s);
    EXPECT_EQ(Text("ZahoriFukaE"), "12.5");
    EXPECT_EQ(Text("MColmWideE"), "10");
    EXPECT_TRUE(Child<QRadioButton>("MColm2RB")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>("Taruki1RB")->isChecked());
    // The digits 2 and 5 are read as 25 mm, which is stored as 2500.
    SetText("MColmFukaE", "2x5");  // what is not a number reads as its digits
    TKakoSet back;
    dlg.DialogToSettings(back);
    EXPECT_EQ(back.MColmFuka, 2500);
    EXPECT_FALSE(back.MColmAdd);
}

}  // namespace
