/*
 * Declares the tree of values that makes up one joint's result, rooted in TColmJoint. The NeedT
 * members hold the working figures of the four methods, while DataY and DataX hold the walls and
 * the checks per sense. Setters store one value at a time, many of them rounded with the object's
 * own mode, and do not update related values: a caller that sets a tension value must also set its
 * Ok flag. GetMaxRequiredT reads across both directions once the required tensions are in place.
 */
#pragma once

// Column-head and column-foot joints (柱頭柱脚接合部): per column and storey
// the loads, the joint at foot (end 0 "柱脚") and head (end 1 "柱頭"), the
// walls beside the column per direction and the checks of both senses
// (0 "＋方向", 1 "－方向"), with the figures of the four required-tension
// methods.

#include <cstdint>
#include <memory>
#include <string>

#include "calc/results/parts/keisan_result_arrays.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"
#include "platform/string_list.h"

// Two owned objects of one class, made with the owner's mode.
#define NUPERAKU_KEISAN_NO_COPY(T) \
    T(const T&) = delete;          \
    T& operator=(const T&) = delete

// ---- "Ｎ値計算法に準拠" ----

class TColmJointNeedTNomalWayPM : public TKeisanRounded {
public:
    explicit TColmJointNeedTNomalWayPM(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    // These fields are public, but writing one directly skips the rounding that its setter
    // applies.
    double DQa = 0, StoreyT = 0, UpperT = 0, TensionT = 0, RequiredTN = 0;
    void SetDQa(double V) { DQa = Rnd(-3, V); }
    void SetStoreyT(double V) { StoreyT = Rnd(-3, V); }
    void SetUpperT(double V) { UpperT = Rnd(-3, V); }
    void SetTensionT(double V) { TensionT = Rnd(-3, V); }
    void SetRequiredTN(double V) { RequiredTN = Rnd(-3, V); }
    NUPERAKU_KEISAN_STREAMED;
};

// One direction of this method, with a record for each loading sense.
class TColmJointNeedTNomalWayXY : public TKeisanRounded {
public:
    explicit TColmJointNeedTNomalWayXY(int32_t Mode = 0);
    // Deleting the copy operations also suppresses the implicit moves, so the object stays where
    // it was built and its children keep a single owner.
    NUPERAKU_KEISAN_NO_COPY(TColmJointNeedTNomalWayXY);
    double BeamTopGap = 0;
    // Both are created in the constructor, so they can be dereferenced as soon as the object
    // exists.
    std::unique_ptr<TColmJointNeedTNomalWayPM> Plus, Minus;
    // The gap is rounded with -6, whereas the tensions in the sense records use -3.
    void SetBeamTopGap(double V) { BeamTopGap = Rnd(-6, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TColmJointNeedTNomalWay : public TKeisanRounded {
public:
    explicit TColmJointNeedTNomalWay(int32_t Mode = 0);
    NUPERAKU_KEISAN_NO_COPY(TColmJointNeedTNomalWay);
    double PressEffectB = 0;
    // Paired by position with ShareRatios. Add through AddShare, since adding to one list alone
    // shifts the pairing of later entries.
    TList_Longint ShareColumns;
    TList_Double ShareRatios;
    // Filled directly by the caller; it has no ratio list beside it and need not match
    // ShareColumns in length.
    TList_Longint UpperColumns;
    std::unique_ptr<TColmJointNeedTNomalWayXY> DirY, DirX;
    void SetPressEffectB(double V) { PressEffectB = Rnd(-2, V); }
    void AddShare(int32_t Column, double Ratio);
    NUPERAKU_KEISAN_STREAMED;
};

// ---- "Ｎ値計算法" ----

class TColmJointNeedTNValWayPM : public TKeisanRounded {
public:
    explicit TColmJointNeedTNValWayPM(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    double WallRatioDiffA = 0, StoreyT = 0, UpperT = 0, TensionT = 0, NValue = 0, RequiredTN = 0;
    void SetWallRatioDiffA(double V) { WallRatioDiffA = Rnd(-4, V); }
    void SetStoreyT(double V) { StoreyT = Rnd(-4, V); }
    void SetUpperT(double V) { UpperT = Rnd(-4, V); }
    void SetTensionT(double V) { TensionT = Rnd(-4, V); }
    void SetNValue(double V) { NValue = Rnd(-4, V); }
    // RequiredTN is rounded with -3, unlike the other figures of this class, which use -4.
    void SetRequiredTN(double V) { RequiredTN = Rnd(-3, V); }
    NUPERAKU_KEISAN_STREAMED;
};

// Same shape as TColmJointNeedTNomalWayXY, but its sense records are of the other N-value class.
class TColmJointNeedTNValWayXY : public TKeisanRounded {
public:
    explicit TColmJointNeedTNValWayXY(int32_t Mode = 0);
    NUPERAKU_KEISAN_NO_COPY(TColmJointNeedTNValWayXY);
    double BeamTopGap = 0;
    std::unique_ptr<TColmJointNeedTNValWayPM> Plus, Minus;
    void SetBeamTopGap(double V) { BeamTopGap = Rnd(-6, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TColmJointNeedTNValWay : public TKeisanRounded {
public:
    explicit TColmJointNeedTNValWay(int32_t Mode = 0);
    NUPERAKU_KEISAN_NO_COPY(TColmJointNeedTNValWay);
    // PressForceL is held by this method only; TColmJointNeedTNomalWay has just PressEffectB.
    double PressEffectB = 0, PressForceL = 0;
    TList_Longint ShareColumns;
    TList_Double ShareRatios;
    TList_Longint UpperColumns;
    // The shares above apply to both directions, while the figures split here into DirY and DirX.
    std::unique_ptr<TColmJointNeedTNValWayXY> DirY, DirX;
    void SetPressEffectB(double V) { PressEffectB = Rnd(-2, V); }
    void SetPressForceL(double V) { PressForceL = Rnd(-2, V); }
    void AddShare(int32_t Column, double Ratio);
    NUPERAKU_KEISAN_STREAMED;
};

// ---- "ラーメン置換" ----

class TColmJointNeedTRMenWayWall : public TKeisanRounded {
public:
    explicit TColmJointNeedTRMenWayWall(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    // End is 0 for the foot and 1 for the head, here and in the other accessors that take an End.
    double GetDQa(int64_t End) const { return fDQa.Get(End); }
    double GetHeightH(int64_t End) const { return fHeightH.Get(End); }
    double GetInflectionRatioB(int64_t End) const { return fInflectionRatioB.Get(End); }
    void SetDQa(int64_t End, double V) { fDQa.Set(End, Rnd(-3, V)); }
    // Heights are rounded with -6, the other two figures of the wall with -3.
    void SetHeightH(int64_t End, double V) { fHeightH.Set(End, Rnd(-6, V)); }
    void SetInflectionRatioB(int64_t End, double V) { fInflectionRatioB.Set(End, Rnd(-3, V)); }
    NUPERAKU_KEISAN_STREAMED;

private:
    // Private, so that writes pass through the setters and are rounded, unlike the public scalar
    // fields of the sibling classes.
    TKeisanRangeArray<0, 1> fDQa, fHeightH, fInflectionRatioB;
};

// A named list type, so that wall lists can be declared as plain members and streamed with their
// owner.
class TList_ColmJointNeedTRMenWayWall : public TKeisanList<TColmJointNeedTRMenWayWall> {};

class TColmJointNeedTRMenWayPM : public TKeisanRounded {
public:
    explicit TColmJointNeedTRMenWayPM(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    // The walls are split by the side they stand on relative to the load, so which wall goes in
    // which list can differ between the Plus and Minus records.
    TList_ColmJointNeedTRMenWayWall LoadSideWalls, OppositeWalls;
    // One value per sense, whereas the axial force and the pull-out tension below are kept per
    // end.
    double StoreyQG = 0, UpperQG = 0, AddedAxialNM = 0;
    double GetNA(int64_t End) const { return fNA.Get(End); }
    double GetRequiredPullOutT(int64_t End) const { return fRequiredPullOutT.Get(End); }
    void SetNA(int64_t End, double V) { fNA.Set(End, Rnd(-3, V)); }
    void SetRequiredPullOutT(int64_t End, double V) { fRequiredPullOutT.Set(End, Rnd(-3, V)); }
    void SetStoreyQG(double V) { StoreyQG = Rnd(-3, V); }
    void SetUpperQG(double V) { UpperQG = Rnd(-3, V); }
    void SetAddedAxialNM(double V) { AddedAxialNM = Rnd(-3, V); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanRangeArray<0, 1> fNA, fRequiredPullOutT;
};

// One direction of the frame method. Frame, shares and upper columns are kept here because they
// may differ between Y and X.
class TColmJointNeedTRMenWayXY : public TKeisanRounded {
public:
    explicit TColmJointNeedTRMenWayXY(int32_t Mode = 0);
    NUPERAKU_KEISAN_NO_COPY(TColmJointNeedTRMenWayXY);
    int32_t FrameIndex = 0;
    uint8_t FramePosition = 0;
    double OrthoWallShare = 0;
    TList_Longint ShareColumns;
    TList_Double ShareRatios;
    TList_Longint UpperColumns;
    std::unique_ptr<TColmJointNeedTRMenWayPM> Plus, Minus;
    void SetFrameIndex(int32_t V) { FrameIndex = V; }
    void SetFramePosition(uint8_t V) { FramePosition = V; }
    // Rounded with -3, unlike the column ratios in AddShare, which use -6.
    void SetOrthoWallShare(double V) { OrthoWallShare = Rnd(-3, V); }
    void AddShare(int32_t Column, double Ratio);
    NUPERAKU_KEISAN_STREAMED;
};

class TColmJointNeedTRMenWay : public TKeisanRounded {
public:
    explicit TColmJointNeedTRMenWay(int32_t Mode = 0);
    NUPERAKU_KEISAN_NO_COPY(TColmJointNeedTRMenWay);
    // Common to both directions, so it is held once here and not in the direction records.
    double VerticalLoadNw = 0;
    std::unique_ptr<TColmJointNeedTRMenWayXY> DirY, DirX;
    void SetVerticalLoadNw(double V) { VerticalLoadNw = Rnd(-3, V); }
    NUPERAKU_KEISAN_STREAMED;
};

// ---- "旧詳細計算法" ----

class TColmJointNeedTSyouWayPM : public TKeisanRounded {
public:
    explicit TColmJointNeedTSyouWayPM(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    // Terms are kept one by one and in the order they were added, each rounded on its own; a sum
    // over the list can therefore differ slightly from a total rounded once.
    TList_Double TdList, TuList;
    double RequiredTD = 0, RequiredTU = 0;
    void AddTd(double V) { TdList.Add(Rnd(-3, V)); }
    void AddTu(double V) { TuList.Add(Rnd(-3, V)); }
    void SetRequiredTD(double V) { RequiredTD = Rnd(-3, V); }
    void SetRequiredTU(double V) { RequiredTU = Rnd(-3, V); }
    NUPERAKU_KEISAN_STREAMED;
};

// One direction of the old detailed method: the walls and braces on either side of the column, the
// orthogonal columns, and a record per sense.
class TColmJointNeedTSyouWayXY : public TKeisanRounded {
public:
    explicit TColmJointNeedTSyouWayXY(int32_t Mode = 0);
    NUPERAKU_KEISAN_NO_COPY(TColmJointNeedTSyouWayXY);
    // Filled directly, as there is no adder for it.
    TList_Longint CounterWeights;
    int32_t WallMinus = 0, WallPlus = 0;
    uint8_t BraceMinus = 0, BracePlus = 0;
    // The count and the two column slots are set independently; storing a column does not raise
    // the count.
    int32_t OrthoColumnCount = 0, OrthoColumn1 = 0, OrthoColumn2 = 0;
    double OrthoRatio1 = 0, OrthoRatio2 = 0, OrthoFootN = 0, OrthoHeadN = 0;
    std::unique_ptr<TColmJointNeedTSyouWayPM> Plus, Minus;
    void SetWallMinus(int32_t V) { WallMinus = V; }
    void SetWallPlus(int32_t V) { WallPlus = V; }
    void SetBraceMinus(uint8_t V) { BraceMinus = V; }
    void SetBracePlus(uint8_t V) { BracePlus = V; }
    void SetOrthoColumnCount(int32_t V) { OrthoColumnCount = V; }
    void SetOrthoColumn1(int32_t V) { OrthoColumn1 = V; }
    void SetOrthoColumn2(int32_t V) { OrthoColumn2 = V; }
    void SetOrthoRatio1(double V) { OrthoRatio1 = Rnd(-6, V); }
    void SetOrthoRatio2(double V) { OrthoRatio2 = Rnd(-6, V); }
    // Stored as given, without the rounding applied to the two ratios above.
    void SetOrthoFootN(double V) { OrthoFootN = V; }
    void SetOrthoHeadN(double V) { OrthoHeadN = V; }
    NUPERAKU_KEISAN_STREAMED;
};

class TColmJointNeedTSyouWay : public TKeisanRounded {
public:
    explicit TColmJointNeedTSyouWay(int32_t Mode = 0);
    NUPERAKU_KEISAN_NO_COPY(TColmJointNeedTSyouWay);
    std::unique_ptr<TColmJointNeedTSyouWayXY> DirY, DirX;
    NUPERAKU_KEISAN_STREAMED;
};

// ---- the joint ----

class TColmJointTopBtm : public TKeisanRounded {
public:
    explicit TColmJointTopBtm(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    // Signed, because -1 is a value of its own and not an error mark; test for 0 to find an end
    // without a joint.
    int32_t JointKind = 0;  // -1 through member ("通し"), 0 none
    std::string MetalName, MetalSymbol;
    double MetalTa = 0, MetalQa = 0, JointQa = 0;
    // Ids, names and tensions are three separate lists; nothing in this class ties their lengths
    // together, so whoever fills them must keep them in step.
    TList_Longint HoldDownIds;
    TStringList HoldDownNames;
    TList_Double HoldDownTa;
    double Ta = 0, Qa = 0;
    uint8_t IndependentFlag = 0;
    double ExponentN = 0;
    void SetJointKind(int32_t V) { JointKind = V; }
    void SetMetalName(const std::string& V) { MetalName = V; }
    void SetMetalSymbol(const std::string& V) { MetalSymbol = V; }
    // The figures of this record are stored unrounded, though the class has a rounding mode like
    // the others.
    void SetMetalTa(double V) { MetalTa = V; }
    void SetMetalQa(double V) { MetalQa = V; }
    void SetJointQa(double V) { JointQa = V; }
    void SetTa(double V) { Ta = V; }
    void SetQa(double V) { Qa = V; }
    void SetIndependentFlag(uint8_t V) { IndependentFlag = V; }
    void SetExponentN(double V) { ExponentN = V; }
    NUPERAKU_KEISAN_STREAMED;
};

// One wall beside the column. The share is the same for both senses, while brace, reduction, shear
// and wall ratio are held per sense.
class TColmJointWall : public TKeisanRounded {
public:
    explicit TColmJointWall(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t WallOfsIndex = 0;
    double ShareRatio = 0;
    void SetWallOfsIndex(int32_t V) { WallOfsIndex = V; }
    void SetShareRatio(double V) { ShareRatio = Rnd(-6, V); }
    // Sense is 0 for plus and 1 for minus. It must not be confused with End, which has the same
    // range but means foot or head.
    uint8_t GetBraceKind(int64_t Sense) const { return fBraceKind.Get(Sense); }
    uint8_t GetBraceConnection(int64_t Sense) const { return fBraceConnection.Get(Sense); }
    double GetReductionCmuFoot(int64_t Sense) const { return fReductionCmuFoot.Get(Sense); }
    double GetReductionCmuHead(int64_t Sense) const { return fReductionCmuHead.Get(Sense); }
    double GetShearQ(int64_t Sense) const { return fShearQ.Get(Sense); }
    double GetWallRatio(int64_t Sense) const { return fWallRatio.Get(Sense); }
    double GetEffectiveWallRatio(int64_t Sense) const { return fEffectiveWallRatio.Get(Sense); }
    void SetBraceKind(int64_t Sense, uint8_t V) { fBraceKind.Set(Sense, V); }
    void SetBraceConnection(int64_t Sense, uint8_t V) { fBraceConnection.Set(Sense, V); }
    // Foot and head are separate arrays here, since the index is already taken by the sense.
    void SetReductionCmuFoot(int64_t Sense, double V) { fReductionCmuFoot.Set(Sense, Rnd(-6, V)); }
    void SetReductionCmuHead(int64_t Sense, double V) { fReductionCmuHead.Set(Sense, Rnd(-6, V)); }
    void SetShearQ(int64_t Sense, double V) { fShearQ.Set(Sense, Rnd(-3, V)); }
    void SetWallRatio(int64_t Sense, double V) { fWallRatio.Set(Sense, Rnd(-4, V)); }
    void SetEffectiveWallRatio(int64_t Sense, double V) { fEffectiveWallRatio.Set(Sense, Rnd(-4, V)); }
    NUPERAKU_KEISAN_STREAMED;

private:
    // Flag arrays hold uint8_t codes that are stored unchanged; the double arrays below receive
    // rounded values.
    TKeisanRangeFlags<0, 1> fBraceKind, fBraceConnection;
    TKeisanRangeArray<0, 1> fReductionCmuFoot, fReductionCmuHead, fShearQ, fWallRatio, fEffectiveWallRatio;
};

class TList_ColmJointWall : public TKeisanList<TColmJointWall> {};

// The checks of one direction and one sense: wall totals as scalars, then demands, capacity,
// ratios and verdicts per end.
class TColmJointDataPM : public TKeisanRounded {
public:
    explicit TColmJointDataPM(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    double NWallRatioMinus = 0, NWallRatioPlus = 0, LoadSideWallLength = 0, OppositeWallLength = 0;
    double LoadSideWallQa = 0, OppositeWallQa = 0;
    void SetNWallRatioMinus(double V) { NWallRatioMinus = Rnd(-4, V); }
    void SetNWallRatioPlus(double V) { NWallRatioPlus = Rnd(-4, V); }
    void SetLoadSideWallLength(double V) { LoadSideWallLength = Rnd(-6, V); }
    void SetOppositeWallLength(double V) { OppositeWallLength = Rnd(-6, V); }
    // The two wall strengths are stored as given, unlike the lengths and wall ratios before them.
    void SetLoadSideWallQa(double V) { LoadSideWallQa = V; }
    void SetOppositeWallQa(double V) { OppositeWallQa = V; }
    double GetRequiredQN(int64_t End) const { return fRequiredQN.Get(End); }
    // GetMaxRequiredT compares exactly this value, so it sees the tension after rounding.
    double GetRequiredT(int64_t End) const { return fRequiredT.Get(End); }
    double GetTa(int64_t End) const { return fTa.Get(End); }
    double GetTensionValue(int64_t End) const { return fTensionValue.Get(End); }
    uint8_t GetTensionOk(int64_t End) const { return fTensionOk.Get(End); }
    double GetShearValue(int64_t End) const { return fShearValue.Get(End); }
    uint8_t GetShearOk(int64_t End) const { return fShearOk.Get(End); }
    double GetTensionShearValue(int64_t End) const { return fTensionShearValue.Get(End); }
    uint8_t GetTensionShearOk(int64_t End) const { return fTensionShearOk.Get(End); }
    void SetRequiredQN(int64_t End, double V) { fRequiredQN.Set(End, Rnd(-3, V)); }
    void SetRequiredT(int64_t End, double V) { fRequiredT.Set(End, Rnd(-3, V)); }
    void SetTa(int64_t End, double V) { fTa.Set(End, Rnd(-3, V)); }
    // Check values are rounded with -5, finer than the -3 of the forces. A later comparison of the
    // stored value works on the rounded figure.
    void SetTensionValue(int64_t End, double V) { fTensionValue.Set(End, Rnd(-5, V)); }
    // The verdict is supplied by the caller and not derived from the stored check value, so both
    // have to be set again when an input changes.
    void SetTensionOk(int64_t End, uint8_t V) { fTensionOk.Set(End, V); }
    void SetShearValue(int64_t End, double V) { fShearValue.Set(End, Rnd(-5, V)); }
    void SetShearOk(int64_t End, uint8_t V) { fShearOk.Set(End, V); }
    void SetTensionShearValue(int64_t End, double V) { fTensionShearValue.Set(End, Rnd(-5, V)); }
    void SetTensionShearOk(int64_t End, uint8_t V) { fTensionShearOk.Set(End, V); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanRangeArray<0, 1> fRequiredQN, fRequiredT, fTa, fTensionValue, fShearValue, fTensionShearValue;
    TKeisanRangeFlags<0, 1> fTensionOk, fShearOk, fTensionShearOk;
};

// One direction of the joint, joining the walls beside the column with the checks of both senses.
class TColmJointData : public TKeisanRounded {
public:
    explicit TColmJointData(int32_t Mode = 0);
    NUPERAKU_KEISAN_NO_COPY(TColmJointData);
    // The lists start empty; a side without walls simply stays so.
    TList_ColmJointWall WallsMinus, WallsPlus;
    std::unique_ptr<TColmJointDataPM> Plus, Minus;
    NUPERAKU_KEISAN_STREAMED;
};

// The result for one column on one storey, and owner of everything below it.
class TColmJoint : public TKeisanRounded {
public:
    explicit TColmJoint(int32_t Mode = 0);
    NUPERAKU_KEISAN_NO_COPY(TColmJoint);
    // Together with Storey this is the lookup key of TList_ColmJoint, so changing either makes the
    // entry answer to another key.
    int32_t OfsIndex = 0;
    uint8_t Storey = 0;
    uint8_t OutCorner = 0;
    double DeadLoadG = 0, LiveLoadP = 0, HoldDownN = 0;
    uint8_t FoundationLink = 0;
    // The two ends are named members here but an index in TColmJointDataPM.
    std::unique_ptr<TColmJointTopBtm> Top, Bottom;
    std::unique_ptr<TColmJointNeedTSyouWay> NeedTSyou;
    std::unique_ptr<TColmJointNeedTNomalWay> NeedTNomal;
    std::unique_ptr<TColmJointNeedTNValWay> NeedTNVal;
    std::unique_ptr<TColmJointNeedTRMenWay> NeedTRMen;
    std::unique_ptr<TColmJointData> DataY, DataX;
    void SetOfsIndex(int32_t V) { OfsIndex = V; }
    void SetStorey(uint8_t V) { Storey = V; }
    void SetOutCorner(uint8_t V) { OutCorner = V; }
    // The loads are rounded with -3 as they are stored, so the sum of the stored values may differ
    // a little from a sum rounded once.
    void SetDeadLoadG(double V) { DeadLoadG = Rnd(-3, V); }
    void SetLiveLoadP(double V) { LiveLoadP = Rnd(-3, V); }
    void SetHoldDownN(double V) { HoldDownN = Rnd(-3, V); }
    void SetFoundationLink(uint8_t V) { FoundationLink = V; }
    // The largest required tension at the end over both directions and
    // senses; never below 0, a value within the tolerance keeps the first.
    double GetMaxRequiredT(int64_t End) const;
    NUPERAKU_KEISAN_STREAMED;
};

// The joints of a building, looked up by column and storey together, as one column can have a
// joint record on several storeys.
class TList_ColmJoint : public TKeisanList<TColmJoint> {
public:
    int32_t IndexOfIdAndFlag(int32_t OfsIndex, uint8_t Storey) const;
};

#undef NUPERAKU_KEISAN_NO_COPY
