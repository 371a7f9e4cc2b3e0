/*
 * Redraws the plan shapes of the roof framing in order of dependence. Boards and framing members
 * come first, then each face gets a region with the hip, valley and fascia footprints taken out,
 * and last the rafters are cut to those regions. The stages share the outline records and
 * building.RosuPoly, where a region is found by its face number. Changing the order would cut
 * regions from old footprints or rafters from old regions.
 */
#include "roof/framing/roof_framing_shapes.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/masters/globals_records.h"
#include "core/shapes/point_helpers.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_tables.h"
#include "platform/progress.h"
#include "roof/framing/framing_outline.h"
#include "roof/framing/hip_valley_outlines.h"
#include "roof/framing/rafter_outlines.h"
#include "roof/framing/roof_board_outlines.h"
#include "roof/geometry/roof_lines.h"

namespace {

constexpr double kEps = 1e-4;
constexpr Byte kRidge = 17, kPurlin = 18, kHip = 19, kValley = 20, kRafter = 33, kFascia = 35;
// Either bit switches off only the face edge test for its end; the end can still count as lying on
// a hip or valley.
constexpr Cardinal kStartNotOnEdge = 2048, kEndNotOnEdge = 4096;

// A footprint ring running against the face ring (which TraceRegions turns
// counter-clockwise), so that it is cut out whatever way its outline runs.
// The whole outline is taken, however many vertices it has.
void AddFootprint(TList_Face3D& Faces, const std::vector<TPoint2D>& Outline) {
    TList_Point3D ring;
    for (const TPoint2D& p : Outline) ring.AddPoint(p.X, p.Y, 0, 0);
    ring.RemoveCollinear();
    // A closed triangle needs four points, so what is left below that has no area to cut out.
    if (ring.Count() < 4) return;
    if (PolygonTurnSign(ring.Items(), ring.Count() - 1) == 1) ring.Reverse();
    Faces.AddPoints(ring, 0);
}

bool NearFaceEdge(const TRoofFaceRec& F, const TPoint2D& P, double QuarterModule) {
    // The last edge reads the closing point at index PointCount; the limit of 50 keeps that read
    // within the outline.
    for (int32_t k = 0; k < F.PointCount && k < 50; ++k) {
        const TPoint2D a = F.Outline[size_t(k)], b = F.Outline[size_t(k + 1)];
        if (GreaterEps(QuarterModule, DistancePointSegment(a.X, a.Y, b.X, b.Y, P.X, P.Y), kEps)) return true;
    }
    return false;
}

bool OnHipOrValley(const BuildingModel& building, Byte Floor, const TPoint2D& P) {
    const auto& t = building.Rosu;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRosuRec h = t[i];
        if ((h.Kind != kHip && h.Kind != kValley) || h.Floor != Floor) continue;
        // The reach is the full width from the centre line, not half, so an end somewhat outside
        // the member's side still counts.
        if (LessEqEps(DistancePointSegment(h.P1.X, h.P1.Y, h.P2.X, h.P2.Y, P.X, P.Y), h.Width, kEps)) return true;
    }
    return false;
}

}  // namespace

void BuildFaceFramingRegions(BuildingModel& building, int32_t FaceIndex) {
    BuildingModel& m = building;
    const TRoofFaceRec F = m.RoofFaces[FaceIndex];
    // A new region is added without looking for an older one of the same face. The lookup takes
    // the first match, so the list has to be cleared before a rebuild.
    auto item = std::make_unique<TRosuPoly>();
    item->Tag = F.FaceNo;
    TList_Face3D& faces = item->Faces;

    TList_Point3D ring;
    for (int32_t k = 0; k < F.PointCount && k < 50; ++k) {
        const TPoint2D p = F.Outline[size_t(k)];
        ring.AddPoint(p.X, p.Y, 0, 0);
    }
    if (F.PointCount > 0) {
        const TPoint2D p = F.Outline[0];
        ring.AddPoint(p.X, p.Y, 0, 0);
    }
    ring.RemoveCollinear();
    faces.AddPoints(ring, 0);

    // The members on the face: an end within 1 mm of its plane (model units).
    auto onPlane = [&](double x, double y, double z) {
        // PlaneD is in millimetres and the coordinates in hundredths of one, hence the factor 100.
        return std::fabs(F.PlaneA * x + F.PlaneB * y + F.PlaneC * z + 100 * F.PlaneD) < 100;
    };
    const Byte style = RoofCutStyle();
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec h = m.Rosu[i];
        if ((h.Kind != kHip && h.Kind != kValley) || h.Floor != F.Floor) continue;
        if (!onPlane(h.P1.X, h.P1.Y, h.Z1) && !onPlane(h.P2.X, h.P2.Y, h.Z2)) continue;
        const int32_t at = FindRosu(building, h.ID);
        if (at == 0) continue;
        std::vector<TPoint2D> o = ReadOutline(m.Rosu.Par(at));
        if (style == cSteppedCutStyle && h.Kind == kHip && o.size() >= 8) {
            TPoint2D lo = h.P1, up = h.P2;
            if (GreaterEps(h.Z1, h.Z2, kEps)) std::swap(lo, up);
            const Integer code = ClassifyRoofVertex(building, h.Floor, up, 0);
            if (code == 1 || code == 5) {
                // Back out the inward move of the stepped hip's upper end.
                const double shift = std::sqrt(2.0) * DivTol(h.Width, 4, 1e-11L);
                const double dir = Pt_Angle(lo.X, lo.Y, up.X, up.Y);
                // Vertices 3 to 7 form the upper end, which is why at least eight are required
                // above. They move outwards along the hip: a width of 12000 gives 3000 times the
                // root of 2, about 4243.
                for (size_t k = 3; k <= 7; ++k) o[k] = Pt_Polar(o[k], dir, shift);
            }
        }
        AddFootprint(faces, o);
    }
    for (int32_t i = 1; i <= m.RoofBoards.Count(); ++i) {
        const TRoofBoardRec b = m.RoofBoards[i];
        if (b.Kind != kFascia || b.Floor != F.Floor || b.FaceNo != F.FaceNo) continue;
        const int32_t at = FindRoofBoard(building, b.ID);
        if (at == 0) continue;
        AddFootprint(faces, ReadOutline(m.RoofBoards.Par(at)));
    }
    // Traced once, after all footprints are in, so that overlapping ones are resolved together.
    faces.TraceRegions(0, 0, -1);
    // The list takes over the item. The faces reference points into it and is not to be used after
    // this.
    m.RosuPoly.Add(std::move(item));
}

void UpdateRoofFramingShapes(BuildingModel& building, TProgressWindow* Window) {
    if (Window) Window->SetCaption("小屋部材形状更新中...");
    BuildingModel& m = building;
    const Byte rafterLayer = RoofMemberCategory(kRafter);
    const Byte style = RoofCutStyle();

    UpdateRoofBoardOutlines(building);

    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec r = m.Rosu[i];
        TRosuExtRec ext = m.Rosu.Par(i);
        ext.OwnerID = r.ID;
        if (r.Kind == kHip || r.Kind == kValley) {
            if (style == cSteppedCutStyle) HipValleyOutlineStepped(building, i, ext);
            else HipValleyOutline(building, i, ext);
        } else if (r.Kind != kRidge && r.Kind != kPurlin) {
            // Ridges and purlins reach neither branch: their outline stays as it is and only the
            // owner ID is renewed.
            WriteOutline(ext, SquareOutline(r.P1, r.P2, r.Width), 4);
        }
        m.Rosu.Par(i) = ext;
    }

    m.RosuPoly.Clear();
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Layer == rafterLayer) BuildFaceFramingRegions(building, i);

    const double quarter = DivTol(m.ModuleLength, 4, 1e-11L);
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec r = m.Taru[i];
        if (r.Kind != kRafter) continue;
        // Starts out zeroed, so a rafter whose face or region is not found ends with an empty
        // outline instead of its old one.
        TRosuExtRec ext{};
        const int32_t f = FindRoofFace(building, rafterLayer, r.FaceNo);
        if (f != 0) {
            const TRoofFaceRec F = m.RoofFaces[f];
            // An end closer to the face's edge than a quarter module counts as on it, unless its
            // flag bit says otherwise.
            bool start = NearFaceEdge(F, r.P1, quarter) && (r.Flags & kStartNotOnEdge) == 0;
            bool end = NearFaceEdge(F, r.P2, quarter) && (r.Flags & kEndNotOnEdge) == 0;
            if (!start) start = OnHipOrValley(building, r.Floor, r.P1);
            if (!end) end = OnHipOrValley(building, r.Floor, r.P2);
            if (style == cSteppedCutStyle) RafterOutlineStepped(building, i, F.FaceNo, start, end, ext);
            else RafterOutline(building, i, F.FaceNo, start, end, ext);
        }
        m.Taru.Par(i) = ext;
    }
}
