/*
 * Checks how column and beam hardware is chosen under scheme 9, from single functions up to a full
 * driver run. The fixture fills small hardware masters and a portal model; tests then register
 * forces or N values, call a placer or check, and read the result back through the joint record at
 * a member's end. Required forces reach the check through Results, unmet ones come back as a row
 * number or a line in Errors. Lengths are in hundredths of a millimetre, so 21000 is a 210 mm deep
 * beam.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_nvalues.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "joints/hardware/placement_driver.h"
#include "joints/schemes/scheme9.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/tables/model_appends.h"
#include "platform/progress.h"

namespace {

// Column hardware 800 + kind: kind 1 carries N 0.5 / 2 kN, kind 2 N 1.0 /
// 5 kN, kind 3 N 2.0 / 10 kN, kind 4 N 3.0 / 20 kN.
class TScheme9 : public ::testing::Test {
protected:
    TJointSettings Settings;
    TPortal P;
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Beam{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> Size{gMastMetalSize, std::make_unique<TList_MastGeneral>()};
    // Must stay declared after P, because its initializer reads P.M and members are initialized in
    // declaration order. Value 1 makes the checks compare tensions; the N-value test overrides it
    // with 2.
    TScopedGlobal<uint8_t> Kind{P.M->CalcKind, 1};
    TKeisanMain Results;
    TStringList Errors;
    TMetalPlaceSettings S;

    TScheme9() {
        // Each row is kind, N value, tension in newtons. Both capacities rise with the kind, so
        // the weakest sufficient kind is also the lowest sufficient number.
        const std::vector<std::array<double, 3>> rows = {{1, 0.5, 2000}, {2, 1.0, 5000}, {3, 2.0, 10000}, {4, 3.0, 20000}};
        for (const auto& r : rows) {
            TMetalData m;
            m.SetCode(800 + Integer(r[0]));
            m.SetInt(10, Integer(r[0]));
            m.SetFloat(0, r[1]);
            m.SetInt2(2, Integer(r[2]));
            gMastColmMetal->AddCopy(m);
        }
        // A 210 mm beam falls in class 2 and a 240 mm beam in class 3. The beam keys below are ten
        // times the class, plus 0 or 1 for the variant, so class 3 variant 1 is key 31, code 131.
        AddMetalSizeClass(2, 200, 230);
        AddMetalSizeClass(3, 230, 260);
        for (Integer k : {1, 2, 3, 20, 21, 30, 31}) {
            TMetalData b;
            b.SetCode(100 + k);
            b.SetInt(12, k);
            b.SetInt(4, 3000);
            gMastBeamMetal->AddCopy(b);
        }
    }
    // Required tension at the head (or foot) of column I (1-based).
    void Tension(int32_t I, bool Head, double T) {
        // Adds a record without replacing an earlier one for the same column, so a test that loops
        // over forces has to clear ColmJoints before each call.
        auto j = std::make_unique<TColmJoint>(0);
        j->SetOfsIndex(OfsAddress(kBaseColumn, I));
        j->SetStorey(1);
        j->DataY->Plus->SetRequiredT(Head ? 1 : 0, T);
        Results.ColmJoints.Add(std::move(j));
        Results.SetCalculated(1);
    }
    // Counterpart of Tension for N values: it sets the x direction of storey 1 only, and likewise
    // appends, so loops clear NValues first.
    void NValue(int32_t I, double N) {
        auto n = std::make_unique<TKeisanNValue>();
        n->SetColumnIndex(I);
        auto d = std::make_unique<TKeisanNValueData>();
        d->SetStorey(1);
        d->DirX->SetNValue(N);
        n->Storeys.Add(std::move(d));
        Results.NValues.Add(std::move(n));
        Results.SetCalculated(1);
    }
    static TKanaRec Rec(Integer No) {
        TKanaRec k{};
        CopyKanaRec(Model(), No, k);
        return k;
    }
    // Looks the number up afresh, since the placers may create the record themselves and the test
    // then has no number of its own to hold on to.
    static Integer EndJoint(Integer Member, Byte End) {
        Integer no = 0;
        GetMemberEndJointNo(Model(), Member, End, no);
        return no;
    }
    // Counts messages whose row number stands near the front: the tag with its commas must start
    // within the first six characters, so the same number later in the text does not count.
    int ErrorsOfRow(int Row) const {
        int n = 0;
        const std::string tag = "," + std::to_string(Row) + ",";
        for (int i = 0; i < Errors.Count(); ++i)
            if (Errors[i].find(tag) != std::string::npos && Errors[i].find(tag) < 6) ++n;
        return n;
    }
};

TEST_F(TScheme9, ForceCheckKeepsChoosesOrReports) {
    struct TCase {
        double Tension;
        bool Locked;
        int32_t Kind;
        int Row;
    };
    // Each case starts from kind 2. For 8 kN its 5 kN is too little and kind 3 with 10 kN is the
    // first that suffices; 50 kN exceeds even kind 4, so the kind becomes 0 and a row is reported.
    const std::vector<TCase> cases = {
        {4000, false, 2, 0},   // kind 2 carries 5 kN: kept
        {8000, false, 3, 0},   // the weakest that carries 8 kN
        {15000, false, 4, 0},
        {50000, false, 0, 135},
        {8000, true, 2, 139},  // locked: kept, reported
    };
    for (const TCase& c : cases) {
        Results.ColmJoints.Clear();
        Tension(1, true, c.Tension);
        int32_t kind = 2;
        int row = 0;
        ForceCheck9(Model(), Results, P.Col[0], true, kind, 3, c.Locked, 1, [&](Byte R) { row = R; });
        EXPECT_EQ(kind, c.Kind) << c.Tension;
        EXPECT_EQ(row, c.Row) << c.Tension;
    }
    // A column without results keeps its kind.
    int32_t kind = 2;
    // Only column 1 has a force registered, so the second column finds no requirement; row stays 0
    // because the callback is not called.
    int row = 0;
    ForceCheck9(Model(), Results, P.Col[1], true, kind, 3, false, 1, [&](Byte R) { row = R; });
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(row, 0);
}

TEST_F(TScheme9, ForceCheckByNValue) {
    TScopedGlobal<uint8_t> nvalue{P.M->CalcKind, 2};
    struct TCase {
        double N;
        bool Locked;
        int32_t Kind;
        int Row;
    };
    // N 2.5 passes over kind 3 (2.0) and takes kind 4 (3.0), while 5 is beyond them all. The rows
    // differ from those of the tension check: 82 instead of 135, and 138 instead of 139 when
    // locked.
    for (const TCase& c : std::vector<TCase>{{0.9, false, 2, 0}, {2.5, false, 4, 0}, {5, false, 0, 82}, {2.5, true, 2, 138}}) {
        Results.NValues.Clear();
        NValue(1, c.N);
        int32_t kind = 2;
        int row = 0;
        ForceCheck9(Model(), Results, P.Col[0], true, kind, 3, c.Locked, 1, [&](Byte R) { row = R; });
        EXPECT_EQ(kind, c.Kind) << c.N;
        EXPECT_EQ(row, c.Row) << c.N;
    }
}

// The girder over a column at x = 1000 mm with one standing on it; a
// 105 x 210 beam butting in from the north. Beam ends and column ends
// without a joint record get one.
TEST_F(TScheme9, HostPlacerCreatesRecordsAndChecksForces) {
    auto column = [&](TPoint2D At, Byte Lo, Byte Hi) {
        TColmRec c{};
        c.Pos = At;
        c.Width = c.Depth = 10500;
        c.ColmType = 1;
        c.FloorLo = Lo;
        c.FloorHi = Hi;
        return OfsBaseValue(kBaseColumn) + P.M->Columns[AddColm(Model(), c, false)].ID;
    };
    const Integer under = column({100000, 0}, 1, 2), over = column({100000, 0}, 2, 3);
    const Integer side = P.AddBeamAt({100000, 5250}, {100000, 200000}, 21000);
    // Clearing both ends forces the placer to create the records; a number left from adding the
    // members would hide a failure to do so.
    for (Integer m : {under, over, side}) {
        SetMemberEndJointNo(Model(), m, 0, 0);
        SetMemberEndJointNo(Model(), m, 1, 0);
    }
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    // Measured from the girder's start at x = 52.5 mm, the column's east-side face: 52.5 + 947.5 =
    // 1000 mm, the centre of the two columns.
    it.Pos = 94750;
    it.MemberId = {0, side, under, over};
    // The lower column meets the girder with its head (end 1), the upper column and the side beam
    // with end 0.
    it.MemberEnd = {0, 0, 1, 0};
    // Column 3 (under) needs 50 kN at its head: nothing carries it.
    Tension(3, true, 50000);
    // The second run meets the records made by the first and must neither change the outcome nor
    // report row 135 again.
    for (int run = 0; run < 2; ++run) PlaceHostMetals9(Model(), P.Girder, 0, list, 1, &Results, &Errors);
    const TKanaRec b = Rec(EndJoint(side, 0));
    EXPECT_EQ(int(b.Code), 1);
    EXPECT_EQ(b.Values.get(0), 120);  // class 2 × 10
    EXPECT_EQ(Integer(b.Partner), P.Girder);
    EXPECT_EQ(int(b.Byte1), 1);  // its slot
    const TKanaRec u = Rec(EndJoint(under, 1));
    EXPECT_EQ(u.Values.get(0), -1);  // kind 0: no hardware
    EXPECT_EQ(ErrorsOfRow(135), 1);
    const TKanaRec o = Rec(EndJoint(over, 0));
    EXPECT_EQ(o.Values.get(0), 802);  // floor 2, not a through column
    EXPECT_EQ(o.Values.get(2), 0);
    // The side junction is this one: T1, T2 from the column's centre.
    EXPECT_DOUBLE_EQ(double(o.Real145), 5250 + 94750 - 100000);
    EXPECT_DOUBLE_EQ(double(o.Real153), 0);
}

TEST_F(TScheme9, ColumnFacesByClassAndWinLose) {
    for (int wl : {0, 1}) {
        // The beams differ in depth, so the class digit (2 or 3) and the variant digit can be told
        // apart. ColumnWinLose decides which face gets variant 1: the second beam for 0, the first
        // for 1.
        const Integer a = P.AddBeamAt({5250, 0}, {100000, 0}, 21000);
        const Integer b = P.AddBeamAt({0, 5250}, {0, 100000}, 24000);
        SetMemberEndJointNo(Model(), a, 0, 0);
        SetMemberEndJointNo(Model(), b, 0, 0);
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        it.Pos = 300000;
        it.MemberId = {a, b, 0, 0};
        S.ColumnWinLose = wl;
        PlaceColumnMetals9(Model(), S, P.Col[0], list);
        EXPECT_EQ(Rec(EndJoint(a, 0)).Values.get(0), wl == 1 ? 121 : 120);
        EXPECT_EQ(Rec(EndJoint(b, 0)).Values.get(0), wl == 1 ? 130 : 131);
        EXPECT_EQ(int(Rec(EndJoint(b, 0)).Byte1), 1);
    }
}

TEST_F(TScheme9, OutlineTests) {
    // A square outline of the first floor, 0..3640 mm.
    TPerimeterRec r{};
    r.RegionKind = 0;
    r.Floor = 1;
    // The first point is repeated at the end to close the outline, and attrs holds one entry per
    // point, the repeated one included.
    const std::vector<TPoint2D> pts = {{0, 0}, {364000, 0}, {364000, 364000}, {0, 364000}, {0, 0}};
    const std::vector<Byte> attrs(pts.size(), 0);
    AddPerimeter(Model(), r, pts, attrs);
    auto column = [&](TPoint2D At, Byte Lo, Byte Hi) {
        TColmRec c{};
        c.Pos = At;
        c.Width = c.Depth = 10500;
        c.FloorLo = Lo;
        c.FloorHi = Hi;
        return AddColm(Model(), c, false);
    };
    // 49 mm from the edge counts as near and 51 mm does not; the column at x = -49 mm below shows
    // that the distance works outside the outline as well.
    const int32_t edge = column({182000, 4900}, 1, 2), off = column({182000, 5100}, 1, 2);
    EXPECT_TRUE(IsNearOutlineEdge(Model(), edge));
    EXPECT_FALSE(IsNearOutlineEdge(Model(), off));
    EXPECT_TRUE(IsNearOutlineEdge(Model(), column({-4900, 182000}, 1, 2)));
    EXPECT_FALSE(IsFreeCornerColumn(Model(), edge));  // first floor
}

// Scheme 9 through the driver: the hold-downs entered by hand are gone,
// the stacked columns get column hardware.
TEST_F(TScheme9, RunStartsWithoutHoldDowns) {
    Settings.Maker(9, {});
    for (int i = 0; i < 2; ++i) {
        THoldDownRec h{};
        h.HardwareCode = 5 + i;
        h.LowerColumnID = P.M->Columns[1].ID;
        AddHoldDown(Model(), h);
    }
    // Stops here if the setup failed, as the zero count expected after the run would otherwise
    // prove nothing.
    ASSERT_EQ(P.M->HoldDowns.Count(), 2);
    // Pos stays at zero, which puts this column directly on the portal's first one and makes the
    // pair a stack.
    TColmRec c{};
    c.Width = c.Depth = 10500;
    c.ColmType = 1;
    c.FloorLo = 2;
    c.FloorHi = 3;
    const Integer upper = OfsBaseValue(kBaseColumn) + P.M->Columns[AddColm(Model(), c, false)].ID;
    TColmRec lo = P.M->Columns[1];
    lo.Mark = 1;
    // lo is a copy, so the mark reaches the model only through this assignment.
    P.M->Columns[1] = lo;
    InstallScheme9Family();
    TNullProgressWindow progress;
    PlaceMetalsByType(Model(), 9, S, 0, &Errors, progress);
    // The family is registered globally; taking it out again keeps it from leaking into tests that
    // run later in the same process.
    SetHardwareSchemeFamily(9, nullptr);
    EXPECT_EQ(P.M->HoldDowns.Count(), 0);
    EXPECT_EQ(Rec(EndJoint(P.Col[0], 1)).Values.get(0), 802);
    EXPECT_EQ(Rec(EndJoint(upper, 0)).Values.get(0), 802);
    EXPECT_EQ(Rec(EndJoint(upper, 0)).Values.get(1), 2);
}

}  // namespace
