/*
 * Checks how framing lines are split, laid out at a pitch, clipped and generated for a whole
 * ceiling region. Coordinates are hundredths of a millimetre, so 900000 is 9000 mm. The first
 * tests drive single steps; the later ones run GeneratePlaneFraming and read back the records it
 * left in the Hagara table. Each model test makes its TScopedModel first, and the calls then reach
 * that model through Model(). Tables are read from index 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/generation/ceiling_framing.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/scripted_dialogs_testing.h"

namespace {

std::vector<Double> Lengths(const std::vector<TSegment2D>& v) {
    std::vector<Double> out;
    for (const TSegment2D& s : v) out.push_back(std::round(std::hypot(s.P2.X - s.P1.X, s.P2.Y - s.P1.Y)));
    return out;
}

// Full pieces come first and the remainder last: 900000 cut at 400000 gives 400000, 400000 and
// 100000. An exact multiple must not leave a zero-length piece behind, and a line shorter than the
// length comes back whole.
TEST(CeilingFraming, SplitLineByLengthEndsAtTheSecondPoint) {
    struct TCase {
        Double total, length;
        std::vector<Double> pieces;
    };
    const std::vector<TCase> cases = {
        {900000, 400000, {400000, 400000, 100000}},
        {1000000, 364000, {364000, 364000, 272000}},  // 4 × 910 mm
        {800000, 400000, {400000, 400000}},           // the run reaches the end exactly
        {300000, 400000, {300000}},
    };
    for (const TCase& c : cases) {
        std::vector<TSegment2D> out;
        SplitLineByLength({0, 0}, {0, c.total}, out, c.length);
        EXPECT_EQ(Lengths(out), c.pieces) << c.total;
        ASSERT_FALSE(out.empty());
        EXPECT_DOUBLE_EQ(+out.back().P2.Y, c.total);
    }
}

TEST(CeilingFraming, LongJoistIsCutIntoModuleLengths) {
    TScopedModel m;
    THagaraRec j{};
    j.FrameKind = 15;
    j.WallID = 45000007;
    j.Width = 4500;
    j.Depth = 4000;
    j.Z1 = 240000;
    j.Z2 = 244000;
    j.P1 = {0, 0};
    j.P2 = {900000, 0};
    AddHagara(Model(), j, false, false, false, false);
    THagaraRec hanger = j;  // kind 17 is never cut
    hanger.FrameKind = 17;
    AddHagara(Model(), hanger, false, false, false, false);
    // 9000 mm with a module of 1000 mm: pieces of at most 4 × module.
    SplitFramingByLength(Model(), 1, 4 * 100000);
    ASSERT_EQ(m->Hagara.Count(), 4);
    std::vector<Double> lengths;
    // The joist keeps its first piece in record 1 and the other two are appended after the hanger,
    // which holds record 2, so the pieces are read as 1, 3, 4.
    for (int i : {1, 3, 4}) {
        const THagaraRec r = m->Hagara[i];
        lengths.push_back(std::hypot(r.P2.X - r.P1.X, r.P2.Y - r.P1.Y));
        EXPECT_EQ(+r.FrameKind, 15);
        EXPECT_EQ(+r.WallID, 45000007);
        EXPECT_DOUBLE_EQ(+r.Z1, 240000);
        EXPECT_DOUBLE_EQ(+r.Width, 4500);
    }
    EXPECT_EQ(lengths, (std::vector<Double>{400000, 400000, 100000}));
    EXPECT_NE(+m->Hagara[3].ID, +m->Hagara[1].ID);
    // The second piece must differ from the first in bit 20 and in no other flag.
    EXPECT_EQ(+m->Hagara[3].Flags, m->Hagara[1].Flags ^ (1u << 20));
    EXPECT_DOUBLE_EQ(+m->Hagara[2].P2.X, 900000);  // the hanger is untouched
}

// Lines fall at multiples of the pitch inside the box: 30300, 60600 and 90900, while 121200 would
// pass the edge at 100000. The refused calls must return false without having added a member,
// hence the count taken before them.
TEST(CeilingFraming, LayoutAtPitchStaysInsideTheBoxAndRefusesAZeroPitch) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    TFramingMember f;
    f.Kind = 15;
    f.Storey = 1;
    f.Section.Width = 4500;
    f.Top = 244000;
    f.Bottom = 240000;
    // Box 0..1000 mm in x; pitch 303 from x = 0: the line at 0 lies within
    // half a width of the edge and is not made.
    EXPECT_TRUE(LayoutMembersAtPitch(Model(), f, {0, 0}, {0, 0}, {100000, 200000}, 0, 30300, 0));
    std::vector<Double> xs;
    for (int32_t i = 1; i <= m->Hagara.Count(); ++i) xs.push_back(+m->Hagara[i].P1.X);
    EXPECT_EQ(xs, (std::vector<Double>{30300, 60600, 90900}));
    const int32_t before = m->Hagara.Count();
    EXPECT_FALSE(LayoutMembersAtPitch(Model(), f, {0, 0}, {0, 0}, {100000, 200000}, 0, 0, 0));
    EXPECT_FALSE(LayoutMembersAtPitch(Model(), f, {0, 0}, {0, 0}, {100000, 200000}, -1, 30300, 2));
    EXPECT_EQ(m->Hagara.Count(), before);
}

// The line overshoots the ring by 20000 at both ends and is clipped to 0..100000. The column's
// half width of 5250 around x = 50000 then takes out 44750..55250, which leaves two members.
TEST(CeilingFraming, LinesAreClippedAndCutAtColumns) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    TColmRec c{};
    c.Pos = {50000, 50000};
    c.Width = c.Depth = 10500;
    c.FloorLo = 1;
    c.FloorHi = 2;
    AddColm(Model(), c, false);
    const std::vector<TPoint2D> ring = {{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}, {0, 0}};
    TFramingMember f;
    f.Kind = 15;
    f.Storey = 1;
    // Clip holds a pointer, so ring has to outlive the calls that use f.
    f.Clip = &ring;
    f.ObstacleKinds = TElementKindSet{1};
    f.Section.Width = 4500;
    f.Bottom = 240000;
    f.Top = 244000;
    HagaraFromLines(Model(), f, {-20000, 50000}, {120000, 50000});
    ASSERT_EQ(m->Hagara.Count(), 2);
    // Written second end first.
    EXPECT_DOUBLE_EQ(+m->Hagara[1].P2.X, 0);
    EXPECT_DOUBLE_EQ(+m->Hagara[1].P1.X, 44750);
    EXPECT_DOUBLE_EQ(+m->Hagara[2].P2.X, 55250);
    EXPECT_DOUBLE_EQ(+m->Hagara[2].P1.X, 100000);
    // A point member on the clip edge is not made.
    f.Kind = 17;
    HagaraFromLines(Model(), f, {0, 50000}, {0, 50000});
    EXPECT_EQ(m->Hagara.Count(), 2);
}

// Builds a closed rectangle LengthMm long and 1000 mm deep; the length is given in millimetres and
// multiplied by 100. The ring repeats its first point at the end. Tests may change single fields
// of the result before they generate.
TPlaneFramingInput Region(Double LengthMm) {
    TPlaneFramingInput in;
    in.Storey = 1;
    in.Polygon = {{0, 0}, {LengthMm * 100, 0}, {LengthMm * 100, 100000}, {0, 100000}, {0, 0}};
    in.Dir = 1;  // joists along x
    in.JoistPitch = 30300;
    in.BearerPitch = 91000;
    in.Joist.Width = in.Joist.Depth = 4500;
    in.EdgeJoist.Width = in.EdgeJoist.Depth = 4500;
    in.Bearer.Width = in.Bearer.Depth = 4500;
    in.Height = 240000;
    in.Module = 100000;
    return in;
}

TEST(CeilingFraming, RegionJoistsAreLaidAtThePitchAndCutAtFourModules) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    ASSERT_TRUE(GeneratePlaneFraming(Model(), Region(9000)));
    ASSERT_EQ(m->Perimeters.Count(), 1);
    EXPECT_EQ(+m->Perimeters[1].RegionKind, 10);
    // Framing members point back to their region through WallID, as 45000000 plus the perimeter's
    // ID.
    const Integer owner = 45000000 + m->Perimeters[1].ID;
    std::vector<Double> firstLine;
    int joists = 0, bearers = 0, edges = 0;
    for (int32_t i = 1; i <= m->Hagara.Count(); ++i) {
        const THagaraRec r = m->Hagara[i];
        EXPECT_EQ(+r.WallID, owner);
        const Double len = std::round(std::hypot(r.P2.X - r.P1.X, r.P2.Y - r.P1.Y));
        EXPECT_LE(len, 400000);
        // Edge joists share kind 15 with the ordinary ones and differ by a nonzero SubKind, so
        // they have to be sorted out first or they would be counted as joists.
        if (r.FrameKind == 15 && r.SubKind != 0) {
            ++edges;
        } else if (r.FrameKind == 15) {
            ++joists;
            if (r.P1.Y == 30300) firstLine.push_back(len);
            EXPECT_DOUBLE_EQ(+r.Z1, 240000);
            EXPECT_DOUBLE_EQ(+r.Z2, 244500);
        } else if (r.FrameKind == 16) {
            ++bearers;
            // Bearers start where the joists end: 240000 plus the joist depth of 4500.
            EXPECT_DOUBLE_EQ(+r.Z1, 244500);
        }
    }
    std::sort(firstLine.begin(), firstLine.end());
    // 9000 mm less the two 45 mm edge joists: 4000, 4000, 910.
    EXPECT_EQ(firstLine, (std::vector<Double>{91000, 400000, 400000}));
    EXPECT_EQ(joists, 3 * 3);    // y = 303, 606, 909 mm
    EXPECT_EQ(bearers, 9);       // x = 910 ... 8190 mm, each 1000 mm long
    EXPECT_EQ(edges, 3 + 3 + 1 + 1);  // the two long edges cut at 4 modules, the two short ones whole
}

TEST(CeilingFraming, ZeroPitchIsRefusedBeforeAnythingIsAdded) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    TPlaneFramingInput in = Region(3000);
    in.JoistPitch = 0;  // "0.0" passes the page
    // Clears earlier messages so that LastText can come from this call alone.
    ScriptedDialogs().Reset();
    EXPECT_FALSE(GeneratePlaneFraming(Model(), in));
    EXPECT_EQ(ScriptedDialogs().LastText(), "野縁の割付ピッチが０です");
    EXPECT_EQ(m->Perimeters.Count(), 0);
    EXPECT_EQ(m->Hagara.Count(), 0);
}

// A region drawn on the centre line of a 105 mm wall: its edge moves to the
// wall's inner face and the edge joists lie inside, the inset further in.
TEST(CeilingFraming, EdgeJoistsStartAtTheWallFaceAndTheInset) {
    for (Double inset : {0.0, 1000.0}) {
        TScopedModel m;
        m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        TWallRec w{};
        w.P1 = {-10000, 0};
        // The wall overruns the region by 100 mm at both ends and lies on the bottom edge alone;
        // the other three edges stay where they were drawn.
        w.P2 = {310000, 0};
        w.Thickness = 10500;
        w.FloorLo = 1;
        w.FloorHi = 2;
        AddWall(Model(), w, 0, false, {});
        TPlaneFramingInput in = Region(3000);
        in.Polygon = {{0, 0}, {300000, 0}, {300000, 200000}, {0, 200000}, {0, 0}};
        in.Inset = inset;
        ASSERT_TRUE(GeneratePlaneFraming(Model(), in));
        Double bottomY = 1e9, rightX = -1e9, rightLo = 0, rightHi = 0;
        for (int32_t i = 1; i <= m->Hagara.Count(); ++i) {
            const THagaraRec r = m->Hagara[i];
            if (r.FrameKind != 15) continue;
            const TPoint2D p1 = r.P1, p2 = r.P2;
            // SubKind 1 marks the edge joists along x and SubKind 2 those along y; the lowest of
            // the first and the rightmost of the second are kept.
            if (r.SubKind == 1) bottomY = std::min({bottomY, p1.Y, p2.Y});
            if (r.SubKind == 2 && p1.X > rightX) {
                rightX = p1.X;
                rightLo = std::min(p1.Y, p2.Y);
                rightHi = std::max(p1.Y, p2.Y);
            }
        }
        // Wall face 52.5 mm, the inset, half the 45 mm edge joist.
        EXPECT_DOUBLE_EQ(bottomY, 5250 + inset + 2250) << inset;
        EXPECT_DOUBLE_EQ(rightX, 300000 - inset - 2250) << inset;
        // Across the joists: between the other two edge joists.
        EXPECT_DOUBLE_EQ(rightLo, 5250 + inset + 4500) << inset;
        // With an inset of 1000 the right edge joist runs from 10750 to 194500, as the bottom and
        // top joists each take a full width of 4500.
        EXPECT_DOUBLE_EQ(rightHi, 200000 - inset - 4500) << inset;
    }
}

// Faces a and b both have an area of 100 and c has 25. The smaller c comes first and must be
// replaced, while b must not displace a; a result starting at x = 20 would mean that b had won the
// tie.
TEST(CeilingFraming, LargestFaceKeepsTheFirstOfEqualFaces) {
    const std::vector<TPoint2D> a = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    const std::vector<TPoint2D> b = {{20, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 0}};
    const std::vector<TPoint2D> c = {{40, 0}, {45, 0}, {45, 5}, {40, 5}, {40, 0}};
    std::vector<TPoint2D> out;
    KeepLargestFace({c, a, b}, out);
    EXPECT_EQ(out.front().X, 0);
}

}  // namespace
