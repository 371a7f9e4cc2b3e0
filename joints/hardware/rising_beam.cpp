/*
 * Looks up the hanger rank and the band offset of a rising beam in fixed tables, keyed by the roof
 * pitch over the beam. The pitch comes from the roof body of a face found at the beam's midpoint.
 * The functions taking a model only gather pitch and depth and hand them to the two table
 * functions, which work on plain numbers. Both tables are indexed by width case first and pitch
 * class second. Table entries are in mm while lengths passed in and out are hundredths of a mm, so
 * each lookup converts by 100.
 */
#include "joints/hardware/rising_beam.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"

namespace {

// Far below the length unit of a hundredth of a mm, so it absorbs rounding noise without merging
// distinct sizes.
constexpr double kEps = 1e-4;

// Rank, and the least depth in mm of the member butted into at the beam's
// higher and at its lower end; rank 0 where no hanger serves.
struct TRankCell {
    int32_t Rank, Higher, Lower;
};

// Beam depths in mm. The position in this list is the third index of kRankTable, so both must
// change together. A depth that is not listed, such as 200, has no hanger.
constexpr std::array<double, 8> kDepthClasses{150, 180, 210, 240, 270, 300, 330, 360};

// [width case: 0 not 120 mm, 1 120 mm][pitch class 1.0 .. 12.5][depth class]
constexpr TRankCell kRankTable[2][24][8] = {
    {
        {{0, 0, 0}, {1, 210, 180}, {2, 240, 210}, {2, 270, 240}, {3, 300, 270}, {3, 330, 300}, {4, 360, 330}, {0, 0, 0}},  // 1
        {{1, 180, 150}, {1, 210, 180}, {2, 240, 210}, {2, 270, 240}, {3, 300, 270}, {3, 330, 300}, {4, 360, 330}, {0, 0, 0}},  // 1.5
        {{1, 180, 150}, {1, 210, 180}, {2, 240, 210}, {2, 270, 240}, {3, 300, 270}, {3, 330, 300}, {4, 360, 330}, {0, 0, 0}},  // 2
        {{1, 180, 150}, {1, 210, 180}, {2, 240, 210}, {2, 270, 240}, {3, 300, 270}, {3, 330, 300}, {4, 360, 330}, {0, 0, 0}},  // 2.5
        {{1, 180, 150}, {1, 210, 180}, {2, 240, 210}, {2, 270, 240}, {3, 300, 270}, {3, 330, 300}, {4, 360, 330}, {0, 0, 0}},  // 3
        {{1, 180, 150}, {1, 210, 180}, {2, 240, 210}, {2, 270, 240}, {3, 300, 270}, {3, 330, 300}, {4, 360, 330}, {0, 0, 0}},  // 3.5
        {{1, 180, 150}, {1, 210, 180}, {2, 270, 210}, {0, 0, 0}, {3, 330, 270}, {0, 0, 0}, {4, 390, 330}, {0, 0, 0}},  // 4
        {{1, 210, 150}, {0, 0, 0}, {2, 270, 210}, {0, 0, 0}, {3, 330, 270}, {0, 0, 0}, {4, 390, 360}, {0, 0, 0}},  // 4.5
        {{1, 210, 150}, {0, 0, 0}, {2, 270, 210}, {0, 0, 0}, {3, 330, 300}, {0, 0, 0}, {4, 420, 360}, {0, 0, 0}},  // 5
        {{1, 210, 150}, {0, 0, 0}, {2, 270, 210}, {0, 0, 0}, {3, 360, 300}, {0, 0, 0}, {4, 420, 360}, {0, 0, 0}},  // 5.5
        {{0, 0, 0}, {1, 240, 180}, {0, 0, 0}, {2, 300, 240}, {3, 330, 270}, {0, 0, 0}, {4, 420, 360}, {0, 0, 0}},  // 6
        {{0, 0, 0}, {1, 240, 180}, {0, 0, 0}, {2, 330, 240}, {3, 360, 300}, {0, 0, 0}, {4, 420, 360}, {0, 0, 0}},  // 6.5
        {{0, 0, 0}, {1, 270, 180}, {0, 0, 0}, {2, 330, 270}, {3, 360, 300}, {0, 0, 0}, {4, 450, 360}, {0, 0, 0}},  // 7
        {{0, 0, 0}, {1, 270, 180}, {0, 0, 0}, {2, 330, 270}, {3, 390, 300}, {0, 0, 0}, {4, 450, 390}, {0, 0, 0}},  // 7.5
        {{0, 0, 0}, {1, 270, 180}, {0, 0, 0}, {2, 360, 270}, {3, 390, 300}, {0, 0, 0}, {4, 450, 390}, {0, 0, 0}},  // 8
        {{0, 0, 0}, {0, 0, 0}, {1, 300, 210}, {2, 330, 240}, {0, 0, 0}, {3, 420, 330}, {4, 450, 360}, {0, 0, 0}},  // 8.5
        {{0, 0, 0}, {0, 0, 0}, {1, 300, 210}, {2, 360, 270}, {0, 0, 0}, {3, 420, 330}, {4, 480, 390}, {0, 0, 0}},  // 9
        {{0, 0, 0}, {0, 0, 0}, {1, 330, 240}, {2, 360, 270}, {0, 0, 0}, {3, 450, 360}, {4, 480, 390}, {0, 0, 0}},  // 9.5
        {{0, 0, 0}, {0, 0, 0}, {1, 330, 210}, {2, 360, 240}, {0, 0, 0}, {3, 450, 330}, {4, 480, 390}, {0, 0, 0}},  // 10
        {{0, 0, 0}, {0, 0, 0}, {1, 330, 210}, {2, 360, 270}, {0, 0, 0}, {3, 450, 360}, {4, 510, 390}, {0, 0, 0}},  // 10.5
        {{0, 0, 0}, {0, 0, 0}, {1, 330, 240}, {2, 390, 270}, {0, 0, 0}, {3, 480, 360}, {4, 510, 390}, {0, 0, 0}},  // 11
        {{0, 0, 0}, {0, 0, 0}, {1, 360, 240}, {2, 390, 270}, {0, 0, 0}, {3, 480, 360}, {4, 540, 420}, {0, 0, 0}},  // 11.5
        {{0, 0, 0}, {0, 0, 0}, {1, 360, 240}, {2, 420, 300}, {0, 0, 0}, {3, 510, 390}, {4, 540, 420}, {0, 0, 0}},  // 12
        {{0, 0, 0}, {0, 0, 0}, {1, 360, 240}, {2, 420, 300}, {3, 480, 330}, {0, 0, 0}, {4, 570, 450}, {0, 0, 0}},  // 12.5
    },
    {
        {{0, 0, 0}, {1, 210, 180}, {2, 240, 210}, {2, 270, 240}, {3, 300, 270}, {3, 330, 300}, {4, 360, 330}, {4, 390, 360}},  // 1
        {{1, 180, 150}, {1, 210, 180}, {2, 240, 210}, {2, 270, 240}, {3, 300, 270}, {3, 330, 300}, {4, 360, 330}, {4, 390, 360}},  // 1.5
        {{1, 180, 150}, {1, 210, 180}, {2, 240, 210}, {2, 270, 240}, {3, 300, 270}, {3, 330, 300}, {4, 360, 330}, {4, 390, 360}},  // 2
        {{1, 180, 150}, {1, 210, 180}, {2, 240, 210}, {2, 270, 240}, {3, 300, 270}, {3, 330, 300}, {4, 360, 330}, {4, 390, 360}},  // 2.5
        {{1, 180, 150}, {1, 210, 180}, {2, 240, 210}, {2, 270, 240}, {3, 300, 270}, {3, 330, 300}, {4, 360, 330}, {4, 390, 360}},  // 3
        {{1, 180, 150}, {1, 210, 180}, {2, 240, 210}, {2, 270, 240}, {3, 300, 270}, {3, 360, 300}, {4, 390, 330}, {4, 420, 360}},  // 3.5
        {{1, 180, 150}, {1, 240, 180}, {2, 270, 210}, {0, 0, 0}, {3, 330, 270}, {0, 0, 0}, {4, 390, 330}, {0, 0, 0}},  // 4
        {{1, 210, 150}, {0, 0, 0}, {2, 270, 210}, {0, 0, 0}, {3, 330, 270}, {0, 0, 0}, {4, 390, 360}, {0, 0, 0}},  // 4.5
        {{0, 0, 0}, {1, 240, 180}, {2, 270, 210}, {0, 0, 0}, {3, 330, 270}, {0, 0, 0}, {4, 420, 360}, {0, 0, 0}},  // 5
        {{0, 0, 0}, {1, 240, 180}, {0, 0, 0}, {2, 300, 240}, {3, 330, 270}, {0, 0, 0}, {4, 420, 360}, {0, 0, 0}},  // 5.5
        {{0, 0, 0}, {1, 240, 180}, {0, 0, 0}, {2, 300, 240}, {0, 0, 0}, {3, 390, 300}, {4, 420, 330}, {0, 0, 0}},  // 6
        {{0, 0, 0}, {1, 240, 180}, {0, 0, 0}, {2, 330, 240}, {0, 0, 0}, {3, 390, 300}, {4, 420, 360}, {0, 0, 0}},  // 6.5
        {{0, 0, 0}, {1, 270, 180}, {0, 0, 0}, {2, 330, 240}, {0, 0, 0}, {3, 420, 330}, {4, 450, 360}, {0, 0, 0}},  // 7
        {{0, 0, 0}, {0, 0, 0}, {1, 300, 210}, {2, 330, 240}, {0, 0, 0}, {3, 420, 330}, {4, 450, 360}, {0, 0, 0}},  // 7.5
        {{0, 0, 0}, {0, 0, 0}, {1, 300, 210}, {2, 360, 240}, {0, 0, 0}, {3, 420, 300}, {4, 480, 360}, {0, 0, 0}},  // 8
        {{0, 0, 0}, {0, 0, 0}, {1, 300, 210}, {2, 360, 240}, {0, 0, 0}, {3, 420, 330}, {4, 480, 360}, {0, 0, 0}},  // 8.5
        {{0, 0, 0}, {0, 0, 0}, {1, 300, 210}, {0, 0, 0}, {2, 390, 270}, {3, 420, 330}, {0, 0, 0}, {4, 510, 390}},  // 9
        {{0, 0, 0}, {0, 0, 0}, {1, 330, 210}, {0, 0, 0}, {2, 420, 300}, {3, 450, 330}, {4, 480, 360}, {0, 0, 0}},  // 9.5
        {{0, 0, 0}, {0, 0, 0}, {1, 330, 210}, {0, 0, 0}, {2, 420, 300}, {3, 450, 330}, {4, 480, 360}, {0, 0, 0}},  // 10
        {{0, 0, 0}, {0, 0, 0}, {1, 330, 210}, {0, 0, 0}, {2, 420, 300}, {3, 480, 330}, {4, 510, 390}, {0, 0, 0}},  // 10.5
        {{0, 0, 0}, {0, 0, 0}, {1, 360, 210}, {0, 0, 0}, {2, 450, 300}, {3, 480, 360}, {4, 540, 390}, {0, 0, 0}},  // 11
        {{0, 0, 0}, {0, 0, 0}, {1, 360, 210}, {0, 0, 0}, {2, 450, 300}, {3, 480, 360}, {4, 540, 390}, {0, 0, 0}},  // 11.5
        {{0, 0, 0}, {0, 0, 0}, {1, 360, 210}, {0, 0, 0}, {2, 450, 300}, {3, 510, 360}, {4, 540, 420}, {0, 0, 0}},  // 12
        {{0, 0, 0}, {0, 0, 0}, {1, 390, 240}, {0, 0, 0}, {2, 480, 330}, {3, 510, 360}, {4, 570, 420}, {0, 0, 0}},  // 12.5
    },
};
// In mm, by width case and pitch class. The values do not rise steadily with the pitch: the first
// row falls from 26.24 at class 5.5 to 13.46 at class 6. A value between two classes therefore
// can't be interpolated.
constexpr double kBaseOffset[2][24] = {
    {2.97, 6.59, 10.29, 2.08, 5.95, 9.88, 13.89, 17.95, 22.07, 26.24, 13.46, 17.71, 21.99, 26.31, 26.64, 12, 16.37, 20.75, 5.14, 9.54, 13.95, 18.36, 22.77, 27.18},
    {3.72, 7.71, 11.79, 3.96, 8.2, 12.51, 16.89, 21.33, 25.82, 20.37, 14.96, 19.58, 24.24, 21.93, 26.64, 18.37, 13.12, 17.88, 12.64, 17.42, 22.2, 16.98, 21.77, 26.55},
};

// The first pitch class at or above P, or -1.
int PitchClass(double P) {
    // Class j stands for a pitch of 1.0 + 0.5 * j, and a pitch between two classes goes to the
    // steeper one: 4.2 is above 4.0 (j = 6), so it gets j = 7, the row for 4.5. Pitches below 1.0
    // share class 0.
    for (int j = 0; j < 24; ++j)
        if (LessEqEps(P, 1.0 + 0.5 * j, kEps)) return j;
    // Steeper than 12.5. Callers must test for this before indexing, and they answer 0.
    return -1;
}

// Only a width of 120 mm selects the second half of the tables; 105 mm and 150 mm both give case
// 0.
int WidthCase(double W) { return EqualEps(W, 12000, kEps) ? 1 : 0; }

}  // namespace

// The beam is judged by its midpoint alone. Faces are tried in table order and the first that fits
// decides; no search is made for the nearest or steepest one.
double RisingBeamPitch(BuildingModel& Building, Integer Beam) {
    BuildingModel& md = Building;
    TBuzaiInfoRec b;
    GetMemberInfo(md, Beam, b);
    // The top is interpolated between the two ends and then measured from the level of the start
    // floor, to be comparable with the plane heights of faces on that floor.
    const TPoint2D mid = Pt_Mid(b.P1, b.P2);
    const double h = InterpolateAlongSegment(b.P1.X, b.P1.Y, b.ZTopS, b.P2.X, b.P2.Y, b.ZTopE, mid.X, mid.Y) -
                     md.LevelHeight(b.FloorS);
    const Byte group = RoofMemberCategory(kKindNoboriBari);
    for (int32_t i = 1; i <= md.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = md.RoofFaces[i];
        if (f.Floor != b.FloorS || f.Layer != group) continue;
        const int32_t count = f.PointCount;
        // The clamp bounds the outline reads to indices 0 to 50 whatever count the record holds.
        // The ring takes n + 1 points, and its closing point is read from the outline too, not
        // copied from the first.
        const int32_t n = std::clamp<int32_t>(count, 0, 50);
        if (n < 3) continue;
        std::vector<TPoint2D> ring(static_cast<size_t>(n) + 1);
        for (int32_t k = 0; k <= n; ++k) ring[static_cast<size_t>(k)] = f.Outline.get(static_cast<size_t>(k));
        if (Poly_PointInside(mid, ring.data(), n) != 3) continue;
        // The plane is evaluated in mm, hence the division of the coordinates and the
        // multiplication of the result by 100.
        const double plane = 100 * PlaneHeightAtRaw(mid.X / 100, mid.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
        // A face level with the beam's top, or above it, is passed over and the search goes on.
        // With the top at 3000 mm, a plane at 2999.5 mm is skipped and one at 2990 mm is taken.
        if (!LessEps(100, h - plane, kEps)) continue;
        const int32_t r = FindRoofBody(md, f.RoofBodyID);
        // A missing body ends the search with 0; later faces are not tried once one has matched.
        if (r <= 0) return 0;
        const TRoofBodyRec body = md.RoofBodies[r];
        if (IsZeroEps(body.SlopeDen)) return 0;
        // A slope of 4 in 10 gives 4 * 1000 / 10 = 400, and so a pitch of 4.0.
        return Div100(body.SlopeNum * 1000 / body.SlopeDen);
    }
    return 0;
}

// Pitch 4.2, beam depth 21000 and host width 12000 lead to the cell {2, 270, 210}. At the higher
// end a host depth of 27000 gives rank 2 and 24000 gives 0, while at the lower end 24000 is enough
// for rank 2.
int32_t RisingBeamRankAt(double Pitch, double BeamDepth, bool HigherEnd, double HostDepth, double HostWidth,
                         double& Drop) {
    Drop = 0;
    if (!LessEps(0, Pitch, kEps)) return 0;
    // Set before the class and depth checks, so a caller gets a drop even when the rank turns out
    // 0. A pitch of exactly 7.5 already takes the larger value.
    Drop = LessEps(Pitch, 7.5, kEps) ? 6000 : 12000;
    const int j = PitchClass(Pitch);
    if (j < 0) return 0;
    int i = -1;
    for (size_t k = 0; k < kDepthClasses.size() && i < 0; ++k)
        if (EqualEps(kDepthClasses[k] * 100, BeamDepth, kEps)) i = static_cast<int>(k);
    if (i < 0) return 0;
    const TRankCell& c = kRankTable[WidthCase(HostWidth)][j][i];
    const double least = (HigherEnd ? c.Higher : c.Lower) * 100.0;
    // An empty cell needs no test of its own: its least depth of 0 passes and its rank of 0 is
    // returned.
    return LessEqEps(least, HostDepth, kEps) ? c.Rank : 0;
}

// Pitch 4 on a column 12000 wide picks 16.89 from the table. The higher end gets 1689; the lower
// end gets 16.89 - 120 / 10 * 4 = -31.11, that is -3111.
double RisingBeamOffsetAt(double Pitch, bool LowerEnd, double ColumnWidth) {
    if (!LessEps(0, Pitch, kEps)) return 0;
    const int j = PitchClass(Pitch);
    if (j < 0) return 0;
    const double b = kBaseOffset[WidthCase(ColumnWidth)][j];
    // The amount taken off is the rise of the slope across the column's width. It uses the actual
    // pitch, not the rounded class that selected the base value.
    return LowerEnd ? Mul100(b - (ColumnWidth / 100) / 10 * Pitch) : Mul100(b);
}

// With no usable roof face the pitch is 0, which makes both the rank and Drop 0.
int32_t RisingBeamHangerRank(BuildingModel& Building, Integer Beam, bool HigherEnd, double HostDepth,
                             double HostWidth, double& Drop) {
    TBuzaiInfoRec b;
    GetMemberInfo(Building, Beam, b);
    return RisingBeamRankAt(RisingBeamPitch(Building, Beam), b.H, HigherEnd, HostDepth, HostWidth, Drop);
}

double RisingBeamRangeOffset(BuildingModel& Building, Integer Beam, bool LowerEnd, double ColumnWidth) {
    return RisingBeamOffsetAt(RisingBeamPitch(Building, Beam), LowerEnd, ColumnWidth);
}
