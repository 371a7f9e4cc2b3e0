/*
 * Checks the record that a machining build fills and the cut lists it carries: sizes, cleared
 * state, exchange of ends, index ranges and ownership of list items. Clearing and turning are
 * tested by planting values, making one call and reading them back. The record is created on the
 * heap in each test, and no test depends on another.
 */
#include "machining/kako_record.h"

#include <gtest/gtest.h>

#include <memory>

#include "machining/cut_lists.h"
#include "machining/tests/machining_fixture.h"
#include "platform/exceptions.h"

namespace {

// A size of 169 is odd, so that record can hold no alignment padding. Adding, widening or
// reordering fields can change these sizes, and this test then fails first.
TEST(KakoRecord, ModelRecordsKeepTheirLayouts) {
    EXPECT_EQ(sizeof(TKanaRec), 169u);
    EXPECT_EQ(sizeof(TShikuEndRec), 210u);
    EXPECT_EQ(sizeof(TGridNameRec), 24u);
    EXPECT_EQ(sizeof(TSeatCut), 492u);
}

// Clear is not the same as a new record: it writes -1 and 1 where a new one has 0, and it leaves
// some fields alone. Replacing it by assigning a fresh record would break both halves of this
// test.
TEST(KakoRecord, ClearSetsEveryGroupToItsClearedValue) {
    auto k = std::make_unique<TKakoData>();
    // A fresh record differs from a cleared one in three places.
    EXPECT_EQ(k->MidJoints[1].AboveId.get(0), 0);
    EXPECT_EQ(k->PanelCode, 0);
    EXPECT_EQ(k->OutputSelector, 0);

    k->HoleCount = 3;
    k->MidJointCount = 2;
    k->Holes[2].X = 5;
    k->StartJoint.Code = 7;
    k->StartJoint.Partner = 2000001;
    k->StartJointAllowance = 123;
    k->HiuchiList.Add();
    k->TaruList[1].Add();
    k->SokuList.Add();
    k->KabutoCut[0].Unused = 9;
    k->KabutoCut[0].SetFaceDepth(3, 4.5);
    k->Clear();

    EXPECT_EQ(k->HoleCount, 0);
    EXPECT_EQ(k->MidJointCount, 0);
    EXPECT_EQ(V(k->Holes[2].X), 0);
    // The first, a middle and the last row stand for the whole table, so a loop that stops short
    // or misses an end is noticed.
    for (int m : {1, 50, 100})
        for (size_t f = 0; f < 4; ++f) {
            EXPECT_EQ(k->MidJoints[m].AboveId.get(f), -1);
            EXPECT_EQ(k->MidJoints[m].BelowId.get(f), -1);
            EXPECT_EQ(k->MidJoints[m].FaceUsed.get(f), 0);
        }
    EXPECT_EQ(k->HiuchiList.Count(), 0);
    EXPECT_EQ(k->TaruList[1].Count(), 0);
    EXPECT_EQ(k->SokuList.Count(), 0);
    EXPECT_EQ(k->PanelCode, 1);
    EXPECT_EQ(k->OutputSelector, 1);
    // Only the joint code of the end joints; the kept end fields stay.
    EXPECT_EQ(V(k->StartJoint.Code), 0);
    // The old partner survives Clear, so code that reads it has to look at the joint code first.
    EXPECT_EQ(V(k->StartJoint.Partner), 2000001);
    EXPECT_EQ(k->StartJointAllowance, 123);
    // The helmet cut keeps its int32.
    EXPECT_EQ(k->KabutoCut[0].Unused, 9);
    EXPECT_EQ(k->KabutoCut[0].FaceDepth[3], 0);
}

// Turning the member round exchanges every one of its sixteen pairs of end
// members, listed here from the record's declaration: a member turned by the
// line members' build or by a roof board's slope keeps each end's joint,
// cut, grid name, roof cut, hardware mark and lengths with that end. The
// wall's grid names follow the wall and stay.
TEST(KakoRecord, SwapEndsExchangesEveryPairOfEndMembers) {
    // Each pair gets two different values, so a pair left out, or copied one way only, shows up. A
    // new pair of end members needs a line here and an exchange in SwapEnds.
    auto k = std::make_unique<TKakoData>();
    k->StartPt = {1, 2}, k->EndPt = {3, 4};
    k->StartPt2 = {5, 6}, k->EndPt2 = {7, 8};
    k->StartValue = 9, k->EndValue = 10;
    k->StartTop = 11, k->EndTop = 12;
    k->StartJoint.Code = 13, k->EndJoint.Code = 14;
    k->StartSquareCut = 15, k->EndSquareCut = 16;
    k->StartShikuEnd.CoreOffset = 17, k->EndShikuEnd.CoreOffset = 18;
    k->StartPartnerDepth[3] = 19, k->EndPartnerDepth[3] = 20;
    k->StartJointAllowance = 21, k->EndJointAllowance = 22;
    k->StartExtension = 23, k->EndExtension = 24;
    k->StartCutInfo.ExtraLength = 25, k->EndCutInfo.ExtraLength = 26;
    k->StartHasHardware = 1, k->EndHasHardware = 0;
    k->StartGridName.XName.set("い"), k->EndGridName.XName.set("ろ");
    k->StartRoofCut.Drop = 27, k->EndRoofCut.Drop = 28;
    k->StartHwMark.MarkPos = 29, k->EndHwMark.MarkPos = 30;
    k->StartHardwareDepth = 31, k->EndHardwareDepth = 32;
    k->WallStartGridName.XName.set("は"), k->WallEndGridName.XName.set("に");
    k->SwapEnds();
    EXPECT_EQ(V(k->StartPt.X), 3);
    EXPECT_EQ(V(k->EndPt.Y), 2);
    EXPECT_EQ(V(k->StartPt2.X), 7);
    EXPECT_EQ(V(k->EndPt2.Y), 6);
    EXPECT_EQ(V(k->StartValue), 10);
    EXPECT_EQ(V(k->StartTop), 12);
    EXPECT_EQ(V(k->StartJoint.Code), 14);
    EXPECT_EQ(V(k->EndJoint.Code), 13);
    EXPECT_EQ(V(k->StartSquareCut), 16);
    EXPECT_EQ(V(k->StartShikuEnd.CoreOffset), 18);
    EXPECT_EQ(V(k->StartPartnerDepth[3]), 20);
    EXPECT_EQ(V(k->EndPartnerDepth[3]), 19);
    EXPECT_EQ(V(k->StartJointAllowance), 22);
    EXPECT_EQ(V(k->StartExtension), 24);
    EXPECT_EQ(V(k->StartCutInfo.ExtraLength), 26);
    EXPECT_EQ(V(k->EndCutInfo.ExtraLength), 25);
    EXPECT_EQ(V(k->StartHasHardware), 0);
    EXPECT_EQ(V(k->EndHasHardware), 1);
    EXPECT_EQ(k->StartGridName.XName.str(), "ろ");
    EXPECT_EQ(k->EndGridName.XName.str(), "い");
    EXPECT_EQ(V(k->StartRoofCut.Drop), 28);
    EXPECT_EQ(V(k->StartHwMark.MarkPos), 30);
    EXPECT_EQ(V(k->StartHardwareDepth), 32);
    EXPECT_EQ(V(k->EndHardwareDepth), 31);
    EXPECT_EQ(k->WallStartGridName.XName.str(), "は");
    EXPECT_EQ(k->WallEndGridName.XName.str(), "に");
}

// The lower bounds differ: Holes starts at 1, while OutlinePts also has an element 0. A loop
// written for one does not fit the other.
TEST(KakoRecord, FixedTablesRaiseOutsideTheirRange) {
    auto k = std::make_unique<TKakoData>();
    EXPECT_THROW(k->Holes[0], ERangeError);
    EXPECT_THROW(k->Holes[101], ERangeError);
    EXPECT_NO_THROW(k->OutlinePts[0]);
    EXPECT_NO_THROW(k->OutlinePts[100]);
    EXPECT_THROW(k->PanelCutouts[21], ERangeError);
}

TEST(CutLists, ItemAccessAndPerSideGetters) {
    TList_TBeamHiuchi list;
    // Add returns the very item the list holds, so it can be filled in place afterwards.
    TBeamHiuchi* item = list.Add();
    item->BraceWidth[-1] = 12;
    item->BraceWidth[1] = 34;
    EXPECT_EQ(list.GetItem(0), item);
    EXPECT_THROW(list.GetItem(1), EListError);
    EXPECT_THROW(list.GetItem(-1), EListError);
    // The sides are numbered -1, 0 and 1, with 0 as a valid middle entry that is still zero here.
    // The getters raise for anything beyond, such as 2 or -2.
    EXPECT_EQ(item->GetEndReal1(-1), 12);
    EXPECT_EQ(item->GetEndReal1(0), 0);
    EXPECT_EQ(item->GetEndReal1(1), 34);
    EXPECT_THROW(item->GetEndReal1(2), ERangeError);
    EXPECT_THROW(item->GetEndFlag(-2), ERangeError);
    TKanaRec k{};
    k.Code = 5;
    item->BraceJoint[1] = k;
    TKanaRec out{};
    item->GetEndKana(1, out);
    EXPECT_EQ(out.Code, 5);
}

// Counts its own destruction.
class TCountedItem : public TKakoItem {
public:
    // The counter is held by reference and has to outlive the item, since the destructor still
    // writes to it.
    explicit TCountedItem(int& Count) : fCount(Count) {}
    ~TCountedItem() override { ++fCount; }

private:
    int& fCount;
};

TEST(CutLists, OnlyOwningListsFreeTheirItems) {
    int freed = 0;
    {
        // The items are handed over with new and never deleted here; the list frees both when the
        // block ends.
        TList_ColmDamy owning;
        owning.Add(new TCountedItem(freed));
        owning.Add(new TCountedItem(freed));
    }
    EXPECT_EQ(freed, 2);
    // This item lives on the stack, so a list that deleted it would corrupt memory. Neither Clear
    // nor the end of the list may touch it, and the count stays at 2 while it is still alive.
    TCountedItem kept(freed);
    {
        TList_SujikaiCut notOwning;
        notOwning.Add(&kept);
        notOwning.Clear();
        EXPECT_EQ(notOwning.Count(), 0);
    }
    EXPECT_EQ(freed, 2);
}

}  // namespace
