/*
 * Checks the building against overturning in X and Y, treating the base as a rectangle of equal
 * area. Weights and their first moments are gathered from the upper storeys, the first storey, the
 * strips and the mats, and give the centre of gravity. Its distance from the base centroid is
 * added to the eccentricity caused by the larger of the seismic and wind moments. Each direction
 * is then tested for stability and edge pressure, unless the building is squat and the soil strong
 * enough. Results go into FallMoment, and the wall, room, foundation, eccentricity and seismic
 * results must exist beforehand.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/foundations/keisan_as_foundations.h"
#include "calc/results/parts/keisan_fall_moment.h"
#include "calc/results/records/keisan_foundations.h"
#include "calc/results/parts/keisan_load_adjustments.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_mat_foundation.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/parts/keisan_walls.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "model/outlines/load_flows.h"

namespace {

constexpr double kTol = 1e-4;

// Weight and its first moments [N, N·m].
struct TWeightSum {
    // Mx is weight times X coordinate and My weight times Y; they are not moments about the axes
    // of those names.
    double W = 0, Mx = 0, My = 0;
    // Position in internal units.
    void Add(double Weight, const TPoint2D& P) {
        W += Weight;
        // Internal units are 1/100 mm, so 1000 N at X = 250000 is 2.5 m away and adds 2500 N·m.
        Mx += Weight * P.X / 100 / 1000;
        My += Weight * P.Y / 100 / 1000;
    }
};

TPoint2D Mid(const TPoint2D& A, const TPoint2D& B) { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }

// The centroid of an outline of N points (closed or not).
TPoint2D Centroid(const TPoint2D* Points, int32_t N) {
    TList_Point3D outline;
    const int32_t n = std::clamp<int32_t>(N, 0, 41);
    for (int32_t p = 0; p < n; ++p) outline.AddPoint(Points[p].X, Points[p].Y, 0, 0);
    // Closes the outline. If it was closed already, the extra edge has no length and does not move
    // the centroid.
    if (n > 0) outline.AddPoint(Points[0].X, Points[0].Y, 0, 0);
    TPoint2D c{};
    OutlineCentroid(outline, c);
    return c;
}

// Adds to the sums it is given, so the caller passes fresh ones. Records whose index does not fit
// the model tables are skipped.
void FirstStoreyWeights(const TCalcRun& Run, TWeightSum& Below, TWeightSum& Strips, TWeightSum& Mats) {
    const BuildingModel& m = Run.Building;
    const TKeisanMain& root = Run.Root;
    for (int32_t i = 0; i < root.Walls.Count(); ++i) {
        const TKeisanWall& w = *root.Walls.GetItem(i);
        if (w.WallIndex < 1 || w.WallIndex > m.Walls.Count()) continue;
        const TWallRec r = m.Walls[w.WallIndex];
        if (r.FloorLo == 1) Below.Add(w.LowerLoad, Mid(r.P1, r.P2));
    }
    const bool snow = Run.Work.Kouzou.HeavySnow;
    for (int32_t i = 0; i < root.Rooms.Count(); ++i) {
        const TKeisanRoom& k = *root.Rooms.GetItem(i);
        if (k.RoomIndex < 1 || k.RoomIndex > m.Rooms.Count()) continue;
        const TRoomRec r = m.Rooms[k.RoomIndex];
        if (r.Floor != 1) continue;
        TList_Point3D outline;
        const int n = std::clamp<int>(r.PointCount, 0, 40);
        for (int p = 0; p < n; ++p) {
            const TPoint2D q = r.Outline[p];
            outline.AddPoint(q.X, q.Y, 0, 0);
        }
        if (n > 0) {
            const TPoint2D q = r.Outline[0];
            outline.AddPoint(q.X, q.Y, 0, 0);
        }
        TPoint2D c{};
        OutlineCentroid(outline, c);
        // Loads per area times the room's area, acting at its centroid; 0.35 of the snow counts in
        // heavy snow areas only.
        Below.Add((k.FloorLoad + k.LiveLoadSeismic + (snow ? 0.35 * k.SnowLoad : 0)) * k.Area, c);
    }
    for (int32_t i = 0; i < root.FloorBeamLoads.Count(); ++i) {
        const TKeisanFlplBeam& k = *root.FloorBeamLoads.GetItem(i);
        // Region indexes count from 0, unlike the wall and room indexes above.
        if (k.RegionIndex < 0 || k.RegionIndex >= m.Lists.FlplBeamLoad.Count()) continue;
        const TFlplBeamLoad& r = m.Lists.FlplBeamLoad.GetItem(k.RegionIndex);
        if (r.Storey != 1) continue;
        const std::vector<TPoint2D> corners = FloorBeamLoadCorners(r);
        Below.Add(k.Load * k.RegionArea, Centroid(corners.data(), static_cast<int32_t>(corners.size())));
    }
    auto storeyOf = [&m](Integer Element) {
        TBuzaiInfoRec info{};
        GetMemberInfo(m, Element, info);
        return info.FloorS;
    };
    // Adjustment values are whole weights: those on lines and faces are not multiplied by length
    // or area, only placed at the middle or the centroid.
    for (int32_t i = 0; i < m.Lists.AdjstPos.Count(); ++i) {
        const TAdjstPos& a = m.Lists.AdjstPos.GetItem(i);
        if (storeyOf(a.Element) == 1) Below.Add(a.Value, a.Pos);
    }
    for (int32_t i = 0; i < m.Lists.AdjstLine.Count(); ++i) {
        const TAdjstLine& a = m.Lists.AdjstLine.GetItem(i);
        if (storeyOf(a.Element) == 1) Below.Add(a.Value, Mid(a.Seg.P1, a.Seg.P2));
    }
    for (int32_t i = 0; i < m.Lists.AdjstFace.Count(); ++i) {
        const TAdjstFace& a = m.Lists.AdjstFace.GetItem(i);
        if (a.Storey == 1) Below.Add(a.Value, Centroid(a.Vertices.data(), a.VertexCount));
    }
    const TList_Kiso& kiso = m.Lists.Kiso;
    for (int32_t i = 0; i < root.KisoInfos.Count(); ++i) {
        const TKisoInfo& k = *root.KisoInfos.GetItem(i);
        const int32_t s = k.FoundationOfsIndex - 36000001;
        if (s < 0 || s >= kiso.Count()) continue;
        const TKiso& r = kiso.GetItem(s);
        Strips.Add(k.UpperWeight + k.LowerWeight, Mid({r.StartX, r.StartY}, {r.EndX, r.EndY}));
    }
    for (int32_t i = 0; i < root.FunbInfos.Count(); ++i) {
        const TFunbInfo& f = *root.FunbInfos.GetItem(i);
        // Slab numbers count from 1, so a difference of 0 is no slab, whereas strips above start
        // from 0.
        const int32_t p = f.MatOfsIndex - 37000000;
        if (p < 1 || p > m.BetaKiso.Count()) continue;
        const TBetaKisoRec r = m.BetaKiso[p];
        Mats.Add(f.UpperWeight + f.LowerWeight, Mid(r.P1, r.P2));
    }
}

}  // namespace

// FrameWidthLw and FrameWidthLh must be set in D before the call.
void CheckOverturningDirection(TKeisanFallMomentXY& D, double Moment, double W, double A, double L0, double Fa,
                               TList_KeisanWarning& Warnings) {
    const double lw = D.FrameWidthLw, lh = D.FrameWidthLh;
    D.SetMomentM(Moment);
    D.SetEccentL0(L0);
    D.SetEccentE(SafeDivide(Moment, W) + L0);
    const double e = D.EccentE;
    // The resultant must fall within the base: with lw = 8 the eccentricity has to stay below 4.
    D.SetOverturnOk(LessEps(e, lw / 2, kTol) ? 1 : 0);
    if (!D.OverturnOk) Warnings.AddWarning(TCalcWarning::OverturnStability, -1, 1, {}, {}, 0, -1);
    D.SetZB(lw * lw * lh / 6);
    // This works out as lw / 6: for 9 by 6, ZB is 81 and the core radius 1.5.
    D.SetCoreRadius(SafeDivide(D.ZB, lw * lh));
    if (!D.OverturnOk) {
        // The edge-pressure formula has no meaning once the resultant
        // leaves the base: the check fails outright.
        D.SetAlphaE(0);
        D.SetGroundPressure(0);
        D.SetCheckRatio(9999);
        D.SetJudgeOk(0);
        Warnings.AddWarning(TCalcWarning::OverturnPressure, -1, 1, {}, {}, 0, -1);
        return;
    }
    // Within the core the whole base is pressed; beyond it only part is, and the second formula
    // applies. Both give 2 at e = lw / 6, and e = lw / 4 gives about 2.67. The early return above
    // keeps e / lw below 0.5, so the divisor stays positive.
    const double alpha = LessEqEps(e, D.CoreRadius, kTol) ? 1 + 6 * SafeDivide(e, lw)
                                                          : SafeDivide(2, 3 * (0.5 - SafeDivide(e, lw)));
    // The chain runs on unrounded values; each is stored rounded.
    const double sigma = alpha * SafeDivide(W, A);
    D.SetAlphaE(alpha);
    D.SetGroundPressure(sigma);
    // Compared with twice Fa because the load is short-term: an edge pressure of 40000 against Fa
    // = 30000 gives 0.67.
    D.SetCheckRatio(SafeDivide(sigma, 2 * Fa));
    D.SetJudgeOk(LessEqEps(D.CheckRatio, 1, kTol) ? 1 : 0);
    if (!D.JudgeOk) Warnings.AddWarning(TCalcWarning::OverturnPressure, -1, 1, {}, {}, 0, -1);
}

void CalcOverturningMoment(TCalcRun& Run, const TList_Point3D& BaseRegion) {
    TKeisanMain& root = Run.Root;
    TKeisanFallMoment& f = root.FallMoment;
    TWeightSum below, strips, mats;
    FirstStoreyWeights(Run, below, strips, mats);
    const TKeisanEccentData& ex = *root.Eccent.GetDataX(1);
    const TKeisanEccentData& ey = *root.Eccent.GetDataY(1);
    f.SetSumW1(ey.CumSeismicWeight);
    // Index 0 is later added to below.Mx, so it has to be weight times X; it comes from the Y
    // direction's record, and index 1 from the X direction's.
    f.SetMomentSumW1(0, ey.CumSeismicWeightMoment);
    f.SetMomentSumW1(1, ex.CumSeismicWeightMoment);
    f.SetFloor1W(below.W), f.SetMomentFloor1W(0, below.Mx), f.SetMomentFloor1W(1, below.My);
    f.SetFoundationW(strips.W), f.SetMomentFoundationW(0, strips.Mx), f.SetMomentFoundationW(1, strips.My);
    f.SetMatFoundationW(mats.W), f.SetMomentMatFoundationW(0, mats.Mx), f.SetMomentMatFoundationW(1, mats.My);
    f.SetTotalWeightW(f.SumW1 + f.Floor1W + f.FoundationW + f.MatFoundationW);
    const double W = f.TotalWeightW;
    f.SetBaseArea(std::fabs(OutlineArea(BaseRegion)) / 1e6);
    TPoint2D centroid{};
    OutlineCentroid(BaseRegion, centroid);
    f.SetCentroid(0, centroid.X / 100 / 1000), f.SetCentroid(1, centroid.Y / 100 / 1000);
    for (int a = 0; a < 2; ++a) {
        const double moments = f.GetMomentSumW1(a) + f.GetMomentFloor1W(a) + f.GetMomentFoundationW(a) +
                               f.GetMomentMatFoundationW(a);
        f.SetGravityCentre(a, SafeDivide(moments, W));
    }
    const BuildingModel& m = Run.Building;
    double dmin = 0;
    // The first strip sets the start value; starting the minimum from 0 would hide the strips
    // whose Df are all positive. Without strips it stays 0.
    for (int32_t k = 0; k < m.Lists.Kiso.Count(); ++k)
        dmin = k == 0 ? m.Lists.Kiso.GetItem(k).Df : std::min<double>(dmin, m.Lists.Kiso.GetItem(k).Df);
    const int32_t top = std::clamp<int32_t>(Run.StoreyCount(), 1, 5);
    for (int32_t s = 1; s <= top; ++s) {
        // The first storey reaches down to the foundation, so a negative dmin makes it taller:
        // 300000 + 50000 with dmin = -12000 gives 3.62 m.
        const double h = s == 1 ? CalcStoreyHeight(m, 1) + CalcStoreyHeight(m, 0) - dmin : CalcStoreyHeight(m, s);
        f.SetStoreyHeight(s, h / 100 / 1000);
    }
    double lo[2] = {0, 0}, hi[2] = {0, 0};
    for (int32_t p = 0; p < BaseRegion.Count(); ++p) {
        const TPoint3D& q = BaseRegion.Items()[p];
        const double v[2] = {q.X / 100 / 1000, q.Y / 100 / 1000};
        for (int a = 0; a < 2; ++a) {
            // The first point sets both limits, as 0 need not lie within the base.
            lo[a] = p == 0 ? v[a] : std::min(lo[a], v[a]);
            hi[a] = p == 0 ? v[a] : std::max(hi[a], v[a]);
        }
    }
    const double fa = Run.Work.Kouzou.BearingFe;
    for (int a = 0; a < 2; ++a) {
        TKeisanFallMomentXY& d = a == 0 ? *f.DirX : *f.DirY;
        d.SetFrameWidthLw(hi[a] - lo[a]);
        // Depth of the rectangle with the same area: an L shape of 75 m² that is 10 m wide gets
        // 7.5 m.
        d.SetFrameWidthLh(SafeDivide(f.BaseArea, d.FrameWidthLw));
        d.SetTowerRatio(SafeDivide(root.Build.MaxHeight, d.FrameWidthLw));
        if (GreaterEps(d.TowerRatio, 4, kTol))
            Run.Warnings.AddWarning(TCalcWarning::OverturnTowerRatio, -1, 1, {}, {}, 0, -1);
        // One condition is enough: a ratio above 2.5 or a bearing value below 30000. Otherwise the
        // direction keeps only its widths and ratio.
        d.SetCalculated(GreaterEps(d.TowerRatio, 2.5, kTol) || LessEps(fa, 30000, kTol) ? 1 : 0);
        if (!d.Calculated) continue;
        double seismic = 0, wind = 0;
        for (int32_t s = 1; s <= top; ++s) {
            const double h = f.GetStoreyHeight(s);
            // Storey shear times storey height, summed, is the moment at the base: shears of 100
            // and 60 over 3.5 m and 3 m give 530.
            seismic += root.Ai.GetQi(s) * h;
            const TKeisanEccentData& e = a == 0 ? *root.Eccent.GetDataX(s) : *root.Eccent.GetDataY(s);
            // The larger wind force is picked storey by storey, so the sum may mix both wind
            // senses.
            wind += h * std::max(e.GetCumWindForce(0), e.GetCumWindForce(1));
        }
        d.SetSeismicMoment(seismic);
        d.SetWindMoment(wind);
        const double M = std::max(d.SeismicMoment, d.WindMoment);
        // The absolute distance makes the offset always add to the eccentricity, whichever side
        // the centre of gravity lies on.
        CheckOverturningDirection(d, M, W, f.BaseArea, std::fabs(f.GetCentroid(a) - f.GetGravityCentre(a)), fa,
                                  Run.Warnings);
    }
}
