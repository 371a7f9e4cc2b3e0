#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/string_list.h"

// The Hundegger BVN machining file: fixed 127-byte CP932 lines (a file
// header, per part two header lines and its processing lines), built in
// memory and saved in one go. Both Hundegger member writers share it.
namespace nc_hundegger {

constexpr size_t cLineBytes = 127;

// A calendar date of the local clock; the day number of the file header
// counts from 1600-01-01 (day 0).
struct TCivilDate {
    int Year = 1600, Month = 1, Day = 1;
};
using THundeggerClock = std::function<TCivilDate()>;
TCivilDate LocalToday();
int32_t DayNumberSince1600(const TCivilDate& D);

// Length field: X (millimetres or degrees) in tenths, cut below the
// eleventh decimal, rounded half up, right-aligned in Width; a value whose
// text is longer (minus sign included), or no number, raises ENcFieldValue.
std::string FormatTenths(double X, size_t Width);
// Integer field, right-aligned in Width; a longer text raises ENcFieldValue.
std::string FormatIntRight(int64_t V, size_t Width);
// The side after a rotation by Rotation faces (0 or 2), keeping its sign.
int RotateSide(int Rotation, int Side);
// Case-insensitive compare of two lines, folding single-byte ASCII
// letters only: double-byte characters (full-width letters, and trail
// bytes that look like letters) compare as they are.
bool SameLineIgnoringAsciiCase(std::string_view A, std::string_view B);

class THundegger {
public:
    explicit THundegger(THundeggerClock Clock = {});

    void BeginFile(int FileNumber, std::string_view Name, std::string_view Code);
    void WritePartHeader(int PartNumber, std::string_view Name, double Width, double Height, double Length,
                         bool Decorative, const std::vector<int>& Counts);
    // One processing record of Selector (0..23). Arrays are taken by value:
    // the mirroring never reaches the caller. A selector that reads a slot
    // the arrays lack raises ERangeError and adds nothing.
    void WriteProcessing(int Selector, std::vector<int> Ints, std::vector<double> Reals,
                         std::vector<std::string> Strs = {});
    int PendingCount() const { return fPendingLines.Count(); }
    void WritePartEnd();
    // Nothing without a file; else Path (a folder ending in a separator)
    // gains the file name and the lines are written there.
    void SaveFile(std::string& Path) const;
    void Clear();
    void ClearPart();

    const std::string& FileName() const { return fFileName; }
    const std::string& PartNo() const { return fPartNo; }
    const TStringList& Lines() const { return fLines; }
    const TStringList& PartLines() const { return fPartLines; }
    const TStringList& PendingLines() const { return fPendingLines; }

private:
    THundeggerClock fClock;
    std::string fFileName;
    std::string fPartNo;
    TStringList fLines;
    TStringList fPartLines;
    TStringList fPendingLines;
};

}  // namespace nc_hundegger
