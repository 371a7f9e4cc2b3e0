#pragma once

#include <cstdint>
#include <span>

#include "model/tables/roof_table_set.h"

// The eighteen roof tables of RoofData.prs. Each file section: Int32
// count, Int32 record size, then the records with their fields in the
// file's own order; section 4 is the RoofFaceShown bytes of the roof faces.

struct TRoofFieldSpan {
    uint16_t Offset;
    uint16_t Width;
};

// File order of the fields of table n (1..18; 4 = RoofFaceShown).
std::span<const TRoofFieldSpan> RoofFileFields(int table);
// Record size written for table n.
int32_t RoofRecordSize(int table);
