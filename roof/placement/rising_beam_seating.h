#pragma once

#include "platform/types.h"

class BuildingModel;

// Seats the rising beam pieces ExistingCount + 1 .. the last of the framing
// member table: the low end of each moves along its axis to where its top
// meets the top of the bearer under it (a ridge beam, purlin or intermediate
// beam that stood before, a post of the snapshot, a beam) and takes that
// height. Unless the clearance condition 1 is 1, only a piece whose low end
// already rests on a beam, ridge beam or purlin of Floor is seated.
void SeatRisingBeamPieces(BuildingModel& building, Byte Floor, Integer ExistingCount);
