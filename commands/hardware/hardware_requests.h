#pragma once

// The request routines of the hardware-processing dialog: each shows one
// page modally, hands the confirmed values back through its in/out
// parameters and returns true only on 確定; on 中止 they stay as passed.
// The handlers reach them through THardwareRequests, which the editor
// installs, so that command tests answer from a script.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/masters/globals_records.h"
#include "model/edits/rect_selection_attrs.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/services/shiku_work_record.h"
#include "model/tables/joint_records.h"
#include "platform/string_list.h"

// Anchor bolts. Skip (連続): the kept values at once, no dialog. UseKept:
// start from and confirm into the kept store; else start from the in-values
// and leave the store alone. A start distance that is not a number raises
// EConvertError after the dialog closed; the store is then unchanged.
// CalcKind: the building's; the calculation inputs follow it.
bool AskAnchorBoltParams(uint8_t CalcKind, std::string_view Caption, bool Skip, bool LockStart, bool UseKept,
                         double& Start, int32_t& BoltType, double& Washer, double& Embed, bool& Hook);
bool AskBoltMoveAmount(std::string_view Caption, bool Skip, double& Amount);

// Head and foot hardware of a vertical member: master codes, -1 for none
// (line 0 of the names is the caller's no-hardware line).
bool AskVerticalHardwareParams(std::string_view Caption, const TStringList& HardwareNames, int32_t& FootHw,
                               int32_t& HeadHw);

// The joint at one end of a horizontal member, on its work record.
// Counterbore in: <= -2 hidden, -1 unchecked, >= 0 checked; out 1 / -1.
// ApplePin: enabled when not 0, checked when positive; out: the magnitude
// signed by the box.
bool AskHorizontalJointParams(int32_t PlacementKind, std::string_view Caption, const TStringList& HardwareNames,
                              const std::vector<uint8_t>& Codes, TShikuWorkRec& Work, int8_t& Counterbore,
                              uint8_t& Lock, int32_t& ApplePin, const std::vector<std::string>& PropLines);

// The joints where members cross a horizontal member, placed beside the
// screen point; MemberText names the upper and lower members of a row.
using TSideMemberText = std::function<std::string(const void* Member)>;
bool AskSideJointParams(std::string_view Caption, int X, int Y, TList_SokuWork& List, const TSideMemberText& MemberText);

// Up to three 短冊 pieces: master codes, heights (hundredths of a mm),
// sides (0 左, 1 右, 2 両方) and counterbores.
struct TTanzakuValues {
    uint8_t Count = 0;
    std::array<int32_t, 3> Masters{-1, -1, -1};
    std::array<double, 3> Heights{};
    std::array<uint8_t, 3> Sides{};
    std::array<bool, 3> Counterbores{};
};
bool AskTanzakuParams(std::string_view Caption, int X, int Y, TTanzakuValues& Values);

// Head and foot joint of one vertical member. Codes: the joint codes each
// end may take, line i of its combo standing for code i. Defaults: tenon
// depth of foot and head, stud depth of foot and head. Locks 0, 1 or 2
// (mixed). 確定 is refused until both ends have a joint line.
bool AskVerticalJointParams(const BuildingModel& Building, std::string_view Caption, const TStringList& HardwareNames,
                            const std::vector<uint8_t>& FootCodes, const std::vector<uint8_t>& HeadCodes,
                            const std::array<double, 4>& Defaults, TKanaRec& Foot, TKanaRec& Head, uint8_t& FootLock,
                            uint8_t& HeadLock, const std::vector<std::string>& PropLines);

// Many vertical members at once, beside the screen point: each value is
// handed back with its uniform flag set, or cleared when its field was left
// blank (joints and hardware the integer value, depths the real value in
// hundredths of a mm).
struct TBulkVerticalJointValues {
    TSelectionState FootJoint, HeadJoint, FootHw, HeadHw, FootDepth, HeadDepth;
};
bool AskBulkVerticalJointParams(std::string_view Caption, int X, int Y, const TStringList& HardwareNames,
                                const std::vector<uint8_t>& FootCodes, const std::vector<uint8_t>& HeadCodes,
                                TBulkVerticalJointValues& Values);

// The 羽子板 and pull bolts of one joint end, face by face. SectionHeight
// (hundredths of a mm) is the member's: the lower faces 1, 3 and 5 show
// their height from the member's bottom. Skip: true at once, nothing changed.
bool AskHagoParams(std::string_view Caption, bool Skip, bool EastWest, double SectionHeight, TShikuEndRec& Rec);
// The automatic bolt placement's settings; on 確定 the template is rebuilt
// from zero (faces 0 片引き, 1 両引き, 2 羽子板).
bool AskHagoAutoParams(std::string_view Caption, bool Skip, TShikuEndRec& Template, TBoltAutoSettings& Settings);

// What the handlers call; the editor installs TPF399Requests.
class THardwareRequests {
public:
    virtual ~THardwareRequests() = default;
    // Building: the one the bolts go into; its calculation kind greys the
    // page's calculation inputs.
    virtual bool AnchorBoltParams(const BuildingModel& Building, std::string_view Caption, bool Skip, bool LockStart,
                                  bool UseKept, double& Start, int32_t& BoltType, double& Washer, double& Embed,
                                  bool& Hook) = 0;
    virtual bool BoltMoveAmount(std::string_view Caption, bool Skip, double& Amount) = 0;
    virtual bool VerticalHardwareParams(std::string_view Caption, const TStringList& HardwareNames, int32_t& FootHw,
                                        int32_t& HeadHw) = 0;
    virtual bool HorizontalJointParams(int32_t PlacementKind, std::string_view Caption,
                                       const TStringList& HardwareNames, const std::vector<uint8_t>& Codes,
                                       TShikuWorkRec& Work, int8_t& Counterbore, uint8_t& Lock, int32_t& ApplePin,
                                       const std::vector<std::string>& PropLines) = 0;
    virtual bool SideJointParams(std::string_view Caption, int X, int Y, TList_SokuWork& List,
                                 const TSideMemberText& MemberText) = 0;
    virtual bool TanzakuParams(std::string_view Caption, int X, int Y, TTanzakuValues& Values) = 0;
    virtual bool BulkVerticalJointParams(std::string_view Caption, int X, int Y, const TStringList& HardwareNames,
                                         const std::vector<uint8_t>& FootCodes, const std::vector<uint8_t>& HeadCodes,
                                         TBulkVerticalJointValues& Values) = 0;
    virtual bool VerticalJointParams(const BuildingModel& Building, std::string_view Caption,
                                     const TStringList& HardwareNames, const std::vector<uint8_t>& FootCodes,
                                     const std::vector<uint8_t>& HeadCodes, const std::array<double, 4>& Defaults,
                                     TKanaRec& Foot, TKanaRec& Head, uint8_t& FootLock, uint8_t& HeadLock,
                                     const std::vector<std::string>& PropLines) = 0;
    virtual bool HagoParams(std::string_view Caption, bool Skip, bool EastWest, double SectionHeight,
                            TShikuEndRec& Rec) = 0;
    virtual bool HagoAutoParams(std::string_view Caption, bool Skip, TShikuEndRec& Template,
                                TBoltAutoSettings& Settings) = 0;
};

// The request routines above.
class TPF399Requests : public THardwareRequests {
public:
    bool AnchorBoltParams(const BuildingModel& Building, std::string_view Caption, bool Skip, bool LockStart,
                          bool UseKept, double& Start, int32_t& BoltType, double& Washer, double& Embed,
                          bool& Hook) override;
    bool BoltMoveAmount(std::string_view Caption, bool Skip, double& Amount) override {
        return AskBoltMoveAmount(Caption, Skip, Amount);
    }
    bool VerticalHardwareParams(std::string_view Caption, const TStringList& HardwareNames, int32_t& FootHw,
                                int32_t& HeadHw) override {
        return AskVerticalHardwareParams(Caption, HardwareNames, FootHw, HeadHw);
    }
    bool HorizontalJointParams(int32_t PlacementKind, std::string_view Caption, const TStringList& HardwareNames,
                               const std::vector<uint8_t>& Codes, TShikuWorkRec& Work, int8_t& Counterbore,
                               uint8_t& Lock, int32_t& ApplePin, const std::vector<std::string>& PropLines) override {
        return AskHorizontalJointParams(PlacementKind, Caption, HardwareNames, Codes, Work, Counterbore, Lock, ApplePin,
                                        PropLines);
    }
    bool SideJointParams(std::string_view Caption, int X, int Y, TList_SokuWork& List,
                         const TSideMemberText& MemberText) override {
        return AskSideJointParams(Caption, X, Y, List, MemberText);
    }
    bool TanzakuParams(std::string_view Caption, int X, int Y, TTanzakuValues& Values) override {
        return AskTanzakuParams(Caption, X, Y, Values);
    }
    bool BulkVerticalJointParams(std::string_view Caption, int X, int Y, const TStringList& HardwareNames,
                                 const std::vector<uint8_t>& FootCodes, const std::vector<uint8_t>& HeadCodes,
                                 TBulkVerticalJointValues& Values) override {
        return AskBulkVerticalJointParams(Caption, X, Y, HardwareNames, FootCodes, HeadCodes, Values);
    }
    bool VerticalJointParams(const BuildingModel& Building, std::string_view Caption, const TStringList& HardwareNames,
                             const std::vector<uint8_t>& FootCodes, const std::vector<uint8_t>& HeadCodes,
                             const std::array<double, 4>& Defaults, TKanaRec& Foot, TKanaRec& Head, uint8_t& FootLock,
                             uint8_t& HeadLock, const std::vector<std::string>& PropLines) override {
        return AskVerticalJointParams(Building, Caption, HardwareNames, FootCodes, HeadCodes, Defaults, Foot, Head,
                                      FootLock, HeadLock, PropLines);
    }
    bool HagoParams(std::string_view Caption, bool Skip, bool EastWest, double SectionHeight,
                    TShikuEndRec& Rec) override {
        return AskHagoParams(Caption, Skip, EastWest, SectionHeight, Rec);
    }
    bool HagoAutoParams(std::string_view Caption, bool Skip, TShikuEndRec& Template,
                        TBoltAutoSettings& Settings) override {
        return AskHagoAutoParams(Caption, Skip, Template, Settings);
    }
};

// Null uninstalls. Without one, HardwareRequests raises EServiceNotAvailable.
void InstallHardwareRequests(THardwareRequests* Requests);
THardwareRequests& HardwareRequests();
