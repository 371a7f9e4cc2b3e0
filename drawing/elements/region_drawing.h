#pragma once

#include <cstdint>

#include "drawing/params/draw_params.h"
#include "platform/types.h"

class TExCanvas;

// Area and note items of the plan: rooms with their hatch, rooms of the
// storey below, the horizontal-plane regions, the joist and barge regions
// and the text and leader annotations.

void DrawPlan_Room(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_LowerRoom(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
// The room's name at its label point (item 176, or 177 for a lower room).
void DrawRoomName(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam, bool Lower);
void DrawPlan_PerimeterRegion(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_KerabaArea(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_Annotation(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
// Structure-block lines, structure blocks and floor-beam loads: Index is
// the 0-based list position.
void DrawPlan_KouzouBlockLine(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_KouzouBlock(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_FlplBeamLoad(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);

// The room-name master (code to name) as the main window holds it; none
// installed or no such code: the room shows no name.
using TRoomNameLookup = std::string (*)(Integer Code);
void SetRoomNameLookup(TRoomNameLookup Lookup);
