#pragma once

// The seams through which the project files, the model and the plan
// overlays reach the calculation results of the open building.

class BuildingModel;
class TKeisanMain;

// Said when a project's result file was calculated on another plan than
// the one opened with it; the results then count as not calculated.
inline constexpr const char* cResultsOfAnotherPlanText =
    "計算結果ファイル(Keisan.dat)は、いまの図面で計算されたものではありません"
    "（別の物件の計算結果ファイルが置かれた場合や、図面ファイルがほかのプログラムで書き直された場合など）。\n"
    "計算結果はないものとして開きます。構造計算[計算]を実行してください。";

// Said by a reader of the results (a report, the result windows, the
// joints' re-check) when the results in hand were calculated on another
// plan than the one open; they are then taken as none.
inline constexpr const char* cResultsNotOfThisPlanText =
    "計算結果は、いまの図面で計算されたものではありません。\n"
    "計算結果はないものとして扱います。構造計算[計算]を実行してください。";

// Whether Results are current results keyed to another plan than Plan as
// it stands. Stale results differ from the plan by their nature, and
// results without a key are left to their readers' own checks.
bool ResultsOfAnotherPlan(const TKeisanMain& Results, const BuildingModel& Plan);
// What every reader of the results asks before it reads them: results of
// another plan are said, cleared and taken as none (false). The plan's key
// is worked out again only after its posts or beams changed.
bool ResultsOfThisPlan(TKeisanMain& Results, const BuildingModel& Plan);

// Installs the result file of the project, the stale marking of Building,
// the label and overlay views of the results and the conversion's question
// whether results exist, all over Results, the calculation of Building.
// Remove undoes it on the same building.
void InstallCalcServices(BuildingModel& Building, TKeisanMain& Results);
void RemoveCalcServices(BuildingModel& Building);
