/*
 * Finds the table record under or nearest a plan point by walking one table from index 1 upward; 0
 * means that nothing qualified. Simple tables go through a shared nearest search that takes a
 * small function to filter and measure each record, while those with tie rules, inside tests or
 * several filters have loops of their own. Inside tests either end the walk at the first hit or
 * let a later hit replace it, so table order matters. Columns and roof struts together are
 * searched through a member list built for the call. Results are plain indexes unless a result
 * form asks for an element ID.
 */
#include "model/picking/table_pickers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "platform/string_list.h"
#include "model/access/generated_regions.h"

namespace {

constexpr Double kPickEps = 1e-4;

bool IsShown(Cardinal flags) { return (flags & kFlagDisplayed) != 0; }

Double SegDist(const TSegment2D& s, const TPoint2D& p) {
    return DistancePointSegment(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, p.X, p.Y);
}
Double PtDist(const TPoint2D& a, const TPoint2D& p) { return Pt_Dist(a.X, a.Y, p.X, p.Y); }

// Walks the table in order; measure(rec, d) returns false to skip a record.
template <class Table, class Measure>
Integer NearestOf(const Table& t, Double dist, Measure measure) {
    // Starts at the search distance, so a record exactly that far away is not found. With dist
    // 500, records at 320, 320.00005 and 180 give the third; without the last one the first would
    // stay, because the second is not nearer by more than the tolerance.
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

// Fits any table whose records have Flags and a Line segment.
template <class Table>
Integer NearestShownLine(const Table& t, const TPoint2D& p, Double dist) {
    return NearestOf(t, dist, [&p](const auto& r, Double& d) {
        if (!IsShown(r.Flags)) return false;
        d = SegDist(r.Line, p);
        return true;
    });
}

// The same search for records placed by a single point named Pos.
template <class Table>
Integer NearestShownPos(const Table& t, const TPoint2D& p, Double dist) {
    return NearestOf(t, dist, [&p](const auto& r, Double& d) {
        if (!IsShown(r.Flags)) return false;
        d = PtDist(r.Pos, p);
        return true;
    });
}

// A record with either of these bits is passed over, whether displayed or not. Columns and sills
// share the mask.
constexpr Cardinal kColumnSkip = 2048 | 4096;

}  // namespace

// Modes 1 and 2 choose columns by the storeys they span and do not ask whether they are displayed;
// any other mode asks just that and ignores Storey.
Integer FindNearest_ColumnsOfKinds(const BuildingModel& Building, const TByteSet& Kinds, const TPoint2D& Point,
                                   Byte Storey, Double Dist, Byte Mode, Byte ResultForm) {
    const auto& t = Building.Columns;
    Double best = Dist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TColmRec& c = t[i];
        if ((c.Flags & kColumnSkip) != 0 || !Kinds.test(c.ColmType)) continue;
        const Byte lo = c.FloorLo, up = c.FloorHi;
        // For Storey 2, a column from 1 to 3 passes modes 1 and 2. One from 1 to 2 passes mode 2,
        // but mode 1 only with HeadFlag set. One from 2 to 3 passes neither, as it must start
        // below the storey.
        bool ok;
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
        // Columns stacked on one plan position are equally far from the point, so the one with the
        // higher Z1 wins: Z1 0 and then 2800 gives the second. Columns that are equally far but
        // stand elsewhere do not replace the first. The test on result keeps t[0] from being read.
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
    // The index is turned into an ID only for a real hit, so that 0 still means nothing found.
    if (result != 0 && ResultForm == 1) return t[result].ID + OfsBaseValue(kBaseColumn);
    return result;
}

Integer FindNearest_Columns(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Byte Mode, Double Dist,
                            Byte ResultForm) {
    TByteSet kinds;
    // Kinds 0 to 12 are let through; a column with a higher kind is not found by this call.
    for (int k = 0; k <= 12; ++k) kinds.set(static_cast<size_t>(k));
    return FindNearest_ColumnsOfKinds(Building, kinds, Point, Storey, Dist, Mode, ResultForm);
}

Integer FindNearest_Sills(const BuildingModel& Building, const TPoint2D& Point, Byte OnlyShown, Double Dist) {
    return NearestOf(Building.Sills, Dist, [&](const TSillRec& r, Double& d) {
        // These bits exclude a sill even when OnlyShown is 0, which otherwise lets hidden sills
        // through.
        if ((r.Flags & kColumnSkip) != 0) return false;
        if (OnlyShown != 0 && !IsShown(r.Flags)) return false;
        d = SegDist(r.Line, Point);
        return true;
    });
}

// The unnamed byte has no influence on the result.
Integer FindNearest_JoistLedgers(const BuildingModel& Building, const TPoint2D& Point, Byte, Double Dist) {
    return NearestShownLine(Building.JoistLedgers, Point, Dist);
}
Integer FindNearest_StripFoundations(const BuildingModel& Building, const TPoint2D& Point, Double Dist) {
    return NearestShownLine(Building.NunoKiso, Point, Dist);
}
Integer FindNearest_FoundationBlocks(const BuildingModel& Building, const TPoint2D& Point, Double Dist) {
    return NearestShownLine(Building.KisoBlocks, Point, Dist);
}
Integer FindNearest_Dampers(const BuildingModel& Building, const TPoint2D& Point, Double Dist) {
    return NearestShownLine(Building.Dampers, Point, Dist);
}
Integer FindNearest_GroundBeams(const BuildingModel& Building, const TPoint2D& Point, Double Dist) {
    return NearestShownLine(Building.GroundBeams, Point, Dist);
}
Integer FindNearest_FoundationPosts(const BuildingModel& Building, const TPoint2D& Point, Double Dist) {
    return NearestShownPos(Building.KisoTuka, Point, Dist);
}
Integer FindNearest_HoldDowns(const BuildingModel& Building, const TPoint2D& Point, Double Dist) {
    // Has its own measure because the point of these records is called Position, not Pos.
    return NearestOf(Building.HoldDowns, Dist, [&Point](const THoldDownRec& r, Double& d) {
        if (!IsShown(r.Flags)) return false;
        d = PtDist(r.Position, Point);
        return true;
    });
}
Integer FindNearest_TempGrid(const BuildingModel& Building, const TPoint2D& Point, Double Dist) {
    return NearestShownPos(Building.TempGrids, Point, Dist);
}

// A foundation that holds the point wins at once, even over an earlier one with a close border;
// border distances matter only when none holds it.
Integer FindNearest_MatFoundations(const BuildingModel& Building, const TPoint2D& Point, Double Dist) {
    const auto& t = Building.BetaKiso;
    Double best = Dist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TBetaKisoRec& r = t[i];
        if (!IsShown(r.Flags)) continue;
        const TPoint2D a = r.P1, b = r.P2;
        if (Pt_InSegmentBox(Point, a, b)) return i;
        const Double d = Pt_RectBorderDist(a, b, Point);
        if (LessEps(d, best, kPickEps)) {
            best = d;
            result = i;
        }
    }
    return result;
}

Integer FindNearest_Joists(const BuildingModel& Building, const TPoint2D& Point, Byte, const TSmallSet& Kinds,
                           Double Dist) {
    return NearestOf(Building.Joists, Dist, [&](const TJoistRec& r, Double& d) {
        // An empty set lets every type through. With a filled set, a type above 31 is refused
        // before the lookup, since it cannot be in the set.
        if (Kinds.any() && (r.JoistType > 31 || !Kinds.test(r.JoistType))) return false;
        if (!IsShown(r.Flags)) return false;
        d = SegDist(r.Line, Point);
        return true;
    });
}

Integer FindNearest_Canopies(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Byte CanopyKind,
                             Double Dist) {
    const auto& t = Building.Canopies;
    Double best = Dist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TCanopyRec& r = t[i];
        // Only the last decimal digit of Attr13 is compared, so 23 and 3 both answer to CanopyKind
        // 3. The displayed flag is not asked.
        if (r.Attr12 != Storey || r.Attr13 % 10 != CanopyKind) continue;
        const Double d = SegDist(TSegment2D{r.P1, r.P2}, Point);
        // A plain comparison without tolerance: any smaller distance wins, and an exact tie keeps
        // the earlier canopy.
        if (d < best) {
            best = d;
            result = i;
        }
    }
    return result;
}

Integer FindNearest_OpeningFrames(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Double Dist) {
    const auto& t = Building.OpeningFrames;
    Double best = Dist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TOpeningFrameRec& r = t[i];
        if (r.Level != Storey) continue;
        const Double d = SegDist(TSegment2D{r.P1, r.P2}, Point);
        // Compared without tolerance, as for the canopies.
        if (d < best) {
            best = d;
            result = i;
        }
    }
    return result;
}

// Every bit of FlagMask must be set in the record; a mask of 0 asks for nothing more than
// displayed.
Integer FindNearest_FloorOpenings(const BuildingModel& Building, const TPoint2D& Point, Byte, Byte Storey, Double Dist,
                                  Cardinal FlagMask) {
    const auto& t = Building.FloorOpenings;
    Double best = Dist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TFloorOpeningRec& r = t[i];
        // The storey byte, as for the floor panels: byte 6 holds the level kind.
        if (r.Floor != Storey || !IsShown(r.Flags) || (r.Flags & FlagMask) != FlagMask) continue;
        const TPoint2D a = r.Corner;
        // The opposite corner comes from the sizes. The inside test below needs both to be
        // positive.
        const TPoint2D b{a.X + r.SizeX, a.Y + r.SizeY};
        // The point must be inside by more than the tolerance to end the search. On the edge it is
        // measured to the border instead, so a later opening that truly holds it can still win.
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

// The first displayed room in table order that holds the point is the answer. The two unnamed
// parameters limit nothing.
Integer FindRoomAt(const BuildingModel& Building, const TPoint2D& Point, Byte, Double) {
    const auto& t = Building.Rooms;
    std::vector<TPoint2D> ring;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoomRec& r = t[i];
        if (!IsShown(r.Flags)) continue;
        // A count past the record's points would read beyond it.
        const int32_t n = r.PointCount;
        if (n < 1 || n > static_cast<int32_t>(r.Outline.size())) continue;
        ring.clear();
        for (int32_t k = 0; k < n; ++k) ring.push_back(r.Outline.get(static_cast<size_t>(k)));
        // The stored points are open, so the first is repeated at the end, while the count passed
        // on stays n. Four corners make 5 entries and a count of 4.
        ring.push_back(ring.front());
        if (Poly_PointInside(Point, ring.data(), n) != 0) return i;
    }
    return 0;
}

Integer FindNearest_RoomLabels(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Double& BestDist,
                               Double Dist) {
    const auto& t = Building.Rooms;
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
    // Without a hit this hands back the search distance itself, so the caller must look at the
    // result before using it.
    BestDist = best;
    return result;
}

Integer FindFloorAt(const BuildingModel& Building, const TPoint2D& Point, Byte, Byte Storey, Double Dist,
                    Byte PanelTest) {
    const auto& t = Building.Floors;
    Double best = Dist;
    Integer result = 0;
    std::vector<TPoint2D> pts;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TFlplRec& r = t[i];
        // One common bit is enough here: a PanelTest of 6 passes a panel with bit 2 or bit 4. Zero
        // switches the test off.
        if (PanelTest != 0 && (r.TongueFlag & PanelTest) == 0) continue;
        // The storey is the level byte the floor input writes and the
        // numbering reads; byte 131 holds the level kind (0 from the input).
        if (r.Floor != Storey || !IsShown(r.Flags)) continue;
        // The shape lies in a parallel record under the same index as the panel.
        const TFlplShapeRec& s = t.Par(i);
        const int32_t n = s.PointCount;
        if (n >= 2 && n <= static_cast<int32_t>(s.Outline.size())) {
            pts.clear();
            for (int32_t k = 0; k < n; ++k) pts.push_back(s.Outline.get(static_cast<size_t>(k)));
            // Unlike the room points, the last outline point is taken as the closing one: a count
            // of 5 means four corners, so 4 is passed. Just the code 3 ends the search; with any
            // other the panel can still win by distance.
            if (Poly_PointInside(Point, pts.data(), n - 1) == 3) return i;
        }
        // Measured to the layout rectangle rather than the outline, so a panel without a usable
        // outline can still be picked.
        const Double d = Pt_RectBorderDist(r.Layout1, r.Layout2, Point);
        if (LessEps(d, best, kPickEps)) {
            best = d;
            result = i;
        }
    }
    return result;
}

// Candidates are limited by the height of their top, both limits included. Nearest in plan wins,
// and at the same plan position the higher top does.
Integer FindNearest_ColumnsAndStruts(const BuildingModel& Building, const TByteSet& Kinds, const TPoint2D& Point,
                                     Byte ResultForm, Double LowTop, Double HighTop, Double Dist) {
    // Every column and roof strut, the entry's object being its OfsIndex.
    TStringList members;
    ListElementsOfKindsByMark(Building, TElementKindSet{kKindColumn, kKindTuka}, &members, 0);
    Double best = Dist, bestTop = 0;
    TPoint2D bestAt{};
    Integer result = 0, resultId = 0;
    for (int k = 0; k < members.Count(); ++k) {
        const Integer ofsIndex = static_cast<Integer>(members.Objects(k));
        // Made anew on each pass so that no value of the previous member can linger.
        TBuzaiInfoRec info{};
        FillMemberInfo(Building, ofsIndex, info);
        // Kinds filters columns only; roof struts pass whatever the set holds.
        if (info.Kind == kKindColumn && !Kinds.test(info.SubType)) continue;
        const Double top = info.ZTopE;
        if (!LessEqEps(LowTop, top, kPickEps) || !LessEqEps(top, HighTop, kPickEps)) continue;
        const TPoint2D at = info.P1;
        const Double d = PtDist(at, Point);
        const bool nearer = LessEps(d, best, kPickEps);
        // bestAt and bestTop mean something only after a first pick, hence the test on result. A
        // strut standing on a column has the same plan position and takes over through its higher
        // top.
        const bool higher = result != 0 && EqualEps(d, best, kPickEps) && Point2DSameEps(at, bestAt, kPickEps) &&
                            GreaterEps(top, bestTop, kPickEps);
        if (!nearer && !higher) continue;
        best = d;
        bestTop = top;
        bestAt = at;
        result = ofsIndex;
        resultId = info.OfsID;
    }
    // Both forms are recorded together at each pick, and both are still 0 when nothing qualified.
    return ResultForm == 1 ? resultId : result;
}

// Returns the first column in table order whose height span and widened outline both fit. Size is
// set to 0 first, so it is defined when nothing is found.
Integer FindColumnAtFace(const BuildingModel& m, const TPoint2D& Point, Byte Storey, Double& Size, Double HeightOffset,
                         Double Depth, Double Margin) {
    Size = 0;
    const Double r = m.LevelHeight(Storey) + HeightOffset;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec& c = m.Columns[i];
        if ((c.Flags & (2048u | 4096u)) != 0) continue;
        // Both ends are made absolute with the level of their own storey. Levels 500 and 3500 with
        // Z1 0 and Z2 -100 give b 500, t 3400 and a length of 2900.
        const Double b = m.LevelHeight(c.FloorLo) + c.Z1, t = m.LevelHeight(c.FloorHi) + c.Z2;
        if (!Range_Relation(8, t, t - b, r, Depth, 0)) continue;
        std::array<TPoint2D, 5> fp{};
        const TPoint2D at = c.Pos;
        // Margin enlarges the tested outline only; the Size handed back is the width of the column
        // itself. The array has five entries for four corners and the closing point.
        PointMemberOutline(at, fp, c.Width + Margin, c.Depth + Margin, c.Angle);
        if (Poly_PointInside(Point, fp.data(), 4) != 2) continue;
        Size = c.Width;
        return i;
    }
    return 0;
}

Integer FindKerabaAreaAt(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Byte RegionKind, Double,
                         Byte OnlyShown) {
    const auto& t = Building.KerabaAreas;
    Integer result = 0;
    std::vector<TPoint2D> ring;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TKerabaAreaRec& r = t[i];
        if (r.OwnKind != RegionKind || r.Floor != Storey) continue;
        if (OnlyShown != 0 && !IsShown(r.Flags)) continue;
        // A last index past the record's points would read beyond it.
        const int32_t k = r.PointCount;
        if (k < 1 || k >= static_cast<int32_t>(r.Points.size())) continue;
        ring.clear();
        // Here the stored count is the last index: a value of 4 copies points 0 to 4 and passes 4
        // on, without adding a closing point.
        for (int32_t q = 0; q <= k; ++q) {
            const TPoint3D p = r.Points[static_cast<size_t>(q)];
            ring.push_back({p.X, p.Y});
        }
        // No early return: the last region holding the point wins.
        if (Poly_PointInside(Point, ring.data(), k) != 0) result = i;
    }
    return result;
}

// An OnlyShown other than 0 relies on the displayed flag alone and ignores Storey; with 0 the
// storey and the plan decide, and hidden regions can be found.
Integer FindPlaneAt(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, const TSmallSet& Kinds, Double,
                    Byte OnlyShown) {
    const auto& t = Building.Perimeters;
    std::vector<TPoint2D> ring;
    // Read once so that all regions are compared with the same state.
    const bool generated = GeneratedOfThisPlan();
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TPerimeterRec& r = t[i];
        if (OnlyShown != 0) {
            if (!IsShown(r.Flags)) continue;
        } else if (r.Floor != Storey || !RegionOfThisPlan(r, generated)) {
            continue;
        }
        // An empty set finds nothing here, unlike in FindNearest_Joists.
        if (r.RegionKind > 31 || !Kinds.test(r.RegionKind)) continue;
        const int32_t k = r.PointCount;
        if (k < 1 || k >= static_cast<int32_t>(r.Outline.size())) continue;
        ring.clear();
        for (int32_t q = 0; q <= k; ++q) ring.push_back(r.Outline[static_cast<size_t>(q)]);
        // The first region that holds the point ends the search, whereas FindKerabaAreaAt keeps
        // the last.
        if (Poly_PointInside(Point, ring.data(), k) != 0) return i;
    }
    return 0;
}
