// The elevation's input commands: dimension lines and temporary lines by
// offset on the chosen mark.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/dimension_lines.h"
#include "editor/section_window_services.h"
#include "geometry/paint_box.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/recording_canvas.h"
#include "views/elevation/elevation_annotations.h"
#include "views/elevation/elevation_dimension_input.h"
#include "views/elevation/section_window_model.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs.h"
#include "platform/string_list.h"
#include "model/tables/object_lists.h"

namespace {

TStringList MenuLines(std::initializer_list<const char*> Lines) {
    TStringList l;
    for (const char* s : Lines) l.Add(s);
    return l;
}

class ElevationDimensionInputTest : public ::testing::Test {
protected:
    ElevationDimensionInputTest() {
        PlanCoreLists().Danmen->Clear();
        PlanCoreLists().Dimensions->Clear();
        Box.SetPixelRect(0, 0, 800, 600);
        // 200 world units a pixel: the picked points fall on whole pixels.
        Box.ZoomToWorldRect(false, -20000, 0, 140000, 120000);
        InstallElevationInputCommands();
    }
    ~ElevationDimensionInputTest() override {
        UninstallSectionCommand("SecCmd_DimensionInput");
        UninstallSectionCommand("SecCmd_TempLineOffset");
        PlanCoreLists().Danmen->Clear();
        PlanCoreLists().Dimensions->Clear();
        Model().Lists.KariLine.Clear();
    }
    int AddMark(double X1, double Y1, double X2, double Y2) {
        auto d = TDanmen::CreateWith(0, 0, "A", X1, Y1, X2, Y2, 0, 0);
        PlanCoreLists().Danmen->Add(d);
        W.MarkItems.push_back({"A", PlanCoreLists().Danmen->GetItem(PlanCoreLists().Danmen->Count() - 1)->ID});
        return PlanCoreLists().Danmen->Count() - 1;
    }
    void Start(const char* Line = "\t\"入力\",cOpDtld_Inp,No,Yes,MenuClick,") {
        W.BuildSectionMenu(MenuLines({"\"寸法\",cOpNone,No,No,,", Line}));
        W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(0));
        W.DrainPosted();
    }
    int32_t Px(double X) const { return Box.WorldToPixelX(X); }
    int32_t Py(double Y) const { return Box.WorldToPixelY(Y); }
    void Move(const TPoint2D& P) {
        Box.MouseMove(0, Px(P.X), Py(P.Y));
        W.CommandDispatch(ceMove, 0);
    }
    void Click(const TPoint2D& P, TMouseButton B = mbLeft) {
        Move(P);
        Box.MouseDown(B, B == mbRight ? ssRight : ssLeft, Px(P.X), Py(P.Y));
        W.CommandDispatch(cePress, 0);
        Box.MouseUp(B, 0, Px(P.X), Py(P.Y));
        W.CommandDispatch(ceRelease, 0);
    }

    TCommandHarness H;
    TEditorSectionHost Host{H.Core, H};
    TQPaintBox Box{800, 600};
    TRecordingCanvas Canvas;
    TSectionWindowModel W{Box, Canvas};
};

TEST_F(ElevationDimensionInputTest, TwoPointsAndAPositionStoreOneUndoableDimension) {
    SetSectionWindowHost(&Host);
    AddMark(0, 0, 0, 91000);  // along plan Y: view kind 1
    W.MarkItemIndex = 0;
    Start();
    ASSERT_EQ(W.CurrentOp(), cOpDtld_Inp);
    H.Tasks.clear();
    const Integer id = PlanCoreLists().Danmen->GetItem(0)->ID;

    Click({0, 50000});
    EXPECT_EQ(W.Inp().Step, 1);
    Click({91000, 50000});
    EXPECT_EQ(W.Inp().Step, 2);
    // A right click in step 2 goes back to the second point.
    Move({45000, 30000});
    Click({91000, 50000}, mbRight);
    EXPECT_EQ(W.Inp().Step, 1);
    Click({91000, 50000});
    Move({45000, 30000});
    EXPECT_DOUBLE_EQ(W.Inp().Len2, -20000);  // below the line: right side
    EXPECT_DOUBLE_EQ(W.Inp().Len1, 0);
    Click({45000, 30000});

    ASSERT_EQ(PlanCoreLists().Dimensions->Count(), 1);
    const TDimensions& d = *PlanCoreLists().Dimensions->GetItem(0);
    EXPECT_EQ(d.Kind, cElevDimensionKind);
    EXPECT_EQ(d.CmdByte, 1);
    EXPECT_EQ(d.CmdInt, id);
    EXPECT_EQ(d.Layers, 1 << W.GetPatternId());
    EXPECT_EQ(d.Floor, 1);
    EXPECT_DOUBLE_EQ(d.P1.Y, 0);
    EXPECT_DOUBLE_EQ(d.P2.Y, 91000);
    EXPECT_DOUBLE_EQ(d.Z1, 50000 - Model().LevelHeight(1));
    EXPECT_DOUBLE_EQ(d.LegLength, -20000 / W.GetScale());
    EXPECT_EQ(d.ShownText(), "910");
    EXPECT_EQ(W.Inp().Step, 0);
    EXPECT_TRUE(W.ContinuousEnabled);
    // One step on the plan's undo ring.
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);
    SetSectionWindowHost(nullptr);
}

TEST_F(ElevationDimensionInputTest, NothingHappensBeforeAMarkIsChosen) {
    AddMark(0, 0, 0, 91000);
    W.MarkItemIndex = -1;
    Start();
    Click({0, 50000});
    Click({91000, 50000});
    Click({45000, 30000});
    EXPECT_EQ(W.Inp().Step, 0);
    EXPECT_EQ(PlanCoreLists().Dimensions->Count(), 0);
}

TEST_F(ElevationDimensionInputTest, TempLineOffsetFromADrawnLevelLineRefusesADuplicate) {
    SetSectionWindowHost(&Host);
    TScriptedDialogs dialogs;
    TDialogService* before = &DialogService();
    SetDialogService(&dialogs);
    AddMark(0, 0, 0, 91000);
    W.MarkItemIndex = 0;
    Start("\t\"仮線\",cOpTmpl_Ofs,No,Yes,MenuClick,");
    ASSERT_EQ(W.CurrentOp(), cOpTmpl_Ofs);
    const Integer id = PlanCoreLists().Danmen->GetItem(0)->ID;
    TList_KariLine& lines = Model().Lists.KariLine;
    auto levelLine = [&] { W.ElevPickLines.AddSegment(-10000, 50000, 0, 100000, 50000, 0, -1); };
    levelLine();

    Click({45000, 50000});
    ASSERT_EQ(W.Inp().Step, 1);
    Move({45000, 60000});  // above the line: its left side
    TMoveAmountValues v;
    v.Amount = -30000;  // the cursor's side decides, not the sign
    H.Panel.Queue(v);
    Click({45000, 60000});
    ASSERT_EQ(lines.Count(), 1);
    const TKariLine k = lines.GetItem(0);
    EXPECT_EQ(k.Direction, 1);
    EXPECT_DOUBLE_EQ(k.Point.Z, 80000);
    EXPECT_EQ(k.Section, id);
    EXPECT_EQ(k.PatternSet, 1 << W.GetPatternId());
    EXPECT_EQ(W.Inp().Step, 0);
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);

    // The redraw offers the new line itself as a pick line.
    bool offered = false;
    for (int32_t i = 0; i < W.ElevPickLines.Count(); ++i) {
        const TLine3D l = W.ElevPickLines.Item(i);
        offered = offered || (l.P1.Y == 80000 && l.P2.Y == 80000);
    }
    EXPECT_TRUE(offered);

    // The same again: refused with the message, nothing added, step 1 kept.
    levelLine();
    Click({45000, 50000});
    Move({45000, 60000});
    v.Amount = 30000;
    H.Panel.Queue(v);
    Click({45000, 60000});
    EXPECT_EQ(lines.Count(), 1);
    ASSERT_EQ(dialogs.Texts().size(), 1u);
    EXPECT_EQ(dialogs.Texts()[0], "重複する為配置できませんでした");
    EXPECT_EQ(W.Inp().Step, 1);
    // Below the line instead: accepted.
    Move({45000, 40000});
    H.Panel.Queue(v);
    Click({45000, 40000});
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_DOUBLE_EQ(lines.GetItem(1).Point.Z, 20000);
    SetDialogService(before);
    SetSectionWindowHost(nullptr);
}

}  // namespace
