#pragma once

// The plan regions of the calculation: a region the designer drew is used
// as it is; a missing one is derived from the model and stored with the
// generated flag, so that it shows on the plan and the next run replaces it.
// Also the area routines of the building information.

#include <cstdint>
#include <string>

#include "geometry/face_list.h"
#include "geometry/point_lists.h"

class BuildingModel;
struct TPerimeterRec;
struct TRoomRec;

// The stored rings of a plane region and of a room as closed point lists.
void ReadRegion(const TPerimeterRec& R, TList_Point3D& Out);
void RoomRing(const TRoomRec& R, TList_Point3D& Out);

// The acquiring routines read Building and store what they derive into it,
// the building the calculation runs on.
// Mode 0 floor area, 1 wall-quantity diaphragm, 2 section diaphragm of
// level Level; true when the outline has more than two points.
bool AcquireCalcRegion(BuildingModel& Building, uint8_t Mode, uint8_t Level, TList_Point3D* Outline);
// False when a horizontal brace of the level lies in none of the faces.
bool AcquireHiuchiRegions(BuildingModel& Building, uint8_t Level, TList_Face3D& Faces);
// True when a floor-beam load item lies on the level afterwards. Raises
// EIdentifierCounterFull before it adds any when the numbers free cannot
// number every region it derives for the level.
bool AcquireFloorBeamLoadRegions(BuildingModel& Building, uint8_t Level);
// The numbers the floor-beam loads can still be given: those of 1 .. the
// list's end no load holds, the derived loads not counted when WithoutDerived
// (the run drops them before it numbers its own).
int32_t FloorBeamLoadNumbersFree(const BuildingModel& Building, bool WithoutDerived);
// A run refused for want of floor-beam load numbers: the list's limit, the
// regions asked for (Needed, left out when 0) and the numbers free.
std::string FloorBeamLoadNumbersShortText(const std::string& Regions, int32_t Needed, int32_t Free);
bool AcquireSlabRegion(BuildingModel& Building, const TList_Point3D& FloorOutline, TList_Point3D* Slab);
// Deletes the regions and floor-beam loads an earlier run generated (the
// slab only when WithSlab).
void RemoveGeneratedRegions(BuildingModel& Building, bool WithSlab);

// Areas in internal units squared.
double CalcAtriumArea(const BuildingModel& Building, uint8_t Storey, const TList_Point3D& FloorOutline);
double CalcAtticArea(const BuildingModel& Building, uint8_t Level, const TList_Point3D& FloorOutline,
                     double& ClearHeight, TList_Face3D& Attic);
double FaceListArea(const TList_Face3D& Faces);
// The parts of the veranda rooms (room kind 1) of the level that lie
// outside the region outline.
void CollectVerandaFaces(const BuildingModel& Building, uint8_t Level, const TList_Point3D& Region,
                         TList_Face3D& Faces);
