// The main window's error lists: the error list window is created hidden
// with the five lists, another project empties and hides them, a
// double-click zooms the plan onto the error, and the end of an operation
// after a search clears flag bit 23 of the members.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "core/program_paths.h"
#include "drawing/tests/plan_fixture.h"
#include "editor/startup_folders.h"
#include "editor/ui/error_list_binding.h"
#include "editor/ui/plan_editor_window.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_search.h"
#include "errorcheck/ui/error_list_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/access/member_access.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"

namespace {

class ErrorListBinding : public ::testing::Test {
protected:
    void SetUp() override {
        fSavedApp = gAppPath;
        fSavedMast = gMastDir;
        fKeptInfo = gBuildInfo;
        fKeptData = gDataPath;
        fKeptTmp = gTmpPath;
        ASSERT_TRUE(fDir.isValid());
        const std::string src = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/";
        const std::string app = FromQString(fDir.path()) + "/";
        ASSERT_TRUE(ForceDirectories(app + "Master"));
        ASSERT_TRUE(CopyFile(src + "Master/MainMenu.dat", app + "Master/MainMenu.dat", false));
        InitProgramGlobals(app, {});
        gDataPath = gAppPath + "Data/";
        gTmpPath = gAppPath + "Tmp/";
        gDataDir = gDataPath + "二階建て";
        ASSERT_TRUE(ForceDirectories(gDataDir));
        ASSERT_TRUE(ForceDirectories(gTmpPath));
        gBuildInfo.FloorCount = 2;
    }
    void TearDown() override {
        gBuildInfo = fKeptInfo;
        gDataPath = fKeptData;
        gTmpPath = fKeptTmp;
        InitProgramGlobals(fSavedApp.empty() ? std::string("./") : fSavedApp, {});
        gMastDir = fSavedMast;
    }
    static std::string Entry(Integer Kind, Byte Floor, Integer Member, TPoint2D At) {
        TErrorData e;
        e.SetKind(Kind);
        e.SetFloor(Floor);
        e.SetMemberId(Member);
        e.SetPoint(At);
        return e.ToCommaText();
    }

    QTemporaryDir fDir;
    std::string fSavedApp, fSavedMast, fKeptData, fKeptTmp;
    TBuildInfoRec fKeptInfo;
};

}  // namespace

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
    SetMemberFlagBit(2000009, 23);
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
