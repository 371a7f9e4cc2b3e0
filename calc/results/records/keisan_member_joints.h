/*
 * Stores the outcome of joint checks at rafters, roof posts and beam ends, and the outlines of
 * wind-exposed pieces. A rafter joint holds a list of supports, a post joint holds arrays over its
 * two ends, and a beam joint owns two separate end records. The setters round where a digit is
 * given and store one value; forces, capacities and verdicts come from the caller, and no setter
 * updates another field. The arrays of a beam end are generated from two macro lists, one indexed
 * by sense and the other by load case.
 */
#pragma once

// Joint checks of rafters (垂木・軒桁母屋接合部), roof posts (母屋・束接合部;
// end 0 "柱脚", 1 "柱頭") and the ends of horizontal members (横架材端部接合部),
// and the wind-exposed area pieces of a storey. Per-sense arrays: 0 "(+)",
// 1 "(-)"; per-load-case arrays: the seven load cases 0..6.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/results/parts/keisan_result_arrays.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"
#include "geometry/point_lists.h"
#include "platform/string_list.h"

// The roof joint a rafter joint is checked as (ConnectionKind).
enum : uint8_t { kRoofJointNone = 0 /* なし */, kRoofJointEave = 1 /* 軒桁接合部 */, kRoofJointPurlin = 2 /* 母屋接合部 */ };

// One support of a rafter. PullOut is not derived from DeadLoadG and WindLoadW, so changing a load
// leaves both it and JudgeOk as they were.
class TTaruJointData : public TKeisanRounded {
public:
    explicit TTaruJointData(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    uint8_t ConnectionKind = 0;  // 0 "なし", 1 "軒桁接合部", 2 "母屋接合部"
    std::string MetalSymbol, MetalName;
    double ShortTermCapacity = 0, DeadLoadG = 0, WindLoadW = 0, PullOut = 0;
    uint8_t JudgeOk = 0;
    void SetConnectionKind(uint8_t V) { ConnectionKind = V; }
    void SetMetalSymbol(const std::string& V) { MetalSymbol = V; }
    void SetMetalName(const std::string& V) { MetalName = V; }
    // Kept as given, whereas the loads and the pull-out are rounded with digit -3.
    void SetShortTermCapacity(double V) { ShortTermCapacity = V; }
    void SetDeadLoadG(double V) { DeadLoadG = Rnd(-3, V); }
    void SetWindLoadW(double V) { WindLoadW = Rnd(-3, V); }
    void SetPullOut(double V) { PullOut = Rnd(-3, V); }
    void SetJudgeOk(uint8_t V) { JudgeOk = V; }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_TaruJointData : public TKeisanList<TTaruJointData> {};

// A rafter with its supports. JudgeOk here is separate from the JudgeOk of the entries in
// Supports; setting one does not touch the other.
class TTaruJoint : public TKeisanRounded {
public:
    explicit TTaruJoint(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t OfsIndex = 0;
    TList_TaruJointData Supports;
    uint8_t JudgeOk = 0;
    void SetOfsIndex(int32_t V) { OfsIndex = V; }
    void SetJudgeOk(uint8_t V) { JudgeOk = V; }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_TaruJoint : public TKeisanList<TTaruJoint> {};

// A roof post joint. Joint kind, metal, allowable tension and verdict exist once per end and are
// indexed by it; the loads and the tension force are single values shared by both ends.
class TTukaJoint : public TKeisanRounded {
public:
    explicit TTukaJoint(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t OfsIndex = 0;
    double DeadLoadG = 0, WindLoadW = 0, TensionForce = 0;

    void SetOfsIndex(int32_t V) { OfsIndex = V; }
    void SetDeadLoadG(double V) { DeadLoadG = Rnd(-3, V); }
    void SetWindLoadW(double V) { WindLoadW = Rnd(-3, V); }
    // Not rounded, unlike the two loads above and the allowable tension below.
    void SetTensionForce(double V) { TensionForce = V; }
    // Returns what SetJointKind stored for this end, in spite of the different name.
    int32_t GetThrough(int64_t End) const { return fJointKind[Checked(End)]; }
    // Copies into the caller's string, so the result does not change when the record does.
    void GetMetalName(int64_t End, std::string& Name) const { Name = fMetalName[Checked(End)]; }
    void GetMetalSymbol(int64_t End, std::string& Symbol) const { Symbol = fMetalSymbol[Checked(End)]; }
    double GetAllowableTensionTa(int64_t End) const { return fTa.Get(End); }
    uint8_t GetJudgeOk(int64_t End) const { return fJudgeOk.Get(End); }
    void SetJointKind(int64_t End, int32_t V) { fJointKind[Checked(End)] = V; }
    void SetMetalName(int64_t End, const std::string& V) { fMetalName[Checked(End)] = V; }
    void SetMetalSymbol(int64_t End, const std::string& V) { fMetalSymbol[Checked(End)] = V; }
    void SetAllowableTensionTa(int64_t End, double V) { fTa.Set(End, Rnd(-3, V)); }
    void SetJudgeOk(int64_t End, uint8_t V) { fJudgeOk.Set(End, V); }
    NUPERAKU_KEISAN_STREAMED;

private:
    // The operator[] of std::array tests no bounds, so the accessors for kind and metal go through
    // here. The check runs on the signed value before the cast, because -1 would turn into a huge
    // size_t.
    static size_t Checked(int64_t End) {
        CheckIndexRange(End, 0, 1);
        return static_cast<size_t>(End);
    }
    std::array<int32_t, 2> fJointKind{};
    std::array<std::string, 2> fMetalName, fMetalSymbol;
    TKeisanRangeArray<0, 1> fTa;
    TKeisanRangeFlags<0, 1> fJudgeOk;
};

class TList_TukaJoint : public TKeisanList<TTukaJoint> {};

// Per-sense doubles of an end with their digits (0 unrounded).
#define KEISAN_BEAM_JOINT_SENSE(X)                                                                        \
    X(SeismicMomentAtPos, -4) X(WindMomentAtPos, -4) X(SeismicRequiredTN2, -3) X(WindRequiredTN2, -3)     \
    X(BraceWallPa, 0) X(RequiredTN3, -3) X(RequiredTN, 0) X(TensionValue, -5) X(TensionShearValue, -5)
// Same form as the list above, but these names get an array over the load cases. RequiredQN is
// rounded with digit -3 and ShearValue with -5; the three entries with digit 0 stay unrounded.
#define KEISAN_BEAM_JOINT_CASES(X)                                                                        \
    X(RequiredQN, -3) X(JointShearCapacity, 0) X(AllowableShearQa, 0) X(AllowableReverseShearQa, 0)       \
    X(ShearValue, -5)

// State of one beam end. The tension and tension-shear verdicts are kept per sense and the shear
// verdict per load case, which is why fShearOk has seven entries and the other two arrays have
// two.
class TBeamJointData : public TKeisanRounded {
public:
    // Sets the upper bound of the per-case arrays: 7 gives the indexes 0 to 6.
    static constexpr int cLoadCases = 7;

    explicit TBeamJointData(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    uint8_t EndConnect = 0, PerimeterBeam = 0;
    int32_t SectionIndex = 0;
    double EndPos = 0, RequiredTN1 = 0;
    int32_t BraceWall = 0;
    double ReductionCmu = 0;
    int32_t JointKind = 0;
    std::string MetalName, MetalSymbol;
    // Each of these lists has a matching name list below. Adding to one does not extend the other,
    // so the caller fills both.
    TList_Longint StrapBolts, TanzakuMetals, SingleBolts, DoubleBolts;
    TStringList StrapBoltNames, TanzakuMetalNames, SingleBoltNames, DoubleBoltNames;
    double Ta = 0;
    uint8_t IndependentFlag = 0;
    double ExponentN = 0;

    void SetEndConnect(uint8_t V) { EndConnect = V; }
    void SetPerimeterBeam(uint8_t V) { PerimeterBeam = V; }
    void SetSectionIndex(int32_t V) { SectionIndex = V; }
    // Digit -6, as for ReductionCmu. RequiredTN1, Ta and ExponentN are stored as given.
    void SetEndPos(double V) { EndPos = Rnd(-6, V); }
    void SetRequiredTN1(double V) { RequiredTN1 = V; }
    void SetBraceWall(int32_t V) { BraceWall = V; }
    void SetReductionCmu(double V) { ReductionCmu = Rnd(-6, V); }
    void SetJointKind(int32_t V) { JointKind = V; }
    void SetMetalName(const std::string& V) { MetalName = V; }
    void SetMetalSymbol(const std::string& V) { MetalSymbol = V; }
    void SetTa(double V) { Ta = V; }
    void SetIndependentFlag(uint8_t V) { IndependentFlag = V; }
    void SetExponentN(double V) { ExponentN = V; }

#define KEISAN_BEAM_JOINT_ACCESSORS(Name, Digit)                          \
    double Get##Name(int64_t I) const { return f##Name.Get(I); }         \
    void Set##Name(int64_t I, double V) { f##Name.Set(I, Rnd(Digit, V)); }
    KEISAN_BEAM_JOINT_SENSE(KEISAN_BEAM_JOINT_ACCESSORS)
    KEISAN_BEAM_JOINT_CASES(KEISAN_BEAM_JOINT_ACCESSORS)
#undef KEISAN_BEAM_JOINT_ACCESSORS
    uint8_t GetTensionOk(int64_t Sense) const { return fTensionOk.Get(Sense); }
    uint8_t GetTensionShearOk(int64_t Sense) const { return fTensionShearOk.Get(Sense); }
    uint8_t GetShearOk(int64_t LoadCase) const { return fShearOk.Get(LoadCase); }
    void SetTensionOk(int64_t Sense, uint8_t V) { fTensionOk.Set(Sense, V); }
    void SetTensionShearOk(int64_t Sense, uint8_t V) { fTensionShearOk.Set(Sense, V); }
    void SetShearOk(int64_t LoadCase, uint8_t V) { fShearOk.Set(LoadCase, V); }

    // Values to 0, the indexes to -1, the verdicts and the independence flag
    // to 255, the exponent to 1 and the hardware lists emptied; the mode stays.
    void Clear();
    NUPERAKU_KEISAN_STREAMED;

private:
// The list a name stands in decides the array bounds, so moving it to the other list changes the
// valid indexes of its accessors. The digit is ignored for fields.
#define KEISAN_BEAM_JOINT_SENSE_FIELD(Name, Digit) TKeisanRangeArray<0, 1> f##Name;
#define KEISAN_BEAM_JOINT_CASE_FIELD(Name, Digit) TKeisanRangeArray<0, cLoadCases - 1> f##Name;
    KEISAN_BEAM_JOINT_SENSE(KEISAN_BEAM_JOINT_SENSE_FIELD)
    KEISAN_BEAM_JOINT_CASES(KEISAN_BEAM_JOINT_CASE_FIELD)
#undef KEISAN_BEAM_JOINT_SENSE_FIELD
#undef KEISAN_BEAM_JOINT_CASE_FIELD
    TKeisanRangeFlags<0, 1> fTensionOk, fTensionShearOk;
    TKeisanRangeFlags<0, cLoadCases - 1> fShearOk;
};

// A horizontal member with its two ends. Both end records are created in the constructor with the
// member's rounding mode, so GetEndData has something to return for 0 and 1 from the start.
class TBeamJoint : public TKeisanRounded {
public:
    explicit TBeamJoint(int32_t Mode = 0)
        : TKeisanRounded(Mode),
          EndMinus(std::make_unique<TBeamJointData>(Mode)),
          EndPlus(std::make_unique<TBeamJointData>(Mode)) {}
    int32_t OfsIndex = 0;
    std::unique_ptr<TBeamJointData> EndMinus, EndPlus;
    void SetOfsIndex(int32_t V) { OfsIndex = V; }
    // 0 the "－側" end, 1 the "＋側" end.
    TBeamJointData* GetEndData(int64_t End) const {
        // Without this check a value other than 0 would quietly select EndPlus.
        CheckIndexRange(End, 0, 1);
        return End == 0 ? EndMinus.get() : EndPlus.get();
    }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_BeamJoint : public TKeisanList<TBeamJoint> {
public:
    // Searches by the OfsIndex stored in the joint, not by its place in the list.
    int32_t IndexOfId(int32_t OfsIndex) const;
};

// One piece of the wind-exposed projected area of a storey; not stored.
class TWindMitsu {
public:
    uint8_t Storey = 0;
    int32_t FaceTag = 0;
    // Held by value, so the outline is destroyed together with its piece.
    TList_Point3D Outline;
    void SetStorey(uint8_t V) { Storey = V; }
    void SetFaceTag(int32_t V) { FaceTag = V; }
};

// Owns the pieces. Pointers from GetItem stay good while pieces are added and end with Clear or
// with the list.
class TList_WindMitsu {
public:
    int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
    TWindMitsu* GetItem(int32_t Index) const {
        CheckIndexRange(Index, 0, Count() - 1);
        return fItems[static_cast<size_t>(Index)].get();
    }
    // Takes over ownership and returns the last index, 2 for the third piece. It stays right until
    // Clear, as nothing else here removes or reorders pieces.
    int32_t Add(std::unique_ptr<TWindMitsu> Item) {
        fItems.push_back(std::move(Item));
        return Count() - 1;
    }
    void Clear() { fItems.clear(); }

private:
    std::vector<std::unique_ptr<TWindMitsu>> fItems;
};
