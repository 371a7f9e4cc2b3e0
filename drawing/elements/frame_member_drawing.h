#pragma once

#include <cstdint>
#include <vector>

#include "drawing/params/draw_params.h"
#include "platform/types.h"

class TExCanvas;
struct TGridRec;

// Horizontal framing members on the plan: beams, sills and sleepers, as a
// centre line ("一線描画" 0) or as their outline with the height hatch of a
// member above or below the level being drawn.

struct TBeamStyle {
    int32_t Entry, Item;
};
TBeamStyle BeamStyleOfKind(Byte BeamType);

// Height of a member at (Level, Height) above the reference of the layer
// Layer (1-based grid record); 0 when the layer is not in the table.
double HeightAboveLayer(const BuildingModel& Building, int32_t Layer, Byte Level, double Height);

// Whether another beam lies on top of the beam at OfsID: same storey, its
// bottom at or above this top, its centre line holding this one within
// half its width.
bool BeamHasBeamAbove(const BuildingModel& Building, Integer OfsID);

// Outline from the end shapes, joint figures, height hatch, bolts,
// counterbores, end outlines and (beams) hardware strips.
void DrawPlan_Beam(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
// For a whole pass: BeamHasBeamAbove of every beam at once (1-based; the
// same answers without walking every beam for every beam), and the beam
// drawn with that answer.
std::vector<uint8_t> BeamsWithBeamAbove(const BuildingModel& Building);
void DrawPlan_BeamAs(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam, bool BeamAbove);
void DrawPlan_Sill(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_Sleeper(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);

// The plain line-member form of the joists:
// centre line or outline by the item's "一線描画", then the height hatch
// of item HatchItem in the colour of entry 65 "上がり" or 66 "下がり".
void DrawLineMemberForm(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& A, const TPoint2D& B,
                        double Width, int32_t Item, int32_t HatchItem, double HeightAbove);
