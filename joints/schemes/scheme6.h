#pragma once

#include <array>
#include <vector>

#include "joints/hardware/placement_driver.h"

// One maker's rule set: hangers lowered in 60 mm steps until they fit inside
// both the butting member and its host, two hanger variants at column
// corners, and the head hardware of the column under a junction re-chosen
// within its family from the host's depth and the hangers around it.

// True when no height fits; Fit then tells why (1 out below the butting
// member, 2 below the host, 3 the rank's hangers are missing). Otherwise
// Key and Reference (the hanger's reference depth below the member's top).
bool FitHangerPosition(Byte ElementKind, Integer RankCode, double FirstHole, double MemberLimit, double HostLimit,
                       double Level, Integer& Key, double& Reference, int& Fit);
void ReportHangerError(BuildingModel& Building, Byte Row, Integer Member, Integer End, TStringList* Errors);

void PlaceMemberHardware6(BuildingModel& Building, Integer Host, double Depth, double Angle,
                          const TJunctionList& List, TStringList* Errors);
void PlaceEndHardware6(BuildingModel& Building, Byte End, bool PartnerFirst, Integer Partner, Integer Host);
void PlaceColumnHardware6(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column,
                          const TJunctionList& List,
                          TStringList* Errors, const std::vector<uint8_t>& FaceFlags);
void PlaceStackedHardware6(BuildingModel& Building, Integer Lower, double HeadOffset, Integer Upper);

// Recs: store positions of slots 0..3; Kinds: hanger keys (0, 1) and column
// kinds (2, 3) there. Only Recs[2], the head below, is written.
void AdjustHeadColumnHardware6(BuildingModel& Building, const std::array<Integer, 4>& Recs, const std::array<Integer,
                               4>& Kinds, double Depth,
                               Integer Column, TStringList* Errors);
// A beam, ridge, purlin, joist or joist ledger ends on a face of the column
// with its top level with the column's.
bool IsBeamEndOnColumnTop(BuildingModel& Building, Integer Column);

class TScheme6Family : public IHardwareSchemeFamily {
public:
    void PlaceHost(THardwareRun& Run, int Group, Integer Host, double Angle, double Length, double Depth) override;
    void PlaceEnd(THardwareRun& Run, Byte End, bool PartnerFirst, Integer Partner, Integer Host) override;
    void PlaceColumn(THardwareRun& Run, Integer Column) override;
    void PlaceStacked(THardwareRun& Run, Integer Lower, Integer Upper, double HeadOffset) override;
};

void InstallScheme6Family();
