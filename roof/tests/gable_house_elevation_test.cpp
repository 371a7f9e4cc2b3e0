// A gable house of two and of three storeys, its roof solved as
// 屋根面[自動生成] solves it, turned a hair about a point a kilometre off:
// every side's elevation and each storey's 見付 stay as the unturned
// house's, widened only as far as the turn widens the house.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/geometry_routines.h"
#include "model/outlines/projected_faces.h"
#include "model/tests/calc_geometry_fixture.h"
#include "tests/support/houses/roof_body.h"
#include "tests/support/moved_plan.h"

namespace gable_house_elevation {
namespace {

// m2 of elevation faces in world points: the shoelace over (distance along
// the base line, height).
double ElevationM2(const TList_Face3D& Faces, const TSegment2D& Base) {
    const double ang = std::atan2(Base.P2.Y - Base.P1.Y, Base.P2.X - Base.P1.X);
    double s = 0;
    for (int32_t i = 0; i < Faces.Count(); ++i) {
        const TList_Point3D& f = Faces.Face(i);
        TList_Point3D e;
        for (int32_t k = 0; k < f.Count(); ++k) {
            const TPoint3D p = f.Item(k);
            e.AddPoint((p.X - Base.P1.X) * std::cos(ang) + (p.Y - Base.P1.Y) * std::sin(ang), p.Z, 0, 0);
        }
        s += PolygonArea(e.Count(), e.Items());
    }
    return s / 1e10;
}

// The house: every storey the box 5,460 x 3,640 (walls of 105 round it,
// posts at the corners), its floor beams on the box; beam tops 3,150 and
// 5,950 (and 8,750 for the third storey). The roof over the top storey:
// eaves 455 mm outside the south and north walls, gable lines 455 mm
// beyond the east and west walls, 4/10, 89 mm over and 131 under its
// plane (the roof page's defaults): the ridge along X at Y 1,820.
void GableHouse(TCalcHouse& H, int Storeys) {
    OpenBuildInfo().FloorCount = Storeys;
    H.M->LevelHeights[4] = mm(8750);
    OpenFloorLevels() = H.M->LevelHeights;
    for (int s = 1; s <= Storeys; ++s) {
        const Byte st = static_cast<Byte>(s), up = static_cast<Byte>(s + 1);
        H.Ring({{0, 0}, {5460, 0}, {5460, 3640}, {0, 3640}}, st, st, up);
        H.Beam(0, 0, 5460, 0, up), H.Beam(5460, 0, 5460, 3640, up);
        H.Beam(5460, 3640, 0, 3640, up), H.Beam(0, 3640, 0, 0, up);
    }
    for (const double x : {0.0, 1820.0, 3640.0, 5460.0}) {
        TAxisPosRec a{};
        a.Coord = mm(x);
        H.M->AxisPosX.Append(a);
    }
    for (const double y : {0.0, 1820.0, 3640.0}) {
        TAxisPosRec a{};
        a.Coord = mm(y);
        H.M->AxisPosY.Append(a);
    }
    const TPoint2D c[] = {{mm(-455), mm(-455)}, {mm(5915), mm(-455)}, {mm(5915), mm(4095)}, {mm(-455), mm(4095)}};
    const Byte kinds[] = {kKetaEave, kKetaGable, kKetaEave, kKetaGable};
    SolvedRoofBody(*H.M, static_cast<Byte>(Storeys + 1), 1, c, kinds, mm(89), mm(131));
}

struct TFigure {
    std::string Name;
    double M2 = 0;
    double Lowest = 0;  // the figure's lower limit, mm
};

// Each side's whole elevation in both modes and each storey's 見付 above
// its floor + 1,350 mm (union mode), as the calculation takes them.
std::vector<TFigure> Figures(const BuildingModel& M, int Storeys) {
    std::vector<TFigure> r;
    for (Byte d = 0; d < 4; ++d) {
        TSegment2D base;
        if (!ElevationBaseLine(M, d, base)) continue;
        for (const Byte mode : {Byte(1), Byte(0)}) {
            const TElevationSide side(M, 0, mode, d, 0);
            TList_Face3D f;
            side.Faces(&f, cNoLowerLimit, cNoUpperLimit);
            const std::string s = "side " + std::to_string(d) + " mode " + std::to_string(mode);
            r.push_back({s + " whole", ElevationM2(f, base), 0});
            if (mode == 0) continue;
            for (int st = 1; st <= Storeys; ++st) {
                const double lo = M.FloorLevels[static_cast<size_t>(st)] + mm(1350);
                side.Faces(&f, lo, cNoUpperLimit);
                r.push_back({s + " " + std::to_string(st) + "F", ElevationM2(f, base), lo / kMm});
            }
        }
    }
    return r;
}

class GableHouseTurned : public ::testing::TestWithParam<int> {
protected:
    Extended fZeroEps = ZeroEps;
    void SetUp() override { UseEditingZeroEps(); }
    void TearDown() override { ZeroEps = fZeroEps; }
};

INSTANTIATE_TEST_SUITE_P(Storeys, GableHouseTurned, ::testing::Values(2, 3));

// By hand, the walls' part of the east 見付 of the top storey: the walls
// seen across from -52.5 to 3,692.5 (3,745) between the storey's floor +
// 1,350 and the roof level's beam top, 1,450 mm (5,950 - 4,500, or 8,750
// - 7,300): 5.43025 m2; the roof's band and verges above it make up the
// rest, so the figure lies above that.
//
// Turned t, a horizontal line at any height through a figure covers a
// length L cos t at least, and each of the pieces it meets (two where it
// crosses the roof's two slopes, else one) widens by D sin t at most, D
// the house's depth along the view with its eaves (4,550 seen from the
// south or the north, 6,370 from the east or the west). Over a figure
// standing from its lower limit up to the roof's top, below 5,950 + 0.4 x
// 2,275 + 0.089 x 1.077 = 6,956 mm (9,756 for three storeys), taken as
// 7,000 (9,800), H high, the figure A becomes at least A cos t and at most
// A cos t + 2 D H sin t. At 0.01 degrees that is 0.09 % of the top
// storey's east 見付 at most (2 x 6.37 x 2.5 x 1.745e-4 / 6.5); the figures
// are held to 0.1 % there and below. Before, the roof seen nearly edge-on lost its thickness band:
// the east 見付 of the top storey from 6.5047 to 5.4307 m2 at 0.001
// degrees, the walls' part alone.
TEST_P(GableHouseTurned, AboutAFarPointEachFigureStaysAsTheTurnWidensIt) {
    const int storeys = GetParam();
    std::vector<TFigure> at;
    {
        TCalcHouse h;
        GableHouse(h, storeys);
        at = Figures(*h.M, storeys);
    }
    const double top = storeys == 2 ? 7000 : 9800;
    for (const TFigure& f : at) {
        if (f.Name == "side 1 mode 1 " + std::to_string(storeys) + "F") {
            EXPECT_GT(f.M2, 5.43025) << f.Name;
        }
    }
    for (const double deg : {0.001, -0.001, 0.01, 0.1}) {
        TCalcHouse h;
        GableHouse(h, storeys);
        TPlanPlace p;
        p.Degrees = deg;
        p.Cx = mm(1e6), p.Cy = mm(-7e5);
        ASSERT_TRUE(PlaceHouse(*h.M, p).empty());
        const std::vector<TFigure> got = Figures(*h.M, storeys);
        ASSERT_EQ(got.size(), at.size());
        const double t = std::fabs(deg) * std::acos(-1.0) / 180;
        for (size_t k = 0; k < got.size(); ++k) {
            const std::string what = at[k].Name + " turned " + std::to_string(deg);
            const bool south = at[k].Name.rfind("side 0", 0) == 0 || at[k].Name.rfind("side 2", 0) == 0;
            const double D = south ? 4.55 : 6.37, H = (top - at[k].Lowest) / 1000;
            EXPECT_GE(got[k].M2, at[k].M2 * std::cos(t) * (1 - 1e-9)) << what;
            EXPECT_LE(got[k].M2, at[k].M2 * std::cos(t) + 2 * D * H * std::sin(t) + 1e-9) << what;
            if (std::fabs(deg) <= 0.01) {
                EXPECT_NEAR(got[k].M2, at[k].M2, at[k].M2 * 1e-3) << what;
            }
        }
    }
}

}  // namespace
}  // namespace gable_house_elevation
