#pragma once

// Index sorts and selections over result lists keyed by a model member:
// the member behind each item (found by its element address) gives the
// reading order of the plan. The list stays as it is; the index array
// receives the order, a selection only its chosen items from the start.

#include <cstdint>
#include <span>

#include "geometry/vector_math.h"

class BuildingModel;
struct TMemberView;
using TBuzaiInfoRec = TMemberView;
class TBaseInfo;
class TList_BaseInfo;
class TList_BeamJoint;
class TList_ColmJoint;
class TList_CounterWeight;
class TDSantei;
class TList_DSantei;
class TList_FunbInfo;
class TList_KeisanOutBeamEdge;
class TList_KisoInfo;
class TList_TukaJoint;
class TList_TaruJoint;
class TList_KeisanRoom;
class TList_KeisanRosu;

// The member orders, each over the member's start and end points (and its
// position point for point orders). True when A comes before B.
bool PlanOrderABefore(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B);
bool PlanOrderA2Before(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B);
bool PlanOrderBBefore(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B);
bool BoxOrderBefore(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B);
bool PointOrderBefore(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B);
// Point order; at one position the higher start storey first, then a roof
// strut before a column and a foundation strut after everything else.
bool PointOrderWithStoreysBefore(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B);

// Perimeter joints by their beam's centre line run in the positive sense:
// mode table M8 on the start points, then on the end points.
void SortPerimeterJoints(const BuildingModel& Building, const TList_KeisanOutBeamEdge& List, int Mode,
                         std::span<int> Index);
// Foundation beams in plan order B, mat foundations in box order.
void SortFoundations(const BuildingModel& Building, const TList_KisoInfo& List, std::span<int> Index);
void SortFootings(const BuildingModel& Building, const TList_FunbInfo& List, std::span<int> Index);

// Counterweights of one orientation class (0 vertical, 1 horizontal, 2
// oblique) whose beam starts on the storey. Returns the count.
int SelectCounterWeights(const BuildingModel& Building, const TList_CounterWeight& List, int Class, int Storey,
                         std::span<int> Index);
// Column joints of the storey, in point order.
int SelectColumnJoints(const BuildingModel& Building, const TList_ColmJoint& List, int Storey, std::span<int> Index);
// Beam-end joints whose member starts on the storey, in plan order A; with
// SkipBothEndGrain the joints with both ends connected end-grain are left
// out.
int SelectBeamJoints(const BuildingModel& Building, const TList_BeamJoint& List, bool SkipBothEndGrain, int Storey,
                     std::span<int> Index);
// Sills in plan order A: selector 1 those carrying columns, 2 those with
// anchor bolts or hold-downs, anything else all of them.
int SelectSills(const BuildingModel& Building, const TList_BaseInfo& List, int Selector, std::span<int> Index);
// The anchor bolts and hold-downs of one sill along its line S-E; a
// hold-down is written as cHoldDownIndexBase plus its index.
constexpr int cHoldDownIndexBase = 1000000;
int SelectAnchorsAlongLine(const BuildingModel& Building, const TBaseInfo& Sill, const TPoint2D& S, const TPoint2D& E,
                           std::span<int> Index);
// Roof-strut joints whose strut starts on the storey, in point order with
// storeys.
int SelectStrutJoints(const BuildingModel& Building, const TList_TukaJoint& List, int Storey, std::span<int> Index);
// Section-check members that stand: selector 1 columns, roof struts and
// floor posts; 2 columns; 3 columns with a buckling entry whose direction
// record (Flag 0 X, otherwise Y) has wind pressure. Point order with
// storeys.
int SelectCheckedMembers(const BuildingModel& Building, const TList_DSantei& List, int Selector, int Flag,
                         std::span<int> Index);

// The calculated room or roof-face record a joist or rafter needs: any
// that takes part in the calculation, or one of an unmarked room or a face
// carrying the members' real data (its use-this-information flag cleared).
enum class TCalcRecordNeed { Any, RealData };
// The joist's plan rectangle overlaps a room of its storey with such a
// calculated record.
bool JoistOverRoom(const BuildingModel& Building, const TBuzaiInfoRec& J, const TList_KeisanRoom& Rooms,
                   TCalcRecordNeed Need = TCalcRecordNeed::Any);
// While one is held, JoistOverRoom keeps what it found for each joist: a
// report build asks it for every table and diagram switch of every storey,
// each time over all the rooms of the storey. Held only over work that
// changes neither the plan nor the calculation's records.
class TJoistRoomsHeld {
public:
    TJoistRoomsHeld();
    ~TJoistRoomsHeld();
    TJoistRoomsHeld(const TJoistRoomsHeld&) = delete;
    TJoistRoomsHeld& operator=(const TJoistRoomsHeld&) = delete;
};
// The rafter (record of the rafter table) lies on a roof face with such a
// calculated record.
bool RafterOnCalculatedFace(const BuildingModel& Building, int32_t Record, const TList_KeisanRosu& RoofFaces,
                            TCalcRecordNeed Need = TCalcRecordNeed::Any);

// Member groups of the category selections: 1 sill, 2 sleeper, 3 beam, 4
// ridge beam, 5 purlin, 6 hip rafter, 7 valley rafter, 8 raking beam, 9
// rafter of a calculated roof face, 10 joist over a calculated room of its
// storey; 0 none (also for a member flagged 8). A selection asking for 11
// takes the rafters, 12 the joists.
int MemberCategory(const BuildingModel& Building, int32_t MemberAddress, const TList_KeisanRoom& Rooms, const TList_KeisanRosu& RoofFaces);

// Members of the category whose start lies on the storey, in plan order A2.
int SelectCheckedMembersByCategory(const BuildingModel& Building, const TList_DSantei& List, int Storey, int Category, const TList_KeisanRoom& Rooms,
                                   const TList_KeisanRosu& RoofFaces, std::span<int> Index);
// Beam-end and rafter joints of the category whose member starts on the
// storey, in plan order A.
int SelectBeamJointsByCategory(const BuildingModel& Building, const TList_BeamJoint& List, int Storey, int Category, const TList_KeisanRoom& Rooms,
                               const TList_KeisanRosu& RoofFaces, std::span<int> Index);
int SelectRafterJoints(const BuildingModel& Building, const TList_TaruJoint& List, int Storey, int Category, const TList_KeisanRosu& RoofFaces,
                       std::span<int> Index);
// Members with wind sections in groups 1 to 10: the upper storeys first,
// then plan order A.
int SelectCheckedMembersByKind(const BuildingModel& Building, const TList_DSantei& List, const TList_KeisanRoom& Rooms,
                               const TList_KeisanRosu& RoofFaces, std::span<int> Index);
// Members of the storey with bearing entries, of every group (selector 1)
// or sills only (2): by group, then plan order A.
int SelectCheckedMembersByStorey(const BuildingModel& Building, const TList_DSantei& List, int Selector, int Storey, const TList_KeisanRoom& Rooms,
                                 const TList_KeisanRosu& RoofFaces, std::span<int> Index);

// Flags of MemberInCategories, in this order.
enum TCheckedCategory { ccBeam, ccRidge, ccPurlin, ccHip, ccValley, ccRaking, ccSleeper, ccJoist, ccRafter, ccCount };
// True when a section-check member at the address belongs to a category
// whose flag is set.
bool MemberInCategories(const BuildingModel& Building, const TList_DSantei& List, int32_t MemberAddress, const bool (&Flags)[ccCount],
                        const TList_KeisanRoom& Rooms, const TList_KeisanRosu& RoofFaces);
// True when the member of a section-check entry belongs to such a category:
// the entries of one address share their member's category, so the entry's
// own answers for them all.
bool CheckedMemberInCategories(const BuildingModel& Building, const TDSantei& Entry, const bool (&Flags)[ccCount],
                               const TList_KeisanRoom& Rooms, const TList_KeisanRosu& RoofFaces);
