/*
 * Forms the tree of floor diaphragm results: storey records with a Y and an X direction, whose
 * areas list wall lines and intervals, and whose intervals list floor divisions with braces and
 * faces. Callers fetch a storey by number, fill the nested lists and store computed figures
 * through the setters. Records derived from TKeisanRounded round selected values on the way in, so
 * their mode must be right before the first value is set. The container records hold a mode but
 * never round.
 */
#pragma once

// Floor diaphragms of the performance-indication route (床倍率): per storey
// 1..5 and direction the calculation areas, their bearing wall lines, the
// intervals between neighbouring lines and the floor divisions of each
// interval with their braces and faces. The container records carry a mode
// of 0 that only the file changes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

class TKeisanFlplPowerDiviHiuc : public TKeisanRounded {
public:
    explicit TKeisanFlplPowerDiviHiuc(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t BraceId = 0;
    double Ratio = 0;
    void SetBraceId(int32_t V) { BraceId = V; }
    void SetRatio(double V) { Ratio = Rnd(-4, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TKeisanFlplPowerDiviKouMen : public TKeisanRounded {
public:
    explicit TKeisanFlplPowerDiviKouMen(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t FaceOfsIndex = 0;
    double FaceRatio = 0, FaceLength = 0;
    void SetFaceOfsIndex(int32_t V) { FaceOfsIndex = V; }
    void SetFaceRatio(double V) { FaceRatio = Rnd(-4, V); }
    void SetFaceLength(double V) { FaceLength = Rnd(-6, V); }
    void Assign(const TKeisanFlplPowerDiviKouMen& Other);
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanFlplPowerDiviHiuc : public TKeisanList<TKeisanFlplPowerDiviHiuc> {};
class TList_KeisanFlplPowerDiviKouMen : public TKeisanList<TKeisanFlplPowerDiviKouMen> {
public:
    // Looks for the face's stored index, which need not equal its position.
    int32_t IndexOfId(int32_t FaceOfsIndex) const;
};

class TKeisanFlplPowerDivi : public TKeisanRounded {
public:
    explicit TKeisanFlplPowerDivi(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    // Copying is blocked, and with it the implicit move, so a division with its brace and face
    // lists has to be passed by reference or pointer.
    TKeisanFlplPowerDivi(const TKeisanFlplPowerDivi&) = delete;
    TKeisanFlplPowerDivi& operator=(const TKeisanFlplPowerDivi&) = delete;

    double PosMinus = 0, PosPlus = 0, WallLineDistance = 0, WallLineDirDistance = 0, Area = 0;
    TList_KeisanFlplPowerDiviHiuc Braces;
    double BraceTribArea = 0, BraceRatio = 0;
    TList_KeisanFlplPowerDiviKouMen Faces;
    double FaceMeanRatio = 0, MeanExistingRatio = 0, SeismicRatio = 0;
    // The verdict is stored as passed; changing SeismicRatio later does not update it.
    uint8_t SeismicOk = 0;
    double WindRatio = 0;
    uint8_t WindOk = 0;
    double PerimeterRatio = 0;
    std::string PartName;
    double PerimeterJointRequired = 0;
    std::string PerimeterJointName, PerimeterJointMark;
    double PerimeterJointExisting = 0, JudgeValue = 0;
    uint8_t JudgeOk = 0;

    // Positions are kept unrounded, while the distances below go through Rnd at digit -6.
    void SetPosMinus(double V) { PosMinus = V; }
    void SetPosPlus(double V) { PosPlus = V; }
    void SetWallLineDistance(double V) { WallLineDistance = Rnd(-6, V); }
    void SetWallLineDirDistance(double V) { WallLineDirDistance = Rnd(-6, V); }
    void SetArea(double V) { Area = Rnd(-7, V); }
    void SetBraceTribArea(double V) { BraceTribArea = Rnd(-7, V); }
    void SetBraceRatio(double V) { BraceRatio = Rnd(-4, V); }
    void SetFaceMeanRatio(double V) { FaceMeanRatio = Rnd(-4, V); }
    void SetMeanExistingRatio(double V) { MeanExistingRatio = Rnd(-4, V); }
    void SetSeismicRatio(double V) { SeismicRatio = Rnd(-4, V); }
    void SetSeismicOk(uint8_t V) { SeismicOk = V; }
    void SetWindRatio(double V) { WindRatio = Rnd(-4, V); }
    void SetWindOk(uint8_t V) { WindOk = V; }
    void SetPerimeterRatio(double V) { PerimeterRatio = Rnd(-4, V); }
    void SetPartName(const std::string& V) { PartName = V; }
    void SetPerimeterJointRequired(double V) { PerimeterJointRequired = Rnd(-4, V); }
    void SetPerimeterJointName(const std::string& V) { PerimeterJointName = V; }
    void SetPerimeterJointMark(const std::string& V) { PerimeterJointMark = V; }
    // Stored as given, unlike the required value, which is rounded at digit -4; the two fields can
    // therefore differ even when the same number was passed to both.
    void SetPerimeterJointExisting(double V) { PerimeterJointExisting = V; }
    // Uses digit -5 where the ratios use -4.
    void SetJudgeValue(double V) { JudgeValue = Rnd(-5, V); }
    void SetJudgeOk(uint8_t V) { JudgeOk = V; }

    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanFlplPowerDivi : public TKeisanList<TKeisanFlplPowerDivi> {};

class TKeisanFlplPowerWallInter : public TKeisanRounded {
public:
    explicit TKeisanFlplPowerWallInter(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    TKeisanFlplPowerWallInter(const TKeisanFlplPowerWallInter&) = delete;
    TKeisanFlplPowerWallInter& operator=(const TKeisanFlplPowerWallInter&) = delete;

    double Distance = 0;
    // Set by the caller; SetDistance does not test the value.
    uint8_t DistanceOk = 0;
    double DirDistance = 0, Alpha = 0, SeismicRequiredRatio = 0, WindRequiredRatio = 0;
    TList_KeisanFlplPowerDivi Divisions;

    void SetDistance(double V) { Distance = Rnd(-6, V); }
    void SetDistanceOk(uint8_t V) { DistanceOk = V; }
    void SetDirDistance(double V) { DirDistance = Rnd(-6, V); }
    // Alpha alone uses digit -2; the required ratios use -4 and the distances -6.
    void SetAlpha(double V) { Alpha = Rnd(-2, V); }
    void SetSeismicRequiredRatio(double V) { SeismicRequiredRatio = Rnd(-4, V); }
    void SetWindRequiredRatio(double V) { WindRequiredRatio = Rnd(-4, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TKeisanFlplPowerWallLine : public TKeisanRounded {
public:
    explicit TKeisanFlplPowerWallLine(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    double Pos = 0;
    uint8_t LineClass = 0;
    // Kept unrounded like PosMinus and PosPlus of a division, so Rnd adds no difference between
    // line and division positions.
    void SetPos(double V) { Pos = V; }
    void SetLineClass(uint8_t V) { LineClass = V; }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanFlplPowerWallLine : public TKeisanList<TKeisanFlplPowerWallLine> {};
class TList_KeisanFlplPowerWallInter : public TKeisanList<TKeisanFlplPowerWallInter> {};

// Not derived from TKeisanRounded: it has a mode to stream but nothing to round.
class TKeisanFlplPowerXYArea {
public:
    int32_t RoundingMode = 0;
    TList_KeisanFlplPowerWallLine WallLines;
    TList_KeisanFlplPowerWallInter Intervals;
    // Accepts a mode as the other list elements do, but ignores it, so RoundingMode starts at 0
    // whatever is passed.
    explicit TKeisanFlplPowerXYArea(int32_t = 0) {}
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanFlplPowerXYArea : public TKeisanList<TKeisanFlplPowerXYArea> {};

class TKeisanFlplPowerXY {
public:
    int32_t RoundingMode = 0;
    TList_KeisanFlplPowerXYArea Areas;
    void Clear() { Areas.Clear(); }
    NUPERAKU_KEISAN_STREAMED;
};

class TKeisanFlplPowerData {
public:
    int32_t RoundingMode = 0;
    double SeismicUnitRequired = 0, WindFactor = 0;
    // Y comes first, here and in Transfer.
    TKeisanFlplPowerXY DirY, DirX;
    void SetSeismicUnitRequired(double V) { SeismicUnitRequired = V; }
    void SetWindFactor(double V) { WindFactor = V; }
    void Clear();
    NUPERAKU_KEISAN_STREAMED;
};

class TKeisanFlplPower {
public:
    // Sizes the array and bounds the storey check; it also sets how many storey records are
    // streamed, so a change alters the file layout.
    static constexpr int cStoreys = 5;

    TKeisanFlplPower();
    TKeisanFlplPower(const TKeisanFlplPower&) = delete;
    TKeisanFlplPower& operator=(const TKeisanFlplPower&) = delete;

    int32_t RoundingMode = 0;
    uint8_t HasBraces = 0;
    void SetHasBraces(uint8_t V) { HasBraces = V; }
    // Storey 1 maps to slot 0 and storey 5 to slot 4; the range check comes first because the
    // subtraction could otherwise index outside the array. The record stays owned by this object,
    // and callers may change it even though the method is const.
    TKeisanFlplPowerData* GetStoreyData(int64_t Storey) const {
        CheckIndexRange(Storey, 1, cStoreys);
        return fStoreys[static_cast<size_t>(Storey - 1)].get();
    }
    void Clear();
    // The record and its storey and direction records back to mode 0.
    void ResetRoundingModes();
    NUPERAKU_KEISAN_STREAMED;

private:
    std::array<std::unique_ptr<TKeisanFlplPowerData>, cStoreys> fStoreys;
};
