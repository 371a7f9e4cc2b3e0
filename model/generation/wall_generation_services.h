#pragma once

// The wall generation behind the model's seams: the stud column of the
// wall-contents rebuild (PlaceStudRun) and the handrail caps (PlaceCopingRail).
// Installed at start-up; RemoveWallGeneration takes both out again.
void InstallWallGeneration();
void RemoveWallGeneration();
