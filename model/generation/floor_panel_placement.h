#pragma once

#include <string>

#include "geometry/face_list.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// The panel values a floor-panel command passes through unchanged.
struct TFloorPanelSpec {
    Integer Codes[4] = {0, 0, 0, 0};
    Byte Floor = 0, LevelKind = 0;
    Double Width = 0, Depth = 0, Thickness = 0;
    Double Z = 0;
    Byte MaterialKind = 0, FlagByte = 0;
};

// Fills the rectangle C1-C2 with floor panels, one for every part left free by
// the first ExistingCount panels of the same floor, level kind and height
// (kept twice Gap away unless a member line runs along their side), the
// floor openings at the floor's height and the columns and roof struts in its
// band (enlarged by Clearance; none when it is negative).
void PlaceFloorPanels(BuildingModel& Building, Integer ExistingCount, const TPoint2D& C1, const TPoint2D& C2,
                      const TPoint2D& Ref1, const TPoint2D& Ref2, const std::string& Code, const TFloorPanelSpec& Spec,
                      Double Gap, Double Clearance);

// Adds the closed polygon as one face (z = 0).
void AddPolygonToFaces(TList_Face3D& Faces, const TPoint2D* Points, int32_t N);
