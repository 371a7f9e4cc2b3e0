#pragma once

#include "joints/hardware/placement_driver.h"

// The rule set three makers share (schemes 4, 5 and 7): hangers keyed by the
// butting member's depth, the level step and the angle to the host; one
// through hardware for the columns under and over a host, or one each,
// checked against the calculation's column-end forces when asked.

// Hanger keys of a member butting into a host.
Integer HangerKeySimple(BuildingModel& Building, Integer FootRec, bool Above, Integer AboveMember,
                        const TMetalPlaceSettings& Settings);
Integer HangerKeyByDepth(BuildingModel& Building, Integer FootRec, bool Below, Integer AboveMember,
                         const TMetalPlaceSettings& Settings,
                         double Level, double PartnerDepth, double HostDepth);
// The column hardware at the foot record (or, without one, the member's
// default) is a tension kind (13 or 14).
bool IsTensionColumnHardware(BuildingModel& Building, Integer FootRec, Integer Member,
                             const TMetalPlaceSettings& Settings);
// Some beam hardware has a key 2..8.
bool HasBeamKeys2To8();
// The oblique key (107..118) of a member meeting at Difference tenths of a
// degree, 0 for other angles or depths.
Integer ObliqueHangerKey(double Difference, double Depth);
// Depth less the position of the lowest hole of beam hardware Code laid out
// from Offset that still lies inside Depth; 2147483647 when none.
double HangerPositionOffset(double Code, double Depth, double Offset);
// How far column hardware Code must move so that a hole of its second
// table meets Offset, measured from the top (DepthSide false) or the bottom
// of Depth; 0 when no hole lies within 30 mm.
double ColumnPositionOffset(bool DepthSide, double Code, double Depth, double Offset);

// Everything one host placer call reads.
struct THost457 {
    int Scheme = 4;
    const TMetalPlaceSettings* Settings = nullptr;
    TStringList* Errors = nullptr;
    const TKeisanMain* Results = nullptr;
    Byte NValueOption = 0;
    Integer Host = 0;
    double Angle = 0;  // radians
    double Depth = 0;
};

// Error entries at a point along a horizontal host: the host's top edge
// (or its bottom edge) there, above its floor.
void ReportLevelError(BuildingModel& Building, const THost457& H, Byte Row, Integer Member, double Position);
void ReportLevelErrorAtSide(BuildingModel& Building, const THost457& H, Byte Row, bool TopEdge, Integer Member,
                            double Position);

void PlaceMemberHardware457(BuildingModel& Building, const THost457& H, const TJunctionList& List);
void SetBoltHardware457(BuildingModel& Building, Integer Host, const TRoofCrossings& Crossings, double Angle);
void PlaceEndHardware45(BuildingModel& Building, Byte End, bool PartnerFirst, Integer Partner, Integer Host);
void PlaceEndHardware7(BuildingModel& Building, Byte End, Integer Partner, Integer Host);
void CheckColumnLevels457(BuildingModel& Building, int Scheme, const TMetalPlaceSettings& Settings, TStringList* Errors,
                          const TJunctionList& List, Integer Column);
void PlaceColumnEndKind8(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Lower, double Offset,
                         Integer Upper);
void PlaceHipValleyHead45(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column, double Offset);
// 100 a hip or valley over the column's centre, 102 over two opposite
// corners, 101 over others, -1 none; Side may be turned to 0 or 1.
int32_t HipValleyOverColumn(BuildingModel& Building, Integer Column, int32_t& Side);

class TScheme457Family : public IHardwareSchemeFamily {
public:
    void PlaceHost(THardwareRun& Run, int Group, Integer Host, double Angle, double Length, double Depth) override;
    void PlaceEnd(THardwareRun& Run, Byte End, bool PartnerFirst, Integer Partner, Integer Host) override;
    void PlaceColumn(THardwareRun& Run, Integer Column) override;
    void PlaceStacked(THardwareRun& Run, Integer Lower, Integer Upper, double HeadOffset) override;
    void PlaceColumnTopRoof(THardwareRun& Run, Integer Column, bool BeamAtTop, double HeadOffset) override;
};

// The family, registered for schemes 4, 5 and 7.
void InstallScheme457Family();
