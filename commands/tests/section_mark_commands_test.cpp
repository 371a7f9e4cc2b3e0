/*
 * Plays the commands that put elevation marks on the grid lines of a plan, and the one that picks
 * a mark to view. A click near a grid line asks for a name through a scripted dialog and then adds
 * a mark, renames one or does nothing. Answers must be queued before the click that needs them.
 * The marks live in a list shared by the whole program, so the fixture empties it before and after
 * each test.
 */
#include "commands/drawings/section_mark_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/operations/input_state.h"
#include "core/settings/section_view_settings.h"
#include "model/tables/plan_core_lists.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

// Two grid lines each way, at 0 and 182000, are all there is to click on. The settings file object
// is declared ahead of the harness, so it is in place when the harness is built.
class SectionMarkCommands : public ::testing::Test {
protected:
    SectionMarkCommands() {
        PlanCoreLists().Clear();
        H.Core.SetGridDivision(0);
        AddPos(H.Model->AxisPosX, "X1", 0);
        AddPos(H.Model->AxisPosX, "X2", 182000);
        AddPos(H.Model->AxisPosY, "Y1", 0);
        AddPos(H.Model->AxisPosY, "Y2", 182000);
    }
    ~SectionMarkCommands() override { PlanCoreLists().Clear(); }
    static void AddPos(TRecordTable<TAxisPosRec>& t, const char* label, double coord) {
        TAxisPosRec r{};
        r.Label = label;
        r.Coord = coord;
        t.Append(r);
    }
    // Adds a framing mark along X at the given Y. The ID is set by hand so that a test can leave
    // gaps in the numbering.
    static void AddMark(Integer id, double y) {
        auto d = TDanmen::CreateWith(1, 0, "M", 0, y, 100000, y, 0, 0);
        d->ID = id;
        PlanCoreLists().Danmen->Add(d);
    }
    static TList_TDanmen& Marks() { return *PlanCoreLists().Danmen; }
    // Moves onto the point (the pick follows the pointer) and clicks there.
    void PickAt(const TPoint2D& p) {
        H.Move(p);
        H.Click(p);
    }
    TScopedOpenProjectIniFile Ini{std::string()};  // the default texts
    TCommandHarness H;
};

// IDs 1, 2 and 4 are taken, so the new mark gets 3, the lowest free number. The click is 0.5 mm
// off the line, but the mark lies exactly on the grid at 182000.
TEST_F(SectionMarkCommands, FramingMarkOnAYGridTakesTheFreeIdAndItsName) {
    AddMark(1, 500000);
    AddMark(2, 600000);
    AddMark(4, 700000);
    H.Start(cOpDan_Inp, 116);
    ScriptedDialogs().QueueText("軸組立面図Ｙ２通り");
    PickAt({50000, 182050});
    ASSERT_EQ(ScriptedDialogs().Queries().size(), 1u);
    const auto& q = ScriptedDialogs().Queries()[0];
    EXPECT_EQ(q.offered, "軸組立面図Ｙ２通り");
    EXPECT_EQ(q.caption, "立面図入力");
    EXPECT_EQ(q.prompt, "立面図の名称を入力");
    ASSERT_EQ(Marks().Count(), 4);
    // This list counts from 0, unlike the record tables. The new mark is appended last, so its
    // index of 3 equals its ID by chance of the numbers used here.
    const TDanmen* m = Marks().GetItem(3);
    EXPECT_EQ(m->ID, 3);
    EXPECT_EQ(m->Kind, 1) << "direction: along X";
    EXPECT_EQ(m->Side, 0);
    EXPECT_EQ(m->Name.str(), "軸組立面図Ｙ２通り");
    EXPECT_DOUBLE_EQ(m->Y1, 182000);
    EXPECT_DOUBLE_EQ(m->Y2, 182000);
    EXPECT_DOUBLE_EQ(m->Lower, -1000);
    EXPECT_DOUBLE_EQ(m->Upper, 1000);

    // The same line and name again: nothing added, nothing asked.
    ScriptedDialogs().QueueText("軸組立面図Ｙ２通り");
    PickAt({60000, 181950});
    EXPECT_EQ(Marks().Count(), 4);
    EXPECT_TRUE(H.Messages().empty());

    // Another name asks to rename; Yes renames the mark held.
    ScriptedDialogs().QueueText("南立面");
    ScriptedDialogs().QueueAnswer(mrYes);
    // On a line that already holds a mark of this sort, the click adds nothing. With the Yes
    // answer just the name changes, and the mark keeps its place in the list.
    PickAt({70000, 182000});
    EXPECT_EQ(Marks().Count(), 4);
    ASSERT_EQ(H.Messages().size(), 1u);
    EXPECT_EQ(H.Messages()[0], "軸組立面図Ｙ２通りと重なるため入力されません。\r名称を更新しますか？");
    EXPECT_EQ(Marks().GetItem(3)->Name.str(), "南立面");
}

// A line counts as taken per Side value, so a mark with Side 1 may share the line of one with Side
// 0. The IDs are common to both sorts, hence 2 for the second mark.
TEST_F(SectionMarkCommands, PanelMarkOnTheSameLineIsASecondMark) {
    H.Start(cOpDan_Inp, 116);
    ScriptedDialogs().QueueText("軸組立面図Ｙ２通り");
    PickAt({50000, 182000});
    H.Start(cOpDanM_Inp, 116);
    ScriptedDialogs().QueueText("面材立面図Ｙ２通り");
    PickAt({50000, 182000});
    ASSERT_EQ(ScriptedDialogs().Queries().size(), 2u);
    EXPECT_EQ(ScriptedDialogs().Queries()[1].offered, "面材立面図Ｙ２通り");
    EXPECT_EQ(ScriptedDialogs().Queries()[1].caption, "面材 立面図入力");
    ASSERT_EQ(Marks().Count(), 2);
    EXPECT_EQ(Marks().GetItem(1)->Side, 1);
    EXPECT_EQ(Marks().GetItem(1)->ID, 2);
}

// A mark on an X grid has a constant X and runs along Y. The name of 44 characters must come back
// as its first 40.
TEST_F(SectionMarkCommands, XGridGivesDirectionZeroAcrossThePlanAndNamesAreCut) {
    H.Start(cOpDanD_Inp, 116);
    const std::string longName(44, 'a');
    ScriptedDialogs().QueueText(longName);
    PickAt({182030, 90000});
    ASSERT_EQ(ScriptedDialogs().Queries().size(), 1u);
    EXPECT_EQ(ScriptedDialogs().Queries()[0].offered, "断熱立面図Ｘ２通り");
    ASSERT_EQ(Marks().Count(), 1);
    const TDanmen* m = Marks().GetItem(0);
    EXPECT_EQ(m->Kind, 0);
    EXPECT_EQ(m->Side, 2);
    EXPECT_DOUBLE_EQ(m->X1, 182000);
    EXPECT_DOUBLE_EQ(m->X2, 182000);
    EXPECT_NE(m->Y1, m->Y2);
    EXPECT_EQ(m->Name.str(), std::string(40, 'a'));
}

// A cancelled dialog and an empty name are treated alike. The second click comes without a new
// move and still opens the dialog, which shows that the picked line is kept.
TEST_F(SectionMarkCommands, CancelledOrEmptiedNameAddsNothing) {
    H.Start(cOpDan_Inp, 116);
    ScriptedDialogs().QueueQueryCancel();
    PickAt({50000, 182000});
    ScriptedDialogs().QueueText("");
    H.Click({50000, 182000});
    EXPECT_EQ(Marks().Count(), 0);
    EXPECT_EQ(ScriptedDialogs().Queries().size(), 2u) << "the pick stays after a cancel";
    // Counting from 0 takes in the results of the whole test, so no call may have reported a
    // change.
    const auto results = H.ResultsSince(0);
    for (uint8_t r : results) EXPECT_NE(r, crModelChanged);
}

TEST_F(SectionMarkCommands, ViewPicksTheNearestMarkFirstOnTies) {
    H.Start(cOpDan_View, 116);
    H.Click({50000, 182000});
    EXPECT_EQ(H.Step().Pick1, -1) << "no marks: nothing highlighted";
    AddMark(0, 182000);
    AddMark(0, 182000 + 0.0);  // equal line: not added twice, so add a panel one
    // The list turns away a second mark on an equal line, but a different Side makes this one
    // acceptable. The list then holds framing at 0, panel at 1, and the mark at Y 0 at 2.
    auto panel = TDanmen::CreateWith(1, 1, "P", 0, 182000, 100000, 182000, 0, 0);
    Marks().Add(panel);
    AddMark(0, 0);
    ASSERT_EQ(Marks().Count(), 3);
    H.Start(cOpDan_View, 116);
    H.Move({50000, 182040});
    EXPECT_EQ(H.Step().Pick1, 0) << "the framing and panel marks tie: the first is taken";
    // The pick follows the pointer: 40 units from the lower line takes index 2, while 90000 is out
    // of reach of both lines and gives -1.
    H.Move({50000, 40});
    EXPECT_EQ(H.Step().Pick1, 2);
    H.Move({50000, 90000});
    EXPECT_EQ(H.Step().Pick1, -1);
    const size_t from = H.Calls.size();
    H.Move({50000, 30});
    H.Click({50000, 30});
    const auto results = H.ResultsSince(from);
    EXPECT_NE(std::find(results.begin(), results.end(), crModelChanged), results.end());
}

}  // namespace
