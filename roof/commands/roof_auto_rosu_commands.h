#pragma once

// 小屋部材自動配置: purlin, ridge, hip and valley lines and strut points
// worked out from the roof faces of the storey, shown as candidates to
// edit, then placed in one go.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

constexpr const char* cPurlinSpanMessage = "母屋スパンには0より大きい値を入力してください。";

// Candidate line codes, the last digit of a line's tag (face index x 10 + code).
enum : int32_t { cAutoRidgeLine = 0, cAutoPurlinLine = 1, cAutoHipLine = 2, cAutoValleyLine = 3 };

class TInpVar;
// The candidate lines and strut points of the storey for purlins Span apart.
void BuildAutoRosuCandidates(BuildingModel& Building, TInpVar& V, uint8_t Floor, uint8_t Kind, double Span,
                             double PickDistance);

uint8_t RoofCmdAutoPlaceRosu(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                             uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofAutoRosuCommands(TCommandHandlerTable& Table);
