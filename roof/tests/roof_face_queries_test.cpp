#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/roof_settings.h"
#include "model/picking/roof_face_at_point.h"
#include "model/tables/element_records.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/string_list.h"
#include "roof/geometry/roof_face_heights.h"
#include "roof/geometry/roof_face_relations.h"
#include "roof/tests/roof_fixture.h"

namespace {

// A level face at a given height (plane z = h mm) over a rectangle.
int32_t LevelFace(BuildingModel& m, Byte storey, Byte set, double h, double x0, double y0, double x1, double y1,
                  Word no = 1) {
    TRoofFaceRec f{};
    f.Floor = storey;
    f.Layer = set;
    f.FaceNo = no;
    f.PlaneC = 1;
    f.PlaneD = -h;
    const TPoint2D pts[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    f.PointCount = 4;
    for (size_t k = 0; k < 4; ++k) f.Outline.set(k, pts[k]);
    f.Outline.set(4, pts[0]);
    return m.RoofFaces.Append(f);
}

void AbutmentLine(BuildingModel& m, Byte storey, Byte kind, TPoint2D a, TPoint2D b) {
    TRoofLineRec l{};
    l.Floor = storey;
    l.LineKind = kind;
    l.P1 = a;
    l.P2 = b;
    m.RoofLines.Append(l);
}

}  // namespace

TEST(RoofFaceAtPoint, EdgeCases) {
    TScopedModel m;
    LevelFace(*m, 1, 1, 500, 0, 0, 100000, 100000);       // 1: lower
    LevelFace(*m, 1, 1, 800, 100000, 0, 200000, 100000);  // 2: higher, sharing x = 100000
    LevelFace(*m, 1, 1, 500, 200000, 0, 300000, 100000);  // 3: as high as 1, sharing x = 200000 with 2
    Double h = -1;
    EXPECT_EQ(FindRoofFaceAtPoint(Model(), 1, {100000, 50000}, 1, h, 0), 1);
    EXPECT_EQ(h, 50000);
    EXPECT_EQ(FindRoofFaceAtPoint(Model(), 1, {100000, 50000}, 1, h, 1), 2);
    EXPECT_EQ(h, 80000);
    // Just outside the outline but within 1 mm of an edge.
    EXPECT_EQ(FindRoofFaceAtPoint(Model(), 1, {50000, -80}, 1, h, 0), 1);
    // Outside, another layer or storey: Height stays.
    h = -1;
    EXPECT_EQ(FindRoofFaceAtPoint(Model(), 1, {50000, -300}, 1, h, 0), 0);
    EXPECT_EQ(FindRoofFaceAtPoint(Model(), 2, {50000, 500}, 1, h, 0), 0);
    EXPECT_EQ(FindRoofFaceAtPoint(Model(), 1, {50000, 500}, 0, h, 0), 0);
    EXPECT_EQ(h, -1);

    // A wall-abutment line along face 1's west edge: a point on that edge is
    // not on face 1; one 2 mm inside still is. A collinear abutment line
    // elsewhere on the same line does not count.
    AbutmentLine(*m, 1, 8, {0, 0}, {0, 100000});
    EXPECT_EQ(FindRoofFaceAtPoint(Model(), 1, {0, 50000}, 1, h, 0), 0);
    EXPECT_EQ(FindRoofFaceAtPoint(Model(), 1, {200, 50000}, 1, h, 0), 1);
    AbutmentLine(*m, 1, 9, {300000, 200000}, {300000, 400000});
    EXPECT_EQ(FindRoofFaceAtPoint(Model(), 1, {300000, 50000}, 1, h, 0), 3);
}

TEST(RoofFaceHeights, ExtremeQueries) {
    TScopedModel m;
    m->LevelHeights = {0, 0, 300000, 600000, 600000, 600000, 600000};
    LevelFace(*m, 1, 1, 500, 0, 0, 100000, 100000);
    LevelFace(*m, 1, 1, 800, 100000, 0, 200000, 100000);
    LevelFace(*m, 1, 1, 800, 200000, 0, 300000, 100000);
    const std::vector<TPoint2D> pts = {{50000, 50000}, {150000, 50000}, {250000, 50000}, {400000, 0}};
    Double h = 0;
    EXPECT_EQ(ExtremeFaceHeightAtPoints(Model(), 1, pts, 1, 0, 0, h), 1);
    EXPECT_EQ(h, 50000);
    EXPECT_EQ(ExtremeFaceHeightAtPoints(Model(), 1, pts, 1, 1, 1000, h), 2);  // the earlier of equals
    EXPECT_EQ(h, 79000);
    h = 7;
    EXPECT_EQ(ExtremeFaceHeightAtPoints(Model(), 1, std::vector<TPoint2D>{{900000, 0}}, 1, 0, 0, h), 0);
    EXPECT_EQ(h, 7);

    const TRoofPlane slope{0, -0.3 / std::sqrt(1.09), 1 / std::sqrt(1.09), 0};  // z = 0.3 y
    EXPECT_TRUE(ExtremePlaneHeight(std::vector<TPoint2D>{{0, 100000}, {0, 300000}}, slope, 1, 0, h));
    EXPECT_NEAR(h, 90000, 1e-6);
    EXPECT_TRUE(ExtremeFaceHeight(Model(), 2, std::vector<TPoint2D>{{0, 0}}, 0, 500, h));
    EXPECT_EQ(h, 79500);
    h = 7;
    EXPECT_FALSE(ExtremePlaneHeight({}, slope, 0, 0, h));
    EXPECT_FALSE(ExtremeFaceHeight(Model(), 1, {}, 0, 0, h));
    EXPECT_EQ(h, 7);

    // Absolute heights decide: a storey-2 face 1 m up beats a storey-1 face 2 m up.
    LevelFace(*m, 2, 1, 1000, 0, 0, 100000, 100000);
    LevelFace(*m, 1, 1, 2000, 0, 0, 100000, 100000);
    EXPECT_EQ(ExtremeFaceAbovePoint(Model(), 1, {50000, 50000}, 1, 1, h), 4);
    EXPECT_EQ(h, 100000);
    EXPECT_EQ(ExtremeFaceAbovePoint(Model(), 1, {50000, 50000}, 1, 0, h), 1);
    EXPECT_EQ(ExtremeFaceAbovePoint(Model(), 2, {50000, 50000}, 1, 0, h), 4);
    // On the shared edge both faces count.
    EXPECT_EQ(ExtremeFaceAbovePoint(Model(), 1, {100000, 50000}, 1, 1, h), 4);
    EXPECT_EQ(ExtremeFaceAbovePoint(Model(), 1, {150000, 50000}, 1, 0, h), 2);
}

TEST(RoofFaceRelations, SegmentEdgeMismatch) {
    Double mm = -1;
    // 1000 mm along a 600 mm edge that it covers whole, either way round: 400 mm.
    EXPECT_TRUE(SegmentEdgeMismatch({0, 0}, {100000, 0}, {20000, 0}, {80000, 0}, mm));
    EXPECT_NEAR(mm, 40000, 1e-6);
    EXPECT_TRUE(SegmentEdgeMismatch({0, 0}, {100000, 0}, {80000, 0}, {20000, 0}, mm));
    EXPECT_NEAR(mm, 40000, 1e-6);
    EXPECT_TRUE(SegmentEdgeMismatch({0, 0}, {100000, 0}, {0, 0}, {100000, 0}, mm));
    EXPECT_NEAR(mm, 0, 1e-6);
    mm = -1;
    EXPECT_FALSE(SegmentEdgeMismatch({0, 0}, {100000, 0}, {100000, 0}, {200000, 0}, mm));  // end to end
    EXPECT_FALSE(SegmentEdgeMismatch({0, 0}, {100000, 0}, {0, 0}, {0, 100000}, mm));       // square
    EXPECT_EQ(mm, -1);
}

// A hip roof corner: the south and west faces meet along the diagonal.
TEST(RoofFaceRelations, FacesAndMemberSegments) {
    TRoofFixture r;
    const int32_t south = r.Eave({0, 0}, {1000000, 0});
    const int32_t west = r.Eave({0, 1000000}, {0, 0});
    const int32_t east = r.Eave({3000000, 0}, {3000000, 1000000});
    r.RoofBody(0, 0);
    r.Faces(south, {{0, 0}, {1000000, 0}, {1000000, 500000}, {500000, 500000}}, 0);
    r.Faces(west, {{0, 1000000}, {0, 0}, {500000, 500000}, {500000, 1000000}}, 0);
    r.Faces(east, {{3000000, 0}, {3000000, 1000000}, {2000000, 1000000}, {2000000, 0}}, 0);
    const int32_t s1 = r.Face(south, 1), w1 = r.Face(west, 1), w0 = r.Face(west, 0), e1 = r.Face(east, 1);
    EXPECT_TRUE(FacesShareEdge(Model(), s1, w1));
    EXPECT_FALSE(FacesShareEdge(Model(), s1, e1));
    TStringList list;
    EXPECT_TRUE(ConnectedFaces(Model(), s1, &list));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Objects(0), s1);
    EXPECT_EQ(list.Objects(1), w1);
    EXPECT_EQ(list.IndexOfObject(w0), -1);
    EXPECT_FALSE(ConnectedFaces(Model(), s1, nullptr));

    // On the hip edge: that face wins in the first pass.
    Double h1 = 0, h2 = 0;
    EXPECT_EQ(FaceOfMemberSegment(Model(), 1, {0, 0}, {500000, 500000}, 1, h1, h2), s1);
    EXPECT_NEAR(h2, 150000, 1e-3);
    // Along no edge: the face it crosses over the longest length.
    EXPECT_EQ(FaceOfMemberSegment(Model(), 1, {100000, 300000}, {900000, 300000}, 1, h1, h2), s1);
    EXPECT_EQ(FaceOfMemberSegment(Model(), 1, {100000, 700000}, {400000, 100000}, 1, h1, h2), w1);
    EXPECT_EQ(FaceOfMemberSegment(Model(), 1, {5000000, 0}, {6000000, 0}, 1, h1, h2), 0);
}

TEST(RoofFaceRelations, RidgeTrimmedAtCrossingMember) {
    TScopedModel m;
    TRosuRec ridge{};
    ridge.Kind = 17;
    ridge.Floor = 1;
    ridge.Width = 12000;
    ridge.Depth = 24000;
    ridge.Z1 = ridge.Z2 = 300000;
    ridge.P1 = {0, 0};
    ridge.P2 = {1000000, 0};
    ridge.JointNo1 = ridge.JointNo2 = 7;
    m->Rosu.Append(ridge);
    // A member across the ridge's start: the start moves to its far side.
    TrimRidgesAtCrossingMember(Model(), {0, -100000}, {0, 100000}, 6000, 270000, 300000);
    EXPECT_NEAR(m->Rosu[1].P1.X, 6000, 1e-6);
    EXPECT_EQ(+m->Rosu[1].JointNo1, -1);
    EXPECT_EQ(+m->Rosu[1].EndByte1, -1);
    // One at the end moves the end back; one at another height changes nothing.
    TrimRidgesAtCrossingMember(Model(), {1000000, -100000}, {1000000, 100000}, 6000, 270000, 300000);
    EXPECT_NEAR(m->Rosu[1].P2.X, 994000, 1e-6);
    EXPECT_EQ(+m->Rosu[1].JointNo2, -1);
    TrimRidgesAtCrossingMember(Model(), {6000, -100000}, {6000, 100000}, 6000, 0, 100000);
    EXPECT_NEAR(m->Rosu[1].P1.X, 6000, 1e-6);
}

// On the south face of a gable (face set 1 for every kind): a column and a
// ridge-direction purlin whose tops meet the face, a hip on it, its rafter
// and board; not a column below it, a purlin across the slope or the other
// face's rafter.
TEST(RoofFaceRelations, MembersOnFaceNumber) {
    TRoofFixture r;
    const TClear savedClearance = gRoofClearance;
    gRoofClearance.Osae.fill(1);
    const int32_t south = r.Eave({0, 0}, {1000000, 0});
    const int32_t north = r.Eave({1000000, 1000000}, {0, 1000000});
    r.RoofBody(9000, 0);
    r.Faces(south, {{0, 0}, {1000000, 0}, {1000000, 500000}, {0, 500000}});
    r.Faces(north, {{1000000, 1000000}, {0, 1000000}, {0, 500000}, {1000000, 500000}});
    const int32_t face = r.Face(south, 1);
    const double top = r.HeightAt(face, 5000, 2000);  // at y = 2 m
    auto column = [&](Integer id, double head) {
        TColmRec c{};
        c.ID = id;
        c.Pos = {500000, 200000};
        c.Width = c.Depth = 10500;
        c.FloorLo = 0;
        c.FloorHi = 1;
        c.Z2 = head;
        r.M->Columns.Append(c);
    };
    column(1, top);
    column(2, top - 50000);
    auto rosu = [&](Integer id, Byte kind, TPoint2D a, TPoint2D b, double z) {
        TRosuRec m{};
        m.ID = id;
        m.Kind = kind;
        m.Floor = 1;
        m.Width = 10500;
        m.Z1 = m.Z2 = z;
        m.P1 = a;
        m.P2 = b;
        r.M->Rosu.Append(m);
    };
    rosu(11, 18, {100000, 200000}, {900000, 200000}, top);
    rosu(12, 18, {500000, 100000}, {500000, 400000}, top);
    rosu(13, 19, {0, 0}, {300000, 300000}, 0);
    TTaruRec t{};
    t.ID = 21;
    t.FaceNo = r.M->RoofFaces[face].FaceNo;
    r.M->Taru.Append(t);
    t.ID = 22;
    t.FaceNo = r.M->RoofFaces[r.Face(north, 1)].FaceNo;
    r.M->Taru.Append(t);
    TRoofBoardRec b{};
    b.ID = 31;
    b.FaceNo = r.M->RoofFaces[face].FaceNo;
    r.M->RoofBoards.Append(b);
    TStringList list;
    MembersOnFaceNumber(Model(), face, list);
    gRoofClearance = savedClearance;
    std::vector<intptr_t> refs;
    for (int i = 0; i < list.Count(); ++i) refs.push_back(list.Objects(i));
    EXPECT_EQ(refs, (std::vector<intptr_t>{6000001, 3000011, 3000013, 8000021, 13000031}));
    ASSERT_GT(list.Count(), 0);
    EXPECT_EQ(list.Strings(0), std::to_string(face));
}
