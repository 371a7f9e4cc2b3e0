/*
 * Brings a loaded building model up to the current layout by a row of steps, each run only when
 * the plan or roof version read is below that step's number. ConvertLoadedData drives the row on
 * the one model that Model() returns, and the local helpers change its tables in place. Steps that
 * need roof geometry or calculation results go through gServices, callbacks installed from
 * elsewhere and tested before use. The tables count from 1, the members of Lists from 0. Label
 * positions are purged last, when deletions and new identifiers are settled.
 */
#include "project/load_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/edits/marked_deletes.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/input_snap.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/ini_file.h"
#include "platform/service_seams.h"

namespace {

// Every later record that repeats an identifier gets a new one of the kind.
template <class Table>
void RenumberDuplicates(BuildingModel& Building, Table& t, Byte kind) {
    // The first record with an identifier keeps it: 5, 7, 5 leaves the first two alone and
    // renumbers the third. References held by other tables are not touched here, so they go on
    // naming the first record.
    std::unordered_set<Integer> seen;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        Integer id = t[i].ID;
        if (seen.insert(id).second) continue;
        Integer fresh = Building.FixID.NewID(kind);
        t[i].ID = fresh;
        // The new number is remembered too, so a later record that already holds it is renumbered
        // in its turn.
        seen.insert(fresh);
    }
}

// Only framing of kind kFrameMabashira whose sub-kind equals from is changed, so sub-kinds set to
// other values survive. The walls are matched by identifier, not by place in the table.
void SetFramingSubKind(BuildingModel& Building, Byte wallType, Byte from, Byte to) {
    for (int32_t w = 1; w <= Building.Walls.Count(); ++w) {
        if (Building.Walls[w].WallType != wallType) continue;
        Integer wallId = Building.Walls[w].ID;
        for (int32_t h = 1; h <= Building.Hagara.Count(); ++h)
            if (Building.Hagara[h].WallID == wallId && Building.Hagara[h].FrameKind == kFrameMabashira &&
                Building.Hagara[h].SubKind == from)
                Building.Hagara[h].SubKind = to;
    }
}

// Insulation and board pieces of kinds 3 to 6 on a wall of kind 5 are of kind 6.
template <class Item>
void AdjustWallItemKind(const BuildingModel& Building, Item& item) {
    // The item is changed through the reference, directly in the caller's list. An item whose wall
    // is not found keeps its kind.
    if (item.PieceKind < 3 || item.PieceKind > 6) return;
    for (int32_t w = 1; w <= Building.Walls.Count(); ++w)
        if (Building.Walls[w].ID == item.Wall) {
            if (Building.Walls[w].WallType == kWallGable) item.PieceKind = 6;
            return;
        }
}

// Empty until InstallLoadConversionServices runs, so each use has to test the callback first.
TLoadConversionServices gServices;

// By value: the record fields are packed.
Double Larger(Double a, Double b) { return a > b ? a : b; }

// Guards the LevelHeight calls of MarkFramingOnModule: a wall or column with a level outside 0 to
// 6 is passed over.
bool ValidLevel(int level) { return level >= 0 && level <= 6; }

// Plan < 10028: hold-downs whose member or columns are gone, or that lie off
// their member, are deleted.
void DropStrayHoldDowns(BuildingModel& Building) {
    // Hold-downs refer to columns and beams by identifier plus the base value of the kind, so the
    // sets are filled with the same sums; sills go in with their bare identifier.
    std::unordered_set<Integer> columns, horizontals;
    for (int32_t i = 1; i <= Building.Columns.Count(); ++i)
        columns.insert(Building.Columns[i].ID + OfsBaseValue(kBaseColumn));
    for (int32_t i = 1; i <= Building.Beams.Count(); ++i)
        horizontals.insert(Building.Beams[i].ID + OfsBaseValue(kBaseBeam));
    for (int32_t i = 1; i <= Building.Sills.Count(); ++i) horizontals.insert(Building.Sills[i].ID);
    // A reference of zero or less names nothing and so is not missing; only a positive one without
    // a match makes the hold-down stray.
    auto missing = [](const std::unordered_set<Integer>& set, Integer v) { return v > 0 && !set.count(v); };
    for (int32_t i = 1; i <= Building.HoldDowns.Count(); ++i) {
        THoldDownRec h = Building.HoldDowns[i];
        // A mark left from before is cleared first, so that only the tests below decide what goes.
        h.Flags &= ~kFlagMarked;
        bool stray = missing(horizontals, h.HostID) || missing(columns, h.UpperColumnID) || missing(columns, h.LowerColumnID);
        if (!stray && h.HostID > 0) {
            TBuzaiInfoRec info;
            GetMemberInfo(Building, h.HostID, info);
            double side = 0, before = 0, after = 0;
            // The points are divided by 100 for this call. Side is therefore multiplied back
            // before it meets half the width (52.5 for a width of 105), while before and after are
            // tested in the divided unit, where 1e-4 stands for 0.01 of the stored one. When the
            // call gives false, the hold-down stays.
            if (Pt_LineRelPos(info.P1.X / 100, info.P1.Y / 100, info.P2.X / 100, info.P2.Y / 100, h.Position.X / 100,
                              h.Position.Y / 100, side, before, after))
                stray = side * 100 > info.W / 2 + 1e-4 || before > 1e-4 || after > 1e-4;
        }
        if (stray) h.Flags |= kFlagMarked;
        Building.HoldDowns[i] = h;
    }
    // Deleting waits until the loop is over, because removing a record inside it would shift the
    // indices and the count being walked.
    DeleteMarked_HoldDowns(Building);
}

// The vertical extent of a wall or column, in the same height unit as the level table.
struct TRange {
    Double bottom, top;
};

// Ranges that only touch do not overlap: 0 to 100 and 100 to 200 give false. A range without
// height is the exception, with ends included: 100 to 100 against 100 to 200 gives true.
bool RangesOverlap(TRange a, TRange b) {
    if (a.bottom < b.top && b.bottom < a.top) return true;
    auto within = [](TRange z, TRange r) { return z.bottom == z.top && r.bottom <= z.bottom && z.bottom <= r.top; };
    return within(a, b) || within(b, a);
}

// The five points are used as four edges, from point 0 to 1 up to point 3 to 4.
std::array<TPoint2D, 5> PointOutline(TPoint2D pos, Double w, Double d, Double angle) {
    std::array<TPoint2D, 5> out{};
    PointMemberOutline(pos, out, w, d, angle);
    return out;
}

// Plan < 10041: framing members that stand a whole number of modules from
// the wall's reference point are marked as lying on the module.
void MarkFramingOnModule(BuildingModel& Building) {
    // For each wall a reference point is found in three moves: its start, or the centre of a
    // column whose outline passes through that start; then the input snap; then the projection
    // onto the wall line. The framing members of the wall are measured from there.
    Double module = Building.ModuleLength;
    if (!(module > 0)) return;  // no building information: nothing is on a module
    for (int32_t w = 1; w <= Building.Walls.Count(); ++w) {
        const TWallRec wall = Building.Walls[w];
        if (!ValidLevel(wall.FloorLo) || !ValidLevel(wall.FloorHi)) continue;
        // Z1 extends the range downwards and Z2 upwards: a lower level of 500 with Z1 of 20 starts
        // at 480.
        TRange wr{Building.LevelHeight(wall.FloorLo) - wall.Z1, Building.LevelHeight(wall.FloorHi) + wall.Z2};
        TPoint2D ref = wall.P1, wallEnd = wall.P2;
        for (int32_t c = 1; c <= Building.Columns.Count(); ++c) {
            const TColmRec col = Building.Columns[c];
            if (!ValidLevel(col.FloorLo) || !ValidLevel(col.FloorHi)) continue;
            TRange cr{Building.LevelHeight(col.FloorLo) - col.Z1, Building.LevelHeight(col.FloorHi) + col.Z2};
            // Columns are compared in plan below, so one that shares no height with the wall has
            // to be left out here.
            if (!RangesOverlap(wr, cr)) continue;
            TPoint2D pos = col.Pos;
            auto o = PointOutline(pos, col.Width, col.Depth, col.Angle);
            for (int e = 0; e < 4; ++e)
                if (DistancePointSegment(o[e].X, o[e].Y, o[e + 1].X, o[e + 1].Y, ref.X, ref.Y) < 1e-7) {
                    // The break ends only the walk over the edges. The columns after this one are
                    // tested against the moved point, so their order in the table can matter.
                    ref = pos;
                    break;
                }
        }
        TPoint2D snapped;
        SnapInputPointEx(Building, ref, 0, 8, snapped, false);
        TPoint2D wallStart = wall.P1;
        // The snapped point can lie beside the wall; projecting it makes the distances below run
        // along the wall line.
        ref = Pt_ProjectOnLine(wallStart, wallEnd, snapped);
        for (int32_t h = 1; h <= Building.Hagara.Count(); ++h) {
            THagaraRec f = Building.Hagara[h];
            if (f.WallID != wall.ID || (f.FrameKind != kFrameMabashira &&
                f.FrameKind != kFrameKirizumaMabashira)) continue;
            Double d = Pt_Dist(ref.X, ref.Y, f.P1.X, f.P1.Y);
            // With a module of 910, a member at 1820 is marked and one at 1365 is not, as 455
            // remains.
            if (FloatModTol(d, module, 1e-7) == 0) {
                f.Flags |= 0x2000;
                Building.Hagara[h] = f;
            }
        }
    }
}

Integer GridDivisions() {
    TMemIniFile ini(gIniFile);
    Integer n = ini.ReadInteger("データコンバート", "グリッドピッチ", 4);
    return n >= 1 ? n : 4;  // a gap cannot be cut into no parts
}

// Plan < 10061 or roof < 10019: reference positions and lines derived from
// the member lines and the grid.
void DeriveReferencePositions(BuildingModel& Building, bool plan, bool roof) {
    // The member lines gathered here serve both parts, so they are collected even when only the
    // roof is old. Stored positions and lines stay as they are; the results go to separate fields.
    Integer n = GridDivisions();
    std::vector<TSegment2D> lines;
    auto centre = [&](const auto& t) {
        for (int32_t i = 1; i <= t.Count(); ++i) {
            TSegment2D l = t[i].Line;
            lines.push_back(l);
        }
    };
    centre(Building.Sills);
    centre(Building.Sleepers);
    centre(Building.Beams);
    if (plan) {
        for (int32_t i = 1; i <= Building.Columns.Count(); ++i) {
            TColmRec c = Building.Columns[i];
            TPoint2D pos = c.Pos;
            auto o = PointOutline(pos, c.Width, c.Depth, c.Angle);
            // The larger side of the column is the reach: a column of 105 by 120 looks at lines up
            // to 120 away, but the result must still fall within its own outline.
            c.RefPoint = SnapPointToMemberLines(pos, lines, o, Larger(c.Width, c.Depth));
            Building.Columns[i] = c;
        }
        auto lineTable = [&](auto& t) {
            for (int32_t i = 1; i <= t.Count(); ++i) {
                auto r = t[i];
                TSegment2D l = r.Line;
                r.Line2 = SnapLineToGridDivisions(n, l, r.Width);
                t[i] = r;
            }
        };
        lineTable(Building.Sills);
        lineTable(Building.Sleepers);
        lineTable(Building.Beams);
    }
    if (roof) {
        // Ridge and purlin lines join only now, after the columns are done, so columns snap to
        // sills, sleepers and beams alone, while the roof posts below see all the lines.
        for (int32_t i = 1; i <= Building.Rosu.Count(); ++i)
            if (Building.Rosu[i].Kind == kKindMunagi || Building.Rosu[i].Kind == kKindMoya) {
                TPoint2D a = Building.Rosu[i].P1, b = Building.Rosu[i].P2;
                lines.push_back({a, b});
            }
        for (int32_t i = 1; i <= Building.Tuka.Count(); ++i) {
            TTukaRec t = Building.Tuka[i];
            TPoint2D pos = t.Pos;
            auto o = PointOutline(pos, t.Width, t.Depth, t.Angle);
            t.Pos2 = SnapPointToMemberLines(pos, lines, o, Larger(t.Width, t.Depth));
            Building.Tuka[i] = t;
        }
        for (int32_t i = 1; i <= Building.Rosu.Count(); ++i) {
            TRosuRec r = Building.Rosu[i];
            if (r.Kind != kKindMunagi && r.Kind != kKindMoya) continue;
            TPoint2D a = r.P1, b = r.P2;
            TSegment2D s = SnapLineToGridDivisions(n, {a, b}, r.Width);
            r.Q1 = s.P1;
            r.Q2 = s.P2;
            Building.Rosu[i] = r;
        }
    }
}

// Roof < 10014: the roof lines are the outline edges of the surface faces.
void RebuildRoofLines(BuildingModel& Building) {
    // Without the roof geometry the lines stay as read rather than vanish.
    if (!gServices.ClassifyRoofEdge || !gServices.AddRoofLine) return;
    // From here on the lines read from the file are gone, so this must stay behind the test of
    // both callbacks.
    Building.RoofLines.Clear();
    for (int32_t f = 1; f <= Building.RoofFaces.Count(); ++f) {
        const TRoofFaceRec face = Building.RoofFaces[f];
        if (face.Layer != 1) continue;
        if (FindRoofBody(Building, face.RoofBodyID) < 1) continue;
        const int32_t keta = FindKeta(Building, face.KetaID);
        // The edge kind is judged against the eave line, so a face without one, like a face
        // without a roof body, gives no lines.
        if (keta < 1) continue;
        int32_t points = face.PointCount;
        // The count comes from the record; limiting it keeps a damaged value from driving the
        // loop.
        points = std::clamp(points, 0, 50);
        for (int32_t k = 1; k <= points; ++k) {
            // Edge k runs from outline entry k - 1 to k, so four points read entries 0 to 4 and
            // entry 4 has to close the ring.
            TPoint2D a = face.Outline.get(k - 1), b = face.Outline.get(k);
            gServices.AddRoofLine(Building, a, b, face.Floor, f, gServices.ClassifyRoofEdge(Building, a, b, keta));
        }
    }
}

}  // namespace

void InstallLoadConversionServices(const TLoadConversionServices& Services) {
    NoteSeam("LoadConversionServices", Services.ClassifyRoofEdge && Services.AddRoofLine && Services.CalcResultsPresent);
    // The whole set is replaced, even by a partly filled one. To add one callback, start from a
    // copy of CurrentLoadConversionServices(), or the others are lost.
    gServices = Services;
}
const TLoadConversionServices& CurrentLoadConversionServices() { return gServices; }

TPoint2D SnapPointToMemberLines(const TPoint2D& Point, const std::vector<TSegment2D>& Segments,
                                std::span<const TPoint2D> Outline, Double Distance) {
    TPoint2D out = Point;
    Double bestX = 0, bestY = 0;
    bool haveX = false, haveY = false;
    for (const TSegment2D& s : Segments) {
        // The distance is to the segment, not to its endless line, so a member that ends far away
        // does not attract the point.
        Double d = DistancePointSegment(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, Point.X, Point.Y);
        if (d > Distance) continue;
        // x and y are settled apart: for the point (1003, 498), a vertical line at 1000 and a
        // horizontal one at 500 give (1000, 500). Sloping segments change neither.
        if (std::fabs(s.P1.X - s.P2.X) <= 1e-4 && (!haveX || d <= bestX)) {
            bestX = d;
            haveX = true;
            out.X = s.P1.X;
        }
        if (std::fabs(s.P1.Y - s.P2.Y) <= 1e-4 && (!haveY || d <= bestY)) {
            bestY = d;
            haveY = true;
            out.Y = s.P1.Y;
        }
    }
    if (Outline.size() < 2) return Point;
    // The last ring point repeats the first, hence the size less one. If the combined point falls
    // outside, both moves are dropped, not just one.
    if (Poly_PointInside(out, Outline.data(), static_cast<int32_t>(Outline.size()) - 1) >= 2) return out;
    return Point;
}

TSegment2D SnapLineToGridDivisions(Integer Divisions, const TSegment2D& Line, Double Distance) {
    if (Divisions < 1) return Line;
    // The axes come from Model(), not from a parameter, so the building being converted has to be
    // that model, as it is in ConvertLoadedData.
    const BuildingModel& m = Model();
    auto axis = [](const auto& t) {
        std::vector<Double> v;
        for (int32_t i = 1; i <= t.Count(); ++i)
            if (t[i].Status != 1) v.push_back(Double(t[i].Coord));
        // The gaps are taken between neighbours, so the positions must be in ascending order. With
        // fewer than two axes there is no gap, and the value comes back unchanged.
        std::sort(v.begin(), v.end());
        return v;
    };
    auto snap = [&](const std::vector<Double>& axes, Double value) {
        Double best = value, bestDist = 0;
        bool found = false;
        for (size_t g = 1; g < axes.size(); ++g) {
            // Only the division points beside the value can be the nearest:
            // the count comes from the project's settings file, and a
            // damaged one of billions must not drive the loop.
            const Double gap = axes[g] - axes[g - 1];
            // Axes at one place: every point of the gap is the same.
            Integer from = 0, to = std::min<Integer>(Divisions, 1);
            if (gap > 0) {
                // The position is kept as a Double and compared before any cast, since a value far
                // outside the gap might not fit an Integer. With axes 0 and 1000, 4 divisions and
                // 620, t is 2 and points 1 to 4 are tried; 500 wins if Distance is at least 120.
                const Double t = std::floor((value - axes[g - 1]) / gap * Divisions);
                from = t <= 1 ? 0 : t >= Divisions ? Divisions : static_cast<Integer>(t) - 1;
                to = t >= Divisions - 2 ? Divisions : t < 0 ? std::min<Integer>(Divisions, 1) : static_cast<Integer>(t) + 2;
            }
            for (Integer k = from; k <= to; ++k) {
                Double c = axes[g - 1] + (axes[g] - axes[g - 1]) * k / Divisions;
                Double d = std::fabs(c - value);
                // At equal distance the later, higher point wins: 625 between 500 and 750 goes to
                // 750.
                if (d <= Distance && (!found || d <= bestDist)) {
                    best = c;
                    bestDist = d;
                    found = true;
                }
            }
        }
        return best;
    };
    std::vector<Double> xs = axis(m.AxisPosX), ys = axis(m.AxisPosY);
    return {{snap(xs, Line.P1.X), snap(ys, Line.P1.Y)}, {snap(xs, Line.P2.X), snap(ys, Line.P2.Y)}};
}

void PurgeOrphanDrawPositions(BuildingModel& Building) {
    bool calc = !gServices.CalcResultsPresent || gServices.CalcResultsPresent();
    // Runs backwards, because deleting an item moves the ones behind it.
    for (int32_t i = Building.Lists.DrawPosi.Count() - 1; i >= 0; --i) {
        Integer e = Building.Lists.DrawPosi.GetItem(i).Element;
        bool exists;
        // Rooms are checked by place in the table, not by identifier: with 5 rooms, an offset of 6
        // no longer exists.
        if (OfsBaseOf(e) == 60) exists = calc;
        else if (OfsBaseOf(e) == kBaseRoom) exists = e - OfsBaseValue(kBaseRoom) <= Building.Rooms.Count();
        else exists = ResolveMemberId(Building, e) != 0;
        if (!exists) Building.Lists.DrawPosi.Delete(i);
    }
}

// The tests are independent, not alternatives: a plan of 10030 skips the steps up to 10029 and
// runs all the later ones. A version of 0 passes every test on its number.
void ConvertLoadedData(Integer PlanVersion, Integer RoofVersion) {
    BuildingModel& m = Model();
    if (PlanVersion < 10025) {
        // The framing of an opening names it (the last opening of a wall wins).
        for (int32_t o = 1; o <= m.Openings.Count(); ++o) {
            Integer wallId = m.Openings[o].WallID, openingId = m.Openings[o].ID;
            for (int32_t h = 1; h <= m.Hagara.Count(); ++h)
                if (m.Hagara[h].WallID == wallId && m.Hagara[h].FrameKind <= 2) m.Hagara[h].OpeningID = openingId;
        }
    }
    if (PlanVersion < 10028) DropStrayHoldDowns(m);
    if (PlanVersion < 10029) {
        SetFramingSubKind(m, 2, 0, 3);
        SetFramingSubKind(m, 3, 0, 4);
    }
    // The 4s just written belong to walls of type 3, and this step looks only at walls of type 4,
    // so the two do not chain.
    if (PlanVersion < 10032) SetFramingSubKind(m, 4, 4, 6);
    if (PlanVersion < 10033)
        for (int32_t i = 1; i <= m.Floors.Count(); ++i) m.Floors[i].ID = i;
    // Older versions left stray bits in these flag words.
    if (PlanVersion < 10038)
        for (int32_t i = 1; i <= m.Annotations.Count(); ++i) m.Annotations[i].Flags = 0;
    if (PlanVersion < 10041) MarkFramingOnModule(m);
    if (PlanVersion < 10044)
        for (int32_t i = 1; i <= m.FloorOpenings.Count(); ++i) m.FloorOpenings[i].Flags = 0;
    if (PlanVersion < 10055) {
        for (int32_t i = 0; i < m.Lists.DanNet.Count(); ++i) AdjustWallItemKind(m, m.Lists.DanNet.GetItem(i));
        for (int32_t i = 0; i < m.Lists.Gohan.Count(); ++i) AdjustWallItemKind(m, m.Lists.Gohan.GetItem(i));
    }
    // One call covers both cases, as they share the gathered lines; the flags keep a part that is
    // already up to date from being derived again.
    if (PlanVersion < 10061 || RoofVersion < 10019)
        DeriveReferencePositions(m, PlanVersion < 10061, RoofVersion < 10019);
    if (PlanVersion < 10085)
        for (int32_t i = 1; i <= m.Rooms.Count(); ++i) {
            TRoomRec r = m.Rooms[i];
            if (r.Floor > 6) continue;
            // The room's FL height (+839); +671 holds its ceiling height and stays.
            r.LabelLength = m.FloorLevels[r.Floor] - m.LevelHeight(r.Floor);
            m.Rooms[i] = r;
        }
    if (RoofVersion < 10014) RebuildRoofLines(m);
    if (RoofVersion < 10020) {
        RenumberDuplicates(m, m.Taru, 32);
        RenumberDuplicates(m, m.RoofBoards, 34);
    }
    if (PlanVersion < 10103) RenumberDuplicates(m, m.FloorSpacers, 154);
    // Runs whatever the versions are, and last, so that labels of hold-downs deleted above are
    // judged by the final tables.
    PurgeOrphanDrawPositions(m);
}
