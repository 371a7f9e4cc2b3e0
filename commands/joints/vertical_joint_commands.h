#pragma once

// The joint change of one vertical member (仕口[縦材]) and the hardware
// change of marked columns and struts (金物[縦材]).

#include <cstdint>
#include <string>
#include <vector>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TInpVar;

uint8_t Cmd_VerticalJointChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
uint8_t Cmd_VerticalHardwareChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                   TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// For the foot (End 0) or head (1) at P and Level: the horizontal member
// met there into Partner and its depth into Depth, and the joint codes the
// end may take appended to Codes (at most 65).
void ListColumnEndJointCodes(BuildingModel& Building, uint8_t End, const TPoint2D& P, Integer& Partner,
                             std::vector<uint8_t>& Codes, double& Depth, double Level);
// The tenon length of the end from the project's joint settings.
double ReadTenonLength(BuildingModel& Building, uint8_t End, Integer Member);
// What continues beyond a member's end.
enum TPostAtEnd : int { kNoPost = 0, kPostColumn = 1, kPostStrut = 2 };

// The post that continues beyond the end (a roof strut only where no column
// does); Index receives its table position.
int FindPostAtEnd(BuildingModel& Building, uint8_t End, const TPoint2D& P, double Level, Integer& Index);

// 縦材[仕口一括変更]: the page's foot and head joints, hardware and depths
// go to every marked column and strut; a joint through a horizontal member
// is shared with the post beyond it. Marks are cleared either way.
uint8_t ConfirmBulkVerticalJoints(TEditorServices& Form, const std::string& Title);
