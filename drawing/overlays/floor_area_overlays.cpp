/*
 * Draws the pieces into which the calculation divided a storey's floor, then the rooms that those
 * pieces do not cover. The main routine turns each region into a closed ring, draws and hatches
 * it, and adds its texts. On the way it collects the rings both as faces and as point lists. The
 * room routine needs these complete, so it runs last and uses them to tell which rooms are already
 * covered.
 */
#include "drawing/overlays/floor_area_overlays.h"

#include <array>
#include <numbers>
#include <string>
#include <vector>

#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "drawing/texts/area_hatching.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/texts/member_texts.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/params/styled_lines.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "geometry/ex_canvas.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/point_lists.h"
#include "geometry/polygon_cutting.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/element_records.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int32_t kItemRegions = 155, kItemRegionTexts = 284;
constexpr int32_t kEntryQuadrature = 127;
constexpr int32_t kAreaText = 5, kIndexText = 26, kHeightText = 15;  // "%面積%", "%インデックス%", "%高さ%"

// The closed outline of a region: the rectangle, less the corner its kind
// removes.
std::vector<TPoint2D> RegionRing(const TOverlayFloorRegion& R) {
    // The corner is scaled by 100, while the sides are metres and go through the metre conversion.
    const TPoint2D p0{Mul100(R.CornerX), Mul100(R.CornerY)};
    const TPoint2D p1{p0.X + CalcMetresToWorld(R.Width), p0.Y + CalcMetresToWorld(R.Height)};
    std::vector<TPoint2D> ring = {{p0.X, p0.Y}, {p1.X, p0.Y}, {p1.X, p1.Y}, {p0.X, p1.Y}};
    // Indexed by region kind. The ring runs lower left 0, lower right 1, upper right 2, upper left
    // 3; the -1 is a filler that the range test below must keep out of reach.
    static constexpr int kDropped[5] = {-1, 1, 2, 0, 3};
    if (R.Kind >= kRegionNoLowerRight && R.Kind <= kRegionNoUpperLeft) ring.erase(ring.begin() + kDropped[R.Kind]);
    // The ring is closed only after the corner is gone, so first and last point agree even when
    // corner 0 was removed. A rectangle ends up with five points, a triangle with four.
    ring.push_back(ring.front());
    return ring;
}

void DrawSideTexts(TExCanvas& Canvas, const TDrawParam& P, const TOverlayFloorRegion& R, TColor Colour) {
    const int32_t size = DrawItem(P, kItemRegionTexts).Values[0];
    const double x0 = Mul100(R.CornerX), y0 = Mul100(R.CornerY);
    const double x1 = x0 + CalcMetresToWorld(R.Width), y1 = y0 + CalcMetresToWorld(R.Height);
    // A shape without its bottom or right side has the texts on the
    // opposite side, still inside it.
    const bool top = R.Kind == kRegionNoLowerRight || R.Kind == kRegionNoLowerLeft;
    const bool left = R.Kind == kRegionNoLowerRight || R.Kind == kRegionNoUpperRight;
    // Side lengths are written in millimetres: a width of 3.64 shows as 3640.
    DrawCalcText(Canvas, P, FloatToStrTrim(R.Width * 1000), Colour, size, {(x0 + x1) / 2, top ? y1 : y0}, 0, 0,
                 top ? -1 : 1);
    DrawCalcText(Canvas, P, FloatToStrTrim(R.Height * 1000), Colour, size, {left ? x0 : x1, (y0 + y1) / 2}, kPi / 2,
                 0, left ? -1 : 1);
}

// The rooms the division leaves out: normal rooms outside every region,
// and voids always.
void DrawUncoveredRooms(TExCanvas& Canvas, const TDrawParam& P, int32_t Storey, const TList_Face3D& Faces,
                        const std::vector<std::vector<TPoint3D>>& Rings) {
    // Used below without a null check; the caller has already returned when there are no results.
    const TCalcOverlayResults* r = CalculatedOverlayResults();
    BuildingModel& m = DrawnBuilding(P);
    for (int32_t i = 1; i <= m.Rooms.Count(); ++i) {
        const TRoomRec room = m.Rooms[i];
        if (room.Floor != Storey || (room.RoomKind != kRoomRoom && room.RoomKind != kRoomVoid)) continue;
        const int32_t n = room.PointCount;
        if (n < 3 || n > 39) continue;
        std::vector<TPoint2D> pts;
        TList_Point3D outline;
        bool sane = true;
        for (int32_t k = 0; k < n; ++k) {
            const TPoint2D q = room.Outline[static_cast<size_t>(k)];
            sane = sane && PlanPointSane(q);
            pts.push_back(q);
        }
        // One bad point drops the whole room, since an outline with a point left out would have
        // another shape.
        if (!sane) continue;
        for (const TPoint2D& q : pts) {
            const TPoint3D q3{q.X, q.Y, 0};
            outline.AddPoints(&q3, 1);
        }
        // A normal room has to pass two tests: its face must not overlap a region face, and its
        // label point must not lie inside a region ring. Voids skip both and are drawn in any
        // case.
        if (room.RoomKind == kRoomRoom) {
            TList_Face3D own;
            own.AddPoints(outline, 0);
            if (Faces.Count() > 0 && FaceSetsOverlap(own, Faces, false)) continue;
            TPoint2D at;
            PolygonLabelPoint(outline, at);
            bool inside = false;
            // The closing point is left out of the count, and 3 is the return value taken as
            // inside.
            for (const auto& ring : Rings)
                inside = inside || PointInPolygonXY(ring.data(), static_cast<int>(ring.size()) - 1, at.X, at.Y) == 3;
            if (inside) continue;
        }
        // Room kinds up to 3 have drawing items of their own, 7 plus the kind, so kind 2 uses item
        // 9; higher kinds share item 7.
        const int32_t itemNo = room.RoomKind <= 3 ? 7 + room.RoomKind : 7;
        const TDrawPtnParam& item = DrawItem(P, itemNo);
        SetPenColour(Canvas, ElementColour(P, 34, room.Mark, room.Flags));
        std::vector<TPoint2D> ring = pts;
        ring.push_back(pts.front());
        DrawStyledPolyline2(Canvas, ring, nullptr, item.Values[0], item.Values[1]);
        const int32_t pitch = item.Values[5] == 0 ? 10 : item.Values[5];
        DrawAreaHatch(Canvas, item.Values[2], pitch * P.Scale, P.Scale, ring, static_cast<int32_t>(ring.size()),
                      nullptr, item.Values[3], item.Values[4], nullptr);
        double area = 0;
        // The outline and hatch are already drawn here, so a room without a calculated area loses
        // only its texts.
        if (!DrawItemShown(P, kItemRegionTexts) || !r->CalcRoomArea(i, area)) continue;
        const TColor c = ElementColour(P, 14, room.Mark, room.Flags);
        SetPenColour(Canvas, c);
        TDrawSize values;
        values.Texts[kAreaText] = FloatToStrTrim(area);
        double attic = 0;
        // The attic height is asked for from storey 2 upwards and for normal rooms only; a value
        // of 1400 is written as "h=1.4ｍ".
        if (room.RoomKind == kRoomRoom && Storey >= 2 && r->AtticClearHeight(Storey, attic))
            values.Texts[kHeightText] = "h=" + FloatToStrTrim(attic / 1000) + "ｍ";
        const TPoint2D at = Poly_LabelPoint(n, pts.data(), 0);
        TPoint2D used, e1, e2;
        bool leader = false;
        DrawMemberLabel(Canvas, P.PaintBox, c, P.Scale, DrawItem(P, 12), at, 0, values, used, e1, e2, leader, true,
                        false, at, 5, false);
    }
}

}  // namespace

void DrawCalc_FloorAreaQuadrature(TExCanvas& Canvas, const TDrawParam& P) {
    const TCalcOverlayResults* r = CalculatedOverlayResults();
    if (!r || DrawnBuilding(P).CalcKind < 1 || DrawnBuilding(P).CalcKind > 3) return;
    const int32_t s = CalcStorey(P);
    // One storey above the floor count is allowed, so the level over the top floor can be shown as
    // well.
    if (s == 0 || s > DrawnBuilding(P).Info.FloorCount + 1) return;
    const TDrawPtnParam& item = DrawItem(P, kItemRegions);
    const int32_t pitch = item.Values[5] == 0 ? 10 : item.Values[5];
    const std::vector<TOverlayFloorRegion> regions = r->FloorAreaRegions(s);
    TList_Face3D faces;
    std::vector<std::vector<TPoint3D>> rings;
    for (size_t i = 0; i < regions.size(); ++i) {
        const TOverlayFloorRegion& region = regions[i];
        const std::vector<TPoint2D> ring = RegionRing(region);
        if (!PlanPointSane(ring.front()) || !PlanPointSane(ring[2])) continue;  // values from a file
        {
            TList_Point3D face;
            std::vector<TPoint3D> ring3;
            for (const TPoint2D& q : ring) ring3.push_back({q.X, q.Y, 0});
            face.AddPoints(ring3.data(), static_cast<int32_t>(ring3.size()));
            faces.AddPoints(face, 0);
            rings.push_back(std::move(ring3));
        }
        SetPenColour(Canvas, PlanMemberColour(kEntryQuadrature, P.Monochrome, 0, 0));
        // The ring repeats its first point, so n points give n - 1 edges and no separate closing
        // line is needed.
        for (size_t k = 0; k + 1 < ring.size(); ++k)
            DrawStyledLine(Canvas, ring[k], ring[k + 1], nullptr, item.Values[0], item.Values[1]);
        DrawAreaHatch(Canvas, item.Values[2], pitch * P.Scale, 1 * P.Scale, ring, static_cast<int32_t>(ring.size()),
                      nullptr, item.Values[3], item.Values[4], nullptr);
        if (!DrawItemShown(P, kItemRegionTexts)) continue;
        const TColor c = CalcTextColour(P);
        SetPenColour(Canvas, c);
        DrawSideTexts(Canvas, P, region, c);
        TList_Point3D outline;
        for (const TPoint2D& q : ring) {
            const TPoint3D q3{q.X, q.Y, 0};
            outline.AddPoints(&q3, 1);
        }
        TPoint2D at;
        PolygonLabelPoint(outline, at);
        TDrawSize values;
        values.Texts[kAreaText] = FloatToStrTrim(region.Area);
        // The number is the region's place in the result list, so a skipped region leaves a gap
        // and does not renumber the rest.
        values.Texts[kIndexText] = std::to_string(i + 1);
        TPoint2D used, e1, e2;
        bool leader = false;
        DrawMemberLabel(Canvas, P.PaintBox, c, P.Scale, DrawItem(P, kItemRegionTexts), at, 0, values, used, e1, e2,
                        leader, true, false, at, 5, false);
    }
    DrawUncoveredRooms(Canvas, P, s, faces, rings);
}
