#pragma once

#include <array>
#include <cstdint>

// Constant tables naming small code numbers shared by several subsystems;
// a code is an index. Texts are shown and written to settings files, so
// they stand exactly (" 90" has its leading blank).

extern const std::array<const char*, 16> cScaleList;
extern const std::array<const char*, 6> cGridSettingList;
extern const std::array<const char*, 14> cRoofLineKinds;
extern const std::array<const char*, 23> cJointPositionNames;
extern const std::array<const char*, 13> cJointKinds;
extern const std::array<const char*, 65> cMachiningShapes;
extern const std::array<uint8_t, 65> cMachiningShapeKinds;  // index into cJointKinds
extern const std::array<const char*, 14> cMemberWidths;
extern const std::array<int32_t, 12> cSpanBeamWidths;
extern const std::array<const char*, 5> cRegionKinds;
extern const std::array<const char*, 2> cDirectionNames;
extern const std::array<const char*, 15> cPanelMaterials;
extern const std::array<const char*, 18> cEaveOffsetRows;
extern const char* const cEaveOffsetDefaultRow;
