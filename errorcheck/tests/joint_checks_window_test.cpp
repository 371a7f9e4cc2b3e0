/*
 * Runs the full search through the error list window on a model of two beams and follows the one
 * finding from the list to the plan. The checks, their settings and the plan service are
 * process-wide, so they are installed before the window opens and taken down once it is gone. The
 * scoped objects put the paths and the model back by themselves. The results are read from the
 * recording plan after the window has closed.
 */
#include <gtest/gtest.h>

#include <QPixmap>
#include <QTreeWidget>
#include <cstdlib>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scratch_folder.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_list.h"
#include "errorcheck/error_plan_services.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "errorcheck/ui/error_list_window.h"
#include "model/tables/building_model.h"
#include "platform/ini_file.h"
#include "tests/support/scoped_global.h"
#include "tests/support/screenshots.h"

namespace {

class TRecordingPlan : public IErrorPlanServices {
public:
    std::vector<TErrorData> Shown;
    const BuildingModel& Building() const override { return Model(); }
    // Keeps a copy made through the comma text, so the fields compared at the end are those that
    // survive that round trip.
    void ShowErrorOnPlan(const TErrorData& E) override {
        TErrorData copy;
        copy.FromCommaText(E.ToCommaText());
        Shown.push_back(std::move(copy));
    }
    void ShowAllMachiningDrawings() override {}
};

}  // namespace

// 全検索 from the error list window over a beam resting on another one
// without a joint: the entry is listed and a double-click hands it to the
// plan with its member and point.
TEST(JointChecksWindow, FullSearchListsTheEndAndLocatesIt) {
    TScratchFolder folder;
    TScopedGlobal<std::string> app{gAppPath, ""};
    TScopedOpenProjectIniFile ini{folder.Dir() + "/環境.ini"};
    TScopedGlobal<std::string> metal{gMetalPath,
                                     std::string(NUPERAKU_SOURCE_DIR) + "/data/program/MetalParts/汎用金物"};
    TScopedModel model;
    model->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
    auto beam = [&](Integer Id, TPoint2D A, TPoint2D B, Cardinal Flags) {
        TBeamRec b{};
        b.ID = Id;
        b.Floor = 2;
        b.Width = 10500;
        b.Depth = 24000;
        b.Flags = Flags;
        b.JointNo1 = b.JointNo2 = -1;
        b.Line = {A, B};
        model->Beams.Append(b);
    };
    beam(1, {0, 0}, {364000, 0}, 0);
    // Beam 1 is 10500 wide, so its side face lies at y = 5250, which is where beam 2 finishes.
    beam(2, {182000, 182000}, {182000, 5250}, 32);
    InstallJointErrorChecks();
    TMemIniFile none(gIniFile);
    ErrorListEnv().LoadFromIni(&none);

    TRecordingPlan plan;
    SetErrorPlanServices(&plan);
    TList_ErrorData lists;
    {
        TEF000 w{nullptr};
        w.Lists = &lists;
        w.ShowPage(false, 1);
        w.btnReAutoJiku1Click(0);  // 全検索
        ASSERT_EQ(w.lstJiku->topLevelItemCount(), 1);
        w.resize(640, 320);
        SaveShot(w, QStringLiteral("error_list_after_full_search.png"));
        w.lstJiku->setCurrentItem(w.lstJiku->topLevelItem(0));
        w.ListViewDblClick(w.lstJiku);
    }
    // The service pointer refers to a local object, so it is cleared before that object goes out
    // of scope.
    SetErrorPlanServices(nullptr);
    for (const auto* steps : {&FullSearchSteps(), &CombinationSearchSteps()})
        for (const auto& s : *steps) SetErrorCheck(s.Check, nullptr);

    ASSERT_EQ(plan.Shown.size(), 1u);
    EXPECT_EQ(plan.Shown[0].Kind, 0);
    // A beam's address is 2000000 plus its ID, so this is beam 2, the one that ends on the other.
    EXPECT_EQ(plan.Shown[0].Member, 2000002);
    EXPECT_EQ(plan.Shown[0].Floor, 2);
    EXPECT_DOUBLE_EQ(plan.Shown[0].Point.X, 182000);
    EXPECT_DOUBLE_EQ(plan.Shown[0].Point.Y, 5250);
}
