/*
 * Checks the text form of input sizes, the stream format of TList_Flpb, and the setup and copying
 * of TSokuWork. The stream test saves a list, edits the saved bytes and loads them into a second
 * list, so it relies on the layout of a count followed by records that each start with their own
 * byte size.
 */
#include "core/masters/globals_records.h"

#include <gtest/gtest.h>

#include "platform/streams.h"
#include "tests/support/byte_builder.h"

namespace {

TEST(GlobalsRecords, InputSizeText) {
    TInputSize s("柱", 0);
    EXPECT_EQ(InputSizeText(s), "-1,-1,-1,-1");
    SetInputSizeText(s, "105,120");
    EXPECT_EQ(s.Size2, 120);
    EXPECT_EQ(s.Size3, -1);
    // Empty text resets all four sizes to -1, including the 105 and 120 just stored.
    SetInputSizeText(s, "");
    EXPECT_EQ(InputSizeText(s), "-1,-1,-1,-1");
    EXPECT_THROW(SetInputSizeText(s, "1,x"), EConvertError);
}

TEST(GlobalsRecords, FlpbStreamSkipsExtraBytesWithinASize) {
    TList_Flpb list;
    auto a = std::make_unique<TFlpb>();
    a->ID = 7;
    a->Points.AddPoint(1, 2, 3, 0);
    a->Points.AddPoint(4, 5, 6, 1);
    list.Add(std::move(a));
    auto b = std::make_unique<TFlpb>();
    b->ID = 9;
    list.Add(std::move(b));
    TMemoryStream s;
    list.Save(s);

    // Widen the first record by four bytes, as a newer writer might.
    std::string bytes = s.Bytes();
    int32_t size = 0;
    // Offset 4 skips the record count. The size includes its own four bytes, so the first record
    // ends at 4 + size.
    std::memcpy(&size, bytes.data() + 4, 4);
    std::string wide = bytes.substr(0, 4);
    wide += TByteBuilder().i32(size + 4).b;
    wide += bytes.substr(8, static_cast<size_t>(size) - 4) + "XXXX" + bytes.substr(4 + static_cast<size_t>(size));
    TMemoryStream in(wide);
    TList_Flpb back;
    back.Load(1, true, in);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.GetItem(0)->ID, 7);
    EXPECT_EQ(back.GetItem(0)->Points.Count(), 2);
    EXPECT_EQ(back.GetItem(1)->ID, 9);
    EXPECT_EQ(back.IndexOfID(9), 1);

    // Two records are announced, the first 65535 bytes long, with no data behind it. The explicit
    // length keeps the zero bytes in the string.
    TMemoryStream bad(std::string("\x02\x00\x00\x00\xFF\xFF\x00\x00", 8));
    EXPECT_THROW(back.Load(1, true, bad), EReadError);
    EXPECT_EQ(back.Count(), 2);
}

TEST(GlobalsRecords, SideHardwareEntries) {
    TSokuWork w;
    TStringList texts;
    texts.Add("a");
    // The codes go to the entries in order, so code 5 is found at index 1.
    w.Setup(2, nullptr, &texts, 1, 0, &texts, {3, 5});
    ASSERT_EQ(w.Entries.Count(), 2);
    EXPECT_EQ(w.Entries.IndexOfCode(5), 1);
    EXPECT_EQ(w.Entries.IndexOfCode(4), -1);
    EXPECT_THROW(w.Entries.GetItem(0)->SetValue(6, 1), ERangeError);
    TSokuWork copy;
    copy.Assign(w);
    EXPECT_EQ(copy.Texts.Count(), 1);
    EXPECT_EQ(copy.Entries.GetItem(1)->Code, 5);
}

}  // namespace
