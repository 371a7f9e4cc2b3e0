#pragma once

// The page rules of the hardware-processing dialog, shared by the form and
// its request routines.

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/hardware/hardware_dialog.h"
#include "model/services/shiku_work_record.h"

// Horizontal joint page.
uint8_t HorizontalLineCode(const TPF399& Form, int Line);
void ShowHorizontalLine(TPF399& Form, int Line);
void RunDimensionSplit(TPF399& Form);
void ApplePinRule(TPF399& Form);
void WriteHorizontalJoint(const TPF399& Form, TShikuWorkRec& W);

// Crossing list.
void SideRowSelected(TPF399& Form, int Row);
void SideKindChanged(TPF399& Form);
void SideLeave(TPF399& Form, const TPanelControl& Sender);
// Name, storey ("RF" above the top storey) and the start height above the
// storey's level in mm, "+" when not below it.
std::string SideMemberText(std::string_view Name, int StartStorey, int StoreyCount, double HeightAboveLevel);

// 短冊 rows 1..3.
void TanzakuRowRule(TPF399& Form, int K);
void TanzakuCounterboreRule(TPF399& Form, int K);

// Vertical joint pages and the 羽子板 page.
void ChangedOtherPage(TPF399& Form, std::string_view Name);
void ChangedVerticalJointPage(TPF399& Form, std::string_view Name);
void ChangedHagoPage(TPF399& Form, std::string_view Name);
void ChangedBulkVerticalPage(TPF399& Form, std::string_view Name);
