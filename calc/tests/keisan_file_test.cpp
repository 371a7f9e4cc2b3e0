/*
 * Checks how a TKeisanMain is written to bytes and to Keisan.dat, and how it is read back.
 * Expected bytes are composed by hand from a 64-byte header, an info block that states its own
 * length, and 37 sections in a fixed order, so the layout is tested independently of the code that
 * writes it. For the other cases FillRoot gives a root recognisable values, the test saves it,
 * often patches the bytes at a known offset, and loads them into a second root. Saving that second
 * root again and comparing bytes covers the members that are not checked by name. Messages and
 * progress go through process-wide hooks, which the fixture and single tests install and take out
 * again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "calc/results/main/keisan_generation.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/basics/keisan_message_info.h"
#include "calc/results/basics/keisan_progress.h"
#include "model/tables/roof_records.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scratch_folder.h"

namespace {

// An empty list is stored as its Int32 count 0: zeros(4 * n) for n of them.
std::string Header(const char* digits) {
    // The padding is worked out from the text already written, so the info block starts at offset
    // 64. The six version digits lie at offset 20, where WithVersion overwrites them.
    TByteBuilder b;
    b.raw("QMT Kolvanta 計算ver").raw(digits);
    b.zeros(64 - b.b.size());
    return b.b;
}

// The sections of a cleared root with rounding mode m, section by section.
std::vector<std::string> ClearedSections(int32_t m) {
    // One string per section, so section n is sec[n - 1]. A test can therefore swap a single
    // section for its own bytes before joining them, as SectionsAreKeptAsRead does with sec[33]
    // and sec[36].
    std::vector<std::string> sec;
    TByteBuilder b;
    // 1 building record
    b.i32(m).str("").zeros(80).i32(0).zeros(32).zeros(40).zeros(4 * 5).zeros(40 * 4).zeros(48).zeros(24).zeros(80);
    b.zeros(4 * 5).zeros(80).zeros(4 * 5).zeros(80).zeros(80);
    sec.push_back(b.b);
    for (int i = 2; i <= 11; ++i) sec.push_back(TByteBuilder().i32(0).b);
    // 12 wall quantity
    sec.push_back(
        TByteBuilder().i32(m).zeros(40 + 40 + 8 + 40 + 40).zeros(4 * 10).zeros(80 + 80 + 80 + 10 + 80 + 10 + 400).b);
    // 13 balance: zone 146 bytes, direction 317, section 3174
    TByteBuilder zone;
    // 4 + (24 + 48 + 32) + 4 + (32 + 2) = 146. The size checks between the blocks report a
    // miscount where it is made; otherwise it would only show as a difference somewhere in a whole
    // file.
    zone.i32(m).zeros(8 * 3 + 48 + 8 * 4).i32(0).zeros(8 * 4 + 2);
    EXPECT_EQ(zone.b.size(), 146u);
    TByteBuilder xy;
    // 4 + 20 + 2 * 146 + 1 = 317, and ten of these after the section's own mode give 4 + 3170 =
    // 3174.
    xy.i32(m).zeros(1 + 1 + 8 + 8 + 1 + 1).raw(zone.b).raw(zone.b).zeros(1);
    EXPECT_EQ(xy.b.size(), 317u);
    TByteBuilder bal;
    bal.i32(m);
    for (int i = 0; i < 10; ++i) bal.raw(xy.b);
    EXPECT_EQ(bal.b.size(), 3174u);
    sec.push_back(bal.b);
    // 14 wind: 852 bytes
    TByteBuilder wind;
    // 4 + 192 = 196 bytes come first, then four blocks of 4 + 160 = 164, so 196 + 656 = 852.
    wind.i32(m).zeros(192);
    for (int i = 0; i < 4; ++i) wind.i32(m).zeros(160);
    EXPECT_EQ(wind.b.size(), 852u);
    sec.push_back(wind.b);
    sec.push_back(TByteBuilder().zeros(4 * 10).b);  // 15
    sec.push_back(TByteBuilder().zeros(4 * 10).b);  // 16
    // 17 eccentricity: 10 records of 1064 bytes, mode 0, judge flags true after clearing
    TByteBuilder dec;
    dec.i32(0).zeros(40);
    TByteBuilder data;
    // A dec block takes 44 bytes, so this line adds 44 + 416 + 88 + 2 + 112 + 88 + 2 = 752, and
    // the next one 88 + 224 = 312, 1064 together. The two pairs of 0xFF are the flags that
    // clearing sets to true; a root reset to plain zeros would differ here.
    data.i32(0).zeros(40).zeros(26 * 16).raw(dec.b).raw(dec.b).fill(2, 0xFF).zeros(7 * 16).raw(dec.b).raw(dec.b).fill(2, 0xFF);
    data.raw(dec.b).raw(dec.b).zeros(14 * 16);
    EXPECT_EQ(data.b.size(), 1064u);
    TByteBuilder ecc;
    for (int i = 0; i < 10; ++i) ecc.raw(data.b);
    sec.push_back(ecc.b);
    // 18 Ai: 332 bytes
    sec.push_back(TByteBuilder().i32(m).zeros(5 * 8 + 6 * 48).b);
    EXPECT_EQ(sec.back().size(), 332u);
    sec.push_back(TByteBuilder().i32(0).b);                              // 19
    sec.push_back(TByteBuilder().i32(0).b);                              // 20
    sec.push_back(TByteBuilder().i32(m).i32(m).i32(0).i32(m).i32(0).b);  // 21
    for (int i = 22; i <= 30; ++i) sec.push_back(TByteBuilder().i32(0).b);
    // 31 performance-indication wall quantity
    TByteBuilder effXY;
    effXY.i32(m).zeros(8).i32(0).zeros(24 + 1 + 8 + 1 + 40);
    TByteBuilder eff;
    eff.i32(m).zeros(15 * 8 + 4 * 8);
    // A direction takes 4 + 8 + 4 + 24 + 1 + 8 + 1 + 40 = 90 bytes. An entry is then 4 + 4 for the
    // empty string + 16 + 2 * 90 = 204, and the section 4 + 120 + 32 + 5 * 204 = 1176.
    for (int i = 0; i < 5; ++i) eff.i32(m).str("").zeros(16).raw(effXY.b).raw(effXY.b);
    sec.push_back(eff.b);
    sec.push_back(TByteBuilder().i32(m).zeros(4 * 10).b);  // 32
    // 33 floor diaphragms: container modes 0
    TByteBuilder flpl;
    flpl.i32(0).u8(0);
    for (int i = 0; i < 5; ++i) flpl.i32(0).zeros(16).i32(0).i32(0).i32(0).i32(0);
    sec.push_back(flpl.b);
    for (int i = 34; i <= 36; ++i) sec.push_back(TByteBuilder().i32(0).b);
    // 37 overturning moment
    TByteBuilder fall;
    // 188 bytes, followed by two direction blocks of 111, 410 in all. SectionsAreKeptAsRead builds
    // the same section with values in it, so a change of layout here has to be made there as well.
    fall.i32(m).zeros(4 * 8 + 4 * 16 + 2 * 8 + 2 * 16 + 40);
    for (int i = 0; i < 2; ++i) fall.i32(m).zeros(16).zeros(1).zeros(48).zeros(1).zeros(40).zeros(1);
    sec.push_back(fall.b);
    EXPECT_EQ(sec.size(), 37u);
    return sec;
}

// The length counts its own four bytes: 4 + 1 + 1 + 1 + 4 + 8 = 19. With the header before it, the
// length is at offset 64, the calculated flag at 68, the report flag at 69, the mode at 71 and the
// date at 75, and the first section starts at 83. Tests that patch bytes rely on these offsets.
std::string InfoBlock(uint8_t calc, uint8_t report, uint8_t recalc, int32_t mode, double date) {
    return TByteBuilder().i32(19).u8(calc).u8(report).u8(recalc).i32(mode).f64(date).b;
}

// The mode goes into the info block and into the sections that repeat it, while the date and the
// other two flags stay 0. This is what a root must save after Clear when its rounding mode was m.
std::string ClearedFile(int32_t m, uint8_t calc = 0) {
    std::string f = Header("010009") + InfoBlock(calc, 0, 0, m, 0);
    for (const std::string& s : ClearedSections(m)) f += s;
    return f;
}

// Gives a root values that can be told apart after a round trip. It sets no plan key and no route,
// so the info block keeps its shortest form of 19 bytes, and tests that count offsets from 83
// depend on that. Changing a value here means changing the expectations in
// FilledInputRecordsRoundTrip too.
void FillRoot(TKeisanMain& k) {
    k.SetRoundingMode(1);
    k.SetCalculated(255);
    // After a round trip this flag is read as ReportCurrent.
    k.SetAuxFlag(255);
    k.SetNeedsRecalc(0);
    k.SetCalcDate(46000.5);
    TKeisanBuild& b = k.Build;
    b.SetUseName("住宅");
    b.SetLiveLoadFloor(1800);
    b.SetColmJointMethod(1);
    // One digit more than the six decimals that are kept, so the round trip shows the rounding:
    // 50.1234565 comes back as 50.123457.
    b.SetFloorArea(1, 50.1234565);
    b.SetAtticArea(6, 3.25);
    b.SetCentroidX(2, 4.5);
    b.SetCumCentroidY(5, 7.25);
    b.SetElevAreaY(3, 12.5);
    auto piece = std::make_unique<TFlplWHData>(1);
    piece->SetShape(2);
    piece->SetX(100);
    piece->SetWidthW(2.5);
    piece->SetHeightH(3);
    // Computed from the members just set, so width and height must be set first: 2.5 * 3 / 2 =
    // 3.75.
    piece->SetArea(piece->WidthW * piece->HeightH / 2);
    b.GetFloorAreaRegions(2)->Add(std::move(piece));
    b.GetElevRegionsX(5)->Add(std::make_unique<TFlplWHData>(1));

    auto room = std::make_unique<TKeisanRoom>(1);
    room->SetRoomIndex(3);
    room->SetArea(12.3456789);
    room->SetCeilingLoadName("天井");
    room->SetUseName("事務所");
    room->SetDiaphragmSymbol("F1");
    room->SetJoistCheck(255);
    room->SetJoistZ(54321.2);
    room->SetJoistMoment(3, 123456.7);
    room->SetJoistBendVerdict(2, 255);
    room->SetJoistDeflVerdict(6, 255);
    // The list takes over the record and the local pointer is empty afterwards, so the values have
    // to be set before this line. The same holds for the records below.
    k.Rooms.Add(std::move(room));
    // The second room has mode 2 while the root has 1, which shows that a record keeps its own
    // mode through saving and loading.
    k.Rooms.Add(std::make_unique<TKeisanRoom>(2));

    auto roof = std::make_unique<TKeisanRosu>(1);
    roof->SetFaceIndex(2);
    roof->SetSlopeRise(4);
    roof->SetSlopeRun(10);
    roof->SetRoofingName("スレート");
    roof->SetRafterDeflection(0, 2.3456);
    roof->SetOmega(3, 0.1234567);
    roof->SetRoofingVerdict(255);
    k.RoofFaces.Add(std::move(roof));

    auto nktn = std::make_unique<TKeisanNktn>(1);
    nktn->SetEaveCeilingIndex(0);
    nktn->SetFinishLoadName("軒天");
    k.EaveCeilings.Add(std::move(nktn));

    auto hiuc = std::make_unique<TKeisanHiuc>(1);
    hiuc->SetBraceIndex(4);
    hiuc->SetDeadLoad(12.3456);
    k.Braces.Add(std::move(hiuc));
    auto region = std::make_unique<TKeisanHiucKouM>(1);
    region->SetRegionSymbol("H1");
    region->SetStorey(2);
    region->BraceIds.Add(4);
    region->BraceMultipliers.Add(0.24);
    k.BraceRegions.Add(std::move(region));

    auto open = std::make_unique<TKeisanOpen>(1);
    open->SetOpeningIndex(7);
    open->SetLoadName("窓");
    k.Openings.Add(std::move(open));

    auto wall = std::make_unique<TKeisanWall>(1);
    wall->SetWallIndex(9);
    wall->SetFrameName("軸組");
    wall->SetBraceJointSpec("BP-2");
    wall->SetLength(910);
    wall->SetWallQty46(2, 1820.5);
    wall->SetEffShearStiffMinus(1, 99.9);
    // Set to a value other than 0 on purpose: it has no place in the layout, and the round trip
    // expects 0 in the loaded wall.
    wall->JoinCandidate1 = 255;
    k.Walls.Add(std::move(wall));

    auto ajsL = std::make_unique<TKeisanAjsL>(1);
    ajsL->SetAdjIndex(0);
    ajsL->SetAdjLength(1.5);
    k.LineLoadAdjs.Add(std::move(ajsL));
    auto ajsF = std::make_unique<TKeisanAjsF>(1);
    ajsF->SetUnitLoad(600);
    k.FaceLoadAdjs.Add(std::move(ajsF));
    auto fb = std::make_unique<TKeisanFlplBeam>(1);
    fb->SetLoadName("床ばり");
    k.FloorBeamLoads.Add(std::move(fb));

    auto beam = std::make_unique<TBeamDec>(1);
    beam->PrimaryBeam.SetOfsIndex(2000005);
    // SecondaryBeam1 is left alone here; the round trip expects its index to come back as -1, not
    // 0.
    auto span = std::make_unique<TBeamDecSection>(1);
    span->SetWall(1, 19000009);
    // 0.912345 tells rounding up from rounding to nearest: at four decimals up gives 0.9124,
    // nearest would give 0.9123.
    span->PlusData.SetValue(TBeamDecSectionData::vCa, 0.912345);
    span->MinusData.SetVerdict(TBeamDecSectionData::jAll, 255);
    beam->Sections.Add(std::move(span));
    k.BeamDecs.Add(std::move(beam));
}

// Gives each test a scratch folder and records the information message. The handler counts its
// calls and keeps the last caption, text and lines, so a test that counts messages sets fInfoCount
// back to 0 first.
class KeisanFile : public testing::Test {
protected:
    TScratchFolder fScratch;
    void SetUp() override {
        ASSERT_FALSE(fScratch.Dir().empty());
        const std::string tmpl = fScratch.Dir();
        fDir = tmpl;
        // The handler captures this, so it must not outlive the fixture; TearDown removes it.
        SetMessageInfoHandler([this](std::string_view caption, std::string_view message, const TStringList& lines) {
            fInfoCaption = std::string(caption);
            fInfoMessage = std::string(message);
            fInfoLines.clear();
            for (int i = 0; i < lines.Count(); ++i) fInfoLines.push_back(lines[i]);
            ++fInfoCount;
            return 1;
        });
    }
    void TearDown() override {
        SetMessageInfoHandler(nullptr);
        // A test's factory holds references to that test's local variables, which are gone by now.
        // Left in place, the next save that shows progress would write through them.
        SetKeisanProgressFactory(nullptr);
    }

    std::string fDir;
    int fInfoCount = 0;
    std::string fInfoCaption, fInfoMessage;
    std::vector<std::string> fInfoLines;
};

TEST_F(KeisanFile, ClearedRootMatchesTheLayoutByteForByte) {
    TKeisanMain k;
    // The mode is set before Clear because Clear keeps it: the expected bytes carry 2 and not a
    // default.
    k.SetRoundingMode(2);
    k.Clear();
    const std::string expected = ClearedFile(2);
    const std::string written = k.SaveToBytes();
    // Sizes are compared first, since a length difference points at a missing or surplus field.
    // The content check only says whether the bytes are equal and prints no binary data.
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);

    // Read back (marked calculated so every section is read) and written again.
    std::string calculated = expected;
    // Offset 68 is the calculated flag, 64 bytes of header plus the 4-byte length. With 0 there
    // the loader would stop after the info block and the sections would go unread.
    calculated[68] = '\xFF';
    TKeisanMain back;
    EXPECT_TRUE(back.LoadFromBytes(calculated));
    EXPECT_EQ(back.Calculated, 255);
    EXPECT_EQ(back.RoundingMode, 2);
    EXPECT_EQ(back.Build.RoundingMode, 2);
    EXPECT_TRUE(back.SaveToBytes() == calculated);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

// The calculation's date is read whole or the file is damaged: the days
// from 1899-12-30 to 0001-01-01 are -693,593, to 9999-12-31 2,958,465 (the
// last moment of it 2,958,465.99998...).
TEST_F(KeisanFile, ADateNoCalendarHoldsIsADamagedFile) {
    // NaN compares false with both limits, so a check that rejects what is below the first or
    // above the last date would let it pass. Both signs are tried, and both infinities.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        double date;
        bool read;
    } cases[] = {{0, true},          {46000.5, true},  {-693593, true}, {2958465.99998, true},
                 {-693593.5, false}, {2958466, false}, {nan, false},    {-nan, false},
                 {inf, false},       {-inf, false}};
    for (const auto& c : cases) {
        ScriptedDialogs().Reset();
        TKeisanMain k;
        FillRoot(k);
        // The setter and the save let an impossible date through; it is the load that refuses it.
        // This makes the damaged input without patching bytes.
        k.SetCalcDate(c.date);
        TKeisanMain back;
        EXPECT_EQ(back.LoadFromBytes(k.SaveToBytes()), c.read) << c.date;
        if (c.read) {
            EXPECT_EQ(back.CalcDate, c.date);
            EXPECT_EQ(ScriptedDialogs().Count(), 0);
        } else {
            // A refused file leaves nothing half read: the date and the calculated flag are both
            // back at 0, and the message names the file.
            EXPECT_EQ(back.CalcDate, 0) << c.date;
            EXPECT_EQ(back.Calculated, 0);
            EXPECT_NE(ScriptedDialogs().LastText().find("Keisan.dat"), std::string::npos);
        }
    }
}

TEST_F(KeisanFile, FilledInputRecordsRoundTrip) {
    TKeisanMain k;
    FillRoot(k);
    const std::string bytes = k.SaveToBytes();
    TKeisanMain back;
    ASSERT_TRUE(back.LoadFromBytes(bytes));
    // Equal bytes after a second save also cover fields that have no check below, and show that
    // values already rounded are not rounded further.
    EXPECT_TRUE(back.SaveToBytes() == bytes);

    EXPECT_EQ(back.Calculated, 255);
    EXPECT_EQ(back.ReportCurrent, 255);
    EXPECT_EQ(back.RoundingMode, 1);
    EXPECT_EQ(back.CalcDate, 46000.5);
    EXPECT_EQ(back.Build.UseName, "住宅");
    EXPECT_DOUBLE_EQ(back.Build.GetFloorArea(1), 50.123457);  // rounded up at 6 decimals
    EXPECT_DOUBLE_EQ(back.Build.GetCentroidX(2), 4.5);
    EXPECT_EQ(back.Build.GetFloorAreaRegions(2)->Count(), 1);
    EXPECT_DOUBLE_EQ(back.Build.GetFloorAreaRegions(2)->GetItem(0)->Area, 3.75);
    EXPECT_EQ(back.Build.GetElevRegionsX(5)->Count(), 1);
    ASSERT_EQ(back.Rooms.Count(), 2);
    EXPECT_EQ(back.Rooms.GetItem(0)->RoundingMode, 1);
    EXPECT_EQ(back.Rooms.GetItem(1)->RoundingMode, 2);
    EXPECT_EQ(back.Rooms.GetItem(0)->UseName, "事務所");
    EXPECT_DOUBLE_EQ(back.Rooms.GetItem(0)->GetJoistMoment(3), 123457);
    EXPECT_EQ(back.Rooms.GetItem(0)->GetJoistBendVerdict(2), 255);
    EXPECT_EQ(back.RoofFaces.GetItem(0)->RoofingName, "スレート");
    EXPECT_DOUBLE_EQ(back.RoofFaces.GetItem(0)->Omega[3], 0.12346);  // 5 decimals, up
    EXPECT_EQ(back.BraceRegions.GetItem(0)->BraceIds.GetItem(0), 4);
    EXPECT_DOUBLE_EQ(back.BraceRegions.GetItem(0)->BraceMultipliers.GetItem(0), 0.24);
    EXPECT_EQ(back.Walls.GetItem(0)->BraceJointSpec, "BP-2");
    EXPECT_DOUBLE_EQ(back.Walls.GetItem(0)->GetWallQty46(2), 1820.5);
    EXPECT_EQ(back.Walls.GetItem(0)->JoinCandidate1, 0);  // never stored
    EXPECT_EQ(back.BeamDecs.GetItem(0)->PrimaryBeam.OfsIndex, 2000005);
    EXPECT_EQ(back.BeamDecs.GetItem(0)->Sections.GetItem(0)->SecondaryBeam1.OfsIndex, -1);
    EXPECT_DOUBLE_EQ(back.BeamDecs.GetItem(0)->Sections.GetItem(0)->PlusData.GetValue(TBeamDecSectionData::vCa),
                     0.9124);  // 4 decimals, up
}

// Item lengths as the layouts state them: the fixed part plus 4 bytes and the
// text of each string.
TEST_F(KeisanFile, ItemLengthsFollowTheLayouts) {
    // A saved list starts with its 4-byte count, so position 4 holds the length of the first item.
    // That length includes its own four bytes, which is the leading 4 in the sums below. The list
    // must hold at least one item.
    auto itemLength = [](auto& list) {
        TMemoryStream s;
        list.SaveToStream(s);
        s.SetPosition(4);
        return s.ReadInt32();
    };
    TList_KeisanRoom rooms;
    auto room = std::make_unique<TKeisanRoom>(0);
    room->SetUseName("住宅");  // 4 bytes in CP932
    rooms.Add(std::move(room));
    // Five strings cost 4 bytes of length each even when empty, and the one that is filled adds
    // its 4 bytes of text: 4 + 730 + 20 + 4 = 758.
    EXPECT_EQ(itemLength(rooms), 4 + 730 + 5 * 4 + 4);

    TList_KeisanWall walls;
    walls.Add(std::make_unique<TKeisanWall>(0));
    EXPECT_EQ(itemLength(walls), 4 + 835 + 9 * 4);

    TList_KeisanOpen opens;
    opens.Add(std::make_unique<TKeisanOpen>(0));
    EXPECT_EQ(itemLength(opens), 4 + 32 + 4);

    TList_KeisanHiuc braces;
    braces.Add(std::make_unique<TKeisanHiuc>(0));
    EXPECT_EQ(itemLength(braces), 4 + 4 + 4 + 80);

    TList_FlplWHData pieces;
    pieces.Add(std::make_unique<TFlplWHData>(0));
    EXPECT_EQ(itemLength(pieces), 4 + 53);

    TList_KeisanAjsL adjs;
    adjs.Add(std::make_unique<TKeisanAjsL>(0));
    EXPECT_EQ(itemLength(adjs), 4 + 24);

    TList_BeamDecSection spans;
    spans.Add(std::make_unique<TBeamDecSection>(0));
    // 4 + 82 + 194 + 626 = 906. A new field in one of the doubled blocks therefore moves the total
    // by twice its size.
    EXPECT_EQ(itemLength(spans), 4 + 82 + 2 * 97 + 2 * 313);

    TList_BeamDec beams;
    beams.Add(std::make_unique<TBeamDec>(0));
    EXPECT_EQ(itemLength(beams), 4 + 4 + 97 + 16 + 4);

    TList_KeisanHiucKouM regions;
    regions.Add(std::make_unique<TKeisanHiucKouM>(0));
    EXPECT_EQ(itemLength(regions), 4 + 4 + 4 + 4 + 1 + 8 + 4 + 8 + 4 + 4 + 8);
}

TEST_F(KeisanFile, SaveAndLoadThroughTheProjectFolder) {
    // Stands in for the progress window and keeps what the save reports. The save receives
    // ownership of the recorder, so the results go through pointers to locals of the test, which
    // outlive it. The pointers have no initial value and are set in the factory before the
    // recorder is handed over.
    struct TRecorder : TKeisanProgressWin {
        std::vector<std::string>* texts;
        int* max;
        void SetBar(int, int Max, bool) override { *max = Max; }
        void ShowNow() override {}
        void SetMessage(std::string_view) override {}
        void StepMessage(std::string_view T) override { texts->push_back(std::string(T)); }
        void MoveBelowOwnHeight() override {}
    };
    std::vector<std::string> texts;
    int max = 0;
    SetKeisanProgressFactory([&]() {
        auto r = std::make_unique<TRecorder>();
        r->texts = &texts;
        r->max = &max;
        return r;
    });

    TKeisanMain k;
    FillRoot(k);
    // A folder that does not exist is not created, and the save gives up before it shows any
    // progress.
    k.SaveToProject(fDir + "/missing");
    EXPECT_FALSE(FileExists(fDir + "/missing/Keisan.dat"));
    EXPECT_TRUE(texts.empty());

    k.SaveToProject(fDir);
    ASSERT_TRUE(FileExists(fDir + "/Keisan.dat"));
    // One step for the file information and one for each of the 37 sections. The text at index 0
    // is the information, and from there the index is the section number: 1 is the building, 37
    // the overturning moment.
    EXPECT_EQ(max, 38);
    ASSERT_EQ(texts.size(), 38u);
    EXPECT_EQ(texts[0], "構造計算【ファイル情報】書込み中...");
    EXPECT_EQ(texts[1], "構造計算【建物情報】書込み中...");
    EXPECT_EQ(texts[30], "構造計算【梁上剛性低減】書込み中...");
    EXPECT_EQ(texts[37], "構造計算【転倒モーメント】書込み中...");
    // Nothing but the file itself is left in the folder.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(fDir)) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);

    TKeisanMain back;
    back.LoadFromProject(fDir);
    EXPECT_EQ(back.Calculated, 255);
    EXPECT_TRUE(back.SaveToBytes() == k.SaveToBytes());

    // A folder without the file leaves the results cleared.
    back.LoadFromProject(fDir + "/missing");
    EXPECT_EQ(back.Calculated, 0);
    EXPECT_EQ(back.Rooms.Count(), 0);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

// Takes the file by value, so the caller's bytes stay as they are. Needs at least 70 bytes of file
// and six characters of digits; exactly six are copied, without the terminating zero.
std::string WithVersion(std::string file, const char* digits, uint8_t calculated, uint8_t report = 0) {
    std::memcpy(file.data() + 20, digits, 6);
    file[68] = static_cast<char>(calculated);
    file[69] = static_cast<char>(report);
    return file;
}

TEST_F(KeisanFile, OtherVersionsShowTheirChangeNotesAndHoldNoResults) {
    TKeisanMain filled;
    FillRoot(filled);
    const std::string current = filled.SaveToBytes();
    struct {
        const char* digits;
        std::vector<std::string> lines;
    } cases[] = {
        {"010003", {"【壁量】図心を累積図心と図心に分解", "【壁量】床倍率の計算精度を上げる"}},
        {"010004", {"【壁量】床倍率の計算精度を上げる"}},
        {"010008", {}},
        {"010010", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        fInfoCount = 0;
        TKeisanMain k;
        // True means the file was not damaged, not that results were read: the sections of another
        // version are skipped and the root stays cleared. A newer version such as 010010 is
        // treated like an older one, with no notes to list.
        EXPECT_TRUE(k.LoadFromBytes(WithVersion(current, c.digits, 255, 255)));
        EXPECT_EQ(fInfoCount, 1);
        EXPECT_EQ(fInfoCaption, "確認");
        EXPECT_EQ(fInfoMessage, "再度計算を行う必要があります");
        EXPECT_EQ(fInfoLines, c.lines);
        EXPECT_EQ(k.Calculated, 0);
        EXPECT_EQ(k.Rooms.Count(), 0);
        EXPECT_EQ(k.Build.UseName, "");
    }
    // Before 10005 the report flag is not trusted.
    TKeisanMain k;
    // The calculated flag is 255 in both files, yet the results are dropped both times; only the
    // report flag survives, and only from the later version.
    k.LoadFromBytes(WithVersion(current, "010004", 255, 255));
    EXPECT_EQ(k.ReportCurrent, 0);
    k.LoadFromBytes(WithVersion(current, "010008", 255, 255));
    EXPECT_EQ(k.ReportCurrent, 255);

    // Not calculated: no message and no section, whatever the version.
    fInfoCount = 0;
    // The sections still follow the info block in these bytes. With the flag at 0 they are
    // ignored, even for the current version 010009, and the unread rest does not count as damage.
    for (const char* digits : {"010003", "010009", "010010"}) {
        EXPECT_TRUE(k.LoadFromBytes(WithVersion(current, digits, 0)));
        EXPECT_EQ(k.Rooms.Count(), 0);
    }
    EXPECT_EQ(fInfoCount, 0);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

TEST_F(KeisanFile, ChangeNotesDropAllowableStressLines) {
    TStringList lines;
    // Notes are listed for versions above the one given. From 10000 there are three, while a
    // 010003 file no longer shows the first and a 010004 file drops the second as well.
    KeisanChangeNotes(10000, lines);
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines[0], "新規作成");
    EXPECT_EQ(lines[1], "【壁量】図心を累積図心と図心に分解");
    EXPECT_EQ(lines[2], "【壁量】床倍率の計算精度を上げる");
    // The same list is passed again while it holds three lines, so a count of 0 also shows that
    // the old content is removed.
    KeisanChangeNotes(10009, lines);
    EXPECT_EQ(lines.Count(), 0);
}

TEST_F(KeisanFile, LongerInfoBlockAndLongerItemsAreSkipped) {
    TKeisanMain filled;
    FillRoot(filled);
    std::string file = filled.SaveToBytes();
    // Info block of 23 bytes: four extra bytes after the date.
    std::string longer = file.substr(0, 64) + TByteBuilder().i32(23).b + file.substr(68, 15) + "EXTR" + file.substr(83);
    // The first room item (right after the building section) gets 6 more bytes.
    TMemoryStream build;
    filled.Build.SaveToStream(build);
    // Here the info block is 23 bytes long, so the rooms start at 64 + 23 plus the size of the
    // building section. The first four bytes there are the count and the next four the length of
    // the first item.
    const size_t rooms = 64 + 23 + build.Bytes().size();
    int32_t length = 0;
    std::memcpy(&length, longer.data() + rooms + 4, 4);
    // The stored length has to grow together with the data. Were only the bytes inserted, the
    // second room would be read from the middle of them.
    const int32_t newLength = length + 6;
    std::memcpy(longer.data() + rooms + 4, &newLength, 4);
    // The length counts from its own first byte at rooms + 4, so this is the end of the first
    // item. The checks on the second room and on the beams show that reading is in step again
    // after the skip.
    longer.insert(rooms + 4 + static_cast<size_t>(length), "NEWER!");

    TKeisanMain back;
    ASSERT_TRUE(back.LoadFromBytes(longer));
    EXPECT_EQ(back.Calculated, 255);
    EXPECT_EQ(back.CalcDate, 46000.5);
    ASSERT_EQ(back.Rooms.Count(), 2);
    EXPECT_EQ(back.Rooms.GetItem(0)->UseName, "事務所");
    EXPECT_EQ(back.Rooms.GetItem(1)->RoundingMode, 2);
    EXPECT_EQ(back.BeamDecs.Count(), 1);
}

// The record-order key of the plan the results were calculated on rides
// in the info block after the date (8 more bytes, the block 19 + 8 = 27
// long); results without one keep the 19-byte block, and a 19-byte block
// reads as no key.
TEST_F(KeisanFile, ThePlanKeyIsKeptInTheInfoBlock) {
    TKeisanMain filled;
    FillRoot(filled);
    const std::string plain = filled.SaveToBytes();
    int32_t length = 0;
    std::memcpy(&length, plain.data() + 64, 4);
    EXPECT_EQ(length, 19);
    // The lowest bit, the highest and lowest together, and all 64 bits: a key cut to 32 bits or
    // changed by a sign on the way would not come back equal.
    for (const uint64_t key : {uint64_t{1}, uint64_t{0x8000000000000001ull}, ~uint64_t{0}}) {
        filled.SetPlanKey(key);
        const std::string keyed = filled.SaveToBytes();
        std::memcpy(&length, keyed.data() + 64, 4);
        EXPECT_EQ(length, 27);
        EXPECT_EQ(keyed.size(), plain.size() + 8);
        TKeisanMain back;
        ASSERT_TRUE(back.LoadFromBytes(keyed));
        EXPECT_EQ(back.PlanKey, key);
        EXPECT_EQ(back.Calculated, 255);
        EXPECT_EQ(back.Rooms.Count(), 2);
        EXPECT_TRUE(back.SaveToBytes() == keyed);
        back.Clear();
        EXPECT_EQ(back.PlanKey, 0u);
    }
    TKeisanMain old;
    // A key is set beforehand so that the 0 below can only come from the load.
    old.SetPlanKey(5);
    ASSERT_TRUE(old.LoadFromBytes(plain));
    EXPECT_EQ(old.PlanKey, 0u);
}

// The key of the plan saved beside the results follows the route, and the
// edition of the settings and masters the results were made with follows
// that key, the edition of the report settings the report was made with
// follows that one, and the stamp of the report's pages follows it: the
// block is 19 + 8 + 1 = 28 bytes long with the route, 36 with the saved key,
// 44 with the edition, 52 with the report's edition and 60 with the pages'
// stamp; a block that ends before a field
// (a file saved before it) reads it as none, and a field without the one
// before it has no place.
TEST_F(KeisanFile, TheSavedPlanKeyAndTheInputsEditionFollowTheRouteInTheInfoBlock) {
    struct TField {
        const char* Name;
        int32_t Before, With;  // the block's length without and with the field
        void (*Set)(TKeisanMain&, uint64_t);
        uint64_t (*Get)(const TKeisanMain&);
        int32_t WithoutTheOneBefore;
    } const fields[] = {
        {"saved plan key", 28, 36, [](TKeisanMain& R, uint64_t V) { R.SetSavedPlanKey(V); },
         [](const TKeisanMain& R) { return R.SavedPlanKey; }, 27},
        {"inputs' edition", 36, 44, [](TKeisanMain& R, uint64_t V) { R.SetInputsEdition(V); },
         [](const TKeisanMain& R) { return R.InputsEdition; }, 28},
        {"report's edition", 44, 52, [](TKeisanMain& R, uint64_t V) { R.SetReportEdition(V); },
         [](const TKeisanMain& R) { return R.ReportEdition; }, 36},
        {"report's pages stamp", 52, 60, [](TKeisanMain& R, uint64_t V) { R.SetReportStamp(V); },
         [](const TKeisanMain& R) { return R.ReportStamp; }, 44},
    };
    // For each field the root is given the fields before it, as far as the Before length says.
    // With Before = 44, for example, it has plan key, route, saved key and inputs' edition, 19 + 8
    // + 1 + 8 + 8 = 44, and the tested field makes it 52.
    for (const TField& f : fields) {
        SCOPED_TRACE(f.Name);
        TKeisanMain filled;
        FillRoot(filled);
        filled.SetPlanKey(7);
        filled.SetRoute(1);
        if (f.Before >= 36) filled.SetSavedPlanKey(9);
        if (f.Before >= 44) filled.SetInputsEdition(11);
        if (f.Before >= 52) filled.SetReportEdition(13);
        const std::string before = filled.SaveToBytes();
        int32_t length = 0;
        std::memcpy(&length, before.data() + 64, 4);
        EXPECT_EQ(length, f.Before);
        for (const uint64_t key : {uint64_t{1}, uint64_t{0x8000000000000001ull}, ~uint64_t{0}}) {
            f.Set(filled, key);
            const std::string keyed = filled.SaveToBytes();
            std::memcpy(&length, keyed.data() + 64, 4);
            EXPECT_EQ(length, f.With);
            EXPECT_EQ(keyed.size(), before.size() + 8);
            TKeisanMain back;
            ASSERT_TRUE(back.LoadFromBytes(keyed));
            EXPECT_EQ(f.Get(back), key);
            EXPECT_EQ(back.PlanKey, 7u);
            EXPECT_EQ(back.Route, 1);
            if (f.Before >= 36) {
                EXPECT_EQ(back.SavedPlanKey, 9u);
            }
            if (f.Before >= 44) {
                EXPECT_EQ(back.InputsEdition, 11u);
            }
            if (f.Before >= 52) {
                EXPECT_EQ(back.ReportEdition, 13u);
            }
            EXPECT_EQ(back.Rooms.Count(), 2);
            EXPECT_TRUE(back.SaveToBytes() == keyed);
            back.Clear();
            EXPECT_EQ(f.Get(back), 0u);
        }
        // Without the field before it there is no place for it.
        if (f.Before == 52) filled.SetReportEdition(0);
        else if (f.Before == 44) filled.SetInputsEdition(0);
        else if (f.Before == 36) filled.SetSavedPlanKey(0);
        else filled.SetRoute(TKeisanMain::cRouteUnknown);
        // The temporary string lives until the end of the full expression, so its data is still
        // valid while it is copied.
        std::memcpy(&length, filled.SaveToBytes().data() + 64, 4);
        EXPECT_EQ(length, f.WithoutTheOneBefore);
        TKeisanMain old;
        f.Set(old, 5);
        ASSERT_TRUE(old.LoadFromBytes(before));
        EXPECT_EQ(f.Get(old), 0u);
    }
}

TEST_F(KeisanFile, DamagedFilesLoadAsNotCalculatedWithAMessage) {
    TKeisanMain filled;
    FillRoot(filled);
    const std::string file = filled.SaveToBytes();
    std::vector<std::string> damaged;
    // Cut short at points inside the info block and sections of every kind.
    for (size_t cut : {size_t(30), size_t(64), size_t(70), size_t(200), file.size() / 3, file.size() / 2,
                       file.size() - 50, file.size() - 1})
        damaged.push_back(file.substr(0, cut));
    // A huge room count, a huge string length, an item length below its own 4 bytes.
    TMemoryStream build;
    filled.Build.SaveToStream(build);
    // 83 is the header plus the 19-byte info block, which holds as long as FillRoot sets neither
    // plan key nor route.
    const size_t rooms = 83 + build.Bytes().size();
    std::string count = file;
    // Numbers are stored with the low byte first, so these bytes are 2147483647.
    std::memcpy(count.data() + rooms, "\xFF\xFF\xFF\x7F", 4);
    damaged.push_back(count);
    std::string text = file;
    // The name follows the 4-byte mode of the building record. The value is 0x70000000, far more
    // than the bytes that are left.
    std::memcpy(text.data() + 83 + 4, "\x00\x00\x00\x70", 4);  // UseName length
    damaged.push_back(text);
    std::string item = file;
    std::memcpy(item.data() + rooms + 4, "\x02\x00\x00\x00", 4);
    damaged.push_back(item);
    std::string negative = file;
    // -2 as a count. Read as unsigned it would be a huge number instead.
    std::memcpy(negative.data() + rooms, "\xFE\xFF\xFF\xFF", 4);
    damaged.push_back(negative);
    std::string version = WithVersion(file, "01a009", 255);
    damaged.push_back(version);

    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        ScriptedDialogs().Reset();
        TKeisanMain k;
        FillRoot(k);  // what an earlier project left must go too
        // Each kind of damage must give false, one message and a fully cleared root, including the
        // regions nested in the building record.
        EXPECT_FALSE(k.LoadFromBytes(damaged[i]));
        EXPECT_EQ(k.Calculated, 0);
        EXPECT_EQ(k.Rooms.Count(), 0);
        EXPECT_EQ(k.Build.UseName, "");
        EXPECT_EQ(k.Build.GetFloorAreaRegions(2)->Count(), 0);
        EXPECT_EQ(k.BeamDecs.Count(), 0);
        ASSERT_EQ(ScriptedDialogs().Count(), 1);
        EXPECT_NE(ScriptedDialogs().LastText().find("壊れている"), std::string::npos);
    }
    // The loop leaves the last message counted, and the check below expects none.
    ScriptedDialogs().Reset();

    // A foreign file is not a result file: cleared, no message.
    TKeisanMain k;
    FillRoot(k);
    std::string foreign = file;
    // Changing the first byte breaks the signature, so the loader does not take this for its own
    // file. It returns true as there is nothing damaged to report.
    foreign[0] = 'X';
    EXPECT_TRUE(k.LoadFromBytes(foreign));
    EXPECT_EQ(k.Calculated, 0);
    EXPECT_EQ(k.Rooms.Count(), 0);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

TEST_F(KeisanFile, ClearLeavesNothingOfTheLastRun) {
    TKeisanMain k;
    FillRoot(k);
    // Loads the root's own bytes first, so that Clear is tried on a state that came from a file.
    // Flags and date go back to 0 while rounding mode 1 stays.
    ASSERT_TRUE(k.LoadFromBytes(k.SaveToBytes()));
    k.Clear();
    EXPECT_TRUE(k.SaveToBytes() == ClearedFile(1));
}

TEST_F(KeisanFile, SectionsAreKeptAsRead) {
    // An overturning section with values and an N-value list with one item.
    std::vector<std::string> sec = ClearedSections(0);
    TByteBuilder fall;
    // Mode 2 differs from the 0 in the info block, so the section's own mode must be kept rather
    // than replaced by the root's. Clear later puts it back to the root's 0.
    fall.i32(2).f64(1234.5).zeros(3 * 8 + 4 * 16 + 2 * 8 + 2 * 16 + 40);
    for (int i = 0; i < 2; ++i) fall.i32(2).f64(7.5).zeros(8).u8(255).zeros(48).u8(0).zeros(40).u8(255);
    sec[36] = fall.b;
    // N-value item: mode, column, area, Ft, ft, an empty storey list.
    sec[33] = TByteBuilder().i32(1).i32(4 + 8 + 24 + 4).i32(2).i32(17).f64(1.5).f64(2.5).f64(3.5).i32(0).b;
    std::string file = Header("010009") + InfoBlock(255, 0, 0, 0, 1.0);
    for (const std::string& s : sec) file += s;

    TKeisanMain k;
    ASSERT_TRUE(k.LoadFromBytes(file));
    EXPECT_EQ(k.FallMoment.SumW1, 1234.5);
    EXPECT_EQ(k.FallMoment.DirX->FrameWidthLw, 7.5);
    EXPECT_EQ(k.FallMoment.DirX->RoundingMode, 2);
    ASSERT_EQ(k.NValues.Count(), 1);
    EXPECT_EQ(k.NValues.GetItem(0)->ColumnIndex, 17);
    EXPECT_EQ(k.NValues.GetItem(0)->AllowFt, 3.5);
    EXPECT_TRUE(k.SaveToBytes() == file);
    // Clear must also empty what FillRoot does not touch, the overturning values and the N-value
    // list.
    k.Clear();
    EXPECT_EQ(k.FallMoment.SumW1, 0);
    EXPECT_TRUE(k.SaveToBytes() == ClearedFile(0));
}

// Every change of the members through the root is told to the watches
// before it is made: at the telling, each member told of is as it was (an
// undo step that keeps its image for later writes it then). Walks every
// member's own load as well.
TEST_F(KeisanFile, EveryChangeIsToldWhileTheMembersAreAsTheyWere) {
    TKeisanMain k;
    FillRoot(k);
    const std::string filled = k.SaveToBytes();
    const TKeisanMain cleared;
    // Members are numbered from 1, so these vectors have one slot more and index 0 is not used.
    std::vector<std::string> before(cKeisanMemberCount + 1);
    int told = 0;
    // Of each member, whether it was told of in this change; those changed
    // before they were first told of.
    std::vector<bool> toldOf(cKeisanMemberCount + 1, true);
    std::vector<int> changedFirst;
    // Declared after the variables it captures, so it is destroyed before them.
    const TResultsChangeWatch watch([&](const TKeisanMain& R, int Section) {
        if (&R != &k) return;
        ++told;
        for (int s = 1; s <= cKeisanMemberCount; ++s) {
            // Section 0 is a telling for all members at once. Only the first telling of a member
            // counts, since later ones may come when it has already changed.
            if ((Section != 0 && Section != s) || toldOf[size_t(s)]) continue;
            toldOf[size_t(s)] = true;
            // The member is saved at the moment of the telling and compared with its image from
            // before the change. A difference means that the change was made first and told
            // afterwards.
            if (R.SaveSectionToBytes(s) != before[size_t(s)]) changedFirst.push_back(s);
        }
    });
    // Loading the start state sets off tellings of its own, so the counters are reset last, after
    // the images are taken. The change under test must follow directly.
    const auto from = [&](const std::string& Bytes) {
        ASSERT_TRUE(k.LoadFromBytes(Bytes));
        for (int s = 1; s <= cKeisanMemberCount; ++s) before[size_t(s)] = k.SaveSectionToBytes(s);
        told = 0;
        toldOf.assign(cKeisanMemberCount + 1, false);
        changedFirst.clear();
    };
    const struct {
        const char* What;
        std::function<void()> Change;
    } changes[] = {
        {"Clear", [&] { k.Clear(); }},
        {"rounding mode", [&] { k.SetRoundingMode(k.RoundingMode == 0 ? 1 : 0); }},
        {"load of a file", [&] { EXPECT_TRUE(k.LoadFromBytes(cleared.SaveToBytes())); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.What);
        from(filled);
        c.Change();
        EXPECT_GT(told, 0);
        EXPECT_EQ(changedFirst, std::vector<int>{});
        EXPECT_NE(k.SaveToBytes(), filled);
    }
    for (int s = 1; s <= cKeisanMemberCount; ++s) {
        SCOPED_TRACE(s);
        from(filled);
        // A load of a single member must be told exactly once, where the changes of the whole root
        // above may be told several times.
        k.LoadSectionFromBytes(s, cleared.SaveSectionToBytes(s));
        EXPECT_EQ(told, 1);
        EXPECT_EQ(changedFirst, std::vector<int>{});
    }
}

}  // namespace
