#pragma once

// The joints of the girths (胴差) at a through column on the
// performance-indication route: the girth's condition picks the required
// joint ratio, the joint as modelled gives the existing one.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;
class TDataWorkFile;
class TKeisanEnv;
struct TMemberView;
using TBuzaiInfoRec = TMemberView;
struct TKeisanAuxHardware;

// The joint at one end of a beam as modelled: the joint kind of its record,
// the hardware of a hardware joint (kind 1) and the existing ratio, from
// the hardware, the joint master row of the joint class and the auxiliary
// hardware counts, or else the summed capacities.
struct TBeamEndJoint {
    int32_t Kind = 0;
    std::string Name, Mark;
    double Ratio = 0;
};
// End is the end index in the member's own direction. Auxiliary hardware
// of a capacity above 0 is listed; with EveryStrip a strip-plate slot is
// listed whatever its capacity (0 for a missing master row).
void ReadBeamEndJoint(const BuildingModel& Building, Integer JointNo, Integer Member, Byte End, bool EveryStrip,
                      TKeisanAuxHardware& Aux, TBeamEndJoint& Out);

// One member jointed to the column: its element address, the face of the
// column it meets (7..10) and its end relation (5 start, 6 end).
struct TGirthEntry {
    Integer Address = 0;
    uint8_t Side = 0;
    uint8_t Relation = 0;
};

// Condition row 0 (girth on one side), 1 (girths on opposite faces) or 2
// (a large brace ends under the girth next to the joint).
int32_t GirthCondition(const BuildingModel& Building, const TGirthEntry& Entry, const TBuzaiInfoRec& Member,
                       const std::vector<TGirthEntry>& Entries);

// Column c (1-based) at level L.
void CalcGirthJoints(const BuildingModel& Building, int32_t Level, int32_t Column, TKeisanMain& Root,
                     const TDataWorkFile& Work, TList_KeisanWarning& Warnings, const TKeisanEnv& Env);
