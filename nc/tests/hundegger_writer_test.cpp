/*
 * Runs the OU007 and OU016 writers on one hand-built member at a time and checks the text records
 * they produce. Member data are in hundredths of a millimetre and record lengths in tenths, so a
 * beam of 300000 ends at 30000. Run prepares the output, collects the member and returns the
 * part's lines; WriteNcFiles is a separate, later step that saves them. Many positions are
 * mirrored, measured from the far end as length minus distance. The fixture supplies the project
 * folder, owner data, joint settings and a fixed clock, while tests that need beam hardware
 * replace a global list.
 */
#include "core/paths/open_project_testing.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/hundegger/ou016_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "machining/kako_record.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "nc/tests/kako_builder.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "tests/support/scoped_global.h"

namespace hundegger_writer_test {

using namespace nc_hundegger;

namespace {

constexpr double cTestPi = 3.14159265358979323846;

// Columns of a processing line (1-based, 8 wide from column 16).
std::string Code(const std::string& L) { return L.substr(7, 4); }
std::string Side(const std::string& L) { return L.substr(12, 2); }
// K counts from 1: parameter 1 starts at offset 15 and parameter 4 at offset 39. A blank field
// makes std::stol throw, so ask only for parameters the record fills.
long Param(const std::string& L, int K) { return std::stol(L.substr(15 + 8 * (K - 1), 8)); }

// Gives each test its own project folder and settings. A test that wants other settings calls
// WriteJointSettings again before Run, because the writer receives the TNCSet built there.
class HundeggerWriter : public ::testing::Test {
protected:
    void SetUp() override {
        // The project folder has to exist before the owner data are saved into it.
        ForceDirectories(Project());
        SetOwner("123", "担当");
        WriteJointSettings({});
    }
    // Item 9 is the house code that later names the BVN file. PrepareNcOutput reads it, so a
    // change must come before that call.
    void SetOwner(const std::string& Code, const std::string& Person) {
        TBuilder b;
        b.SetItem(9, Code);
        b.SetItem(5, Person);
        b.Save(Project());
    }
    void WriteJointSettings(const std::vector<std::string>& Lines) {
        TStringList ini;
        ini.Add(";");
        for (const auto& l : Lines) ini.Add(l);
        ini.SaveToFile(JointFile());
        // Built anew after the file is saved so that it reflects the new lines. This destroys the
        // former TNCSet, and references into it must not be kept.
        set = std::make_unique<TNCSet>(folder.Path() + "Master", JointFile(), folder.Path() + "machine.ini");
    }
    std::string Project() const { return folder.Path() + "見本邸"; }
    std::string JointFile() const { return folder.Path() + "仕口設定.ini"; }

    // The processing lines of one member's part.
    std::vector<std::string> Run(TOU007Writer& W, TKakoData& K, bool Vertical = false) {
        // The file object exists only after PrepareNcOutput, and CollectNcMembers then fills it. A
        // TOU016Writer can be passed here as well, since it derives from TOU007Writer.
        W.PrepareNcOutput(*set);
        W.CollectNcMembers(*set, Vertical, env, K, nullptr);
        std::vector<std::string> lines;
        const TStringList& all = W.File()->Lines();
        // The first three lines are the file header and the two part header lines. What remains is
        // read after the part was closed, so held-back records are already in their final place.
        for (int i = 3; i < all.Count(); ++i) lines.push_back(all[i]);
        return lines;
    }
    static std::vector<std::string> WithCode(const std::vector<std::string>& Lines, const std::string& C) {
        std::vector<std::string> out;
        // Keeps the order of the lines; tests that index the result rely on the order in which the
        // writer emits records.
        for (const auto& l : Lines)
            if (Code(l) == C) out.push_back(l);
        return out;
    }

    // Declared first because the members below build their paths from it. Members are destroyed in
    // reverse order, so the folder also outlives the scoped settings that point into it.
    TPrivateFolder folder{"nuperaku-hundegger-"};
    TScopedModel model;
    TScopedOpenProjectDir dataDir{Project()};
    TScopedOpenProjectIniSFile iniS{folder.Path() + "仕口設定.ini"};
    std::unique_ptr<TNCSet> set;
    TErrorEnvSet env;
    // A fixed date keeps the day number in the file header the same on every run.
    THundeggerClock clock = [] { return TCivilDate{2000, 1, 1}; };
};

// A beam 3000 mm long with a 105 by 105 mm section unless a length is given. The record returned
// belongs to the builder, which must stay alive while it is used.
TKakoData& Beam(TKakoBuilder& B, double Length = 300000) {
    B.MemberKind(1).Name("B1").Size(Length, 10500, 10500);
    B.Get().StartPt = {0, 0};
    B.Get().EndPt = {Length, 0};
    return B.Get();
}

}  // namespace

TEST_F(HundeggerWriter, SquareCutsAndClosingRecordByMemberKind) {
    struct Case {
        int Kind;
        bool Vertical;
        // Expected second parameter of the closing 3344 record: 10 for the two members run as
        // vertical, 0 for the others.
        long B;
    } cases[] = {{1, false, 0}, {0, true, 10}, {6, true, 10}, {2, false, 0}};
    for (const auto& c : cases) {
        TKakoBuilder b;
        Beam(b).KakoKind = static_cast<Byte>(c.Kind);
        TOU007Writer w(Model(), clock);
        const auto lines = Run(w, b.Get(), c.Vertical);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(Code(lines[0]), "0100");
        EXPECT_EQ(Side(lines[0]), "03");
        EXPECT_EQ(Param(lines[0], 1), 0);
        EXPECT_EQ(Param(lines[0], 4), 900);
        // The far end of the 3000 mm beam, cut from the opposite side to the first cut.
        EXPECT_EQ(Param(lines[1], 1), 30000);
        EXPECT_EQ(Side(lines[1]), "-3");
        EXPECT_EQ(Code(lines[2]), "3344");
        EXPECT_EQ(Param(lines[2], 2), c.B) << c.Kind;
        EXPECT_EQ(Param(lines[2], 3), 10);
        EXPECT_EQ(Param(lines[2], 8), 40);
    }
}

// The house code is read as typed numbers are; only a number too long for
// a file name stops the run.
TEST_F(HundeggerWriter, HouseCodeMustNameTheFile) {
    const struct {
        const char* Code;
        // Blanks and letters ahead of the number are skipped, and a minus directly before the
        // digits belongs to it, so SAMPLE-001 gives -1. Reading stops at the next letter, 12.5
        // rounds to 13, and full-width digits do not count as digits.
        int Want;
    } cases[] = {{" 00123 ", 123}, {"99999", 99999}, {"123456", 123456}, {"12a", 12}, {"", 0},
                 {"SAMPLE-001", -1}, {"A-12", -12}, {"１２", 0}, {"12.5", 13}, {"999999999", 999999999}};
    for (const auto& c : cases) {
        // Starts at a value no case wants, so a call that left n untouched would fail even where 0
        // is expected.
        int n = 7;
        EXPECT_TRUE(HouseCodeNumber(c.Code, n)) << c.Code;
        EXPECT_EQ(n, c.Want) << c.Code;
    }
    int n = 0;
    // Ten digits are refused; the nine-digit case above is the longest accepted here.
    EXPECT_FALSE(HouseCodeNumber("1234567890", n));
    SetOwner("1234567890", "担当");
    TOU007Writer w(Model(), clock);
    EXPECT_THROW(w.PrepareNcOutput(*set), EConvertError);
    EXPECT_EQ(w.File(), nullptr);
    std::string path = folder.Path();
    // With no file object after the failed preparation, saving does nothing: the path stays the
    // bare folder and no file named with zeros appears.
    w.WriteNcFiles(*set, path, 1);
    EXPECT_EQ(path, folder.Path());
    EXPECT_FALSE(FileExists(folder.Path() + "00000.BVN"));
}

TEST_F(HundeggerWriter, ALetteredHouseCodeStillNamesTheFile) {
    SetOwner("SAMPLE-001", "担当");
    TKakoBuilder b;
    TOU007Writer w(Model(), clock);
    Run(w, Beam(b));
    std::string path = folder.Path();
    w.WriteNcFiles(*set, path, 1);
    // The house code -1 keeps its sign in front of the five padded digits.
    EXPECT_EQ(path, folder.Path() + "-00001.BVN");
    EXPECT_TRUE(FileExists(path));
}

TEST_F(HundeggerWriter, RunSavesOneBvnFileNamedByTheHouseCode) {
    TKakoBuilder b;
    TOU007Writer w(Model(), clock);
    Run(w, Beam(b));
    // The path goes in as the folder and comes back as the full name of the saved file.
    std::string path = folder.Path();
    w.WriteNcFiles(*set, path, 1);
    EXPECT_EQ(path, folder.Path() + "00123.BVN");
    EXPECT_TRUE(FileExists(path));
}

TEST_F(HundeggerWriter, ShortMembersTakeTheUnderLengthPrintSettings) {
    // The grid marks are switched off for both length ranges, so the member's name is the one 0601
    // record left to check.
    WriteJointSettings({"[その他]", "印字_基準長さ=3000", "印字_材番横材=400", "印字_材番横材_未満=300",
                        "印字_地番開始ﾁｪｯｸ=0", "印字_地番終了ﾁｪｯｸ=0", "印字_地番開始ﾁｪｯｸ_未満=0",
                        "印字_地番終了ﾁｪｯｸ_未満=0"});
    struct Case {
        double Length;
        long Pos;
    } cases[] = {{300000, 4000}, {300000 - 0.5e-2, 4000}, {299900, 3000}};
    // The second length is 0.00005 mm short of 3000 mm, within the tolerance, and still takes the
    // 400 mm position. The third, 2999 mm, is truly shorter and takes 300 mm.
    for (const auto& c : cases) {
        TKakoBuilder b;
        TOU007Writer w(Model(), clock);
        const auto marks = WithCode(Run(w, Beam(b, c.Length)), "0601");
        ASSERT_EQ(marks.size(), 1u) << c.Length;
        // Mirrored from the far end: L - (L - distance).
        EXPECT_EQ(Param(marks[0], 1), c.Pos) << c.Length;
        EXPECT_EQ(marks[0].substr(64, 2), "B1");
    }
}

TEST_F(HundeggerWriter, TenonShiftAndFaceValueByCode) {
    struct Case {
        int Code;
        std::string Proc, Side;
        long Lat;
    } cases[] = {
        {20, "0500", "-3", 525}, {21, "0500", "-3", 650}, {22, "0500", "-3", 400}, {23, "0501", "-2", 525}};
    // Code 20 sits on the centre line, 52.5 mm. Code 21 adds 12.5 mm for 650 and code 22 takes
    // 12.5 mm off for 400. Code 23 is centred too, but uses another record code and side.
    for (const auto& c : cases) {
        TKakoBuilder b;
        TKakoData& k = Beam(b);
        k.StartJoint.Code = static_cast<Byte>(c.Code);
        TOU016Writer w(Model(), clock);
        const auto lines = Run(w, k);
        const auto tenon = WithCode(lines, c.Proc);
        ASSERT_EQ(tenon.size(), 1u) << c.Code;
        // Direction -1 mirrors side 2 to -2; the face value then rotates it.
        EXPECT_EQ(Side(tenon[0]), c.Side) << c.Code;
        EXPECT_EQ(Param(tenon[0], 7), c.Lat) << c.Code;  // R8 + R3, R3 = -X1 = 0
        EXPECT_EQ(Param(tenon[0], 4), 900);
    }
}

TEST_F(HundeggerWriter, RafterFootCutLengthFollowsThePitch) {
    struct Case {
        double Slope;
        long T;  // tenths of a millimetre
    } cases[] = {{1000, 424}, {500, 671}};  // 30 / sin(45°) = 42.43, 30 / sin(atan 0.5) = 67.08
    for (const auto& c : cases) {
        TKakoBuilder b;
        TKakoData& k = Beam(b);
        k.KakoKind = 11;
        // Rise over a run of 10, times 100: 1000 is 10 in 10, or 45 degrees, and 500 is 5 in 10.
        k.PitchRatio = c.Slope;
        k.StartJoint.Code = 61;
        TOU016Writer w(Model(), clock);
        const auto cuts = WithCode(Run(w, k), "0500");
        ASSERT_EQ(cuts.size(), 1u) << c.Slope;
        EXPECT_EQ(Param(cuts[0], 6), c.T);
        // The same cut length in hundredths, 30 mm divided by the sine of the slope. For 1000 it
        // is 4242.6, so the cut lies at (300000 - 4242.6) / 10, rounded to 29576.
        const double t = 3000 * std::sqrt(std::pow(c.Slope / 100, 2) + 100) / (c.Slope / 100);
        EXPECT_EQ(Param(cuts[0], 1), std::lround(std::floor((300000 - t) / 10 + 0.5)));
    }
    // A level beam has no foot cut; the rest of the part is written.
    TKakoBuilder b;
    // With no slope the sine is zero and the cut length has no finite value, so the writer has to
    // leave this record out instead of computing it.
    TKakoData& k = Beam(b);
    k.KakoKind = 11;
    k.StartJoint.Code = 61;
    TOU016Writer w(Model(), clock);
    const auto lines = Run(w, k);
    EXPECT_TRUE(WithCode(lines, "0500").empty());
    EXPECT_EQ(WithCode(lines, "3344").size(), 1u);
}

TEST_F(HundeggerWriter, SlopedBeamEndAngleTakesItsSupplement) {
    // Top-left vertices whose interior angle is pi/3 and pi/2.
    const double tops[2] = {100 / std::tan(2 * cTestPi / 3), 0};
    const long expected[2] = {1200, 900};
    for (int i = 0; i < 2; ++i) {
        TKakoBuilder b;
        TKakoData& k = Beam(b, 100000);
        k.KakoKind = 11;
        k.PitchRatio = 1000;
        k.StartJoint.Code = 19;
        // The index of the last vertex, so 3 stands for the four points set below.
        k.SlopedBlock.SideOutlineHigh = 3;
        k.SlopedBlock.SideOutline[0] = {0, 0};
        k.SlopedBlock.SideOutline[1] = {100000, 0};
        k.SlopedBlock.SideOutline[2] = {100000, 10000};
        k.SlopedBlock.SideOutline[3] = {tops[i] * 100, 10000};
        TOU016Writer w(Model(), clock);
        const auto housing = WithCode(Run(w, k), "0500");
        ASSERT_EQ(housing.size(), 1u);
        EXPECT_EQ(Param(housing[0], 4), expected[i]);
    }
}

TEST_F(HundeggerWriter, ZaiLongShiftsPositionsButNotStrutSeats) {
    // Builds the same beam on each call, with a hole, a stud notch, a dowel slot, a rafter seat
    // and a strut seat. The two runs differ in ZaiLong alone, so any difference in position comes
    // from it.
    const auto lines = [this](int ZaiLong) {
        TKakoBuilder b;
        TKakoData& k = Beam(b);
        // The 50 mm by which positions move when ZaiLong is 1.
        k.StartExtension = 5000;
        k.HoleCount = 1;
        THoleRec h{};
        h.HoleClass = 0;
        h.Mark = 1;
        h.X = 100000;
        h.Z = 5000;
        // Holes and MidJoints are filled from index 1, and their counts must match the last index
        // used.
        k.Holes[1] = h;
        k.MidJointCount = 1;
        TMidJointRec& j = k.MidJoints[1];
        // Cleared first, so that only the face set below carries a joint.
        ClearMidJointRec(j);
        j.Pos = 150000;
        j.FaceUsed.set(2, 1);
        TKanaRec stud{};
        stud.Code = 27;
        j.FaceJoint.set(2, stud);
        j.PartnerWidth.set(2, 3000);
        k.MidJointCount = 2;
        TMidJointRec& dowel = k.MidJoints[2];
        ClearMidJointRec(dowel);
        dowel.Pos = 180000;
        dowel.FaceUsed.set(2, 1);
        TKanaRec d{};
        d.Code = 44;
        dowel.FaceJoint.set(2, d);
        dowel.PartnerWidth.set(2, 1500);
        dowel.PartnerDepth.set(2, 1500);
        TBeamTaru* rafter = k.TaruList[0].Add();
        rafter->SeatLength = 4500;
        rafter->Rise = 400;
        rafter->Drop = 1500;
        rafter->Centre = 250000;
        TBeamSoku* seat = k.SokuList.Add();
        seat->NotchType = 0;
        seat->Pos = 200000;
        seat->PartnerWidth = 9000;
        seat->NotchDepth = 2000;
        // The fixture's set is shared by both runs, so the value is written each time, 0 included.
        set->MachineIni->ZaiLong = static_cast<uint8_t>(ZaiLong);
        TOU016Writer w(Model(), clock);
        return Run(w, k);
    };
    const auto plain = lines(0), shifted = lines(1);
    for (const char* code : {"0400", "0700", "0302"}) {
        const auto a = WithCode(plain, code), b = WithCode(shifted, code);
        ASSERT_EQ(a.size(), 1u) << code;
        ASSERT_EQ(b.size(), 1u) << code;
        // Mirrored from the far end: 50 mm further on is 500 tenths less.
        EXPECT_EQ(Param(a[0], 1) - Param(b[0], 1), 500) << code;
    }
    // The dowel slot (face 2, side 4 mirrored to -4) moves; the two strut
    // seat slots (sides 1 and -3 mirrored) stay.
    const auto a = WithCode(plain, "0305"), b = WithCode(shifted, "0305");
    // One slot from the dowel and two from the strut seat, in that order; the checks below address
    // them by position.
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(Side(a[0]), "-4");
    EXPECT_EQ(Param(a[0], 1) - Param(b[0], 1), 500);
    EXPECT_EQ(Side(a[1]), "-1");
    EXPECT_EQ(Side(a[2]), "03");
    EXPECT_EQ(Param(a[1], 1), Param(b[1], 1));
    EXPECT_EQ(Param(a[2], 1), Param(b[2], 1));
}

TEST_F(HundeggerWriter, WhichHolesAreDrilledAlongABeam) {
    TKakoBuilder b;
    TKakoData& k = Beam(b);
    k.HoleCount = 2;
    THoleRec fastener{};
    // A class 1 hole at 500 mm would show up at 25000. It gives no record along a beam, so both
    // records found must come from the class 2 hole at 1200 mm.
    fastener.HoleClass = 1;
    fastener.X = 50000;
    k.Holes[1] = fastener;
    THoleRec through{};
    through.HoleClass = 2;
    through.Face = 0;
    through.X = 120000;
    // Z and Z2 are the heights of the two drillings, which is why one hole entry yields two
    // records at the same position.
    through.Z = 3000;
    through.Z2 = 7000;
    k.Holes[2] = through;
    TOU016Writer w(Model(), clock);
    const auto holes = WithCode(Run(w, k), "0400");
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_EQ(Param(holes[0], 1), 18000);
    EXPECT_EQ(Param(holes[1], 1), 18000);
    // Drilled from face 1 at 105 - 30 and 105 - 70, mirrored onto face 3.
    EXPECT_EQ(Side(holes[0]), "03");
    EXPECT_EQ(Param(holes[0], 2), 300);
    EXPECT_EQ(Param(holes[1], 2), 700);
}

TEST_F(HundeggerWriter, SlopedBeamHardwareAtTheStartTakesTheFullTurnLessItsAngle) {
    // The writers find beam hardware in a global list. The test parks the current list here,
    // installs one with a single row and swaps the former back as its last step.
    std::unique_ptr<TList_MetalData> saved;
    saved.swap(gMastBeamMetal);
    gMastBeamMetal = std::make_unique<TList_MetalData>();
    TMetalData row;
    row.Code = 7;
    gMastBeamMetal->AddCopy(row);
    for (int kind : {7, 16}) {
        TKakoBuilder b;
        TKakoData& k = Beam(b, 100000);
        k.KakoKind = 11;
        k.SlopedBlock.SideOutlineHigh = 3;
        k.SlopedBlock.SideOutline[0] = {0, 0};
        k.SlopedBlock.SideOutline[1] = {100000, 0};
        k.SlopedBlock.SideOutline[2] = {100000, 10000};
        k.SlopedBlock.SideOutline[3] = {0, 10000};
        k.StartJoint.Code = 1;
        // Value 0 of the joint holds the hardware code and has to equal row.Code for the row to be
        // found.
        k.StartJoint.Values.set(0, 7);
        std::unique_ptr<TOU007Writer> w =
            kind == 7 ? std::make_unique<TOU007Writer>(Model(), clock) : std::make_unique<TOU016Writer>(Model(), clock);
        const auto lines = Run(*w, k);
        const auto slit = WithCode(lines, "0320");
        ASSERT_EQ(slit.size(), 1u) << kind;
        // The outline is a rectangle, so its angle at the start is 90 degrees: 360 - 90 = 270, in
        // tenths 2700. Both writers must agree on it.
        EXPECT_EQ(Param(slit[0], 7), 2700) << kind;
        EXPECT_EQ(WithCode(lines, "3312").size(), 1u);
    }
    gMastBeamMetal.swap(saved);
}

TEST_F(HundeggerWriter, BeamHardwareAtBothEndsHoldsBackOneStartRecord) {
    std::unique_ptr<TList_MetalData> saved;
    saved.swap(gMastBeamMetal);
    gMastBeamMetal = std::make_unique<TList_MetalData>();
    TMetalData row;
    row.Code = 8;
    row.SetInt(10, 1);
    row.SetInt(5, 250);  // slit depth 25 mm
    // The hole lies 30 mm in from the member's end and 40 mm across.
    row.SetPosB(0, {30, 40, 0});
    gMastBeamMetal->AddCopy(row);
    TKakoBuilder b;
    TKakoData& k = Beam(b);
    // Both ends get the same hardware, so differences between the records below come only from
    // which end is written.
    for (TKanaRec* j : {&k.StartJoint, &k.EndJoint}) {
        j->Code = 1;
        j->Values.set(0, 8);
    }
    TOU007Writer w(Model(), clock);
    const auto lines = Run(w, k);
    gMastBeamMetal.swap(saved);
    const auto holes = WithCode(lines, "0400");
    ASSERT_EQ(holes.size(), 2u);
    // 30 mm in from each end, then mirrored about the length (and from
    // face 3 onto face 1, 105 - 40).
    EXPECT_EQ(Param(holes[0], 1), 29700);
    EXPECT_EQ(Param(holes[1], 1), 300);
    EXPECT_EQ(Side(holes[0]), "01");
    EXPECT_EQ(Param(holes[0], 2), 650);
    ASSERT_GE(lines.size(), 3u);
    // Two lines follow the 3312 record, and it appears once although both ends carry hardware.
    EXPECT_EQ(Code(lines[lines.size() - 3]), "3312");
    EXPECT_EQ(WithCode(lines, "3312").size(), 1u);
    const auto slits = WithCode(lines, "0307");
    ASSERT_EQ(slits.size(), 2u);
    EXPECT_EQ(Side(slits[0]), "-3");
    // The slit at the start mirrors to the full length and changes side, while the one at the far
    // end mirrors to 0.
    EXPECT_EQ(Param(slits[0], 1), 30000);
    EXPECT_EQ(Side(slits[1]), "03");
    EXPECT_EQ(Param(slits[1], 1), 0);
    EXPECT_EQ(Param(slits[0], 5), 320);  // 52.5 - 20.5
    EXPECT_EQ(Param(slits[0], 6), 250);
}

TEST_F(HundeggerWriter, BoltSlotsAcrossABeamEndByPartnerCode) {
    struct Case {
        int Bolt;
        // Kinds 1, 2 and 102 each give one slot and one bolt hole; 3 and 0 give neither.
        size_t Records;
    } cases[] = {{2, 1}, {1, 1}, {102, 1}, {3, 0}, {0, 0}};
    for (const auto& c : cases) {
        TKakoBuilder b;
        TKakoData& k = Beam(b);
        k.EndShikuEnd.InUse.set(6, 1);
        k.EndShikuEnd.BoltKind.set(6, static_cast<Byte>(c.Bolt));
        // 30 mm, which enters the slot's parameter 6 as the level and the bolt hole's parameter 2
        // as 105 - 30.
        k.EndShikuEnd.Height.set(6, 3000);
        // The depth for entry 6 is stored at index 7. Its 100 mm is the distance from the end in
        // both records.
        k.EndPartnerDepth[7] = 10000;
        // Entries 2 to 5 are never used.
        k.EndShikuEnd.InUse.set(3, 1);
        // Kind 2 gives records at entry 6, so if entry 3 were read the counts below would come out
        // too high, also in the cases that expect none.
        k.EndShikuEnd.BoltKind.set(3, 2);
        TOU016Writer w(Model(), clock);
        const auto lines = Run(w, k);
        const auto slotLines = WithCode(lines, "0305"), holes = WithCode(lines, "0401");
        ASSERT_EQ(slotLines.size(), c.Records) << c.Bolt;
        ASSERT_EQ(holes.size(), c.Records) << c.Bolt;
        if (!c.Records) continue;
        // p = L - 100 - 57 / 2, mirrored: 128.5 mm from the start.
        EXPECT_EQ(Param(slotLines[0], 1), 1285);
        EXPECT_EQ(Param(slotLines[0], 6), 600);  // 仕口ボルトＣ 30 + level 30
        // The bolt hole at the far end: side -2 mirrored to 2, at 0.
        EXPECT_EQ(Side(holes[0]), "02");
        EXPECT_EQ(Param(holes[0], 1), 0);
        EXPECT_EQ(Param(holes[0], 2), 750);   // R2 + R4: 105 - 30
        EXPECT_EQ(Param(holes[0], 4), 120);   // ボルト穴径
        EXPECT_EQ(Param(holes[0], 5), 1000);  // the entry's distance from the end
    }
}

TEST(HundeggerSlope, RiseOverPlanRunAndNoneWithoutRun) {
    TBuzaiInfoRec info{};
    info.P1 = {0, 0};
    // The plan run is the length of the sloping line in plan, the root of 4000² + 3000², or 5000
    // mm, not the 4000 mm along x. The tops climb 500 mm over it.
    info.P2 = {400000, 300000};
    info.ZTopS = 100000;
    info.ZTopE = 150000;
    double rise = 0, run = 0;
    ASSERT_TRUE(TOU016Writer::SlopeOfMember(info, rise, run));
    EXPECT_DOUBLE_EQ(rise, 1.0);  // 10 x 500 / 5000
    EXPECT_DOUBLE_EQ(run, 10.0);
    // Both ends at one plan point leave a run of zero; the function reports false so that no slope
    // is formed from it.
    info.P2 = info.P1;
    EXPECT_FALSE(TOU016Writer::SlopeOfMember(info, rise, run));
}

TEST(HundeggerSlope, EndOffsetSideBySignAndEnd) {
    TKanaRec r{};
    r.Real145 = 500;
    EXPECT_EQ(TOU016Writer::EndOffsetSide(true, r), -1);  // type 0 takes the negative
    EXPECT_EQ(TOU016Writer::EndOffsetSide(false, r), 1);
    // With Byte1 at 1 the offset keeps its sign, so the start now gives the opposite side from
    // type 0.
    r.Byte1 = 1;
    EXPECT_EQ(TOU016Writer::EndOffsetSide(true, r), 1);
    // No offset belongs to neither side and gives 0.
    r.Real145 = 0;
    EXPECT_EQ(TOU016Writer::EndOffsetSide(true, r), 0);
}

TEST_F(HundeggerWriter, ColumnBoltsOfFacesZeroAndTwoComeFirst) {
    TKakoBuilder b;
    TKakoData& k = Beam(b);
    k.KakoKind = 0;
    // Faces 0 and 2 move to the front and each group keeps its own order: X of 300, 400, then 100,
    // 200 and 500 mm. That is the order of the expected positions below.
    const int faces[5] = {1, 3, 0, 2, 1};
    k.HoleCount = 5;
    for (int i = 0; i < 5; ++i) {
        THoleRec h{};
        h.HoleClass = 1;
        h.Face = static_cast<Byte>(faces[i]);
        // Each hole has its own X, so the position alone tells which hole a record came from.
        h.X = 10000.0 * (i + 1);
        k.Holes[i + 1] = h;
    }
    TOU007Writer w(Model(), clock);
    const auto holes = WithCode(Run(w, k, true), "0400");
    ASSERT_EQ(holes.size(), 5u);
    // Measured from the head: L - X, in tenths.
    const long expected[5] = {27000, 26000, 29000, 28000, 25000};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Param(holes[static_cast<size_t>(i)], 1), expected[i]) << i;
    // The writer orders its own copy: the record stays as built.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(k.Holes[i + 1].Face, faces[i]) << i;
}

TEST_F(HundeggerWriter, JointsAlongTheMemberByCode) {
    // Writes one member with a single joint 1000 mm from its start, on face 2 unless another is
    // given, and returns its lines.
    const auto run = [this](int Code, bool Vertical, int Face = 2) {
        TKakoBuilder b;
        TKakoData& k = Beam(b);
        if (Vertical) k.KakoKind = 0;
        k.MidJointCount = 1;
        TMidJointRec& j = k.MidJoints[1];
        ClearMidJointRec(j);
        j.Pos = 100000;
        j.FaceUsed.set(static_cast<size_t>(Face), 1);
        TKanaRec r{};
        r.Code = static_cast<Byte>(Code);
        j.FaceJoint.set(static_cast<size_t>(Face), r);
        j.PartnerWidth.set(static_cast<size_t>(Face), 10500);
        j.PartnerDepth.set(static_cast<size_t>(Face), 12000);  // deeper than this beam
        TOU016Writer w(Model(), clock);
        return Run(w, k, Vertical);
    };
    // Mortises: 21 moves 12.5 mm toward the start, 22 toward the far end
    // (mirrored positions: larger is nearer the start).
    const long m20 = Param(WithCode(run(20, false), "0502").at(0), 1);
    EXPECT_EQ(Param(WithCode(run(21, false), "0502").at(0), 1) - m20, 125);
    EXPECT_EQ(Param(WithCode(run(22, false), "0502").at(0), 1) - m20, -125);
    EXPECT_EQ(m20, 20000);
    // A dovetail housing in a beam whose partner does not sit at a partner's
    // end; none in a column.
    const auto dovetail = WithCode(run(2, false), "1723");
    ASSERT_EQ(dovetail.size(), 1u);
    EXPECT_EQ(Side(dovetail[0]), "-4");
    EXPECT_TRUE(WithCode(run(2, true), "1723").empty());
    // A column's face 0 is side 0, rotated by 2 to side 2 (a housing slot).
    const auto housing = WithCode(run(19, true, 0), "0305");
    ASSERT_EQ(housing.size(), 1u);
    EXPECT_EQ(Side(housing[0]), "02");
}

// The mortise of a column's tenon in a sill: as deep as the tenon (the
// record's tenon length, 45 mm, with no clearance in an empty tenon table),
// or through the sill (105 mm) when the record marks the tenon as going through.
TEST_F(HundeggerWriter, ATenonThroughTheSillGetsAMortiseThroughIt) {
    for (double through : {0.0, 1.0}) {
        TKakoBuilder b;
        TKakoData& k = Beam(b);
        k.KakoKind = 2;
        k.MidJointCount = 1;
        TMidJointRec& j = k.MidJoints[1];
        ClearMidJointRec(j);
        j.Pos = 100000;
        j.FaceUsed.set(2, 1);
        TKanaRec r{};
        r.Code = 20;
        // Value 0 of the joint record marks the tenon as going through; it is the only input that
        // changes between the two rounds.
        r.Values.set(0, through);
        // Set in both rounds, so the depth of 1050 in the second can come only from the mark and
        // not from a longer tenon.
        r.Real161 = 4500;
        j.FaceJoint.set(2, r);
        j.PartnerWidth.set(2, 10500);
        j.PartnerDepth.set(2, 10500);
        TOU016Writer w(Model(), clock);
        const auto mortise = WithCode(Run(w, k), "0502");
        ASSERT_EQ(mortise.size(), 1u) << through;
        EXPECT_EQ(Param(mortise[0], 5), through == 1 ? 1050 : 450) << through;
    }
}

TEST_F(HundeggerWriter, GooseneckJointsAtABeamEnd) {
    for (int code : {5, 6}) {
        TKakoBuilder b;
        TKakoData& k = Beam(b);
        // Code 5 is written as record 1710 and code 6 as 1714; side, position and angle are the
        // same for both.
        k.EndJoint.Code = static_cast<Byte>(code);
        TOU016Writer w(Model(), clock);
        const auto lines = Run(w, k);
        const auto joint = WithCode(lines, code == 5 ? "1710" : "1714");
        ASSERT_EQ(joint.size(), 1u) << code;
        // Far end, side -2 mirrored to 2, at the end itself (no table rows).
        EXPECT_EQ(Side(joint[0]), "02");
        EXPECT_EQ(Param(joint[0], 1), 0);
        EXPECT_EQ(Param(joint[0], 4), 900);
    }
}

}  // namespace hundegger_writer_test
