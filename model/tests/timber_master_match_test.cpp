#include <gtest/gtest.h>

#include <memory>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/masters/timber_stock.h"
#include "model/access/timber_master_match.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"

namespace {

// Masters of one test: sheets 1..3 name widths, depths and lengths in mm;
// beam hardware 100 is of class value 11 (class 2), 101 of value 3
// (class 5); column hardware 200 points at general hardware code 0.
class TimberMasterMatch : public ::testing::Test {
protected:
    void SetUp() override {
        fSet.swap(gMastSet);
        fBeam.swap(gMastBeamMetal);
        fColm.swap(gMastColmMetal);
        fMetal.swap(gMastMetal);
        gMastSet = std::make_unique<TMastSet>();
        for (const char* n : {"105", "120"}) gMastSet->GetSheet(1).AddRow(n);  // codes 0, 1
        for (const char* n : {"105", "240"}) gMastSet->GetSheet(2).AddRow(n);
        for (const char* n : {"3000", "4000"}) gMastSet->GetSheet(3).AddRow(n);
        gMastBeamMetal = std::make_unique<TList_MetalData>();
        gMastColmMetal = std::make_unique<TList_MetalData>();
        gMastMetal = std::make_unique<TList_MastGeneral>();
        AddMetal(*gMastBeamMetal, 100, 12, 11);
        AddMetal(*gMastBeamMetal, 101, 12, 3);
        AddMetal(*gMastColmMetal, 200, 0, 0);
        gMastMetal->Append(TMastGeneral{});  // code 0
        AddJoint(1, 100);
        AddJoint(2, 101);
        AddJoint(3, 200);
    }
    void TearDown() override {
        fSet.swap(gMastSet);
        fBeam.swap(gMastBeamMetal);
        fColm.swap(gMastColmMetal);
        fMetal.swap(gMastMetal);
    }
    static void AddMetal(TList_MetalData& l, Integer code, int field, Integer value) {
        TMetalData d;
        d.Code = code;
        d.SetInt(field, value);
        l.AddCopy(d);
    }
    void AddJoint(Integer no, double hardware) {
        const int32_t k = M->Kana.Append();
        TKanaRec r = M->Kana[k];
        r.JointNo = no;
        r.Code = 1;
        r.Values.set(0, hardware);
        M->Kana[k] = r;
    }
    static TBuzaiInfoRec Beam(Integer s, Integer e) {
        TBuzaiInfoRec d{};
        d.Kind = 2;
        d.W = 10500;
        d.H = 24000;
        d.Length = 4000;
        d.MatCode1 = 7;
        d.JointNoS = s;
        d.JointNoE = e;
        return d;
    }
    static TMastData Row(Integer code, Integer a, Integer b, Integer material = 7, Integer w = 0, Integer h = 1,
                         Integer l = 1) {
        TMastData r;
        r.Code = code;
        r.Material = material;
        r.Width = w;
        r.Height = h;
        r.Length = l;
        r.LimitA = a;
        r.LimitB = b;
        return r;
    }

    TScopedModel M;
    std::unique_ptr<TMastSet> fSet;
    std::unique_ptr<TList_MetalData> fBeam, fColm;
    std::unique_ptr<TList_MastGeneral> fMetal;
};

TEST_F(TimberMasterMatch, HardwareFitsJointByMemberKind) {
    struct Case {
        Byte kind;
        Integer h, joint;
        bool fits;
    } cases[] = {
        {2, 999999, 1, true},    // any
        {2, 999999, -1, true},
        {2, 999998, -1, true},   // no joint record
        {2, 999998, 9, true},    // number without a record
        {2, 2, -1, false},
        {2, 2, 1, true},         // class 2 takes 10, 11, 12
        {2, 3, 1, false},
        {2, 5, 2, true},         // class 5 takes 3
        {2, 6, 2, false},
        {2, 7, 1, false},        // classes end at 6
        {2, 2, 3, false},        // a column hardware code is no beam hardware
        {1, 0, 3, true},         // column: general code of the column record
        {1, 1, 3, false},
        {15, 0, 3, true},
        {1, 0, 1, false},        // beam hardware is unknown to the column list
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchEndHardware(Model(), c.kind, c.h, c.joint), c.fits) << int(c.kind) << " " << c.h << " " << c.joint;
}

TEST_F(TimberMasterMatch, FirstMatchingCandidateInOrder) {
    const TMastData other = Row(10, 999999, 999999, 8);        // another material
    const TMastData shortRow = Row(11, 999999, 999999, 7, 0, 1, 0);  // 3000 long
    const TMastData narrow = Row(12, 999999, 999999, 7, 1, 1, 1);    // 120 wide
    const TMastData plain = Row(13, 999998, 999998);           // only without joints
    const TMastData swapped = Row(14, 5, 2);                   // end-end code fits the start joint
    const TMastData any = Row(15, 999999, 999999);
    std::vector<const TMastData*> list{&other, &shortRow, &narrow, &plain, &swapped, &any};

    EXPECT_EQ(FindMastDataForMember(Model(), Beam(-1, -1), list), 13);  // no joint records
    EXPECT_EQ(FindMastDataForMember(Model(), Beam(1, 2), list), 14);    // class 2 at the end, class 5 at the start: swapped
    EXPECT_EQ(FindMastDataForMember(Model(), Beam(2, 1), list), 14);    // straight order
    EXPECT_EQ(FindMastDataForMember(Model(), Beam(1, 1), list), 15);
    std::vector<const TMastData*> none{&other, &shortRow, &narrow};
    EXPECT_EQ(FindMastDataForMember(Model(), Beam(1, 1), none), -1);

    TBuzaiInfoRec longer = Beam(1, 1);
    longer.Length = 4000.5;  // lengths compare exactly
    EXPECT_EQ(FindMastDataForMember(Model(), longer, list), -1);
}

}  // namespace
