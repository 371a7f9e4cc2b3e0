#pragma once

// How beams hold down the walls below them and how the column joints of a
// storey are checked: the counterweights of the beams over a storey (kind
// 112, which records their beam zones for 113) and their columns (113), the
// boundary-beam shear per frame axis (117), the required tension of the
// column joints by the N-value way (114, 115) and the frame substitution
// (116, 119), and the tension (120) and tension-shear (121) checks of the
// column heads and feet.

#include <string>

class BuildingModel;
class TColmJointTopBtm;
class TStatement_Work;
struct TReportFillContext;

void FillCounterWeightRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillCounterWeightColumnRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillBorderBeamShearRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillColumnTensionNValueRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillColumnTensionFrameRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillColumnShearTransferRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillColumnJointTensionRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillColumnJointTensionShearRows(TStatement_Work& Work, const TReportFillContext& Context);

// "通し", nothing, the hardware symbol or the joint name by the code's low
// byte; then the auxiliary hardware names, each after "　".
std::string ColumnEndCheckText(const BuildingModel& Building, const TColmJointTopBtm& End);
// The joint name of a code without its direction bit; empty without the
// names service.
std::string JointCodeNameOf(const BuildingModel& Building, int32_t Code);
