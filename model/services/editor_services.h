#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/graphics.h"
#include "platform/types.h"

// What picking, snapping, marking and labels need from the plan editor and
// the plan drawing, which sit above the model. The editor installs its
// implementations at start-up; tests install fakes. With nothing installed
// the model takes the neutral answer given per call and draws nothing.

struct TDrawParam;  // the plan drawing's parameters (drawing/params/draw_params.h)
class TExCanvas;
class TList_Line3D;

// The eight snap switches of the tool bar; switch n is bit n of the masks.
struct TSnapSwitches {
    bool On[8] = {};
};
bool SnapSwitchOn(const TSnapSwitches& s, uint32_t mask);

// One temporary line of the main window, with its flag set.
struct TEditorTempLine {
    TSegment2D Line;
    uint32_t Flags = 0;
};

class IModelEditorServices {
public:
    virtual ~IModelEditorServices() = default;
    // TPF900.SnapPoint: the point snapped on the subdivided grid (divisions
    // -1: the current setting); neutral: the point itself.
    virtual TPoint2D SnapPoint(int32_t divisions, const TPoint2D& p) { (void)divisions; return p; }
    // Raw X and Y snapped on the editor's grid with the default division.
    virtual Double GridSnapX(Double x) { return x; }
    virtual Double GridSnapY(Double y) { return y; }
    virtual TSnapSwitches GetSnapFlags() { return {}; }
    // TPF900.IsZoomUnchanged: the plan stands at the scale of its last fit,
    // where the object snap reads no model element.
    virtual bool IsZoomUnchanged() { return false; }
    // The plan grid step (module over division, the module when the
    // division is 0); 0: the building's module.
    virtual Double GridStep() { return 0; }
    // gSearchDistance in internal units.
    virtual Double SearchDistance() { return 15000; }
    // Visible switch of a drawing kind (0..506) in the current pattern.
    virtual bool DrawKindVisible(int kind) { (void)kind; return true; }
    // The current drawing parameters (nullptr: none, nothing is drawn).
    virtual const TDrawParam* GetDrawParams() { return nullptr; }
    // The main window's temporary lines (line kind -1).
    virtual std::vector<TEditorTempLine> TemporaryLines() { return {}; }
    // TPF900.GetMachiningNo: the machining member number of an address.
    virtual std::string GetMachiningNo(Integer ofsId) { (void)ofsId; return {}; }
};

class IModelPlanDrawing {
public:
    virtual ~IModelPlanDrawing() = default;
    // DrawPlan_Sill, DrawPlan_Beam, ... by the base of the address: record n
    // (1-based) of the table of base `base`.
    virtual void DrawPlanRecord(int base, Integer n, TExCanvas& canvas, const TDrawParam& params) = 0;
    // DrawPlan_WallBrace: the braces of wall n.
    virtual void DrawPlanWallBrace(Integer wallIndex, TExCanvas& canvas, const TDrawParam& params) = 0;
    // The segments of the figure of dimension line `index` (0-based).
    virtual void DimensionSegments(const TDrawParam& params, int32_t index, TList_Line3D& out) = 0;
    // Entry 0..190 of the drawing colour table.
    virtual TColor DrawColor(int entry) = 0;
};

// Installed services (not owned); nullptr restores the neutral ones. Answers
// the services installed before.
IModelEditorServices* SetModelEditorServices(IModelEditorServices* services);
IModelEditorServices& ModelEditorServices();
void SetModelPlanDrawing(IModelPlanDrawing* drawing);
IModelPlanDrawing* ModelPlanDrawing();
