#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_report_units.h"
#include "platform/ini_file.h"
#include "report/tags/foundation_quantities.h"
#include "report/pages/report_format.h"
#include "report/tables/report_work.h"
#include "report/tags/wall_quantity_tags.h"
#include "report/tests/tag_expansion_support.h"
#include "tests/support/test_results.h"

namespace {

class FoundationChapter : public ::testing::Test {
protected:
    void SetUp() override { InstallFoundationChapterQuantities(); }
    void TearDown() override {
        SetChapterQuantityTable(cAllowableStressReport, 12, nullptr);
        SetChapterQuantityTable(cWallQuantityReport, 16, nullptr);
    }
    TLines Expand(std::string Text, uint8_t Report) {
        // Through each report's own expander, tag tables first.
        TStringList out;
        if (Report == cWallQuantityReport)
            ExpandWallQuantityTags(Model(), TestResults(), fTags.State, Text, out, 16, -1);
        else
            ExpandAllowableStressTags(Model(), TestResults(), fTags.State, Text, out, 12, -1);
        TLines lines;
        for (int i = 0; i < out.Count(); ++i) lines.push_back(out[i]);
        return lines;
    }
    // Values are row * 100 + field number, so each line names its row and field.
    void Add(int Row, TRowInts<4> Ints, uint8_t Flag7, uint8_t Flag8, TRowFlags<6> Flags = {}) {
        TRowValues<30> v{};
        for (size_t k = 0; k < v.size(); ++k) v[k] = Row * 100 + static_cast<double>(k + 1);
        fTags.State.Work.Kiso.AddRow(Model(), {}, {}, {}, {}, {}, 0, Flag7, Flag8, Ints, Flags, v);
    }

    TTagFixture fTags;
};

TEST_F(FoundationChapter, BothReportsGiveTheSameLinesButForFeDash) {
    Add(1, {0, 0, 1, 1}, 1, 1);
    Add(2, {0, 0, 0, 0}, 0, 0);
    Add(3, {2, 0, 1, 0}, 1, 0);
    struct TCase {
        const char* Text;
        TLines Allowable, Wall;
    };
    const TCase cases[] = {
        // Several quantities of one line: one line per row, each with its own values.
        {"%基礎形状等_断面寸法1% %基礎形状等_かぶり厚1%",
         {"103.00 108.00", "203.00 208.00", "303.00 308.00"},
         {"103.00 108.00", "203.00 208.00", "303.00 308.00"}},
        // Rows with Int3 = 1 only; Flag7 = 0 empties the plain load.
        {"%基礎の許容耐力の算定_Pw%", {"126.000000", "326.000000"}, {"126.000000", "326.000000"}},
        {"[%布基礎の長期接地圧と底盤の検定_荷重%]", {"[111.00]", "[]", "[311.00]"}, {"[111.00]", "[]", "[311.00]"}},
        // Int3 <= Int1: rows 2 (0 <= 0) and 3 (1 <= 2).
        {"%(脚部軸力)_N2%", {"206.00", "306.00"}, {"206.00", "306.00"}},
        // Numbers 1 to 8 always print, the rest is emptied by Flag8 = 0.
        {"[%(曲げモーメント)_M3%|%(曲げモーメント)_Ma12%]",
         {"[111.00|130.00]", "[211.00|]", "[311.00|]"},
         {"[111.00|130.00]", "[211.00|]", "[311.00|]"}},
        // One form per quantity: the lowest number found.
        {"%(曲げモーメント)_M3%|%(曲げモーメント)_M12%",
         {"111.00|%(曲げモーメント)_M12%", "211.00|%(曲げモーメント)_M12%", "311.00|%(曲げモーメント)_M12%"},
         {"111.00|%(曲げモーメント)_M12%", "211.00|%(曲げモーメント)_M12%", "311.00|%(曲げモーメント)_M12%"}},
        {"%(曲げモーメント)_M14%", {"%(曲げモーメント)_M14%"}, {"%(曲げモーメント)_M14%"}},
        // fe' of strip foundations: numbered forms in the allowable-stress report only.
        {"%布基礎の長期接地圧と底盤の検定_fe’1%",
         {"104.00", "304.00"},
         {"%布基礎の長期接地圧と底盤の検定_fe’1%"}},
        {"%布基礎の長期接地圧と底盤の検定_fe’%", {"121.00", "321.00"}, {"104.00", "304.00"}},
        // fe' of mat foundations: emptied by Flag8 = 0 in the allowable-stress report only.
        {"[%(接地圧)_fe’%]", {"[110.00]", "[]", "[]"}, {"[110.00]", "[210.00]", "[310.00]"}},
        {"%(接地圧)_fe’2%", {"114.00", "214.00", "314.00"}, {"%(接地圧)_fe’2%"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Expand(c.Text, cAllowableStressReport), c.Allowable);
        EXPECT_EQ(Expand(c.Text, cWallQuantityReport), c.Wall);
    }
}

TEST_F(FoundationChapter, EachReportUsesItsOwnSettings) {
    Add(1, {}, 0, 0);
    fTags.Env().HekSta_Kiso[5] = {12, 29, 3};  // kN
    EXPECT_EQ(Expand("%基礎形状等_自重%", cAllowableStressReport), (TLines{"113.00"}));
    EXPECT_EQ(Expand("%基礎形状等_自重%", cWallQuantityReport), (TLines{"0.113"}));
    fTags.Env().HekSta_Kiso[0] = {16, 22, 1};  // one decimal
    EXPECT_EQ(Expand("%基礎形状等_設計強度% %基礎形状等_設計強度_単位%", cAllowableStressReport), (TLines{"101.000 " + ReportUnitLabel(22)}));
    EXPECT_EQ(Expand("%基礎形状等_設計強度% %基礎形状等_設計強度_単位%", cWallQuantityReport), (TLines{"101.0 " + ReportUnitLabel(22)}));
}

// The strip's fe' is a pressure and the slab's Ma a moment per metre: under
// the defaults they carry the labels of their own kind of quantity.
TEST_F(FoundationChapter, FeDashAndMaPrintTheirOwnLabels) {
    EXPECT_NE(ReportUnitLabel(20), ReportUnitLabel(19));
    for (const uint8_t report : {cAllowableStressReport, cWallQuantityReport}) {
        SCOPED_TRACE(report);
        EXPECT_EQ(Expand("%布基礎の長期接地圧と底盤の検定_fe’_単位%", report), (TLines{"N/m$^2$"}));
        EXPECT_EQ(Expand("%(曲げモーメント)_Ma_単位%", report), (TLines{ReportUnitLabel(20)}));
    }
    // A stored setting keeps what it names.
    TMemIniFile ini("");
    ini.WriteString("構造計算書の基礎の検定", "布基礎の長期接地圧と底盤の検定_fe’", "25,2");
    std::array<TStaUnit, cKyoSta_KisoCount> units{};
    LoadStaUnits(ini, StaUnitSections[8], units);
    EXPECT_EQ(units[18].UnitCode, 25);
    EXPECT_EQ(units[77].UnitCode, 20);
    EXPECT_EQ(units[77].Kind, 14);
}

TEST_F(FoundationChapter, TheTemplateCheckFindsMixedRowTests) {
    EXPECT_TRUE(CheckQuantityRowTests("%基礎形状等_断面寸法1% %基礎形状等_かぶり厚1%", cAllowableStressReport, 12).empty());
    EXPECT_EQ(CheckQuantityRowTests("%基礎形状等_断面寸法1% %基礎の許容耐力の算定_Pw%", cWallQuantityReport, 16).size(), 1u);
    // The form decides: the first of 基礎の許容耐力の算定_j needs Int3 or Int4, the third none.
    EXPECT_EQ(CheckQuantityRowTests("%基礎の許容耐力の算定_j1% %基礎形状等_比重%", cAllowableStressReport, 12).size(), 1u);
    EXPECT_TRUE(CheckQuantityRowTests("%基礎の許容耐力の算定_j3% %基礎形状等_比重%", cAllowableStressReport, 12).empty());
}

}  // namespace

namespace {

TEST_F(FoundationChapter, FormsAndRowTestsOfTheAllowableStressReport) {
    Add(1, {0, 0, 1, 0}, 1, 0);  // Int3 = 1, Flag8 = 0
    Add(2, {0, 0, 0, 0}, 0, 1);  // Flag8 set
    struct TCase {
        const char* Text;
        TLines Lines;
    };
    const TCase cases[] = {
        {"%(応力の検定)_l1%", {"208.00"}},
        {"%(応力の検定)_l%", {"119.00"}},
        {"%布基礎の長期接地圧と底盤の検定_荷重7%", {"111.00", ""}},
        {"%布基礎の長期接地圧と底盤の検定_荷重8%", {"%布基礎の長期接地圧と底盤の検定_荷重8%"}},
        {"[%布基礎の長期接地圧と底盤の検定_fe%][%(脚部軸力)_階高%]", {"[][]", "[][]"}},
        {"%(接地圧)_σe4%", {"111.00", "211.00"}},
        {"[%(接地圧)_fe’1%]", {"[110.00]", "[210.00]"}},
        {"[%(接地圧)_fe’%]", {"[]", "[210.00]"}},
        {"%の検定_L01%", {"%の検定_L01%"}},
        {"[%転倒モーメントによる短期接地圧_qa%]", {"[]", "[]"}},
        {"[%の検定_ΣME，ΣMW，ΣM2%]", {"[107.00]", "[]"}},
        {"%基礎形状等_断面寸法7%", {"%基礎形状等_断面寸法7%"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Expand(c.Text, cAllowableStressReport), c.Lines);
    }
}

}  // namespace
