/*
 * Turns roof faces and eave ceilings into calculation records and checks the rafters of each face.
 * Extraction stores area, slope, loads and diaphragm values in a record owned by the result root;
 * the rafter check later finds that record by its face index and reads those values back, so
 * extraction has to come first. The check takes its span from the supports lying under the face,
 * then stores loads and verdicts in the same record. Problems are reported as warnings and do not
 * stop the calculation.
 */
#include "calc/keisan_extract_roofs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "calc/keisan_extract_context.h"
#include "calc/keisan_extract_rooms.h"
#include "calc/keisan_main.h"
#include "calc/keisan_member_bending.h"
#include "calc/keisan_run_helpers.h"
#include "core/numeric_helpers.h"
#include "core/point_helpers.h"
#include "geometry/geometry_routines.h"
#include "core/polygon_measures.h"
#include "core/project_settings.h"
#include "geometry/face_list.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_tables.h"

namespace {

KEISAN_BEND_OPS(TRafterOps, TKeisanRosu, Rafter);

// Warnings name an element by base plus index: roof face 12 is reported as 18000012, and the first
// soffit, with index 0, as 34000000.
constexpr int32_t cRoofFaceBase = 18000000;
constexpr int32_t cSoffitBase = 34000000;

// The roof body of a face in this subsystem's sense (slope and eave line)
// is the 121-byte eave-line record; the eave outline (heights, flat soffit)
// is the 954-byte roof-body record.
const TKetaRec* SlopeRecordOf(const TRoofFaceRec& F, TKetaRec& Buffer) {
    // The record is copied into the caller's buffer and the result points there, so it lives only
    // as long as that buffer; null means the face has no such record.
    const int32_t i = FindKeta(F.KetaID);
    if (i <= 0) return nullptr;
    Buffer = Model().Keta[i];
    return &Buffer;
}

// Copies points 0 to PointCount, one more than the count, and returns how many were copied.
// Callers take the last as the closing point and pass n - 1 as the number of corners. The clamp to
// Max - 1 keeps the inclusive loop inside the buffer.
int FaceRing(const TRoofFaceRec& F, TPoint2D* Out, int Max) {
    const int count = F.PointCount;
    const int n = std::clamp(count, 0, Max - 1);
    for (int k = 0; k <= n; ++k) Out[k] = F.Outline.get(static_cast<size_t>(k));
    return n + 1;
}

}  // namespace

void ExtractRoofFace(int32_t I, TCalcRun& Run) {
    const TRoofFaceRec f = Model().RoofFaces[I];
    // Other layers get no record, which CheckRafters later meets as a negative index.
    if (f.Layer != 1) return;
    auto own = std::make_unique<TKeisanRosu>(Run.Root.RoundingMode);
    // The reference stays good after the move below, since only ownership of the heap object
    // passes to the list.
    TKeisanRosu& k = *own;
    Run.Root.RoofFaces.Add(std::move(own));
    k.SetFaceIndex(I);
    TPoint2D ring[52];
    const int n = FaceRing(f, ring, 52);
    // Coordinates are in 1/100 mm, so 1e10 square units make a square metre: 400000 by 500000
    // gives 20.
    k.SetArea(PlanPointsArea(ring, n - 1) * 1e-10);
    if (LessEqEps(k.Area, 0, 1e-4)) Run.Warn(22, cRoofFaceBase + I, f.Floor);

    TKetaRec body;
    const TKetaRec* b = SlopeRecordOf(f, body);
    // A slope with no run (a vertical face) has no angle the checks can use.
    const double run = b ? b->SlopeDen : 0;
    k.SetSlopeAngle(b && run != 0 ? std::atan(b->SlopeNum / run) : 0);
    k.SetSlopeRise(b ? b->SlopeNum / 100 : 0);
    k.SetSlopeRun(b ? b->SlopeDen / 100 : 0);

    const auto& d = Run.Work.Kouzou;
    std::string name;
    if (Run.Route() != 2) {
        double mu = 0;
        // Snow stops keep the full snow load. Without them the factor falls with the slope, about
        // 0.84 at 30 degrees (root of cos 45), and is 0 above 60.
        if (d.SnowStop) {
            mu = 1;
        } else if (LessEqEps(k.SlopeAngle * 180 / M_PI, 60, 1e-4)) {
            const double c = static_cast<double>(CosSnap(1.5 * k.SlopeAngle));
            // Near 60 degrees the cosine may come out at or just below zero, and the root of a
            // negative number would be NaN.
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
    GetDiaphragmEntry(f.DiaphragmCode, d.RoofDiaphragm, 0, rafterEnd, 1, fv, 0, symbol, name);
    k.SetDiaphragmSymbol(symbol);
    k.SetDiaphragmName(name);
    k.SetRafterEndKind(rafterEnd);
    k.SetRafterPitch(LookupMastGeneralValue(f.DiaphragmCode, d.RoofDiaphragm, 1));
    // The factor must be stored before the second GetDiaphragmEntry call, which reuses fv, symbol
    // and name.
    k.SetSystemFactor(fv);
    k.SetShearAngle(LookupMastGeneralValue(f.DiaphragmCode, d.RoofDiaphragm, 3));
    const bool wallQuantity = Run.Route() == 2 || Run.Route() == 3;
    Integer iv = 0;
    GetDiaphragmEntry(f.DiaphragmCode, d.RoofDiaphragm, 0, iv, wallQuantity ? 0 : 2, fv, 0, symbol, name);
    // Routes 2 and 3 take the entry as it stands; for the others it is a strength to be divided,
    // so 3920 becomes 2.
    k.SetDiaphragmMultiplier(wallQuantity ? fv : fv / 1960);
}

double CalcRafterSpan(int32_t I, const TCalcRun& Run) {
    const BuildingModel& m = Model();
    const TRoofFaceRec f = m.RoofFaces[I];
    TKetaRec body;
    const TKetaRec* b = SlopeRecordOf(f, body);
    const int32_t fi = FindRoofFace(2, f.FaceNo);
    if (!b || fi <= 0) return 0;
    const TRoofFaceRec frame = m.RoofFaces[fi];
    TPoint2D ring[52];
    const int n = FaceRing(frame, ring, 52);
    // 1 when the eave line runs along X, 0 otherwise; it decides both which members count as
    // supports and the axis they are sorted on.
    const Byte dir = EqualEps(b->P1.Y, b->P2.Y, 1e-4) ? 1 : 0;
    TList_Line3D lines;
    for (Integer id : Run.Members) {
        TBuzaiInfoRec info;
        FillMemberInfo(id, info);
        if (info.Kind != 2 && info.Kind != 17 && info.Kind != 18) continue;
        if (info.FloorS != f.Floor) continue;
        // Keeps members that run at least partly along the eave and so carry the rafters; with the
        // eave along X, a member lying purely along Y is dropped.
        const bool crosses = dir == 0 ? !EqualEps(info.P1.Y, info.P2.Y, 1e-4) : !EqualEps(info.P1.X, info.P2.X, 1e-4);
        if (!crosses) continue;
        // Plan overlap of the member's half-width band with the face stands
        // in for the plane strip test.
        TPoint2D box[5];
        MemberOutline(info.P1, info.P2, info.W / 2, box, 0, 0);
        box[4] = box[0];
        if (!Poly_Overlap(box, 4, ring, n - 1)) continue;
        lines.AddSegment(info.P1.X, info.P1.Y, 0, info.P2.X, info.P2.Y, 0, 0);
    }
    // The eave line is itself a support, so the first bay is measured from it.
    lines.AddSegment(b->P1.X, b->P1.Y, 0, b->P2.X, b->P2.Y, 0, 0);
    for (int k = 0; k + 1 < n; ++k) {
        const TPoint2D &p = ring[k], &q = ring[k + 1];
        TPoint2D x;
        if (IntersectSegment2DRecs(TSegment2D{p, q}, TSegment2D{b->P1, b->P2}, x) != 255) continue;
        const TPoint2D mid = Pt_Mid(p, q);
        if (Pt_Side(b->P1.X, b->P1.Y, b->P2.X, b->P2.Y, mid.X, mid.Y) > 0)
            lines.AddSegment(p.X, p.Y, 0, q.X, q.Y, 0, 0);
    }
    TList_Face3D faces;
    TList_Point3D face;
    face.AddPoints2D(ring, n, 0);
    faces.AddPoints(face, 0);
    lines.ClipByFaces(faces, false, false, true);
    std::vector<TLine3D> v;
    for (int32_t k = 0; k < lines.Count(); ++k) v.push_back(lines.Item(k));
    // Sorting across the eave direction makes neighbours in the list neighbouring supports, which
    // the span loop below relies on.
    auto key = [dir](const TLine3D& l) { return dir == 0 ? l.P1.X : l.P1.Y; };
    for (size_t a = 0; a < v.size(); ++a)
        for (size_t c = a + 1; c < v.size(); ++c)
            if (LessEps(key(v[c]), key(v[a]), 1e-4)) std::swap(v[a], v[c]);
    double span = 0;
    for (size_t k = 0; k + 1 < v.size(); ++k) {
        const TLine3D& a = v[k];
        // A support of no length has no direction to measure a distance from.
        if (EqualEps(Pt_Dist(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y), 0, 1e-4)) continue;
        const TLine3D& c = v[k + 1];
        // The farther end of the next support counts, so supports that are not parallel give their
        // widest gap. Supports at Y 0, 90000 and 200000 give 110000, that is 1.1 m.
        span = std::max({span, std::fabs(Pt_SignedLineDist(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, c.P1.X, c.P1.Y)),
                         std::fabs(Pt_SignedLineDist(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, c.P2.X, c.P2.Y))});
    }
    // Without a usable pair of supports the span is the distance from the eave line to the farther
    // of the two extent corners; negative distances count as 0.
    if (span == 0) {
        TPoint2D lo, hi;
        Poly_Extent(ring, n, lo, hi);
        const double d1 = Pt_SignedLineDist(b->P1.X, b->P1.Y, b->P2.X, b->P2.Y, lo.X, lo.Y);
        const double d2 = Pt_SignedLineDist(b->P1.X, b->P1.Y, b->P2.X, b->P2.Y, hi.X, hi.Y);
        span = std::max({0.0, d1, d2});
    }
    return span;
}

bool CheckRafters(int32_t I, TCalcRun& Run) {
    const int32_t at = Run.Root.RoofFaces.IndexOfId(I);
    if (at < 0) return true;
    TKeisanRosu& k = *Run.Root.RoofFaces.GetItem(at);
    const TRoofFaceRec f = Model().RoofFaces[I];
    const auto& d = Run.Work.Kouzou;
    // Gives null both for a master list that is not loaded and for an unknown code; the callers
    // then store empty texts and 0.
    auto row = [](const std::unique_ptr<TList_MastGeneral>& list, Integer code) -> const TMastGeneral* {
        if (!list) return nullptr;
        const int i = list->IndexOfCode(code);
        return i < 0 ? nullptr : list->Get(i);
    };
    const TMastGeneral* eave = row(gMastTaruKetaSetu, f.EaveJointCode);
    k.SetEaveJointSymbol(eave ? eave->GetText(0) : ""), k.SetEaveJointName(eave ? eave->Name : "");
    k.SetEaveJointTa(eave ? eave->GetFloat(0) : 0);
    const TMastGeneral* purlin = row(gMastTaruKetaSetu, f.PurlinJointCode);
    k.SetPurlinJointSymbol(purlin ? purlin->GetText(0) : ""), k.SetPurlinJointName(purlin ? purlin->Name : "");
    k.SetPurlinJointTa(purlin ? purlin->GetFloat(0) : 0);
    // A roofing code of -1 means the face follows the project's roofing material.
    const TMastGeneral* roofing = row(gMastRosuFuki, f.RoofingCode == -1 ? d.RoofingMaterial : f.RoofingCode);
    k.SetRoofingSymbol(roofing ? roofing->GetText(0) : ""), k.SetRoofingName(roofing ? roofing->Name : "");
    k.SetRoofingUpliftAllow(roofing ? roofing->GetFloat(0) : 0);

    // Joint and roofing values are already stored by now, so a face left out of the rafter check
    // still has them.
    bool check = f.UseRafterInfo != 0 && LookupMastGeneralValue(f.DiaphragmCode, d.RoofDiaphragm, 0) != 0;
    k.SetRafterCheck(check ? 255 : 0);
    if (!check) return true;

    const int32_t id = cRoofFaceBase + I;
    const TBendCodes codes{100, 101, 102, id, f.Floor};
    const bool ok = BendSectionAndStrength<TRafterOps>(k, f.RafterWidth / 100, f.RafterDepth / 100,
                                                       f.RafterMaterialCode, codes, Run.Warnings);
    const double c = static_cast<double>(CosSnap(k.SlopeAngle));
    // A vertical face (cos 0) gets no span rather than an infinite one.
    k.SetRafterSpan(c == 0 ? 0 : CalcRafterSpan(I, Run) / c / 100);
    const double G = k.FinishLoad, S = k.SnowLoad, p = k.RafterPitch, L = k.Rafter.Span;
    // The plan area one rafter carries, in square metres, from pitch and span in mm; the span must
    // have been set above.
    const double unit = p * 0.001 * L * 0.001;
    // Finish load is scaled by the cosine, snow by its square. With c 0.8, G 500, S 1000 and unit
    // 0.5, w0 is 200, w2 with 70% of the snow 424, and w3 with all of it 520.
    const double w0 = c * G * unit, w2 = (c * c * 0.7 * S + c * G) * unit, w3 = (c * c * S + c * G) * unit;
    k.SetRafterBendLoadW(0, w0), k.SetRafterDeflLoadW(0, w0);
    k.SetRafterBendLoadW(2, w2), k.SetRafterDeflLoadW(2, w2);
    k.SetRafterBendLoadW(3, w3), k.SetRafterDeflLoadW(3, w3);
    // Reads the loads just stored, so it has to follow them.
    BendVerdicts<TRafterOps>(k, k.SystemFactor, 33, Run.Env);
    auto warnIf = [&](bool failed, int16_t code) {
        if (failed) Run.Warn(code, id, f.Floor);
    };
    warnIf(!k.GetRafterBendVerdict(0), 103);
    // Case 2 is computed for every checked face but warned of only in heavy-snow projects.
    warnIf(d.HeavySnow && !k.GetRafterBendVerdict(2), 104);
    warnIf(!k.GetRafterBendVerdict(3), 105);
    warnIf(!k.GetRafterDeflVerdict(0), 106);
    warnIf(d.HeavySnow && !k.GetRafterDeflVerdict(2), 107);
    warnIf(!k.GetRafterDeflVerdict(3), 108);
    // Failed verdicts only warn; the result reflects the section and strength step alone.
    return ok;
}

void ExtractEaveCeiling(int32_t I, TCalcRun& Run) {
    const BuildingModel& m = Model();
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
        // Faces with fewer than three points add nothing to the summed area.
        const double area = pts.size() >= 3 ? PlanPointsArea(pts.data(), static_cast<int>(pts.size())) * 1e-10 : 0;
        k.SetArea(k.Area + area);
    }
    if (LessEqEps(k.Area, 0, 1e-4)) Run.Warn(23, cSoffitBase + I, s.Storey);
    k.SetSlopeAngle(0);
    const int32_t fi = FindRoofFace(0, static_cast<Word>(s.RoofFaceNo));
    if (fi > 0) {
        const TRoofFaceRec f = m.RoofFaces[fi];
        const int32_t outline = FindRoofBody(f.RoofBodyID);
        TKetaRec body;
        const TKetaRec* b = SlopeRecordOf(f, body);
        // The soffit takes the roof's slope only for shape 0 with a non-zero run; otherwise it
        // stays flat at 0. The outline test comes first because it guards the table access.
        if (outline > 0 && b && m.RoofBodies[outline].SoffitShape == 0 && b->SlopeDen != 0)
            k.SetSlopeAngle(std::atan(b->SlopeNum / b->SlopeDen));
    }
    std::string name;
    k.SetFinishLoad(GetFinishLoadEntry(s.LoadSettingId, Run.Work.Kouzou.Soffit, name));
    k.SetFinishLoadName(name);
}
