// The roof on the plan: eave lines, faces, struts, framing members,
// rafters and sheathing on the recording canvas, and the fixture roofs as
// a picture.
#include <gtest/gtest.h>
#include <filesystem>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/shapes/drawing_styles.h"
#include "core/settings/environment_globals.h"
#include "core/keisan/keisan_example.h"
#include "core/settings/roof_settings.h"
#include "drawing/elements/grid_drawing.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/plan/plan_drawing_service.h"
#include "drawing/elements/roof_drawing.h"
#include "drawing/plan/roof_plan_drawing.h"
#include "drawing/texts/area_hatching.h"
#include "drawing/texts/member_texts.h"
#include "drawing/tests/plan_fixture.h"
#include "drawing/tests/roof_fixture.h"
#include "geometry/paint_box.h"
#include "geometry/point_lists.h"
#include "geometry/vcl_canvas.h"
#include "model/access/member_labels.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/exceptions.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace roof_fixture;

struct TRoofFixture : ::testing::Test {
    TScopedModel M;
    TRecordingCanvas C;
    TDrawParam P;
    TClear SavedClearance = gRoofClearance;

    void SetUp() override {
        P.Building = &*M;
        // Every roof kind on the roof top surface.
        gRoofClearance.Osae.fill(1);
        P.Floor = 2;
        P.WorldRect = {-200000, -200000, 1300000, 600000};
        P.PixelSize = {1500, 800};
        P.Scale = 10000;
        for (auto& item : P.PtnData.Params) {
            item.Visible = true;
            item.Values = {0, 1, 0, 0, 1, 0};
        }
    }
    void TearDown() override {
        SetRoofDrawSources({});
        gRoofClearance = SavedClearance;
    }

    bool HasLine(const TPoint2D& A, const TPoint2D& B, TColor* Colour = nullptr, double Tol = 1e-3) const {
        const TRecordedCall* l = C.FindLine(A, B, Tol);
        if (l && Colour) *Colour = l->PenColor;
        return l != nullptr;
    }
};

TEST_F(TRoofFixture, EaveLineTakesTheColourOfItsKind) {
    struct {
        Byte Kind;
        int32_t Entry;
    } const cases[] = {{0, 135}, {1, 136}, {2, 137}, {3, 138}, {4, 139}, {5, 140}, {6, 141}, {200, 141}};
    for (const auto& c : cases) {
        M->Keta.SetCount(0);
        Keta(*M, 1, c.Kind, {0, 0}, {100000, 0});
        C.Clear();
        DrawPlan_RoofBody(C, 1, P);
        TColor got = 0;
        ASSERT_TRUE(HasLine({0, 0}, {100000, 0}, &got)) << int(c.Kind);
        EXPECT_EQ(got, gEnvColors[static_cast<size_t>(c.Entry)]) << int(c.Kind);
    }
    // Out of view: nothing; monochrome: black.
    C.Clear();
    M->Keta[1].P1 = {900000, 900000};
    M->Keta[1].P2 = {950000, 900000};
    DrawPlan_RoofBody(C, 1, P);
    EXPECT_EQ(C.Count("Line"), 0);
    M->Keta[1].P1 = {0, 0};
    M->Keta[1].P2 = {100000, 0};
    P.Monochrome = 1;
    DrawPlan_RoofBody(C, 1, P);
    ASSERT_EQ(C.Count("Line"), 1);
    EXPECT_EQ(C.CallsOf("Line")[0].PenColor, clBlack);
}

TEST_F(TRoofFixture, BodiesPassFollowsFilterStateAndStorey) {
    Keta(*M, 1, 0, {0, 0}, {100000, 0});          // roof body 1
    Keta(*M, 5, 0, {0, 10000}, {100000, 10000});  // roof body 2
    M->Keta[2].SimpleInput = 1;                   // from the short eave page
    Keta(*M, 2, 0, {0, 20000}, {100000, 20000});
    Keta(*M, 3, 0, {0, 30000}, {100000, 30000});
    M->Keta[4].Generated = 1;  // a corner line of the solver
    Keta(*M, 4, 0, {0, 40000}, {100000, 40000});
    M->Keta[5].Floor = 1;
    Keta(*M, 6, 0, {0, 50000}, {100000, 50000});
    M->Keta[6].Mark = 1;  // selected: drawn last
    Keta(*M, 7, 0, {0, 60000}, {100000, 60000});
    M->Keta[7].Mark = 2;  // other states are not drawn

    DrawRoofBodiesPass(C, P);
    auto drawnAt = [&](double y) { return HasLine({0, y}, {100000, y}); };
    EXPECT_TRUE(drawnAt(0));
    EXPECT_TRUE(drawnAt(10000));
    EXPECT_TRUE(drawnAt(20000));
    EXPECT_FALSE(drawnAt(30000));
    EXPECT_FALSE(drawnAt(40000));
    EXPECT_TRUE(drawnAt(50000));
    EXPECT_FALSE(drawnAt(60000));
    const auto lines = C.CallsOf("Line");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.back().Args[1], 50000);           // the selected one over the others
    EXPECT_EQ(lines.back().PenColor, gEnvColors[7]);  // in the selection colour
    EXPECT_TRUE(M->Keta[1].Flags & cFlagDrawn);
    EXPECT_FALSE(M->Keta[4].Flags & cFlagDrawn);

    // During the girder commands (filter 0) the lines of the full eave page,
    // whatever their roof body; those of the short page are left out.
    C.Clear();
    P.RoofBodyFilter = 0;
    DrawRoofBodiesPass(C, P);
    ASSERT_EQ(C.Count("Line"), 3);
    EXPECT_TRUE(drawnAt(0));
    EXPECT_FALSE(drawnAt(10000));
    EXPECT_TRUE(drawnAt(20000));
    EXPECT_TRUE(drawnAt(50000));
}

TEST_F(TRoofFixture, FaceOutlineColourFollowsItsShownFlagAndDiaphragmRegionIsHatched) {
    const int32_t f = Face(*M, 1, 1, {{0, 0}, {200000, 0}, {200000, 100000}, {0, 100000}});
    DrawPlan_RoofFace(C, f, P);
    TColor got = 0;
    ASSERT_TRUE(HasLine({0, 0}, {200000, 0}, &got));
    EXPECT_EQ(got, gEnvColors[142]);
    EXPECT_EQ(C.Count("Line"), 4);  // no region: no hatch

    M->RoofFaces.Par(f) = 0;  // concealed under another face
    C.Clear();
    DrawPlan_RoofFace(C, f, P);
    ASSERT_TRUE(HasLine({0, 0}, {200000, 0}, &got));
    EXPECT_EQ(got, gEnvColors[143]);

    // A wall-quantity diaphragm region over the west half: that part of the
    // face is outlined again and hatched at 45°, "ﾋﾟｯﾁ" printed mm apart
    // (0 taken as 10).
    TPerimeterRec g{};
    g.RegionKind = 4;
    g.Floor = 2;
    const TPoint2D reg[] = {{-50000, -50000}, {100000, -50000}, {100000, 150000}, {-50000, 150000}, {-50000, -50000}};
    g.PointCount = 4;
    for (size_t i = 0; i < 5; ++i) g.Outline.set(i, reg[i]);
    M->Perimeters.Append(g);
    auto hatchLines = [&](int32_t Pitch) {
        P.PtnData.Params[107].Values = {0, 1, 2, 0, 1, Pitch};
        C.Clear();
        DrawPlan_RoofFace(C, f, P);
        EXPECT_TRUE(HasLine({100000, 0}, {100000, 100000}));  // the cut edge of the hatched part
        for (const auto& l : C.CallsOf("Line")) {
            EXPECT_LE(l.Args[0], 200000 + 1e-6);
            EXPECT_LE(l.Args[2], 200000 + 1e-6);
        }
        return C.Count("Line") - 4 - 4;
    };
    // The part is 1,000 mm square; 1 mm printed is 100 mm at Scale 10,000:
    // its diagonal 1,414 mm holds 14 strokes 100 mm apart.
    const int fine = hatchLines(1);
    EXPECT_GE(fine, 13);
    EXPECT_LE(fine, 15);
    EXPECT_EQ(hatchLines(0), hatchLines(10));
    EXPECT_LE(hatchLines(0), 2);
    // A region of another storey hatches nothing.
    M->Perimeters[1].Floor = 1;
    C.Clear();
    DrawPlan_RoofFace(C, f, P);
    EXPECT_EQ(C.Count("Line"), 4);
}

// The arrow follows the face's own rafter switch, whatever its load code
// and with no master to look it up in.
TEST_F(TRoofFixture, RafterArrowNeedsTheSwitchAndAnAxisAlignedEaveLine) {
    Keta(*M, 1, 0, {0, 0}, {200000, 0});  // horizontal eave: the arrow runs along Y
    const int32_t f = Face(*M, 1, 1, {{0, 0}, {200000, 0}, {200000, 100000}, {0, 100000}});
    TRoofDrawSources s;
    SetRoofDrawSources(s);
    struct {
        Integer Code;
        Byte Switch;
        int Extra;
    } const cases[] = {{-1, 255, 10}, {7, 255, 10}, {8, 1, 10}, {-1, 0, 0}, {7, 0, 0}};
    for (const auto& c : cases) {
        M->RoofFaces[f].LoadCode = c.Code;
        M->RoofFaces[f].UseRafterInfo = c.Switch;
        C.Clear();
        DrawPlan_RoofFace(C, f, P);
        EXPECT_EQ(C.Count("Line") - 4, c.Extra) << c.Code << " " << int(c.Switch);
    }
    // 500 mm tip to tip, across the eave.
    M->RoofFaces[f].LoadCode = 7;
    M->RoofFaces[f].UseRafterInfo = 255;
    C.Clear();
    DrawPlan_RoofFace(C, f, P);
    double ymin = 1e18, ymax = -1e18;
    const auto lines = C.CallsOf("Line");
    for (size_t i = 4; i < lines.size(); ++i)
        for (int k : {1, 3}) ymin = std::fmin(ymin, lines[i].Args[k]), ymax = std::fmax(ymax, lines[i].Args[k]);
    EXPECT_NEAR(ymax - ymin, 50000, 1e-6);
    // Without the calculation record no attribute text; with it four lines.
    EXPECT_EQ(C.Count("TextOut"), 0);
    s.FaceCalc = [](Integer, TRoofFaceCalc& Calc) {
        Calc.RafterPitch = 455;
        return true;
    };
    s.RafterName = [](Integer) { return std::string("杉"); };
    SetRoofDrawSources(s);
    C.Clear();
    DrawPlan_RoofFace(C, f, P);
    std::vector<std::string> texts;
    for (const auto& t : C.Calls)
        if (!t.Text.empty()) texts.push_back(t.Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"45", "60", "杉", "＠455"}));
    // An eave line at a slant gives no arrow.
    M->Keta[1].P2 = {200000, 50000};
    C.Clear();
    DrawPlan_RoofFace(C, f, P);
    EXPECT_EQ(C.Count("Line"), 4);
}

// The diaphragm symbol the calculation gives every roof face.
struct TFaceSymbols : IModelCalcResultsView {
    bool Calculated() override { return true; }
    bool Current() override { return true; }
    bool FindRoom(Integer, TCalcMultResult&) override { return false; }
    bool FindRoofFace(Integer, TCalcMultResult& R) override {
        R = {"R1", 2};
        return true;
    }
    bool FindWall(Integer, TCalcWallResult&) override { return false; }
    int32_t CalcMethod() override { return 0; }
};

// A face whose attribute label shows its diaphragm symbol registers the
// finish figure once: the sample rectangle, its hatch and the symbol,
// named by the diaphragm.
TEST_F(TRoofFixture, FaceFinishFigureFollowsItsLabel) {
    TFaceSymbols symbols;
    SetModelCalcResultsView(&symbols);
    std::string type = "0,%記号%,0";
    SetDrawingTypeLookup([&](int32_t, std::string& t) {
        t = type;
        return true;
    });
    Keta(*M, 1, 0, {0, 0}, {200000, 0});
    TRoofBodyRec body{};
    body.ID = 1;
    M->RoofBodies.Append(body);
    const int32_t f = Face(*M, 1, 1, {{0, 0}, {200000, 0}, {200000, 100000}, {0, 100000}});
    TRoofDrawSources s;
    s.FaceCalc = [](Integer, TRoofFaceCalc& Calc) {
        Calc.FinishSymbol = "R1";
        Calc.FinishName = "構造用合板屋根";
        return true;
    };
    SetRoofDrawSources(s);
    P.PtnData.Params[107].Values = {0, 1, kHatch45, 0, 1, 0};
    P.PtnData.Params[273].Visible = false;  // no rafter arrow and its figure
    gKeisanExample.Clear();
    DrawPlan_RoofFace(C, f, P);
    DrawPlan_RoofFace(C, f, P);
    ASSERT_EQ(gKeisanExample.Count(), 1);
    const TKeisanExample& x = *gKeisanExample.GetItem(0);
    EXPECT_EQ(x.Name, "構造用合板屋根");
    EXPECT_EQ(x.Kind, 12);
    // The four sides of 1,200 mm by 100 mm, 45° lines 3 printed mm apart
    // inside it, and the symbol.
    int texts = 0, sides = 0, hatch = 0;
    for (int32_t i = 0; i < x.Items.Count(); ++i) {
        const TKeisanExampleZumen& z = *x.Items.GetItem(i);
        if (z.Kind == cExampleText) {
            ++texts;
            EXPECT_EQ(z.Text, "R1");
        } else if (std::fabs(z.X1 - z.X2) < 1e-3 || std::fabs(z.Y1 - z.Y2) < 1e-3) {
            ++sides;
        } else {
            ++hatch;
            EXPECT_NEAR(std::fabs(z.X2 - z.X1), std::fabs(z.Y2 - z.Y1), 1e-3);
        }
    }
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(sides, 4);
    EXPECT_GE(hatch, 3);
    // A label without the symbol: no figure.
    type = "0,%W%,0";
    gKeisanExample.Clear();
    DrawPlan_RoofFace(C, f, P);
    EXPECT_EQ(gKeisanExample.Count(), 0);
    SetDrawingTypeLookup(nullptr);
    SetModelCalcResultsView(nullptr);
}

TEST_F(TRoofFixture, StrutMarksByItsCodes) {
    const int32_t t = Strut(*M, {0, 0});
    P.PtnData.Params[110].Values = {0, 1, 0, 3, 1, 0};
    DrawPlan_RoofStrut(C, t, P);
    // Diagonals in the loser's width, four sides, no circle.
    const auto lines = C.CallsOf("Line");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].PenWidth, 1);
    EXPECT_EQ(C.Count("Arc"), 0);
    for (const auto& l : lines) EXPECT_EQ(l.PenColor, gEnvColors[144]);

    M->Tuka[t].HeadWins = 1;
    C.Clear();
    DrawPlan_RoofStrut(C, t, P);
    EXPECT_EQ(C.CallsOf("Line")[0].PenWidth, 3);
    ASSERT_EQ(C.Count("Arc"), 1);
    EXPECT_DOUBLE_EQ(C.CallsOf("Arc")[0].Args[2], gEnvSettings.ThroughColmRadius);

    // Notch bit 5 brings 4 and 6 and is stored so.
    M->Tuka[t].HeadWins = 0;
    M->Tuka[t].Reserved145 = 1 << 5;
    C.Clear();
    DrawPlan_RoofStrut(C, t, P);
    const Integer stored = M->Tuka[t].Reserved145;
    EXPECT_EQ(stored, (1 << 4) | (1 << 5) | (1 << 6));
    EXPECT_EQ(C.Count("Line"), 6 + 3);

    // Direction arrow: codes 1..8 draw shaft and head, others nothing.
    M->Tuka[t].Reserved145 = 0;
    struct {
        Byte Code;
        int Lines;
    } const arrows[] = {{0, 6}, {1, 9}, {6, 9}, {8, 9}, {9, 6}};
    for (const auto& a : arrows) {
        M->Tuka[t].Reserved141 = a.Code;
        C.Clear();
        DrawPlan_RoofStrut(C, t, P);
        EXPECT_EQ(C.Count("Line"), a.Lines) << int(a.Code);
    }
    // Code 6 starts 50 mm out from corner 0, along 225°, 150 mm long.
    M->Tuka[t].Reserved141 = 6;
    C.Clear();
    DrawPlan_RoofStrut(C, t, P);
    const double r = 5000 / std::sqrt(2.0);
    EXPECT_TRUE(HasLine({-4500 - r, -4500 - r}, {-4500 - 4 * r, -4500 - 4 * r}));

    // Edge mark on side 1 (three segments); side lines of code 1 move
    // sides 0 and 2 inwards by W / 5.
    M->Tuka[t].Reserved141 = 0;
    M->Tuka[t].Reserved143 = 1;
    C.Clear();
    DrawPlan_RoofStrut(C, t, P);
    EXPECT_EQ(C.Count("Line"), 9);
    M->Tuka[t].Reserved143 = 0;
    M->Tuka[t].Reserved142 = 1;
    C.Clear();
    DrawPlan_RoofStrut(C, t, P);
    EXPECT_TRUE(HasLine({-4500, -4500 + 1800}, {4500, -4500 + 1800}));
    EXPECT_TRUE(HasLine({4500, 4500 - 1800}, {-4500, 4500 - 1800}));
}

TEST_F(TRoofFixture, StrutIsShownWithinTheBalloonRadiusOfTheView) {
    const double R = gEnvSettings.ThroughColmRadius;
    const int32_t in = Strut(*M, {-200000 - R + 1, 0});
    const int32_t out = Strut(*M, {-200000 - R - 100, 0});
    DrawPlan_RoofStrut(C, in, P);
    EXPECT_GT(C.Count("Line"), 0);
    C.Clear();
    DrawPlan_RoofStrut(C, out, P);
    EXPECT_EQ(C.Count("Line"), 0);
}

TEST_F(TRoofFixture, FramingMemberColourAndItemByKind) {
    struct {
        Byte Kind;
        int32_t Entry, Item;
    } const cases[] = {{17, 145, 112}, {18, 146, 113}, {19, 147, 114}, {20, 148, 115}, {21, 149, 116},
                       {26, 153, 120}, {27, 154, 112}, {22, 13, 112},  {25, 13, 112}};
    for (const auto& c : cases) {
        M->Rosu.SetCount(0);
        for (auto& it : P.PtnData.Params) it.Values[1] = 1;
        P.PtnData.Params[static_cast<size_t>(c.Item)].Values[1] = 4;  // the kind's own width
        Member(*M, c.Kind, {0, 0}, {100000, 0});
        C.Clear();
        DrawPlan_RoofMember(C, 1, P);
        const auto lines = C.CallsOf("Line");
        ASSERT_EQ(lines.size(), 4u) << int(c.Kind);
        EXPECT_EQ(lines[0].PenColor, gEnvColors[static_cast<size_t>(c.Entry)]) << int(c.Kind);
        EXPECT_EQ(lines[0].PenWidth, 4) << int(c.Kind);
    }
    // A hip without its shape record is not drawn; a ridge is drawn by its width.
    M->Rosu.SetCount(0);
    Member(*M, 19, {0, 0}, {100000, 0});
    M->Rosu.Par(1).OwnerID = 99;
    C.Clear();
    DrawPlan_RoofMember(C, 1, P);
    EXPECT_EQ(C.Count("Line"), 0);
    M->Rosu[1].Kind = 17;
    DrawPlan_RoofMember(C, 1, P);
    EXPECT_TRUE(HasLine({0, -5250}, {100000, -5250}));
    // End code 0 at the start: a counterbore triangle (three sides) in "座掘り".
    M->Rosu[1].EndByte1 = 0;
    C.Clear();
    DrawPlan_RoofMember(C, 1, P);
    ASSERT_EQ(C.Count("Line"), 4 + 3);
    EXPECT_EQ(C.CallsOf("Line")[4].PenColor, gEnvColors[176]);
    P.PtnData.Params[129].Visible = false;
    C.Clear();
    DrawPlan_RoofMember(C, 1, P);
    EXPECT_EQ(C.Count("Line"), 4);
}

TEST_F(TRoofFixture, RaftersAndPanelsNeedTheirFaceShown) {
    const int32_t f = Face(*M, 1, 1, {{0, 0}, {200000, 0}, {200000, 100000}, {0, 100000}});
    const int32_t r = Rafter(*M, 1, {50000, 0}, {50000, 100000});
    P.PtnData.Params[117].Values[2] = 1;
    DrawPlan_Rafter(C, r, P);
    ASSERT_EQ(C.Count("Line"), 4);
    EXPECT_EQ(C.CallsOf("Line")[0].PenColor, gEnvColors[150]);
    // "一線描画" 0: one line between the outline's crossings with the centre
    // line, and one "垂木" report figure however many rafters are drawn.
    gKeisanExample.Clear();
    P.PtnData.Params[117].Values[2] = 0;
    C.Clear();
    DrawPlan_Rafter(C, r, P);
    ASSERT_EQ(C.Count("Line"), 1);
    EXPECT_TRUE(HasLine({50000, 0}, {50000, 100000}));
    DrawPlan_Rafter(C, r, P);
    int figures = 0;
    for (int i = 0; i < gKeisanExample.Count(); ++i) figures += gKeisanExample.GetItem(i)->Name == "垂木";
    EXPECT_EQ(figures, 1);
    gKeisanExample.Clear();
    // Concealed face: nothing; a face that does not exist: nothing.
    M->RoofFaces.Par(f) = 0;
    C.Clear();
    DrawPlan_Rafter(C, r, P);
    EXPECT_EQ(C.Count("Line"), 0);
    M->RoofFaces.Par(f) = 255;
    M->Taru[r].FaceNo = 9;
    DrawPlan_Rafter(C, r, P);
    EXPECT_EQ(C.Count("Line"), 0);

    // Panels: kind 61 is a region, any other kind plywood.
    TRoplRec pr{};
    pr.FaceNo = 1;
    pr.Floor = 2;
    pr.PointCount = 4;  // the count less one: five points, the last closing the ring
    const TPoint2D pp[] = {{0, 0}, {50000, 0}, {50000, 50000}, {0, 50000}, {0, 0}};
    for (size_t i = 0; i < 5; ++i) pr.Outline.set(i, pp[i]);
    const int32_t pi = M->Ropl.Append(pr);
    for (auto [kind, entry] : {std::pair<Byte, int32_t>{61, 155}, {48, 156}, {50, 156}}) {
        M->Ropl[pi].Kind = kind;
        C.Clear();
        DrawPlan_RoofPanel(C, pi, P);
        ASSERT_EQ(C.Count("Line"), 4) << int(kind);
        EXPECT_EQ(C.CallsOf("Line")[0].PenColor, gEnvColors[static_cast<size_t>(entry)]) << int(kind);
    }
    // Point counts beyond the records (a damaged file) draw nothing and never stop the paint.
    M->Ropl[pi].PointCount = 30;
    C.Clear();
    EXPECT_NO_THROW(DrawPlan_RoofPanel(C, pi, P));
    EXPECT_EQ(C.Count("Line"), 0);
    M->RoofFaces[f].PointCount = 5000;
    M->Taru.Par(r).PointCount = -3;
    M->Taru[r].FaceNo = 1;
    EXPECT_NO_THROW(DrawPlan_RoofFace(C, f, P));
    EXPECT_NO_THROW(DrawPlan_Rafter(C, r, P));
    EXPECT_EQ(C.Count("Line"), 0);
}

TEST_F(TRoofFixture, SoffitsTakeTheirFacesColourInclineCeilingsTheirOwn) {
    const int32_t f = Face(*M, 3, 1, {{0, 0}, {200000, 0}, {200000, 100000}, {0, 100000}});
    const TPoint3D ring[] = {{0, -50000, 0}, {200000, -50000, 0}, {200000, 0, 0}, {0, 0, 0}};
    TNktn n;
    n.RoofFaceNo = 3;
    n.Storey = 2;
    TList_Point3D pts;
    pts.AddPoints(ring, 4);
    n.Faces.AddPoints(pts, 0);
    M->Lists.Nktn.Add(n);
    DrawPlan_Soffit(C, 0, P);
    ASSERT_EQ(C.Count("Line"), 4);  // closed ring
    EXPECT_EQ(C.CallsOf("Line")[0].PenColor, gEnvColors[158]);
    // Under a concealed face, or with no face at all, it is still drawn, in "隠蔽屋根面".
    M->RoofFaces.Par(f) = 0;
    C.Clear();
    DrawPlan_Soffit(C, 0, P);
    ASSERT_EQ(C.Count("Line"), 4);
    EXPECT_EQ(C.CallsOf("Line")[0].PenColor, gEnvColors[143]);
    M->Lists.Nktn.GetItem(0).RoofFaceNo = 77;
    C.Clear();
    DrawPlan_Soffit(C, 0, P);
    EXPECT_EQ(C.CallsOf("Line")[0].PenColor, gEnvColors[143]);

    TInclineCeilling c;
    c.Storey = 2;
    c.Points.AddPoints(ring, 4);
    M->Lists.InclineCeilling.Add(c);
    C.Clear();
    DrawPlan_InclineCeiling(C, 0, P);
    ASSERT_EQ(C.Count("Line"), 3);  // as entered, not closed
    EXPECT_EQ(C.CallsOf("Line")[0].PenColor, gEnvColors[159]);

    // The roof framing pass draws those of the storey and flags them.
    TInclineCeilling other = c;
    other.Storey = 1;
    M->Lists.InclineCeilling.Add(other);
    DrawRoofFramingPass(C, P);
    EXPECT_TRUE(M->Lists.Nktn.GetItem(0).Flags & cFlagDrawn);
    EXPECT_TRUE(M->Lists.InclineCeilling.GetItem(0).Flags & cFlagDrawn);
    EXPECT_FALSE(M->Lists.InclineCeilling.GetItem(1).Flags & cFlagDrawn);
}

TEST_F(TRoofFixture, ServiceRedrawsRoofElementsByAddress) {
    Build(*M);
    TPlanDrawingService service;
    struct {
        int Base;
        Integer Index;
        int32_t Entry;
    } const cases[] = {{7, 1, 144}, {3, 1, 145}, {8, 1, 150}};
    P.PtnData.Params[117].Values[2] = 1;
    for (const auto& c : cases) {
        C.Clear();
        service.DrawPlanRecord(c.Base, c.Index, C, P);
        ASSERT_GT(C.Count("Line"), 0) << c.Base;
        EXPECT_EQ(C.CallsOf("Line")[0].PenColor, gEnvColors[static_cast<size_t>(c.Entry)]) << c.Base;
    }
    C.Clear();
    service.DrawPlanRecord(7, 999, C, P);  // no such strut
    EXPECT_TRUE(C.Calls.empty());
}

TEST_F(TRoofFixture, RoofPlanSetsDrawnFlagsOfTheStoreyOnly) {
    Build(*M);
    // A layer-2 copy of face 1 gets the flag with it; a face of storey 1 does not.
    const int32_t copy = Face(*M, 1, 1, {{0, 0}, {1000, 0}, {1000, 1000}}, 2);
    const int32_t low = Face(*M, 40, 1, {{0, 0}, {1000, 0}, {1000, 1000}});
    M->RoofFaces[low].Floor = 1;
    M->AnkBolts.Append(TAnkBoltRec{});
    M->AnkBolts[1].Flags = cFlagDrawn;
    TQPaintBox box(300, 200);
    box.ZoomToWorldRect(false, P.WorldRect.X1, P.WorldRect.Y1, P.WorldRect.X2, P.WorldRect.Y2);
    P.PaintBox = &box;
    TVCLCanvas canvas(box.Canvas(), &box);
    DrawRoofPlan(canvas, P);
    DrawCornerBraces(canvas, P);
    EXPECT_TRUE(M->RoofFaces[1].Flags & cFlagDrawn);
    EXPECT_TRUE(M->RoofFaces[copy].Flags & cFlagDrawn);
    EXPECT_FALSE(M->RoofFaces[low].Flags & cFlagDrawn);
    EXPECT_TRUE(M->Keta[1].Flags & cFlagDrawn);
    EXPECT_TRUE(M->Rosu[1].Flags & cFlagDrawn);
    EXPECT_TRUE(M->Tuka[1].Flags & cFlagDrawn);
    EXPECT_TRUE(M->Taru[1].Flags & cFlagDrawn);
    // The anchor bolts keep the foundations pass's mark: their commands pick by it.
    EXPECT_TRUE(M->AnkBolts[1].Flags & cFlagDrawn);
    // With the eave lines hidden they lose the flag at the next redraw.
    P.PtnData.Params[106].Visible = false;
    DrawRoofPlan(canvas, P);
    EXPECT_FALSE(M->Keta[1].Flags & cFlagDrawn);
    P.Floor = 1;
    DrawRoofPlan(canvas, P);
    EXPECT_FALSE(M->RoofFaces[1].Flags & cFlagDrawn);
    EXPECT_FALSE(M->Rosu[1].Flags & cFlagDrawn);
}

TEST_F(TRoofFixture, FixtureRoofLinesOnTheRecordingCanvas) {
    Build(*M);
    P.PtnData.Params[110].Values[2] = 1;  // struts without their X
    DrawRoofBodiesPass(C, P);
    DrawRoofFaceLines(C, P);
    DrawRoofFramingPass(C, P);
    const double e = kEave;
    TColor got = 0;
    // Girder lines: eaves in "軒桁線", gables in "妻桁線".
    ASSERT_TRUE(HasLine({kGX0, kY0}, {kGX1, kY0}, &got));
    EXPECT_EQ(got, gEnvColors[135]);
    ASSERT_TRUE(HasLine({kGX1, kY0}, {kGX1, kY1}, &got));
    EXPECT_EQ(got, gEnvColors[136]);
    // The gable faces meet at the ridge; the hip faces run up the hips.
    ASSERT_TRUE(HasLine({kGX0 - e, kYM}, {kGX1 + e, kYM}, &got));
    EXPECT_EQ(got, gEnvColors[142]);
    const double d = kYM - (kY0 - e);
    EXPECT_TRUE(HasLine({kHX0 - e, kY0 - e}, {kHX0 - e + d, kYM}));
    EXPECT_TRUE(HasLine({kHX1 + e - d, kYM}, {kHX1 + e, kY1 + e}));
    // The ridge beam's outline in "棟木"; hips in "隅木", struts in "小屋束", rafters in "垂木".
    ASSERT_TRUE(HasLine({kGX0 - e, kYM - 5250}, {kGX1 + e, kYM - 5250}, &got));
    EXPECT_EQ(got, gEnvColors[145]);
    int hipLines = 0, strutLines = 0, rafterLines = 0;
    for (const auto& l : C.CallsOf("Line")) {
        hipLines += l.PenColor == gEnvColors[147];
        strutLines += l.PenColor == gEnvColors[144];
        rafterLines += l.PenColor == gEnvColors[150];
    }
    EXPECT_EQ(hipLines, 4 * 4);
    EXPECT_EQ(strutLines, (4 + 2) * 4);
    EXPECT_EQ(rafterLines, 12);  // "一線描画" 0: one line each
}

// The fixture roofs over the house plan, as the main window paints storey 2.
TEST(TRoofPicture, GableAndHipRoofsOffscreen) {
    TScopedModel M;
    plan_fixture::Build(*M);
    Build(*M);
    TDrawPtnData pattern;
    TDrawPtnList list;
    list.Load(1, NUPERAKU_SOURCE_DIR "/data/program/Master/作図環境.ini");
    list.GetPattern(1, pattern);
    InstallPlanDrawing();
    constexpr int32_t kW = 1600, kH = 800;
    TQPaintBox box(kW, kH);
    TDrawParam p = plan_fixture::Params(pattern, 2, kW, kH);
    p.WorldRect = {-120000, -160000, 1330000, 560000};
    box.ZoomToWorldRect(false, p.WorldRect.X1, p.WorldRect.Y1, p.WorldRect.X2, p.WorldRect.Y2);
    p.WorldRect = {box.GetWorldRect(0), box.GetWorldRect(1), box.GetWorldRect(2), box.GetWorldRect(3)};
    p.PaintBox = &box;
    TVCLCanvas canvas(box.Canvas(), &box);
    DrawGridAxes(canvas, 0, p);
    DrawPlanAll(canvas, p);
    DrawRoofPlan(canvas, p);
    DrawCornerBraces(canvas, p);
    UninstallPlanDrawing();

    TScratchFolder scratch;
    const std::string tmpl = scratch.Dir();
    ASSERT_FALSE(tmpl.empty());
    const std::string file = std::string(tmpl) + "/roof.png";
    box.Buffer()->SaveToFile(file);
    if (std::getenv("NUPERAKU_UPDATE_PICTURES"))
        box.Buffer()->SaveToFile(std::string(NUPERAKU_FIXTURES) + "/roof_plan_storey2.png");

    auto count = [&](const TPoint2D& at, int r, TColor c) {
        const int px = box.WorldToPixelX(at.X), py = box.WorldToPixelY(at.Y);
        int n = 0;
        for (int x = px - r; x <= px + r; ++x)
            for (int y = py - r; y <= py + r; ++y) n += box.Canvas()->GetPixel(x, y) == c;
        return n;
    };
    // Half-way up a hip, the hip or the face edge over it.
    const double d = kYM - (kY0 - kEave);
    const TPoint2D hipMid{kHX0 - kEave + d / 2, kY0 - kEave + d / 2};
    EXPECT_GT(count(hipMid, 3, gEnvColors[147]) + count(hipMid, 3, gEnvColors[142]), 0);
    // The ridge beam of the gable house.
    EXPECT_GT(count({kGX1 / 2 + 20000, kYM}, 6, gEnvColors[145]), 0);
}

// A timber brace 90 wide across the corner of two beams 100 wide (faces at
// x = 50 and y = 50 mm), its centre line from (350, 50) to (50, 350) mm, as
// 火打ち[入力] enters it: the record's outline holds the two member faces it
// was entered against. "一線描画" on: the brace's own ring, each corner
// 45 mm square to the centre line at its ends (45 / √2 = 31.8198 mm each
// way), on the storey drawn whether or not the layer is given; "一線描画"
// off: the centre line; another storey: nothing.
TEST_F(TRoofFixture, CornerBraceIsDrawnAsItsOwnOutlineOnItsStorey) {
    for (const auto& [a, b] : {std::pair{TPoint2D{0, 0}, TPoint2D{200000, 0}}, {TPoint2D{0, 0}, TPoint2D{0, 200000}}}) {
        const int32_t i = M->Beams.Append();
        M->Beams[i].ID = i;
        M->Beams[i].Floor = 2;
        M->Beams[i].Width = 10000;
        M->Beams[i].Depth = 24000;
        M->Beams[i].Line = TSegment2D{a, b};
    }
    M->LevelHeights[2] = 300000;
    const int32_t h = M->Hiuchi.Append();
    M->Hiuchi[h].Floor = 2;
    M->Hiuchi[h].Drop = 1500;
    M->Hiuchi[h].Width = 9000;
    M->Hiuchi[h].Depth2 = 9000;
    M->Hiuchi[h].JointNo1 = M->Hiuchi[h].JointNo2 = -1;
    M->Hiuchi[h].Counterbore1 = M->Hiuchi[h].Counterbore2 = 0xFF;  // no counterbore, as the input leaves it
    M->Hiuchi[h].Line = TSegment2D{{35000, 5000}, {5000, 35000}};
    const TPoint2D faces[5] = {{0, 5000}, {200000, 5000}, {5000, 0}, {5000, 200000}, {0, 0}};
    for (size_t k = 0; k < 5; ++k) M->Hiuchi[h].Outline.set(k, faces[k]);
    const double q = 4500 / std::sqrt(2.0);
    const TPoint2D c0{35000 + q, 5000 + q}, c1{5000 + q, 35000 + q}, c2{5000 - q, 35000 - q}, c3{35000 - q, 5000 - q};
    // The layers: storey 1, then storey 2.
    for (const Byte floor : {1, 2}) {
        TGridRec g{};
        g.Kind = kLevelKindStorey;
        g.Floor = floor;
        M->Grids.Append(g);
    }
    P.PtnData.Params[126].Values[2] = 1;
    // No layer given (the storey's), then the window's layer of storey 2.
    for (const Integer layer : {0, 2}) {
        SCOPED_TRACE(layer);
        P.Layer = layer;
        C.Clear();
        M->Hiuchi[h].Flags = 0;
        DrawHiuchiPass(C, P);
        EXPECT_TRUE(M->Hiuchi[h].Flags & cFlagDrawn);
        EXPECT_EQ(C.Count("Line"), 4);
        EXPECT_TRUE(HasLine(c0, c1, nullptr, 1e-2));
        EXPECT_TRUE(HasLine(c1, c2, nullptr, 1e-2));
        EXPECT_TRUE(HasLine(c2, c3, nullptr, 1e-2));
        EXPECT_TRUE(HasLine(c3, c0, nullptr, 1e-2));
        for (const auto& l : C.CallsOf("Line"))
            EXPECT_EQ(l.PenColor, gEnvColors[175]);
    }
    P.PtnData.Params[126].Values[2] = 0;
    C.Clear();
    DrawHiuchiPass(C, P);
    EXPECT_EQ(C.Count("Line"), 1);
    EXPECT_TRUE(HasLine({35000, 5000}, {5000, 35000}));
    // 火打ち[座堀入力] at the first end: its counterbore mark (座彫) is drawn
    // there in the counterbore colour, with "座彫" shown, and not without.
    M->Hiuchi[h].Counterbore1 = 1;
    P.PtnData.Params[129].Visible = true;
    C.Clear();
    DrawHiuchiPass(C, P);
    int marks = 0;
    for (const auto& l : C.CallsOf("Line"))
        if (l.PenColor == gEnvColors[176]) ++marks;
    EXPECT_EQ(marks, 3) << "the triangle of one counterbore";
    P.PtnData.Params[129].Visible = false;
    C.Clear();
    DrawHiuchiPass(C, P);
    EXPECT_EQ(C.Count("Line"), 1);
    M->Hiuchi[h].Counterbore1 = 0xFF;
    // Storey 1's layer, given or not.
    P.Floor = 1;
    for (const Integer layer : {0, 1}) {
        P.Layer = layer;
        C.Clear();
        M->Hiuchi[h].Flags = 0;
        DrawHiuchiPass(C, P);
        EXPECT_EQ(C.Count("Line"), 0);
    }
    EXPECT_FALSE(M->Hiuchi[h].Flags & cFlagDrawn);
}

}  // namespace
