/*
 * Runs the timber stock list and the deflection list on fixture files, a hand-written row and
 * files they saved themselves. The loading tests fix which defaults an older file's rows take and
 * which row a search accepts. The saving tests write to a scratch folder and load the result into
 * a second list, so a field lost on either side shows up.
 */
#include "core/masters/timber_stock.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

TEST(TimberStock, SpecificationChoiceAndOlderVersionRows) {
    TScratchFolder dir;
    dir.CopyFixture("masters/MastDataList.CSV");
    dir.CopyFixture("masters/MastData2.CSV");
    TList_MastData list;
    list.LoadFromFolder(dir.Path());
    // No 仕様 0: the first one (id 2) becomes current.
    EXPECT_EQ(list.CurrentSpec, 2);
    ASSERT_EQ(list.Specs.Count(), 3);
    EXPECT_EQ(list.Specs[1], "仕様 B");  // quoted: the blank stays
    EXPECT_EQ(list.Specs[2], "仕様C");   // "7 仕様C": the blank splits the items
    EXPECT_EQ(list.Specs.Objects(2), 7);  // a blank separates items too
    ASSERT_EQ(list.Count(), 2);
    const TMastData& r = *list.Get(0);
    EXPECT_EQ(r.Code, 11);
    EXPECT_EQ(r.RawMaterial, "杉");
    EXPECT_EQ(r.SubKind, -1);
    EXPECT_EQ(r.LimitA, 999999);
    EXPECT_EQ(r.Choice, 0);
    Integer m3 = 0, m = 0, len = 0;
    // With thirty price columns in groups of three, group 9 is the last one, columns 27 to 29, so
    // this reads the far end of the row.
    r.GetPrices(9, m3, m, len);
    EXPECT_EQ(len, 29);
    EXPECT_EQ(list.NextCode, 20);

    TStringList lines;
    EXPECT_FALSE(list.FindLengths(0, 1, 2, 3, lines, false));  // SubKind -1 rows are left out
    EXPECT_TRUE(list.FindLengths(0, 1, 2, 3, lines, true));
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[1], "5");
    EXPECT_EQ(lines.Objects(0), 1);
    // The last argument is a bit set of choices: 1u holds only choice 0 and 2u only choice 1.
    EXPECT_TRUE(list.FindMatch(0, 1, 2, 3, 4, 1u));
    EXPECT_FALSE(list.FindMatch(0, 1, 2, 3, 5, 1u));  // Standard 0
    EXPECT_FALSE(list.FindMatch(0, 1, 2, 3, 4, 2u));  // Choice 0 not in the set
    // A search by key ignores the Standard flag, so it finds the second row that FindMatch has
    // just refused.
    EXPECT_EQ(list.IndexOfKey(0, 1, 2, 3, 5), 1);
}

TEST(TimberStock, CurrentSpecOtherThanZeroStays) {
    TScratchFolder dir;
    dir.CopyFixture("masters/MastDataList.CSV");
    TList_MastData list;
    // Set before the load, because loading keeps a current number other than 0 and replaces only
    // 0. No row file for 7 is in the folder, which leaves the list empty without an error.
    list.SetCurrentSpec(7);
    list.LoadFromFolder(dir.Path());
    EXPECT_EQ(list.CurrentSpec, 7);
    EXPECT_EQ(list.Count(), 0);
}

TEST(TimberStock, MissingListIsCreatedAndSaveRoundTrips) {
    TScratchFolder dir;
    TList_MastData list;
    list.LoadFromFolder(dir.Path());
    EXPECT_EQ(dir.Read("MastDataList.CSV"), "1\r\n0,標準仕様\r\n");
    TMastData row(3, 1, 10, 20, 30, 40, 2);
    row.SetRawMaterial("米松");
    row.SetSubKind(1);
    row.SetSubText("KB");
    row.SetPrices(0, 100, 200, 300);
    list.Append(row);
    list.AddSpec("別 仕様");
    list.SaveToFolder(dir.Path(), 10004);
    // The row holds the seven constructor values after a leading 0, then the one price group that
    // was set; the loop fills the other 27 of the 30 prices with zeros.
    std::string expectRow = "0,3,1,10,20,30,40,2,100,200,300";
    for (int i = 3; i < 30; ++i) expectRow += ",0";
    expectRow += ",米松,1,KB,999999,999999,0";
    EXPECT_EQ(dir.Read("MastData.CSV"), "10004\r\n1\r\n" + expectRow + "\r\n");

    TList_MastData back;
    back.LoadFromFolder(dir.Path());
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Get(0)->SubText, "KB");
    ASSERT_EQ(back.Specs.Count(), 2);
    // The blank survives only if the name is quoted on saving, as an unquoted blank splits the
    // items.
    EXPECT_EQ(back.Specs[1], "別 仕様");
    std::vector<TMastData*> common;
    back.ListByPosition(3, &common);
    EXPECT_EQ(common.size(), 1u);
}

TEST(Deflection, OlderVersionDefaultsAndRoundTrip) {
    TList_MastTawami list("\\MastTawami.CSV");
    list.LoadFromFolder(TScratchFolder::FixtureDir("masters"));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.NextCode, 3);
    EXPECT_EQ(list.Current, 1);
    const TMastTawami& s = *list.Get(0);
    // Version 10002: flags inverted, three factors, Embed 1.0.
    EXPECT_FALSE(s.Parts[0].UseMm[0]);
    EXPECT_TRUE(s.Parts[0].UseMm[1]);
    EXPECT_EQ(s.Parts[0].SpanRatio[0], 250);
    EXPECT_EQ(s.Parts[0].LimitMm[2], 10);
    EXPECT_EQ(s.Parts[0].Factor, (std::array<Integer, 3>{3, 1, 4}));
    EXPECT_TRUE(s.Parts[1].UseMm[0]);
    EXPECT_DOUBLE_EQ(s.Parts[1].Embed[2], 1.0);
    EXPECT_EQ(s.Parts[2], TawamiPart{});
    EXPECT_EQ(s.Parts[9].Factor, (std::array<Integer, 3>{2, 1, 2}));

    TMastTawami edited = s;
    edited.Parts[5].Embed = {1.25, 1.5, 2};
    edited.Parts[9].SpanRatio = {300, 250, 200};
    list.Get(0)->Assign(edited);
    TScratchFolder dir;
    list.SaveToFolder(dir.Path());
    TStringList lines;
    lines.SetText(dir.Read("MastTawami.CSV"));
    // Three head lines and one row.
    ASSERT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines[0], "10007");
    TStringList f;
    SplitCommaText(lines[3], f, true);
    // Two leading fields and ten parts of fifteen: three groups of three, three factors and three
    // Embed values, so 2 + 10 * 15 = 152.
    EXPECT_EQ(f.Count(), 152);
    TList_MastTawami back("\\MastTawami.CSV");
    back.LoadFromFolder(dir.Path());
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Get(0)->Parts, edited.Parts);
    EXPECT_EQ(back.Current, 1);
}

TEST(Deflection, MalformedEmbedStopsTheLoad) {
    TScratchFolder dir;
    std::string row = "1,x";
    // Only the last Embed value, "1x", is malformed; every field before it converts. The row must
    // still be dropped whole, which the count of 0 confirms.
    for (int p = 0; p < 10; ++p) row += ",1,200,16,1,200,16,1,200,16,2,1,2,1,1,1x";
    dir.Write("MastTawami.CSV", "10007\r\n2\r\n-1\r\n" + row + "\r\n");
    TList_MastTawami list("\\MastTawami.CSV");
    EXPECT_THROW(list.LoadFromFolder(dir.Path()), EConvertError);
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
