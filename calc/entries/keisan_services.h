#pragma once

// The seams through which the project files, the model and the plan
// overlays reach the calculation results of the open building.

#include <cstdint>
#include <string>

class BuildingModel;
class TKeisanMain;

// Said when a project's result file was calculated on another plan than
// the one opened with it; the results then count as not calculated.
inline constexpr const char* cResultsOfAnotherPlanText =
    "計算結果ファイル(Keisan.dat)は、いまの図面で計算されたものではありません"
    "（別の物件の計算結果ファイルが置かれた場合や、図面ファイルがほかのプログラムで書き直された場合など）。\n"
    "計算結果はないものとして開きます。構造計算[計算]を実行してください。";

// Said when a project's result file does not name the plan, or the
// settings and masters, it was calculated on (written by a version before
// them).
inline constexpr const char* cResultsWithoutKeyText =
    "計算結果ファイル(Keisan.dat)には、どの図面・設定・マスターで計算されたかの情報がありません"
    "（以前のバージョンで計算された場合など）。\n"
    "計算結果はないものとして開きます。構造計算[計算]を実行してください。";

// Said by a reader of the results (a report, the result windows, the
// joints' re-check) when the results in hand were calculated on another
// plan than the one open; they are then taken as none.
inline constexpr const char* cResultsNotOfThisPlanText =
    "計算結果は、いまの図面で計算されたものではありません。\n"
    "計算結果はないものとして扱います。構造計算[計算]を実行してください。";

// What Results are to a reader of Plan as it stands, the one rule every
// reader asks (the result windows and reports, the joints, the overlays).
enum class TResultsStanding {
    None,        // not calculated
    Current,     // calculated on this plan as it is
    Stale,       // this plan's records and route, changed since (or its settings or masters)
    OtherRoute,  // this plan's records, calculated on another route: read as none
    OtherPlan,   // calculated on other records (another house, a plan rewritten elsewhere): never read
};
// The results name members by record number: their key must be the plan's
// (results without one name no plan). The route is told apart from the
// records: a switch back makes stale results of this plan readable again.
TResultsStanding ResultsStanding(const TKeisanMain& Results, const BuildingModel& Plan);
// The same for Plan set to Route.
TResultsStanding ResultsStanding(const TKeisanMain& Results, const BuildingModel& Plan, uint8_t Route);
// Whether a reader may read Results for Plan: current or stale results of
// this plan and route.
bool ResultsReadable(const TKeisanMain& Results, const BuildingModel& Plan);
// Current results that are not of this plan or not of its route (the
// route set again outside the program). Stale results of another route
// stay, read as none.
bool ResultsOfAnotherPlan(const TKeisanMain& Results, const BuildingModel& Plan);
bool ResultsOfAnotherPlan(const TKeisanMain& Results, const BuildingModel& Plan, uint8_t Route);
// What every reader of the results asks before it reads them: results of
// another plan are said, cleared and taken as none (false). The plan's key
// is worked out again only after its posts or beams changed.
bool ResultsOfThisPlan(TKeisanMain& Results, const BuildingModel& Plan);

// The key of Plan with the calculation settings of the project Folder as
// their readers give them (PlanTablesKey): made when the results are saved
// beside the plan and checked when they are opened with it.
uint64_t PlanResultsKey(const BuildingModel& Plan, const std::string& Folder);

// Installs the result file of the project, the stale marking of Building,
// the label and overlay views of the results and the conversion's question
// whether results exist, all over Results, the calculation of Building.
// Remove undoes it on the same building.
void InstallCalcServices(BuildingModel& Building, TKeisanMain& Results);
void RemoveCalcServices(BuildingModel& Building);
