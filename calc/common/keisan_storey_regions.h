#pragma once

// The plan regions one calculation run collects per storey and level before
// its phases, in internal units (hundredths of a millimetre).

#include <array>

#include "geometry/face_list.h"
#include "geometry/point_lists.h"

struct TCalcStoreyRegions {
    // Index = storey or level; entry 0 is unused so storey numbers index directly.
    std::array<TList_Point3D, 6> FloorOutlines;       // storeys 1..5
    std::array<TList_Point3D, 6> WallDiaphragms;      // levels 1..5 (水平構面(壁量))
    std::array<TList_Point3D, 6> SectionDiaphragms;   // levels 1..5 (水平構面)
    std::array<TList_Face3D, 6> HiuchiFaces;          // levels 1..5
    std::array<TList_Face3D, 7> AtticRegions;         // levels 1..6
    TList_Point3D SlabOutline;

    // An empty list for an index beyond the arrays, as for a level that has
    // no region (level 6 has no diaphragm).
    const TList_Point3D& FloorOutline(int Storey) const;
    const TList_Point3D& WallDiaphragm(int Level) const;
    const TList_Face3D& Attic(int Level) const;
};
