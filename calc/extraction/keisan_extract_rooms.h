#pragma once

// Rooms into calculation rooms: area, loads and floor diaphragm, and the
// joist check of each room.

#include <cstdint>

#include "platform/types.h"

struct TCalcRun;

// Room index i (1-based) of the model's room table.
void ExtractRoom(int32_t I, TCalcRun& Run);
// False after warning 91 or 92.
bool CheckRoomJoists(int32_t I, TCalcRun& Run);
// The largest joist span in the room, internal units.
double CalcJoistSpan(int32_t I, const TCalcRun& Run);

// The snow load of a unit area, N/㎡: depth × unit weight × the snow factor
// of the project's snow grade.
double CalcSnowUnitLoad(const TCalcRun& Run);
