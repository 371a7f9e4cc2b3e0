#pragma once

// オブジェクト選択: members of eleven kinds are selected by clicks and boxes;
// the right button offers their detail change (one member) or bulk change
// (several of one kind), the single-member drawing and deletion; the Delete
// key deletes the selection. The commands run are the other commands' own.

#include <array>
#include <cstdint>
#include <string>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class BuildingModel;

class TInpVar;

uint8_t Cmd_ObjectSelect(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

constexpr int cObjectKindCount = 13;
// The selected members by kind index (土台 0 .. 妻壁 12).
std::array<int32_t, cObjectKindCount> CountSelectedByKind(BuildingModel& Building);
// The kind index of a member (its element address), -1 for none.
int ObjectKindIndex(BuildingModel& Building, int32_t OfsId);

constexpr const char* cObjectSelectTitle = "オブジェクト選択";
// Event 16: the selection is cleared.
constexpr uint8_t cObjectSelectClear = 16;
