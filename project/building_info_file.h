#pragma once

#include <string>
#include <string_view>

#include "model/tables/level_heights.h"

// BUILD.DAT of a project folder: the building information as seven CP932
// text lines (the only form written), or the older fixed 70-byte form (read
// only). The file also marks a folder as a project.

extern const char* const cBuildInfoFileName;  // "BUILD.DAT"
extern const char* const cBuildInfoMagic;     // "QMT Kolvanta 建物情報ver010001"
constexpr size_t cBuildInfoOldFormSize = 70;
constexpr Int64 cBuildInfoMaxFileSize = 64 * 1024;  // larger files are refused unread

enum class TBuildInfoRead {
    NoFile,   // nothing read, the record keeps its values
    Read,     // the record holds the file's values
    Refused,  // unreadable or broken: reported, the record keeps its values
};

// Parses either form. A broken file (a missing line, a list with too few
// numbers, a storey count outside 1..5, a module not above 0, a layout
// corner that is not an integer in 0..255) gives false and leaves Rec as it
// was; Why then says what was wrong.
bool ParseBuildingInfo(std::string_view Bytes, TBuildInfoRec& Rec, std::string* Why = nullptr);

// The seven lines of the text form, each ended by CR LF.
std::string BuildingInfoText(const TBuildInfoRec& Rec);

// What the open would refuse of Rec once written (a module, height or
// storey count past what the file may hold): the reason in the reader's
// words and the building information dialog's control for it; empty when
// the written file reads back.
struct TBuildInfoRefusal {
    std::string Field;
    std::string Why;
};
TBuildInfoRefusal BuildingInfoRefusal(const TBuildInfoRec& Rec);
// The words for it: "建物情報に、次に開くときに読み込めない値があります（…）。"
std::string UnreadableBuildingInfoText(const TBuildInfoRefusal& Refused);

// Reads Folder + "/BUILD.DAT" into Rec. A file that cannot be read, is
// broken or is larger than cBuildInfoMaxFileSize is reported with ErrorText,
// the file's path and what was wrong in an error box and changes nothing.
TBuildInfoRead ReadBuildingInfoFile(std::string_view Folder, TBuildInfoRec& Rec, std::string_view ErrorText);

// True when Folder holds a BUILD.DAT that cannot be read whole (nothing is
// shown): a project opened with it must not be saved over.
bool BuildingInfoFileDamaged(std::string_view Folder);

// Writes the text form over Folder + "/BUILD.DAT" (safe replace). Raises the
// platform's file errors; an empty folder raises EInOutError. The building
// information dialog asks BuildingInfoRefusal first.
void WriteBuildingInfoFile(std::string_view Folder, const TBuildInfoRec& Rec);

// The project loader's routines on OpenBuildInfo().
// Everything 0.
void ClearBuildingInfo();
// Clears OpenBuildInfo(), sets module 91000 and one storey, then reads the open
// project's BUILD.DAT (gDataDir; message "物件情報ファイルが開けません").
// True when the file was read; then the levels are derived. A broken file
// answers false with the defaults in OpenBuildInfo() and levels derived from
// them; without a file (or without an open project) the levels stay.
// With Instead, that record is taken in place of the file (a change not yet
// written) and its levels derived.
bool LoadBuildingInfo(const TBuildInfoRec* Instead = nullptr);
