#pragma once

// On-beam stiffness reduction (梁上剛性低減): a primary beam with its spans,
// the secondary beams that carry each span, and the results per sense.

#include <array>
#include <cstdint>
#include <memory>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

// How a beam is supported (SupportKind).
enum : uint8_t {
    kSupportUnknown = 0,     // 不明
    kSupportSimple = 1,      // 単純ばり
    kSupportFixedMinus = 2,  // (-)固定片持
    kSupportFixedPlus = 3,   // (+)固定片持
    kSupportCantilever = 4,  // 片持ち
};

class TBeamDecInfo : public TKeisanRounded {
public:
    explicit TBeamDecInfo(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    int32_t OfsIndex = -1;    // -1: no beam
    uint8_t SupportKind = 0;  // 0 不明, 1 単純ばり, 2 (-)固定片持, 3 (+)固定片持, 4 片持ち
    double A = 0, B = 0, Width = 0, Fb = 0, fb = 0, E = 0, Z = 0, I = 0;
    double LossRatioBend = 0, LossRatioDefl = 0, RequiredDepth = 0;

    void SetOfsIndex(int32_t V) { OfsIndex = V; }
    void SetSupportKind(uint8_t V) { SupportKind = V; }
    void SetA(double V) { A = Rnd(-3, V); }
    void SetB(double V) { B = Rnd(-3, V); }
    void SetWidth(double V) { Width = V; }
    void SetFb(double V) { Fb = V; }
    void SetAllowFb(double V) { fb = Rnd(-4, V); }
    void SetE(double V) { E = V; }
    void SetZ(double V) { Z = Rnd(-1, V); }
    void SetI(double V) { I = Rnd(-1, V); }
    void SetLossRatioBend(double V) { LossRatioBend = Rnd(-3, V); }
    void SetLossRatioDefl(double V) { LossRatioDefl = Rnd(-3, V); }
    void SetRequiredDepth(double V) { RequiredDepth = Rnd(-2, V); }

    NUPERAKU_KEISAN_STREAMED;
};

// One force direction of a span; a, b, c the walls, 1 and 2 the secondary
// beams, ab and bc the parts of the primary beam between the walls.
class TBeamDecSectionData : public TKeisanRounded {
public:
    explicit TBeamDecSectionData(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    enum TValue {
        vPa,
        vPb,
        vPc,
        vSumP,
        vGammaA,
        vGammaB,
        vGammaC,
        vHa,
        vHb,
        vHc,
        vKa,
        vKb,
        vKc,
        vSumK,
        vCRa,
        vCRb,
        vCRc,
        vCR1,
        vCR2,
        vCa,
        vCb,
        vCc,
        vShortMab,
        vShortMbc,
        vShortM1,
        vShortM2,
        vLongMab,
        vLongMbc,
        vLongM1,
        vLongM2,
        vCheckAB,
        vCheckBC,
        vCheck1,
        vCheck2,
        vValueCount
    };
    enum TVerdict { jAB, jBC, j1, j2, jAll, jVerdictCount };
    enum TDepth { dAB, dBC, d1, d2, dDepthCount };

    std::array<double, vValueCount> Values{};
    std::array<uint8_t, jVerdictCount> Verdicts{};
    std::array<double, dDepthCount> RequiredDepths{};

    double GetValue(int Which) const { return CheckIndexRange(Which, 0, vValueCount - 1), Values[Which]; }
    // Rounded at the digit of the value's group; γ and H stored as given.
    void SetValue(int Which, double V);
    void SetVerdict(int Which, uint8_t V) { CheckIndexRange(Which, 0, jVerdictCount - 1), Verdicts[Which] = V; }
    void SetRequiredDepth(int Which, double V) {
        CheckIndexRange(Which, 0, dDepthCount - 1), RequiredDepths[Which] = Rnd(-2, V);
    }

    NUPERAKU_KEISAN_STREAMED;
};

class TBeamDecSection : public TKeisanRounded {
public:
    explicit TBeamDecSection(int32_t Mode = 0)
        : TKeisanRounded(Mode), SecondaryBeam1(Mode), SecondaryBeam2(Mode), PlusData(Mode), MinusData(Mode) {}

    double LossRatioBend = 0, LossRatioDefl = 0, MinusPos = 0, PlusPos = 0;
    uint8_t SupportKind = 0;
    uint8_t SpanType = 0;                      // 0 不明, 1..3
    std::array<int32_t, 3> Walls{-1, -1, -1};  // a, b, c as wall addresses; -1 none
    std::array<double, 3> WallLengths{};       // La, Lb, Lc
    double L = 0;
    TBeamDecInfo SecondaryBeam1, SecondaryBeam2;
    TBeamDecSectionData PlusData, MinusData;

    void SetLossRatioBend(double V) { LossRatioBend = Rnd(-3, V); }
    void SetLossRatioDefl(double V) { LossRatioDefl = Rnd(-3, V); }
    void SetMinusPos(double V) { MinusPos = Rnd(-3, V); }
    void SetPlusPos(double V) { PlusPos = Rnd(-3, V); }
    void SetSupportKind(uint8_t V) { SupportKind = V; }
    void SetSpanType(uint8_t V) { SpanType = V; }
    void SetWall(int Which, int32_t V) { CheckIndexRange(Which, 0, 2), Walls[Which] = V; }
    void SetWallLength(int Which, double V) { CheckIndexRange(Which, 0, 2), WallLengths[Which] = Rnd(-3, V); }
    void SetL(double V) { L = Rnd(-3, V); }

    NUPERAKU_KEISAN_STREAMED;
};

class TList_BeamDecSection : public TKeisanList<TBeamDecSection> {};

class TBeamDec : public TKeisanRounded {
public:
    explicit TBeamDec(int32_t Mode = 0) : TKeisanRounded(Mode), PrimaryBeam(Mode) {}

    TBeamDecInfo PrimaryBeam;
    double RequiredDepth1 = 0, RequiredDepth2 = 0;
    TList_BeamDecSection Sections;

    void SetRequiredDepth1(double V) { RequiredDepth1 = Rnd(-2, V); }
    void SetRequiredDepth2(double V) { RequiredDepth2 = Rnd(-2, V); }

    NUPERAKU_KEISAN_STREAMED;
};

class TList_BeamDec : public TKeisanList<TBeamDec> {};
