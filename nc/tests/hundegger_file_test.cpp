#include "nc/hundegger/hundegger_file.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "machining/nc_field_values.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "tests/support/scoped_global.h"

namespace hundegger_file_test {

using namespace nc_hundegger;

namespace {

// Expected lines, laid out from the column tables of the BVN format: a
// 127-byte blank line with texts put at 1-based columns.
struct TLine {
    std::string Text = std::string(127, ' ');
    TLine& At(size_t Column, const std::string& S) {
        Text.replace(Column - 1, S.size(), S);
        return *this;
    }
};
std::string Right(const std::string& S, size_t W) { return std::string(W - S.size(), ' ') + S; }
// A parameter holding the decimal text V (tenths for lengths).
std::string P8(long V) { return Right(std::to_string(V), 8); }

// A processing line: part 000001, code, side text, ten parameters (tenths
// or integers as the catalogue says), flags in columns 97-99.
std::string Processing(const std::string& Code, const std::string& Side, std::array<long, 10> Params,
                       const std::string& Flags = "000") {
    TLine l;
    l.At(1, "000001").At(8, Code).At(13, Side);
    for (size_t k = 0; k < 10; ++k) l.At(16 + 8 * k, P8(Params[k]));
    l.At(97, Flags);
    return l.Text;
}

TCivilDate Y2000() { return {2000, 1, 1}; }

class Hundegger : public ::testing::Test {
protected:
    void SetUp() override {
        file.BeginFile(123, "ABC", "X");
        file.WritePartHeader(1, "A1", 105, 105, 3000, true, {1});
    }
    THundegger file{Y2000};
};

}  // namespace

TEST(HundeggerFields, DayNumberCountsFrom1600) {
    EXPECT_EQ(DayNumberSince1600({1600, 1, 1}), 0);
    EXPECT_EQ(DayNumberSince1600({1600, 12, 31}), 365);  // 1600 is a leap year
    EXPECT_EQ(DayNumberSince1600({2000, 1, 1}), 146097);  // 400 Gregorian years
    EXPECT_EQ(DayNumberSince1600({1900, 3, 1}), 109632);  // 73 leap days to 1900, which has none
}

TEST(HundeggerFields, LengthAndIntegerFields) {
    struct Case {
        double X;
        size_t W;
        const char* Text;
    } cases[] = {
        {12.25, 8, "     123"}, {-12.25, 8, "    -122"}, {0, 8, "       0"}, {-0.01, 8, "       0"},
        {3000, 6, " 30000"},    {105, 6, "  1050"},  {-3000, 8, "  -30000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatTenths(c.X, c.W), c.Text) << c.X;
    EXPECT_EQ(FormatIntRight(900, 8), "     900");
    EXPECT_EQ(FormatIntRight(-10, 8), "     -10");
    // Seven digits in six: refused, not cut to the last six.
    EXPECT_THROW(FormatTenths(123456.7, 6), ENcFieldValue);
    EXPECT_THROW(FormatIntRight(1234567, 6), ENcFieldValue);
}

TEST(HundeggerFields, RotateSide) {
    struct Case {
        int Rotation, Side, Result;
    } cases[] = {{2, 1, 3}, {2, -3, -1}, {2, 2, 4}, {2, 4, 2}, {2, 3, 1}, {0, -4, -4}, {0, 3, 3}};
    for (const auto& c : cases) EXPECT_EQ(RotateSide(c.Rotation, c.Side), c.Result) << c.Rotation << "," << c.Side;
}

TEST(HundeggerFields, CaseFoldIsAsciiOnly) {
    EXPECT_TRUE(SameLineIgnoringAsciiCase("ab0C", "AB0c"));
    // Full-width Ａ and ａ are different characters.
    EXPECT_FALSE(SameLineIgnoringAsciiCase("Ａ", "ａ"));
    // Trail bytes 0x41 'A' and 0x61 'a' of two different kanji never fold.
    EXPECT_FALSE(SameLineIgnoringAsciiCase(std::string("\x88\x41"), std::string("\x88\x61")));
}

TEST_F(Hundegger, FileHeaderAndPartHeader) {
    EXPECT_EQ(file.FileName(), "00123.BVN");
    ASSERT_EQ(file.Lines().Count(), 3);
    EXPECT_EQ(file.Lines()[0], TLine().At(5, "ABC").At(31, "146097").At(37, "X").Text);
    EXPECT_EQ(file.Lines()[1], TLine().At(1, "000001").At(8, "A1").At(70, "\x89\xBB\x8F\xCF").Text);
    EXPECT_EQ(file.Lines()[2],
              TLine().At(1, "000001").At(23, "1").At(31, "0").At(36, "1050").At(44, "1050").At(51, "30000").Text);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(file.Lines()[i].size(), 127u);
}

TEST_F(Hundegger, TextsCutOnCharacterBoundaries) {
    // 14 bytes and a double-byte character: the character goes whole and
    // column 19 stays blank.
    file.BeginFile(7, std::string(14, 'n') + "邸", "123456789012");
    const std::string& h = file.Lines()[0];
    EXPECT_EQ(h.size(), 127u);
    EXPECT_EQ(h.substr(4, 15), std::string(14, 'n') + " ");
    EXPECT_EQ(h.substr(36, 9), "123456789");
    EXPECT_EQ(h[45], ' ');
    file.WritePartHeader(2, std::string(61, 'a') + "柱", 1, 1, 1, false, {5});
    EXPECT_EQ(file.Lines()[1].substr(7, 63), std::string(61, 'a') + "  ");
    EXPECT_EQ(file.Lines()[1].size(), 127u);
    file.WriteProcessing(4, {2, 0, 10, 1, 0, 3}, {0, 0, 0, 0, 3000}, {std::string(31, 'p') + "番"});
    EXPECT_EQ(file.PartLines()[0].substr(64, 32), std::string(31, 'p') + " ");
    EXPECT_EQ(file.PartLines()[0].size(), 127u);
}

TEST_F(Hundegger, SquareCutsAndClosingRecord) {
    file.WriteProcessing(1, {3, 900, 900}, {0, 0, 0});
    file.WriteProcessing(1, {-3, 900, 900}, {3000, 0, 0});
    file.WriteProcessing(0, {3, 10, 10, 40}, {});
    ASSERT_EQ(file.PartLines().Count(), 3);
    EXPECT_EQ(file.PartLines()[0], Processing("0100", "03", {0, 0, 0, 900, 900, 0, 0, 0, 0, 0}));
    EXPECT_EQ(file.PartLines()[1], Processing("0100", "-3", {30000, 0, 0, 900, 900, 0, 0, 0, 0, 0}));
    EXPECT_EQ(file.PartLines()[2], Processing("3344", "03", {0, 10, 10, 0, 0, 0, 0, 40, 0, 0}));
}

TEST_F(Hundegger, MirroringAndRotationBySelector) {
    struct Case {
        int Selector;
        std::vector<int> I;
        std::vector<double> R;
        std::string Code, Side;
        std::array<long, 10> P;
        std::string Flags = "000";
    } cases[] = {
        // Slit: position mirrored about R4, side negated.
        {9, {2, -1, 0}, {500, 0, 0, 0, 3000}, "0307", "-2", {25000, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Hole: rotation only; then mirrored on an odd side (R1 about R6) and
        // on an even side (R2 negated).
        {5, {1, 1, 2}, {100, 20, 0, 12, 0, 3000, 105}, "0400", "03", {1000, 200, 0, 120, 0, 0, 0, 0, 0, 0}, "100"},
        {5, {1, -1, 0}, {100, 20, 0, 12, 15, 3000, 105}, "0400", "03", {29000, 850, 0, 120, 150, 0, 0, 0, 0, 0}},
        {5, {2, -1, 0}, {100, 20, 5, 12, 15, 3000}, "0400", "02", {29000, 150, 0, 120, 150, 0, 0, 0, 0, 0}},
        // Outline cut: side 1 becomes -1, then rotated to -3.
        {14, {1, 900, 450, 900, 450, -1, 2}, {100, 20, 0, 3000}, "0103", "-3", {29000, 200, 0, 0, 900, 450, 900, 450, 0, 0}},
        // Stud notch: the side keeps its sign, the notch start mirrors.
        {11, {4, 1, -1, 0}, {100, 0, 0, 30, 45, 3000}, "0700", "04", {28550, 0, 0, 0, 300, 450, 0, 10, 0, 0}},
        // Counterbored hole with its angle (degrees, 90 stays zero).
        {6, {1, 1, 0, 75}, {100, 20, 0, 12, 0, 3000}, "0402", "01", {1000, 200, 0, 120, 0, 750, 0, 0, 0, 0}, "100"},
        {6, {1, 1, 0, 90}, {100, 20, 0, 12, 15, 3000}, "0402", "01", {1000, 200, 0, 120, 0, 0, 0, 150, 0, 0}},
        // Rafter notch: side 1 turns the pitch into the complementary angle.
        {12, {1, 1, 0}, {100, 50, 0, 20, 10, 3000}, "0302", "01", {1000, 0, 0, 500, 0, 200, 450, 0, 0, 0}},
        // Brace notch: side 1 takes 2 in I3 and mirrors R1 about R6.
        {13, {1, 0, 4, 7, 90, 1, 0}, {100, 20, 0, 30, 15, 3000, 105}, "0305", "01",
         {1000, 850, 0, 0, 300, 150, 0, 40, 20, 900}},
        // Housing code passed as text.
        {16, {2, 90, 1, 0}, {10, 52.5, 52.5, 0, -5, 30, 60, 10, 12, 3000}, "0500", "02",
         {100, 475, 0, 900, 300, 100, 120, -10, 600, 0}},
        // Gooseneck: the flag slot picks the code.
        {18, {-2, 1, 0, 90, 1}, {3000, 52.5, 0, 30, 60, 20, 3000}, "1714", "-2", {30000, 525, 0, 900, 300, 600, 0, 200, 0, 0}},
        {10, {3, 2700, 1, 0}, {150, 34, 150, 3000}, "0320", "03", {1500, 0, 0, 0, 20, 340, 2700, 900, 0, 0}},
    };
    for (const auto& c : cases) {
        THundegger f{Y2000};
        f.BeginFile(1, "", "");
        f.WritePartHeader(1, "", 0, 0, 0, false, {1});
        f.WriteProcessing(c.Selector, c.I, c.R, c.Selector == 16 ? std::vector<std::string>{"0500"}
                                                                 : std::vector<std::string>{});
        const TStringList& list = f.PartLines().Count() ? f.PartLines() : f.PendingLines();
        ASSERT_EQ(list.Count(), 1) << c.Selector;
        std::string expected = Processing(c.Code, c.Side, c.P, c.Flags);
        if (c.Selector == 10) expected.replace(109, 2, "54");
        EXPECT_EQ(list[0], expected) << c.Selector;
    }
}

TEST_F(Hundegger, PrintRecordKeepsBlankParametersAndText) {
    file.WriteProcessing(4, {2, 0, 10, 1, 0, 3}, {2500, 0, 0, 0, 3000}, {"B12"});
    file.WriteProcessing(4, {4, 0, 10, -1, 0, 5}, {500, 0, 0, 0, 3000}, {""});
    ASSERT_EQ(file.PartLines().Count(), 2);
    TLine a;
    a.At(1, "000001").At(8, "0601").At(13, "02").At(16, P8(25000)).At(24, P8(0)).At(32, P8(0)).At(40, P8(0));
    a.At(48, P8(0)).At(56, P8(10)).At(65, "B12").At(97, "030");
    EXPECT_EQ(file.PartLines()[0], a.Text);
    // Mirrored on an even side: position about R4, both marks and face 5 -> 3.
    TLine b;
    b.At(1, "000001").At(8, "0601").At(13, "04").At(16, P8(25000)).At(24, P8(0)).At(32, P8(0)).At(40, P8(0));
    b.At(48, P8(10)).At(56, P8(0)).At(97, "030");
    EXPECT_EQ(file.PartLines()[1], b.Text);
}

TEST_F(Hundegger, SelectorsWithoutRecordsAndShortArrays) {
    file.WriteProcessing(2, {1}, {});
    file.WriteProcessing(15, {1}, {});
    file.WriteProcessing(24, {1}, {});
    EXPECT_EQ(file.PartLines().Count(), 0);
    EXPECT_EQ(file.PendingCount(), 0);
    // Selector 1 reads three reals: two raise and add nothing.
    EXPECT_THROW(file.WriteProcessing(1, {3, 900, 900}, {0, 0}), ERangeError);
    // The far-end length of a mirrored hole is read only on that path.
    EXPECT_THROW(file.WriteProcessing(5, {1, -1, 0}, {100, 20, 0, 12, 15, 3000}), ERangeError);
    file.WriteProcessing(5, {1, 1, 0}, {100, 20, 0, 12, 15, 3000});
    EXPECT_EQ(file.PartLines().Count(), 1);
    EXPECT_EQ(file.PendingCount(), 0);
}

TEST_F(Hundegger, PartEndDropsRepeatedLinesAndAppendsPendingOnes) {
    file.WriteProcessing(3, {1}, {});
    file.WriteProcessing(1, {3, 900, 900}, {0, 0, 0});
    file.WriteProcessing(16, {2, 90, 1, 0}, {10, 0, 0, 0, 0, 0, 0, 0, 0, 3000}, {"0500"});
    file.WriteProcessing(1, {3, 900, 900}, {0, 0, 0});
    // Differs only in letter case from the record before.
    file.WriteProcessing(16, {2, 90, 1, 0}, {10, 0, 0, 0, 0, 0, 0, 0, 0, 3000}, {"0500"});
    file.WriteProcessing(0, {3, 0, 10, 40}, {});
    EXPECT_EQ(file.PendingCount(), 1);
    file.WritePartEnd();
    ASSERT_EQ(file.Lines().Count(), 3 + 4);
    EXPECT_EQ(file.Lines()[3].substr(7, 4), "0100");
    EXPECT_EQ(file.Lines()[4].substr(7, 4), "0500");
    EXPECT_EQ(file.Lines()[5].substr(7, 4), "3344");
    EXPECT_EQ(file.Lines()[6].substr(7, 4), "3312");
}

TEST_F(Hundegger, PartEndIgnoresAsciiCase) {
    file.WriteProcessing(16, {2, 90, 1, 0}, {10, 0, 0, 0, 0, 0, 0, 0, 0, 3000}, {"AbCd"});
    file.WriteProcessing(16, {2, 90, 1, 0}, {10, 0, 0, 0, 0, 0, 0, 0, 0, 3000}, {"aBcD"});
    file.WriteProcessing(16, {2, 90, 1, 0}, {10, 0, 0, 0, 0, 0, 0, 0, 0, 3000}, {"ＡＢ"});
    file.WriteProcessing(16, {2, 90, 1, 0}, {10, 0, 0, 0, 0, 0, 0, 0, 0, 3000}, {"ａｂ"});
    file.WritePartEnd();
    ASSERT_EQ(file.Lines().Count(), 3 + 3);
    EXPECT_EQ(file.Lines()[3].substr(7, 4), "AbCd");
    EXPECT_EQ(file.Lines()[4].substr(7, 4), "ＡＢ");
    EXPECT_EQ(file.Lines()[5].substr(7, 4), "ａｂ");
}

TEST_F(Hundegger, SaveFileWritesCrLfLinesIntoTheFolder) {
    TPrivateFolder folder{"nuperaku-bvn-"};
    THundegger none{Y2000};
    std::string path = folder.Path();
    none.SaveFile(path);
    EXPECT_EQ(path, folder.Path());
    file.WritePartEnd();
    file.SaveFile(path);
    EXPECT_EQ(path, folder.Path() + "00123.BVN");
    const std::string bytes = LoadFileBytes(path);
    ASSERT_EQ(bytes.size(), 3u * 129u);
    EXPECT_EQ(bytes.substr(127, 2), "\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

}  // namespace hundegger_file_test
