#pragma once

#include <cstdint>

#include "drawing/draw_params.h"
#include "geometry/vector_math.h"
#include "model/edits/label_position_moves.h"
#include "platform/types.h"

class TExCanvas;

// The texts the plan drawing writes on its own (member texts, the
// calculation's foundation load labels) as the text-move command picks and
// stores them: laid out again without drawing, each with the key of the
// drawing position its drawing reads.

struct TPickedLabel {
    Integer Element = 0;    // OfsID, or 60,000,000 + the label's index
    Byte TextKind = 0;      // 0 a member text; a load label's section
    Byte EndFlag = 0;
    Byte PositionNo = 0;    // 0 the label's base, 1 its text (the leader's end)
    TPoint2D At;            // the present place of that point
    TLabelPositionKey Key;
};

// The member text of the last drawing nearest to P within Dist: its base
// point or, for a text with a leader, the base line under the text when
// that is nearer. Texts fixed by their drawing position do not count.
// Slot: the current pattern's index. False when none.
bool MemberPickText(TExCanvas& Canvas, const TDrawParam& P, int32_t Slot, const TPoint2D& At, double Dist,
                    TPickedLabel& Picked);

// The foundation load label of the calculation results nearest to P within
// Dist (only while the plan shows them). False when none.
bool FindPlaneLabelAt(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& At, double Dist,
                      TPickedLabel& Picked);
