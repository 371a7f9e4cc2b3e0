#pragma once

#include <functional>
#include <span>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Brings a freshly loaded model up to date with what older versions of the
// plan and roof files stored differently (versions as read, 0 for a file
// that was not read). Only the model changes; nothing is written.
//
// Not converted: the placement points of dimension lines and annotations
// (plan < 10054), the dimension distances (plan < 10060) and the figure
// positions on the paper (plan < 10072): the model has no settled form for
// those fields yet, so they stay as read.
void ConvertLoadedData(Integer PlanVersion, Integer RoofVersion);

// Steps that belong to folders above this one; each runs only when installed.
struct TLoadConversionServices {
    // Roof geometry: the roof-line kind of an outline edge of a face, judged
    // against the face's eave line (1-based index).
    std::function<Integer(const BuildingModel& Building, const TPoint2D& A, const TPoint2D& B, int32_t KetaIndex)>
        ClassifyRoofEdge;
    // Roof model: a roof line with a new identifier of kind 13 and the face's
    // plane heights at both ends.
    std::function<void(BuildingModel& Building, const TPoint2D& A, const TPoint2D& B, Byte FaceByte, int32_t FaceIndex,
                       Integer LineKind)>
        AddRoofLine;
    // Calculation results are present: label positions of the calculation's
    // own items (60,000,000 + index) then count as existing. Without it they
    // are kept, since nothing can tell they are stale.
    std::function<bool()> CalcResultsPresent;
};
void InstallLoadConversionServices(const TLoadConversionServices& Services);
// The installed steps, so that a folder can add its own to them.
const TLoadConversionServices& CurrentLoadConversionServices();

// The nearest vertical segment within Distance gives x, the nearest
// horizontal one y (a later one at the same distance wins); kept only when
// the result lies inside or on Outline (a closed ring), else Point.
TPoint2D SnapPointToMemberLines(const TPoint2D& Point, const std::vector<TSegment2D>& Segments,
                                std::span<const TPoint2D> Outline, Double Distance);

// Each end's x moves to the nearest of the Divisions + 1 points of every gap
// between neighbouring X axis positions when not farther than Distance; the
// same for y with the Y axis positions.
TSegment2D SnapLineToGridDivisions(Integer Divisions, const TSegment2D& Line, Double Distance);

// Deletes every label position whose element no longer exists.
void PurgeOrphanDrawPositions(BuildingModel& Building);
