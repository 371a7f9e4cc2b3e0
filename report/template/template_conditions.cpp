#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "calc/keisan_main.h"
#include "core/keisan_env.h"
#include "core/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "report/tag_expansion.h"
#include "report/template/template_run.h"

namespace {

using TPredicate = bool (*)(const TemplateRunState&);

const TDataWorkKouzou& Kouzou(const TemplateRunState& R) { return ReportProject(R.Window).Kouzou; }
const TKeisanEnv& Env(const TemplateRunState& R) { return ReportEnv(R.Window); }
int Storeys() { return gBuildInfo.FloorCount; }

// The vocabulary: one name, one predicate. A name outside it is false.
const std::map<std::string, TPredicate>& Vocabulary() {
    static const std::map<std::string, TPredicate> table = {
        {"$壁量計算＋断面算定$", [](const TemplateRunState& r) { return Kouzou(r).KeisanRoute == 3; }},
        {"$土台大引入力$", [](const TemplateRunState&) { return Model().Sills.Count() + Model().Sleepers.Count() > 0; }},
        {"$横架材入力$", [](const TemplateRunState&) { return Model().Beams.Count() > 0; }},
        {"$梁登録数＝０$", [](const TemplateRunState&) { return Model().Beams.Count() == 0; }},
        {"$耐震等級＆耐風等級＝１$",
         [](const TemplateRunState& r) { return Kouzou(r).SeismicGrade == 0 && Kouzou(r).WindGrade == 0; }},
        {"$耐震等級＝１$", [](const TemplateRunState& r) { return Kouzou(r).SeismicGrade == 0; }},
        {"$耐風等級＝１$", [](const TemplateRunState& r) { return Kouzou(r).WindGrade == 0; }},
        {"$多雪地域$", [](const TemplateRunState& r) { return Kouzou(r).HeavySnow; }},
        {"$RC混構造$", [](const TemplateRunState& r) { return Kouzou(r).FirstStoreyRC; }},
        {"$地表面粗度区分＝1$", [](const TemplateRunState& r) { return Kouzou(r).Roughness == 0; }},
        {"$地表面粗度区分＝2$", [](const TemplateRunState& r) { return Kouzou(r).Roughness == 1; }},
        {"$地表面粗度区分＝3$", [](const TemplateRunState& r) { return Kouzou(r).Roughness == 2; }},
        {"$5階建て$", [](const TemplateRunState&) { return Storeys() >= 5; }},
        {"$4階建て$", [](const TemplateRunState&) { return Storeys() >= 4; }},
        {"$3階建て$", [](const TemplateRunState&) { return Storeys() >= 3; }},
        {"$2階建て$", [](const TemplateRunState&) { return Storeys() >= 2; }},
        {"$N値計算で準耐力壁と腰壁等を考慮する$", [](const TemplateRunState& r) { return Env(r).NValueZatuWall; }},
        {"$壁量計算チェックリスト$", [](const TemplateRunState& r) { return Env(r).HekSta_ChkList; }},
        {"$構造計算チェックリスト$", [](const TemplateRunState& r) { return Env(r).KyoSta_ChkList; }},
        {"$応力図＿数量確認$", [](const TemplateRunState& r) { return r.SelectedCount > 0; }},
    };
    return table;
}

// The member class of a section-check member for the stress diagrams, 0
// when it has none: the beam and sleeper ranges of the element address.
int MemberClass(int32_t OfsIndex) {
    const int32_t base = OfsIndex / 1000000;
    if (base == 2) return 1;
    if (base == 1) return 7;
    return 0;
}

int LoadEntries(const TDSantei& M) {
    int n = 0;
    std::set<std::pair<int, int32_t>> seen;
    for (int32_t s = 0; s < M.Sections.Count(); ++s) {
        const auto* sec = M.Sections.GetItem(s);
        for (int32_t l = 0; l < sec->Loads.Count(); ++l) {
            const int32_t no = sec->Loads.GetItem(l)->Number;
            if (no == -1 || seen.insert({s, no}).second) ++n;
        }
    }
    return n;
}

}  // namespace

bool EvaluateTemplateCondition(std::string_view Name, const TemplateRunState& Run) {
    const auto& v = Vocabulary();
    const auto it = v.find(std::string(Name));
    return it != v.end() && it->second(Run);
}

int SelectStressDiagramMembers(const TList_DSantei& Checks, TemplateRunState& Run,
                               const std::array<bool, 9>& Switches) {
    Run.SelectedIndex.assign(static_cast<size_t>(Checks.Count()), 0);
    Run.SelectedClass.assign(static_cast<size_t>(Checks.Count()), 0);
    Run.SelectedLoads.assign(static_cast<size_t>(Checks.Count()), 0);
    int n = 0;
    for (int32_t i = 0; i < Checks.Count(); ++i) {
        const TDSantei* m = Checks.GetItem(i);
        const int cls = MemberClass(m->OfsIndex);
        if (cls == 0 || !Switches[static_cast<size_t>(cls - 1)]) continue;
        Run.SelectedIndex[static_cast<size_t>(n)] = i;
        Run.SelectedClass[static_cast<size_t>(n)] = cls;
        Run.SelectedLoads[static_cast<size_t>(n)] = LoadEntries(*m);
        ++n;
    }
    // By class, keeping list order within a class.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (Run.SelectedClass[static_cast<size_t>(j)] < Run.SelectedClass[static_cast<size_t>(i)]) {
                std::swap(Run.SelectedIndex[static_cast<size_t>(i)], Run.SelectedIndex[static_cast<size_t>(j)]);
                std::swap(Run.SelectedClass[static_cast<size_t>(i)], Run.SelectedClass[static_cast<size_t>(j)]);
                std::swap(Run.SelectedLoads[static_cast<size_t>(i)], Run.SelectedLoads[static_cast<size_t>(j)]);
            }
    Run.SelectedCount = n;
    return n;
}
