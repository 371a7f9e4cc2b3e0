#pragma once

// Names of joist ledgers (根太掛) and joists (根太): a ledger or joist lying
// along a sill, sleeper or beam takes that member's name with a letter
// suffix (H2005A, H2005B, ...); free joists (joist kind 0) share one name per
// section and length. No counter is used; every run names them afresh.

#include <string>

#include "geometry/vector_math.h"
#include "model/numbering/numbering_order.h"
#include "platform/types.h"

class BuildingModel;

// Free joists of the storey: one name per width, height and length.
void NameFreeJoists(BuildingModel& Building, Byte Storey);

// A ledger or joist line of the width lies along the support line of its
// width, as the naming reads it: parallel, overlapping it and no farther
// off than half the two widths. The supports are taken in order: sills and
// sleepers (storey 1), then the storey's beams; the first one a ledger lies
// along names it.
bool LiesAlongSupport(const TPoint2D& SupportStart, const TPoint2D& SupportEnd, Double SupportWidth,
                      const TSegment2D& Line, Double Width);

// The whole ledger and joist pass of one storey, after its sills, sleepers
// and beams have their names.
void NameStoreyLedgers(BuildingModel& Building, Byte Storey, const TPerimeterLoops& Loops);
void NameStoreyJoists(BuildingModel& Building, Byte Storey, const TPerimeterLoops& Loops);
