#pragma once

// Roof face edits after the faces were solved: the reference height and the
// structural values of the faces of an eave line, the height and slope of a
// connected roof with the members standing on it, and the eave-end cut
// (カネ / タツ) of a roof body or of single roof surfaces.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;

// 屋根面の変更 (基準高) and 屋根面の変更構造計算値.
uint8_t RoofCmdChangeRoofFace(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                              uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// 屋根面の変更 with the members following, and 勾配変更.
uint8_t RoofCmdChangeSlope(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// 軒先形状変更 of a roof body or of single surfaces.
uint8_t RoofCmdToggleSlopeVertical(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                   TOpeType Op, uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

// The vertical distances (hundredths) of the upper and lower face above and
// below the reference plane of an eave line: thickness × L / run. False for
// a sloped eave line without a run; a flat-roof line gives 0 and 0.
bool FaceClassOffsets(const BuildingModel& Building, int32_t KetaIndex, int32_t BodyIndex, double& Upper,
                      double& Lower);

void InstallRoofFaceEditCommands(TCommandHandlerTable& Table);

constexpr const char* cToVerticalCutText = "【カネ(勾配)】→【タツ(垂直)】";
constexpr const char* cToSlopedCutText = "【タツ(垂直)】→【カネ(勾配)】";
constexpr const char* cCutChangeSuffix = "に変更します。";
