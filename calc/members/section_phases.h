#pragma once

// The first phases of the section checks in the calculation run: the
// member records with their connections, then the load directions,
// supports, sections, wind sections and load paths.

struct TCalcPhaseContext;

// Installs the two phases into the driver's table.
void InstallSectionModelPhases();

// The phase bodies, for callers that compose the table themselves.
bool RunSectionMemberPhase(TCalcPhaseContext& Context);
bool RunSectionModelPhase(TCalcPhaseContext& Context);
