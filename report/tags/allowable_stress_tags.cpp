// The first tag table of the allowable-stress report: building outline and
// design policy, members, materials, assumed loads and wind, the
// calculation-setting listing, wall quantities, balance and walls on beams,
// program and check list, roofing, foundations and the vertical and local
// loads. The wall-quantity report reuses these rules by name.

#include <optional>
#include <utility>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/settings/feature_switches.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "core/settings/program_ini.h"
#include "core/settings/project_settings.h"
#include "core/text/text_helpers.h"
#include "core/paths/version_info.h"
#include "model/tables/level_heights.h"
#include "platform/sysutils.h"
#include "report/pages/report_format.h"
#include "report/composition/report_window_state.h"
#include "report/tables/axis_labels.h"
#include "report/composition/tag_expansion.h"
#include "report/composition/tag_rule_helpers.h"

namespace {

// Blocks of StaUnitSections the tags take their settings from.
constexpr int cIppan = 0;
// The block numbers are positions in StaUnitSections, and ChapterUnits is asked for the settings
// by the same number. Renumbering a block therefore means changing the key tables, the stored
// units and the switch in UnitSection together.
constexpr int cKatei = 2;
constexpr int cKajyuu = 7;
constexpr int cKiso = 8;

using namespace report_tags;

// These shorthands reach the calculation environment, the project data and the row lists through
// the report state of the call. Each returns a reference, so nothing is copied, and the tag rules
// below can stay one-liners.
const TKeisanEnv& Env(const TTagCall& c) { return ReportEnv(c.State); }
const TDataWorkKouzou& Kouzou(const TTagCall& c) { return ReportProject(c.State).Kouzou; }
const TStatement_Work& Work(const TTagCall& c) { return c.State.Work; }
bool MixedFirstStorey(const TTagCall& c) { return Kouzou(c).FirstStoreyRC; }

// The wall-quantity report keeps its own copy of the shared blocks.
int UnitSection(const TTagCall& c, int Section) {
    // Outside the wall-quantity report the number passes through unchanged. With WallQuantityUnits
    // set, the four blocks used here move to their own copies, so cKiso (8) becomes 22 and cIppan
    // (0) becomes 10. A new block constant that also has a copy needs its own case, because the
    // default leaves the number as it is.
    if (!c.WallQuantityUnits) return Section;
    switch (Section) {
        case cIppan: return 10;
        case cKatei: return 20;
        case cKajyuu: return 21;
        case cKiso: return 22;
        default: return Section;
    }
}

// Finds the display unit chosen for one report item. The section is mapped first, so the key list
// and the settings are both taken from the same block. The key must match the entry text exactly,
// including brackets and full-width characters.
TStaUnit UnitOf(const TTagCall& c, int Section, std::string_view Key) {
    Section = UnitSection(c, Section);
    // Entries holds the item keys and units holds the chosen settings, and the two are paired only
    // by position: entry k describes units[k].
    const TStaUnitSection& s = StaUnitSections[Section];
    // The settings may be shorter than the key list, so the loop stops at whichever ends first. A
    // key whose position lies beyond the stored units counts as not found.
    const std::span<const TStaUnit> units = ChapterUnits(Env(c), Section);
    for (size_t k = 0; k < s.Count && k < units.size(); ++k)
        if (Key == s.Entries[k].Key) return units[k];
    // An unknown key is not reported. The value is then formatted with a default TStaUnit, so a
    // misspelt key shows up only as an unexpected unit or number of decimals in the printed
    // report.
    return {};
}

// Formats a value in the unit and decimals set for the item. Source describes how the value is
// held in the results, while Section and Key pick how it is shown. Source must therefore follow
// the field being passed and not the setting, otherwise the conversion starts from the wrong unit.
std::string Fmt(const TTagCall& c, uint8_t Source, double Value, int Section, std::string_view Key) {
    return FormatValue(c.Results, Source, Value, UnitOf(c, Section, Key));
}

// Formats with a unit and decimals fixed by the caller and never consults the unit settings. The
// check list uses it, so its figures keep one layout whatever is chosen for the other chapters.
// For example, storey heights go in with Source 1 and come out in unit 3 with three decimals.
std::string Fixed(const TTagCall& c, uint8_t Source, double Value, uint8_t Unit, uint8_t Decimals) {
    return FormatValue(c.Results, Source, Value, TStaUnit{0, Unit, Decimals});
}

// Writes one storey label per row of any row list. The lists keep the storey number under
// different names, Kind for the assumed loads and Floor for the wall, balance and roofing rows, so
// the caller passes a small function that reads it.
template <class TList, class FStorey>
void StoreyRows(TTagCall& c, const TList& List, TStoreyStyle Style, FStorey Storey) {
    // One label object serves the whole list and is captured by reference. It is built before the
    // loop so that all rows share the style, the mixed-structure flag and the storey count, and so
    // that anything it remembers carries over from row to row.
    TStoreyLabel label(Style, MixedFirstStorey(c), StoreyCount(c));
    EachRow(c, List, [&](const auto& r, int) -> std::optional<std::string> { return label(Storey(r)); });
}

// Lists the storeys from the roof down, one per line. WithMixed only permits the timber prefix;
// the building must also have an RC first storey for it to appear.
void DescendingStoreys(TTagCall& c, bool WithMixed) {
    const bool mixed = WithMixed && MixedFirstStorey(c);
    // The roof line is written before the loop and does not depend on the storey count, so a
    // building with no storeys still gets this one line.
    c.AddLine(mixed ? "木造R" : "R");
    // The prefix stops at the second storey because the first is the RC one. Three storeys in a
    // mixed building give 木造R, 木造3, 木造2, 1, and in any other case R, 3, 2, 1.
    for (int n = StoreyCount(c); n >= 1; --n) c.AddLine(mixed && n >= 2 ? "木造" + IntToStr(n) : IntToStr(n));
}

// Returns the name of a terrain category or, with Terrain false, of a soil type. The row number
// comes from the project data while the tables belong to the environment, so a missing table or a
// row outside it gives an empty text instead of an invalid access.
std::string SiteRow(const TTagCall& c, int32_t Row, bool Terrain) {
    const TKeisanEnv& e = Env(c);
    if (Terrain)
        return e.TihyoMenSodo && Row >= 0 && Row < e.TihyoMenSodo->Count() ? e.TihyoMenSodo->GetItem(Row)->Name : "";
    // The null test has to come first, since both the count and the item are read through the same
    // pointer.
    return e.ZibanSyu && Row >= 0 && Row < e.ZibanSyu->Count() ? e.ZibanSyu->GetItem(Row)->Name : "";
}

// Storey heights: BL[1] is ground to sill top, BL[n + 1] the height of storey n.
double StoreyHeightMm(const TTagCall& c, int N) { return Div100(c.Building.Info.BL[static_cast<size_t>(N) + 1]); }

// The calculation-setting listing ------------------------------------------

std::string OnOff(bool V, const char* On = "する", const char* Off = "しない") { return V ? On : Off; }
// Only appends the unit sign; no conversion takes place and the unit settings are not consulted.
// The value passed in must already be in millimetres.
std::string Mm(double V) { return FloatToStrTrim(V) + "㎜"; }

// Builds the whole settings listing as pairs of item and setting, in print order. The item column
// and the setting column are produced by two separate tags that each call this function, so
// keeping both texts in one pair is what holds the columns in step when optional lines come and
// go. New settings belong here and not in the tags.
std::vector<std::pair<std::string, std::string>> SettingLines(const TKeisanEnv& e) {
    std::vector<std::pair<std::string, std::string>> l;
    // The setting text is taken by value and moved into the list, which lets callers pass
    // temporaries such as the result of OnOff or Mm without a further copy.
    auto add = [&](const char* Item, std::string Setting) { l.emplace_back(Item, std::move(Setting)); };
    add("床面積に吹抜け面積を加算", OnOff(e.HoleSpace));
    add("小屋裏面積を最下階まで加算", OnOff(e.KoyaUraFlr));
    add("小屋裏面積が1/8以下でも加算", OnOff(e.KoyaUra1_8));
    add("1/4バランスで使用する床面積", OnOff(e.BalanceFlpl, "性能表示の壁量計算用", "建築基準法"));
    // Settings 1 and 2 print the same distance MitsuDist and differ only in where it is measured
    // from, the member centre or the member face. Setting 0 ignores the distance. Any other number
    // leaves the setting text empty but keeps the line, so the columns stay aligned.
    add("見付幅", e.Mitsu == 0   ? std::string("部材面")
                  : e.Mitsu == 1 ? "部材芯からの割増" + Mm(e.MitsuDist)
                  : e.Mitsu == 2 ? "部材面からの割増" + Mm(e.MitsuDist)
                                 : std::string());
    add("勾配面の風圧力算定に鉛直構面の風力係数Cfを使用", OnOff(e.WindUseCf));
    // As with the other Pick lines, the stored number selects a text from a name list. The order
    // of that list is therefore part of the meaning of the stored setting and must not be changed
    // on its own.
    add("水平構面の負担せん断力の算定方法", Pick(ShearShareNames, e.LeveQWay));
    add("柱頭柱脚接合部の必要引張耐力の算定", Pick(NValueMethodNames, e.ColmSetuWay));
    // The effect of crossing walls is listed only for calculation methods 2, 3 and 4. For other
    // methods the line is left out altogether, not printed blank, so the lines after it move up by
    // one.
    if (e.ColmSetuWay >= 2 && e.ColmSetuWay <= 4)
        add("柱頭柱脚接合部の引張耐力検定での直交壁効果", OnOff(e.ColmJointCrossWall, "有効", "無効"));
    add("上階／当該階水平力検定比、による低減", OnOff(e.LevePowerDec));
    // Forces and ratios in this listing are printed as held, with the unit written into the text
    // where there is one. They do not follow the unit settings used by Fmt.
    add("横架材端部接合部の必要最低引張耐力", FloatToStrTrim(e.BeamEdgeForce) + "N");
    add("筋かい端部の金物", OnOff(e.SujiMetalBeam, "横架材に緊結", "柱に緊結"));
    add("火打ち構面の倍率計算に接続梁背の平均値を使用", OnOff(e.HiucKMenAve));
    add("火打ち構面の倍率計算で区画内の最小倍率を使用", OnOff(e.HiucKMenMin));
    add("開口荷重を考慮", OnOff(e.OpenKazyu));
    add("壁荷重の配分方法", Pick(LoadShareNames, e.KabeKazyuHaibun));
    add("壁荷重の上下分割位置", Pick(WindHeightNames, e.WallBunpPosi));
    add("分布荷重から集中荷重への変換間隔", Mm(e.KazyuToutoSyu));
    add("分布荷重を中央集中荷重として応力計算", OnOff(e.TouToOneSyu));
    add("土台以外の横架材のめり込み検定", OnOff(e.BeamIntoCheck));
    add("はね出し単純梁の応力計算時に片持ちと単純梁に分割", OnOff(e.HaneBeamDivi));
    add("壁配置の検定方法", Pick(EccentCheckNames, e.WallPostWay));
    // The settings for the factor Ce matter only for wall check method 1. That method adds two
    // lines, or three when ZishinCeWay is 0.
    if (e.WallPostWay == 1) {
        add("割増係数Ceの算定方法", Pick(CeMethodNames, e.ZishinCeWay));
        add("風圧力の割増係数Ceの使用", OnOff(e.WindUseCe));
        // This question arises only for Ce method 0. If UseCeOne is off, the text repeats the name
        // of that same method after "Ce=", meaning the calculated factor is kept even at a small
        // eccentricity. The name is turned into a std::string before it is joined to the prefix.
        if (e.ZishinCeWay == 0)
            add("偏心率が0.15以下の場合", e.UseCeOne ? std::string("Ce=1") : "Ce=" + std::string(CeMethodNames[0]));
    }
    add("層間変形角、剛性率の確認", OnOff(e.DriftRRig));
    add("耐力壁の高さ制限(最小値)", Mm(e.TWallHeight));
    add("準耐力壁・腰壁等の高さ制限(最小値)", Mm(e.ZyuTWallHeight));
    add("準耐力壁・腰壁等の長さ制限(最小値)", Mm(e.ZyuTWallLongMin));
    add("準耐力壁・腰壁等の長さ制限(最大値)", Mm(e.ZyuTWallLongMax));
    // The flag is phrased negatively: true means the strength of these walls is left out. The
    // texts are passed in that order, so the default yes and no wording would read the wrong way
    // round here.
    add("腰壁等の耐力の扱い", OnOff(e.KosiWallNoForce, "耐力に含めない", "耐力に含める"));
    add("壁倍率の加算方法", Pick(WallAddNames, e.WallPreWay));
    add("筋かいの高さ/幅の比(最大値)", FloatToStrTrim(e.SujiWHRate));
    add("筋かいの幅制限(最小値)", Mm(e.SujiWLimit));
    add("斜め壁の耐力を考慮", OnOff(e.WallSlant));
    add("鉛直荷重が基礎ばりの交点にかかる場合に直交基礎ばりと分配", OnOff(e.KisoCrossDivi));
    add("基礎検定での基礎区間", Pick(FoundationSpanNames, e.KisoSection));
    add("基礎ばりの検定で、せん断スパン比による割増係数を1.0に固定", OnOff(e.KisoQSpanRate1));
    return l;
}

// Row-list shorthands.
using TOpt = std::optional<std::string>;
// Row filters for the foundation list. The tags test these two numbers separately: some need only
// the kind, some only the sub-kind and some both, so a row can appear under one tag and give
// nothing under another.
bool Kind1(const TStatement_Work_Kiso& r) { return r.Int(3) == 1; }
bool SubKind1(const TStatement_Work_Kiso& r) { return r.Int(4) == 1; }

// Each rule pairs a tag name with a function that captures nothing and works on the call it is
// given. Single values go into c.Value, while columns are written row by row through EachRow or
// AddLine. In a column, nullopt means the row offers no text, which differs from an empty string.
// The number ending a tag name is not a field index: 鉛直荷重と局部荷重_判定8 reads Flag(10) and 判定9 reads
// Flag(6).
const TReportTagRule cTable1[] = {
    // Building outline and design policy.
    {"$工事名$", [](TTagCall& c) { c.Value = GetProjectName(); c.Wrap(); }},
    {"$階数$", [](TTagCall& c) { c.Value = IntToStr(StoreyCount(c)); }},
    {"$階数（大）$", [](TTagCall& c) { c.Value = ToZenkaku(IntToStr(StoreyCount(c))); }},
    {"$屋根$", [](TTagCall& c) { c.Value = Pick(RoofWeightNames, Kouzou(c).RoofSpec); }},
    {"$建物用途$", [](TTagCall& c) { c.Value = c.Results.Rooms.GetUsesText(c.Results.Build.UseName); }},
    {"$建設地$", [](TTagCall& c) { c.Value = c.State.Values.Site; c.Wrap(); }},
    {"$積雪地域$", [](TTagCall& c) { c.Value = Kouzou(c).HeavySnow ? "多雪地域" : "一般地域"; }},
    {"$雪止め$", [](TTagCall& c) { c.Value = Kouzou(c).SnowStop ? "雪止めあり" : "雪止めなし"; }},
    {"$地表面粗度区分$", [](TTagCall& c) { c.Value = SiteRow(c, Kouzou(c).Roughness, true); }},
    {"$地盤種別$", [](TTagCall& c) { c.Value = SiteRow(c, Kouzou(c).SoilType, false); }},
    {"$耐震等級$", [](TTagCall& c) { c.Value = Pick(GradeNames, Kouzou(c).SeismicGrade); }},
    {"$耐風等級$", [](TTagCall& c) { c.Value = Pick(GradeNames, Kouzou(c).WindGrade); }},
    {"$耐積雪等級$", [](TTagCall& c) { c.Value = Pick(GradeNames, Kouzou(c).SnowGrade); }},
    {"$降順階$", [](TTagCall& c) { DescendingStoreys(c, false); }},
    {"$屋根仕様$",
     [](TTagCall& c) {
         const TDataWorkKouzou& k = Kouzou(c);
         // The roof text is set first and the snow depth is appended to it, so the order of these
         // steps matters.
         c.Value = Pick(RoofWeightNames, k.RoofSpec);
         // Only a heavy-snow area gets the depth in brackets. The unit comes from the site outline
         // block, whereas the snow load tag further down prints the same SnowDepth with the unit
         // of the assumed-load block, so the two can differ in appearance.
         if (k.HeavySnow)
             c.Value += "　積雪量(" + Fmt(c, 2, k.SnowDepth, cIppan, "建設予定地概要_垂直積雪量") + ")";
     }},
    {"$床面積割増$",
     [](TTagCall& c) {
         // PadDecimals edits the text already in c.Value, so the number must be written first.
         // Trimming removes surplus digits, and the padding call then asks for one decimal.
         c.Value = FloatToStrTrim(c.Results.Build.FloorFactorIncrease);
         PadDecimals(c.Value, 1);
     }},
    {"$1階RC混構造$", [](TTagCall& c) { c.Value = MixedFirstStorey(c) ? "木造" : ""; }},
    {"$1階RC混構造_基礎$", [](TTagCall& c) { c.Value = MixedFirstStorey(c) ? "RC" : "基礎"; }},
    {"$積雪荷重_垂直積雪量$",
     [](TTagCall& c) { c.Value = Fmt(c, 2, Kouzou(c).SnowDepth, cKatei, "積雪荷重_垂直積雪量"); }},
    {"$積雪荷重_積雪単位重量$",
     [](TTagCall& c) { c.Value = Fmt(c, 27, Kouzou(c).SnowWeight, cKatei, "積雪荷重_単位重量"); }},
    {"$積雪荷重_雪止め$", [](TTagCall& c) { c.Value = Kouzou(c).SnowStop ? "あり" : "なし"; }},
    {"$積雪荷重_耐積雪倍率$",
     [](TTagCall& c) {
         // The grade is a row index into TouBai, so it is checked before use; a negative number
         // would turn into a huge index when cast to size_t. For a grade outside 0 to 2 the rule
         // assigns nothing to c.Value.
         const int32_t g = Kouzou(c).SnowGrade;
         if (g >= 0 && g <= 2)
             c.Value = Fmt(c, 40, Env(c).TouBai[static_cast<size_t>(g)][2], cKatei, "積雪荷重_耐積雪倍率");
     }},
    {"$降順階1階RC混構造$", [](TTagCall& c) { DescendingStoreys(c, true); }},
    {"$設計方針$",
     [](TTagCall& c) {
         // Each line of the design policy becomes its own report line, in stored order. An empty
         // policy adds no lines.
         for (const std::string& line : Env(c).KyoSta_Sekkei) c.AddLine(line);
     }},

    // Members, materials and assumed loads.
    {"$部材_No$", [](TTagCall& c) { EachRow(c, Work(c).Buzai, [](const auto&, int i) -> TOpt { return IntToStr(i + 1); }); }},
    {"$部材_名称$", [](TTagCall& c) { EachRow(c, Work(c).Buzai, [](const auto& r, int) -> TOpt { return r.Text1; }); }},
    {"$部材_材種$", [](TTagCall& c) { EachRow(c, Work(c).Buzai, [](const auto& r, int) -> TOpt { return r.Text2; }); }},
    {"$使用材料_記号$", [](TTagCall& c) { EachRow(c, Work(c).Zairyou, [](const auto& r, int) -> TOpt { return r.Text(1); }); }},
    {"$使用材料_名称$", [](TTagCall& c) { EachRow(c, Work(c).Zairyou, [](const auto& r, int) -> TOpt { return r.Text(2); }); }},
    {"$使用材料_種類$", [](TTagCall& c) { EachRow(c, Work(c).Zairyou, [](const auto& r, int) -> TOpt { return r.Text(3); }); }},
    {"$使用材料_記号2$",
     [](TTagCall& c) {
         // Row numbers start at 0, so the first, third and fifth rows show their symbol. The rows
         // between return an empty string and not nullopt, which keeps them as blank entries and
         // holds the column level with its neighbours.
         EachRow(c, Work(c).Zairyou, [](const auto& r, int i) -> TOpt { return i % 2 == 0 ? r.Text(1) : ""; });
     }},
    {"$使用材料_名称1$",
     [](TTagCall& c) {
         // Works in a cycle of five rows counted from 0. Row 1 shows its own name, row 2 its own
         // kind, and rows 0, 3 and 4 are blank; the pattern then repeats, so row 6 shows a name
         // and row 7 a kind. Name and kind on neighbouring lines therefore come from two different
         // rows of the list.
         EachRow(c, Work(c).Zairyou, [](const auto& r, int i) -> TOpt {
             return i % 5 == 1 ? r.Text(2) : i % 5 == 2 ? r.Text(3) : "";
         });
     }},
    {"$使用材料_名称2$",
     [](TTagCall& c) {
         // Uses the same even-row pattern as the second symbol column, as does the kind column
         // after it. The three must change together, or symbol, name and kind would no longer
         // stand on the same line.
         EachRow(c, Work(c).Zairyou, [](const auto& r, int i) -> TOpt { return i % 2 == 0 ? r.Text(2) : ""; });
     }},
    {"$使用材料_種類2$",
     [](TTagCall& c) {
         EachRow(c, Work(c).Zairyou, [](const auto& r, int i) -> TOpt { return i % 2 == 0 ? r.Text(3) : ""; });
     }},
    // Assumed-load rows: Int(1) the load number, Int(2..4) the sub-numbers,
    // Flag(2) set on the row that shows its load number.
    {"$仮定荷重_No$",
     [](TTagCall& c) {
         // Rows without the flag print the ditto mark, so they read as belonging to the load
         // number above them.
         EachRow(c, Work(c).Katei, [](const auto& r, int) -> TOpt { return r.Flag(2) == 1 ? IntToStr(r.Int(1)) : cDitto; });
     }},
    {"$仮定荷重_No1$",
     [](TTagCall& c) {
         // A negative number marks an unused sub-number and prints as blank, while 0 is a real
         // value and prints as "0". The next two columns follow the same rule for Int(3) and
         // Int(4).
         EachRow(c, Work(c).Katei, [](const auto& r, int) -> TOpt { return r.Int(2) >= 0 ? IntToStr(r.Int(2)) : ""; });
     }},
    {"$仮定荷重_No2$",
     [](TTagCall& c) {
         EachRow(c, Work(c).Katei, [](const auto& r, int) -> TOpt { return r.Int(3) >= 0 ? IntToStr(r.Int(3)) : ""; });
     }},
    {"$仮定荷重_No3$",
     [](TTagCall& c) {
         EachRow(c, Work(c).Katei, [](const auto& r, int) -> TOpt { return r.Int(4) >= 0 ? IntToStr(r.Int(4)) : ""; });
     }},
    {"$仮定荷重_名称1$", [](TTagCall& c) { EachRow(c, Work(c).Katei, [](const auto& r, int) -> TOpt { return r.Text(1); }); }},
    {"$仮定荷重_名称2$", [](TTagCall& c) { EachRow(c, Work(c).Katei, [](const auto& r, int) -> TOpt { return r.Text(2); }); }},
    {"$仮定荷重_名称3$", [](TTagCall& c) { EachRow(c, Work(c).Katei, [](const auto& r, int) -> TOpt { return r.Text(3); }); }},
    {"$仮定荷重_階1$",
     [](TTagCall& c) { StoreyRows(c, Work(c).Katei, TStoreyStyle::Mixed, [](const auto& r) { return r.Kind; }); }},
    {"$仮定荷重_階2$",
     [](TTagCall& c) { StoreyRows(c, Work(c).Katei, TStoreyStyle::RoofWord, [](const auto& r) { return r.Kind; }); }},

    // Wind.
    {"$風圧力_速度圧q$", [](TTagCall& c) { c.Value = Fmt(c, 24, c.Results.Wind.VelocityPressure, cKatei, "風圧力_速度圧q"); }},
    {"$風圧力_耐風倍率$", [](TTagCall& c) { c.Value = Fmt(c, 40, c.Results.Build.WindGradeFactor, cKatei, "風圧力_耐風倍率"); }},
    {"$風圧力_Er$", [](TTagCall& c) { c.Value = Fmt(c, 0, c.Results.Wind.FactorEr, cKatei, "風圧力_Er"); }},
    {"$風圧力_Gf$", [](TTagCall& c) { c.Value = Fmt(c, 0, c.Results.Wind.GustFactorGf, cKatei, "風圧力_Gf"); }},
    {"$風圧力_Vo$", [](TTagCall& c) { c.Value = Fmt(c, 17, Kouzou(c).WindSpeedVo, cKatei, "風圧力_Vo"); }},
    {"$風圧力_H$", [](TTagCall& c) { c.Value = Fmt(c, 3, c.Results.Wind.MeanHeightH, cKatei, "風圧力_H"); }},
    {"$風圧力_Zb$", [](TTagCall& c) { c.Value = Fmt(c, 3, c.Results.Wind.TerrainZb, cKatei, "風圧力_Zb"); }},
    {"$風圧力_ZG$", [](TTagCall& c) { c.Value = Fmt(c, 3, c.Results.Wind.TerrainZg, cKatei, "風圧力_ZG"); }},
    {"$風圧力_α$", [](TTagCall& c) { c.Value = Fmt(c, 0, c.Results.Wind.TerrainAlpha, cKatei, "風圧力_α"); }},
    {"$風圧力_屋根面のCpe風上面$",
     [](TTagCall& c) { c.Value = Fmt(c, 0, c.Results.Wind.RoofCpeWindwardPos, cKatei, "風圧力_Cpe(風上)"); }},
    {"$風圧力_屋根面のCpe風下面$",
     [](TTagCall& c) { c.Value = Fmt(c, 0, c.Results.Wind.RoofCpeLeeward, cKatei, "風圧力_Cpe(風下)"); }},
    {"$風圧力_壁面のCpe風上壁面$",
     [](TTagCall& c) { c.Value = Fmt(c, 0, c.Results.Wind.WallCpeWindward, cKatei, "風圧力_Cpe(風上)"); }},
    {"$風圧力_壁面のCpe風下壁面$",
     [](TTagCall& c) { c.Value = Fmt(c, 0, c.Results.Wind.WallCpeLeeward, cKatei, "風圧力_Cpe(風下)"); }},
    {"$風圧力_Cpi$", [](TTagCall& c) { c.Value = Fmt(c, 0, c.Results.Wind.Cpi, cKatei, "風圧力_Cpi"); }},

    // Calculation settings.
    {"$計算設定_名称1$", [](TTagCall& c) { EachRow(c, Work(c).Keisan, [](const auto& r, int) -> TOpt { return r.Text1; }); }},
    {"$計算設定_項目$",
     [](TTagCall& c) {
         // Prints the first half of each pair. The list is built afresh here and again for the
         // setting column, and both match line by line because they read the same environment.
         for (const auto& l : SettingLines(Env(c))) c.AddLine(l.first);
     }},
    {"$計算設定_設定$",
     [](TTagCall& c) {
         for (const auto& l : SettingLines(Env(c))) c.AddLine(l.second);
         // The setting column closes with one blank line. It is not part of SettingLines, so
         // CalcSettingLineCount does not count it.
         c.AddBlank();
     }},

    // Wall quantities.
    {"$壁量チェック_階1$",
     [](TTagCall& c) { StoreyRows(c, Work(c).Hekiryou, TStoreyStyle::Plain, [](const auto& r) { return r.Floor; }); }},
    {"$壁量チェック_階2$",
     [](TTagCall& c) { StoreyRows(c, Work(c).Hekiryou, TStoreyStyle::Mixed, [](const auto& r) { return r.Floor; }); }},
    {"$壁量チェック_記号$", [](TTagCall& c) { EachRow(c, Work(c).Hekiryou, [](const auto& r, int) -> TOpt { return r.Text(1); }); }},
    {"$壁量チェック_方向$", [](TTagCall& c) { EachRow(c, Work(c).Hekiryou, [](const auto& r, int) -> TOpt { return r.Direction; }); }},
    {"$壁量チェック_通り$", [](TTagCall& c) { EachRow(c, Work(c).Hekiryou, [](const auto& r, int) -> TOpt { return r.AxisText; }); }},
    {"$壁量チェック_位置1$", [](TTagCall& c) { EachRow(c, Work(c).Hekiryou, [](const auto& r, int) -> TOpt { return r.FromText; }); }},
    {"$壁量チェック_地震力判定$",
     [](TTagCall& c) { EachRow(c, Work(c).Hekiryou, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(1), "-"); }); }},
    {"$壁量チェック_風圧力判定$",
     [](TTagCall& c) { EachRow(c, Work(c).Hekiryou, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(2), "-"); }); }},
    {"$壁量チェック_形状$", [](TTagCall& c) { EachRow(c, Work(c).Hekiryou, [](const auto& r, int) -> TOpt { return r.Text(5); }); }},
    {"$壁量チェック_位置2$", [](TTagCall& c) { EachRow(c, Work(c).Hekiryou, [](const auto& r, int) -> TOpt { return r.ToText; }); }},
    {"$壁量チェック_記号1$", [](TTagCall& c) { EachRow(c, Work(c).Hekiryou, [](const auto& r, int) -> TOpt { return r.Text(2); }); }},
    {"$壁量チェック_記号2$", [](TTagCall& c) { EachRow(c, Work(c).Hekiryou, [](const auto& r, int) -> TOpt { return r.Text(3); }); }},
    {"$壁量チェック_記号3$", [](TTagCall& c) { EachRow(c, Work(c).Hekiryou, [](const auto& r, int) -> TOpt { return r.Text(4); }); }},

    // Quarter-division balance.
    {"$バランスよい壁_階$",
     [](TTagCall& c) { StoreyRows(c, Work(c).Balance, TStoreyStyle::Plain, [](const auto& r) { return r.Floor; }); }},
    {"$バランスよい壁_方向$", [](TTagCall& c) { EachRow(c, Work(c).Balance, [](const auto& r, int) -> TOpt { return r.Direction; }); }},
    {"$バランスよい壁_1/4境界$", [](TTagCall& c) { EachRow(c, Work(c).Balance, [](const auto& r, int) -> TOpt { return r.AxisText; }); }},
    {"$バランスよい壁_通り$", [](TTagCall& c) { EachRow(c, Work(c).Balance, [](const auto& r, int) -> TOpt { return r.LineText; }); }},
    {"$バランスよい壁_充足率判定$",
     [](TTagCall& c) {
         // The sufficiency ratio is judged for every row by itself, so this column has no ditto
         // case, unlike the two after it.
         EachRow(c, Work(c).Balance, [](const auto& r, int) -> TOpt { return Judge(r.Flag1, "○", "×", "-"); });
     }},
    {"$バランスよい壁_壁率比判定$",
     [](TTagCall& c) {
         // The wall ratio compares rows of one direction, so its verdict belongs to the direction
         // and not to the single row. A row whose direction is already a ditto mark repeats that
         // mark here, and Flag2 is read only on the row that names the direction.
         EachRow(c, Work(c).Balance, [](const auto& r, int) -> TOpt {
             return r.Direction == cDitto ? std::string(cDitto) : Judge(r.Flag2, "○", "×", "-");
         });
     }},
    {"$バランスよい壁_検定$",
     [](TTagCall& c) {
         // Follows the same ditto rule as the wall ratio column, but words the result through OkNg
         // and reads Flag3. The test relies on the direction text having been stored as exactly
         // cDitto.
         EachRow(c, Work(c).Balance, [](const auto& r, int) -> TOpt {
             return r.Direction == cDitto ? std::string(cDitto) : OkNg(r.Flag3, "-");
         });
     }},

    // Bearing walls on beams: Flag(5) and Flag(6) gate the second and third
    // member, the span flags the wall texts.
    {"$梁上に載る耐力壁_位置1$", [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return r.PosText1; }); }},
    {"$梁上に載る耐力壁_位置2$", [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return r.PosText2; }); }},
    {"$梁上に載る耐力壁_位置3$", [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return r.PosText3; }); }},
    {"$梁上に載る耐力壁_木材№1$", [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return IntToStr(r.Int(1)); }); }},
    {"$梁上に載る耐力壁_木材№2$",
     [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return r.Flag(5) ? IntToStr(r.Int(2)) : ""; }); }},
    {"$梁上に載る耐力壁_木材№3$",
     [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return r.Flag(6) ? IntToStr(r.Int(3)) : ""; }); }},
    {"$梁上に載る耐力壁_壁位置1$",
     [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return r.Span1Flag ? r.Span1Text : ""; }); }},
    {"$梁上に載る耐力壁_壁位置2$",
     [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return r.Span2Flag ? r.Span2Text : ""; }); }},
    {"$梁上に載る耐力壁_壁位置3$",
     [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return r.Span3Flag ? r.Span3Text : ""; }); }},
    {"$梁上に載る耐力壁_支持形式1$", [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return r.Text(1); }); }},
    {"$梁上に載る耐力壁_支持形式2$",
     [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return r.Flag(5) ? r.Text(2) : ""; }); }},
    {"$梁上に載る耐力壁_支持形式3$",
     [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return r.Flag(6) ? r.Text(3) : ""; }); }},
    {"$梁上に載る耐力壁_判定1$", [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(1)); }); }},
    {"$梁上に載る耐力壁_判定2$", [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(2)); }); }},
    {"$梁上に載る耐力壁_判定3$",
     [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return r.Flag(5) ? OkNg(r.Flag(3)) : ""; }); }},
    {"$梁上に載る耐力壁_判定4$",
     [](TTagCall& c) { EachRow(c, Work(c).Hari, [](const auto& r, int) -> TOpt { return r.Flag(6) ? OkNg(r.Flag(4)) : ""; }); }},

    // Program and check list.
    {"$プログラム名称$", [](TTagCall& c) { c.Value = GetProductName(); }},
    {"$プログラムバージョン$", [](TTagCall& c) { c.Value = GetVersionText(); }},
    {"$構造計算チェックリスト_等級$",
     [](TTagCall& c) {
         const TDataWorkKouzou& k = Kouzou(c);
         // The box is filled as soon as one of the three grades is not 0. Grades 0, 1, 0 give a
         // filled box, and only 0, 0, 0 leaves it empty.
         c.Value = k.SeismicGrade != 0 || k.WindGrade != 0 || k.SnowGrade != 0 ? "■" : "□";
     }},
    {"$構造計算チェックリスト_最高高さ$", [](TTagCall& c) { c.Value = Fixed(c, 3, c.Results.Build.MaxHeight, 3, 3); }},
    {"$構造計算チェックリスト_軒高さ$", [](TTagCall& c) { c.Value = Fixed(c, 3, c.Results.Build.EaveHeight, 3, 3); }},
    {"$構造計算チェックリスト_3階$", [](TTagCall& c) { if (StoreyCount(c) >= 3) c.Value = Fixed(c, 1, StoreyHeightMm(c, 3), 3, 3); }},
    {"$構造計算チェックリスト_2階$", [](TTagCall& c) { if (StoreyCount(c) >= 2) c.Value = Fixed(c, 1, StoreyHeightMm(c, 2), 3, 3); }},
    {"$構造計算チェックリスト_1階$", [](TTagCall& c) { if (StoreyCount(c) >= 1) c.Value = Fixed(c, 1, StoreyHeightMm(c, 1), 3, 3); }},
    {"$構造計算チェックリスト_建築面積$",
     [](TTagCall& c) { c.Value = Fixed(c, 6, c.Results.Build.GetFloorRegionArea(1), 6, 3); }},
    {"$構造計算チェックリスト_延床面積$", [](TTagCall& c) { c.Value = Fixed(c, 6, c.Results.Build.TotalFloorArea, 6, 3); }},
    {"$構造計算チェックリスト_3階面積$",
     [](TTagCall& c) { if (StoreyCount(c) >= 3) c.Value = Fixed(c, 6, c.Results.Build.GetFloorArea(3), 6, 3); }},
    {"$構造計算チェックリスト_2階面積$",
     [](TTagCall& c) { if (StoreyCount(c) >= 2) c.Value = Fixed(c, 6, c.Results.Build.GetFloorArea(2), 6, 3); }},
    {"$構造計算チェックリスト_1階面積$",
     [](TTagCall& c) { if (StoreyCount(c) >= 1) c.Value = Fixed(c, 6, c.Results.Build.GetFloorArea(1), 6, 3); }},
    {"$構造計算チェックリスト_地震地域係数$", [](TTagCall& c) { c.Value = Fixed(c, 0, Kouzou(c).ZoneFactorZ, 0, 1); }},
    {"$構造計算チェックリスト_基準風速$", [](TTagCall& c) { c.Value = Fixed(c, 17, Kouzou(c).WindSpeedVo, 17, 0); }},
    {"$構造計算チェックリスト_許容地耐力$", [](TTagCall& c) { c.Value = Fixed(c, 24, Kouzou(c).BearingFe, 24, 0); }},
    {"$構造計算チェックリスト_等級耐震$", [](TTagCall& c) { c.Value = Pick(GradeNames, Kouzou(c).SeismicGrade); }},
    {"$構造計算チェックリスト_等級耐風$", [](TTagCall& c) { c.Value = Pick(GradeNames, Kouzou(c).WindGrade); }},
    {"$構造計算チェックリスト_等級耐積雪$", [](TTagCall& c) { c.Value = Pick(GradeNames, Kouzou(c).SnowGrade); }},
    {"$屋根葺き材の検討_階$",
     [](TTagCall& c) { StoreyRows(c, Work(c).Fuki, TStoreyStyle::Mixed, [](const auto& r) { return r.Floor; }); }},
    {"$屋根葺き材の検討_判定1$", [](TTagCall& c) { EachRow(c, Work(c).Fuki, [](const auto& r, int) -> TOpt { return OkNg(r.Flag1); }); }},
    {"$使用材料_寸法$", [](TTagCall& c) { EachRow(c, Work(c).Zairyou, [](const auto& r, int) -> TOpt { return r.Text(4); }); }},

    // Foundations: Int(3) the row kind, Int(4) the sub-kind, Flag(7) the
    // flag of the third name and the fourth position.
    {"$基礎の検定_位置1$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return Kind1(r) ? TOpt(r.PosText1) : std::nullopt; }); }},
    {"$基礎の検定_位置2$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return Kind1(r) ? TOpt(r.PosText2) : std::nullopt; }); }},
    {"$基礎の検定_位置3$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return Kind1(r) ? TOpt(r.PosText3) : std::nullopt; }); }},
    {"$基礎の検定_名称1$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return Kind1(r) ? TOpt(r.Text(1)) : std::nullopt; }); }},
    {"$基礎の検定_名称2$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return r.Text(2); }); }},
    {"$基礎の検定_名称3$",
     [](TTagCall& c) {
         // Three outcomes are kept apart here. A row of another kind gives no text, a row of kind
         // 1 without Flag(7) gives an empty text, and a row of kind 1 with the flag gives the
         // third name.
         EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt {
             // The kind is tested before the flag, so Flag(7) has no effect in this column on rows
             // of other kinds.
             if (!Kind1(r)) return std::nullopt;
             return r.Flag(7) != 0 ? r.Text(3) : "";
         });
     }},
    {"$基礎の検定_名称4$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return Kind1(r) ? TOpt(r.Text(4)) : std::nullopt; }); }},
    {"$基礎の検定_名称5$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return r.Text(5); }); }},
    {"$基礎の検定_名称6$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return r.Text(6); }); }},
    {"$基礎の検定_名称7$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return r.Text(7); }); }},
    {"$布基礎の長期接地圧と底盤の検定_fe$",
     [](TTagCall& c) { c.Value = Fmt(c, 24, Kouzou(c).BearingFe, cKiso, "布基礎の長期接地圧と底盤の検定_fe"); }},
    // Held per area, so given as N/㎡ (a setting in N/m3 prints it unconverted).
    {"$布基礎の長期接地圧と底盤の検定_基礎平均自重$",
     [](TTagCall& c) {
         // Uses the same Source code as the allowable bearing pressure, since both are held as a
         // force per area.
         c.Value = Fmt(c, 24, Kouzou(c).FoundationWeight, cKiso, "布基礎の長期接地圧と底盤の検定_基礎平均自重");
     }},
    {"$基礎の検定_位置4$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return r.PosText2; }); }},
    {"$基礎の検定_位置5$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return r.PosText3; }); }},
    {"$基礎の検定_判定1$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(1)); }); }},
    {"$基礎の検定_判定2$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(2)); }); }},
    {"$基礎の検定_判定3$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(3)); }); }},
    {"$基礎の検定_判定4$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(4)); }); }},
    {"$基礎の検定_判定5$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(5)); }); }},
    {"$基礎の検定_判定6$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(6)); }); }},
    {"$基礎の検定_判定7$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return Kind1(r) ? TOpt(OkNg(r.Flag(1))) : std::nullopt; }); }},
    {"$基礎の検定_位置6$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return r.Flag(7) != 0 ? TOpt(r.PosText4) : std::nullopt; }); }},
    {"$基礎の検定_位置7$",
     [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return Kind1(r) && SubKind1(r) ? TOpt(r.PosText1) : std::nullopt; }); }},
    {"$基礎の検定_名称8$",
     [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return Kind1(r) && SubKind1(r) ? TOpt(r.Text(1)) : std::nullopt; }); }},
    {"$脚部軸力_階高1$", [](TTagCall& c) { c.Value = Fmt(c, 1, StoreyHeightMm(c, 1), cKiso, "(脚部軸力)_階高"); }},
    {"$脚部軸力_階高2$", [](TTagCall& c) { c.Value = Fmt(c, 1, StoreyHeightMm(c, 2), cKiso, "(脚部軸力)_階高"); }},
    {"$脚部軸力_階高3$", [](TTagCall& c) { c.Value = Fmt(c, 1, StoreyHeightMm(c, 3), cKiso, "(脚部軸力)_階高"); }},
    {"$脚部軸力_階高4$", [](TTagCall& c) { c.Value = Fmt(c, 1, StoreyHeightMm(c, 4), cKiso, "(脚部軸力)_階高"); }},
    {"$脚部軸力_階高5$", [](TTagCall& c) { c.Value = Fmt(c, 1, StoreyHeightMm(c, 5), cKiso, "(脚部軸力)_階高"); }},
    {"$基礎の検定_判定8$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return SubKind1(r) ? TOpt(OkNg(r.Flag(1))) : std::nullopt; }); }},
    {"$基礎の検定_位置8$", [](TTagCall& c) { EachRow(c, Work(c).Kiso, [](const auto& r, int) -> TOpt { return SubKind1(r) ? TOpt(r.PosText2) : std::nullopt; }); }},
    {"$基礎の検定_許容地耐力fe$", [](TTagCall& c) { c.Value = Fmt(c, 24, Kouzou(c).BearingFe, cKiso, "(接地圧)_fe’"); }},
    {"$転倒モーメントによる短期接地圧_qa$",
     [](TTagCall& c) { c.Value = Fmt(c, 24, Kouzou(c).BearingFe, cKiso, "転倒モーメントによる短期接地圧_qa"); }},
    {"$基礎の検定_転倒ﾓｰﾒﾝﾄ図心$",
     [](TTagCall& c) {
         const TKeisanFallMoment& f = c.Results.FallMoment;
         // The centroid is held in metres, while FormatAxisPoint places the point against the axes
         // of the building in inner units. Both coordinates are therefore converted before the
         // call.
         c.Value = FormatAxisPoint(c.Building, {MetresToInner(f.GetCentroid(0)), MetresToInner(f.GetCentroid(1))});
     }},
    {"$基礎の検定_転倒ﾓｰﾒﾝﾄ重心$",
     [](TTagCall& c) {
         const TKeisanFallMoment& f = c.Results.FallMoment;
         // Takes the same route as the centroid, so the two points are printed in the same form
         // and can be compared directly in the report.
         c.Value = FormatAxisPoint(c.Building,
                                   {MetresToInner(f.GetGravityCentre(0)), MetresToInner(f.GetGravityCentre(1))});
     }},
    {"$の検定_ΣW，ΣW1，W0，WB1$", [](TTagCall& c) { c.Value = Fmt(c, 18, c.Results.FallMoment.TotalWeightW, cKiso, "の検定_ΣW，ΣW1，W0，WB"); }},
    {"$の検定_ΣW，ΣW1，W0，WB2$", [](TTagCall& c) { c.Value = Fmt(c, 18, c.Results.FallMoment.SumW1, cKiso, "の検定_ΣW，ΣW1，W0，WB"); }},
    {"$の検定_ΣW，ΣW1，W0，WB3$", [](TTagCall& c) { c.Value = Fmt(c, 18, c.Results.FallMoment.Floor1W, cKiso, "の検定_ΣW，ΣW1，W0，WB"); }},
    {"$の検定_ΣW，ΣW1，W0，WB4$",
     [](TTagCall& c) {
         const TKeisanFallMoment& f = c.Results.FallMoment;
         // The fourth weight is the sum of the ordinary foundation and the mat foundation. Both
         // parts must be in the same unit, because they are added before formatting. All four
         // weight tags share one settings key and so print with the same unit and decimals.
         c.Value = Fmt(c, 18, f.FoundationW + f.MatFoundationW, cKiso, "の検定_ΣW，ΣW1，W0，WB");
     }},

    // Vertical and local loads: Flag(1..10) judgements J1..J10, Flag(11..14)
    // the row selections F1..F4.
    {"$鉛直荷重と局部荷重_位置1$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.PosText1; }); }},
    {"$鉛直荷重と局部荷重_位置2$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.PosText2; }); }},
    {"$鉛直荷重と局部荷重_位置3$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.PosText3; }); }},
    {"$鉛直荷重と局部荷重_位置4$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(11) ? TOpt(r.PosText1) : std::nullopt; }); }},
    {"$鉛直荷重と局部荷重_位置5$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(11) ? TOpt(r.PosText2) : std::nullopt; }); }},
    {"$鉛直荷重と局部荷重_位置6$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(11) ? r.PosText1 : cDitto; }); }},
    {"$鉛直荷重と局部荷重_位置7$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(12) ? TOpt(r.PosText1) : std::nullopt; }); }},
    {"$鉛直荷重と局部荷重_位置8$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(12) ? TOpt(r.PosText2) : std::nullopt; }); }},
    {"$鉛直荷重と局部荷重_名称1$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Text(1); }); }},
    {"$鉛直荷重と局部荷重_名称2$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Text(2); }); }},
    {"$鉛直荷重と局部荷重_名称3$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Text(3); }); }},
    {"$鉛直荷重と局部荷重_名称4$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Text(4); }); }},
    {"$鉛直荷重と局部荷重_名称5$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(12) ? TOpt(r.Text(1)) : std::nullopt; }); }},
    {"$鉛直荷重と局部荷重_名称6$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(12) ? TOpt(r.Text(2)) : std::nullopt; }); }},
    {"$鉛直荷重と局部荷重_名称7$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(13) ? TOpt(r.Text(3)) : std::nullopt; }); }},
    {"$鉛直荷重と局部荷重_名称8$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(14) ? TOpt(r.Text(4)) : std::nullopt; }); }},
    {"$鉛直荷重と局部荷重_名称9$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(11) ? TOpt(r.Text(1)) : std::nullopt; }); }},
    {"$鉛直荷重と局部荷重_名称10$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(11) ? r.Text(1) : cDitto; }); }},
    {"$鉛直荷重と局部荷重_判定1$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(4) == 1 && !r.OwnVerdicts ? "-" : OkNg(r.Flag(1)); }); }},
    {"$鉛直荷重と局部荷重_判定2$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(4) == 1 && !r.OwnVerdicts ? "-" : OkNg(r.Flag(2)); }); }},
    {"$鉛直荷重と局部荷重_判定3$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return r.Flag(4) == 1 && !r.OwnVerdicts ? "-" : OkNg(r.Flag(3)); }); }},
    {"$鉛直荷重と局部荷重_判定4$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(4)); }); }},
    {"$鉛直荷重と局部荷重_判定5$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(5)); }); }},
    {"$鉛直荷重と局部荷重_壁面のCpe風上壁面$", [](TTagCall& c) { c.Value = FloatToStrTrim(c.Results.Wind.WallCpeWindward); }},
    {"$鉛直荷重と局部荷重_壁面のCpe風下壁面$", [](TTagCall& c) { c.Value = FloatToStrTrim(c.Results.Wind.WallCpeLeeward); }},
    {"$鉛直荷重と局部荷重_Cpi$", [](TTagCall& c) { c.Value = FloatToStrTrim(c.Results.Wind.Cpi); }},
    {"$軒、けらばの局部荷重に対する検定(垂木)_速度圧q$",
     [](TTagCall& c) {
         // The velocity pressure is the same figure as in the wind chapter, but it is looked up
         // under its own key in the cKajyuu block. Each place in the report can thus have its own
         // unit and decimals.
         c.Value = Fmt(c, 24, c.Results.Wind.VelocityPressure, cKajyuu, "軒、けらばの局部荷重に対する検定(垂木)_速度圧q");
     }},
    {"$(母屋の局部荷重伝達)_速度圧q$",
     [](TTagCall& c) { c.Value = Fmt(c, 24, c.Results.Wind.VelocityPressure, cKajyuu, "(母屋の局部荷重伝達)_速度圧q"); }},
    {"$耐風梁の面外風圧力に対する検定_速度圧q$",
     [](TTagCall& c) {
         // This is the third key for the same pressure in this block. Changing the unit for the
         // rafters or the purlins does not affect the wind beam entry.
         c.Value = Fmt(c, 24, c.Results.Wind.VelocityPressure, cKajyuu, "耐風梁の面外風圧力に対する検定_速度圧q");
     }},
    {"$鉛直荷重と局部荷重_判定6$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(2), "-"); }); }},
    {"$屋根葺き材の検討_名称1$", [](TTagCall& c) { EachRow(c, Work(c).Fuki, [](const auto& r, int) -> TOpt { return r.Text1; }); }},
    {"$鉛直荷重と局部荷重_判定7$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(7)); }); }},
    {"$鉛直荷重と局部荷重_判定8$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(10)); }); }},
    {"$鉛直荷重と局部荷重_判定9$", [](TTagCall& c) { EachRow(c, Work(c).Kajyuu, [](const auto& r, int) -> TOpt { return OkNg(r.Flag(6)); }); }},
};

// Stops the build if a rule is dropped or added by accident. When the table is changed on purpose,
// the number has to be changed with it. It checks only how many rules there are, not whether their
// names are unique.
static_assert(std::size(cTable1) == 191);

}  // namespace

// The span points straight at the table, which lives as long as the program, so callers may keep
// it. The rules appear in the order written above.
std::span<const TReportTagRule> AllowableStressTable1() { return cTable1; }

// Looks up a rule by its full tag name, dollar signs included, so that another report can use the
// same function without repeating it. The search runs from the top and returns the first match, so
// if a name occurred twice the later rule would never be found here.
const TReportTagRule* FindAllowableStressTag(std::string_view Name) {
    for (const TReportTagRule& r : cTable1)
        if (Name == r.Name) return &r;
    // An unknown name gives a null pointer, which the caller has to test before using the rule. A
    // pointer that is found stays valid for the whole run, as it refers to the static table.
    return nullptr;
}

// Builds the full listing and counts it, so the result always agrees with the lines the item tag
// prints for the same environment. There are 34 fixed lines. The crossing-wall setting can add one
// and the Ce settings two or three, so the count lies between 34 and 38.
int CalcSettingLineCount(const TKeisanEnv& Env) { return static_cast<int>(SettingLines(Env).size()); }
