#pragma once

#include <functional>

#include "joints/hardware/placement_driver.h"

// One maker's rule set whose column hardware can follow the calculation:
// a kind from fixed rules, then, with results and the N-value option, the
// weakest kind that carries the required force. It creates hardware joint
// records where an end has none.

// Upper-floor column at a right-angled outline corner with no column under
// it; Index: 1-based in the column table.
bool IsFreeCornerColumn(BuildingModel& Building, int32_t Index);
// The column stands within 50 mm of an edge of its floor's outline.
bool IsNearOutlineEdge(BuildingModel& Building, int32_t Index);

// Keeps Kind when its hardware carries the required force at the column
// end, else takes the weakest sufficient kind; reports (through Report)
// 135/82 when none does, 139/138 for a locked end that is too weak.
void ForceCheck9(BuildingModel& Building, const TKeisanMain& Results, Integer Column, bool Head, int32_t& Kind,
                 int32_t PositionClass,
                 bool Locked, Byte Floor, const std::function<void(Byte Row)>& Report);

void PlaceHostMetals9(BuildingModel& Building, Integer Host, double Angle, const TJunctionList& List, Byte NValueOption,
                      const TKeisanMain* Results, TStringList* Errors);
void PlaceColumnMetals9(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column,
                        const TJunctionList& List);
void PlaceStackedColumnMetals9(BuildingModel& Building, Integer Lower, Integer Upper, double HeadOffset,
                               Byte NValueOption,
                               const TKeisanMain* Results, TStringList* Errors);
void PlaceEndMetals9(BuildingModel& Building, Byte End, Integer Host, Integer Partner, bool PartnerFirst);

class TScheme9Family : public IHardwareSchemeFamily {
public:
    void PlaceHost(THardwareRun& Run, int Group, Integer Host, double Angle, double Length, double Depth) override;
    void PlaceEnd(THardwareRun& Run, Byte End, bool PartnerFirst, Integer Partner, Integer Host) override;
    void PlaceColumn(THardwareRun& Run, Integer Column) override;
    void PlaceStacked(THardwareRun& Run, Integer Lower, Integer Upper, double HeadOffset) override;
};

void InstallScheme9Family();
