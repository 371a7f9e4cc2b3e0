#pragma once

#include <cstdint>
#include <vector>

#include "core/masters/pin_sets.h"
#include "joints/hardware/junction_list.h"
#include "joints/settings/metal_place_settings.h"
#include "joints/hardware/placement_lists.h"
#include "platform/progress.h"
#include "platform/string_list.h"
#include "platform/types.h"

// The hardware of the whole building after the joints were decided: every
// horizontal member, column and roof strut of the run is visited with its
// junction list and handed to the family of the maker's placement scheme.

class BuildingModel;
class TKeisanMain;

// What every family routine of one run reads.
struct THardwareRun {
    explicit THardwareRun(BuildingModel& B) : Building(B) {}
    BuildingModel& Building;  // the building the hardware is placed in
    int Scheme = -1;
    TMetalPlaceSettings Settings;
    Byte NValueOption = 0;
    TStringList* Errors = nullptr;  // may be null
    const TKeisanMain* Results = nullptr;  // the calculation, for the force checks; may be null
    TJunctionList Junctions;
    TRoofCrossings RoofCrossings;  // of the horizontal host being visited
    // Columns: per band, members on both axes (index 0 unused).
    std::vector<uint8_t> FaceFlags;
    // The column being visited has members on both axes at its top.
    bool BeamAtTop = false;
    TApplePinSet ApplePins;  // scheme 10 only
    std::vector<Integer> CarryingBeams, WallChangeColumns;  // OfsIDs, built once per run
    TPerimeterEdges PerimeterEdges;  // built once per run
};

// One placement scheme's rule set. A routine a scheme does not have stays
// empty. Lengths in hundredths of a millimetre, angles in radians.
class IHardwareSchemeFamily {
public:
    virtual ~IHardwareSchemeFamily() = default;
    // Group: 0 beam, 1 sill or sleeper, 2 roof member.
    virtual void PlaceHost(THardwareRun&, int /*Group*/, Integer /*Host*/, double /*Angle*/, double /*Length*/,
                           double /*Depth*/) {}
    virtual void PlaceEnd(THardwareRun&, Byte /*End*/, bool /*PartnerFirst*/, Integer /*Partner*/, Integer /*Host*/) {}
    virtual void PlaceColumn(THardwareRun&, Integer /*Column*/) {}
    virtual void PlaceStacked(THardwareRun&, Integer /*Lower*/, Integer /*Upper*/, double /*HeadOffset*/) {}
    virtual void PlaceColumnFinish(THardwareRun&, Integer /*Column*/) {}
    // A column head (without a column on it) or a strut head under a hip or
    // valley rafter.
    virtual void PlaceColumnTopRoof(THardwareRun&, Integer /*Column*/, bool /*BeamAtTop*/, double /*HeadOffset*/) {}
};

// The family of a scheme 0..10 (not owned; nullptr removes). Scheme 8 has
// none: its hardware comes from the calculation in the joint placement.
void SetHardwareSchemeFamily(int Scheme, IHardwareSchemeFamily* Family);
IHardwareSchemeFamily* HardwareSchemeFamily(int Scheme);

constexpr const char* cSchemeNotAvailable = "この金物配置方式はまだ使用できません。";

// Runs the scheme over the members whose work mark is 1, then the
// scheme's clean-up rules and the error search into Errors (a null list
// keeps nothing of it).
void PlaceMetalsByType(BuildingModel& Building, int Scheme, const TMetalPlaceSettings& Settings, Byte NValueOption,
                       TStringList* Errors, TProgressWindow& Progress, const TKeisanMain* Results = nullptr);

// Schemes 4 and 5: paired beam ends whose hardware kinds 107..118 have the
// same parity keep neither.
void DropPairedBeamEndMetals(BuildingModel& Building);
