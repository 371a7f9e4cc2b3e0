#pragma once

#include <array>

#include "joints/hardware/placement_driver.h"

// One maker's rule set: beam hardware chosen by the size classes of the two
// members meeting a host from opposite sides, column defaults from the
// settings, and a single-hardware option for face pairs of marked columns.

// Keys and offsets (hundredths of a mm) of two opposite members' classes.
void PickPairKeys0(bool Flag, const std::array<Integer, 2>& Classes, std::array<Integer, 2>& Keys,
                   std::array<double, 2>& Offsets);

class TScheme0Family : public IHardwareSchemeFamily {
public:
    void PlaceHost(THardwareRun& Run, int Group, Integer Host, double Angle, double Length, double Depth) override;
    void PlaceEnd(THardwareRun& Run, Byte End, bool PartnerFirst, Integer Partner, Integer Host) override;
    void PlaceColumn(THardwareRun& Run, Integer Column) override;
    void PlaceStacked(THardwareRun& Run, Integer Lower, Integer Upper, double HeadOffset) override;
    void PlaceColumnFinish(THardwareRun& Run, Integer Column) override;
};

void PlaceHostMetals0(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Host,
                      const TJunctionList& List, double Angle);
void PlaceEndMetals0(BuildingModel& Building, Byte End, Integer Host, Integer Partner, bool PartnerFirst);
void PlaceColumnMetals0(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column,
                        const TJunctionList& List);
void PlaceStackedColumnMetals0(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Lower,
                               Integer Upper);
void PlaceColumnFinishMetals0(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column, double X,
                              double Y,
                              double Special);
// The scheme's family, registered for scheme 0.
void InstallScheme0Family();
