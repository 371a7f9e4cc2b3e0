#pragma once

// The flat roof (陸屋根): an outline split by a straight division line into
// two mono-pitch parts that rise from a duct band along the line. Each part
// gets its eave lines, a roof body, faces in the three face sets and roof
// lines. Lengths are hundredths of a millimetre, the slope scaled by 100.

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "model/tables/roof_records.h"
#include "platform/types.h"

class BuildingModel;

struct TFlatRoofSpec {
    TPoint2D DivisionStart, DivisionEnd;
    bool DuctUpper = true;  // 上
    Byte PositionType = 0;
    Double DuctWidth = 0, DuctHeight = 0;
    Double EaveOverhang = 0, VergeOverhang = 0, RidgeOverhang = 0;
    Double ThickTop = 0, ThickBottom = 0;
    Double SlopeNum = 0, SlopeDen = 0;
    Double OffsetX = 0, OffsetY = 0;
    Byte Storey = 1;
    Byte SoffitShape = 0, EaveEndShape = 0;
    std::vector<TPoint2D> Outline;  // the corners, not closed (at most 40)
    // The face attributes from FinishLoadCode to PurlinPitch.
    TRoofFaceRec Attributes{};
    // Parapet walls round the outline: thickness, the top above the highest
    // face corner and the bottom below the storey level.
    bool Parapet = false;
    Double ParapetThickness = 10500, ParapetTop = 0, ParapetBottom = 0;
};

// The plan overhang of an eave measured by "軒出寸法の押え方" (Rise and Run
// as slope values, Thickness the sum of both roof thicknesses).
double FlatRoofPlanOverhang(Byte EaveEndShape, double Overhang, double Rise, double Run, double Thickness);

// The number of parts that received a roof body. Parapet walls (wall type
// 8) stand on the outline moved out by half their thickness plus the
// overhangs, except along a wall-side roof line.
Integer GenerateFlatRoof(BuildingModel& building, const TFlatRoofSpec& Spec);

// N eave-line IDs no eave line uses, lowest first (ERangeError when there
// are not that many), taken before anything is written.
std::vector<Byte> FreeKetaIds(const BuildingModel& building, int32_t N);
