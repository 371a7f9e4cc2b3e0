#pragma once

// What the member-check, local-wind and foundation tables read the same
// way from the section-check results: the member as the plan shows it, the
// governing span and stress records, judgement codes and storey texts.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "geometry/vector_math.h"
#include "model/access/member_info.h"

class BuildingModel;
class TDSantei;
class TList_DSantei;
class TDSanteiStress;
class TDSanteiSection;
class TKeisanMain;
class TStatement_Work;

constexpr double cReportEps = 1e-4;

// The member information of the first N records a selection put in Index.
std::vector<TBuzaiInfoRec> SelectedMemberInfos(const BuildingModel& Building, const TList_DSantei& List,
                                               std::span<const int> Index, int N);
// The end of the run of members on one reference point that starts at From.
int SamePointRunEnd(const std::vector<TBuzaiInfoRec>& Info, int From);

// 1 passed, 2 failed.
inline uint8_t JudgeCode(bool Ok) { return Ok ? 1 : 2; }

// The storey count of the building.
int ReportStoreyCount(const BuildingModel& Building);
// "R" for the storey above the top one, else the number; Suffix follows.
std::string ReportStoreyText(const BuildingModel& Building, int Storey, const char* Suffix = "");

// Start and end of the member information, in the positive axis sense when
// Oriented; the member line's copy classes the line.
struct TCheckedLine {
    TPoint2D Start, End;
    int32_t Number = 0;
    uint8_t Storey = 0;
    bool AlongY = false, AlongX = false;
    double Angle = 0;  // from Start to End
};
TCheckedLine CheckedLine(const BuildingModel& Building, int32_t Address, bool Oriented);
// The point Pos mm along the line from its start.
TPoint2D PointAlong(const TCheckedLine& Line, double PosMm);

// The governing span over the sections: the longest of each section's －
// overhang, span between the supports and ＋ overhang; earlier candidates
// win ties.
struct TGoverningSpan {
    double Length = 0, Ratio = 0;
    uint8_t Mark = 0;
};
TGoverningSpan GoverningSpan(const TDSantei& Member);

enum class TStressKind { Q, M, Deflection };
const TDSanteiStress* StressRecord(const TDSanteiSection& Section, TStressKind Kind, int Case);
// The section whose record of the case has the largest |最大の値| (the
// first on ties); -1 without sections.
int GoverningSection(const TDSantei& Member, TStressKind Kind, int Case);

// Member-number text and the texts MemberNameText gives for the address.
struct TMemberTexts {
    std::string BeamKind, First, Second, Number;
};
TMemberTexts MemberTexts(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main,
                         int32_t Address, int32_t RoomIndex = -1, int32_t RoofFaceIndex = -1);

// The display name of a joint code through the model's joint names: the
// top bit is the joint's direction; codes past the named ones are empty.
std::string JointShapeName(const BuildingModel& Building, int32_t Code);

// One text of the working lists of the load tables: the load entry's keys,
// its label with the label's category, and its values (each once through
// decimal text, as the tables print them).
struct TLoadLine {
    int32_t Section = 0, Link = -1, Source = 0;
    std::string Label;
    std::vector<double> Values;
    int32_t Category = 99, Number = 0;
};
// The label's category and number (the source address as the default).
TLoadLine MakeLoadLine(int32_t Section, int32_t Link, int32_t Source, std::string Label, std::vector<double> Values);
// Entries of one link and source are summed into the first of them;
// stand-alone entries (link -1) are never merged.
void MergeLoadLines(std::vector<TLoadLine>& Lines);
// Category first, then the bracketed number, with Geometric the elements
// by their nearness to the reference end of Start-End.
void SortLoadLines(const BuildingModel& Building, std::vector<TLoadLine>& Lines, const TPoint2D& Start,
                   const TPoint2D& End, bool Geometric);
