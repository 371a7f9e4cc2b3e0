/*
 * Expands the tags in a text of the wall-quantity report into output lines. ExpandWallQuantityTags
 * clears the output, runs the tag table over the text, lets the chapter quantities add theirs, and
 * falls back to the plain text when nothing was written. The table is built once from a fixed list
 * of names, and a rule defined here wins over the allowable-stress rule of the same name. A rule
 * takes its data from the calculation settings, the project or the work rows reached through the
 * call, and answers by setting one value, adding lines or returning one text per row.
 * InstallWallQuantityExpander must have run before the report's templates can reach this
 * expansion.
 */
#include "report/tags/wall_quantity_tags.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "core/settings/project_settings.h"
#include "report/pages/report_format.h"
#include "report/composition/report_window_state.h"
#include "report/tables/report_work.h"
#include "report/composition/tag_rule_helpers.h"
#include "report/template/template_run.h"

namespace {

using namespace report_tags;
using TOpt = std::optional<std::string>;

// The section whose unit list SiteValue reads; the item numbers 6, 7 and 8 given by the site tags
// are positions in that list.
constexpr int cSeinouSection = 15;

// These three accessors hand out references, not copies, so what they return lasts only as long as
// the state behind the call.
const TKeisanEnv& Env(const TTagCall& c) { return ReportEnv(c.State); }
const TDataWorkKouzou& Kouzou(const TTagCall& c) { return ReportProject(c.State).Kouzou; }
const TStatement_Work& Work(const TTagCall& c) { return c.State.Work; }

// Fills a storey column for a list of work rows. Storey takes the floor number out of a row, which
// lets one template serve lists with different row types.
template <class TList, class FStorey>
void PlainStoreys(TTagCall& c, const TList& List, FStorey Storey) {
    // Built before the row loop and captured by reference, so one label object serves the whole
    // list; making it inside the lambda would start afresh on each row.
    TStoreyLabel label(TStoreyStyle::Plain, false, StoreyCount(c));
    EachRow(c, List, [&](const auto& r, int) -> TOpt { return label(Storey(r)); });
}

// A site value of the performance method in its setting, with the label.
void SiteValue(TTagCall& c, uint8_t Source, double Value, size_t Item) {
    // An item past the end of the unit list gets a default unit instead of a read beyond the span:
    // with eight units, item 7 still finds its own and item 8 takes the default.
    const std::span<const TStaUnit> units = ChapterUnits(Env(c), cSeinouSection);
    c.Value = FormatValue(c.Results, Source, Value, Item < units.size() ? units[Item] : TStaUnit{}, true);
}

// The calculation-setting listing ------------------------------------------

std::string OnOff(bool V, const char* On = "する", const char* Off = "しない") { return V ? On : Off; }
// Puts a space before the unit, so 900 gives "900 ㎜"; the lines of the 見付幅 setting build their
// text themselves, without the space.
std::string SpacedMm(double V) { return FloatToStrTrim(V) + " ㎜"; }

// Pick chooses an entry by the value of NValueUnderColmWay, so the order here is bound to the
// values of that setting.
constexpr const char* cUnderColumnShare[] = {"距離の比の逆数", "面積の比の逆数"};
// Chosen in the same way by HiuchiKuga; reordering the entries would change the printed meaning of
// stored settings.
constexpr const char* cBraceDivision[] = {"横架材で囲まれた区画", "耐力壁線間床区画"};

// Builds the listing as pairs of item and setting. The two listing tags each call this and print
// one half, and the line count takes its size, so a row added or made conditional here stays in
// step in all three.
std::vector<std::pair<std::string, std::string>> SettingLines(const TKeisanEnv& e, const TDataWorkKouzou& k) {
    std::vector<std::pair<std::string, std::string>> l;
    auto add = [&](const char* Item, std::string Setting) { l.emplace_back(Item, std::move(Setting)); };
    // One grade is enough: a project with a wind grade and no seismic grade still lists the rows
    // for graded buildings.
    const bool graded = k.SeismicGrade != 0 || k.WindGrade != 0;
    add("床面積に吹抜け面積を加算", OnOff(e.HoleSpace));
    add("小屋裏面積を最下階まで加算", OnOff(e.KoyaUraFlr));
    add("小屋裏面積が1/8以下でも加算", OnOff(e.KoyaUra1_8));
    // This setting is a choice between two floor areas, so both texts are passed in place of the
    // default する and しない.
    add("1/4バランスで使用する床面積", OnOff(e.BalanceFlpl, "性能表示の壁量計算用", "建築基準法"));
    add("1/4バランスがNGの場合に偏心率による検定", OnOff(e.BalanceNGEccent));
    add("偏心率計算で性能表示の壁量を使用", OnOff(e.EccentWallCompEffic));
    // Mode 0 prints the member face alone, while modes 1 and 2 add the distance, so mode 1 with 50
    // gives "部材芯＋50㎜". Another value leaves the setting empty but keeps the row, so the item and
    // setting columns still match line for line.
    add("見付幅", e.Mitsu == 0   ? std::string("部材面")
                  : e.Mitsu == 1 ? "部材芯＋" + FloatToStrTrim(e.MitsuDist) + "㎜"
                  : e.Mitsu == 2 ? "部材面＋" + FloatToStrTrim(e.MitsuDist) + "㎜"
                                 : std::string());
    add("Ｎ値計算の最寄距離", SpacedMm(e.NValueDist));
    add("Ｎ値計算で下階柱への配分方法", Pick(cUnderColumnShare, e.NValueUnderColmWay));
    add("Ｎ値計算で準耐力壁と腰壁等を考慮", OnOff(e.NValueZatuWall));
    // The horizontal brace rows depend on the grades alone; the N-value option does not bring them
    // in.
    if (graded) {
        add("火打ち構面の倍率計算に接続梁背の平均値を使用", OnOff(e.HiucKMenAve));
        add("火打ち構面の倍率計算で区画内の最小倍率を使用", OnOff(e.HiucKMenMin));
        add("火打ち構面の区画", Pick(cBraceDivision, e.HiuchiKuga));
    }
    add("耐力壁の高さ制限(最小値)", SpacedMm(e.TWallHeight));
    // A wider condition than the one above: these limits are also listed for an ungraded building
    // once the N-value calculation counts the secondary walls.
    if (graded || e.NValueZatuWall) {
        add("準耐力壁・腰壁等の高さ制限(最小値)", SpacedMm(e.ZyuTWallHeight));
        add("準耐力壁・腰壁等の長さ制限(最小値)", SpacedMm(e.ZyuTWallLongMin));
        add("準耐力壁・腰壁等の長さ制限(最大値)", SpacedMm(e.ZyuTWallLongMax));
        add("腰壁等の耐力の扱い", OnOff(e.KosiWallNoForce, "耐力に含めない", "耐力に含める"));
    }
    add("筋かいの高さ/幅の比(最大値)", FloatToStrTrim(e.SujiWHRate));
    add("筋かいの幅制限(最小値)", SpacedMm(e.SujiWLimit));
    add("斜め壁の耐力を考慮", OnOff(e.WallSlant));
    return l;
}

// Items of a row that continues its group print the ditto mark.
std::string Lead(uint8_t FirstLine, const std::string& Item) { return FirstLine != 1 ? std::string(cDitto) : Item; }

// Maps a tag to the rule defined here. The keys are views of string literals, which live as long
// as the program, and the map is built on the first call. Each rule is a lambda without captures,
// as the plain function pointer requires, so all it knows must come through the call.
const std::map<std::string_view, void (*)(TTagCall&)>& OwnRules() {
    static const std::map<std::string_view, void (*)(TTagCall&)> rules = {
        // Calculation settings.
        {"$計算設定_項目$",
         [](TTagCall& c) {
             // Prints the first half of each pair; the setting tag walks a freshly built but
             // identical list, which keeps the two columns level.
             for (const auto& l : SettingLines(Env(c), Kouzou(c))) c.AddLine(l.first);
         }},
        {"$計算設定_設定$",
         [](TTagCall& c) {
             for (const auto& l : SettingLines(Env(c), Kouzou(c))) c.AddLine(l.second);
         }},

        // Column-head and column-foot joints.
        {"$柱頭柱脚接合部_位置1$", [](TTagCall& c) { EachRow(c, Work(c).Chutou, [](const auto& r, int) -> TOpt { return r.FromText; }); }},
        {"$柱頭柱脚接合部_位置2$",
         [](TTagCall& c) { EachRow(c, Work(c).Chutou, [](const auto& r, int) -> TOpt { return r.Flag(5) != 0 ? r.ToText : ""; }); }},
        {"$柱頭柱脚接合部_筋交い－側$", [](TTagCall& c) { EachRow(c, Work(c).Chutou, [](const auto& r, int) -> TOpt { return r.Text(1); }); }},
        {"$柱頭柱脚接合部_筋交い＋側$", [](TTagCall& c) { EachRow(c, Work(c).Chutou, [](const auto& r, int) -> TOpt { return r.Text(2); }); }},
        {"$柱頭柱脚接合部_階$", [](TTagCall& c) { PlainStoreys(c, Work(c).Chutou, [](const auto& r) { return r.Floor; }); }},
        {"$柱頭柱脚接合部_仕様$", [](TTagCall& c) { EachRow(c, Work(c).Chutou, [](const auto& r, int) -> TOpt { return r.Text(3); }); }},
        {"$柱頭柱脚接合部_判定1$", [](TTagCall& c) { EachRow(c, Work(c).Chutou, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(1), "-"); }); }},
        {"$柱頭柱脚接合部_判定2$", [](TTagCall& c) { EachRow(c, Work(c).Chutou, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(2), "-"); }); }},
        {"$柱頭柱脚接合部_通り$", [](TTagCall& c) { EachRow(c, Work(c).Chutou, [](const auto& r, int) -> TOpt { return r.AxisText; }); }},
        {"$柱頭柱脚接合部_位置3$", [](TTagCall& c) { EachRow(c, Work(c).Chutou, [](const auto& r, int) -> TOpt { return r.FromText; }); }},
        {"$柱頭柱脚接合部_位置4$", [](TTagCall& c) { EachRow(c, Work(c).Chutou, [](const auto& r, int) -> TOpt { return r.ToText; }); }},
        {"$柱頭柱脚接合部_記号1$", [](TTagCall& c) { EachRow(c, Work(c).Chutou, [](const auto& r, int) -> TOpt { return r.Text(4); }); }},
        {"$柱頭柱脚接合部_記号2$", [](TTagCall& c) { EachRow(c, Work(c).Chutou, [](const auto& r, int) -> TOpt { return r.Text(5); }); }},
        {"$柱頭柱脚接合部_記号3$", [](TTagCall& c) { EachRow(c, Work(c).Chutou, [](const auto& r, int) -> TOpt { return r.Text(6); }); }},

        // Site values and rows of the performance method.
        {"$地域地震係数Z$", [](TTagCall& c) { SiteValue(c, 0, Kouzou(c).ZoneFactorZ, 6); }},
        {"$基準風速Vo$", [](TTagCall& c) { SiteValue(c, 17, static_cast<double>(Kouzou(c).WindSpeedVo), 7); }},
        {"$積雪量H$", [](TTagCall& c) { SiteValue(c, 2, static_cast<double>(Kouzou(c).SnowDepth), 8); }},
        {"$性能表示の壁量_階$", [](TTagCall& c) { PlainStoreys(c, Work(c).Seinou, [](const auto& r) { return r.Floor; }); }},
        {"$性能表示の壁量_計算式$", [](TTagCall& c) { EachRow(c, Work(c).Seinou, [](const auto& r, int) -> TOpt { return r.Text(1); }); }},
        {"$性能表示の壁量_方向$", [](TTagCall& c) { EachRow(c, Work(c).Seinou, [](const auto& r, int) -> TOpt { return r.Direction; }); }},
        {"$性能表示の壁量_通り$", [](TTagCall& c) { EachRow(c, Work(c).Seinou, [](const auto& r, int) -> TOpt { return r.AxisText; }); }},
        {"$性能表示の壁量_位置1$", [](TTagCall& c) { EachRow(c, Work(c).Seinou, [](const auto& r, int) -> TOpt { return r.FromText; }); }},
        {"$性能表示の壁量_位置2$", [](TTagCall& c) { EachRow(c, Work(c).Seinou, [](const auto& r, int) -> TOpt { return r.ToText; }); }},
        {"$性能表示の壁量_記号1$", [](TTagCall& c) { EachRow(c, Work(c).Seinou, [](const auto& r, int) -> TOpt { return r.Text(2); }); }},
        {"$性能表示の壁量_記号2$", [](TTagCall& c) { EachRow(c, Work(c).Seinou, [](const auto& r, int) -> TOpt { return r.Text(3); }); }},
        {"$性能表示の壁量_記号3$", [](TTagCall& c) { EachRow(c, Work(c).Seinou, [](const auto& r, int) -> TOpt { return r.Text(4); }); }},
        {"$性能表示の壁量_(地震)判定$",
         [](TTagCall& c) {
             // Read once before the rows. With a seismic grade of 0 each row prints "-", whatever
             // its flag holds.
             const bool graded = Kouzou(c).SeismicGrade != 0;
             EachRow(c, Work(c).Seinou, [&](const auto& r, int) -> TOpt { return graded ? OkNg(r.Flag(1), "-") : "-"; });
         }},
        {"$性能表示の壁量_(風圧)判定$",
         [](TTagCall& c) {
             // Wind has its own grade: with a seismic grade of 2 and a wind grade of 0, the
             // earthquake column shows judgements while this one shows dashes.
             const bool graded = Kouzou(c).WindGrade != 0;
             EachRow(c, Work(c).Seinou, [&](const auto& r, int) -> TOpt { return graded ? OkNg(r.Flag(2), "-") : "-"; });
         }},

        // Bearing wall lines.
        {"$耐力壁線のチェック_階$", [](TTagCall& c) { PlainStoreys(c, Work(c).Tairyoku, [](const auto& r) { return r.Floor; }); }},
        {"$耐力壁線のチェック_方向$", [](TTagCall& c) { EachRow(c, Work(c).Tairyoku, [](const auto& r, int) -> TOpt { return r.Direction; }); }},
        {"$耐力壁線のチェック_通り$", [](TTagCall& c) { EachRow(c, Work(c).Tairyoku, [](const auto& r, int) -> TOpt { return r.AxisText; }); }},
        {"$耐力壁線のチェック_区分1$", [](TTagCall& c) { EachRow(c, Work(c).Tairyoku, [](const auto& r, int) -> TOpt { return r.Text1; }); }},
        {"$耐力壁線のチェック_区分2$", [](TTagCall& c) { EachRow(c, Work(c).Tairyoku, [](const auto& r, int) -> TOpt { return r.Text2; }); }},
        {"$筋かいの有無$", [](TTagCall& c) { c.Value = c.Results.FlplPower.HasBraces != 0 ? "8" : "12"; }},

        // Floor ratios.
        {"$床倍率_階$", [](TTagCall& c) { PlainStoreys(c, Work(c).Yuka, [](const auto& r) { return r.Floor; }); }},
        {"$床倍率_方向$", [](TTagCall& c) { EachRow(c, Work(c).Yuka, [](const auto& r, int) -> TOpt { return r.Direction; }); }},
        {"$床倍率_区間$", [](TTagCall& c) { EachRow(c, Work(c).Yuka, [](const auto& r, int) -> TOpt { return r.AxisText; }); }},
        {"$床倍率_記号$", [](TTagCall& c) { EachRow(c, Work(c).Yuka, [](const auto& r, int) -> TOpt { return r.Text1; }); }},
        {"$床倍率_区分$", [](TTagCall& c) { EachRow(c, Work(c).Yuka, [](const auto& r, int) -> TOpt { return r.Text2; }); }},
        {"$床倍率_本数$",
         [](TTagCall& c) {
             // The count belongs to the first line of a group, where Flag(4) is 1. Other lines
             // return no value at all, unlike the judgement columns, which print the ditto mark
             // there.
             EachRow(c, Work(c).Yuka, [](const auto& r, int) -> TOpt {
                 return r.Flag(4) == 1 ? TOpt(IntToStr(r.Int1)) : std::nullopt;
             });
         }},
        {"$床倍率_判定1$", [](TTagCall& c) { EachRow(c, Work(c).Yuka, [](const auto& r, int) -> TOpt { return Lead(r.Flag(4), OkNg(r.Flag(1), "-")); }); }},
        {"$床倍率_判定2$",
         [](TTagCall& c) {
             // The ditto test comes before the grade. Without a seismic grade, a row with Flag(4)
             // of 1 prints "-" and a row with Flag(4) of 2 still prints the ditto mark.
             const bool graded = Kouzou(c).SeismicGrade != 0;
             EachRow(c, Work(c).Yuka, [&](const auto& r, int) -> TOpt { return Lead(r.Flag(4), graded ? OkNg(r.Flag(2), "-") : "-"); });
         }},
        {"$床倍率_判定3$",
         [](TTagCall& c) {
             // The wind counterpart reads Flag(3) and the wind grade, but groups its rows by the
             // same Flag(4), so the ditto marks of the judgement columns fall on the same rows.
             const bool graded = Kouzou(c).WindGrade != 0;
             EachRow(c, Work(c).Yuka, [&](const auto& r, int) -> TOpt { return Lead(r.Flag(4), graded ? OkNg(r.Flag(3), "-") : "-"); });
         }},

        // Girths and through columns: the conditions of the settings, then the rows.
        {"$胴差と通し柱_記号$",
         [](TTagCall& c) {
             // Takes one line per entry of the settings, not per calculated row, so its length
             // follows ColmDusa.
             for (const TColmDusa& d : Env(c).ColmDusa) c.AddLine(d.Code);
         }},
        {"$胴差と通し柱_条件$",
         [](TTagCall& c) {
             // The condition names come from a fixed list, while the symbol, required ratio and
             // joint columns loop over ColmDusa. The columns read across correctly only while both
             // have the same order and length.
             for (const char* name : DousaJointCaseNames) c.AddLine(name);
         }},
        {"$胴差と通し柱_必要倍率$",
         [](TTagCall& c) {
             for (const TColmDusa& d : Env(c).ColmDusa) c.AddLine(FloatToStrTrim(d.Required));
         }},
        {"$胴差と通し柱_仕口$",
         [](TTagCall& c) {
             for (const TColmDusa& d : Env(c).ColmDusa) c.AddLine(d.Joint);
         }},
        {"$胴差と通し柱_階$", [](TTagCall& c) { PlainStoreys(c, Work(c).Dousashi, [](const auto& r) { return r.Floor; }); }},
        {"$胴差と通し柱_柱位置$", [](TTagCall& c) { EachRow(c, Work(c).Dousashi, [](const auto& r, int) -> TOpt { return r.FromText; }); }},
        {"$胴差と通し柱_横架材$", [](TTagCall& c) { EachRow(c, Work(c).Dousashi, [](const auto& r, int) -> TOpt { return Lead(r.Flag2, r.ToText); }); }},
        {"$胴差と通し柱_条件記号$", [](TTagCall& c) { EachRow(c, Work(c).Dousashi, [](const auto& r, int) -> TOpt { return Lead(r.Flag2, r.Text(1)); }); }},
        {"$胴差と通し柱_接合部$", [](TTagCall& c) { EachRow(c, Work(c).Dousashi, [](const auto& r, int) -> TOpt { return Lead(r.Flag2, r.Text(2)); }); }},
        {"$胴差と通し柱_補助金物$", [](TTagCall& c) { EachRow(c, Work(c).Dousashi, [](const auto& r, int) -> TOpt { return r.Text(3); }); }},
        {"$胴差と通し柱_判定$", [](TTagCall& c) { EachRow(c, Work(c).Dousashi, [](const auto& r, int) -> TOpt { return Lead(r.Flag2, OkNg(r.Flag1, "-")); }); }},

        // Perimeter horizontal members: the locations of the settings, then the rows.
        {"$外周横架材_記号$",
         [](TTagCall& c) {
             // As with the girth conditions, the symbols come from the settings and the location
             // names from a fixed list, so the order of OutBeamEdge has to match that list.
             for (const TOutBeamEdge& e : Env(c).OutBeamEdge) c.AddLine(e.Symbol);
         }},
        {"$外周横架材_部位$",
         [](TTagCall& c) {
             for (const char* name : OuterBeamJointCaseNames) c.AddLine(name);
         }},
        {"$外周横架材_必要倍率$",
         [](TTagCall& c) {
             // Four fixed lines that state the rule without calculating it: 8 × 0.5 × 0.185 is
             // 0.74 and would stand, while 6 × 0.5 × 0.185 is 0.555 and would be raised to 0.7.
             // The braces form one initializer list, so cDitto has to have the same type as the
             // literals.
             for (const char* line : {"耐力壁線間距離×存在床倍率×0.185", "（0.7以下の時は0.7とする）", cDitto, "0.7"})
                 c.AddLine(line);
         }},
        {"$外周横架材_階$", [](TTagCall& c) { PlainStoreys(c, Work(c).Gaisyuu, [](const auto& r) { return r.Floor; }); }},
        {"$外周横架材_横架材$", [](TTagCall& c) { EachRow(c, Work(c).Gaisyuu, [](const auto& r, int) -> TOpt { return Lead(r.Flag(3), r.PointText); }); }},
        {"$外周横架材_部位記号$",
         [](TTagCall& c) {
             // Two tests in order: a row whose Flag(3) is not 1 prints the ditto mark, and only
             // then does a Flag(2) other than 1 give "-". With Flag(3) and Flag(2) both 1 the
             // symbol itself appears.
             EachRow(c, Work(c).Gaisyuu, [](const auto& r, int) -> TOpt { return Lead(r.Flag(3), r.Flag(2) != 1 ? "-" : r.Text(1)); });
         }},
        {"$外周横架材_接合部$",
         [](TTagCall& c) {
             // Uses the same two tests as the location symbol, so dashes and ditto marks fall on
             // the same rows in both columns.
             EachRow(c, Work(c).Gaisyuu, [](const auto& r, int) -> TOpt { return Lead(r.Flag(3), r.Flag(2) != 1 ? "-" : r.Text(2)); });
         }},
        {"$外周横架材_補助金物$", [](TTagCall& c) { EachRow(c, Work(c).Gaisyuu, [](const auto& r, int) -> TOpt { return r.Text(3); }); }},
        {"$外周横架材_判定$", [](TTagCall& c) { EachRow(c, Work(c).Gaisyuu, [](const auto& r, int) -> TOpt { return Lead(r.Flag(3), OkNg(r.Flag(1), "-")); }); }},
        {"$外周横架材_方向$", [](TTagCall& c) { EachRow(c, Work(c).Gaisyuu, [](const auto& r, int) -> TOpt { return r.Direction; }); }},
        {"$外周横架材_区間1$", [](TTagCall& c) { EachRow(c, Work(c).Gaisyuu, [](const auto& r, int) -> TOpt { return r.AxisText1; }); }},
        {"$外周横架材_区間2$", [](TTagCall& c) { EachRow(c, Work(c).Gaisyuu, [](const auto& r, int) -> TOpt { return r.AxisText2; }); }},

        // Material quantities.
        {"$使用材料_数量$",
         [](TTagCall& c) {
             // A Number of 0 prints the ditto mark and not "0"; 12 prints "12".
             EachRow(c, Work(c).Zairyou, [](const auto& r, int) -> TOpt { return r.Number != 0 ? IntToStr(r.Number) : cDitto; });
         }},
    };
    return rules;
}

// The tags in search order.
constexpr const char* cNames[] = {
    "$工事名$", "$階数$", "$屋根$", "$建物用途$", "$建設地$", "$積雪地域$", "$雪止め$", "$地表面粗度区分$", "$地盤種別$", "$耐震等級$", "$耐風等級$", "$耐積雪等級$",
    "$降順階$", "$使用材料_記号$", "$使用材料_名称$", "$使用材料_種類$", "$使用材料_数量$", "$部材_No$", "$部材_名称$", "$部材_材種$", "$バランスよい壁_階$", "$バランスよい壁_方向$", "$バランスよい壁_1/4境界$", "$バランスよい壁_通り$",
    "$バランスよい壁_充足率判定$", "$バランスよい壁_壁率比判定$", "$屋根仕様$", "$床面積割増$", "$壁量チェック_階1$", "$壁量チェック_階2$", "$壁量チェック_記号$", "$壁量チェック_方向$", "$壁量チェック_通り$", "$壁量チェック_位置1$", "$壁量チェック_地震力判定$", "$壁量チェック_風圧力判定$",
    "$柱頭柱脚接合部_位置1$", "$柱頭柱脚接合部_位置2$", "$柱頭柱脚接合部_筋交い－側$", "$柱頭柱脚接合部_筋交い＋側$", "$柱頭柱脚接合部_階$", "$柱頭柱脚接合部_仕様$", "$柱頭柱脚接合部_判定1$", "$柱頭柱脚接合部_判定2$", "$地域地震係数Z$", "$基準風速Vo$", "$性能表示の壁量_階$", "$性能表示の壁量_計算式$",
    "$性能表示の壁量_方向$", "$性能表示の壁量_通り$", "$性能表示の壁量_位置1$", "$性能表示の壁量_位置2$", "$性能表示の壁量_記号1$", "$性能表示の壁量_記号2$", "$性能表示の壁量_記号3$", "$性能表示の壁量_(地震)判定$", "$性能表示の壁量_(風圧)判定$", "$耐力壁線のチェック_階$", "$耐力壁線のチェック_方向$", "$耐力壁線のチェック_通り$",
    "$耐力壁線のチェック_区分1$", "$耐力壁線のチェック_区分2$", "$筋かいの有無$", "$床倍率_階$", "$床倍率_方向$", "$床倍率_区間$", "$床倍率_記号$", "$床倍率_区分$", "$床倍率_本数$", "$床倍率_判定1$", "$床倍率_判定2$", "$床倍率_判定3$",
    "$胴差と通し柱_記号$", "$胴差と通し柱_条件$", "$胴差と通し柱_必要倍率$", "$胴差と通し柱_階$", "$胴差と通し柱_柱位置$", "$胴差と通し柱_横架材$", "$胴差と通し柱_条件記号$", "$胴差と通し柱_接合部$", "$胴差と通し柱_補助金物$", "$胴差と通し柱_判定$", "$外周横架材_記号$", "$外周横架材_部位$",
    "$外周横架材_必要倍率$", "$外周横架材_階$", "$外周横架材_横架材$", "$外周横架材_部位記号$", "$外周横架材_接合部$", "$外周横架材_補助金物$", "$外周横架材_判定$", "$壁量チェック_形状$", "$1階RC混構造$", "$1階RC混構造_基礎$", "$壁量チェック_位置2$", "$壁量チェック_記号1$",
    "$壁量チェック_記号2$", "$壁量チェック_記号3$", "$胴差と通し柱_仕口$", "$外周横架材_方向$", "$外周横架材_区間1$", "$外周横架材_区間2$", "$計算設定_項目$", "$計算設定_設定$", "$柱頭柱脚接合部_通り$", "$柱頭柱脚接合部_位置3$", "$柱頭柱脚接合部_位置4$", "$柱頭柱脚接合部_記号1$",
    "$柱頭柱脚接合部_記号2$", "$柱頭柱脚接合部_記号3$", "$バランスよい壁_検定$", "$使用材料_名称1$", "$積雪荷重_垂直積雪量$", "$積雪荷重_積雪単位重量$", "$積雪荷重_雪止め$", "$積雪荷重_耐積雪倍率$", "$使用材料_名称2$", "$仮定荷重_No$", "$仮定荷重_No1$", "$仮定荷重_No2$",
    "$仮定荷重_No3$", "$仮定荷重_名称1$", "$仮定荷重_名称2$", "$仮定荷重_名称3$", "$仮定荷重_階1$", "$仮定荷重_階2$", "$風圧力_速度圧q$", "$風圧力_耐風倍率$", "$風圧力_Er$", "$風圧力_Gf$", "$風圧力_Vo$", "$風圧力_H$",
    "$風圧力_Zb$", "$風圧力_ZG$", "$風圧力_α$", "$風圧力_屋根面のCpe風上面$", "$風圧力_屋根面のCpe風下面$", "$風圧力_壁面のCpe風上壁面$", "$風圧力_壁面のCpe風下壁面$", "$風圧力_Cpi$", "$使用材料_寸法$", "$基礎の検定_位置1$", "$基礎の検定_位置2$", "$基礎の検定_位置3$",
    "$基礎の検定_名称1$", "$基礎の検定_名称2$", "$基礎の検定_名称3$", "$基礎の検定_名称4$", "$基礎の検定_名称5$", "$基礎の検定_名称6$", "$基礎の検定_名称7$", "$布基礎の長期接地圧と底盤の検定_fe$", "$布基礎の長期接地圧と底盤の検定_基礎平均自重$", "$基礎の検定_位置4$", "$基礎の検定_位置5$", "$基礎の検定_判定1$",
    "$基礎の検定_判定2$", "$基礎の検定_判定3$", "$基礎の検定_判定4$", "$基礎の検定_判定5$", "$基礎の検定_判定6$", "$基礎の検定_判定7$", "$基礎の検定_位置6$", "$基礎の検定_位置7$", "$基礎の検定_名称8$", "$脚部軸力_階高1$", "$脚部軸力_階高2$", "$脚部軸力_階高3$",
    "$脚部軸力_階高4$", "$脚部軸力_階高5$", "$基礎の検定_判定8$", "$基礎の検定_位置8$", "$基礎の検定_許容地耐力fe$", "$転倒モーメントによる短期接地圧_qa$", "$基礎の検定_転倒ﾓｰﾒﾝﾄ図心$", "$基礎の検定_転倒ﾓｰﾒﾝﾄ重心$", "$の検定_ΣW，ΣW1，W0，WB1$", "$の検定_ΣW，ΣW1，W0，WB2$", "$の検定_ΣW，ΣW1，W0，WB3$", "$の検定_ΣW，ΣW1，W0，WB4$",
    "$鉛直荷重と局部荷重_位置1$", "$鉛直荷重と局部荷重_位置2$", "$鉛直荷重と局部荷重_位置3$", "$鉛直荷重と局部荷重_位置4$", "$鉛直荷重と局部荷重_位置5$", "$鉛直荷重と局部荷重_位置6$", "$鉛直荷重と局部荷重_位置7$", "$鉛直荷重と局部荷重_位置8$", "$鉛直荷重と局部荷重_名称1$", "$鉛直荷重と局部荷重_名称2$", "$鉛直荷重と局部荷重_名称3$", "$鉛直荷重と局部荷重_名称4$",
    "$鉛直荷重と局部荷重_名称5$", "$鉛直荷重と局部荷重_名称6$", "$鉛直荷重と局部荷重_名称7$", "$鉛直荷重と局部荷重_名称8$", "$鉛直荷重と局部荷重_名称9$", "$鉛直荷重と局部荷重_名称10$", "$鉛直荷重と局部荷重_判定1$", "$鉛直荷重と局部荷重_判定2$", "$鉛直荷重と局部荷重_判定3$", "$鉛直荷重と局部荷重_判定4$", "$鉛直荷重と局部荷重_判定5$", "$鉛直荷重と局部荷重_壁面のCpe風上壁面$",
    "$鉛直荷重と局部荷重_壁面のCpe風下壁面$", "$鉛直荷重と局部荷重_Cpi$", "$軒、けらばの局部荷重に対する検定(垂木)_速度圧q$", "$(母屋の局部荷重伝達)_速度圧q$", "$耐風梁の面外風圧力に対する検定_速度圧q$", "$鉛直荷重と局部荷重_判定6$", "$鉛直荷重と局部荷重_判定7$", "$鉛直荷重と局部荷重_判定8$", "$鉛直荷重と局部荷重_判定9$", "$積雪量H$",
};
// Stops the build when a name is added or dropped without changing the count. It checks the number
// of names only: a misspelt or repeated one passes.
static_assert(std::size(cNames) == 214);

// A rule of its own, else the allowable-stress rule of the same name.
const std::vector<TReportTagRule>& Table() {
    // The lambda runs once, on the first call, and the finished vector is not changed afterwards,
    // so pointers and spans into it stay valid for the rest of the program.
    static const std::vector<TReportTagRule> table = [] {
        std::vector<TReportTagRule> t;
        for (const char* name : cNames) {
            // Looking here first is what lets a tag of this report replace the allowable-stress
            // rule of the same name.
            const auto own = OwnRules().find(name);
            if (own != OwnRules().end()) {
                t.push_back({name, own->second});
            } else if (const TReportTagRule* shared = FindAllowableStressTag(name)) {
                // Only the rule is borrowed; the name stays the one from the list above. A name
                // found in neither place gets no entry, so the table can be shorter than the list.
                t.push_back({name, shared->Rule});
            }
        }
        return t;
    }();
    return table;
}

}  // namespace

// A view of the static table, which the caller may keep but does not own.
std::span<const TReportTagRule> WallQuantityTagTable() { return Table(); }

// Compares whole names from the front and returns the first match, or null for a name without an
// entry. The pointer leads into the static table and must not be freed.
const TReportTagRule* FindWallQuantityTag(std::string_view Name) {
    for (const TReportTagRule& r : Table())
        if (Name == r.Name) return &r;
    return nullptr;
}

// Builds the listing and counts it, so the conditions are not repeated here. An ungraded building
// gives 14 lines, or 18 when the N-value calculation counts the secondary walls; a graded one
// gives 21.
int WallQuantitySettingLineCount(const TKeisanEnv& Env, const TDataWorkFile& Project) {
    return static_cast<int>(SettingLines(Env, Project.Kouzou).size());
}

// Whatever Out held before is lost. Text is passed by reference through both expansion steps, so
// the second sees it as the first left it.
void ExpandWallQuantityTags(const BuildingModel& Building, const TKeisanMain& Results, const TReportWindowState& Window,
                            std::string& Text, TStringList& Out, uint8_t Chapter, int32_t Width) {
    Out.Clear();
    TTagCall call(Building, Results, Window, Out, Width);
    // Has to be set before the table runs, because the rules, including the borrowed ones, see the
    // units choice only through the call.
    call.WallQuantityUnits = true;
    RunTagTable(call, Text, Table());
    // Runs after the tags, so lines for the quantities are added to an output the tag rules may
    // already have filled.
    ExpandChapterQuantities(Building, Results, Window, Text, Out, cWallQuantityReport, Chapter);
    // A text for which neither step produced a line is passed on as it stands, as a single line.
    if (Out.Count() == 0) Out.Add(Text);
}

// Registers the expansion under the report's key; a text expanded before this call does not come
// through here.
void InstallWallQuantityExpander() {
    SetReportTextExpander(cWallQuantityReport, [](const BuildingModel& Building, const TKeisanMain& Results,
                                                  const TReportWindowState& Window, std::string& Text,
                                                  TStringList& Out, int32_t Argument, uint8_t PageKind) {
        // The last two arguments change places: the page kind is the chapter, and the general
        // argument is the width. Passing them straight through would compile, since both are
        // integers, and would select the wrong chapter.
        ExpandWallQuantityTags(Building, Results, Window, Text, Out, PageKind, Argument);
    });
}
