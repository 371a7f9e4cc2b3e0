#pragma once

// The second tag table of the allowable-stress report, searched in the
// horizontal-force chapter only: the columns of the horizontal-force rows,
// the eccentricity marks, the Ai and wind figures, the torsion, shear and
// stiffness values per storey and sense, the diaphragm and distribution
// values and the pull-out force.

#include <span>

struct TReportTagRule;

std::span<const TReportTagRule> AllowableStressTable2();
void InstallAllowableStressTable2();
