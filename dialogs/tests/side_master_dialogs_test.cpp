// The standard size dialog on the shipped masters, the text master's
// insert, and both dialogs docked at a panel window that moves.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "dialogs/side_master_models.h"
#include "dialogs/ui/side_master_dialogs.h"
#include "roof/panel/roof_option_panel.h"
#include "editor/panel/parameter_panel.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/scoped_global.h"
#include "tests/support/screenshots.h"

namespace side_master_dialogs_test {

namespace fs = std::filesystem;

namespace {

// The forms have no meta-object of their own, so findChild cannot tell them apart.
template <class T>
T* ChildOf(QWidget& Parent) {
    // Looks at direct children only and returns the first match, or null when there is none.
    for (QObject* o : Parent.children())
        if (auto* t = dynamic_cast<T*>(o)) return t;
    return nullptr;
}

// The tests work on a copy of this folder, because registering a size writes into the master
// folder.
const fs::path kShipped = fs::path(NUPERAKU_SOURCE_DIR) / "data/program/Master/QMT";

// Gives each test its own copy of the shipped sheets, loaded master lists and a scripted dialog
// service, and picks in fType a member type that has sizes to offer.
class SideMasters : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(fs::path(fScratch.Dir()) / "QMT");
        fs::create_directories(fs::path(fScratch.Dir()) / "Moji");
        for (const auto& e : fs::directory_iterator(kShipped))
            fs::copy_file(e.path(), fs::path(fScratch.Dir()) / "QMT" / e.path().filename());
        // Both paths must point at the scratch copy before the lists load, or the sheets would
        // come from another folder.
        fMastDir.emplace(gMastDir, fScratch.Dir());
        fZaiDir.emplace(gMastZaiDir, fScratch.Dir() + "/QMT");
        LoadMasterLists();
        gMastSet->LoadFromFolder(gMastZaiDir);
        gMastData->LoadFromFolder(gMastZaiDir);
        gMastColor->LoadFromFolder(gMastZaiDir);
        SetDialogService(&fDialogs);
        // A member type whose species and widths the shipped sheets offer.
        for (Integer t = 0; t < 100 && fType < 0; ++t) {
            TStandardSizeModel m;
            m.Prepare(t, TStandardSizePreset());
            // At least two widths are asked for, so the registration test has more than one size
            // to try. The first type that fits ends the loop.
            if (m.Species.Items.Count() > 0 && m.Width.Items.Count() > 1 && m.Height.Items.Count() > 0 &&
                m.Length.Items.Count() > 0)
                fType = t;
        }
        // A fatal failure in SetUp skips the test body, so no test runs with fType still -1.
        ASSERT_GE(fType, 0);
    }
    void TearDown() override {
        // The service is a raw pointer to fDialogs, which dies with the fixture, so it is taken
        // back first.
        SetDialogService(nullptr);
        FreeMasterLists();
    }
    // A model with every choice made: the first species and grade.
    TStandardSizeModel Chosen(Integer Colour) {
        // Width, height and length stay as Prepare left them; the caller changes only what its
        // case is about.
        TStandardSizeModel m;
        TStandardSizePreset p;
        p.Color = Colour;
        m.Prepare(fType, p);
        m.SpeciesChosen(0);
        m.Grade.Select(0);
        return m;
    }

    TScratchFolder fScratch;
    TScriptedDialogs fDialogs;
    // Optional, because the scratch paths are put in place by SetUp and not when the fixture is
    // built.
    std::optional<TScopedGlobal<std::string>> fMastDir, fZaiDir;
    Integer fType = -1;
};

}  // namespace

TEST_F(SideMasters, PresetsChoicesAndRegistration) {
    TStandardSizeModel m;
    TStandardSizePreset p;
    p.Width = 987654;  // no usable width: the first one
    p.Standard = 5;    // neither 0 nor 1: the first entry
    m.Prepare(fType, p);
    EXPECT_EQ(m.Width.ItemIndex, 0);
    EXPECT_EQ(m.Use.ItemIndex, 0);
    // No preset material: species and grade stay unchosen.
    EXPECT_EQ(m.Species.ItemIndex, -1);
    std::string message;
    TMsgDlgType type = mtInformation;
    // With species and grade unchosen nothing is registered, and type must change from the
    // mtInformation set above to mtError.
    EXPECT_FALSE(m.Register(message, type));
    EXPECT_EQ(message, "未入力項目があります。");
    EXPECT_EQ(type, mtError);

    const int rows = gMastData->Count();
    TStandardSizeModel first = Chosen(-1);
    // Widths, heights and lengths not held yet by the member list.
    bool added = false;
    // The shipped list may already hold some widths, and Register refuses those. The loop moves on
    // until one is accepted; if none is, the assertion prints the last message.
    for (int w = 0; w < first.Width.Items.Count() && !added; ++w) {
        first.Width.Select(w);
        added = first.Register(message, type);
    }
    ASSERT_TRUE(added) << message;
    EXPECT_EQ(message, "マスター追加しました。");
    EXPECT_EQ(gMastData->Count(), rows + 1);
    // Reads the folder into a separate list, so the new row is shown to be on disk as well as in
    // gMastData.
    TList_MastData back;
    back.LoadFromFolder(gMastZaiDir);
    EXPECT_EQ(back.Count(), rows + 1);
    // The same sizes with another colour are the same master.
    TStandardSizeModel again = Chosen(-1);
    // Takes the very width just registered and, where there are two or more colours, the second
    // one. The refusal shows that colour does not tell two masters apart.
    again.Width.Select(first.Width.ItemIndex);
    again.Color.Select(again.Color.Items.Count() > 1 ? 1 : 0);
    EXPECT_FALSE(again.Register(message, type));
    EXPECT_EQ(message, "同じマスターが登録されています。");
    EXPECT_EQ(gMastData->Count(), rows + 1);
}

// The line replaces length units from start, and the caret lands at start plus the line's length.
// In the second case BCD goes out of ABCDEF, xy comes in, and the caret is 1 + 2 = 3. Lengths
// count UTF-16 units, so 和室 gives 2.
TEST(TextMasterInsert, ReplacesTheSelectionAndPlacesTheCaret) {
    struct Case { std::u16string text; int start, length; std::u16string line, result; int caret; };
    const Case cases[] = {
        {u"ABCDEF", 2, 0, u"xy", u"ABxyCDEF", 4},    // caret, no selection
        {u"ABCDEF", 1, 3, u"xy", u"AxyEF", 3},       // selection replaced
        {u"", 0, 0, u"和室", u"和室", 2},
        {u"居間", 2, 0, u"・", u"居間・", 3},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so an insert that leaves the caret unset fails.
        int caret = -1;
        EXPECT_EQ(InsertOverSelection(c.text, c.start, c.length, c.line, caret), c.result);
        EXPECT_EQ(caret, c.caret);
    }
}

// Opens both dialogs from the panel's callbacks, inserts a line into the panel's edit field, moves
// the pair and closes them. The text list is saved before the text dialog opens, which has to show
// its two lines.
TEST_F(SideMasters, BothDialogsFollowThePanel) {
    TList_MastGeneral greet("\\greet.CSV");
    for (const char* line : {"hello", "bye"}) {
        TMastGeneral r;
        r.Name = line;
        greet.Append(r);
    }
    greet.SaveToFolder(gMastDir + "/Moji");
    TPF301 panel;
    QWidget panelWindow;
    auto* target = new QLineEdit(&panelWindow);
    target->setObjectName("mmMojiInp_Moji");
    target->setText("AB");
    panelWindow.setGeometry(100, 100, 300, 400);
    panelWindow.show();
    // Lets the window system settle the window before its frame is measured.
    QApplication::processEvents();
    InstallSideMasterDialogs(panel, panelWindow);
    ASSERT_TRUE(panel.OpenMemberList && panel.OpenTextMaster && panel.MoveSideWindows);
    panel.OpenMemberList(fType);
    EXPECT_TRUE(gStandardSizeAddOpen);
    auto* size = ChildOf<TMF002>(panelWindow);
    ASSERT_NE(size, nullptr);
    const QRect f = panelWindow.frameGeometry();
    // Left plus width is the first column outside the frame; QRect::right() would be one pixel
    // less.
    EXPECT_EQ(size->pos(), QPoint(f.left() + f.width(), f.top()));
    panel.OpenTextMaster(f.left() + f.width(), f.top());
    auto* text = ChildOf<TMF003>(panelWindow);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->lbMoji->count(), 2);
    text->lbMoji->setCurrentRow(1);
    // With the caret between A and B, the second line, bye, gives AbyeB and leaves the caret at 1
    // + 3 = 4.
    target->setCursorPosition(1);
    text->btnAdd->click();
    EXPECT_EQ(target->text(), "AbyeB");
    EXPECT_EQ(target->cursorPosition(), 4);

    panel.MoveSideWindows(700, 50);
    EXPECT_EQ(size->pos(), QPoint(700, 50));
    EXPECT_EQ(text->pos(), QPoint(700, 50));
    SaveShot(*size, QStringLiteral("tmf002.png"));
    panel.CloseMemberList();
    panel.CloseTextMaster();
    QApplication::processEvents();
    // processEvents does not carry out deferred deletes here, so they are sent by hand before the
    // open flags are checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(gStandardSizeAddOpen);
    EXPECT_FALSE(gTextMasterOpen);
}

// The roof option panel's 部材マスター buttons open the member list of the
// section's member type at the panel's right edge, and close it again.
TEST_F(SideMasters, RoofPanelOpensTheMemberList) {
    TTF301 panel(91000);
    QWidget panelWindow;
    panelWindow.setGeometry(100, 100, 300, 400);
    panelWindow.show();
    QApplication::processEvents();
    InstallRoofSideMasterDialogs(panel, panelWindow);
    ASSERT_TRUE(panel.OpenMemberList && panel.CloseMemberList);
    // This callback is handed the position. 400 is the window's left 100 plus its width 300, and
    // the dialog must land there unchanged.
    panel.OpenMemberList(fType, 400, 100);
    EXPECT_TRUE(gStandardSizeAddOpen);
    auto* size = ChildOf<TMF002>(panelWindow);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->pos(), QPoint(400, 100));
    panel.CloseMemberList();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(gStandardSizeAddOpen);
}

}  // namespace side_master_dialogs_test
