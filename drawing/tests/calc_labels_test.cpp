// What the calculation decided at columns and beam ends, written beside
// them: texts, their places and colours, on the recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/keisan/keisan_example.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/environment_globals.h"
#include "drawing/overlays/calc_labels.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/tests/overlay_results_fake.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/model_services.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"

namespace {

struct TNames : IModelJointNames {
    std::string JointCodeName(int code) const override { return "J" + std::to_string(code); }
};

TOverlayJointResult Joint(int32_t Kind, std::string Name = {}, std::vector<std::string> Aux = {}) {
    TOverlayJointResult r;
    r.Kind = Kind;
    r.Name = std::move(Name);
    r.Aux = std::move(Aux);
    return r;
}

struct TCalcLabels : ::testing::Test {
    TScopedModel M;
    TRecordingCanvas C;
    TDrawParam P;
    TLabelResults R;
    TNames Names;
    TPoint2D Lead, E1, E2;

    void SetUp() override {
        P.Building = &*M;
        P.Floor = 2;
        P.Scale = 10000;
        TColmRec c{};
        c.ID = 5;
        c.Pos = {100000, 200000};
        M->Columns.Append(c);
        TBeamRec b{};
        b.ID = 9;
        b.Line = {{0, 0}, {300000, 0}};
        M->Beams.Append(b);
        M->JointNames = &Names;
        SetCalcOverlayResults(&R);
    }
    void TearDown() override { SetCalcOverlayResults(nullptr); }

    std::vector<TRecordedCall> Texts() const { return C.CallsOf("TextOut"); }
};

TEST(TJointResultText, KindsNamesAndHardware) {
    TNames names;
    TScopedModel m;
    m->JointNames = &names;
    struct {
        TOverlayJointResult R;
        std::string Text;
    } const cases[] = {
        {Joint(-1, "x", {"a"}), ""},
        {Joint(0), "非表示"},
        {Joint(0, "", {"a"}), "(a)"},
        {Joint(1, "ほぞ"), "ほぞ"},
        {Joint(1, "ほぞ", {"HD-20", "S"}), "ほぞ(HD-20,S)"},
        {Joint(1, ""), "非表示"},
        {Joint(3 + 128), "J3"},  // the code's lower 7 bits
    };
    for (const auto& c : cases) EXPECT_EQ(JointResultText(*m, c.R), c.Text) << c.Text;

    TOverlayBeamJointEnd e;
    e.Kind = 0;
    EXPECT_EQ(BeamJointResultText(*m, e), "");
    e.Kind = 12;
    e.AuxCount = 7;
    EXPECT_EQ(BeamJointResultText(*m, e), "J12(7)");
    e.AuxCount = 0;
    EXPECT_EQ(BeamJointResultText(*m, e), "J12");

    struct {
        double N;
        int Dec;
        std::string Text;
    } const kn[] = {{12345, 3, "12.345"}, {8000, 3, "8"}, {12345.5, 3, "12.346"}, {1234.56, 4, "1.2346"}, {0, 3, "0"}};
    for (const auto& k : kn) EXPECT_EQ(KiloNewtonText(k.N, k.Dec), k.Text) << k.N;
}

TEST_F(TCalcLabels, ColumnLabelsStandRightOfAndAboveTheColumn) {
    R.NEnds[{1, 2}] = {Joint(1, "ほぞ", {"HD-20", "S"}), Joint(1, "かど金")};
    ASSERT_TRUE(DrawColumnCalcLabels(C, 1, 1, P.Scale, {100000, 200000}, 0, 2.5, P, Lead, E1, E2, true));
    const auto t = Texts();
    ASSERT_EQ(t.size(), 2u);
    // Align 3 (h 1, v 3): starts at the point and stands on it; the lower line hangs from it (align 1).
    EXPECT_EQ(t[0].Text, "ほぞ(HD-20,S)");
    EXPECT_EQ(t[0].Align, 3);
    EXPECT_EQ(t[1].Text, "かど金");
    EXPECT_EQ(t[1].Align, 1);
    for (const auto& x : t) {
        EXPECT_DOUBLE_EQ(x.Args[0], 150000);
        EXPECT_DOUBLE_EQ(x.Args[1], 230000);
        EXPECT_DOUBLE_EQ(x.Args[3], 25000);  // height 2.5 × Scale
        EXPECT_EQ(x.FontColor, gEnvColors[177]);
    }
    // The leader from the column and the line between the baselines, in 177.
    const auto lines = C.CallsOf("Line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].Args[0], 100000);
    EXPECT_DOUBLE_EQ(lines[0].Args[1], 200000);
    for (const auto& l : lines) EXPECT_EQ(l.PenColor, gEnvColors[177]);

    // Selected (attribute bit 0x20000): entry 7.
    C.Clear();
    ASSERT_TRUE(DrawColumnCalcLabels(C, 1, 1, P.Scale, {100000, 200000}, 0x20000, 2.5, P, Lead, E1, E2, true));
    EXPECT_EQ(Texts()[0].FontColor, gEnvColors[7]);
}

TEST_F(TCalcLabels, HiddenLinesAndMissingResults) {
    // Kind -1 writes an empty line; kind 0 alone is "非表示", written empty,
    // and two of them suppress the leader.
    R.Joints[{6000005, 2}] = {Joint(-1), Joint(0)};
    EXPECT_TRUE(DrawColumnCalcLabels(C, 0, 1, P.Scale, {0, 0}, 0, 2.5, P, Lead, E1, E2, true));
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Texts()[0].Text, "");
    EXPECT_EQ(Texts()[1].Text, "");
    R.Joints[{6000005, 2}] = {Joint(0), Joint(0)};
    C.Clear();
    EXPECT_FALSE(DrawColumnCalcLabels(C, 0, 1, P.Scale, {0, 0}, 0, 2.5, P, Lead, E1, E2, true));
    EXPECT_EQ(C.Count("Line"), 0);
    // Another storey has no result; not calculated draws nothing at all.
    P.Floor = 1;
    C.Clear();
    EXPECT_FALSE(DrawColumnCalcLabels(C, 0, 1, P.Scale, {0, 0}, 0, 2.5, P, Lead, E1, E2, true));
    P.Floor = 2;
    R.IsCalculated = false;
    R.Joints[{6000005, 2}] = {Joint(1, "ほぞ"), Joint(1, "ほぞ")};
    EXPECT_FALSE(DrawColumnCalcLabels(C, 0, 1, P.Scale, {0, 0}, 0, 2.5, P, Lead, E1, E2, true));
    EXPECT_FALSE(DrawTensionCircle(C, 1, 1, {0, 0}, 10000, P, 0, 1));
    EXPECT_TRUE(C.Calls.empty());
}

TEST_F(TCalcLabels, RequiredTensionTakesTheLargestOfEachCase) {
    TOverlayColmJoint j;
    j.Data[0][0].RequiredT[0] = 12345;
    j.Data[1][1].RequiredT[0] = 8000;
    j.Data[0][1].RequiredT[1] = 4000.5;
    R.Tension[{6000005, 2}] = j;
    ASSERT_TRUE(DrawColumnCalcLabels(C, 2, 1, P.Scale, {0, 0}, 0, 2.5, P, Lead, E1, E2, true));
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Texts()[0].Text, "4.001");   // case 1 above
    EXPECT_EQ(Texts()[1].Text, "12.345");  // case 0 below
}

TEST_F(TCalcLabels, TensionCircleGrowsToHalfTheModule) {
    M->ModuleLength = 91000;
    const double base = 10000, half = 45500;
    struct {
        double N;
        double Radius;  // 0: no circle
    } const cases[] = {{5, half}, {2.5, base + (half - base) / 2}, {0, 0}, {0.00005, 0}};
    for (const auto& c : cases) {
        TOverlayNValue v;
        v.Column = 1;
        v.ShikuN[0] = c.N / 2;
        v.ShikuN[1] = c.N;  // the larger of foot and head
        R.NVals[2] = {v};
        C.Clear();
        EXPECT_EQ(DrawTensionCircle(C, 0, 1, {0, 0}, base, P, 0, 1), c.Radius > 0) << c.N;
        if (c.Radius <= 0) {
            EXPECT_TRUE(C.Calls.empty());
            continue;
        }
        const auto arcs = C.CallsOf("Arc");
        ASSERT_FALSE(arcs.empty());
        EXPECT_NEAR(arcs.back().Args[2], c.Radius, 1e-9) << c.N;
        EXPECT_EQ(arcs.back().PenColor, gEnvColors[181]);
        EXPECT_GT(C.Count("Line"), 0);  // the hatch
    }
    // From the tension: 50 kN reach half the module.
    TOverlayColmJoint j;
    j.Data[1][0].RequiredT[1] = 50000;
    R.Tension[{6000005, 2}] = j;
    C.Clear();
    ASSERT_TRUE(DrawTensionCircle(C, 1, 1, {0, 0}, base, P, 0, 1));
    EXPECT_NEAR(C.CallsOf("Arc").back().Args[2], half, 1e-9);
}

TEST_F(TCalcLabels, BeamEndLabelAndColumnLoads) {
    TOverlayBeamJointEnd e;
    e.Set = true;
    e.Kind = 12;
    e.AuxCount = 7;
    e.RequiredTN[0] = 3500;
    e.RequiredTN[1] = 4200.25;
    R.BeamEnds[{2000009, 1}] = e;
    // A beam along X: the text turned 90°, 300 mm out from its end at 0°: below.
    ASSERT_TRUE(DrawBeamEndCalcLabel(C, 0, 1, P.Scale, 1, {300000, 0}, 0, 2.5, 300, P, Lead, E1, E2, true));
    auto t = Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Text, "J12(7)");
    EXPECT_DOUBLE_EQ(t[0].Args[0], 330000);
    EXPECT_NEAR(t[0].Args[2], M_PI / 2, 1e-12);
    EXPECT_EQ(t[0].Align, 4);  // centred, hanging below
    EXPECT_EQ(t[0].FontColor, gEnvColors[10]);
    C.Clear();
    ASSERT_TRUE(DrawBeamEndCalcLabel(C, 1, 1, P.Scale, 1, {300000, 0}, M_PI / 2, 2.5, 300, P, Lead, E1, E2, true));
    EXPECT_EQ(Texts()[0].Text, "4200.25");
    EXPECT_EQ(Texts()[0].Align, 6);  // above
    // The other end has no result.
    EXPECT_FALSE(DrawBeamEndCalcLabel(C, 0, 1, P.Scale, 0, {0, 0}, 0, 2.5, 300, P, Lead, E1, E2, true));

    TOverlayColumnLoads l;
    l.Dead = 12345.67;
    l.Live = 2000;
    l.Snow = 0;
    R.Loads[{6000005, 2}] = l;
    C.Clear();
    DrawColumnLoadLabels(C, 1, {0, 0}, P.Scale, 0, 2, P);
    t = Texts();
    ASSERT_EQ(t.size(), 3u);
    const std::string want[] = {"S:0", "P:2", "G:12.3457"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(t[static_cast<size_t>(k)].Text, want[k]);
        EXPECT_DOUBLE_EQ(t[static_cast<size_t>(k)].Args[1], k * 20000.0);
        EXPECT_EQ(t[static_cast<size_t>(k)].FontColor, gEnvColors[14]);
    }
}

TEST_F(TCalcLabels, BeamEndWithoutAResultShowsTheModelJoint) {
    const Integer j = AddKanaRec(Model(), 0, 19, 0, {}, 0, 0, 0, -1, -1, 0, 0, 0);
    M->Beams[1].JointNo2 = j;
    M->Beams[1].EndFlags2 = 1;  // locked
    ASSERT_TRUE(DrawBeamEndCalcLabel(C, 0, 1, P.Scale, 1, {300000, 0}, 0, 2.5, 300, P, Lead, E1, E2, true));
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].Text, "J19");
    EXPECT_EQ(Texts()[0].FontColor, gEnvColors[188]);
    EXPECT_DOUBLE_EQ(Lead.X, 330000);
    // A beam drawn backwards: the record's far end is its start in the
    // normal direction, so that end's selection bit colours it.
    M->Beams[1].Line = {{300000, 0}, {0, 0}};
    M->Beams[1].Flags = 0x20000;
    C.Clear();
    ASSERT_TRUE(DrawBeamEndCalcLabel(C, 0, 1, P.Scale, 1, {0, 0}, 0, 2.5, 300, P, Lead, E1, E2, true));
    EXPECT_EQ(Texts()[0].Text, "J19");
    EXPECT_EQ(Texts()[0].FontColor, gEnvColors[7]);
    // No joint at the other end; nothing at all before a calculation.
    C.Clear();
    EXPECT_FALSE(DrawBeamEndCalcLabel(C, 0, 1, P.Scale, 0, {300000, 0}, 0, 2.5, 300, P, Lead, E1, E2, true));
    R.IsCalculated = false;
    EXPECT_FALSE(DrawBeamEndCalcLabel(C, 0, 1, P.Scale, 1, {0, 0}, 0, 2.5, 300, P, Lead, E1, E2, true));
    EXPECT_TRUE(Texts().empty());
}

// A label names its legend after the hardware of its end; a label that
// lists auxiliary hardware in brackets adds the bracket's legend, once
// however many labels show one.
TEST_F(TCalcLabels, LabelsRegisterTheirLegendsOnce) {
    TScopedGlobal<std::unique_ptr<TList_MetalData>> metal(gMastColmMetal, std::make_unique<TList_MetalData>());
    for (const auto& [code, name] : {std::pair<Integer, const char*>{802, "HD-20"}, {803, "かど金C"}}) {
        TMetalData hw;
        hw.SetCode(code);
        hw.Name = name;
        gMastColmMetal->AddCopy(hw);
    }
    for (const auto& [joint, code] : {std::pair<Integer, double>{21, 802}, {22, 803}}) {
        TKanaRec k{};
        k.JointNo = joint;
        k.Code = 1;  // a hardware joint
        k.Values.set(0, code);
        M->Kana.Append(k);
    }
    M->Columns[1].JointNo2 = 21;  // head
    M->Columns[1].JointNo1 = 22;  // foot
    gKeisanExample.Clear();
    R.NEnds[{1, 2}] = {Joint(1, "ほぞ", {"S"}), Joint(1, "かど金")};
    for (int k = 0; k < 2; ++k)
        ASSERT_TRUE(DrawColumnCalcLabels(C, 1, 1, P.Scale, {100000, 200000.0 * k}, 0, 3, P, Lead, E1, E2, true));
    TOverlayBeamJointEnd e;
    e.Set = true;
    e.Kind = 12;
    e.AuxCount = 2;
    R.BeamEnds[{2000009, 0}] = e;
    R.BeamEnds[{2000009, 1}] = e;
    for (int end = 0; end < 2; ++end)
        ASSERT_TRUE(DrawBeamEndCalcLabel(C, 0, 1, P.Scale, end, {300000.0 * end, 0}, 0, 2.5, 300, P, Lead, E1, E2,
                                         true));
    gKeisanExample.DeleteUnnamed();
    // In report order: the two texts by their own order ("か" before "ほ"),
    // each named by its end's hardware, then the two bracket legends.
    struct {
        const char* Name;
        uint8_t Kind;
        const char* Text;
        int32_t Height;
    } const expected[] = {{"かど金C", 23, "かど金", 3}, {"HD-20", 23, "ほぞ(S)", 3}, {"補助金物", 29, "( )", 3},
                          {"補助金物数", 30, "( )", 3}};
    ASSERT_EQ(gKeisanExample.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const TKeisanExample& f = *gKeisanExample.GetItem(i);
        EXPECT_EQ(f.Name, expected[i].Name);
        EXPECT_EQ(f.Kind, expected[i].Kind);
        ASSERT_EQ(f.Items.Count(), 1) << f.Name;
        const TKeisanExampleZumen& z = *f.Items.GetItem(0);
        EXPECT_EQ(z.Kind, cExampleText);
        EXPECT_EQ(z.Text, expected[i].Text);
        EXPECT_EQ(z.StyleB, expected[i].Height);
        EXPECT_DOUBLE_EQ(z.X1, 0);
        EXPECT_DOUBLE_EQ(z.Y1, 0);
    }
    gKeisanExample.Clear();
}

}  // namespace
