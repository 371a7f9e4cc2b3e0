/*
 * Drives MemberMarkPlacement and RoofFaceLabelPoint against a small model, with a fake drawing
 * standing in for the real one. The fake answers the switches and logs each text, point, end or
 * machining request, so the tests can tell a refusal made before the drawing is asked from a
 * placement that went through. Roof faces are judged by the returned point and result instead of
 * the log. The drawing is installed globally, so the fixture sets it before each test and clears
 * it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/outlines/member_mark_placement.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"

namespace {

// Records which placement was asked for; every placement succeeds.
class FakeMarks : public IMemberMarkDrawing {
public:
    bool SwitchOn(const TDrawParam&, Byte, TMarkSwitch s) override {
        return s == TMarkSwitch::JointMarks ? joint : s == TMarkSwitch::EndMarks ? ends : faces;
    }
    Byte DrawKey(const TDrawParam&) override { return 2; }
    Integer MemberMarkByOfsID(Integer) override { return 7; }
    bool PlaceMemberText(Integer, Integer mark, Integer value, TPoint2D&, TPoint2D&, TPoint2D&,
                         const TDrawParam&) override {
        calls.push_back("text " + std::to_string(mark) + " " + std::to_string(value));
        return true;
    }
    bool PlacePointMarks(Integer, Integer, TPoint2D&, TPoint2D&, TPoint2D&, const TDrawParam&) override {
        calls.push_back("point");
        return true;
    }
    bool PlaceEndMarks(Integer, Integer, Byte end, Double angle, TPoint2D&, TPoint2D&, TPoint2D&,
                       const TDrawParam&) override {
        // The angle is logged in whole thousandths of a radian, cut off and not rounded, so the
        // log can be compared as text.
        calls.push_back("end " + std::to_string(end) + " " + std::to_string(static_cast<int>(angle * 1000)));
        return true;
    }
    bool PlaceMachiningMarks(Integer, Integer, TPoint2D&, TPoint2D&, TPoint2D&, const TDrawParam&) override {
        calls.push_back("machining");
        return true;
    }
    bool joint = true, ends = true, faces = true;
    std::vector<std::string> calls;
};

class MemberMarks : public ::testing::Test {
protected:
    void SetUp() override { SetMemberMarkDrawing(&fake); }
    // TearDown runs before the fixture's members are destroyed, so the global pointer is cleared
    // while the fake still exists.
    void TearDown() override { SetMemberMarkDrawing(nullptr); }
    bool Place(Integer id, Byte reverse, Byte kind, Byte& flag) {
        TPoint2D a, b, c;
        return MemberMarkPlacement(id, 5, reverse, flag, a, b, c, params, kind);
    }
    TScopedModel M;
    FakeMarks fake;
    alignas(16) unsigned char paramBytes[64]{};
    const TDrawParam& params = *reinterpret_cast<const TDrawParam*>(paramBytes);
};

TEST_F(MemberMarks, ColumnsAndBeamsByFlagsSwitchesAndJoints) {
    TColmRec c{};
    c.Width = c.Depth = 10500;
    c.FloorLo = 1, c.FloorHi = 2;
    const int32_t ci = AddColm(c, false);
    // The identifier is built from the record's ID; ci is only its index in the table.
    const Integer column = OfsBaseValue(kBaseColumn) + M->Columns[ci].ID;
    TBeamRec b{};
    b.Line = {{0, 0}, {0, 182000}};  // pointing up: angle pi/2
    b.Width = 10500, b.Depth = 24000, b.Floor = 2;
    const int32_t bi = AddBeam(b, 0, 0);
    TBeamRec br = M->Beams[bi];
    br.Flags |= kFlagDisplayed;
    // The two ends differ on purpose: -1 gives the start no joint, while 4 gives the far end one,
    // so only the reversed call can succeed.
    br.JointNo1 = -1;
    br.JointNo2 = 4;
    M->Beams[bi] = br;
    const Integer beam = OfsBaseValue(kBaseBeam) + br.ID;

    // Starts at a value neither placement yields, so the 1 after the point mark shows that the
    // call wrote it.
    Byte flag = 9;
    EXPECT_FALSE(Place(column, 0, 0, flag));  // not shown in the last drawing
    EXPECT_TRUE(fake.calls.empty());
    M->Columns[ci].Flags |= kFlagDisplayed;
    EXPECT_TRUE(Place(column, 0, 0, flag));
    EXPECT_TRUE(Place(column, 0, 1, flag));
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(Place(column, 1, 1, flag));  // point marks have no far end
    EXPECT_FALSE(Place(column, 0, 2, flag));  // machining marks only for kind 157
    fake.joint = false;
    EXPECT_FALSE(Place(column, 0, 1, flag));

    EXPECT_FALSE(Place(beam, 0, 1, flag));  // no start joint
    EXPECT_TRUE(Place(beam, 1, 1, flag));
    EXPECT_EQ(flag, 0);
    fake.ends = false;
    EXPECT_FALSE(Place(beam, 1, 1, flag));
    // Only the three successful calls reach the log. In the text entry 7 is the fake's mark and 5
    // the value passed by Place. The far end turns the beam's angle by half a circle: pi/2 + pi =
    // 4.71238, logged as 4712.
    const std::vector<std::string> want{"text 7 5", "point", "end 1 4712"};
    EXPECT_EQ(fake.calls, want);
}

TEST_F(MemberMarks, RoofFacesFollowTheirBodysMainFace) {
    auto addFace = [&](Byte body, Byte selector, Word no, Cardinal flags) {
        const int32_t k = M->RoofFaces.Append();
        TRoofFaceRec f = M->RoofFaces[k];
        f.RoofBodyID = body;
        f.Layer = selector;
        f.FaceNo = no;
        f.Flags = flags;
        f.PointCount = 4;
        f.Outline.set(0, {0, 0});
        f.Outline.set(1, {4000, 0});
        f.Outline.set(2, {4000, 2000});
        f.Outline.set(3, {0, 2000});
        M->RoofFaces[k] = f;
    };
    addFace(3, 0, 1, 0);               // body 3 has no main face: shown
    addFace(4, 1, 2, 0);               // main face of body 4, not drawn
    addFace(4, 0, 3, kFlagDisplayed);  // hidden with its main face
    Byte flag = 0;
    TPoint2D a, b, p3;
    EXPECT_TRUE(MemberMarkPlacement(18000001, 0, 0, flag, a, b, p3, params, 1));
    // The label falls at the middle of the 4000 by 2000 outline.
    EXPECT_DOUBLE_EQ(p3.X, 2000);
    EXPECT_DOUBLE_EQ(p3.Y, 1000);
    // Face 3 carries the displayed flag itself, yet is refused because face 2, the main face of
    // the same body, does not.
    EXPECT_FALSE(MemberMarkPlacement(18000003, 0, 0, flag, a, b, p3, params, 0));

    // A stored position of the drawing key wins; its shown byte decides.
    TDrawPosi pos;
    pos.Element = 18000001;
    // Matches the key 2 that the fake's DrawKey returns; this is how the stored position is found.
    pos.Storey = 2;
    pos.LabelSubKind = 1;
    pos.Pos = {500, 600, 0};
    pos.Shown = 0;
    M->Lists.DrawPosi.Add(pos);
    TPoint2D out;
    // The point is filled in even though the result is false, so the caller gets the stored
    // position of a hidden label.
    EXPECT_FALSE(RoofFaceLabelPoint(18000001, params, out));
    EXPECT_DOUBLE_EQ(out.X, 500);
    EXPECT_DOUBLE_EQ(out.Y, 600);
}

// Uses no fixture, so no drawing is installed and the call must return false without one.
TEST(MemberMarksWithoutDrawing, NothingIsPlaced) {
    TScopedModel m;
    Byte flag = 0;
    TPoint2D a, b, c;
    alignas(16) unsigned char bytes[64]{};
    const TDrawParam& p = *reinterpret_cast<const TDrawParam*>(bytes);
    EXPECT_FALSE(MemberMarkPlacement(6000001, 0, 0, flag, a, b, c, p, 0));
}

}  // namespace
