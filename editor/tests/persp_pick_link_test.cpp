// A column picked in the perspective reaches the plan's running
// single-member command as its candidate-picked event through the plan
// window's side of the view windows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "core/paths/program_paths.h"
#include "core/operations/step_fields.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/plan/section_window_services.h"
#include "geometry/paint_box.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scoped_global.h"
#include "views/pers/persp_window.h"

namespace persp_pick_link_test {

namespace {

// Sets up one column in a small model, a plan editor core and a perspective window over the same
// model, then clicks the column on screen. The view and the hooks do nothing, so the outcome is
// read from two places: the events the installed handler records and the column's Mark. The
// section window host joins the two sides and has to be set before the pick. The same pick is made
// twice, first with a command that takes the member and then with one that does not.
struct TQuietView : TEditorView {
    void StatusTextChanged(int, const std::string&) override {}
    void RedrawPlan() override {}
    void PopupCandidates(const std::vector<TCandidate>&) override {}
    void ContinuousStateChanged() override {}
    void EtcMenuStateChanged() override {}
    void CursorChanged(int32_t) override {}
    void ScheduleDrain() override {}
    void CommandEnded() override {}
};

struct TQuietHooks : TEditorModelHooks {
    void Run(TEditorTask, TOpeType, uint8_t) override {}
};

TEST(PerspectivePickLink, APickedColumnArrivesAsTheRunningCommandsPick) {
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    TScopedGlobal<std::string> mast{gMastDir};
    TScopedModel scoped;
    gMastDir = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/";
    OpenBuildInfo() = {};
    OpenBuildInfo().FloorCount = 1;
    OpenBuildInfo().BL = {0, 50000, 290000, 0, 0, 0, 0};
    OpenBuildInfo().FL = {0, 55000, 0, 0, 0, 0};
    DeriveBuildingLevels(Model());
    TColmRec col{};
    col.ID = 17, col.ColmType = 1, col.FloorLo = 1, col.FloorHi = 2, col.Width = col.Depth = 10500;
    Model().Columns.Append(col);

    TQPaintBox planBox(400, 300);
    TCommandHandlerTable table;
    struct TEvent {
        TOpeType Op;
        uint8_t Kind;
        int32_t Picked;
    };
    std::vector<TEvent> events;
    // Both commands the test starts get the same recording handler. A pick wrongly sent to the
    // column pitch command would therefore show up as a second event.
    for (const char* family : {"Cmd_NCCheckOne", "Cmd_ColumnPitchInput"})
        table.Install(family, [&](TEditorServices&, TQPaintBox*, uint8_t Ev, TShiftState, TOpeType Op, uint8_t,
                                  TInpVar& Step, uint8_t&) {
            if (Ev == ceCandidatePicked) events.push_back({Op, Ev, StepPickedCandidate(Step)});
            return uint8_t(crNothing);
        });
    TPlanEditorCore core(planBox.Canvas(), &planBox, table);
    TQuietView view;
    TQuietHooks hooks;
    core.SetView(&view);
    core.SetModelHooks(&hooks);
    TEditorSectionHost host(core, hooks);
    SetSectionWindowHost(&host);

    TQPaintBox box(600, 500);
    TPF30P s(Model(), box);
    s.Open(0);
    s.SetMode(TPerspMode::DepthSorted);
    s.ChooseMouseMode(false);
    // The middle of the column's first projected face.
    TPoint p{-1, -1};
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the face. Projected
    // coordinates have their origin at the view's centre with Y upwards: in a view of 600 by 500,
    // a middle at (20, 30) becomes pixel (320, 220).
    for (const auto& f : s.R.ProjFaces) {
        if (f.size() < 4) continue;
        const double x = (f[0].X + f[2].X) / 2.0, y = (f[0].Y + f[2].Y) / 2.0;
        p = {int32_t(x + s.R.Cam.ViewWidth / 2.0), int32_t(s.R.Cam.ViewHeight / 2.0 - y)};
        break;
    }
    // The point is still (-1, -1) if no face had four corners, so a missing projection fails here
    // and not as a pick that hit nothing.
    ASSERT_GE(p.X, 0);

    core.StartCommand(cOpNCCheckOne, 0);
    s.PickMember(p.X, p.Y);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Op, cOpNCCheckOne);
    EXPECT_EQ(events[0].Kind, 11);
    // The member number is 6000000 plus the column's ID, here 17.
    EXPECT_EQ(events[0].Picked, 6000017);
    EXPECT_EQ(Model().Columns[1].Mark, 1);

    // Another command is not handed the member; the pick still toggles it.
    core.StartCommand(cOpColm_Ptch, 0);
    s.PickMember(p.X, p.Y);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(Model().Columns[1].Mark, 0);
    SetSectionWindowHost(nullptr);
}

}  // namespace

}  // namespace persp_pick_link_test
