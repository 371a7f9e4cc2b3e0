#pragma once

#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

// Automatic section marks (断面) on the grid positions where framing stands,
// or where walls carry boards or insulation.

// Section mark kinds (the mark's Side); a kind outside 0..2 works as framing.
constexpr Byte cSectionFraming = 0;     // 軸組
constexpr Byte cSectionBoards = 1;      // 面材
constexpr Byte cSectionInsulation = 2;  // 断熱

class BuildingModel;
class TDanmen;
class TDataWorkFile;
class TList_TDanmen;
// True when the mark is of the kind, a mark outside 0..2 counting as framing.
bool SectionMarkOfKind(const TDanmen& Mark, Byte Kind);

// Candidate positions of one call: X positions (lines parallel to the Y
// axis) and Y positions, each with a mark: 1 when sections are wanted in
// both viewing directions there.
struct TSectionPositions {
    std::vector<double> X, Y;
    std::vector<Integer> XMark, YMark;
};

// Collects the position (x, y) of an element of direction Angle (tenths of
// a degree; -1 for a point element). Elements not parallel to an axis give
// nothing; positions less than 10 mm apart merge, a both-faces mark turning
// the merged entry into a both-faces one.
void AddSectionPosition(Byte Mark, TSectionPositions& Positions, double X, double Y, double Angle);
// Exchange sort, ascending, carrying the marks.
void SortSectionPositions(std::vector<double>& Positions, std::vector<Integer>& Marks);

// How the board (insulation) pieces of the walls on the segment face it:
// boards 2 both ways, 1 only against the segment's direction, 0 otherwise;
// insulation 2 both ways, 1 only along it, 0 otherwise.
int BoardsOnSectionLine(const BuildingModel& Building, const TPoint2D& S, const TPoint2D& T);
int InsulationOnSectionLine(const BuildingModel& Building, const TPoint2D& S, const TPoint2D& T);

// Adds to the building the marks of the kind for every collected position;
// existing marks stay. True when the mark list's count changed. The framing
// sources follow the "自動展開検索_縦材", "_横材" and "_壁" switches; the
// names come from section "断面" of the project's 環境.ini.
bool AutoSectionMarks(BuildingModel& Building, Byte Kind);
// Adds one mark of the kind in a direction that has none, at the smallest
// position (framing collects all sources). True when the count changed.
bool EnsureSectionMarks(BuildingModel& Building, Byte Kind);
// Orders a building's section marks by the grid-layout directions of its
// settings ("X方向割付", "Y方向割付"), as the section figures choose them.
// True when the order changed.
bool SortSectionMarks(TList_TDanmen& Marks, const TDataWorkFile& Settings);
