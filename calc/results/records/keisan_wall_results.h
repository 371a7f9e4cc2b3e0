/*
 * Holds computed wall figures as rounded numbers in arrays with one slot per storey, counted from
 * 1. Numbers enter through setters that pass them to Rnd with a digit fixed per quantity, so the
 * rounding mode has to be set before values are stored; changing it later leaves stored figures as
 * they are. Verdict flags go in unrounded. The wall lines hang below the per-storey record in two
 * owned lists per storey, one for each direction, and reach callers as plain pointers.
 */
#pragma once

// The wall-quantity check of the building standard (令46条): per storey 1..5
// and direction the required and existing wall quantities, ratios, verdicts,
// the wall lines (通り) and the centre of rigidity with its eccentricity.
// "Y" figures belong to walls along the Y axis, "X" to walls along X.

#include <array>
#include <cstdint>
#include <memory>

#include "calc/results/parts/keisan_result_arrays.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"

// One wall line of a storey and direction.
class TKeisanWallCompTori : public TKeisanRounded {
public:
    explicit TKeisanWallCompTori(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    // A direct assignment to this public field bypasses Rnd; SetPosition keeps the value rounded.
    double Position = 0;
    TList_Longint WallIndices;
    double ExistWall = 0;

    void SetRoundingMode(int32_t Mode) { RoundingMode = Mode; }
    void SetPosition(double V) { Position = Rnd(-6, V); }
    void SetExistWall(double V) { ExistWall = Rnd(-4, V); }

    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanWallCompTori : public TKeisanList<TKeisanWallCompTori> {
public:
    // Lines whose wall indexes hold WallIndex.
    int32_t CountContaining(int32_t WallIndex) const;
    // By position, ascending (stable, see StableSortByKey).
    void Sort();
    void SetRoundingMode(int32_t Mode);
};

class TKeisanWallComp : public TKeisanRounded {
public:
    static constexpr int cStoreys = 5;
    using TStoreys = TKeisanRangeArray<1, cStoreys>;
    using TFlags = TKeisanRangeFlags<1, cStoreys>;

    explicit TKeisanWallComp(int32_t Mode = 0);
    // The line lists are held by unique_ptr, so the record has one owner; pass it by reference or
    // pointer.
    TKeisanWallComp(const TKeisanWallComp&) = delete;
    TKeisanWallComp& operator=(const TKeisanWallComp&) = delete;

    double WindUnitReqWall = 0;
    void SetWindUnitReqWall(double V) { WindUnitReqWall = Rnd(-4, V); }
    // Changes this record alone: the wall lines carry a mode of their own, which this assignment
    // does not reach.
    void SetRoundingMode(int32_t Mode) { RoundingMode = Mode; }

    TList_KeisanWallCompTori* GetWallLinesY(int64_t Storey) const { return Lines(fWallLinesY, Storey); }
    TList_KeisanWallCompTori* GetWallLinesX(int64_t Storey) const { return Lines(fWallLinesX, Storey); }

// Field is pasted into the getter, the setter and a private member with the prefix f, so a new row
// in the table below also needs its array among the private fields. SetEccentRatioX(2, V), for
// example, stores Rnd(-6, V) for storey 2 in fEccentRatioX.
#define KEISAN_WALLCOMP_DOUBLE(Field, Digit)                                    \
    double Get##Field(int64_t Storey) const { return f##Field.Get(Storey); }   \
    void Set##Field(int64_t Storey, double V) { f##Field.Set(Storey, Rnd(Digit, V)); }
#define KEISAN_WALLCOMP_FLAG(Field)                                              \
    uint8_t Get##Field(int64_t Storey) const { return f##Field.Get(Storey); }   \
    void Set##Field(int64_t Storey, uint8_t V) { f##Field.Set(Storey, V); }
    KEISAN_WALLCOMP_DOUBLE(SeismicUnitReqWall, 0)
    KEISAN_WALLCOMP_DOUBLE(SeismicReqWall, -4)
    KEISAN_WALLCOMP_DOUBLE(WindReqWallY, -4)
    KEISAN_WALLCOMP_DOUBLE(WindReqWallX, -4)
    KEISAN_WALLCOMP_DOUBLE(ExistWallY, -4)
    KEISAN_WALLCOMP_DOUBLE(ExistWallX, -4)
    KEISAN_WALLCOMP_DOUBLE(SeismicRatioY, -4)
    KEISAN_WALLCOMP_DOUBLE(SeismicRatioX, -4)
    KEISAN_WALLCOMP_FLAG(SeismicOkY)
    KEISAN_WALLCOMP_FLAG(SeismicOkX)
    KEISAN_WALLCOMP_DOUBLE(WindRatioY, -4)
    KEISAN_WALLCOMP_DOUBLE(WindRatioX, -4)
    KEISAN_WALLCOMP_FLAG(WindOkY)
    KEISAN_WALLCOMP_FLAG(WindOkX)
    KEISAN_WALLCOMP_DOUBLE(StiffCentreY, -4)
    KEISAN_WALLCOMP_DOUBLE(StiffCentreX, -4)
    KEISAN_WALLCOMP_DOUBLE(Stiff2ndMomentY, -4)
    KEISAN_WALLCOMP_DOUBLE(Stiff2ndMomentX, -4)
    KEISAN_WALLCOMP_DOUBLE(TorsionStiffY, -3)
    KEISAN_WALLCOMP_DOUBLE(TorsionStiffX, -3)
    KEISAN_WALLCOMP_DOUBLE(ElasticRadiusY, -6)
    KEISAN_WALLCOMP_DOUBLE(ElasticRadiusX, -6)
    KEISAN_WALLCOMP_DOUBLE(EccentDistY, -6)
    KEISAN_WALLCOMP_DOUBLE(EccentDistX, -6)
    KEISAN_WALLCOMP_DOUBLE(EccentRatioY, -6)
    KEISAN_WALLCOMP_DOUBLE(EccentRatioX, -6)
#undef KEISAN_WALLCOMP_DOUBLE
#undef KEISAN_WALLCOMP_FLAG

    // Every value to 0 and every line list emptied; the mode stays.
    void Clear();
    NUPERAKU_KEISAN_STREAMED;

private:
    using TLines = std::array<std::unique_ptr<TList_KeisanWallCompTori>, cStoreys>;
    // Storeys count from 1 while the array counts from 0: storey 5 is slot 4. The range check has
    // to come first, because storey 0 would become a huge size_t in the cast. The record keeps
    // ownership of the list, so callers must not delete the pointer.
    static TList_KeisanWallCompTori* Lines(const TLines& L, int64_t Storey) {
        CheckIndexRange(Storey, 1, cStoreys);
        return L[static_cast<size_t>(Storey - 1)].get();
    }

    TStoreys fSeismicUnitReqWall, fSeismicReqWall, fWindReqWallY, fWindReqWallX;
    TLines fWallLinesY, fWallLinesX;
    TStoreys fExistWallY, fExistWallX, fSeismicRatioY, fSeismicRatioX;
    TFlags fSeismicOkY, fSeismicOkX;
    TStoreys fWindRatioY, fWindRatioX;
    TFlags fWindOkY, fWindOkX;
    TStoreys fStiffCentreY, fStiffCentreX, fStiff2ndMomentY, fStiff2ndMomentX, fTorsionStiffY, fTorsionStiffX;
    TStoreys fElasticRadiusY, fElasticRadiusX, fEccentDistY, fEccentDistX, fEccentRatioY, fEccentRatioX;
};
