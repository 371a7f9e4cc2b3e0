/*
 * Recuts floor panels and removes marked ones, together with openings and what depends on them.
 * The functions pass work on through the panels' Mark field: 1 means delete, 2 means compute the
 * outline again. FloorCutoutsPass and DeleteMarked_FloorOpenings set marks; DeleteMarked_Floors
 * uses them up, marking neighbours of deleted panels, packing the table while it recuts, clearing
 * the marks and then having the tongues around the gaps checked.
 */
#include "model/edits/floor_panel_regeneration.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/access/member_type_codes.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/member_deletion.h"
#include "model/edits/object_list_deletion.h"
#include "model/outlines/floor_panel_shape.h"
#include "model/outlines/floor_panel_tongues.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/selection_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"

namespace {

constexpr Double kEps = 1e-4;
constexpr Cardinal kGenerated = 8192;

// Held by value, because packing overwrites the rows of deleted panels before their tongues are
// checked.
struct TRemovedPanel {
    Byte Direction;
    Integer TongueState;
    Double Bottom, Top;
    TPoint2D Corner1, Corner2;
};

// With a level of 3000, a Z of -24 and a thickness of 24, the panel reaches from 2976 to 3000.
void PanelRange(const BuildingModel& Building, const TFlplRec& p, Double& bottom, Double& top) {
    bottom = Building.LevelHeight(p.Floor) + p.Z;
    top = bottom + p.Thickness;
}

std::array<TPoint2D, 5> PanelRect(const TFlplRec& p) {
    std::array<TPoint2D, 5> q{};
    const TPoint2D a = p.Layout1, b = p.Layout2;
    RectOutline(a, b, q, false);
    return q;
}

// The ring of a recomputed outline, when it fits the outline record.
bool FitOutline(TList_Point3D& ring) {
    // Collinear points are dropped just when the ring has too many. If it is still too long, or
    // empty, the result is false and the caller keeps the old outline.
    if (ring.Count() > kFloorOutlinePoints) ring.RemoveCollinear();
    return ring.Count() >= 1 && ring.Count() <= kFloorOutlinePoints;
}

// Attr0 is carried over and the rest of the shape rebuilt, so no points of a longer old outline
// stay behind. Layout1 and Layout2 become the box around the new ring, which the overlap tests of
// this code go by.
void StoreOutline(TFlplRec& p, TFlplShapeRec& shape, const TList_Point3D& ring) {
    const Integer attr = shape.Attr0;
    shape = TFlplShapeRec{};
    shape.Attr0 = attr;
    shape.PointCount = static_cast<SmallInt>(ring.Count());
    TPoint2D mn{2147483647.0, 2147483647.0}, mx{-2147483647.0, -2147483647.0};
    for (int32_t k = 0; k < ring.Count(); ++k) {
        const TPoint2D q{ring.Items()[k].X, ring.Items()[k].Y};
        shape.Outline.set(static_cast<size_t>(k), q);
        if (LessEps(q.X, mn.X, kEps)) mn.X = q.X;
        if (LessEps(q.Y, mn.Y, kEps)) mn.Y = q.Y;
        if (GreaterEps(q.X, mx.X, kEps)) mx.X = q.X;
        if (GreaterEps(q.Y, mx.Y, kEps)) mx.Y = q.Y;
    }
    p.Layout1 = mn;
    p.Layout2 = mx;
}

}  // namespace

void FloorCutoutsPass(BuildingModel& m, Byte Kind, Integer Index) {
    std::array<TPoint2D, 5> fp{};
    Double bottom = 0, top = 0;
    if (Kind == kKindColumn) {
        const TColmRec& c = m.Columns[Index];
        const TPoint2D at = c.Pos;
        PointMemberOutline(at, fp, c.Width, c.Depth, c.Angle);
        bottom = m.LevelHeight(c.FloorLo) + c.Z1;
        top = m.LevelHeight(c.FloorHi) + c.Z2;
    } else if (Kind == kKindTuka) {
        const TTukaRec& s = m.Tuka[Index];
        const TPoint2D at = s.Pos;
        PointMemberOutline(at, fp, s.Width, s.Depth, s.Angle);
        bottom = m.LevelHeight(s.Floor1) + s.Z1;
        top = m.LevelHeight(s.Floor2) + s.Z2;
    } else if (Kind == kKindWall) {
        const TWallRec& w = m.Walls[Index];
        const TPoint2D a = w.P1, b = w.P2;
        MemberOutline(a, b, w.Thickness, fp, 0, 0);
        bottom = m.LevelHeight(w.FloorLo) + w.Z1;
        top = m.LevelHeight(w.FloorHi) + w.Z2;
    } else {
        return;
    }
    // An element of no height lying exactly at a panel's face would fail the strict test, so the
    // flat case counts both faces as meeting.
    const bool flat = EqualEps(bottom, top, kEps);
    for (int32_t j = 1; j <= m.Floors.Count(); ++j) {
        const TFlplRec p = m.Floors[j];
        Double fb = 0, ft = 0;
        PanelRange(m, p, fb, ft);
        const bool meets = flat ? LessEqEps(fb, bottom, kEps) && LessEqEps(bottom, ft, kEps)
                                : LessEps(fb, top, kEps) && LessEps(bottom, ft, kEps);
        if (!meets) continue;
        const auto rect = PanelRect(p);
        if (Poly_Overlap(fp.data(), 5, rect.data(), 5) != 0) m.Floors[j].Mark = 2;
    }
}

bool DeleteMarked_Floors(BuildingModel& m, Byte Mode) {
    auto& t = m.Floors;
    const int32_t count = t.Count();
    std::vector<TRemovedPanel> removed;
    // Mode 1 skips this: neighbours are not marked for recutting and, as removed stays empty, no
    // tongues are checked.
    if (Mode != 1) {
        for (int32_t i = 1; i <= count; ++i) {
            const TFlplRec p = t[i];
            if (p.Mark != 1) continue;
            Double bi = 0, ti = 0;
            PanelRange(m, p, bi, ti);
            // Only later panels are cut against this one.
            for (int32_t j = i + 1; j <= count; ++j) {
                const TFlplRec q = t[j];
                if (q.Mark == 1) continue;
                Double bj = 0, tj = 0;
                PanelRange(m, q, bj, tj);
                const TPoint2D p1 = p.Layout1, p2 = p.Layout2, q1 = q.Layout1, q2 = q.Layout2;
                // Neighbours must share height as well as area: panels from 2976 to 3000 and from
                // 3000 to 3024 just touch and are left alone.
                if (LessEps(bi, tj, kEps) && LessEps(bj, ti, kEps) && Seg_Overlap(p1, p2, q1, q2))
                    t[j].Mark = 2;
            }
            removed.push_back({p.Direction, p.TongueState, bi, ti, p.Layout1, p.Layout2});
        }
    }
    // Has to run before the packing, while the panels marked 1 are still in the table with their
    // outlines.
    LowerStudBearersOffFloorPanels(m, 1);
    const TElementKindSet all = TElementKindSet::All();
    int32_t kept = 0;
    for (int32_t pos = 1; pos <= count; ++pos) {
        // Row and shape are copied out before anything is written, and kept never passes pos, so
        // rows still to be read are intact. With row 2 of 5 deleted, row 3 moves to 2 and kept
        // ends at 4.
        TFlplRec p = t[pos];
        TFlplShapeRec shape = t.Par(pos);
        if (p.Mark == 1) continue;
        if (p.Mark == 2) {
            // Cut against the panels already placed in the packed table.
            TList_Point3D ring;
            FloorPanelShape(m, all, pos, kept, &ring);
            // An outline the record cannot hold leaves the panel as it was.
            if (FitOutline(ring)) StoreOutline(p, shape, ring);
        }
        ++kept;
        t[kept] = p;
        t.Par(kept) = shape;
    }
    if (kept != count) {
        t.SetCount(kept);
        t.SetCapacity(kept);
    }
    ClearSelect_Floors(m);
    for (const TRemovedPanel& r : removed)
        if (r.Direction <= 3)
            RecheckTonguesAroundRect(m, kept, r.Direction, r.TongueState, r.Corner1, r.Corner2, r.Bottom, r.Top);
    // Recutting alone gives false; true means that rows were removed.
    return kept != count;
}

bool DeleteMarked_FloorsDefault(BuildingModel& Building) { return DeleteMarked_Floors(Building, 0); }

bool DeleteMarked_FloorOpenings(BuildingModel& m) {
    // Marks left from earlier work would be acted on together with the new ones, so the four
    // dependent tables are cleared first. The marks on the openings themselves are the input and
    // stay.
    ClearSelect_Floors(m);
    ClearSelect_DanNet(m);
    ClearSelect_Gohan(m);
    ClearSelect_Joists(m);
    auto& t = m.FloorOpenings;
    const int32_t removed = t.Pack([&](int32_t i) {
        const TFloorOpeningRec o = t[i];
        if (o.Mark != 1) return true;
        const TPoint2D c1 = o.Corner, c2{c1.X + o.SizeX, c1.Y + o.SizeY};
        for (int32_t j = 1; j <= m.Floors.Count(); ++j) {
            const TFlplRec p = m.Floors[j];
            const TPoint2D p1 = p.Layout1, p2 = p.Layout2;
            // Panels of the same floor and FloorNo under the opening are marked for recutting.
            // That happens after Pack has finished, when the opening is already out of the table.
            if (p.Floor == o.Floor && p.FloorNo == o.FloorNo && Seg_Overlap(p1, p2, c1, c2))
                m.Floors[j].Mark = 2;
        }
        // An opening with this bit takes along the rows that carry the same bit and refer to its
        // ID, through SecondNo in the two lists and Attr4 in the joists. Rows without the bit stay
        // even if the number matches.
        if ((o.Flags & kGenerated) != 0) {
            const Integer gen = static_cast<Integer>(kGenerated), mark = static_cast<Integer>(kFlagMarked);
            for (int32_t k = 0; k < m.Lists.Gohan.Count(); ++k) {
                TGohan& g = m.Lists.Gohan.GetItem(k);
                if ((g.Flags & gen) != 0 && g.SecondNo == o.ID) g.Flags |= mark;
            }
            for (int32_t k = 0; k < m.Lists.DanNet.Count(); ++k) {
                TDanNet& d = m.Lists.DanNet.GetItem(k);
                if ((d.Flags & gen) != 0 && d.SecondNo == o.ID) d.Flags |= mark;
            }
            for (int32_t k = 1; k <= m.Joists.Count(); ++k) {
                const TJoistRec jr = m.Joists[k];
                if ((jr.Flags & kGenerated) != 0 && jr.Attr4 == o.ID) m.Joists[k].Mark = 1;
            }
        }
        return false;
    });
    if (removed == 0) return false;
    t.SetCapacity(t.Count());
    DeleteMarked_Floors(m, 0);
    DeleteMarked_DanNet(m);
    DeleteMarked_Gohan(m);
    DeleteMarked_Joists(m);
    return true;
}

// A bearer whose underside lies at a panel's top, with overlapping outlines, goes down to that
// panel's underside. MarkValue limits the panels to those with that mark; -1 takes them regardless
// of mark.
void LowerStudBearersOffFloorPanels(BuildingModel& m, Integer MarkValue) {
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        const THagaraRec h = m.Hagara[i];
        if (h.FrameKind != kFrameMabashiraUke) continue;
        std::array<TPoint2D, 5> band{};
        const TPoint2D a = h.P1, b = h.P2;
        MemberOutline(a, b, h.Width, band, 0, 0);
        const Double underside = m.LevelHeight(h.FloorHi) + h.Z2 - h.Depth;
        for (int32_t j = 1; j <= m.Floors.Count(); ++j) {
            const TFlplRec p = m.Floors[j];
            if (MarkValue != -1 && p.Mark != MarkValue) continue;
            Double zf = 0, zt = 0;
            PanelRange(m, p, zf, zt);
            if (!EqualEps(underside, zt, kEps)) continue;
            const TFlplShapeRec& shape = m.Floors.Par(j);
            const int32_t n = std::clamp<int32_t>(shape.PointCount, 0, kFloorOutlinePoints);
            std::vector<TPoint2D> outline;
            for (int32_t k = 0; k < n; ++k) outline.push_back(shape.Outline[static_cast<size_t>(k)]);
            if (Poly_Overlap(outline.data(), n, band.data(), 5) == 0) continue;
            THagaraRec moved = h;
            // Depth is added so that the underside lands on zf: with a level of 3000, a panel
            // underside of 2976 and a Depth of 45, Z2 becomes 21, and 3000 + 21 - 45 is 2976. Each
            // offset is relative to its own floor level.
            moved.Z1 = zf - m.LevelHeight(h.FloorLo) + h.Depth;
            moved.Z2 = zf - m.LevelHeight(h.FloorHi) + h.Depth;
            m.Hagara[i] = moved;
            // One move per bearer: the lowered position is not compared with further panels.
            break;
        }
    }
}
