#pragma once

#include "geometry/vector_math.h"
#include "model/services/shiku_work_record.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// The joint at one end of a sill, sleeper, beam or roof-framing member:
// what the end meets (a column or strut, a member in line, a member it
// butts into), the rule for that pair, the male and female halves and the
// lengths the chosen family needs. Mode 0 gives every candidate its size
// class, mode 2 drops the chosen code without one, mode 1 only finds the
// meeting members. HardwareList receives the hardware allowed at the end.
void DecideBeamEndJoints(const BuildingModel& Building, Byte Kind, Integer MemberId, Byte Floor, Double Angle,
                         Double Width, Double Depth, Double Level, const TPoint2D& EndPoint, TShikuWorkRec& Work,
                         TStringList& HardwareList, Byte Mode);

// Whether the member takes the male half of an equal splice: Theta points
// from the member to its partner, ThetaBack the other way (radians).
bool SpliceMaleByDirection(double Theta, double ThetaBack, int JointReference);

// The size-class letter index of a joint-dimension set for two sizes;
// negative when the set lists no letter for them.
int GetSizeRank(int Set, double FirstSize, double SecondSize);
// The housing depth of a receiving member of the given width.
double GetHousingDepth(double Width);
