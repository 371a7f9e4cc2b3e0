/*
 * Puts work items into the order in which they receive serial numbers and prepares the perimeter
 * outlines that steer it. BuildPerimeterLoops copies a storey's outlines into closed loops, which
 * SimplifyPerimeterLoops can straighten; OrderForNumbering snaps the item coordinates and runs
 * TOrdering, which hands out rising order values pass by pass and finally sorts by them.
 * OrderAlongEave is a separate route that sorts by position along one line. Corner, axis and turn
 * come from gNumberingSettings, so that must be filled first. Both routes overwrite the item
 * coordinates, after which only Index leads back to the record.
 */
#include "model/numbering/numbering_order.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/numbering/numbering_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"

namespace {

constexpr Double cSnap = 5000;  // 50 mm
constexpr Extended cEps = 1e-4L;

double& Coord(TPoint2D& p, int c) { return c == 0 ? p.X : p.Y; }
double Coord(const TPoint2D& p, int c) { return c == 0 ? p.X : p.Y; }
double Coord(const TNumberingItem& it, int c) { return c == 0 ? it.X : it.Y; }

int8_t CornerSign(int c) { return c == 0 ? gNumberingSettings.CornerSignX : gNumberingSettings.CornerSignY; }

// True when b comes before a in raster order along the axis (the test that
// decides whether the running first candidate is replaced).
template <class P>
bool TakesOver(const P& a, const P& b, int axis) {
    // The coordinate across the rows (c1) decides before the one along them (c2). With axis 0,
    // both corner signs +1 and a = (90000, 0), b = (0, 20000) loses because its Y is larger, while
    // b = (40000, 0) wins on X.
    const int c1 = 1 - axis, c2 = axis;
    const int8_t d = SignOf(Coord(b, c1) - Coord(a, c1));
    if (d == CornerSign(c1)) return false;
    if (d != 0) return true;
    // A full tie gives sign 0, which differs from either corner sign, so of two coinciding points
    // b wins.
    return SignOf(Coord(b, c2) - Coord(a, c2)) != CornerSign(c2);
}

// Pulls coordinates within 50 mm of each other together, the values moving
// as the sweep goes: in index order each value takes every other value
// within 50 mm of it along. Values of one position move as one, so each
// coordinate keeps its distinct values in a map and its items in groups.
template <class Get>
void SnapTogether(size_t n, Get get) {
    // X and Y are snapped independently, so a point can take its X from one neighbour and its Y
    // from another.
    for (int c = 0; c < 2; ++c) {
        std::vector<size_t> parent(n), size(n, 1);
        std::vector<double> value(n);
        std::map<double, size_t> groups;  // distinct value -> its group
        for (size_t i = 0; i < n; ++i) {
            const double v = get(i, c);
            const auto [at, fresh] = groups.try_emplace(v, i);
            parent[i] = fresh ? i : at->second;
            if (!fresh) ++size[at->second];
            value[i] = v;
        }
        // Finds the head of a group, shortening the path on the way so that later lookups stay
        // quick.
        const auto root = [&parent](size_t i) {
            while (parent[i] != i) i = parent[i] = parent[parent[i]];
            return i;
        };
        // The result depends on index order: 0, 4000, 8000 becomes 0, 0, 8000, because 8000 is out
        // of reach of 0, but 4000, 0, 8000 becomes 4000 three times.
        for (size_t j = 0; j < n; ++j) {
            size_t r = root(j);
            const double a = value[r];
            // One model unit around the band holds every value the test can take.
            auto it = groups.lower_bound(a - cSnap - 1);
            while (it != groups.end() && it->first <= a + cSnap + 1) {
                const double b = it->first;
                // The map window is one unit too wide on both sides, so the real test is made
                // here; a gap of exactly 5000 still merges.
                if (b == a || !LessEqEps(std::fabs(a - b), cSnap, cEps)) {
                    ++it;
                    continue;
                }
                size_t other = it->second;
                it = groups.erase(it);
                // The bigger group stays the head to keep the trees shallow, but the merged value
                // is a whichever side wins. As the head may have changed, the map entry of a has
                // to be pointed at it again.
                if (size[other] > size[r]) std::swap(other, r);
                parent[other] = r;
                size[r] += size[other];
                value[r] = a;
                groups[a] = r;
            }
        }
        for (size_t i = 0; i < n; ++i) get(i, c) = value[root(i)];
    }
}

struct TState {
    Byte Status = 0;  // 0 idle, 1 pending, 2 ordered
    Integer Order = 0;
};

// Good for a single Run: the final swap reorders fItems but not fStates, so afterwards the two no
// longer match by index. Loops and items are held by reference and must outlive the object.
class TOrdering {
public:
    TOrdering(const TPerimeterLoops& loops, TNumberingItems& items)
        : fLoops(loops), fItems(items), fStates(items.size()) {}

    void Run() {
        const TNumberingSettings& s = gNumberingSettings;
        Integer c = 0;
        if (s.OuterSearch == 1) {
            AlongPerimeters(c);
        } else if (s.OuterSearch == 2) {
            // Counting from the item count puts the perimeter members behind all others: of 5
            // items, 2 on the perimeter get 6 and 7, and the other 3 get 1 to 3 from c.
            Integer outer = static_cast<Integer>(fItems.size());
            AlongPerimeters(outer);
        }
        if (s.AlignDirections) {
            const Double first = s.SearchAxis == 0 ? 0 : 900, second = s.SearchAxis == 0 ? 900 : 0;
            // Members in the row direction come first, then those at right angles with the rows
            // turned to match. Marking is repeated before each pass because KeepDirectionClass
            // sets the other classes idle. Diagonal members (450 and 1350) wait for the general
            // passes below.
            MarkInsidePending();
            KeepDirectionClass(first);
            RasterOrder(c, first == 0 ? 0 : 1);
            MarkInsidePending();
            KeepDirectionClass(second);
            RasterOrder(c, second == 0 ? 0 : 1);
        }
        MarkInsidePending();
        RasterOrder(c, s.SearchAxis);
        // Picks up the items that no loop encloses, so that none reaches the sort with order 0.
        MarkAllPending();
        RasterOrder(c, s.SearchAxis);

        std::vector<size_t> idx(fItems.size());
        for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
        std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return fStates[a].Order < fStates[b].Order; });
        TNumberingItems sorted;
        sorted.reserve(fItems.size());
        for (size_t i : idx) sorted.push_back(fItems[i]);
        fItems.swap(sorted);
    }

private:
    void AlongPerimeters(Integer& counter) {
        for (const TPerimeterLoop& loop : fLoops) {
            const int32_t n = loop.Count();
            for (int32_t j = 0; j < n; ++j) {
                // Index j + 1 is valid on the last edge too, thanks to the closing copy of the
                // first point.
                const TPoint2D a = loop.Points[static_cast<size_t>(j)], b = loop.Points[static_cast<size_t>(j) + 1];
                for (size_t i = 0; i < fItems.size(); ++i) {
                    // An item ordered on an earlier edge stays with it, so one near a corner
                    // belongs to the edge that reaches it first.
                    if (fStates[i].Status == 2) continue;
                    const double d = DistancePointSegment(a.X, a.Y, b.X, b.Y, fItems[i].X, fItems[i].Y);
                    fStates[i].Status = LessEps(d, cSnap, cEps) ? 1 : 0;
                }
                // Takes the pending items by distance from the edge's start a, the lower index
                // first on a tie. Items lying 30000 and 10000 along the edge are ordered 10000,
                // then 30000.
                for (;;) {
                    double best = 2147483647.0;
                    size_t pick = fItems.size();
                    for (size_t i = 0; i < fItems.size(); ++i) {
                        if (fStates[i].Status != 1) continue;
                        const double d = Pt_Dist(a.X, a.Y, fItems[i].X, fItems[i].Y);
                        if (LessEps(d, best, cEps)) best = d, pick = i;
                    }
                    if (pick == fItems.size()) break;
                    fStates[pick].Order = ++counter;
                    fStates[pick].Status = 2;
                }
            }
        }
    }

    void MarkAllPending() {
        for (TState& s : fStates)
            if (s.Status == 0) s.Status = 1;
    }

    void MarkInsidePending() {
        // Without a perimeter search the loops play no part, and every item not yet ordered is
        // marked.
        if (gNumberingSettings.OuterSearch == 0) {
            MarkAllPending();
            return;
        }
        for (size_t i = 0; i < fItems.size(); ++i) {
            if (fStates[i].Status == 2) continue;
            fStates[i].Status = 0;
            const TPoint2D p{fItems[i].X, fItems[i].Y};
            for (const TPerimeterLoop& loop : fLoops)
                if (loop.Count() > 0 && Poly_PointInside(p, loop.Points.data(), loop.Count()) != 0) {
                    fStates[i].Status = 1;
                    break;
                }
        }
    }

    // Dropped items only go idle, so a later marking pass can bring them back.
    void KeepDirectionClass(Double d) {
        for (size_t i = 0; i < fItems.size(); ++i)
            if (fStates[i].Status == 1 && !EqualEps(fItems[i].DirClass, d, cEps)) fStates[i].Status = 0;
    }

    // The pending items from the layout corner row by row, those of one
    // position in falling index order. The snapped coordinates lie 50 mm
    // apart or together, so the sign tests of TakesOver order them exactly.
    void RasterOrder(Integer& counter, int axis) {
        const int c1 = 1 - axis, c2 = axis;
        std::vector<size_t> pending;
        // The backward collection and the stable sort together produce the falling index order of
        // ties; changing either one alone alters the numbering.
        for (size_t i = fItems.size(); i-- > 0;)
            if (fStates[i].Status == 1) pending.push_back(i);
        // Multiplying by the corner sign makes a smaller key mean nearer to the corner. For A (0,
        // 0), B (60000, 0) and C (0, 60000) with both signs +1, axis 0 gives A, B, C and axis 1
        // gives A, C, B. With CornerSignX at -1, axis 0 gives B, A, C.
        const auto key = [&](size_t i, int c) { return Coord(fItems[i], c) * CornerSign(c); };
        std::stable_sort(pending.begin(), pending.end(), [&](size_t a, size_t b) {
            const double a1 = key(a, c1), b1 = key(b, c1);
            if (a1 != b1) return a1 < b1;
            return key(a, c2) < key(b, c2);
        });
        for (size_t i : pending) {
            fStates[i].Order = ++counter;
            fStates[i].Status = 2;
        }
    }

    const TPerimeterLoops& fLoops;
    TNumberingItems& fItems;
    std::vector<TState> fStates;
};

}  // namespace

// Rounds an angle of 0 or more to the nearest 45 degrees and folds opposite directions together:
// 300 gives 525 / 450 = 1, and 2100 gives 2325 / 450 = 5, which is 1 modulo 4, so both are class
// 450. 1780 wraps round to class 0.
Integer DirectionClass(Integer Angle) { return ((Angle + 225) / 450) % 4 * 450; }

Integer DirectionClassOfLine(const TPoint2D& Start, const TPoint2D& End) {
    return DirectionClass(RadToDeg10(Pt_Angle(Start.X, Start.Y, End.X, End.Y)));
}

void BuildPerimeterLoops(BuildingModel& Building, Byte Storey, TPerimeterLoops& Loops) {
    Loops.clear();
    const TNumberingSettings& s = gNumberingSettings;
    const auto& t = Building.Perimeters;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TPerimeterRec r = t[i];
        if (r.Floor != Storey || r.RegionKind != kRegionPerimeter) continue;
        // Keeps the index into Outline within 0 to 40 whatever count the record holds.
        const int32_t n = std::clamp<int32_t>(+r.PointCount, 0, 41);
        if (n == 0) continue;
        TPerimeterLoop loop;
        for (int32_t k = 0; k < n; ++k) loop.Points.push_back(r.Outline[static_cast<size_t>(k)]);
        loop.Points.push_back(loop.Points[0]);
        Loops.push_back(std::move(loop));
    }
    const int c1 = 1 - s.SearchAxis, c2 = s.SearchAxis;
    for (TPerimeterLoop& loop : Loops) {
        std::vector<TPoint2D>& p = loop.Points;
        const int32_t n = loop.Count();
        // Reversing only points 1 to n - 1 flips the turn while the first point and its closing
        // copy stay valid: A B C D A becomes A D C B A.
        if (Poly_Orientation(p.data(), n) != s.OuterTurn) std::reverse(p.begin() + 1, p.begin() + n);
        int32_t st = 0;
        for (int32_t k = 1; k < n; ++k)
            if (TakesOver(p[static_cast<size_t>(st)], p[static_cast<size_t>(k)], s.SearchAxis)) st = k;
        // Only the n distinct points rotate, so the closing copy has to be renewed: A B C D A with
        // st = 2 becomes C D A B C.
        if (st != 0) {
            std::rotate(p.begin(), p.begin() + st, p.begin() + n);
            p[static_cast<size_t>(n)] = p[0];
        }
    }
    for (size_t i = 0; i + 1 < Loops.size(); ++i)
        for (size_t j = i + 1; j < Loops.size(); ++j) {
            const TPoint2D a = Loops[i].Points[0], b = Loops[j].Points[0];
            const int8_t d = SignOf(Coord(b, c1) - Coord(a, c1));
            bool swap;
            if (d == CornerSign(c1)) swap = false;
            else if (d != 0) swap = true;
            else swap = SignOf(Coord(b, c2) - Coord(a, c2)) == CornerSign(c2);
            if (swap) std::swap(Loops[i], Loops[j]);
        }
}

void SimplifyPerimeterLoops(TPerimeterLoops& Loops) {
    const TNumberingSettings& s = gNumberingSettings;
    // A reference point beyond the layout corner: on each axis it lies on the low side for sign +1
    // and far out on the high side for -1.
    const TPoint2D r{s.CornerSignX == 1 ? -99999.0 : 2147483647.0, s.CornerSignY == 1 ? -99999.0 : 2147483647.0};
    for (TPerimeterLoop& loop : Loops) {
        const int32_t n = loop.Count();
        if (n == 0) continue;
        std::vector<TPoint2D>& p = loop.Points;
        // Snapping moves vertices but removes none, so a collapsed jog leaves coinciding points
        // and the count stays the same. The closing copy is not snapped and is therefore set again
        // afterwards.
        SnapTogether(static_cast<size_t>(n), [&p](size_t i, int c) -> double& { return Coord(p[i], c); });
        p[static_cast<size_t>(n)] = p[0];
        int32_t st = 0;
        double best = Pt_Dist(p[0].X, p[0].Y, r.X, r.Y);
        for (int32_t k = 1; k < n; ++k) {
            const double d = Pt_Dist(p[static_cast<size_t>(k)].X, p[static_cast<size_t>(k)].Y, r.X, r.Y);
            // Only a clearly smaller distance moves the start, so the earlier of two equally near
            // vertices keeps it.
            if (LessEps(d, best, cEps)) best = d, st = k;
        }
        std::rotate(p.begin(), p.begin() + st, p.begin() + n);
        p[static_cast<size_t>(n)] = p[0];
    }
}

void FreePerimeterLoops(TPerimeterLoops& Loops) { Loops.clear(); }

void OrderForNumbering(const TPerimeterLoops& Loops, TNumberingItems& Items) {
    // Must come before Run: RasterOrder compares coordinates exactly and relies on the members of
    // one row sharing the same value.
    SnapTogether(Items.size(), [&Items](size_t i, int c) -> double& { return c == 0 ? Items[i].X : Items[i].Y; });
    TOrdering(Loops, Items).Run();
}

// Turning the items by -Angle about Start lays the eave along X, so X becomes the distance along
// it and Y the offset from it. Items at 3000 and 1000 are ordered 1000, 3000, or the other way
// round when OuterTurn is -1. Equal X falls back to rising Y in both cases.
void OrderAlongEave(const TPoint2D& Start, TNumberingItems& Items, Double Angle) {
    for (TNumberingItem& it : Items) {
        const TPoint2D q = Pt_RotateAbout({it.X, it.Y}, Start, -Angle);
        it.X = q.X;
        it.Y = q.Y;
    }
    const bool falling = gNumberingSettings.OuterTurn == -1;
    // Plain exchange sorting copes with comparisons that use a tolerance; std::sort would require
    // a strict weak ordering, which near-equality does not guarantee.
    for (size_t i = 0; i + 1 < Items.size(); ++i)
        for (size_t j = i + 1; j < Items.size(); ++j) {
            const TNumberingItem& a = Items[i];
            const TNumberingItem& b = Items[j];
            bool swap = falling ? LessEps(a.X, b.X, cEps) : GreaterEps(a.X, b.X, cEps);
            if (EqualEps(a.X, b.X, cEps)) swap = GreaterEps(a.Y, b.Y, cEps);
            if (swap) std::swap(Items[i], Items[j]);
        }
}
