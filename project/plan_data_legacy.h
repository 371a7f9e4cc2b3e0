#pragma once

// Plan data of versions up to 10020 (integer layouts) and the two legacy
// tables that no longer exist in the model: combined beams, which become
// beams with new identifiers, and dimension records, which become
// dimension lines.

#include <cstdint>

#include "project/plan_data_records.h"

class TStringList;
class TList_Dimensions;

// Reads table section `section` (frame included) of a file of version 10020
// or older into the model.
void ReadIntegerLayoutTable(int section, BuildingModel& m, TByteReader& c, TPlanReadContext& ctx);

// Section 7: combined beams appended to the beam table; one remap line
// "old OfsID,new OfsID" per record.
void ReadLegacyCombinedBeams(BuildingModel& m, TByteReader& c, int32_t version, TStringList& remapLines);

// Section 20: the list is cleared, then filled with one line per record.
void ReadLegacyDimensions(TList_Dimensions& list, TByteReader& c, int32_t version);
