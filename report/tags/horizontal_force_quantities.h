#pragma once

// The quantities of the horizontal-force chapter of the allowable-stress
// report: plane stiffness and capacity, seismic weights and eccentricity,
// storey forces and wind, torsion correction and the plane checks, column
// and beam-end joints, sills and anchor bolts, drift and stiffness ratio,
// one line per row of the horizontal-force row list.

struct TChapterQuantityTable;

const TChapterQuantityTable& HorizontalForceQuantities();
void InstallHorizontalForceChapterQuantities();
