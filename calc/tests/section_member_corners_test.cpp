// Where two beam ends meet with no post under them: a beam drawn to a
// cantilever's free tip, a hair off every way, in both record orders, with
// its posts on the ground and one storey up; and a beam framing in a little
// back from the tip. Every figure below is worked by hand.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "calc/tests/section_model_fixture.h"

namespace {

class SectionCorners : public SectionModel {
protected:
    // A 105 × 105 post of storey Lo (its foot on the ground for storey 1).
    void CornerPost(double X, double Y, Byte Lo) {
        const int32_t i = Column(X, Y, Lo, static_cast<Byte>(Lo + 1));
        TColmRec c = M->Columns[i];
        c.MatCode1 = cTimber;
        c.JointNo1 = c.JointNo2 = -1;
        M->Columns[i] = c;
        List.push_back(OfsAddress(kBaseColumn, i));
    }
    // A 105 wide beam of the level, its top at the level.
    int32_t CornerBeam(double X1, double Y1, double X2, double Y2, Byte Level, double Depth) {
        const int32_t i = Beam(X1, Y1, X2, Y2, Level, Depth);
        TBeamRec b = M->Beams[i];
        b.MatCode1 = cTimber;
        b.JointNo1 = b.JointNo2 = -1;
        M->Beams[i] = b;
        List.push_back(OfsAddress(kBaseBeam, i));
        return OfsAddress(kBaseBeam, i);
    }
    void Run() {
        ASSERT_TRUE(ExtractAll());
        UpdateSectionLoadDirections(Ctx);
        for (int32_t i = 0; i < Root.SectionChecks.Count(); ++i) BuildSectionSupports(Ctx, *Root.SectionChecks.GetItem(i));
        for (int32_t i = 0; i < Root.SectionChecks.Count(); ++i) BuildSectionInfo(Ctx, *Root.SectionChecks.GetItem(i));
        BuildLoadPaths(Ctx, std::vector<TPlanRing>(5));
    }
    TDSantei& Checked(int32_t OfsIndex) {
        const int32_t at = Root.SectionChecks.IndexOfId(OfsIndex);
        EXPECT_GE(at, 0) << OfsIndex;
        return *Root.SectionChecks.GetItem(std::max(at, 0));
    }
    std::vector<double> SupportLoads(int32_t OfsIndex) {
        std::vector<double> g;
        const TDSantei& d = Checked(OfsIndex);
        for (int32_t s = 0; s < d.Supports.Count(); ++s) g.push_back(d.Supports.GetItem(s)->DeadLoadG);
        return g;
    }
    // The member's extreme bending moment once checked (N·mm, sagging
    // positive).
    double ExtremeMoment(int32_t OfsIndex) {
        TDSantei& d = Checked(OfsIndex);
        TList_KeisanWarning scratch;
        CheckMemberStresses(d, 2, TStressSettings{}, scratch);
        double extreme = 0;
        for (int32_t s = 0; s < d.Sections.Count(); ++s) {
            const double m = d.Sections.GetItem(s)->GetStressInfoM(0)->MaxValue;
            if (std::fabs(m) > std::fabs(extreme)) extreme = m;
        }
        return extreme;
    }
};

// A 105 × 240 girder from (0, 0) east to its free tip at (1,820, 0) on
// posts at x = 0 and 910, and a 105 × 300 beam from the tip north to a post
// at (1,820, 1,820), tops flush, 1,000 N at the beam's middle, no post under
// the tip. Drawn as a designer draws it, or with one end a hair off: the
// beam's start 0.5 mm short of the girder's centre line (north) or long
// (south), or 0.5 mm across (east or west); the girder's end 0.5 mm short
// or long. Either record order, the posts on the ground (storey 1, the
// beams at level 2) or one storey up (storey 2, level 3), where nothing
// settles the directions from below.
// By hand, the beam's only post is at its far end, so it cannot carry the
// girder: its start rests on the tip, which the girder carries on its two
// posts (a cantilever of 910 beyond the post at 910):
// - the beam, a simple span with the load at its middle: 500 N to each end
//   (a hair moves its support along it by at most 0.5 mm: by under
//   1,000 × 0.5 / 1,820 = 0.27 N);
// - the girder, 500 N at its tip: the post at 910 takes 500 × 1,820 / 910 =
//   1,000 N, the post at 0 500 × (1,820 − 910) / 910 = 500 N upwards (−500),
//   and M = −500 × 910 = −455,000 N·mm over the post at 910 (the load 0.5
//   mm nearer or farther: ± 500 × 0.5 = ± 250 N·mm).
struct TTipVariant {
    const char* Name;
    double BeamX, BeamY;  // the beam's start
    double GirderX;       // the girder's end
};
void PrintTo(const TTipVariant& V, std::ostream* Os) { *Os << V.Name; }

const TTipVariant kTipVariants[] = {
    {"AsDrawn", 1820, 0, 1820},          {"BeamShort", 1820, 0.5, 1820},   {"BeamLong", 1820, -0.5, 1820},
    {"BeamAcrossEast", 1820.5, 0, 1820}, {"BeamAcrossWest", 1819.5, 0, 1820}, {"GirderShort", 1820, 0, 1819.5},
    {"GirderLong", 1820, 0, 1820.5},
};

class BeamAtACantileverTip
    : public SectionCorners,
      public ::testing::WithParamInterface<std::tuple<TTipVariant, bool /*beam first*/, bool /*ground*/>> {};

TEST_P(BeamAtACantileverTip, RestsOnTheTipWhichTheGirderCarries) {
    const auto& [v, beamFirst, ground] = GetParam();
    const Byte storey = ground ? 1 : 2, level = static_cast<Byte>(storey + 1);
    int32_t girder = 0, beam = 0;
    auto addGirder = [&] {
        CornerPost(0, 0, storey), CornerPost(910, 0, storey);
        girder = CornerBeam(0, 0, v.GirderX, 0, level, 240);
    };
    auto addBeam = [&] {
        CornerPost(1820, 1820, storey);
        beam = CornerBeam(v.BeamX, v.BeamY, 1820, 1820, level, 300);
    };
    if (beamFirst) addBeam(), addGirder();
    else addGirder(), addBeam();
    PointLoad(beam, (v.BeamX + 1820) / 2, (v.BeamY + 1820) / 2, 1000);
    Run();
    const std::vector<double> b = SupportLoads(beam);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NEAR(b[0], 500, 0.3);
    EXPECT_NEAR(b[1], 500, 0.3);
    const std::vector<double> g = SupportLoads(girder);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_NEAR(g[0], -500, 0.5);
    EXPECT_NEAR(g[1], 1000, 0.5);
    EXPECT_NEAR(ExtremeMoment(girder), -455000, 250 + 0.5);
}

INSTANTIATE_TEST_SUITE_P(Hairs, BeamAtACantileverTip,
                         ::testing::Combine(::testing::ValuesIn(kTipVariants), ::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<TTipVariant, bool, bool>>& I) {
                             return std::string(std::get<0>(I.param).Name) +
                                    (std::get<1>(I.param) ? "_BeamFirst" : "_GirderFirst") +
                                    (std::get<2>(I.param) ? "_OnTheGround" : "_AStoreyUp");
                         });

// A 105 × 300 beam framing in 30 mm back from a cantilever's tip: the
// cantilever 105 × 240 from (0, 0) east to (1,820, 0) on posts at 0 and
// 910, the beam from (1,790, 0) on its centre line north to a 105 × 240
// beam of 3,640 mm along y = 1,820 on its end posts; the beam's east face
// 22.5 mm past the tip, its top 15 mm below the others', 1,000 N at its
// middle. The cantilever's end lies within the beam's width of its line:
// the ends meet, and the beam, with nothing but the far beam at its other
// end, rests on the cantilever. By hand:
// - the beam, a simple span of 1,820 with the load at its middle: 500 N to
//   each end;
// - the cantilever, 500 N at 1,790: the post at 910 takes 500 × 1,790 /
//   910 = 983.52 N, the post at 0 500 × 880 / 910 = 483.52 N upwards, and
//   M = −500 × 880 = −440,000 N·mm over the post at 910;
// - the far beam, 500 N at 1,790 of its 3,640: 500 × 1,850 / 3,640 =
//   254.12 N and 500 × 1,790 / 3,640 = 245.88 N to its posts, M = 500 ×
//   1,790 × 1,850 / 3,640 = 454,876.4 N·mm.
// On the ground and a storey up alike, either record order.
class BeamFramingInBackFromATip : public SectionCorners, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(BeamFramingInBackFromATip, RestsOnTheCantilever) {
    const auto [beamFirst, ground] = GetParam();
    const Byte storey = ground ? 1 : 2, level = static_cast<Byte>(storey + 1);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {910.0, 0.0}, {0.0, 1820.0}, {3640.0, 1820.0}}) CornerPost(x, y, storey);
    int32_t cantilever = 0, beam = 0;
    auto addBeam = [&] {
        beam = CornerBeam(1790, 0, 1790, 1820, level, 300);
        TBeamRec& b = M->Beams[beam - OfsAddress(kBaseBeam, 0)];
        b.Z = -mm(15);
    };
    if (beamFirst) addBeam();
    cantilever = CornerBeam(0, 0, 1820, 0, level, 240);
    const int32_t north = CornerBeam(0, 1820, 3640, 1820, level, 240);
    if (!beamFirst) addBeam();
    PointLoad(beam, 1790, 910, 1000);
    Run();
    const std::vector<double> b = SupportLoads(beam), c = SupportLoads(cantilever), n = SupportLoads(north);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NEAR(b[0], 500, 0.01);
    EXPECT_NEAR(b[1], 500, 0.01);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[0], -483.52, 0.01);
    EXPECT_NEAR(c[1], 983.52, 0.01);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_NEAR(n[0], 254.12, 0.01);
    EXPECT_NEAR(n[1], 245.88, 0.01);
    EXPECT_NEAR(ExtremeMoment(cantilever), -440000, 0.5);
    EXPECT_NEAR(ExtremeMoment(north), 454876.4, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Orders, BeamFramingInBackFromATip, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& I) {
                             return std::string(std::get<0>(I.param) ? "BeamFirst" : "CantileverFirst") +
                                    (std::get<1>(I.param) ? "_OnTheGround" : "_AStoreyUp");
                         });

}  // namespace

namespace {

// Small frames drawn by a seeded generator: a cantilever with a beam drawn
// to its tip, a beam framing into a girder's span (a T) and an L corner
// over a post; girders and beams of 150, 240 and 300 depth, spans of 1,820
// or 2,730, each beam loaded with 1,000 N at its middle. Each frame is
// built six times in one model, 50 m apart: as drawn, with its records
// reversed, rotated, moved 1,000 km off and turned a quarter, and with
// each beam end moved 0.5 mm along or across (or left), in its order and
// reversed. Any record order and rigid motion give the same support forces
// and moments; a hair moves each load and support by 0.5 mm at most, so a
// support force by at most the frame's 2,000 N moved 1 mm over the
// shortest post spacing, 2,000 × 1 / 910 < 2.2 N, and a moment by at most
// 2,000 × 1 = 2,000 N·mm (not asked of the L over a post, below).
struct TGenBeam {
    TPoint2D S, E;
    double Depth;
};
struct TGenFrame {
    std::string Text;  // printed when a frame fails
    std::vector<TPoint2D> Posts;
    std::vector<TGenBeam> Beams;
    bool OverAPost = false;
};

TGenFrame GeneratedFrame(std::mt19937& Rng) {
    auto pick = [&](std::initializer_list<double> L) {
        return *(L.begin() + std::uniform_int_distribution<size_t>(0, L.size() - 1)(Rng));
    };
    const int kind = std::uniform_int_distribution<int>(0, 2)(Rng);
    const double lg = pick({1820, 2730}), lb = pick({1820, 2730});
    const double dg = pick({150, 240, 300}), db = pick({150, 240, 300});
    TGenFrame f;
    char text[160];
    if (kind == 0) {
        const double back = pick({910, 1365});
        f.Posts = {{0, 0}, {back, 0}, {lg, lb}};
        f.Beams = {{{0, 0}, {lg, 0}, dg}, {{lg, 0}, {lg, lb}, db}};
        std::snprintf(text, sizeof text, "tip: girder %g on posts 0, %g, depth %g; beam %g north, depth %g", lg, back, dg,
                      lb, db);
    } else if (kind == 1) {
        const double at = pick({lg / 2, lg / 4});
        f.Posts = {{0, 0}, {lg, 0}, {at, lb}};
        f.Beams = {{{0, 0}, {lg, 0}, dg}, {{at, 0}, {at, lb}, db}};
        std::snprintf(text, sizeof text, "T: girder %g depth %g; beam at %g, %g north, depth %g", lg, dg, at, lb, db);
    } else {
        f.Posts = {{0, 0}, {lg, 0}, {0, lb}};
        f.Beams = {{{0, 0}, {lg, 0}, dg}, {{0, 0}, {0, lb}, db}};
        f.OverAPost = true;
        std::snprintf(text, sizeof text, "L over a post: girder %g depth %g; beam %g north, depth %g", lg, dg, lb, db);
    }
    f.Text = text;
    return f;
}

// Each beam end moved 0.5 mm along its beam or across it, or left.
TGenFrame Haired(const TGenFrame& F, std::mt19937& Rng) {
    TGenFrame h = F;
    h.Text += "; ends moved";
    for (TGenBeam& b : h.Beams) {
        const double len = std::hypot(b.E.X - b.S.X, b.E.Y - b.S.Y);
        const TPoint2D along{(b.E.X - b.S.X) / len, (b.E.Y - b.S.Y) / len}, across{-along.Y, along.X};
        for (TPoint2D* p : {&b.S, &b.E}) {
            const int how = std::uniform_int_distribution<int>(0, 4)(Rng);
            const double s = how % 2 == 0 ? 0.5 : -0.5;
            const TPoint2D d = how == 0 ? TPoint2D{0, 0} : how <= 2 ? along : across;
            p->X += s * d.X, p->Y += s * d.Y;
            char t[48];
            std::snprintf(t, sizeof t, " (%g, %g)", s * d.X, s * d.Y);
            h.Text += how == 0 ? " (0, 0)" : t;
        }
    }
    return h;
}

class GeneratedCorners : public SectionCorners {
protected:
    struct TCopy {
        std::vector<int32_t> Beams;  // in the frame's order
    };
    // The frame at Origin, turned a quarter when Turn, its records in the
    // order of Order (posts and beams numbered together, posts first).
    TCopy Place(const TGenFrame& F, const TPoint2D& Origin, bool Turn, const std::vector<size_t>& Order, bool Ground) {
        const Byte storey = Ground ? 1 : 2, level = static_cast<Byte>(storey + 1);
        auto at = [&](const TPoint2D& P) {
            return Turn ? TPoint2D{Origin.X - P.Y, Origin.Y + P.X} : TPoint2D{Origin.X + P.X, Origin.Y + P.Y};
        };
        TCopy c;
        c.Beams.assign(F.Beams.size(), 0);
        for (const size_t k : Order) {
            if (k < F.Posts.size()) {
                const TPoint2D p = at(F.Posts[k]);
                CornerPost(p.X, p.Y, storey);
                continue;
            }
            const TGenBeam& b = F.Beams[k - F.Posts.size()];
            const TPoint2D s = at(b.S), e = at(b.E);
            c.Beams[k - F.Posts.size()] = CornerBeam(s.X, s.Y, e.X, e.Y, level, b.Depth);
            PointLoad(c.Beams[k - F.Posts.size()], (s.X + e.X) / 2, (s.Y + e.Y) / 2, 1000);
        }
        return c;
    }
    // Each beam's support forces, smallest first, and its extreme moment.
    std::vector<std::vector<double>> Results(const TCopy& C) {
        std::vector<std::vector<double>> r;
        for (const int32_t b : C.Beams) {
            std::vector<double> g = SupportLoads(b);
            std::sort(g.begin(), g.end());
            g.push_back(ExtremeMoment(b));
            r.push_back(g);
        }
        return r;
    }
};

class GeneratedCornerFrames : public GeneratedCorners, public ::testing::WithParamInterface<int> {};

TEST_P(GeneratedCornerFrames, AnyRecordOrderAndRigidMotionGiveTheSameForces) {
    const int n = GetParam();
    std::mt19937 rng(271000u + static_cast<unsigned>(n));
    {
        const TGenFrame f = GeneratedFrame(rng), h = Haired(f, rng);
        const bool ground = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
        const size_t count = f.Posts.size() + f.Beams.size();
        std::vector<size_t> order(count), reversed, rotated(count);
        for (size_t k = 0; k < count; ++k) order[k] = k;
        reversed.assign(order.rbegin(), order.rend());
        const size_t by = 1 + std::uniform_int_distribution<size_t>(0, count - 2)(rng);
        for (size_t k = 0; k < count; ++k) rotated[k] = order[(k + by) % count];
        const TCopy asDrawn = Place(f, {0, 0}, false, order, ground);
        const TCopy back = Place(f, {50000, 0}, false, reversed, ground);
        const TCopy round = Place(f, {100000, 0}, false, rotated, ground);
        const TCopy far = Place(f, {1e9, -1e9}, true, order, ground);
        const TCopy hair = Place(h, {150000, 0}, false, order, ground);
        const TCopy hairBack = Place(h, {200000, 0}, false, reversed, ground);
        Run();
        const std::string what = "frame " + std::to_string(n) + (ground ? ", on the ground: " : ", a storey up: ") + f.Text;
        const auto base = Results(asDrawn);
        auto same = [&](const TCopy& C, const char* How, double Force, double Moment,
                        const std::vector<std::vector<double>>& Than) {
            const auto r = Results(C);
            for (size_t b = 0; b < r.size(); ++b) {
                ASSERT_EQ(r[b].size(), Than[b].size()) << what << ", " << How << ", beam " << b;
                for (size_t k = 0; k + 1 < r[b].size(); ++k)
                    EXPECT_NEAR(r[b][k], Than[b][k], Force) << what << ", " << How << ", beam " << b << ", support " << k;
                EXPECT_NEAR(r[b].back(), Than[b].back(), Moment) << what << ", " << How << ", beam " << b << ", moment";
            }
        };
        same(back, "records reversed", 0.011, 0.5, base);
        same(round, "records rotated", 0.011, 0.5, base);
        same(far, "moved far and turned", 0.011, 0.5, base);
        // Over a post a hair still moves a beam end off the post onto the
        // other beam: left to the reach the post contacts share.
        if (!f.OverAPost) same(hair, h.Text.c_str(), 2.2, 2000, base);
        same(hairBack, "ends moved, records reversed", 0.011, 0.5, Results(hair));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, GeneratedCornerFrames, ::testing::Range(0, 1000));

}  // namespace
