/*
 * Tests the code tables used by the structural calculation: how they load from ini sections, fall
 * back to built-in rows, answer lookups, save, compare and fill lists. Most tests build an ini in
 * memory, load a list from one section and check rows or lookup results; an empty ini yields the
 * built-in tables. Loading can note problems in a TKeisanLoadLog passed by pointer, and some tests
 * share one log across several loads, so its size is a running total. The last tests cover the
 * deflection limits, kept as a fixed set of named rows, and the calculation kinds offered for each
 * number of storeys.
 */
#include "core/keisan/keisan_code_tables.h"

#include <gtest/gtest.h>

#include "core/text/formula_eval.h"
#include "core/keisan/keisan_labels.h"
#include "geometry/tolerance.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

// An ini held only in memory.
struct MemIni {
    TMemIniFile ini{""};
    // Returns the object itself so that the calls can be chained, one key after another.
    MemIni& Set(const char* Section, const std::string& Key, const std::string& Value) {
        ini.WriteString(Section, Key, Value);
        return *this;
    }
};

TList_SunpKei DefaultSunpKei(uint8_t Kind) {
    MemIni empty;
    TList_SunpKei list(Kind);
    // The section does not exist in the empty ini, so the list falls back to the built-in rows of
    // its kind.
    list.LoadFromIni(empty.ini, Kind == 0 ? "異等級集成材の寸法調整係数" : "同一等級集成材の寸法調整係数");
    return list;
}

// ---------------------------------------------------------------- FindFactor

struct FactorCase {
    uint8_t kind;
    double depth;
    double factor;
};

// The default bounds of the glulam size factor: a depth takes the factor of
// the first bound above it by more than 1e-4, so a depth on a bound (or
// within 1e-4 below it) takes the next band.
class FindFactorTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(FindFactorTest, TakesTheFirstBoundAboveTheDepth) {
    const FactorCase c = GetParam();
    TList_SunpKei list = DefaultSunpKei(c.kind);
    EXPECT_DOUBLE_EQ(list.FindFactor(c.depth), c.factor) << "depth " << c.depth;
}

// A depth on or past the last bound, 9999, finds no band and gives 0 rather than the last factor,
// so a caller that multiplies by the result must be ready for 0. There is no such gap at the low
// end, where -5 still takes the first band.
INSTANTIATE_TEST_SUITE_P(Bands, FindFactorTest,
                         ::testing::Values(FactorCase{0, 0, 1.13},            // shallowest band
                                           FactorCase{0, -5, 1.13},           // below every bound
                                           FactorCase{0, 99.9, 1.13},         //
                                           FactorCase{0, 100, 1.08},          // on a bound: next band
                                           FactorCase{0, 149.9, 1.08},        //
                                           FactorCase{0, 149.9998, 1.08},     // 2e-4 below: still below
                                           FactorCase{0, 149.99995, 1.05},    // within 1e-4: counts as on it
                                           FactorCase{0, 150, 1.05},          //
                                           FactorCase{0, 299.99, 1.00},       //
                                           FactorCase{0, 300, 0.96},          //
                                           FactorCase{0, 1799, 0.82},         //
                                           FactorCase{0, 1800, 0.80},         // last band up to 9999
                                           FactorCase{0, 9998.9, 0.80},       //
                                           FactorCase{0, 9999, 0},            // on the last bound: none
                                           FactorCase{0, 10000, 0},           //
                                           FactorCase{1, 50, 1.00},           // same-grade list
                                           FactorCase{1, 250, 0.89},          //
                                           FactorCase{1, 300, 0.85},          //
                                           FactorCase{1, 9999.5, 0}));

TEST(SunpKeiList, OtherKindsHaveNoRows) {
    MemIni ini;
    // The section holds a count and a usable row, so the empty list below comes from the kind and
    // not from missing data.
    ini.Set("x", "Count", "2").Set("x", "0", "100,1.1");
    TList_SunpKei list(5);
    list.LoadFromIni(ini.ini, "x");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.FindFactor(10), 0);
}

// ---------------------------------------------------------------- LookupFactorText

struct LookupCase {
    int32_t grade, snow;
    uint8_t roof;
    int32_t storey, storeys;
    const char* text;
};

// Rows of one key set with snow bounds 0, 100, 150, 200 stored out of order,
// each with its own formula so the chosen band shows; grade 3 has one row.
class LookupFactorTextTest : public ::testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override {
        MemIni ini;
        const char* s = "壁量計算用 耐震必要壁量(性能表示)";
        // Row 4 matches row 3 in everything but the fifth field, the roof, and the formula. H100
        // coming back for roof 1 therefore shows that the roof is part of the key and not just
        // extra data.
        ini.Set(s, "Count", "6")
            .Set(s, "0", "2,150,1,1,0,F150")
            .Set(s, "1", "2,0,1,1,0,F0")
            .Set(s, "2", "2,200,1,1,0,F200")
            .Set(s, "3", "2,100,1,1,0,F100")
            .Set(s, "4", "2,100,1,1,1,H100")
            .Set(s, "5", "3,100,2,2,1,G100");
        list.LoadFromIni(ini.ini, s);
    }
    TList_SinHekiRyo list;
};

TEST_P(LookupFactorTextTest, ChoosesTheBandHoldingTheSnowDepth) {
    const LookupCase c = GetParam();
    // Starts with text in it, so the cases with no matching row prove that the lookup empties the
    // string instead of leaving the caller's old value.
    std::string text = "previous";
    list.LookupFactorText(c.grade, c.snow, text, c.roof, c.storey, c.storeys);
    EXPECT_EQ(text, c.text) << "grade " << c.grade << " snow " << c.snow;
}

// A band runs from its own bound up to, but not including, the next: 149 lies in 100 to 150 and
// gives F100. A depth that no pair of bounds holds falls through to the last row, which is why 250
// and -10 both give F200.
INSTANTIATE_TEST_SUITE_P(Bands, LookupFactorTextTest,
                         ::testing::Values(LookupCase{2, 0, 0, 1, 1, "F0"},      //
                                           LookupCase{2, 99, 0, 1, 1, "F0"},     //
                                           LookupCase{2, 100, 0, 1, 1, "F100"},  // lower bound belongs to its band
                                           LookupCase{2, 149, 0, 1, 1, "F100"},  //
                                           LookupCase{2, 150, 0, 1, 1, "F150"},  //
                                           LookupCase{2, 199, 0, 1, 1, "F150"},  //
                                           LookupCase{2, 200, 0, 1, 1, "F200"},  // highest bound: the last row
                                           LookupCase{2, 250, 0, 1, 1, "F200"},  //
                                           LookupCase{2, -10, 0, 1, 1, "F200"},  // below the first bound: last row too
                                           LookupCase{2, 0, 1, 1, 1, "H100"},    // one row only: that row
                                           LookupCase{3, 0, 1, 2, 2, "G100"},    //
                                           LookupCase{1, 100, 0, 1, 1, ""},      // no such grade
                                           LookupCase{2, 100, 0, 2, 1, ""},      // no such storey
                                           LookupCase{2, 100, 0, 1, 2, ""}));    // no such storey count

TEST(SinHekiRyoDefaults, RowsSelectTheFormulasOfTheirKeys) {
    MemIni empty;
    TList_SinHekiRyo list;
    list.LoadFromIni(empty.ini, "壁量計算用 耐震必要壁量(性能表示)");
    // 48 is 2 grades x 3 storey positions (the single storey, lower of two, upper of two) x 4 snow
    // bounds x 2 roof weights.
    ASSERT_EQ(list.Count(), 48);
    struct {
        int32_t grade, snow;
        uint8_t roof;
        int32_t storey, storeys;
        const char* text;
    } cases[] = {
        {2, 0, 0, 1, 1, "18*%Z%"},
        {2, 120, 0, 1, 1, "(18+0.16*%H%)*%Z%"},
        {2, 250, 0, 1, 1, "(18+0.16*%H%)*%Z%"},
        {2, 120, 1, 1, 1, "(25+0.16*%H%)*%Z%"},
        {3, 0, 1, 1, 1, "30*%Z%"},
        {3, 150, 1, 1, 1, "(31+0.19*%H%)*%Z%"},
        {2, 0, 0, 1, 2, "45*%K1%*%Z%"},
        {2, 0, 0, 2, 2, "18*%K2%*%Z%"},
        {3, 100, 0, 1, 2, "(54*%K1%+0.19*%H%+1)*%Z%"},
        {3, 200, 1, 2, 2, "(31+0.19*%H%)*%K2%*%Z%"},
        {1, 0, 0, 1, 1, ""},
    };
    for (const auto& c : cases) {
        std::string text;
        list.LookupFactorText(c.grade, c.snow, text, c.roof, c.storey, c.storeys);
        // The roof is cast to int because a uint8_t would be printed as a character.
        EXPECT_EQ(text, c.text) << c.grade << "/" << c.snow << "/" << int(c.roof) << "/" << c.storey << "/" << c.storeys;
    }
    // The keys quoted as examples: 0, 3, 18, 47.
    const TSinHekiRyo& r3 = *list.GetItem(3);
    EXPECT_EQ(r3.Grade, 2);
    EXPECT_EQ(r3.SnowDepth, 100);
    EXPECT_EQ(r3.RoofWeight, 1);
    // The checked rows fit an order of 24 rows to a grade, 8 to a storey position, then the snow
    // bound, with the roof changing fastest. 18 = 16 + 2 is the upper of two storeys in grade 2 at
    // the second snow bound with a light roof; 47 is the last row.
    const TSinHekiRyo& r18 = *list.GetItem(18);
    EXPECT_EQ(r18.Storeys, 2);
    EXPECT_EQ(r18.Storey, 2);
    EXPECT_EQ(r18.Formula, "18*%K2%*%Z%");
    const TSinHekiRyo& r47 = *list.GetItem(47);
    EXPECT_EQ(r47.Grade, 3);
    EXPECT_EQ(r47.SnowDepth, 200);
    EXPECT_EQ(r47.Formula, "(31+0.19*%H%)*%K2%*%Z%");
}

// The default formulas are plain arithmetic for the shared text evaluator
// once the calculation has put its numbers in for the placeholders.
TEST(SinHekiRyoDefaults, FormulasEvaluateOnceThePlaceholdersAreFilled) {
    MemIni empty;
    TList_SinHekiRyo list;
    list.LoadFromIni(empty.ini, "壁量計算用 耐震必要壁量(性能表示)");
    // Works on a copy of the formula, so the table's row keeps its placeholders for the next call.
    auto fill = [](std::string f, const char* z, const char* h, const char* k1, const char* k2) {
        f = StringReplace(f, "%Z%", z, rfReplaceAll);
        f = StringReplace(f, "%H%", h, rfReplaceAll);
        f = StringReplace(f, "%K1%", k1, rfReplaceAll);
        return StringReplace(f, "%K2%", k2, rfReplaceAll);
    };
    for (int32_t i = 0; i < list.Count(); ++i) {
        // With 100 for the snow and 1 for the rest, "18*%Z%" gives 18 and
        // "(54*%K1%+0.19*%H%+1)*%Z%" gives 54 + 19 + 1 = 74. The limits below are a loose check
        // that a formula still evaluates to a plausible number.
        Extended v = EvalFormula(fill(list.GetItem(i)->Formula, "1", "100", "1", "1"));
        EXPECT_GT(v, 10) << i;
        EXPECT_LT(v, 150) << i;
    }
    // Grade 2, 1 m of snow, light roof, one storey, Z = 0.9: (18 + 16) * 0.9.
    EXPECT_NEAR(EvalFormula(fill(list.GetItem(2)->Formula, "0.9", "100", "1", "1")), 30.6, 1e-9);
    // Grade 3, two storeys, ground floor, light roof, no snow: 54 * K1 * Z.
    EXPECT_NEAR(EvalFormula(fill(list.GetItem(32)->Formula, "1", "0", "1.2", "1")), 64.8, 1e-9);
}

// ---------------------------------------------------------------- loading rows

TEST(CodeTableLoad, CountBeyondTheKeysGivesClearedRows) {
    MemIni ini;
    // Only the count is given. Rows 0 to 47 have built-in rows to fall back on, while 48 and 49
    // have none and keep the values of a cleared row, which are grade 2 and one storey rather than
    // zeros.
    ini.Set("壁量計算用 耐震必要壁量(性能表示)", "Count", "50");
    TList_SinHekiRyo list;
    list.LoadFromIni(ini.ini, "壁量計算用 耐震必要壁量(性能表示)");
    ASSERT_EQ(list.Count(), 50);
    for (int i : {48, 49}) {
        const TSinHekiRyo& r = *list.GetItem(i);
        EXPECT_EQ(r.Grade, 2);
        EXPECT_EQ(r.SnowDepth, 0);
        EXPECT_EQ(r.Storeys, 1);
        EXPECT_EQ(r.Storey, 1);
        EXPECT_EQ(r.RoofWeight, 0);
        EXPECT_EQ(r.Formula, "");
    }
}

TEST(CodeTableLoad, ShortRowKeepsClearedFields) {
    MemIni ini;
    ini.Set("地表面粗度区分", "Count", "1").Set("地表面粗度区分", "0", "Ｘ,6,300,0.2,2.4");
    TList_TihyoMenSodo list;
    list.LoadFromIni(ini.ini, "地表面粗度区分");
    ASSERT_EQ(list.Count(), 1);
    const TTihyoMenSodo& r = *list.GetItem(0);
    EXPECT_EQ(r.Name, "Ｘ");
    EXPECT_DOUBLE_EQ(r.Zb, 6);
    EXPECT_DOUBLE_EQ(r.ZG, 300);
    EXPECT_DOUBLE_EQ(r.Alpha, 0.2);
    EXPECT_DOUBLE_EQ(r.GfLow, 2.4);
    // The sixth field is missing and keeps the cleared 1.0. It is not filled from the built-in row
    // 0, whose value here is 1.8, so a short row and an unreadable row are handled differently.
    EXPECT_DOUBLE_EQ(r.GfHigh, 1.0);
}

TEST(CodeTableLoad, UnreadableRowTakesItsDefaultRowAndIsNoted) {
    MemIni ini;
    // No Count key is written, so the list keeps its built-in length of six and the two keys only
    // replace rows 1 and 2.
    ini.Set("地震地域係数Z", "1", "0.8x").Set("地震地域係数Z", "2", "0.95");
    TList_ZishinZ list;
    TKeisanLoadLog log;
    list.LoadFromIni(ini.ini, "地震地域係数Z", &log);
    ASSERT_EQ(list.Count(), 6);
    EXPECT_DOUBLE_EQ(list.GetItem(1)->Z, 0.8);   // the built-in row 1
    EXPECT_DOUBLE_EQ(list.GetItem(2)->Z, 0.95);  // the rows after it still load
    // A reader that stopped at the x would also give 0.8, so the value alone proves little; the
    // note in the log shows that the row was refused and replaced.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("地震地域係数Z"), std::string::npos);
    EXPECT_NE(log[0].find("0.8x"), std::string::npos);
}

TEST(CodeTableLoad, CountIsBoundedAndCheckedAndLooseFieldsNeverFail) {
    MemIni ini;
    // A count that is not a number falls back to the built-in one, nine rows for this list.
    ini.Set("a", "Count", "abc");
    // Without the cap at cKeisanMaxRows, one bad count would make the load build two billion rows.
    ini.Set("b", "Count", "2000000000");
    // A negative count gives an empty list, not the built-in rows.
    ini.Set("c", "Count", "-3");
    ini.Set("d", "Count", "2").Set("d", "0", "15cm,x0.9").Set("d", "1", "--");
    TKeisanLoadLog log;
    TList_FuuHekiRyo a;
    a.LoadFromIni(ini.ini, "a", &log);
    EXPECT_EQ(a.Count(), 9);
    TList_ZishinZ b;
    b.LoadFromIni(ini.ini, "b", &log);
    EXPECT_EQ(b.Count(), cKeisanMaxRows);
    TList_ZibanSyu c;
    c.LoadFromIni(ini.ini, "c", &log);
    EXPECT_EQ(c.Count(), 0);
    // The three loads so far leave two notes between them in the shared log.
    EXPECT_EQ(log.size(), 2u);
    TList_SunpKei d(0);
    d.LoadFromIni(ini.ini, "d", &log);
    ASSERT_EQ(d.Count(), 2);
    // This list reads numbers loosely: "15cm" gives 15, "x0.9" gives 0.9 and "--" gives 0. The
    // total of two notes afterwards shows that none of this is logged, whereas the zone factor
    // list above refuses "0.8x".
    EXPECT_DOUBLE_EQ(d.GetItem(0)->Size, 15);
    EXPECT_DOUBLE_EQ(d.GetItem(0)->Factor, 0.9);
    EXPECT_DOUBLE_EQ(d.GetItem(1)->Size, 0);
    EXPECT_EQ(log.size(), 2u);
}

TEST(CodeTableSave, WritesTrimmedNumbersAndQuotesOnlyWhereNeeded) {
    MemIni empty;
    TList_FuuHekiRyo wind;
    wind.LoadFromIni(empty.ini, "w");
    TList_TihyoMenSodo terrain;
    terrain.LoadFromIni(empty.ini, "t");
    // A space is enough to need quotes when saved, so this name and the next one, with quotes and
    // a comma, cover the cases that a bare field cannot hold.
    terrain.GetItem(1)->Name = "区分 Ⅱ";
    TList_ZibanSyu ground;
    ground.LoadFromIni(empty.ini, "g");
    ground.GetItem(0)->Name = "第\"1\"種,地盤";

    MemIni out;
    wind.SaveToIni(out.ini, "w");
    terrain.SaveToIni(out.ini, "t");
    ground.SaveToIni(out.ini, "g");
    EXPECT_EQ(out.ini.ReadString("w", "Count", ""), "9");
    EXPECT_EQ(out.ini.ReadString("w", "0", ""), "30,0.53,0.75,1.49");
    // Numbers are written with no padding zeros, as 0.6 and not 0.60, so rows of one table may
    // differ in width.
    EXPECT_EQ(out.ini.ReadString("w", "1", ""), "32,0.6,0.84,1.68");
    EXPECT_EQ(out.ini.ReadString("t", "0", ""), "Ⅰ,5,250,0.1,2,1.8");
    EXPECT_EQ(out.ini.ReadString("t", "1", ""), "\"区分 Ⅱ\",5,350,0.15,2.2,2");
    // The name is wrapped in quotes and each quote inside it is doubled. Without that, its comma
    // would split the row into four fields on the next load.
    EXPECT_EQ(out.ini.ReadString("g", "0", ""), "\"第\"\"1\"\"種,地盤\",0.4,1");
    EXPECT_EQ(out.ini.ReadString("g", "2", ""), "第３種地盤,0.8,1.5");

    // And back: the quoted names come back whole.
    TList_TihyoMenSodo terrain2;
    // Loading goes through the same field splitter as a hand-written ini, so equal lists here show
    // that saving and loading undo each other.
    terrain2.LoadFromIni(out.ini, "t");
    TList_ZibanSyu ground2;
    ground2.LoadFromIni(out.ini, "g");
    EXPECT_EQ(terrain2.Compare(terrain), 0);
    EXPECT_EQ(ground2.Compare(ground), 0);
    EXPECT_EQ(ground2.GetItem(0)->Name, "第\"1\"種,地盤");
}

TEST(CodeTableCompare, RowOrderAndCountsCount) {
    MemIni empty;
    TList_ZishinZ a, b;
    a.LoadFromIni(empty.ini, "z");
    b.Assign(a);
    EXPECT_EQ(a.Compare(b), 0);
    // Swaps rows in b only; a keeps its order, so Assign must have copied the rows and not shared
    // them.
    b.Exchange(0, 1);
    EXPECT_EQ(a.Compare(b), 2);
    // Puts the order back first, so that the next difference can only come from the row count.
    b.Exchange(0, 1);
    b.Delete(5);
    EXPECT_EQ(a.Compare(b), 2);
    TList_SunpKei k0(0), k1(1);
    k0.LoadFromIni(empty.ini, "s");
    k1.Assign(k0);  // rows of the target's own kind, equal in size and factor
    EXPECT_EQ(k1.Compare(k0), 0);
    EXPECT_EQ(k1.GetItem(0)->Kind, 1);
    // Valid indexes are 0 to 5, and both ends are checked: one past the last row and one before
    // the first.
    EXPECT_THROW(a.GetItem(6), EListError);
    EXPECT_THROW(a.GetItem(-1), EListError);
}

TEST(CodeTableLists, FillStringsAndIndexOfValue) {
    MemIni empty;
    TList_ZishinZ z;
    z.LoadFromIni(empty.ini, "z");
    TStringList strings;
    // Left over on purpose: FillStrings has to replace what the list held, or the count below
    // would be seven.
    strings.Add("old");
    z.FillStrings(strings);
    ASSERT_EQ(strings.Count(), 6);
    EXPECT_EQ(strings[3], "1");
    EXPECT_EQ(strings[5], "1.32");
    // The object stored with each string is the row index, so a chosen entry leads back to its row
    // without parsing the text.
    EXPECT_EQ(strings.Objects(5), 5);

    TList_FuuHekiRyo wind;
    wind.LoadFromIni(empty.ini, "w");
    EXPECT_EQ(wind.IndexOfValue(34), 2);
    EXPECT_EQ(wind.IndexOfValue(35), -1);
    // There is no tolerance here, unlike the depth lookup of FindFactor, so a value that has been
    // through arithmetic may fail to match its own row.
    EXPECT_EQ(wind.IndexOfValue(34.0000001), -1);  // exact
    TList_ZibanSyu ground;
    ground.LoadFromIni(empty.ini, "g");
    ground.FillStrings(strings);
    ASSERT_EQ(strings.Count(), 3);
    EXPECT_EQ(strings[1], "第２種地盤");
}

// ---------------------------------------------------------------- deflection limits

TEST(Tawami, DefaultsFlagsShortRowsAndKinds) {
    MemIni ini;
    // The 15 fields are five groups of three: mm limit flags, span ratios, mm limits, creep
    // factors and bearing factors. Index 0 to 2 within a group picks the same column in each.
    ini.Set("たわみ制限", "根太", "2,1,0,250,200,250,10,10,10,3,2,1,1.5x,1,1");  // "2" is not a set flag
    ini.Set("たわみ制限", "垂木", "1,1,1,200,150,200,20,20,20,2,1,2,1,1");      // 14 fields
    TKeisanTawami tawami;
    TKeisanLoadLog log;
    tawami.LoadFromIni(ini.ini, "たわみ制限", &log);

    // This row has no key in the ini, so the numbers checked are the built-in ones.
    TTawamiRow sill = tawami.ReadRow(9);  // 土台
    EXPECT_TRUE(sill.MmLimitOn[0] && sill.MmLimitOn[1] && sill.MmLimitOn[2]);
    EXPECT_EQ(sill.SpanRatio[0], 300);
    EXPECT_EQ(sill.SpanRatio[1], 225);
    EXPECT_EQ(sill.MmLimit[2], 16);
    EXPECT_EQ(sill.CreepFactor[0], 2);
    EXPECT_EQ(sill.CreepFactor[1], 1);
    EXPECT_DOUBLE_EQ(sill.BearingFactor[0], 1.36);
    EXPECT_DOUBLE_EQ(sill.BearingFactor[2], 1.05);
    TTawamiRow eave;
    tawami.GetRow(2, eave);  // 軒桁
    EXPECT_EQ(eave.SpanRatio[0], 200);
    EXPECT_EQ(eave.MmLimit[0], 20);

    TTawamiRow joist = tawami.ReadRow(6);
    // Only 1 counts as set: the 2 reads as off, and the save further down writes it back as 0.
    EXPECT_FALSE(joist.MmLimitOn[0]);
    EXPECT_TRUE(joist.MmLimitOn[1]);
    EXPECT_EQ(joist.SpanRatio[0], 250);
    EXPECT_DOUBLE_EQ(joist.BearingFactor[0], 1.5);  // lenient

    // The 14-field row took its default and was noted.
    TTawamiRow rafter = tawami.ReadRow(7);
    // A row with too few fields is dropped whole in favour of its default, unlike the terrain
    // table, where a short row keeps the fields it has.
    EXPECT_EQ(rafter.SpanRatio[0], 200);
    EXPECT_DOUBLE_EQ(rafter.BearingFactor[2], 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("垂木"), std::string::npos);

    // The table has ten fixed rows, 0 to 9; reading and writing both check the index.
    EXPECT_THROW(tawami.ReadRow(10), ERangeError);
    EXPECT_THROW(tawami.SetRow(-1, joist), ERangeError);

    MemIni out;
    tawami.SaveToIni(out.ini, "たわみ制限");
    // Saving writes the values as they were understood, not the original text: the first flag 2
    // comes out as 0 and 1.5x as 1.5.
    EXPECT_EQ(out.ini.ReadString("たわみ制限", "根太", ""), "0,1,0,250,200,250,10,10,10,3,2,1,1.5,1,1");
    EXPECT_EQ(out.ini.ReadString("たわみ制限", "土台", ""), "1,1,1,300,225,300,16,16,16,2,1,2,1.36,1.25,1.05");
    // Rows are stored under their member names and their number is fixed, so there is no count to
    // keep in step.
    EXPECT_FALSE(out.ini.ValueExists("たわみ制限", "Count"));

    TKeisanTawami copy;
    copy.Assign(tawami);
    EXPECT_EQ(copy.Compare(tawami), 0);
    // A change of 1e-7 is enough to make Compare report a difference, so the factors are compared
    // with no tolerance of that size.
    joist.BearingFactor[1] = 1.0000001;
    copy.SetRow(6, joist);
    EXPECT_EQ(copy.Compare(tawami), 2);
}

// ---------------------------------------------------------------- calculation kinds

TEST(FillCalcKinds, ListsTheKindsTheStoreysAllow) {
    // One and two storeys offer kinds 1 to 4, three storeys only 1 and 4, and above that just 4.
    struct {
        int32_t storeys;
        std::vector<int> kinds;
    } cases[] = {{1, {1, 2, 3, 4}}, {2, {1, 2, 3, 4}}, {3, {1, 4}}, {4, {4}}, {5, {4}}};
    for (const auto& c : cases) {
        TStringList strings;
        strings.Add("old");
        FillCalcKinds(c.storeys, strings);
        ASSERT_EQ(strings.Count(), static_cast<int>(c.kinds.size())) << c.storeys;
        for (int i = 0; i < strings.Count(); ++i) {
            // The object holds the kind, not the position in the list. For three storeys the
            // second entry is kind 4, so code that reads a selection must go through Objects
            // instead of using the index.
            EXPECT_EQ(strings.Objects(i), c.kinds[static_cast<size_t>(i)]);
            EXPECT_EQ(strings[i], CalcKindNames[c.kinds[static_cast<size_t>(i)]]);
        }
    }
}

}  // namespace
