#pragma once

// Changing single elements after they were entered: the details of a
// column, reinforcement column or roof strut; the material or depth of
// marked members and the numbers of gable walls; the attributes of single
// elements (joist heights, joist doubling); the detail pages of wall
// framing members.

#include <cstdint>
#include <string>
#include <vector>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

class TInpVar;
struct TOpeningRec;

// 柱・補強柱・小屋束の詳細変更. Also called by the object selection with
// event 4, the post in Pick1 and DialogMode 1 (the page shown modally).
uint8_t Cmd_ColumnDetail(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// 材種変更 / 材成変更 of marked columns, beams, sills and sleepers, and the
// face numbers of gable walls.
uint8_t Cmd_MaterialSizeChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                               uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The attribute changes of one picked element (joist and joist-ledger
// heights, joist doubling).
uint8_t Cmd_AttributeChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                            uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The detail pages of one picked element (studs, stud receivers, copings,
// joists and joist ledgers). Also called by the object selection with
// event 4, the element in Pick1 and DialogMode 1.
uint8_t Cmd_DetailChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallDetailChangeCommands(TCommandHandlerTable& Table);

// The seat of a reinforcement column of width W against its partner: the
// partner's outline corners (corner 0 least X and Y, counter-clockwise) and
// the direction in degrees from the partner to the column.
TPoint2D SeatAgainstPartner(const TPoint2D& Position, const TPoint2D Corners[4], double DirectionDeg, double W);

// The other joist forming a pair with joist Index on the storey, or 0.
Integer FindTwinJoist(BuildingModel& Building, Integer Index, Byte Storey);

// The first wall framing member of a kind (1 lintel, 2 sill, 3 mullion)
// owned by an opening: its 1-based index, 0 when none.
int32_t FindOpeningMember(const BuildingModel& Building, Integer OpeningID, Byte Kind);
// The Z that gives an opening the absolute top Top (OpeningHeightRange).
double OpeningZForTop(const BuildingModel& Building, const TOpeningRec& Opening, double Top);
// The opening detail page for the opening at index K, its frame group and
// framing changed with it.
uint8_t OpeningDetailChange(TEditorServices& Form, TInpVar& V, int32_t K, uint8_t Mode);

// The rows of a through-brace line for its change page, top first: the
// step in millimetres down to the row below (the lowest: down to the
// absolute base height), then material, width and depth codes.
std::vector<std::string> NukiRowLines(const BuildingModel& Building, Integer InfoID, double BaseHeight);

// The caption of a post's page followed by its grid point.
std::string TitleWithPoint(const BuildingModel& Building, const std::string& Caption, const TPoint2D& Point);

// Page events of the column detail page: apply and drop, drop.
constexpr uint8_t ceDetailApplyAndDrop = 9;
constexpr uint8_t ceDetailDrop = 10;
