// The shipped sample turned a hair about the origin, every record's points
// as a plan traced off square gives them: its elevations keep their faces.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/geometry_routines.h"
#include "model/outlines/projected_faces.h"
#include "tests/support/designer_day.h"
#include "tests/support/moved_plan.h"
#include "tests/support/pinned_houses.h"

namespace designer_day {
namespace {

// m2 of elevation faces given in world points, by the shoelace over
// (distance along the base line, height).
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

// A side's figures as the calculation takes them: the whole elevation, each
// storey's 見付 above its floor + 1,350 mm and its band up to the next
// storey's line.
std::vector<double> SideFigures(const BuildingModel& M, Byte Dir) {
    std::vector<double> r;
    TSegment2D base;
    if (!ElevationBaseLine(M, Dir, base)) return r;
    const TElevationSide side(M, 0, 0, Dir, 0);
    TList_Face3D f;
    side.Faces(&f, cNoLowerLimit, cNoUpperLimit);
    r.push_back(ElevationM2(f, base));
    for (int s = 1; s <= M.Info.FloorCount; ++s) {
        const double lo = M.FloorLevels[static_cast<size_t>(s)] + 135000;
        side.Faces(&f, lo, cNoUpperLimit);
        r.push_back(ElevationM2(f, base));
        if (s < M.Info.FloorCount) {
            side.Faces(&f, lo, M.FloorLevels[static_cast<size_t>(s + 1)] + 135000);
            r.push_back(ElevationM2(f, base));
        }
    }
    return r;
}

// The main window's zero tolerance while the figures are taken.
struct TWindowZeroEps {
    Extended Kept = ZeroEps;
    TWindowZeroEps() { UseEditingZeroEps(); }
    ~TWindowZeroEps() { ZeroEps = Kept; }
};

// Each side's figures of the house turned by each angle in turn against
// the unturned house's, within the bounds worked at the suite below.
void ExpectTurnedFigures(BuildingModel& m) {
    const TWindowZeroEps windowEps;
    std::vector<double> at[4];
    double len[4] = {0, 0, 0, 0};
    for (Byte d = 0; d < 4; ++d) {
        at[d] = SideFigures(m, d);
        ASSERT_GE(at[d].size(), 2u) << int(d);
        TSegment2D base;
        ASSERT_TRUE(ElevationBaseLine(m, d, base));
        len[d] = std::hypot(base.P2.X - base.P1.X, base.P2.Y - base.P1.Y);
    }
    double done = 0;
    for (const double deg : {0.001, 0.01, 0.1, 0.5}) {
        TPlanPlace p;
        p.Degrees = deg - done;
        done = deg;
        PlaceHouse(m, p);
        const double t = deg * std::acos(-1.0) / 180;
        for (Byte d = 0; d < 4; ++d) {
            const std::vector<double> got = SideFigures(m, d);
            ASSERT_EQ(got.size(), at[d].size());
            const double lo = std::cos(t), hi = std::cos(t) + 2 * len[(d + 1) % 4] / len[d] * std::sin(t);
            for (size_t k = 0; k < got.size(); ++k) {
                const std::string what = "side " + std::to_string(d) + " figure " + std::to_string(k) +
                                         " turned " + std::to_string(deg);
                EXPECT_GE(got[k], at[d][k] * lo * (1 - 1e-6)) << what;
                EXPECT_LE(got[k], at[d][k] * hi * (1 + 1e-6)) << what;
            }
        }
    }
}

// Each pinned house turned t about the origin: every face stands at its height, so
// a figure grows only as the house seen along a side widens. A plan W wide
// along the side and D deep turned t is seen W cos t + D sin t wide, so
// each figure lies between its unturned value times cos t and times
// cos t + (D / W) sin t; W and D are taken from the unturned base lines (a
// module beyond the house each side), and the bound doubled for the member
// bands at the turned corners and for D / W of a storey narrower than the
// base line. At 0.01 degrees (sin t = 1.745e-4) a figure of a house with
// D / W near 1 stays within 0.035 % of the unturned one (the sample's 1F
// 見付 31.7063 to 31.7111 m2, 0.015 %).
// Before, the faces cut at a storey's line lost their sliver pieces between
// members a rounding apart and with them the whole member face: the
// sample's 1F 見付 from 31.7 m2 to 4.06, its 1F band to 0.
class TurnedPinnedHouses : public PinnedOutputs {
protected:
    void Expect(TMakeHouse Make) {
        std::string name;
        TWallCheck check;
        ASSERT_NO_FATAL_FAILURE((this->*Make)(name, check));
        ExpectSaved(name);
    }
    // The house saved under Name opened again and turned.
    void ExpectSaved(const std::string& name) {
        SetOpenProjectDirForTest(gDataPath + name);
        ASSERT_TRUE(LoadBuildingInfo());
        TStringList renumbered;
        LoadProjectData(renumbered);
        ExpectTurnedFigures(*H.Model);
    }
};

TEST_F(TurnedPinnedHouses, TheSample) { Expect(&PinnedOutputs::Sample); }
TEST_F(TurnedPinnedHouses, TheLShapedHouse) { Expect(&PinnedOutputs::LHouse); }
TEST_F(TurnedPinnedHouses, TheHouseWithALeanToAndAVoid) { Expect(&PinnedOutputs::LeanToVoid); }
TEST_F(TurnedPinnedHouses, TheBayHouse) { Expect(&PinnedOutputs::Bay); }
// The three-storey house (EnterTheThreeStoreyHouse), its three storeys'
// 見付 and bands; D / W at most 9.1 / 5.46.
TEST_F(TurnedPinnedHouses, TheThreeStoreyHouse) {
    const std::string name = "三階建ての家";
    ASSERT_NO_FATAL_FAILURE(NewProject(name));
    ASSERT_NO_FATAL_FAILURE(SaveTheThreeStoreyHouse());
    ExpectSaved(name);
}

}  // namespace
}  // namespace designer_day
