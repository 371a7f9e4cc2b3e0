// World window, conversions, fitting and the exclusive-or overlay protocol
// of the paint box.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "geometry/paint_box.h"
#include "platform/exceptions.h"

namespace paint_box_test {

namespace {

// The order is left, bottom, right, top. The tolerance allows for rounding when a window is
// rebuilt from its centre and scale.
void ExpectWindow(const TQPaintBox& box, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(box.GetWorldRect(0), x1, 1e-9);
    EXPECT_NEAR(box.GetWorldRect(1), y1, 1e-9);
    EXPECT_NEAR(box.GetWorldRect(2), x2, 1e-9);
    EXPECT_NEAR(box.GetWorldRect(3), y2, 1e-9);
}

}  // namespace

TEST(PaintBoxTest, StartsWithThePixelRectangleAsWorldWindow) {
    TQPaintBox box(400, 300);
    // One world unit per pixel: 400 units over 400 pixels.
    EXPECT_EQ(box.Scale(), 1.0);
    ExpectWindow(box, 0, 0, 400, 300);
    EXPECT_EQ(box.GetPixelRect(2), 400);
    EXPECT_EQ(box.GetPixelRect(3), 300);
    EXPECT_TRUE(box.ReverseY);
    EXPECT_FALSE(box.ReverseX);
    EXPECT_EQ(box.MinW(), 10.0);
    EXPECT_EQ(box.MaxW(), 1.0e9);
}

TEST(PaintBoxTest, ConversionsRoundHalvesAwayFromZeroAndHonourReversedAxes) {
    TQPaintBox box(400, 300);
    // 800 / 400 and 600 / 300 agree, so the window is taken exactly, with no widening on either
    // axis.
    box.ZoomToWorldRect(false, 0, 0, 800, 600);  // scale 2
    // Fatal, because each number below is worked out for scale 2.
    ASSERT_EQ(box.Scale(), 2.0);
    ExpectWindow(box, 0, 0, 800, 600);
    EXPECT_EQ(box.WorldToPixelY(600), 0);
    EXPECT_EQ(box.WorldToPixelY(0), 300);
    EXPECT_EQ(box.WorldToPixelX(1), 1);    // 0.5 away from zero
    EXPECT_EQ(box.WorldToPixelX(-1), -1);  // -0.5 away from zero
    EXPECT_EQ(box.WorldToPixelX(3), 2);    // 1.5 -> 2
    EXPECT_EQ(box.WorldToPixelX(5), 3);    // 2.5 -> 3, not to even
    EXPECT_EQ(box.WorldToPixelLen(5), 3);
    // Lengths round by magnitude, so a length and its negative give pixels that differ in sign
    // alone: 2.5 becomes 3 and -2.5 becomes -3.
    EXPECT_EQ(box.WorldToPixelLen(-5), -3);
    EXPECT_EQ(box.PixelToWorldY(0), 600);
    EXPECT_EQ(box.PixelToWorldY(300), 0);
    EXPECT_EQ(box.PixelToWorldX(10), 20);
    EXPECT_EQ(box.PixelToWorldLen(7), 14);

    // The flag takes effect on the next conversion without a new zoom. Column 0 now shows the
    // right edge, and the pixel is (800 - x) / 2.
    box.ReverseX = true;
    EXPECT_EQ(box.WorldToPixelX(800), 0);
    EXPECT_EQ(box.WorldToPixelX(0), 400);
    EXPECT_EQ(box.PixelToWorldX(0), 800);
    // With Y no longer reversed, world y grows downwards like the rows: row 300 is 300 * 2 = 600.
    box.ReverseY = false;
    EXPECT_EQ(box.WorldToPixelY(0), 0);
    EXPECT_EQ(box.PixelToWorldY(300), 600);
}

TEST(PaintBoxTest, PixelsOutside32BitsRaiseRangeError) {
    TQPaintBox box(400, 300);
    EXPECT_THROW(box.WorldToPixelX(1e12), ERangeError);
    EXPECT_THROW(box.WorldToPixelLen(-1e12), ERangeError);
    // The largest 32-bit value must still pass, so the range check may not cut off the limit
    // itself.
    EXPECT_EQ(box.WorldToPixelX(2147483647.0), 2147483647);
}

namespace {

// The pixel as extended precision gives it: (world - origin) / scale +
// pixel origin, half away from zero; nothing when it is outside 32 bits.
std::optional<int32_t> ExtendedPixel(Extended Offset, double Scale, int32_t Origin) {
    // The offset arrives in extended precision, so neither the subtraction made by the caller nor
    // this division is rounded to double first.
    const Extended v = Offset / Scale + Origin;
    // Adds the half away from zero and leaves the rest to the truncating cast: 2.5 becomes 3.0 and
    // then 3, -0.5 becomes -1.0 and then -1.
    const Extended t = v >= 0 ? v + 0.5L : v - 0.5L;
    // The bounds lie one beyond the 32-bit range and are exclusive because the cast truncates:
    // 2147483647.9 still yields 2147483647. Written as a negated test it also rejects NaN, for
    // which both comparisons are false.
    if (!(t > -2147483649.0L && t < 2147483648.0L)) return std::nullopt;
    return static_cast<int32_t>(static_cast<int64_t>(t));
}

// Turns ERangeError into an empty result, so a refusal can be compared with the reference like any
// pixel. Other exceptions pass through and fail the test.
template <class F>
std::optional<int32_t> Pixel(F f) {
    try {
        return f();
    } catch (const ERangeError&) {
        return std::nullopt;
    }
}

}  // namespace

TEST(PaintBoxTest, ConversionsGiveTheExtendedPrecisionPixelEverywhere) {
    // Windows of awkward scales and pixel origins; world values spread over
    // the window and far beyond, and values a few units in the last place
    // around every kind of half pixel, where double and extended rounding
    // could part.
    struct TWindow {
        double X1, Y1, X2, Y2;
        int32_t PX, PY;
    };
    const TWindow windows[] = {{-50000, -50000, 3144000, 2325000, 0, 0},
                               {0.1, 0.3, 0.7, 1.9, 7, 5},
                               {-1e7 / 3, 2e6 / 7, 1e8 / 3, 3e7, -13, 400},
                               {123456.789, -98765.4321, 123456.789 + 1919 * 47.6, 0, 0, 0},
                               {1e-3, 1e-3, 1e-3 + 1920 * 1e-6 / 3, 1.0, 3, 3}};
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 rng(153);
    // Fractions of the window: -0.5 to 1.5 reaches half a window beyond each edge.
    std::uniform_real_distribution<double> unit(-0.5, 1.5);
    int compared = 0;
    for (const TWindow& w : windows) {
        TQPaintBox box(1920, 1080);
        // The default minimum width of 10 would enlarge the small windows. The second one is 0.6
        // wide, and its own scale would not be used.
        box.SetMinW(1e-9);
        box.SetAutoLocalSize(false);
        box.SetPixelRect(w.PX, w.PY, w.PX + 1920, w.PY + 1080);
        box.ZoomToWorldRect(false, w.X1, w.Y1, w.X2, w.Y2);
        // Scale and corners are read back from the box, because fitting widens the window on one
        // axis and the requested corners no longer hold.
        const double s = box.Scale();
        for (bool reverse : {false, true}) {
            // The axes get opposite settings, so two passes cover both directions of each.
            box.ReverseX = reverse;
            box.ReverseY = !reverse;
            const double x0 = box.GetWorldRect(0), x2 = box.GetWorldRect(2);
            const double y1 = box.GetWorldRect(1), y3 = box.GetWorldRect(3);
            std::vector<double> xs, ys;
            for (int i = 0; i < 2000; ++i) {
                xs.push_back(x0 + (x2 - x0) * unit(rng));
                ys.push_back(y1 + (y3 - y1) * unit(rng));
            }
            for (int k = -3; k < 1925; k += 7)
                for (double half : {k + 0.5, -k - 0.5}) {
                    // Runs the conversion backwards to find the world value that falls on a half
                    // pixel. With scale 2 and origin 0, half 0.5 lies 1 unit from the edge, where
                    // the rounding direction decides the pixel.
                    double x = reverse ? x2 - (half - w.PX) * s : x0 + (half - w.PX) * s;
                    double y = reverse ? y1 + (half - w.PY) * s : y3 - (half - w.PY) * s;
                    for (int step = 0; step < 4; ++step) {
                        xs.push_back(x);
                        ys.push_back(y);
                        x = std::nextafter(x, step % 2 ? -HUGE_VAL : HUGE_VAL);
                        y = std::nextafter(y, step % 2 ? HUGE_VAL : -HUGE_VAL);
                    }
                }
            // Values at the 32-bit limits. With origin 0 and X not reversed, 2147483647.0 fits and
            // 2147483647.5 rounds up out of range, while -2147483648.4 rounds back into it and
            // -2147483648.6 does not.
            for (double far : {2147483647.0, 2147483647.5, 2147483648.5, -2147483648.4, -2147483648.6, 1e300})
                xs.push_back(x0 + far * s), ys.push_back(y3 - far * s);
            // NaN and infinity have no pixel, so the reference is empty and the box has to raise
            // ERangeError.
            xs.push_back(std::nan("")), ys.push_back(HUGE_VAL);
            for (double x : xs) {
                // Measured from the edge that pixel counting starts at: the right one when X is
                // reversed. One operand is widened before the subtraction, or the difference would
                // already be rounded to double.
                const Extended off = reverse ? Extended(x2) - x : Extended(x) - x0;
                ASSERT_EQ(Pixel([&] { return box.WorldToPixelX(x); }), ExtendedPixel(off, s, w.PX)) << x;
                // A length has neither window edge nor pixel origin, so the value itself is the
                // offset and the origin is 0.
                ASSERT_EQ(Pixel([&] { return box.WorldToPixelLen(x); }), ExtendedPixel(Extended(x), s, 0)) << x;
                ++compared;
            }
            for (double y : ys) {
                // The flag describes X, and ReverseY is its opposite. When it is set, Y runs
                // downwards from y1; otherwise the distance is taken from the top, y3.
                const Extended off = reverse ? Extended(y) - y1 : Extended(y3) - y;
                ASSERT_EQ(Pixel([&] { return box.WorldToPixelY(y); }), ExtendedPixel(off, s, w.PY)) << y;
            }
        }
    }
    // Guards against loops that compare too little. Each pass has 2000 random values, 276 * 2 * 4
    // = 2208 near half pixels and 7 extreme ones; ten passes make 42150.
    EXPECT_GT(compared, 40000);
}

TEST(PaintBoxTest, ZoomToWorldRectFitsTheTighterAxisWithinMinW) {
    TQPaintBox box(400, 300);
    box.SetMinW(300.0);
    box.ZoomToWorldRect(false, 0, 0, 100, 50);
    EXPECT_DOUBLE_EQ(box.Scale(), 0.75);  // 0.25 raised to 300 / 400
    // The axes ask for 100 / 400 = 0.25 and 50 / 300, and the larger wins so that both fit. At
    // 0.75 the view is 300 x 225 around the centre (50, 25), which gives -100 to 200 and -87.5 to
    // 137.5.
    ExpectWindow(box, -100, -87.5, 200, 137.5);

    // MaxW caps the other way.
    box.SetMaxW(800);
    box.ZoomToWorldRect(false, 0, 0, 4000, 100);
    // The width asks for 4000 / 400 = 10, and the cap allows 800 / 400 = 2.
    EXPECT_DOUBLE_EQ(box.Scale(), 2.0);
}

TEST(PaintBoxTest, ZoomToAPointKeepsTheScaleAndStoreRecordsThePreviousView) {
    TQPaintBox box(400, 300);
    // A rectangle without extent gives no scale to fit, so the present one is kept and the view is
    // centred on the point: 50 - 200 = -150 and 50 - 150 = -100.
    box.ZoomToWorldRect(true, 50, 50, 50, 50);
    EXPECT_EQ(box.Scale(), 1.0);
    ExpectWindow(box, -150, -100, 250, 200);
    // The stored view is the window after the zoom, not the one before it.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box.GetPrevView(i), box.GetWorldRect(i));
}

TEST(PaintBoxTest, ResizeKeepsCentreAndScale) {
    TQPaintBox box(400, 300);
    box.ZoomToWorldRect(false, 100, 100, 300, 250);  // scale 0.5, centre (200, 175)
    double scale = box.Scale();
    int resized = 0;
    box.OnResize = [&] { ++resized; };
    box.SetSize(800, 300);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(box.Scale(), scale);
    EXPECT_DOUBLE_EQ((box.GetWorldRect(0) + box.GetWorldRect(2)) / 2, 200);
    EXPECT_DOUBLE_EQ((box.GetWorldRect(1) + box.GetWorldRect(3)) / 2, 175);
    // The scale stays 0.5, so 800 pixels show 400 units where 400 pixels showed 200.
    EXPECT_DOUBLE_EQ(box.GetWorldRect(2) - box.GetWorldRect(0), 400);  // doubled
}

TEST(PaintBoxTest, SetPixelRectIgnoresAnEmptyRectangleAndOrdersCorners) {
    TQPaintBox box(400, 300);
    // The width is zero, so the whole call is ignored, including the usable rows 10 to 50.
    box.SetPixelRect(10, 10, 10, 50);
    EXPECT_EQ(box.GetPixelRect(0), 0);
    EXPECT_EQ(box.GetPixelRect(2), 400);
    ExpectWindow(box, 0, 0, 400, 300);
    box.SetPixelRect(300, 200, 100, 0);
    EXPECT_EQ(box.GetPixelRect(0), 100);
    EXPECT_EQ(box.GetPixelRect(1), 0);
    EXPECT_EQ(box.GetPixelRect(2), 300);
    EXPECT_EQ(box.GetPixelRect(3), 200);
    // The centre (200, 150) stays, and 200 x 200 pixels at scale 1 reach 100 units to each side.
    ExpectWindow(box, 100, 50, 300, 250);  // same centre, same scale
}

TEST(PaintBoxTest, ZoomAtScaleKeepsThePointUnderTheMouse) {
    TQPaintBox box(400, 300);
    const int px = 123, py = 77;
    double wx = box.PixelToWorldX(px), wy = box.PixelToWorldY(py);
    for (double s : {0.5, 3.0, 0.1}) {
        // Each scale starts from the view the last one left, while the world point was taken once
        // at the start, so any drift would add up and show.
        box.ZoomAtScale(wx, wy, s);
        EXPECT_DOUBLE_EQ(box.Scale(), s);
        EXPECT_EQ(box.WorldToPixelX(wx), px);
        EXPECT_EQ(box.WorldToPixelY(wy), py);
    }
}

TEST(PaintBoxTest, ShiftWorldAndCenterOn) {
    TQPaintBox box(400, 300);
    box.ShiftWorld(10, -20);
    ExpectWindow(box, 10, -20, 410, 280);
    box.CenterOn(0, 0);
    // Centring keeps the size of the window and forgets the earlier shift: half of 400 x 300 lies
    // on each side of the origin.
    ExpectWindow(box, -200, -150, 200, 150);
}

TEST(PaintBoxTest, FixedRangeAndZoomFixedOrAll) {
    TQPaintBox box(400, 300);
    int fixedEvents = 0, zoomAll = 0;
    box.OnJWFixed = [&] { ++fixedEvents; };
    box.OnZoomAll = [&] { ++zoomAll; };
    box.ZoomToWorldRect(false, 0, 0, 40, 30);
    box.SetFixedRange(true);
    EXPECT_TRUE(box.FixedOn());
    box.ZoomToWorldRect(false, 0, 0, 4000, 3000);
    box.ZoomFixedOrAll();
    // With a range fixed, the call returns to the window that was shown when it was fixed, and the
    // owner's handler stays silent.
    ExpectWindow(box, 0, 0, 40, 30);
    EXPECT_EQ(zoomAll, 0);
    box.SetFixedRange(false);
    box.ZoomFixedOrAll();
    EXPECT_EQ(zoomAll, 1);
    // Both switching the range on and switching it off raise the event.
    EXPECT_EQ(fixedEvents, 2);
}

TEST(PaintBoxTest, XorProtocolFiresOncePerChangeAndAgainAfterRepaint) {
    TQPaintBox box(40, 30);
    std::vector<TXorMode> fired;
    box.OnPaintXor = [&](TXorMode m) { fired.push_back(m); };
    box.SetXorMode(cXmShow);
    // A repeated request must not fire: drawing the same marks twice in exclusive-or mode would
    // erase them.
    box.SetXorMode(cXmShow);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], cXmShow);
    box.Repaint();  // the repaint wipes the overlay, so the box asks for it again
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1], cXmShow);
    // A flag request records what the owner drew itself, without firing.
    box.SetXorMode(cXmFlagHide);
    EXPECT_EQ(box.XorShown(), cXmHide);
    EXPECT_EQ(box.XorWanted(), cXmHide);
    // Records the overlay as shown again, so that the hide request below is a real change and
    // fires.
    box.SetXorMode(cXmFlagShow);
    EXPECT_EQ(box.XorShown(), cXmShow);
    EXPECT_EQ(fired.size(), 2u);
    box.SetXorMode(cXmHide);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[2], cXmHide);
    box.Repaint();  // hidden stays hidden
    EXPECT_EQ(fired.size(), 3u);
}

TEST(PaintBoxTest, XorColoursFollowTheBackground) {
    TQPaintBox box(10, 10);
    // The colour is chosen so that combining it with the background gives the mark: white ^
    // 0x00FFFF = 0xFF0000, which is blue.
    EXPECT_EQ(box.JWXorColor(), 0xFFFFFF ^ 0xFF0000);  // white background, blue marks
    box.SetColor(clBlack);
    // Black is 0, so on it the exclusive-or colour is the mark colour itself.
    EXPECT_EQ(box.JWXorColor(), clBlue);
    EXPECT_EQ(box.DragXorColor(), clGray);
    box.SetCLineColor(clRed);
    EXPECT_EQ(box.CLineXorColor(), clRed);
    // A mark in the background colour comes out as 0, which changes no pixel.
    EXPECT_EQ(XorColor(clWhite, clWhite), 0);
}

TEST(PaintBoxTest, VersionIsFixed) {
    TQPaintBox box;
    box.SetVersion("9.9");
    // The setter accepts a value but leaves the version text as it was.
    EXPECT_EQ(box.Version(), "2.1.6 CUSTOM for DO204");
}

}  // namespace paint_box_test
