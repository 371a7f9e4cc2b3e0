// Dimension lines entered on the plan through the command harness.

#include "commands/drawings/dimension_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/shapes/dimension_lines.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "tests/support/harness/command_harness.h"

namespace {

// Plan coordinates count hundredths of a millimetre, so 182000 is 1820 mm. This factor brings the
// roof heights checked below into the same unit.
constexpr double kMm = 100;

// The list is reached through the shared plan lists, not through the harness, so lines left by one
// test would still be there for the next. The fixture therefore clears it before and after.
TList_Dimensions& Dims() { return *PlanCoreLists().Dimensions; }

class DimensionInput : public ::testing::Test {
protected:
    DimensionInput() {
        H.Core.SetGridDivision(0);
        Dims().Clear();
    }
    ~DimensionInput() override { Dims().Clear(); }
    TCommandHarness H;
};

TEST(DimensionQuadrantClass, Bounds) {
    const struct {
        double A;
        // A quadrant includes its lower bound and excludes its upper one: 44.9 gives 1 and 45
        // gives 2. Quadrant 1 wraps round zero, so 315 and 359 count as 1 again.
        int Q;
    } cases[] = {{0, 1}, {44.9, 1}, {45, 2}, {134.9, 2}, {135, 3}, {225, 4}, {315, 1}, {359, 1}};
    for (const auto& c : cases) EXPECT_EQ(DimensionQuadrant(c.A), c.Q) << c.A;
}

TEST(DimensionChainPieces, LabelsPositionsAndTheBaseSegment) {
    // 0 .. 3640 with 910 and 1820: 910, 1820, 3640 as running totals.
    const auto p = DimensionChain({0, 0}, {364000, 0}, {{182000, 5000}, {91000, -3000}}, true);
    // The inner points come back in order along the base line, although 1820 was passed before
    // 910. A label is the distance from the start, 364000 / 100 = 3640 for the last piece.
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].Label, "910");
    EXPECT_EQ(p[1].Label, "1820");
    EXPECT_EQ(p[2].Label, "3640");
    EXPECT_EQ(p[0].Position, 1);
    EXPECT_EQ(p[1].Position, 2);
    EXPECT_EQ(p[2].Position, 4);
    EXPECT_DOUBLE_EQ(p[0].P2.Y, 0);  // dropped onto the base line
    // A point beyond the end and a repeated one give no extra piece.
    const auto q = DimensionChain({0, 0}, {364000, 0}, {{500000, 0}, {91000, 0}, {91050, 0}}, false);
    // 500000 lies past the end and 91050 is 0.5 mm from 91000, which leaves two pieces: 0 to 91000
    // and 91000 to 364000.
    ASSERT_EQ(q.size(), 2u);
    EXPECT_DOUBLE_EQ(q[1].P2.X, 364000);
    EXPECT_EQ(q[0].Position, 0);
    EXPECT_EQ(q[0].Label, "");
}

TEST_F(DimensionInput, OneDimensionOnTheSideOfThePointer) {
    H.Start(cOpDtld_Inp);
    H.Click({0, 0});
    H.Click({182000, 0});
    H.Move({91000, -60000});
    H.Click({91000, -60000});
    ASSERT_EQ(Dims().Count(), 1);
    const TDimensions* d = Dims().GetItem(0);
    EXPECT_DOUBLE_EQ(d->P2.X, 182000);
    EXPECT_DOUBLE_EQ(d->P3.Y, -60000);  // the dimension line below the points
    EXPECT_EQ(d->ShownText(), "1820");
    EXPECT_EQ(H.CallsOf(ceRelease).back().Result, crModelChanged);
}

TEST_F(DimensionInput, ChainOfRunningTotals) {
    H.Start(cOpDtld_Inp2);
    H.Click({0, 0});
    H.Click({546000 * 1.0, 0});
    H.Move({273000, 50000});
    H.Click({273000, 50000});
    H.Click({182000, 0});
    H.Click({182000, 20});  // within 1 mm of the last: not taken
    H.Click({364000, 0});
    // The second click already fixed the end of the chain, so the two inner points accepted
    // afterwards make three pieces.
    H.Confirm();
    ASSERT_EQ(Dims().Count(), 3);
    std::vector<std::string> labels;
    std::vector<int> positions;
    for (int i = 0; i < 3; ++i) {
        labels.push_back(Dims().GetItem(i)->Text);
        positions.push_back(Dims().GetItem(i)->TextPosKind);
        EXPECT_EQ(Dims().GetItem(i)->Number, 1);  // one chain group
        EXPECT_DOUBLE_EQ(Dims().GetItem(i)->P3.Y, 50000);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1820", "3640", "5460"}));
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 4}));
    // A piece starts where the one before it ended: this one is 1820 mm long, from 182000 to
    // 364000, while its label shows the running total 3640.
    EXPECT_DOUBLE_EQ(Dims().GetItem(1)->P1.X, 182000);
    EXPECT_DOUBLE_EQ(Dims().GetItem(1)->P2.X, 364000);
}

TEST_F(DimensionInput, CollectedPointsAlongTheBoxSideFacingThePointer) {
    H.Start(cOpDtld_Inp1);
    H.Click({0, 0});
    H.Click({0, 0});  // counted once
    H.Click({100000, 50000});
    H.Click({200000, 100000});
    H.Confirm();
    H.Move({100000, 300000});  // above the box
    H.Click({100000, 300000});
    ASSERT_EQ(Dims().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        // The points span y from 0 to 100000 and the pointer stands at 300000, so both lines are
        // measured along the upper side of that box.
        EXPECT_DOUBLE_EQ(Dims().GetItem(i)->P1.Y, 100000);
        EXPECT_DOUBLE_EQ(Dims().GetItem(i)->P2.Y, 100000);
        EXPECT_EQ(Dims().GetItem(i)->Text, "");
    }
    EXPECT_DOUBLE_EQ(Dims().GetItem(0)->P2.X, 100000);
}

TEST_F(DimensionInput, RoofDimensionCarriesThePlaneHeights) {
    auto& faces = H.Model->RoofFaces;
    TRoofFaceRec f{};
    f.Floor = 1;
    f.Layer = 1;
    f.Flags = 1024;
    f.FaceNo = 7;
    // z = 0.5·x mm: 0.5x - z = 0.
    f.PlaneA = 0.5;
    f.PlaneB = 0;
    f.PlaneC = -1;
    f.PlaneD = 0;
    const TPoint2D ring[5] = {{0, 0}, {400000, 0}, {400000, 400000}, {0, 400000}, {0, 0}};
    f.PointCount = 4;
    for (size_t j = 0; j < 5; ++j) f.Outline.set(j, ring[j]);
    const int32_t at = faces.Append(f);
    H.Start(cOpDtldR_Inp);
    // The first click picks the roof face and marks it. The next two give the measured points and
    // the last one places the line, after which the mark is gone.
    H.Click({200000, 200000});
    ASSERT_EQ(+faces[at].Mark, 1);
    H.Click({100000, 100000});
    H.Click({300000, 100000});
    H.Move({200000, 150000});
    H.Click({200000, 150000});
    ASSERT_EQ(Dims().Count(), 1);
    const TDimensions* d = Dims().GetItem(0);
    // With z = 0.5x, the point at x = 100000 lies at 50000, or 500 mm, and the one at 300000 at
    // 1500 mm.
    EXPECT_NEAR(d->Z1, 500 * kMm, 1e-6);
    EXPECT_NEAR(d->Z2, 1500 * kMm, 1e-6);
    EXPECT_EQ(d->CmdWord, 7);
    EXPECT_EQ(+faces[at].Mark, 0);
}

}  // namespace
