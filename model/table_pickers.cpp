/*
 * Finds the model element at or nearest to a plan point by scanning tables of the current Model().
 * The scans run in table order over 1-based indexes, so 0 is free to mean that nothing was found.
 * The distance searches start with the caller's limit as the best value and let each nearer record
 * replace it. The pickers for mat foundations, floor openings and floors return at once on a
 * record that contains the point, and otherwise compare distances to a rectangle's border. Two
 * lookups at the end go by ID instead of position.
 */
#include "model/table_pickers.h"

#include <vector>

#include "core/point_helpers.h"
#include "core/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/building_model.h"

namespace {

// Tolerance for distances and coordinates, so that rounding noise does not decide between two
// records that are equally near.
constexpr Double kPickEps = 1e-4;

bool IsShown(Cardinal flags) { return (flags & kFlagDisplayed) != 0; }

Double SegDist(const TSegment2D& s, const TPoint2D& p) { return Pt_SegDist(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, p.X, p.Y); }
Double PtDist(const TPoint2D& a, const TPoint2D& p) { return Pt_Dist(a.X, a.Y, p.X, p.Y); }

// Walks the table in order; measure(rec, d) returns false to skip a record.
template <class Table, class Measure>
Integer NearestOf(const Table& t, Double dist, Measure measure) {
    // Starting from the limit means a record exactly at dist is not taken and an empty table gives
    // 0. With dist 100 and distances 80, 60 and 60, best drops to 80 and then 60, the third record
    // loses the tie, and the result is 2.
    Double best = dist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        Double d = 0;
        if (!measure(t[i], d)) continue;
        if (LessEps(d, best, kPickEps)) {
            best = d;
            result = i;
        }
    }
    return result;
}

// Works for tables whose records have Flags and a Line; the distance is to the segment, not to the
// endless line through it.
template <class Table>
Integer NearestShownLine(const Table& t, const TPoint2D& p, Double dist) {
    return NearestOf(t, dist, [&p](const auto& r, Double& d) {
        if (!IsShown(r.Flags)) return false;
        d = SegDist(r.Line, p);
        return true;
    });
}

template <class Table>
Integer NearestShownPos(const Table& t, const TPoint2D& p, Double dist) {
    return NearestOf(t, dist, [&p](const auto& r, Double& d) {
        if (!IsShown(r.Flags)) return false;
        d = PtDist(r.Pos, p);
        return true;
    });
}

// A record with either bit set is passed over by the column pickers and by FindNearest_Sills, even
// when it is displayed.
constexpr Cardinal kColumnSkip = 2048 | 4096;

}  // namespace

Integer FindNearest_ColumnsOfKinds(const TByteSet& Kinds, const TPoint2D& Point, Byte Storey, Double Dist,
                                   Byte Mode, Byte ResultForm) {
    const auto& t = Model().Columns;
    Double best = Dist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TColmRec& c = t[i];
        if ((c.Flags & kColumnSkip) != 0 || !Kinds.test(c.ColmType)) continue;
        const Byte lo = c.FloorLo, up = c.FloorHi;
        bool ok;
        // For a column with FloorLo 1 and FloorHi 3, mode 1 accepts storey 2, and storey 3 only if
        // HeadFlag is set; mode 2 accepts 2 and 3. Storey 1 fails in both because the lower bound
        // is exclusive. Neither mode looks at the display flag, while the other modes look at
        // nothing else.
        if (Mode == 1)
            ok = (lo < Storey && Storey < up) || (lo < Storey && up == Storey && c.HeadFlag != 0);
        else if (Mode == 2)
            ok = lo < Storey && Storey <= up;
        else
            ok = IsShown(c.Flags);
        if (!ok) continue;
        const TPoint2D pos = c.Pos;
        const Double d = PtDist(pos, Point);
        bool take = LessEps(d, best, kPickEps);
        // Columns standing above each other in plan are equally far from the point, so the one
        // with the greater Z1 wins whatever the table order. Equally distant columns at different
        // positions keep the earlier one. The check of result comes first because t[result] needs
        // a record already found.
        if (!take && result != 0 && EqualEps(d, best, kPickEps)) {
            const TColmRec& k = t[result];
            const TPoint2D kp = k.Pos;
            take = EqualEps(pos.X, kp.X, kPickEps) && EqualEps(pos.Y, kp.Y, kPickEps) &&
                   GreaterEps(c.Z1, k.Z1, kPickEps);
        }
        if (take) {
            best = d;
            result = i;
        }
    }
    // The ID form is used only for a hit, so 0 still means no column in both forms.
    if (result != 0 && ResultForm == 1) return t[result].ID + 6000000;
    return result;
}

Integer FindNearest_Columns(const TPoint2D& Point, Byte Storey, Byte Mode, Double Dist, Byte ResultForm) {
    TByteSet kinds;
    // Kinds 0 to 12 are admitted; a column with a higher ColmType is not found through this
    // function.
    for (int k = 0; k <= 12; ++k) kinds.set(static_cast<size_t>(k));
    return FindNearest_ColumnsOfKinds(kinds, Point, Storey, Dist, Mode, ResultForm);
}

Integer FindNearest_Sills(const TPoint2D& Point, Byte OnlyShown, Double Dist) {
    return NearestOf(Model().Sills, Dist, [&](const TSillRec& r, Double& d) {
        if ((r.Flags & kColumnSkip) != 0) return false;
        // With OnlyShown 0 hidden sills can be picked too; the skip bits above apply either way.
        if (OnlyShown != 0 && !IsShown(r.Flags)) return false;
        d = SegDist(r.Line, Point);
        return true;
    });
}

Integer FindNearest_JoistLedgers(const TPoint2D& Point, Byte, Double Dist) {
    return NearestShownLine(Model().JoistLedgers, Point, Dist);
}
Integer FindNearest_StripFoundations(const TPoint2D& Point, Double Dist) {
    return NearestShownLine(Model().NunoKiso, Point, Dist);
}
Integer FindNearest_FoundationBlocks(const TPoint2D& Point, Double Dist) {
    return NearestShownLine(Model().KisoBlocks, Point, Dist);
}
Integer FindNearest_Dampers(const TPoint2D& Point, Double Dist) {
    return NearestShownLine(Model().Dampers, Point, Dist);
}
Integer FindNearest_GroundBeams(const TPoint2D& Point, Double Dist) {
    return NearestShownLine(Model().GroundBeams, Point, Dist);
}
Integer FindNearest_FoundationPosts(const TPoint2D& Point, Double Dist) {
    return NearestShownPos(Model().KisoTuka, Point, Dist);
}
Integer FindNearest_HoldDowns(const TPoint2D& Point, Double Dist) {
    return NearestShownPos(Model().HoldDowns, Point, Dist);
}
Integer FindNearest_TempGrid(const TPoint2D& Point, Double Dist) {
    return NearestShownPos(Model().TempGrids, Point, Dist);
}

Integer FindNearest_MatFoundations(const TPoint2D& Point, Double Dist) {
    const auto& t = Model().BetaKiso;
    Double best = Dist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TBetaKisoRec& r = t[i];
        if (!IsShown(r.Flags)) continue;
        const TPoint2D a = r.P1, b = r.P2;
        // Containment ends the scan, even if an earlier record's border was nearer and whatever
        // Dist is.
        if (Pt_InSegmentBox(Point, a, b)) return i;
        const Double d = Pt_RectBorderDist(a, b, Point);
        if (LessEps(d, best, kPickEps)) {
            best = d;
            result = i;
        }
    }
    return result;
}

Integer FindNearest_Joists(const TPoint2D& Point, Byte, const TSmallSet& Kinds, Double Dist) {
    return NearestOf(Model().Joists, Dist, [&](const TJoistRec& r, Double& d) {
        // An empty Kinds means no filter by kind. The range check stands before the lookup, so a
        // type above 31 is rejected without being looked up in the set.
        if (Kinds.any() && (r.JoistType > 31 || !Kinds.test(r.JoistType))) return false;
        if (!IsShown(r.Flags)) return false;
        d = SegDist(r.Line, Point);
        return true;
    });
}

Integer FindNearest_Canopies(const TPoint2D& Point, Byte Storey, Byte CanopyKind, Double Dist) {
    const auto& t = Model().Canopies;
    Double best = Dist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TCanopyRec& r = t[i];
        // Only the last decimal digit of Attr13 is compared: 23 matches CanopyKind 3. The display
        // flag plays no part here.
        if (r.Attr12 != Storey || r.Attr13 % 10 != CanopyKind) continue;
        const Double d = SegDist(TSegment2D{r.P1, r.P2}, Point);
        if (d < best) {
            best = d;
            result = i;
        }
    }
    return result;
}

Integer FindNearest_OpeningFrames(const TPoint2D& Point, Byte Storey, Double Dist) {
    const auto& t = Model().OpeningFrames;
    Double best = Dist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TOpeningFrameRec& r = t[i];
        // The storey is the only filter, so hidden frames are candidates as well.
        if (r.Floor != Storey) continue;
        const Double d = SegDist(TSegment2D{r.P1, r.P2}, Point);
        if (d < best) {
            best = d;
            result = i;
        }
    }
    return result;
}

Integer FindNearest_FloorOpenings(const TPoint2D& Point, Byte, Byte Storey, Double Dist, Cardinal FlagMask) {
    const auto& t = Model().FloorOpenings;
    Double best = Dist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TFloorOpeningRec& r = t[i];
        // All bits of FlagMask must be set: mask 6 rejects a record that has only bit 2. Mask 0
        // adds no condition.
        if (r.Attr6 != Storey || !IsShown(r.Flags) || (r.Flags & FlagMask) != FlagMask) continue;
        const TPoint2D a = r.Corner;
        const TPoint2D b{a.X + r.SizeX, a.Y + r.SizeY};
        // Corner has to be the corner with the lowest X and Y. A point on the edge does not count
        // as inside and goes on to the border distance below.
        if (LessEps(a.X, Point.X, kPickEps) && LessEps(Point.X, b.X, kPickEps) && LessEps(a.Y, Point.Y, kPickEps) &&
            LessEps(Point.Y, b.Y, kPickEps))
            return i;
        const Double d = Pt_RectBorderDist(a, b, Point);
        if (LessEps(d, best, kPickEps)) {
            best = d;
            result = i;
        }
    }
    return result;
}

Integer FindRoomAt(const TPoint2D& Point, Byte, Double) {
    const auto& t = Model().Rooms;
    std::vector<TPoint2D> ring;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoomRec& r = t[i];
        if (!IsShown(r.Flags)) continue;
        // A count past the record's points would read beyond it.
        const int32_t n = r.PointCount;
        if (n < 1 || n > static_cast<int32_t>(r.Outline.size())) continue;
        ring.clear();
        for (int32_t k = 0; k < n; ++k) ring.push_back(r.Outline.get(static_cast<size_t>(k)));
        // The first point is repeated to close the ring, so four corners give five entries while n
        // stays 4.
        ring.push_back(ring.front());
        if (Poly_PointInside(Point, ring.data(), n) != 0) return i;
    }
    return 0;
}

Integer FindNearest_RoomLabels(const TPoint2D& Point, Byte Storey, Double& BestDist, Double Dist) {
    const auto& t = Model().Rooms;
    Double best = Dist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoomRec& r = t[i];
        if (r.Floor != Storey || !IsShown(r.Flags)) continue;
        const Double d = PtDist(r.AttrPoint, Point);
        if (LessEps(d, best, kPickEps)) {
            best = d;
            result = i;
        }
    }
    // Without a hit this is Dist itself, so the caller has to go by the returned index to know
    // whether a label was found.
    BestDist = best;
    return result;
}

Integer FindFloorAt(const TPoint2D& Point, Byte, Byte Storey, Double Dist, Byte PanelTest) {
    const auto& t = Model().Floors;
    Double best = Dist;
    Integer result = 0;
    std::vector<TPoint2D> pts;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TFlplRec& r = t[i];
        // One common bit is enough, unlike FlagMask in FindNearest_FloorOpenings: PanelTest 3
        // accepts a TongueFlag of 1. PanelTest 0 turns the filter off.
        if (PanelTest != 0 && (r.TongueFlag & PanelTest) == 0) continue;
        if (r.Attr131 != Storey || !IsShown(r.Flags)) continue;
        const TFlplShapeRec& s = t.Par(i);
        const int32_t n = s.PointCount;
        // The shape is read from the parallel record of the same index. A point count outside this
        // range skips only the outline test; the floor can still be found by its layout rectangle.
        if (n >= 2 && n <= static_cast<int32_t>(s.Outline.size())) {
            pts.clear();
            for (int32_t k = 0; k < n; ++k) pts.push_back(s.Outline.get(static_cast<size_t>(k)));
            // Passes n - 1 and adds no closing point, unlike FindRoomAt, so the stored outline is
            // taken as already closed. Only the answer 3 counts here, where rooms accept any
            // nonzero one.
            if (Poly_PointInside(Point, pts.data(), n - 1) == 3) return i;
        }
        const Double d = Pt_RectBorderDist(r.Layout1, r.Layout2, Point);
        if (LessEps(d, best, kPickEps)) {
            best = d;
            result = i;
        }
    }
    return result;
}

// Turns an ID into the table index, which can change as the table does. The first match wins, and
// 0 means that no wall has the ID.
Integer FindWallIndexByID(Integer ID) {
    const auto& t = Model().Walls;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].ID == ID) return i;
    return 0;
}

Integer FindOpeningByID(Integer ID) {
    const auto& t = Model().Openings;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].ID == ID) return i;
    return 0;
}
