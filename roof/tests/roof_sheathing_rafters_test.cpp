// Sheathing rows with their joints on the rafters of the face.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <set>
#include <vector>

#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "platform/scripted_dialogs_testing.h"
#include "roof/geometry/roof_sheathing_rafters.h"
#include "roof/tests/roof_fixture.h"

namespace {

// A face X wide and 3000 mm deep, its eave along +x, slope 4/10, no
// overhangs; rafters every Pitch from x = 0 up the slope.
struct TRaftered {
    TRoofFixture r;
    int32_t face = 0;
    TRaftered(double X, double Pitch, double LastRafter = -1) {
        // The steps build on one another: the eave gives the index that Faces needs, and Face then
        // looks up the index of the face just made.
        const int32_t keta = r.Eave({0, 0}, {X, 0}, 0, 400, 1000);
        r.RoofBody(0, 0);
        r.Faces(keta, {{0, 0}, {X, 0}, {X, 300000}, {0, 300000}}, 0, 0);
        face = r.Face(keta, 1);
        // The small tolerance keeps the rafter on the far edge when the summed pitches overshoot
        // it slightly: 364000 at 45500 gives nine rafters, 0 to 8 x 45500. A pitch of 0 lays none,
        // where stepping by 0 would never end.
        for (double x = 0; x <= X + 1e-6 && Pitch > 0; x += Pitch) Rafter(x);
        // A negative value means no extra rafter. It serves widths that are no multiple of the
        // pitch, whose far edge the loop leaves bare.
        if (LastRafter >= 0) Rafter(LastRafter);
    }
    void Rafter(double x) {
        TTaruRec t{};
        t.Kind = 33;
        // The face number ties the rafter to its face; CollectFaceRafters is asked with the same
        // number.
        t.FaceNo = r.M->RoofFaces[face].FaceNo;
        t.Width = 4500;
        t.P1 = {x, 0};
        t.P2 = {x, 300000};
        // The rise over the depth at slope 4/10: 300000 x 0.4 = 120000.
        t.Z2 = 120000;
        r.M->Taru.Append(t);
    }
    // The x of every board end, per row tag.
    std::map<int32_t, std::set<double>> Joints() {
        std::map<int32_t, std::set<double>> out;
        const BuildingModel& m = *r.M;
        // The table counts from 1, so the last record is at Count() itself.
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
            const TRoplRec p = m.Ropl[i];
            const int32_t tag = p.PieceTag;
            // Rounding to whole units lets the shared end of two neighbouring boards fall together
            // in the set: boards 0 to 182000 and 182000 to 364000 give three values, not four.
            for (size_t k = 0; k < size_t(p.PointCount); ++k) out[tag].insert(std::round(p.Outline[k].X));
        }
        return out;
    }
};

TRoplSection Section() {
    TRoplSection s;
    s.Thickness = 1200;
    return s;
}

TEST(SheathingOnRafters, JointsOnTheRafterOneBoardFromTheEaveCorner) {
    TRaftered f(364000, 45500);
    double span = -1;
    std::vector<TFaceRafter> rafters;
    CollectFaceRafters(Model(), f.r.M->RoofFaces[f.face].FaceNo, rafters);
    ASSERT_EQ(rafters.size(), 9u);
    EXPECT_EQ(RafterDivisions(2, rafters, 182000, span), 4);  // pitch 455
    // The pitch divides the board evenly, 182000 / 45500 = 4, so no span is asked and the caller's
    // -1 stays.
    EXPECT_EQ(span, -1);
    // From a row start at 0 the joint is wanted at 182000 and should not fall below 136500, three
    // pitches. A rafter stands at 182000 exactly, so the joint stays there.
    EXPECT_DOUBLE_EQ(SnapJointToRafter(2, rafters, 0, 182000, 136500), 182000);
    // Without a rafter between 1365 and 1820 mm the nearest one closer than a board.
    const std::vector<TFaceRafter> sparse = {rafters[0], rafters[2]};
    EXPECT_DOUBLE_EQ(SnapJointToRafter(2, sparse, 0, 182000, 136500), 91000);
    // With no rafters to snap to, the wanted position comes back unchanged.
    EXPECT_DOUBLE_EQ(SnapJointToRafter(2, {}, 0, 182000, 136500), 182000);

    TRoplRafterOptions o;
    ASSERT_TRUE(LayoutRoplOnRafters(Model(), cKindSheathing, f.face, 91000, 182000, Section(), o, span));
    EXPECT_TRUE(ScriptedDialogs().Queries().empty());
    // A 910 mm board covers about 845 mm in plan on this slope, so 3000 mm of depth takes three
    // full rows and a cut one.
    EXPECT_EQ(f.r.M->Ropl.Count(), 8);  // 4 rows of 2 boards
    const auto joints = f.Joints();
    ASSERT_EQ(joints.size(), 4u);
    for (const auto& [tag, xs] : joints) EXPECT_EQ(xs, (std::set<double>{0, 182000, 364000})) << tag;
}

TEST(SheathingOnRafters, StaggeredRowsShiftByHalfABoardInRafterPitches) {
    TRaftered f(364000, 45500);
    double span = -1;
    TRoplRafterOptions o;
    o.Type = 1;  // 千鳥
    ASSERT_TRUE(LayoutRoplOnRafters(Model(), cKindSheathing, f.face, 91000, 182000, Section(), o, span));
    const auto joints = f.Joints();
    ASSERT_EQ(joints.size(), 4u);
    EXPECT_EQ(joints.at(1), (std::set<double>{0, 182000, 364000}));
    EXPECT_EQ(joints.at(2), (std::set<double>{0, 91000, 273000, 364000}));  // 2 x 455 mm on
    // Odd rows start with a whole board, even rows with half a one: 0 to 91000, a full board to
    // 273000, and the remaining 91000 to the edge.
    EXPECT_EQ(joints.at(3), (std::set<double>{0, 182000, 364000}));
    EXPECT_EQ(joints.at(4), (std::set<double>{0, 91000, 273000, 364000}));
}

TEST(SheathingOnRafters, AShortEndPieceMovesTheJointOneRafterBack) {
    // 3940 mm wide: joints at 1820 would leave 300 mm at the far end.
    TRaftered f(394000, 45500, 394000);
    double span = -1;
    TRoplRafterOptions o;
    ASSERT_TRUE(LayoutRoplOnRafters(Model(), cKindSheathing, f.face, 91000, 182000, Section(), o, span));
    // The first joint moves from 182000 back to 136500, one pitch. The next lies a full board on
    // at 318500 and leaves 75500 at the end instead of 30000.
    for (const auto& [tag, xs] : f.Joints()) EXPECT_EQ(xs, (std::set<double>{0, 136500, 318500, 394000})) << tag;
}

TEST(SheathingOnRafters, ASpacingThatDoesNotDivideTheBoardAsksTheSpanOnce) {
    // Rafters every 450 mm, boards 1820 mm: the span box decides the pitch.
    TRaftered f(360000, 45000);
    // The answer must be queued before the layout runs, because the box is asked from within it.
    ScriptedDialogs().QueueText("455");
    double span = -1;
    TRoplRafterOptions o;
    ASSERT_TRUE(LayoutRoplOnRafters(Model(), cKindSheathing, f.face, 91000, 182000, Section(), o, span));
    // The same span variable goes into both calls. The first leaves 45500 in it, so the second
    // finds a span and does not ask again.
    ASSERT_TRUE(LayoutRoplOnRafters(Model(), cKindSheathing, f.face, 91000, 182000, Section(), o, span));
    ASSERT_EQ(ScriptedDialogs().Queries().size(), 1u);
    const auto q = ScriptedDialogs().Queries()[0];
    EXPECT_EQ(q.caption, "垂木割付スパン");
    EXPECT_EQ(q.prompt, "垂木割付スパン");
    EXPECT_EQ(q.offered, "500");
    // The box takes millimetres while the span is kept in hundredths: 455 becomes 45500.
    EXPECT_DOUBLE_EQ(span, 45500);
    // The joint inside the face lies on the rafter at 1800 mm.
    for (const auto& [tag, xs] : f.Joints()) {
        SCOPED_TRACE(tag);
        for (double x : xs) {
            // The face edges at 0 and 360000 are board ends too, but not joints between boards, so
            // they are left out.
            if (x > 0 && x < 360000) {
                EXPECT_NEAR(std::fmod(x, 45000), 0, 1e-6);
            }
        }
        // The typed span only sets the number of divisions, 182000 / 45500 = 4. The joint itself
        // goes to a real rafter, 180000, not to 182000.
        EXPECT_TRUE(xs.count(180000));
    }
}

TEST(SheathingOnRafters, CancelOrANilSpanDividesTheBoardInFour) {
    TRaftered f(360000, 45000);
    std::vector<TFaceRafter> rafters;
    CollectFaceRafters(Model(), f.r.M->RoofFaces[f.face].FaceNo, rafters);
    double span = -1;
    // No answer is queued here, which counts as a cancel.
    EXPECT_EQ(RafterDivisions(2, rafters, 182000, span), 4);  // cancelled
    ScriptedDialogs().QueueText("0");
    EXPECT_EQ(RafterDivisions(2, rafters, 182000, span), 4);
    EXPECT_EQ(ScriptedDialogs().LastText(), cRafterSpanMessage);
    // Neither the cancel nor the 0 is stored, so the next call asks again.
    EXPECT_EQ(span, -1);
    ScriptedDialogs().QueueText("910");
    // 910 mm is half the board, 91000 into 182000, hence two divisions.
    EXPECT_EQ(RafterDivisions(2, rafters, 182000, span), 2);
    // Each of the three calls asked, since the span was still -1 every time.
    EXPECT_EQ(ScriptedDialogs().Queries().size(), 3u);
}

TEST(SheathingOnRafters, AReferencePointStartsTheRowsAndTheirJointThere) {
    TRaftered f(364000, 45500);
    double span = -1;
    TRoplRafterOptions o;
    o.RefGiven = true;
    o.Ref = {91000, 150000};
    ASSERT_TRUE(LayoutRoplOnRafters(Model(), cKindSheathing, f.face, 91000, 182000, Section(), o, span));
    const auto joints = f.Joints();
    // Pass 0 up to the ridge side, pass 1 (negative tags) down to the eave.
    ASSERT_TRUE(joints.count(1) && joints.count(-1));
    EXPECT_TRUE(joints.at(1).count(91000));
    const BuildingModel& m = *f.r.M;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec p = m.Ropl[i];
        // Start values beyond any coordinate, so that the first point replaces both.
        double y1 = 1e18, y2 = -1e18;
        for (size_t k = 0; k < size_t(p.PointCount); ++k) y1 = std::min(y1, p.Outline[k].Y), y2 = std::max(y2, p.Outline[k].Y);
        const int32_t tag = p.PieceTag;
        // The sign of the tag tells the pass. Together the two checks show that no board crosses
        // the line through the reference point.
        if (tag > 0) {
            EXPECT_GE(y1, 150000 - 1e-6);
        } else {
            EXPECT_LE(y2, 150000 + 1e-6);
        }
    }
}

TEST(SheathingOnRafters, OnlyAxisParallelEavesHaveALayoutDirection) {
    // 0 and 3600 are the same direction and share code 2. The match is exact: 899, one step off
    // 900, already falls to 4.
    const std::vector<std::pair<int32_t, int32_t>> table = {{900, 0}, {2700, 1}, {0, 2}, {3600, 2}, {1800, 3}, {450, 4}, {899, 4}};
    for (const auto& [theta, code] : table) EXPECT_EQ(LayoutDirectionCode(theta), code) << theta;
}

}  // namespace
