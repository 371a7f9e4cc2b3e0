/*
 * Feeds hand-made calculation results to FillReportTable and checks the material rows it leaves in
 * the Zairyou list, for report modes 1 and 2. The fixture's tests follow one path: put records in
 * fMain, some also in fModel, call Fill with a mode and a table kind, then read rows by index
 * through Row. Successive fills of one test share fWork, so each must replace the rows of the one
 * before, or the counts asserted later would be too high. One test needs no table and calls the
 * fastener naming functions directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/masters/master_catalogue.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_services.h"
#include "model/tables/scoped_model_testing.h"
#include "report/filler/rows/material_rows.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"

namespace {

// Names codes 0 to 64 and gives an empty string outside that range, so a test can tell a damaged
// code, or one whose extra bits were not cleared, from a proper one.
class TFakeJointNames : public IModelJointNames {
public:
    std::string JointCodeName(int Code) const override {
        return Code >= 0 && Code <= 64 ? "仕口" + std::to_string(Code) : std::string();
    }
};

class UsedMaterialTables : public ::testing::Test {
protected:
    void SetUp() override {
        OpenBuildInfo().FloorCount = 1;
        fModel->JointNames = &fNames;
    }
    // Builds a fresh context on every call and sets only the building, the results, the mode and
    // the kind, so the kinds tested here have to fill without the other settings. The returned
    // reference is the list inside fWork, and the next Fill changes it.
    const TList_Statement_Work_Zairyou& Fill(uint8_t Mode, int32_t Kind) {
        TReportFillContext c;
        c.Building = &Model();
        c.KeisanMain = &fMain;
        c.ReportMode = Mode;
        c.TableKind = Kind;
        FillReportTable(fWork, c);
        return fWork.Zairyou;
    }
    // Dereferences the item without a check. That is why the counts are tested with ASSERT_EQ,
    // which ends the test before a missing row is read.
    const TStatement_Work_Zairyou& Row(int I) const { return *fWork.Zairyou.GetItem(I); }

    // Declared before the rest and built before SetUp runs, so the guard is in place when SetUp
    // writes FloorCount to the global record.
    TScopedGlobal<TBuildInfoRec> fInfo{OpenBuildInfo()};
    TScopedModel fModel;
    TFakeJointNames fNames;
    TKeisanMain fMain;
    TStatement_Work fWork;
};

// A foundation beam of concrete strength F with n top bars at its ends
// whose bond stress is 1 + bar (long-term) and 2 + bar (short-term).
void AddFoundationBeam(TKeisanMain& M, const std::string& Concrete, double F, int TopBars) {
    auto f = std::make_unique<TKisoInfo>();
    f->ConcreteName = Concrete;
    f->DesignStrengthF = F;
    // Index 0 is the long-term value and index 1 the short-term one. With F = 24 they are 8 and
    // 16, which the first test looks for in Value(8) of the Fc24 rows.
    f->AllowableCompressionFc.Set(0, F / 3), f->AllowableCompressionFc.Set(1, F * 2 / 3);
    f->AllowableShearFs.Set(0, 0.7), f->AllowableShearFs.Set(1, 1.05);
    TSyukinTopBtmData& top = *f->MainBars->GetTopBar(0);
    for (int b = 0; b < TopBars; ++b) {
        auto bar = std::make_unique<TSyukinEdgeCent>();
        bar->Rebar->Name = "D13";
        bar->Rebar->BarKind = 1;
        bar->Rebar->Area = 126.7, bar->Rebar->Perimeter = 40;
        bar->Rebar->AllowableTension.Set(0, 195), bar->Rebar->AllowableTension.Set(1, 295);
        bar->BondFa.Set(0, 1 + b), bar->BondFa.Set(1, 2 + b);
        top.Bars.Add(std::move(bar));
    }
    // The list takes ownership here. The reference top points into the object itself, so it stays
    // valid through the move, but f is null afterwards.
    M.KisoInfos.Add(std::move(f));
}

// Each entry gives two rows, long-term then short-term, and sorting has to keep the two together.
// The beams are added out of strength order so that the sorted report and the unsorted one differ.
TEST_F(UsedMaterialTables, ConcreteRowsPairedByBarAndOrderedByStrengthInTheWallQuantityReport) {
    AddFoundationBeam(fMain, "Fc24", 24, 2);
    AddFoundationBeam(fMain, "", 30, 1);  // no concrete: not listed
    // A beam without top bars still gives its pair of rows, with both bond stresses 0.
    AddFoundationBeam(fMain, "Fc18", 18, 0);
    AddFoundationBeam(fMain, "Fc18", 18, 0);  // the same again: merged
    auto slab = std::make_unique<TFunbInfo>();
    slab->ConcreteName = "Fc21";
    slab->DesignStrengthF = 21;
    // The end and centre bars of one direction share a row: 0.8 goes to Value(17) and 0.9 to
    // Value(18). Only index 0 is set, so the short-term row shows 0 for both, and so do the two
    // rows of the Y direction.
    slab->MainBarsX->EndBars->SetBondFa(0, 0.8);
    slab->MainBarsX->CentreBars->SetBondFa(0, 0.9);
    fMain.FunbInfos.Add(std::move(slab));

    Fill(1, 5);
    // Fc18 (two beams as one pair), Fc21 X and Y, Fc24 bar 0 and bar 1.
    ASSERT_EQ(fWork.Zairyou.Count(), 10);
    // Number stands on both rows of a pair and counts merged entries: 2 for the equal Fc18 beams.
    // For Fc24, fa1 runs 1, 2 for bar 0 and 2, 3 for bar 1, since each bar adds its index to both
    // terms; the differing stresses keep the two bars from merging.
    const struct {
        const char* concrete;
        double f, fa1, fa2;
        int number;
    } want[] = {{"Fc18", 18, 0, 0, 2},  {"Fc18", 18, 0, 0, 2},  {"Fc21", 21, 0.8, 0.9, 1}, {"Fc21", 21, 0, 0, 1},
                {"Fc21", 21, 0, 0, 1},  {"Fc21", 21, 0, 0, 1},  {"Fc24", 24, 1, 0, 1},     {"Fc24", 24, 2, 0, 1},
                {"Fc24", 24, 2, 0, 1},  {"Fc24", 24, 3, 0, 1}};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Row(i).Text(2), want[i].concrete);
        EXPECT_DOUBLE_EQ(Row(i).Value(16), want[i].f);
        EXPECT_DOUBLE_EQ(Row(i).Value(17), want[i].fa1);
        EXPECT_DOUBLE_EQ(Row(i).Value(18), want[i].fa2);
        EXPECT_EQ(Row(i).Number, want[i].number);
    }
    EXPECT_DOUBLE_EQ(Row(6).Value(8), 8);    // long-term fc of Fc24
    EXPECT_DOUBLE_EQ(Row(7).Value(8), 16);   // short-term
    EXPECT_DOUBLE_EQ(Row(7).Value(11), 1.05);

    // The allowable-stress report keeps the walk order.
    Fill(2, 5);
    // The rows now follow the order of adding, beams before slabs: Fc24 in rows 0 to 3, the merged
    // Fc18 in 4 and 5, Fc21 in 6 to 9.
    ASSERT_EQ(fWork.Zairyou.Count(), 10);
    EXPECT_EQ(Row(0).Text(2), "Fc24");
    EXPECT_EQ(Row(4).Text(2), "Fc18");
    EXPECT_EQ(Row(6).Text(2), "Fc21");
}

// Adds one column with a single storey whose head carries the given hardware. Every call makes a
// separate record, so two calls with equal arguments test merging.
void AddNValueEnd(TKeisanMain& M, int32_t Kind, const std::string& Name, double Ratio,
                  std::vector<std::string> HoldDowns = {}) {
    auto n = std::make_unique<TKeisanNValue>();
    auto d = std::make_unique<TKeisanNValueData>();
    d->SetStorey(1);
    TKeisanNValueShiku& head = *d->GetShiku(1);
    head.JointKind = Kind, head.HardwareName = Name, head.HardwareMark = "(" + Name + ")", head.JointRatio = Ratio;
    for (const auto& h : HoldDowns) head.AuxHardwareNames.Add(h);
    TKeisanNValueShiku& foot = *d->GetShiku(0);
    // The foot is a decoy: an end of kind -1 must give no row. If it did, its ratio of 9 would add
    // a row and break the expected count.
    foot.JointKind = -1, foot.HardwareName = "通し柱", foot.JointRatio = 9;
    n->Storeys.Add(std::move(d));
    M.NValues.Add(std::move(n));
}

// Rows rise by capacity, and equal capacities go by name with digits compared as numbers: HD-2
// precedes HD-10, where a plain text comparison would put HD-10 first.
TEST_F(UsedMaterialTables, ColumnEndHardwareByCapacityThenNaturalName) {
    AddNValueEnd(fMain, 1, "HD-10", 2.8);
    AddNValueEnd(fMain, 1, "HD-2", 2.8);
    AddNValueEnd(fMain, 1, "HD-2", 2.8);
    // Bit 256 on top of kind 1 still means hardware. The hold-down gets a row of its own, with the
    // column end's ratio 0.7 and a general name as its second text.
    AddNValueEnd(fMain, 1 | 256, "CP-L", 0.7, {"HD-B15"});
    AddNValueEnd(fMain, 5, "ほぞ", 0.5);  // a joint shape: no hardware row
    Fill(1, 6);
    ASSERT_EQ(fWork.Zairyou.Count(), 4);
    const struct {
        const char *text1, *text2;
        double value;
        int number;
    } want[] = {{"CP-L", "(CP-L)", 0.7, 1}, {"HD-B15", "ホールダウン", 0.7, 1}, {"HD-2", "(HD-2)", 2.8, 2},
                {"HD-10", "(HD-10)", 2.8, 1}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Row(i).Text(1), want[i].text1);
        EXPECT_EQ(Row(i).Text(2), want[i].text2);
        EXPECT_DOUBLE_EQ(Row(i).Value(1), want[i].value);
        EXPECT_EQ(Row(i).Number, want[i].number);
        EXPECT_EQ(Row(i).Kind, 1);
    }
}

TEST(FastenerJointName, ShapeNameThenFirstFastenersWithFullWidthCounts) {
    TScopedModel model;
    TFakeJointNames names;
    model->JointNames = &names;
    // Each group is a count and a name. Groups with count 0 are skipped, a count of 1 is written
    // without a multiplier, and larger counts follow × in full-width digits.
    const TFastenerGroup strapTwice[] = {{2, "羽子板ボルト"}, {0, ""}, {1, "片引きボルト"}, {0, ""}};
    const TFastenerGroup tanzaku[] = {{0, ""}, {12, "短冊金物"}, {0, ""}, {0, ""}};
    EXPECT_EQ(FastenerJointName(Model(), 19, strapTwice), "仕口19＋羽子板ボルト×２＋片引きボルト");
    // 19 | 128 is 147, past the last name of the fake, so the shape name appears only if bit 128
    // is cleared before the lookup.
    EXPECT_EQ(FastenerJointName(Model(), 19 | 128, strapTwice), "仕口19＋羽子板ボルト×２＋片引きボルト");
    // The fake would name code 0, yet no shape name is expected: 0 means no shape. With nothing
    // before it, the first fastener also gets no leading ＋.
    EXPECT_EQ(FastenerJointName(Model(), 0, tanzaku), "短冊金物×１２");
    // A damaged code past the names: no name, the fasteners still listed.
    EXPECT_EQ(FastenerJointName(Model(), 100, tanzaku), "短冊金物×１２");
    EXPECT_TRUE(HasFasteners(tanzaku));
    // In two's complement -1 has its low bits set as well, so a bare mask for kind 1 would accept
    // it. 257 is 1 + 256 and has to pass.
    EXPECT_FALSE(IsMasterHardware(-1));
    EXPECT_TRUE(IsMasterHardware(257));
}

TEST_F(UsedMaterialTables, HorizontalJointsFromGirthsWithBeamsElseFromTheFloorDiaphragms) {
    // Without beams: the perimeter joints of the divisions, X part first.
    for (TKeisanFlplPowerXY* part : {&fMain.FlplPower.GetStoreyData(1)->DirY, &fMain.FlplPower.GetStoreyData(1)->DirX}) {
        auto area = std::make_unique<TKeisanFlplPowerXYArea>();
        auto inter = std::make_unique<TKeisanFlplPowerWallInter>();
        // The second division of each interval has no joint name and gives no row, so four
        // divisions leave two rows. ST-12 is in the X part, which is walked first, so finding ST-9
        // in front shows that the rows were sorted.
        for (const char* name : {part == &fMain.FlplPower.GetStoreyData(1)->DirX ? "ST-12" : "ST-9", ""}) {
            auto div = std::make_unique<TKeisanFlplPowerDivi>();
            div->PerimeterJointName = name;
            div->PerimeterJointExisting = 1.4;
            inter->Divisions.Add(std::move(div));
        }
        area->Intervals.Add(std::move(inter));
        part->Areas.Add(std::move(area));
    }
    auto side = std::make_unique<TKeisanColmSide>();
    auto data = std::make_unique<TKeisanColmSideData>();
    // Of the four codes, -1 gives no row, 1 is listed as hardware, 19 as a named shape and 100 by
    // its fasteners alone, which makes three rows.
    for (const int32_t code : {-1, 1, 19, 100}) {
        auto b = std::make_unique<TKeisanColmSideBeam>();
        b->JointKind = code;
        b->HardwareName = "SD-1";
        b->HardwareMark = "S";
        b->JointRatio = code == 1 ? 1.9 : 1.0;
        // The two entries 1 and 2 under one name come out as ×２, not as their sum 3.
        b->AuxHardware.Items[0].Add(1), b->AuxHardware.Items[0].Add(2);
        b->AuxHardware.Names[0].Add("羽子板ボルト");
        data->Beams.Add(std::move(b));
    }
    side->Storeys.Add(std::move(data));
    fMain.ColmSides.Add(std::move(side));

    Fill(1, 7);
    ASSERT_EQ(fWork.Zairyou.Count(), 2);
    // Equal capacities in natural name order: 9 before 12.
    EXPECT_EQ(Row(0).Text(1), "ST-9");
    EXPECT_EQ(Row(1).Text(1), "ST-12");

    // One beam in the model is enough to switch the source. The diaphragm results are still in
    // fMain, but their ST rows no longer appear.
    fModel->Beams.Append(TBeamRec{});
    Fill(1, 7);
    ASSERT_EQ(fWork.Zairyou.Count(), 3);
    EXPECT_EQ(Row(0).Text(2), "仕口19＋羽子板ボルト×２");
    EXPECT_EQ(Row(1).Text(2), "羽子板ボルト×２");  // code 100: no shape name
    EXPECT_EQ(Row(2).Text(1), "SD-1");
    EXPECT_EQ(Row(2).Text(2), "S");
    EXPECT_DOUBLE_EQ(Row(2).Value(1), 1.9);
}

// The strength kind of a face decides which figures are shown. Face 1, kind 0, shows its
// multiplier 2.5 and nail factor 0.9; face 2, kind 2, shows the converted multiplier 0.6 and
// leaves the nail factor at 0, although 0.8 is stored.
TEST_F(UsedMaterialTables, WallFacesByStrengthKind) {
    auto w = std::make_unique<TKeisanWall>();
    w->PanelName1 = "構造用合板", w->PanelSymbol1 = "P1", w->StrengthKind1 = 0;
    w->PanelMult1 = 2.5, w->PanelConvMult1 = 2.0, w->PanelShearAngle1 = 150, w->PanelNailFactor1 = 0.9;
    w->PanelName2 = "石膏ボード", w->PanelSymbol2 = "G", w->StrengthKind2 = 2;
    w->PanelMult2 = 0.9, w->PanelConvMult2 = 0.6, w->PanelShearAngle2 = 120, w->PanelNailFactor2 = 0.8;
    fMain.Walls.Add(std::move(w));
    auto bare = std::make_unique<TKeisanWall>();
    bare->PanelMult1 = 1;  // no face names: no rows
    fMain.Walls.Add(std::move(bare));

    Fill(1, 8);
    ASSERT_EQ(fWork.Zairyou.Count(), 2);
    // Ordered by name: 構造用合板 (CP932 8D 5C) before 石膏ボード (90 CE).
    EXPECT_EQ(Row(0).Kind, 1);
    EXPECT_DOUBLE_EQ(Row(0).Value(1), 2.5);
    EXPECT_DOUBLE_EQ(Row(0).Value(2), 0.9);  // the nail-spacing factor
    EXPECT_EQ(Row(1).Text(2), "G");
    EXPECT_EQ(Row(1).Kind, 0);
    EXPECT_DOUBLE_EQ(Row(1).Value(1), 0.6);
    EXPECT_DOUBLE_EQ(Row(1).Value(2), 0);
    EXPECT_DOUBLE_EQ(Row(1).Value(21), 0);

    // The shear angle belongs to this report alone; the same faces gave 0 in Value(21) under mode
    // 1.
    Fill(2, 73);
    ASSERT_EQ(fWork.Zairyou.Count(), 2);
    EXPECT_DOUBLE_EQ(Row(0).Value(21), 150);  // the shear deformation angle
    EXPECT_DOUBLE_EQ(Row(1).Value(21), 120);
}

TEST_F(UsedMaterialTables, DiaphragmsAndRoofMaterials) {
    auto room = std::make_unique<TKeisanRoom>();
    room->DiaphragmName = "構造用合板24mm", room->DiaphragmSymbol = "F1";
    room->DiaphragmMultiplier = 3, room->SystemFactor = 1.25, room->ShearAngle = 150;
    fMain.Rooms.Add(std::move(room));
    fMain.Rooms.Add(std::make_unique<TKeisanRoom>());  // no diaphragm
    // The two faces differ only in their eave joint, so they merge in the diaphragm and roofing
    // tables but stay two rows in the eave joint table.
    for (const double ta : {2400.0, 1200.0}) {
        auto f = std::make_unique<TKeisanRosu>();
        f->DiaphragmName = "野地合板", f->DiaphragmMultiplier = 0.7, f->ShearAngle = 100;
        f->EaveJointName = ta > 2000 ? "ひねり金物" : "くら金物";
        f->EaveJointTa = ta;
        f->RoofingName = "瓦", f->RoofingUpliftAllow = 1600;
        fMain.RoofFaces.Add(std::move(f));
    }

    Fill(1, 10);
    ASSERT_EQ(fWork.Zairyou.Count(), 1);
    EXPECT_EQ(Row(0).Text(2), "F1");
    EXPECT_DOUBLE_EQ(Row(0).Value(1), 3);
    EXPECT_DOUBLE_EQ(Row(0).Value(3), 1.25);  // Fsys
    Fill(2, 75);
    EXPECT_DOUBLE_EQ(Row(0).Value(1), 0);
    // 5880 is 3 × 1960; the system factor 1.25 does not enter. The same ratio turns 0.7 into 1372
    // for the roof below.
    EXPECT_DOUBLE_EQ(Row(0).Value(15), 5880);

    Fill(1, 12);
    ASSERT_EQ(fWork.Zairyou.Count(), 1);  // two equal faces merged
    EXPECT_EQ(Row(0).Number, 2);
    EXPECT_DOUBLE_EQ(Row(0).Value(1), 0.7);
    Fill(2, 77);
    EXPECT_DOUBLE_EQ(Row(0).Value(15), 1372);

    Fill(2, 72);
    ASSERT_EQ(fWork.Zairyou.Count(), 2);
    // The tail orders these by name: くら (82AD) before ひねり (82D0).
    EXPECT_EQ(Row(0).Text(1), "くら金物");
    EXPECT_DOUBLE_EQ(Row(0).Value(15), 1200);
    Fill(2, 78);
    ASSERT_EQ(fWork.Zairyou.Count(), 1);
    EXPECT_EQ(Row(0).Number, 2);
    // Merging raises Number to 2 but leaves the uplift value at 1600; it is not added up.
    EXPECT_DOUBLE_EQ(Row(0).Value(24), 1600);
}

TEST_F(UsedMaterialTables, BarsAndSillBoltsOfTheAllowableStressReport) {
    AddFoundationBeam(fMain, "Fc24", 24, 1);
    fMain.KisoInfos.GetItem(0)->Stirrups->Rebar->Name = "D10";
    // Only the short-term value is set, so the D10 pair holds 0 and 345. Sorting single rows would
    // put that 0 ahead of D13's 195; taking the larger value of each pair keeps D10 last.
    fMain.KisoInfos.GetItem(0)->Stirrups->Rebar->AllowableTension.Set(1, 345);
    // Two sills of the same grade with the same anchor bolt: one pair,
    // counted twice.
    for (const int32_t species : {1, 2}) {
        auto s = std::make_unique<TBaseInfo>();
        s->Species = species;
        auto bolt = std::make_unique<TAnkBoltInfo>();
        bolt->Name = "M12";
        bolt->Area = 84.3;
        s->AnchorBolts.Add(std::move(bolt));
        s->AnchorBolts.Add(std::make_unique<TAnkBoltInfo>());  // no name
        fMain.BaseInfos.Add(std::move(s));
    }
    Fill(2, 69);
    // Sorted by the larger Value9 of each pair: bolt (0), D13 (295), D10 (345).
    ASSERT_EQ(fWork.Zairyou.Count(), 6);
    EXPECT_EQ(Row(0).Text(2), "M12");
    EXPECT_EQ(Row(0).Text(3), "アンカーボルト");
    EXPECT_EQ(Row(0).Kind, 1);
    EXPECT_EQ(Row(1).Kind, 0);
    // The second row of the bolt pair still carries the area, while Kind is 1 on the first row
    // only.
    EXPECT_DOUBLE_EQ(Row(1).Value(4), 84.3);
    const int bars = 2;
    EXPECT_EQ(Row(bars).Text(2), "D13");
    EXPECT_EQ(Row(bars).Text(3), "異形鉄筋");
    EXPECT_DOUBLE_EQ(Row(bars).Value(9), 195);
    EXPECT_DOUBLE_EQ(Row(bars + 1).Value(9), 295);
    EXPECT_DOUBLE_EQ(Row(bars).Value(14), 40);
    EXPECT_EQ(Row(bars + 2).Text(2), "D10");
    // The stirrup's bar kind was never set, unlike the main bar's 1, and that alone makes it a
    // round bar.
    EXPECT_EQ(Row(bars + 2).Text(3), "丸鋼");
    EXPECT_EQ(Row(0).Number, 2);
}

TEST_F(UsedMaterialTables, OneAnchorBoltOfTwoSillGradesIsOnePairNamingBoth) {
    auto set = std::make_unique<TMastSet>();
    // The key 10 is what a sill's Species refers to. The question mark inside the stored name is
    // dropped in the printed grade.
    AddMasterRow(set->GetSheet(0), 10, "杉?E70", {0});
    AddMasterRow(set->GetSheet(0), 20, "米松?E110", {0});
    TScopedGlobal<std::unique_ptr<TMastSet>> masters(gMastSet, std::move(set));
    // The sill with the later grade name is added first, so the expected order can only come from
    // sorting.
    for (const int32_t species : {20, 10}) {
        auto s = std::make_unique<TBaseInfo>();
        s->Species = species;
        auto hold = std::make_unique<THdwnInfo>();
        hold->Name = "M16";
        hold->AllowableShearQa = 8400;
        s->HoldDowns.Add(std::move(hold));
        fMain.BaseInfos.Add(std::move(s));
    }
    Fill(2, 69);
    ASSERT_EQ(fWork.Zairyou.Count(), 2);
    // Ordered by grade name, the second grade written on the pair's
    // second row.
    EXPECT_EQ(Row(0).Text(1), "杉E70");
    EXPECT_DOUBLE_EQ(Row(0).Value(15), 8400);
    EXPECT_EQ(Row(1).Text(1), "米松E110");
    EXPECT_DOUBLE_EQ(Row(1).Value(15), 8400);
    EXPECT_EQ(Row(0).Text(2), "M16");
    // Two sills of different grades leave the count at 1, whereas two of the same grade gave 2 in
    // the preceding test.
    EXPECT_EQ(Row(0).Number, 1);
    EXPECT_EQ(Row(1).Kind, 0);
}

TEST_F(UsedMaterialTables, ColumnAndBeamJointHardware) {
    auto c = std::make_unique<TColmJoint>();
    c->Top->JointKind = 1, c->Top->MetalName = "HD-20", c->Top->MetalSymbol = "ホ";
    c->Top->MetalTa = 20000, c->Top->MetalQa = 5000;
    // Kind -1 keeps this end's own metal out of the table, but its hold-down is still listed. By
    // capacity the rows are 10000, 20000 and 25000.
    c->Bottom->JointKind = -1, c->Bottom->MetalName = "通し";
    c->Top->HoldDownNames.Add("HD-B25"), c->Top->HoldDownTa.Add(25000);
    c->Bottom->HoldDownNames.Add("HD-B10"), c->Bottom->HoldDownTa.Add(10000);
    fMain.ColmJoints.Add(std::move(c));
    Fill(2, 70);
    ASSERT_EQ(fWork.Zairyou.Count(), 3);
    EXPECT_EQ(Row(0).Text(1), "HD-B10");
    EXPECT_EQ(Row(0).Text(2), "ホールダウン");
    EXPECT_EQ(Row(1).Text(1), "HD-20");
    EXPECT_DOUBLE_EQ(Row(1).Value(11), 5000);
    EXPECT_DOUBLE_EQ(Row(2).Value(9), 25000);

    // Each beam end gives a long-term and a short-term row. Ta stands on the short-term row, so
    // the shape's pair reads 0 then 6000 and sorts before the hardware's 9000, although the
    // hardware end comes first in the record.
    auto b = std::make_unique<TBeamJoint>();
    TBeamJointData& minus = *b->GetEndData(0);
    minus.JointKind = 1, minus.MetalName = "梁受け金物", minus.Ta = 9000;
    minus.SetAllowableShearQa(0, 7000), minus.SetAllowableShearQa(1, 14000);
    TBeamJointData& plus = *b->GetEndData(1);
    plus.JointKind = 30, plus.Ta = 6000;
    plus.StrapBolts.Add(1), plus.StrapBoltNames.Add("羽子板ボルト");
    fMain.BeamJoints.Add(std::move(b));
    Fill(2, 71);
    ASSERT_EQ(fWork.Zairyou.Count(), 4);
    EXPECT_EQ(Row(0).Text(2), "仕口30＋羽子板ボルト");
    EXPECT_DOUBLE_EQ(Row(0).Value(9), 0);
    EXPECT_DOUBLE_EQ(Row(1).Value(9), 6000);
    EXPECT_EQ(Row(2).Text(1), "梁受け金物");
    EXPECT_DOUBLE_EQ(Row(2).Value(19), 7000);
    EXPECT_DOUBLE_EQ(Row(3).Value(19), 14000);
    EXPECT_DOUBLE_EQ(Row(3).Value(9), 9000);
}

// Covers brace rows of walls and of horizontal regions, each first under mode 1 and then under
// mode 2, which adds its own columns.
TEST_F(UsedMaterialTables, WallBracesAndBraceRegionsInBothReports) {
    for (int i = 1; i <= 2; ++i) {
        TWallRec r{};
        r.ID = 10 + i;
        fModel->Walls.Append(r);
    }
    for (int i = 0; i < 3; ++i) {
        THagaraRec h{};
        h.ID = i + 1;
        // Braces refer to a wall by its ID, 11, while the results below refer to it by index, 1.
        // The filler has to go from one to the other to find them.
        h.WallID = 11;
        h.FrameKind = 7;
        // Sizes are held in hundredths of a millimetre: 4500 and 9000 print as 90×45, the larger
        // first.
        h.Width = 4500, h.Depth = 9000;
        fModel->Hagara.Append(h);
    }
    for (int i = 1; i <= 2; ++i) {
        auto w = std::make_unique<TKeisanWall>();
        w->SetWallIndex(i);
        w->BraceMultName = "筋かい45×90";
        w->BraceMult = 2, w->BraceMultComp = 2.5, w->BraceMultTens = 1.5;
        fMain.Walls.Add(std::move(w));
    }
    auto region = std::make_unique<TKeisanHiucKouM>();
    region->RegionSymbol = "H1";
    region->BraceCount = 2;
    region->BraceIds.Add(5), region->BraceIds.Add(6);
    // Multipliers run parallel to the brace IDs, so 0.24 belongs to brace 5 and 0.3 to brace 6.
    region->BraceMultipliers.Add(0.24), region->BraceMultipliers.Add(0.3);
    region->RegionMultiplier = 0.5;
    fMain.BraceRegions.Add(std::move(region));
    auto brace = std::make_unique<TKeisanHiuc>();
    brace->BraceIndex = 5;
    brace->StartDepth = 105, brace->EndDepth = 90;
    fMain.Braces.Add(std::move(brace));

    // Three braces on the first wall, none on the second.
    Fill(1, 9);
    ASSERT_EQ(fWork.Zairyou.Count(), 1);
    EXPECT_EQ(Row(0).Text(3), "両筋かい");
    EXPECT_EQ(Row(0).Text(4), "90×45");
    EXPECT_DOUBLE_EQ(Row(0).Value(1), 2);
    EXPECT_DOUBLE_EQ(Row(0).Value(22), 0);
    Fill(2, 74);
    EXPECT_DOUBLE_EQ(Row(0).Value(22), 2.5);
    EXPECT_DOUBLE_EQ(Row(0).Value(23), 1.5);

    // Brace 6 is not in the list: no row of its own.
    Fill(1, 11);
    ASSERT_EQ(fWork.Zairyou.Count(), 1);
    EXPECT_EQ(Row(0).Text(1), "H1");
    // The count is the region's 2, even though only one of its braces was found.
    EXPECT_EQ(Row(0).Number, 2);
    EXPECT_DOUBLE_EQ(Row(0).Value(1), 0.24);
    EXPECT_DOUBLE_EQ(Row(0).Value(6), 90);
    EXPECT_DOUBLE_EQ(Row(0).Value(7), 0.5);
    EXPECT_DOUBLE_EQ(Row(0).Value(11), 0);
    Fill(2, 76);
    // The region's 0.5 and the brace's 0.24 are each multiplied by 1960, giving 980 and 470.4.
    EXPECT_DOUBLE_EQ(Row(0).Value(11), 980);
    EXPECT_DOUBLE_EQ(Row(0).Value(15), 470.4);
}

}  // namespace
