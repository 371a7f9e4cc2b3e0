#pragma once

#include <cstdint>
#include <string>

class BuildingModel;
class TPlanEditorCore;

// What the floor controls show after a level change.
struct TLevelControls {
    std::string FloorText;  // panel 0 of the position bar; empty without a level
    bool UpEnabled = false;   // "上の階": an entry after the first is selected
    bool DownEnabled = false; // "下の階": not on the last entry
    std::string Caption;
};

struct TCaptionSource {
    std::string Title, Version;
    bool ProjectOpen = false;
    std::string ProjectName, HouseCode;
};

// The caption's parts for the open project (gDataDir): its folder name and
// its house code (owner information item 9).
TCaptionSource ProjectCaptionSource(const std::string& Title, const std::string& Version);

// Makes Level current when it is a valid new level (0 and levels above the
// storeys + 1 are not): the level's axis lines are rebuilt, the member
// line list too unless Quiet (when the command uses it), and the running
// command hears of the floor change. The texts follow gCurLevelIndex.
TLevelControls SetLevelAndCaption(TPlanEditorCore& Core, BuildingModel& M, uint8_t Level, bool Quiet,
                                  int32_t PatternId, const TCaptionSource& Caption);

// btnFlrUp ("上の階", Tag -1) and btnFlrDn ("下の階", Tag +1) move the floor
// list's selection: the list runs from the top floor down, so 上の階 moves
// up the list. The 0-based entry to select, or -1 when the step would leave
// the list.
int FloorEntryAfterStep(int Current, int Count, int Tag);
