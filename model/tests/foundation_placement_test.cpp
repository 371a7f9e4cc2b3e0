#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "model/generation/foundation_bases.h"
#include "model/generation/foundation_placement.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace foundation_placement_test {

namespace {

using TSpans = std::vector<std::pair<Double, Double>>;

void Strip(BuildingModel& m, TPoint2D a, TPoint2D b, Double w = 12000) {
    const int32_t k = m.NunoKiso.Append();
    m.NunoKiso[k].ID = k;
    m.NunoKiso[k].Width = w;
    m.NunoKiso[k].Line = {a, b};
}

// The x spans of the strip foundations lying on y = 0, sorted.
TSpans StripsOnXAxis(BuildingModel& m) {
    TSpans v;
    for (int32_t i = 1; i <= m.NunoKiso.Count(); ++i) {
        TNunoKisoRec r = m.NunoKiso[i];
        if (r.Line.P1.Y != 0 || r.Line.P2.Y != 0) continue;
        const Double a = r.Line.P1.X, b = r.Line.P2.X;
        v.emplace_back(std::min(a, b), std::max(a, b));
    }
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

TEST(FoundationPlacement, StripFoundationFillsOnlyTheFreeStretches) {
    // Hand figures: 120 mm foundations have faces 60 mm either side of their
    // centre lines; pieces run between the faces.
    const struct {
        const char* what;
        std::vector<TSegment2D> existing;
        TPoint2D a, b;
        int wantCount;
        TSpans want;
    } cases[] = {
        {"across two perpendicular ones",
         {{{182000, -91000}, {182000, 91000}}, {{273000, -91000}, {273000, 91000}}},
         {0, 0}, {364000, 0}, 3, {{0, 176000}, {188000, 267000}, {279000, 364000}}},
        {"beside an existing one on the same line",
         {{{0, 0}, {182000, 0}}}, {0, 0}, {364000, 0}, 1, {{0, 182000}, {182000, 364000}}},
        {"over the full length of an existing one", {{{0, 0}, {364000, 0}}}, {0, 0}, {364000, 0}, 0,
         {{0, 364000}}},
        {"L corner: start moves to the outer face", {{{0, 0}, {0, 182000}}}, {0, 0}, {364000, 0}, 1,
         {{-6000, 364000}}},
        {"a piece under 10 mm is dropped", {{{182000, -91000}, {182000, 91000}}}, {175500, 0}, {364000, 0}, 1,
         {{188000, 364000}}},
        {"a start inside a crossing one moves to its face", {{{182000, -91000}, {182000, 91000}}}, {180000, 0},
         {364000, 0}, 1, {{188000, 364000}}},
        {"a member at 45 degrees is ignored", {{{100000, -50000}, {200000, 50000}}}, {0, 0}, {364000, 0}, 1,
         {{0, 364000}}},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        for (const TSegment2D& s : c.existing) Strip(*m, s.P1, s.P2);
        EXPECT_EQ(PlaceStripFoundation(Model(), c.a, c.b, 12000, 0), c.wantCount) << c.what;
        EXPECT_EQ(StripsOnXAxis(*m), c.want) << c.what;
    }
}

TEST(FoundationPlacement, StripFoundationRecordsCarryTheirValues) {
    TScopedModel m;
    const int32_t g = m->GroundBeams.Append();
    m->GroundBeams[g].Width = 30000;
    m->GroundBeams[g].Attr25 = -11000;
    m->GroundBeams[g].Line = {{0, 0}, {100000, 0}};
    ASSERT_EQ(PlaceStripFoundation(Model(), {0, 0}, {364000, 0}, 12000, 4000), 1);
    TNunoKisoRec r = m->NunoKiso[1];
    EXPECT_EQ(+r.Width, 12000);
    EXPECT_EQ(+r.Attr17, -11000);  // the ground beam under it
    EXPECT_EQ(+r.Attr25, 4000);
    EXPECT_GT(+r.ID, 0);
}

TEST(FoundationPlacement, CoveredSpansNestAndOverwrite) {
    TCoveredSpanList l;
    AddCoveredSpan(l, 1, 0, 100);
    AddCoveredSpan(l, 1, 10, 50);    // inside: dropped
    AddCoveredSpan(l, 2, -10, 200);  // holds the first: overwrites it
    AddCoveredSpan(l, 1, 150, 300);  // overlaps without nesting: appended
    ASSERT_EQ(l.Items.size(), 2u);
    EXPECT_EQ(l.Items[0].Lo, -10);
    EXPECT_EQ(l.Items[0].Hi, 200);
    EXPECT_EQ(+l.Items[0].Kind, 2);
    EXPECT_EQ(l.Items[1].Lo, 150);
}

// A long line crossing many members: each span still nests in the first
// earlier one that holds it or overwrites the first it holds, and the
// spans sort as the placements' exchange loop leaves them, equal lower ends
// included. The reference is the rule read over every span.
TEST(FoundationPlacement, CoveredSpansOfALongLineNestAndSortAsEverySpanRead) {
    const auto reference = [](std::vector<TCoveredSpan>& V, Byte Kind, Double Lo, Double Hi) {
        const auto le = [](Double A, Double B) { return A < B || std::fabs(A - B) < 1e-4; };
        for (TCoveredSpan& s : V) {
            if (le(s.Lo, Lo) && le(Hi, s.Hi)) return;
            if (le(Lo, s.Lo) && le(s.Hi, Hi)) {
                s = {Lo, Hi, 0, Kind};
                return;
            }
        }
        V.push_back({Lo, Hi, 0, Kind});
    };
    const auto same = [](const std::vector<TCoveredSpan>& A, const std::vector<TCoveredSpan>& B) {
        if (A.size() != B.size()) return false;
        const auto eq = [](Double X, Double Y) { return X == Y || (std::isnan(X) && std::isnan(Y)); };
        for (size_t i = 0; i < A.size(); ++i)
            if (!eq(A[i].Lo, B[i].Lo) || !eq(A[i].Hi, B[i].Hi) || A[i].Kind != B[i].Kind) return false;
        return true;
    };
    // 60 crossing foundations of 150 mm every 910 mm on a line of 54.6 m
    // (units of 0.01 mm), then: one holding the 3rd to the 5th (from 1,820
    // - 75 to 3,640 + 75 mm) overwrites the 3rd only; one a unit inside the
    // 10th at both ends is dropped; one a millimetre longer than the 20th
    // at one end holds it and overwrites it; one shifted a millimetre off
    // the 30th is appended; a span of the whole line overwrites the first.
    {
        TCoveredSpanList l;
        for (int k = 0; k < 60; ++k) AddCoveredSpan(l, 1, k * 91000.0 - 7500, k * 91000.0 + 7500);
        ASSERT_EQ(l.Items.size(), 60u);
        AddCoveredSpan(l, 2, 2 * 91000.0 - 7500, 4 * 91000.0 + 7500);
        EXPECT_EQ(l.Items.size(), 60u);
        EXPECT_EQ(+l.Items[2].Kind, 2);
        EXPECT_EQ(l.Items[2].Hi, 4 * 91000.0 + 7500);
        EXPECT_EQ(l.Items[3].Lo, 3 * 91000.0 - 7500);
        AddCoveredSpan(l, 3, 9 * 91000.0 - 7499, 9 * 91000.0 + 7499);
        EXPECT_EQ(l.Items.size(), 60u);
        EXPECT_EQ(+l.Items[9].Kind, 1);
        AddCoveredSpan(l, 3, 20 * 91000.0 - 7600, 20 * 91000.0 + 7500);
        EXPECT_EQ(l.Items.size(), 60u);
        EXPECT_EQ(+l.Items[20].Kind, 3);
        // A millimetre beside the 30th, overlapping it: neither nests.
        AddCoveredSpan(l, 4, 30 * 91000.0 - 7400, 30 * 91000.0 + 7600);
        EXPECT_EQ(l.Items.size(), 61u);
        AddCoveredSpan(l, 5, -10000, 60 * 91000.0);
        EXPECT_EQ(+l.Items[0].Kind, 5);
        EXPECT_EQ(l.Items.size(), 61u);
    }
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> at(0, 400), width(0, 30);
        TCoveredSpanList l;
        std::vector<TCoveredSpan> want;
        for (int n = 0; n < 600; ++n) {
            // Ends on a 1,000-unit lattice, some a unit or a tolerance off,
            // long ones now and then, and ends that are not numbers.
            Double lo = at(rng) * 1000.0, hi = lo + width(rng) * 1000.0;
            if (n % 11 == 3) hi = lo + 300000.0 + at(rng) * 1000.0;
            if (n % 5 == 1) lo += (n % 2 ? 1 : 5e-5);
            if (n % 97 == 50) hi = NAN;
            const Byte kind = static_cast<Byte>(n % 3);
            AddCoveredSpan(l, kind, lo, hi);
            reference(want, kind, lo, hi);
            ASSERT_TRUE(same(l.Items, want)) << seed << " " << n;
        }
        // The exchange loop on the lower ends, many equal.
        for (size_t i = 0; i + 1 < want.size(); ++i)
            for (size_t j = i + 1; j < want.size(); ++j)
                if (want[j].Lo < want[i].Lo) std::swap(want[i], want[j]);
        SortCoveredSpans(l);
        EXPECT_TRUE(same(l.Items, want)) << seed;
    }
}

TEST(FoundationPlacement, BlocksStopAtStripFoundationsAndReadTheSillAbove) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    Strip(*m, {182000, -91000}, {182000, 91000});
    const int32_t s = m->Sills.Append();
    m->Sills[s].Width = 10500;
    m->Sills[s].Depth = 10500;
    m->Sills[s].Z = 0;
    m->Sills[s].Line = {{0, 0}, {364000, 0}};
    EXPECT_EQ(PlaceFoundationBlocks(Model(), {0, 0}, {364000, 0}, 10000, 20000, 40000), 2);
    TKisoBlockRec b = m->KisoBlocks[1];
    EXPECT_EQ(+b.Line.P2.X, 176000);
    EXPECT_EQ(+b.Attr42, 45000 - 10500);  // level 1 + sill offset - sill height
    EXPECT_EQ(+b.Attr34, 0);
}

TEST(FoundationPlacement, DampersLieOnTheirFoundation) {
    const struct {
        const char* what;
        TPoint2D a, b;
        bool want;
    } cases[] = {
        {"on the centre line", {50000, 0}, {98000, 0}, true},
        {"start 0.4 units off still counts", {50000, 0.4}, {98000, 0.4}, true},
        {"start 0.6 units off", {50000, 0.6}, {98000, 0.6}, false},
        {"end 10 units off the start's distance", {50000, 0}, {98000, 10}, false},
        {"touching the foundation's end", {152000, 0}, {182000, 0}, true},
        {"beyond the foundation's end", {160000, 0}, {190000, 0}, false},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        Strip(*m, {0, 0}, {182000, 0});
        EXPECT_EQ(PlaceDamper(Model(), 1, c.a, c.b, 48000, 20000, 0, -13000), c.want) << c.what;
    }
    TScopedModel m;
    Strip(*m, {0, 0}, {182000, 0});
    ASSERT_TRUE(PlaceDamper(Model(), 1, {10000, 0}, {58000, 0}, 48000, 20000, 1, -13000));
    EXPECT_FALSE(PlaceDamper(Model(), 1, {50000, 0}, {98000, 0}, 48000, 20000, 1, -13000));  // overlaps the first
    EXPECT_FALSE(PlaceDamper(Model(), 2, {50000, 0}, {98000, 0}, 48000, 20000, 1, -13000));  // no such foundation
    TDamperRec d = m->Dampers[1];
    EXPECT_EQ(+d.Attr25, 12000);  // the carrying foundation's thickness
}

TEST(FoundationPlacement, FoundationPostsBetweenFloorAndFoundation) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    const int32_t s = m->Sleepers.Append();
    m->Sleepers[s].Width = 9000;
    m->Sleepers[s].Depth = 9000;
    m->Sleepers[s].Z = 0;
    m->Sleepers[s].Line = {{0, 0}, {364000, 0}};
    Strip(*m, {0, -50000}, {364000, -50000});  // too far to carry
    ASSERT_TRUE(PlaceFoundationPost(Model(), {100000, 0}, {100000, 0}, 0, 1, 2, 3, 9000, 9000));
    TKisoTukaRec p = m->KisoTuka[1];
    EXPECT_EQ(+p.Z2, 45000 - 9000);  // under the sleeper
    EXPECT_EQ(+p.Z1, 0);             // no foundation below
    // Clearances: two small posts need 200 mm, a small and a large one 212.5 mm.
    EXPECT_FALSE(PlaceFoundationPost(Model(), {119000, 0}, {119000, 0}, 0, 1, 2, 3, 9000, 9000));
    EXPECT_TRUE(PlaceFoundationPost(Model(), {120000, 0}, {120000, 0}, 0, 1, 2, 3, 9000, 9000));
    EXPECT_FALSE(PlaceFoundationPost(Model(), {141000, 0}, {141000, 0}, 1, 1, 2, 3, 9000, 9000));
    EXPECT_TRUE(PlaceFoundationPost(Model(), {141250, 0}, {141250, 0}, 1, 1, 2, 3, 9000, 9000));
    // Nothing above: the top is level 1.
    EXPECT_TRUE(PlaceFoundationPost(Model(), {0, 100000}, {0, 100000}, 0, 1, 2, 3, 9000, 9000));
    p = m->KisoTuka[4];
    EXPECT_EQ(+p.Z2, 45000);
}

// A mat entered with the panel's defaults: GLからの深さD −100 (its underside
// 100 below ground) and 厚d 180, so its top stands 80 above ground. Blocks
// laid on it and posts standing on it take that top.
TEST(FoundationPlacement, BlocksAndPostsStandOnTheMatTop) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    TBetaKisoRec mat{};
    mat.ZTop = -10000, mat.ZBottomAdd = -18000;
    mat.P1 = {0, -91000}, mat.P2 = {364000, 91000};
    ASSERT_TRUE(AddMatFoundationRec(Model(), mat));
    EXPECT_EQ(+MatTopLevel(m->BetaKiso[1]), 8000);
    const int32_t s = m->Sleepers.Append();
    m->Sleepers[s].Width = 9000;
    m->Sleepers[s].Depth = 9000;
    m->Sleepers[s].Z = 0;
    m->Sleepers[s].Line = {{0, 0}, {364000, 0}};
    ASSERT_EQ(PlaceFoundationBlocks(Model(), {0, 0}, {364000, 0}, 10000, 20000, 40000), 1);
    EXPECT_EQ(+m->KisoBlocks[1].Attr34, 8000);
    ASSERT_TRUE(PlaceFoundationPost(Model(), {100000, 0}, {100000, 0}, 0, 1, 2, 3, 9000, 9000));
    EXPECT_EQ(+m->KisoTuka[1].Z2, 45000 - 9000);
    EXPECT_EQ(+m->KisoTuka[1].Z1, 8000);
    // Refitted after a change under the post, it keeps the mat's top.
    m->KisoTuka[1].Z1 = 0;
    UpdateFoundationPostBases(Model());
    EXPECT_EQ(+m->KisoTuka[1].Z1, 8000);
}


// Mats entered as the panel keeps them (the underside's level GLからの深さD and
// the thickness 厚d negated), their tops at D + d: above ground (D −100,
// d 180: +80), at ground (D −150, d 150: 0) and wholly below it (D −200,
// d 150: −50). A block laid over the mat and a post standing on it take
// that top, wherever it lies against the ground.
TEST(FoundationPlacement, BlocksAndPostsTakeTheMatTopAboveAtOrBelowGround) {
    const struct {
        const char* what;
        Double D, d, top;
    } cases[] = {
        {"above ground", -10000, 18000, 8000},
        {"at ground", -15000, 15000, 0},
        {"below ground", -20000, 15000, -5000},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        TBetaKisoRec mat{};
        mat.ZTop = c.D, mat.ZBottomAdd = -c.d;
        mat.P1 = {0, -91000}, mat.P2 = {364000, 91000};
        ASSERT_TRUE(AddMatFoundationRec(Model(), mat));
        const int32_t s = m->Sleepers.Append();
        m->Sleepers[s].Width = 9000;
        m->Sleepers[s].Depth = 9000;
        m->Sleepers[s].Line = {{0, 0}, {364000, 0}};
        ASSERT_EQ(PlaceFoundationBlocks(Model(), {0, 0}, {364000, 0}, 10000, 20000, 40000), 1) << c.what;
        EXPECT_EQ(+m->KisoBlocks[1].Attr34, c.top) << c.what;
        ASSERT_TRUE(PlaceFoundationPost(Model(), {100000, 0}, {100000, 0}, 0, 1, 2, 3, 9000, 9000)) << c.what;
        EXPECT_EQ(+m->KisoTuka[1].Z1, c.top) << c.what;
        EXPECT_EQ(+m->KisoTuka[1].Z2, 45000 - 9000) << c.what;
    }
}

}  // namespace foundation_placement_test
