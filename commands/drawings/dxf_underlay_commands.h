#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;

// DXF underlays on the plan: placing a drawing read from a DXF file
// (cOpDxf_Load) and changing the storeys, scale and place of one already
// placed (cOpDxf_Dtl). The figure follows the pointer by its box centre.
uint8_t Cmd_DxfLoad(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                    uint8_t Floor, TInpVar& V, uint8_t& Shown);
uint8_t Cmd_DxfDetail(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                      uint8_t Floor, TInpVar& V, uint8_t& Shown);

// The refusal of an own scale with a numerator or denominator of 0 or less.
constexpr const char* cDxfScaleMessage = "縮尺の分子と分母には0より大きい値を入力してください。";
// An unreadable file, or one holding nothing to draw.
constexpr const char* cDxfUnreadableMessage = "図形ファイルを読み込めませんでした。";

void InstallDxfUnderlayCommands(TCommandHandlerTable& Table);
