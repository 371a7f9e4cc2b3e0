// The main window's error lists: the error list window is created hidden
// with the five lists, another project empties and hides them, a
// double-click zooms the plan onto the error, and the end of an operation
// after a search clears flag bit 23 of the members.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "drawing/tests/plan_fixture.h"
#include "editor/commands/startup_folders.h"
#include "editor/tests/kept_open_document.h"
#include "editor/tests/test_program_folder.h"
#include "editor/ui/error_list_binding.h"
#include "editor/ui/output_commands_window.h"
#include "editor/ui/plan_editor_window.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "errorcheck/ui/error_list_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/access/member_access.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "tests/support/menu_action.h"
#include "tests/support/scoped_global.h"
#include "tests/support/kept_program_globals.h"

namespace {

class ErrorListBinding : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    // The project's calculation kind, building levels and house, put back too.
    TKeptOpenDocument fKeptDocument;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(fProgram.Make({"Master/MainMenu.dat"}));
        ASSERT_NO_FATAL_FAILURE(fProject.Make("二階建て"));
    }
    static std::string Entry(Integer Kind, Byte Floor, Integer Member, TPoint2D At) {
        TErrorData e;
        e.SetKind(Kind);
        e.SetFloor(Floor);
        e.SetMemberId(Member);
        e.SetPoint(At);
        return e.ToCommaText();
    }

    // On the second floor a beam whose end meets another's side, without a
    // joint: the search finds it at that end.
    static void BeamEndingOnAnother() {
        Model().LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
        TBeamRec carrier = plan_fixture::Beam({0, 0}, {364000, 0}, 2, 0);
        carrier.ID = 1;
        Model().Beams.Append(carrier);
        TBeamRec resting = plan_fixture::Beam({182000, 182000}, {182000, 5250}, 2, 0);
        resting.ID = 2;
        resting.Flags = 32;  // its end meets a partner
        Model().Beams.Append(resting);
    }
    // The error settings of the project and the hardware maker the search reads.
    TScopedOpenProjectIniFile fIni;
    TScopedGlobal<std::string> fMetal{gMetalPath};
    void SearchSettings() {
        SetOpenProjectIniFileForTest(gDataDir + "/環境.ini");
        gMetalPath = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/MetalParts/汎用金物";
        InstallJointErrorChecks();
    }
    TTestProgramFolder fProgram;
    TTestProjectFolder fProject;
};

TMenuItem* FindEntry(TMenuItem& Parent, TOpeType Op) {
    for (int i = 0; i < Parent.Count(); ++i) {
        TMenuItem* m = Parent.Items(i);
        if (m->Tag == Op) return m;
        if (TMenuItem* f = FindEntry(*m, Op)) return f;
    }
    return nullptr;
}

}  // namespace

// The menu's error check as a user runs it: the entry opens the window on
// the axis-error page with what the list held, 全検索 replaces it with the
// beam ending on another's side without a joint, and a double-click takes
// the plan to that end on the second floor.
TEST_F(ErrorListBinding, MenuEntryOpensTheListAndASearchLocatesTheEnd) {
    SearchSettings();
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    w.resize(1400, 900);
    w.show();
    QApplication::processEvents();
    TEF000* form = ErrorListForm();
    ASSERT_NE(form, nullptr);
    BeamEndingOnAnother();
    TList_ErrorData& lists = w.ErrorCheck().Lists();
    lists.GetList(cJikuErrorPage).Add(Entry(3, 1, 0, {}));

    TMenuItem* entry = FindEntry(w.MainMenu.Items, cOpErrorCheck);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Caption, "エラーチェック");
    entry->Click();
    QApplication::processEvents();
    w.Core().DrainPosted();
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->CurrentPage(), cJikuErrorPage);
    EXPECT_FALSE(form->btnAllKako->isVisible());
    ASSERT_EQ(form->lstJiku->topLevelItemCount(), 1);
    EXPECT_EQ(w.Core().CurrentOperation(), cOpNone);

    form->btnReAutoJiku1Click(0);  // 全検索
    ASSERT_EQ(form->lstJiku->topLevelItemCount(), 1);
    TErrorData found;
    found.FromCommaText(lists.GetList(cJikuErrorPage)[0]);
    EXPECT_EQ(found.Kind, 0);
    EXPECT_EQ(found.Member, 2000002);
    form->lstJiku->setCurrentItem(form->lstJiku->topLevelItem(0));
    form->ListViewDblClick(form->lstJiku);
    QApplication::processEvents();
    EXPECT_EQ(w.Core().CurrentFloor(), 2);
    const TQPaintBox& box = *w.pntBrd;
    EXPECT_NEAR(box.PixelToWorldX(box.Width() / 2.0), 182000, 2000);
    EXPECT_NEAR(box.PixelToWorldY(box.Height() / 2.0), 5250, 2000);

    // Closing only hides; the command shows the same entry again.
    form->Button1Click();
    w.SubMenu().Click(cOpErrorCheck);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->lstJiku->topLevelItemCount(), 1);
    form->hide();
    for (const auto* steps : {&FullSearchSteps(), &CombinationSearchSteps()})
        for (const auto& s : *steps) SetErrorCheck(s.Check, nullptr);
}

// エラーチェック from the menu bar: the error list has a Japanese caption
// and opens over the plan, below the menus, inside the screen.
TEST_F(ErrorListBinding, TheListOpensOverThePlanWithAJapaneseCaption) {
    SearchSettings();
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    ShowOnWholeScreen(w);
    w.ErrorCheck().Lists().GetList(cJikuErrorPage).Add(Entry(3, 1, 0, {}));
    ASSERT_TRUE(TriggerMenuAction(w, {"図面・計算", "エラーチェック"}));
    QApplication::processEvents();
    w.Core().DrainPosted();
    QApplication::processEvents();
    TEF000* form = ErrorListForm();
    ASSERT_TRUE(form && form->isVisible());
    EXPECT_EQ(FromQString(form->windowTitle()), "加工エラー一覧");
    ExpectOverThePlan(w, *w.pntBrd, *form);
    form->hide();
    for (const auto* steps : {&FullSearchSteps(), &CombinationSearchSteps()})
        for (const auto& s : *steps) SetErrorCheck(s.Check, nullptr);
}

// 全加工図 エラー searches the whole model afresh and shows what it found.
TEST_F(ErrorListBinding, AllErrorsCommandSearchesAfreshAndShowsTheList) {
    SearchSettings();
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    InstallOutputCommands(w);
    BeamEndingOnAnother();
    TList_ErrorData& lists = w.ErrorCheck().Lists();
    lists.GetList(cJikuErrorPage).Add(Entry(3, 1, 0, {}));  // left from an earlier search

    w.SubMenu().Click(cOpZumen_AllErr);
    TEF000* form = ErrorListForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->CurrentPage(), cJikuErrorPage);
    ASSERT_EQ(lists.GetList(cJikuErrorPage).Count(), 1);
    TErrorData found;
    found.FromCommaText(lists.GetList(cJikuErrorPage)[0]);
    EXPECT_EQ(found.Member, 2000002);
    EXPECT_EQ(form->lstJiku->topLevelItemCount(), 1);
    EXPECT_EQ(w.Core().CurrentOperation(), cOpNone);
    form->hide();
    for (const auto* steps : {&FullSearchSteps(), &CombinationSearchSteps()})
        for (const auto& s : *steps) SetErrorCheck(s.Check, nullptr);
}

TEST_F(ErrorListBinding, WindowListsAndThePlan) {
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    w.resize(1400, 900);
    w.show();
    QApplication::processEvents();
    TEF000* form = ErrorListForm();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isVisible());
    TList_ErrorData& lists = w.ErrorCheck().Lists();
    EXPECT_EQ(form->Lists, &lists);

    // A beam of the second floor far from the plan's middle.
    TBeamRec b = plan_fixture::Beam({364000, 182000}, {546000, 182000}, 2, 0);
    b.ID = 9;
    Model().Beams.Append(b);
    lists.GetList(1).Add(Entry(0, 2, 2000009, {546000, 182000}));
    lists.GetList(1).Add(Entry(3, 2, 2000009, {364000, 182000}));
    form->ShowPage(false, 1);
    form->show();
    QApplication::processEvents();
    ASSERT_EQ(form->lstJiku->topLevelItemCount(), 2);

    form->lstJiku->setCurrentItem(form->lstJiku->topLevelItem(0));
    form->ListViewDblClick(form->lstJiku);
    QApplication::processEvents();
    EXPECT_EQ(w.Core().CurrentFloor(), 2);
    // The view is centred on the error point.
    const TQPaintBox& box = *w.pntBrd;
    EXPECT_NEAR(box.PixelToWorldX(box.Width() / 2.0), 546000, 2000);

    // After a search the end of an operation clears the search's member marks.
    SetMemberFlagBit(Model(), 2000009, 23);
    ASSERT_NE(Model().Beams[Model().Beams.Count()].Flags & (1u << 23), 0u);
    gErrorSearchDone = true;
    w.Core().ReturnToNoOperation();
    EXPECT_FALSE(gErrorSearchDone);
    EXPECT_EQ(Model().Beams[Model().Beams.Count()].Flags & (1u << 23), 0u);

    // Another project: the lists are emptied and the window hidden.
    for (int l = 0; l < cErrorListCount; ++l) lists.GetList(l).Add(Entry(1, 1, 0, {}));
    w.Project().LoadProjectIntoEditor();
    for (int l = 0; l < cErrorListCount; ++l) EXPECT_EQ(lists.GetList(l).Count(), 0) << l;
    EXPECT_FALSE(form->isVisible());
}
