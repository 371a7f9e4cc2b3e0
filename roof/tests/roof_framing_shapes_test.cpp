// The framing shape update: board corner joins, hip and valley ends, rafter
// cuts to the framing regions, the regions themselves and the refit of
// members to changed faces.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/masters/globals_records.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/roof_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/progress.h"
#include "roof/framing/framing_outline.h"
#include "roof/framing/hip_valley_outlines.h"
#include "roof/framing/member_refit.h"
#include "roof/framing/rafter_outlines.h"
#include "roof/framing/roof_board_outlines.h"
#include "roof/framing/roof_framing_shapes.h"
#include "roof/geometry/roof_face_solver.h"
#include "tests/support/scoped_global.h"

namespace {

struct TFramingFixture {
    TScopedModel M;
    TScopedGlobal<TClear> Clearance{gRoofClearance};
    Byte Storey = 1;

    explicit TFramingFixture(Byte CutStyle = 0) {
        gRoofClearance.Osae.fill(0);
        gRoofClearance.Jouken = {0, 0, CutStyle};
    }
    int32_t Board(TPoint2D a, TPoint2D b, double width, Byte kind = 35, Word face = 1) {
        TRoofBoardRec r{};
        r.Kind = kind;
        r.Floor = Storey;
        r.FaceNo = face;
        r.Width = width;
        r.P1 = a;
        r.P2 = b;
        return AddRoofBoard(Model(), r, false);
    }
    int32_t Member(Byte kind, TPoint2D a, double za, TPoint2D b, double zb, double width = 12000) {
        TRosuRec r{};
        r.Kind = kind;
        r.Floor = Storey;
        r.Width = width;
        r.Depth = 12000;
        r.P1 = a;
        r.P2 = b;
        r.Z1 = za;
        r.Z2 = zb;
        return AddRosu(Model(), r, false);
    }
    int32_t Rafter(TPoint2D a, double za, TPoint2D b, double zb, Word face, double width = 4500) {
        TTaruRec r{};
        r.Kind = 33;
        r.Floor = Storey;
        r.FaceNo = face;
        r.Width = width;
        r.Depth = 4500;
        r.P1 = a;
        r.P2 = b;
        r.Z1 = za;
        r.Z2 = zb;
        const int32_t i = AddTaru(Model(), r, false, false);
        M->Taru[i].KeepHeights = 0;
        return i;
    }
    // A face of layer Layer with plane A x + B y + C z + D = 0 (millimetres).
    int32_t Face(Word faceNo, std::vector<TPoint2D> outline, double A, double B, double C, double D, Byte layer = 0) {
        TRoofFaceRec f{};
        f.Floor = Storey;
        f.Layer = layer;
        f.FaceNo = faceNo;
        f.PlaneA = A, f.PlaneB = B, f.PlaneC = C, f.PlaneD = D;
        return AddRoofFace(Model(), f, outline);
    }
    std::vector<TPoint2D> Outline(const TRosuExtRec& e) { return ReadOutline(e); }
};

void ExpectPoint(const TPoint2D& p, double x, double y, const char* what) {
    EXPECT_NEAR(p.X, x, 1e-6) << what;
    EXPECT_NEAR(p.Y, y, 1e-6) << what;
}

// ---------------------------------------------------------------- boards

// Two fascias of equal length meeting at (400000, 0), plan width 2400 (24 mm).
// By hand: the one along x runs past the other by half its width (1200) and
// the other stops at the first one's side.
TEST(RoofBoardOutlines, EqualFasciasAtACornerOneRunsPastTheOtherStops) {
    TFramingFixture f(0);
    const int32_t a = f.Board({0, 0}, {400000, 0}, 2400);
    const int32_t b = f.Board({400000, 0}, {400000, 400000}, 2400);
    UpdateRoofBoardOutlines(Model());
    const std::vector<TPoint2D> oa = f.Outline(f.M->RoofBoards.Par(a));
    const std::vector<TPoint2D> ob = f.Outline(f.M->RoofBoards.Par(b));
    ASSERT_EQ(oa.size(), 5u);
    ASSERT_EQ(ob.size(), 5u);
    EXPECT_EQ(+f.M->RoofBoards.Par(a).OwnerID, +f.M->RoofBoards[a].ID);
    // Square-ended: 0 and 3 at the first end, 1 and 2 at the second.
    ExpectPoint(oa[0], 0, -1200, "a0");
    ExpectPoint(oa[1], 401200, -1200, "a1");
    ExpectPoint(oa[2], 401200, 1200, "a2");
    ExpectPoint(oa[3], 0, 1200, "a3");
    ExpectPoint(oa[4], 0, -1200, "a closes");
    ExpectPoint(ob[0], 401200, 1200, "b0");
    ExpectPoint(ob[1], 401200, 400000, "b1");
    ExpectPoint(ob[2], 398800, 400000, "b2");
    ExpectPoint(ob[3], 398800, 1200, "b3");
}

// Cut style 5: both ends mitred on the line through (398800, 1200) and
// (401200, -1200), the shared end point and the crossing of the inner sides.
TEST(RoofBoardOutlines, SteppedStyleMitresTwoFascias) {
    TFramingFixture f(5);
    const int32_t a = f.Board({0, 0}, {400000, 0}, 2400);
    const int32_t b = f.Board({400000, 0}, {400000, 400000}, 2400);
    UpdateRoofBoardOutlines(Model());
    const std::vector<TPoint2D> oa = f.Outline(f.M->RoofBoards.Par(a));
    const std::vector<TPoint2D> ob = f.Outline(f.M->RoofBoards.Par(b));
    ExpectPoint(oa[0], 0, -1200, "a0 untouched");
    ExpectPoint(oa[1], 401200, -1200, "a1 outer mitre");
    ExpectPoint(oa[2], 398800, 1200, "a2 inner mitre");
    ExpectPoint(ob[0], 401200, -1200, "b0 outer mitre");
    ExpectPoint(ob[3], 398800, 1200, "b3 inner mitre");
    ExpectPoint(ob[1], 401200, 400000, "b1 untouched");
}

// Cut style 0: a fascia meeting a barge base board stops at its side (half
// its width, 1500) and the barge board runs past the fascia (1200); a board
// of another kind is left square; a parallel neighbour is no corner.
TEST(RoofBoardOutlines, FasciaStopsAtABargeBoardWhichRunsPast) {
    TFramingFixture f(0);
    const int32_t fascia = f.Board({0, 0}, {400000, 0}, 2400, 35);
    const int32_t barge = f.Board({0, 0}, {0, 300000}, 3000, 37);
    const int32_t other = f.Board({400000, 0}, {400000, 100000}, 3000, 36);
    const int32_t parallel = f.Board({400000, 0}, {600000, 0}, 2400, 35);
    UpdateRoofBoardOutlines(Model());
    const std::vector<TPoint2D> of = f.Outline(f.M->RoofBoards.Par(fascia));
    ExpectPoint(of[0], 1500, -1200, "fascia stops at the barge board");
    // At (400000, 0) the board of kind 36 shortens it (S = 2): 400000 - 1500.
    ExpectPoint(of[1], 398500, -1200, "fascia against kind 36");
    const std::vector<TPoint2D> ob = f.Outline(f.M->RoofBoards.Par(barge));
    // The barge board is outlined from its lower end; Z equal keeps P1 first.
    ExpectPoint(ob[0], 1500, -1200, "barge runs past by 1200");
    ExpectPoint(ob[1], 1500, 300000, "barge far end");
    const std::vector<TPoint2D> oo = f.Outline(f.M->RoofBoards.Par(other));
    ExpectPoint(oo[0], 401500, 0, "kind 36 keeps its end");
    const std::vector<TPoint2D> op = f.Outline(f.M->RoofBoards.Par(parallel));
    ExpectPoint(op[0], 401500, -1200, "shortened by kind 36 only, the parallel fascia is no corner");
}

// ---------------------------------------------------------------- regions

// The hip roof of four eave lines, 12 m x 8 m, slope 4/10: hips from the
// corners to (400000, 400000) and (800000, 400000), the ridge between, a
// plain rising beam, fascias centred on the eaves and rafters on the south
// face.
struct THipRoof : TFramingFixture {
    Word South = 0;
    std::vector<int32_t> Hips, Rafters, Fascias;
    int32_t Ridge = 0, Plain = 0;

    explicit THipRoof(Byte CutStyle = 0) : TFramingFixture(CutStyle) {
        const std::vector<TPoint2D> c = {{0, 0}, {1200000, 0}, {1200000, 800000}, {0, 800000}};
        for (size_t i = 0; i < 4; ++i) {
            TKetaRec k{};
            k.Floor = Storey;
            k.RoofBodyID = 1;
            k.ID = NewKetaId(Model());
            k.SlopeNum = 400;
            k.SlopeDen = 1000;
            k.P1 = c[i];
            k.P2 = c[(i + 1) % 4];
            AddKeta(Model(), k, "桁");
        }
        TRoofBodyRec b{};
        b.Floor = Storey;
        b.ID = 1;
        b.SlopeNum = 400;
        b.SlopeDen = 1000;
        b.PointCount = 4;
        for (size_t i = 0; i < 4; ++i) b.Outline.set(i, c[i]);
        b.Outline.set(4, c[0]);
        M->RoofBodies.Append(b);
        SolveRoofFaces(Model(), 1, 1, Storey, nullptr);
        for (int32_t i = 1; i <= M->RoofFaces.Count(); ++i) {
            const TRoofFaceRec F = M->RoofFaces[i];
            if (F.Layer == 0 && F.PointCount == 4 && F.Outline[0].Y == 0 && F.Outline[1].Y == 0) South = F.FaceNo;
        }
        const TPoint2D w{400000, 400000}, e{800000, 400000};
        Hips = {Member(19, {0, 0}, 0, w, 160000), Member(19, {1200000, 0}, 0, e, 160000),
                Member(19, {1200000, 800000}, 0, e, 160000), Member(19, {0, 800000}, 0, w, 160000)};
        Ridge = Member(17, w, 160000, e, 160000);
        Plain = Member(21, {600000, 0}, 0, {600000, 400000}, 160000, 10500);
        for (size_t i = 0; i < 4; ++i) {
            Word faceNo = 0;
            for (int32_t k = 1; k <= M->RoofFaces.Count(); ++k) {
                const TRoofFaceRec F = M->RoofFaces[k];
                if (F.Layer == 0 && Pt_Near(F.Outline[0], c[i]) && Pt_Near(F.Outline[1], c[(i + 1) % 4]))
                    faceNo = F.FaceNo;
            }
            Fascias.push_back(Board(c[i], c[(i + 1) % 4], 2400, 35, faceNo));
        }
        // Jack rafter from the eave to the south-west hip, a common rafter to the ridge.
        Rafters = {Rafter({100000, 0}, 0, {100000, 100000}, 40000, South),
                   Rafter({600000, 0}, 0, {600000, 400000}, 160000, South)};
    }
};

TEST(UpdateRoofFramingShapes, EveryOutlineCarriesItsMemberAndRegionsMatchTheFaces) {
    THipRoof r;
    ASSERT_GT(+r.South, 0);
    // Ridge beams and purlins keep what their record held.
    TRosuExtRec kept{};
    kept.PointCount = 3;
    kept.Outline.set(0, {1, 2});
    r.M->Rosu.Par(r.Ridge) = kept;
    TRecordingProgressWindow window;
    UpdateRoofFramingShapes(Model(), &window);
    ASSERT_FALSE(window.Captions().empty());
    EXPECT_EQ(window.Captions().front(), "小屋部材形状更新中...");

    for (int32_t i = 1; i <= r.M->Rosu.Count(); ++i) EXPECT_EQ(+r.M->Rosu.Par(i).OwnerID, +r.M->Rosu[i].ID) << i;
    for (int32_t i = 1; i <= r.M->Taru.Count(); ++i) EXPECT_EQ(+r.M->Taru.Par(i).OwnerID, +r.M->Taru[i].ID) << i;
    for (int32_t i = 1; i <= r.M->RoofBoards.Count(); ++i)
        EXPECT_EQ(+r.M->RoofBoards.Par(i).OwnerID, +r.M->RoofBoards[i].ID) << i;
    EXPECT_EQ(+r.M->Rosu.Par(r.Ridge).PointCount, 3);
    EXPECT_EQ(+r.M->Rosu.Par(r.Ridge).Outline[0].X, 1);
    EXPECT_EQ(+r.M->Rosu.Par(r.Plain).PointCount, 4);
    for (int32_t h : r.Hips) EXPECT_EQ(+r.M->Rosu.Par(h).PointCount, 6) << h;
    // One region item per face of the rafter layer, in face order.
    EXPECT_EQ(+r.M->RosuPoly.Count(), 4);
    for (int i = 0; i < r.M->RosuPoly.Count(); ++i) EXPECT_GT(+r.M->RosuPoly.GetItem(i)->Faces.Count(), 0) << i;
}

// The jack rafter x = 1000 mm ends on the hip's lower side, the line
// y = x - 6000·√2 (hip width 120 mm), and its foot on the fascia's inner
// side y = 1200: every line cut where it crosses them.
TEST(UpdateRoofFramingShapes, JackRafterCutToTheHipAndTheFascia) {
    THipRoof r;
    UpdateRoofFramingShapes(Model(), nullptr);
    const std::vector<TPoint2D> o = r.Outline(r.M->Taru.Par(r.Rafters[0]));
    ASSERT_EQ(o.size(), 7u);
    const double s = 6000 * std::sqrt(2.0);
    ExpectPoint(o[0], 100000, 1200, "lower centre on the fascia side");
    ExpectPoint(o[1], 102250, 1200, "lower corner");
    ExpectPoint(o[2], 102250, 102250 - s, "upper corner on the hip side");
    ExpectPoint(o[3], 100000, 100000 - s, "upper centre on the hip side");
    ExpectPoint(o[4], 97750, 97750 - s, "other upper corner");
    ExpectPoint(o[5], 97750, 1200, "other lower corner");
}

TEST(UpdateRoofFramingShapes, WithoutFacesOnTheRafterLayerRegionsEmptyAndRaftersZeroed) {
    TFramingFixture f(0);
    f.Face(1, {{0, 0}, {100000, 0}, {100000, 100000}}, 0, 0, 1, 0, 1);  // layer 1 only
    const int32_t t = f.Rafter({10000, 0}, 0, {10000, 50000}, 0, 1);
    TRosuExtRec junk{};
    junk.OwnerID = 77;
    junk.PointCount = 4;
    junk.Outline.set(2, {5, 5});
    f.M->Taru.Par(t) = junk;
    f.M->RosuPoly.Add(std::make_unique<TRosuPoly>());
    UpdateRoofFramingShapes(Model(), nullptr);
    EXPECT_EQ(+f.M->RosuPoly.Count(), 0);
    const TRosuExtRec e = f.M->Taru.Par(t);
    EXPECT_EQ(+e.OwnerID, 0);
    EXPECT_EQ(+e.PointCount, 0);
    EXPECT_EQ(+e.Outline[2].X, 0);
}

// The region of a square face with a strip crossing it: two rectangles.
TEST(BuildFaceFramingRegions, AHipAcrossTheFaceSplitsItsRegion) {
    TFramingFixture f(0);
    f.Face(1, {{0, 0}, {400000, 0}, {400000, 400000}, {0, 400000}}, 0, 0, 1, 0);
    f.Member(19, {200000, -50000}, 0, {200000, 450000}, 0, 20000);
    UpdateRoofFramingShapes(Model(), nullptr);
    ASSERT_EQ(f.M->RosuPoly.Count(), 1);
    const TRosuPoly& p = *f.M->RosuPoly.GetItem(0);
    EXPECT_EQ(+p.Tag, 1);
    ASSERT_EQ(p.Faces.Count(), 2);
    double area = 0;
    for (int32_t r = 0; r < 2; ++r) {
        const TList_Point3D& ring = p.Faces.Face(r);
        double a = 0;
        for (int32_t k = 0; k + 1 < ring.Count(); ++k)
            a += ring.Items()[k].X * ring.Items()[k + 1].Y - ring.Items()[k + 1].X * ring.Items()[k].Y;
        area += std::fabs(a) / 2;
    }
    // 4 m x 4 m less the 0.2 m strip: 2 x 1.9 m x 4 m.
    EXPECT_NEAR(area, 2 * 190000.0 * 400000.0, 1);
}

// ---------------------------------------------------------------- hips

TEST(HipValleyOutline, PlainHipIsSixVerticesFromItsLowerEnd) {
    TFramingFixture f(0);
    const int32_t h = f.Member(19, {400000, 400000}, 160000, {0, 0}, 0, 12000);  // P1 higher
    UpdateRoofFramingShapes(Model(), nullptr);
    const std::vector<TPoint2D> o = f.Outline(f.M->Rosu.Par(h));
    ASSERT_EQ(o.size(), 7u);
    ExpectPoint(o[0], 0, 0, "lower centre first");
    ExpectPoint(o[3], 400000, 400000, "upper centre");
    ExpectPoint(o[6], 0, 0, "closed");
}

// Eleven hips meeting at one point: each end with more than ten neighbours
// takes ten, and no clipped ring grows beyond eight points.
TEST(HipValleyOutline, LimitsOfNeighboursAndClipPointsHold) {
    TFramingFixture f(0);
    std::vector<int32_t> hips;
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        hips.push_back(f.Member(19, {400000 * std::cos(a), 400000 * std::sin(a)}, 0, {0, 0}, 160000, 12000));
    }
    UpdateRoofFramingShapes(Model(), nullptr);
    for (int32_t h : hips) {
        const TRosuExtRec e = f.M->Rosu.Par(h);
        EXPECT_EQ(+e.OwnerID, +f.M->Rosu[h].ID);
        EXPECT_GE(+e.PointCount, 4);
        EXPECT_LE(+e.PointCount, 10);  // 8 clip points and the two centre points
        EXPECT_EQ(+e.Outline[size_t(e.PointCount)].X, e.Outline[0].X);
    }
}

// Cut style 1: two hips meeting at the ridge end are both cut along the
// bisector of their centre lines (here the line x = 400000).
TEST(HipValleyOutline, BisectorMitreOfTwoHipsWithCutStyleOne) {
    TFramingFixture f(1);
    const int32_t a = f.Member(19, {0, 0}, 0, {400000, 400000}, 160000);
    f.Member(19, {800000, 0}, 0, {400000, 400000}, 160000);
    UpdateRoofFramingShapes(Model(), nullptr);
    const std::vector<TPoint2D> o = f.Outline(f.M->Rosu.Par(a));
    ASSERT_EQ(o.size(), 7u);
    EXPECT_NEAR(o[2].X, 400000, 1e-6);
    EXPECT_NEAR(o[4].X, 400000, 1e-6);
    ExpectPoint(o[3], 400000, 400000, "upper centre on the mitre");
}

// Stepped form: the upper end where two hip lines meet (junction code 1),
// no strut near. W = 120 mm: the end moves in by W/2/√2 (3000 in x and y)
// and both corners are chamfered by W/2 - W/2/√2 = 1757.36 along the end
// line and the side; the lower end (code 6) keeps its square corners.
TEST(HipValleyOutlineStepped, UpperEndAtTwoHipLinesIsPulledInAndChamfered) {
    TFramingFixture f(5);
    auto line = [&](TPoint2D a, TPoint2D b, Byte kind) {
        TRoofLineRec l{};
        l.Floor = f.Storey;
        l.LineKind = kind;
        l.P1 = a;
        l.P2 = b;
        f.M->RoofLines.Append(l);
    };
    line({0, 0}, {400000, 400000}, 3);
    line({800000, 0}, {400000, 400000}, 3);
    const int32_t h = f.Member(19, {0, 0}, 0, {400000, 400000}, 160000);
    UpdateRoofFramingShapes(Model(), nullptr);
    const std::vector<TPoint2D> o = f.Outline(f.M->Rosu.Par(h));
    ASSERT_EQ(o.size(), 11u);
    const double r = 6000 / std::sqrt(2.0);  // 4242.64
    ExpectPoint(o[5], 397000, 397000, "upper centre pulled in");
    ExpectPoint(o[3], 400000, 400000 - 2 * r, "corner chamfer on the side");
    ExpectPoint(o[4], 400000, 394000, "corner chamfer on the end line");
    ExpectPoint(o[6], 394000, 400000, "other chamfer on the end line");
    ExpectPoint(o[7], 400000 - 2 * r, 400000, "other chamfer on the side");
    for (size_t k : {0u, 1u, 9u}) ExpectPoint(o[k], 0, 0, "lower centre, square end");
    ExpectPoint(o[2], r, -r, "lower corner");
    ExpectPoint(o[8], -r, r, "other lower corner");
    ExpectPoint(o[10], 0, 0, "closed");
}

// Cut style 1: a valley meeting a hip at its upper end is mitred on the
// bisector x = 400000 and notched along the line y = 400000 square to it,
// so its upper corner stops at the hip's centre.
TEST(HipValleyOutline, ValleyMeetingAHipIsMitredAndNotched) {
    TFramingFixture f(1);
    const int32_t v = f.Member(20, {0, 0}, 0, {400000, 400000}, 160000);
    f.Member(19, {800000, 0}, 0, {400000, 400000}, 160000);
    UpdateRoofFramingShapes(Model(), nullptr);
    const std::vector<TPoint2D> o = f.Outline(f.M->Rosu.Par(v));
    ASSERT_EQ(o.size(), 7u);
    const double s = 6000 * std::sqrt(2.0);
    ExpectPoint(o[0], 0, 0, "lower centre");
    ExpectPoint(o[2], 400000, 400000 - s, "corner on the bisector");
    ExpectPoint(o[3], 400000, 400000, "notch corner at the meeting point");
    ExpectPoint(o[4], 400000 - s, 400000, "notch end on the side");
}

// An outline of more points than the record holds keeps its first 50.
TEST(FramingOutline, NoOutlineLongerThanItsRecordIsWritten) {
    std::vector<TPoint2D> p;
    for (int k = 0; k < 60; ++k) p.push_back({double(k), 0});
    TRosuExtRec e{};
    WriteOutline(e, p, 60);
    EXPECT_EQ(+e.PointCount, 50);
    EXPECT_EQ(e.Outline[49].X, 49);
    EXPECT_EQ(e.Outline[50].X, 0);  // closed
    EXPECT_EQ(ReadOutline(e).size(), 51u);
}

// ---------------------------------------------------------------- rafters

TEST(RafterOutline, UnflaggedRafterIsSquareAndStartsAtItsLowerEnd) {
    TFramingFixture f(0);
    f.Face(1, {{0, 0}, {400000, 0}, {400000, 400000}, {0, 400000}}, 0, 0, 1, 0);
    const int32_t t = f.Rafter({100000, 300000}, 120000, {100000, 100000}, 40000, 1);  // P1 higher
    UpdateRoofFramingShapes(Model(), nullptr);
    const std::vector<TPoint2D> o = f.Outline(f.M->Taru.Par(t));
    ASSERT_EQ(o.size(), 7u);
    ExpectPoint(o[0], 100000, 100000, "lower centre");
    ExpectPoint(o[3], 100000, 300000, "upper centre");
    ExpectPoint(o[1], 102250, 100000, "corner at -90 degrees of the rise");
}

TEST(RafterOutline, SteppedFormHasTenVerticesWithRepeatedCentrePoints) {
    TFramingFixture f(5);
    f.Face(1, {{0, 0}, {400000, 0}, {400000, 400000}, {0, 400000}}, 0, 0, 1, 0);
    const int32_t t = f.Rafter({100000, 100000}, 0, {100000, 300000}, 0, 1);
    UpdateRoofFramingShapes(Model(), nullptr);
    const std::vector<TPoint2D> o = f.Outline(f.M->Taru.Par(t));
    ASSERT_EQ(o.size(), 11u);
    for (size_t k : {0u, 1u, 9u}) ExpectPoint(o[k], 100000, 100000, "lower centre");
    for (size_t k : {4u, 5u, 6u}) ExpectPoint(o[k], 100000, 300000, "upper centre");
}

// ---------------------------------------------------------------- refit

// The face z = 0.4 y raised by 100 mm: z = 0.4 y + 100 (millimetres).
struct TRaisedFace : TFramingFixture {
    TRaisedFace() { Face(1, {{0, 0}, {400000, 0}, {400000, 400000}, {0, 400000}}, 0, 0.4, -1, 100); }
};

TEST(RefreshRafterHeights, RaftersFollowTheRaisedPlane) {
    TRaisedFace f;
    const int32_t on = f.Rafter({100000, 0}, 0, {100000, 300000}, 120000, 1);
    const int32_t off = f.Rafter({500000, 0}, 0, {500000, 300000}, 120000, 1);
    const int32_t nine = f.Rafter({200000, 0}, 10009, {200000, 300000}, 130000, 1);
    const int32_t ten = f.Rafter({300000, 0}, 10010, {300000, 300000}, 130000, 1);
    const int32_t keep = f.Rafter({150000, 0}, 0, {150000, 300000}, 120000, 1);
    f.M->Taru[keep].KeepHeights = 255;
    f.M->Taru[keep].Mark = 1;
    RefreshRafterHeights(Model(), 0);
    const auto& t = f.M->Taru;
    EXPECT_NEAR(t[on].Z1, 10000, 1e-6);
    EXPECT_NEAR(t[on].Z2, 130000, 1e-6);
    EXPECT_EQ(+t[on].Mark, 0);
    EXPECT_EQ(+t[off].Z1, 0);
    EXPECT_EQ(+t[off].Z2, 120000);
    EXPECT_EQ(+t[off].Mark, 1);
    EXPECT_EQ(+t[nine].Z1, 10009);  // 9 apart: nothing written
    EXPECT_EQ(+t[nine].Mark, 0);
    EXPECT_NEAR(t[ten].Z1, 10000, 1e-6);  // 10 apart: both written
    EXPECT_NEAR(t[ten].Z2, 130000, 1e-6);
    EXPECT_EQ(+t[keep].Z2, 120000);
    EXPECT_EQ(+t[keep].Mark, 0);
}

TEST(RefreshRafterHeights, SelectionAndTheStretchedVariant) {
    TRaisedFace f;
    const int32_t a = f.Rafter({100000, 0}, 0, {100000, 300000}, 0, 1);
    const int32_t b = f.Rafter({200000, 0}, 0, {200000, 300000}, 0, 1);
    const int32_t half = f.Rafter({300000, 300000}, 0, {300000, 500000}, 0, 1);  // one end off the face
    RefreshRafterHeights(Model(), a);  // record a, and the ones marked 1 (none)
    EXPECT_NEAR(f.M->Taru[a].Z2, 130000, 1e-6);
    EXPECT_EQ(+f.M->Taru[b].Z2, 0);
    RefreshRafterHeights(Model(), 0);
    EXPECT_EQ(+f.M->Taru[half].Mark, 0);  // one end on the face is enough
    f.M->Taru[half].Mark = 2;
    f.M->Taru[b].Mark = 2;
    f.M->Taru[b].KeepHeights = 255;
    f.M->Taru[b].Z1 = 0;
    RefreshStretchedRafterHeights(Model(), 0);
    EXPECT_EQ(+f.M->Taru[half].Mark, 1);  // both ends must lie on it
    EXPECT_EQ(+f.M->Taru[b].Mark, 0);
    EXPECT_NEAR(f.M->Taru[b].Z1, 10000, 1e-6);  // refreshed whatever KeepHeights says
}

TEST(RefreshRoofBoardHeights, FasciaMustRunAlongAnEdgeOfItsFace) {
    TRaisedFace f;
    const int32_t along = f.Board({0, 0}, {400000, 0}, 2400, 35, 1);
    const int32_t away = f.Board({0, 200000}, {400000, 200000}, 2400, 35, 1);
    f.M->RoofBoards[along].KeepHeights = 0;
    f.M->RoofBoards[away].KeepHeights = 0;
    RefreshRoofBoardHeights(Model(), 0);
    EXPECT_EQ(+f.M->RoofBoards[along].Mark, 0);
    EXPECT_NEAR(f.M->RoofBoards[along].Z1, 10000, 1e-6);
    EXPECT_EQ(+f.M->RoofBoards[away].Mark, 1);
    EXPECT_EQ(+f.M->RoofBoards[away].Z1, 0);
}

TEST(RefitRoofFramingMembers, MembersOnTheirFacesFitTheOthersStayMarked) {
    TRaisedFace f;
    const int32_t ridge = f.Member(17, {500000, 0}, 0, {600000, 0}, 0);
    const int32_t hip = f.Member(19, {0, 0}, 0, {300000, 300000}, 999);
    const int32_t off = f.Member(19, {500000, 0}, 0, {600000, 300000}, 0);
    for (int32_t i : {ridge, hip, off}) f.M->Rosu[i].Mark = 1;
    RefitRoofFramingMembers(Model(), -1);
    EXPECT_EQ(+f.M->Rosu[ridge].Mark, 0);  // ridge beams always fit
    EXPECT_EQ(+f.M->Rosu[hip].Mark, 0);    // both ends under a face of its storey
    EXPECT_EQ(+f.M->Rosu[off].Mark, 1);
}

}  // namespace
