#pragma once

// The seams through which the project files, the model and the plan
// overlays reach the calculation results of the open building.

class BuildingModel;
class TKeisanMain;

// Installs the result file of the project, the stale marking of Building,
// the label and overlay views of the results and the conversion's question
// whether results exist, all over Results, the calculation of Building.
// Remove undoes it on the same building.
void InstallCalcServices(BuildingModel& Building, TKeisanMain& Results);
void RemoveCalcServices(BuildingModel& Building);
