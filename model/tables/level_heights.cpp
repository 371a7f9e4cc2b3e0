#include "model/tables/level_heights.h"

#include "core/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "platform/exceptions.h"

TBuildInfoRec gBuildInfo;
std::array<Double, 7> gFloorLevel{};

namespace {

Double Base(Byte level, bool floorLevel) {
    if (floorLevel && level >= 1 && level <= 5 && gBuildInfo.FL[level] != 0) {
        Double sum = 0;
        for (int i = 1; i <= level; ++i) sum += gBuildInfo.FL[static_cast<size_t>(i)];
        return sum;
    }
    return Model().LevelHeight(level);
}

}  // namespace

void DeriveBuildingLevels() {
    BuildingModel& m = Model();
    m.LevelHeights[0] = 0;
    for (size_t i = 1; i <= 6; ++i) m.LevelHeights[i] = m.LevelHeights[i - 1] + gBuildInfo.BL[i];
    gFloorLevel[0] = 0;
    for (size_t i = 1; i <= 5; ++i) gFloorLevel[i] = gFloorLevel[i - 1] + gBuildInfo.FL[i];
    gFloorLevel[6] = m.LevelHeights[6];
    m.ModuleLength = gBuildInfo.Module;
}

Double RangeBottomAboveBase(Byte HeightMode, Double H, Double X1, Double X2) {
    return H - (HeightMode == 1 ? 0 : (X1 > X2 ? X1 : X2));
}

void LevelHeightRange(Byte Level, bool FloorLevel, Byte HeightMode, Double H, Double X1, Double X2,
                      Double& Bottom, Double& Top) {
    Double base = Base(Level, FloorLevel);
    Bottom = base + RangeBottomAboveBase(HeightMode, H, X1, X2);
    Top = Bottom + (X1 > X2 ? X1 : X2);
}

void OpeningHeightRange(const TOpeningRec& o, Double& Bottom, Double& Top) {
    LevelHeightRange(o.Level, o.HeightBase != 0, o.HeightRef, o.Z, o.Height, o.Height1, Bottom, Top);
}

void LevelRelativeHeight(Byte Level, bool FloorLevel, Byte HeightMode, Double Z, Double X1, Double X2,
                         Double& Stored) {
    Double base = Base(Level, FloorLevel);
    Double m = X1 > X2 ? X1 : X2;
    Stored = Z - base - (HeightMode == 1 ? m : 0);
}

void ColumnGrooveDefaults(Byte Side, Byte Storey, int32_t ColumnIndex, TPoint2D& Start, TPoint2D& End,
                          Double& Width, Double& Bottom, Double& Top, Double& Value1, Double& Value2,
                          Double& Size2) {
    if (Side < 1 || Side > 8 || Storey > 5) throw ERangeError("Range check error");
    const BuildingModel& m = Model();
    TColmRec c = m.Columns[ColumnIndex];
    Double colBottom = c.Z1 + m.LevelHeight(c.FloorLo);
    Double colTop = c.Z2 + m.LevelHeight(c.FloorHi);
    // A column whose foot lies below its lower level belongs to the storey below.
    int own = c.FloorLo;
    if (c.FloorLo > 1 && GreaterEps(m.LevelHeight(c.FloorLo), colBottom, 1e-4L)) own = c.FloorLo - 1;

    Double start = m.LevelHeight(Storey), end = m.LevelHeight(Storey + 1);
    if (colBottom > start || Storey == own) start = colBottom;
    if (colTop < end) end = colTop;
    Bottom = start - m.LevelHeight(Storey);
    Top = end - m.LevelHeight(Storey);

    Width = 1500;
    Size2 = 3000;
    Value1 = 0;
    Value2 = 0;

    TPoint2D ring[5];
    PointMemberOutline(c.Pos, ring, c.Width, c.Depth, 0);
    int corner = Side / 2;
    int e = (Side % 2 == 1) ? 1 : -1;
    TPoint2D from = ring[corner], to = ring[corner + e];
    Double theta = Pt_Angle(from.X, from.Y, to.X, to.Y);
    Double inward = theta + e * (cPi / 2);
    Start = Pt_Polar(from, inward, Width / 2);
    End = Pt_Polar(Pt_Polar(from, theta, 100), inward, Width / 2);
}
