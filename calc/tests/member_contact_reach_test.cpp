// One contact asked the same way by every reader: an L corner of two beams
// asked in either order, and a beam end cut short of a post read alike by
// the section model, the floor outline, the joint relations and the load
// shares. 105 × 240 sawn-timber beams at the level of storey 2.

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "calc/common/keisan_member_meeting.h"
#include "calc/tests/section_model_fixture.h"
#include "geometry/geometry_routines.h"
#include "model/outlines/storey_outlines.h"
#include "model/tables/building_model.h"

namespace member_contact_reach_test {

namespace {

class MemberContactReach : public SectionModel {
protected:
    // The section check of A lists an entry for B with A's own face Face.
    bool ContactWithOwnFace(int32_t A, int32_t B, uint8_t Face) {
        const int32_t at = Root.SectionChecks.IndexOfId(A);
        if (at < 0) return false;
        const TDSantei& d = *Root.SectionChecks.GetItem(at);
        for (int32_t i = 0; i < d.Connects.Count(); ++i) {
            const TDSanteiConnect& c = *d.Connects.GetItem(i);
            if (c.TargetOfsIndex == B && c.OwnFace == Face) return true;
        }
        return false;
    }
    bool HasContact(int32_t A, int32_t B) {
        const int32_t at = Root.SectionChecks.IndexOfId(A);
        return at >= 0 && Root.SectionChecks.GetItem(at)->Connects.IndexOfId(B) >= 0;
    }
};

}  // namespace

// An L corner with no post: the south beam (-52.5, 0)-(4,095, 0) runs out
// to the west beam's outer face; the west beam (0, Start)-(0, 5,460) is
// drawn to the south beam's face (Start 52.5), to its centre line (0, 52.5
// mm longer) or half a millimetre either side. By hand the west beam's
// start lies on or inside the south beam and the south beam's start is
// flush with the west beam's outer face, running on through it: the west
// beam frames into the south beam's north face, whichever is asked first
// and in either record order. The joint relations give the west beam 5
// (its start) and the south beam a long face (3 or 4), the same codes
// mirrored when asked the other way; the section check of the west beam
// holds its start (own face 5) against the south beam, the entry route 1
// reads the end's joint record from, and the south beam's check holds no
// own end against the west beam.
struct TCorner {
    double Start;  // mm
    bool SouthFirst;
};

void PrintTo(const TCorner& C, std::ostream* Os) {
    *Os << "west from " << C.Start << (C.SouthFirst ? ", south first" : ", west first");
}

class LCornerAskedEitherWay : public MemberContactReach, public ::testing::WithParamInterface<TCorner> {};

TEST_P(LCornerAskedEitherWay, IsOneRelation) {
    const TCorner c = GetParam();
    int32_t south = 0, west = 0;
    const auto addSouth = [&] { south = OfsAddress(kBaseBeam, AddBeam(-52.5, 0, 4095, 0)); };
    const auto addWest = [&] { west = OfsAddress(kBaseBeam, AddBeam(0, c.Start, 0, 5460)); };
    if (c.SouthFirst) addSouth(), addWest();
    else addWest(), addSouth();
    for (int twice = 0; twice < 2; ++twice) {
        uint8_t ws = 9, ss = 9, sw = 9, ww = 9;
        MemberJointRelation(Model(), west, south, ws, ss);
        MemberJointRelation(Model(), south, west, sw, ww);
        EXPECT_EQ(ws, 5);
        EXPECT_TRUE(ss == 3 || ss == 4) << int(ss);
        EXPECT_EQ(sw, ss) << "asked the other way";
        EXPECT_EQ(ww, ws) << "asked the other way";
    }
    ASSERT_TRUE(ExtractAll());
    EXPECT_TRUE(ContactWithOwnFace(west, south, 5)) << "the west beam's start";
    EXPECT_FALSE(ContactWithOwnFace(south, west, 5)) << "the south beam's start";
    EXPECT_TRUE(HasContact(south, west));
}

INSTANTIATE_TEST_SUITE_P(Starts, LCornerAskedEitherWay,
                         ::testing::Values(TCorner{52.5, true}, TCorner{52.5, false}, TCorner{0, true},
                                           TCorner{0, false}, TCorner{0.5, true}, TCorner{0.5, false},
                                           TCorner{-0.5, true}, TCorner{-0.5, false}));

// The 2F floor beams of an L, cut at the faces of 120 posts through two
// storeys at its corners and on its south side and, at the inner corner,
// each stopping at the other's side over a 105 post; the south beam's
// west end cut Cut mm short of the east face of the post at the origin, on
// its axis: the beam runs from (60 + Cut, 0) to (5,400, 0). By hand the
// face lies 60 mm (half of 120) from the post's centre, so the beam meets
// the post's east side (post face 8, the beam's start 5) while Cut < 60,
// and not from 60 on; a negative Cut is an end a hair inside the face,
// which meets it too. The beams are entered in either order. Four readers
// answer alike:
// - the section model lists the post among the beam's contacts;
// - the floor outline (the diaphragm, both kinds) closes on the posts'
//   centres, 5.46 × 5.46 + 3.64 × 3.64 = 43.0612 m², and not otherwise;
// - the joint relations give the beam 5 and the post 8;
// - the load shares of a load at the beam's middle m = (60 + Cut + 5,400)
//   / 2, its far end at the face of the post at (5,460, 0): by the lever
//   rule the post at the origin takes (5,460 - m) / 5,460 = (5,460 - Cut) /
//   10,920 (0.5 at 0, 0.49762 at 26, 0.49460 at 59)
//   and the far post the rest; not met, the far post takes it all.
struct TCut {
    double Cut;  // mm
    bool Meets;
};

void PrintTo(const TCut& C, std::ostream* Os) { *Os << C.Cut << " mm short"; }

class BeamCutShortOfAPost : public MemberContactReach,
                            public ::testing::WithParamInterface<std::tuple<TCut, bool>> {
protected:
    int32_t Post(double X, double Y, Byte Hi, double Width) {
        const int32_t i = Column(X, Y, 1, Hi, Hi == 3 ? 0 : 1);
        TColmRec r = M->Columns[i];
        r.MatCode1 = cTimber, r.JointNo1 = r.JointNo2 = -1;
        r.Width = r.Depth = mm(Width);
        M->Columns[i] = r;
        List.push_back(OfsAddress(kBaseColumn, i));
        return i;
    }
};

TEST_P(BeamCutShortOfAPost, FourReadersAgree) {
    const TCut c = std::get<0>(GetParam());
    const bool reversed = std::get<1>(GetParam());
    const int32_t origin = Post(0, 0, 3, 120);
    const int32_t far = Post(5460, 0, 3, 120);
    for (const auto& [x, y] : {std::pair{5460.0, 5460.0}, {0.0, 5460.0}}) Post(x, y, 3, 120);
    for (const auto& [x, y] : {std::pair{9100.0, 0.0}, {9100.0, 3640.0}, {5460.0, 3640.0}}) Post(x, y, 2, 105);
    const std::array<std::array<double, 4>, 7> lines{{{60 + c.Cut, 0, 5400, 0},
                                                      {5520, 0, 9047.5, 0},
                                                      {9100, -52.5, 9100, 3587.5},
                                                      {9152.5, 3640, 5512.5, 3640},
                                                      {5460, 3587.5, 5460, 5400},
                                                      {5400, 5460, 60, 5460},
                                                      {0, 5400, 0, 60}}};
    int32_t beam = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        const auto& l = lines[reversed ? lines.size() - 1 - k : k];
        const int32_t i = AddBeam(l[0], l[1], l[2], l[3]);
        if (&l == &lines[0]) beam = OfsAddress(kBaseBeam, i);
    }
    const int32_t post = OfsAddress(kBaseColumn, origin);
    ASSERT_TRUE(ExtractAll());
    EXPECT_EQ(HasContact(beam, post), c.Meets) << "the section model";

    for (const Byte mode : {Byte(1), Byte(2)}) {
        TList_Point3D r;
        StoreyOutline(Model(), mode, 2, &r);
        const double area = PolygonArea(r.Count(), r.Items()) / 1e10;
        EXPECT_EQ(std::fabs(area - 43.0612) < 1e-9, c.Meets) << "the floor outline, mode " << +mode << ": " << area;
    }

    uint8_t own = 9, its = 9;
    MemberJointRelation(Model(), beam, post, own, its);
    EXPECT_EQ(own, c.Meets ? 5 : 0) << "the joint relations";
    EXPECT_EQ(its, c.Meets ? 8 : 0) << "the joint relations";

    TList_Longint ids;
    TList_Double shares;
    const TPoint2D mid{mm((60 + c.Cut + 5400) / 2), 0};
    DistributeOverBeam(Model(), mid, beam, ids, shares);
    double near = 0, at = 0;
    for (int32_t i = 0; i < ids.Count(); ++i) {
        if (ids.Items()[i] == origin) near += shares.Items()[i];
        if (ids.Items()[i] == far) at += shares.Items()[i];
    }
    EXPECT_NEAR(near, c.Meets ? (5460 - c.Cut) / 10920 : 0, 1e-6) << "the load shares";
    EXPECT_NEAR(near + at, 1.0, 1e-6) << "the load shares";
}

constexpr double kHair = 0.001;

INSTANTIATE_TEST_SUITE_P(
    Gaps, BeamCutShortOfAPost,
    ::testing::Combine(::testing::Values(TCut{-kHair, true}, TCut{0, true}, TCut{0.01, true}, TCut{0.5, true}, TCut{26, true},
                      TCut{26.25 - kHair, true}, TCut{26.25, true}, TCut{26.25 + kHair, true}, TCut{27, true},
                      TCut{59, true}, TCut{60 - kHair, true}, TCut{60, false}, TCut{60 + kHair, false},
                      TCut{61, false}),
                       ::testing::Bool()));

}  // namespace member_contact_reach_test
