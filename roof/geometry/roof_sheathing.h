#pragma once

// Roof sheathing (野地合板) and other roof panels on a face: the outline
// the panels must cover, the pieces cut from board rectangles, the
// minimum piece size, and the layout of boards on a module grid.

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

constexpr Byte cKindSheathing = 48;

// Marks (byte 4 = 1) the roof panels of Kind on face number FaceNo; kind 50
// also its layer panels (51, 55, 56, 58, 59); kind 61 also the sheathing of
// the face lying wholly inside or on the area. Returns how many it marked.
Integer MarkRoplOfFace(BuildingModel& building, Byte Kind, Word FaceNo);

// The outline of face FaceIndex (1-based) for panels of Kind, closed: the
// face polygon, for sheathing widened over its eave and verge edges by the
// sheathing overhangs (no corners without the face's eave line).
std::vector<TPoint2D> RoplFaceOutline(const BuildingModel& building, Byte Kind, Integer FaceIndex);

// False for a sheathing piece with an extent clearly below
// "野地合板最小寸法" (an extent of -1 is not tested).
bool RoplPieceLargeEnough(Byte Kind, double SizeB, double SizeA);

// A board rectangle, x1 <= x2 and y1 <= y2; the tag goes into the piece.
struct TRoplBoardRect {
    int32_t Tag = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
struct TRoplSection {
    Integer Material = -1, WidthCode = -1, HeightCode = -1, ThickCode = -1;
    double Thickness = 0;
};

// Cuts the rectangles to the face's outline and appends one panel per
// usable piece. Returns the pieces appended.
Integer CutRoplPieces(BuildingModel& building, Byte Kind, const TRoplSection& Section,
                      const std::vector<TRoplBoardRect>& Rects, Byte ExtraByte, Integer EaveIndex, Integer FaceIndex,
                      Byte Direction, Byte Orientation, Byte Floor);

// The grid options: 割付基準 (0 中心割り, 1 時計周割り, 2 反時計周割り),
// 割付種類 (0 縦割付, 1 横割付), 割付タイプ (0 通常, 1 千鳥), 割付方向
// (0 軒側～, 1 棟側～).
struct TRoplGridOptions {
    Byte Base = 0, Orientation = 0, Type = 0, Side = 0;
    bool RefGiven = false;
    TPoint2D Ref;
};

// Boards W x H of the section over face FaceIndex on a module grid,
// replacing the panels of Kind there. True when panels were removed or a
// piece was written.
bool LayoutRoplOnGrid(BuildingModel& building, Byte Kind, Integer FaceIndex, double W, double H,
                      const TRoplSection& Section, const TRoplGridOptions& Options, Byte ExtraByte = 0);
