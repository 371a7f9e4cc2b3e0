#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_report_units.h"
#include "report/tags/member_check_quantities.h"
#include "report/pages/report_format.h"
#include "report/tables/report_work.h"
#include "report/tags/wall_quantity_tags.h"
#include "report/tests/tag_expansion_support.h"
#include "tests/support/test_results.h"

namespace {

// Figures by hand: every default keeps the source unit, so a number prints
// with the setting's decimals only (㎜ with 1, N/㎜2 with 3, N with 2).
class MemberCheckChapter : public ::testing::Test {
protected:
    void SetUp() override { InstallMemberCheckChapterQuantities(); }
    void TearDown() override {
        SetChapterQuantityTable(cAllowableStressReport, 11, nullptr);
        SetChapterQuantityTable(cWallQuantityReport, 15, nullptr);
    }
    TLines Expand(std::string Text, uint8_t Report = cAllowableStressReport) {
        TStringList out;
        if (Report == cAllowableStressReport)
            ExpandAllowableStressTags(Model(), TestResults(), fTags.State, Text, out, 11, -1);
        else
            ExpandWallQuantityTags(Model(), TestResults(), fTags.State, Text, out, 15, -1);
        fText = Text;
        TLines lines;
        for (int i = 0; i < out.Count(); ++i) lines.push_back(out[i]);
        return lines;
    }
    void Add(TRowFlags<14> Flags, TRowValues<35> Values, TRowTexts<5> Texts = {}) {
        fTags.State.Work.Kajyuu.AddRow(Model(), Texts, {0, 0}, {0, 0}, 0, {}, Flags, Values);
    }
    // A horizontal member: W, H, L, span ratio, and the bending of its three cases.
    void Member(double W, double L, double Bending2) {
        TRowValues<35> v{};
        v[0] = W, v[1] = 240, v[2] = L, v[3] = L / 240;
        v[11] = Bending2, v[16] = Bending2 * 2;
        TRowFlags<14> f{};
        f[0] = 1, f[5] = 1, f[8] = 1;
        Add(f, v);
    }

    TTagFixture fTags;
    std::string fText;
};

constexpr const char* cSection = "%横架材の曲げとたわみに対する検定_W，H%";
constexpr const char* cSpan = "%＋応力図及び断面検定比図_最大L%";
constexpr const char* cRatio = "%(曲げとたわみの検定)_H／L%";

TEST_F(MemberCheckChapter, ThreeQuantitiesGiveOneLinePerMemberInRowOrder) {
    Member(105, 3640, 5.5);
    Member(120, 2730, 6);
    Member(105, 1820, 2.25);
    Member(150, 4550, 8);
    EXPECT_EQ(Expand(std::string(cSection) + " " + cSpan + " " + cRatio),
              (TLines{"105.0×240.0 3640.0 (1／15.2)OK", "120.0×240.0 2730.0 (1／11.4)OK",
                      "105.0×240.0 1820.0 (1／7.6)OK", "150.0×240.0 4550.0 (1／19.0)OK"}));
    // The same lines in the wall-quantity report, from its own (equal) settings.
    EXPECT_EQ(Expand(std::string(cSection) + " " + cSpan + " " + cRatio, cWallQuantityReport).size(), 4u);
}

// Loads, tributary area and transfer area all need Flag13: member 2 has none.
TEST_F(MemberCheckChapter, QuantitiesOfOneGateSkipTheSameMember) {
    for (int m = 1; m <= 4; ++m) {
        TRowFlags<14> f{};
        f[11] = 1, f[12] = m == 2 ? 0 : 1;
        TRowValues<35> v{};
        v[0] = 1000.0 * m, v[3] = 2.5 * m, v[6] = 1.5 * m;
        Add(f, v);
    }
    const std::string line =
        "%部材の検定に用いる鉛直荷重の算定_荷重1%|%部材の検定に用いる鉛直荷重の算定_負担面積%|%(局部荷重伝達)_S，S1，S2，S3%";
    EXPECT_EQ(Expand(line), (TLines{"1000.00|1.500000|2.500", "3000.00|4.500000|7.500",
                                    "4000.00|6.000000|10.000"}));
    EXPECT_TRUE(CheckQuantityRowTests(line, cAllowableStressReport, 11).empty());
    EXPECT_TRUE(CheckQuantityRowTests(line, cWallQuantityReport, 15).empty());
}

TEST_F(MemberCheckChapter, TheTemplateCheckFindsQuantitiesOfOtherRows) {
    // Flag13 against Flag11: the joint's values would pair with the loads' rows.
    const auto messages =
        CheckQuantityRowTests("%部材の検定に用いる鉛直荷重の算定_荷重1% %横架材端部接合部の検定_Fs%", cWallQuantityReport, 15);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("%横架材端部接合部の検定_Fs%"), std::string::npos);
    // The load's fourth case needs Flag14: another gate than its first.
    EXPECT_EQ(CheckQuantityRowTests("%部材の検定に用いる鉛直荷重の算定_荷重4% %部材の検定に用いる鉛直荷重の算定_負担面積%",
                                    cAllowableStressReport, 11)
                  .size(),
              1u);
    // Quantities that give a line for every row mix freely.
    EXPECT_TRUE(CheckQuantityRowTests(std::string(cSection) + cSpan + cRatio, cAllowableStressReport, 11).empty());
}

TEST_F(MemberCheckChapter, NumberedFormsSelectTheLoadCase) {
    Member(105, 3640, 5.5);
    Member(120, 2730, 6);
    EXPECT_EQ(Expand("%(曲げとたわみの検定)_(曲げ)応力度2%"), (TLines{"5.500", "6.000"}));
    // The plain form (third case) wins; the numbered one stays in every line.
    EXPECT_EQ(Expand("%(曲げとたわみの検定)_(曲げ)応力度% %(曲げとたわみの検定)_(曲げ)応力度2%"),
              (TLines{"11.000 %(曲げとたわみの検定)_(曲げ)応力度2%", "12.000 %(曲げとたわみの検定)_(曲げ)応力度2%"}));
    // Beyond the last number: not recognised.
    EXPECT_EQ(Expand("%(曲げとたわみの検定)_(曲げ)応力度5%"), (TLines{"%(曲げとたわみの検定)_(曲げ)応力度5%"}));
}

TEST_F(MemberCheckChapter, SpanRatioJudgements) {
    for (const uint8_t j : {1, 2, 0}) {
        TRowFlags<14> f{};
        f[0] = j;
        TRowValues<35> v{};
        v[3] = 300;
        Add(f, v);
    }
    EXPECT_EQ(Expand(cRatio), (TLines{"(1／300.0)OK", "(1／300.0)NG", "(1／300.0)"}));
}

TEST_F(MemberCheckChapter, LoadsOfTheFirstCaseConvertAndDropNearZero) {
    TRowFlags<14> on{}, off{};
    on[12] = 1;
    Add(off, {1500});
    Add(on, {0.00005});
    Add(on, {1500});
    fTags.Env().KyoSta_Kajyuu[0] = {12, 29, 2};  // kN, 2 decimals
    EXPECT_EQ(Expand("[%部材の検定に用いる鉛直荷重の算定_荷重1%]"), (TLines{"[]", "[1.50]"}));
    EXPECT_EQ(Expand("%部材の検定に用いる鉛直荷重の算定_荷重_単位%"), (TLines{"kN"}));
}

// A "-" ends the line of a member without a diagram (Flag4 = 1): its unit
// label and the check ratio after it are left off.
TEST_F(MemberCheckChapter, DashEndsTheLineOfItsRow) {
    TRowFlags<14> f{};
    f[3] = 1;
    Add(f, {});
    Add({}, {2500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.756});
    EXPECT_EQ(Expand("%(応力図及び断面検定比図)_最大値(せん断)% %(応力図及び断面検定比図)_最大値(せん断)_単位%"),
              (TLines{"-", "2500.00 N"}));
    EXPECT_EQ(Expand("%(応力図及び断面検定比図)_最大値(せん断)% %(応力図及び断面検定比図)_検定比%"),
              (TLines{"-", "2500.00 0.756"}));
}

TEST_F(MemberCheckChapter, RafterTextsWithTheirUnitLabels) {
    TRowValues<35> v{};
    v[0] = 900, v[1] = 45, v[2] = 90;
    Add({}, v, {"", "", "", "化粧野地", "垂木"});
    EXPECT_EQ(Expand("%(垂木)_単位固定荷重%"), (TLines{"化粧野地(900N/m$^2$)"}));
    EXPECT_EQ(Expand("%(垂木)_W，H%"), (TLines{"垂木(45×90㎜)"}));
}

TEST_F(MemberCheckChapter, ThirdCaseOfTheJointShearFollowsTheSnowArea) {
    TRowFlags<14> f{};
    f[11] = 1;
    TRowValues<35> v{};
    v[9] = 100, v[10] = 200, v[11] = 300;
    Add(f, v);
    Add({}, v);  // no Flag12: empty for every form
    // Outside a heavy-snow area the long-term snow case is not checked.
    EXPECT_EQ(Expand("[%横架材端部接合部の検定_Q3%]"), (TLines{"[]", "[]"}));
    EXPECT_EQ(Expand("[%横架材端部接合部の検定_Q2%]"), (TLines{"[200.00]", "[]"}));
    fTags.Kouzou().HeavySnow = true;
    EXPECT_EQ(Expand("[%横架材端部接合部の検定_Q3%]"), (TLines{"[300.00]", "[]"}));
    EXPECT_EQ(Expand("[%横架材端部接合部の検定_Q%]"), (TLines{"[300.00]", "[]"}));
    EXPECT_EQ(Expand("[%横架材端部接合部の検定_Q2%]"), (TLines{"[200.00]", "[]"}));
}

TEST_F(MemberCheckChapter, EachReportUsesItsOwnSettings) {
    Member(120, 3640, 5.5);
    fTags.Env().HekSta_Kajyuu[2] = {1, 2, 0};  // W, H in ㎝ without decimals
    EXPECT_EQ(Expand(cSection), (TLines{"120.0×240.0"}));
    EXPECT_EQ(Expand(cSection, cWallQuantityReport), (TLines{"12×24"}));
}

// A row the list does not hold prints empty rather than raising.
TEST_F(MemberCheckChapter, ARowPastTheListPrintsEmpty) {
    Member(105, 3640, 5.5);
    const TChapterQuantityTable& table = MemberCheckQuantities(cAllowableStressReport);
    ASSERT_EQ(table.Quantities.size(), 122u);
    const TStaUnit setting{1, 1, 1};
    for (const TChapterQuantity& q : table.Quantities) {
        SCOPED_TRACE(q.Name);
        std::string value = "x";
        const TQuantityCall call{Model(), TestResults(), fTags.State, setting, q.LastNumber + 1};
        EXPECT_NO_THROW(q.Row(call, 5, value));
        EXPECT_EQ(value, "");
        EXPECT_NO_THROW(q.Row(call, 0, value));
    }
}

}  // namespace

namespace {

// Forms and gates of single quantities over three rows: row 1 with every
// flag, row 2 with none, row 3 with Flag12 and Flag13 only. Values are
// row * 100 + field number.
TEST_F(MemberCheckChapter, FormsAndGatesOfSingleQuantities) {
    for (int r = 1; r <= 3; ++r) {
        TRowFlags<14> f{};
        if (r == 1) f.fill(1);
        if (r == 3) f[11] = f[12] = 1;
        TRowValues<35> v{};
        for (size_t k = 0; k < v.size(); ++k) v[k] = r * 100 + static_cast<double>(k + 1);
        Add(f, v);
    }
    struct TCase {
        const char* Text;
        TLines Lines;
    };
    const TCase cases[] = {
        // Every form of the bending ratio of the buckling check: Value30 on Flag13.
        {"[%(座屈検定)_曲げ応力度比4%]", {"[130.000]", "[]", "[330.000]"}},
        // K6 and K7 as the plain form: Value13.
        {"%(許容耐力時の軸力K)_K6%", {"113.00", "213.00", "313.00"}},
        {"%(許容耐力時の軸力K)_K7%", {"113.00", "213.00", "313.00"}},
        // No line without Flag13.
        {"%(局部荷重伝達)_S，S1，S2，S3%", {"104.000", "304.000"}},
        // No line without Flag11; the other joint items empty instead.
        {"%横架材端部接合部の検定_Fs%", {"101.000"}},
        {"[%横架材端部接合部の検定_α%]", {"[102.00000]", "[]", "[302.00000]"}},
        // Always empty: one line per row.
        {"[%耐風梁の面外風圧力に対する検定_速度圧q%]", {"[]", "[]", "[]"}},
        {"[%(曲げとたわみの検定)_(たわみ)検定比%]", {"[]", "[]", "[]"}},
        // "-" beside rows without Flag12; the fifth ω whatever the flags.
        {"%(垂木)_ω4%", {"117.00", "-", "317.00"}},
        {"%(垂木)_ω5%", {"118.00", "218.00", "318.00"}},
        // The numbered form of the buckling axial force: plain wins, 2 when alone.
        {"%(座屈検定)_軸力% %(座屈検定)_軸力2%",
         {"110.00 %(座屈検定)_軸力2%", " %(座屈検定)_軸力2%", "310.00 %(座屈検定)_軸力2%"}},
        {"%(座屈検定)_軸力2%", {"107.00", "207.00", "307.00"}},
        // Past the last number: not recognised.
        {"%(曲げとたわみの検定)_(せん断)応力度5%", {"%(曲げとたわみの検定)_(せん断)応力度5%"}},
        // Bending ratio of the first case needs Flag3, whatever Flag2 says.
        {"[%(曲げとたわみの検定)_(曲げ)検定比1%]", {"[(108.000)OK]", "[]", "[]"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Expand(c.Text), c.Lines);
    }
}

// The local-wind moments are held in N･㎜: by hand 51,000 N･㎜ = 51 N･m =
// 0.051 kN･m, whichever unit the report's setting names; the shear beside
// them stays 1,200 N = 1.2 kN.
TEST_F(MemberCheckChapter, LocalWindMomentsConvertFromNewtonMillimetres) {
    TRowValues<35> v{};
    v[4] = 1200, v[5] = 51000;
    Add({}, v);
    const char* purlin = "%(母屋断面の検討)_(曲げ)応力%";
    const char* shear = "%(局部荷重に対する垂木断面の検討)_応力1%";
    const char* moment = "%(局部荷重に対する垂木断面の検討)_応力2%";
    EXPECT_EQ(Expand(purlin), (TLines{"51"}));
    EXPECT_EQ(Expand(shear), (TLines{"1200"}));
    EXPECT_EQ(Expand(moment), (TLines{"51"}));
    const TStaUnitSection& s = StaUnitSections[7];
    auto setting = [&](std::string_view Key) -> TStaUnit& {
        for (size_t k = 0; k < s.Count; ++k)
            if (Key == s.Entries[k].Key) return fTags.Env().KyoSta_Kajyuu[k];
        throw std::runtime_error("no setting");
    };
    setting("(母屋断面の検討)_(曲げ)応力") = {13, 30, 3};                // kN･m
    setting("(局部荷重に対する垂木断面の検討)_応力") = {12, 29, 3};  // kN
    EXPECT_EQ(Expand(purlin), (TLines{"0.051"}));
    EXPECT_EQ(Expand(shear), (TLines{"1.200"}));
    EXPECT_EQ(Expand(moment), (TLines{"0.051"}));
}

TEST_F(MemberCheckChapter, PurlinCheckRatioJudgedByItsOwnFlag) {
    TRowFlags<14> f{};
    f[2] = 2;
    TRowValues<35> v{};
    v[11] = 0.5;
    Add(f, v);
    EXPECT_EQ(Expand("%(母屋断面の検討)_検定比2%"), (TLines{"(0.500)NG"}));
}

}  // namespace
