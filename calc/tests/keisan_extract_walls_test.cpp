#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "calc/extraction/keisan_extract_walls.h"
#include "calc/common/keisan_member_index.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_wall_parts.h"
#include "calc/extraction/keisan_wall_multipliers.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/views/keisan_warning_list.h"
#include "tests/support/houses/extract_house.h"
#include "model/access/member_info.h"

namespace {

class ExtractWalls : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TExtractHouse::LoadShippedMasters(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
};

// Upper-storey walls of 1,820 mm between two 105 mm 管柱, under a 240 mm
// beam and over a 180 mm beam whose tops lie on their levels; storey 2,900.
// By hand: clear 2,900 - 240 = 2,660; top to top 2,660 + 240 = 2,900;
// centre 2,660 + (240 + 180) / 2 = 2,870. 構造用合板 2.5 × 1,820 = 4,550;
// with a 45 × 90 brace (2.0) 4.5 × 1,820 = 8,190; crossed braces 2.5 + 4.0 =
// 6.5, capped at 5.0: 9,100.
struct TWallCase {
    const char* Name;
    bool RightToLeft;
    int Braces;
    Byte EndType;  // column type of the wall's end column
    uint8_t PanelKind;
    double Mult46, Qty46, BraceMult;
    bool Invalid;
};

class WallTable : public ExtractWalls, public ::testing::WithParamInterface<TWallCase> {};

TEST_P(WallTable, HeightsFacesBracesAndMultipliers) {
    const TWallCase& c = GetParam();
    TExtractHouse h;
    h.Column(0, 0, 2, 3);
    h.Column(1820, 0, 2, 3, c.EndType);
    h.Beam(-910, 0, 2730, 0, 3, 240);
    h.Beam(-910, 0, 2730, 0, 2, 180);
    int32_t w = c.RightToLeft ? h.Wall(1820, 0, 0, 0, 2) : h.Wall(0, 0, 1820, 0, 2);
    TWallRec r = h.M->Walls[w];
    r.FaceSpec1 = 3;  // 構造用合板（大壁 7.5mm以上 N50@150）
    r.FaceValue1 = 0;  // 梁まで
    r.FaceValue2 = 0;
    h.M->Walls[w] = r;
    for (int b = 0; b < c.Braces; ++b) h.Brace(w, b == 1);

    ASSERT_TRUE(ExtractWall(w, h.Run));
    SetWallMultipliers(h.Run);
    const TKeisanWall& k = *h.Root.Walls.GetItem(0);
    EXPECT_DOUBLE_EQ(k.ClearHeight, 2660);
    EXPECT_DOUBLE_EQ(k.TopToTopHeight, 2900);
    EXPECT_DOUBLE_EQ(k.CentreHeight, 2870);
    EXPECT_DOUBLE_EQ(k.Length, 1820);
    EXPECT_DOUBLE_EQ(k.StartX, 0);
    EXPECT_DOUBLE_EQ(k.EndX, 1820);
    // Stored from left to right: a wall drawn the other way has its first
    // codes on face 2.
    const int panelFace = c.RightToLeft ? 2 : 1;
    const std::string& name = panelFace == 1 ? k.PanelName1 : k.PanelName2;
    EXPECT_EQ(name, "構造用合板（大壁 7.5mm以上 N50@150）");
    EXPECT_EQ(panelFace == 1 ? k.StrengthKind1 : k.StrengthKind2, c.PanelKind);
    EXPECT_DOUBLE_EQ(panelFace == 1 ? k.PanelEffHeight1 : k.PanelEffHeight2, 2660);
    EXPECT_DOUBLE_EQ(k.WallMult46, c.Mult46);
    EXPECT_DOUBLE_EQ(k.GetWallQty46(0), c.Qty46);
    EXPECT_DOUBLE_EQ(k.GetWallQty46(2), c.Qty46);  // along X
    EXPECT_DOUBLE_EQ(k.GetWallQty46(1), 0);
    EXPECT_DOUBLE_EQ(k.BraceMult, c.BraceMult);
    EXPECT_EQ(k.BraceInvalid != 0, c.Invalid);
    if (c.Braces > 0) {
        EXPECT_EQ(k.BraceMultName, "筋かい 45×90");
    }
    EXPECT_EQ(h.Warnings.IndexOfCode(29) >= 0, c.Invalid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallTable,
    ::testing::Values(TWallCase{"Panel", false, 0, 1, 0, 2.5, 4550, 0, false},
                      TWallCase{"PanelAndBrace", false, 1, 1, 0, 4.5, 8190, 2.0, false},
                      TWallCase{"CrossedBracesCapped", false, 2, 1, 0, 5.0, 9100, 4.0, false},
                      TWallCase{"EndInDummyColumn", false, 1, 6, 3, 0, 0, 0, true},
                      TWallCase{"RightToLeft", true, 0, 1, 0, 2.5, 4550, 0, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The 1,820 wall of the table above with its brace and one opening, its
// bottom and top above the 2F level. The brace rises 2,900 over 1,820 from
// its foot at X 0: z = 1.593 s. A window 100 to 600 along, 1,800 to 2,300
// high lies above it (the line reaches 956 at s 600): the brace counts,
// 2.0. A 掃出し 65 to 1,755 along, 0 to 2,030 high is crossed by it: the
// brace carries nothing, is invalid and said so (29 筋かい無効).
TEST_F(ExtractWalls, ABraceAnOpeningCutsCountsNothingAndIsNamed) {
    const struct {
        const char* Name;
        double S1, S2, Bottom, Top;
        bool Cut;
    } cases[] = {{"window above the brace", 100, 600, 1800, 2300, false}, {"掃出し", 65, 1755, 0, 2030, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TExtractHouse h;
        h.Column(0, 0, 2, 3);
        h.Column(1820, 0, 2, 3);
        h.Beam(-910, 0, 2730, 0, 3, 240);
        h.Beam(-910, 0, 2730, 0, 2, 180);
        const int32_t w = h.Wall(0, 0, 1820, 0, 2);
        h.Brace(w, false);
        TOpeningRec o{};
        o.WallID = h.M->Walls[w].ID;
        o.Level = 2;
        o.HeightRef = 1;  // Z is the bottom
        o.Z = c.Bottom * 100;
        o.Height = (c.Top - c.Bottom) * 100;
        o.Width = (c.S2 - c.S1) * 100;
        o.P1 = {c.S1 * 100, 0}, o.P2 = {c.S2 * 100, 0};
        h.M->Openings.Append(o);
        ASSERT_TRUE(ExtractWall(w, h.Run));
        SetWallMultipliers(h.Run);
        const TKeisanWall& k = *h.Root.Walls.GetItem(0);
        EXPECT_EQ(k.BraceInvalid != 0, c.Cut);
        EXPECT_DOUBLE_EQ(k.BraceMult, c.Cut ? 0 : 2.0);
        EXPECT_EQ(h.Warnings.IndexOfCode(29) >= 0, c.Cut);
    }
}

TEST_F(ExtractWalls, CrossedBracesActWithBothValuesInEachSense) {
    TExtractHouse h;
    h.Column(0, 0, 2, 3);
    h.Column(1820, 0, 2, 3);
    h.Beam(-910, 0, 2730, 0, 3, 240);
    h.Beam(-910, 0, 2730, 0, 2, 180);
    int32_t w = h.Wall(0, 0, 1820, 0, 2);
    h.Brace(w, false);
    h.Brace(w, true);
    ASSERT_TRUE(ExtractWall(w, h.Run));
    SetWallMultipliers(h.Run);
    const TKeisanWall& k = *h.Root.Walls.GetItem(0);
    // The row of 筋かい 45×90: 2.0 in compression and 2.0 in tension.
    EXPECT_DOUBLE_EQ(k.BraceMultComp, 4.0);
    EXPECT_DOUBLE_EQ(k.BraceMultTens, 4.0);
    EXPECT_DOUBLE_EQ(k.GetBraceEqMultPlus(2), 4.0);
    EXPECT_DOUBLE_EQ(k.GetBraceEqMultPlus(1), 0);
    EXPECT_DOUBLE_EQ(k.GetWallMultPlus(0), 4.0);
    EXPECT_DOUBLE_EQ(k.GetAllowShearDQaPlus(2), 4.0 * 1960);
    EXPECT_DOUBLE_EQ(k.ShearAnglePlus, 150);
}

TEST_F(ExtractWalls, DirectMultiplierIsCappedForTheWallQuantityOnly) {
    TExtractHouse h;
    h.Column(0, 0, 2, 3);
    h.Column(1820, 0, 2, 3);
    int32_t w = h.Wall(0, 0, 1820, 0, 2);
    TWallRec r = h.M->Walls[w];
    r.Attr11 = 1;  // 有効
    r.Multiplier = 6.0;
    h.M->Walls[w] = r;
    ExtractWall(w, h.Run);
    SetWallMultipliers(h.Run);
    const TKeisanWall& k = *h.Root.Walls.GetItem(0);
    EXPECT_DOUBLE_EQ(k.WallMult46, 5.0);
    EXPECT_DOUBLE_EQ(k.WallMultPerf, 5.0);
    EXPECT_DOUBLE_EQ(k.WallMultN, 6.0);
}

TEST_F(ExtractWalls, ReductionFactorsOrDefaultsOfOne) {
    TExtractHouse h;
    h.Column(0, 0, 2, 3);
    h.Column(1820, 0, 2, 3);
    int32_t a = h.Wall(0, 0, 1820, 0, 2);
    int32_t b = h.Wall(1820, 910, 0, 910, 2);
    TWallRec r = h.M->Walls[b];
    r.Attr119 = 1;
    r.Attr120 = 0.8, r.Attr128 = 0.6;
    h.M->Walls[b] = r;
    ExtractWall(a, h.Run);
    ExtractWall(b, h.Run);
    SetWallMultipliers(h.Run);
    SetWallEffCapacities(a, h.Run);
    SetWallEffCapacities(b, h.Run);
    EXPECT_DOUBLE_EQ(h.Root.Walls.GetItem(0)->BeamStiffRedPlus, 1.0);
    EXPECT_DOUBLE_EQ(h.Root.Walls.GetItem(0)->BeamStiffRedMinus, 1.0);
    // Drawn backward: the two factors change places.
    EXPECT_DOUBLE_EQ(h.Root.Walls.GetItem(1)->BeamStiffRedPlus, 0.6);
    EXPECT_DOUBLE_EQ(h.Root.Walls.GetItem(1)->BeamStiffRedMinus, 0.8);
}

TEST_F(ExtractWalls, ShortWallHasNoQuasiBearingFaceAndInvalidBraces) {
    TExtractHouse h;
    h.Column(0, 0, 2, 3);
    h.Column(800, 0, 2, 3);
    h.Beam(-910, 0, 2730, 0, 3, 240);
    h.Beam(-910, 0, 2730, 0, 2, 180);
    int32_t w = h.Wall(0, 0, 800, 0, 2);
    TWallRec r = h.M->Walls[w];
    r.FaceSpec1 = 3, r.FaceValue1 = 0;  // full height: 耐力 (minimum width 600)
    r.FaceSpec2 = 3, r.FaceValue2 = 1;  // up to the ceiling: 準耐力 would need 900
    h.M->Walls[w] = r;
    h.Brace(w, false);
    ExtractWall(w, h.Run);
    const TKeisanWall& k = *h.Root.Walls.GetItem(0);
    EXPECT_EQ(k.StrengthKind1, 0);
    EXPECT_EQ(k.StrengthKind2, 3);
    EXPECT_NE(k.BraceInvalid, 0);
}

}  // namespace

namespace {

// A gable wall of 3,640 mm under a head tie rising from 0 at both ends to
// 910 mm in the middle is split here into two walls; the left one carries
// the rising half: its elevation is a triangle of 1,820 × 910 / 2 = 0.8281 ㎡.
TEST_F(ExtractWalls, GableWallAreaFromItsElevation) {
    TExtractHouse h;
    int32_t w = h.Wall(0, 0, 1820, 0, 3, 5);
    TWallRec r = h.M->Walls[w];
    r.FloorHi = 3;
    h.M->Walls[w] = r;
    THagaraRec tie{};
    tie.WallID = r.ID;
    tie.FrameKind = 6;
    tie.FloorLo = tie.FloorHi = 3;
    tie.Z1 = 0, tie.Z2 = mm(910);
    tie.P1 = {0, 0}, tie.P2 = {mm(1820), 0};
    h.M->Hagara.Append(tie);
    ExtractWall(w, h.Run);
    const TKeisanWall& k = *h.Root.Walls.GetItem(0);
    EXPECT_NEAR(k.LowerArea, 0.8281, 1e-7);
    EXPECT_EQ(k.UpperArea, 0);
    EXPECT_EQ(k.StrengthKind1, 3);
    EXPECT_EQ(k.StrengthKind2, 3);
}

TEST(CalcPlanGeometry, TouchingRectanglesDoNotOverlap) {
    auto square = [](double x) {
        return std::array<TPoint2D, 5>{TPoint2D{x, 0}, {x + 100, 0}, {x + 100, 100}, {x, 100}, {x, 0}};
    };
    const auto a = square(0);
    for (auto [shift, overlap] : {std::pair{0.0, false}, {0.00005, false}, {0.01, true}}) {
        const auto b = square(100 - shift);
        EXPECT_EQ(RectOrPolygonOverlap(a.data(), 4, b.data(), 4), overlap) << shift;
    }
}

}  // namespace

namespace {

// A counter-clockwise L-shaped outline: a column on the outside corner at
// (0, 0) is a corner column, one on the inside corner at (1820, 910) is not,
// nor one on a straight edge at (910, 0); one outside the outline is.
TEST_F(ExtractWalls, CornerColumnsOfAnOutline) {
    TExtractHouse h;
    TList_Point3D outline;
    for (auto [x, y] : {std::pair{0, 0}, {3640, 0}, {3640, 910}, {1820, 910}, {1820, 1820}, {0, 1820}, {0, 0}})
        outline.AddPoint(mm(x), mm(y), 0, 0);
    auto corner = [&](double x, double y) {
        TBuzaiInfoRec c;
        FillMemberInfo(Model(), OfsAddress(kBaseColumn, h.Column(x, y, 1, 2)), c);
        return IsCornerColumn(Model(), c, outline, h.Env);
    };
    EXPECT_TRUE(corner(0, 0));
    EXPECT_FALSE(corner(1820, 910));
    EXPECT_FALSE(corner(910, 0));
    EXPECT_TRUE(corner(5000, 5000));
}

}  // namespace

namespace {

TEST(WallMultipliers, AddingMethodCapsBearingFacesFirst) {
    // Two bearing faces of 3.0 and a brace of 2.0.
    EXPECT_DOUBLE_EQ(CombinedMultiplier(false, 0, 0, 2.0, 3.0, 3.0, 0, 1), 5.0);
    EXPECT_DOUBLE_EQ(CombinedMultiplier(false, 0, 0, 2.0, 3.0, 3.0, 0, 0), 7.0);
    // A quasi-bearing face comes on top of the capped bearing part.
    EXPECT_DOUBLE_EQ(CombinedMultiplier(false, 0, 1, 2.0, 1.0, 3.0, 0, 1), 6.0);
    EXPECT_DOUBLE_EQ(CombinedMultiplier(true, 0, 0, 2.0, 3.0, 3.0, 9.0, 0), 7.0);
    EXPECT_DOUBLE_EQ(FaceEffMultiplier(1, 1, 2660, 1995, 0.6, 0, 2.5), 2.5 * 0.6 * 1995 / 2660);
    EXPECT_DOUBLE_EQ(FaceEffMultiplier(3, 3, 2660, 0, 0, 1.8, 2.5), 1.8);
    EXPECT_EQ(FaceEffMultiplier(1, 3, 2660, 2660, 1, 0, 2.5), 0);
}

// Three walls in a row with the same panel on face 1; the middle one is a
// 腰壁等 face. It stays one between two bearing faces and becomes 非耐力 when
// one neighbour is 非耐力.
struct TSpandrelCase {
    const char* Name;
    uint8_t Right;
    uint8_t Expected;
};
class SpandrelFaces : public ExtractWalls, public ::testing::WithParamInterface<TSpandrelCase> {};

TEST_P(SpandrelFaces, NeighboursDecide) {
    TExtractHouse h;
    const uint8_t kinds[3] = {0, 2, GetParam().Right};
    for (int k = 0; k < 3; ++k) {
        int32_t w = h.Wall(910.0 * k, 0, 910.0 * (k + 1), 0, 2);
        TWallRec r = h.M->Walls[w];
        r.FaceSpec1 = 3;
        h.M->Walls[w] = r;
        auto kw = std::make_unique<TKeisanWall>();
        kw->WallIndex = w;
        kw->StartX = 910.0 * k, kw->EndX = 910.0 * (k + 1);
        kw->StrengthKind1 = kinds[k];
        kw->StrengthKind2 = 3;
        h.Root.Walls.Add(std::move(kw));
    }
    SetWallMultipliers(h.Run);
    EXPECT_EQ(h.Root.Walls.GetItem(1)->StrengthKind1, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpandrelFaces,
                         ::testing::Values(TSpandrelCase{"BetweenBearingFaces", 0, 2},
                                           TSpandrelCase{"NextToANonBearingFace", 3, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The same row with one bearing neighbour a hair off square, as drawn: its
// far end 0.5 mm across over 910 mm turns it atan(0.5 / 910) = 5.5e-4 rad;
// at the shared end the post's centre projected onto its line lies 0.5 mm
// across too. Within half its 105 mm thickness across (52.5 mm) it runs
// along the row and bounds the 腰壁等 face, as the square neighbour does;
// across by more it is a slanted wall and bounds nothing.
struct TOffSquareNeighbour {
    const char* Name;
    int Neighbour;     // 0: the start side's, 2: the end side's
    bool AtTheJoint;   // its end at the 腰壁等 face moved, not the far one
    double Across;     // mm
    uint8_t Expected;
};
void PrintTo(const TOffSquareNeighbour& C, std::ostream* Out) { *Out << C.Name; }
class SpandrelBesideAnOffSquareWall : public ExtractWalls, public ::testing::WithParamInterface<TOffSquareNeighbour> {};

TEST_P(SpandrelBesideAnOffSquareWall, StillBoundsTheFace) {
    const TOffSquareNeighbour& c = GetParam();
    TExtractHouse h;
    const uint8_t kinds[3] = {0, 2, 0};
    for (int k = 0; k < 3; ++k) {
        double y1 = 0, y2 = 0;
        // The joint of wall 0 is its end, that of wall 2 its start.
        if (k == c.Neighbour) ((k == 0) == c.AtTheJoint ? y2 : y1) = c.Across;
        const int32_t w = h.Wall(910.0 * k, y1, 910.0 * (k + 1), y2, 2);
        TWallRec r = h.M->Walls[w];
        r.FaceSpec1 = 3;
        h.M->Walls[w] = r;
        auto kw = std::make_unique<TKeisanWall>();
        kw->WallIndex = w;
        kw->StartX = 910.0 * k, kw->EndX = 910.0 * (k + 1);
        kw->StartY = y1, kw->EndY = y2;
        kw->StrengthKind1 = kinds[k];
        kw->StrengthKind2 = 3;
        h.Root.Walls.Add(std::move(kw));
    }
    const TBoxGrid ends = WallEndBoxes(h.Run);
    EXPECT_EQ(SpandrelFaceBounded(1, 1, h.Run, &ends), c.Expected == 2);
    EXPECT_EQ(SpandrelFaceBounded(1, 1, h.Run), c.Expected == 2);
    SetWallMultipliers(h.Run);
    EXPECT_EQ(h.Root.Walls.GetItem(1)->StrengthKind1, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpandrelBesideAnOffSquareWall,
    ::testing::Values(TOffSquareNeighbour{"StartSideFarEndHalfAMillimetre", 0, false, 0.5, 2},
                      TOffSquareNeighbour{"StartSideJointHalfAMillimetre", 0, true, -0.5, 2},
                      TOffSquareNeighbour{"EndSideFarEndHalfAMillimetre", 2, false, -0.5, 2},
                      TOffSquareNeighbour{"EndSideJointOneMillimetre", 2, true, 1, 2},
                      TOffSquareNeighbour{"EndSideFarEndBeyondHalfItsThickness", 2, false, 60, 3}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

namespace {

// A 500 mm full-height 大壁 face too short for its panel joins the bearing
// face it continues when the setting allows: the joined run of 2,320 mm
// meets the panel's 600 mm minimum width.
TEST_F(ExtractWalls, ShortFaceJoinsTheBearingFaceItContinues) {
    for (bool allowed : {false, true}) {
        TExtractHouse h;
        h.Env.TWallJoken = allowed;
        const double ends[3] = {0, 1820, 2320};
        const uint8_t kinds[2] = {0, 3};
        for (int k = 0; k < 2; ++k) {
            int32_t w = h.Wall(ends[k], 0, ends[k + 1], 0, 2);
            TWallRec r = h.M->Walls[w];
            r.FaceSpec1 = 3;
            h.M->Walls[w] = r;
            auto kw = std::make_unique<TKeisanWall>();
            kw->WallIndex = w;
            kw->StartX = ends[k], kw->EndX = ends[k + 1];
            kw->StrengthKind1 = kinds[k], kw->StrengthKind2 = 3;
            kw->JoinCandidate1 = k == 1;
            kw->PanelMinWidth1 = 600;
            h.Root.Walls.Add(std::move(kw));
        }
        SetWallMultipliers(h.Run);
        EXPECT_EQ(h.Root.Walls.GetItem(1)->StrengthKind1, allowed ? 0 : 3) << allowed;
    }
}

}  // namespace

// A 120 mm wall stopped at a crossing wall's face ends 7.5 mm short of the
// 105 mm column at its corner: the end still takes the column, the wall
// runs between the column centres and bears. An end more than half the
// wall's thickness (60 mm) short of the column's face takes none.
struct TShortEnd {
    const char* Name;
    double Gap;  // mm from the column's face to the wall's end
    bool Bears;
    double Length;
};

class ShortWallEnds : public ExtractWalls, public ::testing::WithParamInterface<TShortEnd> {};

TEST_P(ShortWallEnds, TakeTheColumnWithinHalfTheThickness) {
    const TShortEnd& c = GetParam();
    TExtractHouse h;
    h.Column(0, 0, 2, 3);
    h.Column(1820, 0, 2, 3);
    h.Beam(-910, 0, 2730, 0, 3, 240);
    h.Beam(-910, 0, 2730, 0, 2, 180);
    const double end = 52.5 + c.Gap;
    const int32_t w = h.Wall(end, 0, 1820 - end, 0, 2);
    TWallRec r = h.M->Walls[w];
    r.Thickness = 12000;
    r.FaceSpec1 = 3;  // 構造用合板, 2.5
    r.FaceValue1 = 0;
    r.FaceValue2 = 0;
    h.M->Walls[w] = r;
    ASSERT_TRUE(ExtractWall(w, h.Run));
    SetWallMultipliers(h.Run);
    const TKeisanWall& k = *h.Root.Walls.GetItem(0);
    EXPECT_DOUBLE_EQ(k.Length, c.Length);
    EXPECT_EQ(k.StrengthKind1, c.Bears ? 0 : 3);
    // 2.5 x 1,820 = 4,550 when it bears.
    EXPECT_DOUBLE_EQ(k.GetWallQty46(0), c.Bears ? 4550 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortWallEnds,
                         ::testing::Values(TShortEnd{"OnTheFace", 0, true, 1820},
                                           TShortEnd{"ShortOfTheFace", 7.5, true, 1820},
                                           TShortEnd{"HalfTheThicknessShort", 60, true, 1820},
                                           // 1,820 - 2 x (52.5 + 61) = 1,593
                                           TShortEnd{"FartherThanHalfTheThickness", 61, false, 1593}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A wall end that meets no post while a post stands beside it names that
// post. The wall runs from the 105 post at (0, 0) to the face of the one at
// (1,820, 0), which is moved; the end (1,767.5, 0) takes the post when it
// lies on its square or the wall's half thickness (52.5 mm) short of it.
// Otherwise the post is beside the end while its centre lies within the
// wall's thickness beyond its square's corner: 52.5 x sqrt 2 + 105 =
// 179.25 mm from the end.
struct TMovedEndPost {
    const char* Name;
    double Dx, Dy;  // mm the post is moved
    bool Bears;     // the end takes it
    bool Named;
};

class MovedEndPosts : public ExtractWalls, public ::testing::WithParamInterface<TMovedEndPost> {};

TEST_P(MovedEndPosts, APostBesideAnEndThatMissesItIsNamed) {
    const TMovedEndPost& c = GetParam();
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "through the member index" : "over every member");
        TExtractHouse h;
        h.Column(0, 0, 2, 3);
        const int32_t post = h.Column(1820 + c.Dx, c.Dy, 2, 3);
        h.Beam(-910, 0, 2730, 0, 3, 240);
        h.Beam(-910, 0, 2730, 0, 2, 180);
        const int32_t w = h.Wall(52.5, 0, 1767.5, 0, 2);
        TWallRec r = h.M->Walls[w];
        r.FaceSpec1 = 3;  // 構造用合板
        r.FaceValue1 = 0;
        r.FaceValue2 = 0;
        h.M->Walls[w] = r;
        const TCalcMemberIndex index(*h.M, h.Members);
        if (indexed) h.Run.MemberIndex = &index;
        ASSERT_TRUE(ExtractWall(w, h.Run));
        h.Run.MemberIndex = nullptr;
        EXPECT_EQ(h.Root.Walls.GetItem(0)->StrengthKind1, c.Bears ? 0 : 3);
        ASSERT_EQ(h.Warnings.Count(), c.Named ? 1 : 0);
        if (!c.Named) continue;
        const TKeisanWarning& x = *h.Warnings.GetItem(0);
        EXPECT_TRUE(x.Is(TCalcWarning::WallEndMissesPost));
        EXPECT_EQ(WarningElementLabel(*h.M, x), "柱[" + std::to_string(post) + "] ");
        EXPECT_EQ(x.LocateId, x.ElementId);
        EXPECT_EQ(x.Detail, "壁[1]の端");
        EXPECT_EQ(+x.Storey, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MovedEndPosts,
    ::testing::Values(TMovedEndPost{"AtItsPlace", 0, 0, true, false},
                      // The end on the square's side, 32.5 mm from its corner.
                      TMovedEndPost{"WithinItsSquare", 0, 20, true, false},
                      // sqrt(52.5^2 + 60^2) = 79.7 mm, (52.5^2 + 150^2) = 158.9 mm
                      TMovedEndPost{"AcrossBy60", 0, 60, false, true},
                      TMovedEndPost{"AcrossBy150", 0, -150, false, true},
                      // sqrt(52.5^2 + 200^2) = 206.8 mm: not beside the end
                      TMovedEndPost{"AcrossBy200", 0, 200, false, false},
                      // The face 40 mm on: within the half thickness.
                      TMovedEndPost{"OnBy40", 40, 0, true, false},
                      // The face 60 mm on, the centre 112.5 mm from the end;
                      // 110 mm on, 162.5 mm.
                      TMovedEndPost{"OnBy60", 60, 0, false, true},
                      TMovedEndPost{"OnBy110", 110, 0, false, true},
                      // 52.5 + 130 = 182.5 mm from the end.
                      TMovedEndPost{"OnBy130", 130, 0, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Two walls whose ends both miss the post between them name it once.
TEST_F(ExtractWalls, APostBesideTwoWallEndsIsNamedOnce) {
    TExtractHouse h;
    h.Column(0, 0, 2, 3);
    const int32_t post = h.Column(1820, 60, 2, 3);
    h.Column(3640, 0, 2, 3);
    const int32_t a = h.Wall(52.5, 0, 1767.5, 0, 2), b = h.Wall(1872.5, 0, 3587.5, 0, 2);
    ASSERT_TRUE(ExtractWall(a, h.Run));
    ASSERT_TRUE(ExtractWall(b, h.Run));
    ASSERT_EQ(h.Warnings.Count(), 1);
    EXPECT_EQ(WarningElementLabel(*h.M, *h.Warnings.GetItem(0)), "柱[" + std::to_string(post) + "] ");
}

// The members above and below a wall found through the run's member index
// are those found over every member. Beams of sub types 2 and 3 lie nearer
// than the ones that count, and columns and a crossing wall stand round it.
// By hand: the 240 mm beam is the lowest one over the wall that counts (the
// deeper 300 mm beam is of sub type 2), the 180 mm beam the highest below it.
TEST_F(ExtractWalls, BoundsThroughTheMemberIndexAreThoseOverEveryMember) {
    TExtractHouse h;
    h.Column(0, 0, 2, 3);
    h.Column(1820, 0, 2, 3);
    const int32_t w = h.Wall(0, 0, 1820, 0, 2);
    h.Wall(0, 0, 0, 1820, 2);
    struct {
        Byte Level;
        double Depth;
        Byte Type;
    } beams[] = {{3, 240, 0}, {3, 300, 2}, {2, 180, 0}, {2, 150, 3}, {3, 360, 3}};
    for (const auto& b : beams) {
        const int32_t i = h.Beam(-910, 0, 2730, 0, b.Level, b.Depth);
        TBeamRec r = h.M->Beams[i];
        r.BeamType = b.Type;
        h.M->Beams[i] = r;
    }
    h.Beam(0, 0, 0, 1820, 3, 420);  // over the crossing wall only
    const TWallBounds plain = FindWallBoundingMembers(w, h.Run);
    const TCalcMemberIndex index(*h.M, h.Members);
    h.Run.MemberIndex = &index;
    const TWallBounds indexed = FindWallBoundingMembers(w, h.Run);
    h.Run.MemberIndex = nullptr;
    for (const TWallBounds* b : {&plain, &indexed}) {
        EXPECT_TRUE(b->UpperFound);
        EXPECT_DOUBLE_EQ(b->UpperDepth, mm(240));
        EXPECT_TRUE(b->LowerFound);
        EXPECT_DOUBLE_EQ(b->LowerDepth, mm(180));
    }
    EXPECT_EQ(indexed.UpperFace, plain.UpperFace);
    EXPECT_EQ(indexed.LowerFace, plain.LowerFace);
}

namespace {

// An upper-storey wall of 1,820 mm under a 240 mm beam and over a 180 mm
// one, plywood on both faces, face 2 up to the ceiling, with a window of
// 1,100 mm from 900 mm above the level and three braces (two 45 × 90, then
// a 90 × 90). Before them in their tables stand a framing member of another
// kind and a brace and an opening of the crossing wall; before the room
// holding face 2 (ceiling 2,400 mm, panels raised 100 mm) stand a room of
// the storey below over the same spot and one far off. OpenRing puts first
// a room whose ring does not close, far from the wall: the point test finds
// such a ring round points well outside it.
// By hand, from the beam top 3,350 below: face 1 up to the upper beam's
// underside 6,010 holds 2,660 less the window 4,250..5,350: 900 + 660 =
// 1,560; face 2 up to the ceiling 5,750 holds 2,400, from the raise 3,450:
// 800 + 400 = 1,200. The first two braces: 2.0 each, 4.0.
struct TWallParts {
    const char* Name;
    bool OpenRing;
};
class WallPartsRun : public ExtractWalls, public ::testing::WithParamInterface<TWallParts> {};

TEST_P(WallPartsRun, OpeningsBracesAndRoomsAreThoseOfEveryRecord) {
    auto build = [&](TExtractHouse& h) {
        h.M->Info.CL[2] = mm(2600);
        h.Column(0, 0, 2, 3);
        h.Column(1820, 0, 2, 3);
        h.Beam(-910, 0, 2730, 0, 3, 240);
        h.Beam(-910, 0, 2730, 0, 2, 180);
        const int32_t cross = h.Wall(0, 0, 0, 1820, 2);
        const int32_t w = h.Wall(0, 0, 1820, 0, 2);
        TWallRec r = h.M->Walls[w];
        r.FaceSpec1 = r.FaceSpec2 = 3;  // 構造用合板
        r.FaceValue1 = 0;               // 梁まで
        r.FaceValue2 = 1;               // 天井まで
        h.M->Walls[w] = r;
        THagaraRec other{};
        other.WallID = r.ID;
        other.FrameKind = 3;
        other.Width = other.Depth = mm(120);
        h.M->Hagara.Append(other);
        h.Brace(cross, false, 90, 90);
        h.Brace(w, false);
        h.Brace(w, true);
        h.Brace(w, false, 90, 90);
        TOpeningRec o{};
        o.Level = 2;
        o.HeightRef = 1;  // Z is the bottom
        o.Height = mm(1100);
        o.WallID = h.M->Walls[cross].ID;
        o.Z = mm(100);
        h.M->Openings.Append(o);
        o.WallID = r.ID;
        o.Z = mm(900);
        h.M->Openings.Append(o);
        auto room = [&](Byte floor, double x1, double y1, double x2, double y2, double ceiling, double raise,
                        bool closed = true) {
            TRoomRec m{};
            m.Floor = floor;
            const TPoint2D c[] = {{mm(x1), mm(y1)}, {mm(x2), mm(y1)}, {mm(x2), mm(y2)}, {mm(x1), mm(y2)}};
            for (size_t k = 0; k < 4; ++k) m.Outline.set(k, c[k]);
            m.Outline.set(4, closed ? c[0] : TPoint2D{mm(x1), mm((y1 + y2) / 2)});
            m.PointCount = 4;
            m.Attr671 = mm(ceiling);
            m.LabelLengthOn = raise > 0;
            m.LabelLength = mm(raise);
            h.M->Rooms.Append(m);
        };
        if (GetParam().OpenRing) room(2, 2500, -1820, 4320, 0, 2500, 0, false);
        room(2, 5000, 0, 6820, 1820, 2200, 0);
        room(1, 0, -1820, 1820, 0, 2300, 50);
        room(2, 0, -1820, 1820, 0, 2400, 100);
    };
    auto run = [](TExtractHouse& h) {
        for (int32_t i = 1; i <= h.M->Walls.Count(); ++i) ExtractWall(i, h.Run);
        SetWallMultipliers(h.Run);
    };
    std::string plain;
    {
        TExtractHouse h;
        build(h);
        run(h);
        plain = h.Root.SaveToBytes();
    }
    TExtractHouse h;
    build(h);
    const TCalcWallParts parts(*h.M);
    h.Run.WallParts = &parts;
    run(h);
    h.Run.WallParts = nullptr;
    EXPECT_TRUE(h.Root.SaveToBytes() == plain);
    if (GetParam().OpenRing) return;
    const TKeisanWall& k = *h.Root.Walls.GetItem(1);
    EXPECT_DOUBLE_EQ(k.PanelHeight1, 2660);
    EXPECT_DOUBLE_EQ(k.PanelEffHeight1, 1560);
    EXPECT_DOUBLE_EQ(k.PanelHeight2, 2400);
    EXPECT_DOUBLE_EQ(k.PanelEffHeight2, 1200);
    EXPECT_DOUBLE_EQ(k.BraceMult, 4.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, WallPartsRun,
                         ::testing::Values(TWallParts{"ClosedRooms", false}, TWallParts{"RingLeftOpen", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

namespace {

// A 300 mm 腰壁等 face with a bearing face at its end and, from its start, a
// row of 300 mm 腰壁等 faces up to a bearing one, all on one line with the
// same panel. The row bounds the face while it ends within 2,000 mm of the
// face's end: five faces end 1,800 mm from it, six 2,100 mm. A bearing face
// on the line beyond them stands 2,700 mm off.
struct TSpandrelRow {
    const char* Name;
    int Faces;
    uint8_t Expected;
};
class SpandrelRows : public ExtractWalls, public ::testing::WithParamInterface<TSpandrelRow> {};

TEST_P(SpandrelRows, BoundWithinTheRunThroughTheWallEndsAsOverEveryWall) {
    TExtractHouse h;
    auto add = [&](double x1, double x2, uint8_t kind) {
        const int32_t w = h.Wall(x1, 0, x2, 0, 2);
        TWallRec r = h.M->Walls[w];
        r.FaceSpec1 = 3;
        h.M->Walls[w] = r;
        auto kw = std::make_unique<TKeisanWall>();
        kw->WallIndex = w;
        kw->StartX = x1, kw->EndX = x2;
        kw->StrengthKind1 = kind, kw->StrengthKind2 = 3;
        h.Root.Walls.Add(std::move(kw));
    };
    add(0, 300, 2);
    add(300, 600, 0);
    const int n = GetParam().Faces;
    for (int k = 1; k <= n; ++k) add(-300.0 * k, -300.0 * (k - 1), 2);
    add(-300.0 * (n + 1), -300.0 * n, 0);
    add(-3000, -2400, 0);
    const TBoxGrid ends = WallEndBoxes(h.Run);
    EXPECT_EQ(SpandrelFaceBounded(1, 0, h.Run, &ends), GetParam().Expected == 2);
    EXPECT_EQ(SpandrelFaceBounded(1, 0, h.Run), GetParam().Expected == 2);
    SetWallMultipliers(h.Run);
    EXPECT_EQ(h.Root.Walls.GetItem(0)->StrengthKind1, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpandrelRows,
                         ::testing::Values(TSpandrelRow{"EndingWithinTheRun", 5, 2},
                                           TSpandrelRow{"EndingPastTheRun", 6, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

namespace {

// Two walls of storey 2 along y = 0, the first 0 to 1,820 mm and 105 mm
// thick; the second as each case places it. Only walls standing in each
// other are named: the calculation would count both.
struct TOverlapCase {
    const char* Name;
    double X1, Y1, X2, Y2;
    double Thickness;
    Byte Storey;
    bool Overlap;
};

const TOverlapCase kOverlapCases[] = {
    {"the same span again", 0, 0, 1820, 0, 105, 2, true},
    {"the same span, thicker", 1820, 0, 0, 0, 120, 2, true},
    {"half the span", 910, 0, 2730, 0, 105, 2, true},
    {"off the line by less than the thicknesses", 0, 100, 1820, 100, 105, 2, true},
    {"end to end", 1820, 0, 3640, 0, 105, 2, false},
    {"face to face", 0, 105, 1820, 105, 105, 2, false},
    {"the storey below", 0, 0, 1820, 0, 105, 1, false},
    {"across the line", 910, -910, 910, 910, 105, 2, false},
};

TEST_F(ExtractWalls, OverlappingWallsOfOneLineAreNamed) {
    for (const TOverlapCase& c : kOverlapCases) {
        SCOPED_TRACE(c.Name);
        TExtractHouse h;
        h.Wall(0, 0, 1820, 0, 2);
        const int32_t second = h.Wall(c.X1, c.Y1, c.X2, c.Y2, c.Storey);
        TWallRec r = h.M->Walls[second];
        r.Thickness = c.Thickness * 100;
        h.M->Walls[second] = r;
        WarnOverlappingWalls(h.Run);
        ASSERT_EQ(h.Warnings.Count(), c.Overlap ? 1 : 0);
        if (!c.Overlap) continue;
        const TKeisanWarning& w = *h.Warnings.GetItem(0);
        EXPECT_TRUE(w.Is(TCalcWarning::OverlappingWalls));
        EXPECT_EQ(w.Detail, "壁[1]と重なる");
        EXPECT_EQ(WarningElementLabel(*h.M, w), "壁[2] ");
        EXPECT_EQ(+w.Storey, +c.Storey);
    }
}

}  // namespace
