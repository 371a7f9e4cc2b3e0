/*
 * Writes the section check results of horizontal members as rows of Work.Kajyuu, in two ways. The
 * summaries select many members and give each one row with the governing shear, bending and,
 * outside local wind, deflection results. The single-member tables take the member at TableParam2
 * and give one row with its properties or with its results for one load case. The governing
 * section is looked up separately for each quantity and case, so values in one row can stem from
 * different sections. The settings in Env decide which member kinds appear, whether the span mark
 * counts and how loss ratios are formatted.
 */
#include "report/filler/members/member_check_tables.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_report_units.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "report/filler/rows/member_check_rules.h"
#include "report/filler/rows/member_sorts.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/pages/report_format.h"
#include "report/tables/report_work.h"

namespace {

using TValues = TRowValues<35>;
using TFlags = TRowFlags<14>;

// Slots count from 1, as in the table layout; K = 0 would index far outside the array.
void Put(TValues& V, int K, double X) { V[static_cast<size_t>(K - 1)] = X; }
void Put(TFlags& F, int K, uint8_t X) { F[static_cast<size_t>(K - 1)] = X; }

// Without DataWork the building counts as having no heavy snow.
bool HeavySnow(const TReportFillContext& C) { return C.DataWork && C.DataWork->Kouzou.HeavySnow; }

// The member-kind switches of the report's stress-diagram section.
void CategoryFlags(const TReportFillContext& C, bool (&Flags)[ccCount]) {
    // Report mode 2 has its own set of switches and every other mode shares the second set. Env is
    // read without a test, so the caller must have checked it.
    const auto& f = C.ReportMode == 2 ? C.Env->KyoSta_Ouryoku : C.Env->HekSta_Ouryoku;
    for (size_t i = 0; i < ccCount; ++i) Flags[i] = f[i];
}

// The Ｌ／Ｄ mark counts only for the floor beams under the beam-depth
// condition of the floor diaphragms.
uint8_t SpanMark(const TReportFillContext& C, const std::string& BeamKind, uint8_t Mark) {
    // The kinds are compared as exact texts, half-width katakana included. A changed spelling in
    // the member texts would silently drop the mark.
    const bool floorBeam = BeamKind == "床梁" || BeamKind == "胴差" || BeamKind == "ﾊﾞﾙｺﾆｰ";
    return C.Env && C.Env->FlplBeamCheck && floorBeam ? Mark : 0;
}

// Reduces the stored byte to yes or no first, so any nonzero value counts as passed.
uint8_t Mark(uint8_t StoredOk) { return JudgeCode(StoredOk != 0); }

// A 0-based member index from the template; nullptr outside the list.
const TDSantei* MemberAt(const TKeisanMain& Main, int32_t Index) {
    if (Index < 0 || Index >= Main.SectionChecks.Count()) return nullptr;
    return Main.SectionChecks.GetItem(Index);
}

// Template parameter 1 selects case 3 and parameter 2 case 2; anything else falls back to case 0.
int CaseOfParam(int32_t Param) { return Param == 1 ? 3 : Param == 2 ? 2 : 0; }

// Switches on slots 11 to 14 and leaves 1 to 10 at zero, where the callers put the check marks.
TFlags AllShown() {
    TFlags f{};
    for (int k = 11; k <= 14; ++k) Put(f, k, 1);
    return f;
}

// For tables of a single member: every total and every position is 1.
const TRowInts<6> cOneRow{1, 1, 1, 1, 1, 1};

// The display format of the loss ratios in the report's section.
const TStaUnit& LossRatioSetting(const TReportFillContext& C) {
    static const char* const cKey = "(応力図及び断面検定比図)_欠損低減率";
    const bool allowable = C.ReportMode == 2;
    // The entry is searched by its key text, and its position then serves as index into the
    // matching Env array. This holds only while that array keeps the order of the section's
    // entries.
    const TStaUnitSection& section = StaUnitSections[allowable ? 7 : 21];
    size_t at = 0;
    while (at < section.Count && std::string(section.Entries[at].Key) != cKey) ++at;
    // Static because the function returns a reference, which must outlive the call. It stands in
    // when the key is not in the section.
    static const TStaUnit cNone{};
    if (at >= section.Count) return cNone;
    return allowable ? C.Env->KyoSta_Kajyuu[at] : C.Env->HekSta_Kajyuu[at];
}

}  // namespace

void FillMemberCheckSummary(TStatement_Work& Work, const TReportFillContext& Context) {
    // Env is needed here as well, since CategoryFlags reads it without a test.
    if (!Context.KeisanMain || !Context.Env) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_DSantei& list = main.SectionChecks;
    // Sized for the case that every member is selected; only the first n entries are used
    // afterwards.
    std::vector<int> index(static_cast<size_t>(list.Count()));
    const int n = SelectCheckedMembersByCategory(*Context.Building, list, Context.TableParam1, Context.TableParam4,
                                                 main.Rooms, main.RoofFaces, index);
    bool flags[ccCount];
    CategoryFlags(Context, flags);
    const bool snow = HeavySnow(Context);
    for (int p = 0; p < n; ++p) {
        const TDSantei& d = *list.GetItem(index[static_cast<size_t>(p)]);
        // A second filter after the selection: members without sections have no governing one to
        // fetch, and the switches can hide whole kinds. Skipped members still count in n and in
        // the position p + 1.
        if (d.Sections.Count() == 0 || !CheckedMemberInCategories(*Context.Building, d, flags, main.Rooms, main.RoofFaces))
            continue;
        const TCheckedLine line = CheckedLine(*Context.Building, d.OfsIndex, true);
        const TMemberTexts t = MemberTexts(*Context.Building, Work, main, d.OfsIndex);
        const TGoverningSpan span = GoverningSpan(d);
        TValues v{};
        TFlags f = AllShown();
        Put(f, 1, SpanMark(Context, t.BeamKind, span.Mark));
        Put(v, 1, d.Width), Put(v, 2, d.Height), Put(v, 3, span.Length), Put(v, 4, span.Ratio);
        // Cases 0, 3 and (heavy snow only) 2, five values and three marks each.
        const int cases[] = {0, 3, 2};
        for (int k = 0; k < 3; ++k) {
            const int c = cases[k];
            // Leaves the slots of case 2 at zero instead of moving anything up, so the layout is
            // the same with and without snow.
            if (c == 2 && !snow) continue;
            // The blocks follow each other without gaps: k = 0 uses values 5 to 9 and flags 2 to
            // 4, k = 1 values 10 to 14 and flags 5 to 7, k = 2 values 15 to 19 and flags 8 to 10.
            // The flags thus end just below the display flags from 11 on.
            const int vf = 5 + 5 * k, ff = 2 + 3 * k;
            const TStressKind kinds[] = {TStressKind::Q, TStressKind::M, TStressKind::Deflection};
            for (int r = 0; r < 3; ++r) {
                // Looked up anew for each quantity and case, since the worst section for shear
                // need not be the worst for bending or deflection.
                const int at = GoverningSection(d, kinds[r], c);
                const TDSanteiSection& s = *d.Sections.GetItem(at);
                // A section without a span of its own shows nothing.
                if (s.SupportMinus == s.SupportPlus) continue;
                const TDSanteiStress& st = *StressRecord(s, kinds[r], c);
                Put(f, ff + r, Mark(st.JudgeOk));
                // Shear and bending take two values each, the stress without its sign and its
                // ratio. Deflection takes the fifth value of the block and shows its amount only.
                if (r < 2) {
                    Put(v, vf + 2 * r, std::fabs(st.Stress));
                    Put(v, vf + 2 * r + 1, st.StressRatio);
                } else {
                    Put(v, vf + 4, st.MaxValue);
                }
            }
        }
        Work.Kajyuu.AddRow(*Context.Building, {t.Number, t.BeamKind, t.First, "", ""}, line.Start, line.End, 2,
                           {n, 1, 1, p + 1, 1, 1}, f, v);
    }
}

// Gives one row per member for the local wind, read from case 6. It has no category filter and no
// span mark, so it works without Env.
void FillLocalWindCheckSummary(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_DSantei& list = main.SectionChecks;
    std::vector<int> index(static_cast<size_t>(list.Count()));
    const int n = SelectCheckedMembersByCategory(*Context.Building, list, Context.TableParam1, Context.TableParam4,
                                                 main.Rooms, main.RoofFaces, index);
    for (int p = 0; p < n; ++p) {
        const TDSantei& d = *list.GetItem(index[static_cast<size_t>(p)]);
        if (d.Sections.Count() == 0) continue;
        const TCheckedLine line = CheckedLine(*Context.Building, d.OfsIndex, true);
        const TMemberTexts t = MemberTexts(*Context.Building, Work, main, d.OfsIndex);
        const TDSanteiStress& q = *d.Sections.GetItem(GoverningSection(d, TStressKind::Q, 6))->GetStressInfoQ(6);
        const TDSanteiStress& m = *d.Sections.GetItem(GoverningSection(d, TStressKind::M, 6))->GetStressInfoM(6);
        TValues v{};
        TFlags f = AllShown();
        Put(f, 1, Mark(q.JudgeOk)), Put(f, 2, Mark(m.JudgeOk));
        Put(v, 1, d.Width), Put(v, 2, d.Height), Put(v, 3, d.Area), Put(v, 4, d.Zy);
        Put(v, 5, q.MaxValue), Put(v, 6, m.MaxValue), Put(v, 7, q.Stress), Put(v, 8, m.Stress);
        // The allowable stresses are read under index 1, not under the 6 used for the stresses.
        Put(v, 9, d.GetAllowableShearFs(1)), Put(v, 10, d.GetAllowableBendingFby(1));
        Put(v, 11, q.StressRatio), Put(v, 12, m.StressRatio);
        Work.Kajyuu.AddRow(*Context.Building, {t.Number, "", "", "", ""}, line.Start, line.End, 2,
                           {n, 1, 1, p + 1, 1, 1}, f, v);
    }
}

// Gives one row for the member that the template names by its 0-based position in the check list.
void FillMemberProperties(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    // A template index past the list gives no table; the report goes on.
    const TDSantei* d = MemberAt(main, Context.TableParam2);
    if (!d) return;
    const TCheckedLine line = CheckedLine(*Context.Building, d->OfsIndex, false);
    const TMemberTexts t = MemberTexts(*Context.Building, Work, main, d->OfsIndex);
    const std::string storey = ReportStoreyText(*Context.Building, line.Storey, "階");
    std::string title = t.Second;
    if (!t.BeamKind.empty()) title += "(" + t.BeamKind + ")";
    title += "　" + storey;
    const TGoverningSpan span = GoverningSpan(*d);
    TValues v{};
    TFlags f = AllShown();
    // SpanMark tests Env itself, so this table is also filled without settings; the mark is then
    // 0.
    Put(f, 1, SpanMark(Context, t.BeamKind, span.Mark));
    // The slope is stored in radians and shown in degrees: pi / 6 becomes 30.
    Put(v, 1, d->SlopeAngle * 180 / std::numbers::pi), Put(v, 2, d->YoungE), Put(v, 3, d->Width);
    Put(v, 4, d->Height), Put(v, 5, d->Length), Put(v, 6, d->Area), Put(v, 7, d->Zy), Put(v, 8, d->Iy);
    Put(v, 9, span.Length), Put(v, 10, span.Ratio);
    Work.Kajyuu.AddRow(*Context.Building, {title, t.Number, t.First, "", storey}, line.Start, line.End, 6, cOneRow, f,
                       v);
}

// Gives one row with the results of one member under the case chosen by TableParam3. The first
// three texts list the loss ratios of all its sections, while the values come from the governing
// ones.
void FillMemberCaseResults(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TDSantei* d = MemberAt(main, Context.TableParam2);
    if (!d) return;
    const int c = CaseOfParam(Context.TableParam3);
    const TCheckedLine line = CheckedLine(*Context.Building, d->OfsIndex, false);
    TRowTexts<5> texts{"", "", "", "", ReportStoreyText(*Context.Building, line.Storey, "階")};
    TValues v{};
    TFlags f = AllShown();
    const TList_DSanteiSection& sections = d->Sections;
    uint8_t spanned = 1;
    for (int i = 0; i < sections.Count(); ++i) {
        const TDSanteiSection& s = *sections.GetItem(i);
        // One section of practically zero length whose support form is neither 0 nor 3 is enough
        // to clear the flag for the whole member.
        if (EqualEps(s.SectionLength, 0, cReportEps) && s.SupportForm != 0 && s.SupportForm != 3) spanned = 0;
    }
    Put(f, 5, spanned);
    // A member without sections still gets its row, with empty ratio lists, zero values and flag 5
    // set.
    if (sections.Count() > 0) {
        static const TStaUnit cPlain{};
        // Without Env the ratios are formatted with a default unit, as LossRatioSetting would read
        // the settings.
        const TStaUnit& unit = Context.Env ? LossRatioSetting(Context) : cPlain;
        for (int i = 0; i < sections.Count(); ++i) {
            const TDSanteiSection& s = *sections.GetItem(i);
            // The comma goes in front of every entry but the first, so three sections give three
            // entries in stored order with no trailing comma.
            const std::string sep = i > 0 ? "," : "";
            texts[0] += sep + FormatValue(main, 42, s.LossRatioShear, unit, false);
            texts[1] += sep + FormatValue(main, 42, s.LossRatioBending, unit, false);
            texts[2] += sep + FormatValue(main, 42, s.LossRatioDeflection, unit, false);
        }
        const TDSanteiStress& q = *sections.GetItem(GoverningSection(*d, TStressKind::Q, c))->GetStressInfoQ(c);
        const TDSanteiStress& m = *sections.GetItem(GoverningSection(*d, TStressKind::M, c))->GetStressInfoM(c);
        // The section is kept, not just its record, because the creep factor and the limit below
        // must come from the same section as the deflection.
        const TDSanteiSection& ds = *sections.GetItem(GoverningSection(*d, TStressKind::Deflection, c));
        const TDSanteiStress& dl = *ds.GetDeflectionInfo(c);
        Put(f, 1, Mark(q.JudgeOk)), Put(v, 1, q.MaxValue), Put(v, 4, std::fabs(q.Stress)), Put(v, 9, q.StressRatio);
        // N･㎜ to N･m.
        Put(f, 2, Mark(m.JudgeOk)), Put(v, 2, m.MaxValue / 1000), Put(v, 5, std::fabs(m.Stress));
        Put(v, 10, m.StressRatio);
        Put(f, 3, Mark(dl.JudgeOk)), Put(v, 3, dl.MaxValue), Put(v, 11, dl.StressRatio);
        const double creep = ds.GetCreepFactor(c);
        // The limit is shown with the creep factor taken out: a limit of 20 with factor 2 gives
        // 10. A factor of practically zero shows 0 and avoids the division.
        Put(v, 8, EqualEps(creep, 0, cReportEps) ? 0 : ds.GetDeflectionLimit(c) / creep);
        // Here the allowable stresses follow the chosen case, unlike in the local wind summary.
        Put(v, 6, d->GetAllowableShearFs(c)), Put(v, 7, d->GetAllowableBendingFby(c));
    }
    Work.Kajyuu.AddRow(*Context.Building, texts, line.Start, line.End, 6, cOneRow, f, v);
}
