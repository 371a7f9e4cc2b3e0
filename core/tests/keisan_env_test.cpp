/*
 * Exercises the settings record in memory, without any settings file. The tests load defaults
 * through empty paths, copy records with Assign, and change one copy to see which difference bits
 * Compare reports. Further tests cover the choice lists the record fills and the drawing text size
 * it picks for a calculation kind.
 */
#include "core/keisan/keisan_env.h"

#include <gtest/gtest.h>

#include "platform/string_list.h"

namespace {

// A record loaded with every default (no settings file anywhere).
void LoadDefaults(TKeisanEnv& Env) { Env.LoadFromIni("", "", ""); }

// Construction alone leaves numbers zero and texts empty; defaults such as the six ZishinZ rows
// appear only after LoadFromIni. The exceptions checked here are the file name and the Kind of
// SunpKeiDou, which is already 1 and tells it apart from SunpKeiIkei with 0.
TEST(KeisanEnv, NewInstanceIsEmptyUntilLoaded) {
    TKeisanEnv env;
    EXPECT_EQ(env.IniFileName, "構造計算用設定.ini");
    EXPECT_EQ(env.HekiRyoMi, 0);
    EXPECT_EQ(env.TouBai[1][1], 0);
    EXPECT_FALSE(env.KyoSta_ChkList);
    EXPECT_EQ(env.HKouMHeader, "");
    EXPECT_EQ(env.KyoSta_Zumen[0], "");
    EXPECT_EQ(env.KyoSta_Ippan[0], (TStaUnit{0, 0, 0}));
    EXPECT_EQ(env.SinHekiRyo->Count(), 0);
    EXPECT_EQ(env.SunpKeiIkei->Count(), 0);
    EXPECT_EQ(env.SunpKeiIkei->Kind, 0);
    EXPECT_EQ(env.SunpKeiDou->Kind, 1);
    EXPECT_EQ(env.Tawami->ReadRow(0).SpanRatio[0], 0);
    EXPECT_TRUE(env.KyoSta_Sekkei.empty());
}

TEST(KeisanEnv, AssignMakesAnEqualCopy) {
    TKeisanEnv a, b;
    LoadDefaults(a);
    a.KyoSta_Sekkei.push_back("追加の行");
    a.ZishinZ->GetItem(0)->Z = 0.75;
    b.Assign(a);
    EXPECT_EQ(b.Compare(a), 0);
    EXPECT_EQ(a.Compare(b), 0);
    EXPECT_EQ(b.ZishinZ->Count(), 6);
    // The defaults hold four design lines, and the one appended before Assign makes five.
    EXPECT_EQ(b.KyoSta_Sekkei.size(), 5u);
    // A deep copy: the tables are not shared.
    b.ZishinZ->GetItem(0)->Z = 0.7;
    EXPECT_DOUBLE_EQ(a.ZishinZ->GetItem(0)->Z, 0.75);
}

// One edit of a loaded record and the exact bit mask Compare must return for it. The edits are
// lambdas without captures, which is what lets them convert to a plain function pointer.
struct ChangeCase {
    const char* what;
    void (*change)(TKeisanEnv&);
    int32_t bits;
};

class CompareTest : public ::testing::TestWithParam<ChangeCase> {};

// Expects the whole mask, so a change that sets an extra bit fails just like one that sets too
// few. Numbers are compared without tolerance: adding 1e-12 to one coefficient must already give
// kdKeisan.
TEST_P(CompareTest, ReportsTheKindOfChange) {
    const ChangeCase c = GetParam();
    TKeisanEnv base, edited;
    LoadDefaults(base);
    // Starting from a copy of the loaded record means that any reported bit comes from the edit
    // alone.
    edited.Assign(base);
    c.change(edited);
    EXPECT_EQ(edited.Compare(base), c.bits) << c.what;
    // The result must not depend on which side was edited. This matters for the tables and lists
    // whose length changes, such as the deleted wind row or the removed design line.
    EXPECT_EQ(base.Compare(edited), c.bits) << c.what;
}

// Text sizes, calculation inputs and report choices each have their own bit, and edits in several
// groups combine by OR. Changing only IniFileName gives 0, since the name is not part of the
// comparison.
INSTANTIATE_TEST_SUITE_P(
    Fields, CompareTest,
    ::testing::Values(
        ChangeCase{"nothing", [](TKeisanEnv&) {}, 0},
        ChangeCase{"text size", [](TKeisanEnv& e) { e.KyoSta_OuryokuSiz = 5; }, kdTextSize},
        ChangeCase{"wall text size", [](TKeisanEnv& e) { e.HekSta_OuryokuSiz = 3.5; }, kdTextSize},
        ChangeCase{"Frac", [](TKeisanEnv& e) { e.Frac = 1; }, kdKeisan},
        ChangeCase{"tiny number", [](TKeisanEnv& e) { e.HekiRyo46Yuka[1][5] += 1e-12; }, kdKeisan},
        ChangeCase{"brace table", [](TKeisanEnv& e) { e.NValueSuji[4][2][11] = 1; }, kdKeisan},
        ChangeCase{"girth row text", [](TKeisanEnv& e) { e.ColmDusa[2].Joint += "。"; }, kdKeisan},
        ChangeCase{"perimeter mark", [](TKeisanEnv& e) { e.OutBeamEdge[0].Symbol = "a"; }, kdKeisan},
        ChangeCase{"header letter", [](TKeisanEnv& e) { e.HKouMHeader = "K"; }, kdKeisan},
        ChangeCase{"buckling flag", [](TKeisanEnv& e) { e.ForceKyoZakutu = true; }, kdKeisan},
        ChangeCase{"deflection row",
                   [](TKeisanEnv& e) {
                       // The row is edited in a local copy, so without the SetRow call the table
                       // would stay unchanged and Compare would return 0.
                       TTawamiRow r = e.Tawami->ReadRow(3);
                       r.MmLimit[1] = 25;
                       e.Tawami->SetRow(3, r);
                   },
                   kdKeisan},
        ChangeCase{"wind table", [](TKeisanEnv& e) { e.FuuHekiRyo->Delete(8); }, kdKeisan},
        ChangeCase{"glulam table", [](TKeisanEnv& e) { e.SunpKeiDou->GetItem(0)->Factor = 0.99; }, kdKeisan},
        ChangeCase{"unit code", [](TKeisanEnv& e) { e.HekSta_Kiso[10].UnitCode = 29; }, kdReport},
        ChangeCase{"unit kind", [](TKeisanEnv& e) { e.KyoSta_Fuki[0].Kind = 5; }, kdReport},
        ChangeCase{"design line", [](TKeisanEnv& e) { e.KyoSta_Sekkei[3] += " "; }, kdReport},
        ChangeCase{"design lines count", [](TKeisanEnv& e) { e.KyoSta_Sekkei.pop_back(); }, kdReport},
        ChangeCase{"stress member", [](TKeisanEnv& e) { e.HekSta_Ouryoku[8] = true; }, kdReport},
        ChangeCase{"drawing choice", [](TKeisanEnv& e) { e.GaiSta_Zumen[3] = "軸組図"; }, kdReport},
        ChangeCase{"licence text", [](TKeisanEnv& e) { e.GaiSta_SikTel = "03"; }, kdReport},
        ChangeCase{"size and report",
                   [](TKeisanEnv& e) {
                       // The default size is 4 and the default HekSta_ChkList is false, so both
                       // assignments are real changes.
                       e.KyoSta_OuryokuSiz = 2;
                       e.HekSta_ChkList = true;
                   },
                   kdTextSize | kdReport},
        ChangeCase{"all three",
                   [](TKeisanEnv& e) {
                       e.HekSta_OuryokuSiz = 2;
                       e.Cpi = -0.3;
                       e.KyoSta_KijunFile = "別.ini";
                   },
                   kdTextSize | kdKeisan | kdReport},
        ChangeCase{"file name only", [](TKeisanEnv& e) { e.IniFileName = "x.ini"; }, 0}));

TEST(KeisanEnv, FillRoofWeightsAndGrades) {
    TKeisanEnv env;
    TStringList list;
    // This entry must be gone afterwards: FillRoofWeights replaces the list, whereas FillGrades
    // below appends to it.
    list.Add("old");
    env.FillRoofWeights(list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1], "重い屋根");
    EXPECT_EQ(list.Objects(1), 1);

    // Kinds 1 and 2 offer two grades. Kinds 0 and 3 offer three, and so does the out-of-range kind
    // -1.
    struct {
        int32_t kind;
        int lines;
    } cases[] = {{0, 3}, {1, 2}, {2, 2}, {3, 3}, {-1, 3}};
    for (const auto& c : cases) {
        TStringList grades;
        env.FillGrades(c.kind, grades);
        EXPECT_EQ(grades.Count(), c.lines) << c.kind;
        env.FillGrades(c.kind, grades);  // adds without clearing
        EXPECT_EQ(grades.Count(), 2 * c.lines) << c.kind;
        EXPECT_EQ(grades[0], "等級１");
        EXPECT_EQ(grades.Objects(1), 1);
    }
}

// Kinds 2 and 3 take the HekSta size; the other kinds tried, including -1, fall back to the KyoSta
// size.
TEST(KeisanEnv, DrawTextSizeByCalculationKind) {
    TKeisanEnv env;
    env.KyoSta_OuryokuSiz = 4;
    env.HekSta_OuryokuSiz = 2.5;
    for (int32_t kind : {0, 1, 4, 5, -1}) EXPECT_EQ(env.GetDrawTextSize(kind), 4) << kind;
    for (int32_t kind : {2, 3}) EXPECT_EQ(env.GetDrawTextSize(kind), 2.5) << kind;
}

}  // namespace
