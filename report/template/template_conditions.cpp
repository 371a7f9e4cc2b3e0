/*
 * Answers the named yes/no questions of a report template and picks the members shown in the
 * stress diagrams. The condition names sit in one map of predicates, built on first use and shared
 * by later runs; a predicate holds no building of its own and reads settings, model and results
 * through the TemplateRunState passed to it. The diagram selection works the other way: it filters
 * the section checks by class and switch, sorts them and writes the result into the run state. The
 * two halves meet in SelectedCount, which the condition $応力図＿数量確認$ reads, so the selection has to
 * run before that condition can reflect it.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "geometry/exchange_sort.h"
#include "geometry/tolerance.h"
#include "model/tables/element_bases.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "report/composition/tag_expansion.h"
#include "report/filler/rows/member_sorts.h"
#include "report/template/template_condition_table.h"
#include "report/template/template_run.h"

namespace {

using TPredicate = TConditionPredicate;

// Settings are fetched through the run's window at each call. The predicates outlive a single run,
// so a value captured while the table is built would leak from one project into the next.
const TDataWorkKouzou& Kouzou(const TemplateRunState& R) { return ReportProject(R.Window).Kouzou; }
const TKeisanEnv& Env(const TemplateRunState& R) { return ReportEnv(R.Window); }
int Storeys(const BuildingModel& Building) { return Building.Info.FloorCount; }

// Tolerance compares of the result figures.
constexpr double cEps = 1e-4;
// A must exceed B by more than the tolerance: 13.00005 is not above 13, 13.0002 is. AtMost is the
// exact negation, so for a given pair one of the two holds, never both.
bool Above(double A, double B) { return A - B > cEps; }
bool AtMost(double A, double B) { return !Above(A, B); }
bool Below(double A, double B) { return Above(B, A); }

// Rooms and roof faces of the model are numbered from 1 to Count() inclusive, whereas the result
// lists further down run from 0 to Count() - 1.
bool AnyRoomOnFloor(const BuildingModel& Building, int Floor) {
    const auto& rooms = Building.Rooms;
    for (int32_t i = 1; i <= rooms.Count(); ++i)
        if (rooms[i].Floor == Floor) return true;
    return false;
}

// A roof face on storey s; storeys above the building have none.
bool AnyRoofFaceOnFloor(const BuildingModel& Building, int Floor) {
    const auto& faces = Building.RoofFaces;
    for (int32_t i = 1; i <= faces.Count(); ++i)
        if (faces[i].Floor == Floor) return true;
    return false;
}

// The storey limit keeps the roof level apart from real storeys. In a two-storey building a face
// on floor 3 satisfies $R階屋根$, which looks at the storey count + 1, but not $3階屋根$.
bool StoreyRoof(const BuildingModel& Building, int Floor) {
    return Floor <= Storeys(Building) && AnyRoofFaceOnFloor(Building, Floor);
}

// One excess is enough, and a height of exactly 13 or eaves of exactly 9 do not count as tall.
bool TallBuilding(const TKeisanMain& Results) {
    const TKeisanBuild& b = Results.Build;
    return Above(b.MaxHeight, 13) || Above(b.EaveHeight, 9);
}

// Quarter-division balance: some storey of the building fails overall.
bool SomeBalanceFails(const BuildingModel& Building, const TKeisanMain& Results) {
    // The clamp keeps the storey number inside the fixed-size result table. With no storeys the
    // loop does not run and nothing fails; a direction without a record is skipped and does not
    // count as a failure.
    const int storeys = std::clamp(Storeys(Building), 0, TKeisanBalance::cStoreys);
    for (int s = 1; s <= storeys; ++s)
        for (const TKeisanBalanceXY* d : {Results.Balance.GetBalanceX(s), Results.Balance.GetBalanceY(s)})
            if (d && d->Verdict == 0) return true;
    return false;
}

// Some record of a result list passes the test.
template <typename TList, typename TTest>
bool AnyOf(const TList& List, TTest Test) {
    // An empty list gives false. The negated question therefore differs from asking whether the
    // records all pass.
    for (int32_t i = 0; i < List.Count(); ++i)
        if (Test(*List.GetItem(i))) return true;
    return false;
}

// The pointer to member chooses which text column is examined, so one scan serves the diaphragm,
// eave joint and roofing conditions. A face counts as soon as that text is not empty.
bool AnyRoofFace(const TKeisanMain& Results, std::string TKeisanRosu::* Spec) {
    return AnyOf(Results.RoofFaces, [Spec](const TKeisanRosu& f) { return !(f.*Spec).empty(); });
}
bool AnyRoom(const TKeisanMain& Results, std::string TKeisanRoom::* Spec) {
    return AnyOf(Results.Rooms, [Spec](const TKeisanRoom& r) { return !(r.*Spec).empty(); });
}

// Every storey's eccentricity results of both directions, both senses.
template <typename TTest>
bool EveryStoreyEccent(const BuildingModel& Building, const TKeisanMain& Results, TTest Test) {
    // Missing records are passed over, so a building with no storeys or no eccentricity results
    // yields true. The test is called with sense 0 and then 1 for each record, and one miss in
    // either direction ends the scan.
    const int storeys = std::clamp(Storeys(Building), 0, TKeisanEccentEtc::cStoreys);
    for (int s = 1; s <= storeys; ++s)
        for (const TKeisanEccentData* d : {Results.Eccent.GetDataX(s), Results.Eccent.GetDataY(s)})
            if (d)
                for (int sense = 0; sense <= 1; ++sense)
                    if (!Test(*d, sense)) return false;
    return true;
}

template <typename TTest>
bool EveryStoreyBalance(const BuildingModel& Building, const TKeisanMain& Results, TTest Test) {
    // Same convention as for the eccentricity: absent records do not fail the test, and without
    // records the answer is true. SomeBalanceFails answers false in that same case, so the two are
    // not interchangeable there.
    const int storeys = std::clamp(Storeys(Building), 0, TKeisanBalance::cStoreys);
    for (int s = 1; s <= storeys; ++s)
        for (const TKeisanBalanceXY* d : {Results.Balance.GetBalanceX(s), Results.Balance.GetBalanceY(s)})
            if (d && !Test(*d)) return false;
    return true;
}

// The vocabulary: one name, one predicate. A name outside it is false.
// The storey families of the column-joint, wall-line and span results: "$<s>階＿通り算定X$"
// and the like, false above the building.
void AddStoreyFamilies(std::map<std::string, TPredicate>& Table) {
    // The names for storeys 1 to 5 are registered whatever the building, because the table is
    // shared between runs. Whether a storey exists is decided later, when the predicate is called.
    for (int s = 1; s <= 5; ++s) {
        const std::string prefix = "$" + std::to_string(s) + "階＿";
        // The storey number is captured by value; the loop variable is gone by the time the
        // predicate runs.
        Table[prefix + "柱頭柱脚接合部$"] = [s](const TemplateRunState& Run) {
            return s <= Storeys(Run.Building) &&
                   AnyOf(Run.Results.ColmJoints, [s](const TColmJoint& j) { return j.Storey == s; });
        };
        // For storey 2 this pass adds $2階＿通り算定X$ and $2階＿区間算定X$, the next one the same pair ending
        // in Y.
        for (const bool x : {true, false}) {
            const std::string dir = x ? "X$" : "Y$";
            Table[prefix + "通り算定" + dir] = [s, x](const TemplateRunState& Run) {
                // The storey is compared with the building before the results are asked for it, so
                // lines stored for a storey the building does not have cannot make the condition
                // true.
                if (s > Storeys(Run.Building)) return false;
                const TKeisanStreetCa& c = Run.Results.StreetCalc;
                const TList_KeisanStreetData* l = x ? c.GetLinesX(s) : c.GetLinesY(s);
                return l && l->Count() > 0;
            };
            Table[prefix + "区間算定" + dir] = [s, x](const TemplateRunState& Run) {
                if (s > Storeys(Run.Building)) return false;
                const TKeisanSectionCa& c = Run.Results.SectionCalc;
                const TList_KeisanSectionData* l = x ? c.GetSpansX(s) : c.GetSpansY(s);
                return l && l->Count() > 0;
            };
        }
    }
    // The roof level has no wall lines of its own: it follows the walls.
    for (const char* name : {"$R階＿通り算定X$", "$R階＿通り算定Y$"})
        Table[name] = [](const TemplateRunState& Run) { return Run.Results.Walls.Count() > 0; };
}

// A function-local static is initialised once, on the first call, and the language guards that
// against concurrent callers. The returned reference stays valid until the program ends.
const std::map<std::string, TPredicate>& Vocabulary() {
    static const std::map<std::string, TPredicate> table = [] {
    // Some names count from one while the setting counts from zero: $耐震等級＝１$ tests SeismicGrade ==
    // 0 and $地表面粗度区分＝3$ tests Roughness == 2. The building height names are lower bounds, so a
    // three-storey building satisfies both $2階建て$ and $3階建て$. The map keeps one entry per name, so
    // a repeated name is dropped without an error.
    std::map<std::string, TPredicate> t = {
        {"$壁量計算＋断面算定$", [](const TemplateRunState& r) { return Kouzou(r).KeisanRoute == 3; }},
        {"$土台大引入力$", [](const TemplateRunState& r) { return r.Building.Sills.Count() + r.Building.Sleepers.Count() > 0; }},
        {"$横架材入力$", [](const TemplateRunState& r) { return r.Building.Beams.Count() > 0; }},
        {"$梁登録数＝０$", [](const TemplateRunState& r) { return r.Building.Beams.Count() == 0; }},
        {"$耐震等級＆耐風等級＝１$",
         [](const TemplateRunState& r) { return Kouzou(r).SeismicGrade == 0 && Kouzou(r).WindGrade == 0; }},
        {"$耐震等級＝１$", [](const TemplateRunState& r) { return Kouzou(r).SeismicGrade == 0; }},
        {"$耐風等級＝１$", [](const TemplateRunState& r) { return Kouzou(r).WindGrade == 0; }},
        {"$多雪地域$", [](const TemplateRunState& r) { return Kouzou(r).HeavySnow; }},

        // Calculation settings.
        {"$火打ち構面の区画＝耐力壁線間床区画$", [](const TemplateRunState& r) { return Env(r).HiuchiKuga == 1; }},
        {"$火打ち構面の区画＝横架材で囲まれた区画$", [](const TemplateRunState& r) { return Env(r).HiuchiKuga == 0; }},
        {"$1/4バランスで性能表示の壁量計算用床面積を使用する$",
         [](const TemplateRunState& r) { return Env(r).BalanceFlpl; }},
        {"$1/4バランスがNGの場合に偏心率による検定を行う$",
         [](const TemplateRunState& r) { return Env(r).BalanceNGEccent && SomeBalanceFails(r.Building, r.Results); }},
        {"$土台以外の横架材のめり込み検定を行う$", [](const TemplateRunState& r) { return Env(r).BeamIntoCheck; }},
        {"$壁配置の検定方法＝四分割法$", [](const TemplateRunState& r) { return Env(r).WallPostWay == 0; }},
        {"$壁配置の検定方法＝偏心率$", [](const TemplateRunState& r) { return Env(r).WallPostWay == 1; }},
        {"$層間変形角、剛性率の確認する$", [](const TemplateRunState& r) { return Env(r).DriftRRig; }},
        {"$偏心率が0.15以下の場合はCe=1とする$", [](const TemplateRunState& r) { return Env(r).UseCeOne; }},
        {"$水平力の算定方法＝ねじれ補正係数α$", [](const TemplateRunState& r) { return Env(r).ZishinCeWay == 0; }},
        {"$水平力の算定方法＝割増係数Fe$", [](const TemplateRunState& r) { return Env(r).ZishinCeWay == 1; }},
        {"$風圧力の算定で割増係数Ce＝使用しない$", [](const TemplateRunState& r) { return !Env(r).WindUseCe; }},
        {"$水平構面の負担せん断力の算定方法＝面積比例配分$",
         [](const TemplateRunState& r) { return Env(r).LeveQWay == 0; }},
        {"$水平構面の負担せん断力の算定方法＝区間重量$", [](const TemplateRunState& r) { return Env(r).LeveQWay == 1; }},
        {"$耐力壁の許容耐力時の軸力による座屈検定を行う$",
         [](const TemplateRunState& r) { return Env(r).ForceKyoZakutu; }},
        {"$柱の必要引張耐力の算定方法＝標準計算法$", [](const TemplateRunState& r) { return Env(r).ColmSetuWay == 0; }},
        {"$柱の必要引張耐力の算定方法＝Ｎ値計算法$", [](const TemplateRunState& r) { return Env(r).ColmSetuWay == 1; }},
        {"$柱の必要引張耐力の算定方法＝ラーメン置換$", [](const TemplateRunState& r) { return Env(r).ColmSetuWay == 2; }},
        {"$柱の必要引張耐力の算定方法＝せん断パネル置換$",
         [](const TemplateRunState& r) { return Env(r).ColmSetuWay == 3; }},
        {"$柱の必要引張耐力の算定方法＝旧詳細計算$", [](const TemplateRunState& r) { return Env(r).ColmSetuWay == 4; }},
        {"$上階／当該階水平力検定比、による低減を行う$", [](const TemplateRunState& r) { return Env(r).LevePowerDec; }},
        {"$柱頭柱脚接合部の引張耐力検定で直交壁効果を有効にする$",
         [](const TemplateRunState& r) { return Env(r).ColmJointCrossWall; }},
        {"$壁量＿部材の検定に用いる鉛直荷重の算定$", [](const TemplateRunState& r) { return Env(r).HekSta_Enchoku; }},
        {"$構造＿部材の検定に用いる鉛直荷重の算定$", [](const TemplateRunState& r) { return Env(r).KyoSta_Enchoku; }},
        {"$基礎の検定$", [](const TemplateRunState&) { return true; }},

        // Building results.
        {"$許容応力度等計算$", [](const TemplateRunState& Run) { return TallBuilding(Run.Results); }},
        {"$令第82条各号及び令第82条の4に定めるところによる構造計算$",
         [](const TemplateRunState& Run) {
             // Exact opposite of TallBuilding, with the same limits and tolerance. Change both
             // together, otherwise a building could satisfy both conditions or neither.
             const TKeisanBuild& b = Run.Results.Build;
             return AtMost(b.MaxHeight, 13) && AtMost(b.EaveHeight, 9);
         }},
        {"$各階の剛性率$",
         [](const TemplateRunState& Run) {
             // Written as "not below" so that the tolerance favours passing: 0.59995 is accepted,
             // 0.5998 is not.
             return EveryStoreyEccent(Run.Building, Run.Results,
                                      [](const TKeisanEccentData& d, int s) { return !Below(d.GetRs(s), 0.6); });
         }},
        {"$各階の偏心率$",
         [](const TemplateRunState& Run) {
             // The limit itself passes, and so does a value within the tolerance: 0.15005 is
             // accepted, 0.1502 is not.
             return EveryStoreyEccent(
                 Run.Building, Run.Results, [](const TKeisanEccentData& d, int s) { return !Above(d.GetSeismicEccentRatio(s), 0.15); });
         }},
        {"$各側端部分の壁量充足率$",
         [](const TemplateRunState& Run) {
             return EveryStoreyBalance(Run.Building, Run.Results, [](const TKeisanBalanceXY& d) { return d.BothSidesOk46 != 0; });
         }},
        {"$各階・各方向の壁率比$",
         [](const TemplateRunState& Run) {
             return EveryStoreyBalance(Run.Building, Run.Results, [](const TKeisanBalanceXY& d) { return d.WallRateOk46 != 0; });
         }},

        // Roof levels.
        {"$R階床$", [](const TemplateRunState& r) { return AnyRoomOnFloor(r.Building, Storeys(r.Building) + 1); }},
        {"$2階屋根$", [](const TemplateRunState& r) { return StoreyRoof(r.Building, 2); }},
        {"$3階屋根$", [](const TemplateRunState& r) { return StoreyRoof(r.Building, 3); }},
        {"$4階屋根$", [](const TemplateRunState& r) { return StoreyRoof(r.Building, 4); }},
        {"$5階屋根$", [](const TemplateRunState& r) { return StoreyRoof(r.Building, 5); }},
        {"$R階屋根$", [](const TemplateRunState& r) { return AnyRoofFaceOnFloor(r.Building, Storeys(r.Building) + 1); }},

        // Quantities.
        {"$壁量＿コンクリート＿数量確認$",
         [](const TemplateRunState& Run) { return Run.Results.KisoInfos.Count() + Run.Results.FunbInfos.Count() > 0; }},
        {"$構造＿コンクリート＿数量確認$",
         [](const TemplateRunState& Run) { return Run.Results.KisoInfos.Count() + Run.Results.FunbInfos.Count() > 0; }},
        {"$壁量＿積雪荷重＿数量確認$", [](const TemplateRunState& Run) { return Run.Results.RoofFaces.Count() > 0; }},
        {"$構造＿積雪荷重＿数量確認$", [](const TemplateRunState& Run) { return Run.Results.RoofFaces.Count() > 0; }},
        {"$屋根情報＿数量確認$", [](const TemplateRunState& Run) { return Run.Results.RoofFaces.Count() > 0; }},
        {"$壁量＿水平構面＿数量確認$", [](const TemplateRunState& Run) { return AnyRoom(Run.Results, &TKeisanRoom::DiaphragmSymbol); }},
        {"$構造＿水平構面＿数量確認$", [](const TemplateRunState& Run) { return AnyRoom(Run.Results, &TKeisanRoom::DiaphragmSymbol); }},
        {"$壁量＿積載荷重＿数量確認$", [](const TemplateRunState& Run) { return AnyRoom(Run.Results, &TKeisanRoom::UseName); }},
        {"$構造＿積載荷重＿数量確認$", [](const TemplateRunState& Run) { return AnyRoom(Run.Results, &TKeisanRoom::UseName); }},
        {"$壁量＿屋根構面＿数量確認$",
         [](const TemplateRunState& Run) { return AnyRoofFace(Run.Results, &TKeisanRosu::DiaphragmSymbol); }},
        {"$構造＿屋根構面＿数量確認$",
         [](const TemplateRunState& Run) { return AnyRoofFace(Run.Results, &TKeisanRosu::DiaphragmSymbol); }},
        {"$構造＿垂木-軒桁等接合部＿数量確認$",
         [](const TemplateRunState& Run) { return AnyRoofFace(Run.Results, &TKeisanRosu::EaveJointSymbol); }},
        {"$構造＿屋根ふき材＿数量確認$", [](const TemplateRunState& Run) { return AnyRoofFace(Run.Results, &TKeisanRosu::RoofingSymbol); }},
        {"$基礎＿数量確認$", [](const TemplateRunState& Run) { return Run.Results.KisoInfos.Count() > 0; }},
        {"$べた基礎＿数量確認$", [](const TemplateRunState& Run) { return Run.Results.FunbInfos.Count() > 0; }},
        {"$基礎の許容耐力の算定＿確認$",
         [](const TemplateRunState& Run) { return Run.Results.KisoInfos.Count() + Run.Results.FunbInfos.Count() > 0; }},
        {"$RC混構造$", [](const TemplateRunState& r) { return Kouzou(r).FirstStoreyRC; }},
        {"$地表面粗度区分＝1$", [](const TemplateRunState& r) { return Kouzou(r).Roughness == 0; }},
        {"$地表面粗度区分＝2$", [](const TemplateRunState& r) { return Kouzou(r).Roughness == 1; }},
        {"$地表面粗度区分＝3$", [](const TemplateRunState& r) { return Kouzou(r).Roughness == 2; }},
        {"$5階建て$", [](const TemplateRunState& r) { return Storeys(r.Building) >= 5; }},
        {"$4階建て$", [](const TemplateRunState& r) { return Storeys(r.Building) >= 4; }},
        {"$3階建て$", [](const TemplateRunState& r) { return Storeys(r.Building) >= 3; }},
        {"$2階建て$", [](const TemplateRunState& r) { return Storeys(r.Building) >= 2; }},
        {"$N値計算で準耐力壁と腰壁等を考慮する$", [](const TemplateRunState& r) { return Env(r).NValueZatuWall; }},
        {"$壁量計算チェックリスト$", [](const TemplateRunState& r) { return Env(r).HekSta_ChkList; }},
        {"$構造計算チェックリスト$", [](const TemplateRunState& r) { return Env(r).KyoSta_ChkList; }},
        {"$応力図＿数量確認$", [](const TemplateRunState& r) { return r.SelectedCount > 0; }},
    };
    // The storey families are assigned by name, so an entry of the same name already in the list
    // above would be replaced silently.
    AddStoreyFamilies(t);
    AddMemberConditions(t);
    AddQuantityConditions(t);
    return t;
    }();
    return table;
}

// A member record flagged 8 is excluded from the diagrams.
constexpr uint32_t cExcluded = 8;

// The stress-diagram class (1 to 9 in the order of the report's diagram
// switches) of a section-check member, 0 when it has none. Joists and
// rafters need a room or roof face carrying their real data.
int MemberClass(const TKeisanMain& Results, const BuildingModel& Building, const TBuzaiInfoRec& M,
                int32_t OfsIndex) {
    // The flag is tested as a bit before the element table is looked at, so exclusion wins over
    // the member's kind.
    if (M.Flags & cExcluded) return 0;
    // The address carries the element table in its quotient by kOfsBaseStep and the position
    // within that table in its remainder.
    switch (OfsIndex / kOfsBaseStep) {
        case kBaseBeam: return 1;
        // The class is computed from the kind number, so renumbering these kinds would silently
        // move members to another class and thereby to another diagram switch.
        case kBaseRosu: return M.Kind >= kKindMunagi && M.Kind <= kKindNoboriBari ? M.Kind - 15 : 0;
        case kBaseSleeper: return 7;
        case kBaseJoist: return JoistOverRoom(Building, M, Results.Rooms, TCalcRecordNeed::RealData) ? 8 : 0;
        case kBaseTaru:
            return M.Kind == kKindTaru && RafterOnCalculatedFace(Building, OfsIndex % kOfsBaseStep, Results.RoofFaces,
                                                          TCalcRecordNeed::RealData)
                       ? 9
                       : 0;
        default: return 0;
    }
}

// Counts the load entries of a member, taking a repeated load number once per section. Entries
// numbered -1 are counted one by one. Example: section 0 with numbers 3, 3, -1, -1 and section 1
// with number 3 give 1 + 2 + 1 = 4.
int LoadEntries(const TDSantei& M) {
    int n = 0;
    // The section index is part of the key, so the same number in two sections counts twice.
    std::set<std::pair<int, int32_t>> seen;
    for (int32_t s = 0; s < M.Sections.Count(); ++s) {
        const auto* sec = M.Sections.GetItem(s);
        for (int32_t l = 0; l < sec->Loads.Count(); ++l) {
            const int32_t no = sec->Loads.GetItem(l)->Number;
            // The test for -1 comes first, so such entries never reach the set and cannot be
            // merged as duplicates.
            if (no == -1 || seen.insert({s, no}).second) ++n;
        }
    }
    return n;
}

// The keys the selected members are ordered by after their class.
struct TDiagramKey {
    // S and E are ordering keys rather than the member's real end points: DiagramKey may swap the
    // ends, and for group 1 it also exchanges their Y values. Do not draw from them.
    int Floor = 0;
    int Group = 3;  // 1 along Y (equal X), 2 along X (equal Y), 3 slanted
    TPoint2D S{}, E{};
};

TDiagramKey DiagramKey(const TBuzaiInfoRec& M) {
    TDiagramKey k;
    k.Floor = M.FloorS;
    k.S = M.P1, k.E = M.P2;
    // Point the member the positive way of its axis.
    const double a = NormAngle2Pi(Deg10ToRadians(M.Angle));
    // Directions from 135 up to 315 degrees are turned round, so the order does not depend on
    // which end was entered first. A member from (4, 0) to (0, 0) at 180 degrees gets S = (0, 0)
    // and E = (4, 0). Both bounds are lowered by the tolerance so that rounding at exactly 135 or
    // 315 degrees does not flip the result.
    if (a >= 3 * cPi / 4 - cEps && a < 7 * cPi / 4 - cEps) std::swap(k.S, k.E);
    // The group comes from the coordinates, not from the angle. Equal X is tested first, so a
    // member of zero length lands in group 1.
    if (std::fabs(k.S.X - k.E.X) <= cEps) {
        k.Group = 1;
        std::swap(k.S.Y, k.E.Y);  // the upper end's Y comes first
    } else if (std::fabs(k.S.Y - k.E.Y) <= cEps) {
        k.Group = 2;
    }
    return k;
}

// Tolerance three-way compare.
int Cmp(double A, double B) { return Above(A, B) ? 1 : Above(B, A) ? -1 : 0; }

// Member J comes before member I.
bool DiagramBefore(int ClassJ, const TDiagramKey& J, int ClassI, const TDiagramKey& I) {
    // The keys are tried in turn: class ascending, floor descending, group ascending, then
    // position. A later key matters only when the earlier ones are equal.
    if (ClassJ != ClassI) return ClassJ < ClassI;
    if (J.Floor != I.Floor) return J.Floor > I.Floor;
    if (J.Group != I.Group) return J.Group < I.Group;
    // Members along Y run from small X to large X, and at equal X the one reaching higher comes
    // first. E is not compared, so two members sharing their upper end are ties.
    if (J.Group == 1) {
        if (const int c = Cmp(J.S.X, I.S.X)) return c < 0;
        return Cmp(J.S.Y, I.S.Y) > 0;
    }
    // Members along X run from large Y to small Y, and within one line from small X to large X.
    if (J.Group == 2) {
        if (const int c = Cmp(J.S.Y, I.S.Y)) return c > 0;
        return Cmp(J.S.X, I.S.X) < 0;
    }
    // Slanted members compare S.X, S.Y, E.X and E.Y in that order, smaller first; the first
    // difference beyond the tolerance decides.
    for (const auto& [j, i] : {std::pair{J.S.X, I.S.X}, std::pair{J.S.Y, I.S.Y}, std::pair{J.E.X, I.E.X},
                               std::pair{J.E.Y, I.E.Y}})
        if (const int c = Cmp(j, i)) return c < 0;
    // Equal keys must give false both ways round. Returning true would make two members precede
    // each other, which no sort can honour.
    return false;
}

// The first N keys' coordinates compare as exact values: none is a NaN and
// no two unequal ones lie within the tolerance, so DiagramBefore is a strict
// weak order over them.
bool CompareExactly(const std::vector<TDiagramKey>& Keys, size_t N) {
    // Tolerance equality is not transitive: 0 equals 0.00008 and that equals 0.00016, yet 0 and
    // 0.00016 differ. A sort relying on a consistent order cannot work with such keys, so they are
    // detected here. X and Y values share one list, which is stricter than needed: an X close to
    // some Y also gives false, and the caller then takes its other branch.
    std::vector<double> v;
    for (size_t i = 0; i < N; ++i) v.insert(v.end(), {Keys[i].S.X, Keys[i].S.Y, Keys[i].E.X, Keys[i].E.Y});
    // This has to precede the sort, since NaN breaks the ordering std::sort requires.
    if (std::any_of(v.begin(), v.end(), [](double X) { return std::isnan(X); })) return false;
    std::sort(v.begin(), v.end());
    // Once sorted, looking at neighbours suffices: if each unequal pair of neighbours is more than
    // the tolerance apart, so are values further apart.
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i] != v[i - 1] && !Above(v[i], v[i - 1])) return false;
    return true;
}

}  // namespace

// The names come out in the map's string order, not in the order in which they are registered.
std::vector<std::string> TemplateConditionNames() {
    std::vector<std::string> names;
    for (const auto& [name, test] : Vocabulary()) names.push_back(name);
    return names;
}

// The name must match exactly, including its dollar signs. An unknown name and an unmet condition
// both return false, so a caller who needs to tell them apart has to consult
// TemplateConditionNames.
bool EvaluateTemplateCondition(std::string_view Name, const TemplateRunState& Run) {
    const auto& v = Vocabulary();
    const auto it = v.find(std::string(Name));
    return it != v.end() && it->second(Run);
}

int SelectStressDiagramMembers(const TList_DSantei& Checks, TemplateRunState& Run,
                               const std::array<bool, 9>& Switches) {
    // The three arrays are cleared and sized for the full check list, though usually fewer places
    // are filled. Entries from SelectedCount onwards are zero fillers, and a zero in SelectedIndex
    // there looks like a valid index, so readers must stop at SelectedCount.
    const size_t count = static_cast<size_t>(Checks.Count());
    Run.SelectedIndex.assign(count, 0);
    Run.SelectedClass.assign(count, 0);
    Run.SelectedLoads.assign(count, 0);
    std::vector<TDiagramKey> keys(count);
    size_t n = 0;
    for (int32_t i = 0; i < Checks.Count(); ++i) {
        const TDSantei* m = Checks.GetItem(i);
        TBuzaiInfoRec info{};
        if (!ConditionMemberAt(Run.Building, m->OfsIndex, info)) continue;  // a stale address has no class
        const int cls = MemberClass(Run.Results, Run.Building, info, m->OfsIndex);
        // Class 0 is rejected before the switch is read, as cls - 1 would otherwise index outside
        // the array. Class 1 uses Switches[0], class 9 uses Switches[8].
        if (cls == 0 || !Switches[static_cast<size_t>(cls - 1)]) continue;
        // Accepted members are packed to the front: n counts them, while i remains the position in
        // Checks and is what gets stored.
        Run.SelectedIndex[n] = i;
        Run.SelectedClass[n] = cls;
        Run.SelectedLoads[n] = LoadEntries(*m);
        keys[n] = DiagramKey(info);
        ++n;
    }
    // The sort helper needs a strict weak order, so it is used only when the keys are known to
    // provide one. Otherwise the plain exchange loops run; they finish with an inconsistent order
    // too, but their result then depends on the exact sequence of comparisons, so that sequence
    // must not be altered.
    if (CompareExactly(keys, n)) {
        // The exchanges' order, ties included, through the classes of the order.
        const std::vector<int32_t> order = ExchangeSortStrictWeak(static_cast<int32_t>(n), [&](int32_t J, int32_t I) {
            return DiagramBefore(Run.SelectedClass[size_t(J)], keys[size_t(J)], Run.SelectedClass[size_t(I)], keys[size_t(I)]);
        });
        // order[i] names the old position that moves to place i: with order 2, 0, 1 the new array
        // holds was[2], was[0], was[1]. The copy is needed because writing in place would
        // overwrite values still to be read. The keys stay as they are, since nothing reads them
        // afterwards.
        const auto reorder = [&](auto& V) {
            auto was = V;
            for (size_t i = 0; i < n; ++i) V[i] = was[static_cast<size_t>(order[i])];
        };
        reorder(Run.SelectedIndex), reorder(Run.SelectedClass), reorder(Run.SelectedLoads);
    } else {
        // Each place i is compared with the later ones and exchanged at once, so the following
        // comparisons see the new occupant.
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                if (DiagramBefore(Run.SelectedClass[j], keys[j], Run.SelectedClass[i], keys[i])) {
                    // The four arrays describe one member per position and have to move together.
                    // Leaving out the keys would make the next comparison judge the wrong member.
                    std::swap(Run.SelectedIndex[i], Run.SelectedIndex[j]);
                    std::swap(Run.SelectedClass[i], Run.SelectedClass[j]);
                    std::swap(Run.SelectedLoads[i], Run.SelectedLoads[j]);
                    std::swap(keys[i], keys[j]);
                }
    }
    // Set on both paths, also to 0 when nothing qualifies, so a count from an earlier selection
    // does not survive.
    Run.SelectedCount = static_cast<int>(n);
    return Run.SelectedCount;
}
