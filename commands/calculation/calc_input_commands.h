#pragma once

// Inputs of the structural calculation given on the plan: merges of weak
// bearing-wall lines into a nearby base line, and floor divisions that the
// calculation treats separately.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"

class TInpVar;

// cOpWallLine_Set (merge) and cOpWallLine_Del (dissolve a merge): edits the
// wall lines of the last calculation, never the building model.
uint8_t Cmd_WallLineSet(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                        uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// cOpFlplDivi_Set (a rectangle with its direction) and cOpFlplDivi_Chg
// (the direction of one).
uint8_t Cmd_FloorDivisionSet(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                             uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallCalcInputCommands(TCommandHandlerTable& Table);

// The nearest calculation wall line of a storey within StartDist of P:
// Filter -1 both lists, 0 the Y-direction list, 1 the X-direction list.
// Answers the index (-1 none) and the list it came from in List.
int32_t FindNearestWallLine(int32_t Filter, const TPoint2D& P, uint8_t Storey, double StartDist, int32_t& List);
// The full-length plan segment of a wall line (List 0: X = position).
TSegment2D WallLineSegment(int32_t List, double PositionMetres);
// The direction code of a floor division from the pointer: 0 inside,
// 2 above or below, 1 left or right (the diagonals included).
uint8_t FloorDivisionDirectionAt(TPoint2D Min, TPoint2D Max, TPoint2D P);
// True when the rectangle lies inside a floor division of any storey, or
// one lies inside it.
bool FloorDivisionContains(const BuildingModel& Building, const TPoint2D& Min, const TPoint2D& Max);

constexpr const char* cWallLineNotPickable = "の壁線は指示できません";
constexpr const char* cWallLineTooFar = "１ｍ以内の壁線を指示してください";
constexpr const char* cFloorDivisionStorey = "この階には入力できません";
constexpr const char* cFloorDivisionSides = "最外周の壁線と接する辺が１以上３以下で指示して下さい。";
constexpr const char* cFloorDivisionInside = "別計算床区画に含まれます。";
