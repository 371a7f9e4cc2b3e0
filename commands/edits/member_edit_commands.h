#pragma once

// Plan commands that edit single line members: dividing, stretching and
// trimming their ends, offsets, the through member at a right-angled
// junction, joining joist ledgers, and columns and struts on an oblique
// temporary line.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "geometry/vector_math.h"

class TEditorServices;
class TInpVar;
class TQPaintBox;

uint8_t Cmd_MemberDivide(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& V, uint8_t& BandShown);
uint8_t Cmd_LineEdge(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                     uint8_t Floor, TInpVar& V, uint8_t& BandShown);
uint8_t Cmd_HangerConnect(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& V, uint8_t& BandShown);
uint8_t Cmd_ColumnInputS(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& V, uint8_t& BandShown);
uint8_t Cmd_MemberOffsetInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                              uint8_t Floor, TInpVar& V, uint8_t& BandShown);
uint8_t Cmd_MemberEdge(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                       uint8_t Floor, TInpVar& V, uint8_t& BandShown);
uint8_t Cmd_MemberSwap(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                       uint8_t Floor, TInpVar& V, uint8_t& BandShown);

// The member angle of a member placed on an oblique line of direction
// Angle10 (tenths of a degree): the remainder by 900, less 900 above 450.
int32_t ObliqueMemberAngle(int32_t Angle10);

// The end of a line of width Width at A stops at, or (B through) runs past,
// a right-angled junction: the new near ends of A and B, false when the
// lines are not at right angles or their near ends lie over 200 mm away.
bool SwapJunctionGeometry(TSegment2D& ALine, TSegment2D& BLine, double Gap, double WidthB, double WidthA);

constexpr const char* cDivideAtEndMessage = "分割位置が端部のため分割できません。";
constexpr const char* cWallNotDividedMessage = "壁は分割できません。";
constexpr const char* cEdgeZeroLengthMessage = "移動すると材長が０になります。";
constexpr const char* cRoofLevelRefusedMessage = "この階には入力できません";

void InstallMemberEditCommands(TCommandHandlerTable& Table);
