/*
 * Drives the TOF953 dialog through its own widgets against an ini file in a private folder, then
 * reads that file again to see what was stored. Each test writes the ini before constructing the
 * dialog, since the fields are expected to be filled right after construction. File choices come
 * either from a chooser callback set on the dialog or from a queued scripted answer, so no real
 * file dialog has to be operated.
 */
#include "nc/ui/check_exe_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "core/settings/program_ini.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "platform/ui/qt_text.h"
#include "tests/support/screenshots.h"

namespace {

class CheckExeDialog : public ::testing::Test {
protected:
    std::string IniPath() const { return folder.Path() + TKolvantaIni::GetIniName(); }
    void WriteIni(const std::vector<std::string>& Lines) {
        TStringList l;
        for (const auto& s : Lines) l.Add(s);
        l.SaveToFile(IniPath());
    }
    TStringList Keys() const {
        TMemIniFile ini(IniPath());
        TStringList keys;
        ini.ReadSection("NCCheckExe", keys);
        return keys;
    }
    // Opens the ini anew on each call, so it sees what the dialog has just saved. The default "-"
    // tells a missing key from one stored with an empty value.
    std::string Value(const char* Key) const { return TMemIniFile(IniPath()).ReadString("NCCheckExe", Key, "-"); }
    TPrivateFolder folder{"nuperaku-of953-"};
};

TEST_F(CheckExeDialog, FourRowsShownBrowsedAndStored) {
    // Rows 2 and 3 have no keys at all and row 1 has only its program name, so empty fields are
    // covered too. The [Other] section is there to show that saving leaves foreign sections alone.
    WriteIni({"[NCCheckExe]", "NCCheckJPath=/opt/jonan/", "NCCheckJExe=NCCheckJ.exe", "ShinxCheckExe=ShinxCheck.exe",
              "[Other]", "Key=kept"});
    TOF953 dlg(folder.Path());
    EXPECT_EQ(dlg.windowTitle(), ToQString("設定"));
    EXPECT_EQ(FromQString(dlg.PathEdit(0)->text()), "/opt/jonan/");
    EXPECT_EQ(FromQString(dlg.ExeEdit(0)->text()), "NCCheckJ.exe");
    EXPECT_EQ(FromQString(dlg.ExeEdit(1)->text()), "ShinxCheck.exe");
    for (const char* name : {"edtNCCheckJPath", "edtShinxCheckPath", "edtDeriziCheckPath", "edtShinxSumiCheckPath",
                             "edtNCCheckJExe", "edtShinxCheckExe", "edtDeriziCheckExe", "edtShinxSumiCheckExe"})
        EXPECT_NE(dlg.findChild<QLineEdit*>(name), nullptr) << name;

    // Browsing starts at the row's folder and file; a cancelled choice changes nothing.
    std::vector<std::string> starts;
    // Captured by reference: changing it later switches the installed chooser from cancelling to
    // confirming.
    bool confirm = false;
    dlg.SetFileChooser([&](std::string& f) {
        starts.push_back(f);
        if (confirm) f = "/opt/derizi/bin/DeriziCheck.exe";
        return confirm;
    });
    dlg.BrowseButton(2)->click();
    EXPECT_EQ(FromQString(dlg.PathEdit(2)->text()), "");
    confirm = true;
    dlg.BrowseButton(2)->click();
    // The chooser still confirms here, so row 0 also receives the Derizi path. The third recorded
    // start was taken before that and is row 0's old folder and file joined.
    dlg.btnNCCheckJClick(9);  // any other tag is row 0
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0], "");
    EXPECT_EQ(starts[2], "/opt/jonan/NCCheckJ.exe");
    EXPECT_EQ(FromQString(dlg.PathEdit(2)->text()), "/opt/derizi/bin/");
    EXPECT_EQ(FromQString(dlg.ExeEdit(2)->text()), "DeriziCheck.exe");

    dlg.ExeEdit(1)->clear();                           // emptied: its key goes
    dlg.PathEdit(3)->setText(ToQString("/opt/sumi"));  // stored as typed
    dlg.resize(700, dlg.sizeHint().height());
    SaveShot(dlg, QStringLiteral("of953.png"));
    dlg.findChild<QPushButton*>("Btnok")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    EXPECT_EQ(Value("DeriziCheckPath"), "/opt/derizi/bin/");
    EXPECT_EQ(Value("DeriziCheckExe"), "DeriziCheck.exe");
    EXPECT_EQ(Value("ShinxSumiCheckPath"), "/opt/sumi");
    EXPECT_EQ(Value("ShinxCheckExe"), "-");
    // Both keys of row 0, both of row 2 and the path of row 3 make five; fields left empty add no
    // key.
    EXPECT_EQ(Keys().Count(), 5);
    EXPECT_EQ(TMemIniFile(IniPath()).ReadString("Other", "Key", ""), "kept");
}

// The program's file dialog gets and gives the row's path in CP932: a
// folder named in Japanese comes back as typed.
TEST_F(CheckExeDialog, BrowsingKeepsAJapaneseFolderName) {
    WriteIni({"[NCCheckExe]", "NCCheckJPath=/opt/検査/", "NCCheckJExe=NCCheckJ.exe"});
    TOF953 dlg(folder.Path());
    // The answer has to be queued before the click that consumes it.
    ScriptedDialogs().QueueFileName("/opt/検査２/新NCCheckJ.exe");
    dlg.BrowseButton(0)->click();
    ASSERT_EQ(ScriptedDialogs().FileQueries().size(), 1u);
    EXPECT_EQ(ScriptedDialogs().FileQueries()[0].initialDir, "/opt/検査/");
    EXPECT_EQ(FromQString(dlg.PathEdit(0)->text()), "/opt/検査２/");
    EXPECT_EQ(FromQString(dlg.ExeEdit(0)->text()), "新NCCheckJ.exe");
}

TEST_F(CheckExeDialog, CancelSavesNothing) {
    WriteIni({"[NCCheckExe]", "NCCheckJExe=NCCheckJ.exe"});
    TOF953 dlg(folder.Path());
    // Changes the edit field only; the ini must still hold the old name after the dialog is
    // rejected.
    dlg.ExeEdit(0)->setText(ToQString("other.exe"));
    dlg.findChild<QPushButton*>("Btncan")->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(Value("NCCheckJExe"), "NCCheckJ.exe");
}

}  // namespace
