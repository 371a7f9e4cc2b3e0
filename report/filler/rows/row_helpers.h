#pragma once

// Small routines several table kinds share while they fill their rows: the
// number of a load composition in the assumed-load lists kept by the run,
// the category of a load-source label, a text assignment.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/vector_math.h"

class BuildingModel;
class TKeisanFlplBeam;
class TKeisanMain;
class TKeisanNktn;
class TKeisanRoom;
class TKeisanRosu;
class TKeisanWall;
class TStatement_Work;
class TStringList;

// The beam section values the member section lookup hands to the beam
// tables; the fields those tables add of their own start at zero too.
struct THari1Gen {
    int32_t RowNo = 0;  // 1-based position of the member row
    double Width = 0, Depth = 0, SecondMoment = 0, E = 0, SectionModulus = 0;
};

void AssignText(std::string_view Value, std::string& Target);

// While one is held, FindAssumedLoad looks the compositions and their
// combinations up by their texts instead of reading Katei2 and Katei5 from
// the start; a change of either list is seen by the next call.
class TAssumedLoadsHeld {
public:
    TAssumedLoadsHeld();
    ~TAssumedLoadsHeld();
    TAssumedLoadsHeld(const TAssumedLoadsHeld&) = delete;
    TAssumedLoadsHeld& operator=(const TAssumedLoadsHeld&) = delete;
};

// Index of the composition in Katei2 made of the parts whose item name is
// set (codes 1, 2 add a total and the slope-corrected total, 12 a total),
// or -1. NumberText and UnitLoad come from its Katei5 combination ("-"
// for an opening without a match). The four spans are parallel.
int FindAssumedLoad(const TStatement_Work& Work, uint8_t Code, std::string_view Label,
                    std::span<const std::string> PartNames, std::span<const std::string> ItemNames,
                    std::span<const double> FirstValues, std::span<const double> SecondValues,
                    std::string& NumberText, double& UnitLoad);

// The entry of a result list with the element number, nullptr for none.
template <class TList>
const auto* ResultEntryOf(const TList& List, int32_t ElementNo) {
    const int32_t i = List.IndexOfId(ElementNo);
    return i < 0 ? nullptr : List.GetItem(i);
}

// A load composition as the assumed-load tables list it: kind code, label
// and the parallel part names, item names and value pairs.
struct TLoadComposition {
    uint8_t Code = 0;
    std::string Label;
    std::vector<std::string> Parts, Items;
    std::vector<double> Firsts, Seconds;
    // FindAssumedLoad of this composition.
    int Find(const TStatement_Work& Work, std::string& NumberText, double& UnitLoad) const;
};
TLoadComposition WallLoadComposition(const TKeisanWall& W);
TLoadComposition OpeningLoadComposition(const std::string& LoadName, double UnitLoad);
// The pitch text (rise/run) is the last item, followed by "勾配".
TLoadComposition RoofLoadComposition(const TKeisanRosu& F);
TLoadComposition EaveLoadComposition(const TKeisanNktn& E);
TLoadComposition FloorBeamLoadComposition(const TKeisanFlplBeam& B);
// The floor (codes 5, 7, 9, 11) or ceiling (4, 6, 8, 10) of the room of
// model record Record, labelled by its name and "(床)" / "(天井)".
TLoadComposition RoomLoadComposition(const BuildingModel& Building, const TKeisanRoom& R, int32_t Record, bool Floor);
// The rise/run text of a roof face ("4.5/10").
std::string RoofPitchText(const TKeisanRosu& F);

// "[n]" gives category 1 and n (Default when n is no integer), "(...)"
// category 2 and Default, anything else 99 and 0.
void LabelCategory(std::string_view Label, int32_t Default, int32_t& Category, int32_t& Number);

// The part name of the element at the address ("(壁)", "(床)" on the
// storey, "(天井)" below it, ..., "下" added for face 2) after the grid
// position where it meets the member's line Start-End: one axis label on an
// axis-parallel member, both on an oblique one, none where the element runs
// parallel to it. Empty for the address -1,000,000.
void ConnectionLabel(const BuildingModel& Building, const TPoint2D& StartPt, const TPoint2D& EndPt, int32_t Address,
                     uint8_t Storey, uint8_t Face, std::string& Label);

// Orders comma-text lines by the category in field Col and the integer in
// field Col + 1: category ascending, category 1 by its number, category 2
// (with Geometric) by the nearness of the element whose address is its
// number to the reference end of the line Start-End.
void SortLabelLines(const BuildingModel& Building, TStringList& List, int Col, const TPoint2D& StartPt,
                    const TPoint2D& EndPt, bool Geometric);

// The member row of the first section-check member at the address: its
// position and section values; False (Section all zero) when the address
// is -1, the member has no label or no member row matches it.
bool FindMemberSection(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main, int32_t MemberAddress,
                       THari1Gen& Section);

// Label, grade and member-row number of a joist (room list index), a
// rafter (roof-face list index) and a member (element address), each -1
// for none; a later one found overwrites an earlier one. A beam is listed
// as "梁" with its kind name in BeamKind.
void MemberNameText(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main, int32_t MemberAddress, int32_t RoomIndex,
                    int32_t RoofFaceIndex, std::string& BeamKind, std::string& Grade, std::string& MemberLabel,
                    std::string& NumberText);

// The label of the element a load comes from: "壁[n]", "開口[n]",
// "屋根[c]", "軒裏[n]", "床[n]" / "床[c]", "天井[n]", "床ばり[n]" with
// the composition number n or the combination number c of the assumed-load
// lists, "束(N)", "大引き(N)", "追加(N)" or the kind name with the record
// number N for the rest. Empty for the address -1,000,000 and for an
// element the calculation has no entry of.
void LoadSourceLabel(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main,
                     int32_t Address, uint8_t Storey, std::string& Label);
