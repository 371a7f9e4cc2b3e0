#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "joints/schemes/scheme457.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/tables/roof_tables.h"
#include "platform/progress.h"

namespace {

// Size ranks: [200, 240) mm → 2, [240, 300) → 3, [300, 500) → 4.
void SizeRanks() {
    AddMetalSizeClass(2, 200, 240);
    AddMetalSizeClass(3, 240, 300);
    AddMetalSizeClass(4, 300, 500);
}

class TScheme457 : public ::testing::Test {
protected:
    TJointSettings Settings;
    TPortal P;
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Beam{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> Size{gMastMetalSize, std::make_unique<TList_MastGeneral>()};
    TScopedGlobal<uint8_t> Kind{P.M->CalcKind, 1};  // forces are tensions
    TMetalPlaceSettings S;
    TKeisanMain Results;
    TStringList Errors;
    // A 105 x 120 plate at y = 6000 mm on level 2, a column under it and
    // one on it at x = 1820 mm, and a 105 x 210 beam butting into its north
    // face there.
    Integer Plate = 0, Under = 0, Over = 0, North = 0;

    TScheme457() {
        SizeRanks();
        // Beam hardware: key k → 1000 + k, 30 mm down, no holes.
        for (Integer key : {1, 2, 6, 8, 20, 22, 24, 32, 42, 43, 44, 115, 100, 101}) BeamRow(1000 + key, key, 3000, 0);
        // Column hardware: kind q → 700 + q, tension capacity 1000 q.
        for (Integer kind : {1, 2, 3, 4, 5, 6, 7, 8, 13, 100}) ColmRow(700 + kind, kind, 1000 * kind);
        Plate = P.AddBeamAt({0, 600000}, {364000, 600000}, 12000);
        Under = Column({182000, 600000}, 1, 2);
        Over = Column({182000, 600000}, 2, 3);
        North = P.AddBeamAt({182000, 605250}, {182000, 800000}, 21000);
    }
    static void BeamRow(Integer Code, Integer Key, Integer Height, Integer Holes) {
        TMetalData r;
        r.SetCode(Code);
        r.SetInt(4, Height);
        r.SetInt(12, Key);
        r.SetInt(9, Holes);
        for (int i = 0; i < Holes; ++i) r.SetPosA(i, {0, 30, 0});
        gMastBeamMetal->AddCopy(r);
    }
    static void ColmRow(Integer Code, Integer Kind, Integer Tension) {
        TMetalData r;
        r.SetCode(Code);
        r.SetInt(10, Kind);
        r.SetInt2(2, Tension);
        gMastColmMetal->AddCopy(r);
    }
    Integer Column(TPoint2D At, Byte Lo, Byte Hi) {
        TColmRec c{};
        c.Pos = At;
        c.Width = c.Depth = 10500;
        c.ColmType = 1;
        c.FloorLo = Lo;
        c.FloorHi = Hi;
        return OfsBaseValue(kBaseColumn) + P.M->Columns[AddColm(Model(), c, false)].ID;
    }
    Integer Joint(Integer Member, Byte End, double S1 = -1) {
        const std::array<Double, 3> v{S1, 0, 0};
        const Integer no = AddKanaRec(Model(), Member, 1, 0, v, 0, 0, 0, 0, 0, 0, 0, 0);
        SetMemberEndJointNo(Model(), Member, End, no);
        return no;
    }
    static TKanaRec Rec(Integer No) {
        TKanaRec k{};
        CopyKanaRec(Model(), No, k);
        return k;
    }
    // The required tension at the head of the column of table index I.
    void HeadTension(int32_t I, double T) {
        auto j = std::make_unique<TColmJoint>(0);
        j->SetOfsIndex(OfsAddress(kBaseColumn, I));
        j->SetStorey(1);
        j->DataY->Plus->SetRequiredT(1, T);
        Results.ColmJoints.Add(std::move(j));
        Results.SetCalculated(1);
    }
    THost457 Host(int Scheme, Integer Member, double Depth, Byte NValue = 0) {
        THost457 h;
        h.Scheme = Scheme;
        h.Settings = &S;
        h.Errors = &Errors;
        h.Results = &Results;
        h.NValueOption = NValue;
        h.Host = Member;
        h.Angle = 0;
        h.Depth = Depth;
        return h;
    }
    TJunctionList PlateJunction(Integer Side = 0, double Level = 0) {
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        it.Pos = 182000;
        it.MemberId = {0, Side ? Side : North, Under, Over};
        it.MemberEnd = {0, 0, 1, 0};
        it.Level = {0, Level, 0, 0};
        return list;
    }
    int ErrorsOfRow(int Row) const {
        int n = 0;
        const std::string tag = "," + std::to_string(Row) + ",";
        for (int i = 0; i < Errors.Count(); ++i)
            if (Errors[i].find(tag) != std::string::npos && Errors[i].find(tag) < 6) ++n;
        return n;
    }
};

struct TDepthKeyCase {
    bool Below;
    double Level, Partner, Host;
    Integer Key;
};

TEST_F(TScheme457, HangerKeyByDepthRankAndSteps) {
    const std::vector<TDepthKeyCase> cases = {
        {true, 0, 21000, 12000, 22},        // host class 3, rank 2
        {true, 0, 24000, 12000, 34},        // rank 3
        {true, 0, 21000, 24000, 20},        // class 7: rank 2 needs two steps
        {true, -14000, 21000, 24000, 22},   // two 70 mm steps
        {true, -7000, 24000, 27000, 32},    // class 8, rank 3, one step
        {true, -14000, 24000, 27000, 34},
        {true, -14000, 30000, 27000, 44},   // rank 4, two steps
        {true, -28000, 30000, 45000, 45},   // class 14, four steps
        {true, 0, 30000, 50000, 45},        // beyond the classes
        {false, -14000, 21000, 24000, 20},  // no column below: no variant
        {true, 0, 15000, 24000, 0},         // no rank
    };
    for (const TDepthKeyCase& c : cases)
        EXPECT_EQ(HangerKeyByDepth(Model(), 0, c.Below, 0, S, c.Level, c.Partner, c.Host), c.Key)
            << c.Level << " " << c.Partner << " " << c.Host;
    // A tension kind at the foot of the column above gives key 8.
    S.ColumnMetalDefault1 = 713;
    EXPECT_EQ(HangerKeyByDepth(Model(), 0, true, Over, S, 0, 21000, 12000), 8);
    const Integer foot = Joint(Over, 0, 713);
    S.ColumnMetalDefault1 = 701;
    EXPECT_EQ(HangerKeyByDepth(Model(), FindKanaRec(Model(), foot), true, Over, S, 0, 21000, 12000), 8);
    EXPECT_EQ(HangerKeySimple(Model(), 0, false, 0, S), 2);
    EXPECT_EQ(HangerKeySimple(Model(), 0, true, Over, S), 6);
    EXPECT_EQ(HangerKeySimple(Model(), FindKanaRec(Model(), foot), true, Over, S), 8);
}

TEST_F(TScheme457, ObliqueKeys) {
    EXPECT_EQ(ObliqueHangerKey(450, 24000), 115);  // 45°, 240 deep: 109 + 6
    EXPECT_EQ(ObliqueHangerKey(300, 21000), 107);
    EXPECT_EQ(ObliqueHangerKey(1500, 27000), 114);
    EXPECT_EQ(ObliqueHangerKey(450, 30000), 0);
    EXPECT_EQ(ObliqueHangerKey(500, 24000), 0);
}

TEST_F(TScheme457, PositionOffsets) {
    // Holes 30 mm apart from 30 mm down: 60, 90, 120 mm; in a 100 mm deep
    // host the lowest inside is at 90 mm.
    BeamRow(2000, 50, 3000, 3);
    EXPECT_DOUBLE_EQ(HangerPositionOffset(2000, 10000, 3000), 1000);
    EXPECT_DOUBLE_EQ(HangerPositionOffset(2000, 5000, 3000), 2147483647.0);
    EXPECT_DOUBLE_EQ(HangerPositionOffset(1001, 10000, 3000), 2147483647.0);  // no holes
    // Column holes at 40 and 90 mm: the one within 30 mm of the offset.
    TMetalData r;
    r.SetCode(790);
    r.SetInt(10, 90);
    r.SetInt(5, 2);
    r.SetPosB(0, {0, 40, 0});
    r.SetPosB(1, {0, 50, 0});
    gMastColmMetal->AddCopy(r);
    EXPECT_DOUBLE_EQ(ColumnPositionOffset(false, 790, 12000, 5000), 1000);   // 50 − 40 mm
    EXPECT_DOUBLE_EQ(ColumnPositionOffset(true, 790, 12000, 5000), 2000);  // from the bottom: 80 and 30 mm
    EXPECT_DOUBLE_EQ(ColumnPositionOffset(false, 790, 12000, 20000), 0);
}

// The plate: 120 mm deep (class 3), so the columns under and over it share
// one through hardware: kind 6 with at most one hanger hole, kind 7 with
// two or more.
TEST_F(TScheme457, ThroughColumnHardwareOnThePlate) {
    struct TCase {
        Integer Holes;
        double Code;
    };
    for (const TCase& c : std::vector<TCase>{{0, 706}, {1, 706}, {2, 707}}) {
        gMastBeamMetal = std::make_unique<TList_MetalData>();
        BeamRow(1022, 22, 3000, c.Holes);
        const Integer n = Joint(North, 0), u = Joint(Under, 1), o = Joint(Over, 0);
        PlaceMemberHardware457(Model(), Host(4, Plate, 12000), PlateJunction());
        EXPECT_EQ(Rec(n).Values.get(0), 1022) << c.Holes;  // class 3, rank 2, level 0
        EXPECT_EQ(Integer(Rec(n).Partner), Plate);
        EXPECT_DOUBLE_EQ(double(Rec(n).Real161), 3000);
        EXPECT_EQ(Rec(u).Values.get(0), c.Code) << c.Holes;
        EXPECT_EQ(Rec(u).Values.get(1), 1);
        EXPECT_EQ(Rec(o).Values.get(0), c.Code);
        EXPECT_EQ(Rec(o).Values.get(1), 2);
        EXPECT_EQ(Rec(o).Values.get(2), 0);  // along x
        EXPECT_EQ(Integer(Rec(u).Partner), Under);  // owner unchanged
    }
}

TEST_F(TScheme457, ThroughHardwareTooWeakReportsRow80Once) {
    // Column 3 (Under) needs 8 kN at its head; kind 6 carries 6 kN.
    HeadTension(3, 8000);
    const Integer u = Joint(Under, 1), o = Joint(Over, 0);
    PlaceMemberHardware457(Model(), Host(4, Plate, 12000, 1), PlateJunction());
    PlaceMemberHardware457(Model(), Host(4, Plate, 12000, 1), PlateJunction());
    EXPECT_EQ(Rec(u).Values.get(0), -1);
    EXPECT_EQ(Rec(o).Values.get(0), -1);
    EXPECT_EQ(ErrorsOfRow(80), 1);
    // Without the option the force is not checked.
    PlaceMemberHardware457(Model(), Host(4, Plate, 12000, 0), PlateJunction());
    EXPECT_EQ(Rec(u).Values.get(0), 706);
}

// The girder: 240 mm deep (class 7), no through hardware; each column its
// own kind, checked against the force.
TEST_F(TScheme457, SingleColumnHardwareByForce) {
    const Integer lo = Column({100000, 0}, 1, 2), hi = Column({100000, 0}, 2, 3);
    S.ColumnMetalDefault2 = 702;  // column below: kind 2
    struct TCase {
        double Need;
        double Code;
        int Row82;
    };
    // Kind 2 carries 2 kN; 5 kN takes the weakest kind that carries it (5);
    // 200 kN none: row 82.
    for (const TCase& c : std::vector<TCase>{{1500, 702, 0}, {5000, 705, 0}, {200000, -1, 1}}) {
        Results.ColmJoints.Clear();
        Errors.Clear();
        HeadTension(P.M->Columns.Count() - 1, c.Need);
        const Integer a = Joint(lo, 1), b = Joint(hi, 0);
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        it.Pos = 94750;
        it.MemberId = {0, 0, lo, hi};
        it.MemberEnd = {0, 0, 1, 0};
        PlaceMemberHardware457(Model(), Host(4, P.Girder, 24000, 1), list);
        EXPECT_EQ(Rec(a).Values.get(0), c.Code) << c.Need;
        EXPECT_EQ(Rec(b).Values.get(0), 701) << c.Need;  // no default for category 1, no force
        EXPECT_EQ(ErrorsOfRow(82), c.Row82) << c.Need;
    }
}

// Scheme 7 on deep hosts: a host 380 mm deep cannot take a 400 mm beam
// (row 131); both 360 or more and 90 mm apart: row 134.
TEST_F(TScheme457, Scheme7DepthRules) {
    struct TCase {
        double Host, Member;
        int Row;
        double Code;
    };
    const std::vector<TCase> cases = {
        {38000, 40000, 131, -1}, {40000, 42000, 132, -1}, {44000, 45000, 133, -1},
        {45000, 36000, 134, -1}, {38000, 36000, 0, 1042},  {40000, 40000, 0, 1043},
    };
    for (const TCase& c : cases) {
        Errors.Clear();
        const Integer host = P.AddBeamAt({0, 1000000}, {364000, 1000000}, c.Host);
        const Integer side = P.AddBeamAt({182000, 1005250}, {182000, 1200000}, c.Member);
        const Integer r = Joint(side, 0);
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        it.Pos = 182000;
        it.MemberId = {0, side, 0, 0};
        PlaceMemberHardware457(Model(), Host(7, host, c.Host), list);
        PlaceMemberHardware457(Model(), Host(7, host, c.Host), list);
        EXPECT_EQ(Rec(r).Values.get(0), c.Code) << c.Host << "/" << c.Member;
        if (c.Row != 0) {
            EXPECT_EQ(ErrorsOfRow(c.Row), 1) << c.Host << "/" << c.Member;
        } else {
            EXPECT_EQ(Errors.Count(), 0);
        }
    }
}

TEST_F(TScheme457, ObliqueMemberOnAHost) {
    BeamRow(1109, 109, 3000, 0);  // a kind key: oblique keys in use
    const Integer slant = P.AddBeamAt({182000, 605250}, {282000, 705250}, 24000);
    const Integer r = Joint(slant, 0);
    PlaceMemberHardware457(Model(), Host(4, Plate, 12000), PlateJunction(slant));
    EXPECT_EQ(Rec(r).Values.get(0), 1115);
}

TEST_F(TScheme457, EndPlacers) {
    const Integer w = Joint(P.West, 1);
    PlaceEndHardware45(Model(), 1, true, P.East, P.West);
    EXPECT_EQ(Rec(w).Values.get(0), 1001);
    EXPECT_EQ(Rec(w).Values.get(1), 1);
    EXPECT_EQ(Integer(Rec(w).Partner), P.East);
    EXPECT_DOUBLE_EQ(double(Rec(w).Real161), 0);
    // Scheme 7: the two beams are equally long; from the midpoint of their
    // midpoints the west one lies at 180°, the east one at 0°: the west
    // keeps key 1, the east takes key 2.
    const Integer e = Joint(P.East, 0);
    PlaceEndHardware7(Model(), 1, P.East, P.West);
    PlaceEndHardware7(Model(), 0, P.West, P.East);
    EXPECT_EQ(Rec(w).Values.get(0), 1001);
    EXPECT_EQ(Rec(e).Values.get(0), 1002);
    EXPECT_DOUBLE_EQ(double(Rec(e).Real161), 3000);
    // The longer one gets key 1.
    const Integer longer = P.AddBeamAt({364000, 300000}, {900000, 300000}, 24000);
    PlaceEndHardware7(Model(), 0, longer, P.East);
    EXPECT_EQ(Rec(e).Values.get(0), 1002);
}

TEST_F(TScheme457, StackedColumnsTakeTheDefaultOrKind8) {
    const Integer lo = Joint(Under, 1), up = Joint(Over, 0);
    PlaceColumnEndKind8(Model(), S, Under, 900, Over);
    EXPECT_EQ(Rec(lo).Values.get(0), 708);
    EXPECT_EQ(Rec(lo).Values.get(1), 1);
    EXPECT_EQ(Rec(lo).Values.get(2), 1);
    EXPECT_EQ(Rec(up).Values.get(1), 2);
    S.ColumnMetalDefault2 = 702;
    PlaceColumnEndKind8(Model(), S, Under, 0, Over);
    EXPECT_EQ(Rec(up).Values.get(0), 702);
    EXPECT_EQ(Rec(up).Values.get(2), 0);
}

TEST_F(TScheme457, Scheme7ColumnWithShallowMembersOnTwoAxes) {
    const Integer a = P.AddBeamAt({5250, 0}, {100000, 0}, 12000);
    const Integer b = P.AddBeamAt({0, 5250}, {0, 100000}, 12000);
    const Integer ra = Joint(a, 0), rb = Joint(b, 0);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    it.Pos = 300000;
    it.MemberId = {a, b, 0, 0};
    CheckColumnLevels457(Model(), 7, S, &Errors, list, P.Col[0]);
    EXPECT_EQ(ErrorsOfRow(145), 1);
    EXPECT_EQ(Rec(ra).Values.get(0), -1);
    EXPECT_EQ(Rec(rb).Values.get(0), -1);
    // Scheme 4: keys by rank, plus the side flag of face 0 with 柱勝ち負け 1.
    S.ColumnWinLose = 1;
    BeamRow(1021, 21, 3000, 0);
    const Integer c = P.AddBeamAt({5250, 0}, {100000, 0}, 21000);
    const Integer d = P.AddBeamAt({0, 5250}, {0, 100000}, 21000);
    const Integer rc = Joint(c, 0), rd = Joint(d, 0);
    it.MemberId = {c, d, 0, 0};
    CheckColumnLevels457(Model(), 4, S, &Errors, list, P.Col[0]);
    EXPECT_EQ(Rec(rc).Values.get(0), 1021);
    EXPECT_EQ(Rec(rd).Values.get(0), 1020);
    EXPECT_EQ(Integer(Rec(rc).Partner), P.Col[0]);
}

TEST_F(TScheme457, HeadUnderAHipGetsARecord) {
    // A hip over the west column: its underside below the column top, its
    // top above it.
    TRosuRec r{};
    r.Kind = kKindSumigi;
    r.Floor = 2;
    r.P1 = {-50000, -50000};
    r.P2 = {50000, 50000};
    r.Z1 = r.Z2 = 5000;
    r.Width = 10500;
    r.Depth = 12000;
    AddRosu(Model(), r, false);
    SetMemberEndJointNo(Model(), P.Col[0], 1, 0);
    int32_t side = 0;
    EXPECT_EQ(HipValleyOverColumn(Model(), P.Col[0], side), 100);
    PlaceHipValleyHead45(Model(), S, P.Col[0], 900);
    Integer no = 0;
    GetMemberEndJointNo(Model(), P.Col[0], 1, no);
    ASSERT_GT(FindKanaRec(Model(), no), 0);
    EXPECT_EQ(Rec(no).Values.get(0), 800);  // kind 100
    EXPECT_EQ(Rec(no).Values.get(1), 2);
    EXPECT_EQ(Rec(no).Values.get(2), 1);
    EXPECT_EQ(Integer(Rec(no).Partner), 0);
    // The east column has no hip over it: nothing is created.
    SetMemberEndJointNo(Model(), P.Col[1], 1, 0);
    PlaceHipValleyHead45(Model(), S, P.Col[1], 0);
    GetMemberEndJointNo(Model(), P.Col[1], 1, no);
    EXPECT_EQ(FindKanaRec(Model(), no), 0);
}

}  // namespace

namespace {

// Through the driver: the east column carries nothing but a hip rafter; its
// head gets a record and the column hardware of kind 100.
TEST_F(TScheme457, DriverGivesTheHipHeadItsHardware) {
    TRosuRec r{};
    r.Kind = kKindSumigi;
    r.Floor = 2;
    r.P1 = {314000, -50000};
    r.P2 = {414000, 50000};
    r.Z1 = r.Z2 = 5000;
    r.Width = 10500;
    r.Depth = 12000;
    AddRosu(Model(), r, false);
    SetMemberEndJointNo(Model(), P.Col[1], 1, 0);
    TColmRec c = P.M->Columns[2];
    c.Mark = 1;
    P.M->Columns[2] = c;
    Settings.Maker(4, {});
    InstallScheme457Family();
    TNullProgressWindow progress;
    PlaceMetalsByType(Model(), 4, S, 0, nullptr, progress);
    for (int k : {4, 5, 7}) SetHardwareSchemeFamily(k, nullptr);
    Integer no = 0;
    GetMemberEndJointNo(Model(), P.Col[1], 1, no);
    ASSERT_GT(FindKanaRec(Model(), no), 0);
    EXPECT_EQ(Rec(no).Values.get(0), 800);
    EXPECT_EQ(Rec(no).Values.get(1), 2);
}

}  // namespace

namespace {

// Through the driver on the portal: the 210 mm beam butting into the 240 mm
// girder at mid-span, level with it and with no column under it. Scheme 4
// keys it by depth (rank 2, no column below: variant 0 → 20), scheme 7 by
// its rank alone (rank 2 → 22).
TEST_F(TScheme457, DriverKeysTheBeamIntoTheGirder) {
    for (int scheme : {4, 7}) {
        const std::array<Double, 3> v{-1, 0, 0};
        const Integer no = AddKanaRec(Model(), P.Beam, 1, 0, v, 0, 0, 0, 0, 0, 0, 0, 0);
        SetMemberEndJointNo(Model(), P.Beam, 0, no);
        TBeamRec g = P.M->Beams[1];
        g.Mark = 1;
        P.M->Beams[1] = g;
        Settings.Maker(scheme, {});
        InstallScheme457Family();
        TNullProgressWindow progress;
        PlaceMetalsByType(Model(), scheme, S, 0, nullptr, progress);
        for (int k : {4, 5, 7}) SetHardwareSchemeFamily(k, nullptr);
        EXPECT_EQ(Rec(no).Values.get(0), scheme == 4 ? 1020 : 1022) << scheme;
        EXPECT_EQ(Integer(Rec(no).Partner), P.Girder);
        EXPECT_DOUBLE_EQ(double(Rec(no).Real161), 3000);
    }
}

}  // namespace
