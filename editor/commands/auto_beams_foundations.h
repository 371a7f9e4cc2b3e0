#pragma once

// The two automatic placements of the main window that make linear members
// from point members and sills: beams between the columns of a storey that
// stand in line, and strip foundations under all sills.

#include <cstdint>
#include <string>

#include "core/panels/panel_readers.h"
#include "platform/types.h"

// What one run of the automatic beams found and did.
struct TAutoBeamTally {
    int Columns = 0;     // columns of kind 0 or 1 that reach the storey
    int Accepted = 0;    // pairs of them with a line between their faces
    int Candidates = 0;  // those lines, overlapping ones joined
    int Framed = 0;      // candidates with a column at both ends
    int Refused = 0;     // framed candidates the beam placement took nothing of
    std::string Level;   // name of the storey's level record
};

// Beams of the panel's values on every candidate between two columns of
// kind 0 or 1 that reach Storey; false when the panel was cancelled (nothing
// changed). Beams is the number of pieces placed. The page reads and places
// against the storey's own level record.
bool AutoPlaceBeams(TPF301Reader& Panel, const TPanelCall& Call, Byte Storey, Integer& Beams,
                    TAutoBeamTally* Tally = nullptr);

// What the run tells the designer: the beams placed on the storey's level,
// or why none were. StoreyCount names the plans of the sill and the roof.
std::string AutoBeamReport(const TAutoBeamTally& Tally, Integer Beams, Byte Storey, Byte StoreyCount);

// Replaces every strip foundation by foundations under the sills; false when
// the panel was cancelled (nothing changed).
bool AutoPlaceStripFoundations(TPF301Reader& Panel, const TPanelCall& Call, Integer& Foundations);
