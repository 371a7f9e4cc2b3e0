/*
 * Declares the segment list built on the tagged storage. Single segments, polylines and arrays all
 * pass through InsertArrays of the base, which keeps records and tags in step. Most methods are
 * virtual, so a derived list that replaces InsertSegment also changes what the appending methods
 * do.
 */
#pragma once

#include <cstdint>

#include "geometry/tagged_list.h"
#include "geometry/vector_math.h"

class TList_Face3D;

// A soup of 3-D segments with a tag each; not a ring.
class TList_Line3D : public TTaggedList<TLine3D> {
public:
    TList_Line3D() = default;
    // During construction the virtual call reaches this class's own AddArrays, not one of a
    // derived class.
    TList_Line3D(const TLine3D* Lines, const int32_t* Tags, int32_t N) { AddArrays(Lines, Tags, N); }

    virtual void Assign(const TList_Line3D& Other) { AssignFrom(Other); }
    // An Index below 0 or above the count inserts nothing and raises no error; Index equal to the
    // count appends.
    virtual void InsertSegment(int32_t Index, const TPoint3D& P1, const TPoint3D& P2, int32_t Tag) {
        TLine3D l{P1, P2};
        InsertArrays(Index, &l, &Tag, 1);
    }
    virtual void AddArrays(const TLine3D* Lines, const int32_t* Tags, int32_t N) { InsertArrays(fCount, Lines, Tags, N); }
    virtual void AddSegments2D(const TSegment2D* Segments, const int32_t* Tags, int32_t N);
    virtual int32_t AddSegment(double X1, double Y1, double Z1, double X2, double Y2, double Z2, int32_t Tag) {
        return AddSegment(TPoint3D{X1, Y1, Z1}, TPoint3D{X2, Y2, Z2}, Tag);
    }
    // Returns the place of the new segment, which is the count before the insert.
    virtual int32_t AddSegment(const TPoint3D& P1, const TPoint3D& P2, int32_t Tag) {
        int32_t at = fCount;
        InsertSegment(at, P1, P2, Tag);
        return at;
    }
    // Tags: one per segment, that is one fewer than the points.
    virtual void AddPolyline2D(const TPoint2D* Points, const int32_t* Tags, int32_t N);
    virtual void AddPolyline3D(const TPoint3D* Points, const int32_t* Tags, int32_t N);
    // Merges overlapping parallel segments; AllowOpposite also merges
    // segments running the other way.
    virtual void MergeParallel(bool AllowOpposite);
    // Keeps only the pieces of segment Index; all other segments leave the list.
    virtual void SplitOneAtCrossings(int32_t Index, bool LineCrossings);
    virtual void SplitAtCrossings();
    virtual void SplitAtCrossings3D(int32_t N);
    // Extend has an effect only when KeepOutside is false.
    virtual void ClipByFaces(const TList_Face3D& Faces, bool KeepOutside, bool BoundaryIn, bool Extend);
    virtual void ClipByFaces3D(const TPoint3D& Normal, const TList_Face3D& Faces, bool KeepOutside, bool BoundaryIn,
                               bool Extend);
    virtual void RotateStart(int32_t Index);
    virtual bool FindNear(int32_t& Index, double X, double Y, double D) const;
    virtual bool SnapNear(bool IncludeEnds, double& SX, double& SY, double X, double Y, double D) const;
    // Raises a range error before anything is swapped if either index is outside the list.
    virtual void Exchange(int32_t I, int32_t J) {
        Check(I), Check(J);
        SwapElements(I, J);
    }
    virtual void SortAlongDirection(double DX, double DY, double DZ);
    void RemoveZeroLength();
};
