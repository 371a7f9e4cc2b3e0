#include <gtest/gtest.h>

#include <memory>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/masters/timber_stock.h"
#include "model/access/master_code_check.h"
#include "model/access/timber_master_match.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/scoped_model_testing.h"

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

// A width row a hand edit leaves in another form than the program's own
// (the lenient reader took 105 from each) fits no member of 105 mm: the
// row is no size, neither 105 nor the digits around it.
TEST_F(TimberMasterMatch, AWidthRowNameThatIsNoSizeFitsNoMember) {
    const TMastData any = Row(15, 999999, 999999);
    const std::vector<const TMastData*> list{&any};
    const struct {
        const char* Name;
        Integer Found;
    } cases[] = {{"105", 15}, {"105.0", -1}, {"0105", -1}, {"105mm", -1}, {"1.05e2", -1}, {" 105", -1}, {"", -1}};
    for (const auto& c : cases) {
        gMastSet = std::make_unique<TMastSet>();
        gMastSet->GetSheet(1).AddRow(c.Name);
        for (const char* n : {"105", "240"}) gMastSet->GetSheet(2).AddRow(n);
        for (const char* n : {"3000", "4000"}) gMastSet->GetSheet(3).AddRow(n);
        EXPECT_EQ(FindMastDataForMember(Model(), Beam(-1, -1), list), c.Found) << "[" << c.Name << "]";
    }
}

// The readers of a size row as millimetres (the wall framing, the joists,
// the boards, the studs' input, the roof panels, the insulation check) take
// its size, or 0 and the refusal that names the master, the row and the
// name as it stands; a missing row is named as missing.
TEST_F(TimberMasterMatch, ASizeRowIsItsMillimetresOrARefusalNamingTheRow) {
    gMastSet = std::make_unique<TMastSet>();
    for (const char* n : {"105", "10.5cm", "1e3", "", "-105", "0", "105.0", "10.5"}) gMastSet->GetSheet(1).AddRow(n);
    gMastSet->GetSheet(2).AddRow("abc");
    const struct {
        int Sheet;
        Integer Code;
        double Inner100;
        const char* Said;  // "" for a size
    } cases[] = {
        {1, 0, 10500, ""},
        {1, 7, 1050, ""},
        {1, 1, 0, "幅マスター（MastSet1.CSV）の番号1の行の名前「10.5cm」はmmの寸法の数値ではないため"},
        {1, 2, 0, "幅マスター（MastSet1.CSV）の番号2の行の名前「1e3」はmmの寸法の数値ではないため"},
        {1, 3, 0, "幅マスター（MastSet1.CSV）の番号3の行の名前「」はmmの寸法の数値ではないため"},
        {1, 4, 0, "の番号4の行の名前「-105」は"},
        {1, 5, 0, "の番号5の行の名前「0」は"},
        {1, 6, 0, "の番号6の行の名前「105.0」は"},
        {2, 0, 0, "せいマスター（MastSet2.CSV）の番号0の行の名前「abc」はmmの寸法の数値ではないため"},
        {1, 8, 0, "幅マスター（MastSet1.CSV）に番号8の行がないため"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Sheet) + "/" + std::to_string(c.Code));
        double mm = -1;
        const std::string said = SizeRowProblem(c.Sheet, c.Code, "間柱の幅", "間柱[入力]を実行できません", &mm);
        EXPECT_EQ(SizeRowInner100(c.Sheet, c.Code), c.Inner100);
        if (*c.Said == 0) {
            EXPECT_EQ(said, "");
            EXPECT_EQ(mm * 100, c.Inner100);
        } else {
            EXPECT_NE(said.find(c.Said), std::string::npos) << said;
            EXPECT_NE(said.find("間柱[入力]を実行できません"), std::string::npos) << said;
            EXPECT_NE(said.find("マスター → 部材マスター"), std::string::npos) << said;
            EXPECT_EQ(mm, 0);
        }
    }
    // A sheet the program has not read: no size and no word.
    EXPECT_EQ(SizeRowProblem(3, 0, "", ""), "");
    EXPECT_EQ(SizeRowInner100(3, 0), 0);
}

}  // namespace
