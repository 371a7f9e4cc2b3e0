// Column moves: a short move drags the member ends, a long one places the
// column again, a refused one changes nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "commands/columns/column_edit_commands.h"
#include "model/generation/column_placement.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "roof/placement/strut_placement.h"
#include "tests/support/harness/command_harness.h"

namespace {

// A 105 mm column at the origin (storey 1 to 2) with an X beam and a Y beam
// on storey 2 ending at its centre.
class ColumnMoveTest : public ::testing::Test {
protected:
    ColumnMoveTest() {
        H.Core.SetGridDivision(0);
        // Lengths and heights are in hundredths of a millimetre, so 273000 is 2730 mm and the
        // 10500 passed below is 105 mm.
        H.Model->LevelHeights = {0, 0, 273000, 546000, 546000, 546000, 546000};
        Column = PlaceAt({0, 0});
        // The record is copied out, changed and assigned back to its slot, which is how the tests
        // here edit an existing table record.
        TColmRec r = H.Model->Columns[Column];
        r.Name = "C1";
        H.Model->Columns[Column] = r;
        XBeam = Beam({-182000, 0}, {0, 0});
        YBeam = Beam({0, -182000}, {0, 0});
        Show();
    }
    // The same point is passed twice. The result is used as the new column's 1-based index in the
    // table.
    int32_t PlaceAt(const TPoint2D& At) {
        return PlaceColumnOrStrut(*H.Model, H.Model->Columns.Count(), At, At, -1, 1, 2, 10500, 10500, 0, 1, 1, 2, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, false);
    }
    // Adds a beam on storey 2 running from A to B. The order of the points matters to the tests: B
    // becomes Line.P2, the end that stands at the column.
    int32_t Beam(const TPoint2D& A, const TPoint2D& B) {
        TBeamRec b{};
        b.Floor = 2;
        b.Width = 10500;
        b.Depth = 24000;
        b.Z = 0;
        // Both ends start without a joint; -1 is the number that stands for none.
        b.JointNo1 = b.JointNo2 = -1;
        b.Line = {A, B};
        b.Length = Pt(A, B);
        return AddBeam(*H.Model, b, 0, 0);
    }
    static double Pt(const TPoint2D& A, const TPoint2D& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }
    // Sets the displayed flag on the columns present at the time of the call. A column placed
    // later needs another call, as the refusal test makes.
    void Show() {
        for (int32_t i = 1; i <= H.Model->Columns.Count(); ++i) {
            TColmRec r = H.Model->Columns[i];
            r.Flags = r.Flags | kFlagDisplayed;
            H.Model->Columns[i] = r;
        }
    }
    // Picks the column, points east and types the distance.
    uint8_t MoveEast(double Distance) {
        TColumnMoveValues v;
        v.Amount = Distance;
        // Queued before the clicks, because the scripted panel reads as cancelled when it has
        // nothing queued.
        H.Panel.Queue(v);
        // Remembers how many handler calls came before, so that results from starting the command
        // are not taken for results of the move.
        const size_t from = H.Calls.size();
        // This pick is 1 mm off the centre both ways, well inside the outline, which reaches 5250
        // from the centre.
        H.Click({100, 100});
        // The pointer gives the direction alone. It stands 400 mm east, yet the tests expect the
        // column at the typed 2000 or 91000.
        H.Move({40000, 0});
        H.Click({40000, 0});
        uint8_t last = 0;
        // Several events reach the handler in one move and those with nothing to report return 0.
        // Keeping the last non-zero result stops a later 0 from hiding the outcome; 0 comes back
        // if there was none.
        for (uint8_t r : H.ResultsSince(from))
            if (r != 0) last = r;
        return last;
    }
    // Finds a column by its ID, since its index may not survive a placement. An unknown ID gives a
    // value-initialised record, so callers compare the ID as well.
    TColmRec ColumnOfId(Integer ID) {
        for (int32_t i = 1; i <= H.Model->Columns.Count(); ++i)
            if (H.Model->Columns[i].ID == ID) return H.Model->Columns[i];
        return TColmRec{};
    }

    TCommandHarness H;
    int32_t Column = 0, XBeam = 0, YBeam = 0;
};

// After 20 mm the outline spans X -3250 to 7250, so the Y beam's end at X 0 is still under the
// column and stays. The X beam runs along the move and its near end follows to 2000.
TEST_F(ColumnMoveTest, ATwentyMillimetreMoveDragsTheXBeamAndKeepsTheYBeamAndTheRecord) {
    const Integer id = H.Model->Columns[Column].ID;
    H.Start(cOpColm_Move);
    EXPECT_EQ(MoveEast(2000), 2);
    ASSERT_EQ(H.Model->Columns.Count(), 1);
    const TColmRec c = H.Model->Columns[1];
    // Unary plus hands the macro a plain value instead of a reference to the record's field.
    EXPECT_EQ(+c.ID, id);
    EXPECT_NEAR(c.Pos.X, 2000, 1e-6);
    EXPECT_NEAR(c.Pos.Y, 0, 1e-6);
    EXPECT_EQ(+c.Mark, 0);
    const TBeamRec x = H.Model->Beams[XBeam], y = H.Model->Beams[YBeam];
    EXPECT_NEAR(x.Line.P2.X, 2000, 1e-6);
    // The far end must not shift: the beam is stretched, not moved.
    EXPECT_NEAR(x.Line.P1.X, -182000, 1e-6);
    EXPECT_NEAR(y.Line.P2.X, 0, 1e-6);
    EXPECT_NEAR(y.Line.P2.Y, 0, 1e-6);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "柱の移動");
}

TEST_F(ColumnMoveTest, ANineHundredTenMillimetreMovePlacesItAgainWithItsIdNameAndMemo) {
    const Integer id = H.Model->Columns[Column].ID;
    auto memo = std::make_unique<TBuzaiMemo>();
    // A memo is keyed by the base value of the element kind plus the ID. It can be found after the
    // column is placed again because the ID is kept.
    memo->Element = OfsBaseValue(kBaseColumn) + id;
    memo->Memo = "柱メモ";
    H.Model->Lists.BuzaiMemo.Add(std::move(memo));
    H.Start(cOpColm_Move);
    EXPECT_EQ(MoveEast(91000), 2);
    // One record means the old column is gone and not left beside the new one.
    ASSERT_EQ(H.Model->Columns.Count(), 1);
    const TColmRec c = H.Model->Columns[1];
    EXPECT_EQ(+c.ID, id);
    EXPECT_EQ(c.Name.str(), "C1");
    EXPECT_NEAR(c.Pos.X, 91000, 1e-6);
    EXPECT_NEAR(c.Pos.Y, 0, 1e-6);
    EXPECT_DOUBLE_EQ(+c.Width, 10500);
    EXPECT_EQ(H.Model->Lists.BuzaiMemo.GetMemo(OfsBaseValue(kBaseColumn) + id), "柱メモ");
}

TEST_F(ColumnMoveTest, AMoveOntoAnotherColumnIsRefusedAndLeavesTheColumnAsItWas) {
    // Stands exactly where the 910 mm move would end, so the two outlines coincide.
    PlaceAt({91000, 0});
    Show();
    ASSERT_EQ(H.Model->Columns.Count(), 2);
    const TColmRec before = H.Model->Columns[Column];
    H.Start(cOpColm_Move);
    EXPECT_NE(MoveEast(91000), 2);
    ASSERT_EQ(H.Model->Columns.Count(), 2);
    // Looked up by ID, so the check holds at whichever index the column stands after the refusal.
    const TColmRec after = ColumnOfId(before.ID);
    EXPECT_EQ(+after.ID, +before.ID);
    EXPECT_NEAR(after.Pos.X, 0, 1e-6);
    EXPECT_EQ(after.Name.str(), "C1");
    EXPECT_EQ(+after.Mark, 0);
    // Stops the test on an empty list, since back() on an empty vector is undefined.
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), "柱と重なりがあり配置できません。");
}

}  // namespace

namespace {

// Temporary grid points 910 mm east of a picked point on the ticked storeys,
// none where one already stands.
TEST(TempGridAddTest, PointsGoOnTheTickedStoreysAtTheDistance) {
    TCommandHarness H;
    H.Core.SetGridDivision(0);
    TTempGridRec there{};
    // Attr9 holds the storey of a temporary grid point.
    there.Attr9 = 2;
    there.Pos = {91050, 0};  // within 1 mm of the target on storey 2
    AddTempGrid(Model(), there);
    TTempOffsetValues v;
    v.Distance = 91000;
    // The flags run from storey 1 upwards: 1 and 2 are ticked, 3 is not.
    v.Storeys = {true, true, false};
    H.Panel.Queue(v);
    H.Start(cOpGrid_Add);
    const size_t from = H.Calls.size();
    // The first click gives the base point, and the pointer to the east gives the direction; the
    // 400 mm it travels is not the distance used.
    H.Click({0, 0});
    H.Move({40000, 0});
    H.Click({40000, 0});
    uint8_t last = 0;
    for (uint8_t r : H.ResultsSince(from))
        if (r != 0) last = r;
    EXPECT_EQ(last, 2);
    // One point was there and one is added. On storey 2 the existing point at 91050 is 0.5 mm from
    // 91000, so that storey is skipped and storey 1 gets the new point.
    ASSERT_EQ(H.Model->TempGrids.Count(), 2);
    const TTempGridRec added = H.Model->TempGrids[2];
    EXPECT_EQ(+added.Attr9, 1);
    EXPECT_NEAR(added.Pos.X, 91000, 1e-6);
    EXPECT_NEAR(added.Pos.Y, 0, 1e-6);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "仮グリッド追加");
}

}  // namespace

namespace {

// A 90 mm roof strut "T1" at the origin on storey 3 with a memo; a column
// 910 mm west of it.
class StrutMoveTest : public ::testing::Test {
protected:
    StrutMoveTest() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 0, 273000, 546000, 546000, 546000, 546000};
        Strut = PlaceTuka(Model(), 0, {0, 0}, {0, 0}, -1, 1, 2, 9000, 9000, 150000, 0, 0, 3, 3, false, false, 0, 0, 0,
                          0, 0, 0, "T1");
        TTukaRec t = H.Model->Tuka[Strut];
        t.Flags = t.Flags | kFlagDisplayed;
        H.Model->Tuka[Strut] = t;
        auto memo = std::make_unique<TBuzaiMemo>();
        // The memo hangs on the strut's ID, so it shows whether a move keeps that ID.
        memo->Element = Address(t.ID);
        memo->Memo = "束メモ";
        H.Model->Lists.BuzaiMemo.Add(std::move(memo));
        // Stands on storey 3 like the strut, with its centre exactly where a 910 mm move to the
        // west would end.
        PlaceColumnOrStrut(*H.Model, H.Model->Columns.Count(), {-91000, 0}, {-91000, 0}, -1, 1, 2, 10500, 10500, 0, 1,
                           3, 3, 0, 0, 0, 150000, 0, 0, 0, 0, 0, 0, false);
        H.Core.PlanRepainted();
    }
    // Key under which the memo list holds a strut's memo.
    static Integer Address(Integer ID) { return OfsBaseValue(kBaseTuka) + ID; }
    // Picks the strut, points in the given direction and types the distance.
    uint8_t MoveTowards(const TPoint2D& Pointer, double Distance) {
        TColumnMoveValues v;
        v.Amount = Distance;
        H.Panel.Queue(v);
        const size_t from = H.Calls.size();
        H.Click({100, 100});
        H.Move(Pointer);
        H.Click(Pointer);
        uint8_t last = 0;
        for (uint8_t r : H.ResultsSince(from))
            if (r != 0) last = r;
        return last;
    }

    TCommandHarness H;
    int32_t Strut = 0;
};

TEST_F(StrutMoveTest, ShortAndLongMovesKeepTheStrutsIdentifierNameAndMemo) {
    const Integer id = H.Model->Tuka[Strut].ID;
    H.Start(cOpTuka_Move);
    EXPECT_EQ(MoveTowards({0, 40000}, 2000), 2) << "20 mm north, inside its outline";
    ASSERT_EQ(H.Model->Tuka.Count(), 1);
    EXPECT_EQ(+H.Model->Tuka[1].ID, id);
    EXPECT_NEAR(H.Model->Tuka[1].Pos.Y, 2000, 1e-6);
    EXPECT_EQ(+H.Model->Tuka[1].Mark, 0);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "小屋束の移動");

    // The plan is reported as drawn again between the two moves, as the constructor did before the
    // first.
    H.Core.PlanRepainted();
    H.SetContinuous(false);  // ticked, the page would not be asked again
    // The pick at (100, 100) still hits, as the strut now spans Y -2500 to 6500. The pointer has
    // the strut's new Y of 2000, so the direction is due east and Y must stay 2000.
    EXPECT_EQ(MoveTowards({40000, 2000}, 91000), 2) << "910 mm east: placed again";
    ASSERT_EQ(H.Model->Tuka.Count(), 1);
    const TTukaRec t = H.Model->Tuka[1];
    EXPECT_EQ(+t.ID, id);
    EXPECT_EQ(t.Name.str(), "T1");
    EXPECT_NEAR(t.Pos.X, 91000, 1e-6);
    EXPECT_NEAR(t.Pos.Y, 2000, 1e-6);
    EXPECT_DOUBLE_EQ(+t.Width, 9000);
    EXPECT_EQ(H.Model->Lists.BuzaiMemo.GetMemo(Address(id)), "束メモ");
}

TEST_F(StrutMoveTest, AMoveOntoAColumnIsRefusedAndLeavesTheStrutAsItWas) {
    const TTukaRec before = H.Model->Tuka[Strut];
    H.Start(cOpTuka_Move);
    EXPECT_NE(MoveTowards({-40000, 0}, 91000), 2);
    ASSERT_EQ(H.Model->Tuka.Count(), 1);
    TTukaRec after = H.Model->Tuka[1];
    // The mark may differ after the pick, so it is levelled first; the remaining bytes of the
    // record must match exactly.
    after.Mark = before.Mark;
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
    EXPECT_EQ(H.Model->Lists.BuzaiMemo.GetMemo(Address(before.ID)), "束メモ");
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), "柱と重なりがあり配置できません。");
}

}  // namespace
