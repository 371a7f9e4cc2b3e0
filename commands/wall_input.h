#pragma once

#include <cstdint>

#include "core/command_handlers.h"
#include "core/editor_services.h"
#include "core/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;

// True for the wall operations whose line input completes here.
bool IsWallCompletionOp(TOpeType Op);
// Makes the walls of the entered line and side (step 2 of the line input):
// the wall page, the walls along the line and the openings waiting for them.
uint8_t CompleteWallInput(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& InpVar);
