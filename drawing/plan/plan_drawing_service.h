#pragma once

#include <cstdint>

#include "model/services/editor_services.h"

// The plan drawing as the model asks for it: one element redrawn by its
// address (selection marks, picking, rectangle selection), the braces of a
// wall, the segments of a dimension line's figure (the object snap) and the
// drawing colour table. Installing it also puts the element
// sub-passes into the drawing pass.

class TPlanDrawingService : public IModelPlanDrawing {
public:
    void DrawPlanRecord(int base, Integer n, TExCanvas& canvas, const TDrawParam& params) override;
    void DrawPlanWallBrace(Integer wallIndex, TExCanvas& canvas, const TDrawParam& params) override;
    // Appends the bracket of dimension line `index` of the drawn building as
    // it is drawn with `params`; nothing for an index outside the list.
    void DimensionSegments(const TDrawParam& params, int32_t index, TList_Line3D& out) override;
    // Entry 0..190 of gEnvColors; ERangeError outside.
    TColor DrawColor(int entry) override;
};

// Installs the element sub-passes into DrawPlanAll and the service into the
// model (idempotent). The editor calls it once at start-up; tests too.
void InstallPlanDrawing();
// Takes both out again (tests).
void UninstallPlanDrawing();

// Opens the faces the plan's texts are drawn in (the canvas's own and the
// drawing font's), so the first frame with a text opens no font file. The
// program's start calls it.
void OpenPlanFontFaces();
