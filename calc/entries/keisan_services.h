#pragma once

// The seams through which the project files, the model and the plan
// overlays reach the program's calculation results.

class BuildingModel;

// Installs the result file of the project, the stale marking of Building,
// the label and overlay views of the results and the conversion's question
// whether results exist. Remove undoes it on the same building.
void InstallCalcServices(BuildingModel& Building);
void RemoveCalcServices(BuildingModel& Building);
