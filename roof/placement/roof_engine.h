#pragma once

// Installs the roof placement side of the model's roof engine seam: posts
// and studs after member changes, the roof member outline with its wall
// flags, the roof strut placement and the framing shape update after a
// roof change.
void InstallRoofPlacementEngine();
