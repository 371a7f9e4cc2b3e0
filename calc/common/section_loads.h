#pragma once

// The vertical loads of the section-check members: the tributary areas of
// the surfaces resting on them, the load entries of their sections with
// the reactions passed to the supports, and the load paths that hand every
// load down to the ground.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "calc/common/section_geometry.h"

class BuildingModel;
class TDSantei;
class TDSanteiSection;
class TKeisanMain;
class TList_DSantei;
class TList_DSanteiLoadInfo;
class TList_DSanteiSPos;
class TList_KeisanRoom;
class TList_KeisanWarning;
class TList_LoadFaceInfo;
class TList_LoadLineInfo;
class TKeisanEnv;
struct TSectionRunContext;

// The six load components of an entry or a support, in N (or N/mm).
struct TLoadComponents {
    double G = 0, PFloor = 0, PBeam = 0, PSeismic = 0, S = 0, W = 0;
    TLoadComponents operator*(double F) const { return {G * F, PFloor * F, PBeam * F, PSeismic * F, S * F, W * F}; }
};
struct TLoadAreas {
    double Trib = 0, Projecting = 0, Eaves = 0, MonoTop = 0;
};

// Splits a load F at X between the supports at A (－) and B (＋) by the
// support form of the section.
void SplitToSupports(uint8_t Form, int32_t SupMinus, int32_t SupPlus, double F, double A, double B, double X,
                     double& RMinus, double& RPlus);

// Appends one entry to the section's loads with its case values, adds its
// areas to the section and its reactions to the section and the supports.
void AddSectionLoad(uint8_t PartType, TList_DSanteiSPos& Supports, int32_t SectionIndex, TDSanteiSection& Section,
                    const TLoadComponents& Loads, double PosMinus, double PosPlus, const TLoadAreas& Areas,
                    uint8_t LoadType, int32_t Number, int32_t Source, double Inclination);

// A section piece: the part of a member range lying in one section.
struct TSectionPiece {
    int32_t Section = 0;
    double From = 0, To = 0, Ratio = 0;
};
// The pieces of the sections of a member that the range [Minus, Plus]
// covers (a point when both are equal).
std::vector<TSectionPiece> SectionPiecesInRange(const TDSantei& Member, double Plus, double Minus);

// A point load at a position along the member (mm).
void AddPointLoad(TDSantei& Member, int32_t SectionIndex, const TLoadComponents& Loads, double Pos, int32_t Source);
// Loads per mm over [From, To] of the member, decomposed at the interval.
void AddLineLoad(TDSantei& Member, int32_t SectionIndex, const TLoadComponents& PerMm, double From, double To,
                 double Interval, int32_t Source);
// Totals over [From, To], decomposed at the interval.
void AddReactionRangeLoad(TDSantei& Member, int32_t SectionIndex, const TLoadComponents& Totals, double From,
                          double To, double Interval, int32_t Source);

// -1 before the － support position, 1 beyond the ＋ one, 0 between.
int LoadZone(double Pos, double SupportPlus, double SupportMinus);
// Decomposed pieces of one group and zone merged into central point loads.
void MergeDecomposedLoads(TList_DSanteiLoadInfo& Loads, double SupportPlus, double SupportMinus);
void SortSectionLoads(TList_DSantei& Members);

// The members connected to each element by one of their own faces, in
// member order, each member once: (element, own face) -> member OfsIndex.
using TBearingMembersByFace = std::map<std::pair<int32_t, uint8_t>, std::vector<int32_t>>;
TBearingMembersByFace IndexBearingMembers(const TList_DSantei& Members);

// Tributary areas: one load face per call (rooms: one per floor and
// ceiling pass) with a load line per carrying member. Bearing, when given,
// is IndexBearingMembers of Members, spared for a caller that asks for
// every element.
void BuildLoadFaces(const BuildingModel& Building, const std::vector<TPlanRing>& StoreyOutlines, int32_t Element,
                    TList_LoadFaceInfo& Faces, const TList_DSantei& Members, const TList_KeisanRoom& Rooms,
                    double Interval, const TBearingMembersByFace* Bearing = nullptr);
// The grid quadrature behind it: every cell of the polygon to the nearest
// bearing segments. Direction -1 any, 0 spans along X, 1 along Y.
struct TBearingLine {
    TPoint2D LineS, LineE;        // the member line
    TPoint2D SegS, SegE;          // the bearing segment on it
};
void DistributeTributaryArea(int Direction, const TPlanRing* StoreyOutline, const TPlanRing& Polygon,
                             TList_LoadLineInfo& Lines, const std::vector<TBearingLine>& Bearing,
                             double ReferenceAngle, double CellSize);

// The pieces of a polygon on a grid of cells about CellSize square, column
// by column: whole cells inside it, the cells near its outline clipped to
// it. Visit gets each piece with its cell centre and its reference point.
void ForEachGridPiece(const TPlanRing& Polygon, double CellSize,
                      const std::function<void(const TPlanRing&, const TPoint2D&, const TPoint2D&)>& Visit);

// A vertical strip of a gable wall: its extent along the base line
// (internal units from the base line's start), area (m²) and position (mm).
struct TGableStrip {
    double From = 0, To = 0, Area = 0, Pos = 0;
};
// The grid pieces of a gable wall's elevation outline (x along the member,
// y height, its first two points the base line) gathered into strips by
// the extents they overlap, ascending.
std::vector<TGableStrip> GableWallStrips(const TPlanRing& Outline, double CellSize);

// Gives every checked member its loads, from the top of the load path down.
void BuildLoadPaths(TSectionRunContext& Run, const std::vector<TPlanRing>& StoreyOutlines);
