#pragma once

#include <cstdint>

class BuildingModel;

// Members resting on the roof follow the faces after a roof edit: rafters
// and roof boards take their end heights again from their face's plane and
// framing members are checked against the faces. Sel 0 takes every record,
// -1 the records marked 1, any other n record n and the records marked 1.
// Marks on return: 0 refreshed or fits, 1 its face is missing or it lies
// off it (the caller reports or removes those); records not taken keep
// their marks. Heights that change by less than 10 (0.1 mm) are not
// written. Each routine ends by re-pairing its table with the outlines.

void RefitRoofFramingMembers(BuildingModel& building, int32_t Sel);
void RefreshRafterHeights(BuildingModel& building, int32_t Sel);
void RefreshRoofBoardHeights(BuildingModel& building, int32_t Sel);
// All three over every record.
void RefitOnFaces(BuildingModel& building);
// After a roof-line stretch: the rafters marked 2 (Sel n: only rafter n
// among them), both ends on the face, whatever their KeepHeights.
void RefreshStretchedRafterHeights(BuildingModel& building, int32_t Sel);
// Every board with Sel 0, else board n and the boards marked 2; whatever
// their KeepHeights.
void RefreshStretchedRoofBoardHeights(BuildingModel& building, int32_t Sel);
