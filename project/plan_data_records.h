#pragma once

// Stored records of the plan data file: each table's record is a fixed
// sequence of byte ranges of the model record, some of them only in files
// from a given version on. Readers of a version take the ranges that version
// has, fill the rest with their defaults and step by the stored size.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/tables/building_model.h"
#include "platform/byte_reader.h"
#include "platform/exceptions.h"

class TMemoryStream;
class TReadAheadStream;

// A damaged plan data file (a count, size or range that the bytes left
// cannot hold). Never reaches the user as a crash: the reader reports it,
// as it does a read past the end of the image (EByteRangeError).
[[noreturn]] void PlanDataCorrupt(const char* why);

// How a range is stored when not as the record's bytes.
enum class TPlanForm : uint8_t {
    Bytes,      // the record's bytes as they are
    PackedIds,  // member references (int32) in the packed form older readers take
    Sum,        // two doubles stored as their sum; a reader takes the second as the sum less the first
    Pad,        // To - From + 1 zero bytes of no field
};

// One byte range of a record image in a stored record.
struct TPlanRange {
    int16_t From, To;                // record bytes, inclusive
    int32_t Since = 0;               // first file version that stores it
    bool SkipOnRead = false;         // a second copy: written, read over
    int32_t ReadBefore = 0;          // if set, from this version on a later range holds the bytes: read over
    TPlanForm Form = TPlanForm::Bytes;
};

// Table frame: count and stored size, checked against the bytes left before
// anything is allocated. A stored size below what the reader takes for the
// file's version would make records overlap; such a file counts as damaged.
struct TPlanFrame {
    int32_t N = 0;
    int32_t S = 0;
};
TPlanFrame ReadPlanFrame(TByteReader& c, int64_t consumed);
TPlanFrame ReadPlanFrame(TReadAheadStream& in, int64_t consumed);
void SkipPlanTable(TReadAheadStream& in);

// The next count bytes of the file where they lie, valid until the next
// read; past the end is damage (EByteRangeError).
const uint8_t* PlanBytes(TReadAheadStream& in, size_t count);
// Runs read(TByteReader&) on the next table section alone (frame and as many
// records as the file holds, so its checks see what they would in the whole
// file) and moves past what it read.
TByteReader PlanSectionBytes(TReadAheadStream& in);
template <class Read>
void ReadPlanSection(TReadAheadStream& in, Read read);

// Table codecs of the current layouts (files of 10021 and later). The
// context carries what the conversions need: the file version, the tables
// read so far and the wall-groove notice.
struct TPlanReadContext {
    int32_t Version = 0;
    bool GrooveNotice = false;
};

// Writes every table section from 2 to 65 that is a table; `section` is the
// number of the section table. The column record copies 84-99 from 100-115
// in the model first.
void WritePlanTable(int section, BuildingModel& m, TMemoryStream& out);
// Reads table section `section` (N and S included) into the model.
void ReadPlanTable(int section, BuildingModel& m, TReadAheadStream& in, TPlanReadContext& ctx);

// Bytes one stored record of a section takes at a version (current layouts).
int64_t PlanRecordSize(int section, int32_t version);

// Rounding of old floor panel values to six decimals.
double RoundTo6(double x);
// Kind codes of processing regions of files older than 10094 (byte 12).
void KerabaKinds(uint8_t* img, int32_t version);

void SkipPlanBytes(TReadAheadStream& in, size_t count);

template <class Read>
void ReadPlanSection(TReadAheadStream& in, Read read) {
    TByteReader c = PlanSectionBytes(in);
    read(c);
    SkipPlanBytes(in, c.Pos());
}
