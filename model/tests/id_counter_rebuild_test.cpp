/*
 * Checks that rebuilding the identifier counters sets each chosen element kind to the largest
 * identifier in its table, or to 0 where no positive one is stored. Each test fills tables of a
 * scoped model, presets counters to values the rebuild must replace or leave alone, and reads them
 * back by kind number.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/tables/building_model.h"
#include "model/tables/id_counter_rebuild.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"

namespace {

template <class Table, class Rec>
void AddWithId(Table& t, Rec r, Integer id) {
    // The assignment converts to the width of the record's own ID field, so a byte field can take
    // at most 255.
    r.ID = id;
    t.Append(r);
}

void AddGridWithId(BuildingModel& m, Integer id) {
    TGridRec g{};
    // A grid keeps its identifier in the leading bytes of Attr0, so it is copied in as raw bytes.
    std::memcpy(g.Attr0, &id, sizeof id);
    m.Grids.Append(g);
}

}  // namespace

TEST(IdCounterRebuild, CountersBecomeTheLargestStoredIdentifier) {
    TScopedModel m;
    AddWithId(m->Columns, TColmRec{}, 5);
    AddWithId(m->Columns, TColmRec{}, 12);
    AddWithId(m->Columns, TColmRec{}, 3);
    AddWithId(m->Walls, TWallRec{}, 40);
    AddWithId(m->WallGrooves, TWallGrooveRec{}, 8);  // identifier in the second field
    AddWithId(m->Nuki, TNukiRec{}, 9);                // identifier in the third field
    AddWithId(m->Keta, TKetaRec{}, 200);              // byte identifiers read unsigned
    AddWithId(m->RoofBodies, TRoofBodyRec{}, 4);
    TRoofFaceRec face{};
    // Read as signed, 60000 would be -5536 and could not become the maximum.
    face.FaceNo = 60000;  // 16-bit unsigned
    m->RoofFaces.Append(face);
    TPanelFrameRec frame{};
    frame.PanelNo = 40000;
    m->PanelFrames.Append(frame);
    AddWithId(m->AnkBolts, TAnkBoltRec{}, 17);
    AddGridWithId(*m, 6);
    AddGridWithId(*m, 2);
    // A rebuild that only raised counters would leave kind 1 at 999 instead of lowering it to 12.
    for (int k = 0; k < kElementKindCount; ++k) m->FixID.SetCounter(static_cast<Byte>(k), 999);

    RebuildFixIdCounters(Model(), TElementKindSet::All());

    struct {
        Byte kind;
        Integer expected;
    } expect[] = {{1, 12},   {3, 40},     {123, 8}, {111, 9}, {10, 200},   {11, 4},
                  {12, 60000}, {64, 40000}, {103, 17},          {158, 6}, {2, 0},      {5, 0}};
    for (const auto& e : expect) EXPECT_EQ(m->FixID.GetCounter(e.kind), e.expected) << "kind " << +e.kind;
    // The next new element gets one above the largest in use.
    EXPECT_EQ(m->FixID.NewID(1), 13);
}

TEST(IdCounterRebuild, OnlyTheKindsOfTheSetChange) {
    TScopedModel m;
    AddWithId(m->Columns, TColmRec{}, 12);
    AddGridWithId(*m, 6);
    // The largest column identifier is 12, so a rebuild that ignored the set would turn this 50
    // into 12.
    m->FixID.SetCounter(1, 50);
    m->FixID.SetCounter(5, 77);
    m->FixID.SetCounter(158, 1);

    RebuildFixIdCounters(Model(), {158});
    EXPECT_EQ(m->FixID.GetCounter(158), 6);
    EXPECT_EQ(m->FixID.GetCounter(1), 50) << "not in the set";

    RebuildFixIdCounters(Model(), {5});
    EXPECT_EQ(m->FixID.GetCounter(5), 0) << "a kind without a table is reset and stays 0";
}

TEST(IdCounterRebuild, NegativeIdentifiersLeaveZero) {
    TScopedModel m;
    AddWithId(m->Beams, TBeamRec{}, -4);
    AddWithId(m->Beams, TBeamRec{}, -1);
    // The plain maximum would be -1. The preset 10 shows that the 0 is really written.
    m->FixID.SetCounter(2, 10);
    RebuildFixIdCounters(Model(), {2});
    EXPECT_EQ(m->FixID.GetCounter(2), 0);
}
