#pragma once

#include "platform/types.h"

class BuildingModel;

// The hanger class of a rising beam (登り梁) butting into a host: taken from
// the roof pitch over the beam, its depth, the host's width and which of its
// ends is at the junction, not from its depth alone. Hundredths of a mm.

// The pitch (rise per 10 of run) of the first roof face of the beam's kind
// whose plane lies more than 1 mm below the beam's top at its midpoint; 0
// when there is none or its roof body is missing.
double RisingBeamPitch(BuildingModel& Building, Integer Beam);
// Rank 1..4, 0 for no hanger. HostDepth and HostWidth: the member butted
// into. Drop: how far the first bolt is lowered at the higher end (60 or
// 120 mm), written whenever the pitch is above 0.
int32_t RisingBeamHangerRank(BuildingModel& Building, Integer Beam, bool HigherEnd, double HostDepth,
                             double HostWidth, double& Drop);
// The height offset of the beam's band on a column of width ColumnWidth.
double RisingBeamRangeOffset(BuildingModel& Building, Integer Beam, bool LowerEnd, double ColumnWidth);

// The tables by themselves, for a known pitch and beam depth.
int32_t RisingBeamRankAt(double Pitch, double BeamDepth, bool HigherEnd, double HostDepth, double HostWidth,
                         double& Drop);
double RisingBeamOffsetAt(double Pitch, bool LowerEnd, double ColumnWidth);
