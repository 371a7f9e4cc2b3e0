#pragma once

#include "geometry/point_lists.h"
#include "geometry/vector_math.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// Ends of a sloping wall framing member (plan P1 -> P2, top Z1 over P1 and
// Z2 over P2) against the columns, roof struts, beams and horizontal roof
// members it bears on. Lengths in internal units, heights absolute.

// End-bearing kinds.
constexpr Integer cNoBearing = -1;
constexpr Integer cBearsOnTop = 0;
constexpr Integer cBearsOnSide = 1;

// The beam-top level of the storey that holds Z (the first that does);
// above the top level that level, below storey 1 zero.
Double StoreyBaseHeightAt(const BuildingModel& Building, Double Z);

// The default bearing candidates (kinds 1, 2, 15, 17, 18) as OfsIndex list.
void ListBearingCandidates(const BuildingModel& Building, TStringList& List);

// Plan lengths of the member after pushing each end through a member it
// starts in (Len1 measured from the P1 end, Len2 from the P2 end).
void ClearLengthsThroughMembers(const BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2,
                                const TStringList& Members, Double Drop, Double Z1, Double Z2, Double& Len1,
                                Double& Len2);

struct TEndBearing {
    Integer Kind = cNoBearing;
    TList_Point3D Face;      // accepted bearing face
    TList_Point3D SideFace;  // last side face met at the end
    Double Height = 0;       // member underside at the bearing point
};

// Mode 1: the plane half the member's vertical depth down, 2: its underside,
// other: its top. Members nullptr: the default candidates.
void FindEndBearings(const BuildingModel& Building, Byte Mode, const TPoint2D& P1, const TPoint2D& P2,
                     const TStringList* Members, Double Z1, Double Z2, Double Width, Double Depth, TEndBearing& End0,
                     TEndBearing& End1);

void ChooseEndBearingFaces(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, const TStringList* Members,
                           TList_Point3D* StartFace, TList_Point3D* EndFace, Double Z1, Double Z2, Double Width,
                           Double Depth, Integer& StartKind, Integer& EndKind);

// Moves the ends (points and top heights) onto the chosen bearing faces;
// ends without a bearing stay.
void FitMemberEndsToBearings(BuildingModel& Building, TPoint2D& P1, TPoint2D& P2, Double& Z1, Double& Z2, Double Depth,
                             Double Width);
