/*
 * Turns horizontal braces into calculation records, then rates the diaphragm regions they stiffen.
 * A brace record is built from the members found at its two ends and stores their depths and
 * widths with the corner length, volume and weight. The region step reads those records from
 * Run.Root.Braces, so the braces of a level must be extracted before its regions. A region shares
 * its area equally among the braces inside it and condenses their multipliers into one. Model
 * lengths are in 1/100 mm and region areas in m².
 */
#include "calc/extraction/keisan_extract_braces.h"

#include <cmath>
#include <memory>
#include <string>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/settings/project_settings.h"
#include "geometry/geometry_routines.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/outlines/brace_planes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "core/masters/master_columns.h"

namespace {

// Added to the brace index to form the element number in warnings: brace 12 is reported as
// 10000012.
constexpr int32_t cBraceBase = 10000000;

const TMastGeneral* BraceTypeRow(Integer Code) {
    if (!gMastHiuchi) return nullptr;
    int i = gMastHiuchi->IndexOfCode(Code);
    return i < 0 ? nullptr : gMastHiuchi->Get(i);
}

}  // namespace

Integer FindBraceEndMember(const TPoint2D& P, Double D, Double T, const TCalcRun& Run) {
    Integer best = -1;
    Double bestDepth = 0;
    for (Integer id : Run.Members) {
        TBuzaiInfoRec m;
        FillMemberInfo(Run.Building, id, m);
        if (m.Kind != kKindBeam && m.Kind != kKindSill) continue;
        const Double top = m.ZTopS, bottom = m.ZTopS - m.H;
        // Strict overlap of the two height bands: with T = 0 and D = 9000, a member whose top is
        // at -9000 only touches the brace and is passed over.
        if (!(top > T - D && T > bottom)) continue;
        double side = 0, before = 0, after = 0;
        if (!Pt_LineRelPos(m.P1.X, m.P1.Y, m.P2.X, m.P2.Y, P.X, P.Y, side, before, after)) continue;
        if (!LessEqEps(before, 0, 1e-4) || !LessEqEps(after, 0, 1e-4)) continue;
        if (!LessEqEps(std::fabs(side), HalfWidthReach(m.W), 1e-4)) continue;
        // On equal depths the member met first in Run.Members stays, so the list order settles
        // ties.
        if (best < 0 || LessEps(m.H, bestDepth, 1e-4)) {
            best = id;
            bestDepth = m.H;
        }
    }
    return best;
}

void ExtractHorizontalBrace(int32_t I, TCalcRun& Run) {
    const THiuchiRec h = Run.Building.Hiuchi[I];
    auto own = std::make_unique<TKeisanHiuc>(Run.Root.RoundingMode);
    TKeisanHiuc& k = *own;
    Run.Root.Braces.Add(std::move(own));
    k.SetBraceIndex(I);
    const Double d = h.Depth2;
    // Drop leads from the level to the middle of the brace, so half the depth is added to get the
    // top that FindBraceEndMember expects.
    const Double t = CalcLevelHeight(Run.Building, h.Floor) - h.Drop + d / 2;
    const auto& w = Run.Work.Kouzou;
    const bool roofLevel = h.Floor == Run.StoreyCount() + 1;

    TPoint2D used[2] = {h.Line.P1, h.Line.P2};
    double depth[2] = {0, 0}, width[2] = {0, 0};
    for (int e = 0; e < 2; ++e) {
        const Integer m = FindBraceEndMember(used[e], d, t, Run);
        if (m >= 0) {
            TBuzaiInfoRec info;
            FillMemberInfo(Run.Building, m, info);
            depth[e] = info.H / 100;
            width[e] = info.W / 100;
            TPoint2D x = used[e];
            // The end is moved to the point where the brace line meets the member's line, which
            // changes the corner length below; a result of 255 leaves it as modelled.
            if (IntersectSegment2DRecs(TSegment2D{info.P1, info.P2}, h.Line, x) != 255) used[e] = x;
            continue;
        }
        const TCalcWarning code = e == 0 ? TCalcWarning::BraceStartNoPartner : TCalcWarning::BraceEndNoPartner;
        // Route 2 replaces a missing partner with the project's beam size for the level and warns
        // only on floors 2 and 3 when that depth is 0. Other routes keep 0 and warn at once.
        if (Run.Route() == 2) {
            depth[e] = roofLevel ? w.BeamDepthRF : w.BeamDepth2F;
            width[e] = roofLevel ? w.BeamWidthRF : w.BeamWidth2F;
            if ((h.Floor == 2 || h.Floor == 3) && depth[e] == 0) Run.Warn(code, cBraceBase + I, h.Floor);
        } else {
            Run.Warn(code, cBraceBase + I, h.Floor);
        }
    }
    k.SetStartDepth(depth[0]), k.SetStartWidth(width[0]);
    k.SetEndDepth(depth[1]), k.SetEndWidth(width[1]);
    k.SetAvgDepth((depth[0] + depth[1]) * 0.5);
    k.SetAvgWidth((width[0] + width[1]) * 0.5);
    // Only the X extent is taken, in mm: ends at X 0 and 75000 give 750. For a brace at 45 degrees
    // this equals the extent along Y as well.
    k.SetCornerLength(std::fabs(used[0].X - used[1].X) / 100);

    const TMastGeneral* row = BraceTypeRow(h.MasterCode);
    if (!row || row->GetInt(THiuchiColumns::Kind) == 1) {
        k.SetVolume(0), k.SetSpecificGravity(0), k.SetDeadLoad(0);
        return;
    }
    TPoint2D shape[10], line[2];
    Integer count = 0;
    BuildHiuchiShapeSimple(Run.Building, I, 1, 0, count, shape, line);
    // Plan area becomes mm² and depth mm, so the volume is in mm³. The factor on the weight below
    // turns mm³ times g/cm³ into N: 8,100,000 mm³ at 0.5 gives about 39.7.
    k.SetVolume(PlanPointsArea(shape, count) * 1e-4 * d / 100);
    TBuzaiKyoudo s;
    if (gMastSet) gMastSet->GetSheet(0).GetStrengthByCode(row->GetInt(THiuchiColumns::Material), s);
    k.SetSpecificGravity(s.Gravity);
    k.SetDeadLoad(k.Volume * k.SpecificGravity * 9.8067e-6);
}

double HorizontalBraceMultiplier(const BuildingModel& Building, const TKeisanHiuc& Brace, uint8_t Route,
                                 const TKeisanEnv& Env, double TributaryArea) {
    const THiuchiRec h = Building.Hiuchi[Brace.BraceIndex];
    double depth = 0, width = 0;
    if (Env.HiucKMenAve) {
        depth = Brace.AvgDepth, width = Brace.AvgWidth;
    } else {
        // Depth and width are minimised separately, so they may come from different ends: 180 x
        // 105 and 150 x 120 give 150 x 105.
        depth = LessEps(Brace.StartDepth, Brace.EndDepth, 1e-4) ? Brace.StartDepth : Brace.EndDepth;
        width = LessEps(Brace.StartWidth, Brace.EndWidth, 1e-4) ? Brace.StartWidth : Brace.EndWidth;
    }
    const TMastGeneral* row = BraceTypeRow(h.MasterCode);
    const uint8_t kind = row && row->GetInt(THiuchiColumns::Kind) == 0 ? 0 : 1;
    return BraceDiaphragmMultiplier(Route, kind, h.Width / 100, h.Depth2 / 100, Brace.CornerLength, depth, width,
                                    TributaryArea);
}

void ExtractBraceRegions(TCalcRun& Run, const std::vector<TBraceRegion>& Regions, uint8_t Level) {
    const BuildingModel& model = Run.Building;
    for (const TBraceRegion& region : Regions) {
        auto own = std::make_unique<TKeisanHiucKouM>(Run.Root.RoundingMode);
        TKeisanHiucKouM& k = *own;
        const int32_t position = Run.Root.BraceRegions.Add(std::move(own));
        k.SetRegionNo(region.No);
        std::string label;
        PerimeterRegionLabel(Run.Building, Run.Env.HKouMHeader, region.No, label);
        k.SetRegionSymbol(label);
        k.SetStorey(Level);
        const int n = static_cast<int>(region.Polygon.size());
        k.SetArea(n >= 3 ? PlanPointsArea(region.Polygon.data(), n) * 1e-10 : 0);
        if (LessEqEps(k.Area, 0, 1e-4))
            Run.Warn(TCalcWarning::BraceRegionAreaZero, -1, Level, 0, "[" + std::to_string(position + 1) + "]");

        std::vector<const TKeisanHiuc*> inside;
        for (int32_t b = 0; b < Run.Root.Braces.Count(); ++b) {
            const TKeisanHiuc* kb = Run.Root.Braces.GetItem(b);
            const THiuchiRec h = model.Hiuchi[kb->BraceIndex];
            if (h.Floor != Level) continue;
            // The boundary itself belongs to no region.
            if (n >= 3 && Poly_PointInside(Pt_Mid(h.Line.P1, h.Line.P2), region.Polygon.data(), n - 1) == 3)
                inside.push_back(kb);
        }
        k.SetBraceCount(static_cast<int32_t>(inside.size()));
        k.BraceIds.Clear();
        k.BraceMultipliers.Clear();
        if (inside.empty()) {
            k.SetTributaryArea(0);
            k.SetRegionMultiplier(0);
            continue;
        }
        // Equal shares: 8 m² with two braces gives 4 m² each. The empty case has already left the
        // loop body, so the count is not 0.
        k.SetTributaryArea(k.Area / k.BraceCount);
        double sum = 0, least = 2147483647.0;
        for (const TKeisanHiuc* kb : inside) {
            const double mult = HorizontalBraceMultiplier(Run.Building, *kb, Run.Route(), Run.Env, k.TributaryArea);
            k.BraceIds.Add(kb->BraceIndex);
            k.BraceMultipliers.Add(mult);
            sum += mult;
            if (mult < least) least = mult;
        }
        // Multipliers 0.8 and 0.5 give 0.5 with the minimum setting and 0.65 as the mean
        // otherwise.
        if (Run.Env.HiucKMenMin)
            k.SetRegionMultiplier(least < 2147483647.0 ? least : 0);
        else
            k.SetRegionMultiplier(sum / k.BraceCount);
    }
}
