#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "joints/schemes/scheme6.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"

namespace {

// Hangers: keys 21/22 (rank 2) 150 mm long with the first hole 30 mm under
// the reference, code 200 + key. Column kinds 1..6 → 600 + kind, except
// kind 5, which the master lacks.
class TScheme6 : public ::testing::Test {
protected:
    TJointSettings Settings;
    TPortal P;
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Beam{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> Size{gMastMetalSize, std::make_unique<TList_MastGeneral>()};
    TStringList Errors;
    TMetalPlaceSettings S;

    TScheme6() {
        for (Integer key : {1, 21, 22}) {
            TMetalData r;
            r.SetCode(200 + key);
            r.SetInt(12, key);
            r.SetInt(9, 2);
            r.SetInt(15, 15000);
            r.SetInt(4, 2500);
            r.SetPosA(0, {0, 30, 0});
            gMastBeamMetal->AddCopy(r);
        }
        for (Integer kind : {1, 2, 3, 4, 6}) {
            TMetalData r;
            r.SetCode(600 + kind);
            r.SetInt(10, kind);
            gMastColmMetal->AddCopy(r);
        }
        AddMetalSizeClass(2, 170, 230);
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
    int ErrorsOfRow(int Row) const {
        int n = 0;
        const std::string tag = "," + std::to_string(Row) + ",";
        for (int i = 0; i < Errors.Count(); ++i)
            if (Errors[i].find(tag) != std::string::npos && Errors[i].find(tag) < 6) ++n;
        return n;
    }
};

TEST_F(TScheme6, FitLowersTheHangerIn60mmSteps) {
    Integer key = 0;
    double t = 0;
    int fit = 0;
    // Host 240, member 210 with its top 30 mm under the host's: t = 4500 −
    // 3000 − 3000 = −1500, raised once to 4500; 4500 + 15000 ≤ 21000 and
    // 7500 + 15000 ≤ 24000.
    EXPECT_FALSE(FitHangerPosition(kKindBeam, 2, 4500, 21000, 24000, -3000, key, t, fit));
    EXPECT_EQ(key, 21);
    EXPECT_DOUBLE_EQ(t, 4500);
    // An 180 mm member: out below it (fit 1).
    EXPECT_TRUE(FitHangerPosition(kKindBeam, 2, 4500, 18000, 24000, -3000, key, t, fit));
    EXPECT_EQ(fit, 1);
    // A shallow host: out below the host (fit 2).
    fit = 0;
    EXPECT_TRUE(FitHangerPosition(kKindBeam, 2, 4500, 30000, 15000, 0, key, t, fit));
    EXPECT_EQ(fit, 2);
    // The second variant from a full key; a rank without hangers: fit 3.
    EXPECT_FALSE(FitHangerPosition(kKindBeam, 22, 7000, 30000, 30000, 0, key, t, fit));
    EXPECT_EQ(key, 22);
    EXPECT_DOUBLE_EQ(t, 4000);
    EXPECT_TRUE(FitHangerPosition(kKindBeam, 3, 4500, 30000, 30000, 0, key, t, fit));
    EXPECT_EQ(fit, 3);
}

// The portal's beam (105 x 210) into the girder (240): placed at 45 mm;
// lowered 60 mm on a 180 mm host it fits nowhere: row 17 once.
TEST_F(TScheme6, HostHangersAndTheReportOnce) {
    const Integer b = Joint(P.Beam, 0);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    it.Pos = 176750;
    it.MemberId = {0, P.Beam, 0, 0};
    it.MemberEnd = {0, 0, 0, 0};
    it.Level = {0, -3000, 0, 0};
    PlaceMemberHardware6(Model(), P.Girder, 24000, 0, list, &Errors);
    EXPECT_EQ(Rec(b).Values.get(0), 221);
    EXPECT_DOUBLE_EQ(double(Rec(b).Real161), 4500);
    EXPECT_EQ(Integer(Rec(b).Partner), P.Girder);
    const Integer c = Joint(P.Beam, 0);
    for (int run = 0; run < 2; ++run) PlaceMemberHardware6(Model(), P.Girder, 18000, 0, list, &Errors);
    EXPECT_EQ(Rec(c).Values.get(0), -1);
    EXPECT_EQ(ErrorsOfRow(17), 1);
    EXPECT_EQ(Errors.Count(), 1);
}

TEST_F(TScheme6, HeadHardwareWithinItsFamily) {
    struct TCase {
        double HeadCode;
        double Depth;
        std::array<Integer, 4> Kinds;
        double Result;
        int Clash;
    };
    const std::vector<TCase> cases = {
        {601, 10500, {21, 0, 1, 0}, 603, 0},   // rank 2 at 105: rule 6; the girder ends level with the top → 3
        {603, 10500, {11, 0, 3, 0}, 602, 0},   // rank 1, 105, nothing above → 2
        {604, 10500, {11, 0, 4, 0}, 604, 0},   // → 5, which the master lacks: kept
        {601, 10500, {11, 0, 1, 1}, 601, 1},   // a column above: pipes clash
        {601, 12000, {12, 0, 1, 0}, 603, 0},   // rank 1, 120, nothing above → 3
        {603, 12000, {12, 0, 3, 1}, 601, 0},   // ... a column above of kind 1 → 1
        {604, 18000, {22, 0, 4, 0}, 606, 0},   // rank 2, 180 → 3 (+3)
        {604, 30000, {0, 0, 4, 0}, 606, 0},    // rule 6 → 3 (+3)
    };
    for (const TCase& c : cases) {
        Errors.Clear();
        const Integer head = Joint(P.Col[0], 1, c.HeadCode);
        const std::array<Integer, 4> recs{0, 0, FindKanaRec(Model(), head), 0};
        AdjustHeadColumnHardware6(Model(), recs, c.Kinds, c.Depth, P.Col[0], &Errors);
        EXPECT_EQ(Rec(head).Values.get(0), c.Result) << c.HeadCode << " " << c.Depth;
        EXPECT_EQ(ErrorsOfRow(15), c.Clash) << c.HeadCode << " " << c.Depth;
    }
    // Kind 7 under a 150 mm host: a column above of kind 8 clashes, of kind 1 not.
    const Integer head = Joint(P.Col[0], 1, 607);
    Errors.Clear();
    AdjustHeadColumnHardware6(Model(), {0, 0, FindKanaRec(Model(), head), 0}, {0, 0, 7, 1}, 15000, P.Col[0], &Errors);
    EXPECT_EQ(Errors.Count(), 0);
    AdjustHeadColumnHardware6(Model(), {0, 0, FindKanaRec(Model(), head), 0}, {0, 0, 7, 8}, 15000, P.Col[0], &Errors);
    EXPECT_EQ(ErrorsOfRow(15), 1);
}

TEST_F(TScheme6, BeamEndLevelWithTheColumnTop) {
    // The girder ends on the west column's east face; its top is level 2,
    // the column's top too.
    EXPECT_TRUE(IsBeamEndOnColumnTop(Model(), P.Col[0]));
    for (int32_t i = 1; i <= P.M->Beams.Count(); ++i) {
        TBeamRec g = P.M->Beams[i];
        if (OfsBaseValue(kBaseBeam) + g.ID != P.Girder) continue;
        g.Z = -1000;
        P.M->Beams[i] = g;
    }
    EXPECT_FALSE(IsBeamEndOnColumnTop(Model(), P.Col[0]));
}

TEST_F(TScheme6, ColumnCornerVariants) {
    // Beams on faces 0 and 1 of the west column at one height: a corner.
    const Integer a = P.AddBeamAt({5250, 0}, {100000, 0}, 21000);
    const Integer b = P.AddBeamAt({0, 5250}, {0, 100000}, 21000);
    for (int wl : {0, 1}) {
        const Integer ra = Joint(a, 0), rb = Joint(b, 0);
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        it.Pos = 255000;
        it.MemberId = {a, b, 0, 0};
        it.MemberEnd = {0, 0, 0, 0};
        S.ColumnWinLose = wl;
        PlaceColumnHardware6(Model(), S, P.Col[0], list, &Errors, {0, 1});
        EXPECT_EQ(Rec(ra).Values.get(0), wl == 0 ? 221 : 222);
        EXPECT_DOUBLE_EQ(double(Rec(ra).Real161), wl == 0 ? 1500 : 4000);
        EXPECT_EQ(Rec(rb).Values.get(0), wl == 0 ? 222 : 221);
        EXPECT_EQ(Integer(Rec(rb).Partner), P.Col[0]);
    }
}

TEST_F(TScheme6, EndAndStacked) {
    const Integer w = Joint(P.West, 1);
    PlaceEndHardware6(Model(), 1, true, P.East, P.West);
    EXPECT_EQ(Rec(w).Values.get(0), 201);
    EXPECT_EQ(Rec(w).Values.get(1), 1);
    EXPECT_DOUBLE_EQ(double(Rec(w).Real161), 2500);
    const Integer lo = Joint(P.Col[0], 1), up = Joint(P.Col[1], 0, 777);
    PlaceStackedHardware6(Model(), P.Col[0], 900, P.Col[1]);
    EXPECT_EQ(Rec(lo).Values.get(0), 601);
    EXPECT_EQ(Rec(lo).Values.get(2), 1);
    EXPECT_EQ(Rec(up).Values.get(0), 777);
    EXPECT_EQ(Rec(up).Values.get(1), 2);
}

}  // namespace
