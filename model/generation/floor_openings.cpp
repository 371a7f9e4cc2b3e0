/*
 * Adds a floor opening and cuts its outline out of the panels it meets. The work runs in a fixed
 * order: clear the marks, turn negative sizes round, leave on a duplicate, cut, append the
 * opening, delete the used-up panels, then check the changed ones again. The panel mark carries
 * the set of changed panels from the cutting to that last check. A panel is a record and a shape
 * at the same 1-based index, and the two have to move together.
 */
#include "model/generation/floor_openings.h"

#include <algorithm>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/outlines/floor_panel_tongues.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"

namespace {

constexpr Extended kEps = 1e-4L;
constexpr int32_t kMaxPanelPoints = 60;
constexpr Byte kOutlineChanged = 2;

// The ring ends with its first point repeated, so a triangle has four points.
std::vector<TPoint2D> ClosedPanelRing(const TFlplShapeRec& s) {
    const int32_t n = std::clamp<int32_t>(s.PointCount, 0, kMaxPanelPoints);
    std::vector<TPoint2D> r;
    for (int32_t k = 0; k < n; ++k) r.push_back(s.Outline[static_cast<size_t>(k)]);
    if (!r.empty() && !Pt_Near(r.front(), r.back())) r.push_back(r.front());
    return r;
}

// Works on the caller's copies; nothing changes in the tables until the caller writes both back.
// Of the old shape only the owner in Attr0 is kept.
void StoreRing(TFlplRec& p, TFlplShapeRec& s, const std::vector<TPoint2D>& ring) {
    const Integer owner = s.Attr0;
    s = TFlplShapeRec{};
    s.Attr0 = owner;
    const int32_t n = std::min<int32_t>(static_cast<int32_t>(ring.size()), kMaxPanelPoints);
    s.PointCount = static_cast<SmallInt>(n);
    TPoint2D mn{2147483647.0, 2147483647.0}, mx{-2147483647.0, -2147483647.0};
    for (int32_t k = 0; k < n; ++k) {
        const TPoint2D q = ring[static_cast<size_t>(k)];
        s.Outline.set(static_cast<size_t>(k), q);
        mn.X = std::min(mn.X, q.X);
        mn.Y = std::min(mn.Y, q.Y);
        mx.X = std::max(mx.X, q.X);
        mx.Y = std::max(mx.Y, q.Y);
    }
    p.Layout1 = mn;
    p.Layout2 = mx;
    p.Name.set("");
    p.Mark = kOutlineChanged;
}

// Opens a slot right after panel i (both tables move up).
void InsertPanelAfter(BuildingModel& Building, int32_t i, const TFlplRec& p, const TFlplShapeRec& s) {
    auto& t = Building.Floors;
    t.ReserveNext();
    const int32_t last = t.Append(p);
    // Runs from the end downwards so that no entry is overwritten before it has moved. With i = 2
    // and last = 5, 4 goes to 5 and 3 to 4, and slot 3 is free. The record and shape passed in
    // must be copies, not entries of the table being shifted.
    for (int32_t k = last; k > i + 1; --k) {
        t[k] = t[k - 1];
        t.Par(k) = t.Par(k - 1);
    }
    t[i + 1] = p;
    t.Par(i + 1) = s;
}

}  // namespace

void PlaceFloorOpening(BuildingModel& Building, const TPoint2D& Corner, Byte Floor, Byte LevelKind,
                       std::span<const TPoint2D> Outline, Integer LastIndex, const std::string& Code, Double Z,
                       Double Depth, Double Width) {
    for (int32_t i = 1; i <= Building.Floors.Count(); ++i) {
        // A mark left at 2 by earlier work would pass for a changed outline in the last loop.
        TFlplRec p = Building.Floors[i];
        p.Mark = 0;
        Building.Floors[i] = p;
    }
    TPoint2D c = Corner;
    // The corner moves before the sign turns: X 100 with width -30 becomes X 70 with width 30.
    if (Width < 0) c.X += Width, Width = -Width;
    if (Depth < 0) c.Y += Depth, Depth = -Depth;

    // Compared after the sizes are made positive, so the same opening drawn from the opposite
    // corner is recognised.
    for (int32_t i = 1; i <= Building.FloorOpenings.Count(); ++i) {
        TFloorOpeningRec o = Building.FloorOpenings[i];
        if (o.Floor == Floor && o.FloorNo == LevelKind && Pt_Near(o.Corner, c) && EqualEps(o.SizeX, Width, kEps) &&
            EqualEps(o.SizeY, Depth, kEps) && EqualEps(o.Z, Z, kEps))
            return;
    }

    // LastIndex is an index, not a count: 4 takes five points, a closed rectangle.
    const int32_t nOut = std::clamp<int32_t>(LastIndex, 0, static_cast<int32_t>(Outline.size()) - 1);
    std::vector<TPoint2D> hole(Outline.begin(), Outline.begin() + nOut + 1);
    const TPoint2D far{c.X + Width, c.Y + Depth};
    std::vector<int32_t> emptied;
    for (int32_t i = 1; i <= Building.Floors.Count(); ++i) {
        TFlplRec p = Building.Floors[i];
        if (p.Floor != Floor || p.FloorNo != LevelKind) continue;
        // Both faces of the panel count as inside its thickness.
        if (!(LessEqEps(p.Z, Z, kEps) && LessEqEps(Z, p.Z + p.Thickness, kEps))) continue;
        if (!Seg_Overlap(p.Layout1, p.Layout2, c, far)) continue;
        std::vector<TPoint2D> ring = ClosedPanelRing(Building.Floors.Par(i));
        // Fewer than four points in a closed ring enclose no area; the panel is left uncut, though
        // the opening is still added.
        if (ring.size() < 4 || hole.size() < 4) continue;
        // The counts leave out the repeated closing point.
        const int32_t k = Poly_Boolean(ring.data(), static_cast<int32_t>(ring.size()) - 1, hole.data(),
                                       static_cast<int32_t>(hole.size()) - 1, 2);
        std::vector<std::vector<TPoint2D>> rings(static_cast<size_t>(k));
        // Result rings are numbered from 1 and have to be fetched before Poly_FreeWork.
        for (int32_t r = 1; r <= k; ++r) {
            int32_t high = 0;
            Poly_GetP(r, rings[static_cast<size_t>(r - 1)], high);
        }
        Poly_FreeWork();
        // Deleting is put off until after the loop, because a removal here would shift the indices
        // still to be visited.
        if (k == 0) {
            // Nothing of the panel is left: a board over the hole would stay.
            emptied.push_back(i);
            continue;
        }
        TFlplShapeRec s = Building.Floors.Par(i);
        StoreRing(p, s, rings[0]);
        Building.Floors[i] = p;
        Building.Floors.Par(i) = s;
        // The first ring stays in the panel's own slot under its ID; each further ring becomes a
        // new panel with a new ID, which its shape must carry as owner.
        for (int32_t r = 1; r < k; ++r) {
            TFlplRec q = Building.Floors[i];
            TFlplShapeRec qs = Building.Floors.Par(i);
            q.ID = Building.FixID.NewID(98);
            qs.Attr0 = q.ID;
            StoreRing(q, qs, rings[static_cast<size_t>(r)]);
            InsertPanelAfter(Building, i + r - 1, q, qs);
        }
        // The shifted panels after the inserted ones are examined next.
        for (int32_t& e : emptied)
            if (e > i) e += k - 1;
        // With i = 3 and three rings, the pieces fill slots 3 to 5 and the loop goes on at 6.
        i += k - 1;
    }

    TFloorOpeningRec o{};
    o.Floor = Floor;
    o.FloorNo = LevelKind;
    o.ShapeFlag = 0;
    o.Z = Z;
    o.SizeX = Width;
    o.SizeY = Depth;
    o.Corner = c;
    AddFloorOpening(Building, o, std::span<const TPoint2D>(hole), Code);

    // From the highest index down, so the lower ones stay valid.
    for (auto it = emptied.rbegin(); it != emptied.rend(); ++it) Building.Floors.DeleteAt(*it);
    for (int32_t i = 1; i <= Building.Floors.Count(); ++i) {
        TFlplRec p = Building.Floors[i];
        if (p.Mark != kOutlineChanged) continue;
        // The tongue state is reset and stored before the check, which is given the building and
        // the index; codes 3 and 6 set it again.
        p.Mark = 0;
        p.TongueState = 0;
        Building.Floors[i] = p;
        const int code = CheckFlplMaterial(Building, i, p.Layout1, p.Layout2, p.Attr222, p.Attr238,
                                           Building.LevelHeight(p.Floor) + p.Z, p.Direction,
                                           static_cast<Byte>(FlplAheadSide(p.Direction)), 0, 1);
        if (code == 3 || code == 6) {
            p.TongueState = 1;
            Building.Floors[i] = p;
        }
    }
}
