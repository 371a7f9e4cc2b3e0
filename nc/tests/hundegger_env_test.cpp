/*
 * Checks how TEnvData merges a joint settings file with the column and beam hardware lists, and
 * that the writers for kinds 7 and 16 are registered. Load looks up plain keys with built-in
 * defaults, and for each hardware row keys that start with the row's name; a missing hardware key
 * falls back to the row's integer fields. The fixture holds one column row with code 4 and one
 * beam row with code 9, so a code identifies its list.
 */
#include "nc/hundegger/hundegger_env.h"

#include <gtest/gtest.h>

#include <string>

#include "core/masters/general_masters.h"
#include "machining/nc_dispatch.h"
#include "nc/nc_writers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/string_list.h"

namespace hundegger_env_test {

using namespace nc_hundegger;

namespace {

class HundeggerEnv : public ::testing::Test {
protected:
    void SetUp() override {
        TMetalData c;
        c.Code = 4;
        c.Name = "HD-1";
        c.SetInt(8, 185);
        c.SetInt(9, 125);
        columns.AddCopy(c);
        TMetalData b;
        b.Code = 9;
        b.Name = "BH-2";
        b.SetInt(5, 655);
        beams.AddCopy(b);
    }
    std::string Write(std::initializer_list<const char*> Lines) {
        TStringList ini;
        for (const char* l : Lines) ini.Add(l);
        const std::string path = folder.Path() + "仕口設定.ini";
        ini.SaveToFile(path);
        return path;
    }
    TPrivateFolder folder{"nuperaku-hg-env-"};
    TList_MetalData columns, beams;
};

}  // namespace

TEST_F(HundeggerEnv, MissingFileGivesEveryDefault) {
    TEnvData e;
    // This file is never created: loading a path that does not exist succeeds and leaves the
    // defaults.
    e.Load(folder.Path() + "none.ini", &columns, &beams);
    EXPECT_EQ(e.CounterboreDepth, 15);
    EXPECT_EQ(e.CounterboreDia, 60);
    EXPECT_EQ(e.BoltHoleDia, 12);
    EXPECT_EQ(e.PinHoleDia, 12);
    EXPECT_EQ(e.BraceNotchDepth, 15);
    EXPECT_EQ(e.CounterboreMode, 1);
    EXPECT_EQ(e.PrintBaseLength, 0);
    EXPECT_TRUE(e.BeamNoCheck());
    EXPECT_EQ(e.BeamNoPos(), 500);
    EXPECT_EQ(e.EndGridPos(), 200);
    // Hardware rows without keys: a tenth of their integer fields.
    EXPECT_EQ(e.ColumnMetals.ValueOf(4, 0), 18.5);
    EXPECT_EQ(e.ColumnMetals.ValueOf(4, 1), 12.5);
    EXPECT_EQ(e.ColumnMetals.PinClearanceOf(4), 0);
    EXPECT_EQ(e.BeamMetals.ValueOf(9, 0), 65.5);
    EXPECT_EQ(e.BeamMetals.ValueOf(9, 1), 0);
    // A code in neither list reads 0.
    EXPECT_EQ(e.ColumnMetals.ValueOf(9, 0), 0);
    EXPECT_EQ(e.BeamMetals.PinClearanceOf(4), 0);
    TEnvData none;
    // Null lists are accepted; the tables stay empty and a lookup reads 0.
    none.Load("", nullptr, nullptr);
    EXPECT_EQ(none.ColumnMetals.Count(), 0);
    EXPECT_EQ(none.ColumnMetals.ValueOf(4, 0), 0);
}

TEST_F(HundeggerEnv, KeysOfTheJointSettingsFile) {
    const std::string path = Write({"[金物配置]", "座堀深さ=20", "ボルト穴径=13.5", "座堀穴径=55", "HD-1_ピンクリア=1.5",
                                    "HD-1_ホゾ穴径梁側=14", "BH-2_スリット深さ=70", "座掘りつき加工=0", "[仕口環境]",
                                    "火打ち切欠深さ=0", "[その他]", "間柱クリア=2", "垂木欠き深さ=18",
                                    "印字_基準長さ=1000", "印字_材番柱材ﾁｪｯｸ=0", "印字_材番柱材ﾁｪｯｸ_未満=5"});
    TEnvData e;
    e.Load(path, &columns, &beams);
    EXPECT_EQ(e.CounterboreDepth, 20);
    EXPECT_EQ(e.BoltHoleDia, 13.5);
    EXPECT_EQ(e.CounterboreDia, 55);
    EXPECT_EQ(e.ColumnMetals.PinClearanceOf(4), 1.5);
    // The key wins over the row: 14 replaces the 12.5 that came from integer field 125.
    EXPECT_EQ(e.ColumnMetals.ValueOf(4, 1), 14);
    EXPECT_EQ(e.BeamMetals.ValueOf(9, 0), 70);
    EXPECT_EQ(e.CounterboreMode, 0);
    // A zero in the file is a value of its own and does not bring back the default of 15.
    EXPECT_EQ(e.BraceNotchDepth, 0);
    EXPECT_EQ(e.StudClearance, 2);
    EXPECT_EQ(e.RafterNotchDepth, 18);
    // CurrentLength against the base length of 1000 chooses the key: from 1000 up the plain one,
    // here 0, below it the one ending in 未満, here 5, which reads as true.
    e.CurrentLength = 1000;
    EXPECT_FALSE(e.ColumnNoCheck());
    e.CurrentLength = 999.99995;  // within 1e-4 counts as long enough
    EXPECT_FALSE(e.ColumnNoCheck());
    e.CurrentLength = 999;
    EXPECT_TRUE(e.ColumnNoCheck());
    // The second writer leaves 座堀深さ alone.
    TEnvData k16;
    k16.Load(path, &columns, &beams, false);
    EXPECT_EQ(k16.CounterboreDepth, 15);
}

// Text that is no number in a length: the writer does not go on with the
// default in its place, and names the key.
TEST_F(HundeggerEnv, ALengthThatIsNoNumberRefusesTheOutput) {
    const std::string path = Write({"[金物配置]", "座堀深さ=20", "座堀穴径=x"});
    TEnvData e;
    // Caught by hand, not with EXPECT_THROW, because the message is checked too.
    try {
        e.Load(path, &columns, &beams);
        ADD_FAILURE() << "loaded";
    } catch (const EInOutError& err) {
        EXPECT_NE(err.Message().find("[金物配置] 座堀穴径=x"), std::string::npos);
    }
}

TEST(HundeggerDispatch, KindsSevenAndSixteenHaveTheirWriters) {
    RegisterNcWriters();
    EXPECT_EQ(NcWriterFormsOfKind(7, 0), std::vector<std::string>{"OU007"});
    EXPECT_EQ(NcWriterFormsOfKind(16, 0), std::vector<std::string>{"OU016"});
    EXPECT_TRUE(IsNcWriterRegistered("OU007"));
    EXPECT_TRUE(IsNcWriterRegistered("OU016"));
    // Neither starts a checking program.
    std::string missing;
    // False with missing left empty means there is nothing to start, as opposed to a program that
    // could not be found.
    EXPECT_FALSE(RunNcChecker(7, "/tmp/", missing));
    EXPECT_FALSE(RunNcChecker(16, "/tmp/", missing));
    EXPECT_TRUE(missing.empty());
}

}  // namespace hundegger_env_test
