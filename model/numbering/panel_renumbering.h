#pragma once

#include "platform/types.h"

class BuildingModel;

class TStringList;

// Shifting the numbers (the name texts) of floor panels, roof panels,
// insulation pieces and board pieces when a panel takes a number in use or
// numbers are inserted. From and To both -1: insert mode, every number n
// grows by Step for each inserted number not above n. Otherwise move mode:
// the numbers between From and To (inclusive) shift by one towards From.
// Empty names are left alone. A name or inserted text that is no integer
// raises EConvertError where it occurs (names already rewritten stay).

void RenumberFloorPanels(BuildingModel& Building, Byte Level, Integer Step, const TStringList& Inserted, Integer From,
                         Integer To);
void RenumberRoofPanels(BuildingModel& Building, Byte Kind, Word Face, Byte Level, Integer Step,
                        const TStringList& Inserted, Integer From, Integer To);
// The number is the name without its Latin letters; afterwards every group
// of the storey and piece kind is named anew (DanNetText).
void RenumberInsulationPieces(BuildingModel& Building, Byte Storey, Byte PieceKind, Integer Step,
                              const TStringList& Inserted, Integer From, Integer To);
void RenumberBoardPieces(BuildingModel& Building, Byte Storey, Byte PieceKind, Integer Step,
                         const TStringList& Inserted, Integer From, Integer To);
