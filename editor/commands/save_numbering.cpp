/*
 * Numbers the still unnumbered members on saving: one fixed selection of kinds and modes is built
 * afresh for each call, then handed first to the plan numbering and then to the roof numbering,
 * which gets only the listed kinds.
 */
#include "editor/commands/save_numbering.h"

#include "model/numbering/plan_numbering.h"
#include "model/numbering/roof_numbering.h"
#include "model/tables/building_model.h"

const std::array<int, 11> cSaveNumberingRoofKinds = {12, 15, 17, 18, 19, 20, 21, 33, 35, 37, 48};

TSaveNumbering SaveNumbering() {
    TSaveNumbering s;
    s.PlanKinds.set();
    for (int k : cSaveNumberingRoofKinds) s.RoofKinds.set(static_cast<size_t>(k));
    // 1: only the members added since the last numbering.
    s.Modes.fill(1);
    return s;
}

void NumberMembersWithoutNumber(BuildingModel& Building) {
    const TSaveNumbering s = SaveNumbering();
    NumberPlanMembers(Building, s.PlanKinds, s.Modes);
    NumberRoofMembers(Building, s.RoofKinds, s.Modes);
}
