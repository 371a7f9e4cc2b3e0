#pragma once

// The joint hardware take-off (金物・仕口の集計): the metal of the joint ends,
// through bolts, the pins, bolts and lag screws of the machined holes,
// hold-downs, straps, reinforcement-column bolts and panel-joint pins become
// hardware lines (category 5) of the member list.

#include <memory>
#include <string>

#include "core/masters/general_masters.h"
#include "machining/kako_record.h"
#include "model/access/member_info.h"
#include "platform/string_list.h"
#include "tally/kako_tally_fields.h"

class BuildingModel;

class TJointHardwareTakeOff {
public:
    // Reads the hardware maker's settings and set masters (gMetalPath), the
    // bolt replacement of the joint settings and the project's insulation
    // setting (DataWork.ini). Building: the model whose members it counts.
    TJointHardwareTakeOff(const BuildingModel& Building, int ReportKind);

    int MakerType() const { return fMakerType; }
    // The first debug list: one line per item added.
    TStringList& DebugList() { return fDebug; }

    void TakeOffEndJointHardware(int MemberType, const TKakoData& Kako, const tally_kako::TFaceMarks& Marks,
                                 const TKanaRec& Start, const TKanaRec& End, double Width);
    void TakeOffThroughBolts(Integer MemberId, int WasherMemberType);
    void TakeOffHoleHardware(int MemberType, const TKakoData& Kako, const tally_kako::TFaceMarks& Marks);
    void TakeOffHoldDowns(Integer MemberId);
    void TakeOffStraps(int MemberType, Integer MemberId);
    void TakeOffReinforcementColumnHardware(const TBuzaiInfoRec& Info);
    void TakeOffPanelJointHardware(int MemberType, int SubKind, const std::string& MemberName, Integer JointNo1,
                                   Integer JointNo2, double MemberSize);

    void AddWashers(int MemberType, int Flag, Integer Count);
    void AddNuts(int MemberType, Integer Count);
    void AddAdhesive(int MemberType, Integer Count);

    // The index in MastBoltMastFile.CSV after the joint settings' bolt
    // replacement; -1 when none.
    int GetBoltMasterIndex(Integer BoltCode) const;
    // Depth of the beam whose outline holds the post position and whose top
    // (Upper false: the post's foot) or bottom (Upper true: its head) lies at
    // the height; 0 when none.
    double FindBeamDepthAtColumnEnd(bool Upper, const TPoint2D& At, double Height) const;

private:
    void EndJoint(int MemberType, const TKakoData& Kako, int PinCondition, const TKanaRec& Joint, int End, double Width);
    // A MastMetal item; false when it is missing (or at position 0 with
    // FromSecond), unnamed, or uncounted where a count is needed.
    bool AddMetal(int MemberType, Integer MetalCode, Integer Count, bool NeedCount, bool FromSecond = false,
                  const std::string& NameTail = {});
    void AddNamed(int MemberType, const std::string& Name, const std::string& Unit, Integer Price, Integer Box,
                  Integer Count, bool Debug = true);
    const TMastGeneral* PinRow(double Size, int Condition, int Part) const;

    const BuildingModel& fBuilding;
    int fReportKind;
    int fMakerType = -1;
    bool fInsulation = false;
    bool fReplaceBolt = false;
    std::unique_ptr<TList_MastGeneral> fPinSet, fBoltSet, fRagSet, fJSPinSet, fJSPinSelfSet;
    TStringList fDebug;
};
