/*
 * Checks the file form of the TStatement_NG list against bytes put together by hand, so that a
 * mistake shared by saving and loading cannot hide. Header and Record build the expected layout, a
 * 64-byte header, a count and then the records, and the damage cases alter one value of it at a
 * time. Loading answers 1 or 0 and saving to an empty folder name raises.
 */
#include "report/tables/ng_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "report/tests/report_test_folder.h"
#include "tests/support/byte_builder.h"

namespace {

// 26 bytes of text and 38 zeros make 64, which is why a file with its 4-byte count and no records
// is 68 bytes long.
TByteBuilder Header() {
    TByteBuilder b;
    b.raw("QMT Kolvanta StaNver010001").zeros(38);
    return b;
}

// A record as the file lays it out: length, page, five headings, text.
TByteBuilder Record(int32_t Length, int32_t Page, std::vector<int32_t> Headings, int64_t TextLength,
                    std::string_view Text) {
    TByteBuilder b;
    b.i32(Length).i32(Page);
    for (int32_t h : Headings) b.i32(h);
    b.i32(TextLength).raw(Text);
    return b;
}

// The list of one record: page 5, headings 3, 2, 0, 0, 0, "偏心率".
struct TOneRecord : TStatement_NG {
    TOneRecord() {
        const int32_t headings[] = {3, 2, 0, 0, 0};
        List.Add(5, headings);
        List.GetItem(0)->Text = "偏心率";
    }
};

std::string OneRecordBytes() {
    TByteBuilder b = Header();
    // 38 is 32 bytes of fields and 6 of text, two for each of the three characters.
    b.i32(1).raw(Record(38, 5, {3, 2, 0, 0, 0}, 6, "偏心率").b);
    return b.b;
}

// A list with a record in it, to show that a load empties it first.
void Prefill(TStatement_NG& Ng) {
    const int32_t headings[] = {1, 1, 1, 1, 1};
    Ng.List.Add(9, headings);
}

}  // namespace

TEST(NGListFile, OneRecordIsTheBytesAssembledByHand) {
    const std::string want = OneRecordBytes();
    // 64 for the header, 4 for the count and 38 for the record.
    ASSERT_EQ(want.size(), 106u);
    EXPECT_EQ(TOneRecord().SaveToBytes(), want);

    TStatement_NG back;
    EXPECT_EQ(back.LoadFromBytes(want), 1);
    ASSERT_EQ(back.List.Count(), 1);
    const TStatement_NG_Data r = *back.List.GetItem(0);
    EXPECT_EQ(r.Page, 5);
    EXPECT_EQ(r.Heading1, 3);
    EXPECT_EQ(r.Heading2, 2);
    EXPECT_EQ(r.Heading3 + r.Heading4 + r.Heading5, 0);
    EXPECT_EQ(r.Text, "偏心率");
}

TEST(NGListFile, EmptyListIsHeaderAndCountAndEmptyTextIs32Bytes) {
    TStatement_NG ng;
    TByteBuilder want = Header();
    want.i32(0);
    EXPECT_EQ(ng.SaveToBytes(), want.b);
    EXPECT_EQ(want.size(), 68u);
    EXPECT_EQ(ng.LoadFromBytes(want.b), 1);
    EXPECT_EQ(ng.List.Count(), 0);

    const int32_t headings[] = {1, 0, 0, 0, 0, 7};  // more than five: the first five count
    ng.List.Add(2, headings);
    TByteBuilder one = Header();
    one.i32(1).raw(Record(32, 2, {1, 0, 0, 0, 0}, 0, "").b);
    EXPECT_EQ(ng.SaveToBytes(), one.b);
}

TEST(NGListFile, FewerThanFiveHeadingsAreRefused) {
    TStatement_NG ng;
    const int32_t headings[] = {1, 2, 3, 4};
    EXPECT_THROW(ng.List.Add(1, headings), ERangeError);
    EXPECT_EQ(ng.List.Count(), 0);
}

TEST(NGListFile, LongerRecordIsSkippedToItsEndAndNegativeTextLengthIsEmpty) {
    TByteBuilder b = Header();
    // 40 is 32 + 2 bytes of text + the 6 appended next. The reader must move on by this length;
    // stopping after "ab" would take the X bytes for the length of the second record.
    TByteBuilder first = Record(40, 1, {1, 0, 0, 0, 0}, 2, "ab");
    first.raw("XXXXXX");  // fields of a later version
    TByteBuilder second = Record(32, 2, {2, 0, 0, 0, 0}, -5, "");
    b.i32(2).raw(first.b).raw(second.b);
    TStatement_NG ng;
    EXPECT_EQ(ng.LoadFromBytes(b.b), 1);
    ASSERT_EQ(ng.List.Count(), 2);
    EXPECT_EQ(ng.List.GetItem(0)->Text, "ab");
    EXPECT_EQ(ng.List.GetItem(1)->Page, 2);
    EXPECT_EQ(ng.List.GetItem(1)->Text, "");
}

// Damaged or foreign files load nothing, at once, whatever the list held.
TEST(NGListFile, DamagedFilesLoadAsEmptyLists) {
    const std::string good = OneRecordBytes();
    auto withRecord = [](TByteBuilder Rec, int32_t Count = 1) {
        TByteBuilder b = Header();
        b.i32(Count).raw(Rec.b);
        return b.b;
    };
    std::string badVersion = good;
    // Offsets 20 to 25 hold the version digits, so this spoils the third; offset 16 below is the N
    // of "StaNver".
    badVersion[22] = 'x';
    std::string foreign = good;
    foreign[16] = 'K';  // "StaKver", another report file
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"length 0", withRecord(Record(0, 5, {3, 2, 0, 0, 0}, 6, "偏心率"))},
        {"negative length", withRecord(Record(-38, 5, {3, 2, 0, 0, 0}, 6, "偏心率"))},
        {"length below the fields", withRecord(Record(31, 5, {3, 2, 0, 0, 0}, 6, "偏心率"))},
        {"length beyond the end", withRecord(Record(39, 5, {3, 2, 0, 0, 0}, 6, "偏心率"))},
        {"text length 2^31-1", withRecord(Record(38, 5, {3, 2, 0, 0, 0}, 2147483647, "偏心率"))},
        {"text beyond its record", withRecord(Record(36, 5, {3, 2, 0, 0, 0}, 6, "偏心率"))},
        {"count 2^31-1", withRecord(Record(38, 5, {3, 2, 0, 0, 0}, 6, "偏心率"), 2147483647)},
        {"count beyond the records", withRecord(Record(38, 5, {3, 2, 0, 0, 0}, 6, "偏心率"), 2)},
        {"negative count", withRecord(Record(38, 5, {3, 2, 0, 0, 0}, 6, "偏心率"), -1)},
        {"no count", Header().b},
        {"short header", good.substr(0, 30)},
        {"bad version digits", badVersion},
        {"foreign magic", foreign},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TStatement_NG ng;
        Prefill(ng);
        EXPECT_EQ(ng.LoadFromBytes(c.bytes), 0);
        // A load is all or nothing: with count 2 and one sound record, that record is dropped too.
        EXPECT_EQ(ng.List.Count(), 0);
    }
}

TEST(NGListFile, SaveWritesTheFileAndLoadReadsIt) {
    TReportTestFolder dir;
    const std::string folder = dir.Path() + "/壁量計算書";  // created by the save
    TOneRecord().SaveToFile(folder);
    EXPECT_EQ(LoadFileBytes(folder + "/StaNG.dat"), OneRecordBytes());

    // A second save replaces the file and leaves nothing beside it.
    TStatement_NG empty;
    empty.SaveToFile(folder);
    // The 106 bytes of the first save are gone: an empty list is header and count, 64 + 4.
    EXPECT_EQ(FileSizeOf(folder + "/StaNG.dat"), 68);
    EXPECT_EQ(ListFolder(folder, "*", faAnyFile).size(), 1u);

    TOneRecord().SaveToFile(folder);
    TStatement_NG back;
    EXPECT_EQ(back.LoadFromFile(folder), 1);
    ASSERT_EQ(back.List.Count(), 1);
    EXPECT_EQ(back.List.GetItem(0)->Text, "偏心率");
}

TEST(NGListFile, LoadingCreatesNothingAndEmptiesTheList) {
    TReportTestFolder dir;
    const std::string missing = dir.Path() + "/構造計算書";
    TStatement_NG ng;
    Prefill(ng);
    EXPECT_EQ(ng.LoadFromFile(missing), 0);
    EXPECT_EQ(ng.List.Count(), 0);
    // Saving creates the folder, but a load must leave the disk as it was.
    EXPECT_FALSE(DirectoryExists(missing));

    Prefill(ng);
    EXPECT_EQ(ng.LoadFromFile(dir.Path()), 0);  // folder there, file not
    EXPECT_EQ(ng.List.Count(), 0);

    Prefill(ng);
    EXPECT_EQ(ng.LoadFromFile(""), 0);
    EXPECT_EQ(ng.List.Count(), 0);
}

TEST(NGListFile, SavingWithoutAProjectFolderRaises) {
    // Unlike a load, which answers 0 for an empty folder name, a save raises, so the caller learns
    // that nothing was written.
    EXPECT_THROW(TOneRecord().SaveToFile(""), EInOutError);
}

TEST(ReportSabun, ClearEmptiesTheThreeLists) {
    TStatement_Sabun s;
    s.List1.Add(std::make_unique<TStatement_Sabun_Data>());
    s.List3.Add(std::make_unique<TStatement_Sabun_Data>());
    s.Clear();
    // Counts cannot be negative, so a sum of 0 means that each list is empty, including List2,
    // which was never filled.
    EXPECT_EQ(s.List1.Count() + s.List2.Count() + s.List3.Count(), 0);
}
