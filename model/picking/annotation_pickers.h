#pragma once

#include <functional>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Picking written texts, dimension texts and leaders (the annotation table)
// in plan or in a section view, by one of their points or by their text box.

// Character cell (width, height) in plan units of an annotation text size
// on the view being picked in; the plan drawing supplies it.
using TAnnotationCharSize = std::function<void(Integer TextSize, Double& CharWidth, Double& CharHeight)>;

// The annotation's storey is Storey and its pattern set holds Pattern.
bool AnnotationOnLevelAndPattern(const BuildingModel& Building, Integer Index, Byte Storey, Byte Pattern);

// Section views: the section line A-B, its direction H (radians) and the
// depth band [Lower, Upper] of signed distances from it; L is the height of
// the picked point. PointsMode picks by P2 (and P1 when option bit 0 is set)
// and writes PointNo (1 or 2); text mode picks by the text box, a box that
// holds the point winning at once. 1-based index, 0 when none.
Integer FindNearest_Annotations(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Byte Pattern,
                                Double Upper, Double Lower, const TPoint2D& A, const TPoint2D& B, Double H,
                                bool SectionMode, Double L, Byte& PointNo, const TAnnotationCharSize& CharSize,
                                bool PointsMode, Double Dist);
