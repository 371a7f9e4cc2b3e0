// The bulk attribute change, the single-member commands and the object
// selection played through the command harness. Figures are worked by hand
// from the fixtures: sections in hundredths of a millimetre.

#include "commands/selection/bulk_attribute_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "commands/selection/object_select.h"
#include "commands/selection/single_member_commands.h"
#include "core/panels/panel_column_wall_values.h"
#include "core/panels/panel_hardware_values.h"
#include "core/operations/step_fields.h"
#include "joints/runs/model_joint_rules.h"
#include "model/tables/element_bases.h"
#include "model/access/member_info.h"
#include "model/generation/column_placement.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/edits/edit_follow_up.h"
#include "model/tables/joint_records.h"
#include "model/access/joint_store.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "platform/scripted_dialogs_testing.h"
#include "roof/placement/roof_engine.h"
#include "roof/placement/roof_engine_testing.h"
#include "roof/placement/strut_placement.h"
#include "model/tables/roof_records.h"
#include "tests/support/harness/command_harness.h"

namespace {

// Plays the bulk attribute change for each kind of member, then the single-member commands and the
// object selection. Most tests follow one path: append records, flag them as displayed so that
// picks find them, start a command, mark by click or box, queue an edit of the page, and confirm.
// The queued edit runs when the command opens the page, so it both checks the values offered and
// changes them, and it must be queued before the event that opens the page. BulkChange holds the
// harness and helpers; the beam fixture built on it also serves the single-member and selection
// tests.
template <class R>
void Show(R& r) {
    r.Flags = r.Flags | kFlagDisplayed;
}

class BulkChange : public ::testing::Test {
protected:
    BulkChange() {
        // Paired with the removal in the destructor, so the engine does not stay installed after
        // the test.
        InstallRoofPlacementEngine();
        H.Core.SetGridDivision(0);
        // The heights are indexed by storey: storey 2 lies at 290000, which is 2900 mm.
        H.Model->LevelHeights = {0, 0, 290000, 580000, 580000, 580000, 580000};
    }
    ~BulkChange() override { RemoveRoofPlacementEngine(); }

    // The material codes hold the section in whole millimetres beside the real sizes: a depth of
    // 24000 gives code 240, the width of 10500 goes with 105. Both joints start as -1, none.
    // Returns the index in Beams, not the identifier.
    int32_t AddShownBeam(const TPoint2D& A, const TPoint2D& B, double Depth) {
        TBeamRec b{};
        b.Line = b.Line2 = {A, B};
        b.Width = 10500;
        b.Depth = Depth;
        b.Floor = 2;
        b.MatCode1 = 1;
        b.MatCode2 = 105;
        b.MatCode3 = static_cast<Integer>(Depth / 100);
        b.JointNo1 = b.JointNo2 = -1;
        const int32_t k = AddBeam(*H.Model, b, 0, 0);
        Show(H.Model->Beams[k]);
        return k;
    }
    // Goes through the placement routine instead of appending a bare record, and gives a 105 mm
    // square column. The returned index is valid for Columns.
    int32_t AddShownColumn(const TPoint2D& At) {
        const int32_t k = PlaceColumnOrStrut(*H.Model, H.Model->Columns.Count(), At, At, 1, 105, 105, 10500, 10500, 0,
                                             1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
        Show(H.Model->Columns[k]);
        return k;
    }
    // An element number is the base of its kind plus the record's ID. Picks and popup rows use
    // this number, so it must not be mixed up with the table index.
    Integer BeamId(int32_t K) { return OfsBaseValue(kBaseBeam) + H.Model->Beams[K].ID; }
    Integer ColumnId(int32_t K) { return OfsBaseValue(kBaseColumn) + H.Model->Columns[K].ID; }
    // Searches by identifier because the tests do not rely on a column keeping its index through a
    // change. Returns null when no column has the ID, so callers assert before reading.
    const TColmRec* ColumnOfId(Integer ID) {
        for (int32_t i = 1; i <= H.Model->Columns.Count(); ++i) {
            const Integer id = H.Model->Columns[i].ID;
            if (id == ID) return &H.Model->Columns[i];
        }
        return nullptr;
    }
    // Looks through every recorded call, so a test asking about one step after an earlier change
    // has to clear the records first.
    bool Changed() const {
        for (const auto& c : H.Calls)
            if (c.Result == crModelChanged) return true;
        return false;
    }
    // Counts the messages that contain the text, not its occurrences, so a fragment such as 重なり
    // covers any message about an overlap.
    int CountMessages(const std::string& Text) const {
        int n = 0;
        for (const std::string& m : H.Messages())
            if (m.find(Text) != std::string::npos) ++n;
        return n;
    }

    TCommandHarness H;
    // Declared after H, so the rules are set up once the harness exists and taken down before it
    // goes.
    TModelJointRulesScope JointRules;
};

// ---- horizontal members ----

class BeamBulkChange : public BulkChange {
protected:
    // Three parallel beams of one width but depths of 240, 270 and 300 mm, so a page for all three
    // has a common width and no common depth.
    BeamBulkChange() {
        A = AddShownBeam({0, 20000}, {100000, 20000}, 24000);
        B = AddShownBeam({0, 60000}, {100000, 60000}, 27000);
        C = AddShownBeam({0, 100000}, {100000, 100000}, 30000);
        // A beam butting into A from the south, its end on A's south face.
        D = AddShownBeam({50000, -30000}, {50000, 20000 - 5250}, 24000);
    }
    int32_t A = 0, B = 0, C = 0, D = 0;
};

TEST_F(BeamBulkChange, ABoxedWidthChangeKeepsEachDepthAndRefitsWhatButts) {
    H.Start(cOpBeam_ChgA, kKindBeam);
    H.ChangeFloor(2);
    // The lower edge at Y 15000 passes just above D's end at 20000 - 5250 = 14750, so D stays out
    // of the box while A, B and C are taken.
    H.Drag({-10000, 15000}, {110000, 110000});
    EXPECT_EQ(H.Model->Beams[A].Mark, 1);
    EXPECT_EQ(H.Model->Beams[B].Mark, 1);
    EXPECT_EQ(H.Model->Beams[C].Mark, 1);
    EXPECT_EQ(H.Model->Beams[D].Mark, 0);  // outside the box
    // Enabled says whether the field applies to the marked kind, Known whether the marked members
    // agree on its value. A field that is not Known is left alone by the confirm.
    H.Panel.QueueEdit<TPage105Values>([](TPage105Values& v) {
        EXPECT_TRUE(v.Width.Enabled && v.Width.Known);
        EXPECT_DOUBLE_EQ(+v.Width.Value, 10500);
        EXPECT_TRUE(v.Height.Enabled);
        EXPECT_FALSE(v.Height.Known);  // 240, 270 and 300 mm
        EXPECT_TRUE(v.TopHeight.Enabled);
        EXPECT_TRUE(v.Finish.Enabled);
        EXPECT_FALSE(v.Thickness.Enabled);
        EXPECT_FALSE(v.ColumnTopWins.Enabled);
        // Code and value are set together, because the record stores both: 120 in MatCode2 and
        // 12000 in Width.
        v.Width.Code = 120;
        v.Width.Value = 12000;
    });
    H.Confirm();
    ASSERT_FALSE(H.Panel.Calls.empty());
    EXPECT_EQ(H.Panel.Calls.back().Reader, "ReadPage105");
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "梁[属性一括変更]");
    EXPECT_TRUE(Changed());
    // The depth was blank on the page, so each beam must keep its own.
    const double depths[] = {24000, 27000, 30000};
    const int32_t beams[] = {A, B, C};
    for (int i = 0; i < 3; ++i) {
        const TBeamRec r = H.Model->Beams[beams[i]];
        EXPECT_DOUBLE_EQ(+r.Width, 12000);
        EXPECT_EQ(+r.MatCode2, 120);
        EXPECT_DOUBLE_EQ(+r.Depth, depths[i]);
        EXPECT_DOUBLE_EQ(+r.Z, 0);
        EXPECT_EQ(+r.Mark, 0);
    }
    // The butting beam's end follows A's south face, 60 mm off its axis.
    const TBeamRec d = H.Model->Beams[D];
    const TSegment2D line = d.Line;
    // D was never marked, yet its end moves from 14750 to 14000: half of A's new width is 6000
    // instead of 5250.
    EXPECT_NEAR(line.P2.Y, 20000 - 6000, 1);
}

TEST_F(BeamBulkChange, BlankFieldsLeaveEveryValueAndCancelUnmarks) {
    H.Start(cOpBeam_ChgA, kKindBeam);
    H.ChangeFloor(2);
    H.Click({50000, 60000});
    H.Click({50000, 100000});
    EXPECT_EQ(H.Model->Beams[B].Mark, 1);
    // A second click takes the mark off again.
    H.Click({50000, 100000});
    EXPECT_EQ(H.Model->Beams[C].Mark, 0);
    H.Click({50000, 100000});
    // Copies of the records, taken before the confirm, to compare against afterwards.
    const TBeamRec b0 = H.Model->Beams[B], c0 = H.Model->Beams[C];
    // Accepts the page as it opened: the shared width is known and unchanged, and the depth is
    // blank because 27000 and 30000 differ.
    H.Panel.QueueEdit<TPage105Values>([](TPage105Values&) {});
    H.Confirm();
    for (auto [k, before] : {std::pair{B, b0}, std::pair{C, c0}}) {
        const TBeamRec r = H.Model->Beams[k];
        EXPECT_DOUBLE_EQ(+r.Width, +before.Width);
        EXPECT_DOUBLE_EQ(+r.Depth, +before.Depth);
        EXPECT_EQ(+r.MatCode1, +before.MatCode1);
        EXPECT_DOUBLE_EQ(+r.Z, +before.Z);
        EXPECT_EQ(+r.Mark, 0);
    }
    // Cancel: nothing changes and the marks go.
    H.ClearRecords();
    // The records were cleared just before, so Changed() below speaks for the cancelled page
    // alone.
    H.Click({50000, 20000});
    H.Panel.QueueCancel();
    H.Confirm();
    EXPECT_FALSE(Changed());
    EXPECT_EQ(H.Model->Beams[A].Mark, 0);
    EXPECT_DOUBLE_EQ(+H.Model->Beams[A].Width, 10500);
}

TEST_F(BeamBulkChange, NothingMarkedShowsNoPage) {
    H.Start(cOpBeam_ChgA, kKindBeam);
    // Counted after the start, so that only a page opened by the confirm could raise it.
    const size_t calls = H.Panel.Calls.size();
    H.Confirm();
    EXPECT_EQ(H.Panel.Calls.size(), calls);
    EXPECT_FALSE(Changed());
}

TEST(BulkChangeTexts, TitlesAndGuidesByCode) {
    EXPECT_STREQ(BulkChangeTitle(cOpBase_ChgA), "土台[属性一括変更]");
    EXPECT_STREQ(BulkChangeTitle(cOpSikuB_ChgA), "横架材[仕口一括変更]");
    // An operation that is no bulk change gets an empty title, not a null pointer.
    EXPECT_STREQ(BulkChangeTitle(cOpBeam_Dtl), "");
    EXPECT_EQ(BulkChangeGuide(cOpSuji_ChgA), "属性一括変更する筋交い壁を選択して、[入力確定]【囲み、クリック選択】");
    EXPECT_EQ(BulkChangeGuide(cOpSikuC_ChgA),
              "仕口一括変更する縦材(柱・小屋束)を選択して、[入力確定]【囲み、クリック選択】");
}

// ---- corner braces ----

class HiuchiBulkChange : public BulkChange {
protected:
    // Two braces on storey 2 with one on storey 1 lying between them, so a box over all three
    // tells whether the storey is respected.
    HiuchiBulkChange() {
        First = AddBrace(2, {{10000, 50000}, {20000, 40000}});
        Second = AddBrace(2, {{60000, 50000}, {70000, 40000}});
        Lower = AddBrace(1, {{30000, 50000}, {40000, 40000}});
    }
    int32_t AddBrace(Byte Floor, const TSegment2D& Line) {
        // Append() makes an empty record that is then filled and written back; its index doubles
        // as the ID.
        const int32_t i = H.Model->Hiuchi.Append();
        THiuchiRec r = H.Model->Hiuchi[i];
        r.ID = i;
        r.Floor = Floor;
        r.MasterCode = 3;
        r.Width = 9000;
        r.Depth2 = 9000;
        r.Line = Line;
        r.Flags = kFlagDisplayed;
        r.JointNo1 = r.JointNo2 = -1;
        H.Model->Hiuchi[i] = r;
        return i;
    }
    int32_t First = 0, Second = 0, Lower = 0;
};

TEST_F(HiuchiBulkChange, ABoxTakesTheStoreysBracesAndTheHardwareBringsItsSizes) {
    H.Start(cOpHiuchi_ChgA, kKindHiuchi);
    H.ChangeFloor(2);
    // The box crosses the braces' lines without holding an end.
    H.Drag({0, 44000}, {100000, 46000});
    EXPECT_EQ(H.Model->Hiuchi[First].Mark, 1);
    EXPECT_EQ(H.Model->Hiuchi[Second].Mark, 1);
    EXPECT_EQ(H.Model->Hiuchi[Lower].Mark, 0);
    H.Panel.QueueEdit<TPage106Values>([](TPage106Values& v) {
        EXPECT_EQ(v.Storey, 2);
        EXPECT_TRUE(v.MetalCode.Known);
        EXPECT_EQ(+v.MetalCode.Code, 3);
        // Without members under them the storey's level is their top.
        EXPECT_TRUE(v.Height.Known);
        EXPECT_DOUBLE_EQ(+v.Height.Value, 0);
        v.MetalCode.Code = 7;
        // After the two switches come code, value and flag. Sizes use the fourth place, the finish
        // below uses the third.
        v.W = {true, true, 0, 3800, false};
        v.H = {true, true, 0, 9000, false};
        v.Height.Value = 1000;
        v.Finish = {true, true, 1, 0, false};
    });
    H.Confirm();
    EXPECT_TRUE(Changed());
    for (int32_t k : {First, Second}) {
        const THiuchiRec r = H.Model->Hiuchi[k];
        EXPECT_EQ(+r.MasterCode, 7);
        EXPECT_DOUBLE_EQ(+r.Width, 3800);
        EXPECT_DOUBLE_EQ(+r.Depth2, 9000);
        // With the storey level at 0 the typed height is stored unchanged as the brace's Drop.
        EXPECT_DOUBLE_EQ(+r.Drop, 1000);
        EXPECT_EQ(r.Finish, 1);
        EXPECT_EQ(r.Mark, 0);
    }
    EXPECT_EQ(+H.Model->Hiuchi[Lower].MasterCode, 3);
}

TEST_F(HiuchiBulkChange, AnEmptyHardwareLeavesCodeAndSizes) {
    H.Start(cOpHiuchi_ChgA, kKindHiuchi);
    H.ChangeFloor(2);
    H.Click({15000, 45000});
    EXPECT_EQ(H.Model->Hiuchi[First].Mark, 1);
    H.Panel.QueueEdit<TPage106Values>([](TPage106Values& v) {
        // The new width typed below is ignored along with the blank hardware: sizes are taken over
        // only together with a hardware code, so the brace keeps 9000.
        v.MetalCode.Known = false;
        v.W = {true, true, 0, 3800, false};
    });
    H.Confirm();
    const THiuchiRec r = H.Model->Hiuchi[First];
    EXPECT_EQ(+r.MasterCode, 3);
    EXPECT_DOUBLE_EQ(+r.Width, 9000);
    EXPECT_EQ(r.Mark, 0);
}

// ---- columns ----

class ColumnBulkChange : public BulkChange {
protected:
    ColumnBulkChange() {
        for (double x : {0.0, 50000.0, 100000.0}) Marked.push_back(AddShownColumn({x, 0}));
        // An unmarked neighbour 110 mm east of the third: a 120 mm section
        // there reaches 112.5 mm and overlaps it.
        Neighbour = AddShownColumn({111000, 0});
        // The third column, the one beside the neighbour, gets a name and a memo, so the tests can
        // see whether these survive a change or a refusal.
        TColmRec r = H.Model->Columns[Marked[2]];
        r.Name = "C3";
        H.Model->Columns[Marked[2]] = r;
        TBuzaiMemo memo;
        // The memo is tied to the element number, so it stays attached only as long as the column
        // keeps its ID.
        memo.Element = ColumnId(Marked[2]);
        memo.Memo = "通し柱";
        H.Model->Lists.BuzaiMemo.Add(memo);
        for (int32_t k : Marked) {
            const Integer id = H.Model->Columns[k].ID;
            // Ids runs parallel to Marked: Ids[2] belongs to the column at Marked[2].
            Ids.push_back(id);
        }
    }
    // Clicks the three columns and leaves the neighbour unmarked, so the neighbour acts purely as
    // an obstacle.
    void MarkAll() {
        H.Start(cOpColm_ChgA, kKindColumn);
        for (double x : {0.0, 50000.0, 100000.0}) H.Click({x, 0});
    }
    std::vector<int32_t> Marked;
    std::vector<Integer> Ids;
    int32_t Neighbour = 0;
};

TEST_F(ColumnBulkChange, ARefusedColumnStaysByteEqualAndTheOthersChange) {
    // A full copy from before the marking, the basis of the byte comparison at the end.
    const TColmRec third = H.Model->Columns[Marked[2]];
    MarkAll();
    for (int32_t k : Marked) EXPECT_EQ(H.Model->Columns[k].Mark, 1);
    H.Panel.QueueEdit<TPage105Values>([](TPage105Values& v) {
        EXPECT_TRUE(v.ColumnTopWins.Enabled && v.ColumnTopWins.Known);
        EXPECT_FALSE(v.TopHeight.Enabled);
        v.Width.Known = true;
        v.Width.Code = 120;
        v.Width.Value = 12000;
    });
    H.Confirm();
    EXPECT_TRUE(Changed());
    // One message, because a single column was refused; the other two have no neighbour in reach.
    EXPECT_EQ(CountMessages("柱と重なりがあり配置できません。"), 1);
    // Three marked columns and the neighbour: the refused one is neither lost nor doubled.
    EXPECT_EQ(H.Model->Columns.Count(), 4);
    for (int i = 0; i < 2; ++i) {
        const TColmRec* c = ColumnOfId(Ids[static_cast<size_t>(i)]);
        ASSERT_NE(c, nullptr);
        EXPECT_DOUBLE_EQ(+c->Width, 12000);
        EXPECT_DOUBLE_EQ(+c->Depth, 10500);
        EXPECT_EQ(+c->MatCode2, 120);
        EXPECT_EQ(+c->Mark, 0);
    }
    const TColmRec* kept = ColumnOfId(Ids[2]);
    ASSERT_NE(kept, nullptr);
    TColmRec expected = third;
    // The mark is the one difference allowed, since the confirm takes it off a refused column too.
    expected.Mark = 0;
    EXPECT_EQ(std::memcmp(kept, &expected, sizeof(TColmRec)), 0);
    EXPECT_EQ(H.Model->Lists.BuzaiMemo.GetMemo(OfsBaseValue(kBaseColumn) + Ids[2]), "通し柱");
    // The change is one undo step.
    int undo = 0;
    // Counts the steps over the whole run: two columns changed, but they share a single undo step.
    for (TEditorTask t : H.Tasks)
        if (t == TEditorTask::MarkModifiedAndPushUndo) ++undo;
    EXPECT_EQ(undo, 1);
}

TEST_F(ColumnBulkChange, AChangedColumnKeepsItsIdentifierNameAndMemo) {
    // Move the neighbour away: every column can take the new section.
    TColmRec n = H.Model->Columns[Neighbour];
    // At X 300000 the neighbour is far from every marked column, so the overlap check has nothing
    // to object to.
    n.Pos = {300000, 0};
    H.Model->Columns[Neighbour] = n;
    // Real joint records for foot and head, so the test can tell whether the head's record is
    // removed and not merely unlinked.
    const Integer foot = AppendPackedKanaRec(Model(), TKanaRec{}), head = AppendPackedKanaRec(Model(), TKanaRec{});
    TColmRec c3 = H.Model->Columns[Marked[2]];
    c3.JointNo1 = foot;
    c3.JointNo2 = head;
    H.Model->Columns[Marked[2]] = c3;
    MarkAll();
    H.Panel.QueueEdit<TPage105Values>([](TPage105Values& v) {
        v.Height.Known = true;
        v.Height.Code = 120;
        v.Height.Value = 12000;
        // 柱頭勝ち switched on: the head offset and joint go.
        v.ColumnTopWins.Known = true;
        v.ColumnTopWins.Flag = true;
    });
    H.Confirm();
    EXPECT_EQ(CountMessages("重なり"), 0);
    const TColmRec* c = ColumnOfId(Ids[2]);
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(+c->Depth, 12000);
    EXPECT_DOUBLE_EQ(+c->Width, 10500);
    EXPECT_EQ(c->Name.str(), "C3");
    // 0xFF stands for a head whose top wins; the joint number of that end goes back to -1 with it.
    EXPECT_EQ(+c->HeadFlag, 0xFF);
    EXPECT_EQ(+c->JointNo2, -1);
    EXPECT_EQ(+c->JointNo1, foot);
    // The search gives 0 when no such record exists and an index from 1 otherwise: the head's
    // joint is deleted, the foot's is kept.
    EXPECT_EQ(FindKanaRec(Model(), head), 0);
    EXPECT_GE(FindKanaRec(Model(), foot), 1);
    EXPECT_EQ(H.Model->Lists.BuzaiMemo.GetMemo(OfsBaseValue(kBaseColumn) + Ids[2]), "通し柱");
}

TEST_F(BulkChange, StrutsArePlacedAgainKeepingTheirIdentifierAndName) {
    // The name comes from the position: X 0 gives T1, and 60000 / 60000 + 1 gives T2.
    for (double x : {0.0, 60000.0})
        PlaceTuka(Model(), H.Model->Tuka.Count(), {x, 0}, {x, 0}, 1, 90, 90, 9000, 9000, 0, 0, 0, 2, 3, true, true, 1,
                  0, 0, 0, 0, 0, "T" + std::to_string(static_cast<int>(x / 60000) + 1));
    ASSERT_EQ(H.Model->Tuka.Count(), 2);
    std::vector<Integer> ids;
    for (int32_t i = 1; i <= 2; ++i) {
        TTukaRec t = H.Model->Tuka[i];
        Show(t);
        H.Model->Tuka[i] = t;
        const Integer id = t.ID;
        ids.push_back(id);
    }
    H.Start(cOpTuka_ChgA, kKindTuka);
    H.ChangeFloor(2);
    H.Click({0, 0});
    H.Click({60000, 0});
    H.Panel.QueueEdit<TPage105Values>([](TPage105Values& v) {
        // Both struts were placed with the top winning, so the page shows one known, ticked value.
        EXPECT_TRUE(v.ColumnTopWins.Known && v.ColumnTopWins.Flag);
        EXPECT_TRUE(v.Width.Known);
        EXPECT_DOUBLE_EQ(+v.Width.Value, 9000);
        v.Width.Code = 105;
        v.Width.Value = 10500;
    });
    H.Confirm();
    EXPECT_TRUE(Changed());
    ASSERT_EQ(H.Model->Tuka.Count(), 2);
    for (int32_t i = 1; i <= 2; ++i) {
        const TTukaRec t = H.Model->Tuka[i];
        EXPECT_DOUBLE_EQ(+t.Width, 10500);
        EXPECT_DOUBLE_EQ(+t.Depth, 9000);
        EXPECT_EQ(t.Mark, 0);
        const Integer id = t.ID;
        // The order of the struts after the change is not assumed: each must carry one of the old
        // identifiers, and the name that belonged to it.
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end());
        EXPECT_EQ(t.Name.str(), id == ids[0] ? "T1" : "T2");
    }
}

// ---- walls ----

class WallBulkChange : public BulkChange {
protected:
    // Kinds 0 and 1 are the bearing walls here, 2 and 3 the partial ones. Each wall runs 100000
    // along X at the given Y, so walls at different Y never touch.
    int32_t AddShownWall(Byte Kind, double Y, double Ratio) {
        TWallRec w{};
        w.WallType = Kind;
        w.Thickness = 10500;
        w.FloorLo = 2;
        w.FloorHi = 3;
        w.Multiplier = Ratio;
        w.Z1 = 0;
        w.Z2 = 0;
        w.P1 = {0, Y};
        w.P2 = {100000, Y};
        std::array<TPoint2D, 0> none{};
        const int32_t k = AddWall(*H.Model, w, 0, true, none);
        Show(H.Model->Walls[k]);
        return k;
    }
};

TEST_F(WallBulkChange, BearingWallsTakeTheRatioAndPartialWallsOnlyTheirEdges) {
    const int32_t a = AddShownWall(0, 0, 2.5), b = AddShownWall(1, 40000, 2.5);
    const int32_t kosi = AddShownWall(3, 80000, 0);
    H.Start(cOpWall_ChgA, kKindWall);
    H.ChangeFloor(2);
    // The box covers all three walls; the command itself leaves out the partial one, which has its
    // own operation further down.
    H.Drag({-10000, -10000}, {110000, 90000});
    EXPECT_NE(+H.Model->Walls[a].Flags & kFlagMarked, 0u);
    EXPECT_NE(+H.Model->Walls[b].Flags & kFlagMarked, 0u);
    EXPECT_EQ(+H.Model->Walls[kosi].Flags & kFlagMarked, 0u);  // a 雑壁
    H.Panel.QueueEdit<TBulkWallValues>([](TBulkWallValues& v) {
        EXPECT_EQ(v.Group, 0);
        EXPECT_TRUE(v.Factor.Known);
        EXPECT_DOUBLE_EQ(+v.Factor.Value, 2.5);
        EXPECT_FALSE(v.ClassOrKind.Known);  // 外壁 and 内壁
        v.Factor.Value = 4;
        // Here the flag in the last place is what counts; it reaches the record as Attr11 = 0xFF.
        v.FactorValid = {true, true, 0, 0, true};
    });
    H.Confirm();
    for (int32_t k : {a, b}) {
        const TWallRec w = H.Model->Walls[k];
        EXPECT_DOUBLE_EQ(+w.Multiplier, 4);
        EXPECT_EQ(w.Attr11, 0xFF);
        EXPECT_EQ(+w.Flags & kFlagMarked, 0u);
    }
    // The page could not show one kind for both walls, so the blank field leaves each its own.
    EXPECT_EQ(H.Model->Walls[a].WallType, 0);
    EXPECT_EQ(H.Model->Walls[b].WallType, 1);

    // 腰壁 to 垂れ壁: only the lower edge comes from the page.
    H.Start(cOpWall_ChgA1, kKindWall);
    H.Click({50000, 80000});
    H.Panel.QueueEdit<TBulkWallValues>([](TBulkWallValues& v) {
        EXPECT_EQ(v.Group, 1);
        v.ClassOrKind = {true, true, 2, 0, false};
        // A top edge is typed on purpose although this kind does not take it: Z2 must stay 0 while
        // Z1 becomes 180000.
        v.Top = {true, true, 0, 200000, false};
        v.Bottom = {true, true, 0, 180000, false};
    });
    H.Confirm();
    const TWallRec w = H.Model->Walls[kosi];
    EXPECT_EQ(w.WallType, 2);
    EXPECT_DOUBLE_EQ(+w.Z1, 180000);
    EXPECT_DOUBLE_EQ(+w.Z2, 0);
}

// ---- joists ----

TEST_F(BulkChange, BoxedJoistsTakeTheDepthAndATypedTopAgainstTheLevel) {
    TGridRec g{};
    g.Kind = 1;
    g.Floor = 2;
    g.Z = 0;
    // The index of the level record, which the page must name as the reference for the top height.
    const int32_t level = AddGrid(Model(), g, "2FL");
    std::vector<int32_t> joists;
    for (double x : {10000.0, 40000.0}) {
        TJoistRec j{};
        j.Floor = 2;
        j.Width = 4500;
        j.Depth = 4500;
        j.Z = -2000;
        j.MatCode1 = 1;
        j.Line = {{x, 0}, {x, 91000}};
        j.JointNo1 = j.JointNo2 = -1;
        const int32_t k = AddJoist(Model(), j);
        Show(H.Model->Joists[k]);
        joists.push_back(k);
    }
    H.Start(cOpJist_ChgA, kKindJoist);
    H.ChangeFloor(2);
    // The joists run from Y 0 to 91000, so this band crosses both without reaching an end.
    H.Drag({0, 40000}, {50000, 50000});
    for (int32_t k : joists) EXPECT_EQ(H.Model->Joists[k].Mark, 1);
    H.Panel.QueueEdit<TPage105Values>([level](TPage105Values& v) {
        EXPECT_EQ(v.LevelRecord, level);
        EXPECT_TRUE(v.TopHeight.Known);
        // Both tops lie at -2000 against a level at 0, so the page can show a common value.
        EXPECT_DOUBLE_EQ(+v.TopHeight.Value, -2000);
        v.Height.Known = true;
        v.Height.Code = 60;
        v.Height.Value = 6000;
        // Already Known, so typing the value is enough; 0 brings the tops up to the level itself.
        v.TopHeight.Value = 0;
    });
    H.Confirm();
    EXPECT_TRUE(Changed());
    for (int32_t k : joists) {
        const TJoistRec j = H.Model->Joists[k];
        EXPECT_DOUBLE_EQ(+j.Depth, 6000);
        EXPECT_DOUBLE_EQ(+j.Width, 4500);
        EXPECT_DOUBLE_EQ(+j.Z, 0);
        EXPECT_EQ(j.Mark, 0);
    }
}

// ---- wall framing ----

TEST_F(BulkChange, ALowerStudReceiverKeepsItsTopWhenItsDepthChanges) {
    // Adds a framing record of the given kind: 4 is the lower receiver, 8 the upper one, 0 a stud.
    // All start with Z1 and Z2 at 10000 and a depth of 4500.
    auto add = [&](Byte Sub, double Y) {
        THagaraRec h{};
        h.FrameKind = Sub;
        h.FloorLo = 2;
        h.FloorHi = 2;
        h.MatCode1 = 1;
        h.Width = 10500;
        h.Depth = 4500;
        h.Z1 = h.Z2 = 10000;
        h.P1 = {0, Y};
        h.P2 = {91000, Y};
        h.JointNo1 = h.JointNo2 = -1;
        const int32_t k = AddHagara(Model(), h, false, false, false, false);
        Show(H.Model->Hagara[k]);
        return k;
    };
    const int32_t lower = add(4, 0), upper = add(8, 20000), stud = add(0, 40000);
    H.Start(cOpMabaUk_ChgA, 118);
    H.ChangeFloor(2);
    // All three members lie in the box; the stud is left out by its kind.
    H.Drag({-10000, -10000}, {100000, 50000});
    EXPECT_EQ(+H.Model->Hagara[stud].Flags & kFlagMarked, 0u);
    H.Panel.QueueEdit<TPage105Values>([](TPage105Values& v) {
        EXPECT_TRUE(v.Height.Known);
        EXPECT_FALSE(v.UpperStudNotch.Enabled);
        v.Height.Code = 60;
        v.Height.Value = 6000;
    });
    H.Confirm();
    EXPECT_TRUE(Changed());
    const THagaraRec a = H.Model->Hagara[lower], b = H.Model->Hagara[upper];
    EXPECT_DOUBLE_EQ(+a.Depth, 6000);
    // The depth grows by 6000 - 4500 = 1500, and the lower receiver's Z1 and Z2 both rise by that
    // amount, from 10000 to 11500. The upper one gets the same depth but keeps its 10000.
    EXPECT_DOUBLE_EQ(+a.Z1, 11500);  // raised by 15 mm
    EXPECT_DOUBLE_EQ(+a.Z2, 11500);
    EXPECT_DOUBLE_EQ(+b.Depth, 6000);
    EXPECT_DOUBLE_EQ(+b.Z1, 10000);
    EXPECT_EQ(+a.Flags & kFlagMarked, 0u);
    EXPECT_DOUBLE_EQ(+H.Model->Hagara[stud].Depth, 4500);
}

TEST_F(WallBulkChange, BracesChangeOnlyInWallsThatHaveThem) {
    const int32_t a = AddShownWall(0, 0, 2), b = AddShownWall(1, 40000, 2), bare = AddShownWall(0, 80000, 0);
    std::vector<int32_t> braces;
    for (int32_t k : {a, b}) {
        TWallRec w = H.Model->Walls[k];
        // A wall with braces needs both parts of this setup: the flag on the wall and a framing
        // record of kind 7 that points back through WallID. The bare wall gets neither.
        w.Flags = w.Flags | 0x800;
        H.Model->Walls[k] = w;
        THagaraRec h{};
        h.FrameKind = 7;
        h.WallID = w.ID;
        h.Width = 3000;
        h.Depth = 9000;
        h.P1 = w.P1;
        h.P2 = w.P2;
        h.JointNo1 = h.JointNo2 = -1;
        braces.push_back(AddHagara(*H.Model, h, false, false, false, false));
    }
    H.Start(cOpSuji_ChgA, 130);
    H.ChangeFloor(2);
    // A click straight on the bare wall marks nothing, and the box below passes it over as well.
    H.Click({50000, 80000});
    EXPECT_EQ(+H.Model->Walls[bare].Flags & kFlagMarked, 0u);
    H.Drag({-10000, -10000}, {110000, 90000});
    EXPECT_NE(+H.Model->Walls[a].Flags & kFlagMarked, 0u);
    EXPECT_NE(+H.Model->Walls[b].Flags & kFlagMarked, 0u);
    EXPECT_EQ(+H.Model->Walls[bare].Flags & kFlagMarked, 0u);
    H.Panel.QueueEdit<TPage105Values>([](TPage105Values& v) {
        EXPECT_TRUE(v.Width.Known);
        EXPECT_DOUBLE_EQ(+v.Width.Value, 3000);
        v.Width.Code = 45;
        v.Width.Value = 4500;
    });
    H.Confirm();
    EXPECT_TRUE(Changed());
    // The marks sit on the walls, but the new width goes into the framing records linked to them;
    // the wall thickness must not move.
    for (int32_t k : braces) {
        const THagaraRec h = H.Model->Hagara[k];
        EXPECT_DOUBLE_EQ(+h.Width, 4500);
        EXPECT_DOUBLE_EQ(+h.Depth, 9000);
        EXPECT_EQ(+h.Flags & kFlagMarked, 0u);
    }
    for (int32_t k : {a, b}) {
        const TWallRec w = H.Model->Walls[k];
        EXPECT_DOUBLE_EQ(+w.Thickness, 10500);
        EXPECT_EQ(+w.Flags & kFlagMarked, 0u);
    }
}

// ---- single-member commands ----

class SingleMember : public BeamBulkChange {};

TEST_F(SingleMember, TheDummyAndNoMachiningFlagsToggleAndShowInThePopup) {
    const Cardinal before = H.Model->Beams[A].Flags;
    H.Start(cOpDamy_Select, 0);
    H.ChangeFloor(2);
    H.Click({30000, 20000});
    // The dummy state is bit 21. Comparing the whole flag word also shows that the click disturbs
    // no other bit.
    EXPECT_EQ(+H.Model->Beams[A].Flags, before | (Cardinal{1} << 21));
    H.Click({30000, 20000});
    EXPECT_EQ(+H.Model->Beams[A].Flags, before);

    H.Start(cOpNoProc_Select, 0);
    H.Click({30000, 20000});
    // Bit 7 holds the no-machining state. It is left on here, so that the popup below has one beam
    // checked and one not.
    EXPECT_EQ(+H.Model->Beams[A].Flags, before | (Cardinal{1} << 7));

    // Two beams at one spot: the popup lists both, checked by their state.
    const int32_t twin = AddShownBeam({0, 20000}, {100000, 20000}, 24000);
    H.Popped.clear();
    // With two beams under the mouse the click only offers them; nothing toggles until a candidate
    // is picked.
    H.Click({30000, 20000});
    ASSERT_EQ(H.Popped.size(), 2u);
    int checked = 0;
    for (const TCandidate& c : H.Popped) {
        TStringList f;
        // The row's text is a comma-separated list whose second field is 1 for a checked
        // candidate.
        f.SetCommaText(c.Text);
        ASSERT_GE(f.Count(), 2);
        if (f.Strings(1) == "1") {
            ++checked;
            EXPECT_EQ(c.Number, BeamId(A));
        }
    }
    EXPECT_EQ(checked, 1);
    // The pick goes by element number and so reaches the twin, although A lies at the same spot.
    H.PickCandidate(BeamId(twin));
    EXPECT_EQ(+H.Model->Beams[twin].Flags & (Cardinal{1} << 7), Cardinal{1} << 7);
}

TEST_F(SingleMember, TheCheckOneOpensThePageOrWithShiftTheStressDiagram) {
    std::vector<std::pair<int32_t, bool>> shown;
    // Replaces the real display with a recorder. Returning true tells the command that the check
    // was shown.
    H.Core.SetMemberCheckShower([&](int32_t Index, bool Stress) {
        shown.push_back({Index, Stress});
        return true;
    });
    H.Start(cOpKeisanCheckOne, 0);
    H.ChangeFloor(2);
    H.Click({30000, 60000});
    H.Click({30000, 60000}, mbLeft, ssShift);
    ASSERT_EQ(shown.size(), 2u);
    // Built from the table index B, unlike BeamId, which adds the record's ID.
    const int32_t index = OfsBaseValue(kBaseBeam) + B;
    EXPECT_EQ(shown[0], std::make_pair(index, false));
    EXPECT_EQ(shown[1], std::make_pair(index, true));
    EXPECT_FALSE(Changed());
}

// The single drawings and the single wall assembly refuse to start: each
// says so once and ends, and the flag command chosen before is current again.
TEST_F(SingleMember, TheSingleDrawingsSayTheyAreNotAvailableAndEnd) {
    const Cardinal before = H.Model->Beams[A].Flags;
    H.Start(cOpDamy_Select, 0);
    H.ChangeFloor(2);
    int said = 0;
    for (TOpeType op : {cOpZumen_SingleT, cOpZumen_SingleY, cOpZumen_SingleH, cOpWallKumitate_One}) {
        H.Start(op, 0);
        // The messages add up over the loop, so the expected count rises by one with each refused
        // start.
        EXPECT_EQ(CountMessages(cCommandNotAvailableMessage), ++said) << op;
        EXPECT_EQ(H.Core.CurrentOperation(), cOpDamy_Select) << op;
    }
    // The clicks go to the flag command: the beam becomes a dummy member.
    H.ClearRecords();
    H.Click({30000, 20000});
    EXPECT_EQ(+H.Model->Beams[A].Flags, before | (Cardinal{1} << 21));
    // The records were cleared after the refusals, so any call from a refused operation would show
    // here.
    for (const THarnessCall& c : H.Calls) EXPECT_EQ(c.Op, cOpDamy_Select);
}

// ---- object selection ----

class ObjectSelect : public BeamBulkChange {
protected:
    // The column stands at X 200000, beyond the beams' ends at 100000, so clicks and boxes can
    // take one kind without the other.
    ObjectSelect() { Column = AddShownColumn({200000, 0}); }
    int32_t Column = 0;
};

TEST_F(ObjectSelect, DeleteRemovesTwoBeamsAndAColumnThroughTheDeleteCommand) {
    const Integer column = ColumnId(Column);
    H.Start(cOpBuzaiSelect, 0);
    H.ChangeFloor(2);
    H.Click({30000, 60000});
    H.Click({30000, 100000});
    H.Click({200000, 0});
    // The counts are indexed by kind: 2 for beams, 8 for columns, and 10 for walls in a later
    // test.
    EXPECT_EQ(CountSelectedByKind(Model())[2], 2);
    EXPECT_EQ(CountSelectedByKind(Model())[8], 1);
    H.Delete();
    EXPECT_TRUE(Changed());
    // Two of the fixture's four beams remain, A and D.
    EXPECT_EQ(H.Model->Beams.Count(), 2);
    EXPECT_EQ(H.Model->Columns.Count(), 0);
    for (int32_t i = 1; i <= H.Model->Beams.Count(); ++i) EXPECT_NE(+H.Model->Beams[i].ID, column);
}

TEST_F(ObjectSelect, TheMenuOfOneBeamRunsItsDetailWithTheConfirmEvent) {
    std::vector<std::pair<TOpeType, uint8_t>> runs;
    // Stands in for the detail command, so the test sees exactly which operation, event and pick
    // the menu passes on.
    H.InstallHandler("Cmd_HorizontalMemberDetail",
                     [&](TEditorServices&, TQPaintBox*, uint8_t Event, TShiftState, TOpeType Op, uint8_t, TInpVar& V,
                         uint8_t&) -> uint8_t {
                         runs.push_back({Op, Event});
                         // The selected beam arrives as an element number in Pick1, as if it had
                         // been picked in the plan.
                         EXPECT_EQ(V.Pick1, BeamId(B));
                         EXPECT_EQ(V.Flag5, 1);
                         return crNothing;
                     });
    H.Start(cOpBuzaiSelect, 0);
    H.ChangeFloor(2);
    H.Click({30000, 60000});
    H.Popped.clear();
    H.RightClick({30000, 60000});
    ASSERT_EQ(H.Popped.size(), 4u);
    // The rows are compared by their beginning only, so whatever follows the caption does not
    // matter. The third row is the separator.
    EXPECT_EQ(H.Popped[0].Text.rfind("梁【詳細変更】", 0), 0u);
    EXPECT_EQ(H.Popped[1].Text.rfind("梁【単品加工図】", 0), 0u);
    EXPECT_EQ(H.Popped[2].Text.rfind("-", 0), 0u);
    EXPECT_EQ(H.Popped[3].Text.rfind("削除", 0), 0u);
    H.PickCandidate(H.Popped[0].Number);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, cOpBeam_Dtl);
    EXPECT_EQ(runs[0].second, ceConfirm);
    // Nothing changed: the selection is cleared.
    EXPECT_EQ(H.Model->Beams[B].Mark, 0);
}

TEST_F(ObjectSelect, SeveralOfOneKindRunTheBulkChangeAndTwoKindsOfferOnlyDelete) {
    H.Start(cOpBuzaiSelect, 0);
    H.ChangeFloor(2);
    H.Click({30000, 60000});
    H.Click({30000, 100000});
    H.Popped.clear();
    H.RightClick({30000, 60000});
    ASSERT_EQ(H.Popped.size(), 3u);
    // Queued before the candidate is picked, because that pick opens the page straight away,
    // without a further confirm.
    H.Panel.QueueEdit<TPage105Values>([](TPage105Values& v) {
        v.Width.Known = true;
        v.Width.Code = 150;
        v.Width.Value = 15000;
    });
    H.PickCandidate(H.Popped[0].Number);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "梁[属性一括変更]");
    EXPECT_DOUBLE_EQ(+H.Model->Beams[B].Width, 15000);
    EXPECT_DOUBLE_EQ(+H.Model->Beams[C].Width, 15000);
    // A was not selected and keeps its width, although it is a beam on the same storey.
    EXPECT_DOUBLE_EQ(+H.Model->Beams[A].Width, 10500);
    EXPECT_TRUE(Changed());

    H.Click({30000, 20000});
    H.Click({200000, 0});
    H.Popped.clear();
    H.RightClick({30000, 60000});
    // A beam and a column have no page in common, so deletion is the one entry left, without a
    // separator.
    ASSERT_EQ(H.Popped.size(), 1u);
    EXPECT_EQ(H.Popped[0].Text.rfind("削除", 0), 0u);
}

TEST_F(ObjectSelect, OneWallOffersNoDrawingAndItsDetailRunsTheWallPage) {
    TWallRec w{};
    w.Thickness = 10500;
    w.FloorLo = 2;
    w.FloorHi = 3;
    w.P1 = {0, 150000};
    w.P2 = {100000, 150000};
    std::array<TPoint2D, 0> none{};
    const int32_t k = AddWall(Model(), w, 0, true, none);
    Show(H.Model->Walls[k]);
    H.Start(cOpBuzaiSelect, 0);
    H.ChangeFloor(2);
    H.Click({30000, 150000});
    EXPECT_EQ(CountSelectedByKind(Model())[10], 1);
    H.Popped.clear();
    H.RightClick({30000, 150000});
    // A beam had four rows; a wall lacks the drawing, which leaves detail, separator and delete.
    ASSERT_EQ(H.Popped.size(), 3u);
    EXPECT_EQ(H.Popped[0].Text.rfind("壁【詳細変更】", 0), 0u);
    EXPECT_EQ(H.Popped[1].Text.rfind("-", 0), 0u);
    TWallInputValues seen;
    H.Panel.QueueEdit<TWallInputValues>([&](TWallInputValues& v) {
        // Copied out so that the opening values can be checked after the page has closed.
        seen = v;
        v.Thickness = 12000;
    });
    H.PickCandidate(H.Popped[0].Number);
    EXPECT_EQ(CountMessages(cCommandNotAvailableMessage), 0);
    EXPECT_DOUBLE_EQ(+seen.Thickness, 10500);
    EXPECT_TRUE(Changed());
    // The centre line is kept: the wall only grows.
    EXPECT_DOUBLE_EQ(+H.Model->Walls[k].Thickness, 12000);
    // The thickness grows from 10500 to 12000 about an unchanged axis, so each face moves out by
    // 750.
    EXPECT_DOUBLE_EQ(+H.Model->Walls[k].P1.Y, 150000);
    EXPECT_EQ(+H.Model->Walls[k].Flags & kFlagMarked, 0u);
}

// A pick handed with no paint box (no plan canvas to draw on) still marks
// and unmarks the picked column.
TEST_F(ObjectSelect, APickWithoutAPaintBoxTogglesTheMark) {
    TInpVar v(nullptr, nullptr);
    v.Pick1 = ColumnId(Column);
    uint8_t shown = 0;
    // Calls the command function directly, past the harness, since the harness would supply its
    // own paint box. The pick event takes its element from Pick1.
    Cmd_ObjectSelect(H.Core, nullptr, ceIndexPicked, 0, cOpBuzaiSelect, 1, v, shown);
    EXPECT_EQ(H.Model->Columns[Column].Mark, 1);
    Cmd_ObjectSelect(H.Core, nullptr, ceIndexPicked, 0, cOpBuzaiSelect, 1, v, shown);
    EXPECT_EQ(H.Model->Columns[Column].Mark, 0);
}

TEST_F(ObjectSelect, EscapeClearsEverySelectionMark) {
    H.Start(cOpBuzaiSelect, 0);
    H.ChangeFloor(2);
    H.Drag({-10000, 10000}, {110000, 110000});
    H.Click({200000, 0});
    EXPECT_EQ(H.Model->Beams[A].Mark, 1);
    EXPECT_EQ(H.Model->Columns[Column].Mark, 1);
    H.Escape();
    // The loop also covers D, whose north end at Y 14750 reaches into the box.
    for (int32_t i = 1; i <= H.Model->Beams.Count(); ++i) EXPECT_EQ(H.Model->Beams[i].Mark, 0);
    EXPECT_EQ(H.Model->Columns[Column].Mark, 0);
}

}  // namespace

namespace {

// Fills two records at the same index: the board itself and, through Par, its outline. The board
// runs from X1 to X2 and is 91000 long in Y.
int32_t AddShownBoard(BuildingModel& M, double X1, double X2, Integer Material, Integer ThicknessCode, double T) {
    const int32_t k = M.Floors.Append();
    TFlplRec& r = M.Floors[k];
    r.ID = k;
    r.Flags = kFlagDisplayed;
    r.Floor = r.FloorNo = 2;
    r.PanelCode = Material;
    r.MatCode4 = ThicknessCode;
    r.Thickness = T;
    r.Layout1 = {X1, 0};
    r.Layout2 = {X2, 91000};
    TFlplShapeRec& s = M.Floors.Par(k);
    // A closed ring: the fifth point repeats the first, so a rectangle has a PointCount of 5.
    const TPoint2D ring[5] = {{X1, 0}, {X2, 0}, {X2, 91000}, {X1, 91000}, {X1, 0}};
    s.PointCount = 5;
    for (size_t j = 0; j < 5; ++j) s.Outline.set(j, ring[j]);
    return k;
}

TEST_F(BulkChange, FloorBoardsTakeMaterialAndThicknessOnly) {
    auto& t = H.Model->Floors;
    const int32_t a = AddShownBoard(*H.Model, 0, 91000, 4, 2, 2400);
    const int32_t b = AddShownBoard(*H.Model, 91000, 182000, 4, 2, 2400);
    const int32_t c = AddShownBoard(*H.Model, 300000, 391000, 6, 1, 1200);
    H.Start(cOpFlpl_ChgA, kKindFloor);
    H.ChangeFloor(2);
    H.Click({40000, 40000});
    EXPECT_EQ(+t[a].Mark, 1);
    // The box runs from Y 20000 to 120000 across the edge at 91000 and holds none of b's corners,
    // which lie at X 91000 and 182000.
    H.Drag({120000, 20000}, {150000, 120000});  // crosses b's upper edge
    EXPECT_EQ(+t[b].Mark, 1);
    EXPECT_EQ(+t[c].Mark, 0);
    TPage105Values seen;
    H.Panel.QueueEdit<TPage105Values>([&](TPage105Values& v) {
        seen = v;
        v.Thickness.Known = true;
        v.Thickness.Enabled = true;
        v.Thickness.Code = 3;
        v.Thickness.Value = 2800;
    });
    H.Confirm();
    // The page opens with what a and b share; the third board, with material 6, is unmarked and
    // has no say in it.
    EXPECT_EQ(+seen.Material.Code, 4);
    EXPECT_EQ(+seen.Thickness.Code, 2);
    EXPECT_DOUBLE_EQ(+seen.Thickness.Value, 2400);
    for (int32_t k : {a, b}) {
        EXPECT_EQ(+t[k].MatCode4, 3);
        EXPECT_DOUBLE_EQ(+t[k].Thickness, 2800);
        EXPECT_EQ(+t[k].PanelCode, 4);
        EXPECT_EQ(+t[k].Mark, 0);
    }
    // The unmarked board keeps its own thickness and code.
    EXPECT_DOUBLE_EQ(+t[c].Thickness, 1200);
    EXPECT_EQ(+t[c].MatCode4, 1);
}

}  // namespace
