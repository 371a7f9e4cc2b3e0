#pragma once

// The quantities of chapters 6 to 13 of the wall-quantity report: the
// 令46条 wall-quantity check, the quarter-division balance and eccentricity,
// existing wall ratios and N values of the column joints, the performance-method wall
// quantities, the bearing wall lines, the floor ratios, and the joints of
// girths to through columns and of the perimeter horizontal members.

#include <cstdint>

struct TChapterQuantityTable;

const TChapterQuantityTable& WallCheckQuantities(uint8_t Chapter);  // 6 .. 13
// Chapter 8 of the allowable-stress report: the same check and balance items.
const TChapterQuantityTable& AllowableStressWallCheckQuantities();
void InstallWallCheckChapterQuantities();
