/*
 * Creates the framing members of walls (studs, opening members, braces, head members and coping
 * rails) as records in Building.Hagara. Most entry points turn size codes into dimensions with
 * MastSectionValue, delete the members they replace, then fill a record and append it.
 * WallFramingStep and PlaceStudRun only choose positions along the wall; PlaceStudSegments cuts
 * each position at the openings. Studs stop at lintels and window sills already in the table, so
 * those must be placed before the studs. Heights are stored as offsets from floor levels but
 * compared as absolute values.
 */
#include "model/generation/wall_framing.h"

#include <array>
#include <cmath>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/access/member_type_codes.h"
#include "model/edits/marked_deletes.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/wall_heights.h"
#include "model/picking/input_snap.h"
#include "model/picking/selection_marks.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"
#include "model/access/master_code_check.h"

namespace {

constexpr Extended kEps = 1e-4L;
constexpr Byte kKindLintel = 1, kKindWindowSill = 2, kKindMullion = 3, kKindHeadTie = 6, kKindBrace = 7;
constexpr Byte kKindCoping = 19, kKindTopLine = 255;
// A run never places more studs than this, whatever its pitch.
constexpr int kMaxRunSteps = 100000;

using TRing = std::array<TPoint2D, 5>;

// The angle is in tenths of a degree. The fifth point repeats the first because the overlap tests
// take closed rings of five points.
TRing Footprint(const TPoint2D& at, Double width, Double depth, Double angle10) {
    TRing r{};
    PointMemberOutline(at, r, width, depth, angle10);
    r[4] = r[0];
    return r;
}

Double WallBottom(const BuildingModel& Building, const TWallRec& w) { return Building.LevelHeight(w.FloorLo) + w.Z1; }
Double WallTop(const BuildingModel& Building, const TWallRec& w) { return Building.LevelHeight(w.FloorHi) + w.Z2; }
Double Angle10Of(const TWallRec& w) { return RadToDeg10(Pt_Angle(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y)); }

// The section and end bits of the studs a generator places.
struct TStudSpec {
    Byte Kind = 0;
    Integer Material = 0, WidthCode = 0, DepthCode = 0;
    Double Width = 0, Depth = 0;
    Byte TopFlag = 0, BottomFlagA = 0, Flag2000 = 0, BottomFlagB = 0;
};

// The openings of a wall as the stud segments see them.
struct TWallBands {
    std::vector<TWallOpeningEntry> Openings;
    TWallLooseFraming Loose;
};

TWallBands CollectBands(const BuildingModel& Building, const TWallRec& w) {
    TWallBands b;
    OpeningsOfWall(Building, w.ID, b.Openings, b.Loose);
    return b;
}

Double MemberBottom(const BuildingModel& Building, Integer i) {
    const THagaraRec h = Building.Hagara[i];
    return Building.LevelHeight(h.FloorLo) + h.Z1;
}
Double MemberTop(const BuildingModel& Building, Integer i) {
    const THagaraRec h = Building.Hagara[i];
    return Building.LevelHeight(h.FloorHi) + h.Z2;
}

// One stud position cut into its vertical segments at the wall's openings.
void PlaceStudSegments(BuildingModel& Building, const TWallRec& w, const TWallBands& bands, const TPoint2D& at,
                       const TStudSpec& s) {
    const auto& e = bands.Openings;
    const int n = static_cast<int>(e.size());
    const Double angle = Angle10Of(w);
    // Walks the spaces between openings, from above entry k to below entry k + 1, which relies on
    // the entries being ordered from the bottom up. One opening with both members gives two
    // segments: wall bottom to the sill's underside (k = -1) and the lintel's top to the wall's
    // top (k = 0). Without openings the single pass at k = -1 covers the full height.
    for (int k = -1; k < n; ++k) {
        bool above = false, below = false, onBottom = false, onTop = false;
        Double bottom = 0, top = 0;
        if (k == -1) {
            onBottom = true;
            // A lintel that belongs to no listed opening raises the start of the lowest segment to
            // its top; a loose window sill likewise lowers the end of the highest one.
            bottom = bands.Loose.Lintel > 0 ? MemberTop(Building, bands.Loose.Lintel) : WallBottom(Building, w);
        } else if (e[static_cast<size_t>(k)].Lintel > 0) {
            above = true;
            bottom = MemberTop(Building, e[static_cast<size_t>(k)].Lintel);
        } else {
            continue;  // never against the bare top of an opening
        }
        if (k == n - 1) {
            onTop = true;
            top = bands.Loose.WindowSill > 0 ? MemberBottom(Building, bands.Loose.WindowSill) : WallTop(Building, w);
        } else if (e[static_cast<size_t>(k + 1)].WindowSill > 0) {
            below = true;
            top = MemberBottom(Building, e[static_cast<size_t>(k + 1)].WindowSill);
        } else {
            // The same holds from below: without a window sill under the next opening there is
            // nothing for the segment to end at.
            continue;
        }
        // Members that touch or overlap in height leave no room for a stud.
        if (!GreaterEps(top, bottom, kEps)) continue;
        THagaraRec h{};
        h.WallID = w.ID;
        // A segment between two openings belongs to the lower one, the opening it stands on. A
        // segment next to no opening gets owner -1.
        if (above) h.OpeningID = Building.Openings[e[static_cast<size_t>(k)].Opening].ID;
        else if (below) h.OpeningID = Building.Openings[e[static_cast<size_t>(k + 1)].Opening].ID;
        else h.OpeningID = -1;
        h.FrameKind = s.Kind;
        // 5 marks a segment between two openings, 1 one above an opening and 2 one below. A
        // segment touching no opening takes its value from the wall type.
        if (above && below) h.SubKind = 5;
        else if (above) h.SubKind = 1;
        else if (below) h.SubKind = 2;
        else
            h.SubKind = w.WallType == kWallHanging   ? 3
                        : w.WallType == kWallWaist   ? 4
                        : w.WallType == kWallBalcony ? 6
                                                     : 0;
        h.FloorLo = w.FloorLo;
        h.FloorHi = w.FloorHi;
        h.Angle = angle;
        h.MatCode1 = s.Material;
        h.MatCode2 = s.WidthCode;
        h.MatCode3 = s.DepthCode;
        h.Width = s.Width;
        h.Depth = s.Depth;
        // The lower end is measured from the FloorLo level and the upper end from the FloorHi
        // level. With FloorLo at 50000, a bottom at 60000 is stored as 10000.
        h.Z1 = bottom - Building.LevelHeight(w.FloorLo);
        h.Z2 = top - Building.LevelHeight(w.FloorHi);
        h.P1 = at;
        h.P2 = at;
        AddHagara(Building, h, onTop && s.TopFlag != 0, onBottom && s.BottomFlagA != 0, s.Flag2000 != 0,
                  onBottom && s.BottomFlagB != 0);
    }
}

// Footprints of the columns and roof struts whose height overlaps the wall's.
std::vector<TRing> PostFootprints(const BuildingModel& Building, const TWallRec& w) {
    const Double lo = WallBottom(Building, w), hi = WallTop(Building, w);
    std::vector<TRing> out;
    for (Integer i = 1; i <= Building.Columns.Count(); ++i) {
        const TColmRec c = Building.Columns[i];
        const Double b = Building.LevelHeight(c.FloorLo) + c.Z1, t = Building.LevelHeight(c.FloorHi) + c.Z2;
        if (LessEps(b, hi, kEps) && LessEps(lo, t, kEps)) out.push_back(Footprint(c.Pos, c.Width, c.Depth, c.Angle));
    }
    for (Integer i = 1; i <= Building.Tuka.Count(); ++i) {
        const TTukaRec c = Building.Tuka[i];
        const Double b = Building.LevelHeight(c.Floor1) + c.Z1, t = Building.LevelHeight(c.Floor2) + c.Z2;
        if (LessEps(b, hi, kEps) && LessEps(lo, t, kEps)) out.push_back(Footprint(c.Pos, c.Width, c.Depth, c.Angle));
    }
    return out;
}

bool StudClearOfPosts(const TRing& stud, const std::vector<TRing>& posts) {
    for (const TRing& p : posts)
        if (Poly_Overlap(stud.data(), 5, p.data(), 5) != 0) return false;
    return true;
}

// Compares only with studs of the same kind in the same wall, regardless of height. It reads the
// live table, so studs added earlier in the same run count too.
bool StudClearOfStuds(const BuildingModel& Building, const TWallRec& w, Byte kind, const TPoint2D& at,
                      const TRing& stud) {
    for (Integer i = 1; i <= Building.Hagara.Count(); ++i) {
        const THagaraRec h = Building.Hagara[i];
        if (h.WallID != w.ID || h.FrameKind != kind) continue;
        // Catches a stud at the same point even where the sections have no area to overlap.
        if (Pt_Near(h.P1, at)) return false;
        const TRing other = Footprint(h.P1, h.Width, h.Depth, h.Angle);
        if (Poly_Overlap(stud.data(), 5, other.data(), 5) != 0) return false;
    }
    return true;
}

// Before and after of a point against the wall: both at most -Inset when
// it lies Inset inside both ends.
bool InsideWall(const TWallRec& w, const TPoint2D& p, Double inset, bool strict) {
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y, p.X, p.Y, side, before, after)) return false;
    // A point 1 mm or more to the side of the wall axis is not on the wall.
    if (std::fabs(side) >= 100) return false;
    if (strict) return LessEps(before, -inset, kEps) && LessEps(after, -inset, kEps);
    // With an inset of 2250, half of a 45 mm stud, the centre must lie at least 22.5 mm in from
    // both ends. The strict form also rejects a point exactly at that limit.
    return LessEqEps(before, -inset, kEps) && LessEqEps(after, -inset, kEps);
}

// Marks the wall's members of one kind (owner ID selects an opening's) and
// removes them.
void DeleteFraming(BuildingModel& Building, Integer wallID, Integer ownerID, Byte kind) {
    MarkWallFramingByKind(Building, wallID, ownerID, kind, true);
    DeleteMarked_WallFraming(Building);
}

}  // namespace

// Sheet 1 holds the widths and sheet 2 the depths; the result is in hundredths of a millimetre.
Double MastSectionValue(int Sheet, Integer Code) { return static_cast<Double>(SizeRowInner100(Sheet, Code)); }

// A group is the openings of one wall that share both bottom and top height. Index counts from 1
// and is itself always part of the list, which is in table order.
int32_t ListOpeningFrameGroup(const BuildingModel& Building, Integer Index, std::vector<Integer>& List) {
    List.clear();
    const TOpeningRec me = Building.Openings[Index];
    Double b0 = 0, t0 = 0;
    OpeningHeightRange(Building, me, b0, t0);
    for (Integer i = 1; i <= Building.Openings.Count(); ++i) {
        const TOpeningRec o = Building.Openings[i];
        if (o.WallID != me.WallID) continue;
        Double b = 0, t = 0;
        OpeningHeightRange(Building, o, b, t);
        if (i == Index || (EqualEps(b, b0, kEps) && EqualEps(t, t0, kEps))) List.push_back(i);
    }
    return static_cast<int32_t>(List.size());
}

// Replaces all of the wall's studs of this kind. Positions come from two reference points on the
// wall axis, either snapped to the grid or projected from the given axis points, and are then
// filtered against the wall's ends and the posts. The reference points may lie outside the wall.
void WallFramingStep(BuildingModel& Building, Byte Kind, Integer WallIndex, bool GridStart, const TPoint2D& AxisStart,
                     const TPoint2D& AxisEnd, Byte SpacingMode, Integer Material, Integer WidthCode, Integer DepthCode,
                     Double Pitch, Integer Count, Byte TopFlag, Byte BottomFlagA, Byte BottomFlagB, bool StudAtStart,
                     bool StudAtEnd) {
    const TWallRec w = Building.Walls[WallIndex];
    TStudSpec s;
    s.Kind = Kind;
    s.Material = Material;
    s.WidthCode = WidthCode;
    s.DepthCode = DepthCode;
    s.Width = MastSectionValue(1, WidthCode);
    s.Depth = MastSectionValue(2, DepthCode);
    s.TopFlag = TopFlag;
    s.BottomFlagA = BottomFlagA;
    s.BottomFlagB = BottomFlagB;
    // Has to come before the bands are collected, since those hold positions in the table this
    // call shortens.
    DeleteFraming(Building, w.ID, 0, Kind);

    const std::vector<TRing> posts = PostFootprints(Building, w);
    const TWallBands bands = CollectBands(Building, w);
    const Double angle10 = Angle10Of(w);
    const double wallDir = Pt_Angle(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y);

    TPoint2D refStart, refEnd;
    if (GridStart) {
        Double step = ModelEditorServices().GridStep();
        // Falls back to the building's module when the editor has no usable grid step.
        if (!(step > 0)) step = Building.ModuleLength;
        TPoint2D a, b;
        SnapInputPointEx(Building, w.P1, 0, -1, a, false);
        SnapInputPointEx(Building, w.P2, 0, -1, b, false);
        refStart = Pt_ProjectOnLine(w.P1, w.P2, a);
        refEnd = Pt_ProjectOnLine(w.P1, w.P2, b);
        // A snapped point that lands on the wall moves one step outwards, so that its own grid
        // position can still receive a stud. With step 91000 and a snap 2000 inside the start, the
        // reference lies 89000 before the wall; at pitch 45500 the studs fall at -43500, 2000,
        // 47500 and so on, and InsideWall rejects the first.
        if (Pt_OnSegment(refStart, w.P1, w.P2)) refStart = Pt_Polar(refStart, wallDir + cPi, step);
        if (Pt_OnSegment(refEnd, w.P1, w.P2)) refEnd = Pt_Polar(refEnd, wallDir, step);
    } else {
        refStart = Pt_ProjectOnLine(w.P1, w.P2, AxisStart);
        refEnd = Pt_ProjectOnLine(w.P1, w.P2, AxisEnd);
    }

    const Double D = Pt_Dist(refStart.X, refStart.Y, refEnd.X, refEnd.Y);
    int32_t n = 0;
    Double step = 0;
    if (SpacingMode == 1 && Pitch > 0) {
        n = DivTol(D, Pitch, 1e-11L);
        // Only positions strictly between the references are wanted: a distance of 364000 at pitch
        // 45500 divides into 8, but the eighth would stand on the end reference, so 7 remain.
        if (n > 0 && std::fabs(FloatModTol(D, Pitch, 1e-7L)) < 1e-7L) --n;
        step = Pitch;
    } else if (SpacingMode == 2 && Count > 0) {
        // Count studs form Count + 1 spaces: 3 studs over 364000 stand 91000 apart.
        step = DivTol(D, Count + 1, 1e-11L);
        n = Count;
    }

    auto place = [&](const TPoint2D& at) { PlaceStudSegments(Building, w, bands, at, s); };
    if (StudAtStart) {
        // The centre sits half a width in, which puts the stud's outer face flush with the wall's
        // end.
        const TPoint2D at = Pt_Polar(w.P1, wallDir, s.Width / 2);
        if (StudClearOfPosts(Footprint(at, s.Width, s.Depth, angle10), posts)) place(at);
    }
    if (StudAtEnd) {
        const TPoint2D at = Pt_Polar(w.P2, wallDir + cPi, s.Width / 2);
        if (StudClearOfPosts(Footprint(at, s.Width, s.Depth, angle10), posts)) place(at);
    }
    const double runDir = Pt_Angle(refStart.X, refStart.Y, refEnd.X, refEnd.Y);
    // The step stays 0 when no spacing mode applies, so only the requested end studs are placed.
    for (int32_t i = 1; i <= n && step > 0; ++i) {
        const TPoint2D at = Pt_Polar(refStart, runDir, step * i);
        if (!InsideWall(w, at, s.Width / 2, false)) continue;
        if (!StudClearOfPosts(Footprint(at, s.Width, s.Depth, angle10), posts)) continue;
        place(at);
    }
}

// Adds studs between two points without removing existing ones, so repeated runs fill in around
// what already stands. Unlike WallFramingStep it checks new studs against studs of the same kind
// and not against posts.
void PlaceStudRun(BuildingModel& Building, Integer WallIndex, Byte Kind, const TPoint2D& From, const TPoint2D& To,
                  Double Pitch, Integer Material, Integer WidthCode, Integer DepthCode, Double Width, Double Depth,
                  Byte TopFlag, Byte BottomFlagA, Byte Flag2000, Byte BottomFlagB, bool IncludeEnds) {
    const TWallRec w = Building.Walls[WallIndex];
    TStudSpec s;
    s.Kind = Kind;
    s.Material = Material;
    s.WidthCode = WidthCode;
    s.DepthCode = DepthCode;
    s.Width = Width;
    s.Depth = Depth;
    s.TopFlag = TopFlag;
    s.BottomFlagA = BottomFlagA;
    s.Flag2000 = Flag2000;
    s.BottomFlagB = BottomFlagB;
    const TWallBands bands = CollectBands(Building, w);
    const Double angle10 = Angle10Of(w);
    const TPoint2D a = Pt_ProjectOnLine(w.P1, w.P2, From), b = Pt_ProjectOnLine(w.P1, w.P2, To);
    const double runDir = Pt_Angle(a.X, a.Y, b.X, b.Y);
    TPoint2D cur = a;
    for (int i = 0; i < kMaxRunSteps; ++i) {
        // Once the position has passed the end point, the direction towards it turns round, and
        // that ends the run.
        if (!AngleEqualEps(Pt_Angle(cur.X, cur.Y, b.X, b.Y), runDir, AngleEps)) break;
        // The inset is 0, so with IncludeEnds a stud may be centred exactly on a wall end; without
        // it that position is skipped.
        if (InsideWall(w, cur, 0, !IncludeEnds)) {
            const TRing stud = Footprint(cur, s.Width, s.Depth, angle10);
            if (StudClearOfStuds(Building, w, Kind, cur, stud)) PlaceStudSegments(Building, w, bands, cur, s);
        }
        if (!(Pitch > 0)) break;  // no pitch: the first stud only
        cur = Pt_Polar(cur, runDir, Pitch);
    }
}

// Places one member belonging to an opening and returns 255, or 0 when the wall already has an
// equal one. Lintels and window sills replace the owner's earlier member of that kind, along with
// those of its frame group; the other kinds are simply added.
Byte PlaceOpeningMember(BuildingModel& Building, Byte Kind, Byte SubKind, Integer WallIndex, Integer Owner,
                        const TPoint2D& P1, const TPoint2D& P2, Byte LowLevel, Byte UpLevel, Double Height,
                        Double Height2, Integer Spare, Integer Material, Integer WidthCode, Integer DepthCode,
                        Byte NotchFlag, Byte FlagB, Byte FlagC) {
    (void)Spare;
    (void)FlagB;
    (void)FlagC;
    const TWallRec w = Building.Walls[WallIndex];
    if (Kind == kKindLintel || Kind == kKindWindowSill) {
        MarkWallFramingByKind(Building, w.ID, Owner, Kind, true);
        // The other openings of the frame group share this member.
        Integer at = 0;
        // The group search needs a table position, so the owner's ID is looked up first; an owner
        // below 1 skips this.
        for (Integer i = 1; i <= Building.Openings.Count() && Owner >= 1; ++i)
            if (Building.Openings[i].ID == Owner) at = i;
        if (at > 0) {
            std::vector<Integer> group;
            ListOpeningFrameGroup(Building, at, group);
            for (Integer g : group) {
                if (g == at) continue;
                // The first marking call passes true and these pass false, so the whole group is
                // collected in one selection before the single delete.
                MarkWallFramingByKind(Building, w.ID, Building.Openings[g].ID, Kind, false);
            }
        }
        DeleteMarked_WallFraming(Building);
    }
    const Double width = MastSectionValue(1, WidthCode), depth = MastSectionValue(2, DepthCode);
    Double bottom = 0, top = 0;  // offsets above their levels
    // Height is the edge facing the opening. At depth 10500, a lintel at 200000 spans 200000 to
    // 210500, and a window sill at 90000 spans 79500 to 90000. Other kinds give their top and
    // bottom directly.
    if (Kind == kKindLintel) {
        bottom = Height;
        top = Height + depth;
    } else if (Kind == kKindWindowSill) {
        top = Height;
        bottom = Height - depth;
    } else {
        top = Height;
        bottom = Height2;
    }
    // The comparison uses absolute heights, so equal members match even when stored against
    // different floors. It follows the delete above, so the member being replaced does not block
    // its successor.
    const Double absBottom = Building.LevelHeight(LowLevel) + bottom, absTop = Building.LevelHeight(UpLevel) + top;
    // Refuse a member equal to one the wall already has; for a mullion the
    // same point stands for the same place.
    for (Integer i = 1; i <= Building.Hagara.Count(); ++i) {
        const THagaraRec h = Building.Hagara[i];
        if (h.WallID != w.ID || h.FrameKind != Kind) continue;
        // The same two end points count as equal in either order.
        const bool sameEnds = (Pt_Near(h.P1, P1) && Pt_Near(h.P2, P2)) || (Pt_Near(h.P1, P2) && Pt_Near(h.P2, P1));
        if (sameEnds && EqualEps(Building.LevelHeight(h.FloorLo) + h.Z1, absBottom, kEps) &&
            EqualEps(Building.LevelHeight(h.FloorHi) + h.Z2, absTop, kEps))
            return 0;
    }
    THagaraRec h{};
    h.WallID = w.ID;
    h.OpeningID = Owner;
    h.FrameKind = Kind;
    h.SubKind = SubKind;
    h.FloorLo = LowLevel;
    h.FloorHi = UpLevel;
    // A mullion stands at a point, so its two ends give no direction and it takes the wall's
    // angle.
    h.Angle = Kind == kKindMullion ? Angle10Of(w) : 0;
    h.MatCode1 = Material;
    h.MatCode2 = WidthCode;
    h.MatCode3 = DepthCode;
    h.Width = width;
    h.Depth = depth;
    h.Z1 = bottom;
    h.Z2 = top;
    h.P1 = P1;
    h.P2 = P2;
    const bool notch = NotchFlag != 0 && Kind != kKindMullion;
    // The notch goes to the side facing the opening: the top of a window sill, the bottom of a
    // lintel.
    AddHagara(Building, h, notch && Kind == kKindWindowSill, notch && Kind == kKindLintel, false, false);
    return 255;
}

// Replaces the wall's braces by one member for each of the four bits set in Patterns. With none of
// them set, it only removes the old ones.
void RegenerateWallFramingKind7(BuildingModel& Building, Integer WallIndex, Cardinal Patterns, Integer Material,
                                Integer WidthCode, Integer DepthCode) {
    const TWallRec w = Building.Walls[WallIndex];
    DeleteFraming(Building, w.ID, 0, kKindBrace);
    const Double width = MastSectionValue(1, WidthCode), depth = MastSectionValue(2, DepthCode);
    // Distance from the wall axis to the brace's centre that brings its outer face flush with the
    // wall's face: thickness 10500 and width 3000 give 3750.
    const Double r = RoundHalfUpInt((w.Thickness - width) / 2);
    // A quarter turn from the wall's direction points to its left side; the right side uses the
    // same offset negated.
    const Extended a = static_cast<Extended>(Pt_Angle(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y)) + cPi / 2;
    const TPoint2D off{static_cast<double>(r * std::cos(a)), static_cast<double>(r * std::sin(a))};
    // Each bit selects a side of the wall and a direction. Reverse swaps the end points while the
    // heights stay, so P1 always goes with the lower offset Z1.
    const struct {
        Cardinal Bit;
        bool Left, Reverse;
    } table[] = {{0x800, false, false}, {0x1000, false, true}, {0x2000, true, false}, {0x4000, true, true}};
    for (const auto& t : table) {
        if ((Patterns & t.Bit) == 0) continue;
        const double sgn = t.Left ? 1 : -1;
        const TPoint2D from = t.Reverse ? w.P2 : w.P1, to = t.Reverse ? w.P1 : w.P2;
        THagaraRec h{};
        h.WallID = w.ID;
        h.OpeningID = -1;
        h.FrameKind = kKindBrace;
        h.FloorLo = w.FloorLo;
        h.FloorHi = w.FloorHi;
        h.MatCode1 = Material;
        h.MatCode2 = WidthCode;
        h.MatCode3 = DepthCode;
        h.Width = width;
        h.Depth = depth;
        h.Z1 = w.Z1;
        h.Z2 = w.Z2;
        h.P1 = {from.X + sgn * off.X, from.Y + sgn * off.Y};
        h.P2 = {to.X + sgn * off.X, to.Y + sgn * off.Y};
        AddHagara(Building, h, false, false, false, false);
    }
}

void PanelFaceJoin(TPoint2D& P1, TPoint2D& P2, Double& Height1, Double& Height2, Double Depth, Double Width) {
    (void)P1;
    (void)P2;
    (void)Height1;
    (void)Height2;
    (void)Depth;
    (void)Width;
}

// The modes equal the kinds WallFramingHelper accepts, 6 for a head tie and 255 for a top line,
// while 0 stands for neither. Code 3 gives 6 on a gable wall but 255 on any other; code 4 gives
// 255 on both and also sets Alternate.
TWallHeadMember WallHeadMember(bool Gable, Byte Code) {
    TWallHeadMember m;
    m.Alternate = Code == 4;
    if (Gable) m.Mode = (Code == 2 || Code == 4) ? 255 : (Code == 3 || Code == 5) ? 6 : 0;
    else m.Mode = (Code >= 2 && Code <= 5) ? 255 : 0;
    return m;
}

// Places the member along the wall's top, with a height for each end measured from Level. Both
// head kinds are deleted first, so a wall keeps at most one, and a call with any other Kind just
// removes what was there.
void WallFramingHelper(BuildingModel& Building, Byte Kind, Integer WallIndex, const TPoint2D& P1, const TPoint2D& P2,
                       Byte Level, Double HeightAtP1, Double HeightAtP2, Integer Material, Integer WidthCode,
                       Integer DepthCode) {
    const TWallRec w = Building.Walls[WallIndex];
    DeleteFraming(Building, w.ID, 0, kKindHeadTie);
    DeleteFraming(Building, w.ID, 0, kKindTopLine);
    if (Kind != kKindHeadTie && Kind != kKindTopLine) return;
    const Double width = MastSectionValue(1, WidthCode);
    // A top line is stored without depth, whatever its depth code.
    const Double depth = Kind == kKindHeadTie ? MastSectionValue(2, DepthCode) : 0;
    const Double base = Building.LevelHeight(Level);
    Double a = base + HeightAtP1, b = base + HeightAtP2;
    TPoint2D p = P1, q = P2;
    PanelFaceJoin(p, q, a, b, depth, width);
    a -= base;
    b -= base;
    // The lower end is stored first, and the points are swapped with the heights so that each
    // height stays at its own end.
    if (LessEps(b, a, kEps)) {
        std::swap(a, b);
        std::swap(p, q);
    }
    THagaraRec h{};
    h.WallID = w.ID;
    h.OpeningID = -1;
    h.FrameKind = Kind;
    h.FloorLo = Level;
    h.FloorHi = Level;
    h.MatCode1 = Material;
    h.MatCode2 = WidthCode;
    h.MatCode3 = DepthCode;
    h.Width = width;
    h.Depth = depth;
    h.Z1 = a;
    h.Z2 = b;
    h.P1 = p;
    h.P2 = q;
    AddHagara(Building, h, false, false, false, false);
}

// A positive Amount lengthens the segment beyond the chosen end. The direction comes from the two
// points, so they must not coincide.
void ExtendSegmentEnd(TPoint2D& P1, TPoint2D& P2, bool SecondEnd, Double Amount) {
    const double dir = Pt_Angle(P1.X, P1.Y, P2.X, P2.Y);
    if (SecondEnd) P2 = Pt_Polar(P2, dir, Amount);
    else P1 = Pt_Polar(P1, dir + cPi, Amount);
}

// Adds a horizontal rail whose top lies at Height above the level, and closes its corners with
// rails already there. Both partners of a corner change: the existing rail is rewritten and the
// new one is stored with its extended ends.
bool PlaceCopingRail(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Byte Level, Integer Material,
                     Integer WidthCode, Integer DepthCode, Double Width, Double Depth, Double Height) {
    TPoint2D a = P1, b = P2;
    const Double top = Building.LevelHeight(Level) + Height;
    for (Integer i = 1; i <= Building.Hagara.Count(); ++i) {
        THagaraRec h = Building.Hagara[i];
        if (h.FrameKind != kKindCoping) continue;
        const Double otherTop = Building.LevelHeight(h.FloorHi) + h.Z2;
        // Overlap of the two bands, touching included.
        if (!(top - Depth <= otherTop && otherTop - h.Depth <= top)) continue;
        TPoint2D x;
        // Only result 3 is treated as a meeting of the two rails; anything else leaves both as
        // they are.
        if (Seg_Cross(a, b, h.P1, h.P2, x) != 3) continue;
        TPoint2D o1 = h.P1, o2 = h.P2;
        // At a shared corner each rail grows by half the other's width, which fills the corner
        // square: next to a 12000 wide rail the new one gains 6000. The four branches cover the
        // possible pairs of ends.
        if (Pt_Near(a, o1)) {
            ExtendSegmentEnd(a, b, false, h.Width / 2);
            ExtendSegmentEnd(o1, o2, false, Width / 2);
        } else if (Pt_Near(a, o2)) {
            ExtendSegmentEnd(a, b, false, h.Width / 2);
            ExtendSegmentEnd(o1, o2, true, Width / 2);
        } else if (Pt_Near(b, o1)) {
            ExtendSegmentEnd(a, b, true, h.Width / 2);
            ExtendSegmentEnd(o1, o2, false, Width / 2);
        } else if (Pt_Near(b, o2)) {
            ExtendSegmentEnd(a, b, true, h.Width / 2);
            ExtendSegmentEnd(o1, o2, true, Width / 2);
        } else {
            // The rails meet away from a common end, as in a T, so neither is lengthened.
            continue;
        }
        h.P1 = o1;
        h.P2 = o2;
        // The record was a copy, so the new ends take effect only when written back.
        Building.Hagara[i] = h;
    }
    THagaraRec h{};
    // A coping rail belongs to no wall or opening, so deletes by wall ID pass it by.
    h.WallID = -1;
    h.OpeningID = -1;
    h.FrameKind = kKindCoping;
    h.FloorLo = Level;
    h.FloorHi = Level;
    h.MatCode1 = Material;
    h.MatCode2 = WidthCode;
    h.MatCode3 = DepthCode;
    h.Width = Width;
    h.Depth = Depth;
    // Both offsets hold the top height; the rail's body reaches down from there by Depth, as the
    // band test above assumes.
    h.Z1 = Height;
    h.Z2 = Height;
    h.P1 = a;
    h.P2 = b;
    AddHagara(Building, h, false, false, false, false);
    return true;
}
