/*
 * Checks the life of data objects: registration, numbering, ownership by a parent, links between
 * objects, change notices, placement relative to a parent, and copying of whole trees. TLogData is
 * a registered class that can log its notices, and TUnregistered is one the registry must refuse.
 * The fixture registers the classes and compares the count of live objects before and after each
 * test, so an object left behind fails the test that made it.
 */
#include "core/text/data_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/shapes/figures.h"
#include "platform/exceptions.h"

namespace {

// A drawable that logs the notices it receives.
class TLogData : public TCustomDrawData {
public:
    TLogData() : TCustomDrawData("TLogData") { Constructed(); }
    // The descriptor is a static local, so its address, which SetUp hands to the registry, stays
    // valid until the program ends.
    static const TDataClass& ClassInfo() {
        static const TDataClass c{"TLogData", []() -> TCustomData* { return new TLogData; }};
        return c;
    }
    const char* ClassName() const override { return "TLogData"; }
    TCustomData* CreateSame() const override { return new TLogData; }
    // An entry reads receiver, sender, kind: P<-O:2 means that P was told of kind 2 by O. The base
    // class handles the notice first.
    void Changed(TCustomData* Sender, int32_t Kind) override {
        TCustomDrawData::Changed(Sender, Kind);
        if (Log) Log->push_back(Name + "<-" + Sender->Name + ":" + std::to_string(Kind));
    }
    // Borrowed from the test; null switches logging off.
    std::vector<std::string>* Log = nullptr;
};

class TUnregistered : public TCustomDrawData {
public:
    TUnregistered() : TCustomDrawData("TUnregistered") { Constructed(); }
    const char* ClassName() const override { return "TUnregistered"; }
    TCustomData* CreateSame() const override { return new TUnregistered; }
};

class DataRegistry : public ::testing::Test {
protected:
    // Runs before each test, so registering the same classes again has to be harmless.
    void SetUp() override {
        RegisterFigureClasses();
        RegisterDataClasses({&TLogData::ClassInfo()});
        ASSERT_EQ(LiveDataObjectCount(), 0);
    }
    // The test body's locals are already destroyed at this point, so a count above 0 is a leak.
    void TearDown() override { EXPECT_EQ(LiveDataObjectCount(), 0); }
};

TEST_F(DataRegistry, UniqueNumbersAreReused) {
    auto a = std::make_unique<TLogData>();
    auto b = std::make_unique<TLogData>();
    auto c = std::make_unique<TLogData>();
    EXPECT_EQ(a->UniqueId, 0);
    EXPECT_EQ(b->UniqueId, 1);
    EXPECT_EQ(c->UniqueId, 2);
    // Frees number 1, which the next object takes instead of 3.
    b.reset();
    auto d = std::make_unique<TLogData>();
    EXPECT_EQ(d->UniqueId, 1);
    EXPECT_FALSE(d->HasFlag(cDfConstructing));
}

TEST_F(DataRegistry, UnregisteredClassIsRefused) {
    try {
        // The exception leaves the constructor, so u never comes to exist; the count below shows
        // that its partial construction was undone.
        TUnregistered u;
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "クラス \"TUnregistered\" が見つかりません");
    }
    EXPECT_EQ(LiveDataObjectCount(), 0);
    EXPECT_TRUE(IsDataClassRegistered("tfigvar"));  // letter case ignored
}

// Ids count from 1 within each parent. Moving a to p2 takes it out of p1 and numbers it anew, so
// c, added next, gets 2.
TEST_F(DataRegistry, ChildrenAreNumberedAndOwned) {
    auto p1 = std::make_unique<TLogData>();
    auto p2 = std::make_unique<TLogData>();
    auto* a = new TLogData;
    auto* b = new TLogData;
    a->SetParent(p1.get());
    b->SetParent(p1.get());
    EXPECT_EQ(a->Id, 1);
    EXPECT_EQ(b->Id, 2);
    a->SetParent(p2.get());
    EXPECT_EQ(a->Id, 1);
    EXPECT_EQ(p1->Children->Count(), 1);
    EXPECT_EQ(p2->Children->IndexOfId(1), 0);
    auto* c = new TLogData;
    p2->Children->AddNumbered(c);
    EXPECT_EQ(c->Parent, p2.get());
    EXPECT_EQ(c->Id, 2);
    // Extracting leaves the child alive without a parent; deleting destroys it.
    p2->Children->Extract(a);
    EXPECT_EQ(a->Parent, nullptr);
    // The five are p1, p2, a, b and c. After the extraction c is at index 0 of p2, so the delete
    // below destroys c.
    EXPECT_EQ(LiveDataObjectCount(), 5);
    p2->Children->Delete(0);
    EXPECT_EQ(LiveDataObjectCount(), 4);
    // No parent owns a any more, so the test has to free it.
    delete a;
}

// One change tells the parent (kind 2), then the object itself (0), then its referrer (1).
TEST_F(DataRegistry, NoticesOfAChangeArriveInOrderAndOnce) {
    std::vector<std::string> log;
    auto parent = std::make_unique<TLogData>();
    auto* obj = new TLogData;
    auto ref = std::make_unique<TLogData>();
    parent->Name = "P", obj->Name = "O", ref->Name = "R";
    obj->SetParent(parent.get());
    ref->SetLink(obj);
    EXPECT_EQ(obj->Referrers->Count(), 1);
    // Cleared beforehand, so that the flags found later come from SetX.
    parent->ClearFlag(cDfInvalid);
    obj->ClearFlag(cDfInvalid);
    parent->Log = obj->Log = ref->Log = &log;
    obj->SetX(0);  // same value: nothing
    EXPECT_TRUE(log.empty());
    obj->SetX(5);
    EXPECT_EQ(log, (std::vector<std::string>{"P<-O:2", "O<-O:0", "R<-O:1"}));
    EXPECT_TRUE(obj->HasFlag(cDfInvalid));
    EXPECT_TRUE(parent->HasFlag(cDfInvalid));

    log.clear();
    obj->BeginUpdate();
    obj->BeginUpdate();
    obj->SetX(6);
    obj->SetY(7);
    // This matches the inner BeginUpdate. Notices wait for the outer one to end, and the changes
    // of X and Y then arrive as a single round.
    obj->EndUpdate();
    EXPECT_TRUE(log.empty());
    obj->EndUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"P<-O:2", "O<-O:0", "R<-O:1"}));
    parent->Log = obj->Log = ref->Log = nullptr;
    // Destroying the link target unlinks its referrers.
    parent.reset();
    EXPECT_EQ(ref->Link, nullptr);
}

TEST_F(DataRegistry, UnmatchedEndUpdateIsAnInternalError) {
    TLogData d;
    EXPECT_THROW(d.EndUpdate(), Exception);
    EXPECT_EQ(d.UpdateCount, 1);
}

// The child's offset is divided by the parent's scale: 500 + 10 / 0.01 = 1500. Without the owner's
// scale it is 500 + 10 = 510, and without its position as well just 10.
TEST_F(DataRegistry, RelativePlacement) {
    TLogData parent, child;
    child.SetParent(&parent);
    parent.SetX(500);
    parent.SetScale(0.01);
    child.SetX(10);
    EXPECT_DOUBLE_EQ(child.AbsX(), 1500);
    child.SetAbsX(1500);
    EXPECT_DOUBLE_EQ(child.X, 10);
    child.ScaleFromOwner = 0;
    EXPECT_DOUBLE_EQ(child.AbsX(), 510);
    child.PosFromOwner = 0;
    EXPECT_DOUBLE_EQ(child.AbsX(), 10);
    // Parents destroy their children, but this child lives on the stack, so it is detached first.
    child.SetParent(nullptr);
}

// Assign copies the tree and records which copy stands for which original; FixUp uses that to turn
// links. The link from a to b becomes one from a2 to b2, while the link to an object outside the
// tree stays, which gives outside two referrers, b and b2.
TEST_F(DataRegistry, CopyingATreeReattachesLinksAndEmptiesTheCopyMap) {
    TLogData outside;
    auto fig = std::make_unique<TLogData>();
    auto* a = new TLogData;
    auto* b = new TLogData;
    a->Name = "a", b->Name = "b";
    a->SetParent(fig.get());
    b->SetParent(fig.get());
    a->SetLink(b);
    b->SetLink(&outside);

    std::unique_ptr<TCustomData> copy(fig->CreateSame());
    copy->Assign(*fig);
    EXPECT_GT(CopyMapCount(), 0);
    copy->FixUp();
    EXPECT_EQ(CopyMapCount(), 0);
    ASSERT_EQ(copy->Children->Count(), 2);
    TCustomData* a2 = (*copy->Children)[0];
    TCustomData* b2 = (*copy->Children)[1];
    EXPECT_NE(a2, a);
    EXPECT_EQ(a2->Name, "a");
    EXPECT_EQ(a2->Parent, copy.get());
    EXPECT_EQ(a2->Link, b2);
    EXPECT_EQ(b2->Link, &outside);
    EXPECT_EQ(outside.Referrers->Count(), 2);
    EXPECT_FALSE(a2->HasFlag(cDfCopyPending));

    // A copy whose fix-up never comes: destroying it purges the map.
    {
        std::unique_ptr<TCustomData> pending(fig->CreateSame());
        pending->Assign(*fig);
        EXPECT_GT(CopyMapCount(), 0);
    }
    EXPECT_EQ(CopyMapCount(), 0);
    // With no entry in the map an object stands for itself.
    EXPECT_EQ(TSystemUniqData::MapCopy(a), a);
    copy.reset();
    fig.reset();
}

}  // namespace
