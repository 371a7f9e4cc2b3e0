#include "machining/joint_lengths.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>

#include "machining/tests/machining_fixture.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/tables/element_bases.h"
#include "model/tables/scoped_model_testing.h"

namespace {

TEST(JointLengths, QuadrantsOfPlanAngles) {
    const std::pair<double, int> cases[] = {{0, 0}, {450, 3}, {900, 3}, {1800, 2}, {-450, 0}, {2700, 1}};
    for (auto [angle, quadrant] : cases) EXPECT_EQ(AngleToQuadrant(angle), quadrant) << angle;
}

TEST(JointLengths, TenonCodesOfATurnedMember) {
    EXPECT_EQ(RotateTenonCode(RotateTenonCode(20)), 20);
    EXPECT_EQ(RotateTenonCode(RotateTenonCode(23)), 23);
    EXPECT_EQ(RotateTenonCode(21), 24);
    EXPECT_EQ(RotateTenonCode(24), 24);
    EXPECT_EQ(RotateTenonCode(22), 25);
    EXPECT_EQ(RotateTenonCode(25), 25);
    EXPECT_EQ(RotateTenonCode(2), 2);
}

class JointLength : public ::testing::Test {
protected:
    TScopedModel model;
    TPrivateFolder folder{"nuperaku-jointlength-"};
    std::unique_ptr<TNCSet> set = machining_fixture::Settings(folder, 1);
};

TEST_F(JointLength, HousingDepthSquareAndSkewed) {
    TKanaRec j{};
    j.Code = 19;  // 大入れ
    j.Real145 = 1500;
    j.Byte79 = 1;
    j.Real88 = 250;
    double length = -1, offset = -1;
    GetKanaJointLength(Model(), *set, 1, 10500, 24000, j, 0, length, offset);
    EXPECT_EQ(length, 1500);
    EXPECT_EQ(offset, 250);
    // 45 degrees: 1500 / cos 45° = 2121.3 → 2121, then half the width
    // 5250 / tan 45° added: 7371.
    GetKanaJointLength(Model(), *set, 1, 10500, 24000, j, std::numbers::pi / 4, length, offset);
    EXPECT_EQ(length, 7371);
    // A code without length, and the splice lengths of the joint settings.
    j.Code = 42;
    GetKanaJointLength(Model(), *set, 1, 10500, 24000, j, 0, length, offset);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(offset, 0);
    j.Code = 38;
    GetKanaJointLength(Model(), *set, 1, 10500, 24000, j, 0, length, offset);
    EXPECT_EQ(length, 19750);
}

TEST_F(JointLength, ApsHeightsFromTheMakersLists) {
    set->MachineIni->ApsAriHeights.Add("105,90");
    set->MachineIni->ApsAriHeights.Add("120, 100");
    EXPECT_EQ(GetApsHeight(*set, 0, 10500), 9000);
    EXPECT_EQ(GetApsHeight(*set, 6, 12000), 10000);
    EXPECT_EQ(GetApsHeight(*set, 0, 15000), 8500);  // no row
    for (int kind : {2, 3, 7}) EXPECT_EQ(GetApsHeight(*set, kind, 10500), 8500);
}

TEST_F(JointLength, NoExtensionUnlessThePartnerEndsAbove) {
    TKanaRec j{};
    j.Code = 2;
    double ext = 0;
    EXPECT_FALSE(GetEndJointExtension(Model(), *set, j, 2000001, 2000002, 24000, 24000, 0, ext));
    EXPECT_EQ(ext, 24000);
}

// A post 105 mm square under a girder that runs over it (the bearer) and a
// deeper beam ending on the post from the north: its centre line enters the
// post 52.5 mm from the girder's line. Codes 0 and 1 keep that distance as
// the seat; code 3 (茶臼) never seats; without the girder nothing bears.
TEST_F(JointLength, APostCarriesABeamThatEndsOnItBesideTheBearer) {
    using namespace machining_fixture;
    Levels(*model);
    const Integer post = MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, AddColm(Model(), ColumnRec({182000, 0}, 1), false)));
    TBeamRec girder = BeamRec({0, 0}, {364000, 0});
    girder.Z = 24000;  // its bottom on the post top
    const int32_t g = AddBeam(Model(), girder, 0, 0);
    struct Case {
        Byte Code;
        bool Carried;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{3, false}}) {
        TBeamRec beam = BeamRec({182000, 182000}, {182000, 0});
        beam.Z = 24000;
        beam.Depth = 30000;  // reaches 60 mm below the post top
        const int32_t b = AddBeam(Model(), beam, 0, 0);
        const std::array<Double, 7> values{};
        TBeamRec joined = model->Beams[b];
        joined.JointNo2 = AddKanaRec(Model(), post, c.Code, 0, values, 0, 0, 0, 0, 0, 0, 0, 0);
        model->Beams[b] = joined;
        EXPECT_EQ(EndJointPartnerTest(Model(), *set, post), c.Carried) << int(c.Code);
        TBeamRec gone = model->Beams[b];
        gone.Line = gone.Line2 = {{500000, 500000}, {600000, 500000}};  // out of the way
        model->Beams[b] = gone;
    }
    // No bearer: the same beam with code 0 is not carried.
    TBeamRec beam = BeamRec({182000, 182000}, {182000, 0});
    beam.Z = 24000;
    beam.Depth = 30000;
    AddBeam(*model, beam, 0, 0);
    EXPECT_TRUE(EndJointPartnerTest(Model(), *set, post));
    TBeamRec far = model->Beams[g];
    far.Line = far.Line2 = {{0, 300000}, {364000, 300000}};
    model->Beams[g] = far;
    EXPECT_FALSE(EndJointPartnerTest(Model(), *set, post));
}

}  // namespace

namespace {

TList_Point3D Square(double Z0, double Slope) {
    TList_Point3D p;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}, {0.0, 0.0}})
        p.AddPoint(x, y, Z0 + Slope * x, 0);
    return p;
}

TEST(FacesMeetInBand, OnlyFacesThatCrossMeet) {
    // Two level faces never meet; a sloping face crosses a level one along
    // x = 50 and the band beside that line lies inside both.
    EXPECT_FALSE(FacesMeetInBand(Square(0, 0), Square(10, 0), 10));
    EXPECT_TRUE(FacesMeetInBand(Square(0, 1), Square(50, 0), 10));
}

// A level post top of 100 x 100 at height 0 and a face rising (or
// falling) 0.5 per unit of y: the face lies 0 .. 100 above the top over
// y 0 .. 200 (rising) or 800 .. 1000 (falling). A top over y 150 .. 250
// (rising; 750 .. 850 falling) meets it there; one over y 250 .. 350
// (650 .. 750) lies under the face more than the band: neither turns of
// the two rings changes that.
TEST(FacesMeetInBand, EveryRingTurnAndSlopeSense) {
    auto face = [](bool Rising, bool Ccw) {
        auto z = [Rising](double y) { return Rising ? 0.5 * y : 0.5 * (1000 - y); };
        TList_Point3D f;
        for (auto [x, y] : {std::pair{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 1000.0}, {0.0, 1000.0}, {0.0, 0.0}})
            f.AddPoint(x, y, z(y), 0);
        if (!Ccw) f.Reverse();
        return f;
    };
    auto top = [](double Y, bool Ccw) {
        TList_Point3D s;
        for (auto [x, y] : {std::pair{0.0, Y}, {100.0, Y}, {100.0, Y + 100}, {0.0, Y + 100}, {0.0, Y}})
            s.AddPoint(x, y, 0, 0);
        if (!Ccw) s.Reverse();
        return s;
    };
    for (bool rising : {true, false})
        for (bool ccwTop : {true, false})
            for (bool ccwFace : {true, false}) {
                const double meets = rising ? 150 : 750, misses = rising ? 250 : 650;
                EXPECT_TRUE(FacesMeetInBand(top(meets, ccwTop), face(rising, ccwFace), 100))
                    << rising << ccwTop << ccwFace;
                EXPECT_FALSE(FacesMeetInBand(top(misses, ccwTop), face(rising, ccwFace), 100))
                    << rising << ccwTop << ccwFace;
            }
}

}  // namespace
