#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "platform/exceptions.h"
#include "roof/framing/fascia_update.h"
#include "roof/tests/roof_fixture.h"

namespace {

constexpr Byte kFascia = 35;

// A 4/10 face over the eave y = 0 with two fascias meeting at its corner
// (0, 0): one along the eave, one up the verge.
struct FasciaCorner : ::testing::Test {
    TRoofFixture r;
    int32_t keta = 0, face = 0;
    Word faceNo = 0;

    void SetUp() override {
        keta = r.Eave({0, 0}, {1000000, 0}, 0, 400, 1000);
        r.RoofBody(9000, 0, 0);
        ASSERT_EQ(r.Faces(keta, {{0, 0}, {1000000, 0}, {1000000, 300000}, {0, 300000}}), 3);
        face = FindRoofFace(Model(), RoofMemberCategory(kFascia), r.M->RoofFaces[1].FaceNo);
        ASSERT_NE(face, 0);
        faceNo = r.M->RoofFaces[face].FaceNo;
    }
    int32_t Board(TPoint2D a, TPoint2D b, double thickness = 2400, double width = 2400) {
        TRoofBoardRec v{};
        v.Kind = kFascia;
        v.Floor = r.Storey;
        v.FaceNo = faceNo;
        v.Thickness = thickness;
        v.Width = width;
        v.Depth = 18000;
        v.P1 = a;
        v.P2 = b;
        v.Z1 = v.Z2 = 0;
        return r.M->RoofBoards.Append(v);
    }
    void EaveLine() {
        TRoofLineRec l{};
        l.Floor = r.Storey;
        l.LineKind = 0;
        l.P1 = {0, 0};
        l.P2 = {1000000, 0};
        r.M->RoofLines.Append(l);
    }
    double Height(const TPoint2D& p) { return r.HeightAt(face, p.X / 100, p.Y / 100); }
};

}  // namespace

// cos θ of 4/10 is 10 / √116: the plan width of a 24 mm sloped cut is
// 22.283 mm, so the board moves 0.858 mm along the fall line and the verge
// board's end follows to the crossing of the two lines.
TEST_F(FasciaCorner, SlopedCutNarrowsTheBoardAndStretchesItsPartner) {
    EaveLine();
    const int32_t eave = Board({0, 0}, {1000000, 0});
    const int32_t verge = Board({0, 0}, {0, 300000});
    MarkFasciaOfFace(Model(), faceNo);
    r.M->RoofBoards[verge].Mark = 0;  // only the eave board changes its cut
    UpdateBargeFasciaBoards(Model());

    const TRoofFaceRec f = r.M->RoofFaces[face];
    const double len = std::hypot(double(f.PlaneA), double(f.PlaneB));
    const TPoint2D dir{f.PlaneA / len, f.PlaneB / len};
    EXPECT_NEAR(std::fabs(dir.Y), 1, 1e-9);
    const TRoofBoardRec e = r.M->RoofBoards[eave];
    EXPECT_NEAR(double(e.Width), 2228.3, 0.05);
    EXPECT_NEAR(2400 * 10 / std::sqrt(116.0), 2228.35, 0.01);
    for (const TPoint2D& p : {e.P1, e.P2}) EXPECT_NEAR(p.Y / dir.Y, -85.8, 0.05);
    EXPECT_NEAR(double(e.P1.X), 0, 1e-9);
    EXPECT_NEAR(double(e.Z1), Height(e.P1), 1e-6);

    const TRoofBoardRec v = r.M->RoofBoards[verge];
    EXPECT_NEAR(double(v.P1.X), 0, 1e-9);
    EXPECT_NEAR(double(v.P1.Y), double(e.P1.Y), 1e-6);  // the crossing of the two lines
    EXPECT_NEAR(double(v.P2.Y), 300000, 1e-9);
    EXPECT_NEAR(double(v.Z1), Height(v.P1), 1e-6);
    EXPECT_NEAR(double(v.Z2), Height(v.P2), 1e-6);
    EXPECT_GT(double(v.Z2), 0);
    for (int32_t i = 1; i <= r.M->RoofBoards.Count(); ++i) EXPECT_EQ(+r.M->RoofBoards[i].Mark, 0);
}

// Ends meeting in plan whose vertical ranges only touch at a point are not
// partners; a board whose width already fits is left where it is.
TEST_F(FasciaCorner, PartnersNeedOverlappingHeightsAndAChange) {
    EaveLine();
    const int32_t eave = Board({0, 0}, {1000000, 0});
    const int32_t verge = Board({0, 0}, {0, 300000});
    TRoofBoardRec v = r.M->RoofBoards[verge];
    v.Z1 = 18000;  // its bottom meets the eave board's top
    r.M->RoofBoards[verge] = v;
    r.M->RoofBoards[eave].Mark = 2;
    UpdateBargeFasciaBoards(Model());
    EXPECT_NEAR(double(r.M->RoofBoards[verge].P1.Y), 0, 1e-9);
    EXPECT_NE(double(r.M->RoofBoards[eave].P1.Y), 0);

    const int32_t fitting = Board({0, 50000}, {1000000, 50000}, 2400, 2400 * 10 / std::sqrt(116.0));
    r.M->RoofBoards[fitting].Mark = 2;
    UpdateBargeFasciaBoards(Model());
    EXPECT_NEAR(double(r.M->RoofBoards[fitting].P1.Y), 50000, 1e-9);
    EXPECT_NEAR(double(r.M->RoofBoards[fitting].Z1), Height({0, 50000}), 1e-6);
}

// Every marked board is looked up before any moves: a later board without
// its roof line stops the update with nothing changed and no marks left.
TEST_F(FasciaCorner, MissingRoofLineStopsBeforeAnyBoardMoved) {
    EaveLine();
    const int32_t good = Board({0, 0}, {1000000, 0});
    const int32_t lost = Board({0, 290000}, {0, 300000});  // no line runs along it
    MarkFasciaOfFace(Model(), faceNo);
    try {
        UpdateBargeFasciaBoards(Model());
        FAIL() << "no assertion";
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(std::string(e.what()), cFasciaNoRoofLineMessage);
    }
    EXPECT_NEAR(double(r.M->RoofBoards[good].P1.Y), 0, 1e-9);
    EXPECT_DOUBLE_EQ(double(r.M->RoofBoards[good].Width), 2400);
    EXPECT_EQ(+r.M->RoofBoards[good].Mark, 0);
    EXPECT_EQ(+r.M->RoofBoards[lost].Mark, 0);
}

// A vertical cut keeps the thickness as plan width, whatever the pitch.
TEST_F(FasciaCorner, VerticalCutOfTheEaveLineKeepsTheThickness) {
    EaveLine();
    TKetaRec k = r.M->Keta[keta];
    k.Flags = k.Flags | 8192;
    r.M->Keta[keta] = k;
    const int32_t eave = Board({0, 0}, {1000000, 0}, 2400, 2000);
    MarkFasciaOfFace(Model(), faceNo);
    UpdateBargeFasciaBoards(Model());
    const TRoofBoardRec e = r.M->RoofBoards[eave];
    EXPECT_DOUBLE_EQ(double(e.Width), 2400);
    const TRoofFaceRec f = r.M->RoofFaces[face];
    const double dirY = f.PlaneB / std::hypot(double(f.PlaneA), double(f.PlaneB));
    EXPECT_NEAR(double(e.P1.Y), 200 * dirY, 1e-6);
}
