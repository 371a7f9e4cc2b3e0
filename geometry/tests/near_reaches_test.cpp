#include "geometry/near_reaches.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/tolerance.h"

namespace {

// Each rule's reach for the sizes a house is drawn with, worked by hand in
// mm (the plan's 0.01 mm where the rule is fixed), and a distance a
// millimetre inside it, exactly at it and a millimetre outside it: met,
// met, not met, as the callers compare (at most the reach, within 1e-4).
struct TReachCase {
    const char* Rule;
    double Reach;  // from the rule
    double Hand;   // the same by hand
    double Mm;     // a millimetre in the rule's units
};

bool Meets(double Distance, double Reach) { return LessEqEps(Distance, Reach, 1e-4); }

TEST(NearReaches, EachRuleMeetsInsideAndAtItsReachAndNotAMillimetreBeyond) {
    const TReachCase cases[] = {
        // A 105 beam's end past a side's corner: 105 / 2 = 52.5 mm.
        {"half the 105 beam's width", HalfWidthReach(105), 52.5, 1},
        {"half the 105 beam's width, drawn reversed", HalfWidthReach(-105), 52.5, 1},
        // A 105 beam at a 120 post: min(105, 120) / 4 = 26.25 mm; two 105
        // members 26.25 mm; a 45 joist at a 105 beam 11.25 mm.
        {"a quarter of the narrower, 105 at 120", NarrowerQuarterReach(105, 120), 26.25, 1},
        {"a quarter of the narrower, 120 at 105", NarrowerQuarterReach(120, 105), 26.25, 1},
        {"a quarter of the narrower, 45 at 105", NarrowerQuarterReach(45, 105), 11.25, 1},
        // A 105 wall or a 120 beam off square: 52.5 and 60 mm across.
        {"along its axis, a 105 wall", AlongAxisReach(105), 52.5, 1},
        {"along its axis, a 120 beam", AlongAxisReach(120), 60, 1},
        // The 150 mm minimum spacing of wall lines: 75 mm, 0.075 m.
        {"on a wall line, 150 mm spacing", OnWallLineReach(150), 75, 1},
        {"on a wall line, in m", OnWallLineReach(150) * 0.001, 0.075, 0.001},
        // A division's joint: 75 mm capped by the 100 mm chord inset's
        // half, 50 mm (0.01 mm units); a 60 mm spacing gives 30 mm.
        {"a division's joint, capped", DivisionJointReach(7500, 10000), 5000, 100},
        {"a division's joint, below the cap", DivisionJointReach(3000, 10000), 3000, 100},
        {"the module member's half width", kModuleMemberHalfWidth, 5250, 100},
        // A 120 post's square: its corner 60 x sqrt(2) = 84.853 mm from its
        // centre, and the narrowest member 105 mm beyond: 189.853 mm.
        {"past a 120 post's square", PastSquareReach(84.8528137423857, 105), 189.8528137423857, 1},
    };
    for (const TReachCase& c : cases) {
        SCOPED_TRACE(c.Rule);
        EXPECT_NEAR(c.Reach, c.Hand, 1e-9);
        EXPECT_TRUE(Meets(c.Hand - c.Mm, c.Reach)) << "a millimetre inside";
        EXPECT_TRUE(Meets(c.Hand, c.Reach)) << "exactly at";
        EXPECT_FALSE(Meets(c.Hand + c.Mm, c.Reach)) << "a millimetre outside";
    }
}

// An end short of a post's side: a 120 post's side lies 60 mm from its
// centre, a 105 post's 52.5 mm; the gap meets below that, not at it.
TEST(NearReaches, AnEndShortOfAPostsSideMeetsWhileTheGapIsShortOfTheSidesDistance) {
    struct TCase {
        double Gap, Side;
        bool Meets;
    };
    const TCase cases[] = {
        {59, 60, true},  {60, 60, false},  {61, 60, false},   {-59, 60, true},
        {51.5, 52.5, true}, {52.5, 52.5, false}, {53.5, 52.5, false}, {51.5, -52.5, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ShortOfPostSide(c.Gap, c.Side, 1e-4), c.Meets) << c.Gap << " short of a side " << c.Side << " off";
}

// An end on another line member's side, past the side's corner: half its
// width less a quarter of the narrower. A 105 end at a 105 side 52.5 −
// 26.25 = 26.25 mm; at a 120 side the same; a 45 joist at a 105 ledger
// 22.5 − 11.25 = 11.25; a 105 beam at a 45 side 52.5 − 11.25 = 41.25.
TEST(NearReaches, AnEndPastASidesCornerMeetsByHalfItsWidthLessAQuarterOfTheNarrower) {
    EXPECT_NEAR(EndPastSideCornerReach(105, 105), 26.25, 1e-9);
    EXPECT_NEAR(EndPastSideCornerReach(105, 120), 26.25, 1e-9);
    EXPECT_NEAR(EndPastSideCornerReach(45, 105), 11.25, 1e-9);
    EXPECT_NEAR(EndPastSideCornerReach(105, 45), 41.25, 1e-9);
    EXPECT_NEAR(EndPastSideCornerReach(-105, 105), 26.25, 1e-9);
}

// A post off a 105 beam's line: on it below 52.5 mm, and while the line
// passes through the square of a 120 post, below its half width of 60 mm;
// a 105 post's square reaches no farther than the beam's half width.
TEST(NearReaches, APostStandsOnAMembersLineWhileItsCentreOrItsSquareDoes) {
    struct TCase {
        double Off, Width, Across;
        bool On;
    };
    const TCase cases[] = {
        {51.5, 105, 52.5, true},  {52.5, 105, 52.5, false}, {-51.5, -105, 52.5, true},
        {56.6, 105, 60, true},    {59, 105, 60, true},      {60, 105, 60, false},
        {61, 105, 60, false},     {-56.6, 105, -60, true},  {30, 120, 0, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(PostOnMemberLine(c.Off, c.Width, c.Across, 1e-4), c.On)
            << c.Off << " off a " << c.Width << " member's line, square " << c.Across << " across";
}

}  // namespace
