#include "model/outlines/post_faces.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "model/outlines/member_outlines.h"

namespace {

// The compass face an edge of a ring looks to, read from the ring itself:
// the direction from the centre to the edge's middle, to the nearest
// quarter (0 south, 1 east, 2 north, 3 west).
int FaceSeen(const std::array<TPoint2D, 5>& Ring, int Edge) {
    const TPoint2D& a = Ring[static_cast<size_t>(Edge)];
    const TPoint2D& b = Ring[static_cast<size_t>(Edge + 1)];
    const double deg = std::atan2((a.Y + b.Y) / 2, (a.X + b.X) / 2) * 180 / std::numbers::pi;
    const int east = static_cast<int>(std::lround(deg / 90));  // 0 east, 1 north, -1 south, +-2 west
    return ((east + 1) % 4 + 4) % 4;
}

// A 105 x 210 post turned in the plan: the edge each face names looks to
// that face, and an edge's face names it back. The quarter turns begin at
// 45 degrees as the machining takes them.
TEST(PostFaces, EachFaceIsTheEdgeThatLooksThatWay) {
    struct TCase {
        double Angle;
        int Turns;
    } cases[] = {{0, 0},    {300, 0}, {449, 0},  {450, 1},  {900, 1}, {1800, 2}, {2700, 3},
                 {-450, 0}, {-451, 3}, {-900, 3}, {4500, 1}, {1349, 1}, {3000, 3}};
    for (const TCase& c : cases) {
        EXPECT_EQ(PostQuarterTurns(c.Angle), c.Turns) << c.Angle;
        std::array<TPoint2D, 5> ring{};
        PointMemberOutline({0, 0}, ring, 10500, 21000, c.Angle);
        // At 45 degrees an edge looks between two faces: only the turns say.
        const bool between = std::fmod(std::fabs(c.Angle), 900) == 450;
        for (int f = 0; f < 4; ++f) {
            const TPostFace face = PostFaceAt(f);
            const int edge = PostEdgeOfFace(face, c.Angle);
            if (!between) {
                EXPECT_EQ(FaceSeen(ring, edge), f) << c.Angle << " face " << f;
            }
            EXPECT_EQ(PostFaceOfEdge(edge, c.Angle), face) << c.Angle << " face " << f;
        }
        const double foot = PostFootAngle(c.Angle);
        EXPECT_GE(foot, -450) << c.Angle;
        EXPECT_LT(foot, 450) << c.Angle;
    }
}

TEST(PostFaces, TheSensesOfThePlanDirections) {
    EXPECT_EQ(PostFaceOfSense(0, true), TPostFace::East);
    EXPECT_EQ(PostFaceOfSense(0, false), TPostFace::West);
    EXPECT_EQ(PostFaceOfSense(1, true), TPostFace::North);
    EXPECT_EQ(PostFaceOfSense(1, false), TPostFace::South);
    EXPECT_EQ(PostFaceAt(-1), TPostFace::West);
    EXPECT_EQ(PostFaceAt(5), TPostFace::East);
}

}  // namespace
