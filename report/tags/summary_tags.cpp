/*
 * Turns one template text of the summary report into its output lines. ExpandSummaryTags first
 * writes the page references into the text, then runs the tag table over it; a rule either sets
 * the call's Value or adds lines through the call. An output list that is still empty afterwards
 * gets the text itself as its single line. The free-text rules read files whose paths come from
 * SummaryTextFile, which gives an empty path for a name it turns down. InstallSummaryExpander
 * registers the whole for the summary report.
 */
#include "report/tags/summary_tags.h"

#include <cmath>

#include "calc/results/main/keisan_main.h"
#include "calc/results/basics/keisan_rounding.h"
#include "core/settings/feature_switches.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "report/pages/report_format.h"
#include "report/composition/report_window_state.h"
#include "report/composition/tag_rule_helpers.h"
#include "report/template/template_run.h"

namespace {

using namespace report_tags;

const TKeisanEnv& Env(const TTagCall& c) { return ReportEnv(c.State); }
const TDataWorkKouzou& Kouzou(const TTagCall& c) { return ReportProject(c.State).Kouzou; }

// Rounded to 3 decimals by the results' rounding mode and padded.
std::string Decimals3(const TTagCall& c, double V) {
    std::string s = FloatToStrTrim(RoundByMode(-4, RoundingModeByte(c.Results.RoundingMode), V));
    // Trimmed text can have fewer than three decimals, so the padding comes last: 12.5 ends as
    // 12.500.
    PadDecimals(s, 3);
    return s;
}

// The rule the allowable-stress report gives a tag of the same name.
void Shared(TTagCall& c, const char* Name) {
    // A name the allowable-stress table does not have leaves the call as it was, with no value set
    // here and no message.
    if (const TReportTagRule* r = FindAllowableStressTag(Name)) r->Rule(c);
}

// The deepest foundation bottom, m.
double DeepestFoundation(const BuildingModel& Building) {
    double deepest = 0;
    const auto& list = Building.Lists.Kiso;
    for (int i = 0; i < list.Count(); ++i) {
        // The sign of Df is dropped, and the two divisions make metres of hundredths of a
        // millimetre: -60000 gives 0.6. With no foundations in the list the result stays 0.
        const double d = std::fabs(list.GetItem(i).Df) / 100 / 1000;
        if (LessEps(deepest, d, 1e-4)) deepest = d;
    }
    return deepest;
}

std::string ProgramName() {
    std::string title = GetProductName();
    if (gDataDir.empty()) return title;
    TDataWorkFile project;
    // Read again from the project folder at every call; with no folder set the bare product name
    // has already been returned.
    project.Read(gDataDir);
    if (!project.Product.empty()) title += "（バージョン" + project.Product + "）";
    return title;
}

// One line per line of the free-text file; a file that exists but cannot be
// read gives none and is named in a message (the rest of the report is built).
void TextFileRows(TTagCall& c, int Index, const std::string& Name) {
    const std::string file = SummaryTextFile(Index, Name);
    // A missing file is passed over in silence, unlike one that exists but fails to load, which is
    // reported below.
    if (file.empty() || !FileExists(file)) return;
    TStringList lines;
    try {
        lines.LoadFromFile(file);
    } catch (const EStreamError&) {
        ShowMessage("構造計算概要書の文章ファイル「" + file + "」を読み込めませんでした。");
        return;
    } catch (const EInOutError&) {
        ShowMessage("構造計算概要書の文章ファイル「" + file + "」を読み込めませんでした。");
        return;
    }
    // Lines go out after the whole file has loaded, so a read that fails midway adds no partial
    // text.
    for (int i = 0; i < lines.Count(); ++i) c.AddLine(lines[i]);
}

// One line per summary row by the row's display flag of column Col.
void SummaryRows(TTagCall& c, int Col) {
    const auto& rows = c.State.Work.Gaiyou;
    for (int i = 0; i < rows.Count(); ++i) {
        const TStatement_Work_Gaiyou& r = *rows.GetItem(i);
        // Flag 3 adds no line at all, while an unlisted flag adds a blank one and so keeps the
        // row's place: flags 1, 2, 3, 0 give the text, a ditto mark and a blank, three lines for
        // four rows.
        switch (r.Flag(Col)) {
            case 1: c.AddLine(r.Text(Col)); break;
            case 2: c.AddLine(cDitto); break;
            case 3: break;
            default: c.AddBlank(); break;
        }
    }
}

template <int Col>
void SummaryColumn(TTagCall& c) {
    SummaryRows(c, Col);
}

template <int Index>
void TextFile(TTagCall& c) {
    const TDataWorkKouzou& k = Kouzou(c);
    // The order must match SummaryTextFolders, since the same Index picks the name here and the
    // folder in SummaryTextFile. Index is not tested before the array is read, so the table may
    // use 0 to 3 and no other.
    const std::string* names[4] = {&k.StructuralFeatures, &k.CalcPolicy, &k.FoundationText, &k.AuthorityRules};
    TextFileRows(c, Index, *names[Index]);
}

const TReportTagRule cTable[] = {
    {"$工事名$", [](TTagCall& c) { Shared(c, "$工事名$"); }},
    {"$建設地$", [](TTagCall& c) { Shared(c, "$建設地$"); }},
    {"$建物用途$", [](TTagCall& c) { Shared(c, "$建物用途$"); }},
    {"$延べ床面積$", [](TTagCall& c) { c.Value = Decimals3(c, c.Results.Build.TotalFloorArea); }},
    {"$建築面積$", [](TTagCall& c) { c.Value = Decimals3(c, c.Results.Build.GetFloorRegionArea(1)); }},
    {"$階数$", [](TTagCall& c) { c.Value = ToZenkaku(IntToStr(StoreyCount(c))); }},
    {"$高さ$", [](TTagCall& c) { c.Value = Decimals3(c, c.Results.Build.MaxHeight); }},
    {"$軒の高さ$", [](TTagCall& c) { c.Value = Decimals3(c, c.Results.Build.EaveHeight); }},
    {"$基礎の底部の深さ$", [](TTagCall& c) { c.Value = Decimals3(c, DeepestFoundation(c.Building)); }},
    {"$プログラムの名称$", [](TTagCall& c) { c.Value = ProgramName(); }},
    {"$垂直積雪量$", [](TTagCall& c) { c.Value = FloatToStrTrim(Kouzou(c).SnowDepth); }},
    {"$単位荷重$", [](TTagCall& c) { c.Value = FloatToStrTrim(Kouzou(c).SnowWeight); }},
    {"$基準風速$", [](TTagCall& c) { c.Value = FloatToStrTrim(Kouzou(c).WindSpeedVo); }},
    {"$Ｅの数値$", [](TTagCall& c) { c.Value = FloatToStrTrim(c.Results.Wind.FactorE); }},
    {"$速度圧$", [](TTagCall& c) { c.Value = FloatToStrTrim(c.Results.Wind.VelocityPressure); }},
    {"$地震地域係数$", [](TTagCall& c) { c.Value = FloatToStrTrim(Kouzou(c).ZoneFactorZ); }},
    {"$地盤種別$", [](TTagCall& c) { Shared(c, "$地盤種別$"); }},
    {"$設計用一次固有周期$", [](TTagCall& c) { c.Value = FloatToStrTrim(c.Results.Ai.PeriodT); }},
    {"$振動特性係数$", [](TTagCall& c) { c.Value = FloatToStrTrim(c.Results.Ai.Rt); }},
    {"$標準せん断力係数$", [](TTagCall& c) { c.Value = FloatToStrTrim(c.Results.Ai.Co); }},
    {"$資格級$", [](TTagCall& c) { c.Value = Env(c).GaiSta_SikKyu; }},
    {"$資格省$", [](TTagCall& c) { c.Value = Env(c).GaiSta_SikSyou; }},
    {"$資格省号$", [](TTagCall& c) { c.Value = Env(c).GaiSta_SikSyouGo; }},
    {"$資格者$", [](TTagCall& c) { c.Value = Env(c).GaiSta_SikSya; }},
    {"$資格事務所$", [](TTagCall& c) { c.Value = Env(c).GaiSta_SikJimu; }},
    {"$資格県$", [](TTagCall& c) { c.Value = Env(c).GaiSta_SikKen; }},
    {"$資格県号$", [](TTagCall& c) { c.Value = Env(c).GaiSta_SikKenGo; }},
    {"$資格郵便$", [](TTagCall& c) { c.Value = Env(c).GaiSta_SikYubin; }},
    {"$資格所在$", [](TTagCall& c) { c.Value = Env(c).GaiSta_SikSyozai; }},
    {"$資格電話$", [](TTagCall& c) { c.Value = Env(c).GaiSta_SikTel; }},
    {"$構造上の特徴$", TextFile<0>},
    {"$構造計算方針$", TextFile<1>},
    {"$基礎・地盤説明書$", TextFile<2>},
    {"$特定行政庁で定める規則$", TextFile<3>},
    {"$1階RC混構造$", [](TTagCall& c) { Shared(c, "$1階RC混構造$"); }},
    {"$概要書_名称1$", SummaryColumn<1>},
    {"$概要書_名称2$", SummaryColumn<2>},
    {"$概要書_名称3$", SummaryColumn<3>},
    {"$概要書_名称4$", SummaryColumn<4>},
    {"$概要書_名称5$", SummaryColumn<5>},
    {"$概要書_名称6$", SummaryColumn<6>},
    {"$概要書_名称7$", SummaryColumn<7>},
    {"$概要書_名称8$", SummaryColumn<8>},
    {"$概要書_名称9$", SummaryColumn<9>},
};
// Adding or dropping a rule above stops the build until this count is changed with it.
static_assert(std::size(cTable) == 44);

}  // namespace

std::span<const TReportTagRule> SummaryTagTable() { return cTable; }

void ReplaceSummaryReferences(const TReportValues& Values, std::string& Text) {
    if (Text.find("$参照") == std::string::npos) return;
    for (size_t n = 1; n <= cReferenceCount; ++n) {
        const std::string tag = std::string("$参照") + (n < 10 ? "0" : "") + std::to_string(n) + "$";
        const size_t p = Text.find(tag);
        if (p == std::string::npos) continue;
        const int32_t first = Values.References[n - 1][0], last = Values.References[n - 1][1];
        const std::string pages = last == 0       ? std::string("　　")
                                  : first == last ? "P." + IntToStr(first)
                                                  : "P." + IntToStr(first) + "～" + IntToStr(last);
        Text.replace(p, tag.size(), pages);
    }
}

std::string SummaryTextFile(int Index, std::string_view Name) {
    // Index is tested before it is used on SummaryTextFolders, and an empty result stands for
    // every refusal, so callers have one case to handle.
    if (Index < 0 || Index >= 4 || gGaiyouStatementDir.empty() || Name.empty()) return {};
    // The name comes from project data: it must stay one file of the folder.
    if (!IsSafeReportFileName(Name)) return {};
    const std::string folder = gGaiyouStatementDir + SummaryTextFolders[Index];
    const std::string file = IncludeTrailingPathDelimiter(folder) + std::string(Name);
    // The test above sees the bare name; this one takes the finished path together with its
    // folder, so it has to follow the joining.
    if (!FileResolvesWithin(file, folder)) return {};
    return file;
}

void ExpandSummaryTags(const BuildingModel& Building, const TKeisanMain& Results, const TReportWindowState& Window,
                       std::string& Text, TStringList& Out, uint8_t Chapter, int32_t Width) {
    (void)Chapter;
    // Emptied first because the count at the end is how a run that added no lines is recognised.
    Out.Clear();
    // References are replaced before the table runs, so the table and the fallback line below both
    // work on a text that already has its page numbers.
    ReplaceSummaryReferences(Window.Values, Text);
    TTagCall call(Building, Results, Window, Out, Width);
    RunTagTable(call, Text, cTable);
    if (Out.Count() == 0) Out.Add(Text);
}

void InstallSummaryExpander() {
    SetReportTextExpander(cSummaryReport, [](const BuildingModel& Building, const TKeisanMain& Results,
                                             const TReportWindowState& Window, std::string& Text, TStringList& Out,
                                             int32_t Argument, uint8_t PageKind) {
        // The last two arguments change places here: Argument becomes the Width, and PageKind the
        // Chapter, which ExpandSummaryTags does not use.
        ExpandSummaryTags(Building, Results, Window, Text, Out, PageKind, Argument);
    });
}
