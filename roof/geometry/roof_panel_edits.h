#pragma once

// Roof panel edits: the edit lines the panel commands snap to, and the
// join and edge refresh of panels whose outline an edit changed.

#include "geometry/vector_math.h"
#include <string>
#include <vector>

#include "platform/types.h"

class BuildingModel;

// Edge kind of a joint between two panels.
constexpr Byte cRoplJointEdge = 99;

// Empties the edit-line table and fills it for every face of the storey in
// the panel kind's layer: per face its outline edges (tag 2), the panel
// edges that are not joints (tag 0), the joint lines merged where they
// continue one another (tag 2) and the same cut at their crossings (tag 0).
void BuildRoplEditLines(BuildingModel& building, Byte Kind, Byte Floor);
void AddRoplEditLine(BuildingModel& building, Word FaceNo, Byte LineKind, const TPoint2D& P1, const TPoint2D& P2,
                     Byte Tag);
void ClearRoplEditLines(BuildingModel& building);

// Joins panel Second into panel First (1-based): First takes the union of
// both outlines, Second and what depended on it are purged. CommandKind is
// the running command's element kind: for 50 the layer panels of both go
// too. False, nothing changed, when a face or eave line is missing or the
// union is not one ring of at most 20 corners. Indexes taken before a join
// are invalid afterwards.
bool JoinRopl(BuildingModel& building, Integer First, Integer Second, Byte CommandKind);

// Recomputes the edge kinds and extents of panel Panel on face FaceIndex
// with eave line EaveIndex; marks it 2 when it fell below the minimum size.
void RefreshRoplEdges(BuildingModel& building, Integer Panel, Integer FaceIndex, Integer EaveIndex);

// The strip of its face that panel Panel (1-based) belongs to: Axis 0 a row
// (bounds below and above it), any other value a column (bounds left and
// right). Bounds are the tag-2 edit lines parallel to the strip that cross
// the face, else the nearest face corners. True when another panel of the
// kind lies in the strip aligned with its sides; then Points gets the strip
// part of the face (closed) and, with MarkOthers, those panels take mark 1.
// SideA and SideB, the strip's low and high sides, are written once found.
bool FindRoplStrip(BuildingModel& building, int Axis, Integer Panel, bool MarkOthers, std::vector<TPoint2D>& Points,
                   TSegment2D& SideA, TSegment2D& SideB);
// A panel that has such a strip in the y direction (Mode -1) or in x (0).
bool RoplFitsFace(BuildingModel& building, int Mode, Integer Panel);

// After a move: the panels of Kind on the storey that fit their face keep
// mark 0; every other panel that had mark 0 takes 2.
void MarkRoplFitAfterMove(BuildingModel& building, Byte Kind, Byte Floor);

// Cuts every picked panel (mark 1) along the vertical and then the
// horizontal line through P, each where P lies inside the box of all
// panels. The divided record keeps the first piece left of (below) the
// line; other pieces are new panels, a base piece with a new frame ID. The
// layers and frame records of a divided base panel, the boards of a
// divided sheathing area and pieces below the minimum size are purged.
// 255 when a panel was divided, else 0; the marks are cleared either way.
Byte DivideMarkedRoofPanels(BuildingModel& building, const TPoint2D& P);

// Moves the picked panels (mark 1; Panel, 1-based, the reference, is marked
// too) with the rest of their row or column along one plan axis: Direction
// -1 +x, 1 +y, 2 -x, any other -y. Distance (hundredths, signed) is measured
// on the roof: up or down the slope it is projected to plan. Each board is
// first restored to a full board between its joints, the strip left behind
// is filled with new boards of the reference and all is clipped to the
// face. 255 when moved: the panels to delete then carry mark 1, the others
// 0. 0, marks left as they are, when the face, eave line, strip or a board
// length is missing.
Byte MoveRoofPanels(BuildingModel& building, int Direction, Integer Panel, double Distance);
// The refusal of such a move before anything changes when a sheathing board
// it steps by (the picked one, named 野地合板, or another board of its
// strip, 野地合板[i]) has a size row whose name is no size; "" otherwise.
std::string MovedRoofBoardsSizeProblem(BuildingModel& building, int Direction, Integer Panel,
                                       const std::string& Cannot);

// Moves edge Edge of panel Panel (1-based) parallel to itself by Distance:
// toward the edge direction turned Turns x 90 degrees counter-clockwise,
// measured in plan when PlanDistance is set, else on the face. The strip is
// cut off when TestPoint lies in the panel, else added. A sheathing area
// keeps its neighbouring edges' directions. 255 when the outline changed.
Byte OffsetRoofPanelEdge(BuildingModel& building, Integer Panel, int Turns, bool PlanDistance,
                         const TPoint2D& TestPoint, const TSegment2D& Edge, double Distance);

// Moves every picked edit line (flags 1) of panels of Kind on the storey by
// Distance: along x when AlongX (lines running in y), else along y;
// Backwards toward -x / -y. The panel behind the joint takes the strip from
// the panel ahead; a panel the joint passes wholly goes into the one
// behind. 255 when a joint was moved.
Byte MoveRoofPanelJoints(BuildingModel& building, Byte Kind, bool AlongX, Byte Floor, double Distance, bool Backwards);
