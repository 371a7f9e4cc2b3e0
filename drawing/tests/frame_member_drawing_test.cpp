// Beams, sills and sleepers drawn from their end shapes, with their joint
// figures, bolts and hardware strips, on the recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/masters/general_masters.h"
#include "core/keisan/keisan_example.h"
#include "core/masters/master_catalogue.h"
#include "drawing/elements/bolt_drawing.h"
#include "drawing/elements/frame_member_drawing.h"
#include "drawing/pass/joint_labels.h"
#include "geometry/key_guard.h"
#include "model/access/joint_store.h"
#include "model/outlines/member_end_shape.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/recording_canvas.h"

namespace {

// Draws beams, sleepers, sills, bolts and hardware strips from a small hand-made model onto a
// recording canvas, then compares the recorded lines, polygons, arcs and texts with coordinates
// worked out by hand. The tests append records to the model and joints to its Kana table, call one
// drawing function and look up its calls by end points. Coordinates run at 100 units to the
// millimetre, so a 105 mm beam is 10500 wide. The metal catalogue, environment settings and figure
// list are globals shared with the drawing code, so the fixture prepares them before a test and
// puts them back or clears them afterwards.
struct TFrameFixture : ::testing::Test {
    TScopedModel M;
    TRecordingCanvas C;
    TDrawParam P;
    // Copied when the fixture is constructed, before any test body can change a setting such as
    // PairedBeamScale.
    TEnvSettings SavedEnv = gEnvSettings;
    std::unique_ptr<TList_MetalData> SavedMetal;

    void SetUp() override {
        P.Building = &*M;
        P.WorldRect = {-100000, -100000, 100000, 100000};
        P.PixelSize = {200, 200};
        P.Scale = 10000;
        for (auto& item : P.PtnData.Params) {
            item.Visible = true;
            // The third value, Values[2], is 0 here and selects the centre-line form. A test that
            // wants outlines sets it to 1 for the item of its member kind.
            item.Values = {0, 1, 0, 0, 1, 0};
        }
        // SavedMetal starts null, so the swap parks the real catalogue there and leaves the global
        // empty for the test's own list. The swap in TearDown reverses this, and the test list is
        // then freed together with the fixture.
        SavedMetal.swap(gMastBeamMetal);
        gMastBeamMetal = std::make_unique<TList_MetalData>();
        TMetalData d;
        // Code 101 is the value the joint figure cases pass as Hardware, so it has to exist in the
        // catalogue for the pocket to be found.
        d.Code = 101;
        d.SetInt(6, 0);  // pocket
        gMastBeamMetal->AddCopy(d);
        gKeisanExample.Clear();
    }
    // GoogleTest runs this even when a failed ASSERT leaves the test body early, so the globals
    // are restored here and not at the end of each test.
    void TearDown() override {
        gEnvSettings = SavedEnv;
        SavedMetal.swap(gMastBeamMetal);
        gKeisanExample.Clear();
    }

    // A beam of storey 2, kind 1 (胴差: colour 58, item 31), without counterbores.
    int32_t AddBeam(Integer ID, const TPoint2D& A, const TPoint2D& B, double W = 10500, double Z = 0,
                    double Depth = 24000) {
        // The returned value is the row in the table, starting at 1, while other records refer to
        // the beam as 2000000 plus its ID. The two differ once IDs are not handed out in sequence:
        // a beam with ID 3 appended second is row 2 but member 2000003.
        TBeamRec b{};
        b.ID = ID;
        b.Floor = 2;
        b.BeamType = 1;
        b.Width = W;
        b.Depth = Depth;
        b.Z = Z;
        // -1 stands for no joint and no end code; 0 is a real end code, as the sill test shows.
        b.JointNo1 = b.JointNo2 = -1;
        b.EndCode1 = b.EndCode2 = -1;
        b.Line = {A, B};
        return M->Beams.Append(b);
    }
    // Returns the joint number that goes into JointNo1 or JointNo2. It is not a row of the Kana
    // table; FindKanaRec turns it into one.
    static Integer Joint(Byte Code, double Hardware = 0, Byte Side = 1) {
        const Double values[1] = {Hardware};
        return AddKanaRec(Model(), 0, Code, Side, values, 0, 0, 0, -1, -1, 0, 0, 0);
    }
    void Outline() { P.PtnData.Params[31].Values[2] = 1; }

    std::vector<TRecordedCall> Lines() const { return C.CallsOf("Line"); }
    const TRecordedCall* FindLine(const TPoint2D& A, const TPoint2D& B, double Tol = 1e-3) const {
        return C.FindLine(A, B, Tol);
    }
};

// Counts exact name matches, so a figure registered twice shows up as 2 where a mere presence
// check would pass.
int FiguresNamed(const std::string& Name) {
    int n = 0;
    for (int32_t i = 0; i < gKeisanExample.Count(); ++i) n += gKeisanExample.GetItem(i)->Name == Name;
    return n;
}

TEST_F(TFrameFixture, OutlineRunsThroughTheJointProfileOfEachEnd) {
    const int32_t i = AddBeam(1, {-50000, 0}, {50000, 0});
    M->Beams[i].JointNo2 = Joint(2);  // 蟻, offset 0: 25 back, barb at one third
    Outline();
    DrawPlan_Beam(C, i, P);
    // Start end 2 points, far end 6, closed: 8 sides, nothing else.
    ASSERT_EQ(C.Count("Line"), 8) << C.Dump();
    // The first point is repeated at the end, so the eight neighbouring pairs include the closing
    // side. Half the width gives y = 5250, and the 25 mm set-back puts the joint's shoulder at
    // 50000 - 2500 = 47500.
    const TPoint2D want[] = {{-50000, 5250}, {-50000, -5250}, {47500, -5250}, {47500, -1750}, {50000, -2750},
                             {50000, -1750}, {47500, -1750}, {47500, 5250}, {-50000, 5250}};
    for (int k = 0; k + 1 < 9; ++k) EXPECT_NE(FindLine(want[k], want[k + 1]), nullptr) << k;
    for (const auto& l : Lines()) EXPECT_EQ(l.PenColor, gEnvColors[58]);
    EXPECT_EQ(gKeisanExample.Count(), 0);  // the outline form registers no figure
}

TEST_F(TFrameFixture, CentreLineFormAndTheViewTest) {
    for (int k = 0; k < 3; ++k) AddBeam(k + 1, {-50000, k * 20000.0}, {50000, k * 20000.0});
    for (int k = 1; k <= 3; ++k) DrawPlan_Beam(C, k, P);
    EXPECT_EQ(C.Count("Line"), 3);
    // Three beams were drawn but one entry is expected, because a figure already in the list is
    // not registered again.
    ASSERT_EQ(gKeisanExample.Count(), 1);
    EXPECT_EQ(gKeisanExample.GetItem(0)->Name, "梁");
    EXPECT_EQ(gKeisanExample.GetItem(0)->Kind, 3);
    // Beyond the view widened by half the width: nothing, no figure.
    C.Clear();
    gKeisanExample.Clear();
    // The view ends at y = 100000 and half the width is 5250, so a beam is still drawn up to
    // 105250. This one lies at 105300, half a millimetre too far.
    const int32_t out = AddBeam(9, {-50000, 100000 + 5300}, {50000, 100000 + 5300});
    DrawPlan_Beam(C, out, P);
    EXPECT_TRUE(C.Calls.empty());
    EXPECT_EQ(gKeisanExample.Count(), 0);
}

TEST_F(TFrameFixture, BeamUnderAnotherBeamIsDrawnNarrowed) {
    gEnvSettings.PairedBeamScale = 0.5;
    const int32_t under = AddBeam(1, {-50000, 0}, {50000, 0}, 12000, 0);
    // Z is the top of a beam: 30000 less the depth of 24000 puts the bottom at 6000, above the
    // lower beam's top at 0.
    const int32_t top = AddBeam(2, {-60000, 0}, {60000, 0}, 12000, 30000);  // bottom 60 mm above
    EXPECT_TRUE(BeamHasBeamAbove(*M, 2000001));
    EXPECT_FALSE(BeamHasBeamAbove(*M, 2000002));
    // The whole-pass answers are the same.
    EXPECT_EQ(BeamsWithBeamAbove(*M), (std::vector<uint8_t>{0, 1, 0}));
    // One entry per table row, with row 0 unused, so two beams give three entries and the 1
    // belongs to row 1.
    Outline();
    DrawPlan_Beam(C, under, P);
    // The scale of 0.5 turns the width of 12000 into 6000, so the sides lie at 3000 either side of
    // the axis. The upper beam keeps its full 6000.
    EXPECT_NE(FindLine({-50000, 3000}, {-50000, -3000}), nullptr) << C.Dump();
    C.Clear();
    DrawPlan_Beam(C, top, P);
    EXPECT_NE(FindLine({-60000, 6000}, {-60000, -6000}), nullptr) << C.Dump();

    // What does not count as lying above.
    struct TCase {
        const char* Name;
        Byte Floor;
        double Z, Y;
        TPoint2D From, To;
    };
    const TCase cases[] = {
        {"another storey", 3, 30000, 0, {-60000, 0}, {60000, 0}},
        {"bottom below the top", 2, 20000, 0, {-60000, 0}, {60000, 0}},
        {"beside it, more than half its width off", 2, 30000, 6100, {-60000, 6100}, {60000, 6100}},
        {"shorter than the beam", 2, 30000, 0, {-40000, 0}, {40000, 0}},
    };
    // Each case departs from the arrangement that counted above in one respect. All three fields
    // are rewritten every time, so nothing carries over from the case before. With Z at 20000 the
    // bottom is at -4000, below the lower beam's top, and an offset of 6100 just exceeds the half
    // width of 6000.
    for (const TCase& c : cases) {
        M->Beams[top].Floor = c.Floor;
        M->Beams[top].Z = c.Z;
        M->Beams[top].Line = {c.From, c.To};
        EXPECT_FALSE(BeamHasBeamAbove(*M, 2000001)) << c.Name;
        EXPECT_EQ(BeamsWithBeamAbove(*M), (std::vector<uint8_t>{0, 0, 0})) << c.Name;
    }
}

TEST_F(TFrameFixture, JointFiguresByTypeAndEndFlag) {
    struct TCase {
        const char* Name;
        Byte Code;
        double Hardware;
        Cardinal EndFlags;
        Byte Monochrome;
        int Polygons;
        TColor Colour;
    };
    const TCase cases[] = {
        {"茶臼: filled in the member colour", 3, 0, 0, 0, 1, gEnvColors[58]},
        {"hardware pocket shown red by end flag 2", 1, 101, 2, 0, 1, clRed},
        {"hardware pocket without the flag", 1, 101, 0, 0, 0, 0},
        {"hardware pocket in monochrome", 1, 101, 2, 1, 0, 0},
    };
    for (const TCase& c : cases) {
        // Beams and joints are both emptied so that the beam with ID 1 can be added afresh and no
        // joint of the previous case remains.
        M->Beams.SetCapacity(0);
        M->Kana.SetCapacity(0);
        const int32_t i = AddBeam(1, {-50000, 0}, {50000, 0});
        M->Beams[i].JointNo2 = Joint(c.Code, c.Hardware);
        M->Beams[i].EndFlags2 = c.EndFlags;
        Outline();
        P.Monochrome = c.Monochrome;
        C.Clear();
        DrawPlan_Beam(C, i, P);
        const auto polys = C.CallsOf("Polygon");
        ASSERT_EQ(static_cast<int>(polys.size()), c.Polygons) << c.Name;
        if (c.Polygons) {
            EXPECT_EQ(polys[0].BrushColor, c.Colour) << c.Name;
        }
    }
    // やとい継手: the key outlined and hatched at 45°, not filled.
    M->Beams.SetCapacity(0);
    const int32_t i = AddBeam(1, {-50000, 0}, {50000, 0});
    M->Beams[i].JointNo2 = Joint(64);
    // The last case left monochrome switched on, and P is shared by the whole test.
    P.Monochrome = 0;
    C.Clear();
    DrawPlan_Beam(C, i, P);
    EXPECT_EQ(C.Count("Polygon"), 0);
    EXPECT_NE(FindLine({50000, -3000}, {39500, -3000}), nullptr);
    int hatch = 0;
    // Args holds x1, y1, x2, y2. A line counts as hatching when its horizontal and vertical
    // extents are equal; the sides of this beam run along the axes and so do not match.
    for (const auto& l : Lines())
        hatch += std::fabs(std::fabs(l.Args[2] - l.Args[0]) - std::fabs(l.Args[3] - l.Args[1])) < 1e-6;
    EXPECT_GT(hatch, 0) << C.Dump();
}

// Bolts at the start (x = 0) of a beam 4 m along +X, 120 wide, against a
// crossing beam 120 wide; core offset 10 mm to the right (-Y).
TEST_F(TFrameFixture, JointEndBoltsBySlot) {
    const int32_t own = AddBeam(1, {0, 0}, {400000, 0}, 12000);
    AddBeam(2, {0, -100000}, {0, 100000}, 12000);
    TShikuEndRec r{};
    r.End = 0;
    r.Member = 2000001;
    r.CoreOffset = 1000;
    // Slots 4 and 5 stay out of use. The partner is the crossing beam, whose faces lie at x =
    // -6000 and 6000.
    for (int s : {0, 1, 2, 3, 6}) {
        r.Partner.set(static_cast<size_t>(s), 2000002);
        r.InUse.set(static_cast<size_t>(s), 1);
    }
    r.BoltKind.set(1, 4);                 // round washer
    r.PartnerCounterbore.set(1, 1);       // washer bar of the lower plate
    r.BoltKind.set(2, 1);
    r.OwnCounterbore.set(2, 1);           // washer at the own-member end
    r.BoltKind.set(3, 1);
    r.PartnerCounterbore.set(3, 1);       // washer at the far end
    M->ShikuEnds.Append(r);
    DrawPlan_Bolt(C, OfsBaseValue(kBaseBeam) + own, P);

    struct TWant {
        const char* Name;
        TPoint2D A, B;
        TPenStyle Style;
    };
    // Slots 0 and 1 follow the core line at y = -1000: a plate 8000 wide spans -5000 to 3000. The
    // slot 1 bolt is 6000 + 20000 = 26000 long and runs from the plate end at 15000 to -11000.
    // Slots 2 and 3 are measured from the left face at y = 6000, giving 11000 and 16000. Washers
    // are 2100 long and centred on the bolt's end, so 26000 gives 24950 to 27050.
    const TWant want[] = {
        {"slot 0 plate, 80 wide, 150 long", {0, -5000}, {15000, -5000}, psSolid},
        {"slot 0 plate far side", {0, 3000}, {15000, 3000}, psSolid},
        {"slot 1 plate, 30 wide, dotted", {0, -2500}, {15000, -2500}, psDot},
        {"slot 1 bolt to half the partner + 200", {15000, -1000}, {-11000, -1000}, psDot},
        {"slot 1 washer bar at the far face", {-6000, -2250}, {-7050, -2250}, psDot},
        {"slot 2 bolt line, left face + 50", {-6000, 11000}, {26000, 11000}, psSolid},
        {"slot 2 washer at the own end", {24950, 8500}, {27050, 8500}, psSolid},
        {"slot 3 bolt line, left face + 100, dotted", {-6000, 16000}, {31000, 16000}, psDot},
        {"slot 3 washer at the far end", {-7050, 13500}, {-4950, 13500}, psDot},
        {"slot 6 square plate 15 ahead", {16500, 5000}, {22000, 5000}, psSolid},
        {"slot 6 bolt line", {15000, 7750}, {-11000, 7750}, psSolid},
    };
    for (const TWant& w : want) {
        const TRecordedCall* l = FindLine(w.A, w.B);
        ASSERT_NE(l, nullptr) << w.Name << "\n" << C.Dump();
        EXPECT_EQ(l->PenStyle, w.Style) << w.Name;
        EXPECT_EQ(l->PenColor, gEnvColors[178]) << w.Name;
    }
    const auto arcs = C.CallsOf("Arc");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].Args[0], -5200, 1e-6);  // radius 8 inside the partner's far face
    EXPECT_NEAR(arcs[0].Args[1], -1000, 1e-6);
    EXPECT_NEAR(arcs[0].Args[2], 800, 1e-6);
    // Drawing again adds no second figure of either kind.
    DrawPlan_Bolt(C, OfsBaseValue(kBaseBeam) + own, P);
    EXPECT_EQ(FiguresNamed("羽子板ボルト"), 1);
    EXPECT_EQ(FiguresNamed("片引き・両引きボルト"), 1);
}

TEST_F(TFrameFixture, LeftFaceStaysLeftAtTheFarEnd) {
    const int32_t own = AddBeam(1, {0, 0}, {400000, 0}, 12000);
    AddBeam(3, {400000, -100000}, {400000, 100000}, 12000);
    TShikuEndRec r{};
    r.End = 1;
    r.Member = 2000001;
    r.Partner.set(2, 2000003);
    r.InUse.set(2, 1);
    M->ShikuEnds.Append(r);
    DrawPlan_Bolt(C, OfsBaseValue(kBaseBeam) + own, P);
    // The partner's outer face is at 406000 and the bolt is 32000 long, ending at 374000. Left is
    // taken from the beam's own direction, so y stays at +11000 and is not mirrored to -11000 at
    // this end.
    EXPECT_NE(FindLine({406000, 11000}, {374000, 11000}), nullptr) << C.Dump();
}

TEST_F(TFrameFixture, SleepersAndSillsTakeTheirOwnRecordsFlagsAndEnds) {
    // A sleeper whose ends meet other members (flags 0x30) stands back by
    // 30 mm at its housed ends; a sill with an end code draws counterbores.
    TSillRec s{};
    s.Width = 9000;
    s.Depth = 9000;
    s.EndCode1 = s.EndCode2 = -1;
    s.Flags = 0x30;
    s.Line = {{-50000, 0}, {50000, 0}};
    s.JointNo1 = Joint(19);
    s.JointNo2 = Joint(19);
    const int32_t sl = M->Sleepers.Append(s);
    P.PtnData.Params[37].Values[2] = 1;
    DrawPlan_Sleeper(C, sl, P);
    EXPECT_NE(FindLine({-47000, 4500}, {-47000, -4500}), nullptr) << C.Dump();
    EXPECT_NE(FindLine({47000, -4500}, {47000, 4500}), nullptr);
    for (const auto& l : Lines()) EXPECT_EQ(l.PenColor, gEnvColors[64]);

    // The same record as a sill: its flags are read from the sill table.
    s.Flags = 0;
    s.EndCode1 = 0;
    // The sleeper table still holds a record with flags 0x30. If the sill took its flags from
    // there, its end would stand back at -47000, and the check for a line at -50000 would fail.
    const int32_t si = M->Sills.Append(s);
    P.PtnData.Params[36].Values[2] = 1;
    C.Clear();
    DrawPlan_Sill(C, si, P);
    EXPECT_NE(FindLine({-50000, 4500}, {-50000, -4500}), nullptr) << C.Dump();
    // The start end's counterbore: the triangle of "座掘り表示" behind the end.
    const double S = gCounterboreSize;
    EXPECT_NE(FindLine({-50000, 0}, {-50000 + S, S}), nullptr) << C.Dump();
    int marks = 0;
    for (const auto& l : Lines()) marks += l.PenColor == gEnvColors[176];
    EXPECT_EQ(marks, 3);  // one end only: end code -1 draws none
}

// Reports Shift as held and every other key as up. SetKeyboardState is given its address, so the
// object must stay alive until the state is reset.
struct TShiftHeld : TKeyboardState {
    bool KeyDown(uint16_t Key) const override { return Key == VK_SHIFT; }
};

// Plate strips at the ends of a beam 4 m along +X, 105 wide, straight ends.
TEST_F(TFrameFixture, HardwareStripsAtTheEndFaces) {
    TMemberEndShapeRec shape;
    MemberEndShape(Model(), 0, {0, 0}, {400000, 0}, 0, 0, shape, 1.0, cMemberEndPullBack, -1, -1, 10500);
    struct TCase {
        const char* Name;
        std::vector<Byte> Plates;
        double Side;
        Cardinal Flags;
        TPoint2D C, D;  // strip from C (outside) to D (100 inside), start end
        TColor Colour;
    };
    // The strip is 2000 wide, so its sides lie 1000 either side of the C to D line. With G = 3000,
    // type 1 starts at 3000 + 12000 = 15000 outside the end and type 0 at 3000 + 10500 = 13500.
    // Plates 0 and 2 together still give one strip of four lines.
    const TCase cases[] = {
        {"type 1: G + 120 outside", {1}, 0, 0, {-15000, 0}, {10000, 0}, clBlack},
        {"type 0: G + 105 outside, locked", {0, 2}, 0, 1, {-13500, 0}, {10000, 0}, gEnvColors[188]},
        {"type 4: beside the axis by the side offset, at the face", {4}, 2000, 0, {0, 2000}, {10000, 2000}, clBlack},
    };
    for (const TCase& c : cases) {
        M->Kana.SetCapacity(0);
        const Integer j = Joint(1);
        for (Byte k : c.Plates) AddKanaSubEntry(Model(), FindKanaRec(Model(), j), k, 0);
        M->Kana[FindKanaRec(Model(), j)].Real80 = c.Side;
        C.Clear();
        DrawEndHardwareMarks(C, j, -1, c.Flags, 0, {0, 0}, {400000, 0}, shape, P);
        ASSERT_EQ(C.Count("Line"), 4) << c.Name;
        const TPoint2D a{c.C.X, c.C.Y - 1000}, b{c.D.X, c.D.Y - 1000};
        const TRecordedCall* l = FindLine(a, b);
        ASSERT_NE(l, nullptr) << c.Name << "\n" << C.Dump();
        EXPECT_EQ(l->PenColor, c.Colour) << c.Name;
        EXPECT_EQ(l->PenWidth, 2) << c.Name;
        EXPECT_EQ(C.Count("TextOut"), 0) << c.Name;
    }
    // The far end: the strip reaches out beyond x = 4,000.
    M->Kana.SetCapacity(0);
    const Integer far = Joint(1);
    AddKanaSubEntry(Model(), FindKanaRec(Model(), far), 1, 0);
    C.Clear();
    DrawEndHardwareMarks(C, -1, far, 0, 0, {0, 0}, {400000, 0}, shape, P);
    // Mirror image of the type 1 case: 400000 + 15000 outside and 400000 - 10000 inside.
    EXPECT_NE(FindLine({415000, 1000}, {390000, 1000}), nullptr) << C.Dump();
    // A joint without plates draws nothing.
    M->Kana.SetCapacity(0);
    const Integer bare = Joint(1);
    C.Clear();
    DrawEndHardwareMarks(C, bare, bare, 0, 0, {0, 0}, {400000, 0}, shape, P);
    EXPECT_TRUE(C.Calls.empty());
}

TEST_F(TFrameFixture, ShiftWritesThePlateCounts) {
    TMemberEndShapeRec shape;
    MemberEndShape(Model(), 0, {0, 0}, {400000, 0}, 0, 0, shape, 1.0, cMemberEndPullBack, -1, -1, 10500);
    const Integer j = Joint(1);
    for (Byte k : {0, 0, 2}) AddKanaSubEntry(Model(), FindKanaRec(Model(), j), k, 0);
    TShiftHeld shift;
    SetKeyboardState(&shift);
    DrawEndHardwareMarks(C, j, -1, 0, 0, {0, 0}, {400000, 0}, shape, P);
    // Reset before the assertions, since a failing ASSERT returns at once and would leave the
    // global pointing at a destroyed local.
    SetKeyboardState(nullptr);
    const auto texts = C.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 2u) << C.Dump();
    EXPECT_EQ(texts[0].Text, "2(ｶ)");
    EXPECT_EQ(texts[0].Align, 4);  // centred below the inner point
    EXPECT_EQ(texts[1].Text, "1(ﾘ)");
    EXPECT_EQ(texts[1].Align, 6);  // centred above it
    // Both counts are anchored at the same inner point, 10000 from the end; only the alignment
    // keeps them from overprinting.
    for (const auto& t : texts) {
        EXPECT_NEAR(t.Args[0], 10000, 1e-6);
        EXPECT_NEAR(t.Args[1], 0, 1e-6);
    }
    // Female plates only say how many, centred on the point.
    M->Kana.SetCapacity(0);
    const Integer f = Joint(1);
    // Two plates of type 5 produce a single text with the count 2.
    for (Byte k : {5, 5}) AddKanaSubEntry(Model(), FindKanaRec(Model(), f), k, 0);
    C.Clear();
    SetKeyboardState(&shift);
    DrawEndHardwareMarks(C, f, -1, 0, 0, {0, 0}, {400000, 0}, shape, P);
    SetKeyboardState(nullptr);
    ASSERT_EQ(C.Count("TextOut"), 1);
    EXPECT_EQ(C.CallsOf("TextOut")[0].Text, "2(♀)");
}

}  // namespace
