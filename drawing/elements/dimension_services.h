#pragma once

class TExCanvas;
struct TDrawParam;

// Installs what the stored dimension lines need to draw and to be found:
// the plan's colours and bracket routine, the editor's scale and the model's
// level heights. Done with the plan drawing at start-up.
void InstallDimensionServices();
void UninstallDimensionServices();
// The stored dimension lines of the floor and layer drawn.
void DrawDimensionsPass(TExCanvas& Canvas, const TDrawParam& P);
