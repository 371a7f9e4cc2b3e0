#pragma once

#include <bitset>

#include "geometry/point_lists.h"
#include "geometry/vector_math.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;
class TDanmen;

// Pickers over the object lists of the model (insulation, boards, figures,
// annotation figures, temporary section lines, floor-beam loads, structural
// blocks) in plan and in section views. Each answers the 0-based position
// in its list, -1 when nothing qualifies. The nearest rule is that of the
// table pickers: nearer only by more than 1e-4, the best starting at the
// search distance.

using TPieceKindSet = std::bitset<32>;  // kinds 0..31; kinds above never belong

// Plan pick of an insulation piece or a board. Face kinds 0..2 are found
// when their plan outline holds the point (every such piece is a candidate,
// the last one the answer); line kinds 3..6 by the diagonal of their box.
// An empty kind set lets every kind through. With a list of more than one
// line the answer is -1 and the lines are ordered highest first.
Integer FindNearest_Insulation(const BuildingModel& Building, const TPoint2D& Point, const TPieceKindSet& Kinds,
                               TStringList* List, Double Dist);
Integer FindNearest_Sheathing(const BuildingModel& Building, const TPoint2D& Point, const TPieceKindSet& Kinds,
                              TStringList* List, Double Dist);

// Section pick: pieces standing in the plane of the section line A-B (which
// runs along X or Y) whose height range holds Height. An empty kind set
// finds nothing.
Integer FindNearest_InsulationInSection(const BuildingModel& Building, const TPoint2D& A, const TPoint2D& B,
                                        const TPoint2D& P, Double Height, const TPieceKindSet& Kinds, Double Dist);
Integer FindNearest_SheathingInSection(const BuildingModel& Building, const TPoint2D& A, const TPoint2D& B,
                                       const TPoint2D& P, Double Height, const TPieceKindSet& Kinds, Double Dist);
// The first board of the kinds, facing along A-B, whose outline holds the
// point (plan X, Y and height) in the section frame.
Integer FindSheathingAtSectionPoint(const BuildingModel& Building, const TPieceKindSet& Kinds, const TPoint2D& A,
                                    const TPoint2D& B, Double X, Double Y, Double Height);

// Figure data of the drawing pattern whose extent holds the point; every
// such figure is a candidate, the last the answer, -1 with several lines.
Integer FindFigureDataAt(const BuildingModel& Building, const TPoint2D& Point, Byte Pattern, TStringList& List);
// Figure extent in plan: its entities placed at its position and scale.
TRect2D FigureDataExtent(const BuildingModel& Building, Integer Index);

// Annotation figures of a storey, pattern, figure type and view (section
// figures in section mode, measured in space; plan figures in plan).
Integer FindNearest_AuxFigures(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Byte Pattern,
                               Double Dist, Byte FigType, Double Height, bool SectionMode);

// Temporary lines of a section view; ViewPoint X is the position along the
// section, Y the height.
Integer FindNearest_SectionTempLines(const BuildingModel& Building, const TDanmen& Section, const TPoint2D& ViewPoint,
                                     Double Dist);

// Floor-beam load areas holding the point (list cleared first).
Integer FindFloorBeamLoadsAt(const BuildingModel& Building, const TPoint2D& Point, TStringList* List);

Integer FindNearest_KouzouBlockLine(const BuildingModel& Building, const TPoint2D& Point, Double Dist);
Integer FindKouzouBlockAt(const BuildingModel& Building, const TPoint2D& Point, Double Dist);
