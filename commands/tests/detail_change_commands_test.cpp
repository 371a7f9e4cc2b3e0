// Changing single elements after entry, played through the command harness:
// the column, reinforcement column and roof strut details, the material and
// depth of marked members, joist doubling and the coping details. Figures
// are worked by hand from the small fixtures below.

#include "commands/edits/detail_change_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/operations/input_state.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/panels/panel_column_wall_values.h"
#include "core/panels/panel_hardware_values.h"
#include "core/panels/panel_member_values.h"
#include "core/operations/step_fields.h"
#include "joints/runs/model_joint_rules.h"
#include "model/tables/element_bases.h"
#include "model/generation/column_placement.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/access/joint_store.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "core/paths/open_project_testing.h"
#include "core/masters/general_masters.h"
#include "roof/placement/roof_engine_testing.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scripted_roof_panel.h"
#include "roof/placement/roof_engine.h"
#include "model/tables/roof_tables.h"

namespace {

// Added to a column's ID to form its element number, as used for picks, memo keys and the owners
// of bolts.
constexpr Integer kColumnBase = 6000000;

// Joins the raw bytes of a table's records, so that one comparison covers each field, the record
// order and the count. A changed mark counts as a difference too.
template <class T>
std::string Bytes(const TRecordTable<T>& Table) {
    std::string s;
    // Record tables are indexed from 1 up to and including Count().
    for (int32_t i = 1; i <= Table.Count(); ++i) {
        const T r = Table[i];
        s.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return s;
}

// Looks through the tasks recorded since the last ClearRecords, so a test clears first when it
// wants to judge the confirm alone.
bool AnyUndo(const TCommandHarness& H) {
    for (TEditorTask t : H.Tasks)
        if (t == TEditorTask::MarkModifiedAndPushUndo) return true;
    return false;
}

class DetailChange : public ::testing::Test {
protected:
    DetailChange() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 0, 273000, 546000, 546000, 546000, 546000};
        // Starts from a catalogue without the rows of an earlier test; the codes below are taken
        // from the rows added here.
        gMastSet = std::make_unique<TMastSet>();
        // Sheet 1 holds widths and sheet 2 depths. The row name is the size in mm as text, so
        // choosing the row "105" must give 10500.
        W105 = Row(1, "105");
        W150 = Row(1, "150");
        D30 = Row(2, "30");
        D105 = Row(2, "105");
        D120 = Row(2, "120");
        H.Core.PlanRepainted();
    }
    // Adds a row and returns the code it was given. Tests use these codes instead of fixed
    // numbers.
    Integer Row(int Sheet, const char* Name) {
        TMastSheet& s = gMastSet->GetSheet(Sheet);
        return s.Rows.Get(s.AddRow(Name))->Code;
    }
    // Places an upright column on storeys 1 to 2 and returns its index. Type 12 makes it a
    // reinforcement column.
    int32_t AddColumn(const TPoint2D& At, double Width, Byte Type = 1) {
        const Integer k = PlaceColumnOrStrut(*H.Model, H.Model->Columns.Count(), At, At, 1, W105, D105, Width, Width, 0,
                                             Type, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
        // The displayed flag is set by hand so that clicks can find the column.
        TColmRec r = H.Model->Columns[k];
        r.Flags = r.Flags | kFlagDisplayed;
        H.Model->Columns[k] = r;
        return k;
    }
    uint8_t LastResult(size_t From) const {
        // Zero results are passed over, so the outcome is not hidden by later events. With no
        // other result the value stays 0, which the tests compare with crNothing.
        uint8_t last = 0;
        for (uint8_t r : H.ResultsSince(From))
            if (r != 0) last = r;
        return last;
    }

    // Declared first, so it is in place before the constructor body assigns gMastSet and is
    // destroyed after the harness.
    TScopedGlobal<std::unique_ptr<TMastSet>> fMasters{gMastSet, nullptr};
    TCommandHarness H;
    TModelJointRulesScope JointRules;
    Integer W105 = 0, W150 = 0, D30 = 0, D105 = 0, D120 = 0;
};

// ---- column detail ----

class ColumnDetail : public DetailChange {
protected:
    // Column A carries all that a change must preserve: name, flag, two joints, end flags and a
    // memo. Column B stands 910 mm east as the neighbour.
    ColumnDetail() {
        A = AddColumn({0, 0}, 10500);
        B = AddColumn({91000, 0}, 10500);
        TColmRec a = H.Model->Columns[A];
        a.Name.set("C1");
        a.Flags = a.Flags | kColmFlagCreated;
        a.JointNo1 = AppendJoint();
        a.JointNo2 = AppendJoint();
        a.EndFlags1 = 4;
        a.EndFlags2 = 16;
        H.Model->Columns[A] = a;
        // IDs are kept because the indexes A and B go stale as soon as a column is placed again.
        AId = a.ID;
        BId = H.Model->Columns[B].ID;
        H.Model->Lists.BuzaiMemo.Add(TBuzaiMemo{kColumnBase + a.ID, "通し柱A"});
    }
    static Integer AppendJoint() {
        // The counter lives as long as the process, so joint numbers differ from test to test.
        // Compare them with the record read beforehand, not with fixed numbers.
        static Integer next = 1;
        TKanaRec k{};
        k.JointNo = next++;
        Model().Kana.Append(k);
        return k.JointNo;
    }
    // Picks the column at the point and confirms the page with Edit applied.
    uint8_t Change(const TPoint2D& At, std::function<void(TColumnChangeValues&)> Edit) {
        // Starting the command anew leaves no pick behind from an earlier change in the same test.
        H.Start(cOpColm_Dtl, 1);
        H.Click(At);
        // Edit is captured by value because the page is read later, during the confirm. What Edit
        // itself captures by reference stays alive, since the confirm runs before this method
        // returns.
        H.Panel.QueueEdit<TColumnChangeValues>([Edit](TColumnChangeValues& v) {
            Edit(v);
            // The page hands back no memo.
            v.Text.clear();
        });
        // Taken after the start and the click, so that the result is that of the confirm alone.
        const size_t from = H.Calls.size();
        H.Confirm();
        return LastResult(from);
    }

    int32_t A = 0, B = 0;
    Integer AId = 0, BId = 0;
};

TEST_F(ColumnDetail, FinishFacesOnlyKeepIdentityMemoAndFlag) {
    const TColmRec before = H.Model->Columns[A];
    ASSERT_EQ(Change({0, 0}, [](TColumnChangeValues& v) { v.Faces = 5; }), crModelChanged);
    ASSERT_EQ(H.Model->Columns.Count(), 2);
    // The changed column is placed again and therefore stands last. B has moved up to index 1, as
    // checked below.
    const TColmRec n = H.Model->Columns[2];
    EXPECT_EQ(+n.ID, AId);
    EXPECT_EQ(n.Name.str(), "C1");
    EXPECT_EQ(+n.JointNo1, +before.JointNo1);
    EXPECT_EQ(+n.JointNo2, +before.JointNo2);
    EXPECT_EQ(+n.EndFlags1, 4u);
    EXPECT_EQ(+n.EndFlags2, 16u);
    // The page's Faces land in the record's Exposure.
    EXPECT_EQ(+n.Exposure, 5u);
    EXPECT_NE(n.Flags & kColmFlagCreated, 0u);
    EXPECT_EQ(H.Model->Lists.BuzaiMemo.GetMemo(kColumnBase + AId), "通し柱A");
    // A count of 1 shows that the memo was neither lost with the emptied page text nor added a
    // second time.
    EXPECT_EQ(H.Model->Lists.BuzaiMemo.Count(), 1);
    EXPECT_EQ(+H.Model->Columns[1].ID, BId);
    EXPECT_TRUE(AnyUndo(H));
}

TEST_F(ColumnDetail, RaisingTheHeadDropsItsJointALittleLessKeepsIt) {
    struct TCase {
        double Raise;
        bool Dropped;
    } cases[] = {{5000, true}, {0.00005, false}};
    for (const TCase& c : cases) {
        // In the first round Columns[2] is B, so index A is used. After that change the column
        // stands last, at index 2, and is found there by its ID.
        const TColmRec old = H.Model->Columns[H.Model->Columns.Count() == 2 && H.Model->Columns[2].ID == AId ? 2 : A];
        const double head = old.Z2;
        const TPoint2D at = old.Pos;
        ASSERT_EQ(Change(at, [&](TColumnChangeValues& v) { v.HeadHeight = head + c.Raise; }), crModelChanged);
        const TColmRec n = H.Model->Columns[H.Model->Columns.Count()];
        EXPECT_EQ(+n.ID, AId);
        if (c.Dropped) EXPECT_EQ(+n.JointNo2, -1) << c.Raise;
        else EXPECT_EQ(+n.JointNo2, +old.JointNo2) << c.Raise;
    }
}

TEST_F(ColumnDetail, AWidthOverlappingTheNeighbourIsRefusedAndNothingChanges) {
    H.Start(cOpColm_Dtl, 1);
    H.Click({0, 0});
    // The snapshots follow the click, so whatever the pick writes is in both sides of the
    // comparison and the confirm alone is judged.
    const std::string columns = Bytes(H.Model->Columns), beams = Bytes(H.Model->Beams), kana = Bytes(H.Model->Kana);
    const int32_t memos = H.Model->Lists.BuzaiMemo.Count();
    // Leaves out the start and the click, so messages and tasks checked below come from the
    // confirm.
    H.ClearRecords();
    // 1900 mm wide at the origin reaches past the neighbour's west face at 854.75 mm.
    H.Panel.QueueEdit<TColumnChangeValues>([](TColumnChangeValues& v) {
        // Half of 190000 is 95000, which is beyond the neighbour's west face at 91000 - 5250 =
        // 85750.
        v.Member.Width = 190000;
        v.Member.Height = 190000;
    });
    H.Confirm();
    const std::vector<std::string> msgs = H.Messages();
    ASSERT_FALSE(msgs.empty());
    EXPECT_EQ(msgs.back(), "柱と重なりがあり配置できません。");
    EXPECT_EQ(Bytes(H.Model->Columns), columns);
    EXPECT_EQ(Bytes(H.Model->Beams), beams);
    EXPECT_EQ(Bytes(H.Model->Kana), kana);
    EXPECT_EQ(H.Model->Lists.BuzaiMemo.Count(), memos);
    EXPECT_EQ(H.Model->Lists.BuzaiMemo.GetMemo(kColumnBase + AId), "通し柱A");
    // A refusal must leave neither an undo step nor a modified project behind.
    EXPECT_FALSE(AnyUndo(H));
    EXPECT_FALSE(H.Core.Modified());
}

TEST_F(ColumnDetail, ACancelledPageChangesNothing) {
    H.Start(cOpColm_Dtl, 1);
    H.Click({0, 0});
    H.Panel.QueueCancel();
    // Taken after the pick for the same reason as in the refusal test: a mark set by the click
    // must not count as a change.
    const std::string columns = Bytes(H.Model->Columns);
    H.ClearRecords();
    H.Confirm();
    EXPECT_EQ(Bytes(H.Model->Columns), columns);
    EXPECT_FALSE(AnyUndo(H));
}

TEST_F(ColumnDetail, TheObjectSelectionOpensThePageModally) {
    // A step of the test's own, filled in by hand: the handler is called directly, without the
    // clicks that would normally fill it.
    TInpVar step(nullptr, nullptr);
    TStepFields s(step);
    // A pick is handed over as the element number, base plus ID, and not as the table index.
    step.Pick1 = kColumnBase + AId;
    // Dialog mode 1 is what the selection route sets; the page must then be opened modally, as
    // checked below.
    s.DialogMode = 1;
    H.Panel.QueueEdit<TColumnChangeValues>([](TColumnChangeValues& v) { v.Finish = 2; });
    EXPECT_EQ(H.CallDirect("Cmd_ColumnDetail", cOpColm_Dtl, ceConfirm, step), crModelChanged);
    ASSERT_FALSE(H.Panel.Calls.empty());
    EXPECT_EQ(H.Panel.Calls.back().Call.Mode, cPanelModeModal);
    // The column is placed again, so it is read from the last index.
    const TColmRec n = H.Model->Columns[H.Model->Columns.Count()];
    EXPECT_EQ(+n.ID, AId);
    EXPECT_EQ(+n.Finish, 2);
    EXPECT_EQ(+n.Mark, 0);
}

TEST_F(ColumnDetail, ARoofStrutWithoutTheRoofPlacementSaysSoAndRemovesNothing) {
    // No roof placement engine is installed in this test, which is the condition it examines.
    TTukaRec t{};
    t.ID = 1;
    t.Width = t.Depth = 9000;
    t.Z2 = 100000;
    t.Floor1 = t.Floor2 = 3;
    t.Pos = t.Pos2 = {300000, 300000};
    t.Flags = kFlagDisplayed;
    H.Model->Tuka.Append(t);
    TInpVar step(nullptr, nullptr);
    TStepFields(step).DialogMode = 1;
    step.Pick1 = OfsBaseValue(kBaseTuka) + 1;
    // The strut must still be there: the missing engine has to be noticed before the old record is
    // taken out, or nothing could put it back.
    EXPECT_EQ(H.CallDirect("Cmd_ColumnDetail", cOpTuka_Chg, ceConfirm, step), crNothing);
    EXPECT_EQ(H.Model->Tuka.Count(), 1);
    ASSERT_FALSE(H.Messages().empty());
    // Refused before any page is shown, so no input is asked for and then lost.
    EXPECT_TRUE(H.Panel.Calls.empty());
}

TEST_F(ColumnDetail, ARoofStrutIsPlacedAgainKeepingItsIdentityAndMemo) {
    // The engine is installed for the process, not for the fixture. The removal at the end
    // matters, because other tests here rely on its absence.
    InstallRoofPlacementEngine();
    TScriptedRoofPanel roof;
    // The core is given the address of a local object, so the pointer is taken back before the
    // test ends.
    H.Core.SetRoofPanel(&roof);
    TTukaRec t{};
    t.ID = 1;
    t.Width = t.Depth = 9000;
    t.Z2 = 100000;
    t.Floor1 = t.Floor2 = 3;
    // -1 marks both ends as having no joint; the zero left by value-initialisation would be a
    // number.
    t.JointNo1 = t.JointNo2 = -1;
    t.Name.set("T1");
    t.Pos = t.Pos2 = {300000, 300000};
    t.Flags = kFlagDisplayed;
    H.Model->Tuka.Append(t);
    const Integer id = OfsBaseValue(kBaseTuka) + 1;
    H.Model->Lists.BuzaiMemo.Add(TBuzaiMemo{id, "束メモ"});
    roof.QueueEdit<TStrutInputValues>([](TStrutInputValues& v) {
        v.Section.Width = v.Section.Height = 10500;
        // The page returns no memo text, yet the strut's memo has to survive the new placement.
        v.Text.clear();
    });
    TInpVar step(nullptr, nullptr);
    TStepFields(step).DialogMode = 1;
    step.Pick1 = id;
    EXPECT_EQ(H.CallDirect("Cmd_ColumnDetail", cOpTuka_Chg, ceConfirm, step), crModelChanged);
    ASSERT_EQ(H.Model->Tuka.Count(), 1);
    const TTukaRec n = H.Model->Tuka[1];
    EXPECT_EQ(+n.ID, 1);
    EXPECT_EQ(n.Name.str(), "T1");
    EXPECT_DOUBLE_EQ(+n.Width, 10500);
    EXPECT_EQ(H.Model->Lists.BuzaiMemo.GetMemo(id), "束メモ");
    H.Core.SetRoofPanel(nullptr);
    RemoveRoofPlacementEngine();
}

// 小屋束[変更] from the menu: the strut clicked is previewed on the roof
// panel's strut page, shown without waiting, and the confirm reads that page
// back. The preview shows the strut's own values as the modal change page
// does (before, a page of -1 codes, no sizes and the input page's heights,
// which the confirm then read back into the strut).
TEST_F(ColumnDetail, TheStrutPreviewShowsTheStrutsStoredValuesAsItsChangePageDoes) {
    // Installed and removed within the test, together with the panel pointer, so that later tests
    // start without either.
    InstallRoofPlacementEngine();
    TScriptedRoofPanel roof;
    H.Core.SetRoofPanel(&roof);
    TTukaRec t{};
    t.ID = 1;
    // Codes, sizes and heights differ from one another, so a value shown in the wrong field of the
    // page would be noticed.
    t.MaterialCode = 7;
    t.WidthCode = W105;
    t.DepthCode = D120;
    t.Width = 10500;
    t.Depth = 12000;
    t.Z1 = 1500;
    t.Z2 = 100000;
    t.Floor1 = t.Floor2 = 3;
    t.HeadWins = 1;
    t.FootWins = 0;
    t.JointNo1 = t.JointNo2 = -1;
    t.Pos = t.Pos2 = {300000, 300000};
    t.Flags = kFlagDisplayed;
    H.Model->Tuka.Append(t);
    const Integer id = OfsBaseValue(kBaseTuka) + 1;
    H.Model->Lists.BuzaiMemo.Add(TBuzaiMemo{id, "束メモ"});
    // Both operations must lead to the same preview, though their codes differ.
    for (const TOpeType op : {cOpTuka_Chg, cOpColm_DtlA}) {
        SCOPED_TRACE(op);
        // Forgets the page of the previous round, so the check that follows cannot pass on an old
        // call.
        roof.Calls.clear();
        TInpVar step(nullptr, nullptr);
        step.Pick1 = id;
        H.CallDirect("Cmd_ColumnDetail", op, ceIndexPicked, step);
        ASSERT_FALSE(roof.Calls.empty());
        // A reference into the panel's list, valid until the list is cleared at the start of the
        // next round.
        const TScriptedRoofPanel::TCall& shown = roof.Calls.back();
        EXPECT_EQ(shown.Reader, "ShowRoofPanelPage");
        EXPECT_EQ(shown.Call.Mode, cPanelModeShow);
        // The cast throws std::bad_any_cast if a page with another value type was shown, so it
        // also checks the kind of page.
        const TStrutInputValues& v = std::any_cast<const TStrutInputValues&>(shown.Values);
        // No level records: the heights are the record's own, above level 3.
        EXPECT_TRUE(v.Change);
        EXPECT_EQ(v.Section.Material, 7);
        EXPECT_EQ(v.Section.WidthCode, W105);
        EXPECT_EQ(v.Section.HeightCode, D120);
        EXPECT_EQ(v.Section.Width, 10500);
        EXPECT_EQ(v.Section.Height, 12000);
        EXPECT_EQ(v.Top, 100000);
        EXPECT_EQ(v.Bottom, 1500);
        EXPECT_EQ(+v.TopStorey, 3);
        EXPECT_EQ(+v.ColumnHead, 1);
        EXPECT_EQ(+v.ColumnFoot, 0);
        EXPECT_EQ(v.Text, "束メモ");
    }
    H.Core.SetRoofPanel(nullptr);
    RemoveRoofPlacementEngine();
}

TEST(ReinforcementSeat, EachDirectionSeatsItsFaceAndTheBoundsStartTheirRange) {
    // A 105 mm partner at the origin: corners (-5250,-5250) .. (5250,5250).
    const TPoint2D corners[4] = {{-5250, -5250}, {5250, -5250}, {5250, 5250}, {-5250, 5250}};
    // The seat is the partner's face plus half the new width: 5250 + 15000 / 2 = 12750. The other
    // coordinate keeps its 1. Pairs such as 44.9 and 45 show that a bound belongs to the range it
    // starts.
    struct TCase {
        double A;
        TPoint2D Want;
    } cases[] = {
        {0, {12750, 1}},   {44.9, {12750, 1}}, {45, {1, 12750}},   {134.9, {1, 12750}}, {135, {-12750, 1}},
        {225, {1, -12750}}, {314.9, {1, -12750}}, {315, {12750, 1}},
    };
    for (const TCase& c : cases) {
        const TPoint2D p = SeatAgainstPartner({1, 1}, corners, c.A, 15000);
        EXPECT_DOUBLE_EQ(p.X, c.Want.X) << c.A;
        EXPECT_DOUBLE_EQ(p.Y, c.Want.Y) << c.A;
    }
}

TEST_F(DetailChange, AWidenedReinforcementColumnKeepsItsWestFaceOnThePartner) {
    const int32_t partner = AddColumn({0, 0}, 10500);
    // Face to face with the partner: 10500 less half the width is 5250, the partner's east face.
    const int32_t hokyo = AddColumn({10500, 0}, 10500, 12);
    const TColmRec p = H.Model->Columns[partner], r = H.Model->Columns[hokyo];
    // The third value is the number of bolts, 3 here. It is read back as Params.get(2), counted
    // from zero.
    const std::array<Double, 4> row{45500, 45500, 3, 1};
    // The two records are the two sides of one connection: the first belongs to the reinforcement
    // column, the second to its partner.
    AddBolt(Model(), 7, r.ID + kColumnBase, 3, 63, row, r.Pos);
    AddBolt(Model(), 7, p.ID + kColumnBase, 1, 63, row, p.Pos);
    TInpVar step(nullptr, nullptr);
    TStepFields(step).DialogMode = 1;
    step.Pick1 = kColumnBase + r.ID;
    H.Panel.QueueEdit<TReinforcementColumnValues>([this](TReinforcementColumnValues& v) {
        // The code and the size are both set, as the page would return them for the row "150".
        v.Member.WidthCode = W150;
        v.Member.Width = 15000;
        v.BoltCount = 4;
    });
    ASSERT_EQ(H.CallDirect("Cmd_ColumnDetail", cOpHokyoColm_Dtl, ceConfirm, step), crModelChanged);
    // The column was placed again and stands last; its ID and its type 12 must be the old ones.
    const TColmRec n = H.Model->Columns[H.Model->Columns.Count()];
    EXPECT_EQ(+n.ID, +r.ID);
    EXPECT_EQ(+n.ColmType, 12);
    // The partner's greatest X (52.5 mm) plus half the new width (75 mm).
    EXPECT_DOUBLE_EQ(+n.Pos.X, 5250 + 7500);
    EXPECT_DOUBLE_EQ(+n.Width, 15000);
    ASSERT_EQ(H.Model->Bolts.Count(), 2);
    const TBoltRec b1 = H.Model->Bolts[1], b2 = H.Model->Bolts[2];
    // Both sides take the new count of 4, although the partner was not picked.
    EXPECT_DOUBLE_EQ(b1.Params.get(2), 4);
    EXPECT_DOUBLE_EQ(b2.Params.get(2), 4);
    // The bolts on the moved column follow it to its new centre at 12750, while those on the
    // partner stay at 0.
    EXPECT_DOUBLE_EQ(+b1.X, 12750);
    EXPECT_DOUBLE_EQ(+b2.X, 0);
}

// ---- material and depth ----

class SizeChange : public DetailChange {
protected:
    // Adds a sill 1820 mm long at the given Y and returns its index. Depth and Code are passed
    // separately and have to agree, since nothing here checks one against the other.
    int32_t Sill(double Y, double Depth, Integer Code) {
        TSillRec s{};
        s.Width = 10500;
        s.Depth = Depth;
        s.MatCode1 = 1;
        s.MatCode2 = W105;
        // MatCode3 is the depth code, the one a depth change replaces.
        s.MatCode3 = Code;
        s.Line = s.Line2 = {{0, Y}, {182000, Y}};
        s.JointNo1 = s.JointNo2 = -1;
        const int32_t k = AddSill(*H.Model, s);
        TSillRec r = H.Model->Sills[k];
        r.Flags = r.Flags | kFlagDisplayed;
        H.Model->Sills[k] = r;
        return k;
    }
};

TEST_F(SizeChange, TwoSillsMarkedByRectangleTakeTheNewDepth) {
    const int32_t a = Sill(0, 10500, D105), b = Sill(91000, 12000, D120);
    TSillRec rb = H.Model->Sills[b];
    // A joint number put in by hand. It must still be 42 afterwards: a new depth alters the sill
    // in place and keeps its joints.
    rb.JointNo1 = 42;
    H.Model->Sills[b] = rb;
    H.Start(cOpBase_ChgH, kKindSill);
    // With the box ticked the panel would repeat its last values and leave the queued page
    // untouched.
    H.SetContinuous(false);
    // The rectangle encloses both sills, at Y 0 and Y 91000, with their full length.
    H.Drag({-10000, -10000}, {200000, 100000});
    EXPECT_EQ(+H.Model->Sills[a].Mark, 1);
    EXPECT_EQ(+H.Model->Sills[b].Mark, 1);
    TZaisyuChgValues page;
    // The page returns the code of a row and not a size. The 12000 expected below comes from the
    // row named "120".
    page.Value = D120;
    H.Panel.Queue(page);
    const size_t from = H.Calls.size();
    H.Confirm();
    EXPECT_EQ(LastResult(from), crModelChanged);
    for (int32_t k : {a, b}) {
        const TSillRec s = H.Model->Sills[k];
        EXPECT_DOUBLE_EQ(+s.Depth, 12000) << k;
        EXPECT_EQ(+s.MatCode3, D120) << k;
        // The marks are cleared once the change has gone in, so a second confirm would not change
        // these sills again.
        EXPECT_EQ(+s.Mark, 0) << k;
    }
    EXPECT_EQ(+H.Model->Sills[b].JointNo1, 42);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "土台の材成変更");
}

TEST_F(SizeChange, ClickTogglesAndConfirmWithNothingMarkedAsksNothing) {
    const int32_t a = Sill(0, 10500, D105);
    H.Start(cOpBase_ChgZai, kKindSill);
    // The middle of the sill. The same click marks it the first time and releases it the second.
    H.Click({91000, 0});
    EXPECT_EQ(+H.Model->Sills[a].Mark, 1);
    H.Click({91000, 0});
    EXPECT_EQ(+H.Model->Sills[a].Mark, 0);
    const size_t from = H.Calls.size();
    H.Confirm();
    EXPECT_EQ(LastResult(from), crNothing);
    // With nothing marked the confirm ends before the page is opened.
    EXPECT_TRUE(H.Panel.Calls.empty());
}

TEST_F(SizeChange, ABeamDepthWithoutTheRoofPlacementChangesNothing) {
    TBeamRec b{};
    b.Floor = 2;
    b.Width = 10500;
    b.Depth = 24000;
    b.Line = b.Line2 = {{0, 0}, {182000, 0}};
    b.JointNo1 = b.JointNo2 = -1;
    const int32_t k = AddBeam(Model(), b, 0, 0);
    TBeamRec r = H.Model->Beams[k];
    // Marked directly in the record, which spares the click and so needs no displayed flag.
    r.Mark = 1;
    H.Model->Beams[k] = r;
    H.Start(cOpBeam_ChgH, kKindBeam);
    TZaisyuChgValues page;
    page.Value = D120;
    H.Panel.Queue(page);
    const size_t from = H.Calls.size();
    H.Confirm();
    // A beam's depth needs the roof placement engine, which is not installed here. The command
    // reports that and returns crNothing.
    EXPECT_EQ(LastResult(from), crNothing);
    EXPECT_FALSE(H.Messages().empty());
    EXPECT_DOUBLE_EQ(+H.Model->Beams[k].Depth, 24000);
    // The mark is kept on refusal, so the same selection can be used again.
    EXPECT_EQ(+H.Model->Beams[k].Mark, 1);
}

// A new depth places the default bolts at the members' ends from the
// choices 羽子板ﾎﾞﾙﾄ[自動] stored in DataWork.ini, without showing its
// dialog. A choice no row of its master carries (each master here has three
// rows, codes 0 to 2), a value that is no code, or the section cut refuses
// the depth before its page, naming the file, the key and the dialog; the
// sills and the file stay as they were. No section (a project whose bolt
// dialog never ran), and codes the masters carry, run.
class BoltChoices : public SizeChange {
protected:
    // Builds a master of N rows named bolt0, bolt1 and so on. The code is left to the list, as no
    // number is set here.
    static std::unique_ptr<TList_MastGeneral> Rows(int N) {
        auto l = std::make_unique<TList_MastGeneral>();
        for (int i = 0; i < N; ++i) {
            TMastGeneral r;
            r.Name = "bolt" + std::to_string(i);
            l->Append(r);
        }
        return l;
    }
    // The section as the dialog stores it, the three codes given.
    static std::string Section(const std::string& Kata, const std::string& Ryou, const std::string& Hago) {
        // The three codes are text and not numbers, so that a test can also write values such as
        // 1e3 or 1.5 that are no code.
        return "[仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ]\r\n片引き相手座堀=0\r\n片引き高さ=5000\r\n片引きﾏｽﾀｰID=" + Kata +
               "\r\n両引き高さ=7500\r\n両引きﾏｽﾀｰID=" + Ryou +
               "\r\n羽子板自材座堀=0\r\n羽子板相手座堀=0\r\n羽子板ﾏｽﾀｰID=" + Hago +
               "\r\n羽子板土台配置=0\r\n羽子板大引配置=0\r\n羽子板合わせ梁配置=0\r\n羽子板材成以上=0\r\n"
               "羽子板材長以上=0\r\n羽子板自動配置=1\r\n引き自動配置=1\r\n片・両引き材成以上=0\r\n"
               "片・両引き材長以上=0\r\n\r\n";
    }
    // A section standing ahead of the bolt section. Used alone, it gives a file in which the bolt
    // section is absent.
    static constexpr const char* kBefore = "[表示環境]\r\n縮尺サイズ=50\r\n\r\n";

    // The folder is declared ahead of the scope that takes its path, so it exists first and is
    // removed last.
    TScratchFolder fFolder;
    TScopedOpenProjectDir fDir{fFolder.Dir()};
    // With three rows the valid codes are 0 to 2, so 3 is the first one past the end.
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> fKata{gMastKataBolt, Rows(3)};
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> fRyou{gMastRyouBolt, Rows(3)};
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> fHago{gMastHagoBolt, Rows(3)};
};

TEST_F(BoltChoices, ACodeNoMasterRowCarriesRefusesTheNewDepthNamingTheKey) {
    const int32_t a = Sill(0, 10500, D105), b = Sill(91000, 10500, D105);
    const std::string whole = Section("0", "0", "0");
    // Cuts the text inside the key's own name. The position found and the length added are both in
    // bytes, and the prefix is made of whole characters, so no character is split.
    const std::string cut = whole.substr(0, whole.find("羽子板ﾏｽﾀｰID") + std::strlen("羽子板ﾏｽﾀ"));
    const struct {
        const char* Name;
        std::string Text;
        std::string Named;  // the key and its value, or the key a cut lost
    } cases[] = {
        {"hanger -1", Section("0", "0", "-1"), "羽子板ﾏｽﾀｰID（番号-1）"},
        {"hanger one past", Section("0", "0", "3"), "羽子板ﾏｽﾀｰID（番号3）"},
        {"hanger 999", Section("0", "0", "999"), "羽子板ﾏｽﾀｰID（番号999）"},
        {"hanger int max", Section("0", "0", "2147483647"), "羽子板ﾏｽﾀｰID（番号2147483647）"},
        {"hanger 1e3", Section("0", "0", "1e3"), "羽子板ﾏｽﾀｰID=1e3"},
        {"one-sided 999", Section("999", "0", "0"), "片引きﾏｽﾀｰID（番号999）"},
        {"one-sided one past", Section("3", "0", "0"), "片引きﾏｽﾀｰID（番号3）"},
        {"two-sided 2147483647", Section("0", "2147483647", "0"), "両引きﾏｽﾀｰID（番号2147483647）"},
        {"two-sided 1.5", Section("0", "1.5", "0"), "両引きﾏｽﾀｰID=1.5"},
        {"cut in the section", cut, "羽子板ﾏｽﾀｰID がないか途中まで"},
    };
    // The sills are marked once for all the cases, which works because a refusal leaves the marks
    // standing.
    H.Start(cOpBase_ChgH, kKindSill);
    H.SetContinuous(false);
    H.Drag({-10000, -10000}, {200000, 100000});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        fFolder.Write("DataWork.ini", kBefore + c.Text);
        const std::string before = fFolder.Read("DataWork.ini");
        // The recorded calls are emptied as well, so LastResult(0) covers this round's confirm and
        // nothing earlier.
        H.ClearRecords();
        H.Panel.Calls.clear();
        H.Confirm();
        EXPECT_EQ(LastResult(0), crNothing);
        // Refused before the page: no depth was asked for.
        EXPECT_TRUE(H.Panel.Calls.empty());
        const std::vector<std::string> said = H.Messages();
        // Exactly one message is expected; stopping here also protects the reads of said[0] below.
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find("土台の材成変更を実行できません"), std::string::npos) << said[0];
        // The full path is looked for, so the user can tell which project's file is meant.
        EXPECT_NE(said[0].find(fFolder.File("DataWork.ini")), std::string::npos) << said[0];
        EXPECT_NE(said[0].find("[仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ]"), std::string::npos) << said[0];
        EXPECT_NE(said[0].find(c.Named), std::string::npos) << c.Named << "\n" << said[0];
        EXPECT_NE(said[0].find("羽子板ﾎﾞﾙﾄ[自動]のダイアログ"), std::string::npos) << said[0];
        for (int32_t k : {a, b}) {
            EXPECT_DOUBLE_EQ(+H.Model->Sills[k].Depth, 10500) << k;
            // Still marked, which the next case depends on.
            EXPECT_EQ(+H.Model->Sills[k].Mark, 1) << k;
        }
        EXPECT_EQ(fFolder.Read("DataWork.ini"), before);
    }
    // No section, then the last row of each master: the depth goes in.
    for (const std::string& text : {std::string(kBefore), kBefore + Section("2", "2", "2")}) {
        SCOPED_TRACE(text);
        // Replaces the whole file, so nothing of the last refused case remains.
        fFolder.Write("DataWork.ini", text);
        H.ClearRecords();
        TZaisyuChgValues page;
        page.Value = D120;
        H.Panel.Queue(page);
        H.Confirm();
        EXPECT_EQ(LastResult(0), crModelChanged);
        EXPECT_TRUE(H.Messages().empty());
        for (int32_t k : {a, b}) EXPECT_DOUBLE_EQ(+H.Model->Sills[k].Depth, 12000) << k;
        // The choices are read and not written back: the file must be the same to the byte.
        EXPECT_EQ(fFolder.Read("DataWork.ini"), text);
        // Back to the first depth and marked again for the next round.
        for (int32_t k : {a, b}) {
            // Depth, code and mark are all put back. Without the mark the second round would have
            // nothing to change, and without the old depth it would prove nothing.
            TSillRec r = H.Model->Sills[k];
            r.Depth = 10500;
            r.MatCode3 = D105;
            r.Mark = 1;
            H.Model->Sills[k] = r;
        }
    }
}

TEST_F(SizeChange, GableWallNumbersAreStoredAsText) {
    TWallRec w{};
    w.WallType = 5;
    w.P1 = {0, 0};
    w.P2 = {182000, 0};
    w.FloorLo = 1;
    w.FloorHi = 2;
    // Bit 2 marks the wall in advance, so the confirm needs no click before it; the change has to
    // clear this bit again.
    w.Flags = kFlagDisplayed | 2;
    H.Model->Walls.Append(w);
    H.Start(cOpWall_TmNam, 0);
    TNumberValues v;
    // Typed as a number, but the wall's name is text and must read "12".
    v.Number = 12;
    H.Panel.Queue(v);
    const size_t from = H.Calls.size();
    H.Confirm();
    EXPECT_EQ(LastResult(from), crModelChanged);
    EXPECT_EQ(H.Model->Walls[1].Name.str(), "12");
    EXPECT_EQ(H.Model->Walls[1].Flags & 2u, 0u);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "妻壁番号入力");
}

// ---- joists ----

TEST_F(DetailChange, AJoistDoubledThenMergedBackOnItsMiddleLine) {
    TJoistRec j{};
    j.Floor = 1;
    j.Width = 6000;
    j.Depth = 4500;
    j.Z = 0;
    j.MatCode1 = 1;
    j.Line = {{0, 0}, {182000, 0}};
    j.Flags = kFlagDisplayed;
    const int32_t k = AddJoist(Model(), j);
    TJoistRec r = H.Model->Joists[k];
    // The flag is set again on the stored record, so the click finds the joist whatever AddJoist
    // did with the flags passed in.
    r.Flags = r.Flags | kFlagDisplayed;
    H.Model->Joists[k] = r;
    H.Start(cOpJist_Dpl, kKindJoist);
    H.SetContinuous(false);
    // The click completes the change; this operation needs neither a confirm nor a page.
    H.Click({91000, 0});
    ASSERT_EQ(H.Model->Joists.Count(), 2);
    std::vector<double> ys = {H.Model->Joists[1].Line.P1.Y, H.Model->Joists[2].Line.P1.Y};
    // The order in which the two halves are stored is not part of the rule, so their positions are
    // sorted first.
    std::sort(ys.begin(), ys.end());
    // Each joist keeps its width of 6000 and shifts by half of it, so the two touch along the old
    // middle line at Y 0.
    EXPECT_DOUBLE_EQ(ys[0], -3000);
    EXPECT_DOUBLE_EQ(ys[1], 3000);
    for (int32_t i = 1; i <= 2; ++i) {
        const TJoistRec n = H.Model->Joists[i];
        EXPECT_DOUBLE_EQ(n.Line.P2.Y, n.Line.P1.Y);
        EXPECT_DOUBLE_EQ(+n.Width, 6000);
    }
    // Gives the index of the matching joist, or 0 when there is none, as in the test after this
    // one.
    EXPECT_EQ(FindTwinJoist(Model(), 1, 1), 2);
    // Picks the joist at Y 3000. Since it has a twin, the same operation now merges the pair
    // instead of doubling once more.
    H.Click({91000, 3000});
    ASSERT_EQ(H.Model->Joists.Count(), 1);
    const TJoistRec m = H.Model->Joists[1];
    EXPECT_NEAR(+m.Line.P1.Y, 0, 1e-6);
    EXPECT_NEAR(+m.Line.P2.Y, 0, 1e-6);
    EXPECT_NEAR(+m.Line.P1.X, 0, 1e-6);
    EXPECT_NEAR(+m.Line.P2.X, 182000, 1e-6);
}

TEST_F(DetailChange, JoistsOfAnotherKindAreNoPair) {
    TJoistRec j{};
    j.Floor = 1;
    j.Width = 6000;
    j.Depth = 4500;
    j.Line = {{0, 0}, {182000, 0}};
    AddJoist(Model(), j);
    // At 6000 apart the two lie side by side, just like a doubled pair. The differing JoistType is
    // therefore what rules them out.
    j.Line = {{0, 6000}, {182000, 6000}};
    j.JoistType = 3;
    AddJoist(Model(), j);
    EXPECT_EQ(FindTwinJoist(Model(), 1, 1), 0);
}

// ---- copings ----

TEST_F(DetailChange, ACopingStoresItsHeightAndTheDepthAbove) {
    THagaraRec h{};
    // Frame kind 19 is a coping; framing members of several kinds share this table.
    h.FrameKind = 19;
    h.FloorLo = h.FloorHi = 1;
    h.P1 = {0, 0};
    h.P2 = {182000, 0};
    h.Width = 10500;
    h.Depth = 3000;
    h.Flags = kFlagDisplayed;
    H.Model->Hagara.Append(h);
    H.Start(cOpKasagi_Chg, 0);
    TCopingValues v;
    // Material, width code, height code, then width and height as sizes.
    v.Member = {1, W105, D30, 10500, 3000};
    v.Height = 100000;
    // Queued ahead of the click, because the click opens the page and finishes the change.
    H.Panel.Queue(v);
    H.Click({91000, 0});
    const THagaraRec r = H.Model->Hagara[1];
    EXPECT_DOUBLE_EQ(+r.Z1, 100000);
    // The upper edge is the given height plus the depth: 100000 + 3000.
    EXPECT_DOUBLE_EQ(+r.Z2, 103000);
    // The change is to the heights; the ends of the line in plan have to stay.
    EXPECT_DOUBLE_EQ(+r.P1.X, 0);
    EXPECT_DOUBLE_EQ(+r.P2.X, 182000);
    EXPECT_EQ(r.Flags & 2u, 0u);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "笠木の詳細変更");
}

// ---- wall framing, posts and loads ----

class FramingDetail : public DetailChange {
protected:
    // Adds a framing member 30 by 105 mm between two points and returns its index. A wall ID of 0
    // leaves it without a wall.
    int32_t AddFraming(Byte Kind, const TPoint2D& A, const TPoint2D& B, Integer WallID = 0) {
        THagaraRec h{};
        h.FrameKind = Kind;
        h.WallID = WallID;
        h.FloorLo = 1;
        h.FloorHi = 2;
        h.P1 = A;
        h.P2 = B;
        h.Width = 3000;
        h.Depth = 10500;
        h.Flags = kFlagDisplayed;
        return H.Model->Hagara.Append(h);
    }
    uint8_t Direct(TOpeType Op, int32_t Pick) {
        TInpVar step(nullptr, nullptr);
        // Dialog mode 1, so the confirm alone reads the page and stores it, with no preview
        // before.
        TStepFields(step).DialogMode = 1;
        // Here the pick is the index in the table, unlike the column tests, which pass base plus
        // ID.
        step.Pick1 = Pick;
        return H.CallDirect("Cmd_DetailChange", Op, ceConfirm, step);
    }
};

TEST_F(FramingDetail, AStudOnA45DegreeWallMovesAlongYAndAGableStudLosesItsTopNotch) {
    TWallRec w{};
    w.ID = 9;
    w.P1 = {0, 0};
    // Exactly 45 degrees, the case where X and Y are equally good; the rule settles it in favour
    // of Y.
    w.P2 = {100000, 100000};
    H.Model->Walls.Append(w);
    const int32_t k = AddFraming(5, {50000, 50000}, {50000, 50000}, 9);
    THagaraRec r = H.Model->Hagara[k];
    // Both bits are set beforehand so that their removal can be seen.
    r.Flags = r.Flags | 0x800 | 0x2000;
    H.Model->Hagara[k] = r;
    TStudDetailValues shown;
    H.Panel.QueueEdit<TStudDetailValues>([&shown, this](TStudDetailValues& v) {
        shown = v;
        v.HeightCode = D120;
        // The page did not offer the notch, as ShowTopNotch is false, so a true returned here must
        // not bring the bit back.
        v.TopNotch = true;
        v.Move = 1000;
    });
    EXPECT_EQ(Direct(cOpMaba_Dtl, k), crModelChanged);
    EXPECT_TRUE(shown.YMove);
    EXPECT_FALSE(shown.ShowTopNotch);
    const THagaraRec n = H.Model->Hagara[k];
    EXPECT_EQ(n.Flags & 0x800u, 0u);
    EXPECT_EQ(n.Flags & 0x2000u, 0u);
    // The page gave only the height code D120; the 12000 was looked up from that row.
    EXPECT_DOUBLE_EQ(+n.Depth, 12000);
    EXPECT_NEAR(+n.P1.X, 50000, 1e-6);
    // The 10 mm goes entirely into Y: 50000 + 1000, with X left alone. The stud thus leaves the
    // line of the wall by that amount.
    EXPECT_NEAR(+n.P1.Y, 51000, 1e-6);
}

TEST_F(FramingDetail, ALowerStudReceiverKeepsItsBottomOrTakesTheGivenTop) {
    const int32_t k = AddFraming(4, {0, 0}, {91000, 0});
    THagaraRec r = H.Model->Hagara[k];
    r.Z1 = r.Z2 = 30000;  // bottom at 195 mm with the 105 mm depth
    H.Model->Hagara[k] = r;
    H.Panel.QueueEdit<TStudReceiverValues>([this](TStudReceiverValues& v) { v.Member.HeightCode = D120; });
    EXPECT_EQ(Direct(cOpMabaUk_Dtl, k), crModelChanged);
    // Without a given height the bottom is held: 30000 - 10500 = 19500, and the new depth of 12000
    // puts the top at 31500.
    EXPECT_DOUBLE_EQ(+H.Model->Hagara[k].Z2, 19500 + 12000);
    H.Panel.QueueEdit<TStudReceiverValues>([](TStudReceiverValues& v) {
        // Now the height is given. It is taken as the top itself, so the bottom no longer plays a
        // part.
        v.HeightGiven = true;
        v.Height = 40000;
    });
    EXPECT_EQ(Direct(cOpMabaUk_Dtl, k), crModelChanged);
    // Both heights are set to the same value, as a receiver lies level.
    EXPECT_DOUBLE_EQ(+H.Model->Hagara[k].Z1, 40000);
    EXPECT_DOUBLE_EQ(+H.Model->Hagara[k].Z2, 40000);
}

TEST_F(FramingDetail, APostOffsetOfZeroSitsOnItsReferencePointWithTheNewSection) {
    TKisoTukaRec t{};
    t.Pos = {10000, 5000};
    // The reference point is 10 mm from the post in both directions, and the page shows that
    // difference as the offset.
    t.AttrPoint = {9000, 4000};
    t.Width = t.Depth = 9000;
    H.Model->KisoTuka.Append(t);
    TPostInputValues shown;
    H.Panel.QueueEdit<TPostInputValues>([&shown](TPostInputValues& v) {
        shown = v;
        // Zero is a real offset and not an empty field: the post must go to the reference point
        // instead of staying where it is.
        v.MoveX = v.MoveY = 0;
        v.Member.Width = v.Member.Height = 12000;
    });
    EXPECT_EQ(Direct(cOpPost_Dtl, 1), crModelChanged);
    EXPECT_DOUBLE_EQ(shown.MoveX, 1000);
    EXPECT_DOUBLE_EQ(shown.MoveY, 1000);
    const TKisoTukaRec n = H.Model->KisoTuka[1];
    // Worked from the reference point: 9000 + 0. Adding the offset to the old position would have
    // given 10000.
    EXPECT_DOUBLE_EQ(+n.Pos.X, 9000);
    EXPECT_DOUBLE_EQ(+n.Pos.Y, 4000);
    EXPECT_DOUBLE_EQ(+n.Width, 12000);
}

TEST_F(FramingDetail, ALoadAdjustmentOfZeroIsStoredAndTheItemStays) {
    // Shown, as the plan's paint marks what it draws.
    H.Model->Lists.AdjstPos.Add(TAdjstPos{1, static_cast<Integer>(kFlagDisplayed), {0, 0}, 500});
    H.Start(cOpAdjstPos_Dtl, 0);
    TLoadAdjustValues v;
    // Zero is a value to store. It must not be read as a wish to delete the item.
    v.Value = 0;
    H.Panel.Queue(v);
    H.Click({0, 0});
    ASSERT_EQ(H.Model->Lists.AdjstPos.Count(), 1);
    EXPECT_DOUBLE_EQ(H.Model->Lists.AdjstPos.GetItem(0).Value, 0);
    // The mark left by the click is cleared.
    EXPECT_EQ(H.Model->Lists.AdjstPos.GetItem(0).Flags & 2, 0);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "荷重加減(点)詳細変更");
}

// ---- single attributes ----

uint8_t DirectAttribute(TCommandHarness& H, TOpeType Op, int32_t Pick) {
    TInpVar step(nullptr, nullptr);
    // These operations take the index of the record in its table.
    step.Pick1 = Pick;
    return H.CallDirect("Cmd_AttributeChange", Op, ceConfirm, step);
}

TEST_F(DetailChange, ACanopyTakesAMountingHeightDownToItsHSizeAndNoLower) {
    TCanopyRec c{};
    c.Attr12 = 1;
    c.Attr14 = 10500;
    // The mounting height before the change is above the limit, so the first case shows that it
    // can be lowered to 10500.
    c.Attr22 = 30000;
    H.Model->Canopies.Append(c);
    struct TCase {
        double Mount;
        double Stored;
        bool Refused;
    } cases[] = {{10500, 10500, false}, {10499, 10500, true}};
    // A height equal to the H size is allowed and 0.01 mm less is not. The cases share one canopy,
    // so the refused 10499 leaves the 10500 stored by the first.
    for (const TCase& k : cases) {
        TCanopyValues v;
        v.HSize = 10500;
        v.MountingHeight = k.Mount;
        H.Panel.Queue(v);
        H.ClearRecords();
        // Both rounds return crModelChanged. The message and the stored height are what tell the
        // refused one apart.
        EXPECT_EQ(DirectAttribute(H, cOpHisashi_Chg, 1), crModelChanged);
        EXPECT_DOUBLE_EQ(+H.Model->Canopies[1].Attr22, k.Stored) << k.Mount;
        EXPECT_EQ(!H.Messages().empty() &&
                      H.Messages().back() == "変更できません。\n取付高さ（104.99）をHｻｲｽﾞ（105）以上にしてください。",
                  k.Refused)
            << k.Mount;
        EXPECT_EQ(H.Model->Canopies[1].Flags & 2u, 0u);
    }
}

TEST_F(DetailChange, ADamperMovesAlongItsOwnLineWhicheverWayItRuns) {
    TDamperRec d{};
    d.Line = {{100000, 0}, {0, 0}};  // drawn from east to west
    H.Model->Dampers.Append(d);
    TMoveAmountValues v;
    v.Amount = 5000;
    H.Panel.Queue(v);
    EXPECT_EQ(DirectAttribute(H, cOpDamp_Mov, 1), crModelChanged);
    const TDamperRec n = H.Model->Dampers[1];
    // Both ends move by +5000 in X, although the line runs from east to west. The amount is
    // therefore not applied along P1 to P2.
    EXPECT_NEAR(+n.Line.P1.X, 105000, 1e-6);
    EXPECT_NEAR(+n.Line.P2.X, 5000, 1e-6);
    EXPECT_NEAR(+n.Line.P1.Y, 0, 1e-6);
}

TEST_F(DetailChange, AFoundationPostRefusedAtItsNewPlaceStaysAsItWas) {
    TKisoTukaRec t{};
    t.ID = 4;
    // The post starts on its reference point, so the 200 mm typed below is measured from there.
    t.Pos = t.AttrPoint = {10000, 5000};
    t.Width = t.Depth = 9000;
    H.Model->KisoTuka.Append(t);
    // The mark is not set beforehand, so the byte comparison also fails if the refused move leaves
    // one.
    const std::string before = Bytes(H.Model->KisoTuka);
    TPostMoveValues v;
    v.MoveX = 20000;
    H.Panel.Queue(v);
    // Nothing carries it at the new place: no room between foundation and member.
    EXPECT_EQ(DirectAttribute(H, cOpPost_Mov, 1), crRedraw);
    // The whole table must be as before, including the mark and the reference point.
    EXPECT_EQ(Bytes(H.Model->KisoTuka), before);
}

TEST_F(DetailChange, AMatFoundationTakesThePageValuesAndKeepsItsPlace) {
    TBetaKisoRec b{};
    b.ID = 3;
    b.Mark = 1;
    b.P1 = {0, 0};
    b.P2 = {364000, 273000};
    b.ZTop = 5000;
    // The bottom is stored as a negative distance from the top, while the page shows a positive
    // thickness: -15000 appears as 15000.
    b.ZBottomAdd = -15000;
    H.Model->BetaKiso.Append(b);
    TMatFoundationValues shown;
    H.Panel.QueueEdit<TMatFoundationValues>([&shown](TMatFoundationValues& v) {
        shown = v;
        v.Fugo = "FS1";
        v.Thickness = 18000;
        // The pitch has no field of its own in the record; it is read back below from
        // Codes.get(2).
        v.XEdgePitch = 20000;
    });
    TInpVar step(nullptr, nullptr);
    step.Pick1 = 1;
    EXPECT_EQ(H.CallDirect("Cmd_DetailChange", cOpFunb_Dtl, ceConfirm, step), crModelChanged);
    EXPECT_DOUBLE_EQ(shown.Thickness, 15000);
    const TBetaKisoRec n = H.Model->BetaKiso[1];
    EXPECT_EQ(+n.ID, 3);
    EXPECT_EQ(n.Name.str(), "FS1");
    // The sign is turned back when storing, so 18000 on the page becomes -18000.
    EXPECT_DOUBLE_EQ(+n.ZBottomAdd, -18000);
    EXPECT_DOUBLE_EQ(n.Codes.get(2).Value, 20000);
    // The page knows nothing of the outline, so its corner has to come through unchanged.
    EXPECT_DOUBLE_EQ(+n.P2.X, 364000);
    EXPECT_EQ(+n.Mark, 0);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "ベタ基礎の変更");
}

TEST_F(DetailChange, ARoomTakesItsPageValuesAndKeepsItsLabelPoint) {
    TRoomRec r{};
    r.Floor = 1;
    r.Mark = 0;
    // The label point is not on the page and must survive the change.
    r.AttrPoint = {1000, 2000};
    // Attr671 holds the ceiling height and AttrText the display name, as the checks below show.
    r.Attr671 = 240000;
    r.AttrText.set("居間");
    H.Model->Rooms.Append(r);
    TRegionValues shown;
    H.Panel.QueueEdit<TRegionValues>([&shown](TRegionValues& v) {
        shown = v;
        v.CeilingHeight = 250000;
        v.DisplayName = "LDK";
        v.FloorWins = false;
    });
    EXPECT_EQ(DirectAttribute(H, cOpRoom_Chg, 1), crModelChanged);
    // What the page was given is checked as well as what is stored, since a wrong preset would be
    // written back on OK.
    EXPECT_EQ(shown.DisplayName, "居間");
    const TRoomRec n = H.Model->Rooms[1];
    EXPECT_DOUBLE_EQ(+n.Attr671, 250000);
    EXPECT_EQ(n.AttrText.str(), "LDK");
    EXPECT_EQ(+n.LabelLengthOn, 0);
    EXPECT_DOUBLE_EQ(+n.AttrPoint.X, 1000);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "部屋変更");
}

TEST_F(DetailChange, AJoistDetailTitlesByKindAndTakesTheSectionOfItsCodes) {
    TJoistRec j{};
    j.Floor = 1;
    // Joist type 4 makes the caption 面材受材 instead of the one for ordinary joists.
    j.JoistType = 4;
    j.Width = 4500;
    j.Depth = 4500;
    j.Z = 3000;
    j.Line = {{0, 0}, {91000, 0}};
    const int32_t k = AddJoist(Model(), j);
    // Just the width code is replaced; the page's width keeps its 4500, yet the record must take
    // 10500 from the row "105".
    H.Panel.QueueEdit<TJoistInputValues>([this](TJoistInputValues& v) { v.Member.WidthCode = W105; });
    TInpVar step(nullptr, nullptr);
    // Joists are picked by 5000000 plus the ID.
    step.Pick1 = 5000000 + H.Model->Joists[k].ID;
    EXPECT_EQ(H.CallDirect("Cmd_DetailChange", cOpJist_Dtl, ceConfirm, step), crModelChanged);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "面材受材詳細変更");
    const TJoistRec n = H.Model->Joists[k];
    EXPECT_DOUBLE_EQ(+n.Width, 10500);
    EXPECT_DOUBLE_EQ(+n.Z, 3000);  // no level records: the top stays as it was
}

TEST_F(DetailChange, AFoundationTakesEveryPageValueAndItsBarLists) {
    TKiso k;
    k.Symbol = "F1";
    k.StemWidth = 15000;
    // Four bar lists with different contents, so a list stored in the wrong place would show.
    k.Bars = {std::vector<Integer>{1}, {2}, {3}, {4}};
    H.Model->Lists.Kiso.Add(k);
    H.Panel.QueueEdit<TStripSpecValues>([](TStripSpecValues& v) {
        v.Fugo = "F2";
        v.WidthB = 18000;
        // EdgeTop becomes the first of the four lists and replaces it whole, with two entries in
        // place of one.
        v.EdgeTop = {7, 8};
    });
    TInpVar step(nullptr, nullptr);
    step.Pick1 = 0;  // list index 0 is a real item
    EXPECT_EQ(H.CallDirect("Cmd_DetailChange", cOpKiso_Dtl, ceConfirm, step), crModelChanged);
    const TKiso& n = H.Model->Lists.Kiso.GetItem(0);
    EXPECT_EQ(n.Symbol, "F2");
    EXPECT_DOUBLE_EQ(n.StemWidth, 18000);
    EXPECT_EQ(n.Bars[0], (std::vector<Integer>{7, 8}));
    // A list the edit did not touch goes through the page and comes back as it was.
    EXPECT_EQ(n.Bars[3], (std::vector<Integer>{4}));
    EXPECT_EQ(n.Flags & 2, 0);
}

TEST_F(DetailChange, ThroughBraceRowsAreListedTopFirstWithTheirSteps) {
    // Adds one rail at height Z to the line with the given number. Material serves as a label by
    // which the order can be followed.
    auto row = [this](Integer Info, double Z, Integer Material) {
        TNukiRec n{};
        n.InfoID = Info;
        n.Level = 1;
        n.Z = Z;
        n.Material = Material;
        n.WidthCode = W105;
        n.DepthCode = D30;
        H.Model->Nuki.Append(n);
    };
    // Entered out of height order, so the listing has to sort them.
    row(5, 45500, 1);
    row(5, 91000, 2);
    row(5, 20000, 3);
    row(6, 30000, 7);
    row(6, 30000, 8);
    const std::string codes = "," + std::to_string(W105) + "," + std::to_string(D30);
    // The first figure is the step down to the next row, in mm, and the last row is measured from
    // the base at 10000: 91000 - 45500 gives 455, 45500 - 20000 gives 255 and 20000 - 10000 gives
    // 100.
    EXPECT_EQ(NukiRowLines(Model(), 5, 10000),
              (std::vector<std::string>{"455,2" + codes, "255,1" + codes, "100,3" + codes}));
    // Two rows at one height keep their order.
    const std::vector<std::string> same = NukiRowLines(Model(), 6, 10000);
    ASSERT_EQ(same.size(), 2u);
    // The step between two rows at one height is 0; the second then carries the full distance to
    // the base, 30000 - 10000, which is 200 mm.
    EXPECT_EQ(same[0], "0,7" + codes);
    EXPECT_EQ(same[1], "200,8" + codes);
}

TEST_F(DetailChange, AThroughBraceLineIsPlacedAgainWithThePageValues) {
    TNukiInfoRec line{};
    line.ID = 5;
    line.Level = 1;
    line.Kind = 0;
    // The rail heights are stored absolutely, while the page lists them relative to this base.
    line.BaseZ = 10000;
    line.Name.set("N1");
    line.P1 = {0, 0};
    line.P2 = {182000, 0};
    H.Model->NukiInfo.Append(line);
    TNukiRec n{};
    // Ties the rail to its line; the line picked below brings this rail with it.
    n.InfoID = 5;
    n.Level = 1;
    n.Z = 45500;
    n.Material = 1;
    H.Model->Nuki.Append(n);
    TMemberSetValues shown;
    H.Panel.QueueEdit<TMemberSetValues>([&shown](TMemberSetValues& v) {
        shown = v;
        v.Name = "N2";
    });
    EXPECT_EQ(DirectAttribute(H, cOpNuki_Chg, 1), crModelChanged);
    ASSERT_EQ(shown.Rows.size(), 1u);
    // The rail is at 45500 and the base at 10000, so the row begins with 355. The rest of the
    // text, the codes, is left out of the comparison.
    EXPECT_EQ(shown.Rows[0].substr(0, 4), "355,");
    ASSERT_EQ(H.Model->NukiInfo.Count(), 1);
    const TNukiInfoRec r = H.Model->NukiInfo[1];
    EXPECT_EQ(r.Name.str(), "N2");
    EXPECT_DOUBLE_EQ(+r.BaseZ, 10000);
    ASSERT_EQ(H.Model->Nuki.Count(), 1);
    const TNukiRec nr = H.Model->Nuki[1];
    // Compared with the line's present ID and not with 5, since the line is placed again.
    EXPECT_EQ(+nr.InfoID, +r.ID);
    // Step and base add up to the old height: 10000 + 35500 = 45500. A mistake in either direction
    // of the conversion would shift the rail.
    EXPECT_DOUBLE_EQ(+nr.Z, 45500);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "貫の変更");
}

TEST_F(DetailChange, ARoofBoardWithoutTheRoofPlacementSaysSoAndChangesNothing) {
    TRoofBoardRec b{};
    b.ID = 1;
    // Marked in advance, because here the refusal is expected to clear the mark.
    b.Mark = 1;
    b.Thickness = 18000;
    H.Model->RoofBoards.Append(b);
    TInpVar step(nullptr, nullptr);
    step.Pick1 = OfsBaseValue(kBaseRoofBoard) + 1;
    // The result is crRedraw and not crNothing: the mark is gone, so the plan has to be drawn
    // again.
    EXPECT_EQ(H.CallDirect("Cmd_DetailChange", cOpGabl_Dtl, ceConfirm, step), crRedraw);
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(+H.Model->RoofBoards[1].Mark, 0);
    EXPECT_DOUBLE_EQ(+H.Model->RoofBoards[1].Thickness, 18000);
}

TEST_F(DetailChange, ABargeBoardsSlopeWidthIsItsWidth) {
    InstallRoofPlacementEngine();
    TScriptedRoofPanel roof;
    H.Core.SetRoofPanel(&roof);
    TRoofBoardRec b{};
    b.ID = 1;
    b.Thickness = b.Width = 18000;
    H.Model->RoofBoards.Append(b);
    TRoofBoardInputValues v;
    // The width of 21000 differs from the 150 mm of the row W150, so the test shows that the size
    // on the page is stored and not one looked up from the code.
    v.Section = {1, W150, D30, -1, 21000, 3000, 0};
    roof.Queue(v);
    TInpVar step(nullptr, nullptr);
    step.Pick1 = OfsBaseValue(kBaseRoofBoard) + 1;
    EXPECT_EQ(H.CallDirect("Cmd_DetailChange", cOpGabl_Dtl, ceConfirm, step), crModelChanged);
    const TRoofBoardRec n = H.Model->RoofBoards[1];
    EXPECT_DOUBLE_EQ(+n.Thickness, 21000);
    // For a barge board the width follows the thickness; both started at 18000 and both must end
    // at 21000.
    EXPECT_DOUBLE_EQ(+n.Width, 21000);
    EXPECT_DOUBLE_EQ(+n.Depth, 3000);
    EXPECT_EQ(+n.WidthCode, W150);
    // The pointer is withdrawn while the panel still exists, then the engine is removed for the
    // tests that follow.
    H.Core.SetRoofPanel(nullptr);
    RemoveRoofPlacementEngine();
}

TEST_F(DetailChange, TwoBlocksClickedTakeTheDirectionChosenForTheFirst) {
    // Adds a square block of 910 mm whose west side is at X0, with the given direction.
    auto block = [this](double X0, Byte Dir) {
        TKouzouBlock b;
        b.LayoutDir = Dir;
        b.Outline = {{X0, 0, 0}, {X0 + 91000, 0, 0}, {X0 + 91000, 91000, 0}, {X0, 91000, 0}};
        H.Model->Lists.KouzouBlock.Add(b);
    };
    block(0, 1);
    block(200000, 0);
    H.Start(cOpKouzouBlock_Houkou, 0);
    // The second block is clicked first, so that the order of the clicks and the order of the list
    // disagree.
    H.Click({245500, 45500});
    H.Click({45500, 45500});
    // Neither block has this value, so the check fails if the page is never read.
    uint8_t shownDirection = 9;
    H.Panel.QueueEdit<TBlockDirectionValues>([&shownDirection](TBlockDirectionValues& v) {
        shownDirection = v.Direction;
        v.Direction = 2;
    });
    const size_t from = H.Calls.size();
    H.Confirm();
    EXPECT_EQ(LastResult(from), crModelChanged);
    EXPECT_EQ(shownDirection, 1);  // the first block in list order
    // List items are counted from 0, unlike the records in the tables.
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(H.Model->Lists.KouzouBlock.GetItem(i).LayoutDir, 2) << i;
        EXPECT_EQ(H.Model->Lists.KouzouBlock.GetItem(i).Flags & 2, 0) << i;
    }
}

class TongueChange : public DetailChange {
protected:
    TongueChange() {
        TFlplRec f{};
        f.ID = 1;
        f.Floor = 1;
        f.FloorNo = 1;
        f.Direction = 0;
        // The panel spans 910 by 1820 mm. The sheet, held in Attr222 and Attr238, has the same
        // size but lies 100 mm further west.
        f.Layout1 = {0, 0};
        f.Layout2 = {91000, 182000};
        f.Attr222 = {-10000, 0};
        f.Attr238 = {81000, 182000};
        H.Model->Floors.Append(f);
    }
    // Calls the handler with panel 1 picked; the point alone decides which edge is meant.
    uint8_t ClickEdge(const TPoint2D& At) {
        TInpVar step(nullptr, nullptr);
        step.Pick1 = 1;
        step.Pt1 = At;
        return H.CallDirect("Cmd_AttributeChange", cOpFlpl_Sane, ceConfirm, step);
    }
};

TEST_F(TongueChange, OnlyTheMaleEdgeCanBeChosen) {
    const TFlplRec before = H.Model->Floors[1];
    EXPECT_EQ(ClickEdge({0, 91000}), crNothing);  // the west edge: female in direction 0
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), "オスしか指示できません");
    // Refused before the page, so no kind is asked for an edge that cannot take it.
    EXPECT_TRUE(H.Panel.Calls.empty());
    EXPECT_DOUBLE_EQ(+H.Model->Floors[1].Attr222.X, +before.Attr222.X);
}

TEST_F(TongueChange, ANonZeroStateAlignsTheSheetWithThePanelsFirstCorner) {
    TTongueValues v;
    v.Kind = 2;
    H.Panel.Queue(v);
    EXPECT_EQ(ClickEdge({91000, 91000}), crModelChanged);  // the east edge: male
    const TFlplRec n = H.Model->Floors[1];
    // The sheet moves 100 mm east, from X -10000 to the panel's first corner at 0.
    EXPECT_DOUBLE_EQ(+n.Attr222.X, 0);
    EXPECT_DOUBLE_EQ(+n.Attr238.X, 91000);  // the sheet's width kept
    EXPECT_EQ(+n.Mark, 0);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "床合板サネ変更");
}

// ---- openings ----

class OpeningDetail : public DetailChange {
protected:
    OpeningDetail() {
        // A wall on storey 1 whose top is 2730 mm, an opening with its top at 2000 mm and a lintel on it.
        TWallRec w{};
        w.ID = 1;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.P1 = {0, 0};
        w.P2 = {364000, 0};
        w.Flags = kFlagDisplayed;
        H.Model->Walls.Append(w);
        TOpeningRec o{};
        o.ID = 1;
        o.WallID = 1;
        o.Level = 1;
        o.HeightRef = 0;  // Z is the top
        o.Width = 91000;
        o.Height = 100000;
        o.Z = 200000;
        o.P1 = {45500, 0};
        o.P2 = {136500, 0};
        // The base point coincides with the opening's start, which the page later shows as base 1
        // with distance 0.
        o.BasePoint = o.P1;
        o.LoadCode = -1;
        o.NameCode = -1;
        H.Model->Openings.Append(o);
        THagaraRec h{};
        h.FrameKind = 1;
        h.WallID = 1;
        h.OpeningID = 1;
        h.FloorLo = h.FloorHi = 1;
        // The lintel rests on the opening, so its lower edge equals the opening's top and its
        // upper edge lies 10500 above.
        h.Z1 = 200000;
        h.Z2 = 210500;
        h.P1 = w.P1;
        h.P2 = w.P2;
        h.MatCode1 = 1;
        h.MatCode2 = W105;
        h.MatCode3 = D105;
        h.Width = h.Depth = 10500;
        H.Model->Hagara.Append(h);
    }
    // Opens the detail page for opening 1, alters nothing but Z and returns the handler's result.
    // With height reference 0 that Z is the top.
    uint8_t ChangeTop(double Top) {
        TInpVar step(nullptr, nullptr);
        TStepFields(step).DialogMode = 1;
        step.Pick1 = 1;
        H.Panel.QueueEdit<TOpeningValues>([Top](TOpeningValues& v) { v.Z = Top; });
        return H.CallDirect("Cmd_DetailChange", cOpOpen_Dtl, ceConfirm, step);
    }
};

TEST_F(OpeningDetail, ALintelGapOfAtMost150mmRemovesTheLintel) {
    struct TCase {
        double Top;
        bool Lintel;
    } cases[] = {{250000, true}, {260000, false}};
    // The order matters, as both cases work on the same opening. The wall top is at 273000: a top
    // of 250000 leaves 230 mm and keeps the lintel, while 260000 leaves 130 mm and removes it.
    for (const TCase& c : cases) {
        ASSERT_EQ(ChangeTop(c.Top), crModelChanged) << c.Top;
        const TOpeningRec o = H.Model->Openings[1];
        EXPECT_DOUBLE_EQ(+o.Z, c.Top);
        EXPECT_EQ(o.Flags & 2u, 0u);
        // The result is a table index when the member exists and not above zero when it does not,
        // so it is tested before use.
        const int32_t lintel = FindOpeningMember(Model(), 1, 1);
        EXPECT_EQ(lintel > 0, c.Lintel) << c.Top;
        if (lintel > 0) {
            // A lintel that stays has to follow the opening to the new top.
            EXPECT_DOUBLE_EQ(+H.Model->Hagara[lintel].Z1, c.Top);
        }
    }
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "開口詳細変更");
}

TEST_F(OpeningDetail, TheBasePointAtTheStartReopensWithItsDistanceAndAMisfitIsRefused) {
    TInpVar step(nullptr, nullptr);
    TStepFields(step).DialogMode = 1;
    step.Pick1 = 1;
    TOpeningValues shown;
    H.Panel.QueueEdit<TOpeningValues>([&shown](TOpeningValues& v) {
        shown = v;
        // The wall is 364000 long, so no position can make this width fit.
        v.W = 400000;  // longer than the wall
    });
    EXPECT_EQ(H.CallDirect("Cmd_DetailChange", cOpOpen_Dtl, ceConfirm, step), crNothing);
    EXPECT_EQ(shown.Base, 1);
    EXPECT_DOUBLE_EQ(shown.BaseDistance, 0);
    // The page learns from the framing record that a lintel is there; the opening itself carries
    // no such setting in this fixture.
    EXPECT_EQ(shown.Lintel, 1);
    EXPECT_EQ(H.Messages().back(), "その設定では配置できませんでした。\n開口が壁の範囲に収まりません。");
    EXPECT_DOUBLE_EQ(+H.Model->Openings[1].Width, 91000);
    // The lintel must survive too: a refused change may not take the framing away.
    EXPECT_GT(FindOpeningMember(Model(), 1, 1), 0);
}

// An opening whose stored height reference no button carries (7, as
// another program may leave it) reaches the page as it is and OK with it
// unchanged keeps it; a chosen one is stored. Before, 0 was shown and stored.
TEST_F(OpeningDetail, AStoredHeightReferenceNoButtonCarriesIsKept) {
    TOpeningRec o = H.Model->Openings[1];
    o.HeightRef = 7;
    H.Model->Openings[1] = o;
    TInpVar step(nullptr, nullptr);
    TStepFields(step).DialogMode = 1;
    step.Pick1 = 1;
    TOpeningValues shown;
    // The edit only notes what is shown and changes nothing, which is the same as pressing OK at
    // once.
    H.Panel.QueueEdit<TOpeningValues>([&shown](TOpeningValues& v) { shown = v; });
    EXPECT_EQ(H.CallDirect("Cmd_DetailChange", cOpOpen_Dtl, ceConfirm, step), crModelChanged);
    EXPECT_EQ(shown.HeightType, 7);
    EXPECT_EQ(H.Model->Openings[1].HeightRef, 7);
    // Choosing a reference that a button carries replaces the odd value for good.
    H.Panel.QueueEdit<TOpeningValues>([](TOpeningValues& v) { v.HeightType = 0; });  // 開口上部
    EXPECT_EQ(H.CallDirect("Cmd_DetailChange", cOpOpen_Dtl, ceConfirm, step), crModelChanged);
    EXPECT_EQ(H.Model->Openings[1].HeightRef, 0);
}

// 開口[詳細変更] reads the size rows only of the lintel, sill and mullions it
// stands. The opening runs 455 to 1365 mm along a 3640 mm wall, from 1000 to
// 2000 mm under a wall top of 2730 mm: the lintel goes in while the 730 mm
// above it is more than 環境.ini's 窓まぐさ_配置限界値, the sill while the
// 1000 mm below it is more than 窓台_配置限界値, the mullions while 455 mm
// or 2275 mm (the ends' distances from the wall's) is more than
// 方立て_配置限界値. A member left out runs with a row whose name is no size;
// a millimetre less and it is placed, and the row refuses the change.
TEST_F(OpeningDetail, OnlyTheFramingItStandsHasItsSizeRowsRead) {
    TScratchFolder folder;
    TScopedOpenProjectIniFile ini(folder.File("env.ini"));
    // A row that exists and has a code but whose name cannot be read as millimetres. It does harm
    // only if the row is read.
    const Integer bad = Row(1, "10.5cm");
    const struct {
        const char* Key;
        const char* Limit;
        int Member;  // 0 lintel, 1 sill, 2 mullion: its width row is unfit
        bool Placed;
    } cases[] = {
        {"窓まぐさ_配置限界値", "730", 0, false}, {"窓まぐさ_配置限界値", "729", 0, true},
        {"窓まぐさ_配置限界値", "800", 0, false}, {"窓台_配置限界値", "1000", 1, false},
        {"窓台_配置限界値", "999", 1, true},       {"方立て_配置限界値", "2275", 2, false},
        {"方立て_配置限界値", "2274", 2, true},    {"方立て_配置限界値", "150", 2, true},
    };
    // Snapshot of the openings followed by the framing, one string of raw bytes per record, so
    // that added, removed and altered records are noticed alike.
    const auto records = [&] {
        std::vector<std::string> t;
        for (Integer i = 1; i <= H.Model->Openings.Count(); ++i) {
            const TOpeningRec o = H.Model->Openings[i];
            t.push_back(std::string(reinterpret_cast<const char*>(&o), sizeof o));
        }
        for (Integer i = 1; i <= H.Model->Hagara.Count(); ++i) {
            const THagaraRec h = H.Model->Hagara[i];
            t.push_back(std::string(reinterpret_cast<const char*>(&h), sizeof h));
        }
        return t;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + "=" + c.Limit);
        {
            TMemIniFile f(gIniFile);
            // All three limits are written in each round. The two not under test go back to 150,
            // so no limit from an earlier case lingers.
            for (const char* key : {"窓まぐさ_配置限界値", "窓台_配置限界値", "方立て_配置限界値"})
                f.WriteString("平面環境", key, key == std::string(c.Key) ? c.Limit : "150");
            // The ini object works in memory; without this call the file would keep the old
            // limits.
            f.UpdateFile();
        }
        TInpVar step(nullptr, nullptr);
        TStepFields(step).DialogMode = 1;
        step.Pick1 = 1;
        H.Panel.QueueEdit<TOpeningValues>([&](TOpeningValues& v) {
            // The page asks for all three members each time, so whether one stands is decided by
            // its limit alone.
            v.Lintel = v.Sill = v.Mullion = 1;
            v.LintelWidthCode = v.SillWidthCode = v.MullionWidthCode = W105;
            // Good codes go in first for each member, then the one under test is given the unfit
            // row.
            v.LintelHeightCode = v.SillHeightCode = v.MullionHeightCode = D105;
            (c.Member == 0 ? v.LintelWidthCode : c.Member == 1 ? v.SillWidthCode : v.MullionWidthCode) = bad;
        });
        const std::vector<std::string> before = records();
        H.ClearRecords();
        const uint8_t r = H.CallDirect("Cmd_DetailChange", cOpOpen_Dtl, ceConfirm, step);
        EXPECT_EQ(H.Model->Openings[1].Flags & 2u, 0u);
        if (c.Placed) {
            // The message names the bad row, and the records must be untouched although the other
            // members had good rows.
            EXPECT_EQ(r, crRedraw);
            ASSERT_EQ(H.Messages().size(), 1u);
            EXPECT_NE(H.Messages().front().find("「10.5cm」はmmの寸法の数値ではないため開口[詳細変更]を実行できません"),
                      std::string::npos)
                << H.Messages().front();
            EXPECT_EQ(records(), before);
        } else {
            EXPECT_EQ(r, crModelChanged);
            EXPECT_TRUE(H.Messages().empty()) << ::testing::PrintToString(H.Messages());
            // Counts by frame kind: 1 is the lintel, 2 the sill and 3 the mullions. Element 0
            // stays unused so that the kind can serve as the index.
            int kind[4] = {0, 0, 0, 0};
            for (Integer i = 1; i <= H.Model->Hagara.Count(); ++i) {
                const THagaraRec h = H.Model->Hagara[i];
                // Other framing may share the table, so both the opening and the kind are checked
                // before counting.
                if (h.OpeningID == 1 && h.FrameKind >= 1 && h.FrameKind <= 3) {
                    ++kind[h.FrameKind];
                    EXPECT_DOUBLE_EQ(+h.Width, 10500);  // every member stood is 105 mm
                }
            }
            EXPECT_EQ(kind[1], c.Member == 0 ? 0 : 1);
            EXPECT_EQ(kind[2], c.Member == 1 ? 0 : 1);
            // Mullions come as a pair, one at each end of the opening, and are either both there
            // or both absent.
            EXPECT_EQ(kind[3], c.Member == 2 ? 0 : 2);
        }
    }
}

TEST(OpeningTop, TheZOfAGivenTopFollowsItsReference) {
    // A model without the command harness is enough, as the function works on the records alone.
    TScopedModel model;
    model->LevelHeights = {0, 0, 273000, 546000, 546000, 546000, 546000};
    TOpeningRec o{};
    o.Level = 1;
    o.Height = 100000;
    o.Z = 200000;
    o.HeightRef = 0;
    // With reference 0 Z is the top itself, so the wanted top is returned unchanged and the old Z
    // of 200000 has no influence.
    EXPECT_DOUBLE_EQ(OpeningZForTop(Model(), o, 230000), 230000);
    o.HeightRef = 1;  // Z is the bottom: the top lies 1000 mm above it
    // The height is taken off: 230000 - 100000 = 130000.
    EXPECT_DOUBLE_EQ(OpeningZForTop(Model(), o, 230000), 130000);
}

}  // namespace
