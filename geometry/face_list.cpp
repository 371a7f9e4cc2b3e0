/*
 * Keeps rings of 3-D points in fFaces and one tag per ring in fTags, two arrays that must stay in
 * step by index. The length of fFaces is the true count, while fTags is sized to fCapacity and may
 * run past it with leftover values. Rings are made by AddFace, and AddPoints closes what it
 * copies. Splitting at self-crossings and sorting by nesting then rely on the last point repeating
 * the first.
 */
#include "geometry/face_list.h"

#include <algorithm>

#include "geometry/geometry_routines.h"
#include "geometry/segment_list.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

TList_Point3D& TList_Face3D::Face(int32_t I) {
    if (I < 0 || I >= Count()) throw ERangeError("Range check error");
    return *fFaces[I];
}

const TList_Point3D& TList_Face3D::Face(int32_t I) const {
    if (I < 0 || I >= Count()) throw ERangeError("Range check error");
    return *fFaces[I];
}

int32_t TList_Face3D::Tag(int32_t I) const {
    if (I < 0 || I >= Count()) throw ERangeError("Range check error");
    return fTags[I];
}

void TList_Face3D::SetTag(int32_t I, int32_t V) {
    if (I < 0 || I >= Count()) throw ERangeError("Range check error");
    fTags[I] = V;
}

void TList_Face3D::Clear() {
    fFaces.clear();
    std::vector<int32_t>().swap(fTags);
    fCapacity = 0;
}

// Must run before a face is pushed: AddFace then writes fTags[Count()], a slot that has to exist
// by then. The capacity follows the count both ways, so an add after many deletions can also
// shrink fTags.
void TList_Face3D::Reserve() {
    int32_t c = ListCapacityFor(Count());
    if (c != fCapacity) {
        fCapacity = c;
        fTags.resize(c);
        // The step stays 32 however long the list: a block reserved to the
        // step exactly would move every face each 32 added.
        if (fFaces.capacity() < static_cast<size_t>(c)) fFaces.reserve(std::max<size_t>(c, 2 * fFaces.capacity()));
    }
}

void TList_Face3D::Assign(const TList_Face3D& Source) {
    // Clear would destroy the source here, so a self-assignment goes through a temporary copy. The
    // inner call sees another address and does not recurse again.
    if (&Source == this) {
        TList_Face3D copy(Source);
        Assign(copy);
        return;
    }
    Clear();
    for (int32_t i = 0; i < Source.Count(); ++i) AddPoints(*Source.fFaces[i], Source.fTags[i]);
}

void TList_Face3D::LoadFromStream(TStream& Stream) {
    Clear();
    int32_t n = ReadListCount(Stream, 8);  // a tag and a point count at least
    fCapacity = ListCapacityFor(n);
    fTags.assign(fCapacity, 0);
    ReadListBytes(Stream, fTags.data(), static_cast<int64_t>(n) * 4);
    // The rings are collected apart and moved in once the last has loaded. If one of them throws
    // halfway, the list stays empty, as Clear left it.
    std::vector<std::unique_ptr<TList_Point3D>> faces;
    for (int32_t i = 0; i < n; ++i) {
        auto f = std::make_unique<TList_Point3D>();
        f->LoadFromStream(Stream);
        faces.push_back(std::move(f));
    }
    fFaces = std::move(faces);
}

void TList_Face3D::SaveToStream(TStream& Stream) const {
    int32_t n = Count();
    WriteListBytes(Stream, &n, 4);
    WriteListBytes(Stream, fTags.data(), static_cast<int64_t>(n) * 4);
    for (const auto& f : fFaces) f->SaveToStream(Stream);
}

int32_t TList_Face3D::AddFace() {
    Reserve();
    int32_t at = Count();
    fFaces.push_back(std::make_unique<TList_Point3D>());
    // Delete leaves an old tag in the slot it frees, so the slot is zeroed before reuse.
    fTags[at] = 0;
    return at;
}

int32_t TList_Face3D::AddPoints(const TList_Point3D& Points, int32_t Tag) {
    if (Points.Count() < 3) return -1;
    // Points may be one of this list's faces: each face lives on its own,
    // so adding a face leaves it where it is.
    int32_t at = AddFace();
    TList_Point3D& f = *fFaces[at];
    f.AddArrays(Points.Items(), Points.Tags(), Points.Count());
    // Taken by value because AddPoint may move the items. An open triangle of 3 points is stored
    // as 4, its closing point tagged 0; a ring already closed within GeomEps gets no extra point.
    const TPoint3D first = f.Items()[0];
    if (!Point3DEqualEps(f.Items()[f.Count() - 1], first, GeomEps)) f.AddPoint(first.X, first.Y, first.Z, 0);
    fTags[at] = Tag;
    return at;
}

int32_t TList_Face3D::AddPoints2D(const TList_Point2D& Points, int32_t Tag, double Z) {
    if (Points.Count() < 3) return -1;
    int32_t at = AddFace();
    TList_Point3D& f = *fFaces[at];
    f.AddArrays2D(Points.Items(), Points.Tags(), Points.Count(), Z);
    const TPoint3D first = f.Items()[0];
    if (!Point3DEqualEps(f.Items()[f.Count() - 1], first, GeomEps)) f.AddPoint(first.X, first.Y, first.Z, 0);
    fTags[at] = Tag;
    return at;
}

void TList_Face3D::AddLists(const TList_Point3D* const* Lists, const int32_t* Tags, int32_t N) {
    for (int32_t i = 0; i < N; ++i) AddPoints(*Lists[i], Tags[i]);
}

void TList_Face3D::Delete(int32_t Index) {
    if (Index < 0 || Index >= Count()) return;
    fFaces.erase(fFaces.begin() + Index);
    // Count() is already one lower here, so i + 1 reaches at most the old last tag. Deleting face
    // 1 of 4 copies tag 2 to 1 and 3 to 2.
    for (int32_t i = Index; i < Count(); ++i) fTags[i] = fTags[i + 1];
}

bool TList_Face3D::HitFace(int32_t& Index, double X, double Y, double Dist) const {
    Index = -1;
    bool result = false;
    TList_Line3D edges;
    // Walking down and overwriting Index leaves the lowest-numbered face that contains the point:
    // if faces 4 and 1 both do, it is 1. Only containing faces add their edges, and an edge found
    // by FindNear overrides that choice with its own face.
    for (int32_t f = Count() - 1; f >= 0; --f) {
        const TList_Point3D& face = *fFaces[f];
        if (face.Count() < 1 || PointInPolygonXY(face.Items(), face.Count() - 1, X, Y) == 0) continue;
        result = true;
        Index = f;
        for (int32_t i = 1; i < face.Count(); ++i) edges.AddSegment(face.Items()[i - 1], face.Items()[i], f);
    }
    int32_t found = -1;
    if (edges.FindNear(found, X, Y, Dist)) {
        result = true;
        Index = edges.Tags()[found];
    }
    return result;
}

// ---- self-crossing split ----

void TList_Face3D::SplitCrossingsImpl(bool KeepLoops, bool In3D) {
    // Count() is read again each turn, so loops appended below are themselves searched for
    // crossings.
    for (int32_t fi = 0; fi < Count(); ++fi) {
        int32_t r = 0;
        while (true) {
            TList_Point3D& face = *fFaces[fi];
            int32_t n = face.Count();
            if (r > n - 3) break;
            TPoint3D* P = face.Items();
            int32_t taken = -1;
            TPoint3D C{};
            // The n points make segments 0 to n - 2. Starting at r + 2 passes over the neighbour
            // that shares P[r + 1]; the last segment is skipped when r is 0, since the two meet at
            // the closing point.
            for (int32_t j = r + 2; j <= n - 2; ++j) {
                if (r == 0 && j == n - 2) continue;
                if (In3D) {
                    TPoint3D x;
                    if (IntersectSegments3D(P[r], P[r + 1], P[j], P[j + 1], GeomEps, AngleEps, x) == 3) {
                        taken = j, C = x;
                        break;
                    }
                } else {
                    double x = 0, y = 0;
                    if (IntersectSegments2D(P[r], P[r + 1], P[j], P[j + 1], x, y) == 3) {
                        taken = j;
                        C = {x, y, SegmentZAt(P[r].X, P[r].Y, P[r].Z, P[r + 1].X, P[r + 1].Y, P[r + 1].Z, x, y)};
                        break;
                    }
                }
            }
            if (taken < 0) {
                ++r;
                continue;
            }
            const int32_t j = taken;
            const int32_t tagR = face.Tags()[r], tagJ = face.Tags()[j];
            if (KeepLoops) {
                // For points 0, 1, 2, 3, 0 with segment 0 crossing segment 2, the loop is C, 1, 2,
                // C and the face becomes 0, C, 3, 0. C starts the loop with tagR, since the rest
                // of edge r follows it, and carries tagJ in the face, where the rest of edge j
                // follows.
                TList_Point3D loop;
                loop.AddPoint(C.X, C.Y, C.Z, tagR);
                loop.AddArrays(P + r + 1, face.Tags() + r + 1, j - r);
                loop.AddPoint(C.X, C.Y, C.Z, tagJ);
                loop.RemoveCollinear();
                int32_t faceTag = fTags[fi];
                int32_t at = AddFace();  // may move the face blocks, not the faces
                fFaces[at]->Assign(loop);
                fTags[at] = faceTag;
            }
            TList_Point3D& cut = *fFaces[fi];
            cut.Items()[r + 1] = C;
            cut.Tags()[r + 1] = tagJ;
            for (int32_t k = j; k >= r + 2; --k) cut.Delete(k);
            const int32_t kept = cut.Count();
            cut.RemoveCollinear();
            // Points it drops before r move the segments not yet asked down
            // under r: ask again from as many back.
            r = std::max<int32_t>(0, r - (kept - cut.Count()));
        }
    }
    // A triangle with its closing point has 4 points, so a shorter ring encloses nothing. Going
    // down means that Delete shifts only faces already checked.
    for (int32_t i = Count() - 1; i >= 0; --i)
        if (fFaces[i]->Count() < 4) Delete(i);
}

void TList_Face3D::SplitCrossings(bool KeepLoops) { SplitCrossingsImpl(KeepLoops, false); }
void TList_Face3D::SplitCrossings3D(bool KeepLoops) { SplitCrossingsImpl(KeepLoops, true); }

// ---- nesting order ----

namespace {

int Locate(const TList_Point3D& face, const TPoint3D& p, bool onPlane, const TPoint3D& normal) {
    if (onPlane) return WindingCode3D(p, normal, face.Items(), face.Count() - 1);
    return PointInPolygonXY(face.Items(), face.Count() - 1, p.X, p.Y);
}

// 255 when A lies in B, 1 when B lies in A, else 0.
int FaceContainsAny(const TList_Point3D& A, const TList_Point3D& B, bool onPlane, const TPoint3D& normal) {
    // The first corner or edge midpoint with code 0 or 3 decides for the whole ring, so the answer
    // holds only for rings that do not cross each other. Midpoints help where the corners lie on
    // the other outline. If no point decides, -1 counts as not contained.
    auto decided = [&](const TList_Point3D& in, const TList_Point3D& of) {
        const TPoint3D* p = in.Items();
        for (int32_t i = 0; i + 1 < in.Count(); ++i) {
            int code = Locate(of, p[i], onPlane, normal);
            if (code == 0 || code == 3) return code;
            TPoint3D m{(p[i].X + p[i + 1].X) / 2, (p[i].Y + p[i + 1].Y) / 2, (p[i].Z + p[i + 1].Z) / 2};
            code = Locate(of, m, onPlane, normal);
            if (code == 0 || code == 3) return code;
        }
        return -1;
    };
    if (decided(A, B) == 3) return 255;
    if (decided(B, A) == 3) return 1;
    return 0;
}

}  // namespace

void TList_Face3D::SortNestedImpl(bool OnPlane, const TPoint3D& Normal) {
    const int32_t n = Count();
    std::vector<int> sign(n);
    for (int32_t i = 0; i < n; ++i) {
        const TList_Point3D& f = *fFaces[i];
        sign[i] = OnPlane ? PolygonTurnSignAbout(Normal, f.Items(), f.Count() - 1)
                          : PolygonTurnSign(f.Items(), f.Count() - 1);
    }
    std::vector<int32_t> order;
    for (int32_t i = 0; i < n; ++i) {
        if (sign[i] != 1) continue;
        size_t pos = order.size();
        // Keeps containers ahead of what they contain. With order {big, small}, a ring around both
        // gets pos 1, then 0, and goes first; a ring inside big alone stops at pos 1, just behind
        // it.
        for (size_t k = order.size(); k-- > 0;) {
            int c = FaceContainsAny(*fFaces[i], *fFaces[order[k]], OnPlane, Normal);
            if (c == 255) {
                pos = k + 1;
                break;
            }
            if (c == 1) pos = k;
        }
        order.insert(order.begin() + pos, i);
    }
    for (int32_t i = 0; i < n; ++i) {
        if (sign[i] != -1) continue;
        bool placed = false;
        // Inner rings come later in order, so searching from the back meets the innermost
        // container first. A second hole of the same ring goes in ahead of the first.
        for (size_t k = order.size(); k-- > 0;) {
            if (sign[order[k]] == 1 && FaceContainsAny(*fFaces[i], *fFaces[order[k]], OnPlane, Normal) == 255) {
                order.insert(order.begin() + k + 1, i);
                placed = true;
                break;
            }
        }
        // A hole without a container is left out ("裏面が余ってる"); the
        // assertion is caught on the spot, nothing reaches the user.
        (void)placed;
    }
    // order holds indices into the present list, so the result is built aside before Assign clears
    // that list. Faces whose sign is neither 1 nor -1 enter no pass and drop out.
    TList_Face3D result;
    for (int32_t i : order) result.AddPoints(*fFaces[i], fTags[i]);
    Assign(result);
}

void TList_Face3D::SortNested() { SortNestedImpl(false, TPoint3D{0, 0, 1}); }
void TList_Face3D::SortNestedOnPlane(const TPoint3D& Normal) { SortNestedImpl(true, Normal); }
