// The program derives a head tie's end codes from the members its ends bear
// on, each time the wall framing heights are derived again.

#include <gtest/gtest.h>

#include "model/access/member_type_codes.h"
#include "model/generation/derived_refresh.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "tests/support/started_window.h"

namespace {

// Two storeys: levels 0, 450 (sill top), 3000 and 5800 mm. A head tie of
// 45 × 105 rising 1000 mm over 2050 mm, its top 3105 mm over its start
// (95, 0) and 4105 mm over its end (3000, 0), above the 2F level; a beam
// 105 × 240 across its foot at X 1000 mm, top 3000 mm. By hand: the tie's
// underside (and its top, 21.525 mm before the start) reach the beam's top,
// 300 mm of the start: the start bears on a top face (0); nothing within
// 300 mm of the end (-1). The tie had stored 5 and 5.
struct HeadTieEnds : ::testing::Test {
    TStartedWindow Started;
    BuildingModel& M = Started.Window.Core().Building();
    TBuildInfoRec Info = OpenBuildInfo();
    int32_t Tie = 0;
    void SetUp() override {
        OpenBuildInfo().FloorCount = 2;
        M.LevelHeights = {0, 45000, 300000, 580000, 580000, 580000, 580000};
        Tie = M.Hagara.Append();
        THagaraRec& r = M.Hagara[Tie];
        r.FrameKind = kFrameAtamaTsunagi;
        r.FloorLo = r.FloorHi = 2;
        r.P1 = {95000, 0}, r.P2 = {300000, 0};
        r.Z1 = 10500, r.Z2 = 110500;
        r.Width = 4500, r.Depth = 10500;
        M.Hagara.Par(Tie) = THagaraEndRec{5, 5};
    }
    void TearDown() override { OpenBuildInfo() = Info; }
    void AddFootBeam() {
        TBeamRec b{};
        b.Line = {{100000, -50000}, {100000, 50000}};
        b.Width = 10500;
        b.Depth = 24000;
        b.Floor = 2;
        AddBeam(M, b, 0, 0);
    }
    std::pair<int, int> Codes() const { return {M.Hagara.Par(Tie).Code1, M.Hagara.Par(Tie).Code2}; }
};

}  // namespace

TEST_F(HeadTieEnds, EachEndTakesTheWayItBearsOnTheMembersAroundIt) {
    // Before the beam: nothing bears either end.
    RecalcWallFramingHeights(M);
    EXPECT_EQ(Codes(), std::make_pair(-1, -1));
    AddFootBeam();
    RecalcWallFramingHeights(M);
    EXPECT_EQ(Codes(), std::make_pair(0, -1));
    // Twice: the same.
    RecalcWallFramingHeights(M);
    EXPECT_EQ(Codes(), std::make_pair(0, -1));
}
