/*
 * Checks how quantity tags of chapter 10 of the allowable-stress report expand into text lines,
 * using small templates and rows put into Suihei82. The fixture registers the chapter's quantity
 * table before each of its tests and removes it afterwards; in between, a test adds rows, adjusts
 * single fields and compares the expanded lines with literals. Values default to their own number,
 * so an expected figure shows which field was read and how it was scaled. The last test needs no
 * rows: it asks whether the tags of one template line select the same rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/keisan/keisan_env.h"
#include "report/tags/horizontal_force_quantities.h"
#include "report/tables/report_work.h"
#include "report/tests/tag_expansion_support.h"

namespace {

using TRow = TStatement_Work_Suihei82;

// Brackets around a tag make blank results visible: a row that prints nothing still gives "[]",
// while a row the quantity drops gives no line.
class HorizontalForceChapter : public ::testing::Test {
protected:
    void SetUp() override { InstallHorizontalForceChapterQuantities(); }
    // The table is set through a free function and not held by the fixture, so it would stay
    // registered for later tests if not cleared here.
    void TearDown() override { SetChapterQuantityTable(cAllowableStressReport, 10, nullptr); }
    // A row with Value k = k * Scale, flags and ints by number.
    TRow& Add(std::vector<std::pair<int, uint8_t>> Flags = {}, std::vector<std::pair<int, int32_t>> Ints = {},
              double Scale = 1) {
        // Values are numbered from 1 but the array from 0: v[4] becomes Value5, which is 5 at
        // Scale 1 and 500 at Scale 100.
        TRowValues<22> v{};
        for (size_t k = 0; k < 22; ++k) v[k] = static_cast<double>(k + 1) * Scale;
        const int i = f.State.Work.Suihei82.AddRow(Model(), {"名称", "", "", ""}, {}, {}, {}, {}, 255, 0, 0, {}, {}, v);
        TRow& r = *f.State.Work.Suihei82.GetItem(i);
        for (auto [k, x] : Flags) r.Flag(k) = x;
        for (auto [k, x] : Ints) r.Int(k) = x;
        return r;
    }
    TLines Ten(const std::string& Text) { return f.Expand(Text, 10); }
    TTagFixture f;
};

TEST_F(HorizontalForceChapter, UnitLabelsAndNumberedForms) {
    Add({{7, 1}, {8, 1}});
    // A quantity is filled once per template; its second copy stays as text.
    EXPECT_EQ(Ten("%(剛性)_剛性_単位% %(剛性)_剛性_単位%"), TLines{"N/m %(剛性)_剛性_単位%"});
    f.Env().KyoSta_Suihei82[18].UnitCode = 0;
    EXPECT_EQ(Ten("[%(剛性)_剛性_単位%]"), TLines{"[]"});
    // 貼高さ: n = 1 Value5, other n Value6, ㎜ shown in m.
    EXPECT_EQ(Ten("%鉛直構面の許容耐力と剛性の算定_貼高さ2%"), TLines{"0.006"});
    // The numbered form counts as the same quantity, so after the plain one it is left unexpanded.
    EXPECT_EQ(Ten("%鉛直構面の許容耐力と剛性の算定_貼高さ%|%鉛直構面の許容耐力と剛性の算定_貼高さ1%"),
              TLines{"0.006|%鉛直構面の許容耐力と剛性の算定_貼高さ1%"});
    // Index 185 stops at 5.
    EXPECT_EQ(Ten("%(許容引張耐力の検定)_Ta，T6%"), TLines{"%(許容引張耐力の検定)_Ta，T6%"});
    EXPECT_EQ(Ten("%(許容引張耐力の検定)_Ta，T5%"), TLines{"4.00"});
    // An index with no value of its own: one empty line per row.
    Add();
    EXPECT_EQ(Ten("[%Ai分布と各階地震力の算定_Z%]"), (TLines{"[]", "[]"}));
    // Unit labels do not repeat per row: two rows, one line.
    EXPECT_EQ(Ten("%Ai分布と各階地震力の算定_T_単位%"), TLines{"秒"});
}

// Quantities of one line fill the same rows, row by row; rows a gate drops
// use up no line.
TEST_F(HorizontalForceChapter, PendingLinesLineUpRowByRow) {
    Add({{7, 1}}, {}, 1);
    Add({{7, 0}}, {}, 10);
    Add({{7, 1}}, {}, 100);
    // The middle row has Flag7 off, so 50.00 and 60.000 never appear and the third row's 500.00
    // stands beside its own 600.000.
    EXPECT_EQ(Ten("%(N値計算法に準拠)_ΔQa%|%(N値計算法に準拠)_H%"), (TLines{"5.00|6.000", "500.00|600.000"}));
    EXPECT_EQ(Ten("%水平構面の許容耐力の算定_奥行き%"), (TLines{"1.000", "100.000"}));
    // Indices in index order whatever their order in the text.
    EXPECT_EQ(Ten("%(N値計算法に準拠)_H%|%(N値計算法に準拠)_ΔQa%"), (TLines{"6.000|5.00", "600.000|500.00"}));
    // A literal "%" left over keeps the lines.
    EXPECT_EQ(Ten("%(曲げ応力の検定)_C欠%(%(曲げ応力の検定)_C欠_単位%)"), (TLines{"5.0(%)", "500.0(%)"}));
    EXPECT_EQ(Ten("%水平構面の許容耐力の算定_倍率% 50%"), (TLines{"2.000 50%", "20.000 50%", "200.000 50%"}));
}

TEST_F(HorizontalForceChapter, PlaneRules) {
    TRow& wall = Add({{7, 1}, {11, 1}}, {{6, 1}});
    // With three decimals this would print as 1.000; 按分率 is blank here, while 0.5 gives (0.500).
    wall.Value(15) = 0.99995;
    TRow& other = Add({{7, 1}, {12, 1}}, {{6, 2}});
    other.Value(15) = 0.5;
    EXPECT_EQ(Ten("%鉛直構面の許容耐力と剛性の算定_倍率1%"), (TLines{"-", "7.000"}));
    EXPECT_EQ(Ten("[%鉛直構面の許容耐力と剛性の算定_低減1%]"), (TLines{"[]", "[(9.00)]"}));
    EXPECT_EQ(Ten("[%鉛直構面の許容耐力と剛性の算定_按分率%]"), (TLines{"[]", "[(0.500)]"}));
    EXPECT_EQ(Ten("%鉛直構面の許容耐力と剛性の算定_壁長%"), (TLines{"0.003", "(斜)0.003"}));
    EXPECT_EQ(Ten("%鉛直構面の許容耐力と剛性の算定_壁倍率%"), (TLines{"(手)16.000", "16.000"}));
    EXPECT_EQ(Ten("%鉛直構面の許容耐力と剛性の算定_Pa2%"), (TLines{"20.00", "〃1〃"}));
    // Depth × multiplier × 1960.
    f.State.Work.Suihei82.Clear();
    TRow& plane = Add();
    // 2.5 × 3.64 × 1960 = 17836, a computed result and not a stored Value.
    plane.Value(2) = 2.5, plane.Value(3) = 3.64;
    EXPECT_EQ(Ten("%水平構面の許容耐力の算定_許容耐力%"), TLines{"17836.00"});
}

TEST_F(HorizontalForceChapter, ClosingRows) {
    for (int k = 1; k <= 4; ++k) {
        // Int1 stays 4 while Int5 runs from 1 to 4; Value2 is close to zero on the first row only.
        TRow& r = Add({}, {{1, 4}, {5, k}});
        r.Value(2) = k == 1 ? 0.00005 : 3;
    }
    // The third row gives Σ and the fourth 階累積, whereas 剛性 below has Σ on the fourth.
    EXPECT_EQ(Ten("[%(地震重量)_位置%]"), (TLines{"[1.000]", "[]", "[Σ]", "[階累積]"}));
    EXPECT_EQ(Ten("[%風圧力と偏心率の算定_位置%]"), (TLines{"[1.000]", "[]", "[]", "[]"}));
    EXPECT_EQ(Ten("[%風圧力と偏心率の算定_風圧力%]"), (TLines{"[]", "[4.00]", "[4.00]", "[4.00]"}));
    EXPECT_EQ(Ten("[%(剛性)_位置%]"), (TLines{"[1.000]", "[1.000]", "[1.000]", "[Σ]"}));
    EXPECT_EQ(Ten("[%(剛性)_剛心距離%]"), (TLines{"[5.000]", "[5.000]", "[5.000]", "[]"}));
}

TEST_F(HorizontalForceChapter, WeightsAndTorsion) {
    Add({{7, 0}, {12, 1}});
    Add({{7, 1}});
    EXPECT_EQ(Ten("[%(通り、区間)_地震重量%]"), TLines{"[4.00]"});
    EXPECT_EQ(Ten("[%(通り、区間)_地震重量1%]"), (TLines{"[3.00]", "[]"}));
    EXPECT_EQ(Ten("[%地震用重量と偏心率の算定_面積4%]"), (TLines{"[]", "[]"}));
    f.State.Work.Suihei82.Clear();
    TRow& ca = Add({{10, 1}});
    ca.Text(1) = "Ca式";
    // Printed with five decimals as 1.23457; the other row's Value6 gets two, 6.00.
    ca.Value(6) = 1.234567;
    Add({{8, 1}});
    EXPECT_EQ(Ten("%水平構面のねじれ補正係数の算定_Ci’×α×W1%"), (TLines{"Ca式", "5.00"}));
    EXPECT_EQ(Ten("%水平構面のねじれ補正係数の算定_Ci’×α×W2%"), (TLines{"1.23457", "6.00"}));
    EXPECT_EQ(Ten("[%水平構面のねじれ補正係数の算定_V%]"), (TLines{"[]", "[]"}));
    EXPECT_EQ(Ten("[%水平構面のねじれ補正係数の算定_W%]"), (TLines{"[]", "[2.00]"}));
    EXPECT_EQ(Ten("[%(地震時：面積比例配分)_QE%]"), (TLines{"[]", "[]"}));
    EXPECT_EQ(Ten("[%に対する検定(地震時)_Kij%]"), (TLines{"[]", "[2.00]"}));
}

TEST_F(HorizontalForceChapter, JointRules) {
    // Int6 tells the four rows apart, and Flag1 is 2 on the second, so a flag can hold more than
    // on and off.
    for (int kind = 1; kind <= 4; ++kind) Add({{1, static_cast<uint8_t>(kind == 2 ? 2 : 0)}}, {{6, kind}, {2, 2}});
    EXPECT_EQ(Ten("%(旧詳細計算法：梁ｿﾞｰﾝ)_W%"), TLines{"4.00"});
    EXPECT_EQ(Ten("%(旧詳細計算法：梁ｿﾞｰﾝ)_LwL，LwR1%"), TLines{"6.000"});
    EXPECT_EQ(Ten("%(旧詳細計算法：梁ｿﾞｰﾝ)_LwL，LwR2%"), TLines{"7.000"});
    EXPECT_EQ(Ten("[%(ラーメン置換：境界梁せん断力)_L%]"), (TLines{"[]", "[-]", "[]", "[]"}));
    EXPECT_EQ(Ten("[%(N値計算法)_上階T%]"), (TLines{"[6.00]", "[6.00]", "[]", "[]"}));
    EXPECT_EQ(Ten("[%(複合応力の検討)_Cμ%]"), (TLines{"[2.000／13.000]", "[2.000／13.000]", "[]", "[]"}));
    f.State.Work.Suihei82.Clear();
    TRow& r = Add({{7, 1}});
    // 0.00009 and the 0.0002 below both round to 0.00, yet only the second is printed, so blanking
    // does not depend on the rounded text.
    r.Value(7) = 0.00009;
    TRow& s = Add();
    s.Value(7) = 0.0002;
    EXPECT_EQ(Ten("[%(旧詳細計算法：引張耐力の検定)_直交壁効果1%]"), (TLines{"[]", "[0.00]"}));
    EXPECT_EQ(Ten("%(複合応力の検討)_Q，Σ(Q×Cμ)，Qa5%"), TLines{"12.00"});
    EXPECT_EQ(Ten("%(複合応力の検討)_Q，Σ(Q×Cμ)，Qa6%"), TLines{"12.00"});
    EXPECT_EQ(Ten("%(複合応力の検討)_Q，Σ(Q×Cμ)，Qa7%"), TLines{"%(複合応力の検討)_Q，Σ(Q×Cμ)，Qa7%"});
    // The inverted gate.
    EXPECT_EQ(Ten("%(補正ﾓｰﾒﾝﾄ)_Me%"), TLines{"10"});
    EXPECT_EQ(Ten("%(補正ﾓｰﾒﾝﾄ)_M’1%"), TLines{"8"});
    EXPECT_EQ(Ten("[%(引抜力)_TN1，TN2，TN3，T4%]"), (TLines{"[]", "[]"}));
    EXPECT_EQ(Ten("%(引抜力)_TN1，TN2，TN3，T6%"), (TLines{"10.00", "10.00"}));
    EXPECT_EQ(Ten("%(引張耐力の検定)_Ta，T3%"), (TLines{"-", "-"}));
    EXPECT_EQ(Ten("[%(引張耐力の検定)_Ta，T1%]"), (TLines{"[1.00]", "[]"}));
}

TEST_F(HorizontalForceChapter, DriftAndStiffnessRatio) {
    TRow& r = Add({{7, 1}});
    // Millimetres shown in metres: 2730 becomes 2.730.
    r.Value(3) = 2730;
    Add();
    EXPECT_EQ(Ten("[%層間変形角_h%]"), (TLines{"[2.730]", "[]"}));
    EXPECT_EQ(Ten("[%剛性率_rs%]"), (TLines{"[6.0]", "[]"}));
    EXPECT_EQ(Ten("[%剛性率_rs1%]"), (TLines{"[5.0]", "[5.0]"}));
    EXPECT_EQ(Ten("%剛性率_h%"), (TLines{"0.002", "0.002"}));
}

}  // namespace

namespace {

// Quantities of one template line must give their lines for the same rows.
TEST(HorizontalForceChapterCheck, QuantitiesOfOtherRowsAreNamed) {
    // No fixture here, so the test installs and clears the table itself; a failed EXPECT does not
    // stop it before the clearing.
    InstallHorizontalForceChapterQuantities();
    EXPECT_TRUE(CheckQuantityRowTests("%(N値計算法に準拠)_ΔQa%|%(N値計算法に準拠)_H%", cAllowableStressReport, 10).empty());
    EXPECT_EQ(CheckQuantityRowTests("%(N値計算法に準拠)_ΔQa%|%(旧詳細計算法：梁ｿﾞｰﾝ)_W%", cAllowableStressReport, 10).size(),
              1u);
    // The numbered form picks the rows: 1 is every row, the others Flag7's.
    EXPECT_TRUE(CheckQuantityRowTests("%(通り、区間)_地震重量1%|%(地震重量)_位置%", cAllowableStressReport, 10).empty());
    EXPECT_EQ(CheckQuantityRowTests("%(通り、区間)_地震重量2%|%(地震重量)_位置%", cAllowableStressReport, 10).size(), 1u);
    SetChapterQuantityTable(cAllowableStressReport, 10, nullptr);
}

}  // namespace
