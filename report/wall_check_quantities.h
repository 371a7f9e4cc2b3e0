#pragma once

// The quantities of chapters 8 to 13 of the wall-quantity report: existing
// wall ratios and N values of the column joints, the performance-method wall
// quantities, the bearing wall lines, the floor ratios, and the joints of
// girths to through columns and of the perimeter horizontal members.

#include <cstdint>

struct TChapterQuantityTable;

const TChapterQuantityTable& WallCheckQuantities(uint8_t Chapter);  // 8 .. 13
void InstallWallCheckChapterQuantities();
