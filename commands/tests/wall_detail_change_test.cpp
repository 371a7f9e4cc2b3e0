// Which line a changed wall keeps, and how its studs follow.

#include <gtest/gtest.h>

#include <cmath>

#include "commands/walls/wall_detail_change.h"
#include "core/shapes/point_helpers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// Checks the geometry behind a wall detail change without running the command. WallSideLine gives
// a face line at half the thickness from the centre, WallLineAfterChange picks the new centre line
// from the kept side, and RealignWallStuds moves the wall's studs onto it. Lengths are in
// hundredths of a millimetre, so 12000 is 120 mm.
const TSegment2D kCentre{{0, 0}, {364000, 0}};  // a wall along X
const TSegment2D kNoAlign{};

// Reading one end's Y is enough because the lines tested here run parallel to X.
double OffsetY(const TSegment2D& S) { return S.P1.Y; }
// Y of the face on Side of a wall line.
double FaceY(const TSegment2D& Line, double Thickness, int Side) {
    return OffsetY(WallSideLine(Line, Thickness, Side));
}

TEST(WallDetailChangeTest, FacesLieHalfTheThicknessOnTheirOwnSide) {
    for (int side : {-1, 1}) {
        const TSegment2D f = WallSideLine(kCentre, 12000, side);
        EXPECT_DOUBLE_EQ(std::fabs(f.P1.Y), 6000);
        // The face must lie on the side Pt_Side reports for the same sign, so both share one
        // convention.
        EXPECT_EQ(Pt_Side(kCentre.P1.X, kCentre.P1.Y, kCentre.P2.X, kCentre.P2.Y, f.P1.X, f.P1.Y), side);
    }
}

TEST(WallDetailChangeTest, ThickerWallKeepsTheChosenLine) {
    // 120 mm to 150 mm.
    const struct {
        int Side;
        // Half the growth, (15000 - 12000) / 2 = 1500, away from the kept face.
        double CentreMove;  // signed move of the centre line towards side +1
    } cases[] = {{1, -1500}, {-1, 1500}, {0, 0}};
    for (const auto& c : cases) {
        const TSegment2D line = WallLineAfterChange(kCentre, 12000, 15000, c.Side, kNoAlign);
        const double plusSide = FaceY(kCentre, 12000, 1);  // where the +1 face was
        // Measured towards the +1 face, so the expected signs hold whichever way Y that face lies.
        const double move = OffsetY(line) * (plusSide > 0 ? 1 : -1);
        EXPECT_DOUBLE_EQ(move, c.CentreMove) << c.Side;
        if (c.Side != 0) {
            // The kept face stays where it was.
            EXPECT_DOUBLE_EQ(FaceY(line, 15000, c.Side), FaceY(kCentre, 12000, c.Side)) << c.Side;
        } else {
            // Both faces move out by 1500.
            EXPECT_DOUBLE_EQ(std::fabs(FaceY(line, 15000, 1) - FaceY(kCentre, 12000, 1)), 1500);
            EXPECT_DOUBLE_EQ(std::fabs(FaceY(line, 15000, -1) - FaceY(kCentre, 12000, -1)), 1500);
        }
        EXPECT_DOUBLE_EQ(line.P1.X, 0);
        EXPECT_DOUBLE_EQ(line.P2.X, 364000);
    }
    const TSegment2D align{{0, 5000}, {364000, 5000}};
    // Side -2 takes the given alignment line as the centre, whatever the thickness.
    const TSegment2D a = WallLineAfterChange(kCentre, 12000, 15000, -2, align);
    EXPECT_DOUBLE_EQ(a.P1.Y, 5000);
}

TEST(WallDetailChangeTest, UnchangedStudsKeepTheirCountAndPlaceAlongTheWall) {
    TScopedModel m;
    auto& t = m->Hagara;
    const double xs[] = {45500, 91000, 136500};
    for (double x : xs) {
        const int32_t i = t.Append();
        THagaraRec r = t[i];
        r.WallID = 7;
        r.FrameKind = 0;
        r.P1 = {x, 0};
        r.P2 = {x, 0};
        t[i] = r;
    }
    // A stud of another wall, which the realignment must neither move nor count.
    const int32_t other = t.Append();
    THagaraRec o = t[other];
    o.WallID = 8;
    o.P1 = {10000, 0};
    t[other] = o;

    const TSegment2D line = WallLineAfterChange(kCentre, 12000, 15000, 1, kNoAlign);
    EXPECT_EQ(RealignWallStuds(Model(), 7, line), 3);
    // Table rows count from 1, the array from 0.
    for (int32_t i = 1; i <= 3; ++i) {
        const THagaraRec r = t[i];
        EXPECT_DOUBLE_EQ(r.P1.X, xs[i - 1]);
        EXPECT_DOUBLE_EQ(r.P1.Y, line.P1.Y);
        EXPECT_DOUBLE_EQ(r.P2.Y, line.P1.Y);
    }
    const THagaraRec untouched = t[other];
    EXPECT_DOUBLE_EQ(untouched.P1.Y, 0);
}

}  // namespace
