/*
 * Builds one calculation record per call for an opening, a line or area load adjustment, or a
 * floor-beam region. The functions share one path: copy the model row, add an owned record to its
 * list in Run.Root, then fill it through a reference taken before the move, since own is empty
 * afterwards. Model lengths are in 1/100 mm and come out as m or m². A load item of zero length or
 * area draws a warning, but its record stays.
 */
#include "calc/extraction/keisan_extract_loads.h"

#include <algorithm>
#include <memory>
#include <string>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/extraction/keisan_extract_walls.h"
#include "calc/results/main/keisan_main.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/outlines/load_flows.h"

namespace {

// Warnings show list positions counted from 1: K = 0 prints [1].
std::string ListPrefix(int32_t K) { return "[" + std::to_string(K + 1) + "]"; }

// Outline area of an object list item's corners, squared internal units to ㎡.
double ItemArea(const TPoint2D* Corners, size_t Count) {
    // The 0 also makes the callers' zero-area warning fire.
    if (Count < 3) return 0;
    return PlanPointsArea(Corners, static_cast<int32_t>(Count)) * 1e-10;
}

}  // namespace

void ExtractOpening(int32_t I, TCalcRun& Run) {
    const TOpeningRec o = Run.Building.Openings[I];
    auto own = std::make_unique<TKeisanOpen>(Run.Root.RoundingMode);
    TKeisanOpen& k = *own;
    Run.Root.Openings.Add(std::move(own));
    k.SetOpeningIndex(I);
    const Double h = LoadSplitHeight(o.Level, Run);
    Double bottom = 0, top = 0;
    OpeningHeightRange(Run.Building, o, bottom, top);
    // Squared internal units to ㎡: (1/100 mm)² × 1e-10.
    k.SetUpperArea(GreaterEps(top, h, 1e-4) ? (top - std::max(h, bottom)) * o.Width * 1e-10 : 0);
    // Example: split at 140000, opening from 90000 to 200000, width 165000 gives 0.99 m² above and
    // 0.825 below. An opening wholly on one side gets 0 for the other, because max and min keep
    // its own edge.
    k.SetLowerArea(GreaterEps(h, bottom, 1e-4) ? (std::min(h, top) - bottom) * o.Width * 1e-10 : 0);
    std::string name;
    k.SetLoad(GetFinishLoadEntry(OpeningLoadCode(o), Run.Work.Kouzou.Opening, name));
    k.SetLoadName(name);
}

void ExtractLineLoadAdj(int32_t K, TCalcRun& Run) {
    const TAdjstLine a = Run.Building.Lists.AdjstLine.GetItem(K);
    auto own = std::make_unique<TKeisanAjsL>(Run.Root.RoundingMode);
    TKeisanAjsL& k = *own;
    Run.Root.LineLoadAdjs.Add(std::move(own));
    k.SetAdjIndex(K);
    k.SetAdjLength(Pt_Dist(a.Seg.P1.X, a.Seg.P1.Y, a.Seg.P2.X, a.Seg.P2.Y) / 100 * 0.001);
    if (!GreaterEps(k.AdjLength, 0, 1e-4)) {
        // The storey for the warning comes from the member the load sits on.
        TBuzaiInfoRec m;
        GetMemberInfo(Run.Building, a.Element, m);
        Run.Warn(TCalcWarning::PointLoadLengthZero, -1, m.FloorS, 0, ListPrefix(K));
    }
    // Spreads the total over the length: 3640 on 1.82 m is 2000 per m.
    k.SetUnitLoad(SafeDivide(a.Value, k.AdjLength));
}

void ExtractFaceLoadAdj(int32_t K, TCalcRun& Run) {
    const TAdjstFace a = Run.Building.Lists.AdjstFace.GetItem(K);
    auto own = std::make_unique<TKeisanAjsF>(Run.Root.RoundingMode);
    TKeisanAjsF& k = *own;
    Run.Root.FaceLoadAdjs.Add(std::move(own));
    k.SetAdjIndex(K);
    // The vertex count is capped at the array size so that no corner beyond it is read.
    k.SetAdjArea(ItemArea(a.Vertices.data(), std::min<size_t>(a.VertexCount, a.Vertices.size())));
    if (!GreaterEps(k.AdjArea, 0, 1e-4)) Run.Warn(TCalcWarning::AreaLoadAreaZero, -1, a.Storey, 0, ListPrefix(K));
    k.SetUnitLoad(SafeDivide(a.Value, k.AdjArea));
}

void ExtractFloorBeamLoad(int32_t K, TCalcRun& Run) {
    const TFlplBeamLoad a = Run.Building.Lists.FlplBeamLoad.GetItem(K);
    auto own = std::make_unique<TKeisanFlplBeam>(Run.Root.RoundingMode);
    TKeisanFlplBeam& k = *own;
    Run.Root.FloorBeamLoads.Add(std::move(own));
    k.SetRegionIndex(K);
    const std::vector<TPoint2D> corners = FloorBeamLoadCorners(a);
    k.SetRegionArea(ItemArea(corners.data(), corners.size()));
    if (!GreaterEps(k.RegionArea, 0, 1e-4))
        Run.Warn(TCalcWarning::FloorBeamLoadAreaZero, -1, a.Storey, 0, ListPrefix(K));
    std::string name;
    k.SetLoad(GetFinishLoadEntry(a.Load, Run.Work.Kouzou.FloorBeam, name));
    k.SetLoadName(name);
}
