/*
 * Fills the horizontal-force tags of the report through one numbered rule per tag. A tag's
 * position in the name list is its index, and the same index selects the rule, so the name list,
 * the row-tag table and the family start numbers must agree. Rule tries row tags first, then
 * eccentricity marks, then storey and sense families, and last the single values. Row tags and
 * marks walk the work rows through EachRow, while the others format one calculation result into
 * the call's Value. The name and rule tables are built once, on first use, and stay in place
 * afterwards.
 */
#include "report/tags/horizontal_force_tags.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_report_units.h"
#include "core/text/numeric_helpers.h"
#include "core/settings/project_settings.h"
#include "model/tables/level_heights.h"
#include "report/pages/report_format.h"
#include "report/composition/report_window_state.h"
#include "report/tables/report_work.h"
#include "report/composition/tag_expansion.h"
#include "platform/exceptions.h"
#include "report/composition/tag_rule_helpers.h"

namespace {

using namespace report_tags;
using TRow = TStatement_Work_Suihei82;

// Indexes both the unit section table and the chapter's units, so the two must describe the same
// section.
constexpr int cSuihei82Section = 6;
// Indices run from 0 to 393. The number sets how many rule functions are generated, and TagNames
// throws when its list has another length.
constexpr int cTagCount = 394;
// The order is the sense number used throughout: 0 X+, 1 X-, 2 Y+, 3 Y-. StoreySense, Eccent and
// cWindFace rely on it.
constexpr const char* cSenses[4] = {"X+", "X-", "Y+", "Y-"};

// Sources.
constexpr uint8_t cNone = 0, cMetre = 3, cMillimetre = 1, cSquareMetre = 6, cNewton = 18, cPerMetre = 21,
                  cPerSquareMetre = 24, cTorsion = 47, cSecond = 49;

// Finds the unit set for a quantity by its key text. Section entries and chapter units are matched
// by position, so the loop stops at the shorter of the two.
TStaUnit UnitOf(const TTagCall& c, std::string_view Key) {
    const TStaUnitSection& s = StaUnitSections[cSuihei82Section];
    const std::span<const TStaUnit> units = ChapterUnits(ReportEnv(c.State), cSuihei82Section);
    for (size_t k = 0; k < s.Count && k < units.size(); ++k)
        if (Key == s.Entries[k].Key) return units[k];
    // A key that matches no entry gives a default-constructed unit and raises no error, so a
    // mistyped key shows up only in the printed figure.
    return {};
}

std::string Fmt(const TTagCall& c, uint8_t Source, double Value, std::string_view Key) {
    return FormatValue(c.Results, Source, Value, UnitOf(c, Key));
}

const TList_Statement_Work_Suihei82& Rows(const TTagCall& c) { return c.State.Work.Suihei82; }

// Row tags -----------------------------------------------------------------

enum class TItem { Pos, Text, Judge, Ditto };
// One row tag: which rows give a line and what each line prints. The meaning of Field depends on
// Kind, and ShowFlag is read for Text and Ditto only.
struct TRowTag {
    int Index;
    int Gate;  // the flag a row needs to give a line, 0 every row
    TItem Kind;
    int Field;     // position or text number, or the judgement flag
    int ShowFlag;  // the flag that shows the item, else blank (0: always)
    bool HeadKind = false;  // the item on rows of Int6 = 1, the ditto mark on the others
};

// Entries are found by Index, so their order here is free, but each Index must be the tag's place
// in TagNames. For example {19, 8, Pos, 2, 0} is 位置9: rows with flag 8 set print PosText2, and
// other rows give no line.
constexpr TRowTag cRowTags[] = {
    {0, 0, TItem::Pos, 1, 0},      {1, 0, TItem::Pos, 2, 0},       {2, 0, TItem::Pos, 3, 0},
    {3, 0, TItem::Pos, 4, 0},      {4, 0, TItem::Pos, 1, 0, true}, {5, 0, TItem::Text, 1, 0},
    {6, 0, TItem::Text, 2, 0},     {7, 0, TItem::Text, 3, 0},      {8, 0, TItem::Text, 4, 0},
    {9, 0, TItem::Text, 1, 7},     {10, 0, TItem::Text, 2, 8},     {11, 0, TItem::Text, 3, 9},
    {16, 7, TItem::Pos, 1, 0},     {17, 7, TItem::Pos, 2, 0},      {18, 8, TItem::Pos, 3, 0},
    {19, 8, TItem::Pos, 2, 0},     {20, 0, TItem::Text, 1, 9},     {21, 0, TItem::Text, 2, 10},
    {219, 0, TItem::Judge, 1, 0},  {340, 7, TItem::Pos, 3, 0},     {341, 8, TItem::Pos, 4, 0},
    {342, 7, TItem::Text, 1, 0},   {343, 9, TItem::Text, 2, 0},    {384, 0, TItem::Judge, 2, 0},
    {385, 7, TItem::Text, 2, 0},   {386, 9, TItem::Pos, 3, 0},     {387, 8, TItem::Text, 1, 0},
    {389, 0, TItem::Judge, 3, 0},  {390, 0, TItem::Judge, 4, 0},   {391, 7, TItem::Judge, 1, 0},
    {392, 7, TItem::Judge, 2, 0},  {393, 0, TItem::Ditto, 1, 7},
};

// Any K other than 1, 2 or 3 yields the fourth text.
const std::string& Position(const TRow& R, int K) {
    return K == 1 ? R.PosText1 : K == 2 ? R.PosText2 : K == 3 ? R.PosText3 : R.PosText4;
}

// Code 0 and codes above 3 print blank, so a row without a judgement keeps its line.
std::string Judgement(uint8_t J) { return J == 1 ? "OK" : J == 2 ? "NG" : J == 3 ? "-" : ""; }

void RowTag(TTagCall& c, const TRowTag& T) {
    EachRow(c, Rows(c), [&](const TRow& r, int) -> std::optional<std::string> {
        // Returning no value drops the row's line altogether, unlike the empty string below, which
        // keeps a blank line.
        if (T.Gate && !r.Flag(T.Gate)) return std::nullopt;
        switch (T.Kind) {
            case TItem::Pos:
                if (T.HeadKind && r.Int(6) != 1) return cDitto;
                return Position(r, T.Field);
            case TItem::Text: return !T.ShowFlag || r.Flag(T.ShowFlag) ? r.Text(T.Field) : "";
            case TItem::Judge: return Judgement(r.Flag(T.Field));
            // With the flag clear this prints the ditto mark, where a Text item would print a
            // blank.
            case TItem::Ditto: return r.Flag(T.ShowFlag) ? r.Text(T.Field) : cDitto;
        }
        return "";
    });
}

// Eccentricity marks: the limit it was held to, or the verdict.
void EccentMark(TTagCall& c, int Flag, bool Verdict) {
    // The four codes pair up across both arrays: odd codes are within the limit, even ones beyond
    // it. Code 4 gives (＞0.15) as the limit mark and NG as the verdict, so the arrays must stay in
    // step.
    static constexpr const char* cLimits[] = {"(≦0.3)", "(＞0.3)", "(≦0.15)", "(＞0.15)"};
    static constexpr const char* cVerdicts[] = {"OK", "NG", "OK", "NG"};
    EachRow(c, Rows(c), [&](const TRow& r, int) -> std::optional<std::string> {
        const uint8_t j = r.Flag(Flag);
        // Codes outside 1 to 4 print blank; the check also keeps j - 1 within the arrays.
        if (j < 1 || j > 4) return "";
        return Verdict ? cVerdicts[j - 1] : cLimits[j - 1];
    });
}

// Storey and sense families --------------------------------------------------

const TKeisanEccentData& Eccent(const TKeisanMain& Results, int Storey, int Sense) {
    // Senses 0 and 1 read the X data and 2 and 3 the Y data; SenseIndex then picks plus (0) or
    // minus (1) within that direction.
    return Sense < 2 ? *Results.Eccent.GetDataX(Storey) : *Results.Eccent.GetDataY(Storey);
}
int SenseIndex(int Sense) { return Sense % 2; }

// The face of the wind calculation that each sense looks at.
constexpr int cWindFace[4] = {3, 1, 0, 2};

// Describes a family by its first index and its size.
struct TFamily {
    int First;
    int Count;  // 20: per storey and sense, 5: per storey
};

// Index -> storey and sense of a family starting at First.
std::pair<int, int> StoreySense(int Index, int First, int Count) {
    // Storeys run from 5 down to 1, with the four senses inside each storey. Index 80 in the
    // family starting at 74 gives i = 6, hence storey 4 and sense 2 (Y+). In a family of 5 the
    // sense is a mere 0 that callers ignore.
    const int i = Index - First;
    return Count == 20 ? std::pair{5 - i / 4, i % 4} : std::pair{5 - i, 0};
}

// Values of the storey and sense families; false when Index is not one.
bool FamilyValue(TTagCall& c, int Index) {
    // The range is half-open: a family from 30 with 20 members covers 30 to 49.
    auto in = [&](int First, int Count) { return Index >= First && Index < First + Count; };
    auto ss = [&](int First, int Count) { return StoreySense(Index, First, Count); };
    const TKeisanMain& m = c.Results;
    if (in(30, 20)) {
        const auto [s, d] = ss(30, 20);
        // The pressure is the velocity pressure times the vertical coefficient of the face for
        // this sense. Index 30 is storey 5, X+, and so reads face 3.
        const double cf = m.Wind.GetFaceData(cWindFace[d])->GetVerticalCf(s);
        c.Value = Fmt(c, cPerSquareMetre, m.Wind.VelocityPressure * cf, "風圧力と偏心率の算定_単位風圧力");
        return true;
    }
    struct TEccentFamily {
        int First;
        uint8_t Source;
        const char* Key;
        double (TKeisanEccentData::*Get)(int64_t) const;
    };
    // Families may share a getter and differ only in tag range and unit key, as the stiffness does
    // at 74, 159 and 199. The two eccentric distances do the reverse: one unit key, two getters.
    static const TEccentFamily families[] = {
        {54, cMetre, "鉛直構面のねじれ補正係数の算定_G", &TKeisanEccentData::GetStiffnessCentre},
        {74, cPerMetre, "鉛直構面のねじれ補正係数の算定_ΣD", &TKeisanEccentData::GetStiffness},
        {94, cMetre, "鉛直構面のねじれ補正係数の算定_e", &TKeisanEccentData::GetSeismicEccentDistance},
        {114, cMetre, "鉛直構面のねじれ補正係数の算定_e", &TKeisanEccentData::GetWindEccentDistance},
        {134, cTorsion, "鉛直構面のねじれ補正係数の算定_KT", &TKeisanEccentData::GetTorsionalStiffness},
        {159, cPerMetre, "に対する検定(地震時)_剛性Ki", &TKeisanEccentData::GetStiffness},
        {179, cNewton, "鉛直構面の負担水平力（風圧力）_風圧力Qi", &TKeisanEccentData::GetCumWindForce},
        {199, cPerMetre, "に対する検定(風圧時)_剛性Ki", &TKeisanEccentData::GetStiffness},
        {230, cNewton, "(地震時：面積比例配分)_QE", &TKeisanEccentData::GetLineV},
        {275, cNewton, "(風圧時：面積比例配分)_Qw", &TKeisanEccentData::GetWindLineV},
        {315, cSquareMetre, "(風圧時：面積比例配分)_Aw", &TKeisanEccentData::GetProjectedArea},
    };
    for (const TEccentFamily& f : families)
        if (in(f.First, 20)) {
            const auto [s, d] = ss(f.First, 20);
            c.Value = Fmt(c, f.Source, (Eccent(c.Results, s, d).*f.Get)(SenseIndex(d)), f.Key);
            return true;
        }
    // The storey above's share; none above storey 5.
    static const TEccentFamily upper[] = {
        {250, cNewton, "(地震時：面積比例配分)_QE", &TKeisanEccentData::GetLineV},
        {295, cNewton, "(風圧時：面積比例配分)_Qw", &TKeisanEccentData::GetWindLineV},
    };
    for (const TEccentFamily& f : upper)
        if (in(f.First, 20)) {
            const auto [s, d] = ss(f.First, 20);
            // Storey 5 leaves Value untouched, yet the function still returns true, because the
            // index belongs to this family and needs no further search.
            if (s < 5) c.Value = Fmt(c, f.Source, (Eccent(c.Results, s + 1, d).*f.Get)(SenseIndex(d)), f.Key);
            return true;
        }
    // The first family reads the reduction one storey up, the second two storeys up. Storey 4 thus
    // reads entry 5 in the first and prints nothing in the second, where 4 + 2 passes 5.
    for (const auto& [first, shift] : {std::pair{344, 1}, std::pair{364, 2}})
        if (in(first, 20)) {
            const auto [s, d] = ss(first, 20);
            if (s + shift <= 5) {
                const TKeisanEccentBearQDec* dec = Eccent(c.Results, s, d).GetFinalBearQDec(SenseIndex(d));
                // A missing reduction record leaves Value untouched.
                if (dec) c.Value = Fmt(c, cNone, dec->GetValue(s + shift), "(ラーメン置換：付加軸力)_QG低減");
            }
            return true;
        }
    if (in(154, 5)) {
        c.Value = Fmt(c, cNewton, m.Ai.GetQi(ss(154, 5).first), "鉛直構面の負担水平力（地震力）_地震力Qi");
        return true;
    }
    if (in(220, 5)) {
        c.Value = Fmt(c, cNone, m.Ai.GetCiDash(ss(220, 5).first), "水平構面のねじれ補正係数の算定_Ci’");
        return true;
    }
    if (in(225, 5)) {
        c.Value = Fmt(c, cNone, m.Ai.GetCiDash(ss(225, 5).first), "水平構面の負担水平力（地震力）_Ci");
        return true;
    }
    if (in(270, 5)) {
        const int s = ss(270, 5).first;
        // The area comes from the storey above, so storey 5 has none.
        if (s < 5) c.Value = Fmt(c, cSquareMetre, m.Build.GetDiaphragmRegionArea(s + 1), "(地震時：面積比例配分)_Af");
        return true;
    }
    if (in(335, 5)) {
        const int s = ss(335, 5).first;
        // Storey s is read from element s + 1, so storey 5 needs BL[6].
        c.Value = Fmt(c, cMillimetre, Div100(c.Building.Info.BL[static_cast<size_t>(s) + 1]),
                      "(旧詳細計算法：引張耐力の検定)_階高H");
        return true;
    }
    return false;
}

// The groups cover separate indices; a new tag must not fall into a range that an earlier test
// already claims.
void Rule(TTagCall& c, int Index) {
    for (const TRowTag& t : cRowTags)
        if (t.Index == Index) return RowTag(c, t);
    // Even indices read flag 1 and odd ones flag 2; 12 and 13 print the limit, 14 and 15 the
    // verdict. Index 15 is therefore the verdict from flag 2.
    if (Index >= 12 && Index <= 15) return EccentMark(c, Index % 2 == 0 ? 1 : 2, Index >= 14);
    if (Index == 51 || Index == 52) return EccentMark(c, 1, Index == 52);
    if (FamilyValue(c, Index)) return;
    const TKeisanMain& m = c.Results;
    const TDataWorkKouzou& k = ReportProject(c.State).Kouzou;
    switch (Index) {
        case 22: c.Value = Fmt(c, cNone, k.ZoneFactorZ, "Ai分布と各階地震力の算定_Z"); break;
        case 23: c.Value = Fmt(c, cNone, m.Ai.Rt, "Ai分布と各階地震力の算定_Rt"); break;
        case 24: c.Value = Fmt(c, cNone, k.StandardShear, "Ai分布と各階地震力の算定_Co"); break;
        case 25: c.Value = Fmt(c, cNone, m.Build.SeismicGradeFactor, "Ai分布と各階地震力の算定_耐震倍率"); break;
        case 26: c.Value = Fmt(c, cSecond, m.Ai.PeriodT, "Ai分布と各階地震力の算定_T"); break;
        case 27: c.Value = Fmt(c, cSecond, m.Build.GroundTc, "Ai分布と各階地震力の算定_Tc"); break;
        case 28:
            // The height is the mean of the maximum and eave heights: 8 and 6 give 7.
            c.Value = Fmt(c, cMetre, (m.Build.MaxHeight + m.Build.EaveHeight) / 2, "Ai分布と各階地震力の算定_h");
            break;
        case 29: c.Value = Fmt(c, cNone, m.Ai.PeriodAlpha, "Ai分布と各階地震力の算定_α"); break;
        case 50:
            c.Value = Fmt(c, cPerSquareMetre, m.Wind.VelocityPressure * m.Wind.RoofCf, "風圧力と偏心率の算定_単位風圧力");
            break;
        // Taken from the first row alone, with a blank when the list is empty.
        case 53: c.Value = Rows(c).Count() > 0 ? Rows(c).GetItem(0)->Text(1) : ""; break;
        case 388:
            c.Value = Fmt(c, cNewton, ReportEnv(c.State).BeamEdgeForce, "(引抜力)_TN1，TN2，TN3，T");
            break;
        default: break;
    }
}

// The tag texts in table order.
std::vector<std::string> TagNames() {
    // The order of the calls below fixes every index. Inserting a tag shifts all later ones, so
    // the numbers in cRowTags, FamilyValue and Rule must move with it.
    std::vector<std::string> n;
    auto tag = [&](const std::string& Name) { n.push_back("$" + Name + "$"); };
    auto numbered = [&](const std::string& Base, int From, int To) {
        for (int i = From; i <= To; ++i) tag(Base + std::to_string(i));
    };
    auto perSense = [&](const std::string& Base) {
        // This nesting must mirror StoreySense: storey 5 first, and the senses in cSenses order
        // within it.
        for (int s = 5; s >= 1; --s)
            for (const char* d : cSenses) tag(Base + std::to_string(s) + d);
    };
    auto perStorey = [&](const std::string& Base) {
        for (int s = 5; s >= 1; --s) tag(Base + std::to_string(s));
    };
    const std::string row = "水平力に対する検定82条_";
    numbered(row + "位置", 1, 5);
    numbered(row + "名称", 1, 7);
    numbered("(地震時：偏心率)_偏心率判定", 1, 4);
    numbered(row + "位置", 6, 9);
    numbered(row + "名称", 8, 9);
    for (const char* item : {"Z", "Rt", "Co", "耐震倍率", "T", "Tc", "h", "α"})
        tag(std::string("Ai分布と各階地震力の算定_") + item);
    perSense("風圧力と偏心率の算定_単位風圧力1_");
    tag("風圧力と偏心率の算定_単位風圧力2");
    numbered("(風圧時：偏心率)_偏心率判定", 1, 2);
    tag(row + "名称10");
    for (const char* item : {"G", "ΣD", "e1", "e2", "KT"})
        perSense(std::string("鉛直構面のねじれ補正係数の算定_") + item + "_");
    perStorey("鉛直構面の負担水平力（地震力）_地震力Qi_");
    perSense("に対する検定(地震時)_剛性Ki_");
    perSense("鉛直構面の負担水平力（風圧力）_風圧力Qi_");
    perSense("に対する検定(風圧時)_剛性Ki_");
    tag(row + "判定1");
    perStorey("水平構面のねじれ補正係数の算定_Ci’_");
    perStorey("水平構面の負担水平力（地震力）_Ci_");
    perSense("(地震時：面積比例配分)_QE1_");
    perSense("(地震時：面積比例配分)_QE2_");
    perStorey("(地震時：面積比例配分)_Af_");
    perSense("(風圧時：面積比例配分)_Qw1_");
    perSense("(風圧時：面積比例配分)_Qw2_");
    perSense("(風圧時：面積比例配分)_Aw_");
    perStorey("(旧詳細計算法：引張耐力の検定)_階高H_");
    numbered(row + "位置", 10, 11);
    numbered(row + "名称", 11, 12);
    perSense("(ラーメン置換：付加軸力)_QG低減1_");
    perSense("(ラーメン置換：付加軸力)_QG低減2_");
    tag(row + "判定2");
    tag(row + "名称13");
    tag(row + "位置12");
    tag(row + "名称14");
    tag("(引抜力)_TN1，TN2，TN3，T");
    numbered(row + "判定", 3, 6);
    tag(row + "名称15");
    // Catches an added or lost name the first time the table is built. Two swapped names keep the
    // count and pass unnoticed.
    if (n.size() != cTagCount) throw EAssertionFailed("水平力の検定の表の数が合いません");
    return n;
}

// Plain function pointers carry no data, so the tag index is built into a separate instance for
// each tag.
template <int I>
void IndexedRule(TTagCall& c) {
    Rule(c, I);
}

// Expands the sequence 0, 1, 2 and so on into an array whose element i calls Rule with i.
template <size_t... I>
std::array<void (*)(TTagCall&), sizeof...(I)> RuleArray(std::index_sequence<I...>) {
    return {&IndexedRule<static_cast<int>(I)>...};
}

}  // namespace

std::span<const TReportTagRule> AllowableStressTable2() {
    // Each rule is given a pointer into these strings, so the list must exist before the rules and
    // must not change afterwards.
    static const std::vector<std::string> names = TagNames();
    static const std::vector<TReportTagRule> rules = [] {
        const auto fns = RuleArray(std::make_index_sequence<cTagCount>());
        std::vector<TReportTagRule> r;
        // Name and function are joined by position alone.
        for (size_t i = 0; i < names.size(); ++i) r.push_back({names[i].c_str(), fns[i]});
        return r;
    }();
    // The returned span stays valid because it views a static vector.
    return rules;
}

void InstallAllowableStressTable2() { SetAllowableStressTable2(AllowableStressTable2()); }
