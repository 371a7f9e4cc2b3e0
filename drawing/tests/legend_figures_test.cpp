// The report's legend figures the per-kind plan routines register while they
// draw, and the load adjustments as the plan shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/keisan/keisan_env_globals.h"
#include "core/keisan/keisan_example.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/settings/environment_globals.h"
#include "drawing/elements/column_drawing.h"
#include "drawing/elements/foundation_drawing.h"
#include "drawing/elements/opening_drawing.h"
#include "drawing/elements/other_element_drawing.h"
#include "drawing/elements/region_drawing.h"
#include "drawing/elements/strip_plate_drawing.h"
#include "drawing/elements/wall_drawing.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/plan/floor_drawing.h"
#include "drawing/tests/overlay_results_fake.h"
#include "drawing/texts/area_hatching.h"
#include "drawing/texts/member_texts.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/strip_plates.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"

namespace {

// Two wall faces: 構造用合板 drawn in 破線 (master line kind 3), 1 wide up to
// the ceiling and 4 up to the beam; 土塗壁 with line kind 0, not drawn.
std::unique_ptr<TList_MastGeneral> FaceMaster() {
    auto l = std::make_unique<TList_MastGeneral>();
    auto add = [&](Integer Code, const char* Name, Integer LineKind) {
        TMastGeneral m;
        m.Name = Name;
        m.Ints[TWallFacingColumns::LineType] = LineKind;
        m.Ints[TWallFacingColumns::LineWidthCeiling] = 1;
        m.Ints[TWallFacingColumns::LineWidthBeam] = 4;
        l->Get(l->Append(m))->Code = Code;
    };
    add(3, "構造用合板", 3);
    add(5, "土塗壁", 0);
    return l;
}

// An outer wall 900 mm along X at Y, 120 mm thick, with the face material
// codes of faces 1 and 2 (貼高 0: up to the beam).
TWallRec FacedWall(double Y, Integer Face1, Integer Face2) {
    TWallRec w{};
    w.ID = static_cast<Integer>(Y) + 1;
    w.Thickness = 12000;
    w.P1 = {0, Y};
    w.P2 = {90000, Y};
    w.FaceSpec1 = Face1;
    w.FaceSpec2 = Face2;
    w.FaceValue1 = w.FaceValue2 = 0;
    return w;
}

struct TLegendFixture : ::testing::Test {
    TScopedModel M;
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> Faces{gMastBaiWallMen, FaceMaster()};
    TRecordingCanvas C;
    TDrawParam P;
    TEnvSettings SavedEnv = gEnvSettings;
    double SavedBolt = gAnchorBoltSize;

    void SetUp() override {
        P.Building = &*M;
        P.WorldRect = {-200000, -200000, 200000, 200000};
        P.PixelSize = {400, 400};
        P.Scale = 10000;
        // The wall-quantity pattern set, with the project's face defaults read.
        P.PatternSet = 2;
        P.Pass.WallFacesRead = true;
        for (auto& item : P.PtnData.Params) {
            item.Visible = true;
            item.Values = {0, 1, 0, 0, 1, 0};
        }
        gKeisanExample.Clear();
    }
    void DrawPlanAt(Integer Index, void (*Draw)(TExCanvas&, Integer, const TDrawParam&)) { Draw(C, Index, P); }
    void TearDown() override {
        gEnvSettings = SavedEnv;
        gAnchorBoltSize = SavedBolt;
        SetRoomDrawSources({});
        SetCalcOverlayResults(nullptr);
        gKeisanExample.Clear();
    }
};

const TKeisanExample* Legend(const std::string& Name) {
    for (int32_t i = 0; i < gKeisanExample.Count(); ++i)
        if (gKeisanExample.GetItem(i)->Name == Name) return gKeisanExample.GetItem(i);
    return nullptr;
}

int LegendsNamed(const std::string& Name) {
    int n = 0;
    for (int32_t i = 0; i < gKeisanExample.Count(); ++i) n += gKeisanExample.GetItem(i)->Name == Name;
    return n;
}

bool LegendHasLine(const TKeisanExample& F, const TPoint2D& A, const TPoint2D& B) {
    auto near = [](double U, double V) { return std::fabs(U - V) < 1e-3; };
    for (int32_t i = 0; i < F.Items.Count(); ++i) {
        const TKeisanExampleZumen& z = *F.Items.GetItem(i);
        if (z.Kind != cExampleLine) continue;
        if ((near(z.X1, A.X) && near(z.Y1, A.Y) && near(z.X2, B.X) && near(z.Y2, B.Y)) ||
            (near(z.X1, B.X) && near(z.Y1, B.Y) && near(z.X2, A.X) && near(z.Y2, A.Y)))
            return true;
    }
    return false;
}

int LegendItemsOfKind(const TKeisanExample& F, uint8_t Kind) {
    int n = 0;
    for (int32_t i = 0; i < F.Items.Count(); ++i) n += F.Items.GetItem(i)->Kind == Kind;
    return n;
}

// The four sides of the box (0, 0)-(W, H), the figures' common frame.
void ExpectLegendBox(const TKeisanExample& F, double W, double H) {
    EXPECT_TRUE(LegendHasLine(F, {0, 0}, {W, 0}) && LegendHasLine(F, {W, 0}, {W, H}) && LegendHasLine(F, {W, H}, {0, H}) &&
                LegendHasLine(F, {0, H}, {0, 0}))
        << F.Name;
}

// The texts a drawing wrote, in order.
std::vector<std::string> TextsOf(const TRecordingCanvas& C) {
    std::vector<std::string> t;
    for (const TRecordedCall& c : C.Calls)
        if (!c.Text.empty()) t.push_back(c.Text);
    return t;
}

// Every element drawn twice, at two places: one figure of its kind and name,
// its items as the standard shape worked by hand (1 mm = 100 units; 100 mm
// square 10,000; the 1,200 mm sample line 120,000 long and 100 mm wide).

TEST_F(TLegendFixture, EachKindRegistersOneFigureOfItsStandardShape) {
    struct TCase {
        const char* Name;
        uint8_t Kind;
        int32_t Number;
        std::function<void(TLegendFixture&)> DrawTwice;
        std::function<void(const TKeisanExample&)> Check;
    };
    auto column = [](Byte Kind) {
        return [Kind](TLegendFixture& F) {
            for (double x : {0.0, 50000.0}) {
                TColmRec c{};
                c.ColmType = Kind;
                c.Width = c.Depth = 12000;
                c.Pos = {x, 0};
                F.DrawPlanAt(F.M->Columns.Append(c), DrawPlan_Column);
            }
        };
    };
    auto region = [](Byte Kind) {
        return [Kind](TLegendFixture& F) {
            for (double x : {0.0, 150000.0}) {
                TPerimeterRec r{};
                r.RegionKind = Kind;
                r.PointCount = 4;
                r.Outline.set(0, {x, 0});
                r.Outline.set(1, {x + 100000, 0});
                r.Outline.set(2, {x + 100000, 80000});
                r.Outline.set(3, {x, 80000});
                F.DrawPlanAt(F.M->Perimeters.Append(r), DrawPlan_PerimeterRegion);
            }
        };
    };
    const std::vector<TCase> cases = {
        {"管柱", 1, 1, column(1),
         [](const TKeisanExample& f) {
             // X and sides of the 100 mm square, whatever the column's own size.
             ASSERT_EQ(f.Items.Count(), 6);
             ExpectLegendBox(f, 10000, 10000);
             EXPECT_TRUE(LegendHasLine(f, {0, 0}, {10000, 10000}) && LegendHasLine(f, {10000, 0}, {0, 10000}));
         }},
        {"通し柱", 1, 0, column(0),
         [](const TKeisanExample& f) {
             // The circle of 120 mm about the square's centre, which the
             // shift to the origin puts at (50 mm, 50 mm).
             ASSERT_EQ(LegendItemsOfKind(f, cExampleCircle), 1);
             const TKeisanExampleZumen& c = *f.Items.GetItem(f.Items.Count() - 1);
             EXPECT_DOUBLE_EQ(c.Radius, 12000);
             EXPECT_DOUBLE_EQ(c.X1, 5000);
             EXPECT_DOUBLE_EQ(c.Y1, 5000);
         }},
        {"下柱", 2, 0,
         [](TLegendFixture& F) {
             for (double x : {0.0, 50000.0}) {
                 TColmRec c{};
                 c.ColmType = 1;
                 c.Width = c.Depth = 10500;
                 c.Pos = {x, 0};
                 F.DrawPlanAt(F.M->Columns.Append(c), DrawPlan_LowerColumn);
             }
         },
         [](const TKeisanExample& f) {
             ASSERT_EQ(f.Items.Count(), 2);
             EXPECT_TRUE(LegendHasLine(f, {0, 0}, {10000, 10000}) && LegendHasLine(f, {10000, 0}, {0, 10000}));
         }},
        {"開口", 9, 0,
         [](TLegendFixture& F) {
             for (double y : {0.0, 50000.0}) {
                 TOpeningRec o{};
                 o.P1 = {0, y};
                 o.P2 = {80000, y};
                 F.DrawPlanAt(F.M->Openings.Append(o), DrawPlan_Opening);
             }
         },
         [](const TKeisanExample& f) {
             ASSERT_EQ(f.Items.Count(), 6);
             ExpectLegendBox(f, 120000, 10000);
             EXPECT_TRUE(LegendHasLine(f, {0, 0}, {120000, 10000}) && LegendHasLine(f, {120000, 0}, {0, 10000}));
         }},
        {"べた基礎", 15, 0,
         [](TLegendFixture& F) {
             F.P.PtnData.Params[101].Values = {0, 1, kHatch45, 0, 1, 0};
             for (double x : {0.0, 100000.0}) {
                 TBetaKisoRec b{};
                 b.P1 = {x, 0};
                 b.P2 = {x + 60000, 40000};
                 F.DrawPlanAt(F.M->BetaKiso.Append(b), DrawPlan_MatFoundation);
             }
         },
         [](const TKeisanExample& f) {
             ExpectLegendBox(f, 120000, 10000);
             // 45° lines 3 paper mm (30,000) apart across a box whose
             // extent across them is (120,000 + 10,000) / sqrt 2 = 91,924:
             // three or four of them, each inside the box at 45°.
             const int hatch = f.Items.Count() - 4;
             EXPECT_GE(hatch, 3);
             EXPECT_LE(hatch, 4);
             for (int32_t i = 4; i < f.Items.Count(); ++i) {
                 const TKeisanExampleZumen& z = *f.Items.GetItem(i);
                 EXPECT_NEAR(std::fabs(z.X2 - z.X1), std::fabs(z.Y2 - z.Y1), 1e-3);
                 for (double y : {z.Y1, z.Y2}) EXPECT_TRUE(y > -1e-3 && y < 10000 + 1e-3);
             }
         }},
        {"基礎束", 16, 0,
         [](TLegendFixture& F) {
             for (double x : {0.0, 50000.0}) {
                 TKisoTukaRec t{};
                 t.Width = t.Depth = 9000;
                 t.Pos = {x, 0};
                 F.DrawPlanAt(F.M->KisoTuka.Append(t), DrawPlan_FoundationPost);
             }
         },
         [](const TKeisanExample& f) {
             // "×印" 0: the diagonals alone.
             ASSERT_EQ(f.Items.Count(), 2);
             EXPECT_TRUE(LegendHasLine(f, {0, 0}, {10000, 10000}) && LegendHasLine(f, {10000, 0}, {0, 10000}));
         }},
        {"アンカーボルト", 20, 0,
         [](TLegendFixture& F) {
             gAnchorBoltSize = 800;
             for (double x : {0.0, 50000.0}) {
                 TAnkBoltRec a{};
                 a.X = x;
                 a.Y = 30000;
                 F.DrawPlanAt(F.M->AnkBolts.Append(a), DrawPlan_AnchorBolt);
             }
         },
         [](const TKeisanExample& f) {
             ASSERT_EQ(f.Items.Count(), 1);
             const TKeisanExampleZumen& c = *f.Items.GetItem(0);
             EXPECT_EQ(c.Kind, cExampleCircle);
             EXPECT_DOUBLE_EQ(c.Radius, 800);
             EXPECT_DOUBLE_EQ(c.X1, 0);
             EXPECT_DOUBLE_EQ(c.Y1, 0);
         }},
        {"筋かい", 8, 0,
         [](TLegendFixture& F) {
             gEnvSettings.BraceDrawStyle = 0;
             for (double y : {0.0, 60000.0}) {
                 TWallRec w{};
                 w.ID = static_cast<Integer>(y) + 1;
                 w.Thickness = 12000;
                 w.P1 = {0, y};
                 w.P2 = {90000, y};
                 w.Flags = 0x0800 | 0x4000;  // both sides
                 F.DrawPlanAt(F.M->Walls.Append(w), DrawPlan_WallBrace);
             }
         },
         [](const TKeisanExample& f) {
             ASSERT_EQ(f.Items.Count(), 3);
             EXPECT_TRUE(LegendHasLine(f, {0, 0}, {30000, 0}) && LegendHasLine(f, {30000, 0}, {0, 10000}) &&
                         LegendHasLine(f, {0, 10000}, {0, 0}));
         }},
        {"間柱", kFigureWallFraming, 0,
         [](TLegendFixture& F) {
             for (double x : {0.0, 50000.0}) {
                 THagaraRec h{};
                 h.FrameKind = 0;
                 h.Width = 3000;
                 h.Depth = 10500;
                 h.P1 = h.P2 = {x, 0};
                 F.DrawPlanAt(F.M->Hagara.Append(h), DrawPlan_WallFraming);
             }
         },
         [](const TKeisanExample& f) {
             // 40 mm by 100 mm: its diagonal, then its sides.
             ASSERT_EQ(f.Items.Count(), 5);
             EXPECT_TRUE(LegendHasLine(f, {0, 0}, {4000, 10000}));
             ExpectLegendBox(f, 4000, 10000);
         }},
        {"構造用合板", 5, 3,
         [](TLegendFixture& F) {
             for (double y : {0.0, 60000.0}) F.DrawPlanAt(F.M->Walls.Append(FacedWall(y, -1, 3)), DrawPlan_Wall);
         },
         [](const TKeisanExample& f) {
             // The 1,200 mm line in the face's 破線 (plan line type 1) and its
             // width up to the beam.
             ASSERT_EQ(f.Items.Count(), 1);
             EXPECT_TRUE(LegendHasLine(f, {0, 0}, {120000, 0}));
             EXPECT_EQ(f.Items.GetItem(0)->StyleA, 1);
             EXPECT_EQ(f.Items.GetItem(0)->StyleB, 4);
         }},
        {"根太", 4, 0,
         [](TLegendFixture& F) {
             for (double y : {0.0, 45500.0}) {
                 TJoistRec j{};
                 j.Width = 4500;
                 j.Line = {{0, y}, {90000, y}};
                 F.DrawPlanAt(F.M->Joists.Append(j), DrawPlan_Joist);
             }
         },
         [](const TKeisanExample& f) {
             ASSERT_EQ(f.Items.Count(), 1);
             EXPECT_TRUE(LegendHasLine(f, {0, 0}, {120000, 0}));
         }},
        {"水平構面(壁量)領域", 14, kRegionWallQtyDiaphragm, region(kRegionWallQtyDiaphragm),
         [](const TKeisanExample& f) {
             ASSERT_EQ(f.Items.Count(), 4);
             ExpectLegendBox(f, 120000, 10000);
         }},
        {"水平構面領域", 14, kRegionDiaphragm, region(kRegionDiaphragm),
         [](const TKeisanExample& f) {
             ASSERT_EQ(f.Items.Count(), 4);
             ExpectLegendBox(f, 120000, 10000);
         }},
        {"火打ち構面", 14, kRegionBracePlane, region(kRegionBracePlane),
         [](const TKeisanExample& f) {
             // The box and a brace across its first corner, 90 mm along
             // both sides, in line type 0.
             ASSERT_EQ(f.Items.Count(), 5);
             ExpectLegendBox(f, 120000, 10000);
             EXPECT_TRUE(LegendHasLine(f, {9000, 0}, {0, 9000}));
             EXPECT_EQ(f.Items.GetItem(4)->StyleA, 0);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        gKeisanExample.Clear();
        c.DrawTwice(*this);
        ASSERT_EQ(LegendsNamed(c.Name), 1);
        const TKeisanExample& f = *Legend(c.Name);
        EXPECT_EQ(f.Kind, c.Kind);
        EXPECT_EQ(f.Number, c.Number);
        c.Check(f);
    }
}

// A point adjustment is a 200 mm cross without a ring, a line one its
// segment alone, an area one its sides and hatch; each has its figure.
TEST_F(TLegendFixture, LoadAdjustmentsAreACrossALineAndAHatchedFaceWithTheirFigures) {
    TAdjstPos pos{};
    pos.Pos = {30000, 20000};
    M->Lists.AdjstPos.Add(pos);
    DrawPlan_AdjstPos(C, 0, P);
    ASSERT_EQ(C.Count("Line"), 2) << C.Dump();
    EXPECT_EQ(C.Count("Arc"), 0);
    EXPECT_NE(C.FindLine({20000, 10000}, {40000, 30000}), nullptr);
    EXPECT_NE(C.FindLine({20000, 30000}, {40000, 10000}), nullptr);
    EXPECT_EQ(C.CallsOf("Line")[0].PenColor, gEnvColors[126]);
    const TKeisanExample* point = Legend("追加荷重(点)");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Kind, 17);
    EXPECT_TRUE(LegendHasLine(*point, {0, 0}, {20000, 20000}) && LegendHasLine(*point, {0, 20000}, {20000, 0}));

    C.Clear();
    TAdjstLine line{};
    line.Seg = {{0, 0}, {0, 90000}};
    M->Lists.AdjstLine.Add(line);
    DrawPlan_AdjstLine(C, 0, P);
    // The segment; nothing across its ends.
    EXPECT_NE(C.FindLine({0, 0}, {0, 90000}), nullptr) << C.Dump();
    for (const TRecordedCall& l : C.CallsOf("Line"))
        EXPECT_NEAR(l.Args[0], 0, 1e-6) << "a stroke off the segment: " << C.Dump();
    const TKeisanExample* along = Legend("追加荷重(線)");
    ASSERT_NE(along, nullptr);
    EXPECT_EQ(along->Kind, 18);
    ASSERT_EQ(along->Items.Count(), 1);
    EXPECT_TRUE(LegendHasLine(*along, {0, 0}, {120000, 0}));

    C.Clear();
    P.PtnData.Params[148].Values = {0, 1, kHatch45, 0, 1, 0};
    TAdjstFace face{};
    face.VertexCount = 4;
    face.Vertices[0] = {0, 0};
    face.Vertices[1] = {100000, 0};
    face.Vertices[2] = {100000, 100000};
    face.Vertices[3] = {0, 100000};
    M->Lists.AdjstFace.Add(face);
    DrawPlan_AdjstFace(C, 0, P);
    for (const auto& [a, b] : std::vector<std::pair<TPoint2D, TPoint2D>>{
             {{0, 0}, {100000, 0}}, {{100000, 0}, {100000, 100000}}, {{100000, 100000}, {0, 100000}},
             {{0, 100000}, {0, 0}}})
        EXPECT_NE(C.FindLine(a, b), nullptr) << C.Dump();
    // 45° hatch at ten paper mm (100,000) over a square 1 m across: its
    // diagonal of 141,421 takes one or two lines, each at 45°.
    int hatch = 0;
    for (const TRecordedCall& l : C.CallsOf("Line")) {
        const double dx = l.Args[2] - l.Args[0], dy = l.Args[3] - l.Args[1];
        if (std::fabs(dx) > 1e-6 && std::fabs(dy) > 1e-6) {
            ++hatch;
            EXPECT_NEAR(std::fabs(dx), std::fabs(dy), 1e-3);
        }
    }
    EXPECT_GE(hatch, 1);
    EXPECT_LE(hatch, 2);
    const TKeisanExample* area = Legend("追加荷重(面)");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Kind, 19);
    ExpectLegendBox(*area, 120000, 10000);
    EXPECT_GE(area->Items.Count(), 4 + 3);  // as the mat foundation's: at 3 paper mm

    // Drawn again elsewhere: still one figure each.
    M->Lists.AdjstPos.Add(pos);
    DrawPlan_AdjstPos(C, 1, P);
    EXPECT_EQ(LegendsNamed("追加荷重(点)"), 1);
}

// A room draws its joist arrow and registers "根太方向" only when its floor
// takes joists; its finish figure only when its label shows the symbol.
TEST_F(TLegendFixture, RoomJoistArrowAndItsFigureFollowTheFloor) {
    TRoomRec r{};
    r.PointCount = 4;
    r.Outline.set(0, {0, 0});
    r.Outline.set(1, {100000, 0});
    r.Outline.set(2, {100000, 80000});
    r.Outline.set(3, {0, 80000});
    r.JoistDir = 1;
    const Integer i = M->Rooms.Append(r);
    P.PtnData.Params[7].Values = {0, 1, 0, 0, 1, 0};
    P.PtnData.Params[248].Visible = true;

    // No source, or a floor without joists: no arrow.
    DrawPlan_Room(C, i, P);
    const int outline = C.Count("Line");
    EXPECT_EQ(LegendsNamed("根太方向"), 0);
    bool joists = false;
    SetRoomDrawSources({[&](const TRoomRec&) { return joists; }, {}, {}});
    C.Clear();
    DrawPlan_Room(C, i, P);
    EXPECT_EQ(C.Count("Line"), outline);

    joists = true;
    C.Clear();
    DrawPlan_Room(C, i, P);
    // Ten strokes of a 500 mm double arrow along Y through the middle (its
    // barbs 125 mm x sin 30° = 62.5 mm to either side).
    EXPECT_EQ(C.Count("Line"), outline + 10);
    double lo = 1e9, hi = -1e9;
    for (const TRecordedCall& l : C.CallsOf("Line"))
        if (std::fabs(l.Args[0] - 50000) < 6250 + 1e-3 && std::fabs(l.Args[2] - 50000) < 6250 + 1e-3)
            lo = std::min({lo, l.Args[1], l.Args[3]}), hi = std::max({hi, l.Args[1], l.Args[3]});
    EXPECT_NEAR(hi - lo, 50000, 1e-3) << C.Dump();
    const TKeisanExample* f = Legend("根太方向");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Kind, 11);
    ASSERT_EQ(f->Items.Count(), 10);
    // The figure's arrow at half the length, along X.
    double w = 0;
    for (int32_t k = 0; k < f->Items.Count(); ++k) w = std::max({w, f->Items.GetItem(k)->X1, f->Items.GetItem(k)->X2});
    EXPECT_NEAR(w, 25000, 1e-3);

    // A void takes no arrow; direction 2 none either.
    gKeisanExample.Clear();
    M->Rooms[i].RoomKind = kRoomVoid;
    DrawPlan_Room(C, i, P);
    M->Rooms[i].RoomKind = 0;
    M->Rooms[i].JoistDir = 2;
    DrawPlan_Room(C, i, P);
    EXPECT_EQ(LegendsNamed("根太方向"), 0);
}

// The long sides of a wall show its face materials in the calculation
// pattern sets: side 0 (start to end, on the right) face 2, side 2 face 1;
// the ends and a face without a material keep the item's line.
TEST_F(TLegendFixture, WallSidesShowTheirFaceMaterials) {
    const TPoint2D r0{0, -6000}, r1{90000, -6000}, l0{0, 6000}, l1{90000, 6000};
    auto side = [&](const TPoint2D& A, const TPoint2D& B) { return C.FindLine(A, B); };
    const Integer w = M->Walls.Append(FacedWall(0, -1, 3));
    DrawPlan_Wall(C, w, P);
    ASSERT_EQ(C.Count("Line"), 4) << C.Dump();
    ASSERT_NE(side(r0, r1), nullptr) << C.Dump();
    EXPECT_EQ(side(r0, r1)->PenStyle, psDash);
    EXPECT_EQ(side(r0, r1)->PenWidth, 4);
    for (const auto& [a, b] : {std::pair{r1, l1}, {l1, l0}, {l0, r0}}) {
        ASSERT_NE(side(a, b), nullptr) << C.Dump();
        EXPECT_EQ(side(a, b)->PenStyle, psSolid);
        EXPECT_EQ(side(a, b)->PenWidth, 1);
    }
    EXPECT_NE(M->Walls[w].Flags & cWallBearingFace, 0u);

    // Face 1 from the project's 外壁 default, 貼高 up to the ceiling: its
    // width column 2.
    P.Pass.WallFaces.Material[0][0] = 3;
    P.Pass.WallFaces.Height[0][0] = 1;
    M->Walls[w].FaceSpec1 = M->Walls[w].FaceValue1 = -1;
    C.Clear();
    DrawPlan_Wall(C, w, P);
    ASSERT_NE(side(l1, l0), nullptr) << C.Dump();
    EXPECT_EQ(side(l1, l0)->PenStyle, psDash);
    EXPECT_EQ(side(l1, l0)->PenWidth, 1);

    // The general pattern set looks no material up.
    P.PatternSet = 0;
    gKeisanExample.Clear();
    C.Clear();
    DrawPlan_Wall(C, w, P);
    ASSERT_EQ(C.Count("Line"), 4);
    for (const TRecordedCall& l : C.CallsOf("Line")) EXPECT_EQ(l.PenStyle, psSolid);
    gKeisanExample.DeleteUnnamed();
    EXPECT_EQ(gKeisanExample.Count(), 0);

    // Both faces of line kind 0: the centre line alone.
    P.PatternSet = 1;
    M->Walls[w].FaceSpec1 = M->Walls[w].FaceSpec2 = 5;
    C.Clear();
    DrawPlan_Wall(C, w, P);
    ASSERT_EQ(C.Count("Line"), 1) << C.Dump();
    EXPECT_NE(side({0, 0}, {90000, 0}), nullptr);
}

// With "耐力壁線" on and calculated results, a side shows only when the
// calculation counts its face as bearing, and the ends go.
TEST_F(TLegendFixture, BearingFacesFollowTheCalculation) {
    TLabelResults R;
    SetCalcOverlayResults(&R);
    P.PtnData.Params[39].Values = {0, 1, 1, 0, 0, 0};
    const Integer w = M->Walls.Append(FacedWall(0, 3, 3));
    R.WallFaces[w] = {3, 0};  // face 1 non-bearing, face 2 bearing
    DrawPlan_Wall(C, w, P);
    ASSERT_EQ(C.Count("Line"), 1) << C.Dump();
    EXPECT_NE(C.FindLine({0, -6000}, {90000, -6000}), nullptr);
    EXPECT_NE(M->Walls[w].Flags & cWallBearingFace, 0u);

    // A wall the calculation took the other way round: its faces exchange.
    R.Backward = true;
    C.Clear();
    DrawPlan_Wall(C, w, P);
    ASSERT_EQ(C.Count("Line"), 1) << C.Dump();
    EXPECT_NE(C.FindLine({90000, 6000}, {0, 6000}), nullptr);

    // Neither face bearing: nothing drawn, the bit cleared.
    R.WallFaces[w] = {3, 3};
    C.Clear();
    DrawPlan_Wall(C, w, P);
    EXPECT_EQ(C.Count("Line"), 0) << C.Dump();
    EXPECT_EQ(M->Walls[w].Flags & cWallBearingFace, 0u);

    // Not calculated: both faces and the ends.
    R.IsCalculated = false;
    C.Clear();
    DrawPlan_Wall(C, w, P);
    EXPECT_EQ(C.Count("Line"), 4);
    EXPECT_NE(M->Walls[w].Flags & cWallBearingFace, 0u);
}

// The wall-quantity routes take no drawn brace planes: the region and its
// figure go while the brace-diaphragm setting is on.
TEST_F(TLegendFixture, BracePlanesGoInTheWallQuantityRoutes) {
    TScopedGlobal<int32_t> kuga(gHiuchiKuga, 1);
    TPerimeterRec r{};
    r.RegionKind = kRegionBracePlane;
    r.PointCount = 4;
    r.Outline.set(0, {0, 0});
    r.Outline.set(1, {100000, 0});
    r.Outline.set(2, {100000, 80000});
    r.Outline.set(3, {0, 80000});
    const Integer i = M->Perimeters.Append(r);
    for (uint8_t kind : {cCalcKindWall, cCalcKindWallSection}) {
        M->CalcKind = kind;
        C.Clear();
        DrawPlan_PerimeterRegion(C, i, P);
        EXPECT_EQ(C.Count("Line"), 0) << int(kind);
    }
    EXPECT_EQ(gKeisanExample.Count(), 0);
    M->CalcKind = cCalcKindAllowable;
    DrawPlan_PerimeterRegion(C, i, P);
    EXPECT_EQ(C.Count("Line"), 4);
    gHiuchiKuga = 0;
    M->CalcKind = cCalcKindWall;
    C.Clear();
    DrawPlan_PerimeterRegion(C, i, P);
    EXPECT_EQ(C.Count("Line"), 4);
    EXPECT_EQ(LegendsNamed("火打ち構面"), 1);
}

// Regions of items 131 to 133 with "ﾊﾟﾀｰﾝ" 1 carry a filled triangle per
// module of each edge on its outer side (on its inner side for 吹抜領域),
// the apex "位置" mm off the edge, its sides "ｻｲｽﾞ" mm long at 30° from the
// normal. A 別計算床区画 shows a 500 mm double arrow per direction it is
// calculated in, at the middle of the region.
TEST_F(TLegendFixture, RegionEdgeMarksAndSeparateFloorArrows) {
    M->ModuleLength = 91000;
    TPerimeterRec r{};
    r.PointCount = 4;
    r.Outline.set(0, {0, 0});
    r.Outline.set(1, {200000, 0});
    r.Outline.set(2, {200000, 80000});
    r.Outline.set(3, {0, 80000});
    for (int32_t item : {131, 133, 135}) P.PtnData.Params[item].Values = {0, 1, 20, 50, 1, 0};
    auto has = [&](const std::vector<TPoint2D>& T) {
        for (const TRecordedCall& c : C.CallsOf("Polygon")) {
            bool same = c.Args.size() >= 8;
            for (size_t k = 0; same && k < 4; ++k)
                same = std::fabs(c.Args[2 * k] - T[k].X) < 1e-3 && std::fabs(c.Args[2 * k + 1] - T[k].Y) < 1e-3;
            if (same) return true;
        }
        return false;
    };
    const double h = 5000 * std::sqrt(3.0) / 2;  // the triangle's height
    // 外周: 2 modules fit the 2,000 mm edges (marks at 500 and 1,500 mm),
    // none the 800 mm ones (one mark at 400 mm): six marks, outside.
    r.RegionKind = kRegionPerimeter;
    const Integer outer = M->Perimeters.Append(r);
    DrawPlan_PerimeterRegion(C, outer, P);
    ASSERT_EQ(C.Count("Polygon"), 6) << C.Dump();
    EXPECT_TRUE(has({{50000, -2000}, {47500, -2000 - h}, {52500, -2000 - h}, {50000, -2000}})) << C.Dump();
    EXPECT_TRUE(has({{150000, -2000}, {147500, -2000 - h}, {152500, -2000 - h}, {150000, -2000}}));
    EXPECT_TRUE(has({{202000, 40000}, {202000 + h, 37500}, {202000 + h, 42500}, {202000, 40000}}));
    for (const TRecordedCall& c : C.CallsOf("Polygon")) {
        EXPECT_EQ(c.BrushColor, gEnvColors[15]);
        EXPECT_EQ(c.BrushStyle, bsSolid);
    }
    // 吹抜領域: inside.
    r.RegionKind = kRegionVoid;
    const Integer hole = M->Perimeters.Append(r);
    C.Clear();
    DrawPlan_PerimeterRegion(C, hole, P);
    ASSERT_EQ(C.Count("Polygon"), 6);
    EXPECT_TRUE(has({{50000, 2000}, {52500, 2000 + h}, {47500, 2000 + h}, {50000, 2000}})) << C.Dump();
    // "ﾊﾟﾀｰﾝ" 0, and an item without the captions: no marks.
    P.PtnData.Params[133].Values[4] = 0;
    C.Clear();
    DrawPlan_PerimeterRegion(C, hole, P);
    EXPECT_EQ(C.Count("Polygon"), 0);
    r.RegionKind = kRegionWallQtyDiaphragm;
    const Integer plane = M->Perimeters.Append(r);
    C.Clear();
    DrawPlan_PerimeterRegion(C, plane, P);
    EXPECT_EQ(C.Count("Polygon"), 0);

    // 別計算床区画, direction 0 both, 1 X, 2 Y: ten strokes an arrow.
    r.RegionKind = kRegionSeparateFloor;
    struct TArrows {
        Byte Direction;
        bool AlongX, AlongY;
    };
    for (const TArrows& a : {TArrows{0, true, true}, TArrows{1, true, false}, TArrows{2, false, true}}) {
        r.Attr9 = a.Direction;
        const Integer i = M->Perimeters.Append(r);
        C.Clear();
        DrawPlan_PerimeterRegion(C, i, P);
        const std::vector<TRecordedCall> lines = C.CallsOf("Line");
        ASSERT_EQ(lines.size(), 4u + 10u * (a.AlongX + a.AlongY)) << int(a.Direction);
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (size_t k = 4; k < lines.size(); ++k)
            for (size_t e = 0; e < 4; e += 2) {
                x0 = std::min(x0, lines[k].Args[e]), x1 = std::max(x1, lines[k].Args[e]);
                y0 = std::min(y0, lines[k].Args[e + 1]), y1 = std::max(y1, lines[k].Args[e + 1]);
            }
        // Centred on the rectangle's middle (1,000, 400 mm), 500 mm long.
        EXPECT_NEAR((x0 + x1) / 2, 100000, 1e-3) << int(a.Direction);
        EXPECT_NEAR((y0 + y1) / 2, 40000, 1e-3) << int(a.Direction);
        // An arrow 500 mm long; across it only its 40 mm heads.
        EXPECT_NEAR(x1 - x0, a.AlongX ? 50000 : 8000, a.AlongX ? 1e-3 : 8000) << int(a.Direction);
        EXPECT_NEAR(y1 - y0, a.AlongY ? 50000 : 8000, a.AlongY ? 1e-3 : 8000) << int(a.Direction);
    }
}

// A brace plane of calculated results, item 283 "火打ち構面属性" shown:
// the calculation's symbol, the region's number and its multiplier in
// brackets, in colour 14, at the middle of the region; nothing without a
// result for the region on this storey or with the item hidden.
TEST_F(TLegendFixture, BracePlaneShowsItsCalculatedMultiplier) {
    SetDrawingTypeLookup([](int32_t, std::string& t) {
        t = "1,%記号%%CR%%インデックス%%CR%%倍率%,0";
        return true;
    });
    TLabelResults R;
    SetCalcOverlayResults(&R);
    TPerimeterRec r{};
    r.RegionKind = kRegionBracePlane;
    r.Floor = 2;
    r.PointCount = 4;
    r.Outline.set(0, {0, 0});
    r.Outline.set(1, {100000, 0});
    r.Outline.set(2, {100000, 80000});
    r.Outline.set(3, {0, 80000});
    M->Perimeters.Append(r);
    const Integer i = M->Perimeters.Append(r);
    P.Floor = 2;
    P.PtnData.Params[283].Values = {3, 0, 0, 0, 7, 0};
    DrawPlan_PerimeterRegion(C, i, P);
    EXPECT_EQ(TextsOf(C), std::vector<std::string>{});
    R.BracePlanes[{2, 3}] = {"HK", 0.25};  // another storey
    C.Clear();
    DrawPlan_PerimeterRegion(C, i, P);
    EXPECT_EQ(TextsOf(C), std::vector<std::string>{});
    R.BracePlanes[{2, 2}] = {"HK", 0.25};
    C.Clear();
    DrawPlan_PerimeterRegion(C, i, P);
    EXPECT_EQ(TextsOf(C), (std::vector<std::string>{"HK", "2", "[0.25]"})) << C.Dump();
    for (const TRecordedCall& c : C.Calls)
        if (!c.Text.empty()) {
            EXPECT_EQ(c.FontColor, gEnvColors[14]) << c.Text;
        }
    P.PtnData.Params[283].Visible = false;
    C.Clear();
    DrawPlan_PerimeterRegion(C, i, P);
    EXPECT_EQ(TextsOf(C), std::vector<std::string>{});
    SetDrawingTypeLookup(nullptr);
    SetCalcOverlayResults(nullptr);
}

// Across the joist arrow: the joist's width and depth and the spacing the
// calculation took, only while the results give one.
TEST_F(TLegendFixture, RoomJoistLabelShowsTheCalculatedSpacing) {
    SetDrawingTypeLookup([](int32_t, std::string& t) {
        t = "0,%W%x%H%%ピッチ%,0";
        return true;
    });
    TRoomRec r{};
    r.PointCount = 4;
    r.Outline.set(0, {0, 0});
    r.Outline.set(1, {100000, 0});
    r.Outline.set(2, {100000, 80000});
    r.Outline.set(3, {0, 80000});
    r.JoistDir = 0;
    r.Length1 = 4500;
    r.Length2 = 10500;
    r.MatCode = -1;
    const Integer i = M->Rooms.Append(r);
    P.PtnData.Params[248].Values = {3, 0, 0, 0, 7, 0};
    bool calculated = false;
    SetRoomDrawSources({[](const TRoomRec&) { return true; }, {}, [&](Integer, double& Pitch) {
                            Pitch = 455;
                            return calculated;
                        }});
    DrawPlan_Room(C, i, P);
    EXPECT_EQ(TextsOf(C), std::vector<std::string>{});
    calculated = true;
    C.Clear();
    DrawPlan_Room(C, i, P);
    EXPECT_EQ(TextsOf(C), std::vector<std::string>{"45x105＠455"}) << C.Dump();
    // Item 248 hidden: no label.
    P.PtnData.Params[248].Visible = false;
    C.Clear();
    DrawPlan_Room(C, i, P);
    EXPECT_EQ(TextsOf(C), std::vector<std::string>{});
    SetDrawingTypeLookup(nullptr);
}

// A strip plate across the joint at the end of a beam 105 mm wide along
// +X from (0, 0) to (900 mm, 0): at that end the beam points back along
// -X, so side 1 (90° to its left) is -Y. Plates on both sides, 10 mm
// thick, 5 mm off the faces (52.5 + 5 to 62.5 mm out) and 360 mm long
// about the joint; no master row: through bolts 150 mm either side, to
// 22 mm past each plate (52.5 + 10 + 12 = 74.5 mm out), 12 mm wide.
TEST_F(TLegendFixture, StripPlatesAndTheirFigure) {
    const Integer ofs = OfsBaseValue(kBaseBeam);
    for (Integer id : {1, 2}) {
        TBeamRec b{};
        b.ID = id;
        b.Width = 10500;
        b.Depth = 24000;
        b.Line = {{0, 60000.0 * (id - 1)}, {90000, 60000.0 * (id - 1)}};
        M->Beams.Append(b);
        const Integer masters[] = {-1};
        const Double heights[] = {0};
        const Byte faces[] = {2}, bores[] = {0};
        M->Tanzaku.Add(ofs + id, 1, ofs + 10 + id, 0, 1, masters, heights, faces, bores);
    }
    DrawStripPlatesOfMember(C, ofs + 1, P);
    EXPECT_EQ(C.Count("Line"), 16) << C.Dump();
    for (const auto& [a, b] : std::vector<std::pair<TPoint2D, TPoint2D>>{
             {{72000, -6250}, {108000, -6250}},  // side 1 plate
             {{72000, -5250}, {108000, -5250}},
             {{72000, 6250}, {108000, 6250}},  // side 0
             {{75600, -7450}, {75600, 7450}},  // the bolt 150 mm into the beam
             {{104400, -7450}, {104400, 7450}}})
        EXPECT_NE(C.FindLine(a, b), nullptr) << a.X << "," << a.Y << C.Dump();
    EXPECT_NE(M->Tanzaku.GetItem(0).Flags & cFlagDrawn, 0u);
    // Drawn with its second member: nothing.
    C.Clear();
    DrawStripPlatesOfMember(C, ofs + 11, P);
    EXPECT_EQ(C.Count("Line"), 0);

    // The figure, the same for every plate: a plate on side 0 of a 100 mm
    // member along X (Y -60 to -50 mm) and bolts at X ±150 mm from Y -72 to
    // 62 mm, moved by (180 mm, 72 mm) to the origin.
    DrawStripPlatesOfMember(C, ofs + 2, P);
    ASSERT_EQ(LegendsNamed("短冊金物"), 1);
    const TKeisanExample& f = *Legend("短冊金物");
    EXPECT_EQ(f.Kind, 26);
    ASSERT_EQ(f.Items.Count(), 12);
    EXPECT_TRUE(LegendHasLine(f, {0, 1200}, {36000, 1200}) && LegendHasLine(f, {0, 2200}, {36000, 2200}));
    EXPECT_TRUE(LegendHasLine(f, {32400, 0}, {32400, 13400}) && LegendHasLine(f, {3600, 0}, {3600, 13400}));
}

}  // namespace
