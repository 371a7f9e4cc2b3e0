// The tally CSV from damaged inputs: a template file whose count and keys
// name a line far beyond those it holds, and a title that ends in a lone
// lead byte.

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/progress.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "tally/tally_csv.h"
#include "tally/tests/tally_fixture.h"

namespace {

class TallyCsvDamagedInputs : public TallyTest {
protected:
    TallyCsvDamagedInputs() { ScriptedDialogs().Reset(); }
};

// "999999999=z" is damage: the lines before it are the template.
TEST_F(TallyCsvDamagedInputs, AFarOffTemplateLineReadsTheLinesTheFileHolds) {
    ASSERT_TRUE(CopyFile(NUPERAKU_FIXTURES "/damaged/SYUKEI_CSV.ini", gMastDir + "/SYUKEI_CSV.ini", false));
    TList_PreData list;
    EXPECT_EQ(ExportTallyCsv("t", list), 0);
    EXPECT_EQ(LoadFileBytes(gDataDir + "/物件A_t.csv"), "x\r\ny\r\n");
}

// A lead byte without its trail byte would take the "." of ".csv" with it.
TEST_F(TallyCsvDamagedInputs, ATitleEndingInALoneLeadByteKeepsItsExtension) {
    SaveFileBytes(gMastDir + "/SYUKEI_CSV.ini", "[集計リスト]\r\ncount=1\r\n1=x\r\n");
    TList_PreData list;
    EXPECT_EQ(ExportTallyCsv("集計\x82", list), 0);
    EXPECT_EQ(LoadFileBytes(gDataDir + "/物件A_集計.csv"), "x\r\n");
    EXPECT_EQ(ScriptedDialogs().LastText(), gDataDir + "/物件A_集計.csv出力");
}

// Lead bytes with no trail byte after them, as a damaged title gives them,
// in front of '/' and "..": once they drop out of the name the rest would
// climb out of the project folder, so the title is refused as a whole.
TEST_F(TallyCsvDamagedInputs, LoneLeadBytesNeverHideAClimb) {
    SaveFileBytes(gMastDir + "/SYUKEI_CSV.ini", "[集計リスト]\r\ncount=1\r\n1=x\r\n");
    TList_PreData list;
    const std::string climbs[] = {
        "\x81/\x81.\x81.\x81/x",     // "/../x" once the lone lead bytes drop out
        ".\x82.\x82/\x82.\x82.\x82/t",  // "../../t"
        "a\xE0/b",              // "a/b"
    };
    for (const std::string& title : climbs) {
        ScriptedDialogs().Reset();
        EXPECT_EQ(ExportTallyCsv(title, list), -3);
        EXPECT_EQ(ScriptedDialogs().Count(), 1);
    }
    // The refusal names the title in whole characters: a lone lead byte at
    // its end would take the closing bracket with it.
    ScriptedDialogs().Reset();
    EXPECT_EQ(ExportTallyCsv("集計/表\x82", list), -3);
    EXPECT_EQ(ScriptedDialogs().LastText(), "帳票タイトル「集計/表」はファイル名に使えない文字を含むため、CSV出力できません。");
    EXPECT_TRUE(ListFolder(gDataDir + "/..", "*.csv", 0).empty());
    EXPECT_TRUE(ListFolder(gDataDir, "*.csv", 0).empty());
    // A lead byte whose trail byte is 0x5C is one whole character.
    EXPECT_EQ(ExportTallyCsv("a\x81\x5C" "b", list), 0);
    EXPECT_TRUE(FileExists(gDataDir + "/物件A_a\x81\x5C" "b.csv"));
}

}  // namespace
