#pragma once

// Helpers of the immediate commands that place ridges, hips, valleys and
// 転止 along the roof lines.

#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Shortens the valley A-B of face FaceIndex to the eave lines of its roof
// body that it crosses, pulled back by PullBack (3-D) towards its upper end.
// The former lower ends and the crossings are appended. Returns the number
// of eave lines crossed; a valley that would collapse is left as it was (0).
Integer CutValleyAtEaveLines(const BuildingModel& building, Integer FaceIndex, TPoint2D& A, TPoint2D& B,
                             double PullBack, std::vector<TPoint2D>& FormerEnds, std::vector<TPoint2D>& Crossings);

// Moves the lower end of the hip A-B (on face FaceIndex; A becomes the
// upper end) to the first eave line of roof body BodyIndex it runs into.
void ExtendHipToEaveLine(const BuildingModel& building, Integer BodyIndex, Integer FaceIndex, TPoint2D& A, TPoint2D& B);

struct TKoroSection {
    Integer Material = -1, WidthCode = -1, HeightCode = -1;
    double Width = 0, Height = 0;
    Byte Option = 0;
    double StopLength = 0;
    Byte Method = 0;
    double Attr2 = 0;
};

// One 転止 along ridge member RidgeIndex, its ends carried to the nearest
// rafters beyond them when they lie within the ridge's width. Returns the
// members placed.
Integer PlaceKoroAlongRidge(BuildingModel& building, Integer RidgeIndex, const TKoroSection& Section);
