#pragma once

// The completion of the two-point input for beams, sills, sleepers and the
// foundations: reads the member's page of the parameter panel, turns the
// entered points into the member's line and hands it to the generators.

#include <cstdint>
#include <functional>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

class TInpVar;

// The message of a member that the generators did not place.
extern const char* const cNotPlacedMessage;  // "配置できませんでした"

// The operations whose completion lives here.
bool IsHorizontalMemberOp(TOpeType Op);

// Called by the line input when its points are complete (the band already
// taken off): places the member and answers the handler's result. A ground
// beam entered along a strip foundation first snaps onto the foundation and
// waits for the side click.
uint8_t CompleteHorizontalMember(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor,
                                 TInpVar& InpVar);

// Storey change, start and end: the operations that keep their page beside
// the plan show it on the first two and hide it on the last.
void HorizontalMemberLifecycle(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor,
                               uint8_t Event);

// The sill (failing that the sleeper) whose centre line the entered line
// runs along: Height := the absolute height of its underside. False when none.
bool FindSillHeightUnderLine(const BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double& Height);
// True when an opening of the storey lies on the entered line (collinear
// within 105 mm, inside it or holding it).
bool OpeningOnLine(const BuildingModel& Building, uint8_t Floor, const TPoint2D& P1, const TPoint2D& P2);
// The first strip foundation whose centre line the entered line runs along
// (collinear within half its width, overlapping or touching); 1-based, 0 none.
Integer FindStripFoundationUnderLine(const BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2);

// The load-adjustment line: the members it is laid on are chosen one by one.
// A click toggles the member under it (or offers the candidates); the
// confirm lays the line's piece on every chosen member.
uint8_t AdjustLineClick(TEditorServices& Form, TInpVar& InpVar, const TPoint2D& Cursor);
uint8_t AdjustLineToggle(BuildingModel& Building, TInpVar& InpVar);
void UnmarkAdjustLineMembers(BuildingModel& Building);
// EraseBand is called once the page was accepted.
uint8_t CompleteAdjustLine(TEditorServices& Form, TInpVar& InpVar, const std::function<void()>& EraseBand);
// The piece of P1-P2 that lies on the member (OfsID), in the member's
// direction and cut at its ends; false when the line misses the member.
bool ClipLineToMember(const BuildingModel& Building, Integer OfsID, const TPoint2D& P1, const TPoint2D& P2,
                      TSegment2D& Seg);
