#pragma once

// Select mode of the perspective: the nearest projected face under the
// cursor among the colours the plan's running command takes, and the model
// record behind it, whose selection the pick toggles.

#include <cstdint>

#include "core/operations/operation_codes.h"
#include "platform/types.h"

class BuildingModel;
class TPerspRenderer;

// Colour numbers above 190 are never taken; a single-member drawing command
// takes only its own members.
bool PerspPickColorAllowed(TOpeType Running, uint8_t ColorNo);

// Index into the renderer's projected faces of the nearest face strictly
// containing (PX, PY) in view-plane units; -1 when none. A face whose first
// three points give no plane has no depth there and is left out.
int PickProjectedFace(const TPerspRenderer& R, float PX, float PY, TOpeType Running);

// Toggles the selection of record RecIndex (1-based) of the table that
// ColorNo selects; the record's OfsID when the pick hands it on, else 0.
// Colours without a table and records out of range change nothing.
Integer TogglePickedRecord(BuildingModel& Model, uint8_t ColorNo, int32_t RecIndex);
