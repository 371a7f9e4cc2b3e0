#pragma once

#include <cstdint>
#include <string>

#include "drawing/params/draw_params.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TExCanvas;
struct TMemberEndShapeRec;

// The joints and hardware at member ends and the bolts, as short texts in
// world coordinates beside the elements (the drawing passes and the
// text-move command; the picking lays the same labels out in pixels). With
// Draw false only the positions are computed.

// Class name of a joint code when item 179 shows classes ("なし" for
// codes of no class).
std::string JointClassName(int32_t Code);

// A column's two lines, head joint over foot joint ("無し" when none).
bool DrawColumnJointLabels(TExCanvas& Canvas, Integer OfsID, const TPoint2D& Base, double Scale, Integer FootJoint,
                           Integer HeadJoint, bool FootLocked, bool HeadLocked, double Height, int32_t Position,
                           const TDrawParam& DrawParam, TPoint2D& LeaderStart, TPoint2D& End1, TPoint2D& End2,
                           bool Draw);
// The joint at end EndIndex (0 start, 1 end) of a horizontal member,
// Distance mm from EndPoint in direction Angle.
bool DrawEndJointLabel(TExCanvas& Canvas, bool BeamList, Integer OfsID, double Scale, Byte EndIndex,
                       const TPoint2D& EndPoint, Integer JointNumber, double Angle, bool Locked, double Height,
                       double Distance, int32_t Position, const TDrawParam& DrawParam, TPoint2D& LeaderStart,
                       TPoint2D& End1, TPoint2D& End2, bool Draw);
// A bolt's kind (OfsID 50,000,000 + its number).
bool DrawBoltLabel(TExCanvas& Canvas, Integer OfsID, double Height, double Scale, const TDrawParam& DrawParam,
                   TPoint2D& LeaderStart, TPoint2D& End1, TPoint2D& End2, bool Draw);
// The hardware plate strips at both ends of a beam, where its axis meets
// the end outline of EndShapes. Flags bit value 1 marks a locked end; with
// Shift held the plate counts are written beside the strips.
void DrawEndHardwareMarks(TExCanvas& Canvas, Integer StartJoint, Integer EndJoint, Cardinal StartFlags,
                          Cardinal EndFlags, const TPoint2D& Start, const TPoint2D& End,
                          const TMemberEndShapeRec& EndShapes, const TDrawParam& DrawParam);
