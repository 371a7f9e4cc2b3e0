/*
 * Plays scripts of input codes and points into the rectangle-list and outline input routines, then
 * checks the returned code, the step record and what remains visible. The screen is replaced by a
 * sink that toggles a text key for a figure, so a band that was not rubbed out is left over as a
 * key. The sink, the step record and the drawn flag live through a whole test, which makes the
 * order of the calls part of the scenario. In these scripts code 0 moves, 1 presses, 3 steps back
 * and 128 confirms or, with event 7, redraws. The last tests check the label texts and alignments
 * on their own.
 */
#include "drawing/params/shape_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "core/operations/input_state.h"

namespace {

// Exclusive-or bookkeeping: a figure drawn an odd number of times shows.
class XorSink : public TShapeGuide {
public:
    // The key keeps the corners in the order given, so erasing must repeat the same order: the
    // same rectangle with A and B exchanged would be added as a second figure.
    void Rect(const TPoint2D& A, const TPoint2D& B) override { Toggle("R" + Key(A) + Key(B)); }
    void Line(const TPoint2D& A, const TPoint2D& B) override { Toggle("L" + Key(A) + Key(B)); }
    void Cross(const TPoint2D& P) override { Toggle("X" + Key(P)); }
    // Position, size, alignment and wording are all in the key, so a text is rubbed out only by a
    // call that repeats all four.
    void Text(const TPoint2D& At, const std::string& T, int32_t Size, uint8_t Align) override {
        Toggle("T" + Key(At) + std::to_string(Size) + "/" + std::to_string(Align) + ":" + T);
        texts.insert(T);
    }
    bool Shows(const std::string& K) const { return shown.count(K) > 0; }
    size_t Count(char Kind) const {
        size_t n = 0;
        for (const std::string& s : shown) n += s[0] == Kind;
        return n;
    }
    // %g keeps six significant digits, so 1000000 becomes 1e+06 and 1000001 gives the same key.
    // Test points must differ within six digits to be told apart.
    static std::string Key(const TPoint2D& P) {
        char b[64];
        std::snprintf(b, sizeof b, "(%g,%g)", P.X, P.Y);
        return b;
    }
    std::set<std::string> shown;
    std::set<std::string> texts;  // every text ever drawn

private:
    void Toggle(const std::string& K) {
        // erase returns how many keys it removed; zero means the figure was hidden and now becomes
        // visible.
        if (!shown.erase(K)) shown.insert(K);
    }
};

std::string R(TPoint2D A, TPoint2D B) { return "R" + XorSink::Key(A) + XorSink::Key(B); }
std::string X(TPoint2D P) { return "X" + XorSink::Key(P); }

struct RectScript : ::testing::Test {
    XorSink sink;
    TInpVar step{nullptr, nullptr};
    bool drawn = false;
    // Passes the same flag and step record every time, so a call continues where the last one
    // stopped. In these tests 0 means input goes on, 1 that a rectangle was stored, and 3 or 128
    // that the code came back unchanged.
    int32_t Do(int32_t Code, TPoint2D P, uint8_t Ev = 2) { return RectangleListInput(sink, Ev, Code, drawn, step, P); }
};

TEST_F(RectScript, PressMovePressStoresARectangle) {
    EXPECT_EQ(Do(0, {1000, 1000}), 0);
    EXPECT_TRUE(sink.Shows(X({1000, 1000})));
    EXPECT_EQ(Do(1, {0, 0}), 0);  // first corner
    EXPECT_FALSE(sink.Shows(X({1000, 1000})));
    EXPECT_EQ(Do(0, {50000, 30000}), 0);
    EXPECT_TRUE(sink.Shows(R({0, 0}, {50000, 30000})));
    // Lengths are in hundredths of a millimetre, so the 50 units moved here are 0.5 mm.
    EXPECT_EQ(Do(0, {50050, 30000}), 0);  // under 1 mm: the band stays
    EXPECT_TRUE(sink.Shows(R({0, 0}, {50000, 30000})));
    EXPECT_EQ(Do(0, {60000, 40000}), 0);
    EXPECT_FALSE(sink.Shows(R({0, 0}, {50000, 30000})));
    EXPECT_EQ(Do(1, {60000, 40000}), 1);
    EXPECT_EQ(step.Count1, 1);
    EXPECT_DOUBLE_EQ(step.PointArrays[2][1].X, 60000);  // the second corner of the pair
    // The stored rectangle stays; no cross and no band are left over.
    EXPECT_EQ(sink.shown, (std::set<std::string>{R({0, 0}, {60000, 40000})}));
    EXPECT_EQ(Do(128, {0, 0}, 4), 128);
}

TEST_F(RectScript, SecondCornerOnTheSameXIsNotStored) {
    Do(1, {0, 0});
    // A rectangle of no width is refused, but its first corner stays pending: the single press at
    // the end of the test is enough to store one.
    EXPECT_EQ(Do(1, {0, 50000}), 0);
    EXPECT_EQ(step.Count1, 0);
    EXPECT_EQ(Do(128, {0, 0}, 4), 0);  // nothing to confirm
    EXPECT_EQ(Do(1, {20000, 50000}), 1);
}

TEST_F(RectScript, StepBackUndoesCornerThenRectangle) {
    Do(1, {0, 0});
    Do(1, {10000, 10000});
    Do(1, {20000, 0});
    Do(0, {30000, 5000});
    EXPECT_EQ(Do(3, {30000, 5000}), 0);  // drops the pending corner
    EXPECT_EQ(sink.shown, (std::set<std::string>{R({0, 0}, {10000, 10000})}));
    // The stored rectangle turns back into a band from its first corner to the current cursor, so
    // its old second corner is lost.
    EXPECT_EQ(Do(3, {15000, 15000}), 0);  // the rectangle's first corner pending again
    EXPECT_EQ(step.Count1, 0);
    EXPECT_TRUE(sink.Shows(R({0, 0}, {15000, 15000})));
    EXPECT_FALSE(sink.Shows(R({0, 0}, {10000, 10000})));
    EXPECT_EQ(Do(3, {15000, 15000}), 0);
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_EQ(Do(3, {15000, 15000}), 3);  // nothing left
}

// Each rectangle is 5000 wide, so none of the twenty is refused for equal x and the refusal at the
// end comes from the limit.
TEST_F(RectScript, TwentyFirstRectangleIsRefused) {
    for (int k = 0; k < 20; ++k) {
        Do(1, {k * 10000.0, 0});
        ASSERT_EQ(Do(1, {k * 10000.0 + 5000, 5000}), 1);
    }
    Do(1, {0, 100000});
    EXPECT_EQ(Do(1, {5000, 105000}), 0);
    EXPECT_EQ(step.Count1, 20);
}

TEST_F(RectScript, RestartRedrawsAfterARepaint) {
    Do(1, {0, 0});
    Do(1, {10000, 10000});
    sink.shown.clear();  // the repaint wiped the screen
    // The redraw must toggle the rectangle once. Erasing it first would show it on the wiped
    // screen and then hide it again.
    Do(128, {0, 0}, 7);
    EXPECT_TRUE(sink.Shows(R({0, 0}, {10000, 10000})));
}

struct PolyScript : ::testing::Test {
    XorSink sink;
    TInpVar step{nullptr, nullptr};
    bool drawn = false;
    int32_t Do(int32_t Code, TPoint2D P, bool Axis = false, uint8_t Ev = 2) {
        return DrawCommandGuide(sink, Ev, Code, Axis, drawn, step, P);
    }
};

TEST_F(PolyScript, RectangleModeCompletesWithTheSecondCorner) {
    step.FlagOn = false;
    Do(1, {0, 0});
    Do(0, {1000000, 1000000});
    // 1000000 units are 10 m, so the area is 100 ㎡, and 100 / 3.3124 gives 30.19 坪. The history of
    // texts is searched because the guide is rubbed out later.
    EXPECT_TRUE(sink.texts.count("100㎡\r\n(30.19坪)"));
    EXPECT_TRUE(sink.texts.count("10000mm"));
    EXPECT_EQ(Do(1, {1000000, 1000000}), 1);
    // Four corners are counted, while index 4 repeats the start at index 0. Unlike the rectangle
    // list, the finished outline leaves nothing on screen.
    EXPECT_EQ(step.Count2, 4);
    const auto& r = step.PointArrays[1];
    // Counter-clockwise from the first point, closed.
    EXPECT_DOUBLE_EQ(r[1].X, 1000000);
    EXPECT_DOUBLE_EQ(r[1].Y, 0);
    EXPECT_DOUBLE_EQ(r[4].X, 0);
    EXPECT_DOUBLE_EQ(r[4].Y, 0);
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(PolyScript, ClockwisePolygonIsReversedWhenClosed) {
    step.FlagOn = true;
    // Goes up first and then right, which is clockwise with Y upwards. The fifth point equals the
    // first and closes the outline, so Count2 is 4.
    const TPoint2D pts[] = {{0, 0}, {0, 100000}, {100000, 100000}, {100000, 0}, {0, 0}};
    int32_t res = 0;
    for (const TPoint2D& p : pts) {
        Do(0, p);
        res = Do(1, p);
    }
    EXPECT_EQ(res, 1);
    EXPECT_EQ(step.Count2, 4);
    // Reversing the closed list leaves (0,0) at both ends and brings the last corner, (100000,0),
    // to index 1.
    const auto& r = step.PointArrays[1];
    EXPECT_DOUBLE_EQ(r[1].X, 100000);  // now runs (0,0) -> (100000,0) ...
    EXPECT_DOUBLE_EQ(r[1].Y, 0);
}

TEST_F(PolyScript, CrossingAndFoldedSidesAreRefused) {
    step.FlagOn = true;
    for (TPoint2D p : {TPoint2D{0, 0}, TPoint2D{100000, 0}, TPoint2D{100000, 100000}}) Do(1, p);
    // Pt3 is the candidate for the next corner and is set directly to test the rule alone. From
    // (100000,100000) this side meets y = 0 at x of about 66667, inside the first side.
    step.Pt3 = {50000, -50000};  // crosses the first side
    EXPECT_FALSE(PolygonInputValid(step));
    step.Pt3 = {100000, 50000};  // folds back onto the last side
    EXPECT_FALSE(PolygonInputValid(step));
    step.Pt3 = {0, 0};  // closing on the first point
    EXPECT_TRUE(PolygonInputValid(step));
    step.Pt3 = {100000, 0};  // back on the second point
    EXPECT_FALSE(PolygonInputValid(step));
    // A refused point is not added; the band stays at the last valid one.
    Do(0, {0, 50000});
    // The valid move just before had set Pt3 to (0,50000), so an x of 0 afterwards shows that the
    // refused 50000 did not replace it.
    EXPECT_EQ(Do(1, {50000, -50000}), 0);
    EXPECT_EQ(step.Count1, 3);
    EXPECT_DOUBLE_EQ(step.Pt3.X, 0);
}

TEST_F(PolyScript, StepBackAndAxisOption) {
    step.FlagOn = false;
    Do(1, {0, 0}, true);
    // Equal x cannot span a rectangle, so the press switches to polygon mode and counts as its
    // second corner.
    Do(1, {0, 50000}, true);  // same x as the first: polygon mode
    EXPECT_TRUE(step.FlagOn);
    EXPECT_EQ(step.Count1, 2);
    EXPECT_EQ(Do(3, {0, 50000}, true), 0);
    EXPECT_EQ(step.Count1, 1);
    EXPECT_FALSE(step.FlagOn);  // back to rectangle mode with the option on
    EXPECT_EQ(Do(3, {0, 50000}, true), 0);
    EXPECT_EQ(Do(3, {0, 50000}, true), 3);
    EXPECT_TRUE(sink.shown.empty());
}

TEST(ShapeTexts, SideLabelAlignmentByQuadrant) {
    // The exact multiples of 900 give 8, and the other values test the inside of each quarter. The
    // value 1 next to 0 shows that the change comes right after the border.
    struct {
        double A;
        uint8_t Align;
    } cases[] = {{0, 8}, {1, 4}, {450, 4}, {900, 8}, {1200, 2}, {1800, 8}, {2000, 6}, {2700, 8}, {3000, 8}};
    for (const auto& c : cases) EXPECT_EQ(SideLabelAlignment(c.A), c.Align) << c.A;
}

TEST(ShapeTexts, AreaAndLengthTexts) {
    EXPECT_EQ(AreaGuideText(100), "100㎡\r\n(30.19坪)");
    // 3.3124 ㎡ is exactly one 坪 here, and trailing zeros are dropped. Zero area or length gives an
    // empty text instead of a zero label.
    EXPECT_EQ(AreaGuideText(3.3124), "3.31㎡\r\n(1坪)");
    EXPECT_EQ(AreaGuideText(0), "");
    EXPECT_EQ(SideLengthText(182000), "1820mm");
    EXPECT_EQ(SideLengthText(12345), "123.45mm");
    EXPECT_EQ(SideLengthText(0), "");
}

}  // namespace
