/*
 * Merges the outlines of the displayed rooms into rings and stores them as perimeter records.
 * AutoPlaceOutline collects the rings before it asks the user, so with no room to merge no
 * question appears. Rooms are chosen by their flag alone; Storey only goes into the new records,
 * and outlines already there are not removed.
 */
#include "editor/commands/auto_outline.h"

#include <cmath>

#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/point_lists.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "platform/dialogs.h"

namespace {

constexpr size_t kMaxOutlinePoints = 41;

// Cross product over chord length is the distance of B from the line through A and C: A (0,0), B
// (50,0.5), C (100,0) gives 50 / 100 = 0.5, so B counts as straight. When A and C coincide there
// is no chord and B is kept.
bool Collinear(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C) {
    const double cross = (B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X);
    const double len = std::hypot(C.X - A.X, C.Y - A.Y);
    return len > 0 && std::fabs(cross) / len < 1;  // within 0.01 mm of the chord
}

// Neighbours come from R, not from the points kept so far, and the index wraps so that the first
// and last points are judged too.
std::vector<TPoint2D> WithoutCollinear(const std::vector<TPoint2D>& R) {
    std::vector<TPoint2D> out;
    const size_t n = R.size();
    for (size_t i = 0; i < n; ++i)
        if (n < 3 || !Collinear(R[(i + n - 1) % n], R[i], R[(i + 1) % n])) out.push_back(R[i]);
    return out;
}

}  // namespace

std::vector<std::vector<TPoint2D>> CollectOutlineRings() {
    TList_Face3D faces;
    const auto& rooms = Model().Rooms;
    for (int32_t i = 1; i <= rooms.Count(); ++i) {
        const TRoomRec r = rooms[i];
        if ((r.Flags & kFlagDisplayed) == 0) continue;
        TList_Point3D pts;
        const size_t n = std::min<size_t>(r.PointCount, r.Outline.size());
        for (size_t k = 0; k < n; ++k) {
            const TPoint2D p = r.Outline.get(k);
            pts.AddPoint(p.X, p.Y, 0, 0);
        }
        // Closed as the face list keeps its faces.
        if (n >= 3) {
            const TPoint2D a = r.Outline.get(0), b = r.Outline.get(n - 1);
            if (a.X != b.X || a.Y != b.Y) pts.AddPoint(a.X, a.Y, 0, 0);
            faces.AddPoints(pts, 0);
        }
    }
    std::vector<std::vector<TPoint2D>> rings;
    if (faces.Count() == 0) return rings;
    faces.Combine(false, -1.0L);
    for (int32_t i = 0; i < faces.Count(); ++i) {
        const TList_Point3D& f = faces.Face(i);
        // Faces keep their closing point, so a triangle counts 4 and the turn is taken over one
        // point less.
        if (f.Count() < 4 || PolygonTurnSign(f.Items(), f.Count() - 1) == -1) continue;
        std::vector<TPoint2D> ring;
        for (int32_t k = 0; k + 1 < f.Count(); ++k) ring.push_back({f.Items()[k].X, f.Items()[k].Y});
        rings.push_back(ring);
    }
    return rings;
}

bool AutoPlaceOutline(uint8_t Storey) {
    const auto rings = CollectOutlineRings();
    if (rings.empty()) return false;
    if (MessageDlg("[入力確定]しますか？", mtConfirmation, {mbOK, mbCancel}) != mrOk) return false;
    bool added = false;
    for (const auto& ring : rings) {
        const std::vector<TPoint2D> pts = ring.size() > kMaxOutlinePoints ? WithoutCollinear(ring) : ring;
        if (pts.size() > kMaxOutlinePoints) {
            MessageDlg("外周の頂点が41を超えるため、この外周は入力できません。", mtWarning, {mbOK});
            continue;
        }
        TPerimeterRec r{};
        r.RegionKind = 0;
        r.Floor = Storey;
        AddPerimeter(Model(), r, pts, {});
        added = true;
    }
    return added;
}
