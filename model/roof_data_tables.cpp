/*
 * Saves and loads the roof record tables as a run of stream sections, copying each record field by
 * field in a file order that can differ from its order in memory. Lists of spans give the offset
 * and width of each field, and the writing and reading templates walk the same list, so both
 * directions agree. Loading fills a private set of tables first and moves them into the global
 * model only after the last section has been read. The shown flags of section 4 are no record
 * table: they travel as a parallel byte array straight after the roof faces.
 */
#include "model/roof_data_tables.h"

#include <cstring>
#include <vector>

#include "model/building_model.h"
#include "platform/streams.h"

namespace {

using F = TRoofFieldSpan;

// Each entry is {offset in the record, width in bytes}, listed in file order: here the four bytes
// at offset 2 come last, after those at offset 89. The widths add up to 121, which is kSizes[1].
// Each list below keeps the same match with its size, and a list changed alone would make the
// written size disagree with the bytes that follow it.
const F kKeta[] = {{0, 1}, {1, 1}, {6, 1}, {7, 21}, {28, 1}, {29, 1}, {30, 1}, {31, 1}, {32, 1},
                   {33, 8}, {41, 8}, {49, 16}, {65, 8}, {73, 8}, {81, 8}, {89, 32}, {2, 4}};
const F kBody[] = {{0, 1},  {5, 1},   {6, 21},  {27, 1},  {28, 8},   {36, 8},   {44, 8},  {52, 8},
                   {60, 8}, {68, 8},  {76, 8},  {84, 8},  {92, 8},   {100, 8},  {108, 8}, {116, 8},
                   {124, 8}, {132, 1}, {133, 1}, {134, 4}, {138, 816}, {1, 4}};
// The list jumps about in the record (offset 137, then 1, then 32), so sorting it by offset would
// change the file format.
const F kFace[] = {{0, 1},  {5, 1},  {6, 21}, {27, 1}, {28, 1}, {29, 1},  {30, 2},  {36, 8},  {44, 8},  {52, 8},
                   {60, 8}, {133, 4}, {137, 816}, {1, 4}, {32, 4}, {68, 4}, {72, 4}, {76, 4}, {80, 4}, {88, 1},
                   {89, 4}, {93, 4}, {97, 4}, {101, 8}, {109, 8}, {117, 4}, {121, 4}, {125, 8}, {84, 4}};
const F kShown[] = {{0, 1}};
const F kLine[] = {{4, 1}, {9, 1}, {10, 1}, {27, 8}, {35, 8}, {11, 8}, {43, 8}, {51, 8}, {19, 8}, {5, 4}, {0, 4}};
const F kOpening[] = {{0, 1}, {5, 1}, {6, 21}, {27, 1}, {28, 2}, {30, 8}, {38, 8}, {46, 8}, {54, 8},
                      {62, 4}, {66, 816}, {1, 4}};
const F kTuka[] = {{0, 4},   {4, 1},   {5, 1},   {10, 21}, {31, 4},   {35, 4},  {39, 4},  {51, 8},  {59, 8},
                   {67, 8},  {75, 4},  {79, 4},  {99, 8},  {107, 8},  {115, 1}, {116, 1}, {118, 1}, {119, 1},
                   {120, 1}, {121, 4}, {125, 4}, {149, 16}, {6, 4},   {117, 1}, {43, 8},  {129, 12}, {141, 1},
                   {142, 1}, {83, 8},  {91, 8},  {143, 1}, {144, 1},  {145, 4}, {165, 16}};
const F kRosu[] = {{0, 4},   {4, 1},   {9, 1},   {10, 1},  {11, 21}, {32, 4},  {36, 4},   {40, 4},   {52, 8},
                   {60, 8},  {68, 4},  {72, 4},  {76, 1},  {77, 1},  {78, 8},  {86, 8},   {94, 1},   {95, 1},
                   {96, 4},  {100, 4}, {172, 32}, {204, 32}, {5, 4},  {44, 8},  {104, 1},  {105, 8},  {113, 8},
                   {121, 1}, {122, 1}, {132, 8}, {140, 8}, {148, 8}, {156, 8}, {123, 1}, {124, 8}, {164, 4},
                   {168, 4}};
const F kTaru[] = {{0, 4},   {4, 1},   {9, 1},   {11, 1},   {12, 21}, {33, 4},  {37, 4},  {41, 4},  {45, 2},
                   {55, 8},  {63, 8},  {71, 4},  {75, 4},   {79, 8},  {87, 8},  {95, 1},  {158, 32}, {5, 4},
                   {47, 8},  {10, 1},  {96, 8},  {104, 1},  {105, 8}, {121, 1}, {122, 8}, {138, 1}, {139, 1},
                   {140, 8}, {148, 1}, {149, 1}, {150, 8},  {113, 8}, {130, 8}};
const F kBoard[] = {{4, 1},   {9, 1},   {10, 1},  {11, 1},   {12, 21}, {33, 4},  {37, 4},  {41, 4},  {45, 2},
                    {55, 8},  {63, 8},  {71, 8},  {79, 4},   {83, 4},  {87, 8},  {95, 8},  {103, 1}, {138, 32},
                    {5, 4},   {0, 4},   {47, 8},  {104, 1},  {105, 8}, {121, 1}, {122, 8}, {113, 8}, {130, 8}};
const F kWall[] = {{0, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 4}, {12, 1}, {13, 201}, {214, 201}, {415, 8}, {423, 8},
                   {431, 32}, {463, 32}, {1, 4}};
const F kRopl[] = {{4, 1},  {9, 1},  {10, 1}, {11, 1}, {12, 1}, {13, 21}, {38, 4}, {42, 4},   {46, 4},  {34, 4},
                   {50, 2}, {52, 2}, {54, 8}, {62, 8}, {70, 8}, {78, 1},  {79, 1}, {80, 1},   {85, 21}, {106, 336},
                   {5, 4},  {0, 4},  {81, 4}};
const F kRegion[] = {{0, 1}, {5, 1}, {6, 1}, {7, 21}, {28, 1}, {29, 1}, {30, 816}, {1, 4}};
const F kFrame[] = {{0, 1},  {1, 1},  {6, 21}, {27, 21}, {48, 2},  {58, 8}, {66, 8},
                    {74, 8}, {82, 1}, {83, 176}, {259, 32}, {2, 4}, {50, 8}};
const F kPort[] = {{0, 1}, {1, 1}, {6, 2}, {8, 8}, {16, 16}, {2, 4}};
const F kHole[] = {{0, 1}, {5, 2}, {7, 8}, {15, 8}, {23, 32}, {1, 4}};
const F kFixture[] = {{0, 1}, {1, 1}, {6, 21}, {27, 2}, {29, 8}, {37, 16}, {2, 4}};
// One span carries the whole record, so its layout in memory is also its layout in the file.
const F kTexts[] = {{0, 558}};

// Indexed by table number; slot 0 is a filler so that numbers start at 1. Each size is the sum of
// the widths in that table's list, for table 16: 1 + 2 + 8 + 8 + 32 + 4 = 55.
const int32_t kSizes[19] = {0, 121, 954, 953, 1, 59, 882, 181, 236, 190, 170, 495, 442, 846, 291, 32, 55, 53, 558};

// The model's tables by section number, as plain byte blocks.
struct TRoofTables {
    TRecordTable<TKetaRec> Keta{TTableGrowth::WhenFull};
    TRecordTable<TRoofBodyRec> RoofBodies{TTableGrowth::WhenFull};
    // The Byte parameter gives each face one parallel value, reached with Par(i). It receives
    // section 4, and it makes this table's type unique here, which ReadRoofTables uses to
    // recognise it.
    TRecordTable<TRoofFaceRec, Byte> RoofFaces{TTableGrowth::WhenFull};
    TRecordTable<TRoofLineRec> RoofLines{TTableGrowth::WhenFull};
    TRecordTable<TRoofOpeningRec> RoofOpenings{TTableGrowth::WhenFull};
    TRecordTable<TTukaRec> Tuka{TTableGrowth::WhenFull};
    TRecordTable<TRosuRec, TRosuExtRec> Rosu{TTableGrowth::WhenFull};
    TRecordTable<TTaruRec, TRosuExtRec> Taru{TTableGrowth::WhenFull};
    TRecordTable<TRoofBoardRec, TRosuExtRec> RoofBoards{TTableGrowth::WhenFull};
    TRecordTable<TRoofWallRec> RoofWalls{TTableGrowth::WhenFull};
    TRecordTable<TRoplRec> Ropl{TTableGrowth::WhenFull};
    TRecordTable<TRoofRegionRec> RoofRegions{TTableGrowth::WhenFull};
    TRecordTable<TPanelFrameRec> PanelFrames{TTableGrowth::WhenFull};
    TRecordTable<TUrethanePortRec> UrethanePorts{TTableGrowth::WhenFull};
    TRecordTable<TScrewNailHoleRec> ScrewNailHoles{TTableGrowth::WhenFull};
    TRecordTable<TLiftingFixtureRec> LiftingFixtures{TTableGrowth::WhenFull};
    TRecordTable<TRoofRec558> RoofRec558{TTableGrowth::WhenFull};
};

// The offsets are applied to the raw memory of the record, so a change to a record's layout needs
// the same change in its span list. Bytes that no span covers do not reach the file.
template <class Table>
void WriteSection(TStream& s, const Table& t, int n) {
    auto fields = RoofFileFields(n);
    s.WriteInt32(t.Count());
    s.WriteInt32(kSizes[n]);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const unsigned char* raw = reinterpret_cast<const unsigned char*>(&t[i]);
        for (auto f : fields) s.WriteBuffer(raw + f.Offset, f.Width);
    }
}

// Replaces the table's contents with the section at the stream position. The record size found in
// the file, not kSizes, sets the step from record to record, so shorter and longer records both
// load.
template <class Table>
void ReadSection(TStream& s, Table& t, int n) {
    using Rec = std::remove_cvref_t<decltype(t[1])>;
    auto fields = RoofFileFields(n);
    Integer count = s.ReadInt32();
    Integer size = s.ReadInt32();
    // Multiplied in 64 bits so that a large count cannot wrap to a small product and pass. A count
    // of 3 with size 121 needs 363 bytes left in the stream; if they are not there, the section is
    // refused before the table is resized.
    if (count < 0 || size < 0 || Int64(count) * size > s.Size() - s.Position())
        throw EReadError("屋根データが壊れています。");
    t.SetCapacity(count);
    t.SetCount(count);
    for (int32_t i = 1; i <= count; ++i) {
        Int64 p = s.Position();
        // Zeroed anew for each record, so a field the file lacks cannot keep a value from the
        // record before.
        Rec r{};
        unsigned char* raw = reinterpret_cast<unsigned char*>(&r);
        Int64 used = 0;
        for (auto f : fields) {
            // A field is read whole or not at all. With size 117 in table 1 the first sixteen
            // fields use up the 117 bytes, and the last one, four bytes at offset 2, stays zero.
            if (used + f.Width > size) break;  // an older, shorter record: the rest stays zero
            s.ReadBuffer(raw + f.Offset, f.Width);
            used += f.Width;
        }
        t[i] = r;
        // Counted from the record's start, so the unread tail of a longer record is passed over
        // and the next record begins in the right place.
        s.SetPosition(p + size);
    }
}

// Calls fn with each table and its section number, in file order. Number 4 is left out because the
// caller must handle it right after 3. The tables have different types, so fn has to be generic.
template <class Fn>
void ForEachSection(TRoofTables& t, Fn fn) {
    fn(t.Keta, 1);
    fn(t.RoofBodies, 2);
    fn(t.RoofFaces, 3);
    fn(t.RoofLines, 5);
    fn(t.RoofOpenings, 6);
    fn(t.Tuka, 7);
    fn(t.Rosu, 8);
    fn(t.Taru, 9);
    fn(t.RoofBoards, 10);
    fn(t.RoofWalls, 11);
    fn(t.Ropl, 12);
    fn(t.RoofRegions, 13);
    fn(t.PanelFrames, 14);
    fn(t.UrethanePorts, 15);
    fn(t.ScrewNailHoles, 16);
    fn(t.LiftingFixtures, 17);
    fn(t.RoofRec558, 18);
}

}  // namespace

// The spans view static arrays and stay valid for the whole run; an unknown number gives an empty
// span.
std::span<const TRoofFieldSpan> RoofFileFields(int table) {
    switch (table) {
        case 1: return kKeta;
        case 2: return kBody;
        case 3: return kFace;
        case 4: return kShown;
        case 5: return kLine;
        case 6: return kOpening;
        case 7: return kTuka;
        case 8: return kRosu;
        case 9: return kTaru;
        case 10: return kBoard;
        case 11: return kWall;
        case 12: return kRopl;
        case 13: return kRegion;
        case 14: return kFrame;
        case 15: return kPort;
        case 16: return kHole;
        case 17: return kFixture;
        case 18: return kTexts;
        default: return {};
    }
}

int32_t RoofRecordSize(int table) { return table >= 1 && table <= 18 ? kSizes[table] : 0; }

void WriteRoofTables(TStream& s) {
    BuildingModel& m = Model();
    // Has to run before section 7 is written. The records in the model itself are changed, so the
    // refreshed heights remain after the save.
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        TTukaRec r = m.Tuka[i];
        r.SavedZ1 = r.Z1;
        r.SavedZ2 = r.Z2;
        m.Tuka[i] = r;
    }
    auto write = [&](auto& t, int n) {
        WriteSection(s, t, n);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(t)>, decltype(m.RoofFaces)>) {
            // Section 4 stores no count. The 1 is the width of a flag, and the reader takes the
            // number of flags from section 3: three faces give an Int32 of 1 and then three bytes.
            s.WriteInt32(1);
            for (int32_t i = 1; i <= t.Count(); ++i) s.WriteUInt8(m.RoofFaces.Par(i));
        }
    };
    // The sections carry no number or name in the stream, so this order is the format and must
    // stay the same as in ForEachSection.
    write(m.Keta, 1);
    write(m.RoofBodies, 2);
    write(m.RoofFaces, 3);
    write(m.RoofLines, 5);
    write(m.RoofOpenings, 6);
    write(m.Tuka, 7);
    write(m.Rosu, 8);
    write(m.Taru, 9);
    write(m.RoofBoards, 10);
    write(m.RoofWalls, 11);
    write(m.Ropl, 12);
    write(m.RoofRegions, 13);
    write(m.PanelFrames, 14);
    write(m.UrethanePorts, 15);
    write(m.ScrewNailHoles, 16);
    write(m.LiftingFixtures, 17);
    write(m.RoofRec558, 18);
}

void ReadRoofTables(TStream& s) {
    // Everything is read into this local set, so an exception in any section leaves before the
    // model is touched.
    TRoofTables t;
    ForEachSection(t, [&](auto& table, int n) {
        ReadSection(s, table, n);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(table)>, decltype(t.RoofFaces)>) {
            Integer elem = s.ReadInt32();
            // A width below 1 would stop the position from advancing. Wider flags are accepted if
            // they all fit in the rest of the stream.
            if (elem < 1 || Int64(elem) * table.Count() > s.Size() - s.Position())
                throw EReadError("屋根データが壊れています。");
            for (int32_t i = 1; i <= table.Count(); ++i) {
                Int64 p = s.Position();
                table.Par(i) = s.ReadUInt8();
                // Only the first byte of a flag is used: with a width of 4, the flags are taken at
                // p, p + 4, p + 8 and the rest is skipped.
                s.SetPosition(p + elem);
            }
        }
    });
    BuildingModel& m = Model();
    // No stream read follows from here on, so a damaged file cannot leave a mix of old and new
    // tables.
    m.Keta = std::move(t.Keta);
    m.RoofBodies = std::move(t.RoofBodies);
    m.RoofFaces = std::move(t.RoofFaces);
    m.RoofLines = std::move(t.RoofLines);
    m.RoofOpenings = std::move(t.RoofOpenings);
    m.Tuka = std::move(t.Tuka);
    // The outline arrays are not in the file; they start empty with their tables.
    m.Rosu = std::move(t.Rosu);
    m.Taru = std::move(t.Taru);
    m.RoofBoards = std::move(t.RoofBoards);
    m.RoofWalls = std::move(t.RoofWalls);
    m.Ropl = std::move(t.Ropl);
    m.RoofRegions = std::move(t.RoofRegions);
    m.PanelFrames = std::move(t.PanelFrames);
    m.UrethanePorts = std::move(t.UrethanePorts);
    m.ScrewNailHoles = std::move(t.ScrewNailHoles);
    m.LiftingFixtures = std::move(t.LiftingFixtures);
    m.RoofRec558 = std::move(t.RoofRec558);
}
