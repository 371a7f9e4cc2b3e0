/*
 * Exercises reading, parsing, writing and loading of the building record kept in BUILD.DAT.
 * Fixture strings and records are built first; tests then write the bytes to a scratch folder, or
 * hand them straight to the parser, and compare the resulting record, the message shown and any
 * file written back. TwoStoreys is the record that the text fixture must yield, and Sentinel shows
 * whether a refused or absent file touched the caller's record. The last group goes through
 * LoadBuildingInfo, which works on the open project's global record and the current model, so its
 * fixture saves and restores that shared state.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"
#include "platform/scripted_dialogs_testing.h"
#include "project/building_info_file.h"
#include "tests/support/scratch_folder.h"

namespace {

// A private folder for one test.
class TFolder {
public:
    const std::string& Dir() const { return fPath; }
    void Write(const std::string& bytes) const {
        // Binary mode keeps CR LF and LF exactly as given, which the line-end and byte-for-byte
        // checks rely on. The temporary stream closes at the end of the statement, so the bytes
        // are in the file before a test reads it.
        std::ofstream(fPath + "/BUILD.DAT", std::ios::binary) << bytes;
    }
    std::string Read() const {
        // If the file cannot be opened the result is an empty string, so a failed write shows up
        // as a text mismatch.
        std::ifstream in(fPath + "/BUILD.DAT", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    TScratchFolder fFolder;
    // Must stay declared after fFolder: members are initialised in declaration order and this one
    // calls fFolder.Dir().
    std::string fPath = fFolder.Dir();
};

// "QMT Kolvanta 建物情報ver010001" as its CP932 bytes.
const std::string kMagicLine = std::string("QMT Kolvanta ") + "\x8C\x9A\x95\xA8\x8F\xEE\x95\xF1" + "ver010001\r\n";

// One value group per line after the first line: module, storey count, five FL, six BL, five CL,
// corner. Lengths are in hundredths of a millimetre, so 91000 is 910 mm.
const std::string kBody =
    "91000\r\n"
    "2\r\n"
    "60000,300000,0,0,0\r\n"
    "40000,290000,280000,0,0,0\r\n"
    "240000,240000,0,0,0\r\n"
    "0\r\n";

// The record kBody must parse to. Index 0 of FL, BL and CL stays 0 because the file's numbers
// start at index 1: the line "60000,300000,..." fills FL[1] and FL[2].
TBuildInfoRec TwoStoreys() {
    TBuildInfoRec r;
    r.Module = 91000;
    r.FloorCount = 2;
    r.FL = {0, 60000, 300000, 0, 0, 0};
    r.BL = {0, 40000, 290000, 280000, 0, 0, 0};
    r.CL = {0, 240000, 240000, 0, 0, 0};
    r.LayoutCorner = 0;
    return r;
}

// A record no file holds, to see that a refused read changes nothing.
TBuildInfoRec Sentinel() {
    TBuildInfoRec r;
    r.Module = 12345;
    r.FloorCount = 3;
    r.FL = {0, 1, 2, 3, 4, 5};
    r.BL = {0, 6, 7, 8, 9, 10, 11};
    r.CL = {0, 12, 13, 14, 15, 16};
    r.LayoutCorner = 2;
    return r;
}

// The old fixed form: module 91000, 2 storeys, FL 600/3000 mm, BL 400/2900/
// 2800 mm, CL 2400/2400 mm, corner 1; 32-bit little-endian integers.
std::string OldForm(char floors = '\x02', const char* module = "\x78\x63\x01\x00") {
    std::string b;
    // The explicit length is needed because the bytes contain zeros; without it append would stop
    // at the first one and the layout would shift. A caller's module must therefore supply four
    // readable bytes.
    b.append(module, 4);
    b += floors;
    b.append("\x60\xEA\x00\x00" "\xE0\x93\x04\x00" "\x00\x00\x00\x00" "\x00\x00\x00\x00" "\x00\x00\x00\x00", 20);
    b.append("\x40\x9C\x00\x00" "\xD0\x6C\x04\x00" "\xC0\x45\x04\x00" "\x00\x00\x00\x00" "\x00\x00\x00\x00"
             "\x00\x00\x00\x00", 24);
    b.append("\x80\xA9\x03\x00" "\x80\xA9\x03\x00" "\x00\x00\x00\x00" "\x00\x00\x00\x00" "\x00\x00\x00\x00", 20);
    b += '\x01';
    return b;
}

}  // namespace

TEST(BuildingInfoFile, TextFormReadsAndWritesBackByteForByte) {
    // Separate folders, so the final comparison reads what was written and cannot pass on the
    // input file.
    TFolder in, out;
    in.Write(kMagicLine + kBody);
    TBuildInfoRec r;
    ASSERT_EQ(ReadBuildingInfoFile(in.Dir(), r, "建物情報ファイルが開けません"), TBuildInfoRead::Read);
    EXPECT_EQ(r, TwoStoreys());
    WriteBuildingInfoFile(out.Dir(), r);
    EXPECT_EQ(out.Read(), kMagicLine + kBody);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

TEST(BuildingInfoFile, OldFixedFormIsReadAndWrittenAsText) {
    // 4 module bytes + 1 storey byte + 20 FL + 24 BL + 20 CL + 1 corner byte = 70.
    ASSERT_EQ(OldForm().size(), 70u);
    TFolder in, out;
    in.Write(OldForm());
    TBuildInfoRec r;
    ASSERT_EQ(ReadBuildingInfoFile(in.Dir(), r, "x"), TBuildInfoRead::Read);
    TBuildInfoRec expected = TwoStoreys();
    expected.LayoutCorner = 1;
    EXPECT_EQ(r, expected);
    WriteBuildingInfoFile(out.Dir(), r);
    EXPECT_EQ(out.Read(), kMagicLine +
                              "91000\r\n2\r\n60000,300000,0,0,0\r\n40000,290000,280000,0,0,0\r\n"
                              "240000,240000,0,0,0\r\n1\r\n");
}

TEST(BuildingInfoFile, NumbersAreTwoDecimalsTrimmed) {
    TBuildInfoRec r = TwoStoreys();
    r.Module = 91000.5;       // 910.005 mm
    r.FL[1] = 12345.678;      // rounded to two decimals
    r.BL[6] = -250;
    r.CL[5] = 0.1;
    const std::string text = BuildingInfoText(r);
    EXPECT_EQ(text, kMagicLine +
                        "91000.5\r\n2\r\n12345.68,300000,0,0,0\r\n40000,290000,280000,0,0,-250\r\n"
                        "240000,240000,0,0,0.1\r\n0\r\n");
    TBuildInfoRec back;
    // Rounding happens on writing, so a round trip is exact only to two decimals: 12345.678 comes
    // back as 12345.68.
    ASSERT_TRUE(ParseBuildingInfo(text, back));
    EXPECT_DOUBLE_EQ(back.Module, 91000.5);
    EXPECT_DOUBLE_EQ(back.FL[1], 12345.68);
    // The shortest text has a 32-byte first line and 44 bytes of one-digit values, separators and
    // line ends, 76 in all. Size alone can thus tell the two forms apart.
    EXPECT_GE(text.size(), 76u) << "never mistaken for the 70-byte form";
}

// Deviations that must still give exactly TwoStoreys. A comma inside the module is skipped, so
// "91,000" is 91000, while on the level lines it separates numbers and surplus numbers are
// dropped.
TEST(BuildingInfoFile, LenientFieldsAreReadLikeTheOriginal) {
    struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"another first line", "whatever\r\n" + kBody},
        {"empty first line", "\r\n" + kBody},
        {"thousands separator", kMagicLine + "91,000\r\n2\r\n60000,300000,0,0,0\r\n40000,290000,280000,0,0,0\r\n"
                                             "240000,240000,0,0,0\r\n0\r\n"},
        {"unit after the module", kMagicLine + "91000mm\r\n2\r\n60000,300000,0,0,0\r\n40000,290000,280000,0,0,0\r\n"
                                               "240000,240000,0,0,0\r\n0\r\n"},
        {"extra numbers and blanks", kMagicLine + "91000\r\n2\r\n60000, 300000,0,0,0,7,8\r\n"
                                                  "40000,290000,280000,0,0,0,9\r\n240000,240000,0,0,0\r\n0\r\n"},
        {"LF line ends and a trailing line", kMagicLine + "91000\n2\n60000,300000,0,0,0\n40000,290000,280000,0,0,0\n"
                                                          "240000,240000,0,0,0\n0\nmore\n"},
    };
    for (const auto& c : cases) {
        TBuildInfoRec r;
        std::string why;
        ASSERT_TRUE(ParseBuildingInfo(c.file, r, &why)) << c.what << ": " << why;
        EXPECT_EQ(r, TwoStoreys()) << c.what;
    }
}

// Broken files are reported and refused whole: nothing of them reaches the
// record, so no storey count outside 1..5 or module of 0 reaches the levels.
TEST(BuildingInfoFile, BrokenFilesAreReportedAndChangeNothing) {
    // Builds a text file whose BL and CL lines are valid, so a refusal comes from the argument a
    // case varies.
    auto text = [](const char* module, const char* floors, const char* fl, const char* corner) {
        return kMagicLine + module + "\r\n" + floors + "\r\n" + fl +
               "\r\n40000,290000,280000,0,0,0\r\n240000,240000,0,0,0\r\n" + corner + "\r\n";
    };
    struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"no storeys", text("91000", "0", "1,2,3,4,5", "0")},
        {"six storeys", text("91000", "6", "1,2,3,4,5", "0")},
        {"storey count above a byte", text("91000", "258", "1,2,3,4,5", "0")},
        {"storey count not an integer", text("91000", "2.0", "1,2,3,4,5", "0")},
        {"module 0", text("0", "2", "1,2,3,4,5", "0")},
        {"empty module", text("", "2", "1,2,3,4,5", "0")},
        {"negative module", text("-91000", "2", "1,2,3,4,5", "0")},
        {"four floor levels", text("91000", "2", "1,2,3,4", "0")},
        {"corner not an integer", text("91000", "2", "1,2,3,4,5", "左下")},
        {"corner above a byte", text("91000", "2", "1,2,3,4,5", "256")},
        {"line 7 missing", kMagicLine + "91000\r\n2\r\n1,2,3,4,5\r\n1,2,3,4,5,6\r\n1,2,3,4,5\r\n"},
        {"empty file", ""},
        {"far too large", kMagicLine + kBody + std::string(64 * 1024, ' ')},
        {"old form without storeys", OldForm('\x00')},
        {"old form with 200 storeys", OldForm('\xC8')},
        {"old form with module 0", OldForm('\x02', "\x00\x00\x00\x00")},
        // Numbers beyond any house (lengths in hundredths of mm; 10 m is the limit).
        {"module of 50 km", text("5000000000", "2", "1,2,3,4,5", "0")},
        {"module just past 10 m", text("1000001", "2", "1,2,3,4,5", "0")},
        {"floor level of 1 km", text("91000", "2", "1,100000000,3,4,5", "0")},
        {"floor level of -1 km", text("91000", "2", "-100000000,2,3,4,5", "0")},
        {"old form with module 2^31-1", OldForm('\x02', "\xFF\xFF\xFF\x7F")},
    };
    // 258 and 256 are in the table because cut to a byte they become 2 and 0, both acceptable
    // values; the range check has to come before any narrowing. The oversized file is the valid
    // text plus blanks, so its size is the ground for refusal.
    for (const auto& c : cases) {
        TFolder f;
        f.Write(c.file);
        // Clears earlier cases' messages, so the count of 1 and the last text belong to this file.
        ScriptedDialogs().Reset();
        TBuildInfoRec r = Sentinel();
        EXPECT_EQ(ReadBuildingInfoFile(f.Dir(), r, "建物情報ファイルが開けません"), TBuildInfoRead::Refused)
            << c.what;
        EXPECT_EQ(r, Sentinel()) << c.what;
        // An assertion rather than an expectation, because Records()[0] below needs an entry to
        // exist.
        ASSERT_EQ(ScriptedDialogs().Count(), 1) << c.what;
        EXPECT_TRUE(ScriptedDialogs().LastText().starts_with("建物情報ファイルが開けません\n" + f.Dir() + "/BUILD.DAT"))
            << c.what << ": " << ScriptedDialogs().LastText();
        EXPECT_EQ(ScriptedDialogs().Records()[0].request.type, mtError) << c.what;
    }
}

// Absence is a normal outcome, distinct from Refused: no message and an untouched record. Writing
// without a folder throws instead, so a save cannot be lost silently.
TEST(BuildingInfoFile, MissingFileReadsNothing) {
    TFolder f;
    TBuildInfoRec r = Sentinel();
    EXPECT_EQ(ReadBuildingInfoFile(f.Dir(), r, "x"), TBuildInfoRead::NoFile);
    EXPECT_EQ(ReadBuildingInfoFile("", r, "x"), TBuildInfoRead::NoFile) << "no project, not the root";
    EXPECT_EQ(r, Sentinel());
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    EXPECT_THROW(WriteBuildingInfoFile("", r), EInOutError);
}

namespace {

// Saves the open project's folder and record before a test and puts them back afterwards, since
// both outlive the test. The members are destroyed only after TearDown, so the scratch folder
// object still exists while the global path is switched back.
class LoadBuildingInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedDir = gDataDir;
        savedInfo = OpenBuildInfo();
    }
    void TearDown() override {
        SetOpenProjectDirForTest(savedDir);
        OpenBuildInfo() = savedInfo;
    }
    void SetLevels(double v) {
        for (auto& l : m->LevelHeights) l = v;
    }
    TScopedModel m;
    TFolder project;
    std::string savedDir;
    TBuildInfoRec savedInfo;
};

}  // namespace

TEST_F(LoadBuildingInfoTest, ReadsTheOpenProjectAndDerivesLevels) {
    project.Write(kMagicLine + kBody);
    SetOpenProjectDirForTest(project.Dir());
    // -1 marks levels as not computed; the BL values used here cannot sum to it.
    SetLevels(-1);
    EXPECT_TRUE(LoadBuildingInfo());
    EXPECT_EQ(OpenBuildInfo(), TwoStoreys());
    // Running sums of BL: 40000, then + 290000 = 330000, then + 280000 = 610000. The unused
    // storeys add 0 and repeat the top value.
    const double expected[7] = {0, 40000, 330000, 610000, 610000, 610000, 610000};
    for (int i = 0; i <= 6; ++i) EXPECT_DOUBLE_EQ(m->LevelHeight(i), expected[i]) << i;
    // Floor levels are running sums of FL, 60000 + 300000 = 360000; index 6, beyond the five FL
    // values, holds the same 610000 as the top level height.
    EXPECT_DOUBLE_EQ(OpenFloorLevels()[2], 360000);
    EXPECT_DOUBLE_EQ(OpenFloorLevels()[6], 610000);
}

TEST_F(LoadBuildingInfoTest, WithoutAFileTheDefaultsStayAndLevelsAreKept) {
    SetOpenProjectDirForTest(project.Dir());
    // Starts from a foreign record, so the defaults found below must have been set by the load and
    // are not left over from before.
    OpenBuildInfo() = Sentinel();
    SetLevels(-1);
    EXPECT_FALSE(LoadBuildingInfo());
    TBuildInfoRec defaults;
    defaults.Module = 91000;
    defaults.FloorCount = 1;
    EXPECT_EQ(OpenBuildInfo(), defaults);
    EXPECT_DOUBLE_EQ(m->LevelHeight(3), -1) << "levels not recomputed";
    SetOpenProjectDirForTest("");
    EXPECT_FALSE(LoadBuildingInfo());
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

// Unlike a missing file, a refused one also recomputes the levels: the default BL values are 0, so
// the -1 markers all become 0. The message is made of the caption, the path and the reason, here a
// storey count of 9 outside 1 to 5.
TEST_F(LoadBuildingInfoTest, ABrokenFileAnswersFailureWithUsableDefaults) {
    project.Write(kMagicLine + "91000\r\n9\r\n1,2,3,4,5\r\n1,2,3,4,5,6\r\n1,2,3,4,5\r\n0\r\n");
    SetOpenProjectDirForTest(project.Dir());
    SetLevels(-1);
    EXPECT_FALSE(LoadBuildingInfo());
    EXPECT_EQ(ScriptedDialogs().LastText(),
              "物件情報ファイルが開けません\n" + project.Dir() + "/BUILD.DAT\n階数が1～5の範囲にありません");
    EXPECT_EQ(OpenBuildInfo().FloorCount, 1);
    EXPECT_DOUBLE_EQ(OpenBuildInfo().Module, 91000);
    for (int i = 0; i <= 6; ++i) EXPECT_DOUBLE_EQ(m->LevelHeight(i), 0) << i;
}
