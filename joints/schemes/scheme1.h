#pragma once

#include "joints/hardware/placement_driver.h"

// One maker's rule set: beam hardware keyed by the member's depth, width and
// perimeter position, corner hardware at sill ends, column hardware by the
// wall-change and perimeter conditions, and a second row for side hardware
// whose lowest bolt comes too close to the host's bottom.

// Placement key of a horizontal member end. Height is set for a sloped
// beam only (hundredths of a mm).
Integer PickHorizontalKey1(Integer Category, bool HigherEnd, Integer Kinds, double Width, double Depth, double Level,
                           const TSideCode& Side, double& Height);
// A sloped beam meeting something at End: whether that end is its higher one.
bool SlopedBeamHigherEnd(const BuildingModel& Building, Integer Member, Integer End);

void PlaceHostMetals1(BuildingModel& Building, int Group, Integer Host, double Length, double Angle,
                      const TJunctionList& List);
void SetCrossingBoltMetals1(BuildingModel& Building, Integer Host, const TRoofCrossings& Crossings, double Angle);
// The lowest bolt of beam hardware Number, hung Reference below the host's
// top, lies 30 mm or less above the host's bottom. False for a row without
// bolt positions.
bool BoltsNearHostBottom(const BuildingModel& Building, Integer Host, double Reference, double Number);
void CheckLowBoltMetals1(BuildingModel& Building, Integer Host, const TJunctionList& List,
                         const TRoofCrossings& Crossings);

void PlaceColumnMetals1(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column,
                        const TJunctionList& List);
void PlaceStackedColumnMetals1(BuildingModel& Building, Integer Lower, const TSideCode& UpperSide, double HeadOffset,
                               bool BeamAtTop,
                               bool UpperListed, Integer Upper);
void PlaceColumnTopRoofMetals1(BuildingModel& Building, Integer Column, bool BeamAtTop, double HeadOffset);
void PlaceEndMetals1(BuildingModel& Building, Byte End, Integer Host, Integer Partner, bool PartnerFirst);

class TScheme1Family : public IHardwareSchemeFamily {
public:
    void PlaceHost(THardwareRun& Run, int Group, Integer Host, double Angle, double Length, double Depth) override;
    void PlaceEnd(THardwareRun& Run, Byte End, bool PartnerFirst, Integer Partner, Integer Host) override;
    void PlaceColumn(THardwareRun& Run, Integer Column) override;
    void PlaceStacked(THardwareRun& Run, Integer Lower, Integer Upper, double HeadOffset) override;
    void PlaceColumnTopRoof(THardwareRun& Run, Integer Column, bool BeamAtTop, double HeadOffset) override;
};

// The scheme's family, registered for scheme 1.
void InstallScheme1Family();
