#pragma once

#include "drawing/params/draw_params.h"
#include "platform/types.h"

class TExCanvas;
class TTanzaku;

// Strip plates (短冊金物) across a joint of two member ends: the plates
// against the first member's faces and their pins or through bolts.

// One plate object, with its legend figure.
void DrawStripPlate(TExCanvas& Canvas, const TTanzaku& Plate, const TDrawParam& DrawParam);
// The plates whose first member is Member (its OfsID): each marked shown
// and drawn. A plate is drawn with its first member only.
void DrawStripPlatesOfMember(TExCanvas& Canvas, Integer Member, const TDrawParam& DrawParam);
