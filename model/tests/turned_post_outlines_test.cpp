// A post's angle changes no storey outline: the floor area and both
// diaphragms of a house come out as with its posts unturned; and where an
// outline cannot be made, the member it breaks at is named.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/geometry_routines.h"
#include "model/outlines/storey_outlines.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "model/tests/calc_geometry_fixture.h"

namespace {

std::vector<std::pair<double, double>> CornersMm(const TList_Point3D& r) {
    std::vector<std::pair<double, double>> v;
    for (int32_t i = 0; i < r.Count(); ++i) v.emplace_back(r.Item(i).X / kMm, r.Item(i).Y / kMm);
    return v;
}

// Two storeys: the L of 7,280 x 7,280 less its upper right 3,640 square,
// 105 posts at its corners and midway along its sides running through both
// storeys; the walls of both storeys and the level-3 beams round it run
// face to face between the posts, as the wall and beam commands cut them.
void LHouse(TCalcHouse& h) {
    OpenBuildInfo().FloorCount = 2;
    const std::vector<std::pair<double, double>> l = {{0, 0},       {3640, 0},    {7280, 0},    {7280, 1820},
                                                      {7280, 3640}, {5460, 3640}, {3640, 3640}, {3640, 5460},
                                                      {3640, 7280}, {1820, 7280}, {0, 7280},    {0, 3640}};
    for (size_t i = 0; i < l.size(); ++i) {
        const auto a = l[i], b = l[(i + 1) % l.size()];
        // 52.5 mm in from each centre along the side: the posts' faces.
        const double dx = (b.first > a.first) - (b.first < a.first), dy = (b.second > a.second) - (b.second < a.second);
        const double x1 = a.first + 52.5 * dx, y1 = a.second + 52.5 * dy;
        const double x2 = b.first - 52.5 * dx, y2 = b.second - 52.5 * dy;
        h.Wall(x1, y1, x2, y2, 1);
        h.Wall(x1, y1, x2, y2, 2);
        h.Beam(x1, y1, x2, y2, 3);
        h.Column(a.first, a.second, 1, 3, 0);
    }
}

// The outlines the calculation asks for: floor areas of 1F and 2F, the
// wall-quantity diaphragms of levels 2 and 3 and the diaphragm of level 3.
std::vector<std::vector<std::pair<double, double>>> Outlines() {
    std::vector<std::vector<std::pair<double, double>>> all;
    for (const auto& [mode, storey] : std::vector<std::pair<Byte, Byte>>{{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}}) {
        TList_Point3D r;
        StoreyOutline(Model(), mode, storey, &r);
        all.push_back(CornersMm(r));
    }
    return all;
}

// The L by hand, counter-clockwise from the lowest x, then y.
const std::vector<std::pair<double, double>> kL = {{0, 0},       {7280, 0},    {7280, 3640}, {3640, 3640},
                                                   {3640, 7280}, {0, 7280},    {0, 0}};

TEST(TurnedPostOutlines, EveryAngleGivesTheOutlinesOfTheUnturnedPosts) {
    struct TCase {
        double Angle;  // tenths of a degree
        bool OneAlone;  // only the inner corner's post at (3640, 3640), else every post
    } cases[] = {{20, false},   {300, false},  {450, false}, {900, false},  {1350, false}, {1800, false},
                 {2700, false}, {-300, false}, {20, true},   {300, true},   {450, true},   {1350, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Angle << (c.OneAlone ? " one post" : " every post"));
        TCalcHouse h;
        LHouse(h);
        for (int32_t i = 1; i <= Model().Columns.Count(); ++i) {
            TColmRec col = Model().Columns[i];
            if (c.OneAlone && !(col.Pos.X == mm(3640) && col.Pos.Y == mm(3640))) continue;
            col.Angle = c.Angle;
            Model().Columns[i] = col;
        }
        for (const auto& outline : Outlines()) EXPECT_EQ(outline, kL);
        for (const auto& [mode, storey] : std::vector<std::pair<Byte, Byte>>{{0, 1}, {1, 2}, {2, 3}})
            EXPECT_EQ(StoreyOutlineBreaker(Model(), mode, storey), -1);
    }
}

// A 105 x 210 corner post turned a quarter lies as a 210 x 105 one unturned.
TEST(TurnedPostOutlines, AnOblongPostTurnedAQuarterIsTheOtherWayRound) {
    std::vector<std::vector<std::pair<double, double>>> made[2];
    for (int k = 0; k < 2; ++k) {
        TCalcHouse h;
        LHouse(h);
        TColmRec col = Model().Columns[1];
        col.Width = mm(k == 0 ? 105 : 210);
        col.Depth = mm(k == 0 ? 210 : 105);
        col.Angle = k == 0 ? 900 : 0;
        Model().Columns[1] = col;
        made[k] = Outlines();
    }
    EXPECT_EQ(made[0], made[1]);
    for (const auto& outline : made[0]) EXPECT_EQ(outline, kL);
}

// The outlines go along the walls from post centre to post centre: a post
// whose square misses the point its walls meet at breaks the ring, and it
// is the one named; a corner without a post leaves the ring at the post it
// can go on from no further. The posts are 105 mm: 52.5 mm from the centre
// to a face.
TEST(TurnedPostOutlines, TheMemberAnOutlineBreaksAtIsNamed) {
    struct TCase {
        const char* Name;
        double X, Y;  // the moved post, mm; no north-east post when X is -1
        int32_t Named;  // the column named, by its record
    } cases[] = {
        {"north-east post 80 mm east of its walls", 9180, 5460, 3},
        {"north-east post 80 mm off both walls", 9180, 5540, 3},
        {"north-east post 60 mm into the house off both walls", 9040, 5400, 3},
        {"north-east post 53 mm north of its walls", 9100, 5513, 3},
        {"no north-east post", -1, 0, 2},
        {"south-west post 80 mm off both walls", -80, -80, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCalcHouse h;
        for (auto [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, 9100, 0}, {9100, 0, 9100, 5460},
                                      {9100, 5460, 0, 5460}, {0, 5460, 0, 0}})
            h.Wall(x1, y1, x2, y2, 1);
        const bool southWest = c.X < 0 && c.X != -1;
        h.Column(southWest ? c.X : 0, southWest ? c.Y : 0, 1, 2);
        h.Column(9100, 0, 1, 2);
        if (c.X > 0) h.Column(c.X, c.Y, 1, 2);
        else if (southWest) h.Column(9100, 5460, 1, 2);
        h.Column(0, 5460, 1, 2);
        TList_Point3D r;
        StoreyOutline(Model(), 0, 1, &r);
        ASSERT_LE(r.Count(), 2);
        EXPECT_EQ(StoreyOutlineBreaker(Model(), 0, 1), OfsBaseValue(kBaseColumn) + c.Named);
    }
}

// The L's inner-corner post (3640, 3640) moved diagonally out of the house
// beyond its square: 1.5 half widths (78.75 mm) or 80 mm each way off both
// walls, its square x and y from 3666.25 to 3771.25 (or 3667.5 to 3772.5)
// misses the walls' centre lines x = 3640 and y = 3640, yet pokes out of
// their faces at 3692.5 into the notch. The outline through it would take
// in a sliver beyond the walls; each floor area refuses instead and names
// the post, column 7.
TEST(TurnedPostOutlines, AnInnerCornerPostBeyondItsSquareIsNamed) {
    for (const double off : {78.75, 80.0}) {
        SCOPED_TRACE(off);
        TCalcHouse h;
        LHouse(h);
        TColmRec c = Model().Columns[7];
        ASSERT_NEAR(c.Pos.X / kMm, 3640, 1e-9);
        ASSERT_NEAR(c.Pos.Y / kMm, 3640, 1e-9);
        c.Pos = {mm(3640 + off), mm(3640 + off)};
        Model().Columns[7] = c;
        for (const Byte storey : {Byte{1}, Byte{2}}) {
            SCOPED_TRACE(static_cast<int>(storey));
            TList_Point3D r;
            StoreyOutline(Model(), 0, storey, &r);
            EXPECT_LE(r.Count(), 2) << r.Count();
            EXPECT_EQ(StoreyOutlineBreaker(Model(), 0, storey), OfsBaseValue(kBaseColumn) + 7);
        }
    }
}

// The shipped sample's 1F: 7,280 x 5,460, 120 posts at the corners, 105
// posts along the sides and at the middle of the inner wall on X 3,640,
// the walls cut at the posts' faces as the wall command leaves them. Its
// north-west corner post (column 4) moved 90 mm (1.5 half widths) west and
// north or south, beyond its square: either way the two walls that met at
// it stop 60 mm short of its place and no longer meet, and the floor area
// refuses naming column 4, not the inner post (column 13) the walk of the
// opened ring comes to.
TEST(TurnedPostOutlines, ACornerPostBeyondItsSquareIsNamedWhereTheWallsOpen) {
    for (const double dy : {-90.0, 90.0}) {
        SCOPED_TRACE(dy);
        TCalcHouse h;
        for (auto [x, y] : {std::pair<double, double>{0, 0}, {7280, 0}, {7280, 5460}, {0, 5460}})
            h.Column(x, y, 1, 2, 1, 120);
        for (auto [x, y] : {std::pair<double, double>{1820, 0}, {3640, 0}, {5460, 0}, {1820, 5460}, {3640, 5460},
                            {5460, 5460}, {0, 2730}, {7280, 2730}, {3640, 2730}})
            h.Column(x, y, 1, 2);
        for (auto [x1, y1, x2, y2] :
             {std::array<double, 4>{60, 0, 1767.5, 0}, {1872.5, 0, 3587.5, 0}, {3692.5, 0, 5407.5, 0},
              {5512.5, 0, 7220, 0}, {7280, 60, 7280, 2677.5}, {7280, 2782.5, 7280, 5400}, {7220, 5460, 5512.5, 5460},
              {5407.5, 5460, 3692.5, 5460}, {3587.5, 5460, 1872.5, 5460}, {1767.5, 5460, 60, 5460},
              {0, 5400, 0, 2782.5}, {0, 2677.5, 0, 60}})
            h.Wall(x1, y1, x2, y2, 1);
        h.Wall(3640, 52.5, 3640, 2677.5, 1, 1);
        h.Wall(3640, 2782.5, 3640, 5407.5, 1, 1);
        TList_Point3D r;
        StoreyOutline(Model(), 0, 1, &r);
        ASSERT_GT(r.Count(), 2);
        EXPECT_NEAR(std::fabs(PolygonArea(r.Count(), r.Items())) / (kMm * kMm), 7280.0 * 5460.0, 1e-3);
        TColmRec c = Model().Columns[4];
        c.Pos = {mm(-90), mm(5460 + dy)};
        Model().Columns[4] = c;
        StoreyOutline(Model(), 0, 1, &r);
        EXPECT_LE(r.Count(), 2);
        EXPECT_EQ(StoreyOutlineBreaker(Model(), 0, 1), OfsBaseValue(kBaseColumn) + 4);
    }
}

// A ring's corners from the one nearest From on, the closing point left out.
std::vector<std::pair<double, double>> FromNearest(std::vector<std::pair<double, double>> v,
                                                   std::pair<double, double> From) {
    if (v.size() < 2) return v;
    v.pop_back();
    size_t at = 0;
    const auto d = [&](const std::pair<double, double>& p) {
        return std::hypot(p.first - From.first, p.second - From.second);
    };
    for (size_t i = 1; i < v.size(); ++i)
        if (d(v[i]) < d(v[at])) at = i;
    std::rotate(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(at), v.end());
    return v;
}

void ExpectRing(const std::vector<std::pair<double, double>>& Made, std::vector<std::pair<double, double>> Want,
                std::pair<double, double> From) {
    const auto got = FromNearest(Made, From);
    Want = FromNearest(Want, From);
    ASSERT_EQ(got.size(), Want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, Want[i].first, 1e-6) << i;
        EXPECT_NEAR(got[i].second, Want[i].second, 1e-6) << i;
    }
}

// The rectangle 9,100 x 5,460, its walls drawn centre to centre from corner
// to corner, 105 posts at the corners and midway along the long sides.
void BoxHouse(TCalcHouse& h) {
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, 9100, 0}, {9100, 0, 9100, 5460},
                                  {9100, 5460, 0, 5460}, {0, 5460, 0, 0}})
        h.Wall(x1, y1, x2, y2, 1);
    for (auto [x, y] : {std::pair<double, double>{0, 0}, {4550, 0}, {9100, 0}, {9100, 5460}, {4550, 5460}, {0, 5460}})
        h.Column(x, y, 1, 2);
}
const std::vector<std::pair<double, double>> kBox = {{0, 0}, {9100, 0}, {9100, 5460}, {0, 5460}, {0, 0}};

// A post moved inside its square, as 柱[斜め仮芯入力] or typed coordinates
// leave it 0.1, 1, 5 or 20 mm off its walls in any of eight directions,
// keeps every outline where it was: the walls and beams stay as drawn, and
// their centre lines, not the post, set the corners. Nothing is named.
TEST(TurnedPostOutlines, APostALittleOffItsWallsKeepsEveryOutline) {
    const double steps[] = {0.1, 1, 5, 20};
    const std::pair<double, double> ways[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (const bool l : {false, true}) {
        TCalcHouse probe;
        l ? LHouse(probe) : BoxHouse(probe);
        const int32_t posts = Model().Columns.Count();
        const auto& shape = l ? kL : kBox;
        for (int32_t post = 1; post <= posts; ++post)
            for (const double step : steps)
                for (const auto& [wx, wy] : ways) {
                    TCalcHouse h;
                    l ? LHouse(h) : BoxHouse(h);
                    TColmRec c = Model().Columns[post];
                    const double x = c.Pos.X / kMm, y = c.Pos.Y / kMm;
                    // Diagonally each way by step / sqrt 2: the post step off its place.
                    const double dx = wx * step / std::hypot(wx, wy), dy = wy * step / std::hypot(wx, wy);
                    c.Pos = {mm(x + dx), mm(y + dy)};
                    Model().Columns[post] = c;
                    SCOPED_TRACE(testing::Message() << (l ? "L" : "box") << " post at " << x << "," << y << " moved "
                                                    << dx << "," << dy);
                    TList_Point3D r;
                    StoreyOutline(Model(), 0, 1, &r);
                    ExpectRing(CornersMm(r), shape, {-1000, -1000});
                    EXPECT_EQ(StoreyOutlineBreaker(Model(), 0, 1), -1);
                    if (!l) continue;
                    const auto all = Outlines();
                    for (size_t k = 0; k < all.size(); ++k) {
                        SCOPED_TRACE(k);
                        ExpectRing(all[k], kL, {-1000, -1000});
                    }
                    for (const auto& [mode, storey] : std::vector<std::pair<Byte, Byte>>{{0, 2}, {1, 2}, {2, 3}})
                        EXPECT_EQ(StoreyOutlineBreaker(Model(), mode, storey), -1);
                }
    }
}

// The level-3 diaphragm of beams 105 wide cut at the faces of 120 通し柱
// at the corners of the 9,100 x 5,460 box, as the beam command cuts them:
// each beam stops 60 mm from a corner's centre, past the 52.5 mm square
// its crossing with the other beam stands for, so the post's square closes
// the corner. Moved 0.1 to 20 mm in any of eight directions (at 20 mm on
// a diagonal a beam end stands 60 - 14.14 = 45.86 mm off the post's face,
// within half the beam's width), the post still closes it and the outline
// stays on the beams' centre lines. Moved south-west by 0.1 mm both ends
// stood 0.07 mm off its faces and the outline broke.
TEST(TurnedPostOutlines, BeamsCutAtAThickerPostsFacesKeepItMovedALittle) {
    const double steps[] = {0.1, 1, 5, 20};
    const std::pair<double, double> ways[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (const double step : steps)
        for (const auto& [wx, wy] : ways) {
            const double dx = wx * step / std::hypot(wx, wy), dy = wy * step / std::hypot(wx, wy);
            SCOPED_TRACE(testing::Message() << "south-west post moved " << dx << "," << dy);
            TCalcHouse h;
            OpenBuildInfo().FloorCount = 2;
            const std::vector<std::pair<double, double>> box = {{0, 0}, {9100, 0}, {9100, 5460}, {0, 5460}};
            for (size_t i = 0; i < box.size(); ++i) {
                const auto a = box[i], b = box[(i + 1) % box.size()];
                const double ux = (b.first > a.first) - (b.first < a.first);
                const double uy = (b.second > a.second) - (b.second < a.second);
                h.Wall(a.first, a.second, b.first, b.second, 1);
                h.Wall(a.first, a.second, b.first, b.second, 2);
                h.Beam(a.first + 60 * ux, a.second + 60 * uy, b.first - 60 * ux, b.second - 60 * uy, 3);
                h.Column(a.first + (i == 0 ? dx : 0), a.second + (i == 0 ? dy : 0), 1, 3, 0, 120);
            }
            TList_Point3D r;
            StoreyOutline(Model(), 2, 3, &r);
            ExpectRing(CornersMm(r), kBox, {-1000, -1000});
            EXPECT_EQ(StoreyOutlineBreaker(Model(), 2, 3), -1);
        }
}

// The walls drawn on to the moved post, as the wall command leaves them
// from a typed post: the corner goes with the walls to the post's centre.
TEST(TurnedPostOutlines, WallsDrawnToAMovedPostTakeTheCornerThere) {
    for (const auto& [dx, dy] : {std::pair<double, double>{1, 1}, {-20, 0}, {5, -5}, {0.1, 0}}) {
        SCOPED_TRACE(testing::Message() << dx << "," << dy);
        TCalcHouse h;
        for (auto [x1, y1, x2, y2] : {std::array<double, 4>{dx, dy, 9100, 0}, {9100, 0, 9100, 5460},
                                      {9100, 5460, 0, 5460}, {0, 5460, dx, dy}})
            h.Wall(x1, y1, x2, y2, 1);
        for (auto [x, y] : {std::pair<double, double>{dx, dy}, {9100, 0}, {9100, 5460}, {0, 5460}}) h.Column(x, y, 1, 2);
        TList_Point3D r;
        StoreyOutline(Model(), 0, 1, &r);
        ExpectRing(CornersMm(r), {{dx, dy}, {9100, 0}, {9100, 5460}, {0, 5460}, {dx, dy}}, {-1000, -1000});
    }
}

// A 1F box of 5,460 x 3,640 with a bay on its south face between the posts
// on x 1,820 and 3,640 (its root posts): the front 455 mm out runs 910 mm
// between two posts turned 45°, and the side walls run at 45° from the root
// posts' centres to the bay posts' faces, the other walls cut 52.5 mm from
// the centres they run between, as 壁[入力] cuts them; the whole moved by
// (Dx, Dy) mm. The
// cut ends of the side walls poke out of the posts' compass squares, and
// the shrunk walls' union makes a corner exactly one wall width (105 mm)
// from the line between the posts there.
void BayHouse(TCalcHouse& h, double Dx, double Dy) {
    OpenBuildInfo().FloorCount = 1;
    const std::vector<std::pair<double, double>> ring = {{0, 0},       {1820, 0},    {2275, -455}, {3185, -455},
                                                         {3640, 0},    {5460, 0},    {5460, 1820}, {5460, 3640},
                                                         {2730, 3640}, {0, 3640},    {0, 1820}};
    for (size_t i = 0; i < ring.size(); ++i) {
        const auto a = ring[i], b = ring[(i + 1) % ring.size()];
        const double len = std::hypot(b.first - a.first, b.second - a.second);
        const double ux = (b.first - a.first) / len, uy = (b.second - a.second) / len;
        // The side walls start at the root posts' centres.
        const double from = i == 1 ? 0 : 52.5, to = i == 3 ? 0 : 52.5;
        h.Wall(a.first + from * ux + Dx, a.second + from * uy + Dy, b.first - to * ux + Dx, b.second - to * uy + Dy, 1);
        const int32_t c = h.Column(a.first + Dx, a.second + Dy, 1, 2);
        if (i == 2 || i == 3) {
            TColmRec col = Model().Columns[c];
            col.Angle = 450;
            Model().Columns[c] = col;
        }
    }
}

// The box and the bay's trapezoid, (1.82 + 0.91) / 2 x 0.455 = 0.621075,
// 19.8744 + 0.621075 = 20.495475 m2, wherever the house stands.
TEST(TurnedPostOutlines, ABayWhoseSideWallsEndAtItsTurnedPostsFacesKeepsItsFloor) {
    const std::pair<double, double> places[] = {{0, 0},       {1000, 0},    {910, 455},      {-3640, 2730},
                                                 {0.5, 0.25}, {123456.7, -98765.4}, {-50000, 70000}};
    for (const auto& [dx, dy] : places) {
        SCOPED_TRACE(testing::Message() << "moved " << dx << ", " << dy);
        TCalcHouse h;
        BayHouse(h, dx, dy);
        TList_Point3D r;
        StoreyOutline(Model(), 0, 1, &r);
        std::vector<TPoint2D> pts;
        for (int32_t i = 0; i < r.Count(); ++i) pts.push_back({r.Item(i).X, r.Item(i).Y});
        ASSERT_GT(pts.size(), 3u) << "breaks at " << StoreyOutlineBreaker(Model(), 0, 1);
        EXPECT_NEAR(std::fabs(PolygonArea(static_cast<int>(pts.size()), pts.data())) / 1e10, 20.495475, 1e-6);
        EXPECT_EQ(StoreyOutlineBreaker(Model(), 0, 1), -1);
    }
}


// The whole house moved far from the plan's origin, as a site drawing's
// coordinates place it: every outline is the same ring moved.
TEST(TurnedPostOutlines, AHouseMovedWholeKeepsItsOutlines) {
    const double dx = 123456.7, dy = -98765.4;
    TCalcHouse h;
    LHouse(h);
    BuildingModel& m = Model();
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        TColmRec c = m.Columns[i];
        c.Pos = {c.Pos.X + mm(dx), c.Pos.Y + mm(dy)};
        m.Columns[i] = c;
    }
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        TWallRec w = m.Walls[i];
        w.P1 = {w.P1.X + mm(dx), w.P1.Y + mm(dy)};
        w.P2 = {w.P2.X + mm(dx), w.P2.Y + mm(dy)};
        m.Walls[i] = w;
    }
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        TBeamRec b = m.Beams[i];
        for (TPoint2D* p : {&b.Line.P1, &b.Line.P2, &b.Line2.P1, &b.Line2.P2}) *p = {p->X + mm(dx), p->Y + mm(dy)};
        m.Beams[i] = b;
    }
    std::vector<std::pair<double, double>> want = kL;
    for (auto& p : want) p = {p.first + dx, p.second + dy};
    for (const auto& outline : Outlines()) ExpectRing(outline, want, {dx - 1000, dy - 1000});
    for (const auto& [mode, storey] : std::vector<std::pair<Byte, Byte>>{{0, 1}, {1, 2}, {2, 3}})
        EXPECT_EQ(StoreyOutlineBreaker(Model(), mode, storey), -1);
}

}  // namespace


// The bay's root posts and its turned bay posts, each moved 5 and 20 mm
// (within its square: 52.5 mm from the centre to a face, the turned posts'
// compass squares 74.2) in eight directions, its walls left as drawn: the
// post's faces step off the walls' and leave corners beside its square,
// yet the walls' lines still meet inside it, so the floor is the bay
// house's as worked by hand above, 20.495475 m2. Moved 60 and 80 mm, beyond
// its square, the floor is the same where the walls still meet inside the
// square, or there is none and the moved post is named; never another
// floor, never another post.
TEST(TurnedPostOutlines, ABayPostOrRootPostMovedWithinItsSquareKeepsTheFloor) {
    const std::pair<double, double> ways[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    // The records of the root posts (1,820, 0), (3,640, 0) and the bay posts.
    for (const int32_t post : {2, 5, 3, 4})
        for (const double step : {5.0, 20.0, 60.0, 80.0})
            for (const auto& [wx, wy] : ways) {
                SCOPED_TRACE(testing::Message() << "post " << post << " moved " << step << " mm " << wx << "," << wy);
                TCalcHouse h;
                BayHouse(h, 0, 0);
                TColmRec c = Model().Columns[post];
                const double len = std::hypot(wx, wy);
                c.Pos = {c.Pos.X + mm(wx * step / len), c.Pos.Y + mm(wy * step / len)};
                Model().Columns[post] = c;
                TList_Point3D r;
                StoreyOutline(Model(), 0, 1, &r);
                std::vector<TPoint2D> pts;
                for (int32_t i = 0; i < r.Count(); ++i) pts.push_back({r.Item(i).X, r.Item(i).Y});
                if (step <= 20) {
                    ASSERT_GT(pts.size(), 3u) << "breaks at " << StoreyOutlineBreaker(Model(), 0, 1);
                }
                if (pts.size() > 3) {
                    EXPECT_NEAR(std::fabs(PolygonArea(static_cast<int>(pts.size()), pts.data())) / 1e10, 20.495475, 1e-6);
                    EXPECT_EQ(StoreyOutlineBreaker(Model(), 0, 1), -1);
                } else {
                    EXPECT_EQ(StoreyOutlineBreaker(Model(), 0, 1), OfsBaseValue(kBaseColumn) + post);
                }
            }
}
