/*
 * Drives the parameter panel's pages through real Qt widgets and checks what reaches the screen,
 * the panel's model and the values handed back to the caller. The base fixture installs small
 * master lists in the globals, then builds the model (TPF301) and its window and joins the two. A
 * page is either read modally, where a callback queued beforehand acts inside the window's loop
 * and presses btnOk, or shown first and read back by a second call in another mode. Other tests
 * call ShowPage and ShowNonModal themselves and compare widgets with the fields of Page(n).
 * Lengths travel as hundredths of a millimetre in the values and as millimetres in the edits, so
 * 275000 is typed as 2750.
 */
#include "core/ui/panel_window.h"
#include "editor/panel/parameter_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <cstdlib>
#include <functional>

#include "core/keisan/keisan_labels.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "core/settings/section_view_settings.h"
#include "platform/ui/qt_text.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"

namespace parameter_panel_window_test {

namespace {

// The numbers in braces decide where a row is offered: the beam page lists two widths, 105 and
// 120, the sheet 1 rows that carry a 1, and leaves out 30, which carries 18 and 21. Changing them
// changes the combo counts the tests expect. A sheet 0 name has two parts around the question
// mark, which the beam page shows in separate combos: code 11 gives 杉 and E90.
std::unique_ptr<TMastSet> Masters() {
    auto set = std::make_unique<TMastSet>();
    TMastSheet& s0 = set->GetSheet(0);
    AddMasterRow(s0, 10, "杉?E70", {1, 18});
    AddMasterRow(s0, 11, "杉?E90", {1});
    AddMasterRow(s0, 20, "米松?E110", {1, 21});
    AddMasterRow(s0, 21, "桧?無等級", {18});
    AddMasterRow(set->GetSheet(1), 1, "105", {1, 18});
    AddMasterRow(set->GetSheet(1), 2, "120", {1});
    AddMasterRow(set->GetSheet(1), 3, "30", {18, 21});
    AddMasterRow(set->GetSheet(2), 1, "240", {1});
    AddMasterRow(set->GetSheet(2), 2, "300", {1});
    AddMasterRow(set->GetSheet(2), 3, "45", {18, 21});
    return set;
}

// Screenshots go to the folder NUPERAKU_SHOTS names, when it is set: the
// window, and the screen with the reader's point marked.
void Shot(QWidget& W, const char* Name, QPoint Cursor) {
    // With no folder the helper returns before its processEvents() call too, so a test that needs
    // pending events handled must do that itself and not count on a Shot.
    const QString dir = ShotsFolder();
    if (dir.isEmpty()) return;
    const QString base = dir + QStringLiteral("/") + QString::fromUtf8(Name);
    W.grab().save(base + QStringLiteral(".png"));
    // Lets pending paints run first: the grab below copies what is on the screen, while W.grab()
    // above renders the widget itself.
    QApplication::processEvents();
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QPixmap screen = s->grabWindow(0);
        QPainter p(&screen);
        p.setPen(QPen(Qt::red, 3));
        p.drawLine(Cursor - QPoint(12, 0), Cursor + QPoint(12, 0));
        p.drawLine(Cursor - QPoint(0, 12), Cursor + QPoint(0, 12));
        // Painting ends before the pixmap is saved, as the painter object itself lives on to the
        // end of the block.
        p.end();
        screen.save(base + QStringLiteral("_screen.png"));
    }
}

// A new instance is built for each test, so a page left open or a model field edited in one test
// does not reach the next. The lists are members ahead of the panel and are therefore in place
// before the constructor body creates it.
class ParameterPanelWindow : public ::testing::Test {
protected:
    ParameterPanelWindow() : fSet(gMastSet, Masters()), fWalls(gMastWall, std::make_unique<TList_MastGeneral>()) {
        TMastGeneral w;
        w.Name = "構造用合板 2.5倍";
        gMastWall->Append(w);
        w.Name = "石膏ボード";
        gMastWall->Append(w);
        fPanel = std::make_unique<TPF301>();
        fWindow = std::make_unique<TPanelWindow>(*fPanel, nullptr);
        fPanel->SetView(fWindow.get());
    }
    // Members go in reverse order, so fWindow is destroyed before fPanel. Without this call the
    // panel would still point to a window that is gone.
    ~ParameterPanelWindow() override { fPanel->SetView(nullptr); }

    // Keep the order of these four members: the window is built on the panel and has to go first,
    // and the two lists outlive both.
    TScopedGlobal<std::unique_ptr<TMastSet>> fSet;
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> fWalls;
    std::unique_ptr<TPF301> fPanel;
    std::unique_ptr<TPanelWindow> fWindow;
};

template <class W>
W* Find(QWidget* Page, const char* Name) {
    // Null comes back for a missing page, for an unknown name and also for a widget of another
    // class than W, so asking for QWidget is the way to test that no widget at all has the name.
    return Page ? Page->findChild<W*>(QString::fromUtf8(Name)) : nullptr;
}

// Runs Act once Window is open (its show event, from its own exec() loop),
// however long the reader takes to get there on a busy machine.
void WhenModal(QWidget* Window, std::function<void()> Act) { WhenShownNext(Window, std::move(Act)); }

TEST_F(ParameterPanelWindow, BeamPageShownWithoutWaitingAtTheCursor) {
    TPanelCall c;
    // In this mode the reader puts the page up and returns at once, with false because there is no
    // answer yet. The later call with cPanelModeReadBack collects the values from the page still
    // open.
    c.Mode = cPanelModeShow;
    c.Anchor = 0;
    c.Caption = "梁の入力";
    c.X = 700;
    c.Y = 400;
    TBeamInputValues v;
    v.WithRoofHeight = true;
    v.Level = 1;
    // The first-storey beam slot: 杉 E90, 120 x 300.
    fPanel->Slot(12).Size1 = 11;
    // The sizes are row codes and not lengths: 2 here is the 120 row of sheet 1, and the 2 below
    // is the 300 row of sheet 2.
    fPanel->Slot(12).Size2 = 2;
    fPanel->Slot(12).Size3 = 2;
    // Works in hundredths of a millimetre: a width of 120 mm arrives as 12000 and gives 268000,
    // shown as 2680; 105 mm gives 269500, shown as 2695.
    v.RoofHeight = [](double Width) { return 280000 - Width; };
    EXPECT_FALSE(fPanel->ReadBeamInput(c, v));
    ASSERT_TRUE(fWindow->isVisible());
    QApplication::processEvents();
    QWidget* page = fWindow->PageWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("pnlBemInp"));
    auto* width = Find<QComboBox>(page, "cmbBemInpW");
    ASSERT_NE(width, nullptr);
    EXPECT_TRUE(width->isEditable());
    EXPECT_EQ(width->count(), 2);
    // Hidden for good: a model field without a widget.
    EXPECT_EQ(Find<QWidget>(page, "btnBemInpMast"), nullptr);
    EXPECT_TRUE(fPanel->Page(8).Has("btnBemInpMast"));
    // Without the bar in mode 2.
    EXPECT_FALSE(fWindow->findChild<QWidget*>(QStringLiteral("Panel1"))->isVisible());
    // Edits reach the model.
    auto* top = Find<QLineEdit>(page, "edtBemInpZ");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(Find<QComboBox>(page, "cmbBemInpZai")->currentText(), ToQString("杉"));
    EXPECT_EQ(Find<QComboBox>(page, "cmbBemInpTou")->currentText(), QStringLiteral("E90"));
    EXPECT_EQ(width->currentText(), QStringLiteral("120"));
    EXPECT_EQ(top->text(), QStringLiteral("2680"));  // 2800 mm less the 120 mm width
    // The height follows a new width.
    width->setCurrentIndex(0);
    EXPECT_EQ(fPanel->Page(8)["cmbBemInpW"].Combo.Text, "105");
    EXPECT_EQ(top->text(), QStringLiteral("2695"));
    top->setText(QStringLiteral("2750"));
    // Qt sends textEdited only for a user's edit and not for setText(), so the signal is emitted
    // by hand to make the change count as typed.
    emit top->textEdited(top->text());
    Shot(*fWindow, "page08_beam_input", QPoint(700, 400));
    c.Mode = cPanelModeReadBack;
    ASSERT_TRUE(fPanel->ReadBeamInput(c, v));
    // The combo's first line comes back as its master code, 1 for the 105 row, and the typed 2750
    // replaces the 2695 worked out from the width.
    EXPECT_EQ(v.WidthCode, 1);
    EXPECT_EQ(v.Material, 11);
    EXPECT_EQ(v.TopHeight, 275000);
    fPanel->HidePanel();
    EXPECT_FALSE(fWindow->isVisible());
}

TEST_F(ParameterPanelWindow, WallPageModalAtTheCursor) {
    TPanelCall c;
    c.Caption = "壁の入力";
    c.X = 900;
    c.Y = 500;
    TWallInputValues v;
    v.Purpose = 1;  // a detail change shows the caller's stud row
    v.StudMaterial = 21;
    v.StudWidthCode = 1;
    v.StudPitch = 45500;
    bool looked = false;
    // Has to be queued before the reader is called, because ReadWallInp returns only once the page
    // is closed. For the same reason the callback can use the test's locals by reference.
    WhenModal(fWindow.get(), [&] {
        QWidget* page = fWindow->PageWidget();
        looked = page && page->objectName() == QStringLiteral("pnlWallInp");
        auto* code = Find<QComboBox>(page, "cmbWallInp_Code");
        // Three lines are expected: 手入力 first, then the two walls the fixture appended.
        if (!code || code->count() != 3 || code->itemText(0) != ToQString("手入力")) looked = false;
        if (auto* r = Find<QRadioButton>(page, "rdoWallInp_S2")) r->click();
        Shot(*fWindow, "page37_wall_input", QPoint(900, 500));
        // Closing the page is the callback's duty; without this click the modal loop would go on
        // and the test would never end.
        fWindow->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    ASSERT_TRUE(fPanel->ReadWallInp(c, v));
    // The flag starts false and is set inside the callback, so a callback that never ran fails
    // here as well as one that found the wrong page.
    EXPECT_TRUE(looked);
    EXPECT_EQ(fWindow->windowTitle(), ToQString("壁の入力"));
    EXPECT_EQ(v.WallClass, 1);
    // The stud values are not touched on the page and must survive the trip through its widgets:
    // 45500 goes in, is held as 455 mm and comes out as 45500.
    EXPECT_EQ(v.StudMaterial, 21);
    EXPECT_EQ(v.StudWidthCode, 1);
    EXPECT_EQ(v.StudPitch, 45500);
}

// The section deletion page: one check box a mark; 全選択 and a click on a
// line reach the marks.
TEST_F(ParameterPanelWindow, SectionDeletionPageChecksTheMarksClicked) {
    TList_TDanmen marks;
    for (const char* name : {"X1", "X2", "X3"}) {
        // The digit in the name sets the position: X1 lies at 0, X2 at 91000 and X3 at 182000, so
        // the three marks are parallel and 910 mm apart.
        auto d = TDanmen::CreateWith(0, 0, name, 91000.0 * (name[1] - '1'), 0, 91000.0 * (name[1] - '1'), 100000, 0, 0);
        marks.Add(d);
    }
    TPanelCall c;
    c.Caption = "立面図の削除";
    c.X = 700;
    c.Y = 400;
    TSectionDeleteValues v;
    v.Marks = &marks;
    bool looked = false;
    WhenModal(fWindow.get(), [&] {
        QWidget* page = fWindow->PageWidget();
        auto* list = Find<QListWidget>(page, "lstDanDel");
        auto* all = Find<QToolButton>(page, "btnSelect");
        looked = list && all && list->count() == 3 && list->item(0)->text() == QStringLiteral("X1");
        if (looked) {
            all->click();  // all three
            // The last line is looked at before the first is unticked, so this checks the
            // select-all button by itself.
            looked = list->item(2)->checkState() == Qt::Checked;
            list->item(0)->setCheckState(Qt::Unchecked);
        }
        Shot(*fWindow, "page56_section_delete", QPoint(700, 400));
        fWindow->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    ASSERT_TRUE(fPanel->ReadDanDel(c, v));
    EXPECT_TRUE(looked);
    // The reader does not take the marks out of the list; it records the choice as a bit in their
    // Flags. X1 was ticked by the button and unticked again, which leaves X2 and X3.
    std::vector<std::string> marked;
    for (int i = 0; i < marks.Count(); ++i)
        if (marks.GetItem(i)->Flags & cSectionMarkDeleteBit) marked.push_back(marks.GetItem(i)->Name.str());
    EXPECT_EQ(marked, (std::vector<std::string>{"X2", "X3"}));
}

// The hold-down page opened by its reader: both sides, the calculation
// group on while the foot is ticked, a typed P read back.
TEST_F(ParameterPanelWindow, HoldDownPageOpenedByItsReader) {
    // The washer size belongs to the calculation group, which a wall-quantity
    // project disables.
    fPanel->SetCalcKind(cCalcKindAllowable);
    // The list is replaced after the fixture has built the panel, yet the page offers the new
    // rows, so the swap only has to come before the reader is called.
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> holdDowns(gMastHoleDown, std::make_unique<TList_MastGeneral>());
    // Append numbers rows from NextCode, so HD-15 gets code 1, the FootCode expected at the end.
    gMastHoleDown->NextCode = 1;
    for (const char* n : {"HD-15", "HD-20"}) {
        TMastGeneral r;
        r.Name = n;
        r.SetInt(1, 150);
        r.SetInt(2, 200);
        gMastHoleDown->Append(r);
    }
    TPanelCall c;
    c.Caption = "ﾎｰﾙﾀﾞｳﾝの入力";
    c.X = 800;
    c.Y = 450;
    THdwnInpNewValues v;
    bool looked = false;
    WhenModal(fWindow.get(), [&] {
        QWidget* page = fWindow->PageWidget();
        looked = page && page->objectName() == QStringLiteral("pnlHdwnInpNew");
        auto* foot = Find<QComboBox>(page, "cmbHdwnInpNew_Bn");
        if (!foot || foot->count() != 2 || foot->currentText() != QStringLiteral("HD-15")) looked = false;
        // The first line's foot P (150 tenths of a millimetre).
        auto* footP = Find<QLineEdit>(page, "edtHdwnInpNew_Bp");
        if (!footP || footP->text() != QStringLiteral("15")) looked = false;
        // The machining boxes have no widget.
        if (Find<QWidget>(page, "chkHdwnInpNew_Bk")) looked = false;
        if (auto* washer = Find<QLineEdit>(page, "edtHdwnInpNew_ZaganeSize")) {
            if (!washer->isEnabled()) looked = false;
            washer->setText(QStringLiteral("80"));
            emit washer->textEdited(washer->text());
        } else {
            looked = false;
        }
        Shot(*fWindow, "page68_hold_down_input", QPoint(800, 450));
        fWindow->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    ASSERT_TRUE(fPanel->ReadHdwnInpNew(c, v));
    EXPECT_TRUE(looked);
    EXPECT_EQ(fWindow->windowTitle(), ToQString("ﾎｰﾙﾀﾞｳﾝの入力"));
    EXPECT_TRUE(v.FootOn);
    EXPECT_EQ(v.FootCode, 1);
    // The typed 80 mm comes back as 8000. The foot P changes its unit twice: 150 tenths in the
    // master is 15 on the page and 1500 hundredths in the values.
    EXPECT_DOUBLE_EQ(v.WasherSize, 8000);
    EXPECT_DOUBLE_EQ(v.FootP, 1500);
}

// 荷重加減(面) over an outline of 2,000 × 3,000: the value is the whole
// outline's, so the page shows the outline's 6.00 ㎡ and the value a square
// metre beside it: 1,000 N / 6 = 166.67 N/㎡; 2,400 typed, 400.00 N/㎡. A
// point's page (no area) shows no such line.
TEST_F(ParameterPanelWindow, TheAreaLoadPageShowsTheOutlinesAreaAndTheValueASquareMetre) {
    TPanelCall c;
    c.Caption = "荷重加減(面)";
    c.X = 700;
    c.Y = 400;
    TLoadAdjustValues v;
    v.Area = 6;
    v.Value = 1000;
    // Both stay empty unless the callback finds the line visible, so a hidden line fails the text
    // comparisons below.
    QString first, typed;
    WhenModal(fWindow.get(), [&] {
        QWidget* page = fWindow->PageWidget();
        auto* line = Find<QLabel>(page, "lblAdjstInpArea");
        auto* value = Find<QLineEdit>(page, "edtAdjstInp");
        // Even when a widget is missing the page must be confirmed, otherwise the reader would not
        // return and the failure would show as a hang.
        if (!line || !value) return fWindow->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        if (line->isVisibleTo(fWindow.get())) first = line->text();
        value->setText(QStringLiteral("2400"));
        emit value->textEdited(value->text());
        // Typing and leaving the edit are two separate signals, and setText() sends neither, so
        // both are emitted before the line is read again.
        emit value->editingFinished();
        QApplication::processEvents();
        if (line->isVisibleTo(fWindow.get())) typed = line->text();
        fWindow->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    ASSERT_TRUE(fPanel->ReadAdjstInp(c, v));
    EXPECT_EQ(first, QStringLiteral("（面積 6.00㎡、166.67 N/㎡）"));
    EXPECT_EQ(typed, QStringLiteral("（面積 6.00㎡、400.00 N/㎡）"));
    EXPECT_DOUBLE_EQ(v.Value, 2400);

    TLoadAdjustValues point;
    point.Value = 500;
    // Starts true so that the test fails if the callback never runs.
    bool lineShown = true;
    WhenModal(fWindow.get(), [&] {
        auto* line = Find<QLabel>(fWindow->PageWidget(), "lblAdjstInpArea");
        lineShown = line && line->isVisibleTo(fWindow.get());
        fWindow->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    c.Caption = "荷重加減(点)";
    ASSERT_TRUE(fPanel->ReadAdjstInp(c, point));
    EXPECT_FALSE(lineShown);
}

// The ceiling underlay page shown without waiting, as the ceiling command
// keeps it while points are taken: 勾配 off disables the slope values.
TEST_F(ParameterPanelWindow, CeilingPageOpenedByItsReader) {
    TPanelCall c;
    c.Mode = cPanelModeShow;
    c.Caption = "天井下地";
    c.X = 600;
    c.Y = 300;
    TClplSitajiValues v;
    v.Height = 240000;
    v.WithHangers = false;
    EXPECT_FALSE(fPanel->ReadClplSitaji(c, v));
    ASSERT_TRUE(fWindow->isVisible());
    QApplication::processEvents();
    QWidget* page = fWindow->PageWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("pnlClplSitaji"));
    auto* height = Find<QLineEdit>(page, "edtClplSitaji_Z");
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->text(), QStringLiteral("2400"));
    auto* numerator = Find<QLineEdit>(page, "edtClplSitaji_Bunsi");
    ASSERT_NE(numerator, nullptr);
    // Nothing in this test sets the slope, so its default, off, is what disables the numerator.
    // The hanger pitch below is disabled by WithHangers being false.
    EXPECT_FALSE(numerator->isEnabled());
    auto* hangerPitch = Find<QLineEdit>(page, "edtClplSitaji_Turigi_Pichi");
    ASSERT_NE(hangerPitch, nullptr);
    EXPECT_FALSE(hangerPitch->isEnabled());
    auto* pitch = Find<QLineEdit>(page, "edtClplSitaji_Nobuchi_Pichi");
    ASSERT_NE(pitch, nullptr);
    EXPECT_EQ(pitch->text(), QStringLiteral("303"));
    pitch->setText(QStringLiteral("455"));
    emit pitch->textEdited(pitch->text());
    Shot(*fWindow, "page98_ceiling_underlay", QPoint(600, 300));
    c.Mode = cPanelModeReadBack;
    ASSERT_TRUE(fPanel->ReadClplSitaji(c, v));
    // The typed 455 mm returns as 45500, while the untouched height makes the round trip from
    // 240000 to 2400 and back without change.
    EXPECT_DOUBLE_EQ(v.JoistPitch, 45500);
    EXPECT_DOUBLE_EQ(v.Height, 240000);
    fPanel->HidePanel();
}

// The bulk hiuchi page beside the plan: the empty first metal line, no
// height while the hiuchi differ, no finish chosen.
TEST_F(ParameterPanelWindow, BulkHiuchiPageShownBesideThePlan) {
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> hiuchi(gMastHiuchi, std::make_unique<TList_MastGeneral>());
    gMastHiuchi->NextCode = 1;
    TMastGeneral r;
    r.Name = "HB-1";
    gMastHiuchi->Append(r);
    TPanelCall c;
    c.Mode = cPanelModeShow;
    c.Caption = "火打ち一括変更";
    c.X = 500;
    c.Y = 300;
    // Left at its defaults, so the page opens with nothing chosen.
    TPage106Values v;
    EXPECT_FALSE(fPanel->ReadPage106(c, v));
    ASSERT_TRUE(fWindow->isVisible());
    QApplication::processEvents();
    QWidget* page = fWindow->PageWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("pnlHiuchiChgA"));
    auto* metal = Find<QComboBox>(page, "cmbHiuchiChgA");
    ASSERT_NE(metal, nullptr);
    // One empty line and HB-1.
    EXPECT_EQ(metal->count(), 2);
    EXPECT_EQ(metal->currentText(), QString());
    auto* height = Find<QLineEdit>(page, "edtHiuchiChgA_Z");
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->text(), QString());
    Shot(*fWindow, "page106_bulk_hiuchi", QPoint(500, 300));
    c.Mode = cPanelModeReadBack;
    ASSERT_TRUE(fPanel->ReadPage106(c, v));
    // An empty line and an empty edit come back as not Known, so the caller can tell them from a
    // real code or a height of 0.
    EXPECT_FALSE(v.MetalCode.Known);
    EXPECT_FALSE(v.Height.Known);
    fPanel->HidePanel();
}

TEST_F(ParameterPanelWindow, MemoRowStaysHidden) {
    auto* memo = fWindow->findChild<QWidget*>(QStringLiteral("pnlMemo"));
    ASSERT_NE(memo, nullptr);
    auto* label = fWindow->findChild<QLabel*>(QStringLiteral("lblMemo"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), ToQString("【メモ】"));
    EXPECT_EQ(label->toolTip(), ToQString("加工図の備考欄に反映されます"));
    // ShowPage selects the page and returns, even when given the modal mode; ShowNonModal opens
    // the window. The window has to be open here, since isVisible() is false for any child of a
    // hidden window and the check would prove nothing.
    fPanel->ShowPage(78, nullptr, cPanelModeModal);
    fWindow->ShowNonModal();
    EXPECT_FALSE(memo->isVisible());
    // Turns the row on by force, so that the next ShowPage has something to hide.
    memo->show();
    fPanel->ShowPage(43, nullptr, cPanelModeModal);
    EXPECT_FALSE(memo->isVisible());
    fWindow->hide();
}

// Typed as a user does: each key through the edit's filters.
void TypeInto(QLineEdit* E, const char* Keys) {
    for (const char* k = Keys; *k; ++k) {
        // Key code 0 is enough because a line edit inserts the event's text. Each byte of Keys
        // becomes one character, so Keys has to be plain ASCII.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(*k)));
        QApplication::sendEvent(E, &press);
    }
    // Key events alone do not end the editing, so the signal that follows Enter or a loss of focus
    // is sent by hand.
    Q_EMIT E->editingFinished();
}

TEST_F(ParameterPanelWindow, TextEditsTakeLettersAndNumericEditsRefuseThem) {
    fPanel->ShowPage(43, nullptr, cPanelModeModal);
    fWindow->ShowNonModal();
    QWidget* page = fWindow->PageWidget();
    auto* text = Find<QLineEdit>(page, "mmMojiInp_Moji");
    auto* size = Find<QLineEdit>(page, "edtMojiInp_Size");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(size, nullptr);
    TypeInto(text, "LDK-1F");
    EXPECT_EQ(text->text(), QStringLiteral("LDK-1F"));
    EXPECT_EQ(fPanel->Page(43)["mmMojiInp_Moji"].Text, "LDK-1F") << "no number clean-up on leaving";
    // Emptied first, so that the 5 is all that remains once the edit has refused the a.
    size->clear();
    TypeInto(size, "a5");
    EXPECT_EQ(size->text(), QStringLiteral("5"));
    fWindow->hide();
}

TEST_F(ParameterPanelWindow, ShowingFocusesTheFirstInput) {
    fPanel->ShowPage(78, nullptr, cPanelModeModal);
    fWindow->ShowNonModal();
    QApplication::processEvents();
    QWidget* page = fWindow->PageWidget();
    ASSERT_NE(page, nullptr);
    // The colour swatch is no input; the line type combo comes first.
    EXPECT_EQ(page->focusWidget(), Find<QComboBox>(page, "cmbHojoDataInpS"));
    fWindow->hide();
    fPanel->ShowPage(73, nullptr, cPanelModeModal);
    fWindow->ShowNonModal();
    EXPECT_EQ(fWindow->PageWidget()->focusWidget(), Find<QLineEdit>(fWindow->PageWidget(), "edtAdjstInp"));
    fWindow->hide();
}

TEST_F(ParameterPanelWindow, SwatchTakesThePickedColour) {
    int asked = 0;
    QColor offered;
    bool confirm = true;
    // Takes the place of a colour dialog, so click() returns without waiting for a user. C brings
    // the present colour in and takes the picked one out; returning false means cancelled.
    fWindow->PickColour = [&](QColor& C) {
        ++asked;
        offered = C;
        if (confirm) C = QColor(0x12, 0x34, 0x56);
        return confirm;
    };
    fPanel->ShowPage(78, nullptr, cPanelModeModal);
    auto* swatch = Find<QToolButton>(fWindow->PageWidget(), "pnlHojoDataInpC");
    ASSERT_NE(swatch, nullptr);
    swatch->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(offered, QColor(Qt::black));
    EXPECT_EQ(fPanel->Page(78)["pnlHojoDataInpC"].Color, 0x563412u);  // 0x00BBGGRR
    confirm = false;
    swatch->click();
    // The second offer shows the stored value turned back into a colour: 0x563412 gives red 0x12,
    // green 0x34 and blue 0x56. Cancelling then leaves the model as it was.
    EXPECT_EQ(offered, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(fPanel->Page(78)["pnlHojoDataInpC"].Color, 0x563412u);
}

TEST_F(ParameterPanelWindow, BarGridsShowTheirRows) {
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> bars(gMastTekin, std::make_unique<TList_MastGeneral>());
    // The one bar gets code 7, a number that cannot be mistaken for a row index or a count when it
    // turns up in the grid.
    gMastTekin->NextCode = 7;
    TMastGeneral d13;
    d13.Name = "D13";
    gMastTekin->Append(d13);
    fPanel->LoadProjectDefaults();
    fPanel->Page(82)["edtKisoInp_EdgeTopKin"].Text = "2";
    // Writing Text into the model runs no handler, so the exit handler is called as if the user
    // had left the edit. It turns the count of 2 into two grid rows, before the page is shown.
    fPanel->edtKisoInp_EdgeTopKinExit("edtKisoInp_EdgeTopKin");
    fPanel->ShowPage(82, nullptr, cPanelModeModal);
    fWindow->ShowNonModal();
    QWidget* page = fWindow->PageWidget();
    auto* top = Find<QTableWidget>(page, "advKisoInp_EdgeTopKin");
    auto* bottom = Find<QTableWidget>(page, "advKisoInp_CentBtmKin");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(top->rowCount(), 2);
    EXPECT_EQ(top->item(1, 0)->text(), QStringLiteral("7"));
    EXPECT_FALSE(bottom->isVisible());  // count 0
    Shot(*fWindow, "panel_page82", QPoint(0, 0));
    fWindow->hide();
}

}  // namespace

TEST_F(ParameterPanelWindow, RenamedLabelsAndHiddenRowsReachTheWidgets) {
    fPanel->ShowPage(18, nullptr, cPanelModeShow);
    fWindow->ShowNonModal();
    QApplication::processEvents();
    // A reader renames the label of a page already built.
    fPanel->Page(18)["BvLabel31"].Caption = "伸縮量";
    // The model and the widgets are separate: the new caption is only in the model until
    // PageChanged() carries it to the label already built.
    fWindow->PageChanged();
    auto* label = Find<QLabel>(fWindow->PageWidget(), "BvLabel31");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("伸縮量"));
    fWindow->hide();

    // The angle row goes, its captions with it.
    fPanel->ShowPage(3, nullptr, cPanelModeShow);
    fWindow->ShowNonModal();
    // Only the enclosing panel's field is switched off, yet the edit on it and its caption must
    // both go, while a check box outside it stays.
    fPanel->Page(3)["pnlTmpGtoGD"].Visible = false;
    fWindow->PageChanged();
    QApplication::processEvents();
    QWidget* page = fWindow->PageWidget();
    ASSERT_NE(page, nullptr);
    // isVisibleTo() asks whether the widget would show if the window did, so the answer rests on
    // the page's own hiding and not on the state of the window.
    EXPECT_FALSE(Find<QWidget>(page, "edtTmpGtoG_Dst")->isVisibleTo(fWindow.get()));
    EXPECT_TRUE(Find<QWidget>(page, "chkTmpGtoGC1")->isVisibleTo(fWindow.get()));
    bool angleCaptionShown = false;
    // The caption is searched for by its text among all the page's labels, so the check does not
    // depend on the label's name.
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("角度") && l->isVisibleTo(fWindow.get())) angleCaptionShown = true;
    EXPECT_FALSE(angleCaptionShown);
    fWindow->hide();
}

// ---------------------------------------------------------------- column, wall and opening pages

class ColumnWallWindow : public ParameterPanelWindow {
protected:
    // fApp is initialised before the body runs, so the program path already points to the source
    // tree's data when the pictures and defaults are loaded.
    ColumnWallWindow() : fApp(gAppPath, std::string(NUPERAKU_SOURCE_DIR) + "/data/program/") {
        fPanel->LoadPictures();
        fPanel->LoadProjectDefaults();
    }
    // Shows the reader's page, lets Look see it, then confirms.
    template <class V>
    bool Open(bool (TPF301::*Reader)(const TPanelCall&, V&), V& Values, const char* Caption, const char* ShotName,
              std::function<void(QWidget*)> Look) {
        // The mode keeps its default, so the reader blocks until the callback confirms the page.
        TPanelCall c;
        c.Caption = Caption;
        c.X = 820;
        c.Y = 460;
        // Look runs before the click on btnOk, while the page is still open, and may return early
        // without leaving the reader waiting.
        WhenModal(fWindow.get(), [&, ShotName] {
            Look(fWindow->PageWidget());
            Shot(*fWindow, ShotName, QPoint(c.X, c.Y));
            fWindow->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        // Calls whichever reader was passed in on the fixture's panel; V ties the reader to the
        // type of values it fills.
        return ((*fPanel).*Reader)(c, Values);
    }
    TScopedGlobal<std::string> fApp;
};

TEST_F(ColumnWallWindow, ColumnPageFaceButtonsShowTheShippedGlyphs) {
    TColumnInputValues v;
    int withGlyph = 0;
    bool kinds = false;
    ASSERT_TRUE(Open(&TPF301::ReadClmInp, v, "柱の入力", "page05_column_input", [&](QWidget* page) {
        for (int n = 1; n <= 8; ++n) {
            auto* b = Find<QToolButton>(page, ("btnClmInp_Kesyo" + std::to_string(n)).c_str());
            if (b && !b->icon().isNull()) ++withGlyph;
        }
        if (auto* b = Find<QToolButton>(page, "btnClmInp_Kesyo2")) b->click();
        auto* kind = Find<QComboBox>(page, "cmbClmInpTyp");
        kinds = kind && kind->count() == 12 && kind->currentText() == ToQString("管柱");
    }));
    EXPECT_EQ(withGlyph, 8);
    EXPECT_TRUE(kinds);
    EXPECT_EQ(fWindow->windowTitle(), ToQString("柱の入力"));
    // Button 2 was clicked once in the callback. The 14 read back is binary 1110: bit 0 is clear
    // and bits 1 to 3 are set.
    EXPECT_EQ(v.Faces, 14u);
    EXPECT_EQ(v.Kind, 1);
}

TEST_F(ColumnWallWindow, StudPageAndOpeningPage) {
    TWallInputValues w;
    bool calc = false;
    ASSERT_TRUE(Open(&TPF301::ReadWallInp, w, "壁の入力", "page37_wall_defaults", [&](QWidget* page) {
        // The studs' section shows where a wall code with studs takes it from.
        auto* studWidth = Find<QComboBox>(page, "cmbWallInp_MW");
        // Checks three things at once: the one combo exists, the stud width is visible, and
        // rdoWallInp_M5 has no widget of any class.
        calc = Find<QComboBox>(page, "cmbWallInp_FrMen") != nullptr && studWidth &&
               studWidth->isVisibleTo(fWindow.get()) && Find<QWidget>(page, "rdoWallInp_M5") == nullptr;
    }));
    EXPECT_TRUE(calc);

    TOpeningValues o;
    o.BaseStyle = 4;
    bool captions = false, picture = false;
    ASSERT_TRUE(Open(&TPF301::ReadOpenInp, o, "開口の入力", "page40_opening_input", [&](QWidget* page) {
        auto* end = Find<QRadioButton>(page, "rdoOpenInp_Kijun3");
        captions = end && end->text() == ToQString("壁の端部(終点側)");
        auto* image = Find<QLabel>(page, "Image2");
        // The label can exist without a picture, so its pixmap is tested too.
        picture = image && !image->pixmap().isNull();
    }));
    EXPECT_TRUE(captions);
    EXPECT_TRUE(picture);
}

TEST_F(ColumnWallWindow, BulkKindClickedTwiceIsNoChoice) {
    TBulkWallValues v;
    v.Group = 1;
    // Starts from a known choice, so that the page has something to lose when the clicks clear it.
    v.ClassOrKind.Enabled = v.ClassOrKind.Known = true;
    v.ClassOrKind.Code = 4;
    bool cleared = false;
    ASSERT_TRUE(Open(&TPF301::ReadPage107, v, "属性一括変更", "page107_bulk_partial", [&](QWidget* page) {
        auto* waist = Find<QRadioButton>(page, "RdoWallChgA2_Kosi");
        if (!waist) return;
        // The first click chooses this kind and the second takes the choice back, which a radio
        // button in an exclusive group does not do by itself in Qt.
        waist->click();
        waist->click();
        // Both the widget and the model are checked, the model on another button, so that no other
        // kind is left chosen once this one is cleared.
        cleared = !waist->isChecked() && !fPanel->Page(107)["RdoWallChgA2_Vera"].Checked;
    }));
    EXPECT_TRUE(cleared);
    // The choice given at the start is gone as well: the reader reports no kind and does not fall
    // back to code 4.
    EXPECT_FALSE(v.ClassOrKind.Known);
}

}  // namespace parameter_panel_window_test
