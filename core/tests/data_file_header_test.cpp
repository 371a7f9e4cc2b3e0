/*
 * Pins the 64-byte header of the data files by comparing it with bytes laid out by hand. Assemble
 * builds such a header independently of the code under test; the tests match it against
 * MakeDataFileHeader and feed it to ReadDataFileHeader. They cover the kinds listed, damaged and
 * foreign input, and the conversion mark.
 */
#include "core/text/data_file_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Header bytes assembled from the layout: 20-byte magic, six digits, NUL fill.
std::vector<uint8_t> Assemble(const std::string& magic, const std::string& digits, const std::string& conv = "") {
    // Digits go to bytes 20 to 25 and the mark to byte 27, so byte 26 stays NUL between them. The
    // magic must be 20 bytes long, or the digits would overwrite its end or leave a gap.
    std::vector<uint8_t> b(64, 0);
    std::copy(magic.begin(), magic.end(), b.begin());
    std::copy(digits.begin(), digits.end(), b.begin() + 20);
    std::copy(conv.begin(), conv.end(), b.begin() + 27);
    return b;
}

TEST(DataFileHeader, WrittenHeaderMatchesLayout) {
    struct Case {
        TDataFileKind kind;
        std::string magic;
        std::string digits;
    };
    const Case cases[] = {
        {TDataFileKind::Plan, "QMT Kolvanta 平面ver", "010105"},
        {TDataFileKind::Roof, "QMT Kolvanta 屋根ver", "010030"},
        {TDataFileKind::Nktn, "QMT Kolvanta 軒天ver", "010002"},
        {TDataFileKind::Kana, "QMT Kolvanta 仕口ver", "010020"},
        {TDataFileKind::Keisan, "QMT Kolvanta 計算ver", "010009"},
        {TDataFileKind::StaKjn, "QMT Kolvanta StaKver", "010002"},
        {TDataFileKind::StaPage, "QMT Kolvanta StaPver", "010001"},
        {TDataFileKind::StaNG, "QMT Kolvanta StaNver", "010001"},
        {TDataFileKind::StaChkList, "QMT Kolvanta StaCver", "010001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        // The sum is 13 bytes of prefix, 4 for two kanji and 3 for "ver", so the literals need a
        // character set with two bytes per kanji; in UTF-8 they would be 22 long.
        ASSERT_EQ(c.magic.size(), 20u);
        TDataFileHeader h = MakeDataFileHeader(c.kind);
        EXPECT_EQ(std::vector<uint8_t>(h.begin(), h.end()), Assemble(c.magic, c.digits));
    }
}

// The plan reader gets every case. The six digits are read as one decimal number, so 010001 gives
// 10001, and a higher version than the written 010105 is still accepted. A refused header reports
// version 0 and no conversion.
TEST(DataFileHeader, ReadCases) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        THeaderCheck result;
        int32_t version;
        bool converted;
    };
    std::vector<uint8_t> truncated = Assemble("QMT Kolvanta 平面ver", "010001");
    // Cuts inside the magic, so even the kind cannot be confirmed.
    truncated.resize(15);
    const Case cases[] = {
        {"plain", Assemble("QMT Kolvanta 平面ver", "010001"), THeaderCheck::Ok, 10001, false},
        {"converted", Assemble("QMT Kolvanta 平面ver", "010001", "CONV"), THeaderCheck::Ok, 10001, true},
        {"newer than known", Assemble("QMT Kolvanta 平面ver", "020000"), THeaderCheck::Ok, 20000, false},
        {"roof file to plan reader", Assemble("QMT Kolvanta 屋根ver", "010030"), THeaderCheck::Foreign, 0, false},
        {"truncated", truncated, THeaderCheck::Foreign, 0, false},
        {"empty", {}, THeaderCheck::Foreign, 0, false},
        {"digits not a number", Assemble("QMT Kolvanta 平面ver", "01a105"), THeaderCheck::BadVersion, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDataFileHeaderInfo info;
        // For the empty case data() may be null, so the size has to be checked before a byte is
        // read.
        EXPECT_EQ(ReadDataFileHeader(TDataFileKind::Plan, c.bytes.data(), c.bytes.size(), info), c.result);
        EXPECT_EQ(info.version, c.version);
        EXPECT_EQ(info.converted, c.converted);
    }
}

// The roof header carries the same mark at the same place, yet it is read as not converted.
TEST(DataFileHeader, ConvMarkCountsOnlyForPlanData) {
    TDataFileHeaderInfo info;
    auto b = Assemble("QMT Kolvanta 屋根ver", "010030", "CONV");
    ASSERT_EQ(ReadDataFileHeader(TDataFileKind::Roof, b.data(), b.size(), info), THeaderCheck::Ok);
    EXPECT_FALSE(info.converted);
}

}  // namespace
