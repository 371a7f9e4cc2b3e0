/*
 * Checks the functions that join, divide, list and follow up edits of building members, working on
 * a small model in memory. A test builds its model, changes records by reading a copy and writing
 * it back, calls one edit function, and then reads the tables again through Model(). Plan
 * coordinates, widths, depths and heights are in hundredths of a millimetre, while the stored
 * Length is in whole millimetres, so 182000 in a line is a Length of 1820. Dialog texts, strip
 * plates and the joint, roof and machining services are reached through shared access points, so
 * tests reset or install them before the call that depends on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/access/element_address.h"
#include "model/edits/edit_follow_up.h"
#include <functional>
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/edits/joint_bolt_updates.h"
#include "model/edits/member_divide.h"
#include "model/edits/member_edit_helpers.h"
#include "model/edits/member_end_lists.h"
#include "model/edits/member_join.h"
#include "model/outlines/load_flows.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tables/strip_plates.h"
#include "model/tests/edit_fakes.h"
#include "model/tests/two_bay_fixture.h"
#include "platform/scripted_dialogs_testing.h"

namespace {

// Turns a member id into a position in the beam table. ResolveMemberId gives 0 for a member that
// is gone, which would make the result a useless index, so pass only ids of beams that still
// exist.
Integer BeamIndex(Integer id) { return ResolveMemberId(Model(), id) - OfsBaseValue(kBaseBeam); }
TBeamRec BeamOf(Integer id) { return Model().Beams[BeamIndex(id)]; }
// BeamOf hands out a copy, so a change reaches the model only through the write back at the end.
// The id is resolved again for that write.
void EditBeam(Integer id, const std::function<void(TBeamRec&)>& f) {
    TBeamRec r = BeamOf(id);
    f(r);
    Model().Beams[BeamIndex(id)] = r;
}
TPoint2D P(double x, double y) { return {x, y}; }
// A copy of a packed record field, so the checks never bind to it.
template <class T>
T V(T v) {
    return v;
}
// The returned number is what goes into a member's JointNo1 (start) or JointNo2 (end); -1 there
// means the end has no joint.
Integer NewJoint(Integer partner, Byte code) { return AddKanaRec(Model(), partner, code, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0); }
// Adds a 105 x 240 mm beam on floor 2 with its top at the floor's level, as Z stays 0. The
// returned id is built from the record's ID, not from its position k, so it still finds the beam
// after other records have been deleted.
Integer AddBeamAt(TPoint2D a, TPoint2D b) {
    TBeamRec r{};
    r.Line = {a, b};
    r.Width = 10500;
    r.Depth = 24000;
    r.Floor = 2;
    int32_t k = AddBeam(Model(), r, 0, 0);
    TTwoBayModel::Shown(Model().Beams[k]);
    return OfsBaseValue(kBaseBeam) + Model().Beams[k].ID;
}
// Lines of a result list as "text|object" for whole-list compares.
std::vector<std::string> Lines(const TStringList& l) {
    std::vector<std::string> out;
    for (int i = 0; i < l.Count(); ++i) out.push_back(l[i] + "|" + std::to_string(l.Objects(i)));
    return out;
}
std::string Id(Integer v) { return std::to_string(v); }

// --- joining -------------------------------------------------------------

TEST(JoinMembers, TableOfRefusalsAndJoins) {
    struct Case {
        const char* name;
        std::function<void(TTwoBayModel&)> setup;
        bool ok;
        const char* message;  // "" for none
        TPoint2D aStart, aEnd;
    };
    // The start state is A from 0 to 1820 mm and B from 1820 to 3640 mm on the same line. Each row
    // spoils at most one condition. Differing widths or depths are refused without a message,
    // whereas the other refusals show one; a refused join must leave A's line as it was.
    const std::vector<Case> cases = {
        {"end to start", [](TTwoBayModel&) {}, true, "", P(0, 182000), P(364000, 182000)},
        {"B reversed",
         [](TTwoBayModel& f) { EditBeam(f.Beam[1], [](TBeamRec& r) { r.Line = {P(364000, 182000), P(182000, 182000)}; }); },
         true, "", P(0, 182000), P(364000, 182000)},
        {"B 1 mm higher", [](TTwoBayModel& f) { EditBeam(f.Beam[1], [](TBeamRec& r) { r.Z = 100; }); }, false,
         "連結されていません。", P(0, 182000), P(182000, 182000)},
        {"B turned in plan",
         [](TTwoBayModel& f) { EditBeam(f.Beam[1], [](TBeamRec& r) { r.Line.P2 = P(364000, 200000); }); }, false,
         "部材が平行でありません。", P(0, 182000), P(182000, 182000)},
        {"height codes differ", [](TTwoBayModel& f) { EditBeam(f.Beam[1], [](TBeamRec& r) { r.MatCode3 = 7; }); },
         false, "材種等級・Ｗ・Ｈが違います。", P(0, 182000), P(182000, 182000)},
        {"widths differ", [](TTwoBayModel& f) { EditBeam(f.Beam[1], [](TBeamRec& r) { r.Width = 12000; }); }, false,
         "", P(0, 182000), P(182000, 182000)},
        {"depths differ", [](TTwoBayModel& f) { EditBeam(f.Beam[1], [](TBeamRec& r) { r.Depth = 27000; }); }, false,
         "", P(0, 182000), P(182000, 182000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoBayModel f;
        // The last dialog text outlives a case, so without this reset a silent refusal would be
        // compared with the message of an earlier row.
        ScriptedDialogs().Reset();
        c.setup(f);
        // Both beams are marked beforehand so that the later check for 0 shows the join itself
        // clearing A's mark.
        EditBeam(f.Beam[0], [](TBeamRec& r) { r.Mark = 1; });
        EditBeam(f.Beam[1], [](TBeamRec& r) { r.Mark = 1; });
        EXPECT_EQ(JoinMembers(Model(), f.Beam[0], f.Beam[1], 0), c.ok);
        EXPECT_EQ(ScriptedDialogs().LastText(), c.message);
        TBeamRec a = BeamOf(f.Beam[0]);
        EXPECT_EQ(V(a.Line.P1.X), c.aStart.X);
        EXPECT_EQ(V(a.Line.P2.X), c.aEnd.X);
        EXPECT_EQ(Model().Beams.Count(), c.ok ? 1 : 2);
        if (c.ok) {
            // 364000 hundredths of a millimetre make a Length of 3640, so the length is renewed
            // along with the line.
            EXPECT_EQ(V(a.Length), 3640);
            EXPECT_EQ(V(a.Mark), 0);
        }
    }
}

TEST(JoinMembers, TakesOverTheFarEndAndDeletesOnlyB) {
    TTwoBayModel f;
    Integer a = f.Beam[0], b = f.Beam[1];
    Integer other = AddBeamAt(P(0, 91000), P(182000, 91000));
    // These two joints face each other where A and B meet. That place disappears in the join, so
    // both records have to be deleted and not merely unlinked.
    Integer meetA = NewJoint(b, 5), meetB = NewJoint(a, 6);
    EditBeam(a, [&](TBeamRec& r) { r.JointNo2 = meetA; });
    EditBeam(b, [&](TBeamRec& r) { r.JointNo1 = meetB; });
    // B's far end (its end) carries a joint, a strip plate, a load-flow point
    // and a member-end bolt record; its joined end a flow and a record too.
    Integer far = NewJoint(6000001, 1);
    EditBeam(b, [&](TBeamRec& r) { r.JointNo2 = far; });
    // Emptied here and again at the end, so that entries of another test cannot disturb the count
    // and none of these are left behind.
    OpenTanzakuList().Clear();
    const Integer masters[1] = {-1};
    const Double heights[1] = {0};
    const Byte faces[1] = {0};
    // This plate sits on B's far end (end 1) and must survive with A as its first member, still at
    // end 1.
    OpenTanzakuList().Add(b, 1, other, 0, 1, masters, heights, faces, faces);
    OpenTanzakuList().Add(a, 1, b, 0, 1, masters, heights, faces, faces);  // across the joint being removed
    auto& flows = Model().Lists.LoadFlow;
    // The two flows differ in kind so that the survivor can be told apart: kind 5 lies at the
    // meeting point and must go, kind 6 at the far end must pass to A.
    LoadFlowAdd(flows, b, 6000002, 5, 1, 0, P(182000, 182000), 0);
    LoadFlowAdd(flows, b, 6000003, 6, 1, 0, P(364000, 182000), 0);
    // One record is refilled and added three times: B's end, B's start and A's end. The last two
    // belong to the vanishing joint, so of the four records added in this test two remain.
    TShikuEndRec se{};
    se.Member = b;
    se.End = 1;
    AddShikuEnd(Model(), se);
    se.End = 0;
    AddShikuEnd(Model(), se);
    se.Member = a;
    se.End = 1;
    AddShikuEnd(Model(), se);
    // A record of an uninvolved beam that only mentions B in slot 3. It checks that references to
    // B in other members' records are rewritten to A.
    TShikuEndRec naming{};
    naming.Member = other;
    naming.Partner.set(3, b);
    AddShikuEnd(Model(), naming);
    // Marking the third beam as well shows that the join deletes B alone and does not sweep up
    // every marked beam.
    for (Integer id : {a, b, other}) EditBeam(id, [](TBeamRec& r) { r.Mark = 1; });

    ASSERT_TRUE(JoinMembers(Model(), a, b, 0));

    TBeamRec ra = BeamOf(a);
    EXPECT_EQ(V(ra.JointNo2), far);
    // FindKanaRec gives 0 for a number that is not in the table, so a sum of 0 means that both
    // joints are gone.
    EXPECT_EQ(FindKanaRec(Model(), meetA) + FindKanaRec(Model(), meetB), 0);
    EXPECT_GT(FindKanaRec(Model(), far), 0);
    EXPECT_EQ(Model().Beams.Count(), 2);  // the other marked beam stays
    EXPECT_EQ(V(BeamOf(other).Mark), 1);
    ASSERT_EQ(OpenTanzakuList().Count(), 1);
    EXPECT_EQ(V(OpenTanzakuList().GetItem(0).Member1), a);
    EXPECT_EQ(V(OpenTanzakuList().GetItem(0).End1), 1);
    ASSERT_EQ(flows.Count(), 1);
    EXPECT_EQ(V(flows.GetItem(0).Member), a);
    EXPECT_EQ(V(flows.GetItem(0).FlowKind), 6);
    double fx = flows.GetItem(0).Pos.X;
    EXPECT_EQ(fx, 364000);
    // A's old joined-end record and B's joined-end record are gone; B's far
    // record is A's end record now; the slot that named B names A.
    ASSERT_EQ(Model().ShikuEnds.Count(), 2);
    EXPECT_GT(FindShikuEnd(Model(), a, 1), 0);
    EXPECT_EQ(FindShikuEnd(Model(), b, 0) + FindShikuEnd(Model(), b, 1), 0);
    EXPECT_EQ(Model().ShikuEnds[FindShikuEnd(Model(), other, 0)].Partner.get(3), a);
    OpenTanzakuList().Clear();
}

TEST(JoinMembers, RoundTripWithDivideOnTheSill) {
    TTwoBayModel f;
    // Cuts the 3640 mm sill at half its length; joining the pieces again must bring back the full
    // line and Length.
    DivideMemberAtById(Model(), f.Sill, P(182000, 0), P(182000, 0), P(182000, 0), 1000, false);
    ASSERT_EQ(Model().Sills.Count(), 2);
    // The new piece is the second record of the table. Its ID is used as it stands, with no base
    // value added as is done for beams.
    Integer b = Model().Sills[2].ID;
    EXPECT_TRUE(JoinMembersByOfsID(Model(), f.Sill, 1, b, true));
    TSillRec s = Model().Sills[1];
    double x2 = s.Line.P2.X;
    EXPECT_EQ(x2, 364000);
    EXPECT_EQ(V(s.Length), 3640);
}

// --- dividing ------------------------------------------------------------

TEST(DivideMember, TableOfBeamDivisions) {
    struct Case {
        const char* name;
        double at;
        bool endSpliceBefore;
        int beamsAfter;
        double firstEnd;  // end x of the first remaining beam
    };
    // In the second row the cut lies 5 mm from the start. That sliver is not kept, so one beam
    // remains, running from 500 to 364000, and the firstEnd of this row is not read.
    const Case cases[] = {
        {"in the middle", 182000, false, 2, 182000},
        {"too short a first piece", 500, false, 1, 364000},
        {"end splice already set", 182000, true, 2, 182000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoBayModel f;
        Integer a = AddBeamAt(P(0, 0), P(364000, 0));
        Integer endJoint = NewJoint(6000003, 1);
        // The joint at the old end must end up on whichever piece holds that end after the cut.
        EditBeam(a, [&](TBeamRec& r) {
            r.JointNo2 = endJoint;
            if (c.endSpliceBefore) r.Flags |= 32;
        });
        int before = Model().Beams.Count();
        DivideMemberAtById(Model(), a, P(c.at, 0), P(c.at, 0), P(c.at, 0), 1000, false);
        // The beam being divided is already in the count, hence the minus 1. With the fixture's
        // two beams, before is 3, which gives 4 after a real cut and 3 when the short piece is
        // dropped.
        ASSERT_EQ(Model().Beams.Count(), before - 1 + c.beamsAfter);
        // Tables count from 1 and the piece beyond the cut is the last record, so Count() is its
        // index.
        TBeamRec last = Model().Beams[Model().Beams.Count()];
        EXPECT_EQ(V(last.JointNo2), endJoint);
        EXPECT_EQ(V(last.JointNo1), -1);
        double lx1 = last.Line.P1.X, lx2 = last.Line.P2.X;
        EXPECT_EQ(lx1, c.at);
        EXPECT_EQ(lx2, 364000);
        // Bit 16 marks a splice at the start and bit 32 one at the end. The piece beyond the cut
        // begins at the splice, so it needs bit 16.
        EXPECT_NE(V(last.Flags & 16), 0u);
        if (c.beamsAfter == 2) {
            TBeamRec first = BeamOf(a);
            double fx2 = first.Line.P2.X;
            EXPECT_EQ(fx2, c.firstEnd);
            EXPECT_EQ(V(first.JointNo2), -1);
            EXPECT_NE(V(first.Flags & 32), 0u);
            EXPECT_EQ(V(first.Length), 1820);
            // The first piece gets bit 32 from the new cut, but the last piece may carry it only
            // if the undivided beam had a splice at its end.
            EXPECT_EQ((last.Flags & 32) != 0, c.endSpliceBefore);
            EXPECT_EQ(FindShikuEnd(Model(), a, 1), 0);
        } else {
            // When the first piece is dropped, the old id no longer resolves. Code that keeps an
            // id across a division must be ready for this.
            EXPECT_EQ(ResolveMemberId(Model(), a), 0);
        }
    }
}

TEST(DivideMember, BoltsAndHoldDownsFollowThePieces) {
    TTwoBayModel f;
    Integer a = AddBeamAt(P(0, 0), P(364000, 0));
    // Crosses the divided beam at x = 3000 mm, beyond the cut at 1820 mm. It holds the second
    // record of bolts 2 and 3, as a bolt has one record for each member it passes through.
    Integer crossing = AddBeamAt(P(300000, -50000), P(300000, 50000));
    AddBolt(Model(), 1, a, 0, 3, {}, P(100000, 0));  // stays on A
    AddBolt(Model(), 2, a, 0, 3, {}, P(300000, 0));  // moves to B
    AddBolt(Model(), 2, crossing, 1, 3, {}, P(300000, 0));
    AddBolt(Model(), 3, a, 0, 3, {}, P(182000, 30000));  // on neither piece: removed everywhere
    AddBolt(Model(), 3, crossing, 1, 3, {}, P(182000, 30000));
    // The hold-down stands at 2500 mm, past the cut, so its host has to change from A to the new
    // piece.
    THoldDownRec h{};
    h.HostID = a;
    h.Position = P(250000, 0);
    AddHoldDown(Model(), h);
    DivideMemberAtById(Model(), a, P(182000, 0), P(182000, 0), P(182000, 0), 1000, false);
    Integer b = OfsBaseValue(kBaseBeam) + Model().Beams[Model().Beams.Count()].ID;
    auto& bolts = Model().Bolts;
    // Collecting the pairs in table order lets one comparison check the numbers, the hosts, the
    // deletions and the order of the records that are left.
    std::vector<std::pair<Integer, Integer>> got;
    for (int32_t i = 1; i <= bolts.Count(); ++i) got.push_back({V(bolts[i].BoltNo), V(bolts[i].Host)});
    std::vector<std::pair<Integer, Integer>> want = {{1, a}, {2, b}, {2, crossing}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(V(Model().HoldDowns[1].HostID), b);
}

TEST(DivideMember, ZeroLengthMemberWritesNoNaN) {
    TTwoBayModel f;
    Integer a = AddBeamAt(P(1000, 1000), P(1000, 1000));
    // Start, end and cut point coincide, so the member has no direction and dividing by its length
    // would give NaN. The third point lies elsewhere, which makes the call work with a real offset
    // on a member without length.
    DivideMemberAtById(Model(), a, P(1000, 1000), P(1000, 1000), P(5000, 7000), 0, false);
    // Looks at every beam, as the test does not fix how many pieces such a division leaves.
    for (int32_t i = 1; i <= Model().Beams.Count(); ++i) {
        TBeamRec r = Model().Beams[i];
        for (double v : {r.Line.P1.X, r.Line.P1.Y, r.Line.P2.X, r.Line.P2.Y, r.Line2.P1.X, r.Line2.P2.Y, r.Length, r.Z})
            EXPECT_FALSE(std::isnan(v));
    }
}

TEST(DivideMember, OtherTablesAndJoistLedgers) {
    TTwoBayModel f;
    TJoistLedgerRec l{};
    l.Line = {P(0, 50000), P(182000, 50000)};
    l.Width = l.Depth = 4500;
    int32_t k = AddJoistLedger(Model(), l);
    TJoistLedgerRec lr = Model().JoistLedgers[k];
    // Kept in lr so that the joint number from before the division can be compared afterwards.
    lr.JointNo2 = NewJoint(0, 1);
    Model().JoistLedgers[k] = lr;
    // DivideMemberAt is given the table's base value plus the record's position, whereas
    // DivideMemberAtById takes an id.
    DivideMemberAt(Model(), OfsBaseValue(kBaseJoistLedger) + k, P(91000, 50000), P(91000, 50000), P(91000, 50000), 1000,
                   false);
    ASSERT_EQ(Model().JoistLedgers.Count(), 2);
    // Expected differently from beams: the end joint number stays with record 1, and the new
    // record 2, which starts at the cut, has no end joint.
    EXPECT_EQ(V(Model().JoistLedgers[1].JointNo2), V(lr.JointNo2));
    EXPECT_EQ(V(Model().JoistLedgers[2].JointNo2), -1);
    double l2 = Model().JoistLedgers[2].Line.P1.X;
    EXPECT_EQ(l2, 91000);
    // A column is left as it is.
    int columns = Model().Columns.Count();
    DivideMemberAt(Model(), OfsBaseValue(kBaseColumn) + 1, P(0, 0), P(0, 0), P(0, 0), 1000, false);
    EXPECT_EQ(Model().Columns.Count(), columns);
}

TEST(DivideMember, RedecidingJointsNeedsTheJointRules) {
    TTwoBayModel f;
    Integer a = AddBeamAt(P(0, 0), P(364000, 0));
    // The last argument asks for the joints at the cut to be decided anew, which needs the joint
    // rules. This check has to come before the scope below, which supplies them.
    EXPECT_THROW(DivideMemberAtById(Model(), a, P(182000, 0), P(182000, 0), P(182000, 0), 1000, true),
                 EServiceNotAvailable);
    // Provides test versions of the edit services for as long as s lives. Rules.Code is the joint
    // code that they answer with.
    TEditServicesScope s;
    s.Rules.Code = 2;
    // A separate beam, so that the result does not depend on the state in which the throwing call
    // left the first one.
    Integer b = AddBeamAt(P(0, 20000), P(364000, 20000));
    DivideMemberAtById(Model(), b, P(182000, 20000), P(182000, 20000), P(182000, 20000), 1000, true);
    Integer second = OfsBaseValue(kBaseBeam) + Model().Beams[Model().Beams.Count()].ID;
    TKanaRec ka, kb;
    // The two joints at the cut are the end of the kept piece and the start of the new one; both
    // must have been created with the code from the rules.
    CopyKanaRec(Model(), BeamOf(b).JointNo2, ka);
    CopyKanaRec(Model(), BeamOf(second).JointNo1, kb);
    EXPECT_EQ(V(ka.Code), 2);
    EXPECT_EQ(V(kb.Code), 2);
    // Deciding the joints also creates the end records on both sides of the cut. A division
    // without that step leaves none at the first piece's end.
    EXPECT_GT(FindShikuEnd(Model(), b, 1), 0);
    EXPECT_GT(FindShikuEnd(Model(), second, 0), 0);
}

// --- member end lists ----------------------------------------------------

// Columns whose heads carry the beams along ろ, and the joist raised to
// the beams' level with its end on the right face of the first beam.
void CarryBeams(TTwoBayModel&) {
    for (int32_t i = 1; i <= Model().Columns.Count(); ++i) {
        TColmRec c = Model().Columns[i];
        // Lowers the column head by the 240 mm beam depth, so that it meets the underside of the
        // beams.
        c.Z2 = -24000;
        Model().Columns[i] = c;
    }
    TJoistRec j = Model().Joists[1];
    j.Floor = 2;
    // 5250 is half of the 105 mm beam width, which puts the joist's end exactly on the side face,
    // halfway along the beam.
    j.Line.P2 = P(91000, 182000 - 5250);
    Model().Joists[1] = j;
}

TEST(MemberEndLists, ColumnsUnderABeam) {
    TTwoBayModel f;
    CarryBeams(f);
    TStringList l;
    ListMemberEnds(Model(), f.Beam[0], l);
    // The first number of an entry is the column's place along the beam in millimetres: 0 at the
    // start and 1820 at the end.
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"0,1,-1,240|" + Id(f.Col[3]), "1820,1,-1,240|" + Id(f.Col[4])}));
    // 30 mm beyond the end with a 105 mm column is listed; 60 mm is not.
    for (auto [dx, listed] : {std::pair{3000.0, true}, std::pair{6000.0, false}}) {
        // The column is centred at 182000 and reaches back to 176750. A beam shortened by 30 mm
        // ends at 179000 and still overlaps it; shortened by 60 mm it ends at 176000 and does not.
        EditBeam(f.Beam[0], [&](TBeamRec& r) { r.Line.P2 = P(182000 - dx, 182000); });
        // ListMemberEnds starts its list afresh, so l needs no clearing. Otherwise the column
        // listed in the first round would still be found in the second.
        ListMemberEnds(Model(), f.Beam[0], l);
        bool found = false;
        for (int i = 0; i < l.Count(); ++i) found = found || l.Objects(i) == f.Col[4];
        EXPECT_EQ(found, listed) << dx;
    }
}

// Inside a hold the posts are read once and only those near the member
// asked: the lists stay those of a full scan, at the edges of the reach
// and on a slanting member.
TEST(MemberEndLists, HeldListsAsAFullScan) {
    TTwoBayModel f;
    CarryBeams(f);
    // Dx shortens the beam and Dy moves its end sideways. With Dy = 9000 the end is 90 mm off the
    // column's centre, more than the 52.5 mm half width, so only the column at the start remains.
    const struct {
        double Dx, Dy;
        size_t Lines;
    } cases[] = {{0, 0, 2}, {3000, 0, 2}, {6000, 0, 1}, {0, 2000, 2}, {0, 9000, 1}, {91000, 91000, 1}};
    for (const auto& c : cases) {
        EditBeam(f.Beam[0], [&](TBeamRec& r) { r.Line.P2 = P(182000 - c.Dx, 182000 + c.Dy); });
        TStringList full, held;
        ListMemberEnds(Model(), f.Beam[0], full);
        {
            // The inner block ends the hold before the next case changes the beam, so each case
            // works with a hold of its own.
            const TMemberEndsHeld hold(Model());
            ListMemberEnds(Model(), f.Beam[0], held);
            ListMemberEnds(Model(), f.Beam[0], held);  // asked again, the same
        }
        EXPECT_EQ(Lines(held), Lines(full)) << c.Dx << "," << c.Dy;
        // The fixed count matters as well: two lists that were both wrongly empty would still be
        // equal to each other.
        EXPECT_EQ(Lines(full).size(), c.Lines) << c.Dx << "," << c.Dy;
    }
}

TEST(MemberEndLists, EndsOnTheSideAndEndFaces) {
    TTwoBayModel f;
    CarryBeams(f);
    TStringList l;
    // With true the list also takes members that meet the beam's end face, here the next beam's
    // start (継始). With false only ends on the side faces are listed, which leaves the joist.
    ListMemberEndJoints(Model(), f.Beam[0], l, true);
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"継始,-1|" + Id(f.Beam[1]), "終,-1|" + Id(f.Joist)}));
    l.Clear();
    ListMemberEndJoints(Model(), f.Beam[0], l, false);
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"終,-1|" + Id(f.Joist)}));
    // Touching only the outline's corner is not on a face.
    TJoistRec j = Model().Joists[1];
    // The beam's outline ends at x = 182000 and its side runs at y = 176750, so this point is
    // exactly the corner.
    j.Line.P2 = P(182000, 182000 - 5250);
    Model().Joists[1] = j;
    l.Clear();
    ListMemberEndJoints(Model(), f.Beam[0], l, false);
    EXPECT_EQ(l.Count(), 0);
}

TEST(MemberEndLists, PartnersInTheFaceZonesOfAColumn) {
    TTwoBayModel f;
    TStringList l;
    // An entry put in beforehand shows that ListMemberEndPartners adds to the list it is given and
    // does not clear it.
    l.AddObject("keep", 1);
    ListMemberEndPartners(Model(), f.Col[4], l, false);
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"keep|1", "終,0|2000001", "始,0|2000002"}));
}

TEST(MemberEndLists, ApplyEndJointListDetachesTheEnd) {
    TTwoBayModel f;
    Integer jn = NewJoint(f.Beam[1], 5);
    EditBeam(f.Beam[0], [&](TBeamRec& r) {
        r.JointNo2 = jn;
        // Line2 ends 20 mm before Line does, so that the last check can tell that the detached end
        // has been moved to Line2's end.
        r.Line2 = {P(0, 182000), P(180000, 182000)};
    });
    TStringList l;
    l.AddObject("継終,1", f.Beam[0]);
    // The entry names the end (終) of a splice on beam 1. Applying it deletes the joint record as
    // well as resetting the beam's joint number.
    ApplyEndJointList(Model(), l);
    TBeamRec r = BeamOf(f.Beam[0]);
    EXPECT_EQ(V(r.JointNo2), -1);
    EXPECT_EQ(FindKanaRec(Model(), jn), 0);
    double x = r.Line.P2.X;
    EXPECT_EQ(x, 180000);
}

// --- follow-up after an edit ---------------------------------------------

TEST(FollowUp, WidthChangeMovesSideEndsAndSkipsTheJointDecision) {
    TTwoBayModel f;
    CarryBeams(f);
    TEditServicesScope s;
    TStringList ends;
    // Listed before the width changes, because the joist is found by its end lying on the old face
    // at 5250 from the axis. After the change that end would lie inside the 120 mm beam.
    ListMemberEndJoints(Model(), f.Beam[0], ends, false);
    EditBeam(f.Beam[0], [](TBeamRec& r) { r.Width = 12000; });
    // The old width, depth and height come before the new ones, and the old line before the new
    // one. The record must already hold the new values, as the function is told of the change and
    // does not make it.
    UpdateAfterMemberChange(Model(), 0, 2, f.Beam[0], -1, -1, 10500, 24000, 0, 12000, 24000, 0, P(0, 182000),
                            P(182000, 182000), P(0, 182000), P(182000, 182000), 0, 0, ends);
    double y = Model().Joists[1].Line.P2.Y;
    EXPECT_EQ(y, 182000 - 6000);
    // A change of width alone moves the ends at the side but decides no joints. The posts are
    // updated once, and the roof shape is left alone because the beam's height is the same.
    EXPECT_EQ(V(s.Rules.Decisions), 0);
    EXPECT_EQ(V(s.Roof.PostUpdates), 1);
    EXPECT_EQ(V(s.Roof.ShapeUpdates), 0);
}

TEST(FollowUp, RaisingWithOptionFourLiftsTheSideMembers) {
    // 6 is 2 with bit 4 added, so the two rounds differ only in the option that lets the side
    // members rise with the beam.
    for (Cardinal options : {Cardinal(2), Cardinal(6)}) {
        TTwoBayModel f;
        CarryBeams(f);
        TEditServicesScope s;
        TStringList ends;
        ListMemberEndJoints(Model(), f.Beam[0], ends, false);
        EditBeam(f.Beam[0], [](TBeamRec& r) { r.Z = 3000; });
        UpdateAfterMemberChange(Model(), options, 2, f.Beam[0], -1, -1, 10500, 24000, 0, 10500, 24000, 3000,
                                P(0, 182000), P(182000, 182000), P(0, 182000), P(182000, 182000), 0, 0, ends);
        double z = Model().Joists[1].Z;
        // The beam goes up by 30 mm (3000). The joist takes the same height with option 4 and
        // stays at 0 without it, while the roof shape is updated either way.
        EXPECT_EQ(z, options == 6 ? 3000 : 0) << options;
        EXPECT_EQ(V(s.Roof.ShapeUpdates), 1);
    }
}

TEST(FollowUp, FollowUpNeedsTheRoofEngine) {
    TTwoBayModel f;
    TStringList ends;
    // Nothing differs between the old and new values here, yet the call still throws: the service
    // is required even when there is no change to pass on.
    EXPECT_THROW(UpdateAfterMemberChange(Model(), 0, 2, f.Beam[0], -1, -1, 10500, 24000, 0, 10500, 24000, 0,
                                         P(0, 182000), P(182000, 182000), P(0, 182000), P(182000, 182000), 0, 0, ends),
                 EServiceNotAvailable);
}

TEST(FollowUp, AParallelPartnerKeepsItsEnd) {
    TTwoBayModel f;
    // Runs along the first beam's side face. A parallel line has no crossing point with that face
    // from which a new end could be worked out, so the listed start must stay where it is.
    Integer par = AddBeamAt(P(20000, 182000 - 5250), P(60000, 182000 - 5250));
    TStringList ends;
    ends.AddObject("始,-1", par);
    MoveMemberEndsToSide(Model(), f.Beam[0], ends, 0);
    TBeamRec r = BeamOf(par);
    double x = r.Line.P1.X, y = r.Line.P1.Y;
    EXPECT_EQ(x, 20000);
    EXPECT_EQ(y, 182000 - 5250);
}

TEST(FollowUp, HoldDownsOnTheMember) {
    struct Case {
        const char* name;
        TPoint2D pos;
        bool kept;
    };
    // The beam reaches 5250 to either side of its axis. The limits do not count as inside: 5000
    // off the axis is kept, while exactly 5250 or the very end point removes the hold-down.
    const Case cases[] = {
        {"on the centre line", P(91000, 182000), true},
        {"inside the width", P(91000, 182000 + 5000), true},
        {"exactly on the side line", P(91000, 182000 + 5250), false},
        {"at the end point", P(182000, 182000), false},
    };
    for (const Case& c : cases) {
        TTwoBayModel f;
        THoldDownRec h{};
        h.HostID = f.Beam[0];
        h.Position = c.pos;
        AddHoldDown(Model(), h);
        CheckHoldDownsOfMember(Model(), f.Beam[0]);
        EXPECT_EQ(Model().HoldDowns.Count(), c.kept ? 1 : 0) << c.name;
    }
}

TEST(FollowUp, BoltsKeptOnlyWhileTheMembersStillMeet) {
    // A raise of 100 is 1 mm, already enough to part the two beams.
    for (double raise : {0.0, 100.0}) {
        TTwoBayModel f;
        Integer lower = AddBeamAt(P(91000, 100000), P(91000, 250000));
        // Lowered by 240 mm, this beam has its top at the underside of beam 1, so the two just
        // touch while beam 1 is not raised.
        EditBeam(lower, [](TBeamRec& r) { r.Z = -24000; });
        EditBeam(f.Beam[0], [&](TBeamRec& r) { r.Z = raise; });
        AddBolt(Model(), 7, f.Beam[0], 1, 3, {}, P(91000, 182000));
        AddBolt(Model(), 7, lower, 0, 3, {}, P(91000, 182000));
        AddBolt(Model(), 8, f.Beam[0], 1, 44, {}, P(50000, 182000));  // a dowel hole stays
        CheckBoltsOfMember(Model(), f.Beam[0]);
        // Bolt 7 has a record on each beam and loses both when the beams part, even though only
        // beam 1 is checked. That leaves the dowel hole alone, 1 record out of 3.
        EXPECT_EQ(Model().Bolts.Count(), raise == 0 ? 3 : 1) << raise;
    }
}

TEST(FollowUp, BraceFollowsTheBeamOrGoes) {
    // The brace of the fixture joins beam 1 (along ろ) and a beam along 1;
    // beam 1 grows from 105 to 120 mm. A third beam across the brace's new
    // place at its height removes it.
    for (bool third : {false, true}) {
        TTwoBayModel f;
        // The beam along 1 that carries the brace's other end.
        AddBeamAt(P(0, 0), P(0, 182000));
        // Moved down by 7.5 mm, the brace passes x = 30000 at y = 135750 + 24750 = 160500, which
        // lies between this beam's ends at 150000 and 170000.
        if (third) AddBeamAt(P(30000, 150000), P(30000, 170000));
        THiuchiRec b = Model().Hiuchi[1];
        // Both ends lie 5250 from an axis, on the faces of the two beams, and the brace runs at 45
        // degrees: 40250 in x and 40250 in y.
        b.Line = {P(5250, 136500), P(45500, 182000 - 5250)};
        b.Drop = 12000;
        // Ends cut flush with the two faces.
        b.Angle1 = -M_PI / 4;
        b.Angle2 = M_PI / 4;
        Model().Hiuchi[1] = b;
        EditBeam(f.Beam[0], [](TBeamRec& r) { r.Width = 12000; });
        UpdateBracesAfterMemberMove(Model(), 2, P(0, 182000), P(182000, 182000), 10500, 24000, 0, P(0, 182000),
                                    P(182000, 182000), 12000, 24000, 0);
        ASSERT_EQ(Model().Hiuchi.Count(), third ? 0 : 1) << third;
        if (!third) {
            // The beam's face moves out by half the growth, (12000 - 10500) / 2 = 750. The brace
            // keeps its slope, so both ends shift by that amount; the tolerance allows for
            // rounding in the angle arithmetic.
            EXPECT_NEAR(V(Model().Hiuchi[1].Line.P2.Y), 182000 - 6000, 1e-6);
            EXPECT_NEAR(V(Model().Hiuchi[1].Line.P1.Y), 136500 - 750, 1e-6);
        }
    }
}

// --- joint revisions -----------------------------------------------------

TEST(JointRevisions, TableOfDovetailSwitches) {
    // code and d are what the joint starts with, and newCode and newD what it should end with; d
    // is stored as Real161. r1 to r3 are the expected first three Values, which start as 100, 200
    // and 300.
    struct Case {
        const char* name;
        Byte code;
        double d;
        bool opposite;
        std::vector<Byte> allowed;
        Byte newCode;
        double newD;
        double r1, r2, r3;
    };
    // Owner: the joist (depth 300 mm) ending on beam 1 (240 mm); kA = cA = 30 mm, kE = cE = 75 mm.
    const std::vector<Case> cases = {
        {"蟻 deep enough for 兜蟻", 2, 3500, false, {2, 3, 4}, 4, 3500, 7500, 100, 200},
        {"蟻 to 茶臼", 2, 1000, false, {2, 3, 4}, 3, 5000, 7500, 100, 300},
        {"蟻 stays with an end opposite", 2, 1000, true, {2, 3, 4}, 2, 1000, 100, 200, 300},
        {"兜蟻 to 茶臼", 4, 2000, false, {2, 3, 4}, 3, 4000, 100, 200, 300},
        {"兜蟻 back to 蟻", 4, 2000, true, {2, 3, 4}, 2, 2000, 200, 300, 0},
        {"茶臼 to 兜蟻", 3, 2000, false, {2, 3, 4}, 4, 4000, 100, 200, 300},
        {"not allowed by the rules", 2, 3500, false, {2}, 0, 3500, 7500, 100, 200},
    };
    // The 7500 given here reappears in Values. Going from 蟻 to 兜蟻 puts it in front and pushes the
    // last value out (7500, 100, 200). Going back from 兜蟻 to 蟻 drops the first value and fills up
    // with 0 (200, 300, 0).
    TJointCondition k{3000, 7500}, c{3000, 7500};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        TTwoBayModel f;
        TEditServicesScope s;
        // The same joint can end differently depending on this set: with only 2 allowed, the first
        // row's joint comes out with code 0 although its depth and values are those of 兜蟻.
        s.Rules.Allowed = cs.allowed;
        TJoistRec j = Model().Joists[1];
        j.Floor = 2;
        j.Depth = 30000;
        j.Line.P2 = P(91000, 182000 - 5250);
        double vals[3] = {100, 200, 300};
        Integer no = AddKanaRec(Model(), f.Beam[0], cs.code, 0, vals, 0, 0, cs.d, 0, 0, 0, 0, 0);
        j.JointNo2 = no;
        Model().Joists[1] = j;
        // Puts a column under the beam where the joist meets it, with its head at the beam's
        // underside. This is the opposite end that rules out 兜蟻 and 茶臼 in the table.
        if (cs.opposite) {
            TColmRec col{};
            col.Pos = P(91000, 182000);
            col.Width = col.Depth = 10500;
            col.FloorLo = 1;
            col.FloorHi = 2;
            col.Z2 = -24000;
            TTwoBayModel::Shown(Model().Columns[AddColm(Model(), col, false)]);
        }
        ReviseDovetailJoint(Model(), no, k, c);
        TKanaRec r;
        CopyKanaRec(Model(), no, r);
        EXPECT_EQ(V(r.Code), cs.newCode);
        EXPECT_EQ(V(r.Real161), cs.newD);
        EXPECT_EQ(V(r.Values.get(0)), cs.r1);
        EXPECT_EQ(V(r.Values.get(1)), cs.r2);
        EXPECT_EQ(V(r.Values.get(2)), cs.r3);
    }
}

TEST(JointRevisions, ZeroDeltaLeavesTheJointAlone) {
    TTwoBayModel f;
    TEditServicesScope s;
    Integer no = AddKanaRec(Model(), f.Beam[1], 2, 0, {}, 0, 0, 1000, 0, 0, 0, 0, 0);
    EditBeam(f.Beam[0], [&](TBeamRec& r) { r.JointNo2 = no; });
    TJointCondition k{3000, 7500}, c{3000, 7500};
    // The end joint comes with a change of 0 and must not be touched. The 500 goes with the start,
    // whose joint number is -1, so there is nothing to revise there either.
    ReviseEndJoints(Model(), -1, no, k, 500, 0, c);
    EXPECT_EQ(V(s.Rules.Decisions), 0);
    TKanaRec r;
    CopyKanaRec(Model(), no, r);
    EXPECT_EQ(V(r.Real161), 1000);
}

TEST(JointRevisions, BoltHandOverUsesTheSignedDistance) {
    // 1 m to the right of the new member's line counts as on it; 1 m to the left does not.
    for (auto [y, moved] : {std::pair{182000.0 - 100000, true}, std::pair{182000.0 + 100000, false}}) {
        TTwoBayModel f;
        AddBolt(Model(), 1, f.Beam[1], 0, 3, {}, P(91000, y));
        // A bolt that the new member does not take over is deleted and not left on the old member,
        // hence the count of 0.
        MoveBoltsToNewMember(Model(), 0, f.Beam[1], f.Beam[0]);
        EXPECT_EQ(Model().Bolts.Count(), moved ? 1 : 0) << y;
    }
}

// --- small helpers -------------------------------------------------------

TEST(MemberEditHelpers, SpliceSexAndEndCodes) {
    struct Case {
        Byte code, result, sub;
    };
    // sub starts at 0 and is set in every row, even for codes 64 and 2, which have no counterpart
    // and come back unchanged.
    for (Case c : {Case{6, 5, 4}, Case{5, 6, 5}, Case{64, 64, 5}, Case{2, 2, 5}, Case{57, 58, 5}}) {
        Byte sub = 0;
        EXPECT_EQ(SwapSpliceSex(c.code, sub), c.result) << int(c.code);
        EXPECT_EQ(sub, c.sub) << int(c.code);
    }
    // With both splice bits set the start wins, so 16 | 32 gives 1. Bit 1 has no part in the
    // result.
    EXPECT_EQ(GetEndCodeFromFlags(16 | 32), 1);
    EXPECT_EQ(GetEndCodeFromFlags(32 | 1), 2);
    // Setting code 0 clears bits 16 and 32 but must keep the unrelated bit 1. Code 2 then adds 32
    // to it, which gives 33.
    Cardinal fl = 16 | 32 | 1;
    SetEndCodeFlags(0, fl);
    EXPECT_EQ(fl, 1u);
    SetEndCodeFlags(2, fl);
    EXPECT_EQ(fl, 33u);
}

TEST(MemberEditHelpers, StackedMemberRangeClimbsAndStopsAtAGap) {
    TTwoBayModel f;
    // Beam 1 spans 2760..3000 mm; a second beam rests on it, a third above a gap.
    Integer second = AddBeamAt(P(0, 182000), P(182000, 182000));
    EditBeam(second, [](TBeamRec& r) { r.Z = 24000; });
    Integer third = AddBeamAt(P(0, 182000), P(182000, 182000));
    // The top is 600 mm above the floor's level and the underside 360 mm above it, while the
    // second beam's top is at 240 mm. The 120 mm gap must stop the climb.
    EditBeam(third, [](TBeamRec& r) { r.Z = 60000; });
    double low = 0, high = 0;
    // The search begins with the range 200000 to 276000. Beam 1 (276000 to 300000) and the second
    // beam (300000 to 324000) follow on without a gap, so the upper limit rises to 324000 and the
    // lower one stays.
    StackedMemberRange(Model(), P(91000, 182000), low, high, 10500, 200000, 276000);
    EXPECT_EQ(high, 324000);
    EXPECT_EQ(low, 200000);
}

TEST(MemberEditHelpers, StrutBecomesAnOrdinaryColumn) {
    TTukaRec s{};
    s.ID = 9;
    s.Width = 9000;
    s.SavedZ2 = 123;
    s.Z2 = 456;
    s.Floor2 = 3;
    s.HeadWins = 1;
    s.Reserved145 = 77;
    s.Pos = P(5, 6);
    TColmRec c{};
    // The target starts with a foreign type and one set attribute. The conversion must reset the
    // type to 0 but leave Attr152 as the caller had it, so it does not clear the whole record.
    c.ColmType = 4;
    c.Attr152[0] = 9;
    ColumnRecordFromStrut(s, c);
    EXPECT_EQ(V(c.ColmType), 0);
    EXPECT_EQ(V(c.ID), 9);
    double z2b = c.Z2b, z2 = c.Z2, rx = c.RefPoint.X;
    EXPECT_EQ(z2b, 123);
    EXPECT_EQ(z2, 456);
    EXPECT_EQ(V(c.FloorHi), 3);
    EXPECT_EQ(V(c.HeadFlag), 1);
    EXPECT_EQ(V(c.Exposure), 77u);
    EXPECT_EQ(rx, 5);
    EXPECT_EQ(V(c.Attr152[0]), 9);
}

}  // namespace

#include "model/edits/column_heights.h"

namespace {

TEST(ColumnHeights, HeadFitsTheLowestBeamBottomAbove) {
    TTwoBayModel f;
    // Column 2 stands under beam 1's span end and beam 2's start; a lower
    // beam crossing it at 2600 mm top wins.
    Integer low = AddBeamAt(P(182000, 100000), P(182000, 250000));
    EditBeam(low, [](TBeamRec& r) { r.Z = -40000; });  // top 2600, bottom 2360 mm
    double foot = 0, head = 0;
    // The head is measured from floor 2 at 300000. The lower beam's underside is at 300000 - 40000
    // - 24000 = 236000, so the head is -64000; beam 1 alone would give -24000.
    bool found = FitColumnToMembers(Model(), P(182000, 182000), 1, 2, 10500, 10500, 0, -1, false, foot, head);
    EXPECT_TRUE(found);
    EXPECT_EQ(head, 236000 - 300000);
    EXPECT_EQ(foot, 0);
}

TEST(ColumnHeights, AdjustColumnHeightKeepsAHeadFlagColumn) {
    TTwoBayModel f;
    // Every round sets Z2 and Z2b again, so the second flag does not start from the first round's
    // result.
    for (Byte flag : {Byte(0), Byte(1)}) {
        TColmRec c = Model().Columns[1];
        c.HeadFlag = flag;
        c.Z2 = 1000;
        c.Z2b = 0;
        Model().Columns[1] = c;
        // With flag 0 the new Z2b is Z2 plus the given amount, 1000 + 24000 = 25000. A column with
        // its head flag set keeps its Z2b.
        AdjustColumnHeight(Model(), f.Col[0], 24000);
        EXPECT_EQ(V(Model().Columns[1].Z2b), flag == 0 ? 25000 : 0) << int(flag);
    }
}

TEST(ColumnHeights, SlopeCorrectedLength) {
    EXPECT_EQ(SlopeCorrectedLength(1000, 0), 1000);
    // The length is divided by the cosine of the slope; at 60 degrees that is 0.5, so 1000 becomes
    // 2000.
    EXPECT_EQ(SlopeCorrectedLength(1000, M_PI / 3), 2000);
}

}  // namespace

#include "model/outlines/member_utilities.h"

namespace {

TEST(MemberUtilities, BlendKeysAndLabels) {
    // Half of 0xFF is 127.5, and the fraction is cut off for each colour part, giving 0x7F. A
    // share above 100 is an error and is not limited to 100.
    EXPECT_EQ(static_cast<uint32_t>(BlendColor(TColor(0x000000), TColor(0xFFFFFF), 50)), 0x7F7F7Fu);
    EXPECT_THROW(BlendColor(TColor(0), TColor(0xFFFFFF), 150), ERangeError);
    // An empty set of keys counts as held down, since no key in it is up.
    EXPECT_TRUE(AreKeysDown({}));
    TWallRec w{};
    w.FloorLo = 0;
    w.Name.set("W1");
    THagaraRec h{};
    h.Name.set("T2");
    EXPECT_EQ(WallFramingLabel(w, h, 2), "0-W1-T2");
    // Floor 3 lies above the 2 passed to the label function, so the label begins with R in place
    // of the number.
    w.FloorLo = 3;
    EXPECT_EQ(WallFramingLabel(w, h, 2), "R-W1-T2");
    std::array<Integer, 30> z{};
    EXPECT_TRUE(AllZero30(z));
    // Sets the last of the 30 entries, so a check that stopped one short would be noticed.
    z[29] = 1;
    EXPECT_FALSE(AllZero30(z));
}

TEST(MemberUtilities, JointSymbols) {
    // A model without the two-bay members is enough, as the outline is drawn from the joint record
    // and the point passed in.
    TScopedModel m;
    Integer no = AddKanaRec(Model(), 0, 21, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0);
    TJointSymbol s;
    ASSERT_TRUE(JointSymbolOutline(Model(), false, P(0, 0), no, s, 1));
    EXPECT_EQ(s.Count1, 4);
    EXPECT_EQ(s.Count2, 0);
    // 15 × 40 mm around the point moved 10 mm towards 270°.
    EXPECT_NEAR(V(s.Outline1[0].X), -750, 1e-6);
    EXPECT_NEAR(V(s.Outline1[0].Y), -1000 - 2000, 1e-6);
    // A joint of this code gets no symbol. s still holds the 4 points of the first call, so the
    // count of 0 shows that a failed call also resets it.
    Integer other = AddKanaRec(Model(), 0, 2, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(JointSymbolOutline(Model(), true, P(0, 0), other, s, 1));
    EXPECT_EQ(s.Count1, 0);
}

}  // namespace

namespace {

TEST(FollowUp, RedecidedEndsAdjustOrRemoveBottomBolts) {
    // A one-sided bolt moves with the underside: the beam becomes 30 mm deeper, so its height goes
    // from 5000 to 8000. A two-sided bolt is taken out of use at both members, its height is left
    // alone and the user is told.
    struct Case {
        const char* name;
        Byte boltKind;
        double heightAfter;
        bool inUseAfter, otherInUseAfter, message;
    };
    const Case cases[] = {
        {"one-sided bolt follows the depth", 1, 5000 + 3000, true, true, false},
        {"two-sided bolt is removed at both members", 2, 5000, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoBayModel f;
        TEditServicesScope s;
        s.Rules.Code = 2;
        ScriptedDialogs().Reset();
        Integer cross = AddBeamAt(P(91000, 100000), P(91000, 250000));
        // The same record is added for the starts of beam 1 and beam 2, both naming the crossing
        // beam in slot 1, so that each has the other as its counterpart for the two-sided bolt.
        TShikuEndRec r{};
        r.Member = f.Beam[0];
        r.End = 0;
        r.Partner.set(1, cross);
        r.InUse.set(1, 1);
        r.BoltKind.set(1, c.boltKind);
        r.Height.set(1, 5000);
        AddShikuEnd(Model(), r);
        r.Member = f.Beam[1];
        AddShikuEnd(Model(), r);
        // Bit 1 of EndFlags1 protects the joint at the start from being decided again. The end has
        // no such bit and gets code 2 from the rules.
        EditBeam(f.Beam[0], [](TBeamRec& b) {
            b.Depth = 27000;
            b.EndFlags1 |= 1;  // hand-set joint at the start
        });
        Integer kept = NewJoint(0, 7);
        EditBeam(f.Beam[0], [&](TBeamRec& b) { b.JointNo1 = kept; });
        // The depths before and after are passed in, although the record already has the new
        // depth, because the old one can no longer be read from it.
        RedecideMemberEndJoints(Model(), f.Beam[0], 24000, 27000);
        TShikuEndRec a = Model().ShikuEnds[FindShikuEnd(Model(), f.Beam[0], 0)];
        TShikuEndRec o = Model().ShikuEnds[FindShikuEnd(Model(), f.Beam[1], 0)];
        EXPECT_EQ(a.Height.get(1), c.heightAfter);
        EXPECT_EQ(a.InUse.get(1) != 0, c.inUseAfter);
        EXPECT_EQ(o.InUse.get(1) != 0, c.otherInUseAfter);
        EXPECT_EQ(ScriptedDialogs().LastText(),
                  c.message ? "端部下面の両引きボルトが削除されました。確認してください" : "");
        TKanaRec k;
        CopyKanaRec(Model(), kept, k);
        EXPECT_EQ(k.Code, 7);  // the hand-set end keeps its code
        CopyKanaRec(Model(), BeamOf(f.Beam[0]).JointNo2, k);
        EXPECT_EQ(k.Code, 2);  // the other end is decided
        EXPECT_EQ(s.Rules.Placements, 2);
    }
}

}  // namespace

namespace {

// Answers with the same summary for any member, so a test shapes the result by filling S before
// the call.
class TFakeMachining : public IModelMachining {
public:
    TKakoSummary S;
    TKakoSummary MakeKakoSummary(Integer) override { return S; }
    std::string MachiningNameOf(Integer) override { return "B1"; }
};

TEST(MemberEndLists, LengthSummaryFromTheMachiningRecord) {
    TTwoBayModel f;
    TStringList l;
    // Has to be checked before the machining service is installed below, as the summary cannot be
    // made without it.
    EXPECT_THROW(ListMemberLengthInfo(Model(), f.Beam[0], l), EServiceNotAvailable);
    TFakeMachining mc;
    mc.S.Name = "2B1";
    mc.S.Start = P(1500, 182000);
    mc.S.End = P(181500, 182000);
    mc.S.TotalLength = 182000;
    // Lengths are listed in millimetres: 182000 appears as 1820 and this 171500 as 1715.
    mc.S.ShoulderLength = 171500;
    mc.S.GridXStart = "1";
    mc.S.GridYStart = "ろ";
    mc.S.GridXEnd = "2";
    mc.S.GridYEnd = "ろ";
    // Only the address of the local object is handed over, so it must be withdrawn before the test
    // ends, as the last line does; later tests would otherwise call an object that no longer
    // exists.
    SetModelMachining(&mc);
    ListMemberLengthInfo(Model(), f.Beam[0], l);
    std::vector<std::string> lines;
    for (int i = 0; i < l.Count(); ++i) lines.push_back(l[i]);
    EXPECT_EQ(lines, (std::vector<std::string>{"材番,2B1(B1)", "全長,1820", "胴付長,1715", "始点距離　1ろ,15",
                                               "終点距離　2ろ,15"}));
    // For a reversed member the end's line comes before the start's. Each keeps its own grid
    // names, so only the order changes.
    mc.S.Reversed = true;
    mc.S.End = P(181500, 100000);  // diagonal: no offsets
    // The list is filled afresh, so entries 3 and 4 are again the two distance lines and not those
    // of the first call.
    ListMemberLengthInfo(Model(), f.Beam[0], l);
    EXPECT_EQ(l[3], "終点距離　2ろ,");
    EXPECT_EQ(l[4], "始点距離　1ろ,");
    SetModelMachining(nullptr);
}

}  // namespace
