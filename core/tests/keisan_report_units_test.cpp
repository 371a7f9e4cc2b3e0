/*
 * Tests the tables of report units and the loading and saving of their settings. Each table entry
 * gives a key, a default unit code, default decimals and a unit kind; LoadStaUnits combines these
 * with the text in an ini section, and SaveStaUnits writes code and decimals back. The first tests
 * pin the tables themselves, since arrays of TStaUnit are matched to them by position.
 */
#include "core/keisan/keisan_report_units.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>

#include "core/keisan/keisan_labels.h"
#include "platform/ini_file.h"

namespace {

const TStaUnitSection& Ippan() { return StaUnitSections[0]; }

TEST(StaUnitTables, SectionsHoldTheirEntryCounts) {
    // Sections 21 and 22 have the same counts as sections 7 and 8, 122 and 93.
    const size_t counts[cStaUnitSectionCount] = {20, 39, 28, 5, 39, 19, 247, 122, 93, 15, 19, 29,
                                                 27, 19, 21, 25, 4, 22, 3, 5, 28, 122, 93};
    for (size_t i = 0; i < cStaUnitSectionCount; ++i) EXPECT_EQ(StaUnitSections[i].Count, counts[i]) << i;
    EXPECT_STREQ(StaUnitSections[0].Title, "構造計算書の一般事項");
    EXPECT_STREQ(StaUnitSections[22].Title, "壁量計算書の基礎の検定");
    // Every default unit is one its kind offers.
    for (const auto& s : StaUnitSections)
        for (size_t i = 0; i < s.Count; ++i) {
            const TStaUnitEntry& e = s.Entries[i];
            // The kind indexes UnitKindSets on the next line, so a bad one has to end the test
            // here.
            ASSERT_LT(e.Kind, 34) << e.Key;
            EXPECT_TRUE(UnitKindSets[e.Kind] & UnitBit(e.UnitCode)) << s.Title << " " << e.Key;
        }
}

TEST(StaUnitTables, EntriesOfThreeAnchors) {
    const TStaUnitEntry& first = Ippan().Entries[0];
    EXPECT_STREQ(first.Key, "建物概要_モジュール");
    EXPECT_EQ(first.UnitCode, 1);
    EXPECT_EQ(first.Decimals, 0);
    EXPECT_EQ(first.Kind, 2);
    const TStaUnitEntry& wind = StaUnitSections[2].Entries[23];  // 仮定荷重: 風圧力 Cpe(風上)
    EXPECT_STREQ(wind.Key, "風圧力_Cpe(風上)");
    EXPECT_EQ(wind.Decimals, 5);
    const TStaUnitEntry& loss = StaUnitSections[7].Entries[34];  // 鉛直荷重と局部荷重: item 34
    EXPECT_STREQ(loss.Key, "(応力図及び断面検定比図)_欠損低減率");
    EXPECT_EQ(loss.UnitCode, 42);
    EXPECT_EQ(loss.Decimals, 0);
    EXPECT_EQ(loss.Kind, 22);
    // This compares pointers, not contents: both sections must refer to one shared entry array, so
    // a change to an entry affects both.
    EXPECT_EQ(StaUnitSections[21].Entries, StaUnitSections[7].Entries);  // same entries, own section
    EXPECT_STRNE(StaUnitSections[21].Title, StaUnitSections[7].Title);
    const TStaUnitEntry& last = StaUnitSections[6].Entries[246];  // 令第82条: 剛性率 Ｒｓ
    EXPECT_STREQ(last.Key, "剛性率_Ｒｓ");
    EXPECT_EQ(last.Decimals, 3);
}

// One stored text and the result expected from it; noted tells whether the load must add a line to
// its log.
struct UnitCase {
    const char* value;  // nullptr: no key
    uint8_t unit, decimals;
    bool noted;
};

// Values of 建物概要_モジュール (default 1,0) read into an entry that held
// unit 2 with 5 decimals before.
class StaUnitLoadTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(StaUnitLoadTest, ReadsUnitAndDecimals) {
    const UnitCase c = GetParam();
    TMemIniFile ini("");
    // A nullptr leaves the key out altogether, which is a different case from a key with an empty
    // value.
    if (c.value) ini.WriteString(Ippan().Title, "建物概要_モジュール", c.value);
    std::array<TStaUnit, cKyoSta_IppanCount> units{};
    // The old values differ from the default 2, 1, 0 in every field, so anything the load fails to
    // overwrite shows up. The kind is not in the file and must come from the table.
    units[0] = {0, 2, 5};
    TKeisanLoadLog log;
    LoadStaUnits(ini, Ippan(), units, &log);
    EXPECT_EQ(units[0].Kind, 2);
    EXPECT_EQ(units[0].UnitCode, c.unit);
    EXPECT_EQ(units[0].Decimals, c.decimals);
    EXPECT_EQ(log.size(), c.noted ? 1u : 0u);
}

// A part that cannot be used discards the whole text: "60,1" gives 1,0 and not 1,1. The code is
// cut to eight bits before it is checked, so 257 = 256 + 1 becomes the valid code 1 without a
// note, whereas decimals of 256 are refused and noted.
INSTANTIATE_TEST_SUITE_P(Values, StaUnitLoadTest,
                         ::testing::Values(UnitCase{nullptr, 1, 0, false},  // default
                                           UnitCase{"3", 3, 0, false},      // short: default decimals
                                           UnitCase{"3,2", 3, 2, false},    //
                                           UnitCase{"257,1", 1, 1, false},  // low eight bits of the code
                                           UnitCase{"1,256", 1, 0, true},   // decimals out of range
                                           UnitCase{"1,-1", 1, 0, true},    //
                                           UnitCase{"x,1", 1, 0, true},     // not an integer
                                           UnitCase{"1,2.5", 1, 0, true},   //
                                           UnitCase{"60,1", 1, 0, true},    // no unit has code 60
                                           UnitCase{"", 1, 0, false}));     // empty: the defaults

// The average foundation weight is held per area: its default prints in
// N/㎡ (code 24); a file that stores code 25 keeps it.
TEST(StaUnitLoad, FoundationWeightDefaultsToPerArea) {
    const TStaUnitSection& kiso = StaUnitSections[8];
    const std::string key = "布基礎の長期接地圧と底盤の検定_基礎平均自重";
    size_t k = 0;
    while (k < kiso.Count && key != kiso.Entries[k].Key) ++k;
    // If the key were not found, k would equal Count and the accesses to units[k] below would be
    // out of range.
    ASSERT_LT(k, kiso.Count);
    std::array<TStaUnit, cKyoSta_KisoCount> units{};
    TMemIniFile ini("");
    LoadStaUnits(ini, kiso, units);
    EXPECT_EQ(units[k].UnitCode, 24);
    EXPECT_EQ(units[k].Decimals, 2);
    ini.WriteString(kiso.Title, key, "25,2");
    // Loading into the same array again must replace the default 24 from the first load.
    LoadStaUnits(ini, kiso, units);
    EXPECT_EQ(units[k].UnitCode, 25);
}

TEST(StaUnitSave, WritesCodeAndDecimalsWithoutKind) {
    std::array<TStaUnit, cKyoSta_IppanCount> units{};
    TMemIniFile empty("");
    // Loading from an empty ini fills in the defaults; saving the zeroed array directly would
    // write "0,0" for the first key instead of "1,0".
    LoadStaUnits(empty, Ippan(), units);
    units[3].UnitCode = 0;
    units[3].Decimals = 4;
    TMemIniFile out("");
    SaveStaUnits(out, Ippan(), units);
    EXPECT_EQ(out.ReadString(Ippan().Title, "建物概要_モジュール", ""), "1,0");
    EXPECT_EQ(out.ReadString(Ippan().Title, "建設予定地概要_地域地震係数Z", ""), "0,4");
    TStringList keys;
    out.ReadSection(Ippan().Title, keys);
    // Every entry of the section is written, including the ones still at their default, not just
    // the edited one.
    EXPECT_EQ(keys.Count(), 20);
}

}  // namespace
