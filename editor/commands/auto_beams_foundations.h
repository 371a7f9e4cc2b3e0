#pragma once

// The two automatic placements of the main window that make linear members
// from point members and sills: beams between the columns of a storey that
// stand in line, and strip foundations under all sills.

#include <cstdint>

#include "core/panels/panel_readers.h"
#include "platform/types.h"

struct TColmRec;

// Lower storey < Storey < upper storey, or the column ends at Storey and
// holds a beam there.
bool ColumnReachesStorey(const TColmRec& C, Byte Storey);

// Beams of the panel's values on every candidate between two columns of
// kind 0 or 1 that reach Storey; false when the panel was cancelled (nothing
// changed). Beams is the number of pieces placed.
bool AutoPlaceBeams(TPF301Reader& Panel, const TPanelCall& Call, Byte Storey, Integer& Beams);

// Replaces every strip foundation by foundations under the sills; false when
// the panel was cancelled (nothing changed).
bool AutoPlaceStripFoundations(TPF301Reader& Panel, const TPanelCall& Call, Integer& Foundations);
