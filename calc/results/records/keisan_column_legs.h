#pragma once

// Axial forces at the foot of each column (基礎用脚部軸力), per storey,
// direction and sense, and how they pass on to the columns and foundations
// below.

#include <cstdint>
#include <memory>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"

class TKisoColmLegPlusMnus : public TKeisanRounded {
public:
    explicit TKisoColmLegPlusMnus(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    double StoreyAxialN = 0, UpperAxialN = 0, AxialN = 0;
    void SetStoreyAxialN(double V) { StoreyAxialN = Rnd(-3, V); }
    void SetUpperAxialN(double V) { UpperAxialN = Rnd(-3, V); }
    void SetAxialN(double V) { AxialN = Rnd(-3, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TKisoColmLegXY : public TKeisanRounded {
public:
    explicit TKisoColmLegXY(int32_t Mode = 0)
        : TKeisanRounded(Mode),
          PlusSide(std::make_unique<TKisoColmLegPlusMnus>(Mode)),
          MinusSide(std::make_unique<TKisoColmLegPlusMnus>(Mode)) {}
    std::unique_ptr<TKisoColmLegPlusMnus> PlusSide, MinusSide;
    NUPERAKU_KEISAN_STREAMED;
};

class TKisoColmLegData : public TKeisanRounded {
public:
    explicit TKisoColmLegData(int32_t Mode = 0)
        : TKeisanRounded(Mode),
          DirY(std::make_unique<TKisoColmLegXY>(Mode)),
          DirX(std::make_unique<TKisoColmLegXY>(Mode)) {}
    uint8_t Storey = 0;
    TList_Longint DistribColumns;
    TList_Double DistribRatios;
    TList_Longint UpperColumns;
    std::unique_ptr<TKisoColmLegXY> DirY, DirX;

    void SetStorey(uint8_t V) { Storey = V; }
    // Appends a receiving column with its share; the new position.
    int32_t AddDistribution(int32_t Column, double Ratio);
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KisoColmLegData : public TKeisanList<TKisoColmLegData> {
public:
    int32_t IndexOfKind(uint8_t Storey) const;
};

class TKisoColmLeg : public TKeisanRounded {
public:
    explicit TKisoColmLeg(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t ColumnNo = 0;
    TList_KisoColmLegData StoreyData;
    void SetColumnNo(int32_t V) { ColumnNo = V; }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KisoColmLeg : public TKeisanList<TKisoColmLeg> {
public:
    int32_t IndexOfId(int32_t ColumnNo) const;
    // Ascending column number, stable, compared without a difference.
    void Sort();
};
