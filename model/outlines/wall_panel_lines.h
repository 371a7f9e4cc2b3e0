#pragma once

#include "geometry/point_lists.h"
#include "geometry/segment_list.h"
#include "geometry/vector_math.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// Lines where the exterior wall boards meet the frame, for the perspective
// view: vertical lines at the faces of columns and roof struts carrying a
// board and at the sides of openings framed in it, at the faces of free
// exterior columns, and (with sill adjusters) along the faces of sills.
// Each line's tag is the OfsIndex of the member that produced it. Reads
// "PanelSet.ini" of the project folder (read only); nothing is stored.

// Appends vertical lines at the two points 22.5 mm inside the ends of the
// edge P1-P2, from Z1 to Z2, cut to the board outline when one is given.
void VerticalEndLines(const TPoint2D& P1, const TPoint2D& P2, Integer Tag, Double Z1, Double Z2, TList_Line3D& Out,
                      const TList_Point3D* Outline);
// Appends P1 (at H1) - P2 (at H2), cut to the board outline when given.
void EdgeLineAtHeight(const TPoint2D& P1, const TPoint2D& P2, Integer Tag, Double H1, Double H2, TList_Line3D& Out,
                      const TList_Point3D* Outline);
// Mode 0 vertical, 1 horizontal lines of the face P1-P2 unless a beam, wall
// or sill of the list (Skip excepted) covers that face at those heights.
void AddFaceLinesUnlessBlocked(BuildingModel& Building, Byte Mode, Integer Skip, const TStringList& Members,
                               const TPoint2D& P1, const TPoint2D& P2, Double Lower, Double Upper, Integer Tag,
                               TList_Line3D& Out, const TList_Point3D* Outline);
// Top from the opening's head framing (kind 1), bottom from its sill
// framing (kind 2); a missing record keeps the caller's value.
void OpeningFramingHeights(const BuildingModel& Building, Integer OpeningID, Double& Bottom, Double& Top);
// The pieces of Line outside the boards covering its start point; boards
// labelled left, right or middle are stretched by clearances 21 and 22.
void CutLineOutsideBoards(const BuildingModel& Building, const TLine3D& Line, const TList_Line3D& BoardBoxes,
                          Double Clearance21, Double Clearance22, TList_Line3D& Out);

void GeneratePanelLines(BuildingModel& Building, TList_Line3D& Out);
