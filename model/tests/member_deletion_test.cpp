/*
 * Deletes members from a small two-bay house and checks what goes with them: hold-downs, bolts,
 * anchor bolts, memos and joints. Beams, sills and sleepers are deleted by index, other elements
 * by their mark through the DeleteMarked_ functions, which return whether they removed anything.
 * References hold a full address, base plus ID, so records of different tables may share an ID.
 * The deletions work on the model passed in, which need not be the one Model() answers with.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/member_deletion.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tests/two_bay_fixture.h"

namespace member_deletion_test {

namespace {

template <class T, class P>
std::vector<Integer> Ids(const TRecordTable<T, P>& t) {
    std::vector<Integer> v;
    for (int32_t i = 1; i <= t.Count(); ++i) v.push_back(+t[i].ID);
    return v;
}

// A hold-down can name a member as its host or as its upper column. The tests fill one or the
// other to see which of the two a deletion follows.
void AddHoldDown(BuildingModel& m, Integer id, Integer host, Integer column) {
    const int32_t k = m.HoldDowns.Append();
    m.HoldDowns[k].ID = id;
    m.HoldDowns[k].HostID = host;
    m.HoldDowns[k].UpperColumnID = column;
}

void AddHostedBolt(BuildingModel& m, Integer host) {
    const int32_t k = m.Bolts.Append();
    // The number is the record's index, so no two bolts added here count as one.
    m.Bolts[k].BoltNo = k;
    m.Bolts[k].Host = host;
}

std::vector<Integer> BoltHosts(const BuildingModel& m) {
    std::vector<Integer> v;
    for (int32_t i = 1; i <= m.Bolts.Count(); ++i) v.push_back(+m.Bolts[i].Host);
    return v;
}

TEST(MemberDeletion, BeamTakesItsHostedHoldDownsBoltsAndMemo) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    AddHoldDown(m, 1, f.Beam[0], 0);
    AddHoldDown(m, 2, 0, f.Beam[0]);  // names the beam only as a column
    AddHoldDown(m, 3, f.Beam[1], 0);
    AddHostedBolt(m, f.Beam[0]);
    AddHostedBolt(m, f.Beam[1]);
    m.Lists.BuzaiMemo.Add(TBuzaiMemo{f.Beam[0], "memo"});
    const Integer firstId = m.Beams[1].ID, secondId = m.Beams[2].ID;
    // The caller passes the count, then the index. The table closes up behind the deleted record
    // and its capacity shrinks to the new count; an index past the count, 2 of 1 below, raises
    // ERangeError.
    DeleteBeamAt(m, m.Beams.Count(), 1, true);
    EXPECT_EQ(Ids(m.Beams), (std::vector<Integer>{secondId}));
    EXPECT_NE(firstId, secondId);
    EXPECT_EQ(m.Beams.Capacity(), 1);
    EXPECT_EQ(Ids(m.HoldDowns), (std::vector<Integer>{2, 3}));
    EXPECT_EQ(BoltHosts(m), (std::vector<Integer>{f.Beam[1]}));
    EXPECT_EQ(m.Lists.BuzaiMemo.IndexOf(f.Beam[0]), -1);
    EXPECT_THROW(DeleteBeamAt(m, 1, 2, false), ERangeError);
}

TEST(MemberDeletion, SillAndSleeper) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    AddHoldDown(m, 1, f.Sill, 0);
    const int32_t a = m.AnkBolts.Append();
    m.AnkBolts[a].Owner = f.Sill;
    m.AnkBolts[a].ID = 1;
    TSillRec s = m.Sills[1];
    const int32_t k = m.Sleepers.Append(s);  // a sleeper with the same identifier
    const Integer sleeper = kOfsBaseStep + m.Sleepers[k].ID;
    AddHoldDown(m, 2, sleeper, 0);
    // Sill and sleeper share an ID and differ only in the base of their address. Deleting the
    // sleeper first shows that the sill's hold-down and anchor bolt stay; a match by bare ID could
    // take them.
    DeleteSleeperAt(m, 1, 1, true);
    EXPECT_EQ(m.Sleepers.Count(), 0);
    EXPECT_EQ(Ids(m.HoldDowns), (std::vector<Integer>{1, 2}));  // sleepers leave hold-downs
    EXPECT_EQ(m.AnkBolts.Count(), 1);
    DeleteSillAt(m, 1, 1, true);
    EXPECT_EQ(m.Sills.Count(), 0);
    EXPECT_EQ(Ids(m.HoldDowns), (std::vector<Integer>{2}));
    EXPECT_EQ(m.AnkBolts.Count(), 0);
}

TEST(MemberDeletion, ColumnReferencesByFlag) {
    // With refs, bolts hosted by the column are deleted, while a hold-down naming it as upper
    // column is only marked, so DeleteMarked_HoldDowns has to follow to remove it. Without refs
    // both stay. The memo goes either way.
    for (bool refs : {false, true}) {
        TTwoBayModel f;
        BuildingModel& m = *f.M;
        AddHoldDown(m, 1, 0, f.Col[1]);
        AddHoldDown(m, 2, f.Col[1], 0);  // hosted only: not a column reference
        AddHostedBolt(m, f.Col[1]);
        m.Lists.BuzaiMemo.Add(TBuzaiMemo{f.Col[1], "memo"});
        m.Columns[2].Mark = 1;
        m.Columns[5].Mark = 1;
        EXPECT_TRUE(DeleteMarked_Columns(m, refs));
        // Columns 1, 3, 4, 6 keep their order.
        std::vector<Integer> kept;
        for (int32_t i = 1; i <= m.Columns.Count(); ++i) kept.push_back(OfsBaseValue(kBaseColumn) + m.Columns[i].ID);
        EXPECT_EQ(kept, (std::vector<Integer>{f.Col[0], f.Col[2], f.Col[3], f.Col[5]}));
        EXPECT_EQ(m.Columns.Capacity(), 4);
        EXPECT_EQ(m.Lists.BuzaiMemo.IndexOf(f.Col[1]), -1);
        EXPECT_EQ(m.HoldDowns.Count(), 2);  // marked at most, never deleted here
        EXPECT_EQ(+m.HoldDowns[1].Flags & kFlagMarked, refs ? kFlagMarked : 0u) << refs;
        EXPECT_EQ(+m.HoldDowns[2].Flags & kFlagMarked, 0u);
        EXPECT_EQ(m.Bolts.Count(), refs ? 0 : 1);
        EXPECT_EQ(DeleteMarked_HoldDowns(m), refs);
        // The marked columns are gone, so a second call finds nothing and returns false.
        EXPECT_FALSE(DeleteMarked_Columns(m, refs));
    }
}

TEST(MemberDeletion, OpeningFrameTakesItsListedMembers) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    const int32_t k = m.OpeningFrames.Append();
    TOpeningFrameRec& r = m.OpeningFrames[k];
    r.Flags = kFlagMarked;
    // Group 0: a column and a beam; group 1: the joist (not a frame member).
    r.HeadSlot = TFrameSlot{2, f.Col[4], f.Beam[1]};
    // The leading number counts the addresses in use: 1 here, so the 0 is an empty place.
    r.FootSlot = TFrameSlot{1, f.Joist, 0};
    m.OpeningFrames.Append();  // an unmarked frame stays
    m.Columns[1].Mark = 1;      // a stale mark is cleared, not obeyed
    EXPECT_TRUE(DeleteMarked_OpeningFrames(m));
    EXPECT_EQ(m.OpeningFrames.Count(), 1);
    EXPECT_EQ(m.Columns.Count(), 5);
    EXPECT_EQ(OfsBaseValue(kBaseColumn) + m.Columns[1].ID, f.Col[0]);
    EXPECT_EQ(m.Beams.Count(), 1);
    EXPECT_EQ(OfsBaseValue(kBaseBeam) + m.Beams[1].ID, f.Beam[0]);
    EXPECT_EQ(m.Joists.Count(), 1);
    EXPECT_EQ(m.Sills.Count(), 1);
}

TEST(MemberDeletion, JoistsAndLedgersLoseTheirJoints) {
    TTwoBayModel f;
    BuildingModel& m = *f.M;
    // The joist is given j1 as its end joint but not other, so only j1 may go with it. The -1 at
    // its second end stands for no joint.
    const Integer j1 = AddKanaRec(Model(), f.Joist, 1, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0);
    const Integer other = AddKanaRec(Model(), f.Beam[0], 1, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0);
    m.Joists[1].JointNo1 = j1;
    m.Joists[1].JointNo2 = -1;
    EXPECT_FALSE(DeleteMarked_Joists(m));
    m.Joists[1].Mark = 1;
    EXPECT_TRUE(DeleteMarked_Joists(m));
    EXPECT_EQ(m.Joists.Count(), 0);
    // FindKanaRec answers 0 for a joint number it does not find.
    EXPECT_EQ(FindKanaRec(Model(), j1), 0);
    EXPECT_NE(FindKanaRec(Model(), other), 0);
}

}  // namespace

}  // namespace member_deletion_test

// A deletion in a building handed in takes that building's marked records;
// the open document, the same frame with other marks, keeps all of its own.
TEST(MemberDeletion, HandedBuildingOnly) {
    // Built first, because the fixture built last becomes the open document. The marks differ,
    // column 2 here and column 5 there, so a deletion that reads the wrong house shows.
    TTwoBayModel handed;
    TTwoBayModel open;  // the open document from here on
    handed.M->Columns[2].Mark = 1;
    open.M->Columns[5].Mark = 1;
    EXPECT_TRUE(DeleteMarked_Columns(*handed.M, false));
    EXPECT_EQ(handed.M->Columns.Count(), 5);
    // Each house holds joint number 1; only the handed house's column ends
    // in it, so only that record may go with the column and its references.
    const Integer handedJoint = AddKanaRec(*handed.M, 0, 50, 0, {}, 0, 0, 0, -1, -1, 0, 0, 0);
    const Integer openJoint = AddKanaRec(*open.M, 0, 50, 0, {}, 0, 0, 0, -1, -1, 0, 0, 0);
    ASSERT_EQ(handedJoint, openJoint);
    // Column 2 is now the former third one, as the first deletion closed the gap.
    handed.M->Columns[2].JointNo1 = handedJoint;
    handed.M->Columns[2].Mark = 1;
    EXPECT_TRUE(DeleteMarked_Columns(*handed.M, true));
    EXPECT_EQ(handed.M->Columns.Count(), 4);
    EXPECT_EQ(FindKanaRec(*handed.M, handedJoint), 0);
    EXPECT_GT(FindKanaRec(*open.M, openJoint), 0);
    EXPECT_EQ(open.M->Columns.Count(), 6);
    EXPECT_EQ(open.M->Columns[5].Mark, 1);
    DeleteBeamAt(*handed.M, handed.M->Beams.Count(), 1, true);
    EXPECT_EQ(handed.M->Beams.Count(), 1);
    EXPECT_EQ(open.M->Beams.Count(), 2);
}
