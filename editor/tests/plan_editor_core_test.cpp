// Plays commands on the editor core as events and checks what the
// dispatcher does with every result code, the posted queue, the parked
// command and the status texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/operations/input_state.h"
#include "core/operations/step_fields.h"
#include "editor/operations/operation_table.h"
#include "editor/plan/plan_editor_core.h"
#include "geometry/paint_box.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs_testing.h"

namespace {

// Drives the editor core with a scripted handler in place of the real commands and reads the
// effects from recorders. A test starts a command, sends canvas or posted events, and the core
// passes them to Handle, which logs the call and answers a press with the next code queued in
// results. What the core does with that code shows in the hooks' task list, the view's counters,
// the box's count of buffer copies and the current step. Starting a command leaves traces in these
// recorders too, so most tests clear them just before the event they examine.
struct TRecordingView : TEditorView {
    int Redraws = 0;
    int Drains = 0;
    std::vector<TCandidate> Popped;
    void StatusTextChanged(int, const std::string&) override {}
    void RedrawPlan() override { ++Redraws; }
    void PopupCandidates(const std::vector<TCandidate>& E) override { Popped = E; }
    void ContinuousStateChanged() override {}
    void EtcMenuStateChanged() override {}
    void CursorChanged(int32_t) override {}
    void ScheduleDrain() override { ++Drains; }
    int Ended = 0;
    void CommandEnded() override { ++Ended; }
};

struct TRecordingHooks : TEditorModelHooks {
    std::vector<TEditorTask> Tasks;
    void Run(TEditorTask T, TOpeType, uint8_t) override {
        // These three tasks stay out of the record, so the exact task lists compared in the tests
        // do not have to name them.
        if (T != TEditorTask::ClearSelectionMarks && T != TEditorTask::RebuildRoofInputTable &&
            T != TEditorTask::EndOperationCleanup)
            Tasks.push_back(T);
    }
};

// Depth is the number of Handle calls still running when this one began. A value of 0 means the
// core sent the event from outside any handler.
struct TCall {
    TOpeType Op;
    uint8_t Event;
    int Depth;
};

class EditorCoreTest : public ::testing::Test {
protected:
    EditorCoreTest() : core(box.Canvas(), &box, table) {
        core.SetView(&view);
        core.SetModelHooks(&hooks);
        // One scripted handler serves every family the tests use.
        for (const char* family : {"Cmd_ColumnPitchInput", "Cmd_LinearMemberInput", "Cmd_MemberOffsetInput",
                                   "Cmd_ElementDelete", "Cmd_BulkAttributeChange", "Cmd_ColumnMove",
                                   "Cmd_NCCheckOne", "Cmd_SingleMemberSelect", "Cmd_SectionView"})
            table.Install(family, [this](TEditorServices& E, TQPaintBox*, uint8_t Ev, TShiftState, TOpeType Op,
                                         uint8_t, TInpVar& Step, uint8_t&) { return Handle(E, Ev, Op, Step); });
    }

    // Stands in for the handler of all installed families. The call is logged before anything can
    // throw, so a failing press still appears in calls. The flags and texts of the fixture choose
    // what happens; with none of them set, a press just returns the next queued code.
    uint8_t Handle(TEditorServices& E, uint8_t Ev, TOpeType Op, TInpVar& Step) {
        calls.push_back({Op, Ev, depth});
        ++depth;
        // The destructor lowers the depth on every way out, also when a press throws, so later
        // calls are not logged as nested.
        struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth};
        if (Ev == ceTitleRequest) StepTitleText(Step) = title;
        if (Ev == cePromptRequest) StepPromptText(Step) = prompt;
        if (Ev == cePress && throwOnPress) throw Exception("部材が見つかりません");
        if (Ev == cePress && abortOnPress) throw EAbort();
        if (Ev == cePress && postConfirm) E.PostCommandEvent(ceConfirm);
        // A release plays the part of a step completed with a point. The step number is raised
        // first, so the first release leaves Step 1 and the vertex (100, 0), the second Step 2 and
        // (200, 0).
        if (Ev == ceRelease) {
            Step.Step++;
            Step.Count1++;
            Step.AddVertex({100.0 * Step.Step, 0});
        }
        // Codes are used up by presses alone, one for each, in the order queued. Other events
        // leave the queue untouched, and a press on an empty queue returns crNothing.
        if (Ev == cePress && !results.empty()) {
            uint8_t r = results.front();
            results.pop_front();
            return r;
        }
        return crNothing;
    }

    std::vector<uint8_t> EventsOf(TOpeType Op) const {
        std::vector<uint8_t> out;
        for (const TCall& c : calls)
            if (c.Op == Op) out.push_back(c.Event);
        return out;
    }

    // Counts the times the window would be told to copy the buffer on screen.
    struct TCountingBox : TQPaintBox {
        using TQPaintBox::TQPaintBox;
        void BufferChanged() override { ++Shown; }
        int Shown = 0;
    } box{400, 300};
    TCommandHandlerTable table;
    TRecordingView view;
    TRecordingHooks hooks;
    // Declared after the box, table, view and hooks because members are built in declaration
    // order: the core's constructor takes the box's canvas and the table, and it is destroyed
    // before them.
    TPlanEditorCore core;
    std::vector<TCall> calls;
    std::deque<uint8_t> results;
    int depth = 0;
    bool throwOnPress = false, abortOnPress = false, postConfirm = false;
    std::string title, prompt;
};

TEST_F(EditorCoreTest, PlaysCommandAndShowsTitleAndStepPrompts) {
    core.OperationStart(false);
    EXPECT_EQ(core.StatusText(0), "処理未選択");
    EXPECT_EQ(core.StatusText(1), " ");
    core.CanvasEvent(ceMove, 0, 5, 5);
    EXPECT_EQ(core.StatusText(1), "処理を選択してください");

    core.StartCommand(cOpColm_Ptch, 1);
    EXPECT_EQ(core.CurrentOperation(), cOpColm_Ptch);
    EXPECT_EQ(core.StatusText(0), "柱[ピッチ]");
    EXPECT_EQ(core.StatusText(1), " ");  // until the next event
    core.CanvasEvent(ceMove, 0, 5, 5);
    EXPECT_EQ(core.StatusText(1), "柱１を選択");
    core.CanvasEvent(cePress, 0, 5, 5);
    core.CanvasEvent(ceRelease, 0, 5, 5);
    core.CanvasEvent(ceMove, 0, 6, 6);
    EXPECT_EQ(core.StatusText(1), "柱２を選択");
    core.ConfirmClicked();
    EXPECT_EQ(EventsOf(cOpColm_Ptch), (std::vector<uint8_t>{ceStart, ceMove, cePress, ceRelease, ceMove, ceConfirm}));

    // Same title: panel 1 keeps the prompt the start event showed.
    core.StartCommand(cOpColm_MoveM, 1);
    core.StartCommand(cOpColm_Move, 1);
    EXPECT_EQ(core.StatusText(0), "柱[移動]");
    EXPECT_EQ(core.StatusText(1), "移動する柱を選択");
    EXPECT_EQ(EventsOf(cOpColm_Ptch).back(), ceRestart);  // after its end event
}

// A handler draws its band into the back buffer during a move; the window
// must be told, or the band shows only at the next full repaint.
TEST_F(EditorCoreTest, CanvasEventsShowWhatTheHandlerDrew) {
    core.StartCommand(cOpColm_Ptch, 1);
    // Taken after the start, so buffer copies made by starting the command do not count. Each of
    // the two events must then add exactly one.
    const int before = box.Shown;
    core.CanvasEvent(ceMove, 0, 5, 5);
    EXPECT_EQ(box.Shown, before + 1);
    core.CanvasEvent(cePress, 0, 5, 5);
    EXPECT_EQ(box.Shown, before + 2);
}

// A posted event runs after the click that posted it; what it draws must be
// sent to the screen then, not at the next mouse event.
TEST_F(EditorCoreTest, PostedEventsShowWhatTheyDrew) {
    core.StartCommand(cOpColm_Ptch, 1);
    core.CanvasEvent(cePress, 0, 5, 5);
    const int afterClick = box.Shown;
    // Posting alone runs nothing here; the drain sends the event to the handler and accounts for
    // the single buffer copy expected below.
    core.PostCommandEvent(ceConfirm);  // as the panel's apply button posts it
    core.DrainPosted();
    EXPECT_EQ(EventsOf(cOpColm_Ptch).back(), ceConfirm);
    EXPECT_EQ(box.Shown, afterClick + 1);
    core.DrainPosted();  // nothing posted: nothing to show
    EXPECT_EQ(box.Shown, afterClick + 1);
}

// A command ended while its guide is drawn leaves nothing behind: the plan is
// drawn anew.
TEST_F(EditorCoreTest, EndingACommandWithItsGuideDrawnRedrawsThePlan) {
    core.StartCommand(cOpColm_Ptch, 1);
    // The scripted handler draws nothing, so the flag that says a guide is on screen is set by
    // hand in the running step.
    StepGuideShown(core.CurrentStep()) = 1;
    view.Redraws = 0;
    core.StartCommand(cOpBeam_Inp, 2);
    EXPECT_EQ(view.Redraws, 1);
    view.Redraws = 0;
    core.StartCommand(cOpColm_Ptch, 1);  // no guide shown: no redraw for it
    EXPECT_EQ(view.Redraws, 0);
}

// One result code with the state expected after a press returns it. The test brings the step and
// the counter to 1 beforehand, so a 0 in StepAfter or CounterAfter means the core reset it and a 1
// that it was left alone.
struct TResultCase {
    uint8_t Result;
    std::vector<TEditorTask> Tasks;
    int Redraws;
    bool Modified;
    uint8_t StepAfter;
    int32_t CounterAfter;
    bool RestartsSuspended;
};

class ResultCodeTest : public EditorCoreTest, public ::testing::WithParamInterface<TResultCase> {};

// Two commands are set up, one parked and one running, each with a release behind it, because some
// codes also reach the parked one. The records are cleared after that, so the lists and counts
// compared at the end come from the single press.
TEST_P(ResultCodeTest, ActsOnResult) {
    const TResultCase& c = GetParam();
    core.StartCommand(cOpBeam_Inp, 2);
    core.CanvasEvent(ceRelease, 0, 0, 0);  // step 1, counter 1, one point
    core.SuspendAndStart(1);                // cOpTmpl_Ofs runs, cOpBeam_Inp is parked
    core.StartCommand(cOpColm_Ptch, 1);     // not through the pop-up: the parked one stays
    core.CanvasEvent(ceRelease, 0, 0, 0);
    ASSERT_EQ(core.CurrentStep().Step, 1);
    hooks.Tasks.clear();
    view.Redraws = 0;
    calls.clear();
    core.SetModified(false);

    results.push_back(c.Result);
    core.CanvasEvent(cePress, 0, 0, 0);

    EXPECT_EQ(hooks.Tasks, c.Tasks);
    EXPECT_EQ(view.Redraws, c.Redraws);
    EXPECT_EQ(core.Modified(), c.Modified);
    EXPECT_EQ(core.CurrentStep().Step, c.StepAfter);
    EXPECT_EQ(core.CurrentStep().Count1, c.CounterAfter);
    EXPECT_EQ(core.CurrentOperation(), cOpColm_Ptch);
    EXPECT_EQ(EventsOf(cOpBeam_Inp), c.RestartsSuspended ? std::vector<uint8_t>{ceRestart} : std::vector<uint8_t>{});
}

using T = TEditorTask;
// Both change codes reset step and counter, set the modified flag and push an undo entry, but only
// crModelChanged checks members, refreshes the derived ones and restarts the parked command.
// crStepReset also restarts it, yet keeps the counter and runs no task. crFinished has the same
// effect as crNothing.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, ResultCodeTest,
    ::testing::Values(
        TResultCase{crNothing, {}, 0, false, 1, 1, false},
        TResultCase{crFinished, {}, 0, false, 1, 1, false},
        TResultCase{crModelChanged,
                    {T::CheckMembersAfterEdit, T::MarkCalcResultsStale, T::RemovePlanesOfKind6, T::RefreshDerivedMembers,
                     T::MarkModifiedAndPushUndo, T::RefreshCommandStates},
                    1, true, 0, 0, true},
        TResultCase{crStepReset, {}, 1, false, 0, 1, true},
        TResultCase{crRedraw, {}, 1, false, 1, 1, false},
        TResultCase{crChangedNoRefresh, {T::MarkCalcResultsStale, T::RemovePlanesOfKind6, T::MarkModifiedAndPushUndo},
                    1, true, 0, 0, false}));

// Every command of the operation table that changes the model, however its
// handler ends the change (with the redraw's tasks or without, as
// 根太[方向切替]), leaves the results stale, or cleared by a delete: all but
// those that keep them (the calculation's own, the panels' numbering) and
// the grid's and the elevation's, which change nothing the calculation reads.
TEST_F(EditorCoreTest, EveryChangeOfTheOperationTableMarksTheResults) {
    const auto handler = [this](TEditorServices& E, TQPaintBox*, uint8_t Ev, TShiftState, TOpeType Op, uint8_t,
                                TInpVar& Step, uint8_t&) { return Handle(E, Ev, Op, Step); };
    int checked = 0;
    for (int i = 0; i < cOpeTypeCount; ++i) {
        const auto op = static_cast<TOpeType>(i);
        const TOperationDescriptor& d = OperationDescriptor(op);
        // Left out are entries without a handler family, those flagged as keeping results, and the
        // grid and elevation kinds.
        if (!d.Family || d.Has(ofKeepsResults) || d.Kind == kKindGrid || d.Kind == kKindElevation) continue;
        table.Install(d.Family, handler);
        const TEditorTask expected = d.Has(ofDelete) ? T::ClearCalcResults : T::MarkCalcResultsStale;
        for (const uint8_t r : {crModelChanged, crChangedNoRefresh}) {
            SCOPED_TRACE((d.Title.Text ? std::string(d.Title.Text) : std::to_string(i)) + (r == crModelChanged ? " with the redraw" : " without it"));
            core.StartCommand(op, d.Kind);
            hooks.Tasks.clear();
            // Assigning replaces the whole queue, so a code left over from an earlier operation
            // cannot answer this press.
            results = {r};
            core.CanvasEvent(cePress, 0, 0, 0);
            EXPECT_EQ(std::count(hooks.Tasks.begin(), hooks.Tasks.end(), expected), 1);
            EXPECT_EQ(std::count(hooks.Tasks.begin(), hooks.Tasks.end(), T::MarkModifiedAndPushUndo), 1);
        }
        ++checked;
    }
    // The joists' direction among them.
    EXPECT_FALSE(OperationHas(cOpJist_Swap, ofKeepsResults));
    // Guards the skip condition above: if it came to exclude nearly everything, the loop would
    // check little and still pass.
    EXPECT_GT(checked, 300);
}

TEST_F(EditorCoreTest, DeleteClearsResultsAndKindZeroLeavesThem) {
    core.StartCommand(cOpColm_Del1, 1);
    hooks.Tasks.clear();
    results.push_back(crModelChanged);
    core.CanvasEvent(cePress, 0, 0, 0);
    // The second task of a model change is the one that deals with the results, after the member
    // check. With kind 0 the refresh of derived members stands in that place instead, so no
    // clearing comes before it.
    EXPECT_EQ(hooks.Tasks.at(1), TEditorTask::ClearCalcResults);

    core.StartCommand(cOpColm_Del1, 0);
    hooks.Tasks.clear();
    results.push_back(crModelChanged);
    core.CanvasEvent(cePress, 0, 0, 0);
    EXPECT_EQ(hooks.Tasks.at(1), TEditorTask::RefreshDerivedMembers);
}

TEST_F(EditorCoreTest, SectionViewPickOpensTheWindowAndChangesNothing) {
    core.StartCommand(cOpDan_View, 116);
    hooks.Tasks.clear();
    view.Redraws = 0;
    core.SetModified(false);
    // This is the code that normally sets the modified flag and pushes an undo entry. For the
    // section view it leads to one task, the opening of the window, and to one redraw.
    results.push_back(crModelChanged);
    core.CanvasEvent(cePress, 0, 0, 0);
    EXPECT_EQ(hooks.Tasks, std::vector<TEditorTask>{TEditorTask::OpenSectionWindow});
    EXPECT_FALSE(core.Modified());
    EXPECT_EQ(view.Redraws, 1);
    EXPECT_EQ(core.CurrentOperation(), cOpDan_View);
}

TEST_F(EditorCoreTest, ParkedCommandResumesWithItsPoints) {
    core.StartCommand(cOpBeam_Inp, 2);
    core.SetContinuousEnabled(true);
    // The box is left enabled but unchecked, so that its return to this state can be told from the
    // checked state the pop-up command shows in between.
    core.SetContinuousChecked(false);
    core.CanvasEvent(ceRelease, 0, 0, 0);
    ASSERT_EQ(core.CurrentStep().Count2, 1);

    core.SuspendAndStart(11);
    EXPECT_EQ(core.CurrentOperation(), cOpGrid_Add);
    EXPECT_EQ(core.CurrentElementKind(), 83);
    EXPECT_EQ(core.SuspendedOperation(), cOpBeam_Inp);
    EXPECT_TRUE(core.EtcCommandRunning());
    EXPECT_EQ(core.EtcMenuCaption(), "グリッド【仮グリッド追加】 解除");
    EXPECT_EQ(core.StatusText(0), "仮グリッド[追加]");
    EXPECT_TRUE(core.ContinuousChecked());

    // A redraw result of the pop-up command leaves the parked one alone,
    // a model change sends it the restart event.
    calls.clear();
    // Two codes for two presses: the first press gets the redraw, the second the model change.
    results = {crRedraw, crModelChanged};
    core.CanvasEvent(cePress, 0, 0, 0);
    EXPECT_TRUE(EventsOf(cOpBeam_Inp).empty());
    core.CanvasEvent(cePress, 0, 0, 0);
    EXPECT_EQ(EventsOf(cOpBeam_Inp), std::vector<uint8_t>{ceRestart});

    calls.clear();
    core.ResumeSuspended();
    // Resuming calls no handler at all. Step, counter and points must therefore come from the
    // parked state itself, not from a command that starts over; the vertex at X 100 is the one the
    // release added before parking.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(core.CurrentOperation(), cOpBeam_Inp);
    EXPECT_EQ(core.CurrentElementKind(), 2);
    EXPECT_EQ(core.SuspendedOperation(), cOpNone);
    EXPECT_EQ(core.CurrentStep().Step, 1);
    EXPECT_EQ(core.CurrentStep().Count2, 1);
    EXPECT_DOUBLE_EQ(core.CurrentStep().PointArrays[0][0].X, 100.0);
    EXPECT_TRUE(core.ContinuousEnabled());
    EXPECT_FALSE(core.ContinuousChecked());
    EXPECT_EQ(core.EtcMenuCaption(), "仮芯・グリッド・寸法【入力】");
}

TEST_F(EditorCoreTest, PostedEventsRunAfterTheHandlerAndAfterModalLoops) {
    core.StartCommand(cOpColm_Ptch, 1);
    calls.clear();
    postConfirm = true;
    core.CanvasEvent(cePress, 0, 0, 0);
    // One press gives two calls: the press itself and the confirm it posted, which runs as soon as
    // the press has returned, without an explicit drain.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].Event, ceConfirm);
    EXPECT_EQ(calls[1].Depth, 0);  // not inside the press

    calls.clear();
    // While a modal loop runs, the press still reaches the handler but the confirm it posts stays
    // queued, and draining does not release it. After EndModal the next drain does.
    core.BeginModal();
    core.CanvasEvent(cePress, 0, 0, 0);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(core.PostedCount(), 1u);
    core.DrainPosted();
    EXPECT_EQ(core.PostedCount(), 1u);  // the modal loop still runs
    core.EndModal();
    core.DrainPosted();
    EXPECT_EQ(core.PostedCount(), 0u);
    EXPECT_EQ(EventsOf(cOpColm_Ptch), (std::vector<uint8_t>{cePress, ceConfirm}));
}

TEST_F(EditorCoreTest, ModalScopeReleasesTheQueueWhenTheLoopThrows) {
    core.StartCommand(cOpColm_Ptch, 1);
    calls.clear();
    try {
        // The scopes nest: closing the inner one must not free the queue while the outer one
        // lives. The exception then unwinds the outer scope, whose destructor ends the modal
        // state.
        TModalScope outer(core);
        {
            TModalScope inner(core);
            core.PostCommandEvent(ceConfirm);
        }
        core.DrainPosted();
        EXPECT_EQ(core.PostedCount(), 1u);  // the outer loop still runs
        throw Exception("ダイアログを開けません");
    } catch (const Exception&) {
    }
    // The core asked the view to schedule a drain; in this recorder that just counts, so the test
    // drains by hand.
    EXPECT_GT(view.Drains, 0);
    core.DrainPosted();
    EXPECT_EQ(core.PostedCount(), 0u);
    EXPECT_EQ(EventsOf(cOpColm_Ptch), (std::vector<uint8_t>{ceConfirm}));
}

TEST_F(EditorCoreTest, MenuCommandsStartAfterTheMenuClosed) {
    TMenuItem pitch("柱[ピッチ]"), roof("棟木[入力]"), unknown("?");
    pitch.Tag = cOpColm_Ptch;
    roof.Tag = cOpMune_Inp;  // its family is not installed
    unknown.Tag = -1;
    core.BeginModal();
    // The choice is queued because the menu still counts as a modal loop, and no command starts
    // until the loop has ended and the queue is drained.
    core.PostMenuCommand(&pitch);
    EXPECT_EQ(core.CurrentOperation(), cOpNone);
    core.EndModal();
    EXPECT_GT(view.Drains, 0);
    core.DrainPosted();
    EXPECT_EQ(core.CurrentOperation(), cOpColm_Ptch);

    core.PostMenuCommand(&roof);
    core.DrainPosted();
    EXPECT_EQ(core.CurrentOperation(), cOpColm_Ptch);
    EXPECT_EQ(ScriptedDialogs().LastText(), TPlanEditorCore::cNotAvailableMessage);

    calls.clear();
    core.PostMenuCommand(&unknown);
    core.DrainPosted();
    EXPECT_EQ(core.CurrentOperation(), cOpColm_Ptch);
    // A tag of -1 names no operation. The running command is ended and started afresh, and no
    // other takes its place.
    EXPECT_EQ(EventsOf(cOpColm_Ptch), (std::vector<uint8_t>{ceEnd, ceRestart, ceStart}));
}

TEST_F(EditorCoreTest, HandlerExceptionIsShownAndTheEditorGoesOn) {
    core.StartCommand(cOpColm_Ptch, 1);
    core.CanvasEvent(ceRelease, 0, 0, 0);
    throwOnPress = true;
    core.CanvasEvent(cePress, 0, 0, 0);
    EXPECT_EQ(ScriptedDialogs().LastText(), "部材が見つかりません");
    EXPECT_EQ(core.CurrentStep().Step, 1);  // as the handler left it
    throwOnPress = false;
    abortOnPress = true;
    int before = ScriptedDialogs().Count();
    core.CanvasEvent(cePress, 0, 0, 0);
    // EAbort ends the handler silently, whereas the Exception above put its text in a dialog.
    EXPECT_EQ(ScriptedDialogs().Count(), before);
    abortOnPress = false;
    core.CanvasEvent(ceMove, 0, 0, 0);
    EXPECT_EQ(core.StatusText(1), "柱２を選択");
}

TEST_F(EditorCoreTest, HandlersAnswerTitleAndPromptRequests) {
    title = "梁[一括変更]";
    prompt = "変更する梁を指示";
    core.StartCommand(cOpBeam_ChgA, 2);
    EXPECT_EQ(core.StatusText(0), "梁[一括変更]");
    core.CanvasEvent(ceMove, 0, 0, 0);
    EXPECT_EQ(core.StatusText(1), "変更する梁を指示");
    // Every dispatch but the prompt request asks for the prompt first, so
    // the requests never recurse.
    EXPECT_EQ(EventsOf(cOpBeam_ChgA), (std::vector<uint8_t>{cePromptRequest, ceStart, cePromptRequest, ceTitleRequest,
                                                            cePromptRequest, ceMove}));

    // Title texts are cut to 255 characters, so 300 come back as 255. An empty prompt falls back
    // to the text shown when no command runs.
    title = std::string(300, 'a');
    prompt.clear();
    core.StartCommand(cOpBeam_ChgA, 2);
    EXPECT_EQ(core.StatusText(0), std::string(255, 'a'));
    core.CanvasEvent(ceMove, 0, 0, 0);
    EXPECT_EQ(core.StatusText(1), "処理を選択してください");
}

TEST_F(EditorCoreTest, SingleCandidateIsPickedAtOnce) {
    core.StartCommand(cOpColm_Ptch, 1);
    calls.clear();
    core.ShowCandidateMenu({{"柱A,0,1", 7}}, false);
    EXPECT_EQ(StepPickedCandidate(core.CurrentStep()), 7);
    EXPECT_EQ(EventsOf(cOpColm_Ptch), std::vector<uint8_t>{ceCandidatePicked});
    EXPECT_TRUE(view.Popped.empty());
    // Of these three entries two are popped up; the one without a name before its comma is left
    // out. With more than one to choose from, nothing is picked at once.
    core.ShowCandidateMenu({{"柱A", 7}, {",1", 8}, {"柱B", 9}}, false);
    ASSERT_EQ(view.Popped.size(), 2u);
    // The second argument forces the menu, even for a single candidate.
    core.ShowCandidateMenu({{"柱A", 7}}, true);
    EXPECT_EQ(view.Popped.size(), 1u);
}

// A member picked in the perspective reaches only the single-member commands.
TEST_F(EditorCoreTest, HandedOverMemberIsTheSingleMemberCommandsPick) {
    struct {
        TOpeType Op;
        bool Taken;
    } cases[] = {{cOpNCCheckOne, true}, {cOpZumen_SingleT, true}, {cOpColm_Ptch, false}};
    for (const auto& c : cases) {
        core.StartCommand(c.Op, 0);
        // Zeroed so that a pick not taken can be recognised: the field must still be 0 afterwards.
        StepPickedCandidate(core.CurrentStep()) = 0;
        calls.clear();
        core.HandOverPickedMember(6000003);
        EXPECT_EQ(EventsOf(c.Op), c.Taken ? std::vector<uint8_t>{ceCandidatePicked} : std::vector<uint8_t>{}) << c.Op;
        EXPECT_EQ(StepPickedCandidate(core.CurrentStep()), c.Taken ? 6000003 : 0);
    }
}

TEST_F(EditorCoreTest, SnapButtonsAndGridSnapping) {
    // Button 1 down disables buttons 2 to 8, and button 2 down disables button 3. A button's own
    // down state survives this, so button 3 takes effect again once button 2 is released. The
    // flags count from 0, which puts button 3 at index 2.
    core.SetSnapDown(1, true);
    for (int b = 2; b <= 8; ++b) EXPECT_FALSE(core.SnapEnabled(b));
    core.SetSnapDown(1, false);
    core.SetSnapDown(2, true);
    EXPECT_TRUE(core.SnapEnabled(2));
    EXPECT_FALSE(core.SnapEnabled(3));
    core.SetSnapDown(3, true);
    EXPECT_FALSE(core.GetSnapFlags()[2]);  // down but disabled
    core.SetSnapDown(2, false);
    EXPECT_TRUE(core.GetSnapFlags()[2]);

    TScopedModel model;
    auto& axes = model->AxisPosX;
    axes.SetCapacity(2);
    axes.SetCount(2);
    TAxisPosRec a{}, b{};
    a.Coord = 0;
    b.Coord = 9100;
    axes[1] = a;
    axes[2] = b;
    core.SetBasicModule(91000);
    // Between the axes at 0 and 9100 the gap itself is divided: two divisions give points at 0,
    // 4550 and 9100. 2300 is past the midpoint 2275 and goes up, while exactly 2275 goes down to
    // 0.
    EXPECT_DOUBLE_EQ(core.SnapX(2, 2300), 4550);
    EXPECT_DOUBLE_EQ(core.SnapX(2, 2275), 0);
    EXPECT_DOUBLE_EQ(core.SnapX(2, 9000), 9100);
    // Beyond the outer axes the module sets the step, 91000 / 2 = 45500, counted from the nearest
    // axis. 1.4 steps past 9100 round to one step, 54600, and -0.66 steps round to -45500. With 0
    // divisions the value comes back unchanged.
    double p = 91000 / 2.0;
    EXPECT_DOUBLE_EQ(core.SnapX(2, 9100 + 1.4 * p), 9100 + p);
    EXPECT_DOUBLE_EQ(core.SnapX(2, -0.66 * p), -p);
    EXPECT_DOUBLE_EQ(core.SnapX(0, 1234.5), 1234.5);
    EXPECT_DOUBLE_EQ(core.SnapY(1, 30000), 0);  // no Y axes: the regular grid from 0
}

}  // namespace

TEST_F(EditorCoreTest, EveryEndedCommandIsReportedToTheWindow) {
    core.StartCommand(cOpColm_Ptch, 1);
    // Counted from here, so only the two endings below matter: one caused by starting another
    // command, one by going back to no operation.
    const int before = view.Ended;
    core.StartCommand(cOpBeam_Inp, 2);  // ends the column pitch input
    EXPECT_EQ(view.Ended, before + 1);
    core.ReturnToNoOperation();
    EXPECT_EQ(view.Ended, before + 2);
}
