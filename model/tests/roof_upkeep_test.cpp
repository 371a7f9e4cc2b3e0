/*
 * Fills the roof tables with marked records, runs the purge, recount and clear routines on them
 * and checks what is left. Many tests append records directly to the tables, so kind counters stay
 * untouched until a recount or purge sets them. A purge removes records with mark 1, closes the
 * gaps in order and takes along what hangs on a record, such as outlines, hardware, memos or
 * soffits. Joint numbers tie members to hardware, and owner IDs tie them to outlines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/settings/roof_settings.h"
#include "model/access/joint_store.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tables/table_growth.h"

namespace roof_upkeep_test {

namespace {

// Sets nothing but the joint number, which is what FindKanaRec looks for and members refer to in
// JointNo1 and JointNo2.
void AddKana(Integer number) {
    TKanaRec k{};
    k.JointNo = number;
    Model().Kana.Append(k);
}

// A framing member appended raw, with its outline record paired by ID.
int32_t AddMember(Byte kind, Integer id, Byte mark, Integer joint1, Integer joint2, double outlineX) {
    // outlineX serves as a tag: after deletions it tells whether a member still has its own
    // outline. The kind counters are not raised here, so tests that read them call
    // RecountRosuKinds first.
    auto& t = Model().Rosu;
    TRosuRec r{};
    r.ID = id;
    r.Kind = kind;
    r.Mark = mark;
    r.JointNo1 = joint1;
    r.JointNo2 = joint2;
    const int32_t i = t.Append(r);
    TRosuExtRec e{};
    e.OwnerID = id;
    e.PointCount = 1;
    e.Outline.set(0, TPoint2D{outlineX, 0});
    t.Par(i) = e;
    return i;
}

double OutlineX(const TRosuExtRec& e) { return e.Outline[0].X; }

}  // namespace

TEST(RoofUpkeep, GrowCapacityRule) {
    // Up to 8 the step is 4, up to 64 it is 16, and above that a quarter of the size rounded down:
    // 65 + 16 = 81, 80 + 20 = 100.
    const std::vector<std::pair<int32_t, int32_t>> cases{{0, 4},   {8, 12},  {9, 25},  {64, 80},
                                                          {65, 81}, {80, 100}, {100, 125}};
    for (auto [n, c] : cases) EXPECT_EQ(GrowCapacity(n), c) << n;
}

TEST(RoofUpkeep, SeventyAppendsThenPurgeEverything) {
    TScopedModel m;
    std::vector<int32_t> steps;
    for (int n = 1; n <= 70; ++n) {
        AddRopl(Model(), TRoplRec{}, {}, {});
        // Notes a capacity only when it changes. Following the rule above, 12 grows to 28 and 60
        // to 76, which holds all 70 records.
        if (steps.empty() || steps.back() != m->Ropl.Capacity()) steps.push_back(m->Ropl.Capacity());
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{4, 8, 12, 28, 44, 60, 76}));
    EXPECT_EQ(m->Ropl.Capacity(), 76);
    for (int32_t i = 1; i <= m->Ropl.Count(); ++i) m->Ropl[i].Mark = 1;
    EXPECT_TRUE(PurgeMarkedRopl(Model()));
    EXPECT_EQ(m->Ropl.Count(), 0);
    EXPECT_EQ(m->Ropl.Capacity(), 0);
    EXPECT_EQ(m->RoplKindCount[0], 0);
}

TEST(RoofUpkeep, PurgeKeepsOrderMarkTwoAndCapacityWhenNothingGoes) {
    TScopedModel m;
    for (Byte mark : {0, 2, 0}) {
        TKetaRec k{};
        k.Mark = mark;
        m->Keta.Append(k);
    }
    const int32_t cap = m->Keta.Capacity();
    EXPECT_FALSE(PurgeMarkedKeta(Model()));
    EXPECT_EQ(m->Keta.Capacity(), cap);
    m->Keta[1].Mark = 1;
    m->Keta[3].ID = 9;
    EXPECT_TRUE(PurgeMarkedKeta(Model()));
    ASSERT_EQ(m->Keta.Count(), 2);
    EXPECT_EQ(m->Keta[1].Mark, 2);  // mark 2 survives
    EXPECT_EQ(m->Keta[2].ID, 9);
    // A purge that removes something cuts the capacity down to the count; one that removes nothing
    // leaves it as it was.
    EXPECT_EQ(m->Keta.Capacity(), 2);
    EXPECT_FALSE(PurgeMarkedKeta(Model()));
}

TEST(RoofUpkeep, PurgeMarkedRosuWithHardwareCountersAndOutlines) {
    TScopedModel m;
    for (Integer k : {11, 12, 21, 22, 31, 32, 41, 42}) AddKana(k);
    AddMember(18, 101, 1, 11, 12, 1000);
    AddMember(17, 102, 0, 21, 22, 2000);
    AddMember(18, 103, 0, 31, 32, 3000);
    AddMember(20, 104, 1, 41, 42, 4000);
    // The memo's key is the table's base value plus the member ID 104, and it must vanish with
    // that member.
    m->Lists.BuzaiMemo.Add(TBuzaiMemo{OfsBaseValue(kBaseRosu) + 104, "memo"});
    RecountRosuKinds(Model());
    // The slot is the kind minus 17, so the two members of kind 18 are counted in slot 1.
    EXPECT_EQ(m->RosuKindCount[1], 2);

    EXPECT_TRUE(PurgeMarkedRosu(Model()));
    ASSERT_EQ(m->Rosu.Count(), 2);
    EXPECT_EQ(m->Rosu[1].Kind, 17);
    EXPECT_EQ(m->Rosu[2].Kind, 18);
    EXPECT_EQ(m->Rosu[2].ID, 103);
    EXPECT_EQ(m->Rosu.Capacity(), 2);
    EXPECT_EQ(m->RosuKindCount[0], 1);  // 17
    EXPECT_EQ(m->RosuKindCount[1], 1);  // 18
    EXPECT_EQ(m->RosuKindCount[3], 0);  // 20
    for (Integer gone : {11, 12, 41, 42}) EXPECT_EQ(FindKanaRec(Model(), gone), 0) << gone;
    for (Integer kept : {21, 22, 31, 32}) EXPECT_NE(FindKanaRec(Model(), kept), 0) << kept;
    EXPECT_EQ(m->Lists.BuzaiMemo.IndexOf(OfsBaseValue(kBaseRosu) + 104), -1);
    // Member 101 stood in front of both, so their indexes have shifted; looking them up by ID
    // shows that each outline moved with its member.
    for (auto [id, x] : {std::pair{102, 2000.0}, std::pair{103, 3000.0}}) {
        const int32_t k = FindRosu(Model(), id);
        ASSERT_NE(k, 0) << id;
        EXPECT_EQ(m->Rosu.Par(k).OwnerID, id);
        EXPECT_DOUBLE_EQ(OutlineX(m->Rosu.Par(k)), x);
    }
    EXPECT_EQ(FindRosu(Model(), 101), 0);
    EXPECT_EQ(FindRosu(Model(), 104), 0);
}

TEST(RoofUpkeep, DeleteRosuAtLastIndexAndOutlinesOutOfOrder) {
    TScopedModel m;
    AddKana(5);
    AddMember(17, 1, 0, -1, -1, 10);
    AddMember(18, 2, 0, -1, -1, 20);
    AddMember(19, 3, 0, 5, -1, 30);
    // Outlines stored out of step with the members: 3, 1, 2.
    const TRosuExtRec e1 = m->Rosu.Par(1), e2 = m->Rosu.Par(2), e3 = m->Rosu.Par(3);
    m->Rosu.Par(1) = e3;
    m->Rosu.Par(2) = e1;
    m->Rosu.Par(3) = e2;
    RecountRosuKinds(Model());
    // Member 3 sits in the last slot but its outline in the first. Dropping the outline by slot
    // would remove that of member 2, so the owner ID has to decide.
    DeleteRosuAt(Model(), m->Rosu.Count(), 3, true);
    EXPECT_EQ(m->Rosu.Count(), 2);
    EXPECT_EQ(FindKanaRec(Model(), 5), 0);
    EXPECT_EQ(m->RosuKindCount[2], 0);
    EXPECT_EQ(FindRosu(Model(), 3), 0);
    for (auto [id, x] : {std::pair{1, 10.0}, std::pair{2, 20.0}}) {
        const int32_t k = FindRosu(Model(), id);
        ASSERT_NE(k, 0);
        EXPECT_DOUBLE_EQ(OutlineX(m->Rosu.Par(k)), x);
    }
    SyncRosuExt(Model());
    EXPECT_EQ(m->Rosu.Par(1).OwnerID, 1);
    EXPECT_EQ(m->Rosu.Par(2).OwnerID, 2);
    // Two members are left, so the count of 3 passed in no longer matches and the call throws.
    EXPECT_THROW(DeleteRosuAt(Model(), 3, 1, true), ERangeError);  // count above the table's
}

TEST(RoofUpkeep, PurgeMarkedTaruDropsOutlinesByIdAndKeepsStrays) {
    TScopedModel m;
    auto& t = m->Taru;
    for (Integer id : {1, 2, 3}) {
        TTaruRec r{};
        r.ID = id;
        r.Kind = 33;
        r.Mark = id == 2 ? 1 : 0;
        t.Append(r);
    }
    // Outlines: a stray one (ID 9), then rafters 2 and 3; rafter 1 has none.
    for (auto [k, id] : {std::pair{1, 9}, std::pair{2, 2}, std::pair{3, 3}}) {
        TRosuExtRec e{};
        e.OwnerID = id;
        t.Par(k) = e;
    }
    EXPECT_TRUE(PurgeMarkedTaru(Model()));
    ASSERT_EQ(t.Count(), 2);
    EXPECT_EQ(t.Par(1).OwnerID, 9);  // the stray stays
    EXPECT_EQ(t.Par(2).OwnerID, 3);
    EXPECT_EQ(FindTaru(Model(), 2), 0);
    // No recount was run before, so the purge counts the rafters that are left rather than
    // subtracting from the old value.
    EXPECT_EQ(m->TaruKindCount, 2);
}

TEST(RoofUpkeep, PurgeFacesFlagsSoffitsThenRemovesThem) {
    TScopedModel m;
    for (Word no : {7, 8}) {
        TRoofFaceRec f{};
        f.FaceNo = no;
        f.Mark = no == 7 ? 1 : 0;
        const int32_t i = m->RoofFaces.Append(f);
        m->RoofFaces.Par(i) = static_cast<Byte>(no);
    }
    TList_Face3D faces;
    m->Lists.Nktn.Add(7, 1, faces);
    m->Lists.Nktn.Add(8, 1, faces);
    m->Lists.Nktn.Add(7, 1, faces);
    EXPECT_TRUE(PurgeMarkedRoofFaces(Model()));
    ASSERT_EQ(m->RoofFaces.Count(), 1);
    EXPECT_EQ(m->RoofFaces.Par(1), 8);  // the shown byte moves with its face
    EXPECT_EQ(m->Lists.Nktn.Count(), 3);
    // Removal takes two steps: purging face 7 only sets bit 2 on its soffits, items 0 and 2, and
    // PurgeFlaggedSoffits then deletes them. This list counts from 0, unlike the tables.
    EXPECT_EQ(m->Lists.Nktn.GetItem(0).Flags & 2, 2);
    EXPECT_EQ(m->Lists.Nktn.GetItem(1).Flags & 2, 0);
    EXPECT_TRUE(PurgeFlaggedSoffits(Model()));
    ASSERT_EQ(m->Lists.Nktn.Count(), 1);
    EXPECT_EQ(m->Lists.Nktn.GetItem(0).RoofFaceNo, 8);
    EXPECT_FALSE(PurgeFlaggedSoffits(Model()));
}

TEST(RoofUpkeep, PurgeMarkedTukaRemovesHardwareOnlyWhenAsked) {
    for (bool hardware : {false, true}) {
        TScopedModel m;
        AddKana(1);
        AddKana(2);
        for (Integer id : {1, 2}) {
            TTukaRec s{};
            s.ID = id;
            s.Mark = id == 1 ? 1 : 0;
            s.JointNo1 = id;
            s.JointNo2 = -1;
            m->Tuka.Append(s);
        }
        EXPECT_TRUE(PurgeMarkedTuka(Model(), hardware));
        ASSERT_EQ(m->Tuka.Count(), 1);
        EXPECT_EQ(m->Tuka[1].ID, 2);
        // The record of the deleted strut is gone exactly when hardware is true; with false it
        // stays behind.
        EXPECT_EQ(FindKanaRec(Model(), 1) == 0, hardware);
        EXPECT_NE(FindKanaRec(Model(), 2), 0);
    }
}

TEST(RoofUpkeep, RecountsAfterLoadWhateverTheCountersHeld) {
    TScopedModel m;
    for (Byte k : {17, 18, 17, 16, 18, 17, 32}) {
        TRosuRec r{};
        r.Kind = k;
        m->Rosu.Append(r);
    }
    // A recount that added to the 99 instead of starting from zero would fail here.
    m->RosuKindCount.fill(99);
    RecountAllRoofKinds(Model());
    EXPECT_EQ(m->RosuKindCount[0], 3);
    EXPECT_EQ(m->RosuKindCount[1], 2);
    Integer total = 0;
    for (Integer c : m->RosuKindCount) total += c;
    EXPECT_EQ(total, 5);  // kinds 16 and 32 are counted nowhere
    EXPECT_EQ(m->TaruKindCount, 0);
}

TEST(RoofUpkeep, EaveEndShapeAndMemberLayer) {
    TScopedModel m;
    TKetaRec k{};
    k.Flags = 4096 | 8192;
    m->Keta.Append(k);
    k.Flags = 8192;
    m->Keta.Append(k);
    k.Flags = 0;
    m->Keta.Append(k);
    EXPECT_EQ(GetKetaSideMode(Model(), 1, 0), 1);
    EXPECT_EQ(GetKetaSideMode(Model(), 1, 1), 0);
    EXPECT_EQ(GetKetaSideMode(Model(), 0, 2), 1);
    EXPECT_EQ(GetKetaSideMode(Model(), 1, 3), 1);

    // A global outside the scoped model, so it has to be put back by hand or later tests would see
    // the altered table.
    const TClear saved = gRoofClearance;
    for (int i = 0; i < 12; ++i) gRoofClearance.Osae[size_t(i)] = static_cast<Byte>(i % 3);
    // With entry i set to i % 3, entry 9 gives 0, and entries 2 and 11 give 2.
    EXPECT_EQ(RoofMemberCategory(33), 0);  // 押え 9
    EXPECT_EQ(RoofMemberCategory(17), 2);  // 押え 2
    EXPECT_EQ(RoofMemberCategory(61), 2);  // 押え 11
    EXPECT_EQ(RoofMemberCategory(16), 1);
    EXPECT_EQ(RoofMemberCategory(34), 1);
    gRoofClearance = saved;
}

TEST(RoofUpkeep, ClearAllRoofMarksAndSoffitFlags) {
    TScopedModel m;
    TKetaRec k{};
    k.Mark = 1;
    m->Keta.Append(k);
    TTukaRec s{};
    s.Mark = 2;
    m->Tuka.Append(s);
    TRoplRec p{};
    p.Mark = 1;
    m->Ropl.Append(p);
    TLiftingFixtureRec l{};
    l.Mark = 3;
    m->LiftingFixtures.Append(l);
    TRoofRec40 e{};
    e.Tag = 2;
    e.Flags = 1;
    m->RoofRec40.Append(e);
    TList_Face3D faces;
    m->Lists.Nktn.Add(1, 1, faces);
    // Bit 2 is the one PurgeMarkedRoofFaces sets; ClearSoffitFlags takes 1026 down to 1024 and
    // leaves the other bit alone.
    m->Lists.Nktn.GetItem(0).Flags = 2 | 1024;
    ClearAllRoofMarks(Model());
    EXPECT_EQ(m->Keta[1].Mark, 0);
    EXPECT_EQ(m->Tuka[1].Mark, 0);
    EXPECT_EQ(m->Ropl[1].Mark, 0);
    EXPECT_EQ(m->LiftingFixtures[1].Mark, 0);
    EXPECT_EQ(m->RoofRec40[1].Tag, 2);  // the panel edit lines are cleared on their own
    ClearRoplLineMarks(Model());
    EXPECT_EQ(m->RoofRec40[1].Flags, 0u);
    EXPECT_EQ(m->RoofRec40[1].Tag, 2);  // the builder's tags stay for the strip search
    ClearSoffitFlags(Model());
    EXPECT_EQ(m->Lists.Nktn.GetItem(0).Flags, 1024);
}

}  // namespace roof_upkeep_test
