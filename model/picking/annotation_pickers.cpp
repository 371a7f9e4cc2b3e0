/*
 * Picks an annotation near a point in one pass over the table. Records are filtered by storey,
 * pattern, display flag and view type, and in a section also by their distance from the section
 * line. Those left compete by the distance of their points or, in text mode, by a turned text box,
 * with the distance to the text's anchor deciding when no box holds the point.
 */
#include "model/picking/annotation_pickers.h"

#include <array>
#include <cmath>
#include <string>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/access/plan_direction.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/record_types.h"

namespace {

constexpr Double kEps = 1e-4;

Double Level(const BuildingModel& Building, Byte storey) { return storey <= 6 ? Building.LevelHeight(storey) : 0; }

// Comma-separated lines: count and the longest in bytes (columns).
void TextLines(const std::string& text, Integer& count, Integer& widest) {
    // The text "AB,CDE" gives 2 lines and a widest of 3, and an empty text gives 1 and 0.
    count = 1;
    widest = 0;
    Integer run = 0;
    for (char c : text) {
        if (c == ',') {
            ++count;
            widest = std::max(widest, run);
            run = 0;
        } else {
            ++run;
        }
    }
    // No comma follows the last line, so its length is taken here.
    widest = std::max(widest, run);
}

}  // namespace

// Attr5 is read as a set of 32 bits, one per pattern; the range test must come before the shift,
// which is undefined from 32 upwards.
bool AnnotationOnLevelAndPattern(const BuildingModel& Building, Integer Index, Byte Storey, Byte Pattern) {
    const TAnnotationRec a = Building.Annotations[Index];
    return a.Attr10 == Storey && Pattern < 32 && ((static_cast<Cardinal>(a.Attr5) >> Pattern) & 1u) != 0;
}

// The best distance starts at Dist and must be beaten by more than the tolerance, so equal
// distances keep the earlier record. PointNo stays 0 in text mode.
Integer FindNearest_Annotations(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Byte Pattern,
                                Double Upper, Double Lower, const TPoint2D& A, const TPoint2D& B, Double H,
                                bool SectionMode, Double L, Byte& PointNo, const TAnnotationCharSize& CharSize,
                                bool PointsMode, Double Dist) {
    PointNo = 0;
    const auto& t = Building.Annotations;
    Integer result = 0;
    Double best = Dist;
    // Section frame: along X when the direction is a multiple of 180 degrees.
    const bool alongX = std::abs(RadToDeg10(H)) % 1800 == 0;
    const Extended hp = H;
    // Directions strictly between 90 and 270 degrees mirror the horizontal axis: at 180 degrees a
    // point with X 3000 lies at -3000 in the view.
    const int J = (GreaterEps(hp, cPi / 2, kEps) && LessEps(hp, 3 * cPi / 2, kEps)) ? -1 : 1;
    auto toView = [&](const TPoint2D& p, Double z) -> TPoint2D { return {J * (alongX ? p.X : p.Y), z}; };
    for (Integer i = 1; i <= t.Count(); ++i) {
        if (!AnnotationOnLevelAndPattern(Building, i, Storey, Pattern)) continue;
        const TAnnotationRec a = t[i];
        if ((a.Flags & kFlagDisplayed) == 0) continue;
        if (a.Attr9 != (SectionMode ? 1 : 0)) continue;
        const TPoint2D p1 = a.P1, p2 = a.P2, p3 = a.P3;
        if (SectionMode) {
            bool inBand = true;
            for (const TPoint2D& p : {p1, p2}) {
                double side = 0, before = 0, after = 0;
                // When no position relative to the section line can be computed, the point counts
                // as lying on it. Both P1 and P2 have to be inside the band.
                if (!Pt_LineRelPos(A.X, A.Y, B.X, B.Y, p.X, p.Y, side, before, after)) side = 0;
                if (GreaterEps(side, Upper, kEps) || LessEps(side, Lower, kEps)) inBand = false;
            }
            if (!inBand) continue;
        }
        const Double lv = Level(Building, a.Attr10);
        if (PointsMode) {
            const bool both = (a.Attr11 & 1) != 0;
            for (Byte j = both ? 1 : 2; j <= 2; ++j) {
                const TPoint2D pj = j == 1 ? p1 : p2;
                const Double zj = j == 1 ? a.Attr282 : a.Attr290;
                // In a section the distance takes in plan position and height together, without
                // the mirrored view coordinates that the text boxes use.
                const Double d = SectionMode ? Pt3_DistRound(Point.X, Point.Y, L, pj.X, pj.Y, lv + zj)
                                             : Pt_Dist(Point.X, Point.Y, pj.X, pj.Y);
                if (LessEps(d, best, kEps)) {
                    best = d;
                    result = i;
                    PointNo = j;
                }
            }
            continue;
        }
        Double cw = 0, ch = 0;
        // Without a CharSize function the cell stays 0 by 0, so the characters add no width.
        if (CharSize) CharSize(a.Attr20, cw, ch);
        Integer lines = 1, widest = 0;
        TextLines(a.Text.str(), lines, widest);
        const TPoint2D k = SectionMode ? toView(p2, lv + a.Attr290) : p2;
        const TPoint2D dpt = SectionMode ? toView(p3, lv + a.Attr298) : p3;
        const TPoint2D test = SectionMode ? toView(Point, L) : Point;
        TPoint2D c1, c2;
        AlignOffsetByCode(k, dpt, lines, widest * cw, ch, c1, c2);
        std::array<TPoint2D, 5> box{};
        RectOutline(c1, c2, box, false);
        const double turn = Deg10ToRad(a.Attr12);
        // The box is built unturned and then rotated about its anchor by Attr12, in tenths of a
        // degree.
        for (TPoint2D& p : box) p = Pt_RotateAbout(p, k, turn);
        if (Poly_PointInside(test, box.data(), 4) != 0) return i;
        // Outside every box so far: the nearest anchor, measured in the
        // frame the box was built in.
        const Double d = SectionMode ? Pt_DistRound(test.X - k.X, test.Y - k.Y) : Pt_Dist(Point.X, Point.Y, p2.X, p2.Y);
        if (LessEps(d, best, kEps)) {
            best = d;
            result = i;
        }
    }
    return result;
}
