/*
 * Moves the ends of members that meet a new member at right angles to its face. The entry points
 * walk one table apiece, pass over records at another height where heights are given, and let
 * LinkOne decide which end moves and where to. A record is written back only after a change. For
 * beams, the posts underneath are listed before and after the change, and those that lost the beam
 * are adjusted in height.
 */
#include "model/edits/member_end_linking.h"

#include <cmath>
#include <set>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/edits/column_heights.h"
#include "model/edits/member_end_lists.h"
#include "model/edits/strip_foundation_cells.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"

namespace {

constexpr Double kEps = 1e-4;

// Direction in whole tenths of a degree, rounded half up.
int64_t Tenths(const TPoint2D& a, const TPoint2D& b) {
    const Extended ang = Pt_Angle(a.X, a.Y, b.X, b.Y);
    return RoundHalfUp(ang * 1800.0L / cPi);
}

// Range overlap without tolerance; a zero-length range counts inside the other.
bool RangesMeet(Double b1, Double t1, Double b2, Double t2) {
    // A range of no length also meets the other at its very edge, while two real ranges that only
    // touch do not: 0 to 100 and 100 to 200 fail because 100 > 100 is false.
    if (t1 == b1) return b2 <= b1 && b1 <= t2;
    if (t2 == b2) return b1 <= b2 && b2 <= t1;
    return t1 > b2 && t2 > b1;
}

TPoint2D Rotate(const TPoint2D& p, const TPoint2D& about, Extended phi) {
    const Extended c = std::cos(phi), s = std::sin(phi);
    const Extended dx = p.X - about.X, dy = p.Y - about.Y;
    return {static_cast<double>(about.X + dx * c - dy * s), static_cast<double>(about.Y + dx * s + dy * c)};
}

// An end already at the face counts as unmoved, which keeps its joint data.
bool Moved(const TPoint2D& a, const TPoint2D& b) {
    return !EqualEps(a.X, b.X, kEps) || !EqualEps(a.Y, b.Y, kEps);
}

// Which end moved: 0 none, 1 start, 2 end. Line is updated in place.
int LinkOne(TSegment2D& line, Double width, const TPoint2D& P1, const TPoint2D& P2, Double H) {
    const int64_t dn = Tenths(P1, P2), dr = Tenths(line.P1, line.P2);
    // Opposite directions count alike, so the difference is taken modulo half a turn: 0 minus 900
    // gives -900, and adding 1800 makes it 900. Anything but 900 after rounding is not a right
    // angle and is left alone.
    int64_t diff = (dn - dr) % 1800;
    if (diff < 0) diff += 1800;
    if (diff != 900) return 0;
    const TPoint2D s = line.P1;
    const Extended phi = Pt_Angle(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y);
    // From here the line runs from s along positive X, and the new member crosses it along Y at
    // a.X.
    const TPoint2D e = Rotate(line.P2, s, -phi);
    TPoint2D a = Rotate(P1, s, -phi), b = Rotate(P2, s, -phi);
    if (LessEps(b.Y, a.Y, kEps)) std::swap(a.Y, b.Y);
    const Double ax = a.X, sx = s.X, sy = s.Y, ex = e.X, w2 = width / 2;
    // The new member's strip from ax - H to ax + H must overlap the line's length, and its own
    // length must overlap the line's width.
    if (!(LessEps(ax - H, ex, kEps) && LessEps(sx, ax + H, kEps) && LessEps(a.Y, sy + w2, kEps) &&
          LessEps(sy - w2, b.Y, kEps)))
        return 0;
    const TSegment2D old = line;
    // The strip covers the start, so the start goes to the far face: with sx 0, ax 20 and H 60 the
    // strip is -40 to 80 and the line now starts at 80.
    if (LessEqEps(ax - H, sx, kEps)) {
        line.P1 = Rotate(TPoint2D{ax + H, sy}, s, phi);
        return Moved(old.P1, line.P1) ? 1 : 0;
    }
    // Likewise for the end: with ex 3000, ax 2990 and H 60 it goes back to 2930.
    if (LessEqEps(ex, ax + H, kEps)) {
        line.P2 = Rotate(TPoint2D{ax - H, sy}, s, phi);
        return Moved(old.P2, line.P2) ? 2 : 0;
    }
    // The strip lies between the two ends, so the line passes through and stays as it is.
    return 0;
}

template <class R>
void ResetEnd(R& r, int which) {
    if (which == 1) {
        r.JointNo1 = -1;
        r.EndCode1 = -1;  // 255 as a byte
        r.EndFlags1 = 0;
    } else if (which == 2) {
        r.JointNo2 = -1;
        r.EndCode2 = -1;
        r.EndFlags2 = 0;
    }
}

template <class Table>
void LinkLineMembers(const BuildingModel& Building, Table& t, int level, const TPoint2D& P1, const TPoint2D& P2,
                     Double H, Double D, Double T) {
    for (int32_t i = 1; i <= t.Count(); ++i) {
        auto r = t[i];
        Byte lv = static_cast<Byte>(level);
        // A negative level asks for the record's own floor. The compile-time test lets records
        // without a Floor field share this code, and those need a real level from the caller.
        if constexpr (requires { r.Floor; })
            if (level < 0) lv = r.Floor;
        const Double top = Building.LevelHeight(lv) + r.Z;
        if (!RangesMeet(top - r.Depth, top, T - D, T)) continue;
        TSegment2D line = r.Line;
        const int moved = LinkOne(line, r.Width, P1, P2, H);
        if (moved == 0) continue;
        r.Line = line;
        ResetEnd(r, moved);
        t[i] = r;
    }
}

// Candidates, when given, are the records (ascending) the new member can
// meet; without them every record is read. Moved tells of each one moved.
template <class Table, class Moved = void (*)(int32_t)>
void LinkFlat(Table& t, const TPoint2D& P1, const TPoint2D& P2, Double H,
              const std::vector<int32_t>* candidates = nullptr, Moved moved = [](int32_t) {}) {
    // Without candidates k + 1 is the record number, as tables count from 1. Heights are not
    // compared and no joint data is reset here.
    const int32_t n = candidates ? static_cast<int32_t>(candidates->size()) : t.Count();
    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = candidates ? (*candidates)[static_cast<size_t>(k)] : k + 1;
        auto r = t[i];
        TSegment2D line = r.Line;
        if (LinkOne(line, r.Width, P1, P2, H) == 0) continue;
        r.Line = line;
        t[i] = r;
        moved(i);
    }
}

// Members (columns, struts) listed as carrying the beam: end field "1".
std::set<Integer> SupportedMembers(const BuildingModel& Building, Integer beam) {
    TStringList list;
    ListMemberEnds(Building, beam, list);
    std::set<Integer> out;
    // Field 1 is "0" for posts standing on the beam and "1" for those whose head meets its
    // underside.
    for (int k = 0; k < list.Count(); ++k)
        if (CommaField(list[k], 1) == "1") out.insert(static_cast<Integer>(list.Objects(k)));
    return out;
}

}  // namespace

void LinkEnds_Beam(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H, Double D, Double T) {
    auto& t = Building.Beams;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TBeamRec r = t[i];
        const Double top = Building.LevelHeight(r.Floor) + r.Z;
        if (!RangesMeet(top - r.Depth, top, T - D, T)) continue;
        TSegment2D line = r.Line;
        const int moved = LinkOne(line, r.Width, P1, P2, H);
        if (moved == 0) continue;
        const Integer beam = OfsBaseValue(kBaseBeam) + r.ID;
        // Has to be read before the record is stored, since ListMemberEnds works from the stored
        // line. A post 105 wide at 0 drops out when the beam's start moves from 0 to 80, being 80
        // off with 52.5 allowed.
        const std::set<Integer> before = SupportedMembers(Building, beam);
        r.Line = line;
        ResetEnd(r, moved);
        t[i] = r;
        const std::set<Integer> after = SupportedMembers(Building, beam);
        for (Integer member : before)
            if (!after.contains(member)) AdjustColumnHeight(Building, member, r.Depth);
    }
}

void LinkEnds_Sill(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H, Double D, Double T) {
    LinkLineMembers(Building, Building.Sills, 1, P1, P2, H, D, T);
}
void LinkEnds_Sleeper(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H, Double D, Double T) {
    LinkLineMembers(Building, Building.Sleepers, 1, P1, P2, H, D, T);
}
void LinkEnds_Joist(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H, Double D, Double T) {
    LinkLineMembers(Building, Building.Joists, -1, P1, P2, H, D, T);
}

void LinkEnds_Wall(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H, Double B, Double T) {
    BuildingModel& m = Building;
    auto& t = m.Walls;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TWallRec r = t[i];
        // Foot and head may belong to different floors, so each is raised by its own level height.
        const Double bottom = r.Z1 + m.LevelHeight(r.FloorLo), top = r.Z2 + m.LevelHeight(r.FloorHi);
        if (!RangesMeet(bottom, top, B, T)) continue;
        TSegment2D line{r.P1, r.P2};
        if (LinkOne(line, r.Thickness, P1, P2, H) == 0) continue;
        r.P1 = line.P1;
        r.P2 = line.P2;
        t[i] = r;
    }
}

// With Cells, records outside the answer of Near are not looked at, so the cells must match the
// table; File is called after each move to keep them so.
void LinkEnds_StripFoundation(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H,
                              TStripFoundationCells* Cells) {
    if (!Cells) return LinkFlat(Building.NunoKiso, P1, P2, H);
    // An end is met within the new member's half width along and its own across.
    const std::vector<int32_t> near = Cells->Near(P1, P2, H);
    LinkFlat(Building.NunoKiso, P1, P2, H, &near, [Cells](int32_t I) { Cells->File(I); });
}
void LinkEnds_FoundationBlock(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H) {
    LinkFlat(Building.KisoBlocks, P1, P2, H);
}
void LinkEnds_GroundBeam(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double H) {
    LinkFlat(Building.GroundBeams, P1, P2, H);
}
