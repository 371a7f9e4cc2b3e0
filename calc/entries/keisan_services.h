#pragma once

// The seams through which the project files, the model and the plan
// overlays reach the program's calculation results.

// Installs the result file of the project, the model's stale marking, the
// label and overlay views of the results and the conversion's question
// whether results exist. Remove undoes it.
void InstallCalcServices();
void RemoveCalcServices();
