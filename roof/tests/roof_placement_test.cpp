// The strut, ridge, rafter and post placements, checked against figures
// worked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/settings/roof_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/joint_records.h"
#include "model/access/joint_store.h"
#include "model/tables/roof_tables.h"
#include "model/outlines/member_outlines.h"
#include "model/services/edit_services.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/scripted_dialogs_testing.h"
#include "roof/geometry/post_snapshot.h"
#include "roof/placement/placement_spans.h"
#include "roof/placement/posts_after_member.h"
#include "roof/placement/rafter_placement.h"
#include "roof/placement/roof_board_placement.h"
#include "roof/placement/ridge_purlin_placement.h"
#include "roof/placement/roof_engine.h"
#include "roof/placement/roof_engine_testing.h"
#include "roof/placement/roof_member_placement.h"
#include "roof/placement/strut_placement.h"
#include "roof/placement/walls_after_member.h"

namespace {

constexpr double kLevel2 = 500000;

struct TPlacementModel {
    TScopedModel M;
    TClear SavedClearance;
    TRoofSettings SavedSettings = gRoofSettings;
    TPlacementModel() {
        SavedClearance.Assign(gRoofClearance);
        gRoofClearance.Osae.fill(0);
        gRoofSettings = TRoofSettings{};
        M->LevelHeights = {0, 0, kLevel2, 800000, 1100000, 1400000, 1700000};
        ScriptedDialogs().Reset();
    }
    ~TPlacementModel() {
        ClearPostSnapshot();
        gRoofClearance.Assign(SavedClearance);
        gRoofSettings = SavedSettings;
    }
    int32_t Beam(TPoint2D a, TPoint2D b, double width, double top, double depth, Byte floor = 2) {
        TBeamRec r{};
        r.ID = M->Beams.Count() + 1;
        r.Floor = floor;
        r.Width = width;
        r.Depth = depth;
        r.Z = top;
        r.Line = {a, b};
        r.Line2 = {a, b};
        return M->Beams.Append(r);
    }
    int32_t Strut(TPoint2D p, double size, double z1, double z2, Byte floor = 2) {
        TTukaRec t{};
        t.Pos = t.Pos2 = p;
        t.Width = t.Depth = size;
        t.Floor1 = t.Floor2 = floor;
        t.Z1 = z1;
        t.Z2 = z2;
        return AddTuka(Model(), t);
    }
    int32_t Column(TPoint2D p, double size, double head, bool headLocked) {
        TColmRec c{};
        c.ID = M->Columns.Count() + 1;
        c.Pos = c.RefPoint = p;
        c.Width = c.Depth = size;
        c.ColmType = 1;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.Z1 = 0;
        c.Z2 = c.Z2b = head;
        c.HeadFlag = headLocked ? 1 : 0;
        return M->Columns.Append(c);
    }
};

// A face on storey 2 whose plane rises 0.4 mm per mm of y.
int32_t SlopedFace(Byte layer, Word faceNo) {
    TRoofFaceRec f{};
    f.Floor = 2;
    f.Layer = layer;
    f.FaceNo = faceNo;
    f.PlaneA = 0;
    f.PlaneB = 0.4;
    f.PlaneC = -1;
    f.PlaneD = 0;
    const std::array<TPoint2D, 4> outline{{{0, 0}, {400000, 0}, {400000, 300000}, {0, 300000}}};
    return AddRoofFace(Model(), f, outline);
}

Integer Rafters(Integer existing, TPoint2D a, TPoint2D b) {
    return PlaceRafters(Model(), 33, 3, existing, 2, a, b, 1, 2, 3, 4500, 9000, 7, 0, 0, 0);
}

}  // namespace

TEST(PlaceRafters, PostUnderTheLineSplitsItAndTheSameLineAgainPlacesNothing) {
    TPlacementModel t;
    SlopedFace(0, 7);
    t.Strut({100000, 100000}, 10500, 0, 80000);
    BuildPostSnapshot(Model(), 2);
    ASSERT_EQ(PostSnapshot().size(), 1u);

    EXPECT_EQ(Rafters(t.M->Taru.Count(), {100000, 0}, {100000, 300000}), 2);
    ASSERT_EQ(t.M->Taru.Count(), 2);
    struct {
        TPoint2D P1, P2;
        double Z1, Z2, Length;
    } const expected[] = {{{100000, 0}, {100000, 94750}, 0, 37900, 1020.49},
                          {{100000, 105250}, {100000, 300000}, 42100, 120000, 2097.52}};
    for (int i = 0; i < 2; ++i) {
        const TTaruRec r = t.M->Taru[i + 1];
        SCOPED_TRACE(i);
        EXPECT_NEAR(r.P1.X, expected[i].P1.X, 1e-6);
        EXPECT_NEAR(r.P1.Y, expected[i].P1.Y, 1e-6);
        EXPECT_NEAR(r.P2.X, expected[i].P2.X, 1e-6);
        EXPECT_NEAR(r.P2.Y, expected[i].P2.Y, 1e-6);
        EXPECT_NEAR(r.Z1, expected[i].Z1, 1e-6);
        EXPECT_NEAR(r.Z2, expected[i].Z2, 1e-6);
        EXPECT_NEAR(r.Length, expected[i].Length, 1e-9);
        EXPECT_EQ(int(r.FaceNo), 7);
        EXPECT_EQ(int(r.Method), 3);
    }

    EXPECT_EQ(Rafters(t.M->Taru.Count(), {100000, 0}, {100000, 300000}), 0);
    EXPECT_EQ(t.M->Taru.Count(), 2);
}

TEST(PlaceRafters, RefusesWhatCannotBePlaced) {
    TPlacementModel t;
    SlopedFace(0, 7);
    BuildPostSnapshot(Model(), 2);
    // No face of that number on the layer, a line of no length.
    EXPECT_EQ(PlaceRafters(Model(), 33, 3, 0, 2, {100000, 0}, {100000, 300000}, 0, 0, 0, 4500, 9000, 7, 0, 0, 1), 0);
    EXPECT_EQ(Rafters(0, {100000, 1000}, {100000, 1000}), 0);
    // Shorter than 垂木最短部材長 (300 mm).
    EXPECT_EQ(Rafters(0, {100000, 0}, {100000, 29000}), 0);
    EXPECT_EQ(Rafters(0, {100000, 0}, {100000, 30000}), 1);
    // A rafter exactly the half-sum of widths beside the first is placed.
    EXPECT_EQ(Rafters(t.M->Taru.Count(), {104500, 0}, {104500, 30000}), 1);
    EXPECT_EQ(t.M->Taru.Count(), 2);
}

TEST(PlaceRafters, StrutOutOfReachOfTheFaceDoesNotCut) {
    TPlacementModel t;
    SlopedFace(0, 7);
    // The face stands 400 mm above the level at the strut; its head ends at 300 mm.
    t.Strut({100000, 100000}, 10500, 0, 30000);
    BuildPostSnapshot(Model(), 2);
    EXPECT_EQ(Rafters(0, {100000, 0}, {100000, 300000}), 1);
}

TEST(PlaceRidgeOrPurlin, BeamAcrossSplitsTheRidge) {
    TPlacementModel t;
    t.Beam({300000, -100000}, {300000, 100000}, 10500, 295000, 24000);
    Integer n =
        PlaceRidgeOrPurlin(Model(), 17, {0, 0}, {360000, 0}, {0, 0}, {360000, 0}, 1, 2, 3, 2, 10500, 15000, 300000, {});
    EXPECT_EQ(n, 2);
    ASSERT_EQ(t.M->Rosu.Count(), 2);
    struct {
        double X1, X2, Length;
    } const expected[] = {{0, 294750, 2947.50}, {305250, 360000, 547.50}};
    for (int i = 0; i < 2; ++i) {
        const TRosuRec r = t.M->Rosu[i + 1];
        SCOPED_TRACE(i);
        EXPECT_NEAR(r.P1.X, expected[i].X1, 1e-6);
        EXPECT_NEAR(r.P2.X, expected[i].X2, 1e-6);
        EXPECT_NEAR(r.P1.Y, 0, 1e-6);
        EXPECT_NEAR(r.P2.Y, 0, 1e-6);
        EXPECT_NEAR(r.Length, expected[i].Length, 1e-9);
        EXPECT_EQ(int(r.Kind), 17);
        EXPECT_DOUBLE_EQ(double(r.Z1), 300000);
        // The outline record: a square-ended band at the member's width.
        const TRosuExtRec ext = t.M->Rosu.Par(i + 1);
        EXPECT_EQ(Integer(ext.OwnerID), Integer(r.ID));
        ASSERT_EQ(Integer(ext.PointCount), 4);
        EXPECT_NEAR(std::fabs(ext.Outline[0].Y - ext.Outline[3].Y), 10500, 1e-6);
    }
}

TEST(PlaceRidgeOrPurlin, StrutHeadsInsideTheDepthAreMarkedNotSupports) {
    TPlacementModel t;
    // Heads 50 mm into the ridge's depth (bottom at 285000 above the level).
    t.Strut({100000, 0}, 10500, 0, 290000);
    int32_t locked = t.Strut({200000, 0}, 10500, 0, 290000);
    TTukaRec l = t.M->Tuka[locked];
    l.HeadWins = 1;
    t.M->Tuka[locked] = l;
    bool changed = false;
    Integer n = PlaceRidgeOrPurlin(Model(), 17, {0, 0}, {360000, 0}, {0, 0}, {360000, 0}, 1, 2, 3, 2, 10500, 15000,
                                   300000, {}, &changed);
    // Only the locked strut splits the ridge: 0-194750 and 205250-360000.
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(changed);
    ASSERT_EQ(t.M->Rosu.Count(), 2);
    EXPECT_NEAR(t.M->Rosu[1].P2.X, 194750, 1e-6);
    EXPECT_NEAR(t.M->Rosu[2].P1.X, 205250, 1e-6);
}

TEST(PlaceRidgeOrPurlin, SupportsCloserThanTheWidthLeaveNoPieceBetween) {
    // Supports 100 mm apart under a 105 mm member.
    TPlacementModel u;
    u.Strut({100000, 0}, 10500, 0, 300000);
    TTukaRec a = u.M->Tuka[1];
    a.HeadWins = 1;
    u.M->Tuka[1] = a;
    u.Strut({120500, 0}, 10500, 0, 300000);
    TTukaRec b = u.M->Tuka[2];
    b.HeadWins = 1;
    u.M->Tuka[2] = b;
    EXPECT_EQ(
        PlaceRidgeOrPurlin(Model(), 17, {0, 0}, {360000, 0}, {0, 0}, {360000, 0}, 1, 2, 3, 2, 10500, 15000, 300000, {}),
        2);
}

TEST(PlaceRidgeOrPurlin, RidgeRunningIntoANewPurlinStopsAtItsSide) {
    TPlacementModel t;
    ASSERT_EQ(
        PlaceRidgeOrPurlin(Model(), 17, {0, 0}, {100000, 0}, {0, 0}, {100000, 0}, 1, 2, 3, 2, 10500, 15000, 300000, {}),
        1);
    // A purlin across at x = 103000: the ridge end (100000) lies inside its
    // 105 mm width and is drawn back to 103000 - 5250 = 97750.
    ASSERT_EQ(PlaceRidgeOrPurlin(Model(), 18, {103000, -50000}, {103000, 50000}, {103000, -50000}, {103000, 50000}, 1,
                                 2, 3, 2, 10500, 15000, 300000, {}),
              1);
    EXPECT_NEAR(t.M->Rosu[1].P1.X, 0, 1e-6);
    EXPECT_NEAR(t.M->Rosu[1].P2.X, 97750, 1e-6);
    // Far below the ridge's depth a purlin leaves it alone.
    ASSERT_EQ(PlaceRidgeOrPurlin(Model(), 18, {-2000, -50000}, {-2000, 50000}, {-2000, -50000}, {-2000, 50000}, 1, 2, 3,
                                 2, 10500, 15000, 100000, {}),
              1);
    EXPECT_NEAR(t.M->Rosu[1].P1.X, 0, 1e-6);
}

namespace {

// A 105 × 105 strut on the beam (0,0)-(300000,0) of storey 2, its foot given
// 100 mm down inside the beam, its head 1 m over the level.
Integer StrutOnBeam(bool footWins) {
    return PlaceTuka(Model(), Model().Tuka.Count(), {150000, 0}, {150000, 0}, 1, 2, 3, 10500, 10500, 100000, -10000, 0, 2, 2,
                     footWins, false, 0, 0, 0, 0, 0, 0, "");
}

}  // namespace

TEST(PlaceTuka, FootOnTheBeamTopLeavesTheBeamWhole) {
    TPlacementModel t;
    t.Beam({0, 0}, {300000, 0}, 10500, 0, 24000);
    EXPECT_EQ(StrutOnBeam(false), 1);
    ASSERT_EQ(t.M->Tuka.Count(), 1);
    EXPECT_DOUBLE_EQ(t.M->Tuka[1].Z1, 0);  // the beam top
    EXPECT_DOUBLE_EQ(t.M->Tuka[1].Z2, 100000);
    EXPECT_EQ(Integer(t.M->Tuka[1].JointNo1), -1);
    ASSERT_EQ(t.M->Beams.Count(), 1);
    EXPECT_DOUBLE_EQ(t.M->Beams[1].Line.P1.X, 0);
    EXPECT_DOUBLE_EQ(t.M->Beams[1].Line.P2.X, 300000);
}

TEST(PlaceTuka, FootWinsDividesTheBeamAroundTheFootprint) {
    TPlacementModel t;
    t.Beam({0, 0}, {300000, 0}, 10500, 0, 24000);
    EXPECT_EQ(StrutOnBeam(true), 1);
    EXPECT_DOUBLE_EQ(t.M->Tuka[1].Z1, -10000);
    ASSERT_EQ(t.M->Beams.Count(), 2);
    EXPECT_NEAR(t.M->Beams[1].Line.P1.X, 0, 1e-6);
    EXPECT_NEAR(t.M->Beams[1].Line.P2.X, 144750, 1e-6);
    EXPECT_NEAR(t.M->Beams[2].Line.P1.X, 155250, 1e-6);
    EXPECT_NEAR(t.M->Beams[2].Line.P2.X, 300000, 1e-6);
}

TEST(PlaceTuka, OverAnExistingStrutRefusesAndChangesNothing) {
    TPlacementModel t;
    t.Beam({0, 0}, {300000, 0}, 10500, 0, 24000);
    t.Strut({152000, 0}, 10500, 0, 80000);
    const TBeamRec before = t.M->Beams[1];
    EXPECT_EQ(StrutOnBeam(true), 1);  // the overlapped strut's index
    EXPECT_EQ(ScriptedDialogs().LastText(), std::string("小屋束と重なりがあり配置できません。"));
    EXPECT_EQ(t.M->Tuka.Count(), 1);
    ASSERT_EQ(t.M->Beams.Count(), 1);
    EXPECT_DOUBLE_EQ(t.M->Beams[1].Line.P1.X, before.Line.P1.X);
    EXPECT_DOUBLE_EQ(t.M->Beams[1].Line.P2.X, before.Line.P2.X);
}

TEST(PlaceTuka, ColumnOverlapRefusesBeforeAnyCut) {
    TPlacementModel t;
    t.Beam({0, 0}, {300000, 0}, 10500, 0, 24000);
    TColmRec c{};
    c.Pos = {150000, 0};
    c.Width = c.Depth = 10500;
    c.FloorLo = c.FloorHi = 2;
    c.Z1 = -5000;
    c.Z2 = 50000;
    t.M->Columns.Append(c);
    EXPECT_EQ(StrutOnBeam(true), 0);
    EXPECT_EQ(ScriptedDialogs().LastText(), std::string("柱と重なりがあり配置できません。"));
    EXPECT_EQ(t.M->Beams.Count(), 1);
}

TEST(PlaceTuka, FootAtTheHeadIsRefusedBeforeAnyCut) {
    // The head given at the foot: no message, nothing cut, nothing placed.
    TPlacementModel u;
    u.Beam({0, 0}, {300000, 0}, 10500, 0, 24000);
    EXPECT_EQ(PlaceTuka(Model(), 0, {150000, 0}, {150000, 0}, 1, 2, 3, 10500, 10500, -10000, -10000, 0, 2, 2, true,
                        true, 0, 0, 0, 0, 0, 0, ""),
              0);
    EXPECT_EQ(u.M->Beams.Count(), 1);
    EXPECT_EQ(u.M->Tuka.Count(), 0);
}

TEST(PlaceTuka, ClipToOutlineTakesTheCrossingNearestTheEnd) {
    const std::array<TPoint2D, 5> square{{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}}};
    TPoint2D x = ClipToOutline({-20, 0}, {20, 0}, square.data(), 4);
    EXPECT_DOUBLE_EQ(x.X, 5);
    x = ClipToOutline({-20, 30}, {20, 30}, square.data(), 4);
    EXPECT_DOUBLE_EQ(x.X, -20);  // no crossing: the start
}

TEST(UpdatePostsUnderMember, ColumnHeadFollowsTheDeeperBeamUnlessLocked) {
    TPlacementModel t;
    t.Beam({0, 0}, {300000, 0}, 10500, 0, 27000);  // already 30 mm deeper
    int32_t free = t.Column({100000, 0}, 10500, -24000, false);
    int32_t locked = t.Column({200000, 0}, 10500, -24000, true);
    UpdatePostsUnderMember(Model(), 2, {0, 0}, {300000, 0}, 10500, 27000, 0, 24000, 0, 0, 0);
    EXPECT_DOUBLE_EQ(t.M->Columns[free].Z2, -27000);
    EXPECT_DOUBLE_EQ(t.M->Columns[locked].Z2, -24000);
    EXPECT_EQ(int(t.M->Columns[free].Mark), 0);
    EXPECT_EQ(int(t.M->Columns[locked].Mark), 0);
}

TEST(UpdatePostsUnderMember, StudOnARaisedBeamMovesUpKeepingItsLength) {
    TPlacementModel t;
    THagaraRec s{};
    s.FrameKind = 4;
    s.FloorLo = 2;
    s.P1 = {100000, -5000};
    s.P2 = {100000, 5000};
    s.Depth = 50000;          // length
    s.Z1 = s.Z2 = 50000;      // head: foot on the beam top at 0
    t.M->Hagara.Append(s);
    UpdatePostsUnderMember(Model(), 2, {0, 0}, {300000, 0}, 10500, 24000, 5000, 24000, 0, 0, 0);
    EXPECT_DOUBLE_EQ(t.M->Hagara[1].Z1, 55000);
    EXPECT_DOUBLE_EQ(t.M->Hagara[1].Z2, 55000);
}

TEST(MarkWallsAtMember, FlagsWallsThatMetTheMember) {
    struct Case {
        const char* Name;
        double WallBottom, WallTop;  // above level 2
        Byte WallType;
        double OldDepth, NewTop, NewDepth;
        Cardinal Flags;
    } const cases[] = {
        {"top met the underside, beam raised", -300000, -24000, 1, 24000, 5000, 24000, 8},
        {"standing on the beam", 0, 250000, 1, 24000, 5000, 24000, 4},
        {"new beam, top 10 inside its depth", -300000, -23990, 1, -1, 0, 24000, 8},
        {"material only", -300000, -24000, 1, 24000, 0, 24000, 0},
        {"type 5 never", -300000, -24000, 5, 24000, 5000, 24000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPlacementModel t;
        TWallRec w{};
        w.WallType = c.WallType;
        w.FloorLo = w.FloorHi = 2;
        w.Thickness = 10500;
        w.Z1 = c.WallBottom;
        w.Z2 = c.WallTop;
        w.P1 = {0, 0};
        w.P2 = {300000, 0};
        t.M->Walls.Append(w);
        MarkWallsAtMember(Model(), 2, {0, 0}, {300000, 0}, false, 0, c.OldDepth, 10500, {0, 0}, {300000, 0}, c.NewTop,
                          c.NewDepth, 10500);
        EXPECT_EQ(t.M->Walls[1].Flags & 12u, c.Flags);
    }
}

TEST(MarkWallsAtMember, RefitMovesTheTopToTheRaisedBeam) {
    TPlacementModel t;
    t.Beam({0, 0}, {300000, 0}, 10500, 5000, 24000);  // raised by 50 mm
    TWallRec w{};
    w.WallType = 1;
    w.FloorLo = w.FloorHi = 2;
    w.Thickness = 10500;
    w.Z1 = -300000;
    w.Z2 = -24000;
    w.P1 = {0, 0};
    w.P2 = {300000, 0};
    t.M->Walls.Append(w);
    MarkWallsAtMember(Model(), 2, {0, 0}, {300000, 0}, true, 0, 24000, 10500, {0, 0}, {300000, 0}, 5000, 24000, 10500);
    EXPECT_DOUBLE_EQ(t.M->Walls[1].Z2, -19000);
    EXPECT_EQ(t.M->Walls[1].Flags & 12u, 0u);
}

TEST(PlacementSpans, ShortSpansAreDroppedAndRingsInsideCountEveryVertex) {
    TPlacementSpanList l;
    l.AddPlacementSpan(1, 0, 9.99);
    l.AddPlacementSpan(1, 0, 10);
    EXPECT_EQ(l.Count(), 1);
    for (int i = 0; i < 40; ++i) l.AddPlacementSpan(2, i * 100, i * 100 + 50);
    EXPECT_EQ(l.Count(), 41);

    const std::array<TPoint2D, 5> outline{{{0, -1000}, {10000, -1000}, {10000, 1000}, {0, 1000}, {0, -1000}}};
    const std::array<TPoint2D, 5> inside{{{4000, -200}, {6000, -200}, {6000, 200}, {4000, 200}, {4000, -200}}};
    TPoint2D a{}, b{};
    EXPECT_EQ(MemberSpanOnFace(outline.data(), inside.data(), 4, 4, {0, 0}, {10000, 0}, a, b), 4);
    EXPECT_DOUBLE_EQ(a.X, 4000);
    EXPECT_DOUBLE_EQ(b.X, 6000);
    const std::array<TPoint2D, 5> away{{{40000, 0}, {41000, 0}, {41000, 500}, {40000, 500}, {40000, 0}}};
    EXPECT_EQ(MemberSpanOnFace(outline.data(), away.data(), 4, 4, {0, 0}, {10000, 0}, a, b), 0);
}

TEST(RoofPlacementEngine, InstalledSeamReachesTheStrutPlacementOfTheHandedBuilding) {
    TPlacementModel t;
    t.Beam({0, 0}, {300000, 0}, 10500, 0, 24000);
    InstallRoofPlacementEngine();
    Integer r = 0;
    {
        // Another document open: the strut still goes to the building handed in.
        TScopedModel open;
        r = ModelRoofEngine().PlaceTuka(*t.M, 0, {150000, 0}, {150000, 0}, 1, 2, 3, 10500, 10500, 100000, -10000, 0, 2,
                                        2, false, false, 0, 0, 0, 0, 0, 0, "");
        EXPECT_EQ(open->Tuka.Count(), 0);
    }
    RemoveRoofPlacementEngine();
    EXPECT_EQ(r, 1);
    EXPECT_EQ(t.M->Tuka.Count(), 1);
    EXPECT_THROW(ModelRoofEngine(), EServiceNotAvailable);
}

namespace {

// A flat face (height 0) of number 7 on layers 0 and 1 of storey 2.
void FlatFaces() {
    for (Byte layer : {Byte(0), Byte(1)}) {
        TRoofFaceRec f{};
        f.Floor = 2;
        f.Layer = layer;
        f.FaceNo = 7;
        f.PlaneC = -1;
        const std::array<TPoint2D, 4> outline{{{-50000, 0}, {400000, 0}, {400000, 400000}, {-50000, 400000}}};
        AddRoofFace(Model(), f, outline);
    }
}

int32_t Board(Byte kind, TPoint2D a, TPoint2D b, double planWidth) {
    TRoofBoardRec r{};
    r.Kind = kind;
    r.Floor = 2;
    r.FaceNo = 7;
    r.Thickness = r.Width = planWidth;
    r.Depth = 2000;
    r.P1 = a;
    r.P2 = b;
    return AddRoofBoard(Model(), r, false);
}

}  // namespace

TEST(PlaceRoofBoards, FasciaAgainstAVergeBoardLengthensAndTrimsIt) {
    TPlacementModel t;
    FlatFaces();
    Board(37, {0, 100500}, {0, 300000}, 2000);
    bool changed = false;
    PlaceRoofBoards(Model(), 35, t.M->RoofBoards.Count(), 0, 2, {0, 100000}, {300000, 100000}, 1, 2, 3, 2000, 2000,
                    2000, 7, &changed);
    EXPECT_TRUE(changed);
    ASSERT_EQ(t.M->RoofBoards.Count(), 2);
    // The verge board's midpoint lies on the fascia's left: it starts half
    // the verge board's width (10 mm) before its start point.
    const TRoofBoardRec fascia = t.M->RoofBoards[2];
    EXPECT_NEAR(fascia.P1.X, -1000, 1e-6);
    EXPECT_NEAR(fascia.P2.X, 300000, 1e-6);
    EXPECT_NEAR(fascia.Length, 3010, 1e-9);
    // The verge board's end moved onto the fascia's centre line.
    EXPECT_NEAR(t.M->RoofBoards[1].P1.Y, 100000, 1e-6);

    // The same line again adds nothing and moves nothing.
    PlaceRoofBoards(Model(), 35, t.M->RoofBoards.Count(), 0, 2, {0, 100000}, {300000, 100000}, 1, 2, 3, 2000, 2000,
                    2000, 7, &changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(t.M->RoofBoards.Count(), 2);
}

TEST(PlaceRoofBoards, CrossingBoardsCutOnlyWhenTheirKindsMeet) {
    struct Case {
        Byte Existing, Placed;
        int32_t Pieces;
    } const cases[] = {{38, 38, 2}, {35, 36, 1}, {37, 36, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Existing) * 100 + c.Placed);
        TPlacementModel t;
        FlatFaces();
        Board(c.Existing, {150000, 0}, {150000, 300000}, 4500);
        PlaceRoofBoards(Model(), c.Placed, t.M->RoofBoards.Count(), 0, 2, {0, 100000}, {300000, 100000}, 1, 2, 3, 4500,
                        2000, 4500, 7);
        EXPECT_EQ(t.M->RoofBoards.Count() - 1, c.Pieces);
    }
}

TEST(PlaceRoofMemberBetweenPosts, RidgeSpansTheGapBetweenTwoStruts) {
    TPlacementModel t;
    t.Strut({0, 0}, 10500, 0, 250000);
    t.Strut({300000, 0}, 10500, 0, 250000);
    BuildPostSnapshot(Model(), 2);
    ASSERT_EQ(PostSnapshot().size(), 2u);
    EXPECT_THROW(PlaceRoofMemberBetweenPosts(Model(), 17, 1, 2, 2, 1, 2, 3, 2, 10500, 15000, 300000, {}), Exception);
    EXPECT_EQ(t.M->Rosu.Count(), 0);
    EXPECT_EQ(PlaceRoofMemberBetweenPosts(Model(), 17, 1, 2, 0, 1, 2, 3, 2, 10500, 15000, 300000, {}), 1);
    ASSERT_EQ(t.M->Rosu.Count(), 1);
    EXPECT_NEAR(t.M->Rosu[1].P1.X, 5250, 1e-6);
    EXPECT_NEAR(t.M->Rosu[1].P2.X, 294750, 1e-6);
    EXPECT_NEAR(t.M->Rosu[1].Length, 2895.0, 1e-9);
}

TEST(PlaceTuka, HeadInsideAPurlinDropsToItsUndersideAndLeavesItWhole) {
    TPlacementModel t;
    t.Beam({0, 0}, {300000, 0}, 10500, 0, 24000);
    TRosuRec r{};
    r.Kind = 18;
    r.Floor = 2;
    r.Width = 10500;
    r.Depth = 15000;
    r.Z1 = r.Z2 = 110000;
    r.P1 = {0, 0};
    r.P2 = {300000, 0};
    AddRosu(Model(), r, false);
    EXPECT_EQ(StrutOnBeam(false), 1);
    EXPECT_DOUBLE_EQ(t.M->Tuka[1].Z1, 0);
    EXPECT_DOUBLE_EQ(t.M->Tuka[1].Z2, 95000);
    ASSERT_EQ(t.M->Rosu.Count(), 1);
    EXPECT_DOUBLE_EQ(t.M->Rosu[1].P2.X, 300000);
}

TEST(OrientPostHardware, BeamDrawnRightToLeftCountsAsDrawnLeftToRight) {
    TPlacementModel t;
    const int32_t beam = t.Beam({300000, 0}, {0, 0}, 10500, 0, 24000);  // direction 1800
    const std::array<Double, 7> values{};
    struct {
        Byte Code;
        TPoint2D Point;
        Byte Expected;
    } const cases[] = {{21, {290000, 0}, 25}, {22, {10000, 0}, 24}, {20, {100000, 0}, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Code));
        const Integer number = AddKanaRec(Model(), 0, c.Code, 0, values, 0, 0, 0, 0, 0, 0, 0, 0);
        const Integer k = FindKanaRec(Model(), number);
        ASSERT_GT(k, 0);
        OrientPostHardware(Model(), number, 2000000 + t.M->Beams[beam].ID, c.Point);
        EXPECT_EQ(int(t.M->Kana[k].Code), int(c.Expected));
        EXPECT_EQ(Integer(t.M->Kana[k].Partner), 2000000 + t.M->Beams[beam].ID);
    }
}

TEST(PlaceRafters, CrossingRafterOfTheFaceCutsTheNewOne) {
    TPlacementModel t;
    SlopedFace(0, 7);
    BuildPostSnapshot(Model(), 2);
    // A 45 mm rafter across at y = 1500 mm with its outline record.
    TTaruRec r{};
    r.Kind = 33;
    r.Floor = 2;
    r.FaceNo = 7;
    r.Width = 4500;
    r.P1 = {0, 150000};
    r.P2 = {400000, 150000};
    r.Z1 = r.Z2 = 60000;
    const int32_t i = AddTaru(Model(), r, false, false);
    std::array<TPoint2D, 5> ring{};
    MemberOutline(r.P1, r.P2, r.Width, ring, 0, 0);
    TRosuExtRec ext{};
    ext.OwnerID = t.M->Taru[i].ID;
    ext.PointCount = 4;
    for (size_t k = 0; k < ring.size(); ++k) ext.Outline.set(k, ring[k]);
    t.M->Taru.Par(i) = ext;

    EXPECT_EQ(Rafters(0, {100000, 0}, {100000, 300000}), 2);
    ASSERT_EQ(t.M->Taru.Count(), 3);
    EXPECT_NEAR(t.M->Taru[2].P2.Y, 147750, 1e-6);
    EXPECT_NEAR(t.M->Taru[3].P1.Y, 152250, 1e-6);
}

namespace {

Integer Members(Byte kind, TPoint2D a, TPoint2D b, double width, double depth, bool* changed = nullptr,
                double startHeight = -1, double endHeight = -1, Byte stopSide = 0, double stopLength = 0) {
    return PlaceRoofMembersOnFaces(Model(), kind, a, b, a, b, 1, 2, 3, 2, width, depth, stopSide, stopLength, 4,
                                   startHeight, endHeight, 5, 6.5, changed);
}

struct TPiece {
    TPoint2D P1, P2;
    double Z1, Z2, Length;
};

void ExpectPieces(const BuildingModel& m, int32_t first, std::initializer_list<TPiece> pieces) {
    ASSERT_EQ(m.Rosu.Count() - first + 1, static_cast<int32_t>(pieces.size()));
    int32_t i = first;
    for (const TPiece& e : pieces) {
        SCOPED_TRACE(i);
        const TRosuRec r = m.Rosu[i++];
        EXPECT_NEAR(r.P1.X, e.P1.X, 1e-4);
        EXPECT_NEAR(r.P1.Y, e.P1.Y, 1e-4);
        EXPECT_NEAR(r.P2.X, e.P2.X, 1e-4);
        EXPECT_NEAR(r.P2.Y, e.P2.Y, 1e-4);
        EXPECT_NEAR(r.Z1, e.Z1, 1e-4);
        EXPECT_NEAR(r.Z2, e.Z2, 1e-4);
        EXPECT_NEAR(r.Length, e.Length, 1e-9);
    }
}

}  // namespace

// A purlin across the sloped face at y = 1000 mm (top 400 mm, level: no face
// edge runs along it), depth 120 mm, over three posts: a column whose head
// (300) lies inside the depth carries it and drops to its underside (280);
// a strut of 120 mm rising through it to 600 cuts it
// around its footprint (2940 to 3060 mm); a strut ending at 200 does
// nothing.
TEST(PlaceRoofMembersOnFaces, PurlinCarriedCutAndLeftAloneByPosts) {
    TPlacementModel t;
    SlopedFace(0, 7);
    const int32_t column = t.Column({200000, 100000}, 10500, 30000, false);
    t.Strut({300000, 100000}, 12000, 0, 60000);
    const int32_t low = t.Strut({100000, 100000}, 10500, 0, 20000);
    BuildPostSnapshot(Model(), 2);
    ASSERT_EQ(PostSnapshot().size(), 3u);

    bool changed = false;
    EXPECT_EQ(Members(18, {0, 100000}, {400000, 100000}, 10500, 12000, &changed), 2);
    EXPECT_TRUE(changed);
    ExpectPieces(*t.M, 1,
                 {{{0, 100000}, {294000, 100000}, 40000, 40000, 2940.00},
                  {{306000, 100000}, {400000, 100000}, 40000, 40000, 940.00}});
    const TRosuRec r = t.M->Rosu[1];
    EXPECT_EQ(int(r.Kind), 18);
    EXPECT_EQ(int(r.Method), 4);
    EXPECT_EQ(int(r.Reserved123), 5);
    EXPECT_DOUBLE_EQ(r.Reserved124, 6.5);
    EXPECT_EQ(r.DepthCode, 3);
    // The pieces' reference ends lie at the cutting strut's centre.
    EXPECT_NEAR(r.Q2.X, 300000, 1e-4);
    EXPECT_NEAR(t.M->Rosu[2].Q1.X, 300000, 1e-4);
    EXPECT_EQ(t.M->Rosu.Par(1).PointCount, 4);

    EXPECT_DOUBLE_EQ(t.M->Columns[column].Z2, 28000);
    EXPECT_DOUBLE_EQ(PostSnapshot()[0].Z2, 28000);
    EXPECT_DOUBLE_EQ(t.M->Tuka[low].Z2, 20000);

    // Drawn again: every piece duplicates one, and no head moves.
    EXPECT_EQ(Members(18, {0, 100000}, {400000, 100000}, 10500, 12000, &changed), 0);
    EXPECT_FALSE(changed);
    EXPECT_EQ(t.M->Rosu.Count(), 2);
}

// Only the head moves: no piece is new, yet the model changed.
TEST(PlaceRoofMembersOnFaces, HeadMovedWithoutAPieceReportsAChange) {
    TPlacementModel t;
    SlopedFace(0, 7);
    TRosuRec old{};
    old.Kind = 18;
    old.Floor = 2;
    old.Width = 10500;
    old.Depth = 12000;
    old.Z1 = old.Z2 = 40000;
    old.P1 = {0, 100000};
    old.P2 = {400000, 100000};
    AddRosu(Model(), old, false);
    const int32_t column = t.Column({200000, 100000}, 10500, 35000, false);
    BuildPostSnapshot(Model(), 2);
    bool changed = false;
    EXPECT_EQ(Members(18, {0, 100000}, {400000, 100000}, 10500, 12000, &changed), 0);
    EXPECT_TRUE(changed);
    EXPECT_DOUBLE_EQ(t.M->Columns[column].Z2, 28000);
}

// A hip up the diagonal of the sloped face (0 to 1200 mm) over a beam across
// at x = 1500 mm whose top (600) is the hip's height there: it is cut only
// when the clearance condition 0 is 2, around the beam's band, its
// 105 mm width crossing at 45 degrees.
TEST(PlaceRoofMembersOnFaces, HipCutByABeamOnlyWhenTheConditionAllowsIt) {
    const double c = 5250 * std::sqrt(2.0), ta = 144750 - c / 2, tb = 155250 + c / 2;
    for (Byte cond : {Byte(0), Byte(2)}) {
        SCOPED_TRACE(int(cond));
        TPlacementModel t;
        gRoofClearance.Jouken[0] = cond;
        SlopedFace(0, 7);
        t.Beam({150000, -50000}, {150000, 350000}, 10500, 60000, 24000);
        if (cond == 2) {
            EXPECT_EQ(Members(19, {0, 0}, {300000, 300000}, 10500, 12000), 2);
            ExpectPieces(*t.M, 1,
                         {{{0, 0}, {ta, ta}, 0, 0.4 * ta, 2072.82},
                          {{tb, tb}, {300000, 300000}, 0.4 * tb, 120000, 2072.82}});
        } else {
            EXPECT_EQ(Members(19, {0, 0}, {300000, 300000}, 10500, 12000), 1);
            ExpectPieces(*t.M, 1, {{{0, 0}, {300000, 300000}, 0, 120000, 4409.08}});
        }
    }
}

// Rafter stops along y = 1000 mm (face height 400, raised by the stop's
// 45 mm depth), cut to 1000 mm at the end StopSide names; a start off the
// face takes the end's face and height.
TEST(PlaceRoofMembersOnFaces, RafterStopsKeepTheirLengthAtTheNamedEnd) {
    struct Case {
        TPoint2D A, B;
        Byte Side;
        TPiece Piece;
    } const cases[] = {
        {{0, 100000}, {400000, 100000}, 1, {{300000, 100000}, {400000, 100000}, 44500, 44500, 1000.00}},
        {{0, 100000}, {400000, 100000}, 2, {{0, 100000}, {100000, 100000}, 44500, 44500, 1000.00}},
        {{400000, 100000}, {0, 100000}, 1, {{400000, 100000}, {300000, 100000}, 44500, 44500, 1000.00}},
        {{400000, 100000}, {0, 100000}, 2, {{100000, 100000}, {0, 100000}, 44500, 44500, 1000.00}},
        {{-100000, 100000}, {300000, 100000}, 0, {{-100000, 100000}, {300000, 100000}, 44500, 44500, 4000.00}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.A.X + k.Side);
        TPlacementModel t;
        SlopedFace(0, 7);
        EXPECT_EQ(Members(26, k.A, k.B, 4500, 4500, nullptr, -1, -1, k.Side, 100000), 1);
        ExpectPieces(*t.M, 1, {k.Piece});
    }
}

TEST(PlaceRoofMembersOnFaces, NothingToPlace) {
    struct Case {
        Byte Kind;
        TPoint2D A, B;
    } const cases[] = {
        {18, {100000, 100000}, {100000, 100000}},  // no plan length
        {18, {500000, 100000}, {600000, 100000}},  // off every face
        {26, {-200000, 100000}, {-100000, 100000}},
        {25, {100000, 100000}, {500000, 100000}},  // one end off the face
        {16, {0, 100000}, {400000, 100000}},       // not a framing kind
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.Kind));
        TPlacementModel t;
        SlopedFace(0, 7);
        bool changed = true;
        EXPECT_EQ(Members(k.Kind, k.A, k.B, 10500, 12000, &changed), 0);
        EXPECT_FALSE(changed);
        EXPECT_EQ(t.M->Rosu.Count(), 0);
    }
}

// Two purlins 10 mm and 9.99 mm apart between two crossing ridge beams:
// the piece between them survives only at the full 10 mm.
TEST(PlaceRoofMembersOnFaces, PiecesOfTenMillimetresAreKept) {
    for (double gap : {1000.0, 999.0}) {
        SCOPED_TRACE(gap);
        TPlacementModel t;
        SlopedFace(0, 7);
        for (double x : {100000.0, 100000.0 + 10500 + gap}) {
            TRosuRec r{};
            r.Kind = 17;
            r.Floor = 2;
            r.Width = 10500;
            r.Depth = 30000;
            r.Z1 = r.Z2 = 50000;
            r.P1 = {x, 0};
            r.P2 = {x, 300000};
            AddRosu(Model(), r, false);
        }
        const Integer placed = Members(18, {0, 100000}, {400000, 100000}, 10500, 12000);
        EXPECT_EQ(placed, gap == 1000.0 ? 3 : 2);
    }
}

// A rising beam up the x axis (slope 0.4) whose low end lies over a strut
// head at 380 mm: the strut carries it (no cut); with the clearance
// condition 1 at 1 the low end moves to x = 950 mm, where the beam's top
// meets the head, whether that shortens or lengthens the piece; otherwise
// the piece keeps its ends, nothing holding its low end.
TEST(PlaceRoofMembersOnFaces, RisingBeamSeatsItsLowEndOnTheBearer) {
    struct Case {
        double StartX, StartZ;
        Byte Cond;
        TPiece Piece;
    } const cases[] = {
        {50000, 20000, 1, {{95000, 0}, {300000, 0}, 38000, 120000, 2207.92}},
        {100000, 40000, 1, {{95000, 0}, {300000, 0}, 38000, 120000, 2207.92}},
        {50000, 20000, 0, {{50000, 0}, {300000, 0}, 20000, 120000, 2692.58}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.StartX + k.Cond);
        TPlacementModel t;
        gRoofClearance.Jouken[1] = k.Cond;
        t.Strut({100000, 0}, 10500, 0, 38000);
        BuildPostSnapshot(Model(), 2);
        EXPECT_EQ(Members(21, {k.StartX, 0}, {300000, 0}, 10500, 12000, nullptr, k.StartZ, 120000), 1);
        ExpectPieces(*t.M, 1, {k.Piece});
    }
}

// A rafter tie between two struts goes onto the faces along the gap line.
TEST(PlaceRoofMemberBetweenPosts, OtherKindsGoOntoTheFaces) {
    TPlacementModel t;
    SlopedFace(0, 7);
    t.Strut({100000, 100000}, 10500, 0, 20000);
    t.Strut({300000, 100000}, 10500, 0, 20000);
    BuildPostSnapshot(Model(), 2);
    EXPECT_EQ(PlaceRoofMemberBetweenPosts(Model(), 27, 1, 2, 0, 1, 2, 3, 2, 4500, 4500, 0, {}), 1);
    ExpectPieces(*t.M, 1, {{{105250, 100000}, {294750, 100000}, 40000, 40000, 1895.00}});
    EXPECT_NEAR(t.M->Rosu[1].Q1.X, 105250, 1e-4);
    EXPECT_NEAR(t.M->Rosu[1].Q2.X, 294750, 1e-4);
}

// A member crossing the new one at x = 2000 mm cuts it only when their kinds
// meet and their height ranges overlap: the new purlin spans 280..400 mm,
// a new rafter stop 400..445 mm.
TEST(PlaceRoofMembersOnFaces, CrossingMembersCutByKindAndHeight) {
    struct Case {
        Byte Kind, Existing;
        double ExistingTop;
        int32_t Pieces;
    } const cases[] = {
        {18, 18, 45000, 2},  // 330..450 overlaps
        {18, 24, 45000, 1},  // a cantilevered purlin never cuts a purlin
        {18, 18, 70000, 1},  // 580..700 lies above
        {26, 17, 45000, 1},  // rafter stops meet only rafter stops and rafters
        {26, 26, 45000, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.Kind) * 100 + k.Existing);
        TPlacementModel t;
        SlopedFace(0, 7);
        TRosuRec e{};
        e.Kind = k.Existing;
        e.Floor = 2;
        e.Width = 10500;
        e.Depth = 12000;
        e.Z1 = e.Z2 = k.ExistingTop;
        e.P1 = {200000, 0};
        e.P2 = {200000, 300000};
        AddRosu(Model(), e, false);
        const double depth = k.Kind == 26 ? 4500 : 12000;
        EXPECT_EQ(Members(k.Kind, {0, 100000}, {400000, 100000}, 10500, depth), k.Pieces);
        if (k.Pieces == 2) {
            EXPECT_NEAR(t.M->Rosu[2].P2.X, 194750, 1e-4);
            EXPECT_NEAR(t.M->Rosu[3].P1.X, 205250, 1e-4);
        }
    }
}

// A rafter stop (400..445 mm) over a rafter up the slope raised by Lift: at
// the crossing the rafter's underside lies 40 + Lift - 90·√1.16 mm up; within
// 10 mm above the stop's top it still cuts, 15 mm above it does not.
TEST(PlaceRoofMembersOnFaces, RafterStopCutByRaftersWithinTenMillimetres) {
    const double vd = 9000 * std::sqrt(1.16);
    struct Case {
        double Underside;  // of the rafter at the crossing
        int32_t Pieces;
    } const cases[] = {{40000 - vd, 2}, {45000, 2}, {46000, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Underside);
        TPlacementModel t;
        SlopedFace(0, 7);
        const double lift = k.Underside - 40000 + vd;
        TTaruRec r{};
        r.Kind = 33;
        r.Floor = 2;
        r.FaceNo = 7;
        r.Width = 4500;
        r.Depth = 9000;
        r.P1 = {200000, 0};
        r.P2 = {200000, 300000};
        r.Z1 = lift;
        r.Z2 = 120000 + lift;
        AddTaru(Model(), r, false, false);
        EXPECT_EQ(Members(26, {0, 100000}, {400000, 100000}, 4500, 4500), k.Pieces);
    }
}

// Posts inside a member's depth: a 管柱 carries a ridge beam and drops to its
// underside, a free-standing column (独立柱) never carries one and cuts it; a
// strut rising through a hip cuts it only when the clearance condition 0 is
// 2, and never a 付隅木.
TEST(PlaceRoofMembersOnFaces, WhichPostsCarryAndWhichCut) {
    struct Case {
        Byte Kind, ColumnKind, Cond;
        int32_t Pieces;
        double Head;  // of the column afterwards
    } const cases[] = {
        {17, 1, 0, 1, 28000}, {17, 3, 0, 2, 35000}, {19, 0, 0, 1, 0}, {19, 0, 2, 2, 0}, {25, 0, 2, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.Kind) * 100 + k.ColumnKind * 10 + k.Cond);
        TPlacementModel t;
        gRoofClearance.Jouken[0] = k.Cond;
        SlopedFace(0, 7);
        SlopedFace(1, 7);  // 付隅木 lie on layer 1 whatever the clearance says
        if (k.Kind == 17) {
            const int32_t c = t.Column({200000, 100000}, 10500, 35000, false);
            TColmRec r = t.M->Columns[c];
            r.ColmType = k.ColumnKind;
            t.M->Columns[c] = r;
            BuildPostSnapshot(Model(), 2);
            EXPECT_EQ(Members(17, {0, 100000}, {400000, 100000}, 10500, 12000), k.Pieces);
            EXPECT_DOUBLE_EQ(t.M->Columns[c].Z2, k.Head);
        } else {
            t.Strut({150000, 150000}, 10500, 0, 200000);
            BuildPostSnapshot(Model(), 2);
            EXPECT_EQ(Members(k.Kind, {0, 0}, {300000, 300000}, 10500, 12000), k.Pieces);
        }
    }
}

// A hip 105 wide and 150 deep along y = 1,000 mm from x = 0 to 4,000 mm on
// a face 400 mm above the level there, beams 105 x 240 along Y with their
// tops at 400 mm (so both height ranges meet): a beam centred on x = 2,000
// cuts it at its faces, 2,000 -/+ 52.5 = 1,947.5 and 2,052.5 mm; one whose
// east face stands 1 mm before the hip's start, and forty beyond its end,
// cross its line but not its outline and cut nothing.
TEST(PlaceHip, OnlyTheBeamsItsOutlineMeetsCutIt) {
    struct TCase {
        const char* Name;
        double BeamX;  // 0.01 mm; 0 for none
        std::vector<std::pair<double, double>> Pieces;
    };
    const TCase cases[] = {
        {"NoBeam", 0, {{0, 400000}}},
        {"Across", 200000, {{0, 194750}, {205250, 400000}}},
        {"OneMillimetreShortOfItsStart", -(5250 + 100), {{0, 400000}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPlacementModel t;
        gRoofClearance.Jouken[0] = 2;  // beams cut hips
        SlopedFace(0, 7);
        for (int k = 0; k < 40; ++k) t.Beam({500000.0 + k * 10000, 0}, {500000.0 + k * 10000, 200000}, 10500, 40000, 24000);
        if (c.BeamX != 0) t.Beam({c.BeamX, 0}, {c.BeamX, 200000}, 10500, 40000, 24000);
        BuildPostSnapshot(Model(), 2);
        const Integer n = PlaceRoofMembersOnFaces(Model(), kKindSumigi, {0, 100000}, {400000, 100000}, {0, 100000},
                                                  {400000, 100000}, 1, 2, 3, 2, 10500, 15000, 0, 0, 0, -1.0, -1.0, 0, 0);
        ASSERT_EQ(n, static_cast<Integer>(c.Pieces.size()));
        ASSERT_EQ(t.M->Rosu.Count(), n);
        for (int32_t i = 1; i <= n; ++i) {
            const TRosuRec r = t.M->Rosu[i];
            const TPoint2D a = r.P1, b = r.P2;
            EXPECT_NEAR(std::min(a.X, b.X), c.Pieces[size_t(i - 1)].first, 1e-6) << i;
            EXPECT_NEAR(std::max(a.X, b.X), c.Pieces[size_t(i - 1)].second, 1e-6) << i;
        }
    }
}
