#pragma once

// Every chapter-quantity table of the wall-quantity and allowable-stress
// reports installed as the program installs them, and taken out again.

#include <cstdint>

#include "report/allowable_stress_quantities.h"
#include "report/assumed_load_quantities.h"
#include "report/foundation_quantities.h"
#include "report/horizontal_force_quantities.h"
#include "report/material_quantities.h"
#include "report/member_check_quantities.h"
#include "report/outline_quantities.h"
#include "report/tag_expansion.h"
#include "report/wall_check_quantities.h"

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
    for (uint8_t c = 3; c <= 16; ++c) {
        SetChapterQuantityTable(cAllowableStressReport, c, nullptr);
        SetChapterQuantityTable(cWallQuantityReport, c, nullptr);
    }
}
