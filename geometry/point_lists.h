/*
 * Declares two lists of tagged points, one in plan and one in space, on top of a shared
 * tagged-list base, together with bulk edits such as sorting, cleaning and offsetting. The inline
 * insertions end in the base's InsertArrays, which takes a position, a point array and a tag
 * array; additions pass the current count as the position, and forms without tags pass a null tag
 * array. Single-point additions go through the virtual InsertPoint, so an override of it affects
 * them too, while bulk additions bypass InsertPoints.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "geometry/tagged_list.h"
#include "geometry/vector_math.h"

// Plan points with a tag each; an open polyline or a closed ring whose last
// point repeats the first.
class TList_Point2D : public TTaggedList<TPoint2D> {
public:
    TList_Point2D() = default;
    // A virtual call made in a constructor runs this class's own version, so a derived class's
    // override of InsertPoints takes no part in filling the list here.
    TList_Point2D(const TPoint2D* Points, int32_t N) { InsertPoints(0, Points, N); }
    TList_Point2D(std::initializer_list<TPoint2D> Points) {
        InsertPoints(0, Points.begin(), static_cast<int32_t>(Points.size()));
    }
    TList_Point2D(const TPoint2D* Points, const int32_t* Tags, int32_t N) { InsertArrays(0, Points, Tags, N); }

    virtual void Assign(const TList_Point2D& Other) { AssignFrom(Other); }
    virtual void InsertPoints(int32_t Index, const TPoint2D* Points, int32_t N) { InsertArrays(Index, Points, nullptr, N); }
    virtual void InsertPoint(int32_t Index, double X, double Y, int32_t Tag) {
        // One point is handed over as arrays of length one, by the addresses of the local point
        // and of the Tag parameter.
        TPoint2D p{X, Y};
        InsertArrays(Index, &p, &Tag, 1);
    }
    virtual int32_t AddPoints(const TPoint2D* Points, int32_t N) {
        // The count is read before the insertion raises it, so the result is the index of the
        // first new point: with 5 points held, adding 3 returns 5 and the new ones take 5 to 7.
        int32_t at = fCount;
        InsertArrays(at, Points, nullptr, N);
        return at;
    }
    virtual int32_t AddArrays(const TPoint2D* Points, const int32_t* Tags, int32_t N) {
        int32_t at = fCount;
        InsertArrays(at, Points, Tags, N);
        return at;
    }
    virtual int32_t AddPoint(double X, double Y, int32_t Tag) {
        int32_t at = fCount;
        InsertPoint(at, X, Y, Tag);
        return at;
    }
    virtual void SortAlongDirection(bool Merge, double DX, double DY);
    virtual void RemoveDuplicates();
    virtual void RemoveCollinear();
    // Offset of a closed ring, edge i moved right of its direction by
    // Distances[i]; EListError when fewer distances than edges.
    virtual void InflateAry(const double* Distances, int32_t N);
    // Not virtual: it unpacks the vector and calls the pointer form, so overriding that one
    // changes both. A derived class that declares any InflateAry hides the other overloads unless
    // it brings them in with a using declaration.
    void InflateAry(const std::vector<double>& Distances) {
        InflateAry(Distances.data(), static_cast<int32_t>(Distances.size()));
    }
    virtual void InflateAry(double Distance);
    virtual void RotateStart(int32_t Index);
    virtual bool FindNear(int32_t& Index, double X, double Y, double D) const;
    virtual bool Equals(const TList_Point2D& Other) const;
};

class TList_Point3D : public TTaggedList<TPoint3D> {
public:
    TList_Point3D() = default;
    TList_Point3D(const TPoint3D* Points, int32_t N) { AddPoints(Points, N); }
    TList_Point3D(std::initializer_list<TPoint3D> Points) {
        AddPoints(Points.begin(), static_cast<int32_t>(Points.size()));
    }
    TList_Point3D(const TPoint3D* Points, const int32_t* Tags, int32_t N) { AddArrays(Points, Tags, N); }

    virtual void Assign(const TList_Point3D& Other) { AssignFrom(Other); }
    virtual void InsertPoints(int32_t Index, const TPoint3D* Points, int32_t N) { InsertArrays(Index, Points, nullptr, N); }
    virtual void InsertPoint(int32_t Index, double X, double Y, double Z, int32_t Tag) {
        TPoint3D p{X, Y, Z};
        InsertArrays(Index, &p, &Tag, 1);
    }
    // Unlike the plan list's bulk additions, these return nothing; a caller needing the first new
    // index must read the count beforehand.
    virtual void AddPoints(const TPoint3D* Points, int32_t N) { InsertArrays(fCount, Points, nullptr, N); }
    virtual void AddArrays(const TPoint3D* Points, const int32_t* Tags, int32_t N) {
        InsertArrays(fCount, Points, Tags, N);
    }
    // Forwards to the virtual AddArrays2D with no tags, so an override of that one serves both.
    virtual void AddPoints2D(const TPoint2D* Points, int32_t N, double Z) { AddArrays2D(Points, nullptr, N, Z); }
    virtual void AddArrays2D(const TPoint2D* Points, const int32_t* Tags, int32_t N, double Z);
    virtual int32_t AddPoint(double X, double Y, double Z, int32_t Tag) {
        int32_t at = fCount;
        InsertPoint(at, X, Y, Z, Tag);
        return at;
    }
    virtual void SortAlongDirection(bool Merge, double DX, double DY, double DZ);
    virtual void RemoveDuplicates();
    virtual void RemoveCollinear();
    virtual void InflateAry2D3(const double* Distances, int32_t N);
    void InflateAry2D3(const std::vector<double>& Distances) {
        InflateAry2D3(Distances.data(), static_cast<int32_t>(Distances.size()));
    }
    virtual void InflateAry2D3(double Distance);
    virtual void RotateStart(int32_t Index);
    virtual bool FindNear(int32_t& Index, double X, double Y, double D) const;
    virtual bool Equals(const TList_Point3D& Other) const;
    virtual void Extent(TBox3D& Box) const;
    // A closed ring that crosses itself or has a zero-length edge.
    bool SelfIntersects() const;
};
