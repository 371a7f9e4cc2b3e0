// Sheathing boards on a module grid over one face, against a hand layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "roof/geometry/roof_sheathing.h"
#include "roof/tests/roof_fixture.h"

namespace {

// The face (0,0)-(364000,0)-(364000,300000)-(0,300000), its eave along +x,
// slope 4/10, no overhangs.
struct TSheathedFace {
    TRoofFixture r;
    int32_t keta = 0, face = 0;
    TSheathedFace() {
        keta = r.Eave({0, 0}, {364000, 0}, 0, 400, 1000);
        r.RoofBody(0, 0);
        r.Faces(keta, {{0, 0}, {364000, 0}, {364000, 300000}, {0, 300000}}, 0, 0);
        face = r.Face(keta, 1);
    }
};

TEST(SheathingGrid, CentredRowsFromTheEaveMatchTheHandLayout) {
    TSheathedFace s;
    TRoplSection sec;
    sec.Thickness = 1200;
    TRoplGridOptions o;
    o.Base = 0;         // 中心割り
    o.Orientation = 1;  // 横割付: 1820 along the eave
    o.Side = 0;         // 軒側～
    ASSERT_TRUE(LayoutRoplOnGrid(Model(), cKindSheathing, s.face, 91000, 182000, sec, o));
    const BuildingModel& m = *s.r.M;
    ASSERT_EQ(m.Ropl.Count(), 8);
    // 910 mm up the slope is 910 x 10 / sqrt(116) mm in plan.
    const double row = 91000 * 10 / std::sqrt(116.0);
    EXPECT_NEAR(row, 84491.4, 0.05);
    std::set<double> xs;
    std::vector<double> heights;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec p = m.Ropl[i];
        SCOPED_TRACE(i);
        ASSERT_EQ(int(p.PointCount), 4);
        double x1 = 1e18, x2 = -1e18, y1 = 1e18, y2 = -1e18;
        for (size_t k = 0; k < 4; ++k) {
            const TPoint2D q = p.Outline[k];
            x1 = std::min(x1, q.X), x2 = std::max(x2, q.X), y1 = std::min(y1, q.Y), y2 = std::max(y2, q.Y);
        }
        xs.insert(std::round(x1)), xs.insert(std::round(x2));
        heights.push_back(y2 - y1);
        EXPECT_NEAR(x2 - x1, 182000, 1e-6);
        for (size_t k = 0; k < 4; ++k) {
            const TPoint2D a = p.Outline[k], b = p.Outline[k + 1];
            const Byte kind = p.EdgeKinds[k];
            const auto at = [](double V, double W) { return std::fabs(V - W) < 1e-6; };
            const bool onOutline = (at(a.Y, b.Y) && (at(a.Y, 0) || at(a.Y, 300000))) ||
                                   (at(a.X, b.X) && (at(a.X, 0) || at(a.X, 364000)));
            if (std::fabs(a.Y) < 1e-6 && std::fabs(b.Y) < 1e-6) {
                EXPECT_EQ(int(kind), 0);  // the eave
            }
            if (!onOutline) {
                EXPECT_EQ(int(kind), 99);  // an inner joint
            }
        }
    }
    // The joint at the middle of the eave.
    EXPECT_EQ(xs, (std::set<double>{0, 182000, 364000}));
    std::sort(heights.begin(), heights.end());
    EXPECT_NEAR(heights.front(), 300000 - 3 * row, 1e-6);
    EXPECT_NEAR(300000 - 3 * row, 46525.9, 0.05);
    EXPECT_NEAR(heights.back(), row, 1e-6);
}

TEST(SheathingGrid, ALayoutReplacesTheOldBoardsOfItsFace) {
    TSheathedFace s;
    TRoplSection sec;
    TRoplGridOptions o;
    o.Orientation = 1;
    ASSERT_TRUE(LayoutRoplOnGrid(Model(), cKindSheathing, s.face, 91000, 182000, sec, o));
    ASSERT_TRUE(LayoutRoplOnGrid(Model(), cKindSheathing, s.face, 91000, 182000, sec, o));
    EXPECT_EQ(s.r.M->Ropl.Count(), 8);
    // A board size read as 0 removes the old boards and lays none.
    EXPECT_TRUE(LayoutRoplOnGrid(Model(), cKindSheathing, s.face, 0, 182000, sec, o));
    EXPECT_EQ(s.r.M->Ropl.Count(), 0);
    EXPECT_FALSE(LayoutRoplOnGrid(Model(), cKindSheathing, 0, 91000, 182000, sec, o));
}

}  // namespace
