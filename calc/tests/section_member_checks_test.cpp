// Loads of a section split to its supports, tributary areas, and the
// buckling and bearing checks of the one-bay frame.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <tuple>

#include "calc/tests/section_model_fixture.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"

namespace {

TEST(SectionLoads, SplitToSupportsByHand) {
    struct {
        uint8_t Form;
        int32_t SupMinus, SupPlus;
        double X, RMinus, RPlus;
    } rows[] = {
        {1, 0, 1, 910, 750, 250},     {1, 0, 1, -455, 1125, -125}, {1, 0, 1, 4095, -125, 1125},
        {3, 0, 0, 910, 500, 500},     {2, -1, 1, 910, 0, 1000},    {2, 0, -1, 910, 1000, 0},
        {2, -1, -1, 910, 500, 500},   {4, 0, 1, 3700, 0, 1000},    {4, 0, -1, 3700, 1000, 0},
        {0, 0, 1, 910, 0, 0},
    };
    for (const auto& r : rows) {
        double rm = 0, rp = 0;
        SplitToSupports(r.Form, r.SupMinus, r.SupPlus, 1000, 0, 3640, r.X, rm, rp);
        EXPECT_NEAR(rm, r.RMinus, 1e-9) << int(r.Form) << " at " << r.X;
        EXPECT_NEAR(rp, r.RPlus, 1e-9) << int(r.Form) << " at " << r.X;
    }
}

TEST(SectionLoads, LineLoadIsDecomposedAtTheInterval) {
    TDSantei d;
    d.SetLength(3640);
    d.SetStressPartType(1);
    auto s = std::make_unique<TDSanteiSection>();
    s->SetSupportMinus(0), s->SetSupportPlus(1), s->SetSupportForm(1);
    s->SetPosMinus(0), s->SetPosPlus(3640), s->SetSupportPosMinus(0), s->SetSupportPosPlus(3640);
    d.Sections.Add(std::move(s));
    for (int i = 0; i < 2; ++i) {
        auto sp = std::make_unique<TDSanteiSPos>();
        sp->SetSectionMinus(i == 0 ? -1 : 0), sp->SetSectionPlus(i == 0 ? 0 : -1), sp->SetSectionOn(-1);
        d.Supports.Add(std::move(sp));
    }
    AddLineLoad(d, 0, TLoadComponents{2}, 0, 125, 50, 77);
    const TDSanteiSection& sec = *d.Sections.GetItem(0);
    ASSERT_EQ(sec.Loads.Count(), 3);
    const double at[3] = {20.83, 62.5, 104.17};
    for (int i = 0; i < 3; ++i) {
        const TDSanteiLoadInfo& e = *sec.Loads.GetItem(i);
        EXPECT_NEAR(e.DeadLoadG, 83.33, 1e-9) << i;
        EXPECT_NEAR(e.PosMinus, at[i], 1e-9) << i;
        EXPECT_EQ(e.LoadType, 3);
        EXPECT_EQ(e.Number, 0);
        EXPECT_EQ(e.SourceId, 77);
    }
    // The supports took the three stored pieces.
    EXPECT_NEAR(d.Supports.GetItem(0)->DeadLoadG + d.Supports.GetItem(1)->DeadLoadG, 3 * 83.33, 1e-6);
    // Case loads: G + P + 0.7 S and G + P + S, P the floor live load for a floor member.
    AddPointLoad(d, 0, TLoadComponents{1000, 500, 400, 300, 2000, 0}, 910, 5);
    const TDSanteiLoadInfo& p = *sec.Loads.GetItem(3);
    EXPECT_DOUBLE_EQ(p.GetCaseLoad(2), 2900);
    EXPECT_DOUBLE_EQ(p.GetCaseLoad(3), 3500);
    EXPECT_DOUBLE_EQ(p.GetCaseLoad(0), 1500);
    EXPECT_DOUBLE_EQ(p.GetCaseLoad2(0), 1300);
    EXPECT_EQ(p.Number, -1);
}

TEST(SectionLoads, MergedPiecesBecomeOneCentralLoadBetweenTheSupports) {
    TList_DSanteiLoadInfo loads;
    for (double at : {-50.0, 100.0, 200.0, 300.0}) {
        auto e = std::make_unique<TDSanteiLoadInfo>();
        e->SetLoadType(3), e->SetNumber(0), e->SetSourceId(9), e->SetPosMinus(at), e->SetPosPlus(at);
        e->SetDeadLoadG(10);
        loads.Add(std::move(e));
    }
    MergeDecomposedLoads(loads, 3640, 0);
    ASSERT_EQ(loads.Count(), 2);
    EXPECT_EQ(loads.GetItem(0)->LoadType, 3);  // beyond the support, left alone
    EXPECT_EQ(loads.GetItem(1)->LoadType, 4);
    EXPECT_EQ(loads.GetItem(1)->Number, -1);
    EXPECT_DOUBLE_EQ(loads.GetItem(1)->PosMinus, 200);
    EXPECT_DOUBLE_EQ(loads.GetItem(1)->DeadLoadG, 30);
}

// The four beam totals of a 3,640 × 2,730 room with cells of the interval.
std::vector<double> RoomOnFourBeams(double IntervalMm) {
    const double W = 364000, D = 273000;
    const TPlanRing room{{0, 0}, {W, 0}, {W, D}, {0, D}};
    const TPoint2D c[4] = {{0, 0}, {W, 0}, {W, D}, {0, D}};
    std::vector<TBearingLine> bearing;
    TList_LoadLineInfo lines;
    for (int i = 0; i < 4; ++i) {
        const TPoint2D a = c[i], b = c[(i + 1) % 4];
        bearing.push_back({a, b, a, b});
        lines.Add(std::make_unique<TLoadLineInfo>());
    }
    DistributeTributaryArea(-1, nullptr, room, lines, bearing, 0, 100 * IntervalMm);
    std::vector<double> sums;
    for (int i = 0; i < 4; ++i) {
        double sum = 0;
        const TLoadLineInfo& l = *lines.GetItem(i);
        for (int32_t s = 0; s < l.Spaces.Count(); ++s) sum += l.Spaces.GetItem(s)->WidthAll;
        for (int32_t s = 1; s < l.Spaces.Count(); ++s) EXPECT_LT(l.Spaces.GetItem(s - 1)->Pos, l.Spaces.GetItem(s)->Pos);
        sums.push_back(sum);
    }
    return sums;
}

TEST(SectionTributary, RoomOnFourBeamsSplitsAtFortyFiveDegrees) {
    // Trapezoids (3,640 + 910) / 2 × 1,365 and triangles 2,730 × 1,365 / 2.
    const double want[4] = {3.1054, 1.8632, 3.1054, 1.8632};
    // Square cells (45.5 mm) put the diagonal cells on exact ties.
    std::vector<double> square = RoomOnFourBeams(45.5);
    // The default 50 mm gives cells of 49.86 × 49.64 mm: every diagonal cell
    // falls to the long beam, a bias of half a cell per diagonal cell.
    std::vector<double> coarse = RoomOnFourBeams(50);
    double totalSquare = 0, totalCoarse = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(square[static_cast<size_t>(i)], want[i], 0.02) << i;
        EXPECT_NEAR(coarse[static_cast<size_t>(i)], want[i], 0.06) << i;
        totalSquare += square[static_cast<size_t>(i)];
        totalCoarse += coarse[static_cast<size_t>(i)];
    }
    EXPECT_NEAR(totalSquare, 9.9372, 1e-4);
    EXPECT_NEAR(totalCoarse, 9.9372, 1e-4);
}

// A cell goes to every bearing line within the tolerance (1e-4 units) of
// the nearest, whichever comes first; the far line's offset sits on both
// sides of the tolerance, just off it and well off it. Lines much farther
// away, before and after the two in the order, change nothing, however
// many the load area has (enough of them and the cell looks its lines up).
// A roof over a 3,640 x 1,820 storey, its eave 455 mm past the storey's
// south edge and running east (0 rad): every cell beyond the storey lies on
// the eaves side, by hand 3.64 x 0.455 = 1.6562 m2 square (and 3.64 x d / 2
// more with the eave's or the storey's east corner d further apart, the
// cells going whole to their centres' side), none on the mono-pitch
// top side. So it stays with the storey's south corner or the eave's east
// corner a hair off (0.01 to 5 mm across), the roof and its eave turned a
// hair about its south-west corner, or both rings started at another corner.
TEST(SectionTributary, CellsPastTheEaveStayOnTheEavesSideAHairOff) {
    struct Case {
        const char* name;
        double storeyCorner, eaveCorner, turn;  // mm across, mm across, degrees
    } cases[] = {{"square", 0, 0, 0},        {"storey corner 0.01 mm", 0.01, 0, 0}, {"storey corner 5 mm", 5, 0, 0},
                 {"eave corner 0.01 mm", 0, 0.01, 0}, {"eave corner 1 mm", 0, 1, 0},  {"eave corner 5 mm", 0, 5, 0},
                 {"turned 0.001°", 0, 0, 0.001}, {"turned -0.01°", 0, 0, -0.01}};
    for (const Case& c : cases)
        for (const int start : {0, 2}) {
            SCOPED_TRACE(testing::Message() << c.name << ", rings from corner " << start);
            const double t = c.turn * std::numbers::pi / 180;
            const TPoint2D o{0, -45500};
            const auto turned = [&](double X, double Y) {
                const double dx = X - o.X, dy = Y - o.Y;
                return TPoint2D{o.X + dx * std::cos(t) - dy * std::sin(t), o.Y + dx * std::sin(t) + dy * std::cos(t)};
            };
            TPlanRing storey{{0, 0}, {364000, 100 * c.storeyCorner}, {364000, 182000}, {0, 182000}};
            TPlanRing roof{turned(0, -45500), turned(364000, -45500 - 100 * c.eaveCorner), turned(364000, 182000),
                           turned(0, 182000)};
            std::rotate(storey.begin(), storey.begin() + start, storey.end());
            std::rotate(roof.begin(), roof.begin() + start, roof.end());
            std::vector<TBearingLine> bearing = {{{0, 0}, {364000, 0}, {0, 0}, {364000, 0}},
                                                 {{0, 182000}, {364000, 182000}, {0, 182000}, {364000, 182000}}};
            TList_LoadLineInfo lines;
            for (size_t i = 0; i < bearing.size(); ++i) lines.Add(std::make_unique<TLoadLineInfo>());
            DistributeTributaryArea(-1, &storey, roof, lines, bearing, t, 4550);
            double outside = 0, eaves = 0, top = 0;
            for (int32_t i = 0; i < lines.Count(); ++i)
                for (int32_t s = 0; s < lines.GetItem(i)->Spaces.Count(); ++s) {
                    const TLoadLineSpaceInfo& sp = *lines.GetItem(i)->Spaces.GetItem(s);
                    outside += sp.WidthOutside, eaves += sp.WidthSide0, top += sp.WidthSide1;
                }
            const double hand = 3.64 * (0.455 + (c.eaveCorner + c.storeyCorner) / 1000 / 2);
            // Cells of 45.5 mm go whole to the side their centres lie on:
            // within half a row of them, and what a turn moves the far end
            // across (3.64 x sin t).
            EXPECT_NEAR(outside, hand, 3.64 * (0.0455 / 2 + 3.64 * std::fabs(std::sin(t))));
            EXPECT_NEAR(eaves, outside, 1e-9);
            EXPECT_EQ(top, 0);
        }
}

TEST(SectionTributary, LinesWithinTheToleranceOfTheNearestShareTheCell) {
    const TPlanRing room{{0, 0}, {100, 0}, {100, 100}, {0, 100}};  // one cell, centre (50, 50)
    const TBearingLine nearLine{{0, 0}, {100, 0}, {0, 0}, {100, 0}};
    struct {
        double Offset;  // of the far line beyond the near one's distance
        bool Shared;
    } rows[] = {{0, true}, {0.5e-4, true}, {1e-4 - 1e-9, true}, {1e-4 + 1e-9, false}, {2e-4, false}, {3, false}};
    for (int others : {0, 7, 40})
        for (const auto& row : rows)
            for (bool nearFirst : {true, false}) {
                SCOPED_TRACE(testing::Message() << others << " other lines, offset " << row.Offset
                                                << (nearFirst ? " near first" : " far first"));
                const double y = 100 + row.Offset;
                const TBearingLine farLine{{0, y}, {100, y}, {0, y}, {100, y}};
                auto distant = [](int I) {
                    const double at = 300 + 150 * I;
                    return TBearingLine{{at, -50}, {at, 150}, {at, -50}, {at, 150}};
                };
                std::vector<TBearingLine> bearing;
                for (int i = 0; i < others; ++i) bearing.push_back(distant(i));
                const size_t nearAt = bearing.size() + (nearFirst ? 0 : 1), farAt = bearing.size() + (nearFirst ? 1 : 0);
                bearing.push_back(nearFirst ? nearLine : farLine), bearing.push_back(nearFirst ? farLine : nearLine);
                for (int i = 0; i < others; ++i) bearing.push_back(distant(others + i));
                TList_LoadLineInfo lines;
                for (size_t i = 0; i < bearing.size(); ++i) lines.Add(std::make_unique<TLoadLineInfo>());
                DistributeTributaryArea(-1, nullptr, room, lines, bearing, 0, 1000);
                const TLoadLineInfo& near = *lines.GetItem(static_cast<int32_t>(nearAt));
                const TLoadLineInfo& far = *lines.GetItem(static_cast<int32_t>(farAt));
                ASSERT_EQ(near.Spaces.Count(), 1);
                EXPECT_DOUBLE_EQ(near.Spaces.GetItem(0)->WidthAll, row.Shared ? 0.5e-6 : 1e-6);
                EXPECT_EQ(far.Spaces.Count(), row.Shared ? 1 : 0);
                for (size_t i = 0; i < bearing.size(); ++i) {
                    if (i != nearAt && i != farAt) {
                        EXPECT_EQ(lines.GetItem(static_cast<int32_t>(i))->Spaces.Count(), 0) << i;
                    }
                }
            }
}

// The area of each line, cell by cell, as the plain search over all lines
// by exact distances gives it: in order, a line below the least so far by
// the tolerance (1e-4 units) starts the cell's set again, one within it joins.
std::vector<double> FullSearchAreas(const TPlanRing& Area, const std::vector<TBearingLine>& Bearing, double Cell) {
    std::vector<double> want(Bearing.size(), 0);
    ForEachGridPiece(Area, Cell, [&](const TPlanRing& Piece, const TPoint2D&, const TPoint2D& R) {
        double least = 2147483647;
        std::vector<size_t> kept;
        for (size_t k = 0; k < Bearing.size(); ++k) {
            const TBearingLine& b = Bearing[k];
            const double d = std::fabs(DistancePointSegment(b.SegS.X, b.SegS.Y, b.SegE.X, b.SegE.Y, R.X, R.Y));
            if (LessEps(d, least, 1e-4)) least = d, kept.assign(1, k);
            else if (EqualEps(d, least, 1e-4)) kept.push_back(k);
        }
        for (size_t k : kept) want[k] += RingArea(Piece) * 1e-10 / static_cast<double>(kept.size());
    });
    return want;
}

// What DistributeTributaryArea (any direction) gives each line, summed
// over its spaces.
std::vector<double> DistributedAreas(const TPlanRing& Area, const std::vector<TBearingLine>& Bearing, double Cell) {
    TList_LoadLineInfo lines;
    for (size_t i = 0; i < Bearing.size(); ++i) lines.Add(std::make_unique<TLoadLineInfo>());
    DistributeTributaryArea(-1, nullptr, Area, lines, Bearing, 0, Cell);
    std::vector<double> got(Bearing.size(), 0);
    for (size_t k = 0; k < Bearing.size(); ++k)
        for (int32_t i = 0; i < lines.GetItem(static_cast<int32_t>(k))->Spaces.Count(); ++i)
            got[k] += lines.GetItem(static_cast<int32_t>(k))->Spaces.GetItem(i)->WidthAll;
    return got;
}

// Many bearing lines in one room, the nearest looked up near each cell:
// every line carries what the plain search over all lines gives it, cell
// by cell, with lines repeated (ties), crossing, of no length and far out.
TEST(SectionTributary, LinesLookedUpNearACellCarryWhatTheFullSearchGives) {
    const double m = 100000;
    const TPlanRing room{{0, 0}, {3 * m, 0}, {3 * m, 2 * m}, {0, 2 * m}};
    for (int count : {12, 30, 63, 90}) {
        SCOPED_TRACE(testing::Message() << count << " lines");
        std::vector<TBearingLine> bearing;
        for (int i = 0; i < count; ++i) {
            const double t = i / static_cast<double>(count);
            TPoint2D a, b;
            switch (i % 5) {
                case 0: a = {t * 3 * m, 0.1 * m}, b = {t * 3 * m, 1.9 * m}; break;                 // across
                case 1: a = {0.2 * m, t * 2 * m}, b = {2.8 * m, t * 2 * m}; break;                 // along
                case 2: a = {t * 3 * m, t * 2 * m}, b = {t * 3 * m + 0.3 * m, t * 2 * m + 0.2 * m}; break;  // slanting
                case 3: a = b = {3 * m - t * 3 * m, 2 * m * t}; break;                             // a point
                default: a = {(1 - t) * 3 * m, -0.5 * m}, b = {(1 - t) * 3 * m, -0.2 * m}; break;  // outside
            }
            bearing.push_back({a, b, a, b});
            if (i % 7 == 0) bearing.push_back({a, b, a, b});  // the same line again
        }
        const double cell = 5000;
        const std::vector<double> got = DistributedAreas(room, bearing, cell), want = FullSearchAreas(room, bearing, cell);
        for (size_t k = 0; k < bearing.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-9) << k;
    }
}

// Random load areas as roof faces and rooms come (a rectangle, the
// trapezoid and the triangle of a hip roof, an L), deep and shallow, on
// random bearing lines in a random order: every line carries what the plain
// search over all lines gives it. The lines lie along the eaves in bays (a
// cell deep in the face is far from all of them), along the hips, across
// the area, slanting, as points and far out; some repeated (ties), some in
// pairs at equal distances either side of a row or column of cell centres,
// some a hair inside or outside the tolerance from another. From 12 lines
// on the nearest are looked up near the cell, from 64 on an index answers
// what the estimates cannot tell. The same near the origin and as a site
// plan places a house, hundreds of metres to a kilometre out, where the
// coordinates' rounding is a hundred times larger.
TEST(SectionTributary, RandomAreasGiveEachLineWhatTheFullSearchGives) {
    std::mt19937 rng(20240613);
    const auto uniform = [&](double A, double B) { return std::uniform_real_distribution<double>(A, B)(rng); };
    const auto pick = [&](int A, int B) { return std::uniform_int_distribution<int>(A, B)(rng); };
    const double cell = 5000;  // the cells' centres fall on 2,500 + 5,000 i exactly
    const TPoint2D origins[] = {{0, 0}, {16200000, 2465000}, {100000000, -50000000}};
    for (int round = 0; round < 48 * 3; ++round) {
        const TPoint2D origin = origins[round / 48];
        const int nx = pick(6, 56), ny = pick(3, 36), shape = round % 4;
        const double W = nx * cell, H = ny * cell;
        TPlanRing area;
        switch (shape) {
            case 0: area = {{0, 0}, {W, 0}, {W, H}, {0, H}}; break;
            case 1: area = {{0, 0}, {W, 0}, {W - H, H}, {H, H}}; break;  // a hip face, the ridge at the top
            case 2: area = {{0, 0}, {W, 0}, {W / 2, H}}; break;            // a hip end
            default: area = {{0, 0}, {W, 0}, {W, H / 2}, {W / 2, H / 2}, {W / 2, H}, {0, H}}; break;
        }
        if (shape == 1 && 2 * H >= W) area = {{0, 0}, {W, 0}, {W / 2, H}};
        std::vector<TBearingLine> bearing;
        const auto add = [&](TPoint2D A, TPoint2D B) { bearing.push_back({A, B, A, B}); };
        // The eaves girders, bay by bay, on the edge or just outside it.
        const int bays = pick(2, 40);
        const double eave = pick(0, 1) ? 0 : -pick(1, 4) * 500.0;
        for (int i = 0; i < bays; ++i) add({W * i / bays, eave}, {W * (i + 1) / bays, eave});
        if (shape == 1 || shape == 2) {
            add(area[0], area[area.size() - 1]);
            add(area[1], area[2]);
        }
        const int others = pick(0, 3) == 0 ? pick(0, 6) : pick(4, 110);
        for (int i = 0; i < others; ++i) {
            const TPoint2D a{uniform(-0.2 * W, 1.2 * W), uniform(-0.2 * H, 1.2 * H)};
            switch (pick(0, 6)) {
                case 0: add(a, {a.X + uniform(0, W / 3), a.Y}); break;
                case 1: add(a, {a.X, a.Y + uniform(0, H / 3)}); break;
                case 2: add(a, {a.X + uniform(-W / 4, W / 4), a.Y + uniform(-H / 4, H / 4)}); break;
                case 3: add(a, a); break;
                case 4: add({a.X + 6 * W, a.Y}, {a.X + 7 * W, a.Y}); break;
                case 5: {
                    // Either side of a row or a column of centres at one distance.
                    const double d = pick(1, 8) * 2500.0;
                    if (pick(0, 1)) {
                        const double y = (pick(0, ny - 1) + 0.5) * cell, x = uniform(-0.1 * W, 0.6 * W), l = uniform(0.1, 0.5) * W;
                        add({x, y - d}, {x + l, y - d}), add({x, y + d}, {x + l, y + d});
                    } else {
                        const double x = (pick(0, nx - 1) + 0.5) * cell, y = uniform(-0.1 * H, 0.6 * H), l = uniform(0.1, 0.5) * H;
                        add({x - d, y}, {x - d, y + l}), add({x + d, y}, {x + d, y + l});
                    }
                    break;
                }
                default:
                    if (!bearing.empty()) {
                        // The same line again, or one a hair off the tolerance from it.
                        const TBearingLine b = bearing[static_cast<size_t>(pick(0, static_cast<int>(bearing.size()) - 1))];
                        const double off = std::array<double, 4>{0, 1e-4 - 1e-9, 1e-4 + 1e-9, 0.5e-4}[static_cast<size_t>(pick(0, 3))];
                        add({b.SegS.X, b.SegS.Y + off}, {b.SegE.X, b.SegE.Y + off});
                    }
                    break;
            }
        }
        std::shuffle(bearing.begin(), bearing.end(), rng);
        for (TPoint2D& p : area) p = {p.X + origin.X, p.Y + origin.Y};
        for (TBearingLine& b : bearing)
            for (TPoint2D* p : {&b.SegS, &b.SegE, &b.LineS, &b.LineE}) *p = {p->X + origin.X, p->Y + origin.Y};
        SCOPED_TRACE(testing::Message() << "round " << round << ": shape " << shape << ", " << nx << " x " << ny
                                        << " cells, " << bearing.size() << " lines, origin " << origin.X << ", "
                                        << origin.Y);
        const std::vector<double> got = DistributedAreas(area, bearing, cell), want = FullSearchAreas(area, bearing, cell);
        for (size_t k = 0; k < bearing.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-9) << k;
    }
}

// A 3,640 × 2,730 room on four beams in square cells of 45.5 mm (80 × 60),
// its south beam a hair off square (1e-6 units over its length, as a clipped
// segment keeps it), at the origin and 123,456.7 mm east, 98,765.4 mm south.
// The cells of one column lie over one place of the south beam: column i
// carries rows 0..i-1 and half the diagonal cell for i < 30, so column 0
// takes 0.5 × 0.0455² = 0.001035125 m², and column 40 (x = 1,842.75 mm,
// beneath the ridge at 1,365 mm) 30 × 0.00207025 = 0.0621075 m²; the beam
// 3.105375 m² in all, the west beam 2.73 × 1.365 / 2 = 1.863225 m². Each place
// is one space, or the loads there are rounded piece by piece, otherwise
// near the origin than far from it.
TEST(SectionTributary, ARoomFarFromTheOriginLoadsEachPlaceOfItsBeamsAsAtTheOrigin) {
    const double W = 364000, D = 273000, cell = 4550;
    std::vector<std::vector<std::pair<double, double>>> atOrigin;
    for (const TPoint2D o : {TPoint2D{0, 0}, TPoint2D{12345670, -9876540}}) {
        SCOPED_TRACE(testing::Message() << "room at " << o.X << ", " << o.Y);
        const TPoint2D c[4] = {{o.X, o.Y}, {o.X + W, o.Y + 1e-6}, {o.X + W, o.Y + D}, {o.X, o.Y + D}};
        const TPlanRing room{c[0], c[1], c[2], c[3]};
        std::vector<TBearingLine> bearing;
        TList_LoadLineInfo lines;
        for (int i = 0; i < 4; ++i) {
            bearing.push_back({c[i], c[(i + 1) % 4], c[i], c[(i + 1) % 4]});
            lines.Add(std::make_unique<TLoadLineInfo>());
        }
        DistributeTributaryArea(-1, nullptr, room, lines, bearing, 0, cell);
        std::vector<std::vector<std::pair<double, double>>> places;
        for (int i = 0; i < 4; ++i) {
            const TLoadLineInfo& l = *lines.GetItem(i);
            std::vector<std::pair<double, double>> p;
            double sum = 0;
            for (int32_t k = 0; k < l.Spaces.Count(); ++k) {
                const TLoadLineSpaceInfo& sp = *l.Spaces.GetItem(k);
                p.emplace_back(sp.Pos, sp.WidthAll);
                sum += sp.WidthAll;
            }
            const size_t columns = i % 2 == 0 ? 80 : 60;
            ASSERT_EQ(p.size(), columns) << "beam " << i;
            for (size_t k = 0; k < p.size(); ++k) EXPECT_NEAR(p[k].first, 22.75 + 45.5 * k, 1e-6) << i << " " << k;
            EXPECT_NEAR(sum, i % 2 == 0 ? 3.105375 : 1.863225, 1e-9) << "beam " << i;
            places.push_back(p);
        }
        EXPECT_NEAR(places[0][0].second, 0.001035125, 1e-12);
        EXPECT_NEAR(places[0][40].second, 0.0621075, 1e-12);
        if (atOrigin.empty()) {
            atOrigin = places;
            continue;
        }
        for (size_t i = 0; i < 4; ++i)
            for (size_t k = 0; k < places[i].size(); ++k) {
                EXPECT_NEAR(places[i][k].first, atOrigin[i][k].first, 1e-6) << i << " " << k;
                EXPECT_NEAR(places[i][k].second, atOrigin[i][k].second, 1e-12) << i << " " << k;
            }
    }
}

// A floor of many joists, each cell to the nearest joist along the span or
// by distance: the lines are looked up near each cell, so a wide floor must
// still give every joist its own bay. 20 or 80 joists at 910 mm by 2.73 m,
// cells of 45.5 mm (20 a bay, no centre on a midpoint): an inner joist
// carries 0.91 × 2.73 = 2.4843 m², an end one half of it; a cell outside
// the joists' reach (the strip beyond the last one) still finds it.
TEST(SectionTributary, ManyJoistsEachCarryTheirOwnBay) {
    const double s = 91000, H = 273000;
    for (int n : {20, 80}) {
        for (int direction : {0, -1}) {
            SCOPED_TRACE(testing::Message() << n << " joists, direction " << direction);
            const TPlanRing floor{{0, 0}, {(n - 1) * s + s / 2, 0}, {(n - 1) * s + s / 2, H}, {0, H}};
            std::vector<TBearingLine> bearing;
            TList_LoadLineInfo lines;
            for (int i = 0; i < n; ++i) {
                const TPoint2D a{i * s, 0}, b{i * s, H};
                bearing.push_back({a, b, a, b});
                lines.Add(std::make_unique<TLoadLineInfo>());
            }
            DistributeTributaryArea(direction, nullptr, floor, lines, bearing, 0, 4550);
            for (int i = 0; i < n; ++i) {
                double sum = 0;
                const TLoadLineInfo& l = *lines.GetItem(i);
                for (int32_t k = 0; k < l.Spaces.Count(); ++k) sum += l.Spaces.GetItem(k)->WidthAll;
                // The last joist takes its half bay and the half bay beyond it.
                const double want = i == 0 ? 1.24215 : 2.4843;
                EXPECT_NEAR(sum, want, 1e-9) << i;
            }
        }
    }
}

// The point-in-ring test prepared for one ring answers as PointInRing
// does: inside, outside, in the notch of an L, on an edge or a corner, and
// within the tolerance (1e-4 units) of an edge from outside.
TEST(SectionTributary, PreparedRingTestAnswersAsPointInRing) {
    const double m = 100000;
    const TPlanRing ell{{0, 0}, {2 * m, 0}, {2 * m, m}, {m, m}, {m, 2 * m}, {0, 2 * m}};
    const TRingPointTest prepared(ell);
    struct {
        double X, Y;
        bool Inside;
    } rows[] = {{m / 2, m / 2, true},         {1.5 * m, 1.5 * m, false},    {3 * m, m / 2, false},
                {-1, m, false},               {2 * m, m / 2, true},         {m, m, true},
                {0, 0, true},                 {2 * m + 0.5e-4, m / 2, true}, {2 * m + 2e-4, m / 2, false},
                {1.5 * m, m + 0.5e-4, true},  {1.5 * m, m + 2e-4, false},   {m / 2, 2 * m - 1, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.X << ", " << row.Y);
        const TPoint2D p{row.X, row.Y};
        EXPECT_EQ(PointInRing(ell, p), row.Inside);
        EXPECT_EQ(prepared.Contains(p), row.Inside);
    }
    EXPECT_FALSE(TRingPointTest(TPlanRing{{0, 0}, {m, 0}}).Contains({m / 2, 0}));
}

// Shapes whose columns of cells leave and enter the outline again, and
// slots narrower than a cell: the whole cells have their centres inside,
// and whole cells and clipped pieces together cover the outline's area.
TEST(SectionTributary, GridPiecesCoverShapesThatLeaveAndReenterAColumn) {
    const double m = 100000;
    auto comb = [&](int Teeth, double Tooth, double Gap, double Depth) {
        TPlanRing r{{0, 0}};
        double x = 0;
        for (int t = 0; t < Teeth; ++t) {
            r.push_back({x, Depth}), r.push_back({x + Tooth, Depth}), r.push_back({x + Tooth, m / 2});
            x += Tooth + Gap;
            if (t + 1 < Teeth) r.push_back({x, m / 2});
        }
        r.push_back({x - Gap, 0});
        return r;
    };
    // Teeth pointing up and a comb on its side (columns cross every tooth).
    const TPlanRing up = comb(4, 0.4 * m, 0.3 * m, 2 * m);
    TPlanRing side;
    for (const TPoint2D& p : up) side.push_back({p.Y, p.X});
    struct {
        const char* Name;
        TPlanRing Ring;
    } shapes[] = {
        {"comb", up},
        {"comb on its side", side},
        {"slot narrower than a cell", {{0, 0}, {2 * m, 0}, {2 * m, 2 * m}, {1.01 * m, 2 * m}, {1.01 * m, 0.2 * m},
                                       {0.99 * m, 0.2 * m}, {0.99 * m, 2 * m}, {0, 2 * m}}},
        {"zigzag", {{0, 0}, {3 * m, 0}, {3 * m, m}, {2.5 * m, 0.3 * m}, {2 * m, m}, {1.5 * m, 0.3 * m}, {m, m},
                    {0.5 * m, 0.3 * m}, {0, m}}},
        {"star", {{m, 0}, {1.2 * m, 0.8 * m}, {2 * m, m}, {1.2 * m, 1.2 * m}, {m, 2 * m}, {0.8 * m, 1.2 * m},
                  {0, m}, {0.8 * m, 0.8 * m}}},
        {"triangle", {{0, 0}, {2 * m, 0}, {0, 1.5 * m}}},
    };
    for (const auto& shape : shapes)
        for (double cell : {3300.0, 5000.0, 9100.0}) {
            SCOPED_TRACE(testing::Message() << shape.Name << ", cell " << cell);
            std::vector<std::pair<double, TPoint2D>> pieces;
            double total = 0, whole = 0;
            ForEachGridPiece(shape.Ring, cell, [&](const TPlanRing& Piece, const TPoint2D& C, const TPoint2D&) {
                pieces.push_back({RingArea(Piece), C});
                total += pieces.back().first, whole = std::max(whole, pieces.back().first);
            });
            // A piece of a whole cell's area is a whole cell: its centre is inside.
            int wholeOutside = 0;
            for (const auto& [area, centre] : pieces)
                wholeOutside += area > whole * (1 - 1e-9) && !PointInRing(shape.Ring, centre);
            EXPECT_EQ(wholeOutside, 0);
            EXPECT_NEAR(total, RingArea(shape.Ring), 1e-9 * RingArea(shape.Ring));
        }
}

TEST(SectionTributary, ConcavePolygonKeepsItsAreaAndAZeroWidthOneGivesNothing) {
    // An L of 2 m × 2 m less a 1 m × 1 m corner: 3 m².
    const double m = 100000;
    const TPlanRing ell{{0, 0}, {2 * m, 0}, {2 * m, m}, {m, m}, {m, 2 * m}, {0, 2 * m}};
    std::vector<TBearingLine> bearing{{{0, 0}, {2 * m, 0}, {0, 0}, {2 * m, 0}}, {{0, 0}, {0, 2 * m}, {0, 0}, {0, 2 * m}}};
    TList_LoadLineInfo lines;
    lines.Add(std::make_unique<TLoadLineInfo>()), lines.Add(std::make_unique<TLoadLineInfo>());
    DistributeTributaryArea(-1, nullptr, ell, lines, bearing, 0, 3300);
    double total = 0;
    for (int i = 0; i < 2; ++i)
        for (int32_t s = 0; s < lines.GetItem(i)->Spaces.Count(); ++s) total += lines.GetItem(i)->Spaces.GetItem(s)->WidthAll;
    EXPECT_NEAR(total, 3.0, 1e-6);
    // A rectangle turned 30° is no grid of whole cells: 2 m × 1 m stays 2 m².
    const double c = std::cos(M_PI / 6), d = std::sin(M_PI / 6);
    const TPlanRing turned{{0, 0}, {2 * m * c, 2 * m * d}, {2 * m * c - m * d, 2 * m * d + m * c}, {-m * d, m * c}};
    TList_LoadLineInfo one;
    one.Add(std::make_unique<TLoadLineInfo>());
    DistributeTributaryArea(-1, nullptr, turned, one, {{turned[0], turned[1], turned[0], turned[1]}}, 0, 3300);
    double sum = 0;
    for (int32_t s = 0; s < one.GetItem(0)->Spaces.Count(); ++s) sum += one.GetItem(0)->Spaces.GetItem(s)->WidthAll;
    EXPECT_NEAR(sum, 2.0, 1e-6);
    TList_LoadLineInfo none;
    none.Add(std::make_unique<TLoadLineInfo>());
    DistributeTributaryArea(-1, nullptr, TPlanRing{{0, 0}, {m, 0}, {m, 0}, {0, 0}}, none, {bearing[0]}, 0, 5000);
    EXPECT_EQ(none.GetItem(0)->Spaces.Count(), 0);
}

}  // namespace

namespace {

// Loads of the column heads and the buckling and bearing checks of the one
// bay (columns 0..3, sills 4..7, beams 8..11).
class MemberChecks : public SectionModel {
protected:
    void Loaded() {
        Env.KazyuToutoSyu = 45.5;
        OneBay();
        BuildModel();
        BuildLoadPaths(Ctx, std::vector<TPlanRing>(5));
        Root.Build.SetColmRatioTop(33), Root.Build.SetColmRatioOther(30);
    }
    void Buckling() {
        for (int32_t s = 3; s >= 1; --s)
            for (int32_t i = 0; i < Root.SectionChecks.Count(); ++i) CalcBuckling(Ctx, s, Member(i));
    }
};

}  // namespace

TEST_F(MemberChecks, ColumnWithNothingAtItsSidesBucklesOverItsWholeLength) {
    Loaded();
    Buckling();
    const TDSantei& c = Member(0);
    const TDSanteiSection& s = *c.Sections.GetItem(0);
    ASSERT_EQ(s.Bucklings.Count(), 1);
    const TDSanteiZakutu& z = *s.Bucklings.GetItem(0);
    EXPECT_DOUBLE_EQ(z.BucklingLength, 2900);
    EXPECT_NEAR(z.SlenderRatio, 2900.0 / 105, 1e-3);
    EXPECT_EQ(z.SlenderRatioOk, 255);  // 27.6 ≤ 30 of the lower storey
    EXPECT_NEAR(z.LambdaX, 2900 / c.RadiusIx, 1e-3);
    EXPECT_NEAR(z.BaseFkx, BucklingStrengthFk(c.BaseFc, z.LambdaX), 1e-3);
    EXPECT_NEAR(z.GetAllowableBucklingFkx(0), 1.1 * z.BaseFkx / 3, 1e-3);
    // The two beam ends on the head are the loads of the segment.
    double g = 0, p = 0;
    for (int32_t e = 0; e < s.Loads.Count(); ++e) g += s.Loads.GetItem(e)->DeadLoadG, p += s.Loads.GetItem(e)->BeamLiveLoadP;
    EXPECT_GT(g, 0);
    EXPECT_NEAR(z.DeadLoadG, g, 1e-3);
    EXPECT_NEAR(z.DataY->GetAxialForce(0), g + p, 1e-3);
    EXPECT_NEAR(z.DataY->GetBucklingStress(0), (g + p) / c.Area, 1e-3);
    EXPECT_NEAR(z.DataY->WindY->GetBucklingStressRatio(0), z.DataY->GetBucklingStress(0) / z.GetAllowableBucklingFkx(0),
                1e-3);
    // No walls and no perimeter: the post stands free in the wind, with no wind here.
    EXPECT_EQ(z.DataY->WallMinus, -1);
    EXPECT_EQ(z.DataX->HasWindPressure, 255);
    EXPECT_EQ(z.DataY->WindY->GetJudgeOk(0), 255);
    EXPECT_FALSE(HasWarning(90));
    EXPECT_FALSE(HasWarning(120));
}

// Four through posts of 105 from the sill top (450) to the roof beams
// (6,250), the second floor's beams framed into their sides between them.
// Held by those beams, each post buckles over two lengths that add up to
// its 5,800: from its foot to the floor beams, and from there to its head,
// never over the whole; λ of a length is the length / (105 / √12), 2,900 /
// 30.31 = 95.7 (the whole 5,800 would give 191.3).
namespace {
class ThroughPosts : public MemberChecks, public ::testing::WithParamInterface<bool> {};
}  // namespace

TEST_P(ThroughPosts, HeldByTheFloorBeamsBuckleOverEachStorey) {
    const bool FloorBeams = GetParam();
    {
        const double xs[2] = {0, 3640}, ys[2] = {0, 2730};
        std::vector<int32_t> posts;
        for (double x : xs)
            for (double y : ys) {
                const int32_t i = Column(x, y, 1, 3);
                TColmRec c = M->Columns[i];
                c.MatCode1 = cTimber, c.JointNo1 = c.JointNo2 = -1;
                M->Columns[i] = c;
                List.push_back(OfsAddress(kBaseColumn, i));
                posts.push_back(static_cast<int32_t>(List.size()) - 1);
            }
        AddSill(0, 0, 3640, 0), AddSill(3640, 0, 3640, 2730), AddSill(3640, 2730, 0, 2730), AddSill(0, 2730, 0, 0);
        const std::pair<TPoint2D, TPoint2D> sides[4] = {
            {{0, 0}, {3640, 0}}, {{3640, 0}, {3640, 2730}}, {{3640, 2730}, {0, 2730}}, {{0, 2730}, {0, 0}}};
        for (const auto& [a, b] : sides) {
            if (FloorBeams) AddBeam(a.X, a.Y, b.X, b.Y);
            const int32_t r = Beam(a.X, a.Y, b.X, b.Y, 3, 240);
            TBeamRec rb = M->Beams[r];
            rb.MatCode1 = cTimber, rb.JointNo1 = rb.JointNo2 = -1;
            M->Beams[r] = rb;
            List.push_back(OfsAddress(kBaseBeam, r));
        }
        Root.Build.SetColmRatioTop(33), Root.Build.SetColmRatioOther(30);
        BuildModel();
        Buckling();
        for (int32_t p : posts) {
            const TDSantei& c = Member(p);
            ASSERT_EQ(c.Sections.Count(), 1);
            const TDSanteiSection& s = *c.Sections.GetItem(0);
            EXPECT_NEAR(s.SectionLength, 5800, 1e-6);
            if (!FloorBeams) {
                ASSERT_EQ(s.Bucklings.Count(), 1);
                EXPECT_NEAR(s.Bucklings.GetItem(0)->BucklingLength, 5800, 1e-6);
                continue;
            }
            ASSERT_EQ(s.Bucklings.Count(), 2);
            const double lower = s.Bucklings.GetItem(0)->BucklingLength, upper = s.Bucklings.GetItem(1)->BucklingLength;
            // The floor beams meet the post at their level, 3,350 − 450 =
            // 2,900 above its foot: each storey's 2,900 is a length.
            EXPECT_NEAR(lower, 2900, 1e-6);
            EXPECT_NEAR(upper, 2900, 1e-6);
            EXPECT_NEAR(s.Bucklings.GetItem(0)->LambdaX, 95.67, 1e-2);
            EXPECT_NEAR(s.Bucklings.GetItem(1)->LambdaX, 95.67, 1e-2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FloorBeams, ThroughPosts, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& I) { return I.param ? "Framed" : "NoneFramed"; });

TEST_F(MemberChecks, SlenderPostWarnsAboveOneHundredFifty) {
    const int32_t i = Column(5000, 5000, 1, 2);
    TColmRec c = M->Columns[i];
    c.MatCode1 = cTimber, c.Width = c.Depth = mm(15), c.JointNo1 = c.JointNo2 = -1;
    M->Columns[i] = c;
    List.push_back(OfsAddress(kBaseColumn, i));
    ExtractAll();
    Root.Build.SetColmRatioTop(33), Root.Build.SetColmRatioOther(30);
    BuildModel();
    Buckling();
    EXPECT_TRUE(HasWarning(90));
    EXPECT_TRUE(HasWarning(120));
    EXPECT_TRUE(HasWarning(121));
}

TEST_F(MemberChecks, ColumnOnASillBearsOnItsContactArea) {
    Loaded();
    // A 105 column standing in the middle of a 105 sill, 15 % off the top face.
    const int32_t mid = AddColumn(1820, 0);
    EXPECT_NEAR(BearingContactArea(Ctx, List[4], OfsAddress(kBaseColumn, mid), 1), 105 * 105 * 0.85, 1e-6);
    EXPECT_NEAR(BearingContactArea(Ctx, List[4], OfsAddress(kBaseColumn, mid), 3), 105 * 105, 1e-6);
    // The corner columns meet the sill over half their footprint; each of
    // the two sills under a column takes its share of the column's support.
    TDSantei& sill = Member(4);
    ASSERT_TRUE(CalcBearing(Ctx, sill));
    ASSERT_EQ(sill.Bearings.Count(), 2);
    const TDSanteiInto& b = *sill.Bearings.GetItem(0);
    EXPECT_EQ(b.TargetOfsIndex, List[0]);
    EXPECT_DOUBLE_EQ(b.ContactArea, 4686);  // 52.5 × 105 × 0.85, kept whole
    const TDSanteiSPos& under = *Member(0).Supports.GetItem(0);
    EXPECT_NEAR(b.DeadLoadG, under.DeadLoadG / 2, 2e-3);
    ASSERT_EQ(sill.StressPartType, 1);  // a sill takes the floor live load
    const double load = b.DeadLoadG + b.FloorLiveLoadP;
    EXPECT_NEAR(b.GetLoad(0), load, 1e-3);
    EXPECT_NEAR(b.GetBearingStress(0), load / 4686, 6e-3);
    EXPECT_NEAR(b.GetJudgeValue(0), b.GetBearingStress(0) / sill.GetAllowableBearingFm(0), 1e-3);
    // Posts and columns carry no bearing records.
    EXPECT_TRUE(CalcBearing(Ctx, Member(0)));
    EXPECT_EQ(Member(0).Bearings.Count(), 0);
    EXPECT_FALSE(HasWarning(127));
    // A contact with a column that stands elsewhere has no area: warning
    // 127 for the sill, the record still made, and the phase answers false.
    auto far = std::make_unique<TDSanteiConnect>();
    far->SetTargetOfsIndex(List[2]), far->SetOwnFace(1), far->SetLoadDirection(1), far->SetSupportIndex(-1);
    sill.Connects.Add(std::move(far));
    sill.Bearings.Clear();
    EXPECT_FALSE(CalcBearing(Ctx, sill));
    ASSERT_EQ(sill.Bearings.Count(), 3);
    EXPECT_DOUBLE_EQ(sill.Bearings.GetItem(2)->ContactArea, 0);
    EXPECT_DOUBLE_EQ(sill.Bearings.GetItem(2)->GetBearingStress(0), 0);
    const int32_t w = Warnings.IndexOfCode(127);
    ASSERT_GE(w, 0);
    EXPECT_EQ(Warnings.GetItem(w)->ElementId, List[4]);
}

// A 105 × 240 beam at a 105 column at (0, 0) running east to a second
// column at its far end: the column's head either in the beam's depth
// (level with its top) or under it (the beam raised its depth, its bottom
// level with the head). The beam rests on the post exactly when its
// bearing has area, the area the part of the beam over the post's square
// (the post laid square to the plan, as the section model meets it).
// By hand, the head in the beam's depth, an end resting while it reaches
// past the face by more than a quarter of 105 = 26.25 mm:
// - from the centre: 52.5 × 105 = 5,512.5 mm², the post square or turned
//   30° (its square the same);
// - from x = 26 (26.5 past the face): 26.5 × 105 = 2,782.5; from x = 26.5
//   (26.0 past): butting its side.
// The head under the beam, an end resting while it reaches past the face
// by more than the corners its turn brings in, plus a hundredth:
// - ending at the face (x = 52.5) or 0.01 mm into it: butting, no rest;
//   0.1 mm into it: 0.1 × 105 = 10.5 mm²; from x = 30: 22.5 × 105 = 2,362.5;
// - from x = 30 turned 0.01° about the far end: the near end 3,610 ×
//   sin 0.01° = 0.630 mm south, the beam's line rising 1.745e-4 a mm, so
//   over x = 30 .. 52.5 its north side lies 0.630 − 11.25 × 1.745e-4 =
//   0.628 mm below the post's on average: 22.5 × (105 − 0.628) = 2,348.37;
//   from the face so turned, its end face's corner 52.5 × sin 0.01° =
//   0.009 mm into the square: no rest;
// - the beam beside the post, its south side 0.05 mm into the square
//   (centre line y = 104.95), from x = 40, on a post turned −0.1°: over the
//   square 12.5 × 0.05 = 0.625 mm², though the turned footprint's north
//   edge (y = 52.5 − 0.001745 x, 52.43 at x = 40) lies clear of the beam.
namespace {
struct TPostHeadCase {
    const char* Name;
    bool HeadUnder;
    double PostAngle10, X, Y, TurnDeg;
    bool Rests;
    double Area, Tol;
};

class BeamOnAPostHead : public SectionModel, public ::testing::WithParamInterface<TPostHeadCase> {};
}  // namespace

TEST_P(BeamOnAPostHead, RestsExactlyWhenItsBearingHasArea) {
    const TPostHeadCase& c = GetParam();
    const int32_t post = AddColumn(0, 0);
    TColmRec r = M->Columns[post];
    r.Angle = c.PostAngle10;
    M->Columns[post] = r;
    const double th = c.TurnDeg * std::numbers::pi / 180, far = 3640;
    const double x = far - (far - c.X) * std::cos(th), y = c.Y - (far - c.X) * std::sin(th);
    AddColumn(far, c.Y);
    const int32_t beam = AddBeam(x, y, far, c.Y);
    if (c.HeadUnder) {
        TBeamRec b = M->Beams[beam];
        b.Z = b.Depth;
        M->Beams[beam] = b;
    }
    BuildModel();
    const int32_t postOfs = OfsAddress(kBaseColumn, post);
    const TDSanteiConnect* on = ConnectionTo(2, postOfs);
    EXPECT_EQ(on != nullptr && on->OwnFace == 2, c.Rests);
    const double area = BearingContactArea(Ctx, List[2], postOfs, 0);
    EXPECT_EQ(area > 0, c.Rests);
    EXPECT_NEAR(area, c.Area, c.Tol);
    EXPECT_NEAR(BearingContactArea(Ctx, postOfs, List[2], 0), area, 1e-9);
    ASSERT_TRUE(CalcBearing(Ctx, Member(2)));
    EXPECT_FALSE(HasWarning(127));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeamOnAPostHead,
    ::testing::Values(TPostHeadCase{"FromTheCentre", false, 0, 0, 0, 0, true, 5512.5, 1e-6},
                      TPostHeadCase{"PostTurned30", false, 300, 0, 0, 0, true, 5512.5, 1e-6},
                      TPostHeadCase{"PastAQuarter", false, 0, 26, 0, 0, true, 2782.5, 1e-6},
                      TPostHeadCase{"ShortOfAQuarter", false, 0, 26.5, 0, 0, false, 0, 0},
                      TPostHeadCase{"UnderFromTheCentre", true, 0, 0, 0, 0, true, 5512.5, 1e-6},
                      TPostHeadCase{"UnderAtTheFace", true, 0, 52.5, 0, 0, false, 0, 0},
                      TPostHeadCase{"UnderAHundredthIn", true, 0, 52.49, 0, 0, false, 0, 0},
                      TPostHeadCase{"UnderATenthIn", true, 0, 52.4, 0, 0, true, 10.5, 1e-6},
                      TPostHeadCase{"UnderFromThirty", true, 0, 30, 0, 0, true, 2362.5, 1e-6},
                      TPostHeadCase{"UnderFromThirtyTurned", true, 0, 30, 0, 0.01, true, 2348.37, 0.1},
                      TPostHeadCase{"UnderAtTheFaceTurned", true, 0, 52.5, 0, 0.01, false, 0, 0},
                      TPostHeadCase{"UnderBesideATurnedPost", true, -1, 40, 104.95, 0, true, 0.625, 1e-6}),
    [](const ::testing::TestParamInfo<TPostHeadCase>& I) { return std::string(I.param.Name); });

// A beam of the second floor from a column at (0, 0) to a cross beam at
// x = 3,640 whose own columns stand 1,820 either side; two upper columns
// at 910 and 2,730 on it with one bearing wall between them.
TEST_F(MemberChecks, OnBeamSectionOverASecondaryBeam) {
    AddColumn(0, 0);
    AddColumn(3640, -1820), AddColumn(3640, 1820);
    // The cross beam first: the beam resting on it then finds it under its end.
    const int32_t cross = AddBeam(3640, -1820, 3640, 1820);
    const int32_t primary = AddBeam(0, 0, 3640, 0);
    TBeamRec g = M->Beams[cross];
    g.Depth = mm(360);
    M->Beams[cross] = g;
    for (double x : {910.0, 2730.0}) {
        const int32_t i = Column(x, 0, 2, 3);
        TColmRec c = M->Columns[i];
        c.MatCode1 = cTimber, c.JointNo1 = c.JointNo2 = -1;
        M->Columns[i] = c;
        List.push_back(OfsAddress(kBaseColumn, i));
    }
    const int32_t wall = Wall(910, 0, 2730, 0, 2);
    List.push_back(OfsAddress(kBaseWall, wall));
    auto k = std::make_unique<TKeisanWall>();
    k->SetWallIndex(wall);
    k->SetLength(1820), k->SetTopToTopHeight(2730), k->WallMultPerf = 2.5;
    k->SetAllowCapPlus(0, 10000), k->SetAllowCapMinus(0, 8000);
    k->ShearAnglePlus = k->ShearAngleMinus = 150;
    Root.Walls.Add(std::move(k));
    BuildModel();
    const int32_t at = Root.SectionChecks.IndexOfId(OfsAddress(kBaseBeam, primary));
    ASSERT_GE(at, 0);
    // The model gives the cross beam the beam on its top; the beam's own
    // end on the cross beam is written in here.
    {
        TDSantei& d = Member(at);
        auto c = std::make_unique<TDSanteiConnect>();
        c->SetTargetOfsIndex(OfsAddress(kBaseBeam, cross));
        c->SetOwnFace(2), c->SetTargetFace(1), c->SetLoadDirection(2);
        c->SetConnectPosMinus(3640), c->SetConnectPosPlus(3640);
        c->SetSupportIndex(d.Supports.Add(std::make_unique<TDSanteiSPos>()));
        d.Connects.Add(std::move(c));
    }
    CalcOnBeamStiffReduction(Ctx, Member(at));
    ASSERT_EQ(Root.BeamDecs.Count(), 1);
    const TBeamDec& dec = *Root.BeamDecs.GetItem(0);
    ASSERT_EQ(dec.Sections.Count(), 1);
    const TBeamDecSection& s = *dec.Sections.GetItem(0);
    EXPECT_EQ(s.SupportKind, 1);
    EXPECT_EQ(s.SpanType, 3);
    EXPECT_DOUBLE_EQ(s.MinusPos, 0);
    EXPECT_DOUBLE_EQ(s.PlusPos, 3640);
    EXPECT_EQ(s.Walls[0], -1);
    EXPECT_EQ(s.Walls[1], OfsAddress(kBaseWall, wall));
    EXPECT_EQ(s.Walls[2], -1);
    EXPECT_DOUBLE_EQ(s.WallLengths[0], 910);
    EXPECT_DOUBLE_EQ(s.WallLengths[1], 1820);
    EXPECT_DOUBLE_EQ(s.WallLengths[2], 910);
    EXPECT_DOUBLE_EQ(s.L, 3640);
    // Column-backed at 0, the cross beam deflects at the ＋ end: simply
    // supported with the crossing at mid-span.
    EXPECT_EQ(s.SecondaryBeam1.OfsIndex, -1);
    EXPECT_EQ(s.SecondaryBeam2.OfsIndex, OfsAddress(kBaseBeam, cross));
    EXPECT_EQ(s.SecondaryBeam2.SupportKind, 1);
    EXPECT_DOUBLE_EQ(s.SecondaryBeam2.A, 1820);
    EXPECT_DOUBLE_EQ(s.SecondaryBeam2.B, 1820);
    // By hand, (+) sense: Kb = 10000 × 150 / 2730 = 549.45, kb = Kb / 1820;
    // walls a and c absent (ka = kc = 0), Ha = the storey height 2,900.
    using D = TBeamDecSectionData;
    const TBeamDecSectionData& d = s.PlusData;
    EXPECT_DOUBLE_EQ(d.GetValue(D::vKb), 549.45);
    const double Ha = 2900, La = 910, Lb = 1820, Lc = 910, L = 3640;
    // The deflection loss of 15 % (the project default) lowers both beams' EI.
    ASSERT_DOUBLE_EQ(s.LossRatioDefl, 15);
    ASSERT_DOUBLE_EQ(s.SecondaryBeam2.LossRatioDefl, 15);
    ASSERT_DOUBLE_EQ(s.SecondaryBeam2.I, 105 * 360.0 * 360 * 360 / 12);
    const double EI = 7000 * 120960000.0 * 0.85, kb = 549.45 / 1820, H2 = Ha * Ha;
    EXPECT_DOUBLE_EQ(d.GetValue(D::vHa), Ha);
    const double cra = (Lb + Lc) * (Lb + Lc) * H2 * La / (3 * EI * L) * (0 - kb) +
                       (L * L - La * La - Lc * Lc) * H2 * Lc / (6 * EI * L) * (kb - 0);
    const double crb = (2 * Lc * Lc + Lb * Lc - 2 * La * Lc - 2 * La * Lb) * H2 * La / (6 * EI * L) * (0 - kb) -
                       (2 * La * La + La * Lb - 2 * La * Lc - 2 * Lb * Lc) * H2 * Lc / (6 * EI * L) * (kb - 0);
    const double cr2 = 549.45 * H2 * 1820.0 * 1820 * 1820 * 1820 / (3 * 7000 * 408240000.0 * 0.85 * 3640 * L * L);
    EXPECT_NEAR(d.GetValue(D::vCRa), cra, 1e-4);
    EXPECT_NEAR(d.GetValue(D::vCRb), crb, 1e-4);
    EXPECT_NEAR(d.GetValue(D::vCR2), cr2, 1e-4);
    EXPECT_NEAR(d.GetValue(D::vCb), 1 / std::max(1.0, 1 + crb + cr2), 2e-4);
    EXPECT_NEAR(d.GetValue(D::vCa), 1 / std::max(1.0, 1 + cra + cr2), 2e-4);
    EXPECT_LT(d.GetValue(D::vCb), 1);
}

namespace {
struct TWallOnBeamEnd {
    const char* Name;
    double WallFrom;
    int WallAt;  // wall a or wall b of the section
};
void PrintTo(const TWallOnBeamEnd& C, std::ostream* Out) { *Out << C.Name; }
class OnBeamWallEnds : public MemberChecks, public ::testing::WithParamInterface<TWallOnBeamEnd> {};
}  // namespace

// A beam held at each end by a post under it and by the side of a cross
// beam whose centre line lies 52.5 mm past the end (the supports tied at one
// point), with a post of a 1,820 mm bearing wall standing at mid-span: the
// wall at the start or at the end of the beam, as a house turned half round
// has it, gets the same span and the same factor.
TEST_P(OnBeamWallEnds, TheWallGetsTheSameSpanAndFactor) {
    const TWallOnBeamEnd& t = GetParam();
    AddColumn(0, 0), AddColumn(3640, 0);
    const int32_t cross1 = AddBeam(-52.5, -1820, -52.5, 1820), cross2 = AddBeam(3692.5, -1820, 3692.5, 1820);
    const int32_t primary = AddBeam(0, 0, 3640, 0);
    const int32_t post = Column(1820, 0, 2, 3);
    TColmRec c = M->Columns[post];
    c.MatCode1 = cTimber, c.JointNo1 = c.JointNo2 = -1;
    M->Columns[post] = c;
    List.push_back(OfsAddress(kBaseColumn, post));
    const int32_t wall = Wall(t.WallFrom, 0, t.WallFrom + 1820, 0, 2);
    List.push_back(OfsAddress(kBaseWall, wall));
    auto k = std::make_unique<TKeisanWall>();
    k->SetWallIndex(wall);
    k->SetLength(1820), k->SetTopToTopHeight(2900), k->WallMultPerf = 2.5;
    k->SetAllowCapPlus(0, 10000), k->SetAllowCapMinus(0, 10000);
    k->ShearAnglePlus = k->ShearAngleMinus = 150;
    Root.Walls.Add(std::move(k));
    BuildModel();
    const int32_t at = Root.SectionChecks.IndexOfId(OfsAddress(kBaseBeam, primary));
    ASSERT_GE(at, 0);
    // The ends on the cross beams' sides, each listed before the post
    // under the same end, as the model lists a house's.
    TDSantei& d = Member(at);
    for (const auto& [cross, pos, face] : {std::tuple{cross1, 0.0, 5}, std::tuple{cross2, 3640.0, 6}}) {
        auto e = std::make_unique<TDSanteiConnect>();
        e->SetTargetOfsIndex(OfsAddress(kBaseBeam, cross));
        e->SetOwnFace(static_cast<uint8_t>(face)), e->SetTargetFace(4), e->SetLoadDirection(2);
        e->SetConnectPosMinus(pos), e->SetConnectPosPlus(pos);
        e->SetSupportIndex(d.Supports.Add(std::make_unique<TDSanteiSPos>()));
        d.Connects.Add(std::move(e));
    }
    d.Connects.Sort([](const TDSanteiConnect& A, const TDSanteiConnect&) { return A.OwnFace == 5 || A.OwnFace == 6; });
    CalcOnBeamStiffReduction(Ctx, Member(at));
    ASSERT_EQ(Root.BeamDecs.Count(), 1);
    const TBeamDec& dec = *Root.BeamDecs.GetItem(0);
    ASSERT_EQ(dec.Sections.Count(), 1);
    const TBeamDecSection& s = *dec.Sections.GetItem(0);
    // Held by the posts: the beam's own length, two intervals at the post.
    EXPECT_DOUBLE_EQ(s.MinusPos, 0);
    EXPECT_DOUBLE_EQ(s.PlusPos, 3640);
    EXPECT_EQ(s.SupportKind, 1);
    EXPECT_EQ(s.SpanType, 2);
    EXPECT_DOUBLE_EQ(s.WallLengths[0], 1820);
    EXPECT_DOUBLE_EQ(s.WallLengths[1], 1820);
    EXPECT_DOUBLE_EQ(s.L, 3640);
    EXPECT_EQ(s.Walls[t.WallAt], OfsAddress(kBaseWall, wall));
    EXPECT_EQ(s.Walls[1 - t.WallAt], -1);
    EXPECT_EQ(s.SecondaryBeam1.OfsIndex, -1);
    EXPECT_EQ(s.SecondaryBeam2.OfsIndex, -1);
    // By hand: K = 10000 × 150 / 2900 = 517.24 on 1,820 mm, H = 2,900,
    // EI = 7000 × 105 × 240³ / 12 × 0.85 (the 15 % deflection loss);
    // type 2, simply supported: CR = 1820² × H² × 1820 / (3 EI × 3640) × k.
    using D = TBeamDecSectionData;
    const double EI = 7000 * (105 * 240.0 * 240 * 240 / 12) * 0.85, H2 = 2900.0 * 2900;
    const double cr = 1820.0 * 1820 * H2 * 1820 / (3 * EI * 3640) * (517.24 / 1820);
    // The factor is kept to four decimals.
    EXPECT_NEAR(s.PlusData.GetValue(D::vCa + t.WallAt), 1 / (1 + cr), 5e-5);
    EXPECT_NEAR(s.MinusData.GetValue(D::vCa + t.WallAt), 1 / (1 + cr), 5e-5);
    EXPECT_DOUBLE_EQ(s.PlusData.GetValue(D::vCa + 1 - t.WallAt), 1);
}
INSTANTIATE_TEST_SUITE_P(MemberChecks, OnBeamWallEnds,
                         ::testing::Values(TWallOnBeamEnd{"AtTheStart", 0, 0}, TWallOnBeamEnd{"AtTheEnd", 1820, 1}),
                         [](const auto& I) { return std::string(I.param.Name); });

TEST_F(MemberChecks, FailingBucklingWarnsOncePerWindRecord) {
    Loaded();
    Member(0).SetBaseFc(0.01);  // a strength no load can pass
    Buckling();
    std::vector<std::string> details;
    for (int32_t i = 0; i < Warnings.Count(); ++i) {
        const TKeisanWarning& w = *Warnings.GetItem(i);
        if (w.Code == 122 && w.ElementId == List[0]) details.push_back(w.Detail);
    }
    // Literals here share the program's execution charset with the checks.
    const std::vector<std::string> want = {"Ｙ方向 座屈Ｙ方向", "Ｙ方向 座屈Ｘ方向", "Ｘ方向 座屈Ｙ方向", "Ｘ方向 座屈Ｘ方向"};
    EXPECT_EQ(details, want);
    // Case 2 fails too, but only a heavy-snow project reports it; case 4
    // only with the axial-force buckling check on.
    const TDSanteiZakutu& z = *Member(0).Sections.GetItem(0)->Bucklings.GetItem(0);
    EXPECT_EQ(z.DataY->WindY->GetJudgeOk(2), 0);
    EXPECT_FALSE(HasWarning(123));
    EXPECT_FALSE(HasWarning(125));
}
