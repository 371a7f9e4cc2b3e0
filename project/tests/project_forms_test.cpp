/*
 * Drives the building information, owner and opening maker dialogs through their real widgets and
 * checks the model, the controls and the project files written on OK. Each test starts with its
 * own TDialogTestFolders, so the projects it writes land there. Messages go to ScriptedDialogs(),
 * which records texts and hands out queued answers, and it is reset where a count or an answer
 * matters. The building tests share process-wide state: masters are loaded and filled and the
 * services registered before the form exists, the form dies in an inner block, and then services
 * and masters are released.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QScreen>

#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/settings/project_settings.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "project/tests/dialog_test_folders.h"
#include "project/ui/building_info_dialog.h"
#include "project/ui/opening_maker_dialog.h"
#include "project/ui/owner_dialog.h"

void FillCalcMasters();  // building_info_dialog_test.cpp

namespace {

// Looks a control up by object name and concrete widget class, so a renamed control or one of
// another class fails here with its name. The check is non-fatal and the null is still returned,
// so a caller that uses the result at once relies on the name being right.
template <class W>
W* Child(QWidget& form, const char* name) {
    W* w = form.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Stands in for the services the building dialog calls. ApplyBuildingLevels must run
// WriteAlongside before it reports success, because the caller hands over work that is to happen
// together with the level change; returning true without running it would leave that work undone.
class NoServices : public TBuildingInfoServices {
public:
    void ChangeMetalMaker(bool, const std::string&, const std::string&, const std::string&) override {}
    bool ApplyBuildingLevels(const std::string&, const std::array<Double, 7>&, const std::array<Double, 7>&,
                             const std::array<Double, 6>&, const std::array<Double, 6>&, const TBuildInfoRec&,
                             const std::function<void()>& WriteAlongside) override {
        WriteAlongside();
        return true;
    }
};

TEST(ProjectForms, BuildingInfoDialogControlsDriveTheModel) {
    TDialogTestFolders folders;
    LoadMasterLists();
    FillCalcMasters();
    NoServices services;
    // The dialog reaches the services through this registered pointer to a local object, so it has
    // to be set back to null before the test returns.
    SetBuildingInfoServices(&services);
    TDialogTestFolders::MakeDir(folders.Project("邸"));
    {
        TPF105 form;
        form.Prepare(true, 0, "邸");
        for (const char* name : {"cmbEnvMstr", "cmbModule", "cmbShikuchi", "cmbRoofType", "cmbKeisan_KeisanRute",
                                 "cmbKeisan_Youto", "cmbKeisan_OBEtc", "cmbKeisan_ZishinZ", "cmbKeisan_TouKyuSnow",
                                 "cmbKeisan_KouzouJyou", "cmbKeisan_TokuteiGyousei"})
            Child<QComboBox>(form, name);
        for (const char* name : {"edtFloor", "edtBL1", "edtBL6", "edtFL5", "edtCL1", "edtKeisan_SekiSetu",
                                 "edtKeisan_DocNo", "edtKeisan_AveBeamWR"})
            Child<QLineEdit>(form, name);
        for (const char* name : {"rdoTalyLB", "rdoTalyRT", "rdoTugiLB", "rdoTugiRT"}) Child<QRadioButton>(form, name);
        for (const char* name : {"chkKeisan_TaSetu", "chkKeisan_RC", "chkKeisan_DocNo"}) Child<QCheckBox>(form, name);
        Child<QTableWidget>(form, "AdvKeisan_Loss");
        Child<QSpinBox>(form, "spnFloor");
        Child<QLabel>(form, "lblBL3");
        EXPECT_EQ(Child<QPushButton>(form, "btnOk")->text(), QStringLiteral("確定"));
        EXPECT_EQ(Child<QPushButton>(form, "btnCan")->text(), QStringLiteral("中止"));
        EXPECT_EQ(form.edtBL[3]->text(), QStringLiteral("2800"));  // a new project's R階梁天
        EXPECT_EQ(form.lblBL[3]->text(), QStringLiteral("R階梁天"));
        EXPECT_TRUE(form.edtBL[4]->isHidden());
        EXPECT_FALSE(form.pgcMain->isTabVisible(1));  // no route stored

        // Three storeys through the spin box: captions, edits and the route.
        form.spnFloor->setValue(3);
        EXPECT_EQ(form.Model.spnFloor, 3);
        EXPECT_EQ(form.edtFloor->text(), QStringLiteral("3"));
        EXPECT_EQ(form.lblBL[3]->text(), QStringLiteral("3階梁天"));
        EXPECT_EQ(form.lblBL[4]->text(), QStringLiteral("R階梁天"));
        EXPECT_FALSE(form.edtBL[4]->isHidden());
        // The storey count chooses no route; the designer takes the first.
        EXPECT_EQ(form.Model.Calc.Route(), 0);
        EXPECT_FALSE(form.pgcMain->isTabVisible(1));
        EXPECT_EQ(form.cmbKeisan_KeisanRute->count(), 2);
        form.cmbKeisan_KeisanRute->setCurrentIndex(0);
        // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the test
        // sends the signal itself to reach the handler that takes the route. Entry 0 then gives
        // route 1, while 0 from Route() meant that none was chosen.
        emit form.cmbKeisan_KeisanRute->activated(0);
        EXPECT_EQ(form.Model.Calc.Route(), 1);
        EXPECT_TRUE(form.pgcMain->isTabVisible(1));

        // Typed values reach the model on OK; the calculation masters are required.
        form.edtBL[1]->setText(QStringLiteral("400"));
        form.edtBL[2]->setText(QStringLiteral("2900"));
        form.edtBL[3]->setText(QStringLiteral("2800"));
        form.edtBL[4]->setText(QStringLiteral("2700"));
        form.edtFL[3]->setText(QStringLiteral("2800"));
        // The position in the radio array is the number the model keeps: button 2 here becomes
        // LayoutRadio 2, and button 1 below becomes JointBaseRadio 1 and later JointReference 1 in
        // the file.
        form.rdoTaly[2]->setChecked(true);
        form.rdoTugi[1]->setChecked(true);
        // A new project starts with every master unchosen: one refusal
        // names them all, the first one the page shows first, and gives
        // that one the focus; with all others chosen, the one left is
        // named alone.
        auto* first = Child<QComboBox>(form, "cmbKeisan_Youto");
        EXPECT_EQ(first->currentIndex(), -1);
        // Forgets earlier messages, so that the count of one below belongs to this refusal alone.
        ScriptedDialogs().Reset();
        EXPECT_FALSE(form.OkClick());
        ASSERT_EQ(ScriptedDialogs().Texts().size(), 1u);
        const std::string all = ScriptedDialogs().LastText();
        // rfind with start position 0 can match at the very beginning and nowhere else, which
        // makes this a prefix test: the heading must be followed directly by the first caption.
        EXPECT_EQ(all.rfind("構造計算用マスターが選択されていません\n荷重：用途\n", 0), 0u) << all;
        for (const char* caption : {"\n構面：内壁 壁面材倍率②", "\n地震地域係数Z", "\n基準風速Vo[m/s]"})
            EXPECT_NE(all.find(caption), std::string::npos) << caption;
        EXPECT_EQ(form.pgcMain->currentIndex(), 1);
        EXPECT_EQ(form.focusWidget(), first);
        auto* cleared = Child<QComboBox>(form, "cmbKeisan_InWall_M2");
        // Picks the first entry in the unchosen calculation combos except the one held back.
        // Combos without entries are skipped, since index 0 does not exist there.
        for (QComboBox* box : form.findChildren<QComboBox*>())
            if (box != cleared && box->objectName().startsWith(QStringLiteral("cmbKeisan_")) && box->currentIndex() < 0 &&
                box->count() > 0)
                box->setCurrentIndex(0);
        EXPECT_EQ(cleared->currentIndex(), -1);
        EXPECT_FALSE(form.OkClick());
        EXPECT_EQ(ScriptedDialogs().LastText(), "構造計算用マスターが選択されていません\n構面：内壁 壁面材倍率②");
        EXPECT_EQ(form.pgcMain->currentIndex(), 1);
        EXPECT_EQ(form.focusWidget(), cleared);
        // OK was refused, yet the typed values are already in the model: the transfer comes before
        // the masters are checked, and a refusal does not undo it.
        EXPECT_EQ(form.Model.edtBL[4].Text, "2700");
        EXPECT_EQ(form.Model.LayoutRadio, 2);
        EXPECT_EQ(form.Model.JointBaseRadio, 1);
        // The same pass without the exception, which also fills the combo held back above and so
        // removes the last reason for the refusal.
        for (QComboBox* box : form.findChildren<QComboBox*>())
            if (box->objectName().startsWith(QStringLiteral("cmbKeisan_")) && box->currentIndex() < 0 && box->count() > 0)
                box->setCurrentIndex(0);
        // click() emits clicked as a user's press does, whereas setChecked would emit toggled
        // alone.
        form.chkKeisan_TaSetu->click();  // heavy snow: weight 30, snow grade shown
        EXPECT_EQ(form.edtKeisan_SekiJyu->text(), QStringLiteral("30"));
        EXPECT_FALSE(form.cmbKeisan_TouKyuSnow->isHidden());
        form.cmbKeisan_TouKyuSnow->setCurrentIndex(1);
        // Row 1, column 3 of the table is the cell that comes back from the file as Bending.Max,
        // so the 44 is traced from grid to disk.
        form.AdvKeisan_Loss->item(1, 3)->setText(QStringLiteral("44"));
        EXPECT_TRUE(form.OkClick()) << ScriptedDialogs().LastText();
        EXPECT_EQ(form.result(), QDialog::Accepted);

        // Reads the project back from disk into a fresh object, so the checks below cover what was
        // saved and not what the form still holds.
        TDataWorkFile w;
        w.Read(folders.Project("邸"));
        EXPECT_EQ(w.JointReference, 1);
        EXPECT_EQ(w.Kouzou.KeisanRoute, 1);
        EXPECT_TRUE(w.Kouzou.HeavySnow);
        EXPECT_EQ(w.Kouzou.SnowWeight, 30);
        EXPECT_EQ(w.Kouzou.SnowGrade, 1);
        EXPECT_EQ(w.Kouzou.Bending.Max, 44);
        // Both line ends belong to the search text: a 3 inside a longer number, such as the 30 of
        // the snow weight, would not satisfy it.
        EXPECT_NE(TDialogTestFolders::Read(folders.Project("邸") + "/BUILD.DAT").find("\r\n3\r\n"), std::string::npos);
    }
    // The form is already destroyed here, so nothing it does while closing can meet a missing
    // service or freed master lists.
    SetBuildingInfoServices(nullptr);
    FreeMasterLists();
}

// The roofing master ships empty: OK names it and, answered yes, opens the
// calculation masters on its page; back in the form its combo offers the
// row saved there and the form confirms.
TEST(ProjectForms, EmptyRoofingMasterIsOfferedAfterTheEditor) {
    TDialogTestFolders folders;
    LoadMasterLists();
    FillCalcMasters();
    // Must follow FillCalcMasters and precede the form: the roofing combo then starts with no
    // entries, while the other masters can still be chosen.
    gMastRosuFuki->Clear();
    NoServices services;
    SetBuildingInfoServices(&services);
    TDialogTestFolders::MakeDir(folders.Project("邸"));
    int opened = -1;
    // Plays the designer in the master editor: notes the requested page, registers one row and
    // returns true. It captures a local by reference, so it is unregistered before the test ends.
    SetCalcMasterEditor([&opened](int Page) {
        opened = Page;
        TMastGeneral r;
        r.SetName("瓦葺き");
        gMastRosuFuki->Append(r);
        return true;
    });
    {
        TPF105 form;
        form.Prepare(true, 0, "邸");
        form.spnFloor->setValue(3);
        form.cmbKeisan_KeisanRute->setCurrentIndex(0);  // the first route, allowable stress
        emit form.cmbKeisan_KeisanRute->activated(0);
        ASSERT_EQ(form.Model.Calc.Route(), 1);
        const char* heights[] = {"400", "2900", "2800", "2700"};
        // The edits are filled from index 1 up: i = 0 puts 400 into edtBL[1] and i = 3 puts 2700
        // into edtBL[4].
        for (size_t i = 0; i < 4; ++i) form.edtBL[i + 1]->setText(QString::fromLatin1(heights[i]));
        form.edtFL[3]->setText(QStringLiteral("2800"));
        // The roofing combo has a count of 0 and is passed over, so it stays the one master
        // without a choice.
        for (QComboBox* box : form.findChildren<QComboBox*>())
            if (box->objectName().startsWith(QStringLiteral("cmbKeisan_")) && box->currentIndex() < 0 && box->count() > 0)
                box->setCurrentIndex(0);
        auto* roofing = Child<QComboBox>(form, "cmbKeisan_RosuF");
        ASSERT_EQ(roofing->count(), 0);
        ScriptedDialogs().Reset();
        // The answer has to be queued beforehand, because the question is asked and answered
        // inside OkClick.
        ScriptedDialogs().QueueAnswer(mrYes);
        // Even with the row registered, this OK returns false; the form is confirmed by a second
        // OK, after the designer has seen the new choice.
        EXPECT_FALSE(form.OkClick());
        EXPECT_EQ(opened, 39);
        EXPECT_NE(ScriptedDialogs().LastText().find("[屋根ふき材]"), std::string::npos);
        ASSERT_EQ(roofing->count(), 1);
        EXPECT_EQ(roofing->itemText(0), ToQString("瓦葺き"));
        // The row just registered is the one chosen.
        EXPECT_EQ(roofing->currentIndex(), 0);
        ScriptedDialogs().Reset();
        EXPECT_TRUE(form.OkClick()) << ScriptedDialogs().LastText();
    }
    SetCalcMasterEditor(nullptr);
    SetBuildingInfoServices(nullptr);
    FreeMasterLists();
}

// True for a text that reads as a control's identifier ("RosuK", "OutWall_M1").
bool LooksLikeIdentifier(const QString& Text) {
    // Anchored at both ends, so the whole text must be Latin letters, digits and underscores and
    // begin with a letter. One Japanese character, a space or a bracket is enough to pass as a
    // caption, and an empty text does not match either. Being static, the expression is built
    // once.
    static const QRegularExpression id(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    return id.match(Text).hasMatch();
}

TEST(ProjectForms, CalculationPageShowsCaptionsAndOnlyTheRoutesColumns) {
    TDialogTestFolders folders;
    LoadMasterLists();
    FillCalcMasters();
    NoServices services;
    SetBuildingInfoServices(&services);
    TDialogTestFolders::MakeDir(folders.Project("邸"));
    {
        TPF105 form;
        form.Prepare(true, 0, "邸");
        // The form is shown so that its layouts run; the widths and the frame measured below mean
        // little before that.
        form.show();
        // The storey count is shown once.
        int counts = 0;
        // A spin box holds a line edit of its own, which findChildren also returns. If both it and
        // edtFloor were visible with the same number, the count would be 2.
        for (QLineEdit* e : form.findChildren<QLineEdit*>())
            if (e->isVisibleTo(&form) && e->text() == QStringLiteral("2")) ++counts;
        EXPECT_EQ(counts, 1);
        // Enter there moves on, as in the other edits.
        form.spnFloor->setFocus();
        // sendEvent delivers the key at once, so the focus can be checked on the next line without
        // running the event loop.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(form.spnFloor, &enter);
        EXPECT_NE(form.focusWidget(), form.spnFloor);
        EXPECT_NE(form.focusWidget(), form.edtFloor);

        // Both routes run in this order on one form. The second therefore also proves that
        // controls shown for route 1, such as cmbKeisan_Youto, are hidden again, and that
        // edtKeisan_AveBeamH2 comes back.
        struct Case {
            Integer route;
            std::vector<const char*> shown, hidden;
        } cases[] = {
            {1, {"cmbKeisan_Youto", "cmbKeisan_OutWall_W2", "cmbKeisan_RosuK", "AdvKeisan_Loss"},
             {"edtKeisan_AveBeamH2"}},
            {2, {"cmbKeisan_RosuK", "cmbKeisan_ZatWall_H2", "edtKeisan_AveBeamH2", "edtKeisan_AveBeamWR"},
             {"cmbKeisan_Youto", "cmbKeisan_OpenO", "AdvKeisan_Loss"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.route);
            // Finds the entry by the route number stored with it, not by its position or text;
            // findData gives -1 when there is none.
            const int entry = form.cmbKeisan_KeisanRute->findData(static_cast<int>(c.route));
            ASSERT_GE(entry, 0);
            form.cmbKeisan_KeisanRute->setCurrentIndex(entry);
            emit form.cmbKeisan_KeisanRute->activated(entry);
            // Widgets on a tab that is not current count as hidden, so the page is brought to the
            // front, and pending layout work is run before anything is measured.
            form.pgcMain->setCurrentIndex(1);
            QApplication::processEvents();
            QWidget* page = form.findChild<QWidget*>(QStringLiteral("tabKeisan"));
            ASSERT_NE(page, nullptr);
            for (QLabel* l : page->findChildren<QLabel*>()) {
                if (!l->isVisibleTo(&form)) continue;
                EXPECT_FALSE(LooksLikeIdentifier(l->text())) << l->text().toStdString();
                // Nothing is squeezed below the room its text needs.
                EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
            }
            for (QComboBox* b : page->findChildren<QComboBox*>()) {
                if (!b->isVisibleTo(&form)) continue;
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
            }
            // The dialog grown for the route's page still lies on the screen.
            const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
            EXPECT_TRUE(room.contains(form.frameGeometry())) << form.frameGeometry().width() << " x "
                                                             << form.frameGeometry().height();
            for (const char* name : c.shown) EXPECT_TRUE(Child<QWidget>(form, name)->isVisibleTo(&form)) << name;
            for (const char* name : c.hidden) EXPECT_FALSE(Child<QWidget>(form, name)->isVisibleTo(&form)) << name;
        }
        // Under 壁量計算 the load groups' column gives its room away.
        QWidget* loads = Child<QWidget>(form, "cmbKeisan_Youto")->parentWidget()->parentWidget();
        EXPECT_TRUE(loads->isHidden());

        // Unchosen masters are refused; once the designer picks them and
        // types the heights, 確定 is accepted.
        form.edtBL[2]->setText(QStringLiteral("2900"));
        form.edtBL[3]->setText(QStringLiteral("2800"));
        ScriptedDialogs().Reset();
        EXPECT_FALSE(form.OkClick());
        // The list starts with a different caption than under route 1: the load masters hidden on
        // this route are not asked for.
        EXPECT_EQ(ScriptedDialogs().LastText().rfind("構造計算用マスターが選択されていません\n構面：屋根 構面倍率", 0), 0u)
            << ScriptedDialogs().LastText();
        for (QComboBox* box : form.findChildren<QComboBox*>())
            if (box->objectName().startsWith(QStringLiteral("cmbKeisan_")) && box->currentIndex() < 0 && box->count() > 0)
                box->setCurrentIndex(0);
        ScriptedDialogs().Reset();
        EXPECT_TRUE(form.OkClick()) << ScriptedDialogs().LastText();
        TDataWorkFile w;
        w.Read(folders.Project("邸"));
        EXPECT_EQ(w.Kouzou.KeisanRoute, 2);
        EXPECT_NE(w.Kouzou.OuterSheathing1, -1);
    }
    SetBuildingInfoServices(nullptr);
    FreeMasterLists();
}

TEST(ProjectForms, OwnerDialogControlsDriveTheModel) {
    TDialogTestFolders folders;
    TPF102 form;
    // The owner data is loaded before Prepare, which puts it into the controls. Prepare(0) is used
    // here for a new project, Prepare(1) below for a stored one whose name can no longer be
    // edited.
    form.LoadOwnerInfo();
    form.Prepare(0);
    EXPECT_EQ(Child<QLineEdit>(form, "edtBld4")->text(), QStringLiteral("00-0000-0000"));
    EXPECT_EQ(Child<QLabel>(form, "lblBld8")->text(), QStringLiteral("納入先ｺｰﾄﾞ"));
    Child<QComboBox>(form, "cmbName");
    QPushButton* ok = Child<QPushButton>(form, "btnOk");
    EXPECT_FALSE(ok->isEnabled());
    // The leading full-width space and the comma are characters a project name may not keep.
    // Typing leaves them in place and merely enables OK.
    form.edtDataDir->setText(QStringLiteral("　鈴木,邸"));
    EXPECT_TRUE(ok->isEnabled());
    form.edtBld[1]->setText(QStringLiteral("鈴木一郎"));
    // Refused because edtBld[10], the project code, is still empty. The name has been cleaned by
    // then all the same.
    EXPECT_FALSE(form.OkClick());
    EXPECT_EQ(ScriptedDialogs().LastText(), "邸コードが設定されておりませんので、設定して下さい");
    EXPECT_EQ(form.edtDataDir->text(), QStringLiteral("鈴木邸"));  // cleaned once, on leaving for OK
    form.edtBld[10]->setText(QStringLiteral("S-1"));
    EXPECT_TRUE(form.OkClick());
    EXPECT_EQ(form.ProjectName(), "鈴木邸");
    EXPECT_TRUE(TDialogTestFolders::IsFile(folders.Project("鈴木邸") + "/BUILDER.DAT"));

    // Typing into the telephone field overwrites the character at the caret.
    form.edtBld[4]->setCursorPosition(0);
    for (QChar ch : QStringLiteral("03")) {
        // The event carries the key code and the text, as a real key press does: '3' gives Key_0 +
        // 3 and the text "3". Overwriting turns 00-0000-0000 into 03-0000-0000 with its length
        // unchanged, where inserting would have pushed the digits along.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (ch.unicode() - u'0'), Qt::NoModifier, QString(ch));
        QApplication::sendEvent(form.edtBld[4], &press);
    }
    EXPECT_EQ(form.edtBld[4]->text(), QStringLiteral("03-0000-0000"));

    // A whole address and a whole telephone number fit their fields.
    form.show();
    form.edtBld[2]->setText(QStringLiteral("東京都千代田区丸の内一丁目二番三号ぬぺらく"));
    QApplication::processEvents();
    for (size_t i : {size_t{2}, size_t{4}}) {
        QLineEdit* e = form.edtBld[i];
        // Measured in the field's own font, with 8 pixels kept free beyond the text.
        EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()) + 8, e->width()) << i;
    }

    TPF102 existing;
    // Opens the project the first form saved, so the owner's name below has made the trip through
    // the file.
    existing.LoadOwnerInfo(std::string("鈴木邸"));
    existing.Prepare(1);
    EXPECT_TRUE(existing.edtDataDir->isReadOnly());
    EXPECT_EQ(existing.edtBld[1]->text(), QStringLiteral("鈴木一郎"));
}

TEST(ProjectForms, OpeningMakerDialogStoresTheChosenName) {
    TDialogTestFolders folders;
    gMastDir = folders.Root() + "/Master";
    // Comes before gDataDir is used: the folder is created from it on the next line and read back
    // at the end.
    SetOpenProjectDirForTest(folders.Project("邸"));
    TDialogTestFolders::MakeDir(gDataDir);
    // The ini file lies among the makers' files on purpose: the list must hold 2 entries, not 3.
    for (const char* name : {"A社.CSV", "B社.CSV", "MastGroup.ini"}) TDialogTestFolders::Write(gMastDir + "/Open/" + name, "");
    // The stored maker is the second entry, so Prepare has to select row 1 and not simply the
    // first row.
    gOpenMaker = "B社";
    TPF106 form;
    ASSERT_TRUE(form.HasEntries());
    QListWidget* list = Child<QListWidget>(form, "List");
    Child<QPushButton>(form, "BitBtn1");
    ASSERT_EQ(list->count(), 2);
    ASSERT_TRUE(form.Prepare());
    EXPECT_EQ(list->currentRow(), 1);
    list->setCurrentRow(0);
    form.reject();  // Escape does not leave it
    EXPECT_EQ(form.result(), 0);
    // Takes the selected row, now 0, as the maker, and stores it both in the global and in the
    // open project's work file.
    form.Finish();
    EXPECT_EQ(gOpenMaker, "A社");
    TDataWorkFile w;
    w.Read(gDataDir);
    EXPECT_EQ(w.OpenMaker, "A社");
}

}  // namespace
