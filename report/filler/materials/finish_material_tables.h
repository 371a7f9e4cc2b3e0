#pragma once

// Used-material tables of the wall faces, floors and roofs: kinds 8 (73)
// the face materials of the walls, 10 (75) the floor diaphragms of the
// rooms, 12 (77) the roof diaphragms, and in the allowable-stress report
// 72 the rafter joints and 78 the roofing of the roof faces.

class TStatement_Work;
struct TReportFillContext;

void FillWallFaceMaterials(TStatement_Work& Work, const TReportFillContext& Context);
void FillRoomDiaphragmMaterials(TStatement_Work& Work, const TReportFillContext& Context);
void FillRoofDiaphragmMaterials(TStatement_Work& Work, const TReportFillContext& Context);
void FillRoofJointMaterials(TStatement_Work& Work, const TReportFillContext& Context);
void FillRoofingMaterials(TStatement_Work& Work, const TReportFillContext& Context);
