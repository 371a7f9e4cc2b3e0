// The three-storey house entered through the window as a designer enters
// it (storey count first, then each storey's posts, walls and the beams
// above them, the roof last), calculated against the
// figures worked by hand in the fixture (EnterTheThreeStoreyHouse).

#include "tests/support/designer_day.h"

namespace designer_day {

namespace {

class DesignersDayThreeStoreys : public DesignersDay {};

// The 令第46条 table (heavy roof, three storeys): 0.50 m/m2 on the 1F,
// 0.39 on the 2F and 0.24 on the 3F.
// A wooden house of three storeys is calculated: the page offers no wall
// route for it, and the allowable-stress route checks 令第46条's walls too.
TEST_F(DesignersDayThreeStoreys, AThreeStoreyHouseEnteredThroughTheWindowCalculatesAsWorkedByHand) {
    RoofingProduct();
    LoadMakerMasters();
    EnterTheThreeStoreyHouse();
    const BuildingModel& m = *H.Model;
    // 16 posts a storey; 8 walls a storey along X (three on each side, the
    // middle one apart), 10 along Y; 4 beams a level.
    ASSERT_EQ(m.Columns.Count(), 48) << ::testing::PrintToString(H.Messages());
    ASSERT_EQ(m.Walls.Count(), 48) << ::testing::PrintToString(H.Messages());
    ASSERT_EQ(m.Beams.Count(), 12) << ::testing::PrintToString(H.Messages());
    int braced = 0;
    for (Integer i = 1; i <= m.Walls.Count(); ++i) braced += (m.Walls[i].Flags & (cBraceFirstSlash | cBraceFirstBack)) != 0;
    EXPECT_EQ(braced, 42);
    int faces = 0;
    for (Integer i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Layer == 1) ++faces;
    EXPECT_EQ(faces, 4);  // a hip roof

    ASSERT_NO_FATAL_FAILURE(CalculationPage(cCalcKindAllowable));
    ASSERT_NO_FATAL_FAILURE(Calculate(true));
    const TKeisanMain& r = TestResults();
    // The eaves on the roof beams at 9.15 m; the hip ridge above them by
    // the rise over half the 6.37 m eave span, 0.4 x 3.185 = 1.274.
    EXPECT_NEAR(r.Build.EaveHeight, 9.15, 1e-6);
    EXPECT_NEAR(r.Build.MaxHeight, 9.15 + 1.274, 1e-6);
    const TKeisanWallComp& w = r.WallComp;
    const double required[] = {0.50 * 49.686, 0.39 * 49.686, 0.24 * 49.686};  // 24.843, 19.37754, 11.92464
    const double quarterRequired[] = {0.50 * 12.4215, 0.39 * 12.4215, 0.24 * 12.4215};
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(testing::Message() << "storey " << s);
        EXPECT_NEAR(r.Build.GetFloorArea(s), 49.686, 1e-6);
        EXPECT_NEAR(w.GetSeismicReqWall(s), required[s - 1], 1e-3);
        EXPECT_NEAR(w.GetExistWallX(s), 40.04, 1e-6);
        EXPECT_NEAR(w.GetExistWallY(s), 69.16, 1e-6);
        const TKeisanBalanceXY& bx = *r.Balance.GetBalanceX(s);
        const TKeisanBalanceXY& by = *r.Balance.GetBalanceY(s);
        for (const TKeisanBalancePlusMnus* side : {bx.PlusSide.get(), bx.MinusSide.get()}) {
            EXPECT_NEAR(side->Area, 12.4215, 1e-6);
            EXPECT_NEAR(side->ReqWall, quarterRequired[s - 1], 1e-3);
            EXPECT_NEAR(side->ExistWall46, 20.02, 1e-6);
        }
        for (const TKeisanBalancePlusMnus* side : {by.PlusSide.get(), by.MinusSide.get()}) {
            EXPECT_NEAR(side->Area, 12.4215, 1e-6);
            EXPECT_NEAR(side->ReqWall, quarterRequired[s - 1], 1e-3);
            EXPECT_NEAR(side->ExistWall46, 34.58, 1e-6);
        }
    }
    ClearCalcPhases();
    TestResults().Clear();
}

}  // namespace

}  // namespace designer_day
