#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/settings/roof_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "roof/geometry/post_snapshot.h"
#include "roof/tests/roof_fixture.h"

namespace {

struct TPosts : TRoofFixture {
    TPosts() { M->LevelHeights = {0, 0, 300000, 600000, 600000, 600000, 600000}; }
    ~TPosts() { ClearPostSnapshot(); }
    int32_t Column(TPoint2D pos, double w, double d, double angle = 0, Byte lo = 1, Byte hi = 2, double head = 0,
                   Byte kind = 0) {
        TColmRec c{};
        c.Pos = pos;
        c.Width = w;
        c.Depth = d;
        c.Angle = angle;
        c.FloorLo = lo;
        c.FloorHi = hi;
        c.Z2 = head;
        c.ColmType = kind;
        c.Mark = 1;
        return M->Columns.Append(c);
    }
    int32_t Strut(TPoint2D pos, Byte lo, Byte hi) {
        TTukaRec t{};
        t.Pos = pos;
        t.Width = t.Depth = 10500;
        t.Floor1 = lo;
        t.Floor2 = hi;
        t.Mark = 2;
        return M->Tuka.Append(t);
    }
};

bool Near(const TPoint2D& p, double x, double y) { return std::fabs(p.X - x) < 1e-6 && std::fabs(p.Y - y) < 1e-6; }

}  // namespace

// Worked by hand: a is 105 x 105 at the origin, b 120 x 105 at (2000, 20) mm.
// b's facing side is at 2000 - 60 = 1940 mm, a's at 52.5 mm; their overlap
// in y runs from max(-52.5, 20 - 52.5) to min(52.5, 20 + 52.5).
TEST(PostGapSegments, FacingPosts) {
    struct Case {
        const char* what;
        TPoint2D b;
        double bw, bd, bangle;
        bool ok;
        std::array<std::array<double, 4>, 3> segs;
    } cases[] = {
        {"side by side", {200000, 2000}, 12000, 10500, 0, true,
         {{{5250, -3250, 194000, -3250}, {5250, 1000, 194000, 1000}, {5250, 5250, 194000, 5250}}}},
        {"b above a", {0, 100000}, 10500, 10500, 0, true,
         {{{5250, 5250, 5250, 94750}, {0, 5250, 0, 94750}, {-5250, 5250, -5250, 94750}}}},
        {"b turned 90 degrees: its width lies along y", {200000, 0}, 12000, 10500, 900, true,
         {{{5250, -5250, 194750, -5250}, {5250, 0, 194750, 0}, {5250, 5250, 194750, 5250}}}},
        {"45 degrees to each other", {200000, 0}, 10500, 10500, 450, false, {}},
        {"diagonal neighbours", {200000, 200000}, 10500, 10500, 0, false, {}},
        {"overlapping", {5000, 0}, 10500, 10500, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPosts p;
        p.Column({0, 0}, 10500, 10500);
        p.Column(c.b, c.bw, c.bd, c.bangle);
        BuildPostSnapshot(Model(), 1);
        ASSERT_EQ(PostSnapshot().size(), 2u);
        std::array<TSegment2D, 3> s{};
        EXPECT_EQ(PostGapSegments(1, 2, s), c.ok);
        if (!c.ok) {
            EXPECT_EQ(s[0].P1.X, 0);  // left as it was
            continue;
        }
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_TRUE(Near(s[k].P1, c.segs[k][0], c.segs[k][1])) << k << ": " << s[k].P1.X << ", " << s[k].P1.Y;
            EXPECT_TRUE(Near(s[k].P2, c.segs[k][2], c.segs[k][3])) << k << ": " << s[k].P2.X << ", " << s[k].P2.Y;
        }
    }
}

TEST(PostGapSegments, TooSmallArray) {
    TPosts p;
    p.Column({0, 0}, 10500, 10500);
    p.Column({100000, 0}, 10500, 10500);
    BuildPostSnapshot(Model(), 1);
    std::array<TSegment2D, 2> s{};
    EXPECT_THROW(PostGapSegments(1, 2, s), Exception);
}

// Which posts stand on storey 2, and every mark cleared afterwards.
TEST(PostSnapshot, PostsOfTheStorey) {
    TPosts p;
    p.Column({0, 0}, 10500, 10500, 0, 1, 3);                   // through storey 2
    p.Column({100000, 0}, 10500, 10500, 0, 1, 2);              // ends at 2
    p.Column({200000, 0}, 10500, 10500, 0, 2, 2, 0);           // on 2, head 0
    p.Column({300000, 0}, 10500, 10500, 0, 2, 2, -100);        // on 2, head below its level
    p.Column({400000, 0}, 10500, 10500, 0, 0, 1, 320000, 3);   // free-standing, head above storey 2's level
    p.Column({500000, 0}, 10500, 10500, 0, 0, 1, 10000, 3);    // free-standing, head below it
    p.Column({600000, 0}, 10500, 10500, 0, 3, 4);              // above
    p.Strut({700000, 0}, 2, 3);
    p.Strut({800000, 0}, 3, 3);
    BuildPostSnapshot(Model(), 2);
    std::vector<double> xs;
    for (const TPostSnapshotRec& r : PostSnapshot()) xs.push_back(+r.Pos.X);
    EXPECT_EQ(xs, (std::vector<double>{0, 100000, 200000, 400000, 700000}));
    EXPECT_EQ(+PostSnapshot().back().Kind, 15);
    for (int32_t i = 1; i <= p.M->Columns.Count(); ++i) EXPECT_EQ(+p.M->Columns[i].Mark, 0);
    for (int32_t i = 1; i <= p.M->Tuka.Count(); ++i) EXPECT_EQ(+p.M->Tuka[i].Mark, 0);

    EXPECT_EQ(FindPostSnapshotNear({101000, 0}, 5000), 2);
    EXPECT_EQ(FindPostSnapshotNear({150000, 0}, 5000), 0);
    EXPECT_EQ(FindRecordOfPostSnapshot(Model(), 2), 2);
    EXPECT_EQ(FindRecordOfPostSnapshot(Model(), 5), 1);  // the first strut
    Double w = 0, d = 0;
    TPoint2D c{};
    GetPostSnapshotShape(4, w, d, c);
    EXPECT_EQ(c.X, 400000);
    EXPECT_EQ(w, 10500);
}

// A beam entered from post centre to post centre ends on the posts' facing
// sides; with "部材架け位置" 0 through mode 99 it stays on the centres; an
// end that would leave every roof face goes back.
TEST(PostSnapshot, TrimMemberEndsAtPosts) {
    TPosts p;
    const int32_t keta = p.Eave({-100000, -100000}, {1100000, -100000});
    p.RoofBody(0, 0);
    p.Faces(keta, {{-100000, -100000}, {1100000, -100000}, {1100000, 100000}, {-100000, 100000}}, 0);
    p.Column({0, 0}, 10500, 10500);
    p.Column({1000000, 0}, 12000, 12000);
    BuildPostSnapshot(Model(), 1);
    const TRoofSettings saved = gRoofSettings;
    {
        TPoint2D a{0, 0}, b{1000000, 0};
        TrimMemberEndsAtPosts(Model(), 1, 1, a, b);
        EXPECT_TRUE(Near(a, 5250, 0)) << a.X;
        EXPECT_TRUE(Near(b, 994000, 0)) << b.X;
    }
    {
        gRoofSettings.MemberBearingPos = 0;
        TPoint2D a{1000, 0}, b{999000, 0};
        TrimMemberEndsAtPosts(Model(), 1, 99, a, b);
        EXPECT_TRUE(Near(a, 0, 0));
        EXPECT_TRUE(Near(b, 1000000, 0));
    }
    {
        gRoofSettings.MemberBearingPos = 3;
        gRoofSettings.MemberBearingValue = 3000;
        TPoint2D a{0, 0}, b{1000000, 0};
        TrimMemberEndsAtPosts(Model(), 1, 99, a, b);
        EXPECT_TRUE(Near(a, 3000, 0));
        EXPECT_TRUE(Near(b, 997000, 0));
    }
    gRoofSettings = saved;
    {
        // Farther than the post's size from the centre: not trimmed.
        TPoint2D a{20000, 0}, b{1000000, 0};
        TrimMemberEndsAtPosts(Model(), 1, 1, a, b);
        EXPECT_TRUE(Near(a, 20000, 0));
    }
    {
        // Without roof faces on the storey both ends return.
        TPoint2D a{0, 0}, b{1000000, 0};
        TrimMemberEndsAtPosts(Model(), 2, 1, a, b);
        EXPECT_TRUE(Near(a, 0, 0));
        EXPECT_TRUE(Near(b, 1000000, 0));
    }
}

// Mode 0 puts an end on the centre of the post it takes: of the posts on the
// member's line, the first in the snapshot's order, then each nearer to the
// end by 0.0001 or more. Worked by hand for posts on y = 0 before the start
// of a member from (0, 0): at 3,000.00008 and 3,000 the second is only
// 0.00008 nearer, so the first stays; at 3,000.00016, 3,000.00008 and 3,000
// the third is 0.00016 nearer than the first and is taken, although the
// second lies within 0.0001 of it. A post 3 m wide whose centre lies 2 m
// from the end still takes it (nearer than its width); a 105 post there
// does not.
TEST(PostSnapshot, AnEndTakesThePostAScanInSnapshotOrderTakes) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> posts;  // x on y = 0, width and depth
        double a;                                      // where the start goes
    } cases[] = {
        {"the second nearer by less than 0.0001", {{3000.00008, 10500}, {3000, 10500}}, 3000.00008},
        {"the third nearer than the first by 0.00016", {{3000.00016, 10500}, {3000.00008, 10500}, {3000, 10500}}, 3000},
        {"the nearer first", {{3000, 10500}, {3000.00008, 10500}, {2999.99992, 10500}}, 3000},
        {"a far post after a near one", {{3000, 10500}, {900000, 10500}}, 3000},
        {"a post 3 m wide 2 m away", {{200000, 300000}}, 200000},
        {"a 105 post 2 m away", {{200000, 10500}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPosts p;
        const int32_t keta = p.Eave({-100000, -100000}, {1100000, -100000});
        p.RoofBody(0, 0);
        p.Faces(keta, {{-100000, -100000}, {1100000, -100000}, {1100000, 100000}, {-100000, 100000}}, 0);
        // A crowd of posts off the line, so that the snapshot is read through its grid.
        for (int i = 0; i < 300; ++i) p.Column({1000.0 * i, 50000}, 10500, 10500);
        for (const auto& [x, size] : c.posts) p.Column({x, 0}, size, size);
        BuildPostSnapshot(Model(), 1);
        TPoint2D a{0, 0}, b{1000000, 0};
        TrimMemberEndsAtPosts(Model(), 1, 0, a, b);
        EXPECT_EQ(a.X, c.a);
        EXPECT_EQ(a.Y, 0);
    }
}
