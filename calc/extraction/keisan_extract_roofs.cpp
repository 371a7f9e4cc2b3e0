/*
 * Fills the roof records: face data and loads, then rafter bending, then wind uplift, with eave
 * soffits handled on their own. ExtractRoofFace creates a record for a face of layer 1;
 * CheckRafters and CheckRoofWind find it by face index and do nothing when there is none. The
 * order matters, because the wind check reads the pitch, finish load and slope from the first step
 * and the section, strengths, joint capacities and check flag from the second, as well as
 * Run.Root.Wind. Outlines are in 1/100 mm, while spans, overhangs and sections are stored in mm.
 */
#include "calc/extraction/keisan_extract_roofs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_member_bending.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/outline_directions.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/extraction/keisan_extract_rooms.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "core/settings/project_settings.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/polygon_cutting.h"
#include "geometry/segment_list.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_tables.h"
#include "core/masters/master_columns.h"

namespace {

KEISAN_BEND_OPS(TRafterOps, TKeisanRosu, Rafter);

constexpr int32_t cRoofFaceBase = 18000000;
constexpr int32_t cSoffitBase = 34000000;

// The roof body of a face in this subsystem's sense (slope and eave line)
// is the 121-byte eave-line record; the eave outline (heights, flat soffit)
// is the 954-byte roof-body record.
const TKetaRec* SlopeRecordOf(const BuildingModel& Building, const TRoofFaceRec& F, TKetaRec& Buffer) {
    const int32_t i = FindKeta(Building, F.KetaID);
    // An index of 0 or less means no eave line; callers then treat the slope as 0 or give up. On
    // success the result points into the caller's Buffer, so it is valid just as long as that
    // variable.
    if (i <= 0) return nullptr;
    Buffer = Building.Keta[i];
    return &Buffer;
}

// Copies points 0 to PointCount, one more than the count, so that the closing point comes along,
// and returns the number copied. Callers pass n - 1 where a routine wants the corners without it.
// With Max = 52, at most 51 corners and the closing point fit; a negative count still gives one
// point.
int FaceRing(const TRoofFaceRec& F, TPoint2D* Out, int Max) {
    const int count = F.PointCount;
    const int n = std::clamp(count, 0, Max - 1);
    for (int k = 0; k <= n; ++k) Out[k] = F.Outline.get(static_cast<size_t>(k));
    return n + 1;
}

}  // namespace

void ExtractRoofFace(int32_t I, TCalcRun& Run) {
    const TRoofFaceRec f = Run.Building.RoofFaces[I];
    if (f.Layer != 1) return;
    auto own = std::make_unique<TKeisanRosu>(Run.Root.RoundingMode);
    TKeisanRosu& k = *own;
    Run.Root.RoofFaces.Add(std::move(own));
    k.SetFaceIndex(I);
    TPoint2D ring[52];
    const int n = FaceRing(f, ring, 52);
    k.SetArea(PlanPointsArea(ring, n - 1) * 1e-10);
    if (LessEqEps(k.Area, 0, 1e-4)) Run.Warn(TCalcWarning::RoofAreaZero, cRoofFaceBase + I, f.Floor);

    TKetaRec body;
    const TKetaRec* b = SlopeRecordOf(Run.Building, f, body);
    // A slope with no run (a vertical face) has no angle the checks can use.
    const double run = b ? b->SlopeDen : 0;
    k.SetSlopeAngle(b && run != 0 ? std::atan(b->SlopeNum / run) : 0);
    k.SetSlopeRise(b ? b->SlopeNum / 100 : 0);
    k.SetSlopeRun(b ? b->SlopeDen / 100 : 0);

    const auto& d = Run.Work.Kouzou;
    std::string name;
    if (Run.Route() != 2) {
        double mu = 0;
        if (d.SnowStop) {
            mu = 1;
        } else if (LessEqEps(k.SlopeAngle * 180 / M_PI, 60, 1e-4)) {
            // The factor is the square root of cos(1.5 x slope): 30 degrees gives about 0.84 and
            // 60 gives 0. The tolerance lets a slope a hair above 60 through, where the cosine can
            // fall below 0, hence the test before the root. Steeper slopes keep mu = 0.
            const double c = static_cast<double>(CosSnap(1.5 * k.SlopeAngle));
            mu = c > 0 ? std::sqrt(c) : 0;
        }
        k.SetShapeFactorMu(mu);
        k.SetFinishLoad(GetFinishLoadEntry(f.FinishLoadCode, d.RoofRoof, name));
        k.SetFinishLoadName(name);
        k.SetPurlinLoad(GetFinishLoadEntry(f.PurlinLoadCode, d.RoofPurlin, name));
        k.SetPurlinLoadName(name);
        k.SetSnowLoad(CalcSnowUnitLoad(Run) * k.ShapeFactorMu);
    }
    Integer rafterEnd = 0;
    double fv = 0;
    std::string symbol;
    GetDiaphragmEntry(f.DiaphragmCode, d.RoofDiaphragm, TDiaphragmColumns::JoistEnd, rafterEnd, TDiaphragmColumns::Fsys,
                      fv, TDiaphragmColumns::Symbol, symbol, name);
    k.SetDiaphragmSymbol(symbol);
    k.SetDiaphragmName(name);
    k.SetRafterEndKind(rafterEnd);
    k.SetRafterPitch(LookupMastGeneralValue(f.DiaphragmCode, d.RoofDiaphragm, TDiaphragmColumns::JoistPitch));
    // fv must be stored here, since the second lookup below overwrites it with the multiplier or
    // shear value.
    k.SetSystemFactor(fv);
    k.SetShearAngle(LookupMastGeneralValue(f.DiaphragmCode, d.RoofDiaphragm, TDiaphragmColumns::ShearAngle));
    const bool wallQuantity = Run.Route() == 2 || Run.Route() == 3;
    Integer iv = 0;
    GetDiaphragmEntry(f.DiaphragmCode, d.RoofDiaphragm, TDiaphragmColumns::JoistEnd, iv,
                      wallQuantity ? TDiaphragmColumns::Multiplier : TDiaphragmColumns::UnitShear, fv,
                      TDiaphragmColumns::Symbol, symbol, name);
    // Routes 2 and 3 take the multiplier straight from the master; the others derive it from unit
    // shear, so 3920 becomes 2.
    k.SetDiaphragmMultiplier(wallQuantity ? fv : fv / 1960);
}

// Finds the widest horizontal gap between neighbouring rafter supports, in 1/100 mm. Members that
// cross the rafters, the eave line and outline edges on its positive side are gathered as plan
// lines, clipped to the face, sorted across the eave and measured pair by pair. The caller
// converts the result to sloping length. It returns 0 when the eave line or the frame face is
// missing.
double CalcRafterSpan(int32_t I, const TCalcRun& Run) {
    const BuildingModel& m = Run.Building;
    const TRoofFaceRec f = m.RoofFaces[I];
    TKetaRec body;
    const TKetaRec* b = SlopeRecordOf(Run.Building, f, body);
    const int32_t fi = FindRoofFace(Run.Building, 2, f.FaceNo);
    if (!b || fi <= 0) return 0;
    const TRoofFaceRec frame = m.RoofFaces[fi];
    TPoint2D ring[52];
    const int n = FaceRing(frame, ring, 52);
    // The eave (roof-body) thicknesses widen the reach of a support.
    const int32_t outline = FindRoofBody(Run.Building, frame.RoofBodyID);
    const double eave = outline > 0 ? m.RoofBodies[outline].TopThickness + m.RoofBodies[outline].BottomThickness : 0;
    // The ring is lifted onto the roof plane so that supports can be compared with it in height as
    // well as in plan.
    TList_Point3D face3d;
    const double base = m.LevelHeight(frame.Floor);
    for (int k = 0; k < n; ++k)
        face3d.AddPoint(ring[k].X, ring[k].Y,
                        PlaneHeightAt(ring[k].X / 100, ring[k].Y / 100, frame.PlaneA, frame.PlaneB, frame.PlaneC,
                                      frame.PlaneD) + base,
                        0);
    // 1 means the eave runs along X, so supports are sorted by Y; any other eave direction sorts
    // by X.
    const Byte dir = EqualEps(b->P1.Y, b->P2.Y, 1e-4) ? 1 : 0;
    TList_Line3D lines;
    for (Integer id : Run.Members) {
        TBuzaiInfoRec info;
        FillMemberInfo(Run.Building, id, info);
        if (info.Kind != kKindBeam && info.Kind != kKindMunagi && info.Kind != kKindMoya) continue;
        if (info.FloorS != f.Floor) continue;
        // A member a hair off square, within half its width across, runs
        // along its axis and crosses nothing there.
        const bool crosses = !RunsAlongAxis(info.P1, info.P2, dir == 0, AlongAxisReach(info.W));
        if (!crosses) continue;
        // A support carries the face where the face lies within the member's
        // depth and the eave thicknesses above the member's top.
        TPoint2D box[5];
        MemberOutline(info.P1, info.P2, info.W / 2, box, 0, 0);
        box[4] = box[0];
        TList_Point3D rect;
        for (const TPoint2D& c : box) rect.AddPoint(c.X, c.Y, info.ZTopS, 0);
        TList_Face3D common;
        if (!PlaneStripOverlap(rect, face3d, common, info.H + eave)) continue;
        lines.AddSegment(info.P1.X, info.P1.Y, 0, info.P2.X, info.P2.Y, 0, 0);
    }
    lines.AddSegment(b->P1.X, b->P1.Y, 0, b->P2.X, b->P2.Y, 0, 0);
    for (int k = 0; k + 1 < n; ++k) {
        const TPoint2D &p = ring[k], &q = ring[k + 1];
        TPoint2D x;
        // Edges for which the intersection gives anything but 255 are dropped. Of the rest, those
        // on the positive side of the eave line stay, so that an edge opposite the eave, such as a
        // ridge, can close the last span.
        if (IntersectSegment2DRecs(TSegment2D{p, q}, TSegment2D{b->P1, b->P2}, x) != 255) continue;
        const TPoint2D mid = Pt_Mid(p, q);
        if (Pt_Side(b->P1.X, b->P1.Y, b->P2.X, b->P2.Y, mid.X, mid.Y) > 0)
            lines.AddSegment(p.X, p.Y, 0, q.X, q.Y, 0, 0);
    }
    TList_Face3D faces;
    TList_Point3D face;
    face.AddPoints2D(ring, n, 0);
    faces.AddPoints(face, 0);
    // The eave line and the outline edges lie on the outline: they stay.
    lines.ClipByFaces(faces, false, true, true);
    std::vector<TLine3D> v;
    for (int32_t k = 0; k < lines.Count(); ++k) v.push_back(lines.Item(k));
    auto key = [dir](const TLine3D& l) { return dir == 0 ? l.P1.X : l.P1.Y; };
    for (size_t a = 0; a < v.size(); ++a)
        for (size_t c = a + 1; c < v.size(); ++c)
            if (LessEps(key(v[c]), key(v[a]), 1e-4)) std::swap(v[a], v[c]);
    double span = 0;
    // Both ends of the next line are measured from the current one, so lines that aren't quite
    // parallel give the larger gap. Lines at Y 0, 91000, 182000 and 318500 give gaps of 91000,
    // 91000 and 136500, hence a span of 136500. A line of no length has no direction to measure
    // from and is skipped.
    for (size_t k = 0; k + 1 < v.size(); ++k) {
        const TLine3D& a = v[k];
        if (EqualEps(Pt_Dist(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y), 0, 1e-4)) continue;
        const TLine3D& c = v[k + 1];
        span = std::max({span, std::fabs(Pt_SignedLineDist(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, c.P1.X, c.P1.Y)),
                         std::fabs(Pt_SignedLineDist(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, c.P2.X, c.P2.Y))});
    }
    // Without a usable pair of lines, the reach of the outline's bounding box from the eave line
    // stands in, counted on the positive side.
    if (span == 0) {
        TPoint2D lo, hi;
        Poly_Extent(ring, n, lo, hi);
        const double d1 = Pt_SignedLineDist(b->P1.X, b->P1.Y, b->P2.X, b->P2.Y, lo.X, lo.Y);
        const double d2 = Pt_SignedLineDist(b->P1.X, b->P1.Y, b->P2.X, b->P2.Y, hi.X, hi.Y);
        span = std::max({0.0, d1, d2});
    }
    return span;
}

// Looks up the joint and roofing data of a face and, if its rafters are to be checked, runs
// bending and deflection for three load cases. The result is that of the section and strength
// step, not of the verdicts, which go out as warnings. A face without a record or without a rafter
// check returns true.
bool CheckRafters(int32_t I, TCalcRun& Run) {
    const int32_t at = Run.Root.RoofFaces.IndexOfId(I);
    if (at < 0) return true;
    TKeisanRosu& k = *Run.Root.RoofFaces.GetItem(at);
    const TRoofFaceRec f = Run.Building.RoofFaces[I];
    const auto& d = Run.Work.Kouzou;
    auto row = [](const std::unique_ptr<TList_MastGeneral>& list, Integer code) -> const TMastGeneral* {
        if (!list) return nullptr;
        const int i = list->IndexOfCode(code);
        return i < 0 ? nullptr : list->Get(i);
    };
    const TMastGeneral* eave = row(gMastTaruKetaSetu, f.EaveJointCode);
    using RJ = TRafterJointColumns;
    using RC = TRoofCoveringColumns;
    k.SetEaveJointSymbol(eave ? eave->GetText(RJ::Symbol) : ""), k.SetEaveJointName(eave ? eave->Name : "");
    k.SetEaveJointTa(eave ? eave->GetFloat(RJ::ShortTermCapacity) : 0);
    const TMastGeneral* purlin = row(gMastTaruKetaSetu, f.PurlinJointCode);
    k.SetPurlinJointSymbol(purlin ? purlin->GetText(RJ::Symbol) : ""), k.SetPurlinJointName(purlin ? purlin->Name : "");
    k.SetPurlinJointTa(purlin ? purlin->GetFloat(RJ::ShortTermCapacity) : 0);
    const TMastGeneral* roofing = row(gMastRosuFuki, f.RoofingCode == -1 ? d.RoofingMaterial : f.RoofingCode);
    k.SetRoofingSymbol(roofing ? roofing->GetText(RC::Symbol) : ""), k.SetRoofingName(roofing ? roofing->Name : "");
    k.SetRoofingUpliftAllow(roofing ? roofing->GetFloat(RC::UpliftAllowance) : 0);

    bool check = f.UseRafterInfo != 0 && LookupMastGeneralValue(f.DiaphragmCode, d.RoofDiaphragm, TDiaphragmColumns::JoistEnd) != 0;
    // The flag and the capacities above are stored before the early return, because CheckRoofWind
    // reads them for unchecked faces too.
    k.SetRafterCheck(check ? 255 : 0);
    // A row the checks need but the master lacks is named, not taken as 0.
    if (!roofing) WarnEmptyMaster(Run.Warnings, "屋根ふき材(MastRosuFuki.CSV)", cRoofFaceBase + I, f.Floor);
    if (check && (!eave || !purlin))
        WarnEmptyMaster(Run.Warnings, "垂木・軒桁母屋接合(MastTaruKetaSetu.CSV)", cRoofFaceBase + I, f.Floor);
    if (!check) return true;

    const int32_t id = cRoofFaceBase + I;
    // Stock position 13: rafters.
    const TBendCodes codes{TCalcWarning::RafterZZero, TCalcWarning::RafterEZero, TCalcWarning::RafterFbZero, id,
                           f.Floor, 13, "垂木"};
    const bool ok = BendSectionAndStrength<TRafterOps>(k, f.RafterWidth / 100, f.RafterDepth / 100,
                                                       f.RafterMaterialCode, codes, Run.Warnings);
    // The plan span is stretched along the slope: 136500 at slope 4 in 10 (cos about 0.928)
    // becomes about 1470 mm.
    const double c = static_cast<double>(CosSnap(k.SlopeAngle));
    // A vertical face (cos 0) gets no span rather than an infinite one.
    k.SetRafterSpan(c == 0 ? 0 : CalcRafterSpan(I, Run) / c / 100);
    const double G = k.FinishLoad, S = k.SnowLoad, p = k.RafterPitch, L = k.Rafter.Span;
    // Pitch and span in mm give the loaded area in m², so the span must be stored first. Finish
    // load lies on the slope and takes one cosine; snow is counted per plan area and takes two.
    // With c 0.8, G 300, S 600 and 0.5 m² the loads are 120, 254.4 (snow at 70 %) and 312.
    const double unit = p * 0.001 * L * 0.001;
    const double w0 = c * G * unit, w2 = (c * c * 0.7 * S + c * G) * unit, w3 = (c * c * S + c * G) * unit;
    k.SetRafterBendLoadW(0, w0), k.SetRafterDeflLoadW(0, w0);
    k.SetRafterBendLoadW(2, w2), k.SetRafterDeflLoadW(2, w2);
    k.SetRafterBendLoadW(3, w3), k.SetRafterDeflLoadW(3, w3);
    BendVerdicts<TRafterOps>(k, k.SystemFactor, 33, Run.Env);
    auto warnIf = [&](bool failed, TCalcWarning W) {
        if (failed) Run.Warn(W, id, f.Floor);
    };
    warnIf(!k.GetRafterBendVerdict(0), TCalcWarning::RafterBendLong);
    warnIf(d.HeavySnow && !k.GetRafterBendVerdict(2), TCalcWarning::RafterBendSnowLong);
    warnIf(!k.GetRafterBendVerdict(3), TCalcWarning::RafterBendSnowShort);
    warnIf(!k.GetRafterDeflVerdict(0), TCalcWarning::RafterDeflectionLong);
    warnIf(d.HeavySnow && !k.GetRafterDeflVerdict(2), TCalcWarning::RafterDeflectionSnowLong);
    warnIf(!k.GetRafterDeflVerdict(3), TCalcWarning::RafterDeflectionSnowShort);
    return ok;
}

void ExtractEaveCeiling(int32_t I, TCalcRun& Run) {
    const BuildingModel& m = Run.Building;
    const TNktn& s = m.Lists.Nktn.GetItem(I);
    auto own = std::make_unique<TKeisanNktn>(Run.Root.RoundingMode);
    TKeisanNktn& k = *own;
    Run.Root.EaveCeilings.Add(std::move(own));
    k.SetEaveCeilingIndex(I);
    k.SetArea(0);
    for (int32_t p = 0; p < s.Faces.Count(); ++p) {
        const TList_Point3D& face = s.Faces.Face(p);
        std::vector<TPoint2D> pts;
        for (int32_t q = 0; q < face.Count(); ++q) pts.push_back({face.Item(q).X, face.Item(q).Y});
        const double area = pts.size() >= 3 ? PlanPointsArea(pts.data(), static_cast<int>(pts.size())) * 1e-10 : 0;
        k.SetArea(k.Area + area);
    }
    if (LessEqEps(k.Area, 0, 1e-4)) Run.Warn(TCalcWarning::SoffitAreaZero, cSoffitBase + I, s.Storey);
    k.SetSlopeAngle(0);
    const int32_t fi = FindRoofFace(Run.Building, 0, static_cast<Word>(s.RoofFaceNo));
    if (fi > 0) {
        const TRoofFaceRec f = m.RoofFaces[fi];
        const int32_t outline = FindRoofBody(Run.Building, f.RoofBodyID);
        TKetaRec body;
        const TKetaRec* b = SlopeRecordOf(Run.Building, f, body);
        // The soffit follows the roof slope only for shape 0 with a known eave line and a nonzero
        // run; otherwise the 0 set above stands and it counts as flat.
        if (outline > 0 && b && m.RoofBodies[outline].SoffitShape == 0 && b->SlopeDen != 0)
            k.SetSlopeAngle(std::atan(b->SlopeNum / b->SlopeDen));
    }
    std::string name;
    k.SetFinishLoad(GetFinishLoadEntry(s.LoadSettingId, Run.Work.Kouzou.Soffit, name));
    k.SetFinishLoadName(name);
}

namespace {

// Overhangs of the face edges of direction Theta beyond the storey edges of
// that direction that cross the face; Square measures square to the edge
// and takes only midpoints to its right.
double Overhang(const std::vector<TPoint2D>& Storey, const std::vector<TPoint2D>& Face, double Theta, bool Square) {
    TList_Point3D face;
    face.AddPoints2D(Face.data(), static_cast<int32_t>(Face.size()), 0);
    double best = 0;
    for (size_t s = 0; s + 1 < Storey.size(); ++s) {
        const TPoint2D &a = Storey[s], &b = Storey[s + 1];
        if (!OutlineEdgeRunsInDirection(a, b, Theta)) continue;
        if (!SegmentCrossesPolygon({a.X, a.Y, 0}, {b.X, b.Y, 0}, face)) continue;
        for (size_t f = 0; f + 1 < Face.size(); ++f) {
            const TPoint2D &p = Face[f], &q = Face[f + 1];
            if (!OutlineEdgeRunsInDirection(p, q, Theta)) continue;
            const TPoint2D mid = Pt_Mid(p, q);
            double side = 0, before = 0, after = 0;
            if (!Pt_LineRelPos(a.X, a.Y, b.X, b.Y, mid.X, mid.Y, side, before, after)) continue;
            // The midpoint must fall strictly between the ends of the storey edge, so a face edge
            // lying further along the same direction is not measured.
            if (!(before < 0 && after < 0)) continue;
            double d = 0;
            if (Square) {
                if (side >= 0) continue;
                d = std::fabs(side);
            } else {
                // Across the storey edge from the face edge's first point:
                // a square edge's |dy| or |dx|, and still across it when the
                // edge lies a hair off square or the house is turned.
                d = std::fabs(SignedDistancePointLine(a.X, a.Y, b.X, b.Y, p.X, p.Y));
            }
            best = std::max(best, d);
        }
    }
    return best;
}

}  // namespace

double EaveOverhangA(const std::vector<TPoint2D>& StoreyOutline, const std::vector<TPoint2D>& FaceOutline,
                     double Theta) {
    return Overhang(StoreyOutline, FaceOutline, Theta, false);
}

double UpperEndOverhangB(const std::vector<TPoint2D>& StoreyOutline, const std::vector<TPoint2D>& FaceOutline,
                         double Theta) {
    return Overhang(StoreyOutline, FaceOutline, static_cast<double>(NormAngle2Pi(Theta)), true);
}

// Derives the net wind uplift per rafter, then checks the overhangs in bending, the joints for
// pull-out and the roofing for uplift. StoreyOutline must repeat its first point at the end,
// because edges are read as neighbouring pairs with no wrap-around.
void CheckRoofWind(int32_t I, TCalcRun& Run, const std::vector<TPoint2D>& StoreyOutline) {
    const int32_t at = Run.Root.RoofFaces.IndexOfId(I);
    if (at < 0) return;
    TKeisanRosu& k = *Run.Root.RoofFaces.GetItem(at);
    const TRoofFaceRec f = Run.Building.RoofFaces[I];
    const TKeisanWindCa& wind = Run.Root.Wind;
    const double q = wind.VelocityPressure, wall = wind.WallCpeWindward;
    // Coefficients are differences, so a roof value of -1.0 against a wall value of 0.8 adds up to
    // 1.8. The order of entries must match the wp constants of the record.
    const double cf[TKeisanRosu::wpCount] = {1.0 * wall - wind.RoofCpeWindwardNeg, 1.0 * wall - wind.RoofCpeLeeward,
                                             -wind.RoofCpeWindwardNeg, 1, wall * 1.0 + 1.0};
    for (int p = 0; p < TKeisanRosu::wpCount; ++p) {
        k.SetForceCoefficient(p, cf[p]);
        k.SetUnitWindPressure(p, q * k.ForceCoefficient[p]);
    }
    TKetaRec body;
    const TKetaRec* b = SlopeRecordOf(Run.Building, f, body);
    const double theta = b ? Pt_Angle(b->P1.X, b->P1.Y, b->P2.X, b->P2.Y) : 0;
    TPoint2D ring[52];
    const int n = FaceRing(f, ring, 52);
    const std::vector<TPoint2D> face(ring, ring + n);
    k.SetEaveOverhang(EaveOverhangA(StoreyOutline, face, theta) / 100);
    // In an outline that runs one way round, the upper edge is directed opposite to the eave,
    // hence the half turn.
    k.SetUpperEndOverhang(UpperEndOverhangB(StoreyOutline, face, theta + M_PI) / 100);

    const double p = k.RafterPitch, c = static_cast<double>(CosSnap(k.SlopeAngle));
    k.SetOmegaD(c * k.FinishLoad * p * 1e-6);
    // Pressure times pitch in mm with 1e-6 gives N/mm. The roof's own weight square to the slope
    // is taken off, so a positive Omega is net uplift. Parts from 4 on get a pressure but no
    // Omega.
    for (int part = 0; part < 4; ++part) {
        k.SetOmegaW(part, k.UnitWindPressure[part] * p * 1e-6);
        k.SetOmega(part, k.OmegaW[part] - k.OmegaD);
    }
    // Each overhang acts as a cantilever of sloping length a / c, so its moment is w x a² / (2c²):
    // 0.5 N/mm with 600 mm and c 0.8 gives 140625 N·mm. The absolute value treats net uplift and
    // net weight alike.
    const double a = k.EaveOverhang, bo = k.UpperEndOverhang;
    const double allow = k.Rafter.AllowBendStress[1] * k.SystemFactor;
    const int32_t id = cRoofFaceBase + I;
    // A vertical face (cos 0) carries no bending from its overhang.
    k.SetEaveMoment(c == 0 ? 0 : std::fabs(k.Omega[TKeisanRosu::wpEaves]) * a * a / (2 * c * c));
    k.SetEaveBendStress(SafeDivide(k.EaveMoment, k.Rafter.Z));
    k.SetEaveBendVerdict(LessEqEps(k.EaveBendStress, allow, 1e-4) ? 255 : 0);
    if (!k.EaveBendVerdict) Run.Warn(TCalcWarning::EaveBend, id, f.Floor);
    k.SetUpperEndMoment(c == 0 ? 0 : std::fabs(k.Omega[TKeisanRosu::wpUpperEnd]) * bo * bo / (2 * c * c));
    k.SetUpperEndBendStress(SafeDivide(k.UpperEndMoment, k.Rafter.Z));
    k.SetUpperEndBendVerdict(LessEqEps(k.UpperEndBendStress, allow, 1e-4) ? 255 : 0);
    if (!k.UpperEndBendVerdict) Run.Warn(TCalcWarning::MonoPitchTopBend, id, f.Floor);

    const double J = f.PurlinPitch / 100;
    const double roof = k.Omega[TKeisanRosu::wpRoof];
    // Three shares of pull on an end joint: half of the neighbouring bay, the overhang itself and
    // the lever effect of the overhang about the next purlin. With roof 0.5, J 910, w 0.6, x 600
    // and c 1 this is 227.5 + 360 + 118.7, about 706.
    auto pull = [&](double w, double x) {
        return SafeDivide(roof * J, 2 * c) + SafeDivide(w * x, c) + SafeDivide(w * x * x, 2 * J * c);
    };
    k.SetEaveJointPullOut(pull(k.Omega[TKeisanRosu::wpEaves], a));
    k.SetRidgeJointPullOut(pull(k.Omega[TKeisanRosu::wpUpperEnd], bo));
    k.SetPurlinJointPullOut(SafeDivide(roof * J, c));
    const bool check = k.RafterCheck != 0;
    // One capacity, that of the eave joint, covers both the eave and the ridge end, so the larger
    // pull decides. Unchecked faces pass.
    const bool eaveOk = !check || LessEqEps(std::max(k.EaveJointPullOut, k.RidgeJointPullOut), k.EaveJointTa, 1e-4);
    const bool purlinOk = !check || LessEqEps(k.PurlinJointPullOut, k.PurlinJointTa, 1e-4);
    k.SetEaveJointVerdict(eaveOk ? 255 : 0);
    k.SetPurlinJointVerdict(purlinOk ? 255 : 0);
    // Route 4 keeps the verdicts in the record but gives no pull-out warning.
    if (Run.Route() != 4) {
        if (!eaveOk) Run.Warn(TCalcWarning::RafterEaveBeamPullOut, id, f.Floor);
        if (!purlinOk) Run.Warn(TCalcWarning::RafterPurlinPullOut, id, f.Floor);
    }
    const double W = wind.RoofingWindPressure, up = k.RoofingUpliftAllow;
    // No wind pressure gives 0. An allowance of 0, as stored when the roofing row is missing,
    // gives 9999, which forces a failed verdict instead of a division by zero. Otherwise 1500
    // against 2000 gives 0.75.
    k.SetRoofingRatio(W == 0 ? 0 : up == 0 ? 9999 : std::fabs(W) / up);
    k.SetRoofingVerdict(LessEqEps(k.RoofingRatio, 1, 1e-4) ? 255 : 0);
    if (!k.RoofingVerdict) Run.Warn(TCalcWarning::Roofing, id, f.Floor);
}
