/*
 * Pins the table of error kinds, the rules by which the maker file and roof specification make
 * kinds available, and the loading and saving of their settings. A kind has two numbers: its index
 * from 0 to 164, used by GetEnv, and its key from 1 to 165, used in the ErrorList section. Tests
 * with a maker write MetalMaker.ini to a scratch folder, apply it to a set and then look at
 * Available and Enabled.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/support/scratch_folder.h"
#include "errorcheck/error_kinds.h"
#include "platform/ini_file.h"

namespace {

std::set<int> Enabled(const TErrorEnvSet& S) {
    std::set<int> r;
    for (int i = 0; i < cErrorKindCount; ++i)
        if (S.GetEnv(i).Enabled) r.insert(i);
    return r;
}

// Both ends are included.
std::set<int> Range(int A, int B) {
    std::set<int> r;
    for (int i = A; i <= B; ++i) r.insert(i);
    return r;
}

// What the roof specification query answers; a test changes it before applying the maker again.
Integer gSpec = 0;
Integer RoofSpec() { return gSpec; }

class ErrorKinds : public ::testing::Test {
protected:
    void SetUp() override { SetErrorRoofSpecQuery(RoofSpec); gSpec = 0; }
    // The query is registered globally, so it is withdrawn here to keep it from reaching later
    // tests.
    void TearDown() override { SetErrorRoofSpecQuery(nullptr); }
    void Maker(const std::string& Company) const { fFolder.Write("MetalMaker.ini", Company); }
    std::string Folder() const { return fFolder.Dir(); }
    TScratchFolder fFolder;
};

}  // namespace

TEST(ErrorKindTable, KeysAreOneToOneWithIndexes) {
    std::set<int> keys;
    for (const auto& r : gErrorKindTable) {
        keys.insert(r.Key);
        EXPECT_LT(r.Category, cErrorCategoryCount);
        EXPECT_STREQ(r.Unused, "");
    }
    // The set drops duplicates, so a repeated key would leave one of the 165 missing. The two
    // lines below show that a key is not simply the index plus 1.
    EXPECT_EQ(keys, Range(1, 165));
    EXPECT_EQ(gErrorKindTable[6].Key, 151);
    EXPECT_EQ(gErrorKindTable[16].Key, 13);
    EXPECT_STREQ(gErrorKindTable[12].Defaults, "1,$00000000,$00FFFFFF,1,167.0,0,0.0");
    EXPECT_STREQ(gErrorKindTable[164].Message, "柱材の柱頭ホゾ芯ずれが①mm未満の材に発生");
}

// Worked by hand from the availability steps: no maker file is placement
// type -1 without 在来; no ErrorList section gives every kind its default.
TEST_F(ErrorKinds, NoMakerNoSettingsEnablesTheWorkedSet) {
    TMemIniFile ini("");
    TErrorEnvSet set;
    ApplyMakerToErrorEnv(&ini, &set, Folder());
    std::set<int> expect = {0, 1, 2, 3, 4, 5, 7, 11, 32, 67, 68, 144, 145, 150, 151};
    for (int k : Range(83, 130)) expect.insert(k);
    EXPECT_EQ(Enabled(set), expect);
    EXPECT_FALSE(set.GetEnv(25).Available);  // 屋根仕様 0
}

TEST_F(ErrorKinds, PlacementTypesSwitchTheirKinds) {
    struct Case {
        const char* Maker;
        std::vector<int> On, Off;
    } cases[] = {
        {"[会社]\r\n配置=6\r\n", {17, 18, 22, 23, 24, 13, 19}, {67, 68}},
        {"[会社]\r\n配置=7\r\n", {12, 15, 21, 28, 67, 68}, {13, 14, 19, 20, 26, 27, 17}},
        {"[会社]\r\n配置=3\r\n", {12, 13, 14, 19, 20, 67}, {17, 18, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Maker);
        Maker(c.Maker);
        TMemIniFile ini("");
        TErrorEnvSet set;
        ApplyMakerToErrorEnv(&ini, &set, Folder());
        // Only Available is asked for here, because Enabled also depends on the kind's default; a
        // kind switched off must have neither.
        for (int k : c.On) EXPECT_TRUE(set.GetEnv(k).Available) << k;
        for (int k : c.Off) EXPECT_FALSE(set.GetEnv(k).Available || set.GetEnv(k).Enabled) << k;
    }
}

TEST_F(ErrorKinds, ConventionalMakerKeepsItsJointKinds) {
    Maker("[会社]\r\n在来=1\r\n配置=4\r\n[在来]\r\n大入れ=1\r\nホゾ=0\r\n兜蟻=1\r\n");
    TMemIniFile ini("");
    TErrorEnvSet set;
    ApplyMakerToErrorEnv(&ini, &set, Folder());
    for (int k : {16, 40, 41, 65, 79}) EXPECT_TRUE(set.GetEnv(k).Enabled) << k;
    EXPECT_FALSE(set.GetEnv(59).Available);
    EXPECT_FALSE(set.GetEnv(60).Available);  // the fixed offer
    // The same set is applied again, so this also shows that availability is worked out anew on
    // each call.
    gSpec = 1;
    ApplyMakerToErrorEnv(&ini, &set, Folder());
    EXPECT_TRUE(set.GetEnv(25).Enabled);
}

// The second to sixth stored fields are the enabled flag, text colour, back colour, first use flag
// and first value. Colours may be decimal or hexadecimal with a dollar sign. One bad field
// discards the whole entry, as the row with red shows: its 5 is replaced by 167.
TEST(ErrorEnv, StoredEntriesAndTheirRepairs) {
    struct Case {
        const char* Stored;
        int Kind;  // key = gErrorKindTable[Kind].Key
        bool Enabled;
        TColor Text, Back;
        bool Use1;
        double V1;
    } cases[] = {
        // The stored use flag is never honoured: the built-in one is.
        {"1,1,255,65280,0,5,0,0", 3, true, 255, 65280, true, 5},
        {"1,0,$FF,0,1,2.5,1,9", 0, false, 255, 0, false, 2.5},
        // Damaged entries give the kind its built-in defaults.
        {"1,0,255", 12, true, 0, 0xFFFFFF, true, 167},
        {"1,0,red,0,0,5,0,0", 12, true, 0, 0xFFFFFF, true, 167},
        {"1,0,0,0,0,abc,0,0", 80, false, 0, 0xFFFFFF, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        TMemIniFile ini("");
        ini.WriteString("ErrorList", std::to_string(gErrorKindTable[c.Kind].Key), c.Stored);
        TErrorEnvSet set;
        set.LoadFromIni(&ini);
        const TErrorEnv& e = set.GetEnv(c.Kind);
        EXPECT_EQ(e.Enabled, c.Enabled);
        EXPECT_EQ(e.TextColor, c.Text);
        EXPECT_EQ(e.BackColor, c.Back);
        EXPECT_EQ(e.UseValue1, c.Use1);
        EXPECT_DOUBLE_EQ(e.Value1, c.V1);
        // Kind 1 has no stored entry here, so it must get its default whatever happened to the
        // damaged one.
        EXPECT_TRUE(set.GetEnv(1).Enabled);  // the load went on
    }
}

// A null ini is allowed and does not bring in the built-in defaults: kind 0, enabled by default,
// stays disabled.
TEST(ErrorEnv, NoIniGivesAvailableButDisabled) {
    TErrorEnvSet set;
    set.LoadFromIni(nullptr);
    EXPECT_TRUE(set.GetEnv(0).Available);
    EXPECT_FALSE(set.GetEnv(0).Enabled);
    EXPECT_THROW(set.GetEnv(165), ERangeError);
    EXPECT_THROW(set.GetEnv(-1), ERangeError);
}

// A kind that is not available is skipped on saving, so an entry already in the file stays as it
// was and no new one is written.
TEST_F(ErrorKinds, SavingWritesAvailableKindsOnly) {
    TMemIniFile ini("");
    ini.WriteString("ErrorList", "151", "1,1,0,0,0,0,0,0");  // kind 6, never offered
    TErrorEnvSet set;
    ApplyMakerToErrorEnv(&ini, &set, Folder());
    EXPECT_FALSE(set.GetEnv(6).Enabled);
    set.GetEnv(0).SetTextColor(0x0000FF);
    set.SaveToIni(&ini);
    EXPECT_EQ(ini.ReadString("ErrorList", "151", ""), "1,1,0,0,0,0,0,0");
    EXPECT_EQ(ini.ReadString("ErrorList", "1", ""), "1,1,255,16777215,0,0,0,0");
    EXPECT_EQ(ini.ReadString("ErrorList", "4", ""), "1,1,0,16777215,1,0,0,0");
    EXPECT_EQ(ini.ReadString("ErrorList", "9", ""), "");  // kind 12: no maker, not offered
    set.GetEnv(64).SetAvailable(true);
    set.GetEnv(64).SetValue1(2.5);
    // Saving a single kind takes the key from the caller; index 64 has key 61.
    set.GetEnv(64).SaveToIni(&ini, gErrorKindTable[64].Key);
    EXPECT_EQ(ini.ReadString("ErrorList", "61", ""), "1,0,0,16777215,1,2.5,0,0");
}
