/*
 * Turns an entered line into walls that fit between the members already standing on it, and tells
 * which walls overlap. PlaceWallsAlongLine works in the line's own frame: posts, struts and
 * standing walls become intervals along it, the gaps between sorted intervals become pieces, and
 * each piece gets its heights and an overlap test before walls are added. The order matters,
 * because a refused piece returns before the first wall is appended. Studs, braces, lintels, sills
 * and top members are then handed to the framing functions by the new wall's index. The overlap
 * test also serves the search for overlapping pairs in the whole building.
 */
#include "model/generation/wall_placement.h"

#include <algorithm>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/edits/member_end_linking.h"
#include "model/generation/wall_framing.h"
#include "model/outlines/wall_heights.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"
#include "platform/string_list.h"

namespace {

constexpr Extended kEps = 1e-4L;
constexpr Double kMinPiece = 1000;  // 10 mm
// Tells the search for the line's ends which intervals are wall faces; a post's interval is passed
// over there and cuts the line through the sorted list instead.
constexpr Byte kSourcePost = 1, kSourceWall = 2;

// An interval of the line that no new wall may fill. Lo and Hi are the faces a neighbouring piece
// ends at, Axis the centre from which its stud spacing is measured.
struct TBlock {
    Double Lo = 0, Axis = 0, Hi = 0;
    Byte Source = kSourcePost;
};

// A blocking column's footprint in the line's frame.
struct TColumnBox {
    // Centre is in the line's frame, not in plan; Along and Across are half extents, so the faces
    // lie at Centre.X - Along and Centre.X + Along.
    TPoint2D Centre;
    Double Along = 0, Across = 0;
};

// The end of a standing wall as it was before the new walls were linked, so that it can be written
// back: the 1-based wall index, which end, and its plan position.
struct TKeptEnd {
    Integer Wall = 0;
    bool First = true;
    TPoint2D At;
};

// A column standing inside a crossing wall's footprint, on the line or at
// one of its ends: the new wall ends at the column's face, so that its end
// rests on the column and the wall counts as bearing, even where the
// crossing wall is thicker.
bool HoldsColumn(const std::vector<TColumnBox>& columns, Double Lo, Double Hi) {
    // A 1200 thick crossing wall centred at 0 covers -600 to 600. A column covering -525 to 525
    // fits in it, so the wall makes no interval and the new wall starts at 525 instead of 600.
    for (const TColumnBox& c : columns)
        if (LessEqEps(Lo, c.Centre.X - c.Along, kEps) && LessEqEps(c.Centre.X + c.Along, Hi, kEps)) return true;
    return false;
}

// A piece of the line from Lo to Hi that lies within one column's extent along it.
bool WithinColumn(const std::vector<TColumnBox>& columns, Double Lo, Double Hi) {
    // One column must cover the whole piece; two columns that cover it only together do not count.
    for (const TColumnBox& c : columns)
        if (LessEqEps(c.Centre.X - c.Along, Lo, kEps) && LessEqEps(Hi, c.Centre.X + c.Along, kEps)) return true;
    return false;
}

// Meeting the line's ends face to face counts here, but across the line the footprint must really
// enter the wall's thickness: a column flush with the wall's side face does not touch.
bool TouchesStrip(const TPoint2D& c, Double along, Double across, Double L, Double T) {
    return LessEqEps(0, c.X + along, kEps) && LessEqEps(c.X - along, L, kEps) && LessEps(c.Y - across, T / 2, kEps) &&
           LessEps(-T / 2, c.Y + across, kEps);
}

// Intervals never overlap by containment: one inside another is dropped,
// one holding others replaces the first of them.
void AddBlock(std::vector<TBlock>& list, const TBlock& b) {
    for (TBlock& e : list) {
        // An equal interval is dropped here too, so the one entered first keeps its axis and
        // source. Intervals that overlap only in part both stay; the gap between them is negative
        // and yields no piece.
        if (LessEqEps(e.Lo, b.Lo, kEps) && LessEqEps(b.Hi, e.Hi, kEps)) return;
        if (LessEqEps(b.Lo, e.Lo, kEps) && LessEqEps(e.Hi, b.Hi, kEps)) {
            e = b;
            return;
        }
    }
    list.push_back(b);
}

// The line's own frame: origin at Start, x along the line.
struct TLineFrame {
    TPoint2D Origin;
    double Angle = 0;
    // Shifts to Origin, then turns by -Angle. For a line from (1000, 0) heading 90°, the plan
    // point (1000, 5000) becomes (5000, 0): 5000 along the line and 0 beside it.
    TPoint2D Local(const TPoint2D& p) const {
        const Extended dx = static_cast<Extended>(p.X) - Origin.X, dy = static_cast<Extended>(p.Y) - Origin.Y;
        const Extended c = std::cos(static_cast<Extended>(Angle)), s = std::sin(static_cast<Extended>(Angle));
        return {static_cast<double>(dx * c + dy * s), static_cast<double>(-dx * s + dy * c)};
    }
    // The way back for points on the line itself, at distance x from Origin; a negative x lies
    // before the start.
    TPoint2D Plan(Double x) const { return Pt_Polar(Origin, Angle, x); }
};

// The sign of the difference does not matter. Angles are in tenths of a degree: 2700 passes for a
// step of 900 (square to or along the line) but not for 1800 (along it, either way round).
bool MultipleOf(Double diff, Double step) {
    return std::fabs(FloatModTol(std::fabs(static_cast<Extended>(diff)), step, 1e-7L)) < 1e-7L;
}

// Half extents along and across the line of a member turned by angle10.
void HalfExtents(Double angle10, Double theta10, Double along0, Double across0, Double& along, Double& across) {
    // Callers have already ruled out every angle that is not a multiple of 900, so what is not
    // along the line is square to it and the extents swap: 600 by 525 becomes 525 by 600.
    if (MultipleOf(angle10 - theta10, 1800)) {
        along = along0;
        across = across0;
    } else {
        along = across0;
        across = along0;
    }
}

// Stricter than TouchesStrip along the line: a column whose near face lies exactly at L touches
// the wall but does not cut it.
bool OverlapsStrip(const TPoint2D& c, Double along, Double across, Double L, Double T) {
    return LessEps(0, c.X + along, kEps) && LessEps(c.X - along, L, kEps) && LessEps(c.Y - across, T / 2, kEps) &&
           LessEps(-T / 2, c.Y + across, kEps);
}

}  // namespace

// Narrows Bottom and Top to the clear height between the horizontal members passing over the
// point. Each member is compared with the range the earlier ones have left, so the range can only
// shrink.
void ClipColumnHeights(BuildingModel& Building, const TPoint2D& Point, Double& Bottom, Double& Top, Double Size) {
    (void)Size;
    TStringList list;
    ListElementsOfKindsByMark(Building, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper},
                              &list, 0);
    for (int i = 0; i < list.Count(); ++i) {
        TBuzaiInfoRec b{};
        FillMemberInfo(Building, static_cast<Integer>(list.Objects(i)), b);
        double fx = 0, fy = 0;
        const double d = Pt_SegDistFoot(b.P1.X, b.P1.Y, b.P2.X, b.P2.Y, Point.X, Point.Y, fx, fy);
        // Strictly within half the member's width of its axis; a point on the member's side face
        // is not clipped.
        if (!LessEps(d, b.W / 2, kEps)) continue;
        // With a range of 0 to 28000, a beam from 25000 to 28000 lowers Top to 25000, while a sill
        // from -500 to 1000 raises Bottom to 1000. A member wholly inside the range takes the
        // first case, so the part below it is kept.
        if (GreaterEps(b.ZBotS, Bottom, kEps) && LessEps(b.ZBotS, Top, kEps)) Top = b.ZBotS;
        else if (GreaterEps(b.ZTopS, Bottom, kEps) && LessEps(b.ZTopS, Top, kEps)) Bottom = b.ZTopS;
    }
}

// Where the roof line crosses the wall's bottom between the ends, cuts off the part on which the
// roof is below that bottom. If no roof heights are found, both ends stay.
void AdjustSlopedWallEnds(BuildingModel& Building, TPoint2D& Start, TPoint2D& End, Double Height, Double Bottom) {
    (void)Height;
    Byte under = 0;
    Double faceEnd = 0, faceStart = 0, roofEnd = 0, roofStart = 0;
    if (!RoofHeightsAlongLine(Building, Start, End, 0, under, faceEnd, faceStart, roofEnd, roofStart, 0, 0, 0, 0,
                              Bottom))
        return;
    // A level roof has no crossing, and the division below would be by zero.
    if (EqualEps(roofStart, roofEnd, kEps)) return;
    // The crossing as a fraction of the length: roof heights of 20000 at the start and 30000 at
    // the end with Bottom 22500 give 0.25, so Start moves a quarter of the way towards End.
    const double t = static_cast<double>((Bottom - roofStart) / (roofEnd - roofStart));
    if (!(t > 0 && t < 1)) return;
    const TPoint2D at{Start.X + (End.X - Start.X) * t, Start.Y + (End.Y - Start.Y) * t};
    // The end with the lower roof is the one that moves.
    if (roofStart < roofEnd) Start = at;
    else End = at;
}

// Bottom and Top become absolute heights here, since the record stores them relative to two levels
// that may differ.
TWallBody WallBodyOf(const BuildingModel& Building, const TWallRec& W) {
    return {W.P1, W.P2, W.Thickness, Building.LevelHeight(W.FloorLo) + W.Z1, Building.LevelHeight(W.FloorHi) + W.Z2};
}

// Tests height, direction, span along the line and distance across it in turn. Each comparison is
// strict, so walls that merely touch end to end, side by side or one on top of the other do not
// overlap.
bool WallBodiesOverlap(const TWallBody& A, const TWallBody& B) {
    if (!(LessEps(A.Bottom, B.Top, kEps) && LessEps(B.Bottom, A.Top, kEps))) return false;
    const TLineFrame f{A.P1, Pt_Angle(A.P1.X, A.P1.Y, A.P2.X, A.P2.Y)};
    const Double la = Pt_Dist(A.P1.X, A.P1.Y, A.P2.X, A.P2.Y), lb = Pt_Dist(B.P1.X, B.P1.Y, B.P2.X, B.P2.Y);
    // Without a length there is no direction to build the frame from or to compare with.
    if (!GreaterEps(la, 0, kEps) || !GreaterEps(lb, 0, kEps)) return false;
    const TPoint2D b1 = f.Local(B.P1), b2 = f.Local(B.P2);
    // Parallel: the other wall's ends at one distance from this line.
    if (std::fabs(b2.Y - b1.Y) > lb * 1e-4) return false;
    // The part of A's length that B covers, B's ends being taken in either order.
    const Double lo = std::max<Double>(0, std::min(b1.X, b2.X)), hi = std::min<Double>(la, std::max(b1.X, b2.X));
    if (!GreaterEps(hi - lo, 0, kEps)) return false;
    // Measured at the middle of B's axis: walls 1200 and 1000 thick overlap when their axes are
    // less than 1100 apart.
    return LessEps(std::fabs((b1.Y + b2.Y) / 2), (A.Thickness + B.Thickness) / 2, kEps);
}

// Gives the lowest index from From on, or 0 when there is none. Indices are 1-based, so a From
// below 1 starts at the first wall.
Integer OverlappingWall(const BuildingModel& Building, const TWallBody& Body, Integer From) {
    for (Integer i = std::max<Integer>(From, 1); i <= Building.Walls.Count(); ++i)
        if (WallBodiesOverlap(Body, WallBodyOf(Building, Building.Walls[i]))) return i;
    return 0;
}

std::vector<std::pair<Integer, Integer>> OverlappingWallPairs(const BuildingModel& Building) {
    // Overlapping walls are parallel and on one line: the walls are sorted
    // by direction, each run of one direction by its distance across, each
    // run of one line along it, and only walls whose spans along the line
    // meet are tried. The tolerances only widen the runs; every pair tried
    // is decided by WallBodiesOverlap itself.
    constexpr double kPi = 3.14159265358979323846;
    constexpr double kAngleGap = 2e-4;  // the overlap test's parallel limit is 1e-4
    struct TItem {
        Integer Index = 0;
        TWallBody Body;
        double Angle = 0, Length = 0;
        // Unset until the item's direction run is known; values from different runs cannot be
        // compared.
        double Across = 0, Lo = 0, Hi = 0;  // in the frame of the item's direction run
    };
    std::vector<TItem> items;
    items.reserve(static_cast<size_t>(Building.Walls.Count()));
    for (Integer i = 1; i <= Building.Walls.Count(); ++i) {
        TItem it;
        it.Index = i;
        it.Body = WallBodyOf(Building, Building.Walls[i]);
        const double dx = it.Body.P2.X - it.Body.P1.X, dy = it.Body.P2.Y - it.Body.P1.Y;
        it.Length = std::hypot(dx, dy);
        if (!GreaterEps(it.Length, 0, kEps)) continue;  // a wall of no length overlaps nothing
        it.Angle = std::atan2(dy, dx);
        // Folds directions into 0 up to 180°, so that a wall drawn from the other end sorts beside
        // its neighbours.
        if (it.Angle < 0) it.Angle += kPi;
        if (it.Angle >= kPi) it.Angle -= kPi;
        items.push_back(it);
    }
    std::vector<std::pair<Integer, Integer>> pairs;
    if (items.size() < 2) return pairs;
    std::sort(items.begin(), items.end(), [](const TItem& A, const TItem& B) { return A.Angle < B.Angle; });

    // Directions wrap at 180°: the runs start after a gap wider than the
    // limit, and the items before it follow, turned by 180°.
    const size_t n = items.size();
    size_t start = 0;
    for (size_t k = 0; k < n; ++k) {
        // The first item is compared with the last across the wrap. For angles 0.00005, 1.57 and
        // 3.1415 that gap is about 0.00014, within the limit, so the runs start at 1.57 and the
        // first and last items end up side by side. If no gap is wide enough, start stays 0 and
        // everything is one run.
        const double gap = k == 0 ? items[0].Angle + kPi - items[n - 1].Angle : items[k].Angle - items[k - 1].Angle;
        if (gap > kAngleGap) {
            start = k;
            break;
        }
    }
    std::rotate(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(start), items.end());
    // Keeps the angles rising after the rotation, which the run detection and span below rely on.
    for (size_t k = n - start; k < n; ++k) items[k].Angle += kPi;

    const auto tryPair = [&](const TItem& A, const TItem& B) {
        // WallBodiesOverlap measures in the frame of its first wall, so the lower index goes first
        // whatever order the sweep finds the two in. This also makes each pair read lower index,
        // higher index.
        const TItem& lo = A.Index < B.Index ? A : B;
        const TItem& hi = A.Index < B.Index ? B : A;
        if (WallBodiesOverlap(lo.Body, hi.Body)) pairs.emplace_back(lo.Index, hi.Index);
    };
    std::vector<const TItem*> active;
    for (size_t first = 0; first < n;) {
        size_t last = first + 1;
        while (last < n && items[last].Angle - items[last - 1].Angle <= kAngleGap) ++last;
        // One direction: the frame of its first wall, from the middle of
        // the run's walls so that the coordinates stay small.
        const double ref = items[first].Angle, span = items[last - 1].Angle - ref;
        const TPoint2D d{std::cos(ref), std::sin(ref)}, across{-d.Y, d.X};
        // The longest and thickest walls of the run bound how far any two of its walls can lie
        // apart and still overlap.
        double cx = 0, cy = 0, longest = 0, thickest = 0;
        for (size_t k = first; k < last; ++k) {
            const TWallBody& b = items[k].Body;
            cx += (b.P1.X + b.P2.X) / 2, cy += (b.P1.Y + b.P2.Y) / 2;
            longest = std::max(longest, items[k].Length);
            thickest = std::max(thickest, static_cast<double>(b.Thickness));
        }
        cx /= static_cast<double>(last - first), cy /= static_cast<double>(last - first);
        // What a wall's turn from the frame can move a neighbour by.
        const double slack = span * (2 * longest + 2 * thickest) + 10 * static_cast<double>(kEps) + 1e-6 * longest;
        for (size_t k = first; k < last; ++k) {
            TItem& it = items[k];
            const double x1 = it.Body.P1.X - cx, y1 = it.Body.P1.Y - cy, x2 = it.Body.P2.X - cx, y2 = it.Body.P2.Y - cy;
            const double s1 = x1 * d.X + y1 * d.Y, s2 = x2 * d.X + y2 * d.Y;
            // Widened on both sides, so that walls turned slightly from the frame are still tried
            // against each other.
            it.Lo = std::min(s1, s2) - slack, it.Hi = std::max(s1, s2) + slack;
            it.Across = ((x1 + x2) * across.X + (y1 + y2) * across.Y) / 2;
        }
        // Two walls can only overlap with axes closer than half the sum of their thicknesses,
        // which is at most the thickest. Once sorted across, a step wider than that therefore
        // separates lines that cannot interact.
        std::sort(items.begin() + static_cast<std::ptrdiff_t>(first), items.begin() + static_cast<std::ptrdiff_t>(last),
                  [](const TItem& A, const TItem& B) { return A.Across < B.Across; });
        for (size_t lineFirst = first; lineFirst < last;) {
            // One line: walls closer across than the thickest wall.
            size_t lineLast = lineFirst + 1;
            while (lineLast < last && items[lineLast].Across - items[lineLast - 1].Across <= thickest + slack) ++lineLast;
            std::sort(items.begin() + static_cast<std::ptrdiff_t>(lineFirst),
                      items.begin() + static_cast<std::ptrdiff_t>(lineLast),
                      [](const TItem& A, const TItem& B) { return A.Lo < B.Lo; });
            // Must be emptied after the sort above, which moves the items these pointers refer to.
            active.clear();
            for (size_t k = lineFirst; k < lineLast; ++k) {
                const TItem& it = items[k];
                // Items come in order of Lo, so a wall that ends before this one starts cannot
                // reach any later one either.
                std::erase_if(active, [&](const TItem* A) { return A->Hi <= it.Lo; });
                for (const TItem* a : active) tryPair(*a, it);
                active.push_back(&it);
            }
            lineFirst = lineLast;
        }
        first = last;
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

// Starting values for a wall's attributes; fields not named here keep what value-initialisation
// gives them.
TWallRec NewWallAttributes() {
    TWallRec r{};
    r.FaceSpec1 = r.FaceValue1 = r.Attr99 = -1;
    r.FaceSpec2 = r.FaceValue2 = r.Attr111 = -1;
    r.Attr115 = -1;
    r.Attr120 = r.Attr128 = 1;
    return r;
}

// Returns the number of walls added. On a refusal it returns 0 and, if Overlapped is given, stores
// the index of the standing wall there. The marks of columns and struts are cleared even then.
Integer PlaceWallsAlongLine(BuildingModel& Building, Byte LowerLevel, Byte UpperLevel, const TPoint2D& Start,
                            const TPoint2D& End, const TPoint2D& Entered1, const TPoint2D& Entered2,
                            const TWallPlacementSpec& Spec, Integer* Overlapped) {
    TLineFrame f{Start, Pt_Angle(Start.X, Start.Y, End.X, End.Y)};
    const Double theta10 = RadToDeg10(f.Angle);
    // In the line's frame the end lies on the x axis, so its x is the length.
    const Double L = f.Local(End).X, T = Spec.Thickness;

    Byte code = 0, up = UpperLevel, low = LowerLevel;
    Double fe = 0, fs = 0, re = 0, rs = 0, Ht = 0, Hb = 0;
    // A first height range for the whole line, used to choose which members matter; each piece
    // gets its own range later.
    WallHeightRange(Building, 0, Spec.Kind, Start, End, code, fe, fs, re, rs, Ht, Hb, up, low, Spec.RoofThickness, 0, 0,
                    Spec.EaveOffsetWidth, Spec.TopOffset, Spec.BottomOffset, T);
    // Fixed heights replace the found ones with the entered levels plus offsets.
    if (Spec.FixedHeights) {
        Hb = Building.LevelHeight(LowerLevel) + Spec.BottomOffset;
        Ht = Building.LevelHeight(UpperLevel) + Spec.TopOffset;
    }

    std::vector<TBlock> blocks;
    std::vector<TColumnBox> columns;
    // Posts and struts standing beside the wall's height on the line, cut
    // or not: a wall's length runs between the posts its ends meet.
    std::vector<TColumnBox> posts;
    const auto notePost = [&](const TPoint2D& Pos, Double Angle, Double Width, Double Depth, Double Bottom,
                              Double Top) {
        if (!(LessEps(Bottom, Ht, kEps) && LessEps(Hb, Top, kEps)) || !MultipleOf(Angle - theta10, 900)) return;
        Double along = 0, across = 0;
        HalfExtents(Angle, theta10, Width / 2, Depth / 2, along, across);
        const TPoint2D p = f.Local(Pos);
        if (TouchesStrip(p, along, across, L, T)) posts.push_back({p, along, across});
    };
    for (Integer i = 1; i <= Building.Columns.Count(); ++i) {
        TColmRec c = Building.Columns[i];
        c.Mark = 0;
        Building.Columns[i] = c;
        Double cb = Building.LevelHeight(c.FloorLo) + c.Z1, ct = Building.LevelHeight(c.FloorHi) + c.Z2;
        // Must come before the clipping: a post counts here with its full height, even if a beam
        // cuts it short of the wall's top and it no longer divides the wall.
        notePost(c.Pos, c.Angle, c.Width, c.Depth, cb, ct);
        ClipColumnHeights(Building, c.Pos, cb, ct, c.Width > c.Depth ? +c.Width : +c.Depth);
        // A panel is cut by any column sharing some of its height; other walls only by one whose
        // clear height spans them. A column clipped to 25000 cuts a wall with its top at 25000,
        // but not one reaching 28000.
        const bool heightOk = Spec.Kind == kWallPanel ? (cb < Ht && Hb < ct) : (cb <= Hb && Ht <= ct);
        if (!heightOk || !MultipleOf(c.Angle - theta10, 900)) continue;
        Double along = 0, across = 0;
        HalfExtents(c.Angle, theta10, c.Width / 2, c.Depth / 2, along, across);
        const TPoint2D p = f.Local(c.Pos);
        if (OverlapsStrip(p, along, across, L, T)) AddBlock(blocks, {p.X - along, p.X, p.X + along, kSourcePost});
        if (TouchesStrip(p, along, across, L, T)) columns.push_back({p, along, across});
    }
    for (Integer i = 1; i <= Building.Tuka.Count(); ++i) {
        TTukaRec c = Building.Tuka[i];
        c.Mark = 0;
        Building.Tuka[i] = c;
        const Double cb = Building.LevelHeight(c.Floor1) + c.Z1, ct = Building.LevelHeight(c.Floor2) + c.Z2;
        notePost(c.Pos, c.Angle, c.Width, c.Depth, cb, ct);
        // A strut cuts the line as soon as it shares some height with the wall, without clipping,
        // and it is not entered in columns, so it neither replaces a crossing wall nor holds a
        // standing wall's end.
        if (!(LessEps(cb, Ht, kEps) && LessEps(Hb, ct, kEps)) || !MultipleOf(c.Angle - theta10, 900)) continue;
        Double along = 0, across = 0;
        HalfExtents(c.Angle, theta10, c.Width / 2, c.Depth / 2, along, across);
        const TPoint2D p = f.Local(c.Pos);
        if (OverlapsStrip(p, along, across, L, T)) AddBlock(blocks, {p.X - along, p.X, p.X + along, kSourcePost});
    }

    // Walls already standing across or along the line.
    int startCount = 0, startStrict = 0, endCount = 0, endStrict = 0;
    Double startLo = 0, startHi = 0, endLo = 0, endHi = 0;
    bool parallelEndAtStart = false, parallelEndAtEnd = false;
    for (Integer i = 1; i <= Building.Walls.Count(); ++i) {
        const TWallRec w = Building.Walls[i];
        const Double wb = Building.LevelHeight(w.FloorLo) + w.Z1, wt = Building.LevelHeight(w.FloorHi) + w.Z2;
        const Double a10 = RadToDeg10(Pt_Angle(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y));
        if (!(LessEps(wb, Ht, kEps) && LessEps(Hb, wt, kEps)) || !MultipleOf(a10 - theta10, 900)) continue;
        const bool parallel = MultipleOf(a10 - theta10, 1800);
        // Noted before the span test below, because a wall that just ends at Start covers none of
        // the line and is skipped there.
        if (parallel && (Pt_Near(w.P1, Start) || Pt_Near(w.P2, Start))) parallelEndAtStart = true;
        if (parallel && (Pt_Near(w.P1, End) || Pt_Near(w.P2, End))) parallelEndAtEnd = true;
        const Double len = Pt_Dist(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y);
        const Double along = parallel ? len / 2 : w.Thickness / 2, across = parallel ? w.Thickness / 2 : len / 2;
        const TPoint2D c = f.Local(Pt_Mid(w.P1, w.P2));
        const Double lo = c.X - along, hi = c.X + along;
        if (!(LessEps(0, hi, kEps) && LessEps(lo, L, kEps))) continue;
        const Double bottomEdge = c.Y - across, topEdge = c.Y + across;
        const bool strictAcross = LessEps(bottomEdge, T / 2, kEps) && LessEps(-T / 2, topEdge, kEps);
        if (!parallel) {
            // When a column stands within the crossing wall, the column's own interval does the
            // cutting.
            if (strictAcross && !HoldsColumn(columns, lo, hi)) AddBlock(blocks, {lo, c.X, hi, kSourceWall});
            continue;
        }
        // A parallel wall at least as thick as the new one on both sides fills that stretch
        // completely and cuts it like a post.
        if (LessEqEps(bottomEdge, -T / 2, kEps) && GreaterEqEps(topEdge, T / 2, kEps)) {
            AddBlock(blocks, {lo, c.X, hi, kSourceWall});
            continue;
        }
        const bool touching = LessEqEps(bottomEdge, T / 2, kEps) && LessEqEps(-T / 2, topEdge, kEps);
        if (!touching) continue;
        // A parallel wall covering only part of the thickness does not cut. If it runs out past an
        // end of the line it is counted there, and one longer than the line counts at both ends.
        if (LessEps(lo, 0, kEps)) {
            if (startCount == 0 || lo < startLo) startLo = lo;
            if (startCount == 0 || hi > startHi) startHi = hi;
            ++startCount;
            if (strictAcross) ++startStrict;
        }
        if (GreaterEps(hi, L, kEps)) {
            if (endCount == 0 || lo < endLo) endLo = lo;
            if (endCount == 0 || hi > endHi) endHi = hi;
            ++endCount;
            if (strictAcross) ++endStrict;
        }
    }

    Double s = 0, e = L;
    // A single side wall from -3000 to 500 draws the start back to -3000, unless a parallel wall
    // already ends at the entered point. Two that both overlap the thickness do the same; any
    // other group puts the start where the last of them ends.
    if (startCount == 1) {
        if (!parallelEndAtStart) s = startLo;
    } else if (startCount == 2 && startStrict == 2) {
        s = startLo;
    } else if (startCount > 0) {
        s = startHi;
    } else {
        bool found = false;
        Double best = 0;
        // With no side wall, the start goes to the far face of a crossing wall there: one covering
        // -600 to 600 gives 600.
        for (const TBlock& b : blocks)
            if (b.Source == kSourceWall && LessEqEps(b.Lo, 0, kEps) && GreaterEqEps(b.Hi, -T, kEps) &&
                (!found || b.Hi > best))
                best = b.Hi, found = true;
        if (found) s = best;
    }
    if (endCount == 1) {
        if (!parallelEndAtEnd) e = endHi;
    } else if (endCount == 2 && endStrict == 2) {
        e = endHi;
    } else if (endCount > 0) {
        e = endLo;
    } else {
        bool found = false;
        Double best = 0;
        // The mirror case takes the nearest face: with L 36400 and a crossing wall from 35800 to
        // 37000, the end becomes 35800.
        for (const TBlock& b : blocks)
            if (b.Source == kSourceWall && GreaterEqEps(b.Hi, L, kEps) && LessEqEps(b.Lo, L + T, kEps) &&
                (!found || b.Lo < best))
                best = b.Lo, found = true;
        if (found) e = best;
    }
    // An interval without width closes the line at each end. If a post or crossing wall already
    // covers the spot, AddBlock drops it, and that member's face and axis bound the wall instead
    // of the entered point.
    AddBlock(blocks, {s, f.Local(Entered1).X, s, kSourcePost});
    AddBlock(blocks, {e, f.Local(Entered2).X, e, kSourcePost});
    // Neighbours in this order bound the pieces, so the list must not change once pieces holds
    // indices into it.
    std::stable_sort(blocks.begin(), blocks.end(), [](const TBlock& a, const TBlock& b) { return a.Lo < b.Lo; });

    // Standing walls that end on a column of this line keep that end: the
    // new wall's face would pull them off the column.
    std::vector<TKeptEnd> kept;
    for (Integer i = 1; i <= Building.Walls.Count(); ++i) {
        const TWallRec w = Building.Walls[i];
        for (const bool first : {true, false}) {
            const TPoint2D at = first ? w.P1 : w.P2;
            const TPoint2D q = f.Local(at);
            for (const TColumnBox& c : columns)
                if (LessEqEps(std::fabs(q.X - c.Centre.X), c.Along, kEps) &&
                    LessEqEps(std::fabs(q.Y - c.Centre.Y), c.Across, kEps)) {
                    kept.push_back({i, first, at});
                    break;
                }
        }
    }

    // The pieces long enough to hold a wall. A piece with both ends in one
    // post (one that stops short of the wall's top, say) would be a wall
    // of no length from that post to itself: it is none.
    std::vector<size_t> pieces;
    for (size_t i = 0; i + 1 < blocks.size(); ++i)
        if (GreaterEqEps(blocks[i + 1].Lo - blocks[i].Hi, kMinPiece, kEps) &&
            !WithinColumn(posts, blocks[i].Hi, blocks[i + 1].Lo))
            pieces.push_back(i);

    // Every piece with its heights first: a piece that would stand in a
    // standing wall refuses the whole entry before anything changes.
    struct TPiece {
        TPoint2D P1, P2, AxisStart, AxisEnd;
        bool StudStart = false, StudEnd = false;
        Byte Code = 0, Upper = 0, Lower = 0;
        Double FaceEnd = 0, FaceStart = 0, RoofEnd = 0, RoofStart = 0, Top = 0, Bottom = 0;
    };
    std::vector<TPiece> placed;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const TBlock& a = blocks[pieces[k]];
        const TBlock& b = blocks[pieces[k] + 1];
        TPiece q;
        // The wall runs from face to face, while the stud spacing is given the centres of the
        // bounding members.
        q.P1 = f.Plan(a.Hi);
        q.P2 = f.Plan(b.Lo);
        q.AxisStart = f.Plan(a.Axis);
        q.AxisEnd = f.Plan(b.Axis);
        // Only the outermost pieces can get end studs, the first at its start and the last at its
        // end.
        q.StudStart = k == 0 && Spec.StudAtStart;
        q.StudEnd = k + 1 == pieces.size() && Spec.StudAtEnd;
        if (Spec.Kind == kWallGable || Spec.Kind == kWallPanel) AdjustSlopedWallEnds(Building, q.P1, q.P2, Ht, Hb);
        // Set again for each piece, since the height finder takes the levels by reference and the
        // wall is stored with what it leaves in them.
        q.Upper = UpperLevel;
        q.Lower = LowerLevel;
        WallHeightRange(Building, 0, Spec.Kind, q.P1, q.P2, q.Code, q.FaceEnd, q.FaceStart, q.RoofEnd, q.RoofStart,
                        q.Top, q.Bottom, q.Upper, q.Lower, Spec.RoofThickness, 0, 0, Spec.EaveOffsetWidth,
                        Spec.TopOffset, Spec.BottomOffset, T);
        if (Spec.FixedHeights) {
            q.Upper = UpperLevel;
            q.Lower = LowerLevel;
            q.Bottom = Hb;
            q.Top = Ht;
        }
        // A piece without height makes no wall, nor does a gable piece for which the height finder
        // returned code 0.
        if (!LessEps(q.Bottom, q.Top, kEps) || (Spec.Kind == kWallGable && q.Code == 0)) continue;
        if (const Integer standing = OverlappingWall(Building, {q.P1, q.P2, T, q.Bottom, q.Top})) {
            if (Overlapped) *Overlapped = standing;
            return 0;
        }
        placed.push_back(q);
    }
    // Nothing left between the walls already there: the entry lies in one.
    if (placed.empty() && Overlapped)
        *Overlapped = OverlappingWall(Building, {Start, End, T, Hb, Ht});

    Integer added = 0;
    for (const TPiece& q : placed) {
        TPoint2D p1 = q.P1, p2 = q.P2;
        const TPoint2D axisStart = q.AxisStart, axisEnd = q.AxisEnd;
        const bool studStart = q.StudStart, studEnd = q.StudEnd;
        const Byte pc = q.Code, pu = q.Upper, pl = q.Lower;
        const Double pfe = q.FaceEnd, pfs = q.FaceStart, pre = q.RoofEnd, prs = q.RoofStart, top = q.Top,
                     bottom = q.Bottom;
        // Linking takes the ends by reference, hence the copies; the record below uses them as
        // they are afterwards.
        LinkEnds_Wall(Building, p1, p2, T / 2, bottom, top);
        // Repeated after each linking, as each could move these ends again. The stored indices
        // stay valid because new walls are added at the end of the table.
        for (const TKeptEnd& k : kept) {
            TWallRec w = Building.Walls[k.Wall];
            if (k.First) w.P1 = k.At;
            else w.P2 = k.At;
            Building.Walls[k.Wall] = w;
        }

        TWallRec r = Spec.Attributes;
        r.WallType = Spec.Kind;
        r.Thickness = T;
        r.FloorLo = pl;
        r.FloorHi = pu;
        // Stored relative to the piece's own levels: a bottom at 5300 on a level at 5000 gives
        // 300. WallBodyOf adds the level back.
        r.Z1 = bottom - Building.LevelHeight(pl);
        r.Z2 = top - Building.LevelHeight(pu);
        r.P1 = p1;
        r.P2 = p2;
        const bool reversed = RadToDeg10(Pt_Angle(p1.X, p1.Y, p2.X, p2.Y)) != theta10;
        AddWall(Building, r, Spec.BracePatterns, true, Spec.Outline);
        // The wall just added is the last one; the framing calls below find it by this index.
        const Integer wi = Building.Walls.Count();
        // Not in the direct-multiplier switch the page's attributes carry.
        SetWallExteriorSide(Building.Walls[wi],
                            reversed ? static_cast<Byte>(Spec.ExteriorSide == 0 ? 1 : 0) : Spec.ExteriorSide);
        const TWallRec w = Building.Walls[wi];

        // The lintel lies along the bottom of a hanging wall, so its height is the wall's Z1 above
        // the lower level.
        if (Spec.Kind == kWallHanging && Spec.LintelOn)
            PlaceOpeningMember(Building, 1, 0, wi, -1, w.P1, w.P2, w.FloorLo, w.FloorLo, w.Z1, 0, 0,
                               Spec.LintelMaterial, Spec.LintelWidthCode, Spec.LintelDepthCode, Spec.LintelNotch, 0, 0);
        // The sill's top is the wall's top, converted to the lower level: an upper level at 33000
        // with Z2 -17000 over a lower level at 5000 gives 11000.
        if ((Spec.Kind == kWallWaist || Spec.Kind == kWallBalcony) && Spec.SillOn)
            PlaceOpeningMember(Building, 2, 0, wi, -1, w.P1, w.P2, w.FloorLo, w.FloorLo,
                               Building.LevelHeight(w.FloorHi) + w.Z2 - Building.LevelHeight(w.FloorLo), 0, 0,
                               Spec.SillMaterial, Spec.SillWidthCode, Spec.SillDepthCode, Spec.SillNotch, 0, 0);
        // Gable studs are their own kind and get no end studs; a panel gets neither studs nor
        // braces.
        if (Spec.Kind == kWallGable)
            WallFramingStep(Building, 5, wi, Spec.GridStart, axisStart, axisEnd, Spec.SpacingMode, Spec.StudMaterial,
                            Spec.StudWidthCode, Spec.StudDepthCode, Spec.Pitch, Spec.Count, Spec.TopFlag,
                            Spec.BottomFlagA, Spec.BottomFlagB, false, false);
        else if (Spec.Kind != kWallPanel)
            WallFramingStep(Building, 0, wi, Spec.GridStart, axisStart, axisEnd, Spec.SpacingMode, Spec.StudMaterial,
                            Spec.StudWidthCode, Spec.StudDepthCode, Spec.Pitch, Spec.Count, Spec.TopFlag,
                            Spec.BottomFlagA, Spec.BottomFlagB, studStart, studEnd);
        if (Spec.Kind != kWallPanel)
            RegenerateWallFramingKind7(Building, wi, Spec.BracePatterns, Spec.BraceMaterial, Spec.BraceWidthCode,
                                       Spec.BraceDepthCode);
        // Relies on the numeric order of the wall kinds: those up to the hanging wall, and the
        // gable, can have a member along the top.
        if (Spec.Kind <= kWallHanging || Spec.Kind == kWallGable) {
            const TWallHeadMember head = WallHeadMember(Spec.Kind == kWallGable, pc);
            if (head.Mode != 0) {
                const Double base = Building.LevelHeight(w.FloorLo);
                // The finder's heights are absolute and the helper wants them above the lower
                // level. The start height belongs to P1, the end height to P2.
                const Double h1 = (head.Alternate ? pfs : prs) - base, h2 = (head.Alternate ? pfe : pre) - base;
                WallFramingHelper(Building, head.Mode, wi, w.P1, w.P2, w.FloorLo, h1, h2, Spec.HeadMaterial,
                                  Spec.HeadWidthCode, Spec.HeadDepthCode);
            }
        }
        ++added;
    }
    return added;
}
