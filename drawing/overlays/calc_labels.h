#pragma once

#include <cstdint>
#include <string>

#include "drawing/params/draw_params.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TExCanvas;
struct TOverlayJointResult;
struct TOverlayBeamJointEnd;

// What the calculation decided at column heads, column feet and beam ends,
// written beside the members. Nothing is drawn (false) while the results
// are not calculated.

// The text of a joint result: empty for kind -1, else the name (own name
// for kind 1, the joint code's display name otherwise, none for kind 0)
// with "(aux,aux)" when hardware is listed; an empty result is "非表示".
std::string JointResultText(const BuildingModel& Building, const TOverlayJointResult& R);
// The beam-end form: no "非表示", and "(n)" with the number of aux items.
std::string BeamJointResultText(const BuildingModel& Building, const TOverlayBeamJointEnd& R);
// Newtons as kilonewtons rounded half up to Decimals, trailing zeros trimmed.
std::string KiloNewtonText(double Newtons, int32_t Decimals);

// Two lines beside a column: Mode 0 the column-joint result, 1 the N-value
// result, 2 the required tensile capacity (case 1 above, case 0 below).
// Column is the column's 1-based record index.
bool DrawColumnCalcLabels(TExCanvas& Canvas, int32_t Mode, Integer Column, double Scale, const TPoint2D& Base,
                          uint32_t Attributes, double Height, const TDrawParam& DrawParam, TPoint2D& LeaderStart,
                          TPoint2D& End1, TPoint2D& End2, bool Draw);
// "S:", "P:" and "G:" (kN, four decimals) stacked up from Point.
void DrawColumnLoadLabels(TExCanvas& Canvas, Integer Column, const TPoint2D& Point, double Scale,
                          uint32_t Attributes, double Height, const TDrawParam& DrawParam);
// The text at end EndIndex (0, 1) of a beam: Mode 0 the joint, 1 the
// required tension. Without a beam-joint result the model joint of that
// end is labelled as the end joint labels do.
bool DrawBeamEndCalcLabel(TExCanvas& Canvas, int32_t Mode, Integer Beam, double Scale, int32_t EndIndex,
                          const TPoint2D& EndPoint, double Angle, double Height, double Distance,
                          const TDrawParam& DrawParam, TPoint2D& LeaderStart, TPoint2D& End1, TPoint2D& End2,
                          bool Draw);
// The hatched circle at a column growing with the N-value (Mode 0, half the
// module at N = 5) or the tension (Mode 1, half the module at 50 kN).
bool DrawTensionCircle(TExCanvas& Canvas, int32_t Mode, Integer Column, const TPoint2D& Centre, double BaseRadius,
                       const TDrawParam& DrawParam, int32_t Style, int32_t Width);
