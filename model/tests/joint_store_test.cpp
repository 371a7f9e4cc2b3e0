#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/masters/material_masters.h"
#include "core/paths/program_paths.h"
#include "model/access/joint_store.h"
#include "model/access/master_code_check.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "model/access/member_type_codes.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tables/strip_plates.h"
#include "tests/support/scoped_global.h"

namespace {

void AddKana(Byte code, Integer sizeIndex = -1) {
    AddKanaRec(Model(), 0, code, 0, {}, 0, 0, 0, sizeIndex, -1, 0, 0, 0);
}

struct FakeNames : IModelJointNames {
    std::string JointCodeName(int code) const override { return code == 19 ? "大入れ" : "code" + std::to_string(code); }
};

}  // namespace

TEST(JointStore, NextFreeNumbersAndExactCapacity) {
    TScopedModel m;
    EXPECT_EQ(+NextFreeKanaNo(Model()), 1);
    AddKana(2);
    AddKana(2);
    AddKana(2);
    EXPECT_EQ(+m->Kana.Capacity(), 3);
    EXPECT_TRUE(DeleteKanaRec(Model(), 3));
    AddKana(2);  // takes 3 again
    m->Kana[3].JointNo = 4;
    EXPECT_EQ(+NextFreeKanaNo(Model()), 3) << "numbers 1, 2 and 4";
    EXPECT_TRUE(DeleteKanaRec(Model(), 1));
    EXPECT_EQ(+NextFreeKanaNo(Model()), 1);
    EXPECT_EQ(+m->Kana.Capacity(), 2);
    EXPECT_FALSE(DeleteKanaRec(Model(), 1));
}

// Numbers given out one after another stay free of every number a record
// carries, through appends, numbers changed in place and deletions; a
// lookup answers the first record with a number, also when an earlier one
// is renumbered to it; a whole table put back is read again.
TEST(JointStore, NumbersFollowAppendsRenumberingsAndSnapshots) {
    TScopedModel m;
    for (int k = 0; k < 6; ++k) AddKana(2);  // 1..6
    m->Kana[2].JointNo = 9;                   // 1, 9, 3, 4, 5, 6
    EXPECT_EQ(+NextFreeKanaNo(Model()), 2);
    AddKana(2);  // takes 2, at 7
    EXPECT_EQ(+FindKanaRec(Model(), 2), 7);
    EXPECT_EQ(+NextFreeKanaNo(Model()), 7);
    m->Kana[5].JointNo = 3;  // an earlier record now has 3 too: 1, 9, 3, 4, 3, 6, 2
    EXPECT_EQ(+FindKanaRec(Model(), 3), 3);
    EXPECT_EQ(+FindKanaRec(Model(), 5), 0);
    EXPECT_EQ(+NextFreeKanaNo(Model()), 5);
    m->Kana[3].JointNo = 8;  // 1, 9, 8, 4, 3, 6, 2
    EXPECT_EQ(+FindKanaRec(Model(), 3), 5);
    EXPECT_EQ(+NextFreeKanaNo(Model()), 5);
    const TRecordTable<TKanaRec> snapshot = m->Kana;
    EXPECT_TRUE(DeleteKanaRec(Model(), 1));
    EXPECT_EQ(+NextFreeKanaNo(Model()), 1);
    EXPECT_EQ(+FindKanaRec(Model(), 2), 6);
    m->Kana = snapshot;
    EXPECT_EQ(+FindKanaRec(Model(), 2), 7);
    EXPECT_EQ(+NextFreeKanaNo(Model()), 5);
    AddKana(2);  // 5, at 8
    AddKana(2);  // 7, at 9
    EXPECT_EQ(+FindKanaRec(Model(), 3), 5);
    EXPECT_EQ(+FindKanaRec(Model(), 5), 8);
    EXPECT_EQ(+FindKanaRec(Model(), 7), 9);
    EXPECT_EQ(+NextFreeKanaNo(Model()), 10);
}

// Tenon offsets of the joints bound how far a post's tenon can stand from
// its point: the bound covers every record after appends and edits in
// place, and a value that is not finite makes it infinite.
TEST(JointStore, OffsetBoundCoversEveryJoint) {
    TScopedModel m;
    EXPECT_EQ(KanaOffsetBound(Model()), 0);
    AddKanaRec(Model(), 0, 2, 0, {}, 1500, -2500, 0, -1, -1, 0, 0, 0);
    EXPECT_GE(KanaOffsetBound(Model()), 2500);
    TKanaRec r = m->Kana[1];
    r.Real145 = -40000;
    m->Kana[1] = r;
    EXPECT_GE(KanaOffsetBound(Model()), 40000);
    m->Kana[1].Real153 = 90000;
    AddKana(2);
    EXPECT_GE(KanaOffsetBound(Model()), 90000);
    m->Kana[2].Real145 = NAN;
    EXPECT_TRUE(std::isinf(KanaOffsetBound(Model())));
    EXPECT_TRUE(DeleteKanaRec(Model(), 2));
    EXPECT_GE(KanaOffsetBound(Model()), 90000);
    EXPECT_FALSE(std::isinf(KanaOffsetBound(Model())));
}

// The lowest number no record carries, whatever order the records stand in
// and however large the numbers of a loaded file are.
TEST(JointStore, NextFreeNumberOfUnorderedTables) {
    struct TCase {
        std::vector<Integer> Numbers;
        Integer Free;
    } cases[] = {
        {{5, 1, 3, 2}, 4},
        {{7, 9}, 1},
        {{3, 2, 1}, 4},
        {{0, -4, 1}, 2},
        {{2, 2000000000, 1}, 3},
    };
    for (const TCase& c : cases) {
        TScopedModel m;
        for (size_t k = 0; k < c.Numbers.size(); ++k) AddKana(2);
        for (size_t k = 0; k < c.Numbers.size(); ++k) m->Kana[static_cast<int32_t>(k + 1)].JointNo = c.Numbers[k];
        EXPECT_EQ(NextFreeKanaNo(Model()), c.Free);
    }
}

// Lookups by number stay right while the table changes under them:
// deletions that move records, numbers changed in place, another model.
TEST(JointStore, FindsJointsByNumberAcrossChanges) {
    TScopedModel m;
    for (int k = 0; k < 4; ++k) AddKana(2);  // numbers 1..4 at 1..4
    EXPECT_EQ(+FindKanaRec(Model(), 3), 3);
    EXPECT_EQ(+FindKanaRec(Model(), 0), 0);
    EXPECT_EQ(+FindKanaRec(Model(), -5), 0);
    EXPECT_EQ(+FindKanaRec(Model(), 9), 0);
    EXPECT_TRUE(DeleteKanaRec(Model(), 1));  // every record moves up one place
    EXPECT_EQ(+FindKanaRec(Model(), 3), 2);
    EXPECT_EQ(+FindKanaRec(Model(), 4), 3);
    EXPECT_EQ(+FindKanaRec(Model(), 1), 0);
    m->Kana[2].JointNo = 7;  // renumbered in place
    EXPECT_EQ(+FindKanaRec(Model(), 3), 0);
    EXPECT_EQ(+FindKanaRec(Model(), 7), 2);
    AddKana(2);  // the free number 1, at the end
    EXPECT_EQ(+FindKanaRec(Model(), 1), 4);
    {
        TScopedModel other;
        EXPECT_EQ(+FindKanaRec(Model(), 7), 0);
        AddKana(2);
        EXPECT_EQ(+FindKanaRec(Model(), 1), 1);
    }
    EXPECT_EQ(+FindKanaRec(Model(), 7), 2);
    EXPECT_EQ(+FindKanaRec(Model(), 1), 4);
}

TEST(JointStore, PurgeOnlyMarkByteOne) {
    TScopedModel m;
    for (int k = 0; k < 3; ++k) AddKana(2);
    m->Kana[1].Mark = 2;
    m->Kana[2].Mark = 255;
    EXPECT_FALSE(PurgeMarkedKanaRecs(Model()));
    EXPECT_EQ(+m->Kana.Capacity(), 3);
    m->Kana[3].Mark = 1;
    EXPECT_TRUE(PurgeMarkedKanaRecs(Model()));
    EXPECT_EQ(+m->Kana.Count(), 2);
    EXPECT_EQ(+m->Kana.Capacity(), 2);
}

TEST(JointStore, SubEntriesAreLimitedToFive) {
    TScopedModel m;
    AddKana(2);
    for (int k = 0; k < 5; ++k) AddKanaSubEntry(Model(), 1, 1, k);
    EXPECT_THROW(AddKanaSubEntry(Model(), 1, 1, 9), ERangeError);
    EXPECT_EQ(+m->Kana[1].SubCount, 5);
}

TEST(JointStore, LabelsAndSteps) {
    TScopedModel m;
    FakeNames names;
    m->JointNames = &names;
    AddKana(2, 1);
    AddKana(19);
    AddKana(0);
    struct Case {
        Integer number;
        double angle;
        std::string text;
        int stepX, stepY;
    } cases[] = {
        {1, 3.14159265358979 / 2, "B", 0, 1}, {2, 0, "大入れ", 1, 0}, {3, 3.14159265358979, "", -1, 0},
        {3, 3.14159265358979 / 4, "", 0, 0},  {1, -3.14159265358979 / 2, "B", 0, -1}, {9, 0, "", 1, 0},
    };
    for (auto& c : cases) {
        ShortInt sx = 9, sy = 9;
        std::string t = "x";
        GetKanaLabel(Model(), c.number, sx, sy, t, c.angle);
        EXPECT_EQ(t, c.text) << c.number;
        EXPECT_EQ(+sx, c.stepX) << c.angle;
        EXPECT_EQ(+sy, c.stepY) << c.angle;
    }
}

TEST(JointStore, RehostByJointCode) {
    TScopedModel m;
    AddKanaRec(Model(), 100, 1, 0, {}, 0, 0, 0, -1, -1, 0, 0, 0);
    AddKanaRec(Model(), 100, 5, 0, {}, 0, 0, 0, -1, -1, 0, 0, 0);
    AddKanaRec(Model(), 100, 2, 0, {}, 0, 0, 0, -1, -1, 0, 0, 0);
    struct Case {
        Integer number, first, second, partner;
    } cases[] = {{1, 7, -1, 7}, {1, -1, -1, 7}, {1, 3, 8, 8}, {2, 3, 9, 9}, {3, 4, 9, 4}, {77, 1, 1, 0}};
    for (auto c : cases) {
        RehostKanaRec(Model(), c.number, c.first, c.second);
        if (c.number <= 3) {
            EXPECT_EQ(+m->Kana[c.number].Partner, c.partner) << c.number;
        }
    }
}

TEST(JointStore, BoltGroupsDisappearTogether) {
    TScopedModel m;
    AddBolt(Model(), 1, 2000001, 0, 45, {}, TPoint2D{0, 0});
    AddBolt(Model(), 1, 6000001, 0, 45, {}, TPoint2D{0, 0});
    AddBolt(Model(), 2, 6000001, 0, 45, {}, TPoint2D{5, 0});
    AddBolt(Model(), 3, 2000002, 0, 45, {}, TPoint2D{9, 0});
    EXPECT_EQ(+NextFreeBoltNo(Model()), 4);
    EXPECT_TRUE(DeleteBoltsOfMember(Model(), 2000001));
    ASSERT_EQ(m->Bolts.Count(), 2);
    EXPECT_EQ(+m->Bolts[1].BoltNo, 2);
    EXPECT_EQ(+m->Bolts.Capacity(), 2);
    SetBoltMarksOfHost(Model(), 2000002, 1);
    EXPECT_TRUE(PurgeMarkedBolts(Model()));
    ASSERT_EQ(m->Bolts.Count(), 1);
    EXPECT_FALSE(PurgeMarkedBolts(Model()));
    EXPECT_EQ(+NextFreeBoltNo(Model()), 1);
}

TEST(JointStore, NearestDisplayedBolt) {
    TScopedModel m;
    AddBolt(Model(), 1, 1, 0, 44, {}, TPoint2D{3.00000, 0});
    AddBolt(Model(), 2, 1, 0, 44, {}, TPoint2D{3.00005, 0});
    AddBolt(Model(), 3, 2, 0, 44, {}, TPoint2D{1, 0});  // not displayed, another host
    AddBolt(Model(), 4, 1, 0, 31, {}, TPoint2D{0.5, 0});
    for (int i = 1; i <= 2; ++i) m->Bolts[i].Flags = kFlagDisplayed;
    m->Bolts[4].Flags = kFlagDisplayed;
    EXPECT_EQ(+FindBoltNear(Model(), 44, TPoint2D{0, 0}, 10), 1);
    EXPECT_EQ(+FindBoltNear(Model(), 44, TPoint2D{0, 0}, 3.0), 0) << "a bolt exactly at the limit is not found";
    EXPECT_EQ(+FindBoltNear(Model(), 31, TPoint2D{0, 0}, 10), 4);
    EXPECT_EQ(+FindBoltAtPoint(Model(), 1, TPoint2D{3.5, 0}, 255), 1);
    m->Bolts[1].Side = 1;
    EXPECT_EQ(+FindBoltAtPoint(Model(), 1, TPoint2D{3.5, 0}, 0), 2);
    MoveBoltsAtPoint(Model(), 1, 9, TPoint2D{3, 0});
    EXPECT_EQ(+m->Bolts[1].Host, 9);
    EXPECT_EQ(+m->Bolts[2].Host, 9);
    EXPECT_EQ(+m->Bolts[3].Host, 2);
}

TEST(JointStore, MemberEndRecordsAndPartners) {
    TScopedModel m;
    TShikuEndRec a{};
    a.Member = 2000001;
    a.End = 0;
    TShikuEndRec b{};
    b.Member = 2000002;
    b.End = 1;
    b.Partner.set(3, 2000001);
    b.InUse.set(3, 1);
    b.BoltKind.set(3, 2);
    AddShikuEnd(Model(), a);
    AddShikuEnd(Model(), b);
    EXPECT_EQ(+FindShikuEnd(Model(), 2000002, 1), 2);
    EXPECT_EQ(+FindShikuEnd(Model(), 2000002, 0), 0);
    EXPECT_TRUE(DeleteShikuEndsOfMember(Model(), 2000001, 0));
    ASSERT_EQ(m->ShikuEnds.Count(), 1);
    TShikuEndRec r = m->ShikuEnds[1];
    EXPECT_EQ(+r.Partner.get(3), 0);
    EXPECT_EQ(+r.InUse.get(3), 0);
    EXPECT_EQ(+r.BoltKind.get(3), 2) << "other fields stay";
    ClearShikuEndSlot(Model(), 1, 3);
    r = m->ShikuEnds[1];
    EXPECT_EQ(+r.NameCode.get(3), -1);
    EXPECT_EQ(+r.BoltKind.get(3), 0);
}

TEST(JointStore, AnchorBoltsUseListStepsAndBracesPack) {
    TScopedModel m;
    for (int k = 0; k < 5; ++k) {
        int32_t i = m->AnkBolts.Append();
        m->AnkBolts[i].Owner = k < 3 ? 7 : 8;
    }
    EXPECT_EQ(+m->AnkBolts.Capacity(), 8);
    EXPECT_TRUE(DeleteAnkBoltsOfOwner(Model(), 7));
    EXPECT_EQ(+m->AnkBolts.Count(), 2);
    EXPECT_EQ(+m->AnkBolts.Capacity(), 2);
    EXPECT_FALSE(DeleteAnkBoltsOfOwner(Model(), 7));

    for (int k = 0; k < 3; ++k) m->Hiuchi.Append();
    m->Hiuchi[2].Mark = 1;
    m->Hiuchi[3].ID = 33;
    EXPECT_TRUE(PurgeMarkedHiuchi(Model()));
    EXPECT_EQ(+m->Hiuchi[2].ID, 33);
    EXPECT_EQ(+m->Hiuchi.Capacity(), 2);
}

namespace {

// A master list installed for one test; the previous one comes back after.
class TScopedMaster {
public:
    TScopedMaster(std::unique_ptr<TList_MastGeneral>& slot, Integer code, std::initializer_list<Integer> ints)
        : fSlot(slot), fPrev(std::move(slot)) {
        fSlot = std::make_unique<TList_MastGeneral>();
        auto row = std::make_unique<TMastGeneral>();
        row->Code = code;
        int k = 0;
        for (Integer v : ints) row->SetInt(k++, v);
        fSlot->Add(std::move(row));
    }
    ~TScopedMaster() { fSlot = std::move(fPrev); }

private:
    std::unique_ptr<TList_MastGeneral>& fSlot;
    std::unique_ptr<TList_MastGeneral> fPrev;
};

}  // namespace

TEST(JointStore, BoltMasterDims) {
    // Hanger bolt row: hole positions and plate thickness in tenths of a mm, diameters in mm.
    TScopedMaster hago(gMastHagoBolt, 1, {450, 1200, 18, 14, 23, 12});
    TScopedMaster ryou(gMastRyouBolt, 1, {0, 16});
    TScopedModel m;
    std::array<Double, 6> d;
    GetBoltMasterDims(3, 1, d);  // through hanger bolt reads the hanger master
    EXPECT_DOUBLE_EQ(d[0], 4500);
    EXPECT_DOUBLE_EQ(d[1], 12000);
    EXPECT_DOUBLE_EQ(d[2], 230);
    EXPECT_DOUBLE_EQ(d[3], 1800);
    EXPECT_DOUBLE_EQ(d[4], 1400);
    EXPECT_DOUBLE_EQ(d[5], 1200);
    GetBoltMasterDims(102, 1, d);
    EXPECT_DOUBLE_EQ(d[0], 0);
    EXPECT_DOUBLE_EQ(d[5], 1600);
    GetBoltMasterDims(1, 1, d);  // no one-sided master loaded
    EXPECT_DOUBLE_EQ(d[5], 0);
    GetBoltMasterDims(0, 7, d);
    EXPECT_DOUBLE_EQ(d[5], 0);
}

TEST(JointStore, BraceDescriptionFromTheBraceMaster) {
    TScopedMaster hiuchi(gMastHiuchi, 5, {11, 12, 13, 1});
    TScopedModel m;
    for (Integer code : {5, 6}) {
        int32_t i = m->Hiuchi.Append();
        THiuchiRec h = m->Hiuchi[i];
        h.ID = i;
        h.MasterCode = code;
        m->Hiuchi[i] = h;
    }
    TBuzaiInfoRec d;
    FillMemberInfo(Model(), 10000001, d);
    EXPECT_EQ(+d.MatCode1, 11);
    EXPECT_EQ(+d.MatCode3, 13);
    EXPECT_EQ(+d.SubType, 1);
    FillMemberInfo(Model(), 10000002, d);
    EXPECT_EQ(+d.MatCode1, -1);
    EXPECT_EQ(+d.MatCode2, -1);
    EXPECT_EQ(+d.SubType, 0);
}

TEST(JointStore, PartnersOfFaceSlotsAndTheFarCounterpart) {
    TScopedModel m;
    m->LevelHeights[2] = 300000;
    TColmRec c{};
    c.Width = c.Depth = 12000;
    c.FloorLo = 1;
    c.FloorHi = 2;
    AddColm(Model(), c, false);  // foot 0, head 300000
    auto beam = [&](double x1, double x2) {
        TBeamRec b{};
        b.Floor = 2;
        b.Width = 10500;
        b.Depth = 24000;
        b.Line = TSegment2D{TPoint2D{x1, 0}, TPoint2D{x2, 0}};
        AddBeam(Model(), b, 0, 0);
    };
    beam(100000, 6000);    // ends at the column's right face
    beam(-6000, -100000);  // starts at its left face: the member beyond
    TShikuEndRec r{};
    r.Member = 2000001;
    r.End = 1;
    for (size_t j = 0; j < 8; ++j) r.BoltCode.set(j, -1);
    r.InUse.set(0, 1);
    r.BoltKind.set(0, 2);  // two-sided pull bolt on the top face
    r.Height.set(0, 12000);
    r.NameCode.set(0, 4);
    r.InUse.set(1, 1);
    r.Height.set(1, 299990);  // 10 above the column's foot, but no beam there
    r.InUse.set(2, 1);        // side slot with no beam beside: switched off
    ResolveShikuEndPartners(Model(), 2000001, 1, r);
    EXPECT_EQ(r.Partner.get(0), 6000001);
    EXPECT_EQ(r.Partner.get(1), 6000001);
    EXPECT_EQ(r.InUse.get(2), 0);
    ASSERT_EQ(m->ShikuEnds.Count(), 1);
    TShikuEndRec far = m->ShikuEnds[1];
    EXPECT_EQ(+far.Member, 2000002);
    EXPECT_EQ(+far.End, 0);
    EXPECT_EQ(far.Partner.get(0), 6000001);
    EXPECT_EQ(far.InUse.get(0), 255);
    EXPECT_EQ(far.BoltKind.get(0), 102);
    EXPECT_DOUBLE_EQ(far.Height.get(0), 12000);
    EXPECT_EQ(far.NameCode.get(0), 4);

    // The same slot changed to a hanger bolt clears the counterpart again.
    r.BoltKind.set(0, 0);
    ResolveShikuEndPartners(Model(), 2000001, 1, r);
    far = m->ShikuEnds[1];
    EXPECT_EQ(far.InUse.get(0), 0);
    EXPECT_EQ(far.NameCode.get(0), -1);
}


// Each code of the model a master row answers, on a one-column, one-beam
// model whose masters have the shipped number of rows (codes 0 to n − 1):
// −1 (none to a bolt slot, a code like any other elsewhere), one past the
// last row, 999 and the largest integer; the last row is accepted. The
// refusal names the file, the element as the user sees it, the code and
// the master.
namespace master_code_check_test {
namespace {

using TList = std::unique_ptr<TList_MastGeneral>;
using TMetal = std::unique_ptr<TList_MetalData>;

TList Rows(int N) {
    auto l = std::make_unique<TList_MastGeneral>();
    for (int i = 0; i < N; ++i) {
        TMastGeneral r;
        r.Name = "row" + std::to_string(i);
        l->Append(r);
    }
    return l;
}
TMetal MetalRows(int N) {
    auto l = std::make_unique<TList_MetalData>();
    for (int i = 0; i < N; ++i) {
        TMetalData m;
        m.SetCode(i);
        m.SetName("metal" + std::to_string(i));
        l->AddCopy(m);
    }
    return l;
}

struct TCase {
    const char* Name;
    int Rows;
    bool MinusOneIsNone;
    std::function<void(BuildingModel&, double)> Set;
    std::string Before;  // the text before the code
    std::string After;   // after it
};

class MasterCodeCheck : public ::testing::Test {
protected:
    TScopedModel fModel;
    TScopedGlobal<TMetal> fColm{gMastColmMetal, MetalRows(10)};
    TScopedGlobal<TMetal> fBeam{gMastBeamMetal, MetalRows(7)};
    TScopedGlobal<TList> fHago{gMastHagoBolt, Rows(2)};
    TScopedGlobal<TList> fKata{gMastKataBolt, Rows(3)};
    TScopedGlobal<TList> fRyou{gMastRyouBolt, Rows(3)};
    TScopedGlobal<TList> fMegane{gMastMeganeBolt, Rows(2)};
    TScopedGlobal<TList> fTanzaku{gMastTanzakuMetal, Rows(3)};
    TScopedGlobal<TList> fHiuchi{gMastHiuchi, Rows(2)};
    TScopedGlobal<TList> fHoldDown{gMastHoleDown, Rows(5)};
    TScopedGlobal<TList> fAnchors{gMastAnkBoltHiki, Rows(3)};

    void SetUp() override {
        TColmRec c{};
        c.Width = c.Depth = 10500;
        AddColm(Model(), c, false);
        TBeamRec b{};
        b.Line = {{0, 0}, {364000, 0}};
        AddBeam(Model(), b, 0, 0);
    }
    // A joint record of Code with the hardware code at the column's head or
    // the beam's end.
    static void Joint(BuildingModel& M, bool Column, Byte Code, double Hardware) {
        const double values[1] = {Hardware};
        AddKanaRec(M, 0, Code, 0, values, 0, 0, 0, -1, -1, 0, 0, 0);
        const Integer no = M.Kana[M.Kana.Count()].JointNo;
        if (Column) {
            TColmRec c = M.Columns[1];
            c.JointNo2 = no;
            M.Columns[1] = c;
        } else {
            TBeamRec b = M.Beams[1];
            b.JointNo2 = no;
            M.Beams[1] = b;
        }
    }
    static void Crossing(BuildingModel& M, bool BeamMaster, double Code) {
        TBoltRec b{};
        b.Side = 1;
        b.Host = OfsBaseValue(kBaseBeam) + M.Beams[1].ID;
        b.Code = kBoltCrossingHardware;
        b.Params.set(0, Code);
        b.Params.set(1, BeamMaster ? 1 : 0);
        M.Bolts.Append(b);
    }
    static void EndBolt(BuildingModel& M, Byte Kind, double Code) {
        TShikuEndRec r{};
        r.Member = OfsBaseValue(kBaseBeam) + M.Beams[1].ID;
        r.End = 0;
        for (size_t s = 0; s < 8; ++s) r.BoltCode.set(s, -1);
        r.InUse.set(1, 1);
        r.BoltKind.set(1, Kind);
        r.NameCode.set(1, static_cast<Integer>(Code));  // where the placement keeps the master code
        AddShikuEnd(M, r);
    }
};

const std::string kFile = "金物データ（KanaData.prs）の";
const std::string kCannot = "のどの行にもないためNC出力を実行できません";

TEST_F(MasterCodeCheck, EachCodeNoRowCarriesIsRefusedNamingTheElementAndTheLastRowIsAccepted) {
    const std::vector<TCase> cases = {
        {"column hardware", 10, false, [](BuildingModel& M, double V) { Joint(M, true, 1, V); },
         kFile + "柱[1]の柱頭の金物（番号", "）は柱金物マスター（MastColmMetal.CSV）" + kCannot},
        {"beam hardware", 7, false, [](BuildingModel& M, double V) { Joint(M, false, 1, V); },
         kFile + "梁[1]の終端の金物（番号", "）は梁金物マスター（MastBeamMetal.CSV）" + kCannot},
        {"hanger bolt", 2, true, [](BuildingModel& M, double V) { EndBolt(M, kEndBoltHagoita, V); },
         kFile + "梁[1]の始端 下面の羽子板ﾎﾞﾙﾄ（番号", "）は羽子板ﾎﾞﾙﾄマスター（MastHagoBolt.CSV）" + kCannot},
        {"through hanger bolt", 2, true, [](BuildingModel& M, double V) { EndBolt(M, kEndBoltHagoitaThrough, V); },
         kFile + "梁[1]の始端 下面の羽子板ﾎﾞﾙﾄ（番号", "）は羽子板ﾎﾞﾙﾄマスター（MastHagoBolt.CSV）" + kCannot},
        {"one-sided pull bolt", 3, true, [](BuildingModel& M, double V) { EndBolt(M, kEndBoltKatabiki, V); },
         kFile + "梁[1]の始端 下面の片引きﾎﾞﾙﾄ（番号", "）は片引きﾎﾞﾙﾄマスター（MastKataBolt.CSV）" + kCannot},
        {"two-sided pull bolt", 3, true, [](BuildingModel& M, double V) { EndBolt(M, kEndBoltRyobikiOther, V); },
         kFile + "梁[1]の始端 下面の両引きﾎﾞﾙﾄ（番号", "）は両引きﾎﾞﾙﾄマスター（MastRyouBolt.CSV）" + kCannot},
        {"eye bolt", 2, true, [](BuildingModel& M, double V) { EndBolt(M, kEndBoltMegane, V); },
         kFile + "梁[1]の始端 下面のメガネﾎﾞﾙﾄ（番号", "）はメガネﾎﾞﾙﾄマスター（MastMeganeBolt.CSV）" + kCannot},
        {"strip plate", 3, false,
         [](BuildingModel& M, double V) {
             const Integer beam = OfsBaseValue(kBaseBeam) + M.Beams[1].ID;
             const Integer codes[1] = {static_cast<Integer>(V)};
             const Double heights[1] = {0};
             const Byte faces[1] = {0}, counterbores[1] = {0};
             M.Tanzaku.Add(beam, 1, OfsBaseValue(kBaseColumn) + M.Columns[1].ID, 1, 1, codes, heights, faces,
                           counterbores);
         },
         kFile + "梁[1]の終端の短冊金物[1]の金物（番号", "）は短冊金物マスター（MastTanzakuMetal.CSV）" + kCannot},
        {"brace", 2, false,
         [](BuildingModel& M, double V) {
             THiuchiRec h{};
             h.MasterCode = static_cast<Integer>(V);
             M.Hiuchi.Append(h);
         },
         kFile + "火打ち[1]の種類（番号", "）は火打ちマスター（MastHiuchi.CSV）" + kCannot},
        // A crossing's fitting on the beam's record, from either master.
        {"crossing column fitting", 10, false, [](BuildingModel& M, double V) { Crossing(M, false, V); },
         kFile + "梁[1]の中間の仕口の金物（番号", "）は柱金物マスター（MastColmMetal.CSV）" + kCannot},
        {"crossing beam fitting", 7, false, [](BuildingModel& M, double V) { Crossing(M, true, V); },
         kFile + "梁[1]の中間の仕口の金物（番号", "）は梁金物マスター（MastBeamMetal.CSV）" + kCannot},
        {"hold-down", 5, false,
         [](BuildingModel& M, double V) {
             THoldDownRec h{};
             h.HardwareCode = static_cast<Integer>(V);
             M.HoldDowns.Append(h);
         },
         "平面データ（PlanData.prs）のﾎｰﾙﾀﾞｳﾝ[1]の金物（番号", "）はﾎｰﾙﾀﾞｳﾝマスター（MastHoleDown.CSV）" + kCannot},
        {"anchor bolt", 3, true,
         [](BuildingModel& M, double V) {
             TAnkBoltRec a{};
             a.TypeCode = static_cast<Integer>(V);
             M.AnkBolts.Append(a);
         },
         kFile + "アンカー[1]の種類（番号", "）はアンカーボルトマスター（MastAnkBoltHiki.CSV）" + kCannot},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const double v : {-1.0, double(c.Rows), 999.0, 2147483647.0, double(c.Rows - 1)}) {
            SCOPED_TRACE(v);
            TScopedModel m;
            SetUp();
            c.Set(Model(), v);
            const std::string p = ModelMasterCodeProblem(Model(), "NC出力を実行できません");
            if (v == c.Rows - 1 || (v == -1 && c.MinusOneIsNone)) {
                EXPECT_EQ(p, "");
                continue;
            }
            const std::string code = std::to_string(static_cast<long long>(v));
            EXPECT_NE(p.find(c.Before + code + c.After), std::string::npos) << p;
        }
    }
}

// A hardware code no whole number is (the record's Real): refused as read.
TEST_F(MasterCodeCheck, AHardwareCodeThatIsNoNumberIsRefused) {
    Joint(Model(), true, 1, std::numeric_limits<double>::quiet_NaN());
    EXPECT_NE(ModelMasterCodeProblem(Model(), "集計を実行できません").find("柱[1]の柱頭の金物（番号nan）"), std::string::npos);
}

// An opening's name is read by one NC kind only: the other commands' check
// leaves it; asked for, −1 (no name chosen) and the master's last row pass,
// and one past it, 999 and the largest integer are refused naming the
// opening and the maker's master, also with no maker chosen.
TEST_F(MasterCodeCheck, AnOpeningNameNoRowCarriesIsRefusedOnlyWhereAsked) {
    TScopedGlobal<TList> open{gMastOpen, Rows(3)};
    TScopedGlobal<std::string> maker{gOpenMaker, "甲社"};
    TOpeningRec o{};
    o.WallID = -1;
    Model().Openings.Append(o);
    for (const Integer v : {Integer{-1}, Integer{2}, Integer{3}, Integer{999}, Integer{2147483647}}) {
        SCOPED_TRACE(v);
        TOpeningRec r = Model().Openings[1];
        r.NameCode = v;
        Model().Openings[1] = r;
        EXPECT_EQ(ModelMasterCodeProblem(Model(), "NC出力を実行できません"), "");
        const std::string p = ModelMasterCodeProblem(Model(), "NC出力を実行できません", cCodeAll | cCodeOpenings);
        if (v == -1 || v == 2) {
            EXPECT_EQ(p, "");
            continue;
        }
        EXPECT_NE(p.find("平面データ（PlanData.prs）の開口[1]の名前（番号" + std::to_string(v) +
                         "）は開口マスター（Open/甲社.CSV）のどの行にもないためNC出力を実行できません"),
                  std::string::npos)
            << p;
    }
    gOpenMaker.clear();
    gMastOpen->Clear();
    TOpeningRec r = Model().Openings[1];
    r.NameCode = 0;
    Model().Openings[1] = r;
    EXPECT_NE(ModelMasterCodeProblem(Model(), "NC出力を実行できません", cCodeOpenings)
                  .find("開口[1]の名前（番号0）は開口マスター（開口メーカーが選ばれていません）のどの行にもないため"),
              std::string::npos);
}

// A joint code past the 65 joint kinds, and a bolt kind no master answers.
TEST_F(MasterCodeCheck, AJointCodeOrABoltKindOutsideItsTableIsRefused) {
    Joint(Model(), false, 65, 0);
    EXPECT_NE(ModelMasterCodeProblem(Model(), "集計を実行できません")
                  .find("梁[1]の終端の仕口の種類（番号65）は仕口の種類の表（番号0〜64）のどの行にもないため"),
              std::string::npos);
    TScopedModel m;
    SetUp();
    EndBolt(Model(), 7, 0);
    EXPECT_NE(ModelMasterCodeProblem(Model(), "集計を実行できません").find("梁[1]の始端 下面のﾎﾞﾙﾄの種類（番号7）"),
              std::string::npos);
}

// The timber members' material codes: a material set of 3 grades, 4
// widths, 5 depths and 2 thicknesses (codes 0 to n − 1). Each member
// table's grade, width and depth (and a floor panel's thickness) at −1,
// one past the last row, 999 and the largest integer is refused naming
// the file, the member, the code, its sheet and the page that sets it; the
// last row is accepted. Grades only where asked for grades, sizes only
// where asked for sizes; the calculation's form lets −1 ("no grade",
// which it warns of) through and reads of the wall framing only braces,
// with the grade of their wall.
class MaterialCodeCheck : public ::testing::Test {
protected:
    TScopedModel fModel;
    TScopedGlobal<std::unique_ptr<TMastSet>> fSet{gMastSet, Set()};
    static std::unique_ptr<TMastSet> Set() {
        auto s = std::make_unique<TMastSet>();
        const int rows[4] = {3, 4, 5, 2};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < rows[k]; ++i) s->GetSheet(k).AddRow(std::to_string(10 * (i + 1)));
        return s;
    }
};

TEST_F(MaterialCodeCheck, EachCodeOfEachMemberTableNoRowCarriesIsRefusedNamingTheMemberAndItsPage) {
    struct TTable {
        const char* Name;
        std::function<void(BuildingModel&, int Sheet, Integer Code)> Add;
        std::string Where;  // file and member
        const char* GradeSetter;
        const char* SizeSetter;
        int Sheets = 3;
    };
    auto codes = [](auto& r, int Sheet, Integer Code) {
        Integer c[3] = {0, 0, 0};
        if (Sheet < 3) c[Sheet] = Code;
        r.MatCode1 = c[0], r.MatCode2 = c[1], r.MatCode3 = c[2];
    };
    auto roof = [](auto& r, int Sheet, Integer Code) {
        Integer c[3] = {0, 0, 0};
        c[Sheet] = Code;
        r.MaterialCode = c[0], r.WidthCode = c[1], r.DepthCode = c[2];
    };
    const std::string plan = "平面データ（PlanData.prs）の", roofFile = "屋根データ（RoofData.prs）の";
    const std::vector<TTable> tables = {
        {"column", [&](BuildingModel& M, int S, Integer C) { TColmRec r{}; codes(r, S, C); M.Columns.Append(r); },
         plan + "柱[1]", "柱[材種変更]", "柱[詳細変更]"},
        {"beam", [&](BuildingModel& M, int S, Integer C) { TBeamRec r{}; codes(r, S, C); M.Beams.Append(r); },
         plan + "梁[1]", "梁[材種変更]", "梁[詳細変更]"},
        {"sill", [&](BuildingModel& M, int S, Integer C) { TSillRec r{}; codes(r, S, C); M.Sills.Append(r); },
         plan + "土台[1]", "土台[材種変更]", "土台[詳細変更]"},
        {"sleeper", [&](BuildingModel& M, int S, Integer C) { TSillRec r{}; codes(r, S, C); M.Sleepers.Append(r); },
         plan + "大引き[1]", "大引き[材種変更]", "大引き[詳細変更]"},
        {"joist", [&](BuildingModel& M, int S, Integer C) { TJoistRec r{}; codes(r, S, C); M.Joists.Append(r); },
         plan + "根太[1]", "根太[詳細変更]", "根太[詳細変更]"},
        {"joist ledger",
         [&](BuildingModel& M, int S, Integer C) { TJoistLedgerRec r{}; codes(r, S, C); M.JoistLedgers.Append(r); },
         plan + "根太掛[1]", "根太掛[詳細変更]", "根太掛[詳細変更]"},
        {"stud",
         [&](BuildingModel& M, int S, Integer C) {
             THagaraRec r{};
             r.FrameKind = kFrameMabashira;
             codes(r, S, C);
             M.Hagara.Append(r);
         },
         plan + "羽柄材[1]（間柱）", "羽柄材種[一括変更]", "間柱[詳細変更]"},
        {"brace",
         [&](BuildingModel& M, int S, Integer C) {
             THagaraRec r{};
             r.FrameKind = kFrameSujikai;
             codes(r, S, C);
             M.Hagara.Append(r);
         },
         plan + "羽柄材[1]（筋違い）", "壁[詳細変更]", "壁[詳細変更]"},
        {"floor panel",
         [&](BuildingModel& M, int S, Integer C) {
             TFlplRec r{};
             Integer c[4] = {0, 0, 0, 0};
             c[S] = C;
             r.PanelCode = c[0], r.MatCode2 = c[1], r.MatCode3 = c[2], r.MatCode4 = c[3];
             M.Floors.Append(r);
         },
         plan + "床合板[1]", "床合板[入力]", "床合板[入力]", 4},
        {"strut", [&](BuildingModel& M, int S, Integer C) { TTukaRec r{}; roof(r, S, C); M.Tuka.Append(r); },
         roofFile + "小屋束[1]", "小屋束[材種変更]", "柱材[詳細変更]"},
        {"purlin",
         [&](BuildingModel& M, int S, Integer C) {
             TRosuRec r{};
             r.Kind = 18;
             roof(r, S, C);
             M.Rosu.Append(r);
         },
         roofFile + "小屋組部材[1]（母屋）", "母屋[材種変更]", "母屋[詳細変更]"},
        {"rafter", [&](BuildingModel& M, int S, Integer C) { TTaruRec r{}; roof(r, S, C); M.Taru.Append(r); },
         roofFile + "垂木[1]", "垂木[材種変更]", "垂木[詳細変更]"},
        {"barge board",
         [&](BuildingModel& M, int S, Integer C) {
             TRoofBoardRec r{};
             r.Kind = kKindHafuShita;
             roof(r, S, C);
             M.RoofBoards.Append(r);
         },
         roofFile + "屋根板材[1]（破風下地板）", "破風下地板[詳細変更]", "破風下地板[詳細変更]"},
        {"roof sheathing",
         [&](BuildingModel& M, int S, Integer C) {
             TRoplRec r{};
             r.Kind = kKindNojiGohan;
             Integer c[4] = {0, 0, 0, 0};
             c[S] = C;
             r.MaterialCode = c[0], r.WidthCode = c[1], r.DepthCode = c[2], r.ThickCode = c[3];
             M.Ropl.Append(r);
         },
         roofFile + "屋根パネル[1]（野地合板）", "野地合板[基準入力]", "野地合板[基準入力]", 4},
    };
    const int rows[4] = {3, 4, 5, 2};
    const char* const what[4] = {"材種", "幅", "せい", "厚み"};
    const char* const master[4] = {"材種マスター（MastSet0.CSV）", "幅マスター（MastSet1.CSV）",
                                   "せいマスター（MastSet2.CSV）", "定尺・厚みマスター（MastSet3.CSV）"};
    for (const TTable& t : tables)
        for (int sheet = 0; sheet < t.Sheets; ++sheet)
            for (const Integer v : {Integer(-1), Integer(rows[sheet]), Integer(999), Integer(2147483647),
                                    Integer(rows[sheet] - 1)}) {
                SCOPED_TRACE(std::string(t.Name) + " sheet " + std::to_string(sheet) + " code " + std::to_string(v));
                TScopedModel m;
                t.Add(Model(), sheet, v);
                const std::string both = ModelMasterCodeProblem(Model(), "集計を実行できません", cCodeGrades | cCodeSizes);
                const std::string other = ModelMasterCodeProblem(
                    Model(), "集計を実行できません", sheet == 0 ? cCodeSizes | cCodeAll : cCodeGrades | cCodeAll);
                EXPECT_EQ(other, "") << "not asked for";
                if (v == rows[sheet] - 1) {
                    EXPECT_EQ(both, "");
                    continue;
                }
                EXPECT_EQ(both, t.Where + "の" + what[sheet] + "（番号" + std::to_string(v) + "）は" + master[sheet] +
                                    "のどの行にもないため集計を実行できません（" + what[sheet] +
                                    (sheet == 0 ? "の名前と強度が空になります" : "の名前と定尺が空になります") + "）。\n" +
                                    (sheet == 0 ? t.GradeSetter : t.SizeSetter) + "で選び直してください。");
            }
}

TEST_F(MaterialCodeCheck, TheCalculationsFormLetsNoGradeThroughAndReadsOnlyTheBracesOfTheWallFraming) {
    const unsigned calc = cCodeGrades | cCodeGradeNoneSaid | cCodeStructuralGrades;
    BuildingModel& m = Model();
    TRoplRec sheathing{};
    sheathing.Kind = kKindNojiGohan;
    sheathing.MaterialCode = 999;  // read by the tally and the NC data only
    m.Ropl.Append(sheathing);
    TBeamRec b{};
    b.MatCode1 = -1;
    m.Beams.Append(b);
    THagaraRec stud{};
    stud.FrameKind = kFrameMabashira;
    stud.MatCode1 = 999;
    m.Hagara.Append(stud);
    TFlplRec panel{};
    panel.PanelCode = 999;
    m.Floors.Append(panel);
    TWallRec plain{}, braced{};
    plain.ID = 4, plain.MatCode1 = 999;  // no brace: its code is read by nothing
    braced.ID = 5, braced.MatCode1 = 2;
    m.Walls.Append(plain);
    m.Walls.Append(braced);
    THagaraRec brace{};
    brace.FrameKind = kFrameSujikai;
    brace.WallID = 5;
    m.Hagara.Append(brace);
    EXPECT_EQ(ModelMasterCodeProblem(m, "計算できません", calc), "");
    // The gate's form refuses all of them, the beam's −1 first.
    EXPECT_NE(ModelMasterCodeProblem(m, "集計を実行できません", cCodeGrades).find("梁[1]の材種（番号-1）"), std::string::npos);
    // Another roof panel's codes are no rows of the set.
    TRoplRec other{};
    other.Kind = kKindNojiGohan + 1;
    other.MaterialCode = 999;
    TRoplRec first = m.Ropl[1];
    first.Kind = other.Kind;
    m.Ropl[1] = first;
    TBeamRec graded = m.Beams[1];
    graded.MatCode1 = 0;
    m.Beams[1] = graded;
    THagaraRec plainStud = m.Hagara[1];
    plainStud.MatCode1 = 0;
    m.Hagara[1] = plainStud;
    TFlplRec plainPanel = m.Floors[1];
    plainPanel.PanelCode = 0;
    m.Floors[1] = plainPanel;
    EXPECT_EQ(ModelMasterCodeProblem(m, "集計を実行できません", cCodeGrades | cCodeSizes), "");
    // The calculation's form from here on.
    TBeamRec none = m.Beams[1];
    none.MatCode1 = -1;
    m.Beams[1] = none;

    TWallRec w = m.Walls[2];
    w.MatCode1 = 3;  // one past the last grade
    m.Walls[2] = w;
    EXPECT_EQ(ModelMasterCodeProblem(m, "計算できません", calc),
              "平面データ（PlanData.prs）の壁[2]の材種（番号3）は材種マスター（MastSet0.CSV）のどの行にもないため計算できません"
              "（材種の名前と強度が空になります）。\n壁[詳細変更]で選び直してください。");
    THagaraRec h = m.Hagara[2];
    h.MatCode1 = 999;
    m.Hagara[2] = h;
    EXPECT_NE(ModelMasterCodeProblem(m, "計算できません", calc).find("羽柄材[2]（筋違い）の材種（番号999）"), std::string::npos);
}

// A roof face's rafter grade is read only while the face gives its own
// rafter section; a foundation post's grade only by the calculation and
// its report; a brace's material is a column of its row of the brace
// master, and the calculation's form reads it only for a wooden brace.
// Each is asked for by its own flag, not by the members' grades.
TEST_F(MaterialCodeCheck, ARoofFacesRafterGradeAPostsGradeAndABraceRowsMaterialAreAskedForOnTheirOwn) {
    auto brace = [](Integer Material, Integer Kind) {
        TMastGeneral r;
        r.Name = Kind == 1 ? "steel" : "wood";
        r.SetInt(THiuchiColumns::Material, Material);
        r.SetInt(THiuchiColumns::Kind, Kind);
        return r;
    };
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> braces{gMastHiuchi, std::make_unique<TList_MastGeneral>()};
    gMastHiuchi->Append(brace(2, 0));  // code 0, the set's last grade
    gMastHiuchi->Append(brace(2, 1));  // code 1
    const unsigned members = cCodeGrades | cCodeSizes | cCodeAll;
    for (const Integer v : {Integer(-1), Integer(3), Integer(999), Integer(2147483647), Integer(2)}) {
        SCOPED_TRACE(v);
        const bool refused = v != 2;
        {
            TScopedModel scoped;
            BuildingModel& m = Model();
            TRoofFaceRec placed{}, own{};
            placed.RafterMaterialCode = v;  // the placed rafters are read: no grade of the face's
            own.UseRafterInfo = 255;
            own.RafterMaterialCode = v;
            m.RoofFaces.Append(placed);
            m.RoofFaces.Append(own);
            EXPECT_EQ(ModelMasterCodeProblem(m, "PDF出力を実行できません", members), "");
            EXPECT_EQ(ModelMasterCodeProblem(m, "PDF出力を実行できません", cCodeRafterGrades),
                      refused ? "屋根データ（RoofData.prs）の屋根面[2]の垂木の材種（番号" + std::to_string(v) +
                                    "）は材種マスター（MastSet0.CSV）のどの行にもないためPDF出力を実行できません"
                                    "（垂木の材種の名前と強度が空になります）。\n屋根[変更構造計算値]で選び直してください。"
                              : "");
        }
        {
            TScopedModel scoped;
            BuildingModel& m = Model();
            TKisoTukaRec post{};
            post.MatCode1 = v;
            post.MatCode2 = post.MatCode3 = 999;  // read by nothing
            m.KisoTuka.Append(post);
            EXPECT_EQ(ModelMasterCodeProblem(m, "集計を実行できません", members), "") << "no tally reads a post";
            const unsigned report = cCodeGrades | cCodeFoundationPostGrades;
            EXPECT_EQ(ModelMasterCodeProblem(m, "壁量計算書出力を実行できません", report),
                      refused ? "平面データ（PlanData.prs）の基礎束[1]の材種（番号" + std::to_string(v) +
                                    "）は材種マスター（MastSet0.CSV）のどの行にもないため壁量計算書出力を実行できません"
                                    "（材種の名前と強度が空になります）。\n基礎束[詳細変更]で選び直してください。"
                              : "");
            // The calculation warns of no grade itself.
            EXPECT_EQ(ModelMasterCodeProblem(m, "計算できません", report | cCodeGradeNoneSaid | cCodeStructuralGrades).empty(),
                      !refused || v == -1);
        }
        for (const Integer kind : {Integer(0), Integer(1)}) {
            SCOPED_TRACE(kind == 1 ? "steel" : "wooden");
            TScopedModel scoped;
            BuildingModel& m = Model();
            TMastGeneral* row = gMastHiuchi->Get(static_cast<int>(kind));
            row->SetInt(THiuchiColumns::Material, v);
            THiuchiRec lost{}, used{};
            lost.MasterCode = 7;  // no row: the kind check's
            used.MasterCode = kind;
            m.Hiuchi.Append(lost);
            m.Hiuchi.Append(used);
            EXPECT_EQ(ModelMasterCodeProblem(m, "集計を実行できません", cCodeGrades | cCodeSizes), "");
            const std::string text =
                "火打ちマスター（MastHiuchi.CSV）の番号" + std::to_string(kind) + "の行「" + row->Name +
                "」（火打ち[2]の種類）の材種・等級（番号" + std::to_string(v) +
                "）は材種マスター（MastSet0.CSV）のどの行にもないため集計を実行できません"
                "（火打ちの材種の名前と比重が空になり、集計では火打ちが抜けます）。\n"
                "マスター → 部材マスターの「火打ち」で選び直してください。";
            EXPECT_EQ(ModelMasterCodeProblem(m, "集計を実行できません", cCodeBraceMaterials), refused ? text : "");
            // The calculation weighs a wooden brace only.
            const std::string calc =
                ModelMasterCodeProblem(m, "集計を実行できません", cCodeBraceMaterials | cCodeStructuralGrades);
            EXPECT_EQ(calc, refused && kind == 0 ? text : "");
            row->SetInt(THiuchiColumns::Material, 2);
        }
    }
}

}  // namespace

}  // namespace master_code_check_test
