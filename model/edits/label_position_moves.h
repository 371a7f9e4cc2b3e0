#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// A label (member text, joint mark, calculation label) dragged to a new
// place: its drawing position, found by the key the drawing reads, keeps
// the moved base (First) and the text's own place (Second, the end of its
// leader).
struct TLabelPositionKey {
    Integer Element = 0;
    Byte Storey = 0;    // the lookup's second value (storey or pattern)
    Byte Number = 0;    // the lookup's third value
    Byte Kind = 0;
    Byte SubKind = 0;
};

// Whether a stored position hides the label and fixes it in place.
bool LabelPositionFixed(const BuildingModel& Building, const TLabelPositionKey& Key);

// Step 1: the base goes to To and a given text place follows by Delta.
// Step 2: only the text place goes to To. A missing entry is added with
// just that point set.
void MoveLabelPosition(BuildingModel& Building, const TLabelPositionKey& Key, Byte Step, const TPoint2D& To,
                       const TPoint2D& Delta);
