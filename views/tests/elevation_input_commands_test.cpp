// The elevation's commands on the chosen mark: dimension input, temporary
// lines by offset, deletion by box and confirm.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/shapes/dimension_lines.h"
#include "editor/plan/section_window_services.h"
#include "geometry/paint_box.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/recording_canvas.h"
#include "views/elevation/elevation_annotations.h"
#include "views/elevation/elevation_dimension_input.h"
#include "views/elevation/elevation_member_labels.h"
#include "drawing/texts/member_texts.h"
#include "views/elevation/section_window_model.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "model/tables/object_lists.h"
#include "model/tables/element_records.h"

namespace elevation_input_commands_test {

namespace {

// Packed record fields are read by value.
template <class T>
T Copy(T V) {
    // The gtest comparison macros take their operands by reference, and a packed field may sit at
    // an address its type's alignment does not allow. The by-value parameter hands them an
    // ordinary temporary instead.
    return V;
}

// The order of the lines is kept, and the tests rely on it: a line with a leading tab is a child
// of the heading above it and is reached by its position there.
TStringList MenuLines(std::initializer_list<const char*> Lines) {
    TStringList l;
    for (const char* s : Lines) l.Add(s);
    return l;
}

// Holds a window model on a real paint box and a recording canvas, and drives it the way a user
// would: menu click, mouse events, confirm. Marks, dimensions, temporary lines and annotations are
// kept in global lists, so a test reads its results there and the destructor clears what would
// leak into the next test. A test that needs the editor behind the window installs Host with
// SetSectionWindowHost and takes it out again at its end.
class ElevationCommandsTest : public ::testing::Test {
protected:
    ElevationCommandsTest() {
        PlanCoreLists().Danmen->Clear();
        PlanCoreLists().Dimensions->Clear();
        Box.SetPixelRect(0, 0, 800, 600);
        // 200 world units a pixel: the picked points fall on whole pixels.
        Box.ZoomToWorldRect(false, -20000, 0, 140000, 120000);
        InstallElevationInputCommands();
    }
    ~ElevationCommandsTest() override {
        UninstallSectionCommand("SecCmd_DimensionInput");
        UninstallSectionCommand("SecCmd_TempLineOffset");
        UninstallSectionCommand("SecCmd_Delete");
        UninstallSectionCommand("SecCmd_TextInput");
        UninstallSectionCommand("SecCmd_TextInput1");
        UninstallSectionCommand("SecCmd_TextChange");
        UninstallSectionCommand("SecCmd_TextMove");
        PlanCoreLists().Danmen->Clear();
        PlanCoreLists().Dimensions->Clear();
        Model().Lists.KariLine.Clear();
    }
    // Returns the index of the new mark in Danmen, not its ID; the tests read the ID from the list
    // when they need it. The mark is not chosen until MarkItemIndex is set.
    int AddMark(double X1, double Y1, double X2, double Y2) {
        auto d = TDanmen::CreateWith(0, 0, "A", X1, Y1, X2, Y2, 0, 0);
        PlanCoreLists().Danmen->Add(d);
        W.MarkItems.push_back({"A", PlanCoreLists().Danmen->GetItem(PlanCoreLists().Danmen->Count() - 1)->ID});
        return PlanCoreLists().Danmen->Count() - 1;
    }
    // Starts the first child of a one-heading menu, by default the dimension input. The queue is
    // drained so that the command is running when this returns. Tests with several commands build
    // their own menu and click the other children by index.
    void Start(const char* Line = "\t\"入力\",cOpDtld_Inp,No,Yes,MenuClick,") {
        W.BuildSectionMenu(MenuLines({"\"寸法\",cOpNone,No,No,,", Line}));
        W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(0));
        W.DrainPosted();
    }
    // Mouse events are in pixels. At 200 units a pixel, E 45,000 lies (45,000 + 20,000) / 200 =
    // 325 pixels from the left edge, so a picked point turns back into the same world value.
    int32_t Px(double X) const { return Box.WorldToPixelX(X); }
    int32_t Py(double Y) const { return Box.WorldToPixelY(Y); }
    void Move(const TPoint2D& P) {
        // CommandDispatch gets an event code and no position, so the box has to be told about the
        // mouse first. The other helpers keep the same order.
        Box.MouseMove(0, Px(P.X), Py(P.Y));
        W.CommandDispatch(ceMove, 0);
    }
    // Sends two moves between press and release, one half way and one at the end, so the command
    // sees a drag and not a click. The corners may then be used as a selection box.
    void Drag(const TPoint2D& From, const TPoint2D& To) {
        Move(From);
        Box.MouseDown(mbLeft, ssLeft, Px(From.X), Py(From.Y));
        W.CommandDispatch(cePress, 0);
        Box.MouseMove(ssLeft, Px((From.X + To.X) / 2), Py((From.Y + To.Y) / 2));
        W.CommandDispatch(ceMove, 0);
        Box.MouseMove(ssLeft, Px(To.X), Py(To.Y));
        W.CommandDispatch(ceMove, 0);
        Box.MouseUp(mbLeft, 0, Px(To.X), Py(To.Y));
        W.CommandDispatch(ceRelease, 0);
    }
    // Counts from the last H.Tasks.clear(), which the tests call after the command has started to
    // leave earlier tasks out.
    int Undos() const { return static_cast<int>(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo)); }
    void Click(const TPoint2D& P, TMouseButton B = mbLeft) {
        // The cursor is moved to the point first, so the command gets a move event there before
        // the press, as it would from a real mouse.
        Move(P);
        Box.MouseDown(B, B == mbRight ? ssRight : ssLeft, Px(P.X), Py(P.Y));
        W.CommandDispatch(cePress, 0);
        Box.MouseUp(B, 0, Px(P.X), Py(P.Y));
        W.CommandDispatch(ceRelease, 0);
    }

    // The order of these members matters: Host refers to H, and W to H, Box and Canvas, so each
    // has to be built after what it uses and is destroyed before it.
    TCommandHarness H;
    TEditorSectionHost Host{H.Core, H};
    TQPaintBox Box{800, 600};
    TRecordingCanvas Canvas;
    TSectionWindowModel W{H.Core.Building(), &H.Core.Results(), Box, Canvas};
};

TEST_F(ElevationCommandsTest, TwoPointsAndAPositionStoreOneUndoableDimension) {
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
    // Only the second point is given up: the next left click sets it again, and the stored
    // dimension still starts at E 0.
    Click({91000, 50000}, mbRight);
    EXPECT_EQ(W.Inp().Step, 1);
    Click({91000, 50000});
    Move({45000, 30000});
    // Len2 is the cursor's height minus the height of the line, 30,000 - 50,000 = -20,000.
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
    // The height is kept above the level of floor 1. This fixture does not set that level, so the
    // expected value is worked out from the model.
    EXPECT_DOUBLE_EQ(d.Z1, 50000 - Model().LevelHeight(1));
    // The leg is stored on paper: the model distance of -20,000 divided by the window's scale.
    EXPECT_DOUBLE_EQ(d.LegLength, -20000 / W.GetScale());
    // 91,000 units at 100 units to the millimetre are shown as 910.
    EXPECT_EQ(d.ShownText(), "910");
    EXPECT_EQ(W.Inp().Step, 0);
    EXPECT_TRUE(W.ContinuousEnabled);
    // One step on the plan's undo ring.
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);
    SetSectionWindowHost(nullptr);
}

TEST_F(ElevationCommandsTest, NothingHappensBeforeAMarkIsChosen) {
    AddMark(0, 0, 0, 91000);
    // The clicks below are the ones that store a dimension in the test above; without a chosen
    // mark they do not even get past step 0.
    W.MarkItemIndex = -1;
    Start();
    Click({0, 50000});
    Click({91000, 50000});
    Click({45000, 30000});
    EXPECT_EQ(W.Inp().Step, 0);
    EXPECT_EQ(PlanCoreLists().Dimensions->Count(), 0);
}

TEST_F(ElevationCommandsTest, TempLineOffsetFromADrawnLevelLineRefusesADuplicate) {
    SetSectionWindowHost(&Host);
    TScriptedDialogs dialogs;
    // The scripted service catches the refusal message, which the test then reads from Texts().
    // The previous one is kept to be put back, since dialogs is a local and must not stay
    // registered after the test.
    TDialogService* before = &DialogService();
    SetDialogService(&dialogs);
    AddMark(0, 0, 0, 91000);
    W.MarkItemIndex = 0;
    Start("\t\"仮線\",cOpTmpl_Ofs,No,Yes,MenuClick,");
    ASSERT_EQ(W.CurrentOp(), cOpTmpl_Ofs);
    const Integer id = PlanCoreLists().Danmen->GetItem(0)->ID;
    TList_KariLine& lines = Model().Lists.KariLine;
    // Stands in for a level line at H 50,000 that a drawing would offer for picking. It is added
    // once more before the second attempt, because the redraw in between makes pick lines of its
    // own.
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
    // The cursor is above the line, so the distance counts upwards: 50,000 + 30,000 = 80,000. A
    // temporary line keeps this height as it is, without taking off the level, unlike a dimension
    // or a text.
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
    // With the cursor on the same side, +30,000 leads to H 80,000 again, just as -30,000 did, and
    // so to the duplicate.
    v.Amount = 30000;
    H.Panel.Queue(v);
    Click({45000, 60000});
    EXPECT_EQ(lines.Count(), 1);
    ASSERT_EQ(dialogs.Texts().size(), 1u);
    EXPECT_EQ(dialogs.Texts()[0], "重複する為配置できませんでした");
    EXPECT_EQ(W.Inp().Step, 1);
    // Below the line instead: accepted.
    Move({45000, 40000});
    // The refused attempt used up its answer, so one more is queued. The line is still picked from
    // step 1, and on the lower side 50,000 - 30,000 gives H 20,000.
    H.Panel.Queue(v);
    Click({45000, 40000});
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_DOUBLE_EQ(lines.GetItem(1).Point.Z, 20000);
    SetDialogService(before);
    SetSectionWindowHost(nullptr);
}

TEST_F(ElevationCommandsTest, ABoxOverTwoDimensionsAndConfirmDeletesBoth) {
    SetSectionWindowHost(&Host);
    AddMark(0, 0, 0, 91000);
    W.MarkItemIndex = 0;
    const Integer id = PlanCoreLists().Danmen->GetItem(0)->ID;
    // The parameter H is a height on the elevation and hides the fixture's harness H inside this
    // lambda. The three heights are equal, so the dimension is level; it belongs to the mark
    // through CmdInt.
    auto dimension = [&](double Y1, double Y2, double H) {
        TDimensionInit d;
        d.Kind = cElevDimensionKind;
        d.Floor = 1;
        d.Layers = 1 << W.GetPatternId();
        d.P1 = {0, Y1};
        d.P2 = {0, Y2};
        d.P3 = d.P1;
        d.Z1 = d.Z2 = d.Z3 = H - Model().LevelHeight(1);
        d.CmdInt = id;
        d.CmdByte = 1;
        return PlanCoreLists().Dimensions->Add(d);
    };
    dimension(0, 91000, 50000);
    dimension(0, 45500, 60000);
    dimension(0, 91000, 100000);  // above the box
    Start("\t\"削除\",cOpDtld_Del,No,Yes,MenuClick,");
    ASSERT_EQ(W.CurrentOp(), cOpDtld_Del);
    H.Tasks.clear();

    // A confirm with nothing marked changes nothing.
    W.CommandDispatch(ceConfirm, 0);
    EXPECT_EQ(Undos(), 0);
    EXPECT_EQ(PlanCoreLists().Dimensions->Count(), 3);

    // The box runs from E -5,000 to 20,000 and from H 40,000 to 70,000. The first two dimensions
    // start at E 0 and run far out of it to the right, so crossing the box is enough to mark them.
    Drag({-5000, 40000}, {20000, 70000});
    EXPECT_EQ(PlanCoreLists().Dimensions->GetItem(0)->Mark, 1);
    EXPECT_EQ(PlanCoreLists().Dimensions->GetItem(1)->Mark, 1);
    EXPECT_EQ(PlanCoreLists().Dimensions->GetItem(2)->Mark, 0);
    W.CommandDispatch(ceConfirm, 0);
    ASSERT_EQ(PlanCoreLists().Dimensions->Count(), 1);
    EXPECT_DOUBLE_EQ(PlanCoreLists().Dimensions->GetItem(0)->Z1, 100000 - Model().LevelHeight(1));
    // Both deletions share one undo step.
    EXPECT_EQ(Undos(), 1);
    // The second confirm finds nothing marked.
    W.CommandDispatch(ceConfirm, 0);
    EXPECT_EQ(Undos(), 1);
    // A second box over the same line toggles it back.
    Drag({-5000, 90000}, {20000, 110000});
    EXPECT_EQ(PlanCoreLists().Dimensions->GetItem(0)->Mark, 1);
    Drag({-5000, 90000}, {20000, 110000});
    EXPECT_EQ(PlanCoreLists().Dimensions->GetItem(0)->Mark, 0);
    SetSectionWindowHost(nullptr);
}

TEST_F(ElevationCommandsTest, TempLinesMarkedByABoxStrictlyInsideAreDeleted) {
    SetSectionWindowHost(&Host);
    AddMark(0, 0, 0, 91000);
    W.MarkItemIndex = 0;
    const Integer id = PlanCoreLists().Danmen->GetItem(0)->ID;
    TList_KariLine& lines = Model().Lists.KariLine;
    const Integer set = 1 << W.GetPatternId();
    // Temporary lines take absolute heights. The second argument is the direction: 1 for a level
    // line placed by its Z, 0 for a vertical one placed by its place along the mark.
    lines.AddUnique(set, 1, id, {0, 0, 50000});
    lines.AddUnique(set, 1, id, {0, 0, 70000});  // on the box's upper edge
    lines.AddUnique(set, 0, id, {0, 30000, 0});  // vertical at E 30,000
    // A mark left by an earlier run is cleared when the command starts.
    lines.GetItem(1).Flags |= 2;
    Start("\t\"削除\",cOpTmpl_Del,No,Yes,MenuClick,");
    ASSERT_EQ(W.CurrentOp(), cOpTmpl_Del);
    EXPECT_EQ(lines.GetItem(1).Flags & 2, 0);
    H.Tasks.clear();
    Drag({-5000, 40000}, {40000, 70000});
    // Bit 2 of Flags is the mark. The line at H 50,000 lies between 40,000 and 70,000, while the
    // one at exactly 70,000 does not count as inside.
    EXPECT_EQ(lines.GetItem(0).Flags & 2, 2);
    EXPECT_EQ(lines.GetItem(1).Flags & 2, 0);
    // For a vertical line just its E is compared, 30,000 between -5,000 and 40,000: its stored Z
    // of 0 lies below the box and does not matter.
    EXPECT_EQ(lines.GetItem(2).Flags & 2, 2);
    W.CommandDispatch(ceConfirm, 0);
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_DOUBLE_EQ(lines.GetItem(0).Point.Z, 70000);
    EXPECT_EQ(Undos(), 1);
    SetSectionWindowHost(nullptr);
}

TEST_F(ElevationCommandsTest, TextsTakeThePanelOnceAndAgainSilentlyWithContinuous) {
    SetSectionWindowHost(&Host);
    AddMark(0, 0, 0, 91000);
    W.MarkItemIndex = 0;
    const Integer id = PlanCoreLists().Danmen->GetItem(0)->ID;
    Start("\t\"文字\",cOpMoji_Inp,No,Yes,MenuClick,");
    ASSERT_EQ(W.CurrentOp(), cOpMoji_Inp);
    // Annotations are numbered from 1, so the record added next is at before + 1. The count is
    // taken relative to what the model already holds.
    const Integer before = Model().Annotations.Count();
    TTextValues v;
    v.Text = "土台";
    v.BasePoint = 8;  // 右下: the direction point left of and below the text
    v.Size = 3;
    H.Panel.Queue(v);
    Click({30000, 50000});
    ASSERT_EQ(Model().Annotations.Count(), before + 1);
    const TAnnotationRec r = Model().Annotations[before + 1];
    EXPECT_EQ(r.Text.str(), "土台");
    EXPECT_EQ(Copy(r.Attr9), 1);
    EXPECT_EQ(Copy(r.Attr307), id);
    EXPECT_EQ(Copy(r.Attr306), 1);
    EXPECT_EQ(Copy(r.Attr5), 1 << W.GetPatternId());
    // P2 is the text point and P3 the direction point, with E in plan Y on this mark. Code 8 puts
    // the direction point 10,000 to the left and 10,000 below: 30,000 to 20,000 along the mark,
    // and 50,000 to 40,000 in height.
    EXPECT_DOUBLE_EQ(Copy(r.P2.Y), 30000);
    EXPECT_DOUBLE_EQ(Copy(r.P3.Y), 20000);
    // Attr290 and Attr298 are the heights of the text point and the direction point, both above
    // the level of floor 1.
    EXPECT_DOUBLE_EQ(Copy(r.Attr290), 50000 - Model().LevelHeight(1));
    EXPECT_DOUBLE_EQ(Copy(r.Attr298), 40000 - Model().LevelHeight(1));
    EXPECT_TRUE(W.IsContinuous());

    // 連続: the next click is read silently with the last values.
    Click({60000, 50000});
    ASSERT_EQ(Model().Annotations.Count(), before + 2);
    EXPECT_EQ(Model().Annotations[before + 2].Text.str(), "土台");
    ASSERT_EQ(H.Panel.Calls.size(), 2u);
    EXPECT_FALSE(H.Panel.Calls[0].Call.Silent);
    EXPECT_TRUE(H.Panel.Calls[1].Call.Silent);
    EXPECT_EQ(H.Panel.Calls[0].Call.Caption, "記入文字入力");
    SetSectionWindowHost(nullptr);
}

TEST_F(ElevationCommandsTest, ALeaderDrawnRightToLeftTakesBaseCodeEight) {
    SetSectionWindowHost(&Host);
    AddMark(0, 0, 0, 91000);
    W.MarkItemIndex = 0;
    Start("\t\"引出\",cOpMoji_Inp1,No,Yes,MenuClick,");
    const Integer before = Model().Annotations.Count();
    // The edit function sees the values the command offers before it changes them. It sets just
    // the text, so the code 8 in the stored record is the one the command worked out from the
    // second click lying to the left of the first.
    H.Panel.QueueEdit<TTextValues>([](TTextValues& V) {
        EXPECT_EQ(V.BasePoint, 8);
        EXPECT_EQ(V.Flags, 1);
        V.Text = "A";
    });
    Click({60000, 50000});
    Click({30000, 60000});
    ASSERT_EQ(Model().Annotations.Count(), before + 1);
    const TAnnotationRec r = Model().Annotations[before + 1];
    EXPECT_DOUBLE_EQ(Copy(r.P1.Y), 60000);  // the leader start
    // The second click becomes the text point; the first is kept in P1 as the start of the leader.
    EXPECT_DOUBLE_EQ(Copy(r.P2.Y), 30000);
    EXPECT_EQ(Copy(r.Attr25), 8);
    SetSectionWindowHost(nullptr);
}

// Dimension services that draw nothing.
class TLevelServices : public IDimensionServices {
public:
    TColor MemberColorDefault(int32_t, uint8_t, uint8_t, int32_t) const override { return clBlack; }
    void DrawLabelledLine(TExCanvas&, const TPoint2D&, const TPoint2D&, bool, TList_Line3D*, const TDrawParam&,
                          const std::string&, TColor, int32_t) const override {}
    int32_t DrawScale() const override { return 100; }
    // Agrees with the Floor of the dimension that the test below stores.
    uint8_t DrawFloor(const TDrawParam&) const override { return 1; }
    int32_t DisplayLayer(const TDrawParam&) const override { return 0; }
    uint8_t ColourMode(const TDrawParam&) const override { return 0; }
};

TEST_F(ElevationCommandsTest, TheOffsetOfAPickedDimensionIsOfferedInModelUnitsAndStoredOnPaper) {
    SetSectionWindowHost(&Host);
    TLevelServices services;
    // The services object is a local registered by its address, so the test takes it out again
    // with a null pointer at its end.
    SetDimensionServices(&services);
    AddMark(0, 0, 0, 91000);
    W.MarkItemIndex = 0;
    W.ScaleText = "50";  // 5000
    const Integer id = PlanCoreLists().Danmen->GetItem(0)->ID;
    auto dimension = [&](Integer Mark) {
        TDimensionInit d;
        d.Kind = cElevDimensionKind;
        d.Floor = 1;
        d.Layers = 1 << W.GetPatternId();
        // All three points share one place in plan and differ in height, which makes a vertical
        // dimension at E 30,000 from H 50,000 to 80,000. The click at H 65,000 hits it half way
        // up.
        d.P1 = d.P2 = d.P3 = {0, 30000};
        d.Z1 = 50000 - Model().LevelHeight(1);
        d.Z2 = 80000 - Model().LevelHeight(1);
        d.Z3 = d.Z1;
        d.CmdInt = Mark;
        d.CmdByte = 1;
        const int i = PlanCoreLists().Dimensions->Add(d);
        // A length on paper: at the scale of 5,000 it stands for -0.06 x 5,000 = -300 model units,
        // which is what the panel has to offer.
        PlanCoreLists().Dimensions->GetItem(i)->LegLength = -0.06;
        return i;
    };
    const int mine = dimension(id);
    Start("\t\"足長\",cOpDtld_DistChg,No,Yes,MenuClick,");
    ASSERT_EQ(W.CurrentOp(), cOpDtld_DistChg);
    H.Tasks.clear();
    H.Panel.QueueEdit<TMoveAmountValues>([](TMoveAmountValues& V) {
        EXPECT_DOUBLE_EQ(V.Amount, -300);
        EXPECT_EQ(V.Kind, 5);
        V.Amount = 600;
    });
    Click({30000, 65000});
    ASSERT_EQ(H.Panel.Calls.size(), 1u);
    EXPECT_EQ(H.Panel.Calls[0].Call.Caption, "足長さ変更");
    const TDimensions& d = *PlanCoreLists().Dimensions->GetItem(mine);
    // The way back: 600 model units divided by 5,000 are stored as 0.12 on paper.
    EXPECT_DOUBLE_EQ(d.LegLength, 600.0 / 5000);
    EXPECT_EQ(d.Mark, 0);
    EXPECT_EQ(Undos(), 1);

    // Cancelled: nothing changes, no undo step.
    H.Panel.QueueCancel();
    Click({30000, 65000});
    // d refers to the item in the list and is no copy, so this reads the value as it stands after
    // the cancel.
    EXPECT_DOUBLE_EQ(d.LegLength, 600.0 / 5000);
    EXPECT_EQ(Undos(), 1);

    // One made on another mark is not picked.
    PlanCoreLists().Dimensions->GetItem(mine)->CmdInt = id + 1;
    // Draws again so that what can be picked follows the changed owner.
    W.DrawNow();
    Click({30000, 65000});
    // The two calls are the accepted and the cancelled one; the last click added none.
    EXPECT_EQ(H.Panel.Calls.size(), 2u);
    SetDimensionServices(nullptr);
    SetSectionWindowHost(nullptr);
}

TEST_F(ElevationCommandsTest, MovingALeaderTextByItsStartOrItsTextPoint) {
    SetSectionWindowHost(&Host);
    AddMark(0, 0, 0, 91000);
    W.MarkItemIndex = 0;
    // A leader text from E 30,000 to E 60,000 at H 50,000 and 60,000.
    W.BuildSectionMenu(MenuLines({"\"文字\",cOpNone,No,No,,", "\t\"引出\",cOpMoji_Inp1,No,Yes,MenuClick,",
                                  "\t\"移動\",cOpMoji_Mov,No,Yes,MenuClick,",
                                  "\t\"削除\",cOpMoji_Del,No,Yes,MenuClick,"}));
    W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(0));
    W.DrainPosted();
    ASSERT_EQ(W.CurrentOp(), cOpMoji_Inp1);
    // The index that the new text will have, as annotations are numbered from 1. It is used for
    // the same record through the whole test.
    const Integer n = Model().Annotations.Count() + 1;
    TTextValues v;
    v.Text = "A";
    v.Flags = 1;
    v.BasePoint = 2;
    H.Panel.Queue(v);
    Click({30000, 50000});
    Click({60000, 60000});
    ASSERT_EQ(Model().Annotations.Count(), n);
    ASSERT_EQ(Copy(Model().Annotations[n].Attr25), 2);

    W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(2));
    W.DrainPosted();
    ASSERT_EQ(W.CurrentOp(), cOpMoji_Del);
    // A click toggles the text's mark; the confirm deletes only when marked.
    Click({30000, 50000});
    EXPECT_EQ(Copy(Model().Annotations[n].Mark), 1);
    Click({30000, 50000});
    EXPECT_EQ(Copy(Model().Annotations[n].Mark), 0);
    // The second click took the mark off, so this confirm finds nothing to delete.
    W.CommandDispatch(ceConfirm, 0);
    ASSERT_EQ(Model().Annotations.Count(), n);

    W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(1));
    W.DrainPosted();
    ASSERT_EQ(W.CurrentOp(), cOpMoji_Mov);
    // By the leader start: all three points move by 1000 along the mark.
    const TAnnotationRec before = Model().Annotations[n];
    Click({30000, 50000});
    ASSERT_EQ(W.Inp().Step, 1);
    EXPECT_EQ(Copy(Model().Annotations[n].Mark), 1);  // highlighted while dragged
    Move({31000, 50000});
    Click({31000, 50000});
    TAnnotationRec r = Model().Annotations[n];
    EXPECT_DOUBLE_EQ(Copy(r.P1.Y), Copy(before.P1.Y) + 1000);
    EXPECT_DOUBLE_EQ(Copy(r.P2.Y), Copy(before.P2.Y) + 1000);
    EXPECT_DOUBLE_EQ(Copy(r.P3.Y), Copy(before.P3.Y) + 1000);
    EXPECT_DOUBLE_EQ(Copy(r.Attr290), Copy(before.Attr290));
    EXPECT_EQ(Copy(r.Mark), 0);
    EXPECT_EQ(W.Inp().Step, 0);

    // By the text point, to the left of the leader start: code 2 turns into 8.
    Click({61000, 60000});
    // Step 1 drags the whole text by its leader start, step 2 just the text point with its
    // direction point. The text point is at E 61,000 by now, after the move by 1,000.
    ASSERT_EQ(W.Inp().Step, 2);
    Move({10000, 60000});
    Click({10000, 60000});
    r = Model().Annotations[n];
    // The code follows the side on which the text lies: E 10,000 is left of the leader start at
    // 31,000, so it is no longer 2.
    EXPECT_EQ(Copy(r.Attr25), 8);
    EXPECT_DOUBLE_EQ(Copy(r.P2.Y), 10000);
    EXPECT_DOUBLE_EQ(Copy(r.P1.Y), 31000);  // the leader start stays
    EXPECT_DOUBLE_EQ(Copy(r.P3.Y), 0);      // 10000 left of the text point

    // A box over its leader start marks it; the confirm deletes it.
    W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(2));
    W.DrainPosted();
    // The box holds the leader start at (31,000, 50,000) but not the text point at (10,000,
    // 60,000), so the start alone is enough to mark the text.
    Drag({25000, 45000}, {35000, 55000});
    EXPECT_EQ(Copy(Model().Annotations[n].Mark), 1);
    H.Tasks.clear();
    W.CommandDispatch(ceConfirm, 0);
    EXPECT_EQ(Model().Annotations.Count(), n - 1);
    EXPECT_EQ(Undos(), 1);
    SetSectionWindowHost(nullptr);
}

TEST_F(ElevationCommandsTest, ChangingATextKeepsItsPointAndRebuildsTheDirection) {
    SetSectionWindowHost(&Host);
    AddMark(0, 0, 0, 91000);
    W.MarkItemIndex = 0;
    W.BuildSectionMenu(MenuLines({"\"文字\",cOpNone,No,No,,", "\t\"入力\",cOpMoji_Inp,No,Yes,MenuClick,",
                                  "\t\"変更\",cOpMoji_Chg,No,Yes,MenuClick,"}));
    W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(0));
    W.DrainPosted();
    const Integer n = Model().Annotations.Count() + 1;
    TTextValues v;
    v.Text = "A";
    v.BasePoint = 2;
    H.Panel.Queue(v);
    Click({30000, 50000});
    ASSERT_EQ(Model().Annotations.Count(), n);

    W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(1));
    W.DrainPosted();
    ASSERT_EQ(W.CurrentOp(), cOpMoji_Chg);
    H.Tasks.clear();
    // The command fills the panel from the record before it asks, and both the text and the code
    // are rebuilt from the answer.
    H.Panel.QueueEdit<TTextValues>([](TTextValues& V) {
        EXPECT_TRUE(V.Change);
        EXPECT_EQ(V.Text, "A");
        EXPECT_EQ(V.BasePoint, 2);  // read back from the stored points
        V.Text = "B";
        V.BasePoint = 4;
    });
    Click({30000, 50000});
    ASSERT_EQ(H.Panel.Calls.size(), 2u);
    EXPECT_EQ(H.Panel.Calls[1].Call.Caption, "記入文字変更");
    const TAnnotationRec r = Model().Annotations[n];
    EXPECT_EQ(r.Text.str(), "B");
    EXPECT_EQ(Copy(r.Attr25), 4);
    // The new code moves the direction point and leaves the text point where it was, so the click
    // below finds the text at the same place.
    EXPECT_DOUBLE_EQ(Copy(r.P2.Y), 30000);
    EXPECT_DOUBLE_EQ(Copy(r.P3.Y), 30000);  // code 4: on the text point itself
    EXPECT_EQ(Copy(r.Mark), 0);
    EXPECT_EQ(Undos(), 1);
    // Cancelled: unchanged, unmarked, no undo step.
    H.Panel.QueueCancel();
    Click({30000, 50000});
    EXPECT_EQ(Model().Annotations[n].Text.str(), "B");
    EXPECT_EQ(Copy(Model().Annotations[n].Mark), 0);
    // Still the one step from the accepted change.
    EXPECT_EQ(Undos(), 1);
    SetSectionWindowHost(nullptr);
}

}  // namespace

namespace {

// A member label of the elevation on the segment (0, 50,000)-(40,000, 50,000)
// of mark A, written with drawing item 387 (a constant text "梁"); layout
// mode 3 draws it with a leader, any other mode without.
class ElevationLabelMoveTest : public ElevationCommandsTest {
protected:
    static constexpr Word kItem = 387;
    static constexpr Integer kMember = 1000001;
    // Prepares everything the label's layout looks up: the member, the text behind drawing item
    // 387 and the pattern values, with Mode in Values[5]. It ends with the move command running
    // and the label segment recorded, ready for a click.
    void SetUpLabel(int32_t Mode) {
        Model().Sleepers.Clear();
        TSillRec sleeper{};
        sleeper.ID = 1;
        Model().Sleepers.Append(sleeper);
        // Answers just for 77, the number put into Values[4] below; any other number is reported
        // as not found.
        SetDrawingTypeLookup([](int32_t Id, std::string& T) {
            if (Id != 77) return false;
            T = "0,梁,0";
            return true;
        });
        TDrawPtnParam p;
        p.Visible = p.Enabled = true;
        p.Values[2] = 3;
        p.Values[3] = Mode == 3 ? 5 : 0;
        p.Values[4] = 77;
        p.Values[5] = Mode;
        W.Patterns().SetParam(0, kItem, p);
        SetSectionWindowHost(&Host);
        AddMark(0, 0, 0, 91000);
        W.MarkItemIndex = 0;
        W.BuildSectionMenu(
            MenuLines({"\"文字\",cOpNone,No,No,,", "\t\"移動\",cOpMoji_Mov,No,Yes,MenuClick,"}));
        W.MenuClick(*W.MainMenu1.Items.Items(0)->Items(0));
        W.DrainPosted();
        ASSERT_EQ(W.CurrentOp(), cOpMoji_Mov);
        // Comes after the command has started, so that a drawing made on the way cannot take the
        // segment away again.
        Record();
    }
    // As the last drawing recorded it (the test's elevation draws no member).
    void Record() {
        // Leaves exactly one segment, so it can be called again after each step that may have
        // drawn the elevation anew.
        ElevLabelSegments().clear();
        ElevLabelSegments().push_back({kMember, {0, 50000}, {40000, 50000}, 0, kItem});
    }
    // Clears the global lists that the base fixture does not know about. A stored position left
    // behind would shift or block the label in the next test.
    void TearDown() override {
        Model().Sleepers.Clear();
        SetDrawingTypeLookup({});
        ElevLabelSegments().clear();
        Model().Lists.DrawPosi.Clear();
        SetSectionWindowHost(nullptr);
    }
    // A, B the ends of the text's base line, C its anchor, as laid out now.
    void Layout(TPoint2D& A, TPoint2D& B, TPoint2D& C, Byte& Leader) {
        const TElevPatternOf of = [this](Word K, TDrawPtnParam& P) { W.GetDrawPattern(K, P); };
        ASSERT_TRUE(DrawElevMemberLabel(W.Building(), W.Canvas(), &Box, 1, false, Leader, A, B, C, of, 0, 0, {0, 50000},
                                        {40000, 50000}, kMember, kItem, W.GetPatternId(), W.GetScale(), false));
    }
    const TDrawPosi* Stored() {
        // Looks the position up by member, storey, pattern and label kind. The result points into
        // the list, so it is fetched again after each move; null means that nothing was stored.
        const int32_t i = Model().Lists.DrawPosi.IndexOf(kMember, 1, static_cast<Byte>(W.GetPatternId()), 10, 0);
        return i < 0 ? nullptr : &Model().Lists.DrawPosi.GetItem(i);
    }
};

TEST_F(ElevationLabelMoveTest, ALabelWithoutLeaderMovesByItsAnchor) {
    SetUpLabel(0);
    Click({20000, 50000});  // the segment's midpoint
    ASSERT_EQ(W.Inp().Step, 1);
    Move({30000, 60000});
    // Cleared between the move and the click, so the one undo step belongs to the click that
    // stores the place.
    H.Tasks.clear();
    Click({30000, 60000});
    const TDrawPosi* d = Stored();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Copy(d->PosSet), 1);
    EXPECT_EQ(Copy(d->Pos.X), 30000);
    EXPECT_EQ(Copy(d->Pos.Y), 60000);
    // Without a leader there is no second point to keep.
    EXPECT_EQ(Copy(d->Pos2Set), 0);
    EXPECT_EQ(Undos(), 1);
    EXPECT_EQ(W.Inp().Step, 0);
    // Laid out again at the stored place.
    TPoint2D a, b, c;
    Byte leader = 0;
    Layout(a, b, c, leader);
    EXPECT_EQ(c.X, 30000);
    EXPECT_EQ(c.Y, 60000);
}

TEST_F(ElevationLabelMoveTest, ByItsTextOnlyTheSecondPointThenItFollowsTheAnchor) {
    SetUpLabel(3);
    TPoint2D a, b, c;
    Byte leader = 0;
    Layout(a, b, c, leader);
    // The layout reports a leader as 255 here; the test needs one, since without it there is no
    // second point to move.
    ASSERT_EQ(leader, 255);
    // By the far end of the text's base line: only the leader's end moves.
    Click(b);
    ASSERT_EQ(W.Inp().Step, 2);
    // A shift of 50 by 100 pixels at 200 units a pixel.
    const TPoint2D to{b.X + 10000, b.Y + 20000};
    Move(to);
    Click(to);
    const TDrawPosi* d = Stored();
    ASSERT_NE(d, nullptr);
    // The anchor stays unset, so it still follows the member's segment while the leader's end has
    // a place of its own.
    EXPECT_EQ(Copy(d->PosSet), 0);
    EXPECT_EQ(Copy(d->Pos2Set), 1);
    EXPECT_NEAR(Copy(d->Pos2.X), to.X, 1);
    EXPECT_NEAR(Copy(d->Pos2.Y), to.Y, 1);
    // By the anchor (20,000, 50,000) to (20,000, 40,000): the text's point follows by (0, -10,000).
    Record();
    Click({20000, 50000});
    ASSERT_EQ(W.Inp().Step, 1);
    Move({20000, 40000});
    Click({20000, 40000});
    d = Stored();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Copy(d->PosSet), 1);
    EXPECT_EQ(Copy(d->Pos.Y), 40000);
    EXPECT_NEAR(Copy(d->Pos2.X), to.X, 1);
    // The anchor went from H 50,000 to 40,000, so the stored end of the leader goes down by the
    // same 10,000 and keeps its E.
    EXPECT_NEAR(Copy(d->Pos2.Y), to.Y - 10000, 1);
}

TEST_F(ElevationLabelMoveTest, AFixedLabelIsNotPickedAndARightClickLetsGo) {
    SetUpLabel(0);
    Click({20000, 50000});
    ASSERT_EQ(W.Inp().Step, 1);
    Click({20000, 50000}, mbRight);
    EXPECT_EQ(W.Inp().Step, 0);
    // Letting go writes nothing, not even an entry with the old place.
    EXPECT_EQ(Stored(), nullptr);

    TDrawPosi fixed;
    fixed.Element = kMember;
    // Storey, pattern and kind match the key that Stored() uses, so the entry belongs to this very
    // label. Shown = 0 is what keeps it from being picked.
    fixed.Storey = 1;
    fixed.LabelNumber = static_cast<Byte>(W.GetPatternId());
    fixed.LabelKind = 10;
    fixed.Shown = 0;
    Model().Lists.DrawPosi.Add(fixed);
    Record();
    Click({20000, 50000});
    EXPECT_EQ(W.Inp().Step, 0);
    // With the entry gone the same click picks the label, which shows that the entry alone held it
    // back and not the place of the click.
    Model().Lists.DrawPosi.Clear();
    Click({20000, 50000});
    EXPECT_EQ(W.Inp().Step, 1);  // the same label, no longer fixed
}

}  // namespace

}  // namespace elevation_input_commands_test
