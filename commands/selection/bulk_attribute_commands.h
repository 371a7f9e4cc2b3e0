#pragma once

// 属性一括変更 and 仕口一括変更: members of one kind are marked by clicks and
// boxes, and on 入力確定 one page shows what they share; every value the
// user sets there goes into every marked member, blank fields leave each
// member's own value.

#include <cstdint>
#include <string>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;

uint8_t Cmd_BulkAttributeChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The title and the guide of a bulk-change code; empty for another code.
const char* BulkChangeTitle(TOpeType Op);
std::string BulkChangeGuide(TOpeType Op);
