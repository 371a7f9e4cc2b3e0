/*
 * Keeps joint checks in two separate trees: through columns holding storeys with their beams, and
 * perimeter members holding a plus and a minus end. Both kinds of joint share the same auxiliary
 * hardware structure. Judge values are rounded when set, while other ratios are partly stored as
 * given, so the setters are not uniform.
 */
#pragma once

// Joints against a required joint ratio on the performance-indication
// route: girth beams at through columns (胴差・通し柱) and the ends of the
// perimeter members (外周横架材). Auxiliary hardware groups 0..3:
// "羽子板ボルト", "短冊金物", "片引きボルト", "両引きボルト".

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"
#include "platform/string_list.h"

// Sizes both arrays below and sets the upper bound of their index checks, so they stay in step; it
// also fixes how many lists are streamed.
constexpr int cAuxHardwareGroups = 4;

// The hardware of a joint per auxiliary group, in their stream order.
struct TKeisanAuxHardware {
    std::array<TList_Longint, cAuxHardwareGroups> Items;
    std::array<TStringList, cAuxHardwareGroups> Names;
    // Returns a reference into the struct for the caller to fill; group 0 to 3 is checked before
    // the cast, since a negative value would become a huge index.
    TList_Longint& GetItems(int64_t Group) {
        CheckIndexRange(Group, 0, cAuxHardwareGroups - 1);
        return Items[static_cast<size_t>(Group)];
    }
    TStringList& GetNames(int64_t Group) {
        CheckIndexRange(Group, 0, cAuxHardwareGroups - 1);
        return Names[static_cast<size_t>(Group)];
    }
    NUPERAKU_KEISAN_STREAMED_UNVERSIONED;
};

// The joint of one beam at a through column on one storey, with required ratio, chosen hardware
// and verdict.
class TKeisanColmSideBeam : public TKeisanRounded {
public:
    explicit TKeisanColmSideBeam(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t BeamOfsIndex = 0;
    std::string Condition;
    double RequiredRatio = 0;
    int32_t JointKind = 0;
    std::string HardwareName, HardwareMark;
    TKeisanAuxHardware AuxHardware;
    double JointRatio = 0, JudgeValue = 0;
    uint8_t JudgeOk = 0;

    void SetBeamOfsIndex(int32_t V) { BeamOfsIndex = V; }
    void SetCondition(const std::string& V) { Condition = V; }
    // Stored unrounded here, whereas the perimeter end record rounds its required ratio at digit
    // -4.
    void SetRequiredRatio(double V) { RequiredRatio = V; }
    void SetJointKind(int32_t V) { JointKind = V; }
    void SetHardwareName(const std::string& V) { HardwareName = V; }
    void SetHardwareMark(const std::string& V) { HardwareMark = V; }
    void SetJointRatio(double V) { JointRatio = V; }
    void SetJudgeValue(double V) { JudgeValue = Rnd(-5, V); }
    // The flag is stored as passed and is not derived from JudgeValue, so a caller changing one
    // must set the other.
    void SetJudgeOk(uint8_t V) { JudgeOk = V; }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanColmSideBeam : public TKeisanList<TKeisanColmSideBeam> {};

// The beams meeting a column on one storey. The storey number is a field, so it need not match the
// position in the list.
class TKeisanColmSideData : public TKeisanRounded {
public:
    explicit TKeisanColmSideData(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    uint8_t Storey = 0;
    TList_KeisanColmSideBeam Beams;
    void SetStorey(uint8_t V) { Storey = V; }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanColmSideData : public TKeisanList<TKeisanColmSideData> {};

// One through column, identified by ColumnIndex, which both the search and the sort of the list
// below use.
class TKeisanColmSide : public TKeisanRounded {
public:
    explicit TKeisanColmSide(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t ColumnIndex = 0;
    TList_KeisanColmSideData Storeys;
    void SetColumnIndex(int32_t V) { ColumnIndex = V; }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanColmSide : public TKeisanList<TKeisanColmSide> {
public:
    // Gives a position in the list, which Sort may change; look it up again after sorting.
    int32_t IndexOfId(int32_t ColumnIndex) const;
    // Ascending column number, stable, compared without a difference.
    void Sort();
};

// One end of a perimeter member, with the area, interval and division numbers beside its joint
// data.
class TKeisanOutBeamEdgePlusMnus : public TKeisanRounded {
public:
    explicit TKeisanOutBeamEdgePlusMnus(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    uint8_t EndGrainJoint = 0, DiaphragmPerimeter = 0;
    std::string PartName;
    int32_t AreaId = 0, IntervalId = 0, DivisionId = 0;
    double RequiredRatio = 0;
    int32_t JointKind = 0;
    std::string HardwareName, HardwareMark;
    TKeisanAuxHardware AuxHardware;
    double JointRatio = 0, JudgeValue = 0;
    uint8_t JudgeOk = 0;

    void SetEndGrainJoint(uint8_t V) { EndGrainJoint = V; }
    void SetDiaphragmPerimeter(uint8_t V) { DiaphragmPerimeter = V; }
    void SetPartName(const std::string& V) { PartName = V; }
    void SetAreaId(int32_t V) { AreaId = V; }
    void SetIntervalId(int32_t V) { IntervalId = V; }
    void SetDivisionId(int32_t V) { DivisionId = V; }
    void SetRequiredRatio(double V) { RequiredRatio = Rnd(-4, V); }
    void SetJointKind(int32_t V) { JointKind = V; }
    void SetHardwareName(const std::string& V) { HardwareName = V; }
    void SetHardwareMark(const std::string& V) { HardwareMark = V; }
    void SetJointRatio(double V) { JointRatio = V; }
    void SetJudgeValue(double V) { JudgeValue = Rnd(-5, V); }
    void SetJudgeOk(uint8_t V) { JudgeOk = V; }
    NUPERAKU_KEISAN_STREAMED;
};

// A perimeter member with its two ends, which are always treated as separate joints with their own
// hardware and verdicts.
class TKeisanOutBeamEdge : public TKeisanRounded {
public:
    // Creates both ends with the mode of the member, so either can be filled at once; a later mode
    // change on the member does not reach them.
    explicit TKeisanOutBeamEdge(int32_t Mode = 0)
        : TKeisanRounded(Mode),
          PlusEnd(std::make_unique<TKeisanOutBeamEdgePlusMnus>(Mode)),
          MinusEnd(std::make_unique<TKeisanOutBeamEdgePlusMnus>(Mode)) {}
    int32_t BeamIndex = 0;
    std::unique_ptr<TKeisanOutBeamEdgePlusMnus> PlusEnd, MinusEnd;
    void SetBeamIndex(int32_t V) { BeamIndex = V; }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanOutBeamEdge : public TKeisanList<TKeisanOutBeamEdge> {};
