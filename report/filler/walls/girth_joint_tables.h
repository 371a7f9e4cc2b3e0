#pragma once

// Joints of horizontal members with their required and existing joint
// multipliers: kinds 40/47 the girths at through columns, kind 42 both
// ends of every perimeter member of a floor diaphragm.

#include <cstdint>
#include <string>

class BuildingModel;
class TStatement_Work;
struct TReportFillContext;

void FillGirthJointRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillPerimeterJointRows(TStatement_Work& Work, const TReportFillContext& Context);

// "通し" for a through member, the hardware symbol for hardware (low
// byte 1), nothing without a joint (low byte 0), else the joint name;
// codes past the joint names (a damaged record) give no name.
std::string HorizontalJointText(const BuildingModel& Building, int32_t JointKind, const std::string& HardwareMark);
