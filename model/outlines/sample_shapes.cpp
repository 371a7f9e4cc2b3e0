/*
 * Passes fixed millimetre sizes, scaled by Mul100, to the member outline routines.
 */
#include "model/outlines/sample_shapes.h"

#include "core/text/numeric_helpers.h"
#include "model/outlines/member_outlines.h"

void DefaultRectOutline100(std::span<TPoint2D> Out) { PointMemberOutline({0, 0}, Out, Mul100(100), Mul100(100), 0); }

void DefaultRectOutline40(std::span<TPoint2D> Out) { PointMemberOutline({0, 0}, Out, Mul100(40), Mul100(100), 0); }

void DefaultRectOutline(std::span<TPoint2D> Out) {
    MemberOutline({0, 0}, {Mul100(1200), 0}, Mul100(100), Out, 0, 0);
}

// These are the end points DefaultRectOutline uses; change both together or line and outline part.
void InitDefaultMemberRec(TSegment2D& Rec) { Rec = {{0, 0}, {Mul100(1200), 0}}; }
