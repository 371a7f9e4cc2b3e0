#pragma once

#include <cstdint>

#include "drawing/params/draw_params.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TCanvas;

// Where the joint, hardware and bolt labels stand on the screen, with the
// positions the user moved them to (TList_DrawPosi). With Draw false they
// only lay the label out (the picking asks whether the cursor is on one);
// with Draw they also write it with its underline and leader. Results are
// world points; the functions return whether the label is shown.

// A column's two-line label: head joint, then foot joint ("無し" when none).
bool LocateColumnJointLabels(TCanvas& Canvas, Integer OfsID, const TPoint2D& Position, Integer FootJoint,
                             Integer HeadJoint, bool FootLocked, bool HeadLocked, double TextSize,
                             const TDrawParam& DrawParam, TPoint2D& LeaderStart, TPoint2D& End1, TPoint2D& End2,
                             bool Draw);
// The joint label at end EndIndex (0, 1) of a horizontal member, Distance mm
// from EndPoint in direction Angle (radians).
bool LocateEndJointLabel(TCanvas& Canvas, bool BeamList, Integer OfsID, Byte EndIndex, const TPoint2D& EndPoint,
                         Integer JointNumber, double Angle, bool Locked, double TextSize, double Distance,
                         const TDrawParam& DrawParam, TPoint2D& Base, TPoint2D& End1, TPoint2D& End2, bool Draw);
// A bolt's label (OfsID of a bolt: 50,000,000 + its number).
bool LocateBoltLabel(TCanvas& Canvas, Integer OfsID, double TextSize, const TDrawParam& DrawParam,
                     TPoint2D& LeaderStart, TPoint2D& End1, TPoint2D& End2, bool Draw);
