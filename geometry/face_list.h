#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/point_lists.h"

class TStream;

// A set of planar faces, each a closed ring of 3-D points (point tag i is the
// tag of the edge from point i to point i + 1), each face with a tag.
// Stream form: [Int32 n][n Int32 face tags][n point lists].
class TList_Face3D {
public:
    TList_Face3D() = default;
    virtual ~TList_Face3D() = default;
    TList_Face3D(const TList_Face3D& Other) { Assign(Other); }
    TList_Face3D& operator=(const TList_Face3D& Other) {
        if (this != &Other) Assign(Other);
        return *this;
    }

    int32_t Count() const { return static_cast<int32_t>(fFaces.size()); }
    int32_t Capacity() const { return fCapacity; }
    TList_Point3D& Face(int32_t I);
    const TList_Point3D& Face(int32_t I) const;
    int32_t Tag(int32_t I) const;
    void SetTag(int32_t I, int32_t V);

    virtual void Clear();
    // Faces of fewer than 3 points are not copied; open rings arrive closed.
    virtual void Assign(const TList_Face3D& Source);
    virtual void LoadFromStream(TStream& Stream);
    virtual void SaveToStream(TStream& Stream) const;
    virtual int32_t AddFace();
    virtual int32_t AddPoints(const TList_Point3D& Points, int32_t Tag);
    virtual int32_t AddPoints2D(const TList_Point2D& Points, int32_t Tag, double Z);
    virtual void AddLists(const TList_Point3D* const* Lists, const int32_t* Tags, int32_t N);
    virtual void Delete(int32_t Index);

    virtual void SplitCrossings(bool KeepLoops);
    virtual void SplitCrossings3D(bool KeepLoops);
    // Union (Intersect false) or the part common to all counter-clockwise
    // faces, in plan. Tol <= 0 means GeomEps.
    virtual void Combine(bool Intersect, Extended Tol = -1);
    virtual void CombineOnPlane(bool Intersect, const TPoint3D& Normal);
    // The closed plan regions that the rings' edges enclose, in place of the
    // rings: the first ring's area with the rings running against it cut out
    // and those running with it added. Mode 0 is the only turn rule; Flag is
    // not read; Tol <= 0 means GeomEps.
    virtual void TraceRegions(int32_t Mode, int32_t Flag, Extended Tol);
    virtual void SplitConvex();
    virtual void SortNested();
    virtual void SortNestedOnPlane(const TPoint3D& Normal);
    virtual bool HitFace(int32_t& Index, double X, double Y, double Dist) const;

private:
    void Reserve();
    void CombineImpl(bool Intersect, Extended Tol, bool OnPlane, const TPoint3D& Normal);
    void SplitCrossingsImpl(bool KeepLoops, bool In3D);
    void SortNestedImpl(bool OnPlane, const TPoint3D& Normal);

    std::vector<std::unique_ptr<TList_Point3D>> fFaces;
    std::vector<int32_t> fTags;
    int32_t fCapacity = 0;
};

// Whether a closed face without duplicate points has a corner SplitConvex
// would cut at; one without stays whole.
bool HasStrictlyReflexCorner(const TList_Point3D& Face);
