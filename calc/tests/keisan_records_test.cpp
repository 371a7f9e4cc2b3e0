/*
 * Pins down the rules that the result records and their lists keep apart from the byte layout:
 * index ranges, rounding on store, what Clear and a load leave behind, and how searches, sorts and
 * copies treat duplicates and missing items. The tests share no state; each builds its own records
 * and drives them through setters, list calls or a memory stream.
 */
#include <gtest/gtest.h>

#include "calc/common/search_wall_lines.h"
#include "calc/results/parts/keisan_braces.h"
#include "calc/results/records/keisan_build.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/parts/keisan_walls.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

namespace {

TEST(KeisanBuild, RangesRoundingAndClear) {
    TKeisanBuild b;
    // Valid indexes depend on the array: attic values run from 2 to 6, floor areas from 1 to 6,
    // diaphragm regions start at 2 and region lists at 1. One step outside raises instead of
    // reading a neighbour.
    EXPECT_THROW(b.GetAtticArea(1), ERangeError);
    EXPECT_THROW(b.GetFloorArea(7), ERangeError);
    EXPECT_THROW(b.GetDiaphragmRegionArea(1), ERangeError);
    EXPECT_THROW(b.GetFloorAreaRegions(0), ERangeError);
    EXPECT_NO_THROW(b.SetFloorArea(6, 1));
    b.SetAtticClearHeight(2, 2125.6);
    EXPECT_DOUBLE_EQ(b.GetAtticClearHeight(2), 2126);
    // Mode 2 cuts down, so the same 2125.6 now gives 2125. The mode acts when a value is stored;
    // values already held are not touched.
    b.RoundingMode = 2;
    b.SetAtticClearHeight(2, 2125.6);
    EXPECT_DOUBLE_EQ(b.GetAtticClearHeight(2), 2125);
    b.RoundingMode = 0;
    // Floor areas keep six decimals, and mode 0 rounds to the nearest: 50.1234567 becomes
    // 50.123457.
    b.SetFloorArea(1, 50.1234567);
    EXPECT_DOUBLE_EQ(b.GetFloorArea(1), 50.123457);

    b.SetUseName("住宅");
    b.GetElevRegionsY(3)->Add(std::make_unique<TFlplWHData>(0));
    // Set before Clear to show that the mode survives while texts, lists and numbers are emptied.
    b.RoundingMode = 1;
    b.Clear();
    EXPECT_EQ(b.UseName, "");
    EXPECT_EQ(b.GetElevRegionsY(3)->Count(), 0);
    EXPECT_EQ(b.GetFloorArea(1), 0);
    EXPECT_EQ(b.RoundingMode, 1);
}

TEST(KeisanBuild, OlderFilesHaveNoStoreyCentroids) {
    TKeisanBuild b;
    b.SetCentroidX(1, 3.5);
    b.SetCumCentroidX(1, 4.5);
    TMemoryStream s;
    b.SaveToStream(s);
    // A 10003 writer stopped before the storey centroids (80 bytes).
    std::string old = s.Bytes().substr(0, s.Bytes().size() - 80);
    // Two arrays of five doubles make the 80 bytes cut off. With version 10003 the loader must not
    // ask for them, or it would run past the end.
    TMemoryStream in(old);
    TKeisanBuild back;
    // A stale value: loading an older file has to reset the centroids to 0 and not leave the 9 in
    // place.
    back.SetCentroidX(1, 9);
    back.LoadFromStream(10003, in);
    EXPECT_EQ(in.Position(), in.Size());
    EXPECT_EQ(back.GetCentroidX(1), 0);
    EXPECT_DOUBLE_EQ(back.GetCumCentroidX(1), 4.5);
    TMemoryStream full(s.Bytes());
    back.LoadFromStream(10004, full);
    EXPECT_DOUBLE_EQ(back.GetCentroidX(1), 3.5);
}

TEST(KeisanRooms, UsesTextAndSearch) {
    TList_KeisanRoom rooms;
    // With no rooms the main use comes back unchanged, without the bracketed part.
    EXPECT_EQ(rooms.GetUsesText("住宅"), "住宅");
    for (const char* use : {"住宅", "", "事務所", "店舗", "事務所"}) {
        auto r = std::make_unique<TKeisanRoom>(0);
        r->SetUseName(use);
        // Count is taken before the room is added, so the ids are 1 to 5 and id 3 sits at position
        // 2.
        r->SetRoomIndex(rooms.Count() + 1);
        rooms.Add(std::move(r));
    }
    // The main use, the blank and the second 事務所 drop out, which leaves two other uses inside the
    // brackets.
    EXPECT_EQ(rooms.GetUsesText("住宅"), "住宅（一部　事務所、店舗）");
    EXPECT_EQ(rooms.IndexOfId(3), 2);
    EXPECT_EQ(rooms.IndexOfId(99), -1);
    EXPECT_THROW(rooms.GetItem(0)->GetJoistMoment(7), ERangeError);
}

TEST(KeisanRoofFaces, DistinctSlopesInOrder) {
    TList_KeisanRosu faces;
    for (auto [rise, run] : {std::pair{4.0, 10.0}, {3.0, 10.0}, {4.0, 10.00001}, {4.0, 12.0}}) {
        auto f = std::make_unique<TKeisanRosu>(0);
        f->SetSlopeRise(rise);
        f->SetSlopeRun(run);
        f->SetSlopeAngle(rise / run);
        faces.Add(std::move(f));
    }
    double rise[4], run[4], angle[4];
    // Runs 10 and 10.00001 count as one slope, so four faces give three pairs, ordered by rise and
    // then by run: 3/10, 4/10, 4/12. The assertion stops the test before unfilled elements are
    // read.
    ASSERT_EQ(faces.CollectDistinctPairs(rise, 3, run, 3, angle, 3), 3);
    EXPECT_EQ(rise[0], 3);
    EXPECT_EQ(rise[1], 4);
    EXPECT_EQ(run[1], 10);
    EXPECT_EQ(run[2], 12);
    EXPECT_DOUBLE_EQ(angle[2], 4.0 / 12.0);
    // A bound of 1 on the rise array is too small for three slopes, so the call raises instead of
    // writing past it.
    EXPECT_THROW(faces.CollectDistinctPairs(rise, 1, run, 3, angle, 3), ERangeError);
}

TEST(KeisanWalls, EffectiveHeightsSwapAndRanges) {
    TKeisanWall w(1);
    w.SetPanelEffHeight2(1234.2);
    w.SetPanelEffHeight1(1234.2);
    EXPECT_EQ(w.PanelEffHeight2, 1235);  // the record's mode: up
    EXPECT_EQ(w.PanelEffHeight1, 1234);  // always half up
    EXPECT_THROW(w.GetWallQty46(3), ERangeError);
    EXPECT_THROW(w.SetAllowCapPlus(-1, 1), ERangeError);

    w.SetFinishName1("外装");
    w.SetPanelMult2(2.5);
    w.SetStrengthKind1(3);
    w.SetPanelEffMult1(1.5);
    w.JoinCandidate2 = 255;
    // Exchanges the values of side 1 and side 2, join candidates included; a second call brings
    // them back.
    w.SwapSides();
    EXPECT_EQ(w.FinishName2, "外装");
    EXPECT_EQ(w.PanelMult1, 2.5);
    EXPECT_EQ(w.StrengthKind2, 3);
    EXPECT_EQ(w.JoinCandidate1, 255);
    EXPECT_EQ(w.PanelEffMult1, 1.5);  // stays with its face index
    EXPECT_EQ(w.PanelEffHeight1, 1235);
    w.SwapSides();
    EXPECT_EQ(w.FinishName1, "外装");
    EXPECT_EQ(w.PanelEffHeight2, 1235);

    // Mode 256 is accepted on construction and refused when a setter has to round, even by the
    // height that is rounded half up in any valid mode.
    TKeisanWall bad(256);
    EXPECT_THROW(bad.SetLength(1), ERangeError);
    EXPECT_THROW(bad.SetPanelEffHeight1(1), ERangeError);
}

TEST(KeisanBraces, RegionsByNumberAndLevel) {
    TList_KeisanHiucKouM regions;
    for (uint8_t level : {2, 3}) {
        auto r = std::make_unique<TKeisanHiucKouM>(0);
        r->SetRegionNo(5);
        r->SetStorey(level);
        regions.Add(std::move(r));
    }
    // Both regions carry number 5, so the level decides: level 3 is the second item.
    EXPECT_EQ(regions.IndexOfRegion(5, 3), 1);
    EXPECT_EQ(regions.IndexOfRegion(5, 4), -1);

    // A region without braces keeps two empty lists.
    TMemoryStream s;
    regions.GetItem(0)->SaveToStream(s);
    s.SetPosition(0);
    TKeisanHiucKouM back(0);
    // A leftover id shows that loading replaces the lists and does not append to them.
    back.BraceIds.Add(1);
    back.LoadFromStream(10009, s);
    EXPECT_EQ(back.BraceIds.Count(), 0);
    EXPECT_EQ(back.BraceMultipliers.Count(), 0);
}

TEST(SearchWallLines, AddAssignAndSort) {
    TList_SearchWallLine lines;
    // An id of -1 adds no entry, so both wall lists of this line stay empty.
    lines.AddLine(-1, -1, 0, 0, 0, 100);
    EXPECT_EQ(lines.GetItem(0)->UpperWalls.Count(), 0);
    EXPECT_EQ(lines.GetItem(0)->Walls.Count(), 0);
    lines.Clear();
    lines.AddLine(-1, 10, 2, 0, 2, 100);
    lines.AddLine(11, 20, 2, 5, 2, 100);
    lines.AddLine(-1, 30, 1, 0, 1, 100);
    TList_SearchWallLine copy;
    copy.Assign(&lines);
    // Changing the source after Assign leaves the copy at one wall, so the lists are copied and
    // not shared.
    lines.GetItem(0)->Walls.Add(99);
    EXPECT_EQ(copy.GetItem(0)->Walls.Count(), 1);

    // Keys 2, 2, 1: the 1 comes first and the two 2s change places.
    copy.Sort(0);
    EXPECT_EQ(copy.GetItem(0)->Walls.GetItem(0), 30);
    EXPECT_EQ(copy.GetItem(1)->Walls.GetItem(0), 20);
    EXPECT_EQ(copy.GetItem(2)->Walls.GetItem(0), 10);
    copy.Sort(2);
    EXPECT_EQ(copy.GetItem(0)->Walls.GetItem(0), 30);
    // Assigning null is ignored; the three lines stay.
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Count(), 3);
}

}  // namespace
