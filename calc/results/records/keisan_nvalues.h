/*
 * Holds the results of the N-value check as a tree: a column owns its storeys, a storey owns two
 * joints and two directions, and a direction owns its plus and minus side and a list of columns
 * above. Setters that call Rnd round on the way in, so a record needs its rounding mode before
 * values are stored. The fields of the tree are mostly public, and writing one directly skips that
 * rounding. Totals and verdicts are stored as the caller gives them, not derived here.
 */
#pragma once

// N-value check of the column joints (N値計算): per column and storey the
// joints at foot (0 "柱脚") and head (1 "柱頭") and per direction the
// N-value from the walls on both sides and the columns above.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"
#include "platform/string_list.h"

// The joint at one end of a column; TKeisanNValueData owns two of them. AuxHardware and
// AuxHardwareNames have no setters and are filled directly.
class TKeisanNValueShiku : public TKeisanRounded {
public:
    explicit TKeisanNValueShiku(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t JointKind = 0;
    std::string HardwareName, HardwareMark;
    TList_Longint AuxHardware;
    TStringList AuxHardwareNames;
    double JointRatio = 0;
    void SetJointKind(int32_t V) { JointKind = V; }
    void SetHardwareName(const std::string& V) { HardwareName = V; }
    void SetHardwareMark(const std::string& V) { HardwareMark = V; }
    void SetJointRatio(double V) { JointRatio = Rnd(-4, V); }
    NUPERAKU_KEISAN_STREAMED;
};

// One wall beside the column. EffectiveWallRatio is not recomputed when WallRatio, ShareRatio or
// BraceConnection changes, so the caller has to set it again.
class TKeisanNValuePlusMnusWall : public TKeisanRounded {
public:
    explicit TKeisanNValuePlusMnusWall(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t WallIndex = 0;
    uint8_t BraceConnection = 0;
    double WallRatio = 0, ShareRatio = 0, EffectiveWallRatio = 0;
    void SetWallIndex(int32_t V) { WallIndex = V; }
    void SetBraceConnection(uint8_t V) { BraceConnection = V; }
    void SetWallRatio(double V) { WallRatio = Rnd(-4, V); }
    // A share keeps two places more than the wall ratios (-6 against -4), so a product should be
    // formed before rounding if its last place matters.
    void SetShareRatio(double V) { ShareRatio = Rnd(-6, V); }
    void SetEffectiveWallRatio(double V) { EffectiveWallRatio = Rnd(-4, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanNValuePlusMnusWall : public TKeisanList<TKeisanNValuePlusMnusWall> {};

// One side of the column in one direction. NWallRatio does not follow changes to Walls; code that
// edits the walls must set it anew.
class TKeisanNValuePlusMnus : public TKeisanRounded {
public:
    explicit TKeisanNValuePlusMnus(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    TList_KeisanNValuePlusMnusWall Walls;
    double NWallRatio = 0;
    void SetNWallRatio(double V) { NWallRatio = Rnd(-4, V); }
    NUPERAKU_KEISAN_STREAMED;
};

// A column above with its share. The rounding places match the values of the column itself: -4 as
// for WallRatioDiffA and -2 as for HoldEffectB, with -6 for the share as in AddLowerTarget.
class TKeisanNValueXYTopColm : public TKeisanRounded {
public:
    explicit TKeisanNValueXYTopColm(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t ColumnIndex = 0;
    double WallRatioDiffA2 = 0, HoldEffectB2 = 0, ShareRatio = 0;
    void SetColumnIndex(int32_t V) { ColumnIndex = V; }
    void SetWallRatioDiffA2(double V) { WallRatioDiffA2 = Rnd(-4, V); }
    void SetHoldEffectB2(double V) { HoldEffectB2 = Rnd(-2, V); }
    void SetShareRatio(double V) { ShareRatio = Rnd(-6, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanNValueXYTopColm : public TKeisanList<TKeisanNValueXYTopColm> {};

class TKeisanNValueXY : public TKeisanRounded {
public:
    explicit TKeisanNValueXY(int32_t Mode = 0);
    TKeisanNValueXY(const TKeisanNValueXY&) = delete;
    TKeisanNValueXY& operator=(const TKeisanNValueXY&) = delete;

    // Created by the constructor and owned here. They are public pointers, so code that resets one
    // must put a new object in its place before the record is used again.
    std::unique_ptr<TKeisanNValuePlusMnus> PlusSide, MinusSide;
    double BraceCorrection = 0, WallRatioDiffA = 0;
    TList_KeisanNValueXYTopColm TopColumns;
    double NValue = 0;

    // Kept as given, unlike WallRatioDiffA and NValue, which go through Rnd.
    void SetBraceCorrection(double V) { BraceCorrection = V; }
    void SetWallRatioDiffA(double V) { WallRatioDiffA = Rnd(-4, V); }
    void SetNValue(double V) { NValue = Rnd(-4, V); }
    double GetJudgeValue(int64_t End) const { return fJudgeValue.Get(End); }
    uint8_t GetJudgeOk(int64_t End) const {
        // The check has to come before the cast: an End of -1 would turn into a huge size_t index.
        CheckIndexRange(End, 0, 1);
        return fJudgeOk[static_cast<size_t>(End)];
    }
    // Rounds at -5, one place finer than NValue at -4, so the same input can be stored differently
    // in the two.
    void SetJudgeValue(int64_t End, double V) { fJudgeValue.Set(End, Rnd(-5, V)); }
    void SetJudgeOk(int64_t End, uint8_t V) {
        CheckIndexRange(End, 0, 1);
        fJudgeOk[static_cast<size_t>(End)] = V;
    }
    NUPERAKU_KEISAN_STREAMED;

private:
    // Value and verdict of one End are set by separate calls, and neither setter updates the
    // other.
    TKeisanRangeArray<0, 1> fJudgeValue;
    std::array<uint8_t, 2> fJudgeOk{};
};

class TKeisanNValueData : public TKeisanRounded {
public:
    explicit TKeisanNValueData(int32_t Mode = 0);
    TKeisanNValueData(const TKeisanNValueData&) = delete;
    TKeisanNValueData& operator=(const TKeisanNValueData&) = delete;

    uint8_t Storey = 0;
    uint8_t IsCorner = 0;
    double HoldEffectB = 0, HoldDownForceL = 0;
    // Parallel lists: entry i of LowerRatios is the share of the column at entry i of
    // LowerTargets. An Add to only one of them would break the pairing, so use AddLowerTarget and
    // ClearLowerTargets.
    TList_Longint LowerTargets;
    TList_Double LowerRatios;
    std::unique_ptr<TKeisanNValueXY> DirY, DirX;

    // The record keeps ownership; the pointer must not be deleted and ends with the record.
    TKeisanNValueShiku* GetShiku(int64_t End) const {
        CheckIndexRange(End, 0, 1);
        return fJoints[static_cast<size_t>(End)].get();
    }
    void SetStorey(uint8_t V) { Storey = V; }
    void SetIsCorner(uint8_t V) { IsCorner = V; }
    void SetHoldEffectB(double V) { HoldEffectB = Rnd(-2, V); }
    void SetHoldDownForceL(double V) { HoldDownForceL = Rnd(-2, V); }
    // Appends a column of the storey below with its share; the new index.
    int32_t AddLowerTarget(int32_t Column, double Ratio);
    // Looks for a column number, in spite of the name. A position found here is also the one to
    // use in LowerRatios.
    int32_t IndexOfWallId(int32_t Column) const { return LowerTargets.IndexOf(Column); }
    void ClearLowerTargets();

    NUPERAKU_KEISAN_STREAMED;

private:
    std::array<std::unique_ptr<TKeisanNValueShiku>, 2> fJoints;
};

class TList_KeisanNValueData : public TKeisanList<TKeisanNValueData> {
public:
    int32_t IndexOfKind(uint8_t Storey) const;
};

class TKeisanNValue : public TKeisanRounded {
public:
    explicit TKeisanNValue(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t ColumnIndex = 0;
    double Area = 0, BaseFt = 0, AllowFt = 0;
    TList_KeisanNValueData Storeys;
    void SetColumnIndex(int32_t V) { ColumnIndex = V; }
    void SetArea(double V) { Area = Rnd(-1, V); }
    // Stored unrounded, while Area rounds at -1 and AllowFt at -4.
    void SetBaseFt(double V) { BaseFt = V; }
    void SetAllowFt(double V) { AllowFt = Rnd(-4, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanNValue : public TKeisanList<TKeisanNValue> {
public:
    int32_t IndexOfId(int32_t ColumnIndex) const;
    // Ascending column number, stable; compared without a difference, so no
    // overflow can occur.
    void Sort();
};
