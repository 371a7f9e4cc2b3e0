#pragma once

#include <array>
#include <cstdint>

// Calculation settings that the drawing and the calculation read often,
// mirrored from the settings file by LoadCalcEnvGlobals.
extern uint8_t gNValueZatuWall;
extern int32_t gHiuchiKuga;
extern double gWallLineDist;
extern int32_t gMitsu;
extern double gMitsuDist;
// Decimals of the shear, moment and deflection maxima of the stress diagrams.
extern std::array<int32_t, 3> gOuryokuDecimals;
extern uint8_t gEccentWallCompEffic;
extern double gDrawTextSize;

// Reads the settings of the open project (else the master copy) into the
// globals above; the text size is the one of the given calculation kind.
void LoadCalcEnvGlobals(uint8_t CalcKind);
