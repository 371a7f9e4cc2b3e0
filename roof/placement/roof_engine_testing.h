#pragma once

// For tests and benchmarks only (nuperaku_roof_testing, which the program
// does not link).

// The roof engine seam left empty again.
void RemoveRoofPlacementEngine();
