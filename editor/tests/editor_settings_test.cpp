// The editor's settings readers: defaults of a missing file, the length
// conversion to hundredths, the inverted 判断 keys and the roof clearance
// reports.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "editor/plan/editor_settings.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/scratch_folder.h"

namespace {

// Checks the readers that fill the global roof, anchor and clearance settings from ini files. Each
// test points the path globals into a scratch folder, stores keys where it needs them, runs a
// reader and compares the global record it filled. Messages go to the scripted dialogs, which are
// reset before each test so that their count and last text belong to that test. The path globals
// are cleared afterwards, so no test inherits the folder of another.
class EditorSettingsTest : public ::testing::Test {
protected:
    TScratchFolder fScratch;
    std::string root;
    void SetUp() override {
        ASSERT_FALSE(fScratch.Dir().empty());
        const std::string tmpl = fScratch.Dir();
        root = PathFromUtf8(tmpl);
        ScriptedDialogs().Reset();
    }
    void TearDown() override {
        gMastDir.clear();
        ClearOpenProjectNamesForTest();
    }
    void WriteIni(const std::string& Path, const char* Section, const char* Key, const char* Value) {
        // Each call loads the file again and writes it back, so keys stored by earlier calls stay.
        // Without UpdateFile the value would exist only in memory and the reader would not see it.
        TMemIniFile ini(Path);
        ini.WriteString(Section, Key, Value);
        ini.UpdateFile();
    }
};

TEST_F(EditorSettingsTest, MissingEnvironmentFileGivesTheDefaults) {
    SetOpenProjectIniFileForTest(root + "/環境.ini");
    gRoofSettings = TRoofSettings{};
    // This value and the flag below differ from the defaults, so the checks show that the reader
    // itself sets them.
    gRoofSettings.SoffitPanelWidth = 1;
    gRoofSettings.SheathingConditionRead = false;
    ReadRoofSettingsIni();
    EXPECT_DOUBLE_EQ(gRoofSettings.SoffitPanelWidth, 100000);   // 1000 mm
    EXPECT_DOUBLE_EQ(gRoofSettings.SoffitPanelLength, 200000);  // 2000 mm
    EXPECT_DOUBLE_EQ(gRoofSettings.SoffitPanelThickness, 3600);
    EXPECT_DOUBLE_EQ(gRoofSettings.RoofPanelClearance, 5250);   // 52.5 mm
    EXPECT_TRUE(gRoofSettings.SheathingConditionRead);
    EXPECT_EQ(gRoofSettings.RoofSearchDirection, 1);
    EXPECT_EQ(gRoofSettings.SignificantDecimals, 2);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

TEST_F(EditorSettingsTest, LengthsAreMillimetresAndBytesKeepTheirRange) {
    // This sets gIniFile, which the writes below use as their path, so it has to come first.
    SetOpenProjectIniFileForTest(root + "/環境.ini");
    WriteIni(gIniFile, "屋根環境", "垂木最短部材長", "455.5");
    WriteIni(gIniFile, "屋根環境", "小屋束基点", "300");  // outside a byte: the default
    WriteIni(gIniFile, "作図(全般)", "丸め", "2");
    WriteIni(gIniFile, "割付番号", "屋根検索向き", "0");
    ReadRoofSettingsIni();
    // 455.5 mm times 100 gives 45550 hundredths.
    EXPECT_DOUBLE_EQ(gRoofSettings.ShortestRafter, 45550);
    // 300 is above 255, so the default 0 is taken, not the 44 that cutting it to a byte would
    // give.
    EXPECT_EQ(gRoofSettings.StrutBasePoint, 0);
    EXPECT_EQ(gRoofSettings.Rounding, 2);
    EXPECT_EQ(gRoofSettings.RoofSearchDirection, 0);
}

TEST_F(EditorSettingsTest, JudgementKeysStoreZeroForYes) {
    SetOpenProjectIniSFileForTest(root + "/仕口設定.ini");
    ReadJointEnvIni();
    EXPECT_TRUE(gAnchorSettings.ThroughColumnCheck);
    EXPECT_TRUE(gAnchorSettings.StoreyColumnCheck);
    EXPECT_FALSE(gAnchorSettings.BalconyColumnCheck);
    EXPECT_FALSE(gAnchorSettings.FreeColumnCheck);
    EXPECT_TRUE(gAnchorSettings.FoundationCheck);
    EXPECT_DOUBLE_EQ(gAnchorSettings.AnchorSpan, 182000);
    // Both stored values are the opposite of the defaults checked above: 1 turns a check off and 0
    // turns it on.
    WriteIni(gIniSFile, "仕口環境", "ｱﾝｶｰ通し柱判断", "1");
    WriteIni(gIniSFile, "仕口環境", "ｱﾝｶｰ独立柱判断", "0");
    ReadJointEnvIni();
    EXPECT_FALSE(gAnchorSettings.ThroughColumnCheck);
    EXPECT_TRUE(gAnchorSettings.FreeColumnCheck);
}

TEST_F(EditorSettingsTest, RoofClearanceReportsOnlyWithAnOpenProject) {
    gMastDir = root + "/Master";
    // With no project folder the missing setting file is passed over silently and the ID stays -1.
    SetOpenProjectDirForTest("");
    LoadRoofClearance();
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    EXPECT_EQ(gRoofClearance.ID, -1);
    SetOpenProjectDirForTest(root + "/Data/p");
    ForceDirectories(gDataDir);
    LoadRoofClearance();
    EXPECT_EQ(ScriptedDialogs().LastText(), "屋根設定ファイルがありません。");
    // A setting file without the project's identifier.
    ForceDirectories(gMastDir);
    // The file now exists but lists no settings, so identifier 77 finds no match and a different
    // message appears.
    WriteIni(gMastDir + "/TClear.ini", "設定", "Count", "0");
    WriteIni(gDataDir + "/DataWork.ini", "屋根環境", "設定", "77");
    ScriptedDialogs().Reset();
    LoadRoofClearance();
    EXPECT_EQ(ScriptedDialogs().LastText(), "データ入力時の屋根設定がありません。");
    EXPECT_EQ(gRoofClearance.ID, -1);
}

}  // namespace
