#pragma once

// The member model of the section checks (断面算定): one TDSantei per
// checked member with its section, strengths, allowable stresses and end
// joints; its connections to everything around it; the load directions
// settled over the whole building and the support positions; the sections
// between the supports and the wind sections of perimeter beams.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "calc/common/section_geometry.h"
#include "model/access/member_info.h"
#include "model/tables/element_kinds.h"

class BuildingModel;
class TDataWorkFile;
class TDSantei;
class TKeisanEnv;
class TKeisanMain;
class TList_KeisanWarning;
class TNCSet;
class TProgressWindow;
struct TLoadFlowMember;

enum class TMemberClass { Vertical, Inclined, Horizontal };
// The class of a kind the section checks take; none for every other kind
// the run's member list holds (its walls, and the 補強柱 among its posts,
// which is bolted to a post and carries no load of its own).
std::optional<TMemberClass> CheckedMemberClass(uint8_t Kind);
// The class the connection rules read a member of any kind by.
TMemberClass SectionMemberClass(uint8_t Kind);
inline bool IsVerticalKind(uint8_t Kind) { return Kind == kKindColumn || Kind == kKindTuka || Kind == kKindKisoTuka; }

// A member as the checks see it: horizontal members run in the positive
// axis sense, inclined members rise from start to end (heights and joint
// numbers swapped with the points); rafters, hips and valleys are extended
// to their roof polyline in S and E. Heights and points in internal units.
struct TOrientedMember {
    TBuzaiInfoRec Info{};
    TMemberClass Class = TMemberClass::Horizontal;
    TPoint2D S, E;  // extended ends (the oriented ends for other kinds)
    double Foot() const { return Info.ZTopS; }   // vertical members
    double Head() const { return Info.ZTopE; }
    double Top() const { return Info.ZTopS; }    // line members at the start
    double Bottom() const { return Info.ZBotS; }
    // Length in mm: head − foot for posts, the plan distance of S and E else.
    double LengthMm() const;
};
TOrientedMember OrientMember(const BuildingModel& Building, int32_t OfsIndex);

// The partners of the connection search, read once per phase.
struct TSectionPartnerCache;
// The stress sums of the members checked so far.
struct TStressValueCache;
// The posts, struts and walls of the run by their plan place.
struct TMembersByPlace;

// The building, settings and globals every entry point reads.
struct TSectionRunContext {
    const BuildingModel& Building;
    TKeisanMain& Root;
    TList_KeisanWarning& Warnings;
    const TDataWorkFile& Work;
    const TKeisanEnv& Env;
    // The run's member list (OfsIndex), walls included.
    const std::vector<int32_t>& Members;
    uint8_t CalcKind = 0;
    TProgressWindow* Progress = nullptr;
    std::shared_ptr<TSectionPartnerCache> Partners;  // built on first use
    std::shared_ptr<TStressValueCache> StressValues;  // built on first use
    std::shared_ptr<TMembersByPlace> ByPlace;         // built on first use
};

// Appends and fills the record of one member, then its connections. False
// when its section or strength is unusable (warnings 71 to 81); the record
// stays in the list either way.
bool ExtractSectionMembers(const TNCSet& NCSet, int32_t OfsIndex, TSectionRunContext& Run);

// Fills the connection list of the member and sorts it by position.
void BuildMemberConnections(TSectionRunContext& Run, TDSantei& Member);

// The directions made consistent over the whole building, then the fixed
// load flows of the model.
void UpdateSectionLoadDirections(TSectionRunContext& Run);
// The support positions of one member from its outgoing connections.
void BuildSectionSupports(TSectionRunContext& Run, TDSantei& Member);

// The sections between the supports of one member with their spans, limits
// and loss ratios.
void BuildSectionInfo(TSectionRunContext& Run, TDSantei& Member);
// Wind sections of a perimeter beam over a void (storey outlines index =
// storey − 1).
void BuildWindSectionInfo(TSectionRunContext& Run, const std::vector<TPlanRing>& StoreyOutlines, TDSantei& Member);

// The connections of the checked members in the form the model's load
// flows are rebuilt from.
std::vector<TLoadFlowMember> LoadFlowMembersOf(const TKeisanMain& Root);
// Whether a flow of the model carries a direction the run applies as the
// designer's (flag 11; only a plan file or an undo step brings them).
bool HasFixedLoadFlows(const BuildingModel& Building);
// Takes the designer's direction off every flow that fixes one: the next
// run makes all of them again. The number of flows freed.
int32_t FreeFixedLoadFlows(BuildingModel& Building);
