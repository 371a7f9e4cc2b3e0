#pragma once

// What an open request leaves for the page rules of the form: the code lists
// of the member ends, the copy of the horizontal joint's work record, the
// depth memory of the vertical joint page and the 羽子板 page's direction.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "commands/hardware/hardware_dialog.h"
#include "model/services/shiku_work_record.h"

struct TPF399::TContext {
    std::vector<uint8_t> Codes1, Codes2;  // page 5: Codes1; page 3/10: foot, head
    TShikuWorkRec Work{};
    int NaburiState = 0;  // 1 enabled and checked, 2 enabled, 0 hidden or off
    // Page 3, per end (0 foot, 1 head).
    struct TDepthMemory {
        double Tenon = 0, Stud = 0, Hardware = 0;
        uint8_t LastCode = 0;
        bool SillTenonAllowed = false;
    };
    std::array<TDepthMemory, 2> Depth{};
    bool EastWest = false;
    // Page 8: the member text of a list row.
    std::function<std::string(const void*)> MemberText;
    int SideRow = -1;
};
