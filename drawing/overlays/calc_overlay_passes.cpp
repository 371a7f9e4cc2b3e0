/*
 * Connects the calculation overlays to their slots in the plan drawing, so that the plan pass can
 * call them without knowing them by name. The overlay routines accept the general canvas, the
 * slots pass a TVCLCanvas, and small lambdas bridge the two.
 */
#include "drawing/params/calc_overlay_results.h"
#include "drawing/overlays/floor_area_overlays.h"
#include "drawing/pass/foundation_load_overlays.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/overlays/shear_overlays.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "geometry/vcl_canvas.h"

void InstallCalcOverlayPasses() {
    // Proc is captured by value because the stored lambda outlives this call; a reference to the
    // parameter would dangle.
    auto on = [](TPlanSubPass Pass, void (*Proc)(TExCanvas&, const TDrawParam&)) {
        SetPlanSubPass(Pass, [Proc](TVCLCanvas& Canvas, const TDrawParam& P) { Proc(Canvas, P); });
    };
    on(spWallQuantity46, DrawCalc_LineWallQuantity46);
    on(spWallQuantityPerf, DrawCalc_LineWallQuantityEffic);
    // The wall line routine needs an extra argument, so it cannot go through the helper; false and
    // true select the two variants.
    SetPlanSubPass(spWallLines, [](TVCLCanvas& Canvas, const TDrawParam& P) { DrawCalc_WallLines(Canvas, P, false); });
    SetPlanSubPass(spWallLinesBelow,
                   [](TVCLCanvas& Canvas, const TDrawParam& P) { DrawCalc_WallLines(Canvas, P, true); });
    on(spBalance, DrawCalc_QuarterDivision);
    on(spFloorAreaQuadrature, DrawCalc_FloorAreaQuadrature);
    on(spLinePa, DrawCalc_LineAllowShear);
    on(spZonePa, DrawCalc_ZoneAllowShear);
    on(spVerticalPlanes, DrawCalc_VerticalPlanes);
    on(spLineShearQ, DrawCalc_LineShearForce);
    on(spLineCheckRatio, DrawCalc_LineCheckRatio);
    on(spFoundationLoads, DrawCalc_FoundationLoads);
    on(spCalcInfo, DrawCalc_CalcInfo);
    on(spCentres, DrawCalc_Centres);
    on(spCalcInfoByLine, DrawCalc_LineInfo);
    on(spCalcInfoByZone, DrawCalc_ZoneInfo);
}
