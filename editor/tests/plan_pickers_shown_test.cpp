// Every picker of the plan takes only what the last paint marked shown. The
// fixture house, with one item of each list a command picks from added,
// painted as the main window paints it (grid, plan pass, roof plan, corner
// braces) on the "全表示" pattern: each picker then finds its item at the
// item's own place on the item's storey. A family whose item a paint leaves
// unmarked is one whose commands pick nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/shapes/drawing_styles.h"
#include "drawing/params/draw_params.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/plan/plan_drawing_service.h"
#include "drawing/tests/plan_fixture.h"
#include "editor/view/plan_redraw.h"
#include "editor/view/plan_view_state.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/outlines/load_flows.h"
#include "model/picking/candidate_pickers.h"
#include "model/picking/element_pick.h"
#include "model/picking/section_pickers.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"

namespace {

using namespace plan_fixture;

constexpr double kMm = 100;
constexpr double kDist = 50 * kMm;  // the pick distance the tests click with

// The items the fixture lacks, each where nothing else of its kind lies.
// Storey 2 unless said; the beam along Y0 on storey 2 is Beams[1].
void AddListItems(BuildingModel& M) {
    for (int32_t i = 1; i <= M.Beams.Count(); ++i) M.Beams[i].ID = i;
    const Integer beam = OfsBaseValue(kBaseBeam) + 1;
    // 荷重加減(点) and (線) on that beam, (面) over the west bay.
    AdjstPosSet(M.Lists.AdjstPos, beam, {kXs[1] + 500 * kMm, 0}, 1.5);
    AdjstLineSet(M.Lists.AdjstLine, beam, {{kXs[2] + 100 * kMm, 0}, {kXs[2] + 900 * kMm, 0}}, 2);
    const TPoint2D face[] = {{100 * kMm, 100 * kMm}, {900 * kMm, 100 * kMm}, {900 * kMm, 900 * kMm},
                             {100 * kMm, 900 * kMm}, {100 * kMm, 100 * kMm}};
    AdjstFaceAdd(M.Lists.AdjstFace, 2, 4, face, 0.5);
    // 床ばり荷重 over the middle bay's north half.
    const TPoint2D load[] = {{kXs[1], kYs[1]}, {kXs[2], kYs[1]}, {kXs[2], kYs[2]}, {kXs[1], kYs[2]}};
    FlplBeamLoadAdd(M.Lists.FlplBeamLoad, 0, 0, 2, 1, 4, load);
    // A structure-block line across the east bay, and a block over it.
    M.Lists.KouzouBlockLine.AddOrMerge(2, {{kXs[2] + 500 * kMm, 0}, {kXs[2] + 500 * kMm, kYs[2]}});
    auto block = std::make_unique<TKouzouBlock>();
    block->LabelSeg = {{kXs[2], 0}, {kXs[3], kYs[2]}};
    block->Outline = {{kXs[2], 0, 0}, {kXs[3], 0, 0}, {kXs[3], kYs[2], 0}, {kXs[2], kYs[2], 0}, {kXs[2], 0, 0}};
    M.Lists.KouzouBlock.Add(std::move(block));
    // 床断熱材 under the 1F west bay, 面材 over the 2F west bay, a standing
    // insulation strip along the 2F north wall.
    auto net = std::make_unique<TDanNet>();
    net->Storey = 1;
    net->PieceKind = kPieceFloor;
    net->Outline = {{0, 0, 0}, {kXs[1], 0, 0}, {kXs[1], kYs[1], 0}, {0, kYs[1], 0}, {0, 0, 0}};
    M.Lists.DanNet.Add(std::move(net));
    auto strip = std::make_unique<TDanNet>();
    strip->Storey = 2;
    strip->PieceKind = kPieceOuterWall;
    strip->Thickness = 50 * kMm;
    strip->Outline = {{kXs[1], kYs[2], 0}, {kXs[2], kYs[2], 280000}};
    strip->BaseLine = {{kXs[1], kYs[2], 0}, {kXs[2], kYs[2], 0}};
    M.Lists.DanNet.Add(std::move(strip));
    auto board = std::make_unique<TGohan>();
    board->Storey = 2;
    board->PieceKind = kPieceFloor;
    board->Outline = {{0, kYs[1], 0}, {kXs[1], kYs[1], 0}, {kXs[1], kYs[2], 0}, {0, kYs[2], 0}, {0, kYs[1], 0}};
    M.Lists.Gohan.Add(std::move(board));
    // A 2F floor opening (床開口) and a void region (吹抜領域) in the middle bay's south half.
    TFloorOpeningRec o{};
    o.ID = 1;
    o.Floor = o.FloorNo = 2;
    o.Corner = {kXs[1] + 200 * kMm, 200 * kMm};
    o.SizeX = o.SizeY = 600 * kMm;
    M.FloorOpenings.Append(o);
    TPerimeterRec v{};
    v.ID = 1;
    v.RegionKind = 2;
    v.Floor = 2;
    const TPoint2D ring[] = {{kXs[1] + 1000 * kMm, 100 * kMm}, {kXs[2] - 100 * kMm, 100 * kMm},
                             {kXs[2] - 100 * kMm, 1700 * kMm}, {kXs[1] + 1000 * kMm, 1700 * kMm},
                             {kXs[1] + 1000 * kMm, 100 * kMm}};
    v.PointCount = 5;
    for (size_t i = 0; i < 5; ++i) v.Outline.set(i, ring[i]);
    M.Perimeters.Append(v);
    // An outline (外周, regions[2]) round the 1F west bay and an insulation
    // outline (断熱外周, regions[3]) round the 2F one.
    for (const auto& [kind, floor] : {std::pair<Byte, Byte>{0, 1}, std::pair<Byte, Byte>{1, 2}}) {
        TPerimeterRec o{};
        o.ID = 2 + kind;
        o.RegionKind = kind;
        o.Floor = floor;
        const TPoint2D bay[] = {{0, 0}, {kXs[1], 0}, {kXs[1], kYs[1]}, {0, kYs[1]}, {0, 0}};
        o.PointCount = 5;
        for (size_t i = 0; i < 5; ++i) o.Outline.set(i, bay[i]);
        M.Perimeters.Append(o);
    }
    // Ceiling underlay areas (the joist layout's, regions[4], and the hanger
    // layout's, regions[5]) over the 2F east bay's north half.
    for (const Byte kind : {Byte{10}, Byte{11}}) {
        TPerimeterRec c{};
        c.ID = kind - 6;
        c.RegionKind = kind;
        c.Floor = 2;
        const TPoint2D bay[] = {{kXs[2], kYs[1]}, {kXs[3], kYs[1]}, {kXs[3], kYs[2]}, {kXs[2], kYs[2]}, {kXs[2], kYs[1]}};
        c.PointCount = 4;  // the corners, the ring closed after them
        for (size_t i = 0; i < 5; ++i) c.Outline.set(i, bay[i]);
        M.Perimeters.Append(c);
    }
    // A 2F corner brace (火打ち) across the south-west corner of the beams.
    THiuchiRec h{};
    h.ID = 1;
    h.Floor = 2;
    h.Width = 30 * kMm;
    h.Depth2 = 90 * kMm;
    h.Counterbore1 = h.Counterbore2 = 0xFF;
    h.JointNo1 = h.JointNo2 = -1;
    h.Line = {{600 * kMm, 0}, {0, 600 * kMm}};
    M.Hiuchi.Append(h);
    // A 1F 壁シャクリ along the middle bay's X axis, a 2F ダミー材 across the
    // east bay.
    TWallGrooveRec g{};
    g.Level = 1;
    g.Kind = kKindWallGroove;
    g.Thickness = 15 * kMm;
    g.P1 = {kXs[1] + 200 * kMm, kYs[1] + 300 * kMm};
    g.P2 = {kXs[2] - 200 * kMm, kYs[1] + 300 * kMm};
    AddWallGroove(M, g);
    TDummyMemberRec d{};
    d.Level = 2;
    d.Width = 45 * kMm;
    d.P1 = {kXs[2] + 300 * kMm, kYs[1] + 400 * kMm};
    d.P2 = {kXs[3] - 300 * kMm, kYs[1] + 400 * kMm};
    AddDummyMember(M, d);
}

// One picker at one point: the item it finds, in the picker's own form.
struct TPickerCase {
    const char* Family;
    Byte Floor;
    std::function<Integer(const BuildingModel&)> Pick;
    Integer Want;
};

Integer Kinds(const BuildingModel& M, const TPoint2D& P, std::vector<Byte> K) {
    Byte side = 0;
    return PickElementAt(M, true, true, P, kDist, K, side, nullptr, nullptr, false);
}

TPieceKindSet PieceKinds(size_t From, size_t To) {
    TPieceKindSet s;
    for (size_t k = From; k <= To; ++k) s.set(k);
    return s;
}

std::vector<TPickerCase> Cases() {
    const TPoint2D southMid{kXs[1] + 500 * kMm, 0};
    TSmallSet voids, outlines, insulation;
    voids.set(2);
    outlines.set(0);
    insulation.set(1);
    const TPoint2D westBay{kXs[1] / 2, kYs[1] / 2};
    TSmallSet joistAreas, hangerAreas;
    joistAreas.set(9), joistAreas.set(10);
    hangerAreas.set(9), hangerAreas.set(11);
    const TPoint2D eastNorth{kXs[2] + kBay / 2, kYs[1] + kBay / 2};
    TKindSet160 grooves;
    grooves.set(kKindWallGroove);
    return {
        // The fixture's own kinds.
        {"柱", 1, [](const BuildingModel& M) { return FindNearest_Columns(M, {0, 0}, 1, 0, kDist, 0); }, 1},
        {"土台", 1, [](const BuildingModel& M) { return FindNearest_Sills(M, {kXs[1], kYs[1]}, 1, kDist); }, 5},
        {"布基礎", 1, [](const BuildingModel& M) { return FindNearest_StripFoundations(M, {kXs[1], 0}, kDist); }, 1},
        {"ベタ基礎", 1,
         [](const BuildingModel& M) { return FindNearest_MatFoundations(M, {kXs[2] + kBay / 2, kYs[1] + kBay / 2}, kDist); },
         1},
        {"基礎束", 1,
         [](const BuildingModel& M) { return FindNearest_FoundationPosts(M, {kXs[1] + kBay / 2, kYs[1] + kBay / 2}, kDist); },
         1},
        {"壁", 1, [](const BuildingModel& M) { return FindNearest_WallsShown(M, {kXs[1] / 2, 0}, 1, kDist); }, 1},
        {"部屋", 2, [](const BuildingModel& M) { return FindRoomAt(M, {kXs[1] + kBay / 2, kYs[1]}, 2, kDist); }, 2},
        {"根太", 2, [](const BuildingModel& M) { return FindNearest_Joists(M, {30300, kYs[1] / 2}, 2, {}, kDist); }, 1},
        {"梁", 2, [=](const BuildingModel& M) { return Kinds(M, {kXs[1] / 2, kYs[1]}, {kKindBeam}); },
         OfsBaseValue(kBaseBeam) + 2},
        // アンカーボルト: the bolt 15 % along the south sill.
        {"アンカーボルト", 1, [](const BuildingModel& M) { return FindAnkBoltNear(M, {0.15 * kXs[3], 0}, kDist); }, 1},
        {"荷重加減(点)", 2,
         [=](const BuildingModel& M) { return AdjstPosFindNear(M.Lists.AdjstPos, southMid, kDist); }, 0},
        {"荷重加減(線)", 2,
         [](const BuildingModel& M) { return AdjstLineFindNear(M.Lists.AdjstLine, {kXs[2] + 500 * kMm, 0}, kDist); }, 0},
        {"荷重加減(面)", 2,
         [](const BuildingModel& M) { return AdjstFaceFindAt(M.Lists.AdjstFace, {500 * kMm, 500 * kMm}); }, 0},
        {"床ばり荷重", 2,
         [](const BuildingModel& M) {
             return FindFloorBeamLoadsAt(M, {kXs[1] + kBay / 2, kYs[1] + kBay / 2}, nullptr);
         },
         0},
        {"構造ブロック分割線", 2,
         [](const BuildingModel& M) { return FindNearest_KouzouBlockLine(M, {kXs[2] + 500 * kMm, kYs[1]}, kDist); }, 0},
        {"構造ブロック", 2,
         [](const BuildingModel& M) { return FindKouzouBlockAt(M, {kXs[2] + kBay / 2, kYs[1] / 2}, kDist); }, 0},
        {"床断熱材", 1,
         [](const BuildingModel& M) {
             return FindNearest_Insulation(M, {kXs[1] / 2, kYs[1] / 2}, PieceKinds(0, 2), nullptr, kDist);
         },
         0},
        {"壁断熱材", 2,
         [](const BuildingModel& M) {
             return FindNearest_Insulation(M, {kXs[1] + kBay / 2, kYs[2] + 10 * kMm}, PieceKinds(3, 6), nullptr, kDist);
         },
         1},
        {"面材", 2,
         [](const BuildingModel& M) {
             return FindNearest_Sheathing(M, {kXs[1] / 2, kYs[1] + kBay / 2}, PieceKinds(0, 2), nullptr, kDist);
         },
         0},
        {"床開口", 2,
         [](const BuildingModel& M) {
             return FindNearest_FloorOpenings(M, {kXs[1] + 500 * kMm, 500 * kMm}, 0, 2, kDist, 0);
         },
         1},
        {"吹抜領域", 2,
         [=](const BuildingModel& M) { return FindPlaneAt(M, {kXs[1] + 1500 * kMm, 900 * kMm}, 2, voids, kDist, 1); },
         1},
        {"外周", 1, [=](const BuildingModel& M) { return FindPlaneAt(M, westBay, 1, outlines, kDist, 1); }, 2},
        {"断熱外周", 2, [=](const BuildingModel& M) { return FindPlaneAt(M, westBay, 2, insulation, kDist, 1); }, 3},
        // No paint draws the ceiling underlay areas: their inputs pick the storey's.
        {"天井下地エリア(野縁)", 2, [=](const BuildingModel& M) { return FindPlaneAt(M, eastNorth, 2, joistAreas, kDist, 0); }, 4},
        {"天井下地エリア(吊木)", 2, [=](const BuildingModel& M) { return FindPlaneAt(M, eastNorth, 2, hangerAreas, kDist, 0); }, 5},
        {"火打ち", 2, [](const BuildingModel& M) { return FindHiuchiNear(M, {300 * kMm, 300 * kMm}, kDist); }, 1},
        {"火打ち(部材指示)", 2, [](const BuildingModel& M) { return Kinds(M, {300 * kMm, 300 * kMm}, {kKindHiuchi}); },
         OfsBaseValue(kBaseHiuchi) + 1},
        {"壁シャクリ", 1,
         [=](const BuildingModel& M) {
             return FindNearest_WallGrooves(M, {kXs[1] + kBay / 2, kYs[1] + 300 * kMm}, 1, grooves, kDist, nullptr);
         },
         1},
        {"ダミー材", 2,
         [](const BuildingModel& M) {
             return FindNearest_DummyMembers(M, {kXs[2] + kBay / 2, kYs[1] + 400 * kMm}, nullptr, kDist);
         },
         1},
    };
}

class PlanPickersShown : public ::testing::Test {
protected:
    void SetUp() override {
        fScale = gScale;
        gScale = 5000;
        Build(*fModel);
        AddListItems(*fModel);
        TDrawPtnList list;
        list.Load(1, NUPERAKU_SOURCE_DIR "/data/program/Master/作図環境.ini");
        list.GetPattern(1, fPattern);  // "全表示"
        InstallPlanDrawing();
    }
    void TearDown() override {
        UninstallPlanDrawing();
        gScale = fScale;
    }
    // The main window's paint of one storey.
    void Paint(Byte Floor) {
        TQPaintBox box(1400, 900);
        TDrawParam p = Params(fPattern, Floor, 1400, 900);
        box.ZoomToWorldRect(false, p.WorldRect.X1, p.WorldRect.Y1, p.WorldRect.X2, p.WorldRect.Y2);
        p.WorldRect = {box.GetWorldRect(0), box.GetWorldRect(1), box.GetWorldRect(2), box.GetWorldRect(3)};
        p.PaintBox = &box;
        TVCLCanvas canvas(box.Canvas(), &box);
        DrawPlanView(canvas, box, *fModel, p);
    }
    TScopedModel fModel;
    TDrawPtnData fPattern;
    int32_t fScale = 0;
};

TEST_F(PlanPickersShown, EveryPickerFindsWhatThePaintShowedOnItsStorey) {
    for (const TPickerCase& c : Cases()) {
        SCOPED_TRACE(c.Family);
        Paint(c.Floor);
        EXPECT_EQ(c.Pick(*fModel), c.Want);
    }
}

// The same items after a paint of the other storey are not there to pick:
// the mark follows the last paint.
TEST_F(PlanPickersShown, AnItemOfTheOtherStoreyIsNotPicked) {
    const char* const perStorey[] = {"荷重加減(点)", "荷重加減(線)", "荷重加減(面)", "床ばり荷重",
                                     "構造ブロック分割線", "床断熱材", "壁断熱材", "面材", "アンカーボルト", "火打ち",
                                     "壁シャクリ", "ダミー材", "外周", "断熱外周"};
    for (const TPickerCase& c : Cases()) {
        if (std::find_if(std::begin(perStorey), std::end(perStorey),
                         [&](const char* f) { return std::string(f) == c.Family; }) == std::end(perStorey))
            continue;
        SCOPED_TRACE(c.Family);
        Paint(c.Floor == 1 ? 2 : 1);
        EXPECT_NE(c.Pick(*fModel), c.Want);
    }
}

// A ceiling underlay area is drawn by no paint, so it is never marked
// shown: its inputs find it on its own storey only, under the click.
TEST_F(PlanPickersShown, ACeilingUnderlayAreaIsPickedOnItsStoreyThoughNoPaintShowsIt) {
    TSmallSet areas;
    for (int k : {9, 10, 11}) areas.set(static_cast<size_t>(k));
    const TPoint2D inside{kXs[2] + kBay / 2, kYs[1] + kBay / 2}, outside{kXs[1] + kBay / 2, kYs[1] + kBay / 2};
    for (const Byte floor : {Byte{1}, Byte{2}}) {
        SCOPED_TRACE(static_cast<int>(floor));
        Paint(floor);
        for (const int32_t i : {4, 5}) EXPECT_EQ(fModel->Perimeters[i].Flags & kFlagDisplayed, 0u);
        EXPECT_EQ(FindPlaneAt(*fModel, inside, 2, areas, kDist, 1), 0);
        EXPECT_EQ(FindPlaneAt(*fModel, inside, 2, areas, kDist, 0), 4);  // the first in the table
        EXPECT_EQ(FindPlaneAt(*fModel, inside, 1, areas, kDist, 0), 0);
        EXPECT_EQ(FindPlaneAt(*fModel, outside, 2, areas, kDist, 0), 0);
    }
}

// With the drawing item hidden, nothing of the family is marked.
TEST_F(PlanPickersShown, AHiddenItemLeavesItsListUnpicked) {
    const struct {
        const char* Family;
        int Item;
    } hidden[] = {{"荷重加減(点)", 146}, {"荷重加減(線)", 147}, {"荷重加減(面)", 148}, {"床ばり荷重", 145},
                  {"構造ブロック分割線", 141}, {"構造ブロック", 142}, {"面材", 95}, {"壁断熱材", 94},
                  {"壁シャクリ", 82}, {"ダミー材", 143}, {"外周", 131}, {"断熱外周", 132}};
    const std::vector<TPickerCase> cases = Cases();
    for (const auto& h : hidden) {
        SCOPED_TRACE(h.Family);
        const TDrawPtnData kept = fPattern;
        fPattern.Params[static_cast<size_t>(h.Item)].Visible = false;
        for (const TPickerCase& c : cases)
            if (std::string(c.Family) == h.Family) {
                Paint(c.Floor);
                EXPECT_NE(c.Pick(*fModel), c.Want);
            }
        fPattern = kept;
    }
}

}  // namespace
