#include "report/composition/tag_expansion.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "report/pages/report_format.h"
#include "report/tests/tag_expansion_support.h"
#include "tests/support/test_results.h"

// Values worked by hand from the unit table and the three rounding modes
// (0 half up, 1 up, 2 down: away from zero for negatives).
TEST(ReportFormat, FormatValueConvertsRoundsPadsAndLabels) {
    TTagFixture f;
    const struct {
        uint8_t Source;
        double Value;
        uint8_t Unit, Decimals;
        int Mode;
        const char* Want;
    } cases[] = {
        {1, 2730, 3, 2, 0, "2.73m"},
        {18, 45000, 29, 1, 0, "45.0kN"},
        {0, 0.123456, 0, 4, 0, "0.1235"},
        {0, 0.123456, 0, 4, 1, "0.1235"},
        {0, 0.123456, 0, 4, 2, "0.1234"},
        {0, -0.125, 0, 2, 0, "-0.13"},
        {0, -0.125, 0, 2, 1, "-0.12"},
        {0, -0.125, 0, 2, 2, "-0.13"},
        {1, 3640, 2, 1, 0, "364.0㎝"},
        {1, 910, 1, 0, 0, "910㎜"},
        {1, 910, 3, 3, 0, "0.910m"},
        {0, 2.5, 0, 2, 0, "2.50"},
        {18, 12000, 30, 2, 0, "12.00kN･m"},  // across quantities, still ÷1000
        {24, 1500, 22, 1, 0, "1500.0N/㎜$^2$"},  // no conversion between them
        {0, 3, 0, 0, 0, "3"},
        {0, 0.19, 0, 1, 2, "0.1"},
        {0, 0.19, 0, 1, 1, "0.2"},
        {0, 0.101, 0, 1, 1, "0.1"},  // only 0.9 of the last place is added
        {21, 2e6, 46, 3, 0, "2.000kN/㎜"},
        {12, 1, 10, 0, 0, "1000000000000㎜$^4$"},
        {0, 1.5, 60, 1, 0, "1.5"},  // a code no unit has: no label
    };
    for (const auto& c : cases) {
        TestResults().RoundingMode = c.Mode;
        EXPECT_EQ(FormatValue(TestResults(), c.Source, c.Value, TStaUnit{0, c.Unit, c.Decimals}), c.Want)
            << c.Value << " mode " << c.Mode;
    }
    std::string out;
    FormatValue(&f.State, TestResults(), "なし", 1, 5, TStaUnit{0, 3, 2}, true, out);
    EXPECT_EQ(out, "なしm");
}

// The mode is the handed results' own: 0.19 to one place is 0.1 rounded
// down and 0.2 rounded up, whatever the program's results hold.
TEST(ReportFormat, FormatValueRoundsByTheResultsItIsHanded) {
    TTagFixture f;
    TKeisanMain handed;
    for (const auto& [global, own, want] : {std::tuple{0, 2, "0.1"}, std::tuple{2, 1, "0.2"}, std::tuple{1, 2, "0.1"}}) {
        TestResults().RoundingMode = global;
        handed.RoundingMode = own;
        EXPECT_EQ(FormatValue(handed, 0, 0.19, TStaUnit{0, 0, 1}), want) << global << " " << own;
        std::string out;
        FormatValue(&f.State, handed, "", 0, 0.19, TStaUnit{0, 0, 1}, false, out);
        EXPECT_EQ(out, want) << global << " " << own;
    }
}

TEST(ReportFormat, PadDecimalsOnlyAppends) {
    const struct {
        const char* Text;
        int N;
        const char* Want;
    } cases[] = {{"1.5", 3, "1.500"}, {"1.23456", 2, "1.23456"}, {"7", 2, "7.00"}, {"7", 0, "7"}, {"-2", 1, "-2.0"}};
    for (const auto& c : cases) {
        std::string t = c.Text;
        PadDecimals(t, c.N);
        EXPECT_EQ(t, c.Want) << c.Text;
    }
}

TEST(ReportTagFrame, WrapTagValueKeepsColumnsAndCharacters) {
    const std::string blanks(8, ' ');
    TStringList out;
    std::string value = "東京都千代田区丸の内一丁目";
    WrapTagValue("建設地：", "", value, 12, out);
    EXPECT_TRUE(value.empty());
    ASSERT_EQ(out.Count(), 3);
    EXPECT_EQ(out[0], "建設地：東京都千代田");
    EXPECT_EQ(out[1], blanks + "区丸の内一丁");
    EXPECT_EQ(out[2], blanks + "目");

    // Narrower than one character: one character a line, and it ends.
    out.Clear();
    value = "東京都千代田区丸の内一丁目";
    WrapTagValue("建設地：", "", value, 1, out);
    ASSERT_EQ(out.Count(), 13);
    EXPECT_EQ(out[0], "建設地：東");
    EXPECT_EQ(out[12], blanks + "目");

    // Width 5 takes two characters, never two and a half; the tail is padded.
    out.Clear();
    value = "あいうえお";
    WrapTagValue("A", "BC", value, 5, out);
    ASSERT_EQ(out.Count(), 3);
    EXPECT_EQ(out[0], "AあいBC");
    EXPECT_EQ(out[1], " うえ  ");
    EXPECT_EQ(out[2], " お  ");

    for (int32_t w : {-1, 0, 10}) {
        out.Clear();
        value = "0123456789";
        WrapTagValue("h", "t", value, w, out);
        EXPECT_EQ(value, "0123456789") << w;
        EXPECT_EQ(out.Count(), 0) << w;
    }
}

TEST(ReportTagFrame, TagsReplaceFirstOccurrenceInTableOrder) {
    TTagFixture f(2);
    EXPECT_EQ(f.Expand("そのまま 50% 引き"), TLines{"そのまま 50% 引き"});
    EXPECT_EQ(f.Expand("$階数$/$階数$"), TLines{"2/$階数$"});
    // A row tag before a later tag of the table leaves it in its lines ...
    EXPECT_EQ(f.Expand("$降順階$:$1階RC混構造_基礎$"), (TLines{"R:$1階RC混構造_基礎$", "2:$1階RC混構造_基礎$",
                                                             "1:$1階RC混構造_基礎$"}));
    EXPECT_EQ(f.LastText, ":基礎");
    // ... an earlier one is expanded in every line.
    EXPECT_EQ(f.Expand("$階数$階の$降順階$"), (TLines{"2階のR", "2階の2", "2階の1"}));
    EXPECT_EQ(f.Expand("$未知のタグ$"), TLines{"$未知のタグ$"});
}

TEST(ReportTagFrame, SecondTableOnlyInChapterTen) {
    TTagFixture f;
    static const TReportTagRule table2[] = {{"$表2$", [](TTagCall& c) { c.Value = "済"; }}};
    SetAllowableStressTable2(table2);
    EXPECT_EQ(f.One("$表2$", 9), "$表2$");
    EXPECT_EQ(f.One("$表2$", 10), "済");
    SetAllowableStressTable2({});
}

TEST(ReportTagFrame, WrappedSiteTakesTheRecordWidth) {
    TTagFixture f;
    f.State.Values.Site = "東京都千代田区丸の内一丁目";
    EXPECT_EQ(f.Expand("建設地：$建設地$", 3, 12),
              (TLines{"建設地：東京都千代田", "        区丸の内一丁", "        目"}));
    EXPECT_EQ(f.Expand("建設地：$建設地$", 3, -1), TLines{"建設地：東京都千代田区丸の内一丁目"});
}

TEST(ReportChapterQuantities, UnitLabelFormOnlyInItsChapter) {
    TTagFixture f;
    EXPECT_EQ(f.One("(%建物概要_モジュール_単位%)", 3), "(㎜)");
    EXPECT_EQ(f.One("(%建物概要_モジュール_単位%)", 5), "(%建物概要_モジュール_単位%)");
    // No rule yet for the value: it stays as written.
    EXPECT_EQ(f.One("%建物概要_モジュール%", 3), "%建物概要_モジュール%");
    f.Env().KyoSta_Ippan[0].UnitCode = 2;
    EXPECT_EQ(f.One("%建物概要_モジュール_単位%", 3), "㎝");
}

namespace {

// Two row quantities over three rows, x = 1, 2, 3 and y = 10, 20, 30.
std::array<TStaUnit, 3> gUnits{};

TChapterQuantity RowQuantity(const char* Name, double Step) {
    TChapterQuantity q;
    q.Name = Name;
    q.RowCount = [](const TQuantityCall&) { return 3; };
    q.Row = [Step](const TQuantityCall& c, int Row, std::string& Value) {
        Value = FormatValue(c.Results, 0, Step * (Row + 1), c.Setting, false);
        return true;
    };
    return q;
}

class TInstalledTable {
public:
    TInstalledTable(uint8_t Kind, uint8_t Chapter, std::vector<TChapterQuantity> Quantities)
        : fKind(Kind), fChapter(Chapter) {
        fTable.Quantities = std::move(Quantities);
        fTable.Units = [](const TKeisanEnv&) { return std::span<const TStaUnit>(gUnits); };
        SetChapterQuantityTable(Kind, Chapter, &fTable);
    }
    ~TInstalledTable() { SetChapterQuantityTable(fKind, fChapter, nullptr); }

private:
    uint8_t fKind, fChapter;
    TChapterQuantityTable fTable;
};

}  // namespace

TEST(ReportChapterQuantities, PendingLinesFillEveryRowQuantity) {
    TTagFixture f;
    TChapterQuantity single;
    single.Name = "A_s";
    single.Single = [](const TQuantityCall&) { return std::string("全"); };
    TInstalledTable t(cAllowableStressReport, 11, {RowQuantity("A_x", 1), RowQuantity("A_y", 10), single});
    gUnits = {TStaUnit{0, 0, 0}, TStaUnit{0, 3, 1}, TStaUnit{}};
    EXPECT_EQ(f.Expand("%A_x%…%A_y%…%A_y_単位%", 11), (TLines{"1…10.0…m", "2…20.0…m", "3…30.0…m"}));
    // The label "%" leaves a "%" in the text after the last row quantity;
    // the rows still come out.
    gUnits[1].UnitCode = 42;
    EXPECT_EQ(f.Expand("%A_x%…%A_y%…%A_y_単位%", 11), (TLines{"1…10.0…%", "2…20.0…%", "3…30.0…%"}));
    EXPECT_EQ(f.Expand("%A_x%…%A_y% 100%", 11), (TLines{"1…10.0 100%", "2…20.0 100%", "3…30.0 100%"}));
    // A single value after the row quantities goes into their lines.
    EXPECT_EQ(f.Expand("%A_x%:%A_s%", 11), (TLines{"1:全", "2:全", "3:全"}));
    EXPECT_EQ(f.Expand("%A_x%:%A_s% %", 11), (TLines{"1:全 %", "2:全 %", "3:全 %"}));
}

TEST(ReportChapterQuantities, NumberedFormsAndEmptyRows) {
    TTagFixture f;
    TChapterQuantity single;
    single.Name = "B_v";
    single.LastNumber = 2;
    single.Single = [](const TQuantityCall& c) { return "v" + std::to_string(c.Number); };
    TChapterQuantity none = RowQuantity("B_r", 1);
    none.RowCount = [](const TQuantityCall&) { return 0; };
    TInstalledTable t(cAllowableStressReport, 3, {single, none});
    gUnits = {};
    EXPECT_EQ(f.One("%B_v1% %B_v%", 3), "%B_v1% v0");
    EXPECT_EQ(f.One("%B_v2%", 3), "v2");
    EXPECT_EQ(f.One("%B_v3%", 3), "%B_v3%");
    EXPECT_EQ(f.Expand("行%B_r%末", 3), TLines{"行末"});
}

// A window state without settings objects prints the defaults.
TEST(ReportTagFrame, StateWithoutSettingsUsesDefaults) {
    TTagFixture f(2);
    TReportWindowState bare;
    bare.Settings.reset();
    bare.ProjectSettings.reset();
    TStringList out;
    std::string text = "$積雪荷重_積雪単位重量$ $地盤種別$ %建物概要_モジュール_単位%";
    ExpandAllowableStressTags(Model(), TestResults(), bare, text, out, 3, -1);
    ASSERT_EQ(out.Count(), 1);
    EXPECT_EQ(out[0], "20N/㎝/m$^2$ 第１種地盤 ㎜");
}
