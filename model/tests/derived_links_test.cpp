// The opening numbers and the wall framing links that the model-changed tail
// rebuilds.

#include <gtest/gtest.h>

#include "model/edits/wall_framing_links.h"
#include "model/numbering/opening_numbers.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace {

TEST(OpeningNumbers, RunFloorByFloorInTableOrderWithinAFloor) {
    TScopedModel m;
    for (Byte floor : {2, 1, 2, 1, 3}) {
        TOpeningRec r{};
        r.Level = floor;
        m->Openings.Append(r);
    }
    RenumberOpenings(Model());
    // The list holds table positions in number order: floor 1 has records 2 and 4, floor 2 has 1
    // and 3, floor 3 has 5. OpeningNumberOf goes the other way, so record 2 is number 1, and a
    // position past the table's end gives 0.
    EXPECT_EQ(m->OpeningNumbers, (std::vector<Integer>{2, 4, 1, 3, 5}));
    EXPECT_EQ(OpeningNumberOf(Model(), 2), 1);
    EXPECT_EQ(OpeningNumberOf(Model(), 5), 5);
    EXPECT_EQ(OpeningNumberOf(Model(), 6), 0);
    m->Openings.SetCount(0);
    RenumberOpenings(Model());
    EXPECT_TRUE(m->OpeningNumbers.empty());
}

// Flag 0x10 marks a link at P1 and 0x20 one at P2. The stud's top ends on the other member's line,
// but that belongs to wall 8, so the stud's preset 0x20 must be cleared.
TEST(WallFramingLinks, AnEndIsLinkedWhereAnotherMemberOfItsWallPasses) {
    TScopedModel m;
    auto add = [&](Integer wall, TPoint2D a, TPoint2D b, Cardinal flags) {
        THagaraRec r{};
        r.WallID = wall;
        r.FloorLo = 1;
        r.Flags = flags;
        r.P1 = a;
        r.P2 = b;
        return m->Hagara.Append(r);
    };
    const auto sill = add(7, {0, 0}, {91000, 0}, 0);
    const auto stud = add(7, {45500, 50}, {45500, 240000}, 0x30);  // foot 0.5 mm off the plate
    const auto other = add(8, {0, 240000}, {91000, 240000}, 0x20);  // another wall: no link
    UpdateWallFramingLinks(Model());
    EXPECT_EQ(m->Hagara[sill].Flags & 0x30, 0u);
    EXPECT_EQ(m->Hagara[stud].Flags & 0x30, 0x10u);
    EXPECT_EQ(m->Hagara[other].Flags & 0x30, 0u);
}

}  // namespace
