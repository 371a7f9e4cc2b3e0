#pragma once

#include "platform/types.h"

class BuildingModel;

// Before a roof body is solved again: what stands on it and would no longer
// fit goes. Roof openings with a corner inside its outline; with the roof
// setting 小屋組部材削除 the struts under it (a strut reaching above the
// body's storey loses one storey) and the ridges and purlins with an end
// inside; with WithFaceMembers everything laid on its faces (rafters, roof
// boards, roof panels with their frames, ports, holes and fixtures, barge-cut
// areas); the roof walls with a point inside and the roof regions of the
// body. The post list of the storey is rebuilt last.
void ClearRoofBodyMembers(BuildingModel& building, Integer RoofBody, bool WithFaceMembers);
