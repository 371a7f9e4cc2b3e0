#pragma once

// Which item of the dead-load master the structural calculation takes for
// rooms, roof faces, walls and soffit ceilings: the designer marks elements
// of one kind, confirms and picks the item on the panel.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/string_list.h"

class TInpVar;

// cOpLoadSet_Chg (every kind, confirmed by the Enter button) and
// cOpNktn_AdjChg (soffit ceilings, each pick confirmed at once).
uint8_t Cmd_LoadSettingChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                              uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallDeadLoadCommands(TCommandHandlerTable& Table);

// The kinds of marked elements.
enum TLoadMarkKind : uint8_t {
    lmRooms = 0,
    lmRoofFaces = 1,
    lmOuterWalls = 2,
    lmInnerWalls = 3,
    lmGableWalls = 4,
    lmOtherWalls = 5,
    lmSoffits = 6,
    lmNone = 99,
};

// The shown elements offered, with their OfsID as object: rooms, upper roof
// faces, walls and soffit ceilings of the families named (kAllWallFamilies:
// every wall, kNoWalls: none).
constexpr int32_t kAllWallFamilies = -1;
constexpr int32_t kNoWalls = -2;
void ListShownLoadTargets(BuildingModel& Building, bool Rooms, bool Faces, int32_t WallKind, bool Soffits,
                          TStringList& List);
// The element at P among List (-1 none or several; then Candidates holds
// the choices).
int32_t PickLoadTargetAt(BuildingModel& Building, const TPoint2D& P, const TStringList& List, TStringList& Candidates,
                         double Dist);
// The master items of category Category (field 1 of MastEtcKajyu.CSV).
void FillDeadLoadNames(int32_t Category, TStringList& List);
// The first bytes of a CP932 text, not cutting a character in two.
std::string CutToBytes(std::string_view Text, size_t Bytes);
