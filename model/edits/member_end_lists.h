#pragma once

#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// Lists of what meets a member, taken before an edit and worked off after
// it. Line texts are comma fields; objects are OfsIDs except where noted.

// Clears List; one line "distance,end,joint,depth" per column or roof strut
// that stands on the member (end "0") or carries it (end "1").
void ListMemberEnds(const BuildingModel& Building, Integer Member, TStringList& List);

// While one lives, Building is not edited: ListMemberEnds of it reads the
// posts once and asks only those near the member, as a whole-house run
// asks for every member. They nest; the innermost counts.
struct TMemberEndsHold;
class TMemberEndsHeld {
public:
    explicit TMemberEndsHeld(const BuildingModel& Building);
    ~TMemberEndsHeld();
    TMemberEndsHeld(const TMemberEndsHeld&) = delete;
    TMemberEndsHeld& operator=(const TMemberEndsHeld&) = delete;

private:
    TMemberEndsHold* fSaved;
    TMemberEndsHold* fHold;
};
// Appends one line per horizontal member whose end lies on a side face of
// Member ("始,-1" right face, "始,1" left face, "終,..."), with WithSplices
// also on an end face ("継始,-1" end face, "継始,1" start face, ...).
void ListMemberEndJoints(const BuildingModel& Building, Integer Member, TStringList& List, bool WithSplices);
// Appends one line ("始,n" / "終,n", face n 0..3) per horizontal member whose
// end lies in a face zone of the column's footprint; objects are OfsIndex.
void ListMemberEndPartners(const BuildingModel& Building, Integer Column, TStringList& List, bool WithSlopedBeams);
// Clears Lines and fills the member's length summary from its machining
// record (needs the machining data; raises EServiceNotAvailable without).
void ListMemberLengthInfo(const BuildingModel& Building, Integer Member, TStringList& Lines);
// Detaches the listed ends (a ListMemberEnds or ListMemberEndJoints list):
// their joints are deleted and horizontal members go back onto their
// second line at that end.
void ApplyEndJointList(BuildingModel& Building, const TStringList& List);

// Field i of a comma text (empty past the last field).
std::string CommaField(const std::string& text, int i);
