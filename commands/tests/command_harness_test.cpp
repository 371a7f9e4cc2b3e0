// The command harness itself: what the dispatcher does with a scripted
// handler's results, the posted queue, the keys and the scripted panel.

#include <gtest/gtest.h>

#include <vector>

#include "core/operations/step_fields.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"

namespace {

struct TPage {
    int Width = 0;
    int Count = 0;
};

class HarnessTest : public ::testing::Test {
protected:
    HarnessTest() {
        H.InstallHandler("Cmd_ColumnInput", [this](TEditorServices& E, TQPaintBox*, uint8_t Ev, TShiftState,
                                                   TOpeType, uint8_t, TInpVar& V, uint8_t&) -> uint8_t {
            TStepFields s(V);
            if (Ev == ceCandidatePicked) E.PostCommandEvent(ceIndexPicked);
            if (Ev == ceConfirm) {
                s.PointCount = 2;
                s.VertexCount = 3;
                s.Pt1 = {1, 2};
                return Result;
            }
            return crNothing;
        });
    }
    std::vector<uint8_t> Events() const {
        std::vector<uint8_t> e;
        for (const THarnessCall& c : H.Calls) e.push_back(c.Event);
        return e;
    }

    TCommandHarness H;
    uint8_t Result = crModelChanged;
};

TEST_F(HarnessTest, ModelChangedRunsTheTailOnceInOrder) {
    EXPECT_LE(H.Scale(), 100.0 + 1e-9);  // at most 1 mm a pixel
    H.Start(cOpColm_Inp, 1);
    H.ClearRecords();
    H.Confirm();
    const std::vector<TEditorTask> want = {
        TEditorTask::CheckMembersAfterEdit, TEditorTask::MarkCalcResultsStale,   TEditorTask::RemovePlanesOfKind6,
        TEditorTask::RefreshDerivedMembers, TEditorTask::MarkModifiedAndPushUndo, TEditorTask::RefreshCommandStates,
    };
    EXPECT_EQ(H.Tasks, want);
    // One redraw, after the undo snapshot; the step is back at its start but keeps its points.
    ASSERT_EQ(H.RedrawsAfter.size(), 1u);
    EXPECT_EQ(H.RedrawsAfter[0], want.size());
    EXPECT_TRUE(H.Core.Modified());
    TStepFields s(H.Step());
    EXPECT_EQ(s.PointCount, 0);
    EXPECT_EQ(s.VertexCount, 0);
    EXPECT_DOUBLE_EQ(s.Pt1.Y, 2);
    // The redraw reached the handler as a repaint and a restart.
    EXPECT_EQ(Events(), (std::vector<uint8_t>{ceConfirm, ceRepainted, ceRestart}));
}

TEST_F(HarnessTest, OtherResultsOfTheHandler) {
    struct TCase {
        uint8_t Result;
        int Undo, Redraws;
        int VertexCount;
    } cases[] = {{crNothing, 0, 0, 3}, {crStepReset, 0, 1, 3}, {crRedraw, 0, 1, 3}, {crChangedNoRefresh, 1, 1, 0}};
    for (const TCase& c : cases) {
        Result = c.Result;
        H.Start(cOpColm_Inp, 1);
        H.ClearRecords();
        H.Confirm();
        int undo = 0;
        for (TEditorTask t : H.Tasks) undo += t == TEditorTask::MarkModifiedAndPushUndo;
        EXPECT_EQ(undo, c.Undo) << int(c.Result);
        EXPECT_EQ(H.Redraws, c.Redraws) << int(c.Result);
        EXPECT_EQ(TStepFields(H.Step()).VertexCount, c.VertexCount) << int(c.Result);
    }
}

TEST_F(HarnessTest, KeysFloorsAndPostedEventsReachTheHandler) {
    H.Start(cOpColm_Inp, 1);
    EXPECT_EQ(H.Core.OpElementKind(), 1);
    H.ClearRecords();
    H.PickCandidate(7, true);  // the handler posts a follow-up, run once the call has returned
    H.Delete();
    H.ChangeFloor(2);
    // A step under way: Escape takes the command back to its first step.
    H.Step().Step = 1;
    H.Escape();
    EXPECT_EQ(Events(), (std::vector<uint8_t>{ceCandidatePicked, ceIndexPicked, ceDeleteKey, ceFloorChanged, ceStart,
                                              ceRepainted, ceRestart}));
    EXPECT_EQ(H.Core.CurrentOperation(), cOpColm_Inp);
    // Nothing under way: Escape ends the command.
    H.ClearRecords();
    H.Escape();
    EXPECT_EQ(Events(), (std::vector<uint8_t>{ceEnd, ceRestart}));
    EXPECT_EQ(H.Core.CurrentOperation(), cOpNone);
    EXPECT_EQ(H.Core.PostedCount(), 0u);
    EXPECT_EQ(H.Core.CurrentFloor(), 2);
}

TEST_F(HarnessTest, MenuStartOfAnOperationWithoutHandlerSaysNotAvailable) {
    H.Table.Uninstall("Cmd_LineDistance");
    H.Start(cOpTmpl_Dst);
    EXPECT_EQ(ScriptedDialogs().LastText(), cCommandNotAvailableMessage);
    EXPECT_TRUE(H.Calls.empty());
}

TEST(ScriptedPanelTest, PagesOnePerReadAndTheContinuousBox) {
    TScriptedPanel p;
    p.Queue(TPage{105, 1});
    p.Queue(TPage{120, 2});
    p.QueueCancel();
    TPage v;
    ASSERT_TRUE(p.Read(false, "梁の入力", TPoint{10, 20}, v));
    EXPECT_EQ(v.Width, 105);
    // Ticked: the last values again, no page taken.
    ASSERT_TRUE(p.Read(true, "梁の入力", TPoint{}, v));
    EXPECT_EQ(v.Width, 105);
    EXPECT_EQ(p.Pending(), 2);
    ASSERT_TRUE(p.Read(false, "梁の入力", TPoint{}, v));
    EXPECT_EQ(v.Count, 2);
    EXPECT_FALSE(p.Read(false, "梁の入力", TPoint{}, v));  // cancelled
    EXPECT_FALSE(p.Read(false, "梁の入力", TPoint{}, v));  // nothing queued
    EXPECT_EQ(v.Count, 2);
    EXPECT_EQ(p.Titles.size(), 5u);
    EXPECT_EQ(p.Places.front(), (TPoint{10, 20}));
}

}  // namespace
