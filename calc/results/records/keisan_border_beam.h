/*
 * Holds the boundary-beam results as a tree: two directions, their frames, five storeys for each
 * frame, and in each storey the columns, the walls and the sums for both senses of the force.
 * Parents own their children, so pointers handed out by the getters last only as long as the
 * parent. Setters round on entry with the mode of the record they are called on. Setting the mode
 * at the top reaches only the two directions, so frames need the right mode when they are created.
 */
#pragma once

// Boundary-beam shear (境界梁せん断力): per direction the frames (軸組) the
// columns form, per storey their columns and walls, and per sense the moment
// sums ΣMG ([0] "上", [1] "下") and the shear QG.

#include <array>
#include <cstdint>
#include <memory>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"

// Values of one wall for one sense of the force. The index is 0 or 1, and the value is rounded at
// digit -3 before it is stored.
class TBorderBeamQJikuWallPM : public TKeisanRounded {
public:
    explicit TBorderBeamQJikuWallPM(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    double GetAllowableShearDQa(int64_t I) const { return fAllowableShearDQa.Get(I); }
    void SetAllowableShearDQa(int64_t I, double V) { fAllowableShearDQa.Set(I, Rnd(-3, V)); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanRangeArray<0, 1> fAllowableShearDQa;
};

// One wall of a storey. Lengths and heights that do not depend on the sense of the force are kept
// here, and the shear that does is in Plus and Minus.
class TBorderBeamQJikuWall : public TKeisanRounded {
public:
    explicit TBorderBeamQJikuWall(int32_t Mode = 0);
    // Plus and Minus are owned through unique_ptr, so the record cannot be copied.
    TBorderBeamQJikuWall(const TBorderBeamQJikuWall&) = delete;
    TBorderBeamQJikuWall& operator=(const TBorderBeamQJikuWall&) = delete;

    int32_t WallIndex = 0;
    double WallLength = 0;
    std::unique_ptr<TBorderBeamQJikuWallPM> Plus, Minus;

    void SetWallIndex(int32_t V) { WallIndex = V; }
    void SetWallLength(double V) { WallLength = Rnd(-6, V); }
    double GetHeightH(int64_t I) const { return fHeightH.Get(I); }
    void SetHeightH(int64_t I, double V) { fHeightH.Set(I, Rnd(-6, V)); }
    double GetInflectionRatioB(int64_t I) const { return fInflectionRatioB.Get(I); }
    // Kept at digit -2, much coarser than the digit -6 of the length and height, so a result
    // computed from the stored ratio carries that rounding.
    void SetInflectionRatioB(int64_t I, double V) { fInflectionRatioB.Set(I, Rnd(-2, V)); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanRangeArray<0, 1> fHeightH, fInflectionRatioB;
};

class TList_BorDerBeamQJikuWall : public TKeisanList<TBorderBeamQJikuWall> {};

// Sums of one storey for one sense of the force: two moment sums by index 0 or 1, and a single
// shear QG.
class TBorderBeamQJikuDataPM : public TKeisanRounded {
public:
    explicit TBorderBeamQJikuDataPM(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    double QG = 0;
    double GetSumMG(int64_t I) const { return fSumMG.Get(I); }
    void SetSumMG(int64_t I, double V) { fSumMG.Set(I, Rnd(-3, V)); }
    // Rounds only the value it is given. QG is not updated when a moment sum changes, so the
    // caller has to set it again.
    void SetQG(double V) { QG = Rnd(-3, V); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanRangeArray<0, 1> fSumMG;
};

class TBorderBeamQJikuData : public TKeisanRounded {
public:
    explicit TBorderBeamQJikuData(int32_t Mode = 0);
    TBorderBeamQJikuData(const TBorderBeamQJikuData&) = delete;
    TBorderBeamQJikuData& operator=(const TBorderBeamQJikuData&) = delete;

    // Columns are held as plain integers, while the walls below are full records owned by this
    // storey.
    TList_Longint Columns;
    double SumL = 0;
    TList_BorDerBeamQJikuWall Walls;
    std::unique_ptr<TBorderBeamQJikuDataPM> Plus, Minus;

    void SetSumL(double V) { SumL = Rnd(-6, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TBorderBeamQJiku : public TKeisanRounded {
public:
    static constexpr int cStoreys = 5;

    explicit TBorderBeamQJiku(int32_t Mode = 0);
    TBorderBeamQJiku(const TBorderBeamQJiku&) = delete;
    TBorderBeamQJiku& operator=(const TBorderBeamQJiku&) = delete;

    double Position = 0;
    // Rounded at digit -6 before it is stored. Sort uses this stored value, so two inputs that
    // round to the same position count as equal.
    void SetPosition(double V) { Position = Rnd(-6, V); }
    TBorderBeamQJikuData* GetStoreyData(int64_t Storey) const {
        // Storeys count from 1 and the array from 0, so storey 3 is read from fStoreys[2]. The
        // check comes first because storey 0 would otherwise give index -1.
        CheckIndexRange(Storey, 1, cStoreys);
        return fStoreys[static_cast<size_t>(Storey - 1)].get();
    }
    NUPERAKU_KEISAN_STREAMED;

private:
    std::array<std::unique_ptr<TBorderBeamQJikuData>, cStoreys> fStoreys;
};

// Adding a frame or changing a position does not sort the list by itself. Call Sort afterwards
// when the order matters.
class TList_BorderBeamQJiku : public TKeisanList<TBorderBeamQJiku> {
public:
    // By position, ascending (stable, see StableSortByKey).
    void Sort();
};

// One direction's frames. The mode is a plain field here, as this class does not derive from
// TKeisanRounded and has no values of its own to round.
class TBorderBeamQXY {
public:
    int32_t RoundingMode = 0;
    TList_BorderBeamQJiku Frames;
    // The direction only: the frames keep theirs.
    void SetRoundingMode(int32_t Mode) { RoundingMode = Mode; }
    NUPERAKU_KEISAN_STREAMED;
};

class TBorderBeamQ {
public:
    int32_t RoundingMode = 0;
    // Held by value, so both directions exist as long as this record does, and Clear has to empty
    // only their frame lists.
    TBorderBeamQXY DirY, DirX;
    // On itself and both directions.
    void SetRoundingMode(int32_t Mode);
    // Both frame lists emptied; the modes stay.
    void Clear();
    NUPERAKU_KEISAN_STREAMED;
};
