/*
 * Checks pin tables read from an ini file and the lookups made on them. A lookup by depth takes
 * the first row that matches, and the number of pitches kept in a row need not equal the count the
 * row announces. Bad text in a file has to surface as a conversion error, while a folder without
 * the file gives empty tables.
 */
#include "core/masters/pin_sets.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "platform/ini_file.h"

namespace {

TEST(PinSets, RowsShortRowsAndLookups) {
    TMemIniFile ini(TScratchFolder::Fixture("settings/ApplePinSet.ini"));
    TList_Ap_Pichi pitch;
    pitch.Load("ピッチ", ini);
    ASSERT_EQ(pitch.Count(), 3);  // the row holding only a depth is skipped
    EXPECT_EQ(pitch.GetItem(0)->Count, 3);
    EXPECT_EQ(pitch.GetItem(0)->Pitches.Count(), 2);  // announces 3, lists 2
    EXPECT_EQ(pitch.GetItem(1)->Pitches.Count(), 2);  // announces 2, lists 3
    TList_Double out;
    EXPECT_TRUE(pitch.GetPitches(&out, 240));
    ASSERT_EQ(out.Count(), 2);
    EXPECT_DOUBLE_EQ(out[1], 150);  // the first row of depth 240
    // A depth only slightly off finds nothing: 240.0001 does not match the rows of 240.
    EXPECT_FALSE(pitch.GetPitches(&out, 240.0001));
    EXPECT_FALSE(pitch.GetPitches(nullptr, 240));

    TList_Ap_Count counts;
    counts.Load("梁背本数", ini);
    EXPECT_EQ(counts.PinsFor(150), 3);
    EXPECT_EQ(counts.PinsFor(300), 0);
    EXPECT_EQ(counts.PinsFor(0), 2);

    EXPECT_EQ(TApplePinSet::WidthClass(120), 2);
    EXPECT_EQ(TApplePinSet::WidthClass(105), 1);
    EXPECT_EQ(TApplePinSet::WidthClass(119.9999), 0);
}

TEST(PinSets, NonNumericValueNamesSectionAndKey) {
    TApplePinSet set;
    // The message is examined too, which EXPECT_THROW alone would not allow.
    try {
        set.Load(TScratchFolder::FixtureDir("settings"));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_NE(e.Message().find("ピッチ_柱"), std::string::npos) << e.Message();
    }
    TScratchFolder dir;
    TApplePinSet empty;
    empty.Load(dir.Dir());
    EXPECT_EQ(empty.Pitch.Count(), 0);
}

TEST(PinSets, DrawSizeFindTakesTheFirst) {
    TList_DanmenDrawSizeInfo list;
    int key = 0;
    list.Add(&key, {1, 2}, 5, {3, 4});
    list.Add(&key, {9, 9}, 6, {9, 9});
    TPoint2D p1, p2;
    double v = 0;
    EXPECT_EQ(list.Find(&key, &p1, &p2, &v), 0);
    EXPECT_DOUBLE_EQ(v, 5);
    EXPECT_DOUBLE_EQ(p2.Y, 4);
    // Entries are found by the address given as key, and &v was never added as one.
    EXPECT_EQ(list.Find(&v), -1);
}

}  // namespace
