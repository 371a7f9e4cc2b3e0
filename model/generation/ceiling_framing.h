#pragma once

#include <string>
#include <vector>

#include "geometry/vector_math.h"
#include "model/tables/element_kinds.h"
#include "platform/types.h"

class BuildingModel;

// Ceiling underlay framing (天井下地): joists, joist bearers, hangers and the
// hanger bearers, laid at pitches over a region as THagaraRec members whose
// owner is the region. Lengths are internal units.

// One framing section: material index, width and depth codes and sizes.
struct TFramingSection {
    Integer Material = -1, WidthCode = -1, DepthCode = -1;
    Double Width = 0, Depth = 0;
};

// What HagaraFromLines and LayoutMembersAtPitch write besides the geometry.
struct TFramingMember {
    TElementKindSet ObstacleKinds;   // element kinds cut out of the line (1 columns, 2 beams, 3 walls)
    Cardinal ObstacleFraming = 0;    // bit k: framing members of kind k are obstacles
    const std::vector<TPoint2D>* Clip = nullptr;  // closed ring (first point repeated), or none
    Double Top = 0, Bottom = 0;      // offsets above the storey's level
    TFramingSection Section;
    Byte SubKind = 0, Kind = 0, Storey = 0;
    Double Angle = 0;
    Integer Host = 0;
};

// Consecutive pieces of Length from P1; the last ends at P2.
void SplitLineByLength(const TPoint2D& P1, const TPoint2D& P2, std::vector<TSegment2D>& Lines, Double Length);

// The framing members that remain of the line P1-P2 (a point member when
// P1 = P2) after the clip polygon and the obstacles.
void HagaraFromLines(BuildingModel& Building, const TFramingMember& M, const TPoint2D& P1, const TPoint2D& P2);

// Lines (mode 0 along y, 1 along x) or grid points (any other mode) at the
// pitches from Origin inside the box [Min, Max]. A pitch of 0 or below lays
// nothing and returns false (the caller names the pitch).
bool LayoutMembersAtPitch(BuildingModel& Building, const TFramingMember& M, const TPoint2D& Origin, const TPoint2D& Min,
                          const TPoint2D& Max, Double Pitch1, Double Pitch2, int Mode);

// The points become the face of largest area (the first of equal faces).
void KeepLargestFace(const std::vector<std::vector<TPoint2D>>& Faces, std::vector<TPoint2D>& Points);

// Cuts every framing member from index From on whose kind is 15, 16, 18 or 20
// into pieces of at most Length; further pieces are new records.
void SplitFramingByLength(BuildingModel& Building, int32_t From, Double Length);

// The inputs of one ceiling underlay region.
struct TPlaneFramingInput {
    bool Joists = true, Hangers = false;
    Byte Storey = 1;
    std::vector<TPoint2D> Polygon;  // closed: the first point repeated at the end
    Double D1 = 100, D2 = 0;        // layout direction, hundredths
    Byte DirB = 0, Oblique = 0;
    Byte Dir = 0;                   // 0 joists parallel to y, 1 parallel to x
    Double JoistPitch = 0, BearerPitch = 0, HangerPitch = 0, HangerBearerPitch = 0;
    TFramingSection EdgeJoist, Joist, Bearer, Hanger, SupportBeam, HangerBearer;
    Double Height = 0;  // the ceiling height above the storey's level
    TPoint2D BasePoint;
    Double Inset = 0;
    Byte Byte1 = 0, Byte2 = 0;  // copied into the region record
    Double Module = 0;          // gGridModule: members are cut at 4 × module
};

// Lays the region's framing and records the region. A pitch of 0 or below
// that the layout needs is refused before anything is added: the message
// names it ("野縁の割付ピッチが０です" ...) and the result is false.
bool GeneratePlaneFraming(BuildingModel& Building, const TPlaneFramingInput& In);
