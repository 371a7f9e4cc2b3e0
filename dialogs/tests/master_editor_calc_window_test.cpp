// TMF000 offscreen in mode 1 on the calculation pages, and the opening
// maker buttons of mode 0.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "dialogs/ui/master_editor_dialog.h"
#include "joints/hardware/junction_list.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"
#include "tests/support/screenshots.h"

namespace master_editor_calc_window_test {

namespace fs = std::filesystem;

namespace {

// The shipped masters are only a source here: SetUp copies them into the scratch folder, so the
// saves made by these tests never reach the source tree.
const fs::path kMaster = fs::path(NUPERAKU_SOURCE_DIR) / "data/program/Master";

// Gives every test its own copy of the masters. The path globals point into the scratch folder
// while the fixture lives, and messages go to a scripted dialog service instead of the screen.
class MasterEditorCalcWindow : public ::testing::Test {
protected:
    // The order matters: the files are copied and the path globals redirected first, because the
    // LoadFromFolder calls below take gMastZaiDir as it stands at that moment.
    void SetUp() override {
        const fs::path root(fScratch.Dir());
        // The greyed-entry test depends on this list of folders. Adding "Moji" here would make its
        // menu entry selectable and that test fail.
        for (const char* sub : {"QMT", "Open", "Metal"}) fs::create_directories(root / sub);
        for (const auto& e : fs::directory_iterator(kMaster / "QMT")) fs::copy_file(e.path(), root / "QMT" / e.path().filename());
        for (const auto& e : fs::directory_iterator(kMaster / "Open")) fs::copy_file(e.path(), root / "Open" / e.path().filename());
        // Binary mode keeps each \r\n as typed; text mode on Windows would turn the \n into
        // another \r\n pair.
        std::ofstream(root / "Metal" / "MetalMaker.ini", std::ios::binary) << "[\x89\xef\x8e\xd0]\r\n\x94\x7a\x92\x75=8\r\n";
        fMastDir.emplace(gMastDir, fScratch.Dir());
        fZaiDir.emplace(gMastZaiDir, fScratch.Dir() + "/QMT");
        fMetal.emplace(gMetalPath, fScratch.Dir() + "/Metal");
        LoadMasterLists();
        gMastSet->LoadFromFolder(gMastZaiDir);
        gMastData->LoadFromFolder(gMastZaiDir);
        gMastTawami->LoadFromFolder(gMastZaiDir);
        // These general masters are loaded one by one because the pages opened by the tests need
        // their shipped rows, for instance the wall rating page, which must list at least one.
        for (TList_MastGeneral* l : {gMastBaiWallMen.get(), gMastAnkBoltHiki.get(), gMastHoleDown.get()})
            l->LoadFromFolder(gMastZaiDir);
        // From here on a message is recorded in fDialogs, where the tests read it back with
        // LastText, and no real box can block the run.
        SetDialogService(&fDialogs);
    }
    // fDialogs is a member and dies with the fixture, so the global service pointer is cleared
    // before that. The windows are locals of the test bodies and are already gone when this runs.
    void TearDown() override {
        SetDialogService(nullptr);
        FreeMasterLists();
    }
    // Looks at the entries of the bar itself and one level down in their menus, comparing the
    // whole caption. The first match wins; nullptr means that the mode does not offer the page,
    // which some tests expect.
    static QAction* Entry(QMenuBar* Bar, const char* Caption) {
        for (QAction* a : Bar->actions()) {
            if (a->text() == ToQString(Caption)) return a;
            if (a->menu())
                for (QAction* b : a->menu()->actions())
                    if (b->text() == ToQString(Caption)) return b;
        }
        return nullptr;
    }
    // Finds a panel field by its Qt object name and its widget class; both must match. A fatal
    // ASSERT is not possible in a function that returns a value, so a missing field is only
    // reported and null goes back to the caller.
    template <class W>
    static W* Field(TMF000& Dlg, const char* Name) {
        W* w = Dlg.findChild<W*>(Name);
        EXPECT_NE(w, nullptr) << Name;
        return w;
    }

    // Members are destroyed in reverse order, so the overrides of the globals, declared last, end
    // before the scratch folder they point to.
    TScratchFolder fScratch;
    TScriptedDialogs fDialogs;
    // Held as optionals because their values can only be built in SetUp, after the scratch folder
    // has a path.
    std::optional<TScopedGlobal<std::string>> fMastDir, fZaiDir, fMetal;
};

}  // namespace

TEST_F(MasterEditorCalcWindow, WallRatingsInModeOne) {
    TMF000 dlg(nullptr, 1);
    dlg.show();
    QApplication::processEvents();
    QAction* wall = Entry(dlg.mnuMain, "壁面材倍率");
    ASSERT_NE(wall, nullptr);
    wall->trigger();
    QApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), ToQString("マスター[壁面材倍率]"));
    ASSERT_GT(dlg.lstGeneral->topLevelItemCount(), 0);
    EXPECT_EQ(dlg.lstGeneral->headerItem()->text(4), ToQString("釘配列の低減係数"));
    // Selecting a row does not fill the panel. ShowSelected does that, and the change button works
    // on the row shown there.
    dlg.lstGeneral->setCurrentItem(dlg.lstGeneral->topLevelItem(0));
    dlg.lstGeneral->topLevelItem(0)->setSelected(true);
    dlg.ShowSelected();
    // Just above the upper limit of 1.0, so a check that rounded to a few decimals before
    // comparing would let it through and show no message.
    Field<QLineEdit>(dlg, "edtBaiWall_Kei")->setText("1.00001");
    dlg.btnChg->click();
    EXPECT_EQ(fDialogs.LastText(), "入力制限エラー\n[釘配列の低減係数]は0～1.0の間で値を指示");
    SaveShot(dlg, QStringLiteral("tmf000_baiwall.png"));
}

// The list starts without rows, so the single row counted after the click must be the one typed
// here. It is looked for both in the list and in the working copy behind it.
TEST_F(MasterEditorCalcWindow, BeamHardwareAddedThroughThePanel) {
    TMF000 dlg(nullptr, 1);
    dlg.show();
    QAction* beam = Entry(dlg.mnuMain, "梁金物耐力");
    ASSERT_NE(beam, nullptr);
    beam->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(dlg.btnAdd->isVisible());
    EXPECT_FALSE(dlg.btnIns->isEnabled());
    // Pairs of object name and text. Going through Field means that a renamed widget is reported
    // by name.
    const std::pair<const char*, const char*> texts[] = {
        {"edtBeamMetal_Name", "BH-1"},    {"edtBeamMetal_Spara0", "B1"}, {"edtBeamMetal_param1", "100"},
        {"edtBeamMetal_param2", "200"},   {"edtBeamMetal_param3", "10"}, {"edtBeamMetal_param4", "20"},
        {"edtBeamMetal_param5", "300"},   {"edtBeamMetal_param7", "1"},  {"edtBeamMetal_param6", "1"}};
    for (const auto& [name, text] : texts) Field<QLineEdit>(dlg, name)->setText(ToQString(text));
    dlg.btnAdd->click();
    ASSERT_EQ(dlg.lstGeneral->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.lstGeneral->topLevelItem(0)->text(1), "BH-1");
    EXPECT_EQ(dlg.Model().MetalNames().Count(), 1);
}

// The scratch master folder has no Moji folder: 文字列 keeps its place in
// the menu, greyed, saying which folder is missing, and stays greyed after
// another page was shown and left.
TEST_F(MasterEditorCalcWindow, AMasterWhoseFolderIsMissingKeepsItsEntryGreyed) {
    TMF000 dlg(nullptr, 0);
    dlg.show();
    QApplication::processEvents();
    QAction* text = Entry(dlg.mnuMain, "文字列");
    QAction* open = Entry(dlg.mnuMain, "開口");
    ASSERT_NE(text, nullptr) << "the entry is gone";
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_FALSE(text->isEnabled());
    EXPECT_TRUE(text->statusTip().contains(QStringLiteral("Moji"))) << text->statusTip().toStdString();
    EXPECT_TRUE(open->isEnabled());
    open->trigger();
    QApplication::processEvents();
    // The loop has no break, so it ends on the last enabled entry that sits directly on the bar
    // and is neither of the two under test. Which page that is does not matter; it only has to
    // make the window leave 開口.
    QAction* other = nullptr;
    for (QAction* a : dlg.mnuMain->actions())
        if (!a->menu() && a != open && a != text && a->isEnabled()) other = a;
    ASSERT_NE(other, nullptr);
    other->trigger();
    QApplication::processEvents();
    // Leaving a page must make its own entry selectable again without also enabling the one whose
    // folder is missing.
    EXPECT_TRUE(open->isEnabled());
    EXPECT_FALSE(text->isEnabled());
}

// btnOpen_Add has two roles. The first click turns the maker combo into a text field and shows the
// cancel button; the next one takes the typed name, or refuses it with a message and stays in
// typing.
TEST_F(MasterEditorCalcWindow, NewOpeningMakerTypedAndRefused) {
    TMF000 dlg(nullptr, 0);
    dlg.show();
    QAction* open = Entry(dlg.mnuMain, "開口");
    ASSERT_NE(open, nullptr);
    open->trigger();
    QApplication::processEvents();
    // Counted before typing starts, so that the check further down proves that exactly one maker
    // was added and the refused name left no entry.
    const int makers = dlg.cmbOpen_Maker->count();
    dlg.btnOpen_Add->click();
    EXPECT_TRUE(dlg.cmbOpen_Maker->isEditable());
    EXPECT_TRUE(dlg.btnOpen_Can->isVisible());
    // A maker name becomes a file name in the Open folder. "../x" would give Open/../x.CSV, which
    // is x.CSV in the scratch root, so the last check looks for it there.
    dlg.cmbOpen_Maker->setCurrentText("../x");
    dlg.btnOpen_Add->click();
    EXPECT_TRUE(dlg.cmbOpen_Maker->isEditable());  // still typing
    EXPECT_FALSE(fDialogs.LastText().empty());
    dlg.cmbOpen_Maker->setCurrentText("NewMaker");
    dlg.btnOpen_Add->click();
    EXPECT_FALSE(dlg.cmbOpen_Maker->isEditable());
    EXPECT_EQ(dlg.cmbOpen_Maker->count(), makers + 1);
    EXPECT_EQ(dlg.cmbOpen_Maker->currentText(), "NewMaker");
    EXPECT_TRUE(dlg.btnAdd->isEnabled());
    // The new maker's file is looked for only after the save, which has to succeed for the checks
    // on the folder to mean anything.
    ASSERT_TRUE(dlg.SaveAndClose());
    EXPECT_TRUE(fs::exists(fs::path(fScratch.Dir()) / "Open" / "NewMaker.CSV"));
    EXPECT_FALSE(fs::exists(fs::path(fScratch.Dir()) / "x.CSV"));
}

// Edits in the grid go straight into the working copy of sheet 0; there is no panel and no change
// button in between.
TEST_F(MasterEditorCalcWindow, StrengthGridWritesBackIntoSheetZero) {
    TMF000 dlg(nullptr, 1);
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.curPage(), 21);
    ASSERT_GT(dlg.grdBuzaiKyoudo->rowCount(), 0);
    EXPECT_FALSE(dlg.grdBuzaiKyoudo->item(0, 0)->flags() & Qt::ItemIsEditable);
    // Copied by value, because the edits below change the row itself and a reference would show
    // the new values on both sides.
    const TMastRec before = *dlg.Model().Sheets().GetSheet(0).Rows.Get(0);
    // The thousands comma is dropped and reading stops at the x, so "9,800.5x" is stored as
    // 9800.5.
    dlg.grdBuzaiKyoudo->item(0, 2)->setText("9,800.5x");  // read leniently
    dlg.grdBuzaiKyoudo->item(0, 13)->setText(ToQString("製材"));
    // Column 10 holds a combo box as a cell widget, so it is reached with cellWidget and not item.
    // The chosen index is stored as Kind.
    auto* kind = qobject_cast<QComboBox*>(dlg.grdBuzaiKyoudo->cellWidget(0, 10));
    ASSERT_NE(kind, nullptr);
    kind->setCurrentIndex(2);
    const TMastRec after = *dlg.Model().Sheets().GetSheet(0).Rows.Get(0);
    EXPECT_DOUBLE_EQ(after.Strength.E, 9800.5);
    EXPECT_EQ(after.Strength.Material, "製材");
    EXPECT_EQ(after.Strength.Kind, 2);
    // Fields that were not edited must survive the write-back unchanged.
    EXPECT_DOUBLE_EQ(after.Strength.Fc, before.Strength.Fc);
    EXPECT_EQ(after.Name, before.Name);
}

// The choice of fastener decides which number fields can be typed into. Going back to the first
// choice must release them again, not just leave them locked.
TEST_F(MasterEditorCalcWindow, PanelChoicesSwitchTheirFields) {
    TMF000 dlg(nullptr, 0);
    dlg.show();
    QAction* holeDown = Entry(dlg.mnuMain, "ﾎｰﾙﾀﾞｳﾝ");
    ASSERT_NE(holeDown, nullptr);
    holeDown->trigger();
    QApplication::processEvents();
    auto* fastener = Field<QComboBox>(dlg, "cmbHoleDown_CT");
    fastener->setCurrentIndex(2);  // ビス
    for (const char* p : {"edtHoleDown_P1", "edtHoleDown_P5"}) EXPECT_FALSE(Field<QLineEdit>(dlg, p)->isEnabled()) << p;
    fastener->setCurrentIndex(0);
    EXPECT_TRUE(Field<QLineEdit>(dlg, "edtHoleDown_P1")->isEnabled());
}

// The masters that ship without rows but that the calculation and the
// placement read are offered in mode 1; a roofing row typed into its panel
// is written in CP932 and reads back.
TEST_F(MasterEditorCalcWindow, EmptyShippedMastersAreEnterable) {
    TMF000 dlg(nullptr, 1);
    dlg.show();
    QApplication::processEvents();
    // Entry returning a pointer is the whole check here: a page that is not offered in the mode
    // has no action with its caption on the bar.
    for (const char* caption : {"ダミー材", "ボルトマスタ", "ﾎｰﾙﾀﾞｳﾝ自材側ﾎﾞﾙﾄ", "ﾎｰﾙﾀﾞｳﾝﾎﾞﾙﾄ", "垂木・軒桁母屋接合",
                                "アンカーボルト(せん断)", "屋根ふき材", "金物サイズ"})
        EXPECT_NE(Entry(dlg.mnuMain, caption), nullptr) << caption;
    // Pages that ship with rows keep their mode.
    for (const char* caption : {"アンカーボルト", "鉄筋", "部屋名"}) EXPECT_EQ(Entry(dlg.mnuMain, caption), nullptr) << caption;

    // Rows are entered on three pages before a single save, so the working copy has to keep each
    // page's rows when another page is opened.
    Entry(dlg.mnuMain, "ボルトマスタ")->trigger();
    Field<QLineEdit>(dlg, "edtBoltMast_Nam")->setText(ToQString("M16"));
    Field<QLineEdit>(dlg, "edtBoltMast_Tanka")->setText("120");
    dlg.btnAdd->click();
    // A size class of the metal maker: depths 150 to under 300 mm are class 2.
    Entry(dlg.mnuMain, "金物サイズ")->trigger();
    const std::pair<const char*, const char*> size[] = {
        {"edtMetalSize_Name", "中"}, {"edtMetalSize_Class", "2"}, {"edtMetalSize_From", "150"}, {"edtMetalSize_To", "300"}};
    for (const auto& [name, text] : size) Field<QLineEdit>(dlg, name)->setText(ToQString(text));
    dlg.btnAdd->click();
    ASSERT_EQ(dlg.lstGeneral->topLevelItemCount(), 1);
    Entry(dlg.mnuMain, "屋根ふき材")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), ToQString("マスター[屋根ふき材]"));
    // No rows at the start, which makes the row count after the click and the exact file contents
    // below predictable.
    EXPECT_EQ(dlg.lstGeneral->topLevelItemCount(), 0);
    Field<QLineEdit>(dlg, "edtRosuFuki_Name")->setText(ToQString("瓦葺き"));
    Field<QLineEdit>(dlg, "edtRosuFuki_Symbol")->setText("K1");
    Field<QLineEdit>(dlg, "edtRosuFuki_param1")->setText("1200.5");
    dlg.btnAdd->click();
    ASSERT_EQ(dlg.lstGeneral->topLevelItemCount(), 1);
    ASSERT_TRUE(dlg.SaveAndClose());

    // Opened in binary so that the line ends are compared too.
    std::ifstream in(fs::path(fScratch.Dir()) / "QMT" / "MastRosuFuki.CSV", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 瓦葺き in code page 932.
    EXPECT_EQ(bytes,
              "10003\r\n1\r\n0,\x8a\xa2\x95\x98\x82\xab,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,K1,,,,,1200.5,0,0,0,0,0,0,0,0,0\r\n");
    // A fresh list filled from the disk shows that the file can be read back, independently of
    // what the window or the shared lists hold in memory.
    TList_MastGeneral back("\\MastRosuFuki.CSV");
    back.LoadFromFolder(gMastZaiDir);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Get(0)->Name, "瓦葺き");
    EXPECT_EQ(back.Get(0)->Texts[0], "K1");
    EXPECT_DOUBLE_EQ(back.Get(0)->Floats[0], 1200.5);
    ASSERT_EQ(gMastRosuFuki->Count(), 1);  // the shared list follows the save
    // The size class goes to the metal maker's folder; the joints read it.
    TList_MastGeneral sizes("\\MastMetalSize.CSV");
    // Read from gMetalPath, unlike the other masters in this test, which come from gMastZaiDir.
    sizes.LoadFromFolder(gMetalPath);
    ASSERT_EQ(sizes.Count(), 1);
    EXPECT_EQ(sizes.Get(0)->GetInt(0), 2);
    // The lower bound belongs to the class and the upper one does not: with 150 to 300 entered,
    // 150 and 299 give 2, while 149 and 300 match no row and give 0.
    struct { Integer depth, size; } depths[] = {{149, 0}, {150, 2}, {299, 2}, {300, 0}};
    for (const auto& d : depths) EXPECT_EQ(LookupMetalSizeCode(d.depth), d.size) << d.depth;
    // The bolt master is written too, so hold-down hole rows keep their bolts.
    TList_MastGeneral bolts("\\MastBoltMastFile.CSV");
    bolts.LoadFromFolder(gMastZaiDir);
    ASSERT_EQ(bolts.Count(), 1);
    EXPECT_EQ(bolts.Get(0)->Name, "M16");
}

// ShowMasterEditor returns only when its window is closed, so the window has to be examined from
// inside its own event loop.
TEST_F(MasterEditorCalcWindow, OpensOnTheAskedPage) {
    fDialogs.Reset();
    // Stays at -1 if no visible editor was met, so the page check cannot pass by accident.
    int shown = -1;
    // Queued before the call, the zero timer fires once the modal loop runs. It notes the page and
    // then rejects the window, which is what makes the call return mrCancel.
    QTimer::singleShot(0, [&shown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = dynamic_cast<TMF000*>(w); dlg && dlg->isVisible()) {
                shown = dlg->curPage();
                dlg->reject();
            }
    });
    EXPECT_EQ(ShowMasterEditor(nullptr, 1, 39), mrCancel);
    EXPECT_EQ(shown, 39);
}

}  // namespace master_editor_calc_window_test
