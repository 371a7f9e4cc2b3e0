#pragma once

#include <string>

#include "geometry/face_list.h"
#include "geometry/point_lists.h"
#include "geometry/segment_list.h"
#include "geometry/vector_math.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// Joining two exterior wall boards into one in the section (elevation)
// window, and the stud lines drawn on a board. Outlines are worked in the
// section frame of section_frame.h (X along the line, Y height, Z offset).

constexpr Double cBoardJoinDistance = 20000;  // 200 mm
constexpr Byte cBoardMasterKind = 37;

// The section window's message after a failed join.
extern const char* const cBoardJoinFailed;  // "合成できませんでした"

// Kind name shown after a join ("外壁面材", "開口外壁面材", ...).
std::string WallBoardKindName(Byte Kind);

// Nearest edge (ties to the later one), -1 beyond the search distance.
Integer NearestOutlineEdge(const TList_Point3D& Outline, const TPoint2D& Point, Double SearchDist);
// The partner edge lying on the given edge's line within the search
// distance and overlapping it; Dist gets its distance from the point.
Integer FacingEdge(const TPoint2D& EdgeStart, const TPoint2D& EdgeEnd, const TList_Point3D& Partner, Double& Dist,
                   const TPoint2D& Point, Double SearchDist);
bool EdgeHasCollinearTwin(Integer Edge, const TList_Point3D& Outline);
// Both outlines grown across the gap between the two edges and merged; the
// joint edges where only one board reached it go back to where they were.
bool MergeOutlinesAcrossGap(const TList_Point3D& Outline1, Integer Edge1, const TList_Point3D& Outline2,
                            Integer Edge2, TList_Face3D& Out);

// V reduced by whole steps of M; 0 for a zero step.
Double Remainder(Double V, Double M);
// 0 upright fit, 1 turned fit, -1 none; the codes are written for a fit.
Integer MatchBoardMaster(Integer MasterKind, Integer WidthCode, Integer Material, Integer LastSelector,
                         Double BoardWidth, Double BoardHeight, Integer& OutWidthCode, Integer& OutLengthCode);

// The refusal naming the first master row MatchBoardMaster would weigh
// whose width (sheet 1) or depth (sheet 2) row is missing or has a name that
// is no size (SizeRowProblem); "" when every such row is a size.
std::string BoardMasterSizeProblem(Integer MasterKind, Integer Material, Integer LastSelector, const std::string& Cannot);
// That refusal for joining board BoardIndex (0-based), before anything of
// the join changes: the joined board's sizes are chosen from those rows.
std::string WallBoardJoinSizeProblem(const BuildingModel& Building, Integer BoardIndex, const std::string& Cannot);

// The board's index after the partner's removal, or -1 with the model as it
// was. ShowMessage: tell the user the board's kind.
Integer ComposeWallBoards(BuildingModel& Building, Integer BoardIndex, bool ShowMessage, const TPoint2D& A,
                          const TPoint2D& B, const TPoint3D& Clicked);

// Stud lines of the members (OfsIDs) standing clearly inside the board,
// 82.5 mm from its sides, clipped to the board; in the board's own frame.
bool BoardStudLines(const BuildingModel& Building, const TPoint3D& BaseStart, const TPoint3D& BaseEnd,
                    Integer BoardIndex, TList_Line3D& Out, const TStringList& Members,
                    const TList_Point3D& FrameOutline);

// After a join: the board's stud lines rebuilt for the members (OfsIDs) of
// the current section, back in plan, replacing the old ones. True when the
// board has stud lines afterwards.
bool RebuildBoardStudLines(BuildingModel& Building, Integer BoardIndex, const TStringList& Members);
