#pragma once

#include <array>

#include "joints/hardware/placement_driver.h"

// One maker's rule set: beam hardware keyed by the size classes of the two
// members meeting from opposite sides, a beam dropped 33 mm taking its own
// key, and the column under a girder choosing its hardware by the room left
// below the lowest beam bolt.

// Keys of two opposite members; Levels in hundredths of a mm. The offsets
// are cleared and stay 0.
void PickPairKeys2(bool Flag, const std::array<Integer, 2>& Classes, const std::array<double, 2>& Levels,
                   std::array<Integer, 2>& Keys, std::array<double, 2>& Offsets);

void PlaceHostMetals2(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Host,
                      const TJunctionList& List, double Angle,
                      double Depth);
void PlaceEndMetals2(BuildingModel& Building, Byte End, bool PartnerFirst, Integer Partner, Integer Host);
void PlaceColumnMetals2(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column,
                        const TJunctionList& List);
void PlaceStackedColumnMetals2(BuildingModel& Building, Integer Lower, Integer Upper, double HeadOffset);

class TScheme2Family : public IHardwareSchemeFamily {
public:
    void PlaceHost(THardwareRun& Run, int Group, Integer Host, double Angle, double Length, double Depth) override;
    void PlaceEnd(THardwareRun& Run, Byte End, bool PartnerFirst, Integer Partner, Integer Host) override;
    void PlaceColumn(THardwareRun& Run, Integer Column) override;
    void PlaceStacked(THardwareRun& Run, Integer Lower, Integer Upper, double HeadOffset) override;
};

void InstallScheme2Family();
