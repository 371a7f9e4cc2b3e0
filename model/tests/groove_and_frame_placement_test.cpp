/*
 * Checks the placing of grooves, dummy members, hold-downs and opening frames with their bolts. A
 * test makes a scoped model, which Model() then stands for, gives it level heights and columns
 * where needed, calls the placement and reads the records from the tables. Refusals show in the
 * record count and in the text kept by ScriptedDialogs(), which has to be reset before the calls
 * whose messages are examined. The expected positions follow from column faces, thicknesses and
 * clearances, so changing a fixture size changes them too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/access/joint_store.h"
#include "model/generation/groove_placement.h"
#include "model/generation/opening_frames.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/scripted_dialogs_testing.h"

namespace groove_and_frame_placement_test {

namespace {

// Lengths are held in hundredths of a millimetre, so 105 * mm is 10500.
constexpr Double mm = 100;

// Level 1 is at 45000 and level 2 at 300000, so storey 1 is 255000 high. WallGroove's default Top
// and the bolt count on a post rest on that difference.
void Levels(BuildingModel& m) { m.LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0}; }

// A 105 mm column on storey 1 (level 1 to level 2) at (X, Y) mm.
void Column(BuildingModel&, Double X, Double Y, Double Angle = 0, Double Foot = 0, Double Head = 0) {
    // The model parameter has no name because AddColm is given Model(). Angles are in tenths of a
    // degree: the cases below pass 900 for a quarter turn.
    TColmRec c{};
    c.Pos = {X * mm, Y * mm};
    c.Width = c.Depth = 105 * mm;
    c.Angle = Angle;
    c.FloorLo = 1;
    c.FloorHi = 2;
    c.Z1 = Foot;
    c.Z2 = Head;
    AddColm(Model(), c, false);
}

struct TPiece {
    Double From, To;
    bool operator==(const TPiece&) const = default;
};

// Takes the pieces in record order and keeps X alone, so it suits grooves laid along the X axis,
// and the expected lists must follow the order in which pieces are stored.
std::vector<TPiece> GroovePieces(const BuildingModel& m) {
    std::vector<TPiece> v;
    for (int32_t i = 1; i <= m.WallGrooves.Count(); ++i) v.push_back({m.WallGrooves[i].P1.X, m.WallGrooves[i].P2.X});
    return v;
}

void WallGroove(Byte Kind = 123, Double Bottom = 0, Double Top = 255000) {
    PlaceGroove(Model(), {0, 0}, {2000 * mm, 0}, 1, Kind, 30 * mm, Bottom, Top, 0, 0, false);
}

TEST(GroovePlacement, WallGrooveIsCutAtTheColumnsItRunsThrough) {
    struct TCase {
        const char* what;
        Double angle;
        std::vector<Double> extraX;  // further columns on the line, mm
        std::vector<TPiece> pieces;
    };
    // A column centred at 1000 mm with a half width of 52.5 takes out 94750 to 105250. With a
    // second one at 1114 mm, whose near face is at 106150, the rest between them is 900 long and
    // is dropped; at 1115 mm it is 1000 long and is kept.
    const std::vector<TCase> cases = {
        {"square to it", 0, {}, {{0, 94750}, {105250, 200000}}},
        {"a quarter turn is still square", 900, {}, {{0, 94750}, {105250, 200000}}},
        {"rotated 45 degrees cuts nothing", 450, {}, {{0, 200000}}},
        {"a second column 9 mm away leaves no piece between", 0, {1114}, {{0, 94750}, {116650, 200000}}},
        {"a second column 10 mm away leaves a 10 mm piece", 0, {1115}, {{0, 94750}, {105250, 106250}, {116750, 200000}}},
    };
    for (const TCase& c : cases) {
        TScopedModel m;
        Levels(*m);
        Column(*m, 1000, 0, c.angle);
        for (Double x : c.extraX) Column(*m, x, 0);
        WallGroove();
        EXPECT_EQ(GroovePieces(*m), c.pieces) << c.what;
        for (int32_t i = 1; i <= m->WallGrooves.Count(); ++i) {
            const TWallGrooveRec g = m->WallGrooves[i];
            EXPECT_EQ(+g.Kind, 123);
            EXPECT_DOUBLE_EQ(+g.Thickness, 3000);
            EXPECT_EQ(+g.Flags, 0u);
        }
    }
}

// Contact alone is no cut, across the groove or in height. A centre at 67.5 mm puts the column's
// face at 15 mm, on the strip's edge, and leaves one piece; at 66.5 mm the face is at 14 mm and
// there are two. Likewise a groove starting at 255000 begins where the column ends.
TEST(GroovePlacement, ColumnsBesideOrBelowTheGrooveDoNotCutIt) {
    struct TCase {
        const char* what;
        Double y;        // column centre across the groove, mm
        Double bottom;   // groove bottom above level 1
        size_t pieces;
    };
    // The strip is 30 mm wide: a column face at y = ±15 mm only touches it.
    const std::vector<TCase> cases = {
        {"touching the strip's edge", 52.5 + 15, 0, 1},
        {"overlapping the strip by 1 mm", 52.5 + 14, 0, 2},
        {"groove starting at the column head", 0, 255000, 1},
        {"groove starting just under the head", 0, 254000, 2},
    };
    for (const TCase& c : cases) {
        TScopedModel m;
        Levels(*m);
        Column(*m, 1000, c.y);
        WallGroove(123, c.bottom, c.bottom + 10000);
        EXPECT_EQ(m->WallGrooves.Count(), static_cast<int32_t>(c.pieces)) << c.what;
    }
}

// 999 is one unit below the 1000 that the shortest kept piece above measures, and both placements
// leave their tables empty.
TEST(GroovePlacement, ShortSegmentGivesNoGrooveOrDummyMember) {
    TScopedModel m;
    Levels(*m);
    PlaceGroove(Model(), {0, 0}, {999, 0}, 1, 124, 3000, 0, 1000, 0, 0, false);
    PlaceDummyMember(Model(), {0, 0}, {999, 0}, 1, 1, 0, 3000, 3000, 0, 0, 0, 0, 0);
    EXPECT_EQ(m->WallGrooves.Count(), 0);
    EXPECT_EQ(m->DummyMembers.Count(), 0);
}

// The attributes get different values so that a mix-up between them would show. They are read from
// the second piece, which starts at the column's far face, to prove that a cut does not lose them.
TEST(GroovePlacement, DummyMemberPiecesCarryEveryAttribute) {
    TScopedModel m;
    Levels(*m);
    Column(*m, 1000, 0);
    // Top 2400 mm above level 1, 45 mm high: inside the column's range.
    PlaceDummyMember(Model(), {0, 0}, {2000 * mm, 0}, 7, 1, 240000, 4500, 4500, 100, 200, 300, 400, 500);
    ASSERT_EQ(m->DummyMembers.Count(), 2);
    const TDummyMemberRec d = m->DummyMembers[2];
    EXPECT_DOUBLE_EQ(+d.P1.X, 105250);
    EXPECT_EQ(+d.NameCode, 7);
    EXPECT_DOUBLE_EQ(+d.UpperGroove, 100);
    EXPECT_DOUBLE_EQ(+d.SideGroove, 300);
    EXPECT_DOUBLE_EQ(+d.StartExt, 400);
    EXPECT_DOUBLE_EQ(+d.EndExt, 500);
}

// Two strips 30 mm thick need 30 mm between their centre lines, so 31 clears and 29 does not. At
// 29 they must also share a stretch along their length: 500 to 1500 overlaps 0 to 1000, whereas
// 1000 to 2000 merely meets its end.
TEST(GroovePlacement, ColumnGrooveOverlappingAnotherIsRefused) {
    struct TCase {
        const char* what;
        Double y, fromX, toX;  // the second groove, mm
        bool refused;
    };
    const std::vector<TCase> cases = {
        {"parallel, far apart across", 31, 0, 1000, false},
        {"parallel within the thicknesses, overlapping", 29, 500, 1500, true},
        {"parallel within the thicknesses, end to end", 29, 1000, 2000, false},
        {"on another level", 0, 0, 1000, false},
    };
    for (const TCase& c : cases) {
        TScopedModel m;
        Levels(*m);
        ScriptedDialogs().Reset();
        PlaceGroove(Model(), {0, 0}, {1000 * mm, 0}, 1, 151, 30 * mm, 0, 1000, 0, 0, true);
        // The level is chosen by the case's label, so the label and this string must be changed
        // together. Otherwise the second groove would land on level 1, exactly on top of the
        // first.
        const Byte level = std::string(c.what) == "on another level" ? 2 : 1;
        PlaceGroove(Model(), {c.fromX * mm, c.y * mm}, {c.toX * mm, c.y * mm}, level, 151, 30 * mm, 0, 1000, 0, 0,
                    true);
        EXPECT_EQ(m->WallGrooves.Count(), c.refused ? 1 : 2) << c.what;
        EXPECT_EQ(ScriptedDialogs().LastText() == "柱シャクリと重なりがあり配置できません。", c.refused) << c.what;
    }
}

TEST(HoldDownPlacement, SameHardwareWithinTenMillimetresIsOneRecord) {
    struct TCase {
        Double apart;  // mm
        int32_t records;
    };
    for (const TCase& c : std::vector<TCase>{{9, 1}, {11, 2}, {12, 2}}) {
        TScopedModel m;
        // The result tells whether the same hardware was already there: false for the first
        // placement, and true for a second one 9 mm away, which adds no record.
        EXPECT_FALSE(PlaceHoldDown(Model(), {1000, 2000}, 3, 2000001, 6000001, 0, true, 25.5, 2048, 0, 0, false));
        const bool found =
            PlaceHoldDown(Model(), {1000 + c.apart * mm, 2000}, 3, 2000001, 6000001, 0, true, 25.5, 2048, 0, 0, false);
        EXPECT_EQ(found, c.records == 1) << c.apart;
        EXPECT_EQ(m->HoldDowns.Count(), c.records) << c.apart;
        EXPECT_EQ(+m->HoldDowns[1].Flags, 2048u);
        EXPECT_EQ(+m->HoldDowns[1].Machining, 1);
    }
    TScopedModel m;
    PlaceHoldDown(Model(), {0, 0}, 3, 2000001, 6000001, 0, false, 0, 0, 0, 0, false);
    PlaceHoldDown(Model(), {0, 0}, 3, 2000001, 6000002, 0, false, 0, 0, 0, 0, false);  // another column
    EXPECT_EQ(m->HoldDowns.Count(), 2);
}

TEST(OpeningFrameBolts, PositionsAlongAPiece) {
    struct TCase {
        bool reverse;
        Double length, start, end, pitch;
        std::vector<Double> at;
    };
    // Steps run from start by the pitch and a bolt at length minus end closes the row. For 2000
    // they give 150, 650, 1150 and 1650; 2150 would be too far, so 1850 is added. For 1000 the
    // step at 900 is already the closing bolt and is not doubled.
    const std::vector<TCase> cases = {
        {false, 1000, 100, 100, 400, {100, 500, 900}},
        {true, 1000, 100, 100, 400, {900, 500, 100}},
        {false, 1000, 100, 100, 0, {}},
        {false, 2000, 150, 150, 500, {150, 650, 1150, 1650, 1850}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(BoltPositionsAlong(c.reverse, c.pitch, c.end, c.start, c.length), c.at)
            << c.length << " " << c.pitch << " " << c.reverse;
}

TEST(OpeningFrameBolts, ZeroPitchStillRemovesTheAutomaticBolts) {
    TScopedModel m;
    Levels(*m);
    Column(*m, 0, 0, 0, 0, 0);
    const Integer post = OfsBaseValue(kBaseColumn) + m->Columns[1].ID;
    TBeamRec b{};
    b.Line = {{0, 0}, {100000, 0}};
    b.Floor = 2;
    const Integer beam = OfsBaseValue(kBaseBeam) + m->Beams[AddBeam(Model(), b, 0, 0)].ID;
    const Double none[1] = {0};
    AddBolt(Model(), NextFreeBoltNo(Model()), post, 0, 45, none, {0, 0});
    AddBolt(Model(), NextFreeBoltNo(Model()), beam, 0, 31, none, {0, 0});
    AddBolt(Model(), NextFreeBoltNo(Model()), beam, 0, 44, none, {0, 0});  // not an automatic frame bolt: stays
    TOpeningFrameInput v;
    const int32_t f = AddOpeningFrame(Model(), {0, 0}, {100000, 0}, 1, v);
    TOpeningFrameRec r = m->OpeningFrames[f];
    // The slots are filled by hand to tie the post and the beam to the frame. The record is a
    // copy, so it must be stored back before the bolts are replaced.
    r.Post1Slot = TFrameSlot{1, post, 0};
    r.HeadSlot = TFrameSlot{1, beam, 0};
    m->OpeningFrames[f] = r;
    ReplaceOpeningFrameBolts(Model(), f);
    ASSERT_EQ(m->Bolts.Count(), 1);
    EXPECT_EQ(+m->Bolts[1].Code, 44);

    // With pitches the posts get kind-45 rows and the beams kind-31 rows.
    r.PostBoltPitch = 40000;
    r.PostBoltStart = r.PostBoltEnd = 10000;
    r.BeamBoltPitch = 40000;
    r.BeamBoltStart = r.BeamBoltEnd = 10000;
    m->OpeningFrames[f] = r;
    ReplaceOpeningFrameBolts(Model(), f);
    int posts = 0, beams = 0;
    for (int32_t i = 1; i <= m->Bolts.Count(); ++i) {
        posts += m->Bolts[i].Code == 45 && m->Bolts[i].Host == post;
        beams += m->Bolts[i].Code == 31 && m->Bolts[i].Host == beam;
    }
    // On the post the step after 2100 would be 2500, past the last place at 2450, so the closing
    // bolt there makes the seventh.
    EXPECT_EQ(posts, 7);  // 2550 mm: 100, 500, ..., 2100, 2450
    EXPECT_EQ(beams, 3);  // 1000 mm: 100, 500, 900
}

TEST(OpeningFramePlacement, SecondFrameOnTheSameLineOfALevelIsRefused) {
    TScopedModel m;
    Levels(*m);
    TOpeningFrameInput v;
    AddOpeningFrame(Model(), {0, 0}, {182000, 0}, 1, v);
    ScriptedDialogs().Reset();
    // 255 is also what a successful placement returns below, so the refusal is told by the message
    // and the unchanged count. The new line lies 50 units, half a millimetre, beside the first and
    // still counts as the same line.
    EXPECT_EQ(PlaceOpeningFrame(Model(), 1, 0, 0, {50000, 50}, {100000, 50}, v), 255);
    EXPECT_EQ(ScriptedDialogs().LastText(), "配置できません");
    EXPECT_EQ(m->OpeningFrames.Count(), 1);
}

// Two base columns 3000 mm apart on storey 1; frames of each type between them.
struct TFrameFixture {
    TScopedModel M;
    Integer Base1 = 0, Base2 = 0;
    TOpeningFrameInput In;
    // The two base columns become rows 1 and 2, so the first post a placement makes is row 3.
    // Their element numbers, a base value for columns plus the ID, are what PlaceOpeningFrame
    // expects.
    TFrameFixture() {
        M->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
        for (Double x : {0.0, 300000.0}) {
            TColmRec c{};
            c.Pos = c.RefPoint = {x, 0};
            c.Width = c.Depth = 10500;
            c.ColmType = 1;
            c.FloorLo = 1;
            c.FloorHi = 2;
            c.JointNo1 = c.JointNo2 = -1;
            const int32_t i = AddColm(Model(), c, false);
            (x == 0 ? Base1 : Base2) = OfsBaseValue(kBaseColumn) + M->Columns[i].ID;
        }
        In.Z = 240000;
        In.ClearLeft = In.ClearRight = 1000;
        In.Post = {1, 1, 1, 10500, 10500};
        In.Beam = {1, 1, 1, 10500, 12000};
        In.Sill = {1, 1, 1, 10500, 10500};
    }
};

TEST(OpeningFramePlacement, EachTypeMakesItsPostsHeadAndFoot) {
    struct TCase {
        Byte type;
        int32_t posts, head, foot;  // pieces per slot
        Cardinal mark;
    };
    // Types 0 and 1 differ in the number of head pieces and share flag bit 11. Type 2 has two
    // pieces in every slot, sets bit 12 and is the one that makes sills.
    for (const TCase& c : std::vector<TCase>{{0, 1, 1, 0, 1u << 11}, {1, 1, 2, 0, 1u << 11}, {2, 2, 2, 2, 1u << 12}}) {
        TFrameFixture f;
        f.In.FrameType = c.type;
        ScriptedDialogs().Reset();
        EXPECT_EQ(PlaceOpeningFrame(Model(), 1, f.Base1, f.Base2, {0, 0}, {300000, 0}, f.In), 255);
        EXPECT_EQ(ScriptedDialogs().Count(), 0) << +c.type;
        ASSERT_EQ(f.M->OpeningFrames.Count(), 1);
        const TOpeningFrameRec r = f.M->OpeningFrames[1];
        EXPECT_EQ(+r.Post1Slot.Count, c.posts) << +c.type;
        EXPECT_EQ(+r.Post2Slot.Count, c.posts) << +c.type;
        EXPECT_EQ(+r.HeadSlot.Count, c.head) << +c.type;
        EXPECT_EQ(+r.FootSlot.Count, c.foot) << +c.type;
        // The first post: the base column's face (52.5), the clearance (10) and half the post.
        const TColmRec post = f.M->Columns[3];
        EXPECT_DOUBLE_EQ(+post.Pos.X, 5250 + 1000 + 5250) << +c.type;
        EXPECT_EQ(post.Flags & c.mark, c.mark) << +c.type;
        EXPECT_EQ(+post.EndFlags1 & 1u, 1u);
        // The head beam runs from post face to post face.
        const TBeamRec head = f.M->Beams[1];
        // 5250 for the base column's half width, 1000 of clearance and the full post width of
        // 10500 give 16750.
        EXPECT_DOUBLE_EQ(+head.Line.P1.X, 5250 + 1000 + 10500) << +c.type;
        EXPECT_EQ(c.foot == 2, f.M->Sills.Count() == 2) << +c.type;
    }
}

TEST(OpeningFramePlacement, APostThePlacementRefusesIsNamedAndTheRestStays) {
    TFrameFixture f;
    TColmRec c{};
    // 5250 + 1000 + 5250 is 11500, the centre worked out for the first post in the test above.
    c.Pos = c.RefPoint = {11500, 0};  // where the first post would stand
    c.Width = c.Depth = 10500;
    c.FloorLo = 1;
    c.FloorHi = 2;
    AddColm(Model(), c, false);
    ScriptedDialogs().Reset();
    EXPECT_EQ(PlaceOpeningFrame(Model(), 1, f.Base1, f.Base2, {0, 0}, {300000, 0}, f.In), 255);
    const std::vector<std::string> texts = ScriptedDialogs().Texts();
    // The whole list of messages is searched, so the test does not depend on this one being the
    // last. The frame is still recorded, with an empty first post slot beside a filled second post
    // and head.
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string("1本目の柱を配置できませんでした")), texts.end());
    ASSERT_EQ(f.M->OpeningFrames.Count(), 1);
    const TOpeningFrameRec r = f.M->OpeningFrames[1];
    EXPECT_EQ(+r.Post1Slot.Count, 0);
    EXPECT_EQ(+r.Post2Slot.Count, 1);
    EXPECT_EQ(+r.HeadSlot.Count, 1);
}

}  // namespace

}  // namespace groove_and_frame_placement_test
