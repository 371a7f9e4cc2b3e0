#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/tables/roof_records.h"

class BuildingModel;

// Appends, new identifiers, finds and marks of the roof tables (the roof
// logic that builds outlines and lines lives in roof/). Appends grow a full
// table by GrowCapacity of its capacity and return the new record's index.

int32_t AddKeta(BuildingModel& building, const TKetaRec& v, const std::string& name);
// The stored length of a roof member (whole hundredths rounded, in mm).
Double RoofMemberLength(const TPoint2D& p1, Double z1, const TPoint2D& p2, Double z2);
int32_t AddRoofFace(BuildingModel& building, const TRoofFaceRec& v, std::span<const TPoint2D> outline);
int32_t AddTuka(BuildingModel& Building, const TTukaRec& v);
int32_t AddRosu(BuildingModel& Building, const TRosuRec& v, bool endDataGiven);
int32_t AddTaru(BuildingModel& Building, const TTaruRec& v, bool endSpecsGiven, bool endCutsGiven);
int32_t AddRoofBoard(BuildingModel& Building, const TRoofBoardRec& v, bool endSpecsGiven);
int32_t AddRopl(BuildingModel& Building, const TRoplRec& v, std::span<const TPoint2D> outline,
                std::span<const Byte> edgeKinds);

// New identifiers narrowed to their fields. Once the counter has passed what
// the field holds, or reached the plan's last identifier, the lowest number
// no record uses (roof-body IDs: no roof body and no eave line);
// EIdentifierCounterFull only when every number is taken.
Byte NewRoofBodyId(BuildingModel& Building);
// Marks (Used sized 256) the IDs the eave lines hold: what every new eave
// line's ID is kept clear of.
void MarkKetaIdsInUse(const BuildingModel& building, std::vector<bool>& Used);
Byte NewKetaId(BuildingModel& building);
Word NewRoofFaceNo(BuildingModel& building);
// The lowest face number no roof face uses.
Word LowestFreeRoofFaceNo(const BuildingModel& building);
Word NewPanelFrameId(BuildingModel& Building);

int32_t FindKeta(const BuildingModel& building, Byte id);
int32_t FindRoofBody(const BuildingModel& building, Byte id);
int32_t FindRoofFace(const BuildingModel& building, Byte layer, Word faceNo);
int32_t FindRosu(const BuildingModel& building, Integer id);
int32_t FindTaru(const BuildingModel& building, Integer id);
int32_t FindRoofBoard(const BuildingModel& building, Integer id);
int32_t FindRoofFaceOfKeta(const BuildingModel& building, Byte layer, Byte ketaId);
int32_t FindRoplByRef(const BuildingModel& Building, Word panelNo);

int32_t MarkPanelFramesOfPanel(BuildingModel& Building, Word panelNo);
int32_t MarkUrethanePortsOfPanel(BuildingModel& Building, Word panelNo);
int32_t MarkScrewNailHolesOfPanel(BuildingModel& Building, Word panelNo);
int32_t MarkLiftingFixturesOfPanel(BuildingModel& Building, Word panelNo);
