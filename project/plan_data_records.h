#pragma once

// Stored records of the plan data file: each table's record is a fixed
// sequence of byte ranges of the model record, some of them only in files
// from a given version on. Readers of a version take the ranges that version
// has, fill the rest with their defaults and step by the stored size.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/building_model.h"
#include "platform/exceptions.h"

class TMemoryStream;

// A damaged plan data file (a count, size or range that the bytes left
// cannot hold). Never reaches the user as a crash: the reader reports it.
[[noreturn]] void PlanDataCorrupt(const char* why);

// Bounds-checked reading over the file image.
class TPlanCursor {
public:
    TPlanCursor(const uint8_t* data, size_t size) : fData(data), fSize(size) {}

    size_t Pos() const { return fPos; }
    size_t Size() const { return fSize; }
    size_t Left() const { return fSize - fPos; }
    const uint8_t* At(size_t pos, size_t count) const {
        if (pos > fSize || count > fSize - pos) PlanDataCorrupt("ファイルが途中で終わっています");
        return fData + pos;
    }
    void Seek(size_t pos) {
        if (pos > fSize) PlanDataCorrupt("ファイルが途中で終わっています");
        fPos = pos;
    }
    void Skip(int64_t count) {
        if (count < 0 || static_cast<uint64_t>(count) > Left()) PlanDataCorrupt("ファイルが途中で終わっています");
        fPos += static_cast<size_t>(count);
    }
    int32_t Int32() {
        int32_t v;
        std::memcpy(&v, At(fPos, 4), 4);
        fPos += 4;
        return v;
    }
    double Double() {
        double v;
        std::memcpy(&v, At(fPos, 8), 8);
        fPos += 8;
        return v;
    }

private:
    const uint8_t* fData;
    size_t fSize;
    size_t fPos = 0;
};

// One byte range of a record image in a stored record.
struct TPlanRange {
    int16_t From, To;        // record bytes, inclusive
    int32_t Since = 0;       // first file version that stores it
    bool SkipOnRead = false; // a second copy: written, read over
};

// Table frame: count and stored size, checked against the bytes left before
// anything is allocated. A stored size below what the reader takes for the
// file's version would make records overlap; such a file counts as damaged.
struct TPlanFrame {
    int32_t N = 0;
    int32_t S = 0;
};
TPlanFrame ReadPlanFrame(TPlanCursor& c, int64_t consumed);
void SkipPlanTable(TPlanCursor& c);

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
void ReadPlanTable(int section, BuildingModel& m, TPlanCursor& c, TPlanReadContext& ctx);

// Bytes one stored record of a section takes at a version (current layouts).
int64_t PlanRecordSize(int section, int32_t version);

// Rounding of old floor panel values to six decimals.
double RoundTo6(double x);
// Kind codes of processing regions of files older than 10094 (byte 12).
void KerabaKinds(uint8_t* img, int32_t version);
