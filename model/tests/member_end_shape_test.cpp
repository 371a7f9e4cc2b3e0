/*
 * Checks the plan outline that MemberEndShape draws for the two ends of one beam, with joints,
 * hardware, skewed cuts and pull-back. The fixture builds the beam and a small hardware master;
 * Shape() stores the joint records, sets the beam's flags and runs the function, and the tests
 * compare the returned points with figures worked by hand. Index 0 of the result arrays is the
 * start end and index 1 the far end. Lengths are in 1/100 mm and cuts in radians.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "model/access/joint_store.h"
#include "model/outlines/member_end_shape.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace member_end_shape_test {

namespace {

// A beam 4,000 mm along +X, 105 mm wide: its outline corners are (0, ±5250)
// and (400000, ±5250). The start end's outline runs from (0, 5250) down,
// the far end's from (400000, -5250) up.
constexpr double kLen = 400000, kW = 10500;
constexpr double kPi = 3.14159265358979323846;

// An all-zero spec means an end without a joint. Hardware holds a code from the list built in
// SetUp, and Dovetail and Splice are sideways offsets.
struct TJointSpec {
    Byte Code = 0;
    Byte Side = 0;
    double Hardware = 0, Dovetail = 0, Splice = 0;
};

class MemberEndShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // fSaved starts out null, so the swap parks the global master there before the test list
        // takes its place. TearDown swaps them back, and the test list is then destroyed with the
        // fixture.
        fSaved.swap(gMastBeamMetal);
        gMastBeamMetal = std::make_unique<TList_MetalData>();
        AddMetal(100, 1, 0);  // slot
        AddMetal(101, 0, 0);  // pocket
        AddMetal(102, 1, 1);  // slot fastened to the partner: no pull-back
        AddMetal(103, 4, 0);  // squared to the cut
        AddMetal(104, 3, 0);  // pocket beside the middle
        TBeamRec b{};
        b.Width = kW;
        b.Line = {{0, 0}, {kLen, 0}};
        M->Beams.Append(b);
    }
    void TearDown() override { fSaved.swap(gMastBeamMetal); }

    static void AddMetal(Integer Code, Integer Shape, Integer Fastened) {
        TMetalData d;
        d.Code = Code;
        // Field 6 selects the hardware's figure, and field 11 says whether it is fastened to the
        // partner, which rules out pull-back.
        d.SetInt(6, Shape);
        d.SetInt(11, Fastened);
        gMastBeamMetal->AddCopy(d);
    }
    static Integer Joint(const TJointSpec& J) {
        // The index -1 stands for no joint, so a plain end adds no record. Hardware alone is
        // enough to create one, even with code 0.
        if (J.Code == 0 && J.Hardware == 0) return -1;
        const Double values[1] = {J.Hardware};
        return AddKanaRec(Model(), 0, J.Code, J.Side, values, J.Dovetail, J.Splice, 0, -1, -1, 0, 0, 0);
    }
    TMemberEndShapeRec Shape(const TJointSpec& Start, const TJointSpec& End, double StartCut = 0, double EndCut = 0,
                             Cardinal Flags = 0) {
        // The flags go into the record first, because the pull-back is decided from the beam's own
        // flags and not from an argument. Bit 0x10 belongs to the start and 0x20 to the far end.
        M->Beams[1].Flags = Flags;
        TMemberEndShapeRec s;
        // Mind the argument order: the far end's cut and joint come before those of the start, the
        // reverse of Shape()'s own parameters.
        MemberEndShape(Model(), 2000001, {0, 0}, {kLen, 0}, EndCut, StartCut, s, 1.0, cMemberEndPullBack, Joint(End),
                       Joint(Start), kW);
        return s;
    }
    static std::vector<TPoint2D> Outline(const TMemberEndShapeRec& S, int End) {
        const auto& pts = S.Outline[static_cast<size_t>(End)];
        // The outline array has room for more points than an end uses, so only the first
        // OutlineCount entries are compared.
        return {pts.begin(), pts.begin() + S.OutlineCount[static_cast<size_t>(End)]};
    }

    TScopedModel M;
    std::unique_ptr<TList_MetalData> fSaved;
};

void ExpectPoints(const std::vector<TPoint2D>& Got, const std::vector<TPoint2D>& Want, double Tol, const char* Name) {
    // A wrong count leaves this helper at once, so the loop can't read past Got. The calling test
    // still carries on with its next check.
    ASSERT_EQ(Got.size(), Want.size()) << Name;
    for (size_t i = 0; i < Want.size(); ++i) {
        EXPECT_NEAR(Got[i].X, Want[i].X, Tol) << Name << " point " << i;
        EXPECT_NEAR(Got[i].Y, Want[i].Y, Tol) << Name << " point " << i;
    }
}

}  // namespace

TEST_F(MemberEndShapeTest, NoJointsGiveTheMembersRectangle) {
    const TMemberEndShapeRec s = Shape({}, {});
    ExpectPoints(Outline(s, 0), {{0, 5250}, {0, -5250}}, 1e-6, "start");
    ExpectPoints(Outline(s, 1), {{kLen, -5250}, {kLen, 5250}}, 1e-6, "far");
    // A plain end has two corners and nothing else: no filled figure and no extra segments.
    EXPECT_EQ(s.FigureCount[0] + s.FigureCount[1] + s.SegmentCount[0] + s.SegmentCount[1], 0);
    EXPECT_DOUBLE_EQ(s.CentreLine.P1.X, 0);
    EXPECT_DOUBLE_EQ(s.CentreLine.P2.X, kLen);
}

// Far-end figures worked by hand on the 105 mm beam (F = 10500, F/3 = 3500).
TEST_F(MemberEndShapeTest, FarEndFiguresByKind) {
    struct TCase {
        const char* Name;
        TJointSpec End;
        std::vector<TPoint2D> Want;
        double CentreEnd;
    };
    // Y values follow from -5250 + 3500 = -1750 for the edge of the middle third, and X values are
    // offsets from 400000. In the last row the steps are 1312 although F/8 is 1312.5, so four of
    // them bring the final corner to 5248 and not 5250. The splice offset of 1000 moves the neck
    // from -1750..1750 to -750..2750.
    const TCase cases[] = {
        {"蟻 offset 0: 25 back, barb at one third", {2, 1, 0, 0, 0},
         {{397500, -5250}, {397500, -1750}, {400000, -2750}, {400000, -1750}, {397500, -1750}, {397500, 5250}},
         397500},
        {"蟻 offset right of the side flag", {2, 1, 0, 500, 0},
         {{397500, -5250}, {397500, 0}, {400000, 0}, {400000, -1750}, {397500, -1750}, {397500, 5250}}, 397500},
        {"蟻 offset turned round by side flag 0", {2, 0, 0, 500, 0},
         {{397500, -5250}, {397500, -1750}, {400000, -2750}, {400000, 0}, {397500, 0}, {397500, 5250}}, 397500},
        {"鎌継手オス", {5},
         {{kLen, -5250}, {kLen, -1750}, {406000, -1750}, {406000, -2400}, {412000, -1700}, {412000, 1700},
          {406000, 2400}, {406000, 1750}, {kLen, 1750}, {kLen, 5250}},
         kLen},
        {"鎌継手メス points inwards, splice offset negated at the far end", {6, 0, 0, 0, 1000},
         {{kLen, -5250}, {kLen, -750}, {394000, -750}, {394000, -1400}, {388000, -700}, {388000, 2700},
          {394000, 3400}, {394000, 2750}, {kLen, 2750}, {kLen, 5250}},
         kLen},
        {"桁差し: 30 back, tenon of the middle third", {14},
         {{397000, -5250}, {397000, -1750}, {400000, -1750}, {400000, 1750}, {397000, 1750}, {397000, 5250}},
         397000},
        {"相欠き継オス: no far corner", {29},
         {{406000, -5250}, {406000, -1750}, {400000, -1750}, {400000, 1750}}, kLen},
        {"金物 slot 14 wide, 80 deep", {1, 0, 100},
         {{kLen, -5250}, {kLen, -700}, {392000, -700}, {392000, 700}, {kLen, 700}, {kLen, 5250}}, kLen},
        {"台持ち継手オス", {57},
         {{386500, -5250}, {386500, -2625}, {393250, 2625}, {406750, -2625}, {413500, 2625}, {413500, 5250}}, kLen},
        {"追掛け継手オス ends 270 - 3F/4 out", {38},
         {{397375, -5250}, {397375, -3938}, {394750, -3938}, {394750, -2626}, {401500, 2624}, {415000, -2626},
          {421750, 2624}, {421750, 3936}, {419125, 3936}, {419125, 5248}},
         kLen},
    };
    for (const TCase& c : cases) {
        // The flags stay 0 here, so the 2500 and 3000 by which the dovetail and 桁差し rows shorten
        // the centre line come from the joint kind and need no pull-back flag.
        const TMemberEndShapeRec s = Shape({}, c.End);
        ExpectPoints(Outline(s, 1), c.Want, 1.0, c.Name);
        EXPECT_NEAR(s.CentreLine.P2.X, c.CentreEnd, 1e-6) << c.Name;
        // The start end stays straight.
        ExpectPoints(Outline(s, 0), {{0, 5250}, {0, -5250}}, 1e-6, c.Name);
    }
}

TEST_F(MemberEndShapeTest, StartEndMirrorsTheFarEnd) {
    // The start runs from the top corner down, so the far end's dovetail reappears with X measured
    // from 0 and each Y negated: 397500 becomes 2500 and -1750 becomes 1750.
    const TMemberEndShapeRec s = Shape({2, 1}, {30});
    ExpectPoints(Outline(s, 0), {{2500, 5250}, {2500, 1750}, {0, 2750}, {0, 1750}, {2500, 1750}, {2500, -5250}}, 1e-6,
                 "蟻 at the start");
    EXPECT_DOUBLE_EQ(s.CentreLine.P1.X, 2500);
    // 相欠き継メス: the notch 60 inside, no far corner.
    ExpectPoints(Outline(s, 1), {{kLen, -5250}, {kLen, -1750}, {394000, -1750}, {394000, 1750}}, 1e-6, "相欠き メス");
}

TEST_F(MemberEndShapeTest, SkewedEndMeasuresAlongTheCut) {
    const double c = kPi / 6;  // 30°
    // F = round(10500 / cos 30°) = 12124: the straight end reaches the other
    // corner of the skewed outline.
    TMemberEndShapeRec s = Shape({}, {}, 0, c);
    // The corner at -5250 is shifted along X by h = 5250 tan 30°, about 3031. From there a step s
    // along the cut changes X by -s sin 30° = -0.5 s and Y by s cos 30°.
    const double h = 5250 * std::tan(c);
    ExpectPoints(Outline(s, 1), {{kLen + h, -5250}, {kLen + h - 12124 * 0.5, -5250 + 12124 * std::cos(c)}}, 1e-3,
                 "straight");
    // 蟻: the end moves in by round(2500 / cos 30°) = 2887, the barb on F/3 = 4041.
    s = Shape({}, {2, 1}, 0, c);
    const double x0 = kLen + h - 2887;
    const auto pts = Outline(s, 1);
    // Stops the test before the points are indexed if the outline has a different size.
    ASSERT_EQ(pts.size(), 6u);
    EXPECT_NEAR(pts[0].X, x0, 1e-6);
    EXPECT_NEAR(pts[1].X, x0 - 4041 * 0.5, 1e-3);
    EXPECT_NEAR(pts[1].Y, -5250 + 4041 * std::cos(c), 1e-3);
    // The centre line shortens by the full 2887 measured along the member, not by the 2500
    // measured square to the cut.
    EXPECT_NEAR(s.CentreLine.P2.X, kLen - 2887, 1e-6);
}

TEST_F(MemberEndShapeTest, PullBackOnlyAtFlaggedJointEnds) {
    struct TCase {
        const char* Name;
        TJointSpec Start, End;
        Cardinal Flags;
        double StartX, EndX;
    };
    // A 大入れ end retreats by 3000, but only if its own flag is set: 0x10 alone moves the start to
    // 3000 and leaves the far end at 400000. In the last row both flags are set, yet only the far
    // end moves, because metal 102 is fastened to its partner.
    const TCase cases[] = {
        {"flags set, 大入れ both ends", {19}, {19}, 0x30, 3000, 397000},
        {"flags clear", {19}, {19}, 0, 0, kLen},
        {"start flag only", {19}, {19}, 0x10, 3000, kLen},
        {"splices and plain ends never", {5}, {}, 0x30, 0, kLen},
        {"hardware fastened to the partner never", {1, 0, 102}, {1, 0, 100}, 0x30, 0, 397000},
    };
    for (const TCase& c : cases) {
        const TMemberEndShapeRec s = Shape(c.Start, c.End, 0, 0, c.Flags);
        EXPECT_DOUBLE_EQ(s.CentreLine.P1.X, c.StartX) << c.Name;
        EXPECT_DOUBLE_EQ(s.CentreLine.P2.X, c.EndX) << c.Name;
        // The outline has to move together with the centre line, or the drawn end and the axis
        // would part.
        EXPECT_DOUBLE_EQ(s.Outline[0][0].X, c.StartX) << c.Name;
    }
}

TEST_F(MemberEndShapeTest, FiguresSegmentsAndMarks) {
    // 茶臼: 50 back, the barb filled, an open box beyond the end.
    TMemberEndShapeRec s = Shape({}, {3, 1});
    EXPECT_DOUBLE_EQ(s.CentreLine.P2.X, 395000);
    ASSERT_EQ(s.FigureCount[1], 5);
    // The filled barb starts at the outline's second point, so the figure joins the end line
    // without a gap.
    EXPECT_DOUBLE_EQ(s.Figure[1][0].X, s.Outline[1][1].X);
    EXPECT_DOUBLE_EQ(s.Figure[1][4].Y, s.Figure[1][0].Y);
    ASSERT_EQ(s.SegmentCount[1], 3);
    // The box is drawn at the member's original end, 400000, although the centre line already
    // stops at 395000.
    EXPECT_DOUBLE_EQ(s.Segments[1][1].P1.X, 400000);
    EXPECT_DOUBLE_EQ(s.Segments[1][1].P2.Y, 5250);
    EXPECT_EQ(s.EndStyle[1], 0);
    // 大入れ: the housing 15 deep across the end.
    s = Shape({}, {19});
    // Figures are closed rings: four corners plus the first one repeated, hence five points.
    ExpectPoints({s.Figure[1].begin(), s.Figure[1].begin() + s.FigureCount[1]},
                 {{kLen, -5250}, {398500, -5250}, {398500, 5250}, {kLen, 5250}, {kLen, -5250}}, 1e-6, "大入れ");
    // やとい継手: a 60 wide key 105 into the member, hatched.
    s = Shape({}, {64});
    EXPECT_EQ(s.EndStyle[1], 2);
    ExpectPoints({s.Figure[1].begin(), s.Figure[1].begin() + s.FigureCount[1]},
                 {{kLen, -3000}, {389500, -3000}, {389500, 3000}, {kLen, 3000}, {kLen, -3000}}, 1e-6, "やとい");
    // Hardware pocket: end style 1 with the pocket 5 larger.
    s = Shape({}, {1, 0, 101});
    EXPECT_EQ(s.EndStyle[1], 1);
    EXPECT_EQ(s.OutlineCount[1], 8);
    // The slot of metal 100 ends at 392000; this pocket reaches 500 deeper, to 391500.
    EXPECT_DOUBLE_EQ(s.Figure[1][1].X, 391500);
    EXPECT_DOUBLE_EQ(s.Figure[1][2].Y, 2500);
    // Hardware pocket beside the middle, and 手加工 with its mark strokes.
    s = Shape({1, 0, 104}, {47});
    ExpectPoints({s.Figure[0].begin(), s.Figure[0].begin() + s.FigureCount[0]},
                 {{0, 0}, {8000, 0}, {8000, -3000}, {0, -3000}, {0, 0}}, 1e-6, "pocket");
    EXPECT_EQ(s.MarkCount[1], 6);
    EXPECT_DOUBLE_EQ(s.Marks[1][0].X, kLen);
    // The second mark point lies half the width, 5250, inside the end, which shows that the
    // strokes point into the member.
    EXPECT_NEAR(s.Marks[1][1].X, kLen - 5250, 1e-6);  // facing into the member
}

TEST_F(MemberEndShapeTest, HardwareSquaredToTheCut) {
    const double c = kPi / 6;
    // Cut turned counter-clockwise: Q sits (F - W) / 2 up the cut from the
    // corner, X on the face where the normal of the cut through Q meets it.
    TMemberEndShapeRec s = Shape({}, {1, 0, 103}, 0, c);
    ASSERT_EQ(s.OutlineCount[1], 3);
    const TPoint2D p0{kLen + 5250 * std::tan(c), -5250};
    // Half the surplus of the cut over the width: (12124 - 10500) / 2 = 812. Q therefore lies 812
    // up the cut from the corner, about 406 back in X and 703 up in Y.
    const double qy = std::trunc((12124 - 10500) / 2.0);
    const TPoint2D q{p0.X - qy * 0.5, p0.Y + qy * std::cos(c)};
    EXPECT_NEAR(s.Outline[1][1].X, q.X, 1e-3);
    EXPECT_NEAR(s.Outline[1][1].Y, q.Y, 1e-3);
    EXPECT_NEAR(s.Outline[1][0].Y, -5250, 1.0);  // on the face
    // The step X-Q is square to the cut.
    const double dx = s.Outline[1][1].X - s.Outline[1][0].X, dy = s.Outline[1][1].Y - s.Outline[1][0].Y;
    // The dot product with the cut's direction (-0.5, cos 30°) is zero when the step is square to
    // it; the tolerance of 1.0 leaves room for rounded coordinates.
    EXPECT_NEAR(dx * -0.5 + dy * std::cos(c), 0, 1.0);
    // A square end stays straight.
    s = Shape({}, {1, 0, 103});
    // Without a skew the cut is as long as the member is wide, so the surplus is 0 and only the
    // two corners remain.
    EXPECT_EQ(s.OutlineCount[1], 2);
}

}  // namespace member_end_shape_test
