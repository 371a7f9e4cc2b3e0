#pragma once

// How members meet and which columns finally carry a load standing on a
// beam: the end and face relation of two members, the search of what
// carries a beam at its two ends and the lever rule over at most two
// further beams. Members are addressed by their element address.

#include <cstdint>

#include "calc/common/section_geometry.h"
#include "geometry/number_lists.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
struct TMemberView;
using TBuzaiInfoRec = TMemberView;

// Codes: 0 no contact, 1 top, 2 bottom, 3/4 the long faces, 5 start end,
// 6 end end of a line member, 7..10 the faces of a point member. A must be
// a line member; both codes stay 0 when A = B. FacesOnly leaves out the
// top and bottom contact with a point member, for a wall that spans the
// same storey as the column it ends at.
void MemberJointRelation(const BuildingModel& Building, Integer A, Integer B, uint8_t& CodeA, uint8_t& CodeB,
                         bool FacesOnly = false);

// A post carries the line member's end P there: a column whose footprint,
// square to the plan, holds P (its sides included) and on which the member
// rests or whose face its end meets (the member's code 2, 5 or 6 above).
bool PostCarriesEnd(const BuildingModel& Building, Integer Member, const TPoint2D& P);

// The end of Second lying inside First's outline at one of First's end
// points, no end of First lying on Second (SecondsEndInside with First's
// end points, asked after the strict test): it frames into First only
// while no post carries it there (PostCarriesEnd). A free cantilever's tip
// carries the end of a beam drawn to it; at a corner on a post, a beam
// drawn a hair short sits on the post beside the other, as drawn exactly.
// The section model and the joint relations ask this; OnFaces as for
// SecondsEndInside.
TEndInside SecondsEndAtFirstsEnd(const BuildingModel& Building, Integer Second, const TPoint2D& S1,
                                 const TPoint2D& E1, double W1, const TPoint2D& S2, const TPoint2D& E2, double W2,
                                 bool OnFaces = false);

// x·d1/(d0+d1) for end 0 and x·d0/(d0+d1) for end 1; 0 and 0 for two zero
// distances.
void LeverShares(double D0, double D1, double X, double& Share0, double& Share1);
void AddSupportShare(Integer Column, double Share, TList_Longint& Ids, TList_Double& Shares);

// What carries the beam at its ends 0 and 1 seen from point Q: the column
// number (-1 for none), its distance from Q (2147483647 for none) and the
// beams to follow further, nearest first.
struct TBeamEndSupport {
    Integer Column = -1;
    double Distance = 2147483647.0;
    TList_Longint Candidates;
};
void SupportSearchAtEnds(const BuildingModel& Building, const TPoint2D& Q, Integer Beam, TBeamEndSupport (&Ends)[2]);

// Appends the columns that carry a load at P on the beam, with their shares.
void DistributeOverBeam(const BuildingModel& Building, const TPoint2D& P, Integer Beam, TList_Longint& Ids,
                        TList_Double& Shares);

// The columns that take the axial force of a point member from below.
void FindLoadSupports(const BuildingModel& Building, const TBuzaiInfoRec& Member, bool OnlyItself, TList_Longint& Ids,
                      TList_Double& Shares);
