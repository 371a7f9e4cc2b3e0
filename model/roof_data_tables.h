#pragma once

#include <cstdint>
#include <span>

class TStream;

// The eighteen roof table sections of RoofData.prs (behind the file header,
// which the project files own). Each section: Int32 count, Int32 record
// size, then the records with their fields in the file's own order;
// section 4 is the RoofFaceShown bytes of the roof faces.

struct TRoofFieldSpan {
    uint16_t Offset;
    uint16_t Width;
};

// File order of the fields of table n (1..18; 4 = RoofFaceShown).
std::span<const TRoofFieldSpan> RoofFileFields(int table);
// Record size written for table n.
int32_t RoofRecordSize(int table);

// Writes the sections of the current model (refreshing the struts' saved heights).
void WriteRoofTables(TStream& stream);
// Reads the sections into the model. A damaged section raises EReadError and
// leaves the roof tables as they were.
void ReadRoofTables(TStream& stream);
