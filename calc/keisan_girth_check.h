#pragma once

// The joints of the girths (胴差) at a through column on the
// performance-indication route: the girth's condition picks the required
// joint ratio, the joint as modelled gives the existing one.

#include <cstdint>
#include <vector>

#include "platform/types.h"

class TKeisanMain;
class TList_KeisanWarning;
class TDataWorkFile;
class TKeisanEnv;
struct TBuzaiInfoRec;

// One member jointed to the column: its element address, the face of the
// column it meets (7..10) and its end relation (5 start, 6 end).
struct TGirthEntry {
    Integer Address = 0;
    uint8_t Side = 0;
    uint8_t Relation = 0;
};

// Condition row 0 (girth on one side), 1 (girths on opposite faces) or 2
// (a large brace ends under the girth next to the joint).
int32_t GirthCondition(const TGirthEntry& Entry, const TBuzaiInfoRec& Member, const std::vector<TGirthEntry>& Entries);

// Column c (1-based) at level L.
void CalcGirthJoints(int32_t Level, int32_t Column, TKeisanMain& Root, const TDataWorkFile& Work,
                     TList_KeisanWarning& Warnings, const TKeisanEnv& Env);
