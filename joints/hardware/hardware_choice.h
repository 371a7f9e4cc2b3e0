#pragma once

#include <cstdint>

#include "platform/types.h"

// Column-end and beam-end hardware chosen so that its capacity covers the
// force the calculation requires there. The forces come from the program's
// calculation results; the items from the column and beam hardware masters.

class BuildingModel;
class TKeisanMain;
class TMetalData;

// The force filter of a column end. Only floor and head are read here.
struct TColumnEndQuery {
    uint8_t Floor = 0;
    uint8_t Head = 0;  // 1 head, 0 foot
    int32_t PositionClass = 0;
    int32_t Through = 0;
    uint8_t Outline = 0;
};

struct TBeamEndForces {
    double LongShear = 0, ShortShear = 0, Tension = 0;
};

void MakeColumnEndQuery(uint8_t Floor, uint8_t Head, int32_t PositionClass, TColumnEndQuery& Query, uint8_t Outline,
                        int32_t Through);

// The N value (wall-quantity route) and the largest required tension
// (allowable-stress route) at a column end; 0 when none.
double ColumnEndNValue(const BuildingModel& Building, const TKeisanMain& Root, Integer ColumnId, bool Head);
double ColumnEndTension(const BuildingModel& Building, const TKeisanMain& Root, Integer ColumnId, bool Head);

// The capacity a column item offers: its short-term tension [N] (the
// allowable-stress route), else its N value (倍率).
double ColumnHardwareCapacity(const TMetalData& Row, bool Tension);
// The column item of the largest capacity, the first of equals; nullptr
// without items.
const TMetalData* StrongestColumnHardware(bool Tension);

// False when some column item of that code carries the force.
bool NValueHardwareInsufficient(Integer Code, double Force);
bool TensionHardwareInsufficient(Integer Code, double Force);

// The class value (integer 10) of the column item whose capacity lies
// nearest above the force; cNoColumnHardwareClass when none fits. Classes
// 12..14 only at a foot on floor 1.
constexpr int32_t cNoColumnHardwareClass = 0;
int32_t ChooseColumnHardwareForNValue(const TColumnEndQuery& Query, double Force);
int32_t ChooseColumnHardwareForTension(const TColumnEndQuery& Query, double Force);

// Three zero forces unless the member is a beam with joint results.
void BeamEndForces(const BuildingModel& Building, const TKeisanMain& Root, Integer BeamId, uint8_t End,
                   bool WithThirdShear, TBeamEndForces& Forces);
bool BeamHardwareInsufficient(const TBeamEndForces& Forces, Integer Code);
// The code of the chosen beam item, -1 when none; Stage tells how far the
// best candidate got (2 short-term shear failed, 3 tension, else long-term).
// TensionShort is set when the chosen item's tension margin is negative.
int32_t ChooseBeamHardware(const TBeamEndForces& Forces, uint8_t End, int32_t& Stage, bool* TensionShort = nullptr);
