/*
 * Gives tests a pair of calls that fill and clear the chapter tables used when report tags are
 * expanded. The tables stay registered until they are cleared, so a test that installs them should
 * remove them before another test runs.
 */
#pragma once

// Every chapter-quantity table of the wall-quantity and allowable-stress
// reports installed as the program installs them, and taken out again.

#include <cstdint>

#include "report/tags/allowable_stress_quantities.h"
#include "report/tags/assumed_load_quantities.h"
#include "report/tags/foundation_quantities.h"
#include "report/tags/horizontal_force_quantities.h"
#include "report/tags/material_quantities.h"
#include "report/tags/member_check_quantities.h"
#include "report/tags/outline_quantities.h"
#include "report/composition/tag_expansion.h"
#include "report/tags/wall_check_quantities.h"

inline void InstallAllChapterQuantities() {
    InstallOutlineChapterQuantities();
    InstallMaterialChapterQuantities();
    InstallWallCheckChapterQuantities();
    InstallAssumedLoadChapterQuantities();
    InstallMemberCheckChapterQuantities();
    InstallFoundationChapterQuantities();
    InstallAllowableStressChapterQuantities();
    InstallHorizontalForceChapterQuantities();
}

inline void RemoveAllChapterQuantities() {
    // Clears both reports over chapters 3 to 16, whether or not a slot was filled. A table
    // installed for a chapter outside this range would stay behind.
    for (uint8_t c = 3; c <= 16; ++c) {
        SetChapterQuantityTable(cAllowableStressReport, c, nullptr);
        SetChapterQuantityTable(cWallQuantityReport, c, nullptr);
    }
}
