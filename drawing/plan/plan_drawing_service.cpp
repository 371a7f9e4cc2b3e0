/*
 * Connects the plan drawing routines to their two users: the drawing pass, through sub-pass
 * procedures, and the model, through one service object. InstallPlanDrawing fills the pass slots,
 * adds the dimension services and hands the service to the model; UninstallPlanDrawing takes them
 * back. In between, the model can ask for one record, a wall brace, a dimension's segments or a
 * colour, and the number it gives is checked before use. Installing must come before the pass
 * runs, because an empty slot draws nothing.
 */
#include "drawing/plan/plan_drawing_service.h"

#include "core/settings/environment_globals.h"
#include "core/paths/program_paths.h"
#include "drawing/elements/annotation_figure_drawing.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/elements/column_drawing.h"
#include "drawing/elements/dimension_services.h"
#include "drawing/plan/floor_drawing.h"
#include "drawing/elements/foundation_drawing.h"
#include "drawing/elements/frame_member_drawing.h"
#include "drawing/elements/opening_drawing.h"
#include "drawing/elements/other_element_drawing.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/plan/plan_sub_passes.h"
#include "drawing/elements/region_drawing.h"
#include "drawing/elements/roof_drawing.h"
#include "drawing/plan/roof_plan_drawing.h"
#include "drawing/elements/wall_drawing.h"
#include "geometry/vcl_canvas.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "platform/canvas.h"
#include "platform/exceptions.h"
#include "platform/graphics.h"

namespace {

// Built at the first call and kept until the program ends, so the pointer given to the model stays
// valid and uninstalling can compare against the same address.
TPlanDrawingService& Service() {
    static TPlanDrawingService service;
    return service;
}

template <class Table>
bool InTable(const Table& T, Integer n) {
    // Record numbers start at 1: with a count of 3, the numbers 1 to 3 pass while 0 and 4 do not.
    return n >= 1 && n <= T.Count();
}

// Takes a figure's strokes and shows nothing: the snap wants the figure's
// segments, not its picture.
class TNoSurface final : public TExCanvas {
public:
    void SetPixel(double, double) override {}
    TColor GetPixel(double, double) override { return 0; }
};

}  // namespace

void TPlanDrawingService::DrawPlanRecord(int base, Integer n, TExCanvas& c, const TDrawParam& p) {
    BuildingModel& m = DrawnBuilding(p);
    // Checks the number against the table before drawing; one outside it is ignored without an
    // error. The plain function pointer requires the routines to share one signature.
    auto go = [&](const auto& T, void (*Draw)(TExCanvas&, Integer, const TDrawParam&)) {
        if (InTable(T, n)) Draw(c, n, p);
    };
    switch (base) {
        // Each kind has a plan figure of its own.
        case kBaseSill: go(m.Sills, DrawPlan_Sill); break;
        case kBaseSleeper: go(m.Sleepers, DrawPlan_Sleeper); break;
        case kBaseBeam: case kBaseBeamAlias: go(m.Beams, DrawPlan_Beam); break;
        case kBaseRosu: go(m.Rosu, DrawPlan_RoofMember); break;
        case kBaseJoist: go(m.Joists, DrawPlan_Joist); break;
        case kBaseColumn: go(m.Columns, DrawPlan_Column); break;
        case kBaseTuka: go(m.Tuka, DrawPlan_RoofStrut); break;
        case kBaseTaru: go(m.Taru, DrawPlan_Rafter); break;
        case kBaseFloor: go(m.Floors, DrawPlan_Floor); break;
        case kBaseHiuchi: go(m.Hiuchi, DrawPlan_Hiuchi); break;
        case kBaseJoistLedger: go(m.JoistLedgers, DrawPlan_JoistLedger); break;
        case kBaseRoofBoard: go(m.RoofBoards, DrawPlan_RoofBoard); break;
        case kBaseRopl: go(m.Ropl, DrawPlan_RoofPanel); break;
        case kBaseHagara:
            // Written out because one frame kind is held back: a kFrameSujikai record draws
            // nothing here. The range check must stay first, as it guards the index in the second
            // test.
            if (InTable(m.Hagara, n) && m.Hagara[n].FrameKind != kFrameSujikai) DrawPlan_WallFraming(c, n, p);
            break;
        case kBaseDummyMember: go(m.DummyMembers, DrawPlan_DummyMember); break;
        case kBaseWallGroove: go(m.WallGrooves, DrawPlan_WallGroove); break;
        case kBaseKerabaArea: go(m.KerabaAreas, DrawPlan_KerabaArea); break;
        case kBaseWall: go(m.Walls, DrawPlan_Wall); break;
        case kBaseHoldDown: go(m.HoldDowns, DrawPlan_HoldDown); break;
        case kBaseOpening: go(m.Openings, DrawPlan_Opening); break;
        case kBaseKisoTuka: go(m.KisoTuka, DrawPlan_FoundationPost); break;
        case kBaseRoom: go(m.Rooms, DrawPlan_Room); break;
        case kBaseBetaKiso: go(m.BetaKiso, DrawPlan_MatFoundation); break;
        case kBaseAnkBolt: go(m.AnkBolts, DrawPlan_AnchorBolt); break;
        case kBaseCanopy: go(m.Canopies, DrawPlan_Canopy); break;
        case kBaseFloorSpacer: go(m.FloorSpacers, DrawPlan_FloorSpacer); break;
        default: break;  // kinds drawn by the roof plan or with no plan figure of their own
    }
}

void TPlanDrawingService::DrawPlanWallBrace(Integer wallIndex, TExCanvas& c, const TDrawParam& p) {
    if (InTable(DrawnBuilding(p).Walls, wallIndex)) DrawPlan_WallBrace(c, wallIndex, p);
}

void TPlanDrawingService::DimensionSegments(const TDrawParam& p, int32_t index, TList_Line3D& out) {
    TList_Dimensions& dims = *DrawnBuilding(p).CoreLists.Dimensions;
    // Dimensions count from 0, unlike the table records: with 3 of them, 0 to 2 are valid. For a
    // bad index out is left as it was.
    if (index < 0 || index >= dims.Count()) return;
    TNoSurface none;
    dims[index]->Draw(none, p, false, &out);
}

TColor TPlanDrawingService::DrawColor(int entry) {
    // Tested as an int, before the cast, because a negative entry would turn into a huge index. A
    // bad entry raises an error and gets no substitute colour.
    if (entry < 0 || entry >= static_cast<int>(gEnvColors.size())) throw ERangeError("Range check error");
    return gEnvColors[static_cast<size_t>(entry)];
}

void InstallPlanDrawing() {
    auto on = [](TPlanSubPass Pass, void (*Proc)(TExCanvas&, const TDrawParam&)) {
        SetPlanSubPass(Pass, [Proc](TVCLCanvas& Canvas, const TDrawParam& P) { Proc(Canvas, P); });
    };
    on(spDXFUnderlays, DrawDXFUnderlaysPass);
    on(spLowerRooms, DrawLowerRoomsPass);
    on(spFoundations, DrawFoundationsPass);
    on(spColumns, DrawColumnsPass);
    on(spBeams, DrawBeamsPass);
    on(spSills, DrawSillsPass);
    on(spSleepers, DrawSleepersPass);
    on(spFloorFraming, DrawFloorFramingPass);
    on(spRooms, DrawRoomsPass);
    on(spDimensions, DrawDimensionsPass);
    on(spTexts, DrawTextsPass);
    on(spLeaders, DrawLeadersPass);
    on(spOpenings, DrawOpeningsPass);
    on(spWalls, DrawWallsPass);
    on(spBraces, DrawBracesPass);
    on(spWallFraming, DrawWallFramingPass);
    on(spLineItems, DrawLineItemsPass);
    on(spInsulationBoards, DrawInsulationBoardsPass);
    on(spStructureBlocks, DrawStructureBlocksPass);
    on(spLoadItems, DrawLoadItemsPass);
    // The outlines and insulation outlines are drawn too, so that their
    // deletes, which take shown regions only, can pick them.
    const std::pair<TPlanSubPass, Byte> regions[] = {{spRegionOutline, 0},   {spRegionInsulationOutline, 1},
                                                     {spRegionVoid, 2},      {spRegionFloorArea, 3},
                                                     {spRegionWallPlane, 4}, {spRegionBracePlane, 5},
                                                     {spRegionMatSlab, 7},   {spRegionSeparateFloor, 6}};
    // Each closure copies its own type number. The numbers do not follow the pass order, as the
    // mat slab has 7 and the separate floor 6, so they cannot be worked out from the enum.
    for (const auto& [pass, type] : regions)
        SetPlanSubPass(pass, [type](TVCLCanvas& Canvas, const TDrawParam& P) { DrawRegionsPass(Canvas, type, P); });
    on(spTempGrids, DrawTempGridPass);
    // Polylines, ellipses and arcs are drawn with the lines.
    on(spDrawnLines, [](TExCanvas& Canvas, const TDrawParam& P) {
        // Types 1 and 2 are left out because the rectangle and circle sub-passes below draw them;
        // listed here as well, they could be drawn twice.
        for (Byte type : {Byte{0}, Byte{3}, Byte{4}, Byte{5}}) DrawPlan_HojoData(Canvas, type, P);
    });
    on(spDrawnRects, [](TExCanvas& Canvas, const TDrawParam& P) { DrawPlan_HojoData(Canvas, 1, P); });
    on(spDrawnCircles, [](TExCanvas& Canvas, const TDrawParam& P) { DrawPlan_HojoData(Canvas, 2, P); });
    on(spGridAxes, DrawAxisLinesPass);
    // The slots from spWallQuantity46 to spCalcInfoByZone are not set by the lines above.
    InstallCalcOverlayPasses();
    InstallDimensionServices();
    SetModelPlanDrawing(&Service());
}

void UninstallPlanDrawing() {
    // Empties the full range of slots, not just those that InstallPlanDrawing names itself.
    for (int i = 0; i < cPlanSubPassCount; ++i) SetPlanSubPass(static_cast<TPlanSubPass>(i), nullptr);
    // Withdraws the service only while it is still the current one, so another that has replaced
    // it stays in place.
    if (ModelPlanDrawing() == &Service()) SetModelPlanDrawing(nullptr);
    UninstallDimensionServices();
}

void OpenPlanFontFaces() {
    // The name is read from a default TFont, so this face follows the font default and needs no
    // name fixed here.
    OpenFontFace(TFont().Name());
    OpenFontFace(gFontMincho);
}
