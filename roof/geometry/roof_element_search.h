#pragma once

#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Finders over the roof tables: each walks its table in index order and
// returns the best record (1-based index, 0 when none) or a point. The best
// distance starts at the caller's limit and a later candidate wins only when
// nearer by more than 1e-4, so the first of equal candidates stays. Only
// records drawn in the current view (flag bit 1024, set by the last draw)
// are searched unless noted.

// A set of roof-line kinds 0..31 (bit k = kind k); empty means any kind.
using TRoofLineKinds = uint32_t;
constexpr TRoofLineKinds RoofLineKind(int Kind) { return TRoofLineKinds(1) << Kind; }

bool FindRoofFaceVertexNear(const BuildingModel& building, Byte Storey, Byte Layer, const TPoint2D& P, double Limit,
                            TPoint2D& Out);
// Crossings of the infinite line A-B with the face edges, nearest to P.
bool FindRoofFaceEdgeCrossing(const BuildingModel& building, Byte Storey, Byte Layer, const TPoint2D& A,
                              const TPoint2D& B, const TPoint2D& P, double Limit, TPoint2D& Out);
// Crossings of the infinite line A-B with the shown grid axes, nearest to P.
bool FindGuideLineCrossing(const BuildingModel& building, const TPoint2D& A, const TPoint2D& B, const TPoint2D& P,
                           TPoint2D& Out, double Limit);
// The edge of one panel nearest to P.
bool FindRoplEdgeNear(const BuildingModel& building, Integer Panel, const TPoint2D& P, TPoint2D& Edge1, TPoint2D& Edge2,
                      double Limit);
// Panel corners and the crossings of panel edge lines with the grid axes.
bool FindRoplPointNear(const BuildingModel& building, Byte Storey, Byte Kind, const TPoint2D& P, TPoint2D& Out,
                       double Limit);

// Eave lines of the storey (skip byte 0, Variant -1 = any variant).
Integer FindKetaNear(const BuildingModel& building, int Variant, const TPoint2D& P, Byte Storey, double Limit);
// The face containing P (on the boundary counts); of several the one whose
// nearest edge line is nearer, the first among equals.
Integer FindRoofFaceContaining(const BuildingModel& building, const TPoint2D& P, Byte Storey, Byte Layer, double Limit);
// The same without the drawn-flag test.
Integer FindRoofFaceContainingAny(const BuildingModel& building, const TPoint2D& P, Byte Storey, Byte Layer,
                                  double Limit);
// The first face (any flag) containing both points whose plane heights at
// them are within 10 of Z1 and Z2, or any such face with HeightFree.
Integer FindRoofFaceUnderPoints(const BuildingModel& building, Byte Storey, Byte Layer, bool HeightFree,
                                const TPoint2D& P1, double Z1, const TPoint2D& P2, double Z2);
// The face with the edge nearest to P; EdgeNo is j for the edge j -> j + 1.
Integer FindRoofFaceEdgeNear(const BuildingModel& building, const TPoint2D& P, Byte Storey, Byte Layer, int32_t& EdgeNo,
                             double Limit);
// The corner Index (from 0, round the ring) of the upper face (class 1) of
// the face's number and storey, where the roof lines lie: on a roof with
// thickness cut square to the slope the other classes' corners stand apart
// from it in plan. The face's own corner when it is the upper face or no
// upper face of its point count is found.
TPoint2D UpperFaceCorner(const BuildingModel& building, const TRoofFaceRec& Face, int32_t Index);
Integer FindRoofLineNear(const BuildingModel& building, const TPoint2D& P, Byte Storey, TRoofLineKinds Kinds,
                         double Limit);
// Roof lines parallel to A-B (either way, whole tenths of a degree) nearest
// to the midpoint of A-B.
Integer FindNearestRoofLine(const BuildingModel& building, const TPoint2D& A, const TPoint2D& B, Byte Storey,
                            TRoofLineKinds Kinds, double Limit);
// Mode 0: drawn struts; mode 1: struts with either storey byte equal to
// Storey; any other mode finds nothing.
Integer FindTukaNear(const BuildingModel& building, const TPoint2D& P, Byte Storey, int Mode, double Limit);
Integer FindRosuNear(const BuildingModel& building, Byte Kind, const TPoint2D& P, double Limit);
Integer FindTaruNear(const BuildingModel& building, Byte Kind, const TPoint2D& P, double Limit);
// Kind 34 searches every board kind.
Integer FindRoofBoardNear(const BuildingModel& building, Byte Kind, const TPoint2D& P, Byte Storey, double Limit);
// Kind 47 searches every panel kind; Excluded (0 none) is skipped.
Integer FindRoplAt(const BuildingModel& building, Byte Kind, const TPoint2D& P, Byte Storey, Integer Excluded,
                   double Limit);
// Panel edit lines on an existing, shown face of the layer that
// RoofMemberCategory gives CommandKind (the running command's element
// kind), not marked 2, of kind LineKind (kAnyRoplLine: any); the nearest always wins,
// whatever the limit.
constexpr Byte kAnyRoplLine = 0;
Integer FindRoplLineNear(BuildingModel& building, Byte LineKind, const TPoint2D& P, double Limit, Byte CommandKind);

class TStringList;
// The soffit board (0-based item, drawn ones only) whose outward rings
// contain P and whose holes do not. With a candidate list every hit adds a
// menu line and more than one hit gives -1 (the user chooses); without, the
// last hit. -1 when none.
Integer FindSoffitCeilingAt(const BuildingModel& building, const TPoint2D& P, TStringList* Candidates);
// The same for the incline ceilings (one outline each).
Integer FindInclineCeilingAt(const BuildingModel& building, const TPoint2D& P, TStringList* Candidates);
// The first strut (any flag) whose footprint widened by Widen contains P and
// whose absolute height range meets RangeTop - RangeLength .. RangeTop, the
// top raised by the level heights of storeys 1..Levels; its width in Width.
Integer FindTukaAtHeight(BuildingModel& building, const TPoint2D& P, int Levels, double& Width, double Widen,
                         double RangeLength, double RangeTop);
// P snapped by the plan editor, then the crossings of the infinite line A-B
// with the vertical and the horizontal grid line through the snapped point:
// the vertical one when clearly nearer to P, else the horizontal one.
bool SnapToGuideCrossing(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, TPoint2D& Out);
// Roof lines running along the 3-D segment A (height ZA) - B (height ZB) in
// the same direction (both taken lower end first) and overlapping it, the
// nearest to its midpoint in 3-D within Limit.
Integer FindRoofLineAlong3D(const BuildingModel& building, const TPoint2D& A, const TPoint2D& B, Byte Storey,
                            TRoofLineKinds Kinds, double Limit, double ZB, double ZA);
