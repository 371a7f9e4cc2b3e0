/*
 * Sorts, thins out, offsets, rotates, searches and compares lists of 2D and 3D points, where each
 * point has an integer tag at the same index of a parallel array. The templates do the work on the
 * raw items and tags, and the members of both list classes pass in their own arrays and count.
 * Steps that shorten a list either return the new count for the member to store or lower it
 * through a reference. A closed ring repeats its first point at the end, so n points make n - 1
 * edges.
 */
#include "geometry/point_lists.h"

#include <algorithm>

#include "geometry/geometry_routines.h"
#include "geometry/point_sort.h"

namespace {

// Lift gives 2D points Z 0 and passes 3D points through, so DropCollinear can compare directions
// in 3D for either list.
TPoint3D Lift(const TPoint2D& p) { return {p.X, p.Y, 0}; }
const TPoint3D& Lift(const TPoint3D& p) { return p; }
bool SamePoint(const TPoint2D& a, const TPoint2D& b) { return Point2DEqualEps(a, b, GeomEps); }
bool SamePoint(const TPoint3D& a, const TPoint3D& b) { return Point3DEqualEps(a, b, GeomEps); }

TPoint3D UnitBetween(const TPoint3D& a, const TPoint3D& b) {
    TPoint3D u;
    Vec3UnitBetween(a, b, u);
    return u;
}

// The sort shared by both point lists: exchange sort on the projections,
// optionally merging points of equal projection into the first one met.
template <class T>
int32_t SortByKeys(T* items, int32_t* tags, std::vector<double>& key, int32_t count, bool merge) {
    // m holds the starting count while merges lower count; once i reaches the lowered end, the
    // inner loop simply has nothing to do.
    int32_t m = count;
    for (int32_t i = 0; i <= m - 2; ++i) {
        int32_t j = i + 1;
        while (j <= count - 1) {
            // Only the projections are compared, so points far apart across the direction merge
            // too: sorting along X turns (0, 0) and (0, 5) into one point.
            if (merge && EqualEps(key[j], key[i], GeomEps)) {
                if (tags[i] == 0) tags[i] = tags[j];
                // The last entry fills the gap and j stays put, because the entry moved in has not
                // been compared with entry i yet.
                key[j] = key[count - 1];
                items[j] = items[count - 1];
                tags[j] = tags[count - 1];
                --count;
            } else {
                if (key[j] < key[i]) {
                    std::swap(key[i], key[j]);
                    std::swap(items[i], items[j]);
                    std::swap(tags[i], tags[j]);
                }
                ++j;
            }
        }
    }
    return count;
}

// Compares each point with the last one kept, so a run of equal points shrinks to its first
// position but takes the tag of its last: P, P, Q with tags 1, 2, 3 become P, Q with tags 2, 3.
template <class T>
int32_t RemoveDups(T* items, int32_t* tags, int32_t count) {
    if (count < 1) return count;
    int32_t a = 0;
    for (int32_t b = 1; b < count; ++b) {
        if (!SamePoint(items[b], items[a])) {
            ++a;
            items[a] = items[b];
        }
        tags[a] = tags[b];
    }
    return a + 1;
}

// Offsets the moved edges of a closed ring and recomputes its corners in plan.
template <class T>
void InflateRing(T* p, int32_t n, const double* d) {
    // All edges are offset before any corner moves, since each needs the old position of both its
    // ends. d[i] belongs to the edge from p[i] to p[i + 1].
    std::vector<TLine3D> moved(n - 1);
    for (int32_t i = 0; i <= n - 2; ++i) {
        double x1, y1, x2, y2;
        OffsetSegment2D(p[i].X, p[i].Y, p[i + 1].X, p[i + 1].Y, -d[i], x1, y1, x2, y2);
        moved[i] = {{x1, y1, 0}, {x2, y2, 0}};
    }
    // Corner 0 lies between the closing edge and the first edge, so the walk starts with the
    // closing one as predecessor.
    TLine3D prev = moved[n - 2];
    for (int32_t i = 0; i <= n - 2; ++i) {
        const TLine3D cur = moved[i];
        double x = 0, y = 0;
        // On result 255 the corner stays where it was. Only X and Y are written, so a 3D corner
        // keeps its height.
        if (IntersectLineRecs2D(prev, cur, x, y) != 255) p[i].X = x, p[i].Y = y;
        prev = cur;
    }
    p[n - 1] = p[0];
}

// The last item is taken as the repeat of the first and is rewritten after the turn: A B C A with
// index 1 becomes B C A B. Index 0, the closing point and anything out of range change nothing.
template <class T>
void RotateRing(T* items, int32_t* tags, int32_t count, int32_t index) {
    if (index <= 0 || index >= count - 1) return;
    int32_t n = count - 1;
    std::vector<T> it(items, items + n);
    std::vector<int32_t> tg(tags, tags + n);
    for (int32_t k = 0; k < n; ++k) {
        items[k] = it[(index + k) % n];
        tags[k] = tg[(index + k) % n];
    }
    items[n] = items[0];
    tags[n] = tags[0];
}

// Collinear-point removal shared by both point lists: the middle one of
// three collinear points goes (through the list's own Delete, which lowers
// count), and a closed ring whose seam lies on a straight run loses its
// closing corner.
template <class T, class List>
void DropCollinear(List& list, std::vector<T>& items, std::vector<int32_t>& tags, int32_t& count) {
    if (count < 3) return;
    int32_t a = 0, b = 1;
    TPoint3D d1 = UnitBetween(Lift(items[0]), Lift(items[1]));
    while (a <= count - 3) {
        TPoint3D d2 = UnitBetween(Lift(items[b]), Lift(items[b + 1]));
        // Only equal directions count as straight; a run that doubles back has the opposite
        // direction and keeps its turning point. After a deletion d1 still holds, as the next
        // point lies in the same direction from a.
        if (Point3DEqualEps(d1, d2, GeomEps)) {
            if (tags[a] == 0) tags[a] = tags[b];
            list.Delete(b);
        } else {
            d1 = d2, ++a, ++b;
        }
    }
    // Five points are four corners, so at least a triangle is left after the seam corner goes.
    if (count >= 5 && SamePoint(items[count - 1], items[0])) {
        TPoint3D e1 = UnitBetween(Lift(items[0]), Lift(items[1]));
        TPoint3D e2 = UnitBetween(Lift(items[count - 2]), Lift(items[count - 1]));
        if (Point3DEqualEps(e1, e2, GeomEps)) {
            // The corner before the seam becomes the start and, once count drops, also the end, so
            // the ring stays closed: (1,0) (2,0) (2,2) (0,2) (0,0) (1,0) becomes (0,0) (2,0) (2,2)
            // (0,2) (0,0).
            items[0] = items[count - 2];
            if (tags[count - 2] != 0) tags[0] = tags[count - 2];
            --count;
        }
    }
}

// Last point within GeomEps + d of (x, y) in plan, the nearest one winning.
template <class T>
bool FindNearIn(const T* items, int32_t count, int32_t& index, double x, double y, double d) {
    index = -1;
    Extended limit = GeomEps + d;
    bool found = false;
    for (int32_t i = count - 1; i >= 0; --i) {
        double dist = Distance2D(items[i].X, items[i].Y, x, y);
        // The limit shrinks to the best distance so far and the test is strict, so of two equally
        // near points the one with the higher index, met first, is kept.
        if (dist < limit) index = i, limit = dist, found = true;
    }
    return found;
}

// Compares position by position and ignores tags; the same ring started at another corner is not
// equal.
template <class T>
bool SameItems(const T* a, int32_t na, const T* b, int32_t nb) {
    if (na != nb) return false;
    for (int32_t i = 0; i < na; ++i)
        if (!SamePoint(a[i], b[i])) return false;
    return true;
}

}  // namespace

// ---- TList_Point2D ----

void TList_Point2D::SortAlongDirection(bool Merge, double DX, double DY) {
    // A unit direction makes the keys lengths, so the merge tolerance does not depend on the
    // length of (DX, DY).
    double ux, uy, uz;
    Vec3Normalize(DX, DY, 0, ux, uy, uz);
    std::vector<double> key(fCount);
    for (int32_t i = 0; i < fCount; ++i)
        key[i] = static_cast<double>(static_cast<Extended>(fItems[i].X) * ux + static_cast<Extended>(fItems[i].Y) * uy);
    fCount = SortByKeys(fItems.data(), fTags.data(), key, fCount, Merge);
    SetCapacity(-1);
}

void TList_Point2D::RemoveDuplicates() { fCount = RemoveDups(fItems.data(), fTags.data(), fCount); }

void TList_Point2D::RemoveCollinear() {
    // Duplicates go first because DropCollinear needs a direction between each pair of neighbours.
    RemoveDuplicates();
    DropCollinear(*this, fItems, fTags, fCount);
    SetCapacity(-1);
}

void TList_Point2D::InflateAry(const double* Distances, int32_t N) {
    int32_t n = fCount;
    // An open or too short list is left alone without an error, even when too few distances are
    // given.
    if (n < 2 || !Point2DEqualEps(fItems[n - 1], fItems[0], GeomEps)) return;
    if (N < n - 1) throw EListError("引き数エラー: TList_Point2D.InflateAry(稜線数未満)");
    InflateRing(fItems.data(), n, Distances);
}

void TList_Point2D::InflateAry(double Distance) {
    // One value per point is one more than the edges need, so the count check passes.
    std::vector<double> d(fCount, Distance);
    InflateAry(d.data(), fCount);
}

void TList_Point2D::RotateStart(int32_t Index) { RotateRing(fItems.data(), fTags.data(), fCount, Index); }

bool TList_Point2D::FindNear(int32_t& Index, double X, double Y, double D) const {
    return FindNearIn(fItems.data(), fCount, Index, X, Y, D);
}

bool TList_Point2D::Equals(const TList_Point2D& Other) const {
    return SameItems(fItems.data(), fCount, Other.fItems.data(), Other.fCount);
}

// ---- TList_Point3D ----

void TList_Point3D::AddArrays2D(const TPoint2D* Points, const int32_t* Tags, int32_t N, double Z) {
    if (N <= 0) return;
    std::vector<TPoint3D> p(N);
    for (int32_t i = 0; i < N; ++i) p[i] = {Points[i].X, Points[i].Y, Z};
    InsertArrays(fCount, p.data(), Tags, N);
}

// Key is working space owned by the caller and can be reused between calls. The result is the new
// count; after merging, entries beyond it are leftovers.
int32_t SortPointsAlong(TPoint3D* Items, int32_t* Tags, int32_t Count, bool Merge, double DX, double DY, double DZ,
                        std::vector<double>& Key) {
    TPoint3D u;
    Vec3Normalize(DX, DY, DZ, u.X, u.Y, u.Z);
    Key.resize(static_cast<size_t>(std::max(Count, 0)));
    for (int32_t i = 0; i < Count; ++i) Key[static_cast<size_t>(i)] = Vec3Dot(Items[i], u);
    return SortByKeys(Items, Tags, Key, Count, Merge);
}

void TList_Point3D::SortAlongDirection(bool Merge, double DX, double DY, double DZ) {
    std::vector<double> key;
    fCount = SortPointsAlong(fItems.data(), fTags.data(), fCount, Merge, DX, DY, DZ, key);
    SetCapacity(-1);
}

void TList_Point3D::RemoveDuplicates() { fCount = RemoveDups(fItems.data(), fTags.data(), fCount); }

void TList_Point3D::RemoveCollinear() {
    RemoveDuplicates();
    DropCollinear(*this, fItems, fTags, fCount);
    SetCapacity(-1);
}

void TList_Point3D::InflateAry2D3(const double* Distances, int32_t N) {
    int32_t n = fCount;
    // Closure is tested in 3D, so a ring whose ends meet in plan but differ in height is not
    // offset.
    if (n < 2 || !Point3DEqualEps(fItems[n - 1], fItems[0], GeomEps)) return;
    if (N < n - 1) throw EListError("引き数エラー: TList_Point3D.InflateAry2D3(稜線数未満)");
    InflateRing(fItems.data(), n, Distances);
}

void TList_Point3D::InflateAry2D3(double Distance) {
    std::vector<double> d(fCount, Distance);
    InflateAry2D3(d.data(), fCount);
}

void TList_Point3D::RotateStart(int32_t Index) { RotateRing(fItems.data(), fTags.data(), fCount, Index); }

bool TList_Point3D::FindNear(int32_t& Index, double X, double Y, double D) const {
    return FindNearIn(fItems.data(), fCount, Index, X, Y, D);
}

bool TList_Point3D::Equals(const TList_Point3D& Other) const {
    return SameItems(fItems.data(), fCount, Other.fItems.data(), Other.fCount);
}

void TList_Point3D::Extent(TBox3D& Box) const {
    Box3DInit(Box);
    Box3DExtend(Box, fItems.data(), fCount);
}

bool TList_Point3D::SelfIntersects() const {
    int32_t n = fCount;
    // Edge 0 is the closing edge from the last distinct corner to the first, and edge i ends at
    // corner i; the repeated end point is not used.
    auto edge = [&](int32_t i) {
        return i == 0 ? TLine3D{fItems[n - 2], fItems[0]} : TLine3D{fItems[i - 1], fItems[i]};
    };
    for (int32_t i = 0; i <= n - 4; ++i) {
        for (int32_t k = i + 2; k <= n - 2; ++k) {
            // Edges 0 and n - 2 share corner n - 2, so they are neighbours like i and i + 1. With
            // n = 5 only the pairs 0-2 and 1-3 are tested.
            if (i == 0 && k == n - 2) continue;
            TLine3D a = edge(i), b = edge(k);
            double x, y, z;
            if (IntersectLines3D(x, y, z, a.P1.X, a.P1.Y, a.P1.Z, a.P2.X, a.P2.Y, a.P2.Z, b.P1.X, b.P1.Y, b.P1.Z,
                                 b.P2.X, b.P2.Y, b.P2.Z, GeomEps, AngleEps) == 3)
                return true;
        }
    }
    // Neighbouring points that coincide also count as self-intersection, which the edge pairs
    // above do not test for.
    for (int32_t j = 0; j + 1 < n; ++j)
        if (Point3DEqualEps(fItems[j], fItems[j + 1], GeomEps)) return true;
    return false;
}
