/*
 * Tests of the list of machinable members: ListMachinedMembersOfKind gathers the model's members
 * of the process kinds switched on, orders them by kind and, within a kind, by sort key, and
 * numbers them by a scheme that depends on the machine kind passed in. Labels are then made from
 * the numbered items. The fixture stores seven members, six of which can appear in the list.
 */
#include "machining/machined_members.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/masters/master_catalogue.h"
#include "core/masters/timber_stock.h"
#include "machining/model_machining.h"
#include "machining/tests/machining_fixture.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/tables/roof_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scoped_global.h"

namespace {

using namespace machining_fixture;

// Kinds 0 to 44 are switched on, so a member absent from a list was left out by the listing and
// not by this filter.
TProcessKindSet AllKinds() {
    TProcessKindSet s;
    for (int k = 0; k < 45; ++k) s.Include(k);
    return s;
}

class MachinedMembers : public ::testing::Test {
protected:
    void SetUp() override {
        Levels(*model);
        AddColm(Model(), ColumnRec({0, 0}, 0), false);
        AddColm(Model(), ColumnRec({91000, 0}, 2), false);
        AddBeam(Model(), BeamRec({0, 0}, {91000, 0}), 0, 0);
        AddSill(Model(), SillRec({0, 0}, {91000, 0}));
        AddSleeper(Model(), SillRec({0, 45500}, {91000, 45500}), 0, 0);
        TTukaRec t{};
        t.ID = 1;
        t.Floor1 = t.Floor2 = 3;
        model->Tuka.Append(t);
        THagaraRec h{};
        h.ID = 1;
        model->Hagara.Append(h);
    }
    std::vector<Byte> Kinds(const TMachinedMemberList& L) {
        std::vector<Byte> v;
        for (const auto& it : L.Items) v.push_back(it.ProcessKind);
        return v;
    }
    std::vector<Integer> Numbers(const TMachinedMemberList& L) {
        std::vector<Integer> v;
        for (const auto& it : L.Items) v.push_back(V(it.Number));
        return v;
    }
    TScopedModel model;
};

// For machine kind 3 each group counts from a base of its own: the column of type 0 gets 2001 and
// that of type 2 gets 3001, although KindCount counts the two together. Labels are padded to four
// digits, so the sill's number 1 reads 0001.
TEST_F(MachinedMembers, ShinxNumbersByKind) {
    TMachinedMemberList list;
    EXPECT_EQ(ListMachinedMembersOfKind(Model(), 3, AllKinds(), list), 6);
    // Columns, beam, sill, sleeper, strut; the wall framing never appears.
    EXPECT_EQ(Kinds(list), (std::vector<Byte>{0, 0, 1, 2, 3, 6}));
    EXPECT_EQ(Numbers(list), (std::vector<Integer>{2001, 3001, 1501, 1, 1001, 5501}));
    EXPECT_EQ(V(list.Items[0].OfsIndex), OfsAddress(kBaseColumn, 1));
    EXPECT_EQ(V(list.Items[0].KindCount), 2);
    EXPECT_EQ(V(list.Items[5].KindCount), 1);
    EXPECT_EQ(V(list.Items[2].Tail), -1);
    EXPECT_EQ(V(list.Items[2].MasterIndex), -1);
    EXPECT_EQ(MachinedMemberLabel(list.Items[3]), "0001");
    EXPECT_EQ(MachinedMemberLabel(list.Items[0]), "2001");
}

// Filtering comes before numbering: without the two columns the remaining four members close up to
// 1 to 4 instead of keeping 3 to 6.
TEST_F(MachinedMembers, SwitchedOffKindsTakeNoNumber) {
    TProcessKindSet s = AllKinds();
    s.Bits[0] &= static_cast<uint8_t>(~1u);  // no columns
    TMachinedMemberList list;
    EXPECT_EQ(ListMachinedMembersOfKind(Model(), 1, s, list), 4);
    EXPECT_EQ(Kinds(list), (std::vector<Byte>{1, 2, 3, 6}));
    // Other makers: the position in the list.
    EXPECT_EQ(Numbers(list), (std::vector<Integer>{1, 2, 3, 4}));
}

// The sort key is the number in the name, with the text before it ignored: 12 comes before 土台30,
// so the sill stored second is listed first and the older one gets number 2.
TEST_F(MachinedMembers, NamesSortWithinAKind) {
    int32_t second = AddSill(Model(), SillRec({0, 91000}, {91000, 91000}));
    TSillRec s = model->Sills[second];
    s.Name.set("12");
    model->Sills[second] = s;
    TSillRec first = model->Sills[1];
    first.Name.set("土台30");
    model->Sills[1] = first;
    TMachinedMemberList list;
    ListMachinedMembersOfKind(Model(), 3, AllKinds(), list);
    ASSERT_EQ(list.Count, 7);
    EXPECT_EQ(V(list.Items[3].OfsIndex), OfsAddress(kBaseSill, 2));
    EXPECT_EQ(V(list.Items[3].SortKey), 12);
    EXPECT_EQ(V(list.Items[4].SortKey), 30);
    EXPECT_EQ(V(list.Items[4].Number), 2);
}

// The counter starts again in each group: 1001 and 3001 are the group times 1000 plus 1.
// FloorCount is set because the group of level 3 depends on the number of storeys.
TEST_F(MachinedMembers, HeianGroupsBeamsByLevel) {
    TScopedGlobal<Byte> storeys(OpenBuildInfo().FloorCount, 2);
    AddBeam(Model(), BeamRec({0, 91000}, {91000, 91000}, 3), 0, 0);
    TMachinedMemberList list;
    ListMachinedMembersOfKind(Model(), 18, AllKinds(), list);
    std::vector<Integer> beams;
    for (const auto& it : list.Items)
        if (it.ProcessKind == 1) beams.push_back(V(it.Number));
    // Level 2 in group 1, level 3 of a two-storey building in group 3.
    EXPECT_EQ(beams, (std::vector<Integer>{1001, 3001}));
}

TEST_F(MachinedMembers, CodesAndCountersPerCategoryAndLevel) {
    TMachinedMemberList list;
    ListMachinedMembersOfKind(Model(), 4, AllKinds(), list);
    ASSERT_EQ(list.Count, 6);
    EXPECT_EQ(MachinedMemberLabel(list.Items[2]), "BE0001");  // the beam
    EXPECT_EQ(MachinedMemberLabel(list.Items[3]), "FO0001");  // the sill
    EXPECT_EQ(MachinedMemberLabel(list.Items[5]), "HH0001");  // the strut
}

// Bit 28 of Flags marks the beam. Its key becomes 99999 whatever its name says, so the beam named
// 1 is listed after the one named 500. With the master table replaced by null no row is found, and
// MasterIndex stays -1 while HasMaster is 1.
TEST_F(MachinedMembers, MembersFromTheMaterialMasterSortLast) {
    TScopedGlobal<std::unique_ptr<TList_MastData>> none(gMastData, nullptr);
    const int32_t n = AddBeam(Model(), BeamRec({0, 91000}, {91000, 91000}), 0, 0);
    TBeamRec b = model->Beams[n];
    b.Flags |= 1u << 28;
    b.Name.set("1");
    model->Beams[n] = b;
    TBeamRec named = model->Beams[1];
    named.Name.set("500");
    model->Beams[1] = named;
    TMachinedMemberList list;
    ListMachinedMembersOfKind(Model(), 3, AllKinds(), list);
    ASSERT_EQ(list.Count, 7);
    const TMachinedMemberItem last = list.Items[3];
    EXPECT_EQ(V(last.OfsIndex), OfsAddress(kBaseBeam, n));
    EXPECT_EQ(last.FromMaster, 1);
    EXPECT_EQ(last.NotFromMaster, 0);
    EXPECT_EQ(V(last.SortKey), 99999);
    EXPECT_EQ(V(last.HasMaster), 1);
    EXPECT_EQ(V(last.MasterIndex), -1);  // no master row fits
    EXPECT_EQ(V(list.Items[2].SortKey), 500);
}

TEST(MachinedMembersEmpty, NoMembersNoEntries) {
    TScopedModel model;
    TMachinedMemberList list;
    // A stale count, to show that the call resets it and does not add to it.
    list.Count = 9;
    EXPECT_EQ(ListMachinedMembersOfKind(Model(), 3, AllKinds(), list), 0);
    EXPECT_EQ(list.Count, 0);
    EXPECT_TRUE(list.Items.empty());
}

// MachiningNameOf answers by member identifier from the list handed over. The wall framing record
// is in the model but not in the list, so its name is empty.
TEST_F(MachinedMembers, LabelsOfTheModelService) {
    TModelMachining service(Model());
    TMachinedMemberList list;
    ListMachinedMembersOfKind(Model(), 3, AllKinds(), list);
    service.SetMachiningLabels(list);
    EXPECT_EQ(service.MachiningNameOf(MemberIdFromIndex(Model(), OfsAddress(kBaseSleeper, 1))), "1001");
    EXPECT_EQ(service.MachiningNameOf(MemberIdFromIndex(Model(), OfsAddress(kBaseHagara, 1))), "");
}

}  // namespace
