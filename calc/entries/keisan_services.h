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

// Installs the result file of the project, the stale marking of Building,
// the label and overlay views of the results and the conversion's question
// whether results exist, all over Results, the calculation of Building.
// Remove undoes it on the same building.
void InstallCalcServices(BuildingModel& Building, TKeisanMain& Results);
void RemoveCalcServices(BuildingModel& Building);
