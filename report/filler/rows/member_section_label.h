#pragma once

// The kind label and grade name a section-check member is listed under in
// the member rows ("土台", "梁（胴差）", "１階柱", ...), also the key by
// which later tables find a member's row.

#include <cstdint>
#include <string>

class BuildingModel;

// The grade name of a code in the first master sheet: its first two
// "?"-separated pieces joined; empty for an unknown code.
std::string ReportGradeName(int32_t Code);

// The beam kind name of a beam kind byte: 1 "胴差", 4 "軒桁", 5 "小屋梁",
// 6 "ﾊﾞﾙｺﾆｰ", anything else "床梁".
std::string BeamKindName(uint8_t BeamType);

// Label and grade of the member at the element address (index form). The
// grade is looked up for every range with a model table, also where the
// label stays empty; False when the label is empty (the member has no row).
bool MemberSectionLabel(const BuildingModel& Building, int32_t MemberAddress, std::string& Label, std::string& Grade);
