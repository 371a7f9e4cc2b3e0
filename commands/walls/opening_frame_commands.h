#pragma once

// Opening frames between two columns on one axis line: a new frame from two
// picked columns, and a change of a placed frame through its page.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "core/panels/panel_column_wall_values.h"
#include "geometry/paint_box.h"
#include "model/generation/opening_frames.h"

class TInpVar;

// cOpOpnFm_Inp and cOpOpnFm_Chg.
uint8_t Cmd_OpeningFrame(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallOpeningFrameCommands(TCommandHandlerTable& Table);

// The page's values as the placement takes them, and a placed frame's values
// (record and the first member of each group) as the page shows them.
TOpeningFrameInput OpeningFrameInputOf(const TOpeningFrameValues& V);
TOpeningFrameValues OpeningFrameValuesOf(const BuildingModel& Building, int32_t FrameIndex);
// The proposed top end height over two columns: the underside of the lowest
// beam along them between the first column's foot and head, relative to the
// storey's base level; 0 when none qualifies.
double DefaultOpeningFrameTop(BuildingModel& Building, uint8_t Storey, Integer Column1, const TPoint2D& P1,
                              const TPoint2D& P2);

constexpr const char* cFrameColumnsMissing = "基準の柱が見つかりません";
