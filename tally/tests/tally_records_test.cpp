/*
 * Pins down the tally's records: when two lines merge, how texts and type names are read, what the
 * two binary files contain, and how summaries are built from the list. The file tests assemble the
 * expected bytes by hand in a TByteBuilder and compare them with what was saved, so a moved,
 * resized or reordered field fails even if saving and loading still agree. The summary tests rely
 * on results being appended to gPreDataList behind the records they were made from, and read them
 * by index.
 */
#include <gtest/gtest.h>

#include "core/masters/general_masters.h"
#include "platform/exceptions.h"
#include "tally/tally_data_file.h"
#include "tally/tally_summary.h"
#include "tally/tests/tally_fixture.h"
#include "tests/support/byte_builder.h"

namespace {

class TallyRecordsTest : public TallyTest {};

TEST_F(TallyRecordsTest, MergeRuleComparesTrimmedTextsAndExactSizes) {
    TPreData a = Line(0, 3000);
    a.Name = "土台";
    a.GridText = "い1～い3";
    // Returns the index of the record that took the line: 0 for the new one here, and 0 again
    // whenever a later line merges into it.
    EXPECT_EQ(AddOrMergePreData(a), 0);
    TPreData b = a;
    b.Name = "土台  ";
    b.GridText = "ろ1";
    b.Count = 2;
    EXPECT_EQ(AddOrMergePreData(b), 0);  // trailing blanks merge
    // Name and grid text are out of the way by now, so the length alone decides: 0.001 is a real
    // difference, while 3e-9 below is rounding noise.
    b.Length = a.Length + 0.001;
    EXPECT_EQ(AddOrMergePreData(b), 1);  // 0.001 mm apart stays two lines
    // The same length worked out from end points 123 m from the plan's
    // origin, a few 1e-9 mm off either way, is the same stock.
    b.Count = 1;
    b.Length = a.Length + 3e-9;
    EXPECT_EQ(AddOrMergePreData(b), 0);
    b.Length = a.Length - 3e-9;
    EXPECT_EQ(AddOrMergePreData(b), 0);
    ASSERT_EQ(gPreDataList->Count(), 2);
    // 1 from a, 2 from the first b and 1 from each of the two nearly equal lengths make 5.
    EXPECT_EQ(Rec(0).Count, 5);
    // The merged record keeps the grid text of the line that created it as its first piece.
    EXPECT_EQ(Rec(0).PieceGrid[0].str(), "い1～い3");
    EXPECT_EQ(Rec(0).OrderNo, 0);
    EXPECT_EQ(Rec(1).OrderNo, 1);
    TPreData joint = a;
    // A line of category 4 is not taken at all: the result is -1 and the list does not grow.
    joint.Category = 4;
    EXPECT_EQ(AddOrMergePreData(joint), -1);
    EXPECT_EQ(gPreDataList->Count(), 2);
}

TEST_F(TallyRecordsTest, ClearEmptiesEverythingAndTextsKeepTheirWidth) {
    TPreData r;
    EXPECT_EQ(r.MasterIndex, -1);
    r.Name = "とても長い名前の金物ですとても長い";  // 34 bytes
    // The field is 20 bytes wide, so ten of the 17 two-byte characters remain.
    EXPECT_EQ(r.Name.str().size(), 20u);
    r.Clear();
    EXPECT_TRUE(r.Name.empty());
    // Cleared means -1, not 0, since 0 is the index of the first master.
    EXPECT_EQ(r.MasterIndex, -1);
}

TEST(TTeiDat, TextFormRoundTripsAndShortTextsKeepZeros) {
    TTeiDat t;
    // Only the length is given; the missing fields read as zero or false.
    t.FromText("2000");
    EXPECT_EQ(t.Length, 2000);
    EXPECT_FALSE(t.Usable);
    EXPECT_EQ(t.Preferred, 0);
    EXPECT_EQ(t.Price, 0);
    // The fields are length, usable mark, preferred mark, price and three more numbers. The mark
    // is written as -1 for true, and ToText must give back the same text.
    t.FromText("3650.5,-1,1,2400,7,8,9");
    EXPECT_TRUE(t.Usable);
    EXPECT_EQ(t.Preferred, 1);
    EXPECT_EQ(t.Price, 2400);
    EXPECT_EQ(t.ToText(), "3650.5,-1,1,2400,7,8,9");
}

TEST(TList_MasterData, TypeNamesFromTheMasterWithGroupsOfEqualNames) {
    TList_MasterData builtIn;
    std::string name;
    EXPECT_TRUE(builtIn.GetTypeName(19, name));
    EXPECT_EQ(name, "野地合板");
    TList_MastGeneral names("\\MastBuzaiSyukei.CSV");
    TMastGeneral row;
    for (int code = 0; code < 3; ++code) {
        // Codes 0 and 2 get the same name on purpose, to form a group.
        row.SetName(code == 2 ? "柱" : (code == 1 ? "横架材" : "柱"));
        names.Append(row);
    }
    TList_MasterData list(&names);
    EXPECT_TRUE(list.GetTypeName(0, name));
    // False means the type shares its name with an earlier one. The name is still filled in, and
    // Group gives the first type of that name, 0.
    EXPECT_FALSE(list.GetTypeName(2, name));  // named like type 0
    EXPECT_EQ(name, "柱");
    EXPECT_EQ(list.GetType(2).Group, 0);
    EXPECT_TRUE(list.GetTypeName(3, name));  // no row: built-in name
    EXPECT_EQ(name, "土台");
    // 49 is out of range and throws; it does not answer false.
    EXPECT_THROW(list.GetTypeEnabled(49), ERangeError);
}

TEST_F(TallyRecordsTest, KmfRowsAre138BytesAndAnEmptyListLeavesTheFile) {
    TList_KidoriMast list("柱");
    TKidoriMast row;
    row.Usable = 1;
    row.Preferred = 0;
    row.MaterialCode = 4;
    row.KeyWidth = 5;
    row.KeyHeight = 6;
    row.StockCode = 7;
    // There are ten price slots, 0 to 9. Filling the first and the last shows a shift anywhere
    // between them.
    row.SetCubicPrice(0, 80000);
    row.SetMetrePrice(9, 1500);
    row.SetStockPrice(9, 4200);
    list.Add(row);
    std::string folder = fRoot.Path() + "Kidori";
    ForceDirectories(folder);
    list.SaveToFolder(folder);

    TByteBuilder want;
    // Two leading integers, the second being the number of rows, then the row: 2 marks, 4 integers
    // and 10 slots of three prices, 2 + 16 + 120 = 138 bytes.
    want.i32(1).i32(1).u8(1).u8(0).i32(4).i32(5).i32(6).i32(7).i32(80000).i32(0).i32(0);
    for (int u = 1; u < 9; ++u) want.i32(0).i32(0).i32(0);
    want.i32(0).i32(1500).i32(4200);
    EXPECT_EQ(want.size(), 8u + 138u);
    EXPECT_EQ(LoadFileBytes(folder + "/柱.kmf"), want.b);

    TList_KidoriMast back("柱");
    back.LoadFromFolder(folder);
    ASSERT_EQ(back.Count(), 1);
    TKidoriMast* found = nullptr;
    ASSERT_TRUE(back.Find(4, 5, 6, 7, found));
    EXPECT_EQ(found->GetPrices(9).Stock, 4200);
    EXPECT_THROW(found->GetPrices(10), ERangeError);

    TList_KidoriMast empty("柱");
    // Saving an empty list writes nothing, so the rows saved before survive.
    empty.SaveToFolder(folder);
    EXPECT_EQ(LoadFileBytes(folder + "/柱.kmf"), want.b);

    // The header announces 3 rows but only one follows. Loading must throw and leave the list
    // empty, not half filled.
    SaveFileBytes(folder + "/梁.kmf", TByteBuilder().i32(1).i32(3).raw(want.b.substr(8)).b);
    TList_KidoriMast shortFile("梁");
    EXPECT_THROW(shortFile.LoadFromFolder(folder), EReadError);
    EXPECT_EQ(shortFile.Count(), 0);
    TList_KidoriMast missing("母屋");
    // A file that is not there is no error: the list just stays empty.
    missing.LoadFromFolder(folder);
    EXPECT_EQ(missing.Count(), 0);
}

// One record laid out field by field as the file stores it.
TByteBuilder RecordBytes(const TPreData& r) {
    TByteBuilder b;
    b.i32(r.ReportKind).u8(r.WorkFlag).u8(r.Floor).u8(r.Category).u8(r.MemberType);
    b.text(20, r.UnitName.str()).text(20, r.Name.str()).text(20, r.LayoutName.str()).text(40, r.GridText.str());
    b.text(20, r.MachiningNo.str());
    b.f64s({r.TotalLength, r.StockLength, r.RemnantLength, r.Width, r.Height, r.Length});
    b.i32(r.UnitPrice).i32(r.Count).i32(r.MasterIndex).i32(r.RoundedLength).u8(r.PriceUnit).u8(r.PieceCount);
    for (size_t i = 0; i < 15; ++i) {
        b.f64(r.PieceLength[i]).text(20, r.PieceName[i].str()).u8(r.PieceFloor[i]);
        b.text(40, r.PieceGrid[i].str()).text(50, r.PieceNote[i].str()).text(20, r.PieceMachiningNo[i].str());
        b.u8(r.PieceFlag[i]);
    }
    b.f64(r.Volume).text(50, r.Note.str());
    b.i32(r.RowNo).i32(r.PanelKind).i32(r.BoxQuantity).i32(r.Seq).i32(r.OrderNo).i32(r.Reserved);
    for (Integer v : r.Values) b.i32(v);
    for (const auto& p : r.PieceValues)
        for (Integer v : p) b.i32(v);
    b.text(20, r.PackGroup.str());
    return b;
}

TEST_F(TallyRecordsTest, TallyDataFileMatchesTheLayoutByteForByte) {
    TPreData r;
    r.ReportKind = 1;
    r.WorkFlag = 1;
    r.Floor = 2;
    r.Category = 5;
    r.MemberType = 28;
    r.UnitName = "個";
    r.Name = "ホゾ";
    r.LayoutName = "C12";
    r.GridText = "い1,ろ2";
    r.MachiningNo = "K-001";
    r.TotalLength = 3996.5;
    r.StockLength = 4000;
    r.RemnantLength = 3.5;
    r.Width = 105;
    r.Height = 120;
    r.Length = 2730.25;
    r.UnitPrice = 1500;
    r.Count = 3;
    r.MasterIndex = 0;
    r.RoundedLength = 2731;
    r.PriceUnit = 1;
    r.PieceCount = 2;
    r.PieceLength[1] = 1990;
    // Index 14 is the last piece and [14][9] below the last piece value, so the far ends of the
    // arrays are covered too.
    r.PieceName[14] = "末";
    r.PieceFloor[14] = 6;
    r.PieceGrid[0] = "は3";
    r.PieceNote[2] = "備考";
    r.PieceMachiningNo[1] = "K-2";
    r.PieceValues[14][9] = -7;
    r.Volume = 1.25e7;
    r.Note = "メモ";
    r.BoxQuantity = 50;
    r.OrderNo = 0;
    r.Values[0] = 11;
    r.PackGroup = "G1";
    gPreDataList->AddCopy(r);
    gTallyPriceUser = 9;
    int m = AddMaster({"4000,-1,1,2400,0,0,0", "3000.5,0,0,0,1,2,3"}, 4, 5, 6);
    // AddMaster in the fixture makes masters of type 0; another value lets the type byte be told
    // apart from zero.
    gMasterDataList->GetItem(m)->MasterType = 3;
    AddMaster({}, 7, 8, 9);

    std::string path = gDataDir + "/PreD.Dat";
    SaveTallyData(path);
    std::string bytes = LoadFileBytes(path);

    TByteBuilder want;
    // Version text, price user, number of records, the records, then the number of masters.
    want.raw("1.00.00.06").i32(9).i32(1).raw(RecordBytes(r).b).i32(2);
    // A master takes 1 + 4 * 4 = 17 bytes, the last integer being its number of stock lengths, and
    // each stock length 8 + 2 + 16 = 26. The -1 of the text form is stored as a byte of 1.
    want.u8(3).i32(4).i32(5).i32(6).i32(2);
    want.f64(4000).u8(1).u8(1).i32(2400).i32(0).i32(0).i32(0);
    want.f64(3000.5).u8(0).u8(0).i32(0).i32(1).i32(2).i32(3);
    want.u8(0).i32(7).i32(8).i32(9).i32(0);  // no stock lengths: 17 bytes
    EXPECT_EQ(RecordBytes(r).size(), 3103u);
    // 3211 bytes in all. Sizes are compared first, so a missing field shows as a number before the
    // long byte comparison.
    EXPECT_EQ(bytes.size(), 10u + 4 + 4 + 3103 + 4 + (17 + 2 * 26) + 17);
    EXPECT_EQ(bytes, want.b);
    // "ホゾ": length byte 4, the CP932 bytes, 16 zero bytes.
    EXPECT_EQ(bytes.substr(18 + 29, 21), std::string("\x04\x83\x7A\x83\x5D") + std::string(16, '\0'));
}

TEST_F(TallyRecordsTest, OneRecordFileLengthAndAnEmptyTallyRemovesTheFile) {
    TPreData r;
    r.Name = "ホゾ";
    gPreDataList->AddCopy(r);
    std::string path = gDataDir + "/" + TallyDataFileName(0);
    SaveTallyData(path);
    EXPECT_EQ(FileSizeOf(path), 10 + 4 + 4 + 3103 + 4);
    // 18 bytes of header, then 8 bytes of leading fields and the 21 of UnitName bring the name to
    // offset 47.
    EXPECT_EQ(LoadFileBytes(path).substr(18 + 29, 5), "\x04\x83\x7A\x83\x5D");
    gPreDataList->Clear();
    // With no records left, saving deletes the file, so an old tally cannot be read back.
    SaveTallyData(path);
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(TallyDataFileName(3), "PreD3.Dat");
    // Report kinds past 3 have no data file, which the empty name says.
    EXPECT_EQ(TallyDataFileName(4), "");
}

TEST_F(TallyRecordsTest, AFailedWriteLeavesTheOldFile) {
    std::string path = gDataDir + "/PreD.Dat";
    SaveFileBytes(path, "old");
    gPreDataList->AddCopy(TPreData{});
    // A folder of that name in the way: the new file cannot take its place.
    std::string blocked = gDataDir + "/sub";
    // Creates the target path itself as a folder, so putting the file there has to fail.
    ForceDirectories(blocked + "/PreD.Dat");
    EXPECT_ANY_THROW(SaveTallyData(blocked + "/PreD.Dat"));
    EXPECT_TRUE(DirectoryExists(blocked + "/PreD.Dat"));
    EXPECT_EQ(LoadFileBytes(path), "old");
}

class TallySummaryTest : public TallyTest {};

TEST_F(TallySummaryTest, StockTakeOffCountsOneStockLengthPerStockRecord) {
    int m = AddMaster({"4000,-1,1,0,0,0,0"});
    // Count is 0 here, so the numbers expected below cannot come from adding up Count.
    TPreData s = Line(m, 0, 0);
    s.ReportKind = 1;
    s.StockLength = 4000;
    for (Byte pieces : {Byte(1), Byte(3), Byte(2)}) {
        s.PieceCount = pieces;
        gPreDataList->AddCopy(s);
    }
    s.StockLength = 3000;
    gPreDataList->AddCopy(s);
    s.ReportKind = 0;  // a member line is no stock record
    gPreDataList->AddCopy(s);
    // Five records are in the list; the two stock lengths add one result each, at index 5 and 6.
    // The three records of 4000 hold 6 pieces together but count as 3, one per stock length used.
    MakeKibiroi(ReportKinds({1, 18}), 2, 0);
    ASSERT_EQ(gPreDataList->Count(), 7);
    EXPECT_EQ(Rec(5).ReportKind, 2);
    EXPECT_EQ(Rec(5).StockLength, 4000);
    EXPECT_EQ(Rec(5).Count, 3);
    EXPECT_EQ(Rec(6).StockLength, 3000);
    EXPECT_EQ(Rec(6).Count, 1);
}

TEST_F(TallySummaryTest, HardwareListSumsByNameAndMasterAndKeepsBraceLengths) {
    // Run on an empty list first: nothing to sum, nothing appended.
    MakeHardwareTally(3);
    EXPECT_EQ(gPreDataList->Count(), 0);
    TPreData h;
    h.Category = 5;
    h.MemberType = 1;
    h.Name = "羽子板ﾎﾞﾙﾄ";
    h.Count = 2;
    gPreDataList->AddCopy(h);
    h.Count = 3;
    gPreDataList->AddCopy(h);
    // Up to here MasterIndex is -1. The 2 and 3 already added sum to 5, while this one stays a
    // separate line of 3.
    h.MasterIndex = 4;  // same name, another master
    gPreDataList->AddCopy(h);
    TPreData brace = h;
    brace.Name = "鋼製火打";
    brace.MasterIndex = 2;
    // The brace's rounded length comes back as StockLength in its summary line, 1200.
    brace.RoundedLength = 1200;
    brace.Count = 1;
    gPreDataList->AddCopy(brace);
    MakeHardwareTally(3);
    // The four source records stay in place, so the summary starts at index 4.
    ASSERT_EQ(gPreDataList->Count(), 4 + 3);
    // CP932 byte order: 羽 (0x8948) before 鋼 (0x8D7C).
    EXPECT_EQ(Rec(4).Name.str(), "羽子板ﾎﾞﾙﾄ");
    EXPECT_EQ(Rec(4).Count, 5);
    // Summary lines carry type 28 in place of the 1 of their sources.
    EXPECT_EQ(Rec(4).MemberType, 28);
    EXPECT_EQ(Rec(4).ReportKind, 3);
    EXPECT_EQ(Rec(4).StockLength, 0);
    EXPECT_EQ(Rec(5).Count, 3);
    EXPECT_EQ(Rec(5).MasterIndex, 4);
    EXPECT_EQ(Rec(6).Name.str(), "鋼製火打");
    EXPECT_EQ(Rec(6).StockLength, 1200);
}

}  // namespace
