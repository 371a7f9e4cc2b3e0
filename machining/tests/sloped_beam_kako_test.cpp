#include "machining/roof_members.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/settings/nc_settings.h"
#include "core/shapes/point_helpers.h"
#include "machining/kako_build.h"
#include "machining/tests/machining_fixture.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"

namespace {

using namespace machining_fixture;
constexpr double cPiHalf = std::numbers::pi / 2;

// Sloped beams of 105 x 240 on storey 2 (level 3300 mm) along X.
class SlopedBeamKako : public ::testing::Test {
protected:
    void SetUp() override { Levels(*model); }
    int32_t Beam(TPoint2D A, double ZA, TPoint2D B, double ZB, Byte Code1 = 0, Byte Code2 = 0) {
        TRosuRec r{};
        r.Kind = kKindNoboriBari;
        r.Floor = 2;
        r.Width = 10500, r.Depth = 24000;
        r.Z1 = ZA, r.Z2 = ZB;
        r.P1 = r.Q1 = A, r.P2 = r.Q2 = B;
        const int32_t i = AddRosu(Model(), r, false);
        TRosuRec stored = model->Rosu[i];
        stored.JointNo1 = Joint(Code1), stored.JointNo2 = Joint(Code2);
        model->Rosu[i] = stored;
        return i;
    }
    static Integer Joint(Byte Code) {
        if (Code == 0) return -1;
        const std::array<Double, 7> values{};
        return AddKanaRec(Model(), 0, Code, 0, values, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    TKakoResultSet Build(int32_t Record) {
        return MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseRosu, Record), *kako);
    }

    TScopedModel model;
    TPrivateFolder folder{"nuperaku-sloped-beam-"};
    std::unique_ptr<TNCSet> set = Settings(folder, 1);
    std::unique_ptr<TKakoData> kako = std::make_unique<TKakoData>();
};

// Both ends at one height: no pitch, the plumb depth is the depth and the
// flat profile is the 1000 x 240 mm side face.
TEST_F(SlopedBeamKako, LevelBeamHasItsDepthPlumbAndNoPitch) {
    const int32_t b = Beam({0, 0}, 0, {100000, 0}, 0);
    ASSERT_EQ(Build(b), 0);
    EXPECT_EQ(kako->KakoKind, 11);
    EXPECT_DOUBLE_EQ(kako->PitchRatio, 0);
    const TSlopedBlock& s = kako->SlopedBlock;
    EXPECT_NEAR(s.SideOutline[0].Y - s.SideOutline[1].Y, 24000, 1e-6);
    EXPECT_NEAR(s.SideOutline[3].Y - s.SideOutline[2].Y, 24000, 1e-6);
    EXPECT_DOUBLE_EQ(s.StartCutAngle, cPiHalf);
    EXPECT_DOUBLE_EQ(s.EndCutAngle, cPiHalf);
    EXPECT_NEAR(kako->Length2, 100000, 1e-6);
    EXPECT_NEAR(kako->Length, 100000, 1e-6);
    EXPECT_NEAR(kako->StockLength, 100000, 1e-6);
    EXPECT_EQ(s.ProfileHigh, 4);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_TRUE(s.Profile[i].X == 0 || std::fabs(s.Profile[i].X - 100000) < 1e-6) << i;
        EXPECT_TRUE(s.Profile[i].Y == 0 || std::fabs(s.Profile[i].Y - 24000) < 1e-6) << i;
    }
    EXPECT_EQ(s.CutCount, 0);
    EXPECT_DOUBLE_EQ(s.PlanOutline[2].Y, 10500);
}

// Rise 40 cm over 1 m: g = 4 (4寸), plumb depth 24 × √(4² + 10²) / 10 =
// 258.49 mm (25849 in hundredths, rounded), α = arctan 0.4. A splice joint (逆鎌継手オス, 36) cuts its end
// square to the axis, a housing (大入れ, 19) or no joint plumb. A member
// recorded from its upper end is taken low end first, its joints staying
// with the ends they belong to.
TEST_F(SlopedBeamKako, EndsCutSquareForSplicesAndPlumbOtherwise) {
    const double alpha = std::atan(0.4), plumb = 25849;
    EXPECT_NEAR(24000 / 10 * std::sqrt(116.0), 25848.79, 0.01);
    struct Case {
        bool Downward;  // recorded from the upper end
        Byte Code1, Code2;
        double StartAngle, EndAngle;
        bool LowSquare, HighSquare;
    };
    for (Case c : {Case{false, 36, 19, cPiHalf, cPiHalf + alpha, true, false},
                   Case{false, 19, 36, cPiHalf - alpha, cPiHalf, false, true},
                   Case{true, 36, 0, cPiHalf - alpha, cPiHalf, false, true}}) {
        SCOPED_TRACE(int(c.Code1) * 100 + c.Code2 + (c.Downward ? 10000 : 0));
        const int32_t b = c.Downward ? Beam({100000, 0}, 40000, {0, 0}, 0, c.Code1, c.Code2)
                                     : Beam({0, 0}, 0, {100000, 0}, 40000, c.Code1, c.Code2);
        ASSERT_EQ(Build(b), 0);
        EXPECT_DOUBLE_EQ(kako->PitchRatio, 400);
        const TSlopedBlock& s = kako->SlopedBlock;
        // The side view starts at the lower end.
        EXPECT_NEAR(s.SideOutline[0].X, 0, 1e-9);
        EXPECT_NEAR(s.SideOutline[3].Y - s.SideOutline[0].Y, 40000, 1e-6);
        EXPECT_NEAR(s.StartCutAngle, c.StartAngle, 1e-12);
        EXPECT_NEAR(s.EndCutAngle, c.EndAngle, 1e-12);
        auto expectEnd = [&](TPoint2D Top, TPoint2D Bottom, bool Square) {
            if (Square) {
                EXPECT_NEAR(Bottom.X - Top.X, 24000 * std::sin(alpha), 1e-6);
                EXPECT_NEAR(Top.Y - Bottom.Y, 24000 * std::cos(alpha), 1e-6);
            } else {
                EXPECT_NEAR(Bottom.X, Top.X, 1e-9);
                EXPECT_NEAR(Top.Y - Bottom.Y, plumb, 1e-9);
            }
        };
        expectEnd(s.SideOutline[0], s.SideOutline[1], c.LowSquare);
        expectEnd(s.SideOutline[3], s.SideOutline[2], c.HighSquare);
        // Turned flat: the axis runs along x, the profile starts at 0.
        double minY = 1e18;
        for (int i = 0; i <= s.ProfileHigh; ++i) minY = std::min(minY, double(s.Profile[i].Y));
        EXPECT_NEAR(minY, 0, 1e-6);
        EXPECT_GT(kako->Length2, 100000 * std::sqrt(1.16));
        model->Rosu.DeleteAt(b);
    }
}

// A post reaching exactly to the sloped beam's underside carries it
// without a notch; 10 mm higher it notches it and each of the four notch
// corners gets a marking line, of kind 5 as the member stands above them.
TEST_F(SlopedBeamKako, PostNotchesOnlyWhenItReachesIntoTheBeam) {
    const int32_t b = Beam({0, 0}, 0, {100000, 0}, 0);
    struct Case {
        double Into;
        int High;
    };
    for (Case c : {Case{0, 4}, Case{1000, 8}}) {
        SCOPED_TRACE(c.Into);
        TColmRec col = ColumnRec({50000, 0}, 1);
        col.Z2 = -24000 + c.Into;  // head offset at storey 2
        const int32_t at = AddColm(Model(), col, false);
        ASSERT_EQ(Build(b), 0);
        const TSlopedBlock& s = kako->SlopedBlock;
        EXPECT_EQ(s.ProfileHigh, c.High);
        int marks = 0;
        for (int i = 1; i <= s.CutCount; ++i)
            if (s.Cuts[i].Kind == 2) {
                ++marks;
                EXPECT_NEAR(std::fabs(s.Cuts[i].P1.X - 50000), 5250, 1e-6);
                EXPECT_EQ(s.Cuts[i].Flag1, 5);
            }
        EXPECT_EQ(marks, c.Into == 0 ? 0 : 4);
        EXPECT_NEAR(kako->Length2, 100000, 1e-6);
        model->Columns.DeleteAt(at);
    }
}

// Beams across under the sloped beam each give a crossing record; the
// eleventh has no room and is reported, the build going on.
TEST_F(SlopedBeamKako, CrossingRecordsBeyondTenAreRefused) {
    const int32_t b = Beam({0, 0}, 0, {200000, 0}, 0);
    for (int i = 0; i < 11; ++i) {
        TBeamRec r = BeamRec({10000.0 + 15000 * i, -50000}, {10000.0 + 15000 * i, 50000});
        r.Z = -24000 + 1000;  // 10 mm up into the sloped beam
        AddBeam(Model(), r, 0, 0);
    }
    const TKakoResultSet result = Build(b);
    EXPECT_EQ(result, KakoBit(BuildFailed));
    const TSlopedBlock& s = kako->SlopedBlock;
    ASSERT_EQ(s.SeatCutCount, 10);
    // Each record: the crossing in the flat frame, the plan point, the
    // crossed width and the pitch.
    EXPECT_NEAR(s.SeatCuts[1].Outline.get(1).X, 10000, 1e-6);
    EXPECT_EQ(s.SeatCuts[1].OutlineHigh, 10500);
    EXPECT_DOUBLE_EQ(s.SeatCuts[1].HwField8, 0);
    EXPECT_GT(s.ProfileHigh, 4);
}

TEST_F(SlopedBeamKako, ZeroPlanLengthEndsTheBuild) {
    const int32_t b = Beam({50000, 50000}, 0, {50000, 50000}, 40000);
    try {
        Build(b);
        ADD_FAILURE() << "a sloped beam without plan length was built";
    } catch (const EKakoBuildError& E) {
        EXPECT_NE(E.Message().find("部材の平面長さが0"), std::string::npos) << E.Message();
    }
    EXPECT_EQ(kako->SlopedBlock.ProfileHigh, 0);
}

}  // namespace

namespace {

// Plumb ends on a rising member: the lower end's top corner and the upper
// end's bottom corner lie inside the length; the top corner is marked 1,
// the bottom corner, under the member, 5. The ring's closing point repeats
// the first and is not marked twice.
TEST_F(SlopedBeamKako, PlumbEndCornersInsideTheLengthAreMarked) {
    const int32_t b = Beam({0, 0}, 0, {100000, 0}, 40000);
    ASSERT_EQ(Build(b), 0);
    const TSlopedBlock& s = kako->SlopedBlock;
    ASSERT_EQ(s.CutCount, 2);
    std::array<int, 2> flags{s.Cuts[1].Flag1, s.Cuts[2].Flag1};
    std::sort(flags.begin(), flags.end());
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 5);
    for (int i = 1; i <= 2; ++i) {
        const TSlopedCut c = s.Cuts[i];  // packed: compare copies
        const double x = c.P1.X, y = c.P2.Y, length = kako->Length2;
        EXPECT_EQ(c.Kind, 2);
        EXPECT_GT(x, 0);
        EXPECT_LT(x, length);
        EXPECT_DOUBLE_EQ(y, 10500);
    }
}

}  // namespace

namespace {

// Beams ending square against the two sides of the sloped beam at one
// point share one side-joint record (faces 0 and 1); a second beam on the
// same side there takes a new record.
TEST_F(SlopedBeamKako, BeamsEndingAgainstItsSidesBecomeSideJoints) {
    const int32_t b = Beam({0, 0}, 0, {100000, 0}, 0);
    AddBeam(Model(), BeamRec({50000, 5250}, {50000, 100000}), 0, 0);
    AddBeam(Model(), BeamRec({50000, -100000}, {50000, -5250}), 0, 0);
    AddBeam(Model(), BeamRec({50000, 5250}, {50000, 80000}), 0, 0);
    AddBeam(Model(), BeamRec({70000, 6000}, {70000, 80000}), 0, 0);  // 7.5 mm off the side
    ASSERT_EQ(Build(b), 0);
    ASSERT_EQ(kako->MidJointCount, 2);
    const TMidJointRec& shared = kako->MidJoints[1];
    // 500 mm from the upper end's top, as every position of the member.
    EXPECT_DOUBLE_EQ(shared.Pos, 50000);
    EXPECT_EQ(shared.FaceUsed.get(0), 255);
    EXPECT_EQ(shared.FaceUsed.get(1), 255);
    EXPECT_DOUBLE_EQ(shared.PartnerWidth.get(1), 10500);
    EXPECT_DOUBLE_EQ(shared.PartnerDepth.get(0), 24000);
    EXPECT_DOUBLE_EQ(shared.PartnerLevel.get(1), 0);
    const TMidJointRec& second = kako->MidJoints[2];
    EXPECT_EQ(second.FaceUsed.get(1), 255);
    EXPECT_EQ(second.FaceUsed.get(0), 0);
    // Beams beside it do not notch it.
    EXPECT_EQ(kako->SlopedBlock.ProfileHigh, 4);
}

// A gooseneck splice (鎌継手オス, 5) at the start marks its tenon on the
// top face: seven lines, symmetric about the member's middle (52.5 mm),
// reaching 12 cm beyond the end; a housing (19) marks nothing.
TEST_F(SlopedBeamKako, GooseneckSpliceMarksItsTenon) {
    for (Byte code : {Byte(5), Byte(19)}) {
        SCOPED_TRACE(int(code));
        const int32_t b = Beam({0, 0}, 0, {100000, 0}, 0, code, 0);
        ASSERT_EQ(Build(b), 0);
        const TSlopedBlock& s = kako->SlopedBlock;
        if (code == 19) {
            EXPECT_EQ(s.CutCount, 0);
            continue;
        }
        ASSERT_EQ(s.CutCount, 7);
        const std::array<TPoint2D, 8> path{TPoint2D{0, 7000},      TPoint2D{-6000, 7000}, TPoint2D{-6000, 7650},
                                           TPoint2D{-12000, 6950}, TPoint2D{-12000, 3550}, TPoint2D{-6000, 2850},
                                           TPoint2D{-6000, 3500},  TPoint2D{0, 3500}};
        for (int i = 1; i <= 7; ++i) {
            const TSlopedCut c = s.Cuts[i];
            EXPECT_EQ(c.Kind, 2);
            EXPECT_EQ(c.Flag1, 1);
            EXPECT_NEAR(c.P1.X, path[size_t(i - 1)].X, 1e-6) << i;
            EXPECT_NEAR(c.P1.Y, path[size_t(i - 1)].Y, 1e-6) << i;
            EXPECT_NEAR(c.P2.X, path[size_t(i)].X, 1e-6) << i;
            EXPECT_NEAR(c.P2.Y, path[size_t(i)].Y, 1e-6) << i;
            EXPECT_NEAR(c.P1.Y + path[size_t(8 - i)].Y, 10500, 1e-6) << i;
        }
        model->Rosu.DeleteAt(b);
    }
}

}  // namespace

namespace {

// A rafter foot (合掌下端, 61) at the start marks its 86 x 30 mm seat under
// the first profile edge from x = 0: its two short sides and far long side.
TEST_F(SlopedBeamKako, RafterFootMarksThreeSidesOfItsSeat) {
    const int32_t b = Beam({0, 0}, 0, {100000, 0}, 0, 61, 0);
    ASSERT_EQ(Build(b), 0);
    const TSlopedBlock& s = kako->SlopedBlock;
    ASSERT_EQ(s.CutCount, 3);
    double length = 0;
    for (int i = 1; i <= 3; ++i) {
        const TSlopedCut c = s.Cuts[i];
        EXPECT_EQ(c.Kind, 3);
        EXPECT_EQ(c.Flag1, 1);
        length += Pt_Dist(c.P1.X, c.P1.Y, c.P2.X, c.P2.Y);
    }
    EXPECT_NEAR(length, 3000 + 8600 + 3000, 1e-6);
}

}  // namespace
