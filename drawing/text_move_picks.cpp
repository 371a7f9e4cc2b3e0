/*
 * Finds the label nearest to a point, within a given distance, for member texts and for foundation
 * load labels. Both searches ask the drawing routines where the texts are placed, so picking
 * follows the same layout as the drawing. The best distance starts at the limit and shrinks with
 * each hit, and the picked record is written only on a hit, so it keeps its old content when the
 * result is false.
 */
#include "drawing/text_move_picks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/calc_overlay_results.h"
#include "drawing/foundation_load_overlays.h"
#include "drawing/member_texts.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"

namespace {

// Load labels are numbered from here by foundation index, so foundation 3 becomes element
// 60000003.
constexpr Integer kLoadLabelBase = 60000000;

double SegmentDistance(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    const double dx = B.X - A.X, dy = B.Y - A.Y, L2 = dx * dx + dy * dy;
    // A segment of almost no length would divide by zero, so it is treated as the point A.
    // Clamping t below keeps the foot on the segment: from (13,4) to the segment (0,0)-(10,0), t
    // is 1.3, becomes 1, and the distance is 5.
    double t = L2 < 1e-18 ? 0 : ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / L2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(P.X - (A.X + t * dx), P.Y - (A.Y + t * dy));
}

}  // namespace

bool MemberPickText(TExCanvas& Canvas, const TDrawParam& P, int32_t Slot, const TPoint2D& At, double Dist,
                    TPickedLabel& Picked) {
    double best = Dist;
    bool found = false;
    const std::vector<TDrawnMemberText> texts = DrawnMemberTexts();
    for (const TDrawnMemberText& t : texts) {
        TLabelPositionKey key;
        key.Element = t.OfsID;
        key.Number = static_cast<Byte>(Slot);
        // Fills in the storey, so it must run before the key is used to ask whether the position
        // is fixed.
        if (!MemberTextStorey(t.OfsID, key.Storey)) continue;
        if (LabelPositionFixed(key)) continue;
        TPoint2D base, e1, e2;
        bool leader = false;
        if (!DrawMemberTextByOfsID(Canvas, P.PaintBox, 0, P.Scale, Slot, t.Item, t.OfsID, base, e1, e2, leader,
                                   false))
            continue;
        const double d1 = std::hypot(At.X - base.X, At.Y - base.Y);
        const double d2 = SegmentDistance(At, e1, e2);
        // Without a leader only the base point counts. With one, the segment e1-e2 can be picked
        // too, as position 1 placed at its middle; a tie goes to the base.
        const bool byBase = !leader || LessEqEps(d1, d2, 1e-4);
        const double d = byBase ? d1 : d2;
        // A text just as far away as the best so far does not replace it, so the earlier one in
        // the list wins.
        if (!LessEps(d, best, 1e-4)) continue;
        best = d;
        found = true;
        Picked = {};
        Picked.Element = t.OfsID;
        Picked.PositionNo = byBase ? 0 : 1;
        Picked.At = byBase ? base : TPoint2D{(e1.X + e2.X) / 2, (e1.Y + e2.Y) / 2};
        Picked.Key = key;
    }
    return found;
}

bool FindPlaneLabelAt(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& At, double Dist,
                      TPickedLabel& Picked) {
    const TCalcOverlayResults* r = CalculatedOverlayResults();
    if (!r) return false;
    const int32_t n = static_cast<int32_t>(r->Foundations().size());
    double best = Dist;
    bool found = false;
    for (int32_t i = 0; i < n; ++i) {
        // A new list for each foundation makes j start at 0 again, since j becomes the text kind
        // in both the result and the key.
        TList_Point3D points;
        DrawCalc_FoundationLoad(Canvas, i, 0, &points, false, P);
        for (int32_t j = 0; j < points.Count(); ++j) {
            const TPoint3D q = points.Item(j);
            const double d = std::hypot(At.X - q.X, At.Y - q.Y);
            if (!LessEps(d, best, 1e-4)) continue;
            best = d;
            found = true;
            Picked = {};
            Picked.Element = kLoadLabelBase + i;
            Picked.TextKind = static_cast<Byte>(j);
            Picked.At = {q.X, q.Y};
            // As the load labels look their moved place up.
            Picked.Key = {kLoadLabelBase + i, static_cast<Byte>(P.PtnData.ID), 0, static_cast<Byte>(j), 1};
        }
    }
    return found;
}
