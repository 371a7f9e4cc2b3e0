// Rafters, rising beams and rafter ties laid on a grid over marked faces of
// a gable roof: eaves along x at y = 0 and y = 1000000, the ridge at
// y = 500000, slope 3/10, no roof thickness.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/post_snapshot.h"
#include "roof/placement/roof_grid_layout.h"
#include "roof/geometry/roof_lines.h"
#include "roof/tests/roof_fixture.h"
#include "platform/scripted_dialogs_testing.h"

namespace {

class GableGrid : public ::testing::Test {
protected:
    void SetUp() override {
        south = r.Eave({0, 0}, {1000000, 0});
        north = r.Eave({1000000, 1000000}, {0, 1000000});
        r.RoofBody(0, 0);
        r.Faces(south, {{0, 0}, {1000000, 0}, {1000000, 500000}, {0, 500000}}, 0, 0);
        r.Faces(north, {{1000000, 1000000}, {0, 1000000}, {0, 500000}, {1000000, 500000}}, 0, 0);
        BuildPostSnapshot(Model(), r.Storey);
    }
    // Marks both faces of the face set of a member kind.
    void MarkFacesOf(Byte Kind) {
        BuildingModel& m = *r.M;
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
            if (m.RoofFaces[i].Layer == RoofMemberCategory(Kind)) m.RoofFaces[i].Mark = 1;
    }
    static TRoofGridSection Section(double W, double H) {
        TRoofGridSection s;
        s.Material = 1, s.WidthCode = 2, s.HeightCode = 3;
        s.Width = W, s.Height = H;
        return s;
    }
    static bool AnyMarked() {
        const BuildingModel& m = Model();
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
            if (m.RoofFaces[i].Mark != 0) return true;
        return false;
    }

    TRoofFixture r;
    int32_t south = 0, north = 0;
};

TEST_F(GableGrid, RaftersRunFromEaveToRidgeOnTheLinesThroughTheReference) {
    MarkFacesOf(33);
    const Integer made = LayRaftersOnGrid(Model(), {0, 0}, Section(4500, 4500), Section(4500, 6000), 45500);
    const BuildingModel& m = *r.M;
    // x = 45500 k, k = 1 .. 21, on each face; x = 0 lies on the gable edge.
    ASSERT_EQ(m.Taru.Count(), 42);
    EXPECT_EQ(made, 42);
    std::vector<int> perLine(22, 0);
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec t = m.Taru[i];
        const TPoint2D a = t.P1, b = t.P2;
        SCOPED_TRACE(i);
        const double k = a.X / 45500;
        ASSERT_NEAR(k, std::round(k), 1e-9);
        EXPECT_NEAR(b.X, a.X, 1e-6);
        ++perLine[size_t(std::lround(k))];
        // From the eave (low) to the ridge: 500 mm of run times 3/10.
        EXPECT_TRUE(a.Y == 0 || a.Y == 1000000) << a.Y;
        EXPECT_NEAR(b.Y, 500000, 1e-6);
        EXPECT_NEAR(double(t.Z1), 0, 1e-6);
        EXPECT_NEAR(double(t.Z2), 150000, 1e-6);
        EXPECT_DOUBLE_EQ(double(t.Width), 4500);
    }
    for (int k = 1; k <= 21; ++k) EXPECT_EQ(perLine[size_t(k)], 2) << k;
    EXPECT_FALSE(AnyMarked());
}

TEST_F(GableGrid, NothingMarkedOrNoPitchLaysNothing) {
    EXPECT_EQ(LayRaftersOnGrid(Model(), {0, 0}, Section(4500, 4500), Section(4500, 4500), 45500), 0);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    // A section read as 0 from an empty master name must not hang the layout.
    for (double pitch : {0.0, -45500.0}) {
        MarkFacesOf(33);
        EXPECT_EQ(LayRaftersOnGrid(Model(), {0, 0}, Section(4500, 4500), Section(4500, 4500), pitch), 0);
        EXPECT_EQ(ScriptedDialogs().LastText(), cGridPitchMessage);
        EXPECT_FALSE(AnyMarked());
    }
    EXPECT_EQ(r.M->Taru.Count(), 0);
}

TEST_F(GableGrid, RisingBeamsTakeTheirHeightsFromTheirFace) {
    MarkFacesOf(21);
    const Integer made = LayClimbingBeamsOnGrid(Model(), {0, 0}, Section(10500, 24000), 300000, 0, 0);
    const BuildingModel& m = *r.M;
    // x = 300000, 600000, 900000 on each face.
    EXPECT_EQ(made, m.Rosu.Count());
    ASSERT_EQ(m.Rosu.Count(), 6);
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec b = m.Rosu[i];
        EXPECT_EQ(b.Kind, 21);
        const TPoint2D p = b.P1, q = b.P2;
        EXPECT_NEAR(std::fmod(p.X + 1, 300000), 1, 1e-6);
        // Eave to ridge: 500 mm of run at 3/10.
        EXPECT_TRUE(p.Y == 0 || p.Y == 1000000) << p.Y;
        EXPECT_NEAR(q.Y, 500000, 1e-6);
        EXPECT_NEAR(double(b.Z1), 0, 1e-6);
        EXPECT_NEAR(double(b.Z2), 150000, 1e-6);
    }
}

TEST_F(GableGrid, TiesSpanTheRidgeAtTwoThirdsOfItsHeight) {
    const int32_t face = r.Face(south, RoofMemberCategory(27));
    AddRoofLine(Model(), {0, 500000}, {1000000, 500000}, r.Storey, face, 2);
    MarkFacesOf(27);
    const Integer made = LayRafterTiesOnGrid(Model(), {0, 0}, Section(4500, 9000), 300000);
    const BuildingModel& m = *r.M;
    EXPECT_EQ(made, m.Rosu.Count());
    ASSERT_GE(m.Rosu.Count(), 3);
    // The ridge stands 150000 up; 2 * (150000 div 3) = 100000 is reached
    // 1000000 / 3 from each eave.
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec t = m.Rosu[i];
        EXPECT_EQ(t.Kind, 27);
        const TPoint2D a = t.P1, b = t.P2;
        EXPECT_NEAR(std::min(a.Y, b.Y), 1000000.0 / 3, 1);
        EXPECT_NEAR(std::max(a.Y, b.Y), 2000000.0 / 3, 1);
    }
}

TEST_F(GableGrid, ARidgeCrossingWithoutItsOtherSideGivesNoTie) {
    const int32_t face = r.Face(south, RoofMemberCategory(27));
    AddRoofLine(Model(), {0, 500000}, {1000000, 500000}, r.Storey, face, 2);
    r.M->RoofFaces[face].Mark = 1;  // the south face only
    EXPECT_EQ(LayRafterTiesOnGrid(Model(), {0, 0}, Section(4500, 9000), 300000), 0);
    EXPECT_EQ(r.M->Rosu.Count(), 0);
}

TEST_F(GableGrid, FasciaAndBargeBasesLieOutsideTheirEdgesAndCountInTheResult) {
    const int32_t face = r.Face(south, RoofMemberCategory(33));
    AddRoofLine(Model(), {0, 0}, {1000000, 0}, r.Storey, face, 0);
    AddRoofLine(Model(), {1000000, 0}, {1000000, 500000}, r.Storey, face, 1);
    AddRoofLine(Model(), {0, 500000}, {0, 0}, r.Storey, face, 1);
    BuildingModel& m = *r.M;
    m.RoofFaces[face].Mark = 1;
    TRafterGridBoards boards;
    boards.Fascia = boards.BargeBase = true;
    boards.FasciaSection = Section(3000, 18000);
    boards.BargeBaseSection = Section(1500, 18000);
    const Integer made = LayRaftersOnGrid(Model(), {0, 0}, Section(4500, 4500), Section(4500, 4500), 45500, boards);
    EXPECT_EQ(made, m.Taru.Count() + m.RoofBoards.Count());
    EXPECT_EQ(m.Taru.Count(), 21);
    // 30 mm square to a 3/10 slope is 30 x 10 / sqrt(109) mm in plan; the
    // fascia keeps its ends at the verge corners, then the placement carries
    // them onto the barge bases laid first, 7.5 mm outside the verges.
    const double d = 3000 * 10 / std::sqrt(109.0);
    int fascias = 0, bases = 0;
    for (int32_t i = 1; i <= m.RoofBoards.Count(); ++i) {
        const TRoofBoardRec b = m.RoofBoards[i];
        const TPoint2D p = b.P1, q = b.P2;
        SCOPED_TRACE(i);
        if (b.Kind == 35) {
            ++fascias;
            EXPECT_NEAR(p.Y, -d / 2, 1e-6);
            EXPECT_NEAR(q.Y, -d / 2, 1e-6);
            EXPECT_NEAR(std::min(p.X, q.X), -750, 1e-6);
            EXPECT_NEAR(std::max(p.X, q.X), 1000750, 1e-6);
        } else if (b.Kind == 37) {
            ++bases;
            EXPECT_NEAR(std::fabs(p.X - 500000), 500750, 1e-6);  // half of 15 mm outside each verge
            EXPECT_NEAR(p.X, q.X, 1e-6);
        }
    }
    EXPECT_EQ(fascias, 1);
    EXPECT_EQ(bases, 2);
}

// Eave lines all round, the south face reaching 500 mm past both gables:
// the rafters out there take the barge-rafter section.
TEST(GridRafters, RaftersInTheGableOverhangTakeTheBargeSection) {
    TRoofFixture r;
    const int32_t south = r.Eave({0, 0}, {1000000, 0});
    r.Eave({1000000, 0}, {1000000, 1000000}, 1);
    r.Eave({1000000, 1000000}, {0, 1000000});
    r.Eave({0, 1000000}, {0, 0}, 1);
    r.RoofBody(0, 0);
    r.Faces(south, {{-50000, 0}, {1050000, 0}, {1050000, 500000}, {-50000, 500000}}, 0, 0);
    BuildPostSnapshot(Model(), r.Storey);
    BuildingModel& m = *r.M;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Layer == RoofMemberCategory(33)) m.RoofFaces[i].Mark = 1;
    TRoofGridSection rafter, barge;
    rafter.Width = rafter.Height = 4500;
    barge.Width = 6000, barge.Height = 4500;
    EXPECT_EQ(LayRaftersOnGrid(Model(), {0, 0}, rafter, barge, 45500), 25);  // x = -45500 .. 1046500
    ASSERT_EQ(m.Taru.Count(), 25);
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec t = m.Taru[i];
        const TPoint2D a = t.P1;
        const bool outside = a.X < 0 || a.X > 1000000;
        EXPECT_DOUBLE_EQ(double(t.Width), outside ? 6000 : 4500) << a.X;
    }
}

}  // namespace

namespace {

// A barge panel (kind 49) over the first 200 mm of a face.
void AddBargePanel(Word FaceNo, Word PanelNo, bool Framed) {
    BuildingModel& m = Model();
    TRoplRec p{};
    p.Kind = 49;
    p.Floor = 1;
    p.FaceNo = FaceNo;
    p.PanelNo = PanelNo;
    const TPoint2D ring[] = {{-10000, -10000}, {200000, -10000}, {200000, 1010000}, {-10000, 1010000}};
    const Byte kinds[] = {99, 99, 99, 99};
    AddRopl(m, p, ring, kinds);
    if (!Framed) return;
    TPanelFrameRec f{};
    f.PanelNo = PanelNo;
    m.PanelFrames.ReserveNext();
    m.PanelFrames.Append(f);
}

}  // namespace

TEST_F(GableGrid, RaftersUnderAFramedBargePanelAreTakenAway) {
    BuildingModel& m = *r.M;
    Word south = 0, north = 0;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Layer != RoofMemberCategory(33)) continue;
        if (f.Outline[0].Y == 0) south = f.FaceNo;
        else north = f.FaceNo;
    }
    AddBargePanel(south, 7, true);
    AddBargePanel(north, 8, false);  // no framing of its own: its rafters stay
    MarkFacesOf(33);
    LayRaftersOnGrid(Model(), {0, 0}, Section(4500, 4500), Section(4500, 6000), 45500);
    // x = 45500 .. 182000 on the south face go: 42 - 4.
    ASSERT_EQ(m.Taru.Count(), 38);
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec t = m.Taru[i];
        if (t.FaceNo == south) {
            EXPECT_GT(double(t.P1.X), 200000) << i;
        }
    }
    for (int32_t i = 1; i <= m.PanelFrames.Count(); ++i) EXPECT_EQ(m.PanelFrames[i].Mark + 0, 0);
}
