#pragma once

// Storey figures of the allowable-stress route: the Ai distribution of the
// seismic forces, and the eccentricity, torsion and stiffness-ratio phases
// over the wall lines and spans of each storey and direction.

#include <cstdint>

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;
class TKeisanEnv;
class TDataWorkFile;
class TKeisanEccentData;
class TList_KeisanStreetData;
class TList_KeisanSectionData;

// Co, T, Rt and per storey αi, Ai, Ci, Qi, Pi and Ci'; false after warning 44.
bool CalcAiDistribution(const BuildingModel& Building, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                        const TDataWorkFile& Work, const TKeisanEnv& Env);

// Weights, wind forces, strength and stiffness of storey K; false after a
// zero weight, wind force or stiffness (warnings 40 to 42). Storeys top down.
bool CalcEccentricity1(const BuildingModel& Building, int32_t Storey, TKeisanMain& Root, TList_KeisanWarning& Warnings);
// Torsional stiffness, elastic radius, eccentricity ratios and the factors
// Fe; false after warning 45 or 46. Storeys bottom up.
bool CalcEccentricity2(int32_t Storey, TKeisanMain& Root, TList_KeisanWarning& Warnings, const TKeisanEnv& Env);
// Line forces of the storey, check ratios, reduction ratios of the storeys
// above, Fe, drift and Rs. Storeys top down.
void CalcEccentricity3(const BuildingModel& Building, int32_t Storey, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                       const TKeisanEnv& Env);
// Rs over the mean of every storey and Fs (warning 50). After phase ③ of
// every storey.
void CalcStiffnessRatio(const BuildingModel& Building, int32_t Storey, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                        const TKeisanEnv& Env);
// Torsion shear of the spans and the correction ΔQ of the storey.
void CalcEccentricity4(int32_t Storey, TKeisanMain& Root);

// The figures SumLineSpanValues sums.
enum TLineSpanSum : int {
    kSumWeight = 0,
    kSumWeightMoment = 1,
    kSumWindForce = 2,
    kSumWindMoment = 3,
    kSumAllowShear = 4,     // lines only
    kSumStiffness = 5,      // lines only
    kSumStiffMoment = 6,    // lines only
    kSumVertElevArea = 7,   // vertical projected area
    kSumSlopeElevArea = 8,  // sloped projected area
    kSumSpanElevArea = 9,   // span projected area, spans only
};

// One figure (TLineSpanSum) summed over the lines and spans of a storey and
// direction (0 X, 1 Y).
double SumLineSpanValues(int Kind, uint8_t Direction, int32_t Storey, int Sense, const TKeisanMain& Root);
// Group 0: Σ LineP (WindLineP); group 1: Σ LineShearQ (WindShearQ).
double SumLineForce(int Group, bool Wind, int Sense, const TList_KeisanStreetData& Lines);
// Over the first (lines - 1) spans: Σ of the (+) end's (End +1) or the (-)
// end's (End -1) correction base.
double SumSpanCorrBase(bool Wind, int Sense, int End, const TList_KeisanSectionData& Spans,
                       const TList_KeisanStreetData& Lines);
// (V - P - α2) / (α1 - α2), 0.5 when α1 and α2 agree.
double CalcCAlpha(bool Wind, int Sense, const TKeisanEccentData& Record);
// The factor Fe of an eccentricity ratio: 1.0 to 1.5 between 0.15 and 0.3.
double EccentFactorFe(double Re);
// Height of storey s in mm.
double CalcStoreyHeightMm(const BuildingModel& Building, int32_t Storey);
