/*
 * Checks a bounds-checked reader over a byte string, and the builder that lays out its test data.
 * Values are written in a known order and read back in the same order, with some byte strings laid
 * out by hand so that an error shared by builder and reader would show. Reads, skips and
 * sub-ranges start at the current position, while seeks, looks and ranges take offsets from the
 * start. A checked step that fails raises EByteRangeError without moving; padded reads go past the
 * end and give zeros.
 */
#include "platform/byte_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/byte_builder.h"

namespace {

TEST(ByteReader, TypedReadsTakeLittleEndianValuesInOrder) {
    TByteBuilder b;
    // The 64-bit value lies outside the 32-bit range, so a read that dropped the upper half would
    // show.
    b.u8(0xFE).i16(-2).i32(-123456789).u32(0xDEADBEEF).i64(-5000000000LL).f64(-0.1).raw("ab");
    const std::string bytes = b.b;
    TByteReader r(bytes);
    EXPECT_EQ(r.Size(), 1u + 2 + 4 + 4 + 8 + 8 + 2);
    EXPECT_EQ(r.U8(), 0xFE);
    EXPECT_EQ(r.I16(), -2);
    EXPECT_EQ(r.I32(), -123456789);
    EXPECT_EQ(r.U32(), 0xDEADBEEFu);
    EXPECT_EQ(r.I64(), -5000000000LL);
    EXPECT_EQ(r.F64(), -0.1);
    EXPECT_EQ(r.Left(), 2u);
    EXPECT_EQ(r.Bytes(2), "ab");
    EXPECT_TRUE(r.AtEnd());
    // Hand-laid bytes of 0x01020304 and 1.0 (IEEE 754: 3FF0 0000 0000 0000).
    const std::string hand("\x04\x03\x02\x01\x00\x00\x00\x00\x00\x00\xF0\x3F", 12);
    // The explicit length 12 above is needed because the literal holds zero bytes, which would
    // otherwise end the string early.
    TByteReader h(hand);
    EXPECT_EQ(h.I32(), 0x01020304);
    EXPECT_EQ(h.F64(), 1.0);
}

// Each step runs on a 6-byte image; a step that passes the end raises the
// one damage signal and leaves the position where it was.
TEST(ByteReader, EveryStepPastTheEndIsDamage) {
    const std::string bytes("\x01\x02\x03\x04\x05\x06", 6);
    struct Case {
        const char* what;
        std::function<void(TByteReader&)> step;
        bool damaged;
    };
    // Each step starts at position 2 with four bytes left. The huge counts catch a bound tested by
    // adding: SIZE_MAX + 1 wraps to 0 and would look as if it were inside.
    const Case cases[] = {
        {"read the last four", [](TByteReader& r) { r.I32(); }, false},
        {"read eight of six", [](TByteReader& r) { r.F64(); }, true},
        {"seek to the end", [](TByteReader& r) { r.Seek(6); }, false},
        {"seek past the end", [](TByteReader& r) { r.Seek(7); }, true},
        {"skip all", [](TByteReader& r) { r.Skip(4); }, false},
        {"skip past the end", [](TByteReader& r) { r.Skip(5); }, true},
        {"skip back", [](TByteReader& r) { r.Skip(-1); }, true},
        {"skip a huge count", [](TByteReader& r) { r.Skip(INT64_MAX); }, true},
        {"take a huge count", [](TByteReader& r) { r.Take(SIZE_MAX); }, true},
        {"look at a range inside", [](TByteReader& r) { r.At(2, 4); }, false},
        {"look at a range past the end", [](TByteReader& r) { r.At(3, 4); }, true},
        {"look far past the end", [](TByteReader& r) { r.At(SIZE_MAX, 1); }, true},
        {"a sub-range of what is left", [](TByteReader& r) { r.Sub(4); }, false},
        {"a sub-range longer than what is left", [](TByteReader& r) { r.Sub(5); }, true},
        {"a range past the end", [](TByteReader& r) { r.Range(5, 2); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TByteReader r(bytes);
        r.Skip(2);
        if (c.damaged) {
            EXPECT_THROW(c.step(r), EByteRangeError);
            EXPECT_EQ(r.Pos(), 2u);
        } else {
            EXPECT_NO_THROW(c.step(r));
        }
    }
    TByteReader empty;
    EXPECT_TRUE(empty.AtEnd());
    EXPECT_THROW(empty.U8(), EByteRangeError);
}

TEST(ByteReader, SubRangesEndWhereTheirRecordEnds) {
    TByteBuilder b;
    b.i32(7).i32(8).i32(9);
    TByteReader r(b.b);
    r.Skip(4);
    TByteReader record = r.Sub(4);
    EXPECT_EQ(r.Pos(), 8u);  // the outer reader is past the record
    EXPECT_EQ(record.Pos(), 0u);
    EXPECT_EQ(record.Size(), 4u);
    EXPECT_EQ(record.I32(), 8);
    EXPECT_THROW(record.U8(), EByteRangeError);  // the next record's bytes are not this one's
    // Range takes an absolute offset and leaves the outer position at 8, so the I32 below reads
    // the same 9 again; Sub above moved it on.
    TByteReader last = r.Range(8, 4);
    EXPECT_EQ(last.I32(), 9);
    EXPECT_EQ(r.Pos(), 8u);
    EXPECT_EQ(r.I32(), 9);
}

TEST(ByteReader, PaddedReadsGiveZerosPastTheEnd) {
    const std::string bytes("\x01\x02\x03", 3);
    TByteReader r(bytes);
    EXPECT_EQ(r.GetPadded<int16_t>(), 0x0201);
    // The position moves by the full size of the type, to 2 + 4 = 6 on a 3-byte image, and Left
    // must then give 0 rather than wrap below zero.
    EXPECT_EQ(r.GetPadded<int32_t>(), 0x03);  // one byte there, three zeros
    EXPECT_EQ(r.Pos(), 6u);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.Left(), 0u);
    EXPECT_EQ(r.GetPadded<double>(), 0.0);
    EXPECT_THROW(r.U8(), EByteRangeError);  // checked reads still refuse
}

TEST(ByteBuilder, TextFieldsAndSizedItems) {
    TByteBuilder b;
    b.text(4, "ab").str("xyz");
    // The literals are split because "\x02ab" would be read as one hexadecimal escape. The text
    // field is a length byte and 4 bytes filled with zeros; str puts a 32-bit length before its
    // bytes: 5 + 4 + 3 = 12.
    EXPECT_EQ(b.b, std::string("\x02" "ab\0\0" "\x03\0\0\0" "xyz", 12));
    TByteBuilder body;
    body.u8(9);
    TByteBuilder item;
    item.sized(body);
    // The stored size counts its own four bytes, so a body of one byte gives 5.
    EXPECT_EQ(item.b, std::string("\x05\0\0\0\x09", 5));
    EXPECT_THROW(TByteBuilder().text(1, "ab"), std::invalid_argument);
}

}  // namespace
