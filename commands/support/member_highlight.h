#pragma once

#include <cstdint>

#include "core/operations/editor_services.h"
#include "platform/types.h"

class TQPaintBox;

// Stores Mark in the member's mark byte (0 none, 1 and 2 marks: drawn in the
// selection colour). With Redraw the member is drawn again at once on the
// plan; without it the caller's plan redraw shows the change.
void DrawMemberByOfsID(TEditorServices& Form, TQPaintBox* Box, bool Redraw, Integer OfsID, Byte Mark);
