/*
 * Drives the grid axis, grid settings, roof board clearance and environment dialogs through their
 * real widgets and checks what reaches the model, the record or the ini file. Tests that need
 * files work in a scratch folder, write the ini before building the dialog, then find widgets by
 * object name. Dialogs that block in their own event loop are answered by a callback queued before
 * the call. Lengths are typed in millimetres and stored in hundredths, so 910 on screen is 91000
 * in the data.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <filesystem>

#include "core/paths/program_paths.h"
#include "dialogs/ui/environment_dialog.h"
#include "dialogs/ui/grid_axis_dialog.h"
#include "dialogs/ui/grid_settings_dialog.h"
#include "dialogs/ui/roof_board_clearance_dialog.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scratch_folder.h"

namespace {

// Points gEnviDir at a scratch folder for one test and puts it back afterwards. Members initialise
// in declaration order, so path can use folder, and savedEnvi takes the old value before the
// constructor body changes the global.
struct TFolder {
    TScratchFolder folder;
    std::string path = folder.Dir();
    std::string savedEnvi = gEnviDir;
    TFolder() {
        gEnviDir = path + "/UserEnv";
        ForceDirectories(gEnviDir);
    }
    ~TFolder() {
        gEnviDir = savedEnvi;
    }
    std::string Env() const { return path + "/環境.ini"; }
};

// Finds a child by object name. A missing child is recorded as a failure with its name, but the
// test goes on and gets the null pointer.
template <class T>
T* Child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(ToQString(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Closes the next modal dialog once the event loop runs it.
void WhenModal(std::function<void(QDialog*)> f) {
    // Call this before the blocking dialog call: the zero timer cannot fire until an event loop
    // runs, and by then that is the modal dialog's own. With no modal dialog active, f is not run.
    QTimer::singleShot(0, [f] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) f(d);
    });
}

// Texts of one grid column from top to bottom; a cell without an item reads as an empty string.
std::vector<std::string> Column(QTableWidget* g, int col) {
    std::vector<std::string> v;
    for (int r = 0; r < g->rowCount(); ++r) v.push_back(g->item(r, col) ? FromQString(g->item(r, col)->text()) : "");
    return v;
}

}  // namespace

// The ini asks for three X axes and the module is 91000, so the spans are 910 each and the total
// 1820. The first row has no span because nothing lies before it.
TEST(GridAxisForm, ShowsTheDefaultsAndAppliesEdits) {
    TFolder f;
    {
        TMemIniFile ini(f.Env());
        ini.WriteString("共通", "X方向本数", "3");
        ini.WriteString("共通", "X方向ボタン", "0");
        ini.UpdateFile();
    }
    TScopedModel model;
    TPF306 dlg(nullptr, f.Env(), f.path, 91000);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("通り芯入力"));
    auto* grd = Child<QTableWidget>(&dlg, "grdX");
    EXPECT_EQ(Column(grd, 2), (std::vector<std::string>{"X0", "X1", "X2"}));
    EXPECT_EQ(Column(grd, 0), (std::vector<std::string>{" 1", " 2", " 3"}));
    // The third axis the file asks for lies one module beyond the second.
    EXPECT_EQ(Column(grd, 1), (std::vector<std::string>{"", "910", "910"}));
    EXPECT_EQ(Child<QLineEdit>(&dlg, "edtXt")->text(), QStringLiteral("1820"));
    EXPECT_TRUE(Child<QToolButton>(&dlg, "btnX_1")->isChecked());

    // The spans are already equal, so copying must change neither them nor the total.
    Child<QToolButton>(&dlg, "btnXcpy")->click();  // span copy
    EXPECT_EQ(Column(grd, 1), (std::vector<std::string>{"", "910", "910"}));
    EXPECT_EQ(Child<QLineEdit>(&dlg, "edtXt")->text(), QStringLiteral("1820"));
    // The names now count down and end with A on the last axis. Pressing this button also releases
    // btnX_1, which the ini had pressed.
    Child<QToolButton>(&dlg, "btnX_8")->click();  // ～A
    EXPECT_EQ(Column(grd, 2), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_FALSE(Child<QToolButton>(&dlg, "btnX_1")->isChecked());
    // Grid row 2 is the third axis, so this shortens the distance between the second and third
    // axes to 455.
    grd->item(2, 1)->setText(QStringLiteral("455"));
    Child<QSpinBox>(&dlg, "arwY")->setValue(4);
    EXPECT_EQ(Child<QTableWidget>(&dlg, "grdY")->rowCount(), 4);

    dlg.btnOkClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(model->AxisPosX.Count(), 3);
    // Model tables count from 1, so index 3 is the last of the three axes.
    TAxisPosRec last = model->AxisPosX[3];
    double coord = last.Coord;
    // Coordinates are the running sum of the spans: 910 + 455 = 1365 mm, stored as 136500.
    EXPECT_EQ(coord, 136500);
    EXPECT_EQ(last.Label.str(), "A");
    EXPECT_EQ(model->AxisPosY.Count(), 4);
}

// Types into the span cell's real editor and ends the input with Return, Enter and Tab. The value
// must reach the dialog's values as well as the cell, and Qt must print no message while this
// happens.
TEST(GridAxisForm, EnterInASpanEditorKeepsTheTypedValue) {
    TFolder f;
    TScopedModel model;
    TPF306 dlg(nullptr, f.Env(), f.path, 91000);
    dlg.show();
    std::vector<std::string> warnings;
    // A Qt message handler is a plain function pointer, so the lambda cannot capture; it reaches
    // the local list through this static pointer.
    static std::vector<std::string>* sink = nullptr;
    sink = &warnings;
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        sink->push_back(m.toStdString());
    });
    auto* grd = Child<QTableWidget>(&dlg, "grdY");
    Child<QSpinBox>(&dlg, "arwY")->setValue(3);
    // Gives the first Y axis a name that Enter can copy down to the next row.
    grd->item(0, 2)->setText(QStringLiteral("い"));
    struct Step {
        int row;
        QString typed;
        int key;
        const char* span;  // the row's span afterwards, as the model holds it
        int nextRow, nextCol;
    } steps[] = {
        {1, QStringLiteral("1,820.50"), Qt::Key_Return, "1820.5", 1, 2},
        {2, QStringLiteral("455"), Qt::Key_Enter, "455", 2, 2},
        {2, QStringLiteral("600"), Qt::Key_Tab, "600", 2, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed.toStdString());
        grd->setCurrentCell(s.row, 1);
        grd->editItem(grd->item(s.row, 1));
        auto* editor = grd->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(s.typed);
        QKeyEvent press(QEvent::KeyPress, s.key, Qt::NoModifier);
        QApplication::sendEvent(editor, &press);
        // The key press may only queue the commit and the closing of the editor, so the event loop
        // must run before the results are read.
        QApplication::processEvents();
        EXPECT_EQ(dlg.Values().Y.Spans[static_cast<size_t>(s.row)], s.span);
        EXPECT_EQ(grd->item(s.row, 1)->text(), ToQString(s.span));
        EXPECT_EQ(grd->currentRow(), s.nextRow);
        EXPECT_EQ(grd->currentColumn(), s.nextCol);
    }
    EXPECT_EQ(dlg.Values().Y.Names[1], "い");  // Enter copied the name above
    // Row 2 was typed twice and the last value counts: 1820.5 + 600 = 2420.5.
    EXPECT_EQ(dlg.Values().Y.Total, "2420.5");
    // The old handler returns before warnings goes out of scope, because sink points at that local
    // list.
    qInstallMessageHandler(previous);
    sink = nullptr;
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

// Rejecting the dialog still leaves two axes in each direction, the second one module (91000) from
// the first, so a new project does not start without axes.
TEST(GridAxisForm, NewProjectGetsAxesEvenWhenCancelled) {
    TFolder f;
    TScopedModel model;
    WhenModal([](QDialog* d) { d->reject(); });
    InputGridAxesForNewProject(nullptr, f.Env(), f.path, 91000);
    EXPECT_EQ(model->AxisPosX.Count(), 2);
    EXPECT_EQ(model->AxisPosY.Count(), 2);
    TAxisPosRec second = model->AxisPosY[2];
    double coord = second.Coord;
    EXPECT_EQ(coord, 91000);
}

TEST(GridSettingsForm, EditsTheGridRecord) {
    TPlanGrid grid{91000, 0, 91000, 91000};
    WhenModal([](QDialog* d) {
        EXPECT_EQ(Child<QLineEdit>(d, "edtX")->text(), QStringLiteral("910"));
        Child<QLineEdit>(d, "edtW")->setText(QStringLiteral("455.5"));
        Child<QLineEdit>(d, "edtH")->setText(QString());
        Child<QPushButton>(d, "btnOk")->click();
    });
    EXPECT_TRUE(EditGridSettings(100, 100, grid));
    // 455.5 mm times 100 is 45550.
    EXPECT_EQ(grid.PitchX, 45550);
    // An emptied field is stored as 0 and does not stop OK.
    EXPECT_EQ(grid.PitchY, 0);
    WhenModal([](QDialog* d) {
        Child<QLineEdit>(d, "edtX")->setText(QStringLiteral("1"));
        Child<QPushButton>(d, "btnCancel")->click();
    });
    EXPECT_FALSE(EditGridSettings(100, 100, grid));
    // The typed 1 would have become 100; after Cancel the record keeps its old origin.
    EXPECT_EQ(grid.OriginX, 91000);
}

TEST(RoofBoardClearanceForm, TabsShowTheirPatterns) {
    TRoplPatternSet set;
    set.Count = 3;
    // Patterns count from 0, so this is the one shown on the third tab, 設定3.
    set.Patterns[2].Name.set("三番");
    set.Patterns[2].Switches[7] = 1;
    TTF311 dlg;
    dlg.LoadPatterns(set);
    EXPECT_EQ(dlg.tab->count(), 3);
    EXPECT_EQ(dlg.tab->tabText(2), QStringLiteral("設定3"));
    dlg.tab->setCurrentIndex(2);
    EXPECT_EQ(dlg.edtName->text(), QStringLiteral("三番"));
    dlg.Edit[0]->setText(QStringLiteral("-15.5"));
    // Lowering the count removes tabs but not their data: the -15.5 typed on the third tab must be
    // there again once the count is back at 3.
    dlg.btnCnt->setValue(1);
    EXPECT_EQ(dlg.tab->count(), 1);
    dlg.btnCnt->setValue(3);
    dlg.tab->setCurrentIndex(2);
    EXPECT_EQ(dlg.Edit[0]->text(), QStringLiteral("-15.5"));
    dlg.StorePatterns(set);
    EXPECT_EQ(set.Count, 3);
    // -15.5 mm is stored as -1550, so the sign and the half survive.
    EXPECT_EQ(set.Patterns[2].Clearances[0], -1550);
    // This switch was not touched on the form and must come through loading and storing unchanged.
    EXPECT_EQ(set.Patterns[2].Switches[7], 1);
}

// Escape and the cancel button go together: where cancelling is not offered, Escape leaves the
// dialog open; otherwise both end it as rejected.
TEST(EnvironmentForm, CancelOnlyWhereItIsOffered) {
    for (bool noCancel : {true, false}) {
        SCOPED_TRACE(noCancel);
        TFolder f;
        TKF001 dlg(nullptr, true, noCancel, "", f.Env());
        dlg.show();
        auto* cancel = Child<QPushButton>(&dlg, "btnCancel");
        EXPECT_EQ(cancel->isEnabled(), !noCancel);
        // Escape on the page: a new project's first settings stay open.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &esc);
        EXPECT_EQ(dlg.isVisible(), noCancel);
        if (!noCancel) {
            EXPECT_EQ(dlg.result(), QDialog::Rejected);
            // Escape has just closed the dialog, so it is shown again to try the button by itself.
            dlg.show();
            cancel->click();
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_EQ(dlg.result(), QDialog::Rejected);
        }
        EXPECT_FALSE(FileExists(f.Env()));  // 中止 writes nothing
    }
}

// The record form numbers carry the titles of the tally print layouts.
TEST(EnvironmentForm, RecordFormLabelsTakeTheLayoutTitles) {
    TFolder f;
    const std::string savedMast = gMastDir;
    gMastDir = f.path + "/Master";
    ForceDirectories(gMastDir);
    {
        TMemIniFile ini(gMastDir + "/SyukeiPre.ini");
        ini.WriteString("木取り表", "$帳票タイトル$", "木取り一覧");
        ini.UpdateFile();
    }
    {
        TMemIniFile env(f.Env());
        env.WriteString("集計", "記録様式番号1", "K-1");
        env.UpdateFile();
    }
    TKF001 dlg(nullptr, true, false, "", f.Env());
    // The global can go back at once, because the titles were read while the dialog was being
    // built.
    gMastDir = savedMast;
    EXPECT_EQ(Child<QLabel>(&dlg, "lblFormNo0")->text(), ToQString("集計リスト 記録様式番号"));
    // Only the layout with a title in SyukeiPre.ini changes its label; its neighbours keep their
    // built-in names.
    EXPECT_EQ(Child<QLabel>(&dlg, "lblFormNo1")->text(), ToQString("木取り一覧 記録様式番号"));
    EXPECT_EQ(Child<QLabel>(&dlg, "lblFormNo3")->text(), ToQString("金物集計表 記録様式番号"));
    EXPECT_EQ(Child<QLineEdit>(&dlg, "集計|記録様式番号1")->text(), QStringLiteral("K-1"));
    // Uses findChild directly, because Child would record the expected null as a failure.
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblFormNo4")), nullptr);
}

TEST(EnvironmentForm, OpensWithItsPagesAndSavesEdits) {
    TFolder f;
    TKF001 dlg(nullptr, true, true, "", f.Env());
    ASSERT_EQ(dlg.Pages->count(), 8);
    EXPECT_EQ(dlg.Pages->tabText(7), QStringLiteral("入力初期ｻｲｽﾞ"));
    EXPECT_FALSE(Child<QPushButton>(&dlg, "btnCancel")->isEnabled());
    auto* undo = Child<QLineEdit>(&dlg, "共通|やり直し回数");
    EXPECT_EQ(undo->text(), QStringLiteral("5"));

    // Escape restores the text the field had when it got the focus.
    QFocusEvent in(QEvent::FocusIn);
    // Focus is sent by hand so that the field notes "5" as the text Escape goes back to.
    QApplication::sendEvent(undo, &in);
    undo->setText(QStringLiteral("9"));
    // setText does not emit textEdited, which Qt keeps for input by the user, so the test emits it
    // to bring the edit into the settings.
    emit undo->textEdited(undo->text());
    EXPECT_EQ(dlg.Values().Settings.Text("共通", "やり直し回数"), "9");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(undo, &esc);
    EXPECT_EQ(undo->text(), QStringLiteral("5"));
    EXPECT_EQ(dlg.Values().Settings.Text("共通", "やり直し回数"), "5");

    // A cleared use box disables and releases its scheme button.
    Child<QToolButton>(&dlg, "btnX_3")->click();
    // Button names count from 1 and schemes from 0, so btnX_3 is scheme 2; -1 below means none is
    // pressed.
    EXPECT_EQ(dlg.Values().PressedScheme(0), 2);
    Child<QCheckBox>(&dlg, "共通|X表示_3")->setChecked(false);
    EXPECT_FALSE(Child<QToolButton>(&dlg, "btnX_3")->isEnabled());
    EXPECT_EQ(dlg.Values().PressedScheme(0), -1);

    // The offered colour kinds, by grid.
    EXPECT_EQ(dlg.ColourGrids[2]->rowCount(), 8);
    EXPECT_EQ(dlg.ColourGrids[0]->item(0, 0)->text(), QStringLiteral("背景"));
    EXPECT_EQ(dlg.grdInputSize->rowCount(), 16);

    auto* front = Child<QLineEdit>(&dlg, "断面|前文字");
    front->setText(QStringLiteral("立面"));
    emit front->textEdited(front->text());
    // The example joins the edited front text with the sample axis name, so it follows each edit.
    EXPECT_EQ(Child<QLabel>(&dlg, "lblSectionExample")->text(), QStringLiteral("立面い通り"));

    dlg.btnOkClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    TMemIniFile ini(f.Env());
    EXPECT_EQ(ini.ReadString("断面", "前文字", ""), "立面");
    EXPECT_EQ(ini.ReadString("共通", "X表示_3", ""), "0");
    // The released scheme button is saved as -1, not as the scheme pressed earlier.
    EXPECT_EQ(ini.ReadString("共通", "X方向ボタン", ""), "-1");
}
