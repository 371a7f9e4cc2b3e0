/*
 * Answers the questions a run's phases ask about route, storeys and levels, and passes their
 * warnings on to the run's list.
 */
#include "calc/common/keisan_extract_context.h"

#include "calc/results/parts/keisan_warnings.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"

uint8_t TCalcRun::Route() const { return static_cast<uint8_t>(Work.Kouzou.KeisanRoute); }

int32_t TCalcRun::StoreyCount() const { return Building.Info.FloorCount; }

void TCalcRun::Warn(TCalcWarning W, int32_t ElementId, uint8_t Storey, uint8_t Highlight,
                    std::string_view Prefix) const {
    Warnings.AddWarning(W, ElementId, Storey, Prefix, {}, Highlight, -1);
}

Double CalcLevelHeight(const BuildingModel& Building, int Level) { return Building.LevelHeight(Level); }

Double CalcFloorLevel(const BuildingModel& Building, int Level) {
    // Throws on a level outside 0 to 6, where the storey and ceiling lookups below return 0.
    if (Level < 0 || Level > 6) throw ERangeError("Range check error");
    return Building.FloorLevels[static_cast<size_t>(Level)];
}

Double CalcStoreyHeight(const BuildingModel& Building, int Level) {
    if (Level < 0 || Level > 5) return 0;
    // Beam-top levels of 3000 and 5800 give 2800. Level 5 is the last accepted, since it already
    // reads level 6.
    return Building.LevelHeight(Level + 1) - Building.LevelHeight(Level);
}

Double CalcCeilingHeight(const BuildingModel& Building, int Level) {
    if (Level < 1 || Level > 5) return 0;
    return Building.Info.CL[static_cast<size_t>(Level)];
}
