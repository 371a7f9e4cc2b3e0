/*
 * Range-checked reads of the region arrays, where an index outside a list's levels yields a shared
 * empty list.
 */
#include "calc/common/keisan_storey_regions.h"

namespace {
// Handed out by reference, so these must outlive the calls and cannot be locals.
const TList_Point3D kNoPoints;
const TList_Face3D kNoFaces;
}  // namespace

const TList_Point3D& TCalcStoreyRegions::FloorOutline(int Storey) const {
    return Storey >= 1 && Storey <= 5 ? FloorOutlines[static_cast<size_t>(Storey)] : kNoPoints;
}
const TList_Point3D& TCalcStoreyRegions::WallDiaphragm(int Level) const {
    return Level >= 1 && Level <= 5 ? WallDiaphragms[static_cast<size_t>(Level)] : kNoPoints;
}
const TList_Face3D& TCalcStoreyRegions::Attic(int Level) const {
    return Level >= 1 && Level <= 6 ? AtticRegions[static_cast<size_t>(Level)] : kNoFaces;
}
