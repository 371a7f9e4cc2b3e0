#pragma once

#include "core/masters/pin_sets.h"
#include "joints/hardware/placement_driver.h"

// Apple pins (アップルピン): the joints of 105 and 120 mm members take pins
// at fixed pitches instead of hardware, stored as the joint record's pin
// list. Through pins are shared by the members on both sides; a one-sided
// pin makes a 90 x 90 beam opposite it a housing.

// Pin kinds: 0/1 one-sided (105/120), 2/3 through, 4 splice male, 5 splice.
Byte ApplePinKind(int Through, int WidthClass);
// No member in slot Slot of the list overlaps Member sideways off its axis.
bool HasNoSideOffset(const BuildingModel& Building, Integer Member, int Slot, const TJunctionList& List);
void ReportPinError(BuildingModel& Building, Byte Row, Integer Reference, Integer Other, const std::string& Text,
                    TStringList* Errors);
void ReportPinErrorAlong(BuildingModel& Building, Byte Row, Integer Host, TStringList* Errors,
                         const std::string& Text, double Position);
// A record holds five pins; a further one is reported against Member
// ("ピン数超過") and dropped.
void AddApplePin(BuildingModel& Building, Integer Rec, Byte Kind, double Height, Integer Member, TStringList* Errors);

void PlaceEndMetals10(BuildingModel& Building, const TApplePinSet& Pins, Byte End, Integer Host, Integer Partner,
                      TStringList* Errors);
void PlaceColumnMetals10(BuildingModel& Building, const TApplePinSet& Pins, const TMetalPlaceSettings& Settings,
                         Integer Column,
                         const TJunctionList& List, TStringList* Errors);
void PlaceHostMetals10(BuildingModel& Building, const TApplePinSet& Pins, Integer Host, double Angle,
                       const TJunctionList& List,
                       TStringList* Errors);

class TScheme10Family : public IHardwareSchemeFamily {
public:
    void PlaceHost(THardwareRun& Run, int Group, Integer Host, double Angle, double Length, double Depth) override;
    void PlaceEnd(THardwareRun& Run, Byte End, bool PartnerFirst, Integer Partner, Integer Host) override;
    void PlaceColumn(THardwareRun& Run, Integer Column) override;
    // Stacked columns get nothing.
};

void InstallScheme10Family();
