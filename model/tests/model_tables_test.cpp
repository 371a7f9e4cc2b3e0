/*
 * Checks the record tables of the building model from the bottom up: growth and indexing of a
 * single table, then the Add functions that complete a record and append it, then clearing,
 * purging and the storey test for columns. Tables count from 1 and may carry a parallel array
 * whose entry i belongs to record i. Tests on a whole model create a TScopedModel first, since the
 * Add functions and ClearBuildingModel work on the current model, which Model() returns.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// The record starts zeroed and only the line and the section are set, so other values found after
// AddBeam were put there by AddBeam.
TBeamRec Beam(double x1, double y1, double x2, double y2) {
    TBeamRec b{};
    b.Line = TSegment2D{TPoint2D{x1, y1}, TPoint2D{x2, y2}};
    b.Width = 10500;
    b.Depth = 24000;
    return b;
}

}  // namespace

TEST(TableGrowth, GrowCapacityRule) {
    // The cases follow three steps: up to 8 the capacity is the count plus 4 (8 gives 12), up to
    // 64 plus 16 (9 gives 25), above that plus a quarter rounded down (65 gives 81, 76 gives 95).
    struct Case {
        int32_t n, cap;
    } cases[] = {{0, 4}, {1, 5}, {8, 12}, {9, 25}, {64, 80}, {65, 81}, {100, 125}, {76, 95}};
    for (auto c : cases) EXPECT_EQ(+GrowCapacity(c.n), c.cap) << c.n;
    // A quarter on top of this count does not fit in 32 bits; the result must be an exception, not
    // a wrapped negative capacity.
    EXPECT_THROW(GrowCapacity(INT32_MAX - 1), EIntOverflow);
}

TEST(TableGrowth, CapacitySequencesOfEachRule) {
    // Capacity after the k-th append, per growth rule.
    struct Case {
        // ByCount applies GrowCapacity to the new count at each append, so 64 gives 80 and 65
        // gives 81. WhenFull applies it to the old capacity once that is used up: 12 is full, so
        // the 13th record gives 28. Exact keeps no spare room. ListSteps moves on before the table
        // is full: the 4th record already gives 8.
        TTableGrowth growth;
        std::vector<std::pair<int, int32_t>> afterAppend;
    } cases[] = {
        {TTableGrowth::ByCount, {{1, 5}, {8, 12}, {9, 25}, {64, 80}, {65, 81}, {100, 125}}},
        {TTableGrowth::WhenFull, {{1, 4}, {4, 4}, {5, 8}, {9, 12}, {13, 28}, {29, 44}, {45, 60}, {61, 76}, {77, 95}}},
        {TTableGrowth::Exact, {{1, 1}, {7, 7}, {100, 100}}},
        {TTableGrowth::ListSteps, {{1, 4}, {4, 8}, {11, 12}, {12, 16}, {31, 32}, {32, 48}, {69, 80}, {70, 96}}},
    };
    for (auto& c : cases) {
        TRecordTable<TTempGridRec> t(c.growth);
        // One table runs through all the checkpoints of a rule, because the next capacity can
        // depend on the one before. The counts in a case must therefore rise.
        int done = 0;
        for (auto [n, cap] : c.afterAppend) {
            while (done < n) {
                t.Append();
                ++done;
            }
            EXPECT_EQ(+t.Capacity(), cap) << "rule " << int(c.growth) << " count " << n;
            EXPECT_EQ(+t.Count(), n);
        }
    }
}

TEST(RecordTable, OneBasedAccessIsRangeChecked) {
    TRecordTable<TTempGridRec> t;
    // Index 1 is refused too while the table is empty.
    EXPECT_THROW(t[1], ERangeError);
    t.Append();
    t.Append();
    EXPECT_NO_THROW(t[1]);
    EXPECT_NO_THROW(t[2]);
    EXPECT_THROW(t[0], ERangeError);
    EXPECT_THROW(t[3], ERangeError);  // within capacity, beyond count
    EXPECT_THROW(t[-1], ERangeError);
}

TEST(RecordTable, CapacityCallsAndZeroedRecords) {
    TRecordTable<TTempGridRec> t;
    int32_t i = t.Append();
    t[i].Attr10 = 77;
    int32_t cap = t.Capacity();
    t.SetCapacity(cap);  // same capacity: nothing changes
    EXPECT_EQ(+t[1].Attr10, 77);
    // Drops the record that held 77; the next Append takes index 1 again and must not show the old
    // value.
    t.SetCount(0);
    t.Append();
    EXPECT_EQ(+t[1].Attr10, 0) << "a new record starts zeroed";
    // Clear gives back the storage as well as the records, unlike a count of 0 alone.
    t.Clear();
    EXPECT_EQ(+t.Count(), 0);
    EXPECT_EQ(+t.Capacity(), 0);
}

TEST(RecordTable, RefillWritesTheRecordsWholeAndZeroesTheParallelEntries) {
    TRecordTable<THagaraRec, THagaraEndRec> t;
    t.Append();
    // Leaves an old value in the parallel entry, so that the zero check below would notice if
    // Refill kept it.
    t.Par(1).Code2 = 9;
    // The callback gets a pointer to all the records in one block and writes them itself. The
    // bytes are 0x11, 0x22 and 0x33, so record i must hold 0x11 * i throughout.
    t.Refill(3, [](THagaraRec* recs) {
        for (int k = 0; k < 3; ++k) std::memset(static_cast<void*>(&recs[k]), 0x11 * (k + 1), sizeof(THagaraRec));
    });
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(t.Capacity(), 3);
    for (int32_t i = 1; i <= 3; ++i) {
        const auto* r = reinterpret_cast<const uint8_t*>(&t[i]);
        const auto* p = reinterpret_cast<const uint8_t*>(&t.Par(i));
        for (size_t b = 0; b < sizeof(THagaraRec); ++b) ASSERT_EQ(+r[b], 0x11 * i);
        for (size_t b = 0; b < sizeof(THagaraEndRec); ++b) ASSERT_EQ(+p[b], 0);
    }
    // A fill that fails leaves nothing half read.
    EXPECT_THROW(t.Refill(2, [](THagaraRec*) { throw EReadError("damaged"); }), EReadError);
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.Capacity(), 0);
    // With a count of 0 there is no record to point at, so the callback must not run.
    t.Refill(0, [](THagaraRec*) { FAIL() << "nothing to fill"; });
    EXPECT_EQ(t.Count(), 0);
}

TEST(RecordTable, RecordsDroppedAndRegrownComeBackZero) {
    TRecordTable<THagaraRec, THagaraEndRec> t;
    for (int k = 0; k < 5; ++k) {
        int32_t i = t.Append();
        std::memset(static_cast<void*>(&t[i]), 0x5A, sizeof(THagaraRec));
        std::memset(static_cast<void*>(&t.Par(i)), 0x5A, sizeof(THagaraEndRec));
    }
    // Cuts the count from 5 to 2. Growing to 6 afterwards adds room but no records, and SetCount
    // then brings back indices 3 to 6, of which 3 to 5 once held 0x5A in both arrays.
    t.SetCapacity(2);
    t.SetCapacity(6);
    ASSERT_EQ(t.Count(), 2);
    t.SetCount(6);
    for (int32_t i = 3; i <= 6; ++i) {
        const auto* r = reinterpret_cast<const uint8_t*>(&t[i]);
        const auto* p = reinterpret_cast<const uint8_t*>(&t.Par(i));
        for (size_t b = 0; b < sizeof(THagaraRec); ++b) ASSERT_EQ(+r[b], 0) << i;
        for (size_t b = 0; b < sizeof(THagaraEndRec); ++b) ASSERT_EQ(+p[b], 0) << i;
    }
    // The records that survived the cut keep their bytes.
    EXPECT_EQ(+reinterpret_cast<const uint8_t*>(&t[2])[0], 0x5A);
}

TEST(RecordTable, ParallelArrayMovesWithItsRecord) {
    TScopedModel m;
    for (int k = 1; k <= 4; ++k) {
        THagaraRec h{};
        h.WallID = k;
        int32_t i = AddHagara(Model(), h, false, false, false, false);
        EXPECT_EQ(+m->Hagara.Par(i).Code1, 1);
        // Ties the parallel entry to its record: Code2 is 100 plus WallID, so an entry that failed
        // to move along shows up as a mismatch.
        m->Hagara.Par(i).Code2 = 100 + k;
    }
    m->Hagara.DeleteAt(2);
    ASSERT_EQ(m->Hagara.Count(), 3);
    for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(+m->Hagara.Par(i).Code2, 100 + m->Hagara[i].WallID);
    // Pack keeps the records for which the function returns true. Walls 1, 3 and 4 are left after
    // the deletion; dropping 3 moves wall 4 to index 2, and its 104 must come with it.
    m->Hagara.Pack([&](int32_t i) { return m->Hagara[i].WallID != 3; });
    ASSERT_EQ(m->Hagara.Count(), 2);
    EXPECT_EQ(+m->Hagara.Par(2).Code2, 104);
}

TEST(Appends, BeamFieldsAtCreation) {
    TScopedModel m;
    // Mode 1 sets flag 16 and mode 2 sets flag 32, by the same rule at either end; modes 0 and 3
    // set none.
    struct Case {
        Byte startMode, endMode;
        Cardinal flags1, flags2;
    } cases[] = {{1, 2, 16, 32}, {0, 0, 0, 0}, {2, 1, 32, 16}, {3, 0, 0, 0}};
    for (auto c : cases) {
        int32_t i = AddBeam(Model(), Beam(0, 0, 364000.4, 0), c.startMode, c.endMode);
        TBeamRec r = m->Beams[i];
        // The unary plus makes a plain value of the field. The raw offsets below show the record
        // is packed, and EXPECT_EQ would otherwise bind a reference to a field that may be
        // misaligned.
        EXPECT_EQ(+r.EndFlags1, c.flags1);
        EXPECT_EQ(+r.EndFlags2, c.flags2);
        EXPECT_EQ(+r.JointNo1, -1);
        EXPECT_EQ(+r.JointNo2, -1);
        EXPECT_EQ(+r.EndCode1, -1);
        EXPECT_EQ(+r.Attr95, 255);
        // Coordinates are in hundredths of a millimetre and Length is in millimetres: 364000.4
        // becomes 364000, then 3640.
        EXPECT_DOUBLE_EQ(+r.Length, 3640.0);  // rounded to whole units first
        EXPECT_EQ(+r.ID, i);
    }
    // Stored bytes: end codes 255 at +77/+78.
    const unsigned char* raw = reinterpret_cast<const unsigned char*>(&m->Beams[1]);
    EXPECT_EQ(+raw[77], 255);
    EXPECT_EQ(+raw[78], 255);
    int32_t ls, le;
    // Offsets 69 and 73 are not multiples of 4, so the values are copied out instead of being read
    // through an int pointer.
    std::memcpy(&ls, raw + 69, 4);
    std::memcpy(&le, raw + 73, 4);
    EXPECT_EQ(+ls, -1);
    EXPECT_EQ(+le, -1);
}

TEST(Appends, SillAndSleeperShareLayoutOnlySleeperTakesEndModes) {
    TScopedModel m;
    TSillRec s{};
    s.Line = TSegment2D{TPoint2D{0, 0}, TPoint2D{0, 182000}};
    AddSill(Model(), s);
    AddSleeper(Model(), s, 1, 2);
    EXPECT_EQ(+m->Sills[1].EndFlags1, 0u);
    EXPECT_EQ(+m->Sleepers[1].EndFlags1, 16u);
    EXPECT_EQ(+m->Sleepers[1].EndFlags2, 32u);
    EXPECT_DOUBLE_EQ(+m->Sills[1].Length, 1820.0);
    // Sills and sleepers use one record type but draw their identifiers from separate counters, so
    // each stands at 1.
    EXPECT_EQ(+m->FixID.GetCounter(88), 1);
    EXPECT_EQ(+m->FixID.GetCounter(89), 1);
}

TEST(Appends, ClosedOutlinesAndTheirLimits) {
    TScopedModel m;
    std::vector<TPoint2D> pts;
    for (int k = 0; k < 42; ++k) pts.push_back(TPoint2D{double(k), double(k * 2)});

    int32_t i = AddRoom(Model(), TRoomRec{}, std::span(pts.data(), 3), "");
    EXPECT_EQ(+m->Rooms[i].PointCount, 3);
    // The points take indices 0 to 2 and index 3 repeats the first one; PointCount leaves this
    // closing point out.
    EXPECT_EQ(+m->Rooms[i].Outline.get(3).X, pts[0].X);
    i = AddRoom(Model(), TRoomRec{}, std::span(pts.data(), 39), "");
    EXPECT_EQ(+m->Rooms[i].Outline.get(39).Y, pts[0].Y);
    // A room outline has 40 places including the closing point, so 39 points are the most it
    // takes. A perimeter has 42 places and takes 41.
    EXPECT_THROW(AddRoom(Model(), TRoomRec{}, std::span(pts.data(), 40), ""), ERangeError);
    EXPECT_EQ(+m->Rooms.Count(), 2) << "a refused append leaves the table as it was";

    i = AddPerimeter(Model(), TPerimeterRec{}, std::span(pts.data(), 41), {});
    EXPECT_EQ(+m->Perimeters[i].Outline.get(41).Y, 0);
    EXPECT_THROW(AddPerimeter(Model(), TPerimeterRec{}, std::span(pts.data(), 42), {}), ERangeError);
}

TEST(Appends, FailedIdentifierLeavesTableConsistent) {
    TScopedModel m;
    AddBeam(Model(), Beam(0, 0, 100, 0), 0, 0);
    // Both a counter at 999999 and one that cannot be raised without overflow must make AddBeam
    // throw.
    for (const Integer counter : {Integer(999999), INT32_MAX}) {
        m->FixID.SetCounter(2, counter);
        EXPECT_THROW(AddBeam(Model(), Beam(0, 0, 100, 0), 0, 0), Exception) << counter;
        // The failed beam must not stay behind as a record without an identifier.
        EXPECT_EQ(+m->Beams.Count(), 1);
        EXPECT_NO_THROW(m->Beams[1]);
    }
}

TEST(Appends, AxisLineRefusedMergedOrAppended) {
    TScopedModel m;
    m->AxisPosX.Append();
    m->AxisPosX[1].Coord = 91000;
    // An axis at 91000 already exists and this one is only 0.00005 away, so it is refused. The
    // result 0 cannot be mistaken for a record, as indices start at 1.
    EXPECT_EQ(+AddAxisLine(Model(), "X1", 0, 0, 1, 91000.00005, TPoint2D{91000, 0}, TPoint2D{91000, 10}), 0);
    EXPECT_EQ(+m->AxisLines.Count(), 0);

    int32_t a = AddAxisLine(Model(), "", 1, 1, 3, 0, TPoint2D{0, 500}, TPoint2D{1000, 500});
    // Overlaps the first line between 800 and 1000 on the same Y, so it extends that record to
    // 0..2000 and returns its index.
    int32_t b = AddAxisLine(Model(), "", 1, 1, 2, 0, TPoint2D{800, 500}, TPoint2D{2000, 500});
    EXPECT_EQ(+a, b);
    EXPECT_EQ(+m->AxisLines.Count(), 1);
    TAxisLineRec l = m->AxisLines[a];
    EXPECT_DOUBLE_EQ(+l.P1.X, 0);
    EXPECT_DOUBLE_EQ(+l.P2.X, 2000);
    // Unlike the Length of a beam, this one stays in the units of the coordinates.
    EXPECT_DOUBLE_EQ(+l.Length, 2000);
    // Another kind is not merged.
    EXPECT_EQ(+AddAxisLine(Model(), "", 2, 1, 2, 0, TPoint2D{800, 500}, TPoint2D{2000, 500}), 2);
}

TEST(ModelClear, EmptiesTablesCountersAndResetsGrid) {
    struct FakeCalc : IModelCalcResults {
        int calls = 0;
        // Starting at 9 makes it visible that clearing really writes 0 to both.
        Byte calc = 9, aux = 9;
        void SetCalculated(Byte v) override { calc = v, ++calls; }
        void SetAuxFlag(Byte v) override { aux = v, ++calls; }
    } calc;
    // Declared after calc, so the model that points at calc is destroyed first.
    TScopedModel m;
    m->CalcResults = &calc;
    AddBeam(Model(), Beam(0, 0, 100, 0), 0, 0);
    AddColm(Model(), TColmRec{}, true);
    m->Kana.Append();
    m->Lists.InpLowerH.Set(2000001, 12000);
    m->Lists.TsuukiSo.Add(1, TLine3D{});
    auto mark = TDanmen::CreateWith(0, 0, "A", 0, 0, 0, 100000, 0, 0);
    m->CoreLists.Danmen->Add(mark);
    ClearBuildingModel();
    EXPECT_EQ(m->CoreLists.Danmen->Count(), 0) << "a project without a plan file takes no section of the last one";
    EXPECT_EQ(+m->Beams.Count(), 0);
    EXPECT_EQ(+m->Beams.Capacity(), 0);
    EXPECT_EQ(+m->Columns.Capacity(), 0);
    EXPECT_EQ(+m->Kana.Capacity(), 0);
    EXPECT_EQ(+m->FixID.GetCounter(2), 0);
    EXPECT_EQ(+m->Lists.TsuukiSo.Count(), 0);
    EXPECT_EQ(+m->Lists.InpLowerH.Count(), 1) << "entered lower heights stay until the next load";
    EXPECT_EQ(+calc.calc, 0);
    EXPECT_EQ(+calc.aux, 0);
    EXPECT_DOUBLE_EQ(+m->PlanGrid.PitchX, 45500);
    EXPECT_DOUBLE_EQ(+m->PlanGrid.PitchY, 45500);
    // Only the X pitch is switched on, so the second clear takes 30000 for X and the default 45500
    // for Y.
    m->GridSettings.GridXOn = true;
    m->GridSettings.GridX = 30000;
    ClearBuildingModel();
    EXPECT_DOUBLE_EQ(+m->PlanGrid.PitchX, 30000);
    EXPECT_DOUBLE_EQ(+m->PlanGrid.PitchY, 45500);
}

TEST(ModelClear, PurgeDeletedAxes) {
    TScopedModel m;
    for (int k = 0; k < 3; ++k) m->AxisPosX.Append();
    int32_t cap = m->AxisPosX.Capacity();
    // With no axis marked there is nothing to do, and the table keeps its spare capacity.
    EXPECT_FALSE(PurgeDeletedAxes(Model()));
    EXPECT_EQ(+m->AxisPosX.Capacity(), cap);
    // Status 1 marks the axis as deleted. The third axis then moves down to index 2 with its Coord
    // of 5, and the capacity shrinks to the count.
    m->AxisPosX[2].Status = 1;
    m->AxisPosX[3].Coord = 5;
    EXPECT_TRUE(PurgeDeletedAxes(Model()));
    EXPECT_EQ(+m->AxisPosX.Count(), 2);
    EXPECT_EQ(+m->AxisPosX.Capacity(), 2);
    EXPECT_DOUBLE_EQ(+m->AxisPosX[2].Coord, 5);
}

// A column carries beams at a storey's level while it runs through it, or
// ends there with its head flag set. By hand, a column from storey 1 to 3:
// not at 1 (it starts there), at 2, at 3 only with the flag, never at 4;
// one from 2 to 2 only at 2 with the flag.
TEST(ColumnStorey, TakesTheColumnsThatCarryBeamsAtTheStoreysLevel) {
    struct TCase {
        Byte Lo, Hi, Flag, Storey;
        bool Reaches;
    };
    const TCase cases[] = {
        {1, 3, 0, 1, false}, {1, 3, 0, 2, true}, {1, 3, 0, 3, false}, {1, 3, 1, 3, true},
        {1, 3, 1, 4, false}, {1, 3, 1, 2, true}, {2, 2, 0, 2, false}, {2, 2, 1, 2, true},
    };
    for (const TCase& c : cases) {
        // A new model for each case keeps the column under test at index 1.
        TScopedModel m;
        TColmRec col{};
        col.Pos = TPoint2D{-6000, 0};
        col.Width = col.Depth = 12000;
        col.FloorLo = c.Lo, col.FloorHi = c.Hi;
        col.HeadFlag = c.Flag;
        AddColm(Model(), col, false);
        // Byte values go through to_string because a stream would print them as characters.
        const std::string what = std::to_string(c.Lo) + "-" + std::to_string(c.Hi) + " flag " +
                                 std::to_string(c.Flag) + " at " + std::to_string(c.Storey);
        EXPECT_EQ(ColumnReachesStorey(m->Columns[1], c.Storey), c.Reaches) << what;
    }
}
