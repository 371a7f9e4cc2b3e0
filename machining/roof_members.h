#pragma once

#include <span>

#include "geometry/vector_math.h"
#include "machining/kako_record.h"
#include "platform/types.h"

class BuildingModel;
class TKakoBuild;

// Plan helpers and builders of the sloped roof members: hips (kind 19),
// valleys (20) and rafters (33). Lengths internal (mm x 100), angles radians.

// True when the vertical segment of Length from Start (down or up in the
// drawing plane) crosses an edge of the polyline away from Start.
bool RayCrossesOutline(bool Down, const TPoint2D& Start, std::span<const TPoint2D> Points, double Length);
// Drops repeated neighbouring points of Points[0..Count-1].
void RemoveRepeatedPoints(int& Count, std::span<TPoint2D> Points);
// Moves the segment sideways toward P by Distance; a point on its line moves
// it along its own direction.
void OffsetSegmentToward(const TPoint2D& P, TSegment2D& Segment, double Distance);
// Widens Low..High on the roof member's centre line B0-B1 by the crossing of
// the supporting member A0-A1 (both square-ended outlines of their widths).
// RoofKind is the roof member's element kind.
void WidenCrossingSpan(const TPoint2D& A0, const TPoint2D& A1, const TPoint2D& B0, double WidthA, const TPoint2D& B1,
                       double WidthB, TPoint2D& Low, TPoint2D& High, Byte RoofKind);
// Appends one cut item to the block. The table holds 50: one more sets
// BuildFailed and is dropped, so the block stays whole.
bool AddSlopedCutItem(TKakoBuild& Build, int Kind, Byte Flag1, Byte Flag2, const TPoint2D& P1, const TPoint2D& P2);

// The sloped-member block of a hip, valley or rafter (Kind 19, 20, 33) from
// record Record (1-based) of its table, with its pitch, Length and
// StockLength. Without a roof face nothing is built; a pitch run of 0 or a
// member of no plan length ends the build.
void MakeRafterKakoData(TKakoBuild& Build, Byte Kind, Integer Record);

// The block of the sloped beam (kind 21) the build is for: its side view
// notched by the members under and across it, turned flat along its axis,
// with its end cuts, holes, crossings, side joints and marks; PitchRatio
// and Length2. A member of no plan length ends the build.
void MakeSlopedBeamKakoData(TKakoBuild& Build);

// Finishes the block of a hip, valley, rafter or roof board after its side
// profile is laid out in (plan distance from Start, level): the marking
// item, the eave allowance of rafters, the turn into member coordinates (X
// along the bottom edge from 0, Y up from it) and the removal of edges of
// 1 mm or less. Start is the low end; levels are relative to the floor.
void BuildRoofMemberSupportCuts(TKakoBuild& Build, bool Apply, Byte Kind, const TPoint2D& Start, const TPoint2D& End,
                                const TPoint2D& RefStart, const TPoint2D& RefEnd, const TPoint2D& Origin,
                                const TPoint2D& Bottom0, const TPoint2D& Bottom1, double Depth, double SectionHeight,
                                double Width, double LowLevel, double HighLevel, Byte Floor);

// Floor panel Record (1-based): its outline into SideOutline, the cut-outs
// of the posts and rectangular openings through it (20 at most, lined-up
// ones joined) and, with an opening of another shape, the outline less that
// opening in OutlinePts, in member coordinates.
void MakeFloorPanelKakoData(TKakoBuild& Build, Integer Record);
// A panel outline (High, Points 0..100) into member coordinates: a floor
// panel's as it is, a 野地合板 roof panel's from its record developed onto
// its face and turned along the eave; the smallest x and y at 0 and the ring
// starting at its point nearest the origin. Any other panel gets none.
void NormalizePanelOutline(const BuildingModel& Building, Integer PanelId, Integer& High,
                           TFixedTable<TPoint2D, 0, 100>& Points);

// The block of a roof board: fascias (kind 35) and barge-board backings
// (kind 37); other kinds get nothing.
void MakeRoofBoardKakoData(TKakoBuild& Build, Byte Kind, Integer Record);

// Appends the hole points of hardware Code (the beam hardware master) about
// Centre to Holes[Count..], X mirrored left of X = 0. A code missing from
// the master appends nothing; more holes than Holes holds is a range error.
void AppendHardwareHoles(Integer Code, const TPoint2D& Centre, int& Count, std::span<TPoint2D> Holes);

// True when P lies inside (not on) the plan outline of a column, beam, roof
// strut, ridge or purlin whose height range holds Level (absolute).
bool PointOverSupport(const BuildingModel& Building, const TPoint2D& P, double Level);
// Dst := Src with X and/or Y moved onto the start of the nearest beam,
// ridge or purlin (start level within LowLevel..HighLevel) that Src lies
// within Width / 2 of; members not along X move X, the others Y.
void SnapToSupportAxes(const BuildingModel& Building, const TPoint2D& Src, TPoint2D& Dst, double HighLevel,
                       double LowLevel, double Width);
