#pragma once

// Installs the roof placement side of the model's roof engine seam: posts
// and studs after member changes, the roof member outline with its wall
// flags, and the roof strut placement.
void InstallRoofPlacementEngine();
void RemoveRoofPlacementEngine();
