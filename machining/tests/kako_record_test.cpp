#include "machining/kako_record.h"

#include <gtest/gtest.h>

#include "machining/cut_lists.h"
#include "machining/tests/machining_fixture.h"
#include "platform/exceptions.h"

namespace {

TEST(KakoRecord, ModelRecordsKeepTheirLayouts) {
    EXPECT_EQ(sizeof(TKanaRec), 169u);
    EXPECT_EQ(sizeof(TShikuEndRec), 210u);
    EXPECT_EQ(sizeof(TGridNameRec), 24u);
    EXPECT_EQ(sizeof(TSeatCut), 492u);
}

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
    EXPECT_EQ(V(k->StartJoint.Partner), 2000001);
    EXPECT_EQ(k->StartJointAllowance, 123);
    // The helmet cut keeps its int32.
    EXPECT_EQ(k->KabutoCut[0].Unused, 9);
    EXPECT_EQ(k->KabutoCut[0].FaceDepth[3], 0);
}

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
    TBeamHiuchi* item = list.Add();
    item->BraceWidth[-1] = 12;
    item->BraceWidth[1] = 34;
    EXPECT_EQ(list.GetItem(0), item);
    EXPECT_THROW(list.GetItem(1), EListError);
    EXPECT_THROW(list.GetItem(-1), EListError);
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
    explicit TCountedItem(int& Count) : fCount(Count) {}
    ~TCountedItem() override { ++fCount; }

private:
    int& fCount;
};

TEST(CutLists, OnlyOwningListsFreeTheirItems) {
    int freed = 0;
    {
        TList_ColmDamy owning;
        owning.Add(new TCountedItem(freed));
        owning.Add(new TCountedItem(freed));
    }
    EXPECT_EQ(freed, 2);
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
