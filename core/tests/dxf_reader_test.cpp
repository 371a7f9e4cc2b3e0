/*
 * Reads DXF text into a list of drawing records and checks kinds, coordinates, layers, colours,
 * line styles and texts. Input is either built in memory, where Dxf joins lines, Entities wraps
 * them in a section and ReadDxfText fills the list, or taken from fixtures through ReadDxfFile. A
 * read replaces what the list held, so one list can serve several reads. Text that is cut off
 * gives the records read so far, but a coordinate or angle beyond the bounds throws and leaves the
 * list empty.
 */
#include "core/shapes/dxf_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/exceptions.h"
#include "platform/streams.h"
#include "tests/support/hang_watchdog.h"
#include "tests/support/recording_canvas.h"

namespace dxf_reader_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string Fixture(const std::string& Name) { return std::string(NUPERAKU_FIXTURES) + "/dxf/" + Name; }

// A DXF text from pairs written one per line ("0", "LINE", ...).
std::string Dxf(std::initializer_list<const char*> Lines) {
    // Codes and values alternate, one per line, so the text as a whole needs an even number of
    // lines to stay paired.
    std::string s;
    for (const char* l : Lines) s += std::string(l) + "\r\n";
    return s;
}

std::string Entities(const std::string& Body) {
    return Dxf({"0", "SECTION", "2", "ENTITIES"}) + Body + Dxf({"0", "ENDSEC", "0", "EOF"});
}

struct ExpectedRec {
    uint8_t Kind;
    double A, B, C, D;  // X1 Y1 X2 Y2, or centre X Y, radius, -
    const char* Layer;
    uint8_t Color;
    uint8_t Style;
    const char* Text;
};

void ExpectRecords(const TList_CadRec& L, const std::vector<ExpectedRec>& E, const std::string& What) {
    // Stops before a wrong count could lead to an index past the end. The return leaves only this
    // function; the calling test goes on.
    ASSERT_EQ(L.Count(), static_cast<int32_t>(E.size())) << What;
    for (size_t i = 0; i < E.size(); ++i) {
        const TCadRec& r = L.Records(static_cast<int32_t>(i));
        const ExpectedRec& e = E[i];
        SCOPED_TRACE(What + " record " + std::to_string(i));
        EXPECT_EQ(r.Kind, e.Kind);
        EXPECT_DOUBLE_EQ(r.GetDouble(cCadX1), e.A);
        EXPECT_DOUBLE_EQ(r.GetDouble(cCadY1), e.B);
        if (e.Kind == cCadLine) {
            EXPECT_DOUBLE_EQ(r.GetDouble(cCadX2), e.C);
            EXPECT_DOUBLE_EQ(r.GetDouble(cCadY2), e.D);
        } else if (e.Kind == cCadCircle || e.Kind == cCadArc) {
            EXPECT_DOUBLE_EQ(r.GetDouble(cCadRadius), e.C);
        }
        EXPECT_EQ(L.Layers[r.Layer], e.Layer);
        EXPECT_EQ(r.Color, e.Color);
        EXPECT_EQ(r.LineStyle, e.Style);
        if (e.Text) {
            EXPECT_EQ(L.GetText(static_cast<int32_t>(i)), e.Text);
        }
    }
}

// What ezdxf wrote (see make_fixtures.py); the polylines differ by file.
std::vector<ExpectedRec> CommonPart() {
    // Records come in the order of this table, whichever of the two files is read. Style 1 is what
    // a line without a known type gets and 0 is HIDDEN, so 0 does not mean unset.
    return {
        {cCadLine, 0, 0, 100, 50, "WALL", 1, 1, nullptr},
        {cCadLine, 10, 10, 20, 10, "WALL", 0, 0, nullptr},  // HIDDEN
        {cCadArc, 10, 20, 5, 0, "ARCS", 3, 1, nullptr},
        {cCadCircle, 0, 0, 2.5, 0, "ARCS", 5, 4, nullptr},  // DASHDOT
        {cCadPoint, 7, 8, 0, 0, "0", 0, 1, nullptr},
        {cCadText, 1, 2, 0, 0, "TEXT", 1, 1, "ABC"},
        {cCadText, 50, 60, 0, 0, "TEXT", 1, 1, "MID"},
        {cCadText, 0, -10, 0, 0, "TEXT", 1, 1, "\x81\x40"},
        {cCadText, 5, 5, 0, 0, "TEXT", 1, 1, "寸法φ"},
    };
}

std::vector<ExpectedRec> WithPolylines() {
    auto e = CommonPart();
    // The open polyline stays open; the closed one gets its closing line
    // from the first vertex to the last.
    e.push_back({cCadLine, 0, 0, 10, 0, "POLY", 0, 1, nullptr});
    e.push_back({cCadLine, 10, 0, 10, 10, "POLY", 0, 1, nullptr});
    // Four vertices, closed: three lines between neighbours and a fourth to close, making 15
    // records with the two lines above and the nine common ones.
    e.push_back({cCadLine, 20, 0, 30, 0, "POLY", 0, 1, nullptr});
    e.push_back({cCadLine, 30, 0, 30, 10, "POLY", 0, 1, nullptr});
    e.push_back({cCadLine, 30, 10, 20, 10, "POLY", 0, 1, nullptr});
    e.push_back({cCadLine, 20, 0, 20, 10, "POLY", 0, 1, nullptr});
    return e;
}

class EzdxfFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(EzdxfFixture, ReadsTheEntitiesAnIndependentWriterWrote) {
    TList_CadRec list;
    int32_t n = ReadDxfFile(Fixture(GetParam()), TCadAttrTemplate{}, list);
    EXPECT_EQ(n, list.Count());
    ExpectRecords(list, WithPolylines(), GetParam());
    // Arc angles in radians, the text details of the second text.
    EXPECT_NEAR(list.Records(2).GetDouble(cCadStartAngle), 30 * kPi / 180, 1e-12);
    EXPECT_NEAR(list.Records(2).GetDouble(cCadEndAngle), 120 * kPi / 180, 1e-12);
    EXPECT_DOUBLE_EQ(list.Records(3).GetDouble(cCadEndAngle), 2 * kPi);
    const TCadRec& abc = list.Records(5);
    EXPECT_NEAR(abc.GetSingle(cCadTextAngle), 30 * kPi / 180, 1e-6);
    EXPECT_FLOAT_EQ(abc.GetSingle(cCadHeight), 2.5f);
    EXPECT_EQ(abc.GetByte(cCadAlign), 3);
    EXPECT_FLOAT_EQ(abc.GetSingle(cCadCharWidth), 0.0f);
    // End of the baseline: 3 bytes of half the height along 30 degrees.
    EXPECT_NEAR(abc.GetDouble(cCadX2), 1 + 3.75 * std::cos(kPi / 6), 1e-6);
    EXPECT_NEAR(abc.GetDouble(cCadY2), 2 + 3.75 * std::sin(kPi / 6), 1e-6);
    const TCadRec& mid = list.Records(6);
    EXPECT_EQ(mid.GetByte(cCadAlign), 5);
    EXPECT_FLOAT_EQ(mid.GetSingle(cCadCharWidth), 1.6f);  // 0.8 * 4 / 2
    // WALL, ARCS, 0, TEXT and POLY, each entered once.
    EXPECT_EQ(list.Layers.Count(), 5);
}

INSTANTIATE_TEST_SUITE_P(Files, EzdxfFixture, ::testing::Values("r12_entities.dxf", "r2000_lwpolyline.dxf"));

TEST(DxfReader, DecodesUtf8TextsAndLayersOfNewerFiles) {
    TList_CadRec list;
    ASSERT_EQ(ReadDxfFile(Fixture("r2018_utf8.dxf"), TCadAttrTemplate{}, list), 3);
    EXPECT_EQ(list.GetText(0), "?図面名");
    EXPECT_EQ(list.GetText(1), "縮尺 1/100");
    EXPECT_EQ(list.Layers.Count(), 1);
    EXPECT_EQ(list.Layers[0], "壁");
}

TEST(DxfReader, VersionDecidesWhetherTextsAreUtf8) {
    const std::string utf8 = "\xE5\xA3\x81";  // 壁 in UTF-8
    // Both texts carry the same bytes and differ only in $ACADVER. With AC1021 the bytes are taken
    // as UTF-8 and converted; with AC1018 they are passed on as they stand.
    auto file = [&](const char* ver) {
        return Dxf({"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", ver, "0", "ENDSEC"}) +
               Entities(Dxf({"0", "TEXT", "10", "0", "20", "0", "40", "1", "1"}) + utf8 + "\r\n");
    };
    TList_CadRec list;
    ReadDxfText(file("AC1021"), TCadAttrTemplate{}, list);
    EXPECT_EQ(list.GetText(0), "壁");
    ReadDxfText(file("AC1018"), TCadAttrTemplate{}, list);
    EXPECT_EQ(list.GetText(0), utf8);
}

TEST(DxfReader, LineStylesAndTemplate) {
    // Case, blanks around the name and a trailing digit do not matter, and an unknown name such as
    // BORDER gives 1. DASHDOT2 must be told from DASHED and DOT2: it gives 4, they give 2 and 3.
    struct Case {
        const char* Name;
        uint8_t Code;
    } cases[] = {{"HIDDEN", 0}, {"DASHDOT2", 4}, {"dashed", 2}, {"  Phantom1 ", 5}, {"BORDER", 1}, {"DOT2", 3}};
    for (const Case& c : cases) EXPECT_EQ(DxfLineStyleCode(c.Name), c.Code) << c.Name;

    TCadAttrTemplate t;
    // The template starts at byte 5 of a record, so record offset 33 is index 28. The LINE below
    // has no colour of its own and takes the 7.
    t.Bytes[33 - 5] = 7;  // colour
    t.Bytes[36 - 5] = 0;
    TList_CadRec list;
    ReadDxfText(Entities(Dxf({"0", "LINE", "10", "1", "20", "2", "11", "3", "21", "4"})), t, list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Records(0).Color, 7);
    EXPECT_EQ(list.Records(0).LineStyle, 1);
}

TEST(DxfReader, TextAlignmentAndWidth) {
    TList_CadRec list;
    // Both texts have 72 = 1. The first also has 73 = 2 and a second point 11/21, and gets align 5
    // at 5,6; the other has neither and ends with align 3 at its own 10/20. The character width is
    // 0.8 * 5 / 2 = 2.0, while a factor of 1 is stored as 0.
    ReadDxfText(Entities(Dxf({"0", "TEXT", "10", "1", "20", "1", "11", "5", "21", "6", "40", "5", "41", "0.8", "72",
                              "1", "73", "2", "1", "AB", "0", "TEXT", "10", "1", "20", "1", "72", "1", "40", "5",
                              "41", "1", "1", "CD"})),
                TCadAttrTemplate{}, list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Records(0).GetByte(cCadAlign), 5);
    EXPECT_DOUBLE_EQ(list.Records(0).GetDouble(cCadX1), 5);
    EXPECT_DOUBLE_EQ(list.Records(0).GetDouble(cCadY1), 6);
    EXPECT_FLOAT_EQ(list.Records(0).GetSingle(cCadCharWidth), 2.0f);
    EXPECT_EQ(list.Records(1).GetByte(cCadAlign), 3);
    EXPECT_DOUBLE_EQ(list.Records(1).GetDouble(cCadX1), 1);
    EXPECT_FLOAT_EQ(list.Records(1).GetSingle(cCadCharWidth), 0.0f);
}

TEST(DxfReader, LayersBlocksAndLongerNames) {
    TList_CadRec list;
    // A LINE outside ENTITIES is not read, and its layer X is not entered either, as A and B get 0
    // and 1.
    std::string blocks = Dxf({"0", "SECTION", "2", "BLOCKS", "0", "LINE", "8", "X", "10", "0", "20", "0", "11", "1",
                              "21", "1", "0", "ENDSEC"});
    // ARCX is read as an ARC. INSERT gives no record, and its values LINE are not mistaken for the
    // start of an entity.
    std::string ents = Entities(Dxf({"0", "POINT", "8", "A", "10", "1", "20", "1", "0", "POINT", "8", "B", "10", "2",
                                     "20", "2", "0", "ARCX", "8", "A", "10", "0", "20", "0", "40", "1", "50", "0",
                                     "51", "90", "0", "INSERT", "8", "LINE", "2", "LINE"}));
    ReadDxfText(blocks + ents, TCadAttrTemplate{}, list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Records(0).Layer, 0);
    EXPECT_EQ(list.Records(1).Layer, 1);
    EXPECT_EQ(list.Records(2).Layer, 0);
    EXPECT_EQ(list.Records(2).Kind, cCadArc);
    EXPECT_DOUBLE_EQ(list.Records(2).GetDouble(cCadStartAngle), 0);
    EXPECT_DOUBLE_EQ(list.Records(2).GetDouble(cCadEndAngle), kPi / 2);
}

TEST(DxfReader, ColoursOutsideTheByteKeepTheTemplate) {
    TList_CadRec list;
    // Rounding half to even would turn 2.5 into 2, not 3. None of the points has coordinates, and
    // each still gives a record.
    ReadDxfText(Entities(Dxf({"0", "POINT", "62", "256", "0", "POINT", "62", "-3", "0", "POINT", "62", "2.5"})),
                TCadAttrTemplate{}, list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Records(0).Color, 0);  // by layer
    EXPECT_EQ(list.Records(1).Color, 3);  // a layer switched off
    EXPECT_EQ(list.Records(2).Color, 3);  // rounded half up
}

TEST(DxfReader, PolylineClosedFlagAndStrayVertices) {
    TList_CadRec list;
    std::string a = "0\r\nVERTEX\r\n10\r\n0\r\n20\r\n0\r\n", b = "0\r\nVERTEX\r\n10\r\n5\r\n20\r\n0\r\n",
                c = "0\r\nVERTEX\r\n10\r\n5\r\n20\r\n5\r\n";
    ReadDxfText(Entities("0\r\nPOLYLINE\r\n70\r\n1\r\n" + a + b + c + "0\r\nSEQEND\r\n" + a + b), TCadAttrTemplate{},
                list);
    ASSERT_EQ(list.Count(), 3);  // A-B, B-C and the closing A-C; the stray vertices draw nothing
    EXPECT_DOUBLE_EQ(list.Records(2).GetDouble(cCadX1), 0);
    EXPECT_DOUBLE_EQ(list.Records(2).GetDouble(cCadX2), 5);
    EXPECT_DOUBLE_EQ(list.Records(2).GetDouble(cCadY2), 5);
}

TEST(DxfReader, TruncatedFilesKeepWhatWasRead) {
    const std::string full = Entities(Dxf({"0", "LINE", "10", "1", "20", "2", "11", "3", "21", "4", "0", "LINE", "10",
                                           "5", "20", "6", "11", "7", "21", "8"}));
    // Cuts at every byte, the empty text and the whole one included, so a code without its value,
    // half a word and a lone CR all occur.
    for (size_t cut = 0; cut <= full.size(); ++cut) {
        TList_CadRec list;
        ReadDxfText(full.substr(0, cut), TCadAttrTemplate{}, list);
        EXPECT_LE(list.Count(), 2) << cut;
    }
    TList_CadRec list;
    // Cuts before the end point of the second line: the record still appears, with the start point
    // already read.
    size_t at = full.find("11\r\n7");
    ReadDxfText(full.substr(0, at), TCadAttrTemplate{}, list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_DOUBLE_EQ(list.Records(1).GetDouble(cCadY1), 6);
}

TEST(DxfReader, MissingFileGivesNothingAndTheListIsCleared) {
    TList_CadRec list;
    // One record beforehand shows that the list is emptied even if the file cannot be opened.
    list.Add();
    EXPECT_EQ(ReadDxfFile("/nonexistent/folder/none.dxf", TCadAttrTemplate{}, list), 0);
    EXPECT_EQ(list.Count(), 0);
}

TEST(DxfReader, Escapes) {
    // \U+ takes four hex digits and \M+1 four that make two bytes; a sequence that does not fit
    // stays as written. Where 表 is followed by an escape, two bytes 5C stand side by side, and a
    // scan by single bytes would take them for a doubled backslash and leave the escape undecoded.
    struct Case {
        const char* In;
        const char* Out;
    } cases[] = {
        {"\\U+2205", "φ"},
        {"a\\U+0041b", "aAb"},
        {"\\u+0041", "\\u+0041"},  // upper-case U only
        {"\\M+18140", "\x81\x40"},
        {"\\M+28140", "\\M+28140"},
        {"\\M+10041", "\\M+10041"},   // not a double-byte pair
        {"\\M+181", "\\M+181"},       // cut short
        {"\\U+00G1", "\\U+00G1"},     // not hexadecimal
        {"\\P\\U+0041", "\\PA"},
        {"\\\\U+0041", "\\\\U+0041"},  // a doubled backslash
        {"\\U+", "\\U+"},
        {"ｱ\\U+0042", "ｱB"},
        {"表\\U+0041", "表A"},  // 表 has the trail byte 0x5C
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        std::string s = c.In;
        DecodeDxfEscapes(s);
        EXPECT_EQ(s, c.Out) << c.In;
    }
}

TEST(DxfReader, LineValues) {
    EXPECT_DOUBLE_EQ(DxfLineValue("  10"), 10);
    EXPECT_DOUBLE_EQ(DxfLineValue("-2.5"), -2.5);
    // -1 answers for text that is not a number, for an empty line and for a value too large for a
    // double.
    EXPECT_DOUBLE_EQ(DxfLineValue("abc"), -1.0);
    EXPECT_DOUBLE_EQ(DxfLineValue(""), -1.0);
    EXPECT_DOUBLE_EQ(DxfLineValue("1e999"), -1.0);
}

// Thousands of damaged drawings: mutated fixtures must read without a crash,
// an exception or a hang, and never give more records than lines.
// Positions, sizes and angles no drawing holds refuse the file, naming the
// line of the value, and leave nothing of it; values at the bounds and the
// angles a CAD writes read as before. On a record list of such a file the
// arc's drawing would have turned its start angle for ever.
TEST(DxfReader, AValueNoDrawingHoldsRefusesTheFileNamingItsLine) {
    const THangWatchdog watchdog("reading and drawing DXF values no drawing holds");
    // The line number counts from 1 and points at the value, not at its code: 1e20 is the tenth
    // string of its body, and with the four lines of the section head that makes 14. The bounds
    // themselves, 1e9 for coordinates and sizes and 1e6 degrees for angles, still pass.
    const struct {
        const char* what;
        std::string text;
        const char* said;  // nullptr: read
    } cases[] = {
        {"arc at 1e20 degrees", Entities(Dxf({"0", "ARC", "10", "0", "20", "0", "40", "100", "50", "1e20", "51", "90"})),
         "14行目 (ARC) の角度 1e+20 は図面にない値です"},
        {"arc ending at -2e6 degrees", Entities(Dxf({"0", "ARC", "40", "100", "50", "0", "51", "-2e6"})),
         "12行目 (ARC) の角度 -2e+06 は図面にない値です"},
        {"line end 1e300 away", Entities(Dxf({"0", "LINE", "10", "0", "20", "0", "11", "1e300", "21", "0"})),
         "12行目 (LINE) の座標・寸法 1e+300 は図面にない値です"},
        {"circle of radius 1e10", Entities(Dxf({"0", "CIRCLE", "10", "5", "20", "5", "40", "1e10"})),
         "12行目 (CIRCLE) の座標・寸法 1e+10 は図面にない値です"},
        {"text turned 1e7 degrees", Entities(Dxf({"0", "TEXT", "1", "A", "40", "5", "50", "1e7"})),
         "12行目 (TEXT) の角度 1e+07 は図面にない値です"},
        {"vertex 2e9 away", Entities(Dxf({"0", "POLYLINE", "0", "VERTEX", "10", "0", "20", "2e9", "0", "SEQEND"})),
         "12行目 (VERTEX) の座標・寸法 2e+09 は図面にない値です"},
        {"values at the bounds",
         Entities(Dxf({"0", "ARC", "10", "1e9", "20", "-1e9", "40", "1e9", "50", "-1e6", "51", "1e6"})), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TList_CadRec list;
        try {
            ReadDxfText(c.text, TCadAttrTemplate{}, list);
            EXPECT_EQ(c.said, nullptr) << "read without a word";
            TRecordingCanvas canvas;
            // What was read must also be drawable: the arc from -1e6 to 1e6 degrees has to come to
            // an end.
            DrawCadRecordsOn(canvas, list, TFigPlacement{});
        } catch (const EInOutError& e) {
            ASSERT_NE(c.said, nullptr) << e.Message();
            EXPECT_EQ(e.Message(), c.said);
            EXPECT_EQ(list.Count(), 0);
        }
    }
}

TEST(DxfReader, MutatedFilesNeverCrashOrHang) {
    std::vector<std::string> seeds = {LoadFileBytes(Fixture("r12_entities.dxf")),
                                      LoadFileBytes(Fixture("r2000_lwpolyline.dxf"))};
    // The text must contain ENTITIES: otherwise find gives npos and substr throws.
    for (std::string& s : seeds) s = s.substr(s.find("ENTITIES") - 8);  // keep it fast
    // An inserted token adds a line, so from there on codes are read as values and values as
    // codes.
    const char* tokens[] = {"0", "LINE", "POLYLINE", "VERTEX", "SEQEND", "LWPOLYLINE", "TEXT", "\\U+", "\\M+1",
                            "62", "1e308", "-1e308", "nan", "999999999999", "72", "73", "-7", "\x81", "70", ""};
    // A fixed seed repeats the same damage on every run of a build, so the iteration printed at a
    // failure identifies the input.
    std::mt19937 rng(20261219);
    for (int iter = 0; iter < 3000; ++iter) {
        std::string s = seeds[static_cast<size_t>(iter) % seeds.size()];
        int edits = 1 + static_cast<int>(rng() % 8);
        // An edit can empty the text, and rng() % 0 would be undefined.
        for (int k = 0; k < edits && !s.empty(); ++k) {
            size_t at = rng() % s.size();
            switch (rng() % 6) {
                case 0: s[at] = static_cast<char>(rng() & 0xFF); break;
                case 1: s.erase(at, 1 + rng() % 40); break;
                case 2: s.insert(at, std::string(tokens[rng() % std::size(tokens)]) + "\n"); break;
                case 3: s.resize(at); break;
                case 4: s.insert(at, s.substr(rng() % s.size(), rng() % 200)); break;
                case 5: s.insert(at, "\r\n"); break;
            }
        }
        TList_CadRec list;
        size_t lines = static_cast<size_t>(std::count(s.begin(), s.end(), '\n')) + 1;
        ASSERT_NO_THROW(ReadDxfText(s, TCadAttrTemplate{}, list)) << iter;
        ASSERT_LE(static_cast<size_t>(list.Count()), lines) << iter;
        // A layer must be an index into the layer list or 255. max(1, ...) lets index 0 pass while
        // that list is empty.
        for (int32_t i = 0; i < list.Count(); ++i)
            ASSERT_TRUE(list.Records(i).Layer == 255 || list.Records(i).Layer < std::max(1, list.Layers.Count()));
    }
}

}  // namespace

}  // namespace dxf_reader_test
