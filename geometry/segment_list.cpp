/*
 * Edits a flat list of tagged 3-D segments: appends, merges collinear ones, splits them at
 * crossings, clips them by faces, and finds or snaps to what lies near a plan point. Splitting and
 * clipping share one path: drop zero-length segments, gather points on a segment, sort them along
 * its direction, and join neighbours into pieces that carry its tag. Methods that work through the
 * whole list write to a second list and assign it at the end, because their loops still read the
 * old segments by index. Plan methods find crossings without a height and compute it from the
 * segment; the 3-D ones keep the crossing as found.
 */
#include "geometry/segment_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "geometry/box_grid.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"

namespace {

TPoint3D Mid3(const TPoint3D& a, const TPoint3D& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}; }

// Height of s at a plan point. The plan methods store their crossings with Z = 0, so each point
// must pass through here before it becomes the end of a piece.
double ZOn(const TLine3D& s, double x, double y) {
    return SegmentZAt(s.P1.X, s.P1.Y, s.P1.Z, s.P2.X, s.P2.Y, s.P2.Z, x, y);
}

// False for a segment with no direction in plan, such as an upright one: Z is left out of the
// vector, so a difference in height alone does not count.
bool HasPlanDirection(const TLine3D& s) {
    double ux, uy, uz;
    return Vec3Normalize(s.P2.X - s.P1.X, s.P2.Y - s.P1.Y, 0, ux, uy, uz) != 0;
}

// The segments another may meet as IntersectSegments3D answers 3, in
// ascending order: a superset. That answer comes from one plane of two
// coordinates in which both segments have a length of at least the length
// tolerance, with a crossing on both: within a tolerance of an end, or
// inside the circle over the segment, so inside the square around its
// middle of half its length. A plane in which every end has the same first
// coordinate makes every pair parallel and never answers; so does one in
// which every end has the same second and no segment runs along it. The
// squares of each other plane are kept in a box grid.
class TSegmentMeetings {
public:
    TSegmentMeetings(const TLine3D* Items, int32_t Count) : fCount(Count), fSeen(static_cast<size_t>(Count), -1) {
        // Leaves the tables below empty; Candidates tests the same bound before it reads them, so
        // the two conditions must stay alike.
        if (Count < cDirectUpTo) return;
        fReach.resize(static_cast<size_t>(Count));
        fMiddle.resize(static_cast<size_t>(Count));
        for (int32_t i = 0; i < Count; ++i) {
            const TLine3D& s = Items[i];
            const double a[3] = {s.P1.X, s.P1.Y, s.P1.Z}, b[3] = {s.P2.X, s.P2.Y, s.P2.Z};
            const double length = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                                            (b[2] - a[2]) * (b[2] - a[2]));
            double size = 0;
            for (int k = 0; k < 3; ++k) {
                fMiddle[static_cast<size_t>(i)][static_cast<size_t>(k)] = (a[k] + b[k]) / 2;
                size = std::max({size, std::fabs(a[k]), std::fabs(b[k])});
            }
            // Tolerance of the ends, and rounding far beyond that of the test.
            fReach[static_cast<size_t>(i)] = length / 2 + 1e-3 + 1e-9 * (size + length);
            bool finite = std::isfinite(fReach[static_cast<size_t>(i)]);
            for (int k = 0; k < 3; ++k) finite = finite && std::isfinite(fMiddle[static_cast<size_t>(i)][static_cast<size_t>(k)]);
            if (!finite) fWild.push_back(i);
        }
        // One segment without a finite middle or reach gives up the grids for the whole list,
        // since its square cannot be placed. Candidates then answers with every other index.
        if (!fWild.empty()) return;
        for (int plane = 0; plane < 3; ++plane) {
            // The three planes in turn are (X, Y), (Y, Z) and (Z, X).
            const int h = plane, w = (plane + 1) % 3;
            bool sameH = true, sameW = true;
            const double h0 = Coord(Items[0].P1, h), w0 = Coord(Items[0].P1, w);
            for (int32_t i = 0; i < Count; ++i)
                for (const TPoint3D* p : {&Items[i].P1, &Items[i].P2})
                    sameH = sameH && Coord(*p, h) == h0, sameW = sameW && Coord(*p, w) == w0;
            // The comparison is exact, so the smallest difference keeps the plane. In a list lying
            // flat at one Z, plane (Z, X) is passed over here.
            if (sameH) continue;
            std::vector<bool> isLong(static_cast<size_t>(Count));
            bool longUpright = false;  // along the second coordinate, as the crossing takes it
            for (int32_t i = 0; i < Count; ++i) {
                const TLine3D& s = Items[i];
                const double h1 = Coord(s.P1, h), h2 = Coord(s.P2, h);
                isLong[static_cast<size_t>(i)] = !EqualEps(Distance2D(h1, Coord(s.P1, w), h2, Coord(s.P2, w)), 0, GeomEps);
                longUpright = longUpright || (isLong[static_cast<size_t>(i)] && EqualEps(h1, h2, GeomEps));
            }
            // All on one line of the second coordinate: slopes of zero throughout.
            if (sameW && !longUpright) continue;
            TPlane& pl = fPlanes.emplace_back();
            pl.H = h, pl.W = w;
            pl.Long = std::move(isLong);
            // Every segment's square; those not long enough are passed by take.
            pl.Grid.Reserve(Count);
            // The grid numbers its items in the order they are added, and take reads those numbers
            // as segment indices. Leaving out a short segment here would shift all that follow it.
            for (int32_t i = 0; i < Count; ++i) {
                const size_t k = static_cast<size_t>(i);
                const double r = fReach[k], mh = fMiddle[k][static_cast<size_t>(h)];
                const double mw = fMiddle[k][static_cast<size_t>(w)];
                pl.Grid.Add({mh - r, mw - r}, {mh + r, mw + r});
            }
            pl.Grid.Build();
        }
        for (int32_t i = 0; i < Count; ++i) fMaxReach = std::max(fMaxReach, fReach[static_cast<size_t>(i)]);
    }

    void Candidates(int32_t I, std::vector<int32_t>& Out) const {
        Out.clear();
        if (fCount < cDirectUpTo || !fWild.empty()) {
            for (int32_t e = 0; e < fCount; ++e)
                if (e != I) Out.push_back(e);
            return;
        }
        const auto take = [&](const TPlane& Pl, int32_t E) {
            if (E == I || fSeen[static_cast<size_t>(E)] == I || !Pl.Long[static_cast<size_t>(E)]) return;
            if (!Near(I, E, Pl.H) || !Near(I, E, Pl.W)) return;
            fSeen[static_cast<size_t>(E)] = I;
            Out.push_back(E);
        };
        const size_t i = static_cast<size_t>(I);
        for (const TPlane& pl : fPlanes) {
            if (!pl.Long[i]) continue;
            const double mh = fMiddle[i][static_cast<size_t>(pl.H)], mw = fMiddle[i][static_cast<size_t>(pl.W)];
            // Wider than the square by more than the rounding of Near, so
            // that every segment Near takes is found.
            const double r = fReach[i] + 1e-12 * (std::fabs(mh) + std::fabs(mw) + fReach[i] + fMaxReach);
            pl.Grid.Query({mh - r, mw - r}, {mh + r, mw + r}, fNear);
            for (const int32_t e : fNear) take(pl, e);
        }
        // Each plane adds its finds after those of the plane before, so the indices come mixed.
        // Sorting gives the caller the order in which a plain loop over the list would have met
        // them.
        std::sort(Out.begin(), Out.end());
    }

private:
    // Shorter lists are read whole.
    static constexpr int32_t cDirectUpTo = 24;

    struct TPlane {
        int H = 0, W = 1;
        std::vector<bool> Long;  // of at least the length tolerance in this plane
        TBoxGrid Grid;           // the squares, item i segment i's
    };

    static double Coord(const TPoint3D& P, int K) { return K == 0 ? P.X : K == 1 ? P.Y : P.Z; }
    // Whether the squares of A and B overlap along coordinate K. A shared crossing lies within
    // each one's reach of its middle, so the middles can be no further apart than both reaches
    // together: with middles at 0 and 900 and reaches of 500 and 300, 900 > 800 rules the pair
    // out.
    bool Near(int32_t A, int32_t B, int K) const {
        const size_t a = static_cast<size_t>(A), b = static_cast<size_t>(B), k = static_cast<size_t>(K);
        return std::fabs(fMiddle[a][k] - fMiddle[b][k]) <= fReach[a] + fReach[b];
    }

    int32_t fCount;
    // Half the side of each segment's square, with the allowances added. From (0, 0, 0) to (1000,
    // 0, 0) the length is 1000 and the largest coordinate 1000, so the reach is 500 + 0.001 +
    // 0.000002 around a middle of 500.
    std::vector<double> fReach;
    std::vector<std::array<double, 3>> fMiddle;
    std::vector<int32_t> fWild;  // ends that are not finite
    // Largest reach of the list; it scales the extra width of a query so that it covers the
    // rounding in Near for any partner.
    double fMaxReach = 0;
    std::vector<TPlane> fPlanes;
    mutable std::vector<int32_t> fSeen, fNear;
};

}  // namespace

// Appends plan segments at height 0. Null Tags gives each the tag 0, and room is made once before
// the loop.
void TList_Line3D::AddSegments2D(const TSegment2D* Segments, const int32_t* Tags, int32_t N) {
    if (N <= 0) return;
    SetCapacity(fCount + N);
    for (int32_t i = 0; i < N; ++i)
        InsertSegment(fCount, {Segments[i].P1.X, Segments[i].P1.Y, 0}, {Segments[i].P2.X, Segments[i].P2.Y, 0},
                      Tags ? Tags[i] : 0);
}

// Joins neighbouring points, so N points give N - 1 segments and read N - 1 tags; a single point
// adds nothing. The line is not closed: a ring must repeat its first point at the end.
void TList_Line3D::AddPolyline2D(const TPoint2D* Points, const int32_t* Tags, int32_t N) {
    if (N <= 0) return;
    SetCapacity(fCount + N);
    for (int32_t j = 0; j + 1 < N; ++j)
        InsertSegment(fCount, {Points[j].X, Points[j].Y, 0}, {Points[j + 1].X, Points[j + 1].Y, 0}, Tags ? Tags[j] : 0);
}

void TList_Line3D::AddPolyline3D(const TPoint3D* Points, const int32_t* Tags, int32_t N) {
    if (N <= 0) return;
    SetCapacity(fCount + N);
    for (int32_t j = 0; j + 1 < N; ++j) InsertSegment(fCount, Points[j], Points[j + 1], Tags ? Tags[j] : 0);
}

// Fills each gap with the last element, so the order of the list may change. Running downwards
// makes this work: the element moved into place i comes from a higher index and has already been
// tested.
void TList_Line3D::RemoveZeroLength() {
    for (int32_t i = fCount - 1; i >= 0; --i) {
        const TLine3D s = fItems[i];
        if (IsZeroEps(Distance3D(s.P1.X, s.P1.Y, s.P1.Z, s.P2.X, s.P2.Y, s.P2.Z))) {
            CopyElement(i, fCount - 1);
            --fCount;
        }
    }
}

// Tries each segment b against those before it. A merge writes the joined segment to the lower
// place n, which the outer loop reaches later, so it can be merged again with segments below n.
// Place b takes the last element, which has had its own turn already.
void TList_Line3D::MergeParallel(bool AllowOpposite) {
    RemoveZeroLength();
    for (int32_t b = fCount - 1; b >= 0; --b) {
        for (int32_t n = b - 1; n >= 0; --n) {
            TPoint3D r1, r2;
            if (MergeCollinearSegments(fItems[n].P1, fItems[n].P2, fItems[b].P1, fItems[b].P2, r1, r2, AllowOpposite,
                                       static_cast<double>(GeomEps), static_cast<double>(GeomEps))) {
                fItems[n] = {r1, r2};
                // The tag of the lower segment wins unless it is 0. Tags 0 and 7 give 7, while 5
                // and 7 give 5 and lose the 7.
                if (fTags[n] == 0) fTags[n] = fTags[b];
                CopyElement(b, fCount - 1);
                --fCount;
                break;
            }
        }
    }
    SetCapacity(-1);
}

// Replaces the whole list by the pieces of one segment; the others serve only to cut it and are
// dropped. With LineCrossings any answer but 255 cuts, and the segment's own ends are not added,
// so pieces run only from crossing to crossing and fewer than two crossings leave the list empty.
void TList_Line3D::SplitOneAtCrossings(int32_t Index, bool LineCrossings) {
    RemoveZeroLength();
    if (Index < 0 || Index >= fCount) return;
    // Copies, because Clear below releases the storage they come from while the pieces still need
    // the segment and its tag.
    const TLine3D s = fItems[Index];
    const int32_t tag = fTags[Index];
    TList_Point3D pts;
    if (!LineCrossings) {
        pts.AddPoint(s.P1.X, s.P1.Y, s.P1.Z, 0);
        pts.AddPoint(s.P2.X, s.P2.Y, s.P2.Z, 0);
    }
    for (int32_t e = 0; e < fCount; ++e) {
        if (e == Index) continue;
        double x = 0, y = 0;
        uint8_t k = IntersectLineRecs2D(s, fItems[e], x, y);
        if (LineCrossings ? k != 255 : k == 3) pts.AddPoint(x, y, 0, 0);
    }
    pts.SortAlongDirection(true, s.P2.X - s.P1.X, s.P2.Y - s.P1.Y, 0);
    TPoint3D* p = pts.Items();
    // Done after the sort, which works in plan only, and before Clear; the points live in pts and
    // outlast the list's own storage.
    for (int32_t i = 0; i < pts.Count(); ++i) p[i].Z = ZOn(s, p[i].X, p[i].Y);
    Clear();
    for (int32_t i = 0; i + 1 < pts.Count(); ++i) AddSegment(p[i], p[i + 1], tag);
}

// Cuts each segment where it crosses another in plan. Both segments of a pair are cut, each in its
// own turn and with its own height there, so the pieces may pass over one another at different Z.
void TList_Line3D::SplitAtCrossings() {
    RemoveZeroLength();
    TList_Line3D out;
    TList_Point3D pts;
    for (int32_t i = 0; i < fCount; ++i) {
        const TLine3D s = fItems[i];
        // A segment with no plan length cannot be ordered in plan: keep it whole.
        if (!HasPlanDirection(s)) {
            out.AddSegment(s.P1, s.P2, fTags[i]);
            continue;
        }
        pts.Clear();
        pts.AddPoint(s.P1.X, s.P1.Y, s.P1.Z, 0);
        pts.AddPoint(s.P2.X, s.P2.Y, s.P2.Z, 0);
        for (int32_t e = 0; e < fCount; ++e) {
            if (e == i) continue;
            double x = 0, y = 0;
            if (IntersectLineRecs2D(s, fItems[e], x, y) == 3) pts.AddPoint(x, y, 0, 0);
        }
        pts.SortAlongDirection(true, s.P2.X - s.P1.X, s.P2.Y - s.P1.Y, 0);
        TPoint3D* p = pts.Items();
        for (int32_t k = 0; k < pts.Count(); ++k) p[k].Z = ZOn(s, p[k].X, p[k].Y);
        for (int32_t k = 0; k + 1 < pts.Count(); ++k) out.AddSegment(p[k], p[k + 1], fTags[i]);
    }
    Assign(out);
}

// As SplitAtCrossings, but only crossings met in space cut, so upright segments need no special
// case. RemoveZeroLength must run before the meetings are built, since it moves elements and the
// candidates are indices into fItems.
void TList_Line3D::SplitAtCrossings3D(int32_t) {
    RemoveZeroLength();
    TList_Line3D out;
    TList_Point3D pts;
    const TSegmentMeetings meetings(fItems.data(), fCount);
    std::vector<int32_t> others;
    for (int32_t i = 0; i < fCount; ++i) {
        const TLine3D s = fItems[i];
        pts.Clear();
        pts.AddPoint(s.P1.X, s.P1.Y, s.P1.Z, 0);
        pts.AddPoint(s.P2.X, s.P2.Y, s.P2.Z, 0);
        meetings.Candidates(i, others);
        for (const int32_t e : others) {
            TPoint3D x;
            if (IntersectSegments3D(s.P1, s.P2, fItems[e].P1, fItems[e].P2, GeomEps, AngleEps, x) == 3)
                pts.AddPoint(x.X, x.Y, x.Z, 0);
        }
        pts.SortAlongDirection(true, s.P2.X - s.P1.X, s.P2.Y - s.P1.Y, s.P2.Z - s.P1.Z);
        const TPoint3D* p = pts.Items();
        for (int32_t k = 0; k + 1 < pts.Count(); ++k) out.AddSegment(p[k], p[k + 1], fTags[i]);
    }
    Assign(out);
}

// Cuts each segment in plan at the face edges and keeps or drops each piece by testing its middle,
// as no edge crossing found lies between its ends. Normally the segment's ends are points too and
// only crossings of kind 3 count. With Extend, and KeepOutside false, the ends are left out and
// kind 2 counts as well, so pieces run between crossings only.
void TList_Line3D::ClipByFaces(const TList_Face3D& Faces, bool KeepOutside, bool BoundaryIn, bool Extend) {
    const int mode = (Extend && !KeepOutside) ? 1 : 2;
    RemoveZeroLength();
    const int32_t nf = Faces.Count();
    std::vector<int> sign(nf);
    // A face is taken to repeat its first point at the end: the edge loop below has no step from
    // last to first, and the polygon routines get one point fewer.
    for (int32_t f = 0; f < nf; ++f) sign[f] = PolygonTurnSign(Faces.Face(f).Items(), Faces.Face(f).Count() - 1);
    TList_Line3D out;
    TList_Point3D pts;
    for (int32_t i = 0; i < fCount; ++i) {
        const TLine3D s = fItems[i];
        pts.Clear();
        if (mode == 2) {
            pts.AddPoint(s.P1.X, s.P1.Y, s.P1.Z, 0);
            pts.AddPoint(s.P2.X, s.P2.Y, s.P2.Z, 0);
        }
        for (int32_t f = 0; f < nf; ++f) {
            const TPoint3D* q = Faces.Face(f).Items();
            for (int32_t k = 0; k + 1 < Faces.Face(f).Count(); ++k) {
                double x = 0, y = 0;
                uint8_t kind = IntersectSegments2D(s.P1, s.P2, q[k], q[k + 1], x, y);
                if (kind != 255 && kind > mode) pts.AddPoint(x, y, 0, 0);
            }
        }
        pts.RemoveDuplicates();
        pts.SortAlongDirection(true, s.P2.X - s.P1.X, s.P2.Y - s.P1.Y, 0);
        const TPoint3D* p = pts.Items();
        for (int32_t k = 0; k + 1 < pts.Count(); ++k) {
            double mx = (p[k].X + p[k + 1].X) / 2, my = (p[k].Y + p[k + 1].Y) / 2;
            // Sum of the signs of the faces that count at the middle, so a face turning the other
            // way cancels one around it: +1 and -1 give 0, which is not covered.
            int coverage = 0;
            for (int32_t f = 0; f < nf; ++f) {
                int w = PointInPolygonXY(Faces.Face(f).Items(), Faces.Face(f).Count() - 1, mx, my);
                if (w == 3) coverage += sign[f];
                else if (w != 0 && (sign[f] < 0) != BoundaryIn) coverage += sign[f];
            }
            if ((coverage > 0) != KeepOutside)
                out.AddSegment(p[k].X, p[k].Y, ZOn(s, p[k].X, p[k].Y), p[k + 1].X, p[k + 1].Y,
                               ZOn(s, p[k + 1].X, p[k + 1].Y), fTags[i]);
        }
    }
    Assign(out);
}

// The same steps as ClipByFaces, with turn signs and point tests taken about Normal and crossings
// found in space. Those carry their own Z, so the pieces need no height from ZOn. A change to the
// rules of one method belongs in the other too.
void TList_Line3D::ClipByFaces3D(const TPoint3D& Normal, const TList_Face3D& Faces, bool KeepOutside, bool BoundaryIn,
                                 bool Extend) {
    const int mode = (Extend && !KeepOutside) ? 1 : 2;
    RemoveZeroLength();
    const int32_t nf = Faces.Count();
    std::vector<int> sign(nf);
    for (int32_t f = 0; f < nf; ++f)
        sign[f] = PolygonTurnSignAbout(Normal, Faces.Face(f).Items(), Faces.Face(f).Count() - 1);
    TList_Line3D out;
    TList_Point3D pts;
    for (int32_t i = 0; i < fCount; ++i) {
        const TLine3D s = fItems[i];
        pts.Clear();
        if (mode == 2) {
            pts.AddPoint(s.P1.X, s.P1.Y, s.P1.Z, 0);
            pts.AddPoint(s.P2.X, s.P2.Y, s.P2.Z, 0);
        }
        for (int32_t f = 0; f < nf; ++f) {
            const TPoint3D* q = Faces.Face(f).Items();
            for (int32_t k = 0; k + 1 < Faces.Face(f).Count(); ++k) {
                TPoint3D x;
                uint8_t kind = IntersectSegments3D(s.P1, s.P2, q[k], q[k + 1], GeomEps, AngleEps, x);
                if (kind != 255 && kind > mode) pts.AddPoint(x.X, x.Y, x.Z, 0);
            }
        }
        pts.RemoveDuplicates();
        pts.SortAlongDirection(true, s.P2.X - s.P1.X, s.P2.Y - s.P1.Y, s.P2.Z - s.P1.Z);
        const TPoint3D* p = pts.Items();
        for (int32_t k = 0; k + 1 < pts.Count(); ++k) {
            TPoint3D m = Mid3(p[k], p[k + 1]);
            int coverage = 0;
            for (int32_t f = 0; f < nf; ++f) {
                int w = WindingCode3D(m, Normal, Faces.Face(f).Items(), Faces.Face(f).Count() - 1);
                if (w == 3) coverage += sign[f];
                else if (w != 0 && (sign[f] < 0) != BoundaryIn) coverage += sign[f];
            }
            if ((coverage > 0) != KeepOutside) out.AddSegment(p[k], p[k + 1], fTags[i]);
        }
    }
    Assign(out);
}

// Makes element Index the first and keeps the cyclic order: with four elements and Index 1 the
// order becomes 1, 2, 3, 0. The copies are needed because writing place 0 would destroy an element
// still to be read. Index 0 or one out of range changes nothing.
void TList_Line3D::RotateStart(int32_t Index) {
    if (Index <= 0 || Index >= fCount) return;
    std::vector<TLine3D> it(fItems.begin(), fItems.begin() + fCount);
    std::vector<int32_t> tg(fTags.begin(), fTags.begin() + fCount);
    for (int32_t k = 0; k < fCount; ++k) {
        fItems[k] = it[(Index + k) % fCount];
        fTags[k] = tg[(Index + k) % fCount];
    }
}

// Finds the segment nearest to (X, Y) in plan, at most D away within the tolerance. Where
// distances tie, as at an end shared by two segments, the nearer middle wins: with middles 5 and 2
// away, the second is taken. Index is -1 when nothing is found.
bool TList_Line3D::FindNear(int32_t& Index, double X, double Y, double D) const {
    Index = -1;
    double best = D, bestMid = D;
    bool found = false;
    for (int32_t i = fCount - 1; i >= 0; --i) {
        const TLine3D s = fItems[i];
        double g = DistancePointSegment(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, X, Y);
        if (!LessEqEps(g, best, GeomEps)) continue;
        double h = Distance2D(X, Y, (s.P1.X + s.P2.X) / 2, (s.P1.Y + s.P2.Y) / 2);
        if (found && EqualEps(g, best, GeomEps) && !LessEps(h, bestMid, GeomEps)) continue;
        Index = i, best = g, bestMid = h, found = true;
    }
    return found;
}

// Moves to the nearest crossing of two segments, or with IncludeEnds the nearest end, strictly
// closer than D. SX and SY are written only on success, so a caller may preset them.
bool TList_Line3D::SnapNear(bool IncludeEnds, double& SX, double& SY, double X, double Y, double D) const {
    std::vector<int32_t> cand;
    std::vector<double> dist;
    for (int32_t i = 0; i < fCount; ++i) {
        const TLine3D s = fItems[i];
        double side, before, after;
        if (PointSegmentOffsets(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, X, Y, side, before, after) && std::fabs(side) < D &&
            before < D && after < D) {
            cand.push_back(i);
            dist.push_back(std::fabs(side));
        }
    }
    double best = D;
    bool found = false;
    for (size_t j = 0; j < cand.size(); ++j) {
        // No point on a segment is nearer than the distance to its line, so once best is at or
        // below that, neither its ends nor its crossings can improve the result. The same holds
        // for the partner k below.
        if (!(dist[j] < best)) continue;
        const TLine3D s = fItems[cand[j]];
        if (IncludeEnds) {
            for (const TPoint3D& e : {s.P1, s.P2}) {
                double d = Distance2D(X, Y, e.X, e.Y);
                if (d < best) SX = e.X, SY = e.Y, best = d, found = true;
            }
        }
        for (size_t k = j + 1; k < cand.size(); ++k) {
            if (!(dist[k] < best)) continue;
            double x = 0, y = 0;
            if (IntersectLineRecs2D(s, fItems[cand[k]], x, y) == 3) {
                double d = Distance2D(X, Y, x, y);
                if (d < best) SX = x, SY = y, best = d, found = true;
            }
        }
    }
    return found;
}

// Orders segments by how far P1 lies along the direction; P2 plays no part. Keys are swapped
// together with their segments, or later comparisons would read the wrong ones. Equal keys may
// change order: 2a, 2b, 1 becomes 1, 2b, 2a.
void TList_Line3D::SortAlongDirection(double DX, double DY, double DZ) {
    TPoint3D u;
    Vec3Normalize(DX, DY, DZ, u.X, u.Y, u.Z);
    std::vector<double> key(fCount);
    for (int32_t i = 0; i < fCount; ++i) key[i] = Vec3Dot(fItems[i].P1, u);
    for (int32_t i = 0; i + 1 < fCount; ++i)
        for (int32_t j = i + 1; j < fCount; ++j)
            if (key[j] < key[i]) {
                std::swap(key[i], key[j]);
                Exchange(i, j);
            }
    SetCapacity(-1);
}
