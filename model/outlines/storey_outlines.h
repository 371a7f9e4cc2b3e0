#pragma once

#include <cstdint>

#include "geometry/face_list.h"
#include "geometry/point_lists.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Plan outlines of a storey and of the foundation, measured on the centre
// lines of the bearing members, for the structural calculation. The result
// is a closed ring (last point = first), z = 0, each point's tag the node it
// came from; two points or fewer mean "no outline".

// Mode 0 floor area (床面積) of Storey; 1 diaphragm of floor Storey for the
// wall quantity (水平構面(壁量)); 2 diaphragm of floor Storey (水平構面).
// Any other mode, or a working storey below 1, leaves Outline empty.
void StoreyOutline(const BuildingModel& Building, Byte Mode, Byte Storey, TList_Point3D* Outline);

// The member (its element address) whose corner of the outline StoreyOutline
// cannot close the ring at, when it gives no outline: a column whose node
// neither leads on along the walls nor is led to, else one that leads to no
// other corner; for a diaphragm from beam crossings, the first beam of the
// crossing. -1 when the outline is made or no member is to blame. With
// OpenMember, the wall or beam whose end lies open beside the column named
// (its end reaches no post), -1 when none does.
int32_t StoreyOutlineBreaker(const BuildingModel& Building, Byte Mode, Byte Storey, int32_t* OpenMember = nullptr);

// When the floor area (mode 0) of Storey gives no outline because its outer
// walls leave one span open (an open bay, under a 垂れ壁 or not): the two
// posts (element addresses) either side of it, each holding the end of one
// outer wall only. Of several open spans, the one a 垂れ壁 spans; false when
// the outline is made or no such span is found.
bool StoreyOutlineGap(const BuildingModel& Building, Byte Storey, int32_t& PostA, int32_t& PostB);

// While one lives, the floor-area outlines (mode 0) StoreyOutline makes are
// kept per building and storey and given again: the diaphragm of a floor is
// built on the floor area of the storeys below and above it, which the
// calculation has asked for already. Open one only where the buildings do
// not change. They nest; the outlines go with the outermost.
class TStoreyOutlinesHeld {
public:
    TStoreyOutlinesHeld();
    ~TStoreyOutlinesHeld();
    TStoreyOutlinesHeld(const TStoreyOutlinesHeld&) = delete;
    TStoreyOutlinesHeld& operator=(const TStoreyOutlinesHeld&) = delete;
};

// The effective centre line of beam record Beam (1-based) for the outlines:
// an end that meets no other beam end and overhangs past two or more
// columns on its line is drawn back to the outer face of those columns
// (not in mode 2).
void TrimBeamEndsToColumns(const BuildingModel& Building, Byte Mode, int32_t Beam, TPoint2D& Start, TPoint2D& End);

// The outline through the strip foundations.
void FoundationOutline(const BuildingModel& Building, TList_Point3D* Outline);

// The foundation slab region (基礎底盤領域): the largest face of the union of
// the strip foundation outline, FloorOutline (the storey-1 floor outline)
// and the mat foundations. Region is cleared first.
void FoundationSlabRegion(const BuildingModel& Building, const TList_Point3D& FloorOutline, TList_Point3D* Region);
