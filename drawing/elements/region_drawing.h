#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "drawing/params/draw_params.h"
#include "platform/types.h"

class TExCanvas;
struct TRoomRec;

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

// What a room's joist arrow and report figures take from the masters, the
// project and the results; none installed: no arrow and no finish figure.
struct TRoomDrawSources {
    // Whether the room's floor takes joists in the calculation: the
    // calculation kind is not wall quantity alone, its diaphragm (its own
    // or the project's) has joist ends and its joist check is on.
    std::function<bool(const TRoomRec& Room)> JoistArrow;
    // The diaphragm symbol and name of the room's calculation room (room
    // Index, 1-based), only while the results are calculated.
    std::function<bool(Integer Index, std::string& Symbol, std::string& Name)> Finish;
    // The joist spacing of the room's calculation room, only while the
    // results are calculated.
    std::function<bool(Integer Index, double& Pitch)> JoistPitch;
};
void SetRoomDrawSources(TRoomDrawSources Sources);
