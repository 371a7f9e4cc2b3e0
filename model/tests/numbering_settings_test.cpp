/*
 * Checks how numbering settings are read, how number texts are built and parsed, and where
 * counters start. The settings tests open a scope, set keys or the layout corner, call
 * LoadNumberingSettings and then read the global gNumberingSettings, so the keys must be in place
 * before the load. The counter test names the model's columns first, because the starting value
 * comes from those names.
 */
#include <gtest/gtest.h>

#include "model/numbering/numbering_settings.h"
#include "model/tests/numbering_fixture.h"

TEST(NumberingSettings, DefaultsWithoutEnvironmentFile) {
    TNumberingScope scope;
    OpenBuildInfo().LayoutCorner = 3;
    LoadNumberingSettings(Model());
    const TNumberingSettings& s = gNumberingSettings;
    EXPECT_EQ(s.OuterSearch, 1);
    EXPECT_EQ(s.OuterTurn, 1);
    EXPECT_EQ(s.SearchAxis, 0);
    EXPECT_FALSE(s.AlignDirections);
    EXPECT_FALSE(s.SplitMainBeams);
    EXPECT_EQ(s.NumberDigits, 3);
    EXPECT_EQ(s.CornerSignX, -1);
    EXPECT_EQ(s.CornerSignY, -1);
    const char* letters[21] = {"", "", "", "K", "G", "G", "M", "", "", "T", "D",
                               "O", "H", "N", "M", "S", "T", "B", "N", "", ""};
    for (size_t k = 0; k < 21; ++k) EXPECT_EQ(s.KindLetters[k], letters[k]) << "slot " << k;
}

TEST(NumberingSettings, KeysOfTheSection) {
    struct Case {
        const char* Key;
        const char* Value;
        Byte OuterSearch;
        int8_t OuterTurn;
        Byte Axis;
        Byte Digits;
        bool Split;
    };
    // A row sets one key and the other columns keep the defaults 1, 1, 0, 3, false. Digits are
    // held between 0 and 20, so -4 gives 0 and 300 gives 20. The last key works in reverse: 0
    // turns the split on.
    const Case cases[] = {
        {"部材の割付順序", "1", 2, 1, 0, 3, false},
        {"外周検索の向き", "0", 1, -1, 0, 3, false},
        {"外周検索の向き", "5", 1, 1, 0, 3, false},  // any non-zero value is counter-clockwise
        {"部材検索の方向", "1", 1, 1, 1, 3, false},
        {"部材検索の方向", "7", 1, 1, 0, 3, false},  // no such axis: the default
        {"番号桁数", "0", 1, 1, 0, 0, false},
        {"番号桁数", "-4", 1, 1, 0, 0, false},
        {"番号桁数", "300", 1, 1, 0, 20, false},
        {"大梁小梁を無視", "0", 1, 1, 0, 3, true},
    };
    for (const Case& c : cases) {
        TNumberingScope scope;
        scope.SetKey(c.Key, c.Value);
        LoadNumberingSettings(Model());
        const TNumberingSettings& s = gNumberingSettings;
        SCOPED_TRACE(std::string(c.Key) + "=" + c.Value);
        EXPECT_EQ(s.OuterSearch, c.OuterSearch);
        EXPECT_EQ(s.OuterTurn, c.OuterTurn);
        EXPECT_EQ(s.SearchAxis, c.Axis);
        EXPECT_EQ(s.NumberDigits, c.Digits);
        EXPECT_EQ(s.SplitMainBeams, c.Split);
    }
}

TEST(NumberingSettings, OuterSearchOffIgnoresItsTwoKeys) {
    TNumberingScope scope;
    // The next two keys alone would give 2 and -1, but with the search off both fields must be 0.
    // The letter key does not depend on the search and still applies.
    scope.SetKey("外周部材の検索", "0");
    scope.SetKey("部材の割付順序", "1");
    scope.SetKey("外周検索の向き", "0");
    scope.SetKey("文字_管柱", "C");
    LoadNumberingSettings(Model());
    EXPECT_EQ(gNumberingSettings.OuterSearch, 0);
    EXPECT_EQ(gNumberingSettings.OuterTurn, 0);
    EXPECT_EQ(gNumberingSettings.KindLetters[3], "C");
}

TEST(NumberingSettings, LayoutCornerSigns) {
    // For corners 0 to 3 the low bit makes X negative and the next bit makes Y negative. Corner 4
    // gives the signs of corner 0.
    const int8_t signs[5][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 1}};
    for (Byte corner = 0; corner < 5; ++corner) {
        TNumberingScope scope;
        OpenBuildInfo().LayoutCorner = corner;
        LoadNumberingSettings(Model());
        EXPECT_EQ(gNumberingSettings.CornerSignX, signs[corner][0]) << int(corner);
        EXPECT_EQ(gNumberingSettings.CornerSignY, signs[corner][1]) << int(corner);
    }
}

TEST(NumberingTexts, PaddingAndSuffixes) {
    EXPECT_EQ(ZeroPadNumber(3, 5), "005");
    EXPECT_EQ(ZeroPadNumber(3, 1234), "1234");
    EXPECT_EQ(ZeroPadNumber(0, 1), "1");
    // The letter follows (n - 1) mod 26 and the apostrophes (n - 1) / 26: 53 gives 52, so A with
    // two of them.
    const std::pair<Integer, const char*> suffixes[] = {{1, "A"}, {26, "Z"}, {27, "A'"}, {52, "Z'"},
                                                        {53, "A''"}, {78, "Z''"}, {0, ""}};
    for (auto [n, text] : suffixes) EXPECT_EQ(AlphaSuffix(n), text) << n;
    // Mode 0 renumbers even a named member, mode 1 fills an empty name only, and mode 2 leaves
    // even an empty one.
    EXPECT_TRUE(NeedsNumber(0, "K1001"));
    EXPECT_TRUE(NeedsNumber(1, ""));
    EXPECT_FALSE(NeedsNumber(1, "K1001"));
    EXPECT_FALSE(NeedsNumber(2, ""));
}

TEST(NumberingTexts, NumbersReadBackFromNames) {
    // The first digit is dropped and the rest is the number: K1005 leaves 005, so 5, and
    // K12147483647 leaves exactly the largest 32-bit value.
    const std::pair<const char*, Integer> names[] = {
        {"K1005", 5},  {"H2012", 12}, {"", 0},      {"7", 7},         {"D1003A", 3},
        {"ABC", 0},    {"K1.5", 0},   {"K1.0", 1},  // "1" alone is read whole
         {"K12147483647", 2147483647},
        {"K19999999999", 0},  // past 32 bits: no number, no stop
        {"3-12", 12},  // the lenient reading keeps the digits only: 312
    };
    for (auto [name, n] : names) EXPECT_EQ(NumberOfName(name), n) << name;
    // This reading drops no digit, so 床12 gives 12 and not 2.
    EXPECT_EQ(NumericValueOfName("12"), 12);
    EXPECT_EQ(NumericValueOfName("床12"), 12);
    EXPECT_EQ(NumericValueOfName("2.5"), 2);  // halves round to even
    EXPECT_EQ(NumericValueOfName("99999999999"), 0);
}

TEST(NumberingCounters, ModeOneContinuesAfterTheLargestName) {
    TNumberingScope scope;
    auto& t = Model().Columns;
    const char* names[] = {"K1003", "K1010", "K1.5", "K2099"};
    const Byte floors[] = {1, 1, 1, 2};
    for (int k = 0; k < 4; ++k) t[scope.Column(1000.0 * k, 0, 1, floors[k], 3)].Name.set(names[k]);
    InitNumberCounter(Model(), 1, cCounterColumn, 1);
    EXPECT_EQ(NumberCounter(Model(), cCounterColumn, 1), 10);
    // 12 lies above the largest name on the floor, 10, so a second start in mode 1 must not fall
    // back to it.
    SetNumberCounter(Model(), cCounterColumn, 1, 12);
    InitNumberCounter(Model(), 1, cCounterColumn, 1);
    EXPECT_EQ(NumberCounter(Model(), cCounterColumn, 1), 12) << "numbers handed out earlier stay reserved";
    InitNumberCounter(Model(), 0, cCounterColumn, 1);
    EXPECT_EQ(NumberCounter(Model(), cCounterColumn, 1), 0);
    InitNumberCounter(Model(), 1, cCounterColumn, 2);
    EXPECT_EQ(NumberCounter(Model(), cCounterColumn, 2), 99);
    EXPECT_THROW(InitNumberCounter(Model(), 1, cCounterColumn, 7), ERangeError);
}
