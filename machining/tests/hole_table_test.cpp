/*
 * Feeds holes one by one to AddHoleRec and checks whether each opens a row, joins an earlier one,
 * is dropped or is refused. The build writes into the fixture's record, so each outcome is read
 * from HoleCount and the rows, which count from 1. What a call does depends on the rows already
 * there, so the order of the calls is part of each case.
 */
#include <gtest/gtest.h>

#include <memory>

#include "machining/kako_build.h"
#include "machining/tests/machining_fixture.h"

namespace {

// Lengths are in hundredths of a millimetre; fields not passed, HoleClass among them, stay zero.
THoleRec Hole(Byte Kind, Byte Face, double X, double Y, double Z = 0, double Counterbore = 0) {
    THoleRec h{};
    h.HoleKind = Kind;
    h.Face = Face;
    h.X = X;
    h.Y = Y;
    h.Z = Z;
    h.Counterbore = Counterbore;
    return h;
}

class HoleTable : public ::testing::Test {
protected:
    TPrivateFolder folder{"nuperaku-holes-"};
    std::unique_ptr<TNCSet> set = machining_fixture::Settings(folder, 1);
    std::unique_ptr<TKakoData> kako = std::make_unique<TKakoData>();
    // Has to stay below set and kako: members are initialised in declaration order and this one
    // dereferences both.
    TKakoBuild build{Model(), KakoMode({0}), *set, 2000001, *kako};
};

TEST_F(HoleTable, OppositeBoltHolesMergeIntoOne) {
    build.AddHoleRec(0, Hole(0, 0, 50000, 3000, 1000, 2100));
    build.AddHoleRec(0, Hole(0, 2, 50000, -3000, 1000, 2100));
    ASSERT_EQ(kako->HoleCount, 1);
    EXPECT_EQ(V(kako->Holes[1].Counterbore), 0);
    EXPECT_EQ(V(kako->Holes[1].Merged), 1);
}

// The later hole wins here although it lies on another face: the row takes over its kind,
// counterbore and class.
TEST_F(HoleTable, KindTwoTakesTheBoltHolesKindAndCounterbore) {
    THoleRec old = Hole(2, 0, 30000, 0, 500, 0);
    old.HoleClass = 0;
    build.AddHoleRec(1, old);
    THoleRec bolt = Hole(0, 1, 30000, 0, 500, 2100);
    bolt.HoleClass = 1;
    build.AddHoleRec(1, bolt);
    ASSERT_EQ(kako->HoleCount, 1);
    EXPECT_EQ(V(kako->Holes[1].HoleKind), 0);
    EXPECT_EQ(V(kako->Holes[1].Counterbore), 2100);
    EXPECT_EQ(V(kako->Holes[1].HoleClass), 1);
}

TEST_F(HoleTable, SecondHeightHolesTakeOneSecondHeight) {
    build.AddHoleRec(1, Hole(1, 0, 10000, 0, 1000));
    build.AddHoleRec(1, Hole(1, 0, 10000, 0, 4000));  // 30 mm higher
    ASSERT_EQ(kako->HoleCount, 1);
    EXPECT_EQ(V(kako->Holes[1].Z2), 4000);
    // The second height is already taken by 4000, so a third height needs a row of its own.
    build.AddHoleRec(1, Hole(1, 0, 10000, 0, 7000));
    EXPECT_EQ(kako->HoleCount, 2);
}

TEST_F(HoleTable, UniqueNeverMergedAndExactMillimetreCases) {
    build.AddHoleRec(1, Hole(3, 0, 100, 0));
    build.AddHoleRec(1, Hole(3, 0, 100, 0));  // duplicate dropped
    EXPECT_EQ(kako->HoleCount, 1);
    build.AddHoleRec(1, Hole(4, 0, 100, 0));
    build.AddHoleRec(1, Hole(4, 0, 100, 0));
    build.AddHoleRec(1, Hole(5, 0, 100, 0));
    EXPECT_EQ(kako->HoleCount, 4);
    // Exactly 1 mm apart is not the same place.
    build.AddHoleRec(1, Hole(0, 0, 90000, 0));
    build.AddHoleRec(1, Hole(0, 0, 90100, 0));
    EXPECT_EQ(kako->HoleCount, 6);
    build.AddHoleRec(1, Hole(0, 0, 90050, 0));  // half a millimetre: merged into the first
    EXPECT_EQ(kako->HoleCount, 6);
}

// The holes stand 10 mm apart, too far to merge, so they fill exactly 100 rows. A refusal leaves
// the table as it was and sets a bit in Result.
TEST_F(HoleTable, TheHundredAndFirstHoleIsRefused) {
    for (int i = 0; i < 100; ++i) build.AddHoleRec(1, Hole(0, 0, i * 1000.0, 0));
    EXPECT_EQ(kako->HoleCount, 100);
    EXPECT_EQ(build.Result, 0);
    build.AddHoleRec(1, Hole(0, 0, 500000, 0));
    EXPECT_EQ(kako->HoleCount, 100);
    EXPECT_EQ(build.Result, KakoBit(HoleTableFull));
    // One that merges is still taken.
    build.AddHoleRec(1, Hole(0, 0, 2000, 0));
    EXPECT_EQ(kako->HoleCount, 100);
}

}  // namespace
