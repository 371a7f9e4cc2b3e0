#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/tables/roof_records.h"

class BuildingModel;

// Appends, new identifiers, finds and marks of the roof tables (the roof
// logic that builds outlines and lines lives in roof/). Appends grow a full
// table by GrowCapacity of its capacity and return the new record's index.

int32_t AddKeta(BuildingModel& building, const TKetaRec& v, const std::string& name);
int32_t AddKeta(const TKetaRec& v, const std::string& name);  // in the open building
// The stored length of a roof member (whole hundredths rounded, in mm).
Double RoofMemberLength(const TPoint2D& p1, Double z1, const TPoint2D& p2, Double z2);
int32_t AddRoofFace(BuildingModel& building, const TRoofFaceRec& v, std::span<const TPoint2D> outline);
int32_t AddRoofFace(const TRoofFaceRec& v, std::span<const TPoint2D> outline);  // in the open building
int32_t AddTuka(const TTukaRec& v);
int32_t AddRosu(const TRosuRec& v, bool endDataGiven);
int32_t AddTaru(const TTaruRec& v, bool endSpecsGiven, bool endCutsGiven);
int32_t AddRoofBoard(const TRoofBoardRec& v, bool endSpecsGiven);
int32_t AddRopl(const TRoplRec& v, std::span<const TPoint2D> outline, std::span<const Byte> edgeKinds);

// New identifiers narrowed to their fields. Once the counter has passed what
// the field holds, the lowest number no record uses (roof-body IDs: no roof
// body and no eave line); ERangeError only when every number is taken.
Byte NewRoofBodyId();
Byte NewKetaId(BuildingModel& building);
Byte NewKetaId();  // in the open building
Word NewRoofFaceNo(BuildingModel& building);
Word NewRoofFaceNo();  // in the open building
// The lowest face number no roof face uses.
Word LowestFreeRoofFaceNo(const BuildingModel& building);
Word LowestFreeRoofFaceNo();  // in the open building
Word NewPanelFrameId();

int32_t FindKeta(const BuildingModel& building, Byte id);
int32_t FindRoofBody(const BuildingModel& building, Byte id);
int32_t FindRoofFace(const BuildingModel& building, Byte layer, Word faceNo);
int32_t FindRosu(const BuildingModel& building, Integer id);
int32_t FindTaru(const BuildingModel& building, Integer id);
int32_t FindRoofBoard(const BuildingModel& building, Integer id);
int32_t FindRoofFaceOfKeta(const BuildingModel& building, Byte layer, Byte ketaId);
// The same in the open building.
int32_t FindKeta(Byte id);
int32_t FindRoofBody(Byte id);
int32_t FindRoofFace(Byte layer, Word faceNo);
int32_t FindRoofFaceOfKeta(Byte layer, Byte ketaId);
int32_t FindRosu(Integer id);
int32_t FindTaru(Integer id);
int32_t FindRoofBoard(Integer id);
int32_t FindRoplByRef(Word panelNo);

int32_t MarkPanelFramesOfPanel(Word panelNo);
int32_t MarkUrethanePortsOfPanel(Word panelNo);
int32_t MarkScrewNailHolesOfPanel(Word panelNo);
int32_t MarkLiftingFixturesOfPanel(Word panelNo);
