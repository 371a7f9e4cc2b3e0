#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "core/settings/roof_settings.h"
#include "core/shapes/point_helpers.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"
#include "geometry/face_list.h"
#include "geometry/point_lists.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/string_list.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_orphan_marks.h"
#include "roof/geometry/roof_panel_extent.h"

namespace {

constexpr Cardinal kDrawn = 1024;

int32_t AddFace(BuildingModel& m, Word no, std::vector<TPoint2D> pts, Cardinal flags = kDrawn, Byte layer = 1,
                Byte storey = 2, Byte body = 1) {
    TRoofFaceRec f{};
    f.Flags = flags;
    f.Floor = storey;
    f.Layer = layer;
    f.FaceNo = no;
    f.RoofBodyID = body;
    f.PlaneC = 1;  // level plane at height 0
    f.PointCount = static_cast<Integer>(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) f.Outline.set(i, pts[i]);
    f.Outline.set(pts.size(), pts[0]);
    const int32_t i = m.RoofFaces.Append(f);
    m.RoofFaces.Par(i) = 255;
    return i;
}

std::vector<TPoint2D> Square(double x0, double y0, double s) {
    return {{x0, y0}, {x0 + s, y0}, {x0 + s, y0 + s}, {x0, y0 + s}};
}

int32_t AddLine(BuildingModel& m, Byte kind, TPoint2D a, TPoint2D b, Byte storey = 2, double z1 = 0, double z2 = 0) {
    TRoofLineRec l{};
    l.Floor = storey;
    l.LineKind = kind;
    l.P1 = a;
    l.P2 = b;
    l.Z1 = z1;
    l.Z2 = z2;
    return m.RoofLines.Append(l);
}

}  // namespace

TEST(RoofElementSearch, FaceOnSharedEdgeAndDrawnFlag) {
    TScopedModel m;
    AddFace(*m, 1, Square(0, 0, 100000));
    AddFace(*m, 2, Square(100000, 0, 100000));
    // On the shared edge both contain the point; the edge distances tie: the first.
    EXPECT_EQ(FindRoofFaceContaining(Model(), {100000, 50000}, 2, 1, 100), 1);
    EXPECT_EQ(FindRoofFaceContaining(Model(), {150000, 50000}, 2, 1, 100), 2);
    EXPECT_EQ(FindRoofFaceContaining(Model(), {150000, 50000}, 3, 1, 100), 0);  // other storey
    m->RoofFaces[2].Flags = 0;
    EXPECT_EQ(FindRoofFaceContaining(Model(), {150000, 50000}, 2, 1, 100), 0);
    EXPECT_EQ(FindRoofFaceContainingAny(Model(), {150000, 50000}, 2, 1, 100), 2);
    EXPECT_EQ(FindRoofFaceUnderPoints(Model(), 2, 1, false, {150000, 50000}, 5, {160000, 50000}, -5), 2);
    EXPECT_EQ(FindRoofFaceUnderPoints(Model(), 2, 1, false, {150000, 50000}, 20, {160000, 50000}, 0), 0);
    EXPECT_EQ(FindRoofFaceUnderPoints(Model(), 2, 1, true, {150000, 50000}, 20, {160000, 50000}, 0), 2);
}

TEST(RoofElementSearch, VertexAtTheLimitIsNotFound) {
    TScopedModel m;
    AddFace(*m, 1, Square(0, 0, 100000));
    TPoint2D out;
    EXPECT_FALSE(FindRoofFaceVertexNear(Model(), 2, 1, {300, 400}, 500, out));
    ASSERT_TRUE(FindRoofFaceVertexNear(Model(), 2, 1, {300, 400}, 500 + 0.0002, out));
    EXPECT_EQ(out.X, 0);
    EXPECT_EQ(out.Y, 0);
    int32_t edge = -1;
    EXPECT_EQ(FindRoofFaceEdgeNear(Model(), {100000 - 30, 50000}, 2, 1, edge, 100), 1);
    EXPECT_EQ(edge, 2);  // corner 2 -> 3, the edge x = 100000
    ASSERT_TRUE(FindRoofFaceEdgeCrossing(Model(), 2, 1, {-5000, 20000}, {-1000, 20000}, {90000, 20000}, 50000, out));
    EXPECT_DOUBLE_EQ(out.X, 100000);
    EXPECT_DOUBLE_EQ(out.Y, 20000);
}

// The three class records of one face, the upper one offset: each class's
// corner maps to the upper face's corner of the same number, round the ring;
// a face without an upper record of its number, storey and point count keeps
// its own corners.
TEST(RoofElementSearch, UpperFaceCornerOfTheSameFaceNumber) {
    TScopedModel m;
    const int32_t ref = AddFace(*m, 7, Square(0, 0, 100000), kDrawn, 0);
    AddFace(*m, 7, Square(-3343, -3343, 106686), kDrawn, 1);
    const int32_t low = AddFace(*m, 7, Square(4457, 4457, 91086), kDrawn, 2);
    AddFace(*m, 7, Square(-9000, -9000, 118000), kDrawn, 1, 3);  // another storey
    AddFace(*m, 8, {{0, 0}, {50000, 0}, {0, 50000}}, kDrawn, 1);  // another face
    for (int32_t face : {ref, low}) {
        const TRoofFaceRec f = m->RoofFaces[face];
        EXPECT_EQ(UpperFaceCorner(Model(), f, 0).X, -3343);
        EXPECT_EQ(UpperFaceCorner(Model(), f, 2).Y, 103343);
        EXPECT_EQ(UpperFaceCorner(Model(), f, 4).X, -3343);   // round the ring
        EXPECT_EQ(UpperFaceCorner(Model(), f, -1).X, -3343);  // corner 3
        EXPECT_EQ(UpperFaceCorner(Model(), f, -1).Y, 103343);
    }
    // A face with no upper record of its point count: its own corner.
    const int32_t lone = AddFace(*m, 8, Square(0, 0, 100000), kDrawn, 0);
    EXPECT_EQ(UpperFaceCorner(Model(), m->RoofFaces[lone], 1).X, 100000);
    const int32_t other = AddFace(*m, 9, Square(0, 0, 100000), kDrawn, 0, 2, 2);
    EXPECT_EQ(UpperFaceCorner(Model(), m->RoofFaces[other], 1).X, 100000);
}

TEST(RoofElementSearch, RoofLinesByKindAndDirection) {
    TScopedModel m;
    const double r = 100000 / std::sqrt(2.0);
    AddLine(*m, 2, {0, 0}, {r, r});                 // 45.0°
    AddLine(*m, 3, {r + 100, r + 100}, {100, 100});  // 225.0°, a little farther
    const double a = 45.1 * std::numbers::pi / 180;
    AddLine(*m, 2, {0, 50}, {100000 * std::cos(a), 50 + 100000 * std::sin(a)});  // 45.1°
    const TPoint2D A{0, 10}, B{r, r + 10};
    EXPECT_EQ(FindNearestRoofLine(Model(), A, B, 2, 0, 1000), 1);
    EXPECT_EQ(FindNearestRoofLine(Model(), A, B, 2, RoofLineKind(3), 1000), 2);
    EXPECT_EQ(FindNearestRoofLine(Model(), A, B, 2, RoofLineKind(5), 1000), 0);
    m->RoofLines[1].LineKind = 7;
    m->RoofLines[2].LineKind = 7;
    EXPECT_EQ(FindNearestRoofLine(Model(), A, B, 2, RoofLineKind(2), 1000), 0);  // 45.1° is not parallel
    EXPECT_EQ(FindRoofLineNear(Model(), {50, 0}, 2, RoofLineKind(2), 1000), 3);
    EXPECT_EQ(FindRoofLineNear(Model(), {50, 0}, 2, 0, 1000), 1);
}

// A line's direction is worked out again when its ends change in place, in
// the same model or in the next one with its lines under the same numbers.
TEST(RoofElementSearch, RoofLineTurnedInPlaceIsSearchedByItsNewDirection) {
    const TPoint2D alongX[] = {{0, 1000}, {50000, 1000}}, alongY[] = {{1000, 0}, {1000, 50000}};
    {
        TScopedModel m;
        AddLine(*m, 2, {0, 0}, {100000, 0});
        EXPECT_EQ(FindNearestRoofLine(Model(), alongX[0], alongX[1], 2, 0, 5000), 1);
        EXPECT_EQ(FindNearestRoofLine(Model(), alongY[0], alongY[1], 2, 0, 5000), 0);
        m->RoofLines[1].P2 = TPoint2D{0, 100000};
        EXPECT_EQ(FindNearestRoofLine(Model(), alongX[0], alongX[1], 2, 0, 5000), 0);
        EXPECT_EQ(FindNearestRoofLine(Model(), alongY[0], alongY[1], 2, 0, 5000), 1);
        // Back along X, running the other way and a rounding off the axis:
        // 180.0°, still parallel.
        m->RoofLines[1].P1 = TPoint2D{100000, 0.0000000019};
        m->RoofLines[1].P2 = TPoint2D{0, 0};
        EXPECT_EQ(FindNearestRoofLine(Model(), alongX[0], alongX[1], 2, 0, 5000), 1);
        EXPECT_EQ(FindNearestRoofLine(Model(), alongY[0], alongY[1], 2, 0, 5000), 0);
    }
    TScopedModel m;
    AddLine(*m, 2, {0, 0}, {0, 100000});
    EXPECT_EQ(FindNearestRoofLine(Model(), alongX[0], alongX[1], 2, 0, 5000), 0);
    EXPECT_EQ(FindNearestRoofLine(Model(), alongY[0], alongY[1], 2, 0, 5000), 1);
}

TEST(RoofElementSearch, EaveLineTieBreakPrefersTheLineOverThePoint) {
    TScopedModel m;
    auto eave = [&](TPoint2D a, TPoint2D b) {
        TKetaRec k{};
        k.Flags = kDrawn;
        k.Floor = 2;
        k.P1 = a;
        k.P2 = b;
        return m->Keta.Append(k);
    };
    eave({0, 0}, {100000, 0});
    eave({101000, 0}, {101000, 50000});
    // P is 707.1 from the end of the first line and from the start of the
    // second: the second runs out by less (its foot lies 500 before its
    // start, the first's foot 100500 past its own start), so it wins.
    const TPoint2D P{100500, -500};
    EXPECT_EQ(FindKetaNear(Model(), -1, P, 2, 5000), 2);
    m->Keta[2].Generated = 1;  // skipped lines are never searched
    EXPECT_EQ(FindKetaNear(Model(), -1, P, 2, 5000), 1);
    EXPECT_EQ(FindKetaNear(Model(), 1, P, 2, 5000), 0);  // variant filter
}

TEST(RoofElementSearch, MembersBoardsPanelsStruts) {
    TScopedModel m;
    TRoofBoardRec b{};
    b.Flags = kDrawn;
    b.Kind = 37;
    b.Floor = 2;
    b.P1 = {0, 0};
    b.P2 = {100000, 0};
    m->RoofBoards.Append(b);
    EXPECT_EQ(FindRoofBoardNear(Model(), 34, {500, 200}, 2, 500), 1);
    EXPECT_EQ(FindRoofBoardNear(Model(), 35, {500, 200}, 2, 500), 0);
    EXPECT_EQ(FindRoofBoardNear(Model(), 37, {500, 200}, 2, 100), 0);

    TRoplRec p{};
    p.Flags = kDrawn;
    p.Kind = 48;
    p.Floor = 2;
    p.PointCount = 4;
    const auto sq = Square(0, 0, 50000);
    for (size_t i = 0; i < 4; ++i) p.Outline.set(i, sq[i]);
    p.Outline.set(4, sq[0]);
    m->Ropl.Append(p);
    EXPECT_EQ(FindRoplAt(Model(), 47, {100, 100}, 2, 0, 10), 1);
    EXPECT_EQ(FindRoplAt(Model(), 47, {100, 100}, 2, 1, 10), 0);  // the only one excluded
    EXPECT_EQ(FindRoplAt(Model(), 50, {100, 100}, 2, 0, 10), 0);
    TPoint2D e1, e2;
    ASSERT_TRUE(FindRoplEdgeNear(Model(), 1, {25000, 49900}, e1, e2, 500));
    EXPECT_EQ(e1.Y, 50000);
    EXPECT_EQ(e2.Y, 50000);

    TTukaRec s{};
    s.Flags = kDrawn;
    s.Floor1 = 1;
    s.Floor2 = 2;
    s.Pos = {1000, 1000};
    m->Tuka.Append(s);
    EXPECT_EQ(FindTukaNear(Model(), {1100, 1000}, 9, 0, 500), 1);
    EXPECT_EQ(FindTukaNear(Model(), {1100, 1000}, 2, 1, 500), 1);
    EXPECT_EQ(FindTukaNear(Model(), {1100, 1000}, 3, 1, 500), 0);
    EXPECT_EQ(FindTukaNear(Model(), {1100, 1000}, 2, 2, 500), 0);
}

TEST(RoofElementSearch, PanelLinesIgnoreTheLimit) {
    TScopedModel m;
    const TClear saved = gRoofClearance;
    gRoofClearance.Osae.fill(1);
    AddFace(*m, 4, Square(0, 0, 100000));
    for (auto [y, mark] : {std::pair{90000.0, Byte(0)}, std::pair{10.0, Byte(2)}}) {
        TRoofRec40 l{};
        l.FaceNo = 4;
        l.Tag = mark;
        l.LineKind = 99;
        l.P1 = {0, y};
        l.P2 = {100000, y};
        m->RoofRec40.Append(l);
    }
    EXPECT_EQ(FindRoplLineNear(Model(), 0, {500, 0}, 100, 48), 1);  // far, but the nearest live one
    EXPECT_EQ(FindRoplLineNear(Model(), 98, {500, 0}, 100, 48), 0);
    m->RoofFaces.Par(1) = 0;  // the face is hidden
    EXPECT_EQ(FindRoplLineNear(Model(), 0, {500, 0}, 100, 48), 0);
    gRoofClearance = saved;
}

TEST(RoofOrphanMarks, ParentsGoneMarkChildren) {
    TScopedModel m;
    TRoofBodyRec body{};
    body.ID = 1;
    m->RoofBodies.Append(body);
    body.ID = 2;
    body.Mark = 2;
    m->RoofBodies.Append(body);
    AddFace(*m, 10, Square(0, 0, 1000), kDrawn, 1, 2, 2);
    MarkRoofBodiesWithoutFaces(Model());
    EXPECT_EQ(m->RoofBodies[1].Mark, 1);
    EXPECT_EQ(m->RoofBodies[2].Mark, 2);  // has a face: keeps its mark

    m->RoofFaces[1].Mark = 1;
    TKetaRec k{};
    k.RoofBodyID = 2;
    m->Keta.Append(k);
    MarkFacesWithoutEaves(Model());
    EXPECT_EQ(m->RoofFaces[1].Mark, 0);
    m->Keta[1].RoofBodyID = 5;
    MarkFacesWithoutEaves(Model());
    EXPECT_EQ(m->RoofFaces[1].Mark, 1);

    for (Word no : {10, 11}) {
        TRoplRec p{};
        p.FaceNo = no;
        p.Kind = no == 11 ? 60 : 48;
        p.PanelNo = no;
        m->Ropl.Append(p);
    }
    MarkRoplWithoutFace(Model(), true);
    EXPECT_EQ(m->Ropl[1].Mark, 0);
    EXPECT_EQ(m->Ropl[2].Mark, 0);  // 葺下領域 skipped
    MarkRoplWithoutFace(Model(), false);
    EXPECT_EQ(m->Ropl[2].Mark, 1);

    for (Word frame : {11, 11, 10}) {
        TPanelFrameRec r{};
        r.PanelNo = frame;
        m->PanelFrames.Append(r);
    }
    m->Ropl[2].PanelNo = 99;
    MarkPanelFramesWithoutPanel(Model());
    EXPECT_EQ(m->PanelFrames[1].Mark, 1);
    EXPECT_EQ(m->PanelFrames[2].Mark, 1);
    EXPECT_EQ(m->PanelFrames[3].Mark, 0);
}

TEST(RoofOrphanMarks, RoofLineHeightMustMatch) {
    TScopedModel m;
    AddFace(*m, 1, Square(0, 0, 100000));
    AddLine(*m, 0, {100000, 0}, {0, 0}, 2, 0, 0);      // an edge, reversed
    AddLine(*m, 0, {0, 0}, {100000, 0}, 2, 0.001, 0);  // 0.001 too high
    AddLine(*m, 0, {0, 0}, {50000, 50000}, 2, 0, 0);   // no edge
    MarkRoofLinesWithoutFaceEdge(Model(), 2);
    EXPECT_EQ(m->RoofLines[1].Mark, 0);
    EXPECT_EQ(m->RoofLines[2].Mark, 1);
    EXPECT_EQ(m->RoofLines[3].Mark, 1);
}

TEST(RoofOrphanMarks, RegionClearing) {
    TScopedModel m;
    const std::vector<TPoint2D> region = Square(0, 0, 100000);
    for (auto [a, b] : {std::pair{TPoint2D{10, 10}, TPoint2D{90000, 10}},
                        std::pair{TPoint2D{50000, 50000}, TPoint2D{150000, 50000}}}) {
        TTaruRec r{};
        r.Kind = 33;
        r.FaceNo = 3;
        r.P1 = a;
        r.P2 = b;
        m->Taru.Append(r);
        TRoofBoardRec d{};
        d.Kind = 35;
        d.FaceNo = 3;
        d.P1 = a;
        d.P2 = b;
        m->RoofBoards.Append(d);
    }
    TRoofKindSet kinds;
    kinds.set(33);
    kinds.set(35);
    EXPECT_EQ(MarkTaruInRegion(Model(), kinds, 3, region), 1);
    EXPECT_EQ(m->Taru[1].Mark, 1);
    EXPECT_EQ(m->Taru[2].Mark, 0);
    EXPECT_EQ(ClearRoofBoardsInRegion(Model(), kinds, 3, region), 1);
    EXPECT_EQ(m->RoofBoards[1].Mark, 1);
    EXPECT_EQ(m->RoofBoards[2].Mark, 0);
    EXPECT_DOUBLE_EQ(m->RoofBoards[2].P1.X, 100000);  // cut back to the boundary
    EXPECT_DOUBLE_EQ(m->RoofBoards[2].P2.X, 150000);
}

TEST(RoofPanelExtent, SwapsAndPlanSizes) {
    TScopedModel m;
    const std::vector<TPoint2D> pts{{0, 0}, {30000, 0}, {30000, 10000}, {0, 10000}};
    struct Case {
        Byte orientation, direction;
        double a, b;
    };
    for (const Case& c : {Case{1, 3, 10000, 30000}, Case{0, 2, 30000, 10000}, Case{0, 0, 10000, 30000},
                          Case{2, 0, 30000, 10000}}) {
        double a = -1, b = -1;
        RoofPanelExtent(Model(), 0, c.orientation, c.direction, 4, pts, a, b);
        EXPECT_DOUBLE_EQ(a, c.a) << int(c.orientation) << int(c.direction);
        EXPECT_DOUBLE_EQ(b, c.b);
    }
    double a = -1, b = -1;
    RoofPanelExtent(Model(), 0, 1, 0, 0, pts, a, b);
    EXPECT_EQ(a, -1);  // nothing written
    // A face whose girder line is missing gives plan sizes.
    AddFace(*m, 1, Square(0, 0, 1000));
    RoofPanelExtent(Model(), 1, 1, 0, 4, pts, a, b);
    EXPECT_DOUBLE_EQ(a, 30000);
    EXPECT_DOUBLE_EQ(b, 10000);
}

TEST(RoofPanelExtent, TrueSizesOnTheSlope) {
    TScopedModel m;
    TRoofBodyRec body{};
    body.ID = 1;
    m->RoofBodies.Append(body);
    TKetaRec k{};
    k.ID = 4;
    k.RoofBodyID = 1;
    k.P1 = {0, 0};
    k.P2 = {100000, 0};
    k.SlopeNum = 40000;
    k.SlopeDen = 100000;
    m->Keta.Append(k);
    const int32_t f = AddFace(*m, 1, Square(0, 0, 100000));
    m->RoofFaces[f].KetaID = 4;
    const std::vector<TPoint2D> pts{{0, 0}, {30000, 0}, {30000, 10000}, {0, 10000}};
    double a = 0, b = 0;
    RoofPanelExtent(Model(), f, 1, 0, 4, pts, a, b);
    EXPECT_NEAR(a, 30000, 1e-6);
    EXPECT_NEAR(b, 10000 * std::sqrt(1.16), 1e-6);
}

TEST(RoofElementSearch, SoffitAndInclineCeilingsUnderAPoint) {
    TScopedModel m;
    auto square = [](double x0, double s, bool clockwise) {
        TList_Point3D p;
        std::vector<TPoint3D> v{{x0, 0, 0}, {x0 + s, 0, 0}, {x0 + s, s, 0}, {x0, s, 0}};
        if (clockwise) std::swap(v[1], v[3]);
        for (const TPoint3D& q : v) p.AddPoint(q.X, q.Y, q.Z, 0);
        return p;
    };
    for (int k = 0; k < 2; ++k) {
        TList_Face3D faces;
        faces.AddPoints(square(0, 100000, false), 0);
        m->Lists.Nktn.Add(5, 1, faces);
        m->Lists.Nktn.GetItem(k).Flags = 1024;
    }
    TStringList list;
    EXPECT_EQ(FindSoffitCeilingAt(Model(), {500, 500}, &list), -1);  // two candidates: the user chooses
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(FindSoffitCeilingAt(Model(), {500, 500}, nullptr), 1);  // the later one
    // A hole of the second board leaves only the first.
    m->Lists.Nktn.GetItem(1).Faces.AddPoints(square(0, 1000, true), 0);
    EXPECT_EQ(FindSoffitCeilingAt(Model(), {500, 500}, &list), 0);
    EXPECT_EQ(list.Count(), 1);
    m->Lists.Nktn.GetItem(0).Flags = 0;
    EXPECT_EQ(FindSoffitCeilingAt(Model(), {500, 500}, nullptr), -1);

    m->Lists.InclineCeilling.Add(1, square(0, 100000, false));
    m->Lists.InclineCeilling.GetItem(0).Flags = 1024;
    EXPECT_EQ(FindInclineCeilingAt(Model(), {500, 500}, nullptr), 0);
    EXPECT_EQ(FindInclineCeilingAt(Model(), {200000, 500}, nullptr), -1);
}

TEST(RoofElementSearch, StrutAtHeight) {
    TScopedModel m;
    m->LevelHeights = {0, 0, 300000, 600000, 600000, 600000, 600000};
    TTukaRec s{};
    s.Pos = {10000, 10000};
    s.Width = s.Depth = 10500;
    s.Floor1 = 2;
    s.Floor2 = 2;
    s.Z1 = 0;
    s.Z2 = 100000;  // 3000 .. 4000 mm absolute
    m->Tuka.Append(s);
    double w = 0;
    EXPECT_EQ(FindTukaAtHeight(Model(), {15500, 10000}, 0, w, 1000, 50000, 350000), 1);  // widened by 1000
    EXPECT_DOUBLE_EQ(w, 10500);
    EXPECT_EQ(FindTukaAtHeight(Model(), {17000, 10000}, 0, w, 1000, 50000, 350000), 0);
    EXPECT_EQ(FindTukaAtHeight(Model(), {10000, 10000}, 0, w, 0, 50000, 250000), 0);  // below the strut
    EXPECT_EQ(FindTukaAtHeight(Model(), {10000, 10000}, 2, w, 0, 50000, 50000), 1);   // raised by storey 2
}

TEST(RoofElementSearch, GuideCrossingOfTheSnappedPoint) {
    TPoint2D out;
    // A-B parallel to the vertical guide line: the horizontal crossing.
    ASSERT_TRUE(SnapToGuideCrossing({50000, 0}, {50000, 100}, {50100, 30000}, out));
    EXPECT_NEAR(out.X, 50000, 1e-6);
    EXPECT_NEAR(out.Y, 30000, 1e-6);
    // y = x / 2: the vertical crossing is 1000 away, the horizontal 2000.
    ASSERT_TRUE(SnapToGuideCrossing({0, 0}, {200, 100}, {30000, 16000}, out));
    EXPECT_NEAR(out.X, 30000, 1e-6);
    EXPECT_NEAR(out.Y, 15000, 1e-6);
}

TEST(RoofElementSearch, RoofLineAlongA3DSegment) {
    TScopedModel m;
    AddLine(*m, 2, {0, 0}, {100000, 0}, 2, 0, 50000);
    AddLine(*m, 2, {0, 2000}, {100000, 2000}, 2, 0, 50000);
    AddLine(*m, 2, {0, 0}, {100000, 0}, 2, 50000, 0);  // falls the other way
    EXPECT_EQ(FindRoofLineAlong3D(Model(), {20000, 0}, {60000, 0}, 2, 0, 5000, 30000, 10000), 1);
    EXPECT_EQ(FindRoofLineAlong3D(Model(), {60000, 0}, {20000, 0}, 2, 0, 5000, 10000, 30000), 1);  // either end first
    EXPECT_EQ(FindRoofLineAlong3D(Model(), {20000, 2000}, {60000, 2000}, 2, 0, 5000, 30000, 10000), 2);
    EXPECT_EQ(FindRoofLineAlong3D(Model(), {20000, 0}, {60000, 0}, 2, RoofLineKind(3), 5000, 30000, 10000), 0);
    EXPECT_EQ(FindRoofLineAlong3D(Model(), {20000, 1000}, {60000, 1000}, 2, 0, 500, 30000, 10000),
              0);  // beyond the limit
}

// The nearest parallel line is the one a scan of the lines in record order
// takes: the first within the limit, then each nearer by 0.0001 or more.
// Worked by hand for lines along X at the given distances from the
// midpoint of an edge along X: 5,000.00008 then 5,000 keeps the first (only
// 0.00008 nearer); 5,000.00018, 5,000.00027, 5,000.00009, 5,000 takes the
// fourth (0.00018 nearer than the first, while the third, within 0.0001 of
// the nearest, is only 0.00009 nearer); lines 8 and 9 m off take the
// 8 m one, read past the first 100 mm around the edge; a line 0.00005 inside
// the limit of 1,000 is not taken, one 0.1 inside is.
TEST(RoofElementSearch, TheNearestLineIsTheOneARecordOrderScanTakes) {
    struct Case {
        const char* what;
        std::vector<double> offsets;
        double limit;
        int32_t line;
    } cases[] = {
        {"nearer by less than 0.0001", {5000.00008, 5000}, 99999 * 100, 1},
        {"a chain below the first", {5000.00018, 5000.00027, 5000.00009, 5000}, 99999 * 100, 4},
        {"the nearest first", {5000, 5000.00008, 4999.99992}, 99999 * 100, 1},
        {"far lines", {900000, 800000.00005, 800000}, 99999 * 100, 2},
        {"within 0.0001 of the limit", {999.99995}, 1000, 0},
        {"inside the limit", {999.9}, 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TScopedModel m;
        for (const double y : c.offsets) AddLine(*m, 0, {0, y}, {100000, y});
        // Lines across the edge and on another storey, so that the lines
        // are read through the plan index's cells.
        for (int i = 0; i < 100; ++i) AddLine(*m, 0, {1000.0 * i, 0}, {1000.0 * i, 100000});
        for (int i = 0; i < 100; ++i) AddLine(*m, 0, {0, 1000.0 * i}, {100000, 1000.0 * i}, 3);
        EXPECT_EQ(FindNearestRoofLine(Model(), {0, 0}, {100000, 0}, 2, 0, c.limit), c.line);
    }
}

// Lines at random, many along the same few lines a hair apart, searched
// from random edges, before and after edits: each answer is a scan's.
TEST(RoofElementSearch, TheNearestLineAnswersAsAScanWhateverTheLines) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> at(0, 4000000), len(1000, 400000);
    const auto scan = [](const TPoint2D& A, const TPoint2D& B, Byte Storey, TRoofLineKinds Kinds, double Limit) {
        const auto& t = Model().RoofLines;
        const int32_t dir = RadToDeg10(Pt_Angle(A.X, A.Y, B.X, B.Y));
        const TPoint2D mid = Pt_Mid(A, B);
        Integer best = 0;
        double dist = Limit;
        for (int32_t i = 1; i <= t.Count(); ++i) {
            const TRoofLineRec l = t[i];
            if (l.Floor != Storey || (Kinds != 0 && (Kinds & RoofLineKind(l.LineKind)) == 0)) continue;
            const int32_t d = RadToDeg10(Pt_Angle(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y));
            if (d != dir && std::abs(d - dir) != 1800) continue;
            const double e = DistancePointSegment(mid, l.P1, l.P2);
            if (LessEps(e, dist, 1e-4)) best = i, dist = e;
        }
        return best;
    };
    const auto randomLine = [&](TRoofLineRec& l) {
        const TPoint2D p{at(rng), at(rng)};
        const double d = len(rng);
        // Along X, along Y or at 45 degrees; a third of them on a few lines
        // a hair apart.
        const int way = static_cast<int>(rng() % 3);
        TPoint2D q = way == 0 ? TPoint2D{p.X + d, p.Y} : way == 1 ? TPoint2D{p.X, p.Y + d} : TPoint2D{p.X + d, p.Y + d};
        TPoint2D s = p;
        if (rng() % 3 == 0) {
            const double y = 1000000 + 100000.0 * static_cast<double>(rng() % 4) + 0.00007 * static_cast<double>(rng() % 12);
            s = {p.X, y}, q = {p.X + d, y};
        }
        l.P1 = s, l.P2 = q;
        l.Floor = static_cast<Byte>(2 + rng() % 2);
        l.LineKind = static_cast<Byte>(rng() % 4);
    };
    TScopedModel m;
    for (int i = 0; i < 600; ++i) {
        TRoofLineRec l{};
        randomLine(l);
        m->RoofLines.Append(l);
    }
    const double limits[] = {500, 20000, 1000000, 99999 * 100};
    const TRoofLineKinds kinds[] = {0, RoofLineKind(1) | RoofLineKind(2)};
    for (int round = 0; round < 6; ++round) {
        for (int q = 0; q < 300; ++q) {
            const TPoint2D a{at(rng), rng() % 2 ? 1000000 + 100000.0 * static_cast<double>(rng() % 4) : at(rng)};
            const double d = len(rng);
            const int way = static_cast<int>(rng() % 3);
            const TPoint2D b = way == 0 ? TPoint2D{a.X + d, a.Y} : way == 1 ? TPoint2D{a.X, a.Y + d} : TPoint2D{a.X - d, a.Y - d};
            const Byte storey = static_cast<Byte>(2 + rng() % 2);
            const double limit = limits[rng() % 4];
            const TRoofLineKinds k = kinds[rng() % 2];
            ASSERT_EQ(FindNearestRoofLine(Model(), a, b, storey, k, limit), scan(a, b, storey, k, limit))
                << "round " << round << ", query " << q;
        }
        // Lines moved in place, deleted and added between the rounds.
        for (int e = 0; e < 40; ++e) {
            const int32_t i = 1 + static_cast<int32_t>(rng() % static_cast<unsigned>(m->RoofLines.Count()));
            if (e % 3 == 0) m->RoofLines.DeleteAt(i);
            else if (e % 3 == 1) randomLine(m->RoofLines[i]);
            else {
                TRoofLineRec l{};
                randomLine(l);
                m->RoofLines.Append(l);
            }
        }
    }
}
