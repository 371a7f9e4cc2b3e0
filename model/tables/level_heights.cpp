/*
 * Builds absolute levels as running sums of the building information's rises, and converts stored
 * heights to absolute ranges and back. Both directions take their base from one helper, so a
 * height must be read with the level and flag it was stored with.
 */
#include "model/tables/level_heights.h"

#include "model/tables/building_model.h"
#include "model/tables/element_records.h"


namespace {

Double Base(const BuildingModel& m, Byte level, bool floorLevel) {
    // Summed from Info, not FloorLevels: FL[1] 500 and FL[2] 2900 give 3400 for level 2. Otherwise
    // the beam-top level serves.
    if (floorLevel && level >= 1 && level <= 5 && m.Info.FL[level] != 0) {
        Double sum = 0;
        for (int i = 1; i <= level; ++i) sum += m.Info.FL[static_cast<size_t>(i)];
        return sum;
    }
    return m.LevelHeight(level);
}

}  // namespace

void DeriveBuildingLevels(BuildingModel& Building) {
    BuildingModel& m = Building;
    m.LevelHeights[0] = 0;
    for (size_t i = 1; i <= 6; ++i) m.LevelHeights[i] = m.LevelHeights[i - 1] + m.Info.BL[i];
    m.FloorLevels[0] = 0;
    for (size_t i = 1; i <= 5; ++i) m.FloorLevels[i] = m.FloorLevels[i - 1] + m.Info.FL[i];
    // FL ends at 5, so slot 6 borrows the beam top, which must be filled first.
    m.FloorLevels[6] = m.LevelHeights[6];
    m.ModuleLength = m.Info.Module;
}

Double RangeBottomAboveBase(Byte HeightMode, Double H, Double X1, Double X2) {
    return H - (HeightMode == 1 ? 0 : (X1 > X2 ? X1 : X2));
}

void LevelHeightRange(const BuildingModel& Building, Byte Level, bool FloorLevel, Byte HeightMode, Double H,
                      Double X1, Double X2, Double& Bottom, Double& Top) {
    Double base = Base(Building, Level, FloorLevel);
    Bottom = base + RangeBottomAboveBase(HeightMode, H, X1, X2);
    Top = Bottom + (X1 > X2 ? X1 : X2);
}

void OpeningHeightRange(const BuildingModel& Building, const TOpeningRec& o, Double& Bottom, Double& Top) {
    LevelHeightRange(Building, o.Level, o.HeightBase != 0, o.HeightRef, o.Z, o.Height, o.Height1, Bottom, Top);
}

void LevelRelativeHeight(const BuildingModel& Building, Byte Level, bool FloorLevel, Byte HeightMode, Double Z,
                         Double X1, Double X2, Double& Stored) {
    Double base = Base(Building, Level, FloorLevel);
    Double m = X1 > X2 ? X1 : X2;
    // With Z 5000, base 3000 and sizes 1800 and 900, mode 1 stores 200, other modes 2000.
    Stored = Z - base - (HeightMode == 1 ? m : 0);
}
