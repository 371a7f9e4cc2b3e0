#pragma once

// For tests and benchmarks only (nuperaku_roof_testing, which the program
// does not link).

// Removes what InstallRoofGeometryServices installed: the neutral roof
// numbering services (the tests install the roof's right before) and no
// roof-line kinds or rebuild for the load conversion.
void RemoveRoofGeometryServices();
