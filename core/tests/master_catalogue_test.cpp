/*
 * Exercises the global master lists, the name tables and the stream form of the record lists.
 * LoadMasterLists fills the gMast globals that the first test then dereferences, and
 * FreeMasterLists empties them again, so the load has to come first and the free last. The stream
 * test works on local lists instead.
 */
#include "core/masters/master_catalogue.h"

#include <gtest/gtest.h>

#include "core/masters/master_base.h"

namespace {

TEST(MasterCatalogue, CreatesEveryListBoundToItsFile) {
    LoadMasterLists();
    ASSERT_TRUE(gMastSet && gMastData && gMastFunb && gMastGroup && gMastTawami);
    EXPECT_EQ(gMastSet->GetSheet(3).FileName, "\\MastSet3.CSV");
    EXPECT_EQ(gMastRoom->FileName, "\\MastRoom.CSV");
    EXPECT_EQ(gMastBeamMetal->FileName, "\\MastBeamMetal.CSV");
    EXPECT_EQ(gMastTawami->FileName, "\\MastTawami.CSV");
    EXPECT_EQ(gMastTawami->Current, -1);
    EXPECT_EQ(gMastOpen->FileName, "");
    EXPECT_EQ(gMastData->Specs[0], "標準仕様");
    EXPECT_EQ(gMastRoom->Count(), 0);
    FreeMasterLists();
    EXPECT_FALSE(gMastRoom);
}

TEST(MasterCatalogue, NameTables) {
    EXPECT_STREQ(MastBuzaiKindNames[0], "");
    EXPECT_STREQ(MastBuzaiKindNames[1], "柱");
    EXPECT_STREQ(MastBuzaiKindNames[61], "吊木受け支持梁");
    EXPECT_STREQ(MastBuzaiNames[48], "吊木受支持梁");
    // The entry in MastBuzaiKindPicks is itself an index into MastBuzaiKindNames, so the name
    // takes two lookups.
    EXPECT_STREQ(MastBuzaiKindNames[MastBuzaiKindPicks[7]], "火打ち");
    EXPECT_TRUE(InBeamMetalClassSet(2, 11));
    EXPECT_FALSE(InBeamMetalClassSet(6, 3));
}

}  // namespace

#include "core/masters/material_masters.h"
#include "platform/streams.h"

namespace {

TEST(MasterRecordList, BaseStreamFormKeepsTheCount) {
    TList_BuzaiType types;
    types.Add(std::make_unique<TBuzaiType>(0, "柱"));
    types.Add(std::make_unique<TBuzaiType>(1, "梁"));
    TMemoryStream s;
    types.SaveToStream(s, 0);
    // The count is a little-endian 32-bit integer; the explicit length 4 keeps the zero bytes in
    // the string.
    EXPECT_EQ(s.Bytes(), std::string("\x02\x00\x00\x00", 4));  // records write nothing
    s.SetPosition(0);
    TList_BuzaiType back;
    back.LoadFromStream(s, 0);
    EXPECT_EQ(back.Count(), 2);
    EXPECT_THROW(back.Get(2), EListError);

    // A list whose NewItem gives no record ends empty.
    TList_MastGeneral general;
    s.SetPosition(0);
    general.LoadFromStream(s, 0);
    EXPECT_EQ(general.Count(), 0);

    // These bytes are the count 2147483647 with no data behind it.
    TMemoryStream damaged(std::string("\xFF\xFF\xFF\x7F", 4));
    EXPECT_THROW(back.LoadFromStream(damaged, 0), EReadError);
}

}  // namespace
