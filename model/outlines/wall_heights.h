#pragma once

#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
struct THagaraRec;
struct TOpeningRec;

// A wall in its surroundings: how high it really runs, the roof's underside
// above a line, and the openings of a wall with their lintels and window
// sills. Heights are absolute, in internal units.

// Wall types: 0 外壁, 1 内壁, 2 垂れ壁, 3 腰壁, 4 ﾍﾞﾗﾝﾀﾞ壁, 5 妻壁, 6 named.

// Code: 0 nothing above, 1 a member above gives the top, 2 a gable wall under
// a sloped beam, 3 a gable wall under the roof. Upper and lower level are
// raised to the levels of the members found.
void WallHeightRange(const BuildingModel& Building, Integer WallIndex, Byte WallType, const TPoint2D& Start,
                     const TPoint2D& End, Byte& Code, Double& FaceAtEnd, Double& FaceAtStart, Double& RoofAtEnd,
                     Double& RoofAtStart, Double& Top, Double& Bottom, Byte& UpperLevel, Byte& LowerLevel,
                     Double RoofThickness, Byte ThicknessIsPlumb, Byte RoofMode, Double EaveOffsetWidth,
                     Double TopOffset, Double BottomOffset, Double WallThickness);

// The roof's underside above the two ends of the line: False when no roof
// face of face type 2 holds the line's midpoint strictly inside above
// LowerBound, or its roof body is missing. LevelLimit below 1: no limit.
bool RoofHeightsAlongLine(const BuildingModel& Building, const TPoint2D& Start, const TPoint2D& End, int32_t LevelLimit,
                          Byte& UnderBeam, Double& FaceAtEnd, Double& FaceAtStart, Double& RoofAtEnd,
                          Double& RoofAtStart, Double RoofThickness, Byte ThicknessIsPlumb, Byte RoofMode,
                          Double EaveOffsetWidth, Double LowerBound);
// The same for a wall: the face heights are taken when the line belongs to
// the wall or to a gable wall.
bool RoofHeightsForWall(const BuildingModel& Building, const TPoint2D& Start, const TPoint2D& End, int32_t LevelLimit,
                        Integer WallID, Byte& UnderBeam, Double& FaceAtEnd, Double& FaceAtStart, Double& RoofAtEnd,
                        Double& RoofAtStart, Double EaveOffsetWidth, Double LowerBound);

// The roof's underside above the two ends of a segment (height service of
// the sloped framing): FirstHeight is the caller's target height and bounds
// the roof faces from below, SecondHeight is the eave offset width.
bool SegmentEndHeights(const BuildingModel& Building, const TPoint2D& First, const TPoint2D& Second, int32_t UpperLimit,
                       Integer WallID, Byte& UnderBeam, Double& FaceAtSecond, Double& FaceAtFirst,
                       Double& HeightAtFirst, Double& HeightAtSecond, Double FirstHeight, Double SecondHeight);

// One opening of a wall. In ArrangeOpeningLabels Lintel holds the opening's
// element address and WindowSill its label row.
struct TWallOpeningEntry {
    Integer Lintel = -1;      // wall framing index, -1 none
    Integer Opening = 0;      // 1-based opening index
    Integer WindowSill = -1;  // wall framing index, -1 none
    Double Top = 0, Bottom = 0;
};
// Lintel and window sill of a wall without openings.
struct TWallLooseFraming {
    Integer Lintel = -1;
    Integer Second = -1;
    Integer WindowSill = -1;
    Double Top = 2147483647.0;
    Double Bottom = -2147483647.0;
};

// Whether the brace, seen in its wall's elevation as a band of its depth
// about the line from its foot to its head, meets the opening's rectangle
// (its ends along the wall, its height range): such a brace runs through
// the window and carries nothing.
bool BraceCrossesOpening(const BuildingModel& Building, const THagaraRec& Brace, const TOpeningRec& Opening);
// The same against any opening of the brace's wall.
bool BraceCrossesAnOpening(const BuildingModel& Building, const THagaraRec& Brace);

// The wall's openings by top height, lowest first; the number of openings.
int32_t OpeningsOfWall(const BuildingModel& Building, Integer WallID, std::vector<TWallOpeningEntry>& Openings,
                       TWallLooseFraming& Loose);

// What the drawing pattern's opening attribute text (kind 247) gives the
// label rows; Found false: no such entry.
struct TOpeningLabelStyle {
    bool Found = false;
    int32_t TextDirection = 0;  // 0 horizontal, 1 along the member
    Double TextOffset = 0;      // its sign sets the side of the rows
    Double TextHeight = 0;
    int32_t LineCount = 0;      // lines of the expanded template, 0: no text
    Double TextScale = 1;       // the global text scale factor
};
// The row of each opening of the wall by bottom height; the label positions
// of the kind are replaced by ones beside the wall for the openings above
// row 0, unless all openings sit at one height. The position's Z holds the
// label direction in tenths of a degree.
void ArrangeOpeningLabels(BuildingModel& Building, Integer WallID, Byte LabelKind, Byte LabelSubKind,
                          const TOpeningLabelStyle& Style, std::vector<TWallOpeningEntry>* Rows = nullptr);
