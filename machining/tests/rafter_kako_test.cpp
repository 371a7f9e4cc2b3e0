#include "machining/roof_members.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <type_traits>
#include <vector>

#include "core/settings/nc_settings.h"
#include "geometry/tolerance.h"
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
#include "roof/geometry/roof_line_junctions.h"

namespace {

using namespace machining_fixture;

// One roof of a 4寸 pitch (rise 4 per run 10, held by its eave line) with one face over
// the plan square -500..2500 mm; rafters of 45 x 45 run up along X.
class RafterKako : public ::testing::Test {
protected:
    void SetUp() override {
        Levels(*model);
        TRoofBodyRec body{};
        body.Floor = 2;
        body.ID = 1;
        body.SlopeNum = 400;
        body.SlopeDen = 1000;
        model->RoofBodies.Append(body);
        // The faces rise from this eave line, which holds their pitch.
        TKetaRec k{};
        k.Floor = 2;
        k.RoofBodyID = 1;
        k.ID = 9;
        k.SlopeNum = 400;
        k.SlopeDen = 1000;
        k.P1 = {-50000, -50000}, k.P2 = {250000, -50000};
        AddKeta(*model, k, "桁");
        Face(kKindTaru, 1, {{-50000, -50000}, {250000, -50000}, {250000, 250000}, {-50000, 250000}});
    }
    void Face(Byte Kind, Word No, std::vector<TPoint2D> Outline) {
        TRoofFaceRec f{};
        f.Floor = 2;
        f.Layer = RoofMemberCategory(Kind);
        f.RoofBodyID = 1;
        f.KetaID = 9;
        f.FaceNo = No;
        AddRoofFace(*model, f, Outline);
    }
    void Outline(TRosuExtRec& Ext, Integer Id, TPoint2D S, TPoint2D E, double W) {
        const double a = std::atan2(E.Y - S.Y, E.X - S.X), h = W / 2;
        const TPoint2D n{-std::sin(a) * h, std::cos(a) * h};
        const std::array<TPoint2D, 7> p{S, TPoint2D{S.X - n.X, S.Y - n.Y}, TPoint2D{E.X - n.X, E.Y - n.Y}, E,
                                        TPoint2D{E.X + n.X, E.Y + n.Y}, TPoint2D{S.X + n.X, S.Y + n.Y}, S};
        Ext.OwnerID = Id;
        Ext.PointCount = 7;
        for (size_t i = 0; i < p.size(); ++i) Ext.Outline.set(i, p[i]);
    }
    // A rafter from A (level ZA over the storey) to B (ZB).
    int32_t Rafter(TPoint2D A, double ZA, TPoint2D B, double ZB, Integer Joint1 = -1) {
        TTaruRec t{};
        t.Kind = kKindTaru;
        t.Floor = 2;
        t.FaceNo = 1;
        t.Width = t.Depth = 4500;
        t.Z1 = ZA, t.Z2 = ZB;
        t.P1 = A, t.P2 = B;
        const int32_t i = AddTaru(*model, t, false, false);
        TTaruRec r = model->Taru[i];
        r.JointNo1 = Joint1;
        model->Taru[i] = r;
        Outline(model->Taru.Par(i), r.ID, A, B, 4500);
        return i;
    }
    int32_t Rosu(Byte Kind, TPoint2D A, double ZA, TPoint2D B, double ZB) {
        TRosuRec r{};
        r.Kind = Kind;
        r.Floor = 2;
        r.Width = 10500, r.Depth = 10500;
        r.Z1 = ZA, r.Z2 = ZB;
        r.P1 = A, r.P2 = B, r.Q1 = A, r.Q2 = B;
        const int32_t i = AddRosu(*model, r, false);
        Outline(model->Rosu.Par(i), model->Rosu[i].ID, A, B, 10500);
        return i;
    }
    TKakoResultSet Build(int Base, int32_t Record) {
        return MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(Base, Record), *kako);
    }

    TScopedModel model;
    TPrivateFolder folder{"nuperaku-rafter-"};
    std::unique_ptr<TNCSet> set = Settings(folder, 1);
    std::unique_ptr<TKakoData> kako = std::make_unique<TKakoData>();
};

// 4寸: 10 x 4 / 10 x 100 for all three kinds; a rafter's vertical depth is
// H / Q x √(Q² + P²) = 4.5 x √116 mm and its plumb offset H x P / Q.
TEST_F(RafterKako, FourSunPitchAndTheRafterDepthsFromCarpentryValues) {
    const int32_t r = Rafter({0, 0}, 0, {100000, 0}, 40000);
    ASSERT_EQ(Build(kBaseTaru, r), 0);
    EXPECT_EQ(kako->KakoKind, 12);
    EXPECT_DOUBLE_EQ(kako->PitchRatio, 400);
    const TSlopedBlock& s = kako->SlopedBlock;
    const double D = 45 * std::sqrt(116.0) / 10 * 100, A = 45 * 0.4 * 100;
    EXPECT_NEAR(D, 4846.65, 0.01);  // 48.47 mm
    EXPECT_NEAR(A, 1800, 1e-9);      // 18.0 mm
    // In member coordinates the start's top corner stands A along and H up
    // from the start's bottom corner.
    EXPECT_NEAR(s.Profile[0].X, 0, 1e-6);
    EXPECT_NEAR(s.Profile[0].Y, 0, 1e-6);
    EXPECT_NEAR(s.Profile[3].X, A, 1e-6);
    EXPECT_NEAR(s.Profile[3].Y, 4500, 1e-6);
    EXPECT_DOUBLE_EQ(s.SectionHeight, 4500);

    for (Byte kind : {kKindSumigi, kKindTanigi}) {
        SCOPED_TRACE(int(kind));
        Face(kind, 7, {{0, 0}, {100000, 100000}, {100000, 0}});
        const int32_t h = Rosu(kind, {0, 0}, 0, {100000, 100000}, 40000);
        ASSERT_EQ(Build(kBaseRosu, h), 0);
        EXPECT_EQ(kako->KakoKind, kind == kKindSumigi ? 9 : 10);
        EXPECT_DOUBLE_EQ(kako->PitchRatio, 400);
    }
}

TEST_F(RafterKako, SquareEndsGiveStraightFaceOutlinesAndOneLinePerFace) {
    const int32_t r = Rafter({0, 0}, 0, {100000, 0}, 40000);
    ASSERT_EQ(Build(kBaseTaru, r), 0);
    const TSlopedBlock& s = kako->SlopedBlock;
    EXPECT_EQ(s.EndCodes[0], 0);
    EXPECT_EQ(s.EndCodes[1], 0);
    const double slope = 100000 * std::sqrt(1.16), xmax = slope + 1800;
    ASSERT_EQ(s.SideOutlineHigh, 6);
    ASSERT_EQ(s.SideOutline2High, 6);
    for (int i = 0; i <= 6; ++i) {
        EXPECT_DOUBLE_EQ(s.SideOutline[i].X, s.SideOutline2[i].X) << i;
        EXPECT_DOUBLE_EQ(s.SideOutline[i].Y, s.SideOutline2[i].Y) << i;
    }
    for (int i : {5, 0, 1}) EXPECT_NEAR(s.SideOutline[i].X, 0, 1e-6);
    for (int i : {2, 3, 4}) EXPECT_NEAR(s.SideOutline[i].X, xmax, 1e-6);
    EXPECT_NEAR(kako->Length, xmax, 1e-6);
    EXPECT_NEAR(kako->StockLength, xmax, 1e-6);
    // One line across the top at its lowest X, one across the bottom at its
    // highest; no ridge and no section lines on a rafter.
    ASSERT_EQ(s.CutCount, 2);
    EXPECT_EQ(s.Cuts[1].Kind, 1);
    EXPECT_NEAR(s.Cuts[1].P1.X, 1800, 1e-6);
    EXPECT_NEAR(s.Cuts[1].P2.X, 1800, 1e-6);
    EXPECT_EQ(s.Cuts[2].Kind, 4);
    EXPECT_NEAR(s.Cuts[2].P1.X, slope, 1e-6);
    EXPECT_EQ(s.PlanOutlineHigh, 5);
    EXPECT_DOUBLE_EQ(s.PlanOutline[3].Y, 4500);
    EXPECT_DOUBLE_EQ(s.PlanOutline[3].X, 2250);
    EXPECT_EQ(s.TriCutCount, 1);
}

void ExpectSameBlock(const TKakoData& A, const TKakoData& B) {
    const TSlopedBlock &a = A.SlopedBlock, &b = B.SlopedBlock;
    EXPECT_DOUBLE_EQ(A.Length, B.Length);
    EXPECT_DOUBLE_EQ(A.StockLength, B.StockLength);
    ASSERT_EQ(a.ProfileHigh, b.ProfileHigh);
    for (int i = 0; i <= a.ProfileHigh; ++i) {
        EXPECT_NEAR(a.Profile[i].X, b.Profile[i].X, 1e-6) << i;
        EXPECT_NEAR(a.Profile[i].Y, b.Profile[i].Y, 1e-6) << i;
    }
    for (int i = 0; i <= a.SideOutlineHigh; ++i) {
        EXPECT_NEAR(a.SideOutline[i].X, b.SideOutline[i].X, 1e-6) << i;
        EXPECT_NEAR(a.SideOutline2[i].Y, b.SideOutline2[i].Y, 1e-6) << i;
    }
    ASSERT_EQ(a.CutCount, b.CutCount);
    for (int i = 1; i <= a.CutCount; ++i) {
        EXPECT_EQ(a.Cuts[i].Kind, b.Cuts[i].Kind);
        EXPECT_NEAR(a.Cuts[i].P1.X, b.Cuts[i].P1.X, 1e-6);
        EXPECT_NEAR(a.Cuts[i].P2.Y, b.Cuts[i].P2.Y, 1e-6);
    }
    EXPECT_EQ(a.TriCutCount, b.TriCutCount);
    EXPECT_EQ(a.EndCodes, b.EndCodes);
}

TEST_F(RafterKako, StoredHighEndFirstGivesTheSameBlock) {
    const int32_t up = Rafter({0, 30000}, 0, {100000, 30000}, 40000);
    const int32_t down = Rafter({100000, 60000}, 40000, {0, 60000}, 0);
    ASSERT_EQ(Build(kBaseTaru, up), 0);
    auto first = std::make_unique<TKakoData>();
    ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseTaru, up), *first), 0);
    ASSERT_EQ(Build(kBaseTaru, down), 0);
    ExpectSameBlock(*first, *kako);

    const int32_t hipUp = Rosu(kKindSumigi, {0, 0}, 0, {100000, 100000}, 40000);
    const int32_t hipDown = Rosu(kKindSumigi, {100000, 100000}, 40000, {0, 0}, 0);
    Face(kKindSumigi, 7, {{0, 0}, {100000, 100000}, {100000, 0}});
    ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseRosu, hipUp), *first), 0);
    ASSERT_EQ(Build(kBaseRosu, hipDown), 0);
    ExpectSameBlock(*first, *kako);
}

// The lower rafter's end runs on under the upper one's start: with the
// default scarf angle of 45° the upper start leans 2, the lower end 1, and
// only the lower one gets the splice triangle.
TEST_F(RafterKako, RaftersMeetingEndToEndGetSpliceCuts) {
    const int32_t lower = Rafter({0, 0}, 0, {100000, 0}, 40000);
    const int32_t upper = Rafter({100000, 0}, 40000, {200000, 0}, 80000);
    ASSERT_EQ(Build(kBaseTaru, lower), 0);
    EXPECT_EQ(kako->SlopedBlock.StartSpliceCode, 0);
    EXPECT_EQ(kako->SlopedBlock.EndSpliceCode, 1);
    EXPECT_EQ(kako->SlopedBlock.TriCutCount, 2);
    ASSERT_EQ(Build(kBaseTaru, upper), 0);
    EXPECT_EQ(kako->SlopedBlock.StartSpliceCode, 2);
    EXPECT_EQ(kako->SlopedBlock.EndSpliceCode, 0);
    EXPECT_EQ(kako->SlopedBlock.TriCutCount, 1);
}

TEST_F(RafterKako, HalfLapScarfAtASquareStart) {
    const std::array<Double, 7> values{};
    struct Case {
        Byte Code;
        int High;
    };
    for (Case c : {Case{29, 6}, Case{30, 6}, Case{5, 4}}) {
        SCOPED_TRACE(int(c.Code));
        const Integer joint = AddKanaRec(Model(), 0, c.Code, 0, values, 6000, 0, 2000, 0, 0, 0, 0, 0);
        const int32_t r = Rafter({0, 0}, 0, {100000, 0}, 40000, joint);
        ASSERT_EQ(Build(kBaseTaru, r), 0);
        EXPECT_EQ(kako->SlopedBlock.ProfileHigh, c.High);
    }
}

TEST_F(RafterKako, ZeroRunOrZeroLengthEndsTheBuild) {
    const int32_t still = Rafter({50000, 50000}, 0, {50000, 50000}, 40000);
    EXPECT_THROW(Build(kBaseTaru, still), EKakoBuildError);
    const int32_t r = Rafter({0, 0}, 0, {100000, 0}, 40000);
    TKetaRec pitch = model->Keta[1];
    pitch.SlopeDen = 0;
    model->Keta[1] = pitch;
    try {
        Build(kBaseTaru, r);
        ADD_FAILURE() << "a roof without pitch run built a rafter";
    } catch (const EKakoBuildError& E) {
        EXPECT_NE(E.Message().find("屋根の勾配の水平長さが0"), std::string::npos) << E.Message();
    }
    EXPECT_EQ(kako->SlopedBlock.ProfileHigh, 0);
}

TEST_F(RafterKako, NoRoofFaceBuildsNoProfile) {
    TTaruRec t{};
    t.Kind = kKindTaru;
    t.Floor = 2;
    t.FaceNo = 9;  // no such face
    t.Width = t.Depth = 4500;
    t.Z2 = 40000;
    t.P2 = {100000, 0};
    const int32_t r = AddTaru(Model(), t, false, false);
    ASSERT_EQ(Build(kBaseTaru, r), 0);
    EXPECT_EQ(kako->SlopedBlock.ProfileHigh, 0);
    EXPECT_EQ(kako->PitchRatio, 0);
}

TEST_F(RafterKako, CutTableBeyondFiftyIsReportedAndKeptWhole) {
    TKakoBuild b(Model(), KakoMode({0}), *set, 0, *kako);
    for (int i = 1; i <= 50; ++i) EXPECT_TRUE(AddSlopedCutItem(b, 3, 1, 0, {double(i), 0}, {0, 0}));
    EXPECT_FALSE(AddSlopedCutItem(b, 3, 1, 0, {99, 0}, {0, 0}));
    EXPECT_EQ(kako->SlopedBlock.CutCount, 50);
    EXPECT_DOUBLE_EQ(kako->SlopedBlock.Cuts[50].P1.X, 50);
    EXPECT_EQ(b.Result, KakoBit(BuildFailed));
}

TEST(RoofMemberCuts, RayAndPointHelpers) {
    const std::vector<TPoint2D> line{{-1000, 0}, {1000, 0}};
    // A crossing at the start does not count, one at the far end does.
    EXPECT_FALSE(RayCrossesOutline(true, {0, 0}, line, 5000));
    EXPECT_TRUE(RayCrossesOutline(true, {0, 5000}, line, 5000));
    EXPECT_FALSE(RayCrossesOutline(false, {0, 5000}, line, 5000));
    EXPECT_FALSE(RayCrossesOutline(true, {0, 5000}, std::vector<TPoint2D>{{0, 0}}, 5000));

    std::vector<TPoint2D> pts{{1, 1}, {1, 1}, {1, 1}};
    int n = 3;
    RemoveRepeatedPoints(n, pts);
    EXPECT_EQ(n, 1);
    std::vector<TPoint2D> ring{{0, 0}, {10, 0}, {10, 10}, {0, 0}};
    n = 4;
    RemoveRepeatedPoints(n, ring);
    EXPECT_EQ(n, 4);

    TSegment2D seg{{0, 0}, {1000, 0}};
    OffsetSegmentToward({500, -300}, seg, 200);
    EXPECT_NEAR(seg.P1.Y, -200, 1e-9);
    EXPECT_NEAR(seg.P2.Y, -200, 1e-9);
    TSegment2D on{{0, 0}, {1000, 0}};
    OffsetSegmentToward({2000, 0}, on, 200);
    EXPECT_NEAR(on.P1.X, 200, 1e-9);
}

TEST(RoofMemberCuts, WideningOnARafterAcrossAMemberAlongY) {
    TScopedModel model;
    // A purlin along Y at x = 1000 mm, 105 wide; a rafter along X.
    TPoint2D low{100000, 0}, high{100000, 0};
    WidenCrossingSpan({100000, -50000}, {100000, 50000}, {0, 0}, 10500, {200000, 0}, 4500, low, high, kKindTaru);
    EXPECT_NEAR(low.X, 100000 - 5250, 1e-6);
    EXPECT_NEAR(high.X, 100000 + 5250, 1e-6);
    EXPECT_NEAR(low.Y, 0, 1e-6);
}

TEST(RoofLineJunctions, ClassesByTheLinesMeetingThere) {
    TScopedModel model;
    auto line = [&](Byte kind, TPoint2D a, TPoint2D b) {
        TRoofLineRec l{};
        l.Floor = 2;
        l.LineKind = kind;
        l.P1 = a, l.P2 = b;
        model->RoofLines.Append(l);
    };
    const TPoint2D p{0, 0};
    EXPECT_EQ(RoofLineJunctionClass(Model(), 2, p, 0), 0);
    line(3, p, {1000, 1000});
    EXPECT_EQ(RoofLineJunctionClass(Model(), 2, p, 0), 6);
    line(3, p, {-1000, 1000});
    EXPECT_EQ(RoofLineJunctionClass(Model(), 2, p, 0), 1);
    line(0, {-5000, 0}, {5000, 0});  // an eave passing through
    EXPECT_EQ(RoofLineJunctionClass(Model(), 2, p, 0), -1);
    EXPECT_EQ(RoofLineJunctionClass(Model(), 1, p, 0), 0);
    const TPoint2D q{90000, 0};
    line(6, q, {91000, 1000});
    line(0, {85000, 0}, {95000, 0});
    EXPECT_EQ(RoofLineJunctionClass(Model(), 2, q, 0), 8);
    line(1, q, {90000, 5000});
    EXPECT_EQ(RoofLineJunctionClass(Model(), 2, q, 0), 7);
}

}  // namespace

namespace {

class RoofBoardKako : public RafterKako {
protected:
    int32_t Board(Byte Kind, TPoint2D A, TPoint2D B, double Z = 0) {
        TRoofBoardRec r{};
        r.Kind = Kind;
        r.Floor = 2;
        r.FaceNo = 1;
        r.Width = 18000;
        r.Thickness = 2400;
        r.Z1 = r.Z2 = Z;
        r.P1 = A, r.P2 = B;
        const int32_t i = AddRoofBoard(*model, r, false);
        // Corners 0 and 3 at the start, 1 and 2 at the far end.
        TRosuExtRec& ext = model->RoofBoards.Par(i);
        ext.OwnerID = model->RoofBoards[i].ID;
        ext.PointCount = 5;
        const std::array<TPoint2D, 5> p{TPoint2D{A.X, A.Y - 1200}, TPoint2D{B.X, B.Y - 1200},
                                        TPoint2D{B.X, B.Y + 1200}, TPoint2D{A.X, A.Y + 1200},
                                        TPoint2D{A.X, A.Y - 1200}};
        for (size_t k = 0; k < p.size(); ++k) ext.Outline.set(k, p[k]);
        return i;
    }
    void SetUp() override {
        RafterKako::SetUp();
        for (Byte kind : {kKindHanakakushi, kKindHanakakushiShita}) Face(kind, 1, {{-50000, -50000}, {250000, -50000}, {250000, 250000}});
    }
};

TEST_F(RoofBoardKako, FasciasMeetingEndToEndAreSpliced) {
    const int32_t first = Board(kKindHanakakushi, {0, 0}, {100000, 0});
    const int32_t second = Board(kKindHanakakushi, {100000, 0}, {200000, 0}, 5);
    ASSERT_EQ(Build(kBaseRoofBoard, first), 0);
    EXPECT_EQ(kako->KakoKind, 19);
    EXPECT_EQ(kako->SlopedBlock.StartSpliceCode, 0);
    EXPECT_EQ(kako->SlopedBlock.EndSpliceCode, 1);
    EXPECT_EQ(kako->SlopedBlock.ProfileHigh, 4);
    EXPECT_DOUBLE_EQ(kako->PitchRatio, 400);
    // The scarf is centred on the meeting point: half the thickness each way.
    EXPECT_NEAR(kako->Length, 100000 + 1200, 1e-6);
    ASSERT_EQ(Build(kBaseRoofBoard, second), 0);
    EXPECT_EQ(kako->SlopedBlock.StartSpliceCode, 2);
    EXPECT_EQ(kako->SlopedBlock.EndSpliceCode, 0);
    // A square start: one line across the top at its smallest x.
    EXPECT_EQ(kako->SlopedBlock.EndCodes[0], 0);
}

TEST_F(RoofBoardKako, SquareFasciaAndAnUnmachinedBoardKind) {
    const int32_t alone = Board(kKindHanakakushi, {0, 100000}, {100000, 100000});
    ASSERT_EQ(Build(kBaseRoofBoard, alone), 0);
    const TSlopedBlock& s = kako->SlopedBlock;
    EXPECT_EQ(s.StartSpliceCode + s.EndSpliceCode, 0);
    EXPECT_NEAR(kako->Length, 100000, 1e-6);
    ASSERT_EQ(s.CutCount, 2);
    EXPECT_EQ(s.Cuts[1].Kind, 1);
    EXPECT_EQ(s.Cuts[2].Kind, 4);
    EXPECT_EQ(s.TriCutCount, 2);

    const int32_t backing = Board(kKindHanakakushiShita, {0, 0}, {100000, 0});
    ASSERT_EQ(Build(kBaseRoofBoard, backing), 0);
    EXPECT_EQ(kako->KakoKind, 0);
    EXPECT_EQ(kako->SlopedBlock.ProfileHigh, 0);
    EXPECT_EQ(kako->SlopedBlock.CutCount, 0);
    EXPECT_EQ(kako->PitchRatio, 0);
}

// The bytes of what the build decides from the joints, the partners and the
// roof: each piece is a packed record or plain numbers.
template <class T>
void Put(std::string& Out, const T& Value) {
    static_assert(std::is_trivially_copyable_v<T>);
    Out.append(reinterpret_cast<const char*>(&Value), sizeof Value);
}
template <class Table>
void PutAll(std::string& Out, const Table& Items) {
    for (const auto& item : Items) Put(Out, item);
}
std::string Decided(const TKakoData& K) {
    std::string s;
    for (const auto v : {double(K.KakoKind), K.Length, K.StockLength, K.StartTop, K.EndTop, K.PitchRatio,
                         K.StartJointAllowance, K.EndJointAllowance, K.StartExtension, K.EndExtension})
        Put(s, v);
    for (const TPoint2D& p : {K.StartPt, K.EndPt}) Put(s, p);
    for (const TKanaRec& j : {K.StartJoint, K.EndJoint}) Put(s, j);
    Put(s, K.StartShikuEnd), Put(s, K.EndShikuEnd), Put(s, K.StartCutInfo), Put(s, K.EndCutInfo);
    Put(s, K.HoleCount), PutAll(s, K.Holes), Put(s, K.MidJointCount), PutAll(s, K.MidJoints);
    Put(s, K.ColmTop.Used), Put(s, K.ColmTop.Member), Put(s, K.ColmTop.Values), Put(s, K.ColmTop.Joint);
    const TSlopedBlock& b = K.SlopedBlock;
    for (const Integer v : {b.StartSpliceCode, b.EndSpliceCode, b.ProfileHigh, b.SideOutlineHigh, b.PlanOutlineHigh,
                            b.CutCount, b.TriCutCount, b.SeatCutCount, b.EndCodes[0], b.EndCodes[1]})
        Put(s, v);
    PutAll(s, b.Profile), PutAll(s, b.SideOutline), PutAll(s, b.PlanOutline);
    PutAll(s, b.Cuts), PutAll(s, b.TriCuts), PutAll(s, b.SeatCuts);
    Put(s, b.StartAllowance), Put(s, b.SectionHeight);
    return s;
}

// The members are built from the building handed in even while another
// (empty) document is open: the same machining as with the building open.
// The beam ends housed in the post.
TEST_F(RoofBoardKako, TheBuildingHandedInIsBuiltWhileAnotherIsOpen) {
    TRoofLineRec eave{};
    eave.Floor = 2;
    eave.LineKind = 0;
    eave.P1 = {-50000, -50000}, eave.P2 = {250000, -50000};
    model->RoofLines.Append(eave);
    const int32_t first = Board(kKindHanakakushi, {0, 0}, {100000, 0});
    const int32_t second = Board(kKindHanakakushi, {100000, 0}, {200000, 0}, 5);
    const Integer lap = AddKanaRec(Model(), 0, 29, 0, std::array<Double, 7>{}, 6000, 0, 2000, 0, 0, 0, 0, 0);
    const int32_t rafter = Rafter({0, 0}, 0, {100000, 0}, 40000, lap);
    const int32_t column = AddColm(*model, ColumnRec({91000, 91000}, 1), false);
    const Integer housing = AddKanaRec(Model(), MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, column)), 19, 0,
                                       std::array<Double, 7>{}, 0, 0, 1500, 0, 0, 0, 0, 0);
    const int32_t beam = AddBeam(*model, BeamRec({91000, 91000}, {273000, 91000}), 0, 0);
    TBeamRec b = model->Beams[beam];
    b.JointNo1 = housing;
    model->Beams[beam] = b;
    struct Case {
        const char* Name;
        int Base;
        int32_t Record;
    } const cases[] = {{"first fascia", kBaseRoofBoard, first},
                       {"second fascia", kBaseRoofBoard, second},
                       {"rafter", kBaseTaru, rafter},
                       {"post", kBaseColumn, column},
                       {"beam", kBaseBeam, beam}};
    const BuildingModel& building = *model;
    auto built = [&](const Case& c) {
        auto k = std::make_unique<TKakoData>();
        EXPECT_EQ(MakeKakoData(building, KakoMode({0}), *set, OfsAddress(c.Base, c.Record), *k), 0) << c.Name;
        return k;
    };
    std::vector<std::string> withItOpen;
    for (const Case& c : cases) withItOpen.push_back(Decided(*built(c)));
    TScopedModel other;
    ASSERT_NE(&Model(), &building);
    // Compared whole: a difference names the member, not kilobytes of record.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(Decided(*built(cases[i])) == withItOpen[i]) << cases[i].Name;
    // What the joint and board records of the building make.
    EXPECT_EQ(built(cases[0])->SlopedBlock.EndSpliceCode, 1);
    EXPECT_EQ(built(cases[1])->SlopedBlock.StartSpliceCode, 2);
    EXPECT_EQ(built(cases[2])->SlopedBlock.ProfileHigh, 6);
    EXPECT_EQ(built(cases[3])->MidJointCount, 1);  // the housed beam
    const auto onPost = built(cases[4]);
    EXPECT_EQ(onPost->StartJoint.Code + onPost->EndJoint.Code, 19);
}

}  // namespace

namespace {

// A purlin across the rafter's middle, its top at the rafter's bottom.
class RafterOnPurlin : public RafterKako {
protected:
    void SetUp() override {
        RafterKako::SetUp();
        TRosuRec p{};
        p.Kind = kKindMoya;
        p.Floor = 2;
        p.Width = p.Depth = 10500;
        p.Z1 = p.Z2 = 20000 - 4846.65;
        p.P1 = p.Q1 = {50000, -40000};
        p.P2 = p.Q2 = {50000, 40000};
        AddRosu(*model, p, false);
    }
    std::unique_ptr<TNCSet> WithSeatNotch() {
        TStringList ini;
        ini.Add("[仕口環境]");
        ini.Add("垂木下欠き=1");
        ini.SaveToFile(folder.Path() + "notch.ini");
        auto s = std::make_unique<TNCSet>(folder.Path() + "Master", folder.Path() + "notch.ini",
                                          folder.Path() + "machine.ini");
        s->NcKind = 1;
        return s;
    }
};

TEST_F(RafterOnPurlin, MarkingAlwaysAndTheSeatNotchOnlyWhenSwitchedOn) {
    const int32_t r = Rafter({0, 0}, 0, {100000, 0}, 40000);
    ASSERT_EQ(Build(kBaseTaru, r), 0);
    const TSlopedBlock& s = kako->SlopedBlock;
    // "垂木下欠き" at its default 0: the profile keeps its four corners and
    // no seat is recorded, yet the purlin places the marking line.
    EXPECT_EQ(s.ProfileHigh, 4);
    EXPECT_EQ(s.SeatCutCount, 0);
    int marks = 0;
    for (int i = 1; i <= s.CutCount; ++i)
        if (s.Cuts[i].Kind == 3 && s.Cuts[i].Flag1 == 5 && s.Cuts[i].Flag2 == 100) {
            ++marks;
            // On the purlin's low face, 52.5 mm before its centre, along the slope.
            EXPECT_NEAR(s.Cuts[i].P1.X, (50000 - 5250) * std::sqrt(1.16), 1);
            EXPECT_NEAR(s.Cuts[i].P1.Y, 0, 1e-6);
            EXPECT_NEAR(s.Cuts[i].P2.Y, 4500, 1e-6);
        }
    EXPECT_EQ(marks, 1);
    // After the turn the profile's bottom-left lies at the origin.
    EXPECT_NEAR(s.Profile[0].X, 0, 1e-6);
    EXPECT_NEAR(s.Profile[0].Y, 0, 1e-6);

    auto notched = WithSeatNotch();
    ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *notched, OfsAddress(kBaseTaru, r), *kako), 0);
    EXPECT_GT(s.ProfileHigh, 4);
    EXPECT_EQ(s.PlainProfileHigh, 4);
    ASSERT_EQ(s.SeatCutCount, 1);
    EXPECT_NEAR(s.SeatCuts[1].Pos.Y, 0, 1);  // on the bottom edge after the turn
    EXPECT_GE(s.SeatCuts[1].OutlineHigh, 3);
}

}  // namespace

namespace {

// k = (P Q / √2) / √(Q² + P²/2) for 4寸; the hip's half-width drop is
// (W / 2) k / Q.
TEST_F(RafterKako, HipRidgeLineAndSectionsFallToBothSides) {
    Face(kKindSumigi, 7, {{0, 0}, {100000, 100000}, {100000, 0}});
    const int32_t h = Rosu(kKindSumigi, {0, 0}, 0, {100000, 100000}, 40000);
    ASSERT_EQ(Build(kBaseRosu, h), 0);
    const TSlopedBlock& s = kako->SlopedBlock;
    const double k = (4 * 10 / std::sqrt(2.0)) / std::sqrt(100 + 8.0), drop = 5250 * k / 10;
    EXPECT_NEAR(drop, 1428.87, 0.01);
    EXPECT_NEAR(s.PlanOutline[2].Y, 10500 - drop, 1e-6);
    EXPECT_NEAR(s.PlanOutline[4].Y, 10500 - drop, 1e-6);
    EXPECT_NEAR(s.PlanOutline[3].Y, 10500, 1e-6);
    EXPECT_NEAR(s.PlanOutline[3].X, 5250, 1e-6);
    int ridge = 0, sections = 0;
    for (int i = 1; i <= s.CutCount; ++i) {
        const TSlopedCut& c = s.Cuts[i];
        if (c.Kind == 1 && EqualEps(c.P1.Y, 5250, 1e-4) && EqualEps(c.P2.Y, 5250, 1e-4)) ++ridge;
        if ((c.Kind == 2 || c.Kind == 5) && EqualEps(c.P2.X, 5250, 1e-4) && EqualEps(c.P2.Y, 0, 1e-4)) ++sections;
    }
    EXPECT_EQ(ridge, 1);
    EXPECT_EQ(sections, 2);
}

}  // namespace

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "tests/support/scoped_global.h"

namespace {

TEST(RoofMemberCuts, HardwareHolesMirrorLeftOfTheAxis) {
    TScopedGlobal<std::unique_ptr<TList_MetalData>> master(gMastBeamMetal, std::make_unique<TList_MetalData>());
    TMetalData hw;
    hw.Code = 12;
    hw.SetInt(5, 2);
    hw.SetPosB(0, {30, 10, 0});
    hw.SetPosB(1, {60, -10, 0});
    gMastBeamMetal->AddCopy(hw);
    std::array<TPoint2D, 3> holes{};
    int n = 0;
    AppendHardwareHoles(12, {10000, 500}, n, holes);
    ASSERT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(holes[0].X, 13000);
    EXPECT_DOUBLE_EQ(holes[0].Y, 1500);
    AppendHardwareHoles(12, {-10000, 0}, n = 1, holes);
    EXPECT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(holes[1].X, -13000);
    EXPECT_DOUBLE_EQ(holes[2].X, -16000);
    // No room for more, and an unknown code adds nothing.
    EXPECT_THROW(AppendHardwareHoles(12, {0, 0}, n, holes), ERangeError);
    n = 0;
    AppendHardwareHoles(99, {0, 0}, n, holes);
    EXPECT_EQ(n, 0);
}

}  // namespace

namespace {

TEST(RoofMemberCuts, SupportsUnderAPoint) {
    TScopedModel model;
    Levels(*model);
    TPoint2D dst{};
    SnapToSupportAxes(Model(), {1000, 2000}, dst, 400000, 300000, 10500);
    EXPECT_DOUBLE_EQ(dst.X, 1000);
    EXPECT_DOUBLE_EQ(dst.Y, 2000);
    // A diagonal beam through the point, its top at 3300 + 0: X moves onto
    // the beam's start, Y stays.
    AddBeam(Model(), BeamRec({-4000, -4000}, {100000, 100000}), 0, 0);
    SnapToSupportAxes(Model(), {1000, 1500}, dst, 400000, 300000, 10500);
    EXPECT_DOUBLE_EQ(dst.X, -4000);
    EXPECT_DOUBLE_EQ(dst.Y, 1500);
    // Below the level range nothing moves.
    SnapToSupportAxes(Model(), {1000, 1500}, dst, 320000, 300000, 10500);
    EXPECT_DOUBLE_EQ(dst.X, 1000);

    AddColm(Model(), ColumnRec({50000, 0}, 1), false);
    EXPECT_TRUE(PointOverSupport(Model(), {50000, 0}, 200000));
    EXPECT_FALSE(PointOverSupport(Model(), {50000 + 5250, 0}, 200000));  // on its face
    EXPECT_FALSE(PointOverSupport(Model(), {50000, 0}, 400000));         // above its top
}

}  // namespace

namespace {

// A rafter starting on the eave of its face, with an eave allowance of
// 50 mm: the cut line stands 50 mm up the slope from the start, square to
// the slope (the eave line's sloped-end mode).
TEST_F(RafterKako, EaveAllowanceSetsTheCutInFromTheStart) {
    TKetaRec k{};
    k.Floor = 2;
    k.RoofBodyID = 1;
    k.ID = 1;
    k.SlopeNum = 400, k.SlopeDen = 1000;
    k.P1 = {0, -50000}, k.P2 = {0, 250000};
    AddKeta(Model(), k, "桁");
    TRoofFaceRec f{};
    f.Floor = 2;
    f.Layer = RoofMemberCategory(kKindTaru);
    f.RoofBodyID = 1;
    f.KetaID = 1;
    f.FaceNo = 2;
    const std::vector<TPoint2D> outline{{0, -50000}, {250000, -50000}, {250000, 250000}, {0, 250000}};
    AddRoofFace(Model(), f, outline);
    TRoofLineRec eave{};
    eave.Floor = 2;
    eave.LineKind = 0;
    eave.P1 = {0, -50000}, eave.P2 = {0, 250000};
    model->RoofLines.Append(eave);

    TStringList ini;
    ini.Add("[仕口環境]");
    ini.Add("垂木軒先加工=50");
    ini.SaveToFile(folder.Path() + "eave.ini");
    TNCSet eaveSet(folder.Path() + "Master", folder.Path() + "eave.ini", folder.Path() + "machine.ini");
    eaveSet.NcKind = 1;
    // A rafter of record type 5 takes no eave cut at all.
    for (Byte type : {Byte(0), Byte(5)}) {
        SCOPED_TRACE(int(type));
        const int32_t r = Rafter({0, 0}, 0, {100000, 0}, 40000);
        TTaruRec t = model->Taru[r];
        t.FaceNo = 2;
        t.Method = type;
        model->Taru[r] = t;
        ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), eaveSet, OfsAddress(kBaseTaru, r), *kako), 0);
        const TSlopedBlock& s = kako->SlopedBlock;
        int found = 0;
        for (int i = 1; i <= s.CutCount; ++i) {
            const TSlopedCut& c = s.Cuts[i];
            if (c.Kind != 3 || c.Flag2 != 99) continue;
            ++found;
            EXPECT_EQ(c.Flag1, 1);
            EXPECT_NEAR(c.P1.X, 5000, 1e-6);
            EXPECT_NEAR(c.P1.Y, 0, 1e-6);
            EXPECT_NEAR(c.P2.X, 5000, 1e-6);
            EXPECT_NEAR(c.P2.Y, 4500, 1e-6);
        }
        EXPECT_EQ(found, type == 5 ? 0 : 1);
        // 50 mm more than the rafter along its slope; without the eave cut
        // the plain plumb start stands out by A = 18 mm.
        EXPECT_NEAR(kako->Length, 100000 * std::sqrt(1.16) + (type == 5 ? 1800 : 5000), 1e-6);
        model->Taru.DeleteAt(r);
    }
}

}  // namespace

namespace {

// A barge-board backing on a verge whose eave line cuts square (no eave
// mode), its low end at a ridge line: the low bottom corner moves up the
// slope by tan(π/2 − 2 × slope) × D.
TEST_F(RoofBoardKako, BargeBoardAtARidgeMovesItsLowBottomCorner) {
    TKetaRec k{};
    k.Floor = 2;
    k.RoofBodyID = 1;
    k.ID = 1;
    k.SlopeNum = 400, k.SlopeDen = 1000;
    k.P1 = {-50000, -50000}, k.P2 = {250000, -50000};
    const int32_t ki = AddKeta(Model(), k, "桁");
    TKetaRec kk = model->Keta[ki];
    kk.Flags = 8192;  // square-cut eave end
    model->Keta[ki] = kk;
    TRoofFaceRec f{};
    f.Floor = 2;
    f.Layer = RoofMemberCategory(kKindHafuShita);
    f.RoofBodyID = 1;
    f.KetaID = 1;
    f.FaceNo = 3;
    AddRoofFace(*model, f, std::vector<TPoint2D>{{-50000, -50000}, {250000, -50000}, {250000, 250000}});
    TRoofLineRec ridge{};
    ridge.Floor = 2;
    ridge.LineKind = 2;
    ridge.P1 = {0, -30000}, ridge.P2 = {0, 30000};
    model->RoofLines.Append(ridge);

    const int32_t i = Board(kKindHafuShita, {0, 0}, {100000, 0});
    TRoofBoardRec r = model->RoofBoards[i];
    r.FaceNo = 3;
    r.Z2 = 40000;
    model->RoofBoards[i] = r;
    ASSERT_EQ(Build(kBaseRoofBoard, i), 0);
    EXPECT_EQ(kako->KakoKind, 18);
    const TSlopedBlock& s = kako->SlopedBlock;
    const double slope = std::atan(0.4), D = 2400, VT = D * std::sqrt(1.16);
    const double move = std::tan(std::numbers::pi / 2 - 2 * slope) * D;
    EXPECT_NEAR(move, 2520, 1e-6);
    // The top start corner stands VT sin(slope) = 960 along after the turn.
    EXPECT_NEAR(s.Profile[0].X, move - VT * std::sin(slope), 1e-6);
    EXPECT_NEAR(s.Profile[0].Y, 0, 1e-6);
    EXPECT_NEAR(kako->Length, 100000 * std::sqrt(1.16), 1e-6);
}

}  // namespace

#include "core/settings/roof_settings.h"

namespace {

void SetOutline(TRosuExtRec& Ext, std::vector<TPoint2D> Points) {
    Ext.PointCount = Integer(Points.size());
    for (size_t i = 0; i < Points.size(); ++i) Ext.Outline.set(i, Points[i]);
}

// The outline of the stepped form: tips 0 and 5, each with its two
// neighbours (1, 9 and 4, 6) and corners (2, 8 and 3, 7). The far tip
// stands Step beyond its corners, its neighbours half way between.
void SteppedOutline(TRosuExtRec& Ext, Integer Id, TPoint2D S, TPoint2D E, double W, double Step) {
    const double a = std::atan2(E.Y - S.Y, E.X - S.X), h = W / 2;
    const TPoint2D n{-std::sin(a) * h, std::cos(a) * h}, u{std::cos(a), std::sin(a)};
    const TPoint2D c{E.X - u.X * Step, E.Y - u.Y * Step}, m{E.X - u.X * Step / 2, E.Y - u.Y * Step / 2};
    Ext.OwnerID = Id;
    SetOutline(Ext, {S, S, {S.X - n.X, S.Y - n.Y}, {c.X - n.X, c.Y - n.Y}, {m.X - n.X / 2, m.Y - n.Y / 2}, E,
                     {m.X + n.X / 2, m.Y + n.Y / 2}, {c.X + n.X, c.Y + n.Y}, {S.X + n.X, S.Y + n.Y}, S, S});
}

// The stepped roof form (third roof condition 5): a hip whose far tip
// stands out beyond its two corners ends in a stepped point (cut type 5),
// cut back to the face of the strut under it, and its face outlines have
// 11 points.
TEST_F(RafterKako, SteppedFormHipEndsInAStrutWidePoint) {
    TScopedGlobal<TClear> clear(gRoofClearance);
    gRoofClearance.Jouken[2] = 5;
    Face(kKindSumigi, 7, {{0, 0}, {100000, 100000}, {100000, 0}});
    const int32_t h = Rosu(kKindSumigi, {0, 0}, 0, {100000, 100000}, 40000);
    SteppedOutline(model->Rosu.Par(h), model->Rosu[h].ID, {0, 0}, {100000, 100000}, 10500, 3000);
    // W = H = 10.5 cm, 4寸: k = (P Q / √2) / √(Q² + P²/2) = 2.7217; with no
    // strut c = H: U = W/2 − c/(2√2) = 1537.69, G = k (c/(2√2)) / Q,
    // F = P G / (√2 Q) = 285.77; the cut stands t = P HipDrop / (√2 Q) +
    // √(Q² + P²/2) U / Q = 404.15 + 1598.01 back from the far end.
    struct Case {
        double Strut;  // 0: none
        double U, F, T;
    };
    for (Case c : {Case{0, 1537.69, 285.77, 2002.16}, Case{12000, 1007.36, 326.60, 1451.02}}) {
        SCOPED_TRACE(c.Strut);
        if (c.Strut != 0) {
            TTukaRec t{};
            t.Floor1 = t.Floor2 = 2;
            t.Width = t.Depth = c.Strut;
            t.Pos = {100000, 100000};
            model->Tuka.Append(t);
        }
        ASSERT_EQ(Build(kBaseRosu, h), 0);
        const TSlopedBlock& s = kako->SlopedBlock;
        EXPECT_EQ(s.EndCodes[0], 0);
        EXPECT_EQ(s.EndCodes[1], 5);
        ASSERT_EQ(s.SideOutlineHigh, 10);
        ASSERT_EQ(s.SideOutline2High, 10);
        const auto& o = s.SideOutline;
        EXPECT_NEAR(o[5].Y, 5250, 1e-6);
        EXPECT_NEAR(o[4].Y, c.U, 0.01);
        EXPECT_NEAR(o[6].Y, 10500 - c.U, 0.01);
        EXPECT_NEAR(o[5].X - o[4].X, c.F, 0.01);
        EXPECT_NEAR(o[5].X - o[6].X, c.F, 0.01);
        EXPECT_NEAR(o[10].X, o[0].X, 1e-9);
        EXPECT_NEAR(o[3].X, o[7].X, 1e-9);
        for (int i = 0; i <= 10; ++i) EXPECT_NEAR(s.SideOutline2[i].Y, o[i].Y, 1e-9) << i;
        const TSlopedCut* cut = nullptr;
        for (int i = 1; i <= s.CutCount; ++i)
            if (s.Cuts[i].Kind == 3 && s.Cuts[i].Flag2 == 2) cut = &s.Cuts[i];
        ASSERT_NE(cut, nullptr);
        EXPECT_EQ(cut->Flag1, 1);
        EXPECT_NEAR(s.Profile[1].X - cut->P1.X, c.T, 0.01);
        EXPECT_NEAR(o[3].X, cut->P2.X, 1e-6);
        // The ridge line runs from the start's middle to the far point.
        int ridge = 0;
        for (int i = 1; i <= s.CutCount; ++i)
            if (s.Cuts[i].Kind == 1 && EqualEps(s.Cuts[i].P2.X, o[5].X, 1e-6) && EqualEps(s.Cuts[i].P2.Y, 5250, 1e-6))
                ++ridge;
        EXPECT_EQ(ridge, 1);
    }
}

// A rafter start stepped across its width: the W side ends square at the
// start, the tip stands 12.5 mm in from the 0 side and a diagonal runs on
// to the 0-side corner 30 mm further up (cut type 3, EdgeB 32.5 mm).
TEST_F(RafterKako, SkewedRafterStartFollowsItsStep) {
    const int32_t r = Rafter({0, 0}, 0, {100000, 0}, 40000);
    SetOutline(model->Taru.Par(r), {{0, -1000}, {3000, -2250}, {100000, -2250}, {100000, 0}, {100000, 2250},
                                    {0, 2250}, {0, -1000}});
    ASSERT_EQ(Build(kBaseTaru, r), 0);
    const TSlopedBlock& s = kako->SlopedBlock;
    ASSERT_EQ(s.EndCodes[0], 3);
    const TSlopedCut* item = nullptr;
    for (int i = 1; i <= s.CutCount; ++i)
        if (s.Cuts[i].Kind == 3 && s.Cuts[i].Flag2 == 1) item = &s.Cuts[i];
    ASSERT_NE(item, nullptr);
    const auto& top = s.SideOutline;
    const auto& bottom = s.SideOutline2;
    // MidY = W − EdgeB = 12.5 mm; the diagonal through the tip keeps the
    // slope of the end line (Xmin, W)–(corner, 0).
    const double xmin = top[5].X, corner = xmin + 1250.0 / 4500 * (item->P1.X - xmin);
    EXPECT_NEAR(top[0].X, xmin, 1e-6);
    EXPECT_NEAR(top[0].Y, 1250, 1e-6);
    EXPECT_NEAR(top[1].X, corner, 1e-6);
    EXPECT_NEAR(top[1].Y, 0, 1e-6);
    // Seen from below the step lies on the other side.
    EXPECT_NEAR(bottom[0].Y, 3250, 1e-6);
    EXPECT_NEAR(bottom[5].X, corner, 1e-6);
    EXPECT_NEAR(bottom[1].X, xmin, 1e-6);
    // The start's face line is two lines along the step, moved on to the cut.
    std::vector<TSlopedCut> lines;
    for (int i = 1; i <= s.CutCount; ++i)
        if (s.Cuts[i].Kind == 1) lines.push_back(s.Cuts[i]);
    ASSERT_EQ(lines.size(), 2u);
    const double dx = lines[0].P1.X - top[5].X;
    EXPECT_GT(dx, 0);
    EXPECT_NEAR(lines[0].P1.Y, 4500, 1e-6);
    EXPECT_NEAR(lines[0].P2.X, top[0].X + dx, 1e-6);
    EXPECT_NEAR(lines[1].P1.Y, 1250, 1e-6);
    EXPECT_NEAR(lines[1].P2.X, top[1].X + dx, 1e-6);
    EXPECT_NEAR(lines[1].P2.Y, 0, 1e-6);
}

}  // namespace

namespace {

// A fascia on the eave edge of its face, mitred at 45° in plan at its low-x
// end as where two fascias meet at a hip. Under the 4寸 roof the skewed end
// stands back along the bottom edge by D sin φ = 24 × 0.4 / √1.16 = 8.91 mm
// (the meeting line of the mitre's plumb face and the board's tilted face);
// a valley line (roof-line kind 6) at the end turns the setback round. A
// board running against its face edge is seen from the other side
// (SlopeSense 1): its ends are listed far end first and the mitre reads as
// cut type 4.
TEST_F(RoofBoardKako, MitredFasciaEndStandsBackBySinePitch) {
    struct Case {
        bool Against, Valley;
        Integer Sense;
        std::array<int, 2> Codes;
        double Setback;
    };
    const double d = 2400 * 0.4 / std::sqrt(1.16);
    EXPECT_NEAR(d, 891.34, 0.01);
    for (Case c : {Case{false, false, -1, {3, 0}, d}, Case{true, false, 1, {0, 4}, d},
                   Case{false, true, -1, {3, 0}, -d}}) {
        SCOPED_TRACE(int(c.Against) * 2 + int(c.Valley));
        const TPoint2D low{-1200, -50000}, high{100000, -50000};
        const int32_t i = c.Against ? Board(kKindHanakakushi, high, low) : Board(kKindHanakakushi, low, high);
        SetOutline(model->RoofBoards.Par(i),
                   {{0, -51200}, {100000, -51200}, {100000, -48800}, {-2400, -48800}, {0, -51200}});
        if (c.Valley) {
            TRoofLineRec v{};
            v.Floor = 2;
            v.LineKind = 6;
            v.P1 = {-1200, -50000}, v.P2 = {-30000, -80000};
            model->RoofLines.Append(v);
        }
        ASSERT_EQ(Build(kBaseRoofBoard, i), 0);
        EXPECT_EQ(kako->SlopeSense, c.Sense);
        // The member's ends come turned end for end with it.
        EXPECT_DOUBLE_EQ(kako->StartPt.X, c.Against ? high.X : low.X);
        const TSlopedBlock& s = kako->SlopedBlock;
        EXPECT_EQ(s.EndCodes[0], c.Codes[0]);
        EXPECT_EQ(s.EndCodes[1], c.Codes[1]);
        // The bottom corner of the mitred end against the top corner above it.
        if (c.Against) EXPECT_NEAR(s.Profile[2].X - s.Profile[1].X, c.Setback, 0.5);
        else EXPECT_NEAR(s.Profile[0].X - s.Profile[3].X, c.Setback, 0.5);
        model->RoofBoards.DeleteAt(i);
    }
}

}  // namespace
