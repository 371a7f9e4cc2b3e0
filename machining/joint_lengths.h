#pragma once

#include <cstdint>

#include "geometry/point_lists.h"
#include "model/tables/joint_records.h"
#include "platform/types.h"

class BuildingModel;
class TNCSet;

// Joint lengths, joint codes and angles shared by the machining builders
// and the NC writers. None keeps state.

// Quadrant 0..3 of a plan angle in tenths of a degree: the quarter turns
// of PostQuarterTurns counted clockwise.
int AngleToQuadrant(double Angle);
// The tenon code of a member turned by 90 degrees.
Byte RotateTenonCode(Byte Code);

// True when a member face A and a sloping face B meet over a band of the
// given width on A's side: the common part of A, B and the band has a plan
// area of at least 0.25.
bool FacesMeetInBand(const TList_Point3D& A, const TList_Point3D& B, Double BandWidth);

// How long the joint makes the member end, and its offset. CutAngle is the
// end's cut angle in radians.
void GetKanaJointLength(const BuildingModel& Building, const TNCSet& Set, Byte KakoKind, Double Width, Double Height,
                        const TKanaRec& Joint, Double CutAngle, Double& JointLength, Double& JointOffset);

// Height of an APS joint of a kind (0..6) and member size; 85 mm when the
// maker's lists have no row for it.
Double GetApsHeight(const TNCSet& Set, int Kind, Double Size);

// True when a horizontal member ends on post Post (an OfsID) higher than
// the post's top and keeps a seat on the bearer the post meets: such a post
// counts as carrying the partner.
bool EndJointPartnerTest(const BuildingModel& Building, const TNCSet& Set, Integer Post);
// How deep an end of member M is machined where it meets partner P below
// its bottom. Extension starts as b; true when the end is to be extended.
bool GetEndJointExtension(const BuildingModel& Building, const TNCSet& Set, const TKanaRec& Joint, Integer M,
                          Integer P, Double A, Double B, Double C, Double& Extension);
