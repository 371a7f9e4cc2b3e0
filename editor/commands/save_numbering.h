#pragma once

// With "保存終了時再割付" on, saving first numbers the members that have no
// number yet: every plan kind and the roof framing kinds below, each kind
// numbering only its added members.

#include <array>

#include "model/numbering/numbering_settings.h"

extern const std::array<int, 11> cSaveNumberingRoofKinds;

struct TSaveNumbering {
    TNumberingKinds PlanKinds;
    TNumberingKinds RoofKinds;
    TNumberingModes Modes{};
};
TSaveNumbering SaveNumbering();

// Numbers the members without number, as saving does.
void NumberMembersWithoutNumber(BuildingModel& Building);
