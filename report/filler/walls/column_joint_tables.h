#pragma once

// Handlers of the N-value column-joint tables and the performance-method
// wall-quantity tables of the wall-quantity report.

#include <cstdint>
#include <string>

class BuildingModel;
class TStatement_Work;
struct TReportFillContext;

// Kinds 21/23 (X part), 22/24 (Y part): the walls and upper columns that
// make each column's N value; 21, 22 on storey 2, 23, 24 on storey 1.
void FillNValueRows(TStatement_Work& Work, const TReportFillContext& Context);
// Kind 25: the joint of each column foot and head with its verdicts.
void FillNValueJointRows(TStatement_Work& Work, const TReportFillContext& Context);
// Kinds 26 (floor areas) and 27 (projected areas).
void FillPerformanceWallRows(TStatement_Work& Work, const TReportFillContext& Context);

// The joint text of a column end: "通し" through, the hardware symbol for
// hardware, the joint name for a joint shape, with its first auxiliary
// hardware in brackets. Codes beyond the joint names (a damaged record)
// give no name.
struct TJointTextSource {
    int32_t JointKind = 0;
    std::string HardwareMark;
    std::string FirstAuxName;  // empty without auxiliary hardware
    bool HasAux = false;
};
std::string ColumnEndJointText(const BuildingModel& Building, const TJointTextSource& End);
